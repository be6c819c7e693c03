// Movement routines of behaviour-table entries 0-38: paths driven through the enemy's velocity, most
// of them in left/right pairs. Each runs before the manager's polar move and velocity add, with the
// enemy's frame as it stands at the start of the turn.
//
// A pair is one helper with a side m: +1 for the routine written first, -1 for its mirror, which
// negates every horizontal value and change (negation is exact in float, so the two stay true mirror
// images) and shows the other side's sprite row.
#include <cmath>

#include "enemy/Enemy_control.h"
#include "enemy/Enemy_moves_common.h"

using namespace enemy_moves;

namespace {

void drift_down_turn(Enemy_rec& e, float m) {  // entries 1 and 2
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) {
        v.x = -3.0f * m;
        v.y = 5.0f;
    }
    // Frame 0 falls in here too, so the first move already uses v.y = 4.93. The sink turns into a
    // rise at frame 71 and is held at -0.53 from about frame 78; the sideways speed shrinks from 3
    // to 0.7 by about frame 22.
    if (f >= 0 && f <= 150) {
        e.anim_row = side_row(0, m);
        v.y -= 0.07f;
        v.x += 0.1f * m;
        if (v.y <= -0.53f) v.y = -0.53f;
        // Multiplying by m lets one test serve both sides: for m = -1, v.x falls from 3 to 0.7
        // while v.x * m rises from -3 to -0.7.
        if (v.x * m >= -0.7f) v.x = -0.7f * m;
    }
    // The order of these tests matters: row 1 replaces the side row from frame 61, and the last
    // block puts the side row back from 151, when the enemy starts gaining speed downwards and
    // sideways without a limit.
    if (f > 60) e.anim_row = 1;
    if (f > 150) {
        e.anim_row = side_row(0, m);
        v.y += 0.05f;
        v.x -= 0.02f * m;
    }
}

void drop_then_leave(Enemy_rec& e, float m) {  // entries 3 and 4
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) v.y = 5.0f;
    if (f >= 0 && f <= 100) {
        v.y -= 0.07f;
        // 5 / 0.07 is about 71.4, so the sink ends at frame 71; without the clamp the remaining
        // frames up to 100 would turn it into a rise.
        if (v.y <= 0.0f) v.y = 0.0f;
    }
    // Independent of the brake above: with move_param = 30 the enemy moves sideways from frame 31
    // while it is still sinking.
    if (f > e.move_param) {
        e.anim_row = side_row(0, m);
        v.x = -1.5f * m;
    }
}

// Entries 7 and 9: a dash to the right that slows over 80 frames while bending vertically by bend per
// frame for 40 frames and back for 40.
void dash_right(Enemy_rec& e, float bend) {
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) {
        e.anim_row = 2;
        v.x = 12.0f;
    }
    if (f >= 0 && f < 80) {
        // 80 steps of 0.3 take 24 off the 12: v.x is about 0 after frame 39 and -12 after frame
        // 79, so the enemy turns round and leaves to the left. The row changes at frame 40 to
        // match.
        v.x -= 0.3f;
        if (f < 40) {
            v.y += bend;
        } else {
            e.anim_row = 0;
            // The first 40 steps add up to 2 and these 40 take it back, so the vertical speed ends
            // where it began.
            v.y -= bend;
        }
    }
}

// Entries 8 and 10, the partners of 7 and 9: the dash is added to what the enemy already has and the
// first half shows the front row.
void dash_left(Enemy_rec& e, float bend) {
    const int f = e.frame;
    Float_pair& v = *e.vel;
    // A v.x of 0 runs from -12 to 12, and a v.x of 2 runs from -10 to 14; dash_right overwrites
    // the old value instead.
    if (f == 0) v.x -= 12.0f;
    if (f >= 0 && f < 80) {
        v.x += 0.3f;
        if (f < 40) {
            e.anim_row = 1;
            v.y += bend;
        } else {
            e.anim_row = 2;
            v.y -= bend;
        }
    }
}

void swoop_in(Enemy_rec& e, float m) {  // entries 12 and 13
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) {
        e.anim_row = side_row(2, m);
        v.x = 10.0f * m;
        v.y = 6.0f;
    }
    // 40 steps remove 10 across and 6 down, so both speeds reach about 0 together at frame 49.
    if (f >= 10 && f < 50) {
        v.x -= 0.25f * m;
        v.y -= 0.15f;
    }
    if (f == 30) e.anim_row = 1;
    // Applied on every frame after move_param, so with a short wait it overrides both the
    // horizontal brake and the row set at frame 30.
    if (f > e.move_param) {
        e.anim_row = side_row(2, m);
        v.x = 2.0f * m;
    }
}

void wave_across(Enemy_rec& e, float m) {  // entries 14 and 15
    e.anim_row = side_row(2, m);
    e.vel->x = 3.0f * m;
    // Computed afresh from the frame number, so no rounding piles up and any earlier velocity is
    // lost. The vertical speed stays between -4 and 4 and starts at 0.
    e.vel->y = 4.0f * static_cast<float>(std::sin(e.frame * two_pi_100));
}

void fall_and_veer(Enemy_rec& e, float m) {  // entries 16 and 17
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) {
        e.anim_row = 1;
        v.y = 8.0f;
    }
    // There is no last frame: the fall turns into a rise at frame 63, and both speeds keep growing
    // for as long as the routine runs.
    if (f > 9) {
        v.x -= 0.15f * m;
        v.y -= 0.15f;
    }
    if (f == 30) e.anim_row = side_row(0, m);
}

void fall_stop_slide(Enemy_rec& e, float m) {  // entries 18 and 19
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) {
        v.y = 6.0f;
        return;
    }
    // Together with the range 90 to 109 below, this makes 40 steps of 0.3: v.y goes from 6 to
    // about 0 at frame 89 and to -6 at frame 109, so the enemy climbs again.
    if (f >= 70 && f < 90) v.y -= 0.3f;
    if (f == 70) v.x = 0.5f * m;
    if (f == 110) v.x = 0.0f;
    if (f >= 90 && f < 110) v.y -= 0.3f;
    // Ten steps cancel the climb and bring v.x to -6 * m, a level exit opposite to the short
    // slide.
    if (f >= 160 && f < 170) {
        v.x -= 0.6f * m;
        v.y += 0.6f;
    }
}

void rise_and_curve(Enemy_rec& e, float m) {  // entries 20 and 21
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) v.y = -6.0f;
    e.anim_row = f < 60 ? 1 : side_row(0, m);
    // Twenty steps trade the climb for sideways speed: v.y goes from -6 to about 0 while v.x
    // changes by -6 * m.
    if (f >= 60 && f < 80) {
        v.y += 0.3f;
        v.x -= 0.3f * m;
    }
}

void settle_then_leave(Enemy_rec& e, float m) {  // entries 22 and 23
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) v.y = 2.0f;
    if (f == 45) v.y = 0.0f;
    // Must follow the stop: with move_param = 0 both fall on frame 45, and the exit has to be
    // written last to win.
    if (f == e.move_param + 45) {
        v.x = -1.0f * m;
        v.y = -1.0f;
        e.anim_row = side_row(0, m);
    }
}

void dash_and_return(Enemy_rec& e, float m) {  // entries 24 and 25
    const int f = e.frame;
    const int t = e.move_param;
    Float_pair& v = *e.vel;
    if (f == 0) {
        e.anim_row = side_row(0, m);
        v.x -= 12.0f * m;
    }
    // With t = 20, frames 20 to 29 remove the 12 and the enemy rests up to frame 220.
    if (f >= t && f < t + 10) v.x += 1.2f * m;
    if (f == t + 10) e.anim_row = 1;
    if (f > t + 200) {
        e.anim_row = side_row(0, m);
        // This has the sign of the first dash, so the enemy goes on in the same direction, ever
        // faster.
        v.x -= 1.2f * m;
    }
}

// Entries 28-31: a loop after a dash to the left (m = +1) or right; turn = +1 loops upwards first,
// -1 downwards.
void loop(Enemy_rec& e, float m, float turn) {
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) {
        e.anim_row = side_row(0, m);
        v.x = -12.0f * m;
        return;
    }
    // Each of the four phases changes both speeds by 12. For m = 1 and turn = 1, starting with v.y
    // = 0, the velocity runs (-12, 0), (0, -12), (12, 0), (0, 12) and back to (-12, 0). The phases
    // must stay equal in length and adjoining for the loop to close.
    if (f >= 17 && f < 37) {
        v.x += 0.6f * m;
        v.y -= 0.6f * turn;
    }
    if (f >= 37 && f < 57) {
        v.x += 0.6f * m;
        v.y += 0.6f * turn;
    }
    if (f >= 57 && f < 77) {
        v.x -= 0.6f * m;
        v.y += 0.6f * turn;
    }
    if (f >= 77 && f < 97) {
        v.x -= 0.6f * m;
        v.y -= 0.6f * turn;
    }
}

void rise_and_hook(Enemy_rec& e, float m) {  // entries 32 and 33
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) {
        v.y = -12.0f;
        return;
    }
    // Ten steps of 1.2 use up the whole climb and turn it into a level run of 12 to the side.
    if (f >= 30 && f < 40) {
        v.y += 1.2f;
        v.x -= 1.2f * m;
    }
}

void brake_then_drift(Enemy_rec& e, float m) {  // entries 35 and 36
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) v.y = 5.0f;
    if (f < 50) v.y -= 0.1f;
    // Placed after the brake, which needs 50 frames to use up the 5, so that a smaller move_param
    // cuts it short and sets both speeds outright.
    if (f >= e.move_param) {
        e.anim_row = side_row(0, m);
        v.x = -1.5f * m;
        v.y = 0.3f;
    }
}

}  // namespace

// Sets no field, so the enemy keeps the heading, speed and velocity it already has.
void Enemy_control::Move_0(unsigned i) { Rec(i); }

void Enemy_control::Move_1(unsigned i) { drift_down_turn(Rec(i), 1.0f); }
void Enemy_control::Move_2(unsigned i) { drift_down_turn(Rec(i), -1.0f); }
void Enemy_control::Move_3(unsigned i) { drop_then_leave(Rec(i), 1.0f); }
void Enemy_control::Move_4(unsigned i) { drop_then_leave(Rec(i), -1.0f); }

void Enemy_control::Move_5(unsigned i) {
    Enemy_rec& e = Rec(i);
    // Only the heading and row are set, once; how fast the enemy goes depends on the speed already
    // in its record.
    if (e.frame != 0) return;
    e.angle = 0.0;
    e.anim_row = 2;
}

void Enemy_control::Move_6(unsigned i) {
    Enemy_rec& e = Rec(i);
    if (e.frame != 0) return;
    e.angle = pi;
    e.anim_row = 0;
}

// A negative bend curves the dash upwards (entries 7 and 8), a positive one downwards (9 and 10).
void Enemy_control::Move_7(unsigned i) { dash_right(Rec(i), -0.05f); }
void Enemy_control::Move_8(unsigned i) { dash_left(Rec(i), -0.05f); }
void Enemy_control::Move_9(unsigned i) { dash_right(Rec(i), 0.05f); }
void Enemy_control::Move_10(unsigned i) { dash_left(Rec(i), 0.05f); }

void Enemy_control::Move_11(unsigned i) {
    Enemy_rec& e = Rec(i);
    if (e.frame == 0) e.vel->y = 6.0f;
}

void Enemy_control::Move_12(unsigned i) { swoop_in(Rec(i), 1.0f); }
void Enemy_control::Move_13(unsigned i) { swoop_in(Rec(i), -1.0f); }
void Enemy_control::Move_14(unsigned i) { wave_across(Rec(i), 1.0f); }
void Enemy_control::Move_15(unsigned i) { wave_across(Rec(i), -1.0f); }
void Enemy_control::Move_16(unsigned i) { fall_and_veer(Rec(i), 1.0f); }
void Enemy_control::Move_17(unsigned i) { fall_and_veer(Rec(i), -1.0f); }
void Enemy_control::Move_18(unsigned i) { fall_stop_slide(Rec(i), 1.0f); }
void Enemy_control::Move_19(unsigned i) { fall_stop_slide(Rec(i), -1.0f); }
void Enemy_control::Move_20(unsigned i) { rise_and_curve(Rec(i), 1.0f); }
void Enemy_control::Move_21(unsigned i) { rise_and_curve(Rec(i), -1.0f); }
void Enemy_control::Move_22(unsigned i) { settle_then_leave(Rec(i), 1.0f); }
void Enemy_control::Move_23(unsigned i) { settle_then_leave(Rec(i), -1.0f); }
void Enemy_control::Move_24(unsigned i) { dash_and_return(Rec(i), 1.0f); }
void Enemy_control::Move_25(unsigned i) { dash_and_return(Rec(i), -1.0f); }

void Enemy_control::Move_26(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int f = e.frame;
    const int t = e.move_param;
    Float_pair& v = *e.vel;
    if (f == 0) {
        e.anim_row = 0;
        v.y += 12.0f;
    }
    // Twenty steps remove the 12 added at frame 0. With t = 10 the enemy brakes over frames 10 to
    // 29, changes row at 20 and climbs from 311 with no speed limit.
    if (f >= t && f < t + 20) v.y -= 0.6f;
    if (f == t + 10) e.anim_row = 1;
    if (f > t + 300) {
        e.anim_row = 0;
        v.y -= 0.5f;
    }
}

void Enemy_control::Move_27(unsigned i) {
    Enemy_rec& e = Rec(i);
    if (e.frame == 0) e.vel->y = 2.0f;
}

void Enemy_control::Move_28(unsigned i) { loop(Rec(i), 1.0f, 1.0f); }
void Enemy_control::Move_29(unsigned i) { loop(Rec(i), -1.0f, 1.0f); }
void Enemy_control::Move_30(unsigned i) { loop(Rec(i), 1.0f, -1.0f); }
void Enemy_control::Move_31(unsigned i) { loop(Rec(i), -1.0f, -1.0f); }
void Enemy_control::Move_32(unsigned i) { rise_and_hook(Rec(i), 1.0f); }
void Enemy_control::Move_33(unsigned i) { rise_and_hook(Rec(i), -1.0f); }

void Enemy_control::Move_34(unsigned i) {
    Enemy_rec& e = Rec(i);
    if (e.frame == 0) e.vel->y = 8.0f;
}

void Enemy_control::Move_35(unsigned i) { brake_then_drift(Rec(i), 1.0f); }
void Enemy_control::Move_36(unsigned i) { brake_then_drift(Rec(i), -1.0f); }

void Enemy_control::Move_37(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int f = e.frame;
    Float_pair& v = *e.vel;
    if (f == 0) {
        v.x = 5.0f;
        return;
    }
    // 30 steps of 0.33 turn v.x from 5 to about -4.9, crossing 0 at frame 86. Meanwhile v.y goes
    // to -3 and back to about 0, so the enemy makes a U-turn upwards and leaves to the left.
    if (f > 70 && f <= 100) v.x -= 0.33f;
    if (f > 70 && f <= 85) v.y -= 0.2f;
    if (f > 85 && f <= 100) v.y += 0.2f;
}

void Enemy_control::Move_38(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int f = e.frame;
    if (f == 0) e.vel->y = 2.5f;
    if (f == 100) e.vel->y = 0.0f;
    // Comes last so that a move_param of 0, which puts the stop and the climb on the same frame
    // 100, still ends in the climb.
    if (f == e.move_param + 100) e.vel->y = -1.5f;
}
