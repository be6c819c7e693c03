#include "boss/Talk_main.h"

Talk_main::Talk_main(int stage_no, int ship, Area_rect* rect) : stage(stage_no), ship_type(ship), play_rect(rect) {}

Talk_main::~Talk_main() = default;

void Talk_main::Read_Talk_dat(int, int, int, int) {
    ++talks_started;
    active = 0;
    waiting = 0;
    counter = 0;
}

void Talk_main::Update() {
    if (active != 0) ++counter;
}

void Talk_main::Draw() {}
