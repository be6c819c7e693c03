#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "services/Area_rect.h"
#include "services/Smooth_move.h"

// The score board. It keeps what the stage controller hands it each frame and rolls the shown
// score; its pictures and drawing come later.
class Board_main {
public:
    Board_main(Area_rect* play_rect, int ship_type, int pick2, int pick3, int difficulty, int fifth, int practice);
    ~Board_main();

    void Reset();
    void Set_up();
    void Set_slots(const std::int32_t values[10]);
    void Load_event_pictures(const std::int32_t kinds[4]);
    void Set_stage_map(const std::vector<std::int32_t>& map);
    void Close_tally();
    void Start_chain_popup();
    void Show_random_bomb(int kind);
    void Update();
    void Draw();

    // Handed over by the stage controller every frame.
    struct Values {
        std::int32_t score = 0, lives = 0, hp = 0, max_hp = 0;
        std::int32_t shield_stock = 0, shield_gauge = 0, shield_max = 0;
        std::int32_t bomb_count = 0, special_gauge = 0, power = 0, bomb_stock = 0;
        std::int32_t stage = 0, stage_part = 0, part_no = 0, column = 0, difficulty = 0;
        std::int32_t route_bias = 0, route_low = 0, route_high = 0;
        std::int32_t graze = 0, earned = 0, part_low = 0, part_high = 0, hits_taken = 0;
        float ship_x = 0.0f, ship_y = 0.0f;
        std::uint8_t item_gained = 0, route_arrow = 0;
        std::int32_t fade = 0;
    } values;

    std::int32_t shown_score = 0;
    std::array<std::int32_t, 10> slots{};
    std::array<std::int32_t, 4> event_kinds{-1, -1, -1, -1};
    std::vector<std::int32_t> stage_map;
    Smooth_move marker;  // the run's place on the stage map
    std::uint8_t paused = 0;
    std::int32_t frame_count = 0;
    std::int32_t chain_popups = 0;
    std::int32_t tally_closes = 0;

private:
    Area_rect* play_rect;
    int ship_type, pick2, pick3, difficulty, fifth, practice;
};
