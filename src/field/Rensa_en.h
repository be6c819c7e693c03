#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Area_rect.h"
#include "core/Move_obj.h"
#include "core/Singleton.h"

struct Rensa_ring_rec {
    std::unique_ptr<Point_obj> circle = std::make_unique<Point_obj>(0.0f, 0.0f, 0.0f);
    std::uint8_t active = 0;
    std::int32_t age = 0;
    std::int32_t tint_r = 0, tint_g = 0, tint_b = 0;
};

// Small chain rings added by kills and hits; they delete bullets and damage enemies.
class Rensa_en : public Singleton<Rensa_en> {
public:
    std::vector<std::unique_ptr<Rensa_ring_rec>> rings;
    Area_rect* play_rect = nullptr;
    std::int32_t ring_count = 0;
    int image = -1;

    Rensa_en();
    void Reset(Area_rect* rect);
    void Add_ring(float x, float y);
    int Find_free_slot();
    void Remove_ring(int i);
    void Grow();
    void Draw() const;
};

// Draws one ring: a grey disc under two counter-rotating pictures, fading with age.
void Draw_ring(const Point_obj& circle, int age, int tint_r, int tint_g, int tint_b, int image, int blend_mode,
               const Area_rect* rect);
