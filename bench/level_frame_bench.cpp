// Real levels as a player sees them, where each is busiest: the level started as the game
// starts it (its textures, HUD and fonts loaded by init_level) and replayed from a fixed
// seed, the ship flown under the whole-level runs' pattern of moves, fire and bombs. A
// first play without frames finds the tick at which the most enemies stand; the level is
// then started again, played without frames up to 15 s before that tick, and from there
// every tick is drawn as a frame of the game (world, effects, shots, HUD, swap) at
// 1024 x 768 for 30 s of game time. Reports the frames a second of the real time the
// drawn ticks took (uncapped: the game's own gate holds it near 100), the slowest frame,
// the enemies at most while drawn and the tick the drawing started at. The levels: every
// boss level, the busiest waves and the first level.

#include "bench/bench_window.h"
#include "tests/world/level_run.h"

#include "game/frame_local.h"
#include "game/lifecycle.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#ifdef GLIMMERFALL_ASSETS

namespace {

constexpr int LEVEL_FRAME_TICKS = 3000;     // 30 s of play drawn
constexpr int LEVEL_FRAME_SEARCH = 20000;   // ticks searched for the busiest one (the
                                            // whole-level benchmark's limit)
constexpr time_t LEVEL_FRAME_SEED = 1700000000;

// A new one-player game from this level, as the menu's "play" starts one, started again
// from the fixed seed so that every play meets the same waves.
void level_frames_start(int level)
{
    g_game_type = 0.0f;
    g_two_player = 0;
    g_start_level = (float)level;
    game_reset();
    powerups_reset_history();
    g_gameinfo[0].lives = 99;   // the ship survives the level
    g_level_number = level;
    memset(&g_player_input[0], 0, sizeof(g_player_input[0]));
    init_level();
    game_session_end();
    g_level_start_time = LEVEL_FRAME_SEED;
    game_session_start();
}

void level_frames_end(void)
{
    free_level();
    g_level_end_request = 0;
    g_game_over = 0;
}

// Tick t of the play (the pattern's input, then the game's tick); the enemies standing.
int level_frames_tick(int t)
{
    LevelRun::steer(t);
    g_frame_steps = 1;
    g_frame_dt = 1.0f;
    game_tick(1);
    int n = 0;
    for (const Beastie *b = g_beasties; b; b = b->next) {
        n++;
    }
    return n;
}

// The tick the drawing starts at: half the drawn ticks before the first tick with the
// most enemies, and early enough that the level has the drawn ticks left.
int level_frames_first_drawn(int level)
{
    level_frames_start(level);
    int most = -1, busiest = 0, t = 0;
    for (; t < LEVEL_FRAME_SEARCH && !g_level_end_request; t++) {
        int n = level_frames_tick(t);
        if (n > most) {
            most = n;
            busiest = t;
        }
    }
    level_frames_end();
    int first = std::min(busiest - LEVEL_FRAME_TICKS / 2, t - LEVEL_FRAME_TICKS);
    return first > 0 ? first : 0;
}

void BM_LevelFrames(benchmark::State &state)
{
    if (!bench_window_ready()) {
        state.SkipWithError("no X display for the level frames");
        return;
    }
    // The game's asset folders, relative to the tree's run folder as init_game builds them.
    snprintf(g_styles_dir, FILE_DIR_SIZE, "%s", "../styles/");
    snprintf(g_bitmaps_dir, FILE_DIR_SIZE, "%s", "../styles/bitmaps/");
    snprintf(g_particles_dir, FILE_DIR_SIZE, "%s", "../styles/particles/");
    snprintf(g_explosions_dir, FILE_DIR_SIZE, "%s", "../styles/explosions/");
    const int level = (int)state.range(0);
    using Clock = std::chrono::steady_clock;
    double frames = 0.0, seconds = 0.0, slowest = 0.0;
    int peak = 0, first = 0;
    for (auto _ : state) {
        state.PauseTiming();
        first = level_frames_first_drawn(level);
        level_frames_start(level);
        int t = 0;
        for (; t < first && !g_level_end_request; t++) {
            level_frames_tick(t);
        }
        state.ResumeTiming();
        Clock::time_point start = Clock::now();
        for (; t < first + LEVEL_FRAME_TICKS && !g_level_end_request; t++) {
            Clock::time_point at = Clock::now();
            int n = level_frames_tick(t);
            frame_draw_game_clear();
            frame_draw_game();
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - at).count();
            slowest = ms > slowest ? ms : slowest;
            frames += 1.0;
            peak = n > peak ? n : peak;
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        state.PauseTiming();
        state.counters["ended"] = g_level_end_request + 10 * g_game_over;
        level_frames_end();
        state.ResumeTiming();
    }
    state.counters["fps"] = seconds > 0.0 ? frames / seconds : 0.0;
    state.counters["slowest_ms"] = slowest;
    state.counters["enemies_max"] = peak;
    state.counters["from_tick"] = first;
    state.SetLabel(bench_window_label());
}
BENCHMARK(BM_LevelFrames)
    ->Arg(101)
    ->Arg(109)
    ->Arg(119)
    ->Arg(129)
    ->Arg(139)
    ->Arg(149)
    ->Arg(159)
    ->Arg(163)
    ->Arg(167)
    ->Arg(169)
    ->Arg(172)
    ->Arg(179)
    ->Arg(180)
    ->Arg(188)
    ->Arg(189)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

#endif
