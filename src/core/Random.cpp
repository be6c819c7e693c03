#include "core/Random.h"

#include <cstdint>

#include "core/m_ASync.h"
#include "platform/Rnd.h"

namespace {

int holds = 0;

bool pending() { return Singleton<m_ASync>::Get().loads_pending != 0; }
bool no_draw() { return pending() || holds > 0; }

// The clamp is ordered: first down to a, then up to -a. A negative bound therefore always gives -a,
// which the pattern routines rely on.
template <class T>
T ordered_clamp(T v, T a) {
    if (v >= a) v = a;
    if (v <= -a) v = -a;
    return v;
}

float sym_float(int r, float a) { return ordered_clamp(static_cast<float>(r / 10000.0 * 2.0 * a) - a, a); }

double sym_double(int r, double a) { return ordered_clamp(r / 10000.0 * 2.0 * a - a, a); }

// 2a + 1 in 64 bits: a bound near the int range must not overflow.
int sym_int(int r, int a) {
    const std::int64_t wide = a;
    const std::int64_t v = static_cast<std::int64_t>(r / 10000.0 * static_cast<double>(2 * wide + 1)) - wide;
    return static_cast<int>(ordered_clamp(v, wide));
}

}  // namespace

Random_hold::Random_hold() { ++holds; }
Random_hold::~Random_hold() { --holds; }

int Rand_upto(int n) { return no_draw() ? 0 : Rnd_Get(n); }

float Rand_sym_float(float a) { return no_draw() ? 0.0f : sym_float(Rnd_Get(10000), a); }

double Rand_sym_double(double a) { return no_draw() ? 0.0 : sym_double(Rnd_Get(10000), a); }

int Rand_sym_int(int a) { return no_draw() ? 0 : sym_int(Rnd_Get(10000), a); }

int Rand_sym_105() { return Rand_sym_int(105); }

int Rand_sym_10000() { return Rand_sym_int(10000); }

int Rand_upto_forced(int n, bool force) { return (!pending() || force) && holds == 0 ? Rnd_Get(n) : 0; }

float Rand_sym_float_forced(bool force, float a) {
    if (!force) return Rand_sym_float(a);
    return sym_float(no_draw() ? 0 : Rnd_Get(10000), a);
}

int Rand_sym_int_forced(int a, bool force) {
    if (!force) return Rand_sym_int(a);
    return sym_int(no_draw() ? 0 : Rnd_Get(10000), a);
}
