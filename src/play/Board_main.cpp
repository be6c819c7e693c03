#include "play/Board_main.h"

Board_main::Board_main(Area_rect* rect, int ship, int p2, int p3, int diff, int five, int prac)
    : play_rect(rect), ship_type(ship), pick2(p2), pick3(p3), difficulty(diff), fifth(five), practice(prac) {
    Reset();
}

Board_main::~Board_main() = default;

void Board_main::Reset() {
    shown_score = 0;
    slots.fill(0);
    frame_count = 0;
}

void Board_main::Set_up() {}

void Board_main::Set_slots(const std::int32_t v[10]) {
    for (int i = 0; i < 10; ++i) slots[static_cast<std::size_t>(i)] = v[i] < 0 ? 0 : v[i];
}

void Board_main::Load_event_pictures(const std::int32_t kinds[4]) {
    for (int i = 0; i < 4; ++i) event_kinds[static_cast<std::size_t>(i)] = kinds[i];
}

void Board_main::Set_stage_map(const std::vector<std::int32_t>& map) { stage_map = map; }

void Board_main::Close_tally() { ++tally_closes; }

void Board_main::Start_chain_popup() { ++chain_popups; }

void Board_main::Show_random_bomb(int) {}

void Board_main::Update() {
    const std::int32_t target = values.score;
    if (target < shown_score) shown_score = target;
    static constexpr std::int32_t steps[][2] = {{99'999'999, 11'111'111}, {9'999'999, 1'111'111}, {999'999, 111'111},
                                                {99'999, 11'111},         {9'999, 1'111},         {999, 111},
                                                {99, 11},                 {0, 1}};
    for (const auto& s : steps)
        if (target - shown_score > s[0]) shown_score += s[1];
    marker.Update();
    ++frame_count;
}

void Board_main::Draw() {}
