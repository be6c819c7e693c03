#include "data/SAVE_dat.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "platform/Sys.h"

namespace {

constexpr std::array<std::int32_t, 8> Default_name = {46, 33, 46, 33, 51, 40, 41, 0};
constexpr std::array<std::int32_t, 8> Default_pad = {0, 1, 2, 3, 4, 5, 7, 6};
constexpr int Boss_b_default_kinds[] = {6, 8, 12, 13, 16, 21, 22, 23, 26, 27, 30, 31};

std::int32_t Default_stage(int difficulty) { return difficulty >= 4 ? 7 : 1; }

template <class T>
void Zero(T& v) {
    std::memset(static_cast<void*>(&v), 0, sizeof(T));
}

}  // namespace

// The record is zeroed and its boss-record copies are built by the cast record's constructor;
// Set_defaults writes the rest.
SAVE_dat::SAVE_dat() : save_rec(), window_cfg{2, 0, 0} {}

void SAVE_dat::Set_defaults() {
    Save_rec& r = save_rec;
    for (int t = 0; t < Score_table_count; ++t) {
        int d = t % Difficulty_count;
        auto& table = r.score_tables[static_cast<std::size_t>(t)];
        for (int e = 0; e < 10; ++e) {
            Score_entry& en = table.entries[static_cast<std::size_t>(e)];
            en.name = Default_name;
            en.score = 1000 + 10000 * d + 100000 * e;
            en.stage = Default_stage(d);
            en.lv = 0;
        }
    }
    r.bgm_volume = 255;
    r.se_volume = 255;
    Zero(r.music_heard);
    r.secret_seen = 0;
    Zero(r.ship_secret);
    r.extra_clear = r.stage8_clear = r.secret_unlock = r.ab_clear = r.staff_seen = 0;
    r.option_toggle_5 = r.option_toggle_6 = r.option_toggle_7 = 0;
    Zero(r.boss_flag_a);
    Zero(r.boss_defeated);
    for (int k : Boss_b_default_kinds) r.boss_defeated[static_cast<std::size_t>(k)] = 1;
    Zero(r.phase_seen);
    for (auto& by_diff : r.ship_difficulty)
        for (auto& group : by_diff) {
            group.fill(0);
            group[0] = 1;
        }
    r.pad_map.fill(-1);
    std::copy(Default_pad.begin(), Default_pad.end(), r.pad_map.begin());
    Zero(r.upgrade_flag);
    Zero(r.bought_flag);
    Zero(r.upgrade_level);
    Zero(r.bought_level);
    Zero(r.padding_1);
    // Nothing reads these copies; they keep the cast record's defaults with empty texts and
    // no phases or stage.
    for (auto& b : r.boss_records) {
        b = Boss_rec();
        b.display_name.fill(0);
        b.key.fill(0);
        b.full_name.fill(0);
        for (auto& by_phase : b.spell_names)
            for (auto& name : by_phase) name.fill(0);
        b.phase_count = 0;
        b.spell_count = 0;
        b.stage = 0;
    }
    r.money = 0;
    Zero(r.phase_stats);
    Zero(r.boss_stats);
    Zero(r.clear_flags);
    Zero(r.achi_flag);
    Zero(r.ending_seen);
    Zero(r.padding_2);
    r.kill_count = 0;
    r.free_pick_unlock = 0;
    Zero(r.ship_stage8);
    r.second_unlock = 0;
    Zero(r.boss_flag_c);
    r.padding_3 = 0;

    window_cfg = Window_cfg{2, 0, 0};
}

namespace {
// Highest score first; equal scores keep their order, so a new entry with an equal score ranks
// below the older one. Whole entries move, so a level total stays with its score.
// A stable sort, not the pairwise exchange (swap j and k > j whenever j scores lower): the exchange
// turns two equal scores round when a new entry passes between them (10, 8a, 8b, 6, ... with 9 put
// in the last entry gives 10, 9, 8b, 8a), which breaks the rule above. Tables saved after the
// exchange sorted them are in order already, so this sort leaves them as they are.
void Sort_table(Score_table& t) {
    std::stable_sort(t.entries.begin(), t.entries.end(),
                     [](const Score_entry& a, const Score_entry& b) { return a.score > b.score; });
}
}  // namespace

void SAVE_dat::Sort_scores() {
    for (auto& t : save_rec.score_tables) Sort_table(t);
}

int SAVE_dat::Score_table_index(int ship1, int ship2, int ship3, int difficulty) {
    auto ok = [](int v, int n) { return v >= 0 && v < n; };
    if (!ok(ship1, Score_ships) || !ok(ship2, Score_ships) || !ok(ship3, Score_ships) ||
        !ok(difficulty, Difficulty_count))
        return -1;
    return ((ship1 * Score_ships + ship2) * Score_ships + ship3) * Difficulty_count + difficulty;
}

void SAVE_dat::Insert_score(int ship1, int ship2, int ship3, int difficulty, const Score_entry& entry) {
    int t = Score_table_index(ship1, ship2, ship3, difficulty);
    if (t < 0) {
        Sys_Print_debug(L"SAVE_dat : スコア表の番号が異常です\n");
        return;
    }
    save_rec.score_tables[static_cast<std::size_t>(t)].entries[9] = entry;
    Sort_scores();
}

void SAVE_dat::Update_clear_flags() { Update_clear_flags(Singleton<Boss_info>::Get().bosses); }

void SAVE_dat::Update_clear_flags(const std::array<Boss_rec, Boss_kind_count>& cast) {
    Save_rec& r = save_rec;
    for (int d = 0; d < Difficulty_count; ++d) {
        bool seen = true, practice = true, normal = true;
        for (int k = 0; k < Saved_boss_kinds; ++k) {
            const Boss_rec& b = cast[static_cast<std::size_t>(k)];
            bool extra_stage = b.stage == 7 || b.stage == 8;
            bool counts = extra_stage ? (d == 4 || d == 5) : (d <= 3);
            if (!counts) continue;
            int phases = std::clamp(b.phase_count, 0, Max_phases);
            for (int p = 0; p < phases; ++p) {
                auto ku = static_cast<std::size_t>(k), du = static_cast<std::size_t>(d),
                     pu = static_cast<std::size_t>(p);
                if (r.phase_seen[ku][du][pu] == 0) seen = practice = normal = false;
                if (r.phase_stats[1][ku][du][pu] == 0) practice = false;
                if (r.phase_stats[5][ku][du][pu] == 0) normal = false;
            }
        }
        auto du = static_cast<std::size_t>(d);
        if (seen) r.clear_flags[3][du] = 1;
        if (practice) r.clear_flags[4][du] = 1;
        if (normal) r.clear_flags[5][du] = 1;
    }
}

void SAVE_dat::Add_money(std::int64_t amount, int triple) {
    std::int64_t add = triple != 0 ? amount * 3 : amount;
    std::int64_t sum = static_cast<std::int64_t>(save_rec.money) + add;
    save_rec.money = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, Money_max));
}

int SAVE_dat::Set_pad(int entry, int button) {
    if (entry < 0 || entry >= 16) return -1;
    auto& m = save_rec.pad_map;
    for (std::size_t i = 0; i < 16; ++i) {
        if (m[i] == button) {
            m[i] = m[static_cast<std::size_t>(entry)];
            m[static_cast<std::size_t>(entry)] = button;
            return static_cast<int>(i);
        }
    }
    m[static_cast<std::size_t>(entry)] = button;
    return entry;
}

void SAVE_dat::Reset_pad() { std::copy(Default_pad.begin(), Default_pad.end(), save_rec.pad_map.begin()); }

namespace {
bool In(int v, int n) { return v >= 0 && v < n; }
}  // namespace

std::uint8_t* SAVE_dat::Phase_seen(int kind, int difficulty, int phase) {
    if (!In(kind, Saved_boss_kinds) || !In(difficulty, Difficulty_count) || !In(phase, Max_phases))
        return nullptr;
    return &save_rec.phase_seen[static_cast<std::size_t>(kind)][static_cast<std::size_t>(difficulty)]
                               [static_cast<std::size_t>(phase)];
}

std::int32_t* SAVE_dat::Phase_stat(int array, int kind, int difficulty, int phase) {
    if (!In(array, 6) || !In(kind, Saved_boss_kinds) || !In(difficulty, Difficulty_count) ||
        !In(phase, Max_phases))
        return nullptr;
    return &save_rec.phase_stats[static_cast<std::size_t>(array)][static_cast<std::size_t>(kind)]
                                [static_cast<std::size_t>(difficulty)][static_cast<std::size_t>(phase)];
}

std::int32_t* SAVE_dat::Boss_stat(int array, int kind, int difficulty) {
    if (!In(array, 6) || !In(kind, Saved_boss_kinds) || !In(difficulty, Difficulty_count)) return nullptr;
    return &save_rec.boss_stats[static_cast<std::size_t>(array)][static_cast<std::size_t>(kind)]
                               [static_cast<std::size_t>(difficulty)];
}

bool SAVE_dat::Count_phase_stat(int array, int kind, int difficulty, int phase) {
    std::int32_t* v = Phase_stat(array, kind, difficulty, phase);
    if (v == nullptr) return false;
    if (*v < Stat_cap) *v += 1;
    return true;
}

bool SAVE_dat::Count_boss_stat(int array, int kind, int difficulty) {
    std::int32_t* v = Boss_stat(array, kind, difficulty);
    if (v == nullptr) return false;
    if (*v < Stat_cap) *v += 1;
    return true;
}

namespace {

// One debug line for each field that held values out of its range, however many there were.
void Report(const wchar_t* field, long count) {
    if (count > 0)
        Sys_Print_debug(L"SAVE_dat : %s の値が範囲外です (%d 個)。既定値にしました\n", field,
                        static_cast<int>(count));
}

// Every element of a byte, int16 or int32 region (of any nesting) outside lo..hi takes the default;
// returns how many did.
template <class T, std::size_t N>
long Clamp_all(std::array<T, N>& a, std::int64_t lo, std::int64_t hi, std::int64_t dflt) {
    long bad = 0;
    for (auto& v : a) {
        if constexpr (std::is_arithmetic_v<T>) {
            if (static_cast<std::int64_t>(v) < lo || static_cast<std::int64_t>(v) > hi) {
                v = static_cast<T>(dflt);
                ++bad;
            }
        } else {
            bad += Clamp_all(v, lo, hi, dflt);
        }
    }
    return bad;
}

template <class T>
long Clamp_one(T& v, std::int64_t lo, std::int64_t hi, std::int64_t dflt) {
    if (static_cast<std::int64_t>(v) >= lo && static_cast<std::int64_t>(v) <= hi) return 0;
    v = static_cast<T>(dflt);
    return 1;
}

// For a count that only grows and is capped when it is added to: a value past an end is cut to
// that end, so that a save that reached the cap keeps it.
template <class T>
long Cut_one(T& v, std::int64_t lo, std::int64_t hi) {
    if (static_cast<std::int64_t>(v) >= lo && static_cast<std::int64_t>(v) <= hi) return 0;
    v = static_cast<T>(std::clamp<std::int64_t>(static_cast<std::int64_t>(v), lo, hi));
    return 1;
}

template <class T>
void Flag(const wchar_t* field, T& v) {
    Report(field, Clamp_one(v, 0, 1, 0));
}
template <class T, std::size_t N>
void Flags(const wchar_t* field, std::array<T, N>& a) {
    Report(field, Clamp_all(a, 0, 1, 0));
}

// The highest level the upgrade shop sells, and the largest level total a run can carry:
// 38 kinds at that level and 25 for each of the 63 flags.
constexpr int Level_max = 100;
constexpr int Lv_total_max = 38 * Level_max + 63 * 25;
constexpr std::int32_t Kill_count_max = 9'999'999;

}  // namespace

// Each field against the range the game gives it: an out-of-range value takes the field's default, and
// each field that had any says so in one debug line. Regions nothing reads (the ship-difficulty
// block, the boss-record copies) are kept as they are.
void SAVE_dat::Check_loaded_values() { Check_loaded_values(0, Score_table_count); }

void SAVE_dat::Check_loaded_values(int first_table, int end_table) {
    Save_rec& r = save_rec;
    // The input indexes 16-entry counter arrays by the first eight entries.
    bool map_ok = true;
    for (std::size_t i = 0; i < 8; ++i) map_ok = map_ok && In(r.pad_map[i], 16);
    long pad_bad = 0;
    if (!map_ok) {
        r.pad_map.fill(-1);
        Reset_pad();
        pad_bad = 1;
    }
    // Entries 8-15 are never used and always -1; a button kept there would be found by the key
    // configuration's swap and taken away from the entry it belongs to.
    for (std::size_t i = 8; i < 16; ++i)
        if (r.pad_map[i] != -1) {
            r.pad_map[i] = -1;
            ++pad_bad;
        }
    Report(L"pad_map", pad_bad);

    // Name codes pick one of 96 letter tiles; stage codes pick a stage glyph; the score is never
    // negative and the level total is at most what a run can have.
    auto stage_ok = [](std::int32_t s) {
        return (s >= 1 && s <= 8) || (s >= -3 && s <= -1) || (s >= 16 && s <= 18);
    };
    long names = 0, stages = 0, scores = 0, lvs = 0;
    for (int t = std::max(first_table, 0); t < std::min(end_table, Score_table_count); ++t) {
        int d = t % Difficulty_count;
        int e = 0;
        for (auto& en : r.score_tables[static_cast<std::size_t>(t)].entries) {
            bool name_ok = true;
            for (std::int32_t c : en.name) name_ok = name_ok && In(c, 96);
            if (!name_ok) en.name = Default_name, ++names;
            if (!stage_ok(en.stage)) en.stage = Default_stage(d), ++stages;
            if (en.score < 0) en.score = 1000 + 10000 * d + 100000 * (9 - e), ++scores;
            lvs += Clamp_one(en.lv, 0, Lv_total_max, 0);
            ++e;
        }
    }
    Report(L"score_tables name", names);
    Report(L"score_tables stage", stages);
    Report(L"score_tables score", scores);
    Report(L"score_tables lv", lvs);

    Report(L"bgm_volume", Clamp_one(r.bgm_volume, 0, 255, 255));
    Report(L"se_volume", Clamp_one(r.se_volume, 0, 255, 255));
    Flags(L"music_heard", r.music_heard);
    Flag(L"secret_seen", r.secret_seen);
    Flags(L"ship_secret", r.ship_secret);
    Flag(L"extra_clear", r.extra_clear);
    Flag(L"stage8_clear", r.stage8_clear);
    Flag(L"secret_unlock", r.secret_unlock);
    Flag(L"ab_clear", r.ab_clear);
    Flag(L"staff_seen", r.staff_seen);
    Flag(L"option_toggle_5", r.option_toggle_5);
    Flag(L"option_toggle_6", r.option_toggle_6);
    Flag(L"option_toggle_7", r.option_toggle_7);
    Flags(L"boss_flag_a", r.boss_flag_a);
    {
        long bad = 0;
        for (std::size_t k = 0; k < r.boss_defeated.size(); ++k) {
            if (r.boss_defeated[k] <= 1) continue;
            const bool dflt = std::find(std::begin(Boss_b_default_kinds), std::end(Boss_b_default_kinds),
                                        static_cast<int>(k)) != std::end(Boss_b_default_kinds);
            r.boss_defeated[k] = dflt ? 1 : 0;
            ++bad;
        }
        Report(L"boss_defeated", bad);
    }
    Flags(L"phase_seen", r.phase_seen);
    Flags(L"upgrade_flag", r.upgrade_flag);
    Flags(L"bought_flag", r.bought_flag);
    Report(L"upgrade_level", Clamp_all(r.upgrade_level, 0, Level_max, 0));
    Report(L"bought_level", Clamp_all(r.bought_level, 0, Level_max, 0));
    Report(L"money", Cut_one(r.money, 0, Money_max));
    Report(L"phase_stats", Clamp_all(r.phase_stats, 0, Stat_cap, 0));
    Report(L"boss_stats", Clamp_all(r.boss_stats, 0, Stat_cap, 0));
    Flags(L"clear_flags", r.clear_flags);
    Flags(L"achi_flag", r.achi_flag);
    Flags(L"ending_seen", r.ending_seen);
    Report(L"kill_count", Clamp_one(r.kill_count, 0, Kill_count_max, 0));
    Flag(L"free_pick_unlock", r.free_pick_unlock);
    Flags(L"ship_stage8", r.ship_stage8);
    Flag(L"second_unlock", r.second_unlock);
    Flags(L"boss_flag_c", r.boss_flag_c);
    Zero(r.padding_1);
    Zero(r.padding_2);
    r.padding_3 = 0;
}

void SAVE_dat::Check_config_values() {
    Report(L"window_mode", Clamp_one(window_cfg.window_mode, 0, 2, 2));
    Report(L"color_mode", Clamp_one(window_cfg.color_mode, 0, 1, 0));
    Report(L"display_mode", Clamp_one(window_cfg.display_mode, 0, 1, 0));
}
