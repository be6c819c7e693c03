#pragma once
#include <cstdint>
#include <memory>

#include "services/Area_rect.h"
#include "services/Move_obj.h"
#include "services/Smooth_move.h"

// The rival's body. Of the head: state 0 inactive, 1 on.
struct Rival_body : Move_obj {
    std::int32_t hp = -1;
    std::int32_t phase_state = 0;  // 4 leaving
    std::int32_t anim_row = 0;
    std::int32_t entry_wait = 0;
    std::int32_t time_left = 0;
    Smooth_move mover;
};

// The rival encounter. Its fight is not built yet: the rival never comes in, so a rival section
// ends when its stage frame reaches 200.
class Rival_control {
public:
    Rival_control(Area_rect* play_rect, int stage, int ship_type, int difficulty, int unused = 0);
    ~Rival_control();
    Rival_control(const Rival_control&) = delete;
    Rival_control& operator=(const Rival_control&) = delete;

    void Start_on_frame();
    void Update();
    void Draw();
    void Draw_hud();
    void Draw_marker();

    std::unique_ptr<Rival_body> body;
    std::int32_t appear_frame = 200;
    std::int32_t start_hp = 10;
    std::int32_t time_limit = 1800;
    std::int32_t game_state = 14;
    std::int32_t prev_game_state = 14;
    std::int32_t talk_counter = 0;
    std::int32_t stage_clock = 0;

private:
    Area_rect* play_rect;
    int stage, ship_type, difficulty;
};

void Step_rival_move(Rival_body& body);
