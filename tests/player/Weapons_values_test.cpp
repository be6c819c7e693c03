#include <gtest/gtest.h>

#include <array>

#include "player/Player_weapons.h"

namespace {

using weapons::Value_kind;

TEST(WeaponValues, PowerSteps) {
    struct Case {
        int power, step;
    };
    for (Case c : {Case{0, 0}, Case{9999, 0}, Case{10000, 1}, Case{19999, 1}, Case{20000, 2}, Case{29999, 2},
                   Case{30000, 3}, Case{40000, 4}, Case{49999, 4}, Case{50000, 5}, Case{-5, 0}})
        EXPECT_EQ(weapons::power_step(c.power), c.step) << c.power;
}

// Every shot value of ship types 0-4 at every power step, as the single-precision products give them.
// Several of them differ by one when computed in double (type 0's 2500 x 1.05, type 1's 13000 x 2 / 3).
TEST(WeaponValues, ShotValuesOfShipTypes0To4) {
    struct Row {
        Value_kind kind;
        std::array<int, 6> want;
    };
    const Row rows[] = {
        {Value_kind::type0_weave, {3884, 3464, 3254, 3464, 2625, 2310}},
        {Value_kind::type0_aimed, {2205, 2205, 2415, 2205, 2415, 2625}},
        {Value_kind::type0_focus_weave, {4410, 3989, 3779, 3989, 3149, 2834}},
        {Value_kind::type0_focus_aimed, {2729, 2729, 2939, 2729, 2939, 3149}},
        {Value_kind::type1_main, {23200, 12566, 9666, 7250, 5316, 5800}},
        {Value_kind::type1_option, {0, 5316, 3866, 0, 7733, 5123}},
        {Value_kind::type2_shot, {33600, 15000, 16000, 17000, 18000, 19000}},
        {Value_kind::type2_laser, {0, 50000, 35000, 30000, 17000, 10000}},
        {Value_kind::type3_ship, {61500, 22550, 20500, 14350, 8200, 8200}},
        {Value_kind::type3_option, {0, 0, 0, 14350, 8200, 10250}},
        {Value_kind::type4_ship, {34425, 22950, 15300, 9180, 10710, 6120}},
        {Value_kind::type4_option, {0, 0, 4680, 5148, 1872, 2340}},
    };
    const int powers[6] = {0, 10000, 20000, 30000, 40000, 50000};
    for (const Row& r : rows)
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(weapons::shot_value(r.kind, powers[s]), r.want[static_cast<std::size_t>(s)])
                << "row " << static_cast<int>(r.kind) << " step " << s;
}

// The bomb rule: (1 - d x 0.16666667) x B x m for difficulties 0-3, B x 0.6666666 x m for 4 and 5.
TEST(WeaponValues, BombValues) {
    struct Case {
        float b;
        int difficulty;
        float m;
        int want;
    };
    const Case cases[] = {
        {10142, 0, 1.0f, 10142}, {10142, 1, 1.0f, 8451}, {10142, 2, 1.0f, 6761}, {10142, 3, 1.5f, 7606},
        {10142, 4, 1.0f, 6761},  {3000, 1, 1.0f, 2500},  {12000, 3, 1.0f, 6000},
        // 10141.99 in double; the float product rounds to 10142.
        {10142, 5, 1.5f, 10142},
    };
    for (const Case& c : cases)
        EXPECT_EQ(weapons::bomb_value(c.b, c.difficulty, c.m), c.want) << c.b << " d" << c.difficulty << " m" << c.m;
    // Difficulties 4 and 5 take two thirds whatever the 0-3 factor would give.
    EXPECT_EQ(weapons::bomb_value(9000, 4, 1.0f), weapons::bomb_value(9000, 5, 1.0f));
}

}  // namespace
