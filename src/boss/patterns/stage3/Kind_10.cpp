// Boss kind 10: bullets that move by their velocity alone, each drawn facing the way it goes: sprays
// under gravity, rebounds, a run along the walls, and bullets held still near the player.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

// The sprite turned the way the bullet moves; a still bullet faces right (or left for a negative zero x,
// as the arctangent has it).
void face_vel(Bullet_rec& r) { r.angle = static_cast<double>(Atan2_float(r.vel->y, r.vel->x)); }

// A bullet that moves by vel alone.
Bullet_rec& fire_still(Boss_control& b, int graphic, int colour) {
    Bullet_rec& r = Fire(b, graphic).r;
    r.colour = colour;
    r.speed = 0.0f;
    return r;
}

// Past an edge of the field the bullet's velocity turns back on that axis and it takes `state`; a
// corner reflects both axes in one frame.
void leave_edge(Bullet_rec& r, int state, float w, float h) {
    const Float_pair& p = *r.pos;
    Float_pair& v = *r.vel;
    if (p.x < 0.0f) {
        v.x = -v.x;
        r.state = state;
    }
    if (p.x >= w) {
        v.x = -v.x;
        r.state = state;
    }
    if (p.y < 0.0f) {
        v.y = -v.y;
        r.state = state;
    }
    if (p.y >= h) {
        v.y = -v.y;
        r.state = state;
    }
}

void flash_shot(const Bullet_rec& r) {
    Flash(r);
    Sound(39);
}

// A stream bullet entering at the right edge with vel (-6, 2), drawn flickering.
void stream_bullet(Boss_control& b, int graphic, float y) {
    Bullet_rec& r = fire_still(b, graphic, 1);
    r.pos->x = b.play_w;
    r.pos->y = y;
    r.vel->x = -6.0f;
    r.vel->y = 2.0f;
    r.state = 1;
    face_vel(r);
    r.draw_mode = 3.0f;
    r.value = b.Random_bullet_value();
    flash_shot(r);
}

// The run along the walls with pull c: the right wall sinking, the floor to the left, the left wall
// upwards. The blocks follow one another, so a bullet that changes wall is handled by the next block in
// the same frame.
void wall_run(Boss_control& b, Bullet_rec& r, float c) {
    const float w = b.play_w, h = b.play_h;
    Float_pair& p = *r.pos;
    Float_pair& v = *r.vel;
    if (r.state == 1) {
        v.x += c;
        face_vel(r);
        if (p.x > w) {
            p.x = w;
            v.x = -v.x;
        }
        if (p.y >= h) {
            v = Float_pair{-2.0f, -6.0f};
            r.state = 2;
        }
    }
    if (r.state == 2) {
        v.y += c;
        face_vel(r);
        if (p.x <= 0.0f) {
            v = Float_pair{6.0f, -2.0f};
            r.state = 3;
        }
        if (p.y > h) {
            p.y = h;
            v.y = -v.y;
        }
    }
    if (r.state == 3) {
        v.x -= c;
        face_vel(r);
        if (p.x < 0.0f) {
            p.x = 0.0f;
            v.x = -v.x;
        }
    }
}

}  // namespace

void Boss_control::Pattern_10_0() {
    const int t = body1->t;
    const int L = level;
    if (t % 60 == 0) {
        // A spray thrown upwards.
        for (int i = 0; i <= 7 * L + 18; ++i) {
            Bullet_rec& r = fire_still(*this, i % 2 == 0 ? 12 : 3, i % 4 >= 2 ? 1 : 6);
            r.vel->x = Rand_sym_float(3.0f);
            r.vel->y = Rand_sym_float(2.0f) - 4.0f;
            r.state = 1;
            face_vel(r);
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            if (i == 0) flash_shot(r);
        }
    }
    // A bounce off the floor, then a stronger gravity; the frame of the bounce already pulls harder.
    const float fall = static_cast<float>(L) * (1.0f / 60.0f) + 0.05f;
    const float after = 0.05f * static_cast<float>(L) + 0.15f;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) {
            r.vel->y += fall;
            face_vel(r);
            if (r.pos->y >= play_h) {
                r.vel->y = -r.vel->y;
                r.state = 2;
            }
        }
        if (r.state == 2) {
            r.vel->y += after;
            face_vel(r);
        }
    });
}

void Boss_control::Pattern_10_1() {
    const int t = body1->t;
    const int L = level;
    const int u = t % 560;
    const int p = 5 - L;
    // The crosses step with t, not u, so where a cycle starts off the step the first cross waits.
    auto cross = [&](bool forward) {
        for (int k = 0; k < 4; ++k) {
            Bullet_rec& r = fire_still(*this, 12, 6);
            const double d = forward ? u * Pi / 30 + k * Half_pi : k * Half_pi - u * Pi / 30;
            r.vel->x = 3.0f * static_cast<float>(std::cos(d));
            r.vel->y = 3.0f * static_cast<float>(std::sin(d));
            r.state = 0;
            face_vel(r);
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            if (k == 0) flash_shot(r);
        }
    };
    if (u < 60 && t % p == 0) cross(true);
    if (u >= 120 && u <= 179 && t % p == 0) cross(false);
    if (u >= 300 && u <= 359 && u % 10 == 0) {
        // A burst: level + 1 bullets stacked on each of 20 directions until they leap apart.
        const double b = Rand_sym_double(Two_pi);
        for (int m = 0; m < 20; ++m) {
            for (int s = 0; s <= L; ++s) {
                Bullet_rec& r = fire_still(*this, 8, 6);
                const double d = m * Pi / 10 + b;
                r.vel->x = static_cast<float>(std::cos(d));
                r.vel->y = static_cast<float>(std::sin(d));
                r.state = 2;
                face_vel(r);
                r.draw_mode = 0.0f;
                r.value = Random_bullet_value();
                if (m == 0 && s == 0) flash_shot(r);
            }
        }
    }
    const float fall = static_cast<float>(L) * (1.0f / 120.0f) + 0.025f;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        Float_pair& v = *r.vel;
        if (r.state == 0) {
            leave_edge(r, 1, play_w, play_h);
        } else if (r.state == 1) {
            v.y += fall;
            face_vel(r);
        } else if (r.state == 2) {
            r.pos->x += v.x / 10.0f;
            r.pos->y += v.y / 10.0f;
            if (a == 30) {
                v = Float_pair{};
                r.state = 3;
            }
        } else if (r.state == 3) {
            if (a == 100) {
                const float vx = Rand_sym_float(2.0f);
                const float vy = Rand_sym_float(2.0f);
                v.x = vx;
                v.y = vy - 3.0f;
                r.state = 1;
            }
        }
    });
}

void Boss_control::Pattern_10_2() {
    const int t = body1->t;
    const int L = level;
    const int P = 190 - 30 * L;
    if (t % P == 0) body1->work[0] = Rand_sym_float(50.0f);  // where this period's stream enters
    if (t % P <= 20 && t % 2 == 0) stream_bullet(*this, 8, static_cast<float>(body1->work[0]));
    if (t % (80 - 10 * L) == 0) {
        // A ring that only drifts apart by a tenth of a pixel a frame.
        const double b = Rand_sym_double(Two_pi);
        const int n = 3 * L + 12;
        for (int j = 0; j < n; ++j) {
            Bullet_rec& r = fire_still(*this, 12, 1);
            r.state = 10;
            face_vel(r);
            r.draw_mode = 1.0f;
            const double d = Two_pi / n * j + b;
            r.work3 = 0.1f * static_cast<float>(std::cos(d));
            r.work4 = 0.1f * static_cast<float>(std::sin(d));
            r.value = Random_bullet_value();
            flash_shot(r);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        wall_run(*this, r, 0.2f);
        Float_pair& p = *r.pos;
        if (r.state == 10) {
            p.x += r.work3;
            p.y += r.work4;
            face_vel(r);
            // Past an edge the ring bullet speeds up to leave; its vel stays zero, but the negation
            // leaves a negative zero, so one past a side edge faces pi from then on.
            leave_edge(r, 11, play_w, play_h);
        }
        if (r.state == 11) {
            p.x += 1.5f * r.work3;
            p.y += 1.5f * r.work4;
            face_vel(r);
        }
    });
}

void Boss_control::Pattern_10_3() {
    const int t = body1->t;
    const int P = 150 - 40 * level;
    const int u = t % P;
    constexpr int graphics[4] = {3, 8, 10, 12};
    for (int q = 0; q < 4; ++q) {
        if (u != q * P / 4) continue;
        const float y = Rand_sym_float(100.0f) + 50.0f;
        stream_bullet(*this, graphics[q], y);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) { wall_run(*this, r, 0.075f); });
}

void Boss_control::Pattern_10_4() {
    const int t = body1->t;
    if (t % (3 * (4 - level)) == 0) {
        // Thrown up from the bottom edge at a point sweeping from side to side over 400 frames.
        Bullet_rec& r = fire_still(*this, 12, 6);
        const float c = static_cast<float>(std::cos(t * Pi / 200));
        r.pos->x = c * play_w * 0.5f + play_w * 0.5f;
        r.pos->y = play_h;
        r.vel->x = Rand_sym_float(1.0f);
        r.vel->y = Rand_sym_float(1.0f) - 6.0f;
        r.state = 1;
        face_vel(r);
        r.draw_mode = 1.0f;
        r.value = Random_bullet_value();
        flash_shot(r);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        r.vel->y += 0.05f;
        face_vel(r);
    });
}

void Boss_control::Pattern_10_5() {
    const int t = body1->t;
    const int L = level;
    if (t % (10 - 3 * L) == 0) {
        Bullet_rec& r = fire_still(*this, 12, 6);
        r.vel->x = Rand_sym_float(8.0f);
        r.vel->y = Rand_sym_float(5.0f) - 5.0f;
        r.state = 1;
        face_vel(r);
        r.draw_mode = 1.0f;
        r.value = Random_bullet_value();
        flash_shot(r);
    }
    const float g = static_cast<float>(L) * (1.0f / 12.0f) + 0.25f;
    const Float_pair player = Player_at(*this);
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        Float_pair& p = *r.pos;
        Float_pair& v = *r.vel;
        auto fall_between_walls = [&]() {
            v.y += g;
            face_vel(r);
            if (p.x < 0.0f) {
                v.x = -v.x;
                p.x = 0.0f;
            }
            if (p.x > play_w) {
                v.x = -v.x;
                p.x = play_w;
            }
        };
        if (r.state == 1) {
            fall_between_walls();
            if (p.y < 0.0f) {
                v.y = -v.y;
                p.y = 0.0f;
            }
            // Within 50 px of the player beyond its own radius: held still, with a warning. The pool's
            // circle is replaced by the next call, so it is read here and now.
            const Point_obj& c = *bullets->Make_hit_circle(i);
            const float dx = c.centre->x - player.x, dy = c.centre->y - player.y;
            if (c.r + 50.0f >= std::sqrt(dx * dx + dy * dy)) {
                r.state = 2;
                r.colour_override = 0;
                r.draw_mode = 0.0f;
                r.work3 = v.x;
                r.work4 = v.y;
                v = Float_pair{};
                r.frame = 0;
                Sound(62);
            }
        }
        if (r.state == 2 && r.frame >= 60) {
            r.state = 3;
            r.colour_override = -1;
            r.draw_mode = 1.0f;
            v = Float_pair{r.work3, r.work4};
        }
        if (r.state == 3) fall_between_walls();
    });
}
