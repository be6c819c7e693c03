/*
 * Puts a ship through frames with chosen buttons held and checks what the bomb and shot buttons
 * turn into: a bomb, a special, a mark, a charged special, a volley or nothing. Each test builds a
 * Harness, brings the ship to the normal state, writes the fields that matter, then calls Step and
 * reads the ship back. Upgrade flags are kept outside the ship, so the tests that need one reset
 * the services and raise the flag before building the Harness.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Ship_harness.h"

using ship_test::Harness;

namespace {

struct Button_case {
    const char* name;
    unsigned pick2;
    // Null means no change; the loop asks first, because calling an empty std::function throws.
    std::function<void(Harness&)> set;
    std::set<int> buttons;
    // State after the one frame: 7 when a bomb went off, 4 when the special started, 0 when the
    // press did nothing.
    int state;
    int bombs_left;
    std::uint8_t special_on;
};

}  // namespace

// A ship of type 0 in the normal state with three bombs presses the bomb button once.
TEST(Player_buttons, Bomb_button_cases) {
    const Button_case cases[] = {
        {"focused: bomb", 0, nullptr, {ship_button::bomb, ship_button::slow}, 7, 2, 0},
        {"focused, bomb lock", 0, [](Harness& h) { h.pc->bomb_lock = 1; }, {ship_button::bomb, ship_button::slow}, 0, 3, 0},
        {"focused, event 28", 0, [](Harness& h) { h.pc->events = {28, -1, -1, -1}; },
         {ship_button::bomb, ship_button::slow}, 0, 3, 0},
        {"focused, no bombs", 0, [](Harness& h) { h.ship().bomb.fill(0); }, {ship_button::bomb, ship_button::slow}, 0, 0, 0},
        {"unfocused, gauge short", 0, [](Harness& h) { h.ship().special_gauge = 3999; }, {ship_button::bomb}, 0, 3, 0},
        {"unfocused, option toggle 7", 0, [](Harness&) { Singleton<SAVE_dat>::Get().save_rec.option_toggle_7 = 1; },
         {ship_button::bomb}, 7, 2, 0},
        {"unfocused, a replay without toggle 7", 0,
         [](Harness&) {
             // The saved toggle is on as in the case before, but it does not count while a replay
             // plays, so the press leaves all three bombs.
             Singleton<SAVE_dat>::Get().save_rec.option_toggle_7 = 1;
             Singleton<Replay_main>::Get().playing = 1;
         },
         {ship_button::bomb}, 0, 3, 0},
        {"unfocused, full gauge: special", 0, [](Harness& h) { h.ship().special_gauge = 4000; }, {ship_button::bomb}, 4, 3, 1},
        {"full gauge, bomb lock", 0,
         [](Harness& h) {
             h.ship().special_gauge = 4000;
             h.pc->bomb_lock = 1;
         },
         {ship_button::bomb}, 0, 3, 0},
        {"button lock", 0, [](Harness& h) { h.pc->button_lock = 1; }, {ship_button::bomb, ship_button::slow}, 0, 3, 0},
    };
    for (const Button_case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(0, c.pick2, 0);
        h.Reach_normal_state();
        // Runs after the normal state is reached, so the single Step below starts from exactly
        // these values.
        if (c.set) c.set(h);
        h.held = c.buttons;
        h.Step();
        EXPECT_EQ(h.ship().state, c.state);
        EXPECT_EQ(h.pc->Get_bomb_count(), c.bombs_left);
        EXPECT_EQ(h.ship().special_on, c.special_on);
        if (c.special_on) {
            EXPECT_EQ(h.ship().special_gauge, 0);
        }
    }
}

TEST(Player_buttons, Upgrade_54_marks_and_the_special_warps_there) {
    ship_test::Reset_services();
    ship_test::upgrades().flag[54] = 1;
    Harness h(0, 0, 0, 1, false);
    h.Reach_normal_state();
    *h.ship().pos = Float_pair{50.0f, 60.0f};
    h.Hold(ship_button::bomb);
    h.Step();
    // The first press leaves a mark where the ship stands, at x 50.
    EXPECT_EQ(h.pc->mark_on, 1);
    EXPECT_FLOAT_EQ(h.pc->mark_pos->x, 50.0f);
    h.Release_all();
    h.Hold(ship_button::right);
    h.Step(10);
    h.Release_all();
    // A frame with nothing held separates the second press from the first.
    h.Step();
    h.ship().special_gauge = 4000;
    h.Hold(ship_button::bomb);
    h.Step();
    // The second press comes with a full gauge and uses up the mark: the ship is back at x 50
    // although it moved right for ten frames.
    EXPECT_EQ(h.pc->mark_on, 0);
    EXPECT_FLOAT_EQ(h.ship().pos->x, 50.0f);
    EXPECT_FLOAT_EQ(h.ship().special_pos->x, 50.0f);
    EXPECT_EQ(h.ship().special_on, 1);
}

TEST(Player_buttons, Second_pick_3_charges_its_special) {
    Harness h(0, 3, 0);
    h.Reach_normal_state();
    Ship_rec& s = h.ship();
    s.special_gauge = 3000;
    h.Hold(ship_button::bomb);
    h.Step(14);
    // The charge grows by 200 a frame: 14 * 200 = 2800, and the 15th frame reaches the 3000 that
    // the gauge holds.
    EXPECT_EQ(s.charge, 2800);
    EXPECT_TRUE(ship_test::Sound_requested(58));
    h.Step();
    EXPECT_EQ(s.charge, 3000);
    h.Release_all();
    h.Step();
    EXPECT_EQ(s.state, 9);
    EXPECT_EQ(s.charge_flag, 1);
    EXPECT_EQ(s.special_gauge, 0);
    // 10 a frame back to nothing, then the normal state.
    h.Step(299);
    // 3000 / 10 makes 300 frames, so after 299 the state still holds and the next frame ends it.
    EXPECT_EQ(s.state, 9);
    h.Step();
    EXPECT_EQ(s.state, 0);
    EXPECT_EQ(s.charge, 0);

    // Released early: the charge is lost.
    s.special_gauge = 3000;
    h.Hold(ship_button::bomb);
    h.Step(3);
    h.Release_all();
    // Cleared so that sound 74 can only come from the frame of the release.
    ship_test::Clear_sounds();
    h.Step();
    EXPECT_EQ(s.state, 0);
    EXPECT_EQ(s.charge, 0);
    EXPECT_TRUE(ship_test::Sound_requested(74));
}

TEST(Player_buttons, Shot_held_counter_and_the_upgrade_39_volley) {
    ship_test::Reset_services();
    ship_test::upgrades().flag[39] = 1;
    Harness h(0, 0, 0, 1, false);
    h.Reach_normal_state();
    h.ship().power = 20000;
    h.Hold(ship_button::shot);
    h.Step(400);
    EXPECT_EQ(h.ship().shot_held, 400);
    int volley = 0;
    for (int i = 0; i < h.pc->Get_shot_end(); ++i) volley += h.pc->Get_shot_active(i) > 0 && h.pc->Get_shot_tag(i) == -111;
    // 400 held frames are not enough; the volley leaves on frame 401.
    EXPECT_EQ(volley, 0);
    h.Step();
    for (int i = 0; i < h.pc->Get_shot_end(); ++i) {
        if (h.pc->Get_shot_active(i) > 0 && h.pc->Get_shot_tag(i) == -111) {
            ++volley;
            EXPECT_EQ(h.pc->Get_shot(i).value, 2000);
        }
    }
    EXPECT_EQ(volley, 2);
    h.Hold(ship_button::bomb);
    h.Step();
    EXPECT_EQ(h.ship().shot_held, 0);
}
