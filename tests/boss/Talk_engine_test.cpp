/*
 * Checks the frame-by-frame running of a talk: when a press moves to the next line, how texts
 * appear, how portraits slide and change picture, how music switches and how the talk ends. Most
 * tests write a tutorial file, read it and call Update once a frame through Step, with the button
 * counter scripted. The slide and music tests instead set the fields by hand and call
 * Animate_portraits or Music_cue directly. The first update after a read refuses input, so the
 * counts here start one frame late.
 */
#include <string>

#include "Talk_fixture.h"

using talk_test::Talk_test;

TEST_F(Talk_test, Advancing_needs_a_shown_character_and_a_begun_line) {
    Write("text_dat/talk/talk_tutorial_00.txt", {u"-1,A,0,Hello,", u"-1,A,0,,", u"-1,A,0,Next,", u"99,,0,,"});
    Make();
    talk->Read_Talk_dat(-1, 0, 0, false);
    Step(true);  // the first update ignores input
    EXPECT_EQ(talk->line, 0);
    // The text has begun although the tap was refused, which is what lets the next tap through.
    EXPECT_EQ(talk->reveal[0], 2);
    Step(true);
    EXPECT_EQ(talk->line, 1);
    EXPECT_NE(Singleton<Sound_control>::Get().se[53].request, 0);
    // Line 1 has an empty text 1: no advance until the empty-text rule brings back line 0's texts.
    for (int f = 0; f < 21; ++f) Step(true);
    EXPECT_EQ(talk->line, 1);
    EXPECT_EQ(talk->empty_frames, 21);
    Step(true);  // the rule fires this frame and input is refused
    EXPECT_EQ(talk->line, 1);
    EXPECT_EQ(talk->text_line, 0);
    Step(true);  // line 0's texts show again, and the player may go on
    EXPECT_EQ(std::wstring(talk->shown_text[0].data()), L"He");
    EXPECT_EQ(talk->line, 2);
    EXPECT_EQ(talk->text_line, 1);  // the shown texts now trail the line by one
}

TEST_F(Talk_test, Tap_advances_once_per_press_held_button_every_second_frame) {
    Write("text_dat/talk/talk_tutorial_00.txt", Numbered(20));
    Make();
    talk->Read_Talk_dat(-1, 0, 0, false);
    Controller& pad = Singleton<Controller>::Get();
    // This spends the update that ignores input, so the refusals below are due to the counter
    // value 2 alone.
    talk->Update();
    pad.Game_input.press[4] = 2;  // still held from the tap: nothing more
    talk->Update();
    talk->Update();
    EXPECT_EQ(talk->line, 0);
    pad.Game_input.press[4] = 0;
    // A press counter holds the frames a button has been down. Button 4 acts on the value 1, while
    // button 5 acts on half of the values 1 to 8, giving four new lines.
    int lines_seen = 0;
    for (int held = 1; held <= 8; ++held) {
        pad.Game_input.press[5] = held;
        const int before = talk->line;
        talk->Update();
        if (talk->line != before) ++lines_seen;
    }
    EXPECT_EQ(lines_seen, 4);
}

TEST_F(Talk_test, The_last_line_is_never_left_and_the_talk_ends_21_frames_after) {
    Write("text_dat/talk/talk_tutorial_00.txt", Numbered(3));
    Make();
    talk->Read_Talk_dat(-1, 0, 0, false);
    // All portraits are switched on by hand so that clearing them at the end can be seen.
    talk->shown = {1, 1, 1, 1};
    Advance_to(3);
    EXPECT_EQ(talk->finished, 1);
    EXPECT_EQ(talk->shown, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    for (int f = 0; f < 19; ++f) Step(true);
    EXPECT_EQ(talk->line, 3);
    EXPECT_EQ(talk->running, 1);
    Step(true);
    EXPECT_EQ(talk->running, 0);
}

TEST_F(Talk_test, Text_reveals_two_characters_a_frame_on_both_lines) {
    Write("text_dat/talk/talk_tutorial_00.txt", {u"-1,A,0,abcde,xyz", u"99,,0,,"});
    Make();
    talk->Read_Talk_dat(-1, 0, 0, false);
    const std::pair<const wchar_t*, const wchar_t*> expect[] = {
        {L"ab", L"xy"}, {L"abcd", L"xyz"}, {L"abcde", L"xyz"}};
    // Both texts grow together, and the shorter one stops at its end: xyz has one letter left for
    // frame 2 and stays whole while abcde needs frame 3.
    for (const auto& e : expect) {
        Step(false);
        EXPECT_EQ(std::wstring(talk->shown_text[0].data()), e.first);
        EXPECT_EQ(std::wstring(talk->shown_text[1].data()), e.second);
    }
}

TEST_F(Talk_test, Portraits_slide_in_fast_and_leave_slowly) {
    Make();
    talk->Reset();
    talk->shown[Talk_main::A] = 1;
    talk->side_shift_in = 1;
    talk->Animate_portraits();
    EXPECT_FLOAT_EQ(talk->slide[Talk_main::A].x, 280.0f);
    EXPECT_FLOAT_EQ(talk->slide[Talk_main::A].y, 46.0f);
    EXPECT_FLOAT_EQ(talk->slide_speed[Talk_main::A], 19.3f);
    EXPECT_FLOAT_EQ(talk->side_shift[0], 15.0f);
    // A hundred frames are more than the way in takes, so this checks the rest state: x stops at
    // exactly 0 and the speed stays at 0.5.
    for (int f = 0; f < 100; ++f) talk->Animate_portraits();
    EXPECT_EQ(talk->slide[Talk_main::A].x, 0.0f);
    EXPECT_FLOAT_EQ(talk->slide_speed[Talk_main::A], 0.5f);
    EXPECT_EQ(talk->slide[Talk_main::B].x, 300.0f);  // never shown: stays out
    talk->shown[Talk_main::A] = 0;
    talk->Animate_portraits();
    // Leaving starts from the resting speed, which rises by 0.7 in this frame, from 0.5 to 1.2.
    EXPECT_FLOAT_EQ(talk->slide[Talk_main::A].x, 19.5f);
    EXPECT_FLOAT_EQ(talk->slide_speed[Talk_main::A], 1.2f);
}

TEST_F(Talk_test, Speaker_lines_set_their_portraits_picture) {
    Write("text_dat/talk/talk_tutorial_00.txt", {u"-2,B,4,x,", u"3,Boss,6,y,", u"10,V,9,z,", u"99,,0,,"});
    Make();
    talk->Read_Talk_dat(-1, 0, 0, false);
    Step(false);
    EXPECT_EQ(talk->expression, (std::array<std::int32_t, 4>{0, 4, 0, 0}));
    EXPECT_EQ(talk->side_shift_in, 1);
    Step(true);  // the new line's picture shows from the next frame on
    Step(false);
    EXPECT_EQ(talk->expression, (std::array<std::int32_t, 4>{0, 4, 0, 6}));
    Step(true);
    // Speaker 10 owns no portrait, so its picture 9 goes nowhere and the earlier 4 and 6 stay.
    Step(false);
    EXPECT_EQ(talk->expression, (std::array<std::int32_t, 4>{0, 4, 0, 6}));
    EXPECT_EQ(talk->side_shift_in, 0);
}

TEST_F(Talk_test, Music_cue_stops_the_stage_music_a_line_early_then_starts_the_boss_track) {
    Make();
    Sound_control& sound = Singleton<Sound_control>::Get();
    talk->boss_kind = 5;
    sound.Play_bgm(3);
    talk->line = 6;
    talk->reveal[0] = 2;
    talk->Music_cue(8);
    EXPECT_EQ(sound.current_track, 3);  // not its first frame: nothing
    talk->line = 7;
    talk->reveal[0] = 0;
    talk->Music_cue(8);
    EXPECT_EQ(sound.current_track, -1);
    EXPECT_TRUE(effects.empty());
    talk->line = 8;
    talk->Music_cue(8);
    EXPECT_EQ(sound.current_track, 18);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].kind, 8);
    EXPECT_FLOAT_EQ(effects[0].x, 200.0f);
    EXPECT_FLOAT_EQ(effects[0].y, 430.0f);
    // The effect carries the number of the track just started.
    EXPECT_EQ(effects[0].d1, 18.0);
}
