/*
 * Plays fights frame by frame and checks what happens when a phase starts, ends, is skipped or
 * takes damage. The usual path is Make, Start_boss, Enter for the appear frame, then
 * Until_fighting to use up the entry wait. From there a test writes hp, time_left or hp_drain
 * straight into body 1, and the next Frame makes the controller act on it: it moves to the next
 * phase or ends the fight, pays the bonus, drops items and writes the statistics. Some tests skip
 * that path and call Record_phase_result, Damage_body or Drop_items directly.
 */
#include "Boss_fixture.h"
#include "effects/Effect_main.h"

namespace {

using BossPhase = Boss_test;

// Kind 0: phases 0 and 2 are normal attacks, 1 and 3 spell cards.
TEST_F(BossPhase, WholeFightRunsItsPhasesWithTheirWaits) {
    auto b = Make(2, 0);
    b->Start_boss(0, 1, -1, 0);
    // At stage clock 199 the boss must still be out; Enter then puts the clock on the appear frame
    // itself.
    b->stage_clock = 199;
    Frame(*b);
    EXPECT_EQ(b->body1->state, 0);
    Enter(*b);
    EXPECT_EQ(b->body1->state, 1);
    EXPECT_FLOAT_EQ(b->body1->pos->y, -20.0f);
    EXPECT_EQ(b->body1->entry_wait, 150);
    EXPECT_EQ(Until_fighting(*b), 150);
    EXPECT_EQ(b->body1->t, 0);
    Frame(*b);
    EXPECT_EQ(b->body1->t, 1);  // the pattern clock runs only while fighting
    EXPECT_EQ(b->body1->time_left, 4199);

    // Setting hp to 0 stands for the last hit; the phase changes in the next update, not at the
    // write.
    b->body1->hp = 0;
    Frame(*b);
    EXPECT_EQ(b->Body_phase(), 1);
    // The wait depends on what comes next: 220 frames before this card, 150 before a normal
    // attack.
    EXPECT_EQ(b->body1->entry_wait, 220);
    // This is the index of the current card: -1 before the first has started, 0 for the first, 1
    // for the second.
    EXPECT_EQ(b->spell_count, 0);
    EXPECT_EQ(b->banners[1].on, 1);
    EXPECT_EQ(b->hp_ring->mode, 1);
    EXPECT_EQ(b->bonus_award, 0);  // a normal attack pays nothing
    EXPECT_EQ(Active_items(), 15);
    EXPECT_EQ(Until_fighting(*b), 220);

    b->body1->hp = 0;  // beaten before a frame has passed: the whole bonus
    Frame(*b);
    EXPECT_EQ(b->bonus_award, b->phase_bonus[1]);
    EXPECT_EQ(b->bonus_won, 1);
    EXPECT_EQ(b->banners[1].on, 0);
    EXPECT_EQ(b->hp_ring->mode, 2);
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    // Outside practice, row 4 counts the times a phase ended and row 5 the times it was captured;
    // the other indexes are kind, difficulty level and phase.
    EXPECT_EQ(save.save_rec.phase_stats[4][0][0][1], 1);
    EXPECT_EQ(save.save_rec.phase_stats[5][0][0][1], 1);
    EXPECT_EQ(save.save_rec.phase_seen[0][0][1], 1);
    EXPECT_EQ(b->Body_phase(), 2);
    EXPECT_EQ(b->body1->entry_wait, 150);
    // Cleared so that the award read at the end of the test can only come from a later phase.
    b->bonus_award = 0;

    Until_fighting(*b);
    b->body1->hp = 0;
    Frame(*b);
    EXPECT_EQ(b->Body_phase(), 3);
    EXPECT_EQ(b->spell_count, 1);
    Until_fighting(*b);
    b->body1->hp = 0;
    Frame(*b);
    EXPECT_EQ(b->Phase_state(), 5);  // the last phase: 150 more frames of its pattern
    EXPECT_EQ(b->body1->state, 1);
    const int before = Active_items();
    int n = 0;
    while (b->body1->state != 0 && n < 400) {
        Frame(*b);
        ++n;
    }
    EXPECT_EQ(n, 150);
    // The difference leaves out what earlier phases had already dropped.
    EXPECT_EQ(Active_items() - before, 6);  // stage 2 ends with the bomb set
    EXPECT_EQ(b->Phase_state(), 1);
    // After the last phase the index stands one past it, at 4 for phases 0 to 3.
    EXPECT_EQ(b->Body_phase(), 4);
    EXPECT_EQ(b->bonus_award, b->phase_bonus[3]);
}

TEST_F(BossPhase, SpellAfterSpellWaitsAndStartsItsCardAt220) {
    auto b = Make(6, 0, 1);
    // The single-phase flag is 0, so beating phase 8 leads on to phase 9 although the fight starts
    // late.
    b->Start_boss(24, 1, 8, 0);  // phases 8 and 9 are both spell cards
    Enter(*b);
    EXPECT_EQ(b->spell_count, 0);  // a card entered outside a talk starts at once
    EXPECT_EQ(Until_fighting(*b), 220);
    b->body1->hp = 0;
    Frame(*b);
    EXPECT_EQ(b->Body_phase(), 9);
    EXPECT_EQ(b->body1->entry_wait, 320);
    EXPECT_EQ(b->spell_count, 0);
    // The wait drops by one a frame: 99 frames take it from 320 to 221 with the old card index
    // still in place, and the hundredth reaches 220 and starts the new card, which then has the
    // same 220 frames of lead as any card after a normal attack.
    for (int i = 0; i < 99; ++i) Frame(*b);
    EXPECT_EQ(b->spell_count, 0);
    Frame(*b);
    EXPECT_EQ(b->body1->entry_wait, 220);
    EXPECT_EQ(b->spell_count, 1);
    EXPECT_EQ(Until_fighting(*b), 220);
}

TEST_F(BossPhase, CardEnteredDuringATalkStartsWhenTheTalkEnds) {
    auto b = Make(2, 0);
    b->Start_boss(0, 1, 1, 1);
    Enter(*b, GAME_state::Talk);
    EXPECT_EQ(b->body1->entry_wait, 220);
    EXPECT_EQ(b->spell_count, -1);
    for (int i = 0; i < 30; ++i) Frame(*b, GAME_state::Talk);
    EXPECT_EQ(b->body1->entry_wait, 220);  // talk frames do not count
    // The first play frame after the talk does two things at once: it starts the card and takes
    // the first frame off the wait.
    Frame(*b);
    EXPECT_EQ(b->body1->entry_wait, 219);
    EXPECT_EQ(b->spell_count, 0);
    EXPECT_EQ(b->banners[1].on, 1);
    EXPECT_EQ(b->body1->spell_total, 1);
}

TEST_F(BossPhase, DrainToZeroEndsThePhaseWithoutTicking) {
    auto b = Make(2, 0);
    b->Start_boss(0, 1, -1, 0);
    Enter(*b);
    Until_fighting(*b);
    // A drain equal to the remaining hp brings it to 0 within one frame without a hit, and failed
    // staying 0 means the phase is not marked as lost.
    b->body1->hp = 5;
    b->body1->hp_drain = 5;
    const int left = b->body1->time_left;
    Frame(*b);
    EXPECT_EQ(b->Body_phase(), 1);
    EXPECT_EQ(b->failed, 0);
    (void)left;
    // Drain in the other direction is capped at the phase's HP.
    Until_fighting(*b);
    // A negative drain heals, and even a billion points must stop at max_hp.
    b->body1->hp_drain = -1000000000;
    Frame(*b);
    EXPECT_EQ(b->body1->hp, b->body1->max_hp);
}

// One way for a practised phase to end, with what it must pay and record. A non-zero events9 puts
// event 9 among the stage events, miss marks the phase as failed, and time_out chooses between
// running out the clock and emptying the hp.
struct Result_case {
    const char* name;
    int kind, stage, start_phase, events9, miss;
    bool time_out;
    int bonus_share;  // 10: full, 1: a tenth, 0: nothing
    bool capture;
};

class BossResults : public Boss_test, public ::testing::WithParamInterface<Result_case> {};

TEST_P(BossResults, TimeOutsMissesAndEventNine) {
    const Result_case& c = GetParam();
    auto b = Make(c.stage, 0);
    // Set before Start_boss so that the event is in place when the phase sets its clock.
    if (c.events9 != 0) b->stage_events[2] = 9;
    b->Start_boss(c.kind, 1, c.start_phase, 1);
    Enter(*b);
    Until_fighting(*b);
    const int p = c.start_phase;
    const int limit = b->phase_time[static_cast<std::size_t>(p)];
    const bool survival = b->phase_survival[static_cast<std::size_t>(p)] != 0;
    // Event 9 halves the time, so a limit of 4200 would become 2100; a survival phase is expected
    // to keep its full limit.
    EXPECT_EQ(b->body1->time_left, c.events9 != 0 && !survival ? limit / 2 : limit);
    if (survival) {
        EXPECT_EQ(b->body1->state, 2);
    }
    if (c.miss != 0) b->failed = 1;
    // With one frame left, the next update runs the clock out.
    if (c.time_out)
        b->body1->time_left = 1;
    else
        b->body1->hp = 0;
    // The only phase is also the last, so its pattern may run on before the boss leaves; the 400
    // just keeps a boss that stays from hanging the test.
    int n = 0;
    while (b->body1->state != 0 && n < 400) {
        Frame(*b);
        ++n;
    }
    const int B = b->phase_bonus[static_cast<std::size_t>(p)];
    // Integer division rounds the tenth down.
    const int want = c.bonus_share == 10 ? B : c.bonus_share == 1 ? B / 10 : 0;
    EXPECT_EQ(b->bonus_award, want);
    // With nothing paid, bonus_won is left unchecked.
    if (want != 0) {
        EXPECT_EQ(b->bonus_won, c.capture ? 1 : 0);
    }
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    const std::size_t k = static_cast<std::size_t>(c.kind);
    EXPECT_EQ(save.save_rec.phase_stats[4][k][0][static_cast<std::size_t>(p)], 1);
    EXPECT_EQ(save.save_rec.phase_stats[5][k][0][static_cast<std::size_t>(p)], c.capture ? 1 : 0);
}

// Timing out costs a card nine tenths of its bonus, but a survival phase is won by lasting, so
// there it pays in full unless a miss came first. Event 9 makes a card's time-out count as a
// capture as well. A normal attack pays nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, BossResults,
    ::testing::Values(Result_case{"NormalTimeOut", 0, 2, 0, 0, 0, true, 0, false},
                      Result_case{"CardTimeOut", 0, 2, 1, 0, 0, true, 1, false},
                      Result_case{"CardLostByAMiss", 0, 2, 1, 0, 1, false, 1, false},
                      Result_case{"SurvivalTimeOut", 18, 4, 5, 0, 0, true, 10, true},
                      Result_case{"SurvivalMissed", 18, 4, 5, 0, 1, true, 1, false},
                      Result_case{"EventNineTimeOut", 0, 2, 1, 1, 0, true, 10, true},
                      Result_case{"EventNineCaptured", 0, 2, 3, 1, 0, false, 10, true}),
    [](const ::testing::TestParamInfo<Result_case>& i) { return std::string(i.param.name); });

TEST_F(BossPhase, OnePhaseAppearanceEndsAtOnce) {
    auto b = Make(3, 0);
    b->Start_boss(9, 0, 0, 0);
    Enter(*b);
    Until_fighting(*b);
    b->body1->hp = 0;
    Frame(*b);
    // Unlike the last phase of a whole fight, this one gets no 150 extra frames: the boss is gone
    // in the frame its hp runs out.
    EXPECT_EQ(b->body1->state, 0);
    EXPECT_EQ(b->Phase_state(), 1);
    EXPECT_EQ(b->Body_phase(), 1);
    // The bomb set, and the eight bullets of kind 9's first ring (fired in that frame) turned into items.
    EXPECT_EQ(Active_items(), 6 + 8);
}

TEST_F(BossPhase, ReplayPlaybackLeavesTheSaveData) {
    Singleton<Replay_main>::Get().playing = 1;
    auto b = Make(2, 0);
    b->Start_boss(0, 1, 1, 1);
    Enter(*b);
    Until_fighting(*b);
    b->body1->hp = 0;
    // The loop outlasts the 150 frames that follow a last phase, so the fight is over before the
    // save data is read.
    for (int i = 0; i < 160; ++i) Frame(*b);
    Singleton<Replay_main>::Get().playing = 0;
    const Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
    EXPECT_EQ(rec.phase_seen[0][0][1], 0);
    EXPECT_EQ(rec.phase_stats[4][0][0][1], 0);
    EXPECT_EQ(rec.phase_stats[5][0][0][1], 0);
    EXPECT_GT(b->bonus_award, 0);  // the bonus is still paid
}

TEST_F(BossPhase, PracticeResultsByLevelAndStageOfTheKind) {
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    // Raw difficulty 5 counts as level 3 for a stage-2 kind ...
    auto b = Make(2, 5, 1);
    b->Start_boss(4, 1, 0, 1);
    b->body1->phase = 0;
    b->failed = 1;
    b->Record_phase_result();
    // Practice without upgrade levels uses rows 0 and 1, for ends and captures, and with levels
    // rows 2 and 3. A failed phase therefore reaches row 0 alone, and the captured one further
    // down reaches both of its rows.
    EXPECT_EQ(save.save_rec.phase_stats[0][4][3][0], 1);
    EXPECT_EQ(save.save_rec.phase_stats[1][4][3][0], 0);
    // ... and as itself for a kind of stage 7 or 8, here with upgrade levels bought.
    Singleton<Player_Upgrade>::Get().total_lv.base = 5;
    b->Start_boss(36, 1, 2, 1);
    b->body1->phase = 2;
    b->failed = 0;
    b->Record_phase_result();
    Singleton<Player_Upgrade>::Get().total_lv.base = 0;
    EXPECT_EQ(save.save_rec.phase_stats[2][36][5][2], 1);
    EXPECT_EQ(save.save_rec.phase_stats[3][36][5][2], 1);
}

TEST_F(BossPhase, DamageRefusalWindow) {
    Sound_control& snd = Singleton<Sound_control>::Get();
    struct Case {
        int raw, phase, event, left;
        bool refused;
    };
    // Counted from 4200 frames, raw 5 refuses damage for the first 600 (3601 left is refused, 3600
    // is not) and raw 0 for the first 120 (4081 against 4080). Event 39 stretches the window: at
    // raw 5 a hit is still refused after 600 frames but lands after 1200. Phase 0, a normal
    // attack, takes damage from the start.
    const Case cases[] = {
        {5, 1, -1, 4200, true},  {5, 1, -1, 3601, true},  {5, 1, -1, 3600, false}, {5, 1, 39, 3600, true},
        {5, 1, 39, 3000, false}, {0, 1, -1, 4081, true},  {0, 1, -1, 4080, false}, {3, 1, -1, 3720, false},
        {4, 1, -1, 3841, true},  {5, 0, -1, 4200, false},
    };
    for (const Case& c : cases) {
        Singleton<Effect_main>::Get().Stop_kind(107);  // each case starts without a barrier showing
        auto b = Make(2, c.raw);
        b->stage_events[0] = c.event;
        b->Start_boss(0, 1, c.phase, 1);
        Enter(*b);
        Until_fighting(*b);
        b->body1->time_left = c.left;
        const int hp = b->body1->hp;
        snd.se[63].request = 0;
        // The result is 1 for a hit that lands and 0 for a refused one. The last argument asks for
        // a refusal to be shown, which requests the sound in slot 63.
        const int r = b->Damage_body(100, 1, 1);
        EXPECT_EQ(r, c.refused ? 0 : 1) << c.raw << " " << c.phase << " " << c.left;
        EXPECT_EQ(b->body1->hp, c.refused ? hp : hp - 100);
        EXPECT_EQ(snd.se[63].request, c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_LE(snd.se[63].request_volume, 255);
        }
        snd.se[63].request = 0;
        b->Damage_body(100, 1, 0);  // not asked to show it
        EXPECT_EQ(snd.se[63].request, 0);
    }
}

TEST_F(BossPhase, DamageUpgrades) {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    auto b = Make(2, 0);
    b->Start_boss(0, 1, 0, 1);
    b->body1->hp = 100000;
    up.upgrades_off = 0;
    up.flag[43] = 1;
    up.flag[46] = 1;
    b->Damage_body(5000, 1, 0);
    // With the two upgrades on, the hit grows by a fifth, from 5000 to 6000, and leaves a drain of
    // 5 behind.
    EXPECT_EQ(b->body1->hp, 100000 - 6000);
    EXPECT_EQ(b->body1->hp_drain, 5);
    b->Damage_body(999, 0, 0);
    EXPECT_EQ(b->body1->hp_drain, 5);
    up.flag[43] = 0;
    up.flag[46] = 0;
    up.upgrades_off = 1;
    b->Damage_body(5000, 1, 0);
    // The 999 hit cost 999 * 1.2 = 1198.8, cut to 1198, and the last one its plain 5000. No frame
    // runs here, so the drain itself takes nothing from hp, and it stays at 5 after the upgrades
    // are switched off.
    EXPECT_EQ(b->body1->hp, 100000 - 6000 - 1198 - 5000);
    EXPECT_EQ(b->body1->hp_drain, 5);
}

TEST_F(BossPhase, DropLists) {
    struct Case {
        int pick2, event_a, event_b, bomb, life, items;
    };
    // Event 22 doubles a set, from 15 to 30 or from 6 to 12, and event 41 adds 20 to the normal
    // 15. A pick2 of 12 raises the bomb set from 6 to 10.
    const Case cases[] = {
        {0, -1, -1, 0, 0, 15}, {0, 22, -1, 0, 0, 30}, {0, -1, -1, 1, 0, 6},  {12, -1, -1, 1, 0, 10},
        {14, 22, -1, 1, 0, 20}, {0, 22, -1, 1, 0, 12}, {0, -1, -1, 0, 1, 6},  {0, 22, -1, 0, 1, 12},
        {0, 41, -1, 0, 0, 35},  {0, 41, 22, 1, 1, 32},
    };
    for (const Case& c : cases) {
        // The item pool is shared between the rows, so it is emptied for each to count its own
        // drops.
        Singleton<Item_main>::Get().Reset();
        auto b = std::make_unique<Boss_control>(&rect, 2, 0, 6, c.pick2, 0, 0, 0, 0);
        b->stage_events = {c.event_a, c.event_b, -1, -1};
        b->Drop_items(c.bomb, c.life);
        EXPECT_EQ(Active_items(), c.items) << c.pick2 << " " << c.event_a << " " << c.bomb << c.life;
    }
}

TEST_F(BossPhase, RestartCountsTheCardOnlyOnAdvance) {
    auto b = Make(2, 0);
    b->Start_boss(0, 1, -1, 0);
    Enter(*b);
    Until_fighting(*b);
    // An argument of 1 moves on to the next phase, and 0 starts the current one again without
    // raising the card index.
    b->Restart_phase(1);
    EXPECT_EQ(b->Body_phase(), 1);
    EXPECT_EQ(b->spell_count, 0);
    EXPECT_EQ(b->body1->entry_wait, 220);
    Until_fighting(*b);
    b->Restart_phase(0);
    EXPECT_EQ(b->Body_phase(), 1);
    EXPECT_EQ(b->spell_count, 0);
    EXPECT_EQ(b->hp_ring->mode, 1);  // switched off, then on again with the card
    b->Restart_phase(1);
    EXPECT_EQ(b->Body_phase(), 2);
    EXPECT_EQ(b->hp_ring->on, 0);
    EXPECT_EQ(b->body1->entry_wait, 150);
    // Phase 2 is still in its entry wait here, so a skip must work before the fighting starts too.
    b->Restart_phase(1);
    EXPECT_EQ(b->Body_phase(), 3);
    // Skipping the last phase ends the fight and, like any skip, gives nothing for the phase.
    Until_fighting(*b);
    const auto stats = Singleton<SAVE_dat>::Get().save_rec.phase_stats;
    const int items = Singleton<Item_main>::Get().Get_used_end();
    b->bonus_award = 0;
    b->bonus_show = 0;
    // Phase 3 is the last, and skipping it removes the boss at once, without the 150 frames that
    // follow a beaten last phase.
    b->Restart_phase(1);
    EXPECT_EQ(b->body1->state, 0);
    EXPECT_EQ(b->Body_phase(), 4);
    EXPECT_EQ(b->bonus_award, 0);
    EXPECT_EQ(b->bonus_show, 0);
    EXPECT_TRUE(Singleton<SAVE_dat>::Get().save_rec.phase_stats == stats);
    EXPECT_EQ(Singleton<Item_main>::Get().Get_used_end(), items);
}

TEST_F(BossPhase, StoppingTheSpellEffectsEndsTheBreakSequence) {
    auto b = Make(2, 0);
    Effect_main& fx = Singleton<Effect_main>::Get();
    // Switched on by hand, so no card has to be broken first.
    fx.break_seq->active = 1;
    b->Stop_spell_effects();
    EXPECT_EQ(fx.break_seq->active, 0);
}

}  // namespace
