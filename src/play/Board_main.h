#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/Area_rect.h"
#include "core/Smooth_move.h"
#include "core/Text_line_file.h"

// The score board: the screen outside the play area. The stage controller hands it the ship's and
// the run's values every frame; the board rolls the shown score, animates the bomb icons and draws.
// It never changes game state.
class Board_main {
public:
    static constexpr int Icon_count = 10;
    static constexpr float Icon_rest_y = 444.0f;  // icon 0; each further icon rests 29 higher
    static constexpr float Icon_step = 29.0f;
    static constexpr int Event_kinds = 42;

    Board_main(Area_rect* play_rect, int ship_type, int pick2, int pick3, int difficulty, int fifth, int practice);
    ~Board_main();
    Board_main(const Board_main&) = delete;
    Board_main& operator=(const Board_main&) = delete;

    void Reset();
    // Called once the controller has placed the marker: reads the board texts.
    void Set_up();
    void Load_texts();
    void Load_texts(const Line_opener& open);
    void Set_slots(const std::int32_t values[10]);
    void Lift_empty_icons();
    void Stack_icons();
    void Shift_icons();
    void Load_event_pictures(const std::int32_t kinds[4]);
    void Set_stage_map(const std::vector<std::int32_t>& map);
    void Close_tally();
    void Start_chain_popup();
    void Show_random_bomb(int kind);
    void Update();
    void Draw();

    // How many bomb slots the board shows (the upgrade state's slot count), 1-10.
    int Capacity() const;
    float Icon_rest(int i) const { return Icon_rest_y - Icon_step * static_cast<float>(i); }
    float Lift_base() const { return 460.0f - Icon_step * static_cast<float>(Capacity()); }
    // The high score shown: the run's table top, or the shown score when higher; 0 in practice.
    std::int32_t High_score() const;
    bool Tripled_money() const { return tripled != 0; }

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
        std::int32_t point_value = 0;  // the ship's point items of the stage, the first counter
        std::int32_t point_total = 0;  // its point items over the run
        std::int32_t timer = 0;        // frames of the section, shown as mm:ss under the map
    } values;

    // Shown values, set from the handed-over ones by Update.
    std::int32_t shown_score = 0;
    std::int32_t shown_point = 0, shown_graze = 0;
    std::int32_t shown_hp = 0, shown_shield = 0;

    std::array<std::int32_t, 10> slots{};

    struct Icon {
        float y = 0.0f;
        float speed = 0.0f;
        double angle = 0.0;
        std::uint8_t falling = 0;
        std::int32_t direction = 1;
    };
    std::array<Icon, Icon_count> icons{};
    std::uint8_t shift_request = 0;

    struct Event_picture {
        std::int32_t kind = -1;
        int image = -1;
        std::int32_t counter = 0;  // reveal, up to 100; starts at the slot's slide offset
    };
    std::array<Event_picture, 4> events{};
    std::array<std::int32_t, 4> event_kinds{-1, -1, -1, -1};

    std::array<wchar_t, 128> top_text{};    // heads the top strip
    std::array<wchar_t, 128> stage_text{};  // on the route map, with the stage and the section

    std::vector<std::int32_t> stage_map;
    Smooth_move marker;  // the run's place on the stage map (the map's scroll)
    std::array<Smooth_move, 2> gauges{};  // HP and shield gauge, eased toward their values
    std::uint8_t paused = 0;
    std::int32_t frame_count = 0;
    std::int32_t chain_popups = 0;  // chain pop-ups started, and frames left of the current one
    std::int32_t chain_frames = 0;
    std::int32_t tally_closes = 0;
    std::int32_t random_bomb = -1;  // the kind of the last random bomb shown, frames left below
    std::int32_t random_bomb_frames = 0;

    // Pictures (-1 when missing: nothing is drawn for them).
    struct Pictures {
        std::array<int, 11> num_04;
        std::array<int, 11> num_03;
        std::array<int, 10> num_00;
        std::array<int, 13> num_lv;
        std::array<int, 6> diff;
        int p_max, hp_gauge_0, hp_gauge_1, barrier_gauge_0, barrier_gauge_1;
        int hi_score_line, score_line, flash_gauge, bom_cage;
        std::array<int, 4> bom;  // normal, special, power, barrier
        std::array<int, 3> labels;
        std::array<int, 4> hp_bar;
        std::array<int, 5> barrier_bar;
        int power_bar, route_gauge;
        std::array<int, 5> test;
        int background;
        int fonts[2];  // 12 and 14 points
    } pic;

    static const wchar_t* Event_stem(int kind);

private:
    void Roll_score();
    void Step_icons();
    void Draw_top_strip() const;
    void Draw_scores() const;
    void Draw_counters() const;
    void Draw_gauges() const;
    void Draw_icons() const;
    void Draw_difficulty() const;
    void Draw_events();
    void Draw_level() const;
    void Draw_route_map() const;
    void Draw_shield_strip() const;
    void Draw_digits(const int* tiles, int tile_count, std::int64_t value, int digits, float x, float y, float step,
                     float group_gap, double scale) const;
    void Release_pictures();

    Area_rect* play_rect;
    int ship_type, pick2, pick3, difficulty, fifth, practice;
    std::uint8_t tripled = 0;
    std::int32_t last_bombs = 0;
};
