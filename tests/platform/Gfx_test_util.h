#pragma once
// Small pictures and a clean draw state for the drawing tests.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Gfx.h"
#include "platform/Test_control.h"
#include "platform/detail/Raster.h"

namespace gfx_test {

// A picture (not drawable) with the given 0xAARRGGBB texels, row by row.
inline int picture(int w, int h, std::vector<std::uint32_t> px) {
    auto p = std::make_shared<plat::Pixels>();
    p->w = w;
    p->h = h;
    p->px = std::move(px);
    auto img = std::make_shared<plat::Image>();
    img->pixels = std::move(p);
    img->w = w;
    img->h = h;
    return plat::handle_create(plat::Kind::Image, std::move(img));
}

// A texel of a picture or drawable image, with whatever was drawn into it so far.
inline std::uint32_t texel(int h, int x, int y) {
    plat::raster_flush();
    auto img = plat::handle_get_as<plat::Image>(h, plat::Kind::Image);
    return img ? img->at(x, y) : 0xDEADBEEFu;
}

// Back buffer pixel without its (always opaque) alpha.
inline std::uint32_t rgb(int x, int y) { return test_control::Pixel(x, y) & 0xFFFFFFu; }

inline void reset_state() {
    Gfx_Set_target(GFX_BACK_BUFFER);
    Gfx_Set_blend(0, 0);
    Gfx_Set_bright(255, 255, 255);
    Gfx_Set_clip(0, 0, 640, 480);
    Gfx_Set_sampling(0);
    Gfx_Clear_screen();
}

inline int channel_diff(std::uint32_t a, std::uint32_t b) {
    int m = 0;
    for (int s = 0; s < 32; s += 8) {
        const int d = static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF);
        m = d < 0 ? (-d > m ? -d : m) : (d > m ? d : m);
    }
    return m;
}

}  // namespace gfx_test
