#include <cmath>

#include "Effect_fixture.h"
#include "core/Random.h"
#include "platform/Gfx_test_util.h"

namespace {

using ScreenEvents = Effect_test;
constexpr double pi = 3.141592653589;

// Runs the event's call of the frame t of a freshly started event of that kind on a black screen.
void draw_at(int kind, int t) {
    Effect_main& fx = Singleton<Effect_main>::Get();
    fx.Enter(kind, 200.0f, 300.0f, 100.0);
    fx.screen_event->frame = t;
    Gfx_Clear_screen();
    fx.Draw_screen_event(kind);
}

int channel(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

// Frame 160 of the first ship's bomb: the play area as drawn so far is captured once, cut into 460
// tiles (the bottom row has no pictures), and the tiles take two draws each after the frame's lines.
TEST_F(ScreenEvents, BombThirtyThreeShattersThePlayArea) {
    fx().Enter(33, 200.0f, 300.0f, 0.0);
    fx().Update();  // the banner pair of no duration is gone
    ASSERT_EQ(Live_count(), 0);
    fx().screen_event->frame = 160;
    const std::size_t handles = test_control::Handle_count();
    Rnd_Seed(21);
    test_control::Reset_rnd_draws();
    fx().Draw_screen_event(33);
    EXPECT_EQ(test_control::Rnd_draws(), 20u + 920u);
    EXPECT_EQ(test_control::Handle_count(), handles + 440u);  // the capture's own handle is gone
    ASSERT_EQ(Live(33).size(), 460u);

    Rnd_Seed(21);
    for (int i = 0; i < 20; ++i) Rand_sym_double(1.0);
    for (int j = 0; j < 20; ++j)
        for (int k = 0; k < 23; ++k) {
            const Effect_obj& e = *fx().records[static_cast<std::size_t>(j * 23 + k)];
            const double v1 = Rand_sym_double(pi / 7.0) - pi / 5.0;
            const double v2 = Rand_sym_int(3) + 4;
            ASSERT_EQ(e.kind, 33);
            EXPECT_DOUBLE_EQ(e.value1, v1) << j << " " << k;
            EXPECT_DOUBLE_EQ(e.value2, v2) << j << " " << k;
            EXPECT_FLOAT_EQ(e.x, j == 19 ? 434.0f : static_cast<float>(20 * j + 10));
            EXPECT_FLOAT_EQ(e.y, k == 22 ? 442.0f : static_cast<float>(20 * k + 10));
            EXPECT_EQ(e.image == -1, k == 22) << j << " " << k;
        }
    int w = 0, h = 0;
    Gfx_Get_size(fx().records[5 * 23 + 5]->image, &w, &h);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 20);
    // The tile holds the warm disc drawn before the capture; the screen is white after it.
    const std::uint32_t texel = gfx_test::texel(fx().records[5 * 23 + 5]->image, 10, 10);
    EXPECT_NEAR(channel(texel, 16), 226 * 188 / 255, 3);
    EXPECT_NEAR(channel(texel, 0), 183 * 188 / 255, 3);
    EXPECT_EQ(gfx_test::rgb(230, 130), 0xFFFFFFu);

    // The tiles fly for 190 frames; their pieces go with the last of them.
    const Effect_obj& tile = *fx().records[0];
    fx().Update();
    EXPECT_FLOAT_EQ(tile.speed, static_cast<float>(tile.value2));
    for (int f = 1; f < 190; ++f) fx().Update();
    EXPECT_EQ(Live(33).size(), 460u);
    EXPECT_EQ(test_control::Handle_count(), handles + 440u);
    fx().Update();
    EXPECT_EQ(Live(33).size(), 0u);
    EXPECT_EQ(test_control::Handle_count(), handles);
    EXPECT_EQ(fx().tile_images[0][0], -1);
}

// Two captures in a row: the first one's pieces stay while its tiles live, then go.
TEST_F(ScreenEvents, EachCaptureIsReleasedWhenItsTilesEnd) {
    const std::size_t handles = test_control::Handle_count();
    draw_at(33, 160);
    for (int f = 0; f < 100; ++f) fx().Update();
    draw_at(33, 160);
    EXPECT_EQ(test_control::Handle_count(), handles + 880u);
    EXPECT_EQ(fx().tile_sets.size(), 2u);
    for (int f = 0; f < 91; ++f) fx().Update();
    EXPECT_EQ(test_control::Handle_count(), handles + 440u);
    EXPECT_NE(fx().tile_images[0][0], -1);
    fx().Reset();
    EXPECT_EQ(test_control::Handle_count(), handles);
}

// The edge frames of the drawn kinds.
TEST_F(ScreenEvents, EdgeFramesOfTheDrawnKinds) {
    Sound_control& snd = Singleton<Sound_control>::Get();
    // Kind 34 at 118 still draws the black disc of radius 14 at the ship; at 119 only the white one.
    draw_at(34, 118);
    EXPECT_EQ(gfx_test::rgb(325, 420), 0u);
    EXPECT_NEAR(channel(gfx_test::rgb(200, 300), 0), 173, 2);
    draw_at(34, 119);
    EXPECT_NEAR(channel(gfx_test::rgb(325, 420), 0), 175, 2);

    // Kind 35 at 19 draws a disc of radius 685 at the ship; at 20 one that covers the screen.
    player = {0.0f, 0.0f};
    draw_at(35, 19);
    EXPECT_EQ(gfx_test::rgb(600, 400), 0xFFFFFFu);
    EXPECT_EQ(gfx_test::rgb(639, 479), 0u);
    draw_at(35, 20);
    EXPECT_EQ(gfx_test::rgb(639, 479), 0xFFFFFFu);

    // Kind 39 at 120: three sounds and a red play area.
    for (int s : {7, 11, 25, 26}) snd.se[static_cast<std::size_t>(s)].request = 0;
    draw_at(39, 120);
    EXPECT_EQ(snd.se[11].request, 1);
    EXPECT_EQ(snd.se[7].request, 1);
    EXPECT_EQ(snd.se[25].request, 1);
    EXPECT_EQ(snd.se[26].request, 0);
    EXPECT_EQ(gfx_test::rgb(130, 30), 0xFF0000u);
    EXPECT_EQ(gfx_test::rgb(110, 30), 0u);
    draw_at(39, 119);
    EXPECT_EQ(gfx_test::rgb(130, 30), 0u);

    // Kind 43's slow rise reaches 154 at 439; at 440 the fast rise starts at 155 with the strong shake.
    SCREEN_IMPACT& shake = Singleton<SCREEN_IMPACT>::Get();
    draw_at(43, 439);
    EXPECT_NEAR(channel(gfx_test::rgb(300, 200), 8), 154, 1);
    EXPECT_FLOAT_EQ(shake.amp_x, 0.0f);
    draw_at(43, 440);
    EXPECT_NEAR(channel(gfx_test::rgb(300, 200), 8), 155, 1);
    EXPECT_FLOAT_EQ(shake.amp_x, 10.0f);
    EXPECT_EQ(shake.frames_left, 5);
    EXPECT_EQ(gfx_test::rgb(100, 200), 0u);  // the play area only

    // Every kind leaves no blend and no tint behind.
    const plat::Draw_state& st = plat::draw_state();
    EXPECT_EQ(st.blend_mode, 0);
    EXPECT_EQ(st.bright_r, 255);
}

// The random draws of one frame, which are shared with play, and the rings of kind 38.
TEST_F(ScreenEvents, DrawsPerFrame) {
    struct Case {
        int kind, t;
        std::uint64_t draws;
    };
    const Case cases[] = {{33, 10, 20}, {33, 200, 0}, {34, 10, 0},  {35, 25, 70},  {35, 200, 4},
                          {35, 100, 0}, {38, 10, 60}, {39, 150, 0}, {46, 100, 72}, {46, 280, 0}};
    for (const Case& c : cases) {
        fx().Reset();
        fx().Set_play_area(&rect);
        fx().player_pos = &player;
        test_control::Reset_rnd_draws();
        draw_at(c.kind, c.t);
        EXPECT_EQ(test_control::Rnd_draws(), c.draws) << c.kind << " " << c.t;
    }
    for (int t : {0, 100, 200}) {
        fx().Reset();
        fx().Set_play_area(&rect);
        fx().player_pos = &player;
        draw_at(38, t);
        const auto ring = Live(74);
        ASSERT_EQ(ring.size(), 60u);
        const float r = t < 150 ? 750.0f - 2.0f * static_cast<float>(t) : 450.0f;
        for (const Effect_obj* e : ring) EXPECT_NEAR(std::hypot(e->x - player.x, e->y - player.y), r, 1e-3f);
    }
}

// Each kind ends after its call at its end frame; kind 49 never ends and is never drawn.
TEST_F(ScreenEvents, EndFrames) {
    const std::pair<int, int> ends[] = {{33, 350}, {34, 350}, {35, 350}, {38, 300}, {39, 220},
                                        {40, 400}, {41, 300}, {42, 220}, {43, 470}, {44, 250},
                                        {45, 250}, {46, 300}, {47, 240}, {48, 300}, {50, 220}};
    for (const auto& [kind, e] : ends) {
        draw_at(kind, e - 1);
        EXPECT_EQ(fx().screen_event->active, 1) << kind;
        EXPECT_EQ(fx().screen_event->frame, e);
        fx().Draw_screen_event(kind);
        EXPECT_EQ(fx().screen_event->active, 0) << kind;
    }
    fx().Enter(49, 0.0f, 0.0f, 10.0);
    for (int kind : {33, 34, 35, 38, 39, 40, 41, 43, 44, 45, 46, 47, 48, 42, 50})
        fx().Draw_screen_event(kind);
    EXPECT_EQ(fx().screen_event->active, 1);
    EXPECT_EQ(fx().screen_event->frame, 0);
}

// A pause hides the event and holds its clock; a new bomb starts over while the old tiles fly on.
TEST_F(ScreenEvents, PauseHoldsTheEventAndANewBombRestartsIt) {
    draw_at(39, 120);
    EXPECT_EQ(fx().screen_event->frame, 121);
    fx().paused = 1;
    Gfx_Clear_screen();
    fx().Draw_screen_event(39);
    EXPECT_EQ(gfx_test::rgb(130, 30), 0u);
    EXPECT_EQ(fx().screen_event->frame, 121);
    fx().paused = 0;
    fx().Draw_screen_event(39);
    EXPECT_EQ(fx().screen_event->frame, 122);
    EXPECT_EQ(channel(gfx_test::rgb(130, 30), 16), 252);  // 255 - 2.55 at frame 121

    draw_at(33, 160);
    ASSERT_EQ(Live(33).size(), 460u);
    fx().Enter(40, 0.0f, 0.0f, 50.0);
    EXPECT_EQ(fx().screen_event->kind, 40);
    EXPECT_EQ(fx().screen_event->frame, 0);
    fx().Update();
    fx().Draw_screen_event(33);  // not the running kind: nothing happens
    EXPECT_EQ(fx().screen_event->frame, 0);
    EXPECT_EQ(Live(33).size(), 460u);
    EXPECT_EQ(Live(33).at(0)->age, 1);
}

}  // namespace
