// The replay room's list page with no replays: its boxes and bands, the slot lines under the mover,
// the arrow, the header and the detail lines, at rest and mid-slide; the start's white and black; and
// the list's repeat (every fourth frame from 21). Values worked out by hand; the band picture is the
// stand-in handle 9300.
#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "menus/Replay_room.h"

namespace {

using draw_table::Row;

class Replay_layout : public Menu_test {
protected:
    float strip_x = 640.0f, strip_y = 0.0f;
};

const wchar_t* const Empty_line = L"04/------------/---/-----/---------/-----/----";

std::vector<Row> Page(int f, double x) {
    return {{f, 0, "op_box", 0},   {f, 0, "x", x},          {f, 0, "x2", x + 640},  {f, 0, "y2", 480},
            {f, 0, "alpha", 100},  {f, 0, "colour", 0},     {f, 0, "fill", 1},      {f, 1, "x", x},
            {f, 1, "y", 45},       {f, 1, "x2", x + 640},   {f, 1, "y2", 70},       {f, 1, "alpha", 200},
            {f, 1, "fill", 1},     {f, 2, "y", 45},         {f, 2, "y2", 70},       {f, 2, "fill", 0},
            {f, 2, "colour", 0xFFFFFF}, {f, 2, "blend", 0}};
}

TEST_F(Replay_layout, ListPageAtRestAndMidSlide) {
    Replay_room r(&strip_x, &strip_y);
    r.Enter(0);
    r.line_picture = 9300;
    r.cursor = 4;
    r.mover.x = 0;
    r.mover.y = 100;  // at rest on slot 5 (row 4)
    for (const float sx : {640.0f, 320.0f}) {
        strip_x = sx;
        const int f = sx == 640.0f ? 0 : 1;
        const double x = 640 - sx;
        const auto d = menu_layout::Recorded([&] { r.Draw(); });
        menu_layout::Expect(d, f, Page(f, x), "replay list");
        // The cursor's line (slot 5) on the bar at y 50; slot 1 four rows above it, EXIT 16 below.
        const auto* line = menu_layout::Text(d, L"05/------------/---/-----/---------/-----/----");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->xy, (std::vector<float>{float(x + 20), 50}));
        line = menu_layout::Text(d, Empty_line);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->xy, (std::vector<float>{float(x + 20), 25}));
        line = menu_layout::Text(d, L"EXIT");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->xy, (std::vector<float>{float(x + 20), 450}));
        const auto* arrow = menu_layout::Text(d, L"→");
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->xy, (std::vector<float>{float(x), 50}));
        const auto* head = menu_layout::Text(d, L"00/--------DataName/Diff/Stage/----Score/--Day/--LV");
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->xy, (std::vector<float>{float(x + 20), 10}));
        // The detail lines of an empty slot from y 120 in steps of 30.
        const wchar_t* details[] = {L"NAME: ----------------", L"DAY: --/--/--:--", L"1st: ------",
                                    L"2nd: ------",            L"3rd: ------",      L"Score: 000,000,000",
                                    L"Difficulty: ------",     L"STAGE: ----",      L"LV: ----",
                                    L"FPS: ----",              L"ver: -----"};
        for (int k = 0; k < 11; ++k) {
            const auto* t = menu_layout::Text(d, details[k]);
            ASSERT_NE(t, nullptr) << k;
            EXPECT_EQ(t->xy, (std::vector<float>{float(x + 60), float(120 + 30 * k)})) << k;
        }
        // The bands: over the top, mirrored over the rest, the title bar's and the detail panel's.
        const auto bands = menu_layout::Of_op(d, "stretched");
        ASSERT_GE(bands.size(), 4u);
        const std::vector<Row> band_rows = {
            {f, 0, "img", 9300},       {f, 0, "x", x},            {f, 0, "y", 0},        {f, 0, "x2", x + 640},
            {f, 0, "y2", 70},          {f, 0, "alpha", 200},      {f, 0, "bright_g", 100}, {f, 0, "bright_b", 255},
            {f, 1, "x", x + 640},      {f, 1, "y", 480},          {f, 1, "x2", x},       {f, 1, "y2", 45},
            {f, 1, "alpha", 200},      {f, 2, "y2", 35},          {f, 2, "blend", 0},    {f, 2, "bright_r", 100},
            {f, 3, "x", x + 50},       {f, 3, "y", 100},          {f, 3, "x2", x + 620}, {f, 3, "y2", 450},
            {f, 3, "bright_r", 250},   {f, 3, "bright_g", 0},     {f, 3, "alpha", 200}};
        menu_layout::Expect(bands, f, band_rows, "replay bands");
        // The title bar's box (10, 20, 10) and the detail panel's, both before their bands.
        const auto boxes = menu_layout::Of_op(d, "box");
        ASSERT_GE(boxes.size(), 7u);
        const std::vector<Row> box_rows = {{f, 3, "colour", 0x0A140A}, {f, 3, "y2", 35},     {f, 3, "fill", 1},
                                           {f, 3, "blend", 0},        {f, 5, "x", x + 50},  {f, 5, "y", 100},
                                           {f, 5, "alpha", 150},      {f, 5, "fill", 1},    {f, 6, "fill", 0},
                                           {f, 6, "alpha", 150},      {f, 6, "colour", 0xFFFFFF}};
        menu_layout::Expect(boxes, f, box_rows, "replay boxes");
    }
    r.line_picture = -1;
}

// The start's white at 51 c up to 4, then 255 - (c - 5) x 25.5 down to 0; black from 41 at
// (c - 40) x 12.75.
TEST_F(Replay_layout, StartFlash) {
    Replay_room r(&strip_x, &strip_y);
    r.Enter(0);
    strip_x = 2000.0f;  // the page out of view: only the flash is drawn
    r.chosen = true;
    const struct {
        int c;
        double white, black;  // black -1: none
    } cases[] = {{2, 102, -1}, {8, 178, -1}, {15, 0, -1}, {41, 0, 12}, {50, 0, 127}, {60, 0, 255}};
    for (const auto& c : cases) {
        r.counter = c.c;
        const auto d = menu_layout::Recorded([&] { r.Draw(); });
        std::vector<Row> rows = {{c.c, 0, "op_box", 0},     {c.c, 0, "colour", 0xFFFFFF}, {c.c, 0, "alpha", c.white},
                                 {c.c, 0, "x2", 640},       {c.c, 0, "y2", 480},
                                 {c.c, -1, "count", c.black < 0 ? 1.0 : 2.0}};
        if (c.black >= 0) rows = rows + std::vector<Row>{{c.c, 1, "colour", 0}, {c.c, 1, "alpha", c.black}};
        menu_layout::Expect(d, c.c, rows, "replay start flash");
    }
}

// Down held moves the list at hold frames 1, 24, 28, 32; up from slot 1 wraps to EXIT.
TEST_F(Replay_layout, ListRepeatsEveryFourthFrame) {
    Replay_room r(&strip_x, &strip_y);
    r.Enter(0);
    std::vector<int> moved;
    for (int f = 1; f <= 32; ++f) {
        const int before = r.cursor;
        Hold({0});
        r.Update();
        if (r.cursor != before) moved.push_back(f);
    }
    EXPECT_EQ(moved, (std::vector<int>{1, 24, 28, 32}));
    Hold();
    r.Update();
    r.cursor = 0;
    Hold({3});
    r.Update();
    EXPECT_EQ(r.cursor, 20);
}

}  // namespace
