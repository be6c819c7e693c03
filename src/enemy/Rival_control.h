#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "boss/Boss_control.h"
#include "core/Area_rect.h"
#include "core/Move_obj.h"

// The rival's body: the boss body's leading fields, of which the encounter uses a few. Of the head:
// state 0 inactive, 1 on; frame counts from the start or from the start of the leave sequence.
struct Rival_body : Move_obj {
    std::int32_t phase = 0;
    std::int32_t appear_index = 0;
    std::int32_t phase_state = 0;  // 1 waiting, 2 active, 4 leaving
    std::int32_t hp = -1;
    std::int32_t max_hp = 0;
    std::int32_t entry_wait = 0;
    std::int32_t time_left = 0;
    std::int32_t anim_row = 0;  // 0 still, 1 moving right, 2 moving left or only vertically
    std::int32_t t = 0;
    std::int32_t phase_bonus_copy = 0;
    std::array<double, 3> work{};
    std::unique_ptr<Body_mover_rec> mover = std::make_unique<Body_mover_rec>();
};

// A timed visit of a harmless rival: it flies in, shows a hit-point bar and a countdown while two
// discs mark the upper play area, and flies off when the time is up.
class Rival_control {
public:
    Rival_control(Area_rect* play_rect, int stage, int ship_type, int difficulty, int unused = 0);
    ~Rival_control();
    Rival_control(const Rival_control&) = delete;
    Rival_control& operator=(const Rival_control&) = delete;

    void Start_on_frame();
    void Begin_encounter();
    void Update();
    void Draw();
    void Draw_hud();
    void Draw_marker();

    std::unique_ptr<Rival_body> body;
    Area_rect* play_rect;
    float play_w, play_h;
    std::int32_t stage, ship_type, difficulty;
    std::array<std::unique_ptr<Point_obj, void (*)(Point_obj*)>, 2> circles;
    std::array<int, 12> dot_cells{};
    std::array<int, 10> digit_cells{};
    int board_marker = -1;
    std::int32_t stage_clock = 0;
    std::int32_t game_state = 14;
    std::int32_t prev_game_state = 14;
    std::int32_t talk_counter = 0;  // the talk line, copied in by the stage controller; unused
    std::int32_t appear_frame = 200;
    std::int32_t start_hp = 10;
    std::int32_t time_limit = 1800;
};

// Moves the body to the target over 100 steps, fast at first and slowing to a stop.
void Start_rival_move(float tx, float ty, Rival_body& body);
void Step_rival_move(Rival_body& body);

// The countdown in hundredths of a second, one more than the truncated value.
inline int Rival_countdown(int time_left) { return time_left * 100 / 60 + 1; }
