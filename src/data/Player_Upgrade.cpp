/*
 * Turns upgrade levels and flags, taken from the save record or from a replay header, into the
 * player's stats. Each stat has a base and an upgraded value, up. Reset_stats loads flag and level
 * and sets up to base, Apply_levels adds the effect of each kind, Apply_flags adds what depends on
 * the chosen characters, and the level total comes last. The apply steps change up in place, so
 * each needs a fresh reset before it runs again.
 */
#include "data/Player_Upgrade.h"

#include <cstdint>
#include <limits>

#include "data/Replay_main.h"
#include "data/SAVE_dat.h"

namespace {

using PU = Player_Upgrade;

// How a kind changes its stat: U is up, B is base and v is the level value plus the kind-37 share.
// Rules that scale by B let two kinds on one stat, such as 3 and 9 on shot_damage, add up without
// compounding.
enum class Rule {
    add_int_b,        // U += int(v x B), integer stats
    add_b,            // U += v x B
    sub_b_floor_min,  // U -= v x B, below 0 gives 0.001
    sub_floor_min,    // U -= v, below 0 gives 0.001
    sub_b_floor_0,    // U -= v x B, below 0 gives 0
    sub_b,            // U -= v x B
    sub,              // U -= v
    set,              // U = v
    grow,             // U += v x U
};

// One upgrade kind, its index being the index into level. Exactly one of f and i is set: i for
// integer stats with add_int_b, f for the others. Apply_levels tests i and then uses f without a
// further check, so a row with neither would dereference a null member pointer.
struct Kind_row {
    float slope;
    float bonus;  // scales the kind-37 bonus
    Rule rule;
    PU::Stat<float> PU::* f;
    PU::Stat<std::int32_t> PU::* i;
};

constexpr Kind_row kinds[PU::kind_count] = {
    {0.025f, 1.5f, Rule::add_int_b, nullptr, &PU::max_hp},                  // 0
    {0.025f, 1.5f, Rule::add_int_b, nullptr, &PU::shield_gauge_max},        // 1
    {0.1f, 1.0f, Rule::add_b, &PU::refill_rate, nullptr},                   // 2
    {0.01f, 0.5f, Rule::add_b, &PU::shot_damage, nullptr},                  // 3
    {0.04f, 1.0f, Rule::add_b, &PU::graze_radius, nullptr},                 // 4
    {0.05f, 1.0f, Rule::add_b, &PU::item_radius, nullptr},                  // 5
    {0.01f, 0.5f, Rule::sub_b_floor_min, &PU::damage_taken, nullptr},       // 6
    {0.03f, 0.25f, Rule::sub_b_floor_min, &PU::item_speed, nullptr},        // 7
    {0.03f, 1.0f, Rule::sub_b_floor_min, &PU::route, nullptr},              // 8
    {0.02f, 0.5f, Rule::add_b, &PU::shot_damage, nullptr},                  // 9
    {0.025f, 1.0f, Rule::sub_b_floor_min, &PU::refill_delay, nullptr},      // 10
    {0.03f, 1.0f, Rule::add_b, &PU::invincibility, nullptr},                // 11
    {0.05f, 1.0f, Rule::add_b, &PU::item_line, nullptr},                    // 12
    {0.04f, 0.3f, Rule::sub_floor_min, &PU::hit_radius, nullptr},           // 13
    {0.015f, 0.5f, Rule::sub_b_floor_min, &PU::damage_taken, nullptr},      // 14
    {0.075f, 1.0f, Rule::add_b, &PU::ring_growth, nullptr},                 // 15
    {0.05f, 1.0f, Rule::add_b, &PU::item_power, nullptr},                   // 16
    {0.05f, 1.0f, Rule::add_b, &PU::earning, nullptr},                      // 17
    {0.075f, 1.0f, Rule::add_b, &PU::graze, nullptr},                       // 18
    {0.0075f, 2.0f, Rule::set, &PU::critical, nullptr},                     // 19
    {0.01f, 1.0f, Rule::set, &PU::revival, nullptr},                        // 20
    {0.03f, 1.0f, Rule::set, &PU::kept_earnings, nullptr},                  // 21
    {0.02f, 1.0f, Rule::sub, &PU::power_loss, nullptr},                     // 22
    {0.03f, 1.0f, Rule::add_b, &PU::death_delay, nullptr},                  // 23
    {0.00015f, 1.0f, Rule::set, &PU::kill_heal, nullptr},                   // 24
    {0.015f, 1.0f, Rule::set, &PU::no_shot, nullptr},                       // 25
    {0.075f, 1.5f, Rule::add_int_b, nullptr, &PU::shield_gauge_max},        // 26
    {0.1f, 1.0f, Rule::add_b, &PU::route, nullptr},                         // 27
    {0.00075f, 1.0f, Rule::set, &PU::drain, nullptr},                       // 28
    {0.025f, 1.0f, Rule::add_b, &PU::shot_radius, nullptr},                 // 29
    {0.075f, 1.5f, Rule::add_int_b, nullptr, &PU::max_hp},                  // 30
    {0.05f, 1.0f, Rule::grow, &PU::special_invincibility, nullptr},         // 31
    {0.01f, 1.0f, Rule::sub_b_floor_0, &PU::event_value, nullptr},          // 32
    {0.02f, 0.5f, Rule::set, &PU::level_up, nullptr},                       // 33
    {0.05f, 1.0f, Rule::add_b, &PU::target_radius, nullptr},                // 34
    {0.01f, 1.0f, Rule::sub_b, &PU::boss_phase, nullptr},                   // 35
    {0.04f, 0.25f, Rule::set, &PU::homing, nullptr},                        // 36
    {0.025f, 0.0f, Rule::set, &PU::kind37_value, nullptr},                  // 37
};

// Indexed by the second pick, as Get_start_bombs does.
constexpr std::int32_t start_bombs_by_pick[15] = {3, 2, 3, 3, 3, 4, 2, 3, 2, 3, 2, 4, 5, 5, 5};

// int(v x B) added to an integer stat. Levels come from files, so a huge one must saturate
// instead of overflowing the conversion or the sum.
std::int32_t add_saturated(std::int32_t u, float delta) {
    // The limits are held as double because float cannot represent 2147483647 and would round it
    // up to 2147483648, which no longer fits the integer.
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    double d = static_cast<double>(delta);
    // Only NaN differs from itself. It would pass both comparisons of the clamp unchanged, and
    // converting it to an integer is undefined, so it counts as no change.
    if (!(d == d)) d = 0.0;
    d = d < lo ? lo : (d > hi ? hi : d);
    // The cast drops the fraction, and the sum is made in 64 bits so that two values near the
    // 32-bit limit cannot overflow before the checks below.
    const std::int64_t sum = static_cast<std::int64_t>(u) + static_cast<std::int64_t>(d);
    if (sum < static_cast<std::int64_t>(lo)) return std::numeric_limits<std::int32_t>::min();
    if (sum > static_cast<std::int64_t>(hi)) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(sum);
}

const Save_rec& saved() { return Singleton<SAVE_dat>::Get().save_rec; }
std::array<std::uint8_t, PU::flag_count> saved_upgrade_flags() { return saved().upgrade_flag; }
std::array<std::uint16_t, PU::kind_count> saved_upgrade_levels() { return saved().upgrade_level; }
std::uint8_t saved_toggle5() { return saved().option_toggle_5; }

}  // namespace

// No characters are known yet, so Apply_flags is not run; flag 37 is the one effect there that
// needs no pick, and it is added by hand. The total is worked out last because Reset_stats leaves
// it at 0.
Player_Upgrade::Player_Upgrade() {
    upgrades_off = 0;
    Reset_stats(false);
    Apply_levels();
    if (flag[37] != 0) shield_stock.up += 1;
    Calc_total_lv(false);
}

bool Player_Upgrade::toggle5_applies(bool alt) const {
    const bool saved = saved_toggle5() != 0;
    return alt ? (saved || replay_toggle != 0) : saved;
}

// Overwrites the working flag and level with copies, from the replay arrays when alt is true and
// from the save record otherwise. Later changes to either source show only after another load.
void Player_Upgrade::Load_levels(bool alt) {
    if (alt) {
        flag = replay_flag;
        level = replay_level;
    } else {
        flag = saved_upgrade_flags();
        level = saved_upgrade_levels();
    }
}

// Adds all levels plus 25 for each flag that is set: levels 10 and 30 with two flags give 90. The
// sum keeps its low 16 bits, read as signed.
std::int16_t Player_Upgrade::Total_of(const std::array<std::uint8_t, flag_count>& flags,
                                      const std::array<std::uint16_t, kind_count>& levels) {
    std::uint32_t total = 0;
    for (std::uint16_t l : levels) total += l;
    for (std::uint8_t f : flags) total += f != 0 ? 25u : 0u;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(total));
}

void Player_Upgrade::Calc_total_lv(bool alt) {
    Load_levels(alt);
    total_lv.up = Total_of(flag, level);
}

void Player_Upgrade::Reset_stats(bool alt) {
    flag.fill(0);
    level.fill(0);
    // Called here for its side effect: it loads flag and level, which Apply_levels reads next. The
    // total it computes is overwritten with 0 further down, so each caller computes it again at
    // the end.
    Calc_total_lv(alt);

    life_stock.base = toggle5_applies(alt) ? 4 : 2;
    max_hp.base = 100000;
    shield_stock.base = 2;
    shield_gauge_max.base = 100000;
    refill_rate.base = 1.0f;
    refill_delay.base = 1.0f;
    bomb_capacity.base = 5;
    start_bomb_addend.base = 0;
    shot_damage.base = 1.0f;
    damage_taken.base = 1.0f;
    movement.base = 1.0f;
    hit_radius.base = 1.0f;
    graze_radius.base = 1.0f;
    item_radius.base = 1.0f;
    shot_radius.base = 1.0f;
    for (int i = 0; i < 15; ++i) start_bombs.base[i] = start_bombs_by_pick[i];
    total_lv.base = 0;
    graze.base = 1.0f;
    route.base = 1.0f;
    invincibility.base = 1.0f;
    special_invincibility.base = 1.0f;
    death_delay.base = 1.0f;
    item_speed.base = 1.0f;
    item_line.base = 1.0f;
    earning.base = 1.0f;
    event_value.base = 1.0f;
    ring_growth.base = 1.0f;
    item_power.base = 1.0f;
    critical.base = 0.0f;
    revival.base = 0.0f;
    kept_earnings.base = 0.0f;
    power_loss.base = 1.0f;
    kill_heal.base = 0.0f;
    no_shot.base = 0.0f;
    drain.base = 0.0f;
    level_up.base = 0.0f;
    target_radius.base = 1.0f;
    boss_phase.base = 1.0f;
    homing.base = 0.0f;
    kind37_value.base = 0.0f;

    // Every upgraded value starts from its base, the level-point total included.
    life_stock.up = life_stock.base;
    max_hp.up = max_hp.base;
    shield_stock.up = shield_stock.base;
    shield_gauge_max.up = shield_gauge_max.base;
    refill_rate.up = refill_rate.base;
    refill_delay.up = refill_delay.base;
    bomb_capacity.up = bomb_capacity.base;
    start_bomb_addend.up = start_bomb_addend.base;
    shot_damage.up = shot_damage.base;
    damage_taken.up = damage_taken.base;
    movement.up = movement.base;
    hit_radius.up = hit_radius.base;
    graze_radius.up = graze_radius.base;
    item_radius.up = item_radius.base;
    shot_radius.up = shot_radius.base;
    start_bombs.up = start_bombs.base;
    total_lv.up = total_lv.base;
    graze.up = graze.base;
    route.up = route.base;
    invincibility.up = invincibility.base;
    special_invincibility.up = special_invincibility.base;
    death_delay.up = death_delay.base;
    item_speed.up = item_speed.base;
    item_line.up = item_line.base;
    earning.up = earning.base;
    event_value.up = event_value.base;
    ring_growth.up = ring_growth.base;
    item_power.up = item_power.base;
    critical.up = critical.base;
    revival.up = revival.base;
    kept_earnings.up = kept_earnings.base;
    power_loss.up = power_loss.base;
    kill_heal.up = kill_heal.base;
    no_shot.up = no_shot.base;
    drain.up = drain.base;
    level_up.up = level_up.base;
    target_radius.up = target_radius.base;
    boss_phase.up = boss_phase.base;
    homing.up = homing.base;
    kind37_value.up = kind37_value.base;
}

// Three straight pieces that meet at levels 10 and 99: s per level up to 10, 5s spread over the
// next 89 levels, then 5s per level. With s = 0.025, level 10 gives 0.25, level 99 gives 0.375 and
// level 100 gives 0.5. An unknown kind gives 0.
float Player_Upgrade::Level_value(int n, int kind) {
    if (kind < 0 || kind >= kind_count) return 0.0f;
    const float s = kinds[kind].slope;
    const float step_mid = 5.0f * s / 89.0f;
    const float at_10 = 10.0f * s;
    const float step_high = 5.0f * s;
    const float at_99 = 15.0f * s;
    if (n <= 10) return s * static_cast<float>(n);
    if (n <= 99) return at_10 + static_cast<float>(n - 10) * step_mid;
    return at_99 + static_cast<float>(n - 99) * step_high;
}

// The extra share that kind 37 lends to another kind, in percent. With kinds 0 and 37 both at
// level 10 it is 0.25 x 100 x 0.25 x 1.5 = 9.375. Kind 37 has a bonus factor of 0 and so does not
// raise itself.
float Player_Upgrade::Bonus_value(int kind) const {
    const float own = kind >= 0 && kind < kind_count ? Level_value(level[kind], kind) : 0.0f;
    const float v = own * 100.0f * Level_value(level[37], 37);
    if (kind < 0 || kind >= kind_count) return v;
    return v * kinds[kind].bonus;
}

// Runs through the kinds in rising order, which matters where two share a stat: kind 8 may already
// have floored route when kind 27 adds to it. In the example of Bonus_value, v is 0.25 + 0.09375 =
// 0.34375 and max_hp goes from 100000 to 134375.
void Player_Upgrade::Apply_levels() {
    for (int k = 0; k < kind_count; ++k) {
        const Kind_row& row = kinds[k];
        const float b = Bonus_value(k) / 100.0f;
        const float l = Level_value(level[k], k);
        const float v = l + b;
        if (row.i != nullptr) {
            Stat<std::int32_t>& st = this->*row.i;
            st.up = add_saturated(st.up, v * static_cast<float>(st.base));
            // Integer rows have a null f, so they must leave before the float stat is bound.
            continue;
        }
        Stat<float>& st = this->*row.f;
        switch (row.rule) {
            case Rule::add_b: st.up = st.up + v * st.base; break;
            case Rule::sub_b_floor_min:
                st.up = st.up - v * st.base;
                // Only a negative result is replaced: 1 - 1.2 becomes 0.001, while a small
                // positive value such as 0.0005 stays as it is.
                if (st.up < 0.0f) st.up = 0.001f;
                break;
            case Rule::sub_floor_min:
                // Takes v off directly, without scaling by the base; the two agree as long as the
                // base is 1.
                st.up = st.up - v;
                if (st.up < 0.0f) st.up = 0.001f;
                break;
            case Rule::sub_b_floor_0:
                st.up = st.up - v * st.base;
                if (st.up < 0.0f) st.up = 0.0f;
                break;
            case Rule::sub_b: st.up = st.up - v * st.base; break;
            case Rule::sub: st.up = st.up - v; break;
            case Rule::set: st.up = v; break;
            // Scales by the current value rather than the base, so a second grow kind on the same
            // stat would compound.
            case Rule::grow: st.up = st.up + v * st.up; break;
            case Rule::add_int_b: break;
        }
    }
}

// Adds the flag effects that change a stat; flags without a case alter nothing here. The
// conditions differ in which picks count: flag 18 looks at the ship alone, 21 and 33 at the ship
// or second pick, 34 at all three.
void Player_Upgrade::Apply_flags(std::int32_t ship, std::int32_t pick2, std::int32_t pick3) {
    const auto any = [&](std::int32_t p) { return ship == p || pick2 == p || pick3 == p; };
    for (int n = 0; n < flag_count; ++n) {
        if (flag[n] == 0) continue;
        switch (n) {
            case 1:
                // True when at least one of the three picks is character 0.
                if (!(ship != 0 && pick2 != 0 && pick3 != 0)) shield_stock.up += 2;
                break;
            case 18:
                if (ship == 6) shield_stock.up += 4;
                break;
            case 21:
                if (ship == 7 || pick2 == 7) bomb_capacity.up += 2;
                break;
            case 33:
                if (ship == 11 || pick2 == 11) life_stock.up += 1;
                break;
            case 34:
                if (any(11)) start_bomb_addend.up += 1;
                break;
            case 37: shield_stock.up += 1; break;
            case 62:
                if (pick2 >= 12 && pick2 <= 14) start_bomb_addend.up -= 3;
                break;
            default: break;
        }
    }
}

void Player_Upgrade::Set_up(std::int32_t ship, std::int32_t pick2, std::int32_t pick3) {
    Reset_stats(false);
    Apply_levels();
    Apply_flags(ship, pick2, pick3);
    // Reset_stats cleared the total, so it is restored from the save record here.
    Calc_total_lv(false);
}

void Player_Upgrade::Start_replay(const Replay_header& h, std::int32_t ship, std::int32_t pick2,
                                  std::int32_t pick3) {
    // The header's values must be in the replay arrays before Reset_stats(true), which reads
    // flags, levels and the toggle from them. The save record itself is not written.
    for (int n = 0; n < flag_count; ++n) replay_flag[n] = h.upgrade_flag[n];
    for (int k = 0; k < kind_count; ++k) replay_level[k] = h.upgrade_level[k];
    replay_toggle = h.toggle5;
    upgrades_off = h.upgrades_off != 0 ? 1 : 0;
    Reset_stats(true);
    Apply_levels();
    Apply_flags(ship, pick2, pick3);
    flag = replay_flag;
    level = replay_level;
    // Computed straight from the replay arrays copied just above, again because the reset left the
    // total at 0.
    total_lv.up = Total_of(flag, level);
}

std::uint8_t Player_Upgrade::Get_flag(std::int32_t n) const {
    // With upgrades_off set each flag reads as 0, although flag keeps its loaded content. A number
    // out of range also reads as not set.
    if (upgrades_off != 0 || n < 0 || n >= flag_count) return 0;
    return flag[n];
}

std::int32_t Player_Upgrade::Get_start_bombs(std::int32_t pick2) const {
    // The bound matches the 15 entries of start_bombs_by_pick. The result is the table part alone:
    // start_bomb_addend is not added here.
    if (pick2 < 0 || pick2 >= 15) return 0;
    return Value(start_bombs)[pick2];
}
