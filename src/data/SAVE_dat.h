#pragma once
// Everything the game keeps between runs, in one record that is the image of the save file.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Boss_info.h"
#include "core/Singleton.h"

static_assert(std::endian::native == std::endian::little, "the save files are little-endian images");

inline constexpr int Score_ships = 15;
inline constexpr int Score_table_count = Score_ships * Score_ships * Score_ships * Difficulty_count;  // 20,250
inline constexpr std::int32_t Money_max = 999'999'999;
inline constexpr std::int32_t Stat_cap = 9999;

// One score-table entry: the name as character codes minus 32 (0 ends it), the score, the stage code
// (1-8 reached; a cleared run -1, -2, -3 or 16, 17, 18 for stage 6, 7, 8) and the run's level total.
struct Score_entry {
    std::array<std::int32_t, 8> name;
    std::int32_t score;
    std::int32_t stage;
    std::int32_t lv;
};
static_assert(sizeof(Score_entry) == 44);

struct Score_table {
    std::array<Score_entry, 10> entries;  // best first
};
static_assert(sizeof(Score_table) == 440);

template <class T, std::size_t A, std::size_t B>
using Array2 = std::array<std::array<T, B>, A>;
template <class T, std::size_t A, std::size_t B, std::size_t C>
using Array3 = std::array<std::array<std::array<T, C>, B>, A>;

// Boss statistics are kept for kinds 0-37 only.
using Phase_table = Array3<std::int32_t, Saved_boss_kinds, Difficulty_count, Max_phases>;
using Boss_table = Array2<std::int32_t, Saved_boss_kinds, Difficulty_count>;

struct Save_rec {
    std::array<Score_table, Score_table_count> score_tables;  // ((ship1 x 15 + ship2) x 15 + ship3) x 6 + d
    std::int32_t bgm_volume;
    std::int32_t se_volume;
    std::array<std::uint8_t, 256> music_heard;
    std::uint8_t secret_seen;
    std::array<std::uint8_t, 15> ship_secret;
    std::uint8_t extra_clear;
    std::uint8_t stage8_clear;
    std::uint8_t secret_unlock;
    std::uint8_t ab_clear;
    std::uint8_t staff_seen;
    std::uint8_t option_toggle_5;  // the configuration screen's first toggle (the special toggle)
    std::uint8_t option_toggle_6;
    std::uint8_t option_toggle_7;
    std::array<std::uint8_t, Saved_boss_kinds> boss_flag_a;    // boss flag A: the boss has been met
    std::array<std::uint8_t, Saved_boss_kinds> boss_defeated;  // boss flag B
    Array3<std::uint8_t, Saved_boss_kinds, Difficulty_count, Max_phases> phase_seen;
    Array3<std::uint8_t, 15, Difficulty_count, 20> ship_difficulty;
    std::array<std::int32_t, 16> pad_map;
    std::array<std::uint8_t, 63> upgrade_flag;
    std::array<std::uint8_t, 63> bought_flag;  // the second flag set
    std::array<std::uint16_t, 38> upgrade_level;
    std::array<std::uint16_t, 38> bought_level;  // the second level set
    std::array<std::uint8_t, 2> padding_1;
    std::array<Boss_rec, Saved_boss_kinds> boss_records;
    std::int32_t money;
    std::array<Phase_table, 6> phase_stats;
    std::array<Boss_table, 6> boss_stats;  // whole-fight practice runs started, completed (menus: run_stats)
    Array2<std::uint8_t, 6, Difficulty_count> clear_flags;
    std::array<std::uint8_t, 30> achi_flag;
    std::array<std::uint8_t, 15> ending_seen;
    std::array<std::uint8_t, 3> padding_2;
    // Enemies destroyed outside playback, which achievement 28 ("Destroy 100,000 enemies") and its
    // progress in the achievement room count. The menus' notes call it the chain-ring counter; the
    // count is of kills, as the achievement tells the player (chain rings start only at kills, and
    // only with their upgrade, one kill in five).
    std::int32_t kill_count;
    std::uint8_t free_pick_unlock;
    std::array<std::uint8_t, 15> ship_stage8;
    std::uint8_t second_unlock;
    std::array<std::uint8_t, Saved_boss_kinds> boss_flag_c;
    std::uint8_t padding_3;
};

static_assert(sizeof(Save_rec) == 10'856'432);
static_assert(offsetof(Save_rec, score_tables) == 0x000000);
static_assert(offsetof(Save_rec, bgm_volume) == 0x87F4B0);
static_assert(offsetof(Save_rec, se_volume) == 0x87F4B4);
static_assert(offsetof(Save_rec, music_heard) == 0x87F4B8);
static_assert(offsetof(Save_rec, secret_seen) == 0x87F5B8);
static_assert(offsetof(Save_rec, ship_secret) == 0x87F5B9);
static_assert(offsetof(Save_rec, extra_clear) == 0x87F5C8);
static_assert(offsetof(Save_rec, stage8_clear) == 0x87F5C9);
static_assert(offsetof(Save_rec, secret_unlock) == 0x87F5CA);
static_assert(offsetof(Save_rec, ab_clear) == 0x87F5CB);
static_assert(offsetof(Save_rec, staff_seen) == 0x87F5CC);
static_assert(offsetof(Save_rec, option_toggle_5) == 0x87F5CD);
static_assert(offsetof(Save_rec, option_toggle_6) == 0x87F5CE);
static_assert(offsetof(Save_rec, option_toggle_7) == 0x87F5CF);
static_assert(offsetof(Save_rec, boss_flag_a) == 0x87F5D0);
static_assert(offsetof(Save_rec, boss_defeated) == 0x87F5F6);
static_assert(offsetof(Save_rec, phase_seen) == 0x87F61C);
static_assert(offsetof(Save_rec, ship_difficulty) == 0x8810D4);
static_assert(offsetof(Save_rec, pad_map) == 0x8817DC);
static_assert(offsetof(Save_rec, upgrade_flag) == 0x88181C);
static_assert(offsetof(Save_rec, bought_flag) == 0x88185B);
static_assert(offsetof(Save_rec, upgrade_level) == 0x88189A);
static_assert(offsetof(Save_rec, bought_level) == 0x8818E6);
static_assert(offsetof(Save_rec, padding_1) == 0x881932);
static_assert(offsetof(Save_rec, boss_records) == 0x881934);
static_assert(offsetof(Save_rec, money) == 0xA310BC);
static_assert(offsetof(Save_rec, phase_stats) == 0xA310C0);
static_assert(offsetof(Save_rec, boss_stats) == 0xA59200);
static_assert(offsetof(Save_rec, clear_flags) == 0xA5A760);
static_assert(offsetof(Save_rec, achi_flag) == 0xA5A784);
static_assert(offsetof(Save_rec, ending_seen) == 0xA5A7A2);
static_assert(offsetof(Save_rec, padding_2) == 0xA5A7B1);
static_assert(offsetof(Save_rec, kill_count) == 0xA5A7B4);
static_assert(offsetof(Save_rec, free_pick_unlock) == 0xA5A7B8);
static_assert(offsetof(Save_rec, ship_stage8) == 0xA5A7B9);
static_assert(offsetof(Save_rec, second_unlock) == 0xA5A7C8);
static_assert(offsetof(Save_rec, boss_flag_c) == 0xA5A7C9);
static_assert(offsetof(Save_rec, padding_3) == 0xA5A7EF);

// The configuration record: window mode (0 full screen, 1 window, 2 ask), colour mode (0 32-bit,
// 1 16-bit), display mode (1 asks for the other full-screen mode).
struct Window_cfg {
    std::int32_t window_mode;
    std::int32_t color_mode;
    std::int32_t display_mode;
};
static_assert(sizeof(Window_cfg) == 12);

class SAVE_dat : public Singleton<SAVE_dat> {
public:
    static constexpr const char* Folder = "save_dat";
    static constexpr const char* Save_path = "save_dat/save_Vx07_1_20a.vxd";
    static constexpr const char* Save_10a_path = "save_dat/save_Vx07_1_10a.vxd";
    static constexpr const char* Save_00a_path = "save_dat/save_Vx07_1_00a.vxd";
    static constexpr const char* Config_path = "save_dat/save_config_07_1_10.vxd";
    static constexpr const char* Config_old_path = "save_dat/save_config_07.vxd";
    static constexpr std::size_t Size_10a = 10'046'324;
    static constexpr std::size_t Size_00a = 9'876'960;

    Save_rec save_rec;
    Window_cfg window_cfg;
    std::int32_t scramble_key = 0;
    std::uint8_t clear_screen_flag = 0;

    // Only prepares the record's boss-record copies; the defaults come from Set_defaults.
    SAVE_dat();

    void Set_defaults();
    void Sort_scores();
    // Writes entry over entry 9 of the ships' and difficulty's table and sorts. Nothing for picks
    // outside 0-14 or a difficulty outside 0-5.
    void Insert_score(int ship1, int ship2, int ship3, int difficulty, const Score_entry& entry);
    void Update_clear_flags();
    void Update_clear_flags(const std::array<Boss_rec, Boss_kind_count>& cast);
    // Adds amount (three times it with triple) to money, kept within 0..999,999,999.
    void Add_money(std::int64_t amount, int triple);
    int Set_pad(int entry, int button);
    void Reset_pad();

    // Checked access to the boss statistics, which exist for kinds 0-37 only: null for any other
    // kind, difficulty, phase or array.
    std::uint8_t* Phase_seen(int kind, int difficulty, int phase);
    std::int32_t* Phase_stat(int array, int kind, int difficulty, int phase);
    std::int32_t* Boss_stat(int array, int kind, int difficulty);
    // Counts one more into a statistic, stopping at 9999; false when the indices are out of range.
    bool Count_phase_stat(int array, int kind, int difficulty, int phase);
    bool Count_boss_stat(int array, int kind, int difficulty);

    static int Score_table_index(int ship1, int ship2, int ship3, int difficulty);

    // Files (relative to the working folder).
    bool Save();
    // A run's end saves from several places in a row (the achievements it unlocks, the game scene,
    // the stage controller), each a full write and sync of the record. Between Hold_saves and
    // Release_saves a Save only notes that the record is to be written; the release writes it once,
    // with everything the held saves would have written (the last writer wins). False when that
    // write failed; true when there was nothing to write.
    void Hold_saves();
    bool Release_saves();
    bool Saves_held() const { return saves_held; }
    bool Load();
    bool Load_10a();
    bool Load_00a();
    bool Load_config();
    void Convert_10a(const std::vector<std::uint8_t>& old, std::size_t bytes_read);
    void Convert_00a(const std::vector<std::uint8_t>& old, std::size_t bytes_read);

    // Values that index tables and come from a file: anything out of range takes its default.
    void Check_loaded_values();
    // The same with only the score tables first_table to end_table - 1: the tables are 8.9 MB of the
    // 10.8 MB record, and a fuzzer that changes a few of them need not walk the rest each time.
    void Check_loaded_values(int first_table, int end_table);
    void Check_config_values();

    std::uint8_t Key_byte() const { return static_cast<std::uint8_t>(scramble_key & 0xFF); }

private:
    bool saves_held = false;
    bool save_due = false;
    bool Load_older(const char* path, std::size_t size, bool is_10a);
};
