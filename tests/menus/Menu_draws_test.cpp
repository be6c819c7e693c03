// Where the main-menu dial draws its parts, at rest, mid-slide and mid-turn, and the title's fades,
// from tables worked out by hand. Pictures are stand-in handles: op k is 9100 + k, label i 9200 + i,
// the line picture 9300.
#include <cmath>
#include <functional>

#include "../Draw_table.h"
#include "Menu_fixture.h"
#include "menus/Menu.h"

namespace {

using draw_table::Row;
// Cut after twelve decimals; the error is below 1e-12, far under the tightest tolerance of 1e-9
// used here.
constexpr double Pi = 3.141592653589;

// Starts a Menu for each test and gives its pictures fixed handle numbers, so that a recorded draw
// can be traced to its picture by img alone. changer is declared before m because the menu is
// given its address and must not outlive it.
class Menu_draws : public Menu_test {
protected:
    Recording_changer changer;
    std::unique_ptr<Menu> m;
    void SetUp() override {
        Menu_test::SetUp();
        m = std::make_unique<Menu>(&changer);
        m->Initialize();
        Stand_ins();
    }
    // The menu is finalized and destroyed while the base fixture is still up, in reverse of SetUp,
    // so the base TearDown comes last.
    void TearDown() override {
        // The stand-ins are no pictures of the menu's to release.
        m->op.fill(-1);
        m->head.fill(-1);
        m->line_picture = -1;
        m->Finalize();
        m.reset();
        Menu_test::TearDown();
    }
    void Stand_ins() {
        for (int k = 0; k < 7; ++k) m->op[std::size_t(k)] = 9100 + k;
        for (int i = 0; i < 10; ++i) m->head[std::size_t(i)] = 9200 + i;
        m->line_picture = 9300;
    }
    static std::vector<test_control::Draw_call> Recorded(const std::function<void()>& draw) {
        return draw_table::Recorded(draw);
    }
};

// One entry of the dial at draws 3 + 4 i .. 6 + 4 i: its box, its line, its ring and its label.
std::vector<Row> Entry(int i, double x, double y, int level) {
    // Draws 0 to 2 belong to the hub and four go to each entry: entry 9 starts at 3 + 4 x 9 = 39
    // and ends at 42.
    const int d = 3 + 4 * i;
    // The box has whole-pixel corners, hence trunc; line, ring and label keep their fractions and
    // get a tolerance of 0.001. The line picture's y and y2 are swapped against the box's.
    return {{0, d, "x", std::trunc(x - 75)}, {0, d, "y", std::trunc(y - 20)}, {0, d, "x2", std::trunc(x + 75)},
            {0, d, "y2", std::trunc(y + 20)}, {0, d, "alpha", 200}, {0, d, "blend", 1}, {0, d, "colour", 0},
            {0, d + 1, "img", 9300}, {0, d + 1, "x", x - 75, 1e-3}, {0, d + 1, "y", y + 20, 1e-3},
            {0, d + 1, "x2", x + 75, 1e-3}, {0, d + 1, "y2", y - 20, 1e-3}, {0, d + 1, "blend", 0},
            {0, d + 1, "bright_g", 100}, {0, d + 2, "x", x, 1e-3}, {0, d + 2, "y", y, 1e-3},
            {0, d + 2, "radius", 70}, {0, d + 2, "alpha", 100}, {0, d + 2, "colour", 0xFFFFFF},
            {0, d + 3, "img", 9200.0 + i}, {0, d + 3, "x", x, 1e-3}, {0, d + 3, "y", y, 1e-3},
            {0, d + 3, "blend", 0}, {0, d + 3, "bright_r", double(level)}, {0, d + 3, "scale", 1}};
}
// The three draws share x = 640 - sx. The second one turns with the dial's angle d, and the ring's
// radius of 150 is the distance at which the entries sit.
std::vector<Row> Hub(double sx, double d) {
    return {{0, 0, "img", 9103},        {0, 0, "x", 640 - sx},  {0, 0, "y", 350},      {0, 0, "angle", -Pi / 2, 1e-9},
            {0, 0, "alpha", 200},       {0, 0, "blend", 1},     {0, 1, "img", 9104},   {0, 1, "x", 640 - sx},
            {0, 1, "scale", 0.9, 1e-9}, {0, 1, "angle", d, 1e-9}, {0, 1, "blend", 0},  {0, 2, "op_circle_aa", 0},
            {0, 2, "x", 640 - sx},      {0, 2, "y", 350},       {0, 2, "radius", 150}, {0, 2, "thickness", 5},
            {0, 2, "colour", 0}};
}

TEST_F(Menu_draws, DialAtRestMidSlideAndMidTurn) {
    const auto at = [](double sx, double d, int i, double& x, double& y) {
        // Entries are Pi / 5 apart. At rest entry 0 has a = Pi and stands at (490, 350). The strip
        // adds 3 Pi over 640 pixels, so at sx = 320 a is 2.5 Pi and entry 0 stands at (320, 500).
        const double a = sx * 3 * Pi / 640 + Pi - i * Pi / 5 + d;
        x = float(std::cos(a) * 150 + 640 - sx);  // placed in single precision
        y = float(std::sin(a) * 150 + 350);
    };
    const struct {
        const char* name;
        float sx;
        int cursor, direction, turn;
        bool extra;
        // The dial's angle: Pi / 5 per entry at rest, and while turning Pi / 50 per turn frame
        // away from the entry being left. From 0 to 1 at frame 5 that is 5 Pi / 50 = Pi / 10; from
        // 9 back to 8 at frame 3 it is 9 Pi / 5 - 3 Pi / 50.
        double d;
    } cases[] = {
        {"at rest", 0, 0, 0, 0, false, 0},
        {"half-way to the first page", 320, 0, 0, 0, false, 0},
        {"turning to entry 1", 0, 1, 1, 5, true, Pi / 10},
        {"turning back to entry 8", 0, 8, -1, 3, false, 9 * Pi / 5 - 3 * Pi / 50},
    };
    for (const auto& c : cases) {
        m->strip.x = c.sx;
        m->cursor = c.cursor;
        m->turn_direction = c.direction;
        m->turn_frame = c.turn;
        Singleton<SAVE_dat>::Get().save_rec.secret_seen = c.extra ? 1 : 0;
        const auto d = Recorded([&] { m->Draw_main_menu(); });
        std::vector<Row> rows = Hub(c.sx, c.d);
        for (int i = 0; i < 10; ++i) {
            double x = 0, y = 0;
            at(c.sx, c.d, i, x, y);
            // The chosen label is at full brightness. Entry 1 is darker than its neighbours while
            // secret_seen is 0, at 50 instead of 105.
            int level = i == c.cursor ? 255 : 105;
            if (i == 1 && !c.extra) level = i == c.cursor ? 100 : 50;
            rows = rows + Entry(i, x, y, level);
        }
        rows.push_back({0, 43, "x", -c.sx});
        rows.push_back({0, 43, "y", 440});
        rows.push_back({0, 43, "colour", 0});
        // Index -1 asks for the number of draws: 3 for the hub, 10 x 4 for the entries and 1 for
        // the version text.
        rows.push_back({0, -1, "count", 44});
        // Hub's op_circle_aa row names a kind of draw, not a numeric field, so it is dropped
        // before the comparison; the op of draw 2 is checked as text below.
        std::erase_if(rows, [](const Row& r) { return std::string_view(r.field) == "op_circle_aa"; });
        draw_table::Expect_rows(d, 0, rows, c.name);
        ASSERT_EQ(d.size(), 44u);
        EXPECT_EQ(d[43].text, L"ver 1.20f");
        EXPECT_EQ(d[2].op, "circle_aa");
    }
    // A chosen start darkens the menu by 12 a frame.
    m->strip.x = 0;
    // 5 x 12 = 60, in one box laid over the other 44 draws. At 25 the product would be 300, which
    // is held at 255.
    m->start_wait = 5;
    auto d = Recorded([&] { m->Draw_main_menu(); });
    ASSERT_EQ(d.size(), 45u);
    draw_table::Expect_rows(d, 0, {{0, 44, "alpha", 60}, {0, 44, "x2", 640}, {0, 44, "y2", 480}, {0, 44, "colour", 0}},
                            "start wait");
    m->start_wait = 25;
    d = Recorded([&] { m->Draw_main_menu(); });
    draw_table::Expect_rows(d, 0, {{0, 44, "alpha", 255}}, "start wait");
}

// The backdrop's layers at frame t = 1250.
TEST_F(Menu_draws, BackdropLayers) {
    m->frame = 1250;
    const double t = 1250;
    const auto d = Recorded([&] { m->Draw_background(); });
    // Picked by handle, so the six layers keep their indices wherever the other draws fall. They
    // form three pairs whose copies lie 2560, 1280 and 640 pixels apart, in proportion to the
    // scales 2, 1 and 0.5.
    std::vector<test_control::Draw_call> op2;
    for (const auto& c : d)
        if (c.img == 9102) op2.push_back(c);
    ASSERT_EQ(op2.size(), 6u);
    // t = 1250 makes two of the sines easy to check by hand: 1250 Pi / 300 gives 0.5 and y4 = 315,
    // and 1250 Pi / 500 gives 1 and y6 = 330. y7 comes to about 380.4.
    const double y4 = std::sin(t * Pi / 300) * 30 + 300, y6 = std::sin(t * Pi / 500) * 30 + 300,
                 y7 = std::sin(t * Pi / 800) * 20 + 400;
    draw_table::Expect_rows(op2, 0,
                            {{0, 0, "x", 625 - 2560}, {0, 0, "y", y4, 1e-3}, {0, 0, "scale", 2}, {0, 0, "alpha", 150},
                             {0, 1, "x", 625}, {0, 2, "x", 1250 - 1280}, {0, 2, "y", y6, 1e-3}, {0, 2, "scale", 1},
                             {0, 2, "alpha", 200}, {0, 2, "bright_r", 240}, {0, 3, "x", 1250},
                             {0, 4, "x", 2500 % 640 - 320}, {0, 4, "y", y7, 1e-3}, {0, 4, "scale", -0.5},
                             {0, 4, "angle", Pi, 1e-9}, {0, 4, "blend", 0}, {0, 4, "bright_g", 230},
                             {0, 5, "x", 2500 % 640 + 320}, {0, 2, "y", 330, 1e-3}, {0, 0, "y", 315, 1e-3}},
                            "op 2");
    ASSERT_GE(d.size(), 5u);
    draw_table::Expect_rows(d, 0,
                            {{0, 0, "img", 9100}, {0, 0, "x", 320}, {0, 0, "y", 240}, {0, 1, "img", 9101},
                             {0, 1, "x", 100}, {0, 1, "y", 260}, {0, 1, "alpha", 230}, {0, 2, "img", 9105},
                             {0, 2, "alpha", 220}, {0, 3, "img", 9106}, {0, 3, "y", 107}, {0, 3, "alpha", 250},
                             {0, 4, "colour", 0xE3B36A}, {0, 4, "alpha", double(int(std::sin(t * Pi / 300) * 20 + 50))}},
                            "backdrop");
}

// The title's timings: the black that lifts, the layers that fade in, the flash at 120 and the dial
// that slides in from the right until 200.
TEST_F(Menu_draws, TitleFadesAndTheDialSlidingIn) {
    // The op1 column fits a rise of 230 / 60 a frame from 120 on: 10 frames give 38 and 30 give
    // 115, while 70 would give 268 but stop at 230, the alpha op 1 has in the backdrop.
    const struct {
        int c;
        double op1, black, ring_layer, low_layer, flash;  // alphas; -1: not drawn
    } rows[] = {
        {30, -1, 255, 25, 52, -1},
        {90, -1, 127, 125, 180, -1},
        {130, 38, -1, 200, 255, 127},
        {150, 115, -1, 200, 255, -1},
        {190, 230, -1, 200, 255, -1},
    };
    for (const auto& r : rows) {
        m->title_counter = r.c;
        m->frame = 0;
        m->strip.x = 0;
        const auto d = Recorded([&] { m->Draw_title(); });
        const std::string at = "c " + std::to_string(r.c);
        std::vector<test_control::Draw_call> op1, black, ring_layer, low_layer, flash, rings;
        // Which layers are drawn changes with the counter, so the indices are not fixed and the
        // draws are sorted by what they show. The scales 1 and -0.5 are exact in binary, so == can
        // pick them out.
        for (const auto& c : d) {
            if (c.img == 9101) op1.push_back(c);
            if (c.op == "box" && c.colour == 0 && c.xy == std::vector<float>{0, 0, 640, 480}) black.push_back(c);
            if (c.img == 9102 && c.scale == 1) ring_layer.push_back(c);
            if (c.img == 9102 && c.scale == -0.5) low_layer.push_back(c);
            if (c.op == "box" && c.colour == 0xFFFFFF && c.xy == std::vector<float>{0, 0, 640, 480}) flash.push_back(c);
            if (c.op == "circle_aa" && c.radius == 150) rings.push_back(c);
        }
        // Blend mode 0 draws opaque, so the blend value recorded with it means nothing and counts
        // as 255.
        const auto alpha = [](const test_control::Draw_call& c) { return c.blend_mode == 0 ? 255 : c.blend_value; };
        EXPECT_EQ(op1.size(), r.op1 < 0 ? 0u : 1u) << at;
        if (!op1.empty()) {
            EXPECT_NEAR(alpha(op1[0]), r.op1, 1) << at;
        }
        EXPECT_EQ(black.size(), r.black < 0 ? 0u : 1u) << at;
        if (!black.empty()) {
            EXPECT_NEAR(alpha(black[0]), r.black, 1) << at;
        }
        ASSERT_EQ(ring_layer.size(), 2u) << at;
        EXPECT_NEAR(alpha(ring_layer[0]), r.ring_layer, 1) << at;
        ASSERT_EQ(low_layer.size(), 2u) << at;
        EXPECT_NEAR(alpha(low_layer[1]), r.low_layer, 1) << at;
        EXPECT_EQ(flash.size(), r.flash < 0 ? 0u : 1u) << at;
        if (!flash.empty()) {
            EXPECT_NEAR(alpha(flash[0]), r.flash, 1) << at;
        }
        // Before 120 there is no dial, so the rows for 30 and 90 expect no ring.
        if (r.c >= 120 && r.c < 200) {
            // The dial slides in: its ring 3 pixels further left each frame from x 880.
            const int s = r.c - 120;
            ASSERT_EQ(rings.size(), 1u) << at;
            // s = 10 gives x 850 and s = 70 gives 670. Carried on to s = 80, the sums reach x 640
            // and alpha 255, the place where the dial rests in the main menu, so the slide ends
            // without a jump.
            EXPECT_EQ(rings[0].xy, (std::vector<float>{float(880 - 3 * s), 350})) << at;
            EXPECT_NEAR(alpha(rings[0]), int(s * 3.1875), 1) << at;
        } else {
            EXPECT_TRUE(rings.empty()) << at;
        }
    }
}

}  // namespace
