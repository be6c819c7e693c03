#include "core/Load_Main.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

TEST(Bullet_sheets, TableRowsGapsAndColumns) {
    // Which columns of each row some sheet fills.
    std::array<std::array<int, 12>, 103> filled{};
    for (const Bullet_sheet& s : Load_Main::Sheets()) {
        ASSERT_GE(s.row, 0);
        ASSERT_LT(s.row, 103);
        EXPECT_LE(s.count, s.across * s.down) << std::wstring(s.path);
        ASSERT_LE(s.column + s.count, 12) << std::wstring(s.path);
        for (int c = s.column; c < s.column + s.count; ++c)
            ++filled[static_cast<std::size_t>(s.row)][static_cast<std::size_t>(c)];
        if (s.row < 87) {
            wchar_t want[64];
            std::swprintf(want, 64, L"dat/img/bullet/b%03d.png", s.row);
            EXPECT_EQ(std::wstring(s.path), want);
            EXPECT_EQ(s.column, 0);
        }
    }
    for (std::size_t r = 0; r < 103; ++r)
        for (std::size_t c = 0; c < 12; ++c) EXPECT_LE(filled[r][c], 1) << r << "," << c;
    for (std::size_t r = 0; r < 87; ++r) EXPECT_EQ(filled[r][0], 1) << r;
    for (std::size_t r = 87; r < 100; ++r)
        for (std::size_t c = 0; c < 12; ++c) EXPECT_EQ(filled[r][c], 0) << r;
    EXPECT_EQ(filled[3][7], 1);   // eight across
    EXPECT_EQ(filled[3][8], 0);
    EXPECT_EQ(filled[28][11], 1);  // twelve tiles, 4 x 3
    EXPECT_EQ(filled[81][9], 1);   // ten across
    for (std::size_t c = 0; c < 12; ++c) EXPECT_EQ(filled[100][c], 1) << c;  // a_00, a_01, a_02
    for (std::size_t c = 0; c < 12; ++c) EXPECT_EQ(filled[101][c], c < 4 ? 1 : 0) << c;
    for (std::size_t c = 0; c < 12; ++c) EXPECT_EQ(filled[102][c], c >= 8 ? 1 : 0) << c;

    bool a01 = false;
    for (const Bullet_sheet& s : Load_Main::Sheets())
        if (std::wstring(s.path) == L"dat/img/bullet/a_01.png") a01 = s.row == 100 && s.column == 4;
    EXPECT_TRUE(a01);
}

TEST(Bullet_sheets, LookUpInsideAndOutsideTheTable) {
    Load_Main m;
    EXPECT_EQ(m.Get_bullet_graph(0, 0), &m.bullet_graph[0][0]);
    EXPECT_EQ(m.Get_bullet_graph(99, 11), &m.bullet_graph[99][11]);
    EXPECT_EQ(*m.Get_bullet_graph(90, 3), -1);
    // Row 100 holds pictures but is not reached by kind.
    EXPECT_EQ(m.Get_bullet_graph(100, 0), nullptr);
    EXPECT_EQ(m.Get_bullet_graph(102, 8), nullptr);
    EXPECT_EQ(m.Get_bullet_graph(-1, 0), nullptr);
    EXPECT_EQ(m.Get_bullet_graph(70, -1), &m.bullet_graph[70][0]);  // clamped to the table
    EXPECT_EQ(m.Get_bullet_graph(70, 12), &m.bullet_graph[70][11]);
}

}  // namespace
