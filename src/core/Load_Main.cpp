/*
 * Cuts the bullet picture sheets into tiles and keeps their image handles in one grid of kinds by
 * colours. A constant table drives the loading: each entry names a sheet, the grid cell where its
 * first tile goes and how the sheet is divided. The constructor marks the whole grid as empty,
 * Load_bullet_graphs then fills the cells that the table covers, and Get_bullet_graph gives
 * drawing code a pointer into the same grid. Loading therefore has to come before any lookup that
 * expects a real picture.
 */
#include "core/Load_Main.h"

#include "platform/Gfx.h"

namespace {

// Sheets in row order: path, row, first column, tiles, tiles across, tiles down, tile width, height.
constexpr Bullet_sheet Sheet_table[] = {
    {L"dat/img/bullet/b000.png", 0, 0, 1, 1, 1, 16, 16},
    {L"dat/img/bullet/b001.png", 1, 0, 1, 1, 1, 16, 16},
    {L"dat/img/bullet/b002.png", 2, 0, 1, 1, 1, 20, 251},
    {L"dat/img/bullet/b003.png", 3, 0, 8, 8, 1, 22, 22},
    {L"dat/img/bullet/b004.png", 4, 0, 8, 8, 1, 10, 70},
    {L"dat/img/bullet/b005.png", 5, 0, 1, 1, 1, 256, 256},
    {L"dat/img/bullet/b006.png", 6, 0, 1, 1, 1, 80, 80},
    {L"dat/img/bullet/b007.png", 7, 0, 3, 3, 1, 23, 23},
    {L"dat/img/bullet/b008.png", 8, 0, 8, 8, 1, 20, 24},
    {L"dat/img/bullet/b009.png", 9, 0, 1, 1, 1, 46, 256},
    {L"dat/img/bullet/b010.png", 10, 0, 8, 8, 1, 50, 50},
    {L"dat/img/bullet/b011.png", 11, 0, 1, 1, 1, 128, 128},
    {L"dat/img/bullet/b012.png", 12, 0, 8, 8, 1, 30, 40},
    {L"dat/img/bullet/b013.png", 13, 0, 8, 8, 1, 37, 26},
    {L"dat/img/bullet/b014.png", 14, 0, 1, 1, 1, 35, 35},
    {L"dat/img/bullet/b015.png", 15, 0, 8, 8, 1, 12, 28},
    {L"dat/img/bullet/b016.png", 16, 0, 8, 8, 1, 12, 340},
    {L"dat/img/bullet/b017.png", 17, 0, 8, 8, 1, 17, 18},
    {L"dat/img/bullet/b018.png", 18, 0, 8, 8, 1, 15, 380},
    {L"dat/img/bullet/b019.png", 19, 0, 8, 8, 1, 80, 80},
    {L"dat/img/bullet/b020.png", 20, 0, 8, 8, 1, 16, 28},
    {L"dat/img/bullet/b021.png", 21, 0, 8, 8, 1, 20, 20},
    {L"dat/img/bullet/b022.png", 22, 0, 1, 1, 1, 30, 80},
    {L"dat/img/bullet/b023.png", 23, 0, 8, 8, 1, 12, 340},
    {L"dat/img/bullet/b024.png", 24, 0, 1, 1, 1, 23, 70},
    {L"dat/img/bullet/b025.png", 25, 0, 1, 1, 1, 8, 50},
    {L"dat/img/bullet/b026.png", 26, 0, 1, 1, 1, 128, 128},
    {L"dat/img/bullet/b027.png", 27, 0, 2, 2, 1, 12, 90},
    {L"dat/img/bullet/b028.png", 28, 0, 12, 4, 3, 70, 74},
    {L"dat/img/bullet/b029.png", 29, 0, 8, 8, 1, 163, 160},
    {L"dat/img/bullet/b030.png", 30, 0, 1, 1, 1, 151, 522},
    {L"dat/img/bullet/b031.png", 31, 0, 1, 1, 1, 182, 110},
    {L"dat/img/bullet/b032.png", 32, 0, 1, 1, 1, 410, 76},
    {L"dat/img/bullet/b033.png", 33, 0, 8, 8, 1, 20, 20},
    {L"dat/img/bullet/b034.png", 34, 0, 1, 1, 1, 12, 340},
    {L"dat/img/bullet/b035.png", 35, 0, 1, 1, 1, 50, 50},
    {L"dat/img/bullet/b036.png", 36, 0, 1, 1, 1, 12, 340},
    {L"dat/img/bullet/b037.png", 37, 0, 1, 1, 1, 50, 50},
    {L"dat/img/bullet/b038.png", 38, 0, 8, 8, 1, 236, 640},
    {L"dat/img/bullet/b039.png", 39, 0, 1, 1, 1, 20, 100},
    {L"dat/img/bullet/b040.png", 40, 0, 2, 2, 1, 12, 340},
    {L"dat/img/bullet/b041.png", 41, 0, 1, 1, 1, 10, 200},
    {L"dat/img/bullet/b042.png", 42, 0, 1, 1, 1, 256, 256},
    {L"dat/img/bullet/b043.png", 43, 0, 1, 1, 1, 16, 80},
    {L"dat/img/bullet/b044.png", 44, 0, 1, 1, 1, 20, 50},
    {L"dat/img/bullet/b045.png", 45, 0, 1, 1, 1, 75, 150},
    {L"dat/img/bullet/b046.png", 46, 0, 3, 3, 1, 12, 50},
    {L"dat/img/bullet/b047.png", 47, 0, 1, 1, 1, 11, 40},
    {L"dat/img/bullet/b048.png", 48, 0, 1, 1, 1, 8, 50},
    {L"dat/img/bullet/b049.png", 49, 0, 1, 1, 1, 20, 20},
    {L"dat/img/bullet/b050.png", 50, 0, 1, 1, 1, 250, 250},
    {L"dat/img/bullet/b051.png", 51, 0, 8, 8, 1, 20, 150},
    {L"dat/img/bullet/b052.png", 52, 0, 8, 8, 1, 27, 56},
    {L"dat/img/bullet/b053.png", 53, 0, 1, 1, 1, 250, 250},
    {L"dat/img/bullet/b054.png", 54, 0, 1, 1, 1, 500, 500},
    {L"dat/img/bullet/b055.png", 55, 0, 1, 1, 1, 128, 128},
    {L"dat/img/bullet/b056.png", 56, 0, 1, 1, 1, 250, 128},
    {L"dat/img/bullet/b057.png", 57, 0, 1, 1, 1, 12, 340},
    {L"dat/img/bullet/b058.png", 58, 0, 1, 1, 1, 50, 50},
    {L"dat/img/bullet/b059.png", 59, 0, 1, 1, 1, 60, 49},
    {L"dat/img/bullet/b060.png", 60, 0, 4, 4, 1, 100, 100},
    {L"dat/img/bullet/b061.png", 61, 0, 1, 1, 1, 256, 256},
    {L"dat/img/bullet/b062.png", 62, 0, 1, 1, 1, 256, 256},
    {L"dat/img/bullet/b063.png", 63, 0, 1, 1, 1, 31, 100},
    {L"dat/img/bullet/b064.png", 64, 0, 1, 1, 1, 49, 100},
    {L"dat/img/bullet/b065.png", 65, 0, 1, 1, 1, 30, 43},
    {L"dat/img/bullet/b066.png", 66, 0, 1, 1, 1, 64, 64},
    {L"dat/img/bullet/b067.png", 67, 0, 4, 4, 1, 60, 70},
    {L"dat/img/bullet/b068.png", 68, 0, 1, 1, 1, 19, 99},
    {L"dat/img/bullet/b069.png", 69, 0, 2, 2, 1, 12, 170},
    {L"dat/img/bullet/b070.png", 70, 0, 4, 4, 1, 15, 70},
    {L"dat/img/bullet/b071.png", 71, 0, 1, 1, 1, 35, 35},
    {L"dat/img/bullet/b072.png", 72, 0, 1, 1, 1, 35, 35},
    {L"dat/img/bullet/b073.png", 73, 0, 1, 1, 1, 80, 80},
    {L"dat/img/bullet/b074.png", 74, 0, 1, 1, 1, 12, 30},
    {L"dat/img/bullet/b075.png", 75, 0, 1, 1, 1, 29, 39},
    {L"dat/img/bullet/b076.png", 76, 0, 8, 8, 1, 50, 50},
    {L"dat/img/bullet/b077.png", 77, 0, 1, 1, 1, 256, 256},
    {L"dat/img/bullet/b078.png", 78, 0, 1, 1, 1, 512, 512},
    {L"dat/img/bullet/b079.png", 79, 0, 1, 1, 1, 512, 512},
    {L"dat/img/bullet/b080.png", 80, 0, 8, 8, 1, 256, 256},
    {L"dat/img/bullet/b081.png", 81, 0, 10, 10, 1, 50, 64},
    {L"dat/img/bullet/b082.png", 82, 0, 3, 3, 1, 25, 26},
    {L"dat/img/bullet/b083.png", 83, 0, 8, 8, 1, 27, 56},
    {L"dat/img/bullet/b084.png", 84, 0, 6, 6, 1, 21, 90},
    {L"dat/img/bullet/b085.png", 85, 0, 6, 6, 1, 21, 90},
    {L"dat/img/bullet/b086.png", 86, 0, 8, 8, 1, 37, 500},
    {L"dat/img/bullet/a_00.png", 100, 0, 4, 4, 1, 27, 46},
    {L"dat/img/bullet/a_01.png", 100, 4, 4, 4, 1, 27, 46},
    {L"dat/img/bullet/a_02.png", 100, 8, 4, 4, 1, 27, 46},
    {L"dat/img/bullet/c_00.png", 101, 0, 4, 1, 4, 100, 29},
    // The file name of this sheet is ours; its four 44 x 48 tiles lie in one row.
    {L"dat/img/bullet/d_00.png", 102, 8, 4, 4, 1, 44, 48},
};

}  // namespace

// The array has no initialiser of its own, so its contents are indeterminate until this body runs.
Load_Main::Load_Main() {
    // -1 stands for "no picture here". Many cells keep it after loading: rows 87 to 99 have no
    // sheet, and a one-tile sheet such as row 0 fills column 0 and leaves columns 1 to 11 at -1.
    for (auto& row : bullet_graph) row.fill(-1);
}

// The span views the constant table itself, so it stays valid for the whole run and needs no
// instance. Rows are not indexes into it: row 100 takes up three entries, one for each of its
// sheets.
std::span<const Bullet_sheet> Load_Main::Sheets() { return Sheet_table; }

// Walks the table once and lets each sheet write straight into its part of the grid, so no handles
// are copied afterwards. Several sheets may share a row when their columns do not overlap.
void Load_Main::Load_bullet_graphs() {
    for (const Bullet_sheet& s : Sheet_table) {
        // Start of this sheet's run of cells. The three sheets of row 100 start at columns 0, 4
        // and 8 with four tiles each, and so fill columns 0-3, 4-7 and 8-11. A new entry must keep
        // column + count within 12, because a longer run would spill into the next row, or past
        // the array from the last one.
        int* out = &bullet_graph[static_cast<std::size_t>(s.row)][static_cast<std::size_t>(s.column)];
        // In each entry count equals across times down: row 28 has 4 x 3 = 12 tiles and fills its
        // row exactly. Change the three together.
        Gfx_Load_tiles(s.path, s.count, s.across, s.down, s.w, s.h, out);
    }
}

// A bad kind gives null, but a bad colour never does, so callers need to test the pointer only for
// the kind. A non-null result can still point to -1, as with kind 0 in colour 5, since the clamp
// knows the width of the grid and not how many tiles the sheet had.
const int* Load_Main::Get_bullet_graph(int kind, int colour) const {
    // Rows 100-102 are reached only through the table itself.
    if (kind < 0 || kind >= 100) return nullptr;
    // Some shot behaviours compute colours that stray below 0; they draw the nearest colour.
    if (colour < 0) colour = 0;
    // Colour 15 becomes 11, the last column.
    if (colour >= Colours) colour = Colours - 1;
    // The address is that of the live cell, not of a copy, so a handle stored there later shows
    // through a pointer taken earlier. It holds as long as this object does.
    return &bullet_graph[static_cast<std::size_t>(kind)][static_cast<std::size_t>(colour)];
}
