#include <string>

#include "Talk_fixture.h"
#include "core/m_ASync.h"

using talk_test::Talk_test;

namespace {
std::wstring W(const wchar_t* s) { return s; }
}  // namespace

TEST_F(Talk_test, Reader_splits_escapes_skips_comments_and_carries_fields) {
    Write("text_dat/talk/talk_tutorial_00.txt",
          {u"-1,Pilot,3,Hello,@ world,Second line", u"/ comment", u"1,Boss,2,Only text one", u"99,,0,,"});
    Make();
    talk->Read_Talk_dat(-1, 0, 0, false);
    EXPECT_EQ(talk->last_line, 2);
    const Talk_line& l0 = talk->lines[0];
    EXPECT_EQ(l0.speaker, -1);
    EXPECT_EQ(W(l0.name.data()), L"Pilot");
    EXPECT_EQ(l0.portrait, 3);
    EXPECT_EQ(W(l0.text1.data()), L"Hello, world");
    EXPECT_EQ(W(l0.text2.data()), L"Second line");
    const Talk_line& l1 = talk->lines[1];
    EXPECT_EQ(l1.speaker, 1);
    EXPECT_EQ(W(l1.text1.data()), L"Only text one");
    EXPECT_EQ(W(l1.text2.data()), L"Second line");  // a short line keeps the previous line's fields
    EXPECT_EQ(talk->lines[2].speaker, 99);
    EXPECT_EQ(W(talk->lines[2].text1.data()), L"");
}

TEST_F(Talk_test, Bom_before_slash_makes_a_data_line) {
    Write("text_dat/talk/talk_tutorial_01.txt",
          {u"/not a comment,N,1,a,b", u"/ this one is", u"5,x,0,c,d", u"99,,0,,"});
    Make();
    talk->Read_Talk_dat(-1, 0, 1, false);
    EXPECT_EQ(talk->last_line, 2);
    EXPECT_EQ(talk->lines[0].speaker, 0);
    EXPECT_EQ(W(talk->lines[0].name.data()), L"N");
    EXPECT_EQ(talk->lines[1].speaker, 5);
}

TEST_F(Talk_test, Oversized_files_are_cut_to_the_record_and_logged) {
    std::u16string long_name(70, u'n'), long_text(130, u't');
    std::vector<std::u16string> text{u"-2,Short",  // a first line without texts has them empty
                                     u"-1," + long_name + u",77," + long_text + u",b,extra,fields",
                                     u"2147483648999,x,-5,a,b"};
    for (int i = 0; i < 300; ++i) text.push_back(u"1,a,0,t,u");
    Write("text_dat/talk/talk_tutorial_02.txt", text);
    Make();
    talk->Read_Talk_dat(-1, 0, 2, false);
    EXPECT_EQ(talk->last_line, Talk_main::Line_capacity - 1);
    EXPECT_EQ(W(talk->lines[0].text1.data()), L"");
    EXPECT_EQ(W(talk->lines[0].text2.data()), L"");
    EXPECT_EQ(std::wstring(talk->lines[1].name.data()).size(), 63u);
    EXPECT_EQ(std::wstring(talk->lines[1].text1.data()).size(), 127u);
    EXPECT_EQ(W(talk->lines[1].text2.data()), L"b");  // fields past the fifth are dropped
    EXPECT_EQ(talk->lines[2].speaker, 2147483647);
    EXPECT_EQ(talk->lines[2].portrait, -5);
    EXPECT_TRUE(Logged(L"行数が多すぎます"));
    EXPECT_TRUE(Logged(L"文字列が長すぎます"));
    EXPECT_TRUE(Logged(L"立ち絵番号が範囲外です"));
}

TEST_F(Talk_test, Missing_file_logs_shows_nothing_and_ends_after_21_frames) {
    Singleton<m_ASync>::Get().async_loading_on = 1;
    Make();
    talk->Read_Talk_dat(-1, 0, 7, false);
    Singleton<m_ASync>::Get().async_loading_on = 0;
    EXPECT_TRUE(Logged(L"Error:read-Talk_dat-[text_dat/talk/talk_tutorial_07.txt]"));
    EXPECT_EQ(talk->last_line, 0);
    for (int f = 0; f < 20; ++f) Step(true);
    EXPECT_EQ(talk->running, 1);
    EXPECT_EQ(talk->line, 0);
    Step(true);
    EXPECT_EQ(talk->running, 0);
}

TEST_F(Talk_test, File_names_by_talk_kind) {
    EXPECT_EQ(Talk_main::Talk_path(3, 0, false, L"G", L"K"), L"text_dat/talk/talk_G_K_0.txt");
    EXPECT_EQ(Talk_main::Talk_path(3, 12, false, L"G", L"K"), L"text_dat/talk/talk_G_K_12.txt");
    EXPECT_EQ(Talk_main::Talk_path(-1, 3, false, L"G", L"K"), L"text_dat/talk/talk_tutorial_03.txt");
    EXPECT_EQ(Talk_main::Talk_path(3, 2, true, L"G", L"K"), L"text_dat/ed/ED_G_02.txt");

    // A stage talk is found by the ship's group key and the boss's key.
    Write("text_dat/talk/talk_Group_03_Boss_00_1.txt", Numbered(2));
    Make(4);
    talk->Read_Talk_dat(0, 4, 1, false);
    EXPECT_EQ(talk->last_line, 2);
    EXPECT_EQ(W(talk->group_key.data()), L"Group_03");
    EXPECT_EQ(W(talk->boss_key.data()), L"Boss_00");
    EXPECT_EQ(talk->boss_kind, 0);
    EXPECT_EQ(talk->talk_number, 1);
}

TEST_F(Talk_test, A_new_talk_replaces_the_old_one_but_keeps_the_scenery_switch) {
    Write("text_dat/talk/talk_tutorial_00.txt", Numbered(3));
    Make();
    talk->Read_Talk_dat(-1, 0, 0, false);
    Advance_to(2);
    talk->scenery_switch = 1;
    talk->boss_entrance = 1;
    talk->Read_Talk_dat(-1, 0, 5, false);  // missing
    EXPECT_EQ(talk->line, 0);
    EXPECT_EQ(talk->lines[0].speaker, 0);
    EXPECT_EQ(talk->boss_entrance, 0);
    EXPECT_EQ(talk->running, 1);
    EXPECT_EQ(talk->scenery_switch, 1);
}
