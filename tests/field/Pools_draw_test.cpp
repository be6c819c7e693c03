// What the pools put on the screen: picture orientation, corner orders, blends left behind.
#include <gtest/gtest.h>

#include <cstdint>

#include "Reset_singletons.h"
#include "core/Load_Main.h"
#include "core/m_ASync.h"
#include "effects/FLASH_SCREEN.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "platform/Gfx.h"
#include "platform/Test_control.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000u, kBlue = 0x0000FFu, kWhite = 0xFFFFFFu;

std::uint32_t rgb(int x, int y) { return test_control::Pixel(x, y) & 0xFFFFFFu; }

// A 2 x 2 picture, top row red and bottom row blue: shows which edge of a picture went where.
int two_tone() {
    const int img = Gfx_Make_target(2, 2, 0);
    Gfx_Set_target(img);
    Gfx_Draw_box(0, 0, 2, 1, Gfx_Make_color(255, 0, 0), 1);
    Gfx_Draw_box(0, 1, 2, 2, Gfx_Make_color(0, 0, 255), 1);
    Gfx_Set_target(GFX_BACK_BUFFER);
    return img;
}

class Pools_draw : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::Reset_singletons();
        test_control::Set_headless(true);
        Reset_state();
        picture = two_tone();
        Load_Main& pics = Singleton<Load_Main>::Get();
        saved = pics.bullet_graph;
        for (int kind : {3, 5, 18, 61}) pics.bullet_graph[static_cast<std::size_t>(kind)].fill(picture);
    }
    void TearDown() override {
        Singleton<Load_Main>::Get().bullet_graph = saved;
        Reset_state();
    }
    static void Reset_state() {
        Gfx_Set_target(GFX_BACK_BUFFER);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_clip(0, 0, 640, 480);
        Gfx_Set_sampling(0);
        Gfx_Clear_screen();
    }

    Area_rect play{120.0f, 20.0f, 520.0f, 460.0f};
    int picture = -1;
    decltype(Load_Main::bullet_graph) saved{};
};

TEST_F(Pools_draw, LaserPictureRunsFromTheBackEndToTheFront) {
    Laser_control lasers(&play);
    // Along +x: back end at play x 100, front at 300, 20 across; on screen (220..420, 110..130).
    const int beam = lasers.Spawn_at(200.0f, 100.0f, 0.0, 20.0f, 200.0f);
    lasers.Update();
    lasers.Draw();
    EXPECT_EQ(rgb(240, 120), kRed);   // the picture's top edge lies at the back end
    EXPECT_EQ(rgb(400, 120), kBlue);  // its bottom edge at the front
    // Graphic 61 goes over the corners in their own order: the picture's top edge lies along the
    // beam on the side of corner 0 (below the beam at angle 0), in the inverting blend at full value.
    Reset_state();
    lasers.Get_laser(beam).graphic = 61;
    lasers.Update();
    lasers.Draw();
    EXPECT_EQ(rgb(320, 127), kRed);
    EXPECT_EQ(rgb(320, 113), kBlue);
    Gfx_Draw_box(0, 0, 10, 10, Gfx_Make_color(255, 255, 255), 1);
    EXPECT_EQ(rgb(5, 5), kWhite);  // the blend went back to none
}

// A fade that nothing stops takes a laser's alpha far past the blend's range either way: it shows as
// the nearest value the blend has, never as whatever a float past the int range converts to.
TEST_F(Pools_draw, LaserAlphaFarOutOfRangeShowsAsTheNearestBlend) {
    struct Case {
        float alpha;
        std::uint32_t seen;
    };
    for (const Case c : {Case{-1.0e12f, 0x000000u}, Case{-300.0f, 0x000000u}, Case{1.0e12f, kRed}}) {
        Reset_state();
        Laser_control lasers(&play);
        const int beam = lasers.Spawn_at(200.0f, 100.0f, 0.0, 20.0f, 200.0f);
        lasers.Get_laser(beam).draw_mode = 2.0f;
        lasers.Get_laser(beam).alpha = c.alpha;
        lasers.Update();
        lasers.Draw();
        EXPECT_EQ(rgb(240, 120), c.seen) << c.alpha;
    }
}

TEST_F(Pools_draw, LaserGlowOfGraphicZeroUsesPicture18AcrossTheBeam) {
    Laser_control lasers(&play);
    const int beam = lasers.Spawn_at(200.0f, 100.0f, 0.0, 20.0f, 200.0f);
    Laser_rec& l = lasers.Get_laser(beam);
    l.graphic = 0;  // no picture of its own here: only the glow shows
    l.draw_mode = 3.0f;
    lasers.Update();
    Singleton<m_ASync>::Get().loads_pending = 1;  // the glow's jitter then gives 0: additive 100
    lasers.Draw();
    Singleton<m_ASync>::Get().loads_pending = 0;
    // Picture 18 over corners 0, 1, 2, 3, additive: red on the side of corner 0, blue on the other.
    EXPECT_NEAR(static_cast<int>(rgb(320, 127) >> 16), 100, 1);
    EXPECT_EQ(rgb(320, 127) & 0x0000FFu, 0u);
    EXPECT_EQ(rgb(320, 113) >> 16, 0u);
    EXPECT_NEAR(static_cast<int>(rgb(320, 113) & 0x0000FFu), 100, 1);
}

TEST_F(Pools_draw, BulletPicturePointsAlongItsAngleNotItsMotion) {
    B_Bullet pool(&play);
    const int i = pool.Fire_bullet(200.0f, 100.0f, 5);
    Bullet_rec& b = pool.Rec(i);
    b.scale = 10.0;  // 20 x 20 on screen about (320, 120)
    b.speed = 0.0f;
    b.use_move_angle = 1;
    b.move_angle = 3.141592653589 / 2;  // it would move down; the picture follows the angle
    pool.Draw(0, 0);
    // The pictures point up; at angle 0 the top (red) faces +x.
    EXPECT_EQ(rgb(326, 120), kRed);
    EXPECT_EQ(rgb(314, 120), kBlue);
    pool.Draw(1, 0);  // pass 1 is graphic 11's alone
    pool.Draw(2, 0);  // any other pass draws nothing
    EXPECT_EQ(rgb(326, 120), kRed);
}

TEST_F(Pools_draw, SilhouetteLeavesNoBlendBehind) {
    B_Bullet pool(&play);
    const int i = pool.Fire_bullet(200.0f, 100.0f, 5);
    pool.Rec(i).alpha = 100.0f;
    pool.Draw(0, 1);
    EXPECT_EQ(rgb(320, 120), 0u);  // black under the dark brightness
    Gfx_Draw_box(0, 0, 10, 10, Gfx_Make_color(255, 255, 255), 1);
    EXPECT_EQ(rgb(5, 5), kWhite);
}

TEST_F(Pools_draw, FlashShowsOnItsLayerAtItsAlpha) {
    FLASH_SCREEN flash;
    flash.Start_fade_colour(10, 40, 10, Gfx_Make_color(255, 0, 0));
    flash.frame = 5;  // half-way in: 5 x (255 / 10) = 125
    flash.Draw(1);
    EXPECT_EQ(rgb(300, 300), 0u);
    flash.Draw(2);
    const std::uint32_t red = rgb(300, 300) >> 16;
    EXPECT_NEAR(static_cast<int>(red), 125, 1);
    EXPECT_EQ(rgb(300, 300) & 0xFFFFu, 0u);
    Gfx_Draw_box(0, 0, 10, 10, Gfx_Make_color(255, 255, 255), 1);
    EXPECT_EQ(rgb(5, 5), kWhite);
}

}  // namespace
