// The achievement room's page: its four panels, the grid of pictures with the selection's outline,
// the selection's picture, texts and progress, and the coin's picture; at rest with an unlocked
// selection and mid-slide, lower by the strip's y, with a locked one. Values worked out by hand.
// Pictures are stand-in handles: achievement a is 9400 + a, the line picture 9300.
#include <cstdio>

#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "menus/Achievement_room.h"
#include "services/Achievement.h"

namespace {

using draw_table::Row;
using menu_layout::Panel;
using menu_layout::Text_row;

class Achievement_layout : public Menu_test {
protected:
    void SetUp() override {
        Menu_test::SetUp();
        for (int n = 0; n < 30; ++n) {
            char name[64], body[64];
            std::snprintf(name, sizeof name, "text_dat/achi/achievement_%02d.txt", n);
            std::snprintf(body, sizeof body, "Name%d\nCond%d\nGot%d\n", n, n, n);
            files.Add(std::wstring(name, name + std::char_traits<char>::length(name)),
                      std::u16string(body, body + std::char_traits<char>::length(body)));
        }
        files.Add(L"text_dat/achi/achievement_etc.txt", u"\uFEFFx\nLocked\n");
        Achievement& a = Singleton<Achievement>::Get();
        pictures = a.pictures;
        for (int n = 0; n < 30; ++n) a.pictures[std::size_t(n)] = 9400 + n;
        Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
        r.achi_flag.fill(0);
        r.achi_flag[0] = r.achi_flag[8] = 1;
    }
    void TearDown() override {
        Singleton<Achievement>::Get().pictures = pictures;
        Menu_test::TearDown();
    }
    std::array<int, Achievement::count + 1> pictures{};
    float strip_x = 640.0f, strip_y = 0.0f;
};

// Frame 0: x0 0, sy 0, the selection column 2, row 1 (achievement 8, unlocked). Frame 1: the strip
// at 320 (x0 320) and y 6, the selection column 3, row 0 (achievement 3, locked: no coin).
std::vector<Row> Rows(int f, double x0, double sy) {
    std::vector<Row> rows = Panel(f, 0, x0 + 5, sy + 5, x0 + 435, sy + 365, 200, 9300) +
                            Panel(f, 3, x0 + 5, sy + 370, x0 + 635, sy + 475, 200, 9300) +
                            Panel(f, 6, x0 + 440, sy + 5, x0 + 635, sy + 155, 200, 9300) +
                            Panel(f, 9, x0 + 440, sy + 170, x0 + 635, sy + 365, 200, 9300);
    // Grid cell a = column + 6 row at draw 12 + a.
    const auto cell = [&](int a, double level) {
        const int d = 12 + a;
        return std::vector<Row>{{f, d, "img", 9400.0 + a},       {f, d, "x", x0 + 42 + 70 * (a % 6)},
                                {f, d, "y", sy + 42 + 70 * (a / 6)}, {f, d, "scale", 0.5},
                                {f, d, "blend", 0},             {f, d, "bright_r", level},
                                {f, d, "bright_b", level}};
    };
    rows = rows + cell(29, 0);
    if (f == 0)
        rows = rows + cell(0, 100) + cell(8, 255) + cell(3, 0) +
               std::vector<Row>{{f, 42, "x", 150}, {f, 42, "y", 80}, {f, 42, "x2", 214}, {f, 42, "y2", 144},
                                {f, 42, "fill", 0}, {f, 42, "colour", 0xFFFFFF}, {f, 43, "img", 9408},
                                {f, 43, "x", 537}, {f, 43, "y", 80}, {f, 43, "scale", 1}, {f, 43, "bright_g", 255},
                                {f, 44, "x", 15}, {f, 44, "y", 380}, {f, 45, "x", 15}, {f, 45, "y", 410},
                                {f, 46, "x", 15}, {f, 46, "y", 440}, {f, 46, "colour", 0xC864C8}};
    else
        rows = rows + cell(0, 100) + cell(8, 100) + cell(3, 0) +
               std::vector<Row>{{f, 42, "x", 540}, {f, 42, "y", 16}, {f, 42, "x2", 604}, {f, 42, "y2", 80},
                                {f, 43, "img", 9403}, {f, 43, "x", 857}, {f, 43, "y", 86}, {f, 43, "bright_r", 0},
                                {f, 44, "x", 335}, {f, 44, "y", 386}, {f, 45, "y", 416}, {f, 46, "x", 335},
                                {f, 46, "y", 446}, {f, 46, "colour", 0xFA3232}, {f, -1, "count", 47}};
    return rows;
}

TEST_F(Achievement_layout, GridTextsAndCoinAtRestAndMidSlide) {
    Achievement_room room(&strip_x, &strip_y);
    room.Enter();
    room.line_picture = 9300;
    room.column = 2;
    room.row = 1;
    const auto rest = menu_layout::Recorded([&] { room.Draw(); });
    menu_layout::Expect(rest, 0, Rows(0, 0, 0), "achievements");
    menu_layout::Expect_texts(rest, 0, {{0, 44, L"Name8"}, {0, 45, L"Cond8"}, {0, 46, L"Got8"}}, "achievements");
    // The unlocked selection's coin: its picture, centred at (537, 267), is the last draw.
    ASSERT_GE(rest.size(), 48u);
    const auto& coin = rest.back();
    EXPECT_EQ(coin.op, "rotated");
    EXPECT_EQ(coin.xy, (std::vector<float>{537, 267}));
    EXPECT_EQ(coin.scale, 1);
    EXPECT_EQ(coin.trans, 1);
    EXPECT_EQ(coin.w, 195);
    EXPECT_EQ(coin.h, 195);
    EXPECT_EQ(coin.target, GFX_BACK_BUFFER);

    strip_x = 320.0f;
    strip_y = 6.0f;
    room.column = 3;
    room.row = 0;
    const auto mid = menu_layout::Recorded([&] { room.Draw(); });
    menu_layout::Expect(mid, 1, Rows(1, 320, 6), "achievements");
    menu_layout::Expect_texts(mid, 1, {{1, 44, L"Locked"}, {1, 45, L"Cond3"}, {1, 46, L"0/1"}}, "achievements");
    room.line_picture = -1;
}

// The grid's cursors: a held key moves at hold frames 1, 30, 40; left from column 0 wraps to 5 of the
// same row, up from row 0 to row 4.
TEST_F(Achievement_layout, GridRepeatsAndWraps) {
    Achievement_room room(&strip_x, &strip_y);
    room.Enter();
    std::vector<int> columns;
    for (int f = 1; f <= 40; ++f) {
        Hold({1});
        room.Update();
        columns.push_back(room.column);
    }
    EXPECT_EQ(columns[0], 5);
    EXPECT_EQ(columns[28], 5);
    EXPECT_EQ(columns[29], 4);
    EXPECT_EQ(columns[38], 4);
    EXPECT_EQ(columns[39], 3);
    EXPECT_EQ(room.row, 0);
    Hold();
    room.Update();
    Hold({3});
    room.Update();
    EXPECT_EQ(room.row, 4);
    EXPECT_EQ(room.column, 3);
}

}  // namespace
