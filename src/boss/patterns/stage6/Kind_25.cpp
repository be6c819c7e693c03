// Boss kind 25: the wheel boss. Its wheels are bullets that never move by themselves: every frame the
// routine puts each one on its circle about the wheel's centre, spreading it out to full size and
// turning it, often with a spoke laser lying across the centre.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Formation_graphic = 83;
constexpr int Fragment_graphic = 7;
constexpr int Stream_graphic = 10;
constexpr int Sound_laser_2 = 8;
constexpr int Sound_shot = 39;
constexpr int Sound_shot_1 = 40;
constexpr int Sound_sweep = 82;

constexpr int Placed = 1;     // a formation bullet the rule places (phase 4: wheel 1)
constexpr int Second = 2;     // phase 1: a fragment; phase 3: burst free; phase 4: wheel 2
constexpr int Unsteered = 0;  // phase 3's stream bullets

// A formation bullet's own values: its index on its circle, the wheel's centre, its sense and its full
// radius.
float& index_on_circle(Bullet_rec& r) { return r.work3; }
float& centre_x(Bullet_rec& r) { return r.work4; }
float& centre_y(Bullet_rec& r) { return r.work5; }
float& sense(Bullet_rec& r) { return r.work6; }
float& full_radius(Bullet_rec& r) { return r.work7; }
// The other phases' swaying bullets keep their sway (or curl) sign in the first value.
float& sway_sign(Bullet_rec& r) { return r.work3; }

// A spoke's sense and its wheel's radius.
float& spoke_sense(Laser_rec& l) { return l.aux4; }
float& spoke_radius(Laser_rec& l) { return l.aux5; }

struct Wheel {
    int n;         // bullets per circle
    double omega;  // turn per frame
    int growth;    // frames to spread to the full radius
};

// The formation rule: the bullet's place on its circle at its age. With the sense +1 the wheel turns
// anticlockwise on the screen; `added` mirrors it (phase 4's second wheel, whose sense is -1, so that
// both wheels turn the same way).
void place_on_wheel(Bullet_rec& r, const Wheel& w, bool added = false) {
    const int a = r.frame;
    r.colour_override = (a / 3) % 8;
    const double theta = index_on_circle(r) * (Two_pi / w.n) + a * w.omega;
    const float radius =
        a < w.growth ? full_radius(r) / static_cast<float>(w.growth) * static_cast<float>(a) : full_radius(r);
    const float c = static_cast<float>(std::cos(theta) * radius);
    r.pos->x = added ? centre_x(r) + c * sense(r) : centre_x(r) - c * sense(r);
    r.pos->y = static_cast<float>(std::sin(theta) * radius) + centre_y(r);
}

// A formation bullet, made at the boss; it starts on the wheel's centre. Its only draw is the value.
Bullet_rec& wheel_bullet(Boss_control& b, Float_pair centre, int state, int grace, int k, float s,
                         float radius, const double* heading = nullptr) {
    Bullet_rec& r = Fire(b, Formation_graphic).r;
    *r.pos = centre;
    r.angle = -Half_pi;
    if (heading != nullptr) r.move_angle = *heading;
    r.draw_mode = 1.0f;
    r.speed = 0.0f;
    r.state = state;
    r.is_protected = 1;
    r.grace = grace;
    r.value = b.Random_bullet_value();
    r.colour_override = 0;
    index_on_circle(r) = static_cast<float>(k);
    centre_x(r) = centre.x;
    centre_y(r) = centre.y;
    sense(r) = s;
    full_radius(r) = radius;
    return r;
}

// The spoke across a wheel's centre; where it is given a heading it drifts along it at 2 a frame.
Laser_rec& spoke(Boss_control& b, Float_pair centre, float s, float radius, int state = Placed,
                 const double* heading = nullptr, int grace = -1) {
    Laser_rec& l = Spawn_laser(b).r;
    l.graphic = 2;
    *l.pos = centre;
    l.length = 2.0f;
    l.width = 10.0f;
    l.angle = 0.0;
    if (heading != nullptr) {
        l.use_move_angle = 1;
        l.move_angle = *heading;
    }
    l.speed = heading != nullptr ? 2.0f : 0.0f;
    l.hits_on = 1;
    l.hit_ratio = 1.0f;
    Plain_beam(b, l, state);
    if (grace >= 0) l.grace = grace;
    spoke_sense(l) = s;
    spoke_radius(l) = radius;
    Sound(Sound_laser_2);
    return l;
}

// A spoke grows to a diameter of its wheel plus 2 while the wheel spreads.
void grow_spoke(Laser_rec& l, int growth) {
    if (l.frame < growth) l.length += spoke_radius(l) * 2 / static_cast<float>(growth);
}

template <class Step>
void walk_state(Boss_control& b, int state, Step&& step) {
    Walk_lasers(b, [&](int i, Laser_rec& l) {
        if (l.state == state) step(i, l);
    });
}

// Phase 4's ellipse about the field's centre.
Float_pair ellipse_point(const Boss_control& b, double e) {
    const float hw = b.play_w / 2, hh = b.play_h / 2;
    return {static_cast<float>(hw + (hw - 50) * std::cos(e)),
            static_cast<float>(hh + (hh - 50) * std::sin(e))};
}

}  // namespace

// Falling wheels: a wheel with a spoke drops from a random point near the top every period.
void Boss_control::Pattern_25_0() {
    const int t = body1->t;
    const Wheel w{20 + 5 * level, Pi / (510 - 70 * level), 60};
    const int period = 145 - 15 * level;
    const float radius = static_cast<float>(170 + 10 * level);
    // Three draws every frame, whether or not a wheel starts.
    const float half_w = play_w / 2;
    const float x0 = half_w + Rand_sym_float(half_w);
    const float y0 = Rand_sym_float(50.0f);
    const float s = Rand_sym_int(10) >= 0 ? 1.0f : -1.0f;
    if (t % period == 0) {
        for (int k = 0; k < w.n; ++k) wheel_bullet(*this, {x0, y0}, Placed, 300, k, s, radius);
        spoke(*this, {x0, y0}, s, radius, Placed, nullptr, 300);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != Placed) return;
        centre_y(r) += 2.0f;
        place_on_wheel(r, w);
    });
    walk_state(*this, Placed, [&](int, Laser_rec& l) {
        l.pos->y += 2.0f;
        l.angle -= spoke_sense(l) * w.omega;
        grow_spoke(l, w.growth);
    });
}

namespace {

// The thin line of phases 1, 5 and 9 that lengthens harmlessly before arm_line arms it.
Laser_rec& hair_line(Boss_control& b, Float_pair at, float length, double angle, float speed) {
    Laser_rec& l = Spawn_laser(b).r;
    *l.pos = at;
    l.length = length;
    l.width = 2.0f;
    l.angle = angle;
    l.speed = speed;
    l.hits_on = 0;
    l.hit_ratio = 0.6f;
    l.state = 1;
    l.draw_mode = 1.0f;
    l.is_protected = 1;
    l.value = b.Random_bullet_value();
    Sound(Sound_laser_2);
    return l;
}

// A hair line's first 70 frames: it lengthens for 60, then swells for 5 and hits for 10, calling out
// every frame it hits.
void arm_line(Laser_rec& l, float growth, float swell, int sound) {
    const int a = l.frame;
    if (a < 60) {
        l.length += growth;
    } else {
        if (a < 65) l.width += swell;
        if (60 <= a && a <= 69) {
            Sound(sound);
            l.hits_on = 1;
        }
    }
}

// Phase 1's flying laser: from beside the field towards the player, lengthening, then armed for ten
// frames while it shoots off.
void flying_laser(Boss_control& b, float x) {
    const Float_pair p = Player_at(b);
    const float dy = Rand_sym_float(50.0f);
    const float y = p.y + dy;
    hair_line(b, {x, y}, 20.0f, static_cast<double>(Atan2_float(p.y - y, p.x - x)), 5.0f);
}

// A falling fragment of a shattered formation bullet. Draws: the angle, the speed, the value.
void fragment(Boss_control& b, const Bullet_rec& parent) {
    const Float_pair at = *parent.pos;
    Bullet_rec& r = Fire(b, Fragment_graphic).r;
    *r.pos = at;
    r.angle = Rand_sym_double(Half_pi) - Half_pi;
    r.speed = 1.0f + Rand_sym_float(0.5f);
    r.state = Second;
    r.draw_mode = 0.0f;
    r.colour_override = 0;
    r.value = b.Random_bullet_value();
}

}  // namespace

// Ringed wheels and shattering lasers: wheels of five rings fall from the top edge; flying lasers from
// the sides shatter the bullets they touch while armed.
void Boss_control::Pattern_25_1() {
    const int t = body1->t;
    const Wheel w{15 + 5 * level, Pi / 800, 60};
    const int wheel_period = (8 - level) * 40;
    const float fall = 0.9f + 0.2f * static_cast<float>(level);
    const int laser_period = (6 - level) * 20;
    if (t % wheel_period == 0) {
        const float half_w = play_w / 2;
        const float x0 = half_w + Rand_sym_float(half_w);
        // The opposite test to the other phases: a draw of 0 turns clockwise here.
        const float s = Rand_sym_int(10) < 0 ? 1.0f : -1.0f;
        for (int k = 0; k < w.n; ++k)
            for (int j = 0; j < 5; ++j)
                wheel_bullet(*this, {x0, 0.0f}, Placed, 600, k, j % 2 == 1 ? s : -s,
                             static_cast<float>(25 * j + 25));
    }
    if (t % laser_period == 0) flying_laser(*this, -100.0f);
    if (t % laser_period == laser_period / 2) flying_laser(*this, play_w + 100.0f);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == Placed) {
            centre_y(r) += fall;
            place_on_wheel(r, w);
        } else if (r.state == Second) {
            r.vel->y += 0.02f;
        }
    });
    walk_state(*this, 1, [&](int i, Laser_rec& l) {
        const int a = l.frame;
        arm_line(l, 16.666666f, 2.6f, Sound_shot_1);
        if (a == 60) {
            l.speed *= 10.0f;
        } else {
            if (70 <= a && a <= 89) {
                l.width -= 0.65f;
                l.hits_on = 0;
            }
            if (a == 90) lasers->Remove(i);
        }
        if (l.hits_on != 1) return;
        // The hit shape is the one the pool built at the laser's last move.
        Walk_bullets(*this, [&](int j, Bullet_rec& r) {
            if (r.state != Placed) return;
            const Point_obj* c = bullets->Make_hit_circle(j);
            if (c == nullptr || !Hit_circle_quad(*l.hit_quad, *c)) return;
            for (int f = 0; f <= level; ++f) fragment(*this, r);
            Sound(Sound_shot_1);
            bullets->Remove(j);
        });
    });
}

// Wheels rolling at the player: each wheel and its spoke roll from the boss along the line to where the
// player stood when it was made.
void Boss_control::Pattern_25_2() {
    const int t = body1->t;
    const Wheel w{18 + 4 * level, Pi / 300, 60};
    const int period = 130 - 10 * level;
    const float radius = static_cast<float>(120 + 10 * level);
    const float s = Rand_sym_int(10) >= 0 ? 1.0f : -1.0f;
    if (t % period == 0) {
        const Float_pair at = Boss_at(*this);
        const double heading = Aim_from(*this, at.x, at.y);
        for (int k = 0; k < w.n; ++k) wheel_bullet(*this, at, Placed, 200, k, s, radius, &heading);
        spoke(*this, at, s, radius, Placed, &heading);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != Placed) return;
        centre_x(r) += static_cast<float>(std::cos(r.move_angle) * 2);
        centre_y(r) += static_cast<float>(std::sin(r.move_angle) * 2);
        place_on_wheel(r, w);
    });
    walk_state(*this, Placed, [&](int, Laser_rec& l) {
        l.angle -= spoke_sense(l) * Pi / 300;
        grow_spoke(l, w.growth);
    });
}

namespace {

// The broad laser of a side sweep (phase 3) and across the edge an emitter left by (phases 7 and 8):
// it lengthens from a point, hitting from the start.
Laser_rec& edge_laser(Boss_control& b, const Float_pair& at, double angle, float width) {
    Laser_rec& l = Spawn_laser(b).r;
    l.graphic = 69;
    *l.pos = at;
    l.length = 2.0f;
    l.width = width;
    l.angle = angle;
    l.speed = 0.0f;
    l.hits_on = 1;
    l.hit_ratio = 0.6f;
    Plain_beam(b, l, 1, 1);
    return l;
}

void stream_bullet(Boss_control& b, float x, float y, double angle, float speed) {
    Bullet_rec& r = Fire_onto(b, Stream_graphic, x, y);
    r.angle = angle;
    r.draw_mode = 1.0f;
    r.speed = speed;
    r.state = Unsteered;
    r.is_protected = 1;
    r.grace = 100;
    r.value = b.Random_bullet_value();
    Sound(Sound_shot);
    Flash(r);
}

// A sweep shot from one side: the laser, then five stream bullets 54 px below it.
void sweep_shot(Boss_control& b, float x, int c, double angle) {
    const float d = (b.play_h + 100) / 100;
    const float offset = static_cast<float>(b.body1->work[0]);
    const float y0 = d * static_cast<float>(c) - 100 + offset;
    edge_laser(b, {x, y0}, angle, 30.0f);
    Sound(Sound_sweep);
    const float y1 = d * static_cast<float>(c) - 100 + (b.play_h + 100) / 10 + offset;
    for (int m = 0; m < 5; ++m) stream_bullet(b, x, y1, angle, 1.0f + 0.5f * static_cast<float>(m));
}

}  // namespace

// Bursting wheels between side sweeps: five-ring wheels open at the boss and burst outwards at age 100,
// while sweeps of a laser and a stream cross the field from the left, then from the right.
void Boss_control::Pattern_25_3() {
    const int t = body1->t;
    const Wheel w{25 + 5 * level, Pi / 800, 60};
    const int period = (6 - level) * 50;
    const int q = (6 - level) * 4;
    const int c = t % 400;
    if (t % period == 0) {
        const Float_pair at = Boss_at(*this);
        for (int k = 0; k < w.n; ++k)
            for (int j = 0; j < 5; ++j)
                wheel_bullet(*this, at, Placed, 200, k, j % 2 == 1 ? 1.0f : -1.0f,
                             static_cast<float>(30 * j + 30));
    }
    if (c == 0 || c == 200) body1->work[0] = Rand_sym_float((play_h + 100) / 10);
    if (c < 100 && c % q == 0) sweep_shot(*this, 0.0f, c, Pi / 4);
    if (c >= 200 && c % q == 0) {
        // A draw nothing uses, kept for the replays.
        (void)Rand_sym_float((play_h + 100) / 10);
        sweep_shot(*this, play_w, c - 200, 3 * Pi / 4);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == Placed) {
            place_on_wheel(r, w);
            if (r.frame == 100) {
                const Float_pair at = Boss_at(*this);
                r.state = Second;
                r.speed = 1.0f;
                r.use_move_angle = 1;
                const double away = static_cast<double>(Atan2_float(at.y - r.pos->y, at.x - r.pos->x)) + Pi;
                r.move_angle = away + Rand_sym_double(Pi / 10);
            }
        } else if (r.state == Second) {
            r.colour_override = (r.frame / 3) % 8;
        }
    });
    walk_state(*this, 1, [&](int i, Laser_rec& l) {
        const int a = l.frame;
        if (a < 20) l.length += 35.0f;
        if (a >= 100) l.length -= 35.0f;
        if (a == 120) lasers->Remove(i);
    });
}

// Two wheels on an ellipse: made once at the start, they circle the field at opposite points for the
// whole phase, both turning anticlockwise, each with a spoke.
void Boss_control::Pattern_25_4() {
    const int t = body1->t;
    const Wheel w{18 + 14 * level, Pi / 400, 180};
    if (t == 0) {
        const Float_pair at = Boss_at(*this);
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < w.n; ++k)
                wheel_bullet(*this, at, j + 1, 999999, k, j == 0 ? 1.0f : -1.0f, 250.0f);
        const double heading = Aim_from(*this, at.x, at.y);
        for (int m = 0; m < 2; ++m) spoke(*this, at, m == 0 ? 1.0f : -1.0f, 250.0f, m + 1, &heading);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != Placed && r.state != Second) return;
        const double e = r.frame * Pi / 500;
        const Float_pair centre = ellipse_point(*this, r.state == Placed ? e : e + Pi);
        centre_x(r) = centre.x;
        centre_y(r) = centre.y;
        place_on_wheel(r, w, r.state == Second);
    });
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != Placed && l.state != Second) return;
        const double e = l.frame * Pi / 500;
        *l.pos = ellipse_point(*this, l.state == Placed ? e : e + Pi);
        if (l.state == Placed)
            l.angle -= spoke_sense(l) * Pi / 400;
        else
            l.angle += spoke_sense(l) * Pi / 400;
        grow_spoke(l, w.growth);
    });
}

namespace {

constexpr int Sound_laser_3 = 9;

// The flying laser of phase 5: still while it lengthens, then launched at 20 a frame.
void launcher(Boss_control& b, float x, double turn) {
    const int height = Rand_sym_int(150);
    const double aim = Rand_sym_double(Pi / 4);
    hair_line(b, {x, static_cast<float>(height) + b.play_h / 2}, 20.0f, aim + turn, 0.0f);
}

// A slow swaying graphic-83 bullet heading along `heading` (phases 5, 7 and 8); finish_swayer gives it
// the rest, after whatever the phase sets in between.
Bullet_rec& swayer(Boss_control& b, double heading, float speed, int state) {
    Bullet_rec& r = Fire(b, Formation_graphic).r;
    r.angle = -Half_pi;
    r.use_move_angle = 1;
    r.move_angle = heading;
    r.draw_mode = 1.0f;
    r.speed = speed;
    r.state = state;
    r.is_protected = 1;
    return r;
}

void finish_swayer(Boss_control& b, Bullet_rec& r, float sign) {
    r.value = b.Random_bullet_value();
    r.colour_override = 0;
    sway_sign(r) = sign;
}

// The edges in their fixed order; the later tests read the position of an emitter already removed, so
// one past a corner gives two lasers.
template <class Make>
void leave_by_edges(Boss_control& b, int i, Bullet_rec& r, Make&& make) {
    const auto out = [&](double angle) {
        make(*r.pos, angle);
        Sound(Sound_sweep);
        b.bullets->Remove(i);
    };
    if (r.pos->x < 0.0f) out(0.0);
    if (r.pos->x >= b.play_w) out(Pi);
    if (r.pos->y < 0.0f) out(Half_pi);
    if (r.pos->y >= b.play_h) out(-Half_pi);
}

// Phase 6's bobbing centres.
Float_pair bobbing_centre(const Boss_control& b, int wheel, int age) {
    const float hh = b.play_h / 2;
    const double phase = wheel == 1 ? age * Pi / 900 : age * Pi / 900 + Pi;
    return {wheel == 1 ? 100.0f : b.play_w - 100, static_cast<float>(hh + (hh - 50) * std::sin(phase))};
}

}  // namespace

// Flying lasers that drop bullets: lasers from both sides lie still while they lengthen, then fly off,
// dropping pairs of slow swaying bullets at right angles to their flight.
void Boss_control::Pattern_25_5() {
    const int t = body1->t;
    const int period = 130 - 10 * level;
    const int q = 4 - level;
    if (t % period == 0) launcher(*this, -100.0f, 0.0);
    if (t % period == period / 2) launcher(*this, play_w + 100, Pi);
    walk_state(*this, 1, [&](int i, Laser_rec& l) {
        const int a = l.frame;
        arm_line(l, 33.333332f, 2.6f, Sound_shot_1);
        if (a == 60) {
            l.speed = 20.0f;
            return;
        }
        if (70 <= a && a <= 89) {
            l.width -= 0.65f;
            l.hits_on = 0;
        }
        if (a == 90) {
            lasers->Remove(i);
            return;
        }
        if (61 <= a && a <= 89 && a % q == 0) {
            for (int m = 0; m < 2; ++m) {
                Bullet_rec& r = swayer(*this, l.angle + Half_pi + m * Pi, 0.5f, 1);
                *r.pos = *l.pos;
                r.grace = 200;
                finish_swayer(*this, r, a % 2 == 0 ? 1.0f : -1.0f);
            }
        }
    });
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        const int a = r.frame;
        r.colour_override = (a / 3) % 8;
        r.move_angle += static_cast<float>(std::sin(a * Pi / 100) * Pi / 1000 * sway_sign(r));
    });
}

// Two bobbing wheels of circles at the sides, made once at the start, turning in opposite senses.
void Boss_control::Pattern_25_6() {
    const int t = body1->t;
    const Wheel w{24 + 2 * level, Pi / 600, 180};
    if (t == 0) {
        const Float_pair at = Boss_at(*this);
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < w.n; ++k)
                for (int c = 0; c <= level; ++c)
                    wheel_bullet(*this, at, j + 1, 999999, k, j == 0 ? 1.0f : -1.0f,
                                 static_cast<float>(300 - 70 * c));
        const double heading = Aim_from(*this, at.x, at.y);
        for (int m = 0; m < 2; ++m) spoke(*this, at, m == 0 ? 1.0f : -1.0f, 300.0f, m + 1, &heading);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1 && r.state != 2) return;
        const Float_pair centre = bobbing_centre(*this, r.state, r.frame);
        centre_x(r) = centre.x;
        centre_y(r) = centre.y;
        place_on_wheel(r, w);
    });
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1 && l.state != 2) return;
        *l.pos = bobbing_centre(*this, l.state, l.frame);
        l.angle -= spoke_sense(l) * Pi / 600;
        grow_spoke(l, w.growth);
    });
}

// Emitters that become edge lasers: rings of slow swaying emitters leave the boss at the centre and
// each turns into a long laser across the edge it leaves by.
void Boss_control::Pattern_25_7() {
    const int t = body1->t;
    const int period = (6 - level) * 40;
    const int n = 11 + 3 * level;
    if (t % period == 0) {
        const double base = Rand_sym_double(Two_pi);
        for (int k = 0; k < n; ++k) {
            Bullet_rec& r = swayer(*this, Two_pi * k / n + base, 0.5f, 1);
            finish_swayer(*this, r, k % 2 == 0 ? 1.0f : -1.0f);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 1) return;
        const int a = r.frame;
        r.colour_override = (a / 3) % 8;
        r.move_angle += static_cast<float>(std::sin(a * Pi / 500) * Pi / 1000 * sway_sign(r));
        leave_by_edges(*this, i, r,
                       [&](const Float_pair& at, double angle) { edge_laser(*this, at, angle, 20.0f); });
    });
    const float step = static_cast<float>((200 * level + 900) / 50);
    walk_state(*this, 1, [&](int i, Laser_rec& l) {
        const int a = l.frame;
        if (a < 50) l.length += step;
        if (a >= 70) l.length -= step;
        if (a == 120) lasers->Remove(i);
    });
}

// Curling emitters and short edge lasers: two rings of curling emitters, each turning into a short
// laser at the edge it leaves by, between plain rings.
void Boss_control::Pattern_25_8() {
    const int t = body1->t;
    const int period = (6 - level) * 20;
    const int n = 19 + 7 * level;
    const int m = 11 + 3 * level;
    const auto emitters = [&](float speed, int state) {
        const double base = Rand_sym_double(Two_pi);
        for (int k = 0; k < n; ++k) {
            Bullet_rec& r = swayer(*this, Two_pi * k / n + base, speed, state);
            finish_swayer(*this, r, k % 2 == 0 ? 1.0f : -1.0f);
        }
    };
    if (t % period == 0) emitters(1.0f, 1);
    if (t % period == period / 2) emitters(1.5f, 2);
    if (t % period == 0) {
        const double base = Rand_sym_double(Two_pi);
        for (int k = 0; k < m; ++k) {
            Bullet_rec& r = Fire(*this, k % 2 == 0 ? 3 : 10).r;
            r.angle = Two_pi * k / m + base;
            r.draw_mode = 1.0f;
            r.speed = 1.5f;
            r.state = 0;
            r.value = Random_bullet_value();
            r.colour_override = 0;
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 1 && r.state != 2) return;
        const int a = r.frame;
        r.colour_override = (a / 3) % 8;
        if (a < 100) r.move_angle += sway_sign(r) * Pi / (r.state == 1 ? 100 : 200);
        leave_by_edges(*this, i, r, [&](const Float_pair& at, double angle) {
            Laser_rec& l = edge_laser(*this, at, angle, 10.0f);
            l.aux1 = 200.0f + Rand_sym_float(100.0f);
        });
    });
    walk_state(*this, 1, [&](int i, Laser_rec& l) {
        const int a = l.frame;
        if (a < 30) l.length += l.aux1 / 30;
        if (a >= 60) l.length -= l.aux1 / 30;
        if (a == 90) lasers->Remove(i);
    });
}

// Swaying rain and rising lasers: rain that is never culled falls from the top edge, and wherever it
// reaches the bottom it turns into a laser that shoots back up.
void Boss_control::Pattern_25_9() {
    const int t = body1->t;
    const int period = 15 - 3 * level;
    if (t % period == 0) {
        const float half_w = play_w / 2;
        for (int m = 0; m < 2; ++m) {
            const float x = half_w + Rand_sym_float(half_w);
            const float fall = 1.0f + Rand_sym_float(0.5f);
            Bullet_rec& r = Fire(*this, Formation_graphic).r;
            r.pos->x = x;
            r.pos->y = 0.0f;
            r.vel->y = fall;
            r.angle = -Half_pi;
            r.draw_mode = 3.0f;
            r.speed = 0.0f;
            r.state = 1;
            r.is_protected = 1;
            r.value = Random_bullet_value();
            r.grace = 99999;
            r.colour_override = 0;
            sway_sign(r) = m == 0 ? 1.0f : -1.0f;
            r.work4 = Rand_sym_float(1.0f);
            const int age = Rand_sym_int(500);
            r.frame = 500 + age;
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 1) return;
        const int a = r.frame;
        r.colour_override = (a / 3) % 8;
        r.pos->x += static_cast<float>(std::cos(a * Pi / 500) * r.work4 * sway_sign(r));
        if (r.pos->y < play_h) return;
        hair_line(*this, *r.pos, 2.0f, -Half_pi, 0.0f);
        bullets->Remove(i);
    });
    const float growth = 100.0f * static_cast<float>(level + 2) / 60;
    walk_state(*this, 1, [&](int i, Laser_rec& l) {
        const int a = l.frame;
        arm_line(l, growth, 2.0f, Sound_laser_3);
        if (a == 60) {
            l.speed = 20.0f;
        } else {
            // The width runs below zero before the end; the hit shape takes its size either way, so the
            // laser still hurts.
            if (90 <= a && a <= 109) l.width -= 0.65f;
            if (a == 110) lasers->Remove(i);
        }
    });
}
