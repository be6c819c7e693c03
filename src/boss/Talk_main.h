#pragma once
#include <cstdint>

#include "services/Area_rect.h"

// The dialogue engine of a run. The talk files and their cues are not read yet: a talk that is
// started ends at once.
class Talk_main {
public:
    Talk_main(int stage, int ship_type, Area_rect* play_rect);
    ~Talk_main();

    void Read_Talk_dat(int boss_kind, int ship_type, int number, int ending);
    void Update();
    void Draw();

    std::uint8_t waiting = 0;       // the talk lets the stage frame move on (the boss enters)
    std::uint8_t active = 0;        // 0 once the talk has ended
    std::uint8_t boss_music = 0;    // handed to the boss
    std::int32_t counter = 0;
    std::uint8_t scenery_switch = 0;
    std::int32_t talks_started = 0;

private:
    int stage, ship_type;
    Area_rect* play_rect;
};
