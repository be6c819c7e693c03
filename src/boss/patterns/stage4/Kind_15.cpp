// Boss kind 15: ring formations carried across the screen on a drifting centre, gravity bullets that
// bounce from wall to floor to wall, wide spinning bolts and needle bolts.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr double Turn_900 = 0.006981317007975556;  // a full turn in 900 frames
constexpr double Turn_1300 = 0.00483321946706;     // a full turn in 1300 frames

// A formation bullet keeps its slot in the ring (work3), the ring's centre (work4, work5), its mirror
// sign (work6) and base angle (work7); the centre's heading rides in the second angle, which the pool
// keeps in range but never moves by.
void fire_formation(Boss_control& b, int n, int state, float cx, float cy, double heading, float mirror,
                    double base) {
    for (int i = 0; i < n; ++i) {
        Bullet_rec& r = Fire_onto(b, 3, cx, cy);
        r.state = state;
        r.angle = 0.0;
        r.speed = 0.0f;
        r.grace = 999;
        r.draw_mode = 1.0f;
        r.value = b.Random_bullet_value();
        r.work3 = static_cast<float>(i);
        r.work4 = cx;
        r.work5 = cy;
        r.work6 = mirror;
        r.work7 = static_cast<float>(base);
        r.move_angle = heading;
        Flash(r);
        Sound(39);
    }
}

// Carries the centre a pixel along its heading and puts the bullet on the ring: the radius grows by
// two thirds of a pixel a frame (or one pixel) up to 200 while the ring turns by w a frame.
void move_formation(Bullet_rec& r, int n, double w, bool unit_growth) {
    const int g = r.frame;
    r.work4 += static_cast<float>(std::cos(r.move_angle));
    r.work5 += static_cast<float>(std::sin(r.move_angle));
    float radius = 200.0f;
    if (unit_growth) {
        if (g < 200) radius = static_cast<float>(g);
    } else if (g < 300) {
        radius = static_cast<float>(g) * 0.6666667f;
    }
    const double theta = r.work3 * (6.283185307178 / n) + g * w + r.work7;
    r.pos->x = static_cast<float>(r.work4 + r.work6 * radius * std::cos(theta));
    r.pos->y = static_cast<float>(r.work5 + radius * std::sin(theta));
}

// A formation bullet changes picture twice as it ages.
void regraphic(Bullet_rec& r, int first, int second) {
    if (r.frame == first) {
        r.graphic = 10;
    } else if (r.frame == second) {
        r.graphic = 19;
    } else {
        return;
    }
    Flash(r);
    Sound(40);
}

// A gravity bullet thrown in from the right wall at the height the burst drew.
void fire_gravity(Boss_control& b, int state, int colour) {
    const float y0 = static_cast<float>(b.body1->work[0]) + 0.0f;
    Bullet_rec& r = Fire(b, 8).r;
    r.pos->x = b.play_w;
    r.pos->y = y0;
    r.state = state;
    r.colour = colour;
    r.vel->x = -6.0f;
    r.vel->y = 2.0f;
    r.angle = Atan2_float(r.vel->y, r.vel->x);
    r.speed = 0.0f;
    r.draw_mode = 3.0f;
    r.value = b.Random_bullet_value();
    r.work3 = 0.0f;
    Flash(r);
    Sound(39);
}

// Three legs, counted in work3: falling right (bouncing on the right wall) until the floor kicks it up
// and left, then falling to the floor (bouncing) until the left wall kicks it up and right, then
// falling left against the left wall while it rises off the top. A leg raised in this frame runs now.
void steer_gravity(Boss_control& b, Bullet_rec& r) {
    const float W = b.play_w, H = b.play_h;
    Float_pair& v = *r.vel;
    if (r.work3 == 0.0f) {
        v.x += 0.2f;
        r.angle = Atan2_float(v.y, v.x);
        if (r.pos->x > W) {
            r.pos->x = W;
            v.x = -v.x;
        }
        if (r.pos->y >= H) {
            v.y = -6.0f;
            v.x = -2.0f;
            r.work3 += 1.0f;
        }
    }
    if (r.work3 == 1.0f) {
        v.y += 0.2f;
        r.angle = Atan2_float(v.y, v.x);
        if (r.pos->x <= 0.0f) {
            v.y = -2.0f;
            v.x = 6.0f;
            r.work3 += 1.0f;
        }
        if (r.pos->y > H) {
            r.pos->y = H;
            v.y = -v.y;
        }
    }
    if (r.work3 == 2.0f) {
        v.x -= 0.2f;
        r.angle = Atan2_float(v.y, v.x);
        if (r.pos->x < 0.0f) {
            r.pos->x = 0.0f;
            v.x = -v.x;
        }
    }
}

// The wide bolt: a large spinning laser that only its routine removes.
Laser_rec& spawn_wide(Boss_control& b, float speed) {
    Laser_rec& l = Spawn_laser(b).r;
    l.graphic = 9;
    l.colour_override = 0;
    l.angle = Rand_sym_double(Half_pi);
    l.length = 128.0f;
    l.width = 26.0f;
    l.hits_on = 1;
    l.hit_ratio = 0.8f;
    l.state = 1;
    l.draw_mode = 0.0f;
    l.is_protected = 1;
    l.value = b.Random_bullet_value();
    l.speed = speed;
    return l;
}

float mirror_from_draw() {
    const int s = Rand_sym_int(10);
    return s < 0 ? 1.0f : -1.0f;
}

}  // namespace

void Boss_control::Pattern_15_0() {
    const int t = body1->t;
    const int L = level;
    const int n = 3 * L + 11;
    const int p = 270 - 40 * L;
    if (t % p == 0 || t % (30 * (8 - L)) == p / 2) {
        const double a = Ring_base();
        if (t % 200 == 0) {
            fire_formation(*this, n, 1, 0.0f, 0.0f, 0.78539816339725, 1.0f, a);
        } else {
            fire_formation(*this, n, 1, play_w, 0.0f, 2.3561944901917498, -1.0f, a);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        move_formation(r, n, Turn_900, false);
        regraphic(r, 200, 400);
    });
}

void Boss_control::Pattern_15_1() {
    const int t = body1->t;
    const int L = level;
    const int e = t % 300;
    const float px = Player_at(*this).x;
    if (e % (60 - 10 * L) == 0) {
        const Float_pair at = Boss_at(*this);
        Laser_rec& l = Spawn_laser(*this).r;
        l.graphic = 4;
        l.colour = 4;
        *l.pos = at;
        const int s = Rand_sym_int(10);
        const float sign = s < 0 ? 1.0f : -1.0f;
        const float kick = Rand_sym_float(1.0f);
        l.vel->x = sign * (kick + 2.0f);
        l.vel->y = -4.0f;
        l.angle = Atan2_float(l.vel->y, l.vel->x);
        l.length = 10.0f * static_cast<float>(L) + 20.0f;
        l.width = 12.0f;
        l.speed = 0.0f;
        l.hits_on = 1;
        l.state = 1;
        l.draw_mode = 1.0f;
        l.is_protected = 0;
        l.grace = 300;
        l.aux1 = l.vel->x;
        l.value = Random_bullet_value();
        Flash(l);
        Sound(39);
    }
    if (e % (190 - 30 * L) == 0) {
        const double a = Ring_base();
        const float cx = Rand_sym_float(play_w / 2.0f) + play_w / 2.0f;
        fire_formation(*this, 2 * L + 12, 1, cx, 0.0f, Half_pi, e == 0 ? 1.0f : -1.0f, a);
    }
    // The needles lean towards the player's column and shrink through zero, so they grow again the other
    // way round (the pool builds a negative length with its ends swapped, and still hits with it).
    const float lean = static_cast<float>(L) * 0.016666668f + 0.05f;
    const float fall = (static_cast<float>(L) * 0.6666667f + 2.0f) / 30.0f;
    const float shrink = (10.0f * static_cast<float>(L) + 20.0f) / 30.0f;
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1) return;
        if (l.pos->x >= px) {
            l.vel->x -= lean;
        } else {
            l.vel->x += lean;
        }
        l.vel->y += fall;
        l.angle = Atan2_float(l.vel->y, l.vel->x);
        l.length -= shrink;
    });
    const int n = 2 * L + 12;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        move_formation(r, n, Turn_1300, false);
        regraphic(r, 200, 400);
    });
}

void Boss_control::Pattern_15_2() {
    const int t = body1->t;
    const int L = level;
    const int n = 3 * L + 11;
    if (t % 200 == 0) Random_move(*this, 20.0f, 20.0f, play_w - 20.0f, 100.0f, 100.0f, 100);
    if (t % (190 - 30 * L) == 0) {
        const double a = Ring_base();
        const float m = mirror_from_draw();
        const Float_pair at = Boss_at(*this);
        fire_formation(*this, n, 1, at.x, at.y, Aim_from_boss(*this), m, a);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        move_formation(r, n, Turn_900, true);
        regraphic(r, 100, 200);
    });
}

void Boss_control::Pattern_15_3() {
    const int t = body1->t;
    const int L = level;
    const int p = 130 - 30 * L;
    const int n = 3 * L + 9;
    if (t % p == 0) body1->work[0] = Rand_sym_float(50.0f);
    if (t % p <= 20 && t % 2 == 0) fire_gravity(*this, 1, 1);
    if (t % (290 - 30 * L) == 0) {
        const double a = Rand_sym_double(Half_pi);
        const float m = mirror_from_draw();
        const Float_pair at = Boss_at(*this);
        fire_formation(*this, n, 2, at.x, at.y, Aim_from_boss(*this) + a, m, a);
    }
    const float W = play_w, H = play_h;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int st = r.state;
        if (st == 1) {
            steer_gravity(*this, r);
        } else if (st == 2 || st == 3) {
            move_formation(r, n, Turn_1300, false);
            // The centre is not brought back inside: one that leaves across a corner rebounds off both
            // edges in this frame and is done rebounding.
            const bool hits[4] = {r.work4<0.0f, r.work4> W, r.work5<0.0f, r.work5> H};
            for (int k = 0; k < 4; ++k) {
                if (!hits[k]) continue;
                r.move_angle = k < 2 ? Pi - r.move_angle : -r.move_angle;
                r.graphic = st == 2 ? 10 : 19;
                Flash(r);
                Sound(40);
                r.state += 1;
            }
        } else if (st == 4) {
            move_formation(r, n, Turn_1300, false);
        }
    });
}

void Boss_control::Pattern_15_4() {
    const int t = body1->t;
    const int L = level;
    const int p = 290 - 30 * L;
    const int n = 3 * L + 12;
    if (t % p == 0 || t % p == p / 2) {
        const double a = Ring_base();
        const float sense = t % 200 == 0 ? 1.0f : -1.0f;
        fire_formation(*this, n, 1, 0.0f, 0.0f, Half_pi, sense, a);
        fire_formation(*this, n, 1, play_w, 0.0f, Half_pi, -sense, a);
    }
    if (t % (30 * (6 - L)) == 0) {
        const double a = Ring_base();
        const int m = 7 * L + 19;
        for (int i = 0; i < m; ++i) {
            Bullet_rec& r = Fire(*this, 8).r;
            r.state = 0;
            r.angle = 6.283185307178 / m * i + a;
            r.speed = 1.0f;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(39);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        move_formation(r, n, Turn_1300, false);
        regraphic(r, 200, 400);
    });
}

void Boss_control::Pattern_15_5() {
    const int t = body1->t;
    const int L = level;
    const int e = t % 400;
    const float cx = play_w / 2.0f, cy = play_h / 2.0f;
    const float ax = 0.9f * (play_w / 2.0f), ay = 0.9f * (play_h / 2.0f);
    if (e == 0 || e == 200) {
        Laser_rec& l = spawn_wide(*this, 2.5f);
        l.pos->x = static_cast<float>(cx + ax * std::cos(-Half_pi));
        l.pos->y = static_cast<float>(cy + ay * std::sin(-Half_pi));
        l.aux1 = e == 0 ? 1.0f : -1.0f;
        Flash(l);
        Sound(39);
    }
    const int q = L < 2 ? 3 - L : 1;
    const int c = L == 3 ? 2 : 1;
    Walk_lasers(*this, [&](int j, Laser_rec& l) {
        if (l.state != 1) return;
        const int a = l.frame;
        // Once round the ellipse in 200 frames; the second bolt runs the mirror image.
        const double psi = a * 0.03141592653589 - Half_pi;
        l.pos->x = static_cast<float>(cx + l.aux1 * ax * std::cos(psi));
        l.pos->y = static_cast<float>(cy + ay * std::sin(psi));
        l.angle += l.aux1 * 0.3141592653589;
        if (a % q == 0) {
            for (int k = 0; k < c; ++k) {
                const float reach = static_cast<float>(64 - 128 * k);
                const float x = static_cast<float>(l.pos->x + reach * std::cos(l.angle));
                const float y = static_cast<float>(l.pos->y + reach * std::sin(l.angle));
                Bullet_rec& r = Fire_onto(*this, 3, x, y);
                r.state = 1;
                r.angle = l.angle + Pi;
                r.speed = 0.0f;
                r.draw_mode = 1.0f;
                r.scale = 0.75;
                r.value = Random_bullet_value();
                r.grace = 400;
                Sound(39);
            }
        }
        if (a == 200) lasers->Remove(j);
    });
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1 || r.frame < 100) return;
        r.speed += 0.01f;
        if (r.speed >= 1.0f) r.speed = 1.0f;
    });
}

void Boss_control::Pattern_15_6() {
    const int t = body1->t;
    const int L = level;
    const int p = 130 - 30 * L;
    if (t % (80 * (8 - L)) == 0) {
        const Float_pair at = Boss_at(*this);
        const double aim = Aim_from_boss(*this);
        Laser_rec& l = spawn_wide(*this, 2.0f);
        *l.pos = at;
        l.use_move_angle = 1;
        l.move_angle = aim;
        l.aux1 = mirror_from_draw();
        Flash(l);
        Sound(39);
    }
    if (t % p == 0) body1->work[0] = Rand_sym_float(50.0f);
    if (t % p <= 20 && t % 2 == 0) fire_gravity(*this, 2, 0);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 2) steer_gravity(*this, r);
    });
    Walk_lasers(*this, [&](int j, Laser_rec& l) {
        const int a = l.frame;
        if (l.state == 1) {
            if (a == 150) l.move_angle += Pi;  // back along its path
            l.angle += l.aux1 * 0.20943951023926666;
            if (a % (4 - L) == 0) {
                const float x = static_cast<float>(l.pos->x + 64.0 * std::cos(l.angle));
                const float y = static_cast<float>(l.pos->y + 64.0 * std::sin(l.angle));
                const double angle = l.angle;
                Laser_rec& s = Spawn_laser(*this).r;
                s.graphic = 4;
                s.pos->x = x;
                s.pos->y = y;
                s.angle = angle;
                s.length = 12.0f;
                s.width = 12.0f;
                s.speed = 0.0f;
                s.hits_on = 1;
                s.hit_ratio = 0.6f;
                s.state = 2;
                s.draw_mode = 1.0f;
                s.is_protected = 0;
                s.grace = 300;
                s.value = Random_bullet_value();
            }
            if (a == 300) lasers->Remove(j);
        } else if (l.state == 2 && a >= 100) {
            l.speed += 0.02f;
            l.length += 0.6f;
        }
    });
}
