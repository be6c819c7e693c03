#pragma once
#include <array>
#include <cstdint>

#include "core/Singleton.h"

// Replay playback speed and its indicator.
class m_SCREEN_SPD : public Singleton<m_SCREEN_SPD> {
public:
    std::int32_t speed_mode = 0;  // 0 normal, 1 fast, 2 fastest
    std::uint8_t playing = 0;
    std::array<int, 3> images{-1, -1, -1};

    m_SCREEN_SPD();
    void Draw() const;
    // Shows the frame drawn last and paces the loop: one retrace normally, a 4 ms sleep in fast
    // playback, no wait at all in the fastest. Any frame without playback is back at normal speed.
    void Present_and_pace();
};
