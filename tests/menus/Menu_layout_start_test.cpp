// The start-game selection's mode and level pages side by side, and the level page in extra mode,
// from values worked out by hand. Pictures are stand-in handles: mode_0k 9800 + k, the cursor marks
// 9810 and 9811, diff_text k 9820 + k, img_diff k 9830 + k, the line picture 9300.
#include <cwchar>

#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "menus/Char_sel.h"

namespace {

using draw_table::Row;

class Start_layout : public Menu_test {
protected:
    static void Stand_ins(Char_sel& c) {
        for (int k = 0; k < 7; ++k) {
            c.mode_pictures[std::size_t(k)] = 9800 + k;
            c.diff_text[std::size_t(k)] = 9820 + k;
        }
        for (int k = 0; k < 6; ++k) c.diff_pictures[std::size_t(k)] = 9830 + k;
        c.cursor_pictures = {9810, 9811};
        c.line_picture = 9300;
    }
    static void Drop_stand_ins(Char_sel& c) {
        c.mode_pictures.fill(-1);
        c.diff_text.fill(-1);
        c.diff_pictures.fill(-1);
        c.cursor_pictures.fill(-1);
        c.line_picture = -1;
    }
    float strip_x = 640.0f, strip_y = 0.0f;
};

std::vector<Row> Pic(int f, int d, double img, double x, double y, double level) {
    return {{f, d, "img", img}, {f, d, "x", x}, {f, d, "y", y}, {f, d, "bright_g", level}, {f, d, "scale", 1}};
}
std::vector<Row> Box(int f, int d, double x1, double y1, double x2, double y2, double colour, double fill,
                     double alpha) {
    return {{f, d, "op_box", 0},     {f, d, "x", x1},      {f, d, "y", y1},         {f, d, "x2", x2},
            {f, d, "y2", y2},        {f, d, "colour", colour}, {f, d, "fill", fill}, {f, d, "alpha", alpha}};
}
std::vector<Row> Bar(int f, int d, double x1, double y1, double x2, double y2, double alpha, double r, double g,
                     double b) {
    return {{f, d, "op_stretched", 0}, {f, d, "img", 9300},      {f, d, "x", x1},       {f, d, "y", y1},
            {f, d, "x2", x2},          {f, d, "y2", y2},         {f, d, "alpha", alpha}, {f, d, "bright_r", r},
            {f, d, "bright_g", g},     {f, d, "bright_b", b}};
}

// Step 0 with the strip on the mode page: the mode page at 0 and the level page at 640; mode 1
// (selected at 155), level NORMAL.
TEST_F(Start_layout, ModeAndLevelPages) {
    Char_sel c(&strip_x, &strip_y);
    Stand_ins(c);
    c.step = 0;
    c.mode = 1;
    c.level = 1;
    std::wcscpy(c.mode_text[1][0].data(), L"First line");
    std::wcscpy(c.mode_text[1][1].data(), L"Second line");
    const auto d = menu_layout::Recorded([&] { c.Draw(); });
    std::vector<Row> rows = Box(0, 0, 70, 25, 570, 75, 0, 1, 150) + Bar(0, 1, 70, 25, 570, 75, 150, 100, 236, 241) +
                            Box(0, 2, 70, 120, 570, 340, 0, 1, 150) + Bar(0, 3, 70, 120, 570, 340, 150, 100, 236, 241) +
                            Box(0, 4, 70, 25, 570, 75, 0xFFFFFF, 0, 0) + Pic(0, 5, 9800, 320, 50, 255) +
                            Pic(0, 6, 9801, 320, 150, 100) + Pic(0, 7, 9802, 320, 200, 155) +
                            Pic(0, 8, 9803, 320, 250, 100) + Pic(0, 9, 9804, 320, 300, 100) +
                            Pic(0, 10, 9810, 190, 200, 255) + Pic(0, 11, 9811, 450, 200, 255) +
                            Box(0, 12, 70, 375, 570, 420, 0, 1, 200) + Box(0, 13, 70, 375, 570, 420, 0xFBFFFF, 0, 0) +
                            std::vector<Row>{{0, 14, "x", 90}, {0, 14, "y", 380}, {0, 15, "x", 90}, {0, 15, "y", 400}};
    const double x = 640;
    rows = rows + Box(0, 16, x + 120, 20, x + 520, 460, 0, 1, 150) +
           Bar(0, 17, x + 120, 70, x + 520, 167, 200, 32, 79, 30) +
           Bar(0, 18, x + 120, 167, x + 520, 264, 200, 100, 236, 241) +
           Bar(0, 19, x + 120, 264, x + 520, 361, 200, 88, 0, 23) +
           Bar(0, 20, x + 120, 361, x + 520, 458, 200, 85, 41, 85) +
           Box(0, 21, x + 120, 20, x + 520, 460, 0xFFFFFF, 0, 0) + Box(0, 22, x + 120, 20, x + 520, 70, 0xFFFFFF, 0, 230) +
           Pic(0, 23, 9820, x + 320, 45, 255);
    for (int i = 0; i < 4; ++i)
        rows = rows + Pic(0, 24 + 2 * i, 9830 + i, x + 320, 100 + 100 * i, i == 1 ? 255 : 0) +
               Pic(0, 25 + 2 * i, 9821 + i, x + 320, 130 + 100 * i, i == 1 ? 255 : 0);
    rows = rows + std::vector<Row>{{0, -1, "count", 32}};
    menu_layout::Expect(d, 0, rows, "mode and level pages");
    menu_layout::Expect_texts(d, 0, {{0, 14, L"First line"}, {0, 15, L"Second line"}}, "mode page");
    Drop_stand_ins(c);
}

// Extra mode, two levels, the cursor on AB_EX, the strip half-way from the mode page to the level
// page (the level page at 320) and 10 up: bands at alpha 250, EXTRA dark and AB_EX bright.
TEST_F(Start_layout, ExtraLevelPageMidSlide) {
    Singleton<STG_set>::Get().extra = 1;
    strip_x = 960.0f;
    strip_y = 10.0f;
    Char_sel c(&strip_x, &strip_y);
    Stand_ins(c);
    c.level_count = 2;
    c.level = 1;
    const auto d = menu_layout::Recorded([&] { c.Draw_level(); });
    const double x = 320, y = -10;
    const std::vector<Row> rows =
        Box(1, 0, x + 120, y + 20, x + 520, y + 460, 0, 1, 150) +
        Bar(1, 1, x + 120, y + 70, x + 520, y + 265, 250, 72, 62, 27) +
        Bar(1, 2, x + 120, y + 265, x + 520, y + 460, 250, 255, 255, 255) +
        Box(1, 3, x + 120, y + 20, x + 520, y + 460, 0xFFFFFF, 0, 0) + Pic(1, 5, 9820, x + 320, y + 45, 255) +
        Pic(1, 6, 9834, x + 320, y + 147, 0) + Pic(1, 7, 9825, x + 320, y + 187, 0) +
        Pic(1, 8, 9835, x + 320, y + 342, 255) + Pic(1, 9, 9826, x + 320, y + 382, 255) +
        std::vector<Row>{{1, -1, "count", 10}};
    menu_layout::Expect(d, 1, rows, "extra level page");
    // One extra level: a single EXTRA band over 70-460 and its pictures at 245 and 285.
    c.level_count = 1;
    c.level = 0;
    const auto one = menu_layout::Recorded([&] { c.Draw_level(); });
    const std::vector<Row> single = Bar(2, 1, x + 120, y + 70, x + 520, y + 460, 250, 218, 186, 81) +
                                    Pic(2, 5, 9834, x + 320, y + 245, 255) + Pic(2, 6, 9825, x + 320, y + 285, 255) +
                                    std::vector<Row>{{2, -1, "count", 7}};
    menu_layout::Expect(one, 2, single, "extra level page, one level");
    Drop_stand_ins(c);
}

// The carousel's camera mid-slide: right from character 0 at (0, 0) to character 1 placed at
// (400, 100) over 20 frames; after 11 updates (the press's and 10 more) it has gone 2 x 10 / 20 -
// (2 / 400) x 50 = 3/4 of the way, (300, 75), so portrait 1 is at (400 + 150 - 300, 100 + 250 - 75).
TEST_F(Start_layout, CarouselCameraMidSlide) {
    strip_x = 1920.0f;
    Singleton<STG_set>::Get().extra = 0;
    Char_sel c(&strip_x, &strip_y);
    c.Load_jiki();
    for (int i = 0; i < Char_sel::ship_count; ++i) {
        auto& j = c.jiki[std::size_t(i)];
        j.portrait = 9400 + i;
        j.px = i == 1 ? 400.0f : 0.0f;
        j.py = i == 1 ? 100.0f : 0.0f;
        j.ox = j.oy = 0.0f;
    }
    c.camera.x = c.camera.y = 0.0f;
    c.step = 2;
    c.pick1 = 0;
    Hold({2});
    c.Update();
    Hold();
    for (int f = 0; f < 10; ++f) c.Update();
    EXPECT_NEAR(c.camera.x, 300.0f, 1e-3);
    EXPECT_NEAR(c.camera.y, 75.0f, 1e-3);
    const auto d = menu_layout::Recorded([&] { c.Draw_jiki(); });
    const test_control::Draw_call* one = nullptr;
    for (const auto& x : d)
        if (x.img == 9401) one = &x;
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->xy, (std::vector<float>{250, 275}));
    EXPECT_EQ(one->bright_r, 255);
    for (auto& j : c.jiki) j.portrait = -1;
}

}  // namespace
