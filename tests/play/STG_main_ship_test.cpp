// The stage controller with the player's real ship: what the play step hands the ship, the item pool
// and the rings, and runs driven by scripted input through the game scene and from the title menu.
#include <algorithm>
#include <string>
#include <vector>

#include "../Menu_script.h"
#include "STG_main_test_support.h"
#include "boss/Boss_control.h"
#include "enemy/Enemy_control.h"
#include "app/SceneMgr.h"
#include "platform/Inp.h"
#include "platform/Test_control.h"
#include "field/Delete_en.h"
#include "play/Game.h"
#include "field/Item_main.h"
#include "field/Rensa_en.h"
#include "player/Player_control.h"

namespace {

using ShipRun = Run_test;

int Bits(std::initializer_list<int> logical) {
    int b = 0;
    for (int l : logical) b |= Run_test::Bit(l);
    return b;
}

constexpr int down = 0, left = 1, right = 2, shot = 4, bomb = 5, slow = 7;

// An enemy standing in the play area: it keeps its section open.
Enemy_rec& Add_enemy(STG_main& s, float x, float y, int hp) {
    auto e = std::make_unique<Enemy_rec>();
    *e->pos = Float_pair{x, y};
    e->hp = hp;
    s.enemy->enemies.push_back(std::move(e));
    return *s.enemy->enemies.back();
}

TEST_F(ShipRun, ShipIsBuiltFromTheRunAndBoundToIt) {
    STG_set& set = Singleton<STG_set>::Get();
    set.ship1 = 3;
    set.ship2 = 5;
    set.ship3 = 7;
    set.difficulty = 2;
    Singleton<Player_Upgrade>::Get().Set_up(3, 5, 7);
    Item_main& items = Singleton<Item_main>::Get();
    {
        STG_main s;
        const Player_control& p = *s.player;
        EXPECT_EQ(p.ship_type, 3u);
        EXPECT_EQ(p.pick2, 5u);
        EXPECT_EQ(p.pick3, 7u);
        EXPECT_EQ(p.difficulty, 2);
        EXPECT_EQ(p.ship->kind, 3);
        EXPECT_EQ(p.play_rect, s.play_rect.get());
        EXPECT_EQ(p.options.size(), 2u);  // ship type 3 flies two options
        EXPECT_EQ(p.ship->state, 5);      // the run opens with the entry
        EXPECT_EQ(items.bounds, s.play_rect.get());
        EXPECT_EQ(items.ship_pos, p.ship->pos.get());
        EXPECT_EQ(Singleton<Delete_en>::Get().play_rect, s.play_rect.get());
        EXPECT_EQ(Singleton<Rensa_en>::Get().play_rect, s.play_rect.get());
    }
    // The run gone, nothing points into it.
    EXPECT_EQ(items.ship_pos, nullptr);
    EXPECT_NE(items.bounds, nullptr);
    EXPECT_EQ(items.bounds->right, 640.0f);
    EXPECT_EQ(Singleton<Delete_en>::Get().play_rect, nullptr);
    EXPECT_EQ(Singleton<Rensa_en>::Get().play_rect, nullptr);
}

TEST_F(ShipRun, PlayStepHandsTheShipItsInputs) {
    STG_main s;
    Add_enemy(s, 300.0f, 100.0f, 10);
    Player_control& p = *s.player;

    // Ordinary play: input free, the nearest live enemy in the play area is the homing target.
    Add_enemy(s, 100.0f, 50.0f, 0);   // dead: ignored
    Add_enemy(s, 500.0f, 50.0f, 10);  // outside the play area: ignored
    Frame(s);
    EXPECT_EQ(p.game_state, GAME_state::Play);
    EXPECT_EQ(p.button_lock, 0);
    ASSERT_NE(p.target1, nullptr);
    EXPECT_EQ(p.target1->x, 300.0f);
    EXPECT_EQ(p.target1->y, 100.0f);
    EXPECT_EQ(p.target2, nullptr);
    EXPECT_EQ(s.enemy->aim_target, p.ship->pos.get());

    // The decoy draws the enemies' aim; the speed events reach the ship's speed bytes.
    p.decoy_on = 1;
    s.stage_event = {34, 35, -1, -1};
    Frame(s);
    EXPECT_EQ(s.enemy->aim_target, p.decoy_pos.get());
    EXPECT_EQ(p.ship->fast, 1);
    EXPECT_EQ(p.ship->heavy, 1);
    p.decoy_on = 0;
    s.stage_event = {-1, -1, -1, -1};

    // The stage-end fade locks the buttons.
    s.stage_end = 1;
    s.Play_step();
    EXPECT_EQ(p.button_lock, 1);
    s.stage_end = 0;

    // A boss section: the fighting boss is the second target, its slowing attack reaches the ship,
    // and the boss gets a hit circle of its own at the ship.
    s.stage_kind = 1;
    s.boss->body1->state = 1;
    s.boss->body1->phase_state = 2;
    *s.boss->body1->pos = Float_pair{222.0f, 111.0f};
    s.boss->appear_frames[0] = 100000;
    s.boss->player_flag = 1;
    Frame(s);
    ASSERT_NE(p.target2, nullptr);
    EXPECT_EQ(p.target2->x, 222.0f);
    EXPECT_EQ(p.aim, p.target2);
    EXPECT_EQ(p.boss_slow, 1);
    ASSERT_NE(s.boss->player_circle, nullptr);
    EXPECT_NE(s.boss->player_circle, p.work_circle.get());
    EXPECT_EQ(s.boss->player_circle->r, p.hit_r[p.Type_index()]);
}

TEST_F(ShipRun, ItemsDriftTowardTheShipForPickSevenWithItsUpgrade) {
    struct Case {
        int ship, pick2, pick3;
        bool flag22, upgrades_off, drifts;
    };
    const Case cases[] = {
        {7, 1, 2, true, false, true},  {0, 7, 2, true, false, true},  {0, 1, 7, true, false, true},
        {0, 1, 2, true, false, false}, {7, 1, 2, false, false, false}, {7, 1, 2, true, true, false},
    };
    for (const Case& c : cases) {
        STG_set& set = Singleton<STG_set>::Get();
        set.ship1 = c.ship;
        set.ship2 = c.pick2;
        set.ship3 = c.pick3;
        Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        up.Set_up(c.ship, c.pick2, c.pick3);
        up.flag[22] = c.flag22 ? 1 : 0;
        up.upgrades_off = c.upgrades_off ? 1 : 0;
        STG_main s;
        s.player->ship->pos->x = 200.0f;
        Item_main& items = Singleton<Item_main>::Get();
        items.Reset();
        const int kinds[1] = {1};
        for (float x : {150.0f, 200.0f, 260.0f}) items.Spawn(x, 100.0f, kinds, 1);
        items.Spawn(100.0f, 100.0f, kinds, 1);
        items.Remove(3);  // a taken item stays where it was
        s.Drift_items();
        const float d = c.drifts ? 0.3f : 0.0f;
        EXPECT_FLOAT_EQ(items.Get_item(0).x, 150.0f + d) << c.ship << c.pick2 << c.pick3;
        EXPECT_FLOAT_EQ(items.Get_item(1).x, 200.0f - d);  // at the ship's x it moves left
        EXPECT_FLOAT_EQ(items.Get_item(2).x, 260.0f - d);
        EXPECT_FLOAT_EQ(items.Get_item(3).x, 100.0f);
        up.flag[22] = 0;
        up.upgrades_off = 0;
    }
}

TEST_F(ShipRun, NextStageResetsTheShipAndKeepsTheRun) {
    STG_main s;
    Player_control& p = *s.player;
    Ship_rec& ship = *p.ship;
    ship.score = 1234;
    ship.lives = 4;
    ship.power = 30000;
    ship.graze = 77;
    ship.point_stage = 0;
    ship.state = 0;
    ship.frame = 500;
    p.events = {26, -1, -1, -1};
    s.game_state = GAME_state::Stage_clear;
    s.Next_stage();
    EXPECT_EQ(s.stage, 2);
    EXPECT_EQ(ship.state, 4);
    EXPECT_EQ(p.state_timer, 150);
    EXPECT_EQ(ship.frame, 0);
    EXPECT_EQ(ship.graze, 0);
    EXPECT_EQ(ship.score, 1234);  // no point items: the stage bonus is nothing
    EXPECT_EQ(ship.lives, 4);
    EXPECT_EQ(ship.power, 30000);
    EXPECT_EQ(s.tally[2], 77);  // the tally saw the graze before the reset
    // The new stage's section set its events into the ship, and the pools follow the same ship.
    EXPECT_EQ(p.events, s.stage_event);
    EXPECT_EQ(Singleton<Item_main>::Get().ship_pos, ship.pos.get());
    EXPECT_EQ(Singleton<Item_main>::Get().bounds, s.play_rect.get());
}

STG_main* raising_stage = nullptr;
// Raises the ship's full-power flag inside the frame, after the ship's own step, as a pick-up does.
void raise_full_power(const char* step) {
    if (std::string(step) == "enemy.Update") raising_stage->player->full_power = 1;
}

TEST_F(ShipRun, TheShipsScreenClearRequestHurtsEnemiesOnce) {
    STG_main s;
    Enemy_rec& e = Add_enemy(s, 200.0f, 100.0f, 10'000'000);
    Enemy_rec& dead = Add_enemy(s, 210.0f, 100.0f, 0);
    s.player->ship->power = 100;
    // Raised before the frame, the ship's step clears it: nothing happens.
    s.player->full_power = 1;
    Frame(s);
    EXPECT_EQ(e.hp, 10'000'000);
    raising_stage = &s;
    STG_main::Set_trace(raise_full_power);
    Frame(s);
    STG_main::Set_trace(nullptr);
    EXPECT_EQ(e.hp, 10'000'000 - 100 * 50);
    EXPECT_EQ(dead.hp, 0);  // only enemies with HP left are hurt
    EXPECT_EQ(s.player->full_power, 0);
    Frame(s);
    EXPECT_EQ(e.hp, 10'000'000 - 100 * 50);
}

// Every enemy the run destroys counts once in the save record's kill count, whether its kill starts
// a chain ring or not (the chain-ring upgrade is on); a replay of the run destroys the same enemies,
// starts the same rings and counts nothing.
TEST_F(ShipRun, EachEnemyDestroyedCountsOnceOutsidePlayback) {
    constexpr int enemies = 12;
    Singleton<SAVE_dat>::Get().save_rec.upgrade_flag[53] = 1;
    Singleton<SAVE_dat>::Get().save_rec.kill_count = 40;
    Singleton<Player_Upgrade>::Get().Set_up(0, 1, 2);
    struct Seen {
        int killed = 0, rings = 0;
    };
    // Holds the shot under a column of enemies of 1 HP straight above the ship until all are gone.
    auto play = [&] {
        Seen seen;
        auto s = Start_in_frame(Bit(shot));
        EXPECT_EQ(Singleton<Player_Upgrade>::Get().Get_flag(53), 1);
        // The run opens with a section change, which clears the field; the column comes after it.
        for (int f = 0; f < 400 && s->in_transition != 0; ++f) Frame(*s, Bit(shot));
        EXPECT_EQ(s->in_transition, 0);
        const float x = s->player->ship->pos->x;
        for (int k = 0; k < enemies; ++k) Add_enemy(*s, x, 300.0f - 20.0f * static_cast<float>(k), 1).state = 1;
        const Rensa_en& chain = Singleton<Rensa_en>::Get();
        for (int f = 0; f < 600 && seen.killed < enemies; ++f) {
            const std::size_t rings = chain.rings.size();
            std::vector<int> active;
            for (const auto& r : chain.rings) active.push_back(r->active);
            Frame(*s, Bit(shot));
            int killed = 0;
            for (const auto& e : s->enemy->enemies) killed += e->hp < 0 ? 1 : 0;
            seen.killed = killed;
            for (std::size_t i = 0; i < chain.rings.size(); ++i)
                if (i >= rings || (active[i] == 0 && chain.rings[i]->active != 0)) ++seen.rings;
        }
        return seen;
    };
    const Seen recorded = play();
    ASSERT_EQ(recorded.killed, enemies);
    // Some kills start a ring and some do not: the count goes by the kills alone.
    ASSERT_GT(recorded.rings, 0);
    ASSERT_LT(recorded.rings, enemies);
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.kill_count, 40 + enemies);

    STG_set& set = Singleton<STG_set>::Get();
    set.play_replay = 1;
    set.record = 0;
    Singleton<Replay_main>::Get().recording = 0;
    const Seen played = play();
    EXPECT_EQ(Singleton<Replay_main>::Get().playing, 1);
    EXPECT_EQ(played.killed, enemies);
    EXPECT_EQ(played.rings, recorded.rings);
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.kill_count, 40 + enemies);
}

// Input of a scripted run: the ship waits out its entry, wanders left and right shooting, and now
// and then bombs while focused; the shot is let go one frame in 37, which also confirms the tallies.
int Script(int f) {
    int b = 0;
    if (f < 60) return f % 37 == 36 ? Bits({shot}) : 0;
    if (f % 37 != 36) b |= Bits({shot});
    b |= (f / 90) % 2 == 0 ? Bits({left}) : Bits({right});
    if (f % 160 < 40) b |= Bits({down});
    const int phase = f % 400;
    if (phase >= 380) b |= Bits({slow});
    if (phase == 390) b |= Bits({bomb});
    return b;
}

TEST_F(ShipRun, GameSceneRunUnderScriptedInput) {
    struct Changer : ISceneChanger {
        int requests = 0;
        void Request_scene(int) override { ++requests; }
        void Set_value_0(int) override {}
        void Set_value_1(int) override {}
        void Set_value_2(int) override {}
    } changer;
    Game game(&changer);
    game.Initialize();
    Controller& pad = Singleton<Controller>::Get();
    const char keys[256] = {};
    const STG_main& s = *game.Stage();
    const Player_control& p = *s.player;
    const int start_bombs = p.Get_bomb_count();
    float min_x = 1e9f, max_x = -1e9f;
    int shots_seen = 0, bomb_frames = 0, lowest_bombs = start_bombs;
    for (int f = 0; f < 600; ++f) {
        pad.Update_from(Script(f), keys, true, false);
        game.Update();
        game.Draw();
        ASSERT_EQ(game.Stage(), &s);
        min_x = std::min(min_x, p.ship->pos->x);
        max_x = std::max(max_x, p.ship->pos->x);
        for (int i = 0; i < p.Get_shot_end(); ++i)
            if (p.shots->Rec(i).active != 0) ++shots_seen;
        if (p.ship->state == 7) ++bomb_frames;
        lowest_bombs = std::min(lowest_bombs, p.Get_bomb_count());
    }
    EXPECT_EQ(changer.requests, 0);
    EXPECT_EQ(game.frame_count, 600);
    EXPECT_EQ(s.update_count, 600);
    EXPECT_EQ(p.ship->frame, 600);  // one ship step a frame
    // It moved both ways inside the play area, shot, and bombed.
    EXPECT_LT(min_x, 150.0f);
    EXPECT_GT(max_x, 300.0f);
    EXPECT_GE(min_x, 0.0f);
    EXPECT_LE(max_x, s.play_w);
    EXPECT_GT(shots_seen, 0);
    EXPECT_GT(bomb_frames, 0);
    EXPECT_EQ(lowest_bombs, start_bombs - 1);
    EXPECT_EQ(p.ship->lives, Singleton<Player_Upgrade>::Get().Get_life_stock());
    EXPECT_GT(s.part_no, 1);  // the empty sections went by, with their transitions
    game.Finalize();
}

struct Ship_end {
    int score, lives, run_frame, update_count, stage, column, route_bias, power, bombs;
    float x, y;
    bool operator==(const Ship_end&) const = default;
};

Ship_end Play_script(STG_main& s, int frames, bool live_input) {
    for (int f = 0; f < frames; ++f) {
        Run_test::Beat_boss(s);
        Run_test::Frame(s, live_input ? Script(f) : 0);
    }
    const Ship_rec& ship = *s.player->ship;
    return {ship.score, ship.lives, s.run_frame, s.update_count, s.stage, s.column, s.route_bias, ship.power,
            s.player->Get_bomb_count(), ship.pos->x, ship.pos->y};
}

TEST_F(ShipRun, ScriptedShipRunPlaysBackToTheSameEnd) {
    Ship_end recorded{};
    {
        auto s = Start_in_frame(Bit(shot));
        const int start_bombs = s->player->Get_bomb_count();
        recorded = Play_script(*s, 2500, true);
        // The recording spans a stage change and the ship really moved and bombed.
        ASSERT_GE(recorded.stage, 2);
        ASSERT_LT(recorded.bombs, start_bombs);
        ASSERT_NE(recorded.x, s->play_w / 2.0f);
    }
    STG_set& set = Singleton<STG_set>::Get();
    set.play_replay = 1;
    set.record = 0;
    Singleton<Replay_main>::Get().recording = 0;
    auto p = Start_in_frame(Bit(shot));
    ASSERT_EQ(Singleton<Replay_main>::Get().playing, 1);
    const Ship_end played = Play_script(*p, 2500, false);
    EXPECT_EQ(played.score, recorded.score);
    EXPECT_EQ(played.lives, recorded.lives);
    EXPECT_EQ(played.run_frame, recorded.run_frame);
    EXPECT_EQ(played.update_count, recorded.update_count);
    EXPECT_EQ(played.stage, recorded.stage);
    EXPECT_EQ(played.column, recorded.column);
    EXPECT_EQ(played.route_bias, recorded.route_bias);
    EXPECT_EQ(played.power, recorded.power);
    EXPECT_EQ(played.bombs, recorded.bombs);
    EXPECT_EQ(played.x, recorded.x);
    EXPECT_EQ(played.y, recorded.y);
}

// The program's scene manager from the title: through the main menu and the start selection
// into the run, which then plays under scripted input.
TEST_F(ShipRun, RunStartsFromTheMenu) {
    SceneMgr scenes;
    scenes.Request_scene(SCENE_MENU);
    Controller& pad = Singleton<Controller>::Get();
    const char keys[256] = {};
    test_control::Clear_keys();
    int f = 0;
    for (; f <= menu_script::Run_frame && dynamic_cast<Game*>(scenes.Current()) == nullptr; ++f) {
        pad.Update_from((menu_script::Decide_held(f) ? Bit(4) : 0) | (menu_script::Down_held(f) ? Bit(0) : 0), keys,
                       true, false);
        scenes.Update();
        scenes.Draw();
    }
    test_control::Clear_keys();
    auto* game = dynamic_cast<Game*>(scenes.Current());
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->Stage(), nullptr);
    for (int g = 0; g < 400; ++g) {
        pad.Update_from(Script(g), keys, true, false);
        scenes.Update();
        scenes.Draw();
    }
    const Player_control& p = *game->Stage()->player;
    EXPECT_EQ(p.ship->frame, 401);  // the scene change ran the run's first frame
    EXPECT_NE(p.ship->pos->x, p.play_w / 2.0f);
    EXPECT_EQ(game->Stage()->game_state, GAME_state::Play);
    scenes.Finalize();
    test_control::Release_input();
}

}  // namespace
