#include "platform/detail/Raster.h"

#include <algorithm>

namespace plat {

Draw_state& draw_state() {
    static Draw_state s;
    return s;
}

Pixels& back_buffer() {
    static Pixels p{640, 480, std::vector<std::uint32_t>(640 * 480, 0xFF000000u)};
    return p;
}

Surface current_surface() {
    Draw_state& st = draw_state();
    if (st.target != -2) {
        if (auto img = handle_get_as<Image>(st.target, Kind::Image); img && img->drawable) {
            Pixels& p = *img->pixels;
            return Surface{p.px.data() + img->y * p.w + img->x, img->w, img->h, p.w, img->has_alpha};
        }
    }
    Pixels& b = back_buffer();
    return Surface{b.px.data(), b.w, b.h, b.w, false};
}

void blend_pixel(int x, int y, std::uint32_t rgb, int coverage) {
    Draw_state& st = draw_state();
    if (x < st.clip_x1 || y < st.clip_y1 || x >= st.clip_x2 || y >= st.clip_y2) return;
    Surface s = current_surface();
    if (x < 0 || y < 0 || x >= s.w || y >= s.h || coverage <= 0) return;
    if (coverage > 255) coverage = 255;
    std::uint32_t& d = s.px[y * s.stride + x];
    const int src[3] = {static_cast<int>((rgb >> 16) & 0xFF) * st.bright_r / 255,
                        static_cast<int>((rgb >> 8) & 0xFF) * st.bright_g / 255,
                        static_cast<int>(rgb & 0xFF) * st.bright_b / 255};
    const int dst[3] = {static_cast<int>((d >> 16) & 0xFF), static_cast<int>((d >> 8) & 0xFF),
                        static_cast<int>(d & 0xFF)};
    const int v = st.blend_value;
    int out[3];
    int a = coverage;  // effective source weight 0-255
    switch (st.blend_mode) {
        case 1: a = coverage * v / 255; [[fallthrough]];
        case 0:
            for (int i = 0; i < 3; ++i) out[i] = (src[i] * a + dst[i] * (255 - a) + 127) / 255;
            break;
        case 2:
            a = coverage * v / 255;
            for (int i = 0; i < 3; ++i) out[i] = std::min(255, dst[i] + (src[i] * a + 127) / 255);
            break;
        case 9:
            a = coverage * v / 255;
            for (int i = 0; i < 3; ++i) {
                int inv = src[i] * (255 - dst[i]) / 255;
                out[i] = dst[i] + ((inv - dst[i]) * a) / 255;
            }
            break;
        case 10:
            a = coverage * v / 255;
            for (int i = 0; i < 3; ++i) out[i] = ((255 - src[i]) * a + dst[i] * (255 - a) + 127) / 255;
            break;
        default:
            for (int i = 0; i < 3; ++i) out[i] = dst[i];
            break;
    }
    std::uint32_t alpha = 0xFF;
    if (s.has_alpha) {
        int da = static_cast<int>(d >> 24);
        alpha = static_cast<std::uint32_t>(std::min(255, a + da * (255 - a) / 255));
    }
    d = (alpha << 24) | (static_cast<std::uint32_t>(out[0]) << 16) | (static_cast<std::uint32_t>(out[1]) << 8) |
        static_cast<std::uint32_t>(out[2]);
}

}  // namespace plat
