/*
 * Times the font calls through integer handles: making and closing fonts, measuring a string with
 * a fresh font, and drawing a formatted line or a large banner. A font made with Fnt_Create is
 * given back with Sys_Close_handle.
 */
#include <benchmark/benchmark.h>

#include "platform/Fnt.h"
#include "platform/Sys.h"

namespace {

// A spell banner closes and re-makes its font every frame at every size from 155 down to 3.
void BM_banner_recreate_all_sizes(benchmark::State& state) {
    for (auto _ : state) {
        for (int size = 155; size >= 3; --size) {
            int f = Fnt_Create(L"HGPｺﾞｼｯｸE", size, 9, 3);
            benchmark::DoNotOptimize(Fnt_Format_width_font(f, L"符「スペルカード」", 64));
            Sys_Close_handle(f);
        }
    }
    // Sizes 155 down to 3 inclusive are 155 - 3 + 1 = 153 fonts, so an item is one font; change
    // this with the loop bounds.
    state.SetItemsProcessed(state.iterations() * 153);
}
BENCHMARK(BM_banner_recreate_all_sizes)->Unit(benchmark::kMillisecond);

void BM_create_close(benchmark::State& state) {
    for (auto _ : state) {
        int f = Fnt_Create(L"MS UI Gothic", 14, 6, 2);
        benchmark::DoNotOptimize(f);
        Sys_Close_handle(f);
    }
}
BENCHMARK(BM_create_close);

void BM_draw_line_16px(benchmark::State& state) {
    for (auto _ : state)
        Fnt_Draw_format(10, 10, 0xFFFFFF, L"%s %09d %4.2ffps", L"ゲームを終了します", 123456789, 59.94);
}
BENCHMARK(BM_draw_line_16px);

void BM_draw_banner_155px(benchmark::State& state) {
    // Made once before the loop, so its creation stays out of the figure.
    int f = Fnt_Create(L"HGPｺﾞｼｯｸE", 155, 9, 3);
    for (auto _ : state) Fnt_Draw_text(0, 100, 0xDCDCDC, f, L"符「テスト」");
    Sys_Close_handle(f);
}
BENCHMARK(BM_draw_banner_155px)->Unit(benchmark::kMicrosecond);

}  // namespace
