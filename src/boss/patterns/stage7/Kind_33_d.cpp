// Boss kind 33, phases 15 to 17: the two survival cards (dice, fan bolts and the slot machine on one
// timeline; a grid of lines refined every 600 frames with a cursor tile) and the closing card with its
// shade over the half of the field away from the player.
#include <algorithm>

#include "boss/patterns/stage7/Kind_33.h"

namespace kind33 {

namespace {

// Phase 15's lasers and bullets.
constexpr int Reel = 1;
constexpr int Fan_bolt = 20;
// Must equal the state that Coin gives its bullets, since the bullet walk picks Coin_step by it.
constexpr int Coin_state = 1;
constexpr int Survival_orb = 2;

// Phase 15's dice play the attacks of phase 1 under their own state numbers.
Die_rules Phase15_dice() {
    Die_rules k = Phase1_dice();
    // Has to agree with Roll_15, which starts an attack as state 11 plus the face. The beam's 17
    // and Fan_bolt's 20 lie above the values used for faces 0 to 5.
    k.first_attack = 11;
    k.beam_state = 17;
    k.orb_state = Survival_orb;
    return k;
}

// The sound after a fan bolt's volley, by face (none for the single aimed bullet).
constexpr int Volley_sound[9] = {0,          Sound_shot,   Sound_shot, Sound_shot_2, Sound_shot, Sound_shot_2,
                                 Sound_shot, Sound_shot_2, Sound_shot};

void Roll_15(Laser_rec& l, float w, float h) {
    const int a = l.frame;
    if (a < 300) {
        // One hundred steps of aux3 / 100 bring the die from its starting speed to rest at age
        // 300. aux3 therefore has to hold the speed it was thrown with.
        if (a >= 200) l.speed -= l.aux3 / 100.0f;
        if (a % 6 == 0) {
            l.length = l.width = 42.0f;
            l.angle = Rand_sym_double(Two_pi);
            l.move_angle += Rand_sym_double(Pi / 8);
            l.colour_override = Rand_sym_int(10) < 0 ? 6 : 7;
        }
        if (a % 6 == 3) {
            l.length = l.width = 32.0f;
            l.angle = Rand_sym_double(Two_pi);
            l.move_angle += Rand_sym_double(Pi / 8);
            l.colour_override = Rand_upto(5);
        }
        if (a % 13 == 0) Sound(Sound_dice);
        Rebound(l, w, h);
    }
    if (a == 300) {
        l.speed = 0.0f;
        l.length = l.width = 32.0f;
        l.colour_override = Rand_upto(5);
    }
    if (a == 360) {
        // The age restarts together with the change of state, so the attack begins from 0: a face
        // of 3 becomes state 14.
        l.frame = 0;
        l.state = 11 + l.colour_override;
    }
}

void Reel_15(Boss_control& b, int i, Laser_rec& l, int cycle, int jackpot) {
    const bool r4 = Raw4(b);
    const int a = l.frame;
    // The reel runs on its own age, not the phase clock, since the machine appears only at 2400.
    // With a cycle of 250 it spins from 25 to 99, stops at 100 and pays from 125; with 500 the
    // steps fall at 50, 200 and 250.
    const int f = a % cycle;
    if (a < 10) l.length += 6.4f;
    if (f == cycle / 10) Sound(r4 ? 85 : 86);
    if (r4 && f == 125) Sound(85);
    if (f >= cycle / 10 && f < 4 * cycle / 10 && a % 2 == 0) l.colour_override = Rand_upto(9);
    if (f == 4 * cycle / 10) Reel_stop(l, r4, jackpot);
    if (f >= cycle / 2) {
        const int face = l.colour_override;
        // With faces 0 to 9 this stays at 1 or more, 10 - 9 = 1 being the fastest. Matched and
        // single payments share it, and only the number of coins differs: a 9 pays 9 / 3 + 2 = 5
        // for each match.
        const int every = (r4 ? 15 : 10) - face;
        bool paid = false;
        // Every other live laser showing the same face counts, as a match of the machine does.
        for (int j = 0; j <= b.lasers->Get_top_index(); ++j) {
            if (j == i) continue;
            const Laser_rec& other = b.lasers->Get_laser(j);
            if (other.active != 1 || other.colour_override != face) continue;
            if (every > 0 && a % every == 0) {
                for (int c = 0; c < face / 3 + 2; ++c) Coin(b, l, 200);
                paid = true;
            }
        }
        if (!paid && every > 0 && a % every == 0) Coin(b, l, 200);
    }
}

void Fan_bolt_15(Boss_control& b, int i, Laser_rec& l) {
    const int a = l.frame;
    // Sixty steps of 1/24 take off the 2.5 the bolt was fired with, so it stands still until 120.
    if (a < 60) l.speed -= 1.0f / 24.0f;
    if (a >= 120) l.speed += 1.0f / 24.0f;
    if (a < 60) l.width = static_cast<float>(50.0 * std::sin(a * Pi / 120));
    if (a == 60) {
        l.hits_on = 1;
        return;
    }
    if (a >= 120) l.width = static_cast<float>(50.0 * std::sin((a - 90) * Pi / 40));
    const int face = l.colour_override;
    if (a == 90 && face >= 0 && face <= 8) {
        // State 0 matters: under 1 the bullet walk of phase 15 would treat the volley as coins,
        // and under 2 as orbs.
        Face_volley(b, i, l, 0);
        if (Volley_sound[face] != 0) Sound(Volley_sound[face]);
    }
    if (a >= 90 && a % 30 == 0 && face == 9) {
        Face_ring(b, l, a, 0);
        Sound(Sound_shot_2);
    }
}

// A harmless tile of picture `graphic` drawn with a blend (the cursor, the shades).
Laser_rec& Tile(Boss_control& b, int graphic, float x, float y, float length, float width, int state,
                float mode) {
    Laser_rec& l = Still_laser(b, graphic, x, y, length, width);
    l.hit_ratio = 1.0f;
    l.state = state;
    l.draw_mode = mode;
    l.is_protected = 1;
    l.value = b.Random_bullet_value();
    l.colour_override = 0;
    return l;
}

// Phase 16's grid number by stage: 0 .. 4, then 8 for the last stage.
int Grid_number(int t) {
    // At t = 1300 the stage is 2 and the grid number 2: three lines each way and four cells a
    // side. From 3000 on the number is 8, ten cells a side.
    const int stage = std::min(t / 600, 5);
    return stage < 5 ? stage : 8;
}

}  // namespace

}  // namespace kind33

using namespace kind33;

void Boss_control::Pattern_33_15() {
    Boss_control& b = *this;
    const int t = body1->t;
    const bool r4 = Raw4(b);
    const int cycle = r4 ? 500 : 250;
    const int jackpot = Rand_upto(9);
    if (t % 200 == 0) Random_move(b, 20.0f, 50.0f, play_w - 20.0f, 150.0f, 100.0f, 100);
    // Doubles as the signal to throw: it stays 0 in frames where no die is due, and from 1000 to
    // 1199 none is.
    float die_speed = 0.0f;
    if (t < 1000 && t % (r4 ? 100 : 50) == 0)
        die_speed = 3.5f;
    else if (t >= 1200 && t < 2200 && t % (r4 ? 200 : 100) == 0)
        die_speed = 2.5f;
    else if (t >= 2200 && t % (r4 ? 250 : 125) == 0)
        die_speed = 1.5f;
    if (die_speed > 0.0f) {
        const double course = Half_pi - Rand_sym_double(Pi / 3);
        const double tile = Rand_sym_double(Two_pi);
        Laser_rec& l = Die(b, course, tile, die_speed, 0.6f);
        l.aux3 = die_speed;
        Sound(Sound_dice);
    }
    const bool fans =
        (t >= 1200 && t < 2200 && t % (r4 ? 200 : 100) == 0) || (t >= 2400 && t % (r4 ? 300 : 150) == 0);
    if (fans) {
        // The three bolts go at the player and 60 degrees to either side. They stay harmless until
        // Fan_bolt_15 turns the hit on at age 60.
        const double aim = Aim_from_boss(b);
        for (int i = 0; i < 3; ++i) {
            Laser_rec& l = Face_bolt(b, body1->pos->x, body1->pos->y, aim - Pi / 3 + i * Pi / 3, 2.5f);
            l.hits_on = 0;
            l.state = Fan_bolt;
            Sound(Sound_burst);
        }
    }
    if (t == 2400) {
        for (int k = 0; k < 3; ++k) {
            Reel_at(b, play_w / 2.0f - 50.0f + 50.0f * static_cast<float>(k), 50.0f, Reel);
        }
    }
    const Die_rules dice = Phase15_dice();
    Walk_lasers(b, [&](int i, Laser_rec& l) {
        switch (l.state) {
            case Reel:
                Reel_15(b, i, l, cycle, jackpot);
                break;
            case Rolling:
                Roll_15(l, play_w, play_h);
                break;
            case Fan_bolt:
                Fan_bolt_15(b, i, l);
                break;
            default:
                Die_attack(b, i, l, dice);
                break;
        }
    });
    Walk_bullets(b, [&](int i, Bullet_rec& r) {
        if (r.state == Coin_state)
            Coin_step(r);
        else if (r.state == Survival_orb)
            Orb_step(b, i, r, true);
        else if (r.state == Ellipse_state && r.frame >= 2)
            b.bullets->Remove(i);
    });
}

void Boss_control::Pattern_33_16() {
    Boss_control& b = *this;
    const int t = body1->t;
    const int n = Grid_number(t);
    const float cw = play_w / static_cast<float>(n + 2);
    const float ch = play_h / static_cast<float>(n + 2);
    if (t % 600 == 0 && t <= 3000) {
        for (const double angle : {0.0, Half_pi}) {
            // Each i puts a horizontal and a vertical line through one point of the diagonal, so n
            // + 1 points make the whole grid of n + 2 cells a side. At n = 0 a single cross splits
            // the field in four.
            for (int i = 0; i <= n; ++i)
                Line(b, static_cast<float>(i + 1) * cw, static_cast<float>(i + 1) * ch, angle, 2.0f);
        }
        Sound(Sound_laser_0);
    }
    // Comes 120 frames after the lines, about when they begin to hit. The tiles go at age 480,
    // which is when the next grid is laid.
    if (t % 600 == 120 && t <= 3120) {
        Laser_rec& cursor = Tile(b, 1, cw / 2.0f, ch / 2.0f, cw, ch, 2, 4.0f);
        // Cursor memory: aux1 is the cells per side, aux2 the next cell to visit, aux3 the wait
        // between steps and aux4 the frames since the last step.
        cursor.aux1 = static_cast<float>(n + 2);
        cursor.aux2 = 0.0f;
        cursor.aux3 = 1.0f;
        cursor.aux4 = 0.0f;
        Tile(b, 1, play_w / 2.0f, play_h / 2.0f, play_w, play_h, 3, 4.0f);
    }
    const Float_pair player = Player_at(b);
    Walk_lasers(b, [&](int i, Laser_rec& l) {
        const int a = l.frame;
        if (l.state == 1) {
            if (a < 120) l.length += 33.333332f;
            if (a == 120) Sound(Sound_laser_1);
            if (a >= 120 && a <= 129) {
                l.hits_on = 1;
                l.width += 0.8f;
            }
            // Reverses the widening in ten frames with the hit off, so the old grid has thinned
            // out before its removal at 600, when the next one is laid.
            if (a >= 590 && a <= 599) {
                l.hits_on = 0;
                l.width -= 0.8f;
                l.length -= 200.0f;
            }
            if (a == 600) b.lasers->Remove(i);
        } else if (l.state == 2) {
            l.aux4 += 1.0f;
            const int k = std::max(static_cast<int>(l.aux1), 1);
            if (a < 150 && l.aux4 >= l.aux3) {
                // Cells are visited row by row and wrap at the end. With 3 a side, cell 4 lands in
                // column 1 and row 4 / 3 = 1.
                const int c = static_cast<int>(l.aux2);
                l.pos->x = (static_cast<float>(c % k) + 0.5f) * l.length;
                l.pos->y = (static_cast<float>(static_cast<int>(l.aux2 / l.aux1) % k) + 0.5f) * l.width;
                l.aux2 += 1.0f;
                l.aux4 = 0.0f;
            }
            // True right after a step, when aux4 is 0, and again when the count reaches a multiple
            // of the wait's whole part. Each time the wait grows by a quarter, 1, 1.25, 1.5, 1.75
            // and so on, so the cursor slows down as it clicks.
            if (a < 150 && static_cast<int>(l.aux4) % std::max(static_cast<int>(l.aux3), 1) == 0) {
                l.aux3 += 0.25f;
                Sound(74);
                Sound(35);
                Sound(36);
            }
            if (a == 150) {
                const int cells = n + 2;
                for (int c = 0; c < cells; ++c) {
                    for (int r = 0; r < cells; ++r) {
                        const float x0 = play_w * static_cast<float>(c) / static_cast<float>(cells);
                        const float x1 = play_w * static_cast<float>(c + 1) / static_cast<float>(cells);
                        const float y0 = play_h * static_cast<float>(r) / static_cast<float>(cells);
                        const float y1 = play_h * static_cast<float>(r + 1) / static_cast<float>(cells);
                        // Both ends are inclusive, so a player exactly on a border fits two cells
                        // and the one tested last keeps the tile. From here on the tile stays put,
                        // wherever the player goes.
                        if (x0 <= player.x && player.x <= x1 && y0 <= player.y && player.y <= y1) {
                            l.pos->x = (static_cast<float>(c) + 0.5f) * l.length;
                            l.pos->y = (static_cast<float>(r) + 0.5f) * l.width;
                            // Requested louder than the mixer takes; the loudest it plays is 255.
                            Singleton<Sound_control>::Get().Play_se(38, 255);
                        }
                    }
                }
            }
            // Rings every 80 frames counted from the first at 200: 200, 280, 360 and 440, the last
            // before the tile goes at 480. Counting multiples of 80 instead would start late at 240
            // and put a fourth ring in the tile's last frame, after it has stopped landing; the four
            // ages are the ones the card is known by, so they are kept.
            if (a >= 200 && (a - 200) % 80 == 0) {
                const double base = Rand_sym_double(Two_pi);
                // Finer grids get fewer and slower bullets: without Raw4, n = 0 gives 22 at speed
                // 1.65 and n = 8 gives 6 at 0.45.
                const int m = Raw4(b) ? 11 - n : 2 * (11 - n);
                const float x = l.pos->x, y = l.pos->y, len = l.length, wid = l.width;
                for (int j = 0; j < m; ++j) {
                    const double theta = Two_pi * j / m + base;
                    // Half a side reaches the tile's edge, so at 0.7 the bullets start a little
                    // outside the middle of each side. Turned by Pi, they fly back in over the
                    // tile.
                    const float bx = static_cast<float>(x + 0.7 * len * std::cos(theta));
                    const float by = static_cast<float>(y + 0.7 * wid * std::sin(theta));
                    Bullet_rec& r = Fire_onto(b, 3, bx, by);
                    r.angle = theta - Pi;
                    r.speed = 0.075f * static_cast<float>(m);
                    r.state = 0;
                    r.draw_mode = 1.0f;
                    r.value = b.Random_bullet_value();
                    r.is_protected = 1;
                    r.grace = 100;
                    Sound(Sound_shot);
                }
            }
            if (a == 480) b.lasers->Remove(i);
        } else if (l.state == 3) {
            if (a == 480) b.lasers->Remove(i);
        }
    });
}

void Boss_control::Pattern_33_17() {
    Boss_control& b = *this;
    const int t = body1->t;
    const bool r4 = Raw4(b);
    if (t == 0) {
        Line(b, play_w / 2.0f, play_h / 2.0f, Half_pi, 4.0f);
        Sound(Sound_laser_0);
        Laser_rec& shade = Tile(b, 0, play_w / 4.0f, play_h / 2.0f, play_w / 2.0f, play_h, 2, 2.0f);
        shade.alpha = 100.0f;
    }
    if (t >= 150) {
        const int c1 = r4 ? 250 : 100, c2 = r4 ? 250 : 150, c3 = r4 ? 250 : 150, c4 = r4 ? 250 : 160,
                  c5 = r4 ? 250 : 210;
        // Each attack fires when t modulo its period equals its offset, so an offset must stay
        // below its period, as 200 does below 210. With Raw4 all periods are 250 and the five
        // attacks follow each other 50 frames apart.
        const int o2 = 50, o3 = 100, o4 = 150, o5 = 200;
        auto ring = [&](int n, auto&& graphic_of, float speed, int state, int grace, bool curl, int sound) {
            const double base = Rand_sym_double(Two_pi);
            for (int i = 0; i < n; ++i) {
                Bullet_rec& r = Fire(b, graphic_of(i)).r;
                r.angle = base + Two_pi * i / n;
                r.speed = speed;
                r.state = state;
                if (grace > 0) r.grace = grace;
                if (curl) Work(r) = static_cast<float>(i % 2);
                r.draw_mode = 1.0f;
                r.is_protected = 1;
                r.value = b.Random_bullet_value();
            }
            Sound(sound);
        };
        if (t % c1 == 0)
            ring(
                r4 ? 30 : 50, [](int i) { return i % 2 == 0 ? 3 : 10; }, 2.0f, 0, 0, false, Sound_shot);
        if (t % c2 == o2)
            ring(
                r4 ? 40 : 60, [](int) { return 15; }, 1.5f, 1, 200, true, Sound_shot_2);
        if (t % c3 == o3)
            ring(
                r4 ? 10 : 20, [](int) { return 19; }, 1.0f, 0, 0, false, Sound_shot);
        if (t % c4 == o4) {
            (void)Rand_sym_double(Two_pi);
            const int n = r4 ? 20 : 30;
            for (int i = 0; i < n; ++i) {
                const float vx = Rand_sym_float(3.0f);
                // Between -3 and 0, so the burst rises first and then sinks under the pull added
                // in the bullet walk.
                const float vy = Rand_sym_float(1.5f) - 1.5f;
                const double angle = Rand_sym_double(Two_pi);
                Bullet_rec& r = Fire(b, 7).r;
                r.angle = angle;
                r.speed = 0.0f;
                r.vel->x = vx;
                r.vel->y = vy;
                r.state = 2;
                r.colour_override = 0;
                r.draw_mode = 1.0f;
                r.is_protected = 1;
                r.value = b.Random_bullet_value();
            }
            Sound(Sound_shot_2);
        }
        if (t % c5 == o5) {
            (void)Rand_sym_double(Two_pi);
            const double aim = Aim_from_boss(b);
            const int pairs = r4 ? 10 : 15;
            for (int k = 0; k < pairs; ++k) {
                // Pi - aim mirrors the aim left to right, so one stream goes at the player and its
                // twin to the opposite side. Speeds from 1.0 up to 3.8 for 15 pairs stretch each
                // into a line.
                for (const double angle : {aim, Pi - aim}) {
                    Bullet_rec& r = Fire(b, 12).r;
                    r.angle = angle;
                    r.speed = 1.0f + 0.2f * static_cast<float>(k);
                    r.state = 0;
                    r.draw_mode = 1.0f;
                    r.is_protected = 1;
                    r.value = b.Random_bullet_value();
                }
            }
            Sound(Sound_shot);
        }
    }
    const Float_pair player = Player_at(b);
    Walk_lasers(b, [&](int, Laser_rec& l) {
        const int a = l.frame;
        if (l.state == 1) {
            if (a < 60) l.length += 33.333332f;
            if (a == 120) Sound(Sound_laser_1);
            if (a >= 120 && a <= 129) {
                l.hits_on = 1;
                l.width += 1.3f;
            }
        } else if (l.state == 2) {
            // The shade is half the field wide, so centring it at a quarter or three quarters
            // covers exactly one half. A player on the middle line counts as being on the right.
            // The place is set anew every frame, so it switches sides at once.
            l.pos->x = player.x < play_w / 2.0f ? 0.75f * play_w : 0.25f * play_w;
            l.pos->y = play_h / 2.0f;
        }
    });
    Walk_bullets(b, [](int, Bullet_rec& r) {
        if (r.state == 1 && r.frame < 100) r.angle += Work(r) * Pi / 100;
        if (r.state == 2) r.vel->y = std::min(r.vel->y + 0.01f, 2.0f);
    });
}
