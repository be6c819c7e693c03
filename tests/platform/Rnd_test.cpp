#include <gtest/gtest.h>

#include <vector>

#include "platform/Rnd.h"
#include "platform/Test_control.h"

namespace {

struct Known {
    int seed;
    int max;
    std::vector<int> values;
};

TEST(Rnd, KnownSequences) {
    const Known cases[] = {
        {0, 10000, {1111, 8539, 5191, 6538, 6661, 2498}},
        {4357, 10000, {6676, 3691, 7249, 6878, 5737, 8108}},
        {-1, 10000, {2923, 2969, 4696, 6110, 5587, 7028}},
        {1, 1, {1, 1, 0, 0, 1, 0}},
    };
    for (const Known& k : cases) {
        Rnd_Seed(k.seed);
        for (std::size_t i = 0; i < k.values.size(); ++i)
            EXPECT_EQ(Rnd_Get(k.max), k.values[i]) << "seed " << k.seed << " draw " << i;
    }
}

// Raw outputs are visible through max = 2^31 - 1 only in their top bits, so check them through
// the mapping that keeps the most: Rnd_Get(0x7FFFFFFF) is the raw output shifted right by one.
TEST(Rnd, RawOutputsAndThousandth) {
    Rnd_Seed(0);
    EXPECT_EQ(Rnd_Get(0x7FFFFFFF), static_cast<int>(477480905u >> 1));
    EXPECT_EQ(Rnd_Get(0x7FFFFFFF), static_cast<int>(3667282373u >> 1));
    EXPECT_EQ(Rnd_Get(0x7FFFFFFF), static_cast<int>(2229421029u >> 1));
    Rnd_Seed(4357);
    for (int i = 0; i < 999; ++i) Rnd_Get(5);
    EXPECT_EQ(Rnd_Get(0x7FFFFFFF), static_cast<int>(1030650439u >> 1));
    Rnd_Seed(-1);
    EXPECT_EQ(Rnd_Get(0x7FFFFFFF), static_cast<int>(1255396560u >> 1));
}

TEST(Rnd, EveryCallConsumesOneOutputAndStaysInRange) {
    Rnd_Seed(0);
    EXPECT_EQ(Rnd_Get(0), 0);
    EXPECT_EQ(Rnd_Get(10000), 8539);  // the second value of seed 0: max 0 still drew one
    Rnd_Seed(77);
    for (int i = 0; i < 5000; ++i) {
        int v = Rnd_Get(10000);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 10000);
    }
}

}  // namespace

namespace {

TEST(Rnd, DrawCounterCountsOutputsNotSeeds) {
    Rnd_Seed(5);
    test_control::Reset_rnd_draws();
    Rnd_Get(10);
    Rnd_Get(-1);  // a negative bound still takes an output
    Rnd_Seed(5);
    EXPECT_EQ(test_control::Rnd_draws(), 2u);
    test_control::Reset_rnd_draws();
    EXPECT_EQ(test_control::Rnd_draws(), 0u);
}

}  // namespace
