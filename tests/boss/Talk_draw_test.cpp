#include <string>
#include <vector>

#include "Talk_fixture.h"
#include "data/Boss_info.h"

using talk_test::Talk_test;

TEST_F(Talk_test, Speaker_is_drawn_last_and_bright) {
    using P = Talk_main::Portrait_draw;
    // Rows run from back to front. With speaker -2, portraits 3 and 2 come first, 0 steps back to
    // depth 1, and 1 comes last, bright at depth 0. Speaker 10 keeps the order of speaker 1 but
    // lights nobody. Ship 13 has only portraits 0 and 3, and 99 lights both.
    struct Case {
        int speaker, ship;
        std::vector<std::tuple<int, int, bool, bool>> order;  // portrait, depth, bright, mirrored
    } cases[] = {
        {-1, 0, {{3, 0, false, false}, {2, 2, false, false}, {1, 1, false, false}, {0, 0, true, false}}},
        {-2, 0, {{3, 0, false, false}, {2, 2, false, false}, {0, 1, false, false}, {1, 0, true, false}}},
        {-3, 12, {{3, 0, false, false}, {1, 2, false, true}, {0, 1, false, true}, {2, 0, true, true}}},
        {1, 0, {{2, 2, false, false}, {1, 1, false, false}, {0, 0, false, false}, {3, 0, true, false}}},
        {10, 0, {{2, 2, false, false}, {1, 1, false, false}, {0, 0, false, false}, {3, 0, false, false}}},
        {99, 13, {{3, 0, true, false}, {0, 0, true, false}}},
        {7, 13, {{0, 0, false, true}, {3, 0, false, false}}},
    };
    Make();
    talk->boss_kind = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE("speaker " + std::to_string(c.speaker));
        talk->ship_type = c.ship;
        talk->Reset();
        talk->lines[0].speaker = c.speaker;
        std::vector<std::tuple<int, int, bool, bool>> got;
        for (const P& p : talk->Portrait_order()) got.emplace_back(p.portrait, p.depth, p.bright, p.mirror);
        EXPECT_EQ(got, c.order);
    }
}

TEST_F(Talk_test, Colours_by_speaker) {
    Make(4);
    talk->boss_kind = 7;
    const Boss_info& cast = Singleton<Boss_info>::Get();
    auto rgb = [](const std::array<std::int32_t, 3>& c) { return std::array<int, 3>{c[0], c[1], c[2]}; };
    // With boss kind 7, speakers 1, 2 and 3 take the band colours of bosses 7, 10 and 5. Speaker
    // 99 mixes the sides: text 1 has the boss's colour and text 2 that of speaker -2. The unlisted
    // 42 keeps the boss's band but gets neutral texts.
    struct Case {
        int speaker;
        std::array<int, 3> band, text1, text2;
    } cases[] = {
        {-2, rgb(cast.ships[4].colour), {125, 189, 187}, {125, 189, 187}},
        {1, rgb(cast.bosses[7].colour), {209, 125, 112}, {209, 125, 112}},
        {2, rgb(cast.bosses[10].colour), {209, 115, 102}, {209, 115, 102}},
        {3, rgb(cast.bosses[5].colour), {209, 105, 92}, {209, 105, 92}},
        {99, rgb(cast.bosses[7].colour), {209, 125, 112}, {155, 189, 187}},
        {42, rgb(cast.bosses[7].colour), {200, 200, 200}, {200, 200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("speaker " + std::to_string(c.speaker));
        talk->lines[0].speaker = c.speaker;
        EXPECT_EQ(talk->Band_colour(), c.band);
        EXPECT_EQ(talk->Text_colours()[0], c.text1);
        EXPECT_EQ(talk->Text_colours()[1], c.text2);
    }
}

// The tutorial has no boss: its portrait is left out and its band is neutral; a picture index out
// of range draws nothing rather than reading past the set.
TEST_F(Talk_test, Tutorial_and_bad_picture_indices_draw_safely) {
    Write("text_dat/talk/talk_tutorial_00.txt", {u"1,Guide,500,Hello %s %n,", u"-1,Me,-3,x,", u"99,,0,,"});
    Make();
    talk->Read_Talk_dat(-1, 0, 0, false);
    EXPECT_EQ(talk->Band_colour(), (std::array<int, 3>{200, 200, 200}));
    for (const auto& p : talk->Portrait_order()) EXPECT_NE(p.portrait, Talk_main::Boss);
    Step(false);
    // The picture number is stored as read, so coping with 500 is left to the drawing.
    EXPECT_EQ(talk->expression[Talk_main::Boss], 500);
    // The shown text comes from a line with percent sequences; used as a format string it would
    // read arguments that nobody passed.
    talk->Draw();
    Step(true);
    talk->Draw();
    // Kind -1 leaves the boss portrait out, so another kind is drawn too while slot 3 still holds
    // 500.
    talk->boss_kind = 39;
    talk->Draw();
}

TEST_F(Talk_test, Ending_mode_skips_portraits_and_cues) {
    Write("text_dat/ed/ED_Group_03_01.txt", {u"99,Narrator,0,The end,", u"99,,0,,"});
    Area_rect screen{0.0f, 0.0f, 640.0f, 480.0f};
    talk = std::make_unique<Talk_main>(Talk_main::Ending_stage, 3, &screen);
    for (const auto& set : talk->portraits)
        for (int h : set) EXPECT_EQ(h, -1);
    talk->Set_talk_keys(36, 3);
    talk->Read_Talk_dat(36, 3, 1, true);
    EXPECT_EQ(talk->last_line, 1);
    talk->Update();
    EXPECT_EQ(talk->shown, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    talk->Draw();
    // The talk is a fixture member and was given a pointer to the local screen, so it is destroyed
    // while screen still exists.
    talk.reset();
}
