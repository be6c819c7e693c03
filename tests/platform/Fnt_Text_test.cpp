/*
 * Checks how Windows font names are matched to faces, and how text is measured and drawn, by
 * comparing reported widths with the pixels that land in the back buffer. Tests on the shared
 * fixture start from a default draw state and a black buffer; they draw, then either scan the
 * buffer for ink or compare whole frames. Two frames are compared by copying the first, clearing,
 * and drawing again, so a missing clear would mix both texts. Fonts are handles that the tests
 * create and close themselves, while -1 stands for the default font in the calls that accept it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cwchar>

#include "platform/Fnt.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Font.h"
#include "platform/detail/Raster.h"

namespace {

// Pixels hold alpha in the top byte, then red, green and blue. Comparisons take the whole word, so
// the background needs its full alpha too.
constexpr std::uint32_t kBlack = 0xFF000000u;

// Bounding box and number of inked pixels. The minimums start high and the maximums at -1, so the
// first inked pixel sets all four. With no ink, x2 stays -1 and passes any "less than" check,
// which is why callers look at count first.
struct Ink {
    int x1 = INT_MAX, y1 = INT_MAX, x2 = -1, y2 = -1;  // inclusive
    int count = 0;
};

// The pixels of the back buffer that are no longer the background.
Ink ink(std::uint32_t background = kBlack) {
    Ink k;
    const plat::Pixels& b = plat::back_buffer();
    for (int y = 0; y < b.h; ++y) {
        for (int x = 0; x < b.w; ++x) {
            // An exact comparison: even the faintest anti-aliased pixel counts as ink.
            if (b.px[static_cast<std::size_t>(y) * b.w + x] == background) continue;
            k.x1 = std::min(k.x1, x);
            k.y1 = std::min(k.y1, y);
            k.x2 = std::max(k.x2, x);
            k.y2 = std::max(k.y2, y);
            ++k.count;
        }
    }
    return k;
}

// Draw state and back buffer are global, so both are reset before each test, and the state again
// afterwards to keep a clip or blend from reaching the next test.
class Text : public ::testing::Test {
protected:
    void SetUp() override {
        plat::draw_state() = plat::Draw_state{};
        clear();
    }
    void TearDown() override { plat::draw_state() = plat::Draw_state{}; }
    // Writes the pixels directly, so a clip, brightness or blend mode that a test has set can't
    // leave part of the old picture behind.
    static void clear(std::uint32_t c = kBlack) {
        auto& px = plat::back_buffer().px;
        std::fill(px.begin(), px.end(), c);
    }
};

TEST(Face_choice, WindowsNamesMapToJapaneseFaces) {
    const std::pair<const wchar_t*, const char*> cases[] = {
        {nullptr, "VL Gothic"},
        {L"", "VL Gothic"},
        {L"MS Gothic", "VL Gothic"},
        {L"ＭＳ ゴシック", "VL Gothic"},
        {L"MS UI Gothic", "VL PGothic"},
        {L"MS PGothic", "VL PGothic"},
        {L"ＭＳ Ｐゴシック", "VL PGothic"},
        {L"HGPｺﾞｼｯｸE", "VL PGothic"},
        {L"HGｺﾞｼｯｸM", "VL Gothic"},
        {L"VL PGothic", "VL PGothic"},
    };
    for (auto [name, family] : cases) {
        plat::Face_choice c = plat::choose_face(name);
        // The null name is a case of its own, so it must not reach to_utf8 when the failure
        // message is built.
        EXPECT_EQ(c.family, family) << (name ? plat::to_utf8(name) : "null");
        EXPECT_TRUE(c.has_kana);
    }
}

TEST(Face_choice, NeverAFaceWithoutKana) {
    // Installed Latin-only faces, unknown names and mincho names (no mincho needs to be installed).
    for (const wchar_t* name : {L"DejaVu Sans", L"DejaVu Serif", L"Arial", L"Meiryo", L"No such face 123",
                                L"ＭＳ 明朝", L"MS Mincho", L"%s%s%n", L"   "}) {
        plat::Face_choice c = plat::choose_face(name);
        EXPECT_TRUE(c.has_kana) << plat::to_utf8(name) << " -> " << c.family;
        EXPECT_FALSE(c.file.empty());
    }
    // Either outcome is right: a mincho face where one is installed, or the gothic fallback where
    // none is.
    plat::Face_choice mincho = plat::choose_face(L"ＭＳ 明朝");
    EXPECT_TRUE(mincho.family.find("Mincho") != std::string::npos || mincho.family == "VL Gothic")
        << mincho.family;
}

TEST_F(Text, WidthIsWhatTheDrawCovers) {
    const int fonts[] = {
        -1,  // the default font
        Fnt_Create(L"MS UI Gothic", 14, 6, 2),
        Fnt_Create(L"ＭＳ 明朝", 24, 9, 3),  // bold with an edge
        Fnt_Create(nullptr, 10, 9, 0),       // plain (not anti-aliased)
        Fnt_Create(L"HGPｺﾞｼｯｸE", 40, 7, 1),
    };
    const wchar_t* texts[] = {L"Score 123",    L"W",    L"jaguar", L"ゲームを終了します", L"漢字弾幕",
                              L"ＭＡＸ＋５？", L"→☆★×", L"x３"};
    for (int f : fonts) {
        ASSERT_NE(f, 0);
        for (const wchar_t* t : texts) {
            clear();
            // Starting away from the screen's edge lets ink left of or above the origin show up
            // instead of being cut off.
            const int x = 100, y = 100;
            ASSERT_EQ(Fnt_Draw_text(x, y, 0xFFFFFF, f, t), 0);
            const int w = Fnt_Text_width(f, t);
            const Ink k = ink();
            SCOPED_TRACE(plat::to_utf8(t) + " font " + std::to_string(f));
            // Stops here when nothing was drawn, as the box would still hold its starting values
            // and the edge checks below would mean nothing.
            ASSERT_GT(k.count, 0);
            // Nothing outside [x, x + w), and the ink reaches both ends within a glyph's side bearing.
            EXPECT_GE(k.x1, x);
            EXPECT_LT(k.x2, x + w);
            // One-character strings of the text's two ends, each with its terminator. The texts
            // must not be empty, or wcslen(t) - 1 would wrap around.
            const wchar_t first[2] = {t[0], 0}, last[2] = {t[std::wcslen(t) - 1], 0};
            // Half the end glyph's width is the slack. With a first glyph 16 wide, ink must begin
            // by column 108; with w = 48 and a last glyph 16 wide, it must reach column 100 + 47 -
            // 8 = 139.
            EXPECT_LE(k.x1, x + Fnt_Text_width(f, first) / 2);
            EXPECT_GE(k.x2, x + w - 1 - Fnt_Text_width(f, last) / 2);
            EXPECT_GE(k.y1, y);
        }
    }
    for (int f : fonts) {
        // The default font was not created here, so there is no handle to close.
        if (f != -1) {
            EXPECT_EQ(Sys_Close_handle(f), 0);
        }
    }
}

TEST_F(Text, FormatWidthMatchesTheFormattedDraw) {
    int font = Fnt_Create(L"MS UI Gothic", 16, 6, 2);
    // The ticker measures a notice and scrolls it by that width; a '%%' in it draws as one '%'.
    EXPECT_EQ(Fnt_Format_width_font(font, L"100%% 再生中", 64), Fnt_Text_width(font, L"100% 再生中"));
    EXPECT_EQ(Fnt_Format_width(L"ＭＡＸ", 64), Fnt_Text_width(-1, L"ＭＡＸ"));
    // n bounds the text read from a buffer.
    EXPECT_EQ(Fnt_Format_width_font(font, L"abcdef", 3), Fnt_Text_width(font, L"abc"));
    // Shows that it was the bound of 3 that shortened the text above, since the same text with
    // room for all of it is wider.
    EXPECT_GT(Fnt_Format_width_font(font, L"abcdef", 64), Fnt_Text_width(font, L"abc"));

    // A formatted draw is pixel for pixel the draw of its formatted text.
    Fnt_Draw_format_font(10, 10, 0xFFFFFF, font, L"%s×%02d %4.2ffps", L"残機", 3, 59.94);
    std::vector<std::uint32_t> formatted = test_control::Frame_pixels();
    clear();
    // The expected text by hand: %02d pads 3 to "03", and %4.2f gives "59.94", already longer than
    // its minimum of 4, so no space is added.
    Fnt_Draw_text(10, 10, 0xFFFFFF, font, L"残機×03 59.94fps");
    EXPECT_EQ(test_control::Frame_pixels(), formatted);
    clear();
    Fnt_Draw_format_args(10, 10, 0xFFFFFF, font, L"%s×%02d %4.2ffps", {L"残機", 3, 59.94});
    EXPECT_EQ(test_control::Frame_pixels(), formatted);
    Sys_Close_handle(font);
}

TEST_F(Text, BadFontsDrawNothing) {
    int closed = Fnt_Create(nullptr, 16, 6, 2);
    ASSERT_GT(closed, 0);
    EXPECT_EQ(Sys_Close_handle(closed), 0);
    int deleted = Fnt_Create(nullptr, 16, 6, 2);
    EXPECT_EQ(Sys_Delete_handle(deleted), 0);
    EXPECT_EQ(Sys_Delete_handle(deleted), -1);
    // A live handle of the wrong kind, to show that the kind is checked and not just whether the
    // handle exists.
    struct Other : plat::Resource {};
    int other = plat::handle_create(plat::Kind::Image, std::make_shared<Other>());
    for (int f : {-1, 0, closed, deleted, other, 999999}) {
        EXPECT_EQ(Fnt_Draw_format_font(50, 50, 0xFFFFFF, f, L"%s", L"文字"), -1) << f;
        EXPECT_EQ(Fnt_Format_width_font(f, L"文字", 64), 0) << f;
    }
    // -1 is left out here, because these two calls take it as the default font and would draw.
    for (int f : {0, closed, deleted, other}) {
        EXPECT_EQ(Fnt_Draw_text(50, 50, 0xFFFFFF, f, L"文字"), -1) << f;
        EXPECT_EQ(Fnt_Text_width(f, L"文字"), 0) << f;
    }
    EXPECT_EQ(ink().count, 0);
    plat::handle_release(other);
    // Null texts and formats are refused, not read.
    EXPECT_EQ(Fnt_Draw_format(0, 0, 0xFFFFFF, nullptr), -1);
    // The font is a valid one, so the refusal can only come from the null text.
    EXPECT_EQ(Fnt_Draw_text(0, 0, 0xFFFFFF, -1, nullptr), -1);
    EXPECT_EQ(Fnt_Format_width(nullptr, 64), 0);
    EXPECT_EQ(ink().count, 0);
}

TEST_F(Text, FontsMadeWhileLoadingAreReadyAtOnce) {
    Sys_Set_async_load(1);
    int font = Fnt_Create(L"MS UI Gothic", 12, 6, 2);
    // Switched off before the checks, so the font must be ready although it was created with
    // asynchronous loading on.
    Sys_Set_async_load(0);
    EXPECT_GT(font, 0);
    EXPECT_EQ(Sys_Is_loading(font), 0);
    EXPECT_EQ(Fnt_Draw_format_font(0, 0, 0xFFFFFF, font, L"ロード中"), 0);
    EXPECT_GT(ink().count, 0);
    Sys_Close_handle(font);
}

TEST_F(Text, TypesAndThickness) {
    // Type 0: plain glyphs, every pixel fully on or off.
    int plain = Fnt_Create(nullptr, 20, 6, 0);
    Fnt_Draw_text(10, 10, 0xFFFFFF, plain, L"あいう ABC");
    // Read anew after each draw: reading the frame finishes what was drawn into it.
    const auto frame = [] { return test_control::Frame_pixels(); };
    auto px = frame();
    EXPECT_TRUE(
        std::all_of(px.begin(), px.end(), [](std::uint32_t p) { return p == kBlack || p == 0xFFFFFFFFu; }));
    // Type 2: anti-aliased, with partial coverage.
    clear();
    int smooth = Fnt_Create(nullptr, 20, 6, 2);
    Fnt_Draw_text(10, 10, 0xFFFFFF, smooth, L"あいう ABC");
    px = frame();
    EXPECT_TRUE(
        std::any_of(px.begin(), px.end(), [](std::uint32_t p) { return p != kBlack && p != 0xFFFFFFFFu; }));
    const int regular_ink = ink().count;
    // Thickness 9 draws heavier strokes than the default 6.
    clear();
    int bold = Fnt_Create(nullptr, 20, 9, 2);
    Fnt_Draw_text(10, 10, 0xFFFFFF, bold, L"あいう ABC");
    // At least a tenth more ink is asked for, so a stray pixel or two can't pass as bold: 1000
    // regular pixels need more than 1100. Multiplying first keeps the integer division from losing
    // the tenth.
    EXPECT_GT(ink().count, regular_ink * 11 / 10);
    // Type 3: a black edge around white glyphs shows on a grey ground.
    const std::uint32_t grey = 0xFF808080u;
    // On the usual black ground the black edge could not be told from the background.
    clear(grey);
    int edged = Fnt_Create(nullptr, 20, 6, 3);
    Fnt_Draw_text(10, 10, 0xFFFFFF, edged, L"あいう ABC");
    px = frame();
    EXPECT_TRUE(std::any_of(px.begin(), px.end(), [](std::uint32_t p) { return p == kBlack; }));
    EXPECT_TRUE(std::any_of(px.begin(), px.end(), [](std::uint32_t p) { return p == 0xFFFFFFFFu; }));
    // The edge takes one pixel on either side of the whole text, not of each glyph, hence + 2.
    EXPECT_EQ(Fnt_Text_width(edged, L"あいう ABC"), Fnt_Text_width(smooth, L"あいう ABC") + 2);
    for (int f : {plain, smooth, bold, edged}) Sys_Close_handle(f);
}

TEST_F(Text, DrawStateAppliesToText) {
    // Type 0 has no partial coverage, so the colours checked below are exact.
    int font = Fnt_Create(nullptr, 24, 6, 0);
    // The clip cuts the text: a clip ending at x 110 leaves nothing right of it.
    plat::draw_state().clip_x2 = 110;
    Fnt_Draw_text(100, 100, 0xFFFFFF, font, L"ＷＷＷＷ");
    Ink k = ink();
    EXPECT_GT(k.count, 0);
    // clip_x2 is exclusive: the last column that may hold ink is 109.
    EXPECT_LT(k.x2, 110);
    // Brightness tints it; the blend mode mixes it.
    clear();
    plat::draw_state() = plat::Draw_state{};
    plat::draw_state().bright_g = plat::draw_state().bright_b = 0;
    Fnt_Draw_text(100, 100, 0xFFFFFF, font, L"■");
    // The middle of the 24-pixel square, 100 + 24 / 2. White without green and blue leaves pure
    // red.
    EXPECT_EQ(test_control::Pixel(112, 112), 0xFFFF0000u);
    clear();
    // Without this reset the red tint would carry over into the blend check.
    plat::draw_state() = plat::Draw_state{};
    plat::draw_state().blend_mode = 1;
    plat::draw_state().blend_value = 128;
    Fnt_Draw_text(100, 100, 0xFFFFFF, font, L"■");
    // White at 128 of 255 over black gives 255 x 128 / 255 = 128, or 0x80, in each channel.
    EXPECT_EQ(test_control::Pixel(112, 112), 0xFF808080u);
    Sys_Close_handle(font);
}

TEST_F(Text, DefaultFontIsTheSixteenPixelGothic) {
    int gothic16 = Fnt_Create(L"MS Gothic", 16, 6, 2);
    Fnt_Draw_format(20, 20, 0xFFFFFF, L"%s%d", L"ゲームを終了します", 1);
    std::vector<std::uint32_t> by_default = test_control::Frame_pixels();
    clear();
    Fnt_Draw_text(20, 20, 0xFFFFFF, gothic16, L"ゲームを終了します1");
    EXPECT_EQ(test_control::Frame_pixels(), by_default);
    const Ink k = ink();
    EXPECT_GE(k.y1, 20);
    // All ink stays in rows 20 to 35, the 16 rows of the font's size.
    EXPECT_LT(k.y2, 20 + 16);
    Sys_Close_handle(gothic16);
}

TEST_F(Text, RecreatingAtEverySizeReusesTheCache) {
    auto banner_pass = [] {
        for (int size = 155; size >= 3; --size) {
            int f = Fnt_Create(L"HGPｺﾞｼｯｸE", size, 9, 3);
            // A failed ASSERT returns from the lambda only, which must return void for it to
            // compile; the test itself goes on.
            ASSERT_GT(f, 0);
            EXPECT_GT(Fnt_Format_width_font(f, L"符「テスト」", 64), 0);
            Sys_Close_handle(f);
        }
    };
    banner_pass();
    // The first pass has met all 153 sizes, so an identical second pass has nothing new to add. A
    // cache that grew with each creation would show a higher count or more bytes.
    const std::size_t strikes = plat::font_cache_strikes();
    const std::size_t bytes = plat::font_cache_bytes();
    banner_pass();
    EXPECT_EQ(plat::font_cache_strikes(), strikes);
    EXPECT_EQ(plat::font_cache_bytes(), bytes);
}

TEST_F(Text, DebugOverlayDrawsOnTheCopyOnly) {
    plat::Pixels frame{640, 480, std::vector<std::uint32_t>(640 * 480, kBlack)};
    // The log outlasts a test, so it is emptied for the blank-overlay check and again at the end
    // for whatever runs next.
    test_control::Clear_debug_log();
    plat::draw_debug_overlay(frame);
    EXPECT_TRUE(std::all_of(frame.px.begin(), frame.px.end(), [](std::uint32_t p) { return p == kBlack; }));

    Sys_Print_debug(L"read_error:%s\n", L"text_dat/なし.txt");
    // Whatever the game left set must neither hide the overlay nor be changed by it.
    plat::draw_state().clip_x2 = 1;
    plat::draw_state().bright_r = 0;
    plat::draw_state().blend_mode = 2;
    // A copy, not a reference, or the comparisons at the end would compare the state with itself.
    const plat::Draw_state before = plat::draw_state();
    plat::draw_debug_overlay(frame);
    int white = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 200; ++x) white += frame.px[y * 640 + x] == 0xFFFFFFFFu;
    // White pixels prove that the game's state was ignored: the clip would leave only column 0,
    // and with no red nothing could be white.
    EXPECT_GT(white, 10);
    // The one printed line stays near the top: from row 40 down the frame is still black.
    EXPECT_TRUE(std::all_of(frame.px.begin() + 640 * 40, frame.px.end(),
                            [](std::uint32_t p) { return p == kBlack; }));
    EXPECT_EQ(ink().count, 0);  // the back buffer keeps what the game drew
    EXPECT_EQ(plat::draw_state().clip_x2, before.clip_x2);
    EXPECT_EQ(plat::draw_state().bright_r, before.bright_r);
    EXPECT_EQ(plat::draw_state().blend_mode, before.blend_mode);
    test_control::Clear_debug_log();
}

}  // namespace
