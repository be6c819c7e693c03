// The title screen's layers at four title frames: dark under black, fading in, the dial sliding in
// under the white flash, and the dial's entries fading in; values worked out by hand from its
// timetable. Pictures are stand-in handles: op k is 9100 + k, the figure strips' tiles 9500 + k and
// 9510 + k, the line picture 9300.
#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "menus/Menu.h"

namespace {

using draw_table::Row;

class Title_layout : public Menu_test {
protected:
    Recording_changer changer;
    std::unique_ptr<Menu> m;
    void SetUp() override {
        Menu_test::SetUp();
        m = std::make_unique<Menu>(&changer);
        m->Initialize();
        for (int k = 0; k < 7; ++k) m->op[std::size_t(k)] = 9100 + k;
        for (int k = 0; k < 4; ++k) {
            m->figure_a[std::size_t(k)] = 9500 + k;
            m->figure_b[std::size_t(k)] = 9510 + k;
        }
        m->line_picture = 9300;
    }
    void TearDown() override {
        m->op.fill(-1);
        m->figure_a.fill(-1);
        m->figure_b.fill(-1);
        m->line_picture = -1;
        m->Finalize();
        m.reset();
        Menu_test::TearDown();
    }
    std::vector<test_control::Draw_call> Title_at(int c) {
        m->title_counter = c;
        m->frame = c;  // the title counts from the menu's first frame
        return menu_layout::Recorded([&] { m->Draw_title(); });
    }
};

// The layers from the tinted box to the figures, from draw k on, at frame t = c.
std::vector<Row> Shared_layers(int c, int k, double tint, double wide_y, double a_y, double b_y, double a_tile,
                               double b_tile, double ax, double bx) {
    const double w0 = (c / 2) % 2560 - 2560, w1 = (c / 2) % 2560;
    return {{c, k, "op_box", 0},         {c, k, "colour", 0xE3B36A},     {c, k, "alpha", tint},
            {c, k, "fill", 1},           {c, k, "x2", 640},              {c, k + 1, "img", 9102},
            {c, k + 1, "x", w0}, {c, k + 1, "y", wide_y}, {c, k + 1, "scale", 2},
            {c, k + 1, "alpha", 150},    {c, k + 2, "x", w1}, {c, k + 2, "y", wide_y},
            {c, k + 3, "img", 9500 + a_tile}, {c, k + 3, "x", ax},       {c, k + 3, "y", a_y},
            {c, k + 3, "alpha", 230},    {c, k + 4, "img", 9510 + b_tile}, {c, k + 4, "x", bx},
            {c, k + 4, "y", b_y},        {c, k + 4, "alpha", 230}};
}

// The two front bands from draw k on.
std::vector<Row> Bands(int c, int k, double middle_alpha, double low_alpha, double mid_y, double low_y) {
    const double m0 = c % 1280 - 1280, m1 = c % 1280, l0 = (2 * c) % 640 - 320, l1 = (2 * c) % 640 + 320;
    return {{c, k, "img", 9102},          {c, k, "x", m0},  {c, k, "y", mid_y},
            {c, k, "alpha", middle_alpha}, {c, k, "bright_r", 240},      {c, k, "scale", 1},
            {c, k + 1, "x", m1},    {c, k + 2, "img", 9102},       {c, k + 2, "x", l0},
            {c, k + 2, "y", low_y},       {c, k + 2, "scale", -0.5},     {c, k + 2, "angle", 3.14159265, 1e-6},
            {c, k + 2, "alpha", low_alpha}, {c, k + 2, "bright_g", 230},  {c, k + 3, "x", l1}};
}

TEST_F(Title_layout, UnderBlackAndFadingIn) {
    // c 30: an opaque black box between the back layers and the bands; the bands at 30 x 0.8333333
    // (24) and 30 x 1.75 (52).
    const std::vector<Row> at30 =
        std::vector<Row>{{30, 0, "img", 9100}, {30, 0, "x", 320}, {30, 0, "y", 240}, {30, 0, "blend", 0},
                         {30, 6, "op_box", 0}, {30, 6, "blend", 0}, {30, 6, "colour", 0}, {30, 6, "fill", 1},
                         {30, -1, "count", 11}} +
        Shared_layers(30, 1, 56, 309.2705, 306.7119, 407.3455, 0, 0, 707, 673) +
        Bands(30, 7, 24, 52, 305.6214, 402.3507);
    menu_layout::Expect(Title_at(30), 30, at30, "title");
    // c 90: the black box at 255 - 30 x 4.25 = 127; the bands at 30 x 2.5 + 50 and + 105.
    const std::vector<Row> at90 =
        std::vector<Row>{{90, 6, "op_box", 0}, {90, 6, "alpha", 127}, {90, 6, "blend", 1}, {90, -1, "count", 11}} +
        Shared_layers(90, 1, 66, 324.2705, 318.8794, 387.8790, 0, 2, 740 - 99, 700 - 81) +
        Bands(90, 7, 125, 180, 316.0748, 406.9223);
    menu_layout::Expect(Title_at(90), 90, at90, "title");
}

// c 130: the back pictures fading in (op 1 at 10 x 3.8333333), no black box, the dial 30 to the left
// of 880 with its ring of rings turned by c x pi/30, and the white flash at 255 - 10 x 12.75.
TEST_F(Title_layout, DialSlidesInUnderTheFlash) {
    const double pi = 3.14159265358979;
    std::vector<Row> at130 = {{130, 1, "img", 9101}, {130, 1, "x", 100}, {130, 1, "y", 260}, {130, 1, "alpha", 38},
                              {130, 2, "img", 9105}, {130, 2, "x", 340}, {130, 2, "y", 120}, {130, 2, "alpha", 220},
                              {130, 3, "img", 9106}, {130, 3, "y", 107}, {130, 3, "alpha", 250},
                              {130, 13, "op_circle_aa", 0}, {130, 13, "x", 850}, {130, 13, "y", 350},
                              {130, 13, "radius", 150}, {130, 13, "thickness", 5}, {130, 13, "alpha", 31},
                              {130, 14, "img", 9103}, {130, 14, "x", 850}, {130, 14, "angle", -pi / 2, 1e-6},
                              {130, 14, "alpha", 25}, {130, 15, "img", 9104}, {130, 15, "x", 850},
                              {130, 15, "scale", 0.9, 1e-6}, {130, 15, "alpha", 31},
                              {130, 16, "x", 775}, {130, 16, "y", 350 + 150 * 0.8660254, 1e-3},
                              {130, 16, "radius", 75}, {130, 16, "alpha", 12}, {130, 16, "colour", 0xFFFFFF},
                              // ring 1: 2pi/3 - pi/5 = 7pi/15
                              {130, 17, "x", 850 + 150 * std::cos(7 * pi / 15), 1e-3},
                              {130, 17, "y", 350 + 150 * std::sin(7 * pi / 15), 1e-3},
                              {130, 26, "op_box", 0}, {130, 26, "colour", 0xFFFFFF}, {130, 26, "alpha", 127},
                              {130, 26, "x2", 640}, {130, 26, "y2", 480}, {130, -1, "count", 27}};
    at130 = at130 + Shared_layers(130, 4, 69, 329.3444, 325.2323, 367.9957, 1, 3, 597, 583) +
            Bands(130, 9, 200, 255, 321.8691, 409.7724);
    menu_layout::Expect(Title_at(130), 130, at130, "title");
}

// c 210: the dial in place with its entries' boxes at (210 - 200) x 5 and lines at 10 x 6.375; entry 0
// at angle pi, entry 1 at 4pi/5.
TEST_F(Title_layout, DialEntriesFadeIn) {
    const double x1 = 640 - 150 * 0.80901699, y1 = 350 + 150 * 0.58778525;
    const std::vector<Row> at210 = {
        {210, 13, "op_circle_aa", 0}, {210, 13, "x", 640}, {210, 13, "blend", 0},
        {210, 14, "img", 9103}, {210, 14, "x", 640}, {210, 14, "alpha", 200},
        {210, 15, "img", 9104}, {210, 15, "alpha", 255}, {210, 15, "angle", 0},
        {210, 16, "op_box", 0}, {210, 16, "x", 420}, {210, 16, "y", 330}, {210, 16, "x2", 560}, {210, 16, "y2", 370},
        {210, 16, "alpha", 50}, {210, 16, "colour", 0},
        {210, 17, "img", 9300}, {210, 17, "x", 420}, {210, 17, "y", 370}, {210, 17, "x2", 560}, {210, 17, "y2", 330},
        {210, 17, "alpha", 63}, {210, 17, "bright_r", 255}, {210, 17, "bright_g", 100},
        {210, 18, "x", 490}, {210, 18, "y", 350}, {210, 18, "radius", 75}, {210, 18, "alpha", 100},
        {210, 19, "x", 448}, {210, 19, "y", 418}, {210, 19, "x2", 588}, {210, 19, "y2", 458},
        {210, 20, "x", x1 - 70, 1e-3}, {210, 20, "y", y1 + 20, 1e-3}, {210, 21, "x", x1, 1e-3},
        {210, 21, "y", y1, 1e-3}, {210, -1, "count", 46}};
    menu_layout::Expect(Title_at(210), 210, at210, "title");
}

}  // namespace
