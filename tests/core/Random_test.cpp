#include <gtest/gtest.h>

#include "core/m_ASync.h"
#include "platform/Rnd.h"
#include "core/Random.h"

namespace {

struct Pending {
    explicit Pending(bool on) { Singleton<m_ASync>::Get().loads_pending = on ? 1 : 0; }
    ~Pending() { Singleton<m_ASync>::Get().loads_pending = 0; }
};

// The next raw Rnd_Get(10000) value after seeding, to see whether a helper drew.
int next_after(int seed, int skip) {
    Rnd_Seed(seed);
    for (int i = 0; i < skip; ++i) Rnd_Get(10000);
    return Rnd_Get(10000);
}

TEST(Random, PendingLoadsGiveZeroAndDrawNothing) {
    const int first = next_after(0, 0);
    Pending p(true);
    Rnd_Seed(0);
    EXPECT_EQ(Rand_upto(100), 0);
    EXPECT_EQ(Rand_sym_float(5.0f), 0.0f);
    EXPECT_EQ(Rand_sym_double(5.0), 0.0);
    EXPECT_EQ(Rand_sym_int(7), 0);
    EXPECT_EQ(Rand_sym_105(), 0);
    EXPECT_EQ(Rand_sym_10000(), 0);
    EXPECT_EQ(Rand_upto_forced(5, false), 0);
    EXPECT_EQ(Rand_sym_float_forced(false, 3.0f), 0.0f);
    EXPECT_EQ(Rand_sym_int_forced(3, false), 0);
    EXPECT_EQ(Rnd_Get(10000), first);  // nothing was drawn
}

TEST(Random, ForcedVariantsWhileLoading) {
    const int first = next_after(0, 0);
    const int second = next_after(0, 1);
    {
        Pending p(true);
        Rnd_Seed(0);
        EXPECT_FLOAT_EQ(Rand_sym_float_forced(true, 3.0f), -3.0f);
        EXPECT_EQ(Rand_sym_int_forced(10000, true), -10000);
        EXPECT_EQ(Rnd_Get(10000), first);  // the symmetric ones drew nothing
        Rnd_Seed(0);
        Rand_upto_forced(100, true);
    }
    EXPECT_EQ(Rnd_Get(10000), second);  // Rand_upto_forced drew one
}

TEST(Random, HoldGivesWhatPendingLoadsGiveAndDrawsNothing) {
    const int first = next_after(0, 0);
    Rnd_Seed(0);
    {
        const Random_hold hold;
        EXPECT_EQ(Rand_upto(100), 0);
        EXPECT_EQ(Rand_sym_float(5.0f), 0.0f);
        EXPECT_EQ(Rand_sym_double(5.0), 0.0);
        EXPECT_EQ(Rand_sym_int(7), 0);
        EXPECT_EQ(Rand_sym_105(), 0);
        EXPECT_EQ(Rand_sym_10000(), 0);
        // The forced ones too: the draw is skipped, r counts as 0, as while loading.
        EXPECT_EQ(Rand_upto_forced(5, true), 0);
        EXPECT_FLOAT_EQ(Rand_sym_float_forced(true, 3.0f), -3.0f);
        EXPECT_EQ(Rand_sym_int_forced(10000, true), -10000);
        {
            const Random_hold inner;  // holds nest
        }
        EXPECT_EQ(Rand_upto(100), 0);
    }
    // Nothing was drawn, and the hold is gone with its scope: seed 0's first number comes next.
    EXPECT_EQ(Rand_upto(10000), first);
}

TEST(Random, ValuesFromTheGenerator) {
    // Seed 0 gives Rnd_Get(10000) = 1111, 8539, 5191, ...
    Rnd_Seed(0);
    EXPECT_EQ(Rand_sym_int(100), static_cast<int>(1111 / 10000.0 * 201) - 100);
    EXPECT_FLOAT_EQ(Rand_sym_float(2.0f), static_cast<float>(8539 / 10000.0 * 4.0) - 2.0f);
    EXPECT_DOUBLE_EQ(Rand_sym_double(1.0), 5191 / 10000.0 * 2.0 - 1.0);
    // With r = 10000 the integer form would give a + 1 before the clamp.
    for (int seed = 0; seed < 2000; ++seed) {
        Rnd_Seed(seed);
        for (int i = 0; i < 20; ++i) {
            int v = Rand_sym_int(3);
            ASSERT_LE(v, 3);
            ASSERT_GE(v, -3);
        }
    }
    // A huge bound does not overflow 2a + 1.
    Rnd_Seed(1);
    int big = Rand_sym_int(2147483647);
    EXPECT_LE(big, 2147483647);
}


// Seeds the generator so that the next Rnd_Get(10000) is 10000, the value that would give a + 1.
void seed_for_top_draw() {
    for (int seed = 0;; ++seed) {
        Rnd_Seed(seed);
        for (int skip = 0; skip < 50; ++skip) {
            if (Rnd_Get(10000) != 10000) continue;
            Rnd_Seed(seed);
            for (int k = 0; k < skip; ++k) Rnd_Get(10000);
            return;
        }
    }
}

TEST(Random, TopDrawAndNegativeBoundsClampInOrder) {
    seed_for_top_draw();
    EXPECT_EQ(Rand_sym_int(3), 3);  // int(1.0 x 7) - 3 = 4 before the clamp
    seed_for_top_draw();
    EXPECT_EQ(Rand_sym_int(0), 0);
    seed_for_top_draw();
    EXPECT_FLOAT_EQ(Rand_sym_float(2.5f), 2.5f);
    // A negative bound: first clamped down to a, then up to -a, so every draw gives -a.
    Rnd_Seed(7);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(Rand_sym_int(-5), 5);
        ASSERT_FLOAT_EQ(Rand_sym_float(-1.5f), 1.5f);
        ASSERT_DOUBLE_EQ(Rand_sym_double(-0.25), 0.25);
    }
    EXPECT_EQ(Rand_sym_int_forced(-4, true), 4);
    // The most negative bound neither overflows 2a + 1 nor traps.
    Rnd_Seed(1);
    (void)Rand_sym_int(-2147483647 - 1);
}

}  // namespace
