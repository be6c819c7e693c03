#include "enemy/Rival_control.h"

Rival_control::Rival_control(Area_rect* rect, int stage_no, int ship, int diff, int)
    : body(std::make_unique<Rival_body>()), play_rect(rect), stage(stage_no), ship_type(ship), difficulty(diff) {
    body->pos->x = 20.0f;
    body->pos->y = -20.0f;
    body->radius = 25.0f;
}

Rival_control::~Rival_control() = default;

void Rival_control::Start_on_frame() {}

void Rival_control::Update() {}

void Rival_control::Draw() {}

void Rival_control::Draw_hud() {}

void Rival_control::Draw_marker() {}

void Step_rival_move(Rival_body& body) {
    body.mover.Update();
    body.pos->x = body.mover.x;
    body.pos->y = body.mover.y;
}
