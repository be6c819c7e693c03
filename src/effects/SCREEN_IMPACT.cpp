#include "effects/SCREEN_IMPACT.h"

#include "core/Random.h"

void SCREEN_IMPACT::Start(float strength, int frames) {
    active = 1;
    amp_x = amp_y = strength;
    frames_left = frames;
}

void SCREEN_IMPACT::Update() {
    if (!active) return;
    if (frames_left <= 0) {
        active = 0;
        frames_left = 0;
        offset_x = offset_y = 0.0f;
        amp_x = amp_y = 0.0f;
        return;
    }
    // Two draws from the run's generator: a shake is part of what a replay repeats.
    offset_x = Rand_sym_float(amp_x);
    offset_y = Rand_sym_float(amp_y);
    frames_left -= 1;
}
