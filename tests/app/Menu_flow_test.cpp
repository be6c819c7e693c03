// The whole menu through the program's scene manager: title, main menu, the settings, the music
// room and the achievement room, into a run and back, three times, then the exit.
#include <gtest/gtest.h>

#include <vector>

#include "../Menu_script.h"
#include "../menus/Menu_fixture.h"
#include "app/SceneMgr.h"
#include "core/GAME_state.h"
#include "menus/Menu.h"
#include "menus/Prac_sel.h"
#include "platform/detail/Core.h"
#include "play/Game.h"
#include "play/STG_main.h"

namespace {

class Menu_flow : public Menu_test {
protected:
    static constexpr int decide = 1 << 4, cancel = 1 << 5, pause = 1 << 7, down = 1 << 0, left = 1 << 1;

    void Frame(int bits = 0) {
        Hold_bits(bits);
        scenes.Update();
        scenes.Draw();
    }
    void Press(int bits) {
        Frame(bits);
        Frame();
    }
    void Wait(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    Menu* The_menu() { return dynamic_cast<Menu*>(scenes.Current()); }

    SceneMgr scenes;
};

TEST_F(Menu_flow, ThreeRoundTripsThroughTheMenuThenExit) {
    menu::Set_save(nullptr);  // the real save file, in this test's folder
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    save.save_rec.secret_seen = 1;
    save.save_rec.money = 500;
    ASSERT_TRUE(save.Save());
    save.Set_defaults();
    ASSERT_TRUE(save.Load());
    ASSERT_EQ(save.save_rec.money, 500);

    const int volume = Singleton<Sound_control>::Get().music_volume;
    const int lowered = volume >= 6 ? volume - 6 : 0;
    std::vector<std::size_t> handles;
    scenes.Request_scene(SCENE_MENU);
    for (int round = 0; round < 3; ++round) {
        // The title; a press from its 50th frame opens the main menu.
        for (int f = 0; f < 56; ++f) Frame(menu_script::Decide_held(f) ? decide : 0);
        Menu* m = The_menu();
        ASSERT_NE(m, nullptr) << round;
        ASSERT_EQ(m->sub_screen, Menu::Main_menu) << round;
        handles.push_back(plat::handle_live_count());
        Frame();

        // The settings: the music volume down by 2, out by two cancels.
        m->cursor = 8;
        Press(decide);
        ASSERT_EQ(m->sub_screen, Menu::Config_page) << round;
        Wait(31);
        Press(left);
        Press(cancel);
        Press(cancel);
        ASSERT_EQ(m->sub_screen, Menu::Main_menu) << round;
        Wait(31);

        // The music room: pause jumps to EXIT, a second pause leaves.
        Press(down);  // to entry 9
        Press(down);  // wraps to 0
        for (int i = 0; i < 5; ++i) Press(down);
        ASSERT_EQ(m->cursor, 5) << round;
        Press(decide);
        ASSERT_EQ(m->sub_screen, Menu::Music_page) << round;
        Wait(31);
        EXPECT_TRUE(test_control::Always_run()) << round;
        Press(pause);
        Press(pause);
        ASSERT_EQ(m->sub_screen, Menu::Main_menu) << round;
        EXPECT_FALSE(test_control::Always_run()) << round;
        Wait(31);

        // The achievement room.
        Press(down);
        Press(down);
        Press(decide);
        ASSERT_EQ(m->sub_screen, Menu::Achievement_page) << round;
        Wait(31);
        Press(cancel);
        ASSERT_EQ(m->sub_screen, Menu::Main_menu) << round;
        Wait(31);

        // Entry 0 and the start: the game scene 29 frames after the start.
        Press(down);
        Press(down);
        Press(down);
        ASSERT_EQ(m->cursor, 0) << round;
        Press(decide);
        ASSERT_EQ(m->sub_screen, Menu::Char_sel_normal) << round;
        Wait(31);
        // The story mode, NORMAL, character 0, partners 1 and 2.
        Press(decide);
        Wait(31);
        Press(decide);
        Wait(31);
        Press(decide);
        Press(down);
        Press(decide);
        Press(down);
        Press(down);
        Frame(decide);
        // The 60-frame fade, then the menu's 29.
        for (int i = 0; i < 89; ++i) Frame();
        ASSERT_NE(The_menu(), nullptr) << round;
        Frame();
        auto* game = dynamic_cast<Game*>(scenes.Current());
        ASSERT_NE(game, nullptr) << round;
        ASSERT_NE(game->Stage(), nullptr) << round;
        const STG_set& set = Singleton<STG_set>::Get();
        EXPECT_EQ(set.difficulty, 1) << round;
        EXPECT_EQ(game->Stage()->stage, 1) << round;
        EXPECT_EQ(game->Stage()->ship_type, 0) << round;
        EXPECT_EQ(set.ship2, 1) << round;
        EXPECT_EQ(set.ship3, 2) << round;
        Wait(30);
        // The run ends as a quit from its pause menu ends it.
        game->Stage()->game_state = GAME_state::To_menu;
        Frame();
        Frame();
        ASSERT_NE(The_menu(), nullptr) << round;
        EXPECT_EQ(The_menu()->sub_screen, Menu::Title) << round;
    }
    // The second and third visits hold as many handles as the first that had every service up.
    ASSERT_EQ(handles.size(), 3u);
    EXPECT_EQ(handles[2], handles[1]);

    // Out: three cancels from the title, the exit scene 29 frames after the last.
    for (int f = 0; f < 60 + menu_script::Exit_frames && !scenes.Exit_requested(); ++f)
        Frame(menu_script::Cancel_held(f, 60) ? cancel : 0);
    EXPECT_TRUE(scenes.Exit_requested());
    scenes.Finalize();

    // What the screens changed is in the file.
    save.Set_defaults();
    ASSERT_TRUE(save.Load());
    EXPECT_EQ(save.save_rec.money, 500);
    EXPECT_EQ(save.save_rec.bgm_volume, lowered);
    EXPECT_EQ(Singleton<Sound_control>::Get().music_volume, lowered);
}

// From the title into one phase of a boss met before, and back to the boss list after the run.
TEST_F(Menu_flow, APhasePracticeAndBackToTheBossList) {
    Singleton<SAVE_dat>::Get().save_rec.phase_seen[0][1][0] = 1;  // kind 0's first phase on NORMAL
    scenes.Request_scene(SCENE_MENU);
    for (int f = 0; f < 56; ++f) Frame(menu_script::Decide_held(f) ? decide : 0);
    Menu* m = The_menu();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->sub_screen, Menu::Main_menu);
    Frame();
    m->cursor = 2;
    Press(decide);
    ASSERT_EQ(m->sub_screen, Menu::Prac_sel_page);
    auto* p = dynamic_cast<Prac_sel*>(m->prac_sel.get());
    ASSERT_NE(p, nullptr);
    Wait(31);
    Press(decide);  // NORMAL
    Wait(31);
    Press(down);  // the boss practice
    Press(decide);
    Wait(31);
    ASSERT_EQ(p->step, 2);
    Press(decide);  // kind 0
    ASSERT_EQ(p->step, 3);
    Press(decide);  // its first phase
    ASSERT_EQ(p->step, 6);
    Press(decide);
    Press(down);
    Press(decide);
    Press(down);
    Press(down);
    Frame(decide);
    ASSERT_TRUE(p->flash);
    for (int i = 0; i < 89; ++i) Frame();
    ASSERT_NE(The_menu(), nullptr);
    Frame();
    auto* game = dynamic_cast<Game*>(scenes.Current());
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->Stage(), nullptr);
    const STG_set& set = Singleton<STG_set>::Get();
    EXPECT_EQ(set.practice, 1);
    EXPECT_EQ(set.practice_boss, 0);
    EXPECT_EQ(set.practice_phase, 0);
    EXPECT_EQ(set.all_phases, 0);
    EXPECT_EQ(game->Stage()->boss_knd, 0);
    Wait(30);
    game->Stage()->game_state = GAME_state::To_menu;
    Frame();
    Frame();
    m = The_menu();
    ASSERT_NE(m, nullptr);
    // The run's replay is offered first; leaving that room goes back to the practice list.
    ASSERT_EQ(m->sub_screen, Menu::Replay_page);
    Wait(61);
    Press(cancel);
    ASSERT_EQ(m->sub_screen, Menu::Prac_sel_page);
    p = dynamic_cast<Prac_sel*>(m->prac_sel.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->step, 2);
    EXPECT_EQ(p->target_kind, 1);
    EXPECT_EQ(p->boss_cursor, 0);
    scenes.Finalize();
}

}  // namespace
