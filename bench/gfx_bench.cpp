// Speed of the rasterizer on the work the game does most. First argument: 0 portable loops, 1 SSE2,
// 2 AVX2, 3 AVX2 with sixteen-pixel runs (AVX-512); second (where there is one): drawing workers,
// 0 = the start-up choice, -1 = one per core. Without it one worker draws, so that the figures are
// one core's. Each iteration ends with the recorded work done.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Gfx.h"
#include "platform/detail/Raster.h"

namespace {

int picture(int w, int h, bool soft_edge) {
    auto p = std::make_shared<plat::Pixels>();
    p->w = w;
    p->h = h;
    p->px.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
            const double d = std::sqrt(dx * dx + dy * dy) * 2;
            const int a = soft_edge ? static_cast<int>(std::clamp(1.2 - d, 0.0, 1.0) * 255) : 255;
            p->px[y * w + x] = (static_cast<std::uint32_t>(a) << 24) |
                               static_cast<std::uint32_t>((x * 37) & 0xFF) << 16 |
                               static_cast<std::uint32_t>((y * 53) & 0xFF) << 8 | 0x80u;
        }
    auto img = std::make_shared<plat::Image>();
    img->pixels = std::move(p);
    img->w = w;
    img->h = h;
    return plat::handle_create(plat::Kind::Image, std::move(img));
}

struct Placement {
    float x, y;
    double angle;
};

std::vector<Placement> placements(int n) {
    std::vector<Placement> v(static_cast<std::size_t>(n));
    std::uint32_t s = 12345;
    const auto next = [&] {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0;
    };
    for (Placement& p : v)
        p = {static_cast<float>(next() * 640), static_cast<float>(next() * 480), next() * 6.283};
    return v;
}

void set_level(benchmark::State& state, int workers = 1) {
    plat::set_simd_level(static_cast<plat::Simd_level>(state.range(0)));
    if (static_cast<int>(plat::simd_level()) != state.range(0))
        state.SkipWithError("SIMD level not available");
    plat::set_draw_workers(workers < 0 ? static_cast<int>(std::thread::hardware_concurrency()) : workers);
    state.counters["workers"] = plat::draw_workers();
}

void reset() {
    Gfx_Set_blend(0, 0);
    Gfx_Set_bright(255, 255, 255);
    Gfx_Set_sampling(0);
}

void sprites(benchmark::State& state, int size, int mode, int sampling, double angle_scale) {
    set_level(state);
    const int img = picture(size, size, true);
    const auto at = placements(1000);
    Gfx_Set_blend(mode, 255);
    Gfx_Set_sampling(sampling);
    for (auto _ : state) {
        for (const Placement& p : at) Gfx_Draw_rotated_f(p.x, p.y, 1.0, p.angle * angle_scale, img, 1, 0);
        plat::raster_flush();
        benchmark::ClobberMemory();
    }
    reset();
    state.SetItemsProcessed(state.iterations() * 1000);                    // sprites
    state.SetBytesProcessed(state.iterations() * 1000 * size * size * 4);  // "bytes" = 4 x pixels
    state.counters["ns_per_sprite"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_rotated_alpha_bilinear_16(benchmark::State& s) { sprites(s, 16, 1, 1, 1.0); }
void BM_rotated_alpha_bilinear_32(benchmark::State& s) { sprites(s, 32, 1, 1, 1.0); }
// One-texel sprites: what a draw costs before its pixels.
void BM_sprite_setup_1(benchmark::State& s) { sprites(s, 1, 1, 1, 1.0); }
// Large sprites: the per-pixel rate without the per-row and per-sprite setup.
void BM_rotated_alpha_bilinear_128(benchmark::State& s) { sprites(s, 128, 1, 1, 1.0); }
void BM_rotated_additive_32(benchmark::State& s) { sprites(s, 32, 2, 1, 1.0); }
void BM_additive_64(benchmark::State& s) { sprites(s, 64, 2, 0, 0.0); }
void BM_unrotated_alpha_16(benchmark::State& s) { sprites(s, 16, 1, 0, 0.0); }

void BM_fullscreen_layer_half_alpha(benchmark::State& state) {
    set_level(state);
    const int img = picture(640, 480, false);
    Gfx_Set_blend(1, 128);
    for (auto _ : state) {
        Gfx_Draw_image(0, 0, img, 1);
        plat::raster_flush();
        benchmark::ClobberMemory();
    }
    reset();
    state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}

void BM_stretched_layer(benchmark::State& state) {
    set_level(state);
    const int img = picture(320, 240, false);
    Gfx_Set_sampling(1);
    for (auto _ : state) {
        Gfx_Draw_stretched(0, 0, 640, 480, img, 1);
        plat::raster_flush();
        benchmark::ClobberMemory();
    }
    reset();
    state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}

void BM_clear(benchmark::State& state) {
    set_level(state, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        Gfx_Clear_screen();
        plat::raster_flush();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}

// A box on every row band: the set-up once a box, the rows in wide stores.
void BM_boxes(benchmark::State& state) {
    set_level(state, static_cast<int>(state.range(1)));
    Gfx_Set_blend(1, 128);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) Gfx_Draw_box(i * 6, i * 4, i * 6 + 40, i * 4 + 80, 0x336699, 1);
        plat::raster_flush();
        benchmark::ClobberMemory();
    }
    reset();
}

// The stage end: the captured frame (a drawable image) shrunk onto a cleared screen every frame.
void BM_shrink_frame(benchmark::State& state) {
    set_level(state, static_cast<int>(state.range(1)));
    const int capture = Gfx_Make_image(640, 480);
    Gfx_Draw_stretched(0, 0, 640, 480, picture(320, 240, false), 0);
    Gfx_Grab_screen(0, 0, 640, 480, capture, 1);
    Gfx_Set_sampling(1);
    for (auto _ : state) {
        Gfx_Clear_screen();
        Gfx_Draw_stretched(5.0f, 5.0f, 635.0f, 475.0f, capture, 1);
        plat::raster_flush();
        benchmark::ClobberMemory();
    }
    reset();
}

// The reference frame: 4,000 bullets, 1,000 additive effects, a half-alpha layer and a stretched one.
void BM_reference_frame(benchmark::State& state) {
    set_level(state, static_cast<int>(state.range(1)));
    const int bullet = picture(16, 16, true), effect = picture(32, 32, true);
    const int layer = picture(640, 480, false), small = picture(320, 240, false);
    const auto b = placements(4000), e = placements(1000);
    for (auto _ : state) {
        Gfx_Clear_screen();
        Gfx_Set_sampling(1);
        Gfx_Draw_stretched(0, 0, 640, 480, small, 0);
        Gfx_Set_blend(1, 128);
        Gfx_Draw_image(0, 0, layer, 1);
        Gfx_Set_blend(1, 255);
        for (const Placement& p : b) Gfx_Draw_rotated_f(p.x, p.y, 1.0, p.angle, bullet, 1, 0);
        Gfx_Set_blend(2, 255);
        for (const Placement& p : e) Gfx_Draw_rotated_f(p.x, p.y, 1.0, p.angle, effect, 1, 0);
        reset();
        plat::raster_flush();
        benchmark::ClobberMemory();
    }
}

// What the game thread spends on the reference frame's 5,000 sprites while the workers draw: the
// recording alone (the drawing is left out of the time).
void BM_record_sprites(benchmark::State& state) {
    set_level(state, static_cast<int>(state.range(1)));
    const int bullet = picture(16, 16, true), effect = picture(32, 32, true);
    const auto b = placements(4000), e = placements(1000);
    for (auto _ : state) {
        Gfx_Set_sampling(1);
        Gfx_Set_blend(1, 255);
        for (const Placement& p : b) Gfx_Draw_rotated_f(p.x, p.y, 1.0, p.angle, bullet, 1, 0);
        Gfx_Set_blend(2, 255);
        for (const Placement& p : e) Gfx_Draw_rotated_f(p.x, p.y, 1.0, p.angle, effect, 1, 0);
        state.PauseTiming();
        reset();
        plat::raster_flush();
        state.ResumeTiming();
    }
    state.counters["ns_per_sprite"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 5000,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

#define LEVELS Args({0, 1})->Args({1, 1})->Args({2, 1})->Args({3, 1})
BENCHMARK(BM_rotated_alpha_bilinear_16)->LEVELS;
BENCHMARK(BM_rotated_alpha_bilinear_32)->LEVELS;
BENCHMARK(BM_rotated_alpha_bilinear_128)->LEVELS;
BENCHMARK(BM_sprite_setup_1)->LEVELS;
BENCHMARK(BM_rotated_additive_32)->LEVELS;
BENCHMARK(BM_additive_64)->LEVELS;
BENCHMARK(BM_unrotated_alpha_16)->LEVELS;
BENCHMARK(BM_fullscreen_layer_half_alpha)->LEVELS;
BENCHMARK(BM_stretched_layer)->LEVELS;
// With AVX2: one worker, then 2, 4, 8, the start-up choice and one per core.
#define WORKERS Args({2, 1})->Args({2, 2})->Args({2, 4})->Args({2, 8})->Args({2, 0})->Args({2, -1})
#define WORKERS512 Args({3, 1})->Args({3, 2})->Args({3, 4})->Args({3, 8})->Args({3, 0})->Args({3, -1})
BENCHMARK(BM_clear)->WORKERS;
BENCHMARK(BM_boxes)->WORKERS;
BENCHMARK(BM_shrink_frame)->WORKERS->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_shrink_frame)->Args({3, 1})->Args({3, 0})->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_record_sprites)->Args({2, 8})->Unit(benchmark::kMicrosecond);
// Wall time is the frame's time; the CPU time is that of every thread.
BENCHMARK(BM_reference_frame)
    ->LEVELS->Args({2, 2})
    ->Args({2, 4})
    ->Args({2, 8})
    ->Args({2, 0})
    ->Args({2, -1})
    ->WORKERS512
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
