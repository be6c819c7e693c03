#include "platform/Rnd.h"

#include <cstdint>

#include "platform/detail/Core.h"

namespace {

// MT19937 as published in 1998, seeding included: replays made elsewhere must draw the same numbers.
struct Mt19937 {
    static constexpr int N = 624, M = 397;
    std::uint32_t mt[N];
    int mti = N + 1;

    void seed(std::uint32_t x) {
        for (int i = 0; i < N; ++i) {
            mt[i] = x & 0xFFFF0000u;
            x = 69069u * x + 1u;
            mt[i] |= (x & 0xFFFF0000u) >> 16;
            x = 69069u * x + 1u;
        }
        mti = N;
    }

    std::uint32_t next() {
        static constexpr std::uint32_t mag01[2] = {0x0u, 0x9908B0DFu};
        if (mti >= N) {
            if (mti == N + 1) seed(4357u);
            int kk = 0;
            for (; kk < N - M; ++kk) {
                std::uint32_t y = (mt[kk] & 0x80000000u) | (mt[kk + 1] & 0x7FFFFFFFu);
                mt[kk] = mt[kk + M] ^ (y >> 1) ^ mag01[y & 1u];
            }
            for (; kk < N - 1; ++kk) {
                std::uint32_t y = (mt[kk] & 0x80000000u) | (mt[kk + 1] & 0x7FFFFFFFu);
                mt[kk] = mt[kk + (M - N)] ^ (y >> 1) ^ mag01[y & 1u];
            }
            std::uint32_t y = (mt[N - 1] & 0x80000000u) | (mt[0] & 0x7FFFFFFFu);
            mt[N - 1] = mt[M - 1] ^ (y >> 1) ^ mag01[y & 1u];
            mti = 0;
        }
        std::uint32_t y = mt[mti++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        return y;
    }
};

Mt19937& gen() {
    static Mt19937 g;
    return g;
}

// Outputs taken since the last reset; only tests read it, and counting leaves the sequence untouched.
std::uint64_t outputs = 0;

}  // namespace

namespace plat {
std::uint64_t rnd_output_count() { return outputs; }
void rnd_reset_output_count() { outputs = 0; }
}  // namespace plat

void Rnd_Seed(int seed) { gen().seed(static_cast<std::uint32_t>(seed)); }

int Rnd_Get(int max) {
    std::uint64_t r = gen().next();
    outputs += 1;
    if (max < 0) return 0;  // still one draw, so the sequence stays in step
    return static_cast<int>((r * (static_cast<std::uint64_t>(max) + 1u)) >> 32);
}
