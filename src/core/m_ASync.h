#pragma once
#include <cstdint>

#include "core/Singleton.h"

// Whether background loads are pending this frame. Read once at the top of each frame so that every
// random draw, input read and effect step of the frame sees the same value (replays rely on it).
class m_ASync : public Singleton<m_ASync> {
public:
    std::uint8_t loads_pending = 0;
    std::uint8_t async_loading_on = 0;
};
