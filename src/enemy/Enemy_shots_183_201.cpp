// Shot patterns 183-201: aimed double rings, speed ladders of fans, rings thrown from a circle round the
// enemy, random upward scatters, jittered streams, rigid bar formations that fly at the player together,
// sweeping streams and an aimed half ring.
#include <cmath>

#include "enemy/Enemy_shots_151_201.h"

using namespace enemy_shots;

namespace {

struct Unit {
    float x, y;
};

Unit unit(double a) { return {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))}; }

// Moves a just-fired bullet off the enemy by (dx, dy).
void offset(Bullet_rec& b, float dx, float dy) {
    // Writes through the bullet's position pointer, so the shift must come before Flash, which
    // reads that position; called afterwards, the flash would stay on the enemy.
    b.pos->x += dx;
    b.pos->y += dy;
}

// Place of slot i of the bar at angle g: four slots 20 apart across the bar, 22 behind the enemy.
Unit bar_slot(double g, int i) {
    // u points along g and q a quarter turn further. Slots 0 to 3 land at -40, -20, 0 and +20
    // along q, so slot 2 is the one straight behind the enemy.
    const Unit u = unit(g), q = unit(g + half_pi);
    const float px = 20.0f * q.x, py = 20.0f * q.y;
    return {-22.0f * u.x - 2.0f * px + F(i) * px, -22.0f * u.y - 2.0f * py + F(i) * py};
}

// A place on the circle of radius 50 round the enemy; sine to x, so it runs against the flight angles.
Unit circle_place(double t) {
    // At t = 0 the place is (0, 50), at a quarter turn (50, 0).
    return {50.0f * static_cast<float>(std::sin(t)), 50.0f * static_cast<float>(std::cos(t))};
}

// Speed rises from 12 at difficulty 0 to 14 at 3. Difficulty 4 gets 13.33, which is what the
// formula gives for 2, and 5 has a value of its own.
float formation_speed(int d) {
    if (d == 4) return 13.333333f;
    if (d == 5) return 17.333334f;
    return 12.0f + 0.6666667f * F(d);
}

}  // namespace

void Enemy_control::Shot_183(unsigned i) {
    Enemy_rec& e = Rec(i);
    if (e.shot_frame != 0) return;
    const double a = Angle_enemy_to_player(i);
    e.work_d2 = a;
    const int d = Diff(*this);
    // Diff is clamped to 0..5, so these cases cover everything: 29, 36, 43 and 50 directions for 0
    // to 3, the 43 of difficulty 2 again for 4, and 85 for 5.
    const int n = d <= 3 ? 7 * d + 29 : (d == 4 ? 43 : 85);
    for (int k = 0; k < n; ++k) {
        for (int state = 1; state <= 2; ++state) {
            // Both bullets of a pair leave with the same angle and speed; only state, 1 or 2,
            // tells them apart.
            Bullet_rec& b = Shoot(*this, i, a + k * (two_pi / n), 15.0f);
            b.kind = 12;
            b.state = state;
            b.grace = 300;
            b.draw_mode = 1.0f;
            Flash(b);
        }
    }
    Sound(39);
}

namespace {

// The angle between neighbouring directions narrows from pi/7 at difficulty 0 to pi/10 at 3.
// Difficulty 4 takes the pi/9 of 2.
double fan_spread(int d) {
    if (d == 4) return pi / 9;
    if (d == 5) return pi / 17;
    return pi / (d + 7);
}

}  // namespace

void Enemy_control::Shot_184(unsigned i) {
    if (Rec(i).shot_frame % 120 != 0) return;
    const int d = Diff(*this);
    const double a = Angle_enemy_to_player(i), s = fan_spread(d);
    // Each k is one three-way fan a third faster than the last, so bullets fired in the same frame
    // string out as they fly. At d 0 that is five fans, from 2.0 to 3.33.
    for (int k = 0; k <= d + 4; ++k) {
        for (double ang : {a - s, a, a + s}) Shoot_flashed(*this, i, ang, 2.0f + F(k) / 3.0f);
    }
    Sound(39);
}

void Enemy_control::Shot_185(unsigned i) {
    if (Rec(i).shot_frame % 120 != 0) return;
    const int d = Diff(*this);
    const double a = Angle_enemy_to_player(i), s = fan_spread(d);
    const int pairs = d <= 3 ? d + 5 : (d == 4 ? 7 : 13);
    for (int k = 0; k < pairs; ++k) {
        // The two directions lie half a spread to either side of the aim, which leaves the line to
        // the player itself empty.
        for (double ang : {a - s / 2, a + s / 2}) Shoot_flashed(*this, i, ang, 2.0f + 0.5f * F(k));
    }
    Sound(39);
}

void Enemy_control::Shot_186(unsigned i) {
    const Enemy_rec& e = Rec(i);
    const int t = e.shot_frame % 200;
    if (t != 0 && t != 100) return;
    const int d = Diff(*this);
    const int n = d <= 3 ? 10 * d + 30 : (d == 4 ? 50 : 110);
    const float speed = d <= 3 ? F(d) + 3.0f : (d == 4 ? 5.0f : 11.0f);
    const double a = Angle_enemy_to_player(i);
    if (t == 0) {
        for (int k = 0; k < n; ++k) Shoot_flashed(*this, i, a + k * (two_pi / n), speed);
        Sound(39);
        return;
    }
    // The second ring is turned by less than one gap, so the aim line falls between two bullets.
    // At d 0 the gap is 12 degrees and the turn about 4.3.
    const double o = d <= 3 ? two_pi / (6 * d + 84) : (d == 4 ? pi / 48 : pi / 66);
    for (int k = 0; k < n; ++k) {
        Bullet_rec& b = Shoot(*this, i, a + k * (two_pi / n) + o, speed);
        // The colour has to be set before Flash, which passes it on to the effect.
        b.colour = 7 - e.bullet_colour;
        b.state = 0;
        Flash(b);
    }
    Sound(40);
}

void Enemy_control::Shot_187(unsigned i) {
    const int c = Rec(i).shot_frame;
    // Compared with the frame itself and not a remainder, so the pattern fires two volleys and
    // then stays silent.
    if (c != 0 && c != 100) return;
    const double a = Angle_enemy_to_player(i);
    // Difficulty 4 doubles the first volley only: 80 bullets at half the step, still one full
    // circle.
    const bool wide = c == 0 && Diff(*this) == 4;
    const int n = wide ? 80 : 40;
    const double step = wide ? pi / 40 : pi / 20;
    // The two values are half a turn apart, so each place in the second volley sends its bullet
    // the opposite way, measured from the new aim.
    const double turn = c == 0 ? half_pi : -half_pi;
    for (int k = 0; k < n; ++k) {
        const double t = k * step;
        Bullet_rec& b = Shoot(*this, i, a + turn + t, 4.5f);
        const Unit p = circle_place(t);
        offset(b, p.x, p.y);
        b.state = 0;
        Flash(b);
    }
    Sound(c == 0 ? 39 : 40);
}

void Enemy_control::Shot_188(unsigned i) {
    if (Rec(i).shot_frame != 0) return;
    const int d = Diff(*this);
    // One set of upward scatters falling back; only its first bullet flashes.
    auto set = [&](float bound) {
        // The bound may be fractional and the count rounds up: line(1) is 8.67, which gives 9
        // bullets, and line(2) is 10.33, which gives 11.
        for (int k = 0; F(k) < bound; ++k) {
            const double a = Rand_sym_double(half_pi) - half_pi;
            const float speed = Rand_sym_float(1.0f) + 1.5f;
            Bullet_rec& b = Shoot(*this, i, a, speed);
            b.kind = 13;
            if (k == 0) Flash(b);
        }
        Sound(39);
    };
    auto line = [](int n) { return 5.0f * F(n) / 3.0f + 7.0f; };
    if (d == 5) {
        set(21.0f);
    } else {
        // Difficulty 4 fires the set of 2 and then its own in the same frame, 11 + 14 bullets,
        // with a flash and a sound for each set.
        if (d == 4) set(line(2));
        set(line(d));
    }
}

void Enemy_control::Shot_189(unsigned i) {
    if (Rec(i).shot_frame % 100 != 0) return;
    const int d = Diff(*this);
    const int n = d <= 3 ? 3 * d + 11 : (d == 4 ? 17 : 35);
    for (int k = 0; k < n; ++k) {
        // Drawn once per k and shared by both bullets, so the pair keeps its gap of pi/75 while
        // the pairs themselves are spaced unevenly.
        const double r = Rand_sym_double(two_pi / n);
        for (double a : {k * (two_pi / n) + r - pi / 75, k * (two_pi / n) + r}) {
            Bullet_rec& b = Shoot(*this, i, a, 10.0f);
            b.graphic = 10;
            b.kind = 1;
            Flash(b);
        }
    }
    Sound(39);
}

void Enemy_control::Shot_190(unsigned i) {
    const int c = Rec(i).shot_frame;
    if (c % 10 != 0) return;
    const int v = c / 10;
    // A ring of n flying outwards from places on the circle that turn with every volley.
    auto ring = [&](int n) {
        for (int k = 0; k < n; ++k) {
            Bullet_rec& b = Shoot(*this, i, -k * (two_pi / n), 3.0f);
            // Places step by pi/10 whatever n is, so there are 20 of them: 8 bullets fill 8
            // neighbouring places and 40 go round twice. The headings do not depend on v.
            const Unit p = circle_place((v + k) * (pi / 10));
            offset(b, p.x, p.y);
            b.kind = 0;
            Flash(b);
        }
        Sound(39);
    };
    const int d = Diff(*this);
    if (d == 5) {
        ring(40);
    } else {
        // Difficulty 4 gets two rings at once, 16 and then 4 * 4 + 8 = 24 bullets.
        if (d == 4) ring(16);
        ring(4 * d + 8);
    }
}

void Enemy_control::Shot_191(unsigned i) {
    const int c = Rec(i).shot_frame;
    if (c % 100 != 0) return;
    const int d = Diff(*this);
    const float speed = d <= 3 ? F(d) + 12.0f : (d == 4 ? 14.0f : 20.0f);
    const double a = Angle_enemy_to_player(i);
    // c is a multiple of 100 here, so v moves in tens, half a turn. Twenty places fill the circle,
    // so v changes only the order in which they are taken.
    const int v = c / 10;
    for (int k = 0; k < 20; ++k) {
        // All twenty share one angle and speed, so the circle travels at the player without
        // changing shape.
        Bullet_rec& b = Shoot(*this, i, a, speed);
        const Unit p = circle_place((v + k) * (pi / 10));
        offset(b, p.x, p.y);
        b.kind = 2;
        Flash(b);
    }
    Sound(39);
}

void Enemy_control::Shot_192(unsigned i) {
    const int c = Rec(i).shot_frame;
    // Fires on even frames 0 to 68 of every 100, which makes 35 bullets and then a pause.
    if (c % 2 != 0 || c % 100 >= 70) return;
    const int d = Diff(*this);
    const int r = d <= 3 ? 10 * d + 10 : (d == 4 ? 40 : 70);
    const float speed = d <= 3 ? 12.0f + 0.6666667f * F(d) : (d == 4 ? 13.5f : 16.5f);
    // The aim is measured from the enemy, not from the jittered place, so a displaced bullet flies
    // parallel to the aim line.
    const double a = Angle_enemy_to_player(i);
    Bullet_rec& b = Shoot(*this, i, a, speed);
    // Two separate statements fix which number is drawn first; as arguments of one call their
    // order would be unspecified.
    const int dx = Rand_sym_int(r);
    const int dy = Rand_sym_int(r);
    offset(b, F(dx), F(dy));
    b.kind = 2;
    Flash(b);
    Sound(39);
}

void Enemy_control::Shot_193(unsigned i) {
    if (Rec(i).shot_frame % 50 != 0) return;
    const int d = Diff(*this);
    const int n = d <= 3 ? 2 * d + 4 : (d == 4 ? 8 : 20);
    for (int k = 0; k < n; ++k) {
        const double a = Rand_sym_double(half_pi) - half_pi;
        const float speed = Rand_sym_float(1.0f) + 1.5f;
        Bullet_rec& b = Shoot(*this, i, a, speed);
        b.kind = 13;
        b.draw_mode = 1.0f;
        Flash(b);
    }
    Sound(39);
}

void Enemy_control::Shot_194(unsigned i) {
    if (Rec(i).shot_frame % 50 != 0) return;
    const int d = Diff(*this);
    const int n = d <= 3 ? 3 * d + 10 : (d == 4 ? 16 : 34);
    // One random turn for the whole ring: its direction varies but the gaps stay even.
    const double r = Rand_sym_double(two_pi);
    for (int k = 0; k < n; ++k) Shoot_flashed(*this, i, r + k * (two_pi / n), 4.0f);
    Sound(39);
}

void Enemy_control::Shot_195(unsigned i) {
    const int t = Rec(i).shot_frame % 50;
    if (t != 0 && t != 3 && t != 6) return;
    // The bullet's number is kept because the aim is taken from the bullet itself, which has to
    // exist before its angle can be worked out.
    const int n = Fire_from_enemy(i);
    Bullet_rec& b = bullets->Rec(n);
    b.angle = Angle_bullet_to_player(static_cast<unsigned>(n));
    b.speed = 10.0f;
    b.kind = 1;
    Flash(b);
    Sound(39);
}

namespace {

// Which bullets of the bar formation a volley fires: the bars, their point reflections through the
// enemy, or both (each bar bullet followed by its mirror, of which only the mirror flashes).
enum class Bars { plain, mirrored, both };

void fire_bar_formation(Enemy_control& ec, unsigned i, Bars bars, float speed) {
    const double a = ec.Angle_enemy_to_player(i);
    // Every bullet flies at the aim, so the formation keeps its shape.
    auto fire = [&](double g, int slot, bool flash) {
        Bullet_rec& b = Shoot(ec, i, a, speed);
        const Unit p = bar_slot(g, slot);
        offset(b, p.x, p.y);
        b.kind = 2;
        if (flash) Flash(b);
    };
    for (int s = 0; s < 4; ++s) {
        for (int j = 0; j < 3; ++j) {
            // Three bars a third of a turn apart, the first lying behind the enemy as seen from
            // the player. With four slots each, a volley is 12 bullets, or 24 for both.
            const double g = a + j * (two_pi / 3);
            if (bars != Bars::mirrored) fire(g, s, bars == Bars::plain);
            // Adding pi negates both axes in bar_slot, which gives the reflection through the
            // enemy.
            if (bars != Bars::plain) fire(g + pi, s, true);
        }
    }
    Sound(39);
}

}  // namespace

void Enemy_control::Shot_196(unsigned i) {
    if (Rec(i).shot_frame % 100 != 0) return;
    const int d = Diff(*this);
    // Difficulty 4 sends two formations in one frame, this one at 13.33 and the next at 12 + 4 *
    // 0.667 = 14.67, so the second pulls ahead of the first.
    if (d == 4) fire_bar_formation(*this, i, Bars::plain, 13.333333f);
    const float speed = d == 5 ? 17.333334f : 12.0f + 0.6666667f * F(d);
    fire_bar_formation(*this, i, Bars::plain, speed);
}

void Enemy_control::Shot_197(unsigned i) {
    if (Rec(i).shot_frame % 100 != 0) return;
    const double a = Angle_enemy_to_player(i);
    const float speed = formation_speed(Diff(*this));
    for (int s = 0; s < 5; ++s) {
        for (int j = 0; j < 2; ++j) {
            // Two lines of five cross at right angles, each at 45 degrees to the aim. At s = 2
            // both offsets are zero, so two bullets start on the enemy's own position.
            const Unit u = unit(a + pi / 4 + j * half_pi);
            const float px = 20.0f * u.x, py = 20.0f * u.y;
            Bullet_rec& b = Shoot(*this, i, a, speed);
            offset(b, -2.0f * px + F(s) * px, -2.0f * py + F(s) * py);
            b.kind = 2;
            Flash(b);
        }
    }
    Sound(39);
}

void Enemy_control::Shot_198(unsigned i) {
    const int c = Rec(i).shot_frame;
    const int d = Diff(*this);
    // Periods are 80, 70, 60 and 50 frames for difficulties 0 to 3 and 60 for 4; at 5 the test is
    // skipped and a volley leaves on every call.
    const bool due = d == 5 || c % (d == 4 ? 60 : 80 - 10 * d) == 0;
    if (!due) return;
    fire_bar_formation(*this, i, Bars::both, formation_speed(d));
}

void Enemy_control::Shot_199(unsigned i) {
    if (Rec(i).shot_frame % 100 != 0) return;
    // The plain formula runs through to 4 and 5, giving 14.67 and 15.33; formation_speed would
    // give other speeds there.
    fire_bar_formation(*this, i, Bars::mirrored, 12.0f + 0.6666667f * F(Diff(*this)));
}

void Enemy_control::Shot_200(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    if (c >= 400) return;
    const int b = c % 200;
    // The aim is stored at the start of each 200-frame cycle and held, so the sweep does not
    // follow a moving player.
    if (b == 0) e.work_d2 = Angle_enemy_to_player(i);
    if (c % 2 != 0 || b >= 100) return;
    const int d = Diff(*this);
    const double turn = pi / (52 - d);
    // Both halves start directly away from the stored aim and sweep round opposite sides towards
    // it. At d 0 the last step is 48 * pi/52, about 14 degrees short of the aim; at d 5 it goes
    // slightly past.
    const double a = b < 50 ? e.work_d2 - pi + b * turn : e.work_d2 - pi - (b - 50) * turn;
    for (int k = 0; k <= d; ++k) {
        Bullet_rec& bullet = Shoot(*this, i, a, 12.0f + 2.0f * F(k));
        bullet.kind = 2;
        Flash(bullet);
    }
    Sound(39);
}

void Enemy_control::Shot_201(unsigned i) {
    if (Rec(i).shot_frame % 100 != 10) return;
    const int d = Diff(*this);
    const float speed = d <= 3 ? F(d) + 13.0f : (d == 4 ? 15.0f : 21.0f);
    const double a = Angle_enemy_to_player(i);
    for (int k = 0; k < 20; ++k) {
        Bullet_rec& b = Shoot(*this, i, a, speed);
        // Places run from 90 degrees before the aim to 81 after it in steps of 9, a half circle on
        // the player's side. The shared heading keeps the arc in shape.
        const Unit u = unit(k * (pi / 20) + a - half_pi);
        offset(b, 30.0f * u.x, 30.0f * u.y);
        b.kind = 2;
        b.draw_mode = 1.0f;
        Flash(b);
    }
    Sound(39);
}
