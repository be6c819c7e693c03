// The start-game selection's second and third pick panels, in groups and with free pairing, while
// they open and once open, from values worked out by hand. The line picture is the stand-in 9300.
#include <cwchar>

#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "data/Boss_info.h"
#include "menus/Char_sel.h"

namespace {

using draw_table::Row;
using menu_layout::Put;

class Ship_picks_layout : public Menu_test {
protected:
    void SetUp() override {
        Menu_test::SetUp();
        Boss_info& info = Singleton<Boss_info>::Get();
        kept_bosses = {info.bosses[23], info.bosses[13], info.bosses[8]};
        kept_ships = {info.ships[0], info.ships[7], info.ships[12]};
        // Characters 3, 4, 5 are cast kinds 23, 13, 8.
        Put(info.bosses[23].display_name, u"Ann");
        Put(info.bosses[13].display_name, u"Bea");
        Put(info.bosses[8].display_name, u"Cid");
        std::wcscpy(info.ships[0].display_name.data(), L"Ship zero");
        std::wcscpy(info.ships[7].display_name.data(), L"Ship seven");
        std::wcscpy(info.ships[12].display_name.data(), L"Ship twelve");
    }
    void TearDown() override {
        Boss_info& info = Singleton<Boss_info>::Get();
        info.bosses[23] = kept_bosses[0];
        info.bosses[13] = kept_bosses[1];
        info.bosses[8] = kept_bosses[2];
        info.ships[0] = kept_ships[0];
        info.ships[7] = kept_ships[1];
        info.ships[12] = kept_ships[2];
        Menu_test::TearDown();
    }
    std::array<Boss_rec, 3> kept_bosses;
    std::array<Jiki_rec, 3> kept_ships;
    float strip_x = 1920.0f, strip_y = 0.0f;
};

std::vector<Row> Clip(int f, int d, double x1, double y1, double x2, double y2) {
    return {{f, d, "clip_x1", x1}, {f, d, "clip_y1", y1}, {f, d, "clip_x2", x2}, {f, d, "clip_y2", y2}};
}
// The panel's first two draws: the black box at alpha 200 and the tinted bar over it, both cut to the
// clip.
std::vector<Row> Panel(int f, double x1, double y1, double x2, double y2, double r, double g, double b,
                       const std::vector<double>& clip) {
    return std::vector<Row>{{f, 0, "op_box", 0}, {f, 0, "x", x1},       {f, 0, "y", y1},       {f, 0, "x2", x2},
                            {f, 0, "y2", y2},    {f, 0, "colour", 0},   {f, 0, "fill", 1},     {f, 0, "alpha", 200},
                            {f, 1, "op_stretched", 0}, {f, 1, "img", 9300}, {f, 1, "x", x1},   {f, 1, "y", y1},
                            {f, 1, "x2", x2},    {f, 1, "y2", y2},      {f, 1, "alpha", 200},  {f, 1, "bright_r", r},
                            {f, 1, "bright_g", g}, {f, 1, "bright_b", b}} +
           Clip(f, 0, clip[0], clip[1], clip[2], clip[3]) + Clip(f, 1, clip[0], clip[1], clip[2], clip[3]);
}
std::vector<Row> Text_at(int f, int d, double x, double y, double colour) {
    return {{f, d, "op_text", 0}, {f, d, "x", x}, {f, d, "y", y}, {f, d, "colour", colour}, {f, d, "blend", 0}};
}

// In groups, pick 1 on Bea (character 4): the second panel at frame 4 is cut to (45 + 22.5 x 4,
// 140 + 15 x 4) = (135, 200), Bea red, the cursor's Ann white, Cid grey, the star on Ann; the third
// panel at frame 5, in extra mode on AB_EX (a white bar), is cut to (174 + 27.5 x 5, 170 + 15 x 5) =
// (311, 245) with pick 2 on Cid: Bea and Cid red, the cursor's Ann white.
TEST_F(Ship_picks_layout, PanelsInGroupsOpening) {
    Char_sel c(&strip_x, &strip_y);
    c.line_picture = 9300;
    c.level = 2;
    c.pick1 = 4;
    c.pick2 = 0;
    c.pick2_counter = 4;
    std::wcscpy(c.help_text[0].data(), L"Partner");
    std::wcscpy(c.help_text[1].data(), L"Third");
    const auto d = menu_layout::Recorded([&] { c.Draw_pick2(); });
    const std::vector<Row> rows = Panel(0, 45, 140, 270, 290, 255, 0, 71, {45, 140, 135, 200}) +
                                  Text_at(0, 2, 50, 150, 0xFFFFFF) + Text_at(0, 3, 50, 170, 0xFFFFFF) +
                                  Text_at(0, 4, 70, 190, 0xFFFFFF) + Text_at(0, 5, 70, 220, 0xFF0000) +
                                  Text_at(0, 6, 70, 250, 0x9B9B9B) + Text_at(0, 7, 50, 190, 0xFFFFFF) +
                                  Clip(0, 7, 45, 140, 135, 200) + std::vector<Row>{{0, -1, "count", 8}};
    menu_layout::Expect(d, 0, rows, "second pick");
    menu_layout::Expect_texts(d, 0,
                              {{0, 2, L"Partner"}, {0, 3, L"------------------------"}, {0, 4, L"Ann"}, {0, 5, L"Bea"},
                               {0, 6, L"Cid"}, {0, 7, L"★"}},
                              "second pick");

    Singleton<STG_set>::Get().extra = 1;
    c.level = 1;
    c.pick2 = 2;
    c.pick3 = 0;
    c.pick3_counter = 5;
    const auto third = menu_layout::Recorded([&] { c.Draw_pick3(); });
    const std::vector<Row> rows3 = Panel(1, 174, 170, 450, 320, 255, 255, 255, {174, 170, 311, 245}) +
                                   Text_at(1, 2, 180, 180, 0xFFFFFF) + Text_at(1, 3, 180, 200, 0xFFFFFF) +
                                   Text_at(1, 4, 200, 220, 0xFFFFFF) + Text_at(1, 5, 200, 250, 0xFF0000) +
                                   Text_at(1, 6, 200, 280, 0xFF0000) + Text_at(1, 7, 180, 220, 0xFFFFFF) +
                                   std::vector<Row>{{1, -1, "count", 8}};
    menu_layout::Expect(third, 1, rows3, "third pick");
    menu_layout::Expect_texts(third, 1, {{1, 2, L"Third"}, {1, 3, L"----------------------------"}, {1, 6, L"Cid"}},
                              "third pick");

    // Extra mode on EXTRA: the bar in gold.
    c.level = 0;
    const auto gold = menu_layout::Recorded([&] { c.Draw_pick3(); });
    menu_layout::Expect(gold, 2, {{2, 1, "bright_r", 218}, {2, 1, "bright_g", 186}, {2, 1, "bright_b", 81}}, "third pick");
    c.line_picture = -1;
}

// With free pairing the panels list the first 13 characters: the third at frame 3 is cut to
// (174 + 27 x 3, 10 + 15 x 3) = (255, 55), the cursor on character 7; the second open (no cut) with
// its cursor on character 12.
TEST_F(Ship_picks_layout, PanelsWithFreePairing) {
    Singleton<SAVE_dat>::Get().save_rec.free_pick_unlock = 1;
    Char_sel c(&strip_x, &strip_y);
    c.line_picture = 9300;
    c.level = 0;
    c.pick1 = 0;
    c.pick2 = 12;
    c.pick3 = 7;
    c.pick2_counter = 10;
    c.pick3_counter = 3;
    const auto d = menu_layout::Recorded([&] { c.Draw_pick3(); });
    const std::vector<Row> rows = Panel(3, 174, 10, 445, 450, 96, 239, 92, {174, 10, 255, 55}) +
                                  Text_at(3, 2, 180, 20, 0xFFFFFF) + Text_at(3, 3, 180, 40, 0xFFFFFF) +
                                  Text_at(3, 4, 200, 60, 0x9B9B9B) + Text_at(3, 11, 200, 270, 0xFFFFFF) +
                                  Text_at(3, 16, 200, 420, 0x9B9B9B) + Text_at(3, 17, 180, 270, 0xFFFFFF) +
                                  std::vector<Row>{{3, -1, "count", 18}};
    menu_layout::Expect(d, 3, rows, "free third pick");
    menu_layout::Expect_texts(d, 3,
                              {{3, 3, L"------------------------"}, {3, 4, L"Ship zero"}, {3, 11, L"Ship seven"},
                               {3, 16, L"Ship twelve"}, {3, 17, L"★"}},
                              "free third pick");

    const auto second = menu_layout::Recorded([&] { c.Draw_pick2(); });
    const std::vector<Row> rows2 = Panel(4, 45, 10, 270, 450, 96, 239, 92, {0, 0, 640, 480}) +
                                   Text_at(4, 2, 50, 20, 0xFFFFFF) + Text_at(4, 4, 70, 60, 0x9B9B9B) +
                                   Text_at(4, 16, 70, 420, 0xFFFFFF) + Text_at(4, 17, 50, 420, 0xFFFFFF) +
                                   std::vector<Row>{{4, -1, "count", 18}};
    menu_layout::Expect(second, 4, rows2, "free second pick");

    // Frame 9 of the second: cut to (45 + 202.5, 10 + 135), so the long list shows its top only.
    c.pick2_counter = 9;
    const auto nine = menu_layout::Recorded([&] { c.Draw_pick2(); });
    menu_layout::Expect(nine, 5, Clip(5, 0, 45, 10, 247, 145), "free second pick at frame 9");
    c.line_picture = -1;
}

}  // namespace
