// The upgrade screen's way of drawing, in the rasterizer alone: three 250 x 420 images with alpha
// made every frame, a card drawn into each (a black ground, a stretched picture, rows of text-like
// boxes and anti-aliased circles, pictures added on top), and the three drawn onto the screen as
// quads. Second argument: drawing workers (0 = the start-up choice). Wall time is the frame's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/detail/Raster.h"

namespace {

int soft_picture(int w, int h) {
    auto p = std::make_shared<plat::Pixels>();
    p->w = w;
    p->h = h;
    p->px.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
            const int a = static_cast<int>(std::clamp(1.2 - std::sqrt(dx * dx + dy * dy) * 2, 0.0, 1.0) * 255);
            p->px[static_cast<std::size_t>(y) * w + x] =
                (static_cast<std::uint32_t>(a) << 24) | static_cast<std::uint32_t>((x * 37) & 0xFF) << 16 | 0x4080u;
        }
    auto img = std::make_shared<plat::Image>();
    img->pixels = std::move(p);
    img->w = w;
    img->h = h;
    return plat::handle_create(plat::Kind::Image, std::move(img));
}

void BM_upgrade_screen(benchmark::State& state) {
    plat::set_draw_workers(static_cast<int>(state.range(0)));
    state.counters["workers"] = plat::draw_workers();
    const int line = soft_picture(64, 64), portrait = soft_picture(200, 300), gauge = soft_picture(40, 300);
    const int back = soft_picture(640, 480);
    constexpr int W = 250, H = 420;
    for (auto _ : state) {
        Gfx_Set_blend(0, 0);
        Gfx_Draw_image(0, 0, back, 0);
        int card[3];
        for (int& c : card) c = Gfx_Make_target(W, H, 1);
        for (int i = 0; i < 3; ++i) {
            Gfx_Set_target(card[i]);
            Gfx_Set_blend(0, 0);
            Gfx_Draw_box(0, 0, W, H, 0, 1);
            Gfx_Set_bright(100, 100, 250);
            Gfx_Draw_stretched(0, 0, W, H, line, 1);
            Gfx_Set_bright(255, 255, 255);
            Gfx_Set_blend(2, 120);
            Gfx_Draw_rotated_f(125, 230, 0.9, 0.0, i == 2 ? gauge : portrait, 1, 0);
            Gfx_Set_blend(1, 255);
            for (int row = 0; row < 24; ++row)  // lines of text: a run of small glyph-sized boxes
                for (int g = 0; g < 14; ++g)
                    Gfx_Draw_box(12 + g * 16, 40 + row * 15, 22 + g * 16, 52 + row * 15, 0xFFFFFF, 1);
            for (int k = 0; k < 3; ++k)
                Gfx_Draw_circle_aa(125.0f + 40 * k - 40, 330.0f, 30.0f, 64, 0x80FF80, 0, 2.0f);
            Gfx_Set_target(GFX_BACK_BUFFER);
        }
        Gfx_Set_blend(0, 0);
        for (int i = 0; i < 3; ++i) {
            const float xl = 25.0f + 150 * i, xr = 275.0f + 150 * i;
            Gfx_Draw_quad(xl, 10 - 4, xr, 10 + 4, xr, 450 + 4, xl, 450 - 4, card[i], 1);
        }
        for (int c : card) Sys_Delete_handle(c);
        plat::raster_flush();
        benchmark::ClobberMemory();
    }
    for (int h : {line, portrait, gauge, back}) Sys_Delete_handle(h);
    plat::set_draw_workers(0);
}
BENCHMARK(BM_upgrade_screen)->Arg(1)->Arg(0)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
