/*
 * Pins down the rules SAVE_dat keeps for its save record: ranked score tables, clear flags, money,
 * the pad map and bounded counters. Each test builds its own object, sets up save_rec directly,
 * calls one or two methods and reads the same public fields back. Set_defaults fills the record
 * and Sort_scores ranks its tables; Insert_score then works on a ranked table. Index checks are
 * tested by comparing the record or map before and after refused calls.
 */
#include "data/SAVE_dat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/Test_control.h"

namespace {

// Gives each caller its own heap object with the default record. The tables are not sorted here,
// so a test that relies on rank calls Sort_scores itself.
std::unique_ptr<SAVE_dat> Fresh() {
    auto s = std::make_unique<SAVE_dat>();
    s->Set_defaults();
    return s;
}

TEST(Save_record, FreshRecordAfterStartUpSort) {
    auto s = Fresh();
    s->Sort_scores();
    const Save_rec& r = s->save_rec;
    const std::array<std::int32_t, 8> nanashi = {46, 33, 46, 33, 51, 40, 41, 0};
    // Difficulty is the lowest digit of a table index, so t % 6 recovers it. Table 45 has d = 3
    // and runs from 931000 down to 31000; table 4 has d = 4, so its entries show stage 7 instead
    // of 1.
    for (int t : {0, 1, 4, 5, 6 * 7 + 3, Score_table_count - 1}) {
        int d = t % 6;
        const auto& e = r.score_tables[static_cast<std::size_t>(t)].entries;
        EXPECT_EQ(e[0].score, 901000 + 10000 * d) << t;
        EXPECT_EQ(e[9].score, 1000 + 10000 * d) << t;
        for (const auto& en : e) {
            EXPECT_EQ(en.stage, d >= 4 ? 7 : 1);
            EXPECT_EQ(en.name, nanashi);
            EXPECT_EQ(en.lv, 0);
        }
    }
    EXPECT_EQ(r.bgm_volume, 255);
    EXPECT_EQ(r.se_volume, 255);
    const std::array<std::int32_t, 16> pad = {0, 1, 2, 3, 4, 5, 7, 6, -1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(r.pad_map, pad);
    for (int k = 0; k < 38; ++k) {
        bool b = k == 6 || k == 8 || k == 12 || k == 13 || k == 16 || k == 21 || k == 22 || k == 23 || k == 26 ||
                 k == 27 || k == 30 || k == 31;
        EXPECT_EQ(r.boss_defeated[static_cast<std::size_t>(k)], b ? 1 : 0) << k;
        EXPECT_EQ(r.boss_flag_a[static_cast<std::size_t>(k)], 0);
    }
    for (const auto& by_d : r.ship_difficulty)
        for (const auto& g : by_d) {
            EXPECT_EQ(g[0], 1);
            for (std::size_t i = 1; i < 20; ++i) EXPECT_EQ(g[i], 0);
        }
    // The boss-record copies: cast defaults with empty texts, no phases, no stage.
    const Boss_rec& b = r.boss_records[37];
    EXPECT_EQ(b.display_name[0], 0);
    EXPECT_EQ(b.spell_names[5][29][0], 0);
    EXPECT_EQ(b.phase_count, 0);
    EXPECT_EQ(b.stage, 0);
    EXPECT_EQ(b.flags[2], 1);
    EXPECT_EQ(b.colour[1], 150);
    EXPECT_EQ(b.kind_code, 2);
    EXPECT_EQ(r.money, 0);
    EXPECT_EQ(s->window_cfg.window_mode, 2);
    EXPECT_EQ(s->window_cfg.color_mode, 0);
    EXPECT_EQ(s->window_cfg.display_mode, 0);
}

// The sort must be stable and descending. Names and levels are numbered by starting position, so
// the final order shows where each entry came from.
TEST(Save_record, SortKeepsEqualScoresInOrderAndMovesWholeEntries) {
    auto s = Fresh();
    auto& e = s->save_rec.score_tables[10].entries;
    for (std::size_t i = 0; i < 10; ++i) {
        e[i].score = i < 5 ? 100 : 300;
        e[i].name[0] = static_cast<std::int32_t>(i + 1);
        e[i].lv = static_cast<std::int32_t>(i + 1);
    }
    e[7].score = 500;
    s->Sort_scores();
    // Entry 8 has the only 500, then 6, 7, 9 and 10 share 300, then 1 to 5 share 100. Each tied
    // group keeps its starting order.
    const int names[10] = {8, 6, 7, 9, 10, 1, 2, 3, 4, 5};
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(e[i].name[0], names[i]) << i;
        EXPECT_EQ(e[i].lv, names[i]) << i;  // the level total stays with its score
    }
}

TEST(Save_record, InsertScoreReplacesTheLastEntryAndSorts) {
    auto s = Fresh();
    s->Sort_scores();
    int t = SAVE_dat::Score_table_index(1, 2, 3, 4);
    EXPECT_EQ(t, ((1 * 15 + 2) * 15 + 3) * 6 + 4);
    const auto& e = s->save_rec.score_tables[static_cast<std::size_t>(t)].entries;
    s->Insert_score(1, 2, 3, 4, Score_entry{{1, 2, 3, 0, 0, 0, 0, 0}, 555555, -1, 42});
    // For difficulty 4 the table ran from 941000 to 41000 in steps of 100000. The new 555555
    // overwrites the 41000 in last place and rises to index 4, between 641000 and 541000.
    const int scores[10] = {941000, 841000, 741000, 641000, 555555, 541000, 441000, 341000, 241000, 141000};
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(e[i].score, scores[i]) << i;
    EXPECT_EQ(e[4].lv, 42);
    EXPECT_EQ(e[4].stage, -1);
    // An equal score ranks below the entry it ties with.
    s->Insert_score(1, 2, 3, 4, Score_entry{{9, 0, 0, 0, 0, 0, 0, 0}, 741000, 3, 0});
    // Index 2 still holds the default entry, whose name starts with 46. The newcomer with the same
    // 741000 stands at index 3, and everything below moves down one.
    EXPECT_EQ(e[2].name[0], 46);
    EXPECT_EQ(e[3].name[0], 9);

    test_control::Clear_debug_log();
    Score_table before = s->save_rec.score_tables[0];
    Score_entry en{};
    // Each argument has to be checked by itself, because a bad one can still give a valid combined
    // index: (0, 0, 0, 6) works out as table 6, which belongs to (0, 0, 1, 0). Every refused call
    // adds one line to the debug log.
    s->Insert_score(15, 0, 0, 0, en);
    s->Insert_score(0, 0, 0, 6, en);
    s->Insert_score(0, -1, 0, 0, en);
    EXPECT_EQ(test_control::Debug_lines().size(), 3u);
    EXPECT_EQ(std::memcmp(&before, &s->save_rec.score_tables[0], sizeof before), 0);
}

// One row of the recount test. The three input flags apply to both phases of kind 0 alike, and g3
// to g5 are the values expected in clear_flags[3] to clear_flags[5].
struct Clear_case {
    const char* what;
    int stage;         // of kind 0, which has two phases
    int difficulty;    // where the phases are marked
    bool seen, practice_passed, normal_passed;
    bool g3, g4, g5;   // expected for that difficulty
};

TEST(Save_record, ClearFlagRecount) {
    const Clear_case cases[] = {
        {"nothing seen", 1, 0, false, false, false, false, false, false},
        {"seen only", 1, 0, true, false, false, true, false, false},
        {"seen, passed outside practice only", 1, 0, true, false, true, true, false, true},
        {"seen, passed in practice only", 1, 0, true, true, false, true, true, false},
        {"all", 1, 3, true, true, true, true, true, true},
        {"extra-stage kind at difficulty 4", 7, 4, true, true, false, true, true, false},
        {"extra-stage kind at difficulty 5", 8, 5, false, true, true, false, false, false},
    };
    auto cast = std::make_unique<std::array<Boss_rec, Boss_kind_count>>();
    // A kind with no phases cannot hold a flag back, so kind 0 alone decides the results below.
    for (auto& b : *cast) b.phase_count = 0;
    (*cast)[0].phase_count = 2;
    // Kinds 38 and 39 are never visited, whatever they hold.
    (*cast)[38].phase_count = 4;
    (*cast)[39].phase_count = 4;
    (*cast)[39].stage = 1;
    for (const Clear_case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Fresh();
        (*cast)[0].stage = c.stage;
        auto d = static_cast<std::size_t>(c.difficulty);
        for (std::size_t p = 0; p < 2; ++p) {
            s->save_rec.phase_seen[0][d][p] = c.seen;
            // Statistic 1 holds the practice passes and statistic 5 the others. The counts 3 and 1
            // both mean passed: any pass is enough. A pass counts only for a phase that was also
            // seen, as the last row shows.
            s->save_rec.phase_stats[1][0][d][p] = c.practice_passed ? 3 : 0;
            s->save_rec.phase_stats[5][0][d][p] = c.normal_passed ? 1 : 0;
        }
        s->Update_clear_flags(*cast);
        EXPECT_EQ(s->save_rec.clear_flags[3][d], c.g3);
        EXPECT_EQ(s->save_rec.clear_flags[4][d], c.g4);
        EXPECT_EQ(s->save_rec.clear_flags[5][d], c.g5);
        // Difficulties for which kind 0's phases do not count get all three flags at once.
        bool extra = c.stage >= 7;
        // Kinds of stage 7 and up count at difficulties 4 and 5, the rest at 0 to 3. With stage 1,
        // difficulties 4 and 5 have no phase left to fail the check, so their flags are set.
        for (std::size_t o = 0; o < 6; ++o) {
            bool counted = extra ? o >= 4 : o <= 3;
            if (counted) continue;
            EXPECT_EQ(s->save_rec.clear_flags[3][o], 1) << o;
            EXPECT_EQ(s->save_rec.clear_flags[4][o], 1) << o;
            EXPECT_EQ(s->save_rec.clear_flags[5][o], 1) << o;
        }
    }
}

// The recount may raise a flag but never lowers one. Kind 0 has an unseen phase here, which keeps
// [3][0] at 0, yet the flag already set in [4][0] survives the same recount.
TEST(Save_record, ClearFlagsAreNeverCleared) {
    auto s = Fresh();
    auto cast = std::make_unique<std::array<Boss_rec, Boss_kind_count>>();
    (*cast)[0].phase_count = 1;
    (*cast)[0].stage = 1;
    s->save_rec.clear_flags[4][0] = 1;
    s->save_rec.clear_flags[0][0] = 1;
    s->Update_clear_flags(*cast);
    EXPECT_EQ(s->save_rec.clear_flags[3][0], 0);
    EXPECT_EQ(s->save_rec.clear_flags[4][0], 1);
    EXPECT_EQ(s->save_rec.clear_flags[0][0], 1);
}

// Money stays within 0 to 999,999,999. Tripling comes before the clamp and needs 64 bits:
// 715,827,883 x 3 is 2,147,483,649, too big for an int32. It applies to losses too: 100 - 3 x 50
// is -50, which becomes 0.
TEST(Save_record, MoneyIsClampedWithoutOverflow) {
    struct {
        std::int32_t start;
        std::int64_t amount;
        int triple;
        std::int32_t expect;
    } cases[] = {
        {0, 100, 0, 100},
        {10, 100, 1, 310},
        {999'999'000, 5000, 0, 999'999'999},
        {0, 715'827'883, 1, 999'999'999},  // three times it passes 2^31
        {999'999'999, 999'999'999, 1, 999'999'999},
        {100, -500, 0, 0},
        {100, -50, 1, 0},
    };
    for (const auto& c : cases) {
        auto s = std::make_unique<SAVE_dat>();
        s->save_rec.money = c.start;
        s->Add_money(c.amount, c.triple);
        EXPECT_EQ(s->save_rec.money, c.expect) << c.start << " + " << c.amount << " x" << (c.triple ? 3 : 1);
    }
}

// Set_pad swaps rather than overwrites, so no button ends up on two entries. It returns the entry
// that held the button before, the entry itself if the button was free, or -1 for an entry outside
// 0 to 15.
TEST(Save_record, PadMapSwapAndReset) {
    auto s = Fresh();
    auto& m = s->save_rec.pad_map;
    // Button 7 is held by entry 6: entry 6 gets entry 4's old button.
    EXPECT_EQ(s->Set_pad(4, 7), 6);
    EXPECT_EQ(m[4], 7);
    EXPECT_EQ(m[6], 4);
    // A button nobody holds.
    EXPECT_EQ(s->Set_pad(5, 11), 5);
    EXPECT_EQ(m[5], 11);
    // An entry outside the map changes nothing.
    auto before = m;
    EXPECT_EQ(s->Set_pad(16, 2), -1);
    EXPECT_EQ(s->Set_pad(-1, 2), -1);
    EXPECT_EQ(m, before);
    m[9] = 3;
    s->Reset_pad();
    const std::array<std::int32_t, 8> def = {0, 1, 2, 3, 4, 5, 7, 6};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(m[i], def[i]);
    EXPECT_EQ(m[9], 3);  // only entries 0-7 are reset
}

// The arguments are statistic, kind and difficulty, plus a phase for the phase counters. An index
// out of range gives false or a null pointer and leaves the whole record as it was, which the
// snapshot confirms.
TEST(Save_record, StatisticsExistForKinds0To37Only) {
    auto s = Fresh();
    auto snapshot = std::make_unique<Save_rec>(s->save_rec);
    EXPECT_FALSE(s->Count_phase_stat(5, 39, 5, 29));
    EXPECT_FALSE(s->Count_phase_stat(5, 38, 0, 0));
    EXPECT_FALSE(s->Count_boss_stat(3, 39, 0));
    EXPECT_FALSE(s->Count_boss_stat(6, 0, 0));
    EXPECT_FALSE(s->Count_phase_stat(0, 0, 6, 0));
    EXPECT_FALSE(s->Count_phase_stat(0, 0, 0, 30));
    EXPECT_EQ(s->Phase_seen(39, 0, 0), nullptr);
    EXPECT_EQ(s->Phase_seen(-1, 0, 0), nullptr);
    EXPECT_EQ(std::memcmp(snapshot.get(), &s->save_rec, sizeof(Save_rec)), 0);

    // The highest index accepted in each position.
    EXPECT_TRUE(s->Count_phase_stat(5, 37, 5, 29));
    EXPECT_EQ(s->save_rec.phase_stats[5][37][5][29], 1);
    // Counters stop at 9999. The second call still returns true although the value no longer
    // moves, so true means the indices were valid, not that the count rose.
    s->save_rec.boss_stats[1][2][3] = 9998;
    EXPECT_TRUE(s->Count_boss_stat(1, 2, 3));
    EXPECT_TRUE(s->Count_boss_stat(1, 2, 3));
    EXPECT_EQ(s->save_rec.boss_stats[1][2][3], 9999);
}

}  // namespace
