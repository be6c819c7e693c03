#include "platform/Gfx.h"

#include <algorithm>
#include <cmath>

#include "platform/detail/Draw_record.h"
#include "platform/detail/Raster.h"

using namespace plat;

namespace {

constexpr int kMaxSide = 8192;

int new_image(int w, int h, bool alpha, bool drawable, std::uint32_t fill) {
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return -1;
    auto px = std::make_shared<Pixels>();
    px->w = w;
    px->h = h;
    px->px.assign(static_cast<std::size_t>(w) * h, fill);
    auto img = std::make_shared<Image>();
    img->pixels = std::move(px);
    img->w = w;
    img->h = h;
    img->has_alpha = alpha;
    img->drawable = drawable;
    return handle_create(Kind::Image, std::move(img));
}

// Draws the whole picture with its corners (u = 0, v = 0), (w, 0), (0, h) placed at p0, p1, p3 and the
// fourth corner at p2 (a parallelogram: one texel map for the whole shape).
int draw_parallelogram(const Image& img, const float* xs, const float* ys, bool trans) {
    Affine u, v;
    if (!parallelogram_maps(xs, ys, img.w, img.h, u, v)) return 0;
    // A drawable image placed pixel for pixel is copied from its own texels: preparing them would
    // cost more than the copy (a blurred capture is drawn so, and blurred again every frame).
    const bool plain = img.drawable && xs[1] - xs[0] == float(img.w) && ys[1] == ys[0] && xs[3] == xs[0] &&
                       ys[3] - ys[0] == float(img.h);
    Texture pre;
    const bool fast = !plain && prepared_texture_of(img, trans, pre);
    draw_textured_polygon(xs, ys, 4, u, v, texture_of(img), trans, nullptr, fast ? &pre : nullptr);
    return 0;
}

int draw_at(double x, double y, int h, int trans) {
    Image* img = image_at(h);
    if (!img) return -1;
    const float xs[4] = {float(x), float(x + img->w), float(x + img->w), float(x)};
    const float ys[4] = {float(y), float(y), float(y + img->h), float(y + img->h)};
    return draw_parallelogram(*img, xs, ys, trans != 0);
}

int isqrt(std::int64_t n) {
    if (n < 0) return -1;
    auto r = static_cast<std::int64_t>(std::sqrt(double(n)));
    while (r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    return static_cast<int>(std::min<std::int64_t>(r, 1 << 30));
}

// Half-width of row dy of the integer disc of radius r (-1 when the row is outside).
int disc_half(int r, int dy) {
    if (r < 0) return -1;
    const std::int64_t R = r, D = dy;
    return isqrt(R * R + R - D * D);
}

}  // namespace

int Gfx_Make_image(int w, int h) { return new_image(w, h, false, true, 0xFF000000u); }

int Gfx_Make_target(int w, int h, int alpha) {
    return new_image(w, h, alpha != 0, true, alpha != 0 ? 0x00000000u : 0xFF000000u);
}

int Gfx_Derive_image(int x, int y, int w, int h, int src) {
    Image* s = image_at(src);
    if (!s || w <= 0 || h <= 0 || x < 0 || y < 0 || x > s->w - w || y > s->h - h) return -1;
    auto img = std::make_shared<Image>(*s);
    img->x = s->x + x;
    img->y = s->y + y;
    img->w = w;
    img->h = h;
    const int h2 = handle_create(Kind::Image, std::move(img));
    name_derived_picture(h2, src);
    return h2;
}

int Gfx_Get_size(int h, int* w, int* hh) {
    Image* img = image_at(h);
    if (w) *w = img ? img->w : 0;
    if (hh) *hh = img ? img->h : 0;
    return img ? 0 : -1;
}

int Gfx_Set_target(int t) {
    Draw_state& st = draw_state();
    Image* img = nullptr;
    if (t != GFX_BACK_BUFFER) {
        img = image_at(t);
        if (!img || !img->drawable) return -1;
    }
    // What was drawn into the old target goes on being drawn while the new one is drawn into
    // (whatever reads its pixels waits for it); setting the target it has leaves the recording as
    // it is. Whatever copies of its pixels were prepared are stale now, and so are those of the
    // new one once it is drawn into.
    if (t != st.target) raster_switch();
    if (Image* old = st.target != GFX_BACK_BUFFER ? image_at(st.target) : nullptr) ++old->pixels->version;
    if (img) ++img->pixels->version;
    st.target = t;
    Surface s = current_surface();
    st.clip_x1 = 0;
    st.clip_y1 = 0;
    st.clip_x2 = s.w;
    st.clip_y2 = s.h;
    return 0;
}

int Gfx_Clear_screen() {
    clear_back_buffer();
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

int Gfx_Draw_image(int x, int y, int img, int trans) {
    if (draw_recording()) record_picture("image", img, {float(x), float(y)}, 1, 0, trans, 0);
    return draw_at(x, y, img, trans);
}
int Gfx_Draw_image_f(float x, float y, int img, int trans) {
    if (draw_recording()) record_picture("image_f", img, {x, y}, 1, 0, trans, 0);
    return draw_at(x, y, img, trans);
}

int Gfx_Draw_rotated_f(float x, float y, double scale, double angle, int h, int trans, int flip) {
    if (draw_recording()) record_picture("rotated", h, {x, y}, scale, angle, trans, flip);
    Image* img = image_at(h);
    if (!img) return -1;
    if (!img->drawable) {
        // Pictures always have prepared texels; the workers set the sprite up.
        Texture pre;
        const bool fast = prepared_texture_of(*img, trans != 0, pre);
        const Texture tex = texture_of(*img);
        if (draw_sprite_later(x, y, scale, angle, img->w, img->h, flip != 0, tex, fast ? &pre : nullptr,
                              trans != 0))
            return 0;
        // Drawn at once: as draw_parallelogram draws a picture, with the texels prepared above.
        float xs[4], ys[4];
        rotated_corners(x, y, scale, angle, img->w, img->h, flip != 0, xs, ys);
        Affine u, v;
        if (parallelogram_maps(xs, ys, img->w, img->h, u, v))
            draw_textured_polygon(xs, ys, 4, u, v, tex, trans != 0, nullptr, fast ? &pre : nullptr);
        return 0;
    }
    float xs[4], ys[4];
    rotated_corners(x, y, scale, angle, img->w, img->h, flip != 0, xs, ys);
    return draw_parallelogram(*img, xs, ys, trans != 0);
}

int Gfx_Draw_stretched(float x1, float y1, float x2, float y2, int h, int trans) {
    if (draw_recording()) record_picture("stretched", h, {x1, y1, x2, y2}, 1, 0, trans, 0);
    Image* img = image_at(h);
    if (!img) return -1;
    const float xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    return draw_parallelogram(*img, xs, ys, trans != 0);
}

int Gfx_Draw_quad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, int h,
                  int trans) {
    if (draw_recording()) record_picture("quad", h, {x0, y0, x1, y1, x2, y2, x3, y3}, 1, 0, trans, 0);
    Image* img = image_at(h);
    if (!img) return -1;
    // One shape: a corner that is not a number draws none of it, not the half without it.
    for (float c : {x0, y0, x1, y1, x2, y2, x3, y3})
        if (!std::isfinite(c)) return 0;
    const Texture tex = texture_of(*img);
    Texture pre;
    // A drawable image is drawn from its own texels: it is drawn into again before most draws of
    // it, and preparing it again each time costs more than the draw saves.
    const Texture* fast = !img->drawable && prepared_texture_of(*img, trans != 0, pre) ? &pre : nullptr;
    const float W = float(img->w), H = float(img->h);
    // Two triangles (0, 1, 2) and (0, 2, 3), each with its own texel map.
    const float ax[3] = {x0, x1, x2}, ay[3] = {y0, y1, y2}, au[3] = {0, W, W}, av[3] = {0, 0, H};
    const float bx[3] = {x0, x2, x3}, by[3] = {y0, y2, y3}, bu[3] = {0, W, 0}, bv[3] = {0, H, H};
    Affine u, v;
    if (affine_from_triangle(ax, ay, au, av, u, v)) draw_textured_polygon(ax, ay, 3, u, v, tex, trans != 0, nullptr, fast);
    if (affine_from_triangle(bx, by, bu, bv, u, v)) draw_textured_polygon(bx, by, 3, u, v, tex, trans != 0, nullptr, fast);
    return 0;
}

int Gfx_Draw_primitive(const Vertex2d* vx, int n, int, int h, int trans) {
    if (draw_recording()) record_primitive(vx, n, h, trans);
    Image* img = image_at(h);
    if (!img || !vx || n < 3) return -1;
    const Texture tex = texture_of(*img);
    Texture pre;
    const Texture* fast = !img->drawable && prepared_texture_of(*img, trans != 0, pre) ? &pre : nullptr;  // as a quad
    for (int i = 0; i + 2 < n; ++i) {
        const Vertex2d* t = vx + i;
        const float xs[3] = {t[0].x, t[1].x, t[2].x}, ys[3] = {t[0].y, t[1].y, t[2].y};
        const float tu[3] = {t[0].u * img->w, t[1].u * img->w, t[2].u * img->w};
        const float tv[3] = {t[0].v * img->h, t[1].v * img->h, t[2].v * img->h};
        // Texel places that are not numbers would map every pixel to some arbitrary texel.
        if (!std::isfinite(tu[0] + tu[1] + tu[2]) || !std::isfinite(tv[0] + tv[1] + tv[2])) continue;
        Affine u, v;
        if (!affine_from_triangle(xs, ys, tu, tv, u, v)) continue;
        Affine colours[4];
        const float one[4][3] = {{float(t[0].r), float(t[1].r), float(t[2].r)},
                                 {float(t[0].g), float(t[1].g), float(t[2].g)},
                                 {float(t[0].b), float(t[1].b), float(t[2].b)},
                                 {float(t[0].a), float(t[1].a), float(t[2].a)}};
        for (int c = 0; c < 4; ++c) {
            Affine unused;
            affine_from_triangle(xs, ys, one[c], one[c], colours[c], unused);
        }
        draw_textured_polygon(xs, ys, 3, u, v, tex, trans != 0, colours, fast);
    }
    return 0;
}

int Gfx_Draw_box(int x1, int y1, int x2, int y2, int colour, int fill) {
    if (draw_recording()) record_shape("box", {float(x1), float(y1), float(x2), float(y2)}, 0, colour, fill, 0);
    // Sides far off any surface stay off it after clamping, so the arithmetic below cannot overflow.
    const auto c = [](int v) { return std::clamp(v, -1, kMaxSide + 1); };
    x1 = c(x1), y1 = c(y1), x2 = c(x2), y2 = c(y2);
    const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    const std::uint32_t rgb = static_cast<std::uint32_t>(colour);
    if (l >= r || t >= b) return 0;
    if (fill || r - l <= 2 || b - t <= 2) {
        fill_rect(l, t, r, b, rgb);
        return 0;
    }
    // One-pixel outline, each pixel once (blending twice would show at the corners).
    fill_rect(l, t, r, t + 1, rgb);
    fill_rect(l, b - 1, r, b, rgb);
    fill_rect(l, t + 1, l + 1, b - 1, rgb);
    fill_rect(r - 1, t + 1, r, b - 1, rgb);
    return 0;
}

int Gfx_Draw_circle(int x, int y, int r, int colour, int fill, int thickness) {
    if (draw_recording()) record_shape("circle", {float(x), float(y)}, r, colour, fill, thickness);
    if (r < 0) return 0;
    r = std::min(r, 1 << 24);  // larger discs cover any surface; keeps the arithmetic in range
    const std::uint32_t rgb = static_cast<std::uint32_t>(colour);
    const int inner = r - std::clamp(thickness, 1, r + 1) + 1;  // the ring keeps pixels outside this disc's interior
    const Surface s = current_surface();
    const auto span = [&](int row, std::int64_t from, std::int64_t to) {  // to included
        from = std::max<std::int64_t>(from, -1);
        to = std::min<std::int64_t>(to, s.w);
        if (from <= to) blend_row(static_cast<int>(from), row, static_cast<int>(to - from + 1), rgb, nullptr);
    };
    const int top = static_cast<int>(std::max<std::int64_t>(-std::int64_t(r), -std::int64_t(y) - 1));
    const int bottom = static_cast<int>(std::min<std::int64_t>(r, std::int64_t(s.h) - y));
    for (int dy = top; dy <= bottom; ++dy) {
        const int hw = disc_half(r, dy);
        if (hw < 0) continue;
        const int row = y + dy;
        if (fill) {
            span(row, std::int64_t(x) - hw, std::int64_t(x) + hw);
            continue;
        }
        int ihw = -1;
        if (inner >= 0) {
            const int a = disc_half(inner, dy), b = disc_half(inner, dy - 1), c = disc_half(inner, dy + 1);
            if (a >= 0 && b >= 0 && c >= 0) ihw = std::min({a - 1, b, c});
        }
        if (ihw < 0) {
            span(row, std::int64_t(x) - hw, std::int64_t(x) + hw);
        } else {
            span(row, std::int64_t(x) - hw, std::int64_t(x) - ihw - 1);
            span(row, std::int64_t(x) + ihw + 1, std::int64_t(x) + hw);
        }
    }
    return 0;
}

int Gfx_Draw_line(int x1, int y1, int x2, int y2, int colour, int thickness) {
    if (draw_recording()) record_shape("line", {float(x1), float(y1), float(x2), float(y2)}, 0, colour, 0, thickness);
    const std::uint32_t rgb = static_cast<std::uint32_t>(colour);
    if (x1 == x2 && y1 == y2) return 0;
    const auto far = [](int v) { return v < -65536 || v > 65536; };
    if (far(x1) || far(y1) || far(x2) || far(y2)) thickness = std::max(thickness, 1);  // walked as a band below
    else if (thickness <= 1) {
        // The end point is left out, so joined lines do not blend their shared point twice.
        const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1), sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        int err = dx + dy, x = x1, y = y1;
        while (x != x2 || y != y2) {
            blend_row(x, y, 1, rgb, nullptr);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
        return 0;
    }
    const double dx = double(x2) - x1, dy = double(y2) - y1, len = std::sqrt(dx * dx + dy * dy);
    const double nx = -dy / len * thickness / 2.0, ny = dx / len * thickness / 2.0;
    const double ax = x1 + 0.5, ay = y1 + 0.5, bx = x2 + 0.5, by = y2 + 0.5;
    const float xs[4] = {float(ax + nx), float(bx + nx), float(bx - nx), float(ax - nx)};
    const float ys[4] = {float(ay + ny), float(by + ny), float(by - ny), float(ay - ny)};
    fill_polygon(xs, ys, 4, rgb);
    return 0;
}

int Gfx_Draw_circle_aa(float x, float y, float r, int, int colour, int fill, float thickness) {
    if (draw_recording()) record_shape("circle_aa", {x, y}, r, colour, fill, thickness);
    if (!(r >= 0) || !std::isfinite(r) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(thickness)) return 0;
    const double half = fill ? 0.0 : std::max(0.0, double(thickness)) / 2.0;
    const double reach = r + half + 1.0;
    const Surface s = current_surface();
    const auto lo = [](double v, int hi) { return static_cast<int>(std::clamp(std::floor(v), 0.0, double(hi))); };
    const int y0 = lo(y - reach, s.h), y1 = lo(y + reach + 1.0, s.h);
    const int x0 = lo(x - reach, s.w), x1 = lo(x + reach + 1.0, s.w);
    if (x0 >= x1) return 0;
    std::vector<std::uint8_t> cov(static_cast<std::size_t>(x1 - x0));
    // Coverage falls from full to none between the distances full_out and none_out (and, for a
    // ring, rises between none_in and full_in). Only pixels whose squared distance is not clearly
    // on one side of those take the distance itself; the margin is far wider than any rounding of
    // the squares, so every pixel keeps the coverage the distance gives it.
    const double none_out = fill ? r + 0.5 : r + half + 0.5, full_out = fill ? r - 0.5 : r + half - 0.5;
    const double none_in = fill ? -1.0 : r - half - 0.5, full_in = fill ? -1.0 : r - half + 0.5;
    constexpr double kMargin = 1e-9;
    const auto sq = [](double v) { return v * v; };
    const double q_none_out = sq(none_out) * (1 + kMargin);
    const double q_none_in = none_in > 0 ? sq(none_in) * (1 - kMargin) : -1.0;
    const bool has_full = full_out > 0 && full_in < full_out;
    const double q_full_out = has_full ? sq(full_out) * (1 - kMargin) : -1.0;
    const double q_full_in = has_full && full_in > 0 ? sq(full_in) * (1 + kMargin) : -1.0;
    for (int py = y0; py < y1; ++py) {
        const double dy = py + 0.5 - y, dy2 = dy * dy;
        int first = x1, last = x0 - 1;
        for (int px = x0; px < x1; ++px) {
            const double dx = px + 0.5 - x, q = dx * dx + dy2;
            int v;
            if (q >= q_none_out || q <= q_none_in) {
                v = 0;
            } else if (q <= q_full_out && q >= q_full_in) {
                v = 255;
            } else {
                const double d = std::hypot(dx, dy);
                const double c = fill ? r + 0.5 - d : half + 0.5 - std::fabs(d - r);
                v = static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
            }
            cov[px - x0] = static_cast<std::uint8_t>(v);
            if (v > 0) {
                first = std::min(first, px);
                last = px;
            }
        }
        // Pixels of no coverage are left as they are: the row is cut to those that have some.
        if (first <= last)
            blend_row(first, py, last - first + 1, static_cast<std::uint32_t>(colour), cov.data() + (first - x0));
    }
    return 0;
}
