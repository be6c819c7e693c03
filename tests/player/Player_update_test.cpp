/*
 * Drives ships frame by frame through Harness and checks movement, entry, death, timed states and
 * options. Most tests bring the ship to its normal state, write position, events or counters by
 * hand, hold buttons, and then call Step, which runs one frame unless given a count. The order
 * matters, since getting to the normal state and building a ship both change what was set earlier.
 * Timed states are checked on their last frame and on the one after, so a shift of one frame
 * fails. Upgrades are shared between ships, and a Harness built from three arguments returns them
 * to base.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Ship_harness.h"

using ship_test::Harness;

namespace {

// dx and dy are the distance moved in one frame. direction is the expected move_dir, which follows
// the horizontal movement that results: 1 left, 2 right, 0 neither.
struct Move_case {
    const char* name;
    // An empty slot is -1. An event works from whichever slot holds it, which is why the cases use
    // different ones.
    std::array<std::int32_t, 4> events;
    std::set<int> buttons;
    float dx, dy;
    int direction;
};

}  // namespace

// Ship type 0 moves 3.5 pixels a frame; from the centre of the play area, one frame.
TEST(Player_move, Directions_inversions_and_diagonals) {
    // A diagonal splits the speed over both axes, about 2.475 on each, so the ship covers 3.5
    // pixels in every direction.
    const float d = 3.5f / std::sqrt(2.0f);
    // Event 17 reverses up and down, 16 left and right, and 18 both. move_dir follows the reversed
    // direction, so holding left can give 2. The pushes of 24 and 25 are added to the ship's own
    // movement: up with event 25 gives -3.5 - 0.3 = -3.8.
    const Move_case cases[] = {
        {"left", {-1, -1, -1, -1}, {ship_button::left}, -3.5f, 0.0f, 1},
        {"right", {-1, -1, -1, -1}, {ship_button::right}, 3.5f, 0.0f, 2},
        {"up", {-1, -1, -1, -1}, {ship_button::up}, 0.0f, -3.5f, 0},
        {"down and left", {-1, -1, -1, -1}, {ship_button::down, ship_button::left}, -d, d, 1},
        {"up wins over down", {-1, -1, -1, -1}, {ship_button::up, ship_button::down}, 0.0f, -3.5f, 0},
        {"events 16 and 17", {16, 17, -1, -1}, {ship_button::up, ship_button::left}, d, d, 2},
        {"event 18 alone", {-1, -1, 18, -1}, {ship_button::up, ship_button::left}, d, d, 2},
        {"event 17 alone", {17, -1, -1, -1}, {ship_button::up, ship_button::left}, -d, d, 1},
        {"focused", {-1, -1, -1, -1}, {ship_button::left, ship_button::slow}, -1.75f, 0.0f, 1},
        {"focus forced by 37", {37, -1, -1, -1}, {ship_button::left}, -1.75f, 0.0f, 1},
        {"focus refused by 36", {36, -1, -1, -1}, {ship_button::left, ship_button::slow}, -3.5f, 0.0f, 1},
        {"pushed down by 24", {24, -1, -1, -1}, {}, 0.0f, 1.0f, 0},
        {"pushed up by 25", {25, -1, -1, -1}, {ship_button::up}, 0.0f, -3.8f, 0},
    };
    for (const Move_case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new ship for each case, so no position, event or held button carries over.
        Harness h(0, 0, 0);
        h.Reach_normal_state();
        *h.ship().pos = Float_pair{200.0f, 200.0f};
        h.pc->events = c.events;
        h.held = c.buttons;
        h.Step();
        EXPECT_NEAR(h.ship().pos->x - 200.0f, c.dx, 1e-4);
        EXPECT_NEAR(h.ship().pos->y - 200.0f, c.dy, 1e-4);
        EXPECT_EQ(h.pc->move_dir, c.direction);
    }
}

// Each factor multiplies the base step of 3.5: 0.5 for both kinds of slow, 1.5 for fast, 0.66 for
// heavy, and the upgrade's own value for movement.
TEST(Player_move, Speed_factors) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*set)(Harness&);
        float dx;
    } cases[] = {
        {"boss slow", [](Harness& h) { h.pc->boss_slow = 1; }, -1.75f},
        {"slow byte", [](Harness& h) { h.ship().slow = 1; }, -1.75f},
        {"fast byte", [](Harness& h) { h.ship().fast = 1; }, -5.25f},
        {"heavy byte", [](Harness& h) { h.ship().heavy = 1; }, -3.5f * 0.66f},
        {"movement factor", [](Harness&) { ship_test::upgrades().movement.up = 2.0f; }, -7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(0, 0, 0);
        h.Reach_normal_state();
        *h.ship().pos = Float_pair{200.0f, 200.0f};
        // Set when the ship already exists and is in its normal state, so even the movement
        // upgrade must take effect on a ship that is already built.
        c.set(h);
        h.Hold(ship_button::left);
        h.Step();
        EXPECT_NEAR(h.ship().pos->x - 200.0f, c.dx, 1e-4);
    }
}

// Ship type 1 moves 5.5 a frame, about 3.89 on each axis of a diagonal, so the first step already
// crosses both edges. The two further steps check that the ship stays put while still pushing.
TEST(Player_move, Kept_inside_the_play_area) {
    Harness h(1, 0, 0);
    h.Reach_normal_state();
    *h.ship().pos = Float_pair{2.0f, 438.0f};
    h.held = {ship_button::left, ship_button::down};
    h.Step(3);
    EXPECT_FLOAT_EQ(h.ship().pos->x, 0.0f);
    EXPECT_FLOAT_EQ(h.ship().pos->y, 440.0f);
}

// The play area is 400 x 440 and ship type 0 moves 3.5 a frame: a ship exactly on an edge stays on it,
// one pixel inside stays inside, and a step that would cross stops on the edge.
TEST(Player_move, Clamped_exactly_at_each_edge) {
    // The starting points and the 3.5 step are exact in binary floating point, so 396.5 + 3.5
    // lands on 400 without rounding. The cases with no button check that the clamp leaves a ship
    // inside the area alone.
    struct Case {
        const char* name;
        float x, y;
        std::set<int> buttons;
        float to_x, to_y;
    } const cases[] = {
        {"on the left edge, pushing left", 0.0f, 200.0f, {ship_button::left}, 0.0f, 200.0f},
        {"one inside the left edge", 1.0f, 200.0f, {}, 1.0f, 200.0f},
        {"crossing the left edge", 1.0f, 200.0f, {ship_button::left}, 0.0f, 200.0f},
        {"leaving the left edge", 0.0f, 200.0f, {ship_button::right}, 3.5f, 200.0f},
        {"on the right edge, pushing right", 400.0f, 200.0f, {ship_button::right}, 400.0f, 200.0f},
        {"one inside the right edge", 399.0f, 200.0f, {}, 399.0f, 200.0f},
        {"crossing the right edge", 398.0f, 200.0f, {ship_button::right}, 400.0f, 200.0f},
        {"reaching the right edge exactly", 396.5f, 200.0f, {ship_button::right}, 400.0f, 200.0f},
        {"leaving the right edge", 400.0f, 200.0f, {ship_button::left}, 396.5f, 200.0f},
        {"on the top edge, pushing up", 200.0f, 0.0f, {ship_button::up}, 200.0f, 0.0f},
        {"one inside the top edge", 200.0f, 1.0f, {}, 200.0f, 1.0f},
        {"leaving the top edge", 200.0f, 0.0f, {ship_button::down}, 200.0f, 3.5f},
        {"on the bottom edge, pushing down", 200.0f, 440.0f, {ship_button::down}, 200.0f, 440.0f},
        {"one inside the bottom edge", 200.0f, 439.0f, {}, 200.0f, 439.0f},
        {"crossing the bottom edge", 200.0f, 437.0f, {ship_button::down}, 200.0f, 440.0f},
        {"into the corner", 399.0f, 439.0f, {ship_button::right, ship_button::down}, 400.0f, 440.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(0, 0, 0);
        h.Reach_normal_state();
        *h.ship().pos = Float_pair{c.x, c.y};
        h.held = c.buttons;
        h.Step();
        EXPECT_FLOAT_EQ(h.ship().pos->x, c.to_x);
        EXPECT_FLOAT_EQ(h.ship().pos->y, c.to_y);
    }
}

// x := |int(W + x + 1) mod int(W + 1)| with W = 400: x exactly 400 stays, 401 comes round to 0.
TEST(Player_move, Upgrade_2_wrap_at_the_edge_exactly) {
    // x is the position before the step. Ship type 0 adds or takes 3.5 first, and the wrap is
    // applied to the result: 397.5 becomes 401, and 400 + 401 + 1 = 802.
    struct Case {
        float x;
        int button;
        float to_x;
    } const cases[] = {
        {396.5f, ship_button::right, 400.0f},  // 801 mod 401 = 400
        {397.5f, ship_button::right, 0.0f},    // 802 mod 401 = 0
        {3.5f, ship_button::left, 0.0f},       // 401 mod 401 = 0
        {2.5f, ship_button::left, 400.0f},     // 400 mod 401 = 400
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ship_test::Reset_services();
        ship_test::upgrades().flag[2] = 1;
        Harness h(0, 0, 0, 1, false);
        // The wrap applies while the ship is invincible, so that state is set by hand, with a
        // timer long enough to outlast the step.
        h.ship().state = 4;
        h.pc->state_timer = 100;
        *h.ship().pos = Float_pair{c.x, 440.0f};
        h.pc->events = {24, -1, -1, -1};  // pushed down 1 a frame: y is still clamped
        h.Hold(c.button);
        h.Step();
        EXPECT_FLOAT_EQ(h.ship().pos->x, c.to_x);
        EXPECT_FLOAT_EQ(h.ship().pos->y, 440.0f);
    }
    ship_test::Reset_services();
}

// The conversion to int also drops the fraction: a step to 402.5 comes out at 1, not 1.5, and one
// to -2.5 at 398, not 398.5.
TEST(Player_move, Upgrade_2_wraps_x_while_invincible) {
    ship_test::Reset_services();
    ship_test::upgrades().flag[2] = 1;
    Harness h(0, 0, 0, 1, false);
    h.ship().state = 4;
    h.pc->state_timer = 100;
    *h.ship().pos = Float_pair{399.0f, 100.0f};
    h.Hold(ship_button::right);
    h.Step();
    // |int(400 + 402.5 + 1) mod 401|
    EXPECT_FLOAT_EQ(h.ship().pos->x, 1.0f);
    h.Release_all();
    h.Hold(ship_button::left);
    *h.ship().pos = Float_pair{1.0f, 100.0f};
    h.Step();
    // |int(400 - 2.5 + 1) mod 401| = 398
    EXPECT_FLOAT_EQ(h.ship().pos->x, 398.0f);
    // In the normal state the edge holds.
    h.Reach_normal_state();
    *h.ship().pos = Float_pair{1.0f, 100.0f};
    // Left is still held from the step before, so without the clamp the ship would go to -2.5.
    h.Step();
    EXPECT_FLOAT_EQ(h.ship().pos->x, 0.0f);
}

// Under event 40 a button builds up velocity instead of moving the ship directly. The velocity is
// applied before it is reduced, so the first frame moves the full 0.35 and leaves 0.30.
TEST(Player_move, Inertia_drifts_and_slows) {
    Harness h(0, 0, 0);
    h.Reach_normal_state();
    *h.ship().pos = Float_pair{200.0f, 200.0f};
    h.pc->events = {40, -1, -1, -1};
    h.Hold(ship_button::right);
    h.Step();
    // A tenth of 3.5 moves the ship, then 0.05 comes off the velocity.
    EXPECT_NEAR(h.ship().pos->x, 200.35f, 1e-4);
    EXPECT_NEAR(h.ship().vel->x, 0.30f, 1e-4);
    h.Release_all();
    // Nothing is held now, yet the remaining 0.30 still carries the ship.
    h.Step();
    EXPECT_NEAR(h.ship().pos->x, 200.65f, 1e-4);
    // Once the event is gone the velocity drops to 0 at once; it does not fade out.
    h.pc->events = {-1, -1, -1, -1};
    h.Step();
    EXPECT_FLOAT_EQ(h.ship().vel->x, 0.0f);
}

// The ship rises 2 pixels a frame, 40 after 20 frames. The shot button is held from the start and
// has no effect until frame 21, where it ends the entry early.
TEST(Player_entry, Rises_and_can_be_skipped_only_from_its_21st_frame) {
    Harness h(0, 0, 0);
    h.Hold(ship_button::shot);
    h.Step(20);
    EXPECT_EQ(h.ship().state, 5);
    EXPECT_FLOAT_EQ(h.ship().pos->y, 440.0f - 40.0f);
    h.Step();
    EXPECT_EQ(h.ship().state, 4);
    EXPECT_EQ(h.pc->state_timer, 100);

    Harness idle(0, 0, 0);
    idle.Step(50);
    EXPECT_EQ(idle.ship().state, 5);
    // The 51st frame only changes the state: the height is 100 above the start, which the first 50
    // frames had already covered.
    idle.Step();
    EXPECT_EQ(idle.ship().state, 4);
    EXPECT_FLOAT_EQ(idle.ship().pos->y, 440.0f - 100.0f);
    // A timer of 100 takes 101 frames, because the state ends on the frame after the timer has
    // reached 0.
    idle.Step(101);
    EXPECT_EQ(idle.ship().state, 0);
}

namespace {

// A fatal hit on a ship of second pick 2 (a stored delay of 9 frames), then `wait` frames.
Harness Dying_ship(int lives) {
    // Second pick 2 also gives three starting bombs, which the tests below count down from.
    Harness h(0, 2, 0);
    h.Reach_normal_state();
    h.ship().lives = lives;
    h.ship().power = 20000;
    // 150000 is well above this ship's 80000 HP. With 1 as the last argument the hit goes to the
    // HP even though the ship has a shield.
    EXPECT_EQ(h.pc->Take_damage(150000, 0, 1), 1);
    EXPECT_EQ(h.ship().state, 1);
    return h;
}

}  // namespace

TEST(Player_death, The_bomb_saves_the_ship_on_each_of_the_nine_frames) {
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE("bomb on frame " + std::to_string(k));
        Harness h = Dying_ship(2);
        // For k = 1 this waits no frames, so the bomb falls on the very first frame after the hit.
        h.Step(k - 1);
        EXPECT_EQ(h.ship().state, 1);
        h.Hold(ship_button::bomb);
        h.Step();
        EXPECT_EQ(h.ship().state, 7);
        EXPECT_EQ(h.ship().hp, h.ship().hp_max);
        EXPECT_EQ(h.ship().lives, 2);
        EXPECT_EQ(h.ship().bomb[2], 0);  // one of the three bombs used
    }
}

// The loss of a life restores HP and bombs, takes 7500 power, drops ten items and starts a ring.
TEST(Player_death, On_the_tenth_frame_a_life_is_lost) {
    Harness h = Dying_ship(2);
    h.Step(9);
    EXPECT_EQ(h.ship().state, 1);
    // Leaves a single bomb, so the refill to three can be told from bombs that were never used.
    h.ship().bomb = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    h.Hold(ship_button::bomb);  // too late: the state machine runs before the buttons
    h.Step();
    const Ship_rec& s = h.ship();
    EXPECT_EQ(s.state, 4);
    EXPECT_EQ(s.lives, 1);
    EXPECT_EQ(s.hits_taken, 1);
    EXPECT_EQ(s.power, 20000 - 7500);
    EXPECT_EQ(s.hp, s.hp_max);
    EXPECT_EQ(h.pc->state_timer, 150);
    EXPECT_EQ(s.bomb, (std::array<std::int32_t, 10>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(h.pc->bombs_refilled, 1);
    int items = 0;
    for (const auto& it : Singleton<Item_main>::Get().items) items += it->active && it->kind == 0 ? 1 : 0;
    EXPECT_EQ(items, 10);
    // The ring's colour tells the cases apart: red 115 and no blue for a lost life, blue 115 for a
    // broken shield.
    const Delete_en& ring = Singleton<Delete_en>::Get();
    EXPECT_EQ(ring.active, 1);
    EXPECT_EQ(ring.tint_r, 115);
    EXPECT_EQ(ring.tint_b, 0);
    EXPECT_TRUE(ship_test::Sound_requested(29));
}

// After a lost life the timer is int(factor x 150): invincible through the 150th frame after, normal
// on the 151st; a factor of 1.5 stretches that to 225.
TEST(Player_death, Invincibility_after_a_lost_life_ends_on_its_frame) {
    for (const float factor : {1.0f, 1.5f}) {
        SCOPED_TRACE(factor);
        Harness h = Dying_ship(2);
        // Has to follow Dying_ship, whose Harness returns the upgrades to base. The factor is read
        // when the life is lost, ten frames later.
        ship_test::upgrades().invincibility.up = factor;
        h.Step(10);
        const int timer = factor == 1.0f ? 150 : 225;
        ASSERT_EQ(h.pc->state_timer, timer);
        // This brings the timer to exactly 0 with the ship still invincible; the next frame ends
        // it.
        h.Step(timer);
        EXPECT_EQ(h.ship().state, 4);
        EXPECT_EQ(h.pc->state_timer, 0);
        h.Step();
        EXPECT_EQ(h.ship().state, 0);
        EXPECT_EQ(h.ship().hurt, 0);
    }
    ship_test::Reset_services();
}

// The refusal must cost nothing: the ship goes on dying, the bomb stays in its slot, and sound 2
// is requested.
TEST(Player_death, Event_28_refuses_the_counter_bomb) {
    Harness h = Dying_ship(2);
    h.pc->events = {-1, 28, -1, -1};
    h.Hold(ship_button::bomb);
    h.Step();
    EXPECT_EQ(h.ship().state, 1);
    EXPECT_TRUE(ship_test::Sound_requested(2));
    EXPECT_EQ(h.ship().bomb[0], 1);
}

// Both ships die with no lives left. The first goes out and waits for a continue; the second is
// revived by the upgrade and never sets out.
TEST(Player_death, Without_lives_out_or_revival) {
    Harness out = Dying_ship(0);
    out.Step(10);
    EXPECT_EQ(out.ship().state, 8);
    EXPECT_EQ(out.pc->out, 1);
    // State 8 has no timer here: the ship waits as long as out is set.
    out.Step(5);
    EXPECT_EQ(out.ship().state, 8);
    // A continue: the play step clears the flag.
    out.pc->out = 0;
    // A score above 0, so that its loss on a continue can be seen.
    out.ship().score = 5000;
    out.Step();
    EXPECT_EQ(out.ship().score, 0);
    EXPECT_EQ(out.ship().lives, ship_test::upgrades().Get_life_stock());
    EXPECT_EQ(out.ship().power, 50000);
    EXPECT_EQ(out.ship().state, 7);

    Harness lucky = Dying_ship(0);
    ship_test::upgrades().revival.up = 2.0f;  // above any roll
    // Emptied first, so the full gauge after the revival must come from the revival itself.
    lucky.ship().shield_gauge = 0;
    lucky.Step(10);
    EXPECT_EQ(lucky.ship().state, 4);
    EXPECT_EQ(lucky.ship().hp, 1);
    EXPECT_EQ(lucky.ship().shield_gauge, lucky.ship().shield_gauge_max);
    EXPECT_EQ(lucky.pc->out, 0);
}

// The automatic bomb comes one frame before the delay of 9 runs out. It costs two of the three
// bombs and leaves 1 HP, while a bomb fired by the player costs one and restores full HP.
TEST(Player_death, Type_5_with_upgrade_16_bombs_itself_on_the_last_frame) {
    ship_test::Reset_services();
    ship_test::upgrades().flag[16] = 1;
    Harness h(5, 2, 0, 1, false);
    h.Reach_normal_state();
    h.pc->Take_damage(150000, 0, 1);
    h.Step(7);
    EXPECT_EQ(h.ship().state, 1);
    h.Step();  // death timer reaches 8 = delay - 1
    EXPECT_EQ(h.ship().state, 7);
    EXPECT_EQ(h.ship().hp, 1);
    EXPECT_EQ(h.ship().bomb[1], 0);  // two bombs used
}

TEST(Player_states, Hurt_and_shield_hit_lead_to_invincibility) {
    Harness h(0, 0, 0);
    h.Reach_normal_state();
    h.ship().power = 10000;
    // The damage is far above the gauge, which goes below 0 and is not held there. The next frame
    // spends the one stock to refill it and takes 2500 power.
    h.ship().shield_gauge = 10;
    h.ship().shield_stock = 1;
    EXPECT_EQ(h.pc->Take_damage(50000, 0, 0), 1);
    EXPECT_EQ(h.ship().state, 3);
    EXPECT_LT(h.ship().shield_gauge, 0);
    h.Step();
    EXPECT_EQ(h.ship().state, 4);
    EXPECT_EQ(h.ship().shield_stock, 0);
    EXPECT_EQ(h.ship().shield_gauge, h.ship().shield_gauge_max);
    EXPECT_EQ(h.ship().power, 7500);
    EXPECT_EQ(Singleton<Delete_en>::Get().tint_b, 115);
    // Invincibility after a shield hit lasts 50 frames and ends on the 51st.
    h.Step(50);
    EXPECT_EQ(h.ship().state, 4);
    h.Step();
    EXPECT_EQ(h.ship().state, 0);
    EXPECT_EQ(h.ship().hurt, 0);
}

// The bomb's end and the special's invincibility, each at its frame and the frame before: a bomb whose
// timer drops below 0 leaves 50 frames of state 4 (normal on the 51st); a special of second pick 0
// leaves int(1.0 x 20) = 20.
TEST(Player_states, Bomb_and_special_invincibility_end_on_their_frame) {
    {
        SCOPED_TRACE("bomb");
        Harness h(0, 4, 0);
        h.Reach_normal_state();
        // The bomb state is set directly, one frame from its end, so the test does not depend on
        // how long a bomb lasts.
        h.ship().state = 7;
        h.ship().bomb_timer = 1;
        h.Step();  // T 1 -> 0
        EXPECT_EQ(h.ship().state, 7);
        h.Step();  // T 0 -> -1: the bomb ends
        EXPECT_EQ(h.ship().state, 4);
        EXPECT_EQ(h.pc->state_timer, 50);
        h.Step(50);
        EXPECT_EQ(h.ship().state, 4);
        h.Step();
        EXPECT_EQ(h.ship().state, 0);
    }
    {
        SCOPED_TRACE("special");
        Harness h(0, 0, 0);
        h.Reach_normal_state();
        // The state changes within the call itself, before any frame has run.
        h.pc->Start_special(0);
        EXPECT_EQ(h.ship().state, 4);
        EXPECT_EQ(h.pc->state_timer, 20);
        h.Step(20);
        EXPECT_EQ(h.ship().state, 4);
        h.Step();
        EXPECT_EQ(h.ship().state, 0);
    }
}

// Three items take the chain from 100 to 115. After 49 frames without another it still holds, and
// on the 50th it falls to 100, not to 0.
TEST(Player_states, The_chain_falls_back_after_fifty_quiet_frames) {
    Harness h(0, 0, 0);
    h.pc->chain = 100;
    for (int i = 0; i < 3; ++i) h.pc->Pick_up_item(6);
    EXPECT_EQ(h.pc->chain, 115);
    h.Step(49);
    EXPECT_EQ(h.pc->chain, 115);
    h.Step();
    EXPECT_EQ(h.pc->chain, 100);
}

// The mark is set again before every step, since only marked frames count. At 119 nothing has
// happened yet; the 120th starts the death and sets the counter back to 0.
TEST(Player_states, Exposure_turns_120_marked_frames_into_a_fatal_hit) {
    Harness h(0, 0, 0);
    h.Reach_normal_state();
    for (int i = 0; i < 119; ++i) {
        h.ship().exposed = 1;
        h.Step();
    }
    EXPECT_EQ(h.ship().state, 0);
    h.ship().exposed = 1;
    h.Step();
    EXPECT_EQ(h.ship().state, 1);
    EXPECT_EQ(h.ship().exposure, 0);
}

// Options follow the shared move law: a fresh move's first step stands still, so two steps a frame of
// a move restarted every frame close 2/n - 1/n^2 of the gap: 19% on a 10-frame formation, 3.3% on a
// 60-frame one.
TEST(Player_options, Formations_close_the_gap_by_the_move_law) {
    // share is the part of the gap closed in one frame: for n = 10, 2/10 - 1/100 = 0.19, and for n
    // = 60, 2/60 - 1/3600 = 0.03306. target_dx is where option 0 belongs, measured from the ship.
    struct Case {
        unsigned type;
        int power;
        float target_dx;
        float share;
    } cases[] = {{3, 0, 60.0f, 0.19f}, {7, 0, 40.0f, 0.19f}, {11, 0, 140.0f, 0.19f}, {12, 40000, 25.0f, 0.03306f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("ship type " + std::to_string(c.type));
        Harness h(c.type, 0, 0);
        h.Reach_normal_state();
        h.ship().power = c.power;
        const float x0 = h.pc->options[0]->x;
        h.Step();
        const float target = h.ship().pos->x + c.target_dx;
        EXPECT_NEAR((h.pc->options[0]->x - x0) / (target - x0), c.share, 1e-3);
        // Two ticks after one frame show that the move was restarted and then stepped twice.
        EXPECT_EQ(h.pc->options[0]->ticks, 2);
    }
}

TEST(Player_options, Types_12_to_14_place_only_the_options_their_power_allows) {
    Harness h(13, 0, 0);
    h.Reach_normal_state();
    h.ship().power = 40000;
    // At 3.3% a frame about 0.12% of the gap is left after 200 frames. That is under 0.2 pixels of
    // 150, within the tolerance of 0.5.
    h.Step(200);
    const float x = h.ship().pos->x, y = h.ship().pos->y;
    EXPECT_NEAR(h.pc->options[6]->x, x + 150.0f, 0.5f);
    EXPECT_NEAR(h.pc->options[7]->x, x - 150.0f, 0.5f);
    EXPECT_NEAR(h.pc->options[7]->y, y - 50.0f, 0.5f);

    Harness low(12, 0, 0);
    low.Reach_normal_state();
    // This power reaches option 1 but not option 2, which stays where it was built.
    low.ship().power = 15000;
    low.Step(200);
    EXPECT_NEAR(low.pc->options[1]->x, low.ship().pos->x - 25.0f, 0.5f);
    EXPECT_FLOAT_EQ(low.pc->options[2]->x, 200.0f);  // never given a target
}

TEST(Player_options, Type_6_options_ride_the_trail) {
    Harness h(6, 0, 0);
    h.Reach_normal_state();
    h.Hold(ship_button::left);
    h.Step(40);
    const Ship_rec& s = h.ship();
    // Placed before this frame's position joined the trail.
    for (std::size_t i = 0; i < 4; ++i) {
        // The options sit at trail entries 20, 40, 60 and 80. The extra 1 is there because the
        // ship's newest position was put in front after they were placed.
        EXPECT_FLOAT_EQ(h.pc->options[i]->x, s.trail[20 * (i + 1) + 1]->x);
    }
    // The trail holds distinct positions, newest first.
    EXPECT_FLOAT_EQ(s.trail[0]->x, s.pos->x);
    EXPECT_FLOAT_EQ(s.trail[1]->x, s.pos->x + 3.5f);
    h.Release_all();
    // A ship standing still adds nothing to the trail, so this entry must be unchanged five frames
    // later; otherwise the options would close up on a resting ship.
    const float newest = s.trail[1]->x;
    h.Step(5);
    EXPECT_FLOAT_EQ(s.trail[1]->x, newest);
}

// The radius of 150 is measured from the satellite's own centre. It is on after the first frame
// and off after the 101st.
TEST(Player_options, Satellite_of_type_4_circles_and_blinks) {
    ship_test::Reset_services();
    ship_test::upgrades().flag[13] = 1;
    Harness h(4, 0, 0, 1, false);
    h.Step();
    EXPECT_EQ(h.pc->sat_on, 1);
    const Float_pair c = *h.pc->sat_centre;
    EXPECT_NEAR(std::hypot(h.pc->sat_pos->x - c.x, h.pc->sat_pos->y - c.y), 150.0f, 1e-3);
    h.Step(100);
    EXPECT_EQ(h.pc->sat_on, 0);
    // Built from three arguments, this ship starts with flag 13 cleared, so the satellite must
    // stay off.
    Harness plain(4, 0, 0);
    plain.Step();
    EXPECT_EQ(plain.pc->sat_on, 0);
}
