#include "platform/detail/Raster.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>
#include <type_traits>
#include <typeinfo>

#include <fstream>
#include <sstream>

#include <sched.h>
#include <time.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/detail/Gfx_kernels.h"
#include "platform/detail/Model.h"

namespace plat {

Image* image_at(int h) {
    Resource* r = handle_peek(h, Kind::Image);
    if (!r) return nullptr;
    // Every resource of the image kind is an Image: an exact type check is cheaper than a dynamic
    // cast (this runs once per sprite).
    const Resource& res = *r;
    if (typeid(res) == typeid(Image)) return static_cast<Image*>(r);
    return dynamic_cast<Image*>(r);
}

Draw_state& draw_state() {
    static Draw_state s;
    return s;
}

namespace {

Pixels& screen() {
    static Pixels p{640, 480, std::vector<std::uint32_t>(640 * 480, 0xFF000000u)};
    return p;
}

}  // namespace

Pixels& back_buffer() {
    raster_flush();
    return screen();
}

const std::uint32_t* back_buffer_pixels() { return screen().px.data(); }

Surface current_surface() {
    Draw_state& st = draw_state();
    if (st.target != -2) {
        if (auto* img = image_at(st.target); img && img->drawable) {
            Pixels& p = *img->pixels;
            return Surface{p.px.data() + img->y * p.w + img->x, img->w, img->h, p.w, img->has_alpha};
        }
    }
    Pixels& b = screen();
    return Surface{b.px.data(), b.w, b.h, b.w, false};
}

Blend_setup blend_setup(const Draw_state& st, int tint_r, int tint_g, int tint_b, int tint_a) {
    Blend_setup b;
    b.mode = st.blend_mode;
    if (b.mode != 0 && b.mode != 1 && b.mode != 2 && b.mode != 9 && b.mode != 10) {
        b.none = true;
        b.mode = 0;
    }
    const auto ch = [](int x) { return static_cast<std::uint32_t>(std::clamp(x, 0, 255)); };
    const std::uint32_t bright[3] = {ch(st.bright_r), ch(st.bright_g), ch(st.bright_b)};
    const std::uint32_t tint[3] = {ch(tint_r), ch(tint_g), ch(tint_b)};
    const std::uint32_t value = b.mode == 0 ? 255 : ch(st.blend_value);
    const std::uint32_t ta = ch(tint_a);
    b.mul_a = ta == 255 ? value : div255(value * ta);
    // The source is premultiplied: whatever scales its alpha scales its colour too, so the colour
    // never exceeds the alpha (the blends rely on that to stay within 0-255).
    for (int i = 0; i < 3; ++i) {
        std::uint32_t c = bright[i];
        if (tint[i] != 255) c = div255(c * tint[i]);
        if (value != 255) c = div255(c * value);
        b.mul_c[i] = ta == 255 ? c : div255(c * ta);
    }
    return b;
}

namespace {

Clip_rect clip_of(const Draw_state& st, const Surface& s) {
    return Clip_rect{std::max(st.clip_x1, 0), std::max(st.clip_y1, 0), std::min(st.clip_x2, s.w),
                     std::min(st.clip_y2, s.h)};
}

bool same_state(const Draw_state& a, const Draw_state& b) {
    return a.blend_mode == b.blend_mode && a.blend_value == b.blend_value && a.bright_r == b.bright_r &&
           a.bright_g == b.bright_g && a.bright_b == b.bright_b && a.clip_x1 == b.clip_x1 &&
           a.clip_y1 == b.clip_y1 && a.clip_x2 == b.clip_x2 && a.clip_y2 == b.clip_y2 &&
           a.sampling == b.sampling && a.target == b.target;
}

// What one draw needs to run: the surface, the state it was made under, the clip (the state's,
// cut to the surface and to the band being drawn), the state's blend set-up and the inner loops.
struct Exec {
    Surface s;
    const Draw_state* st;
    Clip_rect clip;
    const Blend_setup* base;
    const Kernels* k;
};

}  // namespace

Clip_rect clip_rect(const Surface& s) { return clip_of(draw_state(), s); }

namespace {

// ceil of a value already clamped to the clip rectangle.
int ceil_int(double x) {
    auto i = static_cast<int>(x);
    if (static_cast<double>(i) < x) ++i;
    return i;
}

bool finite_points(const float* xs, const float* ys, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return false;
    return true;
}

// A polygon side from its upper end (xa, ya) down to yb.
struct Edge {
    double xa, ya, yb, slope;
};

// For scan_convex's callers that take a run of rows between two sides in one go: false leaves
// the rows to the row visitor.
struct No_run {
    bool operator()(const Edge&, const Edge&, int, int) const { return false; }
};

// Visits the rows of a convex polygon: pixels whose centres lie inside, left and top edges in,
// right and bottom edges out, so polygons sharing an edge neither overlap nor leave a gap.
// run(a, b, y, next): offered every run of rows y to next (excluded) that meets only sides a and
// b; it must visit them exactly as the row visitor would be called for them.
template <class Row, class Run = No_run>
void scan_convex(const float* xs, const float* ys, int n, const Clip_rect& clip, Row&& row,
                 Run&& run = Run{}) {
    if (n < 3 || clip.empty() || !finite_points(xs, ys, n)) return;
    Edge edges[8];
    int m = 0;
    double ymin = ys[0], ymax = ys[0];
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 == n ? 0 : i + 1;
        double xa = xs[i], ya = ys[i], xb = xs[j], yb = ys[j];
        ymin = std::min(ymin, ya);
        ymax = std::max(ymax, ya);
        if (ya == yb) continue;
        if (ya > yb) {
            std::swap(xa, xb);
            std::swap(ya, yb);
        }
        edges[m++] = Edge{xa, ya, yb, (xb - xa) / (yb - ya)};
    }
    const int y0 = ceil_int((std::clamp(ymin - 0.5, double(clip.y1), double(clip.y2))));
    const int y1 = ceil_int((std::clamp(ymax - 0.5, double(clip.y1), double(clip.y2))));
    const auto emit = [&](int y, double xl, double xr) __attribute__((always_inline)) {
        if (!(xl < xr)) return;  // also refuses NaN
#if defined(__x86_64__)
        // Both ends at once, each exactly as ceil_int(clamp(x - 0.5, clip)) (the clip is not negative).
        __m128d t = _mm_sub_pd(_mm_set_pd(xr, xl), _mm_set1_pd(0.5));
        t = _mm_min_pd(_mm_max_pd(t, _mm_set1_pd(double(clip.x1))), _mm_set1_pd(double(clip.x2)));
        const __m128i whole = _mm_cvttpd_epi32(t);
        const __m128i up = _mm_castpd_si128(_mm_cmplt_pd(_mm_cvtepi32_pd(whole), t));
        const __m128i ends = _mm_sub_epi32(whole, _mm_shuffle_epi32(up, _MM_SHUFFLE(3, 3, 2, 0)));
        const int x0 = _mm_cvtsi128_si32(ends), x1 = _mm_cvtsi128_si32(_mm_srli_si128(ends, 4));
#else
        const int x0 = ceil_int((std::clamp(xl - 0.5, double(clip.x1), double(clip.x2))));
        const int x1 = ceil_int((std::clamp(xr - 0.5, double(clip.x1), double(clip.x2))));
#endif
        if (x0 < x1) row(y, x0, x1);
    };
    bool upright = true;  // only vertical sides: an axis-aligned rectangle, one span for every row
    for (int i = 0; i < m; ++i) upright &= edges[i].slope == 0;
    if (upright && m == 2) {
        const double xl = std::min(edges[0].xa, edges[1].xa), xr = std::max(edges[0].xa, edges[1].xa);
        for (int y = y0; y < y1; ++y) emit(y, xl, xr);
        return;
    }
    // Each edge's rows, worked out once: row y meets the edge when ya <= y + 0.5 < yb, that is
    // ceil(ya - 0.5) <= y < ceil(yb - 0.5) (exact: the points are floats, the rows few).
    int r0[8], r1[8];
    const auto row_of = [&](double t) { return ceil_int(std::clamp(t - 0.5, double(y0), double(y1))); };
    for (int i = 0; i < m; ++i) {
        r0[i] = row_of(edges[i].ya);
        r1[i] = row_of(edges[i].yb);
    }
    // Between rows where an edge starts or ends, the same edges are met: the rows of such a run
    // take their crossings from those edges alone, computed as for any single row.
    for (int y = y0; y < y1;) {
        const Edge* on[8];
        int k = 0, next = y1;
        for (int i = 0; i < m; ++i) {
            if (r0[i] > y) {
                next = std::min(next, r0[i]);
            } else if (y < r1[i]) {
                on[k++] = &edges[i];
                next = std::min(next, r1[i]);
            }
        }
        if (k < 2) {  // one crossing or none: no pixel centre lies inside
            y = next;
            continue;
        }
        if (k == 2) {
            const Edge a = *on[0], b = *on[1];
            if (run(a, b, y, next)) {
                y = next;
                continue;
            }
#if defined(__x86_64__)
            // Both crossings at once, each as the line below computes it.
            const __m128d exa = _mm_set_pd(b.xa, a.xa), eya = _mm_set_pd(b.ya, a.ya);
            const __m128d slope = _mm_set_pd(b.slope, a.slope);
            for (; y < next; ++y) {
                const __m128d x = _mm_add_pd(exa, _mm_mul_pd(_mm_sub_pd(_mm_set1_pd(y + 0.5), eya), slope));
                const double xa = _mm_cvtsd_f64(x), xb = _mm_cvtsd_f64(_mm_unpackhi_pd(x, x));
                emit(y, std::min(xa, xb), std::max(xa, xb));
            }
#else
            for (; y < next; ++y) {
                const double yc = y + 0.5;
                const double xa = a.xa + (yc - a.ya) * a.slope, xb = b.xa + (yc - b.ya) * b.slope;
                emit(y, std::min(xa, xb), std::max(xa, xb));  // finite: the crossings of finite points
            }
#endif
            continue;
        }
        for (; y < next; ++y) {
            const double yc = y + 0.5;
            double xl = 1e300, xr = -1e300;
            for (int i = 0; i < k; ++i) {
                const double x = on[i]->xa + (yc - on[i]->ya) * on[i]->slope;
                xl = std::min(xl, x);
                xr = std::max(xr, x);
            }
            emit(y, xl, xr);
        }
    }
}

// Rounded 16.16 fixed point of a texel position (kept in range); inline, no library call per row.
std::int32_t to_fixed(double t) {
    const double y = (t == t ? std::clamp(t, -30000.0, 30000.0) : 0.0) * 65536.0;
#if defined(__x86_64__)
    return static_cast<std::int32_t>(_mm_cvtsd_si64(_mm_set_sd(y)));  // nearest, as the FPU is set
#else
    return static_cast<std::int32_t>(std::lrint(y));
#endif
}

// The same for a shape's reference texel, which may lie well outside the texture.
std::int64_t to_fixed64(double t) {
    const double y = (t == t ? std::clamp(t, -1e7, 1e7) : 0.0) * 65536.0;
#if defined(__x86_64__)
    return _mm_cvtsd_si64(_mm_set_sd(y));  // nearest, as the FPU is set
#else
    return std::llrint(y);
#endif
}

}  // namespace

void rotated_corners(double x, double y, double scale, double angle, int w, int h, bool flip, float* xs,
                     float* ys) {
    const double c = std::cos(angle) * scale, s = std::sin(angle) * scale;
    const double hw = w / 2.0, hh = h / 2.0;
    // Texture corners (0,0), (w,0), (w,h), (0,h) as offsets from the centre; a flip mirrors u.
    const double ou[4] = {-hw, hw, hw, -hw}, ov[4] = {-hh, -hh, hh, hh};
    for (int i = 0; i < 4; ++i) {
        const double u = flip ? -ou[i] : ou[i];
        xs[i] = static_cast<float>(x + u * c - ov[i] * s);
        ys[i] = static_cast<float>(y + u * s + ov[i] * c);
    }
}

bool parallelogram_maps(const float* xs, const float* ys, int w, int h, Affine& u, Affine& v) {
    const float tu[3] = {0.0f, float(w), 0.0f}, tv[3] = {0.0f, 0.0f, float(h)};
    const float px[3] = {xs[0], xs[1], xs[3]}, py[3] = {ys[0], ys[1], ys[3]};
    return affine_from_triangle(px, py, tu, tv, u, v);
}

bool affine_from_triangle(const float* xs, const float* ys, const float* tu, const float* tv, Affine& u,
                          Affine& v) {
    const double x0 = xs[0], y0 = ys[0];
    const double ex1 = xs[1] - x0, ey1 = ys[1] - y0, ex2 = xs[2] - x0, ey2 = ys[2] - y0;
    const double det = ex1 * ey2 - ex2 * ey1;
    if (!(std::fabs(det) > 1e-9)) return false;
    const auto solve = [&](const float* t, Affine& a) {
        const double d1 = double(t[1]) - t[0], d2 = double(t[2]) - t[0];
        a.ax = (d1 * ey2 - d2 * ey1) / det;
        a.ay = (d2 * ex1 - d1 * ex2) / det;
        a.c = t[0] - a.ax * x0 - a.ay * y0;
    };
    solve(tu, u);
    solve(tv, v);
    return true;
}

namespace {

#if defined(__x86_64__)
__attribute__((target("avx2"))) void fill_pixels_avx2(std::uint32_t* d, int n, std::uint32_t value) {
    const __m256i v = _mm256_set1_epi32(static_cast<int>(value));
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), v);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i + 8), v);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i + 16), v);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i + 24), v);
    }
    for (; i + 8 <= n; i += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), v);
    for (; i < n; ++i) d[i] = value;
}
void fill_pixels_sse2(std::uint32_t* d, int n, std::uint32_t value) {
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 4), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 8), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 12), v);
    }
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
    for (; i < n; ++i) d[i] = value;
}
#endif

// n pixels of one value, in wide stores where the processor has them.
void fill_pixels(std::uint32_t* d, int n, std::uint32_t value) {
#if defined(__x86_64__)
    switch (simd_level()) {
        case Simd_level::Avx512:
        case Simd_level::Avx2:
            return fill_pixels_avx2(d, n, value);
        case Simd_level::Sse2:
            return fill_pixels_sse2(d, n, value);
        default:
            break;
    }
#endif
    std::fill_n(d, n, value);
}

void run_row(const Exec& e, int x, int y, int n, std::uint32_t rgb, const std::uint8_t* coverage) {
    const Clip_rect& c = e.clip;
    if (y < c.y1 || y >= c.y2) return;
    const int x0 = std::max(x, c.x1);
    const int x1 = static_cast<int>(std::min<std::int64_t>(std::int64_t(x) + n, c.x2));
    if (x0 >= x1) return;
    const Blend_setup& b = *e.base;
    if (b.none) return;
    if (coverage) coverage += x0 - x;
    e.k->solid[mode_index(b.mode)][e.s.has_alpha](e.s.px + y * e.s.stride + x0, x1 - x0, rgb & 0xFFFFFFu,
                                                  coverage, b);
}

void run_rect(const Exec& e, int l, int t, int r, int bt, std::uint32_t rgb) {
    const Clip_rect& c = e.clip;
    const int x0 = std::max(l, c.x1), x1 = std::min(r, c.x2), y0 = std::max(t, c.y1), y1 = std::min(bt, c.y2);
    if (x0 >= x1 || y0 >= y1) return;
    const Blend_setup& b = *e.base;
    if (b.none) return;
    const Solid_fn fn = e.k->solid[mode_index(b.mode)][e.s.has_alpha];
    for (int y = y0; y < y1; ++y) fn(e.s.px + y * e.s.stride + x0, x1 - x0, rgb & 0xFFFFFFu, nullptr, b);
}

void run_fill(const Exec& e, const float* xs, const float* ys, int n, std::uint32_t rgb) {
    const Blend_setup& b = *e.base;
    if (b.none) return;
    Solid_fn fn = e.k->solid[mode_index(b.mode)][e.s.has_alpha];
    scan_convex(xs, ys, n, e.clip, [&](int y, int x0, int x1) {
        fn(e.s.px + y * e.s.stride + x0, x1 - x0, rgb & 0xFFFFFFu, nullptr, b);
    });
}

// Opaque black over the rows of the clip (the whole surface cut to the band).
void run_clear(const Exec& e) {
    for (int y = e.clip.y1; y < e.clip.y2; ++y) fill_pixels(e.s.px + y * e.s.stride, e.s.w, 0xFF000000u);
}

}  // namespace

Texture texture_of(const Image& img) {
    return Texture{img.pixels->px.data() + img.y * img.pixels->w + img.x, img.pixels->w, img.w, img.h};
}

namespace {
// Sprite-sized pictures get quads (at most 2 MB each); the SIMD loops also need quad rows to fit
// 16-bit multipliers.
constexpr std::int64_t kMaxQuads = 1 << 17;
}  // namespace

namespace {
void recording_keep_prepared(std::shared_ptr<Prepared_texels>&& p);
bool recording_writes(const Pixels& p);
}  // namespace

bool prepared_texture_of(const Image& img, bool trans, Texture& out) {
    if (img.w <= 0 || img.h <= 0) return false;
    auto& slot = img.prepared[trans ? 1 : 0];
    const Pixels* src = img.pixels.get();
    if (!slot || slot->source != src || slot->version != src->version || slot->x != img.x ||
        slot->y != img.y || slot->w != img.w || slot->h != img.h) {
        // A drawable image is prepared from what was drawn into it so far.
        if (img.drawable && recording_writes(*src)) raster_flush();
        auto p = std::make_shared<Prepared_texels>();
        p->source = src;
        p->version = src->version;
        p->x = img.x;
        p->y = img.y;
        p->w = img.w;
        p->h = img.h;
        const int stride = img.w + 2;
        p->px.resize(static_cast<std::size_t>(stride) * (img.h + 2));
        for (int j = -1; j <= img.h; ++j)
            for (int i = -1; i <= img.w; ++i) {
                const std::uint32_t t = img.at(std::clamp(i, 0, img.w - 1), std::clamp(j, 0, img.h - 1));
                std::uint32_t o;
                if (!trans) {
                    o = t | 0xFF000000u;
                } else {
                    const std::uint32_t a = t >> 24;
                    o = (a << 24) | (div255(((t >> 16) & 0xFF) * a) << 16) |
                        (div255(((t >> 8) & 0xFF) * a) << 8) | div255((t & 0xFF) * a);
                }
                p->px[static_cast<std::size_t>(j + 1) * stride + (i + 1)] = o;
            }
        // Quads cost four times the texels: only for pictures of sprite size, and not for drawable
        // images, prepared again whenever they are drawn into.
        if (!img.drawable && img.w < 4096 &&
            static_cast<std::int64_t>(img.w + 1) * (img.h + 1) <= kMaxQuads) {
            const int qs = img.w + 1;
            p->quads.resize(static_cast<std::size_t>(qs) * (img.h + 1) * 4);
            std::uint32_t* q = p->quads.data();
            for (int j = 0; j <= img.h; ++j)
                for (int i = 0; i <= img.w; ++i, q += 4) {
                    const std::uint32_t* t = p->px.data() + static_cast<std::size_t>(j) * stride + i;
                    q[0] = t[0];
                    q[1] = t[stride];
                    q[2] = t[1];
                    q[3] = t[stride + 1];
                }
        }
        if (slot && raster_pending()) recording_keep_prepared(std::move(slot));
        slot = std::move(p);
    }
    const int stride = img.w + 2;
    out = Texture{slot->px.data() + stride + 1, stride, img.w, img.h};
    if (!slot->quads.empty()) {
        out.quad_stride = img.w + 1;
        out.quads = slot->quads.data() + static_cast<std::size_t>(out.quad_stride + 1) * 4;
    }
    return true;
}

namespace {

// The rows of a shape, gathered for a shape loop in batches.
struct Span_batch {
    static constexpr int kBatch = 64;
    Span spans[kBatch];
    int count = 0;
    Shape_fn shape;
    std::int32_t du, dv;
    const Texture* tex;
    const Blend_setup* b;

    void push(const Span& sp) {
        spans[count++] = sp;
        if (count == kBatch) finish();
    }
    void finish() {
        if (count) shape(spans, count, du, dv, *tex, *b);
        count = 0;
    }
};

// The texel steps of a shape: its reference pixel is the one at its upper left corner, which every
// band and worker finds alike.
Texel_steps texel_steps(const float* xs, const float* ys, int n, const Affine& u, const Affine& v) {
    double lx = xs[0], ly = ys[0];
    for (int i = 1; i < n; ++i) {
        lx = std::min(lx, double(xs[i]));
        ly = std::min(ly, double(ys[i]));
    }
    Texel_steps t;
    t.xr = static_cast<int>(std::floor(std::isfinite(lx) ? std::clamp(lx, -1e9, 1e9) : 0.0));
    t.yr = static_cast<int>(std::floor(std::isfinite(ly) ? std::clamp(ly, -1e9, 1e9) : 0.0));
    const double xc = t.xr + 0.5, yc = t.yr + 0.5;
    t.u0 = to_fixed64(u.at(xc, yc));
    t.v0 = to_fixed64(v.at(xc, yc));
    t.du = to_fixed(u.ax);
    t.dv = to_fixed(v.ax);
    t.duy = to_fixed(u.ay);
    t.dvy = to_fixed(v.ay);
    return t;
}

void run_textured(const Exec& e, const float* xs, const float* ys, int n, const Affine& u, const Affine& v,
                  const Texture& tex_in, bool trans, const Affine* colours, const Texture* prepared) {
    Texture tex = tex_in;
    if (tex.w <= 0 || tex.h <= 0) return;
    const Surface& s = e.s;
    const Draw_state& st = *e.st;
    const bool bilinear = st.sampling == 1;
    int tint[4] = {255, 255, 255, 255};
    if (colours) {
        bool flat = true;
        for (int c = 0; c < 4; ++c) {
            flat &= colours[c].ax == 0 && colours[c].ay == 0;
            tint[c] = static_cast<int>(std::lround(std::clamp(colours[c].c, 0.0, 255.0)));
        }
        if (flat) colours = nullptr;
    }
    if (colours) {
        if (e.base->none) return;
        scan_convex(xs, ys, n, e.clip, [&](int y, int x0, int x1) {
            shaded_row(s.px + y * s.stride + x0, x0, y, x1 - x0, u, v, colours, tex, trans, bilinear,
                       s.has_alpha, st);
        });
        return;
    }
    const bool untinted = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
    const Blend_setup b = untinted ? *e.base : blend_setup(st, tint[0], tint[1], tint[2], tint[3]);
    if (b.none) return;
    const Kernels& k = *e.k;
    const int mi = mode_index(b.mode);
    Texture_fn fn = k.texture[mi][bilinear][trans][s.has_alpha];
    Copy_fn copy = k.copy[mi][trans][s.has_alpha];
    const bool use_prepared = prepared && !s.has_alpha && k.texture_prepared[mi][bilinear];
    if (use_prepared) {
        tex = *prepared;
        fn = k.texture_prepared[mi][bilinear];
        copy = k.copy_prepared[mi];
    }
    const Texel_steps ts = texel_steps(xs, ys, n, u, v);
    const std::int32_t du = ts.du, dv = ts.dv;
    const bool may_copy = du == 65536 && dv == 0;
    if (use_prepared && !may_copy && k.shape_prepared[mi][bilinear]) {
        // Rotated or scaled (the shape loops are AVX2's): each run of rows between two sides goes
        // to the runs loop, which finds and draws its rows in one pass; other rows (an upright
        // rectangle's, or where more than two sides meet) to the shape loop in batches.
        Span_batch batch;
        batch.shape = k.shape_prepared[mi][bilinear];
        batch.du = du;
        batch.dv = dv;
        batch.tex = &tex;
        batch.b = &b;
        std::uint32_t* const px = s.px;
        const int stride = s.stride;
        const Runs_fn runs_fn = k.runs_prepared[mi][bilinear];
        Side_run runs[8];
        int count = 0;
        const auto pairs = [&](const Edge& ea, const Edge& eb, int y, int next) {
            if (!runs_fn || count == 8) return false;
            runs[count++] = Side_run{{ea.xa, eb.xa}, {ea.ya, eb.ya}, {ea.slope, eb.slope}, y, next};
            return true;
        };
        scan_convex(
            xs, ys, n, e.clip,
            [&](int y, int x0, int x1) __attribute__((always_inline)) {
                std::int32_t fu, fv;
                texel_start(ts, x0, y, fu, fv);
                batch.push(Span{px + y * stride + x0, x1 - x0, fu, fv, s.w - x0});
            },
            pairs);
        batch.finish();
        if (count) runs_fn(Shape_runs{runs, count, px, stride, s.w, e.clip.x1, e.clip.x2, ts}, tex, b);
        return;
    }
    scan_convex(xs, ys, n, e.clip, [&](int y, int x0, int x1) {
        std::int32_t fu, fv;
        texel_start(ts, x0, y, fu, fv);
        std::uint32_t* d = s.px + y * s.stride + x0;
        const int len = x1 - x0;
        // Unscaled and unrotated, texel centres on pixel centres (or nearest sampling): a row copy.
        if (may_copy && (!bilinear || ((fu & 0xFFFF) == 0x8000 && (fv & 0xFFFF) == 0x8000))) {
            const int iu = fu >> 16, iv = fv >> 16;
            if (iu >= 0 && iu + len <= tex.w && iv >= 0 && iv < tex.h) {
                copy(d, len, tex.px + iv * tex.stride + iu, b);
                return;
            }
        }
        fn(d, len, fu, fv, du, dv, tex, b);
    });
}

}  // namespace

// ---- Recording and the drawing workers.

namespace {

// Sprite: a rotated picture whose corners and texel maps each band that meets it works out itself
// (cheaper than handing shapes from one worker's cache to another's).
// Triangle: a triangle of a 3D model, with its depth buffer.
enum class Op_kind : std::uint8_t { Row, Rect, Fill, Textured, Clear, Sprite, Triangle };

struct Op {
    Op_kind kind;
    bool trans = false, has_prepared = false;
    int state = 0;
    int n = 0;                         // points (Fill, Textured), pixels (Row)
    int x = 0, y = 0, x2 = 0, y2 = 0;  // Row: start; Rect: corners
    std::uint32_t rgb = 0;
    std::int32_t coverage = -1;  // offset into the recording's coverage bytes, -1: none
    std::int32_t colours = -1;   // offset into its colour maps (four), -1: none
    float xs[4] = {}, ys[4] = {};
    Affine u, v;
    Texture tex, prepared;
};

// A sprite is recorded small (a bullet is drawn thousands of times a frame, and every byte the
// game thread writes is a byte the workers read from the last frame's place): centre, scale,
// angle, size, and the texels it is drawn from, shared with the sprites before it that use the
// same picture.
struct Sprite_rec {
    double cx, cy, scale, angle;
    int w, h;
    int state;
    int source;
    bool flip, trans;
};
static_assert(sizeof(Sprite_rec) <= 56);
struct Sprite_source {
    Texture tex, prepared;
    bool has_prepared;
};
struct Triangle_rec {
    Raster_vertex v[3];
    Triangle_style style;
    float* depth;
    int state;
};

bool same_texture(const Texture& a, const Texture& b) {
    return a.px == b.px && a.stride == b.stride && a.w == b.w && a.h == b.h && a.quads == b.quads &&
           a.quad_stride == b.quad_stride;
}

// One entry of the draw order: an index into the ops or, for Sprite, into the sprites.
struct Op_ref {
    Op_kind kind;
    std::int32_t index;
};

// The rows an op may touch, kept apart from the ops in one packed array: every band scans them
// all. A sprite's are those of the circle around its corners.
struct Op_rows {
    std::int32_t y0, y1;
};

struct Rec_state {
    Draw_state st;
    Blend_setup base;
    Clip_rect clip;  // the state's clip cut to the recording's surface
};

struct Recording {
    Surface s;
    std::int64_t pixels = 0;    // a rough count of the pixels the ops cover
    std::vector<Op_ref> order;  // every draw in the order it was made
    std::vector<Op> ops;
    std::vector<Sprite_rec> sprites;
    std::vector<Sprite_source> sources;
    std::vector<Triangle_rec> triangles;
    std::vector<Op_rows> rows;  // indexed like the order
    std::vector<Rec_state> states;
    std::vector<std::uint8_t> coverage;
    std::vector<Affine> colours;
    // Released pictures and replaced prepared texels that recorded ops still read.
    std::vector<std::shared_ptr<Resource>> keep;
    std::vector<std::shared_ptr<Prepared_texels>> keep_prepared;
    bool flushing = false;
};

// The recording of a target left while its draws were still being drawn: the helpers go on with
// it while the game thread records for the next target, whose draws are carried out only after it
// (settle_parked). Never holds triangles: the depth buffers they use are set up on the game thread.
Recording& parked() {
    static Recording r;
    return r;
}
bool g_parked = false;  // the pool's open job draws parked()

Recording& recording() {
    static Recording r;
    // Made with the recording, before the pool, so that the pool (destroyed first) ends its job
    // while both are alive.
    static Recording& p = parked();
    (void)p;
    return r;
}

int g_workers_setting = 0;
// Written on the game thread only; idle helpers read both (oversubscribed) while it changes them.
std::atomic<int> g_workers{0};  // the count in force; 0: not worked out yet
bool g_fault_overlap = false;

std::atomic<int> g_usable_cpus{0};  // worked out with the count

int workers_in_force() {
    int n = g_workers.load(std::memory_order_relaxed);
    if (n == 0) {
        const int cpus = usable_cpus();
        n = g_workers_setting > 0 ? std::min(g_workers_setting, 64) : workers_for_cpus(cpus);
        g_usable_cpus.store(cpus, std::memory_order_relaxed);
        g_workers.store(n, std::memory_order_relaxed);
    }
    return n;
}

// More drawing threads than CPUs to run them: a thread waiting for another may be waiting for one
// that is not running, so it does not spin at all before it sleeps.
bool oversubscribed() {
    return g_workers.load(std::memory_order_relaxed) > g_usable_cpus.load(std::memory_order_relaxed);
}

int spin_limit(int spins) { return oversubscribed() ? 0 : spins; }

void keep_released(std::shared_ptr<Resource>&& res) {
    if (g_parked) parked().keep.push_back(res);
    if (!recording().order.empty()) recording().keep.push_back(std::move(res));
}

// The blend set-up of the current state, worked out again only when the state changes.
const Blend_setup& current_base(const Draw_state& st) {
    static Draw_state last;
    static Blend_setup b = blend_setup(last);
    if (!same_state(last, st)) {
        last = st;
        b = blend_setup(st);
    }
    return b;
}

Exec direct() {
    const Surface s = current_surface();
    const Draw_state& st = draw_state();
    return Exec{s, &st, clip_of(st, s), &current_base(st), &kernels()};
}

bool deferred() { return workers_in_force() > 1; }

// Whether w x h texels at px, stride apart, share an address with the surface's pixels: a window
// cut from a drawable image read while its parent or an overlapping sibling is the target, or the
// target itself. Each band would read the others' rows at another point of the draw order (and
// while they are written), so such a draw is drawn whole, in order. The spans are compared, not
// the rectangles: two windows side by side interleave without sharing a pixel and are drawn at
// once too, which costs little and is rare.
bool reads_surface(const std::uint32_t* px, int stride, int w, int h, const Surface& s) {
    if (!px || !s.px || w <= 0 || h <= 0 || s.w <= 0 || s.h <= 0) return false;
    const auto at = [](const std::uint32_t* p) { return reinterpret_cast<std::uintptr_t>(p); };
    const std::uintptr_t a0 = at(px), a1 = a0 + (static_cast<std::uintptr_t>(stride) * (h - 1) + w) * sizeof *px;
    const std::uintptr_t b0 = at(s.px), b1 = b0 + (static_cast<std::uintptr_t>(s.stride) * (s.h - 1) + s.w) * sizeof *px;
    return a0 < b1 && b0 < a1;
}

void stream_before_record(Recording& r, Op_kind kind);
template <class T>
void stream_room(const std::vector<T>& v, std::size_t more, std::size_t complete);

// Places a new draw under the current state in the order; false when it cannot touch a pixel
// (rows y0 to y1 excluded, before the clip). The caller sets where its record goes (the index of
// the new order entry) once this returns: this may carry out what was recorded before.
bool record_entry(Op_kind kind, std::int64_t y0, std::int64_t y1, int& state) {
    Recording& r = recording();
    const Surface s = current_surface();
    if (!r.order.empty() && s.px != r.s.px) raster_flush();  // the target changed under the recording
    const Draw_state& st = draw_state();
    const Clip_rect clip = kind == Op_kind::Clear ? Clip_rect{0, 0, s.w, s.h} : clip_of(st, s);
    const std::int64_t a = std::max<std::int64_t>(y0, clip.y1), b = std::min<std::int64_t>(y1, clip.y2);
    if (clip.x1 >= clip.x2 || a >= b) return false;
    stream_before_record(r, kind);
    if (r.order.empty()) {
        r.s = s;
        r.states.clear();
        static const bool hooked = (set_release_hook(Kind::Image, keep_released), true);
        (void)hooked;
    }
    if (r.states.empty() || !same_state(r.states.back().st, st)) {
        stream_room(r.states, 1, r.order.size());
        r.states.push_back(Rec_state{st, blend_setup(st), clip_of(st, s)});
    }
    state = static_cast<int>(r.states.size()) - 1;
    if (kind != Op_kind::Sprite) r.pixels += (b - a) * (kind == Op_kind::Row ? 1 : clip.x2 - clip.x1);
    r.order.push_back(Op_ref{kind, 0});
    r.rows.push_back(Op_rows{static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)});
    return true;
}

// A new op under the current state, or null when it cannot touch a pixel.
Op* record(Op_kind kind, std::int64_t y0, std::int64_t y1) {
    int state = 0;
    if (!record_entry(kind, y0, y1, state)) return nullptr;
    Recording& r = recording();
    r.order.back().index = static_cast<std::int32_t>(r.ops.size());
    Op& op = r.ops.emplace_back();
    op.kind = kind;
    op.state = state;
    return &op;
}

// Rows a polygon may touch: those whose centres lie within its height, a row to spare each way.
void polygon_rows(const float* ys, int n, std::int64_t& y0, std::int64_t& y1) {
    double lo = ys[0], hi = ys[0];
    for (int i = 1; i < n; ++i) {
        lo = std::min(lo, double(ys[i]));
        hi = std::max(hi, double(ys[i]));
    }
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        y0 = y1 = 0;
        return;
    }
    y0 = static_cast<std::int64_t>(std::floor(std::clamp(lo, -1e9, 1e9))) - 1;
    y1 = static_cast<std::int64_t>(std::ceil(std::clamp(hi, -1e9, 1e9))) + 1;
}

// Where the workers read a recording: the records' places and the surface, copied out of the
// recording (whose array ends the game thread moves at every op it records) so that reading them
// never shares a cache line with what it writes.
struct View {
    Surface s;
    const Op_ref* order = nullptr;
    const Op_rows* rows = nullptr;
    const Op* ops = nullptr;
    const Sprite_rec* sprites = nullptr;
    const Sprite_source* sources = nullptr;
    const Triangle_rec* triangles = nullptr;
    const Rec_state* states = nullptr;
    const std::uint8_t* coverage = nullptr;
    const Affine* colours = nullptr;
};

View view_of(const Recording& r) {
    return View{r.s,          r.order.data(),    r.rows.data(),     r.ops.data(),      r.sprites.data(),
                r.sources.data(), r.triangles.data(), r.states.data(), r.coverage.data(), r.colours.data()};
}

bool same_view(const View& a, const View& b) {
    return a.s.px == b.s.px && a.order == b.order && a.rows == b.rows && a.ops == b.ops && a.sprites == b.sprites &&
           a.sources == b.sources && a.triangles == b.triangles && a.states == b.states && a.coverage == b.coverage && a.colours == b.colours;
}

void run_sprite(const View& r, std::size_t i, const Kernels& k, int band_y0, int band_y1) {
    const Sprite_rec& sp = r.sprites[i];
    const Rec_state& rs = r.states[static_cast<std::size_t>(sp.state)];
    Exec e{r.s, &rs.st, rs.clip, &rs.base, &k};
    e.clip.y1 = std::max(e.clip.y1, band_y0);
    e.clip.y2 = std::min(e.clip.y2, band_y1);
    if (e.clip.empty()) return;
    // Its corners and texel maps, exactly as drawing it at once works them out.
    float xs[4], ys[4];
    rotated_corners(sp.cx, sp.cy, sp.scale, sp.angle, sp.w, sp.h, sp.flip, xs, ys);
    Affine u, v;
    if (!parallelogram_maps(xs, ys, sp.w, sp.h, u, v)) return;
    const Sprite_source& src = r.sources[static_cast<std::size_t>(sp.source)];
    run_textured(e, xs, ys, 4, u, v, src.tex, sp.trans, nullptr, src.has_prepared ? &src.prepared : nullptr);
}

// A triangle's rows within the band: every row of a triangle is worked out from its corners alone,
// so a band draws exactly the rows drawing it whole draws there.
void run_triangle(const View& r, std::size_t i, int band_y0, int band_y1) {
    const Triangle_rec& t = r.triangles[i];
    const Clip_rect& c = r.states[static_cast<std::size_t>(t.state)].clip;
    Raster_target tg;
    tg.s = r.s;
    tg.depth = t.depth;
    tg.x1 = c.x1;
    tg.x2 = c.x2;
    tg.y1 = std::max(c.y1, band_y0);
    tg.y2 = std::min(c.y2, band_y1);
    if (tg.x1 >= tg.x2 || tg.y1 >= tg.y2) return;
    draw_triangle_now(tg, t.v, t.style);
}

void run_op(const View& r, std::size_t i, const Kernels& k, int band_y0, int band_y1) {
    const Op_ref ref = r.order[i];
    if (ref.kind == Op_kind::Sprite)
        return run_sprite(r, static_cast<std::size_t>(ref.index), k, band_y0, band_y1);
    if (ref.kind == Op_kind::Triangle) return run_triangle(r, static_cast<std::size_t>(ref.index), band_y0, band_y1);
    const Op& op = r.ops[static_cast<std::size_t>(ref.index)];
    const Rec_state& rs = r.states[static_cast<std::size_t>(op.state)];
    Exec e{r.s, &rs.st, op.kind == Op_kind::Clear ? Clip_rect{0, 0, r.s.w, r.s.h} : rs.clip, &rs.base, &k};
    e.clip.y1 = std::max(e.clip.y1, band_y0);
    e.clip.y2 = std::min(e.clip.y2, band_y1);
    if (e.clip.empty()) return;
    switch (op.kind) {
        case Op_kind::Row:
            run_row(e, op.x, op.y, op.n, op.rgb, op.coverage < 0 ? nullptr : r.coverage + op.coverage);
            break;
        case Op_kind::Rect:
            run_rect(e, op.x, op.y, op.x2, op.y2, op.rgb);
            break;
        case Op_kind::Fill:
            run_fill(e, op.xs, op.ys, op.n, op.rgb);
            break;
        case Op_kind::Textured:
            run_textured(e, op.xs, op.ys, op.n, op.u, op.v, op.tex, op.trans,
                         op.colours < 0 ? nullptr : r.colours + op.colours,
                         op.has_prepared ? &op.prepared : nullptr);
            break;
        case Op_kind::Clear:
            run_clear(e);
            break;
        case Op_kind::Sprite:
        case Op_kind::Triangle:
            break;
    }
}

// Every op from `from` to `to` (excluded) that touches the rows y0 to y1 (excluded), in the order
// they were made.
void run_band(const View& r, const Kernels& k, int y0, int y1, std::size_t from, std::size_t to) {
    const Op_rows* rows = r.rows;
    const Op_ref* order = r.order;
    const std::size_t n = to;
    const auto next = [&](std::size_t i) {
        for (; i < n; ++i)
            if (rows[i].y0 < y1 && rows[i].y1 > y0) break;
        return i;
    };
    // The next op's record is asked for while this one draws: another worker set it up last.
    for (std::size_t i = next(from); i < n;) {
        const std::size_t j = next(i + 1);
        if (j < n) {
            const auto at = static_cast<std::size_t>(order[j].index);
            if (order[j].kind == Op_kind::Sprite) {
                __builtin_prefetch(&r.sprites[at]);
                __builtin_prefetch(reinterpret_cast<const char*>(&r.sprites[at]) + sizeof(Sprite_rec) - 1);
            } else if (order[j].kind == Op_kind::Triangle) {
                const char* o = reinterpret_cast<const char*>(&r.triangles[at]);
                for (std::size_t b = 0; b < sizeof(Triangle_rec); b += 64) __builtin_prefetch(o + b);
            } else {
                const char* o = reinterpret_cast<const char*>(&r.ops[at]);
                for (std::size_t b = 0; b < sizeof(Op); b += 64) __builtin_prefetch(o + b);
            }
        }
        run_op(r, i, k, y0, y1);
        i = j;
    }
}

// A fixed pool: the calling thread and count - 1 helpers take bands until none is left. Helpers
// wait on the job counter itself, not behind a lock, so that waking them costs one wake each at
// the same time instead of one after another; they spin a little first, as the bands follow the
// sprites' set-up at once.
class Pool {
public:
    ~Pool() { stop(); }

    // The count - 1 helpers may each run body(ctx) once, from now on, while the caller goes on;
    // finish() runs it on the caller too, shuts the job to helpers that have not come to it yet,
    // and returns once the runs of those that did have returned. A body therefore does the whole
    // job when it runs alone: a helper the system has not run yet never holds the frame up.
    // end(ctx), if given, brings the job to its end when the pool must stop before anyone finished it.
    void begin(int count, void (*body)(void*), void* ctx, void (*end)(void*) = nullptr) {
        if (static_cast<int>(threads_.size()) != count - 1) {
            stop();
            start(count - 1);
        }
        body_ = body;
        ctx_ = ctx;
        end_ = end;
        left_.store(0, std::memory_order_relaxed);
        const std::uint32_t g = generation_.load(std::memory_order_relaxed) + 1;
        gate_.store(std::uint64_t{g} << 32, std::memory_order_release);
        generation_.store(g, std::memory_order_release);  // publishes the job
        generation_.notify_all();
    }

    void finish() {
        body_(ctx_);
        const std::uint64_t gate = gate_.fetch_or(kShut, std::memory_order_acq_rel);
        const int entered = static_cast<int>(gate & kEntered);
        for (int spin = 0;; ++spin) {
            const int left = left_.load(std::memory_order_acquire);
            if (left == entered) break;
            if (spin < spin_limit(kSpins))
                pause();
            else
                left_.wait(left, std::memory_order_acquire);
        }
        body_ = nullptr;
        end_ = nullptr;
    }

    static void pause() {
#if defined(__x86_64__)
        _mm_pause();
#endif
    }

    // One step of waiting for another thread to let go of something: a short spin, then a few
    // yields, then short sleeps, so that a waiter never holds a CPU the thread it waits for needs
    // (a descheduled worker holding a band, or more threads than CPUs).
    static void backoff(int& step) {
        if (step < spin_limit(kBackoffSpins)) {
            pause();
        } else if (step < spin_limit(kBackoffSpins) + 4) {
            std::this_thread::yield();
        } else {
            const timespec nap{0, 50000};
            nanosleep(&nap, nullptr);
        }
        ++step;
    }

    void stop() {
        // A job still open (a frame being drawn while recorded when the program ends without
        // drawing it) is ended first: its helpers wait for the rest of it, not for the pool.
        if (body_) {
            if (end_) end_(ctx_);
            finish();
        }
        if (threads_.empty()) return;
        stopping_.store(true, std::memory_order_relaxed);
        generation_.fetch_add(1, std::memory_order_release);
        generation_.notify_all();
        for (std::thread& t : threads_) t.join();
        threads_.clear();
        stopping_.store(false, std::memory_order_relaxed);
    }

private:
    static constexpr int kSpins = 2000;
    // A helper between jobs spins only briefly: a frame makes many small jobs (every target switch
    // ends one), and a long spin after each kept every helper's core busy for most of the frame.
    static constexpr int kIdleSpins = 200;
    // The gate of a job: its generation in the upper half, the helpers that came to it below, and
    // whether it is shut to latecomers.
    static constexpr std::uint64_t kShut = std::uint64_t{1} << 31;
    static constexpr std::uint64_t kEntered = kShut - 1;

    // Comes into the job of generation g unless it is over or shut.
    bool enter(std::uint32_t g) {
        std::uint64_t gate = gate_.load(std::memory_order_acquire);
        for (;;) {
            if ((gate >> 32) != g || (gate & kShut) != 0) return false;
            if (gate_.compare_exchange_weak(gate, gate + 1, std::memory_order_acq_rel, std::memory_order_acquire))
                return true;
        }
    }
    static constexpr int kBackoffSpins = 4000;

    void start(int helpers) {
        // A helper that first looks after the job was posted must still see it as new.
        const std::uint32_t now = generation_.load(std::memory_order_relaxed);
        for (int i = 0; i < helpers; ++i) threads_.emplace_back([this, now] { loop(now); });
    }
    void loop(std::uint32_t seen) {
        for (;;) {
            std::uint32_t g;
            for (int spin = 0;; ++spin) {
                g = generation_.load(std::memory_order_acquire);
                if (g != seen) break;
                if (spin < spin_limit(kIdleSpins))
                    pause();
                else
                    generation_.wait(seen, std::memory_order_acquire);
            }
            seen = g;
            if (stopping_.load(std::memory_order_relaxed)) return;
            if (!enter(g)) continue;
            body_(ctx_);
            left_.fetch_add(1, std::memory_order_acq_rel);
            left_.notify_one();
        }
    }

    std::vector<std::thread> threads_;
    std::atomic<std::uint32_t> generation_{0};
    std::atomic<std::uint64_t> gate_{0};
    std::atomic<int> left_{0};  // helpers whose run of the job has returned
    std::atomic<bool> stopping_{false};
    void (*body_)(void*) = nullptr;
    void (*end_)(void*) = nullptr;
    void* ctx_ = nullptr;
};

void recording_keep_prepared(std::shared_ptr<Prepared_texels>&& p) {
    if (g_parked) parked().keep_prepared.push_back(p);
    if (!recording().order.empty()) recording().keep_prepared.push_back(std::move(p));
}

bool writes(const Recording& r, const Pixels& p) {
    return !r.order.empty() && r.s.px >= p.px.data() && r.s.px < p.px.data() + p.px.size();
}

bool recording_writes(const Pixels& p) { return writes(recording(), p) || (g_parked && writes(parked(), p)); }

Pool& pool() {
    static Pool p;
    return p;
}

template <class T>
void reclaim(std::vector<T>& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (!v.empty()) std::memset(static_cast<void*>(v.data()), 0, v.size() * sizeof(T));
}

// Below this many ops waking the pool costs more than it saves.
constexpr std::size_t kParallelOps = 16;
constexpr std::int64_t kParallelPixels = 32768;
// Bands a worker: more balance a frame whose sprites crowd a few rows, fewer draw a sprite that
// crosses band edges fewer times (each band it meets sets its rows up again).
constexpr int kBandsPerWorker = 2;


// A long recording is drawn while it is made: once it holds kStreamStart ops the workers start on
// the bands, each band drawing the ops published so far in order and then waiting for more, so
// that the game thread's recording and the drawing overlap. The game thread publishes the ops it
// has finished every kPublishEvery. The workers read the records in place: before a record array
// grows (which moves it) they catch up and stop, so growing happens only while nobody reads.
constexpr std::size_t kStreamStart = 128;
// A frame of many small draws (text, thin lines) is drawn at the end as before: only a recording
// that covers this many pixels is worth the workers' time while it is made.
constexpr std::int64_t kStreamPixels = 256 * 1024;
// The workers wait for publications asleep, after this short spin: spinning through the whole of
// the game thread's drawing would keep every core busy for it.
constexpr int kStreamSpins = 100;
constexpr std::size_t kPublishEvery = 64;
constexpr int kMaxBands = 128;

int bands_for(int count, int h) {
    return std::min(std::clamp(count * kBandsPerWorker, 2, std::max(2, h / 4)), kMaxBands);
}

// The rows band b of `bands` draws, y0 to y1 (excluded). The band-seam fault (tests only) has
// each band after the first draw the row above it as well.
struct Band_rows {
    int y0, y1;
};
Band_rows band_rows(int h, int bands, int b, bool overlap) {
    const int y0 = static_cast<int>(static_cast<std::int64_t>(h) * b / bands);
    const int y1 = static_cast<int>(static_cast<std::int64_t>(h) * (b + 1) / bands);
    return {overlap && b > 0 ? y0 - 1 : y0, y1};
}

struct alignas(64) Band_slot {
    std::atomic<std::size_t> done{0};  // ops drawn so far; written by whoever holds the band
    std::atomic<int> held{0};
};

struct Stream {
    bool on = false;         // the game thread's view
    std::size_t shown = 0;   // ops published so far, as the game thread knows it
    std::size_t woken = 0;   // ops published when the workers were last woken
    const Kernels* k = nullptr;
    int bands = 0, h = 0;
    bool overlap = false;
    std::atomic<int> next_start{0};
    alignas(64) std::atomic<std::size_t> published{0};
    std::atomic<bool> last{false};         // nothing more will be published
    std::atomic<std::uint32_t> ticks{0};   // moves at every publication, for waiting on
    std::atomic<int> sleepers{0};
    Band_slot slots[kMaxBands];
    // Changed only while no worker reads it: when the stream starts, and after a drain.
    alignas(64) View view;
};

Stream& stream() {
    static Stream s;
    return s;
}

// Draws what was published for band b since it was last drawn, if nobody else holds it: false
// when there was nothing to take.
bool take_band(Stream& st, int b) {
    Band_slot& slot = st.slots[b];
    const std::size_t pub = st.published.load(std::memory_order_acquire);
    if (slot.done.load(std::memory_order_relaxed) >= pub) return false;
    // Looked at before it is taken, so that workers passing by do not pull its line from the holder.
    if (slot.held.load(std::memory_order_relaxed) != 0 || slot.held.exchange(1, std::memory_order_acquire) != 0)
        return false;
    const View& r = st.view;
    const Band_rows rows = band_rows(st.h, st.bands, b, st.overlap);
    std::size_t d = slot.done.load(std::memory_order_relaxed);
    bool drew = false;
    for (std::size_t p = st.published.load(std::memory_order_acquire); d < p;
         p = st.published.load(std::memory_order_acquire)) {
        run_band(r, *st.k, rows.y0, rows.y1, d, p);
        d = p;
        drew = true;
    }
    // Released, as is the hold: whoever sees the band done may move the records it read.
    slot.done.store(d, std::memory_order_release);
    slot.held.store(0, std::memory_order_release);
    return drew;
}

// A worker's part: bands taken in turn until the last publication is drawn everywhere. Between
// publications an idle worker watches only the publication's cache line, not the bands': a band
// let go with ops still to draw was let go before a later publication, which it then sees.
void stream_body(void* p) {
    Stream& st = *static_cast<Stream*>(p);
    const int start = st.next_start.fetch_add(1, std::memory_order_relaxed);
    std::size_t scanned = ~std::size_t{0};
    for (int spin = 0, step = 0;;) {
        const std::uint32_t seen = st.ticks.load(std::memory_order_seq_cst);
        const bool last = st.last.load(std::memory_order_acquire);
        const std::size_t pub = st.published.load(std::memory_order_acquire);
        if (pub != scanned || last) {
            bool worked = false, all_done = true;
            for (int i = 0; i < st.bands; ++i) {
                const int b = (start + i) % st.bands;
                if (take_band(st, b)) worked = true;
                const Band_slot& slot = st.slots[b];
                if (slot.done.load(std::memory_order_relaxed) < pub ||
                    slot.held.load(std::memory_order_relaxed) != 0)
                    all_done = false;
            }
            if (worked) {
                spin = 0;
                step = 0;
                continue;
            }
            if (last) {
                if (all_done) return;
                Pool::backoff(step);  // others finish their last bands
                continue;
            }
            scanned = pub;
        }
        if (spin < spin_limit(kStreamSpins)) {
            ++spin;
            Pool::pause();
            continue;
        }
        // Asleep until woken after a publication (one after `seen` was read wakes it at once).
        st.sleepers.fetch_add(1, std::memory_order_seq_cst);
        st.ticks.wait(seen, std::memory_order_seq_cst);
        st.sleepers.fetch_sub(1, std::memory_order_seq_cst);
        spin = 0;
    }
}

// Workers asleep mean the drawing keeps up with the recording: they are woken only once a fair
// amount waits for them (or at the end), not at every publication.
constexpr std::size_t kWakeEvery = 1024;

void stream_publish(Stream& st, std::size_t n, bool last) {
    // The records move only while the workers are stopped (see stream_drain); the publication
    // carries their new places.
    const View v = view_of(recording());
    if (!same_view(v, st.view)) st.view = v;
    st.published.store(n, std::memory_order_release);
    if (last) st.last.store(true, std::memory_order_release);
    st.ticks.fetch_add(1, std::memory_order_seq_cst);
    if (st.sleepers.load(std::memory_order_seq_cst) > 0 && (last || n - st.woken >= kWakeEvery)) {
        st.ticks.notify_all();
        st.woken = n;
    }
    st.shown = n;
}

void settle_parked();

void stream_start(Recording& r) {
    settle_parked();  // one job at a time, and the parked draws come first
    Stream& st = stream();
    const int count = workers_in_force();
    st.k = &kernels();  // chosen here, on this thread, before any helper runs
    st.h = r.s.h;
    st.bands = bands_for(count, r.s.h);
    st.overlap = g_fault_overlap;
    st.next_start.store(0, std::memory_order_relaxed);
    for (int b = 0; b < st.bands; ++b) {
        st.slots[b].done.store(0, std::memory_order_relaxed);
        st.slots[b].held.store(0, std::memory_order_relaxed);
    }
    st.published.store(0, std::memory_order_relaxed);
    st.last.store(false, std::memory_order_relaxed);
    st.shown = 0;
    st.woken = 0;
    st.view = view_of(r);
    st.on = true;
    // Published to the helpers with the job. Ended unfinished, only what was published is drawn.
    const auto end = [](void* p) {
        Stream& s = *static_cast<Stream*>(p);
        if (!s.on) return;  // parked: its last publication was made
        stream_publish(s, s.shown, true);
        s.on = false;
    };
    pool().begin(count, stream_body, &st, end);
}

// Publishes the first n ops and draws along until every band has drawn them and let go.
void stream_drain(Stream& st, std::size_t n) {
    stream_publish(st, n, false);
    for (int step = 0;;) {
        bool all = true;
        for (int b = 0; b < st.bands; ++b) {
            take_band(st, b);
            const Band_slot& slot = st.slots[b];
            if (slot.held.load(std::memory_order_acquire) != 0 || slot.done.load(std::memory_order_acquire) < n)
                all = false;
        }
        if (all) return;
        Pool::backoff(step);
    }
}

template <class T>
bool full(const std::vector<T>& v, std::size_t more = 1) {
    return v.size() + more > v.capacity();
}

// Called before each new op is recorded (the ops before it are complete): starts drawing a long
// recording, publishes what is done, and stops the workers before a record array grows.
void stream_before_record(Recording& r, Op_kind kind) {
    Stream& st = stream();
    if (!st.on) {
        if (r.order.size() < kStreamStart || r.pixels < kStreamPixels || r.flushing || r.s.h < 2 ||
            workers_in_force() <= 1)
            return;
        stream_start(r);
    }
    const bool records_full = kind == Op_kind::Sprite     ? full(r.sprites)
                              : kind == Op_kind::Triangle ? full(r.triangles)
                                                          : full(r.ops);
    if (full(r.order) || full(r.rows) || records_full)
        stream_drain(st, r.order.size());
    else if (r.order.size() - st.shown >= kPublishEvery)
        stream_publish(st, r.order.size(), false);
}

// Room for `more` elements about to be added to v, the first `complete` ops being complete.
template <class T>
void stream_room(const std::vector<T>& v, std::size_t more, std::size_t complete) {
    Stream& st = stream();
    if (st.on && full(v, more)) stream_drain(st, complete);
}

// Empties a recording that was carried out, keeping its arrays' room.
void clear_recording(Recording& r, bool parallel) {
    if (parallel) {
        // The workers' caches now hold the records the game thread writes next frame; taking the
        // lines back in one sweep is far cheaper than one ownership transfer per record while
        // recording (which stalls the game thread's stores).
        reclaim(r.order);
        reclaim(r.rows);
        reclaim(r.sprites);
    }
    r.order.clear();
    r.ops.clear();
    r.sprites.clear();
    r.sources.clear();
    r.triangles.clear();
    r.rows.clear();
    r.pixels = 0;
    r.states.clear();
    r.coverage.clear();
    r.colours.clear();
    r.keep.clear();
    r.keep_prepared.clear();
}

// A recording drawn in bands, several a worker, so that a band crowded with sprites does not hold
// up the rest: waited for at once by a flush, or left to the helpers by a switch.
struct Band_job {
    View v;
    const Kernels* k = nullptr;
    int h = 0, bands = 0;
    bool overlap = false;
    std::size_t n = 0;
    std::atomic<int> next{0};
};
Band_job g_bands;

void bands_body(void* p) {
    Band_job& j = *static_cast<Band_job*>(p);
    for (int b = j.next.fetch_add(1, std::memory_order_relaxed); b < j.bands;
         b = j.next.fetch_add(1, std::memory_order_relaxed)) {
        const Band_rows rows = band_rows(j.h, j.bands, b, j.overlap);
        run_band(j.v, *j.k, rows.y0, rows.y1, 0, j.n);
    }
}

// Starts the pool on the recording's bands; pool().finish() waits for them.
void start_bands(const Recording& r, int count) {
    Band_job& j = g_bands;
    j.v = view_of(r);
    j.k = &kernels();  // chosen here, on this thread, before any helper runs
    j.h = r.s.h;
    j.bands = bands_for(count, r.s.h);
    j.overlap = g_fault_overlap;
    j.n = r.order.size();
    j.next.store(0, std::memory_order_relaxed);
    pool().begin(count, bands_body, &j);
}

// Waits for the parked recording to be drawn (drawing what is left of it here).
void settle_parked() {
    if (!g_parked) return;
    pool().finish();
    g_parked = false;
    clear_recording(parked(), true);
}

// Whether a recording is worth waking the pool for.
bool one_band(const Recording& r, int count) {
    return count <= 1 || (r.order.size() < kParallelOps && r.pixels < kParallelPixels) || r.s.h < 2;
}

}  // namespace

void raster_switch() {
    Recording& r = recording();
    if (r.order.empty() || r.flushing) return;
    Stream& st = stream();
    const int count = workers_in_force();
    // Triangles stay on this side: the depth buffers are fitted and cleared on the game thread.
    if (!r.triangles.empty() || (!st.on && one_band(r, count))) return raster_flush();
    if (st.on) {
        // The helpers draw the rest of it as they drew it so far.
        stream_publish(st, r.order.size(), true);
        st.on = false;
    } else {
        settle_parked();
        start_bands(r, count);
    }
    // The arrays move with their contents, so what the helpers read stays where it is.
    std::swap(r, parked());
    g_parked = true;
}

void raster_flush() {
    settle_parked();
    Recording& r = recording();
    if (r.order.empty() || r.flushing) return;
    r.flushing = true;
    const int h = r.s.h, count = workers_in_force();
    Stream& st = stream();
    const bool alone = !st.on && one_band(r, count);
    if (st.on) {
        stream_publish(st, r.order.size(), true);
        pool().finish();
        st.on = false;
    } else if (alone) {
        run_band(view_of(r), kernels(), 0, h, 0, r.order.size());
    } else {
        start_bands(r, count);
        pool().finish();
    }
    clear_recording(r, !alone);
    r.flushing = false;
}

bool raster_pending() { return g_parked || !recording().order.empty(); }

// A parked recording holds none.
bool raster_has_triangles() { return !recording().triangles.empty(); }

bool draw_triangle_later(const Raster_target& tg, const Raster_vertex v[3], const Triangle_style& style) {
    if (!deferred()) return false;
    const Surface s = current_surface();
    const Clip_rect clip = clip_of(draw_state(), s);
    float lo = v[0].y, hi = v[0].y;
    for (int i = 1; i < 3; ++i) {
        lo = std::min(lo, v[i].y);
        hi = std::max(hi, v[i].y);
    }
    // Drawn at once where the recording could not say the same: another surface or clip than the
    // state's, corners off any number line, or a texture that is the surface itself (a model
    // textured with its own target). What was recorded before goes first.
    if (tg.s.px != s.px || tg.x1 != clip.x1 || tg.y1 != clip.y1 || tg.x2 != clip.x2 || tg.y2 != clip.y2 ||
        !std::isfinite(lo) || !std::isfinite(hi) ||
        reads_surface(style.tex.px, style.tex.stride, style.tex.w, style.tex.h, s)) {
        raster_flush();
        return false;
    }
    static const bool hooked = (set_release_hook(Kind::Model, keep_released), true);  // its textures
    (void)hooked;
    const std::int64_t y0 = static_cast<std::int64_t>(std::floor(std::clamp(double(lo), -1e9, 1e9))) - 1;
    const std::int64_t y1 = static_cast<std::int64_t>(std::ceil(std::clamp(double(hi), -1e9, 1e9))) + 1;
    int state = 0;
    if (!record_entry(Op_kind::Triangle, y0, y1, state)) return true;  // no row of it within the clip
    Recording& r = recording();
    r.order.back().index = static_cast<std::int32_t>(r.triangles.size());
    r.triangles.push_back(Triangle_rec{{v[0], v[1], v[2]}, style, tg.depth, state});
    return true;
}

int cpus_of_quota(long long quota, long long period) {
    if (quota <= 0 || period <= 0) return 0;
    return static_cast<int>(std::min<long long>(quota / period + (quota % period != 0), 1 << 16));
}

namespace {

// A whole non-negative number spelled in digits alone, or -1.
long long whole_number(const std::string& t) {
    if (t.empty() || t.size() > 18) return -1;
    long long v = 0;
    for (const char c : t) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The first line of a small system file, or empty.
std::string first_line(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line) || line.size() > 256) return {};
    return line;
}

// The tightest quota on the cgroup directory `dir` and those above it up to `root` (0: none).
template <class Read>
int quota_up_from(const std::string& root, std::string dir, Read&& read) {
    int cpus = 0;
    for (;;) {
        const int q = read(dir);
        if (q > 0) cpus = cpus == 0 ? q : std::min(cpus, q);
        if (dir.size() <= root.size()) return cpus;
        dir.resize(dir.find_last_of('/'));
    }
}

// The CPUs the cgroups of this process allow (0: no quota), from the paths /proc/self/cgroup
// gives; a path that climbs out of the hierarchy is not followed. Inside a container the path may
// name the host's groups: the walk up then ends at the container's own.
int cgroup_quota_cpus() {
    std::ifstream in("/proc/self/cgroup");
    std::string line;
    int cpus = 0;
    const auto keep = [&](int q) {
        if (q > 0) cpus = cpus == 0 ? q : std::min(cpus, q);
    };
    for (int lines = 0; lines < 64 && std::getline(in, line); ++lines) {
        const std::size_t a = line.find(':');
        const std::size_t b = a == std::string::npos ? a : line.find(':', a + 1);
        if (b == std::string::npos) continue;
        const std::string id = line.substr(0, a), controllers = line.substr(a + 1, b - a - 1);
        std::string path = line.substr(b + 1);
        if (path.empty() || path[0] != '/' || path.find("/..") != std::string::npos) continue;
        if (path == "/") path.clear();
        if (id == "0" && controllers.empty()) {
            const std::string root = "/sys/fs/cgroup";
            keep(quota_up_from(root, root + path,
                               [](const std::string& d) { return cpus_of_cpu_max(first_line(d + "/cpu.max")); }));
            continue;
        }
        bool cpu = false;
        std::istringstream names(controllers);
        for (std::string n; std::getline(names, n, ',');) cpu |= n == "cpu";
        if (!cpu) continue;
        for (const char* mount : {"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct"}) {
            const std::string root = mount;
            keep(quota_up_from(root, root + path, [](const std::string& d) {
                const std::string q = first_line(d + "/cpu.cfs_quota_us");
                if (q.empty() || q[0] == '-') return 0;  // -1: no quota
                return cpus_of_quota(whole_number(q), whole_number(first_line(d + "/cpu.cfs_period_us")));
            }));
        }
    }
    return cpus;
}

}  // namespace

int cpus_of_cpu_max(const std::string& text) {
    const std::size_t space = text.find(' ');
    if (space == std::string::npos) return 0;
    std::string period = text.substr(space + 1);
    while (!period.empty() && (period.back() == '\n' || period.back() == ' ')) period.pop_back();
    return cpus_of_quota(whole_number(text.substr(0, space)), whole_number(period));  // "max": none
}

int usable_cpus() {
    int cpus = 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) cpus = CPU_COUNT(&set);
    if (cpus <= 0) cpus = static_cast<int>(std::thread::hardware_concurrency());
    const int quota = cgroup_quota_cpus();
    if (quota > 0 && (cpus <= 0 || quota < cpus)) cpus = quota;
    return std::max(cpus, 1);
}

int workers_for_cpus(int cpus) {
    // The game thread draws too: helpers for the other CPUs, none on one. Past eight the bands
    // grow so thin that a sprite's rows are set up again in more bands than the extra threads save.
    return std::clamp(cpus, 1, 8);
}

void set_draw_workers(int n) {
    raster_flush();
    g_workers_setting = std::max(n, 0);
    g_workers.store(0, std::memory_order_relaxed);
    // The records start small again, as a new program's do: the memory of frames drawn under
    // another count is not kept (and the first frames after grow the records while drawing).
    Recording& r = recording();
    r.order = {};
    r.ops = {};
    r.sprites = {};
    r.sources = {};
    r.triangles = {};
    r.rows = {};
    r.states = {};
    r.coverage = {};
    r.colours = {};
}

int draw_workers() { return workers_in_force(); }

void raster_shutdown() {
    raster_flush();
    pool().stop();
}

void raster_fault_band_overlap(bool on) {
    raster_flush();
    g_fault_overlap = on;
}

void blend_pixel(int x, int y, std::uint32_t rgb, int coverage) {
    if (coverage <= 0) return;
    const std::uint8_t c = static_cast<std::uint8_t>(std::min(coverage, 255));
    blend_row(x, y, 1, rgb, &c);
}

void blend_row(int x, int y, int n, std::uint32_t rgb, const std::uint8_t* coverage) {
    if (!deferred()) return run_row(direct(), x, y, n, rgb, coverage);
    if (n <= 0) return;
    Op* op = record(Op_kind::Row, y, std::int64_t(y) + 1);
    if (!op) return;
    op->x = x;
    op->y = y;
    op->n = n;
    op->rgb = rgb;
    if (coverage) {
        Recording& r = recording();
        stream_room(r.coverage, static_cast<std::size_t>(n), r.order.size() - 1);
        op->coverage = static_cast<std::int32_t>(r.coverage.size());
        r.coverage.insert(r.coverage.end(), coverage, coverage + n);
    }
}

void fill_rect(int x1, int y1, int x2, int y2, std::uint32_t rgb) {
    if (!deferred()) return run_rect(direct(), x1, y1, x2, y2, rgb);
    Op* op = record(Op_kind::Rect, y1, y2);
    if (!op) return;
    op->x = x1;
    op->y = y1;
    op->x2 = x2;
    op->y2 = y2;
    op->rgb = rgb;
}

void clear_back_buffer() {
    const bool on_screen = draw_state().target == -2 || !image_at(draw_state().target);
    if (!deferred() || !on_screen) {
        // Drawing elsewhere: what was recorded goes to its own surface first.
        raster_flush();
        Pixels& p = screen();
        fill_pixels(p.px.data(), static_cast<int>(p.px.size()), 0xFF000000u);
        return;
    }
    record(Op_kind::Clear, 0, screen().h);
}

bool draw_sprite_later(double x, double y, double scale, double angle, int w, int h, bool flip,
                       const Texture& tex, const Texture* prepared, bool trans) {
    if (!deferred()) return false;
    // The rows of the circle through its corners, a row to spare each way (its corners are
    // rounded to floats, polygon_rows keeps the same margin).
    const double reach = std::fabs(scale) * std::sqrt(double(w) * w + double(h) * h) * 0.5;
    std::int64_t y0 = 0, y1 = 0;
    if (std::isfinite(y) && std::isfinite(reach)) {
        y0 = static_cast<std::int64_t>(std::floor(std::clamp(y - reach, -1e9, 1e9))) - 1;
        y1 = static_cast<std::int64_t>(std::ceil(std::clamp(y + reach, -1e9, 1e9))) + 1;
    }
    int state = 0;
    if (!record_entry(Op_kind::Sprite, y0, y1, state)) return true;  // clipped away whole
    Recording& r = recording();
    r.order.back().index = static_cast<std::int32_t>(r.sprites.size());
    const Texture none{};
    const Texture& pre = prepared ? *prepared : none;
    if (r.sources.empty() || !same_texture(r.sources.back().tex, tex) ||
        r.sources.back().has_prepared != (prepared != nullptr) ||
        !same_texture(r.sources.back().prepared, pre)) {
        stream_room(r.sources, 1, r.order.size() - 1);
        r.sources.push_back(Sprite_source{tex, pre, prepared != nullptr});
    }
    r.sprites.push_back(Sprite_rec{x, y, scale, angle, w, h, state, static_cast<int>(r.sources.size()) - 1, flip, trans});
    r.pixels += static_cast<std::int64_t>(std::min(double(w) * h * scale * scale, 1e9));
    return true;
}

void fill_polygon(const float* xs, const float* ys, int n, std::uint32_t rgb) {
    if (n < 3 || n > 4 || !deferred()) {
        if (n >= 3) raster_flush();
        return run_fill(direct(), xs, ys, n, rgb);
    }
    std::int64_t y0, y1;
    polygon_rows(ys, n, y0, y1);
    Op* op = record(Op_kind::Fill, y0, y1);
    if (!op) return;
    std::copy(xs, xs + n, op->xs);
    std::copy(ys, ys + n, op->ys);
    op->n = n;
    op->rgb = rgb;
}

void draw_textured_polygon(const float* xs, const float* ys, int n, const Affine& u, const Affine& v,
                           const Texture& tex, bool trans, const Affine* colours, const Texture* prepared) {
    if (n < 3 || n > 4 || !deferred()) {
        if (n >= 3) raster_flush();
        return run_textured(direct(), xs, ys, n, u, v, tex, trans, colours, prepared);
    }
    // A picture drawn onto itself reads what it writes: at once, on this thread.
    if (reads_surface(tex.px, tex.stride, tex.w, tex.h, current_surface())) {
        raster_flush();
        return run_textured(direct(), xs, ys, n, u, v, tex, trans, colours, prepared);
    }
    std::int64_t y0, y1;
    polygon_rows(ys, n, y0, y1);
    Op* op = record(Op_kind::Textured, y0, y1);
    if (!op) return;
    std::copy(xs, xs + n, op->xs);
    std::copy(ys, ys + n, op->ys);
    op->n = n;
    op->u = u;
    op->v = v;
    op->tex = tex;
    op->trans = trans;
    if (prepared) {
        op->has_prepared = true;
        op->prepared = *prepared;
    }
    if (colours) {
        Recording& r = recording();
        stream_room(r.colours, 4, r.order.size() - 1);
        op->colours = static_cast<std::int32_t>(r.colours.size());
        r.colours.insert(r.colours.end(), colours, colours + 4);
    }
}

}  // namespace plat
