/*
 * Builds ships through Harness and checks the values they start with, what a stage reset keeps or
 * clears, and that destroying a ship gives its pictures back. The upgrades are shared state
 * outside the harness. A Harness built from three arguments starts from base upgrades, so a test
 * that needs others calls Reset_services, sets them, and only then builds the ship with false as
 * the last argument. Radii, starting bombs and shield stock are read straight after construction,
 * without a step, so a change made after the ship exists comes too late for them.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Ship_harness.h"
#include "platform/Sys.h"
#include "play/Screens_fixture.h"

using ship_test::Harness;

namespace {

// The values one ship type must show right after construction.
struct Type_case {
    unsigned type;
    // The type of options.size(), so the comparison does not mix signed and unsigned.
    std::size_t options;
    int hp_max;
    int gauge_max;
    int refill_delay;
    int refill_rate;
    float hit_radius;
    float speed;
};

// Upgrades give their base values here: HP 100000, gauge 100000, both refill factors 1.0.
const Type_case type_cases[] = {
    {0, 0, 80000, 70000, 4320, 100, 3.5f, 3.5f},  {1, 0, 60000, 80000, 5040, 120, 4.0f, 5.5f},
    {2, 0, 70000, 70000, 3600, 80, 3.0f, 4.0f},   {3, 2, 70000, 90000, 3600, 80, 4.0f, 3.0f},
    {4, 2, 60000, 70000, 2880, 120, 4.0f, 4.0f},  {5, 0, 80000, 70000, 4320, 100, 3.5f, 4.5f},
    {6, 4, 60000, 100000, 2880, 140, 4.5f, 3.5f}, {7, 4, 70000, 60000, 4320, 140, 4.0f, 4.0f},
    {8, 0, 100000, 70000, 3600, 160, 2.0f, 5.0f}, {9, 8, 60000, 80000, 2160, 140, 4.0f, 4.0f},
    {10, 0, 50000, 90000, 4320, 100, 3.5f, 3.5f}, {11, 4, 90000, 80000, 3600, 80, 4.0f, 4.5f},
    {12, 8, 70000, 70000, 3600, 100, 4.0f, 4.0f}, {13, 8, 70000, 70000, 3600, 100, 4.0f, 4.0f},
    {14, 8, 70000, 70000, 3600, 100, 4.0f, 4.0f},
};

}  // namespace

// The other two picks stay 0, so a difference between rows can come from the ship type alone. HP
// and shield gauge must both start at their maximum.
TEST(Player_setup, Each_ship_type_takes_its_value_rows) {
    for (const Type_case& c : type_cases) {
        SCOPED_TRACE("ship type " + std::to_string(c.type));
        Harness h(c.type, 0, 0);
        const Player_control& pc = *h.pc;
        const Ship_rec& s = h.ship();
        EXPECT_EQ(pc.options.size(), c.options);
        EXPECT_EQ(s.hp_max, c.hp_max);
        EXPECT_EQ(s.hp, c.hp_max);
        EXPECT_EQ(s.shield_gauge_max, c.gauge_max);
        EXPECT_EQ(s.shield_gauge, c.gauge_max);
        EXPECT_EQ(s.refill_delay, c.refill_delay);
        EXPECT_EQ(s.refill_rate, c.refill_rate);
        // The radius and speed tables are indexed by ship type; the row of the type in play is the
        // one compared.
        EXPECT_FLOAT_EQ(pc.hit_r[c.type], c.hit_radius);
        EXPECT_FLOAT_EQ(pc.speed_row[c.type], c.speed);
        // The bottom centre of the play area, entering.
        EXPECT_FLOAT_EQ(s.pos->x, 200.0f);
        // 440 is the bottom edge. Entry then lifts the ship 2 pixels a frame for the 50 frames in
        // state_timer, which brings it to 340.
        EXPECT_FLOAT_EQ(s.pos->y, 440.0f);
        EXPECT_EQ(s.state, 5);
        EXPECT_EQ(pc.state_timer, 50);
        EXPECT_EQ(s.continues, 3);
        // Options start on the ship itself, so a formation opens out from there.
        for (const auto& o : pc.options) {
            EXPECT_FLOAT_EQ(o->x, 200.0f);
            EXPECT_FLOAT_EQ(o->y, 440.0f);
        }
    }
}

// The index is the second pick, and the six is already taken off here: entry 2 is 9, from a row
// value of 15, and is the delay the death tests count against.
TEST(Player_setup, Death_delays_are_the_row_less_six) {
    Harness h(0, 0, 0);
    const int expected[15] = {15, 13, 9, 13, 11, 9, 11, 11, 17, 7, 13, 11, 11, 11, 11};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(h.pc->death_delay[static_cast<std::size_t>(i)], expected[i]) << i;
}

// Ship type 8 has a base hit radius of 2.0, so the factor 0.5 gives 1.0; applying it twice would
// give 0.5. Graze adds 13 to the scaled radius before its own factor: (1 + 13) x 2 = 28, where the
// unscaled radius would give 30.
TEST(Player_setup, Radii_are_scaled_once_graze_from_the_scaled_hit_radius) {
    ship_test::Reset_services();
    Player_Upgrade& u = ship_test::upgrades();
    u.hit_radius.up = 0.5f;
    u.graze_radius.up = 2.0f;
    u.item_radius.up = 1.5f;
    // Built after the factors are set, because the radii are read without a single step in
    // between.
    Harness h(8, 0, 0, 1, false);
    EXPECT_FLOAT_EQ(h.pc->hit_r[8], 1.0f);
    EXPECT_FLOAT_EQ(h.pc->graze_r[8], (1.0f + 13.0f) * 2.0f);
    EXPECT_FLOAT_EQ(h.pc->item_r[8], 90.0f);
}

// The second pick sets the base count, the upgrade adds to it, and the sum stops at 5: pick 0 with
// an addend of 9 makes 3 + 9 = 12 and still fills five slots.
TEST(Player_setup, Starting_bombs_by_second_pick_within_the_capacity) {
    struct Case {
        unsigned pick2;
        int addend;
        int filled;
    } cases[] = {{0, 0, 3}, {1, 0, 2}, {5, 0, 4}, {12, 0, 5}, {12, 3, 5}, {0, 9, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pick2) + " + " + std::to_string(c.addend));
        ship_test::Reset_services();
        ship_test::upgrades().start_bomb_addend.up = c.addend;
        Harness h(0, c.pick2, 0, 1, false);
        // Slots fill from the front with 1 in each, and the rest must be 0, so a bomb placed
        // beyond the capacity shows up as well as a missing one.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(h.ship().bomb[static_cast<std::size_t>(i)], i < c.filled ? 1 : 0) << i;
    }
}

// The gain needs both the third pick 3 and flag 10: 2 + 3 = 5. The plain ship has 3 as its ship
// type instead and stays at 2.
TEST(Player_setup, Shield_stock_gains_three_for_pick_3_with_upgrade_10) {
    Harness plain(3, 0, 0);
    EXPECT_EQ(plain.ship().shield_stock, 2);
    ship_test::Reset_services();
    ship_test::upgrades().flag[10] = 1;
    Harness third(0, 0, 3, 1, false);
    EXPECT_EQ(third.ship().shield_stock, 5);
    // Flag 10 is still set here, so the return to 2 shows that upgrades_off overrides it.
    ship_test::upgrades().upgrades_off = 1;
    Harness off(0, 0, 3, 1, false);
    EXPECT_EQ(off.ship().shield_stock, 2);
}

// Each ship reads the row of its own type, so three separate table rows are compared, not one row
// with itself.
TEST(Player_setup, Ship_types_12_to_14_are_alike) {
    Harness a(12, 0, 0), b(13, 0, 0), c(14, 0, 0);
    for (const Harness* h : {&b, &c}) {
        EXPECT_EQ(h->pc->options.size(), a.pc->options.size());
        EXPECT_EQ(h->pc->hit_r[h->pc->ship_type], a.pc->hit_r[12]);
        EXPECT_EQ(h->pc->graze_r[h->pc->ship_type], a.pc->graze_r[12]);
        EXPECT_EQ(h->pc->item_r[h->pc->ship_type], a.pc->item_r[12]);
        EXPECT_EQ(h->pc->pick2, 0u);
    }
}

// The tables have rows 0 to 14, so both the ship type 15 and the second pick 16 lie past the end.
// The report must appear exactly twice.
TEST(Player_setup, A_ship_type_out_of_range_is_reported_and_reads_no_row_past_the_table) {
    Harness h(15, 16, 0);
    int reports = 0;
    for (const auto& line : test_control::Debug_lines()) {
        if (line.find(L"自機の種類が異常です") != std::wstring::npos) ++reports;
    }
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(h.pc->options.empty());
    // Plays on with the first row, the sanitizer watching every read.
    h.Hold(ship_button::left);
    // Entry and the invincibility after it take 152 frames, so 160 are enough to reach the normal
    // state checked below.
    h.Step(160);
    // These two calls are made for the table reads inside them; their results are not needed.
    h.pc->Make_hit_circle();
    h.pc->Graze();
    EXPECT_EQ(h.ship().state, 0);
}

// Each kept field gets a value of its own, so a reset to a starting value would show. Totals over
// the run survive, while the counts of the stage, such as graze and point_stage, go to 0.
TEST(Player_setup, Stage_reset_keeps_the_run_and_finishes_a_refill) {
    Harness h(0, 0, 0);
    Ship_rec& s = h.ship();
    s.lives = 4;
    s.score = 12345;
    s.power = 33000;
    s.hp = 500;
    s.shield_stock = 1;
    s.bomb = {2, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    s.special_gauge = 1234;
    s.point_total = 77;
    s.hits_taken = 3;
    s.graze = 99;
    s.point_stage = 10;
    // A refill caught halfway: the gauge is at 10 and the stock at 1. The reset completes it
    // instead of dropping it.
    s.refilling = 1;
    s.shield_gauge = 10;
    h.pc->Add_popup(1, 2, 100);
    h.pc->events = {16, 17, -1, -1};
    h.pc->Reset_for_stage();
    EXPECT_EQ(s.lives, 4);
    EXPECT_EQ(s.score, 12345);
    EXPECT_EQ(s.power, 33000);
    EXPECT_EQ(s.hp, 500);
    EXPECT_EQ(s.bomb[0], 2);
    EXPECT_EQ(s.bomb[1], 3);
    EXPECT_EQ(s.special_gauge, 1234);
    EXPECT_EQ(s.point_total, 77);
    EXPECT_EQ(s.hits_taken, 3);
    // The refill completed: the full gauge turned into one more stock.
    EXPECT_EQ(s.shield_stock, 2);
    EXPECT_EQ(s.shield_gauge, 0);
    EXPECT_EQ(s.refilling, 0);
    EXPECT_EQ(s.state, 4);
    EXPECT_EQ(h.pc->state_timer, 150);
    EXPECT_EQ(s.frame, 0);
    EXPECT_EQ(s.graze, 0);
    EXPECT_EQ(s.point_stage, 0);
    EXPECT_TRUE(h.pc->popups.empty());
    // An event slot holds -1 when it is empty.
    EXPECT_EQ(h.pc->events, (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
}

// Every flag and counter of a stage is cleared, each set beforehand to a value it can hold, so a
// field the reset forgets keeps its mark (a gauge shield left on draws the next stage's start
// invincibility half-transparent instead of flickering).
TEST(Player_setup, Stage_reset_clears_every_flag_and_counter_of_the_stage) {
    Harness h(0, 0, 0);
    Ship_rec& s = h.ship();
    Player_control& pc = *h.pc;
    s.special_on = 1, s.special_timer = 7, s.hurt = 1, s.bomb_move = 1, s.shot_held = 9;
    s.slow = s.fast = s.heavy = s.exposed = 1;
    // refilling stays 0, so the reset has no refill to complete; the other test covers that path.
    s.exposure = 5, s.since_damage = 40, s.refilling = 0;
    pc.death_timer = 3, pc.move_dir = 2, pc.dir_frames = 11, pc.focus = 1, pc.spare_b = 1, pc.spare_int = 6;
    pc.script_on = 1, pc.decoy_on = 1, pc.decoy_timer = 8, pc.mark_on = 1, pc.life_gained = 1, pc.full_power = 1;
    pc.bomb_started = 1, pc.chain = 12, pc.chain_timer = 30, pc.bomb_hurting = 1, pc.out = 1;
    pc.gauge_shield = 1, pc.type9 = 1, pc.gauge_full = 1, pc.mirror = 1, pc.boss_slow = 1;
    pc.Reset_for_stage();
    // The values are copied when the table is built, so it has to come after the reset. long long
    // gives the fields one common type.
    const std::pair<const char*, long long> cleared[] = {
        {"special_on", s.special_on},       {"special_timer", s.special_timer}, {"hurt", s.hurt},
        {"bomb_move", s.bomb_move},         {"shot_held", s.shot_held},         {"slow", s.slow},
        {"fast", s.fast},                   {"heavy", s.heavy},                 {"exposed", s.exposed},
        {"exposure", s.exposure},           {"since_damage", s.since_damage},   {"death_timer", pc.death_timer},
        {"move_dir", pc.move_dir},          {"dir_frames", pc.dir_frames},      {"focus", pc.focus},
        {"spare_b", pc.spare_b},            {"spare_int", pc.spare_int},        {"script_on", pc.script_on},
        {"decoy_on", pc.decoy_on},          {"decoy_timer", pc.decoy_timer},    {"mark_on", pc.mark_on},
        {"life_gained", pc.life_gained},    {"full_power", pc.full_power},      {"bomb_started", pc.bomb_started},
        {"chain", pc.chain},                {"chain_timer", pc.chain_timer},    {"bomb_hurting", pc.bomb_hurting},
        {"out", pc.out},                    {"gauge_shield", pc.gauge_shield},  {"type9", pc.type9},
        {"gauge_full", pc.gauge_full},      {"mirror", pc.mirror},              {"boss_slow", pc.boss_slow},
    };
    for (const auto& [name, value] : cleared) EXPECT_EQ(value, 0) << name;
    // State and timer are the exceptions: the new stage opens with 150 frames of invincibility,
    // not with zeros.
    EXPECT_EQ(s.state, 4);
    EXPECT_EQ(pc.state_timer, 150);
}

// A ship is built for every run; what it loads must go with it, or a long session piles up pictures
// run after run. Types 7 (two option pictures) and 4 with its satellite load the odd ones.
TEST(Player_setup, The_teardown_releases_every_picture_the_ship_loaded) {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char tmpl[] = "/tmp/ship_pictures_XXXXXX";
    const char* made = mkdtemp(tmpl);
    ASSERT_NE(made, nullptr);
    const std::filesystem::path root = made;
    // Creates the parent directories first, since ofstream opens a file but does not make its
    // directories.
    auto picture = [&](const std::wstring& rel, int w, int h) {
        const std::filesystem::path p = root / std::filesystem::path(rel);
        std::filesystem::create_directories(p.parent_path());
        const std::vector<std::uint8_t> bytes = screens_test::solid_bmp(w, h, 0x336699u);
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    // Sheets are 8 cells across and 3 down, which makes the 24 handles per sheet counted below.
    // Types without an option picture have a null path.
    for (const auto& p : Player_control::Ship_picture_table()) {
        picture(p.ship, 8 * p.w, 3 * p.h);
        if (p.option) picture(p.option, p.option_across * p.option_w, p.option_down * p.option_h);
    }
    for (const wchar_t* one :
         {L"dat/img/char/jiki_12_bom.png", L"dat/img/etc/jiki_option_03_00.png",
          L"dat/img/etc/jiki_option_03_01.png", L"dat/img/bullet/test_b_00.png", L"dat/img/char/atari.png",
          L"dat/img/etc/soukou_00.png", L"dat/img/eff/wing_00.png", L"dat/img/eff/grav_00.png",
          L"dat/img/eff/satellite_00.png"})
        picture(one, 16, 16);
    picture(L"dat/img/etc/num_00.png", 150, 16);
    test_control::Set_game_root(root.string());
    // With asynchronous loading off, the handle count can be read as soon as the ship is built.
    Sys_Set_async_load(0);

    for (unsigned type : {0u, 4u, 7u}) {
        SCOPED_TRACE(type);
        ship_test::Reset_services();
        ship_test::upgrades().flag[13] = 1;
        // Taken before each ship, so handles held by anything else cancel out of the comparison.
        const std::size_t before = test_control::Handle_count();
        {
            // The lower bound, 63 handles or 64 with the satellite, proves the pictures really
            // loaded. Without it, a ship that loaded nothing would pass the equality below. The
            // inner scope ends the ship's life before that second count.
            Harness h(type, type, 0, 1, false);
            // Ship and pick sheets, digits, the five common pictures, and the satellite for type 4.
            EXPECT_GE(test_control::Handle_count(), before + 24 + 24 + 10 + 5 + (type == 4 ? 1 : 0));
        }
        EXPECT_EQ(test_control::Handle_count(), before);
    }
    // The flag and the game root outlive this test, so both are put back before the directory
    // goes.
    ship_test::upgrades().flag[13] = 0;
    test_control::Set_game_root(".");
    std::filesystem::remove_all(root);
}
