// Movement routines of behaviour-table entries 39-79: mostly stop-and-go paths steered through the
// enemy's heading and speed, plus four that place the enemy directly (pendulum and spirals). A
// negative speed is allowed and runs the enemy against its heading.
//
// Mirrored pairs share a helper that takes the angles and sprite rows of its side explicitly, so
// every heading is the constant written for that routine rather than a difference computed from it.
#include <cmath>

#include "enemy/Enemy_control.h"
#include "enemy/Enemy_moves_common.h"

using namespace enemy_moves;

namespace {

// Entries 40 and 41: a diagonal dive braking to rest in 60 frames, a wait of T, then a slow climb.
void dive_wait_climb(Enemy_rec& e, double dive, double climb, int side_row) {
    const int f = e.frame;
    const int t = e.move_param;
    if (f == 0) {
        e.angle = dive;
        e.speed = 10.0f;
        e.anim_row = side_row;
    }
    if (in(f, 60, t + 60)) e.anim_row = 1;
    if (f < 60) e.speed -= 0.16666667f;
    if (f >= t + 60) {
        e.angle = climb;
        e.speed = 1.5f;
        e.anim_row = side_row;
    }
}

// Entries 43 and 44: a short dash, a wait, and back the other way.
void dash_and_back(Enemy_rec& e, double out, double back) {
    const int f = e.frame;
    if (f == 0) {
        e.angle = out;
        e.speed = 10.0f;
    }
    if (f == 7) e.speed = 0.0f;
    if (f >= e.move_param + 7) {
        e.angle = back;
        e.speed = 10.0f;
    }
}

// Entries 47 and 48: sink to rest, slide aside and brake to rest, wait, then climb away.
void sink_slide_climb(Enemy_rec& e, double slide, int slide_row) {
    const int f = e.frame;
    if (f == 0) {
        e.angle = pi_2;
        e.speed = 10.0f;
    }
    if (f >= 0 && f <= 14) {
        e.angle = pi_2;
        e.speed -= 0.6666667f;
    }
    if (in(f, 20, 35)) {
        e.anim_row = slide_row;
        e.angle = slide;
        e.speed += 0.6666667f;
    }
    if (in(f, 35, 50)) {
        e.anim_row = 1;
        e.angle = slide;
        e.speed -= 0.6666667f;
    }
    if (f >= e.move_param + 50) {
        e.angle = -pi_2;
        e.speed += 0.6666667f;
    }
}

// Entries 49 and 50: a diagonal dive braked by 0.5 a frame, a wait, then a sideways run on a speed
// that goes on falling below zero.
void dive_then_run(Enemy_rec& e, double dive, double run) {
    const int f = e.frame;
    if (f == 0) {
        e.angle = dive;
        e.speed = 10.0f;
    }
    if (f < 20) e.speed -= 0.5f;
    if (f >= e.move_param + 20) {
        e.angle = run;
        e.speed -= 0.6666667f;
    }
}

// Entries 51 and 52: five zigzag legs with rests between, then away. Leg a is the side the enemy
// starts to, leg b the other side.
struct Leg {
    int row;
    double angle;
};

void zigzag(Enemy_rec& e, Leg a, Leg b, Leg away) {
    const int f = e.frame;
    const int t = e.move_param;
    auto go = [&e](Leg l) {
        e.anim_row = l.row;
        e.angle = l.angle;
        e.speed = 9.0f;
    };
    auto rest = [&e] {
        e.anim_row = 1;
        e.speed = 0.0f;
    };
    if (f == 0) go(a);
    if (in(f, 20, t + 20)) rest();
    if (in(f, t + 20, t + 60)) go(b);
    if (in(f, t + 60, 2 * t + 60)) rest();
    if (in(f, 2 * t + 60, 2 * t + 100)) go(a);
    if (in(f, 2 * t + 100, 3 * t + 100)) rest();
    // Nothing holds on [3T + 100, 3T + 140), which lengthens the third rest by 40 frames.
    if (in(f, 3 * t + 140, 3 * t + 180)) go(b);
    if (in(f, 3 * t + 180, 4 * t + 180)) rest();
    if (in(f, 4 * t + 180, 4 * t + 220)) go(a);
    if (in(f, 4 * t + 220, 5 * t + 220)) rest();
    if (f >= 5 * t + 220) go(away);
}

// Entries 53 and 54: sinking while swinging 180 pixels either side of the centre.
void pendulum(Enemy_rec& e, float play_w, int phase) {
    e.angle = pi_2;
    e.pos->x = 180.0f * static_cast<float>(std::sin((e.frame + phase) * pi_200)) + play_w * 0.5f;
    e.speed = 0.5f;
}

// Entries 55-58: a dive braked to rest in 30 frames, a wait, then an accelerating exit.
void dive_rest_exit(Enemy_rec& e, double dive, double exit, int exit_row) {
    const int f = e.frame;
    const int t = e.move_param;
    if (f == 0) {
        e.angle = dive;
        e.speed = 10.0f;
    }
    if (f >= 0 && f <= 30) e.speed -= 0.33333334f;
    if (in(f, 30, t + 30)) e.speed = 0.0f;
    if (f >= t + 30) {
        e.anim_row = exit_row;
        e.angle = exit;
        e.speed += 0.2f;
    }
}

// Entries 59 and 60: an inward spiral about (W/2, 180) reaching the centre at frame 250, a wobble
// there, then an accelerating exit. m = -1 mirrors the spiral and the wobble's horizontal part.
void spiral(Enemy_rec& e, float play_w, float m, double exit) {
    const int f = e.frame;
    const int t = e.move_param;
    Float_pair& p = *e.pos;
    if (f >= 0 && f <= 250) {
        const double b = (f - 50) * pi_100;
        const float r = 200.0f - 0.8f * static_cast<float>(f);
        const float sx = r * static_cast<float>(std::sin(b));
        p.x = m > 0.0f ? sx + play_w * 0.5f : play_w * 0.5f - sx;
        p.y = r * static_cast<float>(std::cos(b)) + 180.0f;
    }
    if (in(f, 250, t + 250)) {
        p.x -= m * static_cast<float>(std::sin((f - 200) * pi_75));
        p.y -= static_cast<float>(std::cos((f - 155) * pi_55));
    }
    if (f >= t + 250) {
        e.angle = exit;
        e.speed += 0.1f;
    }
}

// Entries 61 and 62: sink to rest, then four dashes sideways on negative speed with rests between,
// then up. first and second are the dash headings in turn; the first rest of 61 also turns to 0.
void dashes(Enemy_rec& e, double first, double second, bool turn_in_first_rest) {
    const int f = e.frame;
    const int t = e.move_param;
    auto dash = [&e](double a) {
        e.angle = a;
        e.speed -= 0.5f;
    };
    if (f == 0) {
        e.angle = pi_2;
        e.speed = 10.0f;
    }
    if (in(f, 20, t + 20)) {
        if (turn_in_first_rest) e.angle = 0.0;
        e.speed = 0.0f;
    }
    if (f < 20) e.speed -= 0.5f;
    if (in(f, t + 20, t + 45)) dash(first);
    if (in(f, t + 45, 2 * t + 45)) e.speed = 0.0f;
    if (in(f, 2 * t + 45, 2 * t + 81)) dash(second);
    if (in(f, 2 * t + 81, 3 * t + 81)) e.speed = 0.0f;
    if (in(f, 3 * t + 81, 3 * t + 117)) dash(first);
    if (in(f, 3 * t + 117, 4 * t + 117)) e.speed = 0.0f;
    if (in(f, 4 * t + 117, 4 * t + 153)) dash(second);
    if (in(f, 4 * t + 153, 5 * t + 153)) e.speed = 0.0f;
    if (f >= 5 * t + 153) {
        e.angle = -pi_2;
        e.speed += 0.5f;
    }
}

// Entries 63 and 64: a shallow dive to rest, a wait, a braking dash across, a second wait, then out.
void dive_cross_out(Enemy_rec& e, double dive, double cross, double out) {
    const int f = e.frame;
    const int t = e.move_param;
    if (f == 0) {
        e.angle = dive;
        e.speed = 10.0f;
    }
    if (in(f, 30, t + 30)) e.speed = 0.0f;
    if (f < 30) e.speed -= 0.33333334f;
    if (f == t + 30) {
        e.angle = cross;
        e.speed = 10.0f;
    }
    if (in(f, t + 30, t + 85)) e.speed -= 0.18181819f;
    if (f == 2 * t + 85) {
        e.angle = out;
        e.speed = 10.0f;
    }
}

// Entries 65-72: sink to rest, dart out along the burst angle and brake, wait, then turn back.
void burst(Enemy_rec& e, double along) {
    const int f = e.frame;
    const int t = e.move_param;
    if (f == 0) {
        e.angle = pi_2;
        e.speed = 9.0f;
    }
    if (f < 40) e.speed -= 0.225f;
    if (f == 40) {
        e.angle = along;
        e.speed = 10.0f;
    }
    if (in(f, 40, 60)) e.speed -= 0.5f;
    if (in(f, 60, t + 60)) e.speed = 0.0f;
    if (f == t + 60) e.angle += pi;
    if (f >= t + 60) e.speed += 0.5f;
}

// Entries 73 and 74: a shallow dive braking to rest, a wait facing forward, then up.
void dive_rest_rise(Enemy_rec& e, double dive, int dive_row) {
    const int f = e.frame;
    const int t = e.move_param;
    if (f == 0) {
        e.anim_row = dive_row;
        e.angle = dive;
        e.speed = 12.0f;
    }
    if (f < 50) e.speed -= 0.24f;
    if (f == 50) e.anim_row = 1;
    if (in(f, 50, t + 50)) e.speed = 0.0f;
    if (f >= t + 50) {
        e.angle = -pi_2;
        e.speed += 0.33333334f;
    }
}

void fall_and_drift(Enemy_rec& e, float m) {  // entries 75 and 76
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) {
        e.anim_row = 1;
        v.y = 3.5f;
    }
    if (f >= 20) {
        v.y -= 0.03f;
        v.x -= 0.07f * m;
    }
    if (f == 30) e.anim_row = m > 0.0f ? 0 : 2;
}

void turn_down(Enemy_rec& e, double start, double step) {  // entries 77 and 78
    const int f = e.frame;
    if (f == 0) {
        e.angle = start;
        e.speed = 5.0f;
    }
    if (f >= 55 && f <= 144) e.angle += step;
}

}  // namespace

void Enemy_control::Move_39(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int f = e.frame;
    const int t = e.move_param;
    if (f == 0) {
        e.angle = pi_2;
        e.speed = 15.0f;
    }
    if (in(f, 10, t + 10)) e.speed = 0.0f;
    if (in(f, t + 10, t + 20)) e.speed = 15.0f;
    if (in(f, t + 20, 2 * t + 20)) e.speed = 0.0f;
    if (in(f, 2 * t + 20, 2 * t + 30)) e.speed = 15.0f;
    if (in(f, 2 * t + 30, 3 * t + 30)) e.speed = 0.0f;
    if (f >= 3 * t + 30) e.speed = 15.0f;
}

void Enemy_control::Move_40(unsigned i) { dive_wait_climb(Rec(i), pi_4, -pi_4, 2); }
void Enemy_control::Move_41(unsigned i) { dive_wait_climb(Rec(i), pi3_4, -pi3_4, 0); }

// Also entry 108. Down, left, up and right around the screen with waits of T between the legs.
void Enemy_control::Move_42(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int f = e.frame;
    const int t = e.move_param;
    if (f == 0) {
        e.angle = pi_2;
        e.speed = 9.0f;
    }
    if (in(f, 50, t + 50)) e.speed = 0.0f;
    if (in(f, t + 50, t + 73)) {
        e.angle = pi;
        e.speed = 15.0f;
    }
    if (in(f, t + 73, 2 * t + 73)) e.speed = 0.0f;
    if (in(f, 2 * t + 73, 2 * t + 101)) {
        e.angle = -pi_2;
        e.speed = 15.0f;
    }
    if (in(f, 2 * t + 101, 3 * t + 101)) e.speed = 0.0f;
    if (in(f, 3 * t + 101, 3 * t + 124)) {
        e.angle = 0.0;
        e.speed = 15.0f;
    }
    if (in(f, 3 * t + 124, 4 * t + 124)) e.speed = 0.0f;
    if (f >= 4 * t + 124) {
        e.angle = 0.0;
        e.speed = 15.0f;
    }
}

void Enemy_control::Move_43(unsigned i) { dash_and_back(Rec(i), 0.0, pi); }
void Enemy_control::Move_44(unsigned i) { dash_and_back(Rec(i), pi, 0.0); }

void Enemy_control::Move_45(unsigned i) {
    Enemy_rec& e = Rec(i);
    if (e.frame != 0) return;
    e.anim_row = 2;
    e.angle = pi_4;
}

void Enemy_control::Move_46(unsigned i) {
    Enemy_rec& e = Rec(i);
    if (e.frame != 0) return;
    e.anim_row = 0;
    e.angle = pi3_4;
}

void Enemy_control::Move_47(unsigned i) { sink_slide_climb(Rec(i), pi, 0); }
void Enemy_control::Move_48(unsigned i) { sink_slide_climb(Rec(i), 0.0, 2); }
void Enemy_control::Move_49(unsigned i) { dive_then_run(Rec(i), pi_4, 0.0); }
void Enemy_control::Move_50(unsigned i) { dive_then_run(Rec(i), pi3_4, pi); }

void Enemy_control::Move_51(unsigned i) { zigzag(Rec(i), {0, pi * 0.95}, {2, pi * 0.05}, {2, -pi_4}); }
void Enemy_control::Move_52(unsigned i) { zigzag(Rec(i), {2, pi * 0.05}, {0, pi * 0.95}, {0, -pi3_4}); }

void Enemy_control::Move_53(unsigned i) { pendulum(Rec(i), play_w, 0); }
void Enemy_control::Move_54(unsigned i) { pendulum(Rec(i), play_w, 200); }

void Enemy_control::Move_55(unsigned i) { dive_rest_exit(Rec(i), pi_2, pi3_4, 0); }
void Enemy_control::Move_56(unsigned i) { dive_rest_exit(Rec(i), pi_2, pi_4, 2); }
void Enemy_control::Move_57(unsigned i) { dive_rest_exit(Rec(i), pi3_4, pi, 0); }
void Enemy_control::Move_58(unsigned i) { dive_rest_exit(Rec(i), pi_4, 0.0, 2); }

void Enemy_control::Move_59(unsigned i) { spiral(Rec(i), play_w, 1.0f, -pi3_4); }
void Enemy_control::Move_60(unsigned i) { spiral(Rec(i), play_w, -1.0f, -pi_4); }

void Enemy_control::Move_61(unsigned i) { dashes(Rec(i), pi, 0.0, true); }
void Enemy_control::Move_62(unsigned i) { dashes(Rec(i), 0.0, pi, false); }

void Enemy_control::Move_63(unsigned i) { dive_cross_out(Rec(i), pi_8, pi, -pi_8); }
void Enemy_control::Move_64(unsigned i) { dive_cross_out(Rec(i), pi7_8, 0.0, -pi7_8); }

void Enemy_control::Move_65(unsigned i) { burst(Rec(i), -pi_4); }
void Enemy_control::Move_66(unsigned i) { burst(Rec(i), 0.0); }
void Enemy_control::Move_67(unsigned i) { burst(Rec(i), pi_4); }
void Enemy_control::Move_68(unsigned i) { burst(Rec(i), pi_2); }
void Enemy_control::Move_69(unsigned i) { burst(Rec(i), pi3_4); }
void Enemy_control::Move_70(unsigned i) { burst(Rec(i), pi); }
void Enemy_control::Move_71(unsigned i) { burst(Rec(i), -pi3_4); }
void Enemy_control::Move_72(unsigned i) { burst(Rec(i), -pi_2); }

void Enemy_control::Move_73(unsigned i) { dive_rest_rise(Rec(i), pi_8, 2); }
void Enemy_control::Move_74(unsigned i) { dive_rest_rise(Rec(i), pi7_8, 0); }

void Enemy_control::Move_75(unsigned i) { fall_and_drift(Rec(i), 1.0f); }
void Enemy_control::Move_76(unsigned i) { fall_and_drift(Rec(i), -1.0f); }

void Enemy_control::Move_77(unsigned i) { turn_down(Rec(i), 0.0, -pi_60); }
void Enemy_control::Move_78(unsigned i) { turn_down(Rec(i), pi, pi_60); }

void Enemy_control::Move_79(unsigned i) {
    Enemy_rec& e = Rec(i);
    if (e.frame == 0) {
        e.speed = 1.0f;
        e.angle = pi_2;
    }
    e.pos->x += 2.0f * static_cast<float>(std::sin(e.frame * two_pi_100));
}
