// Movement routines of behaviour-table entries 80-107 and 109-115 (entry 108 runs Move_42): spirals,
// turning loops, dive-and-climb and rise-and-swing paths, waves, late drifts and constant diagonals.
// In a pair helper, m = +1 is the routine written first and m = -1 its mirror, which negates every
// horizontal value and change and shows the other side's sprite row.
#include <cmath>

#include "enemy/Enemy_control.h"
#include "enemy/Enemy_moves_common.h"

using namespace enemy_moves;

namespace {

// Entries 80 and 83: an inward spiral about (W/2, 180) reaching the centre at frame 250, a rest there
// until T + 250, then an accelerating climb to the side.
void wide_spiral(Enemy_rec& e, float play_w, float m) {
    const int f = e.frame;
    if (f >= 0 && f <= 250) {
        // At frame 0 b is -pi/2 and r 280, so with m = +1 the enemy starts 280 left of centre.
        // Frame 50 has b = 0 and r = 224, straight below the centre at y 404, and frame 250 ends
        // on b = 2 pi with r at 0.
        const double b = (f - 50) * pi_100;
        const float r = 280.0f - 1.12f * static_cast<float>(f);
        const float sx = r * static_cast<float>(std::sin(b));
        e.pos->x = m > 0.0f ? sx + play_w * 0.5f : play_w * 0.5f - sx;
        e.pos->y = r * static_cast<float>(std::cos(b)) + 180.0f;
    }
    if (f >= e.move_param + 250) {
        e.vel->x -= 0.1f * m;
        e.vel->y -= 0.1f;
    }
}

// Entries 81 and 82: three quarter turns after going down.
void quarter_turns(Enemy_rec& e, double step) {
    const int f = e.frame;
    if (f == 0) {
        e.speed = 6.3f;
        e.angle = pi_2;
    }
    // Each window covers 20 frames, and 20 steps of pi/40 make a quarter turn; a 21st step would
    // skew every later leg. A positive step gives down, left, up, right.
    if (in(f, 60, 80) || in(f, 110, 130) || in(f, 170, 190)) e.angle += step;
}

// Entries 84-87: a short fast dive braked to rest in ten frames, a wait facing forward, then up.
void dart_rest_rise(Enemy_rec& e, double dart, int dart_row) {
    const int f = e.frame;
    const int t = e.move_param;
    if (f == 0) {
        e.anim_row = dart_row;
        e.angle = dart;
        e.speed = 12.0f;
    }
    // Braking already applies on frame 0, after the speed is set: ten steps of 1.2 take 12 to 0 at
    // frame 9.
    if (f >= 0 && f <= 9) e.speed -= 1.2f;
    if (f == 10) e.anim_row = 1;
    // Clears the rounding left by the braking; with T = 0 this window is empty and the climb
    // starts on frame 10.
    if (in(f, 10, t + 10)) e.speed = 0.0f;
    if (f >= t + 10) {
        e.angle = -pi_2;
        e.speed += 0.33333334f;
    }
}

void rise_rest_fall(Enemy_rec& e, float m) {  // entries 88 and 89
    const int f = e.frame;
    const int t = e.move_param;
    Float_pair& v = *e.vel;
    if (f == 0) v.y = -6.0f;
    if (in(f, 60, 80)) {
        v.y += 0.3f;
        v.x -= 0.3f * m;
    }
    // Stops the sideways speed of 6 built up over the last 20 frames. With T = 0 this never runs,
    // so that speed carries on into the fall.
    if (in(f, 80, t + 80)) {
        v.y = 0.0f;
        v.x = 0.0f;
        e.anim_row = 1;
    }
    if (f >= t + 80) {
        v.y += 0.3f;
        v.x -= 0.3f * m;
    }
}

void rise_swing_leave(Enemy_rec& e, float m) {  // entries 90 and 91
    const int f = e.frame;
    const int t = e.move_param;
    Float_pair& v = *e.vel;
    if (f == 0) {
        v.y = -13.0f;
        e.anim_row = side_row(0, m);
    }
    // Twenty steps build a sideways speed of 10 and the next twenty remove it; the climb of 13 is
    // used up by 60 steps of 0.21666667, so the motion has nearly died when the rest begins.
    if (in(f, 20, 40)) v.x -= 0.5f * m;
    if (in(f, 40, 60)) v.x += 0.5f * m;
    if (f < 60) v.y += 0.21666667f;
    if (in(f, 60, t + 60)) {
        v.y = 0.0f;
        v.x = 0.0f;
        e.anim_row = 1;
    }
    if (f >= t + 60) {
        v.x += 0.3f * m;
        e.anim_row = side_row(2, m);
    }
}

void zigzag_across(Enemy_rec& e, float m) {  // entries 92 and 93
    const int f = e.frame;
    const int t = e.move_param;
    Float_pair& v = *e.vel;
    // Sets the velocity outright, so repeating it on every frame of a window adds nothing. With T
    // = 40 the enemy rests on frames 30-69, descends on 70-99, rests on 100-139 and climbs from
    // 140 on.
    auto go = [&](float vy) {
        v.x = -5.0f * m;
        v.y = vy;
        e.anim_row = side_row(0, m);
    };
    auto rest = [&] {
        v.x = 0.0f;
        v.y = 0.0f;
        e.anim_row = 1;
    };
    if (f == 0) go(-3.0f);
    if (in(f, 30, t + 30)) rest();
    if (in(f, t + 30, t + 60)) go(3.0f);
    if (in(f, t + 60, 2 * t + 60)) rest();
    if (f >= 2 * t + 60) go(-3.0f);
}

void loop_drift(Enemy_rec& e, float m) {  // entries 94 and 95
    const int f = e.frame;
    // One loop takes 200 frames. The cosine averages out over it, so the constant 1 is the net
    // drift, about 200 units to the left per loop for m = +1.
    e.vel->x = m * (-2.0f * static_cast<float>(std::cos(f * pi_100)) - 1.0f);
    e.vel->y = 2.0f * static_cast<float>(std::sin(f * pi_100));
    e.anim_row = side_row(0, m);
}

void arc_rest_wave(Enemy_rec& e, float m) {  // entries 96 and 97
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f >= 0 && f <= 29) {
        v.x -= 0.4f * m;
        v.y -= 0.16666667f;
        e.anim_row = side_row(0, m);
    }
    if (f >= 30 && f <= 59) {
        v.x += 0.4f * m;
        v.y += 0.16666667f;
        e.anim_row = side_row(0, m);
    }
    if (f == 60) {
        v.x = 0.0f;
        v.y = 0.0f;
        e.anim_row = 1;
    }
    if (f >= 100) {
        e.anim_row = side_row(2, m);
        v.x = 1.0f * m;
        v.y = static_cast<float>(std::sin((f - 100) * pi_100));
    }
}

void arc_then_go(Enemy_rec& e, float m) {  // entries 102 and 103
    const int f = e.frame;
    Float_pair& v = *e.vel;
    // Builds 5.1 sideways and 5.4 upward, which the next window takes off again. Nothing zeroes
    // the velocity afterwards, so the wait depends on both windows having equal length and steps.
    if (f < 30) {
        v.x -= 0.17f * m;
        v.y -= 0.18f;
    }
    if (in(f, 30, 60)) {
        v.x += 0.17f * m;
        v.y += 0.18f;
    }
    if (f >= e.move_param + 60) v.x += 0.2f * m;
    e.anim_row = 1;
}

// Entries 101 and 114: from T on the speed falls through zero while the heading turns a full circle
// every 100 frames.
void curl(Enemy_rec& e, double step) {
    if (e.frame < e.move_param) return;
    // Speed and heading are whatever held before T; a speed of 3 is used up after 30 frames and
    // then turns negative, which moves the enemy against its heading.
    e.speed -= 0.1f;
    e.angle += step;
    e.anim_row = 1;
}

void steady(Enemy_rec& e, float vx, float vy) {  // entries 110-113
    if (e.frame != 0) return;
    e.vel->x = vx;
    e.vel->y = vy;
    e.anim_row = vx > 0.0f ? 2 : 0;
}

}  // namespace

void Enemy_control::Move_80(unsigned i) { wide_spiral(Rec(i), play_w, 1.0f); }
void Enemy_control::Move_81(unsigned i) { quarter_turns(Rec(i), pi_40); }
void Enemy_control::Move_82(unsigned i) { quarter_turns(Rec(i), -pi_40); }
void Enemy_control::Move_83(unsigned i) { wide_spiral(Rec(i), play_w, -1.0f); }
// With pi/2 pointing down, pi/8 darts right and down, 7 pi/8 left and down, and the negative
// angles go upward. The row has to match the side.
void Enemy_control::Move_84(unsigned i) { dart_rest_rise(Rec(i), pi_8, 2); }
void Enemy_control::Move_85(unsigned i) { dart_rest_rise(Rec(i), pi7_8, 0); }
void Enemy_control::Move_86(unsigned i) { dart_rest_rise(Rec(i), -pi_8, 2); }
void Enemy_control::Move_87(unsigned i) { dart_rest_rise(Rec(i), -pi7_8, 0); }
void Enemy_control::Move_88(unsigned i) { rise_rest_fall(Rec(i), 1.0f); }
void Enemy_control::Move_89(unsigned i) { rise_rest_fall(Rec(i), -1.0f); }
void Enemy_control::Move_90(unsigned i) { rise_swing_leave(Rec(i), 1.0f); }
void Enemy_control::Move_91(unsigned i) { rise_swing_leave(Rec(i), -1.0f); }
void Enemy_control::Move_92(unsigned i) { zigzag_across(Rec(i), 1.0f); }
void Enemy_control::Move_93(unsigned i) { zigzag_across(Rec(i), -1.0f); }
void Enemy_control::Move_94(unsigned i) { loop_drift(Rec(i), 1.0f); }
void Enemy_control::Move_95(unsigned i) { loop_drift(Rec(i), -1.0f); }
void Enemy_control::Move_96(unsigned i) { arc_rest_wave(Rec(i), 1.0f); }
void Enemy_control::Move_97(unsigned i) { arc_rest_wave(Rec(i), -1.0f); }

void Enemy_control::Move_98(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) {
        v.y = 15.0f;
        e.anim_row = 1;
    }
    // Eighty steps of 0.1875 take the 15 set on frame 0 down to 0 at frame 79, so the enemy rests
    // on frames 80 to 99.
    if (f >= 0 && f <= 79) v.y -= 0.1875f;
    if (f >= 100) {
        e.anim_row = 1;
        v.x = static_cast<float>(std::sin((f - 100) * pi_100));
        v.y = -1.0f;
    }
}

void Enemy_control::Move_99(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) {
        v.x = -12.0f;
        e.anim_row = 1;
    }
    if (f >= 0 && f <= 59) v.x += 0.2f;
    if (f >= 100) {
        e.anim_row = 1;
        v.y = static_cast<float>(std::sin((f - 100) * pi_100));
        v.x = 1.0f;
    }
}

void Enemy_control::Move_100(unsigned i) {
    Enemy_rec& e = Rec(i);
    if (e.frame < e.move_param) return;
    e.vel->y -= 0.1f;
    e.anim_row = 1;
}

void Enemy_control::Move_101(unsigned i) { curl(Rec(i), two_pi_100); }
void Enemy_control::Move_102(unsigned i) { arc_then_go(Rec(i), 1.0f); }
void Enemy_control::Move_103(unsigned i) { arc_then_go(Rec(i), -1.0f); }

void Enemy_control::Move_104(unsigned i) {
    Enemy_rec& e = Rec(i);
    if (e.frame < e.move_param) return;
    e.anim_row = 1;
    // The cosine runs on the enemy's full frame count, not on the time since T, so T picks the
    // phase: T = 100 starts at -4, T = 50 near 0.
    e.vel->x = 4.0f * static_cast<float>(std::cos(e.frame * pi_100));
    e.vel->y = -0.5f;
}

void Enemy_control::Move_105(unsigned i) {
    Enemy_rec& e = Rec(i);
    if (e.frame != 0) return;
    e.anim_row = 2;
    e.angle = pi_4;
    e.speed = 1.5f;
}

void Enemy_control::Move_106(unsigned i) {
    Enemy_rec& e = Rec(i);
    if (e.frame != 0) return;
    e.anim_row = 0;
    e.angle = pi3_4;
    e.speed = 1.5f;
}

void Enemy_control::Move_107(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int f = e.frame;
    const int t = e.move_param;
    if (f == 0) {
        e.vel->y = 2.0f;
    } else if (f == 45) {
        e.vel->y = 0.0f;
    } else if (in(f, 100, t + 100)) {
        // Added to the position, leaving velocity to the vertical motion. This window and the
        // block below never overlap, so the sway counts once a frame, and as both use the same f
        // it runs on unbroken when the climb starts.
        e.pos->x += 2.0f * static_cast<float>(std::cos(f * pi_100));
        e.anim_row = 1;
    }
    if (f >= t + 100) {
        e.pos->x += 2.0f * static_cast<float>(std::cos(f * pi_100));
        e.vel->y = -1.0f;
        e.anim_row = 1;
    }
}

// The mirror of entry 42: down, right, up and left.
void Enemy_control::Move_109(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int f = e.frame;
    const int t = e.move_param;
    if (f == 0) {
        e.angle = pi_2;
        e.speed = 9.0f;
    }
    // Rests clear the speed alone and each leg sets its heading anew. With T = 30: rest 50-79,
    // right 80-102, rest 103-132, up 133-160, rest 161-190, left 191-213, rest 214-243.
    if (in(f, 50, t + 50)) e.speed = 0.0f;
    if (in(f, t + 50, t + 73)) {
        e.angle = 0.0;
        e.speed = 15.0f;
    }
    if (in(f, t + 73, 2 * t + 73)) e.speed = 0.0f;
    if (in(f, 2 * t + 73, 2 * t + 101)) {
        e.angle = -pi_2;
        e.speed = 15.0f;
    }
    if (in(f, 2 * t + 101, 3 * t + 101)) e.speed = 0.0f;
    if (in(f, 3 * t + 101, 3 * t + 124)) {
        e.angle = pi;
        e.speed = 15.0f;
    }
    if (in(f, 3 * t + 124, 4 * t + 124)) e.speed = 0.0f;
    if (f >= 4 * t + 124) {
        e.angle = pi;
        e.speed = 15.0f;
    }
}

void Enemy_control::Move_110(unsigned i) { steady(Rec(i), 1.0f, 1.0f); }
void Enemy_control::Move_111(unsigned i) { steady(Rec(i), -1.0f, 1.0f); }
void Enemy_control::Move_112(unsigned i) { steady(Rec(i), 1.0f, -1.0f); }
void Enemy_control::Move_113(unsigned i) { steady(Rec(i), -1.0f, -1.0f); }
void Enemy_control::Move_114(unsigned i) { curl(Rec(i), -two_pi_100); }

void Enemy_control::Move_115(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) v.y = 5.0f;
    if (f >= 0 && f <= 100) {
        v.y -= 0.07f;
        // The brake uses up the 5 at frame 71, as 72 steps of 0.07 make 5.04; without the clamp
        // the remaining steps would turn it into a climb.
        if (v.y <= 0.0f) v.y = 0.0f;
    }
    // With T below 100 the clamp above keeps pulling the speed back to 0, so once braking is over
    // the climb stays at -0.1 until frame 100 and only then builds up.
    if (f > e.move_param) {
        e.anim_row = 0;
        v.y -= 0.1f;
    }
}
