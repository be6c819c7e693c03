#pragma once
// Expected random numbers worked out apart from the game: a std::mt19937 given the generator's old
// seeding (two 69069 steps per state word, top halves), read through the helpers' scalings. A test
// seeds the run's generator and one of these with the same number right before the frames it checks.
// Also a table check: rows of (what, got, want, tolerance) with the row named in a failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <sstream>

namespace boss_test {

class Known_draws {
public:
    explicit Known_draws(int seed) {
        std::uint32_t x = static_cast<std::uint32_t>(seed);
        std::stringstream state;
        for (int i = 0; i < 624; ++i) {
            std::uint32_t w = x & 0xFFFF0000u;
            x = 69069u * x + 1u;
            w |= (x & 0xFFFF0000u) >> 16;
            x = 69069u * x + 1u;
            state << w << ' ';
        }
        state << 624;  // the position: every state word still to be twisted
        state >> g;
    }
    // An integer 0..n: the 32-bit output scaled by n + 1.
    int upto(int n) { return static_cast<int>((static_cast<std::uint64_t>(g()) * (std::uint64_t(n) + 1u)) >> 32); }
    double sym_double(double a) {
        const double v = upto(10000) / 10000.0 * 2.0 * a - a;
        return v >= a ? a : (v <= -a ? -a : v);
    }
    float sym_float(float a) {
        const float v = static_cast<float>(upto(10000) / 10000.0 * 2.0 * a) - a;
        return v >= a ? a : (v <= -a ? -a : v);
    }
    int sym_int(int a) {
        const long long v = static_cast<long long>(upto(10000) / 10000.0 * static_cast<double>(2LL * a + 1)) - a;
        return static_cast<int>(v >= a ? a : (v <= -a ? -a : v));
    }
    void skip(int n) {
        for (int k = 0; k < n; ++k) (void)g();
    }

private:
    std::mt19937 g;
};

// One row: what is checked, the value found, the value worked out, how far they may differ (0: exactly).
struct Pin {
    const char* what;
    double got, want, tol;
    template <class G, class W>
    Pin(const char* w, G g, W v, double t) : what(w), got(static_cast<double>(g)), want(static_cast<double>(v)), tol(t) {}
};

inline void Expect_pins(std::initializer_list<Pin> rows) {
    for (const Pin& p : rows) {
        SCOPED_TRACE(p.what);
        EXPECT_NEAR(p.got, p.want, p.tol);
    }
}

}  // namespace boss_test
