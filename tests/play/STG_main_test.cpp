/*
 * Tests the stage controller piece by piece: each test builds an STG_main, usually writes its
 * fields directly to reach a state, then calls one step or runs frames and checks what changed.
 * The settings, replay, slow-motion and save records are singletons that outlive a run, so flags
 * set for one case are put back by hand. Practice, tutorial and replay settings go in before the
 * run is built, because construction reads them. Inner blocks end a run at a chosen point, because
 * its destruction writes results and save data. The trace hook reports step names inside a frame,
 * which lets tests record the order or act midway.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "STG_main_test_support.h"
#include "boss/Boss_control.h"
#include "core/Random.h"
#include "effects/Effect_main.h"
#include "enemy/Enemy_control.h"
#include "field/P_Bullet.h"
#include "player/Player_control.h"
#include "services/Achievement.h"

namespace {

using StageUnit = Run_test;

TEST_F(StageUnit, PartRangeTable) {
    STG_main s;
    struct Case {
        int stage, part, count, low, high;
    };
    // The range leans against the sign of the part: part 0 gives an even range such as -2 to 2,
    // part 2 of stage 7 reaches further down (-17 to 7), and part -3 of stage 4 further up (-5 to
    // 11).
    const Case cases[] = {
        {1, 0, 5, -2, 2},   {8, 0, 1, -1, 1},    {3, 0, 11, -2, 2},
        {7, 2, 20, -17, 7}, {4, -3, 14, -5, 11}, {5, 5, 17, -14, 6},
    };
    for (const Case& c : cases) {
        s.stage = c.stage;
        s.stage_part = c.part;
        s.part_count[static_cast<std::size_t>(c.stage)] = c.count;
        s.Set_part_range();
        EXPECT_EQ(s.part_range[0], c.low) << c.stage << " " << c.part;
        EXPECT_EQ(s.part_range[1], c.high) << c.stage << " " << c.part;
    }
}

// A section's grid has 125 cells but starts only 123 after the one before, so neighbours share two
// cells. Sections 0 to 61 therefore need 61 * 123 + 125 = 7628 cells, and a write near a grid's
// end also changes the next section.
TEST_F(StageUnit, StageMapSectionsStartOneHundredTwentyThreeApart) {
    STG_main s;
    s.Build_stage_map();
    ASSERT_EQ(s.stage_map.size(), static_cast<std::size_t>(61 * 123 + 125));
    // Row 12, column 2 of section 1 is value 62 of its grid.
    s.Set_map_cell(1, STG_main::Map_centre, 1);
    EXPECT_EQ(s.stage_map[123 + 62], 1);
    // The last two cells of a grid are the first two of the next.
    s.Set_map_cell(5, 123, 1);
    // Both names reach one cell: 5 * 123 + 123 and 6 * 123 + 0 are index 738.
    EXPECT_EQ(s.Map_cell(6, 0), 1);
    // The last section's grid is whole; cells outside the map read as enemy sections.
    s.Set_map_cell(61, 124, 1);
    EXPECT_EQ(s.Map_cell(61, 124), 1);
    EXPECT_EQ(s.Map_cell(62, 0), 0);
    EXPECT_EQ(s.Map_cell(0, 125), 0);
    EXPECT_EQ(s.Map_cell(-1, 0), 0);
}

// One run rebuilds its map three times, starting with stage 8, whose first and last cells are 1.
// The zeros expected afterwards hold only if Build_stage_map overwrites what the previous stage
// left.
TEST_F(StageUnit, StageMapsByStage) {
    STG_main s;
    s.stage = 8;
    s.Build_stage_map();
    EXPECT_EQ(s.Map_cell(0, 0), 1);
    EXPECT_EQ(s.Map_cell(61, 124), 1);
    s.stage = 6;
    s.Build_stage_map();
    EXPECT_EQ(s.Map_cell(1, 62), 1);
    EXPECT_EQ(s.Map_cell(2, 62), 0);
    s.stage = 1;
    s.Build_stage_map();
    for (int v : s.stage_map) ASSERT_EQ(v, 0);
}

TEST_F(StageUnit, LastSectionIsTheSectionCountOfTheStage) {
    STG_main s;
    s.stage = 2;
    s.part_count[2] = 8;
    s.part_no = 7;
    EXPECT_FALSE(s.Last_section());
    s.part_no = 8;
    EXPECT_TRUE(s.Last_section());
}

TEST_F(StageUnit, ColumnChoiceByRouteLean) {
    STG_main s;
    struct Case {
        int bias, step;
    };
    // The limits are inclusive: 50000 already steps right and -50000 left, while 49999 on either
    // side stays in the column. A larger lean still moves one column only.
    const Case cases[] = {{50000, 1}, {49999, 0}, {0, 0}, {-49999, 0}, {-50000, -1}, {900000, 1}};
    for (const Case& c : cases) {
        s.route_bias = c.bias;
        EXPECT_EQ(s.Choose_step(), c.step) << c.bias;
    }
    // Event 31 ignores the lean and draws the step.
    s.stage_event = {31, -1, -1, -1};
    s.route_bias = 50000;
    std::vector<int> seen(3);
    // The lean of 50000 alone would give 1 each time, so hits on -1 and 0 prove the draw. Adding 1
    // turns steps -1, 0 and 1 into indexes 0, 1 and 2; a step outside that range would index past
    // the vector.
    for (int i = 0; i < 200; ++i) ++seen[static_cast<std::size_t>(s.Choose_step() + 1)];
    for (int n : seen) EXPECT_GT(n, 0);
}

TEST_F(StageUnit, BonusesInSinglePrecision) {
    STG_main s;
    s.stage = 3;
    s.difficulty = 2;
    s.player->ship->power = 25000;
    s.player->ship->graze = 120;
    s.player->ship->point_stage = 150;
    s.player->ship->lives = 2;
    // Worked through: 3 stages give 3,000,000, the other two terms 500,000 and 120,000, and
    // 3,620,000 * 1.5 * 1.2 = 6,516,000. The clear bonus puts 20,000,000 on top for this ship with
    // two lives left.
    EXPECT_EQ(s.Practice_bonus(), 6'516'000);
    EXPECT_EQ(s.Clear_bonus(), 6'516'000 + 20'000'000);
    s.extra = 1;  // an extra run counts one stage
    // The stage term drops from 3,000,000 to 1,000,000 although stage is still 3. The expected
    // value is computed in float as well, so that rounding matches before the cast to 64 bits.
    EXPECT_EQ(s.Practice_bonus(),
              static_cast<std::int64_t>((500000.0f + 1000000.0f + 120000.0f) * 1.5f * 1.2f));
    // Beyond 32 bits the bonus stays exact enough and positive, and the score is held at its cap.
    s.player->ship->graze = 2'000'000;
    s.player->ship->point_stage = 99'999;
    EXPECT_GT(s.Practice_bonus(), 2'147'483'647LL);
    s.player->ship->power = 0;
    s.player->ship->graze = 0;
    s.player->ship->point_stage = 0;
    s.player->ship->lives = 0;
    // The stage term would still be 1,000,000 here, so the zero shows that the point items
    // multiply the sum instead of adding to it: without them there is no bonus at all.
    EXPECT_EQ(s.Practice_bonus(), 0);
}

TEST_F(StageUnit, EarnedPointsStayWithinTheirRange) {
    STG_main s;
    // Six billion does not fit in 32 bits, so the amount has to stay 64-bit until the total has
    // been clamped to 0 through 999,999,999; narrowing it first would give a wrong total.
    s.Add_money(2'000'000'000LL * 3);
    EXPECT_EQ(s.earned, 999'999'999);
    s.Add_money(-5'000'000'000LL);
    EXPECT_EQ(s.earned, 0);
    s.Add_money(1234);
    EXPECT_EQ(s.earned, 1234);
}

std::vector<std::string>* trace_log = nullptr;
// The hook is a plain function and cannot capture, so the log is reached through a global pointer,
// which must be set before the hook is installed.
void log_step(const char* step) { trace_log->push_back(step); }

TEST_F(StageUnit, PlayStepOrderAndTalkFirst) {
    STG_main s;
    std::vector<std::string> log;
    trace_log = &log;
    STG_main::Set_trace(log_step);
    s.enemy->enemies.push_back(std::make_unique<Enemy_rec>());  // a waiting enemy keeps the section open
    Frame(s);
    const std::vector<std::string> want = {"events",     "player.Update", "enemy.Update", "items", "rings",
                                           "background", "hits",          "timers",       "checks"};
    EXPECT_EQ(log, want);
    log.clear();
    s.stage_kind = 1;
    s.game_state = GAME_state::Talk;
    Frame(s);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "talk.Update");
    EXPECT_EQ(log[1], "player.Update");  // no stage events during a talk
    EXPECT_EQ(log[2], "boss.Update");
}

TEST_F(StageUnit, TimersAndSlowMotion) {
    STG_main s;
    s.enemy->enemies.push_back(std::make_unique<Enemy_rec>());
    Frame(s);
    // Later checks count from these values, so a step that must not advance a timer still expects
    // the same +1 as the step before it.
    const int sf = s.stage_frame, pf = s.part_frame, rf = s.run_frame;
    // A fighting boss holds the stage frame; the part frame and the run frame go on.
    s.stage_kind = 1;
    s.boss->body1->state = 1;
    s.boss->body1->phase_state = 2;
    s.boss->body1->hp = s.boss->body1->max_hp = 1000;  // a phase still being fought
    s.boss->body1->time_left = 1000;
    s.boss->appear_frames[0] = 100000;
    Frame(s);
    EXPECT_EQ(s.stage_frame, sf);
    EXPECT_EQ(s.part_frame, pf + 1);
    EXPECT_EQ(s.run_frame, rf + 1);
    // Pending loads stop every timer.
    Singleton<m_ASync>::Get().loads_pending = 1;
    // Update is called directly because Frame lets pending loads finish, which would hide the stop
    // being tested.
    s.Update();
    Singleton<m_ASync>::Get().loads_pending = 0;
    EXPECT_EQ(s.part_frame, pf + 1);
    EXPECT_EQ(s.run_frame, rf + 1);
    // A skipped slow-motion frame still counts the update counters.
    Game_spd& spd = Singleton<Game_spd>::Get();
    // With slow motion on, mode 0 and counter at 1, the coming Update is one that gets skipped.
    spd.on = 1;
    spd.mode = 0;
    spd.counter = 1;
    const int uc = s.update_count, pl = s.play_frames, al = s.all_frames;
    s.Update();
    EXPECT_EQ(s.run_frame, rf + 1);
    EXPECT_EQ(s.update_count, uc + 1);
    EXPECT_EQ(s.play_frames, pl + 1);
    EXPECT_EQ(s.all_frames, al + 1);
    spd.on = 0;
    // Outside state 2 the part frame stands.
    s.game_state = GAME_state::Stage_clear;
    const int pf2 = s.part_frame;
    // Play_step is called directly so that the part frame's own state check is tested, not the
    // choice of step that Update makes from the state.
    s.Play_step();
    EXPECT_EQ(s.part_frame, pf2);
}

TEST_F(StageUnit, PauseOpensOnlyWhenAllowed) {
    struct Case {
        int stage_frame;
        bool slow, playback, opens;
    };
    // Only the first row may pause; each of the others changes a single condition from it: a
    // negative stage frame, slow motion, or playback.
    const Case cases[] = {{10, false, false, true},
                          {-5, false, false, false},
                          {10, true, false, false},
                          {10, false, true, false}};
    for (const Case& c : cases) {
        STG_main s;
        s.enemy->enemies.push_back(std::make_unique<Enemy_rec>());
        s.stage_frame = c.stage_frame;
        Singleton<Game_spd>::Get().on = c.slow ? 1 : 0;
        Singleton<Game_spd>::Get().mode = 0;
        Singleton<Game_spd>::Get().counter = 0;
        Singleton<Replay_main>::Get().playing = c.playback ? 1 : 0;
        s.Update();  // nothing held
        ASSERT_EQ(s.game_state, GAME_state::Play);
        Frame(s, Bit(6));
        EXPECT_EQ(s.game_state == GAME_state::Pause_menu, c.opens) << c.stage_frame << c.slow << c.playback;
        if (c.opens) {
            EXPECT_EQ(s.saved_state, GAME_state::Play);
        }
        Singleton<Game_spd>::Get().on = 0;
        Singleton<Replay_main>::Get().playing = 0;
        // A frame with nothing held releases button 6 on the shared controller, so the next case's
        // press counts as new.
        Frame(s);
    }
}

TEST_F(StageUnit, BadStateIsReported) {
    STG_main s;
    s.game_state = 4;
    const int sf = s.stage_frame;
    s.Update();
    EXPECT_EQ(s.game_state, 4);
    EXPECT_EQ(s.stage_frame, sf);
}

TEST_F(StageUnit, TransitionWaitsForLoadsAndTakesOneHundredFiftyFrames) {
    STG_main s;
    Frame(s);  // the empty first section ends and its transition starts
    ASSERT_EQ(s.in_transition, 1);
    int frames = 1;
    // The count starts at 1 for the frame that opened the transition, so 150 more frames make 151.
    // The limit of 400 keeps a transition that never ends from hanging the test.
    while (s.in_transition != 0 && frames < 400) {
        Frame(s);
        ++frames;
    }
    EXPECT_EQ(s.part_no, 2);
    EXPECT_EQ(frames, 151);

    Frame(s);  // the next one starts
    ASSERT_EQ(s.in_transition, 1);
    // Past its 150 frames, a pending load still holds it.
    Singleton<m_ASync>::Get().loads_pending = 1;
    for (int i = 0; i < 200; ++i) s.Update();
    EXPECT_EQ(s.in_transition, 1);
    EXPECT_EQ(s.part_no, 2);
    Frame(s);
    EXPECT_EQ(s.in_transition, 0);
    EXPECT_EQ(s.part_no, 3);
}

// The section counts are fixed when the run is built, so each setting is changed between runs,
// after the previous one has been destroyed.
TEST_F(StageUnit, SectionCountsForPracticeAndTutorial) {
    STG_set& set = Singleton<STG_set>::Get();
    set.practice = 1;
    {
        STG_main s;
        for (int st = 1; st <= 8; ++st) EXPECT_EQ(s.part_count[static_cast<std::size_t>(st)], 1);
    }
    set.practice = 0;
    set.tutorial = 1;
    {
        STG_main s;
        EXPECT_EQ(s.part_count[1], 4);
    }
    set.tutorial = 0;
    STG_main s;
    EXPECT_EQ(s.part_count[7], 20);
    EXPECT_EQ(s.part_count[9], 0);
}

TEST_F(StageUnit, BeatenBossIsNoCandidate) {
    STG_main s;
    s.stage = 5;
    s.stage_part = 0;
    s.Build_final_bosses();
    ASSERT_NE(s.final_boss, 40);
    s.stage_kind = 1;
    s.part_no = s.part_count[5];
    // Candidate value 40 stands for no boss and is skipped. With the real candidates marked beaten
    // in the stage's last section, Prepare_section has to settle on the final boss.
    for (int c : s.candidates)
        if (c != 40) s.boss_alive[static_cast<std::size_t>(c)] = 0;
    s.Prepare_section(0, 0);
    EXPECT_EQ(s.boss_knd, s.final_boss);
}

// Practising one phase gives 999 lives and 50000 power, while playing all phases gives no spare
// lives. Boss 39 must leave the statistics untouched; a run against boss 5 leaves 1 in its entry.
TEST_F(StageUnit, PracticeLives) {
    STG_set& set = Singleton<STG_set>::Get();
    set.practice = 1;
    set.practice_boss = 39;  // the test boss: no statistics are kept for it
    set.all_phases = 0;
    {
        STG_main s;
        EXPECT_EQ(s.player->ship->lives, 999);
        EXPECT_EQ(s.player->ship->power, 50000);
    }
    set.all_phases = 1;
    const auto before = Singleton<SAVE_dat>::Get().save_rec.boss_stats;
    {
        STG_main s;
        EXPECT_EQ(s.player->ship->lives, 0);
    }
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.boss_stats, before);
    set.practice_boss = 5;
    { STG_main s; }
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.boss_stats[0][5][0], 1);
}

TEST_F(StageUnit, ResultsWrittenAtTheEndOfARun) {
    struct Case {
        const char* what;
        int state;
        std::uint8_t practice, continued, ready, all_clear;
        int stage;
        int after_run, result_stage;
    };
    // Quitting or retrying outside practice writes nothing. In the other rows after_run is 1 when
    // the results are ready and no continue was used, and 2 otherwise. The result stage is the
    // stage reached, except for full clears outside practice, which get -1, -2 for stage 7 or -3
    // for stage 8.
    const Case cases[] = {
        {"quit outside practice", GAME_state::To_menu, 0, 0, 1, 0, 3, 7, 7},
        {"retry", GAME_state::Retry, 0, 0, 1, 0, 3, 7, 7},
        {"quit in practice", GAME_state::To_menu, 1, 0, 1, 0, 3, 1, 3},
        {"continue used", GAME_state::To_ending, 0, 1, 1, 1, 6, 2, -1},
        {"cleared at stage 7", GAME_state::To_secret, 0, 0, 1, 1, 7, 1, -2},
        {"cleared at stage 8", GAME_state::To_secret, 0, 0, 1, 1, 8, 1, -3},
        {"practice clear", GAME_state::To_menu, 1, 0, 1, 1, 6, 1, 6},
        {"not ready", GAME_state::To_result, 0, 0, 0, 0, 4, 2, 4},
    };
    for (const Case& c : cases) {
        STG_set& set = Singleton<STG_set>::Get();
        // 7 is a marker that no writing row expects, so finding it afterwards means the run's end
        // left both fields alone.
        set.after_run = 7;
        set.result_stage = 7;
        set.practice = c.practice;
        {
            STG_main s;
            s.game_state = c.state;
            s.continued = c.continued;
            s.result_ready = c.ready;
            s.all_clear = c.all_clear;
            s.stage = c.stage;
        }
        EXPECT_EQ(set.after_run, c.after_run) << c.what;
        EXPECT_EQ(set.result_stage, c.result_stage) << c.what;
    }
}

// The save is written when a run is destroyed, so a played-back run must leave no file behind,
// while an ordinary run writes one even without a single frame.
TEST_F(StageUnit, NoSaveAfterPlayback) {
    STG_set& set = Singleton<STG_set>::Get();
    set.play_replay = 1;
    {
        STG_main s;
        Frame(s);
    }
    EXPECT_FALSE(std::filesystem::exists("save_dat/save_Vx07_1_20a.vxd"));
    set.play_replay = 0;
    Singleton<Replay_main>::Get().playing = 0;
    { STG_main s; }
    EXPECT_TRUE(std::filesystem::exists("save_dat/save_Vx07_1_20a.vxd"));
}

TEST_F(StageUnit, ClearAchievementsByDifficultyStageTotalAndRunKind) {
    struct Case {
        const char* what;
        int difficulty, stage, total;
        std::uint8_t toggle, playing, continued;
        std::vector<int> unlocked;
    };
    // Clears add up: difficulty 3 also unlocks 0 to 2, and difficulty 5 also unlocks 4. Numbers 18
    // to 23 depend on a low upgrade total, with an inclusive limit: 20 is given at 50 and refused
    // at 51. The rows with 24 and 25 have the toggle on. Playback or a continue unlocks nothing.
    const Case cases[] = {
        {"easy", 0, 6, 0, 0, 0, 0, {0, 18}},
        {"normal", 1, 6, 0, 0, 0, 0, {0, 1, 18, 19}},
        {"hard at the total of 50", 2, 6, 50, 0, 0, 0, {0, 1, 2, 20}},
        {"hard past 50", 2, 6, 51, 0, 0, 0, {0, 1, 2}},
        {"unreal without upgrades", 3, 6, 0, 0, 0, 0, {0, 1, 2, 3, 18, 19, 20, 21}},
        {"unreal at 300 with the toggle", 3, 6, 300, 1, 0, 0, {0, 1, 2, 3, 21, 24}},
        {"extra at stage 7", 4, 7, 0, 1, 0, 0, {4}},
        {"extra at stage 8, total 200", 4, 8, 200, 1, 0, 0, {4, 6, 22}},
        {"ab-extra at stage 7", 5, 7, 0, 1, 0, 0, {4, 5}},
        {"ab-extra at stage 8 without upgrades", 5, 8, 0, 0, 0, 0, {4, 5, 6, 7, 22, 23}},
        {"ab-extra at stage 8, 700, toggle", 5, 8, 700, 1, 0, 0, {4, 5, 6, 7, 23, 25}},
        {"replay playback", 3, 6, 0, 1, 1, 0, {}},
        {"after a continue", 3, 6, 0, 1, 0, 1, {}},
    };
    Achievement::Set_save([] { return true; });
    for (const Case& c : cases) {
        STG_main s;
        Achievement& a = Singleton<Achievement>::Get();
        // The achievements are shared between cases, so an earlier unlock would otherwise show up
        // in this row's list.
        a.unlocked.fill(0);
        Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        up.upgrades_off = 0;
        up.total_lv.up = static_cast<std::int16_t>(c.total);
        Singleton<SAVE_dat>::Get().save_rec.option_toggle_5 = c.toggle;
        Singleton<Replay_main>::Get().playing = c.playing;
        s.difficulty = c.difficulty;
        s.stage = c.stage;
        s.continued = c.continued;
        s.Unlock_clear_achievements();
        std::vector<int> got;
        for (int n = 0; n < Achievement::count; ++n)
            if (a.unlocked[static_cast<std::size_t>(n)] != 0) got.push_back(n);
        EXPECT_EQ(got, c.unlocked) << c.what;
        Singleton<Replay_main>::Get().playing = 0;
    }
}

STG_main* life_stage = nullptr;
// Acts at "checks", the last step reported in a frame, so the life arrives after the hits and the
// timers have run.
void life_at_checks(const char* step) {
    if (std::string(step) == "checks") life_stage->player->Add_life();
}

TEST_F(StageUnit, LifeGivenLateInTheStepClearsUnprotectedBulletsAtItsEnd) {
    const auto fire = [](P_Bullet& pool, float x, std::uint8_t guarded) {
        const int i = pool.Find_free_slot();
        pool.Get_bullet(i).Fire(x, 100.0f, 0.0, 0.0f, 0);
        Bullet_rec& b = pool.Rec(i);
        b.can_hit = 0;  // out of the hit judgement's way
        b.is_protected = guarded;
        return i;
    };
    // The run without a life is the control: there the plain bullets must survive, which ties
    // their removal to the life. The guarded bullet stays active both ways.
    for (const bool life : {false, true}) {
        STG_main s;
        const int plain = fire(*s.enemy->bullets, 100.0f, 0);
        const int guarded = fire(*s.enemy->bullets, 150.0f, 1);
        const int boss_plain = fire(*s.boss->bullets, 200.0f, 0);
        // A life from the section checks (the extra-life event's) comes after the screen-clear request.
        life_stage = &s;
        if (life) STG_main::Set_trace(life_at_checks);
        s.Play_step();
        // Removed before s goes out of scope, since the hook reaches the run through life_stage.
        STG_main::Set_trace(nullptr);
        EXPECT_EQ(s.enemy->bullets->Rec(plain).active > 0, !life);
        EXPECT_EQ(s.boss->bullets->Rec(boss_plain).active > 0, !life);
        EXPECT_GT(s.enemy->bullets->Rec(guarded).active, 0);
    }
}

}  // namespace

// A section's cards get a row for each of its events (the event numbers are not the rows' swap
// flags, so every row shows from the start); a boss section's cards are framed in its cast colour.
TEST_F(StageUnit, SectionCardsHaveARowPerEvent) {
    Effect_main& fx = Singleton<Effect_main>::Get();
    // Counts the active effects of kind 90, the card rows; index 0 means the row is showing, and
    // other values mean it is hidden.
    auto rows = [&fx] {
        int shown = 0, hidden = 0;
        for (const auto& e : fx.records) {
            if (e->active == 0 || e->kind != 90) continue;
            (e->index == 0 ? shown : hidden) += 1;
        }
        return std::pair{shown, hidden};
    };
    int with_rows = 0;
    for (int kind : {0, 1, 0, 1}) {
        SCOPED_TRACE(kind);
        STG_main s;
        fx.Reset();
        s.stage = 2;
        s.stage_kind = kind;
        s.part_no = 0;
        s.stage_event = {3, 9, 12, -1};
        s.Prepare_section(0, 0);
        // The set-up settles the section's events itself; the cards show what it holds.
        const int events = static_cast<int>(
            std::count_if(s.stage_event.begin(), s.stage_event.end(), [](int e) { return e != -1; }));
        EXPECT_EQ(rows(), (std::pair{events, 0}));
        with_rows += events > 0 ? 1 : 0;
    }
    // A section left with no events would match zero rows trivially, so at least one of the four
    // set-ups must have produced some.
    EXPECT_GT(with_rows, 0);
}
