#pragma once
// The rasterizer's inner loops: one per blend mode, sampling and destination kind, chosen once a draw.
#include <cstdint>

#include "platform/detail/Raster.h"

namespace plat {

// n pixels of one colour; coverage null means 255 everywhere.
using Solid_fn = void (*)(std::uint32_t* d, int n, std::uint32_t rgb, const std::uint8_t* coverage,
                          const Blend_setup& b);
// n pixels sampled at 16.16 texel positions (u, v), stepping (du, dv) a pixel.
using Texture_fn = void (*)(std::uint32_t* d, int n, std::int32_t u, std::int32_t v, std::int32_t du,
                            std::int32_t dv, const Texture& t, const Blend_setup& b);
// n pixels from n consecutive texels (unscaled, unrotated draws).
using Copy_fn = void (*)(std::uint32_t* d, int n, const std::uint32_t* src, const Blend_setup& b);

// One row of a shape for the shape loops: n pixels from d, first texel position (u, v) in 16.16.
// room: pixels of the surface's row from d on (n or more), which the loops may read and write back
// unchanged, so that a row's last pixels take a whole wide load and store (the row is the drawing
// thread's alone); 0 when unknown (as a span made with four values has it). No default values: a
// batch of spans is not filled in before its rows are.
struct Span {
    std::uint32_t* d;
    int n;
    std::int32_t u, v;
    int room;
};
// All rows of one shape, every row stepping (du, dv) a pixel: constants are set once a shape.
using Shape_fn = void (*)(const Span* spans, int count, std::int32_t du, std::int32_t dv, const Texture& t,
                          const Blend_setup& b);

// Where a shape's rows start in the texture: the texel position of pixel (x, y) is worked out in
// whole 16.16 steps from one reference pixel (xr, yr) of the shape, u0 + (x - xr) du + (y - yr) duy
// (likewise v), kept within +-30000 texels. Every path takes a row's first texel from here, so that
// a row is the same whichever band, worker or loop draws it, and no row needs a conversion.
struct Texel_steps {
    std::int64_t u0, v0;
    int xr, yr;
    std::int32_t du, dv, duy, dvy;
};
inline std::int32_t texel_clamp(std::int64_t t) {
    constexpr std::int64_t lim = std::int64_t(30000) * 65536;
    return static_cast<std::int32_t>(t < -lim ? -lim : t > lim ? lim : t);
}
inline void texel_start(const Texel_steps& s, int x, int y, std::int32_t& u, std::int32_t& v) {
    const std::int64_t dx = std::int64_t(x) - s.xr, dy = std::int64_t(y) - s.yr;
    u = texel_clamp(s.u0 + dx * s.du + dy * s.duy);
    v = texel_clamp(s.v0 + dx * s.dv + dy * s.dvy);
}

// Rows y0 to y1 (excluded) of a convex shape between two of its sides, each side given by its
// upper end (xa, ya) and slope: the row rule's crossings at the row centre, the ends rounded up
// within the clip (x1, x2).
struct Side_run {
    double xa[2], ya[2], slope[2];
    int y0, y1;
};
// Every such run of one shape, drawn in one call (the shape's rows do not overlap, so their order
// does not matter): the surface row stride and width, the clip's columns and the texel steps.
struct Shape_runs {
    const Side_run* runs;
    int count;
    std::uint32_t* px;
    int stride, width;
    int clip_x1, clip_x2;
    Texel_steps tx;
};
using Runs_fn = void (*)(const Shape_runs& s, const Texture& t, const Blend_setup& b);

// Indexed [mode][bilinear][trans][destination has alpha]; mode as mode_index gives it.
struct Kernels {
    Solid_fn solid[5][2];
    Texture_fn texture[5][2][2][2];
    Copy_fn copy[5][2][2];
    // Opaque destinations, prepared texels (null: not available at this level).
    Texture_fn texture_prepared[5][2];
    Copy_fn copy_prepared[5];
    Shape_fn shape_prepared[5][2];  // null: row by row with texture_prepared
    Runs_fn runs_prepared[5][2];    // null: row by row
};

inline int mode_index(int mode) {
    switch (mode) {
        case 1: return 1;
        case 2: return 2;
        case 9: return 3;
        case 10: return 4;
        default: return 0;
    }
}

const Kernels& kernels();  // for the current SIMD level
const Kernels& scalar_kernels();
const Kernels* sse2_kernels();  // null when not built
const Kernels* avx2_kernels();
const Kernels* avx512_kernels();  // the AVX2 loops, with sixteen-pixel runs

// A row tinted per pixel by vertex colours (r, g, b, a maps): the slow, rare path.
void shaded_row(std::uint32_t* d, int x0, int y, int n, const Affine& u, const Affine& v, const Affine* colours,
                const Texture& t, bool trans, bool bilinear, bool dst_alpha, const Draw_state& st);

}  // namespace plat
