// Per-frame behaviours of the shots and lasers of ship types 5-14 and second picks 5-11.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "Weapons_fixture.h"
#include "effects/Effect_main.h"

using weapons_test::Ship;
using weapons_test::Sounds;

namespace {

// Cut after twelve decimals, which leaves it about 8e-13 below the true value, inside the 1e-12
// the beam angles are compared with.
constexpr double pi = 3.141592653589;
constexpr double two_pi = 6.283185307178;

// Adds or subtracts whole turns until the angle lies in [0, 2 pi), so that two spellings of one
// heading compare equal: -1.0 becomes 5.283185307178. Two headings on either side of 0 would still
// come out a full turn apart, so the cases that use it keep clear of that direction.
double wrapped(double a) {
    while (a < 0) a += two_pi;
    while (a >= two_pi) a -= two_pi;
    return a;
}

// Spawn_shot's result serves as the index into the pool, and the caller gets the pool's own
// record: what a test writes to it is what the next update reads. The tag in state picks the
// behaviour that update runs.
Bullet_rec& lone_shot(Ship& s, int tag) {
    Bullet_rec& b = s.pc->shots->Rec(static_cast<int>(s.pc->Spawn_shot()));
    b.state = tag;
    return b;
}

// The generator has moved on by exactly n draws since it was seeded with seed.
bool advanced_by(unsigned seed, int n) {
    // The draw under test has to be taken before the reseeding wipes the generator's state. The
    // check therefore uses up one draw and leaves the generator n + 1 draws past the seed.
    const int next = Rnd_Get(10000);
    Rnd_Seed(seed);
    for (int i = 0; i < n; ++i) Rnd_Get(10000);
    return Rnd_Get(10000) == next;
}

// One case per wall. A side wall mirrors the heading to pi - angle and puts the shot back 1 inside
// (400.5 becomes 399), while the top and bottom negate the angle. The shot has a speed of 5 yet is
// expected at its exact starting place when it does not bounce, so Update_shots_5_14 leaves the
// move along the heading to its caller.
TEST(Weapons2_behaviour, Ship_type_5_bounces_only_in_its_first_100_frames) {
    struct Case {
        float x, y;
        double angle;
        float want_x, want_y;
        double want_angle;
    };
    // Play area 400 x 440.
    const Case cases[] = {
        {400.5f, 200.0f, 0.3, 399.0f, 200.0f, pi - 0.3},
        {-0.5f, 200.0f, pi - 0.3, 1.0f, 200.0f, 0.3},
        {200.0f, 441.0f, 1.0, 200.0f, 439.0f, -1.0},
        {200.0f, -2.0f, -1.0, 200.0f, 1.0f, 1.0},
    };
    for (const Case& c : cases) {
        // The first frame, the last one that bounces and the first one that does not.
        for (int f : {0, 99, 100}) {
            Ship s(5, 0);
            Bullet_rec& b = lone_shot(s, 1);
            b.pos->x = c.x;
            b.pos->y = c.y;
            b.angle = c.angle;
            b.speed = 5.0f;
            b.frame = f;
            s.pc->Update_shots_5_14();
            const bool bounces = f < 100;
            EXPECT_FLOAT_EQ(b.pos->x, bounces ? c.want_x : c.x) << c.x << "," << c.y << " f " << f;
            EXPECT_FLOAT_EQ(b.pos->y, bounces ? c.want_y : c.y) << c.x << "," << c.y << " f " << f;
            // Wrapped on both sides, since the routine may leave the angle a whole turn away from
            // the value in the table.
            EXPECT_NEAR(wrapped(b.angle), wrapped(bounces ? c.want_angle : c.angle), 1e-9);
            // A bounce also adds 0.1 to the speed, so the speed tells a real bounce from a shot
            // that was merely moved.
            EXPECT_FLOAT_EQ(b.speed, bounces ? 5.1f : 5.0f);
        }
    }
}

TEST(Weapons2_behaviour, Ship_type_6_missiles_climb_without_an_aim_point_and_steer_toward_one) {
    Ship s(6, 0);
    s.ship().power = 0;
    s.ship().frame = 0;
    s.pc->Fire_by_type(0);
    ASSERT_EQ(s.Live_shots(), 1);
    Bullet_rec& b = s.pc->shots->Rec(0);
    b.grace = 200;  // kept in the pool after it has climbed out of the play area
    float highest_climb = 0.0f;
    for (int f = 0; f < 119; ++f) {
        s.pc->Update_shots();
        // y grows downward, so the climb is the negated vertical velocity.
        highest_climb = std::max(highest_climb, -b.vel->y);
        EXPECT_FLOAT_EQ(b.vel->x, 0.0f);
        ASSERT_EQ(b.active, 1) << "frame " << f;
    }
    EXPECT_GT(highest_climb, 10.0f);
    EXPECT_LE(highest_climb, 11.5f);
    s.pc->Update_shots();  // its frame 119
    s.pc->Update_shots();  // frame 120: gone
    EXPECT_EQ(b.active, 0);

    // With an aim point below and to the left the missile turns its velocity that way.
    Ship t(6, 0);
    // The ship holds a pointer to this local, which therefore has to outlive every update that
    // steers by it.
    Float_pair target{t.ship().pos->x - 200.0f, t.ship().pos->y + 100.0f};
    t.pc->aim = &target;
    t.pc->Fire_by_type(0);
    Bullet_rec& m = t.pc->shots->Rec(0);
    for (int f = 0; f < 40; ++f) t.pc->Update_shots_5_14();
    EXPECT_LT(m.vel->x, -15.0f);
    EXPECT_GT(m.vel->y, 9.0f);
}

TEST(Weapons2_behaviour, Ship_type_8_focused_beam_turns_a_quarter_every_two_frames) {
    // Indexed by frame modulo 8, two entries to a quarter turn. Beams appear on even frames, so
    // frames 8, 10, 12 and 14 read up, right, down and left, and the odd entries go unread.
    const double want[8] = {-pi / 2, -pi / 2, 0, 0, pi / 2, pi / 2, pi, pi};
    Ship s(8, 0);
    s.ship().power = 50000;
    s.pc->focus = 1;
    // Sixteen frames make two full turns, which also shows that the pattern repeats after 8.
    for (int f = 8; f < 24; ++f) {
        // Without this, the beam fired on an even frame would still be found on the odd frame
        // after it, where none is expected.
        s.Clear_pools();
        s.ship().frame = f;
        s.pc->Fire_by_type(0);
        const Laser_rec* beam = nullptr;
        // Get_top_index is the last index itself, hence the <=; the shot pool's Get_used_end is
        // one past the last and is looped over with <.
        for (int i = 0; i <= s.pc->lasers->Get_top_index(); ++i)
            if (s.pc->lasers->Get_laser(i).state == 5) beam = &s.pc->lasers->Get_laser(i);
        if (f % 2 != 0) {
            EXPECT_EQ(beam, nullptr) << "frame " << f;
            continue;
        }
        ASSERT_NE(beam, nullptr) << "frame " << f;
        EXPECT_NEAR(beam->orbit_angle, want[f % 8], 1e-12) << "frame " << f;
        EXPECT_NEAR(beam->angle, want[f % 8], 1e-12) << "frame " << f;
        EXPECT_EQ(beam->orbit, 1);
    }
    // The short focused beam hangs from the ship, grows for 4 frames and is gone after its frame 5.
    s.Clear_pools();
    s.ship().frame = 0;
    s.pc->Fire_by_type(0);
    Laser_rec* beam = nullptr;
    for (int i = 0; i <= s.pc->lasers->Get_top_index(); ++i)
        if (s.pc->lasers->Get_laser(i).state == 5) beam = &s.pc->lasers->Get_laser(i);
    ASSERT_NE(beam, nullptr);
    float longest = 0.0f;
    for (int f = 0; f < 6; ++f) {
        // Moved before the update, so the anchor matches only if the update reads the ship's
        // position afresh.
        s.ship().pos->x += 3.0f;  // it follows the ship
        s.pc->Update_shots();
        longest = std::max(longest, beam->length);
        if (beam->active == 1) {
            EXPECT_FLOAT_EQ(beam->anchor_x, s.ship().pos->x);
        }
    }
    EXPECT_FLOAT_EQ(longest, 200.0f);
    // Six updates have handled the beam's frames 0 to 5; the seventh removes it.
    EXPECT_EQ(beam->active, 1);
    s.pc->Update_shots();
    EXPECT_EQ(beam->active, 0);
}

// Holding the shot button through the play step: the six rings fill by the frames held.
TEST(Weapons2_behaviour, Ship_types_12_to_14_build_their_rings_while_held) {
    struct Case {
        unsigned type;
        int power;
        std::map<int, int> want;  // tag -> shots
    };
    // Power decides how many rings fill: six at 50000, four at 30000, and the first alone at 9999.
    // That last value is one below the 10000 from which option shots appear as well.
    const Case cases[] = {
        {12, 50000, {{1, 10}, {3, 13}, {5, 17}, {6, 25}, {7, 50}, {8, 50}}},
        {13, 9999, {{1, 10}}},
        {14, 30000, {{1, 10}, {3, 13}, {5, 17}, {6, 25}}},
    };
    for (const Case& c : cases) {
        Ship s(c.type, 0);
        s.ship().power = c.power;
        int option_shots = 0;
        for (int f = 0; f < 301; ++f) {
            s.Hold(4, true);
            s.pc->game_state = 2;
            s.pc->Update();
            for (int i = 0; i < s.pc->shots->Get_used_end(); ++i) {
                Bullet_rec& b = s.pc->shots->Rec(i);
                // Tag 0 marks the option shots, which may be gone before the 301 frames are over,
                // so they are counted young, at frame 1, while the loop runs. The rings stay and
                // can be counted at the end.
                if (b.active > 0 && b.state == 0 && b.frame == 1) ++option_shots;
            }
        }
        std::map<int, int> got;
        for (int i = 0; i < s.pc->shots->Get_used_end(); ++i) {
            const Bullet_rec& b = s.pc->shots->Rec(i);
            if (b.active > 0 && b.state != 0) ++got[b.state];
        }
        // Comparing the whole map also fails on a tag that should not be there, not just on a
        // wrong count.
        EXPECT_EQ(got, c.want) << "type " << c.type << " power " << c.power;
        EXPECT_EQ(option_shots > 0, c.power >= 10000) << "type " << c.type;
    }
}

TEST(Weapons2_behaviour, Ship_types_12_to_14_release_all_at_once_or_one_by_one) {
    for (int focus = 0; focus < 2; ++focus) {
        Ship s(12, 0);
        s.ship().power = 0;
        // The first ring gains a shot every 5 frames held, so 51 frames are enough for its tenth,
        // at 50.
        for (int f = 0; f < 51; ++f) {
            s.Hold(4, true);
            s.pc->game_state = 2;
            s.pc->Update();
        }
        ASSERT_EQ(s.Live_shots(), 10);
        // Both fields are written by hand and Update_shots is called directly, so the release is
        // tested without the button handling of a full Update.
        s.pc->focus = static_cast<std::uint8_t>(focus);
        s.ship().shot_held = 0;
        // The step (0 the release itself) at which each shot leaves its ring.
        std::vector<int> launched_at;
        std::set<int> seen;
        for (int n = 0; n <= 12; ++n) {
            s.pc->Update_shots();
            for (int i = 0; i < s.pc->shots->Get_used_end(); ++i) {
                const Bullet_rec& b = s.pc->shots->Rec(i);
                // A launched shot shows up in one of two forms: tag 2, or tag 0 at speed 40.
                const bool gone = b.state == 2 || (b.state == 0 && b.speed == 40.0f);
                // The insert stands last in the condition, so a shot is marked as seen only once
                // it has left, and it is listed for its first step alone.
                if (b.active > 0 && gone && seen.insert(i).second) launched_at.push_back(n);
            }
        }
        std::vector<int>& moving_after = launched_at;
        if (focus == 0) {
            EXPECT_EQ(moving_after, std::vector<int>(10, 0));
        } else {
            // Held for h = 5, 10 .. 50 frames: the frame counter -h / 5 reaches 1 one step later per shot.
            EXPECT_EQ(moving_after, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        }
    }
    // A fresh press starts the rings again from the start.
    Ship s(12, 0);
    // Held for frames 0 to 11, released for two, then held for six. The second press is long
    // enough for the shot of 5 frames but not for the one of 10, so a count carried over from the
    // first press would show up as a larger or an extra value.
    for (int f = 0; f < 20; ++f) {
        s.Hold(4, f < 12 || f >= 14);
        s.pc->game_state = 2;
        s.pc->Update();
    }
    std::vector<float> held_for;
    for (int i = 0; i < s.pc->shots->Get_used_end(); ++i) {
        const Bullet_rec& b = s.pc->shots->Rec(i);
        // Shots launched by the release have left tag 1, so this collects the ring of the second
        // press alone.
        if (b.active > 0 && b.state == 1) held_for.push_back(b.work1);
    }
    EXPECT_EQ(held_for, (std::vector<float>{5.0f}));
}

TEST(Weapons2_behaviour, Ship_type_10_missile_colour_never_negative_and_its_burst) {
    struct Case {
        int frame, colour;
    };
    // The wanted colours agree with frame / 2 in integer division, taken modulo 4 and lifted by 4
    // when negative: 7 gives 3, 8 gives 4 and so 0, -2 gives -1 and so 3. Frame -1 divides to 0.
    for (Case c : {Case{-2, 3}, Case{-1, 0}, Case{0, 0}, Case{3, 1}, Case{7, 3}, Case{8, 0}}) {
        Ship s(10, 0);
        Bullet_rec& b = lone_shot(s, 1);
        b.frame = c.frame;
        s.pc->Update_shots_5_14();
        EXPECT_EQ(b.colour, c.colour) << "frame " << c.frame;
    }
    Ship s(10, 0);
    Bullet_rec& b = lone_shot(s, 1);
    b.graphic = 70;
    b.speed = 20.0f;
    // Any start other than 0 would do: it makes the reset of the frame counter visible when the
    // hit turns the missile into its burst.
    b.frame = 9;
    b.hit_mark = 1;
    s.pc->Update_shots_5_14();
    EXPECT_EQ(b.graphic, 71);
    EXPECT_EQ(b.state, 2);
    EXPECT_EQ(b.frame, 0);
    EXPECT_FLOAT_EQ(b.speed, 0.0f);
    // Sixty updates handle the burst's frames 0 to 59; the next one, at frame 60, removes it.
    for (int f = 0; f < 60; ++f) s.pc->Update_shots();
    EXPECT_EQ(b.active, 1);
    s.pc->Update_shots();
    EXPECT_EQ(b.active, 0);
}

TEST(Weapons2_behaviour, Second_pick_6_rows_and_tall_lasers_by_bomb_timer) {
    struct Case {
        int t;
        std::vector<float> row_y;
        int tall;
    };
    const float h = 440.0f;
    // The row numbers fit t / 5 and that number plus 5, modulo 10: t 45 gives 9 and 4, t 10 gives
    // 2 and 7, each row fired twice. The heights are written as a multiple of h / 9 because the
    // vectors are later compared exactly, in firing order, with no tolerance for rounding. Timer 5
    // fires nothing although it divides by 5.
    const Case cases[] = {
        {45, {9 * (h / 9), 9 * (h / 9), 4 * (h / 9), 4 * (h / 9)}, 0},
        {10, {2 * (h / 9), 2 * (h / 9), 7 * (h / 9), 7 * (h / 9)}, 2},
        {12, {}, 0},
        {9, {}, 0},
        {5, {}, 0},
    };
    for (const Case& c : cases) {
        Ship s(0, 6);
        s.ship().bomb_timer = c.t;
        s.pc->Fire_by_type(1);
        std::vector<float> rows;
        int tall = 0;
        for (int i = 0; i <= s.pc->lasers->Get_top_index(); ++i) {
            const Laser_rec& l = s.pc->lasers->Get_laser(i);
            if (l.active != 1) continue;
            if (l.state == -2) rows.push_back(l.pos->y);
            if (l.state == -3) {
                ++tall;
                EXPECT_FLOAT_EQ(l.width, h);
            }
        }
        EXPECT_EQ(rows, c.row_y) << "t " << c.t;
        EXPECT_EQ(tall, c.tall) << "t " << c.t;
    }
    // A row grows across the play area in 5 frames with a sound, and is gone at its frame 10.
    Ship s(0, 6);
    s.ship().bomb_timer = 20;
    s.pc->Fire_by_type(1);
    Laser_rec& l = s.pc->lasers->Get_laser(0);
    for (int f = 0; f < 5; ++f) s.pc->Update_shots();
    EXPECT_FLOAT_EQ(l.length, 400.0f);
    // Cleared after the growth, so that the set checked next holds just what the sixth update asks
    // for.
    weapons_test::Clear_sounds();
    s.pc->Update_shots();
    EXPECT_EQ(Sounds(), std::set<int>{26});
    // Four more updates bring the total to ten, frames 0 to 9; the eleventh handles frame 10.
    for (int f = 6; f < 10; ++f) s.pc->Update_shots();
    EXPECT_EQ(l.active, 1);
    s.pc->Update_shots();
    EXPECT_EQ(l.active, 0);
}

TEST(Weapons2_behaviour, Second_pick_8_volley_by_bomb_timer) {
    struct Case {
        int t;
        int aimed, column, needles;
    };
    // The aimed lasers and the column belong to the single timer value 332, so both neighbours are
    // tried. The needles come at each timer tested from 333 down to 213 and have stopped at 212.
    for (Case c : {Case{333, 0, 0, 1}, Case{332, 6, 5, 1}, Case{331, 0, 0, 1}, Case{213, 0, 0, 1},
                   Case{212, 0, 0, 0}}) {
        Ship s(0, 8);
        s.ship().bomb_timer = c.t;
        s.pc->Fire_by_type(1);
        int aimed = 0, column = 0, needles = 0;
        for (int i = 0; i <= s.pc->lasers->Get_top_index(); ++i) {
            const Laser_rec& l = s.pc->lasers->Get_laser(i);
            if (l.active != 1) continue;
            // Each comparison adds 0 or 1. The six aimed lasers carry tags -200 to -205 and the
            // five of the column -210 to -214, so a range is needed to count either group.
            aimed += l.state <= -200 && l.state >= -205;
            column += l.state <= -210 && l.state >= -214;
            needles += l.state == -220;
        }
        EXPECT_EQ(aimed, c.aimed) << "t " << c.t;
        EXPECT_EQ(column, c.column) << "t " << c.t;
        EXPECT_EQ(needles, c.needles) << "t " << c.t;
    }
    // The column blasts at its frame 150 with a flash, a shake and its hits on.
    Ship s(0, 8);
    s.ship().bomb_timer = 332;
    s.pc->Fire_by_type(1);
    Laser_rec* column = nullptr;
    for (int i = 0; i <= s.pc->lasers->Get_top_index(); ++i)
        if (s.pc->lasers->Get_laser(i).state == -210) column = &s.pc->lasers->Get_laser(i);
    ASSERT_NE(column, nullptr);
    // These updates cover frames 0 to 149. The checks after them pin the blast to frame 150 itself
    // and not to some earlier frame.
    for (int f = 0; f < 150; ++f) s.pc->Update_shots();
    EXPECT_EQ(column->hits_on, 0);
    EXPECT_EQ(Singleton<FLASH_SCREEN>::Get().active, 0);
    s.pc->Update_shots();
    EXPECT_EQ(column->hits_on, 1);
    EXPECT_EQ(Singleton<FLASH_SCREEN>::Get().active, 1);
    EXPECT_EQ(Singleton<SCREEN_IMPACT>::Get().active, 1);
    // Frames 151 to 249: the hits go off again while the laser itself stays in the pool until
    // frame 250.
    for (int f = 151; f < 250; ++f) s.pc->Update_shots();
    EXPECT_EQ(column->active, 1);
    EXPECT_EQ(column->hits_on, 0);
    s.pc->Update_shots();
    EXPECT_EQ(column->active, 0);
}

TEST(Weapons2_behaviour, Second_pick_8_special_lattice_keeps_its_hits_on) {
    Ship s(0, 8);
    s.pc->Start_special(0);
    ASSERT_EQ(s.Live_lasers(), 4);
    for (int f = 0; f < 25; ++f) {
        // Each update has to switch the hits back on by itself; setting them once at the start
        // would fail here on the first frame.
        for (int i = 0; i < 4; ++i) s.pc->lasers->Get_laser(i).hits_on = 0;  // whatever else cleared it
        s.pc->Update_shots();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.pc->lasers->Get_laser(i).hits_on, 1) << "frame " << f;
    }
    EXPECT_EQ(s.Live_lasers(), 4);
    s.pc->Update_shots();  // frame 25
    EXPECT_EQ(s.Live_lasers(), 0);
}

TEST(Weapons2_behaviour, Second_pick_7_shot_leaves_when_its_count_reaches_120_and_still_trails) {
    struct Case {
        int frame;
        float count;
        bool removed;
    };
    // Removed or not, the shot takes the same draws for its trail.
    int next_draw = -1;
    // Two limits remove the shot independently, its count at 120 and its frame at 240, and each is
    // tried one step below and on the limit.
    for (Case c : {Case{10, 119.0f, false}, Case{10, 120.0f, true}, Case{239, 0.0f, false}, Case{240, 0.0f, true}}) {
        Ship s(0, 7);
        Bullet_rec& b = lone_shot(s, -100);
        b.frame = c.frame;
        b.work2 = c.count;
        // With the same seed for each case, an equal next draw means that equally many were taken.
        // A removal that skipped the trail's draws would shift every random value after it.
        Rnd_Seed(77);
        s.pc->Update_shots_5_14();
        EXPECT_EQ(b.active == 0, c.removed) << "frame " << c.frame << " count " << c.count;
        const int next = Rnd_Get(10000);
        if (next_draw < 0) next_draw = next;
        EXPECT_EQ(next, next_draw) << "frame " << c.frame << " count " << c.count;
    }
}

TEST(Weapons2_behaviour, Second_pick_5_explosions_run_from_the_outside_in) {
    Ship s(0, 5);
    *s.ship().pos = Float_pair{200.0f, 220.0f};
    s.pc->Start_special(0);
    ASSERT_EQ(s.Live_shots(), 16);
    std::map<int, int> first_growth;  // distance from the ship -> frame it started to grow
    const float x0 = s.ship().pos->x, y0 = s.ship().pos->y;
    for (int f = 0; f <= 50; ++f) {
        s.pc->Update_shots();
        for (int i = 0; i < s.pc->shots->Get_used_end(); ++i) {
            const Bullet_rec& b = s.pc->shots->Rec(i);
            // Rounding gives the four arms' circles at one distance a common key despite small
            // float errors.
            const int r = static_cast<int>(std::lround(std::hypot(b.pos->x - x0, b.pos->y - y0)));
            if (b.active > 0 && b.scale > 0.0 && !first_growth.count(r)) first_growth[r] = f;
        }
    }
    // A circle c steps out lies at 20 + 40c and waits until frame 20 - 5c, so the outermost, c = 3
    // at 140, starts first, at frame 5.
    EXPECT_EQ(first_growth, (std::map<int, int>{{20, 20}, {60, 15}, {100, 10}, {140, 5}}));
    EXPECT_EQ(s.Live_shots(), 0);  // the last ones went at their frame 50
}

// Draws that change nothing in a volley still move the generator on, by exactly one.
TEST(Weapons2_behaviour, Discarded_draws_advance_the_generator_by_one) {
    using Routine = void (Player_control::*)();
    // The routines are called through member pointers, so nothing else in the ship's frame can add
    // draws of its own.
    struct Case {
        const char* what;
        unsigned type, pick2;
        Routine routine;
    };
    const Case cases[] = {
        {"pick 8 special", 0, 8, &Player_control::Special_volley8},
        {"pick 8 upgraded special", 0, 8, &Player_control::Special_volley8_up},
        {"pick 10 special", 0, 10, &Player_control::Special_volley10},
        {"type 10 focused row", 10, 0, &Player_control::Shot_type10_focus},
    };
    for (const Case& c : cases) {
        Ship s(c.type, c.pick2);
        s.ship().power = 0;  // type 10: no missiles, only the row
        s.ship().frame = 10;
        // Seeded right before the call, so draws taken while the ship was being made do not count.
        Rnd_Seed(4321);
        (s.pc.get()->*c.routine)();
        // Shows that the routine really fired, since a count of draws alone would not.
        EXPECT_GT(s.Live_lasers(), 0) << c.what;
        EXPECT_TRUE(advanced_by(4321, 1)) << c.what;
    }
}

TEST(Weapons2_behaviour, Second_pick_10_bomb_turns_into_two_spinning_shots) {
    Ship s(0, 10);
    s.ship().power = 30000;
    s.ship().bomb_timer = 400;
    s.pc->Fire_by_type(1);
    ASSERT_EQ(s.Live_lasers(), 1);
    const Laser_rec& l = s.pc->lasers->Get_laser(0);
    for (int f = 0; f < 180; ++f) {
        s.pc->Update_shots();
        ASSERT_EQ(l.active, 1) << "frame " << f;
    }
    EXPECT_LT(l.pos->y, -1000.0f);  // launched upward from frame 110
    // Saved before the update that removes the laser, because the two shots must start from where
    // it last was.
    const float x = l.pos->x;
    s.pc->Update_shots();
    EXPECT_EQ(l.active, 0);
    ASSERT_EQ(s.Live_shots(), 2);
    for (int i = 0; i < 2; ++i) {
        const Bullet_rec& b = s.pc->shots->Rec(i);
        EXPECT_EQ(b.state, -201);
        EXPECT_FLOAT_EQ(b.pos->x, x);
        // The two shots carry opposite signs in their first work value.
        EXPECT_FLOAT_EQ(b.work1, i == 0 ? 1.0f : -1.0f);
        // Without the bomb power factor: (integer((10000 + 10000) x 2.5)) / 2.
        EXPECT_EQ(b.value, 25000);
    }
    for (int f = 1; f < 221; ++f) s.pc->Update_shots();
    EXPECT_EQ(s.Live_shots(), 0);
}

TEST(Weapons2_behaviour, Second_pick_11_spiral_closes_on_the_centre) {
    Ship s(0, 11);
    s.ship().bomb_timer = 100;
    s.ship().frame = 0;
    s.pc->Fire_by_type(1);
    Bullet_rec& b = s.pc->shots->Rec(0);
    s.pc->Update_shots_5_14();
    EXPECT_FLOAT_EQ(b.pos->x, 200.0f + 250.0f);  // W/2 + RX at phase 0
    EXPECT_FLOAT_EQ(b.pos->y, 220.0f);
    // Jumping the counter works because the place is worked out from the frame and not added up
    // step by step. One frame before the end a hundredth of the radius is left: 250 / 100 = 2.5
    // across, hence the lower bound of 2.49.
    b.frame = 99;
    s.pc->Update_shots_5_14();
    const double r = std::hypot(b.pos->x - 200.0f, b.pos->y - 220.0f);
    EXPECT_GE(r, 2.49);  // between RX and RY over 100
    EXPECT_LE(r, 2.71);
    EXPECT_EQ(b.active, 1);
    // At frame 100 the remaining radius would be zero, and the shot is removed.
    b.frame = 100;
    s.pc->Update_shots_5_14();
    EXPECT_EQ(b.active, 0);
}

}  // namespace
