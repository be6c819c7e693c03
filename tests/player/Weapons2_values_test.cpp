// Damage values of ship types 5-14 and of the bomb and special volleys of second picks 4-11, read off
// the objects the routines fire. Several of them come out one lower in double than in single precision
// (10800 x 1.3 is 14039 here, 14040 in double), so every row is checked at every power step.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "Weapons_fixture.h"

using weapons_test::Ship;

namespace {

// The index of a step is also the index into Case::want below, so both lists must keep six entries
// in the same order.
constexpr int steps[6] = {0, 10000, 20000, 30000, 40000, 50000};
// The wildcard has to lie outside the tags in use. Those include negatives such as -1, -10, -100
// and -200, so a small negative number would not do.
constexpr int any_tag = INT_MIN;
constexpr int none = -1;  // nothing of the kind was fired

enum class Pool { shots, lasers };

// Filter for one object among all that a call fired. The tag is compared with the record's state,
// and it is needed because objects can share a graphic: type 8's beam and darts are both lasers of
// graphic 69 and differ only in tag, 1 or 5 against 3.
struct Pick {
    Pool pool;
    int graphic;
    int tag;
    bool last;  // the last matching object rather than the first
};

// Walks one pool in index order and returns the value of a matching live record. When nothing
// matches it returns none, so a table row can also demand that an object is not fired at a given
// power.
int value_of(Player_control& pc, const Pick& p) {
    int found = none;
    if (p.pool == Pool::shots) {
        // Get_used_end is one past the last slot to look at, while Get_top_index in the other
        // branch is itself included, hence < here and <= there.
        for (int i = 0; i < pc.shots->Get_used_end(); ++i) {
            const Bullet_rec& b = pc.shots->Rec(i);
            // A shot counts as live with any positive active, a laser only with exactly 1, so the
            // two tests are not interchangeable.
            if (b.active <= 0 || b.graphic != p.graphic || (p.tag != any_tag && b.state != p.tag)) continue;
            found = b.value;
            // With last set the walk goes on, and each later match overwrites found.
            if (!p.last) break;
        }
    } else {
        for (int i = 0; i <= pc.lasers->Get_top_index(); ++i) {
            const Laser_rec& l = pc.lasers->Get_laser(i);
            if (l.active != 1 || l.graphic != p.graphic || (p.tag != any_tag && l.state != p.tag)) continue;
            found = l.value;
            if (!p.last) break;
        }
    }
    return found;
}

// Fires a single call per row and power step on a new Ship and compares exact integers, so a
// change in rounding or in the order of the factors that shifts a value by one is caught. Power,
// frame, held count and focus must be set before Fire_by_type, which reads them.
TEST(Weapons2_values, Shot_values_of_ship_types_5_to_14_at_every_power_step) {
    struct Case {
        const char* what;
        unsigned type;
        int focus, frame;
        Pick pick;
        std::array<int, 6> want;
    };
    const Pool S = Pool::shots, L = Pool::lasers;
    // The frame column can be what separates two objects. Type 7's centre and option shots share
    // graphic 46 and tag 0, but frame 3 fires only the centre and frame 2 only the options. Where
    // two kinds fire together, a first and a last row cover both: for type 9 at 20000 they give
    // 37800 and 18900, while at 30000 both find 16200.
    const Case cases[] = {
        {"5 shot", 5, 0, 0, {S, 65, 1, false}, {45650, 35750, 27500, 20900, 15400, 9405}},
        {"5 focused shot", 5, 1, 0, {S, 65, 1, false}, {45650, 35750, 27500, 20900, 15400, 9405}},
        {"6 missile", 6, 0, 0, {S, 66, 1, false}, {11880, 7920, 6600, 6600, 6600, 4620}},
        {"6 laser", 6, 0, 0, {L, 40, 1, false}, {none, none, 3600, 3000, 2700, 2400}},
        {"6 focused laser", 6, 1, 0, {L, 40, 1, false}, {none, none, 5400, 4500, 4050, 3600}},
        {"7 main", 7, 0, 3, {S, 46, 0, false}, {22999, 11959, 12879, 11040, 9384, 9199}},
        {"7 option", 7, 0, 2, {S, 46, 0, false}, {none, none, 10733, 9200, 7820, 7666}},
        {"7 focused main", 7, 1, 3, {S, 46, 0, false}, {27000, 14040, 15120, 12960, 11016, 10800}},
        {"7 focused option", 7, 1, 2, {S, 46, 0, false}, {none, none, 12600, 10800, 9180, 9000}},
        {"8 beam", 8, 0, 0, {L, 69, 1, false}, {none, none, none, 49760, 37752, 34320}},
        {"8 focused beam", 8, 1, 0, {L, 69, 5, false}, {none, none, none, 77514, 69498, 64152}},
        {"8 darts", 8, 0, 0, {L, 69, 3, false}, {none, 1890, 2250, 2137, 1800, 1575}},
        {"8 focused darts", 8, 1, 0, {L, 69, 3, false}, {none, 9000, 9000, 8887, 6525, 4275}},
        {"8 sparks", 8, 0, 0, {L, 68, 2, false}, {17640, 16128, 17136, 17640, 15624, 16632}},
        {"8 focused sparks", 8, 1, 0, {L, 68, 4, false}, {16632, 15624, 17136, 17640, 16632, 12600}},
        {"9 centre", 9, 0, 0, {S, 39, 0, false}, {54000, 52200, 50400, 43200, 50400, none}},
        {"9 focused centre", 9, 1, 0, {S, 39, 0, false}, {43200, 41760, 40320, 34560, 40320, none}},
        // Options 0 and 1 shoot below 30000; options 2 and 3 shoot at 20000-39999.
        {"9 first option shot", 9, 0, 0, {S, 41, 0, false}, {none, 39150, 37800, 16200, none, none}},
        {"9 last option shot", 9, 0, 0, {S, 41, 0, true}, {none, 39150, 18900, 16200, none, none}},
        {"9 focused first option shot", 9, 1, 0, {S, 41, 0, false}, {none, 10440, 10080, 4320, none, none}},
        {"9 focused last option shot", 9, 1, 0, {S, 41, 0, true}, {none, 10440, 5040, 4320, none, none}},
        // The twin beams come first at 50000, the option beams after them.
        {"9 first beam", 9, 0, 0, {L, 40, 1, false}, {none, none, none, 11700, 12870, 5850}},
        {"9 last beam", 9, 0, 0, {L, 40, 1, true}, {none, none, none, 11700, 12870, 11700}},
        {"9 focused first beam", 9, 1, 0, {L, 40, 1, false}, {none, none, none, 2362, 2598, 4725}},
        {"9 focused last beam", 9, 1, 0, {L, 40, 1, true}, {none, none, none, 2362, 2598, 2362}},
        {"10 missile", 10, 0, 0, {S, 70, 1, false}, {none, 1450, 1364, 1364, 1280, 852}},
        {"10 focused missile", 10, 1, 0, {S, 70, 1, false}, {none, 1722, 1620, 1620, 1520, 1012}},
        {"10 ring", 10, 0, 0, {L, 69, 1, false}, {44000, 40320, 44000, 33000, 29320, 22000}},
        {"10 focused row", 10, 1, 0, {L, 69, 1, false}, {18664, 20528, 16800, 13064, 11200, 10264}},
        {"11 bloom", 11, 0, 0, {S, 73, any_tag, false}, {34000, 110499, 74375, 59500, 51000, 36125}},
        {"11 wave", 11, 0, 0, {S, 74, 2, false}, {none, none, 12825, 9500, 8075, 4037}},
        {"12 orbit", 12, 0, 0, {S, 75, 1, false}, {1500, 712, 420, 420, 435, 450}},
        {"13 option", 13, 0, 0, {S, 75, 0, false}, {none, 12000, 7120, 4720, 3760, 4000}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) {
            Ship s(c.type, 0);
            s.ship().power = steps[i];
            s.ship().frame = c.frame;
            s.ship().shot_held = 10;  // the first ring of types 12-14 fires at every power
            s.pc->focus = static_cast<std::uint8_t>(c.focus);
            s.pc->Fire_by_type(0);
            EXPECT_EQ(value_of(*s.pc, c.pick), c.want[static_cast<std::size_t>(i)])
                << c.what << " at power " << steps[i];
        }
    }
}

// The reference values of the bomb volleys at difficulty 0, the same formulas at the hardest levels.
TEST(Weapons2_values, Bomb_volley_values) {
    // The timer is the count at which the volley fires the wanted object. It is written straight
    // into bomb_timer instead of running the bomb down, so a row depends on the volley's schedule
    // as well as on its damage formula.
    struct Case {
        unsigned pick;
        int timer;
        Pick pick_obj;
        int at_0, at_50000;
    };
    const Pool S = Pool::shots, L = Pool::lasers;
    // The two rows for pick 8 read different lasers of the same call. Graphic 69 stays at 1000
    // whatever the power, while graphic 38 rises from 21250 to 67546.
    const Case cases[] = {
        {5, 100, {S, 3, -10, false}, 600, 1314},
        {6, 10, {L, 62, any_tag, false}, 22500, 72500},
        {7, 240, {S, 49, -2, false}, 10000, 41250},
        {8, 332, {L, 69, any_tag, false}, 1000, 1000},
        {8, 332, {L, 38, any_tag, false}, 21250, 67546},
        {9, 300, {L, 42, any_tag, false}, 12500, 35227},
        {10, 400, {L, 54, -200, false}, 18750, 34375},
        {11, 100, {S, 73, -200, false}, 17500, 45277},
    };
    for (const Case& c : cases) {
        for (int power : {0, 50000}) {
            Ship s(0, c.pick);
            s.ship().power = power;
            s.ship().bomb_timer = c.timer;
            // Argument 1 fires the bomb volley of the second pick, where 0 in the test above fires
            // the ship type's own shots.
            s.pc->Fire_by_type(1);
            EXPECT_EQ(value_of(*s.pc, c.pick_obj), power == 0 ? c.at_0 : c.at_50000)
                << "pick " << c.pick << " power " << power;
        }
    }
    // Difficulty factors: 0.8333333 at 1, a half at 3, two thirds at 4 and 5 (not 1 - 4/6 or 1 - 5/6).
    // 0.6666666 x 9000 x 2.5 stays just below 15000 in single precision.
    struct Hard {
        int difficulty, want;
    };
    // The base is the 22500 of the pick 6 row at power 0, so the half at difficulty 3 is 11250.
    // Levels 4 and 5 must give the same number.
    for (Hard h : {Hard{1, 18750}, Hard{3, 11250}, Hard{4, 14999}, Hard{5, 14999}}) {
        Ship s(0, 6, h.difficulty);
        s.ship().bomb_timer = 10;
        s.pc->Fire_by_type(1);
        EXPECT_EQ(value_of(*s.pc, {L, 62, any_tag, false}), h.want) << "difficulty " << h.difficulty;
    }
    // The bomb power factor of a kind-2 or kind-3 bomb applies to second pick 5 only.
    Ship s(0, 5);
    s.ship().power = 50000;
    s.ship().bomb_power = 1.5f;
    s.pc->Fire_by_type(1);
    // The pick 5 row gives 1314 at power 50000, and 1314 x 1.5 is 1971.
    EXPECT_EQ(value_of(*s.pc, {S, 3, -10, false}), 1971);
}

// Start_special fires its volley within the call, so the values are read at once, without a pool
// update between. The upgrade flag has to be raised before the call.
TEST(Weapons2_values, Special_volley_values) {
    struct Case {
        unsigned pick;
        int upgrade;
        Pick pick_obj;
        int at_0, at_50000;
    };
    const Pool S = Pool::shots, L = Pool::lasers;
    const Case cases[] = {
        {4, 12, {S, 52, -1, false}, 80000, 205000},
        {7, 23, {S, 67, -100, false}, 13750, 54375},
        {8, 25, {L, 57, -100, false}, 30000, 80000},
    };
    for (const Case& c : cases) {
        for (int power : {0, 50000}) {
            Ship s(0, c.pick);
            weapons_test::upgrades().flag[static_cast<std::size_t>(c.upgrade)] = 1;
            s.ship().power = power;
            s.pc->Start_special(0);
            EXPECT_EQ(value_of(*s.pc, c.pick_obj), power == 0 ? c.at_0 : c.at_50000)
                << "pick " << c.pick << " power " << power;
        }
    }
    // Difficulty 3 halves specials as it halves bombs: the 80000 of the first row becomes 40000.
    Ship hard(0, 4, 3);
    weapons_test::upgrades().flag[12] = 1;
    hard.pc->Start_special(0);
    EXPECT_EQ(value_of(*hard.pc, {S, 52, -1, false}), 40000);
    // The flags are reached through a free function and not through the Ship, so they are put back
    // for the tests that follow.
    weapons_test::upgrades().flag.fill(0);
}

}  // namespace
