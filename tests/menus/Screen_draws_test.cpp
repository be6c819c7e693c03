// Where the music room draws its list, cursor row and info panel, at rest and with the strip half-way
// in, from values worked out by hand.
#include <functional>

#include "../Draw_table.h"
#include "Menu_fixture.h"
#include "menus/Music_room.h"

namespace {

using Screen_draws = Menu_test;

using draw_table::Recorded;

const test_control::Draw_call* Text(const std::vector<test_control::Draw_call>& d, const std::wstring& s) {
    for (const auto& c : d)
        if (c.op == "text" && c.text == s) return &c;
    return nullptr;
}

TEST_F(Screen_draws, MusicRoomListAndInfoPanel) {
    files.Add(L"text_dat/music/bgm_text_STAGE_00.txt", u"\uFEFFOpening\nfirst\n");
    files.Add(L"text_dat/music/bgm_text_ETC_00.txt", u"\uFEFFMenu theme\nline a\nline b\nline c\nline d\nline e\n");
    for (const float sx : {640.0f, 320.0f}) {
        float strip_x = sx, strip_y = 0.0f;
        const float x0 = 640 - sx;
        Music_room m(&strip_x, &strip_y);
        m.Enter();
        Hold();
        for (int f = 0; f < 12; ++f) m.Update();  // the scroll and the panel have come to rest
        m.info_fade = 255;
        const auto d = Recorded([&] { m.Draw(); });
        const std::string at = "strip " + std::to_string(int(sx));
        const auto* arrow = Text(d, L"→");
        ASSERT_NE(arrow, nullptr) << at;
        EXPECT_EQ(arrow->xy, (std::vector<float>{x0 + 10, 92})) << at;
        const auto* first = Text(d, L"01:Opening");
        ASSERT_NE(first, nullptr) << at;
        EXPECT_EQ(first->xy, (std::vector<float>{x0 + 30, 90})) << at;
        int unheard = 0;
        for (const auto& c : d)
            if (c.op == "text" && c.text == L"??????????") {
                EXPECT_EQ(c.xy[0], x0 + 30) << at;
                EXPECT_EQ(c.xy[1], 90 + 30 * (unheard + 1)) << at;
                ++unheard;
            }
        EXPECT_EQ(unheard, 14) << at << ": entries 1 to 14 are drawn, unheard";
        // The panel at rest (its offset 80) and fully faded in: the title 10 lower, the lines in place.
        const auto* title = Text(d, L"Menu theme");
        ASSERT_NE(title, nullptr) << at;
        EXPECT_EQ(title->xy, (std::vector<float>{x0 + 180, 140})) << at;
        EXPECT_EQ(title->blend_mode, GFX_BLEND_ALPHA);
        EXPECT_EQ(title->blend_value, 255);
        // Block line 1 stays empty: the file's lines after the title start at block line 2 (k = 1), and
        // the fifth file line (block line 6) is not shown.
        const wchar_t* lines[] = {nullptr, L"line a", L"line b", L"line c", L"line d"};
        EXPECT_EQ(Text(d, L"line e"), nullptr);
        for (int k = 1; k < 5; ++k) {
            const auto* l = Text(d, lines[k]);
            ASSERT_NE(l, nullptr) << at << " line " << k;
            EXPECT_EQ(l->xy, (std::vector<float>{x0 + 180, float(160 + 20 * k)})) << at << " line " << k;
        }
        // Half faded in: the title 5 lower than its start, line k (30 + 5 k) / 2 above its place.
        m.info_fade = 127;
        const double f = 127.0 / 255;
        const auto half = Recorded([&] { m.Draw(); });
        title = Text(half, L"Menu theme");
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->xy[1], int(130 + 10 * f), 1) << at;
        EXPECT_EQ(title->blend_value, 127);
        for (int k = 1; k < 5; ++k) {
            const auto* l = Text(half, lines[k]);
            ASSERT_NE(l, nullptr);
            EXPECT_NEAR(l->xy[1], int(160 + 20 * k - (30 + 5 * k) + (30 + 5 * k) * f), 1) << at << " line " << k;
        }
        // The cursor's band.
        bool band = false;
        for (const auto& c : d)
            if (c.op == "box" && c.fill != 0 && c.colour == 0 && c.xy[1] == 90 && c.xy[3] == 110) {
                band = true;
                EXPECT_EQ(c.blend_value, 150) << at;
            }
        EXPECT_TRUE(band) << at;
    }
}

// One step down scrolls the list by 30 over 10 frames; only entries from 5 above to 14 below the
// cursor are drawn.
TEST_F(Screen_draws, MusicRoomListScrollsWithTheCursor) {
    float strip_x = 640.0f, strip_y = 0.0f;
    Music_room m(&strip_x, &strip_y);
    m.Enter();
    m.cursor = 20;
    m.scroll.x = 0;
    m.scroll.y = 600;  // at rest on entry 20
    Hold();
    const auto d = Recorded([&] { m.Draw(); });
    std::vector<float> ys;
    for (const auto& c : d)
        if (c.op == "text" && c.text == L"??????????") ys.push_back(c.xy[1]);
    ASSERT_EQ(ys.size(), 20u);  // entries 15 to 34
    EXPECT_EQ(ys.front(), 90 + 30 * 15 - 600);
    EXPECT_EQ(ys.back(), 90 + 30 * 34 - 600);
}

}  // namespace
