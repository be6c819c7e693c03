// The layer pair of the route sceneries without its layer file: the draws are skipped, the state it
// sets on the way is not.
#include <gtest/gtest.h>

#include <memory>

#include "scenery/Back_3d.h"
#include "scenery/Scenery_fixture.h"

using namespace scenery_test;

namespace {

using Back_3d_pair = Scenery;

TEST_F(Back_3d_pair, AMissingLayerStillLeavesBlendOffAndBrightnessFull) {
    for (const int part : {0, 1, 3}) {  // routes that end with the pair and a darkening
        auto b = std::make_unique<Back_3d>(1, part, 0, 120.0f, 20.0f, 400.0f, 440.0f, 0);
        ASSERT_TRUE(b->layers.empty());
        Gfx_Set_blend(2, 90);
        Gfx_Set_bright(40, 50, 60);
        b->Draw();
        const plat::Draw_state& st = plat::draw_state();
        EXPECT_EQ(st.blend_mode, 0) << part;
        EXPECT_EQ(st.bright_r, 255) << part;
        EXPECT_EQ(st.bright_g, 255) << part;
        EXPECT_EQ(st.bright_b, 255) << part;
    }
}

}  // namespace
