/*
 * Applies gains and losses to the ship's HP, shield, power, bombs, lives, special gauge and score,
 * and runs the small score popups. Take_damage sends a hit to the dodge, the power loss, the
 * shield or the HP, and leaves the outcome in state. It also clears since_damage and refilling,
 * the pair that Refill_shield uses to wait and then fill the gauge. Items pass through
 * Pick_up_item, which adds first and clamps afterwards.
 */
#include <algorithm>
#include <cstdint>

#include "data/Player_Upgrade.h"
#include "effects/Effect_main.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "player/Player_control.h"
#include "core/Random.h"
#include "services/Sound_control.h"

namespace {

const Player_Upgrade& up() { return Singleton<Player_Upgrade>::Get(); }
bool flag(int n) { return up().Get_flag(n) != 0; }
void se(int slot) { Singleton<Sound_control>::Get().Play_se(slot, 255); }
void effect(int kind, float x, float y, double d1 = 0.0) { Singleton<Effect_main>::Get().Enter(kind, x, y, d1); }

// Callers add in 64 bits and clamp here, so a large gain stops at score_max instead of wrapping to
// a negative score.
int clamp_score(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, Player_control::score_max)); }

// The bomb kind of a roll 0-100: 0-84 plain, 85-93 shield, 94-97 power, 98-100 shield and power.
int bomb_kind_of(int r) { return r <= 84 ? 1 : r <= 93 ? 4 : r <= 97 ? 3 : 2; }

}  // namespace

// Returns 1 when the hit was used up, even by a dodge, and 0 when the ship's state ignores it. The
// order of the steps decides which defence answers first.
std::uint8_t Player_control::Take_damage(int damage, std::uint8_t event_hit, std::uint8_t kill) {
    Ship_rec& s = *ship;
    const Player_Upgrade& u = up();
    const float inv = u.Get_invincibility_factor();
    const bool toggle5 = Toggle5_applies();
    // 1. The dodge of upgrade 56, tried only when a hit could land.
    if (flag(56) && s.state == 0 && ((s.shield_gauge <= 0 && s.shield_stock <= 0) || toggle5)) {
        // Passes for 33 of the 101 possible rolls. The dodge still counts in hits_taken but gives
        // only half the usual timer, 25 at factor 1. It returns before the refill timers are
        // cleared, so the shield's wait goes on.
        if (Rand_upto(100) < 33) {
            se(79);
            s.hurt = 1;
            s.hits_taken += 1;
            state_timer = static_cast<int>(inv * 50.0f * 0.5f);
            s.state = 4;
            return 1;
        }
    }
    // 2.
    float g = static_cast<float>(damage) * u.Value(u.damage_taken);
    if (ship_type == 11 && flag(35)) g = static_cast<float>(static_cast<int>(g) / 2);
    // 3.
    if (s.state != 0) return 0;
    // 4.
    s.hurt = 1;
    // The wait must be zeroed before step 8, which with flag 44 credits half of refill_delay. A
    // delay of 3600 then starts at 1800, and only for hits that reach the HP and not the shield.
    s.since_damage = 0;
    s.refilling = 0;
    s.charge = 0;
    se(28);
    // 5. An event hit costs power and nothing else.
    if (event_hit) {
        Shield_effect();
        Lose_power(6.0f);
        state_timer = static_cast<int>(inv * 50.0f);
        s.hits_taken += 1;
        s.state = 4;
        return 1;
    }
    // 6. The shield takes it.
    if ((s.shield_gauge > 0 || s.shield_stock > 0) && !kill && !Has_event(14) && !toggle5) {
        // A stock alone, with the gauge at 0, is enough to enter here. The gauge may go below
        // zero, as 300 less 500 leaves -200, and the stock is not touched in this step.
        s.shield_gauge -= static_cast<int>(g);
        s.hits_taken += 1;
        s.state = 3;
        return 1;
    }
    // 7.
    if (toggle5 || kill) {
        // Written directly and not through Add_hp, whose flag 51 rule could otherwise leave the
        // ship at 1 HP.
        s.hp = 0;
    } else if (flag(36)) {
        // Flag 36 lets 85 percent through: g = 1000 takes 850 HP.
        Add_hp(static_cast<int>(g * 85.0f / -100.0f));
    } else {
        Add_hp(static_cast<int>(-g));
    }
    // 8.
    if (flag(44)) s.since_damage += s.refill_delay / 2;
    // 9.
    if (s.hp < 1) {
        // Levels out any negative HP. A fatal hit returns here and is not added to hits_taken.
        s.hp = 0;
        s.state = 1;
        death_timer = 0;
        return 1;
    }
    s.hits_taken += 1;
    s.state = 2;
    return 1;
}

void Player_control::Shield_effect() {
    if (ship_type > 14) {
        Sys_Print_debug(L"自機の種類が異常です\n");
        return;
    }
    // Types 0, 2 and 4 pass 0.0 to the effect and the others 1.0.
    const bool zero = ship_type == 0 || ship_type == 2 || ship_type == 4;
    effect(55, ship->pos->x, ship->pos->y, zero ? 0.0 : 1.0);
}

void Player_control::Add_hp(int n) {
    Ship_rec& s = *ship;
    const int before = s.hp;
    // HP may fall below zero here; Take_damage turns that into a death. The sum is 64-bit to avoid
    // overflow.
    s.hp = static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(s.hp) + n, INT32_MIN, INT32_MAX));
    // With flag 51, a ship at 90000 HP or more survives one blow: 90000 less 100000 leaves 1. The
    // starting HP matters, so it is saved before the change.
    if (flag(51) && before >= 90000 && s.hp <= 0) s.hp = 1;
    s.hp = std::min(s.hp, s.hp_max);
}

void Player_control::Add_score(int n, std::uint8_t shield_bonus) {
    Ship_rec& s = *ship;
    s.score = clamp_score(static_cast<std::int64_t>(s.score) + n);
    // This path does not compare the stock with Shield_stock_limit, so a bonus can lift it above
    // the limit.
    if (shield_bonus && n > 0 && flag(58)) Add_shield_stock();
}

void Player_control::Add_special(int n) {
    Ship_rec& s = *ship;
    const int before = s.special_gauge;
    int gain = n;
    if (flag(55)) {
        // Flag 55 quarters the gain but keeps it at 1 or more: 10 gives 2, and 3 gives 1.
        gain = static_cast<int>(static_cast<float>(n) * 0.25f);
        if (gain <= 0) gain = 1;
    }
    s.special_gauge = std::clamp(s.special_gauge + gain, 0, gauge_full_value);
    // True only on the call that fills the gauge, so gains on an already full gauge do not repeat
    // the sound or the rewards.
    if (before < gauge_full_value && s.special_gauge == gauge_full_value) {
        se(58);
        if (s.state == 0 && Any_pick(4) && flag(14)) {
            se(66);
            gauge_shield = 1;
            state_timer = 240;
            s.state = 4;
        }
        // Needs 600 counted in since_full and restarts that count, which spaces out repeated
        // triggers.
        if (flag(55) && since_full >= 600) {
            gauge_full = 1;
            since_full = 0;
            se(7);
            effect(78, 0.0f, 0.0f);
        }
    }
}

void Player_control::Graze() {
    const Player_Upgrade& u = up();
    se(48);
    ship->graze += 1;
    // A rate of 1.2 with upgrade 1.0 gives 120, which Add_special cuts to 30 under flag 55.
    Add_special(static_cast<int>(graze_rate[Pick2_index()] * 100.0f * u.Value(u.graze)));
}

void Player_control::Refill_shield() {
    Ship_rec& s = *ship;
    const int limit = Shield_stock_limit();
    // 1.
    if (!s.refilling && s.since_damage >= s.refill_delay) {
        // Starts a refill only if there is something to gain: a gauge below its maximum or a stock
        // below the limit.
        if (s.shield_gauge < s.shield_gauge_max || s.shield_stock < limit) {
            s.refilling = 1;
            se(54);
        }
    }
    // 2.
    if (s.refilling) {
        if (s.shield_gauge < s.shield_gauge_max) {
            s.shield_gauge += (Any_pick(6) && flag(20)) ? s.shield_gauge_max : s.refill_rate;
            // Holds only when the gauge is within one step of full, so the effect announces the
            // end: at maximum 30000 and rate 100 it shows at 29900. A refill done in one go skips
            // it.
            if (s.shield_gauge < s.shield_gauge_max && s.shield_gauge >= s.shield_gauge_max - s.refill_rate) {
                static constexpr bool zero_value[15] = {true,  false, true,  false, true,  false, false, true,
                                                        true,  false, true,  true,  false, false, false};
                // This table differs from the one in Add_shield_stock for types 7 and 10 to 14, so
                // the two cannot be merged without changing the effects.
                const bool zero = ship_type < type_count && zero_value[ship_type];
                effect(57, s.pos->x, s.pos->y, zero ? 0.0 : 1.0);
            }
        }
        if (s.shield_gauge >= s.shield_gauge_max) {
            // Below the limit a full gauge is traded for a stock, which empties the gauge and
            // starts the wait again. At the limit the gauge is capped and refilling stays set
            // until something clears it.
            if (s.shield_stock < limit) {
                Add_shield_stock();
            } else {
                s.shield_gauge = s.shield_gauge_max;
            }
        }
    }
    // 3.
    if (!s.refilling && game_state == 2) s.since_damage += 1;
}

void Player_control::Add_shield_stock() {
    Ship_rec& s = *ship;
    static constexpr bool zero_value[15] = {true,  false, true,  false, true,  false, false, false,
                                            true,  false, false, false, true,  true,  true};
    const bool zero = ship_type < type_count && zero_value[ship_type];
    effect(57, s.pos->x, s.pos->y, zero ? 0.0 : 1.0);
    // The limit is left to the caller: Refill_shield and Complete_refill check it first.
    s.shield_stock += 1;
    s.shield_gauge = 0;
    s.since_damage = 0;
    s.refilling = 0;
    if (Type_or_pick2(5) && flag(17)) Add_hp(s.hp_max / 2);
}

void Player_control::Complete_refill() {
    Ship_rec& s = *ship;
    // Does nothing unless a refill is already under way, so a ship still waiting gains nothing.
    if (!s.refilling) return;
    s.shield_gauge = s.shield_gauge_max;
    if (s.shield_stock < Shield_stock_limit()) Add_shield_stock();
}

void Player_control::Add_refill_time(int n) { ship->since_damage += n; }

void Player_control::Lose_power(float weight) {
    const Player_Upgrade& u = up();
    Ship_rec& s = *ship;
    // At an upgrade factor of 1, weight 6 takes 15000: 20000 becomes 5000, and 10000 stops at 0.
    s.power = std::clamp(s.power + static_cast<int>(u.Value(u.power_loss) * -2500.0f * weight), 0, power_full);
}

std::uint8_t Player_control::Add_bomb(int kind) {
    const Player_Upgrade& u = up();
    // The array size bounds the upgrade value, so a larger capacity cannot index past the slots. A
    // slot holding 0 is free, and 0 is returned when none is.
    const int capacity = std::min(u.Value(u.bomb_capacity), Ship_rec::bomb_slot_count);
    for (int i = 0; i < capacity; ++i) {
        auto& slot = ship->bomb[static_cast<std::size_t>(i)];
        if (slot == 0) {
            slot = kind;
            se(64);
            return 1;
        }
    }
    return 0;
}

void Player_control::Add_random_bomb() {
    // Rnd_Get(100) answers 0-100; 100 belongs with 98-99, as for the bomb item.
    Add_bomb(bomb_kind_of(Rand_upto(100)));
}

int Player_control::Get_bomb_count() const {
    const Player_Upgrade& u = up();
    // The first empty slot ends the count, so the answer is right only while bombs are packed from
    // slot 0 upward.
    const int limit = std::min(u.Value(u.bomb_capacity), Ship_rec::bomb_slot_count);
    for (int i = 0; i < limit; ++i) {
        if (ship->bomb[static_cast<std::size_t>(i)] == 0) return i;
    }
    return u.Value(u.bomb_capacity);
}

void Player_control::Add_life() {
    se(47);
    effect(59, 0.0f, 0.0f);
    ship->lives += 1;
    life_gained = 1;
}

void Player_control::Pick_up_item(int kind) {
    if (kind < 0 || kind > 7) {
        Sys_Print_debug(kind == -1 ? L"ITEM_ERROR\n" : L"ＩＴＥＭ　ＥＲＲＯＲ\n");
        return;
    }
    item_gained = 1;
    const Player_Upgrade& u = up();
    Ship_rec& s = *ship;
    // Kept for the threshold check at the end, which compares power before and after the item.
    const int old_power = s.power;
    const bool full = s.power >= power_full;
    std::int64_t score = 0;
    switch (kind) {
    case 0:
        if (full) {
            s.point_total += 1;
            s.point_stage += 1;
            score = 100;
        } else {
            s.power += static_cast<int>(u.Value(u.item_power) * 50.0f);
        }
        break;
    case 1:
        if (full) {
            s.point_total += 5;
            s.point_stage += 5;
            score = 500;
        } else {
            s.power += static_cast<int>(u.Value(u.item_power) * 500.0f);
        }
        break;
    case 2:
        s.point_total += 1;
        s.point_stage += 1;
        score = 500;
        break;
    case 3: {
        int count = 1;
        if (Any_pick(10) && flag(30) && Rand_upto(100) < 20) count = 2;
        // The result of Add_bomb is not used, so the score is given even when all slots are taken.
        for (int i = 0; i < count; ++i) Add_bomb(bomb_kind_of(Rand_upto(100)));
        score = 100000;
        break;
    }
    case 4:
        Add_life();
        score = 1000000;
        break;
    case 5:
        s.power += power_full;
        score = 10000;
        break;
    case 6:
        // Pays the chain before raising it: a chain of 5 scores 5 and becomes 10. From 0 it takes
        // 200 items to reach the cap of 1000.
        score = chain;
        chain_timer = 0;
        Add_popup(s.pos->x, s.pos->y + 20.0f, chain);
        chain = std::min(chain + 5, 1000);
        chain_bonus = 1;
        break;
    case 7:
        s.point_total += 5;
        s.point_stage += 5;
        score = 500;
        break;
    default:
        break;
    }
    s.score = clamp_score(s.score + score);
    s.power = std::min(s.power, power_full);
    // Each 10000 crossed upward sounds once: 9990 to 10040 triggers the first step. The full-power
    // branch is reached only because power_full falls on one of these steps.
    for (int step = 10000; step <= power_full; step += 10000) {
        if (old_power < step && s.power >= step) {
            if (step == power_full) {
                se(33);
                effect(58, 0.0f, 0.0f);
                full_power = 1;
            } else {
                se(32);
            }
        }
    }
    // Bombs and lives have their own sounds in Add_bomb and Add_life.
    if (kind != 3 && kind != 4) se(46);
}

void Player_control::Add_popup(float x, float y, int value) {
    Popup_rec* p = nullptr;
    // Reuses the first dead record, so the list grows only when all its records are live.
    for (auto& q : popups) {
        if (!q->live) {
            p = q.get();
            break;
        }
    }
    if (p == nullptr) {
        popups.push_back(std::make_unique<Popup_rec>());
        p = popups.back().get();
    }
    *p = Popup_rec{x, y, value, 1, 0};
}

void Player_control::Age_popups() {
    for (auto& p : popups) {
        if (!p->live) continue;
        p->age += 1;
        if (p->age >= 50) p->live = 0;
    }
}

void Player_control::Draw_popups() {
    for (auto& p : popups) {
        // The chain grows by fives, so this draws only 10 and multiples of 100, which include 0.
        // The rest still age and hold their record.
        if (!p->live || !(p->value % 100 == 0 || p->value == 10)) continue;
        // Fades from 150 at age 0 to 3 at age 49; Age_popups ends the popup at 50, where it would
        // reach 0.
        Gfx_Set_blend(1, 150 - 3 * p->age);
        const int x = static_cast<int>(p->x), y = static_cast<int>(p->y);
        if (p->value == 1000) {
            Fnt_Draw_format_font(x, y, Gfx_Make_color(200, 0, 0), font, L"ＭＡＸ");
        } else {
            Fnt_Draw_format_font(x, y, Gfx_Make_color(255, 255, 255), font, L"%d", p->value);
        }
        Gfx_Set_blend(0, 0);
    }
}
