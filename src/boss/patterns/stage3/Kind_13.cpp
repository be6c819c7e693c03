// Boss kind 13: emitters (graphic 52) cycling through eight colours, columns that stroke in from the
// edges, weaving rows and rain, and a laser block on the boss that erases the rain it touches.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

// Every bullet of this kind is marked with the same shot sound.
Bullet_rec& shot(Boss_control& b, int graphic) {
    Bullet_rec& r = Fire(b, graphic).r;
    Sound(40);
    return r;
}

Bullet_rec& shot_at(Boss_control& b, int graphic, float x, float y) {
    Bullet_rec& r = shot(b, graphic);
    r.pos->x = x;
    r.pos->y = y;
    return r;
}

// An emitter cycles through eight colours, one step every five frames of its age.
void cycle_colour(Bullet_rec& r) {
    if (r.frame % 5 == 0) r.colour_override = (r.colour_override + 1) % 8;
}

// A weave of a tenth of pi times a sine of the age with period 20.
double weave(int x) { return static_cast<double>(static_cast<float>(std::sin(x * Pi / 10))) * Pi / 10; }

}  // namespace

void Boss_control::Pattern_13_0() {
    const int t = body1->t;
    const int L = level;
    const Float_pair at = Boss_at(*this);
    if (t == 0) {
        for (int j = 0; j < 2; ++j) {
            Bullet_rec& r = shot(*this, 52);
            r.use_move_angle = 1;
            r.move_angle = 0.0;
            r.angle = -Half_pi;
            r.speed = 1.0f;
            r.colour = 0;
            r.state = j + 1;
            r.draw_mode = 1.0f;
            r.grace = 100;
            r.is_protected = 1;
            r.colour_override = 0;
            r.value = Random_bullet_value();
        }
    }
    if (t % ((9 - L) * 5) == 0) {
        // Triples tossed upwards that fall back.
        const double theta = Rand_sym_double(Pi / 10);
        const float s = Rand_sym_float(1.5f);
        const float gap = static_cast<float>(4 * (L + 2));
        for (int k = 0; k < 3; ++k) {
            Bullet_rec& r = shot_at(*this, 10, at.x - gap + gap * static_cast<float>(k), at.y);
            r.angle = theta - Half_pi;
            r.speed = 3.0f + s;
            r.colour = 0;
            r.state = 5;
            r.draw_mode = 3.0f;
            r.grace = 300;
            r.value = Random_bullet_value();
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        const int tag = r.state;
        if (tag == 1 || tag == 2) {
            // Mirror-image swings about W/2 -+ 110, bobbing between y 15 and 85.
            cycle_colour(r);
            const int d = tag == 1 ? 0 : 100;
            const float centre = play_w / 2.0f - 110.0f + 220.0f * static_cast<float>(tag - 1);
            r.pos->x = static_cast<float>(centre - 5 * (L + 15) * std::sin((a + d) * Pi / 100));
            r.pos->y = static_cast<float>(50 + 35 * std::cos((a + 25) * Pi / 50));
            if (a % 5 != 0) return;
            // Kept only for its draw: the sequence of a replay depends on it.
            (void)Rand_sym_double(Two_pi);
            Bullet_rec& drop = shot_at(*this, 3, r.pos->x, r.pos->y);
            drop.angle = Half_pi;
            drop.speed = 0.0f;
            drop.colour = 3;
            drop.state = tag + 2;
            drop.draw_mode = 1.0f;
            drop.grace = 100;
            drop.value = Random_bullet_value();
        } else if (tag == 3 || tag == 4) {
            r.speed += 0.05f;
        } else if (tag == 5) {
            r.vel->y += 0.05f;
        }
    });
}

void Boss_control::Pattern_13_1() {
    const int t = body1->t;
    const int L = level;
    // Mostly graphic 3, more 10 and 19 with the level; the second number only when the first asks.
    auto pick_graphic = [&]() {
        const int r1 = Rand_sym_int(100);
        if (r1 >= 20 * L) return 3;
        const int r2 = Rand_sym_int(100);
        return r2 < 20 * L - 50 ? 19 : 10;
    };
    auto column_bullet = [&](float x, float y, int state) {
        const int g = pick_graphic();
        Bullet_rec& r = shot_at(*this, g, x, y);
        r.angle = 0.0;
        r.speed = 0.0f;
        r.colour = 3;
        r.state = state;
        r.draw_mode = 1.0f;
        r.grace = 0;
        r.is_protected = 1;
        r.value = Random_bullet_value();
    };
    const int period = 22 - 4 * L;
    if (t <= 450 && t % period == 0) column_bullet(0.0f, static_cast<float>(t), 1);
    if (t >= 200 && t <= 649 && t % period == 0) column_bullet(play_w, static_cast<float>(t - 200), 2);
    if (t > 650 && t % 10 == 0) Sound(40);
    // The columns rest at the edges between strokes, so the pool never culls them; once they slide
    // they wrap from the bottom to the top.
    auto slide = [&](Bullet_rec& r) {
        r.pos->y += 1.0f;
        if (r.pos->y >= play_h) r.pos->y = 0.0f;
    };
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == 1) {
            const int p = a % 500;
            if (p < 250) r.pos->x = static_cast<float>(300 * std::sin(p * Pi / 250));
            if (t >= 600) slide(r);
        } else if (r.state == 2) {
            const int p = a % 400;
            if (p < 200) r.pos->x = static_cast<float>(play_w + 300 * std::sin((p + 200) * Pi / 200));
            if (t >= 800) slide(r);
        }
    });
}

void Boss_control::Pattern_13_2() {
    const int t = body1->t;
    const int L = level;
    const float half = play_w / 2.0f;
    auto row = [&](double x0) {
        for (int k = 0; k < 5; ++k) {
            const float x = static_cast<float>(x0) - 40.0f + static_cast<float>((4 * L + 8) * k);
            Bullet_rec& r = shot_at(*this, 3, x, 0.0f);
            r.vel->y = 1.0f;
            r.angle = Pi / 5;
            r.speed = static_cast<float>(L + 7);
            r.state = 1;
            r.draw_mode = 1.0f;
            r.colour = k % 2 == 0 ? 3 : 4;
            r.value = Random_bullet_value();
            Flash(r);
        }
    };
    if (t % 80 == 0) body1->work[0] = Rand_sym_float(half - 50.0f) + half;
    if (t % 80 < 50) row(body1->work[0]);
    if ((t + 40) % 80 == 0) body1->work[1] = Rand_sym_float(half - 50.0f) + half;
    // The second row keeps tag 1 as well: its weave could be mirrored under a tag of its own, but as
    // fought both rows snake alike, and a replay depends on it.
    if (t > 40 && (t + 40) % 80 < 50) row(body1->work[1]);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) r.angle += weave(r.frame);
    });
}

void Boss_control::Pattern_13_3() {
    const int t = body1->t;
    const int L = level;
    const int p1 = (8 - L) * 100;
    const int p2 = (6 - L) * 100;
    const int m = 4 * L + 8;
    const int q = p2 / m;
    const float S = static_cast<float>(10 * (L + 4));
    const int c = t % ((8 - L) * 40);
    for (int j = 0; j < 2; ++j) {
        // Down the left edge and up the right edge; for 40 frames of a cycle they wiggle inwards.
        float x = j == 0 ? 0.0f : play_w;
        const float y = j == 0 ? 0.0f : play_h;
        if (c >= 10 && c < 50) {
            const float w = S * static_cast<float>(std::sin(t * Pi / 20));
            x = j == 0 ? S - w : play_w - S + w;
        }
        Bullet_rec& r = shot_at(*this, 10, x, y);
        r.angle = j * Pi + Half_pi;
        r.speed = 10.0f;
        r.state = 100;
        r.draw_mode = 3.0f;
        r.colour = 3;
        r.grace = 100;
        r.is_protected = 1;
        r.value = Random_bullet_value();
    }
    if (t == 0) {
        // Kept only for its draw: the sequence of a replay depends on it.
        (void)Rand_sym_double(Two_pi);
        for (int g = 0; g < 2; ++g) {
            for (int k = 0; k < m; ++k) {
                for (int s = 0; s < 2; ++s) {
                    Bullet_rec& r = shot(*this, 52);
                    r.state = k + g * m + 2 * s * m;
                    r.angle = -Half_pi;
                    r.speed = 0.0f;
                    r.colour = 0;
                    r.draw_mode = 3.0f;
                    r.grace = 999999;  // never culled, wherever the rosette reaches
                    r.is_protected = 1;
                    r.colour_override = 0;
                    r.value = Random_bullet_value();
                }
            }
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state >= 100) return;
        const int a = r.frame;
        cycle_colour(r);
        // Four rings of m emitters about centres that circle the middle; groups 2 and 3 mirror 0 and 1.
        const int group = r.state / m;
        const int j = r.state - group * m;
        const double phi2 = (q * j + a) * Two_pi / p2;
        const double phi1 = group % 2 == 0 ? Two_pi * a / p1 : (p1 / 2 + a) * Two_pi / p1;
        const int D = a < 300 ? a - 300 : 0;
        const double swing = 120 * std::cos(phi1) + 120 * std::cos(phi2);
        const double x = group < 2 ? play_w / 2.0f + swing : play_w / 2.0f - swing;
        r.pos->x = static_cast<float>(x);
        r.pos->y = static_cast<float>(play_h / 2.0f + D + 120 * std::sin(phi1) + 120 * std::sin(phi2));
    });
}

void Boss_control::Pattern_13_4() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 450;
    if (c == 0 || c == 150 || c == 300) {
        // Kept only for its draw: the sequence of a replay depends on it.
        (void)Rand_sym_double(Two_pi);
        for (int j = 0; j < 2; ++j) {
            const int jitter = Rand_sym_int(30);
            float x, y;
            double heading;
            if (c == 0) {
                x = play_w / 2.0f - 150.0f + 300.0f * static_cast<float>(j);
                y = static_cast<float>(jitter - 30);
                heading = Half_pi;
            } else if (c == 150) {
                x = static_cast<float>(j) * play_w;
                y = static_cast<float>(jitter - 30);
                heading = Pi / 4 + j * Half_pi;
            } else {
                x = static_cast<float>(jitter) + (play_w + 60.0f) * static_cast<float>(j) - 30.0f;
                y = static_cast<float>(150 + 100 * j);
                heading = j * Pi;
            }
            Bullet_rec& r = shot_at(*this, 52, x, y);
            r.use_move_angle = 1;
            r.move_angle = heading;
            r.angle = -Half_pi;
            r.speed = 3.0f;
            r.colour = 0;
            r.state = j + 1;
            r.draw_mode = 3.0f;
            r.grace = 100;
            r.is_protected = 1;
            r.colour_override = 0;
            r.value = Random_bullet_value();
        }
    }
    const int n = 2 * L + 6;
    const float faster = 0.012f + 0.006f * static_cast<float>(L);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == 1 || r.state == 2) {
            cycle_colour(r);
            if (a % 15 != 0) return;
            // A resting ring, dropped where the emitter is (also in the frame it is fired).
            const double b = Rand_sym_double(Two_pi);
            const Float_pair at = *r.pos;
            for (int i = 0; i < n; ++i) {
                Bullet_rec& s = shot_at(*this, 3, at.x, at.y);
                s.angle = Ring_angle(b, i, n);
                s.speed = 0.0f;
                s.colour = 0;
                s.state = 3;
                s.draw_mode = 3.0f;
                s.grace = 100;
                s.value = Random_bullet_value();
            }
        } else if (r.state == 3 && a >= 100 && a <= 149) {
            // Then a quarter turn while gathering speed, and straight on.
            r.speed += faster;
            r.angle += Pi / 100;
        }
    });
}

void Boss_control::Pattern_13_5() {
    const int t = body1->t;
    const int L = level;
    const int drift = 450 - 100 * L;
    if (t >= 150 && (t - 150) % drift == 0) {
        // From one point to the next without pause.
        const float d = 150.0f + Rand_sym_float(100.0f);
        Random_move(*this, 30.0f, 50.0f, play_w - 30.0f, 200.0f, d, drift);
    }
    if (t == 0) {
        const Float_pair at = Boss_at(*this);
        Laser_rec& l = Spawn_laser(*this).r;
        *l.pos = at;
        l.length = static_cast<float>(260 - 20 * L);
        l.width = static_cast<float>(65 - 5 * L);
        l.angle = 0.0;
        l.speed = 0.0f;
        l.graphic = 56;
        l.hits_on = 1;
        l.hit_ratio = 0.8f;
        l.draw_mode = 1.0f;
        l.state = 1;
        l.is_protected = 1;
        l.colour_override = 0;
        l.value = Random_bullet_value();
        Sound(39);
    }
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1) return;
        *l.pos = Boss_at(*this);
        if (l.frame >= 200) l.angle = Half_pi * std::sin(Pi * (l.frame - 200) / ((6 - L) * 100));
    });
    if (t >= 100 && t % 2 == 0) {
        // The rain slants right for 100 frames, then left for 100.
        const bool right = t % 200 < 100;
        for (int k = 0; k < 20; ++k) {
            const int jitter = Rand_sym_int(10);
            Bullet_rec& r = shot_at(*this, 8, static_cast<float>(jitter + 25 * k - 30), 0.0f);
            r.vel->y = 1.0f;
            r.speed = 10.0f;
            r.draw_mode = 3.0f;
            r.colour = 3 + (Rand_sym_int(10000) >= 0 ? 1 : 0);
            r.grace = 50;
            r.value = Random_bullet_value();
            r.angle = right ? Pi / 5 : 4 * Pi / 5;
            r.state = right ? (k % 2 == 0 ? 1 : 2) : (k % 2 == 0 ? 5 : 6);
            Flash(r);
        }
    }
    if (t >= 100 && t % 50 == 0) {
        const int n = 8 * L + 16;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = shot(*this, 3);
            r.angle = Two_pi * i / n;
            r.speed = 12.0f;
            r.state = i % 2 == 0 ? 3 : 4;
            r.draw_mode = 3.0f;
            r.colour = 1;
            r.grace = 50;
            r.value = Random_bullet_value();
            Flash(r);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int a = r.frame;
        const int tag = r.state;
        if (tag == 1 || tag == 2 || tag == 5 || tag == 6) {
            if (tag == 1) r.angle += weave(a);
            if (tag == 2) r.angle -= weave(a + 10);
            if (tag == 5) r.angle -= weave(a);
            if (tag == 6) r.angle += weave(a + 10);
            // The block shelters what lies below it: rain that touches its hit rectangle (as the pool
            // built it last frame) goes at once, protected or not. The pool's circle is replaced by
            // the next call, so it is tested before anything else is asked of the pool.
            for (int j = 0; j <= lasers->Get_top_index(); ++j) {
                const Laser_rec& block = lasers->Get_laser(j);
                if (block.active != 1 || block.state != 1) continue;
                const Point_obj& c = *bullets->Make_hit_circle(i);
                if (Hit_circle_quad(*block.hit_quad, c)) {
                    bullets->Remove(i);
                    return;
                }
            }
        } else if (tag == 3 || tag == 4) {
            if (a < 10) r.speed -= 1.0f;
            if (a < 100) r.angle += tag == 3 ? Pi / 150 : -Pi / 150;
        }
    });
}
