// Where the settings screen draws its options page and its pad page, from values worked out by hand.
#include <functional>

#include "../Draw_table.h"
#include "Menu_fixture.h"
#include "menus/Config.h"

namespace {

using Config_draws = Menu_test;

using draw_table::Recorded;

// Matches the whole string and keeps the draw order. The pointers lead into d, so d must outlive
// the result and stay unchanged.
std::vector<const test_control::Draw_call*> Texts(const std::vector<test_control::Draw_call>& d, const std::wstring& s) {
    std::vector<const test_control::Draw_call*> out;
    for (const auto& c : d)
        if (c.op == "text" && c.text == s) out.push_back(&c);
    return out;
}

TEST_F(Config_draws, OptionsPageRowsCursorAndVolumeBars) {
    files.Add(L"text_dat/config/etc_text.txt", u"\uFEFFMusic %d%%\nEffects %d%%\n");
    Sound_control& sound = Singleton<Sound_control>::Get();
    sound.music_volume = 128;
    sound.effect_volume = 255;
    // A strip at 640 gives x0 = 0 and one at 480 gives x0 = 160, so the second round shows that
    // the page moves with the strip.
    for (const float sx : {640.0f, 480.0f}) {
        float strip_x = sx, strip_y = 0.0f;
        const float x0 = 640 - sx;
        // Config gets the addresses of strip_x and strip_y, which are declared first and so
        // outlive it.
        Config c(&strip_x, &strip_y);
        c.Load_text();
        c.option_cursor = 2;
        const auto d = Recorded([&] { c.Draw(); });
        const std::string at = "strip " + std::to_string(int(sx));
        const auto arrows = Texts(d, L"→");
        ASSERT_FALSE(arrows.empty()) << at;
        // Rows lie 30 pixels apart from y 100, so cursor 2 puts the arrow at 100 + 2 x 30 = 160.
        EXPECT_EQ(arrows[0]->xy, (std::vector<float>{x0 + 80, 160})) << at;
        const auto music = Texts(d, L"Music 50%");  // 128 x 100 / 255
        ASSERT_EQ(music.size(), 1u) << at;
        EXPECT_EQ(music[0]->xy, (std::vector<float>{x0 + 100, 100})) << at;
        const auto effects = Texts(d, L"Effects 100%");
        ASSERT_EQ(effects.size(), 1u) << at;
        EXPECT_EQ(effects[0]->xy, (std::vector<float>{x0 + 100, 130})) << at;
        // The white fills of the two bars: 128 x 200 / 255 = 100 and the full 200 pixels.
        std::vector<test_control::Draw_call> fills;
        for (const auto& b : d)
            if (b.op == "box" && b.fill != 0 && b.colour == 0xFFFFFF && b.xy[0] == x0 + 270) fills.push_back(b);
        // Both fills must exist before indices 0 and 1 are looked up.
        ASSERT_EQ(fills.size(), 2u) << at;
        draw_table::Expect_rows(fills, 0,
                                {{0, 0, "y", 105}, {0, 0, "y2", 115}, {0, 0, "x2", x0 + 370, 1}, {0, 1, "y", 140},
                                 {0, 1, "y2", 150}, {0, 1, "x2", x0 + 470}},
                                at);
        // The blend check runs inside the match, so without this flag a missing or moved panel
        // would pass unnoticed.
        bool panel = false;
        for (const auto& b : d)
            if (b.op == "box" && b.fill != 0 && b.colour == 0 && b.xy == std::vector<float>{x0 + 30, 60, x0 + 610, 320}) {
                panel = true;
                EXPECT_EQ(b.blend_value, 150);
            }
        EXPECT_TRUE(panel) << at;
    }
}

}  // namespace
