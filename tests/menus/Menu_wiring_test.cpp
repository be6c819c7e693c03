// The pages and keys of the sub-screens as the main menu reaches them: the real Menu opens each page
// by its entry and slides its own strip there, and every key a screen leaves or moves on by is pressed
// through the Menu's update. Positions are the pages' own layout minus the strip's 640 (1280 for the
// extra start's level page), worked out by hand.
#include <string>
#include <vector>

#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "menus/Char_sel.h"
#include "menus/Config.h"
#include "menus/Menu.h"
#include "menus/Prac_sel.h"
#include "menus/Replay_room.h"

namespace {

using test_control::Draw_call;

class Menu_wiring : public Menu_test {
protected:
    // The main menu on the given entry, reached from the title by a press.
    void To_main_menu(Menu& m, int entry) {
        m.Initialize();
        Idle(m, 50);
        Press(m, {4});
        ASSERT_EQ(m.sub_screen, Menu::Main_menu);
        m.cursor = entry;
        Clear_se();
    }
    // Opens the entry's page by decide and lets the strip come to rest.
    void Open(Menu& m, int entry) {
        To_main_menu(m, entry);
        Press(m, {4});
        Idle(m, 31);
        Clear_se();
    }
    // The draws of the open page: what the Menu draws after the dial's version line.
    static std::vector<Draw_call> Page_draws(Menu& m) {
        const std::vector<Draw_call> d = menu_layout::Recorded([&] { m.Draw(); });
        std::vector<Draw_call> page;
        bool after = false;
        for (const Draw_call& c : d) {
            if (after) page.push_back(c);
            if (c.op == "text" && c.text.rfind(L"ver ", 0) == 0) after = true;
        }
        return page;
    }
    static bool Has(const std::vector<Draw_call>& d, const std::string& op, std::vector<float> xy) {
        for (const Draw_call& c : d)
            if (c.op == op && c.xy == xy) return true;
        return false;
    }
    static bool Has_text(const std::vector<Draw_call>& d, const std::wstring& s, std::vector<float> xy) {
        for (const Draw_call& c : d)
            if (c.op == "text" && c.text == s && c.xy == xy) return true;
        return false;
    }
    Recording_changer changer;
};

TEST_F(Menu_wiring, EachPageDrawnWhereItsEntryBringsIt) {
    Singleton<SAVE_dat>::Get().save_rec.secret_seen = 1;  // the extra start is open
    struct Case {
        const char* name;
        int entry;
        float strip;
        std::vector<std::pair<std::string, std::vector<float>>> shapes;
        std::vector<std::pair<std::wstring, std::vector<float>>> texts = {};
        std::vector<std::pair<std::string, std::vector<float>>> absent = {};
    };
    const Case cases[] = {
        // The mode page (640) in view: its title band 70-570 x 25-75 and its mode panel 120-340; the
        // level page (1280) beside it from 640 + 120.
        {"normal start", 0, 640,
         {{"box", {70, 25, 570, 75}}, {"box", {70, 120, 570, 340}}, {"box", {760, 20, 1160, 460}}}},
        // The level page (1280) in view from 120; in extra mode no mode page is drawn beside it.
        {"extra start", 1, 1280, {{"box", {120, 20, 520, 460}}}, {}, {{"box", {-570, 25, -70, 75}}}},
        // The difficulty page (640) in two columns (the extra mode is open): its panel 70-570 x 20-460
        // and the EASY band over 70-320 x 70-167.
        {"practice", 2, 640, {{"box", {70, 20, 570, 460}}, {"stretched", {70, 70, 320, 167}}}},
        // The list page (640): the header at (20, 10), the cursor's slot 1 on the bar at (20, 50) and
        // the arrow before it.
        {"replay room", 4, 640, {},
         {{L"00/--------DataName/Diff/Stage/----Score/--Day/--LV", {20, 10}},
          {L"01/------------/---/-----/---------/-----/----", {20, 50}}, {L"→", {0, 50}}}},
        // The four panels of the achievement page (640).
        {"achievements", 7, 640,
         {{"box", {5, 5, 435, 365}}, {"box", {5, 370, 635, 475}}, {"box", {440, 5, 635, 155}},
          {"box", {440, 170, 635, 365}}}},
        // The options panel (640) and the pad page's two panels beside it (1280: 1280 - 640 + 290 ...).
        {"settings", 8, 640,
         {{"box", {30, 60, 610, 320}}, {"box", {930, 40, 1170, 70}}, {"box", {790, 130, 1170, 350}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu m(&changer);
        Open(m, c.entry);
        EXPECT_EQ(m.sub_screen, c.entry + 2);
        EXPECT_NEAR(m.strip.x, c.strip, 1e-3);
        m.strip.x = c.strip;  // the rest the slide ends at
        const std::vector<Draw_call> d = Page_draws(m);
        for (const auto& [op, xy] : c.shapes) {
            EXPECT_TRUE(Has(d, op, xy)) << op << " at " << xy[0] << "," << xy[1];
        }
        for (const auto& [s, xy] : c.texts) {
            EXPECT_TRUE(Has_text(d, s, xy)) << std::string(s.begin(), s.end());
        }
        for (const auto& [op, xy] : c.absent) {
            EXPECT_FALSE(Has(d, op, xy)) << op << " at " << xy[0] << "," << xy[1];
        }
        m.Finalize();
    }
}

// Every key by which a screen leaves or moves on, pressed through the Menu: the screen it ends on,
// the step or cursor, where the strip goes and the sound slot.
TEST_F(Menu_wiring, EveryKeyAScreenLeavesOrMovesOnBy) {
    Singleton<SAVE_dat>::Get().save_rec.secret_seen = 1;
    enum Screen { Main, Start, Start_level, Start_character, Extra_level, Practice, Practice_kind, Replay, Replay_exit,
                  Settings, Settings_exit };
    struct Case {
        const char* name;
        Screen screen;
        int key;
        int sub_screen;  // after the press
        int step;        // the screen's step, cursor or row after it; on the main menu its cursor
        float strip;     // where the strip comes to rest
        int sound;
    };
    const Case cases[] = {
        // Main menu: cancel (either key) jumps to EXIT; on EXIT it chooses it.
        {"main menu cancel", Main, 5, Menu::Main_menu, 9, 0, 2},
        {"main menu pause", Main, 6, Menu::Main_menu, 9, 0, 2},
        // Start selection: the mode page goes on to the level page, or back to the main menu.
        {"mode decide", Start, 4, Menu::Char_sel_normal, 1, 1280, 1},
        {"mode cancel", Start, 5, Menu::Main_menu, 0, 0, 2},
        {"mode pause", Start, 6, Menu::Main_menu, 0, 0, 2},
        {"level decide", Start_level, 4, Menu::Char_sel_normal, 2, 1920, 1},
        {"level cancel", Start_level, 5, Menu::Char_sel_normal, 0, 640, 2},
        {"level pause", Start_level, 6, Menu::Char_sel_normal, 0, 640, 2},
        {"character cancel", Start_character, 5, Menu::Char_sel_normal, 1, 1280, 2},
        {"character pause", Start_character, 6, Menu::Char_sel_normal, 1, 1280, 2},
        // The extra start's level page is its first: cancel goes back to the main menu.
        {"extra level cancel", Extra_level, 5, Menu::Main_menu, 1, 0, 2},
        {"extra level pause", Extra_level, 6, Menu::Main_menu, 1, 0, 2},
        // Start select screen: difficulty page on to the kind page, or back; the kind page back.
        {"difficulty decide", Practice, 4, Menu::Prac_sel_page, 1, 1280, 1},
        {"difficulty cancel", Practice, 5, Menu::Main_menu, 2, 0, 2},
        {"difficulty pause", Practice, 6, Menu::Main_menu, 2, 0, 2},
        {"kind cancel", Practice_kind, 5, Menu::Prac_sel_page, 0, 640, 2},
        {"kind pause", Practice_kind, 6, Menu::Prac_sel_page, 0, 640, 2},
        // Replay room: cancel or pause on a slot jumps to EXIT; on EXIT any of the three leaves, the
        // main menu's cursor on the replay entry.
        {"replay slot cancel", Replay, 5, Menu::Replay_page, Replay_room::exit_entry, 640, 2},
        {"replay slot pause", Replay, 6, Menu::Replay_page, Replay_room::exit_entry, 640, 2},
        {"replay exit decide", Replay_exit, 4, Menu::Main_menu, 4, 0, 2},
        {"replay exit cancel", Replay_exit, 5, Menu::Main_menu, 4, 0, 2},
        {"replay exit pause", Replay_exit, 6, Menu::Main_menu, 4, 0, 2},
        // Settings: cancel jumps to the exit row; on it decide (sound 1) or cancel (sound 2) leaves.
        {"settings cancel", Settings, 5, Menu::Config_page, 6, 640, 2},
        {"settings pause", Settings, 6, Menu::Config_page, 6, 640, 2},
        {"settings exit decide", Settings_exit, 4, Menu::Main_menu, 8, 0, 1},
        {"settings exit cancel", Settings_exit, 5, Menu::Main_menu, 8, 0, 2},
        {"settings exit pause", Settings_exit, 6, Menu::Main_menu, 8, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu m(&changer);
        auto start = [&] { return static_cast<Char_sel*>(m.char_sel.get()); };
        auto practice = [&] { return static_cast<Prac_sel*>(m.prac_sel.get()); };
        auto replay = [&] { return static_cast<Replay_room*>(m.replay_room.get()); };
        switch (c.screen) {
            case Main:
                To_main_menu(m, 3);
                break;
            case Start:
            case Start_level:
            case Start_character:
                Open(m, 0);
                if (c.screen != Start) {
                    Press(m, {4});  // the story mode
                    Idle(m, 31);
                }
                if (c.screen == Start_character) {
                    Press(m, {4});  // EASY
                    Idle(m, 31);
                }
                Clear_se();
                break;
            case Extra_level:
                Open(m, 1);
                break;
            case Practice:
            case Practice_kind:
                Open(m, 2);
                if (c.screen == Practice_kind) {
                    Press(m, {4});
                    Idle(m, 31);
                    Clear_se();
                }
                break;
            case Replay:
            case Replay_exit:
                Open(m, 4);
                if (c.screen == Replay_exit) replay()->cursor = Replay_room::exit_entry;
                break;
            case Settings:
            case Settings_exit:
                Open(m, 8);
                if (c.screen == Settings_exit) m.config->option_cursor = 6;
                break;
        }
        ASSERT_FALSE(HasFatalFailure());
        const int saves_before = saves;
        Press(m, {c.key});
        EXPECT_EQ(m.sub_screen, c.sub_screen);
        if (c.sub_screen == Menu::Main_menu) {
            EXPECT_EQ(m.cursor, c.step);  // the main menu's cursor
        } else if (c.screen == Start || c.screen == Start_level || c.screen == Start_character) {
            EXPECT_EQ(start()->step, c.step);
        } else if (c.screen == Practice || c.screen == Practice_kind) {
            EXPECT_EQ(practice()->step, c.step);
        } else if (c.screen == Replay) {
            EXPECT_EQ(replay()->cursor, c.step);
        } else if (c.screen == Settings) {
            EXPECT_EQ(m.config->option_cursor, c.step);
        }
        EXPECT_TRUE(Took_se(c.sound)) << "slot " << c.sound;
        for (int other : {0, 1, 2})
            if (other != c.sound) {
                EXPECT_FALSE(Took_se(other)) << "slot " << other;
            }
        if (c.screen == Settings_exit) {
            EXPECT_EQ(saves, saves_before + 1);  // leaving the settings writes the save
        }
        if (c.screen == Practice && c.key != 4) {
            EXPECT_EQ(Singleton<STG_set>::Get().practice, 0);
        }
        Idle(m, 31);
        EXPECT_NEAR(m.strip.x, c.strip, 1e-3);
        m.Finalize();
    }
    // On EXIT the main menu's cancel and pause each choose it: the exit scene 29 frames later.
    for (int key : {5, 6}) {
        SCOPED_TRACE(key);
        Recording_changer ch;
        Menu m(&ch);
        To_main_menu(m, 9);
        Hold({key});
        m.Update();
        EXPECT_TRUE(m.start_chosen);
        EXPECT_TRUE(Took_se(2));
        Hold();
        for (int i = 0; i < 29; ++i) m.Update();
        EXPECT_EQ(ch.requested, SCENE_EXIT);
        m.Finalize();
    }
}

}  // namespace
