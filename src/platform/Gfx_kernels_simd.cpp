// SIMD inner loops (none yet: the portable loops run).
#include "platform/detail/Gfx_kernels.h"

namespace plat {
const Kernels* sse2_kernels() { return nullptr; }
const Kernels* avx2_kernels() { return nullptr; }
}  // namespace plat
