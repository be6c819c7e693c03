#pragma once
#include <cstdint>

#include "core/Singleton.h"

// The frame-rate meter, measured over windows of 60 frames.
class Fps_main : public Singleton<Fps_main> {
public:
    std::int32_t start_ms = 0;
    std::int32_t frame_count = 0;
    int font = -1;
    float fps = 0.0f;
    std::uint8_t averaging = 0;
    float average = 0.0f;
    float previous = 0.0f;

    Fps_main();
    void Create_font();
    void Step();
};
