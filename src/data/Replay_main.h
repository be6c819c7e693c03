#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"

// One change of the logical buttons: the new states and how many frames the previous ones lasted.
struct Replay_input {
    std::uint8_t state[16];
    std::int32_t frames;
};
static_assert(sizeof(Replay_input) == 20);

// The settings and outcome of a recorded run, stored at the head of its replay file.
struct Replay_header {
    std::int32_t slot;
    std::int32_t score;
    std::int32_t name[16];  // each character as its code minus 32, 0 ends the name
    std::int32_t difficulty;
    std::int32_t ship1;
    std::int32_t ship2;
    std::int32_t ship3;
    std::int32_t stage;  // 1-8 reached; -1, -2, -3 cleared at stage 6, 7, 8
    std::int32_t seed;
    std::int32_t date[6];  // year, month, day, hour, minute, second
    std::uint8_t practice;
    std::uint8_t pad_79[3];
    std::int32_t no_enemy_practice;  // 1 when no enemy table was practised
    std::int32_t practice_boss;
    std::int32_t practice_phase;
    std::uint8_t all_phases;
    std::uint8_t pad_89[3];
    std::int32_t practice_faction;
    std::int32_t practice_table;
    std::int32_t practice_level;
    std::uint8_t upgrade_flag[63];
    std::uint8_t pad_d7;
    std::uint16_t upgrade_level[38];
    std::uint8_t last_boss_32;
    std::uint8_t ended_stage8;
    std::uint8_t boss_flag_a[38];
    std::uint8_t toggle7;
    std::uint8_t toggle5;
    std::uint8_t pad_14e[2];
    float fps_average;
    char16_t version[32];
    std::uint8_t upgrades_off;
    std::uint8_t pad_195[3];

    Replay_header();  // the defaults, dated now
};
static_assert(sizeof(Replay_header) == 408);
static_assert(offsetof(Replay_header, score) == 0x04);
static_assert(offsetof(Replay_header, name) == 0x08);
static_assert(offsetof(Replay_header, difficulty) == 0x48);
static_assert(offsetof(Replay_header, ship1) == 0x4C);
static_assert(offsetof(Replay_header, ship2) == 0x50);
static_assert(offsetof(Replay_header, ship3) == 0x54);
static_assert(offsetof(Replay_header, stage) == 0x58);
static_assert(offsetof(Replay_header, seed) == 0x5C);
static_assert(offsetof(Replay_header, date) == 0x60);
static_assert(offsetof(Replay_header, practice) == 0x78);
static_assert(offsetof(Replay_header, no_enemy_practice) == 0x7C);
static_assert(offsetof(Replay_header, practice_boss) == 0x80);
static_assert(offsetof(Replay_header, practice_phase) == 0x84);
static_assert(offsetof(Replay_header, all_phases) == 0x88);
static_assert(offsetof(Replay_header, practice_faction) == 0x8C);
static_assert(offsetof(Replay_header, practice_table) == 0x90);
static_assert(offsetof(Replay_header, practice_level) == 0x94);
static_assert(offsetof(Replay_header, upgrade_flag) == 0x98);
static_assert(offsetof(Replay_header, pad_d7) == 0xD7);
static_assert(offsetof(Replay_header, upgrade_level) == 0xD8);
static_assert(offsetof(Replay_header, last_boss_32) == 0x124);
static_assert(offsetof(Replay_header, ended_stage8) == 0x125);
static_assert(offsetof(Replay_header, boss_flag_a) == 0x126);
static_assert(offsetof(Replay_header, toggle7) == 0x14C);
static_assert(offsetof(Replay_header, toggle5) == 0x14D);
static_assert(offsetof(Replay_header, fps_average) == 0x150);
static_assert(offsetof(Replay_header, version) == 0x154);
static_assert(offsetof(Replay_header, upgrades_off) == 0x194);

class STG_set;
class Player_Upgrade;

// Records a run's buttons as changes, keeps the twenty replay slots and feeds playback.
class Replay_main : public Singleton<Replay_main> {
public:
    static constexpr int slot_count = 20;
    static constexpr long header_bytes = 408;
    static constexpr long record_bytes = 20;

    std::uint8_t recording = 0;
    std::uint8_t playing = 0;  // while set, music is not marked heard and the save record is left alone
    Replay_header run_header;
    Replay_header room_header;
    std::vector<Replay_input> records;
    std::int32_t frames_since_change = 0;
    std::array<std::uint8_t, 16> last_state{};
    int capture = -1;  // thumbnail image, -1 none

    // Whether a logical button is held this frame. The input service sits above the replay data and
    // binds its reading here when it is built; unbound, every button reads released.
    using Held_source = bool (*)(int logical);
    void Bind_held_source(Held_source source) { held_source_ = source; }

    void Reset();
    // Once per frame that runs while recording.
    void Record_frame();
    // Recording stops: a state still held gets a closing record so playback holds it to the end.
    void End_recording();
    Replay_input Get_input(int i) const;

    bool Save(int slot);
    bool Load(int slot);

    // File names of a slot (1-20).
    static std::string Data_path(int slot);
    static std::string Image_path(int slot);
    // A header whose values can safely steer a run.
    static bool Header_in_range(const Replay_header& h);
    // What a run's end writes of the selections the run started from: the practice target and the
    // upgrade state (none when the run played without upgrades).
    static void Take_run_settings(Replay_header& h, const STG_set& set, const Player_Upgrade& up);

private:
    bool closed_ = true;  // no open segment waits for its closing record
    Held_source held_source_ = nullptr;
    void close_segment();
};
