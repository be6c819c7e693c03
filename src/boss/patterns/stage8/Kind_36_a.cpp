// Boss kind 36, the first stage-8 boss, opening phases: curling rings that lay trails of resting
// seeds, ten swaying arms of weaving bullets, thrown bullets that tremble and burst, and darts that
// re-aim, dash and shed bullets until they vanish. Only raw difficulty 4 takes the milder numbers.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_shot = 39;
constexpr int Sound_burst = 40;

// The fractions of pi these routines turn by, as the game writes them.
constexpr double Curl = 0.01795195802050857;        // pi / 175
constexpr double Sway_step = 0.006283185307178;     // pi / 500
constexpr double Arm_step = 1.2566370614356;        // 2 pi / 5
constexpr double Fan_step = 0.025132741228712;      // pi / 125
constexpr double Weave_step = 0.3141592653589;      // pi / 10
constexpr double Third_turn = 2.094395102392667;    // 2 pi / 3
constexpr double Shed_spread = 1.0471975511963334;  // pi / 3

bool mild(const Boss_control& b) { return b.difficulty == 4; }

// The trembling of a bullet that has stopped: up to 2 px on each axis, x drawn first.
void tremble(Bullet_rec& r) {
    const float dx = Rand_sym_float(2.0f);
    r.pos->x += dx;
    const float dy = Rand_sym_float(2.0f);
    r.pos->y += dy;
}

// Phase 0's ring of curling bullets; the base angle lives in body 1's first work value for the frame.
void seed_ring(Boss_control& b, int state) {
    Boss(b).work[0] = Rand_sym_double(Two_pi);
    const int n = mild(b) ? 10 : 20;
    for (int i = 0; i < n; ++i) {
        Bullet_rec& r = Fire(b, 17).r;
        r.colour_override = 7;
        r.state = state;
        r.angle = Boss(b).work[0] + Two_pi * i / n;
        r.speed = 4.0f;
        r.draw_mode = 1.0f;
        r.value = b.Random_bullet_value();
        Flash(r);
        Sound(Sound_shot);
    }
}

}  // namespace

void Boss_control::Pattern_36_0() {
    const int c = body1->t % 300;
    if (c == 0 || c == 200) seed_ring(*this, 0);
    if (c == 100 || c == 200) seed_ring(*this, 1);
    const int every = mild(*this) ? 10 : 7;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 0 || r.state == 1) {
            if (r.state == 0)
                r.angle += Curl;
            else
                r.angle -= Curl;
            if (r.frame % every == 0) {
                // The seed copies its parent's value: no draw, no flash, its own colour.
                Bullet_rec& s = Shed(*this, 3, r).r;
                s.state = 2;
                s.angle = r.angle;
                s.speed = 0.0f;
                s.draw_mode = 1.0f;
                s.value = r.value;
                Sound(Sound_shot);
            }
        } else if (r.state == 2) {
            if (r.frame >= 50 && r.frame < 200) r.speed += 0.02f;
        }
    });
}

void Boss_control::Pattern_36_1() {
    const int t = body1->t;
    if (t % 2 == 0) {
        for (int a = 0; a < 5; ++a) {
            for (int s = 0; s < 2; ++s) {
                for (int k = 0; k < 4; ++k) {
                    Bullet_rec& r = Fire(*this, 15).r;
                    r.colour_override = k % 2 == 1 ? 7 : 0;
                    r.state = s;
                    r.angle = std::sin((t + 500) * Sway_step) * Pi / 3 + (a + 1) * Arm_step + s * Pi;
                    r.speed = 8.0f + 2.0f * static_cast<float>(k);
                    r.draw_mode = k % 2 == 0 ? 1.0f : 0.0f;
                    r.is_protected = 1;
                    r.value = Random_bullet_value();
                    if (a == 0) Flash(r);
                    Sound(Sound_shot);
                }
            }
        }
    }
    if (t % (mild(*this) ? 6 : 3) == 0) {
        body1->work[0] = Rand_sym_double(Two_pi);
        const int n = mild(*this) ? 6 : 12;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 17).r;
            r.colour_override = 7;
            r.state = 2;
            r.angle = body1->work[0] + i * Fan_step;
            r.speed = 2.5f;
            r.draw_mode = 2.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    if (t % (mild(*this) ? 4 : 2) == 0) {
        const int n = mild(*this) ? 4 : 8;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 17).r;
            r.colour_override = 0;
            r.state = 2;
            r.angle = Rand_sym_double(Two_pi);
            const float kick = Rand_sym_float(1.0f);
            r.speed = 2.0f + kick;
            r.draw_mode = 2.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        // The two arms of a pair weave in mirror image, a full pi/8 in a bullet's first frame.
        const double turn = std::sin((r.frame + 5) * Weave_step) * (Pi * 0.125);
        if (r.state == 0)
            r.angle -= turn;
        else if (r.state == 1)
            r.angle += turn;
    });
}

void Boss_control::Pattern_36_2() {
    if (body1->t % (mild(*this) ? 10 : 6) == 0) {
        Bullet_rec& r = Fire(*this, 18).r;
        r.colour_override = 7;
        r.state = 0;
        const double spread = Rand_sym_double(Half_pi);
        r.angle = Half_pi + spread;
        const float reach = Rand_sym_float(30.0f);
        r.speed = 45.0f + reach;
        r.draw_mode = 0.0f;
        r.value = Random_bullet_value();
        Flash(r);
        Sound(Sound_shot);
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 0) return;
        const int age = r.frame;
        if (age == 2) r.graphic = 10;
        if (age == 3) {
            r.graphic = 10;
            r.colour_override = 7;
            r.speed = 0.0f;
        }
        if (age >= 3) tremble(r);
        if (age == 100) {
            const int n = mild(*this) ? 20 : 40;
            for (int k = 0; k < n; ++k) {
                Bullet_rec& s = Shed(*this, k % 2 == 0 ? 8 : 15, r).r;
                s.state = 1;
                s.angle = Rand_sym_double(Two_pi);
                const float kick = Rand_sym_float(1.0f);
                s.speed = 2.0f + kick;
                s.draw_mode = 0.0f;
                s.value = Random_bullet_value();
            }
            Sound(Sound_burst);
            Flash(r);
            bullets->Remove(i);
        }
    });
}

void Boss_control::Pattern_36_3() {
    const int t = body1->t;
    if (t % (mild(*this) ? 200 : 150) == 0) {
        Bullet_rec& r = Fire(*this, 4).r;
        r.colour = 7;
        r.state = 0;
        r.is_protected = 1;
        r.draw_mode = 0.0f;
        r.value = Random_bullet_value();
        r.colour_override = 7;
        Flash(r);
        Sound(Sound_shot);
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 0) return;
        const int m = r.frame % 100;
        if (m == 0) {
            r.angle = Angle_bullet_to_player(i);
            r.graphic = 4;
            r.speed = mild(*this) ? 30.0f : 40.0f;
            r.colour_override = 7;
        }
        if (m == 2) r.graphic = 19;
        if (m == 3) {
            r.graphic = 19;
            r.colour_override = 7;
            r.speed = 0.0f;
        }
        if (m >= 3) tremble(r);
        // Shedding follows the phase clock, so every dart sheds in the same frames.
        if (m >= 20 && t % 10 == 0) {
            const int n = mild(*this) ? 3 : 8;
            for (int k = 0; k < n; ++k) {
                Bullet_rec& s = Shed(*this, 3, r).r;
                s.state = 1;
                const double offset = Rand_sym_double(Shed_spread);
                s.angle = offset + k * Third_turn;
                const float kick = Rand_sym_float(1.0f);
                s.speed = 2.0f + kick;
                s.draw_mode = 0.0f;
                s.value = Random_bullet_value();
                Sound(Sound_burst);
            }
        }
        // Freed by its flag alone: the highest used index stays where it was, so the walks still
        // reach the dart's old slot until something lowers it.
        if (r.frame >= 500) r.active = 0;
    });
}
