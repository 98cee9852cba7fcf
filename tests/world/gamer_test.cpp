// The player ships with the real player scripts and models: steering, the shield, the
// spinner, bombs, the shared stock of a pair, the lead-in, the mouse aim, the weapon slots;
// the scoring through the multiplier; and what the level driver reads of them.

#include "world/gamer.h"

#include "core/file.h"
#include "core/mathlib.h"
#include "core/mem.h"
#include "core/mt.h"
#include "game/gameinfo.h"
#include "game/level_driver.h"
#include "platform/input.h"
#include "render/camera.h"
#include "script/lua_host.h"
#include "world/beastie.h"
#include "world/bullet.h"

#include "tests/script/lua_test_support.h"
#include "tests/support/log_capture.h"
#include "tests/support/model_scene.h"
#include "tests/world/player_scripts.h"
#include "tests/support/temp_dir.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Fixture that runs the real player scripts. SetUp clears every global the ships read (game type,
// players, ticks, camera, frustum planes, input) and resets actor types, gamers, beasties and
// bullets before opening the scripts. TearDown closes the scripts and then requires the mem
// allocator to be back at zero.
class ShipArena : public ::testing::Test {
protected:
    void SetUp() override
    {
        mem_init();
        // A fixed seed keeps every random draw the same from run to run.
        mt_seed(4242u);
        // The explosions directory is saved here and restored in TearDown, so later tests see it
        // unchanged.
        snprintf(saved_explosions_, sizeof(saved_explosions_), "%s", g_explosions_dir);
        snprintf(g_explosions_dir, FILE_DIR_SIZE, "%s/styles/explosions/", relative_path(GLIMMERFALL_ASSETS).c_str());
        g_game_type = 0.0f;
        g_two_player = 0;
        // game_reset runs after g_two_player is set; the pair tests set two players and call it
        // again for the same reason.
        game_reset();
        g_hidden_keys = 0;
        g_f1_flag = 0.0f;
        g_level_ticks = 10;
        g_level_end_ticks = 0;
        g_game_over = 0;
        g_camera = CameraState{};
        memset(g_frustum_planes, 0, sizeof(g_frustum_planes));
        memset(g_player_input, 0, sizeof(g_player_input));
        actortype_reset();
        gamer_reset_globals();
        beasties_reset();
        bullet_reset();
        player_scripts_open();
    }
    void TearDown() override
    {
        // The scripts are closed before mem_usage is checked; a nonzero count means something
        // allocated through mem during the test was not released.
        player_scripts_close();
        snprintf(g_explosions_dir, FILE_DIR_SIZE, "%s", saved_explosions_);
        EXPECT_EQ(mem_usage, 0u);
        mem_init();
        memset(g_player_input, 0, sizeof(g_player_input));
        g_two_player = 0;
        g_hidden_keys = 0;
        g_f1_flag = 0.0f;
        g_level_ticks = 0;
        g_level_number = 101;
    }

    // Builds a player_1 ship at (x, 0, z) with scale 1 and heading 0. A nonzero return from
    // gamer_init fails the test but the ship is still returned.
    static Gamer *launch(float x, float z)
    {
        Gamer *g = new Gamer;
        const float pos[3] = {x, 0.0f, z};
        EXPECT_EQ(gamer_init(g, actortype_find("player_1"), pos, 1.0f, 0.0f), 0);
        return g;
    }
    // The level tick counter is raised before each update, so setting it to -51 and ticking once
    // runs the update at -50.
    static void tick(int n = 1)
    {
        for (int i = 0; i < n; i++) {
            g_level_ticks++;
            gamer_update_all();
        }
    }
    // Length on the floor plane only; y is ignored.
    static float len_xz(const float v[3]) { return sqrtf(v[0] * v[0] + v[2] * v[2]); }

    TreeStyles styles_{GLIMMERFALL_ASSETS};
    char saved_explosions_[FILE_DIR_SIZE];
    LogCapture log_;
};

TEST_F(ShipArena, SteeringIsClampedToTopSpeedWithInertiaAndKnockBackDecays)
{
    Gamer *g = launch(0, 0);
    PlayerInput *in = &g_player_input[0];
    // Both axes at 1 ask for a push of length √2 ≈ 1.41, beyond the top speed.
    in->move[0] = 1.0f;   // two axes at once: longer than the top speed
    in->move[1] = 1.0f;
    tick();
    float first = len_xz(g->momentum);
    // (The clamp's one-step reciprocal is good to about 2 per cent.)
    EXPECT_LE(first, 0.5501f) << "the push is clamped to player_1's top speed";
    EXPECT_GT(first, 0.53f);
    // Momentum x equal to minus momentum z puts the push on a diagonal.
    EXPECT_NEAR(g->momentum[0], -g->momentum[2], 1e-5f) << "along the diagonal";
    tick();
    // 1.78 × first equals the same clamped push again plus 0.78 of the momentum kept from the last
    // tick.
    EXPECT_NEAR(len_xz(g->momentum), first * (1.0f + 0.78f), 0.001f) << "accelerating inertia";
    float before = g->momentum[0];
    in->move[0] = in->move[1] = 0.0f;
    tick();
    // With no input, the momentum keeps 0.86 of itself each tick.
    EXPECT_NEAR(g->momentum[0], before * 0.86f, 1e-5f) << "coasting inertia";

    g->knock[0] = 1.0f;
    tick();
    // The knock keeps 0.9 a tick. Since 0.9^61 is still about 0.0016, reading exactly 0 after 60
    // more ticks shows it is cut off once small.
    EXPECT_NEAR(g->knock[0], 0.9f, 1e-6f);
    tick(60);
    EXPECT_EQ(g->knock[0], 0.0f) << "a small knock-back stops";
}

TEST_F(ShipArena, BeforeTheStartTheShipGrowsInAndCannotMove)
{
    Gamer *g = launch(0, 0);
    g_player_input[0].move[0] = 1.0f;
    g_level_ticks = -51;
    tick();   // tick -50: half grown, frozen
    EXPECT_EQ(g->momentum[0], 0.0f);
    EXPECT_EQ(g->death_timer, 1);
    const float *m = g->matrix_block;
    // The first matrix column's length is the ship's scale, here half of it.
    EXPECT_NEAR(sqrtf(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]), 0.5f * g->scale, 1e-4f);
    g_level_ticks = -1;
    tick();   // tick 0: the freeze ends
    // The freeze ends at tick 0; only the tick after that moves the ship.
    tick();
    EXPECT_GT(g->momentum[0], 0.0f);
    EXPECT_NEAR(sqrtf(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]), g->scale, 1e-4f);
}

TEST_F(ShipArena, TheFirstHitOnARaisedShieldCostsNoEnergyAndLeavesATenthOfASecond)
{
    // A robot that rams with hit power 1 and takes collisions from the player and bullets.
    lua_test_run("local t = ACTOR_preload('rammer', 'beasties', 'weelee_small') t[cp_actor_type] = cat_robot\n"
                 "t[cp_hit_power] = 1 t[cp_these_collide_with_me] = cat_player + cat_bullet c_preload_model(t)");
    Gamer *g = launch(0, 0);
    // The shield is raised with its timer at 1. The loop runs until contact drops it below 1, for
    // at most 200 ticks.
    g->shield_timer = 1.0f;
    Beastie *b = new Beastie;
    const float at[3] = {0.0f, 0.0f, 0.0f};
    ASSERT_EQ(beastie_init(b, "", at, 1.0f, 0.0f, 0.0f, 0.0f, actortype_find("rammer"), nullptr), 0);
    beastie_start(b, 1, 0);
    int ticks = 0;
    while (g->shield_timer >= 1.0f && ticks++ < 200) {
        beasties_update_all();
        tick();
    }
    ASSERT_LT(g->shield_timer, 1.0f) << "the enemy touched the shield";
    EXPECT_NEAR(g->shield_timer, 0.1f, 0.011f);
    EXPECT_EQ(g->energy, 1.0f);
    // One tick takes 0.01 off a timer (the weapon test shows the same), so 11 ticks pass the 0.1
    // left.
    tick(11);
    EXPECT_LE(g->shield_timer, 0.0f) << "the cover ran out";
    // Now a shot at the ship's body costs the life.
    static float position[3];
    // The collider keeps pointers to these two arrays; being static, they outlive this test body.
    static float velocity[3];
    memcpy(position, g->position, sizeof(position));
    // The collider sits at the ship's own position with no owner, so the hit call reports damage
    // to the ship itself.
    g_collider = Collider{0.3f, 0.0f, 1.0f, nullptr, position, velocity};
    g_collide_mode = 0;
    g_collide_owner = nullptr;
    EXPECT_NE(gamer_hit_by_actor(1.0f) & ACTOR_HIT_DAMAGE, 0u);
    EXPECT_EQ(g->out_of_play, 1);
    // A ship starts with 3 lives, so this hit leaves 2.
    EXPECT_EQ(g->info.lives, 2);
}

TEST_F(ShipArena, WhileTheSpinnerTurnsWhatItTouchesCostsTheShipNothing)
{
    // A block that rams the ship where it stands, first while the spinner turns, then,
    // a second one, after it stopped.
    lua_test_run("local t = ACTOR_preload('rammer', 'beasties', 'weelee_small') t[cp_actor_type] = cat_block\n"
                 "t[cp_hit_power] = 1 t[cp_these_collide_with_me] = cat_player + cat_bullet c_preload_model(t)");
    // An ASSERT inside the lambda only leaves the lambda on failure, not the test.
    auto ram = []() {
        Beastie *b = new Beastie;
        const float at[3] = {0.0f, 0.0f, 0.0f};
        ASSERT_EQ(beastie_init(b, "", at, 1.0f, 0.0f, 0.0f, 0.0f, actortype_find("rammer"), nullptr), 0);
        beastie_start(b, 1, 0);
    };
    Gamer *g = launch(0, 0);
    ASSERT_TRUE(g->spinner.on);
    // The spinner is on from launch. Its timer is set to 0.5, and the first block rams while it
    // turns.
    g->spinner_timer = 0.5f;
    ram();
    for (int i = 0; i < 40; i++) {
        beasties_update_all();
        tick();
    }
    EXPECT_EQ(g->energy, 1.0f);
    EXPECT_EQ(g->info.lives, 3);
    // The 20 extra ticks run the timer out: 0.5 at 0.01 a tick lasts 50 ticks, and 40 have passed.
    tick(20);
    ASSERT_LE(g->spinner_timer, 0.0f);
    ram();
    int ticks = 0;
    // Runs until a life goes, for at most 100 ticks.
    while (g->info.lives == 3 && ticks++ < 100) {
        beasties_update_all();
        tick();
    }
    EXPECT_EQ(g->info.lives, 2) << "without the spinner the block costs the life";
}

TEST_F(ShipArena, AnEnemyShotStopsAtARaisedShield)
{
    lua_test_run("dofilx('bullet_robo.lua')");
    ASSERT_NE(actortype_find("bullet_robo"), nullptr);
    Gamer *g = launch(0, 0);
    g->shield_timer = 1.0f;
    tick();   // the shield part is posed round the ship
    // Identity with a translation of 20 along z, so the shot starts 20 units out. Heading 180
    // sends it back toward the ship at the origin.
    const float muzzle[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 20.0f, 1};
    Bullet *shot = bullet_spawn_spread(actortype_find("bullet_robo"), muzzle, g, 180.0f, 0.0f, 1.0f);
    ASSERT_NE(shot, nullptr);
    shot->owner = nullptr;   // an enemy's: not the ship's own
    // The shield's first hit sphere must reach beyond the hull radius; otherwise a stop at the
    // shield could not be told from a stop at the hull.
    float reach = g->shield.actor.anim.hit_spheres[0].radius;
    ASSERT_GT(reach, g->radius) << "the shield stands out round the hull";
    int ticks = 0;
    // Only bullet_update_all runs here, for at most 400 updates; the ship is not ticked meanwhile.
    while (shot->life == BULLET_FLYING && ticks++ < 400) {
        bullet_update_all();
    }
    ASSERT_LT(shot->life, BULLET_FLYING) << "the shot hit something";
    EXPECT_GT(shot->position[2], g->radius) << "it stopped at the shield, short of the hull";
    EXPECT_EQ(g->energy, 1.0f);
    EXPECT_EQ(g->info.lives, 3);
    EXPECT_EQ(g->out_of_play, 0);
    EXPECT_EQ(g->shield_timer, 0.0f) << "the shield is spent on it";
}

TEST_F(ShipArena, HoldingTheBombButtonDropsOneBomb)
{
    Gamer *g = launch(0, 0);
    // Holding the button for 120 ticks drops one bomb (3 to 2) and sets a camera bump.
    g->info.bombs = 3;
    g_player_input[0].buttons = INPUT_BUTTON_BOMB;
    tick(120);
    EXPECT_EQ(g->info.bombs, 2);
    EXPECT_EQ(g_camera.bump > 0.0f, true);
    g_player_input[0].buttons = 0;
    tick(2);
    // After 2 released ticks, a fresh press drops the next bomb.
    g_player_input[0].buttons = INPUT_BUTTON_BOMB;
    tick();
    EXPECT_EQ(g->info.bombs, 1) << "released and pressed again";
}

TEST_F(ShipArena, TheSecondShipOfAPairLivesAndBombsOnTheFirstShipsStock)
{
    g_two_player = 1;
    game_reset();
    Gamer *first = launch(-8, 0);
    Gamer *second = launch(8, 0);
    ASSERT_EQ(g_gamer_first, first);
    first->info.bombs = 2;
    second->info.bombs = 0;
    // The second ship holds no bombs of its own, so its press takes one from the first ship's 2.
    g_player_input[1].buttons = INPUT_BUTTON_BOMB;
    tick();
    EXPECT_EQ(first->info.bombs, 1) << "the second ship's bomb came from the shared stock";
    first->info.lives = 1;
    // The second ship's loss comes out of the shared stock of 1, so both records read 0.
    gamer_lose_life(second);
    EXPECT_EQ(first->info.lives, 0);
    EXPECT_EQ(second->info.lives, 0);
    EXPECT_EQ(gamer_update_all(), 1) << "the first ship still plays";
    // With its death timer cleared, a second loss drives the lives to -1 and the energy to -1.
    second->death_timer = 0;
    gamer_lose_life(second);
    EXPECT_EQ(second->info.lives, -1) << "the stock was empty";
    EXPECT_EQ(second->energy, -1.0f);
}

// The keys act as the screen shows them: with the camera rolled either way, move forward
// takes the ship toward the top of the screen, move right toward its right, and fire
// forward shoots toward the top.
TEST_F(ShipArena, ForwardIsUpTheScreenAndRightIsRightWhicheverWayTheCameraIsRolled)
{
    Gamer *g = launch(0, 0);
    PlayerInput *in = &g_player_input[0];
    for (int side = 0; side < 2; side++) {
        // Pitch -90 looks straight down; roll 90 or -90 gives the two sides.
        g_camera.pitch = -90.0f;
        g_camera.yaw = 0.0f;
        g_camera.roll = side ? -90.0f : 90.0f;
        g_camera.side = side;
        float view[16];
        camera_view_matrix(view);
        // Elements 0 and 8 of the view matrix give screen right, and 1 and 9 give screen up, each
        // as a world (x, z) pair.
        const float right[2] = {view[0], view[8]}, up[2] = {view[1], view[9]};   // world x, z
        auto along = [](const float v[2], float x, float z) { return v[0] * x + v[1] * z; };
        *in = PlayerInput{};
        in->move[0] = -1.0f;   // back - forward: forward
        g->momentum[0] = g->momentum[2] = 0.0f;
        tick();
        // At least 0.5 of the momentum must lie along screen up, and none across it.
        EXPECT_GT(along(up, g->momentum[0], g->momentum[2]), 0.5f) << "forward, side " << side;
        EXPECT_NEAR(along(right, g->momentum[0], g->momentum[2]), 0.0f, 1e-4f);
        in->move[0] = 0.0f;
        in->move[1] = 1.0f;    // right - left: right
        g->momentum[0] = g->momentum[2] = 0.0f;
        tick();
        EXPECT_GT(along(right, g->momentum[0], g->momentum[2]), 0.5f) << "right, side " << side;
        in->move[1] = 0.0f;
        in->fire[0] = -1.0f;   // fire forward
        tick();
        float h = g->aim_heading * DEG2RAD;
        // The aim direction (sin h, cos h) must lie within 0.99 of screen up.
        EXPECT_GT(along(up, sinf(h), cosf(h)), 0.99f) << "fire forward, side " << side;
    }
    *in = PlayerInput{};
    g_camera = CameraState{};
}

TEST_F(ShipArena, TheMouseAimPointStaysInTheView)
{
    Gamer *g = launch(0, 0);
    // The view: |x| <= 40, |z| <= 30.
    const float planes[4][4] = {{0, 0, 1, -30}, {0, 0, -1, -30}, {1, 0, 0, -40}, {-1, 0, 0, -40}};
    memcpy(g_frustum_planes, planes, sizeof(planes));
    PlayerInput *in = &g_player_input[0];
    // input_type 1 with fire at (100, -100) asks for a point far outside the view.
    in->input_type = 1.0f;
    in->fire[0] = 100.0f;    // x
    in->fire[1] = -100.0f;   // y: z = 100
    tick();
    // Pulled inside (to the edge, within the reciprocal's accuracy).
    EXPECT_LE(g->aim[0], 40.01f);
    EXPECT_GT(g->aim[0], 39.0f);
    EXPECT_GE(g->aim[1], -30.01f);
    EXPECT_LT(g->aim[1], -29.0f);
    EXPECT_EQ(in->fire[0], g->aim[0]) << "written back to the input";
    EXPECT_EQ(in->fire[1], g->aim[1]);
    // At the clamped point (40, -30), the heading is atan2(40, 30) ≈ 53.1 degrees.
    EXPECT_NEAR(g->aim_heading, atan2f(g->aim[0], -g->aim[1]) * RAD2DEG, 0.01f);
}

TEST_F(ShipArena, WithSeveralWeaponsRunningTheHighestSlotFires)
{
    Gamer *g = launch(0, 0);
    // The missile slot must exist in the player's bullet table.
    ASSERT_GT(g_gamer_bullet_count, GAMER_BULLET_MISSILE);
    // Three weapon timers run at once; only the missile, in the highest slot, fires.
    g->threeway_timer = g->laser_timer = g->missile_timer = 5.0f;
    g_player_input[0].buttons = INPUT_BUTTON_FIRE;
    tick();
    int missiles = 0;
    for (Beastie *b = g_beasties; b; b = b->next) {
        // Missiles are counted in the beastie list: fired by this ship, of the missile type and in
        // the bullet category.
        missiles += b->shooter == g && b->type == g_gamer_bullets[GAMER_BULLET_MISSILE].type &&
                    b->category == (int)cat_bullet;
    }
    EXPECT_EQ(missiles, 1) << "one missile, no spread";
    EXPECT_FLOAT_EQ(g->fire_cooldown, g_gamer_bullets[GAMER_BULLET_MISSILE].interval);
    EXPECT_NEAR(g->threeway_timer, 4.99f, 1e-4f);
}

// ---------------------------------------------------------------------------------------
// Scoring

class Scoring : public ShipArena {
protected:
    // An enemy of its own type, not listed, with a score block.
    Beastie *enemy(ActorType *t, int score, int seq_hit = 0, int seq_score = 0)
    {
        // One params block and one victim are reused, so each call overwrites the enemy the
        // previous call returned.
        params_.score = score;
        params_.bonus_seq_hit = seq_hit;
        params_.bonus_seq_score = seq_score;
        victim_.type = t;
        victim_.params = &params_;
        return &victim_;
    }
    ActorParams params_{};
    Beastie victim_;
};

TEST_F(Scoring, AKillPastTheThresholdIsPaidAtTheNewMultiplierOneStepAtATime)
{
    Gamer *g = launch(0, 0);
    // 49000 plus the 2000 kill passes a step threshold, and the kill is paid at the new step:
    // doubled to 4000.
    g->info.running_total = 49000;
    gamer_score_kill(g, enemy(g->type, 2000));
    EXPECT_EQ(g->info.multiplier_step, 1);
    EXPECT_EQ(g->info.score, 4000);
    EXPECT_EQ(g->info.peak_step, 1);
    // At step 2 the award is tripled (5,000,000 becomes 15,000,000), and the step still rises by
    // only one.
    EXPECT_EQ(gamer_add_score(g, 5000000, 1), 15000000) << "a huge award moves one step only";
    EXPECT_EQ(g->info.multiplier_step, 2);
    g_hidden_keys = 1;
    // With hidden keys set, the award returns 0 and the score stays as it was.
    EXPECT_EQ(gamer_add_score(g, 100, 1), 0);
    EXPECT_EQ(g->info.score, 15004000) << "hidden keys add nothing";
}

TEST_F(Scoring, TheThirdKillOfATypeInARowPaysTheBonusAndTheRunStartsAgain)
{
    Gamer *g = launch(0, 0);
    // Score 100, with a bonus of 5000 on the third kill in a row of this type.
    Beastie *b = enemy(g->type, 100, 3, 5000);
    int paid[5];
    for (int &p : paid) {
        int before = g->info.score;
        gamer_score_kill(g, b);
        p = g->info.score - before;
    }
    EXPECT_EQ(paid[0], 100);
    EXPECT_EQ(paid[1], 100);
    // The third kill pays 5000 instead of 100 and the count starts again, so the fourth and fifth
    // pay 100.
    EXPECT_EQ(paid[2], 5000);
    EXPECT_EQ(paid[3], 100);
    EXPECT_EQ(paid[4], 100);
    // A kill of another type, the hull, breaks the run.
    gamer_score_kill(g, enemy(actortype_find("player_1_hull"), 100, 3, 5000));
    EXPECT_EQ(g->kill_run, 1) << "another type starts a new run";
}

TEST_F(Scoring, ADeathStepsTheMultiplierBackKeepingTheFraction)
{
    GameInfo gi{};
    // From step 2 with 350000 at death, the step drops to 1 and the running total becomes 125000;
    // step_back is used up.
    gi.multiplier_step = 2;
    gi.running_total_at_death = 350000;
    gi.step_back = 1;
    gamer_step_back(&gi);
    EXPECT_EQ(gi.multiplier_step, 1);
    EXPECT_EQ(gi.running_total, 125000);
    EXPECT_EQ(gi.step_back, 0);
    gi = GameInfo{};
    // At step 0 there is no step to go back to: the step stays 0 and the running total is cleared.
    gi.running_total = 30000;
    gamer_step_back(&gi);
    EXPECT_EQ(gi.multiplier_step, 0);
    EXPECT_EQ(gi.running_total, 0);

    // Through a life lost and the next ship built.
    g_gameinfo[0].multiplier_step = 2;
    g_gameinfo[0].running_total = 350000;
    Gamer *g = launch(0, 0);
    // The loss, the hand-back of the record with 10 play ticks and the freeing of every ship run
    // in this order; the next launch then reads the stepped-back values.
    gamer_lose_life(g);
    gamer_gameinfo(0, 10);
    gamer_free_all();
    g = launch(0, 0);
    EXPECT_EQ(g->info.multiplier_step, 1);
    EXPECT_EQ(g->info.running_total, 125000);
}

TEST_F(Scoring, APairSharesOneScoreAndBalancesItsShare)
{
    g_two_player = 1;
    game_reset();
    Gamer *first = launch(-8, 0);
    Gamer *second = launch(8, 0);
    // -1 while neither player has points.
    EXPECT_EQ(gamer_balance_pair(), -1) << "no points yet";
    EXPECT_EQ(gamer_add_score(second, 600, 1), 600);
    EXPECT_EQ(gamer_add_score(first, 400, 1), 400);
    // Both awards go into the first ship's score (600 + 400), while points keeps each player's
    // own.
    EXPECT_EQ(first->info.score, 1000) << "both players' points in the first record";
    EXPECT_EQ(first->info.points, 1000);
    EXPECT_EQ(second->info.points, 600);
    second->info.share = 0;
    // A share of 0.1 of the first ship's 1000 gives the second 100; the second ship's own call
    // then lowers it to 90.
    gamer_share_value(first, 0.1f);
    EXPECT_EQ(second->info.share, 100);
    gamer_share_value(second, 0.1f);
    EXPECT_EQ(second->info.share, 90);
    EXPECT_EQ(gamer_balance_pair(), 1) << "r = 0.4: the first player did most";
    second->info.points = 400;
    // Balance is 1 with points at 1000 against 600, and 0 once the second player's points are set
    // to 400.
    EXPECT_EQ(gamer_balance_pair(), 0);
}

TEST_F(Scoring, TheLevelEndPaysForTheEnemiesLeftAndTheBombsOnATenthLevel)
{
    // A robot type worth 300 at the level end.
    lua_test_run("local t = ACTOR_preload('survivor', 'beasties', 'weelee_small') t[cp_actor_type] = cat_robot\n"
                 "t[cp_level_end_score] = 300 c_preload_model(t)");
    Gamer *g = launch(0, 0);
    // Two survivors are initialised but never started.
    for (float x : {10.0f, 20.0f}) {
        Beastie *b = new Beastie;
        const float at[3] = {x, 0.0f, 0.0f};
        ASSERT_EQ(beastie_init(b, "", at, 1.0f, 0.0f, 0.0f, 0.0f, actortype_find("survivor"), nullptr), 0);
    }
    g->info.bombs = 6;
    g_level_number = 119;
    // On level 119, with six bombs held, the call returns 6 and pays 2 × 300 = 600; on level 120
    // it returns 0.
    EXPECT_EQ(gamer_award_level_end(), 6);
    EXPECT_EQ(g->info.score, 600);
    EXPECT_EQ(g->info.running_total, 0) << "the award does not count toward the multiplier";
    g_level_number = 120;
    EXPECT_EQ(gamer_award_level_end(), 0);
}

// ---------------------------------------------------------------------------------------
// What the level driver reads

TEST_F(ShipArena, UpdateTellsPlayDeathAndGameOverApart)
{
    // With no ship, the update returns -1.
    EXPECT_EQ(gamer_update_all(), -1) << "no ship";
    Gamer *g = launch(0, 0);
    EXPECT_EQ(gamer_update_all(), 1);
    EXPECT_EQ(g_gamer_in_play, 1);
    gamer_lose_life(g);
    // Out of play with lives left, the update returns 0 and a bomb refill is set.
    EXPECT_EQ(gamer_update_all(), 0) << "out of play with lives left: a death";
    EXPECT_EQ(g->info.bomb_refill, 1);
    g->info.lives = -1;
    EXPECT_EQ(gamer_update_all(), -1);
}

TEST_F(ShipArena, DifficultyAndHandBackFollowTheShips)
{
    g_gameinfo[0].skill = 10.0f;
    g_gameinfo[1].skill = 90.0f;   // no ship of player 2
    g_base_skill = 30.0f;
    launch(0, 0);
    gamer_skill_difficulty();
    // 40 here, equal to the base 30 plus player 1's skill of 10.
    EXPECT_FLOAT_EQ(g_difficulty, 40.0f);
    gamer_gameinfo(0, 250);
    // The hand-back with 250 play ticks brings skill 10 down to 8 and stores the ticks.
    EXPECT_FLOAT_EQ(g_gameinfo[0].skill, 8.0f);
    EXPECT_FLOAT_EQ(g_gameinfo[1].skill, 90.0f) << "no ship, no hand-back";
    EXPECT_EQ(g_gameinfo[0].play_ticks, 250);
    g_base_skill = 0.0f;
    // With base 0 and loop value 2, the difficulty comes out at 30.
    g_loop_value = 2.0f;
    gamer_skill_difficulty();
    EXPECT_FLOAT_EQ(g_difficulty, 30.0f) << "after a wrap the easiest game types start at 30";
}

TEST_F(ShipArena, AbandonTakesEveryLifeUnlessInvulnerable)
{
    launch(0, 0);
    // With hidden keys and F1 both set, the countdown leaves the ship in play. With F1 cleared and
    // hidden keys still set, it takes every life and the update returns -1.
    g_hidden_keys = 1;
    g_f1_flag = 1.0f;
    gamer_tick_countdowns();
    EXPECT_EQ(gamer_update_all(), 1);
    g_f1_flag = 0.0f;
    gamer_tick_countdowns();
    EXPECT_EQ(gamer_update_all(), -1);
}

}  // namespace
