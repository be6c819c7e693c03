// Boss kind 20: brake-and-aim bullets (out fast, brake to rest, turn on the player once and creep
// after it) in the normal attacks, and laser crosses that turn, grow, travel or sprout more bars in
// the spell cards.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_shot = 39;
constexpr int Sound_laser_2 = 8;
constexpr int Sound_hone_shot = 82;

// A laser's turn sense (phases 3 and 7) or reach (phase 5), and phase 7's fade age.
float& laser_s0(Laser_rec& l) { return l.aux1; }
float& laser_s1(Laser_rec& l) { return l.aux2; }
// Phase 7's fade age of a ring bullet.
float& fade_age(Bullet_rec& r) { return r.work4; }

// The brake-and-aim constants of a phase.
struct Brake_aim {
    float brake;
    int turn_age;
    double jitter;
    float acceleration, top;
};
constexpr Brake_aim Phase0_aim{0.5f, 60, 0.3141592653589, 0.1f, 1.0f};
constexpr Brake_aim Phase1_aim{1.0f, 30, 0.3141592653589, 0.1f, 0.5f};
constexpr Brake_aim Phase2_aim{0.5f, 60, 0.3141592653589, 0.1f, 0.5f};
constexpr Brake_aim Phase4_aim{1.0f, 30, 0.06283185307178, 0.3f, 2.5f};

void brake_and_aim(Boss_control& b, int i, Bullet_rec& r, const Brake_aim& k) {
    if (r.frame < k.turn_age) {
        r.speed -= k.brake;
        if (r.speed < 0.0f) r.speed = 0.0f;
    }
    if (r.frame == k.turn_age) {
        const double aim = b.Angle_bullet_to_player(i);
        r.angle = aim + Rand_sym_double(k.jitter);
    }
    if (r.frame >= k.turn_age) {
        r.speed += k.acceleration;
        if (r.speed >= k.top) r.speed = k.top;
    }
}

// The graphic-7 bullet of the brake-and-aim volleys: a random colour for its flash, drawn in colour 0.
void aimer_fields(Boss_control& b, Bullet_rec& r) {
    r.colour = Rand_upto(7);
    r.state = 1;
    r.draw_mode = 1.0f;
    r.colour_override = 0;
    r.value = b.Random_bullet_value();
}

// One bar of a cross: a type-5 laser whose whole rectangle hits, always drawn in colour 0.
Laser_rec& bar(Boss_control& b, float x, float y, float length, double angle, int state, float mode) {
    Laser_rec& l = Spawn_laser(b).r;
    l.graphic = 5;
    l.width = 20.0f;
    l.speed = 0.0f;
    l.hits_on = 1;
    l.hit_ratio = 1.0f;
    l.colour_override = 0;
    l.pos->x = x;
    l.pos->y = y;
    l.length = length;
    l.angle = angle;
    l.state = state;
    l.draw_mode = mode;
    l.value = b.Random_bullet_value();
    Sound(Sound_laser_2);
    return l;
}

// Phases 1 and 3 take the boss once to a random point near the top.
void hop(Boss_control& b) {
    const float d = Rand_sym_float(20.0f) + 70.0f;
    Random_move(b, 20.0f, 30.0f, b.play_w - 20.0f, 150.0f, d, 60);
}

// The life of a phase-5 bar by its generation: rows of bullets at these ages, the shrink and the end.
struct Bar_life {
    int rows[4];
    int row_count;
    int shrink_from, removed_at;
};
constexpr Bar_life Bar_lives[3] = {
    {{200, 300, 400, 500}, 4, 590, 610},  // the cross
    {{200, 300, 400, 0}, 3, 420, 440},    // a child
    {{200, 0, 0, 0}, 1, 250, 270},        // a grandchild
};

}  // namespace

void Boss_control::Pattern_20_0() {
    const int t = body1->t;
    if (t % 3 == 0) {
        for (int k = 0; k <= level; ++k) {
            Bullet_rec& r = Fire(*this, 7).r;
            r.angle = Rand_sym_double(Two_pi);
            r.speed = Rand_sym_float(5.0f) + 10.0f;
            aimer_fields(*this, r);
            Sound(Sound_shot);
            Flash(r);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1) brake_and_aim(*this, i, r, Phase0_aim);
    });
}

void Boss_control::Pattern_20_1() {
    const int t = body1->t;
    const int L = level;
    if (t == 200) hop(*this);
    if (t % (14 - 3 * L) == 0) {
        // Born 30 px from the player, flying away from it; no flash so close to the ship.
        const double a = Rand_sym_double(Two_pi);
        const Float_pair p = Player_at(*this);
        Bullet_rec& r = Fire(*this, 7).r;
        r.pos->x = static_cast<float>(p.x + 30.0 * std::cos(a));
        r.pos->y = static_cast<float>(p.y + 30.0 * std::sin(a));
        r.angle = a;
        r.speed = 10.0f;
        aimer_fields(*this, r);
        r.grace = 200;
        Sound(Sound_shot);
    }
    if (t % (30 * (7 - L)) == 0) {
        // A row of 5L + 15 bullets 10 px apart falls from the top edge.
        const float x0 = Rand_sym_float(play_w / 2.0f) + play_w / 2.0f;
        for (int i = 0; i <= 5 * L + 14; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            r.pos->x = x0 - static_cast<float>(25 * (L + 3)) + static_cast<float>(10 * i);
            r.pos->y = 0.0f;
            r.angle = Half_pi;
            r.speed = 1.5f;
            r.colour = Rand_upto(7);
            r.state = 0;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            Sound(Sound_shot);
            Flash(r);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1) brake_and_aim(*this, i, r, Phase1_aim);
    });
}

void Boss_control::Pattern_20_2() {
    const int t = body1->t;
    if (t % (7 - 2 * level) == 0) {
        Bullet_rec& r = Fire(*this, 7).r;
        // A spot in the field at least 20 px off the player on both axes. While loads are pending every
        // draw is the centre, which never fits a player on a centre line: the search gives up after the
        // bound and keeps the last spot.
        const Float_pair p = Player_at(*this);
        float x = 0.0f, y = 0.0f;
        for (int tries = 0; tries < 1000; ++tries) {
            x = Rand_sym_float(play_w / 2.0f) + play_w / 2.0f;
            y = Rand_sym_float(play_h / 2.0f) + play_h / 2.0f;
            if (!(std::fabs(x - p.x) < 20.0f || std::fabs(y - p.y) < 20.0f)) break;
        }
        r.pos->x = x;
        r.pos->y = y;
        r.angle = Rand_sym_double(Two_pi);
        r.speed = 5.0f;
        aimer_fields(*this, r);
        Sound(Sound_shot);
        Flash(r);
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1) brake_and_aim(*this, i, r, Phase2_aim);
    });
}

void Boss_control::Pattern_20_3() {
    const int t = body1->t;
    const int L = level;
    if (t == 200) hop(*this);
    if (t % (150 - 20 * L) == 0) {
        const float x = Rand_sym_float(play_w / 2.0f) + play_w / 2.0f;
        const float y = Rand_sym_float(100.0f) + 100.0f;
        const int r = Rand_sym_int(10);
        const float sense = r < 0 ? 1.0f : -1.0f;
        for (int i = 0; i < 2; ++i) {
            Laser_rec& l = bar(*this, x, y, 20.0f, Half_pi + i * Half_pi, 1, 0.0f);
            laser_s0(l) = sense;
        }
    }
    if (t % (10 * (6 - L)) == 0) {
        // A column of 30 bullets above the top edge falls into the field.
        const float x0 = Rand_sym_float(play_w / 2.0f) + play_w / 2.0f;
        for (int i = 0; i < 30; ++i) {
            Bullet_rec& r = Fire_onto(*this, 3, x0, static_cast<float>(-10 * i));
            r.angle = Half_pi;
            r.speed = 2.0f;
            r.colour = Rand_upto(7);
            r.state = 0;
            r.draw_mode = 1.0f;
            r.grace = 300;
            r.value = Random_bullet_value();
            Sound(Sound_shot);
            Flash(r);
        }
    }
    // The crosses sink a pixel a frame while they turn, and grow to 180 + 20L between ages 100 and 109;
    // they leave by the pool's cull once they have sunk out of the field.
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1) return;
        l.pos->y += 1.0f;
        l.angle += laser_s0(l) * Pi / (40 * (6 - L));
        if (l.frame >= 100 && l.frame <= 109) l.length += static_cast<float>(20 * L + 160) / 10.0f;
    });
}

void Boss_control::Pattern_20_4() {
    const int t = body1->t;
    const int L = level;
    if (t % (45 - 10 * L) == 0) {
        // A seed thrown up and sideways that falls back and bursts at age 100.
        Bullet_rec& r = Fire(*this, 10).r;
        const float vx = Rand_sym_float(3.0f);
        const float vy = Rand_sym_float(1.5f) - 1.5f;
        *r.vel = Float_pair{vx, vy};
        r.angle = Rand_sym_double(Two_pi);
        r.speed = 0.0f;
        r.state = 2;
        r.draw_mode = 1.0f;
        r.colour_override = 0;
        r.value = Random_bullet_value();
        Sound(Sound_shot);
        Flash(r);
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1) {
            brake_and_aim(*this, i, r, Phase4_aim);
        } else if (r.state == 2) {
            r.vel->y += 0.05f;
            if (r.frame != 100) return;
            const double a = Rand_sym_double(Two_pi);
            const int n = 5 * L + 15;
            const Float_pair at = *r.pos;
            for (int k = 0; k < n; ++k) {
                Bullet_rec& s = Fire(*this, 7).r;
                *s.pos = at;
                s.angle = Two_pi / n * k + a;
                s.speed = 10.0f;
                aimer_fields(*this, s);
                Sound(Sound_shot);
                Flash(s);
            }
            bullets->Remove(i);
        }
    });
}

void Boss_control::Pattern_20_5() {
    const int t = body1->t;
    const int L = level;
    const float H = play_h;
    if (t % 650 == 0) {
        const double a = Rand_sym_double(Two_pi);
        const Float_pair at = Boss_at(*this);
        for (int i = 0; i < 2; ++i) {
            Laser_rec& l = bar(*this, at.x, at.y, 20.0f, a + Half_pi + i * Half_pi, 1, 0.0f);
            laser_s0(l) = 1.5f * H;
        }
    }
    const int n = 4 * L + 6;
    const float f = 0.1f * static_cast<float>(L) + 0.5999999642372131f;
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state < 1 || l.state > 3) return;
        const double theta = l.angle;
        const float x = l.pos->x, y = l.pos->y;
        const float reach = laser_s0(l);
        const Bar_life& life = Bar_lives[l.state - 1];
        const int age = l.frame;
        // A fifth of the reach over 100 frames, the rest over the next 10.
        if (age < 100)
            l.length += reach / 5.0f / 100.0f;
        else if (age < 110)
            l.length += reach * 4.0f / 5.0f / 10.0f;
        if (age == 100) {
            Sound(Sound_hone_shot);
            return;
        }
        if (age == 150 && (l.state == 1 || l.state == 2)) {
            // Two bars across this one, one on each side of its centre.
            const int parent_state = l.state;
            const float parent_length = l.length;
            for (int k = 0; k < 2; ++k) {
                const float r = Rand_sym_float(reach / 8.0f) + reach / 8.0f;
                const float cx = static_cast<float>(x + r * std::cos(theta + k * Pi));
                const float cy = static_cast<float>(y + r * std::sin(theta + k * Pi));
                if (parent_state == 1) {
                    Laser_rec& c = bar(*this, cx, cy, 20.0f, theta + Half_pi, 2, 0.0f);
                    laser_s0(c) = parent_length;
                } else {
                    Laser_rec& c = bar(*this, cx, cy, 20.0f, theta + Half_pi + k * Pi, 3, 0.0f);
                    laser_s0(c) = 2.0f * H;
                }
            }
        }
        for (int j = 0; j < life.row_count; ++j) {
            if (age != life.rows[j]) continue;
            // 2n slow bullets leave the bar at right angles, n to each side.
            const float o = Rand_sym_float(reach / static_cast<float>(n));
            for (int m = 0; m < n; ++m) {
                const float e = o - reach / 2.0f + static_cast<float>(m) * reach / static_cast<float>(n);
                for (int k = 0; k < 2; ++k) {
                    Bullet_rec& r = Fire_onto(*this, 3, static_cast<float>(x + e * std::cos(theta)),
                                              static_cast<float>(y + e * std::sin(theta)));
                    r.angle = theta + Half_pi + k * Pi;
                    r.speed = f;
                    r.state = 0;
                    r.draw_mode = 0.0f;
                    r.value = Random_bullet_value();
                    Sound(Sound_shot);
                    Flash(r);
                }
            }
        }
        if (age >= life.shrink_from && age < life.removed_at) l.length -= reach / 20.0f;
        if (age == life.removed_at) lasers->Remove(i);
    });
}

void Boss_control::Pattern_20_6() {
    const int t = body1->t;
    const int n = 2 * level + 6;
    if (t % 240 == 0) {
        const double a = Rand_sym_double(Two_pi);
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 10).r;
            r.angle = Two_pi / n * i + a;
            r.speed = 4.0f;
            r.state = 2;
            r.draw_mode = 1.0f;
            r.colour_override = 0;
            r.grace = 200;
            r.value = Random_bullet_value();
            Sound(Sound_shot);
            Flash(r);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 2 && r.frame == 30) {
            // The carrier bursts into a ring that spreads by drift; the sprites turn by pi/5 steps.
            const double a = Rand_sym_double(Two_pi);
            const Float_pair at = *r.pos;
            for (int k = 0; k < n; ++k) {
                Bullet_rec& s = Fire(*this, 7).r;
                *s.pos = at;
                const double d = Two_pi / n * k + a;
                *s.vel =
                    Float_pair{static_cast<float>(2.0 * std::cos(d)), static_cast<float>(2.0 * std::sin(d))};
                s.angle = a + 0.6283185307178 * k;
                s.speed = 0.0f;
                s.colour = Rand_upto(7);
                s.state = 3;
                s.draw_mode = 1.0f;
                s.colour_override = 0;
                s.value = Random_bullet_value();
                s.grace = 200;
                Sound(Sound_shot);
                Flash(s);
            }
            bullets->Remove(i);
        } else if (r.state == 3 && r.frame >= 30) {
            // Pushed towards the player's column, falling faster.
            const Float_pair p = Player_at(*this);
            if (p.x > r.pos->x) {
                r.vel->x += 0.02f;
                if (r.vel->x >= 1.0f) r.vel->x = 1.0f;
            } else {
                r.vel->x -= 0.02f;
                if (r.vel->x < -1.0f) r.vel->x = -1.0f;
            }
            r.vel->y += 0.02f;
            if (r.vel->y >= 1.5f) r.vel->y = 1.5f;
        }
    });
}

void Boss_control::Pattern_20_7() {
    const int t = body1->t;
    const int L = level;
    const int u = t % 200;
    const float fade_from = 100.0f - static_cast<float>(u) / 10.0f;
    if (t % (100 - 15 * L) == 0) {
        const int r = Rand_sym_int(10);
        const float sense = r < 0 ? 1.0f : -1.0f;
        const double a = Rand_sym_double(Two_pi);
        const Float_pair at = Boss_at(*this);
        const float H = play_h;
        // A cross H away in a random direction, travelling through the point where the boss stands; its
        // length is keyed on the raw difficulty (300 at 4, 350 at 5).
        const float x = static_cast<float>(at.x + H * std::cos(a));
        const float y = static_cast<float>(at.y + H * std::sin(a));
        for (int i = 0; i < 2; ++i) {
            Laser_rec& l =
                bar(*this, x, y, static_cast<float>(50 * difficulty + 100), Half_pi + i * Half_pi, 1, 1.0f);
            l.use_move_angle = 1;
            l.move_angle = static_cast<double>(Atan2_float(at.y - y, at.x - x));
            l.is_protected = 1;
            laser_s0(l) = sense;
            laser_s1(l) = fade_from;
        }
    }
    if (t % (220 - 40 * L) == 0) {
        const double a = Rand_sym_double(Two_pi);
        const int n = 7 * L + 19;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            r.angle = Two_pi / n * i + a;
            r.speed = 1.0f;
            r.state = 1;
            r.draw_mode = 1.0f;
            r.colour_override = 0;
            r.value = Random_bullet_value();
            fade_age(r) = fade_from;
            Sound(Sound_shot);
            Flash(r);
        }
    }
    // Nothing here removes what fades: the bullets go by the cull, the crosses (never culled) stay,
    // still hitting, until the phase ends.
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1 && static_cast<float>(r.frame) >= fade_age(r)) r.alpha -= 4.0f;
    });
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1) return;
        l.speed += 0.05f;
        if (l.speed >= 1.5f) l.speed = 1.5f;
        l.angle += laser_s0(l) * 0.03141592653589;
        if (static_cast<float>(l.frame) >= laser_s1(l)) l.alpha -= 1.0f;
    });
}
