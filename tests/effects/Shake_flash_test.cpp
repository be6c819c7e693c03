#include <gtest/gtest.h>

#include "core/m_ASync.h"
#include "effects/FLASH_SCREEN.h"
#include "effects/SCREEN_IMPACT.h"
#include "platform/Rnd.h"

namespace {

TEST(FlashScreen, FadeAlphaTable) {
    FLASH_SCREEN f;
    f.Start_fade_colour(30, 100, 20, 0);
    struct Case {
        int frame, alpha;
    };
    // 255 / 30 = 8 and 255 / 20 = 12 in integers.
    const Case cases[] = {{0, 0}, {1, 8}, {29, 232}, {30, 255}, {79, 255}, {80, 255}, {81, 243}, {99, 27}};
    for (const Case& c : cases) {
        f.frame = c.frame;
        EXPECT_EQ(f.Alpha(), c.alpha) << c.frame;
    }
}

TEST(FlashScreen, ShortAndZeroLengthFades) {
    FLASH_SCREEN f;
    f.Start(2);  // 2 / 3 = 0: no fade at all
    EXPECT_EQ(f.fade_in, 0);
    EXPECT_EQ(f.fade_out, 0);
    EXPECT_EQ(f.Alpha(), 255);
    f.Update();
    EXPECT_EQ(f.Alpha(), 255);
    EXPECT_TRUE(f.active);
    f.Update();
    EXPECT_FALSE(f.active);
    f.Start_fade_layer(10, 0, 0, 1);
    for (int i = 0; i < 10; ++i, f.Update()) EXPECT_EQ(f.Alpha(), 255);
}

TEST(FlashScreen, EndResetsToWhiteFullScreen) {
    FLASH_SCREEN f;
    f.Start_colour(4, 0x123456, 1);
    f.x2 = 100;
    for (int i = 0; i < 4; ++i) f.Update();
    EXPECT_FALSE(f.active);
    EXPECT_EQ(f.colour, 0xFFFFFF);
    EXPECT_EQ(f.x2, 640);
    EXPECT_EQ(f.duration, 0);
}

TEST(ScreenImpact, ZeroFramesEndsWithoutDrawing) {
    SCREEN_IMPACT s;
    Rnd_Seed(0);
    s.Start(3.0f, 0);
    s.Update();
    EXPECT_FALSE(s.active);
    EXPECT_EQ(s.amp_x, 0.0f);
    EXPECT_EQ(Rnd_Get(10000), 1111);  // the first value of seed 0: nothing drawn
}

TEST(ScreenImpact, OffsetsStayWithinTheAmplitude) {
    SCREEN_IMPACT s;
    Rnd_Seed(5);
    s.Start(3.0f, 500);
    for (int i = 0; i < 500; ++i) {
        s.Update();
        ASSERT_LE(s.offset_x, 3.0f);
        ASSERT_GE(s.offset_x, -3.0f);
        ASSERT_LE(s.offset_y, 3.0f);
        ASSERT_GE(s.offset_y, -3.0f);
        EXPECT_EQ(s.amp_x, 3.0f);
    }
    EXPECT_EQ(s.frames_left, 0);
    EXPECT_TRUE(s.active);
    s.Update();
    EXPECT_FALSE(s.active);
}

}  // namespace
