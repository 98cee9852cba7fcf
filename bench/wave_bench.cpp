// The heaviest wave as one logic tick: 300 enemies (24 pylons strung with fences, 50
// beemspiders whose rules string beams to them, 110 turrets firing at a ship in the middle
// and 116 movers of six families wandering and bouncing), some 500 shots in the air, the
// beams (48 fence strands and the spiders' own) and 100 emitters of the generated
// effects. One tick is the level's world pass: enemies, shots, the explosions' debris,
// beam rules and beams; the emitters' step (which the frame runs once per drawn frame) is
// timed beside it. The wave thins as it plays, so every iteration times the same stretch
// of it: the wave is set up again from the same seeds and played up to the stretch
// outside the timing, and a first play through the stretch, untimed, grows the pools
// the stretch needs. Reports the time of a tick (time_per_tick; an iteration's time is
// the whole stretch) and of a step, the counts a tick, and the heap allocations of the
// stretches (0 is the goal).

#include "tests/support/alloc_count.h"
#include "bench_arena.h"
#include "bench/particle_scene.h"
#include "tests/world/gunner_types.h"

#include "core/mt.h"
#include "game/frame.h"
#include "render/batch.h"
#include "render/particle.h"
#include "render/tex.h"
#include "world/actortype.h"
#include "world/explosion.h"
#include "world/fizz.h"
#include "world/fizzrule.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <unistd.h>

#ifdef GLIMMERFALL_ASSETS

namespace {

constexpr int WAVE_PYLONS = 24;
constexpr int WAVE_SPIDERS = 50;
constexpr int WAVE_GUNNERS = 110;
constexpr int WAVE_ENEMIES = 300;
constexpr int WAVE_EMITTERS = 100;
constexpr float WAVE_RING = 75.0f;
constexpr int WAVE_LEAD_TICKS = 400;      // emerged, the shots in the air as many as they
                                          // will be, every beam strung
constexpr int WAVE_STRETCH_TICKS = 100;   // the stretch an iteration times

// The wave over the arena's types, with the emitters beside it. Every play frees the last
// one's world and sets the wave up again from the same seeds, the globals its ticks read
// put back as a fresh arena has them, so that every play runs the same ticks; the pools
// (spare records, particle rings) stay as the plays before grew them.
class Wave {
public:
    Wave() : arena_(GUNNER_TYPES)
    {
        for (const char *s : {"pylon-1_2.lua", "fencefizz-1_1.lua", "beemspider_1.lua"}) {
            lua_run_mem_script(s);
        }
        if (!arena_.ok || !actortype_find("gunner") || !actortype_find("beemspider_1") || !g_fizz_rules) {
            error = "the wave's types did not load";
            return;
        }
        // The emitters, as the particle benchmark runs them (the tree's run folder, the
        // texture cache and the face batch without GL).
        moved_ = getcwd(cwd_, sizeof(cwd_)) && chdir(GLIMMERFALL_ASSETS "/run") == 0;
        if (moved_) {
            if (!g_batch_vertices) {
                snprintf(g_bitmaps_dir, FILE_DIR_SIZE, "%s", "../styles/bitmaps/");
                zgl_texture_init();
                zbatch_alloc();
            }
            emitters = bench_particles_load() ? WAVE_EMITTERS : 0;
        }
        g_frame_dt = 1.0f;
        g_level_playing = 1;
        g_ticks_left = 1;
    }
    ~Wave()
    {
        g_level_playing = 0;
        fizz_free_all();
        fizz_rules_free();
        bench_particles_forget();
        if (moved_) {
            (void)chdir(cwd_);
        }
    }
    // A new play of the wave up to the stretch, with the emitters' steps between its
    // ticks; false (error set) when it cannot be set up.
    bool play()
    {
        rewind();
        ship_ = BenchArena::ship("gunner_ship");
        if (!ship_) {
            error = "no ship";
            return false;
        }
        launch();
        for (int i = 0; i < WAVE_LEAD_TICKS; i++) {
            tick();
            step();
        }
        return true;
    }
    // The level's world pass, the ship kept alive.
    void tick()
    {
        g_level_ticks++;
        beasties_update_all();
        bullet_update_all();
        debris_update_all();
        fizz_rules_tick();
        fizz_update_all();
        ship_->energy = 1.0f;
    }
    // The emitters' step of a frame.
    void step()
    {
        if (emitters) {
            zbatch_reset();
            bench_particles_frame(emitters);
        }
    }

    const char *error = nullptr;   // why the wave could not be set up, or null
    int emitters = 0;

private:
    // The world freed and what its ticks read outside it as a fresh arena has it: the
    // lists and their handles, the beam rules' scan at rest, the types' live counters,
    // the game's generator and the clock.
    void rewind()
    {
        beasties_free_all();
        gamer_free_all();
        bullet_free_all();
        debris_free_all();
        fizz_free_all();
        beasties_reset();
        fizz_reset();
        g_fizz_rule_cursor = nullptr;
        g_fizz_rule_phase = FIZZ_RULES_IDLE;
        for (ActorType *t = g_actor_types; t; t = t->next) {
            t->tick_count = 0;
            t->last_count = 0;
            t->time_alive = 0.0f;
            t->shoot_factor = 1.0f;
        }
        mt_seed(4242u);
        g_level_ticks = 1;
    }
    void launch()
    {
        for (int k = 0; k < WAVE_PYLONS; k++) {
            float a = (float)k * 6.2831853f / WAVE_PYLONS;
            std::string name = "p" + std::to_string(k);
            BenchArena::launch_at("pylon-1_2", name.c_str(), WAVE_RING * sinf(a), WAVE_RING * cosf(a));
        }
        for (int i = 0; i < WAVE_SPIDERS; i++) {
            float a = (float)i * 6.2831853f / WAVE_SPIDERS, r = WAVE_RING - 12.0f - (float)(i % 4) * 4.0f;
            if (Beastie *s = BenchArena::launch_at("beemspider_1", "", r * sinf(a), r * cosf(a))) {
                s->hit_clock = -1.0f;
            }
        }
        uint32_t seed = 7u;
        for (int i = 0; i < WAVE_GUNNERS; i++) {
            arena_.launch("gunner", seed);
        }
        seed = 99u;   // the movers where BenchArena::fill puts them
        for (int i = 0; i < WAVE_ENEMIES - WAVE_PYLONS - WAVE_SPIDERS - WAVE_GUNNERS; i++) {
            arena_.launch(MOVERS[i % 7], seed);
        }
        beasties_update_all();
        for (int k = 0; k < WAVE_PYLONS; k++) {
            std::string a = "p" + std::to_string(k), b = "p" + std::to_string((k + 1) % WAVE_PYLONS);
            fizz_add_to_room("fencefizz-1_1", a.c_str(), "top_x", b.c_str(), "top_x", 100, 0);
            std::string c = "p" + std::to_string((k + 2) % WAVE_PYLONS);
            fizz_add_to_room("fencefizz-1_1", a.c_str(), "mid_x", c.c_str(), "mid_x", 60, 0);
        }
    }

    BenchArena arena_;
    Gamer *ship_ = nullptr;
    bool moved_ = false;
    char cwd_[4096];
};

void BM_HeaviestWaveTick(benchmark::State &state)
{
    Wave wave;
    if (wave.error || !wave.play()) {
        state.SkipWithError(wave.error);
        return;
    }
    // The first play through the stretch grows the pools.
    for (int i = 0; i < WAVE_STRETCH_TICKS; i++) {
        wave.tick();
        wave.step();
    }
    using Clock = std::chrono::steady_clock;
    double particles_ms = 0.0;
    long enemies = 0, bullets = 0, beams = 0, debris = 0, ticks = 0;
    size_t heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!wave.play()) {
            state.SkipWithError(wave.error);
            return;
        }
        size_t heap_before = alloc_count_ours();
        state.ResumeTiming();
        for (int i = 0; i < WAVE_STRETCH_TICKS; i++) {
            wave.tick();
            state.PauseTiming();
            Clock::time_point at = Clock::now();
            wave.step();
            particles_ms += std::chrono::duration<double, std::milli>(Clock::now() - at).count();
            enemies += BenchArena::count();
            bullets += g_bullet_count;
            debris += g_debris_count;
            for (const Fizz *f = g_fizz; f; f = f->next) {
                beams++;
            }
            ticks++;
            benchmark::ClobberMemory();
            state.ResumeTiming();
        }
        heap += alloc_count_ours() - heap_before;
    }
    state.counters["time_per_tick"] =
        benchmark::Counter((double)ticks, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["heap_allocs_per_tick"] = (double)heap / (double)ticks;
    state.counters["enemies"] = (double)enemies / (double)ticks;
    state.counters["bullets"] = (double)bullets / (double)ticks;
    state.counters["beams"] = (double)beams / (double)ticks;
    state.counters["debris"] = (double)debris / (double)ticks;
    state.counters["emitters"] = wave.emitters;
    state.counters["particles_ms"] = particles_ms / (double)ticks;
}
BENCHMARK(BM_HeaviestWaveTick)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
