/*
 * Runs Back_main's spell backgrounds and screen tint for real and reads the outcome back as
 * pixels, picture handles and draw state. The usual path is to write a kind's pictures, build a
 * holder, call Load_spell_back, set the holder's state fields by hand and then call Draw. The
 * files must be on disk before Load_spell_back, since an entry without a file stays -1. Draw also
 * moves fade_frame, so tests set it just before the call.
 */
#include "scenery/Back_main.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/GAME_state.h"
#include "scenery/Scenery_fixture.h"

using namespace scenery_test;

namespace {

class Back_main_scene : public Scenery {
protected:
    // Stage part 6 has no scenery: whatever shows in the play area is the holder's own drawing.
    std::unique_ptr<Back_main> Holder() {
        return std::make_unique<Back_main>(1, 6, 0, 120.0f, 20.0f, 400.0f, 440.0f, 0);
    }
    // Writes twenty pictures of one colour under the names Load_spell_back looks for. The top byte
    // of the colour is alpha, so 0xFFFFFFFF is opaque white and 0x00000000 shows nothing.
    void Provide_spell_pictures(int kind, std::uint32_t colour) {
        for (int i = 0; i < 20; ++i) {
            wchar_t tail[16];
            std::swprintf(tail, 16, L"_%02d.png", i);
            Write_picture(L"dat/img/spell_back/" + key_of(kind) + tail, 16, 16, colour);
        }
    }
    static int Red(int x, int y) { return static_cast<int>((Rgb(x, y) >> 16) & 0xFF); }
};

TEST_F(Back_main_scene, SpellPicturesStartUnloadedAndOnlyLoadedOnesAreReleased) {
    const int other = Gfx_Make_image(4, 4);  // a live picture the holder must never touch
    {
        auto h = Holder();
        for (int f : h->spell_frames) EXPECT_EQ(f, -1);
        EXPECT_EQ(h->spell_kind, -1);
        EXPECT_EQ(h->scenery->boss_kind, -1);
        h->Load_spell_back(3);  // no files: every entry stays -1
        for (int f : h->spell_frames) EXPECT_EQ(f, -1);
        EXPECT_EQ(h->scenery->boss_kind, 3);
    }
    int w = 0, hgt = 0;
    // A size lookup gives 0 for a live handle and -1 for a released one, so destroying a holder
    // full of -1 entries has released nothing else.
    EXPECT_EQ(Gfx_Get_size(other, &w, &hgt), 0);

    Provide_spell_pictures(5, 0xFFFFFFFFu);
    std::array<std::int32_t, 20> first{};
    {
        auto h = Holder();
        h->Load_spell_back(5);
        first = h->spell_frames;
        for (int f : first) EXPECT_GT(f, 0);
        h->Load_spell_back(5);  // a boss change releases the old pictures first
        EXPECT_EQ(Gfx_Get_size(first[0], &w, &hgt), -1);
        // Copied so that the second load's handles can still be looked up once the holder is gone.
        first = h->spell_frames;
    }
    for (int f : first) EXPECT_EQ(Gfx_Get_size(f, &w, &hgt), -1);
    EXPECT_EQ(Gfx_Get_size(other, &w, &hgt), 0);
    Sys_Delete_handle(other);
}

TEST_F(Back_main_scene, KindTwentySevenTintRisesEveryTwoFramesToFiftyAndResets) {
    auto h = Holder();
    h->Load_spell_back(27);
    h->boss_present = 1;
    h->game_state = GAME_state::Play;
    struct Step {
        int fade_before, red;
    } steps[] = {{0, 0}, {40, 20}, {41, 20}, {99, 49}, {100, 50}, {400, 50}};
    // White at alpha a over black gives a red of a, so the red read back is the alpha itself: 41 /
    // 2 is cut to 20, and from 100 on it stays 50.
    for (const Step& s : steps) {
        Gfx_Clear_screen();
        h->fade_frame = s.fade_before;
        h->Draw();
        EXPECT_NEAR(Red(300, 200), s.red, 1) << s.fade_before;
        EXPECT_EQ(Rgb(60, 200), 0u) << "outside the play area";
        EXPECT_EQ(h->fade_frame, s.fade_before + 1);
    }
    h->game_state = GAME_state::Talk;
    h->Draw();
    EXPECT_EQ(h->fade_frame, 0);
    // Moved off 0 again, so that the reset below can only come from the missing boss.
    h->fade_frame = 70;
    h->game_state = GAME_state::Play;
    h->boss_present = 0;
    h->Draw();
    EXPECT_EQ(h->fade_frame, 0);

    auto dark = Holder();
    dark->Load_spell_back(30);
    dark->boss_present = 1;
    dark->game_state = GAME_state::Play;
    // Black would not show on a cleared screen, so kind 30 is drawn over grey 200: 200 - 39 = 161.
    Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(200, 200, 200), 1);
    dark->fade_frame = 100;
    dark->Draw();
    EXPECT_NEAR(Red(300, 200), 200 - 200 * 50 / 255, 1);  // black at alpha 50
}

TEST_F(Back_main_scene, SpellBackgroundShowsDuringASpellOutsideTalkAndNotForKind22PhaseSeven) {
    Provide_spell_pictures(22, 0xFFFFFFFFu);
    Provide_spell_pictures(38, 0xFFFFFFFFu);
    auto h = Holder();
    h->Load_spell_back(22);
    h->game_state = GAME_state::Play;
    struct Case {
        int spell, phase, state;
        bool shows;
    } cases[] = {
        {1, 6, GAME_state::Play, true},  {0, 6, GAME_state::Play, false}, {1, 6, GAME_state::Talk, false},
        {1, 7, GAME_state::Play, false}, {2, 3, GAME_state::Play, true},
    };
    for (const Case& c : cases) {
        Gfx_Clear_screen();
        h->spell_value = c.spell;
        h->boss_phase = c.phase;
        h->game_state = c.state;
        h->Draw();
        EXPECT_EQ(Rgb(320, 240) != 0, c.shows) << c.spell << " " << c.phase << " " << c.state;
    }
    h->Load_spell_back(38);  // kinds 38 and 39 have no animation
    h->spell_value = 1;
    h->boss_phase = 0;
    Gfx_Clear_screen();
    h->Draw();
    // Kind 38 has its pictures on disk and the last case left the state at Play, so black here
    // comes from the kind alone.
    EXPECT_EQ(Rgb(320, 240), 0u);
}

TEST_F(Back_main_scene, EveryKindLeavesBlendTintAndClipAsFound) {
    for (int kind = 0; kind < 40; ++kind) Provide_spell_pictures(kind, 0xFF808080u);
    auto h = Holder();
    h->game_state = GAME_state::Play;
    h->spell_value = 1;
    h->boss_present = 1;
    for (int kind = 0; kind < 40; ++kind) {
        h->Load_spell_back(kind);
        // The draw state is shared with whatever draws next, so a leftover blend, tint or clip
        // would leak into it. Phase 5 is included because kind 36 draws extra boxes there.
        for (int phase : {0, 5}) {
            h->boss_phase = phase;
            h->frame = 1234 + kind;
            h->Draw();
            const plat::Draw_state& st = plat::draw_state();
            EXPECT_EQ(st.blend_mode, 0) << kind;
            EXPECT_EQ(st.bright_r, 255) << kind;
            EXPECT_EQ(st.bright_g, 255) << kind;
            EXPECT_EQ(st.bright_b, 255) << kind;
            EXPECT_EQ(st.clip_x1, 0);
            EXPECT_EQ(st.clip_y1, 0);
            EXPECT_EQ(st.clip_x2, 640);
            EXPECT_EQ(st.clip_y2, 480);
        }
    }
}

TEST_F(Back_main_scene, KindThirtySixPulsesItsBoxesOnlyInPhaseFive) {
    Provide_spell_pictures(36, 0x00000000u);  // fully transparent: only the boxes show
    auto h = Holder();
    h->Load_spell_back(36);
    h->game_state = GAME_state::Play;
    h->spell_value = 1;
    h->frame = 100;  // sin(pi/2) = 1: black box at 255, white box at 0
    h->boss_phase = 4;
    Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(255, 255, 255), 1);
    h->Draw();
    const int grey = Red(300, 200);
    // White keeps 255 - 100 = 155 under alpha 100 and the grey of 100 adds 39, which makes 194.
    EXPECT_NEAR(grey, 255 - (255 * 100 + 127) / 255 + 100 * 100 / 255, 2);  // the grey screen box at 100
    h->boss_phase = 5;
    // Painted white again because the first draw has already dimmed the screen.
    Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(255, 255, 255), 1);
    h->Draw();
    EXPECT_LE(Red(300, 200), 1);
}

}  // namespace
