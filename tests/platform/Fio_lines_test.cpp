#include <string>
#include <vector>

#include "Files_fixture.h"
#include "platform/Fio.h"
#include "platform/Sys.h"

namespace {

using files_test::utf16;

class Fio : public files_test::Game_folder {
protected:
    // Every line a reader of the game would get: read while not at the end, keep what is not -1.
    // The buffer is larger than max so that a write past max shows in the guard cells.
    std::vector<std::wstring> lines_of(const std::vector<std::uint8_t>& data, int max) {
        write("text_dat/t.txt", data);
        int h = Fio_Open(L"text_dat/t.txt", 0);
        EXPECT_NE(h, 0);
        std::vector<std::wstring> out;
        for (int guard = 0; !Fio_Eof(h) && guard < 100; ++guard) {
            std::vector<wchar_t> buf(static_cast<std::size_t>(max) + 4, L'#');
            int n = Fio_Read_line(buf.data(), max, h);
            for (int i = max; i < max + 4; ++i) EXPECT_EQ(buf[i], L'#') << "written past max";
            if (n == -1) continue;
            EXPECT_EQ(n, static_cast<int>(std::wcslen(buf.data())));
            out.emplace_back(buf.data());
        }
        wchar_t end[8] = L"x";
        EXPECT_EQ(Fio_Read_line(end, 8, h), -1);
        EXPECT_EQ(end[0], 0);
        Sys_Close_handle(h);
        return out;
    }
};

struct Line_case {
    const char* what;
    std::vector<std::uint8_t> data;
    int max;
    std::vector<std::wstring> lines;
};

TEST_F(Fio, LinesFromByteFixtures) {
    std::vector<std::uint8_t> odd = utf16(u"ab\ncd");
    odd.push_back(0x41);
    const std::vector<Line_case> cases = {
        {"CR LF", utf16(u"ab\r\ncd\r\n"), 64, {L"ab", L"cd"}},
        {"LF", utf16(u"ab\ncd\n"), 64, {L"ab", L"cd"}},
        {"no final LF", utf16(u"ab\ncd"), 64, {L"ab", L"cd"}},
        {"empty lines", utf16(u"ab\n\r\n\ncd\n"), 64, {L"ab", L"", L"", L"cd"}},
        {"BOM kept", utf16(u"\uFEFF/x\nb\n"), 64, {L"\uFEFF/x", L"b"}},
        {"BOM alone", utf16(u"\uFEFF\r\nb"), 64, {L"\uFEFF", L"b"}},
        {"over-long line cut, rest dropped", utf16(u"abcdefg\r\nxy\n"), 4, {L"abc", L"xy"}},
        {"line of exactly max-1", utf16(u"abc\r\nd"), 4, {L"abc", L"d"}},
        {"CR at the cut is still the end", utf16(u"ab\r\ncd"), 3, {L"ab", L"cd"}},
        {"over-long last line without LF", utf16(u"abcdef"), 3, {L"ab"}},
        {"max 1 stores nothing", utf16(u"abc\nd\n"), 1, {L"", L""}},
        {"lone CR stays in the line", utf16(u"a\rb\r\n"), 64, {L"a\rb"}},
        {"odd trailing byte ignored", odd, 64, {L"ab", L"cd"}},
        {"empty file", {}, 64, {}},
        {"one byte only", {0x41}, 64, {}},
        {"Japanese text", utf16(u"ゲームを終了します\r\n★×"), 64, {L"ゲームを終了します", L"★×"}},
        {"surrogate pair is one character", utf16(u"\U0001F600x\n"), 3, {L"\U0001F600x"}},
        {"lone surrogates replaced", utf16(u"a\xD800" u"b\xDC00\n"), 64, {L"a\uFFFDb\uFFFD"}},
    };
    for (const Line_case& c : cases) EXPECT_EQ(lines_of(c.data, c.max), c.lines) << c.what;
}

TEST_F(Fio, ReadCharGivesRawUnitsThenFFFF) {
    write("dat/move_dat/e.csv", utf16(u"\uFEFFa\r\n,"));
    int h = Fio_Open(L"dat/move_dat/e.csv", 0);
    ASSERT_NE(h, 0);
    for (int want : {0xFEFF, int{'a'}, 0x0D, 0x0A, int{','}}) EXPECT_EQ(Fio_Read_char(h), want);
    EXPECT_NE(Fio_Eof(h), 0);
    EXPECT_EQ(Fio_Read_char(h), 0xFFFF);
    EXPECT_EQ(Fio_Read_char(h), 0xFFFF);
    Sys_Close_handle(h);

    std::vector<std::uint8_t> odd = {'Z', 0, 'Y'};
    write("dat/odd.csv", odd);
    h = Fio_Open(L"dat/odd.csv", 0);
    EXPECT_EQ(Fio_Read_char(h), 'Z');
    EXPECT_NE(Fio_Eof(h), 0);
    EXPECT_EQ(Fio_Read_char(h), 0xFFFF);
    Sys_Close_handle(h);
}

TEST_F(Fio, MissingFilesAndDeadHandles) {
    EXPECT_EQ(Fio_Open(L"text_dat/none.txt", 0), 0);
    EXPECT_EQ(Fio_Size(L"text_dat/none.txt"), -1);
    EXPECT_EQ(Fio_Open(L"text_dat", 0), 0) << "a folder is not a file";
    EXPECT_EQ(Fio_Open(nullptr, 0), 0);
    EXPECT_EQ(Fio_Size(nullptr), -1);

    write("text_dat/a.txt", utf16(u"line\n"));
    EXPECT_EQ(Fio_Size(L"text_dat/a.txt"), 10);
    int h = Fio_Open(L"text_dat/a.txt", 0);
    ASSERT_GT(h, 0);
    EXPECT_EQ(Sys_Close_handle(h), 0);
    EXPECT_EQ(Sys_Close_handle(h), -1);

    for (int dead : {-1, 0, h, h + 1000}) {
        wchar_t buf[4] = L"xyz";
        EXPECT_EQ(Fio_Read_line(buf, 4, dead), -1);
        EXPECT_EQ(buf[0], 0);
        EXPECT_EQ(Fio_Read_char(dead), 0xFFFF);
        EXPECT_NE(Fio_Eof(dead), 0);
    }
}

TEST_F(Fio, BadBufferStillMovesOnSoReadersEnd) {
    write("text_dat/a.txt", utf16(u"one\ntwo\n"));
    int h = Fio_Open(L"text_dat/a.txt", 0);
    EXPECT_EQ(Fio_Read_line(nullptr, 64, h), -1);
    wchar_t buf[8];
    EXPECT_EQ(Fio_Read_line(buf, 0, h), -1);
    EXPECT_NE(Fio_Eof(h), 0);
    Sys_Close_handle(h);
}

TEST_F(Fio, ReadsAtOnceWithBackgroundLoadingOn) {
    write("text_dat/Font_name/common.txt", utf16(u"Face\r\n"));
    Sys_Set_async_load(1);
    int h = Fio_Open(L"text_dat/Font_name/common.txt", 0);
    EXPECT_EQ(Sys_Is_loading(h), 0);
    EXPECT_EQ(Sys_Async_count(), 0);
    wchar_t buf[64];
    EXPECT_EQ(Fio_Read_line(buf, 64, h), 4);
    EXPECT_STREQ(buf, L"Face");
    Sys_Set_async_load(0);
    Sys_Close_handle(h);
}

}  // namespace
