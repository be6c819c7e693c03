// Each page of the in-run menus, drawn as the run draws it: which text lines, in which font, where.
// The recorder gives the lines and their places; the font shows only in the pixels, so each row is
// also compared, pixel for pixel, with a frame drawn by the font the page should use.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "STG_main_test_support.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Test_control.h"
#include "player/Player_control.h"

namespace {

struct Text_draw {
    std::wstring text;
    int x, y;
};

class Menu_pages_draw : public Run_test {
public:
    struct Box {
        int x1, y1, x2, y2;
    };

protected:
    void TearDown() override {
        test_control::Record_draws(false);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        Gfx_Clear_screen();
        Run_test::TearDown();
    }

    // Every line of every file different, and of a different width in each font.
    static void Fill_texts(STG_main& s) {
        for (std::size_t f = 0; f < s.texts.size(); ++f)
            for (std::size_t k = 0; k < STG_main::Text_lines; ++k) {
                std::wstring t = L"f" + std::to_wstring(f) + L" line " + std::to_wstring(k) + L" Wm";
                t.resize(std::min<std::size_t>(t.size(), STG_main::Text_width - 1));
                auto& line = s.texts[f][k];
                line.fill(L'\0');
                std::copy(t.begin(), t.end(), line.begin());
            }
    }

    // The lines of one file centred on cx from y0, brackets round one line: `gap` is the right
    // bracket's distance from the line's end.
    static std::vector<Text_draw> Centred(const STG_main& s, int file, int font, int cx, int y0, int bracket,
                                          int gap) {
        std::vector<Text_draw> out;
        for (int k = 0; k < STG_main::Text_lines; ++k) {
            const std::wstring line = s.texts[static_cast<std::size_t>(file)][static_cast<std::size_t>(k)].data();
            const int w = Fnt_Text_width(font, line.c_str());
            const int x = cx - w / 2, y = y0 + 20 * k;
            out.push_back({line, x, y});
            if (k == bracket) {
                out.push_back({L"[", x - 15, y});
                out.push_back({L"]", x + w + gap, y});
            }
        }
        return out;
    }

    static std::vector<Text_draw> Recorded_texts() {
        std::vector<Text_draw> out;
        for (const test_control::Draw_call& d : test_control::Draws())
            if (d.op == "text") out.push_back({d.text, static_cast<int>(d.xy[0]), static_cast<int>(d.xy[1])});
        return out;
    }

    // The frame the page should give: black, the white frames of its panels, its texts in `font`.
    static std::vector<std::uint32_t> Reference(const std::vector<Box>& frames, const std::vector<Text_draw>& texts,
                                                int font, int alpha) {
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        Gfx_Clear_screen();
        for (const Box& b : frames) Gfx_Draw_box(b.x1, b.y1, b.x2, b.y2, Gfx_Make_color(255, 255, 255), 0);
        Gfx_Set_blend(alpha < 0 ? GFX_BLEND_NONE : GFX_BLEND_ALPHA, alpha < 0 ? 0 : alpha);
        for (const Text_draw& t : texts) Fnt_Draw_text(t.x, t.y, Gfx_Make_color(255, 255, 255), font, t.text.c_str());
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        return test_control::Frame_pixels();
    }

    struct Page {
        const char* name;
        std::function<void(STG_main&)> set_up;
        std::function<void(STG_main&)> draw;
        std::function<std::vector<Text_draw>(const STG_main&)> want;
        int font_slot;  // 0-3: the run's fonts; -1: the default font
        int alpha;      // the text's blend value; -1: no blend
        std::vector<Box> frames;
    };

    void Check(const Page& p) {
        SCOPED_TRACE(p.name);
        STG_main s;
        Fill_texts(s);
        p.set_up(s);
        const int font = p.font_slot < 0 ? -1 : s.fonts[static_cast<std::size_t>(p.font_slot)];
        const std::vector<Text_draw> want = p.want(s);

        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        Gfx_Clear_screen();
        test_control::Record_draws(true);
        p.draw(s);
        const std::vector<Text_draw> got = Recorded_texts();
        test_control::Record_draws(false);
        const std::vector<std::uint32_t> drawn = test_control::Frame_pixels();

        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].text, want[i].text) << i;
            EXPECT_EQ(got[i].x, want[i].x) << i;
            EXPECT_EQ(got[i].y, want[i].y) << i;
        }
        EXPECT_TRUE(drawn == Reference(p.frames, want, font, p.alpha)) << "not the pixels of the expected font";

        // The row tells the fonts apart: the same texts in any other font give other pixels.
        for (int other : {-1, s.fonts[0], s.fonts[1], s.fonts[2], s.fonts[3]}) {
            if (other == font) continue;
            EXPECT_FALSE(drawn == Reference(p.frames, want, other, p.alpha)) << other;
        }
    }
};

// The play area is (120, 20) 400 x 440: centre x 120 + 400 / 2 = 320, first line at 20 + 120 = 140.
constexpr int Cx = 320, Y0 = 140;
// Pause panel and game-over quit panel: the whole play area.
constexpr Menu_pages_draw::Box Play_area{120, 20, 520, 460};

TEST_F(Menu_pages_draw, PausePages) {
    auto pause = [](int cursor, int page, int confirm) {
        return [=](STG_main& s) {
            s.game_state = GAME_state::Pause_menu;
            s.pause_fade = 20;  // text alpha 20 x 12.75 = 255
            s.pause_cursor = cursor;
            s.pause_page = page;
            s.confirm_cursor = confirm;
        };
    };
    auto draw = [](STG_main& s) { s.Draw_pause(); };
    const Page pages[] = {
        // The list: brackets round the cursor's line.
        {"list", pause(2, 0, 1), draw, [](const STG_main& s) { return Centred(s, 0, s.fonts[1], Cx, Y0, 2, 10); }, 1,
         255, {Play_area}},
        // Retry and quit-the-game ask on lines 2 and 3 (2 + cursor); quit to the menu on 4 and 5.
        {"retry question", pause(1, 1, 1), draw,
         [](const STG_main& s) { return Centred(s, 1, s.fonts[1], Cx, Y0, 3, 10); }, 1, 255, {Play_area}},
        {"title question", pause(2, 1, 0), draw,
         [](const STG_main& s) { return Centred(s, 2, s.fonts[1], Cx, Y0, 4, 10); }, 1, 255, {Play_area}},
        {"quit question", pause(3, 1, 1), draw,
         [](const STG_main& s) { return Centred(s, 3, s.fonts[1], Cx, Y0, 3, 10); }, 1, 255, {Play_area}},
    };
    for (const Page& p : pages) Check(p);
}

TEST_F(Menu_pages_draw, GameOverPages) {
    struct Kind {
        int replay, practice, extra, tutorial, continues, page, cursor;
    };
    auto over = [](Kind k) {
        return [=](STG_main& s) {
            Singleton<STG_set>::Get().play_replay = k.replay;
            s.practice = static_cast<std::uint8_t>(k.practice);
            s.extra = static_cast<std::uint8_t>(k.extra);
            s.tutorial = static_cast<std::uint8_t>(k.tutorial);
            s.player->ship->continues = k.continues;
            s.game_state = GAME_state::Game_over_menu;
            s.menu_count = 80;  // past the blur and the box's fade, and the quit panel's (70)
            s.menu_page = k.page;
            s.menu_cursor = k.cursor;
        };
    };
    auto draw = [](STG_main& s) { s.Draw_game_over(); };
    auto file = [](int f, int bracket) {
        return [=](const STG_main& s) { return Centred(s, f, s.fonts[1], Cx, Y0, bracket, 10); };
    };
    // Practice: its file without brackets, then the choice at (320 - 50, 20 + 440 / 4 + 60) = (270, 190).
    auto practice = [](const wchar_t* choice) {
        return [=](const STG_main& s) {
            std::vector<Text_draw> v = Centred(s, 12, s.fonts[1], Cx, Y0, -1, 10);
            v.push_back({choice, 270, 190});
            return v;
        };
    };
    const Page pages[] = {
        // replay, practice, extra, tutorial, continues, page, cursor
        {"replay", over({1, 0, 0, 0, 2, 0, 1}), draw, file(10, 3), 1, -1, {}},
        {"practice yes", over({0, 1, 0, 0, 2, 0, 0}), draw, practice(L"[YES] :  NO "), 1, -1, {}},
        {"practice no", over({0, 1, 0, 0, 2, 0, 1}), draw, practice(L" YES  : [NO]"), 1, -1, {}},
        // Page 0 by the run's kind; the extra and tutorial files win over continues left.
        {"extra", over({0, 0, 1, 0, 2, 0, 0}), draw, file(5, -1), 1, -1, {}},
        {"tutorial", over({0, 0, 0, 1, 2, 0, 0}), draw, file(6, -1), 1, -1, {}},
        {"no continue", over({0, 0, 0, 0, 0, 0, 0}), draw, file(7, -1), 1, -1, {}},
        {"continues left", over({0, 0, 0, 0, 2, 0, 1}), draw, file(4, 7), 1, -1, {}},  // 6 + cursor 1
        // Page 1, the give-up question, in a panel over the play area.
        {"give up, no continue", over({0, 0, 0, 0, 0, 1, 0}), draw, file(9, -1), 1, -1, {Play_area}},
        {"give up question", over({0, 0, 0, 0, 1, 1, 0}), draw, file(8, 4), 1, -1, {Play_area}},  // 4 + cursor 0
    };
    for (const Page& p : pages) Check(p);
}

TEST_F(Menu_pages_draw, RunEndPages) {
    // The tally's panel: (120 + 100 - 50, 20 + 110 - 20) to (120 + 300 + 50, 20 + 330 + 50); its text
    // from (120 + 100 - 20, 20 + 110) = (200, 130).
    const Box tally_panel{170, 110, 470, 400};
    auto practice_end = [](int cursor) {
        return [=](STG_main& s) {
            s.practice = 1;
            s.all_clear = 1;
            s.end_step = 1;
            s.end_cursor = cursor;
        };
    };
    auto practice_texts = [](const wchar_t* choice) {
        return [=](const STG_main& s) {
            return std::vector<Text_draw>{{s.texts[12][0].data(), 200, 130},
                                          {s.texts[12][1].data(), 200, 150},
                                          {choice, 200, 190}};
        };
    };
    auto replay_end = [](STG_main& s) {
        Singleton<STG_set>::Get().play_replay = 1;
        s.all_clear = 1;
        s.end_step = 1;
        s.end_menu_count = 80;  // text alpha min(255, 80 x 3.642857) = 255; panel min(150, 171)
        s.end_menu_cursor = 1;
    };
    auto draw = [](STG_main& s) { s.Draw_tally(); };
    const Page pages[] = {
        {"practice end yes", practice_end(0), draw, practice_texts(L"[YES] :  NO "), -1, -1, {tally_panel}},
        {"practice end no", practice_end(1), draw, practice_texts(L" YES  : [NO]"), -1, -1, {tally_panel}},
        // The replay end: the replay file in the small font, brackets round 2 + cursor, the right
        // one 15 past the line; its panel from 20 + 100 to 20 + 440 - 100.
        {"replay end", replay_end, draw, [](const STG_main& s) { return Centred(s, 10, s.fonts[0], Cx, Y0, 3, 15); },
         0, 255, {{120, 120, 520, 360}}},
    };
    for (const Page& p : pages) Check(p);
}

}  // namespace
