// The keys of the screens the main menu's own key table leaves out, pressed as the game reaches
// them: the result pages through the Menu (ship lists, score tables, leaving after a run), and the
// closing scenes (the ending's text, the staff roll's skip, the secret pages); and the upgrade page,
// the music room and the result page drawn where their entries bring them. The pages rest at strip
// x 640, so a page's own coordinates are the drawn ones.
#include <fstream>
#include <string>
#include <vector>

#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "menus/ED_main.h"
#include "menus/Menu.h"
#include "menus/Result_room.h"
#include "menus/STAFF_main.h"
#include "menus/Secret_mode.h"

namespace {

using test_control::Draw_call;

class Menu_keys_more : public Menu_test {
protected:
    // Opens the main menu's entry by decide and lets the strip come to rest.
    static void Open(Menu& m, int entry) {
        m.Initialize();
        Idle(m, 50);
        Press(m, {4});
        ASSERT_EQ(m.sub_screen, Menu::Main_menu);
        m.cursor = entry;
        Press(m, {4});
        Idle(m, 31);
        Clear_se();
    }
    static bool Has(const std::vector<Draw_call>& d, const std::string& op, const std::vector<float>& xy) {
        for (const Draw_call& c : d)
            if (c.op == op && c.xy == xy) return true;
        return false;
    }
    static bool Has_text(const std::vector<Draw_call>& d, const std::wstring& s,
                         const std::vector<float>& xy) {
        for (const Draw_call& c : d)
            if (c.op == "text" && c.text == s && c.xy == xy) return true;
        return false;
    }
    // The run that ends at the result screen: ships 0, 1, 2 on EASY, a score of 0, which no
    // table entry is below, so it ranks out.
    static void After_run(int after_run) {
        Set_run_result(0);
        Singleton<STG_set>::Get().after_run = after_run;
    }
    Recording_changer changer;
};

// Every key of the result pages, pressed through the Menu: the screen it ends on, the result
// screen's step (the main menu's cursor once left), where the strip comes to rest and the sound.
TEST_F(Menu_keys_more, ResultPagesEveryKey) {
    enum Screen { Ship1, Ship2, Ship3, Table, Run_table, Run_table_saveable };
    struct Case {
        const char* name;
        Screen screen;
        int key;
        int sub_screen;
        int step;     // -1: not looked at
        float strip;  // at rest 31 frames later
        int sound;    // -1: none
        int saves;    // files written by the press
    };
    const Case cases[] = {
        // Ship 1 (page 640): decide opens ship 2's panel; cancel and pause leave, saving, the
        // main menu's cursor still on the result entry 6.
        {"ship 1 decide", Ship1, 4, Menu::Result_page, Result_room::Ship2, 640, 1, 0},
        {"ship 1 cancel", Ship1, 5, Menu::Main_menu, 6, 0, 2, 1},
        {"ship 1 pause", Ship1, 6, Menu::Main_menu, 6, 0, 2, 1},
        // Ship 2 on row 1 (ship 1, not ship 0's own): decide on, cancel and pause back to ship 1.
        {"ship 2 decide", Ship2, 4, Menu::Result_page, Result_room::Ship3, 640, 1, 0},
        {"ship 2 cancel", Ship2, 5, Menu::Result_page, Result_room::Ship1, 640, 2, 0},
        {"ship 2 pause", Ship2, 6, Menu::Result_page, Result_room::Ship1, 640, 2, 0},
        // Ship 3 on row 2: decide slides on to the table page (1280); cancel and pause back.
        {"ship 3 decide", Ship3, 4, Menu::Result_page, Result_room::Table, 1280, 1, 0},
        {"ship 3 cancel", Ship3, 5, Menu::Result_page, Result_room::Ship2, 640, 2, 0},
        {"ship 3 pause", Ship3, 6, Menu::Result_page, Result_room::Ship2, 640, 2, 0},
        // The table from the main menu: decide does nothing; cancel and pause back to ship 3 (640).
        {"table decide", Table, 4, Menu::Result_page, Result_room::Table, 1280, -1, 0},
        {"table cancel", Table, 5, Menu::Result_page, Result_room::Ship3, 640, 2, 0},
        {"table pause", Table, 6, Menu::Result_page, Result_room::Ship3, 640, 2, 0},
        // The table after a run: any of the three leaves, saving once, to the main menu (0)...
        {"run table decide", Run_table, 4, Menu::Main_menu, -1, 0, 2, 1},
        {"run table cancel", Run_table, 5, Menu::Main_menu, -1, 0, 2, 1},
        {"run table pause", Run_table, 6, Menu::Main_menu, -1, 0, 2, 1},
        // ... or, with the run's replay still to save, to the replay room's page (640).
        {"saveable run table decide", Run_table_saveable, 4, Menu::Replay_page, -1, 640, 2, 1},
        {"saveable run table cancel", Run_table_saveable, 5, Menu::Replay_page, -1, 640, 2, 1},
        {"saveable run table pause", Run_table_saveable, 6, Menu::Replay_page, -1, 640, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu m(&changer);
        auto result = [&] { return static_cast<Result_room*>(m.result_room.get()); };
        if (c.screen == Run_table || c.screen == Run_table_saveable) {
            After_run(c.screen == Run_table ? 0 : 1);
            m.Initialize();
            ASSERT_EQ(m.sub_screen, Menu::Result_page);
            Idle(m, 121);  // the 120-frame fade in from the run
            ASSERT_EQ(result()->step, Result_room::Name);
            Press(m, {4});  // past the rank-out page
            Idle(m, 31);
            ASSERT_EQ(result()->step, Result_room::Table);
        } else {
            Open(m, 6);
            ASSERT_EQ(m.sub_screen, Menu::Result_page);
            if (c.screen >= Ship2) {
                Press(m, {4});
                Press(m, {0});  // row 1
            }
            if (c.screen >= Ship3) {
                Press(m, {4});
                Press(m, {0});
                Press(m, {0});  // row 2
            }
            if (c.screen == Table) {
                Press(m, {4});
                Idle(m, 31);
            }
            ASSERT_EQ(result()->step, static_cast<int>(c.screen));
        }
        ASSERT_FALSE(HasFatalFailure());
        Clear_se();
        const int saves_before = saves;
        Press(m, {c.key});
        EXPECT_EQ(m.sub_screen, c.sub_screen);
        if (c.step >= 0) {
            EXPECT_EQ(c.sub_screen == Menu::Main_menu ? m.cursor : result()->step, c.step);
        }
        for (int slot : {0, 1, 2}) EXPECT_EQ(Took_se(slot), slot == c.sound) << "slot " << slot;
        EXPECT_EQ(saves, saves_before + c.saves);
        Idle(m, 31);
        EXPECT_NEAR(m.strip.x, c.strip, 1e-3);
        m.Finalize();
    }
}

// The upgrade page, the music room and the result page as their entries bring them, at rest on
// strip x 640: the page's own coordinates, drawn after the menu's dial.
TEST_F(Menu_keys_more, PagesDrawnWhereTheirEntriesBringThem) {
    struct Case {
        const char* name;
        int entry;
        std::vector<std::pair<std::string, std::vector<float>>> shapes;
        std::vector<std::pair<std::wstring, std::vector<float>>> texts = {};
        std::vector<std::pair<std::string, std::vector<float>>> absent = {};
    };
    const Case cases[] = {
        // Panel 0's cards at rest, corners (xl + cx, 10 - cy), (xr - cx, 10 + cy), (xr - cx, 450 + cy),
        // (xl + cx, 450 - cy): the list card (25-275, offset 0, 0), the level card (175-425, offset
        // 25, 25: 200, -15 / 400, 35 / 400, 475 / 200, 425) and the skill card (325-575, offset 50, 50:
        // 375, -40 / 525, 60 / 525, 500 / 375, 400); the information panel (280, 180)-(630, 450), its
        // bottom band (280, 430)-(630, 450) and the help band (10, 450)-(630, 470).
        {"upgrade",
         3,
         {{"quad", {25, 10, 275, 10, 275, 450, 25, 450}},
          {"quad", {200, -15, 400, 35, 400, 475, 200, 425}},
          {"quad", {375, -40, 525, 60, 525, 500, 375, 400}},
          {"box", {280, 180, 630, 450}},
          {"box", {280, 430, 630, 450}},
          {"box", {10, 450, 630, 470}}}},
        // The line picture stretched over (0, 0)-(640, 90) and mirrored (640, 480)-(0, 110), the two
        // info panels from (170, 130) and (170, 170) to (635, 480), the title's outline
        // (170, 130)-(635, 170); the arrow at (10, 92).
        {"music room",
         5,
         {{"stretched", {0, 0, 640, 90}},
          {"stretched", {640, 480, 0, 110}},
          {"stretched", {170, 130, 635, 480}},
          {"stretched", {170, 170, 635, 480}},
          {"box", {170, 130, 635, 170}}},
         {{L"→", {10, 92}}}},
        // The ship-select page: the header box (20, 10)-(620, 50), ship 1's panel grown to 225 x 360 at
        // (45, 50): (45, 50)-(270, 410), its arrow on row 0 at (50, 100 + 22 x 0). The table page
        // (1280, drawn from 640) waits for ship 3: no back panel at (640 + 20, 10)-(640 + 620, 455).
        {"results",
         6,
         {{"box", {20, 10, 620, 50}}, {"box", {45, 50, 270, 410}}},
         {{L"→", {50, 100}}},
         {{"box", {660, 10, 1260, 455}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu m(&changer);
        Open(m, c.entry);
        ASSERT_EQ(m.sub_screen, c.entry + 2);
        EXPECT_NEAR(m.strip.x, 640.0f, 1e-3);
        m.strip.x = 640.0f;  // the rest the slide ends at
        const std::vector<Draw_call> all = menu_layout::Recorded([&] { m.Draw(); });
        std::vector<Draw_call> d;
        bool after = false;
        for (const Draw_call& k : all) {
            if (after && k.target == GFX_BACK_BUFFER) d.push_back(k);
            if (k.op == "text" && k.text.rfind(L"ver ", 0) == 0) after = true;
        }
        for (const auto& [op, xy] : c.shapes) {
            EXPECT_TRUE(Has(d, op, xy)) << op << " at " << xy[0] << "," << xy[1];
        }
        for (const auto& [s, xy] : c.texts) {
            EXPECT_TRUE(Has_text(d, s, xy)) << xy[0] << "," << xy[1];
        }
        for (const auto& [op, xy] : c.absent) {
            EXPECT_FALSE(Has(d, op, xy)) << op << " at " << xy[0] << "," << xy[1];
        }
        m.Finalize();
    }
}


// The closing scenes' keys: the ending's text goes on by decide or cancel, never by pause; the staff
// roll runs 30 frames on and ends its play by decide only; a secret page goes on by decide only.
TEST_F(Menu_keys_more, ClosingScenesEveryKey) {
    struct Case {
        const char* name;
        int key;
        bool goes_on;
    };
    const Case keys[] = {{"decide", 4, true}, {"cancel", 5, false}, {"pause", 6, false}};

    // The ending of character 0 (group 0) after boss 25 (type 1): three lines, its text from frame 200.
    Write_utf16("text_dat/ed/ED_Group_00_01.txt",
                {u"99,N,0,one,", u"99,N,0,two,", u"99,N,0,three,", u"99,,0,,"});
    for (const Case& k : keys) {
        SCOPED_TRACE(std::string("ending ") + k.name);
        Recording_changer ch;
        ED_main ed(&ch, 0, 25);
        ed.Initialize();
        Hold();
        for (int f = 0; f < 205; ++f) ed.Update();  // the first line fully shown
        ASSERT_EQ(ed.talk->line, 0);
        Clear_se();
        Hold({k.key});  // a first press: decide counts, and cancel's odd count counts too
        ed.Update();
        const bool advances = k.key != 6;
        EXPECT_EQ(ed.talk->line, advances ? 1 : 0);
        EXPECT_EQ(Took_se(53), advances);
        EXPECT_EQ(ch.requests, 0);
        ed.Finalize();
    }

    for (const Case& k : keys) {
        SCOPED_TRACE(std::string("staff roll ") + k.name);
        Recording_changer ch;
        STAFF_main s(&ch);
        s.Initialize();
        Hold({k.key});
        s.Update();
        s.Draw();
        // Held decide: 30 roll frames at once and the play over; otherwise one frame on, play on.
        EXPECT_EQ(s.t, k.goes_on ? 30 : 1);
        EXPECT_EQ(s.play, k.goes_on ? 0 : 1);
        s.Finalize();
    }

    // Pages 0 and 3 granted (a story clear, and an extra clear of ship 12), or page 3 alone.
    for (const Case& k : keys) {
        for (const bool last : {false, true}) {
            SCOPED_TRACE(std::string("secret page ") + (last ? "3 " : "0 ") + k.name);
            Singleton<SAVE_dat>::Get().Set_defaults();
            STG_set& set = Singleton<STG_set>::Get();
            set.secret_1 = last ? 0 : 1;
            set.secret_2 = 0;
            Singleton<SAVE_dat>::Get().save_rec.ship_stage8[12] = 1;
            Recording_changer ch;
            Secret_mode m(&ch);
            m.Initialize();
            Hold();
            for (int f = 0; f < 200; ++f) {
                m.Update();
                m.Draw();
            }
            ASSERT_EQ(m.fading, 0);
            ASSERT_EQ(m.page, last ? 3 : 0);
            Clear_se();
            Hold({k.key});
            m.Update();
            EXPECT_EQ(m.fading, k.goes_on ? 1 : 0);
            if (k.goes_on) {
                // A later page pending cross-fades to it; on the last one the scene fades out.
                EXPECT_EQ(m.fade_mode, last ? Secret_mode::Fade_out : Secret_mode::Cross_fade);
            }
            EXPECT_EQ(Took_se(2), k.goes_on);
            EXPECT_EQ(ch.requests, 0);
            m.Finalize();
        }
    }
}

}  // namespace
