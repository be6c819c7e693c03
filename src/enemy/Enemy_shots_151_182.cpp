// Shot patterns 151-182: aimed shots, fans and rings, layered rings, curving side streams, crosses and
// stars whose speed grows with time, jittered fast rings and aimed opening bursts. Each keys its timing
// on the enemy's shot frame c, which only the shot gate advances.
#include <cmath>

#include "enemy/Enemy_shots_151_201.h"

using namespace enemy_shots;

namespace {

// Bullet graphics of the two alternating jittered rings (171 and 178).
int jitter_ring_graphic(bool second_ring, int k) {
    if (second_ring) return k % 2 == 0 ? 10 : 12;
    return k % 2 == 0 ? 3 : 8;
}

}  // namespace

void Enemy_control::Shot_151(unsigned i) {
    if (Rec(i).shot_frame % 50 != 0) return;
    // The bullet has to exist before it can be aimed, since the angle is taken from the bullet's
    // own index and not from the enemy's.
    const int n = Fire_from_enemy(i);
    Bullet_rec& b = bullets->Rec(n);
    b.angle = Angle_bullet_to_player(static_cast<unsigned>(n));
    b.speed = 10.0f;
    b.kind = 1;
    // Drawn in a statement of its own so that it surely comes before the Bullet_value call; inside
    // one sum the order of the two calls would be unspecified.
    const int spread = Rand_sym_10000();
    b.value = spread + Bullet_value();
    Flash(b);
    Sound(40);
}

void Enemy_control::Shot_152(unsigned i) {
    if (Rec(i).shot_frame % 120 != 0) return;
    const int d = Diff(*this);
    const double a = Angle_enemy_to_player(i);
    for (int k = 0; k < 15; ++k) {
        // One jitter per direction, drawn outside the inner loop, keeps the d + 1 bullets of a
        // direction in line. With d = 3 that makes 60 bullets at speeds 2 to 3.5.
        const double r = Rand_sym_double(pi / 15);
        for (int j = 0; j <= d; ++j) Shoot_flashed(*this, i, a + k * (two_pi / 15) + r, 2.0f + 0.5f * F(j));
    }
    Sound(39);
}

void Enemy_control::Shot_153(unsigned i) {
    if (Rec(i).shot_frame != 0) return;
    const int d = Diff(*this);
    const double a = Angle_enemy_to_player(i);
    for (int k = 0; k < 15; ++k) {
        for (int j = 0; j <= d + 1; ++j) {
            const float speed = F(d) + 11.0f + 0.25f * F(j);
            // Each direction is a pair 1.8 degrees to either side of its line, so the first pair
            // brackets the player. With d = 2 there are four layers at 13 to 13.75, 120 bullets in
            // all.
            for (double side : {pi / 100, -pi / 100}) {
                Bullet_rec& b = Shoot(*this, i, a + k * (two_pi / 15) + side, speed);
                b.kind = 2;
                Flash(b);
            }
        }
    }
    Sound(39);
}

void Enemy_control::Shot_154(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    if (c > 30 || c % 5 != 0) return;
    // Frame 0 passes the guard above, so the aim is stored before its first use; the seven volleys
    // of frames 0 to 30 then share it however the player moves.
    if (c == 0) e.work_d2 = Angle_enemy_to_player(i);
    const double s = e.work_d2;
    for (double a : {s + pi / 100, s, s - pi / 100}) Shoot_flashed(*this, i, a, 4.0f);
    Sound(39);
}

void Enemy_control::Shot_155(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int d = Diff(*this);
    // 210 frames at d = 0, 110 at d = 5. As a multiple of 10 it lets the shot_frame % 5 test hold
    // for t too, giving 21 volleys on one aim.
    const int period = 210 - 20 * d;
    const int t = e.shot_frame % period;
    if (t == 0) e.work_d2 = Angle_enemy_to_player(i);
    if (t > 100 || e.shot_frame % 5 != 0) return;
    const double s = e.work_d2;
    // A fan pointing away from the stored aim; its colours are drawn although no flash shows them.
    for (int j = 0; j < 5; ++j) {
        // Centred on s - pi: the five bullets stand at -72, -36, 0, 36 and 72 degrees from it,
        // each with its own jitter.
        const double a = s - pi - two_pi / 5 + j * (pi / 5) + Rand_sym_double(pi / 10);
        Bullet_rec& b = Shoot(*this, i, a, 4.0f);
        b.draw_mode = 1.0f;
        b.kind = 0;
        b.state = 0;
        b.colour = 3 + Rand_upto(1);
    }
    for (int j = 0; j < 3; ++j) {
        // A side stream about 76 degrees off the aim (90 minus 180/13), three bullets in line;
        // state 0 here and 1 below tell the sides apart.
        Bullet_rec& b = Shoot(*this, i, s - half_pi + pi / 13, 4.0f + 2.0f * F(j));
        b.draw_mode = 1.0f;
        b.kind = 3;
        b.state = 0;
    }
    for (int j = 0; j < 3; ++j) {
        Bullet_rec& b = Shoot(*this, i, s + half_pi - pi / 13, 4.0f + 2.0f * F(j));
        b.draw_mode = 1.0f;
        b.kind = 3;
        b.state = 1;
        Flash(b);
    }
    Sound(39);
    Sound(40);
}

void Enemy_control::Shot_156(unsigned i) {
    const int c = Rec(i).shot_frame;
    const int d = Diff(*this);
    // The step is tested on c, not on the place in the 200-frame cycle, so shots shift when it
    // does not divide 200: d = 0 fires on 0 and 16, then on 208 and 224.
    if (c % 200 > 25 || c % (16 - 2 * d) != 0) return;
    const double a = Angle_enemy_to_player(i);
    for (int j = 0; j < 3; ++j) Shoot_flashed(*this, i, a - pi / 50 + j * (pi / 50), F(d) + 3.0f);
    Sound(40);
}

void Enemy_control::Shot_157(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    const int t = c % 150;
    if (t == 0) e.work_d2 = Angle_enemy_to_player(i);
    const int window = 20 * (Diff_4_as_2(*this) + 2);
    if (t > window) return;
    const double s = e.work_d2;
    const int base_value = Bullet_value();
    // Layer k of a set; even layers hit harder.
    auto layer = [&](int k, double first, float speed, int state, bool centre) {
        // Six bullets 60 degrees apart, so only the remainder of first by 60 degrees matters: the
        // two side sets lie about 16 degrees to either side of the aimed one.
        for (int l = 0; l < 6; ++l) {
            Bullet_rec& b = Shoot(*this, i, first + l * (pi / 3), speed);
            b.colour = 4;
            b.kind = 4;
            b.draw_mode = 1.0f;
            b.value = k % 2 == 0 ? base_value + 10000 : base_value;
            b.state = state;
            if (centre) b.graphic = 10;
            Flash(b);
        }
    };
    // Testing c agrees with t because 150 is a multiple of 5 and 15. With level_offset = 2 a side
    // set has three layers of six, at speeds 4, 4.75 and 5.5.
    if (c % 5 == 0) {
        for (int k = 0; k <= level_offset; ++k)
            layer(k, s - half_pi + pi / 13, 4.0f + 0.75f * F(k), 0, false);
        for (int k = 0; k <= level_offset; ++k)
            layer(k, s + half_pi - pi / 13, 4.0f + 0.75f * F(k), 1, false);
        Sound(39);
        Sound(40);
    }
    if (c % 15 == 0) {
        for (int k = 0; k <= level_offset; ++k) layer(k, s, 1.0f + 0.5f * F(k), 2, true);
    }
}

void Enemy_control::Shot_158(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    const int d = Diff(*this);
    const int period = 210 - 20 * d;
    if (c % period == 0) e.work_d2 = Angle_enemy_to_player(i);
    const double s = e.work_d2;
    // Rings run through the whole period, which is why the pause test comes only after them. With
    // d = 2 one is due every 40 frames while the aim renews every 170.
    if (c % (60 - 10 * d) == 0) {
        const int dirs = 2 * d + 6;
        for (int k = 0; k < dirs; ++k) {
            for (int j = 0; j <= d; ++j) {
                // Directions alternate between fast and slow; dirs is even for every d, so the
                // pattern closes without two equal neighbours.
                const float speed = 11.0f + 0.5f * F(j) + (k % 2 == 0 ? 1.0f : 0.0f);
                Bullet_rec& b = Shoot(*this, i, s + k * (two_pi / dirs), speed);
                b.colour = 3 + Rand_upto(1);
                b.graphic = 3;
                b.kind = 5;
                b.state = 2;
                Flash(b);
            }
        }
    }
    if (c % period > 100 || c % 5 != 0) return;
    for (int side = 0; side < 2; ++side) {
        const double a = side == 0 ? s - half_pi + pi / 13 : s + half_pi - pi / 13;
        for (int j = 0; j < 3; ++j) {
            Bullet_rec& b = Shoot(*this, i, a, 3.0f + F(j));
            b.kind = 5;
            b.state = side;
            b.draw_mode = 1.0f;
            Flash(b);
        }
    }
    Sound(39);
    Sound(40);
}

void Enemy_control::Shot_159(unsigned i) {
    const int t = Rec(i).shot_frame % 100;
    if (t > 25 || t % 10 != 0) return;
    const int d = Diff(*this);
    const double a = Angle_enemy_to_player(i);
    // Later volleys are faster, less so as d grows: t = 0, 10, 20 gives 3, 4, 5 at d = 0 and 3,
    // 3.4, 3.8 at d = 5.
    const float speed = F(t) / F(3 * d + 10) + 3.0f;
    for (int j = 0; j < 4; ++j) Shoot_flashed(*this, i, a - pi / 100 - pi / 200 + j * (pi / 100), speed);
    Sound(40);
}

void Enemy_control::Shot_160(unsigned i) {
    const int c = Rec(i).shot_frame;
    const int d = Diff(*this);
    const int dirs = d <= 3 ? 3 * d + 11 : (d == 4 ? 12 : 40);
    // Indexed by d, so d has to lie in 0 to 5. Together with dirs it gives 22, 28, 68, 80, 36 and
    // 400 bullets a burst.
    static constexpr int per_dir[6] = {2, 2, 4, 4, 3, 10};
    const double a = Angle_enemy_to_player(i);
    if (c % 100 == 0) {
        for (int k = 0; k < dirs; ++k) {
            for (int m = 0; m < per_dir[d]; ++m) {
                Bullet_rec& b = Shoot(*this, i, a + k * (two_pi / dirs), F(m) + 1.0f);
                b.graphic = 15;
                b.state = 0;
                Flash(b);
            }
        }
        Sound(39);
    }
    // Frames 50, 170, 290 and so on. These never meet the bursts above, whose frames are multiples
    // of 20 while these leave 10.
    if (c % 120 == 50) {
        for (int k = 0; k < dirs; ++k) {
            Bullet_rec& b = Shoot(*this, i, a + k * (two_pi / dirs), 3.0f);
            b.graphic = 10;
            b.state = 0;
            Flash(b);
        }
        Sound(39);
    }
}

void Enemy_control::Shot_161(unsigned i) {
    if (Rec(i).shot_frame % 100 != 0) return;
    const int d = Diff(*this);
    const int n = 3 * d + 16;
    const double a = Angle_enemy_to_player(i);
    for (int k = 0; k < n; ++k) Shoot_flashed(*this, i, a + k * (two_pi / n), F(d) + 1.0f);
    Sound(39);
}

void Enemy_control::Shot_162(unsigned i) {
    const int c = Rec(i).shot_frame;
    const int d = Diff(*this);
    const double a = Angle_enemy_to_player(i);
    if (c % 100 == 0) {
        const int n = 3 * d + 31;
        for (int k = 0; k < n; ++k) {
            for (int j = 0; j <= d + 1; ++j) {
                Bullet_rec& b = Shoot(*this, i, a + k * (two_pi / n), F(j) + 1.0f);
                b.kind = 6;
                b.graphic = j == 2 ? 10 : 15;
                b.colour = 6;
                b.state = 0;
                Flash(b);
            }
        }
        Sound(40);
    }
    const int t = c % 120;
    // Rings alternate between state 1 and state 2 every 60 frames. They share a frame with the
    // layered burst every 300 frames, starting with frame 0.
    if (t == 0 || t == 60) {
        const int n = 3 * d + 21;
        for (int k = 0; k < n; ++k) {
            Bullet_rec& b = Shoot(*this, i, a + k * (two_pi / n), 1.0f);
            b.kind = 6;
            b.graphic = 10;
            b.colour = 0;
            b.state = t == 0 ? 1 : 2;
            Flash(b);
        }
        Sound(39);
    }
}

void Enemy_control::Shot_163(unsigned i) {
    const int c = Rec(i).shot_frame;
    const int e = Diff_4_as_2(*this);
    if (c >= 20 * e + 90 || c % 5 != 0) return;
    // Each shot straight down is 0.5 faster than the one before, so later ones catch up. With e =
    // 0 the 18 shots run from speed 1 to 9.5.
    Shoot_flashed(*this, i, half_pi, F(e) + 1.0f + F(c) / 10.0f);
    Sound(39);
}

void Enemy_control::Shot_164(unsigned i) {
    const int c = Rec(i).shot_frame;
    const int e = Diff_4_as_2(*this);
    if (c >= 20 * e + 90 || c % 5 != 0) return;
    const float speed = F(e) + 1.0f + F(c) / 10.0f;
    Shoot_flashed(*this, i, 0.0, speed);
    Shoot_flashed(*this, i, pi, speed);
    Sound(39);
}

void Enemy_control::Shot_165(unsigned i) {
    const Enemy_rec& e = Rec(i);
    if (e.shot_frame % 5 != 0) return;
    // Negative while c is well below the shot start: the pair then flies backwards, still outwards.
    const float speed = 4.0f + F(e.shot_frame - e.shot_start) / 10.0f;
    // No frame limit here: the pair repeats as long as c advances. With shot_start = 100 the speed
    // is -6 at c = 0, 0 at c = 60 and 4 at c = 100.
    Shoot_flashed(*this, i, 0.0, speed);
    Shoot_flashed(*this, i, pi, speed);
    Sound(39);
}

void Enemy_control::Shot_166(unsigned i) {
    const int c = Rec(i).shot_frame;
    const int d = Diff(*this);
    const double a = Angle_enemy_to_player(i);
    if (c % 30 == 0) {
        const int n = 4 * d + 8;
        for (int k = 0; k < n; ++k) {
            // The extra angle is half a step, since 8 * d + 16 is twice n, so the ring leaves the
            // player in a gap: at d = 0 bullets stand 22.5 degrees to either side of the aim.
            Bullet_rec& b = Shoot(*this, i, a + two_pi / (8 * d + 16) + k * (two_pi / n), 0.4f * F(d) + 2.3f);
            b.graphic = k % 2 == 0 ? 10 : 15;
            b.colour = 0;
            b.state = 0;
            Flash(b);
        }
        Sound(39);
    }
    if (c % 80 <= 40 && c % 20 == 0) {
        for (int j = 0; j < 3; ++j)
            Shoot_flashed(*this, i, a - pi / 100 + j * (pi / 100), 0.7f * F(d) + 1.9000001f);
        Sound(39);
    }
}

void Enemy_control::Shot_167(unsigned i) {
    const int c = Rec(i).shot_frame;
    if (c % 5 != 0) return;
    const float speed = 0.7f * F(Diff(*this)) + 1.9000001f + F(c) / 10.0f;
    for (int k = 0; k < 4; ++k) Shoot_flashed(*this, i, k * half_pi, speed);
    Sound(39);
}

void Enemy_control::Shot_168(unsigned i) {
    const int c = Rec(i).shot_frame;
    const int d = Diff(*this);
    const float base = 0.7f * F(d) + 1.9000001f;
    if (c % 2 == 0 && c < 50) {
        for (int j = 0; j < 3; ++j) Shoot_flashed(*this, i, j * (two_pi / 3) - half_pi, base + F(c) / 10.0f);
        Sound(39);
    }
    if (c % 2 == 0 && c >= 50 && c <= 749) {
        // Zero on frame 50, so the spin takes over from the fixed star without a jump. A full turn
        // takes 1100 frames at d = 0 and 100 at d = 5, the last d with a positive divisor.
        const double turn = (c - 50) * (two_pi / (1100 - 200 * d));
        for (int j = 0; j < 3; ++j) Shoot_flashed(*this, i, turn + j * (two_pi / 3) - half_pi, base + 5.0f);
        Sound(39);
    }
    if (c % 150 == 0) {
        const double a = Angle_enemy_to_player(i);
        const int n = d + 2;
        for (int k = 0; k < n; ++k) {
            Bullet_rec& b = Shoot(*this, i, a + k * (two_pi / n), 2.0f);
            b.graphic = 10;
            b.colour = 1;
            b.state = 0;
            Flash(b);
        }
        for (int k = 0; k < n; ++k) {
            // The second ring sits half a step between the bullets of the first: with d = 2 they
            // stand at 0, 90, 180, 270 and at 45, 135, 225, 315 degrees from the aim.
            Bullet_rec& b = Shoot(*this, i, a + (k + 0.5) * (two_pi / n), 2.0f);
            b.graphic = 3;
            b.colour = 0;
            b.state = 0;
            Flash(b);
        }
        Sound(39);
    }
}

void Enemy_control::Shot_169(unsigned i) {
    const int c = Rec(i).shot_frame;
    // Limits the cross to 30 volleys, frames 0 to 145, over which the speed grows by 14.5.
    if (c >= 150 || c % 5 != 0) return;
    const float speed = 0.7f * F(Diff_4_as_2(*this)) + 1.9000001f + F(c) / 10.0f;
    for (int k = 0; k < 4; ++k) Shoot_flashed(*this, i, k * half_pi, speed);
    Sound(39);
}

void Enemy_control::Shot_170(unsigned i) {
    const int t = Rec(i).shot_frame % 100;
    if (t > 25 || t % 10 != 0) return;
    const int d = Diff(*this);
    const double a = Angle_enemy_to_player(i);
    if (d == 5) {
        for (int j = 0; j < 5; ++j) Shoot_flashed(*this, i, a - pi / 50 + j * (pi / 100), 8.0f);
    } else {
        const int e = Diff_4_as_2(*this);
        // The start offset centres the fan for any e: e = 0 is one aimed shot, e = 1 a pair 0.9
        // degrees to either side, e = 2 three bullets with the middle one aimed.
        for (int j = 0; j <= e; ++j)
            Shoot_flashed(*this, i, a - e * (pi / 200) + j * (pi / 100), F(e) + 3.0f);
    }
    Sound(39);
}

void Enemy_control::Shot_171(unsigned i) {
    const int t = Rec(i).shot_frame % 200;
    if (t != 0 && t != 100) return;
    const float base = 16.0f + 0.6666667f * F(Diff(*this));
    for (int k = 0; k < 10; ++k) {
        // The ring is not aimed. The jitter bound is half the step between bullets, and the angle
        // is drawn before the speed, so swapping the two lines would change which draw goes where.
        const double a = k * (pi / 5) + Rand_sym_double(pi / 10);
        const float speed = base + Rand_sym_float(0.5f);
        Bullet_rec& b = Shoot(*this, i, a, speed);
        b.kind = 7;
        b.graphic = jitter_ring_graphic(t == 100, k);
        Flash(b);
    }
    Sound(39);
}

void Enemy_control::Shot_172(unsigned i) {
    const int c = Rec(i).shot_frame;
    const int d = Diff(*this);
    const double a = Angle_enemy_to_player(i);
    if (c % 100 == 0) {
        const int n = 4 * d + 8;
        for (int k = 0; k < n; ++k) {
            for (int j = 0; j <= d + 1; ++j) {
                Bullet_rec& b = Shoot(*this, i, a + k * (two_pi / n), F(j) + 1.0f);
                b.kind = 8;
                b.graphic = j == 2 ? 8 : 15;
                b.colour = 1;
                b.state = 0;
                Flash(b);
            }
        }
        Sound(39);
    }
    const int t = c % 120;
    if (t == 0 || t == 60) {
        const int n = d + 6;
        for (int k = 0; k < n; ++k) {
            Bullet_rec& b = Shoot(*this, i, a + k * (two_pi / n), 1.0f);
            b.kind = 8;
            b.graphic = 10;
            b.colour = 3;
            b.state = t == 0 ? 1 : 2;
            Flash(b);
        }
        Sound(39);
    }
}

void Enemy_control::Shot_173(unsigned i) {
    if (Rec(i).shot_frame % 60 != 0) return;
    const double a = Angle_enemy_to_player(i);
    if (Diff(*this) == 5) {
        for (int k = 0; k < 20; ++k) {
            for (int j = 0; j < 10; ++j) {
                Bullet_rec& b = Shoot(*this, i, a + j * (pi / 5), 1.0f + F(k) / 3.0f);
                b.state = 0;
                b.graphic = 10;
                Flash(b);
            }
        }
    } else {
        for (int k = 0; k < 10; ++k) {
            for (double off : {-pi / 10, 0.0, pi / 10}) Shoot_flashed(*this, i, a + off, 3.0f + F(k) / 3.0f);
        }
    }
    Sound(39);
}

void Enemy_control::Shot_174(unsigned i) {
    Enemy_rec& e = Rec(i);
    // Stored on every call, ahead of the frame test, so work_d2 keeps following the player after
    // the one burst of frame 0.
    e.work_d2 = Angle_enemy_to_player(i);
    if (e.shot_frame != 0) return;
    const int d = Diff(*this);
    const int n = d == 5 ? 15 : 2 * d + 9;
    const float base = d == 5 ? 18.0f : 13.0f;
    const double s = e.work_d2;
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < 3; ++j) {
            for (double side : {pi / 100, -pi / 100}) {
                Bullet_rec& b = Shoot(*this, i, s + k * (two_pi / n) + side, base + 0.5f * F(j));
                b.kind = 9;
                if (d == 5) b.graphic = k % 3 == 0 ? 3 : 8;
                Flash(b);
            }
        }
    }
    Sound(39);
}

void Enemy_control::Shot_175(unsigned i) {
    Enemy_rec& e = Rec(i);
    if (e.shot_frame != 0) return;
    e.work_d2 = Angle_enemy_to_player(i);
    const double s = e.work_d2;
    const int d = Diff(*this);
    if (d <= 3) {
        // The half-step offset pi/20 puts the player in the gap between two bullets; the 40-bullet
        // ring below does the same with pi/40.
        for (int k = 0; k < 20; ++k) Shoot_flashed(*this, i, s + pi / 20 + k * (pi / 10), F(d) + 1.0f);
    } else {
        for (int k = 0; k < 40; ++k) {
            Bullet_rec& b = Shoot(*this, i, s + pi / 40 + k * (pi / 20), d == 4 ? 4.0f : 8.0f);
            b.graphic = 10;
            Flash(b);
        }
    }
    Sound(39);
}

void Enemy_control::Shot_176(unsigned i) {
    Enemy_rec& e = Rec(i);
    e.work_d2 = Angle_enemy_to_player(i);
    if (e.shot_frame % 80 != 0) return;
    const float speed = Diff(*this) == 5 ? 6.5f : 3.5f;
    // Offsets run from -72 to 72 degrees in steps of 24, so the bullet with k = 3 is the aimed
    // one.
    for (int k = 0; k < 7; ++k) Shoot_flashed(*this, i, e.work_d2 - two_pi / 5 + k * (two_pi / 15), speed);
    Sound(39);
}

void Enemy_control::Shot_177(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    const int d = Diff(*this);
    if (c % 150 == 0) e.work_d2 = Angle_enemy_to_player(i);
    const double s = e.work_d2;
    if (c % 30 == 0) {
        const int dirs = d == 4 ? 6 : 12;
        // Has to equal two_pi / dirs, so the two choices change together. A ring holds 36 bullets
        // up to d = 3, 12 at d = 4 and 72 at d = 5.
        const double step = d == 4 ? pi / 3 : pi / 6;
        const int per_dir = d <= 3 ? 3 : (d == 4 ? 2 : 6);
        for (int k = 0; k < dirs; ++k) {
            for (int m = 0; m < per_dir; ++m) {
                const float speed = 11.0f + 0.5f * F(m) + (k % 2 == 0 ? 1.0f : 0.0f);
                Bullet_rec& b = Shoot(*this, i, s + k * step, speed);
                b.colour = 3 + Rand_upto(1);
                b.kind = 10;
                b.graphic = 3;
                b.state = 2;
                Flash(b);
            }
        }
        Sound(39);
    }
    // Only the streams pause after frame 100 of the cycle; the rings above go on, five to each
    // stored aim.
    if (c % 150 > 100 || c % 5 != 0) return;
    const int n = d <= 3 ? 3 : (d == 4 ? 1 : 6);
    for (int side = 0; side < 2; ++side) {
        const double a = side == 0 ? s - half_pi + pi / 13 : s + half_pi - pi / 13;
        for (int m = 0; m < n; ++m) {
            Bullet_rec& b = Shoot(*this, i, a, 3.0f + F(m));
            b.kind = 10;
            b.state = side;
            b.draw_mode = 1.0f;
            Flash(b);
        }
        Sound(39);
    }
}

void Enemy_control::Shot_178(unsigned i) {
    const int t = Rec(i).shot_frame % 200;
    if (t != 0 && t != 100) return;
    const int e = Diff_4_as_2(*this);
    const int n = e + 6;
    for (int k = 0; k < n; ++k) {
        // Unaimed, with a jitter bound of half the step whatever n is: 30 degrees for n = 6.
        Bullet_rec& b = Shoot(*this, i, k * (two_pi / n) + Rand_sym_double(pi / n), F(e) + 15.0f);
        b.kind = 11;
        b.graphic = jitter_ring_graphic(t == 100, k);
        Flash(b);
    }
    Sound(39);
}

void Enemy_control::Shot_179(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    if (c > 30 || c % 5 != 0) return;
    if (c == 0) e.work_d2 = Angle_enemy_to_player(i);
    const double s = e.work_d2;
    const int d = Diff(*this);
    auto fire = [&](double a) { Shoot(*this, i, a, 10.0f).kind = 1; };
    if (d == 0) {
        fire(s);
    } else if (d <= 2) {
        for (int j = 0; j < 3; ++j) fire(s + pi / 40 - j * (pi / 40));
    } else {
        // Five bullets cover the same 9 degrees as the three above, at half the spacing.
        for (int j = 0; j < 5; ++j) fire(s + pi / 40 - j * (pi / 80));
    }
    // One flash for the whole volley, at the enemy.
    Singleton<Effect_main>::Get().Enter(11, e.pos->x, e.pos->y, 1.0, static_cast<double>(e.bullet_colour));
    Sound(40);
}

void Enemy_control::Shot_180(unsigned i) {
    if (Rec(i).shot_frame != 0) return;
    // The spread narrows towards the easy end; the hardest difficulty keeps the widest one, which the
    // divisor of the others would make infinite there.
    const int d = Diff(*this);
    const double w = two_pi / (100 * (d == 5 ? 1 : 5 - d));
    for (int k = 0; k < 20; ++k) {
        // Shared by the three bullets so that the jitter turns a triple as a whole and keeps its
        // spread, which is 0.72 degrees a side at d = 0 and 3.6 at d = 4 and 5.
        const double r = Rand_sym_double(pi / 10);
        for (int j = 0; j < 3; ++j) {
            Bullet_rec& b = Shoot(*this, i, k * (pi / 10) + r + (j - 1) * w, 10.0f);
            b.kind = 1;
            Flash(b);
        }
    }
    Sound(39);
}

void Enemy_control::Shot_181(unsigned i) {
    Enemy_rec& e = Rec(i);
    e.work_d2 = Angle_enemy_to_player(i);
    if (e.shot_frame != 0) return;
    const int n = 2 * Diff(*this) + 9;
    const double s = e.work_d2;
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < 3; ++j) {
            for (int m = 0; m < 3; ++m) {
                // The middle bullet, m = 1, lies on the line of its direction and the others 2.4
                // degrees beside it. Nine bullets a direction make 81 at d = 0 and 171 at d = 5.
                Bullet_rec& b =
                    Shoot(*this, i, s + k * (two_pi / n) - pi / 75 + m * (pi / 75), 13.0f + 0.5f * F(j));
                b.kind = 9;
                Flash(b);
            }
        }
    }
    Sound(39);
}

void Enemy_control::Shot_182(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    if (c > 30 || c % 5 != 0) return;
    // Seven volleys of five share this aim, set on frame 0 before the loop reads it; the fan
    // reaches 3.6 degrees to each side with its third bullet on the aim.
    if (c == 0) e.work_d2 = Angle_enemy_to_player(i);
    for (int j = 0; j < 5; ++j) {
        Bullet_rec& b = Shoot(*this, i, e.work_d2 + pi / 50 - j * (pi / 100), 10.0f);
        b.kind = 1;
        Flash(b);
    }
    Sound(39);
}
