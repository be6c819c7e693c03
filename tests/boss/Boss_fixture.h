#pragma once
// A boss on the usual play area with a stand-in player, no upgrades, no replay and fresh save data.
#include <gtest/gtest.h>

#include <memory>

#include "Reset_singletons.h"
#include "boss/Boss_control.h"
#include "core/GAME_state.h"
#include "core/m_ASync.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "field/Item_main.h"
#include "platform/Rnd.h"
#include "platform/Test_control.h"
#include "services/Sound_control.h"

class Boss_test : public ::testing::Test {
protected:
    Area_rect rect{120.0f, 20.0f, 520.0f, 460.0f};
    Float_pair player{200.0f, 400.0f};
    Point_obj player_circle{200.0f, 400.0f, 3.0f};

    void SetUp() override {
        test_support::Reset_singletons();
        Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        up.flag.fill(0);
        up.upgrades_off = 1;
        Singleton<m_ASync>::Get().loads_pending = 0;
        Singleton<Replay_main>::Get().playing = 0;
        Singleton<STG_set>::Get().all_phases = 0;
        Singleton<SAVE_dat>::Get().Set_defaults();
        Singleton<Item_main>::Get().Reset();
        (void)Singleton<Boss_info>::Get();
        Rnd_Seed(7);
        test_control::Clear_debug_log();
    }

    // A boss of the given stage and raw difficulty (ship type 6 has no HP factors).
    std::unique_ptr<Boss_control> Make(int stage = 2, int difficulty = 0, int practice = 0, int ship = 6,
                                       int part = 0) {
        auto b = std::make_unique<Boss_control>(&rect, stage, part, ship, 0, 0, difficulty, practice, practice);
        b->aim_target = &player;
        b->player_circle = &player_circle;
        b->game_state = b->prev_game_state = GAME_state::Play;
        return b;
    }

    // One play frame as the stage controller gives it.
    static void Frame(Boss_control& b, int state = GAME_state::Play) {
        b.prev_game_state = b.game_state;
        b.game_state = state;
        b.Update();
    }

    // Brings the boss in at its first appear frame.
    static void Enter(Boss_control& b, int state = GAME_state::Play) {
        b.stage_clock = b.appear_frames[0];
        Frame(b, state);
    }

    // Runs frames until body 1 fights (phase state 2).
    static int Until_fighting(Boss_control& b, int limit = 1000) {
        int n = 0;
        while (b.Phase_state() != 2 && n < limit) {
            Frame(b);
            ++n;
        }
        return n;
    }

    static int Active_items() {
        Item_main& items = Singleton<Item_main>::Get();
        int n = 0;
        for (const auto& it : items.items) n += it->active != 0 ? 1 : 0;
        return n;
    }

    static bool Logged(const std::wstring& line) {
        for (const std::wstring& l : test_control::Debug_lines())
            if (l.find(line) != std::wstring::npos) return true;
        return false;
    }
};
