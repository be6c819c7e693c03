#include <cmath>

#include "Effect_fixture.h"
#include "platform/Gfx_test_util.h"

namespace {

using BombShipEffects = Effect_test;
constexpr double pi = 3.141592653589;

void steps(int n) {
    for (int i = 0; i < n; ++i) Singleton<Effect_main>::Get().Update();
}

// The largest alpha a flash-bomb banner reaches over its life, with the ship at a given height.
TEST_F(BombShipEffects, FlashBannerGivesWayToALowShip) {
    struct Case {
        float ship_y;
        float max_alpha;
    };
    const Case cases[] = {{300.0f, 255.0f}, {385.0f, 130.0f}, {410.0f, 0.0f}, {430.0f, 0.0f}};
    for (const Case& c : cases) {
        fx().Reset();
        fx().Set_play_area(&rect);
        player.y = c.ship_y;
        fx().player_pos = &player;
        fx().Enter(17, 0.0f, 0.0f);
        const auto banner = Live(31);
        ASSERT_EQ(banner.size(), 1u);
        ASSERT_EQ(Live(32).size(), 1u);
        EXPECT_FLOAT_EQ(banner[0]->x, 200.0f);
        EXPECT_FLOAT_EQ(banner[0]->y, 410.0f);
        float top = 0.0f;
        int drawn = 0;
        while (Live_count() > 0) {
            steps(1);
            if (Live_count() == 0) break;
            top = std::max(top, Live(31).at(0)->alpha);
            ++drawn;
        }
        EXPECT_FLOAT_EQ(top, c.max_alpha) << c.ship_y;
        EXPECT_EQ(drawn, 100);  // life 100: its step at age 100 ends it
    }
}

// Only kind 16 adds the flash itself, which spins and shrinks for its last ten frames.
TEST_F(BombShipEffects, FlashBombOfTheFirstShip) {
    fx().flash_bomb_image = 77;
    fx().Enter(16, 30.0f, 40.0f);
    ASSERT_EQ(Live(16).size(), 1u);
    Effect_obj& f = *Live(16)[0];
    EXPECT_EQ(f.image, 77);
    EXPECT_EQ(Live(31).size() + Live(32).size(), 2u);
    steps(55);
    EXPECT_NEAR(f.scale, 1.0f - 0.5f, 1e-5);
    steps(5);
    EXPECT_EQ(f.active, 1);
    steps(1);
    EXPECT_EQ(f.active, 0);
}

// A bomb arms its screen event; a duration of 0 ends the banner pair at its first step, unseen.
TEST_F(BombShipEffects, BombArmsTheEventAndItsBanner) {
    fx().Enter(33, 50.0f, 60.0f, 0.0);
    const Screen_event_rec& ev = *fx().screen_event;
    EXPECT_EQ(ev.active, 1);
    EXPECT_EQ(ev.kind, 33);
    EXPECT_EQ(ev.frame, 0);
    EXPECT_FLOAT_EQ(ev.x, 50.0f);
    EXPECT_FLOAT_EQ(ev.y, 60.0f);
    ASSERT_EQ(Live(51).size(), 1u);
    ASSERT_EQ(Live(52).size(), 1u);
    steps(1);
    EXPECT_EQ(Live_count(), 0);
    EXPECT_EQ(fx().screen_event->active, 1);

    // With a duration the caption shrinks from 20 to 1 in 30 frames at the play area's lower right.
    fx().Enter(38, 0.0f, 0.0f, 200.0);
    const Effect_obj& cap = *Live(51).at(0);
    EXPECT_FLOAT_EQ(cap.x, 270.0f);
    EXPECT_FLOAT_EQ(cap.y, 405.0f);
    steps(30);
    EXPECT_NEAR(cap.scale, 1.0f, 1e-4);
    steps(20);
    EXPECT_NEAR(cap.alpha, 255.0f, 1e-3);
    EXPECT_EQ(fx().screen_event->kind, 38);
}

// Petals in odd records are mirrored; the falling petal's speed is capped by its size.
TEST_F(BombShipEffects, PetalsMirrorByRecordParityAndFallNoFasterThanTheirSize) {
    for (int i = 0; i < 6; ++i) fx().Enter(36, 0.0f, 0.0f);
    for (int i = 0; i < 6; ++i) {
        const Effect_obj& p = *fx().records[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.kind, 36);
        EXPECT_EQ(p.scale < 0.0f, i % 2 == 1) << i;
        EXPECT_GE(std::fabs(p.scale), 0.25f);
        EXPECT_LE(std::fabs(p.scale), 0.75f);
        EXPECT_GE(p.speed, 5.0f);
        EXPECT_LE(p.speed, 15.0f);
        EXPECT_NEAR(p.x, 200.0f, 25.0f);
        EXPECT_NEAR(p.y, 390.0f, 50.0f);
    }
    steps(199);
    for (int i = 0; i < 6; ++i) {
        const Effect_obj& p = *fx().records[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.tag, 2);
        EXPECT_FLOAT_EQ(p.vy, std::fabs(p.scale));
        EXPECT_EQ(p.active, 1);
    }
    steps(1);
    EXPECT_EQ(Live_count(), 6);
    steps(1);
    EXPECT_EQ(Live_count(), 0);
}

// A shard's sense of turning follows the parity of its random life, negative lives included.
TEST_F(BombShipEffects, ShardTurnsByTheParityOfItsLife) {
    fx().Enter(54, 100.0f, 100.0f);
    const auto shards = Live(54);
    ASSERT_EQ(shards.size(), 20u);
    EXPECT_EQ(shards[0]->tinted, 1);
    EXPECT_EQ(shards[0]->tint_g, 55);
    const int lives[] = {-3, 3, -4, 0, 7, -10};
    for (std::size_t i = 0; i < 6; ++i) shards[i]->life = lives[i];
    std::vector<double> before;
    for (std::size_t i = 0; i < 6; ++i) before.push_back(shards[i]->angle);
    steps(1);
    for (std::size_t i = 0; i < 6; ++i) {
        const double turn = lives[i] % 2 == 0 ? pi / 50.0 : -pi / 50.0;
        EXPECT_NEAR(shards[i]->angle - before[i], turn, 1e-12) << lives[i];
    }
    fx().Enter(56, 0.0f, 0.0f);
    EXPECT_EQ(Live(56).at(0)->tinted, 0);
}

// The stock flash sounds exactly once, at age 16, and is gone after its step at 20.
TEST_F(BombShipEffects, StockFlashSoundsOnceAtSixteen) {
    Sound_control& snd = Singleton<Sound_control>::Get();
    fx().Enter(57, 0.0f, 0.0f, 1.0);
    const Effect_obj& e = *Live(57).at(0);
    std::vector<int> sounded;
    for (int a = 0; a < 25; ++a) {
        snd.se[30].request = 0;
        steps(1);
        if (snd.se[30].request != 0) sounded.push_back(a);
    }
    EXPECT_EQ(sounded, std::vector<int>{16});
    EXPECT_EQ(e.active, 0);
    EXPECT_FLOAT_EQ(e.x, player.x);  // it follows the ship
}

// The HP-hit spark ends before it divides by its life: a life of 0 ends unseen.
TEST_F(BombShipEffects, HitSparkOfNoLifeEndsUnseen) {
    fx().Enter(53, 100.0f, 100.0f, 0.0);
    ASSERT_EQ(Live(53).size(), 1u);
    steps(1);
    EXPECT_EQ(Live_count(), 0);
    fx().Enter(53, 100.0f, 100.0f, 31.0);
    const Effect_obj& e = *Live(53).at(0);
    steps(30);
    EXPECT_NEAR(e.alpha, 155.0f - 30.0f * 5.0f, 1e-3);
    steps(1);
    EXPECT_EQ(e.active, 1);
    steps(1);
    EXPECT_EQ(e.active, 0);
}

// The white wipe sweeps from the play area's right edge to its left in five frames, then fades.
TEST_F(BombShipEffects, WhiteWipeSweepsLeftAndFades) {
    fx().Enter(78, 0.0f, 0.0f);
    steps(3);  // age 2 stepped: the box starts at x 312
    Gfx_Clear_screen();
    fx().Draw_kind(78, 1, 0);
    EXPECT_EQ(gfx_test::rgb(300, 200), 0u);
    EXPECT_GT(gfx_test::rgb(320, 200) & 0xFF, 240u);
    EXPECT_EQ(gfx_test::rgb(530, 200), 0u);  // clipped to the play area
    steps(3);
    Gfx_Clear_screen();
    fx().Draw_kind(78, 1, 0);
    EXPECT_GT(gfx_test::rgb(125, 200) & 0xFF, 230u);
    EXPECT_EQ(gfx_test::rgb(115, 200), 0u);
    steps(94);
    EXPECT_EQ(Live_count(), 1);
    steps(1);
    EXPECT_EQ(Live_count(), 0);
}

// The seals rise and stop, and sound at their start; they end only when stopped.
TEST_F(BombShipEffects, SealsRiseStopAndSound) {
    Sound_control& snd = Singleton<Sound_control>::Get();
    fx().Enter(81, 0.0f, 0.0f);
    fx().Enter(82, 10.0f, 20.0f);
    steps(1);
    EXPECT_EQ(snd.se[68].request, 1);
    EXPECT_EQ(snd.se[67].request, 1);
    const Effect_obj& lives = *Live(81).at(0);
    EXPECT_FLOAT_EQ(lives.x, 200.0f);
    steps(500);
    EXPECT_EQ(lives.speed, 0.0f);
    EXPECT_EQ(Live(82).size(), 1u);
    // Five frames a frame, less 0.055 each frame for 100 frames: 500 - 0.055 x 5050.
    EXPECT_NEAR(lives.y, 690.0f - (500.0f - 0.055f * 5050.0f), 0.05f);
}

// The bomb-type icon arrives in screen coordinates; bomb types 1-4 pick the board's pictures.
TEST_F(BombShipEffects, BombIconInPlayAreaCoordinates) {
    fx().board_bomb_images = {11, 12, 13, 14};
    fx().Enter(83, 570.0f, 444.0f, 3.0, 0.5);
    const Effect_obj& e = *Live(83).at(0);
    EXPECT_FLOAT_EQ(e.x, 450.0f);
    EXPECT_FLOAT_EQ(e.y, 424.0f);
    EXPECT_EQ(e.image, 13);
    EXPECT_DOUBLE_EQ(e.angle, 0.5);
    EXPECT_EQ(e.blend, 3);
    fx().Enter(83, 0.0f, 0.0f, 0.0);
    EXPECT_EQ(Live(83).at(1)->image, -1);
}

// The scope shot sounds as it fires and as it ends, at volume 200.
TEST_F(BombShipEffects, ScopeShotSoundsTwice) {
    Sound_control& snd = Singleton<Sound_control>::Get();
    fx().Enter(102, 100.0f, 100.0f);
    steps(1);
    EXPECT_EQ(snd.se[77].request, 1);
    EXPECT_EQ(snd.se[77].request_volume, 200);
    const Effect_obj& e = *Live(102).at(0);
    steps(4);
    EXPECT_FLOAT_EQ(e.y, 60.0f);
    steps(25);
    EXPECT_EQ(e.active, 1);
    EXPECT_EQ(snd.se[78].request, 0);
    steps(1);
    EXPECT_EQ(e.active, 0);
    EXPECT_EQ(snd.se[78].request, 1);
}

// The timelines of the captions, the item line, the smoke, the bomb pictures, the fire ring, the
// critical spark and the revival pair, as the number of frames each is drawn.
TEST_F(BombShipEffects, LifetimesOfTheShipEffects) {
    struct Case {
        int kind;
        int records;
        int drawn;
    };
    const Case cases[] = {{58, 1, 150}, {59, 1, 150}, {60, 1, 300}, {61, 2, 75},  {64, 2, 25}, {96, 1, 200},
                          {97, 1, 200}, {98, 1, 200}, {99, 1, 60},  {105, 1, 15}, {106, 2, 60}};
    for (const Case& c : cases) {
        fx().Reset();
        fx().Set_play_area(&rect);
        fx().Enter(c.kind, 100.0f, 100.0f);
        EXPECT_EQ(Live(c.kind).size(), static_cast<std::size_t>(c.records)) << c.kind;
        int drawn = 0;
        for (int f = 0; f < 400 && Live_count() > 0; ++f) {
            steps(1);
            if (Live_count() > 0) ++drawn;
        }
        EXPECT_EQ(drawn, c.drawn) << c.kind;
    }
}

// The full-power caption slides in, rests for 50 frames and slides on.
TEST_F(BombShipEffects, CaptionSlidesInRestsAndLeaves) {
    fx().Enter(58, 0.0f, 0.0f);
    const Effect_obj& e = *Live(58).at(0);
    steps(15);
    EXPECT_FLOAT_EQ(e.x, -100.0f + 14.0f * 20.0f);
    steps(49);
    EXPECT_FLOAT_EQ(e.x, 180.0f);
    steps(1);
    EXPECT_FLOAT_EQ(e.x, 200.0f);
}

}  // namespace
