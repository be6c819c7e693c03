#include "scenery/Back_main.h"

#include "platform/Sys.h"

Back_3d::Back_3d(int stage_no, int part) : stage(stage_no), stage_part(part) {
    camera.x = static_cast<float>(part * 100);
    camera.y = 0.0f;
}

void Back_3d::Move_to_cell(int column, int row) {
    target_column = column;
    target_row = row;
    moving = 1;
    move_count = 0;
    const float tx = static_cast<float>(column * 100);
    const float ty = static_cast<float>(row * 100);
    if (tx - camera.x >= 2.0f || camera.x - tx >= 2.0f || ty - camera.y >= 2.0f || camera.y - ty >= 2.0f)
        settled = 0;
    camera.Start(tx, ty, 100);
}

Back_main::Back_main(int stage, int stage_part, int, float, float, float, float, int prac)
    : back3d(std::make_unique<Back_3d>(stage, stage_part)), practice(static_cast<std::uint8_t>(prac)) {
    spell_pictures.fill(-1);
}

Back_main::~Back_main() {
    for (int& h : spell_pictures) {
        if (h != -1) Sys_Delete_handle(h);
        h = -1;
    }
}

void Back_main::Load_spell_back(int) {}

void Back_main::Draw() {}
