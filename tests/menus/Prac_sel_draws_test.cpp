// The start select screen's first character window as it opens and once open, from values worked
// out by hand: the veil, the growing box, the clip its contents are cut to, and where its rows go.
#include <functional>

#include "../Draw_table.h"
#include "Menu_fixture.h"
#include "menus/Prac_sel.h"

namespace {

using Prac_sel_draws = Menu_test;

// Sets the window's counter by hand and calls only the draw, with no Update between, so each pass
// sees exactly the counter it names.
TEST_F(Prac_sel_draws, FirstPickWindowOpensOverTenFrames) {
    float strip_x = 1920.0f, strip_y = 0.0f;
    Prac_sel p(&strip_x, &strip_y);
    p.step = 6;
    // A row other than the first, so an arrow that ignored the pick would land in the wrong place.
    p.pick1 = 4;
    // Covers an empty box, two partial sizes, the first full frame and a later one where the size
    // must hold.
    for (const int c : {0, 5, 9, 10, 30}) {
        p.pick_counter[0] = c;
        test_control::Record_draws(true);
        p.Draw_pick1();
        const std::vector<test_control::Draw_call> d = test_control::Draws();
        test_control::Record_draws(false);
        const std::string at = "counter " + std::to_string(c);
        const bool open = c >= 10;
        // Odd counters give a half pixel in x, which is cut off: at 5 the right edge is int(157.5)
        // = 157 and the bottom 230. At 10 the formulas would reach 270 and 410 themselves, so the
        // box doesn't jump.
        const float right = open ? 270.0f : float(int(45 + 22.5 * c)), bottom = open ? 410.0f : float(50 + 36 * c);
        ASSERT_GE(d.size(), 2u) << at;
        draw_table::Expect_rows(d, 0,
                                {{0, 0, "x", 0}, {0, 0, "y", 0}, {0, 0, "x2", 640}, {0, 0, "y2", 480},
                                 {0, 0, "colour", 0x1E1E64}, {0, 0, "alpha", 80}, {0, 0, "blend", 1},
                                 {0, 1, "x", 45}, {0, 1, "y", 50}, {0, 1, "x2", right}, {0, 1, "y2", bottom},
                                 {0, 1, "colour", 0}, {0, 1, "alpha", 180}, {0, 1, "fill", 1}},
                                at);
        int rows = 0;
        bool arrow = false, dashes = false;
        for (const auto& t : d) {
            if (t.op != "text" || t.xy == std::vector<float>{7, 461}) continue;  // the hint bar is not cut
            // While opening, the clip equals the box; once open it is the whole 640x480 screen.
            EXPECT_EQ(t.clip_x1, open ? 0 : 45) << at;
            EXPECT_EQ(t.clip_y1, open ? 0 : 50) << at;
            EXPECT_EQ(t.clip_x2, open ? 640 : int(45 + 22.5 * c)) << at;
            EXPECT_EQ(t.clip_y2, open ? 480 : 50 + 36 * c) << at;
            if (t.text == L"→") {
                arrow = true;
                // Pick 4 gives y = 188.
                EXPECT_EQ(t.xy, (std::vector<float>{50, 100 + 22 * 4})) << at;
            } else if (t.text == L"------------------------") {
                dashes = true;
                EXPECT_EQ(t.xy, (std::vector<float>{50, 80})) << at;
            } else if (t.xy[0] == 70) {
                // Rows are counted in drawing order, so they must come top to bottom, from y 100
                // to 364.
                EXPECT_EQ(t.xy[1], 100 + 22 * rows) << at;
                ++rows;
            }
        }
        EXPECT_TRUE(arrow) << at;
        EXPECT_TRUE(dashes) << at;
        // Holds even at counter 0: all rows are drawn every frame and only the clip hides them.
        EXPECT_EQ(rows, 13) << at;
    }
}

}  // namespace
