// A story all-clear through the program's scene manager: the ending, the staff roll and the secret
// scene, then the menu on the result screen, where the run is named; the save file holds it all.
#include <gtest/gtest.h>

#include "../menus/Menu_fixture.h"
#include "app/SceneMgr.h"
#include "core/GAME_state.h"
#include "menus/ED_main.h"
#include "menus/Menu.h"
#include "menus/Result_room.h"
#include "menus/STAFF_main.h"
#include "menus/Secret_mode.h"
#include "play/Game.h"
#include "play/STG_main.h"
#include "player/Player_control.h"

namespace {

class Closing_flow : public Menu_test {
protected:
    static constexpr int decide = 1 << 4, cancel = 1 << 5, down = 1 << 0, left = 1 << 1, right = 1 << 2,
                         up = 1 << 3;

    void Frame(int bits = 0) {
        Hold_bits(bits);
        scenes.Update();
        scenes.Draw();
    }
    void Press(int bits) {
        Frame(bits);
        Frame();
    }
    template <class Scene>
    bool Wait_for(int most, int bits = 0) {
        for (int i = 0; i < most; ++i) {
            if (dynamic_cast<Scene*>(scenes.Current()) != nullptr) return true;
            Frame(bits);
        }
        return dynamic_cast<Scene*>(scenes.Current()) != nullptr;
    }

    SceneMgr scenes;
};

TEST_F(Closing_flow, StoryClearToANamedScore) {
    menu::Set_save(nullptr);  // the real save file, in this test's folder
    STG_set& set = Singleton<STG_set>::Get();
    set.ship1 = 4;
    set.ship2 = 3;
    set.ship3 = 5;
    set.difficulty = 1;
    scenes.Request_scene(SCENE_GAME);
    ASSERT_TRUE(Wait_for<Game>(5));
    for (int i = 0; i < 30; ++i) Frame();
    auto* game = dynamic_cast<Game*>(scenes.Current());
    ASSERT_NE(game, nullptr);
    STG_main* s = game->Stage();
    ASSERT_NE(s, nullptr);

    // The last stage's tally is over as the stage play leaves it: a clear against the last boss 32
    // without continues.
    s->stage = 6;
    s->boss_knd = 32;
    s->all_clear = 1;
    s->result_ready = 1;
    s->player->ship->score = 5'000'000;
    s->Set_result(1);
    set.used_continue = 0;
    set.secret_1 = 1;
    s->game_state = GAME_state::To_ending;
    const int ship1 = set.result_ship, ship2 = set.result_pick2, ship3 = set.result_pick3;

    ASSERT_TRUE(Wait_for<ED_main>(5));
    // No ending text in this folder: the ending still ends.
    ASSERT_TRUE(Wait_for<STAFF_main>(300));
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.ending_seen[5], 1);  // group 1, the last ending
    // Decide held runs the roll at 30 frames a frame.
    ASSERT_TRUE(Wait_for<Secret_mode>(260, decide));
    Frame();
    auto* secret = dynamic_cast<Secret_mode*>(scenes.Current());
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->page, 0);
    for (int i = 0; i < 205; ++i) Frame();
    Press(decide);
    ASSERT_TRUE(Wait_for<Menu>(140));

    Menu* m = dynamic_cast<Menu*>(scenes.Current());
    ASSERT_EQ(m->sub_screen, Menu::Result_page);
    auto* result = dynamic_cast<Result_room*>(m->result_room.get());
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->from_run);
    ASSERT_TRUE(result->rank_in);
    EXPECT_EQ(result->rank, 0);
    for (int i = 0; i < 125; ++i) Frame();

    // "A" (row 1, column 1), then the finish cell (row 2, column 31), then out of the tables.
    Press(down);
    Press(right);
    Press(decide);
    EXPECT_EQ(result->name_length, 1);
    Press(left);
    Press(left);
    Press(up);
    Press(up);
    Press(decide);
    EXPECT_EQ(result->step, Result_room::Table);
    for (int i = 0; i < 31; ++i) Frame();
    Press(decide);
    if (m->sub_screen == Menu::Replay_page) {  // the run's replay may be saved: not this time
        for (int i = 0; i < 31; ++i) Frame();
        Press(cancel);
    }
    EXPECT_EQ(m->sub_screen, Menu::Main_menu);
    scenes.Finalize();

    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    save.Set_defaults();
    ASSERT_TRUE(save.Load());
    const Save_rec& r = save.save_rec;
    const Score_entry& top =
        r.score_tables[static_cast<std::size_t>(SAVE_dat::Score_table_index(ship1, ship2, ship3, 1))]
            .entries[0];
    EXPECT_EQ(top.score, 5'000'000);
    EXPECT_EQ(top.stage, -1);
    EXPECT_EQ(top.name, (std::array<std::int32_t, 8>{33, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.ending_seen[5], 1);
    EXPECT_EQ(r.secret_seen, 1);
    EXPECT_EQ(r.ship_secret[4], 1);
    EXPECT_EQ(r.staff_seen, 0);  // decide was held through the roll
}

}  // namespace
