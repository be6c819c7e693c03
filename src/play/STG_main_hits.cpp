/*
 * All three tests hand their work to Hit_swept_circle_d and differ in the radii, length and angle
 * they pass; the strict circle test passes a length of zero, so nothing is swept.
 */
#include "play/STG_main_hits.h"

bool Hit_swept_point(float x, float y, const Point_obj& circle, float length, double extra, double angle) {
    return Hit_swept_circle_d(x, y, circle.centre->x, circle.centre->y, circle.r, extra, length, angle);
}

bool Hit_swept_circle_c(float length, const Point_obj& target, const Point_obj& mover, double angle) {
    return Hit_swept_circle_d(mover.centre->x, mover.centre->y, target.centre->x, target.centre->y, mover.r,
                              target.r, length, angle);
}

bool Hit_circle_circle_strict(const Point_obj& a, const Point_obj& b) {
    return Hit_swept_circle_d(a.centre->x, a.centre->y, b.centre->x, b.centre->y, a.r, b.r, 0.0, 0.0);
}
