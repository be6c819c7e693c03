// Boss kind 35, phases 4 to 7: splitting rings under aimed streams that speed up by 1% a frame;
// curling carriers that release lines of bullets; splitting rings with a spiral that curls along its
// second angle; and an aimed core that lays resting bullets and side beams.
#include "boss/patterns/stage7/Kind_35.h"

using namespace pattern_kit;

namespace {

using kind35::brake_and_split;
using kind35::curl_sense;
using kind35::Sound_shot;
using kind35::splitting_ring;

constexpr int Sound_warning = 62;
constexpr int Sound_laser_0 = 6;
constexpr int Sound_laser_1 = 7;

// Phase 5: a ring carrier's release-age offset (-5 to 5); its curl sense, and that of phase 6's
// spiral bullets, is the kind's `curl_sense`.
float& release_offset(Bullet_rec& r) { return r.work4; }

// Phase 5: a line of bullets along the carrier's direction, each faster than the one before; they
// keep the carrier's family colour, and the warning sounds in place of a flash.
void release_line(Boss_control& b, const Bullet_rec& carrier, int count, bool mild) {
    for (int i = 0; i < count; ++i) {
        Bullet_rec& r = Shed(b, 17, carrier).r;
        r.angle = carrier.angle;
        r.state = 2;
        r.speed = mild ? 1.25f + 0.25f * static_cast<float>(i) : 1.25f + static_cast<float>(i);
        r.draw_mode = 1.0f;
        r.value = b.Random_bullet_value();
        r.colour_override = carrier.colour_override;
        Sound(Sound_warning);
    }
}

// Phase 5: one ring set of curling carriers in pairs, h = 0 before h = 1 for each direction.
struct Pair_place {
    float x, y, sense;
};
void carrier_ring(Boss_control& b, int n, int colour, const Pair_place (&pair)[2]) {
    const double a = Ring_base();
    for (int k = 0; k < n; ++k) {
        for (const Pair_place& h : pair) {
            Bullet_rec& r = Fire(b, 17).r;
            r.pos->x = h.x;
            r.pos->y = h.y;
            r.colour_override = colour;
            curl_sense(r) = h.sense;
            r.angle = Ring_angle(a, k, n);
            r.state = 1;
            r.speed = 1.0f;
            r.draw_mode = 0.0f;
            r.value = b.Random_bullet_value();
            r.is_protected = 1;
            const int offset = Rand_sym_int(5);
            release_offset(r) = static_cast<float>(offset);
            Flash(r);
            Sound(Sound_shot);
        }
    }
}

// Phase 5: a fan of carriers from above the boss's home, from pointing left over the top to a little
// past pointing right. Its first draw only advances the generator; replays keep it.
void carrier_fan(Boss_control& b, bool mild, int colour, float sense) {
    (void)Rand_sym_double(Pi / 10);
    const int n = mild ? 15 : 30;
    for (int k = 0; k < n; ++k) {
        Bullet_rec& r = Fire(b, 17).r;
        r.pos->x = b.play_w / 2.0f;
        r.pos->y = 75.0f;
        r.angle = Pi + 3.7699111843067996 * k / n;
        r.state = 3;
        r.speed = 1.0f;
        r.draw_mode = 0.0f;
        r.value = b.Random_bullet_value();
        r.colour_override = colour;
        r.is_protected = 1;
        curl_sense(r) = sense;
        Flash(r);
        Sound(Sound_shot);
    }
}

// Phase 7's timer: work[0] counts the frames since the last burst, work[1] is the burst period, which
// shrinks by 7.5% a burst down to 100 and is only looked at again at a reset.
void burst_timer(Boss_control& b) {
    Boss_body& body = Boss(b);
    body.work[0] += 1.0;
    if (body.work[0] < body.work[1]) return;
    body.work[0] = 0.0;
    body.work[1] = body.work[1] - 0.07500000298023224 * body.work[1];
    if (body.work[1] < 100.0) body.work[1] = 100.0;
    if (body.hp <= body.max_hp / 4) body.work[1] = 100.0;
    if (b.difficulty == 5) body.work[1] = 100.0;
}

struct Spray {
    int graphic, mild_count, count;
    float spread;
};
constexpr Spray Sprays[4] = {{17, 30, 35, 1.0f}, {3, 20, 25, 2.0f}, {15, 10, 15, 2.0f}, {10, 5, 7, 2.0f}};

}  // namespace

void Boss_control::Pattern_35_4() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    if (t % 100 == 0) Random_move(*this, 20.0f, 50.0f, play_w - 20.0f, 150.0f, 100.0f, 100);
    if (t % (mild ? 250 : 100) == 0) splitting_ring(*this, mild ? 5 : 10);
    if (t % (mild ? 25 : 15) == 0) {
        // Three lines at the player and pi/3 to each side, drawing out as they go.
        const int m = mild ? 5 : 10;
        for (int s = 0; s < 3; ++s) {
            for (int j = 0; j < m; ++j) {
                const double aim = Aim_from_boss(*this);
                Bullet_rec& r = Fire(*this, 15).r;
                r.state = 2;
                r.angle = aim - Pi / 3 + s * Pi / 3;
                r.speed = Stream_speed(1.0f, j, 0.4f);
                r.draw_mode = 1.0f;
                r.value = Random_bullet_value();
                Flash(r);
                Sound(Sound_shot);
            }
        }
    }
    const int split_age = mild ? 50 : 40;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 2) {
            r.speed *= 1.01f;
        } else if (r.state == 1) {
            brake_and_split(*this, i, r, split_age);
        }
    });
}

void Boss_control::Pattern_35_5() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    const float W = play_w;
    const int c = t % 400;
    auto hop = [&] { Random_move(*this, 20.0f, 20.0f, W - 20.0f, 200.0f, 100.0f, 60); };
    if (c == 0) {
        const Pair_place centre[2] = {{W / 2.0f, 100.0f, 1.0f}, {W / 2.0f, 100.0f, -1.0f}};
        const Pair_place wide[2] = {{W / 2.0f - 150.0f, 150.0f, 1.0f}, {W / 2.0f + 150.0f, 150.0f, -1.0f}};
        const Pair_place near[2] = {{W / 2.0f - 75.0f, 200.0f, -1.0f}, {W / 2.0f + 75.0f, 200.0f, 1.0f}};
        carrier_ring(*this, mild ? 20 : 30, 4, centre);
        carrier_ring(*this, mild ? 10 : 20, 6, wide);
        carrier_ring(*this, mild ? 10 : 20, 5, near);
    } else if (c == 100) {
        hop();
    } else if (c == 160 || c == 280) {
        hop();
        carrier_fan(*this, mild, 3, 1.0f);
    } else if (c == 220) {
        hop();
        carrier_fan(*this, mild, 2, -1.0f);
    } else if (c == 340) {
        Start_body_move(W / 2.0f, 100.0f, 60, *body1);
        carrier_fan(*this, mild, 2, -1.0f);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int age = r.frame;
        if (r.state == 1) {
            // Half a turn over 100 frames, then speeding up; the line leaves once, 95 to 105 frames old.
            if (age < 100) {
                r.angle += curl_sense(r) * Pi / 100;
            } else {
                r.speed += 0.01f;
            }
            if (static_cast<float>(age) == release_offset(r) + 100.0f) release_line(*this, r, 8, mild);
        } else if (r.state == 2) {
            r.speed += 0.01f;
        } else if (r.state == 3) {
            if (age < 150) {
                r.angle += curl_sense(r) * Pi / 200;
            } else {
                r.speed += 0.01f;
            }
            if (age == 150) {
                r.angle = Aim_from(*this, r.pos->x, r.pos->y);
                release_line(*this, r, 10, mild);
            }
        }
    });
}

void Boss_control::Pattern_35_6() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    if (t % (mild ? 100 : 50) == 0) splitting_ring(*this, mild ? 5 : 15);
    if (t % (mild ? 200 : 100) == 0) {
        kind35::curling_ring(*this, mild ? 40 : 60, 2, 1.0f);
    }
    const int split_age = mild ? 50 : 40;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int age = r.frame;
        if (r.state == 1) {
            brake_and_split(*this, i, r, split_age);
        } else if (r.state == 2) {
            // The picture faces the boss while the bullet curls on.
            const Float_pair at = Boss_at(*this);
            r.angle = static_cast<double>(Atan2_float(at.y - r.pos->y, at.x - r.pos->x));
            r.speed += 0.005f;
            if (age < 100) r.move_angle += curl_sense(r) * Pi / 100;
        }
    });
}

void Boss_control::Pattern_35_7() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    double& since = body1->work[0];
    if (t == 0) {
        since = 0.0;
        body1->work[1] = 200.0;
    }
    if (since == 0.0) {
        // The aimed core, then four sprays about the same aim.
        const double aim = Aim_from_boss(*this);
        Bullet_rec& core = Fire(*this, 19).r;
        core.state = 1;
        core.angle = aim;
        core.speed = 5.0f;
        core.draw_mode = 1.0f;
        core.value = Random_bullet_value();
        core.grace = 0;
        core.is_protected = 1;
        Flash(core);
        Sound(Sound_shot);
        for (const Spray& s : Sprays) {
            const int n = mild ? s.mild_count : s.count;
            for (int k = 0; k < n; ++k) {
                Bullet_rec& r = Fire(*this, s.graphic).r;
                r.state = 0;
                const double jitter = Rand_sym_double(Pi / 20);
                r.angle = Aim_from_boss(*this) + jitter;
                const float spread = Rand_sym_float(s.spread);
                r.speed = 2.5f + spread;
                r.draw_mode = 1.0f;
                r.value = Random_bullet_value();
                r.grace = 0;
                Flash(r);
                Sound(Sound_shot);
            }
        }
    }
    const int p = mild ? 5 : 3;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int age = r.frame;
        if (r.state == 1) {
            if (age % p != 0) return;
            Bullet_rec& rest = Shed(*this, 3, r).r;
            rest.state = 2;
            rest.angle = Rand_sym_double(Two_pi);
            rest.speed = 0.0f;
            rest.draw_mode = 3.0f;
            rest.value = Random_bullet_value();
            rest.grace = 0;
            rest.is_protected = 1;
            Flash(rest);
            Sound(Sound_shot);
            // A side beam reaching out from the core's path, the sides taking turns.
            Laser_rec& l = lasers->Get_laser(lasers->Spawn_graphic(86));
            l.length = 10.0f;
            l.width = 2.0f;
            l.orbit = 1;
            l.anchor_x = r.pos->x;
            l.anchor_y = r.pos->y;
            l.orbit_radius = 10.0f;
            const double sway = Rand_sym_double(Pi / 10);
            l.orbit_angle = sway + r.angle + (age % (2 * p) == 0 ? Pi / 2 : -Pi / 2);
            l.angle = 0.0;
            l.speed = 0.0f;
            l.hits_on = 0;
            l.hit_ratio = 0.75f;
            l.state = 1;
            l.draw_mode = 1.0f;
            l.is_protected = 1;
            l.value = Random_bullet_value();
            Sound(Sound_laser_0);
        } else if (r.state == 2) {
            if (age >= 120) r.scale -= 0.10000000149011612;
            if (age >= 130) bullets->Remove(i);
        }
    });
    // The beams grow for 60 frames, burn from 60 to 99 (widening over the first 10), fade over 30 more.
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state != 1) return;
        const int e = l.frame;
        if (e < 60) l.length += 8.333333015441895f;
        if (e == 60) Sound(Sound_laser_1);
        if (e >= 60 && e <= 69) {
            l.hits_on = 1;
            l.width += 1.7999999523162842f;
        }
        if (e >= 100 && e <= 129) {
            l.hits_on = 0;
            l.width -= 0.6666666865348816f;
        }
        if (e == 130) lasers->Remove(i);
        l.orbit_radius = l.length * 0.5f;
    });
    burst_timer(*this);
}
