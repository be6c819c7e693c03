// Where the achievement page draws its grid, the selection's picture and its turning coin, from
// values worked out by hand.
#include <filesystem>
#include <fstream>
#include <functional>

#include "../Draw_table.h"
#include "Menu_fixture.h"
#include "menus/Achievement_room.h"

namespace {

using Achievement_draws = Menu_test;
// Twelve decimals are enough here: the only angle built from it is compared within 1e-5.
constexpr double Pi = 3.141592653589;

TEST_F(Achievement_draws, GridPictureAndCoin) {
    std::filesystem::create_directories(dir / "dat/img/eff");
    // A one-triangle model stands in for the coin. The temporary stream closes at the end of this
    // statement, so the file is complete before the room is constructed and entered.
    std::ofstream(dir / "dat/img/eff/achi_coin.mqo")
        << "Metasequoia Document\nFormat Text Ver 1.0\nMaterial 1 {\n\t\"w\" col(1 1 1 1)\n}\n"
           "Object \"t\" {\n\tvertex 3 {\n\t\t0 0 0\n\t\t10 0 0\n\t\t0 10 0\n\t}\n"
           "\tface 1 {\n\t\t3 V(0 1 2) M(0)\n\t}\n}\nEof\n";
    // With only 7 and 8 unlocked, and 7 selected below, the grid holds all three looks at once:
    // selected, unlocked but not selected, and locked.
    Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    r.achi_flag.fill(0);
    r.achi_flag[7] = 1;
    r.achi_flag[8] = 1;
    // The page's left edge is 640 minus the strip position, so 640 puts it at 0 and 560 at 80. The
    // second pass shows that each x follows the strip.
    for (const float sx : {640.0f, 560.0f}) {
        float strip_x = sx, strip_y = 0.0f;
        const float x0 = 640 - sx;
        Achievement_room a(&strip_x, &strip_y);
        a.Enter();
        a.column = 1;
        a.row = 1;  // achievement 7, unlocked
        a.frame = 50;
        test_control::Record_draws(true);
        a.Draw();
        // This copy has to outlive the checks below, because picture points into it.
        const std::vector<test_control::Draw_call> d = test_control::Draws();
        test_control::Record_draws(false);
        const std::string at = "strip " + std::to_string(int(sx));
        std::vector<test_control::Draw_call> grid, models;
        const test_control::Draw_call* picture = nullptr;
        for (const auto& c : d) {
            // Half scale on the back buffer singles out the grid icons; the selection's picture is
            // drawn at full scale.
            if (c.op == "rotated" && c.scale == 0.5 && c.target == GFX_BACK_BUFFER) grid.push_back(c);
            if (c.op == "rotated" && c.scale == 1 && c.xy == std::vector<float>{x0 + 537, 80}) picture = &c;
            if (c.op == "model") models.push_back(c);
        }
        ASSERT_EQ(grid.size(), 30u) << at;
        for (int n = 0; n < 30; ++n) {
            const auto& g = grid[std::size_t(n)];
            // The grid has six columns, 70 pixels apart, filled row by row. Icon 8 is column 2,
            // row 1, so it belongs at (x0 + 182, 112). Both divisions by 6 are done on whole
            // numbers.
            EXPECT_EQ(g.xy, (std::vector<float>{x0 + 42 + 70 * float(n % 6), 42 + 70 * float(n / 6)})) << at << " " << n;
            EXPECT_EQ(g.bright_r, n == 7 ? 255 : n == 8 ? 100 : 0) << at << " " << n;
            EXPECT_EQ(g.blend_mode, 0) << at << " " << n;
        }
        ASSERT_NE(picture, nullptr) << at;
        EXPECT_EQ(picture->bright_g, 255);
        // The coin turns a hundredth of a half turn a frame in its own 195 x 195 picture.
        ASSERT_EQ(models.size(), 1u) << at;
        draw_table::Expect_rows(models, 0,
                                {{0, 0, "rot_y", 50 * Pi / 100, 1e-5}, {0, 0, "pos_z", 300}, {0, 0, "pos_x", 0},
                                 {0, 0, "centre_x", 97}, {0, 0, "centre_y", 97}, {0, 0, "cam_z", 0},
                                 {0, 0, "cam_vertical", 0}, {0, 0, "sampling", 0}},
                                at);
        // The model goes to a separate target first, and the loop below finds that picture copied
        // to the back buffer.
        EXPECT_NE(models[0].target, GFX_BACK_BUFFER);
        bool coin_shown = false;
        for (const auto& c : d)
            if (c.op == "rotated" && c.w == 195 && c.h == 195) {
                coin_shown = true;
                EXPECT_EQ(c.xy, (std::vector<float>{x0 + 537, 267})) << at;
                EXPECT_EQ(c.target, GFX_BACK_BUFFER);
            }
        EXPECT_TRUE(coin_shown) << at;

        // A locked selection: a black picture and no coin.
        a.column = 0;
        // Column 0, row 0 is achievement 0, whose flag was cleared above.
        a.row = 0;
        test_control::Record_draws(true);
        a.Draw();
        int coins = 0;
        for (const auto& c : test_control::Draws()) {
            coins += c.op == "model" ? 1 : 0;
            if (c.op == "rotated" && c.scale == 1 && c.xy == std::vector<float>{x0 + 537, 80}) {
                EXPECT_EQ(c.bright_r, 0);
            }
        }
        test_control::Record_draws(false);
        EXPECT_EQ(coins, 0) << at;
    }
}

}  // namespace
