#pragma once
#include <cstdint>
#include <memory>

// An (x, y) pair owned by a record; other objects may keep a pointer to it (effects follow the ship's
// position), so the pair lives on the heap and keeps its address while the record exists.
struct Float_pair {
    float x = 0.0f;
    float y = 0.0f;
};

// The head that bullet, laser, enemy, boss-body, rival and ship records begin with.
struct Move_obj {
    std::unique_ptr<Float_pair> pos = std::make_unique<Float_pair>();
    std::unique_ptr<Float_pair> vel = std::make_unique<Float_pair>();
    std::int32_t active = 0;  // flag word; records use it as their active flag
    std::int32_t frame = 0;
    float draw_mode = 0.0f;
    float alpha = 0.0f;
    double angle = 0.0;
    double angle2 = 0.0;
    float speed = 0.0f;
    double scale = 0.0;
    float radius = -1.0f;  // -1: the radius of the graphic
    std::int32_t colour = 0;
    std::int32_t grace = 0;
    std::int32_t graphic = 0;
    std::int32_t owner = 0;
    std::uint8_t is_protected = 0;
    std::int32_t work_i = 0;
    std::int32_t state = 0;

    Move_obj() = default;
    virtual ~Move_obj() = default;
    Move_obj(const Move_obj&) = delete;
    Move_obj& operator=(const Move_obj&) = delete;
};

// A hit circle.
struct Point_obj {
    std::unique_ptr<Float_pair> centre;
    float r = 0.0f;

    Point_obj(float x, float y, float radius) : centre(std::make_unique<Float_pair>(Float_pair{x, y})), r(radius) {}
    ~Point_obj() = default;
    // Frees the pair and then the circle itself; the pointer must not be used afterwards.
    void Free() {
        centre.reset();
        delete this;
    }
};
