// The effects' heaviest moment: the first ship's bomb has just shattered the play area into 460
// tiles while a boss breaks up in a storm of leaves, over a screen of 2,000 boss bullets. Every
// iteration is one frame: the effects step and draw in their layers, the bullets move and draw.
// With several drawing workers the calls only record; the draw is timed through to its pixels, and
// the per-layer figures (the time of the calls alone) mean drawing only with one worker.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/Load_Main.h"
#include "effects/Effect_main.h"
#include "field/P_Bullet.h"
#include "platform/Gfx.h"
#include "platform/Rnd.h"
#include "platform/detail/Raster.h"

namespace {

// The layers of a play frame, in the order the stage draws them.
constexpr int Layers[] = {74, 95, 78, 33,  36, 37, 75,  61,  64, 67, 68, 10, 80,  16,  17,  18, 19,
                          20, 21, 99, 53,  2,  73, 107, 13,  77, 11, 94, 69, 79,  100, 102, 93, 54,
                          55, 56, 57, 106, 9,  14, 15,  105, 58, 59, 52, 51, 32,  31,  4,   5,  3,
                          6,  60, 1,  96,  97, 98, 87,  90,  85, 88, 86, 89, 103, 104, 0,   8,  101};

int disc(int size, int r, int g, int b) {
    const int h = Gfx_Make_target(size, size, 1);
    Gfx_Set_target(h);
    Gfx_Draw_circle(size / 2, size / 2, size / 2 - 1, Gfx_Make_color(r, g, b), 1, 1);
    Gfx_Set_target(GFX_BACK_BUFFER);
    return h;
}

struct Scene {
    Area_rect rect{120.0f, 20.0f, 520.0f, 460.0f};
    Float_pair ship{200.0f, 400.0f};
    Float_pair boss_at{200.0f, 120.0f};
    B_Bullet bullets{&rect};
    std::vector<Effect_obj> saved;
    Emitter_rec saved_break;

    Scene() {
        Rnd_Seed(1);
        Effect_main& fx = Singleton<Effect_main>::Get();
        fx.Build_pools();
        fx.Set_play_area(&rect);
        fx.player_pos = &ship;
        fx.boss_pos = &boss_at;
        fx.boss_burst_image = disc(64, 255, 200, 120);
        fx.delete_image = disc(30, 255, 255, 255);
        for (int& h : fx.leaf_tiles) h = disc(44, 220, 80, 40);

        Load_Main& pictures = Singleton<Load_Main>::Get();
        const int bullet = disc(16, 255, 200, 100);
        for (auto& row : pictures.bullet_graph) row.fill(bullet);
        for (int i = 0; i < 2000; ++i) {
            const int b = bullets.Fire_bullet(200.0f, 200.0f, i % 80);
            bullets.Rec(b).angle = i * 0.01;
            bullets.Rec(b).speed = 0.0001f;  // stays on screen for the whole run
        }

        // The boss breaks: the leaves of phase 1 and the hundred of phase 2.
        fx.Enter(13, 0.0f, 0.0f, 1.0);
        for (int f = 0; f < 51 + 6; ++f) fx.Update_break_seq();
        // The bomb: something to capture, then its frame 160.
        Gfx_Clear_screen();
        bullets.Draw(1, 0);
        fx.Enter(33, 200.0f, 350.0f, 300.0);
        fx.screen_event->frame = 160;
        fx.Draw_screen_event(33);
        for (const auto& r : fx.records) saved.push_back(*r);
        saved_break = *fx.break_seq;
    }

    // Every frame starts from the same moment, so that each iteration does the same work.
    void Rewind() {
        Effect_main& fx = Singleton<Effect_main>::Get();
        for (std::size_t i = 0; i < saved.size(); ++i) *fx.records[i] = saved[i];
        *fx.break_seq = saved_break;
        fx.screen_event->active = 1;
        fx.screen_event->kind = 33;
        fx.screen_event->frame = 170;
    }
};

void BM_HeavyEffectsMoment(benchmark::State& state) {
    plat::set_draw_workers(static_cast<int>(state.range(0)));
    state.counters["workers"] = plat::draw_workers();
    Scene s;
    Effect_main& fx = Singleton<Effect_main>::Get();
    using clock = std::chrono::steady_clock;
    double update_us = 0.0, draw_us = 0.0, bullets_us = 0.0, break_us = 0.0, tiles_us = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.Rewind();
        state.ResumeTiming();
        const auto t0 = clock::now();
        fx.Update();
        const auto t1 = clock::now();
        Gfx_Clear_screen();
        for (int k : Layers) {
            const auto l0 = clock::now();
            fx.Draw_kind(k, 1, 0);
            const double us = std::chrono::duration<double, std::micro>(clock::now() - l0).count();
            if (k == 13) break_us += us;
            if (k == 33) tiles_us += us;
            if (k == 78) fx.Draw_screen_event(33);
        }
        plat::raster_flush();
        const auto t2 = clock::now();
        s.bullets.Update();
        s.bullets.Draw(1, 0);
        plat::raster_flush();
        const auto t3 = clock::now();
        update_us += std::chrono::duration<double, std::micro>(t1 - t0).count();
        draw_us += std::chrono::duration<double, std::micro>(t2 - t1).count();
        bullets_us += std::chrono::duration<double, std::micro>(t3 - t2).count();
        ++frames;
        benchmark::ClobberMemory();
    }
    int live = 0;
    for (const auto& r : fx.records) live += r->active != 0 ? 1 : 0;
    state.counters["effect_records"] = live;
    state.counters["effects_update_us"] = update_us / static_cast<double>(frames);
    state.counters["effects_draw_us"] = draw_us / static_cast<double>(frames);
    state.counters["bullets_us"] = bullets_us / static_cast<double>(frames);
    // The boss break's explosions and leaves, and the bomb's tiles, of the draw above.
    state.counters["break_layer_us"] = break_us / static_cast<double>(frames);
    state.counters["tile_layer_us"] = tiles_us / static_cast<double>(frames);
    fx.Reset();
    plat::set_draw_workers(0);
}
// 0: the start-up count of drawing workers; 1: every draw at once on this thread.
BENCHMARK(BM_HeavyEffectsMoment)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
