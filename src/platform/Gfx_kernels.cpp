// The portable inner loops. They define the pixels: the SIMD loops must give exactly the same.
#include <algorithm>
#include <cmath>

#include "platform/detail/Gfx_kernels.h"

namespace plat {

namespace {

// Rows of 32-bit pixels are blended here: a plain colour or a texel becomes a premultiplied Src,
// put scales it by the Blend_setup and mix combines each channel with the destination. fill_mode
// instantiates one loop per combination of options and make_scalar collects them in a table.
// kernels() returns that table or a SIMD one, by the level set through set_simd_level or picked on
// first use. The tables are indexed by position in kModes, not by mode number: mode 9 is at index
// 3.
constexpr int kModes[5] = {0, 1, 2, 9, 10};

struct Src {
    std::uint32_t r, g, b, a;  // premultiplied
};

inline std::uint32_t ch(std::uint32_t p, int shift) { return (p >> shift) & 0xFF; }

// Without trans the alpha byte is ignored and the texel counts as opaque.
inline Src premul(std::uint32_t t, bool trans) {
    const std::uint32_t a = trans ? t >> 24 : 255;
    if (a == 255) return Src{ch(t, 16), ch(t, 8), ch(t, 0), 255};
    return Src{div255(ch(t, 16) * a), div255(ch(t, 8) * a), div255(ch(t, 0) * a), a};
}

// Both d and s are premultiplied. With s <= sa the plain case cannot pass 255, since keep is at
// most 255 - sa. Mode 10 also relies on s <= sa, because the unsigned sa - s would wrap. Opaque
// white in mode 9 inverts the destination: d = 200 gives 55.
template <int M>
inline std::uint32_t mix(std::uint32_t d, std::uint32_t s, std::uint32_t sa) {
    if constexpr (M == 2) return std::min<std::uint32_t>(255, d + s);
    const std::uint32_t keep = div255(d * (255 - sa));
    if constexpr (M == 9) return div255(s * (255 - d)) + keep;
    if constexpr (M == 10) return (sa - s) + keep;
    return s + keep;
}

template <int M, bool DstA>
inline void put(std::uint32_t& d, const Src& p, const Blend_setup& b) {
    const std::uint32_t sa = div255(p.a * b.mul_a);
    // Besides saving work, this keeps oa at 1 or more for the division below.
    if (sa == 0) return;
    const std::uint32_t sr = div255(p.r * b.mul_c[0]), sg = div255(p.g * b.mul_c[1]), sb = div255(p.b * b.mul_c[2]);
    const std::uint32_t dv = d;
    if constexpr (!DstA) {
        d = 0xFF000000u | (mix<M>(ch(dv, 16), sr, sa) << 16) | (mix<M>(ch(dv, 8), sg, sa) << 8) |
            mix<M>(ch(dv, 0), sb, sa);
    } else {
        // Straight-alpha destination: composite premultiplied, store straight.
        const std::uint32_t da = dv >> 24;
        const std::uint32_t oa = sa + div255(da * (255 - sa));
        const auto one = [&](int shift, std::uint32_t s) {
            const std::uint32_t o = mix<M>(div255(ch(dv, shift) * da), s, sa);
            // Dividing by oa undoes the premultiplication, rounded to nearest. Over an empty
            // pixel, s = 64 with sa = 128 gives (16320 + 64) / 128 = 128. Mode 2 can push o above
            // oa, hence the limit.
            return std::min<std::uint32_t>(255, (o * 255 + oa / 2) / oa);
        };
        d = (oa << 24) | (one(16, sr) << 16) | (one(8, sg) << 8) | one(0, sb);
    }
}

// Coordinates are 16.16 fixed point and the shift rounds down, so 2.5 reads texel 2. Positions
// outside the texture repeat its edge texels, which needs w and h of at least 1.
inline Src fetch_nearest(const Texture& t, std::int32_t u, std::int32_t v, bool trans) {
    const int iu = std::clamp(u >> 16, 0, t.w - 1), iv = std::clamp(v >> 16, 0, t.h - 1);
    return premul(t.px[iv * t.stride + iu], trans);
}

inline std::uint32_t lerp8(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    return (a * (256 - f) + b * f + 128) >> 8;
}

inline Src fetch_bilinear(const Texture& t, std::int32_t u, std::int32_t v, bool trans) {
    // Texel centres lie at .5, so half a texel comes off first: u = 2.5 gives x0 = 2 with fx = 0,
    // and u = 3.0 gives x0 = 2 with fx = 128, an even mix of texels 2 and 3.
    const std::int32_t tu = u - 32768, tv = v - 32768;
    const std::uint32_t fx = static_cast<std::uint32_t>(tu >> 8) & 0xFF, fy = static_cast<std::uint32_t>(tv >> 8) & 0xFF;
    const int x0 = tu >> 16, y0 = tv >> 16;
    const int xa = std::clamp(x0, 0, t.w - 1), xb = std::clamp(x0 + 1, 0, t.w - 1);
    const int ya = std::clamp(y0, 0, t.h - 1), yb = std::clamp(y0 + 1, 0, t.h - 1);
    // Premultiplying before the mix keeps the colour of fully transparent texels from bleeding
    // into their neighbours.
    const Src p00 = premul(t.px[ya * t.stride + xa], trans), p10 = premul(t.px[ya * t.stride + xb], trans);
    const Src p01 = premul(t.px[yb * t.stride + xa], trans), p11 = premul(t.px[yb * t.stride + xb], trans);
    const auto bi = [&](std::uint32_t Src::*c) {
        // Each lerp8 rounds, so going across first and then down is part of the exact result.
        return lerp8(lerp8(p00.*c, p10.*c, fx), lerp8(p01.*c, p11.*c, fx), fy);
    };
    return Src{bi(&Src::r), bi(&Src::g), bi(&Src::b), bi(&Src::a)};
}

// A null cov means full coverage. Partial coverage scales colour and alpha alike, so the source
// stays premultiplied; coverage 0 leaves the pixel as it was.
template <int M, bool DstA>
void solid(std::uint32_t* d, int n, std::uint32_t rgb, const std::uint8_t* cov, const Blend_setup& b) {
    const Src full{ch(rgb, 16), ch(rgb, 8), ch(rgb, 0), 255};
    for (int i = 0; i < n; ++i) {
        if (!cov || cov[i] == 255) {
            put<M, DstA>(d[i], full, b);
        } else {
            const std::uint32_t a = cov[i];
            put<M, DstA>(d[i], Src{div255(full.r * a), div255(full.g * a), div255(full.b * a), a}, b);
        }
    }
}

template <int M, bool Bil, bool Trans, bool DstA>
void texture(std::uint32_t* d, int n, std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv,
             const Texture& t, const Blend_setup& b) {
    // Steps wrap like 32-bit SIMD lanes do (only reachable with absurd scales).
    const auto step = [](std::int32_t a, std::int32_t d) {
        // Added as unsigned because signed overflow is undefined in C++.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(d));
    };
    for (int i = 0; i < n; ++i, u = step(u, du), v = step(v, dv)) {
        const Src p = Bil ? fetch_bilinear(t, u, v, Trans) : fetch_nearest(t, u, v, Trans);
        put<M, DstA>(d[i], p, b);
    }
}

template <int M, bool Trans, bool DstA>
void copy(std::uint32_t* d, int n, const std::uint32_t* src, const Blend_setup& b) {
    for (int i = 0; i < n; ++i) put<M, DstA>(d[i], premul(src[i], Trans), b);
}

// Indices after the mode run bilinear, trans, destination alpha for texture, and trans,
// destination alpha for copy. They must match the template arguments on the same line.
template <int Mi>
void fill_mode(Kernels& k) {
    constexpr int M = kModes[Mi];
    k.solid[Mi][0] = solid<M, false>;
    k.solid[Mi][1] = solid<M, true>;
    k.texture[Mi][0][0][0] = texture<M, false, false, false>;
    k.texture[Mi][0][0][1] = texture<M, false, false, true>;
    k.texture[Mi][0][1][0] = texture<M, false, true, false>;
    k.texture[Mi][0][1][1] = texture<M, false, true, true>;
    k.texture[Mi][1][0][0] = texture<M, true, false, false>;
    k.texture[Mi][1][0][1] = texture<M, true, false, true>;
    k.texture[Mi][1][1][0] = texture<M, true, true, false>;
    k.texture[Mi][1][1][1] = texture<M, true, true, true>;
    k.copy[Mi][0][0] = copy<M, false, false>;
    k.copy[Mi][0][1] = copy<M, false, true>;
    k.copy[Mi][1][0] = copy<M, true, false>;
    k.copy[Mi][1][1] = copy<M, true, true>;
}

Kernels make_scalar() {
    Kernels k{};
    fill_mode<0>(k);
    fill_mode<1>(k);
    fill_mode<2>(k);
    fill_mode<3>(k);
    fill_mode<4>(k);
    return k;
}

// Takes the mode number itself, not its index in kModes; an unlisted number blends as mode 0.
template <bool DstA>
void put_mode(int mode, std::uint32_t& d, const Src& p, const Blend_setup& b) {
    switch (mode) {
        case 1: put<1, DstA>(d, p, b); break;
        case 2: put<2, DstA>(d, p, b); break;
        case 9: put<9, DstA>(d, p, b); break;
        case 10: put<10, DstA>(d, p, b); break;
        default: put<0, DstA>(d, p, b); break;
    }
}

Simd_level g_level = Simd_level::Scalar;
// Until this is true g_level is only a placeholder, so read the level through simd_level().
bool g_level_chosen = false;

// Tries the widest level first. A null table rules its level out.
Simd_level best_level() {
#if defined(__x86_64__) || defined(__i386__)
    if (avx512_kernels() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"))
        return Simd_level::Avx512;
    if (avx2_kernels() && __builtin_cpu_supports("avx2")) return Simd_level::Avx2;
    if (sse2_kernels()) return Simd_level::Sse2;
#endif
    return Simd_level::Scalar;
}

}  // namespace

const Kernels& scalar_kernels() {
    static const Kernels k = make_scalar();
    return k;
}

namespace {
// A request above what the machine can run is lowered to the best level, which relies on
// Simd_level being declared in ascending order.
void choose_level(Simd_level level) {
    const Simd_level best = best_level();
    g_level = static_cast<int>(level) > static_cast<int>(best) ? best : level;
    g_level_chosen = true;
}
}  // namespace

void set_simd_level(Simd_level level) {
    // What was recorded is drawn with the loops in force when it was recorded (the workers may be
    // drawing it already).
    raster_flush();
    choose_level(level);
}

Simd_level simd_level() {
    // Asking for the top level yields the best one available.
    if (!g_level_chosen) choose_level(Simd_level::Avx512);
    return g_level;
}

// The pointers can be dereferenced because best_level only offers a level whose table exists.
const Kernels& kernels() {
    switch (simd_level()) {
        case Simd_level::Avx512: return *avx512_kernels();
        case Simd_level::Avx2: return *avx2_kernels();
        case Simd_level::Sse2: return *sse2_kernels();
        default: return scalar_kernels();
    }
}

// The tint varies along the row, so the blend setup is rebuilt for each pixel instead of using a
// table loop. Colours and coordinates are evaluated at pixel centres, hence the added 0.5.
void shaded_row(std::uint32_t* d, int x0, int y, int n, const Affine& u, const Affine& v, const Affine* colours,
                const Texture& t, bool trans, bool bilinear, bool dst_alpha, const Draw_state& st) {
    const double yc = y + 0.5;
    for (int i = 0; i < n; ++i) {
        const double xc = x0 + i + 0.5;
        int tint[4];
        for (int c = 0; c < 4; ++c) tint[c] = static_cast<int>(std::lround(std::clamp(colours[c].at(xc, yc), 0.0, 255.0)));
        const Blend_setup b = blend_setup(st, tint[0], tint[1], tint[2], tint[3]);
        // The clamp keeps the 16.16 value within 32 bits: 30000 * 65536 = 1966080000, below
        // 2147483647.
        const std::int32_t fu = static_cast<std::int32_t>(std::lround(std::clamp(u.at(xc, yc), -30000.0, 30000.0) * 65536.0));
        const std::int32_t fv = static_cast<std::int32_t>(std::lround(std::clamp(v.at(xc, yc), -30000.0, 30000.0) * 65536.0));
        const Src p = bilinear ? fetch_bilinear(t, fu, fv, trans) : fetch_nearest(t, fu, fv, trans);
        if (dst_alpha)
            put_mode<true>(b.mode, d[i], p, b);
        else
            put_mode<false>(b.mode, d[i], p, b);
    }
}

}  // namespace plat
