/*
 * Scales the library's random numbers into whole, symmetric float and symmetric integer ranges.
 * While a load is pending the plain functions return 0 without drawing, so the random sequence
 * does not advance; the forced ones can bypass that gate.
 */
#include "services/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frame/m_ASync.h"
#include "platform/Rnd.h"

namespace {

bool pending() { return Singleton<m_ASync>::Get().loads_pending != 0; }

float sym_float(int r, float a) {
    float v = static_cast<float>(r / 10000.0 * 2.0 * a) - a;
    return std::clamp(v, -std::fabs(a), std::fabs(a));
}

double sym_double(int r, double a) {
    double v = r / 10000.0 * 2.0 * a - a;
    return std::clamp(v, -std::fabs(a), std::fabs(a));
}

// 2a + 1 in 64 bits: a bound near the int range must not overflow.
int sym_int(int r, int a) {
    const std::int64_t span = 2 * static_cast<std::int64_t>(a) + 1;
    // For a = 105 the span is 211: a draw of 5000 gives 105.5, cut to 105, and so 0. A draw of
    // 10000 gives 106, which the clamp pulls back to 105.
    std::int64_t v = static_cast<std::int64_t>(r / 10000.0 * static_cast<double>(span)) - a;
    // A negative a swaps the two bounds, since std::clamp needs the low one first.
    const std::int64_t lo = -static_cast<std::int64_t>(a) < a ? -static_cast<std::int64_t>(a) : a;
    const std::int64_t hi = -static_cast<std::int64_t>(a) < a ? a : -static_cast<std::int64_t>(a);
    return static_cast<int>(std::clamp(v, lo, hi));
}

}  // namespace

int Rand_upto(int n) { return pending() ? 0 : Rnd_Get(n); }

float Rand_sym_float(float a) { return pending() ? 0.0f : sym_float(Rnd_Get(10000), a); }

double Rand_sym_double(double a) { return pending() ? 0.0 : sym_double(Rnd_Get(10000), a); }

int Rand_sym_int(int a) { return pending() ? 0 : sym_int(Rnd_Get(10000), a); }

int Rand_sym_105() { return Rand_sym_int(105); }

int Rand_sym_10000() { return Rand_sym_int(10000); }

int Rand_upto_forced(int n, bool force) { return (!pending() || force) ? Rnd_Get(n) : 0; }

float Rand_sym_float_forced(bool force, float a) {
    if (!force) return Rand_sym_float(a);
    // Forced during a pending load, the draw counts as 0 without using the generator, so the
    // result is -a and not 0.
    return sym_float(pending() ? 0 : Rnd_Get(10000), a);
}

int Rand_sym_int_forced(int a, bool force) {
    if (!force) return Rand_sym_int(a);
    return sym_int(pending() ? 0 : Rnd_Get(10000), a);
}
