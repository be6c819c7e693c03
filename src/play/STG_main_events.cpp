/*
 * Supplies the event weights for a difficulty and runs the header's stage-event templates on the
 * real stage controller, with live or scripted random draws.
 */
#include "play/STG_main_events.h"

#include "play/STG_main.h"

// A weight is a number of entries in the draw pool: at difficulty 0, kinds 1 to 3 get none and
// cannot be drawn, while an unlisted kind gets 100.
std::array<int, Event_kind_count> Event_weights_for(int difficulty) {
    std::array<int, Event_kind_count> w;
    w.fill(100);
    const std::size_t d = static_cast<std::size_t>(std::clamp(difficulty, 0, 5));
    auto set = [&](int kind, std::array<int, 6> by_difficulty) { w[static_cast<std::size_t>(kind)] = by_difficulty[d]; };
    // The harsh shield drains stay rare on the easy levels and grow with the difficulty.
    set(0, {10, 20, 30, 40, 40, 40});
    set(1, {0, 20, 40, 60, 60, 60});
    set(2, {0, 0, 50, 80, 80, 80});
    set(3, {0, 0, 30, 60, 60, 60});
    for (int kind : {24, 25, 33, 41}) set(kind, {20, 40, 60, 80, 80, 80});
    set(15, {50, 100, 100, 100, 100, 100});
    set(10, {50, 100, 100, 25, 100, 25});
    return w;
}

void STG_main::Event_weights() { event_weights = Event_weights_for(difficulty); }

namespace {
// Not owned: a script must stay alive until another pointer or nullptr replaces it.
Event_draws* scripted_draws = nullptr;
}  // namespace

void Use_event_draws(Event_draws* draws) { scripted_draws = draws; }

void STG_main::Draw_events() {
    Live_event_draws live;
    Draw_stage_events(*this, scripted_draws != nullptr ? *scripted_draws : live);
}

void STG_main::Step_event_box() { Step_stage_event_box(*this); }
