// The spell-card declaration takes its centre from the size the pool keeps, not from the bound area.
#include "Effect_fixture.h"

namespace {

using SpellCardArea = Effect_test;

TEST_F(SpellCardArea, CentreComesFromTheKeptSizeWithoutReadingTheArea) {
    fx().play_area = nullptr;  // as after an owner that went away without binding another area
    fx().Enter(1, 0.0f, 0.0f, 0.0, 0.0);
    const auto recs = Live(1);
    ASSERT_EQ(recs.size(), 15u);
    for (int i = 0; i < 8; ++i) {  // the burst emblems start at (400 / 2, 440 / 2)
        EXPECT_FLOAT_EQ(recs[static_cast<std::size_t>(i)]->x, 200.0f) << i;
        EXPECT_FLOAT_EQ(recs[static_cast<std::size_t>(i)]->y, 220.0f) << i;
    }
    fx().Set_play_area(&rect);
}

}  // namespace
