#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "services/Area_rect.h"
#include "services/Move_obj.h"

// What the stage controller reads from and writes to the player's ship, in one place, so that the
// controller does not depend on the ship's record layout. Until the ship itself is linked in, this
// keeps the values itself: the ship sits at the bottom centre and never shoots or dies.
class Ship_port {
public:
    Ship_port(Area_rect* play_rect, int ship_type, int pick2, int pick3, int difficulty, int kind);
    ~Ship_port();

    void Update();
    void Reset_for_stage();
    void Add_life();
    void Add_shield_stock();
    void Add_random_bomb();
    // Refilled after a talk starts.
    void Refill();
    Point_obj* Hit_circle();
    Float_pair Aim_point() const { return decoy_on != 0 ? *decoy : *pos; }

    std::unique_ptr<Float_pair> pos = std::make_unique<Float_pair>();
    std::unique_ptr<Float_pair> decoy = std::make_unique<Float_pair>();
    std::uint8_t decoy_on = 0;
    std::int32_t state = 5;
    std::int32_t score = 0, lives = 0, power = 0, graze = 0;
    std::int32_t hp = 0, max_hp = 0, shield_stock = 0, shield_gauge = 0, shield_max = 0;
    std::array<std::int32_t, 10> bombs{};
    std::int32_t special_gauge = 0, charge = 0, continues = 3;
    std::int32_t point_items = 0;  // of the stage
    std::int32_t hits_taken = 0;
    std::int32_t boss_count = 0, bonus_timer = 0;
    std::uint8_t item_gained = 0, chain_bonus = 0;
    std::uint8_t life_gained = 0, full_power = 0;  // together: the screen-clear request
    std::array<std::uint8_t, 2> bullet_clear{};
    std::uint8_t out = 0;
    std::uint8_t input_lock = 0, fast_event = 0, heavy_event = 0, mirror = 0, boss_active = 0;
    std::int32_t game_state = 2;
    std::uint8_t all_clear = 0;
    std::int32_t stage_frame = 0;
    std::array<std::int32_t, 4> stage_events{-1, -1, -1, -1};
    std::uint8_t has_homing_target = 0, has_boss_target = 0;
    Float_pair homing_target, boss_target;
    std::int32_t frame = 0;

private:
    Area_rect* play_rect;
    std::unique_ptr<Point_obj> work_circle;
};
