// The replay room's save pages (the two questions, the slot choice, the name entry and the notice)
// and the details of a present slot on the list page, with its thumbnail. Values worked out by hand;
// the band picture is the stand-in handle 9300, a thumbnail 9301.
#include <algorithm>
#include <cwchar>

#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "data/Boss_info.h"
#include "menus/Replay_room.h"
#include "platform/Gfx.h"

namespace {

using draw_table::Row;
using test_control::Draw_call;

class Replay_save_layout : public Menu_test {
protected:
    void SetUp() override {
        Menu_test::SetUp();
        Singleton<STG_set>::Get().after_run = 1;
    }
    static void Texts(Replay_room& r) {
        const wchar_t* lines[11] = {L"Save?", L"Yes", L"No", L"Pick a slot", L"Overwrite?", L"Name",
                                    L"Del",   L"End", L"Cannot", L"save", L"this run"};
        for (int i = 0; i < 11; ++i) std::wcscpy(r.text[std::size_t(i)].data(), lines[i]);
    }
    float strip_x = 640.0f, strip_y = 0.0f;
};

std::vector<Row> Box(int f, int d, double x1, double y1, double x2, double y2, double colour, double fill) {
    return {{f, d, "op_box", 0}, {f, d, "x", x1},        {f, d, "y", y1},      {f, d, "x2", x2},
            {f, d, "y2", y2},    {f, d, "colour", colour}, {f, d, "fill", fill}};
}
std::vector<Row> Band(int f, int d, double x1, double y1, double x2, double y2, double alpha, double r, double g,
                      double b) {
    return {{f, d, "op_stretched", 0}, {f, d, "img", 9300}, {f, d, "x", x1},      {f, d, "y", y1},
            {f, d, "x2", x2},          {f, d, "y2", y2},    {f, d, "alpha", alpha}, {f, d, "bright_r", r},
            {f, d, "bright_g", g},     {f, d, "bright_b", b}};
}
std::vector<Row> Text_at(int f, int d, double x, double y, double colour) {
    return {{f, d, "op_text", 0}, {f, d, "x", x}, {f, d, "y", y}, {f, d, "colour", colour}, {f, d, "blend", 0}};
}

// Step 0 at rest: the panel with its band in (255, 100, 255), the question in (185, 235, 255), yes
// white under the cursor and no dim. Step 2 with the strip at 320 (page at 320): the band in
// (100, 100, 255), the overwrite question at (120, 100) in (205, 105, 105), the cursor on no.
TEST_F(Replay_save_layout, QuestionPanels) {
    Replay_room r(&strip_x, &strip_y);
    r.Enter(1);
    r.line_picture = 9300;
    Texts(r);
    const auto d = menu_layout::Recorded([&] { r.Draw(); });
    const std::vector<Row> rows = Box(0, 0, 90, 90, 550, 200, 0, 1) + std::vector<Row>{{0, 0, "alpha", 200}} +
                                  Band(0, 1, 90, 90, 550, 200, 200, 255, 100, 255) +
                                  Box(0, 2, 90, 90, 550, 200, 0xFFFFFF, 0) + std::vector<Row>{{0, 2, "blend", 0}} +
                                  Text_at(0, 3, 100, 100, 0xB9EBFF) + Text_at(0, 4, 200, 150, 0xFFFFFF) +
                                  Text_at(0, 5, 300, 150, 0x696969) + std::vector<Row>{{0, -1, "count", 6}};
    menu_layout::Expect(d, 0, rows, "save question");
    menu_layout::Expect_texts(d, 0, {{0, 3, L"Save?"}, {0, 4, L"Yes"}, {0, 5, L"No"}}, "save question");

    r.save_step = 2;
    r.overwrite_answer = 1;
    strip_x = 320.0f;
    const auto mid = menu_layout::Recorded([&] { r.Draw(); });
    const std::vector<Row> rows2 = Box(1, 0, 410, 90, 870, 200, 0, 1) +
                                   Band(1, 1, 410, 90, 870, 200, 200, 100, 100, 255) +
                                   Text_at(1, 3, 440, 100, 0xCD6969) + Text_at(1, 4, 520, 150, 0x696969) +
                                   Text_at(1, 5, 620, 150, 0xFFFFFF) + std::vector<Row>{{1, -1, "count", 6}};
    menu_layout::Expect(mid, 1, rows2, "overwrite question");
    menu_layout::Expect_texts(mid, 1, {{1, 3, L"Overwrite?"}}, "overwrite question");
    r.line_picture = -1;
}

// Step 1 on slot 3 with the mover at rest (y 50): slot 3's line at (20, 100) under the star, slot 1
// two rows above; slot 3 holds a cleared extra run, so its own stage text "C-EX" shows; the shades and
// the outline around the cursor's row; the title and the header.
TEST_F(Replay_save_layout, SlotChoice) {
    Replay_room r(&strip_x, &strip_y);
    r.Enter(1);
    Texts(r);
    r.save_step = 1;
    r.cursor = 2;
    r.mover = Smooth_move{};
    r.mover.y = 50;
    r.slot[2] = Replay_room::Slot::Present;
    Replay_header& h = r.header[2];
    h.name[0] = 'Z' - 32;
    h.difficulty = 4;
    h.stage = -2;
    h.score = 4321;
    h.date[1] = 12;
    h.date[2] = 31;
    r.lv[2] = 7;
    const auto d = menu_layout::Recorded([&] { r.Draw(); });
    const struct {
        std::wstring text;
        float x, y;
    } lines[] = {{L"03/Z" + std::wstring(15, L' ') + L"/EX/C-EX/000004321/12-31/0007", 20, 100},
                 {L"01/------------/------/-----/---------/-----/----", 20, 50},
                 {L"04/------------/------/-----/---------/-----/----", 20, 125},
                 {L"☆", 0, 100},
                 {L"Pick a slot", 20, 20},
                 {L"00/--------DataName/Diff/Stage/----Score/--Day/--LV", 20, 70}};
    for (const auto& l : lines) {
        const Draw_call* t = menu_layout::Text(d, l.text);
        ASSERT_NE(t, nullptr) << std::string(l.text.begin(), l.text.end());
        EXPECT_EQ(t->xy, (std::vector<float>{l.x, l.y}));
    }
    const auto boxes = menu_layout::Of_op(d, "box");
    menu_layout::Expect(boxes, 2,
                        Box(2, 0, 0, 0, 640, 95, 0x0A140A, 1) + std::vector<Row>{{2, 0, "blend", 0}} +
                            Box(2, 1, 0, 125, 640, 480, 0x0A140A, 1) + std::vector<Row>{{2, 1, "alpha", 150}} +
                            Box(2, 2, 0, 95, 640, 125, 0x828C82, 0) + std::vector<Row>{{2, -1, "count", 3}},
                        "slot choice");
}

// Step 3 with "AB" typed and the grid cursor on 'E' (column 5, row 1): no capture, so a dark box in
// the thumbnail's place; the two panels; the 16 letters from x 20 every 18; 'E' in yellow at the next
// free place (56); the grid with its cursor cell white and its outline (110, 180)-(128, 210); the
// delete and finish labels at (560, 210) and (578, 210). Then the cursor on the delete cell.
TEST_F(Replay_save_layout, NameEntry) {
    Replay_room r(&strip_x, &strip_y);
    r.Enter(1);
    r.line_picture = 9300;
    Texts(r);
    r.save_step = 3;
    r.name[0] = 'A' - 32;
    r.name[1] = 'B' - 32;
    r.length = 2;
    r.grid_column = 5;
    r.grid_row = 1;
    const auto d = menu_layout::Recorded([&] { r.Draw(); });
    std::vector<Row> rows = Box(3, 0, 350, 120, 605, 375, 0x0A0A0A, 1) + Box(3, 1, 20, 50, 600, 80, 0, 1) +
                            std::vector<Row>{{3, 1, "alpha", 150}} + Box(3, 2, 20, 50, 600, 80, 0xFFFFFF, 0) +
                            std::vector<Row>{{3, 2, "alpha", 150}} + Band(3, 3, 20, 50, 600, 80, 150, 255, 100, 100) +
                            Box(3, 4, 20, 150, 600, 250, 0, 1) + Band(3, 6, 20, 150, 600, 250, 150, 255, 100, 100) +
                            Text_at(3, 7, 20, 50, 0xFFFFFF) + Box(3, 8, 20, 100, 308, 130, 0, 1) +
                            std::vector<Row>{{3, 8, "alpha", 200}};
    for (int i = 0; i < 16; ++i) rows = rows + Text_at(3, 9 + i, 20 + 18 * i, 100, 0xFFFFFF);
    rows = rows + Text_at(3, 25, 56, 100, 0xFFFF00);
    // Grid cell (c, r) is draw 26 + 32 r + c.
    rows = rows + Text_at(3, 26, 20, 150, 0x646464) + Text_at(3, 26 + 32 + 5, 110, 180, 0xFFFFFF) +
           Text_at(3, 26 + 32 + 6, 128, 180, 0x646464) + Text_at(3, 26 + 64 + 29, 542, 210, 0x646464) +
           Text_at(3, 26 + 64 + 30, 560, 210, 0x646464) + Text_at(3, 26 + 64 + 31, 578, 210, 0x646464) +
           Box(3, 122, 110, 180, 128, 210, 0xFF6969, 0) + std::vector<Row>{{3, -1, "count", 123}};
    menu_layout::Expect(d, 3, rows, "name entry");
    menu_layout::Expect_texts(d, 3,
                              {{3, 7, L"Name"}, {3, 9, L"A"}, {3, 10, L"B"}, {3, 11, L" "}, {3, 25, L"E"}, {3, 26, L" "},
                               {3, 26 + 32 + 5, L"E"}, {3, 26 + 64 + 29, L"}"}, {3, 26 + 64 + 30, L"Del"},
                               {3, 26 + 64 + 31, L"End"}},
                              "name entry");

    r.grid_column = 30;
    r.grid_row = 2;
    const auto del = menu_layout::Recorded([&] { r.Draw(); });
    menu_layout::Expect(del, 4,
                        Text_at(4, 25, 56, 100, 0xFFFF00) + Text_at(4, 26 + 64 + 30, 560, 210, 0xFFFFFF) +
                            Box(4, 122, 560, 210, 578, 240, 0xFF6969, 0),
                        "name entry on delete");
    menu_layout::Expect_texts(del, 4, {{4, 25, L"Del"}}, "name entry on delete");
    r.line_picture = -1;
}

// The notice of a run that cannot be saved.
TEST_F(Replay_save_layout, Notice) {
    Singleton<STG_set>::Get().after_run = 2;
    Replay_room r(&strip_x, &strip_y);
    r.Enter(1);
    r.line_picture = 9300;
    Texts(r);
    const auto d = menu_layout::Recorded([&] { r.Draw(); });
    const std::vector<Row> rows = Box(5, 0, 20, 120, 620, 300, 0, 1) + std::vector<Row>{{5, 0, "alpha", 200}} +
                                  Band(5, 1, 20, 120, 620, 300, 200, 255, 100, 255) +
                                  Box(5, 2, 20, 120, 620, 300, 0xFFFFFF, 0) + Text_at(5, 3, 50, 150, 0xCDFFFF) +
                                  Text_at(5, 4, 180, 190, 0xCDFFFF) + Text_at(5, 5, 200, 240, 0xFFFFFF) +
                                  std::vector<Row>{{5, -1, "count", 6}};
    menu_layout::Expect(d, 5, rows, "notice");
    menu_layout::Expect_texts(d, 5, {{5, 3, L"Cannot"}, {5, 4, L"save"}, {5, 5, L"this run"}}, "notice");
    r.line_picture = -1;
}

// A present slot under the list cursor: its detail lines from y 120 every 30 and its thumbnail
// stretched over (350, 120)-(605, 375) with bilinear sampling, which stays bilinear in colour mode 0
// and goes back to nearest otherwise; a boss practice names the boss, an enemy practice "ENEMY".
TEST_F(Replay_save_layout, PresentSlotDetails) {
    Boss_info& info = Singleton<Boss_info>::Get();
    const auto kept_ships = info.ships;
    const auto kept_name = info.bosses[20].display_name;
    std::wcscpy(info.ships[2].display_name.data(), L"Kite");
    std::wcscpy(info.ships[5].display_name.data(), L"Rook");
    std::wcscpy(info.ships[14].display_name.data(), L"Wren");
    const char16_t boss[] = u"Wisp";
    info.bosses[20].display_name.fill(0);
    for (std::size_t i = 0; boss[i]; ++i) info.bosses[20].display_name[i] = boss[i];
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    const int colour_mode = save.window_cfg.color_mode;
    save.window_cfg.color_mode = 0;

    Replay_room r(&strip_x, &strip_y);
    r.Enter(0);
    r.cursor = 3;
    r.mover = Smooth_move{};
    r.mover.y = 75;
    r.slot[3] = Replay_room::Slot::Present;
    r.thumbnail[3] = 9301;
    r.lv[3] = 42;
    Replay_header& h = r.header[3];
    h.name[0] = 'A' - 32;
    h.name[1] = 'B' - 32;
    for (int i = 0; i < 6; ++i) h.date[i] = std::array<int, 6>{2026, 3, 7, 9, 5, 11}[std::size_t(i)];
    h.ship1 = 2;
    h.ship2 = 5;
    h.ship3 = 14;
    h.score = 123456789;
    h.difficulty = 3;
    h.stage = 5;
    h.fps_average = 59.94f;
    const char16_t ver[] = u"1.02";
    std::fill(std::begin(h.version), std::end(h.version), u'\0');
    for (std::size_t i = 0; ver[i]; ++i) h.version[i] = ver[i];
    const auto d = menu_layout::Recorded([&] { r.Draw(); });
    const std::wstring details[] = {L"NAME: AB" + std::wstring(14, L' '),
                                    L"DAY: 03/07/09:05",
                                    L"1st: Kite",
                                    L"2nd: Rook",
                                    L"3rd: Wren",
                                    L"Score: 123,456,789",
                                    L"Difficulty: UNREAL",
                                    L"STAGE: 01~05",
                                    L"LV: 0042",
                                    L"FPS: 59.94fps",
                                    L"ver: 1.02"};
    for (int k = 0; k < 11; ++k) {
        const Draw_call* t = menu_layout::Text(d, details[k]);
        ASSERT_NE(t, nullptr) << k;
        EXPECT_EQ(t->xy, (std::vector<float>{60, float(120 + 30 * k)})) << k;
    }
    const Draw_call* line = menu_layout::Text(d, L"04/AB" + std::wstring(14, L' ') + L"/ U/01~05/123456789/03-07/0042");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->xy, (std::vector<float>{20, 50}));
    const auto bands = menu_layout::Of_op(d, "stretched");
    const auto boxes = menu_layout::Of_op(d, "box");
    menu_layout::Expect(bands, 6,
                        {{6, 4, "img", 9301},
                         {6, 4, "x", 350},
                         {6, 4, "y", 120},
                         {6, 4, "x2", 605},
                         {6, 4, "y2", 375},
                         {6, 4, "sampling", 1},
                         {6, 4, "trans", 0},
                         {6, -1, "count", 5}},
                        "thumbnail");
    menu_layout::Expect(boxes, 6,
                        Box(6, 7, 350, 120, 605, 375, 0xFFFFFF, 0) +
                            std::vector<Row>{{6, 7, "sampling", 1}, {6, -1, "count", 8}},
                        "thumbnail outline");

    h.practice = 1;
    h.practice_boss = 20;
    save.window_cfg.color_mode = 1;
    const auto practice = menu_layout::Recorded([&] { r.Draw(); });
    ASSERT_NE(menu_layout::Text(practice, L"STAGE: Wisp"), nullptr);
    EXPECT_EQ(menu_layout::Text(practice, L"STAGE: Wisp")->xy, (std::vector<float>{60, 330}));
    menu_layout::Expect(menu_layout::Of_op(practice, "box"), 7, {{7, 7, "fill", 0}, {7, 7, "sampling", 0}},
                        "thumbnail outline, colour mode 1");
    h.practice_boss = -1;
    const auto enemy = menu_layout::Recorded([&] { r.Draw(); });
    EXPECT_NE(menu_layout::Text(enemy, L"STAGE: ENEMY"), nullptr);

    r.thumbnail[3] = -1;
    Gfx_Set_sampling(0);  // as at start-up
    save.window_cfg.color_mode = colour_mode;
    info.ships = kept_ships;
    info.bosses[20].display_name = kept_name;
}

}  // namespace
