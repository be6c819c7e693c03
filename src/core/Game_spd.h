#pragma once
#include <cstdint>

#include "core/Singleton.h"

// Slow motion: while on, only some frames run input, effects and the play step.
class Game_spd : public Singleton<Game_spd> {
public:
    std::uint8_t on = 0;
    std::int32_t divisor = 3;
    std::int32_t counter = 0;
    std::int32_t mode = 0;

    bool Runs_this_frame() const {
        if (on == 0) return true;
        if (divisor == 0) return false;
        if (mode == 0) return counter % divisor == 0;
        if (mode == 1) return counter % divisor != divisor - 1;
        return false;
    }
    // Started by a shot effect; a second start while on is ignored.
    void Start() {
        if (on != 0) return;
        on = 1;
        counter = divisor * 50;
        mode = 0;
    }
    // Once a frame, after the scene is drawn.
    void Count_down() {
        if (on != 1) return;
        if (counter > 0) {
            --counter;
        } else {
            on = 0;
            counter = 0;
            divisor = 3;
        }
    }
};
