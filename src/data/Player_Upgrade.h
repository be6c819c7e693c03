#pragma once
#include <array>
#include <cstdint>

#include "core/Singleton.h"

struct Replay_header;

// The upgrade flags and levels bought in the shop, and every ship, item, stage and enemy value
// they change. Each value is a pair: its base and its upgraded value; with upgrades switched off
// every reader takes the base.
class Player_Upgrade : public Singleton<Player_Upgrade> {
public:
    static constexpr int flag_count = 63;
    static constexpr int kind_count = 38;

    template <class T>
    struct Stat {
        T base{};
        T up{};
    };

    std::array<std::uint8_t, flag_count> flag{};
    std::array<std::uint16_t, kind_count> level{};
    std::array<std::uint8_t, flag_count> replay_flag{};
    std::array<std::uint16_t, kind_count> replay_level{};
    std::uint8_t replay_toggle = 0;  // the replay's copy of option toggle 5
    std::uint8_t upgrades_off = 0;

    Stat<std::int32_t> life_stock;
    Stat<std::int32_t> max_hp;
    Stat<std::int32_t> shield_stock;
    Stat<std::int32_t> shield_gauge_max;
    Stat<float> refill_rate;
    Stat<float> refill_delay;
    Stat<std::int32_t> bomb_capacity;
    Stat<std::int32_t> start_bomb_addend;
    Stat<float> shot_damage;
    Stat<float> damage_taken;
    Stat<float> movement;
    Stat<float> hit_radius;
    Stat<float> graze_radius;
    Stat<float> item_radius;
    Stat<float> shot_radius;
    Stat<std::array<std::int32_t, 15>> start_bombs;  // by second pick
    Stat<std::int16_t> total_lv;
    Stat<float> graze;
    Stat<float> route;
    Stat<float> invincibility;
    Stat<float> special_invincibility;
    Stat<float> death_delay;
    Stat<float> item_speed;
    Stat<float> item_line;
    Stat<float> earning;
    Stat<float> event_value;
    Stat<float> ring_growth;
    Stat<float> item_power;
    Stat<float> critical;
    Stat<float> revival;
    Stat<float> kept_earnings;
    Stat<float> power_loss;
    Stat<float> kill_heal;
    Stat<float> no_shot;
    Stat<float> drain;
    Stat<float> level_up;
    Stat<float> target_radius;
    Stat<float> boss_phase;
    Stat<float> homing;
    Stat<float> kind37_value;

    Player_Upgrade();

    void Reset_stats(bool alt);
    void Load_levels(bool alt);
    void Calc_total_lv(bool alt);
    void Apply_levels();
    void Apply_flags(std::int32_t ship, std::int32_t pick2, std::int32_t pick3);

    // The usual rebuild for a run of three picks, from the save record.
    void Set_up(std::int32_t ship, std::int32_t pick2, std::int32_t pick3);
    // A replay starts: its flags, levels, toggle and upgrades-off byte, for its three picks.
    void Start_replay(const Replay_header& h, std::int32_t ship, std::int32_t pick2, std::int32_t pick3);

    std::uint8_t Get_flag(std::int32_t n) const;
    static float Level_value(int n, int kind);
    float Bonus_value(int kind) const;

    // What readers see: the upgraded value, or the base while upgrades are off.
    template <class T>
    const T& Value(const Stat<T>& s) const {
        return upgrades_off != 0 ? s.base : s.up;
    }
    std::int32_t Get_life_stock() const { return Value(life_stock); }
    std::int32_t Get_start_stock() const { return Value(shield_stock); }
    float Get_bomb_rate() const { return Value(shot_damage); }
    std::uint16_t Get_total_lv() const { return static_cast<std::uint16_t>(Value(total_lv)); }
    float Get_invincibility_factor() const { return Value(invincibility); }
    float Get_special_invincibility_factor() const { return Value(special_invincibility); }
    float Get_drain_factor() const { return Value(drain); }
    // Starting bombs of a second pick; a pick outside 0-14 has none.
    std::int32_t Get_start_bombs(std::int32_t pick2) const;

    // The level-point total of a set of flags and levels, in 16 bits.
    static std::int16_t Total_of(const std::array<std::uint8_t, flag_count>& flags,
                                 const std::array<std::uint16_t, kind_count>& levels);

private:
    bool toggle5_applies(bool alt) const;
};
