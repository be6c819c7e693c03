// The replay room names on the debug log a damaged slot it lists and a slot file that is damaged or
// gone when its playback starts: one line each, naming the file. An empty slot is quiet.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Menu_fixture.h"
#include "menus/Replay_room.h"

namespace fs = std::filesystem;

namespace {

float strip_x = 640.0f, strip_y = 0.0f;

class Replay_room_log : public Menu_test {
protected:
    Replay_main& replay = Singleton<Replay_main>::Get();
    void TearDown() override {
        replay.Reset();
        Menu_test::TearDown();
    }
    void Write_slot(int n) {
        replay.run_header = Replay_header{};
        replay.run_header.stage = 3;
        replay.records.assign(2, Replay_input{});
        ASSERT_TRUE(replay.Save(n));
    }
    static void Press_decide(Replay_room& r) {
        Hold({4});
        r.Update();
        Hold();
        r.Update();
    }
    // The replay lines of the log (the room's missing text file has its own).
    static std::vector<std::wstring> Lines() {
        std::vector<std::wstring> out;
        for (std::wstring l : test_control::Debug_lines()) {
            if (!l.empty() && l.back() == L'\n') l.pop_back();
            if (l.rfind(L"Replay_", 0) == 0) out.push_back(l);
        }
        return out;
    }
};

TEST_F(Replay_room_log, DamagedSlotsAreNamedWhenListed) {
    fs::create_directories("replay_dat");
    std::ofstream(Replay_main::Data_path(1), std::ios::binary) << std::string(100, 'x');  // short
    Write_slot(3);
    std::ofstream(Replay_main::Data_path(3), std::ios::binary | std::ios::app) << 'x';  // count disagrees
    Write_slot(5);
    test_control::Clear_debug_log();
    Replay_room r(&strip_x, &strip_y);
    r.Enter(0);
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{
                           L"Replay_room : リプレイデータが異常です (replay_dat/rep_dat_01.vxd)",
                           L"Replay_room : リプレイデータが異常です (replay_dat/rep_dat_03.vxd)",
                       }));
}

TEST_F(Replay_room_log, ASlotThatWentAwayOrBrokeBeforePlaybackIsNamedOnce) {
    for (const bool gone : {true, false}) {
        Write_slot(7);
        Replay_room r(&strip_x, &strip_y);
        r.Enter(0);
        r.cursor = 6;
        Press_decide(r);
        ASSERT_TRUE(r.chosen);
        if (gone)
            fs::remove(Replay_main::Data_path(7));
        else
            std::ofstream(Replay_main::Data_path(7), std::ios::binary | std::ios::app) << 'x';
        test_control::Clear_debug_log();
        for (int f = 0; f < 60; ++f) r.Update();
        EXPECT_FALSE(r.start) << gone;
        const std::wstring expected = gone ? L"Replay_room : リプレイデータがありません (replay_dat/rep_dat_07.vxd)"
                                           : L"Replay_main : リプレイデータが異常です (replay_dat/rep_dat_07.vxd)";
        EXPECT_EQ(Lines(), std::vector<std::wstring>{expected}) << gone;
    }
}

}  // namespace
