// The level driver run headless with the real script host and the embedded level
// scripts: level start, lead-in, fast-forward, level end with its bonuses and delays,
// game over, the restart after a death and the countdown beeps.

#include "game/level_driver.h"

#include "core/mt.h"
#include "game/frame.h"
#include "game/gameinfo.h"
#include "game/lifecycle.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "render/camera.h"
#include "render/zgl.h"
#include "script/lua_host.h"
#include "tests/game/headless.h"
#include "tests/script/lua_test_support.h"
#include "tests/support/log_capture.h"
#include "tests/support/ship_styles.h"
#include "tests/world/anim_synth.h"
#include "world/actortype.h"
#include "world/beastie.h"
#include "world/bullet.h"
#include "world/explosion.h"
#include "world/gamer.h"
#include "world/powerup.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr time_t SEED = 1700000000;

// Fixture for one-player games: SetUp and TearDown both reset the game globals the tests change,
// so no test inherits a stock, flag or level end from another.
class LevelDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // game_reset reads the game type, player count and start level (DifficultyAddsTheGameType
        // sets the type before its own reset), so these are set first.
        g_game_type = 0.0f;
        g_two_player = 0;
        g_start_level = 101.0f;
        game_reset();
        sound_shutdown();   // no device: the scripts' sounds are not loaded
        // The level scripts launch the player's ship from the generated models.
        styles = std::make_unique<ShipStyles>(GLIMMERFALL_ASSETS);
        // Camera, hidden keys, F1/F2 flags, bullet count and end request start cleared, since the
        // driver reads each of them during a tick.
        g_camera = CameraState{};
        g_hidden_keys = 0;
        g_f1_flag = 0.0f;
        g_f2_flag = 0;
        g_bullet_count = 0;
        g_level_end_request = 0;
    }

    void TearDown() override
    {
        // A second game_session_end does not free the script again (EndFreesTheScriptStateOnce),
        // so tests that already ended their session still pass through here.
        game_session_end();
        styles.reset();
        g_game_over = 0;
        g_level_end_request = 0;
        g_level_advance = 0;
        g_hidden_keys = 0;
        g_f2_flag = 0;
        // The games the tests played leave no skill, difficulty or stock behind.
        g_game_type = 0.0f;
        g_two_player = 0;
        g_start_level = 101.0f;
        game_reset();
        headless::no_level();   // no level left ending for a later test
    }

    // Player 1's ship loses a life; with lives 0 left the game is over.
    static void lose_a_life(int lives_left = 3)
    {
        // This ASSERT only returns from the helper, which must stay void for it to compile; a
        // failure does not stop the calling test.
        ASSERT_NE(g_gamer_first, nullptr);
        // Lives are set before the loss: with 0 the game ends at the next tick (GameOver), with
        // the default 3 the level restarts after the death count (DeathRestart).
        g_gamer_first->info.lives = lives_left;
        gamer_lose_life(g_gamer_first);
    }

    // What init_level does before it starts the driver.
    void start(int level = 101, time_t seed = SEED)
    {
        // The name is built as "level%d", so 101 gives "level101", the name the log shows as
        // "initlevel level101"; the seed becomes the level's start time.
        g_level_number = level;
        snprintf(g_level_name, sizeof(g_level_name), "level%d", level);
        g_level_start_time = seed;
        // Runs LEVEL_start and one LEVEL_gameloop call, leaving g_level_ticks at -200 for the
        // lead-in.
        game_session_start();
    }

    static void tick(int n = 1)
    {
        for (int i = 0; i < n; i++) {
            // One tick per call: from -200 the lead-in reaches -1 after 199 ticks.
            game_tick(1);
        }
    }

    // An enemy that counts as active and never moves, of a type made in memory; the
    // level's end releases both.
    static void keep_an_enemy()
    {
        // One bone and two spheres are enough for actortype_construct_with_set to return 0 for the
        // made-up type "keeper".
        AnimSynth s;
        s.bone("mainbone_x", 0, 0, 0, 0, 1.0f).sphere(0, 0, 0, 0, 1.0f).sphere(1, 0, 0, 0, 1.0f);
        // Every other control parameter stays 0; only the actor category, the in-beastie count of
        // 1 and full health are given.
        float cp[CP_COUNT] = {};
        cp[cp_actor_type] = (float)cat_beastie;
        cp[cp_in_beastie_count] = 1.0f;
        cp[cp_health_percent] = 100.0f;
        ActorType *t = new ActorType;
        ASSERT_EQ(actortype_construct_with_set(t, "keeper", s.build("keeper"), cp), 0);
        // Pushed on the head of the global type list.
        t->next = g_actor_types;
        g_actor_types = t;
        Beastie *b = new Beastie;
        const float origin[3] = {0, 0, 0};
        // The pointer is dropped here; beasties_free_all in empty_arena, or the level's end,
        // releases the enemy.
        ASSERT_EQ(beastie_init(b, "", origin, 1.0f, 0.0f, 0.0f, 0.0f, t, nullptr), 0);
    }

    // The arena's enemies gone (this tick's count too).
    static void empty_arena()
    {
        beasties_free_all();
        // Freeing the enemies does not lower the active count the driver already took for this
        // tick, so it is zeroed by hand and the next tick sees an empty arena.
        g_beasties_active = 0;
    }

    // Through the lead-in with an enemy in the arena, so the script is never fast-forwarded.
    static void past_lead_in()
    {
        keep_an_enemy();
        // The active count is set for the current tick too, so no lead-in tick fast-forwards; from
        // -200 the loop runs 201 ticks to reach level tick 1.
        g_beasties_active = 1;
        while (g_level_ticks < 1) {
            tick();
        }
    }

    // LEVEL_gameloop calls of the level scripts (their own counter).
    static int script_calls()
    {
        // Reads the scripts' global level_tick counter, which rises once per LEVEL_gameloop call:
        // 1 right after start().
        return (int)lua_test_number("level_tick");
    }

    // Replaces the level's loop with one that ends the waves once "finish" is 1.
    static void scripted_loop()
    {
        // Overwrites LEVEL_gameloop, so the level's own waves never end the level; the replacement
        // counts in calls, not level_tick, so script_calls stops moving once it is in place.
        lua_test_run("calls = 0\n"
                     "finish = 0\n"
                     "function LEVEL_gameloop()\n"
                     "    calls = calls + 1\n"
                     "    if finish == 1 then c_no_more_beasties_to_come() end\n"
                     "end\n");
    }

    // Running level, empty arena, the script ends its waves in the next tick.
    void finish_next_tick(int level = 101)
    {
        // Order matters: the loop is swapped after the lead-in, the arena is emptied so no enemy
        // holds the end, and finish is set last, so the very next tick's call ends the waves and
        // starts the end sequence.
        start(level);
        past_lead_in();
        scripted_loop();
        empty_arena();
        lua_test_run("finish = 1");
    }

    // Ticks until the level-end request is set; the end tick count at that moment.
    static int end_ticks_until_request(int limit)
    {
        // Stops at the first tick that sets the request; -1 means limit ticks passed without one.
        for (int i = 0; i < limit && !g_level_end_request; i++) {
            tick();
        }
        return g_level_end_request ? g_level_end_ticks : -1;
    }

    // Owned by the fixture; WithoutAShipTheGameIsOverAtTheFirstTick resets it early to take the
    // models away.
    std::unique_ptr<ShipStyles> styles;
    // Collects the log for the whole test; the tests count lines and script errors in it.
    LogCapture log;
};

// These empty subclasses only group the tests by topic.
class LevelStart : public LevelDriverTest {};
class LeadIn : public LevelDriverTest {};
class FastForward : public LevelDriverTest {};
class LevelEnd : public LevelDriverTest {};
class GameOver : public LevelDriverTest {};
class DeathRestart : public LevelDriverTest {};
class LevelClock : public LevelDriverTest {};
class LevelSession : public LevelDriverTest {};

TEST_F(LevelStart, StartsTheScriptAndItsLeadIn)
{
    // Fade and two bounds are set before start() to show the session start puts fade back to -1
    // and every bound to 0.
    g_fade = 0.5f;
    g_level_bounds[0] = -4.0f;
    g_level_bounds[5] = 9.0f;
    start();
    EXPECT_EQ(g_session_active, 1);
    ASSERT_NE(g_lua, nullptr);
    EXPECT_EQ(script_calls(), 1) << "LEVEL_start, then LEVEL_gameloop once";
    EXPECT_EQ(g_level_ticks, -200);
    EXPECT_EQ(g_death_ticks, 0);
    EXPECT_EQ(g_level_end_ticks, 0);
    EXPECT_EQ(g_time_bonus, -1);
    EXPECT_EQ(g_level_end_award, -1);
    EXPECT_EQ(g_beep_accumulator, 1000.0f);
    EXPECT_EQ(g_fade, -1.0f);
    for (float b : g_level_bounds) {
        EXPECT_EQ(b, 0.0f);
    }
    EXPECT_EQ(log.count("\n[ai] loaded 100"), 1);
    EXPECT_EQ(log.script_errors(), 0) << log.joined();
}

TEST_F(LevelStart, TheVariantComesFromTheFirstTwoDrawsOfTheLevelsSeed)
{
    // The generator's reference seed 5489 draws 3499211612, then 581869302:
    // ((581869302 >> 11) & 12) + (((3499211612 & 32767) x 3) >> 15) = 0 + (45588 >> 15) = 1.
    start(101, 5489);
    EXPECT_EQ(g_level_variant, 1);
}

TEST_F(LevelStart, TimeLimitAndBonusRateFollowTheDifficulty)
{
    struct Case {
        float skill;
        int limit;     // level 101 asks for 6000 ticks
        int rate;
    };
    // d = 0: 11 s more and the minimum rate; d = 50: trunc(10 x 0.75^2) = 5 -> 600 and
    // 600; d = 100 and beyond: the 300 floor -> 4 s and 800.
    for (Case c : {Case{0.0f, 7100, 100}, Case{50.0f, 6600, 600}, Case{100.0f, 6400, 800},
                   Case{250.0f, 6400, 800}}) {
        // Each case resets the stock, starts its own session and ends it, so one case's skill and
        // script state do not reach the next.
        game_reset();
        g_gameinfo[0].skill = c.skill;
        start();
        EXPECT_EQ(g_time_limit, c.limit) << "skill " << c.skill;
        EXPECT_EQ(g_time_bonus_rate, c.rate) << "skill " << c.skill;
        EXPECT_EQ(g_difficulty, c.skill);
        // The fast-forward budget is 100 plus the difficulty: 100 calls at 0, 150 at 50.
        EXPECT_EQ(g_gameloop_budget, 100.0f + c.skill);
        game_session_end();
    }
}

TEST_F(LevelStart, DifficultyAddsTheGameTypeAndTheScriptsOwnLimitIsExtended)
{
    g_game_type = 2.0f;   // base skill 60
    game_reset();
    g_gameinfo[0].skill = 40.0f;
    start(125);           // asks for 7000 ticks
    // Base 60 from game type 2 plus the player's skill 40 gives difficulty 100.
    EXPECT_EQ(g_difficulty, 100.0f);
    EXPECT_EQ(g_difficulty_level, 3);
    EXPECT_FLOAT_EQ(g_speed_factor, 2.0f);
    // 7000 ticks asked plus the 4 s (400 ticks) added at difficulty 100.
    EXPECT_EQ(g_time_limit, 7400);
    EXPECT_EQ(g_time_bonus_rate, 800);
}

TEST_F(LevelStart, WithoutAShipTheGameIsOverAtTheFirstTick)
{
    styles.reset();   // no models: the script's ship cannot be launched
    start();
    EXPECT_EQ(log.count("*** no player ???"), 1);
    tick();
    EXPECT_EQ(g_game_over, 1);
    EXPECT_EQ(g_level_end_request, LEVEL_END_GAME_OVER);
    // The missing ship is found before the tick counts, so the lead-in clock is not advanced.
    EXPECT_EQ(g_level_ticks, -200) << "nothing else happens in that tick";
}

TEST_F(LeadIn, ClockStandsBulletsGoAndTheScriptRunsOncePerTick)
{
    start();   // the arena is empty: no enemy active
    int limit = g_time_limit;
    // Lead-in ticks 1 to 199 with an empty arena: the script runs exactly once per tick, the clock
    // stands, and bullets are cleared on each tick.
    for (int i = 1; i < 200; i++) {
        g_bullet_count = 3;
        int before = script_calls();
        tick();
        ASSERT_EQ(script_calls(), before + 1) << "lead-in tick " << i;
        ASSERT_EQ(g_time_limit, limit);
        ASSERT_EQ(g_bullet_count, 0);
        ASSERT_EQ(g_level_playing, 0);
    }
    EXPECT_EQ(g_level_ticks, -1);
    // An active enemy on this tick, so the ticks after the lead-in run the script once each.
    g_beasties_active = 1;
    tick();
    EXPECT_EQ(g_level_ticks, 0);
    EXPECT_EQ(g_time_limit, limit) << "the 200th tick is still the lead-in";
    EXPECT_EQ(g_level_playing, 0);

    g_bullet_count = 3;
    tick();
    // The first played tick, at level tick 1, is the first to take a tick off the clock.
    EXPECT_EQ(g_time_limit, limit - 1);
    EXPECT_EQ(g_level_playing, 1);
    EXPECT_EQ(g_bullet_count, 3) << "bullets stay while the level plays";
}

TEST_F(FastForward, AnEmptyArenaRunsTheScriptUpToTheBudget)
{
    start();
    past_lead_in();
    int before = script_calls();
    tick();
    EXPECT_EQ(script_calls(), before + 1) << "an enemy is active";

    empty_arena();
    before = script_calls();
    tick();
    // No enemy active: one tick runs LEVEL_gameloop up to the budget, 100 calls at difficulty 0.
    EXPECT_EQ(script_calls(), before + 100);
}

TEST_F(FastForward, TheBudgetGrowsWithTheDifficulty)
{
    g_gameinfo[0].skill = 50.0f;
    start();
    past_lead_in();
    empty_arena();
    int before = script_calls();
    tick();
    // Difficulty 50: a budget of 100 + 50 calls.
    EXPECT_EQ(script_calls(), before + 150);
}

TEST_F(FastForward, TimeSkipOffCallsTheScriptExactlyOnce)
{
    start();
    past_lead_in();
    empty_arena();
    // Turns the fast-forward off even in an empty arena; 0 turns it back on.
    lua_test_run("c_time_skip_off(1)");
    int before = script_calls();
    tick();
    EXPECT_EQ(script_calls(), before + 1);

    lua_test_run("c_time_skip_off(0)");
    before = script_calls();
    tick();
    EXPECT_EQ(script_calls(), before + 100);
}

TEST_F(FastForward, StopsAtTheCallThatEndsTheWaves)
{
    start();
    past_lead_in();
    empty_arena();
    // Each tick runs up to 100 calls, so 100 ticks are ample for the waves to end.
    for (int i = 0; i < 100 && g_no_more_beasties != 1; i++) {
        tick();
    }
    ASSERT_EQ(g_no_more_beasties, 1);
    // Level 101 ends its waves on the call after its last launch at call 3177.
    EXPECT_EQ(script_calls(), 3178);
    EXPECT_EQ(g_level_end_ticks, 1) << "the end sequence starts on that tick";
}

TEST_F(FastForward, WaveEndAboveOneCountsDownPerCall)
{
    start();
    past_lead_in();
    empty_arena();
    // A wave-end value above 1 counts down once per script call: 5 to 1 takes 4 calls, and the
    // fast-forward stops there, well inside the budget of 100.
    g_no_more_beasties = 5;
    int before = script_calls();
    tick();
    EXPECT_EQ(script_calls(), before + 4);
    EXPECT_EQ(g_no_more_beasties, 1);
    EXPECT_EQ(g_level_end_ticks, 1);
}

TEST_F(LevelEnd, WaveEndWithAnEmptyArenaCompletesTheLevelAfter501EndTicks)
{
    finish_next_tick();
    // The replaced loop counts in calls, so that counter is read here, not script_calls.
    int calls = (int)lua_test_number("calls");
    tick();
    EXPECT_EQ(lua_test_number("calls"), calls + 1) << "the call that ended the waves is the last";
    EXPECT_EQ(g_level_end_ticks, 1);
    // The level tick at which the end began; it is handed back as play_ticks when the level
    // completes.
    EXPECT_EQ(g_level_end_tick, g_level_ticks);
    EXPECT_EQ(g_level_end_award, 0);

    // End ticks 2 to 500: no request, no script call, and the level is not playing.
    tick(499);
    EXPECT_EQ(g_level_end_ticks, 500);
    EXPECT_EQ(g_level_end_request, 0);
    EXPECT_EQ(g_level_advance, 0);
    EXPECT_EQ(lua_test_number("calls"), calls + 1) << "no script call during the end";
    EXPECT_EQ(g_level_playing, 0);
    // The 501st end tick requests completion and the advance to the next level.
    tick();
    EXPECT_EQ(g_level_end_request, LEVEL_END_COMPLETE);
    EXPECT_EQ(g_level_advance, 1);
    EXPECT_FLOAT_EQ(g_gameinfo[0].streak, 1.0f) << "handed back as completed";
    EXPECT_FLOAT_EQ(g_gameinfo[0].skill, 0.18f);
    EXPECT_EQ(g_gameinfo[0].play_ticks, g_level_end_tick);
}

TEST_F(LevelEnd, TimeBonusIsWholeSecondsLeftTimesTheRate)
{
    g_gameinfo[0].skill = 100.0f;   // rate 800
    finish_next_tick();
    // 2551 becomes 2550 this tick, 25 whole seconds: 25 x 800 = 20000.
    g_time_limit = 2551;
    g_powerup_countdown = 20.0f;
    tick();
    EXPECT_EQ(g_time_limit, 2550);
    EXPECT_EQ(g_time_bonus, 20000);
    EXPECT_NEAR(g_powerup_countdown, 20.0f - 200.0f, 0.02f) << "big bonuses hold back the drops";
}

TEST_F(LevelEnd, NoTimeBonusInOvertimeOrWithHiddenKeysUsed)
{
    finish_next_tick();
    g_time_limit = 2551;
    tick();
    // 2550 ticks left: 25 s x 100.
    EXPECT_EQ(g_time_bonus, 2500) << "rate 100 at difficulty 0";
    game_session_end();

    finish_next_tick();
    // The clock reaches overtime on this tick, so no bonus.
    g_time_limit = 0;
    tick();
    EXPECT_EQ(g_time_bonus, 0);
    game_session_end();

    finish_next_tick();
    g_time_limit = 2551;
    // Any hidden keys used cancel the bonus even with time left.
    g_hidden_keys = 3;
    tick();
    EXPECT_EQ(g_time_bonus, 0);
}

TEST_F(LevelEnd, BackgroundFlashesAt70EndTicksThenTheEndView)
{
    finish_next_tick();
    // drift_mode 3 is set to show that an ordinary level keeps it into the end view.
    g_camera.drift_mode = 3;
    tick(69);
    // The 70th end tick lifts the red from 0.2 to 0.3 once; the end view follows on the next tick.
    g_background_colour[0] = 0.2f;
    tick();
    EXPECT_EQ(g_level_end_ticks, 70);
    EXPECT_FLOAT_EQ(g_background_colour[0], 0.3f);
    EXPECT_EQ(g_camera.end_view, 0);
    tick();
    EXPECT_FLOAT_EQ(g_background_colour[0], 0.3f) << "once";
    EXPECT_EQ(g_camera.end_view, 1);
    EXPECT_EQ(g_camera.drift_mode, 3) << "the drift stays on an ordinary level";
}

// Pieces still waiting to start, seen by a debris update as the spawning tick's would.
void hold_debris()
{
    // Four pieces with a delay of 100, pushed on the head of the global debris list; the delay
    // keeps them waiting through the held ticks that follow.
    for (int i = 0; i < 4; i++) {
        Debris *d = new Debris;
        d->delay = 100.0f;
        d->next = g_debris;
        g_debris = d;
    }
    debris_update_all();
}

TEST_F(LevelEnd, FlyingDebrisHoldsTheEarlyEndSequence)
{
    finish_next_tick();
    tick();
    // Debris added after the first end tick holds the count at 2 for as long as it lasts.
    hold_debris();
    tick();
    EXPECT_EQ(g_level_end_ticks, 2) << "the first end tick is never held";
    tick(30);
    EXPECT_EQ(g_level_end_ticks, 2);
    debris_free_all();
    // With the debris gone, 48 ticks take the count from 2 to 50.
    tick(48);
    EXPECT_EQ(g_level_end_ticks, 50);
    hold_debris();
    tick(10);
    EXPECT_EQ(g_level_end_ticks, 50);
    debris_free_all();
    // From 50 one free tick reaches 51; debris added then no longer holds, so the next tick gives
    // 52.
    tick();
    hold_debris();
    tick();
    EXPECT_EQ(g_level_end_ticks, 52) << "past 50 debris no longer holds";
}

TEST_F(LevelEnd, TenthLevelAwardLengthensTheEnd)
{
    struct Case {
        int bombs;
        int request_at;   // 600 + 100 x award, 1500 above an award of 8
    };
    // Level 109 is a tenth level: its bombs become the award, so 3 bombs end at 600 + 300 = 900
    // end ticks with the request at 901, while 0 bombs gives the ordinary 501.
    for (Case c : {Case{3, 901}, Case{8, 1401}, Case{12, 1501}, Case{0, 501}}) {
        game_reset();
        g_gameinfo[0].bombs = c.bombs;
        finish_next_tick(109);
        g_camera.drift_mode = 3;
        // This tick runs the call that ends the waves and fixes the award.
        tick();
        EXPECT_EQ(g_level_end_award, c.bombs);
        EXPECT_EQ(end_ticks_until_request(2000), c.request_at) << c.bombs << " bombs";
        EXPECT_EQ(g_camera.drift_mode, 1) << "a tenth level keeps the drift's lowest bit";
        game_session_end();
    }
}

TEST_F(LevelEnd, F2EndsTheLevelAsSoonAsPossible)
{
    start();
    past_lead_in();
    // F2 with an enemy still active: one tick ends the waves, clears the active enemies and debris
    // count, and starts the end.
    g_debris_count = 3;
    g_f2_flag = 1;
    tick();
    EXPECT_EQ(g_no_more_beasties, 1);
    EXPECT_EQ(g_beasties_active, 0);
    EXPECT_EQ(g_debris_count, 0);
    EXPECT_EQ(g_level_end_ticks, 1);
}

TEST_F(GameOver, NoLivesLeftFadesOutAndRequestsGameOver)
{
    // A streak of 4 is given to see it handed back as 2.
    g_gameinfo[0].streak = 4.0f;
    start();
    past_lead_in();
    // No lives left: the next tick sets game over and starts the end with neither time bonus nor
    // award, and the camera turns to drift mode 4.
    lose_a_life(0);
    tick();
    EXPECT_EQ(g_game_over, 1);
    EXPECT_EQ(g_level_end_ticks, 1);
    EXPECT_EQ(g_time_bonus, -1);
    EXPECT_EQ(g_level_end_award, -1);
    EXPECT_EQ(g_camera.end_view, 1);
    EXPECT_EQ(g_camera.drift_mode, 4);

    // The clear colour is zeroed to see when the fade starts: nothing through end tick 100, then
    // 0.003 on the 101st.
    g_clear_colour[0] = 0.0f;
    tick(99);
    EXPECT_EQ(g_level_end_ticks, 100);
    EXPECT_EQ(g_fade, -1.0f);
    EXPECT_EQ(g_clear_colour[0], 0.0f);
    tick();
    EXPECT_NEAR(g_fade, 0.003f, 1e-6f);
    EXPECT_GT(g_clear_colour[0], 0.0f) << "easing toward the game-over grey";

    // Game over is requested at the same 501 end ticks as a completed level.
    EXPECT_EQ(end_ticks_until_request(1000), 501);
    EXPECT_EQ(g_level_end_request, LEVEL_END_GAME_OVER);
    EXPECT_FLOAT_EQ(g_gameinfo[0].streak, 2.0f) << "handed back as not completed";
    EXPECT_EQ(g_level_advance, 0);
    // The fade runs on after the request and stands at 1 after 400 more ticks.
    tick(400);
    EXPECT_EQ(g_fade, 1.0f);
}

TEST_F(GameOver, AbandonEndsTheGame)
{
    start();
    past_lead_in();
    // game_abandon clears F1 at once; game over follows on the next tick.
    g_f1_flag = 1.0f;
    game_abandon();
    EXPECT_EQ(g_f1_flag, 0.0f);
    tick();
    EXPECT_EQ(g_game_over, 1);
    EXPECT_EQ(g_level_end_ticks, 1);
}

// Two ships share player 1's stock: abandoning ends the game at the next tick whichever
// ship the list holds first, and whether a ship is already down or shielded; the level
// never restarts on the way to the game-over request.
TEST_F(GameOver, AbandonEndsATwoPlayerGameWithoutARestart)
{
    enum Variant { BOTH_FLYING, SECOND_DOWN, FIRST_DOWN, SECOND_OUT, SHIELDED, FIRST_IN_LIST };
    for (Variant v : {BOTH_FLYING, SECOND_DOWN, FIRST_DOWN, SECOND_OUT, SHIELDED, FIRST_IN_LIST}) {
        // Each failure is reported with the variant's number.
        SCOPED_TRACE(v);
        g_two_player = 1;
        game_reset();
        start();
        past_lead_in();
        ASSERT_NE(g_gamers, nullptr);
        ASSERT_NE(g_gamers->next, nullptr) << "two ships";
        Gamer *first = g_gamer_first;
        // Player 2's ship is whichever list entry is not player 1's, at the head or second.
        Gamer *second = g_gamers == first ? g_gamers->next : g_gamers;
        ASSERT_GT(first->info.lives, 0) << "the shared stock";
        if (v == SECOND_DOWN) {
            gamer_lose_life(second);
        } else if (v == FIRST_DOWN) {
            gamer_lose_life(first);
        } else if (v == SECOND_OUT) {
            first->info.lives = 0;   // the stock is spent: the second ship is out for good
            gamer_lose_life(second);
            first->info.lives = 2;
            ASSERT_LT(second->info.lives, 0);
        } else if (v == SHIELDED) {
            second->shield_timer = 1.0f;
        } else if (v == FIRST_IN_LIST && g_gamers != first) {
            // Puts player 1's ship at the head; skipped when it already is.
            second->next = first->next;   // the other order: player 1, then player 2
            first->next = second;
            g_gamers = first;
        }
        // One ordinary tick after the setup and before abandoning.
        tick();
        game_abandon();
        // From here each tick must add exactly one level tick; a restart would set the count back,
        // as DeathRestart shows with -199.
        int ticks = g_level_ticks;
        tick();
        EXPECT_EQ(g_game_over, 1);
        EXPECT_EQ(g_level_end_ticks, 1);
        EXPECT_LT(first->info.lives, 0);
        EXPECT_LT(second->info.lives, 0);
        for (int i = 0; i < 1000 && !g_level_end_request; i++) {
            ASSERT_EQ(g_level_ticks, ++ticks) << "the level restarted";
            tick();
        }
        EXPECT_EQ(g_level_end_request, LEVEL_END_GAME_OVER);
        EXPECT_EQ(g_level_end_ticks, 501);
        // The session and both game-over flags are cleared by hand so the next variant starts a
        // fresh game.
        game_session_end();
        g_game_over = 0;
        g_level_end_request = 0;
    }
}

TEST_F(DeathRestart, ALostLifeRestartsTheLevelFromAFreshScript351TicksLater)
{
    // Skill 10 and streak 4, to see them handed back at the restart as 8 and 2.
    g_gameinfo[0].skill = 10.0f;
    g_gameinfo[0].streak = 4.0f;
    start();
    int start_limit = g_time_limit;
    int start_variant = g_level_variant;
    // The first draw after the level's seeding; the restart must draw it again.
    uint32_t first_draw = mt_rand();
    past_lead_in();
    tick(49);

    lose_a_life();
    tick();
    EXPECT_EQ(g_death_ticks, 1);
    int calls = script_calls();
    // Death ticks 2 to 350: the level is not playing, bullets are cleared each tick and the script
    // is not called.
    for (int i = 2; i <= 350; i++) {
        g_bullet_count = 1;
        tick();
        ASSERT_EQ(g_death_ticks, i);
        ASSERT_EQ(g_level_playing, 0);
        ASSERT_EQ(g_bullet_count, 0);
        // Started at 1 after 50 death ticks, then swung on by the camera.
        ASSERT_EQ(g_camera.death_wobble >= 1.0f, i > 50) << "death tick " << i;
    }
    EXPECT_EQ(script_calls(), calls) << "no script call while the death is counted";
    EXPECT_EQ(log.count("\n[lua] initlevel level101"), 1);

    // The level tick before the restart, handed back as play_ticks.
    int ticks_at_restart = g_level_ticks;
    // The 351st death tick reloads the script (a second initlevel) and puts the level one tick
    // into a new lead-in, at -199.
    tick();
    EXPECT_EQ(log.count("\n[lua] initlevel level101"), 2);
    EXPECT_EQ(g_death_ticks, 0);
    EXPECT_EQ(g_level_ticks, -199);
    EXPECT_EQ(g_time_limit, start_limit);
    EXPECT_EQ(script_calls(), 2) << "a fresh script state: LEVEL_start's call and this tick's";
    EXPECT_EQ(g_level_variant, start_variant);
    EXPECT_EQ(mt_rand(), first_draw) << "the same seed replays the same draws";
    EXPECT_FLOAT_EQ(g_gameinfo[0].skill, 8.0f) << "handed back as not completed";
    EXPECT_FLOAT_EQ(g_gameinfo[0].streak, 2.0f);
    EXPECT_EQ(g_gameinfo[0].play_ticks, ticks_at_restart);
    EXPECT_EQ(g_game_over, 0);
    EXPECT_EQ(g_session_active, 1);
}

TEST_F(DeathRestart, NoLivesLeftDuringTheDeathEndsTheGameInstead)
{
    start();
    past_lead_in();
    // With 3 lives the loss starts the death count; taking the lives to -1 ten ticks in makes the
    // next tick end the game instead of restarting.
    lose_a_life();
    tick(10);
    g_gamer_first->info.lives = -1;
    tick();
    EXPECT_EQ(g_game_over, 1);
    int death_ticks = g_death_ticks;
    EXPECT_EQ(end_ticks_until_request(1000), 501);
    EXPECT_EQ(g_level_end_request, LEVEL_END_GAME_OVER);
    EXPECT_EQ(g_death_ticks, death_ticks) << "the death counter stopped";
    EXPECT_EQ(log.count("\n[lua] initlevel level101"), 1) << "no restart";
}

TEST_F(LevelClock, LastTenSecondsBeepFasterAndFaster)
{
    start();
    past_lead_in();   // an enemy stays active: the level runs on
    // 1100 ticks: 1 s before the last ten seconds.
    g_time_limit = 1100;
    std::vector<int> beeps;   // the clock at each beep
    while (g_time_limit > -300) {
        float before = g_beep_accumulator;
        tick();
        // A beep resets the accumulator to 0; with the clock above 1000 or below 0 it must not
        // move at all.
        if (g_beep_accumulator == 0.0f) {
            beeps.push_back(g_time_limit);
        } else if (g_time_limit > 1000 || g_time_limit < 0) {
            ASSERT_EQ(g_beep_accumulator, before) << "clock " << g_time_limit;
        }
    }
    ASSERT_GE(beeps.size(), 3u);
    EXPECT_EQ(beeps.front(), 1000) << "the first beep comes as the clock reaches ten seconds";
    EXPECT_GE(beeps.back(), 0);
    std::vector<int> gaps;
    for (size_t i = 1; i < beeps.size(); i++) {
        gaps.push_back(beeps[i - 1] - beeps[i]);
    }
    // The weight rises from 0.5 to 1.0: about 200 ticks between beeps at first, 100 at the end.
    EXPECT_GT(gaps.front(), 150);
    EXPECT_LE(gaps.front(), 200);
    EXPECT_GE(gaps.back(), 100);
    EXPECT_LT(gaps.back(), 120);
    for (size_t i = 1; i < gaps.size(); i++) {
        EXPECT_LE(gaps[i], gaps[i - 1]);
    }
}

TEST_F(LevelClock, OvertimeHoldsThePowerUpDropsAndKeepsTheLevelRunning)
{
    start();
    past_lead_in();
    // 1 becomes 0 with the countdown still near 5; the first overtime tick, at -1, raises it to
    // 20.
    g_time_limit = 1;
    g_powerup_countdown = 5.0f;
    tick();
    EXPECT_EQ(g_time_limit, 0);
    EXPECT_NEAR(g_powerup_countdown, 5.0f, 0.011f);
    tick();
    EXPECT_EQ(g_time_limit, -1);
    EXPECT_NEAR(g_powerup_countdown, 20.0f, 0.011f);
    EXPECT_EQ(g_level_playing, 1);
    int before = script_calls();
    tick();
    // In overtime with an enemy active, the script still runs once per tick.
    EXPECT_EQ(script_calls(), before + 1);
}

// A file-level counter, so the lambda below needs no capture.
int chasers_spawned;

TEST_F(LevelClock, OvertimeSendsAChaserEveryThreeSecondsForItsFirst36)
{
    start();
    past_lead_in();
    scripted_loop();   // no wave of the script ends the level meanwhile
    chasers_spawned = 0;
    // The chaser spawner is swapped for the counter and put back before the checks.
    g_level_spawn_end_chaser = [] { chasers_spawned++; };
    g_time_limit = 1;
    tick(4001);   // the last tick of the clock, then 40 s of overtime
    g_level_spawn_end_chaser = beasties_spawn_end_chaser;
    EXPECT_EQ(g_time_limit, -4000);
    EXPECT_EQ(g_level_playing, 1);
    EXPECT_EQ(chasers_spawned, 12) << "at -1, -301 ... -3301 ticks";
}

TEST_F(LevelClock, AScriptsTimeLimitIsKeptWithinADay)
{
    g_gameinfo[0].skill = 100.0f;
    finish_next_tick();
    // 3e9 does not fit an int, so the setter clamps it to 2147483647; the next tick logs it out of
    // range and limits it to a day, 8640000 ticks, less this tick's 1.
    lua_test_run("c_set_time_limit(3e9)");
    EXPECT_EQ(g_time_limit, 2147483647);
    tick();
    EXPECT_EQ(log.count("*** [ai] time limit 2147483647 out of range"), 1);
    EXPECT_EQ(g_time_limit, 8640000 - 1);
    // 8640000 - 1 ticks leave 86399 whole seconds, times the rate of 800 at difficulty 100.
    EXPECT_EQ(g_time_bonus, 86399 * 800);
    game_session_end();

    start();
    past_lead_in();
    lua_test_run("c_set_time_limit(-3e9)");
    tick(2);
    EXPECT_EQ(g_time_limit, -8640000) << "the clock stops a day into overtime";
    EXPECT_EQ(g_level_playing, 1) << "the level runs on";
    // The first session's line is still in the captured log, so two lines mean exactly one for
    // each value set.
    EXPECT_EQ(log.count_containing("out of range"), 2) << "once per value the script set";
}

TEST_F(LevelSession, EndFreesTheScriptStateOnce)
{
    start();
    ASSERT_NE(g_lua, nullptr);
    game_session_end();
    EXPECT_EQ(g_session_active, 0);
    EXPECT_EQ(g_lua, nullptr);
    // With no session left, the second call logs no second freelevel.
    game_session_end();
    EXPECT_EQ(log.count(" [lua] freelevel"), 1);
}

TEST_F(LevelSession, BoundsGrowInXAndZByTwiceTheRadius)
{
    start();
    const float a[3] = {3.0f, 7.0f, -2.0f};
    // (3, 7, -2) with radius 1.5 widens x and z by 3 each way: x max 3 + 3 = 6, z min -2 - 3 = -5,
    // z max -2 + 3 = 1, and x min stays at 0 since 3 - 3 = 0.
    game_grow_bounds(a, 1.5f);
    EXPECT_EQ(g_level_bounds[0], 0.0f);
    EXPECT_EQ(g_level_bounds[3], 6.0f);
    EXPECT_EQ(g_level_bounds[2], -5.0f);
    EXPECT_EQ(g_level_bounds[5], 1.0f);
    EXPECT_EQ(g_level_bounds[1], 0.0f) << "height is not tracked";
    EXPECT_EQ(g_level_bounds[4], 0.0f);
    const float b[3] = {-10.0f, 0.0f, 20.0f};
    // (-10, 0, 20) with radius 0.5 moves x min to -11 and z max to 21, while x max stays at 6.
    game_grow_bounds(b, 0.5f);
    EXPECT_EQ(g_level_bounds[0], -11.0f);
    EXPECT_EQ(g_level_bounds[5], 21.0f);
    EXPECT_EQ(g_level_bounds[3], 6.0f);
}

} // namespace
