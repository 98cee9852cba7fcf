// menu_control.cpp -- one tick of the menus: the highlight, the settings the pages show,
// the way from page to page, the high-score name entry and the result for the frame.

#include "game/menu.h"
#include "game/menu_local.h"

#include "game/frame.h"
#include "game/gameinfo.h"
#include "game/highscore.h"
#include "game/level_driver.h"
#include "game/lifecycle.h"
#include "game/settings.h"
#include "platform/bind.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/zwin.h"

#include <cstdarg>
#include <cstdio>

constexpr float MENU_POINTER_MIN_X = -15.0f;
constexpr float MENU_POINTER_MAX_X = 14.0f;
constexpr float MENU_POINTER_MIN_Y = -11.5f;
constexpr float MENU_POINTER_MAX_Y = 10.25f;
constexpr float MENU_POINTER_REST_X = -9.0f;   // where input_reset leaves the pointer
constexpr float MENU_POINTER_REST_Y = 2.0f;
constexpr float MENU_FADE_FLOOR = 0.1f;        // the title scene stays this bright behind the sub-pages
constexpr float MENU_FADE_STEP = 0.06f;
constexpr float MENU_RATE_VIDEO = 0.002f;      // continuous values per tick at full deflection
constexpr float MENU_RATE_SOUND = 0.0005f;
constexpr float MENU_RATE_CONTROLS = 0.002f;
constexpr float MENU_DEADZONE_MIN = 0.1f;
constexpr float MENU_DEADZONE_MAX = 0.901f;
constexpr float MENU_MOUSE_SPEED_MIN = 0.01f;
constexpr int MENU_LETTERS = 36;               // A..Z and 0..9; letter 36 is "delete"
constexpr int MENU_NAME_LETTERS = 3;
constexpr int MENU_HS_LAST_FIRST_ROW = 10;     // ten lines of twenty rows
constexpr int MENU_HS_TABLES = 16;
constexpr int MENU_MAX_STAGES = 9;
constexpr int MENU_SCALE_WIDTH = 25;           // the full stage scale "1 10 20 ... 80"
constexpr int MENU_FIRST_LEVEL = 101;
constexpr int MENU_WHICH_SCORES = 1;           // zwin_open_url pages
constexpr int MENU_WHICH_HELP = 8;
constexpr int MENU_PAGE_SELECT_REST = 50;      // ticks select must rest after a web page opened (the key repeat's delay)

static_assert(CONTROLS_ROW_LAST_ACTION - CONTROLS_ROW_FIRST_ACTION + 1 == BIND_ACTIONS,
              "a row of the controls page per bindable action");

// What the input of one tick did: edges are -1, 0 or +1.
struct MenuTick {
    float horizontal;          // player 1, right - left
    int vertical_edge;         // +1 down to the next row
    int horizontal_edge;
    int horizontal2_edge;      // player 2
    int select_edge;
    int select;
    int mouse_down;
    int stepped;               // a value of pages 8 .. 11 was stepped
};

static int menu_edge(float value, float previous)
{
    return value != 0.0f && previous == 0.0f ? (value > 0.0f ? 1 : -1) : 0;
}

static float menu_clampf(float v, float lo, float hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

static int menu_wrap(int v, int lo, int hi)
{
    return v < lo ? hi : v > hi ? lo : v;
}

// Writes a formatted value into a row after its label column.
static void menu_value(MenuItem *item, int column, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
static void menu_value(MenuItem *item, int column, const char *fmt, ...)
{
    char value[MENU_TEXT_SIZE];
    va_list args;
    va_start(args, fmt);
    vsnprintf(value, sizeof(value), fmt, args);
    va_end(args);
    menu_write_at(item->text, column, value);
}

// Writes a language text into a row after its label column.
static void menu_word(MenuItem *item, int column, int slot)
{
    menu_value(item, column, "%s", menu_text(slot));
}

static void menu_percent(MenuItem *item, int column, float v)
{
    menu_value(item, column, "%d%%", (int)(v * 100.0f));
}

static void menu_go(int page)
{
    menu_set_page(page);
    g_menu_item = MENU_ROW_FIRST;
}

// ---- values (each tick on its page) ----

// The rows of the video mode: resolution, colour depth (full screen only, greyed while
// windowed) and full screen.
static void menu_video_mode_values(MenuItem *items, int row, int step, int column)
{
    if (step && row == VIDEO_ROW_RESOLUTION) {
        g_render_resolution += (float)step;
    }
    int width = 0;
    int height = 0;
    zwin_clamp_mode(&width, &height);
    menu_value(&items[VIDEO_ROW_RESOLUTION], column, "%dx%d", width, height);

    if (step && row == VIDEO_ROW_COLOUR_DEPTH && g_render_fullscreen != 0.0f) {
        g_render_colourdepth += (float)step;
        if (g_render_colourdepth < 1.0f) {
            g_render_colourdepth = 2.0f;
        } else if (g_render_colourdepth > 2.0f) {
            g_render_colourdepth = 1.0f;
        }
    }
    menu_word(&items[VIDEO_ROW_COLOUR_DEPTH], column,
              g_render_colourdepth == 1.0f ? LANG_TEXT_16_BIT : LANG_TEXT_32_BIT);
    const uint8_t grey = 50;
    items[VIDEO_ROW_COLOUR_DEPTH].r = g_render_fullscreen == 0.0f ? grey : MENU_PLAIN[0];
    items[VIDEO_ROW_COLOUR_DEPTH].g = g_render_fullscreen == 0.0f ? grey : MENU_PLAIN[1];
    items[VIDEO_ROW_COLOUR_DEPTH].b = g_render_fullscreen == 0.0f ? grey : MENU_PLAIN[2];

    if (step && row == VIDEO_ROW_FULLSCREEN) {
        g_render_fullscreen = 1.0f - g_render_fullscreen;
    }
    menu_word(&items[VIDEO_ROW_FULLSCREEN], column, g_render_fullscreen != 0.0f ? LANG_TEXT_ON : LANG_TEXT_OFF);
}

static void menu_toggle(float *setting)
{
    *setting = *setting != 0.0f ? 0.0f : 1.0f;
}

// The switches any left or right turns over, and the background detail's four steps.
static void menu_video_switch_values(MenuItem *items, int row, int step, int column)
{
    if (step && row == VIDEO_ROW_SYNC) {
        menu_toggle(&g_render_sync);
    }
    menu_word(&items[VIDEO_ROW_SYNC], column, g_render_sync != 0.0f ? LANG_TEXT_ON : LANG_TEXT_OFF);
    if (step && row == VIDEO_ROW_TEXTURE_DEPTH) {
        menu_toggle(&g_render_16bittexture);
    }
    menu_word(&items[VIDEO_ROW_TEXTURE_DEPTH], column,
              g_render_16bittexture != 0.0f ? LANG_TEXT_16_BIT : LANG_TEXT_32_BIT);
    if (step && row == VIDEO_ROW_TEXTURE_FILTER) {
        menu_toggle(&g_render_trilinear);
    }
    menu_word(&items[VIDEO_ROW_TEXTURE_FILTER], column,
              g_render_trilinear != 0.0f ? LANG_TEXT_TRILINEAR : LANG_TEXT_BILINEAR);
    if (step && row == VIDEO_ROW_BACKGROUND) {
        g_render_backgroundgfx = (float)menu_wrap((int)g_render_backgroundgfx + step, 0, 3);
    }
    int detail = (int)g_render_backgroundgfx;
    menu_word(&items[VIDEO_ROW_BACKGROUND], column,
              detail == 0   ? LANG_TEXT_DETAIL
              : detail == 1 ? LANG_TEXT_DETAIL + 1
              : detail == 3 ? LANG_TEXT_DETAIL + 3
                            : LANG_TEXT_DETAIL + 2);
}

// The levels that move while left or right is held: particles, brightness (the gamma ramp
// follows on every tick it moves) and the crosshair's size.
static void menu_video_level_values(MenuItem *items, int row, float dx, int column)
{
    if (row == VIDEO_ROW_PARTICLES) {
        g_render_particles = menu_clampf(g_render_particles + dx * MENU_RATE_VIDEO, 0.25f, 1.0f);
    }
    menu_percent(&items[VIDEO_ROW_PARTICLES], column, g_render_particles);
    if (row == VIDEO_ROW_BRIGHTNESS) {
        g_render_brightness = menu_clampf(g_render_brightness + dx * MENU_RATE_VIDEO, 0.0f, 1.0f);
        if (dx != 0.0f) {
            g_menu_calls.set_gamma();
        }
    }
    menu_percent(&items[VIDEO_ROW_BRIGHTNESS], column, g_render_brightness);
    if (row == VIDEO_ROW_CROSSHAIR) {
        g_render_biggcrosshair = menu_clampf(g_render_biggcrosshair + dx * MENU_RATE_VIDEO, 0.25f, 1.0f);
    }
    if (g_render_biggcrosshair <= 0.25f) {
        menu_word(&items[VIDEO_ROW_CROSSHAIR], column, LANG_TEXT_OFF);
    } else {
        menu_percent(&items[VIDEO_ROW_CROSSHAIR], column, g_render_biggcrosshair);
    }
}

static void menu_video_values(MenuItem *items, const MenuTick &t)
{
    const int column = g_label_columns[MENU_COLUMN_VIDEO];
    menu_video_mode_values(items, g_menu_item, t.horizontal_edge, column);
    menu_video_switch_values(items, g_menu_item, t.horizontal_edge, column);
    menu_video_level_values(items, g_menu_item, t.horizontal, column);
}

static void menu_sound_values(MenuItem *items, const MenuTick &t)
{
    const int column = g_label_columns[MENU_COLUMN_SOUND];
    const struct {
        int row;
        float *volume;
    } volumes[] = {{SOUND_ROW_EFFECTS, &g_sound_sfxvol}, {SOUND_ROW_MENU, &g_sound_menuvol}};
    for (const auto &v : volumes) {
        if (g_menu_item == v.row) {
            *v.volume = menu_clampf(*v.volume + t.horizontal * MENU_RATE_SOUND, 0.75f, 1.0f);
        }
        menu_value(&items[v.row], column, "%d%%", (int)((*v.volume - 0.75f) * 400.0f));
    }
}

static void menu_controls_values(MenuItem *items, MenuTick &t)
{
    const int row = g_menu_item;
    PlayerInput &in = g_player_input[g_controls_player];
    if (row == CONTROLS_ROW_DEVICE || row == CONTROLS_ROW_SENSITIVITY) {
        g_key_wait = 0;
    }
    if (row == CONTROLS_ROW_DEVICE && t.horizontal_edge) {
        // Player 2 steps by 2, so it alternates between the sticks and is never offered the mouse.
        int type = (int)in.input_type + t.horizontal_edge * (g_controls_player == 0 ? 1 : 2);
        in.input_type = (float)(type < 0 ? 2 : type > 2 ? 0 : type);
        t.stepped = 1;
    }
    int type = (int)in.input_type;
    int device = type < 0 ? 0 : type > 2 ? 2 : type;
    menu_word(&items[CONTROLS_ROW_DEVICE], g_label_columns[MENU_COLUMN_DEVICE], LANG_TEXT_DEVICE + device);

    char *text = items[CONTROLS_ROW_SENSITIVITY].text;
    if (type == 0) {
        if (row == CONTROLS_ROW_SENSITIVITY) {
            in.joystick_deadzone = menu_clampf(in.joystick_deadzone + t.horizontal * MENU_RATE_CONTROLS,
                                               MENU_DEADZONE_MIN, MENU_DEADZONE_MAX);
        }
        snprintf(text, MENU_TEXT_SIZE, "%s%d%%", menu_text(LANG_TEXT_DEADZONE), (int)(in.joystick_deadzone * 100.0f));
    } else if (type == 1) {
        if (row == CONTROLS_ROW_SENSITIVITY) {
            g_mouse_speed = g_mouse_speed + t.horizontal * MENU_RATE_CONTROLS;
            if (g_mouse_speed < MENU_MOUSE_SPEED_MIN) {
                g_mouse_speed = MENU_MOUSE_SPEED_MIN;
            }
        }
        snprintf(text, MENU_TEXT_SIZE, "%s%4.2f", menu_text(LANG_TEXT_MOUSE_SPEED), g_mouse_speed);
    } else {
        snprintf(text, MENU_TEXT_SIZE, " ");
    }
}

// Page 10's choosable part of the stage scale: the first n numbers of "1 10 20 ... 80",
// padded with blanks to the scale's width so the two lines stand one over the other.
static void menu_stage_scale(char *text, int n)
{
    int len = 0;
    text[0] = '\0';
    for (int s = 1; s <= n && s <= MENU_MAX_STAGES; s++) {
        len += snprintf(text + len, (size_t)(MENU_TEXT_SIZE - len), s == 1 ? "1" : " %d", 10 * s - 10);
    }
    for (; len < MENU_SCALE_WIDTH; len++) {
        text[len] = ' ';
    }
    text[len] = '\0';
}

static void menu_stage_values(MenuItem *items, MenuTick &t)
{
    if (g_menu_item == STAGE_ROW_PLAY && t.horizontal_edge && !t.mouse_down) {
        g_start_stage = (float)menu_wrap((int)g_start_stage + t.horizontal_edge, 1, g_stage_count);
        t.stepped = 1;
    }
    for (int row = STAGE_ROW_LEVEL; row <= STAGE_ROW_OPEN; row++) {
        menu_item_colour(items, row, (int)g_game_type);
    }
    int stage = (int)g_start_stage;
    snprintf(items[STAGE_ROW_LEVEL].text, MENU_TEXT_SIZE, "%d", stage <= 1 ? 1 : 10 * stage - 10);
    menu_stage_scale(items[STAGE_ROW_OPEN].text, g_stage_count);
}

static void menu_ship_values(MenuTick &t)
{
    const int row = g_menu_item;
    if ((row == SHIPS_ROW_MODEL || row == SHIPS_ROW_HUE) && !t.mouse_down) {
        float *player1 = row == SHIPS_ROW_MODEL ? &g_render_modelnum1 : &g_render_modelhue1;
        float *player2 = row == SHIPS_ROW_MODEL ? &g_render_modelnum2 : &g_render_modelhue2;
        *player1 += (float)t.horizontal_edge;
        *player2 += (float)t.horizontal2_edge;
        t.stepped = t.horizontal_edge || t.horizontal2_edge;
    }
    if (t.horizontal_edge) {
        settings_wrap_models(t.horizontal_edge);
    } else if (t.horizontal2_edge) {
        settings_wrap_models(2 * t.horizontal2_edge);
    }
}

static void menu_values(MenuItem *items, MenuTick &t)
{
    switch (g_menu_page) {
    case MENU_PAGE_SETTINGS:
        if (g_menu_item == SETTINGS_ROW_LANGUAGE && t.horizontal_edge) {
            g_language_num += (float)t.horizontal_edge;
            menu_parse_text();
        }
        break;
    case MENU_PAGE_VIDEO:
        menu_video_values(items, t);
        break;
    case MENU_PAGE_SOUND:
        menu_sound_values(items, t);
        break;
    case MENU_PAGE_SCORES:
        if (t.horizontal_edge) {
            g_hs_table = menu_wrap(g_hs_table + t.horizontal_edge, 0, MENU_HS_TABLES - 1);
        }
        g_menu_item = SCORES_ROW_TABLE;
        score_format_table(items, g_hs_first_row, g_hs_table);
        break;
    case MENU_PAGE_CONTROLS:
        menu_controls_values(items, t);
        break;
    case MENU_PAGE_TYPE:
        if (g_menu_item == TYPE_ROW_PLAY && t.horizontal_edge && !t.mouse_down) {
            // Only the game types the level-reached tables opened can be chosen.
            g_game_type = (float)menu_wrap((int)g_game_type + t.horizontal_edge, 0, menu_types_open() - 1);
            t.stepped = 1;
        }
        snprintf(items[TYPE_ROW_NAME].text, MENU_TEXT_SIZE, "%s", menu_text(LANG_TEXT_GAME_TYPE + (int)g_game_type));
        menu_item_colour(items, TYPE_ROW_NAME, (int)g_game_type);
        break;
    case MENU_PAGE_STAGE:
        menu_stage_values(items, t);
        break;
    case MENU_PAGE_SHIPS:
        menu_ship_values(t);
        break;
    default:
        break;
    }
}

// ---- rows that cannot be chosen ----

static void menu_vertical_step(int count, int dir)
{
    int row = g_menu_item + dir;
    int type = (int)g_player_input[g_controls_player].input_type;
    if (g_menu_page == MENU_PAGE_VIDEO && row == VIDEO_ROW_COLOUR_DEPTH && g_render_fullscreen == 0.0f) {
        row += dir;   // windowed: no colour depth to choose
    } else if (g_menu_page == MENU_PAGE_CONTROLS && type == 1 && row >= CONTROLS_ROW_FIRE_UP &&
               row <= CONTROLS_ROW_FIRE_RIGHT) {
        // Mouse aim: past the four fire directions.
        row = dir > 0 ? CONTROLS_ROW_FIRE_RIGHT + 1 : CONTROLS_ROW_FIRE_UP - 1;
    } else if (g_menu_page == MENU_PAGE_CONTROLS && type == 2 && row == CONTROLS_ROW_SENSITIVITY) {
        row += dir;   // the keyboard: no dead zone, no mouse speed
    } else if (g_menu_page == MENU_PAGE_TYPE) {
        // Only the value row and the way back; the name below the pictures is no choice.
        row = menu_wrap(row, TYPE_ROW_PLAY, TYPE_ROW_BACK);
    } else if (g_menu_page == MENU_PAGE_STAGE) {
        row = menu_wrap(row, STAGE_ROW_PLAY, STAGE_ROW_BACK);
    }
    // Past either end to the other.
    g_menu_item = row >= count ? MENU_ROW_FIRST : row < MENU_ROW_FIRST ? count - 1 : row;
}

// ---- name entry ----

static void menu_name_letter(void)
{
    char *cursor = g_name_buffer + g_name_length;
    if (g_name_letter < 26) {
        cursor[0] = (char)('A' + g_name_letter);
        cursor[1] = '\0';
    } else if (g_name_letter < MENU_LETTERS) {
        cursor[0] = (char)('0' + g_name_letter - 26);
        cursor[1] = '\0';
    } else {
        snprintf(cursor, (size_t)(MENU_NAME_SIZE - g_name_length), "delete");
    }
}

// The letter before the cursor is taken back; the cursor stands on it.
static void menu_name_back(void)
{
    g_name_length = g_name_length > 0 ? g_name_length - 1 : 0;
    g_name_buffer[g_name_length + 1] = '\0';
}

// Returns 1 when the third letter stored the entry (the tick ends there).
static int menu_name_entry(const MenuTick &t)
{
    g_menu_cursor_on = 1;
    g_menu_item = NAME_ROW_NAME;
    if (g_name_length >= MENU_NAME_LETTERS) {
        g_name_length = MENU_NAME_LETTERS - 1;
    }
    if (t.vertical_edge) {
        int top = g_name_length == 0 ? MENU_LETTERS - 1 : MENU_LETTERS;
        g_name_letter += t.vertical_edge;
        g_name_letter = g_name_letter > top ? 0 : g_name_letter < 0 ? top : g_name_letter;
    }
    menu_name_letter();

    int32_t code = g_input_frame ? g_input_frame->last_code : 0;
    if (code != g_key_seen) {
        g_key_seen = code;
        int c = code ? input_key_char(code) : 0;
        if (c < 0) {
            menu_name_back();
        } else if (c > 0) {
            g_name_buffer[g_name_length] = (char)c;
            g_name_buffer[g_name_length + 1] = '\0';
            g_name_length++;
        }
    }
    if (g_name_length < MENU_NAME_LETTERS && t.select_edge) {
        if (g_name_letter < MENU_LETTERS) {
            g_name_length++;
        } else {
            menu_name_back();
        }
    }
    if (g_name_length >= MENU_NAME_LETTERS) {
        g_menu_calls.score_insert(&g_hs_first_row, &g_hs_table);
        return 1;
    }
    return 0;
}

// ---- select ----

// The stage page when two or more start stages are open, else straight to the ships
// from stage 1.
static void menu_open_stages(void)
{
    g_stage_count = level_reached_get();
    g_stage_count = g_stage_count < 1 ? 1 : g_stage_count > MENU_MAX_STAGES ? MENU_MAX_STAGES : g_stage_count;
    if (g_stage_count >= 2) {
        // A stage chosen for another table may not be open in this one.
        if ((int)g_start_stage < 1 || (int)g_start_stage > g_stage_count) {
            g_start_stage = 1.0f;
        }
        menu_go(MENU_PAGE_STAGE);
    } else {
        g_start_stage = 1.0f;
        menu_go(MENU_PAGE_SHIPS);
    }
}

static void menu_back_from_stages(void)
{
    menu_go(g_type_reach < 1 ? MENU_PAGE_MAIN : MENU_PAGE_TYPE);
}

// Opens a web page. In full screen that sets the video mode again and iconifies the
// window, which forgets the keys held for a moment: a Return still held would then come
// back as a new press and open the page twice. Select counts again once it was let go
// for MENU_PAGE_SELECT_REST ticks on end (a window that could not be iconified, with no
// activation to wait for, still takes select then).
static void menu_open_page(int which)
{
    g_menu_calls.open_url(which);
    g_select_after_page = MENU_PAGE_SELECT_REST;
}

// One player or two: the game types when more than the first is open, else the stages.
static void menu_choose_players(int two_player)
{
    g_two_player = two_player;
    g_type_reach = level_reached_count();
    if (g_type_reach > 0) {
        // A type chosen in the other half of the tables may be locked in this one.
        if ((int)g_game_type < 0 || (int)g_game_type >= menu_types_open()) {
            g_game_type = 0.0f;
        }
        menu_go(MENU_PAGE_TYPE);
    } else {
        g_game_type = 0.0f;
        menu_open_stages();
    }
}

// The high-score page from its first table and row.
static void menu_open_scores(void)
{
    g_hs_first_row = 0;
    g_hs_table = 0;
    menu_go(MENU_PAGE_SCORES);
}

static void menu_select_main(int row)
{
    switch (row) {
    case MAIN_ROW_ONE_PLAYER:
    case MAIN_ROW_TWO_PLAYERS:
        menu_choose_players(row == MAIN_ROW_TWO_PLAYERS);
        break;
    case MAIN_ROW_SCORES:
        menu_open_scores();
        break;
    case MAIN_ROW_ONLINE_SCORES:
        menu_open_page(MENU_WHICH_SCORES);
        break;
    case MAIN_ROW_SETTINGS:
        menu_go(MENU_PAGE_SETTINGS);
        break;
    case MAIN_ROW_HELP:
        menu_open_page(MENU_WHICH_HELP);
        break;
    case MAIN_ROW_QUIT:
        g_menu_choice = MENU_CHOICE_QUIT;
        break;
    default:
        break;
    }
}

static void menu_select_settings(int row)
{
    switch (row) {
    case SETTINGS_ROW_LANGUAGE:
        g_language_num += 1.0f;
        menu_parse_text();
        break;
    case SETTINGS_ROW_VIDEO:
        // What the video page's back row compares with.
        g_video_snapshot = MenuVideoSnapshot{g_render_resolution, g_render_colourdepth, g_render_fullscreen,
                                             g_render_16bittexture, g_render_trilinear};
        menu_go(MENU_PAGE_VIDEO);
        break;
    case SETTINGS_ROW_SOUND:
        menu_go(MENU_PAGE_SOUND);
        break;
    case SETTINGS_ROW_CONTROLS_1:
    case SETTINGS_ROW_CONTROLS_2:
        g_controls_player = row == SETTINGS_ROW_CONTROLS_2;
        g_key_wait = 0;
        menu_go(MENU_PAGE_CONTROLS);
        break;
    case SETTINGS_ROW_BACK:
        menu_go(MENU_PAGE_MAIN);
        break;
    default:
        break;
    }
}

// The video page's back row: asks the frame for the video mode again when its settings
// changed, else for the textures again when theirs did.
static void menu_apply_video(void)
{
    const MenuVideoSnapshot &s = g_video_snapshot;
    if (s.texture16 != g_render_16bittexture || s.trilinear != g_render_trilinear) {
        g_menu_choice = MENU_CHOICE_TEXTURES;
    }
    if (s.resolution != g_render_resolution || s.colourdepth != g_render_colourdepth ||
        s.fullscreen != g_render_fullscreen) {
        g_menu_choice = MENU_CHOICE_MODE;
    }
    menu_go(MENU_PAGE_SETTINGS);
}

static void menu_select_pause(int row)
{
    menu_fill_words(0);
    if (row == PAUSE_ROW_RESUME) {
        g_back_latch = 2;
    } else if (row == PAUSE_ROW_ABANDON) {
        game_abandon();
        g_back_latch = 2;
    }
}

// Select on an action's row waits for the next new input to bind, when the frame carries
// the select key (Return, Space, the first mouse button) rather than a stick's button.
static void menu_select_controls(int row)
{
    if (row >= CONTROLS_ROW_FIRST_ACTION && row <= CONTROLS_ROW_LAST_ACTION) {
        if (g_input_frame && (g_input_frame->keys & INPUT_KEY_SELECT)) {
            g_key_seen = g_input_frame->last_code;
            g_key_wait = 1;
        }
    } else if (row == CONTROLS_ROW_BACK) {
        menu_go(MENU_PAGE_SETTINGS);
    }
}

static void menu_select_ships(int row)
{
    if (row == SHIPS_ROW_MODEL) {
        int stage = (int)g_start_stage;
        g_start_level = stage > 1 ? (float)(10 * stage + 90) : (float)MENU_FIRST_LEVEL;
        menu_go(MENU_PAGE_LAUNCH);
    } else if (row == SHIPS_ROW_HUE) {
        g_menu_item = SHIPS_ROW_MODEL;
    } else if (row == SHIPS_ROW_BACK) {
        if (g_stage_count < 2) {
            menu_back_from_stages();
        } else {
            menu_go(MENU_PAGE_STAGE);
        }
    }
}

// Select on the highlighted row: the page's action for it.
static void menu_select(void)
{
    const int row = g_menu_item;
    switch (g_menu_page) {
    case MENU_PAGE_MAIN:
        menu_select_main(row);
        break;
    case MENU_PAGE_SETTINGS:
        menu_select_settings(row);
        break;
    case MENU_PAGE_VIDEO:
        if (row == VIDEO_ROW_BACK) {
            menu_apply_video();
        }
        break;
    case MENU_PAGE_SOUND:
        if (row == SOUND_ROW_BACK) {
            menu_go(MENU_PAGE_SETTINGS);
        }
        break;
    case MENU_PAGE_PAUSE:
        menu_select_pause(row);
        break;
    case MENU_PAGE_SCORES:
        menu_go(MENU_PAGE_MAIN);
        break;
    case MENU_PAGE_NAME:
        // Only once the entry is stored: until then the name entry owns select.
        if (g_menu_choice == 0) {
            menu_open_scores();
        }
        break;
    case MENU_PAGE_CONTROLS:
        menu_select_controls(row);
        break;
    case MENU_PAGE_TYPE:
        if (row == TYPE_ROW_PLAY) {
            menu_open_stages();
        } else if (row == TYPE_ROW_BACK) {
            menu_go(MENU_PAGE_MAIN);
        }
        break;
    case MENU_PAGE_STAGE:
        if (row == STAGE_ROW_PLAY) {
            menu_go(MENU_PAGE_SHIPS);
        } else if (row == STAGE_ROW_BACK) {
            menu_back_from_stages();
        }
        break;
    case MENU_PAGE_SHIPS:
        menu_select_ships(row);
        break;
    default:
        break;
    }
}

// ---- the tick ----

// What the controls page's key wait did this tick.
enum MenuBinding { MENU_BIND_NONE, MENU_BIND_WAITING, MENU_BIND_DONE };

// The controls page binds the next new input while it waits for a key; the rest of the
// menu's tick waits with it.
static MenuBinding menu_key_binding(void)
{
    if (!g_key_wait) {
        return MENU_BIND_NONE;
    }
    g_menu_prev_select = 1;
    int32_t code = g_input_frame ? g_input_frame->last_code : 0;
    if (g_menu_page == MENU_PAGE_CONTROLS && code != 0 && code != g_key_seen) {
        g_key_seen = code;
        input_menu_setting(menu_bind_set(g_player_input[g_controls_player].input_type), code,
                           g_menu_item - CONTROLS_ROW_FIRST_ACTION,
                           g_controls_player);
        g_key_wait = 0;
        g_bound_held = code;
        return MENU_BIND_DONE;
    }
    return g_key_wait ? MENU_BIND_WAITING : MENU_BIND_NONE;
}

// The input just bound is still held while the samples report it as the last input: the
// ones taken before the binding show no move, the later ones may (Move up, an arrow), and
// neither is a step of the highlight. Returns 1 while it is held.
static int menu_bound_still_held(void)
{
    if (!g_bound_held) {
        return 0;
    }
    if (!g_input_frame || g_input_frame->last_code != g_bound_held) {
        g_bound_held = 0;
        return 0;
    }
    return 1;
}

static void menu_clamp_pointer(void)
{
    float x = g_menu_pointer[0];
    float y = g_menu_pointer[1];
    g_menu_pointer[0] = menu_clampf(x, MENU_POINTER_MIN_X, MENU_POINTER_MAX_X);
    g_menu_pointer[1] = menu_clampf(y, MENU_POINTER_MIN_Y, MENU_POINTER_MAX_Y);
    if (!g_pointer_moved) {
        g_pointer_moved = g_menu_pointer[0] != MENU_POINTER_REST_X || g_menu_pointer[1] != MENU_POINTER_REST_Y ||
                          g_menu_click != 0;
    }
}

static void menu_sounds(const MenuTick &t, int page, int row, int count)
{
    const int last = row == count - 1;   // the page's last row: Back on most pages
    const int value_pages = page >= MENU_PAGE_CONTROLS && page <= MENU_PAGE_SHIPS;
    const int quiet_horizontal = last || (value_pages && !t.stepped);
    const int quiet_select = (page == MENU_PAGE_CONTROLS || page == MENU_PAGE_VIDEO || page == MENU_PAGE_SOUND) && !last;
    if (t.select_edge && !quiet_select) {
        sound_play_named(SOUND_MENU_SELECT);
    }
    if (t.vertical_edge && page != MENU_PAGE_NAME) {
        sound_play_named(SOUND_MENU_UPDOWN);
    }
    const int horizontal_pages = page == MENU_PAGE_VIDEO || page == MENU_PAGE_SOUND || page == MENU_PAGE_SCORES ||
                                 (page >= MENU_PAGE_CONTROLS && page <= MENU_PAGE_SHIPS);
    // Player 2's horizontal value counts only on the ships page.
    const int horizontal = t.horizontal_edge || (page == MENU_PAGE_SHIPS && t.horizontal2_edge);
    if (horizontal && horizontal_pages && !quiet_horizontal) {
        sound_play_named(SOUND_MENU_LEFTRIGHT);
    }
}

// The pointer's steps, first in the tick: kept on the screen, its click bits cleared,
// its depth at the page's title; then the row under it and the values its clicks change.
static void menu_pointer_tick(MenuItem *items, int count)
{
    menu_clamp_pointer();
    g_pointer_click = 0;
    g_menu_cursor_on = 0;   // the name entry shows it again on its own tick
    g_menu_pointer_z = items ? items[MENU_ROW_TITLE].z : 0.0f;
    if (g_pointer_moved && items) {
        menu_update_items(items, count);
    }
    g_pointer_prev_buttons = g_menu_click;
}

// The input of the tick, against the previous tick's for the edges.
static MenuTick menu_read_tick(void)
{
    const PlayerInput &p1 = g_player_input[0];
    MenuTick t{};
    t.horizontal = p1.move[1];
    t.vertical_edge = menu_edge(p1.move[0], g_menu_prev_axes[0]);
    t.horizontal_edge = menu_edge(p1.move[1], g_menu_prev_axes[1]);
    t.horizontal2_edge = menu_edge(g_player_input[1].move[1], g_menu_prev_axes[2]);
    // In play the fire keys (the arrows among them) reach the pause page as buttons: there
    // only the select bit (Return, the first mouse button) selects, so a player who pauses
    // while firing neither resumes nor abandons the game by it.
    t.select = g_menu_page == MENU_PAGE_PAUSE ? (p1.buttons & INPUT_BUTTON_SELECT) != 0 : p1.buttons != 0;
    t.select_edge = t.select && !g_menu_prev_select;
    if (g_select_after_page > 0) {
        g_select_after_page = t.select ? MENU_PAGE_SELECT_REST : g_select_after_page - 1;
        t.select_edge = 0;
    }
    t.mouse_down = g_menu_click != 0;
    return t;
}

// The title scene dims behind every page but the main and the pause pages.
static void menu_dim_title_scene(void)
{
    if (g_menu_page != MENU_PAGE_MAIN && g_menu_page != MENU_PAGE_PAUSE && g_fade > MENU_FADE_FLOOR) {
        g_fade -= MENU_FADE_STEP;
        if (g_fade < MENU_FADE_FLOOR) {
            g_fade = MENU_FADE_FLOOR;
        }
    }
}

// Up or down: the high-score view scrolls, the name entry takes it for its letters, any
// other page moves the highlight.
static void menu_vertical_edge(int dir, int count)
{
    if (!dir) {
        return;
    }
    if (g_menu_page == MENU_PAGE_SCORES) {
        g_hs_first_row += dir;
        g_hs_first_row = g_hs_first_row < 0 ? 0 : g_hs_first_row > MENU_HS_LAST_FIRST_ROW ? MENU_HS_LAST_FIRST_ROW
                                                                                        : g_hs_first_row;
    } else if (g_menu_page != MENU_PAGE_NAME && count > 0) {
        menu_vertical_step(count, dir);
    }
}

// Select pressed: the page's action, unless the press was a click on a picture page's values.
static void menu_select_edge(void)
{
    g_menu_frames = 0;
    const int picture_page =
        g_menu_page == MENU_PAGE_TYPE || g_menu_page == MENU_PAGE_STAGE || g_menu_page == MENU_PAGE_SHIPS;
    if (!(picture_page && (g_pointer_click & MENU_CLICK_ZONE))) {
        menu_select();
    }
}

// A new page fades its letters in; the launch page shows at once over a black scene.
static void menu_page_changed(int page_before)
{
    if (g_menu_page != page_before) {
        if (g_menu_page == MENU_PAGE_LAUNCH) {
            menu_fill_words(128);
            g_fade = 0.0f;
        } else {
            menu_fill_words(0);
        }
    }
}

// The axes and select the next tick's edges compare with. An input just bound counts as
// held until it is let go.
static void menu_remember_input(const MenuTick &t, int bound_held)
{
    if (bound_held) {
        for (float &a : g_menu_prev_axes) {
            a = 1.0f;
        }
        g_menu_prev_select = 1;
    } else {
        g_menu_prev_axes[0] = g_player_input[0].move[0];
        g_menu_prev_axes[1] = g_player_input[0].move[1];
        g_menu_prev_axes[2] = g_player_input[1].move[1];
        g_menu_prev_select = t.select;
    }
}

void menu_control(void)
{
    int count = 0;
    MenuItem *items = menu_page(g_menu_page, &count);
    const int page_before = g_menu_page;

    menu_pointer_tick(items, count);
    MenuTick t = menu_read_tick();
    if (items) {
        menu_values(items, t);
    }
    menu_dim_title_scene();
    if (menu_key_binding() == MENU_BIND_WAITING) {
        return;
    }
    const int bound_held = menu_bound_still_held();
    if (bound_held) {
        t.vertical_edge = t.horizontal_edge = t.horizontal2_edge = 0;
        t.select_edge = 0;
    }
    menu_vertical_edge(t.vertical_edge, count);
    if (g_menu_page == MENU_PAGE_MAIN && items) {
        // The title picture stands where the title row would be.
        snprintf(items[MAIN_ROW_TITLE].text, MENU_TEXT_SIZE, " ");
    }
    // The sounds go by the page and row before select changes them.
    const int sound_page = g_menu_page;
    const int sound_row = g_menu_item;
    if (g_menu_page == MENU_PAGE_LAUNCH) {
        g_menu_choice = MENU_CHOICE_PLAY;
        g_fade = 0.0f;
    }
    if (g_menu_page == MENU_PAGE_NAME && menu_name_entry(t)) {
        return;
    }
    if (t.select_edge) {
        menu_select_edge();
    }
    menu_sounds(t, sound_page, sound_row, count);
    menu_page_changed(page_before);
    menu_remember_input(t, bound_held);
    g_last_page = g_menu_page;
}

void menu_fill_control_keys(void)
{
    int count = 0;
    MenuItem *items = menu_page(MENU_PAGE_CONTROLS, &count);
    float type = g_player_input[g_controls_player].input_type;
    input_describe_binds(menu_bind_set(type), g_controls_player);
    for (int action = 0; action < BIND_ACTIONS && CONTROLS_ROW_FIRST_ACTION + action < count; action++) {
        menu_write_at(items[CONTROLS_ROW_FIRST_ACTION + action].text, g_label_columns[MENU_COLUMN_KEYS],
                      g_bind_texts[action]);
    }
    // Mouse aim replaces the four fire directions.
    for (int row = CONTROLS_ROW_FIRE_UP; row <= CONTROLS_ROW_FIRE_RIGHT; row++) {
        items[row].a = (int)type == 1 ? 0 : 255;
    }
}
