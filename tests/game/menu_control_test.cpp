// The menus driven by synthetic input frames through the input ring, with the shipped
// language files: the way from page to page, the values the pages change, the name
// entry, the controls page's binding, and what menu_draw hands the glyph drawer.

#include "game/menu.h"
#include "game/menu_local.h"

#include "core/con.h"
#include "core/file.h"
#include "core/mem.h"
#include "core/mt.h"
#include "core/shell.h"
#include "game/gameinfo.h"
#include "game/highscore.h"
#include "game/lifecycle.h"
#include "game/settings.h"
#include "platform/bind.h"
#include "platform/input.h"
#include "platform/input_local.h"
#include "platform/zwin.h"
#include "tests/game/game_folder.h"
#include "tests/game/glyph_recorder.h"
#include "tests/game/screen_text.h"
#include "tests/support/default_binds.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Key code carried as last_code by SELECT. 13 is the ASCII carriage return, so SELECT looks like a
// real Return press, and the binding test expects this code never to be bound.
constexpr int32_t CODE_RETURN = 13;

// Record of what the menus asked of the hooks placed in g_menu_calls. The tests can count gamma
// rebuilds, web pages and score inserts without doing the real work. SetUp resets it to Calls{}.
struct Calls {
    // Incremented once per call of the gamma hook. The brightness test expects one call for each
    // tick that changes the value and none for a tick that doesn't.
    int gamma = 0;
    // The argument of each url hook call, in call order. The tests expect 1 from the online scores
    // row and 8 from the help row.
    std::vector<int> urls;
    std::vector<std::string> inserted;   // the name as score_insert found it
};

// A function-local static, so the hook functions, which take no context pointer, can reach the
// record. It outlives each test, which is why SetUp assigns a fresh Calls.
Calls &calls()
{
    static Calls c;
    return c;
}

void count_gamma()
{
    calls().gamma++;
}

void record_url(int which)
{
    calls().urls.push_back(which);
}

// Copies g_name_buffer before forwarding, so the test sees the name exactly as it was when the
// insert ran. The real score_insert still runs, so the menus move on to the scores page as they
// would in play.
void record_insert(int *first_row, int *table)
{
    calls().inserted.push_back(g_name_buffer);
    score_insert(first_row, table);
}

// Builds one input sample. axis[2] is the vertical axis, where positive is down (DOWN is 1, UP is
// -1), and axis[0] is the horizontal axis, where positive is right. keys is the key bitmask and
// code is the last key code, which name entry reads as a typed character. For example, frame(0, 0,
// 0, 'x') is a bare x with no move and no select bit.
InputFrame frame(float down, float right, uint32_t keys = 0, int32_t code = 0)
{
    InputFrame f{};
    f.axis[2] = down;
    f.axis[0] = right;
    f.keys = keys;
    f.last_code = code;
    return f;
}

// The released sample. It is ticked between presses so that each press is seen as a fresh edge
// rather than a held key.
const InputFrame NOTHING = frame(0, 0);
const InputFrame DOWN = frame(1, 0);
const InputFrame UP = frame(-1, 0);
const InputFrame RIGHT = frame(0, 1);
const InputFrame SELECT = frame(0, 0, INPUT_KEY_SELECT, CODE_RETURN);

// Falls back to "<no row>" when r is past the page's count. A failing check then prints a mismatch
// instead of reading past the item array.
std::string page_row(int page, int r)
{
    int count = 0;
    MenuItem *items = menu_page(page, &count);
    return r < count ? items[r].text : "<no row>";
}

class MenuControl : public ::testing::Test {
protected:
    // Points the menus at the shipped language files under the source tree and parses language 0.
    // It clears input and the hook records, and installs the glyph recorder. It zeroes every entry
    // of g_level_reached, so selecting one player has no game type or start stage to offer.
    void SetUp() override
    {
        mem_init();
        init_console_vars();
        g_render_fullscreen = 1.0f;
        // g_menu_dir is global, so it is saved here and written back in TearDown for later tests.
        saved_menu_dir = g_menu_dir;
        snprintf(g_menu_dir, FILE_DIR_SIZE, "%s/data/menu/", relative_path(GLIMMERFALL_SOURCE_DIR).c_str());
        g_language_num = 0.0f;
        menu_init_languages();
        menu_parse_text();
        input_reset();
        g_menu_input = 1;
        calls() = Calls{};
        // Hooks in MenuCalls order: the gamma rebuild, the web page opener and the score insert.
        g_menu_calls = MenuCalls{count_gamma, record_url, record_insert};
        glyphs::install();
        g_two_player = 0;
        g_game_type = 0.0f;
        g_start_stage = 1.0f;
        // No game type and one start stage open, whatever other tests left behind.
        memcpy(saved_reached, g_level_reached, sizeof(saved_reached));
        for (int32_t &r : g_level_reached) {
            r = 0;
        }
        // Names the letter keys as the letters themselves, so a key bound on the controls page
        // shows as the typed character.
        for (int c = 'a'; c <= 'z'; c++) {
            snprintf(input_key_names[c], INPUT_KEY_NAME_SIZE, "%c", c);
        }
        // Starting the main page, then ticking once with nothing held, keeps any key state left by
        // an earlier test from counting as a press in this one.
        menu_start(MENU_START_MAIN);
        tick(NOTHING);   // nothing held from before
    }
    // Undoes the global changes the tests make. menu_free_languages runs before the final check,
    // because mem_usage must be back to zero once everything allocated during the test is
    // released.
    void TearDown() override
    {
        glyphs::restore();
        g_menu_calls = MENU_CALLS_DEFAULT;
        menu_free_languages();
        menu_start(MENU_START_MAIN);
        g_menu_choice = 0;
        g_language_num = 0.0f;
        g_player_input[0].input_type = 0.0f;
        g_player_input[1].input_type = 0.0f;
        con_config(0);
        input_reset();
        g_menu_input = 0;
        g_menu_click = 0;
        g_type_reach = 0;
        g_stage_count = 1;
        memcpy(g_level_reached, saved_reached, sizeof(saved_reached));
        snprintf(g_menu_dir, FILE_DIR_SIZE, "%s", saved_menu_dir.c_str());
        // Fails the test if anything it allocated through the mem module is still outstanding.
        EXPECT_EQ(mem_usage, 0u);
    }
    std::string saved_menu_dir;
    // One entry per score table, sized to match g_level_reached. SetUp copies it out before
    // zeroing and TearDown copies it back.
    int32_t saved_reached[SCORE_TABLES];
    // The mouse position sampled() reports. Nothing changes it, so every built sample has the
    // mouse standing still at 0, 0.
    int last_mouse[2] = {0, 0};
    // One logic tick of the menus with this sample.
    void tick(const InputFrame &f)
    {
        // The order matters. The sample must be in the ring before input_take_pending collects it,
        // and input_step must turn it into held and pressed state before menu_control reads it.
        input_ring_push(&f);
        input_take_pending();
        input_step();
        menu_control();
    }
    // Pressed for one tick, then let go.
    void press(const InputFrame &f, int times = 1)
    {
        for (int i = 0; i < times; i++) {
            tick(f);
            tick(NOTHING);
        }
    }
    // Sets page and row directly, without the select path. No page-change work such as the fade or
    // the letter reset runs.
    void open(int page, int row)
    {
        g_menu_page = page;
        g_menu_item = row;
    }
    // One frame of n ticks whose n samples the sampler took before it.
    void ticks(const InputFrame &f, int n)
    {
        for (int i = 0; i < n; i++) {
            input_ring_push(&f);
        }
        for (int k = input_take_pending(); k > 0; k--) {
            input_step();
            menu_control();
        }
    }
    // One tick with the pointer at (x, y) and the mouse buttons given.
    void point(float x, float y, int buttons = 0)
    {
        g_menu_pointer[0] = x;
        g_menu_pointer[1] = y;
        g_menu_click = buttons;
        tick(NOTHING);
        g_menu_click = 0;
    }
    // A click: the button down for one tick, then up.
    void click(float x, float y)
    {
        // Button down on one tick and up on the next, both at the same spot.
        point(x, y, 1);
        point(x, y);
    }
    // The keys of one sample as the sampler reads them in a menu.
    InputFrame sampled(std::initializer_list<int> keys)
    {
        InputSnapshot snap{};
        for (int k : keys) {
            snap.keys[k] = 1;
        }
        // The mouse stands still where the last sample left it; the pointer stays put.
        snap.mouse_x = last_mouse[0];
        snap.mouse_y = last_mouse[1];
        const float px = g_menu_pointer[0], py = g_menu_pointer[1];
        InputFrame f{};
        input_build_frame(&snap, &f);
        g_menu_pointer[0] = px;
        g_menu_pointer[1] = py;
        return f;
    }
};

// With no levels reached, one player skips the game-type and stage pages. It resets type and stage
// to 0 and 1 even though 3 and 5 were set. Select on the model row then reaches the launch page
// with level 101, and the following tick reports MENU_CHOICE_PLAY.
TEST_F(MenuControl, OnePlayerGoesStraightToTheShipsWhenNothingElseIsOpen)
{
    g_game_type = 3.0f;
    g_start_stage = 5.0f;
    LogCapture log;
    press(SELECT);
    EXPECT_EQ(g_menu_page, MENU_PAGE_SHIPS) << "no game type reached, one stage";
    EXPECT_EQ(g_menu_item, SHIPS_ROW_MODEL);
    EXPECT_EQ(g_two_player, 0);
    EXPECT_EQ(g_game_type, 0.0f) << "the game-type page was skipped";
    EXPECT_EQ(g_start_stage, 1.0f) << "the stage page was skipped";
    // The page change is logged exactly once for one press.
    EXPECT_EQ(log.count("[submenu] page 11"), 1);

    press(SELECT);
    EXPECT_EQ(g_menu_page, MENU_PAGE_LAUNCH);
    EXPECT_EQ(g_start_level, 101.0f);
    tick(NOTHING);
    EXPECT_EQ(g_menu_choice, MENU_CHOICE_PLAY);
}

// The start level for each stage, traced: stage 2 gives 110 and stage 9 gives 180, which is 100
// plus 10 per stage after the first. Stage 1 starts at 101, not 100.
TEST_F(MenuControl, AStageStartsTenLevelsAfterThePreviousOne)
{
    const struct {
        int stage;
        float level;
    } cases[] = {{1, 101.0f}, {2, 110.0f}, {9, 180.0f}};
    for (const auto &c : cases) {
        open(MENU_PAGE_SHIPS, SHIPS_ROW_MODEL);
        g_start_stage = (float)c.stage;
        press(SELECT);
        EXPECT_EQ(g_start_level, c.level) << "stage " << c.stage;
    }
}

TEST_F(MenuControl, TheEndOfLoopBonusLineIsCutAtItsRow)
{
    // Both texts are filled close to the buffer size so the joined bonus line must be cut. The
    // expected row holds 127 characters: "+ " followed by 125 of the bonus text.
    snprintf(g_menu_texts[LANG_TEXT_BONUS], MENU_TEXT_SIZE, "%s", std::string(127, 'b').c_str());
    snprintf(g_menu_texts[LANG_TEXT_MULTIPLIER], MENU_TEXT_SIZE, "%s", std::string(127, 'm').c_str());
    g_finished = 1;
    // A wrap count of 12 is past the last belt, so the belt row is expected to name belt 7.
    g_wrap_count = 12;
    g_wrap_steps = 3;
    menu_end_page();
    EXPECT_EQ(g_menu_page, MENU_PAGE_FINISHED);
    EXPECT_EQ(page_row(MENU_PAGE_FINISHED, FINISHED_ROW_BONUS), "+ " + std::string(125, 'b'));
    EXPECT_EQ(page_row(MENU_PAGE_FINISHED, FINISHED_ROW_BELT), menu_text(LANG_TEXT_GAME_TYPE + 7))
        << "the wrap count names a belt of 0..7";
    EXPECT_EQ(g_menu_item, MENU_ROW_TITLE);
    // These globals are not reset by MenuControl's TearDown, so the test clears them itself.
    g_finished = 0;
    g_wrap_count = 0;
    g_wrap_steps = 0;
}

TEST_F(MenuControl, TheSettingsPageSwitchesToGerman)
{
    // Four separate presses from the first main row reach the settings row, and selecting it opens
    // the settings page on its language row.
    press(DOWN, 4);
    EXPECT_EQ(g_menu_item, MAIN_ROW_SETTINGS);
    press(SELECT);
    ASSERT_EQ(g_menu_page, MENU_PAGE_SETTINGS);
    ASSERT_EQ(g_menu_item, SETTINGS_ROW_LANGUAGE);
    // Selecting the language row steps g_language_num from 0 to 1. With the shipped files that is
    // German, and the texts of other pages, such as the main page, are rebuilt too.
    press(SELECT);
    EXPECT_EQ(g_language_num, 1.0f);
    EXPECT_EQ(page_row(MENU_PAGE_SETTINGS, SETTINGS_ROW_LANGUAGE), "Sprache: Deutsch");
    EXPECT_EQ(page_row(MENU_PAGE_MAIN, MAIN_ROW_ONE_PLAYER), "Ein Spieler");
    EXPECT_EQ(g_menu_page, MENU_PAGE_SETTINGS) << "the language row stays on its page";
}

TEST_F(MenuControl, HoldingRightOnBrightnessRaisesItAndRebuildsTheGammaEachTick)
{
    open(MENU_PAGE_VIDEO, VIDEO_ROW_BRIGHTNESS);
    g_render_brightness = 0.5f;
    // Held right for 100 ticks raises brightness from 0.5 to 0.7, which is 0.002 per tick. Each
    // changing tick calls the gamma hook once.
    for (int i = 0; i < 100; i++) {
        tick(RIGHT);
    }
    EXPECT_NEAR(g_render_brightness, 0.7f, 1e-4);
    EXPECT_EQ(calls().gamma, 100);
    tick(NOTHING);
    EXPECT_EQ(calls().gamma, 100) << "no change, no rebuild";
}

TEST_F(MenuControl, TheDeviceRowOffersPlayerTwoNoMouse)
{
    open(MENU_PAGE_CONTROLS, CONTROLS_ROW_DEVICE);
    std::vector<int> seen;
    // From device 0, right steps player one through 1, 2 and back to 0, so three devices are
    // offered.
    for (int i = 0; i < 3; i++) {
        press(RIGHT);
        seen.push_back((int)g_player_input[0].input_type);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
    std::string device = page_row(MENU_PAGE_CONTROLS, CONTROLS_ROW_DEVICE);
    // The device row holds its label from the device column onward.
    EXPECT_EQ(device.substr(g_label_columns[MENU_COLUMN_DEVICE]), menu_text(LANG_TEXT_DEVICE));

    // For player two, right from 0 goes to 2 and then 0, skipping device 1.
    g_controls_player = 1;
    seen.clear();
    for (int i = 0; i < 2; i++) {
        press(RIGHT);
        seen.push_back((int)g_player_input[1].input_type);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
}

TEST_F(MenuControl, WithMouseAimTheFireRowsAreSkippedAndHidden)
{
    // With device 1 selected, down from the move-right row lands on fire lock. The fire rows
    // between them are skipped both ways.
    g_player_input[0].input_type = 1.0f;
    open(MENU_PAGE_CONTROLS, CONTROLS_ROW_MOVE_RIGHT);
    press(DOWN);
    EXPECT_EQ(g_menu_item, CONTROLS_ROW_FIRE_LOCK);
    press(UP);
    EXPECT_EQ(g_menu_item, CONTROLS_ROW_MOVE_RIGHT);

    // menu_draw writes each row's alpha. Fire up to fire right get 0 and every other action row
    // gets 255, and the recorder receives that 0 for the fire-up line. Switching to device 2 shows
    // the fire rows again.
    menu_draw();
    int count = 0;
    MenuItem *items = menu_page(MENU_PAGE_CONTROLS, &count);
    for (int r = CONTROLS_ROW_FIRST_ACTION; r <= CONTROLS_ROW_LAST_ACTION; r++) {
        EXPECT_EQ(items[r].a, r >= CONTROLS_ROW_FIRE_UP && r <= CONTROLS_ROW_FIRE_RIGHT ? 0 : 255) << r;
    }
    const glyphs::Draw *fire_up = glyphs::find(items[CONTROLS_ROW_FIRE_UP].text);
    ASSERT_NE(fire_up, nullptr);
    EXPECT_EQ(fire_up->a, 0.0f);
    g_player_input[0].input_type = 2.0f;
    menu_draw();
    EXPECT_EQ(items[CONTROLS_ROW_FIRE_UP].a, 255);
}

TEST_F(MenuControl, ASelectHeldAcrossMenuStartIsIgnored)
{
    // With nothing open, one SELECT from the main page goes straight to the ships page.
    tick(SELECT);
    ASSERT_EQ(g_menu_page, MENU_PAGE_SHIPS);
    // Starting the menus while SELECT is held must not count the held key. It is ignored over two
    // ticks and acts only after a released tick.
    menu_start(MENU_START_MAIN);
    tick(SELECT);
    tick(SELECT);
    EXPECT_EQ(g_menu_page, MENU_PAGE_MAIN);
    tick(NOTHING);
    tick(SELECT);
    EXPECT_EQ(g_menu_page, MENU_PAGE_SHIPS);
}

TEST_F(MenuControl, TheVideoPagesBackRowAppliesWhatChanged)
{
    // Moving from the first video row up wraps to the back row. Back with a changed resolution
    // reports MENU_CHOICE_MODE.
    open(MENU_PAGE_SETTINGS, SETTINGS_ROW_VIDEO);
    press(SELECT);
    ASSERT_EQ(g_menu_page, MENU_PAGE_VIDEO);
    press(RIGHT);   // the next resolution
    press(UP);      // up from the first row wraps to the back row
    ASSERT_EQ(g_menu_item, VIDEO_ROW_BACK);
    press(SELECT);
    EXPECT_EQ(g_menu_choice, MENU_CHOICE_MODE);
    EXPECT_EQ(g_menu_page, MENU_PAGE_SETTINGS);

    // Cleared so the second half checks a choice of its own.
    g_menu_choice = 0;
    open(MENU_PAGE_SETTINGS, SETTINGS_ROW_VIDEO);
    press(SELECT);
    // Four presses down from the first video row reach texture depth, and five up wrap to the back
    // row. Changing only the texture depth reports MENU_CHOICE_TEXTURES instead of MODE.
    press(DOWN, 4);
    ASSERT_EQ(g_menu_item, VIDEO_ROW_TEXTURE_DEPTH);
    press(RIGHT);   // texture depth only
    press(UP, 5);
    ASSERT_EQ(g_menu_item, VIDEO_ROW_BACK);
    press(SELECT);
    EXPECT_EQ(g_menu_choice, MENU_CHOICE_TEXTURES);
}

// Each case opens a row, sets how many game types and stages are open, and checks where one select
// lands. Back from the stage page goes to the type page only when types beyond the first are open,
// otherwise to the main page. Back from the ships page goes to the stage page only when more than
// one stage is open.
TEST_F(MenuControl, SelectFollowsThePageGraph)
{
    const struct {
        int page;
        int row;
        int type_reach;    // game types open beyond the first
        int stage_count;   // start stages open
        int to_page;
        int to_row;
    } cases[] = {
        {MENU_PAGE_SETTINGS, SETTINGS_ROW_SOUND, 0, 1, MENU_PAGE_SOUND, MENU_ROW_FIRST},
        {MENU_PAGE_SETTINGS, SETTINGS_ROW_BACK, 0, 1, MENU_PAGE_MAIN, MENU_ROW_FIRST},
        {MENU_PAGE_SOUND, SOUND_ROW_BACK, 0, 1, MENU_PAGE_SETTINGS, MENU_ROW_FIRST},
        {MENU_PAGE_CONTROLS, CONTROLS_ROW_BACK, 0, 1, MENU_PAGE_SETTINGS, MENU_ROW_FIRST},
        {MENU_PAGE_SCORES, SCORES_ROW_TABLE, 0, 1, MENU_PAGE_MAIN, MENU_ROW_FIRST},
        {MENU_PAGE_TYPE, TYPE_ROW_BACK, 2, 1, MENU_PAGE_MAIN, MENU_ROW_FIRST},
        {MENU_PAGE_STAGE, STAGE_ROW_BACK, 1, 3, MENU_PAGE_TYPE, MENU_ROW_FIRST},
        {MENU_PAGE_STAGE, STAGE_ROW_BACK, 0, 3, MENU_PAGE_MAIN, MENU_ROW_FIRST},
        {MENU_PAGE_SHIPS, SHIPS_ROW_BACK, 2, 3, MENU_PAGE_STAGE, MENU_ROW_FIRST},
        {MENU_PAGE_SHIPS, SHIPS_ROW_BACK, 2, 1, MENU_PAGE_TYPE, MENU_ROW_FIRST},   // the stage page was skipped
        {MENU_PAGE_SHIPS, SHIPS_ROW_HUE, 0, 1, MENU_PAGE_SHIPS, SHIPS_ROW_MODEL},
    };
    // g_type_reach and g_stage_count are set after open(), so each case's page sees its own
    // counts. TearDown restores them.
    for (const auto &c : cases) {
        open(c.page, c.row);
        g_type_reach = c.type_reach;
        g_stage_count = c.stage_count;
        press(SELECT);
        EXPECT_EQ(g_menu_page, c.to_page) << "page " << c.page << " row " << c.row;
        EXPECT_EQ(g_menu_item, c.to_row) << "page " << c.page << " row " << c.row;
    }
}

TEST_F(MenuControl, SubPagesDimTheTitleSceneAndANewPageFadesIn)
{
    // Saved and restored at the end because other code reads g_fade.
    const float saved_fade = g_fade;
    g_fade = 0.5f;
    // On the main page the fade is left alone.
    tick(NOTHING);
    EXPECT_EQ(g_fade, 0.5f) << "the main page keeps the scene bright";
    open(MENU_PAGE_SETTINGS, SETTINGS_ROW_BACK);
    // On a sub page each tick lowers the fade by 0.06, so 0.5 becomes 0.44. Ten more ticks would
    // take it below 0.1, so it stops there.
    tick(NOTHING);
    EXPECT_NEAR(g_fade, 0.44f, 1e-6f);
    for (int i = 0; i < 10; i++) {
        tick(NOTHING);
    }
    EXPECT_EQ(g_fade, 0.1f) << "never below its floor";

    auto words_other_than = [](int32_t v) {
        int n = 0;
        for (int32_t t : g_twinkle) {
            n += t != v;
        }
        return n;
    };
    // Sets the letter timers before the page change, so the check can see the select reset them to
    // 0.
    menu_fill_words(77);
    press(SELECT);
    ASSERT_EQ(g_menu_page, MENU_PAGE_MAIN);
    EXPECT_EQ(words_other_than(0), 0) << "the new page's letters start over";
    open(MENU_PAGE_SHIPS, SHIPS_ROW_MODEL);
    // The launch page instead sets every timer to 128 and the fade to 0, so it shows at once.
    press(SELECT);
    ASSERT_EQ(g_menu_page, MENU_PAGE_LAUNCH);
    EXPECT_EQ(words_other_than(128), 0) << "the launch page shows at once";
    EXPECT_EQ(g_fade, 0.0f);
    g_fade = saved_fade;
}

TEST_F(MenuControl, ReturnOnAnActionWaitsAndBindsTheNextInput)
{
    // Device 2 is the keyboard set, whose action rows take a key.
    g_player_input[0].input_type = 2.0f;   // the keyboard set
    open(MENU_PAGE_CONTROLS, CONTROLS_ROW_MOVE_RIGHT);
    // Select on an action row starts waiting for a key. A further Return and a released tick leave
    // it waiting, and 'x' (code 120) is bound and logged by its code.
    tick(SELECT);
    EXPECT_EQ(g_key_wait, 1);
    tick(SELECT);
    tick(NOTHING);
    EXPECT_EQ(g_key_wait, 1) << "Return itself and no input are not bound";
    LogCapture log;
    tick(frame(0, 0, 0, 'x'));
    EXPECT_EQ(g_key_wait, 0);
    EXPECT_EQ(log.count("[input] menu setting key120 move_right"), 1);
    EXPECT_EQ(g_menu_item, CONTROLS_ROW_MOVE_RIGHT);
}

TEST_F(MenuControl, ABoundMoveKeyIsNoMoveOfTheHighlight)
{
    // Cleared first, so only the keys bound in this test act as moves.
    input_clear_slots();
    g_player_input[0].input_type = 2.0f;   // the keyboard set
    struct Case {
        int row;            // the action's row: Move up, Move down
        int key;            // the key bound to it, held on
        const char *log;
        int moved_to;       // the row the key moves to once pressed again
    } cases[] = {
        {CONTROLS_ROW_MOVE_UP, 'u', "[input] menu setting key117 move_forward", CONTROLS_ROW_DEVICE},
        {CONTROLS_ROW_MOVE_DOWN, 'x', "[input] menu setting key120 move_back", CONTROLS_ROW_MOVE_LEFT},
        // The up arrow, a menu key too.
        {CONTROLS_ROW_MOVE_UP, 273, "[input] menu setting key273 move_forward", CONTROLS_ROW_DEVICE},
    };
    for (const Case &c : cases) {
        open(MENU_PAGE_CONTROLS, c.row);
        press(SELECT);
        ASSERT_EQ(g_key_wait, 1);
        LogCapture log;
        // Held for a while. The sampler runs ahead of the menus: the samples of a frame
        // are all taken before its first tick binds the key, so they show no move; the
        // next frames' samples read the bound key as a move.
        for (int frames = 0; frames < 4; frames++) {
            const InputFrame held = sampled({c.key});
            ticks(held, 3);
        }
        EXPECT_EQ(log.count(c.log), 1);
        EXPECT_EQ(g_key_wait, 0);
        EXPECT_EQ(g_menu_item, c.row) << "binding key " << c.key;
        // After a release, pressing the key again moves the highlight. Move up goes to the device
        // row above, and move down goes to the move-left row below.
        tick(sampled({}));
        tick(sampled({c.key}));
        EXPECT_EQ(g_menu_item, c.moved_to) << "pressed again it moves";
    }
}

TEST_F(MenuControl, LockedGameTypesStayLocked)
{
    // Reaching levels in types 0, 1 and 2 gives a type reach of 2, so type 6 is locked and is
    // reset to 0 on entry.
    for (int t = 0; t < 3; t++) {
        g_level_reached[t] = 5;   // white, yellow and orange open
    }
    g_game_type = 6.0f;           // left from the two-player half
    press(SELECT);
    ASSERT_EQ(g_menu_page, MENU_PAGE_TYPE);
    EXPECT_EQ(g_type_reach, 2);
    EXPECT_EQ(g_game_type, 0.0f) << "a locked type is not kept";
    std::vector<int> seen;
    // Right cycles only the open types, 0 to 1 to 2 and back to 0, and left from 0 wraps to 2.
    for (int i = 0; i < 3; i++) {
        press(RIGHT);
        seen.push_back((int)g_game_type);
    }
    press(frame(0, -1));
    seen.push_back((int)g_game_type);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 2}));
    // The belt strip: x -13 .. 13 in eight belts; belt 6 is locked, belt 1 open.
    click(-13.0f + 26.0f * 6.5f / 8.0f, -2.0f);
    EXPECT_EQ(g_game_type, 2.0f) << "a click on a locked belt";
    click(-13.0f + 26.0f * 1.5f / 8.0f, -2.0f);
    EXPECT_EQ(g_game_type, 1.0f);
    // Two clicks on the right arrow go 1 to 2 to 0.
    click(5.0f, 0.0f);   // the right arrow
    click(5.0f, 0.0f);
    EXPECT_EQ(g_game_type, 0.0f) << "the arrows wrap within the open types";
    EXPECT_EQ(g_menu_page, MENU_PAGE_TYPE) << "clicks on the pictures choose no row";

    // Every type open: near either end of each eighth of the strip, that belt.
    for (int t = 0; t < SCORE_TABLES / 2; t++) {
        g_level_reached[t] = 5;
    }
    open(MENU_PAGE_MAIN, MAIN_ROW_ONE_PLAYER);
    press(SELECT);
    ASSERT_EQ(g_type_reach, 7);
    for (int belt = 0; belt < 8; belt++) {
        // 0.1 and 0.9 of a belt sit near its edges. For belt 0 that is x -12.675 and -10.075, and
        // both must pick belt 0.
        for (float within : {0.1f, 0.9f}) {
            click(-13.0f + 26.0f * ((float)belt + within) / 8.0f, -2.0f);
            EXPECT_EQ(g_game_type, (float)belt) << "a click " << within << " into belt " << belt;
        }
    }
}

TEST_F(MenuControl, ThePointerHighlightsTheRowUnderItAndClicksTheStageStrip)
{
    // The pointer picks the row at its height. At x 10 it is right of every row, so the highlight
    // stays on the last row it chose.
    point(-10.0f, -2.5f);   // on "High scores", at y -2
    EXPECT_EQ(g_menu_item, MAIN_ROW_SCORES);
    point(10.0f, -3.5f);    // right of "Online scores": no row
    EXPECT_EQ(g_menu_item, MAIN_ROW_SCORES);
    point(-10.0f, -3.5f);
    EXPECT_EQ(g_menu_item, MAIN_ROW_ONLINE_SCORES);

    // Set together with the stage count of 3 that this level opens. The strip spans -12 to 12 in
    // nine stages of 24/9 each.
    g_level_reached[0] = 25;   // stages 1, 10 and 20
    g_stage_count = 3;
    open(MENU_PAGE_STAGE, STAGE_ROW_PLAY);
    // x 11 is in stage 9, which is not open, so stage 1 stays.
    click(11.0f, -1.8f);       // stage 9: not open
    EXPECT_EQ(g_start_stage, 1.0f);
    // 2.5 ninths along, x is about -5.33, the middle of stage 3.
    click(-12.0f + 24.0f * 2.5f / 9.0f, -1.8f);
    EXPECT_EQ(g_start_stage, 3.0f);
    // The left arrow steps 3 down to 2 and, like strip clicks, chooses no row, so the page stays.
    click(-5.0f, 0.0f);        // the left arrow
    EXPECT_EQ(g_start_stage, 2.0f);
    EXPECT_EQ(g_menu_page, MENU_PAGE_STAGE);
}

TEST_F(MenuControl, TheHighlightIsDrawnOnTheCurrentRow)
{
    // Two presses from the first row reach the high-scores row.
    press(DOWN, 2);
    ASSERT_EQ(g_menu_item, MAIN_ROW_SCORES);
    menu_draw();
    int count = 0;
    MenuItem *items = menu_page(MENU_PAGE_MAIN, &count);
    // The highlighted row is drawn 0.5 nearer with green at 255 and equal red and blue. Every
    // other row keeps its own depth with red 48 and green 96.
    for (int r = MENU_ROW_FIRST; r < count; r++) {
        const glyphs::Draw *d = glyphs::find(items[r].text);
        ASSERT_NE(d, nullptr) << r;
        if (r == MAIN_ROW_SCORES) {
            EXPECT_FLOAT_EQ(d->z, items[r].z + 0.5f) << "nearer";
            EXPECT_EQ(d->g, 255.0f) << "pulsing green to white";
            EXPECT_EQ(d->r, d->b);
        } else {
            EXPECT_FLOAT_EQ(d->z, items[r].z) << r;
            EXPECT_EQ(d->g, 96.0f) << r;
            EXPECT_EQ(d->r, 48.0f) << r;
        }
    }
}

TEST_F(MenuControl, AWebPageOpensOnceForAReturnHeldThroughTheModeChange)
{
    press(DOWN, 3);
    ASSERT_EQ(g_menu_item, MAIN_ROW_ONLINE_SCORES);
    // The online scores row opens web page 1.
    tick(SELECT);
    EXPECT_EQ(calls().urls, (std::vector<int>{1}));
    // Full screen: the mode is set again, which forgets the held key for a moment; then
    // the key state comes back.
    for (int i = 0; i < 20; i++) {
        tick(NOTHING);
    }
    tick(SELECT);
    tick(SELECT);
    EXPECT_EQ(calls().urls, (std::vector<int>{1})) << "a held Return is no new press";
    for (int i = 0; i < 50; i++) {
        tick(NOTHING);   // let go for half a second
    }
    tick(SELECT);
    EXPECT_EQ(calls().urls, (std::vector<int>{1, 1})) << "a new press opens it again";
    // Two rows down from online scores is help, which opens page 8 after the same wait.
    press(DOWN, 2);
    ASSERT_EQ(g_menu_item, MAIN_ROW_HELP);
    for (int i = 0; i < 50; i++) {
        tick(NOTHING);
    }
    tick(SELECT);
    EXPECT_EQ(calls().urls, (std::vector<int>{1, 1, 8})) << "the help row";
}

class MenuNameEntry : public MenuControl {
protected:
    // A stored entry saves "score.cfg" and "../scorestosend.txt": in a folder of the test's own.
    GameFolder folder;

    // Starts the name page with the choice the game leaves when a score qualifies, then ticks once
    // released so nothing held counts.
    void SetUp() override
    {
        MenuControl::SetUp();
        menu_start(MENU_START_NAME);
        g_menu_choice = MENU_CHOICE_NAME_ENTRY;   // as the game-over check leaves it
        tick(NOTHING);
    }
    // A character typed as the last key code, with no select bit, pressed and released once.
    void type(char c) { press(frame(0, 0, 0, c)); }
};

// The third typed letter completes the name. The entry is inserted at once, and the scores page
// opens with one logged page change.
TEST_F(MenuNameEntry, ThreeTypedLettersStoreTheEntryAtOnce)
{
    LogCapture log;
    type('a');
    type('b');
    EXPECT_TRUE(calls().inserted.empty());
    type('c');
    EXPECT_EQ(calls().inserted, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(g_menu_page, MENU_PAGE_SCORES);
    EXPECT_EQ(log.count("[submenu] page 5"), 1);
}

TEST_F(MenuNameEntry, DeleteTakesBackTheLastLetter)
{
    // Select takes the letter under the cursor and advances. Down steps the next place's letter
    // from A to B.
    press(SELECT);     // A
    press(DOWN);
    press(SELECT);     // B
    ASSERT_EQ(std::string(g_name_buffer, 2), "AB");
    // From A at the third place, two presses up go past A to the delete entry, which shows in the
    // buffer after the two letters.
    press(UP, 2);      // past A to the word "delete"
    EXPECT_EQ(std::string(g_name_buffer), "ABdelete");
    // Selecting delete drops the last letter. The length goes from 2 to 1, the cursor is on the
    // second place, and nothing is inserted.
    press(SELECT);
    EXPECT_EQ(g_name_length, 1);
    EXPECT_EQ(std::string(g_name_buffer), "Adelete") << "the cursor on the second place";
    EXPECT_TRUE(calls().inserted.empty());
}

TEST_F(MenuNameEntry, TheFirstLetterIsALetterOrADigit)
{
    // Up from A wraps to index 35, the digit 9, and down from there returns to 0, the letter A.
    press(UP);
    EXPECT_EQ(g_name_letter, 35);
    EXPECT_EQ(std::string(g_name_buffer), "9");
    press(DOWN);
    EXPECT_EQ(g_name_letter, 0);
    EXPECT_EQ(std::string(g_name_buffer), "A");
}

TEST_F(MenuNameEntry, TheNameRowBlinksItsCursor)
{
    // Enters A and B, then steps the third place to C.
    press(SELECT);
    press(DOWN);
    press(SELECT);
    press(DOWN);       // C at the cursor
    // A blink count of 15 shows the underscore cursor after the name, and 31 hides it.
    g_menu_blink = 15;
    menu_draw();
    EXPECT_EQ(page_row(MENU_PAGE_NAME, NAME_ROW_NAME), "> ABC_");
    EXPECT_NE(glyphs::find("> ABC_"), nullptr);
    g_menu_blink = 31;
    menu_draw();
    EXPECT_EQ(page_row(MENU_PAGE_NAME, NAME_ROW_NAME), "> ABC");
}

TEST_F(MenuControl, APageWithMoreLettersThanTimersGivesTheRestNone)
{
    open(MENU_PAGE_VIDEO, VIDEO_ROW_RESOLUTION);
    int count = 0;
    MenuItem *items = menu_page(MENU_PAGE_VIDEO, &count);
    // Every row is filled with 127 letters, so the page has more letters than twinkle timers.
    for (int r = 0; r < count; r++) {
        snprintf(items[r].text, MENU_TEXT_SIZE, "%s", std::string(127, 'w').c_str());
    }
    menu_draw();
    int taken = 0;
    // Each draw is offered what the draws before it left. The timers taken add up to
    // MENU_TWINKLE_COUNT, and the last draw is offered none.
    for (const glyphs::Draw &d : glyphs::draws()) {
        EXPECT_EQ(d.timers_offered, MENU_TWINKLE_COUNT - taken) << d.text.substr(0, 10);
        taken += d.timers_taken;
    }
    EXPECT_EQ(taken, MENU_TWINKLE_COUNT);
    EXPECT_EQ(glyphs::draws().back().timers_offered, 0);
}

TEST_F(MenuControl, DrawingLeavesTheSimulationsRandomSequenceAlone)
{
    // Takes the first number after seed 7, then reseeds. If drawing used the generator, the number
    // read after the draws would differ.
    mt_seed(7);
    uint32_t first = mt_rand();
    mt_seed(7);
    for (int i = 0; i < 20; i++) {
        menu_draw();
    }
    int started = 0;
    // Some timers became non-zero, which shows the draws really advanced the letters.
    for (int32_t t : g_twinkle) {
        started += t != 0;
    }
    EXPECT_GT(started, 0) << "the letters began to appear";
    EXPECT_EQ(mt_rand(), first);
}

// ---- every page's rows on the narrowest screens the mode table gives ----

// The names SDL gives the keys of the shipped "bindwin32.cfg", blanks made "_" as the
// controls page shows them (SDL names keys only once its video is up).
const std::map<int, const char *> DEFAULT_KEY_NAMES = {
    {32, "space"},  {97, "a"},   {100, "d"},  {105, "i"},   {106, "j"},   {107, "k"},   {108, "l"},
    {112, "p"},     {115, "s"},  {119, "w"},  {256, "[0]"}, {258, "[2]"}, {260, "[4]"}, {261, "[5]"},
    {262, "[6]"},   {264, "[8]"}, {273, "up"}, {274, "down"}, {275, "right"}, {276, "left"},
    {304, "left_shift"},
};

// Draws every page under the shipped bindings, with one joystick present so its rows show, and
// with four video modes whose names are the widest. The score tables and mode table are saved in
// SetUp and written back in TearDown.
class MenuLayout : public MenuControl {
protected:
    screen_text::InkTable ink{};
    VideoMode saved_modes[MAX_VIDEO_MODES];
    int saved_mode_count = 0;
    HighScoreTables saved_scores;

    void SetUp() override
    {
        MenuControl::SetUp();
        // The ink table gives the glyph extents that draw_box measures lines with. Without it no
        // box can be checked, so the test stops here.
        ASSERT_TRUE(screen_text::load_ink(&ink));
        // The shipped bindings, a joystick to show them and the keys' names.
        input_clear_slots();
        exec_default_binds();
        for (const auto &k : DEFAULT_KEY_NAMES) {
            snprintf(input_key_names[k.first], INPUT_KEY_NAME_SIZE, "%s", k.second);
        }
        input_joystick_count = 1;
        memcpy(saved_modes, zwin_modes, sizeof(saved_modes));
        saved_mode_count = zwin_mode_count;
        memcpy(saved_scores, g_score_tables, sizeof(saved_scores));
        score_tables_reset();   // the pages show the default tables, whatever was loaded before
        // The widest names a mode can have.
        const int sizes[][2] = {{1280, 1024}, {1024, 768}, {800, 600}, {1920, 1200}};
        zwin_mode_count = 4;
        for (int i = 0; i < 4; i++) {
            zwin_modes[i] = VideoMode{0, 0, (uint16_t)sizes[i][0], (uint16_t)sizes[i][1]};
        }
    }
    // Restores what SetUp replaced and clears what every_frame set. MenuControl's TearDown runs
    // last, so its memory check sees everything released.
    void TearDown() override
    {
        memcpy(zwin_modes, saved_modes, sizeof(saved_modes));
        zwin_mode_count = saved_mode_count;
        memcpy(g_score_tables, saved_scores, sizeof(saved_scores));
        input_joystick_count = 0;
        input_clear_slots();
        for (int c = 0; c < INPUT_KEY_COUNT; c++) {
            input_key_names[c][0] = '\0';
        }
        g_score_gameinfo = nullptr;
        g_new_row = -1;
        g_finished = 0;
        g_wrap_count = 0;
        g_wrap_steps = 0;
        g_levels_completed = 0;
        g_type_reach = 0;
        g_stage_count = 1;
        init_console_vars();   // the settings the pages were shown with back to their defaults
        MenuControl::TearDown();
    }
    // The lines of the page's frames, one frame with each choosable row highlighted.
    void draw_page(int page, std::vector<std::vector<glyphs::Draw>> *frames)
    {
        int count = 0;
        menu_page(page, &count);
        for (int row = MENU_ROW_FIRST; row < count; row++) {
            g_menu_page = page;
            g_menu_item = row;
            // A frame count of 700 is the case where the main page's hints are up.
            g_menu_frames = 700;   // the main page's hints are up
            glyphs::draws().clear();
            // The finished and loop pages are built and drawn by menu_end_page, not by the usual
            // tick.
            if (page == MENU_PAGE_FINISHED || page == MENU_PAGE_LOOP) {
                menu_end_page();
            } else {
                if (page != MENU_PAGE_LAUNCH && page != MENU_PAGE_NAME) {
                    tick(NOTHING);   // the page writes its values
                }
                // Set again because the tick can change page or row before drawing.
                g_menu_page = page;
                g_menu_item = row;
                menu_draw();
            }
            std::vector<glyphs::Draw> shown;
            for (const glyphs::Draw &d : glyphs::draws()) {
                // Only lines with alpha above zero are kept, so hidden rows such as the fire rows
                // under mouse aim are not measured.
                if (d.a > 0.0f) {
                    shown.push_back(d);
                }
            }
            frames->push_back(shown);
        }
    }
    // Each page in the states that change its words: every value of the video rows,
    // every device of both players, every belt and stage, the longest table lines.
    std::vector<std::vector<glyphs::Draw>> every_frame(int page)
    {
        std::vector<std::vector<glyphs::Draw>> lines;
        switch (page) {
        case MENU_PAGE_VIDEO:
            // Four passes cover each of the four resolutions and both values of each on/off
            // setting.
            for (int v = 0; v < 4; v++) {
                g_render_resolution = (float)v;
                g_render_fullscreen = (float)(v & 1);
                g_render_colourdepth = (float)(1 + (v & 1));
                g_render_sync = g_render_16bittexture = g_render_trilinear = (float)(v & 1);
                g_render_backgroundgfx = (float)v;
                g_render_particles = g_render_brightness = 1.0f;
                g_render_biggcrosshair = v & 1 ? 1.0f : 0.25f;
                draw_page(page, &lines);
            }
            break;
        case MENU_PAGE_SOUND:
            g_sound_sfxvol = g_sound_menuvol = 1.0f;
            draw_page(page, &lines);
            break;
        case MENU_PAGE_SCORES:
            // Every table shown holds the longest lines, whatever other tests left in them.
            for (auto &table : g_score_tables) {
                // Fills every score entry with its widest values.
                for (HighScore &h : table) {
                    h.score = 999999999;
                    h.play_ticks = 5999999;
                    h.levels = 9999;
                    snprintf(h.name, sizeof(h.name), "MWM");
                }
            }
            for (int t = 0; t < SCORE_TABLES; t++) {
                // Each table is drawn from first row 0 and from first row 10, with the new-entry
                // row set to the last of the ten shown.
                for (int first : {0, 10}) {
                    g_hs_table = t;
                    g_hs_first_row = first;
                    g_new_row = first + 9;
                    draw_page(page, &lines);
                }
            }
            break;
        case MENU_PAGE_NAME: {
            // Static, so the pointer stored in g_score_gameinfo stays valid after this function
            // returns. TearDown sets it back to null.
            static GameInfo record{};
            record.score = 999999999;
            record.play_ticks = 5999999;
            g_score_gameinfo = &record;
            g_new_row = 19;
            g_levels_completed = 9999;
            snprintf(g_name_buffer, MENU_NAME_SIZE, "ABdelete");
            g_name_length = 2;
            g_menu_cursor_on = 1;
            g_menu_blink = 15;
            draw_page(page, &lines);
            break;
        }
        case MENU_PAGE_CONTROLS:
            // Both players with each of the three devices.
            for (int player = 0; player < 2; player++) {
                for (int type = 0; type < 3; type++) {
                    g_controls_player = player;
                    g_player_input[player].input_type = (float)type;
                    draw_page(page, &lines);
                }
            }
            break;
        case MENU_PAGE_TYPE:
            for (int type = 0; type < 8; type++) {
                // Every type is open, so each belt's name is drawn.
                g_type_reach = 7;
                g_game_type = (float)type;
                draw_page(page, &lines);
            }
            break;
        case MENU_PAGE_STAGE:
            for (int stage = 1; stage <= 9; stage++) {
                g_stage_count = 9;
                g_start_stage = (float)stage;
                draw_page(page, &lines);
            }
            break;
        case MENU_PAGE_FINISHED:
            g_finished = 1;
            // The finished page names belts 0 to 7 by wrap count.
            for (int wrap = 0; wrap < 8; wrap++) {
                g_wrap_count = wrap;
                g_wrap_steps = 99;
                draw_page(page, &lines);
            }
            break;
        default:
            g_finished = 0;
            draw_page(page, &lines);
            break;
        }
        return lines;
    }
};

// For each language, page, frame and screen aspect, every shown line is boxed from the ink table
// at the menu text depth. Lines outside the screen and pairs of lines that overlap are collected
// in sets, so repeated frames report once.
TEST_F(MenuLayout, EveryRowFitsTheScreen)
{
    const char *codes[] = {"en", "de", "fr"};
    std::set<std::string> outside;    // one line per language, shape, page and text
    std::set<std::string> covering;   // two lines of one frame whose letters meet
    int checked = 0;
    for (int lang = 0; lang < 3; lang++) {
        g_language_num = (float)lang;
        menu_parse_text();
        for (int page = 0; page < MENU_PAGE_COUNT; page++) {
            std::vector<std::vector<glyphs::Draw>> frames = every_frame(page);
            EXPECT_FALSE(frames.empty()) << codes[lang] << " page " << page;
            for (const std::vector<glyphs::Draw> &lines : frames) {
                for (const screen_text::Aspect &aspect : screen_text::ASPECTS) {
                    std::vector<screen_text::Box> boxes;
                    for (const glyphs::Draw &d : lines) {
                        boxes.push_back(screen_text::draw_box(ink, d, g_menu_text_depth, aspect.value));
                        checked++;
                        if (!boxes.back().inside_screen()) {
                            outside.insert(std::string(codes[lang]) + " " + aspect.name + " page " +
                                           std::to_string(page) + " \"" + d.text + "\" " +
                                           screen_text::describe(boxes.back()));
                        }
                    }
                    for (size_t i = 0; i < lines.size(); i++) {
                        for (size_t j = i + 1; j < lines.size(); j++) {
                            // The stage page draws the choosable part of its scale over the whole.
                            const bool stacked = lines[i].x == lines[j].x && lines[i].y == lines[j].y;
                            if (!stacked && boxes[i].overlaps(boxes[j])) {
                                covering.insert(std::string(codes[lang]) + " " + aspect.name + " page " +
                                                std::to_string(page) + " \"" + lines[i].text + "\" and \"" +
                                                lines[j].text + "\"");
                            }
                        }
                    }
                }
            }
        }
    }
    // Guards against the loops having drawn almost nothing, which would let the empty sets pass.
    EXPECT_GT(checked, 10000);
    std::string report;
    for (const std::string &o : outside) {
        report += o + "\n";
    }
    EXPECT_TRUE(outside.empty()) << outside.size() << " lines leave the screen:\n" << report;
    report.clear();
    for (const std::string &c : covering) {
        report += c + "\n";
    }
    EXPECT_TRUE(covering.empty()) << covering.size() << " pairs of lines cover each other:\n" << report;
}

} // namespace
