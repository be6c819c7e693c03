#include "core/m_MATH.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.141592653589;
}  // namespace

bool Hit_circle_circle(const Point_obj& a, const Point_obj& b) {
    return Hit_circle_circle(a.centre->x, a.centre->y, a.r, b.centre->x, b.centre->y, b.r);
}

bool Hit_circle_quad(const Quad_shape& s, const Point_obj& c) {
    const float cx = c.centre->x, cy = c.centre->y, r = c.r;
    for (const Float_pair& p : s.p) {
        float dx = p.x - cx, dy = p.y - cy;
        if (std::sqrt(dx * dx + dy * dy) < r) return true;
    }
    // Inside when the centre lies on the same side of all four edges, whichever side that is: a
    // rectangle built with one negative size has its corners in the other order, and must still hit.
    // On an edge counts as inside; a shape shrunk to a point has no inside (its edges decide).
    bool any_left = false, any_right = false;
    for (int i = 0; i < 4; ++i) {
        const Float_pair& o = s.p[i];
        const Float_pair& to = s.p[(i + 1) % 4];
        const double ux = static_cast<double>(to.x) - o.x, uy = static_cast<double>(to.y) - o.y;
        const double vx = static_cast<double>(cx) - o.x, vy = static_cast<double>(cy) - o.y;
        const double cross = ux * vy - uy * vx;
        any_left = any_left || cross > 0.0;
        any_right = any_right || cross < 0.0;
    }
    if (any_left != any_right) return true;
    for (int i = 0; i < 4; ++i) {
        const Float_pair& pa = s.p[i];
        const Float_pair& pb = s.p[(i + 1) % 4];
        float ex = pb.x - pa.x, ey = pb.y - pa.y;
        float len2 = ex * ex + ey * ey;
        float t = 0.0f;
        if (len2 > 0.0f) t = -(((pa.y - cy) * ey + (pa.x - cx) * ex) / len2);
        t = std::clamp(t, 0.0f, 1.0f);
        float px = pa.x + t * ex - cx, py = pa.y + t * ey - cy;
        if (r > std::sqrt(px * px + py * py)) return true;
    }
    return false;
}

namespace {
template <class T>
bool swept(T x, T y, T cx, T cy, double r1, double r2, T length, double angle) {
    const double R = r1 + r2;
    auto hit = [&](double px, double py) {
        double dx = px - cx, dy = py - cy;
        return R * R > dx * dx + dy * dy;
    };
    // With R = 0 no sample can hit (0 > d*d never holds) and length / R would never end the walk.
    if (length > R && R != 0.0) {
        double tx = x + length * std::cos(angle + kPi);
        double ty = y + length * std::sin(angle + kPi);
        double c = std::cos(angle), s = std::sin(angle);
        for (int i = 0; i < length / R; ++i)
            if (hit(tx + i * R * c, ty + i * R * s)) return true;
    }
    return hit(x, y);
}
}  // namespace

bool Hit_swept_circle_d(double x, double y, double cx, double cy, double r1, double r2, double length,
                        double angle) {
    return swept<double>(x, y, cx, cy, r1, r2, length, angle);
}

bool m_MATH::Hit_swept_circle(float x, float y, float cx, float cy, float length, double r1, double r2,
                              double angle) const {
    return swept<float>(x, y, cx, cy, r1, r2, length, angle);
}
