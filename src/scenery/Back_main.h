#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "core/Smooth_move.h"

// The 3D stage scenery. Only the camera's walk over the stage map is kept so far.
class Back_3d {
public:
    Back_3d(int stage, int stage_part);

    void Move_to_cell(int column, int row);

    std::int32_t target_column = 0, target_row = 0;
    std::uint8_t moving = 0;
    std::int32_t move_count = 0;
    std::int32_t settled = 1;
    Smooth_move camera;
    std::int32_t frame = 0;

private:
    // They pick the scenery once it is drawn.
    [[maybe_unused]] int stage;
    [[maybe_unused]] int stage_part;
};

// The background of a run: the scenery and the spell-card backgrounds. Nothing is drawn yet.
class Back_main {
public:
    Back_main(int stage, int stage_part, int ship_type, float x, float y, float w, float h, int practice);
    ~Back_main();
    Back_main(const Back_main&) = delete;
    Back_main& operator=(const Back_main&) = delete;

    void Load_spell_back(int boss_kind);
    void Draw();

    std::unique_ptr<Back_3d> back3d;
    std::array<int, 20> spell_pictures;
    // Written by the play step every frame.
    std::uint8_t body_active = 0, talking = 0, practice = 0;
    std::int32_t game_state = 2, prev_game_state = 2;
    std::int32_t spell_phase = 0;
    std::uint8_t spell_start = 0;
    std::int32_t boss_knd = -1, boss_phase = 0;
    std::int32_t frame = 0;
    std::int32_t frame_count = 0, frame_count2 = 0;
};
