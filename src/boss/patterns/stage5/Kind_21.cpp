// Boss kind 21: fans and rings of small bullets that bounce once off the play-area edges, rings that
// halt and glide to their mirror image across the middle of the field, and spiral volleys that turn
// about while the boss and the player exchange places.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_shot = 39;
constexpr int Sound_warning = 62;

// The glide steps and the speed kept while a bullet glides.
float& s0(Bullet_rec& r) { return r.work1; }
float& s1(Bullet_rec& r) { return r.work2; }
float& s2(Bullet_rec& r) { return r.work3; }

// A bullet halts, shows colour 0 and takes the step that glides it over `offset` in `half` frames.
void halt(Bullet_rec& r, float& step, float offset, int half) {
    Sound(Sound_warning);
    step = offset / static_cast<float>(half);
    s2(r) = r.speed;
    r.speed = 0.0f;
    r.colour_override = 0;
}

// The glide is over: the bullet takes its own colour and its old speed again.
void fly_on(Bullet_rec& r) {
    Sound(Sound_warning);
    s0(r) = 0.0f;
    s1(r) = 0.0f;
    r.colour_override = -1;
    r.speed = s2(r);
}

// The right edge the bounces test is a fixed 380, not the field's width.
constexpr float Right_edge = 380.0f;

// A bullet of graphic g at the boss with its flash colour, tag and speed.
Bullet_rec& shot(Boss_control& b, int graphic, int colour, double angle, float speed) {
    Bullet_rec& r = Fire(b, graphic).r;
    r.colour = colour;
    r.state = 0;
    r.angle = angle;
    r.speed = speed;
    r.draw_mode = 1.0f;
    return r;
}

// The three edge tests of a bounce, in their order; each applies even right after another has.
template <class Bounced>
void bounce_right_top_left(Bullet_rec& r, Bounced&& bounced) {
    if (r.pos->x >= Right_edge) {
        r.angle = Pi - r.angle;
        bounced(r);
    }
    if (r.pos->y < 0.0f) {
        r.angle = -r.angle;
        bounced(r);
    }
    if (r.pos->x < 0.0f) {
        r.angle = Pi - r.angle;
        bounced(r);
    }
}

}  // namespace

void Boss_control::Pattern_21_0() {
    const int t = body1->t;
    const int L = level;
    const int e = t % 500;
    // A half ring about straight up that swings up to 8 pi / 9 to either side.
    if (e <= 200 && t % (9 - L) == 0) {
        const int n = L + 6;
        const double m = Pi / n;
        const int k = n / 2;
        for (int i = 0; i < n; ++i) {
            const double jitter = Rand_sym_double(m);
            const double angle = jitter + std::sin(t * Pi / 36) * Pi * 8 / 9 + i * m - (k * m + Pi / 2);
            Bullet_rec& r = shot(*this, 15, 1, angle, 2.0f);
            r.grace = 100;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    // Three-way volleys to the right, to the left and upwards; the shared frames fire both windows.
    if (t % (5 - L) == 0) {
        const float speed = 2.0f + 0.8333333f * static_cast<float>(L);
        auto volley = [&](double offset) {
            for (int k = 0; k < 3; ++k) {
                Bullet_rec& r = shot(*this, 12, 3, k * Pi / 10 + offset, speed);
                r.grace = 100;
                r.value = Random_bullet_value();
                Flash(r);
                Sound(Sound_shot);
            }
        };
        if (e >= 200 && e <= 250) volley(Pi / 40);
        if (e >= 250 && e <= 300) volley(2.434734306531475);
        if (e >= 300 && e <= 350) volley(-1.8849555921534);
    }
    // Loose shots: one straight up below level 2 (it comes down off the top edge), three down above.
    if (e >= 350 && e <= 450 && t % (9 - L) == 0) {
        const int n = L <= 1 ? 1 : 3;
        const double m = Pi / n;
        for (int i = 0; i < n; ++i) {
            const double jitter = Rand_sym_double(Pi / 10);
            const float speed = Rand_sym_float(1.0f) + 0.5f * static_cast<float>(L) + 1.0f;
            Bullet_rec& r = shot(*this, 10, t % 10 == 0 ? 1 : 3, jitter + i * m + Pi / 2 - m, speed);
            r.grace = 100;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 0) return;
        bounce_right_top_left(r, [](Bullet_rec& b) {
            b.colour += 2;
            b.state = 1;
        });
    });
}

void Boss_control::Pattern_21_1() {
    const int t = body1->t;
    const int L = level;
    if (t % 300 == 0) {
        // 80 bullets close the circle; the further 20L start a second turn.
        const int n = 20 * L + 80;
        for (int i = 0; i < n; ++i) {
            const double jitter = Rand_sym_double(Pi / 80);
            const float speed = Rand_sym_float(1.0f) + 1.5f;
            Bullet_rec& r = shot(*this, 3, 1, jitter + i * Pi / 40, speed);
            r.state = 1;
            r.is_protected = 0;
            r.value = Random_bullet_value();
            if (i % 5 == 0) Flash(r);
            Sound(Sound_shot);
        }
    }
    // Twice a cycle every bullet older than 100 halts, shows colour 0 and glides for g frames to its
    // mirror image across the middle line, across the horizontal first, then the vertical. With g
    // odd it overshoots a little, since the step divides by g / 2 rounded down.
    const int f = t % 600;
    const int g = 120 - 25 * L;
    const int h = g / 2;
    const float W = play_w, H = play_h;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1 || r.frame < 100) return;
        if (f == 150) halt(r, s1(r), r.pos->y - H / 2.0f, h);
        if (f >= 150 && f < g + 150) r.pos->y -= s1(r);
        if (f == g + 149) fly_on(r);
        if (f == 450) halt(r, s0(r), r.pos->x - W / 2.0f, h);
        if (f >= 450 && f < g + 450) r.pos->x -= s0(r);
        if (f == g + 449) fly_on(r);
    });
}

void Boss_control::Pattern_21_2() {
    const int t = body1->t;
    const int L = level;
    const int f = t % 100;
    if (f == 0) Random_move(*this, 20.0f, 50.0f, play_w - 20.0f, 150.0f, 150.0f, 80);
    if (f < 50) {
        if (t % (2 * (8 - L)) == 0) {
            // Ten streams, the first at the player, each L + 2 bullets of rising speed.
            for (int j = 0; j < 10; ++j) {
                for (int i = 0; i <= L + 1; ++i) {
                    Bullet_rec& r =
                        shot(*this, 15, 1, Aim_from_boss(*this) - j * Pi / 5, 3.5f + static_cast<float>(i));
                    r.value = Random_bullet_value();
                    if (j == 0) Flash(r);
                    Sound(Sound_shot);
                }
            }
        }
    } else if (t % (7 - L) == 0) {
        // A ring with a gap where the player is, every bullet with its own jitter.
        const int n = 5 * L + 5;
        for (int i = 0; i < n; ++i) {
            const double jitter = Rand_sym_double(Pi / n);
            const float speed = Rand_sym_float(1.0f) + 2.5f + 0.6666667f * static_cast<float>(L);
            const double angle = Aim_from_boss(*this) + jitter - i * Two_pi / n + Pi / n;
            Bullet_rec& r = shot(*this, 3, 3, angle, speed);
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
            Sound(Sound_shot);
        }
    }
}

void Boss_control::Pattern_21_3() {
    const int t = body1->t;
    const int L = level;
    const int f = t % 200;
    const int g = 25 * (6 - L);
    const int h = g / 2;
    if (f == 0) Random_move(*this, 20.0f, 50.0f, play_w - 20.0f, 100.0f, 100.0f, 80);
    if (f == 100) {
        const int n = 15 * L + 45;
        for (int i = 0; i < n; ++i) {
            const float speed = Rand_sym_float(1.0f) + 2.0f;
            Bullet_rec& r = shot(*this, 3, 1, i * Two_pi / n, speed);
            r.is_protected = 1;
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
            Sound(Sound_shot);
        }
    }
    if (f >= g) {
        // An aimed stream L + 1 bullets wide in every frame of the cycle's tail.
        for (int i = 0; i <= L; ++i) {
            Bullet_rec& r = shot(*this, 15, 1, Aim_from_boss(*this) - L * Pi / 50 + i * Pi / 25, 4.0f);
            r.is_protected = 1;
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
            Sound(Sound_shot);
        }
    }
    // At each cycle's start everything halts and glides across the vertical middle line, its direction
    // mirrored halfway, then flies on at its old speed.
    const float W = play_w;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 0 && f == 0) {
            halt(r, s0(r), r.pos->x - W / 2.0f, h);
            r.state = 1;
        }
        if (r.state == 1) {
            if (f < g) r.pos->x -= s0(r);
            if (f == h) r.angle = Pi - r.angle;
            if (f == g - 1) {
                fly_on(r);
                r.state = 0;
            }
        }
    });
}

void Boss_control::Pattern_21_4() {
    const int t = body1->t;
    const int L = level;
    const int f = t % 50;
    if (f == 15) Random_move(*this, 20.0f, 50.0f, play_w - 20.0f, 150.0f, 25.0f, 25);
    if (f < L + 7 && t % 2 == 0) {
        const int n = L <= 1 ? 2 : 4;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = shot(*this, 15, 1, Aim_from_boss(*this) - i * Pi / 10 + t * Pi / 100, 1.0f);
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = shot(*this, 15, 1, Aim_from_boss(*this) + Pi - i * Pi / 10 + t * Pi / 100, 1.0f);
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    // Top and side edges, once (twice at level 3); a bullet over two edges takes both in one frame.
    const int bounces = L == 3 ? 2 : 1;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state >= bounces) return;
        auto bounced = [](Bullet_rec& b) {
            b.colour += 1;
            b.state += 1;
        };
        if (r.pos->y < 0.0f) {
            r.angle = -r.angle;
            bounced(r);
        }
        if (r.pos->x < 0.0f) {
            r.angle = Pi - r.angle;
            bounced(r);
        }
        if (r.pos->x >= Right_edge) {
            r.angle = Pi - r.angle;
            bounced(r);
        }
    });
}

void Boss_control::Pattern_21_5() {
    const int t = body1->t;
    const int L = level;
    const int f = t % 150;
    if (f <= 99 && (L >= 2 || t % 2 == 0)) {
        // Two streams leaving away from the player.
        Bullet_rec& a = shot(*this, 15, 1, Aim_from_boss(*this) - Pi - Pi / 8 + Pi / 160, 8.0f);
        a.grace = 100;
        a.value = Random_bullet_value();
        Bullet_rec& b = shot(*this, 15, 1, Aim_from_boss(*this) - Pi + Pi / 8 + Pi / 160, 8.0f);
        b.state = 1;
        b.grace = 100;
        b.value = Random_bullet_value();
        Flash(b);
        Sound(Sound_shot);
    }
    // After 100 frames of weaving the streams halt and glide through the field's centre to their point
    // mirror image, turn about the horizontal at 125 and leave slowly at 149.
    const float W = play_w, H = play_h;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (f < 100) {
            const double weave = std::sin((r.frame + 20) * Pi / 12) * Pi / 9;
            if (r.state == 0) r.angle -= weave;
            if (r.state == 1) r.angle += weave;
        }
        if (r.state != 0 && r.state != 1) return;
        if (f == 100) {
            Sound(Sound_warning);
            s0(r) = (r.pos->y - H / 2.0f) / 25.0f;
            s2(r) = (r.pos->x - W / 2.0f) / 25.0f;
            s1(r) = r.speed;
            r.speed = 0.0f;
            r.colour_override = 0;
        }
        if (f >= 100 && f <= 149) {
            r.pos->y -= s0(r);
            r.pos->x -= s2(r);
        }
        if (f == 125) r.angle = -r.angle;
        if (f == 149) {
            Sound(Sound_warning);
            s2(r) = 0.0f;
            s0(r) = 0.0f;
            r.colour_override = -1;
            r.speed = 0.2f * static_cast<float>(L) + 0.6f;
            s1(r) = 0.0f;
            r.state = 2;
            r.angle += Rand_sym_double(Pi / 200);
        }
    });
}

void Boss_control::Pattern_21_6() {
    const int t = body1->t;
    const int L = level;
    if (t % 100 == 0) {
        const double a = Rand_sym_double(Two_pi);
        const int n = 3 * L + 6;
        const Float_pair at = Boss_at(*this);
        // Arrows resting round the boss: a chevron whose tip is the first of a shaft of five.
        constexpr double chevron_d[5] = {30, 45, 60, 45, 30};
        constexpr double chevron_e[5] = {40, 20, 0, -20, -40};
        constexpr double shaft_d[5] = {60, 40, 20, 0, -20};
        for (int i = 0; i < n; ++i) {
            const int v = Random_bullet_value();
            const double g = i * Two_pi / n + a;
            auto place = [&](double x, double y) {
                Bullet_rec& r = Fire_onto(*this, 3, static_cast<float>(x), static_cast<float>(y));
                r.angle = g;
                r.speed = 0.0f;
                r.state = 1;
                r.draw_mode = 3.0f;
                r.colour = 3;
                r.grace = 200;
                r.value = v;
                Sound(Sound_shot);
                if (i == 0) Flash(r);
            };
            for (int k = 0; k < 5; ++k)
                place(at.x + chevron_d[k] * std::cos(g) + chevron_e[k] * std::cos(g + Pi / 2),
                      at.y + chevron_d[k] * std::sin(g) + chevron_e[k] * std::sin(g + Pi / 2));
            for (int k = 0; k < 5; ++k)
                place(at.x + shaft_d[k] * std::cos(g), at.y + shaft_d[k] * std::sin(g));
        }
    }
    // This walk takes frozen bullets too: they speed up while frozen.
    const float cap = 1.5f + 0.5f * static_cast<float>(L);
    for (int i = 0; i <= bullets->Highest_used(); ++i) {
        Bullet_rec& r = bullets->Rec(i);
        if (r.active <= 0) continue;
        if (r.state == 1) {
            bounce_right_top_left(r, [](Bullet_rec& b) {
                b.state = 2;
                b.colour = 1;
            });
        }
        if ((r.state == 1 || r.state == 2) && r.frame >= 60) {
            if (r.speed < cap)
                r.speed += 0.02f;
            else
                r.speed = cap;
        }
    }
}

void Boss_control::Pattern_21_7() {
    // Where the boss stood when a volley turned about; the player is put there one frame later. Written
    // before it is read in every exchange, so nothing of an earlier fight is ever used.
    float& Saved_boss_x = kept.kind_21.Saved_boss_x;
    float& Saved_boss_y = kept.kind_21.Saved_boss_y;
    const int t = body1->t;
    const int L = level;
    if (t % 250 == 0) {
        // Ten spiral arms, each arm's later bullets faster and turned further.
        for (int i = 0; i < 10; ++i) {
            for (int j = 0; j <= 3 * L + 5; ++j) {
                Bullet_rec& r =
                    shot(*this, 12, 1, i * Pi / 5 + j * Pi / 12, 2.0f + 0.5f * static_cast<float>(j));
                r.grace = 300;
                r.value = Random_bullet_value();
                if (i == 0) Flash(r);
                Sound(Sound_shot);
            }
        }
    }
    const float W = play_w, H = play_h;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 0) return;
        if (r.frame == 50) {
            Sound(Sound_warning);
            const Float_pair p = Player_at(*this);
            s0(r) = p.x;
            s1(r) = p.y;
            r.speed = 0.0f;
            r.angle -= Pi;
            r.colour = 0;
            Saved_boss_x = body1->pos->x;
            Saved_boss_y = body1->pos->y;
        }
        if (r.frame == 51) {
            // The exchange: the ship goes where the boss stood, the boss where the ship stood (kept
            // inside the edges). Writing through the aim target moves the ship itself.
            if (s0(r) < 10.0f) s0(r) = 10.0f;
            if (s0(r) > W - 10.0f) s0(r) = W - 10.0f;
            if (s1(r) < 5.0f) s1(r) = 5.0f;
            if (s1(r) > H - 5.0f) s1(r) = H - 5.0f;
            if (aim_target != nullptr) *aim_target = Float_pair{Saved_boss_x, Saved_boss_y};
            *body1->pos = Float_pair{s0(r), s1(r)};
        }
        if (r.frame == 120) {
            r.speed = -1.0f;
            s0(r) = 0.0f;
            s1(r) = 0.0f;
            *r.vel = Float_pair{0.0f, 0.0f};
        }
        if (r.frame >= 120) r.speed += 0.1f;
    });
}
