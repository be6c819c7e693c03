// Boss kind 9: hops, tiered rings and laser bolts: rows that speed up and lengthen, and bolts laid
// still that flare into long beams 60 frames later.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

// The graphic of each speed tier of a ring.
constexpr int Tier_graphic[4] = {3, 8, 10, 19};

// A hop: the distance is drawn once, then the random-point move looks for a point in the box.
void hop(Boss_control& b, float base, float spread, float x0, float y0, float x1, float y1, int frames) {
    const float d = base + Rand_sym_float(spread);
    Random_move(b, x0, y0, x1, y1, d, frames);
}

// A colour from 0 to 6 for the spawn flash; the value decides the colour drawn.
int flash_colour() { return Rand_upto(6); }

// The rest of a plain shot once its heading and speed are set: its flash colour drawn before its
// value, then the sound and the flash.
void let_go(Boss_control& b, Bullet_rec& r, int state) {
    r.state = state;
    r.draw_mode = 1.0f;
    r.colour = flash_colour();
    r.grace = 0;
    r.value = b.Random_bullet_value();
    Sound(39);
    Flash(r);
}

// A ring of n directions about a random base, one bullet per speed tier 0 to level in each.
void ring(Boss_control& b, int n, float tier_step) {
    const double base = Rand_sym_double(Two_pi);
    for (int j = 0; j < n; ++j) {
        for (int s = 0; s <= b.level; ++s) {
            Bullet_rec& r = Fire(b, Tier_graphic[s]).r;
            r.angle = Two_pi / n * j + base;
            r.speed = 1.0f + tier_step * static_cast<float>(s);
            let_go(b, r, 0);
        }
    }
}

// A bolt of this kind at a point: graphic 4, tag 1, additive, hitting.
Laser_rec& bolt(Boss_control& b, float x, float y, double angle, float length, float width, float speed,
                int grace) {
    Laser_rec& l = Spawn_laser(b).r;
    l.graphic = 4;
    l.colour = 1;
    l.pos->x = x;
    l.pos->y = y;
    l.length = length;
    l.width = width;
    l.angle = angle;
    l.speed = speed;
    l.hits_on = 1;
    l.state = 1;
    l.draw_mode = 1.0f;
    l.is_protected = 0;
    l.grace = grace;
    l.value = b.Random_bullet_value();
    return l;
}

// A bolt laid still, 10 px long and 15 wide, waiting to flare.
void still_bolt(Boss_control& b, double x, double y, double angle) {
    bolt(b, static_cast<float>(x), static_cast<float>(y), angle, 10.0f, 15.0f, 0.0f, 200);
}

// A point d px across the line of `angle` from (x, y), in single precision.
Float_pair across(float x, float y, float d, double angle) {
    const float c = static_cast<float>(std::cos(angle + Half_pi));
    const float s = static_cast<float>(std::sin(angle + Half_pi));
    return {x + d * c, y + d * s};
}

// The bolts of the rows fly faster and longer every frame until the pool culls them.
void grow_bolts(Boss_control& b) {
    const float faster = 0.05f * static_cast<float>(b.level) + 0.15f;
    const float longer = static_cast<float>(b.level) * 0.33333334f + 1.0f;
    Walk_lasers(b, [&](int, Laser_rec& l) {
        if (l.state != 1) return;
        l.speed += faster;
        l.length += longer;
    });
}

// A still bolt grows to 70 px over 60 frames, then stretches 100 px a frame into a beam that widens to
// 40 and narrows to nothing; it goes at age 80 wherever it is, since its grace outlasts it.
void bolts_to_beams(Boss_control& b) {
    Walk_lasers(b, [&](int i, Laser_rec& l) {
        if (l.state != 1) return;
        const int a = l.frame;
        l.length += a < 60 ? 1.0f : 100.0f;
        if (a == 60) Sound(7);
        if (a >= 60 && a < 70) l.width += 2.5f;
        if (a >= 70 && a < 80) l.width -= 4.0f;
        if (a == 80) b.lasers->Remove(i);
    });
}

// The direction from where the boss's last move is headed back to where it began; 0 when the two
// coincide. The record keeps both after the move ends, so this holds until the next move starts.
double move_back_angle(const Boss_body& body) {
    const Body_mover_rec& m = *body.mover;
    return std::atan2(m.start_y - m.target_y, m.start_x - m.target_x);
}

// Phase 0 and 1 rows: five bolts across the line through (x, y) at offsets d0 - step j.
void row(Boss_control& b, float x, float y, double angle, int d0, int step, int grace, bool flash_sound) {
    const float length = 10.0f * static_cast<float>(b.level) + 20.0f;
    for (int j = 0; j < 5; ++j) {
        const Float_pair p = across(x, y, static_cast<float>(d0 - step * j), angle);
        const Laser_rec& l = bolt(b, p.x, p.y, angle, length, 12.0f, 1.0f, grace);
        Flash(l);
        if (flash_sound) Sound(8);
    }
}

}  // namespace

void Boss_control::Pattern_9_0() {
    const int t = body1->t;
    const int u = t % 160;
    const Float_pair at = Boss_at(*this);
    if (u == 100) {
        hop(*this, 70.0f, 20.0f, 100.0f, 30.0f, play_w - 100.0f, 150.0f, 60);
    } else if (u == 30 || u == 60) {
        // A row across the line from a point beside the boss to the player, flying at the player.
        const float x = u == 30 ? at.x - 100.0f : at.x + 100.0f;
        body1->work[0] = Aim_from(*this, x, at.y);
        row(*this, x, at.y, body1->work[0], 20, 8, u == 30 ? 200 : 300, true);
    }
    if (t % 50 == 0) ring(*this, 4 * level + 8, 0.75f);
    grow_bolts(*this);
}

void Boss_control::Pattern_9_1() {
    const int t = body1->t;
    const int L = level;
    const int u = t % (240 - 50 * L);
    const Float_pair at = Boss_at(*this);
    const int d0 = 3 * L + 11;
    const int step = (6 * L + 22) / 5;
    if (u == 100) {
        hop(*this, 70.0f, 20.0f, 20.0f, 30.0f, play_w - 20.0f, 150.0f, 60);
    } else if (u >= 30 && u < 90 && u % 5 == 0) {
        // Six rows a side falling within a quarter turn of straight down, sharing the side's angle.
        const bool left = u < 60;
        if (u == 30 || u == 60) body1->work[0] = Rand_sym_double(Pi / 4);
        const double angle = body1->work[0] + Half_pi;
        row(*this, left ? at.x - 100.0f : at.x + 100.0f, at.y, angle, d0, step, left ? 200 : 300, false);
        if (u == 30 || u == 60) Sound(8);
    }
    if (u % (11 - L) == 0) {
        // A four-armed cross turning pi/250 a frame.
        for (int a = 0; a < 4; ++a) {
            for (int s = 0; s <= L + 1; ++s) {
                Bullet_rec& r = Fire(*this, 3).r;
                r.angle = a * Half_pi + t * Pi / 250;
                r.speed = 1.0f + 0.5f * static_cast<float>(s);
                let_go(*this, r, 1);
            }
        }
    }
    grow_bolts(*this);
}

void Boss_control::Pattern_9_2() {
    const int t = body1->t;
    const int L = level;
    const int u = t % 500;
    const int d0 = 4 * L + 13;
    const int step = (8 * L + 26) / 5;
    if (u < 350 && u % 50 == 0) {
        // A stack of five horizontal bolts on the centre line, 45 px lower at each step.
        for (int j = 0; j < 5; ++j) {
            const int d = d0 - step * j;
            const double x = static_cast<double>(play_w * 0.5f) + d * std::cos(Half_pi);
            const double y = 150 + (45 * u) / 50 + d * std::sin(Half_pi);
            still_bolt(*this, x, y, 0.0);
        }
        Sound(6);
    }
    if (u >= 400 && u <= 439 && u % 10 == 0) {
        // Rows of vertical bolts coming in from both side edges.
        const int c = (45 * (u - 400)) / 10;
        for (int j = 0; j < 5; ++j) {
            const int d = d0 - step * j;
            for (int k = 0; k < 2; ++k) {
                const double cx = k == 0 ? static_cast<double>(c) : static_cast<double>(play_w - c);
                still_bolt(*this, cx + d * std::cos(Pi), 150 + d * std::sin(Pi), Half_pi);
            }
        }
        Sound(6);
    }
    if (t % 50 == 0) ring(*this, 3 * L + 12, 0.5f);
    bolts_to_beams(*this);
}

void Boss_control::Pattern_9_3() {
    const int t = body1->t;
    const int L = level;
    const int u = t % 400;
    const Float_pair at = Boss_at(*this);
    const int d0 = 4 * L + 8;
    const int step = (8 * L + 16) / 5;
    if (u == 140 || u == 340) {
        hop(*this, 70.0f, 20.0f, 60.0f, 60.0f, play_w - 60.0f, 200.0f, 60);
    } else if (u < 80 && u % 10 == 0) {
        // Kept only for its draw: the sequence of a replay depends on it.
        body1->work[0] = Rand_sym_double(Half_pi);
        // A row across the radius of a circle of 50 about the boss, an eighth turn on each time.
        const double b = u * Pi / 40;
        for (int j = 0; j < 5; ++j) {
            const int d = d0 - step * j;
            still_bolt(*this, at.x + 50 * std::cos(b) + d * std::cos(b + Half_pi),
                       at.y + 50 * std::sin(b) + d * std::sin(b + Half_pi), b);
        }
        Sound(6);
    } else if (u >= 200 && u < 280 && u % 10 == 0) {
        // The same places, each row aimed at the player.
        const double b = (u - 200) * Pi / 40;
        const float cx = static_cast<float>(at.x + 50 * std::cos(b));
        const float cy = static_cast<float>(at.y + 50 * std::sin(b));
        const double gamma = Aim_from(*this, cx, cy);
        for (int j = 0; j < 5; ++j) {
            const int d = d0 - step * j;
            still_bolt(*this, at.x + 50 * std::cos(b) + d * std::cos(gamma + Half_pi),
                       at.y + 50 * std::sin(b) + d * std::sin(gamma + Half_pi), gamma);
        }
        Sound(6);
    }
    if (t % 80 == 0) ring(*this, 3 * L + 9, 0.5f);
    bolts_to_beams(*this);
}

void Boss_control::Pattern_9_4() {
    const int t = body1->t;
    const int L = level;
    const int u = t % 200;
    const int p = 11 - 2 * L;
    if (u == 0 || u == 100) hop(*this, 150.0f, 50.0f, 20.0f, 20.0f, play_w - 20.0f, 250.0f, 60);
    // The bolts stay where the boss was, so each long hop leaves a trail of beams to come.
    if (u < 40 && u % p == 0) {
        const Float_pair at = Boss_at(*this);
        const double angle = Rand_sym_double(Half_pi) + Half_pi;
        still_bolt(*this, at.x, at.y, angle);
        Sound(6);
    }
    if (u >= 100 && u <= 139 && u % p == 0) {
        const Float_pair at = Boss_at(*this);
        still_bolt(*this, at.x, at.y, Aim_from_boss(*this));
        Sound(6);
    }
    if (u == 100) ring(*this, 2 * L + 6, 0.5f);
    bolts_to_beams(*this);
}

void Boss_control::Pattern_9_5() {
    const int t = body1->t;
    const int L = level;
    const int u = t % (10 * (12 - L));
    const int q = 20 * (6 - L);
    if (u == 0) {
        const float base = static_cast<float>(110 + 30 * L);
        hop(*this, base, 100.0f, 20.0f, 20.0f, play_w - 20.0f, 350.0f, 30);
    }
    if (u < 30 && u % (4 - L) == 0) {
        // Bolts across the path of the hop, flaring in the order they were laid.
        const Float_pair at = Boss_at(*this);
        still_bolt(*this, at.x, at.y, move_back_angle(*body1) + Half_pi);
        Sound(6);
    }
    if ((u % q) / 2 == 0) {
        // Kept only for its draw: the sequence of a replay depends on it.
        (void)Rand_sym_double(Two_pi);
        const int n = 7 * L + 21;
        constexpr int graphics[3] = {3, 8, 10};
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, graphics[i % 3]).r;
            r.angle = Two_pi / n * i;
            const float jitter = Rand_sym_float(0.5f);
            r.speed = jitter + 2.5f;
            let_go(*this, r, 0);
        }
    }
    bolts_to_beams(*this);
}
