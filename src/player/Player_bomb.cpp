// Bomb and special: starting them, their per-frame steps, and the rectangles of the beam specials.
#include <algorithm>
#include <array>

#include "data/Player_Upgrade.h"
#include "effects/Effect_main.h"
#include "platform/Sys.h"
#include "effects/FLASH_SCREEN.h"
#include "effects/SCREEN_IMPACT.h"
#include "player/Player_control.h"
#include "services/Controller.h"
#include "core/Random.h"
#include "services/Sound_control.h"

namespace {

// The bomb of each second pick: its effect at the ship, the effect's first value, its length in frames.
struct Bomb_row {
    // Rows are found by the second pick, so their order is fixed. timer is where the countdown in
    // Step_bomb starts, and the frame numbers tested there are chosen against it.
    int effect;
    double value;
    std::int32_t timer;
};

// clang-format off
constexpr std::array<Bomb_row, 15> bomb_rows{{
    {33, 300.0, 350},
    {34, 300.0, 250},  // effect 35 with upgrade 5
    {38, 300.0, 300},
    {39, 170.0, 220},
    {40, 350.0, 400},
    {41, 350.0, 300},
    {43, 350.0, 450},
    {44, 300.0, 250},
    {45, 304.0, 333},  // the bomb moves the ship
    {46, 300.0, 300},
    {47, 300.0, 400},
    {48, 300.0, 333},
    {49, 300.0, 100},
    {49, 300.0, 100},
    {49, 300.0, 100},
}};

// How long the special of each second pick runs by itself; 0 where something else ends it.
constexpr std::array<std::int32_t, 15> special_lengths{{
    50, 30, 210, 0, 80, 0, 210, 50, 0, 20, 240, 180, 0, 0, 0,
}};

// The effect each special starts at the special point; -1 for none.
constexpr std::array<int, 15> special_effects{{
    16, 17, 18, -1, 20, 21, 22, 23, 24, 25, 26, 27, 28, 28, 28,
}};
// clang-format on

bool flag(int n) { return Singleton<Player_Upgrade>::Get().Get_flag(n) != 0; }

void se(int slot) { Singleton<Sound_control>::Get().Play_se(slot, 255); }

void effect(int kind, float x, float y, double d1 = 0.0) { Singleton<Effect_main>::Get().Enter(kind, x, y, d1); }

// Compares for equality, so with a timer that moves by one a frame the shake starts once and is
// not restarted.
void shake_at(std::int32_t t, std::int32_t when, float strength, int frames) {
    if (t == when) Singleton<SCREEN_IMPACT>::Get().Start(strength, frames);
}

bool bomb_held() { return Singleton<Controller>::Get().Get_press(5) > 0; }

}  // namespace

void Player_control::Start_bomb(std::uint8_t automatic) {
    Ship_rec& s = *ship;
    // Read before the queue is moved up below, which overwrites slot 0.
    const int kind = s.bomb[0];
    s.state = 7;
    effect(83, 570.0f, 444.0f, kind);

    // Only a bomb set off by hand gets the bonus of its kind: 3 and 2 fill the power and raise
    // bomb_power to 1.5, 4 and 2 top up the shield stock but never lower it. An automatic bomb
    // leaves bomb_power as it was.
    if (automatic == 0) {
        const float cx = play_w / 2, cy = play_h / 2;
        if (kind == 3) effect(96, cx, cy);
        if (kind == 4) effect(97, cx, cy);
        if (kind == 2) effect(98, cx, cy);
        if (kind == 4 || kind == 2) {
            const int stock = Start_shield_stock();
            if (s.shield_stock < stock) s.shield_stock = stock;
        }
        if (kind == 3 || kind == 2) {
            s.power = power_full;
            s.bomb_power = 1.5f;
        } else {
            s.bomb_power = 1.0f;
        }
    }

    // An automatic bomb costs two slots, a manual one costs one. The saving roll takes one off, so
    // a manual bomb can be free.
    int used = automatic != 0 ? 2 : 1;
    // Rand_upto gives 0 while loads are pending, so the bomb is always saved then.
    if (Any_pick(9) && flag(28) && Rand_upto(100) < 20) --used;
    // The lower limit keeps capacity - 1 from becoming a negative index, and the upper one keeps
    // the shift inside the array.
    const int capacity = std::clamp(Singleton<Player_Upgrade>::Get().Value(Singleton<Player_Upgrade>::Get().bomb_capacity),
                                    1, Ship_rec::bomb_slot_count);
    // Each pass moves the queue up by one and empties its last slot: 3, 2, 4 becomes 2, 4, 0 and
    // then 4, 0, 0.
    for (int n = 0; n < used; ++n) {
        for (int i = 1; i < capacity; ++i) s.bomb[static_cast<std::size_t>(i - 1)] = s.bomb[static_cast<std::size_t>(i)];
        s.bomb[static_cast<std::size_t>(capacity - 1)] = 0;
    }

    death_timer = 0;
    s.special_timer = 0;
    s.special_on = 0;
    bomb_started = 1;

    if (!(pick2 == 1 && flag(5))) Singleton<FLASH_SCREEN>::Get().Start_fade_layer(30, 20, 5, 1);

    // Guards the table read below; a pick outside the table gets no effect and no timer.
    if (pick2 >= bomb_rows.size()) {
        Sys_Print_debug(L"Player_control : 自機の種類が異常です\n");
        return;
    }
    const Bomb_row& row = bomb_rows[pick2];
    const int kind_of_effect = (pick2 == 1 && flag(5)) ? 35 : row.effect;
    effect(kind_of_effect, s.pos->x, s.pos->y, row.value);
    s.bomb_timer = row.timer;
    if (pick2 == 8) s.bomb_move = 1;
}

// bomb_timer counts down, so larger values of t come earlier. For pick 0 it starts at 350: the
// shake at 210 comes 140 frames in, and the bomb hurts from 209 down to 10. The timer drops at the
// end, so the first step sees the full length.
void Player_control::Step_bomb() {
    Ship_rec& s = *ship;
    const std::int32_t t = s.bomb_timer;
    auto volley = [this] { Fire_by_type(1); };
    // A Smooth_move start from the ship to (x, y) over n frames, stepped by Step_scripted_move.
    auto move_to = [this, &s](double x, double y, int n) {
        // With x0 - vx * t + ax * t * t / 2, these values reach the target at t = n with speed
        // zero. Going from 100 to 40 in 60 frames gives dx 120, vx 2 and ax 1/30: 100 - 120 + 60 =
        // 40.
        const double dx = 2.0 * (s.pos->x - x), dy = 2.0 * (s.pos->y - y);
        script_on = 1;
        script_t = 0;
        script_n = n;
        script_x0 = s.pos->x;
        script_y0 = s.pos->y;
        script_vx = dx / n;
        script_vy = dy / n;
        script_ax = dx / (static_cast<double>(n) * n);
        script_ay = dy / (static_cast<double>(n) * n);
    };

    switch (pick2) {
    case 0:
        shake_at(t, 210, 3.0f, 80);
        bomb_hurting = (t >= 10 && t < 210) ? 1 : 0;
        break;
    case 1:
        if (!flag(5)) {
            shake_at(t, 110, 1.0f, 80);
            if (t < 110) volley();
        } else {
            shake_at(t, 110, 4.0f, 100);
            shake_at(t, 230, 5.0f, 5);
            shake_at(t, 180, 5.0f, 5);
            if (t > 1 && t < 110) {
                volley();
                bomb_hurting = 1;
            } else {
                bomb_hurting = 0;
            }
        }
        break;
    case 2:
        bomb_hurting = t > 9 ? 1 : 0;
        bomb_circle->centre->x = s.pos->x;
        bomb_circle->centre->y = s.pos->y;
        // The circle shrinks from 600 at t 300 to 100 at t 150 and then keeps that size; both
        // formulas meet at 100, so there is no jump.
        bomb_circle->r = t < 150 ? 100.0f : 600.0f - static_cast<float>(300 - t) * 3.3333333f;
        break;
    case 3:
        shake_at(t, 119, 1.0f, 60);
        // Eight shakes ten frames apart, fading from strength 8 at t 100 to strength 1 at t 30.
        for (int k = 0; k < 8; ++k) shake_at(t, 100 - 10 * k, static_cast<float>(8 - k), 10);
        volley();
        break;
    case 4:
    case 5:
    case 6:
        volley();
        break;
    case 7:
        shake_at(t, 110, 1.0f, 80);
        if (t == 240) volley();
        break;
    case 8:
        volley();
        // The legs follow each other in time. The second starts at 183 and takes 30 frames, so it
        // ends just as the third starts at 153. The mark set in Start_bomb is cleared at 30, after
        // the last leg has run out.
        if (t == 333) move_to(play_w / 2, 350.0, 60);
        if (t == 183) move_to(play_w / 2, 450.0, 30);
        if (t == 153) move_to(play_w / 2, 350.0, 70);
        if (t == 30) s.bomb_move = 0;
        break;
    case 9:
        shake_at(t, 160, 1.0f, 80);
        if (t == 300) volley();
        break;
    case 10:
        shake_at(t, 260, 1.0f, 80);
        if (t == 400) volley();
        break;
    case 11:
        shake_at(t, 193, 1.0f, 80);
        if (t >= 60) volley();
        break;
    case 12:
    case 13:
    case 14:
        if (t == 100) se(14);
        bomb_hurting = t > 0 ? 1 : 0;
        break;
    default:
        break;
    }
    s.bomb_timer -= 1;
}

// With kept set, the special starts again without changing the ship's state, emptying the gauge or
// setting state_timer. Picks 12 to 14 keep their gauge even on a normal start, since Step_special
// drains it while the button is held.
void Player_control::Start_special(std::uint8_t kept) {
    Ship_rec& s = *ship;
    const bool pick12_14 = pick2 >= 12 && pick2 <= 14;
    if (kept == 0) s.state = 4;
    s.special_on = 1;
    if (kept == 0 && !pick12_14) s.special_gauge = 0;
    s.special_timer = 0;
    death_timer = 0;

    auto point_at_ship = [&s] {
        s.special_pos->x = s.pos->x;
        s.special_pos->y = s.pos->y;
    };
    switch (pick2) {
    case 0:
    case 1:
    case 9:
        point_at_ship();
        break;
    case 2:
        Special_beams2();
        break;
    case 3:
        break;
    case 4:
        if (flag(12)) Special_volley4();
        point_at_ship();
        s.special_vel->x = 0.0f;
        s.special_vel->y = 0.0f;
        break;
    case 5:
        Special_volley5();
        break;
    case 6:
        Special_volley6();
        break;
    case 7:
        if (flag(23))
            Special_volley7();
        else
            point_at_ship();
        break;
    case 8:
        if (flag(25))
            Special_volley8_up();
        else
            Special_volley8();
        break;
    case 10:
        if (!flag(31)) Special_volley10();
        break;
    case 11:
        Special_volley11();
        break;
    case 12:
    case 13:
    case 14:
        se(76);
        effect(28, s.special_pos->x, s.special_pos->y);
        if (kept == 0) state_timer = 1;
        break;
    default:
        Sys_Print_debug(L"Player_control : 自機の種類が異常です\n");
        break;
    }
    // Comes after the switch because several cases first move special_pos to the ship, and the
    // effect is entered there. Pick 3 has no effect, its table entry being -1, and is left out. A
    // factor of 1.5 gives a state_timer of 30.
    if (pick2 <= 11 && pick2 != 3) {
        if (pick2 != 5) se(26);
        effect(special_effects[pick2], s.special_pos->x, s.special_pos->y);
        if (kept == 0)
            state_timer = static_cast<int>(Singleton<Player_Upgrade>::Get().Get_special_invincibility_factor() * 20.0f);
    }

    if (flag(38)) {
        decoy_on = 1;
        decoy_timer = 0;
        decoy_pos->x = s.pos->x;
        decoy_pos->y = s.pos->y;
    }
}

void Player_control::Step_special() {
    Ship_rec& s = *ship;
    if (s.special_on != 1) return;
    auto drift = [&s] {
        s.special_pos->x += s.special_vel->x;
        s.special_pos->y += s.special_vel->y;
        s.special_timer += 1;
    };
    if (pick2 >= 12 && pick2 <= 14) {
        if (bomb_held() && s.special_gauge > 0) {
            // Costs 50 a frame and stops at zero: 120 goes to 70, 20 and 0, and the next step ends
            // the special. Setting both timers again each frame keeps them from running out while
            // the button is held.
            s.special_gauge = std::max(s.special_gauge - 50, 0);
            s.special_timer = 1;
            state_timer = 1;
            drift();
        } else {
            s.special_timer = 0;
            s.special_on = 0;
        }
        return;
    }
    const std::int32_t length = pick2 < special_lengths.size() ? special_lengths[pick2] : 0;
    if (length == 0) {
        // Second picks 3, 5 and 8: their shot routines end the special.
        drift();
        return;
    }
    // A length of 50 gives 50 drifting steps, and the next step switches the special off. Pick 4
    // gains upward speed after each move, so its first step stays in place.
    if (s.special_timer < length) {
        drift();
        if (pick2 == 4) s.special_vel->y -= 0.25f;
    } else {
        s.special_timer = 0;
        s.special_on = 0;
    }
}

// Fills the shared work_rect and returns it, so the result holds only until the next call here or
// to Make_front_rect. Other values of i leave the rectangle as it was.
Area_rect* Player_control::Make_beam_rect(int i) {
    Area_rect& r = *work_rect;
    const float t = static_cast<float>(ship->special_timer);
    if (!flag(3)) {
        const float sx = ship->special_pos->x, sy = ship->special_pos->y;
        if (i == 0) {
            // i 0 is an upright beam and i 1 a level one, both reaching 10 beyond the play area.
            // The half width shrinks with the timer, from 15 at 0 to 1 at 30.
            r = Area_rect(sx - 15.0f + 0.46666667f * t, -10.0f, sx + 15.0f - 0.46666667f * t, play_h + 10.0f, 0.0);
        } else if (i == 1) {
            r = Area_rect(-10.0f, sy - 15.0f + 0.46666667f * t, play_w + 10.0f, sy + 15.0f - 0.46666667f * t, 0.0);
        }
    } else if (i == 0 || i == 1) {
        // With flag 3 both rectangles stand on a line just above the ship and grow upward by 100 a
        // frame while narrowing. The half widths 50 and 150 both reach zero at timer 30.
        const float c = i == 0 ? 50.0f : 150.0f;
        const float d = i == 0 ? 1.6666666f : 5.0f;
        const float x = ship->pos->x, y = ship->pos->y;
        const float bottom = play_rect->top + y - 10.0f;
        r = Area_rect(x - c + d * t, bottom - 100.0f * t, x + c - d * t, bottom, 0.0);
    }
    return &r;
}

// A box 200 wide and 250 high whose lower edge lies 50 above the special point. It uses the same
// work_rect as the beams, so it replaces the last one made.
Area_rect* Player_control::Make_front_rect() {
    const float sx = ship->special_pos->x, sy = ship->special_pos->y;
    *work_rect = Area_rect(sx - 100.0f, sy - 300.0f, sx + 100.0f, sy - 50.0f, 0.0);
    return work_rect.get();
}
