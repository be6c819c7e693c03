#include <gtest/gtest.h>

#include <cstdarg>
#include <vector>

#include "platform/detail/Format.h"

namespace {

std::wstring fmt(const wchar_t* f, ...) {
    va_list ap;
    va_start(ap, f);
    std::wstring s = plat::format_va(f, ap);
    va_end(ap);
    return s;
}

TEST(Wide_format, WindowsMeaningOfDirectives) {
    struct Case {
        std::wstring got, want;
    };
    const Case cases[] = {
        {fmt(L"read_error:%s\n", L"text_dat/a.txt"), L"read_error:text_dat/a.txt\n"},
        {fmt(L"%s|%ls|%ws|%S|%hs", L"ゲーム", L"w", L"x", "narrow", "ｎ"), L"ゲーム|w|x|narrow|ｎ"},
        {fmt(L"%c%c%C", L'Ｍ', L'A', 'z'), L"ＭAz"},
        {fmt(L"%d|%02d|%03d|%04d|%09d", -5, 7, 42, 123, 1234), L"-5|07|042|0123|000001234"},
        {fmt(L"%02d:%02d", 3, 59), L"03:59"},
        {fmt(L"%4.2ffps", 59.9417), L"59.94fps"},
        {fmt(L"%4.2f|%4.2f", 1.005, 123.456), L"1.00|123.46"},  // 1.005 is just below in binary
        {fmt(L"%f|%.0f|%.1f", 0.5, 2.5, -0.04), L"0.500000|2|-0.0"},
        {fmt(L"%e|%g|%G", 12345.678, 0.0001, 1e-10), L"1.234568e+04|0.0001|1E-10"},
        {fmt(L"＋%d", 5), L"＋5"},
        {fmt(L"×%02d", 12), L"×12"},
        {fmt(L"%5d|%-5d|%+d|% d|%05d", 42, 42, 42, 42, -42), L"   42|42   |+42| 42|-0042"},
        {fmt(L"%x|%X|%#x|%o|%u", 255, 255, 255, 8, 4000000000u), L"ff|FF|0xff|10|4000000000"},
        {fmt(L"%lld|%I64d|%ld|%hd", -9000000000LL, 9000000000LL, -7L, 70000),
         L"-9000000000|9000000000|-7|4464"},
        {fmt(L"%*d|%-*d|%.*f", 4, 1, 3, 2, 2, 3.14159), L"   1|2  |3.14"},
        {fmt(L"%.3s|%6s|%-3s|", L"abcdef", L"ab", L"a"), L"abc|    ab|a  |"},
        {fmt(L"%.0d|%.3d", 0, 7), L"|007"},
        {fmt(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
        {fmt(L"100%%"), L"100%"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Wide_format, MalformedDirectivesAreShownAsTheyStand) {
    // None of these takes an argument, so none may read one.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"100%", L"100%"}, {L"a %y b", L"a %y b"}, {L"%5", L"%5"},     {L"%-", L"%-"},
        {L"%.", L"%."},     {L"%l", L"%l"},         {L"%n%q", L"%n%q"}, {L"ends %0.2", L"ends %0.2"},
        {L"%", L"%"},       {L"%%%", L"%%"},
    };
    for (auto [f, want] : cases) EXPECT_EQ(fmt(f), want) << f;
    EXPECT_EQ(fmt(nullptr), L"");
}

TEST(Wide_format, CountedArgumentsNeverReadPastTheEnd) {
    struct Case {
        const wchar_t* f;
        std::vector<Fnt_arg> args;
        std::wstring want;
    };
    const Case cases[] = {
        {L"%d人", {}, L"人"},  // no argument left: nothing in its place
        {L"%d/%d", {3}, L"3/"},
        {L"%s:%d", {L"stage", 4}, L"stage:4"},
        {L"%s", {5}, L""},                   // a number for a text: nothing
        {L"%d|%s", {L"x", L"y"}, L"|y"},     // the wrong kind still uses its slot
        {L"%4.2f|%d", {3, 2.9}, L"3.00|2"},  // numbers convert
        {L"%c%c", {L'Ａ', 66}, L"ＡB"},
        {L"%*d", {5}, L""},  // the width took the only argument
        {L"100%% sure %d", {1}, L"100% sure 1"},
        {L"50% off", {}, L"50ff"},  // "% o" is a directive, as on Windows
        {L"%09d %s", {-12, static_cast<const wchar_t*>(nullptr)}, L"-00000012 (null)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::format_args(c.f, c.args.data(), c.args.size()), c.want) << c.f;
}

TEST(Wide_format, OutputAndFieldsAreBounded) {
    EXPECT_LE(fmt(L"%999999999d", 1).size(), plat::kMaxOutput);
    EXPECT_LE(fmt(L"%.999999999f", 1.0).size(), plat::kMaxOutput);
    std::wstring big(10000, L'a');
    EXPECT_EQ(fmt(L"%s%s", big.c_str(), big.c_str()).size(), plat::kMaxOutput);
    EXPECT_EQ(fmt(big.c_str()).size(), plat::kMaxOutput);
    EXPECT_EQ(fmt(L"%f", 1e300).substr(0, 4), L"1000");
}

}  // namespace
