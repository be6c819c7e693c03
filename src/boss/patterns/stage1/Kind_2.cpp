// Boss kind 2: aimed streams, swelling rings, shedding carriers and spiral arms; every bullet at or
// below the player's height is drawn in colour 7.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

// The tint: colour 7 for a bullet at or below the player's height, its own colour above.
void tint(const Boss_control& b, Bullet_rec& r) { r.colour_override = r.pos->y >= Player_at(b).y ? 7 : -1; }

// The hop: a random point 100 px away inside the upper band of the play area, reached in 80 frames.
void hop(Boss_control& b) { Random_move(b, 30.0f, 50.0f, b.play_w - 30.0f, 120.0f, 100.0f, 80); }

}  // namespace

void Boss_control::Pattern_2_0() {
    const int t = body1->t;
    const int L = level;
    const int s = t % 360;
    const int u = t % 90;
    const int m = 2 * L + 4;
    const double a = Aim_from_boss(*this);
    if (t % 180 == 170) hop(*this);
    if (s % 90 == 0) {
        // The four fans of a cycle: streams a little either side of the aim, then wider and wider.
        const int fan = s / 90;
        const int streams = fan % 2 == 0 ? 4 : 5;
        for (int j = 0; j < streams; ++j) {
            double angle = 0.0;
            switch (fan) {
                case 0:
                    angle = j * Pi / 60 + ((a - Pi / 30) + Pi / 120);
                    break;
                case 1:
                    angle = j * Pi / 60 + (a - Pi / 30);
                    break;
                case 2:
                    angle = j * Pi / 30 + ((a - Pi / 15) + Pi / 60);
                    break;
                default:
                    angle = j * Pi / 20 + (a - Pi / 10);
                    break;
            }
            for (int k = 0; k < m; ++k) {
                Bullet_rec& r = Fire(*this, 12).r;
                r.colour = 6;
                r.state = 0;
                r.angle = angle;
                r.speed = Stream_speed(3.0f, k, 0.125f);
                r.value = Alt_value(*this, j);
                if (fan == 0 || k == 0) Flash(r);
            }
        }
        Sound(39);
    }
    if (u == 5 || u == 55) {
        // Three layers whose speed swells and shrinks around the ring in L + 1 lobes.
        const int n = 10 * L + 10;
        for (int i = 0; i < n; ++i) {
            const double lobe = i * Pi / 5;
            const float c = static_cast<float>(u == 5 ? std::cos(lobe) : std::sin(lobe));
            for (int k = 0; k < 3; ++k) {
                Bullet_rec& r = Fire(*this, 8).r;
                r.colour = k + 3;
                r.state = 0;
                r.angle = u == 5 ? (Two_pi / n) * i + a : (Two_pi / n) * i + (a - Pi / 10);
                r.speed = c + 2.0f + static_cast<float>(k) / 3.0f;
                r.value = Alt_value(*this, i);
                if (i == 0) Flash(r);
            }
        }
        Sound(40);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) { tint(*this, r); });
}

void Boss_control::Pattern_2_1() {
    const int t = body1->t;
    const int L = level;
    const int s = t % 300;
    const double a = Aim_from_boss(*this);
    if (s >= 200 && t % 4 == 0) {
        const int m = L + 4;
        for (int i = 0; i < m; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            r.colour = 0;
            r.state = 2;
            const int jx = Rand_sym_int(5);
            r.pos->x += static_cast<float>(jx);
            const int jy = Rand_sym_int(5);
            r.pos->y += static_cast<float>(jy);
            r.graphic = 3;
            const double jitter = Rand_sym_double(Pi / 26);
            r.angle = jitter + a - m * (Pi / 13) * 0.5 + i * Pi / 13;
            const float dv = Rand_sym_float(0.5f);
            r.speed = dv + 1.5f + static_cast<float>(L);
            r.value = Alt_value(*this, i);
            Flash(r);
        }
        Sound(40);
    }
    if (s <= 100) {
        // The sweeping spray: it turns by pi/10 a frame through the first 100 frames of the cycle.
        for (int i = 0; i <= L; ++i) {
            Bullet_rec& r = Fire(*this, 8).r;
            r.colour = 0;
            r.graphic = 8;
            r.state = 0;
            const double jitter = Rand_sym_double(Pi / 10);
            r.angle = ((jitter + s * Pi / 10) - (L + 1) * (Pi / 40) * 0.5) + i * Pi / 20;
            const float dv = Rand_sym_float(1.0f);
            r.speed = dv + 10.0f;
            r.value = Alt_value(*this, i);
            Flash(r);
        }
        Sound(40);
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        tint(*this, r);
        if (r.state != 0) return;
        if (r.frame < 20) {
            r.speed -= 0.6f;
            if (r.speed <= 0.0f) r.speed = 0.0f;
        }
        if (r.frame == 100) {
            // Sets off again at right angles; the side comes from the slot, not the firing order.
            const float dv = Rand_sym_float(0.6f);
            r.speed = dv + 1.6f + static_cast<float>(L);
            r.angle += i % 2 == 0 ? Half_pi : -Half_pi;
        }
        if (r.pos->y >= 340.0f) r.state = 1;
    });
}

void Boss_control::Pattern_2_2() {
    const int t = body1->t;
    const int L = level;
    const int u = t % 250;
    const int m = L + 4;
    const double a = Aim_from_boss(*this);
    if (u == 170) hop(*this);
    if (u == 100) {
        // m carriers over m div 2 half turns: for odd m the last lies on the first one's line.
        for (int i = 0; i < m; ++i) {
            Bullet_rec& r = Fire(*this, 12).r;
            r.colour = 1;
            r.state = 0;
            r.angle = (Pi / (m / 2)) * i + (a - Pi / m);
            r.speed = 5.0f;
            r.is_protected = 1;
            r.value = Alt_value(*this, i);
            Flash(r);
        }
        Sound(39);
    }
    if (t % (14 - 2 * L) == 0) {
        static constexpr double turns[6] = {Pi, -Pi, Pi / 4, -Pi / 4, Pi / 3, -Pi / 3};
        Walk_bullets(*this, [&](int i, Bullet_rec& c) {
            if (c.state != 0) return;
            for (int k = 0; k < 6; ++k) {
                Bullet_rec& r = Shed(*this, 8, c).r;
                r.angle = c.angle + turns[k];
                r.colour = 5;
                r.state = 1;
                const float dv = Rand_sym_float(0.5f);
                r.speed = dv + 1.0f;
                r.value = Alt_value(*this, i);
                if (k < 2) Flash(r);
            }
            Sound(40);
        });
    }
    if (u >= 150) {
        // Two arms fired at 92 px a frame and braked by 30 in their first three walks, so they appear
        // about 95 px out and turn by 2 pi / 15 a frame.
        for (int j = 0; j < 2; ++j) {
            for (int k = 0; k <= L; ++k) {
                Bullet_rec& r = Fire(*this, 12).r;
                r.colour = 6;
                r.state = 2;
                r.angle = ((u - 150) * Two_pi / 15 + Pi / 15) + j * Pi + a;
                r.speed = 92.0f + static_cast<float>(k);
                r.value = Alt_value(*this, j);
                Flash(r);
            }
        }
        Sound(40);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        tint(*this, r);
        if (r.state == 2 && r.frame < 3) r.speed -= 30.0f;
    });
}

void Boss_control::Pattern_2_3() {
    const int t = body1->t;
    const int L = level;
    const double a = Aim_from_boss(*this);
    const int cycle = t % 650;
    if (cycle == 0 || cycle == 325) {
        // Three carriers at rest that curl away, tag 0 one way and tag 2 the other.
        const int state = cycle == 0 ? 0 : 2;
        const double first = cycle == 0 ? (a + Pi / 9) - Pi / 4 : (a - Pi / 9) - Pi / 4;
        for (int i = 0; i < 3; ++i) {
            Bullet_rec& r = Fire(*this, 12).r;
            r.colour = 6;
            r.state = state;
            r.is_protected = 1;
            r.angle = first + i * Pi / 4;
            r.speed = 0.0f;
            r.value = Alt_value(*this, i);
            Flash(r);
        }
        Sound(39);
    }
    const double curl = Pi / 50;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1 || r.frame >= 200) return;
        r.speed += 0.03f;
        r.angle += r.state == 0 ? curl : -curl;
    });
    const bool shedding = t % (14 - 3 * L) == 0;
    const bool even = t % 2 == 0;
    Walk_bullets(*this, [&](int i, Bullet_rec& c) {
        tint(*this, c);
        if (c.state != 0 && c.state != 2) return;
        if (shedding) {
            struct Side {
                double turn;
                int colour;
            };
            static constexpr Side sides[6] = {{Half_pi, 4}, {-Half_pi, 4}, {Pi / 4, 5},
                                              {-Pi / 4, 5}, {Pi / 3, 5},   {-Pi / 3, 5}};
            for (int k = 0; k < 6; ++k) {
                Bullet_rec& r = Shed(*this, 15, c).r;
                r.angle = c.angle + sides[k].turn;
                r.colour = sides[k].colour;
                r.state = 1;
                const float dv = Rand_sym_float(0.1f);
                r.speed = dv + 1.0f;
                r.value = Alt_value(*this, i);
                if (k < 2) Flash(r);
            }
            Sound(40);
        }
        if (even && c.frame > 160) {
            // The backward shower, three bullets a pi/25 apart about the line behind the carrier.
            for (int k = 0; k < 3; ++k) {
                Bullet_rec& r = Shed(*this, 8, c).r;
                r.colour = Rand_upto(6);
                r.state = 1;
                const double jitter = Rand_sym_double(Pi / 50);
                r.angle = jitter + (((c.angle + Pi) - Two_pi / 50) + k * Two_pi / 50);
                const float dv = Rand_sym_float(0.5f);
                r.speed = dv + 2.0f;
                r.value = Alt_value(*this, i);
                Flash(r);
                Sound(40);
            }
        }
    });
}
