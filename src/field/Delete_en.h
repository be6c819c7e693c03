/*
 * Keeps the state of one shared ring, which is its owned circle, its borrowed play rectangle, an
 * on flag and an age.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "core/Area_rect.h"
#include "core/Move_obj.h"
#include "core/Singleton.h"

// The bullet-deletion ring started by bombs, specials and a stage event.
class Delete_en : public Singleton<Delete_en> {
public:
    std::unique_ptr<Point_obj> circle;
    Area_rect* play_rect = nullptr;
    std::uint8_t active = 0;
    std::int32_t age = 0;
    std::int32_t tint_r = 0, tint_g = 0, tint_b = 0;
    int image = -1;

    Delete_en();
    void Reset(Area_rect* rect);
    void Start(float x, float y, int red, int blue);
    void Grow();
    void Draw() const;
    std::uint8_t Is_active() const { return active; }
    // Lends the circle without giving up ownership, so a caller must not delete it.
    Point_obj* Get_circle() const { return circle.get(); }
};
