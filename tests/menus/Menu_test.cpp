#include "menus/Menu.h"

#include <algorithm>

#include "Menu_fixture.h"
#include "menus/Music_room.h"
#include "menus/Replay_room.h"

namespace {

class Menu_scene : public Menu_test {
protected:
    void Open(Menu& m) {
        m.Initialize();
        Clear_se();
    }
    // Updates with the given buttons held for one frame, then one frame with nothing held.
    static void Press(Menu& m, std::initializer_list<int> logical) {
        Hold(logical);
        m.Update();
        Hold();
        m.Update();
    }
    // A menu already on the main menu.
    void To_main_menu(Menu& m) {
        Open(m);
        m.sub_screen = Menu::Main_menu;
        Clear_se();
    }
    Recording_changer changer;
};

TEST_F(Menu_scene, EntryStateFromTheRunSettings) {
    struct Case {
        const char* name;
        int show_result, practice, play_replay, after_run;
        int sub_screen, beside, cursor;
        float strip_x, strip_target;  // strip_target: where a started slide ends, else the place
        bool fade, playing_cleared;
        int replay_mode;  // -1: the replay room is not entered
    };
    const Case cases[] = {
        {"result first", 1, 1, 0, 1, 8, 1, 6, 1280, 1280, true, false, -1},
        {"practice, saveable replay", 0, 1, 0, 1, 6, 6, 2, 0, 640, true, true, 1},
        {"practice, replay refused", 0, 1, 0, 2, 6, 6, 2, 0, 640, true, true, 1},
        {"practice, nothing to save", 0, 1, 0, 0, 4, 1, 2, 1920, 1920, true, false, -1},
        {"replay played back", 0, 0, 1, 0, 6, 1, 4, 640, 640, true, true, 0},
        {"practice replay played back", 0, 1, 1, 1, 6, 1, 4, 640, 640, true, true, 1},
        {"playback after a result left behind", 1, 0, 1, 0, 6, 1, 4, 640, 640, true, true, 0},
        {"title", 0, 0, 0, 0, 0, 2, 0, 0, 0, false, false, -1},
    };
    for (const Case& c : cases) {
        STG_set& set = Singleton<STG_set>::Get();
        set.show_result = static_cast<std::uint8_t>(c.show_result);
        set.practice = static_cast<std::uint8_t>(c.practice);
        set.play_replay = static_cast<std::uint8_t>(c.play_replay);
        set.after_run = c.after_run;
        Singleton<Replay_main>::Get().playing = 1;
        Menu m(&changer);
        m.Initialize();
        EXPECT_EQ(m.sub_screen, c.sub_screen) << c.name;
        EXPECT_EQ(m.beside, c.beside) << c.name;
        EXPECT_EQ(m.cursor, c.cursor) << c.name;
        EXPECT_EQ(m.strip.x, c.strip_x) << c.name;
        EXPECT_EQ(m.return_fade, c.fade) << c.name;
        EXPECT_EQ(Singleton<Replay_main>::Get().playing, c.playing_cleared ? 0 : 1) << c.name;
        if (c.replay_mode >= 0) {
            EXPECT_EQ(static_cast<Replay_room*>(m.replay_room.get())->save_mode, c.replay_mode) << c.name;
        }
        for (int i = 0; i < 31; ++i) m.strip.Update();
        EXPECT_NEAR(m.strip.x, c.strip_target, 1e-3) << c.name;
        m.Finalize();
    }
    Singleton<Replay_main>::Get().playing = 0;
}

TEST_F(Menu_scene, TitleTakesAFreshPressFromFrameFifty) {
    {
        // A button held since before the title never counts; without a press the title ends at 240.
        Menu m(&changer);
        Open(m);
        for (int c = 1; c <= 239; ++c) {
            Hold({4});
            m.Update();
            m.Draw();
            ASSERT_EQ(m.sub_screen, Menu::Title) << c;
            if (c == 9) {
                EXPECT_EQ(Singleton<Sound_control>::Get().current_track, -1);
            }
            if (c == 10) {
                EXPECT_EQ(Singleton<Sound_control>::Get().current_track, 51);
            }
        }
        m.Update();
        EXPECT_EQ(m.sub_screen, Menu::Main_menu);
        m.Finalize();
    }
    {
        Menu m(&changer);
        Open(m);
        for (int c = 1; c <= 48; ++c) m.Update();
        Hold({7});
        m.Update();  // counter 49: too early
        EXPECT_EQ(m.sub_screen, Menu::Title);
        Hold();
        m.Update();
        Hold({0});
        m.Update();  // counter 51
        EXPECT_EQ(m.sub_screen, Menu::Main_menu);
        EXPECT_EQ(m.cursor, 0);  // the press opened the menu and did not move its cursor
        m.Finalize();
    }
    {
        Menu m(&changer);
        Open(m);
        for (int c = 1; c <= 49; ++c) m.Update();
        Hold({5});
        m.Update();  // counter 50
        EXPECT_EQ(m.sub_screen, Menu::Main_menu);
        m.Finalize();
    }
}

TEST_F(Menu_scene, DialRepeatsAHeldKeyAndWraps) {
    Menu m(&changer);
    To_main_menu(m);
    std::vector<int> moved_at;
    for (int f = 1; f <= 50; ++f) {
        const int before = m.cursor;
        Hold({0});
        m.Update();
        if (m.cursor != before) {
            moved_at.push_back(f);
            EXPECT_TRUE(Took_se(0));
        }
    }
    EXPECT_EQ(moved_at, (std::vector<int>{1, 30, 40, 50}));
    EXPECT_EQ(m.cursor, 4);
    EXPECT_EQ(m.turn_direction, 1);
    Hold();
    m.Update();
    m.cursor = 9;
    Press(m, {0});
    EXPECT_EQ(m.cursor, 0);
    Press(m, {3});
    EXPECT_EQ(m.cursor, 9);
    EXPECT_EQ(m.turn_direction, -1);
    // The dial turns from the previous entry to the new one over ten frames.
    m.cursor = 3;
    m.turn_direction = 1;
    m.turn_frame = 5;
    EXPECT_DOUBLE_EQ(m.Dial_angle(), 2 * 3.141592653589 / 5 + 5 * 3.141592653589 / 50);
    m.Finalize();
}

TEST_F(Menu_scene, ExtraStartNeedsItsUnlock) {
    Menu m(&changer);
    To_main_menu(m);
    m.cursor = 1;
    Press(m, {4});
    EXPECT_EQ(m.sub_screen, Menu::Main_menu);
    EXPECT_FALSE(Took_se(1));
    EXPECT_FALSE(Took_se(2));

    Singleton<SAVE_dat>::Get().save_rec.secret_seen = 1;
    Press(m, {4});
    EXPECT_EQ(m.sub_screen, Menu::Char_sel_extra);
    EXPECT_EQ(m.beside, Menu::Char_sel_extra);
    EXPECT_EQ(Singleton<STG_set>::Get().extra, 1);
    EXPECT_TRUE(Took_se(1));
    for (int i = 0; i < 30; ++i) m.Update();
    EXPECT_NEAR(m.strip.x, 1280.0f, 1e-3);  // on the start selection's level page
    m.Finalize();
}

TEST_F(Menu_scene, EachEntrySlidesToItsPageAndCancelComesBack) {
    Menu m(&changer);
    To_main_menu(m);
    for (int entry = 0; entry <= 8; ++entry) {
        if (entry == 1) continue;
        m.cursor = entry;
        Hold({4});
        m.Update();
        EXPECT_EQ(m.sub_screen, entry + 2) << entry;
        EXPECT_EQ(m.beside, entry + 2) << entry;
        // A 30-frame slide: the press frame's update is its first step and stays put, the 31st
        // arrives.
        for (int i = 0; i < 29; ++i) {
            Hold();
            m.Update();
        }
        EXPECT_LT(m.strip.x, 640.0f) << entry;
        EXPECT_GT(m.strip.x, 630.0f) << entry;
        Hold();
        m.Update();
        EXPECT_NEAR(m.strip.x, 640.0f, 1e-3) << entry;
        EXPECT_EQ(test_control::Always_run(), entry == 5) << entry;
        // Out again: cancel (the music room and the settings go by their exit rows; in the replay
        // room the first cancel puts the cursor on EXIT).
        if (entry == 5) {
            m.music_room->cursor = Music_room::exit_entry;
            Press(m, {4});
        } else if (entry == 8 || entry == 4) {
            Press(m, {5});
            Press(m, {5});
        } else {
            Press(m, {5});
        }
        EXPECT_EQ(m.sub_screen, Menu::Main_menu) << entry;
        EXPECT_EQ(m.cursor, entry) << entry;
        EXPECT_FALSE(test_control::Always_run()) << entry;
        for (int i = 0; i < 30; ++i) m.Update();
        EXPECT_NEAR(m.strip.x, 0.0f, 1e-3) << entry;
    }
    m.Finalize();
}

TEST_F(Menu_scene, CancelGoesToExitThenLeavesTwentyNineFramesLater) {
    Menu m(&changer);
    To_main_menu(m);
    m.cursor = 3;
    Press(m, {5});
    EXPECT_EQ(m.cursor, 9);
    EXPECT_FALSE(m.start_chosen);
    EXPECT_TRUE(Took_se(2));
    Hold({6});
    m.Update();  // the frame the exit is chosen
    EXPECT_TRUE(m.start_chosen);
    EXPECT_EQ(m.start_wait, 1);
    Hold();
    for (int i = 1; i < 29; ++i) m.Update();
    EXPECT_EQ(changer.requests, 0);
    m.Update();
    EXPECT_EQ(changer.requested, SCENE_EXIT);
    EXPECT_EQ(changer.requests, 1);
    for (int i = 0; i < 5; ++i) m.Update();
    EXPECT_EQ(changer.requests, 1);
    m.Finalize();
}

TEST_F(Menu_scene, StartTableSetsTheRunAndAsksForTheScene) {
    struct Case {
        int cursor, scene, practice, extra, record, play_replay, after_run;
    };
    // Flags are set to 7 before, so "unchanged" shows as 7.
    const Case cases[] = {
        {0, SCENE_GAME, 0, 0, 1, 0, 7}, {1, SCENE_GAME, 0, 1, 1, 0, 7}, {2, SCENE_GAME, 1, 0, 1, 0, 7},
        {4, SCENE_GAME, 7, 7, 0, 1, 0}, {9, SCENE_EXIT, 7, 7, 7, 7, 7}, {5, SCENE_NONE, 7, 7, 7, 7, 7},
    };
    for (const Case& c : cases) {
        Recording_changer ch;
        Menu m(&ch);
        To_main_menu(m);
        STG_set& set = Singleton<STG_set>::Get();
        set.practice = set.extra = set.record = set.play_replay = 7;
        set.after_run = 7;
        m.cursor = c.cursor;
        m.start_chosen = true;
        test_control::Clear_debug_log();
        for (int i = 0; i < 35; ++i) m.Update();
        EXPECT_EQ(ch.requested, c.scene) << c.cursor;
        EXPECT_EQ(ch.requests, c.scene == SCENE_NONE ? 0 : 1) << c.cursor;
        EXPECT_EQ(set.practice, c.practice) << c.cursor;
        EXPECT_EQ(set.extra, c.extra) << c.cursor;
        EXPECT_EQ(set.record, c.record) << c.cursor;
        EXPECT_EQ(set.play_replay, c.play_replay) << c.cursor;
        EXPECT_EQ(set.after_run, c.after_run) << c.cursor;
        const auto lines = test_control::Debug_lines();
        const bool logged =
            std::count(lines.begin(), lines.end(),
                       std::wstring(L"エラー:予期されていない選択項目が選択されました。")) == 1;
        EXPECT_EQ(logged, c.scene == SCENE_NONE) << c.cursor;
        m.Finalize();
    }
}

TEST_F(Menu_scene, AfterTheResultTheReplayRoomOpensInSaveMode) {
    STG_set& set = Singleton<STG_set>::Get();
    set.show_result = 1;
    set.after_run = 1;
    Menu m(&changer);
    Open(m);
    for (int i = 0; i < 120; ++i) {
        m.Update();
        m.Draw();  // the result screen's fade-in runs in its drawing
    }
    Press(m, {4});  // a score of 0 ranks out: on to the table
    EXPECT_EQ(m.sub_screen, Menu::Result_page);
    Press(m, {4});  // the result screen is done
    EXPECT_EQ(m.sub_screen, Menu::Replay_page);
    EXPECT_EQ(static_cast<Replay_room*>(m.replay_room.get())->save_mode, 1);
    for (int i = 0; i < 30; ++i) m.Update();
    EXPECT_NEAR(m.strip.x, 640.0f, 1e-3);
    set.after_run = 0;
    Press(m, {5});
    EXPECT_EQ(m.sub_screen, Menu::Main_menu);
    EXPECT_EQ(m.cursor, 4);
    m.Finalize();
    EXPECT_EQ(saves, 2);  // leaving the result screen, then its teardown
}

TEST_F(Menu_scene, ReplayRoomWaitsForTheReturnFade) {
    Singleton<STG_set>::Get().play_replay = 1;
    Menu m(&changer);
    Open(m);
    Singleton<STG_set>::Get().play_replay = 0;
    Press(m, {5});
    EXPECT_EQ(m.sub_screen, Menu::Replay_page);
    for (int i = 0; i < 57; ++i) m.Update();
    EXPECT_TRUE(m.return_fade);
    m.Update();  // the 60th update ends the fade
    EXPECT_FALSE(m.return_fade);
    Press(m, {5});  // the cursor to EXIT
    EXPECT_EQ(m.sub_screen, Menu::Replay_page);
    Press(m, {5});
    EXPECT_EQ(m.sub_screen, Menu::Main_menu);
    m.Finalize();
}

// Closing the program ends the scene through Finalize; what the settings screen changed is kept
// even though its exit row was never chosen.
TEST_F(Menu_scene, ClosingOnTheSettingsScreenKeepsItsChanges) {
    Menu m(&changer);
    To_main_menu(m);
    m.cursor = 8;
    Press(m, {4});
    ASSERT_EQ(m.sub_screen, Menu::Config_page);
    Singleton<Sound_control>::Get().music_volume = 77;
    m.Finalize();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.bgm_volume, 77);
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.se_volume, Singleton<Sound_control>::Get().effect_volume);
}

TEST_F(Menu_scene, FinalizeAndDestructorReleaseOnce) {
    Menu m(&changer);
    m.Initialize();
    m.Initialize();  // a second set of pictures replaces the first
    m.Finalize();
    for (int h : m.op) EXPECT_EQ(h, -1);
    EXPECT_EQ(m.font, -1);
    EXPECT_EQ(m.config, nullptr);
    m.Finalize();  // nothing is released twice
}

}  // namespace
