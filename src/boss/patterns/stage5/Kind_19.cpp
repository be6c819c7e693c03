// Boss kind 19: the sniper. Every phase lays scope markers (harmless, protected marker bullets) on or
// near the player, along lines, spirals and rings; each blinks, fires a short scope shot on its spot and
// lets the phase release its follow-up. The normal attacks add rings of ordinary bullets.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

// Bullet tags of this kind.
constexpr int Plain = 0;
constexpr int Marker = 1;
constexpr int Scope_shot = 2;
constexpr int Tag_3 = 3;        // phase 1's spiral marker, phases 3/5's resting bullet, phases 4/6's turner
constexpr int Ring_marker = 4;  // phase 5's markers round the boss, which fire no ring

constexpr int Marker_graphic = 6;
constexpr int Scope_graphic = 19;
constexpr int Sound_shot = 39;
constexpr int Sound_scope_gun = 77;
constexpr int Sound_scope_reload = 78;
constexpr int Sound_laser_2 = 8;

// How a phase's markers behave around their common life (chase, blink, shot, recoil, fade, removal).
struct Marker_rules {
    bool chase = false;  // home in on the player until the shot
    enum { Keep, Stop_speed, Stop_drift } stop = Keep;
    bool recoil = true;          // the marker kicks up 20 px a frame for four frames after the shot
    bool shrink = false;         // the fade also shrinks it
    bool reload_before = false;  // the reload sound 50 frames before the shot (the long countdown)
};

// The countdown (the age at which a marker shoots) lives in the marker's third scratch value, as does
// a turning ring bullet's turn sign.
float& countdown(Bullet_rec& r) { return r.work3; }
float& turn_sign(Bullet_rec& r) { return r.work3; }

// A scope marker at (x, y), or left on the boss where place is false.
Bullet_rec& spawn_marker(Boss_control& b, float x, float y, int grace, float count, int state, bool reload,
                         bool place = true) {
    Bullet_rec& r = Fire(b, Marker_graphic).r;
    if (place) {
        r.pos->x = x;
        r.pos->y = y;
    }
    r.angle = 0.0;
    r.speed = 0.0f;
    r.state = state;
    r.draw_mode = 2.0f;
    r.can_hit = 0;
    r.is_protected = 1;
    r.grace = grace;
    r.colour_override = 0;
    r.value = b.Random_bullet_value();
    countdown(r) = count;
    if (reload) Sound(Sound_scope_reload);
    return r;
}

// The three-graphic ring of the normal attacks; phases 4 and 6 give each bullet a turn sign, and
// phase 6 swaps the graphics.
void ring(Boss_control& b, int state, bool signed_turn, bool sixth_phase) {
    const double a = Rand_sym_double(Two_pi);
    const int n = 10 * b.level + 30;
    for (int i = 0; i < n; ++i) {
        int g;
        if (sixth_phase)
            g = i % 4 == 0 ? 10 : i % 2 == 1 ? 8 : 3;
        else
            g = i % 4 == 0 ? 19 : i % 2 == 1 ? 10 : 3;
        Bullet_rec& r = Fire(b, g).r;
        r.angle = Two_pi / n * i + a;
        r.speed = 1.5f;
        r.state = state;
        r.draw_mode = 1.0f;
        r.value = b.Random_bullet_value();
        if (signed_turn) turn_sign(r) = i % 2 == 0 ? 1.0f : -1.0f;
        Sound(Sound_shot);
        Flash(r);
    }
}

// One frame of a marker's life; release runs right after its scope shot's flash.
template <class Release>
void step_marker(Boss_control& b, int i, Bullet_rec& r, const Marker_rules& k, Release&& release) {
    const float x = static_cast<float>(r.frame);
    const float c = countdown(r);
    if (k.chase && x < c) {
        const Float_pair p = Player_at(b);
        r.vel->x += p.x > r.pos->x ? 0.2f : -0.2f;
        r.vel->y += p.y > r.pos->y ? 0.2f : -0.2f;
        for (float* v : {&r.vel->x, &r.vel->y}) {
            if (*v >= 2.0f)
                *v = 2.0f;
            else if (*v < -2.0f)
                *v = -2.0f;
        }
    }
    if (k.reload_before && x == c - 50.0f) Sound(Sound_scope_reload);
    if (c - 50.0f <= x && x < c - 20.0f) {
        if (r.frame % 6 == 0)
            r.draw_mode = 1.0f;
        else if (r.frame % 6 == 3)
            r.draw_mode = 2.0f;
    } else {
        r.draw_mode = 2.0f;
    }
    if (x == c) {
        if (k.stop == Marker_rules::Stop_speed) r.speed = 0.0f;
        if (k.stop == Marker_rules::Stop_drift) *r.vel = Float_pair{0.0f, 0.0f};
        Sound(Sound_scope_gun);
        const double angle = Rand_sym_double(Two_pi);
        const int value = b.Random_bullet_value();
        Bullet_rec& s = Fire(b, Scope_graphic).r;
        *s.pos = *r.pos;
        s.angle = angle;
        s.speed = 0.0f;
        s.state = Scope_shot;
        s.draw_mode = 1.0f;
        s.scale = 1.5;
        s.value = 2 * value;
        Sound(Sound_shot);
        Flash(s);
        release(r);
    }
    if (k.recoil && c < x && x < c + 5.0f) r.pos->y -= 20.0f;
    if (c + 5.0f < x && x < c + 20.0f) {
        r.alpha -= 17.0f;
        if (k.shrink) r.scale -= 0.06666667014360428;
    }
    if (x == c + 20.0f) b.bullets->Remove(i);
}

void step_marker(Boss_control& b, int i, Bullet_rec& r, const Marker_rules& k) {
    step_marker(b, i, r, k, [](Bullet_rec&) {});
}

// The scope shot shrinks from 1.5 to 0.5 over ten frames, hitting all the while, then goes.
void step_scope_shot(Boss_control& b, int i, Bullet_rec& r) {
    if (r.frame < 10) r.scale -= 0.10000000149011612;
    if (r.frame == 10) b.bullets->Remove(i);
}

// One frame of every marker and scope shot.
void step_markers(Boss_control& b, const Marker_rules& k) {
    Walk_bullets(b, [&](int i, Bullet_rec& r) {
        if (r.state == Marker)
            step_marker(b, i, r, k);
        else if (r.state == Scope_shot)
            step_scope_shot(b, i, r);
    });
}

// Phases 3 and 5: a resting bullet wakes at age 60 and speeds up to 1.5.
void step_resting(Bullet_rec& r) {
    if (r.frame >= 60) {
        r.speed += 0.019999999552965164f;
        if (r.speed >= 1.5f) r.speed = 1.5f;
    }
}

// Phases 4 and 6: a ring bullet turns for its first 150 frames.
void step_turning(Bullet_rec& r) {
    if (r.frame < 150) r.angle += turn_sign(r) * 0.020943951023926665;
}

// A line of n bullets of graphic 15 from the boss through the marker, each faster than the last.
void line_through(Boss_control& b, const Bullet_rec& m, int n, int grace) {
    const Float_pair at = Boss_at(b);
    for (int i = 0; i < n; ++i) {
        Bullet_rec& r = Fire(b, 15).r;
        r.angle = static_cast<double>(Atan2_float(m.pos->y - at.y, m.pos->x - at.x));
        r.speed = 1.0f + 0.3f * static_cast<float>(i);
        r.state = Plain;
        r.draw_mode = 1.0f;
        if (grace != 0) r.grace = grace;
        r.value = b.Random_bullet_value();
        Sound(Sound_shot);
        Flash(r);
    }
}

// n resting bullets of graphic 8 on a circle of 20 round the marker, pointing outward.
void resting_ring(Boss_control& b, const Bullet_rec& m, int n) {
    const double a = Rand_sym_double(Two_pi);
    const Float_pair at = *m.pos;
    for (int i = 0; i < n; ++i) {
        const double theta = Two_pi / n * i + a;
        Bullet_rec& r = Fire(b, 8).r;
        r.pos->x = static_cast<float>(at.x + 20.0 * std::cos(theta));
        r.pos->y = static_cast<float>(at.y + 20.0 * std::sin(theta));
        r.angle = theta;
        r.speed = 0.0f;
        r.state = Tag_3;
        r.draw_mode = 1.0f;
        r.value = b.Random_bullet_value();
        Sound(Sound_shot);
        Flash(r);
    }
}

float x_at(const Float_pair& o, double d, double angle) {
    return static_cast<float>(o.x + d * std::cos(angle));
}
float y_at(const Float_pair& o, double d, double angle) {
    return static_cast<float>(o.y + d * std::sin(angle));
}

}  // namespace

void Boss_control::Pattern_19_0() {
    const int t = body1->t;
    const int L = level;
    if (t % (80 - 10 * L) == 0) ring(*this, Plain, false, false);
    if (t % (220 - 40 * L) == 0) {
        const Float_pair p = Player_at(*this);
        spawn_marker(*this, p.x, p.y, 999, 50.0f, Marker, true);
    }
    const Marker_rules rules{};
    step_markers(*this, rules);
}

void Boss_control::Pattern_19_1() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 800;
    double& phi = body1->work[0];
    const Float_pair at = Boss_at(*this);
    // Two straight lines and two spirals (the second mirrored) laid out from the boss.
    if (c == 0) phi = Aim_from_boss(*this);
    if (c <= 99 && c % 5 == 0)
        spawn_marker(*this, x_at(at, 10.0 * c, phi), y_at(at, 10.0 * c, phi), 0, 50.0f, Marker, true);
    if (c == 200) phi = Aim_from_boss(*this);
    if (c >= 200 && c <= 249) {
        const int k = c - 200;
        const double theta = phi + k * 0.25132741228712;
        spawn_marker(*this, x_at(at, 7.0 * k, theta), y_at(at, 7.0 * k, theta), 0, 50.0f, Tag_3, c % 5 == 0);
    }
    if (c == 400) phi = Aim_from_boss(*this);
    if (c >= 400 && c <= 499 && c % 5 == 0) {
        const int k = c - 400;
        spawn_marker(*this, x_at(at, 10.0 * k, phi), y_at(at, 10.0 * k, phi), 0, 50.0f, Marker, true);
    }
    if (c == 600) phi = Aim_from_boss(*this);
    if (c >= 600 && c <= 649) {
        const int k = c - 600;
        const double theta = phi + k * 0.25132741228712;
        const float x = static_cast<float>(at.x - 7.0 * k * std::cos(theta));
        spawn_marker(*this, x, y_at(at, 7.0 * k, theta), 0, 50.0f, Tag_3, c % 5 == 0);
    }
    const Marker_rules rules{};
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == Marker || r.state == Tag_3) {
            const bool spiral = r.state == Tag_3;
            step_marker(*this, i, r, rules, [&](Bullet_rec& m) {
                const double a = Rand_sym_double(Two_pi);
                const int n = spiral ? 3 * L + 6 : 2 * L + 2;
                const Float_pair spot = *m.pos;
                for (int j = 0; j < n; ++j) {
                    Bullet_rec& s = Fire(*this, spiral ? 3 : 10).r;
                    *s.pos = spot;
                    s.angle = Two_pi / n * j + a;
                    const float speed = 1.0f + Rand_sym_float(0.25f);
                    s.speed = speed;
                    s.state = Plain;
                    s.draw_mode = 1.0f;
                    s.value = Random_bullet_value();
                    Sound(Sound_shot);
                    Flash(s);
                }
            });
        } else if (r.state == Scope_shot) {
            step_scope_shot(*this, i, r);
        }
    });
}

void Boss_control::Pattern_19_2() {
    const int t = body1->t;
    const int L = level;
    if (t % (140 - 20 * L) == 0) {
        ring(*this, Plain, false, false);
        spawn_marker(*this, 0.0f, 0.0f, 999, 250.0f, Marker, false, false);
    }
    Marker_rules rules;
    rules.chase = true;
    rules.stop = Marker_rules::Stop_drift;
    rules.reload_before = true;
    step_markers(*this, rules);
}

void Boss_control::Pattern_19_3() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 150;
    double& phi = body1->work[0];
    if (c == 0) Random_move(*this, 20.0f, 20.0f, play_w - 20.0f, play_h - 20.0f, 300.0f, 50);
    if (c % 10 == 0) phi = Aim_from_boss(*this);
    if (c <= 50 && c % (19 - 3 * L) == 0) {
        const Float_pair at = Boss_at(*this);
        spawn_marker(*this, x_at(at, 100.0, phi), y_at(at, 100.0, phi), 999, 50.0f, Marker, true);
    }
    Marker_rules rules;
    rules.stop = Marker_rules::Stop_speed;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == Marker) {
            step_marker(*this, i, r, rules, [&](Bullet_rec& m) {
                line_through(*this, m, 7 * L + 19, 0);
                resting_ring(*this, m, 2 * L + 6);
            });
        } else if (r.state == Scope_shot) {
            step_scope_shot(*this, i, r);
        } else if (r.state == Tag_3) {
            step_resting(r);
        }
    });
}

void Boss_control::Pattern_19_4() {
    const int t = body1->t;
    const int L = level;
    if (t % (140 - 20 * L) == 0) ring(*this, Tag_3, true, false);
    if (t % 200 == 0) {
        const int n = 2 * L + 3;
        const Float_pair p = Player_at(*this);
        for (int i = 0; i < n; ++i) {
            const double a = Two_pi / n * i;
            spawn_marker(*this, x_at(p, 100.0, a), y_at(p, 100.0, a), 999, 50.0f, Marker, true);
        }
    }
    Marker_rules rules;
    rules.chase = true;
    rules.stop = Marker_rules::Stop_drift;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == Marker)
            step_marker(*this, i, r, rules);
        else if (r.state == Scope_shot)
            step_scope_shot(*this, i, r);
        else if (r.state == Tag_3)
            step_turning(r);
    });
}

void Boss_control::Pattern_19_5() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 800;
    const int m = 11 - 2 * L;
    double& phi = body1->work[0];
    double& y0 = body1->work[1];
    const float W = play_w, H = play_h;
    if (c % 100 == 0) Random_move(*this, 20.0f, 20.0f, W - 20.0f, H - 20.0f, 300.0f, 50);
    if (c % 200 == 150) {
        const double a = Rand_sym_double(Two_pi);
        const int n = 3 * L + 11;
        const Float_pair at = Boss_at(*this);
        for (int i = 0; i < n; ++i) {
            const double angle = Two_pi / n * i + a;
            spawn_marker(*this, x_at(at, 150.0, angle), y_at(at, 150.0, angle), 999, 50.0f, Ring_marker,
                         true);
        }
    }
    // Four lines of markers in turn: down from the top edge, in from the left, up from the bottom and
    // in from the right. The window test is of c itself, so a line starts at its first multiple of m.
    if (c == 0) phi = W / 2.0f + Rand_sym_float(W / 2.0f);
    if (c <= 50 && c % m == 0)
        spawn_marker(*this, static_cast<float>(phi), H / 50.0f * static_cast<float>(c), 999, 50.0f, Marker,
                     true);
    if (c == 200) {
        phi = Rand_sym_double(0.78539816339725);
        y0 = H / 2.0f + Rand_sym_float(H / 2.0f);
    }
    if (c >= 200 && c <= 250 && c % m == 0) {
        const double d = 10.0 * (c - 200);
        spawn_marker(*this, static_cast<float>(d * std::cos(phi)), static_cast<float>(y0 + d * std::sin(phi)),
                     999, 50.0f, Marker, true);
    }
    if (c == 400) phi = W / 2.0f + Rand_sym_float(W / 2.0f);
    if (c >= 400 && c <= 450 && c % m == 0)
        spawn_marker(*this, static_cast<float>(phi), H - H / 50.0f * static_cast<float>(c - 400), 999, 50.0f,
                     Marker, true);
    if (c == 600) {
        phi = 3.141592653589 + Rand_sym_double(0.78539816339725);
        y0 = H / 2.0f + Rand_sym_float(H / 2.0f);
    }
    if (c >= 600 && c <= 650 && c % m == 0) {
        const double d = 10.0 * (c - 600);
        spawn_marker(*this, static_cast<float>(W + d * std::cos(phi)),
                     static_cast<float>(y0 + d * std::sin(phi)), 999, 50.0f, Marker, true);
    }
    Marker_rules rules;
    rules.stop = Marker_rules::Stop_speed;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == Marker || r.state == Ring_marker) {
            const bool with_ring = r.state == Marker;
            step_marker(*this, i, r, rules, [&](Bullet_rec& mk) {
                line_through(*this, mk, 40, 200);
                if (with_ring) resting_ring(*this, mk, L + 3);
            });
        } else if (r.state == Scope_shot) {
            step_scope_shot(*this, i, r);
        } else if (r.state == Tag_3) {
            step_resting(r);
        }
    });
}

void Boss_control::Pattern_19_6() {
    const int t = body1->t;
    const int L = level;
    const int period = 210 - 30 * L;
    if (t % period == 0) ring(*this, Tag_3, true, true);
    if (t % period == 0) {
        const int n = 2 * L + 4;
        const Float_pair p = Player_at(*this);
        for (int i = 0; i < n; ++i) {
            const double a = Two_pi / n * i;
            Bullet_rec& r =
                spawn_marker(*this, x_at(p, 130.0, a), y_at(p, 130.0, a), 999, 50.0f, Marker, true);
            r.frame = -10 * i;  // the ring's markers wake one after another, 10 frames apart
        }
    }
    Marker_rules rules;
    rules.chase = true;
    rules.stop = Marker_rules::Stop_drift;
    rules.recoil = false;
    rules.shrink = true;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == Marker) {
            // Not yet awake: unseen and still. Awake, it is drawn solid before the fade takes its share,
            // so a fading marker shows at 238.
            if (r.frame < 0) {
                r.alpha = 0.0f;
                return;
            }
            r.alpha = 255.0f;
            step_marker(*this, i, r, rules);
        } else if (r.state == Scope_shot) {
            step_scope_shot(*this, i, r);
        } else if (r.state == Tag_3) {
            step_turning(r);
        }
    });
}

void Boss_control::Pattern_19_7() {
    const int t = body1->t;
    const int L = level;
    if ((t % 800) % (10 - 2 * L) == 0) {
        const double a = Rand_sym_double(Two_pi);
        const float rx = play_w / 4.0f + Rand_sym_float(play_w / 6.0f);
        const float ry = play_h / 4.0f + Rand_sym_float(play_h / 6.0f);
        const Float_pair at = Boss_at(*this);
        spawn_marker(*this, x_at(at, rx, a), y_at(at, ry, a), 999, 50.0f, Marker, true);
    }
    Marker_rules rules;
    rules.stop = Marker_rules::Stop_speed;
    rules.recoil = false;
    rules.shrink = true;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == Marker) {
            step_marker(*this, i, r, rules, [&](Bullet_rec& m) {
                // Bolts from the boss towards the marker, each a pixel a frame faster than the last.
                const Float_pair at = Boss_at(*this);
                const double angle = static_cast<double>(Atan2_float(m.pos->y - at.y, m.pos->x - at.x));
                const int n = 2 * L + 4;
                for (int j = 0; j < n; ++j) {
                    Laser_rec& l = Spawn_laser(*this).r;
                    l.graphic = 4;
                    l.angle = angle;
                    *l.pos = at;
                    l.length = 10.0f;
                    l.width = 10.0f;
                    l.speed = static_cast<float>(j + 1);
                    l.hits_on = 1;
                    l.hit_ratio = 0.5f;
                    l.state = 1;
                    l.draw_mode = 1.0f;
                    l.is_protected = 0;
                    l.value = Random_bullet_value();
                    Sound(Sound_laser_2);
                }
            });
        } else if (r.state == Scope_shot) {
            step_scope_shot(*this, i, r);
        }
    });
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state == 1 && l.frame < 10) l.length += 6.0f;
    });
}
