#include "platform/detail/Raster.h"

#include <algorithm>
#include <cmath>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "platform/detail/Gfx_kernels.h"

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

Clip_rect clip_rect(const Surface& s) {
    const Draw_state& st = draw_state();
    return Clip_rect{std::max(st.clip_x1, 0), std::max(st.clip_y1, 0), std::min(st.clip_x2, s.w),
                     std::min(st.clip_y2, s.h)};
}

void blend_pixel(int x, int y, std::uint32_t rgb, int coverage) {
    if (coverage <= 0) return;
    const std::uint8_t c = static_cast<std::uint8_t>(std::min(coverage, 255));
    blend_row(x, y, 1, rgb, &c);
}

void blend_row(int x, int y, int n, std::uint32_t rgb, const std::uint8_t* coverage) {
    Surface s = current_surface();
    Clip_rect c = clip_rect(s);
    if (y < c.y1 || y >= c.y2) return;
    const int x0 = std::max(x, c.x1);
    const int x1 = static_cast<int>(std::min<std::int64_t>(std::int64_t(x) + n, c.x2));
    if (x0 >= x1) return;
    Blend_setup b = blend_setup(draw_state());
    if (b.none) return;
    if (coverage) coverage += x0 - x;
    kernels().solid[mode_index(b.mode)][s.has_alpha](s.px + y * s.stride + x0, x1 - x0, rgb & 0xFFFFFFu, coverage,
                                                      b);
}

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

// Visits the rows of a convex polygon: pixels whose centres lie inside, left and top edges in,
// right and bottom edges out, so polygons sharing an edge neither overlap nor leave a gap.
template <class Row>
void scan_convex(const float* xs, const float* ys, int n, const Clip_rect& clip, Row&& row) {
    if (n < 3 || clip.empty() || !finite_points(xs, ys, n)) return;
    struct Edge {
        double xa, ya, yb, slope;
    } edges[8];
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

// Both texel positions of a row start at once, exactly as to_fixed gives them one by one.
struct Fixed_pair {
    std::int32_t u, v;
};
#if defined(__x86_64__)
Fixed_pair to_fixed2(__m128d t) {  // (u, v)
    const __m128d ok = _mm_cmpeq_pd(t, t);  // NaN becomes 0
    t = _mm_and_pd(t, ok);
    t = _mm_min_pd(_mm_max_pd(t, _mm_set1_pd(-30000.0)), _mm_set1_pd(30000.0));
    const __m128i f = _mm_cvtpd_epi32(_mm_mul_pd(t, _mm_set1_pd(65536.0)));  // nearest, as the FPU is set
    return Fixed_pair{_mm_cvtsi128_si32(f), _mm_cvtsi128_si32(_mm_srli_si128(f, 4))};
}
#else
Fixed_pair to_fixed2(double u, double v) { return Fixed_pair{to_fixed(u), to_fixed(v)}; }
#endif

}  // namespace

bool affine_from_triangle(const float* xs, const float* ys, const float* tu, const float* tv, Affine& u, Affine& v) {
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

void fill_polygon(const float* xs, const float* ys, int n, std::uint32_t rgb) {
    Surface s = current_surface();
    Blend_setup b = blend_setup(draw_state());
    if (b.none) return;
    Solid_fn fn = kernels().solid[mode_index(b.mode)][s.has_alpha];
    scan_convex(xs, ys, n, clip_rect(s), [&](int y, int x0, int x1) {
        fn(s.px + y * s.stride + x0, x1 - x0, rgb & 0xFFFFFFu, nullptr, b);
    });
}

Texture texture_of(const Image& img) {
    return Texture{img.pixels->px.data() + img.y * img.pixels->w + img.x, img.pixels->w, img.w, img.h};
}

namespace {
// Sprite-sized pictures get quads (at most 2 MB each); the SIMD loops also need quad rows to fit
// 16-bit multipliers.
constexpr std::int64_t kMaxQuads = 1 << 17;
}  // namespace

bool prepared_texture_of(const Image& img, bool trans, Texture& out) {
    if (img.drawable || img.w <= 0 || img.h <= 0) return false;
    auto& slot = img.prepared[trans ? 1 : 0];
    const Pixels* src = img.pixels.get();
    if (!slot || slot->source != src || slot->version != src->version || slot->x != img.x || slot->y != img.y ||
        slot->w != img.w || slot->h != img.h) {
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
                    o = (a << 24) | (div255(((t >> 16) & 0xFF) * a) << 16) | (div255(((t >> 8) & 0xFF) * a) << 8) |
                        div255((t & 0xFF) * a);
                }
                p->px[static_cast<std::size_t>(j + 1) * stride + (i + 1)] = o;
            }
        // Quads cost four times the texels: only for pictures of sprite size.
        if (img.w < 4096 && static_cast<std::int64_t>(img.w + 1) * (img.h + 1) <= kMaxQuads) {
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

void draw_textured_polygon(const float* xs, const float* ys, int n, const Affine& u, const Affine& v,
                           const Texture& tex_in, bool trans, const Affine* colours, const Texture* prepared) {
    Texture tex = tex_in;
    if (tex.w <= 0 || tex.h <= 0) return;
    Surface s = current_surface();
    const Draw_state& st = draw_state();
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
        Blend_setup base = blend_setup(st);
        if (base.none) return;
        scan_convex(xs, ys, n, clip_rect(s), [&](int y, int x0, int x1) {
            shaded_row(s.px + y * s.stride + x0, x0, y, x1 - x0, u, v, colours, tex, trans, bilinear, s.has_alpha,
                       st);
        });
        return;
    }
    Blend_setup b = blend_setup(st, tint[0], tint[1], tint[2], tint[3]);
    if (b.none) return;
    const Kernels& k = kernels();
    const int mi = mode_index(b.mode);
    Texture_fn fn = k.texture[mi][bilinear][trans][s.has_alpha];
    Copy_fn copy = k.copy[mi][trans][s.has_alpha];
    const bool use_prepared = prepared && !s.has_alpha && k.texture_prepared[mi][bilinear];
    if (use_prepared) {
        tex = *prepared;
        fn = k.texture_prepared[mi][bilinear];
        copy = k.copy_prepared[mi];
    }
    const std::int32_t du = to_fixed(u.ax), dv = to_fixed(v.ax);
    const bool may_copy = du == 65536 && dv == 0;
    if (use_prepared && !may_copy && k.shape_prepared[mi][bilinear]) {
        // Rotated or scaled: the rows go to the shape loop in batches.
        Shape_fn shape = k.shape_prepared[mi][bilinear];
        constexpr int kBatch = 64;
        Span spans[kBatch];
        int count = 0;
        std::uint32_t* const px = s.px;
        const int stride = s.stride;
#if defined(__x86_64__)
        // Both maps at once, each lane as Affine::at computes it.
        const __m128d ax = _mm_set_pd(v.ax, u.ax), ay = _mm_set_pd(v.ay, u.ay), c = _mm_set_pd(v.c, u.c);
#endif
        scan_convex(xs, ys, n, clip_rect(s), [&](int y, int x0, int x1) __attribute__((always_inline)) {
            const double xc = x0 + 0.5, yc = y + 0.5;
#if defined(__x86_64__)
            const __m128d t = _mm_add_pd(_mm_add_pd(_mm_mul_pd(ax, _mm_set1_pd(xc)), _mm_mul_pd(ay, _mm_set1_pd(yc))), c);
            const Fixed_pair f = to_fixed2(t);
#else
            const Fixed_pair f = to_fixed2(u.at(xc, yc), v.at(xc, yc));
#endif
            spans[count++] = Span{px + y * stride + x0, x1 - x0, f.u, f.v};
            if (count == kBatch) {
                shape(spans, count, du, dv, tex, b);
                count = 0;
            }
        });
        if (count) shape(spans, count, du, dv, tex, b);
        return;
    }
    scan_convex(xs, ys, n, clip_rect(s), [&](int y, int x0, int x1) {
        const double xc = x0 + 0.5, yc = y + 0.5;
        const std::int32_t fu = to_fixed(u.at(xc, yc)), fv = to_fixed(v.at(xc, yc));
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

}  // namespace plat
