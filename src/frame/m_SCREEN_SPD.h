#pragma once
#include <array>
#include <cstdint>

#include "services/Singleton.h"

// Replay playback speed and its indicator.
class m_SCREEN_SPD : public Singleton<m_SCREEN_SPD> {
public:
    std::int32_t speed_mode = 0;  // 0 normal, 1 fast, 2 fastest
    std::uint8_t playing = 0;
    std::array<int, 3> images{-1, -1, -1};

    m_SCREEN_SPD();
    void Draw() const;
};
