// A run through the program's scene manager as a player has it: started from the title, ended,
// its replay saved from the dialog after the result into slot 3 under a name, then chosen in the
// replay room and played back to the same end.
#include <gtest/gtest.h>

#include <filesystem>

#include "../Menu_script.h"
#include "../Standin_data.h"
#include "../menus/Menu_fixture.h"
#include "app/SceneMgr.h"
#include "core/GAME_state.h"
#include "menus/Menu.h"
#include "menus/Replay_room.h"
#include "platform/Test_control.h"
#include "play/Game.h"
#include "play/STG_main.h"
#include "player/Player_control.h"

namespace {

class Replay_round_trip : public Menu_test {
protected:
    static constexpr int decide = 1 << 4, down = 1 << 0, left = 1 << 1, right = 1 << 2, up = 1 << 3;
    static constexpr int shot = 1 << 4, slow = 1 << 6;
    static constexpr int run_frames = 600;

    // The stand-in game folder, so that the stage has its enemies and their shots.
    void SetUp() override {
        Menu_test::SetUp();
        ASSERT_TRUE(test_support::Link_standin_data(dir));
        test_control::Set_game_root(dir.string());
        // The run's seed comes from the clock, and on some seeds the sweeps shoot nothing down in
        // 600 frames: a score of 0 ranks out and the dialog never opens. One fixed moment keeps the
        // run the same on every machine.
        static constexpr int moment[6] = {2026, 12, 31, 22, 30, 5};
        test_control::Fix_date_time(moment);
    }
    void TearDown() override {
        test_control::Fix_date_time(nullptr);
        test_control::Set_game_root(".");
        Menu_test::TearDown();
    }

    struct End {
        int score, lives, graze, power, update_count, stage;
        float x, y;
    };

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
    Game* The_game() { return dynamic_cast<Game*>(scenes.Current()); }
    // Frames with nothing held until the game scene is current, at most n.
    Game* Wait_for_game(int n) {
        for (int i = 0; i < n && The_game() == nullptr; ++i) Frame();
        return The_game();
    }
    static End End_of(const STG_main& s) {
        const Ship_rec& ship = *s.player->ship;
        return {ship.score,     ship.lives, ship.graze,  ship.power,
                s.update_count, s.stage,    ship.pos->x, ship.pos->y};
    }
    // The recorded run's buttons: shooting with sweeps to both sides, and a stretch of slow flight.
    static int Script(int f) {
        int bits = f >= 10 ? shot : 0;
        if ((f / 40) % 3 == 0) bits |= left;
        if ((f / 40) % 3 == 1) bits |= right;
        if (f % 90 < 8) bits |= up;
        if (f >= 200 && f < 260) bits |= slow;
        return bits;
    }

    SceneMgr scenes;
};

TEST_F(Replay_round_trip, SavedIntoSlotThreeAndPlayedBackToTheSameEnd) {
    // The title, the main menu's normal start and the start: the run begins.
    scenes.Request_scene(SCENE_MENU);
    for (int f = 0; f <= menu_script::Run_frame && The_game() == nullptr; ++f)
        Frame((menu_script::Decide_held(f) ? decide : 0) | (menu_script::Down_held(f) ? down : 0));
    Game* game = The_game();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->Stage(), nullptr);
    ASSERT_EQ(Singleton<Replay_main>::Get().recording, 1);
    while (game->Stage()->update_count < run_frames) Frame(Script(game->Stage()->update_count));
    const End recorded = End_of(*game->Stage());
    // The ship really flew and shot enemies down.
    ASSERT_NE(recorded.x, game->Stage()->player->play_w / 2.0f);
    ASSERT_GT(recorded.score, 0);

    // The run ends as a player's give-up after the last ship ends it: to the result.
    STG_main& run = *game->Stage();
    run.Set_result(0);
    run.result_ready = 1;
    run.game_state = GAME_state::To_result;
    Frame();
    Frame();
    Menu* m = The_menu();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->sub_screen, Menu::Result_page);
    STG_set& set = Singleton<STG_set>::Get();
    ASSERT_EQ(set.after_run, 1);

    // The result screen: the run ranks in a fresh save's table and is named "A" (down and right to the
    // letter, then left twice and up twice to the finish cell), which opens the dialog: yes, slot 3,
    // the name "!!", finish.
    Wait(125);
    for (int bits : {down, right, decide, left, left, up, up, decide}) Press(bits);
    ASSERT_EQ(m->sub_screen, Menu::Replay_page);
    auto* room = static_cast<Replay_room*>(m->replay_room.get());
    ASSERT_EQ(room->save_mode, 1);
    Wait(31);
    Press(decide);
    Press(down);
    Press(down);
    Press(decide);
    ASSERT_EQ(room->save_step, 3);
    Press(right);
    Press(decide);
    Press(decide);
    Press(up);
    Press(left);
    Press(left);
    ASSERT_EQ(room->grid_column, 31);
    ASSERT_EQ(room->grid_row, 2);
    Press(decide);
    ASSERT_EQ(m->sub_screen, Menu::Main_menu);
    EXPECT_EQ(m->cursor, 4);
    EXPECT_EQ(set.after_run, 0);
    ASSERT_TRUE(std::filesystem::exists(Replay_main::Data_path(3)));
    Wait(31);

    // The replay room lists it; choosing it plays it back.
    Press(decide);
    ASSERT_EQ(m->sub_screen, Menu::Replay_page);
    ASSERT_EQ(room->save_mode, 0);
    ASSERT_EQ(room->slot[2], Replay_room::Slot::Present);
    EXPECT_EQ(room->header[2].name[0], 1);
    EXPECT_EQ(room->header[2].name[1], 1);
    EXPECT_EQ(room->header[2].name[2], 0);
    Wait(31);
    Press(down);
    Press(down);
    Press(decide);
    ASSERT_TRUE(room->chosen);
    game = Wait_for_game(100);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(set.play_replay, 1);
    ASSERT_EQ(Singleton<Replay_main>::Get().playing, 1);
    while (game->Stage()->update_count < run_frames) Frame();
    const End played = End_of(*game->Stage());
    EXPECT_EQ(played.update_count, recorded.update_count);
    EXPECT_EQ(played.score, recorded.score);
    EXPECT_EQ(played.lives, recorded.lives);
    EXPECT_EQ(played.graze, recorded.graze);
    EXPECT_EQ(played.power, recorded.power);
    EXPECT_EQ(played.stage, recorded.stage);
    EXPECT_EQ(played.x, recorded.x);
    EXPECT_EQ(played.y, recorded.y);

    // Back from the playback to the replay room, with nothing to save and no result to rank.
    game->Stage()->game_state = GAME_state::To_menu;
    Frame();
    Frame();
    m = The_menu();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->sub_screen, Menu::Replay_page);
    EXPECT_EQ(static_cast<Replay_room*>(m->replay_room.get())->save_mode, 0);
    EXPECT_EQ(set.after_run, 0);
    scenes.Finalize();
}

}  // namespace
