#pragma once

// A rectangle with a point test; mode 0.0 is the axis-aligned test, any other mode tests the four
// corners as a polygon.
struct Area_rect {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    double mode = 0.0;

    Area_rect() = default;
    Area_rect(float l, float t, float r, float b, double m = 0.0) : left(l), top(t), right(r), bottom(b), mode(m) {}

    bool Contains(float x, float y) const;
    // 1 when a circle touches the rectangle.
    int Hits_circle(float cx, float cy, float radius) const;
};
