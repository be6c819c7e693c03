#include <gtest/gtest.h>

#include <cmath>

#include "core/Area_rect.h"
#include "core/Smooth_move.h"
#include "core/m_MATH.h"

namespace {

TEST(Geometry, CircleCircleTouchingHits) {
    Point_obj a(0.0f, 0.0f, 3.0f), b(5.0f, 0.0f, 2.0f), c(5.1f, 0.0f, 2.0f);
    EXPECT_TRUE(Hit_circle_circle(a, b));
    EXPECT_FALSE(Hit_circle_circle(a, c));
}

TEST(Geometry, CircleQuad) {
    // An axis-aligned square (0,0)-(10,10) in drawing order.
    Quad_shape sq{{{0, 0}, {0, 10}, {10, 10}, {10, 0}}};  // either winding hits the same
    struct Case {
        float x, y, r;
        bool hit;
    };
    const Case cases[] = {
        {5, 5, 1, true},       // centre inside
        {-3, 5, 2, false},     // left of the edge, out of reach
        {-1.5f, 5, 2, true},   // reaches the left edge
        {13, 14, 5, false},    // corner (10,10) exactly on the circle: strict, and no edge nearer
        {13, 14, 5.01f, true}, // just inside the corner
        {20, 20, 3, false},
    };
    for (const Case& k : cases) {
        Point_obj c(k.x, k.y, k.r);
        EXPECT_EQ(Hit_circle_quad(sq, c), k.hit) << k.x << "," << k.y << " r " << k.r;
    }
}

TEST(Geometry, SweptCircle) {
    // A fast shot whose head passed a small circle this frame still hits through its path.
    EXPECT_TRUE(Hit_swept_circle_d(0.0, -20.0, 0.0, -10.0, 2.0, 1.0, 20.0, -3.141592653589 / 2));
    EXPECT_TRUE(Singleton<m_MATH>::Get().Hit_swept_circle(0.0f, -20.0f, 0.0f, -10.0f, 20.0f, 2.0, 1.0,
                                                          -3.141592653589 / 2));
    // Exactly R away from the head with no length: strict comparison, no hit.
    EXPECT_FALSE(Hit_swept_circle_d(0.0, 0.0, 3.0, 0.0, 2.0, 1.0, 0.0, 0.0));
    EXPECT_TRUE(Hit_swept_circle_d(0.0, 0.0, 2.9, 0.0, 2.0, 1.0, 0.0, 0.0));
    EXPECT_FALSE(Hit_swept_circle_d(0.0, -20.0, 10.0, -10.0, 2.0, 1.0, 20.0, -3.141592653589 / 2));
    // Two radii of 0 with a length: the walk along the path must still end (nothing can hit).
    EXPECT_FALSE(Hit_swept_circle_d(0.0, 0.0, 0.0, -5.0, 0.0, 0.0, 10.0, 0.0));
    EXPECT_FALSE(Singleton<m_MATH>::Get().Hit_swept_circle(0.0f, 0.0f, 0.0f, 0.0f, 10.0f, 0.0, 0.0, 0.0));
}

TEST(Geometry, AreaRect) {
    Area_rect r(120, 20, 520, 460);
    EXPECT_TRUE(r.Contains(120, 20));
    EXPECT_TRUE(r.Contains(520, 460));
    EXPECT_FALSE(r.Contains(520.5f, 100));
    Area_rect poly(120, 20, 520, 460, 1.0);
    EXPECT_TRUE(poly.Contains(300, 300));
    EXPECT_FALSE(poly.Contains(600, 300));
    EXPECT_EQ(r.Hits_circle(115, 100, 6), 1);
    EXPECT_EQ(r.Hits_circle(110, 100, 6), 0);
    EXPECT_EQ(r.Hits_circle(116, 16, 6), 1);  // corner within the radius
}

TEST(SmoothMove, ZeroFramesActsAsOneAndLandsExactly) {
    Smooth_move m;
    m.Start(10.0f, 0.0f, 0);
    m.Update();
    EXPECT_FLOAT_EQ(m.x, 0.0f);  // s(0) = 0: the first update stays put
    EXPECT_TRUE(m.moving);
    m.Update();
    EXPECT_FLOAT_EQ(m.x, 10.0f);
    EXPECT_FALSE(m.moving);
    EXPECT_EQ(m.direction, 0);
}

TEST(SmoothMove, ReachesTargetAfterNPlusOneUpdates) {
    Smooth_move m;
    m.x = 100.0f;
    m.y = 50.0f;
    m.Start(40.0f, 80.0f, 30);
    for (int i = 0; i < 30; ++i) {
        m.Update();
        EXPECT_TRUE(m.moving) << i;
    }
    m.Update();
    EXPECT_FALSE(m.moving);
    EXPECT_NEAR(m.x, 40.0f, 1e-4);
    EXPECT_NEAR(m.y, 80.0f, 1e-4);
    EXPECT_EQ(m.ticks, 31);
}

TEST(SmoothMove, DirectionFollowsHorizontalMotionOnly) {
    Smooth_move vertical;
    vertical.Start(0.0f, 100.0f, 10);
    Smooth_move right;
    right.Start(100.0f, 0.0f, 10);
    bool saw_right = false;
    for (int i = 0; i < 11; ++i) {
        vertical.Update();
        right.Update();
        EXPECT_EQ(vertical.direction, 0);
        saw_right |= right.direction == 1;
    }
    EXPECT_TRUE(saw_right);
}

}  // namespace
