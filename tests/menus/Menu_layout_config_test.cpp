// The settings screen's two pages drawn side by side: every row, the cursor arrows, the volume bars
// and the panels, at rest on the options page and with the strip half-way to the pad page; and the
// repeat timing of its cursors. Values worked out by hand.
#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "menus/Config.h"
#include "menus/Menu.h"

namespace {

using draw_table::Row;
using menu_layout::Panel;
using menu_layout::Text_row;

class Config_layout : public Menu_test {
protected:
    void SetUp() override {
        Menu_test::SetUp();
        files.Add(L"text_dat/config/etc_text.txt",
                  u"\uFEFFMusic %d%%\nEffects %d%%\nA on\nA off\nB on\nB off\nC on\nC off\nPad\nHelp\n"
                  u"Shot %d\nBomb %d\nSlow %d\nPause %d\nReset\nBack\nMute\nSave\n");
        Sound_control& sound = Singleton<Sound_control>::Get();
        sound.music_volume = 254;
        sound.effect_volume = 0;
        Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
        r.option_toggle_5 = 1;  // option A set
        r.option_toggle_7 = 0;
        r.option_toggle_6 = 0;
    }
    float strip_x = 640.0f, strip_y = 0.0f;
};

// Page 0 at x0 = 640 - sx, page 1 at x1 = 1280 - sx; text rows at fixed y, boxes at sy + their y.
// Frame 0: the strip at rest on page 0 (x0 0, x1 640), option cursor 3. Frame 1: the strip half-way
// to page 1 (sx 960: x0 -320, x1 320), strip y 12, button cursor 2.
std::vector<Row> Page_rows(int f, double x0, double x1, double sy, double option_cursor,
                           double button_cursor) {
    std::vector<Row> rows = Panel(f, 0, x0 + 30, sy + 60, x0 + 610, sy + 320, 150, 9300);
    rows = rows + std::vector<Row>{
        {f, 3, "x", x0 + 80}, {f, 3, "y", 100 + 30 * option_cursor}, {f, 3, "colour", 0xFFFFFF},
        {f, 4, "x", x0 + 100}, {f, 4, "y", 100}, {f, 5, "y", 130}, {f, 6, "y", 160}, {f, 7, "y", 190},
        {f, 8, "y", 220}, {f, 9, "y", 250}, {f, 10, "x", x0 + 100}, {f, 10, "y", 280},
        // The music bar: its frame and 254 x 200 / 255 = 199 filled.
        {f, 11, "x", x0 + 270}, {f, 11, "y", sy + 105}, {f, 11, "x2", x0 + 470}, {f, 11, "y2", sy + 115},
        {f, 11, "fill", 0}, {f, 12, "x", x0 + 270}, {f, 12, "x2", x0 + 469}, {f, 12, "y", sy + 105},
        {f, 12, "y2", sy + 115}, {f, 12, "fill", 1}, {f, 12, "colour", 0xFFFFFF},
        // The effects bar at volume 0: its frame, then the mute line in place of the fill.
        {f, 13, "x", x0 + 270}, {f, 13, "y", sy + 140}, {f, 13, "x2", x0 + 470}, {f, 13, "y2", sy + 150},
        {f, 14, "x", x0 + 290}, {f, 14, "y", 130}};
    rows = rows + Panel(f, 15, x1 + 290, sy + 40, x1 + 530, sy + 70, 200, 9300) +
           Panel(f, 18, x1 + 150, sy + 130, x1 + 530, sy + 350, 200, 9300);
    rows = rows + std::vector<Row>{
        {f, 21, "x", x1 + 300}, {f, 21, "y", 45}, {f, 22, "x", x1 + 170}, {f, 22, "y", 160 + 30 * button_cursor},
        {f, 23, "x", x1 + 200}, {f, 23, "y", 160}, {f, 24, "y", 190}, {f, 25, "y", 220}, {f, 26, "y", 250},
        {f, 27, "x", x1 + 200}, {f, 27, "y", 280}, {f, 28, "y", 310}, {f, 32, "x", x1 + 120}, {f, 32, "y", 422},
        {f, -1, "count", 33}};
    return rows;
}

// The pad buttons shown are the default map's (shot 4, bomb 5, slow 6, pause 7) minus 3.
const std::vector<Text_row> Page_texts(int f) {
    return {{f, 3, L"→"},      {f, 4, L"Music 99%"}, {f, 5, L"Effects 0%"}, {f, 6, L"A on"},  {f, 7, L"B off"},
            {f, 8, L"C off"},  {f, 9, L"Pad"},       {f, 10, L"Save"},      {f, 14, L"Mute"}, {f, 21, L"Pad"},
            {f, 22, L"→"},     {f, 23, L"Shot 1"},   {f, 24, L"Bomb 2"},    {f, 25, L"Slow 3"},
            {f, 26, L"Pause 4"}, {f, 27, L"Reset"},  {f, 28, L"Back"},      {f, 32, L"Help"}};
}

TEST_F(Config_layout, BothPagesAtRestAndMidSlide) {
    Config c(&strip_x, &strip_y);
    c.Load_text();
    c.line_picture = 9300;  // a stand-in handle, so that the panels name their picture
    c.option_cursor = 3;
    const auto rest = menu_layout::Recorded([&] { c.Draw(); });
    menu_layout::Expect(rest, 0, Page_rows(0, 0, 640, 0, 3, 0), "config");
    menu_layout::Expect_texts(rest, 0, Page_texts(0), "config");

    strip_x = 960.0f;
    strip_y = 12.0f;
    c.button_cursor = 2;
    const auto mid = menu_layout::Recorded([&] { c.Draw(); });
    menu_layout::Expect(mid, 1, Page_rows(1, -320, 320, 12, 3, 2), "config");
    menu_layout::Expect_texts(mid, 1, Page_texts(1), "config");
    c.line_picture = -1;
}

// Up and down on both pages: a held key moves at hold frames 1, 30, 40, 50 (never 21 to 29) and
// wraps; left and right on a volume row act every frame from 21 on.
TEST_F(Config_layout, CursorRepeatsAndWraps) {
    Config c(&strip_x, &strip_y);
    c.Load_text();
    std::vector<int> rows;
    for (int f = 1; f <= 50; ++f) {
        Hold({0});
        c.Update_main();
        rows.push_back(c.option_cursor);
    }
    // Moves at 1 (row 1), 30 (2), 40 (3), 50 (4).
    EXPECT_EQ(rows[0], 1);
    EXPECT_EQ(rows[28], 1);
    EXPECT_EQ(rows[29], 2);
    EXPECT_EQ(rows[39], 3);
    EXPECT_EQ(rows[48], 3);
    EXPECT_EQ(rows[49], 4);
    Hold();
    c.Update_main();
    Hold({3});
    c.option_cursor = 0;
    c.Update_main();
    EXPECT_EQ(c.option_cursor, 6);  // up from the first row wraps to the leave row

    // Page 1: six rows; row 4 is the reset row, so walk from row 5 (back) with nothing assigned.
    c.page = 1;
    c.button_cursor = 5;
    Hold();
    c.Update_key();
    std::vector<int> keys;
    for (int f = 1; f <= 30; ++f) {
        Hold({0});
        c.Update_key();
        keys.push_back(c.button_cursor);
    }
    EXPECT_EQ(keys[0], 0);  // down from the last row wraps to the first
    EXPECT_EQ(keys[28], 0);
    EXPECT_EQ(keys[29], 1);
}

// Through the menu: decide on row 5 asks for the pad page, and the menu slides its strip there over
// the page's 30 frames, from 640 with speed 2 x 640 / 30 slowing by 2 x 640 / 900 a frame; after 16
// updates (the decide's own and 15 more) it is 640 + 640 - 160 = 1120, so page 1 lies at 160.
TEST_F(Config_layout, SlideToThePadPageThroughTheMenu) {
    Recording_changer changer;
    Menu m(&changer);
    m.Initialize();
    m.sub_screen = Menu::Main_menu;
    m.cursor = 8;
    Hold({4});
    m.Update();
    ASSERT_EQ(m.sub_screen, Menu::Config_page);
    for (int f = 0; f < 31; ++f) {
        Hold();
        m.Update();
    }
    ASSERT_NEAR(m.strip.x, 640.0f, 1e-3);
    m.config->option_cursor = 5;
    Hold({4});
    m.Update();
    EXPECT_NEAR(m.strip.x, 640.0f, 1e-3);  // the first step stays put
    for (int f = 0; f < 15; ++f) {
        Hold();
        m.Update();
    }
    EXPECT_NEAR(m.strip.x, 1120.0f, 1e-3);
    const auto d = menu_layout::Recorded([&] { m.Draw(); });
    bool heading = false, arrow = false;
    for (const auto& c : d) {
        if (c.op != "text") continue;
        if (c.text == L"Pad" && c.xy[1] == 45) heading = c.xy[0] == 460;
        if (c.text == L"→" && c.xy[1] == 250) arrow = c.xy[0] == -400;
    }
    EXPECT_TRUE(heading) << "the pad page's heading at 160 + 300";
    EXPECT_TRUE(arrow) << "the options page's arrow at -480 + 80, row 5";
    for (int f = 0; f < 15; ++f) m.Update();
    EXPECT_NEAR(m.strip.x, 1280.0f, 1e-3);
    m.Finalize();
}

// The pad page held up from the back row (5): moves at hold frames 1, 30, 40 and 50, a cursor sound
// with each and none between, the arrow at x1 + 170, 160 + 30 x row; up from row 0 wraps to row 5.
TEST_F(Config_layout, PadPageRepeatsHeldUp) {
    strip_x = 1280.0f;  // page 1 at rest
    Config c(&strip_x, &strip_y);
    c.Load_text();
    c.page = 1;
    c.button_cursor = 5;
    Hold();
    c.Update_key();
    Clear_se();
    const struct {
        int frame;
        int row;  // after the hold's frame-th update
        bool sound;
    } rows[] = {{1, 4, true},  {2, 4, false},  {29, 4, false}, {30, 3, true},
                {31, 3, false}, {40, 2, true}, {45, 2, false}, {50, 1, true}};
    int held = 0;
    for (const auto& r : rows) {
        bool sound = false;
        while (held < r.frame) {
            Hold({3});
            c.Update_key();
            ++held;
            sound = Took_se(0);
        }
        EXPECT_EQ(c.button_cursor, r.row) << "hold frame " << r.frame;
        EXPECT_EQ(sound, r.sound) << "hold frame " << r.frame;
        const auto d = menu_layout::Recorded([&] { c.Draw_key(); });
        const auto* arrow = menu_layout::Text(d, L"→");
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->xy, (std::vector<float>{170, float(160 + 30 * r.row)})) << "hold frame " << r.frame;
    }
    Hold();
    c.Update_key();
    c.button_cursor = 0;
    Hold({3});
    c.Update_key();
    EXPECT_EQ(c.button_cursor, 5);
    EXPECT_TRUE(Took_se(0));
}

}  // namespace
