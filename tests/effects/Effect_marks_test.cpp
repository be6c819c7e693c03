#include <cmath>

#include "Effect_fixture.h"
#include "platform/Gfx_test_util.h"

namespace {

using MarksAndCards = Effect_test;

void steps(int n) {
    for (int i = 0; i < n; ++i) Singleton<Effect_main>::Get().Update();
}

int white_picture(int w = 20, int h = 20) {
    return gfx_test::picture(w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), 0xFFFFFFFFu));
}

// The one-frame marks are drawn once per Enter; a pattern entering one every frame shows one a frame.
TEST_F(MarksAndCards, OneFrameMarksAreDrawnOnce) {
    for (int kind : {68, 73, 74, 75}) {
        fx().Reset();
        fx().Set_play_area(&rect);
        fx().Enter(kind, 10.0f, 10.0f, 1.0, 1.0, 1.0);
        steps(1);
        EXPECT_EQ(Live(kind).size(), 1u) << kind;
        fx().Enter(kind, 10.0f, 10.0f, 1.0, 1.0, 1.0);
        steps(1);
        EXPECT_EQ(Live(kind).size(), 1u) << kind;
        steps(1);
        EXPECT_EQ(Live_count(), 0) << kind;
    }
}

// The coloured spot: a filled circle of its colour at its alpha, ringed in opaque white.
TEST_F(MarksAndCards, SpotDrawsItsColourAndAWhiteRing) {
    fx().Enter(75, 100.0f, 100.0f, 20.0, 255.0, 1.0);
    steps(1);
    fx().Draw_kind(75, 1, 0);
    EXPECT_EQ(gfx_test::rgb(220, 120), 0x37FF37u);
    EXPECT_EQ(gfx_test::rgb(240, 120), 0xFFFFFFu);
    EXPECT_EQ(gfx_test::rgb(245, 120), 0u);
    EXPECT_EQ(Live(75).at(0)->tinted, 0);
}

// The entry warning's corners start 200 px out and close on the centre while circling it.
TEST_F(MarksAndCards, EntryWarningCornersClose) {
    Sound_control& snd = Singleton<Sound_control>::Get();
    fx().Enter(77, 150.0f, 160.0f);
    EXPECT_EQ(snd.se[54].request, 1);
    ASSERT_EQ(Live(77).size(), 5u);
    std::vector<Effect_obj*> corners = Live(77);
    Effect_obj* centre = corners.back();
    corners.pop_back();
    EXPECT_EQ(centre->tag, 4);
    for (int a = 0; a < 50; ++a) {
        steps(1);
        for (Effect_obj* c : corners) {
            ASSERT_EQ(c->active, 1) << a;
            const float d = std::hypot(c->x - 150.0f, c->y - 160.0f);
            EXPECT_NEAR(d, 4.0f * static_cast<float>(50 - a), 1.01f) << a;
        }
    }
    steps(1);
    for (Effect_obj* c : corners) EXPECT_EQ(c->active, 0);
    EXPECT_EQ(centre->active, 1);
    EXPECT_FLOAT_EQ(centre->alpha, 95.0f);  // 100 at age 50, less 5
    steps(19);
    EXPECT_EQ(centre->active, 1);
    steps(1);
    EXPECT_EQ(centre->active, 0);
}

// The cards: four name parts, then a frame and a banner per row, each row 30 frames later than the
// one above; a row's frame sounds when it has come in. Rows past the fourth have no pictures and are
// not made; a frame colour outside 0-2 has no frame pictures.
TEST_F(MarksAndCards, StageEventCardsRowsDelaysAndSounds) {
    Sound_control& snd = Singleton<Sound_control>::Get();
    fx().enemy_name_frames = {1, 2, 3};
    fx().event_frame_tiles[2] = {21, 22, 23, 24};
    fx().event_images = {31, 32, 33, 34};
    fx().Enter(84, 2.0f, 3.0f, 0.0, 1.0, 0.0, 0.0);
    const std::vector<int> kinds = {85, 88, 86, 89, 87, 90, 87, 90, 87, 90};
    ASSERT_EQ(Live_count(), static_cast<int>(kinds.size()));
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(fx().records[i]->kind, kinds[i]) << i;
    EXPECT_EQ(fx().records[0]->image, 3);
    for (int k = 0; k < 3; ++k) {
        const Effect_obj& frame = *fx().records[static_cast<std::size_t>(4 + 2 * k)];
        const Effect_obj& banner = *fx().records[static_cast<std::size_t>(5 + 2 * k)];
        EXPECT_EQ(frame.age, -30 * k);
        EXPECT_EQ(frame.life, -30 * k);
        EXPECT_EQ(frame.index, k);
        EXPECT_EQ(frame.image, 21 + k);
        EXPECT_EQ(banner.image, 31 + k);
        EXPECT_EQ(banner.index, k == 1 ? 1 : 0);  // the swapped row turns over
        EXPECT_FLOAT_EQ(banner.alpha, k == 1 ? 0.0f : 255.0f);
        EXPECT_FLOAT_EQ(frame.x, 50.0f + 6.0f * static_cast<float>(k));
        EXPECT_FLOAT_EQ(frame.y, 205.0f + 50.0f * static_cast<float>(k));
    }
    std::vector<std::pair<int, int>> sounded;  // (step, slot)
    for (int f = 0; f < 401; ++f) {
        for (int s = 35; s <= 38; ++s) snd.se[static_cast<std::size_t>(s)].request = 0;
        steps(1);
        for (int s = 35; s <= 38; ++s)
            if (snd.se[static_cast<std::size_t>(s)].request != 0) sounded.emplace_back(f, s);
        if (f == 399) {
            EXPECT_EQ(Live_count(), 10);
        }
    }
    EXPECT_EQ(sounded, (std::vector<std::pair<int, int>>{{50, 35}, {80, 36}, {110, 37}}));
    EXPECT_EQ(Live_count(), 0);  // every part is gone 400 frames after its start

    struct Case {
        float colour, rows;
        int records, frame_picture;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 4, 1}, {1.0f, 6.0f, 12, 2}, {5.0f, 1.0f, 6, -1}, {-1.0f, -2.0f, 4, -1}};
    for (const Case& c : cases) {
        fx().Reset();
        fx().Set_play_area(&rect);
        fx().Enter(84, c.colour, c.rows);
        EXPECT_EQ(Live_count(), c.records) << c.colour << " " << c.rows;
        EXPECT_EQ(fx().records[0]->image, c.frame_picture);
    }
}

// A row's banner is revealed from the top while it comes in.
TEST_F(MarksAndCards, EventBannerRevealedFromTheTop) {
    const int pic = white_picture();
    fx().event_images[0] = pic;
    fx().Enter(84, 0.0f, 1.0f);
    const Effect_obj& banner = *fx().records[5];
    steps(25);  // age 25: the reveal reaches screen row 160, above the banner
    const int bx = static_cast<int>(banner.x + 120.0f), by = static_cast<int>(banner.y + 20.0f);
    fx().Draw_kind(90, 1, 0);
    EXPECT_EQ(gfx_test::rgb(bx, by), 0u);
    steps(35);
    Gfx_Clear_screen();
    fx().Draw_kind(90, 1, 0);
    const int cx = static_cast<int>(banner.x + 120.0f);
    EXPECT_EQ(gfx_test::rgb(cx, static_cast<int>(banner.y + 20.0f)), 0xFFFFFFu);
    EXPECT_EQ(plat::draw_state().clip_y2, 480);
    Sys_Delete_handle(pic);
}

// The cancelled event's flicker takes one draw on nine frames in ten from age 51 and one more on the
// frames ending in 5 from age 155: draws are shared with play.
TEST_F(MarksAndCards, CancelledEventFlickerDrawCount) {
    fx().Enter(104, 0.0f, 0.0f);
    for (int a = 0; a <= 400; ++a) {
        test_control::Reset_rnd_draws();
        steps(1);
        const std::uint64_t expected =
            (a >= 50 && a % 10 != 0 ? 1u : 0u) + (a >= 150 && a % 10 == 5 ? 1u : 0u);
        ASSERT_EQ(test_control::Rnd_draws(), expected) << a;
    }
    EXPECT_EQ(Live_count(), 0);
    // A later slot waits 30 frames a row.
    fx().Enter(103, 2.0f, 0.0f);
    EXPECT_EQ(Live(103).at(0)->age, -60);
    EXPECT_FLOAT_EQ(Live(103).at(0)->y, 310.0f);
}

// The boss charge at age 10: the late rings have negative remainders, so their strength is below 0
// and they stay unseen; only the tinted disc shows around its centre (320, 120).
TEST_F(MarksAndCards, BossChargeRingsAtAgeTen) {
    fx().Enter(100, 0.0f, 0.0f, 0.0, 0.0, 255.0);
    steps(10);
    Gfx_Clear_screen();
    fx().Draw_kind(100, 1, 0);
    // (A - 50) mod 60 taken as 50 would put a strong ring at radius 100, (A - 40) one at 300.
    const std::uint32_t on_disc = gfx_test::rgb(420, 120);
    EXPECT_EQ(on_disc & 0xFFFF00u, 0u);
    EXPECT_NEAR(static_cast<int>(on_disc & 0xFF), 10, 1);
    EXPECT_EQ(gfx_test::rgb(320, 420), 0u);
}

// The charge's sounds come from its step: a pause on the frames that sound does not repeat them.
TEST_F(MarksAndCards, BossChargeSoundsOncePausedOrNot) {
    Sound_control& snd = Singleton<Sound_control>::Get();
    const auto clear = [&] {
        for (int s : {56, 58, 67}) snd.se[static_cast<std::size_t>(s)].request = 0;
    };
    fx().Enter(100, 0.0f, 0.0f, 255.0, 0.0, 0.0);
    steps(1);  // first drawn at age 1
    EXPECT_EQ(snd.se[67].request, 1);
    EXPECT_EQ(snd.se[56].request, 1);
    clear();
    fx().paused = 1;
    for (int i = 0; i < 5; ++i) {
        steps(1);
        fx().Draw_kind(100, 1, 0);
    }
    EXPECT_EQ(snd.se[56].request, 0);
    fx().paused = 0;
    steps(198);  // drawn at age 199
    EXPECT_EQ(snd.se[58].request, 0);
    steps(1);  // drawn at age 200, the white fade
    EXPECT_EQ(snd.se[58].request, 1);
    clear();
    fx().paused = 1;
    fx().Draw_kind(100, 1, 0);
    EXPECT_EQ(snd.se[58].request, 0);
    EXPECT_GT(gfx_test::rgb(200, 200) & 0xFF, 250u);
    fx().paused = 0;
    steps(51);
    EXPECT_EQ(Live_count(), 0);
}

// The stage events' flashes and the barrier pair end on time; the poison pair turns both ways.
TEST_F(MarksAndCards, StageEventAndCueEffectLifetimes) {
    struct Case {
        int kind;
        int records;
        int drawn;
    };
    const Case cases[] = {{67, 1, 100}, {69, 1, 350}, {93, 1, 10}, {94, 1, 10},
                          {95, 2, 400}, {101, 1, 10}, {107, 2, 10}};
    for (const Case& c : cases) {
        fx().Reset();
        fx().Set_play_area(&rect);
        fx().Enter(c.kind, 100.0f, 100.0f, 0.5, 1.0, 0.0);
        EXPECT_EQ(Live(c.kind).size(), static_cast<std::size_t>(c.records)) << c.kind;
        int drawn = 0;
        for (int f = 0; f < 500 && Live_count() > 0; ++f) {
            steps(1);
            if (Live_count() > 0) ++drawn;
        }
        EXPECT_EQ(drawn, c.drawn) << c.kind;
    }
    fx().Reset();
    fx().Set_play_area(&rect);
    fx().Enter(95, 0.0f, 0.0f, 0.5, 1.0);
    const auto pair = Live(95);
    EXPECT_DOUBLE_EQ(pair[1]->angle, -0.5);
    EXPECT_FLOAT_EQ(pair[1]->scale, -1.0f);
    EXPECT_EQ(pair[0]->speed, pair[1]->speed);
}

// The stage name card stays until stopped and is drawn clear of the shake.
TEST_F(MarksAndCards, NameCardIsDrawnWithoutTheShake) {
    const int pic = white_picture();
    fx().name_card_images[0] = pic;
    fx().Enter(91, 100.0f, 100.0f);
    ASSERT_EQ(Live(92).size(), 1u);
    steps(600);
    ASSERT_EQ(Live(92).size(), 1u);
    EXPECT_NEAR(Live(92)[0]->alpha, 255.0f, 1e-3);
    SCREEN_IMPACT& s = Singleton<SCREEN_IMPACT>::Get();
    s.offset_x = 30.0f;
    Live(92)[0]->x = 100.0f;
    fx().Draw_kind(92, 0, 0);
    EXPECT_EQ(gfx_test::rgb(190, 120), 0xFFFFFFu);  // moved left by the shake's offset
    EXPECT_EQ(gfx_test::rgb(220, 120), 0u);
    Sys_Delete_handle(pic);
}

}  // namespace
