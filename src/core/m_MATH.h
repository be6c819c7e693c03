#pragma once
#include <cmath>

#include "core/Move_obj.h"
#include "core/Singleton.h"

// A four-corner shape in drawing order around it (lasers).
struct Quad_shape {
    Float_pair p[4];
};

// Two circles meet when their centres lie no farther apart than the sum of the radii: touching counts.
// The hit judgement's inner loops call the plain form on circles they copied out by value.
inline bool Hit_circle_circle(float ax, float ay, float ar, float bx, float by, float br) {
    const float dx = ax - bx, dy = ay - by;
    return std::sqrt(dx * dx + dy * dy) <= ar + br;
}

// The heading from one point to another, from two float differences: atan2 by quadrant worked in
// double precision, then rounded to float. Every aim of the game (ship, enemies, boss) takes this one
// function, so an aimed volley has the same last bits whichever object fires it; the float atan2 of the
// C library rounds differently in the last bit for some differences. Both differences 0 give 0.
inline float Atan2_float(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

bool Hit_circle_circle(const Point_obj& a, const Point_obj& b);
bool Hit_circle_quad(const Quad_shape& shape, const Point_obj& c);
// The path of a circle whose head is at (x, y) and whose tail lies `length` behind it, against (cx, cy).
bool Hit_swept_circle_d(double x, double y, double cx, double cy, double r1, double r2, double length, double angle);

class m_MATH : public Singleton<m_MATH> {
public:
    bool Hit_swept_circle(float x, float y, float cx, float cy, float length, double r1, double r2,
                          double angle) const;
};
