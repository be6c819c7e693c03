#include "platform/Gfx.h"

#include <algorithm>

#include "platform/detail/Raster.h"

using namespace plat;

namespace plat {
std::shared_ptr<Image> decode_image(const std::vector<std::uint8_t>&) { return nullptr; }
}  // namespace plat

// Provisional: pictures and drawing forms come with the rasterizer work; the draw state is real.
int Gfx_Load_image(const wchar_t*, int) { return -1; }
int Gfx_Load_tiles(const wchar_t*, int count, int, int, int, int, int* out) {
    for (int i = 0; out && i < count; ++i) out[i] = -1;
    return -1;
}
int Gfx_Make_image(int, int) { return -1; }
int Gfx_Make_target(int, int, int) { return -1; }
int Gfx_Derive_image(int, int, int, int, int) { return -1; }
int Gfx_Get_size(int, int* w, int* h) {
    if (w) *w = 0;
    if (h) *h = 0;
    return -1;
}
int Gfx_Grab_screen(int, int, int, int, int, int) { return -1; }
int Gfx_Filter_image(int, int, int, int) { return -1; }
int Gfx_Save_jpeg(int, int, int, int, const wchar_t*, int) { return -1; }

int Gfx_Set_target(int t) {
    Draw_state& st = draw_state();
    st.target = t;
    Surface s = current_surface();
    if (t != -2 && s.px == back_buffer().px.data()) st.target = -2;
    st.clip_x1 = 0;
    st.clip_y1 = 0;
    st.clip_x2 = s.w;
    st.clip_y2 = s.h;
    return st.target == t ? 0 : -1;
}

int Gfx_Clear_screen() {
    Pixels& b = back_buffer();
    std::fill(b.px.begin(), b.px.end(), 0xFF000000u);
    clear_depth();
    return 0;
}

int Gfx_Present() {
    static Pixels shown;
    shown = back_buffer();
    draw_debug_overlay(shown);
    present_frame(shown.px.data(), shown.w, shown.h);
    return 0;
}

int Gfx_Set_blend(int mode, int value) {
    draw_state().blend_mode = mode;
    draw_state().blend_value = std::clamp(value, 0, 255);
    return 0;
}
int Gfx_Set_bright(int r, int g, int b) {
    Draw_state& st = draw_state();
    st.bright_r = std::clamp(r, 0, 255);
    st.bright_g = std::clamp(g, 0, 255);
    st.bright_b = std::clamp(b, 0, 255);
    return 0;
}
int Gfx_Set_clip(int x1, int y1, int x2, int y2) {
    Draw_state& st = draw_state();
    st.clip_x1 = x1;
    st.clip_y1 = y1;
    st.clip_x2 = x2;
    st.clip_y2 = y2;
    return 0;
}
int Gfx_Set_sampling(int mode) {
    draw_state().sampling = mode;
    return 0;
}
int Gfx_Make_color(int r, int g, int b) {
    return (std::clamp(r, 0, 255) << 16) | (std::clamp(g, 0, 255) << 8) | std::clamp(b, 0, 255);
}

int Gfx_Draw_image(int, int, int, int) { return -1; }
int Gfx_Draw_image_f(float, float, int, int) { return -1; }
int Gfx_Draw_rotated_f(float, float, double, double, int, int, int) { return -1; }
int Gfx_Draw_stretched(float, float, float, float, int, int) { return -1; }
int Gfx_Draw_quad(float, float, float, float, float, float, float, float, int, int) { return -1; }
int Gfx_Draw_primitive(const Vertex2d*, int, int, int, int) { return -1; }
int Gfx_Draw_box(int x1, int y1, int x2, int y2, int colour, int fill) {
    if (!fill) return -1;
    for (int y = std::min(y1, y2); y < std::max(y1, y2); ++y)
        for (int x = std::min(x1, x2); x < std::max(x1, x2); ++x)
            blend_pixel(x, y, static_cast<std::uint32_t>(colour), 255);
    return 0;
}
int Gfx_Draw_circle(int, int, int, int, int, int) { return -1; }
int Gfx_Draw_line(int, int, int, int, int, int) { return -1; }
int Gfx_Draw_circle_aa(float, float, float, int, int, int, float) { return -1; }
