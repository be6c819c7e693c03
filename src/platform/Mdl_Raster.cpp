// The triangle inner loop of the 3D pipeline and the depth buffers.
//
// Scanlines over pixel centres (top-left rule), attributes from plane equations in 1/z space so
// that texture coordinates, light and fog are perspective-correct; the depth test (on 1/z) comes
// before any other per-pixel work.
#include <algorithm>
#include <cmath>

#include "platform/detail/Model.h"

namespace plat {
namespace {

struct Depth {
    int w = 0, h = 0;
    std::vector<float> z;
    void fit(int nw, int nh) {
        if (nw != w || nh != h) {
            w = nw;
            h = nh;
            z.assign(static_cast<std::size_t>(std::max(0, w) * std::max(0, h)), 0.0f);
        }
        clear();
    }
    void clear() { std::fill(z.begin(), z.end(), 1.0f / kFar); }
};

Depth& screen_depth() {
    static Depth d;
    return d;
}

// Image targets share one depth buffer. It is cleared when 3D drawing moves to another image and
// with every screen clear, so a model drawn into an image never hides behind an earlier frame.
struct Image_depth {
    Depth d;
    const std::uint32_t* px = nullptr;
    int handle = 0;
    bool stale = true;
};
Image_depth& image_depth() {
    static Image_depth d;
    return d;
}

inline std::uint32_t lerp_channel(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    return a + (((b - a) * f) >> 8);  // f 0-256; wraps correctly in unsigned
}

inline std::uint32_t sample_bilinear(const Texture_view& tx, float u, float t) {
    // Coordinates arrive shifted to be non-negative; adding a whole texture keeps them so after
    // the half-texel offset.
    float x = u * static_cast<float>(tx.w) - 0.5f + static_cast<float>(tx.w);
    float y = t * static_cast<float>(tx.h) - 0.5f + static_cast<float>(tx.h);
    if (!(x >= 0.0f)) x = 0.0f;
    if (!(y >= 0.0f)) y = 0.0f;
    if (x > 1.0e7f) x = 1.0e7f;
    if (y > 1.0e7f) y = 1.0e7f;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const std::uint32_t fx = static_cast<std::uint32_t>((x - static_cast<float>(ix)) * 256.0f);
    const std::uint32_t fy = static_cast<std::uint32_t>((y - static_cast<float>(iy)) * 256.0f);
    const int x0 = ix % tx.w, x1 = (ix + 1) % tx.w;
    const int y0 = iy % tx.h, y1 = (iy + 1) % tx.h;
    const std::uint32_t* r0 = tx.px + y0 * tx.stride;
    const std::uint32_t* r1 = tx.px + y1 * tx.stride;
    const std::uint32_t a = r0[x0], b = r0[x1], c = r1[x0], d = r1[x1];
    std::uint32_t out = 0;
    for (int sh = 0; sh < 32; sh += 8) {
        const std::uint32_t top = lerp_channel((a >> sh) & 0xFF, (b >> sh) & 0xFF, fx) & 0xFFFF;
        const std::uint32_t bot = lerp_channel((c >> sh) & 0xFF, (d >> sh) & 0xFF, fx) & 0xFFFF;
        out |= (lerp_channel(top, bot, fy) & 0xFF) << sh;
    }
    return out;
}

inline std::uint32_t sample_nearest(const Texture_view& tx, float u, float t) {
    float x = u * static_cast<float>(tx.w), y = t * static_cast<float>(tx.h);
    if (!(x >= 0.0f)) x = 0.0f;
    if (!(y >= 0.0f)) y = 0.0f;
    if (x > 1.0e7f) x = 1.0e7f;
    if (y > 1.0e7f) y = 1.0e7f;
    return tx.px[(static_cast<int>(y) % tx.h) * tx.stride + static_cast<int>(x) % tx.w];
}

struct Gradients {
    float a0, dx, dy;  // value at (x0, y0) and its slopes
};

// tex_mode: 0 untextured, 1 nearest, 2 bilinear.
template <int tex_mode, bool gouraud, bool fog>
void fill(const Raster_target& tg, const Raster_vertex* v, const Triangle_style& st, const Raster_vertex* sorted[3],
          const Gradients g[6]) {
    const Raster_vertex& top = *sorted[0];
    const Raster_vertex& mid = *sorted[1];
    const Raster_vertex& bot = *sorted[2];
    const float x0 = v[0].x, y0 = v[0].y;

    int ystart = static_cast<int>(std::ceil(top.y - 0.5f));
    int yend = static_cast<int>(std::ceil(bot.y - 0.5f));
    ystart = std::max(ystart, tg.y1);
    yend = std::min(yend, tg.y2);
    if (ystart >= yend) return;

    const float long_slope = (bot.x - top.x) / (bot.y - top.y);
    const float upper_slope = mid.y > top.y ? (mid.x - top.x) / (mid.y - top.y) : 0.0f;
    const float lower_slope = bot.y > mid.y ? (bot.x - mid.x) / (bot.y - mid.y) : 0.0f;

    // Flat colour for the whole triangle when the light does not vary over it.
    const float cr0 = v[0].r, cg0 = v[0].g, cb0 = v[0].b;
    const int flat_r = static_cast<int>(std::min(cr0, 1.0f) * 256.0f);
    const int flat_g = static_cast<int>(std::min(cg0, 1.0f) * 256.0f);
    const int flat_b = static_cast<int>(std::min(cb0, 1.0f) * 256.0f);
    const int alpha = st.alpha;
    const Texture_view& tx = st.tex;

    for (int y = ystart; y < yend; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        const float xl_long = top.x + (yc - top.y) * long_slope;
        const float xl_short = yc < mid.y ? top.x + (yc - top.y) * upper_slope : mid.x + (yc - mid.y) * lower_slope;
        float xa = std::min(xl_long, xl_short), xb = std::max(xl_long, xl_short);
        // Guard against far-off corners: keep the span in integer range before rounding.
        xa = std::max(xa, static_cast<float>(tg.x1) - 1.0f);
        xb = std::min(xb, static_cast<float>(tg.x2) + 1.0f);
        int xs = static_cast<int>(std::ceil(xa - 0.5f));
        int xe = static_cast<int>(std::ceil(xb - 0.5f));
        xs = std::max(xs, tg.x1);
        xe = std::min(xe, tg.x2);
        if (xs >= xe) continue;

        const float fx = static_cast<float>(xs) + 0.5f - x0, fy = yc - y0;
        float iz = g[0].a0 + g[0].dx * fx + g[0].dy * fy;
        float uz = g[1].a0 + g[1].dx * fx + g[1].dy * fy;
        float tz = g[2].a0 + g[2].dx * fx + g[2].dy * fy;
        float rz = 0, gz = 0, bz = 0;
        if constexpr (gouraud) {
            rz = g[3].a0 + g[3].dx * fx + g[3].dy * fy;
            gz = g[4].a0 + g[4].dx * fx + g[4].dy * fy;
            bz = g[5].a0 + g[5].dx * fx + g[5].dy * fy;
        }
        float* drow = tg.depth + static_cast<std::ptrdiff_t>(y) * tg.s.w;
        std::uint32_t* prow = tg.s.px + static_cast<std::ptrdiff_t>(y) * tg.s.stride;
        const float diz = g[0].dx, duz = g[1].dx, dtz = g[2].dx, drz = g[3].dx, dgz = g[4].dx, dbz = g[5].dx;
        for (int x = xs; x < xe; ++x, iz += diz, uz += duz, tz += dtz, rz += drz, gz += dgz, bz += dbz) {
            if (!(iz > drow[x])) continue;
            const float z = 1.0f / iz;
            std::uint32_t texel = 0xFFFFFFFFu;
            if constexpr (tex_mode == 1) texel = sample_nearest(tx, uz * z, tz * z);
            if constexpr (tex_mode == 2) texel = sample_bilinear(tx, uz * z, tz * z);
            int a = 256;
            if constexpr (tex_mode != 0) {
                const int ta = static_cast<int>(texel >> 24);
                if (ta == 0) continue;
                a = ta + (ta >> 7);
            }
            a = (a * alpha) >> 8;
            if (a <= 0) continue;
            int mr = flat_r, mg = flat_g, mb = flat_b;
            if constexpr (gouraud) {
                mr = static_cast<int>(std::clamp(rz * z, 0.0f, 1.0f) * 256.0f);
                mg = static_cast<int>(std::clamp(gz * z, 0.0f, 1.0f) * 256.0f);
                mb = static_cast<int>(std::clamp(bz * z, 0.0f, 1.0f) * 256.0f);
            }
            int r = (static_cast<int>((texel >> 16) & 0xFF) * mr) >> 8;
            int gr = (static_cast<int>((texel >> 8) & 0xFF) * mg) >> 8;
            int b = (static_cast<int>(texel & 0xFF) * mb) >> 8;
            if constexpr (fog) {
                const int f = static_cast<int>(std::clamp((st.fog_end - z) * st.fog_scale, 0.0f, 1.0f) * 256.0f);
                r = (r * f + st.fog_r * (256 - f)) >> 8;
                gr = (gr * f + st.fog_g * (256 - f)) >> 8;
                b = (b * f + st.fog_b * (256 - f)) >> 8;
            }
            drow[x] = iz;
            std::uint32_t& d = prow[x];
            if (a >= 256) {
                d = 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(gr) << 8) |
                    static_cast<std::uint32_t>(b);
                continue;
            }
            const int dr = static_cast<int>((d >> 16) & 0xFF), dg = static_cast<int>((d >> 8) & 0xFF),
                      db = static_cast<int>(d & 0xFF);
            r = dr + (((r - dr) * a) >> 8);
            gr = dg + (((gr - dg) * a) >> 8);
            b = db + (((b - db) * a) >> 8);
            std::uint32_t out_a = 0xFF;
            if (tg.s.has_alpha) {
                const int da = static_cast<int>(d >> 24);
                out_a = static_cast<std::uint32_t>(std::min(255, da + (((255 - da) * a) >> 8)));
            }
            d = (out_a << 24) | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(gr) << 8) |
                static_cast<std::uint32_t>(b);
        }
    }
}

using Fill_fn = void (*)(const Raster_target&, const Raster_vertex*, const Triangle_style&, const Raster_vertex**,
                         const Gradients*);

template <int tex_mode>
Fill_fn pick(bool gouraud, bool fog) {
    if (gouraud) return fog ? fill<tex_mode, true, true> : fill<tex_mode, true, false>;
    return fog ? fill<tex_mode, false, true> : fill<tex_mode, false, false>;
}

}  // namespace

void clear_depth() {
    screen_depth().clear();
    image_depth().stale = true;
}

float* depth_for(const Surface& s, int target_handle) {
    if (s.w <= 0 || s.h <= 0) return nullptr;
    if (s.px == back_buffer().px.data()) {
        Depth& d = screen_depth();
        if (d.w != s.w || d.h != s.h) d.fit(s.w, s.h);
        return d.z.data();
    }
    Image_depth& id = image_depth();
    if (id.stale || id.px != s.px || id.handle != target_handle || id.d.w != s.w || id.d.h != s.h) {
        id.d.fit(s.w, s.h);
        id.px = s.px;
        id.handle = target_handle;
        id.stale = false;
    }
    return id.d.z.data();
}

void draw_triangle(const Raster_target& tg, const Raster_vertex v[3], const Triangle_style& st) {
    const float area = (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y);
    if (!(std::fabs(area) > 1e-6f)) return;  // degenerate or NaN
    // Whole triangle outside the clip.
    const float minx = std::min({v[0].x, v[1].x, v[2].x}), maxx = std::max({v[0].x, v[1].x, v[2].x});
    const float miny = std::min({v[0].y, v[1].y, v[2].y}), maxy = std::max({v[0].y, v[1].y, v[2].y});
    if (maxx < static_cast<float>(tg.x1) || minx > static_cast<float>(tg.x2) || maxy < static_cast<float>(tg.y1) ||
        miny > static_cast<float>(tg.y2))
        return;

    const Raster_vertex* s[3] = {&v[0], &v[1], &v[2]};
    if (s[1]->y < s[0]->y) std::swap(s[0], s[1]);
    if (s[2]->y < s[1]->y) std::swap(s[1], s[2]);
    if (s[1]->y < s[0]->y) std::swap(s[0], s[1]);
    if (!(s[2]->y > s[0]->y)) return;

    // Plane equations of iz, u*iz, t*iz and the light channels times iz.
    const float inv = 1.0f / area;
    const float e1x = v[1].x - v[0].x, e1y = v[1].y - v[0].y;
    const float e2x = v[2].x - v[0].x, e2y = v[2].y - v[0].y;
    Gradients g[6] = {};
    auto plane = [&](Gradients& out, float a0, float a1, float a2) {
        const float d1 = a1 - a0, d2 = a2 - a0;
        out.a0 = a0;
        out.dx = (d1 * e2y - d2 * e1y) * inv;
        out.dy = (d2 * e1x - d1 * e2x) * inv;
    };
    // Texture coordinates are shifted by whole textures so that they start near 0: sampling then
    // wraps with a remainder of non-negative numbers.
    float ushift = 0, tshift = 0;
    const bool textured = st.tex.px && st.tex.w > 0 && st.tex.h > 0;
    if (textured) {
        ushift = std::floor(std::min({v[0].u, v[1].u, v[2].u}));
        tshift = std::floor(std::min({v[0].t, v[1].t, v[2].t}));
    }
    plane(g[0], v[0].iz, v[1].iz, v[2].iz);
    plane(g[1], (v[0].u - ushift) * v[0].iz, (v[1].u - ushift) * v[1].iz, (v[2].u - ushift) * v[2].iz);
    plane(g[2], (v[0].t - tshift) * v[0].iz, (v[1].t - tshift) * v[1].iz, (v[2].t - tshift) * v[2].iz);
    if (st.gouraud) {
        plane(g[3], v[0].r * v[0].iz, v[1].r * v[1].iz, v[2].r * v[2].iz);
        plane(g[4], v[0].g * v[0].iz, v[1].g * v[1].iz, v[2].g * v[2].iz);
        plane(g[5], v[0].b * v[0].iz, v[1].b * v[1].iz, v[2].b * v[2].iz);
    }
    Fill_fn fn;
    if (!textured)
        fn = pick<0>(st.gouraud, st.fog);
    else if (st.bilinear)
        fn = pick<2>(st.gouraud, st.fog);
    else
        fn = pick<1>(st.gouraud, st.fog);
    fn(tg, v, st, s, g);
}

}  // namespace plat
