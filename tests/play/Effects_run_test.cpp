#include <set>

#include "STG_main_test_support.h"
#include "boss/Boss_control.h"
#include "effects/Effect_main.h"
#include "field/Item_main.h"
#include "platform/Gfx_test_util.h"
#include "player/Player_control.h"

namespace {

using EffectsInRun = Run_test;

// The frames of a run as the main loop gives them: the scene update, then the effects, then the draw.
void Loop_frame(STG_main& s, int pad) {
    const char keys[256] = {};
    Singleton<m_ASync>::Get().loads_pending = Sys_Async_count() > 0 ? 1 : 0;
    Singleton<Controller>::Get().Update_from(pad, keys, true, false);
    s.Update();
    Singleton<Effect_main>::Get().Update();
    s.Draw();
}

// A boss's spell cards are declared with their stars around the boss, whose position the stage hands
// down every play frame; when the stage is gone the pool holds nothing of it.
TEST_F(EffectsInRun, SpellCardsFollowTheBoss) {
    Effect_main& fx = Singleton<Effect_main>::Get();
    Singleton<Item_main>::Get().Reset();  // a list another test may have emptied under its bound
    std::set<int> kinds;
    bool bound = false, stars_on_boss = false;
    {
        STG_main s;
        for (int f = 0; f < 12000 && s.stage == 1; ++f) {
            Beat_boss(s);
            Loop_frame(s, f % 40 == 39 ? Bit(4) : 0);
            for (const auto& r : fx.records)
                if (r->active != 0) kinds.insert(r->kind);
            if (s.boss && fx.boss_pos == s.boss->body1->pos.get()) bound = true;
            for (const auto& r : fx.records)
                if (r->active != 0 && r->kind == 2 && s.boss) {
                    const Float_pair& b = *s.boss->body1->pos;
                    const float dx = r->x - b.x, dy = r->y - b.y;
                    if (std::abs(dx * dx + dy * dy - 4900.0f) < 1.0f) stars_on_boss = true;
                }
            if (kinds.count(1) != 0 && stars_on_boss) break;
        }
    }
    EXPECT_EQ(kinds.count(1), 1u);
    EXPECT_EQ(kinds.count(2), 1u);
    EXPECT_TRUE(bound);
    EXPECT_TRUE(stars_on_boss);
    EXPECT_EQ(fx.boss_pos, nullptr);
    EXPECT_EQ(fx.player_pos, nullptr);
    EXPECT_EQ(fx.play_area, fx.screen_rect.get());
}

// The stage title's plate, subtitle and title draw in that order over one another.
TEST_F(EffectsInRun, TitleLayersDrawPlateThenSubtitleThenTitle) {
    Effect_main& fx = Singleton<Effect_main>::Get();
    Singleton<Item_main>::Get().Reset();
    auto s = Start_in_frame();
    const int red = gfx_test::picture(20, 20, std::vector<std::uint32_t>(400, 0xFFFF0000u));
    const int green = gfx_test::picture(20, 20, std::vector<std::uint32_t>(400, 0xFF00FF00u));
    const int blue = gfx_test::picture(20, 20, std::vector<std::uint32_t>(400, 0xFF0000FFu));
    const auto place = [&](int kind, int image) {
        const int i = fx.Find_free();
        fx.Init_effect(i, kind);
        Effect_obj& e = *fx.Record(i);
        e.x = 200.0f;
        e.y = 20.0f;
        e.image = image;
        return i;
    };
    const int title = place(6, blue);
    place(3, green);
    place(5, red);
    // The stage opens under a dark veil, so only the hue of the top layer is compared.
    s->Draw();
    std::uint32_t p = gfx_test::rgb(320, 40);
    EXPECT_GT(p & 0xFF, 0u);
    EXPECT_EQ(p & 0xFFFF00u, 0u);
    fx.End_effect(title);
    s->Draw();
    p = gfx_test::rgb(320, 40);
    EXPECT_GT(p & 0xFF00u, 0u);
    EXPECT_EQ(p & 0xFF00FFu, 0u);
    s.reset();
    for (int h : {red, green, blue}) Sys_Delete_handle(h);
}

}  // namespace

namespace {

// A bomb's screen event over a play frame: the third ship's red flash fills the play area and leaves
// the board around it alone.
TEST_F(EffectsInRun, BombScreenEventOverAPlayFrame) {
    Effect_main& fx = Singleton<Effect_main>::Get();
    fx.Build_pools();  // as start-up does, before the stage binds the pool
    Singleton<Item_main>::Get().Reset();
    auto s = Start_in_frame();
    for (int f = 0; f < 12; ++f) Loop_frame(*s, 0);  // past the opening fade
    fx.Enter(39, 200.0f, 300.0f, 100.0);
    fx.screen_event->frame = 120;
    s->Draw();
    EXPECT_EQ(fx.screen_event->frame, 121);
    int red = 0, probes = 0;
    for (int y = 40; y < 440; y += 40)
        for (int x = 140; x < 520; x += 40) {
            const std::uint32_t p = gfx_test::rgb(x, y);
            red += (p >> 16) > 200 && (p & 0xFF) < 60 ? 1 : 0;
            ++probes;
        }
    EXPECT_GT(red * 10, probes * 8);
    for (int y : {40, 240, 440}) {
        const std::uint32_t p = gfx_test::rgb(60, y);
        EXPECT_FALSE((p >> 16) > 200 && ((p >> 8) & 0xFF) < 60) << y;
    }
    s.reset();
}

}  // namespace

namespace {

int Live_kind(const Effect_main& fx, int kind) {
    int n = 0;
    for (const auto& r : fx.records) n += r->active != 0 && r->kind == kind ? 1 : 0;
    return n;
}

// The ship's bomb in a run: its banner pair comes up at the play area's lower right, and the second
// ship's screen event runs its timeline in the playfield draw, one frame per play frame.
TEST_F(EffectsInRun, ABombShowsItsBannerAndRunsItsScreenEvent) {
    Effect_main& fx = Singleton<Effect_main>::Get();
    fx.Build_pools();
    Singleton<Item_main>::Get().Reset();
    auto s = Start_in_frame();
    bool started = false;
    int frames_on = 0, last_frame = -1;
    for (int f = 0; f < 600; ++f) {  // the ship is in control from about frame 150
        Loop_frame(*s,
                   (f >= 195 && f <= 200 ? Bit(7) : 0) | (f == 200 ? Bit(5) : 0));  // bombs go off focused
        const Screen_event_rec& ev = *fx.screen_event;
        if (ev.active != 0 && ev.kind == 34) {
            if (!started) {
                EXPECT_EQ(Live_kind(fx, 51), 1);
                EXPECT_EQ(Live_kind(fx, 52), 1);
                EXPECT_EQ(ev.frame, 1);  // drawn once in the frame it started
            }
            started = true;
            ++frames_on;
            if (last_frame >= 0) {
                EXPECT_EQ(ev.frame, last_frame + 1);
            }
            last_frame = ev.frame;
        }
    }
    EXPECT_TRUE(started);
    EXPECT_EQ(frames_on, 350);  // frames 0-349 drawn; the call at 350 ends it
    s.reset();
}

}  // namespace
