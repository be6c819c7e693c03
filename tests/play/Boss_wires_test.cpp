// What the stage controller hands the boss and takes from it each play frame, seen through boss
// practice runs: the ship's misses lose a card, a survival card is never shot down by a screen clear,
// the boss's slow-down reaches the ship's next move and no later section, and the circle zones
// stop shots while they are up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "STG_main_test_support.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "player/Player_control.h"

namespace {

// Runs a hook at one named step inside the play frame.
std::function<void(const char*)> at_step;
void Call_at_step(const char* step) {
    if (at_step) at_step(step);
}

struct Boss_wires : Run_test {
    void SetUp() override {
        Run_test::SetUp();
        at_step = nullptr;
        STG_main::Set_trace(Call_at_step);
    }
    void TearDown() override {
        at_step = nullptr;
        Run_test::TearDown();
    }

    // A practice of one phase of one boss, built as the practice menu starts it.
    static std::unique_ptr<STG_main> Practise(int kind, int phase) {
        STG_set& set = Singleton<STG_set>::Get();
        set.practice = 1;
        set.all_phases = 0;
        set.practice_boss = kind;
        set.practice_phase = phase;
        auto s = std::make_unique<STG_main>();
        EXPECT_EQ(s->stage_kind, 1);
        EXPECT_EQ(s->phase_practice, 1);
        return s;
    }

    // The pattern's own bullets and lasers are taken away before each frame, so that the ship is hit
    // only where a test means it to be.
    static void Quiet_frame(STG_main& s, int pad = 0) {
        s.boss->bullets->Remove_all();
        s.boss->lasers->Deactivate_all();
        Frame(s, pad);
    }

    // A still player shot of radius 2 at (x, y), live for the hit judgement; its slot.
    static int Still_shot(STG_main& s, float x, float y) {
        P_Bullet& shots = *s.player->shots;
        const int shot = shots.Find_free_slot();
        shots.Get_bullet(shot).Fire(x, y, 0.0, 0.0f, 0);
        Bullet_rec& r = shots.Rec(shot);
        r.radius = 2.0f;
        r.can_hit = 1;
        return shot;
    }

    // Plays until body 1's phase fights; its first pattern call comes with the next frame.
    static void Play_to_fight(STG_main& s) {
        for (int f = 0; f < 3000 && !(s.boss->body1->state > 0 && s.boss->Phase_state() == 2); ++f)
            Quiet_frame(s);
        ASSERT_EQ(s.boss->Phase_state(), 2);
    }
};

// Kind 0's phase 1 is a spell card of 150000 + the table's x5 = 750000 points and 4200 frames. The
// card is shot down with 3675 frames left (after 525 frames of fighting); a capture pays
// int(3675 / 4200 x (750000 x 9 / 10) + 750000 / 10) = int(0.875 x 675000 + 75000) = 665625, a lost
// card a tenth, 75000.
TEST_F(Boss_wires, AMissLosesTheCard) {
    enum class Miss { none, hit_in_card, hit_while_closing, bomb_in_card };
    struct Case {
        const char* what;
        Miss miss;
        int paid, picture;
        std::uint8_t won;
        int captures;
    };
    const Case cases[] = {
        {"not hit", Miss::none, 665625, 1, 1, 1},
        {"hit during the card", Miss::hit_in_card, 75000, 2, 0, 0},
        {"hit in the closing frames", Miss::hit_while_closing, 75000, 2, 0, 0},
        {"bombed during the card", Miss::bomb_in_card, 75000, 2, 0, 0},
    };
    constexpr int kind = 0, phase = 1, shot_down_at = 3675;
    ASSERT_EQ(Singleton<Player_Upgrade>::Get().Get_total_lv(), 0);  // practice at LV 0: tables 0 and 1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Singleton<SAVE_dat>::Get().Set_defaults();
        auto s = Practise(kind, phase);
        Boss_control& boss = *s->boss;
        Play_to_fight(*s);
        ASSERT_GT(Singleton<Boss_info>::Get().bosses[kind].spell_value[phase], 0);

        // The boss's points, as the play step adds them to the score after the boss's update.
        std::int64_t paid = 0, before = 0;
        bool hit_now = false;
        at_step = [&](const char* step) {
            const std::int32_t score = s->player->ship->score;
            if (std::strcmp(step, "boss.Update") == 0) before = score;
            if (std::strcmp(step, "items") == 0) paid += score - before;
            if (std::strcmp(step, "hits") == 0 && hit_now) {
                // A boss bullet on the ship, judged this frame.
                const Float_pair at = *s->player->ship->pos;
                boss.bullets->Fire_bullet(at.x, at.y, 0);
                hit_now = false;
            }
        };
        const Boss_body& b = *boss.body1;
        int closing = -1;
        for (int f = 0; f < 1500 && b.state > 0; ++f) {
            int pad = 0;
            if (b.phase_state == 2 && b.time_left == 4000) {
                if (c.miss == Miss::hit_in_card) {
                    ASSERT_EQ(s->player->ship->state, 0);
                    hit_now = true;
                }
                if (c.miss == Miss::bomb_in_card) {
                    ASSERT_EQ(s->player->ship->state, 0);
                    if (s->player->ship->bomb[0] == 0) s->player->Pick_up_item(3);
                    pad = Bit(7) | Bit(5);  // focused, the bomb button pressed
                }
            }
            if (b.phase_state == 2 && b.time_left == shot_down_at) s->boss->body1->hp = 0;
            if (b.phase_state == 5) ++closing;
            if (closing == 20 && c.miss == Miss::hit_while_closing) {
                ASSERT_EQ(s->player->ship->state, 0);
                hit_now = true;
            }
            // The bomb button only counts on the frame it goes down: the slow button comes first.
            if (pad != 0) Quiet_frame(*s, Bit(7));
            Quiet_frame(*s, pad);
            if (c.miss == Miss::bomb_in_card && pad != 0) {
                EXPECT_EQ(s->player->ship->state, 7);
            }
        }
        ASSERT_EQ(b.state, 0) << "the fight did not end";
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(boss.bonus_show_amount, c.paid);
        EXPECT_EQ(boss.bonus_show_kind, c.picture);  // 1 draws the captured picture, 2 the failed one
        EXPECT_EQ(boss.bonus_won, c.won);
        const auto& stats = Singleton<SAVE_dat>::Get().save_rec.phase_stats;
        EXPECT_EQ(stats[0][kind][0][phase], 1);  // the attempt
        EXPECT_EQ(stats[1][kind][0][phase], c.captures);
        at_step = nullptr;
    }
}

// Kind 18's phase 5 is a survival card. A life gained during it clears the screen, which costs an
// active, fighting boss power x 50 of its HP: a survival body (state 2) loses none and runs on.
TEST_F(Boss_wires, ASurvivalCardTakesNoScreenClearDamage) {
    auto s = Practise(18, 5);
    Play_to_fight(*s);
    Boss_body& b = *s->boss->body1;
    ASSERT_EQ(b.state, 2);
    // Past the card's first two seconds, when a hit on an active body would no longer be refused.
    while (b.time_left > 3400) Quiet_frame(*s);
    const int hp = b.hp;
    ASSERT_EQ(hp, b.max_hp);
    ASSERT_GT(s->player->ship->power * 50, 0);
    // The life comes from a pick-up inside the frame, after the ship's own step.
    at_step = [&](const char* step) {
        if (std::strcmp(step, "hits") == 0) {
            s->player->Pick_up_item(4);
            at_step = nullptr;
        }
    };
    Quiet_frame(*s);
    EXPECT_EQ(s->player->life_gained, 0);  // the request was answered
    EXPECT_EQ(b.hp, hp);
    EXPECT_EQ(b.phase_state, 2);
    EXPECT_EQ(b.time_left, 3399);
}

// Kind 24's phase 8 slows the ship on pattern frames 1 to 59 of every 300. Ship type 0 moves 3.5
// pixels a frame, 1.75 while slowed. The pattern sets the slow-down after the ship has moved in that
// frame, so the first slowed move is the next frame's: frames t = 2 to 60 move at 1.75, t = 1 and
// t = 61 at 3.5.
TEST_F(Boss_wires, TheBossSlowsTheShipsNextMove) {
    auto s = Practise(24, 8);
    Play_to_fight(*s);
    const Boss_body& b = *s->boss->body1;
    Float_pair& ship = *s->player->ship->pos;
    for (int f = 0; f < 64; ++f) {
        const int t = b.t;
        // Left and right in turns keep the ship inside the play area.
        const int right = (t / 20) % 2 == 0 ? 1 : -1;
        const float x = ship.x;
        Quiet_frame(*s, Bit(right > 0 ? 2 : 1));
        const float want = (t >= 2 && t <= 60) ? 1.75f : 3.5f;
        EXPECT_FLOAT_EQ((ship.x - x) * static_cast<float>(right), want) << "t = " << t;
    }
}

// A forced section change (the special transition) sets the same boss section up again without
// ending the fight; started while the ship is slowed, the ship moves at full speed again while the
// next boss comes in.
TEST_F(Boss_wires, AForcedTransitionLeavesNoSlowDown) {
    auto s = Practise(24, 8);
    Play_to_fight(*s);
    const Boss_body& b = *s->boss->body1;
    // The special transition waits 100 frames before it changes the section: started at t = 210, it
    // changes it on the frame of t = 310, when the pattern has just set the slow-down again.
    while (b.t < 210) Quiet_frame(*s);
    s->special_transition = 1;
    bool changed = false;
    for (int f = 0; f < 150 && !changed; ++f) {
        Quiet_frame(*s);
        changed = s->boss->body1->state == 0;
    }
    ASSERT_TRUE(changed);
    EXPECT_EQ(s->special_transition, 0);
    EXPECT_EQ(s->in_transition, 0);
    Float_pair& ship = *s->player->ship->pos;
    for (int f = 0; f < 5; ++f) {
        const float x = ship.x;
        Quiet_frame(*s, Bit(f % 2 == 0 ? 1 : 2));
        ASSERT_EQ(s->boss->body1->state, 0);  // the boss has not come in yet
        EXPECT_FLOAT_EQ(std::abs(ship.x - x), 3.5f) << f;
    }
}

// Kind 30's phase 1 raises two circle zones, 200 pixels either side of the boss, which shrink by 0.6 a
// frame to their least radius, 30. They stay up through the card's 150 closing frames; a player shot
// that meets zone 0 then is taken and widens it by 0.3 (zone 1 narrows by 0.2 and is held at 30).
TEST_F(Boss_wires, CircleZonesStopShotsInTheClosingFrames) {
    auto s = Practise(30, 1);
    Play_to_fight(*s);
    Boss_control& boss = *s->boss;
    while (boss.body1->t < 300) Quiet_frame(*s);
    ASSERT_EQ(boss.Zone_active(0), 1);
    ASSERT_FLOAT_EQ(boss.Zone_circle(0).r, 30.0f);
    boss.body1->hp = 0;
    Quiet_frame(*s);
    ASSERT_EQ(boss.Phase_state(), 5);
    for (int f = 0; f < 10; ++f) Quiet_frame(*s);
    ASSERT_EQ(boss.Zone_active(0), 1);
    int shot = -1;
    at_step = [&](const char* step) {
        if (std::strcmp(step, "hits") != 0) return;
        // A still shot just inside zone 0's rim, on the side away from the boss.
        const Point_obj zone = boss.Zone_circle(0);
        shot = Still_shot(*s, zone.centre->x - 25.0f, zone.centre->y);
        at_step = nullptr;
    };
    Quiet_frame(*s);
    ASSERT_GE(shot, 0);
    EXPECT_EQ(boss.Phase_state(), 5);
    EXPECT_EQ(s->player->shots->Rec(shot).active, 0);
    EXPECT_FLOAT_EQ(boss.Zone_circle(0).r, 30.3f);
    EXPECT_FLOAT_EQ(boss.Zone_circle(1).r, 30.0f);
    EXPECT_EQ(boss.zone_flicker[0], 10);
}

// While both of kind 30's zones are up, a shot or laser on body 1 widens both by 0.1 before anything
// else comes of it, so one that a phase practice spares (a special's, tagged below 0) widens them too:
// 30 -> 30.1 each, and the boss keeps its HP.
TEST_F(Boss_wires, ASparedHitOnTheBossStillWidensBothZones) {
    for (const bool laser : {false, true}) {
        SCOPED_TRACE(laser ? "laser" : "shot");
        auto s = Practise(30, 1);
        Play_to_fight(*s);
        Boss_control& boss = *s->boss;
        while (boss.body1->t < 300) Quiet_frame(*s);
        ASSERT_EQ(boss.Zone_active(0), 1);
        ASSERT_EQ(boss.Zone_active(1), 1);
        ASSERT_FLOAT_EQ(boss.Zone_circle(0).r, 30.0f);
        ASSERT_FLOAT_EQ(boss.Zone_circle(1).r, 30.0f);
        const int hp = boss.body1->hp;
        int shot = -1, beam = -1;
        at_step = [&](const char* step) {
            if (std::strcmp(step, "hits") != 0) return;
            // A still shot, or a short level laser, on the boss, 200 pixels from either zone's centre.
            const Float_pair at = *boss.body1->pos;
            if (laser) {
                Laser_control& lasers = *s->player->lasers;
                beam = lasers.Spawn_at(at.x, at.y, 0.0, 10.0f, 20.0f);
                Laser_rec& l = lasers.Get_laser(beam);
                l.state = -100;
                l.hits_on = 1;
                Laser_shape(*l.hit_quad, at.x, at.y, l.angle, 6.0f, 12.0f);
            } else {
                shot = Still_shot(*s, at.x, at.y);
                s->player->shots->Rec(shot).state = -1;
            }
            at_step = nullptr;
        };
        Quiet_frame(*s);
        if (laser) {
            ASSERT_GE(beam, 0);
            s->player->lasers->Remove(beam);
        } else {
            ASSERT_GE(shot, 0);
            EXPECT_EQ(s->player->shots->Rec(shot).active, 0);
        }
        EXPECT_EQ(boss.body1->hp, hp);
        EXPECT_EQ(boss.Phase_state(), 2);
        EXPECT_FLOAT_EQ(boss.Zone_circle(0).r, 30.1f);
        EXPECT_FLOAT_EQ(boss.Zone_circle(1).r, 30.1f);
    }
}

}  // namespace
