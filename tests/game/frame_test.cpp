// The frame function with a fake clock and recording draw hooks: the 10 ms gate, the
// intake of pending ticks, and the screen state machine with its transitions.

#include "game/frame.h"

#include "core/con.h"
#include "core/shell.h"
#include "game/gameinfo.h"
#include "game/level_driver.h"
#include "game/lifecycle.h"
#include "game/menu.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "render/zgl.h"
#include "tests/game/headless.h"
#include "tests/support/log_capture.h"
#include "tests/game/game_folder.h"
#include "tests/support/test_ship.h"
#include "tests/support/ship_styles.h"
#include "world/gamer.h"

#include <atomic>
#include <memory>
#include <gtest/gtest.h>
#include <thread>

namespace {

// SetUp stores this in g_ticks_left after game_frame_enter. A test that still reads it after a
// frame therefore knows that no game tick assigned the variable; the last tick of a pass sets it
// to 1.
constexpr int TICK_SENTINEL = -7;   // g_ticks_left before any game tick ran

// Each test starts from the same state: a new game of type 0 at level 101, the headless hooks in
// place, no level loaded, no buttons held and an empty call record. TearDown undoes the same steps
// in reverse.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hooks are installed before every other step, so the resets and game_frame_enter
        // below already run against them.
        headless::install();
        init_console_vars();
        input_reset();
        g_menu_choice = 0;
        g_game_over = 0;
        g_menu_input = 0;
        g_app_quit = 0;
        // A new game of type 0 from level 101, whatever other tests played before.
        g_game_type = 0.0f;
        g_two_player = 0;
        g_start_level = 101.0f;
        // game_reset comes after the game type, player count and start level are set, so the new
        // game is built from those values.
        game_reset();
        headless::no_level();
        for (PlayerInput &p : g_player_input) {
            p.buttons = 0;
        }
        // The two assignments after game_frame_enter overwrite whatever entering left. The gate
        // then starts from time 0, and the tick sentinel is in place.
        game_frame_enter();
        g_last_frame_ms = 0;
        g_ticks_left = TICK_SENTINEL;
        // The level scripts launch the ship from the generated models, so the game ticks
        // run the level instead of ending the game.
        styles = std::make_unique<ShipStyles>(GLIMMERFALL_ASSETS);
        // Calls made while setting up are dropped, so each expected call list holds only what the
        // test's own frames drew.
        headless::calls().clear();
    }

    void TearDown() override
    {
        // The frame is left before the level, ship and styles are freed, and the hooks are
        // restored last, so nothing freed here is still in use by the frame.
        game_frame_leave();
        free_level();
        test_ship_free();
        styles.reset();
        headless::restore();
        // A restart opens the sound device and loads the named sounds (none here): the
        // next test starts, as the first does, with no device.
        sound_shutdown();
        // con_config(0) and the resets after it return the console, the input and the quit and
        // game-over flags to their start values, so they do not leak into the next test.
        con_config(0);
        input_reset();
        g_menu_input = 0;
        g_game_over = 0;
        g_app_quit = 0;
    }

    // Queues n samples as the sampler would: slot written, write index and count advanced.
    void queue(int n)
    {
        for (int i = 0; i < n; i++) {
            // Every pushed slot is a copy of the same `sample`. To hold a key over several ticks,
            // set `sample` before calling frame or queue.
            input_ring_push(&sample);
        }
    }

    // 10 ms later with n new ticks: one pass of the main loop.
    int frame(int ticks = 1)
    {
        // A step of 10 ms is the smallest that passes the gate: FrameGate shows that 9 ms after
        // the last frame returns at once and 10 ms runs.
        headless::now_ms() += 10;
        queue(ticks);
        // This returns 1 when the pass ran and 0 when it returned early; tests compare it
        // directly.
        return game_frame_main();
    }

    // One-tick frames until the screen state changes; the number of frames run.
    int frames_until_screen_changes(int limit)
    {
        // The count includes the frame that made the change. It is -1 when the screen is still the
        // same after `limit` frames.
        int start = g_screen_mode;
        for (int i = 1; i <= limit; i++) {
            frame();
            if (g_screen_mode != start) {
                return i;
            }
        }
        return -1;
    }

    void enter_screen(int screen)
    {
        g_screen_mode = screen;
        g_mode_frames = 0;
        // The fade starts at -1 on the in-game screen and at 0 on every other screen. Frame counts
        // to a transition depend on where the fade starts.
        g_fade = (screen == SCREEN_IN_GAME) ? -1.0f : 0.0f;
    }

    // This is the folder the game writes to during a test. Tests look in it for config.cfg and
    // write level scripts into it.
    GameFolder dir;
    std::unique_ptr<ShipStyles> styles;
    // This records the log lines that tests count with count and count_containing.
    LogCapture log;
    // This is the input frame each queued tick carries; it is zero unless a test sets keys or
    // axes.
    InputFrame sample{};
};

// The two fixtures share all setup and only group the test names.
class FrameGate : public FrameTest {};
class FrameStates : public FrameTest {};

TEST_F(FrameGate, NineMillisecondsAfterTheLastFrameReturnAtOnce)
{
    enter_screen(SCREEN_IN_GAME);
    // 5009 − 5000 = 9 ms is below the gate. The pass returns 0, the five ticks stay queued and
    // nothing is drawn. At 5010 all five run in one pass.
    g_last_frame_ms = 5000;
    headless::now_ms() = 5009;
    queue(5);
    EXPECT_EQ(game_frame_main(), 0);
    EXPECT_EQ(input_pending_count(), 5) << "the ticks wait for the next frame";
    EXPECT_TRUE(headless::calls().empty());

    headless::now_ms() = 5010;
    EXPECT_EQ(game_frame_main(), 1);
    EXPECT_EQ(input_pending_count(), 0);
    EXPECT_EQ(g_last_frame_ms, 5010u);
    EXPECT_EQ(g_frame_steps, 5);
}

TEST_F(FrameGate, GateSurvivesTheClockWrapping)
{
    enter_screen(SCREEN_IN_GAME);
    // 0xfffffff8 is 8 below 2^32. The clock wraps to 0 after 8 ms and reaches 3 after 3 more, so
    // unsigned subtraction gives 11 ms, which is past the gate.
    g_last_frame_ms = 0xfffffff8u;
    headless::now_ms() = 3;   // 11 ms later
    queue(1);
    EXPECT_EQ(game_frame_main(), 1);
    EXPECT_EQ(g_last_frame_ms, 3u);
}

TEST_F(FrameGate, ExactlyHundredPendingTicksRunHundredSteps)
{
    ASSERT_NE(test_ship_launch(), nullptr);   // a ship in play: the ticks run the level
    enter_screen(SCREEN_IN_GAME);
    // A backlog of exactly 100 still runs. g_frame_dt equals the number of steps, and the pass
    // draws once: one clear and one draw.
    EXPECT_EQ(frame(100), 1);
    EXPECT_EQ(g_frame_steps, 100);
    EXPECT_EQ(g_frame_dt, 100.0f);
    EXPECT_EQ(g_input_read, input_write_index()) << "every queued sample was replayed";
    EXPECT_EQ(g_ticks_left, 1) << "the last tick is told it is the last";
    EXPECT_EQ(headless::calls(), (std::vector<std::string>{"game_clear", "game_draw"}));
}

TEST_F(FrameGate, HundredAndOneTicksRunNoneAndResetTheInput)
{
    enter_screen(SCREEN_IN_GAME);
    g_last_frame_ms = 1000;
    g_player_input[0].move[0] = 0.5f;
    // With 101 pending ticks the backlog is over the limit. The pass drops every queued tick,
    // zeroes the player input and returns 0. It keeps g_last_frame_ms, so the next pass is not
    // held by the gate and runs only its own 2 ticks.
    EXPECT_EQ(frame(101), 0);
    EXPECT_EQ(g_ticks_left, TICK_SENTINEL) << "no game tick ran";
    EXPECT_EQ(input_pending_count(), 0);
    EXPECT_EQ(g_player_input[0].move[0], 0.0f);
    EXPECT_EQ(g_last_frame_ms, 1000u) << "the next pass tries again at once";
    EXPECT_TRUE(headless::calls().empty());
    EXPECT_EQ(frame(2), 1);
    EXPECT_EQ(g_frame_steps, 2) << "the dropped backlog is never replayed";
}

TEST_F(FrameGate, FrameWithoutTickDrawsNothing)
{
    enter_screen(SCREEN_TITLE_1);
    g_last_frame_ms = 1000;
    // With no new tick the pass returns 0 before drawing. It moves neither the frame time nor the
    // screen's frame count.
    EXPECT_EQ(frame(0), 0);
    EXPECT_TRUE(headless::calls().empty());
    EXPECT_EQ(g_last_frame_ms, 1000u);
    EXPECT_EQ(g_mode_frames, 0);
}

// A second thread feeds ticks while the main loop runs frames. The sum of the steps must equal the
// number of samples, so no tick is lost or run twice across the ring.
TEST_F(FrameGate, EveryTickOfTheSamplerThreadRunsExactlyOnce)
{
    enter_screen(SCREEN_IN_GAME);
    constexpr int SAMPLES = 5000;
    std::atomic<bool> done{false};
    std::thread sampler([&done] {
        for (int i = 0; i < SAMPLES; i++) {
            // Keep below the backlog limit, as a 10 ms timer does against a running game.
            while (input_pending_count() >= FRAME_MAX_BACKLOG / 2) {
                std::this_thread::yield();
            }
            input_timer_tick(10, nullptr);
        }
        done = true;
    });
    long steps = 0;
    // The loop reads `done` before the pending count. Once `done` is true every sample has been
    // pushed, so draining the count to zero leaves none behind.
    while (!done || input_pending_count() > 0) {
        headless::now_ms() += 10;
        if (game_frame_main()) {
            steps += g_frame_steps;
        }
    }
    sampler.join();
    EXPECT_EQ(steps, SAMPLES);
}

TEST_F(FrameStates, TitleScreensWalkToTheMenuAfterFiveHundredFrames)
{
    EXPECT_EQ(g_screen_mode, SCREEN_TITLE_1);
    EXPECT_EQ(g_fade, -1.0f);
    // The first frame of title 1 draws screen 8 with its clear, overlay and pages.
    frame();
    EXPECT_EQ(headless::calls(),
              (std::vector<std::string>{"front_clear 8", "front_overlay 8", "front_pages 8"}))
        << "no logo while the fade is below 0";
    EXPECT_EQ(frames_until_screen_changes(1000), 500) << "the first frame plus 500 more";
    EXPECT_EQ(g_screen_mode, SCREEN_TITLE_2);
    EXPECT_EQ(g_fade, 0.0f);
    EXPECT_EQ(g_mode_frames, 0);
    EXPECT_GT(headless::count("front_logo 0"), 0);
    // Title 2 starts at fade 0 and frame count 0 and takes 501 frames to reach the menu, one more
    // than the 500 that title 1 needed after its first frame.
    EXPECT_EQ(frames_until_screen_changes(1000), 501);
    EXPECT_EQ(g_screen_mode, SCREEN_MENU);
    EXPECT_GT(headless::count("front_logo 1"), 0);

    headless::calls().clear();
    // The menu is screen 3, and its first frame turns menu input on.
    frame();
    EXPECT_EQ(headless::calls(),
              (std::vector<std::string>{"front_clear 3", "front_overlay 3", "front_pages 3"}));
    EXPECT_EQ(g_menu_input, 1);
}

TEST_F(FrameStates, MissingLogoEndsTheTitleOnceTheFadeIsUp)
{
    // A logo result of 0 makes the title end as soon as the fade reaches 0. The fade climbs from
    // -1 in 0.01 steps, so that takes 100 frames. Float rounding of the sum may need one more,
    // hence the range of 100 to 101. The logo is asked for only once.
    headless::logo_result() = 0;
    int frames = frames_until_screen_changes(1000);
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 101) << "the fade climbs from -1 by 0.01 a frame";
    EXPECT_EQ(headless::count("front_logo 0"), 1);
    EXPECT_EQ(g_screen_mode, SCREEN_TITLE_2);
}

TEST_F(FrameStates, KeyHeldAfterThirtyFramesSkipsTheTitle)
{
    sample.keys = INPUT_KEY_SELECT;
    // With Select held, the screen changes on the 31st frame. That holds for title 1 and again for
    // title 2.
    EXPECT_EQ(frames_until_screen_changes(1000), 31);
    EXPECT_EQ(g_screen_mode, SCREEN_TITLE_2);
    EXPECT_EQ(frames_until_screen_changes(1000), 31);
    EXPECT_EQ(g_screen_mode, SCREEN_MENU);
}

TEST_F(FrameStates, KeyReleasedWithinThirtyFramesDoesNotSkip)
{
    sample.keys = INPUT_KEY_SELECT;
    for (int i = 0; i < 30; i++) {
        frame();
    }
    sample.keys = 0;
    // Releasing the key after 30 frames skips nothing. 30 + 471 = 501 frames, the same total as
    // the unskipped walk of title 1 (its first frame plus 500).
    EXPECT_EQ(frames_until_screen_changes(1000), 471);
}

TEST_F(FrameStates, PlayStartsTheLevelThenPlaysItInTheNextFrames)
{
    enter_screen(SCREEN_MENU);
    // These are the values that a choice of 1 (play) changes: hidden keys 3 become 1, the F1 flag
    // goes to 0, the choice is cleared and the fade drops to -1 on the start-level screen.
    g_hidden_keys = 3;
    g_f1_flag = 1.0f;
    g_menu_choice = 1;
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(log.count("[submenu] play"), 1);
    EXPECT_EQ(g_screen_mode, SCREEN_START_LEVEL);
    EXPECT_EQ(g_menu_choice, 0);
    EXPECT_EQ(g_fade, -1.0f);
    EXPECT_EQ(g_hidden_keys, 1);
    EXPECT_EQ(g_f1_flag, 0.0f);
    EXPECT_TRUE(dir.exists("config.cfg")) << "a new game saves the settings";
    EXPECT_EQ(headless::calls(), (std::vector<std::string>{"front_clear 3"})) << "nothing drawn";

    headless::calls().clear();
    // The second frame loads the level. It frees the old level before init_level, opens the
    // session and sets the frame time to the current clock, and it draws nothing.
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(g_screen_mode, SCREEN_IN_GAME);
    EXPECT_EQ(g_menu_input, 0);
    EXPECT_STREQ(g_level_name, "level101");
    EXPECT_EQ(log.count("\n[init] start init_level level101"), 1);
    EXPECT_EQ(log.count("[init] start free_level"), 1) << "the old level goes first";
    EXPECT_EQ(g_session_active, 1);
    EXPECT_EQ(g_last_frame_ms, headless::now_ms());
    EXPECT_TRUE(headless::calls().empty()) << "loading draws nothing";

    // The third frame plays one tick of the level.
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(headless::calls(), (std::vector<std::string>{"game_clear", "game_draw"}));
    EXPECT_EQ(g_ticks_left, 1);
}

TEST_F(FrameStates, QuitChoiceEndsTheLoopWithoutDrawing)
{
    enter_screen(SCREEN_MENU);
    g_menu_choice = -1;
    // A choice of -1 sets the quit flag and clears the choice; the menu pages are not drawn that
    // frame.
    frame();
    EXPECT_EQ(g_app_quit, 1);
    EXPECT_EQ(g_menu_choice, 0);
    EXPECT_EQ(log.count("[submenu] quit"), 1);
    EXPECT_EQ(headless::count("front_pages 3"), 0);
}

TEST_F(FrameStates, ModeChoiceRestartsAndStaysInTheMenu)
{
    enter_screen(SCREEN_MENU);
    g_menu_choice = 2;
    // A choice of 2 logs a restart, sets the mode once and stays on the menu.
    frame();
    EXPECT_EQ(log.count("[submenu] mode"), 1);
    EXPECT_EQ(log.count(" [init] restart"), 1);
    EXPECT_EQ(headless::count("set_mode"), 1);
    EXPECT_EQ(g_screen_mode, SCREEN_MENU);
    EXPECT_EQ(g_menu_choice, 0);
}

TEST_F(FrameStates, TextureChoiceIsClearedAndTheMenuDrawn)
{
    enter_screen(SCREEN_MENU);
    g_menu_choice = 3;
    // Two ticks in one pass still draw the menu pages once: there is one draw for each pass, not
    // for each tick.
    frame(2);
    EXPECT_EQ(g_menu_choice, 0);
    EXPECT_EQ(headless::count("front_pages 3"), 1);
}

TEST_F(FrameStates, NameEntryKeepsTheFadeLow)
{
    enter_screen(SCREEN_MENU);
    g_fade = 0.5f;
    g_menu_choice = 9;
    frame();
    // A choice of 9 (name entry) keeps the choice and holds the fade down: 0.5 becomes 0.1.
    EXPECT_FLOAT_EQ(g_fade, 0.1f);
    EXPECT_EQ(g_menu_choice, 9);
}

TEST_F(FrameStates, GameOverRequestShowsTheMenuInTheSameFrame)
{
    enter_screen(SCREEN_IN_GAME);
    g_level_end_request = 1;
    // Request 1 switches to the menu, and the menu state runs in the same frame. Its frame count
    // becomes 1 and the fade rises from 0 to 0.01, with no game draw.
    frame();
    EXPECT_EQ(g_screen_mode, SCREEN_MENU);
    EXPECT_EQ(g_level_end_request, 0);
    EXPECT_EQ(g_mode_frames, 1);
    EXPECT_FLOAT_EQ(g_fade, 0.01f);
    EXPECT_EQ(headless::count("game_draw"), 0);
    EXPECT_EQ(headless::count("front_clear 3"), 1);
}

TEST_F(FrameStates, LevelCompleteLoadsTheNextLevelAtOnce)
{
    // Requests 2 and 3 both load the next level within the same frame. Each one draws a background
    // hue, which takes the bag count from 4 to 3.
    for (int request : {2, 3}) {
        enter_screen(SCREEN_IN_GAME);
        g_level_end_request = request;
        g_hue_bag_count = 4;
        headless::calls().clear();
        log.clear();
        frame();
        EXPECT_EQ(g_screen_mode, SCREEN_IN_GAME) << "state 2 ran in the same frame";
        EXPECT_EQ(g_level_end_request, 0);
        EXPECT_EQ(g_hue_bag_count, 3) << "a new background hue was drawn";
        EXPECT_EQ(log.count("[init] done init_level"), 1);
        EXPECT_TRUE(headless::calls().empty());
    }
    // Its end says how the level's frames ran: three frames 10 ms apart, each taking no
    // time on this clock.
    for (int i = 0; i < 3; i++) {
        frame();
    }
    int level = g_level_number;
    g_level_end_request = 2;
    log.clear();
    frame();
    // The level saw three frames 10 ms apart, which span 20 ms. 3 frames / 0.020 s gives 150.0 a
    // second. The headless clock never moves inside a frame, so the frame time and the slowest
    // frame are both 0 ms.
    EXPECT_EQ(log.count_containing("[frame] level " + std::to_string(level) +
                        ": 3 frames drawn in 20 ms (150.0 a second), 0 ms of it in the frames, slowest 0 ms"),
              1);
}

TEST_F(FrameStates, RequestsAreIgnoredOutsideTheGame)
{
    enter_screen(SCREEN_MENU);
    g_level_end_request = 2;
    // On the menu an end request is neither acted on nor cleared.
    frame();
    EXPECT_EQ(g_screen_mode, SCREEN_MENU);
    EXPECT_EQ(g_level_end_request, 2);
}

TEST_F(FrameStates, PauseStopsGameTicksAndTime)
{
    ASSERT_NE(test_ship_launch(), nullptr);   // a ship in play: the ticks run the level
    enter_screen(SCREEN_IN_GAME);
    sample.keys = INPUT_KEY_BACK;
    // Back sets the pause latch. The three queued ticks are taken but none runs: steps and dt stay
    // 0, and the world is still drawn once.
    frame(3);
    EXPECT_EQ(g_back_latch, 1);
    EXPECT_EQ(g_ticks_left, TICK_SENTINEL) << "no game tick while paused";
    EXPECT_EQ(g_frame_steps, 0);
    EXPECT_EQ(g_frame_dt, 0.0f);
    EXPECT_EQ(headless::count("game_draw"), 1) << "the world is still drawn";

    sample.keys = 0;
    g_back_latch = 2;   // the pause page closing
    // Latch 2 is cleared to 0 in that frame and still runs no tick. Ticks with a dt of 1 return on
    // the frame after.
    frame();
    EXPECT_EQ(g_back_latch, 0);
    EXPECT_EQ(g_frame_dt, 0.0f);
    frame();
    EXPECT_EQ(g_ticks_left, 1);
    EXPECT_EQ(g_frame_dt, 1.0f);
}

// Paused with P while firing: the held arrow (a fire key in play) neither resumes nor
// abandons the game; Return on "Resume" goes on with it, Return on "Abandon game" ends it.
TEST_F(FrameStates, OnThePausePageOnlyReturnSelects)
{
    Gamer *ship = test_ship_launch();
    ASSERT_NE(ship, nullptr);
    ship->info.lives = 3;
    enter_screen(SCREEN_IN_GAME);
    menu_start(MENU_START_PAUSE);   // as init_level leaves it
    auto with = [](float down, uint32_t keys, float fire_x, float fire_y) {
        InputFrame f{};
        f.axis[2] = down;    // player 1's move: S down, W up
        f.axis[4] = fire_x;  // player 1's fire: the arrows in play
        f.axis[6] = fire_y;
        f.keys = keys;
        return f;
    };
    // One frame with the sample, one with nothing.
    auto tap = [&](const InputFrame &f) {
        // The key is held for one frame and released for the next, so the next tap starts from a
        // released state.
        sample = f;
        frame();
        sample = InputFrame{};
        frame();
    };
    const InputFrame firing = with(0, 0, 0, -1.0f);   // the up arrow held
    sample = with(0, INPUT_KEY_BACK, 0, -1.0f);
    // Back together with the up arrow opens the pause page.
    frame(2);
    ASSERT_EQ(g_back_latch, 1);
    sample = firing;
    frame(20);
    EXPECT_EQ(g_back_latch, 1) << "the fire key held resumes nothing";
    EXPECT_EQ(g_menu_item, PAUSE_ROW_RESUME);
    tap(with(1.0f, 0, 0, 0));   // S: down to "Abandon game"
    ASSERT_EQ(g_menu_item, PAUSE_ROW_ABANDON);
    // The left and right arrows are each held for 20 ticks and then released, on the Abandon row.
    for (float fire : {1.0f, -1.0f}) {
        sample = with(0, 0, fire, -1.0f);   // left and right arrows
        frame(20);
        sample = InputFrame{};
        frame();
    }
    EXPECT_EQ(g_back_latch, 1);
    EXPECT_EQ(g_game_over, 0) << "the arrows abandoned nothing";
    EXPECT_EQ(ship->info.lives, 3);

    tap(with(-1.0f, 0, 0, 0));   // W: back to "Resume"
    ASSERT_EQ(g_menu_item, PAUSE_ROW_RESUME);
    sample = with(0, INPUT_KEY_SELECT, 0, 0);
    frame();
    EXPECT_EQ(g_back_latch, 0) << "Return on Resume closed the page";
    sample = InputFrame{};
    frame(3);
    EXPECT_NE(g_ticks_left, TICK_SENTINEL) << "the game goes on";
    EXPECT_EQ(g_game_over, 0);

    tap(with(0, INPUT_KEY_BACK, 0, 0));
    tap(with(1.0f, 0, 0, 0));
    ASSERT_EQ(g_menu_item, PAUSE_ROW_ABANDON);
    tap(with(0, INPUT_KEY_SELECT, 0, 0));
    // Abandoning may take a few frames to end the game; the loop stops at 5 frames or at game
    // over, whichever comes first.
    for (int i = 0; i < 5 && !g_game_over; i++) {
        frame();
    }
    EXPECT_LE(ship->info.lives, 0) << "Return on Abandon game";
    EXPECT_EQ(g_game_over, 1);
}

TEST_F(FrameStates, GameOverClearsThePauseLatch)
{
    ASSERT_NE(test_ship_launch(), nullptr);   // a ship in play: the ticks run the level
    enter_screen(SCREEN_IN_GAME);
    // With the game over, Back does not latch a pause, and the tick still runs.
    g_game_over = 1;
    sample.keys = INPUT_KEY_BACK;
    frame(2);
    EXPECT_EQ(g_back_latch, 0);
    EXPECT_EQ(g_ticks_left, 1);
}

TEST_F(FrameStates, TheLastLevelWrapsToTheEndOfLoopPageAndLevel101After601Frames)
{
    // Levels 101 and 102 exist; a game started at 102 completes it.
    dir.write("level101.lua", "marker");
    // Only levels 101 and 102 have scripts in the folder. Starting at 102, two frames pass the
    // start-level screen into play.
    dir.write("level102.lua", "marker");
    float saved_start = g_start_level;
    g_start_level = 102.0f;
    enter_screen(SCREEN_MENU);
    g_menu_choice = 1;
    frame();
    frame();
    ASSERT_EQ(g_screen_mode, SCREEN_IN_GAME);
    EXPECT_STREQ(g_level_name, "level102");

    // What the game tick does when the level is complete.
    g_level_advance = 1;
    g_level_end_request = 2;
    frame();
    EXPECT_EQ(g_screen_mode, SCREEN_END_OF_LOOP) << "no level 103: the end-of-loop page";
    EXPECT_EQ(g_level_number, 101);
    EXPECT_EQ(g_loop_value, 2.0f);
    EXPECT_EQ(g_fade, 0.01f) << "the page ran in the same frame";
    EXPECT_EQ(g_mode_frames, 1);

    // The page lasts 601 frames, counting its first. It then goes to start-level with the fade at
    // -1, and the next frame loads level101.
    EXPECT_EQ(frames_until_screen_changes(1000), 600) << "601 frames with the first";
    EXPECT_EQ(g_screen_mode, SCREEN_START_LEVEL);
    EXPECT_EQ(g_fade, -1.0f);
    EXPECT_GT(headless::count("front_logo 2"), 0);
    frame();
    EXPECT_EQ(g_screen_mode, SCREEN_IN_GAME);
    EXPECT_STREQ(g_level_name, "level101");
    // The start level is put back here; SetUp sets it again for the next test in any case.
    g_start_level = saved_start;
}

TEST_F(FrameStates, TitleScreensTakeNoMenuInput)
{
    sample.keys = INPUT_KEY_SELECT;
    g_player_input[0].move[0] = 0.5f;
    // On the title screens the ticks are taken and the input is then reset. The held Select sets
    // no button, because keys count only after 30 frames.
    frame(4);
    EXPECT_EQ(g_player_input[0].move[0], 0.0f) << "input_reset after the screen's ticks were taken";
    EXPECT_EQ(g_player_input[0].buttons, 0u) << "keys count only after 30 frames";
}

} // namespace
