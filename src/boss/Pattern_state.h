#pragma once
// What the pattern routines of a boss kind keep beyond one phase: each member is reset by its own
// routine at the frame that routine names, and read only after that. It belongs to the boss, so a new
// fight starts from these defaults whatever an earlier one left, and an index into a pool kept here can
// never name a slot of an earlier fight's pools.
#include <array>

struct Pattern_state {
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
    Kind_29 kind_29;
    Kind_30 kind_30;
    Kind_31 kind_31;
};
