#include <string>

#include "Effect_fixture.h"
#include "platform/Gfx_test_util.h"

namespace {

using EffectPool = Effect_test;

// Operations on the record list, with the index Find_free gives and the high-water mark after each.
TEST_F(EffectPool, HighWaterRules) {
    struct Step {
        char op;  // f: Find_free + Init_effect, e: End_effect(arg), s: Stop_kind(arg)
        int arg;
        int result;  // index given by f, -1 for the others
        int high_water;
    };
    const Step steps[] = {
        {'f', 0, 0, 0},   {'f', 0, 1, 1},  {'f', 0, 2, 2},
        {'f', 0, 3, 3},   {'f', 0, 4, 4},  {'e', 2, -1, 4},  // a lower record ends: unchanged
        {'f', 0, 2, 4},                                      // the hole is taken first
        {'s', 15, -1, 4},  // stopping every record of a kind leaves the bound
        {'f', 0, 0, 4},   {'e', 1, -1, 4}, {'e', 2, -1, 4},
        {'e', 3, -1, 4},  {'e', 4, -1, 0},  // the top ends: down to the next live one (0)
        {'e', 0, -1, -1},
    };
    for (const Step& s : steps) {
        int got = -1;
        if (s.op == 'f') {
            got = fx().Find_free();
            fx().Init_effect(got, 15);
        } else if (s.op == 'e') {
            fx().End_effect(s.arg);
        } else {
            fx().Stop_kind(s.arg);
        }
        EXPECT_EQ(got, s.result) << s.op << s.arg;
        EXPECT_EQ(fx().high_water, s.high_water) << s.op << s.arg;
    }

    // A full list grows by one and its new record is the bound.
    for (int i = 0; i < Effect_main::Start_records; ++i) fx().Init_effect(fx().Find_free(), 15);
    EXPECT_EQ(fx().Find_free(), 10);
    EXPECT_EQ(fx().high_water, 10);
    EXPECT_EQ(fx().records.size(), 11u);
    fx().End_effect(99);  // outside the list: nothing
    EXPECT_EQ(fx().high_water, 10);

    // The bursts follow the same rules.
    for (int i = 0; i < 3; ++i) fx().Init_burst(fx().Find_free_burst());
    EXPECT_EQ(fx().burst_high_water, 2);
    fx().End_burst(1);
    EXPECT_EQ(fx().burst_high_water, 2);
    EXPECT_EQ(fx().Find_free_burst(), 1);
    fx().End_burst(1);
    fx().End_burst(2);
    EXPECT_EQ(fx().burst_high_water, 0);
}

TEST_F(EffectPool, InitKeepsThePictureAndTheCorners) {
    const int i = fx().Find_free();
    Effect_obj& e = *fx().Record(i);
    e.image = 77;
    e.quad_x[2] = 5.0f;
    e.index = 3;
    e.alpha = 9.0f;
    e.kind = 4;
    fx().Init_effect(i, 8);
    EXPECT_EQ(e.active, 1);
    EXPECT_EQ(e.kind, 8);
    EXPECT_EQ(e.image, 77);
    EXPECT_EQ(e.quad_x[2], 5.0f);
    EXPECT_EQ(e.index, 3);
    EXPECT_EQ(e.alpha, 0.0f);
    EXPECT_EQ(e.scale, 1.0f);
}

// Stop_kind keeps the bound, so Update still walks up to it and a later Find_free reuses the holes.
TEST_F(EffectPool, StopKindEndsOnlyThatKind) {
    fx().Enter(15, 10.0f, 10.0f);
    fx().Enter(8, 10.0f, 10.0f, 0.0);
    fx().Enter(15, 10.0f, 10.0f);
    fx().Stop_kind(15);
    EXPECT_FALSE(fx().Is_kind_active(15));
    EXPECT_TRUE(fx().Is_kind_active(8));
    EXPECT_EQ(fx().high_water, 2);
    EXPECT_EQ(fx().Get_kind100_frame(), 0);
}

TEST_F(EffectPool, ResetLeavesTenFreeRecordsAndUnbindsTheStage) {
    for (int i = 0; i < 14; ++i) fx().Enter(15, 1.0f, 1.0f);
    for (int i = 0; i < 12; ++i) fx().Init_burst(fx().Find_free_burst());
    fx().break_seq->active = 1;
    fx().screen_event->active = 1;
    fx().paused = 1;
    fx().Reset();
    EXPECT_EQ(fx().records.size(), 10u);
    EXPECT_EQ(fx().bursts.size(), 10u);
    EXPECT_EQ(Live_count(), 0);
    for (const auto& b : fx().bursts) EXPECT_EQ(b->active, 0);
    EXPECT_EQ(fx().high_water, -1);
    EXPECT_EQ(fx().burst_high_water, -1);
    EXPECT_EQ(fx().break_seq->active, 0);
    EXPECT_EQ(fx().screen_event->active, 0);
    EXPECT_EQ(fx().paused, 0);
    // Nothing of the stage is left to read once it is gone.
    EXPECT_EQ(fx().play_area, fx().screen_rect.get());
    EXPECT_EQ(fx().play_w, 640.0f);
    EXPECT_EQ(fx().play_h, 480.0f);
    EXPECT_EQ(fx().area_copy->right, 640.0f);
    EXPECT_EQ(fx().player_pos, nullptr);
    EXPECT_EQ(fx().boss_pos, nullptr);
}

TEST_F(EffectPool, BuildPoolsStartsUnboundWithThePortraitOffsets) {
    fx().Build_pools();
    EXPECT_EQ(fx().records.size(), 10u);
    EXPECT_EQ(fx().high_water, -1);
    EXPECT_EQ(fx().play_area, fx().screen_rect.get());
    EXPECT_EQ(fx().boss_pos, nullptr);
    EXPECT_EQ(fx().portrait_dy[5], -20.0f);
    EXPECT_EQ(fx().portrait_dy[32], 20.0f);
    for (int k : {0, 1, 37, 38, 39}) {
        EXPECT_EQ(fx().portrait_dx[static_cast<std::size_t>(k)], 0.0f) << k;
        EXPECT_EQ(fx().portrait_dy[static_cast<std::size_t>(k)], 0.0f) << k;
    }
}

// A white picture of 4 x 4 for the drawing checks.
int white_picture() { return gfx_test::picture(4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFFu)); }

TEST_F(EffectPool, PauseFreezesEverythingButTheDrawing) {
    const int pic = white_picture();
    fx().delete_image = pic;
    fx().Enter(15, 100.0f, 100.0f);
    fx().Update();
    Effect_obj& e = *Live(15).at(0);
    e.speed = 3.0f;  // it would move if it were stepped
    const Effect_obj before = e;
    fx().paused = 1;
    for (int f = 0; f < 30; ++f) fx().Update();
    EXPECT_EQ(e.age, before.age);
    EXPECT_EQ(e.x, before.x);
    EXPECT_EQ(e.alpha, before.alpha);
    EXPECT_EQ(e.active, 1);
    fx().Draw_kind(15, 1, 0);
    EXPECT_NE(gfx_test::rgb(220, 120), 0u);  // still drawn, at the play area's offset
    fx().paused = 0;
    fx().Update();
    EXPECT_EQ(e.age, before.age + 2);
    Sys_Delete_handle(pic);
}

// The first step of a record started before the frame's Update runs before its first draw.
TEST_F(EffectPool, UpdateStepsNewRecordsAndMovesThem) {
    fx().Enter_vanish(10.0f, 20.0f, 0.0, 2.0f, 1.0f);
    fx().Update();
    const Effect_obj& e = *Live(9).at(0);
    EXPECT_EQ(e.age, 1);
    EXPECT_FLOAT_EQ(e.x, 12.0f);
    EXPECT_FLOAT_EQ(e.y, 20.0f);
}

bool top_left_has_text() {
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 300; ++x)
            if (gfx_test::rgb(x, y) != 0) return true;
    return false;
}

TEST_F(EffectPool, EnterRefusesRecordOnlyAndUnknownKinds) {
    const int refused[] = {4, 5, 6, 9, 31, 32, 51, 52, 71, 85, 86, 87, 88, 89, 90, 92, -1, 108, 1000};
    for (int k : refused) {
        Gfx_Clear_screen();
        fx().Enter(k, 10.0f, 10.0f);
        EXPECT_EQ(Live_count(), 0) << k;
        EXPECT_TRUE(top_left_has_text()) << k;
    }
    // Kind 12 and the kinds nobody starts do nothing, quietly.
    for (int k : {12, 7, 62, 63, 65, 66, 70, 72, 76, 79, 80}) {
        Gfx_Clear_screen();
        fx().Enter(k, 10.0f, 10.0f);
        EXPECT_EQ(Live_count(), 0) << k;
        EXPECT_FALSE(top_left_has_text()) << k;
    }
}

TEST_F(EffectPool, ARecordOfAnUnknownKindStillMovesAndAges) {
    const int i = fx().Find_free();
    fx().Init_effect(i, 200);
    Effect_obj& e = *fx().Record(i);
    e.vx = 1.5f;
    fx().Update();
    EXPECT_EQ(e.age, 1);
    EXPECT_FLOAT_EQ(e.x, 1.5f);
    EXPECT_TRUE(top_left_has_text());
}

TEST_F(EffectPool, DrawKindClipsToThePlayAreaAndRestoresClipAndSampling) {
    const int pic = white_picture();
    fx().delete_image = pic;
    fx().Enter(15, -10.0f, 100.0f);  // left of the play area: screen x 110
    Gfx_Set_sampling(0);
    fx().Draw_kind(15, 1, 0);
    EXPECT_EQ(gfx_test::rgb(110, 120), 0u);
    const plat::Draw_state& st = plat::draw_state();
    EXPECT_EQ(st.clip_x1, 0);
    EXPECT_EQ(st.clip_y2, 480);
    EXPECT_EQ(st.sampling, 1);  // 32-bit colour draws bilinear
    EXPECT_EQ(st.blend_mode, 0);
    fx().Draw_kind(15, 0, 0);
    EXPECT_NE(gfx_test::rgb(110, 120), 0u);
    Singleton<SAVE_dat>::Get().window_cfg.color_mode = 1;
    fx().Draw_kind(15, 0, 0);
    EXPECT_EQ(st.sampling, 0);
    Singleton<SAVE_dat>::Get().window_cfg.color_mode = 0;
    Sys_Delete_handle(pic);
}

// Blend 3 draws a flicker pass at 150 + Rand_sym_105() at the unshaken point, then the picture at its
// own alpha where the unshake puts it.
TEST_F(EffectPool, FlickerPassTakesOneDrawAndIgnoresTheUnshake) {
    const int pic = white_picture();
    fx().delete_image = pic;
    fx().Enter(15, 100.0f, 100.0f);  // one draw for its angle
    Effect_obj& e = *Live(15).at(0);
    e.blend = 3;
    e.alpha = 255.0f;
    e.angle = 0.0;
    e.scale = 1.0f;
    SCREEN_IMPACT& s = Singleton<SCREEN_IMPACT>::Get();
    s.offset_x = 40.0f;
    s.offset_y = 0.0f;

    Rnd_Seed(5);
    const int r = Rnd_Get(10000);
    const int flicker = 150 + static_cast<int>(r / 10000.0 * 211.0) - 105;
    const int next = Rnd_Get(10000);
    Rnd_Seed(5);
    fx().Draw_kind(15, 0, 1);
    EXPECT_EQ(Rnd_Get(10000), next);  // exactly one draw
    const std::uint32_t flick = gfx_test::rgb(220, 120);
    EXPECT_NEAR(static_cast<int>(flick & 0xFF), flicker, 1);
    EXPECT_EQ(gfx_test::rgb(180, 120), 0xFFFFFFu);  // the main pass, moved by minus the shake

    // While loads are pending the flicker takes no draw and stands at 150.
    Gfx_Clear_screen();
    Singleton<m_ASync>::Get().loads_pending = 1;
    Rnd_Seed(5);
    fx().Draw_kind(15, 0, 1);
    EXPECT_EQ(Rnd_Get(10000), r);
    EXPECT_NEAR(static_cast<int>(gfx_test::rgb(220, 120) & 0xFF), 150, 1);
    Singleton<m_ASync>::Get().loads_pending = 0;
    Sys_Delete_handle(pic);
}

}  // namespace
