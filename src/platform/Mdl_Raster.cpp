// The triangle inner loop of the 3D pipeline and the depth buffers.
//
// Scanlines over pixel centres (top-left rule), attributes from plane equations in 1/z space so
// that texture coordinates, light and fog are perspective-correct; the depth test (on 1/z) comes
// before any other per-pixel work.
#include <algorithm>
#include <cmath>
#if defined(__x86_64__)
#include <immintrin.h>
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

constexpr float kMin_iz = 1.0f / (kFar * 4.0f);

struct Gradients {
    float a0, dx, dy;  // value at (x0, y0) and its slopes
};

// What stays the same over a triangle's pixels.
struct Shade {
    Sampler tx;
    int alpha;
    int flat_r, flat_g, flat_b;  // light 0-256 when it does not vary over the triangle
    float fog_end, fog_scale;
    int fog_r, fog_g, fog_b;
    bool keep_alpha;
};

// One scanline of a triangle: 1/z and the attributes over z at its first pixel, and their steps.
// Pixel i takes value + step * i (never a running sum) and divides by its own 1/z, so every loop
// gives the same bits and perspective is exact at every pixel.
struct Run {
    int x, n;
    float iz, diz, u, du, t, dt;
    float cr, dcr, cg, dcg, cb, dcb;
};

// tex_mode: 0 untextured, 1 nearest, 2 bilinear.
template <int tex_mode, bool gouraud, bool fog>
[[gnu::always_inline]] inline void run1(const Run& r, const Shade& sh, float* drow, std::uint32_t* prow) {
    for (int i = 0; i < r.n; ++i) {
        const float fi = static_cast<float>(i);
        const float izp = r.iz + r.diz * fi;
        const int x = r.x + i;
        if (!(izp > drow[x])) continue;
        std::uint32_t texel = 0xFFFFFFFFu;
        const float z = 1.0f / std::max(izp, kMin_iz);
        if constexpr (tex_mode == 1) texel = sh.tx.nearest((r.u + r.du * fi) * z, (r.t + r.dt * fi) * z);
        if constexpr (tex_mode == 2) texel = sh.tx.bilinear((r.u + r.du * fi) * z, (r.t + r.dt * fi) * z);
        int a = 256;
        if constexpr (tex_mode != 0) {
            const int ta = static_cast<int>(texel >> 24);
            if (ta == 0) continue;
            a = ta + (ta >> 7);
        }
        a = (a * sh.alpha) >> 8;
        if (a <= 0) continue;
        int mr = sh.flat_r, mg = sh.flat_g, mb = sh.flat_b;
        if constexpr (gouraud) {
            mr = static_cast<int>(std::clamp((r.cr + r.dcr * fi) * z, 0.0f, 1.0f) * 256.0f);
            mg = static_cast<int>(std::clamp((r.cg + r.dcg * fi) * z, 0.0f, 1.0f) * 256.0f);
            mb = static_cast<int>(std::clamp((r.cb + r.dcb * fi) * z, 0.0f, 1.0f) * 256.0f);
        }
        int cr = (static_cast<int>((texel >> 16) & 0xFF) * mr) >> 8;
        int cg = (static_cast<int>((texel >> 8) & 0xFF) * mg) >> 8;
        int cb = (static_cast<int>(texel & 0xFF) * mb) >> 8;
        if constexpr (fog) {
            const int f = static_cast<int>(std::clamp((sh.fog_end - z) * sh.fog_scale, 0.0f, 1.0f) * 256.0f);
            cr = (cr * f + sh.fog_r * (256 - f)) >> 8;
            cg = (cg * f + sh.fog_g * (256 - f)) >> 8;
            cb = (cb * f + sh.fog_b * (256 - f)) >> 8;
        }
        drow[x] = izp;
        std::uint32_t& d = prow[x];
        if (a >= 256) {
            d = 0xFF000000u | (static_cast<std::uint32_t>(cr) << 16) | (static_cast<std::uint32_t>(cg) << 8) |
                static_cast<std::uint32_t>(cb);
            continue;
        }
        const int dr = static_cast<int>((d >> 16) & 0xFF), dg = static_cast<int>((d >> 8) & 0xFF),
                  db = static_cast<int>(d & 0xFF);
        cr = dr + (((cr - dr) * a) >> 8);
        cg = dg + (((cg - dg) * a) >> 8);
        cb = db + (((cb - db) * a) >> 8);
        std::uint32_t out_a = 0xFF;
        if (sh.keep_alpha) {
            const int da = static_cast<int>(d >> 24);
            out_a = static_cast<std::uint32_t>(std::min(255, da + (((255 - da) * a) >> 8)));
        }
        d = (out_a << 24) | (static_cast<std::uint32_t>(cr) << 16) | (static_cast<std::uint32_t>(cg) << 8) |
            static_cast<std::uint32_t>(cb);
    }
}

#if defined(__x86_64__)
// Eight pixels a step, bit for bit the arithmetic of run1: the same float operations in the same
// order (no fused multiply-add), and the integer colour arithmetic in 16-bit lanes, where every
// sum stays below 2^16. Two rewrites keep the results:
//   d + (((c - d) a) >> 8) = (c a + d (256 - a)) >> 8, and at a = 256 that is c with alpha 255, so
//   opaque and translucent pixels share one blend; the coverage kept in an alpha target is the
//   same blend of 255 over the old alpha.
#define MDL_AVX2 __attribute__((target("avx2"))) inline __attribute__((always_inline))

// Texture coordinates made safe for the integer conversion, as Sampler::bounded (NaN becomes 0).
MDL_AVX2 __m256 bounded8(__m256 x) {
    return _mm256_min_ps(_mm256_max_ps(x, _mm256_setzero_ps()), _mm256_set1_ps(1.0e7f));
}
MDL_AVX2 __m256 unit8(__m256 x) {
    return _mm256_min_ps(_mm256_max_ps(x, _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
}
// Per-pixel values (32-bit lanes, pixel order) spread over the four 16-bit channel lanes of
// pixels 0, 1, 4, 5 (lo) and 2, 3, 6, 7 (hi), the order of unpacking eight pixels to 16 bits.
MDL_AVX2 void spread8(__m256i v, __m256i& lo, __m256i& hi) {
    const __m256i p = _mm256_packs_epi32(v, v);
    const __m256i q = _mm256_unpacklo_epi16(p, p);
    lo = _mm256_unpacklo_epi32(q, q);
    hi = _mm256_unpackhi_epi32(q, q);
}
// value + step * i in each lane i.
MDL_AVX2 __m256 lin8(float v, float dv, __m256 fi) {
    return _mm256_add_ps(_mm256_set1_ps(v), _mm256_mul_ps(_mm256_set1_ps(dv), fi));
}
// Adds one texel of each pixel weighted by w (0-256) to the sums.
MDL_AVX2 void weigh8(__m256i texel, __m256i w, __m256i& lo, __m256i& hi) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i wl, wh;
    spread8(w, wl, wh);
    lo = _mm256_add_epi16(lo, _mm256_mullo_epi16(_mm256_unpacklo_epi8(texel, zero), wl));
    hi = _mm256_add_epi16(hi, _mm256_mullo_epi16(_mm256_unpackhi_epi8(texel, zero), wh));
}
MDL_AVX2 __m256i gather8(const std::uint32_t* px, __m256i at, __m256i m) {
    return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(px), at, m, 4);
}

template <int tex_mode, bool gouraud, bool fog>
MDL_AVX2 void run8(const Run& r, const Shade& sh, float* drow, std::uint32_t* prow) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i c256 = _mm256_set1_epi32(256);
    for (int base = 0; base < r.n; base += 8) {
        const int x = r.x + base;
        const bool full = r.n - base >= 8;
        const __m256i valid = full ? _mm256_set1_epi32(-1) : _mm256_cmpgt_epi32(_mm256_set1_epi32(r.n - base), lane);
        const __m256 fi = _mm256_cvtepi32_ps(_mm256_add_epi32(lane, _mm256_set1_epi32(base)));
        const __m256 izp = lin8(r.iz, r.diz, fi);
        const __m256 old_z = full ? _mm256_loadu_ps(drow + x) : _mm256_maskload_ps(drow + x, valid);
        __m256i m = _mm256_and_si256(valid, _mm256_castps_si256(_mm256_cmp_ps(izp, old_z, _CMP_GT_OQ)));
        if (_mm256_testz_si256(m, m)) continue;  // hidden
        const __m256 z = _mm256_div_ps(_mm256_set1_ps(1.0f), _mm256_max_ps(izp, _mm256_set1_ps(kMin_iz)));

        __m256i texel = _mm256_set1_epi32(-1);
        if constexpr (tex_mode != 0) {
            const Sampler& tx = sh.tx;
            const __m256 fw = _mm256_set1_ps(tx.fw), fh = _mm256_set1_ps(tx.fh);
            const __m256i wmask = _mm256_set1_epi32(tx.wmask), hmask = _mm256_set1_epi32(tx.hmask);
            const __m256i stride = _mm256_set1_epi32(tx.stride);
            const __m256 u = _mm256_mul_ps(lin8(r.u, r.du, fi), z), t = _mm256_mul_ps(lin8(r.t, r.dt, fi), z);
            if constexpr (tex_mode == 1) {
                const __m256i ix = _mm256_and_si256(_mm256_cvttps_epi32(bounded8(_mm256_mul_ps(u, fw))), wmask);
                const __m256i iy = _mm256_and_si256(_mm256_cvttps_epi32(bounded8(_mm256_mul_ps(t, fh))), hmask);
                texel = gather8(tx.px, _mm256_add_epi32(_mm256_mullo_epi32(iy, stride), ix), m);
            } else {
                const __m256 half = _mm256_set1_ps(0.5f), c256f = _mm256_set1_ps(256.0f);
                const __m256 xf = bounded8(_mm256_add_ps(_mm256_sub_ps(_mm256_mul_ps(u, fw), half), fw));
                const __m256 yf = bounded8(_mm256_add_ps(_mm256_sub_ps(_mm256_mul_ps(t, fh), half), fh));
                const __m256i ix = _mm256_cvttps_epi32(xf), iy = _mm256_cvttps_epi32(yf);
                const __m256i fx = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(xf, _mm256_cvtepi32_ps(ix)), c256f));
                const __m256i fy = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(yf, _mm256_cvtepi32_ps(iy)), c256f));
                const __m256i one = _mm256_set1_epi32(1);
                const __m256i x0 = _mm256_and_si256(ix, wmask), x1 = _mm256_and_si256(_mm256_add_epi32(ix, one), wmask);
                const __m256i r0 = _mm256_mullo_epi32(_mm256_and_si256(iy, hmask), stride);
                const __m256i r1 = _mm256_mullo_epi32(_mm256_and_si256(_mm256_add_epi32(iy, one), hmask), stride);
                // Both below 256, so the product fits the low 16 bits of each lane.
                const __m256i w11 = _mm256_srli_epi32(_mm256_mullo_epi16(fx, fy), 8);
                const __m256i w01 = _mm256_sub_epi32(fx, w11), w10 = _mm256_sub_epi32(fy, w11);
                const __m256i w00 = _mm256_sub_epi32(_mm256_sub_epi32(_mm256_sub_epi32(c256, w01), w10), w11);
                __m256i lo = zero, hi = zero;
                weigh8(gather8(tx.px, _mm256_add_epi32(r0, x0), m), w00, lo, hi);
                weigh8(gather8(tx.px, _mm256_add_epi32(r0, x1), m), w01, lo, hi);
                weigh8(gather8(tx.px, _mm256_add_epi32(r1, x0), m), w10, lo, hi);
                weigh8(gather8(tx.px, _mm256_add_epi32(r1, x1), m), w11, lo, hi);
                texel = _mm256_packus_epi16(_mm256_srli_epi16(lo, 8), _mm256_srli_epi16(hi, 8));
            }
        }
        __m256i a = c256;
        if constexpr (tex_mode != 0) {
            const __m256i ta = _mm256_srli_epi32(texel, 24);
            m = _mm256_andnot_si256(_mm256_cmpeq_epi32(ta, zero), m);
            a = _mm256_add_epi32(ta, _mm256_srli_epi32(ta, 7));
        }
        a = _mm256_srli_epi32(_mm256_mullo_epi32(a, _mm256_set1_epi32(sh.alpha)), 8);
        m = _mm256_and_si256(m, _mm256_cmpgt_epi32(a, zero));
        if (_mm256_testz_si256(m, m)) continue;

        __m256i lo = _mm256_unpacklo_epi8(texel, zero), hi = _mm256_unpackhi_epi8(texel, zero);
        if constexpr (gouraud) {
            const __m256 k256 = _mm256_set1_ps(256.0f);
            const __m256i mr = _mm256_cvttps_epi32(_mm256_mul_ps(unit8(_mm256_mul_ps(lin8(r.cr, r.dcr, fi), z)), k256));
            const __m256i mg = _mm256_cvttps_epi32(_mm256_mul_ps(unit8(_mm256_mul_ps(lin8(r.cg, r.dcg, fi), z)), k256));
            const __m256i mb = _mm256_cvttps_epi32(_mm256_mul_ps(unit8(_mm256_mul_ps(lin8(r.cb, r.dcb, fi), z)), k256));
            const __m256i bg = _mm256_or_si256(mb, _mm256_slli_epi32(mg, 16));
            lo = _mm256_srli_epi16(_mm256_mullo_epi16(lo, _mm256_unpacklo_epi32(bg, mr)), 8);
            hi = _mm256_srli_epi16(_mm256_mullo_epi16(hi, _mm256_unpackhi_epi32(bg, mr)), 8);
        } else {
            const __m256i mul = _mm256_set1_epi64x(static_cast<long long>(
                (static_cast<std::uint64_t>(sh.flat_r) << 32) | (static_cast<std::uint64_t>(sh.flat_g) << 16) |
                static_cast<std::uint64_t>(sh.flat_b)));
            lo = _mm256_srli_epi16(_mm256_mullo_epi16(lo, mul), 8);
            hi = _mm256_srli_epi16(_mm256_mullo_epi16(hi, mul), 8);
        }
        if constexpr (fog) {
            const __m256 w = unit8(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(sh.fog_end), z), _mm256_set1_ps(sh.fog_scale)));
            const __m256i f = _mm256_cvttps_epi32(_mm256_mul_ps(w, _mm256_set1_ps(256.0f)));
            __m256i fl, fh, gl, gh;
            spread8(f, fl, fh);
            spread8(_mm256_sub_epi32(c256, f), gl, gh);
            const __m256i fc = _mm256_set1_epi64x(static_cast<long long>(
                (static_cast<std::uint64_t>(sh.fog_r) << 32) | (static_cast<std::uint64_t>(sh.fog_g) << 16) |
                static_cast<std::uint64_t>(sh.fog_b)));
            lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(lo, fl), _mm256_mullo_epi16(fc, gl)), 8);
            hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(hi, fh), _mm256_mullo_epi16(fc, gh)), 8);
        }
        const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        __m256i out;
        const __m256i old = full ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(prow + x))
                                 : _mm256_maskload_epi32(reinterpret_cast<const int*>(prow + x), valid);
        if (_mm256_testc_si256(_mm256_cmpeq_epi32(a, c256), m)) {
            out = _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque);
        } else {
            const __m256i alpha255 = _mm256_set1_epi64x(static_cast<long long>(0x00FF000000000000ull));
            __m256i al, ah, bl, bh;
            spread8(a, al, ah);
            spread8(_mm256_sub_epi32(c256, a), bl, bh);
            lo = _mm256_or_si256(lo, alpha255);
            hi = _mm256_or_si256(hi, alpha255);
            lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(lo, al),
                                                    _mm256_mullo_epi16(_mm256_unpacklo_epi8(old, zero), bl)), 8);
            hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(hi, ah),
                                                    _mm256_mullo_epi16(_mm256_unpackhi_epi8(old, zero), bh)), 8);
            out = _mm256_packus_epi16(lo, hi);
            if (!sh.keep_alpha) out = _mm256_or_si256(out, opaque);
        }
        if (full) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(prow + x), _mm256_blendv_epi8(old, out, m));
            _mm256_storeu_ps(drow + x, _mm256_blendv_ps(old_z, izp, _mm256_castsi256_ps(m)));
        } else {
            _mm256_maskstore_epi32(reinterpret_cast<int*>(prow + x), m, out);
            _mm256_maskstore_ps(drow + x, m, izp);
        }
    }
}
#undef MDL_AVX2
#endif

#define MDL_FILL_TARGET
#define MDL_FILL_NAME fill
#define MDL_FILL_RUN run1
#include "platform/Mdl_fill.inc"
#undef MDL_FILL_TARGET
#undef MDL_FILL_NAME
#undef MDL_FILL_RUN

#if defined(__x86_64__)
#define MDL_FILL_TARGET __attribute__((target("avx2")))
#define MDL_FILL_NAME fill8
#define MDL_FILL_RUN run8
#include "platform/Mdl_fill.inc"
#undef MDL_FILL_TARGET
#undef MDL_FILL_NAME
#undef MDL_FILL_RUN
#endif

using Fill_fn = void (*)(const Raster_target&, const Raster_vertex*, const Triangle_style&, const Raster_vertex**,
                         const Gradients*);

template <int tex_mode>
Fill_fn pick(bool gouraud, bool fog, bool wide) {
#if defined(__x86_64__)
    if (wide) {
        if (gouraud) return fog ? fill8<tex_mode, true, true> : fill8<tex_mode, true, false>;
        return fog ? fill8<tex_mode, false, true> : fill8<tex_mode, false, false>;
    }
#else
    (void)wide;
#endif
    if (gouraud) return fog ? fill<tex_mode, true, true> : fill<tex_mode, true, false>;
    return fog ? fill<tex_mode, false, true> : fill<tex_mode, false, false>;
}

}  // namespace

void clear_depth() {
    if (raster_has_triangles()) raster_flush();  // they test against the depth being cleared
    screen_depth().clear();
    image_depth().stale = true;
}

float* depth_for(const Surface& s, int target_handle) {
    if (s.w <= 0 || s.h <= 0) return nullptr;
    if (s.px == back_buffer_pixels()) {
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
    if (!draw_triangle_later(tg, v, st)) draw_triangle_now(tg, v, st);
}

bool triangle_draws_nothing(const Raster_target& tg, float x0, float y0, float x1, float y1, float x2, float y2) {
    const float area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (!(std::fabs(area) > 1e-6f)) return true;  // degenerate or NaN
    const float minx = std::min({x0, x1, x2}), maxx = std::max({x0, x1, x2});
    const float miny = std::min({y0, y1, y2}), maxy = std::max({y0, y1, y2});
    return maxx < static_cast<float>(tg.x1) || minx > static_cast<float>(tg.x2) || maxy < static_cast<float>(tg.y1) ||
           miny > static_cast<float>(tg.y2);
}

void draw_triangle_now(const Raster_target& tg, const Raster_vertex v[3], const Triangle_style& st) {
    if (triangle_draws_nothing(tg, v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y)) return;
    const float area = (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y);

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
    // The eight-pixel loops take textures whose sides are powers of two (wrapping by a mask).
    const bool wide = simd_level() >= Simd_level::Avx2 &&
                      (!textured || ((st.tex.w & (st.tex.w - 1)) == 0 && (st.tex.h & (st.tex.h - 1)) == 0));
    Fill_fn fn;
    if (!textured)
        fn = pick<0>(st.gouraud, st.fog, wide);
    else if (st.bilinear)
        fn = pick<2>(st.gouraud, st.fog, wide);
    else
        fn = pick<1>(st.gouraud, st.fog, wide);
    fn(tg, v, st, s, g);
}

}  // namespace plat
