// menu.cpp -- the menu pages: their rows and places, the menu state, menu_start and the
// player colour table.

#include "game/menu.h"
#include "game/menu_local.h"

#include "core/con.h"
#include "game/highscore.h"
#include "platform/input.h"
#include "platform/zwin.h"
#include "render/font.h"

#include <cstdio>
#include <cstring>

int g_menu_choice;
int g_menu_page;
int g_menu_item = MENU_ROW_FIRST;
int g_menu_frames;
float g_start_stage = 1.0f;
int g_stage_count = 1;
int g_type_reach;
int g_hs_first_row;
int g_hs_table;
char g_name_buffer[MENU_NAME_SIZE];
int g_name_length;

int32_t g_twinkle[MENU_TWINKLE_COUNT];
int32_t g_menu_pulse[3];
int g_menu_blink;
int g_menu_cursor_on;
int g_key_wait;
int g_controls_player;
int32_t g_key_seen;
int g_name_letter;
float g_menu_prev_axes[3];
int g_menu_prev_select;
int g_select_after_page;
int32_t g_bound_held;
int g_pointer_moved;
int g_pointer_click;
int g_pointer_prev_buttons;
float g_menu_pointer_z;
MenuVideoSnapshot g_video_snapshot;

const MenuCalls MENU_CALLS_DEFAULT = {zwin_set_gamma, zwin_open_url, score_insert};
MenuCalls g_menu_calls = MENU_CALLS_DEFAULT;

const uint8_t g_player_colours[8][4] = {
    {255, 255, 255, 255}, {255, 255, 5, 255}, {255, 155, 5, 255}, {15, 200, 15, 255},
    {180, 5, 255, 255},   {55, 105, 255, 255}, {125, 50, 5, 255}, {9, 9, 18, 255},
};

constexpr float MENU_Z = 6.0f;                         // rows lie here unless a page says otherwise
constexpr uint8_t MENU_WHITE[4] = {255, 255, 255, 255};
constexpr uint8_t MENU_PICTURE_TEXT[4] = {96, 192, 192, 255};   // names and numbers under the pictures
constexpr uint8_t MENU_SCALE[4] = {48, 96, 0, 100};            // the stage scale behind the choosable part
constexpr uint8_t MENU_BONUS[4] = {255, 55, 0, 255};
// The controls page's label rows: as far left as a 5:4 screen shows the first letter at
// the languages' text depth (the highlight a little nearer), so a label and the longest default binding fit beside it.
constexpr float MENU_CONTROLS_X = -16.0f;

// Builds one row at compile time: m{} zeroes the whole item first, so text longer than
// MENU_TEXT_SIZE - 1 characters is cut there and the zeroed rest still ends the string; all four
// colour bytes are copied, alpha included.
static constexpr MenuItem menu_row(float x, float y, float z, const uint8_t colour[4], const char *text = "")
{
    MenuItem m{};
    m.x = x;
    m.y = y;
    m.z = z;
    m.r = colour[0];
    m.g = colour[1];
    m.b = colour[2];
    m.a = colour[3];
    for (int i = 0; i < MENU_TEXT_SIZE - 1 && text[i]; i++) {
        m.text[i] = text[i];
    }
    return m;
}

// The pages are not const: menu_page hands out writable rows, and menu_item_colour and
// menu_write_at change their colours and text in place.
static MenuItem menu_page0[] = {
    menu_row(-11, 1.5f, MENU_Z, MENU_TITLE), menu_row(-11, 0, MENU_Z, MENU_PLAIN),
    menu_row(-11, -1, MENU_Z, MENU_PLAIN),   menu_row(-11, -2, MENU_Z, MENU_PLAIN),
    menu_row(-11, -3, MENU_Z, MENU_PLAIN),   menu_row(-11, -4, MENU_Z, MENU_PLAIN),
    menu_row(-11, -5, MENU_Z, MENU_PLAIN),   menu_row(-11, -7.5f, MENU_Z, MENU_PLAIN),
};
static MenuItem menu_page1[] = {
    menu_row(-11, -0.5f, MENU_Z, MENU_TITLE), menu_row(-11, -2, MENU_Z, MENU_LIT),
    menu_row(-11, -3, MENU_Z, MENU_PLAIN),    menu_row(-11, -4, MENU_Z, MENU_PLAIN),
    menu_row(-11, -5, MENU_Z, MENU_PLAIN),    menu_row(-11, -6, MENU_Z, MENU_PLAIN),
    menu_row(-11, -7.3f, MENU_Z, MENU_PLAIN),
};
static MenuItem menu_page2[] = {
    menu_row(-11, 4.5f, MENU_Z, MENU_TITLE),    menu_row(-12.5f, 3, MENU_Z, MENU_PLAIN),
    menu_row(-12.5f, 2, MENU_Z, MENU_PLAIN),    menu_row(-12.5f, 1, MENU_Z, MENU_PLAIN),
    menu_row(-12.5f, 0, MENU_Z, MENU_PLAIN),    menu_row(-12.5f, -1, MENU_Z, MENU_PLAIN),
    menu_row(-12.5f, -2, MENU_Z, MENU_PLAIN),   menu_row(-12.5f, -3, MENU_Z, MENU_PLAIN),
    menu_row(-12.5f, -4, MENU_Z, MENU_PLAIN),   menu_row(-12.5f, -5, MENU_Z, MENU_PLAIN),
    menu_row(-12.5f, -6, MENU_Z, MENU_PLAIN),   menu_row(-11, -7.3f, MENU_Z, MENU_PLAIN),
};
static MenuItem menu_page3[] = {
    menu_row(-11, -3.5f, MENU_Z, MENU_TITLE), menu_row(-11, -5, MENU_Z, MENU_PLAIN),
    menu_row(-11, -6, MENU_Z, MENU_PLAIN),    menu_row(-11, -7.3f, MENU_Z, MENU_PLAIN),
};
static MenuItem menu_page4[] = {
    menu_row(-7, -5, MENU_Z, MENU_TITLE),
    menu_row(-7, -6, MENU_Z, MENU_PLAIN),
    menu_row(-7, -7.3f, MENU_Z, MENU_PLAIN),
};
// From the third row on, the high-score rows sit further left at depth 0 instead of MENU_Z.
static MenuItem menu_page5[] = {
    menu_row(-11, 6.5f, MENU_Z, MENU_TITLE), menu_row(-12, 4.75f, 5.5f, MENU_PLAIN),
    menu_row(-15.5f, 3.25f, 0, MENU_TITLE),  menu_row(-15.5f, 2, 0, MENU_PLAIN),
    menu_row(-15.5f, 1, 0, MENU_PLAIN),      menu_row(-15.5f, 0, 0, MENU_PLAIN),
    menu_row(-15.5f, -1, 0, MENU_PLAIN),     menu_row(-15.5f, -2, 0, MENU_PLAIN),
    menu_row(-15.5f, -3, 0, MENU_PLAIN),     menu_row(-15.5f, -4, 0, MENU_PLAIN),
    menu_row(-15.5f, -5, 0, MENU_PLAIN),     menu_row(-15.5f, -6, 0, MENU_PLAIN),
    menu_row(-15.5f, -7, 0, MENU_PLAIN),
};
static MenuItem menu_page6[] = {
    menu_row(-11, 0, MENU_Z, MENU_TITLE),      menu_row(-11, -2.5f, MENU_Z, MENU_PLAIN),
    menu_row(-11, -1.5f, MENU_Z, MENU_PLAIN),  menu_row(-15.5f, -5.5f, 0, MENU_PLAIN),
    menu_row(-15.5f, -6.5f, 0, MENU_PLAIN),    menu_row(-11, -6.7f, MENU_Z, MENU_PLAIN),
};
static MenuItem menu_page7[] = {
    menu_row(-11, 4, MENU_Z, MENU_TITLE),
    menu_row(0, -0.25f, 12, MENU_PLAIN),
};
static MenuItem menu_page8[] = {
    menu_row(0, 9, 0, MENU_TITLE),        menu_row(0, 7.5f, 0, MENU_LIT),
    menu_row(MENU_CONTROLS_X, 6, 0, MENU_PLAIN),      menu_row(MENU_CONTROLS_X, 5, 0, MENU_PLAIN),
    menu_row(MENU_CONTROLS_X, 4, 0, MENU_PLAIN),      menu_row(MENU_CONTROLS_X, 3, 0, MENU_PLAIN),
    menu_row(MENU_CONTROLS_X, 1.5f, 0, MENU_PLAIN),   menu_row(MENU_CONTROLS_X, 0.5f, 0, MENU_PLAIN),
    menu_row(MENU_CONTROLS_X, -0.5f, 0, MENU_PLAIN),  menu_row(MENU_CONTROLS_X, -1.5f, 0, MENU_PLAIN),
    menu_row(MENU_CONTROLS_X, -3, 0, MENU_PLAIN),     menu_row(MENU_CONTROLS_X, -4.5f, 0, MENU_PLAIN),
    menu_row(MENU_CONTROLS_X, -5.5f, 0, MENU_PLAIN),  menu_row(MENU_CONTROLS_X, -7, 0, MENU_LIT),
    menu_row(0, -8.3f, 0, MENU_PLAIN),
};
static MenuItem menu_page9[] = {
    menu_row(0, 4, MENU_Z, MENU_TITLE),
    menu_row(0, 2.5f, MENU_Z, MENU_PLAIN),
    menu_row(-11, -5.5f, MENU_Z, MENU_PLAIN),
    menu_row(0, -2.875f, 12, MENU_PICTURE_TEXT),
};
// The scale row and the plain row after it share one place, so the plain row is drawn over the
// printed stage scale.
static MenuItem menu_page10[] = {
    menu_row(0, 4, MENU_Z, MENU_TITLE),
    menu_row(0, 2.5f, MENU_Z, MENU_PLAIN),
    menu_row(-11, -5.5f, MENU_Z, MENU_PLAIN),
    menu_row(0, -0.22f, 24, MENU_PICTURE_TEXT),
    menu_row(0, -1.5f, MENU_Z, MENU_SCALE, "1 10 20 30 40 50 60 70 80"),
    menu_row(0, -1.5f, MENU_Z, MENU_PLAIN),
};
static MenuItem menu_page11[] = {
    menu_row(0, 4, MENU_Z, MENU_TITLE),
    menu_row(0, 2.5f, MENU_Z, MENU_PLAIN),
    menu_row(0, -3.5f, MENU_Z, MENU_PLAIN),
    menu_row(-11, -5.5f, MENU_Z, MENU_PLAIN),
};
static MenuItem menu_page12[] = {
    menu_row(0, 3, MENU_Z, MENU_WHITE),
    menu_row(0, -4.5f, MENU_Z, MENU_WHITE),
    menu_row(0, -7.3f, MENU_Z, MENU_WHITE),
    menu_row(0, -5.75f, MENU_Z, MENU_BONUS),
};
static MenuItem menu_page13[] = {
    menu_row(0, -4, MENU_Z, MENU_WHITE),
    menu_row(0, -5, MENU_Z, MENU_WHITE),
    menu_row(0, -6, MENU_Z, MENU_WHITE),
};

// Each page has the rows game/menu.h names.
static_assert(sizeof(menu_page0) / sizeof(MenuItem) == MAIN_ROWS, "main page");
static_assert(sizeof(menu_page1) / sizeof(MenuItem) == SETTINGS_ROWS, "settings page");
static_assert(sizeof(menu_page2) / sizeof(MenuItem) == VIDEO_ROWS, "video page");
static_assert(sizeof(menu_page3) / sizeof(MenuItem) == SOUND_ROWS, "sound page");
static_assert(sizeof(menu_page4) / sizeof(MenuItem) == PAUSE_ROWS, "pause page");
static_assert(sizeof(menu_page5) / sizeof(MenuItem) == SCORES_ROWS, "high-score page");
// The score lines run from SCORES_ROW_FIRST_LINE to the end of the high-score page, and their
// count must match what the score table fills.
static_assert(SCORES_ROWS - SCORES_ROW_FIRST_LINE == SCORE_VIEW_ROWS && SCORES_ROWS == SCORE_PAGE_ROWS,
              "the rows score_format_table fills");
static_assert(sizeof(menu_page6) / sizeof(MenuItem) == NAME_ROWS, "name entry page");
static_assert(sizeof(menu_page7) / sizeof(MenuItem) == LAUNCH_ROWS, "launch page");
static_assert(sizeof(menu_page8) / sizeof(MenuItem) == CONTROLS_ROWS, "controls page");
static_assert(sizeof(menu_page9) / sizeof(MenuItem) == TYPE_ROWS, "game type page");
static_assert(sizeof(menu_page10) / sizeof(MenuItem) == STAGE_ROWS, "start stage page");
static_assert(sizeof(menu_page11) / sizeof(MenuItem) == SHIPS_ROWS, "ships page");
static_assert(sizeof(menu_page12) / sizeof(MenuItem) == FINISHED_ROWS, "end-of-loop page, finished");
static_assert(sizeof(menu_page13) / sizeof(MenuItem) == LOOP_ROWS, "end-of-loop page");

struct MenuPageEntry {
    MenuItem *items;
    int count;
};

// The count comes from the array's own size, so the table follows the static_asserts above.
#define MENU_PAGE_ENTRY(rows) {rows, (int)(sizeof(rows) / sizeof(rows[0]))}
// An entry's index is its page number, as menu_page reads it.
static const MenuPageEntry menu_pages[MENU_PAGE_COUNT] = {
    MENU_PAGE_ENTRY(menu_page0),  MENU_PAGE_ENTRY(menu_page1),  MENU_PAGE_ENTRY(menu_page2),
    MENU_PAGE_ENTRY(menu_page3),  MENU_PAGE_ENTRY(menu_page4),  MENU_PAGE_ENTRY(menu_page5),
    MENU_PAGE_ENTRY(menu_page6),  MENU_PAGE_ENTRY(menu_page7),  MENU_PAGE_ENTRY(menu_page8),
    MENU_PAGE_ENTRY(menu_page9),  MENU_PAGE_ENTRY(menu_page10), MENU_PAGE_ENTRY(menu_page11),
    MENU_PAGE_ENTRY(menu_page12), MENU_PAGE_ENTRY(menu_page13),
};
#undef MENU_PAGE_ENTRY

// Returns page's rows and stores their number in count, which may be null. A page outside
// 0..MENU_PAGE_COUNT-1 returns nullptr with count 0; for example, page 4 returns menu_page4 with
// count 3.
MenuItem *menu_page(int page, int *count)
{
    if (page < 0 || page >= MENU_PAGE_COUNT) {
        if (count) {
            *count = 0;
        }
        return nullptr;
    }
    if (count) {
        *count = menu_pages[page].count;
    }
    return menu_pages[page].items;
}

// Keeps an index inside the eight colour entries: -3 gives 0 and 12 gives 7.
static int menu_clamp_colour(int i)
{
    return i < 0 ? 0 : i > 7 ? 7 : i;
}

// Turns the byte colour into floats from 0 to 1 for the glyph sink; for example, 155 becomes about
// 0.608.
void menu_player_colour(int i)
{
    const uint8_t *c = g_player_colours[menu_clamp_colour(i)];
    g_glyph_sink.colour(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f);
}

// Copies only red, green and blue into the row, so the row keeps its own alpha.
void menu_item_colour(MenuItem *items, int row, int i)
{
    const uint8_t *c = g_player_colours[menu_clamp_colour(i)];
    items[row].r = c[0];
    items[row].g = c[1];
    items[row].b = c[2];
}

// Sets every g_twinkle word to v; menu_start passes 0.
void menu_fill_words(int v)
{
    for (int32_t &t : g_twinkle) {
        t = v;
    }
}

// Pads the row with spaces from its current end up to column, then writes value there. snprintf
// cuts value to fit a MENU_TEXT_SIZE buffer with its terminator. A column before the current end
// overwrites from that point and drops the old tail. For example, "AB" with column 5 and value "x"
// becomes "AB   x". A column outside 0..MENU_TEXT_SIZE-2 leaves the row unchanged.
void menu_write_at(char *row, int column, const char *value)
{
    if (column < 0 || column >= MENU_TEXT_SIZE - 1) {
        return;
    }
    int len = (int)strnlen(row, MENU_TEXT_SIZE - 1);
    for (int i = len; i < column; i++) {
        row[i] = ' ';
    }
    snprintf(row + column, (size_t)(MENU_TEXT_SIZE - column), "%s", value);
}

void menu_set_page(int page)
{
    g_menu_page = page;
    con_printf("[submenu] page %d", page);
}

// Number of game types open from g_type_reach: a negative reach gives 1, and a reach r gives r +
// 1, capped at MENU_GAME_TYPES. For example, reach 0 gives 1 and reach 2 gives 3.
int menu_types_open(void)
{
    return g_type_reach < 0 ? 1 : g_type_reach >= MENU_GAME_TYPES ? MENU_GAME_TYPES : g_type_reach + 1;
}

// The float is truncated first, so 1.7 counts as 1 and gives 2; type 0 gives 1, and every other
// type gives 0.
int menu_bind_set(float input_type)
{
    int type = (int)input_type;
    return type == 0 ? 1 : type == 1 ? 2 : 0;
}

// Modes other than pause, name and scores open the main page. The page's choice, row, key wait,
// high-score scroll, name entry, pointer and twinkle state all start over.
void menu_start(int mode)
{
    int page = mode == MENU_START_PAUSE   ? MENU_PAGE_PAUSE
               : mode == MENU_START_NAME  ? MENU_PAGE_NAME
               : mode == MENU_START_SCORES ? MENU_PAGE_SCORES
                                          : MENU_PAGE_MAIN;
    menu_set_page(page);
    g_menu_choice = 0;
    // Every previous axis starts at 1.0f, the same way g_menu_prev_select is marked as held below.
    for (float &a : g_menu_prev_axes) {
        a = 1.0f;
    }
    // A key still held from before the page opened is not a new press.
    g_menu_prev_select = 1;
    g_menu_item = MENU_ROW_FIRST;
    g_key_wait = 0;
    g_controls_player = 0;
    g_menu_frames = 0;
    g_hs_first_row = 0;
    g_hs_table = 0;
    g_name_letter = 0;
    g_name_length = 0;
    g_name_buffer[0] = '\0';
    // Starts the previous pointer buttons at 1, as g_menu_prev_select is, rather than at 0.
    g_pointer_prev_buttons = 1;
    g_pointer_moved = 0;
    g_select_after_page = 0;
    g_bound_held = 0;
    // On the name page, the latest input code is stored as already seen, but only when an input
    // frame exists.
    if (mode == MENU_START_NAME && g_input_frame) {
        g_key_seen = g_input_frame->last_code;
    }
    menu_fill_words(0);
    // g_last_page records the page chosen above.
    g_last_page = g_menu_page;
}

// The languages are set up before their text is parsed; the score tables are prepared before the
// first page opens on the main menu.
void menu_init(void)
{
    menu_init_languages();
    menu_parse_text();
    score_init();
    menu_start(MENU_START_MAIN);
}
