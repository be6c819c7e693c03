/*
 * Checks the bullet sheet table and the lookup that hands out graph slots. The first test walks
 * Load_Main::Sheets() and counts how often each cell of a 103 by 12 grid is claimed, which exposes
 * overlaps and unexpected gaps. The second compares tile counts and sizes with a hand-written list
 * and tallies the comparisons, so a sheet absent from either side is noticed. The third builds a
 * Load_Main and compares the addresses it returns. The tests share no state and can run in any
 * order.
 */
#include "core/Load_Main.h"

#include <gtest/gtest.h>

#include <array>
#include <cwchar>
#include <string>
#include <vector>

namespace {

TEST(Bullet_sheets, TableRowsGapsAndColumns) {
    // Which columns of each row some sheet fills.
    std::array<std::array<int, 12>, 103> filled{};
    for (const Bullet_sheet& s : Load_Main::Sheets()) {
        // Asserted rather than expected, because the row indexes filled below and a bad value must
        // end the test before the write.
        ASSERT_GE(s.row, 0);
        ASSERT_LT(s.row, 103);
        // A sheet may use fewer tiles than its grid has, but not more.
        EXPECT_LE(s.count, s.across * s.down) << std::wstring(s.path);
        ASSERT_LE(s.column + s.count, 12) << std::wstring(s.path);
        for (int c = s.column; c < s.column + s.count; ++c)
            ++filled[static_cast<std::size_t>(s.row)][static_cast<std::size_t>(c)];
        // Rows below 87 have a file name derived from the row number: row 5 must be b005.png, with
        // its tiles starting at column 0.
        if (s.row < 87) {
            wchar_t want[64];
            std::swprintf(want, 64, L"dat/img/bullet/b%03d.png", s.row);
            EXPECT_EQ(std::wstring(s.path), want);
            EXPECT_EQ(s.column, 0);
        }
    }
    // A count of 2 would mean that two sheets claim the same slot, so one picture would replace
    // the other.
    for (std::size_t r = 0; r < 103; ++r)
        for (std::size_t c = 0; c < 12; ++c) EXPECT_LE(filled[r][c], 1) << r << "," << c;
    for (std::size_t r = 0; r < 87; ++r) EXPECT_EQ(filled[r][0], 1) << r;
    // Rows 87 to 99 form a gap between the numbered sheets and the a_ sheets.
    for (std::size_t r = 87; r < 100; ++r)
        for (std::size_t c = 0; c < 12; ++c) EXPECT_EQ(filled[r][c], 0) << r;
    EXPECT_EQ(filled[3][7], 1);   // eight across
    EXPECT_EQ(filled[3][8], 0);
    // Tiles of a grid are laid out in one row of slots, so 4 x 3 tiles take columns 0 to 11.
    EXPECT_EQ(filled[28][11], 1);  // twelve tiles, 4 x 3
    EXPECT_EQ(filled[81][9], 1);   // ten across
    for (std::size_t c = 0; c < 12; ++c) EXPECT_EQ(filled[100][c], 1) << c;  // a_00, a_01, a_02
    for (std::size_t c = 0; c < 12; ++c) EXPECT_EQ(filled[101][c], c < 4 ? 1 : 0) << c;
    // This sheet starts at column 8, and its four tiles end exactly at column 11.
    for (std::size_t c = 0; c < 12; ++c) EXPECT_EQ(filled[102][c], c >= 8 ? 1 : 0) << c;

    // Stays false when the path is not in the table, so the check covers presence as well as
    // position. Column 4 comes right after the four tiles of a_00.
    bool a01 = false;
    for (const Bullet_sheet& s : Load_Main::Sheets())
        if (std::wstring(s.path) == L"dat/img/bullet/a_01.png") a01 = s.row == 100 && s.column == 4;
    EXPECT_TRUE(a01);
}

TEST(Bullet_sheets, TileCountsAndSizes) {
    // One expected layout and the rows that share it.
    struct Case {
        std::vector<int> rows;
        int count, across, down, w, h;
    };
    // rows, tiles, across, down, tile width, height: the sheet table of the bullet pictures.
    const Case cases[] = {
        {{0, 1}, 1, 1, 1, 16, 16},
        {{2}, 1, 1, 1, 20, 251},
        {{3}, 8, 8, 1, 22, 22},
        {{4}, 8, 8, 1, 10, 70},
        {{5}, 1, 1, 1, 256, 256},
        {{6, 73}, 1, 1, 1, 80, 80},
        {{7}, 3, 3, 1, 23, 23},
        {{8}, 8, 8, 1, 20, 24},
        {{9}, 1, 1, 1, 46, 256},
        {{10, 76}, 8, 8, 1, 50, 50},
        {{11, 26, 55}, 1, 1, 1, 128, 128},
        {{12}, 8, 8, 1, 30, 40},
        {{13}, 8, 8, 1, 37, 26},
        {{14, 71, 72}, 1, 1, 1, 35, 35},
        {{15}, 8, 8, 1, 12, 28},
        {{16, 23}, 8, 8, 1, 12, 340},
        {{17}, 8, 8, 1, 17, 18},
        {{18}, 8, 8, 1, 15, 380},
        {{19}, 8, 8, 1, 80, 80},
        {{20}, 8, 8, 1, 16, 28},
        {{21, 33}, 8, 8, 1, 20, 20},
        {{22}, 1, 1, 1, 30, 80},
        {{24}, 1, 1, 1, 23, 70},
        {{25, 48}, 1, 1, 1, 8, 50},
        {{27}, 2, 2, 1, 12, 90},
        {{28}, 12, 4, 3, 70, 74},
        {{29}, 8, 8, 1, 163, 160},
        {{30}, 1, 1, 1, 151, 522},
        {{31}, 1, 1, 1, 182, 110},
        {{32}, 1, 1, 1, 410, 76},
        {{34, 36, 57}, 1, 1, 1, 12, 340},
        {{35, 37, 58}, 1, 1, 1, 50, 50},
        {{38}, 8, 8, 1, 236, 640},
        {{39}, 1, 1, 1, 20, 100},
        {{40}, 2, 2, 1, 12, 340},
        {{41}, 1, 1, 1, 10, 200},
        {{42, 61, 62, 77}, 1, 1, 1, 256, 256},
        {{43}, 1, 1, 1, 16, 80},
        {{44}, 1, 1, 1, 20, 50},
        {{45}, 1, 1, 1, 75, 150},
        {{46}, 3, 3, 1, 12, 50},
        {{47}, 1, 1, 1, 11, 40},
        {{49}, 1, 1, 1, 20, 20},
        {{50, 53}, 1, 1, 1, 250, 250},
        {{51}, 8, 8, 1, 20, 150},
        {{52, 83}, 8, 8, 1, 27, 56},
        {{54}, 1, 1, 1, 500, 500},
        {{56}, 1, 1, 1, 250, 128},
        {{59}, 1, 1, 1, 60, 49},
        {{60}, 4, 4, 1, 100, 100},
        {{63}, 1, 1, 1, 31, 100},
        {{64}, 1, 1, 1, 49, 100},
        {{65}, 1, 1, 1, 30, 43},
        {{66}, 1, 1, 1, 64, 64},
        {{67}, 4, 4, 1, 60, 70},
        {{68}, 1, 1, 1, 19, 99},
        {{69}, 2, 2, 1, 12, 170},
        {{70}, 4, 4, 1, 15, 70},
        {{74}, 1, 1, 1, 12, 30},
        {{75}, 1, 1, 1, 29, 39},
        {{78, 79}, 1, 1, 1, 512, 512},
        {{80}, 8, 8, 1, 256, 256},
        {{81}, 10, 10, 1, 50, 64},
        {{82}, 3, 3, 1, 25, 26},
        {{84, 85}, 6, 6, 1, 21, 90},
        {{86}, 8, 8, 1, 37, 500},
        {{100}, 4, 4, 1, 27, 46},  // a_00, a_01 and a_02 alike
        {{101}, 4, 1, 4, 100, 29},
        {{102}, 4, 4, 1, 44, 48},
    };
    // Counts the sheets compared for each row. Without it, a row with no sheet in the table would
    // pass, since the loop below would simply find nothing to compare.
    std::array<int, 103> checked{};
    for (const Case& c : cases)
        for (int row : c.rows)
            for (const Bullet_sheet& s : Load_Main::Sheets()) {
                // The search goes on after a match because a row can hold several sheets, as row
                // 100 does.
                if (s.row != row) continue;
                ++checked[static_cast<std::size_t>(row)];
                SCOPED_TRACE(std::wstring(s.path));
                EXPECT_EQ(s.count, c.count);
                EXPECT_EQ(s.across, c.across);
                EXPECT_EQ(s.down, c.down);
                EXPECT_EQ(s.w, c.w);
                EXPECT_EQ(s.h, c.h);
            }
    // Every sheet of the table has its case: rows 0-86 one each, row 100 its three sheets.
    for (std::size_t r = 0; r < 87; ++r) EXPECT_EQ(checked[r], 1) << r;
    EXPECT_EQ(checked[100], 3);
    EXPECT_EQ(checked[101], 1);
    EXPECT_EQ(checked[102], 1);
}

TEST(Bullet_sheets, LookUpInsideAndOutsideTheTable) {
    Load_Main m;
    // Comparing addresses identifies the exact slot, whatever handle is stored in it.
    EXPECT_EQ(m.Get_bullet_graph(0, 0), &m.bullet_graph[0][0]);
    EXPECT_EQ(m.Get_bullet_graph(99, 11), &m.bullet_graph[99][11]);
    // Row 90 lies in the gap: the lookup still succeeds, and the slot holds -1.
    EXPECT_EQ(*m.Get_bullet_graph(90, 3), -1);
    // Row 100 holds pictures but is not reached by kind.
    EXPECT_EQ(m.Get_bullet_graph(100, 0), nullptr);
    EXPECT_EQ(m.Get_bullet_graph(102, 8), nullptr);
    EXPECT_EQ(m.Get_bullet_graph(-1, 0), nullptr);
    // An unusable row is refused with nullptr, but a column is moved to the nearest valid one: -1
    // becomes 0 and 12 becomes 11.
    EXPECT_EQ(m.Get_bullet_graph(70, -1), &m.bullet_graph[70][0]);  // clamped to the table
    EXPECT_EQ(m.Get_bullet_graph(70, 12), &m.bullet_graph[70][11]);
}

}  // namespace
