/*
 * Checks what can be tested about drawing without looking at a picture: which animation tile is
 * chosen, and how many numbers the draw calls take from the random generator. The generator is one
 * shared sequence, so a single extra draw would shift the values that later calls receive.
 */
#include <gtest/gtest.h>

#include <string>

#include "Ship_harness.h"

using ship_test::Harness;

TEST(Player_draw, Animation_tiles) {
    struct Case {
        // For d 0 a tile lasts 15 frames and four tiles repeat: c 15 gives 5, c 59 gives 7, c 60
        // is back at 4. For d 1 and 2 the first 20 frames change tile every 5. The mirror tile is
        // that of the opposite direction, 8 away, while d 0 mirrors to itself.
        int d, c, tile, mirror;
    } cases[] = {
        {0, 0, 4, 4},     {0, 14, 4, 4},    {0, 15, 5, 5},    {0, 59, 7, 7},   {0, 60, 4, 4},
        {1, 0, 8, 16},    {1, 4, 8, 16},    {1, 5, 9, 17},    {1, 19, 11, 19}, {1, 20, 13, 21},
        {1, 30, 14, 22},  {2, 0, 16, 8},    {2, 15, 19, 11},  {2, 20, 21, 13}, {2, 60, 20, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d " + std::to_string(c.d) + " c " + std::to_string(c.c));
        EXPECT_EQ(Player_control::Anim_tile(c.d, c.c), c.tile);
        EXPECT_EQ(Player_control::Mirror_tile(c.d, c.c), c.mirror);
    }
}

namespace {

// How many generator outputs a call used: the next output is matched against a fresh generator
// advanced 0, 1, 2, ... times.
template <class F>
int Draws_during(F&& f) {
    Rnd_Seed(77);
    f();
    // The wide range makes it unlikely that two different places in the sequence answer the same
    // number.
    const int next = Rnd_Get(1'000'000);
    for (int n = 0; n < 64; ++n) {
        Rnd_Seed(77);
        for (int i = 0; i < n; ++i) Rnd_Get(1'000'000);
        if (Rnd_Get(1'000'000) == next) return n;
    }
    // No match within 64 draws; -1 equals no expected count, so the case fails.
    return -1;
}

}  // namespace

// Replays depend on drawing taking its random numbers at these places and no others.
TEST(Player_draw, Random_draws_happen_only_at_the_mark_the_sparks_and_the_zones) {
    struct Case {
        const char* name;
        unsigned type, pick2;
        std::vector<int> flags;
        void (*set)(Harness&);
        // Total over the three draw calls. Flags 6, 7 and 8 together cost 5, and without flag 7 it
        // is 3, so that zone accounts for 2.
        int draws;
    } cases[] = {
        {"plain ship", 0, 0, {}, nullptr, 0},
        {"every part of type 12", 12, 12, {}, [](Harness& h) { h.ship().power = 50000; }, 0},
        {"mark", 0, 0, {54}, [](Harness& h) { h.pc->mark_on = 1; }, 1},
        {"mark flag without the upgrade", 0, 0, {}, [](Harness& h) { h.pc->mark_on = 1; }, 0},
        {"special sparks of pick 4", 0, 4, {}, [](Harness& h) { h.ship().special_on = 1; }, 10},
        {"special of pick 0", 0, 0, {}, [](Harness& h) { h.ship().special_on = 1; }, 0},
        {"zones of type 2", 2, 2, {6, 7, 8}, nullptr, 5},
        {"zones a and c only", 2, 0, {6, 8}, nullptr, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ship_test::Reset_services();
        for (int f : c.flags) ship_test::upgrades().flag[static_cast<std::size_t>(f)] = 1;
        Harness h(c.type, c.pick2, 0, 1, false);
        if (c.set) c.set(h);
        EXPECT_EQ(Draws_during([&] {
                      h.pc->Draw();
                      h.pc->Draw_special();
                      h.pc->Draw_zones();
                  }),
                  c.draws);
    }
}
