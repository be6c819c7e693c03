#pragma once
#include <cstdint>

#include "core/Singleton.h"

struct Replay_header;

// The settings of the next run, filled by the menus, and the outcome of the last one, read back
// by the menus and the closing scenes. Readers and writers use the fields directly.
class STG_set : public Singleton<STG_set> {
public:
    std::int32_t difficulty = 0;  // 0 EASY, 1 NORMAL, 2 HARD, 3 UNREAL, 4 EXTRA, 5 AB_EX
    std::int32_t ship1 = 0;
    std::int32_t ship2 = 1;
    std::int32_t ship3 = 2;
    std::int32_t start_stage = 1;
    std::int32_t stage_part = 0;
    std::int32_t seed = 0;
    std::uint8_t extra = 0;
    std::uint8_t used_continue = 0;
    std::uint8_t practice = 0;
    std::uint8_t all_phases = 0;
    std::uint8_t play_replay = 0;
    std::uint8_t record = 1;
    std::uint8_t tutorial = 0;
    std::int32_t ending_ship = 0;
    std::int32_t ending_boss = -1;
    std::uint8_t show_result = 0;
    std::int32_t result_ship = 0;
    std::int32_t result_pick2 = 1;
    std::int32_t result_pick3 = 2;
    std::int32_t result_difficulty = 0;
    std::int32_t menu_difficulty = 1;
    std::int32_t result_score = 0;
    std::int32_t result_stage = 0;
    std::int32_t practice_faction = -1;
    std::int32_t practice_table = -1;
    std::int32_t practice_level = 1;
    std::int32_t practice_boss = -1;
    std::int32_t practice_phase = -1;
    std::int32_t after_run = 0;  // 0 nothing, 1 a saveable replay, 2 a result without one
    std::uint8_t secret_1 = 0;
    std::uint8_t secret_2 = 0;

    STG_set();

    // The selections store the three picks by this rule; the chosen second and third are ship
    // numbers with the free-pick unlock and indices 0-2 within the first pick's group without it.
    void Store_picks(std::int32_t first, std::int32_t chosen2, std::int32_t chosen3, bool free_pick);
    // The same, with the unlock read from the save record.
    void Store_picks(std::int32_t first, std::int32_t chosen2, std::int32_t chosen3);

    // The replay room starts playback with a loaded header. A header out of range changes
    // nothing and answers false.
    bool Start_replay(const Replay_header& h);

    // year x month x day x hour x minute x second, squared, in wrapping unsigned 32-bit
    // arithmetic: the seed the selections and the retry store.
    static std::int32_t Date_time_seed(const int date_time[6]);
    static std::int32_t Date_time_seed();
};
