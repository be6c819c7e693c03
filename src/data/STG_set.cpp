/*
 * Prepares the settings a run starts from, out of defaults, menu picks or a replay header. The
 * constructor sets the defaults and applies the default ships to the Player_Upgrade singleton.
 * Store_picks turns menu choices into ship numbers, and Start_replay takes ships, difficulty, seed
 * and start stage from a header that has passed its range check. The results stay in public fields
 * that other code reads directly.
 */
#include "data/STG_set.h"

#include "data/Player_Upgrade.h"
#include "data/Boss_info.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "platform/Sys.h"
#include "core/Random.h"

namespace {

// Each factor is made unsigned first, so a product past 32 bits wraps instead of being a signed
// overflow. One zero field, such as the minute on the hour, makes the product 0.
std::uint32_t date_time_product(const int dt[6]) {
    std::uint32_t p = 1;
    for (int i = 0; i < 6; ++i) p *= static_cast<std::uint32_t>(dt[i]);
    return p;
}

bool free_pick_unlocked() { return Singleton<SAVE_dat>::Get().save_rec.free_pick_unlock != 0; }
std::int32_t boss_stage_part(std::int32_t kind) {
    Boss_rec rec;
    return Singleton<Boss_info>::Get().Copy_boss(&rec, kind)->stage_part;
}

}  // namespace

std::int32_t STG_set::Date_time_seed(const int date_time[6]) {
    const std::uint32_t p = date_time_product(date_time);
    return static_cast<std::int32_t>(p * p);
}

std::int32_t STG_set::Date_time_seed() {
    int dt[6];
    Sys_Get_date_time(dt);
    return Date_time_seed(dt);
}

STG_set::STG_set() {
    difficulty = 0;
    ship1 = 0;
    ship2 = 1;
    ship3 = 2;
    practice_faction = -1;
    practice_table = -1;
    practice_level = 1;
    practice_boss = -1;
    practice_phase = -1;

    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    up.Reset_stats(false);
    up.Apply_levels();
    up.Apply_flags(ship1, ship2, ship3);
    up.Load_levels(false);
    up.total_lv.up = Player_Upgrade::Total_of(up.flag, up.level);

    extra = used_continue = practice = all_phases = play_replay = tutorial = 0;
    record = 1;
    start_stage = 1;
    stage_part = 0;

    ending_ship = result_ship = ship1;
    ending_boss = practice_boss;
    result_pick2 = ship2;
    result_pick3 = ship3;
    show_result = 0;
    result_difficulty = result_score = result_stage = after_run = 0;
    menu_difficulty = 1;
    secret_1 = secret_2 = 0;

    seed = Rand_sym_int(Date_time_seed());
}

void STG_set::Store_picks(std::int32_t first, std::int32_t chosen2, std::int32_t chosen3, bool free_pick) {
    const auto fold = [](std::int32_t p) { return p == 13 || p == 14 ? 12 : p; };
    // Folding comes before the test for 12 below, so without the free pick first = 14 stores 12 in
    // all three fields.
    ship1 = fold(first);
    if (free_pick) {
        ship2 = fold(chosen2);
        ship3 = fold(chosen3);
    } else if (ship1 == 12) {
        ship2 = ship3 = 12;
    } else {
        // Integer division finds the first ship of the group of three: for first = 4 the group
        // starts at 3, so chosen 0 and 2 store ships 3 and 5.
        const std::int32_t group = 3 * (ship1 / 3);
        ship2 = fold(group + chosen2);
        ship3 = fold(group + chosen3);
    }
}

void STG_set::Store_picks(std::int32_t first, std::int32_t chosen2, std::int32_t chosen3) {
    Store_picks(first, chosen2, chosen3, free_pick_unlocked());
}

bool STG_set::Start_replay(const Replay_header& h) {
    // Ships, difficulty and the practice target index tables of the run and the save record.
    if (!Replay_main::Header_in_range(h)) {
        Sys_Print_debug(L"STG_set : リプレイの設定値が異常です\n");
        return false;
    }
    difficulty = menu_difficulty = h.difficulty;
    ship1 = h.ship1;
    ship2 = h.ship2;
    ship3 = h.ship3;
    seed = h.seed;
    tutorial = 0;
    Singleton<Player_Upgrade>::Get().Start_replay(h, ship1, ship2, ship3);

    if (h.practice != 0) {
        start_stage = h.stage;
        practice = 1;
        extra = 0;
        // A boss number of -1 means stage practice. For a boss, the stage part is looked up in the
        // boss's record, not read from the header.
        if (h.practice_boss != -1) {
            practice_boss = h.practice_boss;
            stage_part = boss_stage_part(h.practice_boss);
            practice_faction = -1;
            if (h.all_phases != 0) {
                practice_phase = 0;
                all_phases = 1;
            } else {
                practice_phase = h.practice_phase;
                all_phases = 0;
            }
        } else {
            stage_part = 0;
            practice_faction = h.practice_faction;
            practice_table = h.practice_table;
            practice_level = h.practice_level;
            practice_boss = -1;
        }
    } else if ((h.stage >= 1 && h.stage <= 6) || h.stage == -1) {
        // The header's stage tells how far the run got, not where it began: 4 and -1 both start at
        // stage 1, while 8 and -2 start at 7 as extra runs.
        start_stage = 1;
        stage_part = 0;
        practice = 0;
        extra = 0;
    } else if (h.stage >= 7 || h.stage == -2 || h.stage == -3) {
        start_stage = 7;
        stage_part = 0;
        practice = 0;
        extra = 1;
    }
    return true;
}
