/*
 * Plays talks line by line and checks what happens on chosen lines for a boss kind, ship type and
 * talk number: portraits, pictures, effects, sounds and music. Start writes a plain numbered file
 * and runs one frame, so what appears beyond the file's speaker -1 and picture 0 comes from the
 * cues. Advance_to then taps on to a line while the fixture records the effects entered. In shown
 * and expression the boss has slot 3.
 */
#include <string>

#include "Talk_fixture.h"
#include "data/Boss_info.h"

using talk_test::Talk_test;

namespace {

class Talk_cues : public Talk_test {
protected:
    // Starts talk `number` of boss kind `kind` for ship type `ship` from a file of n text lines.
    void Start(int kind, int ship, int number, int n = 60) {
        Boss_rec rec;
        Singleton<Boss_info>::Get().Copy_boss(&rec, kind);
        const std::wstring key = From_utf16(rec.key);
        // The file goes where Talk_path places this kind, ship and number, so the read below
        // succeeds only if it builds the same name.
        const std::wstring path =
            Talk_main::Talk_path(kind, number, false, Talk_main::Group_key(ship), key.c_str());
        // Narrowing character by character works only because these paths are ASCII.
        Write(std::string(path.begin(), path.end()), Numbered(n));
        Make(ship);
        talk->Read_Talk_dat(kind, ship, number, false);
        // Numbered adds an end marker after the n text lines, so the marker has index n: 60 lines
        // are 0 to 59 and last_line is 60.
        ASSERT_EQ(talk->last_line, n);
        Step(false);
    }
    std::array<std::uint8_t, 4> Shown() const { return talk->shown; }
    int Count(int kind) const {
        int n = 0;
        for (const auto& e : effects) n += e.kind == kind;
        return n;
    }
    static std::array<int, 3> Colour(int kind) {
        const auto& c = Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(kind)].colour;
        return {c[0], c[1], c[2]};
    }
};

using S = std::array<std::uint8_t, 4>;

}  // namespace

TEST_F(Talk_cues, First_talk_brings_portraits_in_order_then_boss_effect_and_music) {
    Start(0, 0, 0);  // B0 C1 A2, entrance 9, colour effect 19, music 34
    Sound_control& sound = Singleton<Sound_control>::Get();
    sound.Play_bgm(2);
    EXPECT_EQ(Shown(), (S{0, 1, 0, 0}));
    Advance_to(1);
    EXPECT_EQ(Shown(), (S{0, 1, 1, 0}));
    Advance_to(8);
    EXPECT_EQ(Shown(), (S{1, 1, 1, 0}));
    EXPECT_EQ(talk->boss_entrance, 0);
    Advance_to(9);
    EXPECT_EQ(Shown(), (S{1, 1, 1, 1}));
    EXPECT_EQ(talk->boss_entrance, 1);
    Advance_to(19);
    // Five more frames on the same line show that the effect is entered once for the line, not
    // once a frame.
    for (int f = 0; f < 5; ++f) Step(false);
    ASSERT_EQ(Count(0), 1);
    const auto c = Colour(0);
    EXPECT_EQ(effects[0].d1, c[0]);
    EXPECT_EQ(effects[0].d2, c[1]);
    EXPECT_EQ(effects[0].d3, c[2]);
    Advance_to(32);
    EXPECT_EQ(sound.current_track, 2);
    Advance_to(33);
    EXPECT_EQ(sound.current_track, -1);
    Advance_to(34);
    EXPECT_EQ(sound.current_track, 13);
    EXPECT_EQ(Count(8), 1);
    Advance_to(50);
    EXPECT_EQ(talk->boss_entrance, 1);  // stays set for the rest of the talk
}

TEST_F(Talk_cues, Pairs_without_cues_show_no_portraits) {
    Start(6, 9, 0);
    Advance_to(59);
    EXPECT_EQ(Shown(), (S{0, 0, 0, 0}));
    EXPECT_EQ(talk->boss_entrance, 0);
    EXPECT_TRUE(effects.empty());
}

TEST_F(Talk_cues, Line_zero_presets_override_the_speakers_picture) {
    // The file gives picture 0 throughout, so the 8 in slot 0 for kind 3, ship 3 comes from the
    // preset.
    struct Case {
        int kind, ship, number;
        std::array<std::int32_t, 4> expression;
        S shown;
    } cases[] = {
        {0, 12, 0, {1, 7, 1, 0}, {1, 1, 1, 0}},  // group 12 talk 0, kind 0
        {5, 13, 0, {0, 7, 1, 0}, {1, 1, 1, 0}}, {16, 14, 0, {1, 0, 1, 0}, {1, 1, 1, 0}},
        {3, 3, 1, {8, 6, 1, 5}, {1, 1, 1, 1}},  // talk 1 presets
        {0, 3, 1, {5, 1, 0, 0}, {1, 1, 1, 1}},  {3, 12, 1, {0, 7, 1, 5}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " ship " + std::to_string(c.ship));
        // The list belongs to the fixture and outlives the talk that Start replaces.
        effects.clear();
        Start(c.kind, c.ship, c.number);
        EXPECT_EQ(talk->expression, c.expression);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(Talk_cues, Boss_portrait_exceptions) {
    Start(2, 9, 1);  // talk 1: the boss leaves at line 4
    Advance_to(4);
    EXPECT_EQ(Shown(), (S{1, 1, 1, 0}));
    Start(17, 9, 0);  // in at 10, out at 11, in again with the entrance at 12
    Advance_to(10);
    EXPECT_EQ(talk->shown[Talk_main::Boss], 1);
    Advance_to(11);
    EXPECT_EQ(talk->shown[Talk_main::Boss], 0);
    EXPECT_EQ(talk->boss_entrance, 0);
    Advance_to(12);
    EXPECT_EQ(talk->shown[Talk_main::Boss], 1);
    EXPECT_EQ(talk->boss_entrance, 1);
    Start(2, 3, 0);  // its picture on the entrance line
    Advance_to(12);
    EXPECT_EQ(talk->expression[Talk_main::Boss], 3);
}

TEST_F(Talk_cues, Mirror_boss_breaks_the_scenery_once) {
    Start(24, 0, 0);
    Advance_to(4);
    // SetUp clears the requests, so a non-zero one was made by this talk.
    EXPECT_NE(Singleton<Sound_control>::Get().se[80].request, 0);
    EXPECT_EQ(talk->scenery_switch, 1);
}

TEST_F(Talk_cues, Last_boss_talks) {
    Start(37, 0, 1);
    EXPECT_EQ(Shown(), (S{0, 1, 0, 1}));
    EXPECT_EQ(talk->expression[Talk_main::Boss], 1);
    EXPECT_EQ(talk->boss_entrance, 1);
    Advance_to(5);
    EXPECT_EQ(talk->shown[Talk_main::Boss], 0);
    EXPECT_EQ(talk->sheet_switch, 1);
    EXPECT_EQ(Count(100), 1);
    Advance_to(8);
    EXPECT_EQ(talk->shown[Talk_main::Boss], 1);
    EXPECT_EQ(Count(0), 1);
    Advance_to(52);
    // In the talks checked here the track is the boss kind plus 13: 37 gives 50, as 0 gives 13 in
    // the first test.
    EXPECT_EQ(Singleton<Sound_control>::Get().current_track, 50);

    effects.clear();
    Start(37, 12, 2);
    EXPECT_EQ(Shown(), (S{1, 1, 1, 1}));
    EXPECT_EQ(talk->expression[Talk_main::B], 7);
    Advance_to(14);
    EXPECT_EQ(Count(101), 1);
    EXPECT_NE(Singleton<Sound_control>::Get().se[76].request, 0);
    EXPECT_EQ(Shown(), (S{0, 0, 0, 0}));
}

TEST_F(Talk_cues, Tutorial_and_unknown_kinds) {
    Start(-1, 0, 2, 5);
    EXPECT_EQ(Shown(), (S{0, 1, 0, 0}));
    Advance_to(1);
    EXPECT_EQ(Shown(), (S{1, 1, 0, 0}));
    test_control::Clear_debug_log();
    // Kind 39 goes first because the log is not cleared again: once kind 38 has logged the
    // message, its absence can no longer be checked.
    Start(39, 0, 0, 5);
    EXPECT_FALSE(Logged(L"ボスの種類が異常です"));
    Start(38, 0, 0, 5);
    EXPECT_TRUE(Logged(L"ボスの種類が異常です"));
    EXPECT_EQ(Shown(), (S{0, 0, 0, 0}));
}
