#include "STG_main_test_support.h"
#include "platform/Rnd.h"
#include "play/Game.h"

namespace {

struct Changer : ISceneChanger {
    int requested = SCENE_NONE;
    int requests = 0;
    void Request_scene(int id) override {
        requested = id;
        ++requests;
    }
    void Set_value_0(int) override {}
    void Set_value_1(int) override {}
    void Set_value_2(int) override {}
};

using GameScene = Run_test;

TEST_F(GameScene, UpdateByState) {
    struct Case {
        int state, scene;
    };
    const Case cases[] = {{GAME_state::To_menu, SCENE_MENU},  {GAME_state::To_result, SCENE_MENU},
                          {GAME_state::To_menu_11, SCENE_MENU}, {GAME_state::To_ending, SCENE_ED},
                          {GAME_state::To_exit, SCENE_EXIT},  {GAME_state::To_secret, SCENE_SECRET},
                          {GAME_state::Play, SCENE_NONE},     {GAME_state::Pause_menu, SCENE_NONE}};
    for (const Case& c : cases) {
        std::filesystem::remove_all("save_dat");
        Changer changer;
        Game game(&changer);
        game.Initialize();
        game.Stage()->game_state = c.state;
        const int updates = game.Stage()->update_count;
        game.Update();
        EXPECT_EQ(changer.requested, c.scene) << c.state;
        SAVE_dat& save = Singleton<SAVE_dat>::Get();
        if (c.scene != SCENE_NONE) {
            // The save waits for the stage controller, which saves again as it goes: one write,
            // when the scene ends; nothing else ran this frame.
            EXPECT_TRUE(save.Saves_held()) << c.state;
            EXPECT_FALSE(std::filesystem::exists("save_dat/save_Vx07_1_20a.vxd")) << c.state;
            EXPECT_EQ(game.Stage()->update_count, updates);
            EXPECT_EQ(game.frame_count, 0);
        } else {
            EXPECT_EQ(game.Stage()->update_count, updates + 1);
            EXPECT_EQ(game.frame_count, 1);
            EXPECT_EQ(game.frame_count2, 1);
        }
        game.Finalize();
        EXPECT_EQ(game.Stage(), nullptr);
        EXPECT_FALSE(save.Saves_held());
        if (c.scene != SCENE_NONE) {
            EXPECT_TRUE(std::filesystem::exists("save_dat/save_Vx07_1_20a.vxd")) << c.state;
        }
    }
}

TEST_F(GameScene, RetryRebuildsTheRunInTheSameFrame) {
    Changer changer;
    Game game(&changer);
    game.Initialize();
    for (int i = 0; i < 5; ++i) game.Update();
    game.Stage()->game_state = GAME_state::Retry;
    const STG_main* old = game.Stage();
    int before[6];
    Sys_Get_date_time(before);
    game.Update();
    EXPECT_NE(game.Stage(), nullptr);
    EXPECT_EQ(game.Stage()->game_state, GAME_state::Play);
    EXPECT_EQ(game.Stage()->update_count, 1);  // the new run already ran one frame
    EXPECT_EQ(game.frame_count, 1);
    EXPECT_EQ(changer.requests, 0);
    (void)old;
    // A retry in normal play takes a new seed from the clock.
    int now[6];
    Sys_Get_date_time(now);
    const int seed = Singleton<STG_set>::Get().seed;
    EXPECT_TRUE(seed == STG_set::Date_time_seed(before) || seed == STG_set::Date_time_seed(now));
}

TEST_F(GameScene, RetryDuringPlaybackRepeatsTheSeed) {
    STG_set& set = Singleton<STG_set>::Get();
    set.play_replay = 1;
    set.seed = 777;
    Changer changer;
    Game game(&changer);
    game.Initialize();
    game.Stage()->game_state = GAME_state::Retry;
    game.Update();
    EXPECT_EQ(set.seed, 777);
    EXPECT_EQ(game.Stage()->seed, 777);
    // The rebuilt run's generator starts where a fresh run with that seed starts: the retry frame
    // goes on into the new run's first frame, so compare with a fresh run after its first frame.
    const int next = Rnd_Get(1000);
    Rnd_Seed(777);
    game.Finalize();
    Changer c2;
    Game fresh(&c2);
    fresh.Update();
    EXPECT_EQ(Rnd_Get(1000), next);
    fresh.Finalize();
}

TEST_F(GameScene, RunPlaysToItsEndThroughTheScene) {
    Changer changer;
    Game game(&changer);
    game.Initialize();
    const char keys[256] = {};
    Controller& pad = Singleton<Controller>::Get();
    for (int f = 0; f < 60000 && changer.requests == 0; ++f) {
        pad.Update_from(f % 40 == 39 ? Bit(4) : 0, keys, true, false);
        if (game.Stage() != nullptr) Beat_boss(*game.Stage());
        game.Update();
        game.Draw();
    }
    EXPECT_EQ(changer.requested, SCENE_ED);
    game.Finalize();
    EXPECT_EQ(Singleton<STG_set>::Get().after_run, 1);  // a saveable replay
    EXPECT_EQ(Singleton<STG_set>::Get().result_stage, -1);
    EXPECT_GT(Singleton<SAVE_dat>::Get().save_rec.money, 0);
}

}  // namespace
