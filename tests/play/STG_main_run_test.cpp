#include <set>

#include "STG_main_test_support.h"
#include "boss/Boss_control.h"
#include "player/Player_control.h"

namespace {

using StageRun = Run_test;

TEST_F(StageRun, StageOneToAllClearWithStubs) {
    std::set<int> stages, bosses;
    int sections = 0, last_part = 0;
    STG_main s;
    const int frames = Play_to_end(s, 60000, [&](STG_main& r) {
        stages.insert(r.stage);
        if (r.stage_kind == 1 && r.boss_knd >= 0) bosses.insert(r.boss_knd);
        if (r.part_no != last_part) {
            ++sections;
            last_part = r.part_no;
        }
    });
    ASSERT_LT(frames, 60000);
    EXPECT_EQ(s.game_state, GAME_state::To_ending);
    EXPECT_EQ((std::set<int>{1, 2, 3, 4, 5, 6}), stages);
    EXPECT_EQ(s.all_clear, 1);
    EXPECT_EQ(s.result_ready, 1);
    EXPECT_GT(s.player->ship->score, 0);
    const STG_set& set = Singleton<STG_set>::Get();
    // Stage 1 ends with one of its own four bosses.
    EXPECT_TRUE(bosses.count(0) + bosses.count(1) + bosses.count(2) + bosses.count(3) > 0);
    // The sections of stages 1-6: 5 + 8 + 11 + 14 + 17 + 5.
    EXPECT_EQ(sections, 60);
    // The last boss of stage 6 for this ship opens the secret scene's first page.
    EXPECT_TRUE(bosses.count(32));
    EXPECT_EQ(set.secret_1, 1);
    EXPECT_EQ(set.secret_2, 0);
    EXPECT_EQ(set.show_result, 1);
    EXPECT_EQ(set.result_score, s.player->ship->score);
    EXPECT_EQ(set.used_continue, 0);
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.clear_flags[0][0], 1);  // no upgrades, difficulty 0
}

}  // namespace

namespace {

struct End_values {
    int score, lives, run_frame, update_count, stage;
};

// Plays until the run-end tally has been paid, tapping the confirm button by the given rhythm.
End_values Play_to_tally(STG_main& s, int period, bool tap) {
    for (int f = 0; f < 60000 && !(s.all_clear != 0 && s.end_step == 1); ++f) {
        Run_test::Beat_boss(s);
        Run_test::Frame(s, tap && f % period == period - 1 ? Run_test::Bit(4) : 0);
    }
    return {s.player->ship->score, s.player->ship->lives, s.run_frame, s.update_count, s.stage};
}

TEST_F(StageRun, RecordedRunPlaysBackToTheSameEnd) {
    End_values recorded{};
    {
        // The confirm button is held while the run starts, as it is when the menu starts it.
        auto s = Start_in_frame(Bit(4));
        recorded = Play_to_tally(*s, 37, true);
        ASSERT_EQ(recorded.stage, 6);
    }
    Replay_main& replay = Singleton<Replay_main>::Get();
    ASSERT_FALSE(replay.records.empty());
    STG_set& set = Singleton<STG_set>::Get();
    set.play_replay = 1;
    set.record = 0;
    replay.recording = 0;
    auto p = Start_in_frame(Bit(4));
    EXPECT_EQ(replay.playing, 1);
    const End_values played = Play_to_tally(*p, 37, false);
    EXPECT_EQ(played.stage, recorded.stage);
    EXPECT_EQ(played.score, recorded.score);
    EXPECT_EQ(played.lives, recorded.lives);
    EXPECT_EQ(played.run_frame, recorded.run_frame);
    EXPECT_EQ(played.update_count, recorded.update_count);
    // Playback stepped the controller's own counter, which the run never overwrote.
    EXPECT_EQ(Singleton<Controller>::Get().playback_index, static_cast<int>(replay.records.size()));
}

}  // namespace
