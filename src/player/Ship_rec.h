#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "core/Move_obj.h"

// The player's ship. Of the head: pos and vel are the ship's position (play-area coordinates) and the
// velocity that only the inertia event uses, frame counts frames since the stage started (every rhythm
// of the ship and its shots tests it), state is the ship state (0 normal, 1 dying, 2 hurt, 3 shield hit,
// 4 invincible, 5 entry, 7 bomb, 8 out, 9 charged special).
struct Ship_rec : Move_obj {
    static constexpr int bomb_slot_count = 10;
    static constexpr int trail_length = 150;

    std::int32_t kind = 0;   // the ship type again
    std::int32_t lives = 0;  // extra ships left

    std::int32_t score = 0;  // 0 .. 999,999,999
    std::int32_t graze = 0;
    // 0 empty, else the bomb kind 1-4; filled from slot 0 without gaps, slot 0 is used next.
    std::array<std::int32_t, bomb_slot_count> bomb{};
    std::int32_t bomb_timer = 0;
    std::uint8_t special_on = 0;
    std::int32_t special_gauge = 0;  // 0 .. 4000
    std::int32_t special_timer = 0;  // frames since the special started
    std::unique_ptr<Float_pair> special_pos = std::make_unique<Float_pair>();
    std::unique_ptr<Float_pair> special_vel = std::make_unique<Float_pair>();
    std::int32_t continues = 0;
    std::int32_t power = 0;        // 0 .. 50000
    std::int32_t point_total = 0;  // kept over stages
    std::int32_t point_stage = 0;  // capped at 9999
    std::uint8_t hurt = 0;         // set while the ship is in a hit state; the boss's "miss flag"
    std::int32_t hp = 0;
    std::int32_t hp_max = 0;
    std::int32_t shield_stock = 0;
    std::int32_t shield_gauge = 0;
    std::int32_t shield_gauge_max = 0;
    std::int32_t refill_delay = 0;  // frames
    std::int32_t refill_rate = 0;   // gauge points a frame
    std::int32_t since_damage = 0;
    std::uint8_t refilling = 0;
    std::uint8_t charge_flag = 0;  // the charged special of second pick 3
    std::int32_t charge = 0;
    std::array<std::int32_t, 3> spare_i{};
    float bomb_power = 1.0f;  // 1.5 while a bomb of kind 2 or 3 runs
    // The last distinct positions of the ship, newest first.
    std::array<std::unique_ptr<Float_pair>, trail_length> trail;
    std::uint8_t bomb_move = 0;   // while set the bomb moves the ship, not the player
    std::int32_t shot_held = 0;   // consecutive frames with the shot button held
    std::uint8_t slow = 0;        // x 0.5
    std::uint8_t fast = 0;        // x 1.5
    std::uint8_t heavy = 0;       // x 0.66
    std::uint8_t exposed = 0;     // set for the frame by stage events
    std::int32_t exposure = 0;
    std::int32_t hits_taken = 0;
    std::uint8_t event_box = 0;   // the ship stands in a stage event's box

    // Zero fields, pairs at (0, 0), and the run's starting stocks from the upgrade state.
    Ship_rec();
};
