// The stage controller's entry points into the hit judgement, the stage events and the kill reward.
#include "boss/Boss_control.h"
#include "scenery/Back_main.h"
#include "enemy/Enemy_control.h"
#include "enemy/Rival_control.h"
#include "play/Board_main.h"
#include "play/STG_main.h"
#include "play/STG_main_events.h"
#include "play/STG_main_hits.h"

void STG_main::Judge_hits() {
    Judge_frame(*this);
    if (bomb_item_noted) {
        bomb_item_noted = 0;
        // The newest bomb sits in the last filled slot.
        const auto& slots = player->ship->bomb;
        int last = -1;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i] != 0) last = static_cast<int>(i);
        if (last >= 0) board->Show_random_bomb(slots[static_cast<std::size_t>(last)]);
    }
}

void STG_main::Step_events() { Step_stage_events(*this); }

void STG_main::Enemy_hit_result(int i, int extra_drop) { Enemy_hit_result_of(*this, i, extra_drop); }
