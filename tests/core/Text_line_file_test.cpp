/*
 * Pins down how text files fill fixed-width line buffers and what stays in them when reading
 * fails. Most tests read through the opener of a Memory_files, so they need no disk, and clear the
 * debug log before checking what was reported. One test drives Fill_lines directly with a source
 * that fails, and another covers the conversion to UTF-16 arrays. The closing fixture repeats the
 * main cases on real files, with the game root pointed at the fixture folder for the length of the
 * test.
 */
#include "core/Text_line_file.h"

#include <gtest/gtest.h>

#include "platform/Test_control.h"
#include "core/Text_line_file_test_support.h"

namespace {

using text_test::Memory_files;

// One file and the state of the buffers after reading it; "-" in expect means that the line was
// not written.
struct Reading_case {
    const char* what;
    std::u16string file;
    std::vector<std::wstring> expect;  // the three target lines of width 8 afterwards
};

TEST(Text_line_file, ReadingConvention) {
    // In the over-long case a width of 8 leaves seven characters and the terminator. The rest of
    // that line is discarded, so the next buffer gets "z" and not "789abc".
    const Reading_case cases[] = {
        {"plain lines", u"ab\ncd\nef\n", {L"ab", L"cd", L"ef"}},
        {"surplus lines are not read", u"1\n2\n3\n4\n5", {L"1", L"2", L"3"}},
        {"fewer lines keep the defaults", u"only", {L"only", L"-", L"-"}},
        {"CR LF line ends", u"ab\r\ncd\r\n", {L"ab", L"cd", L"-"}},
        {"BOM dropped from the first line", u"\uFEFFab\ncd", {L"ab", L"cd", L"-"}},
        {"a first line of only the BOM becomes empty", u"\uFEFF\nx", {L"", L"x", L"-"}},
        {"a BOM elsewhere stays", u"a\n\uFEFFb", {L"a", L"\uFEFFb", L"-"}},
        {"an over-long line is cut to the width minus one", u"0123456789abc\nz", {L"0123456", L"z", L"-"}},
        {"empty lines are lines", u"\n\nq", {L"", L"", L"q"}},
        {"an empty file", u"", {L"-", L"-", L"-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Memory_files fs;
        fs.Add(L"text_dat/t.txt", c.file);
        std::array<std::array<wchar_t, 8>, 3> lines;
        // The preset tells an untouched line from one that was read as empty: the empty file
        // leaves "-", while a leading LF gives "".
        for (auto& l : lines) l = {L'-', 0};
        // Success depends on the file being opened, not on lines being found, so the empty file
        // also returns true.
        EXPECT_TRUE(Text_line_file::Read(L"text_dat/t.txt", std::span(lines), 64, Text_line_file::Default_error,
                                         fs.Opener()));
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(std::wstring(lines[i].data()), c.expect[i]) << i;
    }
}

TEST(Text_line_file, ReadBufferBoundsTheLine) {
    Memory_files fs;
    fs.Add(L"a.txt", u"0123456789");
    std::array<std::array<wchar_t, 32>, 1> lines{};
    // The read size of 4 is the tighter limit here, although the target could hold 31 characters:
    // three characters and the terminator give "012".
    Text_line_file::Read(L"a.txt", std::span(lines), 4, nullptr, fs.Opener());
    EXPECT_EQ(std::wstring(lines[0].data()), L"012");
}

TEST(Text_line_file, MissingFileKeepsDefaultsWithOneLine) {
    Memory_files fs;
    std::array<std::array<wchar_t, 8>, 2> lines;
    for (auto& l : lines) l = {L' ', 0};
    test_control::Clear_debug_log();
    EXPECT_FALSE(Text_line_file::Read(L"text_dat/none.txt", std::span(lines), 64, Text_line_file::Default_error,
                                      fs.Opener()));
    EXPECT_EQ(std::wstring(lines[0].data()), L" ");
    EXPECT_EQ(std::wstring(lines[1].data()), L" ");
    auto log = test_control::Debug_lines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], L"read_error:text_dat/none.txt");

    // A reader that stays silent.
    test_control::Clear_debug_log();
    // With a null error text the result is still false, but nothing is logged.
    EXPECT_FALSE(Text_line_file::Read(L"text_dat/none.txt", std::span(lines), 64, nullptr, fs.Opener()));
    EXPECT_TRUE(test_control::Debug_lines().empty());
}

TEST(Text_line_file, FirstLineReader) {
    Memory_files fs;
    fs.Add(L"f.txt", u"\uFEFFVL Gothic\nsecond");
    std::array<wchar_t, 64> out{};
    out[0] = L'x';
    EXPECT_TRUE(Text_line_file::Read_first_line(L"f.txt", out, fs.Opener()));
    EXPECT_EQ(std::wstring(out.data()), L"VL Gothic");

    std::array<wchar_t, 64> kept = {L'k', 0};
    test_control::Clear_debug_log();
    EXPECT_FALSE(Text_line_file::Read_first_line(L"gone.txt", kept, fs.Opener()));
    EXPECT_EQ(std::wstring(kept.data()), L"k");
    ASSERT_EQ(test_control::Debug_lines().size(), 1u);
    EXPECT_EQ(test_control::Debug_lines()[0], L"read_error:gone.txt");
}

// A source whose reads fail without ever reaching the end must not hold the reader.
struct Stuck_source : Line_source {
    // A loop that tested only for the end would spin forever on this source, so the -1 has to stop
    // it.
    bool At_end() override { return false; }
    int Read_line(wchar_t* buf, int) override {
        // The buffer is emptied before the failure is returned, which shows whether the reader
        // copies a failed read into the target.
        buf[0] = 0;
        return -1;
    }
};

TEST(Text_line_file, FailingReadsEnd) {
    Stuck_source src;
    std::array<wchar_t, 8> line = {L'd', 0};
    Text_line_file::Line target{line.data(), 8};
    EXPECT_EQ(Text_line_file::Fill_lines(src, std::span(&target, 1), 64), 0);
    // The default survives, so the emptied read buffer did not reach the line.
    EXPECT_EQ(std::wstring(line.data()), L"d");
}

TEST(Text_line_file, Utf16Conversion) {
    std::array<char16_t, 6> buf;
    // Six units hold a, b, the two halves of the pair, c and the terminator, which leaves no room
    // for d.
    Copy_to_utf16(buf, L"ab\U0001F600cd");  // the pair fits exactly before the terminator
    EXPECT_EQ(From_utf16(buf), L"ab\U0001F600c");
    // After abcd only one unit is free before the terminator, and half a pair would be invalid
    // UTF-16.
    Copy_to_utf16(buf, L"abcd\U0001F600");  // a pair that does not fit is left out whole
    EXPECT_EQ(From_utf16(buf), L"abcd");
    EXPECT_EQ(buf[5], 0);
    Copy_to_utf16(buf, L"テスト");
    EXPECT_EQ(From_utf16(buf), L"テスト");
}

}  // namespace

namespace {

// The same convention through the file layer, on small files under tests/fixtures/data.
class Text_files_on_disk : public ::testing::Test {
protected:
    void SetUp() override {
        // Relative paths such as text_dat/lines.txt are looked up below this folder.
        test_control::Set_game_root(std::string(GAME_FIXTURES) + "/data");
        test_control::Clear_debug_log();
    }
    // The root outlives the test object, so it is set back here, which also happens when an ASSERT
    // ends the test early.
    void TearDown() override { test_control::Set_game_root("."); }
};

TEST_F(Text_files_on_disk, LinesThroughTheFileLayer) {
    std::array<std::array<wchar_t, 16>, 3> lines{};
    // No opener is passed, so this goes through the default one, and the default error text
    // applies too.
    EXPECT_TRUE(Text_line_file::Read(L"text_dat/lines.txt", std::span(lines), 64));
    EXPECT_EQ(std::wstring(lines[0].data()), L"first");  // BOM dropped, CR LF removed
    // A width of 16 keeps 15 characters.
    EXPECT_EQ(std::wstring(lines[1].data()), L"second line tha");
    EXPECT_EQ(std::wstring(lines[2].data()), L"third");

    std::array<wchar_t, 64> face{};
    EXPECT_TRUE(Text_line_file::Read_first_line(L"text_dat/Font_name/common.txt", face));
    EXPECT_EQ(std::wstring(face.data()), L"VL Gothic");
    EXPECT_TRUE(test_control::Debug_lines().empty());

    std::array<std::array<wchar_t, 16>, 1> kept = {{{L'k', 0}}};
    EXPECT_FALSE(Text_line_file::Read(L"text_dat/missing.txt", std::span(kept), 64));
    EXPECT_EQ(std::wstring(kept[0].data()), L"k");
    ASSERT_EQ(test_control::Debug_lines().size(), 1u);
    EXPECT_EQ(test_control::Debug_lines()[0], L"read_error:text_dat/missing.txt");
}

}  // namespace
