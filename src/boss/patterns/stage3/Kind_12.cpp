// Boss kind 12: spinning bolts tossed and thrown, bars that slide down and spray along their axes,
// thin lasers that follow the boss, warning lines that pulse three times with a recoil of the boss, and
// two counter-rotating circles of bullets far out that stream inwards.
#include "boss/patterns/Pattern_kit.h"
#include "effects/FLASH_SCREEN.h"
#include "effects/SCREEN_IMPACT.h"

using namespace pattern_kit;

namespace {

// A laser at the boss with the graphic and the motion fields the caller does not set left as spawned.
Laser_rec& laser_at_boss(Boss_control& b) {
    const Float_pair at = Boss_at(b);
    Laser_rec& l = Spawn_laser(b).r;
    *l.pos = at;
    return l;
}

// A spinning bolt or bar of graphic 51 that travels along move_angle while it turns.
Laser_rec& spinner(Boss_control& b, float length, float width, double angle, double move_angle, float ratio) {
    Laser_rec& l = laser_at_boss(b);
    l.graphic = 51;
    l.length = length;
    l.width = width;
    l.angle = angle;
    l.use_move_angle = 1;
    l.move_angle = move_angle;
    l.speed = 4.0f;
    l.hits_on = 1;
    l.hit_ratio = ratio;
    l.draw_mode = 1.0f;
    l.is_protected = 1;
    return l;
}

}  // namespace

void Boss_control::Pattern_12_0() {
    const int t = body1->t;
    const int L = level;
    if (t % (60 - 10 * L) == 0) {
        // Tossed up with a random sideways drift; which way it spins follows from the two periods.
        Laser_rec& l = laser_at_boss(*this);
        l.vel->x = Rand_sym_float(static_cast<float>(L) * 0.33333334f + 1.0f);
        l.vel->y = -5.0f;
        l.length = 30.0f * static_cast<float>(L) + 120.0f;
        l.width = 30.0f;
        l.angle = -Half_pi;
        l.speed = 0.0f;
        l.graphic = 51;
        l.hits_on = 1;
        l.hit_ratio = 0.6f;
        l.draw_mode = 1.0f;
        l.state = t % 40 == 0 ? 1 : 2;
        l.is_protected = 1;
        l.value = Random_bullet_value();
        Sound(39);
    }
    const float gravity = static_cast<float>(L) * 0.033333335f + 0.05f;
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state == 1 || l.state == 2) {
            l.vel->y += gravity;
            l.angle += l.state == 1 ? Pi / 20 : -Pi / 20;
        }
        // Protected while it rises and falls back; the pool may cull it once it has had its time.
        if (l.frame >= 300) l.is_protected = 0;
    });
}

void Boss_control::Pattern_12_1() {
    const int t = body1->t;
    const int L = level;
    if (t == 0) {
        auto bar = [&](double angle, int state, int counter) {
            Laser_rec& l = spinner(*this, 100.0f, 20.0f, angle, Half_pi, 0.6f);
            l.state = state;
            l.value = Alt_value(*this, counter);
            Sound(39);
        };
        if (L <= 1) {
            for (int k = 0; k < 2; ++k) bar(k * Half_pi, 1, k);
        } else {
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 2; ++k) bar(j * Half_pi, k + 2, j);
        }
    }
    const int n = (L == 1 || L == 3) ? 4 : 2;
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state < 1 || l.state > 3) return;
        const int a = l.frame;
        // The spin follows two slow waves, so it speeds up, slows and reverses over the phase.
        l.aux1 =
            static_cast<float>(std::cos(a * 0.005235987755981666) * std::sin(a * 0.006283185307178) * Pi / 5);
        l.angle += l.aux1;
        if (a < 100)
            l.speed -= 0.055f;
        else
            l.speed = 0.0f;
        if (l.state >= 2 && a >= 150) {
            // The two kinds of bar sway in mirror image across the play area.
            const float sigma = l.state == 2 ? 1.0f : -1.0f;
            const float s = static_cast<float>(std::sin((a - 150) * 0.006283185307178));
            l.pos->x = play_w / 2.0f + sigma * s * (play_w / 2.0f - 50.0f);
        }
        if (a < 100 || a % (9 - 2 * L) != 0) return;
        const Float_pair at = *l.pos;
        const double along = l.angle;
        const bool reversed = l.state == 3;
        for (int m = 0; m < n; ++m) {
            const bool even = m % 2 == 0;
            Bullet_rec& r = Fire_onto(*this, even != reversed ? 3 : 12, at.x, at.y);
            r.angle = along + (n == 2 ? m * Pi : m * Half_pi);
            r.speed = 2.5f;
            r.colour = 6;
            r.state = 3;
            r.draw_mode = 1.0f;
            r.value = Alt_value(*this, m);
            Sound(40);
        }
    });
}

void Boss_control::Pattern_12_2() {
    const int t = body1->t;
    const int L = level;
    if (t % 20 == 0) {
        // L + 5 copies of one circle about the boss, each thrown its own way; the circle turns pi/50
        // every 10 frames.
        const double b = Rand_sym_double(Two_pi);
        const Float_pair at = Boss_at(*this);
        const int points = 2 * L + 4;
        for (int j = 0; j <= L + 4; ++j) {
            for (int i = 0; i < points; ++i) {
                const double theta = (t / 10 + (100 / points) * i) * 0.06283185307178;
                const float x = at.x + 100.0f * static_cast<float>(std::cos(theta));
                const float y = at.y + 100.0f * static_cast<float>(std::sin(theta));
                Bullet_rec& r = Fire_onto(*this, i % 2 == 0 ? 3 : 12, x, y);
                r.angle = b + j * Two_pi / (L + 5);
                r.speed = 0.5f * static_cast<float>(L) + 6.0f;
                r.colour = 5;
                r.state = 3;
                r.draw_mode = 1.0f;
                r.value = Alt_value(*this, j);
                Sound(40);
            }
        }
    }
    // Every young bullet brakes hard, whatever volley it came from.
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.frame < 5) r.speed -= 1.0f;
    });
}

void Boss_control::Pattern_12_3() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 600;
    if (t == 0) {
        // Two mirrored trios of thin lasers on the boss, shooting out one after another.
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 2; ++k) {
                const Float_pair at = Boss_at(*this);
                Laser_rec& l = laser_at_boss(*this);
                l.state = 1 + j + 3 * k;
                l.angle = (j - 1) * Pi / 8 + k * Pi;
                l.orbit_angle = l.angle;
                l.length = 0.0f;
                l.width = 15.0f;
                l.orbit = 1;
                l.anchor_x = at.x;
                l.anchor_y = at.y;
                l.orbit_radius = 0.0f;
                l.speed = 0.0f;
                l.hits_on = 1;
                l.draw_mode = 0.0f;
                l.is_protected = 1;
                l.graphic = 57;
                l.colour = 0;
                l.colour_override = 0;
                l.value = Alt_value(*this, k);
                Sound(82);
            }
        }
    }
    if (c == 0) {
        for (int k = 0; k <= 4; ++k) {
            const Float_pair at = Boss_at(*this);
            Laser_rec& l = laser_at_boss(*this);
            l.length = 800.0f;
            l.width = 2.0f;
            l.speed = 0.0f;
            l.hits_on = 0;
            l.hit_ratio = 0.3f;
            l.draw_mode = 1.0f;
            l.state = 10 + k;
            l.colour = 1;
            l.orbit = 1;
            l.anchor_x = at.x;
            l.anchor_y = at.y;
            l.orbit_radius = 250.0f;
            l.orbit_angle = Aim_from(*this, at.x, at.y);
            l.is_protected = 1;
            l.value = Random_bullet_value();
            Sound(6);
        }
    }
    const bool swing_out = (c >= 150 && c < 180) || (c >= 250 && c < 280) || (c >= 350 && c < 380);
    const bool swing_back = (c >= 180 && c < 250) || (c >= 280 && c < 350) || (c >= 380 && c < 450);
    const double fan = Pi / (10 - L) / 50;
    const double half_fan = Pi / (2 * (10 - L)) / 50;
    const float top = play_w / 2.0f;
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        const int s = l.state;
        const int a = l.frame;
        const Float_pair at = Boss_at(*this);
        if (s >= 1 && s <= 6) {
            l.anchor_x = at.x;
            l.anchor_y = at.y;
            if (a >= 10 * s && a < 10 * s + 10) l.length += 45.0f;
            if (a == 10 * s) Sound(9);
            const double sigma = s <= 3 ? 1.0 : -1.0;
            if (swing_out) l.orbit_angle += sigma * (Pi / 300);
            if (swing_back) l.orbit_angle -= sigma * (Pi / 700);
            l.orbit_radius = l.length / 2.0f;  // from the boss outwards
            return;
        }
        if (s < 10) return;
        l.anchor_x = at.x;
        l.anchor_y = at.y;
        if (a < 50) {
            if (s == 11) l.orbit_angle += fan;
            if (s == 12) l.orbit_angle -= fan;
            if (s == 13) l.orbit_angle += half_fan;
            if (s == 14) l.orbit_angle -= half_fan;
        }
        const bool pulse = a == 150 || a == 250 || a == 350;
        if (a == 50) Singleton<SCREEN_IMPACT>::Get().Start(1.0f, 100);
        if (a == 100) Sound(55);
        if (pulse) {
            // Each pulse kicks the boss up to the top; it sinks back 30 frames later.
            Singleton<SCREEN_IMPACT>::Get().Start(15.0f, 30);
            Singleton<FLASH_SCREEN>::Get().Start(40);
            Sound(10);
            Start_body_move(top, 30.0f, 30, *body1);
        }
        if (a == 180 || a == 280) Start_body_move(top, 150.0f, 70, *body1);
        if (a == 380) {
            Singleton<SCREEN_IMPACT>::Get().Start(5.0f, 30);
            Start_body_move(top, 150.0f, 70, *body1);
        }
        if (a == 410) Singleton<SCREEN_IMPACT>::Get().Start(1.0f, 60);
        // Three pulses, each wider and each narrowed again; the last fade is not clamped, so below
        // level 3 the width passes zero and the pool draws the line from its magnitude.
        if (a >= 150 && a < 160) {
            l.hits_on = 1;
            l.width += static_cast<float>(L + 7);
        } else if (a >= 160 && a < 250) {
            l.hits_on = 1;
            l.width -= 0.5555556f;
        } else if (a >= 250 && a < 260) {
            l.hits_on = 1;
            l.width += static_cast<float>(2 * L + 9);
        } else if (a >= 260 && a < 350) {
            l.hits_on = 1;
            l.width -= 1.1111112f;
        } else if (a >= 350 && a < 360) {
            l.hits_on = 1;
            l.width += static_cast<float>(3 * L + 11);
        } else if (a >= 410 && a < 450) {
            l.hits_on = 0;
            l.width -= static_cast<float>(50 * (L + 3)) / 40.0f;
        } else if (a >= 450) {
            lasers->Remove(i);
            return;
        }
        if (!pulse) return;
        // A trail of still bullets along the line, from the anchor outwards.
        const int n = 5 * (L + 6);
        const Float_pair p = *l.pos;
        const float ca = static_cast<float>(std::cos(l.angle)), sa = static_cast<float>(std::sin(l.angle));
        for (int k = 0; k < n; ++k) {
            const float d = static_cast<float>((660 / n) * k - 250);
            Bullet_rec& r = Fire_onto(*this, k % 2 == 0 ? 3 : 10, p.x + d * ca, p.y + d * sa);
            r.angle = Rand_sym_double(Two_pi);
            r.speed = 0.0f;
            r.state = 1;
            r.draw_mode = 1.0f;
            r.colour = 5;
            r.grace = 0;
            r.value = Alt_value(*this, k);
            Sound(40);
            Flash(r);
        }
    });
    const float top_speed = 0.5f * static_cast<float>(L) + 1.0f;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1 || r.frame < 100) return;
        if (r.speed < top_speed)
            r.speed += 0.01f;
        else
            r.speed = top_speed;
    });
}

void Boss_control::Pattern_12_4() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 200;
    if (c % 50 == 0) {
        const double b = Rand_sym_double(Two_pi);
        for (int j = 0; j < 2; ++j) {
            for (int k = 0; k < 2; ++k) {
                // Crossed pairs: sideways at c = 0 and 100 (to brake and launch), up and down between.
                float length;
                double move;
                int state;
                if (c == 0) {
                    length = 20.0f * static_cast<float>(L) + 90.0f;
                    move = j * Pi;
                    state = j + 1;
                } else if (c == 100) {
                    length = 30.0f * static_cast<float>(L) + 150.0f;
                    move = j * Pi;
                    state = 3;
                } else {
                    length = 10.0f * static_cast<float>(L) + 70.0f;
                    move = j * Pi + Half_pi;
                    state = 0;
                }
                Laser_rec& l = spinner(*this, length, 20.0f, b + k * Half_pi, move, 0.8f);
                l.state = state;
                l.value = Bullet_value() + (k % 2 == 1 ? 10000 : 0);
                Sound(39);
            }
        }
    }
    const float launch = 0.5f * static_cast<float>(L) + 3.0f;
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state < 0 || l.state > 3) return;
        l.angle += Pi / 15;
        if (l.state == 0) return;
        const int a = l.frame;
        if (a < 50) {
            l.speed -= 0.055f;
        } else if (a < 80) {
            l.speed = 0.0f;
        } else if (a < 300) {
            // Down and inwards: the one thrown right comes back to the left, and the other way round.
            l.speed = launch;
            l.move_angle = l.state == 1 ? 2.1991148575123 : l.state == 2 ? 0.9424777960767 : Half_pi;
        } else {
            lasers->Remove(i);
        }
    });
}

void Boss_control::Pattern_12_5() {
    const int t = body1->t;
    const int L = level;
    if (t % (7 - L) == 0) {
        // Two sets of points 500 px out about two fixed centres, turning apart ever faster.
        for (int i = 0; i <= L; ++i) {
            for (int m = 0; m < 2; ++m) {
                const int sigma = m == 0 ? 1 : -1;
                const double phi = sigma * t * 0.0003141592653589 * t;
                const double theta = i * Two_pi / (L + 1) + phi;
                const float x = 500.0f * static_cast<float>(std::cos(theta)) + play_w / 2.0f - 150.0f +
                                300.0f * static_cast<float>(m);
                const float y = 500.0f * static_cast<float>(std::sin(theta)) + 100.0f;
                Bullet_rec& r = Fire_onto(*this, 3, x, y);
                r.angle = theta + Pi;
                r.speed = 0.0f;
                r.state = 1;
                r.draw_mode = 1.0f;
                r.colour = Rand_upto(6);
                r.grace = 300;
                r.value = Random_bullet_value();
                Sound(39);
                Flash(r);
            }
        }
    }
    const float top_speed = 0.5f * static_cast<float>(L) + 2.0f;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        if (r.speed < top_speed)
            r.speed += 0.01f;
        else
            r.speed = top_speed;
    });
}
