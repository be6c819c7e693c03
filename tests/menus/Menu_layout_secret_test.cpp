// The secret scene's page and its black veil in each fade mode, from values worked out by hand.
// Pictures are stand-in handles: page p's picture 9700 + p, its text picture 9710 + p.
#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "menus/Secret_mode.h"

namespace {

using draw_table::Row;

using Secret_layout = Menu_test;

TEST_F(Secret_layout, PageAndVeilInEachFade) {
    Recording_changer ch;
    Secret_mode m(&ch);
    for (int p = 0; p < 4; ++p) {
        m.pictures[std::size_t(p)] = 9700 + p;
        m.text_pictures[std::size_t(p)] = 9710 + p;
    }
    struct Case {
        int page, mode, counter;
        double alpha;  // -1: no veil
    };
    // Fade in: 255 - 1.275 c; fade out: 2.125 c; cross-fade: 2.55 c up to 100 (black, 255, at 100,
    // where the page changes), then 255 - 2.55 (c - 100); each cut to a whole number.
    const Case cases[] = {{2, Secret_mode::Fade_in, 40, 204},   {2, Secret_mode::Fade_in, 160, 51},
                          {1, Secret_mode::Fade_out, 40, 85},   {1, Secret_mode::Fade_out, 120, 255},
                          {0, Secret_mode::Cross_fade, 60, 153}, {3, Secret_mode::Cross_fade, 100, 255},
                          {3, Secret_mode::Cross_fade, 140, 153}, {3, Secret_mode::Cross_fade, 133, 170},
                          {2, Secret_mode::Fade_in, 1, 253},     {3, 0, 0, -1}};
    int f = 0;
    for (const Case& c : cases) {
        m.page = c.page;
        m.fading = c.alpha >= 0 ? 1 : 0;
        m.fade_mode = c.mode;
        m.fade_counter = c.counter;
        const auto d = menu_layout::Recorded([&] { m.Draw(); });
        std::vector<Row> rows = {{f, 0, "img", 9700.0 + c.page}, {f, 0, "x", 330},   {f, 0, "y", 250},
                                 {f, 0, "scale", 1},            {f, 1, "img", 9710.0 + c.page},
                                 {f, 1, "x", 330},              {f, 1, "y", 250},
                                 {f, -1, "count", c.alpha >= 0 ? 3.0 : 2.0}};
        if (c.alpha >= 0)
            rows = rows + std::vector<Row>{{f, 2, "op_box", 0}, {f, 2, "x", 0},      {f, 2, "y", 0},
                                           {f, 2, "x2", 640},   {f, 2, "y2", 480},   {f, 2, "colour", 0},
                                           {f, 2, "fill", 1},   {f, 2, "alpha", c.alpha}, {f, 2, "blend", 1}};
        menu_layout::Expect(d, f, rows, "secret page " + std::to_string(c.page) + " mode " + std::to_string(c.mode));
        ++f;
    }
    m.pictures.fill(-1);
    m.text_pictures.fill(-1);
}

}  // namespace
