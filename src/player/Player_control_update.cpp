/*
 * Advances the player ship by one frame. Update runs a fixed chain: s.state is stepped first, then
 * the ship moves, options, trail and zone markers are updated from the new position, and only then
 * are the buttons read for shots, bombs and specials. A state set by Read_buttons therefore
 * reaches the state switch and the movement on the next frame. s.frame is the shared clock for
 * periodic work and aim the shared target, which may be null. Since s.state gates both movement
 * and fire, a new state has to be considered in Update_states, Move and Read_buttons alike.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/Player_Upgrade.h"
#include "effects/Effect_main.h"
#include "field/Delete_en.h"
#include "field/Item_main.h"
#include "player/Player_control.h"
#include "services/Controller.h"
#include "core/Random.h"
#include "services/Sound_control.h"

namespace {

const Player_Upgrade& up() { return Singleton<Player_Upgrade>::Get(); }
bool flag(int n) { return up().Get_flag(n) != 0; }
void se(int slot) { Singleton<Sound_control>::Get().Play_se(slot, 255); }
void effect(int kind, float x, float y, double d1 = 0.0) { Singleton<Effect_main>::Get().Enter(kind, x, y, d1); }

// The counts are read as frames: 1 is the first frame of a press, and anything above 0 means the
// button is still down.
std::int32_t press(int button) { return Singleton<Controller>::Get().Get_press(button); }
std::int32_t release(int button) { return Singleton<Controller>::Get().Get_release(button); }
bool held(int button) { return press(button) > 0; }
bool pressed(int button) { return press(button) == 1; }

// Formation offsets of ship types 12-14 without an aim point: focused, then not focused.
constexpr float formation_12[8][4] = {
    {15, -20, 25, -80},  {-15, -20, -25, -80}, {25, 40, 75, -20},   {-25, 40, -75, -20},
    {35, 50, 100, -10},  {-35, 50, -100, -10}, {45, -50, 150, -50}, {-45, -50, -150, -50},
};

}  // namespace

void Player_control::Update() {
    Ship_rec& s = *ship;
    // 1.-2.
    life_gained = 0;
    // Cleared at the start, so a value raised later in this frame stays readable until the next
    // Update.
    full_power = 0;
    // Chosen afresh each frame with target2 preferred. It is null when neither target exists, so
    // readers need a fallback.
    aim = target2 != nullptr ? target2 : target1;
    // 3.-5.
    Refill_shield();
    Update_states();
    // A script replaces player movement entirely, and a moving bomb suppresses Move. In both cases
    // focus is not recomputed by Move and the position is not clamped there.
    if (script_on) {
        Step_scripted_move();
    } else if (!s.bomb_move) {
        Move();
    }
    // 6.-9.
    Place_options();
    Record_trail();
    Move_zone_markers();
    Read_buttons();
    Update_shots();
    Age_popups();
    Step_special();

    // 10. Satellite of ship type 4.
    if (ship_type == 4 && flag(13)) {
        Float_pair& c = *sat_centre;
        // The two tests run in sequence on purpose of order: at 9.5 with the ship at 10, the
        // centre steps to 10 and straight back to 9.5. It thus rests just below the ship's
        // coordinate instead of chasing it.
        if (c.x < s.pos->x) c.x += 0.5f;
        if (c.x >= s.pos->x) c.x -= 0.5f;
        if (c.y < s.pos->y) c.y += 0.5f;
        if (c.y >= s.pos->y) c.y -= 0.5f;
        // The factor is a full turn divided by 260, so the satellite circles its slowly trailing
        // centre once in 260 frames at radius 150.
        const double a = s.frame * 0.0241660973353;
        sat_pos->x = static_cast<float>(c.x + 150.0 * std::cos(a));
        sat_pos->y = static_cast<float>(c.y + 150.0 * std::sin(a));
        sat_on = (s.frame % 200) < 100 ? 1 : 0;
    } else {
        sat_on = 0;
    }

    // 11. Decoy.
    if (decoy_on) {
        decoy_timer += 1;
        if (decoy_timer >= 300) {
            decoy_on = 0;
            decoy_timer = 0;
        }
    }

    // 12.-14.
    if (ship_type == 0 && flag(0) && game_state == 2) Add_hp(4);
    type9 = (ship_type == 9 && flag(29) && s.lives == 0 && (s.shield_stock == 0 || Toggle5_applies())) ? 1 : 0;
    // Each matching entry heals separately, so two entries with code 26 give 120 in one frame.
    for (std::int32_t code : events) {
        if (code == 26 && !held(ship_button::shot) && s.state == 0) Add_hp(60);
    }

    // 15.-17.
    s.frame += 1;
    if (flag(57) && game_state == 2 && !button_lock) {
        // Decremented before the test, so a timer set to 10 gives nine boosted frames. While
        // buttons are locked, both timer and boost keep their values.
        boost_timer -= 1;
        if (boost_timer > 0) {
            boost = 1;
        } else {
            boost = 0;
            boost_timer = 0;
        }
    }
    chain_timer += 1;
    // The equality makes this happen once per run of the timer; counts above 50 leave chain alone.
    if (chain_timer == 50) chain = 100;

    // 18. Exposure: 120 marked frames make a fatal hit.
    if (s.exposed) {
        // A marked frame adds 4 and an unmarked one removes 1, so one frame of exposure takes four
        // to wear off. Outside state 0 the sum can pass 480, and the hit then lands on the first
        // marked frame back in state 0.
        s.exposure += 4;
        if (s.exposure >= 480 && s.state == 0) {
            Take_damage(150000, 0, 1);
            s.exposure = 0;
        }
        // The mark counts for one frame only and must be set again to keep exposure rising.
        s.exposed = 0;
    } else {
        s.exposure = std::max(s.exposure - 1, 0);
    }

    // 19.-20.
    if (flag(49) && game_state == 2 && s.frame % 10 == 0) Add_special(16);
    since_full += 1;
    Clamp_resources();
}

// Makes at most one pass through the switch per frame: a state assigned inside a case is first
// handled on the next call. Cases leave by break rather than return, so that the power clamp at
// the end is reached.
void Player_control::Update_states() {
    Ship_rec& s = *ship;
    const Player_Upgrade& u = up();
    const float inv = u.Get_invincibility_factor();
    switch (s.state) {
    case 1: {
        // A zero timer marks the first frame of the death delay, so the effect plays once. Each
        // way out below resets the timer to 0 for the next death, except the final one.
        if (death_timer == 0) {
            s.hurt = 1;
            Death_effect();
        }
        // With a delay of 10, ten calls count up and the eleventh settles the death. Read_buttons
        // runs after this in the same frame, which is what leaves room for a counter-bomb.
        if (death_timer < death_delay[Pick2_index()]) {
            death_timer += 1;
            break;
        }
        s.hits_taken += 1;
        if (s.lives > 0) {
            se(29);
            effect(54, s.pos->x, s.pos->y);
            Singleton<Delete_en>::Get().Start(s.pos->x, s.pos->y, 115, 0);
            s.lives -= 1;
            Lose_power(3.0f);
            // The array length has to match the count of 10 handed to Spawn.
            const int kinds[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            Singleton<Item_main>::Get().Spawn(s.pos->x, s.pos->y - 20.0f, kinds, 10);
            Refill_bombs(Type_or_pick2(6) && flag(19));
            bombs_refilled = 1;
            s.hp = s.hp_max;
            death_timer = 0;
            s.since_damage = 0;
            s.refilling = 0;
            // The factor stretches the base time and the product is truncated. State 4 ends when
            // the timer drops below 0, so a value of 150 lasts 151 calls.
            state_timer = static_cast<int>(inv * 150.0f);
            s.state = 4;
            if (Type_or_pick2(8) && flag(26)) Start_special(1);
        } else {
            // fabs folds the symmetric roll onto non-negative values, and the comparison is
            // strict, so a revival value of 0 can never succeed.
            const float roll = std::fabs(Rand_sym_float(1.0f));
            if (u.Value(u.revival) > roll) {
                effect(106, s.pos->x, s.pos->y);
                se(31);
                se(14);
                // A revival spends no life but returns with a single hit point, backed by a full
                // shield gauge.
                s.hp = 1;
                s.shield_gauge = s.shield_gauge_max;
                death_timer = 0;
                s.since_damage = 0;
                s.refilling = 0;
                state_timer = static_cast<int>(inv * 150.0f);
                s.state = 4;
            } else {
                se(31);
                // State 8 then idles for as long as out stays set.
                out = 1;
                s.state = 8;
            }
        }
        break;
    }
    case 2:
        s.hurt = 1;
        Death_effect();
        state_timer = static_cast<int>(inv * 50.0f);
        s.state = 4;
        Lose_power(1.0f);
        if (flag(45)) {
            for (int i = 0; i < 2; ++i) {
                // Gives angles 0 and a quarter turn, so the two lasers start at right angles to
                // each other.
                const double a = i * 3.141592653589 / 2.0;
                Laser_rec& l = lasers->Get_laser(lasers->Spawn_at(s.pos->x, s.pos->y, a, 10.0f, 200.0f));
                l.graphic = 18;
                l.speed = 0.0f;
                l.orbit = 1;
                l.use_move_angle = 1;  // holds its own angle, which the shot step turns
                // The anchor takes the position at the moment of the hit, and speed 0 adds no
                // travel of its own.
                l.anchor_x = s.pos->x;
                l.anchor_y = s.pos->y;
                l.orbit_angle = a;
                l.aux1 = Rand_upto(1) == 0 ? -1 : 1;  // the turning sense
                l.state = -111;
                l.draw_mode = 1.0f;
                l.alpha = 150.0f;
                l.hits_on = 1;
                // Integer division: a power of 25000 gives 350. Lose_power has already run, so the
                // reduced power counts.
                l.value = s.power / 100 + 100;
            }
            se(8);
        }
        break;
    case 3:
        s.hurt = 1;
        // An empty gauge consumes one stocked shield and refills. With no stock left, the gauge
        // stays at 0. Only this branch starts Delete_en; a gauge with something left costs power
        // alone.
        if (s.shield_gauge <= 0) {
            s.shield_gauge = 0;
            if (s.shield_stock > 0) {
                s.shield_stock -= 1;
                s.shield_gauge = s.shield_gauge_max;
            }
            Lose_power(1.0f);
            Shield_effect();
            Singleton<Delete_en>::Get().Start(s.pos->x, s.pos->y, 0, 115);
        } else {
            Shield_effect();
            Lose_power(1.0f);
        }
        state_timer = static_cast<int>(inv * 50.0f);
        s.state = 4;
        break;
    case 4:
        state_timer -= 1;
        // Leaving state 4 also drops any charge in progress, so a charge cannot carry over from
        // before the hit.
        if (state_timer < 0) {
            s.hurt = 0;
            s.state = 0;
            s.charge_flag = 0;
            s.charge = 0;
            gauge_shield = 0;
        }
        break;
    case 5:
        state_timer -= 1;
        if (state_timer < 0) {
            // Same length as the early exit in Move, so both ways out of state 5 give equal time
            // in state 4.
            state_timer = 100;
            s.state = 4;
        }
        break;
    case 7:
        s.hurt = 1;
        Step_bomb();
        if (s.bomb_timer < 0) {
            // Fixed at 50 and not scaled by the invincibility factor, unlike the times after a
            // hit.
            state_timer = 50;
            s.state = 4;
        }
        break;
    case 8:
        // Waits until out is cleared elsewhere. After that, the run's counters and stocks are set
        // back to their starting values.
        if (out) break;
        s.lives = u.Get_life_stock();
        s.score = 0;
        s.point_total = 0;
        s.point_stage = 0;
        s.graze = 0;
        s.special_gauge = 0;
        s.shield_stock = Start_shield_stock();
        s.hp = s.hp_max;
        s.shield_gauge = s.shield_gauge_max;
        Start_bomb(0);
        s.power = power_full;
        Refill_bombs(false);
        break;
    case 9:
        // The charge doubles as the duration: a release at 2000 lasts 200 frames.
        s.charge -= 10;
        if (s.charge <= 0) {
            if (pick2 == 3 && flag(11)) {
                state_timer = 180;
                s.state = 4;
            } else {
                s.state = 0;
            }
            s.charge_flag = 0;
            s.charge = 0;
        }
        break;
    default:
        break;
    }
    // Applies after every case, so whatever a branch did to power, it ends between 0 and
    // power_full.
    s.power = std::clamp(s.power, 0, power_full);
}

void Player_control::Move() {
    Ship_rec& s = *ship;
    const Player_Upgrade& u = up();
    // 1.
    const bool invert_v = Has_event(17) || Has_event(18);
    const bool invert_h = Has_event(16) || Has_event(18);
    const bool force_focus = Has_event(37);
    const bool no_focus = Has_event(36);
    const bool push_down = Has_event(24);
    const bool push_up = Has_event(25);
    const bool inertia = Has_event(40);

    // Restarts the frame count only on a real change. The increment near the end of Move then
    // makes the first frame in a new direction count as 1.
    auto set_direction = [this](int d) {
        if (d != move_dir) dir_frames = 0;
        move_dir = d;
    };

    float vx = 0.0f, vy = 0.0f;
    if (s.state >= 1 && s.state <= 3) {
        // 2.
        set_direction(0);
    } else if (s.state == 5) {
        // 3.
        vy = -2.0f;
        // In the last 30 counts, holding any of buttons 0 to 7 cuts the entry short and hands over
        // to state 4.
        if (state_timer < 30) {
            for (int b = 0; b < 8; ++b) {
                if (held(b)) {
                    s.state = 4;
                    state_timer = 100;
                    break;
                }
            }
        }
        s.pos->y += vy;
        vy = 0.0f;
    } else {
        // 4.
        const bool f = force_focus || (!no_focus && (held(ship_button::slow) || s.state == 7));
        focus = f ? 1 : 0;
        // The factors multiply: focused and slow gives 0.25, and fast on top of that 0.375.
        float g = f ? 0.5f : 1.0f;
        if (s.slow) g *= 0.5f;
        if (s.fast) g *= 1.5f;
        if (s.heavy) g *= 0.66f;
        const float speed = speed_row[Type_index()];
        // 5.
        const bool up_b = held(ship_button::up), down_b = held(ship_button::down);
        const bool left_b = held(ship_button::left), right_b = held(ship_button::right);
        if (up_b) {
            vy = -speed;
        } else if (down_b) {
            vy = speed;
        }
        // Inverted before the pushes are added, so events 24 and 25 keep their own direction.
        if (invert_v) vy = -vy;
        // Keeps diagonals as fast as straight moves: a speed of 4 becomes about 2.83 on each axis.
        const float m = (up_b || down_b) && (left_b || right_b) ? std::sqrt(2.0f) : 1.0f;
        // 6.
        int d = 0;
        if (left_b) {
            vx = -speed;
            d = 1;
        } else if (right_b) {
            vx = speed;
            d = 2;
        }
        if (invert_h && d != 0) {
            vx = -vx;
            // Swaps 1 and 2, so move_dir follows the actual motion and not the button.
            d = 3 - d;
        }
        set_direction(d);
        // 7.
        if (push_down) vy += 1.0f;
        if (push_up) vy -= 0.3f;
        // 8.
        const float F = u.Value(u.movement);
        const float C = boss_slow ? 0.5f : 1.0f;
        // During this bomb g is left out, so focus and the slow, fast and heavy states do not
        // affect the doubled speed. The next branch doubles too, but keeps g.
        if (pick2 == 5 && s.state == 7) {
            vx = vx / m * F * 2.0f * C;
            vy = vy / m * F * 2.0f * C;
        } else if (Any_pick(5) && flag(15) && !held(ship_button::shot)) {
            vx = vx / m * g * F * 2.0f * C;
            vy = vy / m * g * F * 2.0f * C;
        } else {
            vx = vx / m * g * F * C;
            vy = vy / m * g * F * C;
        }
        // 9.
        if (inertia) {
            // The cap also leaves out g, so focus weakens the acceleration and not the top speed.
            // Input adds a tenth of its velocity per frame. Without inertia the stored velocity is
            // zeroed, so the event starts from rest.
            const float cap = speed / m * F * C;
            s.vel->x = std::clamp(s.vel->x + vx / 10.0f, -cap, cap);
            s.vel->y = std::clamp(s.vel->y + vy / 10.0f, -cap, cap);
            s.pos->x += s.vel->x;
            s.pos->y += s.vel->y;
            s.vel->x += s.vel->x >= 0.0f ? -0.05f : 0.05f;
            s.vel->y += s.vel->y >= 0.0f ? -0.05f : 0.05f;
        } else {
            *s.vel = Float_pair{0.0f, 0.0f};
            s.pos->x += vx;
            s.pos->y += vy;
        }
    }
    // 10.
    dir_frames += 1;
    // 11.
    const bool wrap = (s.state == 4 || s.state == 7) && Type_or_pick2(0) && flag(2);
    float ax = play_rect->left + s.pos->x;
    float ay = play_rect->top + s.pos->y;
    ay = std::clamp(ay, play_rect->top, play_rect->bottom);
    s.pos->y = ay - play_rect->top;
    if (wrap) {
        const int w = static_cast<int>(play_w + 1.0f);
        // Adding one width keeps slightly negative positions positive before the modulo. With
        // play_w at 400, w is 401: x = -3 gives 398, x = 403 gives 2, and x = 200 stays 200. The
        // result is a whole number.
        s.pos->x = static_cast<float>(std::abs(static_cast<int>(play_w + s.pos->x + 1.0f) % w));
    } else {
        ax = std::clamp(ax, play_rect->left, play_rect->right);
        s.pos->x = ax - play_rect->left;
    }
}

void Player_control::Step_scripted_move() {
    Ship_rec& s = *ship;
    const double t = script_t;
    const float old_x = s.pos->x;
    // Evaluated from the start point each frame instead of accumulated, so no rounding error
    // builds up. The counter advances afterwards, so the last position uses script_n - 1.
    s.pos->x = static_cast<float>(script_x0 - (script_vx * t - script_ax * t * t / 2.0));
    s.pos->y = static_cast<float>(script_y0 - (script_vy * t - script_ay * t * t / 2.0));
    move_dir = s.pos->x < old_x ? 1 : (s.pos->x > old_x ? 2 : 0);
    script_t += 1;
    if (script_t >= script_n) {
        script_on = 0;
        move_dir = 0;
    }
}

void Player_control::Warp_to_mark() {
    if (flag(54) && mark_on) {
        // A mark is spent by one warp; the next needs a new mark.
        mark_on = 0;
        *ship->pos = *mark_pos;
    }
}

void Player_control::Read_buttons() {
    // Returning here also stops volley from counting while the buttons are locked.
    if (button_lock) return;
    Ship_rec& s = *ship;
    const bool refused = Has_event(28);
    const bool shot_b = held(ship_button::shot);
    const bool bomb_held = held(ship_button::bomb);
    const bool bomb_pressed = pressed(ship_button::bomb);

    auto set_mark = [this, &s] {
        if (flag(54)) {
            mark_on = 1;
            *mark_pos = *s.pos;
        }
    };
    // A bomb press: refused under stage event 28, else the bomb starts.
    auto try_bomb = [&] {
        if (s.bomb[0] != 0 && !bomb_lock && bomb_pressed) {
            if (refused) {
                se(74);
            } else {
                Start_bomb(0);
            }
        }
    };

    // 1. Shooting.
    if (s.state == 0 || s.state == 4) {
        // Holding the bomb button suppresses fire, which keeps charging and shooting apart.
        if (shot_b && !bomb_held) {
            Fire_by_type(0);
            s.shot_held += 1;
            // volley counts frames whether or not the player shoots, so after a long pause the
            // extra pair comes with the first shot.
            if (flag(39) && volley >= 400) {
                for (int j = 0; j < 2; ++j) {
                    Bullet_rec& b = shots->Rec(static_cast<int>(Spawn_shot()));
                    b.vel->x = j == 0 ? -1.0f : 1.0f;
                    b.use_move_angle = 1;
                    b.move_angle = 3.141592653589 / 2.0;
                    b.graphic = 28;
                    b.colour = 0;
                    b.speed = 4.0f;
                    b.state = -111;
                    b.value = s.power / 10;
                    b.radius = 20.0f;
                    b.alpha = 150.0f;
                    b.draw_mode = 2.0f;
                }
                volley = 0;
            }
        }
    }
    if (!shot_b || bomb_held) s.shot_held = 0;
    volley += 1;

    if (s.state == 0) {
        // Focus decides what the button means: focused it is the plain bomb, otherwise the
        // special, or the bomb or mark when the gauge is short.
        if (focus) {
            // 2.
            try_bomb();
        } else if (pick2 == 3) {
            // 3. The charged special of second pick 3.
            if (s.special_gauge < 2000) {
                if (bomb_pressed) {
                    se(74);
                    set_mark();
                }
            } else {
                if (bomb_pressed) se(54);
                if (bomb_held) {
                    const int before = s.charge;
                    s.charge = std::min(s.charge + 200, s.special_gauge);
                    // Sounds once, when the charge crosses one step below full. For a gauge of
                    // 2000 that is the ninth frame, going from 1600 to 1800.
                    if (before < s.special_gauge - 200 && s.charge >= s.special_gauge - 200) se(58);
                } else if (release(ship_button::bomb) == 1) {
                    // Only a full charge fires. An earlier release throws the charge away but
                    // leaves the gauge untouched.
                    if (s.charge >= s.special_gauge) {
                        Warp_to_mark();
                        s.charge_flag = 1;
                        s.state = 9;
                        s.special_gauge = 0;
                        effect(19, s.special_pos->x, s.special_pos->y);
                        se(73);
                    } else if (s.charge > 0) {
                        se(74);
                        s.charge = 0;
                    }
                }
            }
        } else if (s.special_gauge < gauge_full_value) {
            if (Toggle7_applies()) {
                try_bomb();
            } else if (bomb_pressed) {
                set_mark();
            }
        } else if (bomb_pressed && !bomb_lock) {
            // Warps before starting, so the special begins at the mark.
            Warp_to_mark();
            Start_special(0);
        }
    } else if (s.state == 1) {
        // 4. The counter-bomb during the death delay.
        if (s.bomb[0] != 0 && !bomb_lock && bomb_pressed) {
            if (refused) {
                se(2);
            } else {
                s.hp = s.hp_max;
                Start_bomb(0);
            }
        } else if (ship_type == 5 && flag(16) && s.bomb[1] != 0 && !bomb_lock && !refused &&
                   death_timer >= death_delay[Pick2_index()] - 1) {
            s.hp = 1;
            Start_bomb(1);
        }
    }
}

void Player_control::place_option(std::size_t i, float x, float y, int frames) {
    // Indexes beyond the options owned are ignored, so formations may name more places than the
    // ship has.
    if (i < options.size()) options[i]->Start(x, y, frames);
}

void Player_control::Place_options() {
    const Ship_rec& s = *ship;
    const float x = s.pos->x, y = s.pos->y;
    const int f = s.frame;
    const bool fo = focus != 0;
    switch (ship_type) {
    case 3:
        place_option(0, x + (fo ? 30.0f : 60.0f), y, 10);
        place_option(1, x - (fo ? 30.0f : 60.0f), y, 10);
        break;
    case 4: {
        // The vertical swing repeats every 75 frames and the horizontal one every 150. Unfocused,
        // dx runs from 35 to 125; the second option mirrors it.
        const double a = f * 0.08377580409570666;
        const double b = f * 0.04188790204785333;
        const float dx = static_cast<float>(fo ? 35.0 + 30.0 * std::cos(b) : 80.0 + 45.0 * std::cos(b));
        const float dy = static_cast<float>(fo ? 15.0 * std::sin(a) : 25.0 * std::sin(a));
        place_option(0, x + dx, y + dy, 10);
        place_option(1, x - dx, y + dy, 10);
        break;
    }
    case 6:
        for (std::size_t i = 0; i < options.size() && i < 4; ++i) {
            // Reads trail entries 20, 40, 60 and 80, so four options need at least 81 entries. The
            // trail grows only when the ship moves, so these options halt with it.
            const Float_pair& p = *s.trail[20 * (i + 1)];
            options[i]->x = p.x;
            options[i]->y = p.y;
        }
        break;
    case 7:
        if (fo) {
            place_option(0, x + 20, y - 20, 10);
            place_option(1, x - 20, y - 20, 10);
            place_option(2, x + 50, y + 20, 10);
            place_option(3, x - 50, y + 20, 10);
        } else {
            place_option(0, x + 40, y - 20, 10);
            place_option(1, x - 40, y - 20, 10);
            place_option(2, x + 70, y - 40, 10);
            place_option(3, x - 70, y - 40, 10);
        }
        break;
    case 9:
        if (fo) {
            place_option(0, x + 20, y - 30, 10);
            place_option(1, x - 20, y - 30, 10);
            place_option(2, x + 40, y - 30, 10);
            place_option(3, x - 40, y - 30, 10);
        } else {
            place_option(0, x + 40, y - 40, 10);
            place_option(1, x - 40, y - 40, 10);
            place_option(2, x + 70, y, 10);
            place_option(3, x - 70, y, 10);
        }
        break;
    case 11:
        if (fo) {
            place_option(0, x + 20, y, 10);
            place_option(1, x - 20, y, 10);
            place_option(2, x + 40, y, 10);
            place_option(3, x - 40, y, 10);
        } else {
            place_option(0, x + 140, y - 40, 10);
            place_option(1, x - 140, y - 40, 10);
            place_option(2, x + 160, y, 10);
            place_option(3, x - 160, y, 10);
        }
        break;
    case 12:
    case 13:
    case 14: {
        if (s.power < 10000) break;
        // Two options per 10000 power, up to eight. Below 10000 no new goal is set.
        const int n = s.power >= 40000 ? 8 : s.power >= 30000 ? 6 : s.power >= 20000 ? 4 : 2;
        for (int i = 0; i < n; ++i) {
            if (aim != nullptr) {
                // Spaces the n options evenly on an ellipse that turns once in 100 frames, centred
                // 150 below the target.
                const double t = f * 0.06283185307178 + i * 6.283185307178 / n;
                const double r = fo ? 40.0 : 150.0;
                place_option(static_cast<std::size_t>(i), static_cast<float>(aim->x - r * std::sin(t)),
                             static_cast<float>(aim->y + 150.0 + 60.0 * std::cos(t)), 60);
            } else {
                const float* o = formation_12[i];
                place_option(static_cast<std::size_t>(i), x + (fo ? o[0] : o[2]), y + (fo ? o[1] : o[3]), 60);
            }
        }
        break;
    }
    default:
        break;
    }
    // Two steps a frame of a move restarted every frame. The first step of a fresh move stands still
    // (Smooth_move's law), so at rest an option closes 2/n - 1/n^2 of its gap a frame: 19% on a
    // 10-frame formation, 3.3% on a 60-frame one.
    for (auto& o : options) {
        o->Update();
        o->Update();
    }
}

void Player_control::Record_trail() {
    Ship_rec& s = *ship;
    const Float_pair& newest = *s.trail[0];
    // A resting ship adds nothing, so entries measure movement and not time.
    if (newest.x == s.pos->x && newest.y == s.pos->y) return;
    // Moves the oldest entry to the front, [A,B,C,D] becoming [D,A,B,C], and its storage is then
    // overwritten with the new position. The trail must not be empty.
    std::rotate(s.trail.rbegin(), s.trail.rbegin() + 1, s.trail.rend());
    *s.trail[0] = *s.pos;
}

void Player_control::Move_zone_markers() {
    const Ship_rec& s = *ship;
    if (Type_or_pick2(2) && flag(6) && s.frame % 10 == 0) {
        // Restarted every 10 frames with a 10-frame move, so the marker keeps heading for a recent
        // position of the target, or of the ship without one.
        const Float_pair& p = aim != nullptr ? *aim : *s.pos;
        zones[0]->Start(p.x, p.y, 10);
    }
    if (Any_pick(2) && flag(7) && s.frame % 300 == 0) {
        // Centre plus a symmetric random offset of the same size covers the whole field, from 0 to
        // twice half_w.
        const float tx = half_w + Rand_sym_float(half_w);
        const float ty = play_h / 2.0f + Rand_sym_float(play_h / 2.0f);
        zones[1]->Start(tx, ty, 300);
    }
    if (ship_type == 2 && flag(8)) {
        // Written directly, so this marker sticks to the ship without a glide.
        zones[2]->x = s.pos->x;
        zones[2]->y = s.pos->y;
    }
    for (auto& z : zones) z->Update();
}

void Player_control::Death_effect() { effect(53, play_w / 2.0f, play_h / 2.0f, 17.0); }
