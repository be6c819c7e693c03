#pragma once
// A run of the stage controller driven frame by frame in a scratch folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Reset_singletons.h"
#include "Standin_data.h"
#include "boss/Boss_control.h"
#include "core/Game_spd.h"
#include "core/m_ASync.h"
#include "core/m_Font_name.h"
#include "core/m_LOAD_SCENE.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "platform/Sys.h"
#include "play/STG_main.h"
#include "services/Controller.h"
#include "services/Sound_control.h"

class Run_test : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::Reset_singletons();
        old_dir = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() /
              ("stg_run_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);

        STG_set& set = Singleton<STG_set>::Get();
        set.difficulty = 0;
        set.ship1 = 0;
        set.ship2 = 1;
        set.ship3 = 2;
        set.start_stage = 1;
        set.stage_part = 0;
        set.seed = 12345;
        set.extra = set.practice = set.all_phases = set.play_replay = set.tutorial = 0;
        set.record = 1;
        set.practice_boss = set.practice_faction = set.practice_table = set.practice_phase = -1;
        set.practice_level = 1;
        set.after_run = 0;
        set.show_result = 0;
        Singleton<SAVE_dat>::Get().Set_defaults();
        Singleton<Replay_main>::Get().Reset();
        Singleton<Controller>::Get().Reset();
        Singleton<m_ASync>::Get().loads_pending = 0;
        Game_spd& spd = Singleton<Game_spd>::Get();
        spd.on = 0;
        spd.counter = 0;
        spd.divisor = 3;
        Singleton<Player_Upgrade>::Get().Set_up(0, 1, 2);
        // Services the game builds at start-up, before any run: built inside a run, some would take
        // numbers from the run's generator.
        (void)Singleton<m_LOAD_SCENE>::Get();
        (void)Singleton<Boss_info>::Get();
        (void)Singleton<Sound_control>::Get();
    }
    void TearDown() override {
        STG_main::Set_trace(nullptr);
        Singleton<Replay_main>::Get().Reset();
        Singleton<STG_set>::Get().play_replay = 0;
        std::filesystem::current_path(old_dir);
        std::filesystem::remove_all(dir);
    }

public:
    // Holds logical buttons for menu updates driven by hand: each listed button's press count, in
    // the game's and the live counters alike.
    static void Hold(std::initializer_list<std::pair<int, int>> counts) {
        Controller& pad = Singleton<Controller>::Get();
        pad.Game_input.press.fill(0);
        pad.Live_input.press.fill(0);
        for (auto [logical, n] : counts) {
            pad.Game_input.press[static_cast<std::size_t>(pad.Physical(logical))] = n;
            pad.Live_input.press[static_cast<std::size_t>(pad.Physical(logical))] = n;
        }
    }

    // The pad bit of a logical button.
    static int Bit(int logical) {
        const int b = Singleton<Controller>::Get().Physical(logical);
        return b < 0 ? 0 : 1 << b;
    }

    // One main-loop frame as the run sees it: input, then the controller's update and drawing.
    static void Frame(STG_main& s, int pad = 0) {
        const char keys[256] = {};
        const bool pending = Sys_Async_count() > 0;
        Singleton<m_ASync>::Get().loads_pending = pending ? 1 : 0;
        Singleton<Controller>::Get().Update_from(pad, keys, true, pending);
        s.Update();
        s.Draw();
    }

    // As the game scene starts a run: the frame's input is read first, the run is built during the
    // scene change, and its first update follows in the same frame.
    static std::unique_ptr<STG_main> Start_in_frame(int pad = 0) {
        const char keys[256] = {};
        Singleton<m_ASync>::Get().loads_pending = 0;
        Singleton<Controller>::Get().Update_from(pad, keys, true, false);
        auto s = std::make_unique<STG_main>();
        s->Update();
        s->Draw();
        return s;
    }

    // The stand-in ship cannot shoot a boss down: every fighting boss phase falls at once, so that
    // a run goes through its fights in a few hundred frames each.
    static void Beat_boss(STG_main& s) {
        if (s.stage_kind == 1 && s.boss && s.boss->body1->state > 0 && s.boss->Phase_state() == 2)
            s.boss->body1->hp = 0;
    }

    // The last section of stage 1 with no enemies left ends on the first frame.
    static std::unique_ptr<STG_main> At_stage_end() {
        auto s = std::make_unique<STG_main>();
        s->part_no = s->part_count[1];
        Frame(*s);
        return s;
    }

    // Plays until the state leaves the run or the frames run out, tapping the confirm button
    // once every 40 frames.
    static int Play_to_end(STG_main& s, int max_frames, const std::function<void(STG_main&)>& each = nullptr) {
        for (int f = 0; f < max_frames; ++f) {
            const int st = s.game_state;
            if (st == GAME_state::Retry || st >= GAME_state::To_ending) return f;
            Beat_boss(s);
            Frame(s, f % 40 == 39 ? Bit(4) : 0);
            if (each) each(s);
        }
        return max_frames;
    }

protected:
    std::filesystem::path old_dir, dir;
};

// A run on the stand-in game data, so that the stage has its enemies, their shots and its talks;
// whatever the run writes goes to the scratch folder beside it. The services that read files at
// start-up read them again, as the program's start-up does before any run.
class Standin_run_test : public Run_test {
protected:
    void SetUp() override {
        Run_test::SetUp();
        ASSERT_TRUE(test_support::Link_standin_data(dir));
        test_support::Renew<m_Font_name>();
        test_support::Renew<Boss_info>();
        test_support::Renew<m_LOAD_SCENE>();
    }
};
