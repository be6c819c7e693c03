// Boss kind 35, phases 11 to 13: nets of spinning nodes that rest on the edges until a bouncing
// trigger arms them, rings that swing out and back through the boss for the whole phase, and nets of
// carriers whose point is then ringed by bullets that grow pairs of beams.
#include "boss/patterns/stage7/Kind_35.h"

using namespace pattern_kit;

namespace {

using kind35::Sound_shot;

constexpr int Sound_warning = 62;
constexpr int Sound_shot_1 = 40;
constexpr int Sound_laser_0 = 6;
constexpr int Sound_laser_1 = 7;

// A node's ring centre, the distance its ring travels and, once armed, the frames since.
float& centre_x(Bullet_rec& r) { return r.work3; }
float& centre_y(Bullet_rec& r) { return r.work4; }
float& travel(Bullet_rec& r) { return r.work6; }
float& armed_for(Bullet_rec& r) { return r.work7; }
// A trigger bullet's bounce count.
float& bounces(Bullet_rec& r) { return r.work3; }
// Phase 12: a swinging bullet's start angle and mirror sign.
float& start_angle(Bullet_rec& r) { return r.work3; }
float& mirror(Bullet_rec& r) { return r.work4; }
// Phase 13: a curling bullet's turn sign; a beam's point of release.
float& turn_sign(Bullet_rec& r) { return r.work3; }
float& point_x(Laser_rec& l) { return l.aux1; }
float& point_y(Laser_rec& l) { return l.aux2; }

// Node j of a net of ten about the boss, its ring's centre bound for (X, Y). `fields` writes what the
// phase gives a node between its draw mode and its centre.
template <class Fields>
void lay_node(Boss_control& b, int j, double w, float X, float Y, Fields&& fields) {
    const Float_pair at = Boss_at(b);
    Bullet_rec& r = Fire(b, 17).r;
    r.angle = Two_pi * j / 10 + w;
    // Only marks the flash: the same frame's steering puts the node on its ring.
    r.pos->x = static_cast<float>(at.x - 30.0 * std::cos(r.angle));
    r.pos->y = static_cast<float>(at.y + 30.0 * std::sin(r.angle));
    r.state = 1;
    r.move_angle = static_cast<double>(Atan2_float(Y - at.y, X - at.x));
    r.speed = 0.0f;
    r.draw_mode = 1.0f;
    fields(r);
    centre_x(r) = at.x;
    centre_y(r) = at.y;
    const float dx = X - at.x, dy = Y - at.y;
    travel(r) = std::sqrt(dx * dx + dy * dy);
    Flash(r);
    Sound(Sound_shot);
}

// A node spins pi/50 a frame on a ring whose centre reaches the target in 100 frames and whose radius
// grows 0.2 a frame, to stay at 20 once there when `settles` is set.
void steer_node(Bullet_rec& r, bool settles) {
    const int a = r.frame;
    r.angle += Pi / 50;
    if (a < 100) {
        centre_x(r) = static_cast<float>(centre_x(r) + std::cos(r.move_angle) * travel(r) / 100);
        centre_y(r) = static_cast<float>(centre_y(r) + std::sin(r.move_angle) * travel(r) / 100);
    }
    const double radius = a < 100 || !settles ? 0.2 * a : 20.0;
    r.pos->x = static_cast<float>(centre_x(r) + radius * std::cos(r.angle));
    r.pos->y = static_cast<float>(centre_y(r) + radius * std::sin(r.angle));
}

}  // namespace

void Boss_control::Pattern_35_11() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    const float W = play_w, H = play_h;
    if (t < 100 && t % 5 == 0) {
        // Six nets sharing one start angle, bound for the sides, the bottom and the top; the two nets
        // of a pair are laid node by node in turn.
        const double w = Rand_sym_double(Two_pi);
        auto idle = [&](Bullet_rec& r) {
            r.alpha = 150.0f;
            r.value = Random_bullet_value();
            r.colour_override = 1;
            r.is_protected = 1;
            r.can_hit = 0;
        };
        for (int group = 0; group < 3; ++group) {
            for (int i = 0; i < 10; ++i) {
                for (int l = 0; l < 2; ++l) {
                    float X = 0.0f, Y = 0.0f;
                    if (group == 0) {
                        X = W * static_cast<float>(l);
                        Y = H * static_cast<float>(t) / 100.0f;
                    } else {
                        X = l == 0 ? W * static_cast<float>(t) / 200.0f
                                   : W - W * static_cast<float>(t) / 200.0f;
                        Y = group == 1 ? H : 0.0f;
                    }
                    lay_node(*this, i, w, X, Y, idle);
                }
            }
        }
    }
    if (t >= 200 && t % 100 == 0) {
        Bullet_rec& r = Fire(*this, 19).r;
        r.angle = Rand_sym_double(Two_pi);
        r.state = 2;
        r.speed = 3.0f;
        r.draw_mode = 1.0f;
        r.value = Random_bullet_value();
        r.is_protected = 1;
        bounces(r) = 0.0f;
        Flash(r);
        Sound(Sound_shot);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) {
            steer_node(r, true);
            if (r.frame == 100) Sound(Sound_warning);
        } else if (r.state == 3) {
            steer_node(r, true);
            armed_for(r) += 1.0f;
            if (armed_for(r) == 100.0f) {
                // Thrown outward along the node's ring angle; then the node rests again.
                const int k = mild ? 1 : 4;
                for (int m = 0; m < k; ++m) {
                    Bullet_rec& s = Shed(*this, 15, r).r;
                    s.angle = r.angle;
                    s.state = 0;
                    s.speed = static_cast<float>(m + 1);
                    s.draw_mode = 1.0f;
                    s.value = Random_bullet_value();
                    Sound(Sound_shot_1);
                }
                r.state = 1;
                r.colour_override = -1;
                r.draw_mode = 1.0f;
            }
        } else if (r.state == 2) {
            // Two counted bounces, then the trigger flies out; a corner may count more in one frame.
            if (bounces(r) < 2.0f) {
                if (r.pos->x < 0.0f) {
                    r.pos->x = 0.0f;
                    r.angle = Pi - r.angle;
                    bounces(r) += 1.0f;
                }
                if (r.pos->x > W) {
                    r.pos->x = W;
                    r.angle = Pi - r.angle;
                    bounces(r) += 1.0f;
                }
                if (r.pos->y < 0.0f) {
                    r.pos->y = 0.0f;
                    r.angle = -r.angle;
                    bounces(r) += 1.0f;
                }
                if (r.pos->y >= H) {
                    r.pos->y = H;
                    r.angle = -r.angle;
                    bounces(r) += 1.0f;
                }
            }
            // Every idle node on this frame's path is armed; the scan asks nothing but active and idle.
            for (int j = 0; j <= bullets->Highest_used(); ++j) {
                Bullet_rec& n = bullets->Rec(j);
                if (n.active <= 0 || n.state != 1) continue;
                if (!Hit_swept_circle_d(r.pos->x, r.pos->y, n.pos->x, n.pos->y, r.radius + 20.0f, n.radius,
                                        r.speed, r.angle))
                    continue;
                n.state = 3;
                armed_for(n) = 0.0f;
                n.draw_mode = 0.0f;
                n.colour_override = 7;
                Sound(Sound_warning);
            }
        }
    });
}

void Boss_control::Pattern_35_12() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    const int P = mild ? 100 : 40;
    const int n = mild ? 15 : 25;
    if (t % P == 0) {
        const double b = Rand_sym_double(Two_pi);
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 17).r;
            r.state = 1;
            r.angle = Two_pi * i / n + b + t * Pi / 100;
            r.speed = 0.0f;
            r.draw_mode = 0.0f;
            r.value = Random_bullet_value();
            // Kept for the whole phase, wherever the swing takes it.
            r.grace = 99999;
            start_angle(r) = static_cast<float>(r.angle);
            mirror(r) = t % 200 < 100 ? 1.0f : -1.0f;
            Flash(r);
            Sound(Sound_shot);
        }
    }
    const float W = play_w;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        // Out to 2W/3 at age 375, back through the boss at 750 and out on the other side.
        const int a = r.frame;
        const Float_pair at = Boss_at(*this);
        const double p = start_angle(r) + a * Pi / 500;
        const double reach = W * std::sin(a * Pi / 750) * 2 / 3;
        r.pos->x = static_cast<float>(at.x + std::cos(p) * reach * mirror(r));
        r.pos->y = static_cast<float>(at.y + std::sin(p) * reach);
        r.angle = static_cast<double>(Atan2_float(at.y - r.pos->y, at.x - r.pos->x));
    });
}

void Boss_control::Pattern_35_13() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    const float W = play_w, H = play_h;
    const int D = t % (mild ? 300 : 200);
    double& px = body1->work[0];
    double& py = body1->work[1];
    if (D == 0) {
        // A point low in the field for this cycle; the boss shifts by 60 near the top.
        const float rx = Rand_sym_float(W / 2.0f - 100.0f);
        px = static_cast<double>(rx + W / 2.0f);
        const float ry = Rand_sym_float(H / 4.0f - 50.0f);
        py = static_cast<double>(ry + 3.0f * H / 4.0f);
        Random_move(*this, 20.0f, 20.0f, W - 20.0f, 100.0f, 60.0f, 150);
        // The carriers leave from where the boss stands before its move.
        const double w = Rand_sym_double(Two_pi);
        auto carrier = [&](Bullet_rec& r) {
            r.value = Random_bullet_value();
            r.colour_override = 1;
            r.is_protected = 1;
        };
        for (int j = 0; j < 10; ++j)
            lay_node(*this, j, w, static_cast<float>(px), static_cast<float>(py), carrier);
        for (int k = 0; k < 100; ++k) {
            for (int l = 0; l < 2; ++l) {
                Bullet_rec& r = Fire(*this, 3).r;
                r.angle = Pi / 4 - k * 3 * Pi / 200;
                r.state = 0;
                r.speed = static_cast<float>(l + 2);
                r.draw_mode = 1.0f;
                r.value = Random_bullet_value();
                r.grace = 0;
                Flash(r);
                Sound(Sound_shot);
            }
        }
    }
    if (D == 160) {
        // A ring about the point, each bullet growing two beams pi/3 apart.
        const double g = Rand_sym_double(Two_pi);
        const float hr = Rand_sym_float(50.0f);
        const float h = hr + 100.0f;
        for (int i = 0; i < 30; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            r.angle = Two_pi * i / 30 + g;
            r.pos->x = static_cast<float>(px + h * std::cos(r.angle));
            r.pos->y = static_cast<float>(py + h * std::sin(r.angle));
            r.state = 2;
            r.speed = 0.0f;
            r.draw_mode = 3.0f;
            r.value = Random_bullet_value();
            r.grace = 0;
            r.is_protected = 1;
            Flash(r);
            Sound(Sound_shot);
            const Float_pair at = *r.pos;
            const double angle = r.angle;
            for (int j = 0; j < 2; ++j) {
                Laser_rec& l = lasers->Get_laser(lasers->Spawn_graphic(86));
                *l.pos = at;
                l.length = 10.0f;
                l.width = 2.0f;
                l.angle = angle - Pi / 6 + j * Pi / 3;
                l.speed = 0.0f;
                l.hits_on = 0;
                l.hit_ratio = 0.6f;
                l.state = 1;
                l.draw_mode = 1.0f;
                l.is_protected = 1;
                l.value = Random_bullet_value();
                // The beam keeps this cycle's point: the next cycle draws a new one before it releases.
                point_x(l) = static_cast<float>(px);
                point_y(l) = static_cast<float>(py);
                Sound(Sound_laser_0);
            }
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int age = r.frame;
        if (r.state == 1) {
            if (age < 150) steer_node(r, false);
            if (age == 150) Sound(Sound_shot_1);
            if (age >= 150) r.speed = 5.0f;
            if (age >= 160) bullets->Remove(i);
        } else if (r.state == 2) {
            if (age >= 160) r.scale -= static_cast<double>(1.0f / 30.0f);
            if (age >= 190) bullets->Remove(i);
        } else if (r.state == 3) {
            if (age < 150) r.angle += turn_sign(r) * Pi / 150;
            if (age < 100) {
                r.speed -= 0.1f;
                if (r.speed < 0.0f) r.speed = 0.0f;
            }
            if (age == 100) r.speed = 1.0f;
        }
    });
    const int K = mild ? 1 : 4;
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state != 1) return;
        const int c = l.frame;
        if (c < 100) l.length += 20.0f;
        if (c >= 100 && c < 110) {
            l.hits_on = 1;
            l.width += 1.8f;
        }
        if (c == 100) {
            Sound(Sound_laser_1);
            return;
        }
        if (c >= 160 && c <= 189) {
            l.hits_on = 0;
            l.width -= 2.0f / 3.0f;
        }
        if (c == 160) {
            // Pairs curling each way out of the point along the beam.
            for (int k = 0; k < K; ++k) {
                for (int side = 0; side < 2; ++side) {
                    Bullet_rec& r = Fire(*this, 17).r;
                    r.angle = l.angle;
                    r.pos->x = point_x(l);
                    r.pos->y = point_y(l);
                    r.state = 3;
                    r.speed = static_cast<float>(k + 2);
                    r.draw_mode = 0.0f;
                    r.value = Random_bullet_value();
                    turn_sign(r) = side == 0 ? 1.0f : -1.0f;
                    Sound(Sound_shot_1);
                }
            }
        } else if (c == 190) {
            lasers->Remove(i);
        }
    });
}
