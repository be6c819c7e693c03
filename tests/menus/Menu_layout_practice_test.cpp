// The start select screen's pages: the difficulty page in one and two columns, the boss-or-enemy page
// beside it, at rest and mid-slide; the first character window while it opens; the start flash's
// white and black; and the difficulty cursor's repeat. Values worked out by hand. Pictures are
// stand-in handles: diff_text k 9600 + k, img_diff k 9610 + k, prac_BorE k 9620 + k, the cursor marks
// 9630 and 9631, the upgrade button 9640, the bar picture 9300.
#include <cwchar>

#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "data/Player_Upgrade.h"
#include "menus/Prac_sel.h"

namespace {

using draw_table::Row;
using menu_layout::Text_row;
using test_control::Draw_call;

class Practice_layout : public Menu_test {
protected:
    void SetUp() override {
        Menu_test::SetUp();
        Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
        r.secret_seen = 0;  // the extra-mode unlock
        r.secret_unlock = 0;
        upgrades_off = Singleton<Player_Upgrade>::Get().upgrades_off;
    }
    void TearDown() override {
        Singleton<Player_Upgrade>::Get().upgrades_off = upgrades_off;
        Menu_test::TearDown();
    }
    static void Stand_ins(Prac_sel& p) {
        for (int k = 0; k < 7; ++k) p.diff_text[std::size_t(k)] = 9600 + k;
        for (int k = 0; k < 6; ++k) p.diff_pictures[std::size_t(k)] = 9610 + k;
        for (int k = 0; k < 3; ++k) p.kind_pictures[std::size_t(k)] = 9620 + k;
        p.cursor_pictures = {9630, 9631};
        p.upgrade_button = 9640;
        p.line_picture = 9300;
    }
    static void Drop_stand_ins(Prac_sel& p) {
        p.diff_text.fill(-1);
        p.diff_pictures.fill(-1);
        p.kind_pictures.fill(-1);
        p.cursor_pictures.fill(-1);
        p.upgrade_button = -1;
        p.line_picture = -1;
    }
    int upgrades_off = 0;
    float strip_x = 640.0f, strip_y = 0.0f;
};

// A picture drawn centred at (x, y), in full colour or black.
std::vector<Row> Pic(int f, int d, double img, double x, double y, bool lit) {
    return {{f, d, "img", img}, {f, d, "x", x}, {f, d, "y", y}, {f, d, "scale", 1}, {f, d, "bright_r", lit ? 255.0 : 0.0},
            {f, d, "bright_b", lit ? 255.0 : 0.0}};
}
std::vector<Row> Stretched(int f, int d, double x1, double y1, double x2, double y2, double alpha, double r, double g,
                           double b) {
    return {{f, d, "op_stretched", 0}, {f, d, "img", 9300}, {f, d, "x", x1},      {f, d, "y", y1},
            {f, d, "x2", x2},          {f, d, "y2", y2},    {f, d, "alpha", alpha}, {f, d, "bright_r", r},
            {f, d, "bright_g", g},     {f, d, "bright_b", b}};
}
std::vector<Row> Box(int f, int d, double x1, double y1, double x2, double y2, double colour, double fill) {
    return {{f, d, "op_box", 0}, {f, d, "x", x1},        {f, d, "y", y1},      {f, d, "x2", x2},
            {f, d, "y2", y2},    {f, d, "colour", colour}, {f, d, "fill", fill}};
}

// The boss-or-enemy page from draw k, its left edge at x (page 1280 minus the strip's x), tinted by
// the difficulty (r, g, b), the target kind t.
std::vector<Row> Kind_page(int f, int k, double x, double r, double g, double b, int t) {
    return Box(f, k, x + 90, 70, x + 550, 130, 0, 1) + std::vector<Row>{{f, k, "alpha", 150}} +
           Stretched(f, k + 1, x + 90, 70, x + 550, 130, 150, r, g, b) + Box(f, k + 2, x + 200, 210, x + 440, 340, 0, 1) +
           Stretched(f, k + 3, x + 200, 210, x + 440, 340, 150, r, g, b) +
           Box(f, k + 4, x + 90, 70, x + 550, 130, 0xFFFFFF, 0) + Box(f, k + 5, x + 200, 210, x + 440, 340, 0xFFFFFF, 0) +
           Pic(f, k + 6, 9620, x + 320, 100, true) + Pic(f, k + 7, 9621, x + 320, 250, t == 0) +
           Pic(f, k + 8, 9622, x + 320, 300, t == 1) + Pic(f, k + 9, 9630, x + 220, 250 + 50 * t, true) +
           Pic(f, k + 10, 9631, x + 420, 250 + 50 * t, true);
}

// Frame 0: the strip at rest on the difficulty page, one column (no extra-mode unlock), cursor HARD,
// enemy practice.
TEST_F(Practice_layout, DifficultyPageInOneColumnBesideTheKindPage) {
    Prac_sel p(&strip_x, &strip_y);
    Stand_ins(p);
    p.diff_cursor = 2;
    p.target_kind = 0;
    const auto d = menu_layout::Recorded([&] { p.Draw(); });
    std::vector<Row> rows = Pic(0, 0, 9600, 320, 45, true) + Box(0, 1, 120, 20, 520, 460, 0, 1) +
                            std::vector<Row>{{0, 1, "alpha", 150}} +
                            Stretched(0, 2, 120, 70, 520, 167, 200, 32, 79, 30) +
                            Stretched(0, 3, 120, 167, 520, 264, 200, 33, 78, 80) +
                            Stretched(0, 4, 120, 264, 520, 361, 200, 255, 0, 71) +
                            Stretched(0, 5, 120, 361, 520, 458, 200, 85, 41, 85) +
                            Box(0, 6, 120, 20, 520, 460, 0xFFFFFF, 0);
    for (int i = 0; i < 4; ++i)
        rows = rows + Pic(0, 7 + 2 * i, 9610 + i, 320, 100 + 100 * i, i == 2) +
               Pic(0, 8 + 2 * i, 9601 + i, 320, 130 + 100 * i, i == 2);
    rows = rows + Kind_page(0, 15, 640, 255, 0, 71, 0) + std::vector<Row>{{0, -1, "count", 26}};
    menu_layout::Expect(d, 0, rows, "practice");
    Drop_stand_ins(p);
}

// Frame 1: the strip half-way from the difficulty page to the kind page (sx 960), two columns with
// the second extra level: cursor EASY, so EXTRA bright and AB_EX dim; boss practice.
TEST_F(Practice_layout, DifficultyPageInTwoColumnsMidSlide) {
    Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    r.secret_seen = 1;
    r.secret_unlock = 1;
    strip_x = 960.0f;
    Prac_sel p(&strip_x, &strip_y);
    Stand_ins(p);
    p.diff_cursor = 0;
    p.target_kind = 1;
    const auto d = menu_layout::Recorded([&] { p.Draw(); });
    const double x = -320;
    std::vector<Row> rows = Pic(1, 0, 9600, x + 320, 45, true) + Box(1, 1, x + 70, 20, x + 570, 460, 0, 1) +
                            Stretched(1, 2, x + 70, 70, x + 320, 167, 200, 96, 239, 92) +
                            Stretched(1, 5, x + 70, 361, x + 320, 458, 200, 85, 41, 85) +
                            Stretched(1, 6, x + 320, 70, x + 570, 265, 250, 218, 186, 81) +
                            Stretched(1, 7, x + 320, 265, x + 570, 460, 250, 85, 85, 85) +
                            Box(1, 8, x + 319, 70, x + 321, 460, 0xFFFFFF, 1) +
                            Box(1, 9, x + 70, 20, x + 570, 460, 0xFFFFFF, 0) + Pic(1, 10, 9610, x + 200, 100, true) +
                            Pic(1, 11, 9601, x + 200, 130, true) + Pic(1, 16, 9613, x + 200, 400, false) +
                            Pic(1, 17, 9604, x + 200, 430, false) + Pic(1, 18, 9614, x + 430, 147, true) +
                            Pic(1, 19, 9605, x + 430, 187, true) + Pic(1, 20, 9615, x + 430, 342, false) +
                            Pic(1, 21, 9606, x + 430, 382, false) + Kind_page(1, 22, 320, 96, 239, 92, 1) +
                            std::vector<Row>{{1, -1, "count", 33}};
    menu_layout::Expect(d, 1, rows, "practice");

    // Without the second extra level one EXTRA band over the whole right column, always bright.
    r.secret_unlock = 0;
    p.diff_cursor = 3;
    const auto one = menu_layout::Recorded([&] { p.Draw(); });
    const std::vector<Row> extra = Stretched(2, 6, x + 320, 70, x + 570, 460, 250, 218, 186, 81) +
                                   Box(2, 7, x + 319, 70, x + 321, 460, 0xFFFFFF, 1) +
                                   Pic(2, 17, 9614, x + 430, 245, true) + Pic(2, 18, 9605, x + 430, 285, true);
    menu_layout::Expect(one, 2, extra, "practice, one extra band");
    Drop_stand_ins(p);
}

// The first character window at window frame 4: the veil, the box opened to (45 + 22.5 x 4,
// 50 + 36 x 4) = (135, 194) with its contents clipped there, the rows, the arrow on the locked pick
// (red), and the hint bar under it with the upgrade button black while the upgrades are off.
TEST_F(Practice_layout, FirstCharacterWindowOpening) {
    strip_x = 1920.0f;
    Prac_sel p(&strip_x, &strip_y);
    Stand_ins(p);
    p.diff_cursor = 1;
    for (int i = 0; i < 13; ++i) p.char_table[std::size_t(i)] = i == 3 ? -1 : 0;
    p.pick1 = 3;
    p.pick_counter[0] = 4;
    std::wcscpy(p.prac_text[7].data(), L"Pick one");
    std::wcscpy(p.prac_text[17].data(), L"Hint");
    Singleton<Player_Upgrade>::Get().upgrades_off = 1;
    const auto d = menu_layout::Recorded([&] { p.Draw_pick1(); });
    const std::vector<Row> rows =
        Box(3, 0, 0, 0, 640, 480, 0x1E1E64, 1) + std::vector<Row>{{3, 0, "alpha", 80}} +
        Box(3, 1, 45, 50, 135, 194, 0, 1) +
        std::vector<Row>{{3, 1, "alpha", 180}, {3, 1, "clip_x1", 45}, {3, 1, "clip_y1", 50}, {3, 1, "clip_x2", 135},
                         {3, 1, "clip_y2", 194}} +
        Stretched(3, 2, 45, 50, 135, 194, 180, 100, 236, 241) + Box(3, 3, 45, 50, 135, 194, 0xFFFFFF, 0) +
        std::vector<Row>{{3, 4, "x", 50},         {3, 4, "y", 60},          {3, 5, "x", 50},
                         {3, 5, "y", 80},         {3, 6, "x", 70},          {3, 6, "y", 100},
                         {3, 6, "colour", 0x9B9B9B}, {3, 9, "y", 166},      {3, 9, "colour", 0xFF0000},
                         {3, 18, "x", 70},        {3, 18, "y", 364},        {3, 18, "clip_y2", 194},
                         {3, 19, "x", 50},        {3, 19, "y", 166},        {3, 20, "clip_x2", 640},
                         {3, 20, "clip_y2", 480}, {3, 22, "x", 7},          {3, 22, "y", 461}} +
        Box(3, 20, 5, 459, 260, 479, 0, 1) + Box(3, 21, 5, 459, 260, 479, 0xFFFFFF, 0) +
        Pic(3, 23, 9640, 45, 450, false) + std::vector<Row>{{3, -1, "count", 24}};
    menu_layout::Expect(d, 3, rows, "pick-1 window");
    menu_layout::Expect_texts(d, 3,
                              {{3, 4, L"Pick one"}, {3, 5, L"------------------------"}, {3, 9, L"？？？？？"},
                               {3, 19, L"→"}, {3, 22, L"Hint"}},
                              "pick-1 window");
    Drop_stand_ins(p);
}

// The start flash: white at c x 51 below 5, then 255 - int((c - 5) x 25.5), gone from 15; black at
// int((c - 40) x 12.75) above 40.
TEST_F(Practice_layout, StartFlashWhiteThenBlack) {
    Prac_sel p(&strip_x, &strip_y);
    p.step = -1;  // no page: only the flash is drawn
    p.flash = true;
    struct Case {
        int c;
        int count;
        int colour, alpha;
    };
    const Case cases[] = {{3, 1, 0xFFFFFF, 153}, {10, 1, 0xFFFFFF, 128}, {14, 1, 0xFFFFFF, 26}, {15, 0, 0, 0},
                          {40, 0, 0, 0},          {45, 1, 0, 63},          {60, 1, 0, 255}};
    for (const Case& c : cases) {
        p.start_counter = c.c;
        const auto d = menu_layout::Recorded([&] { p.Draw(); });
        std::vector<Row> rows = {{c.c, -1, "count", double(c.count)}};
        if (c.count > 0)
            rows = rows + Box(c.c, 0, 0, 0, 640, 480, c.colour, 1) + std::vector<Row>{{c.c, 0, "alpha", double(c.alpha)}};
        menu_layout::Expect(d, c.c, rows, "start flash");
    }
}

// The enemy page at rest (strip 1920) and its level window while it opens (window frame 4: clipped
// to (100, 100)-(200, 200)) and open.
TEST_F(Practice_layout, EnemyPageAndLevelWindow) {
    strip_x = 1920.0f;
    Prac_sel p(&strip_x, &strip_y);
    Stand_ins(p);
    p.enemy_titles = {9650, 9651, 9652};
    p.diff_cursor = 3;
    std::wcscpy(p.prac_text[0].data(), L"Fairy");
    std::wcscpy(p.prac_text[1].data(), L"Ghost");
    std::wcscpy(p.prac_text[2].data(), L"%s %d");
    std::wcscpy(p.prac_text[6].data(), L"Level");
    p.enemy_column = 1;
    p.enemy_row = 2;
    const auto d = menu_layout::Recorded([&] { p.Draw_enemy(); });
    const std::vector<Row> rows = Box(5, 0, 120, 20, 520, 430, 0, 1) + std::vector<Row>{{5, 0, "alpha", 150}} +
                                  Stretched(5, 1, 120, 20, 520, 430, 150, 255, 123, 255) +
                                  Pic(5, 4, 9650, 320, 50, true) + Pic(5, 5, 9651, 220, 100, true) +
                                  Pic(5, 6, 9652, 420, 100, true);
    menu_layout::Expect(d, 5, rows, "enemy page");
    const std::vector<Draw_call> outlines = [&] {
        std::vector<Draw_call> o;
        for (const auto& c : d)
            if (c.op == "box" && c.fill == 0 && c.colour == 0xFFFFFF) o.push_back(c);
        return o;
    }();
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0].xy, (std::vector<float>{120, 20, 520, 430}));
    EXPECT_EQ(outlines[1].xy, (std::vector<float>{120, 20, 520, 80}));
    const struct {
        const wchar_t* text;
        float x, y;
    } texts[] = {{L"Fairy 1", 150, 120}, {L"Ghost 1", 350, 120}, {L"Ghost 3", 350, 160},
                 {L"Fairy 15", 150, 400}, {L"→", 330, 160}};
    for (const auto& t : texts) {
        const auto* c = menu_layout::Text(d, t.text);
        ASSERT_NE(c, nullptr) << t.x << "," << t.y;
        EXPECT_EQ(c->xy, (std::vector<float>{t.x, t.y}));
    }

    p.level_cursor = 4;
    p.level_counter = 4;
    const auto opening = menu_layout::Recorded([&] { p.Draw_enemy_level(); });
    const auto* lv = menu_layout::Text(opening, L"LV:03");
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(lv->xy, (std::vector<float>{125, 190}));
    EXPECT_EQ(lv->clip_x1, 100);
    EXPECT_EQ(lv->clip_y1, 100);
    EXPECT_EQ(lv->clip_x2, 200);
    EXPECT_EQ(lv->clip_y2, 200);
    const auto* arrow = menu_layout::Text(opening, L"→");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->xy, (std::vector<float>{105, 230}));
    ASSERT_NE(menu_layout::Text(opening, L"Level"), nullptr);
    EXPECT_EQ(menu_layout::Text(opening, L"Level")->xy, (std::vector<float>{110, 110}));
    p.level_counter = 10;
    const auto open = menu_layout::Recorded([&] { p.Draw_enemy_level(); });
    const auto* last = menu_layout::Text(open, L"LV:09");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->xy, (std::vector<float>{125, 310}));
    EXPECT_EQ(last->clip_x2, 350);
    EXPECT_EQ(last->clip_y2, 350);
    p.enemy_titles.fill(-1);
    Drop_stand_ins(p);
}

// Down held on the difficulty page moves at hold frames 1, 30, 40 and wraps from UNREAL to EASY.
TEST_F(Practice_layout, DifficultyCursorRepeats) {
    Prac_sel p(&strip_x, &strip_y);
    p.Enter();
    std::vector<int> at;
    for (int f = 1; f <= 40; ++f) {
        Hold({0});
        p.Update();
        at.push_back(p.diff_cursor);
    }
    EXPECT_EQ(at[0], 2);
    EXPECT_EQ(at[28], 2);
    EXPECT_EQ(at[29], 3);
    EXPECT_EQ(at[38], 3);
    EXPECT_EQ(at[39], 0);
    Hold();
    p.Update();
    Hold({3});
    p.Update();
    EXPECT_EQ(p.diff_cursor, 3);  // up from EASY
}

}  // namespace
