/*
 * Runs one flash or shake object at a time, frame by frame, without the effect manager. Alpha is
 * read as a function of the frame number, the end of a run is found by counting updates, and the
 * drawn rectangle is checked by reading pixels back. The shake tests seed the random generator
 * first, so their draws from it are repeatable.
 */
#include <gtest/gtest.h>

#include "core/m_ASync.h"
#include "effects/FLASH_SCREEN.h"
#include "effects/SCREEN_IMPACT.h"
#include "platform/Gfx.h"
#include "platform/Rnd.h"
#include "platform/Test_control.h"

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
        // The frame is set by hand, as Alpha depends on it and not on the updates made. Frame 29
        // gives 29 x 8 = 232 and frame 30 jumps to the full 255; frame 99 is 19 past the start of
        // the fade-out at 80, so 255 - 19 x 12 = 27.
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
    // Alpha is read before each Update, so this covers frames 0 to 9. With both fades of zero
    // length there is no ramp to divide 255 by, and every frame is opaque.
    for (int i = 0; i < 10; ++i, f.Update()) EXPECT_EQ(f.Alpha(), 255);
}

TEST(FlashScreen, EndResetsToWhiteFullScreen) {
    FLASH_SCREEN f;
    f.Start_colour(4, 0x123456, 1);
    // Narrowed after the start, because a start lays the full rectangle itself; the 640 seen below
    // can then only come from the end of the run.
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
    // A run of 500 frames needs 501 updates: the count reaches zero on the 500th with the shake
    // still active, and the next update finds zero and ends it. The zero-frame run above ends on
    // its first update by the same rule.
    EXPECT_EQ(s.frames_left, 0);
    EXPECT_TRUE(s.active);
    s.Update();
    EXPECT_FALSE(s.active);
}

}  // namespace

// Every start lays the whole screen, (0, 0)-(640, 480), whatever rectangle was left, on its layer;
// a rectangle set by hand is drawn to its last row and column and not one past, on one drawing
// thread and on several.
TEST(FlashScreen, EveryStartCoversTheWholeScreenAndARectangleEndsAtItsEdges) {
    struct Start {
        const char* what;
        void (*start)(FLASH_SCREEN&);
        int layer;
    } starts[] = {
        {"Start", [](FLASH_SCREEN& f) { f.Start(30); }, 2},
        {"Start_colour", [](FLASH_SCREEN& f) { f.Start_colour(30, 0xFFFFFF, 1); }, 1},
        {"Start_fade_colour", [](FLASH_SCREEN& f) { f.Start_fade_colour(0, 30, 10, 0xFFFFFF); }, 2},
        {"Start_fade_layer", [](FLASH_SCREEN& f) { f.Start_fade_layer(30, 0, 10, 0); }, 0},
    };
    for (int workers : {1, 4}) {
        test_control::Set_draw_workers(workers);
        for (const Start& s : starts) {
            SCOPED_TRACE(testing::Message() << s.what << ", " << workers << " workers");
            FLASH_SCREEN f;
            f.x1 = 5, f.y1 = 6, f.x2 = 7, f.y2 = 8;
            s.start(f);
            EXPECT_EQ(f.layer, s.layer);
            EXPECT_EQ(f.x1, 0);
            EXPECT_EQ(f.y1, 0);
            EXPECT_EQ(f.x2, 640);
            EXPECT_EQ(f.y2, 480);
            f.frame = 15;  // past any fade-in (at most 10), before any fade-out (from 15 at the latest): alpha 255
            Gfx_Clear_screen();
            f.Draw(s.layer == 0 ? 1 : 0);  // another layer draws nothing
            EXPECT_EQ(test_control::Pixel(320, 240) & 0xFFFFFFu, 0u);
            f.Draw(s.layer);
            // The far edges are exclusive, so (639, 479) is the last pixel of a rectangle that
            // ends at (640, 480).
            for (const auto& [x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}})
                EXPECT_EQ(test_control::Pixel(x, y) & 0xFFFFFFu, 0xFFFFFFu) << x << ", " << y;
        }
        FLASH_SCREEN f;
        f.Start_colour(30, 0xFFFFFF, 1);
        f.x1 = 100, f.y1 = 50, f.x2 = 200, f.y2 = 60;
        Gfx_Clear_screen();
        f.Draw(1);
        const struct {
            int x, y;
            bool lit;
        } edges[] = {{100, 50, true}, {199, 59, true}, {99, 55, false}, {200, 55, false},
                     {150, 49, false}, {150, 60, false}};
        for (const auto& e : edges)
            EXPECT_EQ((test_control::Pixel(e.x, e.y) & 0xFFFFFFu) == 0xFFFFFFu, e.lit) << e.x << ", " << e.y;
    }
    // Leaves a black screen behind, so that no white pixels carry over to a later test.
    Gfx_Clear_screen();
}
