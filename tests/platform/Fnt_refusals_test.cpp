// What the text calls turn away: font handles that are no font, null texts and formats, each call
// in turn, with the sizes, thicknesses and types at the ends of what is kept beside them. A refused
// call draws nothing, records nothing, makes no handle and leaves the draw state as it was.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Core.h"
#include "platform/detail/Raster.h"

namespace {

struct Snapshot {
    int mode, value, r, g, b, cx1, cy1, cx2, cy2, target;
    std::vector<std::uint32_t> back;
    bool operator==(const Snapshot&) const = default;
};

class Fnt_refusals : public ::testing::Test {
protected:
    int font = -1;     // a good 16-pixel font
    int closed = -1;   // a font closed with Sys_Close_handle
    int deleted = -1;  // a font released with Sys_Delete_handle
    int other = -1;    // a handle of another kind
    void SetUp() override {
        plat::draw_state() = plat::Draw_state{};
        font = Fnt_Create(nullptr, 16, 6, 2);
        closed = Fnt_Create(L"MS UI Gothic", 14, 6, 2);
        deleted = Fnt_Create(nullptr, 20, 9, 3);
        ASSERT_TRUE(font > 0 && closed > 0 && deleted > 0);
        ASSERT_EQ(Sys_Close_handle(closed), 0);
        ASSERT_EQ(Sys_Delete_handle(deleted), 0);
        other = plat::handle_create(plat::Kind::Image, std::make_shared<plat::Resource>());
        ASSERT_GT(other, 0);
        // A patterned ground, so that a refused draw in any colour would show.
        auto& px = plat::back_buffer().px;
        for (std::size_t i = 0; i < px.size(); ++i) px[i] = 0xFF000000u | std::uint32_t(i * 2654435761u >> 8);
        // A state far from start-up's, so a call that reset any of it shows.
        Gfx_Set_blend(GFX_BLEND_ALPHA, 200);
        Gfx_Set_bright(10, 20, 30);
        Gfx_Set_clip(5, 6, 600, 400);
    }
    void TearDown() override {
        test_control::Record_draws(false);
        plat::draw_state() = plat::Draw_state{};
        for (int h : {font, other}) Sys_Delete_handle(h);
    }
    static Snapshot snap() {
        const plat::Draw_state& s = plat::draw_state();
        plat::raster_flush();
        return {s.blend_mode, s.blend_value, s.bright_r, s.bright_g, s.bright_b, s.clip_x1, s.clip_y1,
                s.clip_x2,    s.clip_y2,     s.target,   plat::back_buffer().px};
    }
    struct Row {
        std::string what;
        std::function<int()> call;
        int want;
    };
    static void expect_refused(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.what);
            const Snapshot before = snap();
            const std::size_t live = plat::handle_live_count();
            test_control::Record_draws(true);
            EXPECT_EQ(r.call(), r.want);
            EXPECT_TRUE(test_control::Draws().empty()) << "a text was recorded as drawn";
            test_control::Record_draws(false);
            EXPECT_TRUE(snap() == before) << "the pixels or the draw state changed";
            EXPECT_EQ(plat::handle_live_count(), live) << "a handle was made or released";
        }
    }
    // Every handle that is no font; -1 is the default font only where a call says so.
    std::vector<std::pair<std::string, int>> no_fonts() const {
        return {{"0", 0},           {"-2", -2},         {"closed", closed}, {"deleted", deleted},
                {"other kind", other}, {"never made", INT_MAX}, {"INT_MIN", INT_MIN}};
    }
};

TEST_F(Fnt_refusals, HandlesThatAreNoFontAreRefusedByEveryCallThatTakesOne) {
    std::vector<Row> rows;
    auto rows_for = [&rows](const std::string& name, int h, bool minus_one_is_default) {
        rows.push_back({"draw_format_font " + name,
                        [h] { return Fnt_Draw_format_font(50, 50, 0xFFFFFF, h, L"%s%d", L"文字", 5); }, -1});
        rows.push_back({"format_width_font " + name, [h] { return Fnt_Format_width_font(h, L"文字", 64); }, 0});
        if (minus_one_is_default) return;
        rows.push_back({"draw_text " + name, [h] { return Fnt_Draw_text(50, 50, 0xFFFFFF, h, L"文字"); }, -1});
        rows.push_back({"text_width " + name, [h] { return Fnt_Text_width(h, L"文字"); }, 0});
        rows.push_back({"draw_format_args " + name,
                        [h] { return Fnt_Draw_format_args(50, 50, 0xFFFFFF, h, L"%d人", {3}); }, -1});
        rows.push_back({"format_args_width " + name, [h] { return Fnt_Format_args_width(h, L"%d人", {3}); }, 0});
    };
    for (const auto& [name, h] : no_fonts()) rows_for(name, h, false);
    // The format calls that take a handle have no default font: -1 is no font to them.
    rows_for("-1", -1, true);
    expect_refused(rows);
    // A closed font stays closed: closing it again is no success either.
    EXPECT_EQ(Sys_Close_handle(closed), -1);
}

TEST_F(Fnt_refusals, NullTextsAndFormatsAreRefusedNotRead) {
    std::vector<Row> rows;
    for (int f : {font, -1}) {
        const std::string on = f == -1 ? " (default font)" : " (font)";
        rows.push_back({"draw_text" + on, [f] { return Fnt_Draw_text(0, 0, 0xFFFFFF, f, nullptr); }, -1});
        rows.push_back({"text_width" + on, [f] { return Fnt_Text_width(f, nullptr); }, 0});
        rows.push_back({"draw_format_args" + on,
                        [f] { return Fnt_Draw_format_args(0, 0, 0xFFFFFF, f, nullptr, {1, L"x"}); }, -1});
        rows.push_back({"format_args_width" + on, [f] { return Fnt_Format_args_width(f, nullptr, {1}); }, 0});
    }
    rows.push_back({"draw_format", [] { return Fnt_Draw_format(0, 0, 0xFFFFFF, nullptr); }, -1});
    rows.push_back({"draw_format_font", [this] { return Fnt_Draw_format_font(0, 0, 0xFFFFFF, font, nullptr); }, -1});
    for (int n : {64, 0, -1, 1})
        rows.push_back({"format_width n " + std::to_string(n), [n] { return Fnt_Format_width(nullptr, n); }, 0});
    rows.push_back({"format_width_font", [this] { return Fnt_Format_width_font(font, nullptr, 64); }, 0});
    // Both refusals at once: no font and no text.
    rows.push_back({"format_width_font no font", [] { return Fnt_Format_width_font(0, nullptr, 64); }, 0});
    rows.push_back({"draw_text no font", [] { return Fnt_Draw_text(0, 0, 0xFFFFFF, 0, nullptr); }, -1});
    expect_refused(rows);
}

// Empty texts measure 0 and draw nothing, and are no fault; one character measures its advance. The
// default face is a monospaced gothic: a full-width character is one em (16 px at the default size),
// a half-width one half an em (8 px).
TEST_F(Fnt_refusals, EmptyAndOneCharacterTexts) {
    for (int f : {font, -1}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Fnt_Text_width(f, L""), 0);
        EXPECT_EQ(Fnt_Format_args_width(f, L"", {}), 0);
        EXPECT_EQ(Fnt_Format_args_width(f, L"%s", {L""}), 0);  // formats to nothing
        EXPECT_EQ(Fnt_Text_width(f, L"あ"), 16);
        EXPECT_EQ(Fnt_Text_width(f, L"A"), 8);
        EXPECT_EQ(Fnt_Text_width(f, L"ああ"), 32);  // 16 + 16
        EXPECT_EQ(Fnt_Format_args_width(f, L"%c", {L'あ'}), 16);
        // Control characters take no room, alone or among others: "\n" alone is an empty line.
        EXPECT_EQ(Fnt_Text_width(f, L"\n"), 0);
        EXPECT_EQ(Fnt_Text_width(f, L"\t"), 0);
        EXPECT_EQ(Fnt_Text_width(f, L"\tあ"), 16);
        // A space has no ink but its advance.
        EXPECT_EQ(Fnt_Text_width(f, L" "), 8);
    }
    EXPECT_EQ(Fnt_Format_width(L"", 64), 0);
    EXPECT_EQ(Fnt_Format_width_font(font, L"", 64), 0);
    EXPECT_EQ(Fnt_Format_width(L"あ", 64), 16);
    EXPECT_EQ(Fnt_Format_width_font(font, L"A", 64), 8);
    EXPECT_EQ(Fnt_Format_width(L"%%", 64), 8);  // one '%'
    // n bounds the text before it is formatted: n <= 0 reads to the end, n = 1 only the first
    // character, n past the end the whole text.
    struct Bound {
        int n, want;
    } bounds[] = {{0, 48}, {-1, 48}, {INT_MIN, 48}, {1, 16}, {2, 32}, {3, 48}, {4, 48}, {INT_MAX, 48}};
    for (const Bound& b : bounds) {
        EXPECT_EQ(Fnt_Format_width(L"あいう", b.n), b.want) << b.n;                  // 3 x 16 = 48
        EXPECT_EQ(Fnt_Format_width_font(font, L"あいう", b.n), b.want) << b.n;
    }
    EXPECT_EQ(Fnt_Format_width(L"%%あ", 1), 8);  // a lone '%' is shown as it stands

    // Drawn, the empty texts touch no pixel and still succeed.
    const Snapshot before = snap();
    EXPECT_EQ(Fnt_Draw_text(50, 50, 0xFFFFFF, font, L""), 0);
    EXPECT_EQ(Fnt_Draw_text(50, 50, 0xFFFFFF, -1, L""), 0);
    EXPECT_EQ(Fnt_Draw_format(50, 50, 0xFFFFFF, L""), 0);
    EXPECT_EQ(Fnt_Draw_format_font(50, 50, 0xFFFFFF, font, L"%s", L""), 0);
    EXPECT_EQ(Fnt_Draw_format_args(50, 50, 0xFFFFFF, font, L"%d", {}), 0);  // no argument: nothing
    EXPECT_EQ(Fnt_Draw_text(50, 50, 0xFFFFFF, font, L"\n\t"), 0);
    EXPECT_TRUE(snap() == before);
    // One character draws inside its 16 px cell.
    plat::draw_state() = plat::Draw_state{};
    EXPECT_EQ(Fnt_Draw_text(50, 50, 0xFFFFFF, font, L"■"), 0);
    plat::raster_flush();
    EXPECT_EQ(test_control::Pixel(58, 58), 0xFFFFFFFFu);  // the square's middle: 50 + 16 / 2
    const Snapshot drawn = snap();
    for (std::size_t i = 0; i < drawn.back.size(); ++i) {
        if (drawn.back[i] == before.back[i]) continue;
        const int x = int(i % 640), y = int(i / 640);
        ASSERT_TRUE(x >= 50 && x < 66 && y >= 50 && y < 66) << x << ", " << y;
    }
}

// Sizes: 0 and below are the default 16; huge ones are kept at 512, still a size that draws. Both
// are seen in the advance of a full-width character, one em.
TEST_F(Fnt_refusals, SizesThicknessesAndTypesAtTheEndsOfWhatIsKept) {
    struct Made {
        const char* what;
        int size, thickness, type;
        int width;  // of "あ"
    } made[] = {
        {"size 1", 1, 6, 2, 1},
        {"size 0 is the default", 0, 6, 2, 16},
        {"size -1 is the default", -1, 6, 2, 16},
        {"size INT_MIN is the default", INT_MIN, 6, 2, 16},
        {"size 16", 16, 6, 2, 16},
        {"size 155, the banner's first", 155, 6, 2, 155},
        {"size 512", 512, 6, 2, 512},
        {"size 513 kept at 512", 513, 6, 2, 512},
        {"size INT_MAX kept at 512", INT_MAX, 6, 2, 512},
        // Thickness 7-9 emboldens by size x (thickness - 6) / 72 px, which the advance (1/64 px,
        // rounded to whole pixels) grows by: 7: 16 x 64 x 1 / 72 = 14, (1024 + 14 + 32) / 64 = 16;
        // 9: 16 x 64 x 3 / 72 = 42, (1024 + 42 + 32) / 64 = 17.
        {"thickness INT_MIN as designed", 16, INT_MIN, 2, 16},
        {"thickness 1 as designed", 16, 1, 2, 16},
        {"thickness 6 as designed", 16, 6, 2, 16},
        {"thickness 7", 16, 7, 2, 16},
        {"thickness 9", 16, 9, 2, 17},
        {"thickness 10 kept at 9", 16, 10, 2, 17},
        {"thickness INT_MAX kept at 9", 16, INT_MAX, 2, 17},
        // At 155 px the widening shows at each step: 155 x 64 x k / 72 = 137, 275, 413 -> 157, 159, 161.
        {"thickness 7 at 155", 155, 7, 2, 157},
        {"thickness 8 at 155", 155, 8, 2, 159},
        {"thickness 9 at 155", 155, 9, 2, 161},
        {"thickness 10 at 155 kept at 9", 155, 10, 2, 161},
        // Type bit 0 adds a one-pixel edge on either side: 16 + 2.
        {"type 0", 16, 6, 0, 16},
        {"type 1", 16, 6, 1, 18},
        {"type 3", 16, 6, 3, 18},
        {"type -1", 16, 6, -1, 16},
        {"type 5 is bits 1", 16, 6, 5, 18},
        {"type 4 is bits 0", 16, 6, 4, 16},
    };
    for (const Made& m : made) {
        SCOPED_TRACE(m.what);
        const int f = Fnt_Create(nullptr, m.size, m.thickness, m.type);
        ASSERT_GT(f, 0);
        EXPECT_EQ(Fnt_Text_width(f, L"あ"), m.width);
        EXPECT_EQ(Fnt_Format_width_font(f, L"あ", 64), m.width);
        Sys_Close_handle(f);
    }
}

// The same font as the kept end draws the same pixels, so the cap is the end's own font, not
// some font as wide.
TEST_F(Fnt_refusals, ValuesPastAnEndDrawAsTheEnd) {
    plat::draw_state() = plat::Draw_state{};
    auto pixels = [](int size, int thickness, int type, int colour) {
        auto& px = plat::back_buffer().px;
        std::fill(px.begin(), px.end(), 0xFF404040u);
        const int f = Fnt_Create(nullptr, size, thickness, type);
        Fnt_Draw_text(20, 20, colour, f, L"あA■");
        Sys_Close_handle(f);
        return test_control::Frame_pixels();
    };
    struct Same {
        const char* what;
        int size, thickness, type, colour;
        int end_size, end_thickness, end_type, end_colour;
    } same[] = {
        {"size 0", 0, 6, 2, 0xFFFFFF, 16, 6, 2, 0xFFFFFF},
        {"thickness 1", 16, 1, 2, 0xFFFFFF, 16, 6, 2, 0xFFFFFF},
        {"thickness 12", 16, 12, 2, 0xFFFFFF, 16, 9, 2, 0xFFFFFF},
        {"type -1", 16, 6, -1, 0xFFFFFF, 16, 6, 2, 0xFFFFFF},
        {"type 7", 16, 6, 7, 0xFFFFFF, 16, 6, 3, 0xFFFFFF},
        // The colour's top byte is no alpha: it is dropped.
        {"colour 0xFF00C080", 16, 6, 3, int(0xFF00C080u), 16, 6, 3, 0x00C080},
        {"colour -1 is white", 16, 6, 2, -1, 16, 6, 2, 0xFFFFFF},
    };
    for (const Same& s : same) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(pixels(s.size, s.thickness, s.type, s.colour),
                  pixels(s.end_size, s.end_thickness, s.end_type, s.end_colour));
    }
    // And a thickness inside the range is not the end's: 8 draws lighter than 9.
    EXPECT_NE(pixels(40, 8, 2, 0xFFFFFF), pixels(40, 9, 2, 0xFFFFFF));
}

// Text placed at the far ends of int draws nothing on screen and does not overflow on the way.
TEST_F(Fnt_refusals, TextAtTheFarEndsOfIntDrawsNothing) {
    const int edged = Fnt_Create(nullptr, 40, 9, 3);
    ASSERT_GT(edged, 0);
    std::vector<Row> rows;
    for (int f : {font, edged, -1})
        for (auto [x, y] : {std::pair{INT_MAX, 50}, {50, INT_MAX}, {INT_MIN, 50}, {50, INT_MIN},
                            {INT_MAX - 1, INT_MAX - 1}, {INT_MIN, INT_MIN}}) {
            const std::string at = " at " + std::to_string(x) + ", " + std::to_string(y) + " font " +
                                   std::to_string(f);
            rows.push_back({"draw_text" + at, [=] { return Fnt_Draw_text(x, y, 0xFFFFFF, f, L"ＷあA■"); }, 0});
            rows.push_back({"draw_format_args" + at,
                            [=] { return Fnt_Draw_format_args(x, y, 0xFFFFFF, f, L"%s%d", {L"ＷあA", 9}); }, 0});
        }
    // The record would list these as drawn, so they are checked without it.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Snapshot before = snap();
        EXPECT_EQ(r.call(), r.want);
        EXPECT_TRUE(snap() == before);
    }
    Sys_Close_handle(edged);
}

}  // namespace
