#pragma once
// What the pattern routines of a boss kind keep beyond one phase: each member is reset by its own
// routine at the frame that routine names, and read only after that. These values are the boss's, not
// the program's: `Boss_control::Start_boss` sets them back to these defaults (the values the routines
// start from) at every fight's start, so the second boss section of a stage starts as the first did,
// a replay played after other runs sees what its own run saw, and an index into a pool kept here can
// never name a slot of an earlier fight's pools. Each routine also writes what it keeps before it reads
// it, so the fight-start reset changes no fight; it only keeps that true when a routine changes.
#include <array>

struct Pattern_state {
    struct Kind_6 {
        // Phase 3: the x of each curtain, taken from the player at the start of its half cycle;
        // cleared when the phase starts.
        float x_1 = 0.0f;  // curtain_x_1
        float x_2 = 0.0f;  // curtain_x_2
    };
    struct Kind_18 {
        // Phase 5's corner dashes: frames to the next dash and its corner. They outlive the phase, so
        // the routine sets them back in its first frame.
        int dash_gap = 50;
        int dash_wait = 50;
        int dash_corner = 0;
        bool started = false;
    };
    struct Kind_21 {
        // Phase 7: where the boss stood when a volley turned about (its bullets' age 50); the player
        // is put there at age 51.
        float Saved_boss_x = 0.0f;
        float Saved_boss_y = 0.0f;
    };
    struct Kind_22 {
        // Phase 3: the attack drawn last; 0 at t = 0, drawn afresh every P frames from t = 100.
        int Attack_pick = 0;
        // Phase 5: the marked column and row; 0 at t = 0, marked before they are read.
        float Marked_x = 0.0f;
        float Marked_y = 0.0f;
    };
    struct Kind_23 {
        // Phase 4: the boss's last 301 places and sprite cells, newest last; refilled at t = 0.
        std::array<std::array<float, 301>, 2> Afterimage_pos{};
        std::array<int, 301> Afterimage_cell{};
        // Phase 5: where the seven satellites stand this frame; written before anything reads it.
        std::array<float, 7> Satellite_x{};
        std::array<float, 7> Satellite_y{};
    };
    struct Kind_26 {
        // Phase 5: the base angle of the ring being fired, drawn right before it.
        double Ring_base_angle = 0.0;
        // Phase 7: the corridor's lower line, worked out afresh every frame.
        float Corridor_line_y = 0.0f;
    };
    struct Kind_27 {
        // Phase 7: the base angle of a cycle's streams and ring, drawn at each cycle's first frame.
        double stream_base = 0.0;
        // Phase 9: the sweep cycle's length and the frame within it; 120 and 0 at t = 0.
        int sweep_period = 120;
        int sweep_count = 0;
    };
    struct Kind_28 {
        // Phase 7: the point every bullet and the ship are drawn to; written before it is read in
        // every cycle.
        float Gather_x = 0.0f;
        float Gather_y = 0.0f;
        // Phase 8: the rings' base angle and the frames spent in stages 2 and 3; 0 at t = 0.
        double Ring_angle = 0.0;
        double Stage2_frames = 0.0;
        double Stage3_frames = 0.0;
    };
    struct Kind_29 {
        // Phase 1's aim of its aimed fans, taken at the start of each half cycle.
        double stored_aim = 0.0;
    };
    struct Kind_30 {
        // Phase 8's stage, 0 to 4; the phase sets it to 0 in its first frame.
        int spell_stage = 0;
    };
    struct Kind_31 {
        // Phase 0's squares and phase 2's belt, laser slots set at their phase's t = 0.
        int entry_laser = 0;
        int exit_laser = 0;
        std::array<bool, 10> row_on{};
        std::array<std::array<int, 2>, 10> row_laser{};
        // Phase 8's frames until its next ring of lasers; set at t = 0.
        int ring_wait = 0;
        // Phase 7's countdown to its next bar pair or cross and the row of its next bar pair; each is
        // set when its stage begins.
        int spawn_wait = 100;
        int bar_row = 0;
    };
    Kind_6 kind_6;
    Kind_18 kind_18;
    Kind_21 kind_21;
    Kind_22 kind_22;
    Kind_23 kind_23;
    Kind_26 kind_26;
    Kind_27 kind_27;
    Kind_28 kind_28;
    Kind_29 kind_29;
    Kind_30 kind_30;
    Kind_31 kind_31;
};
