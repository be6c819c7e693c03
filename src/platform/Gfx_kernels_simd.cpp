// SIMD inner loops. Each step is the portable loop's integer arithmetic on 16-bit lanes (every
// intermediate fits: at most 255 * 256 + 255), so the pixels are exactly the portable loop's.
#include "platform/detail/Gfx_kernels.h"

#if defined(__x86_64__) || defined(__SSE2__)
#include <immintrin.h>

#include <algorithm>

#define GFX_SIMD_TARGET
#define GFX_NS sse2
#include "platform/Gfx_kernels_simd.inc"
#undef GFX_NS
#undef GFX_SIMD_TARGET

#define GFX_SIMD_TARGET __attribute__((target("avx2")))
#define GFX_NS avx2
#include "platform/Gfx_kernels_simd.inc"
#undef GFX_NS
#undef GFX_SIMD_TARGET
#include "platform/Gfx_kernels_avx2.inc"
// GCC's 512-bit headers start some results from a deliberately undefined value, which its own
// uninitialised-use warnings then report inside every caller.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include "platform/Gfx_kernels_avx512.inc"
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace plat {
const Kernels* sse2_kernels() {
    static const Kernels k = sse2::make(scalar_kernels());
    return &k;
}
const Kernels* avx2_kernels() {
    static const Kernels k = avx2::make8(scalar_kernels());
    return &k;
}
const Kernels* avx512_kernels() {
    static const Kernels k = avx512::make16(*avx2_kernels());
    return &k;
}
}  // namespace plat

#else
namespace plat {
const Kernels* sse2_kernels() { return nullptr; }
const Kernels* avx2_kernels() { return nullptr; }
const Kernels* avx512_kernels() { return nullptr; }
}  // namespace plat
#endif
