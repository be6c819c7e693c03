// Boss kind 11: rebounding streams, falling laser crosses, beams grown out of the boss, warning lines
// that burst with a shake and a flash, swaying beams that shoot along themselves, and bars sliding
// along a spinning ring of lasers.
#include "boss/patterns/Pattern_kit.h"
#include "effects/FLASH_SCREEN.h"
#include "effects/SCREEN_IMPACT.h"

using namespace pattern_kit;

namespace {

// A laser circling an anchor at a radius, pointed outward by the pool; no length, width or hit yet
// unless the caller writes them.
Laser_rec& anchored(Boss_control& b, float ax, float ay, double orbit_angle, float radius, int state) {
    const Float_pair at = Boss_at(b);
    Laser_rec& l = Spawn_laser(b).r;
    *l.pos = at;
    l.speed = 0.0f;
    l.draw_mode = 1.0f;
    l.state = state;
    l.orbit = 1;
    l.anchor_x = ax;
    l.anchor_y = ay;
    l.orbit_radius = radius;
    l.orbit_angle = orbit_angle;
    return l;
}

// The rings of phases 3 and 5: 5L + 15 bullets over only 5L + 5 directions, so directions repeat with
// different speeds; one flash at the boss for the whole ring.
void repeating_ring(Boss_control& b, float base_speed) {
    const int L = b.level;
    const double base = Rand_sym_double(Two_pi);
    for (int i = 0; i <= 5 * L + 14; ++i) {
        Bullet_rec& r = Fire(b, i % 2 == 0 ? 3 : 10).r;
        r.angle = base + i * Two_pi / (5 * L + 5);
        const float jitter = Rand_sym_float(0.5f);
        r.speed = jitter + base_speed;
        r.colour = 6;
        r.state = 1;
        r.draw_mode = 1.0f;
        r.grace = 200;
        r.value = b.Random_bullet_value();
    }
    Sound(39);
    const Float_pair at = Boss_at(b);
    Flash(at.x, at.y, 6);
}

}  // namespace

void Boss_control::Pattern_11_0() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 200;
    if (c == 0) body1->work[0] = Rand_sym_double(Two_pi);
    if (c < 50) {
        // L + 3 directions held for the cycle: each becomes a stream of 50.
        for (int i = 0; i <= L + 2; ++i) {
            Bullet_rec& r = Fire(*this, 12).r;
            r.angle = body1->work[0] + i * Two_pi / (L + 3);
            r.speed = 1.0f;
            r.colour = 6;
            r.state = L + 2;  // rebounds left
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            Flash(r);
        }
        Sound(39);
    }
    const float faster = static_cast<float>(L) * 0.0016666666f + 0.025f;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        r.speed += faster;
        if (r.state <= 0) return;
        // Each wall costs a rebound; a corner costs two in one frame, and the last one can take the
        // count below zero, which ends the rebounds as well.
        Float_pair& p = *r.pos;
        auto rebound = [&](double new_angle) {
            r.angle = new_angle;
            r.state -= 1;
            Sound(63);
        };
        if (p.x >= play_w) {
            p.x = play_w - 1.0f;
            rebound(Pi - r.angle);
        }
        if (p.x < 0.0f) {
            p.x = 1.0f;
            rebound(Pi - r.angle);
        }
        if (p.y >= play_h) {
            p.y = play_h - 1.0f;
            rebound(-r.angle);
        }
        if (p.y < 0.0f) {
            p.y = 1.0f;
            rebound(-r.angle);
        }
    });
}

void Boss_control::Pattern_11_1() {
    const int t = body1->t;
    const int L = level;
    if (t % (40 - 5 * L) == 0) {
        const float drift = Rand_sym_float(1.0f) + 1.2f;
        const int r = Rand_sym_int(50);
        const float turn = static_cast<float>(Two_pi / (r + 250));
        for (int s = 0; s < 2; ++s) {
            // From each top corner a cross drifting inwards and one that only falls, each with a core.
            const float px = static_cast<float>(s) * play_w, py = -50.0f;
            const float v = drift * static_cast<float>(1 - 2 * s);
            for (int i = 0; i < 2; ++i) {
                for (int moving = 1; moving >= 0; --moving) {
                    Laser_rec& l = Spawn_laser(*this).r;
                    l.pos->x = px;
                    l.pos->y = py;
                    if (moving == 1) l.vel->x = v;
                    l.length = 30.0f * static_cast<float>(L) + 90.0f;
                    l.width = 20.0f;
                    l.angle = i * Half_pi;
                    l.speed = 0.0f;
                    l.hits_on = 1;
                    l.state = s + 1;
                    l.draw_mode = 1.0f;
                    l.is_protected = 1;
                    l.aux1 = turn;
                    l.value = Random_bullet_value();
                }
                Sound(39);
            }
            for (int moving = 1; moving >= 0; --moving) {
                Bullet_rec& c = Fire_onto(*this, 19, px, py);
                if (moving == 1) c.vel->x = v;
                c.angle = Rand_sym_double(Two_pi);
                c.speed = 0.0f;
                c.state = 1;
                c.draw_mode = 1.0f;
                c.colour = 0;
                c.is_protected = 1;
                c.value = Random_bullet_value();
                if (moving == 0) Flash(c);
            }
        }
    }
    // The crosses turn, the left ones one way and the right ones the other, and fall; protected, they
    // end only with their 300-frame life.
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state != 1 && l.state != 2) return;
        if (l.state == 1)
            l.angle -= l.aux1;
        else
            l.angle += l.aux1;
        l.vel->y += 0.02f;
        if (l.frame >= 300) lasers->Remove(i);
    });
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) r.vel->y += 0.02f;
    });
}

void Boss_control::Pattern_11_2() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 450;
    const int q = 10 - 2 * L;
    const Float_pair at = Boss_at(*this);
    if (c >= 200 && c % 30 == 0) {
        // Kept only for its draw: the sequence of a replay depends on it.
        (void)Rand_sym_double(Two_pi);
        const int n = 10 * (L + 1);
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            r.angle = Rand_sym_double(Half_pi) - Half_pi;
            const float jitter = Rand_sym_float(2.0f);
            r.speed = jitter + 3.0f;
            r.colour = 4;
            r.state = 1;
            r.draw_mode = 1.0f;
            r.grace = 200;
            r.value = Random_bullet_value();
            if (i == n - 1) {
                Sound(39);
                Flash(r);
            }
        }
    }
    auto beam = [&](double orbit_angle, int state) {
        Laser_rec& l = anchored(*this, at.x, at.y, orbit_angle, 0.0f, state);
        l.length = 0.0f;
        l.width = 2.0f;
        l.hits_on = 0;
        l.value = Random_bullet_value();
    };
    if (t == 0) {
        // Lasers that never grow: the steering passes over tag 0.
        for (int k = 0; k < 6; ++k) beam(-Half_pi, 0);
        Sound(8);
    }
    if (c == 0) {
        for (int k = 1; k <= 3; ++k) beam(Half_pi, k);
        Sound(8);
    }
    // A source of slow bullets: the bottom centre, out to both corners, up the side walls, then still.
    auto source = [&](float x, float y, double turn, int sound) {
        Bullet_rec& r = Fire_onto(*this, 10, x, y);
        r.angle = Rand_sym_double(Half_pi) + turn;
        const float jitter = Rand_sym_float(0.5f);
        r.speed = jitter + 0.6f;
        r.colour = 6;
        r.state = 0;
        r.draw_mode = 1.0f;
        r.value = Random_bullet_value();
        Flash(r);
        Sound(sound);
    };
    if (c % q == 0) {
        if (c >= 75 && c <= 199) source(play_w / 2.0f, play_h, -Half_pi, 39);
        for (int s = 0; s < 2; ++s) {
            const double turn = s == 0 ? 0.0 : Pi;
            const float wall = s == 0 ? 0.0f : play_w;
            if (c >= 100 && c <= 139) {
                const int sigma = s == 0 ? 1 : -1;
                source(play_w / 2.0f + static_cast<float>(sigma * (c - 100)) * (play_w / 2.0f) / 40.0f,
                       play_h, turn, 39);
            }
            if (c >= 140 && c <= 149) source(wall, play_h - static_cast<float>(8 * (c - 140)), turn, 40);
            if (c >= 150 && c <= 199) source(wall, play_h - 80.0f, turn, 40);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) r.vel->y += 0.03f;
    });
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state == 0) return;
        const int a = l.frame;
        if (a < 50) {
            l.length += 11.0f;
            l.orbit_radius += 3.6f;
        }
        if (a >= 50 && a < 75) l.width += 0.8f;
        if (a == 50) {
            Sound(7);
            return;
        }
        if (a >= 75) l.hits_on = 1;
        if (a >= 100 && a <= 149) {
            if (l.state == 1) l.orbit_angle += Pi / 250;
            if (l.state == 2) l.orbit_angle -= Pi / 250;
        }
        if (a >= 200 && a <= 249) {
            l.width -= 0.4f;
            l.hits_on = 0;
        }
        if (a >= 250) lasers->Remove(i);
    });
}

void Boss_control::Pattern_11_3() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 600;
    if (t == 0) *body1->pos = Float_pair{play_w / 2.0f, play_h / 2.0f};
    if (c % 100 == 0) repeating_ring(*this, 1.5f);
    if (c == 0) body1->work[0] = Rand_sym_double(Two_pi);
    // A thin warning line from 150 px behind the boss to 650 px beyond, hitting over 0.3 of its size.
    auto line = [&](double orbit_angle, int state) {
        const Float_pair at = Boss_at(*this);
        Laser_rec& l = anchored(*this, at.x, at.y, orbit_angle, 250.0f, state);
        l.length = 800.0f;
        l.width = 2.0f;
        l.hits_on = 0;
        l.hit_ratio = 0.3f;
        l.is_protected = 1;
        l.value = Random_bullet_value();
        Sound(6);
    };
    if (c == 0 || c == 60 || c == 120 || c == 180) line((c / 60) * Half_pi + body1->work[0], 0);
    if (c == 360) {
        const double aim = Aim_from_boss(*this);
        for (int k = 0; k <= 4; ++k) line(aim, k);
    }
    const double narrow = Pi / (10 - 2 * L) / 50;
    const double wide = Pi / (5 - L) / 50;
    const float burst = static_cast<float>(120 * L + 200);
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state < 0) return;
        const int a = l.frame;
        if (a < 50) {
            // The aimed lines fan out over their first 50 frames.
            if (l.state == 1) l.orbit_angle += narrow;
            if (l.state == 2) l.orbit_angle -= narrow;
            if (l.state == 3) l.orbit_angle += wide;
            if (l.state == 4) l.orbit_angle -= wide;
        }
        // Every line restarts the shake at these ages, so a fan restarts it five times with one value.
        if (a == 100) {
            Sound(55);
            return;
        }
        if (a == 50) {
            Singleton<SCREEN_IMPACT>::Get().Start(1.0f, 100);
            return;
        }
        if (a == 150) {
            Singleton<SCREEN_IMPACT>::Get().Start(15.0f, 30);
            Singleton<FLASH_SCREEN>::Get().Start(40);
            Sound(10);
        } else if (a == 180) {
            Singleton<SCREEN_IMPACT>::Get().Start(5.0f, 30);
        } else if (a == 210) {
            Singleton<SCREEN_IMPACT>::Get().Start(1.0f, 60);
        }
        // Ten frames of a hitting beam, then ninety fading back to a thin line without hitting. The
        // fade is a float step, so the line ends where it began.
        if (a >= 150 && a < 160) {
            l.hits_on = 1;
            l.width += burst / 10.0f;
        } else if (a >= 160 && a < 250) {
            l.hits_on = 0;
            l.width -= burst / 90.0f;
        } else if (a >= 250) {
            lasers->Remove(i);
        }
    });
}

void Boss_control::Pattern_11_4() {
    const int t = body1->t;
    const int L = level;
    const Float_pair centre{play_w / 2.0f, play_h / 2.0f};
    if (t == 0) {
        *body1->pos = centre;
        for (int k = 0; k < 4; ++k) {
            Laser_rec& l = anchored(*this, centre.x, centre.y, k * Half_pi, 0.0f, k);
            l.length = 0.0f;
            l.width = 2.0f;
            l.hits_on = 0;
            l.hit_ratio = 0.6f;
            l.is_protected = 1;
            l.value = Random_bullet_value();
        }
        Sound(6);
    }
    const int sway = 420 - 70 * L;
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state < 0) return;
        const int a = l.frame;
        l.orbit_angle += std::sin(a * 0.003141592653589) * Pi / sway;
        if (a < 100) {
            l.length += 10.0f;
            l.orbit_radius += 3.2f;
        } else if (a < 125) {
            l.width += 1.2f;
        }
        if (a == 100) {
            Sound(7);
            return;
        }
        if (a < 125) return;
        l.hits_on = 1;
        if (a % (8 - L) != 0) return;
        // Very fast bullets along the beam, in the direction the pool last pointed it.
        const double along = l.angle;
        Bullet_rec& r = Fire(*this, 3).r;
        *r.pos = centre;
        r.angle = along;
        r.speed = 50.0f;
        r.colour = 6;
        r.state = 1;
        r.draw_mode = 1.0f;
        r.value = Random_bullet_value();
        Sound(40);
    });
    // At a wall a bullet scatters within a full turn about the inward direction, so it may leave at once;
    // a corner scatters it twice.
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        Float_pair& p = *r.pos;
        auto scatter = [&](double spread_base) {
            r.state = 0;
            r.angle = Rand_sym_double(Pi) + spread_base;
            const float jitter = Rand_sym_float(0.5f);
            r.speed = jitter + 1.1f;
            r.graphic = Rand_sym_int(100) < 0 ? 3 : 10;
        };
        if (p.x >= play_w) {
            p.x = play_w;
            scatter(Pi);
        }
        if (p.x < 0.0f) {
            p.x = 0.0f;
            scatter(0.0);
        }
        if (p.y >= play_h) {
            p.y = play_h;
            scatter(-Half_pi);
        }
        if (p.y < 0.0f) {
            p.y = 0.0f;
            scatter(Half_pi);
        }
    });
}

void Boss_control::Pattern_11_5() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 400;
    if (t == 0) Start_body_move(play_w / 2.0f, play_h / 2.0f, 2, *body1);
    if (c % (150 - 10 * L) == 0) repeating_ring(*this, 1.0f);
    const int ring_n = 2 * L + 4;
    if (t == 10) {
        // The ring of long lasers about the boss, now at the centre; k is kept for its bars.
        const Float_pair at = Boss_at(*this);
        for (int k = 0; k < ring_n; ++k) {
            Laser_rec& l = Spawn_laser(*this).r;
            l.length = 1000.0f;
            l.width = 2.0f;
            l.anchor_x = at.x;
            l.anchor_y = at.y;
            l.orbit = 1;
            l.orbit_radius = 200.0f;
            l.orbit_angle = k * Two_pi / ring_n;
            l.speed = 0.0f;
            l.hits_on = 0;
            l.state = 1;
            l.draw_mode = 1.0f;
            l.is_protected = 1;
            l.aux1 = static_cast<float>(k);
            l.value = Random_bullet_value();
            Sound(6);
        }
    }
    if (t >= 250 && t % 50 == 0) {
        for (int k = 0; k < ring_n; ++k) {
            for (int s = 0; s < 2; ++s) {
                Laser_rec& l = Spawn_laser(*this).r;
                l.length = 5.0f * static_cast<float>(L) + 75.0f;
                l.width = 10.0f;
                l.speed = 0.0f;
                l.hits_on = 1;
                l.state = 2;
                l.draw_mode = 1.0f;
                l.is_protected = 1;
                l.aux1 = static_cast<float>(k);
                l.aux2 = static_cast<float>(s);
                l.value = Random_bullet_value();
                Sound(39);
                Sound(40);
            }
        }
    }
    const Float_pair boss = Boss_at(*this);
    const int beside = (75 - 5 * L) / 2;
    const float bar_length = static_cast<float>(5 * L + 75);
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        const int a = l.frame;
        if (l.state == 1) {
            // The spin starts at pi/10 a frame and slows smoothly to pi/800 at age 190.
            if (a < 190) {
                const float divisor = static_cast<float>(a * a) * 0.021883657f + 10.0f;
                l.orbit_angle += Pi / divisor;
                l.orbit_radius += 1.0f;
            } else {
                l.orbit_angle += Pi / 800;
            }
            if (a >= 190 && a <= 199) l.width += 2.0f;
            if (a == 200) {
                Sound(7);
                l.hits_on = 1;
            }
        } else if (l.state == 2) {
            // A bar slides along its ring laser: side 0 outwards from the boss beside it, side 1
            // inwards from 300 px across it.
            const int s = static_cast<int>(l.aux2);
            const float d = s == 0 ? 2.0f * static_cast<float>(a) : 2.0f * static_cast<float>(150 - a);
            const float e = static_cast<float>(beside) - static_cast<float>(s) * bar_length / 2.0f;
            for (int j = 0; j <= lasers->Get_top_index(); ++j) {
                const Laser_rec& ring = lasers->Get_laser(j);
                if (ring.active != 1 || ring.state != 1 || ring.aux1 != l.aux1) continue;
                const double beta = ring.orbit_angle;
                const float cb = static_cast<float>(std::cos(beta)), sb = static_cast<float>(std::sin(beta));
                const float cn = static_cast<float>(std::cos(beta + Half_pi));
                const float sn = static_cast<float>(std::sin(beta + Half_pi));
                l.pos->x = boss.x + d * cb + e * cn;
                l.pos->y = boss.y + d * sb + e * sn;
                l.angle = beta + Half_pi;
            }
            if (a >= 200) lasers->Remove(i);
        }
    });
}
