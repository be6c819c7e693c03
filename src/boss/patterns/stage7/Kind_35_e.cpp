// Boss kind 35, phases 14 to 17: falling carriers that shed side volleys, orbit volleys whose
// orbiters fly out and splinter three ways four times over, curling rings on a shrinking period, and
// the closing survival card in nine windows of time.
#include "boss/patterns/stage7/Kind_35.h"

using namespace pattern_kit;

namespace {

using kind35::curl_sense;
using kind35::ring_clock;
using kind35::Sound_shot;

constexpr int Sound_shot_1 = 40;
constexpr int Sound_laser_0 = 6;

// Phase 15: an orbiter's travelling centre and the distance it travels.
float& centre_x(Bullet_rec& r) { return r.work3; }
float& centre_y(Bullet_rec& r) { return r.work4; }
float& travel(Bullet_rec& r) { return r.work6; }
// Phase 17: a circle bullet's start angle, mirror sign and centre; a block bullet's brake factor.
float& start_angle(Bullet_rec& r) { return r.work3; }
float& mirror(Bullet_rec& r) { return r.work4; }
float& circle_x(Bullet_rec& r) { return r.work5; }
float& circle_y(Bullet_rec& r) { return r.work6; }
float& brake(Bullet_rec& r) { return r.work5; }

// Phase 17: every bullet of the card starts at rest and protected, its value drawn last.
void still(Boss_control& b, Bullet_rec& r, int state, double angle) {
    r.state = state;
    r.angle = angle;
    r.speed = 0.0f;
    r.draw_mode = 0.0f;
    r.value = b.Random_bullet_value();
    r.grace = 600;
    r.is_protected = 1;
}

// Phase 15: a ring of n plain bullets at the given speed.
void plain_ring(Boss_control& b, int n, float speed) {
    const double a = Ring_base();
    for (int i = 0; i < n; ++i) {
        Bullet_rec& r = Fire(b, 17).r;
        r.angle = Ring_angle(a, i, n);
        r.state = 0;
        r.speed = speed;
        r.draw_mode = 1.0f;
        r.value = b.Random_bullet_value();
        Flash(r);
        Sound(Sound_shot);
    }
}

// Phase 15: three splinters of the next graphic of the chain 19, 10, 3, 7, born with ages -6 to 0 so a
// generation does not split all in one frame.
void splinter(Boss_control& b, const Bullet_rec& r, int graphic, double turn, float slow, int colour) {
    for (int k = 0; k < 3; ++k) {
        Bullet_rec& s = Shed(b, graphic, r).r;
        const double jitter = Rand_sym_double(Pi / 10);
        s.angle = r.angle + turn + jitter;
        s.state = 2;
        const float spread = Rand_sym_float(1.0f);
        s.speed = r.speed - slow + spread;
        s.draw_mode = 1.0f;
        s.value = b.Random_bullet_value();
        s.colour_override = colour;
        const int age = Rand_sym_int(3);
        s.frame = age - 3;
        s.is_protected = 1;
        Sound(Sound_shot_1);
    }
}

// Phase 17: a line of 30 from a mine along a direction, the speeds drawing it out.
void mine_line(Boss_control& b, const Bullet_rec& m, double angle, float step) {
    for (int k = 0; k < 30; ++k) {
        Bullet_rec& r = Shed(b, 17, m).r;
        r.state = 0;
        r.angle = angle;
        r.speed = 1.0f + step * static_cast<float>(k);
        r.draw_mode = 1.0f;
        r.alpha = 200.0f;
        r.value = b.Random_bullet_value();
        r.is_protected = 1;
        Sound(Sound_shot);
    }
}

}  // namespace

void Boss_control::Pattern_35_14() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    if (t % (mild ? 200 : 150) == 0) {
        Bullet_rec& r = Fire(*this, 17).r;
        r.state = 1;
        r.angle = Half_pi;
        r.speed = 1.0f;
        r.draw_mode = 0.0f;
        const int age = Rand_sym_int(30);
        r.frame = 30 + age;
        r.value = Random_bullet_value();
        Flash(r);
        Sound(Sound_shot);
    }
    const int Q = mild ? 80 : 60;
    const int K = mild ? 5 : 7;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state < 1 || r.state > 3) return;
        const int age = r.frame;
        r.speed *= 1.01f;
        if (r.state == 3 || age % Q != Q / 2) return;
        // Rows leaving both sides of the path at right angles; a first side bullet does the same in turn.
        for (int j = 0; j < 2; ++j) {
            for (int k = 0; k < K; ++k) {
                Bullet_rec& s = Shed(*this, 17, r).r;
                s.state = r.state + 1;
                s.angle = r.angle + Pi / 2 + j * Pi;
                s.speed = 1.0f + 0.25f * static_cast<float>(k);
                s.draw_mode = 1.0f;
                s.alpha = 150.0f;
                const int start = Rand_sym_int(30);
                s.frame = 30 + start;
                s.value = Random_bullet_value();
                Flash(s);
                Sound(Sound_shot);
            }
        }
    });
}

void Boss_control::Pattern_35_15() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    const float W = play_w;
    const int b = t % 1010;
    auto move = [&](float distance, int frames) {
        Random_move(*this, 50.0f, 80.0f, W - 50.0f, 180.0f, distance, frames);
    };
    if (b >= 150 && b <= 329 && b % 60 == 0) {
        move(100.0f, 60);
    } else if (b >= 540 && b <= 719 && b % 60 == 0) {
        move(150.0f, 60);
    } else if (b == 830) {
        move(200.0f, 200);
    }
    const bool volley = b == 0 || (b >= 150 && b <= 329 && b % (mild ? 60 : 30) == 0) ||
                        (b >= 540 && b <= 719 && b % (mild ? 30 : 15) == 0);
    const int N = mild ? 30 : 40;
    if (volley) {
        // Ten orbiters whose centre travels to where the player stands now, then a slow ring.
        const double a0 = Rand_sym_double(Two_pi);
        const Float_pair at = Boss_at(*this);
        const Float_pair p = Player_at(*this);
        for (int i = 0; i < 10; ++i) {
            Bullet_rec& r = Fire(*this, 17).r;
            r.angle = a0 + Two_pi * i / 10;
            r.pos->x = static_cast<float>(at.x - 30.0 * std::cos(r.angle));
            r.pos->y = static_cast<float>(at.y + 30.0 * std::sin(r.angle));
            r.state = 1;
            r.move_angle = Aim_from(*this, at.x, at.y);
            r.speed = 0.0f;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            r.colour_override = 1;
            r.is_protected = 1;
            centre_x(r) = at.x;
            centre_y(r) = at.y;
            const float dx = p.x - at.x, dy = p.y - at.y;
            travel(r) = std::sqrt(dx * dx + dy * dy);
            Flash(r);
            Sound(Sound_laser_0);
        }
        plain_ring(*this, N, 1.5f);
    }
    if (t > 830 && t % (mild ? 20 : 10) == 0 && (b >= 830 || b < 150)) plain_ring(*this, N, 3.5f);
    if (((b >= 120 && b <= 419) || (b >= 510 && b <= 809)) && t % 5 == 0) {
        // The heading is taken afresh every 30 frames of the cycle.
        if (b % 30 == 0) body1->work[0] = Aim_from_boss(*this);
        for (int j = 0; j < 3; ++j) {
            Bullet_rec& r = Fire(*this, 17).r;
            r.angle = body1->work[0] - Pi / 40 + j * Pi / 40;
            r.state = 0;
            r.speed = 6.0f;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int age = r.frame;
        if (r.state == 1) {
            if (age < 120) {
                r.angle += Pi / 100;
                centre_x(r) = static_cast<float>(centre_x(r) + std::cos(r.move_angle) * travel(r) / 120);
                centre_y(r) = static_cast<float>(centre_y(r) + std::sin(r.move_angle) * travel(r) / 120);
                const float radius = static_cast<float>(age) * 0.1666666716337204f;
                r.pos->x = static_cast<float>(centre_x(r) + std::cos(r.angle) * radius);
                r.pos->y = static_cast<float>(centre_y(r) + std::sin(r.angle) * radius);
            }
            if (age >= 125) r.speed = mild ? 5.0f : 6.0f;
            if (age == 130) {
                for (int k = 0; k < 3; ++k) {
                    Bullet_rec& s = Shed(*this, 19, r).r;
                    const double jitter = Rand_sym_double(Pi / 10);
                    s.angle = r.angle + jitter;
                    s.state = 2;
                    const float spread = Rand_sym_float(1.0f);
                    s.speed = r.speed + spread;
                    s.draw_mode = 1.0f;
                    s.value = Random_bullet_value();
                    s.colour_override = 1;
                    s.is_protected = 1;
                    Sound(Sound_shot_1);
                }
                bullets->Remove(i);
            }
        } else if (r.state == 2 && age == 6) {
            if (r.graphic == 19) {
                splinter(*this, r, 10, -1.0, 0.0f, 1);
            } else if (r.graphic == 10) {
                splinter(*this, r, 3, 0.0, 1.0f, 1);
            } else if (r.graphic == 3) {
                splinter(*this, r, 7, 0.0, 1.0f, 0);
            }
            bullets->Remove(i);
        }
    });
}

void Boss_control::Pattern_35_16() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    double& since = body1->work[0];
    double& period = body1->work[1];
    if (t == 0) {
        since = 0.0;
        period = 150.0;
    }
    if (since == 0.0) {
        kind35::curling_ring(*this, mild ? 100 : 150, 1, 2.0f);
    }
    const float floor_speed = mild ? 0.75f : 1.0f;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        // The picture points at the boss while the bullet curls on along its second angle.
        const int age = r.frame;
        const Float_pair at = Boss_at(*this);
        r.angle = static_cast<double>(Atan2_float(at.y - r.pos->y, at.x - r.pos->x));
        r.speed -= 0.005f;
        if (r.speed < floor_speed) r.speed = floor_speed;
        if (age < 100) r.move_angle += curl_sense(r) * Pi / 150;
    });
    // The ring period shrinks down to 30, and is only looked at again at a reset.
    ring_clock(*this, since, period, 30.0, 25.0);
}

void Boss_control::Pattern_35_17() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    const float W = play_w, H = play_h;
    if (t < 400) {
        if (t % (mild ? 50 : 25) == 1) {
            // A breathing circle whose centre sinks from the top edge; no flash.
            const double a = Rand_sym_double(Two_pi);
            const float dx = Rand_sym_float(W / 2.0f);
            const float cx = W / 2.0f + dx;
            const int N = mild ? 10 : 20;
            for (int i = 0; i < N; ++i) {
                Bullet_rec& r = Fire(*this, 17).r;
                still(*this, r, 1, a + Two_pi * i / N + t * Pi / 100);
                start_angle(r) = static_cast<float>(r.angle);
                mirror(r) = t % 200 < 100 ? 1.0f : -1.0f;
                circle_x(r) = cx;
                circle_y(r) = 0.0f;
                Sound(Sound_shot);
            }
        }
    } else if (t < 600) {
        if (t % 200 < 100 && t % 2 == 0) {
            // Circles breathing about the middle of the field.
            if (t == 400) body1->work[0] = Rand_sym_double(Two_pi);
            const int N = mild ? 8 : 15;
            for (int i = 0; i < N; ++i) {
                Bullet_rec& r = Fire(*this, 17).r;
                still(*this, r, 2, body1->work[0] + Two_pi * i / N + t * Pi / 300);
                start_angle(r) = static_cast<float>(r.angle);
                mirror(r) = 1.0f;
                Flash(r);
                Sound(Sound_shot_1);
            }
        }
    } else if (t >= 800 && t < 1100) {
        if (t % (mild ? 8 : 4) == 0) {
            // A falling 3 x 3 block that bursts apart (s = 0) or closes in and crosses over (s = pi).
            const float dx = Rand_sym_float(W / 2.0f);
            const float cx = W / 2.0f + dx;
            const double s = t % 10 == 0 ? 0.0 : Pi;
            for (int u = 0; u < 3; ++u) {
                for (int v = 0; v < 3; ++v) {
                    Bullet_rec& r = Fire(*this, 17).r;
                    r.pos->x = cx - 17.0f + 17.0f * static_cast<float>(u);
                    r.pos->y = 18.0f * static_cast<float>(v) - 18.0f;
                    r.vel->y = 0.0f;
                    r.use_move_angle = 1;
                    r.move_angle = s + static_cast<double>(Atan2_float(0.0f - r.pos->y, cx - r.pos->x));
                    still(*this, r, 3, -Pi / 2);
                    brake(r) = u == 1 && v == 1 ? 0.0f : 1.0f;
                    Flash(r);
                    Sound(Sound_shot);
                }
            }
        }
    } else if (t >= 1200 && t < 1550) {
        if (t % (mild ? 10 : 5) == 0) {
            Bullet_rec& r = Fire(*this, 17).r;
            const float dx = Rand_sym_float(W / 2.0f);
            r.pos->x = W / 2.0f + dx;
            r.pos->y = H;
            still(*this, r, 4, -Pi / 2);
            Flash(r);
            Sound(Sound_shot_1);
        }
    } else if (t >= 1600 && t < 1950) {
        const int P = mild ? 10 : 5;
        if (t % P == 0) {
            const bool left = t % (2 * P) == 0;
            Bullet_rec& r = Fire(*this, 17).r;
            r.pos->x = left ? 0.0f : W;
            const float dy = Rand_sym_float(H / 2.0f);
            r.pos->y = H / 2.0f + dy;
            still(*this, r, 4, left ? 0.0 : Pi);
            Flash(r);
            Sound(Sound_shot);
        }
    } else if (t >= 2000 && t < 2300) {
        const int P = mild ? 30 : 15;
        if (t % P == 0) {
            // The pair's headings follow t mod 40, whichever edge it starts on.
            const float dy = Rand_sym_float(H / 2.0f);
            const float cy = H / 2.0f + dy;
            const bool left = t % (2 * P) == 0;
            const double d = t % 40 == 0 ? Pi / 4 : 5 * Pi / 4;
            for (int j = 0; j < 2; ++j) {
                Bullet_rec& r = Fire(*this, 17).r;
                r.pos->x = left ? 0.0f : W;
                r.pos->y = cy;
                still(*this, r, 4, d - j * Pi / 2);
                Flash(r);
                Sound(Sound_shot_1);
            }
        }
    } else if (t >= 2400 && t < 3100) {
        if (t % (mild ? 60 : 50) == 0) {
            // Rings of mines from the middle: drifting ones that burst (window 7), then ring mines that
            // fire back as they fly (window 8).
            const bool drifting = t < 2800;
            const double a = Rand_sym_double(Two_pi);
            const int N = drifting ? (mild ? 15 : 20) : (mild ? 10 : 15);
            for (int i = 0; i < N; ++i) {
                Bullet_rec& r = Fire(*this, 17).r;
                r.pos->x = W / 2.0f;
                r.pos->y = H / 2.0f;
                r.speed = drifting ? 0.75f : 2.5f;
                r.state = drifting ? 4 : 5;
                r.angle = a + Two_pi * i / N;
                r.draw_mode = 0.0f;
                r.is_protected = 1;
                r.value = Random_bullet_value();
                Flash(r);
                Sound(drifting ? Sound_shot : Sound_shot_1);
            }
        }
    } else if (t >= 3200) {
        // Four turning arms from the middle, faster with every volley, on into the closing frames.
        if (t == 3200) body1->work[0] = Rand_sym_double(Two_pi);
        if (t % (mild ? 8 : 5) == 0) {
            const float factor = 1.0f + static_cast<float>(t - 3200) * 0.01f;
            for (int k = 0; k < 4; ++k) {
                for (const int m : {5, 4, 3}) {
                    Bullet_rec& r = Fire(*this, 17).r;
                    r.pos->x = W / 2.0f;
                    r.pos->y = H / 2.0f;
                    r.speed = factor * static_cast<float>(m) / 5.0f;
                    r.state = 0;
                    r.angle = k * Pi / 2 + t * Pi / 100 + body1->work[0];
                    if (m == 5) {
                        r.draw_mode = 0.0f;
                    } else {
                        r.draw_mode = 1.0f;
                        r.alpha = 200.0f;
                    }
                    r.is_protected = 1;
                    r.value = Random_bullet_value();
                    Flash(r);
                    Sound(Sound_shot);
                }
            }
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int age = r.frame;
        if (r.state == 1) {
            // Opens to 200 at age 200, closes at 400, opens inverted; the centre sinks a pixel a frame.
            circle_y(r) += 1.0f;
            // pi / 400 and 2 pi / 500 as their decimals.
            const double d = 200 * std::sin(age * 0.0078539816339725);
            const double e = start_angle(r) + age * 0.012566370614356;
            r.pos->x = static_cast<float>(circle_x(r) + std::cos(e) * d * mirror(r));
            r.pos->y = static_cast<float>(circle_y(r) + std::sin(e) * d);
            r.angle = static_cast<double>(Atan2_float(circle_y(r) - r.pos->y, circle_x(r) - r.pos->x));
        } else if (r.state == 2) {
            const double d = 400 * std::sin(age * Pi / 400);
            const double e = start_angle(r) + age * Two_pi / 1000;
            r.pos->x = static_cast<float>(W / 2.0f + std::cos(e) * d * mirror(r));
            r.pos->y = static_cast<float>(H / 2.0f + std::sin(e) * d);
            r.angle = static_cast<double>(Atan2_float(H / 2.0f - r.pos->y, W / 2.0f - r.pos->x));
        } else if (r.state == 3) {
            r.vel->y += 0.02f;
            if (age >= 100) r.speed -= brake(r) * 0.01f;
        } else if (r.state == 4) {
            if (age == 100) {
                mine_line(*this, r, r.angle, 0.5f);
                bullets->Remove(i);
            }
        } else if (r.state == 5) {
            if (age == 80) mine_line(*this, r, r.angle + Pi, 0.2f);
        }
    });
}
