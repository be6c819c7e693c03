// The upgrade screen: where the three cards are laid as quads on each panel (the current one last),
// the level card's gauge, the money in the bottom band, and the repeat of the list (every fifth frame)
// and of the level card (every second frame). Values worked out by hand.
#include <algorithm>

#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "data/Player_Upgrade.h"
#include "menus/Upgrade_room.h"

namespace {

using draw_table::Row;
using test_control::Draw_call;

class Upgrade_layout : public Menu_test {
protected:
    Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
    void SetUp() override {
        Menu_test::SetUp();
        rec.boss_defeated.fill(0);
        rec.boss_defeated[26] = 1;  // the first kind of the list
        rec.money = 12345678;
    }
    static void Settle(Upgrade_room& u) {
        Hold();
        for (int f = 0; f < 12; ++f) u.Update();  // the cards' 10-frame moves end
    }
    float strip_x = 640.0f, strip_y = 0.0f;
};

// The quads drawn on the screen, in order.
std::vector<Draw_call> Quads(const std::vector<Draw_call>& d) {
    std::vector<Draw_call> q;
    for (const auto& c : d)
        if (c.op == "quad" && c.target == GFX_BACK_BUFFER) q.push_back(c);
    return q;
}

// A card with left edge xl, right edge xr and offset (cx, cy), its page at x0, y0.
std::vector<Row> Card(int f, int d, double x0, double y0, double xl, double xr, double cx, double cy) {
    return {{f, d, "p0x", x0 + xl + cx}, {f, d, "p0y", y0 + 10 - cy}, {f, d, "p1x", x0 + xr - cx},
            {f, d, "p1y", y0 + 10 + cy}, {f, d, "p2x", x0 + xr - cx}, {f, d, "p2y", y0 + 450 + cy},
            {f, d, "p3x", x0 + xl + cx}, {f, d, "p3y", y0 + 450 - cy}, {f, d, "w", 250},
            {f, d, "h", 420},            {f, d, "trans", 1}};
}

TEST_F(Upgrade_layout, CardsOnEachPanelAtRestAndMidSlide) {
    Upgrade_room u(&strip_x, &strip_y);
    u.Enter();
    Settle(u);
    // Panel 0: skill (50, 50), level (25, 25), list (0, 0) on top.
    auto q = Quads(menu_layout::Recorded([&] { u.Draw(); }));
    menu_layout::Expect(q, 0,
                        Card(0, 0, 0, 0, 325, 575, 50, 50) + Card(0, 1, 0, 0, 175, 425, 25, 25) +
                            Card(0, 2, 0, 0, 25, 275, 0, 0) + std::vector<Row>{{0, -1, "count", 3}},
                        "panel 0");
    // The same cards with the strip a quarter of the way out (page at x 160) and 8 down.
    strip_x = 480.0f;
    strip_y = -8.0f;
    q = Quads(menu_layout::Recorded([&] { u.Draw(); }));
    menu_layout::Expect(q, 1, Card(1, 0, 160, -8, 325, 575, 50, 50) + Card(1, 2, 160, -8, 25, 275, 0, 0), "panel 0 mid-slide");
    strip_x = 640.0f;
    strip_y = 0.0f;

    // Right: panel 1; skill (25, 25), list (25, -25), level (0, 0) on top.
    Hold({2});
    u.Update();
    Settle(u);
    ASSERT_EQ(u.panel, 1);
    q = Quads(menu_layout::Recorded([&] { u.Draw(); }));
    menu_layout::Expect(q, 2,
                        Card(2, 0, 0, 0, 325, 575, 25, 25) + Card(2, 1, 0, 0, 25, 275, 25, -25) +
                            Card(2, 2, 0, 0, 175, 425, 0, 0),
                        "panel 1");
    // Right again: panel 2; list (50, -50), level (25, -25), skill (0, 0) on top.
    Hold({2});
    u.Update();
    Settle(u);
    ASSERT_EQ(u.panel, 2);
    q = Quads(menu_layout::Recorded([&] { u.Draw(); }));
    menu_layout::Expect(q, 3,
                        Card(3, 0, 0, 0, 25, 275, 50, -50) + Card(3, 1, 0, 0, 175, 425, 25, -25) +
                            Card(3, 2, 0, 0, 325, 575, 0, 0),
                        "panel 2");
}

// The boxes drawn into one card image (the image-th target of the frame, 0 list, 1 level, 2 skill).
std::vector<Draw_call> Card_draws(const std::vector<Draw_call>& d, int image) {
    std::vector<int> targets;
    for (const auto& c : d)
        if (c.target != GFX_BACK_BUFFER && std::find(targets.begin(), targets.end(), c.target) == targets.end())
            targets.push_back(c.target);
    std::vector<Draw_call> out;
    if (std::size_t(image) >= targets.size()) return out;
    for (const auto& c : d)
        if (c.target == targets[std::size_t(image)]) out.push_back(c);
    return out;
}

bool Has_box(const std::vector<Draw_call>& d, int x1, int y1, int x2, int y2, int colour, int fill) {
    for (const auto& c : d)
        if (c.op == "box" && c.xy == std::vector<float>{float(x1), float(y1), float(x2), float(y2)} &&
            c.colour == colour && c.fill == fill)
            return true;
    return false;
}

// The level card, current, bought level 3 and the selection at 5: blocks 1-3 white, 4-5 yellow, the
// others black; red outlines on blocks 1-3. With bought 20 and the selection at 50 the bar is white
// from 200 to 200 + int(10 x 2.2222223) = 222 and yellow from there to 200 + int(40 x 2.2222223) = 288.
TEST_F(Upgrade_layout, LevelGauge) {
    Upgrade_room u(&strip_x, &strip_y);
    u.Enter();
    Hold({2});
    u.Update();
    Settle(u);
    ASSERT_EQ(u.panel, 1);
    rec.bought_level[26] = 3;
    rec.upgrade_level[26] = 5;
    u.selected_level = 5;
    const auto level = Card_draws(menu_layout::Recorded([&] { u.Draw(); }), 1);
    const int white = 0xFFFFFF, yellow = 0xFFFF00, black = 0, red = 0xFF0000;
    for (int l = 1; l <= 10; ++l) {
        SCOPED_TRACE(l);
        EXPECT_TRUE(Has_box(level, 20, 35 + 15 * l, 50, 47 + 15 * l, black, 1));
        EXPECT_EQ(Has_box(level, 20, 35 + 15 * l, 50, 47 + 15 * l, white, 1), l <= 3);
        EXPECT_EQ(Has_box(level, 20, 35 + 15 * l, 50, 47 + 15 * l, yellow, 1), l >= 4 && l <= 5);
        EXPECT_EQ(Has_box(level, 20, 35 + 15 * l, 50, 47 + 15 * l, red, 0), l <= 3);
        EXPECT_TRUE(Has_box(level, 20, 35 + 15 * l, 50, 47 + 15 * l, white, 0));
    }
    EXPECT_TRUE(Has_box(level, 20, 200, 50, 400, black, 1));

    rec.bought_level[26] = 20;
    rec.upgrade_level[26] = 50;
    u.selected_level = 50;
    const auto bar = Card_draws(menu_layout::Recorded([&] { u.Draw(); }), 1);
    EXPECT_TRUE(Has_box(bar, 20, 200, 50, 222, white, 1));
    EXPECT_TRUE(Has_box(bar, 20, 222, 50, 288, yellow, 1));
    EXPECT_TRUE(Has_box(bar, 20, 200, 50, 222, red, 0));
    EXPECT_TRUE(Has_box(bar, 20, 200, 50, 400, white, 0));
    EXPECT_TRUE(Has_box(bar, 20, 170, 50, 182, red, 0));  // block 9 among the ten red ones

    // Not current (back on the list): levels 1 to the level in use grey, grey outlines.
    rec.upgrade_level[26] = 2;
    u.panel = 0;
    const auto grey = Card_draws(menu_layout::Recorded([&] { u.Draw(); }), 1);
    EXPECT_TRUE(Has_box(grey, 20, 65, 50, 77, 0x969696, 1));
    EXPECT_FALSE(Has_box(grey, 20, 80, 50, 92, 0x969696, 1));
    EXPECT_TRUE(Has_box(grey, 20, 200, 50, 400, 0x969696, 0));
}

// The money as three groups at x 514, 542 and 570 on the bottom band (y 432).
TEST_F(Upgrade_layout, MoneyInTheBottomBand) {
    Upgrade_room u(&strip_x, &strip_y);
    u.Enter();
    Settle(u);
    const auto d = menu_layout::Recorded([&] { u.Draw(); });
    const struct {
        const wchar_t* text;
        float x;
    } groups[] = {{L"012,", 514}, {L"345,", 542}, {L"678 Gal", 570}};
    for (const auto& g : groups) {
        const auto* t = menu_layout::Text(d, g.text);
        ASSERT_NE(t, nullptr) << "group at x " << g.x;
        EXPECT_EQ(t->xy, (std::vector<float>{g.x, 432}));
        EXPECT_EQ(t->target, GFX_BACK_BUFFER);
    }
}

// The list moves at hold frames 1, 25, 30, 35 (every fifth from 21); the level card at 1, 22, 24, 26.
TEST_F(Upgrade_layout, ListAndLevelRepeats) {
    Upgrade_room u(&strip_x, &strip_y);
    u.Enter();
    std::vector<int> moved;
    for (int f = 1; f <= 35; ++f) {
        const int before = u.cursor;
        Hold({0});
        u.Update();
        if (u.cursor != before) moved.push_back(f);
    }
    EXPECT_EQ(moved, (std::vector<int>{1, 25, 30, 35}));
    Hold();
    u.Update();
    Hold({3});
    u.cursor = 0;
    u.Update();
    EXPECT_EQ(u.cursor, 37);  // up from the first row wraps to the last

    Hold();
    u.cursor = 0;
    u.Update();
    Hold({2});
    u.Update();
    ASSERT_EQ(u.panel, 1);
    Hold();
    u.Update();
    moved.clear();
    for (int f = 1; f <= 26; ++f) {
        const int before = u.selected_level;
        Hold({0});
        u.Update();
        if (u.selected_level != before) moved.push_back(f);
    }
    EXPECT_EQ(moved, (std::vector<int>{1, 22, 24, 26}));
    // Up from level 0 wraps to 100.
    Hold();
    u.Update();
    u.selected_level = 0;
    Hold({3});
    u.Update();
    EXPECT_EQ(u.selected_level, 100);
}

}  // namespace
