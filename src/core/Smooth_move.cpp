/*
 * Start fixes the path as a distance and a steady slowdown, and each Update works out the position
 * afresh from the start point, so rounding errors do not build up.
 */
#include "core/Smooth_move.h"

#include <cmath>

void Smooth_move::Start(float tx, float ty, int frames) {
    moving = 1;
    if (std::fabs(tx - x) >= 2.0f || std::fabs(ty - y) >= 2.0f) settled = 0;
    if (frames < 1) frames = 1;
    n = frames;
    t = 0;
    double dx = static_cast<double>(x) - tx;
    double dy = static_cast<double>(y) - ty;
    dist_x = dx;
    dist_y = dy;
    start_x = base_x = x;
    start_y = base_y = y;
    speed_x = 2.0 * dx / n;
    speed_y = 2.0 * dy / n;
    const int nn = n * n;
    decel_x = 2.0 * dx / nn;
    decel_y = 2.0 * dy / nn;
}

void Smooth_move::Update() {
    if (moving) {
        const double td = t;
        const double sx = speed_x * td - decel_x * 0.5 * td * td;
        const double sy = speed_y * td - decel_y * 0.5 * td * td;
        const double e = x - base_x - sx;
        direction = e > 0.5 ? 1 : (e < -0.5 ? 2 : 0);
        x = static_cast<float>(base_x - sx);
        y = static_cast<float>(base_y - sy);
        t += 1;
        // Frames 0 to n all run, n + 1 updates. Going from 100 to 0 with n = 10 gives 100, 81, and
        // finally 0.
        if (t > n) {
            moving = 0;
            direction = 0;
        }
    }
    settled += 1;
    ticks += 1;
}
