#pragma once
// The run's random generator as an independent std::mt19937, for the pattern tests to foresee what a
// volley draws: the state words of the 1998 seeding (each the upper halves of two steps of the 69069
// congruence) handed to the library engine through its textual state, and the game's scalings written
// out again (an integer 0..n as the output times n + 1, shifted down 32; the symmetric helpers with
// their clamp to a first, then to -a). It reads the state in libstdc++'s text form.
#include <cstdint>
#include <random>
#include <sstream>

namespace boss_test {

class Game_draws {
public:
    explicit Game_draws(int seed) {
        std::uint32_t x = static_cast<std::uint32_t>(seed);
        std::stringstream state;
        for (int i = 0; i < 624; ++i) {
            std::uint32_t w = x & 0xFFFF0000u;
            x = 69069u * x + 1u;
            w |= (x & 0xFFFF0000u) >> 16;
            x = 69069u * x + 1u;
            state << w << ' ';
        }
        state << 624;  // the position: the next output twists first
        state >> engine;
    }
    int Get(int n) { return static_cast<int>((static_cast<std::uint64_t>(engine()) * (static_cast<std::uint64_t>(n) + 1u)) >> 32); }
    double Sym_double(double a) { return Clamp(Get(10000) / 10000.0 * 2.0 * a - a, a); }
    float Sym_float(float a) { return Clamp(static_cast<float>(Get(10000) / 10000.0 * 2.0 * a) - a, a); }
    int Sym_int(int a) {
        const std::int64_t wide = a;
        return static_cast<int>(Clamp(static_cast<std::int64_t>(Get(10000) / 10000.0 * static_cast<double>(2 * wide + 1)) - wide, wide));
    }
    void Skip(int n) {
        for (int k = 0; k < n; ++k) (void)engine();
    }

private:
    template <class T>
    static T Clamp(T v, T a) {
        if (v >= a) v = a;
        if (v <= -a) v = -a;
        return v;
    }
    std::mt19937 engine;
};

}  // namespace boss_test
