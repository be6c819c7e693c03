#pragma once
#include <array>
#include <cstdint>

#include "core/Singleton.h"

// The loading screen of the first load: snow falling in a corner while background loads finish.
class m_LOAD_SCENE : public Singleton<m_LOAD_SCENE> {
public:
    struct Flake {
        float x = 0.0f;
        float y = 0.0f;
        float speed = 0.0f;
        std::int32_t phase = 0;
        std::int32_t unused = 0;
        float scale = 0.0f;
    };

    int capture = -1;  // filled by the stage controller's own loading loop
    int load_back_00 = -1, load_back_01 = -1, load_back_02 = -1, circle_logo = -1, snow = -1;
    std::int32_t frame = 0;
    std::array<Flake, 20> flakes{};

    m_LOAD_SCENE();
    void Run();
    void Move_snow();
};

int Rand_sym_150();
