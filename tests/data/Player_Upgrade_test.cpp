/*
 * Checks how upgrade levels, flags and ship picks turn into game stats. Most tests describe a
 * state as a Build, which build() writes into a replay header and hands to Start_replay; the last
 * one goes through the save record singleton and Set_up. A stat keeps its upgraded number in up,
 * while Value and the readers fall back to the base when upgrades are off. The expected numbers in
 * the tables follow from the Level_value curve, which is pinned first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"

namespace {

// Builds the upgrade state the way a replay start does, from chosen flags and levels.
struct Build {
    // Pairs of kind and level. An initializer_list only refers to its elements, so a Build must
    // not be kept longer than the braces that made it.
    std::initializer_list<std::pair<int, int>> levels = {};
    std::initializer_list<int> flags = {};
    int ship = 0, pick2 = 1, pick3 = 2;
    bool off = false;
    bool toggle5 = false;
};

Player_Upgrade& build(Player_Upgrade& up, const Build& b) {
    Replay_header h;
    for (auto [kind, lv] : b.levels) h.upgrade_level[kind] = static_cast<std::uint16_t>(lv);
    for (int f : b.flags) h.upgrade_flag[f] = 1;
    h.upgrades_off = b.off ? 1 : 0;
    h.toggle5 = b.toggle5 ? 1 : 0;
    up.Start_replay(h, b.ship, b.pick2, b.pick3);
    return up;
}

TEST(PlayerUpgrade, LevelCurveIsLinearThenSlowThenSteep) {
    // Level and value, as a multiple of the level 1 value: one per level up to 10, only 5 more
    // over the 89 levels to 99, then 5 per level, so 101 gives 15 + 2 x 5 = 25. Level 54 gives 10
    // + 44 x 5 / 89, about 12.47.
    const std::pair<int, float> points[] = {{0, 0.0f}, {1, 1.0f}, {10, 10.0f}, {99, 15.0f}, {100, 20.0f}, {101, 25.0f}};
    for (int kind : {0, 2, 13, 24, 37}) {
        const Player_Upgrade up;
        const float s = Player_Upgrade::Level_value(1, kind);
        for (auto [n, times] : points)
            EXPECT_NEAR(Player_Upgrade::Level_value(n, kind), times * s, 1e-6f * times * 10 + 1e-9f)
                << "kind " << kind << " level " << n;
        // Midway between 10 and 99 the value is a straight line.
        EXPECT_NEAR(Player_Upgrade::Level_value(54, kind), 10 * s + 44 * 5 * s / 89, 1e-5f * s * 100);
    }
    // The loop only fixes the shape, so the absolute scale is pinned here. Kind 38 is one past the
    // last kind.
    EXPECT_FLOAT_EQ(Player_Upgrade::Level_value(1, 0), 0.025f);
    EXPECT_FLOAT_EQ(Player_Upgrade::Level_value(1, 24), 0.00015f);
    EXPECT_FLOAT_EQ(Player_Upgrade::Level_value(1, 38), 0.0f);
}

TEST(PlayerUpgrade, LevelsChangeTheirStats) {
    using Get = std::function<float(const Player_Upgrade&)>;
    struct Case {
        const char* what;
        Build b;
        Get value;
        float expected;
    };
    // Level 200 is 101 levels past 99, so 15 + 101 x 5 = 520 times the level 1 value. That pushes
    // the floored kinds far past their limit, while kind 35, with 0.01 at level 1, really reaches
    // 1 - 5.2 = -4.2. In the bonus row, 0.025 x 1.375 x 100000 = 3437.5 is cut to 3437.
    const Case cases[] = {
        {"kind 0 level 1 adds 2500 HP", {{{0, 1}}}, [](auto& u) { return float(u.max_hp.up); }, 102500.0f},
        // Kind 37 at level 10 (0.25) scales kind 0's value by 1 + 0.25 x 1.5.
        {"kind 37 bonus on HP", {{{0, 1}, {37, 10}}}, [](auto& u) { return float(u.max_hp.up); }, 103437.0f},
        {"kinds 0 and 30 add up", {{{0, 1}, {30, 1}}}, [](auto& u) { return float(u.max_hp.up); }, 110000.0f},
        {"kind 2 refill rate", {{{2, 5}}}, [](auto& u) { return u.refill_rate.up; }, 1.5f},
        {"kinds 3 and 9 both raise shot damage", {{{3, 10}, {9, 10}}}, [](auto& u) { return u.shot_damage.up; }, 1.3f},
        {"kind 6 floors at 0.001", {{{6, 200}}}, [](auto& u) { return u.damage_taken.up; }, 0.001f},
        {"kind 7 floors at 0.001", {{{7, 200}}}, [](auto& u) { return u.item_speed.up; }, 0.001f},
        {"kind 8 floors at 0.001", {{{8, 200}}}, [](auto& u) { return u.route.up; }, 0.001f},
        {"kind 10 floors at 0.001", {{{10, 200}}}, [](auto& u) { return u.refill_delay.up; }, 0.001f},
        {"kind 13 floors at 0.001", {{{13, 200}}}, [](auto& u) { return u.hit_radius.up; }, 0.001f},
        {"kind 14 floors at 0.001", {{{14, 200}}}, [](auto& u) { return u.damage_taken.up; }, 0.001f},
        {"kind 32 floors at 0", {{{32, 200}}}, [](auto& u) { return u.event_value.up; }, 0.0f},
        // Kind 8 lowers the route factor, floored, before kind 27 raises it.
        {"kind 8 before kind 27", {{{8, 200}, {27, 1}}}, [](auto& u) { return u.route.up; }, 0.001f + 0.1f},
        {"kind 22 may go negative", {{{22, 100}}}, [](auto& u) { return u.power_loss.up; }, 1.0f - 0.4f},
        {"kind 22 below zero", {{{22, 200}}}, [](auto& u) { return u.power_loss.up; }, 1.0f - (0.3f + 101 * 0.1f)},
        {"kind 35 below zero", {{{35, 200}}}, [](auto& u) { return u.boss_phase.up; }, 1.0f - (0.15f + 101 * 0.05f)},
        {"kind 19 sets the critical factor with bonus", {{{19, 10}, {37, 10}}}, [](auto& u) { return u.critical.up; }, 0.075f * (1 + 0.25f * 2)},
        {"kind 31 grows the upgraded value", {{{31, 10}}}, [](auto& u) { return u.special_invincibility.up; }, 1.5f},
        {"kind 37 has no bonus of its own", {{{37, 10}}}, [](auto& u) { return u.kind37_value.up; }, 0.25f},
        {"kind 1 and 26 on the shield gauge", {{{1, 10}, {26, 1}}}, [](auto& u) { return float(u.shield_gauge_max.up); }, 132500.0f},
    };
    for (const Case& c : cases) {
        Player_Upgrade up;
        build(up, c.b);
        // The absolute part leaves room for rounding where 0 is expected. Near 100000 HP the
        // relative part allows about one point, so exact integers are left to the next test.
        EXPECT_NEAR(c.value(up), c.expected, std::abs(c.expected) * 1e-5f + 1e-6f) << c.what;
    }
}

// Integer stats take int(v x B) with v and the product in single precision; these levels are
// ones where double arithmetic would land one below.
TEST(PlayerUpgrade, IntegerStatsTruncateTheFloatProduct) {
    struct Case {
        const char* what;
        Build b;
        std::int32_t max_hp, gauge;
    };
    // In the last row kind 37 multiplies both HP kinds by 1.375: 0.15 becomes 0.20625 and 0.45
    // becomes 0.61875, together 0.825, which gives 182500.
    const Case cases[] = {
        {"nothing", {}, 100000, 100000},
        {"kind 0 level 1", {{{0, 1}}}, 102500, 100000},
        {"kind 30 level 3", {{{30, 3}}}, 122500, 100000},
        {"kind 30 level 6", {{{30, 6}}}, 145000, 100000},
        {"kind 26 level 3", {{{26, 3}}}, 100000, 122500},
        {"kind 26 level 6 with kind 37 at 10", {{{26, 6}, {37, 10}}}, 100000, 161875},
        {"kinds 0 and 30 at 6 with kind 37 at 10", {{{0, 6}, {30, 6}, {37, 10}}}, 182500, 100000},
    };
    for (const Case& c : cases) {
        Player_Upgrade up;
        build(up, c.b);
        EXPECT_EQ(up.max_hp.up, c.max_hp) << c.what;
        EXPECT_EQ(up.shield_gauge_max.up, c.gauge) << c.what;
    }
}

TEST(PlayerUpgrade, WithoutTheLevelOfKind37NoKindGetsABonus) {
    Player_Upgrade up;
    build(up, {{{4, 50}, {17, 50}}});
    for (int k = 0; k < 37; ++k) EXPECT_EQ(up.Bonus_value(k), 0.0f) << k;
    EXPECT_FLOAT_EQ(up.graze_radius.up, 1.0f + Player_Upgrade::Level_value(50, 4));
}

TEST(PlayerUpgrade, HugeLevelsSaturateInsteadOfOverflowing) {
    Player_Upgrade up;
    // By the curve, level 65535 is 327195 times the level 1 value, so kind 0 alone would add about
    // 818 million HP and still fit 32 bits. It takes the kind 37 bonus as well to pass the limit.
    build(up, {{{0, 65535}, {37, 65535}}});
    EXPECT_EQ(up.max_hp.up, 2147483647);
}

TEST(PlayerUpgrade, FlagsChangeStockLivesAndBombsByPick) {
    struct Case {
        const char* what;
        Build b;
        int shield, lives, capacity, addend;
    };
    // Flag 1 adds 2 stock when a pick is 0 in any position, flag 18 adds 4 when the first pick is
    // 6, and flag 37 adds 1 whatever the picks: together 2 + 2 + 4 + 1 = 9. Flags 21 and 33 look
    // at the second pick only.
    const Case cases[] = {
        {"no flags", {{}, {}, 0, 1, 2}, 2, 2, 5, 0},
        {"flag 37 alone", {{}, {37}, 0, 1, 2}, 3, 2, 5, 0},
        {"flag 1, all picks non-zero", {{}, {1}, 1, 2, 3}, 2, 2, 5, 0},
        {"flag 1, first pick 0", {{}, {1}, 0, 1, 2}, 4, 2, 5, 0},
        {"flag 1, third pick 0", {{}, {1}, 4, 5, 0}, 4, 2, 5, 0},
        {"flag 18, ship 6", {{}, {18}, 6, 7, 8}, 6, 2, 5, 0},
        {"flag 18, ship 7", {{}, {18}, 7, 6, 8}, 2, 2, 5, 0},
        {"flag 21, second pick 7", {{}, {21}, 6, 7, 8}, 2, 2, 7, 0},
        {"flag 21, third pick 7", {{}, {21}, 6, 8, 7}, 2, 2, 5, 0},
        {"flags 33 and 34, second pick 11", {{}, {33, 34}, 9, 11, 10}, 2, 3, 5, 1},
        {"flags 33 and 34, third pick 11", {{}, {33, 34}, 9, 10, 11}, 2, 2, 5, 1},
        {"flag 62, second pick 12", {{}, {62}, 12, 12, 12}, 2, 2, 5, -3},
        {"flag 62, second pick 11", {{}, {62}, 9, 11, 10}, 2, 2, 5, 0},
        {"flags 1, 18 and 37 together", {{}, {1, 18, 37}, 6, 0, 8}, 9, 2, 5, 0},
        {"toggle 5 gives four lives", {{}, {}, 0, 1, 2, false, true}, 2, 4, 5, 0},
    };
    for (const Case& c : cases) {
        Player_Upgrade up;
        build(up, c.b);
        EXPECT_EQ(up.Get_start_stock(), c.shield) << c.what;
        EXPECT_EQ(up.Get_life_stock(), c.lives) << c.what;
        EXPECT_EQ(up.Value(up.bomb_capacity), c.capacity) << c.what;
        EXPECT_EQ(up.Value(up.start_bomb_addend), c.addend) << c.what;
    }
}

TEST(PlayerUpgrade, UpgradesOffAnswerBaseValues) {
    for (bool toggle5 : {false, true}) {
        Player_Upgrade up;
        // With picks 11, 11 and 0, flag 1 would add stock and flag 33 a life, so the base answers
        // below show the switch at work. Toggle 5 still gives its four lives.
        build(up, {{{21, 50}, {0, 30}, {3, 20}}, {1, 33, 37, 5}, 11, 11, 0, true, toggle5});
        for (int n = 0; n < Player_Upgrade::flag_count; ++n) EXPECT_EQ(up.Get_flag(n), 0) << n;
        EXPECT_EQ(up.Get_life_stock(), toggle5 ? 4 : 2);
        EXPECT_EQ(up.Get_start_stock(), 2);
        EXPECT_EQ(up.Get_total_lv(), 0);
        EXPECT_EQ(up.Value(up.kept_earnings), 0.0f);
        EXPECT_EQ(up.Get_bomb_rate(), 1.0f);
        EXPECT_EQ(up.Value(up.max_hp), 100000);
        // The upgraded values are still built; only the readers switch.
        EXPECT_EQ(up.flag[33], 1);
        EXPECT_GT(up.kept_earnings.up, 0.0f);
        EXPECT_EQ(up.total_lv.up, 50 + 30 + 20 + 4 * 25);
    }
}

TEST(PlayerUpgrade, TotalIsLevelsPlus25PerFlagIn16Bits) {
    Player_Upgrade up;
    build(up, {{{0, 7}, {37, 3}}, {0, 62}});
    EXPECT_EQ(up.Get_total_lv(), 60);
    std::array<std::uint16_t, 38> levels;
    levels.fill(60000);
    std::array<std::uint8_t, 63> flags{};
    flags[5] = 2;  // any non-zero byte counts
    // The sum is 2280025, which leaves 51801 in 16 bits. The flag byte of 2 adds 25 once, not
    // twice.
    EXPECT_EQ(static_cast<std::uint16_t>(Player_Upgrade::Total_of(flags, levels)), (38u * 60000u + 25u) % 65536u);
    EXPECT_EQ(up.Get_flag(63), 0);
    EXPECT_EQ(up.Get_flag(-1), 0);
    EXPECT_EQ(up.Get_start_bombs(11), 4);
    EXPECT_EQ(up.Get_start_bombs(15), 0);
}

}  // namespace

namespace {

TEST(PlayerUpgrade, SaveRecordFlag37GivesOneMoreShieldStockOnce) {
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    save.Set_defaults();
    // The record is filled before the object is made, because the constructor already reads it.
    // The total is 10 for the level plus 25 for the flag.
    save.save_rec.upgrade_flag[37] = 1;
    save.save_rec.upgrade_level[5] = 10;
    Player_Upgrade built;
    EXPECT_EQ(built.Get_start_stock(), 3);
    EXPECT_EQ(built.Get_total_lv(), 35);
    // Set_up must start from base values: the stock stays at 3 however often it runs.
    for (int again = 0; again < 2; ++again) {
        built.Set_up(4, 3, 5);
        EXPECT_EQ(built.Get_start_stock(), 3);
        EXPECT_FLOAT_EQ(built.Value(built.item_radius), 1.5f);
    }
    // The save record's toggle 5 alone gives four lives; a replay's copy does the same.
    save.save_rec.option_toggle_5 = 1;
    built.Set_up(4, 3, 5);
    EXPECT_EQ(built.Get_life_stock(), 4);
    // The singleton outlives this test, so later tests would otherwise see these changes.
    save.Set_defaults();
}

}  // namespace
