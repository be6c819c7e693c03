// The triangle inner loop of the 3D pipeline and the depth buffers.
//
// Scanlines over pixel centres (top-left rule), attributes from plane equations in 1/z space so
// that texture coordinates, light and fog are perspective-correct; the depth test (on 1/z) comes
// before any other per-pixel work.
#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Wraps a non-negative texel index; most textures are powers of two and take the mask.
inline int wrap(int i, int n, int mask) { return mask >= 0 ? (i & mask) : i % n; }

struct Sampler {
    const std::uint32_t* px;
    int w, h, stride, wmask, hmask;
    float fw, fh;
    explicit Sampler(const Texture_view& t)
        : px(t.px), w(t.w), h(t.h), stride(t.stride), wmask((t.w & (t.w - 1)) == 0 ? t.w - 1 : -1),
          hmask((t.h & (t.h - 1)) == 0 ? t.h - 1 : -1), fw(static_cast<float>(t.w)), fh(static_cast<float>(t.h)) {}

    // Coordinates arrive shifted to be about non-negative; clamping the rest keeps the integer
    // conversion defined.
    static float bounded(float x) { return x >= 0.0f ? (x < 1.0e7f ? x : 1.0e7f) : 0.0f; }

    [[gnu::always_inline]] std::uint32_t nearest(float u, float t) const {
        const int x = static_cast<int>(bounded(u * fw)), y = static_cast<int>(bounded(t * fh));
        return px[wrap(y, h, hmask) * stride + wrap(x, w, wmask)];
    }
    [[gnu::always_inline]] std::uint32_t bilinear(float u, float t) const {
        // A whole texture added keeps the half-texel offset non-negative.
        const float x = bounded(u * fw - 0.5f + fw), y = bounded(t * fh - 0.5f + fh);
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        const std::uint32_t fx = static_cast<std::uint32_t>((x - static_cast<float>(ix)) * 256.0f);
        const std::uint32_t fy = static_cast<std::uint32_t>((y - static_cast<float>(iy)) * 256.0f);
        const int x0 = wrap(ix, w, wmask), x1 = wrap(ix + 1, w, wmask);
        const std::uint32_t* r0 = px + wrap(iy, h, hmask) * stride;
        const std::uint32_t* r1 = px + wrap(iy + 1, h, hmask) * stride;
        // Four weights summing to 256; two channels per multiply, each lane stays below 2^16.
        const std::uint32_t w11 = (fx * fy) >> 8, w01 = fx - w11, w10 = fy - w11, w00 = 256 - w01 - w10 - w11;
        const std::uint32_t a = r0[x0], b = r0[x1], c = r1[x0], d = r1[x1];
#if defined(__SSE2__)
        // Eight 16-bit lanes: the four channels of two texels side by side.
        const __m128i zero = _mm_setzero_si128();
        const __m128i ab = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(b), static_cast<int>(a)), zero);
        const __m128i cd = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(d), static_cast<int>(c)), zero);
        const __m128i wab = _mm_set_epi16(static_cast<short>(w01), static_cast<short>(w01), static_cast<short>(w01),
                                          static_cast<short>(w01), static_cast<short>(w00), static_cast<short>(w00),
                                          static_cast<short>(w00), static_cast<short>(w00));
        const __m128i wcd = _mm_set_epi16(static_cast<short>(w11), static_cast<short>(w11), static_cast<short>(w11),
                                          static_cast<short>(w11), static_cast<short>(w10), static_cast<short>(w10),
                                          static_cast<short>(w10), static_cast<short>(w10));
        __m128i sum = _mm_add_epi16(_mm_mullo_epi16(ab, wab), _mm_mullo_epi16(cd, wcd));
        sum = _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
        sum = _mm_srli_epi16(sum, 8);
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
#else
        constexpr std::uint32_t m = 0x00FF00FFu;
        const std::uint32_t rb = (((a & m) * w00 + (b & m) * w01 + (c & m) * w10 + (d & m) * w11) >> 8) & m;
        const std::uint32_t ag =
            ((((a >> 8) & m) * w00 + ((b >> 8) & m) * w01 + ((c >> 8) & m) * w10 + ((d >> 8) & m) * w11) >> 8) & m;
        return rb | (ag << 8);
#endif
    }
};

constexpr int kRun = 16;
constexpr float kMin_iz = 1.0f / (kFar * 4.0f);
// 1 / steps for a run of n + 1 pixels (0 for a single pixel).
constexpr float kInverse[kRun] = {0.0f,        1.0f,        1.0f / 2,  1.0f / 3,  1.0f / 4,  1.0f / 5,
                                  1.0f / 6,    1.0f / 7,    1.0f / 8,  1.0f / 9,  1.0f / 10, 1.0f / 11,
                                  1.0f / 12,   1.0f / 13,   1.0f / 14, 1.0f / 15};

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
    // Copies in locals: the pixel and depth writes could otherwise alias them and force reloads.
    const int alpha = st.alpha;
    const Sampler tx(st.tex);
    const float fog_end = st.fog_end, fog_scale = st.fog_scale;
    const int fog_r = st.fog_r, fog_g = st.fog_g, fog_b = st.fog_b;
    const bool keep_alpha = tg.s.has_alpha;
    const int stride = tg.s.stride, depth_w = tg.s.w;
    std::uint32_t* const pixels = tg.s.px;
    float* const depth = tg.depth;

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
        const float diz = g[0].dx, duz = g[1].dx, dtz = g[2].dx, drz = g[3].dx, dgz = g[4].dx, dbz = g[5].dx;
        // Values over z at the first pixel, and the plain values there.
        float iz = g[0].a0 + g[0].dx * fx + g[0].dy * fy;
        float uz = g[1].a0 + g[1].dx * fx + g[1].dy * fy;
        float tz = g[2].a0 + g[2].dx * fx + g[2].dy * fy;
        float rz = 0, gz = 0, bz = 0;
        if constexpr (gouraud) {
            rz = g[3].a0 + g[3].dx * fx + g[3].dy * fy;
            gz = g[4].a0 + g[4].dx * fx + g[4].dy * fy;
            bz = g[5].a0 + g[5].dx * fx + g[5].dy * fy;
        }
        float* drow = depth + static_cast<std::ptrdiff_t>(y) * depth_w;
        std::uint32_t* prow = pixels + static_cast<std::ptrdiff_t>(y) * stride;

        // Runs of up to kRun pixels: exact values at both ends of a run, straight steps between.
        // The depth test itself always uses the exact 1/z.
        for (int x = xs; x < xe;) {
            const int n = std::min(kRun, xe - x);
            const float steps = static_cast<float>(n - 1);
            const float za = 1.0f / std::max(iz, kMin_iz);
            const float iz_b = iz + diz * steps;
            const float zb = 1.0f / std::max(iz_b, kMin_iz);
            const float k = kInverse[n - 1];
            float u = uz * za, t = tz * za, z = za;
            const float du = ((uz + duz * steps) * zb - u) * k, dt = ((tz + dtz * steps) * zb - t) * k;
            const float dz = (zb - za) * k;
            float cr = 0, cg = 0, cb = 0, dcr = 0, dcg = 0, dcb = 0;
            if constexpr (gouraud) {
                cr = rz * za, cg = gz * za, cb = bz * za;
                dcr = ((rz + drz * steps) * zb - cr) * k;
                dcg = ((gz + dgz * steps) * zb - cg) * k;
                dcb = ((bz + dbz * steps) * zb - cb) * k;
            }
            float izp = iz;
            const int run_end = x + n;
            for (; x < run_end; ++x, izp += diz, u += du, t += dt, z += dz, cr += dcr, cg += dcg, cb += dcb) {
                if (!(izp > drow[x])) continue;
                std::uint32_t texel = 0xFFFFFFFFu;
                if constexpr (tex_mode == 1) texel = tx.nearest(u, t);
                if constexpr (tex_mode == 2) texel = tx.bilinear(u, t);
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
                    mr = static_cast<int>(std::clamp(cr, 0.0f, 1.0f) * 256.0f);
                    mg = static_cast<int>(std::clamp(cg, 0.0f, 1.0f) * 256.0f);
                    mb = static_cast<int>(std::clamp(cb, 0.0f, 1.0f) * 256.0f);
                }
                int r = (static_cast<int>((texel >> 16) & 0xFF) * mr) >> 8;
                int gr = (static_cast<int>((texel >> 8) & 0xFF) * mg) >> 8;
                int b = (static_cast<int>(texel & 0xFF) * mb) >> 8;
                if constexpr (fog) {
                    const int f = static_cast<int>(std::clamp((fog_end - z) * fog_scale, 0.0f, 1.0f) * 256.0f);
                    r = (r * f + fog_r * (256 - f)) >> 8;
                    gr = (gr * f + fog_g * (256 - f)) >> 8;
                    b = (b * f + fog_b * (256 - f)) >> 8;
                }
                drow[x] = izp;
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
                if (keep_alpha) {
                    const int da = static_cast<int>(d >> 24);
                    out_a = static_cast<std::uint32_t>(std::min(255, da + (((255 - da) * a) >> 8)));
                }
                d = (out_a << 24) | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(gr) << 8) |
                    static_cast<std::uint32_t>(b);
            }
            iz += diz * static_cast<float>(n);
            uz += duz * static_cast<float>(n);
            tz += dtz * static_cast<float>(n);
            if constexpr (gouraud) {
                rz += drz * static_cast<float>(n);
                gz += dgz * static_cast<float>(n);
                bz += dbz * static_cast<float>(n);
            }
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
