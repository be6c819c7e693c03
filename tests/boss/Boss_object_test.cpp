/*
 * Sets up boss controllers and checks what they hold before or after a fight, without running a
 * frame. A test builds one, usually through the fixture's Make, calls Start_boss or a single
 * method on it, and reads the fields, the debug log or the save data back. The upgrade, replay and
 * save singletons are shared state that the fixture resets before a test, so a value changed
 * inside a test carries over to its later steps until it is set back.
 */
#include "Boss_fixture.h"

namespace {

using BossObject = Boss_test;

TEST_F(BossObject, AppearFrames) {
    struct Case {
        int stage, part, kind, ship, practice, first, second;
    };
    // Rows for the same kind differ in one input: practice moves kind 24 from frame 500 to 200,
    // ship 2 in place of 6 moves kind 30 from 400 to 200, and practice turns kind 36's second
    // entry from 202 into -999.
    const Case cases[] = {
        {6, 5, 24, 6, 0, 500, -999}, {6, 5, 24, 6, 1, 200, -999}, {6, -1, 29, 6, 0, 400, -999},
        {6, 1, 30, 6, 0, 400, -999}, {6, 1, 30, 2, 0, 200, -999}, {2, 0, 5, 6, 0, 200, -999},
        {8, 0, 36, 6, 0, 200, 202},  {8, 0, 36, 6, 1, 200, -999},
    };
    for (const Case& c : cases) {
        auto b = Make(c.stage, 0, c.practice, c.ship, c.part);
        b->Start_boss(c.kind, 1, -1, 0);
        EXPECT_EQ(b->appear_frames[0], c.first) << c.stage << " " << c.kind;
        EXPECT_EQ(b->appear_frames[1], c.second) << c.stage << " " << c.kind;
    }
}

TEST_F(BossObject, StartBossFightShapes) {
    auto b = Make();
    // The arguments are the kind, the whole-fight flag, the start phase and the single-phase flag;
    // a start phase of -1 begins a whole fight at phase 0.
    b->Start_boss(4, 1, -1, 0);
    EXPECT_EQ(b->body1->phase, 0);
    EXPECT_EQ(b->Phase_count(), 5);
    EXPECT_EQ(b->body1->spell_total, 3);
    EXPECT_EQ(b->body1->whole_fight, 1);
    EXPECT_EQ(b->Out_boss_flag(1), 0);  // inactive until its appear frame

    b->Start_boss(4, 1, 3, 1);  // one practised phase
    EXPECT_EQ(b->body1->phase, 3);
    EXPECT_EQ(b->Phase_count(), 1);
    EXPECT_EQ(b->body1->spell_total, 1);
    EXPECT_EQ(b->body1->single_phase, 1);

    // A mid-stage appearance draws its phase, but never while loads are pending.
    Singleton<m_ASync>::Get().loads_pending = 1;
    // One start could land on phase 0 by luck; with six equally likely phases, five in a row would
    // be a 1 in 7776 chance.
    for (int i = 0; i < 5; ++i) {
        b->Start_boss(9, 0, -1, 0);
        EXPECT_EQ(b->body1->phase, 0);
        EXPECT_EQ(b->body1->whole_fight, 0);
        EXPECT_EQ(b->Phase_count(), 1);
    }
    Singleton<m_ASync>::Get().loads_pending = 0;
    b->Start_boss(9, 0, 4, 0);
    EXPECT_EQ(b->body1->phase, 4);
}

TEST_F(BossObject, UpgradedThirdPicksAvoidSpellCardsMidStage) {
    // Kind 9's phases 1, 3 and 5 are spell cards: half of the six draws.
    auto cards_in = [&](int starts) {
        // Make passes 0 as the sixth constructor argument and this test needs 13 there, so it
        // builds the controller directly.
        auto b = std::make_unique<Boss_control>(&rect, 2, 0, 6, 0, 13, 0, 0, 0);
        int cards = 0;
        for (int i = 0; i < starts; ++i) {
            b->Start_boss(9, 0, -1, 0);
            EXPECT_GE(b->body1->phase, 0);
            EXPECT_LE(b->body1->phase, 5);
            cards += b->Spell_id(b->body1->phase) > 0 ? 1 : 0;
        }
        return cards;
    };
    const int plain = cards_in(400);
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    up.upgrades_off = 0;
    up.flag[61] = 1;
    const int filtered = cards_in(400);  // only the starts that lose the 50 % roll can be cards
    up.flag[61] = 0;
    up.upgrades_off = 1;
    // About 400 / 2 = 200 plain starts should be cards and 400 / 2 / 2 = 100 filtered ones; the
    // bounds leave room for the spread of the draws and still keep the two results apart.
    EXPECT_GT(plain, 150);
    EXPECT_LT(filtered, 140);
}

TEST_F(BossObject, BadArgumentsAreLoggedAndChangeNothing) {
    auto b = Make();
    EXPECT_EQ(b->Out_boss_flag(0), -1);
    EXPECT_TRUE(Logged(L"Out_boss_flagの引値が以上です"));
    Point_obj* c = b->Out_boss_Hit(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(b->Out_boss_Hit(3), nullptr);
    EXPECT_TRUE(Logged(L"Out_boss_Hitの引値が異常です"));
    // The returned circle lives in hit_slot, which the controller owns, so the refused call for
    // body 3 must leave the earlier result there, radius included.
    EXPECT_EQ(b->hit_slot.get(), c);
    EXPECT_FLOAT_EQ(c->r, 25.0f);
    test_control::Clear_debug_log();
    b->Load_boss_dot(38);
    EXPECT_TRUE(Logged(L"Boss_control::Load_boss_dot(boss_kndの値が異常です)"));
    // A kind outside the cast starts as an empty fight instead of reading past the table.
    b->Start_boss(40, 1, -1, 0);
    EXPECT_EQ(b->Phase_count(), 0);
}

TEST_F(BossObject, ZoneCirclesAreCopies) {
    auto b = Make();
    *b->zone_circle[1].centre = Float_pair{50.0f, 60.0f};
    b->zone_circle[1].r = 80.0f;
    Point_obj first = b->Zone_circle(1);
    b->zone_circle[1].r = 90.0f;
    Point_obj second = b->Zone_circle(1);
    EXPECT_FLOAT_EQ(first.r, 80.0f);
    EXPECT_FLOAT_EQ(second.r, 90.0f);
    EXPECT_FLOAT_EQ(second.centre->x, 50.0f);
    b->Clear_zones();
    EXPECT_FLOAT_EQ(b->zone_circle[1].r, 0.0f);
}

TEST_F(BossObject, EndFightCountsWholeFightPractice) {
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    auto b = Make(2, 3, 1);
    b->Start_boss(5, 1, -1, 0);
    b->End_fight();
    EXPECT_EQ(save.save_rec.boss_stats[1][5][3], 0);  // not a whole-fight practice
    Singleton<STG_set>::Get().all_phases = 1;
    b->End_fight();
    // The indexes are a row, the kind and the raw difficulty; the row goes from 1 to 3 when
    // total_lv.base goes from 0 to 3.
    EXPECT_EQ(save.save_rec.boss_stats[1][5][3], 1);
    Singleton<Player_Upgrade>::Get().total_lv.base = 3;
    b->End_fight();
    EXPECT_EQ(save.save_rec.boss_stats[3][5][3], 1);
    Singleton<Player_Upgrade>::Get().total_lv.base = 0;
    // The count stops at 9999, so one more win must not make it 10000.
    save.save_rec.boss_stats[1][5][3] = 9999;
    b->End_fight();
    EXPECT_EQ(save.save_rec.boss_stats[1][5][3], 9999);
    Singleton<Replay_main>::Get().playing = 1;
    save.save_rec.boss_stats[1][5][3] = 7;
    b->End_fight();
    EXPECT_EQ(save.save_rec.boss_stats[1][5][3], 7);
    Singleton<Replay_main>::Get().playing = 0;
    b->Start_boss(39, 1, -1, 0);
    b->End_fight();  // the test boss keeps no statistics
    EXPECT_EQ(b->body1->state, 0);
    EXPECT_EQ(b->Phase_state(), 1);
}

}  // namespace
