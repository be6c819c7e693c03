#pragma once
#include <cstdint>

// Moves a point to a target over n frames: start speed 2d/n, slowing by 2d/n^2 a frame.
struct Smooth_move {
    std::uint8_t moving = 0;
    std::int32_t t = 0;
    std::int32_t n = 0;
    double start_x = 0.0, start_y = 0.0;
    double decel_x = 0.0, decel_y = 0.0;
    double speed_x = 0.0, speed_y = 0.0;
    double dist_x = 0.0, dist_y = 0.0;
    double base_x = 0.0, base_y = 0.0;
    float x = 0.0f, y = 0.0f;
    std::int32_t ticks = 0;
    std::int32_t direction = 0;  // 0 none, 1 moving right, 2 moving left
    std::int32_t settled = 0;

    void Start(float tx, float ty, int frames);
    void Update();
};
