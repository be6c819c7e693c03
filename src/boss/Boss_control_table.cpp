/*
 * Holds the fixed data of the boss kinds and turns it into the per-phase arrays that the fight
 * reads. Init_phase_table fills the arrays with defaults, copies the rows of the chosen kind over
 * them and lays the exceptions for place, time and survival on top. It then scales hp by ship,
 * difficulty, stage and events, and raises the bonuses. The rows are constants, so the scaling
 * touches only the arrays in the object. The stage, its events, the practice flag and the play
 * area size must be set before the call.
 */
#include "boss/Boss_control.h"

namespace {

using B = Boss_control;

// Where a phase starts, in play-area terms.
enum class Place { none, centre, left_120, right_120_top_50, top_centre, upper_third };

// One boss kind's plain values before scaling. Entries of hp past the last phase are zero and are
// not read, because the copy loop stops at phases. The row's place in the table is the kind
// number, so a row must not be moved or inserted in the middle.
struct Kind_row {
    int phases;
    int hp[18];  // phase 0 first
    // Kind 0 starts at 100000, so its four phases have 100000, 150000, 200000 and 250000 before
    // Init_phase_table multiplies them by 5.
    int bonus;   // of phase 0; each phase adds 50000
};

// Kinds 0-37, one row per kind.
constexpr Kind_row Kind_rows[38] = {
    {4, {10000, 10000, 10000, 10000}, 100000},
    {4, {10000, 10000, 10000, 10000}, 100000},
    {4, {10000, 9000, 10000, 10000}, 100000},
    {4, {10000, 10000, 9000, 10000}, 100000},
    {5, {10000, 8000, 9000, 10000, 8500}, 150000},
    {5, {10000, 9000, 11000, 11000, 16000}, 150000},
    {5, {10000, 10000, 10000, 8000, 10000}, 150000},
    {5, {10000, 10000, 10000, 10000, 7000}, 150000},
    {5, {7500, 6000, 7500, 5000, 10000}, 150000},
    {6, {10000, 10000, 10000, 10000, 10000, 10000}, 200000},
    {6, {12000, 10000, 10000, 10000, 14000, 10000}, 200000},
    {6, {11000, 12000, 9000, 11000, 8000, 8000}, 200000},
    {6, {10000, 10000, 10000, 9000, 12000, 10000}, 200000},
    {6, {12000, 9000, 9000, 10000, 11000, 8000}, 200000},
    {7, {10000, 10000, 10000, 10000, 10000, 10000, 10000}, 200000},
    {7, {12000, 12000, 12000, 12000, 10000, 14000, 12000}, 200000},
    {7, {8000, 11000, 10000, 4000, 9000, 10000, 15000}, 200000},
    {7, {8000, 10000, 10000, 12000, 8000, 7000, 9000}, 200000},
    {7, {8000, 8000, 10000, 10000, 8000, 10000, 10000}, 200000},
    {8, {10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000}, 200000},
    {8, {10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000}, 200000},
    {8, {7000, 8000, 3000, 4000, 8000, 8000, 5000, 4000}, 200000},
    {8, {9000, 10000, 10000, 9000, 8000, 10000, 10000, 10000}, 200000},
    {8, {7000, 9000, 11000, 9000, 9000, 7000, 10000, 19000}, 200000},
    {10, {10000, 10000, 10000, 10000, 10000, 10000, 10000, 17000, 10000, 10000}, 200000},
    {10, {10000, 10000, 10000, 10000, 10000, 10000, 10000, 15000, 10000, 13000}, 200000},
    {10, {10000, 10000, 10000, 10000, 6000, 9000, 7000, 12000, 14000, 10000}, 200000},
    {10, {8000, 11000, 6000, 8000, 10000, 11000, 9000, 9000, 7000, 10000}, 200000},
    {10, {10000, 10000, 8000, 6000, 7000, 6000, 9000, 15000, 20000, 10000}, 200000},
    {10, {9000, 12000, 10000, 12000, 10000, 12000, 9000, 16000, 10000, 10000}, 200000},
    {10, {10000, 6000, 10000, 8000, 10000, 8000, 10000, 15000, 30000, 10000}, 200000},
    {10, {8000, 10000, 10000, 12000, 10000, 12000, 10000, 10000, 10000, 10000}, 200000},
    {10, {10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 14000}, 200000},
    {18, {10000, 10000, 10000, 16000, 10000, 10000, 10000, 10000, 7000, 10000, 10000, 10000, 10000, 14000, 10000, 10000, 10000, 10000}, 100000},
    {18, {10000, 10000, 6000, 8000, 7000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 12000}, 200000},
    {18, {10000, 10000, 10000, 10000, 8000, 10000, 10000, 8000, 10000, 10000, 10000, 13000, 14000, 10000, 10000, 11000, 16000, 10000}, 200000},
    {11, {9000, 8000, 9000, 6000, 9000, 8000, 9000, 11000, 6000, 5000, 9000}, 600000},
    {12, {10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 15000}, 500000},
};

// Kind 33's second half starts its bonuses afresh.
constexpr int Kind33_restart_phase = 8;
// Phases 0 to 7 of kind 33 run from 100000 to 450000. Phase 8 then jumps to 600000 instead of
// 500000, and phase 17 reaches 1050000.
constexpr int Kind33_restart_bonus = 600000;

// The test boss (kind 39): four phases, all run by one routine.
constexpr int Test_phases = 4;
// These go through the same scaling as the other kinds' hp, so the first phase is a hundredth as
// tough as the other three under any setting.
constexpr int Test_hp[Test_phases] = {100, 10000, 10000, 10000};
constexpr int Test_bonus[Test_phases] = {10000, 10000, 100, 100};

// Start positions, time limits and survival phases that differ from the defaults (time 0: default).
struct Phase_extra {
    // The phase is used as an array index without a check, so it must stay below Phase_slots. With
    // Place::none the start stays at the default, the middle of the width and 100 down.
    int kind, phase;
    Place place;
    // In frames. The timer on screen has four digits and stops at 99.99, so a limit above 5999
    // frames would seem to stand still at first.
    int time;
    int survival;
};

// At 60 frames a second the times here are 30, 40, 60 and 99 seconds. A long time does not by
// itself make a survival phase: phase 8 of kind 28 has 5940 frames and is still an ordinary phase,
// which counts as failed when its time runs out.
constexpr Phase_extra Phase_extras[] = {
    {3, 1, Place::centre, 0, 0},
    {5, 1, Place::centre, 0, 0}, {5, 4, Place::centre, 0, 0},
    {6, 1, Place::centre, 0, 0},
    {8, 1, Place::left_120, 0, 0}, {8, 2, Place::centre, 0, 0},
    {11, 3, Place::centre, 0, 0}, {11, 4, Place::centre, 0, 0}, {11, 5, Place::centre, 0, 0},
    {16, 5, Place::centre, 0, 0},
    {17, 5, Place::centre, 0, 0},
    {18, 5, Place::none, 3600, 1},
    {19, 7, Place::centre, 0, 0},
    {20, 5, Place::centre, 0, 0}, {20, 7, Place::centre, 0, 0},
    {21, 5, Place::centre, 0, 0},
    {22, 7, Place::right_120_top_50, 0, 0},
    {24, 3, Place::centre, 0, 0}, {24, 5, Place::centre, 0, 0}, {24, 7, Place::top_centre, 0, 0},
    {25, 7, Place::centre, 0, 0},
    {27, 9, Place::none, 2400, 1},
    {28, 4, Place::centre, 0, 0}, {28, 8, Place::none, 5940, 0}, {28, 9, Place::upper_third, 0, 0},
    {30, 7, Place::centre, 0, 0}, {30, 8, Place::none, 5940, 0},
    {31, 7, Place::none, 5940, 1},
    {32, 8, Place::centre, 5940, 1},
    {33, 3, Place::centre, 0, 0}, {33, 5, Place::centre, 0, 0}, {33, 15, Place::none, 3600, 1}, {33, 16, Place::none, 3600, 1},
    {34, 16, Place::none, 3600, 1},
    {35, 8, Place::centre, 0, 0}, {35, 9, Place::centre, 0, 0}, {35, 11, Place::centre, 0, 0}, {35, 12, Place::centre, 0, 0}, {35, 17, Place::none, 3600, 1},
    {36, 9, Place::centre, 1800, 1}, {36, 10, Place::centre, 0, 0},
    {37, 0, Place::none, 3600, 1}, {37, 10, Place::none, 3600, 1},
};

// HP factors of a ship type against a kind's phases, applied in this order.
struct Ship_factor {
    // A row matches on ship and kind together, and its phase is an unchecked index into phase_hp.
    // The factor multiplies what is already there, so two rows for the same phase would compound.
    int ship, kind, phase;
    float factor;
};

// Only the listed combinations change. Ship 6 has no row, so it meets the plain values, and no row
// goes beyond kind 32. Ship 1 against phase 2 of kind 2 brings 10000 hp down to 4000.
constexpr Ship_factor Ship_factors[] = {
    {0, 6, 0, 0.8f}, {0, 6, 1, 0.8f}, {0, 7, 0, 0.8f}, {0, 32, 4, 0.7f},
    {1, 0, 0, 0.6f}, {1, 0, 1, 0.7f}, {1, 2, 0, 0.8f}, {1, 2, 2, 0.4f}, {1, 3, 2, 0.5f},
    {1, 4, 0, 0.4f}, {1, 4, 1, 0.8f}, {1, 4, 2, 0.9f}, {1, 4, 3, 0.8f}, {1, 4, 4, 0.7f},
    {1, 5, 1, 0.7f}, {1, 5, 3, 0.8f}, {1, 6, 0, 0.7f}, {1, 6, 1, 0.6f}, {1, 6, 2, 0.6f}, {1, 6, 3, 0.6f},
    {1, 7, 0, 0.8f}, {1, 9, 1, 0.8f}, {1, 9, 3, 0.7f}, {1, 9, 4, 0.6f}, {1, 9, 5, 0.6f},
    {1, 12, 4, 0.7f}, {1, 25, 2, 0.8f}, {1, 25, 5, 1.2f},
    {2, 4, 0, 0.8f}, {2, 5, 2, 1.1f}, {2, 5, 4, 1.1f}, {2, 6, 1, 0.8f}, {2, 7, 0, 0.6f},
    {2, 9, 1, 0.7f}, {2, 9, 2, 0.8f}, {2, 9, 3, 0.8f}, {2, 9, 4, 0.8f}, {2, 9, 5, 0.8f},
    {2, 10, 3, 1.2f}, {2, 10, 5, 0.8f}, {2, 32, 2, 0.8f},
    {3, 2, 0, 0.7f}, {3, 2, 2, 0.5f}, {3, 2, 3, 0.7f}, {3, 3, 2, 0.8f},
    {3, 4, 0, 0.7f}, {3, 4, 1, 0.7f}, {3, 4, 2, 0.9f}, {3, 4, 3, 0.7f}, {3, 4, 4, 0.7f},
    {3, 5, 0, 0.9f}, {3, 6, 0, 0.7f}, {3, 6, 2, 0.7f}, {3, 6, 3, 0.7f}, {3, 6, 4, 0.8f}, {3, 7, 0, 0.8f},
    {3, 9, 0, 0.8f}, {3, 9, 1, 0.7f}, {3, 9, 2, 0.7f}, {3, 9, 3, 0.7f}, {3, 9, 4, 0.7f}, {3, 9, 5, 0.8f},
    {3, 10, 4, 0.8f}, {3, 10, 5, 0.8f}, {3, 11, 2, 0.8f}, {3, 11, 3, 0.9f}, {3, 11, 4, 0.8f},
    {3, 12, 1, 0.8f}, {3, 12, 2, 0.8f}, {3, 12, 3, 0.6f}, {3, 12, 4, 0.7f},
    {3, 19, 2, 0.8f}, {3, 19, 3, 0.8f}, {3, 19, 5, 0.8f}, {3, 32, 4, 0.6f},
    {4, 1, 2, 0.8f}, {4, 1, 3, 1.2f}, {4, 3, 1, 1.8f}, {4, 4, 2, 1.3f}, {4, 4, 3, 1.3f}, {4, 4, 4, 1.3f},
    {4, 5, 1, 1.4f}, {4, 5, 2, 1.2f}, {4, 5, 4, 1.6f}, {4, 6, 0, 1.1f}, {4, 6, 1, 1.6f},
    {4, 7, 3, 1.2f}, {4, 7, 4, 1.4f}, {4, 10, 0, 1.3f}, {4, 10, 2, 1.1f}, {4, 10, 3, 1.3f}, {4, 10, 4, 1.2f},
    {4, 11, 3, 1.5f}, {4, 11, 4, 1.3f}, {4, 12, 0, 1.1f}, {4, 12, 1, 0.9f}, {4, 12, 5, 1.5f},
    {4, 32, 1, 1.2f}, {4, 32, 5, 1.4f},
    {5, 3, 1, 1.4f}, {5, 3, 3, 0.9f}, {5, 4, 0, 1.1f}, {5, 4, 1, 1.1f}, {5, 4, 2, 1.1f}, {5, 6, 1, 1.1f},
    {5, 7, 4, 1.2f}, {5, 9, 2, 0.9f}, {5, 9, 5, 1.2f}, {5, 10, 4, 0.9f}, {5, 11, 4, 1.5f}, {5, 11, 5, 1.5f},
    {5, 12, 3, 1.1f}, {5, 12, 4, 0.8f},
    {7, 2, 3, 0.8f}, {7, 4, 0, 0.8f}, {7, 4, 1, 0.8f}, {7, 4, 2, 0.7f}, {7, 4, 3, 0.7f}, {7, 4, 4, 0.6f},
    {7, 14, 1, 0.8f}, {7, 19, 0, 0.8f}, {7, 19, 2, 0.8f}, {7, 19, 3, 0.7f}, {7, 19, 4, 0.8f}, {7, 19, 5, 0.7f},
    {7, 19, 6, 0.8f},
};

// The pattern routines of kinds 0-37, one row per kind, phase 0 first.
constexpr B::Pattern Kind_patterns[38][18] = {
    {&B::Pattern_0_0, &B::Pattern_0_1, &B::Pattern_0_2, &B::Pattern_0_3},
    {&B::Pattern_1_0, &B::Pattern_1_1, &B::Pattern_1_2, &B::Pattern_1_3},
    {&B::Pattern_2_0, &B::Pattern_2_1, &B::Pattern_2_2, &B::Pattern_2_3},
    {&B::Pattern_3_0, &B::Pattern_3_1, &B::Pattern_3_2, &B::Pattern_3_3},
    {&B::Pattern_4_0, &B::Pattern_4_1, &B::Pattern_4_2, &B::Pattern_4_3, &B::Pattern_4_4},
    {&B::Pattern_5_0, &B::Pattern_5_1, &B::Pattern_5_2, &B::Pattern_5_3, &B::Pattern_5_4},
    {&B::Pattern_6_0, &B::Pattern_6_1, &B::Pattern_6_2, &B::Pattern_6_3, &B::Pattern_6_4},
    {&B::Pattern_7_0, &B::Pattern_7_1, &B::Pattern_7_2, &B::Pattern_7_3, &B::Pattern_7_4},
    {&B::Pattern_8_0, &B::Pattern_8_1, &B::Pattern_8_2, &B::Pattern_8_3, &B::Pattern_8_4},
    {&B::Pattern_9_0, &B::Pattern_9_1, &B::Pattern_9_2, &B::Pattern_9_3, &B::Pattern_9_4, &B::Pattern_9_5},
    {&B::Pattern_10_0, &B::Pattern_10_1, &B::Pattern_10_2, &B::Pattern_10_3, &B::Pattern_10_4, &B::Pattern_10_5},
    {&B::Pattern_11_0, &B::Pattern_11_1, &B::Pattern_11_2, &B::Pattern_11_3, &B::Pattern_11_4, &B::Pattern_11_5},
    {&B::Pattern_12_0, &B::Pattern_12_1, &B::Pattern_12_2, &B::Pattern_12_3, &B::Pattern_12_4, &B::Pattern_12_5},
    {&B::Pattern_13_0, &B::Pattern_13_1, &B::Pattern_13_2, &B::Pattern_13_3, &B::Pattern_13_4, &B::Pattern_13_5},
    {&B::Pattern_14_0, &B::Pattern_14_1, &B::Pattern_14_2, &B::Pattern_14_3, &B::Pattern_14_4, &B::Pattern_14_5, &B::Pattern_14_6},
    {&B::Pattern_15_0, &B::Pattern_15_1, &B::Pattern_15_2, &B::Pattern_15_3, &B::Pattern_15_4, &B::Pattern_15_5, &B::Pattern_15_6},
    {&B::Pattern_16_0, &B::Pattern_16_1, &B::Pattern_16_2, &B::Pattern_16_3, &B::Pattern_16_4, &B::Pattern_16_5, &B::Pattern_16_6},
    {&B::Pattern_17_0, &B::Pattern_17_1, &B::Pattern_17_2, &B::Pattern_17_3, &B::Pattern_17_4, &B::Pattern_17_5, &B::Pattern_17_6},
    {&B::Pattern_18_0, &B::Pattern_18_1, &B::Pattern_18_2, &B::Pattern_18_3, &B::Pattern_18_4, &B::Pattern_18_5, &B::Pattern_18_6},
    {&B::Pattern_19_0, &B::Pattern_19_1, &B::Pattern_19_2, &B::Pattern_19_3, &B::Pattern_19_4, &B::Pattern_19_5, &B::Pattern_19_6, &B::Pattern_19_7},
    {&B::Pattern_20_0, &B::Pattern_20_1, &B::Pattern_20_2, &B::Pattern_20_3, &B::Pattern_20_4, &B::Pattern_20_5, &B::Pattern_20_6, &B::Pattern_20_7},
    {&B::Pattern_21_0, &B::Pattern_21_1, &B::Pattern_21_2, &B::Pattern_21_3, &B::Pattern_21_4, &B::Pattern_21_5, &B::Pattern_21_6, &B::Pattern_21_7},
    {&B::Pattern_22_0, &B::Pattern_22_1, &B::Pattern_22_2, &B::Pattern_22_3, &B::Pattern_22_4, &B::Pattern_22_5, &B::Pattern_22_6, &B::Pattern_22_7},
    {&B::Pattern_23_0, &B::Pattern_23_1, &B::Pattern_23_2, &B::Pattern_23_3, &B::Pattern_23_4, &B::Pattern_23_5, &B::Pattern_23_6, &B::Pattern_23_7},
    {&B::Pattern_24_0, &B::Pattern_24_1, &B::Pattern_24_2, &B::Pattern_24_3, &B::Pattern_24_4, &B::Pattern_24_5, &B::Pattern_24_6, &B::Pattern_24_7, &B::Pattern_24_8, &B::Pattern_24_9},
    {&B::Pattern_25_0, &B::Pattern_25_1, &B::Pattern_25_2, &B::Pattern_25_3, &B::Pattern_25_4, &B::Pattern_25_5, &B::Pattern_25_6, &B::Pattern_25_7, &B::Pattern_25_8, &B::Pattern_25_9},
    {&B::Pattern_26_0, &B::Pattern_26_1, &B::Pattern_26_2, &B::Pattern_26_3, &B::Pattern_26_4, &B::Pattern_26_5, &B::Pattern_26_6, &B::Pattern_26_7, &B::Pattern_26_8, &B::Pattern_26_9},
    {&B::Pattern_27_0, &B::Pattern_27_1, &B::Pattern_27_2, &B::Pattern_27_3, &B::Pattern_27_4, &B::Pattern_27_5, &B::Pattern_27_6, &B::Pattern_27_7, &B::Pattern_27_8, &B::Pattern_27_9},
    {&B::Pattern_28_0, &B::Pattern_28_1, &B::Pattern_28_2, &B::Pattern_28_3, &B::Pattern_28_4, &B::Pattern_28_5, &B::Pattern_28_6, &B::Pattern_28_7, &B::Pattern_28_8, &B::Pattern_28_9},
    {&B::Pattern_29_0, &B::Pattern_29_1, &B::Pattern_29_2, &B::Pattern_29_3, &B::Pattern_29_4, &B::Pattern_29_5, &B::Pattern_29_6, &B::Pattern_29_7, &B::Pattern_29_8, &B::Pattern_29_9},
    {&B::Pattern_30_0, &B::Pattern_30_1, &B::Pattern_30_2, &B::Pattern_30_3, &B::Pattern_30_4, &B::Pattern_30_5, &B::Pattern_30_6, &B::Pattern_30_7, &B::Pattern_30_8, &B::Pattern_30_9},
    {&B::Pattern_31_0, &B::Pattern_31_1, &B::Pattern_31_2, &B::Pattern_31_3, &B::Pattern_31_4, &B::Pattern_31_5, &B::Pattern_31_6, &B::Pattern_31_7, &B::Pattern_31_8, &B::Pattern_31_9},
    {&B::Pattern_32_0, &B::Pattern_32_1, &B::Pattern_32_2, &B::Pattern_32_3, &B::Pattern_32_4, &B::Pattern_32_5, &B::Pattern_32_6, &B::Pattern_32_7, &B::Pattern_32_8, &B::Pattern_32_9},
    {&B::Pattern_33_0, &B::Pattern_33_1, &B::Pattern_33_2, &B::Pattern_33_3, &B::Pattern_33_4, &B::Pattern_33_5, &B::Pattern_33_6, &B::Pattern_33_7, &B::Pattern_33_8, &B::Pattern_33_9, &B::Pattern_33_10, &B::Pattern_33_11, &B::Pattern_33_12, &B::Pattern_33_13, &B::Pattern_33_14, &B::Pattern_33_15, &B::Pattern_33_16, &B::Pattern_33_17},
    {&B::Pattern_34_0, &B::Pattern_34_1, &B::Pattern_34_2, &B::Pattern_34_3, &B::Pattern_34_4, &B::Pattern_34_5, &B::Pattern_34_6, &B::Pattern_34_7, &B::Pattern_34_8, &B::Pattern_34_9, &B::Pattern_34_10, &B::Pattern_34_11, &B::Pattern_34_12, &B::Pattern_34_13, &B::Pattern_34_14, &B::Pattern_34_15, &B::Pattern_34_16, &B::Pattern_34_17},
    {&B::Pattern_35_0, &B::Pattern_35_1, &B::Pattern_35_2, &B::Pattern_35_3, &B::Pattern_35_4, &B::Pattern_35_5, &B::Pattern_35_6, &B::Pattern_35_7, &B::Pattern_35_8, &B::Pattern_35_9, &B::Pattern_35_10, &B::Pattern_35_11, &B::Pattern_35_12, &B::Pattern_35_13, &B::Pattern_35_14, &B::Pattern_35_15, &B::Pattern_35_16, &B::Pattern_35_17},
    {&B::Pattern_36_0, &B::Pattern_36_1, &B::Pattern_36_2, &B::Pattern_36_3, &B::Pattern_36_4, &B::Pattern_36_5, &B::Pattern_36_6, &B::Pattern_36_7, &B::Pattern_36_8, &B::Pattern_36_9, &B::Pattern_36_10},
    {&B::Pattern_37_0, &B::Pattern_37_1, &B::Pattern_37_2, &B::Pattern_37_3, &B::Pattern_37_4, &B::Pattern_37_5, &B::Pattern_37_6, &B::Pattern_37_7, &B::Pattern_37_8, &B::Pattern_37_9, &B::Pattern_37_10, &B::Pattern_37_11},
};

// The fraction is dropped after the multiplication. As the factors are applied one after another,
// changing their order can shift the result slightly.
int scale_hp(int hp, float factor) { return static_cast<int>(static_cast<float>(hp) * factor); }

}  // namespace

// Kind 38, and a number outside the table other than the test boss, keeps the defaults with
// Pattern_none, so its phases have hp and time but no routine of their own. The ship factors,
// scaling and events still run over those defaults.
void Boss_control::Init_phase_table(int ship, int kind, int raw_difficulty) {
    // Whole arrays are filled, so nothing is left over from an earlier boss and the slots behind
    // the last phase hold usable values too.
    phase_pattern.fill(&B::Pattern_none);
    phase_hp.fill(10000);
    // 70 seconds at 60 frames a second; Phase_extras replaces it where a phase differs.
    phase_time.fill(4200);
    phase_bonus.fill(100000);
    phase_x.fill(play_w * 0.5f);
    phase_y.fill(100.0f);
    phase_survival.fill(0);

    if (kind >= 0 && kind < 38) {
        const Kind_row& row = Kind_rows[kind];
        int bonus = row.bonus;
        // Kind_patterns has null entries behind a kind's last routine. Stopping at row.phases
        // keeps those out of phase_pattern, where Pattern_none stays instead, so the number of
        // routines in a pattern row must equal phases.
        for (int p = 0; p < row.phases; ++p) {
            // The check comes before the bonus is stored, so phase 8 itself already gets the new
            // start value and the steps of 50000 go on from there.
            if (kind == 33 && p == Kind33_restart_phase) bonus = Kind33_restart_bonus;
            const std::size_t i = static_cast<std::size_t>(p);
            phase_pattern[i] = Kind_patterns[kind][p];
            phase_hp[i] = row.hp[p];
            phase_bonus[i] = bonus;
            bonus += 50000;
        }
        // This has to follow the defaults, because an entry overrides only what it names: a place
        // of none, a time of 0 or a survival of 0 leaves the slot as it is. A kind may have
        // several entries, so the loop does not stop at the first match.
        for (const Phase_extra& e : Phase_extras) {
            if (e.kind != kind) continue;
            const std::size_t i = static_cast<std::size_t>(e.phase);
            switch (e.place) {
            case Place::none: break;
            case Place::centre: phase_x[i] = play_w / 2.0f; phase_y[i] = play_h / 2.0f; break;
            // Despite the short name the height changes as well, to the middle of the play area
            // instead of the default 100.
            case Place::left_120: phase_x[i] = play_w / 2.0f - 120.0f; phase_y[i] = play_h / 2.0f; break;
            case Place::right_120_top_50: phase_x[i] = play_w / 2.0f + 120.0f; phase_y[i] = 50.0f; break;
            case Place::top_centre: phase_x[i] = play_w / 2.0f; phase_y[i] = 0.0f; break;
            case Place::upper_third: phase_x[i] = play_w / 2.0f; phase_y[i] = play_h / 3.0f; break;
            }
            if (e.time != 0) phase_time[i] = e.time;
            // The flag changes the end of a phase: running out of time is then no failure, the
            // bonus is paid in full, and event 9 does not halve the limit.
            if (e.survival != 0) phase_survival[i] = 1;
        }
    } else if (kind == 39) {
        // The test boss runs one routine in all four phases, so that routine must tell them apart
        // itself if they are to differ.
        for (int p = 0; p < Test_phases; ++p) {
            const std::size_t i = static_cast<std::size_t>(p);
            phase_pattern[i] = &B::Pattern_39;
            phase_hp[i] = Test_hp[p];
            phase_bonus[i] = Test_bonus[p];
        }
    }

    // Applied to the plain values, before difficulty turns them into millions. For ship 1, phase 0
    // of kind 0 goes from 10000 to 6000.
    for (const Ship_factor& f : Ship_factors)
        if (f.ship == ship && f.kind == kind)
            phase_hp[static_cast<std::size_t>(f.phase)] = scale_hp(phase_hp[static_cast<std::size_t>(f.phase)], f.factor);

    constexpr int by_difficulty[6] = {1000, 1100, 1200, 1400, 1200, 2000};
    // Grows by a thirtieth with the stage: stage 3 gives 0.8 and stage 9 would give 1.0.
    const float stage_factor = static_cast<float>(stage) * (1.0f / 30.0f) + 0.7f;
    // The unused slots are scaled along with the real ones, which keeps the whole table on one
    // scale.
    for (std::size_t i = 0; i < Phase_slots; ++i) {
        // The table values become the hp used in the fight: 10000 on raw difficulty 1 is 11000000.
        // The largest product, 30000 times 2000, is 60000000 and fits an int easily. A difficulty
        // outside 0 to 5 skips the factor and leaves hp about a thousand times lower.
        if (raw_difficulty >= 0 && raw_difficulty < 6) phase_hp[i] *= by_difficulty[raw_difficulty];
        phase_hp[i] = static_cast<int>(stage_factor * static_cast<float>(phase_hp[i]));
        // Continuing that example, stage 3 makes about 8800000 of the 11000000, and this step
        // about 7480000. Hits are measured on the same scale, which is why Damage_body divides by
        // 1000 for its drain.
        phase_hp[i] = scale_hp(phase_hp[i], 0.85f);
        // Draw_bonus shows amounts on this raised scale, so the 100000 of a first phase can pay up
        // to 500000.
        phase_bonus[i] = static_cast<int>(phase_bonus[i] * 5.0);
    }
    // The factors stack, one for an entry: events 7 and 8 together give 1.5 times 0.75, or 1.125.
    // An event listed twice would count twice.
    for (int e : stage_events) {
        if (e != 7 && e != 8) continue;
        for (int& hp : phase_hp) hp = scale_hp(hp, e == 7 ? 1.5f : 0.75f);
    }
    // The first stage is eased by 30 percent in normal play, on top of its stage factor of about
    // 0.73. Practice keeps the higher hp, so the same phase takes longer there.
    if (practice == 0 && stage == 1)
        for (int& hp : phase_hp) hp = scale_hp(hp, 0.7f);
}
