// Bomb volleys of second picks 1, 3 and 4, and the beam ladder of second pick 2's special.
#include <cmath>

#include "player/Player_control.h"
#include "player/Player_weapons.h"
#include "core/Random.h"
#include "services/Sound_control.h"

using weapons::pi;

namespace {

void se(int slot) { Singleton<Sound_control>::Get().Play_se(slot, 255); }

// Difficulty and the ship's bomb power are applied here, so a volley passes a plain base. With
// bomb power 1, a base of 4000 gives 4000 at difficulty 0 and about 2000 at difficulty 3.
std::int32_t bomb_value(const Player_control& pc, float b) {
    return weapons::bomb_value(b, pc.difficulty, pc.ship->bomb_power);
}

}  // namespace

// half and width both run linearly while the timer falls from 250 to 60: at t = 155 half is pi/8
// and width is 17.5. Below 60 the formulas would run past their end values, so the two tests on t
// hold the angle at 0 and the width at 5.
void Player_control::Bomb_volley1() {
    Ship_rec& s = *ship;
    const std::int32_t t = s.bomb_timer;
    const std::int32_t value = bomb_value(*this, static_cast<float>(s.power / 7 + 3000));
    // The fan closes from pi/4 at the start of the volley to a straight stream at t = 60.
    const double half = pi / 4 - (250 - t) * (pi / 4) / 190;
    const float width = 30.0f - static_cast<float>(250 - t) * 25.0f / 190.0f;
    for (int k = 0; k < 10; ++k) {
        const int r = Rand_sym_int(20);
        const double a = t >= 60 ? Rand_sym_double(half) : 0.0;
        Laser_rec& l = lasers->Get_laser(lasers->Spawn());
        l.pos->x = s.pos->x;
        l.pos->y = s.pos->y + static_cast<float>(r);
        l.angle = -pi / 2 + a;
        l.speed = 48.0f;
        l.length = 100.0f;
        l.width = t >= 60 ? width : 5.0f;
        l.graphic = 16;
        l.hits_on = 1;
        l.state = -1;
        l.draw_mode = 0.0f;
        l.is_protected = 0;
        l.colour_override = k % 2 == 1 ? 7 : 0;
        l.value = value;
    }
}

// Fire_by_type puts this in place of Bomb_volley1 when upgrade flag 5 is set. The beams start
// above the play area and point down, spread about its centre line and not about the ship.
void Player_control::Bomb_volley1_up() {
    const std::int32_t value = bomb_value(*this, static_cast<float>(ship->power / 7 + 3000));
    const float half_w = play_w / 2;
    for (int k = 0; k < 2; ++k) {
        const float x = half_w + Rand_sym_float(half_w);
        const float y = -600.0f + Rand_sym_float(300.0f);
        const float width = 15.0f + Rand_sym_float(5.0f);
        Laser_rec& l = lasers->Get_laser(lasers->Spawn());
        l.pos->x = x;
        l.pos->y = y;
        l.angle = pi / 2;
        l.speed = 60.0f;
        l.length = 600.0f;
        l.width = width;
        l.graphic = 16;
        l.hits_on = 1;
        // The second pick 1 step in Update_shots finds the beam by this tag. It takes 60 off the
        // length on each frame from 10 on, so 600 lasts ten steps; the length here and the rate
        // there belong together.
        l.state = -2;
        l.draw_mode = 0.0f;
        l.is_protected = 1;
        l.colour_override = 7;
        l.value = value;
    }
}

// One random heading serves all ten rungs, which keeps them in a line: rung 0 lies on the ship,
// rung 9 is 675 away, and each is turned pi/2 across that line.
void Player_control::Special_beams2() {
    const double a = -pi / 2 + Rand_sym_double(pi / 4);
    for (int k = 0; k < 10; ++k) {
        const double r = 75.0 * k;
        Laser_rec& l = lasers->Get_laser(lasers->Spawn());
        l.pos->x = static_cast<float>(ship->pos->x + r * std::cos(a));
        l.pos->y = static_cast<float>(ship->pos->y + r * std::sin(a));
        l.angle = a + pi / 2;
        l.speed = 0.0f;
        l.length = 5.0f;
        l.width = 30.0f;
        l.graphic = 16;
        l.hits_on = 1;
        l.hit_ratio = 1.0f;
        // The second pick 2 step in Update_shots plays the rung from this tag and aux1. It opens
        // at frame 5 * k and is removed 20 frames later, so rung 9 opens at 45 and goes at 65.
        l.state = -100;
        l.draw_mode = 0.0f;
        l.is_protected = 0;
        l.colour_override = 7;
        l.aux1 = static_cast<float>(5 * k);  // the frame this rung opens
        l.value = 0;
    }
}

// With the timer counting down, the shots of t = 219 to 160 come before the lasers of t = 100. The
// two parts use different bases: at power 35000 they are 12000 for a shot and 10500 for a laser.
void Player_control::Bomb_volley3() {
    Ship_rec& s = *ship;
    const std::int32_t t = s.bomb_timer;
    if (t >= 160 && t < 220) {
        const std::int32_t value = bomb_value(*this, static_cast<float>(s.power / 7 + 7000));
        for (int k = 0; k < 2; ++k) {
            const int r1 = Rand_sym_int(10);
            const int r2 = Rand_sym_int(10);
            const double a = Rand_sym_double(pi / 10);
            Bullet_rec& b = shots->Rec(static_cast<int>(Spawn_shot()));
            b.pos->x = s.pos->x + static_cast<float>(r1);
            b.pos->y = s.pos->y + static_cast<float>(r2);
            b.angle = -pi / 2 + a;
            b.speed = 30.0f;
            b.graphic = 63;
            b.state = -100;
            b.draw_mode = 1.0f;
            b.alpha = 50.0f;
            b.is_protected = 1;
            b.value = value;
        }
        se(3);
        se(4);
        se(39);
        se(40);
    }
    // The equality makes this a single burst of 60, so it depends on the volley being called on
    // that exact frame.
    if (t == 100) {
        const std::int32_t value = bomb_value(*this, static_cast<float>(s.power / 10 + 7000));
        const float half_w = play_w / 2;
        for (int k = 0; k < 60; ++k) {
            const float x = half_w + Rand_sym_float(half_w - 10.0f);
            const double a = Rand_sym_double(pi / 5);
            Laser_rec& l = lasers->Get_laser(lasers->Spawn());
            l.pos->x = x;
            l.pos->y = 0.0f;
            l.angle = -pi / 2 + a;
            l.speed = 0.0f;
            l.graphic = 18;
            l.length = 100.0f;
            l.width = 10.0f;
            l.hits_on = 1;
            l.hit_ratio = 1.0f;
            // Under second pick 3, Update_shots grows these for 10 frames, length 100 to 2100 and
            // width 10 to 20, then narrows them by 0.4 over 50 frames to 0 and removes them at
            // frame 60.
            l.state = -1;
            l.draw_mode = 1.0f;
            l.is_protected = 1;
            l.colour_override = k % 2 == 0 ? 1 : 5;
            l.value = value;
        }
    }
}

void Player_control::Bomb_volley4() {
    Ship_rec& s = *ship;
    const std::int32_t t = s.bomb_timer;
    const float half_w = play_w / 2;
    // The margin of 50 leaves room for the row of five shots, which reaches 40 to either side of
    // the column.
    auto fresh_column = [half_w] { return static_cast<std::int32_t>(half_w + Rand_sym_float(half_w - 50.0f)); };
    const std::int32_t v0 = bomb_value(*this, static_cast<float>(s.power) * 0.125f + 3000.0f);
    // The value is truncated twice, once in bomb_value and again after the 0.7.
    const std::int32_t value = static_cast<std::int32_t>(static_cast<float>(v0) * 0.7f);

    auto shot = [&](float x, double angle, int tag, int k) {
        Bullet_rec& b = shots->Rec(static_cast<int>(Spawn_shot()));
        b.pos->x = x;
        b.pos->y = play_h;
        b.vel->x = 0.0f;
        b.vel->y = 1.0f;
        b.angle = angle;
        b.speed = 30.0f;
        b.graphic = 3;
        b.draw_mode = 1.0f;
        b.radius = 10.0f;
        b.value = value;
        b.colour = k % 2 == 0 ? 3 : 4;
        // The tag picks the sway in Update_shots: -10 and -11 add opposite swings to the heading,
        // matching their mirrored start angles.
        b.state = tag;
    };

    // bomb_columns outlives the call, so the positions drawn on the last frame of the countdown
    // are there for a later volley.
    if (t == 0)
        for (auto& c : bomb_columns) c = fresh_column();

    // Four columns, each firing for 50 frames out of 100, a quarter period apart.
    struct Column {
        std::int32_t lag;
        double angle;
        int tag;
        int sound;
    };
    constexpr Column columns[4] = {
        {0, -0.7 * pi, -10, 3},
        {25, -0.3 * pi, -11, 4},
        {50, -0.7 * pi, -10, 39},
        {75, -0.7 * pi, -10, 40},
    };
    for (std::size_t j = 0; j < 4; ++j) {
        const Column& c = columns[j];
        // The phase falls as the timer does, so a burst runs from phase 99 down to 50, and 99 is
        // its first frame. That is why the column is redrawn there: the whole burst then shares
        // one position.
        const std::int32_t phase = (t + c.lag) % 100;
        // The test on the lag matters for lags 50 and 75 near the end. At t = 30 the column with
        // lag 50 has phase 80 and would start another burst; t below the lag stops it.
        if (t <= c.lag - 1 || phase < 50) continue;
        if (phase == 99) bomb_columns[j] = fresh_column();
        for (int k = 0; k < 5; ++k)
            shot(static_cast<float>(bomb_columns[j] - 40 + 20 * k), c.angle, c.tag, k);
        se(c.sound);
    }
    // A closing sweep along the bottom edge in steps of a twentieth of the width. The column with
    // lag 25 still fires during its first half, from t = 49 to 25.
    if (t < 50) {
        for (int k = 0; k < 20; ++k) {
            const bool even = k % 2 == 0;
            shot(play_w / 20 * static_cast<float>(k), even ? -0.7 * pi : -0.3 * pi, even ? -10 : -11, k);
        }
        se(3);
        se(4);
        se(39);
        se(40);
    }
}
