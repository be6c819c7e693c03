/*
 * Builds m_Font_name over in-memory files and checks that each face comes from the first line of
 * its own file, while a missing file leaves an empty name and one log entry.
 */
#include "core/m_Font_name.h"

#include <gtest/gtest.h>

#include "platform/Test_control.h"
#include "core/Text_line_file_test_support.h"

namespace {

TEST(Font_names, SixFacesFromTheirFiles) {
    text_test::Memory_files fs;
    fs.Add(L"text_dat/Font_name/common.txt", u"\uFEFFMS UI Gothic\nignored");
    fs.Add(L"text_dat/Font_name/music_text.txt", u"Music Face");
    fs.Add(L"text_dat/Font_name/talk.txt", u"Talk Face\r\n");
    fs.Add(L"text_dat/Font_name/upgrade_name.txt", u"Upgrade Face");
    fs.Add(L"text_dat/Font_name/spell_name.txt", u"Spell Face");
    // spell_name_prac.txt is missing.
    test_control::Clear_debug_log();
    // The faces are read during construction, so the files must be added and the log cleared
    // before this line.
    m_Font_name f(fs.Opener());
    EXPECT_EQ(std::wstring(f.common.data()), L"MS UI Gothic");
    EXPECT_EQ(std::wstring(f.music_text.data()), L"Music Face");
    EXPECT_EQ(std::wstring(f.talk.data()), L"Talk Face");
    EXPECT_EQ(std::wstring(f.upgrade_name.data()), L"Upgrade Face");
    EXPECT_EQ(std::wstring(f.spell_name.data()), L"Spell Face");
    EXPECT_EQ(std::wstring(f.spell_name_prac.data()), L"");
    auto log = test_control::Debug_lines();
    // Exactly one entry shows that the five files present were read without complaint.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], L"read_error:text_dat/Font_name/spell_name_prac.txt");
}

}  // namespace
