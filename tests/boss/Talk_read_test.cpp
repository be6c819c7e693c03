/*
 * Checks how talk files are found, parsed and kept, and how portraits get loaded. Each test writes
 * files into the scratch folder, calls Read_Talk_dat and looks at the lines, the keys and
 * last_line, the index of the last line kept. Damaged input is meant to leave a usable talk:
 * excess is cut and logged, and a missing file gives an empty talk that ends by itself. The last
 * test sets background loading against the start of a talk.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "Talk_fixture.h"
#include "core/m_ASync.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "play/Screens_fixture.h"

using talk_test::Talk_test;

namespace {
// Turns the pointer into a string, so that comparisons look at the characters and not at
// addresses.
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

// The mark stands before the slash, so the first line does not start with one and is parsed. Its
// first field holds no number and gives speaker 0. The second line has no mark in front and is
// skipped, so speaker 5 lands at index 1.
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
    // With the three lines above this makes 303 and no end marker, so the reading stops when the
    // record is full.
    for (int i = 0; i < 300; ++i) text.push_back(u"1,a,0,t,u");
    Write("text_dat/talk/talk_tutorial_02.txt", text);
    Make();
    talk->Read_Talk_dat(-1, 0, 2, false);
    EXPECT_EQ(talk->last_line, Talk_main::Line_capacity - 1);
    EXPECT_EQ(W(talk->lines[0].text1.data()), L"");
    EXPECT_EQ(W(talk->lines[0].text2.data()), L"");
    // Cutting leaves 63 of 70 letters here and 127 of 130 below, each still closed by a zero,
    // since both are read as C strings.
    EXPECT_EQ(std::wstring(talk->lines[1].name.data()).size(), 63u);
    EXPECT_EQ(std::wstring(talk->lines[1].text1.data()).size(), 127u);
    EXPECT_EQ(W(talk->lines[1].text2.data()), L"b");  // fields past the fifth are dropped
    // A number too large for the field is held at the largest 32-bit value, while the picture -5
    // is kept as it is and only logged.
    EXPECT_EQ(talk->lines[2].speaker, 2147483647);
    EXPECT_EQ(talk->lines[2].portrait, -5);
    // The three messages report too many lines, a text that is too long and a picture number out
    // of range.
    EXPECT_TRUE(Logged(L"行数が多すぎます"));
    EXPECT_TRUE(Logged(L"文字列が長すぎます"));
    EXPECT_TRUE(Logged(L"立ち絵番号が範囲外です"));
}

TEST_F(Talk_test, Missing_file_logs_shows_nothing_and_ends_after_21_frames) {
    Singleton<m_ASync>::Get().async_loading_on = 1;
    Make();
    talk->Read_Talk_dat(-1, 0, 7, false);
    Singleton<m_ASync>::Get().async_loading_on = 0;
    // The message is expected straight after the read, without waiting for any background load.
    EXPECT_TRUE(Logged(L"Error:read-Talk_dat-[text_dat/talk/talk_tutorial_07.txt]"));
    EXPECT_EQ(talk->last_line, 0);
    // With last_line 0 the talk stands on its last line from the start, so the closing count
    // begins with the first update: 20 frames still run and the 21st ends it, whatever is tapped.
    for (int f = 0; f < 20; ++f) Step(true);
    EXPECT_EQ(talk->running, 1);
    EXPECT_EQ(talk->line, 0);
    Step(true);
    EXPECT_EQ(talk->running, 0);
}

TEST_F(Talk_test, File_names_by_talk_kind) {
    EXPECT_EQ(Talk_main::Talk_path(3, 0, false, L"G", L"K"), L"text_dat/talk/talk_G_K_0.txt");
    // Stage talks use the number without padding, while tutorial and ending files pad it to two
    // digits. An ending ignores the boss key, and kind -1 ignores both keys.
    EXPECT_EQ(Talk_main::Talk_path(3, 12, false, L"G", L"K"), L"text_dat/talk/talk_G_K_12.txt");
    EXPECT_EQ(Talk_main::Talk_path(-1, 3, false, L"G", L"K"), L"text_dat/talk/talk_tutorial_03.txt");
    EXPECT_EQ(Talk_main::Talk_path(3, 2, true, L"G", L"K"), L"text_dat/ed/ED_G_02.txt");

    // A stage talk is found by the ship's group key and the boss's key.
    Write("text_dat/talk/talk_Group_03_Boss_00_1.txt", Numbered(2));
    // Ship type 4 reads the files of Group_03, as type 3 does for its ending, so a group key is
    // not simply the ship number.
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
    // Both fields are set by hand to values that a reset would change, so the checks below can
    // tell kept from cleared.
    talk->scenery_switch = 1;
    talk->boss_entrance = 1;
    talk->Read_Talk_dat(-1, 0, 5, false);  // missing
    EXPECT_EQ(talk->line, 0);
    // The old file had speaker -1 on every text line, so 0 shows that the lines were wiped
    // although no new file was found.
    EXPECT_EQ(talk->lines[0].speaker, 0);
    EXPECT_EQ(talk->boss_entrance, 0);
    EXPECT_EQ(talk->running, 1);
    EXPECT_EQ(talk->scenery_switch, 1);
}

// The boss section loads its boss's portraits in the background while it is prepared. A talk of that
// boss then reads no picture; one still loading is loaded at once, so the talk shows it from its first
// frame; a talk of another boss loads that boss's set. Pictures are told apart by their width.
TEST_F(Talk_test, A_talk_uses_the_portraits_its_section_loaded) {
    Write("text_dat/talk/talk_Group_00_Boss_00_0.txt", Numbered(1, u"1"));
    Write("text_dat/talk/talk_Group_00_Boss_01_0.txt", Numbered(1, u"1"));
    auto picture = [this](const std::string& rel, int w) {
        const std::filesystem::path p = root / rel;
        std::filesystem::create_directories(p.parent_path());
        const auto data = screens_test::solid_bmp(w, 2, 0xFFFFFF);
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    };
    picture("dat/img/talk/Boss_00_00.png", 6);
    picture("dat/img/talk/Boss_00_29.png", 7);
    picture("dat/img/talk/Boss_01_00.png", 8);
    // A handle without a picture gives -1, which lets a table row expect a picture to be missing.
    auto width = [](int h) {
        int w = -1, hh = 0;
        return Gfx_Get_size(h, &w, &hh) == 0 ? w : -1;
    };
    auto portrait_reads = [] {
        int n = 0;
        for (const std::wstring& f : test_control::Found_files()) n += f.find(L"dat/img/talk/") != std::wstring::npos;
        return n;
    };
    struct Case {
        const char* what;
        bool finished;  // the background loads were done before the talk
        int talk_kind;
        int reads;      // portrait files read by the talk start (-1: not counted, the loader may still read)
        int first, last;  // widths of pictures 0 and 29
    } cases[] = {
        {"loaded before the talk", true, 0, 0, 6, 7},
        {"still loading at the talk", false, 0, -1, 6, 7},
        {"a talk of another boss", true, 1, 1, 8, -1},  // only Boss_01_00 exists
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make();
        // The hold comes before the loads are started, so in the unfinished case they are still
        // waiting when the talk is read.
        test_control::Hold_loads(!c.finished);
        Sys_Set_async_load(1);
        talk->Load_boss_portraits(0);
        Sys_Set_async_load(0);
        // This copy of the handles shows later that the talk kept the prepared set and did not
        // load a second one.
        const auto prepared = talk->boss_portraits;
        if (c.finished) test_control::Finish_loads();
        test_control::Record_files(true);
        talk->Read_Talk_dat(c.talk_kind, 0, 0, false);
        if (c.reads >= 0) {
            EXPECT_EQ(portrait_reads(), c.reads);
        }
        test_control::Record_files(false);
        test_control::Hold_loads(false);
        if (c.talk_kind == 0 && c.finished) {
            EXPECT_EQ(talk->boss_portraits, prepared);
        }
        EXPECT_EQ(width(talk->boss_portraits[0]), c.first);
        // For the other boss this must be -1: a width of 7 would mean that picture 29 of the first
        // boss was left in the set.
        EXPECT_EQ(width(talk->boss_portraits[29]), c.last);
        EXPECT_EQ(talk->last_line, 1);
        talk.reset();
        // Whatever is still waiting is finished here, so the next case does not start with this
        // one's loads.
        test_control::Finish_loads();
    }
}
