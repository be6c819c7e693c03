/*
 * Tests a point or a circle against the same four edges. Only the point test looks at mode; the
 * circle test always treats the rectangle as upright.
 */
#include "core/Area_rect.h"

bool Area_rect::Contains(float x, float y) const {
    if (mode == 0.0) return left <= x && top <= y && x <= right && y <= bottom;
    const float cx[4] = {left, right, right, left};
    const float cy[4] = {top, top, bottom, bottom};
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        float cross = (cx[j] - cx[i]) * (y - cy[i]) - (x - cx[i]) * (cy[j] - cy[i]);
        // A point inside lies on the same side of all four edges, giving 4 or -4 depending on the
        // winding; one differing edge leaves 2 or -2.
        count += cross < 0.0f ? 1 : -1;
    }
    return count == 4 || count == -4;
}

int Area_rect::Hits_circle(float x, float y, float radius) const {
    const float cx[4] = {left, right, right, left};
    const float cy[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
        float dx = cx[i] - x, dy = cy[i] - y;
        if (dx * dx + dy * dy < radius * radius) return 1;
    }
    if (top < y && y < bottom && left <= x + radius && right >= x - radius) return 1;
    if (left < x && x < right && top <= y + radius && bottom >= y - radius) return 1;
    return 0;
}
