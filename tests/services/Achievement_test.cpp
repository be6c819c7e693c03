#include "services/Achievement.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Reset_singletons.h"
#include "data/Boss_info.h"
#include "data/SAVE_dat.h"
#include "services/Sound_control.h"

namespace {

int saves = 0;
bool save_result = true;
bool counting_save() {
    ++saves;
    return save_result;
}

class AchievementTest : public ::testing::Test {
protected:
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    Save_rec& rec = save.save_rec;
    Achievement achi;

    void SetUp() override {
        test_support::Reset_singletons();
        save.Set_defaults();
        Achievement::Set_save(counting_save);
        saves = 0;
        save_result = true;
        achi.Take_flags();
    }
    void TearDown() override {
        Achievement::Set_save(nullptr);
        save.Set_defaults();
    }
    void unlock_all_but(std::initializer_list<int> missing) {
        for (int n = 0; n < 30; ++n) achi.unlocked[n] = 1;
        for (int n : missing) achi.unlocked[n] = 0;
    }
};

TEST_F(AchievementTest, UnlockSavesOnceAndQueuesThePopup) {
    EXPECT_TRUE(achi.Unlock(5));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(achi.unlocked[5], 1);
    EXPECT_EQ(rec.achi_flag[5], 1);
    EXPECT_EQ(achi.queued[5], 1);
    EXPECT_FALSE(achi.Unlock(5));
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(achi.Unlock(30));
    EXPECT_FALSE(achi.Unlock(-1));
    EXPECT_EQ(saves, 1);
}

TEST_F(AchievementTest, FailedSaveKeepsTheUnlockAndStillShowsIt) {
    save_result = false;
    EXPECT_TRUE(achi.Unlock(3));
    EXPECT_EQ(achi.unlocked[3], 1);
    EXPECT_EQ(rec.achi_flag[3], 1);
    Singleton<Sound_control>::Get().se[75].request = 0;
    achi.frame_counter = 1;  // no check this frame
    achi.Update();
    EXPECT_EQ(achi.showing, 1);
    EXPECT_EQ(achi.current, 3);
    EXPECT_EQ(Singleton<Sound_control>::Get().se[75].request, 1);
}

TEST_F(AchievementTest, TwoUnlocksInOneCheckShowLowerIdFirstThenTheNext) {
    rec.money = 30'000'000;
    rec.kill_count = 100'000;
    std::vector<int> shown;  // current after each Update, -1 when nothing shows
    for (int f = 0; f < 800; ++f) {
        achi.Update();
        shown.push_back(achi.showing ? achi.current : -1);
    }
    EXPECT_EQ(saves, 2);
    // 27 shows from the first frame for 359 frames, then 28 from the next one.
    EXPECT_EQ(shown[0], 27);
    EXPECT_EQ(achi.unlocked[27], 1);
    EXPECT_EQ(shown[358], 27);
    EXPECT_EQ(shown[359], -1);
    EXPECT_EQ(shown[360], 28);
    EXPECT_EQ(shown[718], 28);
    EXPECT_EQ(shown[719], -1);
    EXPECT_EQ(achi.queued[27] + achi.queued[28], 0);
}

TEST_F(AchievementTest, PopupSlidesInAndOut) {
    const int cases[][2] = {{0, -300}, {1, -290}, {29, -10}, {30, 0}, {329, 0}, {330, 0}, {331, -10}, {359, -290}};
    for (auto& c : cases) EXPECT_EQ(Achievement::Popup_x(c[0]), c[1]) << c[0];
}

TEST_F(AchievementTest, Thresholds) {
    struct Case {
        const char* what;
        std::function<void(Save_rec&)> set;
        int id;
        bool unlocks;
    };
    const Case cases[] = {
        {"money just below", [](Save_rec& r) { r.money = 29'999'999; }, 27, false},
        {"money exactly", [](Save_rec& r) { r.money = 30'000'000; }, 27, true},
        {"kills just below", [](Save_rec& r) { r.kill_count = 99'999; }, 28, false},
        {"kills exactly", [](Save_rec& r) { r.kill_count = 100'000; }, 28, true},
        {"staff roll seen", [](Save_rec& r) { r.staff_seen = 1; }, 8, true},
        {"all bought flags", [](Save_rec& r) { r.bought_flag.fill(1); }, 26, true},
        {"one bought flag missing", [](Save_rec& r) { r.bought_flag.fill(1); r.bought_flag[62] = 0; }, 26, false},
        {"all boss flags C", [](Save_rec& r) { r.boss_flag_c.fill(1); }, 9, true},
        {"endings 3-5", [](Save_rec& r) { r.ending_seen[3] = r.ending_seen[4] = r.ending_seen[5] = 1; }, 13, true},
        {"endings 3-4 only", [](Save_rec& r) { r.ending_seen[3] = r.ending_seen[4] = 1; }, 13, false},
    };
    for (const Case& c : cases) {
        save.Set_defaults();
        achi.Take_flags();
        c.set(rec);
        achi.Check_unlocks();
        EXPECT_EQ(achi.unlocked[c.id], c.unlocks ? 1 : 0) << c.what;
    }
}

TEST_F(AchievementTest, LastMissingFoundInOrder) {
    // 28 last: 29 in the same check.
    unlock_all_but({28, 29});
    rec.kill_count = 100'000;
    achi.Check_unlocks();
    EXPECT_EQ(achi.unlocked[29], 1);

    // Any one of 0 to 28 still locked keeps 29 locked: the first, a clear one, and the last.
    for (int missing : {0, 18, 28}) {
        unlock_all_but({missing, 29});
        rec.kill_count = 99'999;
        achi.Check_unlocks();
        EXPECT_EQ(achi.unlocked[missing], 0) << missing;
        EXPECT_EQ(achi.unlocked[29], 0) << missing;
    }

    // 8 last: 29 only at the next check, 120 frames later.
    unlock_all_but({8, 29});
    rec.staff_seen = 1;
    achi.frame_counter = 0;
    for (int f = 0; f < 120; ++f) achi.Update();
    EXPECT_EQ(achi.unlocked[8], 1);
    EXPECT_EQ(achi.unlocked[29], 0);
    achi.Update();
    EXPECT_EQ(achi.unlocked[29], 1);

    // The last ending group unlocks 16 and 17 in one pass.
    unlock_all_but({16, 17, 29});
    rec.ending_seen[12] = rec.ending_seen[13] = rec.ending_seen[14] = 1;
    achi.Check_unlocks();
    EXPECT_EQ(achi.unlocked[16], 1);
    EXPECT_EQ(achi.unlocked[17], 1);
}

TEST_F(AchievementTest, BossRecordsNeedEveryKindAtDifficulty2To5) {
    for (int k = 0; k < 38; ++k) rec.boss_stats[k % 2 ? 1 : 3][k][2 + k % 4] = 1;
    rec.boss_stats[1][20][2] = 0;
    rec.boss_stats[3][20][2] = 0;
    rec.boss_stats[1][20][0] = 5;  // difficulties 0 and 1 never count
    rec.boss_stats[3][20][1] = 5;
    rec.boss_stats[1][20][4] = 0;
    achi.Check_unlocks();
    EXPECT_EQ(achi.unlocked[11], 0);
    rec.boss_stats[3][20][5] = 1;
    achi.Check_unlocks();
    EXPECT_EQ(achi.unlocked[11], 1);
}

TEST_F(AchievementTest, PhaseRecordsLookOnlyBelowEachKindsPhaseCount) {
    const Boss_info& cast = Singleton<Boss_info>::Get();
    for (int k = 0; k < 38; ++k)
        for (int p = 0; p < cast.bosses[k].phase_count; ++p) rec.phase_stats[1 + 2 * (p % 3)][k][2 + p % 4][p] = 1;
    // A phase past the kind's count has nothing, and that does not matter.
    ASSERT_LT(cast.bosses[0].phase_count, 30);
    achi.Check_unlocks();
    EXPECT_EQ(achi.unlocked[10], 1);

    save.Set_defaults();
    achi.Take_flags();
    for (int k = 0; k < 38; ++k)
        for (int p = 0; p < cast.bosses[k].phase_count; ++p) rec.phase_stats[5][k][3][p] = 1;
    rec.phase_stats[5][7][3][0] = 0;
    rec.phase_stats[0][7][3][0] = 9;  // array 0 counts attempts, not successes
    achi.Check_unlocks();
    EXPECT_EQ(achi.unlocked[10], 0);
}

// The highest difficulty, 5, alone: every record counted only there. Phase records of each success
// array (1, 3, 5) on their own, and whole-fight records of each (1, 3); then the same with one hole at
// the last kind's last phase (kind 37, phase phase_count - 1), where a walk that stops a step short or a
// difficulty loop that ends at 4 would still unlock.
TEST_F(AchievementTest, RecordsSeenOnlyAtDifficulty5) {
    const Boss_info& cast = Singleton<Boss_info>::Get();
    const int last = cast.bosses[37].phase_count - 1;
    ASSERT_GE(last, 0);
    struct Case {
        const char* what;
        int id, array;
        bool hole;  // kind 37's last record left at 0
        bool unlocks;
    };
    const Case cases[] = {
        {"phases, array 1", 10, 1, false, true},  {"phases, array 3", 10, 3, false, true},
        {"phases, array 5", 10, 5, false, true},  {"phases, array 5, kind 37 last phase missing", 10, 5, true, false},
        {"bosses, array 1", 11, 1, false, true},  {"bosses, array 3", 11, 3, false, true},
        {"bosses, array 3, kind 37 missing", 11, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save.Set_defaults();
        achi.Take_flags();
        for (int k = 0; k < 38; ++k) {
            if (c.id == 10) {
                for (int p = 0; p < cast.bosses[k].phase_count; ++p) rec.phase_stats[c.array][k][5][p] = 1;
            } else {
                rec.boss_stats[c.array][k][5] = 1;
            }
        }
        if (c.hole) {
            if (c.id == 10) {
                rec.phase_stats[c.array][37][5][last] = 0;
            } else {
                rec.boss_stats[c.array][37][5] = 0;
            }
        }
        achi.Check_unlocks();
        EXPECT_EQ(achi.unlocked[c.id], c.unlocks ? 1 : 0);
        EXPECT_EQ(achi.unlocked[c.id == 10 ? 11 : 10], 0);
    }
}

}  // namespace

#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "play/Screens_fixture.h"

namespace {

class AchievementFiles : public screens_test::Game_folder {
protected:
    void SetUp() override {
        Game_folder::SetUp();
        Sys_Set_async_load(0);
        Singleton<SAVE_dat>::Get().Set_defaults();
    }
};

TEST_F(AchievementFiles, TextsReadThreeLinesAndMissingFilesLeaveBlanks) {
    text("text_dat/achi/achievement_04.txt", {u"Four", u"second", u"third", u"fourth"});
    text("text_dat/achi/achievement_etc.txt", {u"実績解除", u"common", u"ignored"});
    Achievement a;
    test_control::Clear_debug_log();
    a.Read_text(4);
    a.Read_header();
    EXPECT_EQ(std::wstring(a.lines[0].data()), L"Four");  // the leading U+FEFF is dropped
    EXPECT_EQ(std::wstring(a.lines[1].data()), L"second");
    EXPECT_EQ(std::wstring(a.lines[2].data()), L"third");
    EXPECT_EQ(std::wstring(a.header[0].data()), L"実績解除");
    EXPECT_EQ(std::wstring(a.header[1].data()), L"common");
    EXPECT_TRUE(test_control::Debug_lines().empty());

    // A missing file: every line is one blank, and the error line names no path.
    a.Read_text(5);
    for (const auto& l : a.lines) EXPECT_EQ(std::wstring(l.data()), L" ");
    std::filesystem::remove(std::filesystem::path(root) / "text_dat/achi/achievement_etc.txt");
    a.Read_header();
    for (const auto& l : a.header) EXPECT_EQ(std::wstring(l.data()), L" ");
    EXPECT_EQ(count_lines(L"achievement_text:read_error"), 2);
    EXPECT_EQ(test_control::Debug_lines().size(), 2u);
}

TEST_F(AchievementFiles, PopupDrawsPanelAndPictureWhereItHasSlid) {
    picture("dat/img/op/b_line_00.png", 32, 32, 0xFFFFFF);
    picture("dat/img/eff/Achi_img.png", 512, 1024, 0x00FF00);
    Achievement a;
    a.Load_images();
    ASSERT_NE(a.pictures[30], -1);
    ASSERT_NE(a.pictures[5], -1);
    auto near = [](std::uint32_t got, std::uint32_t want) {
        for (int shift : {0, 8, 16}) {
            const int g = static_cast<int>((got >> shift) & 0xFF), w = static_cast<int>((want >> shift) & 0xFF);
            if (g < w - 2 || g > w + 2) return false;
        }
        return true;
    };
    // Blank texts: the box is 150 + 20 wide; the half-size picture (64 x 64) sits at its centre, y 65.
    struct Case {
        int frame, left;
    } cases[] = {{30, 0}, {200, 0}, {331, -10}, {28, -20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        clean_state();
        a.showing = 1;
        a.current = 5;
        a.popup_frame = c.frame;
        a.Draw_popup();
        const int centre = c.left + 85;
        EXPECT_TRUE(near(rgb(centre, 65), 0x00FF00)) << std::hex << rgb(centre, 65);
        EXPECT_TRUE(near(rgb(centre - 40, 65), 0x3232C8)) << std::hex << rgb(centre - 40, 65);  // the tinted panel
        EXPECT_EQ(rgb(c.left + 175, 65), 0u);                                                     // right of the box
        if (c.left == 0) {
            EXPECT_EQ(rgb(40, 0), 0xFFFFFFu);  // the outline
        }
    }
    // Nothing is drawn while no pop-up shows.
    clean_state();
    a.showing = 0;
    a.Draw_popup();
    EXPECT_EQ(rgb(85, 65), 0u);
}

// The bosses' progress that the room shows and the unlock reads, on a cast whose phase counts are
// set here: 4 phases for every kind, 18 (the most any kind has) for kind 37, so 37 x 4 + 18 = 166
// phases in all. Each case counts what is done and the goal, and the achievement unlocks exactly when
// the two meet.
TEST_F(AchievementTest, BossProgressIsWhatTheUnlockCounts) {
    Boss_info& cast = Singleton<Boss_info>::Get();
    for (int k = 0; k < 38; ++k) cast.bosses[k].phase_count = k == 37 ? 18 : 4;
    // Every phase passed once, spread over the three success tables and difficulties 2 to 5.
    const auto every_phase = [&](Save_rec& r) {
        for (int k = 0; k < 38; ++k)
            for (int p = 0; p < cast.bosses[k].phase_count; ++p) r.phase_stats[1 + 2 * ((k + p) % 3)][k][2 + p % 4][p] = 1;
    };
    // Every kind's whole fight practised to its end, in table 1 or 3, at difficulty 2 to 5.
    const auto every_fight = [](Save_rec& r) {
        for (int k = 0; k < 38; ++k) r.boss_stats[k % 2 ? 1 : 3][k][2 + k % 4] = 1;
    };
    struct Case {
        const char* what;
        int n;
        std::function<void(Save_rec&)> set;
        int done, goal;
    };
    const Case cases[] = {
        {"no boss flag C", 9, [](Save_rec&) {}, 0, 38},
        {"boss flag C but for kind 20", 9, [](Save_rec& r) { r.boss_flag_c.fill(1); r.boss_flag_c[20] = 0; }, 37, 38},
        {"boss flag C for all", 9, [](Save_rec& r) { r.boss_flag_c.fill(1); }, 38, 38},
        {"no phase passed", 10, [](Save_rec&) {}, 0, 166},
        {"kind 37's last phase only tried, passed at NORMAL, and a record past kind 0's count", 10,
         [&](Save_rec& r) {
             every_phase(r);
             for (auto& table : r.phase_stats)
                 for (int d = 0; d < 6; ++d) table[37][d][17] = 0;
             r.phase_stats[0][37][5][17] = 3;  // a try, not a success
             r.phase_stats[4][37][5][17] = 3;
             r.phase_stats[5][37][1][17] = 1;  // NORMAL does not count
             r.phase_stats[1][0][2][4] = 1;    // kind 0 has no fifth phase
         },
         165, 166},
        {"every phase, one of them in two tables", 10,
         [&](Save_rec& r) {
             every_phase(r);
             r.phase_stats[5][3][5][1] = 7;
         },
         166, 166},
        {"no whole fight", 11, [](Save_rec&) {}, 0, 38},
        {"kind 20 only in table 5 and at EASY", 11,
         [&](Save_rec& r) {
             every_fight(r);
             r.boss_stats[1][20][2] = r.boss_stats[3][20][2] = 0;
             r.boss_stats[5][20][4] = 1;  // table 5 is not a practice record
             r.boss_stats[1][20][0] = 2;  // EASY does not count
         },
         37, 38},
        {"every kind", 11, every_fight, 38, 38},
        {"another achievement", 12, [](Save_rec& r) { r.ending_seen.fill(1); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save.Set_defaults();
        achi.Take_flags();
        c.set(rec);
        const Achievement::Progress p = Achievement::Boss_progress(c.n, rec);
        EXPECT_EQ(p.done, c.done);
        EXPECT_EQ(p.goal, c.goal);
        if (c.n > 11) continue;
        achi.Check_unlocks();
        EXPECT_EQ(achi.unlocked[c.n], c.done == c.goal ? 1 : 0);
    }
}

}  // namespace
