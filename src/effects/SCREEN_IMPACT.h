#pragma once
#include <cstdint>

#include "core/Singleton.h"

// Shakes the play area by a random offset each frame for a number of frames.
class SCREEN_IMPACT : public Singleton<SCREEN_IMPACT> {
public:
    std::uint8_t active = 0;
    float offset_x = 0.0f, offset_y = 0.0f;
    float amp_x = 0.0f, amp_y = 0.0f;
    std::int32_t frames_left = 0;

    void Start(float strength, int frames);
    void Update();
};
