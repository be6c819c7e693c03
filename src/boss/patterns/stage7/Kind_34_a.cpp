// Boss kind 34, the first six phases: thrown spinners that turn on the player, guide lines sweeping in
// from the four edges with rippling walls behind them, bursting spinners, a spiral of dashing lasers,
// bullets running round the field's ellipse and rings of zig-zagging lasers that shed sparks.
#include "boss/patterns/stage7/Kind_34.h"

using namespace kind34;

namespace {

// What a spinner turns into where it lets go: a bullet at rest on (x, y), with the spinner's value,
// that state 2 speeds up along its angle.
void Launcher(Boss_control& b, float x, float y, double angle, int value) {
    Bullet_rec& c = Fire_at(b, x, y, 12).r;
    c.state = 2;
    c.angle = angle;
    c.speed = 0.0f;
    c.draw_mode = 1.0f;
    c.value = value;
    c.grace = 60;
}

// ---------------------------------------------------------------- phase 1's guide lines and walls

constexpr int Guide_left_right = 1;
constexpr int Guide_top_bottom = 2;
constexpr int Wall_segment = 3;

// The anchor of guide line i on its edge (left, top, right, bottom): a random point of that edge.
Float_pair Guide_anchor(const Boss_control& b, int i) {
    const float W = b.play_w, H = b.play_h;
    switch (i) {
        case 0:
            return {0.0f, Rand_sym_float(H / 2.0f) + H / 2.0f};
        case 1:
            return {Rand_sym_float(W / 2.0f) + W / 2.0f, 0.0f};
        case 2:
            return {W, Rand_sym_float(H / 2.0f) + H / 2.0f};
        default:
            return {Rand_sym_float(W / 2.0f) + W / 2.0f, H};
    }
}

// A guide line orbits its edge point from 1000 out; it points at (W/2, W/2), a point above the field's
// centre, so the lines from the bottom edge come in steeper than the others.
void Spawn_guide(Boss_control& b, int i) {
    Beam l = Spawn_laser(b);
    Laser_rec& r = l.r;
    r.orbit = 1;
    r.orbit_radius = 1000.0f;
    const Float_pair a = Guide_anchor(b, i);
    r.anchor_x = a.x;
    r.anchor_y = a.y;
    r.length = 3000.0f;
    r.width = 2.0f;
    const float half_w = b.play_w / 2.0f;
    // Towards (W/2, W/2), rounded through float from the float positions as every direction of the
    // game's routines is.
    const double toward = static_cast<double>(Atan2_float(half_w - r.anchor_y, half_w - r.anchor_x));
    r.angle = toward;
    r.orbit_angle = toward;
    r.speed = 0.0f;
    r.hits_on = 0;
    r.hit_ratio = 0.6f;
    r.state = i % 2 == 0 ? Guide_left_right : Guide_top_bottom;
    r.draw_mode = 1.0f;
    r.is_protected = 1;
    r.value = b.Random_bullet_value();
}

// The ring a guide line leaves on its edge point as it turns harmful.
void Guide_ring(Boss_control& b, const Laser_rec& guide) {
    const float ax = guide.anchor_x, ay = guide.anchor_y;
    const int n = By_raw(b, 15, 40);
    for (int k = 0; k < n; ++k) {
        Bullet_rec& r = Fire_at(b, ax, ay, 3).r;
        r.state = 1;
        r.angle = Two_pi * k / n;
        const float jitter = Rand_sym_float(0.5f);
        r.speed = jitter + 1.0f;
        r.draw_mode = 1.0f;
        r.value = b.Random_bullet_value();
        r.grace = 180;
        if (k == 0) Flash(r);
        Sound(Sound_shot);
    }
}

// Twenty segments each way along the edge from the anchor; each waits 10 + 5e frames (a negative age)
// before it grows across the edge, so the wall ripples outwards. The two e = 0 segments coincide.
void Wall(Boss_control& b, const Laser_rec& guide) {
    const float ax = guide.anchor_x, ay = guide.anchor_y;
    const bool across_side = guide.state == Guide_left_right;
    const float W = b.play_w, H = b.play_h;
    for (int j = 0; j < 2; ++j) {
        const float g = j == 0 ? 1.0f : -1.0f;
        for (int e = 0; e < 20; ++e) {
            Laser_rec& r = Spawn_laser(b).r;
            r.graphic = 79;
            if (across_side) {
                r.angle = 0.0;
                *r.pos = Float_pair{ax, ay + (H / 20.0f) * static_cast<float>(e) * g};
                r.width = H / 20.0f;
            } else {
                r.angle = Half_pi;
                *r.pos = Float_pair{ax + (W / 20.0f) * static_cast<float>(e) * g, ay};
                r.width = W / 20.0f;
            }
            r.length = 2.0f;
            r.speed = 0.0f;
            r.hits_on = 1;
            r.hit_ratio = 0.9f;
            r.state = Wall_segment;
            r.draw_mode = 3.0f;
            r.is_protected = 1;
            r.grace = 100;
            r.colour_override = 0;
            r.frame = -10 - 5 * e;
            r.value = b.Random_bullet_value();
        }
    }
}

void Step_guide(Boss_control& b, int i, Laser_rec& r) {
    const int a = r.frame;
    if (a < 40) r.length -= 62.5f;
    if (a >= 40) {
        if (a < 45) r.width += 3.0f;
        r.hits_on = 1;
        r.orbit_radius -= 50.0f;
    }
    if (a >= 45 && a <= 54) {
        Sound(Sound_bone);
        r.hits_on = 1;
    }
    if (a >= 75 && a <= 79) {
        r.width -= 3.0f;
        r.hits_on = 0;
    }
    if (a == 40) Guide_ring(b, r);
    if (a == 45) Wall(b, r);
    if (a == 80) b.lasers->Remove(i);
}

void Step_wall(Boss_control& b, int i, Laser_rec& r) {
    const int a = r.frame;
    if (a < 0) return;
    const float G = By_raw(b, 230.0f, 300.0f);
    if (a == 0) {
        Sound(Sound_shot);
        Sound(Sound_shot_2);
        Sound(Sound_laser_3);
    }
    if (a <= 14) {
        r.length += G / 15.0f;
    } else {
        r.length -= G / 15.0f;
        if (a >= 30) b.lasers->Remove(i);
    }
}

// ---------------------------------------------------------------- phase 3 and 5's lasers

// A small laser at the boss with the values both spiral phases give theirs.
Laser_rec& Dart(Boss_control& b, float size, double angle, int state, float step) {
    Laser_rec& r = Laser_at_boss(b).r;
    r.width = size;
    r.length = size;
    r.angle = angle;
    r.hits_on = 1;
    r.hit_ratio = 0.6f;
    r.state = state;
    r.draw_mode = 1.0f;
    r.is_protected = 0;
    r.value = b.Random_bullet_value();
    Step_size(r) = step;
    return r;
}

// The walk of a spinner phase: state 1 takes the phase's own step (which may let the bullet go into
// state 2), and what has been let go (state 2) speeds up by `gain` each frame.
template <class Step>
void Walk_spinners(Boss_control& b, float gain, Step&& step) {
    Walk_bullets(b, [&](int i, Bullet_rec& r) {
        switch (r.state) {
            case 1:
                step(i, r);
                break;
            case 2:
                r.speed += gain;
                break;
            default:
                break;
        }
    });
}

}  // namespace

void Boss_control::Pattern_34_0() {
    const int t = body1->t;
    if (t % By_raw(*this, 30, 5) == 0) {
        for (int j = 0; j < 2; ++j) {
            const float side = j == 0 ? 1.0f : -1.0f;
            Bullet_rec& r = Thrown_spinner(*this, side, 3.0f);
            Turn_sign(r) = side;
            r.grace = 180;
            Flash(r);
            Sound(Sound_shot);
        }
    }
    const float gain = By_raw(*this, 0.25f, 0.5f);
    Walk_spinners(*this, gain, [&](int i, Bullet_rec& r) {
        r.angle += Turn_sign(r) * (Pi / 10);
        r.vel->y += 0.1f;
        // The pull of this frame is already in the drift when it stops.
        if (r.frame == 100) {
            *r.vel = Float_pair{};
            r.angle = Angle_bullet_to_player(i);
            r.speed = 0.0f;
            r.state = 2;
        }
    });
}

void Boss_control::Pattern_34_1() {
    const int t = body1->t;
    if (t % By_raw(*this, 100, 50) == 0) {
        // A draw the lines never use, kept because it is part of the sequence.
        (void)Rand_sym_double(Half_pi);
        for (int i = 0; i < 4; ++i) {
            Spawn_guide(*this, i);
            Sound(Sound_laser_2);
        }
    }
    Walk_lasers(*this, [&](int i, Laser_rec& r) {
        if (r.state == Guide_left_right || r.state == Guide_top_bottom)
            Step_guide(*this, i, r);
        else if (r.state == Wall_segment)
            Step_wall(*this, i, r);
    });
}

void Boss_control::Pattern_34_2() {
    const int t = body1->t;
    if (t % 100 == 0) Random_move(*this, 20.0f, 50.0f, play_w - 20.0f, 150.0f, 100.0f, 100);
    if (t % By_raw(*this, 40, 10) == 0) {
        Bullet_rec& r = Fire(*this, 12).r;
        r.state = 1;
        r.angle = Rand_sym_double(Two_pi);
        r.use_move_angle = 1;
        r.move_angle = Aim_from_boss(*this);
        r.speed = 4.0f;
        r.draw_mode = 1.0f;
        r.value = Random_bullet_value();
        Turn_sign(r) = Sign_below_zero(Rand_sym_int(100));
        r.grace = 180;
        Flash(r);
        Sound(Sound_shot);
    }
    const int n = By_raw(*this, 2, 4);
    const float gain = By_raw(*this, 0.15f, 0.4f);
    Walk_spinners(*this, gain, [&](int i, Bullet_rec& r) {
        r.angle += Turn_sign(r) * (Pi / 5);
        if (r.frame == 80) {
            const float x = r.pos->x, y = r.pos->y;
            const int value = r.value;
            const double aim = Aim_from(*this, x, y);
            for (int k = 0; k < n; ++k) Launcher(*this, x, y, aim + Two_pi * k / n, value);
            bullets->Remove(i);
        }
    });
}

void Boss_control::Pattern_34_3() {
    const int t = body1->t;
    const int a = t % 400;
    if (!Raw4(*this) || a < 100) {
        Dart(*this, 10.0f, 0.06283185307178 * a, 1, 0.0f);  // 2 pi / 100 as its decimal
        Sound(Sound_bone);
    }
    if (a == By_raw(*this, 200, 100)) {
        const int n = By_raw(*this, 10, 30);
        const float step = By_raw(*this, 10.0f, 15.0f);
        for (int k = 0; k < n; ++k) {
            Dart(*this, 10.0f, Two_pi * k / n, 1, step);
            Sound(Sound_bone);
        }
    }
    const float growth = By_raw(*this, 2.0f, 4.0f);
    Walk_lasers(*this, [&](int, Laser_rec& r) {
        if (r.state != 1 && r.state != 2) return;
        const int p = r.frame % 100;
        if (p == 0) Step_size(r) += growth;
        const float s = Step_size(r);
        if (p < 15) {
            r.speed += s / 15.0f;
            r.length += s * 15.0f / 15.0f;
            r.width += 1.0f / 3.0f;
            Sound(Sound_shot);
        } else if (p < 30) {
            r.speed -= s / 15.0f;
            r.length -= s * 15.0f / 15.0f;
            r.width -= 1.0f / 3.0f;
        }
        if (p == 30) r.angle = Aim_from(*this, r.pos->x, r.pos->y);
    });
}

void Boss_control::Pattern_34_4() {
    const int t = body1->t;
    const float W = play_w, H = play_h;
    if (t % By_raw(*this, 25, 5) == 0) {
        const float x = static_cast<float>(W / 2.0f + 180.0 * std::cos(-Half_pi));
        const float y = static_cast<float>(H / 2.0f + 180.0 * std::sin(-Half_pi));
        Bullet_rec& r = Fire_at(*this, x, y, 12).r;
        r.state = 1;
        r.angle = Rand_sym_double(Two_pi);
        r.speed = 0.0f;
        r.draw_mode = 1.0f;
        r.value = Random_bullet_value();
        Turn_sign(r) = Sign_below_zero(Rand_sym_int(100));
        const float release = Rand_sym_float(140.0f);
        Release_age(r) = release + 150.0f;
        r.grace = 180;
        Flash(r);
        Sound(Sound_shot);
    }
    const float gain = By_raw(*this, 0.15f, 0.3f);
    Walk_spinners(*this, gain, [&](int i, Bullet_rec& r) {
        const double sign = Turn_sign(r);
        r.angle += sign * Two_pi / 15;
        // Round the ellipse inscribed in the field, from the top middle, 400 frames a circuit.
        const double g = r.frame * Pi / 200 - Half_pi;
        r.pos->x = static_cast<float>(std::cos(g) * W * 0.5 * sign + W / 2.0f);
        r.pos->y = static_cast<float>(std::sin(g) * H * 0.5 + H / 2.0f);
        if (r.frame == static_cast<int>(Release_age(r))) {
            const float x = r.pos->x, y = r.pos->y;
            const int value = r.value;
            const double aim = Angle_bullet_to_player(i);
            Launcher(*this, x, y, aim, value);
            Sound(Sound_shot_2);
            bullets->Remove(i);
        }
    });
}

void Boss_control::Pattern_34_5() {
    const int t = body1->t;
    const int C = By_raw(*this, 200, 100);
    const int b = t % C;
    double& aim = body1->work[0];
    if (b == 0) aim = Aim_from_boss(*this);
    const int n = By_raw(*this, 10, 20);
    auto ring = [&](double offset, int state) {
        for (int k = 0; k < n; ++k) {
            Dart(*this, 5.0f, Two_pi * k / n + offset, state, 10.0f);
            Sound(Sound_laser_2);
        }
    };
    // The windows run on t mod C but the 3-frame gate on t, so the firing frames shift each cycle.
    if (b < 30 && t % 3 == 0) ring(aim - Pi / 4, 1);
    if (b >= C / 2 && b < C / 2 + 30 && t % 3 == 0) ring(aim + Pi / 4, 2);
    if (t % By_raw(*this, 60, 10) == 0) {
        const double e = Rand_sym_double(Two_pi);
        const int m = By_raw(*this, 30, 60);
        for (int k = 0; k < m; ++k) {
            Bullet_rec& r = Fire(*this, 12).r;
            r.state = 0;
            r.angle = Two_pi * k / m + e;
            const float jitter = Rand_sym_float(2.0f);
            r.speed = jitter + 3.0f;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 1) return;
        if (r.frame >= 10)
            bullets->Remove(i);
        else
            r.scale -= static_cast<double>(0.1f);
    });
    Walk_lasers(*this, [&](int, Laser_rec& r) {
        if (r.state != 1 && r.state != 2) return;
        const int f = r.frame % 20;
        const int d = r.frame % 40;
        const float s = Step_size(r);
        if (f == 16) Sound(Sound_bone);
        if (f < 16) {
            r.speed += s * 0.0625f;
            r.length += s * 6.0f * 0.0625f;
            r.width += 0.3125f;
        } else {
            r.speed -= s * 0.25f;
            r.length -= s * 6.0f * 0.25f;
            r.width -= 1.25f;
        }
        const double turn = r.state == 1 ? Half_pi : -Half_pi;
        if (d == 0) r.angle += turn;
        if (d == 20) r.angle -= turn;
        if (f == 0) {
            Bullet_rec& s_r = Fire_at(*this, r.pos->x, r.pos->y, 3).r;
            s_r.angle = Rand_sym_double(Two_pi);
            s_r.state = 1;
            s_r.speed = 0.0f;
            s_r.draw_mode = 3.0f;
            s_r.value = r.value;
            s_r.grace = 0;
            s_r.is_protected = 1;
            Sound(Sound_shot);
        }
    });
}
