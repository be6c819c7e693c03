// The whole of a clip, for every draw form: a white draw that covers the screen leaves every pixel
// inside the clip white and every pixel outside it black, so the last row and column inside (x2 - 1,
// y2 - 1) and the first outside (x1 - 1, y1 - 1, x2, y2) show a clip cut one pixel wrong. The clips
// sit on and off the seams of the drawing bands (two workers draw bands of 120 rows, four of 60), on
// one thread and on several. A filled box is its own area the same way: x2 and y2 left out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Fnt.h"
#include "platform/Gfx_test_util.h"
#include "platform/Sys.h"

using namespace gfx_test;

namespace {

constexpr int W = 640, H = 480;
constexpr std::uint32_t White = 0xFFFFFFu;

struct Rect {
    int x1, y1, x2, y2;
    bool inside(int x, int y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
};

// Rows 120 and 239 begin and end bands of both counts; 59, 301 and the columns 7 and 632 are no seam.
constexpr Rect Clips[] = {{101, 120, 403, 240}, {7, 59, 633, 301}};

class Gfx_clip_edges : public ::testing::Test {
protected:
    void SetUp() override { reset_state(); }
    void TearDown() override {
        test_control::Set_draw_workers(0);  // the start-up count
        reset_state();
        for (int p : pics) Sys_Delete_handle(p);
    }
    static std::vector<std::uint32_t> Frame() {
        std::vector<std::uint32_t> px = test_control::Frame_pixels();
        for (auto& p : px) p &= 0xFFFFFFu;
        return px;
    }
    std::vector<int> pics;
};

TEST_F(Gfx_clip_edges, EveryFormFillsItsClipToTheEdgeAndNoFurther) {
    const int screen_pic = picture(W, H, std::vector<std::uint32_t>(std::size_t(W) * H, 0xFFFFFFFFu));
    const int small = picture(4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFFu));
    pics = {screen_pic, small};
    struct Form {
        const char* name;
        std::function<void()> draw;  // white over the whole screen
    };
    const Form forms[] = {
        {"image", [&] { Gfx_Draw_image(0, 0, screen_pic, 0); }},
        {"rotated", [&] { Gfx_Draw_rotated_f(320.0f, 240.0f, 1.0, 0.0, screen_pic, 0, 0); }},
        {"stretched", [&] { Gfx_Draw_stretched(0, 0, W, H, small, 0); }},
        {"quad", [&] { Gfx_Draw_quad(0, 0, W, 0, W, H, 0, H, small, 0); }},
        {"primitive",
         [&] {
             Vertex2d v[4] = {};
             const float xy[4][2] = {{0, 0}, {W, 0}, {0, H}, {W, H}};
             for (int i = 0; i < 4; ++i) {
                 v[i].x = xy[i][0];
                 v[i].y = xy[i][1];
                 v[i].u = xy[i][0] / W;
                 v[i].v = xy[i][1] / H;
                 v[i].r = v[i].g = v[i].b = v[i].a = 255;
             }
             Gfx_Draw_primitive(v, 4, 0, small, 0);
         }},
        {"box", [] { Gfx_Draw_box(0, 0, W, H, White, 1); }},
        // From the centre the farthest corner is sqrt(320^2 + 240^2) = 400 away.
        {"circle", [] { Gfx_Draw_circle(320, 240, 420, White, 1, 1); }},
        // One line per row, each from column 0 to 639 (the far end is left out).
        {"line",
         [] {
             for (int y = 0; y < H; ++y) Gfx_Draw_line(0, y, W, y, White, 1);
         }},
    };
    for (int workers : {1, 2, 4}) {
        test_control::Set_draw_workers(workers);
        for (const Form& f : forms)
            for (const Rect& c : Clips) {
                SCOPED_TRACE(std::string(f.name) + ", " + std::to_string(workers) + " workers, clip " +
                             std::to_string(c.x1) + "," + std::to_string(c.y1) + "-" + std::to_string(c.x2) +
                             "," + std::to_string(c.y2));
                reset_state();
                Gfx_Set_clip(c.x1, c.y1, c.x2, c.y2);
                f.draw();
                const std::vector<std::uint32_t> px = Frame();
                // The corners inside and the first pixels beyond each edge, by name.
                EXPECT_EQ(px[std::size_t(c.y1) * W + c.x1], White);
                EXPECT_EQ(px[std::size_t(c.y2 - 1) * W + (c.x2 - 1)], White);
                EXPECT_EQ(px[std::size_t(c.y1) * W + (c.x1 - 1)], 0u);
                EXPECT_EQ(px[std::size_t(c.y1 - 1) * W + c.x1], 0u);
                EXPECT_EQ(px[std::size_t(c.y2 - 1) * W + c.x2], 0u);
                EXPECT_EQ(px[std::size_t(c.y2) * W + (c.x2 - 1)], 0u);
                int wrong = 0, first_x = -1, first_y = -1;
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x)
                        if (px[std::size_t(y) * W + x] != (c.inside(x, y) ? White : 0u) && wrong++ == 0) {
                            first_x = x;
                            first_y = y;
                        }
                EXPECT_EQ(wrong, 0) << "first at " << first_x << "," << first_y;
            }
        // A filled box on the whole screen's clip: its own x2 and y2 are left out.
        for (const Rect& c : Clips) {
            SCOPED_TRACE("box " + std::to_string(c.x1) + "," + std::to_string(c.y1) + ", " +
                         std::to_string(workers) + " workers");
            reset_state();
            Gfx_Draw_box(c.x1, c.y1, c.x2, c.y2, White, 1);
            const std::vector<std::uint32_t> px = Frame();
            int wrong = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    wrong += px[std::size_t(y) * W + x] != (c.inside(x, y) ? White : 0u);
            EXPECT_EQ(wrong, 0);
            EXPECT_EQ(px[std::size_t(c.y2 - 1) * W + (c.x2 - 1)], White);
            EXPECT_EQ(px[std::size_t(c.y2 - 1) * W + c.x2], 0u);
            EXPECT_EQ(px[std::size_t(c.y2) * W + (c.x2 - 1)], 0u);
        }
    }
}

// Text has no known ink of its own: clipped, it leaves exactly the unclipped text's pixels inside the
// clip and nothing outside, and the unclipped text inks both sides of every edge, so a cut one
// pixel off shows.
TEST_F(Gfx_clip_edges, TextKeepsItsPixelsInsideTheClipOnly) {
    auto draw = [] {
        for (int y = -8; y < H; y += 6)
            for (int x : {0, 300})
                Fnt_Draw_format(x, y, 0xFFFFFF, L"%ls", L"HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH");
    };
    for (int workers : {1, 2, 4}) {
        test_control::Set_draw_workers(workers);
        reset_state();
        draw();
        const std::vector<std::uint32_t> whole = Frame();
        for (const Rect& c : Clips) {
            SCOPED_TRACE(std::to_string(workers) + " workers, clip " + std::to_string(c.x1) + "," +
                         std::to_string(c.y1));
            auto row_inked = [&](int y) {
                for (int x = c.x1; x < c.x2; ++x)
                    if (whole[std::size_t(y) * W + x] != 0) return true;
                return false;
            };
            auto column_inked = [&](int x) {
                for (int y = c.y1; y < c.y2; ++y)
                    if (whole[std::size_t(y) * W + x] != 0) return true;
                return false;
            };
            for (int y : {c.y1 - 1, c.y1, c.y2 - 1, c.y2}) EXPECT_TRUE(row_inked(y)) << "row " << y;
            for (int x : {c.x1 - 1, c.x1, c.x2 - 1, c.x2}) EXPECT_TRUE(column_inked(x)) << "column " << x;
            reset_state();
            Gfx_Set_clip(c.x1, c.y1, c.x2, c.y2);
            draw();
            const std::vector<std::uint32_t> px = Frame();
            int wrong = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const std::size_t i = std::size_t(y) * W + x;
                    wrong += px[i] != (c.inside(x, y) ? whole[i] : 0u);
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

}  // namespace
