/*
 * Plays single judged frames on a hand-built stage and checks what the special shapes, bombs,
 * zones and upgrade flags do to bullets, enemies, the boss and the ship. Each test places its
 * objects, writes the fields that matter straight into the records, calls Judge_frame and reads
 * the same records back. The stage's constructor clears the upgrade flags and the pending loads,
 * so both have to be set after the stage is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Hits_stage_fixture.h"
#include "play/STG_main_hits.h"

namespace {

// Declared before the stage in each test, so it is destroyed after it and the shared flags are
// reset last. The destructor also runs when an ASSERT leaves the test early, so no flag stays on
// for the next one.
struct Flags {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    // Setting a flag alone is not enough here, because Test_stage leaves upgrades_off at 1. Calls
    // add up: a row with both flag 5 and flag 62 keeps both.
    void On(int n) {
        up.upgrades_off = 0;
        up.flag[static_cast<std::size_t>(n)] = 1;
    }
    ~Flags() {
        up.flag.fill(0);
        up.upgrades_off = 1;
        Singleton<m_ASync>::Get().loads_pending = 0;
    }
};

// Phase counts from 0 while phase_count is 3, so phase 2 is the last one and phase 1 is not.
struct Bomb_case {
    const char* name;
    int pick2;
    bool flag5, practice, phase_practice, stage6, last_section, flag62;
    int phase;  // of three
    bool hurts;
};

class HitsBossBomb : public ::testing::TestWithParam<Bomb_case> {};

TEST_P(HitsBossBomb, WhoseBombReachesBodyOne) {
    const Bomb_case& c = GetParam();
    Flags f;
    Test_stage s(0, c.pick2);
    if (c.flag5) f.On(5);
    if (c.flag62) f.On(62);
    s.practice = c.practice ? 1 : 0;
    s.phase_practice = c.phase_practice ? 1 : 0;
    // Changed after construction, so the ship, enemies and boss are still the ones built for stage
    // 1; only the number read during judging differs.
    s.stage = c.stage6 ? 6 : 3;
    s.last_section = c.last_section;
    s.Boss_fighting(200.0f, 100.0f, 25.0f, 1 << 30);
    s.boss->body1->phase = c.phase;
    s.boss->body1->phase_count = 3;
    s.player->bomb_hurting = 1;
    Judge_frame(s);
    // Any loss at all counts as hurt, since the body starts at exactly 1 << 30.
    EXPECT_EQ(s.boss->body1->hp < (1 << 30), c.hurts) << c.name;
}

// Rows come in pairs that differ in what decides the result. Practice and stage six refuse pick 0
// but let pick 1 with flag 5 through. Pick 12 needs the last section, and with flag 62 the last
// phase too: phase 1 of 3 fails, phase 2 passes. Each name becomes part of a test name, so it must
// be unique and have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitsBossBomb,
    ::testing::Values(
        Bomb_case{"AnyPick", 0, false, false, false, false, true, false, 0, true},
        Bomb_case{"PracticeStopsIt", 0, false, true, false, false, true, false, 0, false},
        Bomb_case{"PracticeLetsPickOneUpgraded", 1, true, true, false, false, true, false, 0, true},
        Bomb_case{"PhasePracticeStopsIt", 0, false, false, true, false, true, false, 0, false},
        Bomb_case{"StageSixStopsIt", 0, false, false, false, true, true, false, 0, false},
        Bomb_case{"StageSixLetsPickOneUpgraded", 1, true, false, false, true, true, false, 0, true},
        Bomb_case{"PickTwelveInTheLastSection", 12, false, false, false, false, true, false, 0, true},
        Bomb_case{"PickTwelveBeforeTheLastSection", 12, false, false, false, false, false, false, 0, false},
        Bomb_case{"PickTwelveUpgradeWaitsForTheLastPhase", 12, false, false, false, false, true, true, 1, false},
        Bomb_case{"PickTwelveUpgradeInTheLastPhase", 12, false, false, false, false, true, true, 2, true},
        Bomb_case{"PickTwelveStageSix", 12, false, false, false, true, true, false, 0, false}),
    [](const ::testing::TestParamInfo<Bomb_case>& i) { return std::string(i.param.name); });

TEST(HitsShapes, ExposureBulletOnlyMarksTheFrame) {
    Test_stage s;
    *s.Ship().pos = Float_pair{100.0f, 300.0f};
    const int on_ship = s.Add_boss_bullet(100.0f, 300.0f, 3.0f, 90000);
    s.boss->bullets->Rec(on_ship).graphic = 11;
    const int hp = s.Ship().hp;
    Judge_frame(s);
    EXPECT_EQ(s.Ship().exposed, 1);
    EXPECT_EQ(s.Ship().hp, hp);
    EXPECT_EQ(s.ship_hit, 0);
    EXPECT_GT(s.boss->bullets->Rec(on_ship).active, 0);
    EXPECT_EQ(s.Ship().graze, 0);
    // On the mirror image (play width - x) only while the mirror is out.
    s.boss->bullets->Rec(on_ship).pos->x = 300.0f;
    // The ship is at x 100, so its image is at 400 - 100 = 300, where the bullet now lies. The
    // mark is cleared by hand so that an old 1 cannot pass for a new one.
    s.Ship().exposed = 0;
    Judge_frame(s);
    EXPECT_EQ(s.Ship().exposed, 0);
    s.player->mirror = 1;
    Judge_frame(s);
    EXPECT_EQ(s.Ship().exposed, 1);
}

TEST(HitsShapes, ChargedShipAnswersTheBulletsOwner) {
    Flags f;
    Test_stage s;
    f.On(9);
    // Has to be the first enemy: Add_bullet gives the bullet owner 0, and the answer is aimed at
    // that index.
    s.Add_enemy(100.0f, 100.0f, 10.0f, 1 << 30);
    const Float_pair at = *s.Ship().pos;
    const int b = s.Add_enemy_bullet(at.x, at.y, 3.0f, 5000);
    s.Ship().state = 9;
    const int hp = s.Ship().hp;
    Judge_frame(s);
    EXPECT_EQ(s.enemy->bullets->Rec(b).active, 0);
    EXPECT_EQ(s.Ship().hp, hp);
    // Stops the test here if no shot was fired, as Shot(0) would then have nothing to show.
    ASSERT_GE(s.player->Get_shot_end(), 1);
    const Bullet_rec& answer = s.Shot(0);
    EXPECT_GT(answer.active, 0);
    // From (200, 300) to (100, 100) this is atan2(-200, -100), about -2.034. The angles are
    // compared without wrapping, so the same direction written as 4.249 would fail.
    EXPECT_NEAR(answer.angle, std::atan2(100.0 - at.y, 100.0 - at.x), 1e-4);
}

TEST(HitsShapes, HitWhileLoadingClearsTheOtherUnprotectedBullets) {
    Flags f;
    Test_stage s;
    f.On(47);
    Singleton<m_ASync>::Get().loads_pending = 1;  // the chance is then certain
    const Float_pair at = *s.Ship().pos;
    s.Add_enemy_bullet(at.x, at.y, 3.0f, 5000);
    // Both extra bullets are over 300 away from the ship at (200, 300), so neither can hit or
    // graze it; only the clearing can remove them.
    const int loose = s.Add_enemy_bullet(10.0f, 10.0f, 3.0f);
    const int guarded = s.Add_enemy_bullet(30.0f, 10.0f, 3.0f);
    s.enemy->bullets->Rec(guarded).is_protected = 1;
    Judge_frame(s);
    EXPECT_EQ(s.ship_hit, 1);
    EXPECT_EQ(s.enemy->bullets->Rec(loose).active, 0);
    EXPECT_GT(s.enemy->bullets->Rec(guarded).active, 0);
}

TEST(HitsShapes, PassThroughShotsMarkWhatTheyTouch) {
    Flags f;
    Test_stage s(0, 7);
    f.On(23);
    s.Add_enemy(100.0f, 100.0f, 10.0f, 1 << 30);
    const int j = s.Add_shot(100.0f, 100.0f, 3.0f);
    s.Shot(j).state = -100;
    s.Shot(j).is_protected = 1;  // flies on through what it hits
    Judge_frame(s);
    // The state drops to -101 while the shot touches an enemy and returns to -100 on the first
    // frame clear of it. work4 keeps the 1 from the touch, so the second frame neither adds to it
    // nor resets it.
    EXPECT_EQ(s.Shot(j).state, -101);
    EXPECT_FLOAT_EQ(s.Shot(j).work4, 1.0f);
    EXPECT_GT(s.Shot(j).active, 0);
    *s.Shot(j).pos = Float_pair{300.0f, 100.0f};
    Judge_frame(s);
    EXPECT_EQ(s.Shot(j).state, -100);
    EXPECT_FLOAT_EQ(s.Shot(j).work4, 1.0f);
}

TEST(HitsShapes, SpecialCircleAndRing) {
    struct Case {
        int pick2;
        float bullet_x;
        bool converted;
    };
    // Special point at (200, 100): pick 0 takes a circle of 50, pick 7 a ring between 133 and 200.
    const Case cases[] = {{0, 240.0f, true}, {0, 260.0f, false}, {7, 240.0f, false}, {7, 370.0f, true},
                          {7, 410.0f, false}, {3, 200.0f, false}};
    // With a bullet radius of 2, x 240 is 40 from the point: inside the circle, but in the ring's
    // hole. x 260 is 60 away and misses the circle, 370 is 170 away and in the ring, 410 is 210
    // away and past it. Pick 3 converts nothing even at the centre.
    for (const Case& c : cases) {
        Test_stage s(0, c.pick2);
        s.Ship().special_on = 1;
        *s.Ship().special_pos = Float_pair{200.0f, 100.0f};
        const int b = s.Add_enemy_bullet(c.bullet_x, 100.0f, 2.0f);
        Judge_frame(s);
        EXPECT_EQ(s.enemy->bullets->Rec(b).active == 0, c.converted) << c.pick2 << " at " << c.bullet_x;
    }
}

TEST(HitsShapes, FrontRectangleTurnsBulletsBack) {
    Test_stage s(0, 9);
    s.Ship().special_on = 1;
    s.Ship().special_timer = 1;
    *s.Ship().special_pos = Float_pair{200.0f, 400.0f};  // the rectangle spans x 100-300, y 100-350
    const int b = s.Add_enemy_bullet(200.0f, 200.0f, 2.0f);
    Bullet_rec& r = s.enemy->bullets->Rec(b);
    // The angle and velocity are deliberately unrelated, as (0.5, 2) points along about 1.33. The
    // checks thus show that each is reversed by itself: half a turn is added to the angle and both
    // components change sign.
    r.angle = 1.0;
    *r.vel = Float_pair{0.5f, 2.0f};
    Judge_frame(s);
    EXPECT_GT(r.active, 0);
    EXPECT_NEAR(r.angle, 1.0 + 3.141592653589, 1e-9);
    EXPECT_FLOAT_EQ(r.vel->x, -0.5f);
    EXPECT_FLOAT_EQ(r.vel->y, -2.0f);
    // Only on the special's first frame.
    s.Ship().special_timer = 2;
    Judge_frame(s);
    // A second turn would have brought y back to 2.
    EXPECT_FLOAT_EQ(r.vel->y, -2.0f);
}

TEST(HitsShapes, FreezeAndRelease) {
    for (const bool upgraded : {false, true}) {
        // Built anew in each pass, so flag 31 from the upgraded pass cannot reach another.
        Flags f;
        Test_stage s(0, 10);
        if (upgraded) f.On(31);
        s.Ship().special_on = 1;
        s.Ship().special_timer = 1;
        const int e = s.Add_enemy_bullet(20.0f, 20.0f, 2.0f);
        const int b = s.Add_boss_bullet(40.0f, 20.0f, 2.0f);
        const int guarded = s.Add_boss_bullet(60.0f, 20.0f, 2.0f);
        s.boss->bullets->Rec(guarded).is_protected = 1;
        Judge_frame(s);
        // Enemy bullets freeze only with the upgrade; boss bullets always, protected ones never.
        EXPECT_EQ(s.enemy->bullets->Rec(e).frozen, upgraded ? 1 : 0);
        EXPECT_EQ(s.boss->bullets->Rec(b).frozen, 1);
        EXPECT_EQ(s.boss->bullets->Rec(guarded).frozen, 0);
        // Jumps straight from the freezing frame to the releasing one. Bullets that were frozen
        // are gone after it, so the plain enemy bullet and the protected one, never frozen,
        // survive.
        s.Ship().special_timer = 240;
        Judge_frame(s);
        EXPECT_EQ(s.boss->bullets->Rec(b).active, 0);
        EXPECT_EQ(s.enemy->bullets->Rec(e).active == 0, upgraded);
        EXPECT_GT(s.boss->bullets->Rec(guarded).active, 0);
    }
}

TEST(HitsShapes, ZoneKillPaysAndDropsTwiceWithTheItemEvent) {
    Flags f;
    Test_stage s(2);
    f.On(7);
    s.stage_event[0] = 22;
    s.player->zones[1]->x = 100.0f;
    s.player->zones[1]->y = 100.0f;
    s.Add_enemy(150.0f, 100.0f, 10.0f, 10);
    // Two drops are listed and the -1 slots give nothing, so dropping twice makes 2 x 2 = 4 items.
    s.enemy->enemies[0]->drops = {0, 2, -1, -1, -1, -1};
    Judge_frame(s);
    EXPECT_LT(s.enemy->Enemy_state(0), 0);
    EXPECT_EQ(s.Ship().score, 110);
    EXPECT_EQ(s.money, 50);
    auto& items = Singleton<Item_main>::Get();
    int live = 0;
    // Get_used_end bounds the slots in use, not the live items, so the active values are summed.
    for (int i = 0; i < items.Get_used_end(); ++i) live += items.Get_item(i).active;
    EXPECT_EQ(live, 4);
    EXPECT_TRUE(s.hit_results.empty());  // the zone pays its own kill
}

}  // namespace
