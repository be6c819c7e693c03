#pragma once
#include <cstdint>

#include "core/Singleton.h"

// A coloured full-screen rectangle with a fade-in and a fade-out, on one of three draw layers.
class FLASH_SCREEN : public Singleton<FLASH_SCREEN> {
public:
    std::uint8_t active = 0;
    std::int32_t frame = 0;
    std::int32_t duration = 0;
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t colour;
    std::int32_t fade_in = 0;
    std::int32_t fade_out = 0;
    std::int32_t layer = 0;

    FLASH_SCREEN();
    void Start(int frames);
    void Start_colour(int frames, int colour, int layer);
    void Start_fade_colour(int fade_in, int duration, int fade_out, int colour);
    void Start_fade_layer(int duration, int fade_in, int fade_out, int layer);
    void Update();
    int Alpha() const;
    void Draw(int layer) const;

private:
    void Begin(int duration, int fade_in, int fade_out, int layer);
};
