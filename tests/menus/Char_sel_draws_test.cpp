// The ship selection's character page: the stat bars that grow toward the ship's ratings and the
// carousel that its camera slides, from values worked out by hand.
#include <functional>

#include "../Draw_table.h"
#include "Menu_fixture.h"
#include "data/Boss_info.h"
#include "menus/Char_sel.h"

namespace {

float strip_x = 1920.0f, strip_y = 0.0f;  // the character page in view

class Char_sel_draws : public Menu_test {
protected:
    static std::vector<test_control::Draw_call> Recorded(const std::function<void()>& draw) {
        return draw_table::Recorded(draw);
    }
    // The white 5-pixel bars of the stat rows, top to bottom.
    static std::vector<test_control::Draw_call> Bars(const std::vector<test_control::Draw_call>& d) {
        std::vector<test_control::Draw_call> out;
        for (const auto& c : d)
            if (c.op == "box" && c.colour == 0xFFFFFF && c.fill != 0 && c.xy[3] - c.xy[1] == 5) out.push_back(c);
        return out;
    }
};

// Each shown value moves 10 a frame toward 50 x the rating and stops there; the bar starts at x 270
// and is as long as the shown value.
TEST_F(Char_sel_draws, StatBarsGrowTenAFrameToFiftyTimesTheRating) {
    Singleton<Boss_info>::Get().ships[0].stats = {3, 7, 1, 5, 2, 4};
    Char_sel c(&strip_x, &strip_y);
    Singleton<STG_set>::Get().extra = 0;
    c.Load_jiki();
    c.step = 2;
    c.pick1 = 0;
    const struct {
        int frame;
        std::array<double, 5> lengths;
    } rows[] = {
        {1, {10, 10, 10, 10, 10}},
        {5, {50, 50, 50, 50, 50}},
        {10, {100, 100, 50, 100, 100}},
        {15, {150, 150, 50, 150, 100}},
        {30, {150, 300, 50, 250, 100}},
        {40, {150, 350, 50, 250, 100}},
    };
    int drawn = 0;
    for (const auto& r : rows) {
        std::vector<test_control::Draw_call> d;
        while (drawn < r.frame) {
            d = Recorded([&] { c.Draw_jiki(); });
            ++drawn;
        }
        const auto bars = Bars(d);
        ASSERT_EQ(bars.size(), 5u) << r.frame;
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(bars[i].xy[0], 270) << r.frame << " row " << i;
            EXPECT_EQ(bars[i].xy[2] - bars[i].xy[0], r.lengths[i]) << r.frame << " row " << i;
        }
        for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(bars[i].xy[1] - bars[i - 1].xy[1], 35) << "rows 35 apart";
    }
    // The sixth rating is drawn as stars, 30 pixels apart from (290, 300).
    std::vector<test_control::Draw_call> stars;
    c.op_pictures[1] = 9500;  // a stand-in star
    for (const auto& d : Recorded([&] { c.Draw_jiki(); }))
        if (d.img == c.op_pictures[1] && d.op == "rotated") stars.push_back(d);
    c.op_pictures[1] = -1;
    ASSERT_EQ(stars.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(stars[std::size_t(k)].xy[0], 290 + 30 * k);
        EXPECT_EQ(stars[std::size_t(k)].xy[1], 300);
        EXPECT_DOUBLE_EQ(stars[std::size_t(k)].scale, 0.75);
    }
}

// The carousel: portrait i at (P + (150, 250) + O - C), the camera C sliding to the chosen
// character's place over 20 frames; the others dark, the chosen one bright and last.
TEST_F(Char_sel_draws, CarouselFollowsItsCamera) {
    Char_sel c(&strip_x, &strip_y);
    Singleton<STG_set>::Get().extra = 0;
    c.Load_jiki();
    for (int i = 0; i < Char_sel::ship_count; ++i) c.jiki[std::size_t(i)].portrait = 9400 + i;
    c.step = 2;
    Hold({2});  // right: the next character
    c.Update();
    Hold();
    EXPECT_EQ(c.pick1, 1);
    for (int f = 1; f < 25; ++f) c.Update();  // the slide has ended
    const auto& target = c.jiki[1];
    EXPECT_NEAR(c.camera.x, target.px, 1e-3);
    EXPECT_NEAR(c.camera.y, target.py, 1e-3);
    std::vector<test_control::Draw_call> portraits;
    for (const auto& d : Recorded([&] { c.Draw_jiki(); }))
        if (d.img >= 9400 && d.img < 9400 + Char_sel::ship_count) portraits.push_back(d);
    ASSERT_EQ(portraits.size(), std::size_t(Char_sel::ship_count));
    for (const auto& d : portraits) {
        const int i = d.img - 9400;
        const auto& j = c.jiki[std::size_t(i)];
        EXPECT_NEAR(d.xy[0], j.px + 150 + j.ox - target.px, 1e-3) << i;
        EXPECT_NEAR(d.xy[1], j.py + 250 + j.oy - target.py, 1e-3) << i;
        if (i != 1) {
            EXPECT_EQ(d.bright_r, 0) << i;
        }
    }
    const auto& chosen = portraits.back();
    EXPECT_EQ(chosen.img, 9401);
    EXPECT_NEAR(chosen.xy[0], 150 + target.ox, 1e-3);
    EXPECT_NEAR(chosen.xy[1], 250 + target.oy, 1e-3);
    EXPECT_EQ(chosen.bright_r, 255);
    for (auto& j : c.jiki) j.portrait = -1;  // stand-ins: nothing to release
}

}  // namespace
