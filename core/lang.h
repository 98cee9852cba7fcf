// lang.h -- the language texts that every layer writes on screen: the text slots of the
// chosen language's menu file. The menus' text module (game/menu_text.cpp) fills them;
// the controls page's key list (platform/) and the floating scores (render/) read them.
#pragma once

constexpr int MENU_TEXT_SIZE = 128;          // a row's text and a language slot, terminator included
constexpr int MENU_TEXT_SLOTS = 100;

// The slots of the chosen language, filled by menu_parse_text.
extern char g_menu_texts[MENU_TEXT_SLOTS][MENU_TEXT_SIZE];

// Language text slot id (0..99); any other id gives slot 0. Never null.
const char *menu_text(int id);

// Every slot the code reads, by what the text is. The numbers are the line numbers of
// the text slots' section in each "menu_%s.txt"; a range names its first slot. Slots 3, 4,
// 22, 23 and 57 on are not used.
constexpr int LANG_TEXT_BONUS = 0;           // "Bonus": the end-of-loop bonus line, a floating score below 1
constexpr int LANG_TEXT_DEADZONE = 1;        // label of the controls page's dead-zone value
constexpr int LANG_TEXT_MOUSE_SPEED = 2;     // label of the controls page's mouse-speed value
constexpr int LANG_TEXT_ON = 5;              // a switch on (full screen, vertical sync)
constexpr int LANG_TEXT_OFF = 6;             // a switch off; also the crosshair at its smallest
constexpr int LANG_TEXT_16_BIT = 7;          // colour or texture depth of 16 bits
constexpr int LANG_TEXT_32_BIT = 8;          //   and of 32 bits
constexpr int LANG_TEXT_TRILINEAR = 9;       // texture filter on
constexpr int LANG_TEXT_BILINEAR = 10;       //   and off
constexpr int LANG_TEXT_DEVICE = 11;         // 11..13: the input device of input type 0, 1, 2
constexpr int LANG_TEXT_BUTTON = 14;         // a bound joystick or mouse button, before its number
constexpr int LANG_TEXT_DIRECTION = 15;      // a bound joystick direction, before its number
constexpr int LANG_TEXT_UNBOUND = 16;        // an action with nothing bound
constexpr int LANG_TEXT_HINT_CHANGE = 17;    // footer hints: rows and left/right to change a value
constexpr int LANG_TEXT_HINT_MOVE = 18;      //   moving between rows
constexpr int LANG_TEXT_HINT_CHOOSE = 19;    //   choosing the row
constexpr int LANG_TEXT_HINT_BIND = 20;      //   binding an action: select, then the new input
constexpr int LANG_TEXT_HINT_BIND_ROW = 21;  //   choosing the action to bind
constexpr int LANG_TEXT_HINT_LETTER = 24;    //   the name entry's letters
constexpr int LANG_TEXT_HINT_CONFIRM = 25;   //   confirming the choice
constexpr int LANG_TEXT_HINT_TABLES = 26;    //   the other high-score tables
constexpr int LANG_TEXT_DETAIL = 27;         // 27..30: background detail 0..3
constexpr int LANG_TEXT_GAME_TYPE = 31;      // 31..38: the names of game types 0..7
constexpr int LANG_TEXT_PLAYERS = 39;        // 39, 40: one player, two players (the tables' halves)
constexpr int LANG_TEXT_LEVEL = 41;          // the HUD caption's word before the level number
constexpr int LANG_TEXT_TIME_BONUS = 42;     // a level end: the time bonus paid in
constexpr int LANG_TEXT_BOMB_STEP = 43;      //   a smart bomb left, paid one by one
constexpr int LANG_TEXT_LEVEL_COMPLETE = 44; //   the banner of a completed level
constexpr int LANG_TEXT_GAME_OVER = 45;      // the caption once the game is lost
constexpr int LANG_TEXT_BOMB_TOTAL = 46;     // a level end: the smart bombs' bonus in all
constexpr int LANG_TEXT_TENTH_BANNER = 47;   // the banner of every tenth level
constexpr int LANG_TEXT_TENTH_BANNER2 = 48;  //   and its second line, the extra life and bomb
constexpr int LANG_TEXT_HELP_DIFFICULTY = 49; // the first level's help labels: the difficulty meter
constexpr int LANG_TEXT_HELP_SCORE = 50;     //   the score
constexpr int LANG_TEXT_MULTIPLIER = 51;     //   the multiplier; also the end of the end-of-loop bonus line
constexpr int LANG_TEXT_HELP_LIVES = 52;     //   the lives
constexpr int LANG_TEXT_HELP_BOMBS = 53;     //   the smart bombs
constexpr int LANG_TEXT_HELP_CLOCK = 54;     //   the time left
constexpr int LANG_TEXT_PAIR_CARRIED = 55;   // a two-player level end: player 1 did most
constexpr int LANG_TEXT_PAIR_SHARED = 56;    //   the work was shared
static_assert(LANG_TEXT_PAIR_SHARED < MENU_TEXT_SLOTS, "every named slot is a slot");
