/*
 * Enters effect kind 1, steps the effect manager one update at a time and checks the group of
 * records it makes: variants, lifetime, tint, movement and the portrait's corners. The first step
 * after Enter handles age 0, so n steps cover ages 0 to n - 1, and the expected values are worked
 * out on that count.
 */
#include <stdexcept>

#include "Effect_fixture.h"
#include "data/Boss_info.h"
#include "platform/Gfx_test_util.h"

namespace {

using SpellCard = Effect_test;

void step() { Singleton<Effect_main>::Get().Update(); }

// Finds the live portrait by kind and variant, not by index. One entry makes exactly one, so the
// first match is the one meant; throwing ends the test when there is none.
Effect_obj& portrait() {
    for (auto& r : Singleton<Effect_main>::Get().records)
        if (r->active != 0 && r->kind == 1 && r->variant == 8) return *r;
    throw std::runtime_error("no portrait");
}

TEST_F(SpellCard, FifteenRecordsThatEndTogether) {
    fx().Enter(1, 0.0f, 0.0f, 0.0, 0.0);
    const auto recs = Live(1);
    ASSERT_EQ(recs.size(), 15u);
    int per_variant[9] = {};
    for (const Effect_obj* e : recs) ++per_variant[e->variant];
    EXPECT_EQ(per_variant[1], 4);
    for (int v = 2; v <= 5; ++v) EXPECT_EQ(per_variant[v], 1);
    EXPECT_EQ(per_variant[6], 4);
    EXPECT_EQ(per_variant[7], 2);
    EXPECT_EQ(per_variant[8], 1);
    EXPECT_FLOAT_EQ(recs[0]->x, 200.0f);  // the play area's centre
    EXPECT_FLOAT_EQ(recs[0]->y, 220.0f);
    step();
    EXPECT_EQ(recs[0]->blend, 1);  // the burst emblems blend by alpha from their first frame
    EXPECT_EQ(recs[8]->blend, 2);
    // With the step above this makes 200 updates, ages 0 to 199, with all fifteen still live; one
    // more ends them together.
    for (int f = 1; f < 200; ++f) step();
    EXPECT_EQ(Live_count(), 15);
    step();
    EXPECT_EQ(Live_count(), 0);
}

// A 40 x 20 portrait: g = 18 and f = 9. The card is folded onto its left edge at age 0, a rectangle
// from age 25 to 149, and the offset table moves boss kinds 5 and 32.
TEST_F(SpellCard, PortraitCorners) {
    fx().talk_images[3] = gfx_test::picture(40, 20, std::vector<std::uint32_t>(800, 0xFFFFFFFFu));
    struct Case {
        int boss_kind;
        float dy;
    };
    for (const Case c : {Case{0, 0.0f}, Case{5, -20.0f}, Case{32, 20.0f}, Case{39, 0.0f}}) {
        fx().Reset();
        fx().Set_play_area(&rect);
        fx().Enter(1, 0.0f, 0.0f, c.boss_kind, 3.0);
        Effect_obj& e = portrait();
        EXPECT_EQ(e.image_w, 40);
        EXPECT_FLOAT_EQ(e.x, 560.0f);
        EXPECT_FLOAT_EQ(e.y, 260.0f);
        step();
        // Corners run top left, top right, bottom right, bottom left. At age 0 the left two share
        // (560, 260), and the right two lie 2g = 36 across and 2f = 18 up and down.
        const float x0[4] = {560.0f, 596.0f, 596.0f, 560.0f};
        const float y0[4] = {260.0f, 242.0f, 278.0f, 260.0f};
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(e.quad_x[k], x0[k]) << c.boss_kind << " " << k;
            EXPECT_FLOAT_EQ(e.quad_y[k], y0[k] + c.dy) << c.boss_kind << " " << k;
        }
        for (int a = 1; a < 25; ++a) step();
        for (int a = 25; a < 150; ++a) {
            // The position is read before the step because the corners are laid from it before
            // that frame's move is added.
            const float x = e.x, y = e.y;
            step();
            if (a == 25 || a == 149) {
                EXPECT_FLOAT_EQ(e.quad_x[0], x - 18.0f) << a;
                EXPECT_FLOAT_EQ(e.quad_x[2], x + 18.0f) << a;
                EXPECT_FLOAT_EQ(e.quad_y[0], y - 9.0f + c.dy) << a;
                EXPECT_FLOAT_EQ(e.quad_y[3], y + 9.0f + c.dy) << a;
            }
        }
    }
    Sys_Delete_handle(fx().talk_images[3]);
}

TEST_F(SpellCard, PortraitSlowsRisesAndFades) {
    fx().Enter(1, 0.0f, 0.0f, 0.0, 0.0);
    Effect_obj& e = portrait();
    for (int a = 0; a < 15; ++a) step();
    EXPECT_NEAR(e.speed, 0.5f, 1e-4);
    EXPECT_NEAR(e.y, 260.0f - 15 * 0.25f, 1e-4);
    for (int a = 15; a < 25; ++a) step();
    // Twenty-five steps end at age 24, so alpha is 24 x 8.2 = 196.8, one step short of the full
    // 205. By age 179 the fade has taken four steps: 205 - 32.8 = 172.2.
    EXPECT_NEAR(e.alpha, 8.2f * 24.0f, 1e-3);
    for (int a = 25; a < 180; ++a) step();
    EXPECT_NEAR(e.alpha, 205.0f - 4 * 8.2f, 1e-3);
}

TEST_F(SpellCard, AnEmptyPortraitDrawsNothing) {
    fx().talk_images[0] = gfx_test::picture(0, 0, {});
    fx().Enter(1, 0.0f, 0.0f, 0.0, 0.0);
    Effect_obj& e = portrait();
    for (int a = 0; a < 60; ++a) step();
    EXPECT_EQ(e.quad_x[0], e.quad_x[2]);
    EXPECT_EQ(e.quad_y[0], e.quad_y[2]);
    Gfx_Clear_screen();
    // Stopping the kind clears the whole group; setting one flag again leaves the portrait as the
    // only record of it that could light a pixel.
    fx().Stop_kind(1);
    e.active = 1;  // the portrait alone
    fx().Draw_kind(1, 1, 0);
    for (int y = 0; y < 480; y += 2)
        for (int x = 0; x < 640; x += 2) ASSERT_EQ(gfx_test::rgb(x, y), 0u) << x << " " << y;
    Sys_Delete_handle(fx().talk_images[0]);
}

// The burst emblems take the boss kind's colour; the large and small ones are not tinted.
TEST_F(SpellCard, EmblemsCarryTheBossColour) {
    const Boss_rec& b = Singleton<Boss_info>::Get().bosses[4];
    fx().Enter(1, 0.0f, 0.0f, 4.0, 0.0);
    const auto recs = Live(1);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(recs[static_cast<std::size_t>(i)]->tinted, 1);
        EXPECT_EQ(recs[static_cast<std::size_t>(i)]->tint_r, b.colour[0]);
        EXPECT_EQ(recs[static_cast<std::size_t>(i)]->tint_b, b.colour[2]);
    }
    for (std::size_t i = 8; i < 15; ++i) EXPECT_EQ(recs[i]->tinted, 0);
    EXPECT_NEAR(recs[8]->move_angle, static_cast<float>(3.141592653589 / 4.0), 1e-12);
    EXPECT_FLOAT_EQ(recs[9]->speed, 4.8f);
}

}  // namespace
