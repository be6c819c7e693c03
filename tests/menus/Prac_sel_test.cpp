#include "menus/Prac_sel.h"

#include <string>

#include "../play/STG_main_test_support.h"
#include "Menu_fixture.h"
#include "data/Player_Upgrade.h"
#include "platform/detail/Core.h"

namespace {

float strip_x = 1920.0f, strip_y = 0.0f;

class Prac_sel_screen : public Menu_test {
protected:
    static void Press(Prac_sel& p, std::initializer_list<int> logical) {
        Hold(logical);
        p.Update();
        Hold();
        p.Update();
    }
    static Save_rec& Rec() { return Singleton<SAVE_dat>::Get().save_rec; }
    static void See(int kind, int difficulty, int phase) {
        Rec().phase_seen[static_cast<std::size_t>(kind)][static_cast<std::size_t>(difficulty)]
                        [static_cast<std::size_t>(phase)] = 1;
    }
    static int Phases(int kind) {
        return Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(kind)].phase_count;
    }
    // The screen on its third character window, the start flash one decide away.
    static void Ready_to_start(Prac_sel& p) {
        p.step = 8;
        p.pick1 = 0;
        p.pick2 = 1;
        p.pick3 = 2;
        Press(p, {4});
        ASSERT_TRUE(p.flash);
    }
};

TEST_F(Prac_sel_screen, PracticeDifficulty) {
    struct Case {
        int kind, cursor;
        bool second_level;
        int want;
    };
    const Case cases[] = {
        {35, 0, true, 4},  {35, 1, true, 4},  {35, 2, true, 5}, {36, 3, true, 5},  // stages 7 and 8
        {36, 2, false, 4}, {37, 3, false, 4}, {0, 2, true, 2},  {23, 3, false, 3}, {9, 0, true, 0},
    };
    Prac_sel p(&strip_x, &strip_y);
    for (const Case& c : cases) {
        Rec().secret_unlock = c.second_level ? 1 : 0;
        p.boss_cursor = c.kind;
        p.diff_cursor = c.cursor;
        EXPECT_EQ(p.Practice_difficulty(), c.want) << c.kind << " " << c.cursor;
    }
    // An enemy table runs at the cursor, whichever boss the list was left on.
    Rec().secret_unlock = 1;
    p.Enter();
    p.target_kind = 0;
    p.boss_cursor = 36;
    p.diff_cursor = 3;
    Ready_to_start(p);
    for (int i = 0; i < 60; ++i) p.Update();
    ASSERT_TRUE(p.start);
    EXPECT_EQ(Singleton<STG_set>::Get().difficulty, 3);
    EXPECT_EQ(Singleton<STG_set>::Get().menu_difficulty, 3);
}

TEST_F(Prac_sel_screen, SeenBossesAndPhases) {
    // Kind 4 met only on EASY, all its phases; kind 5 met on HARD in two of its phases.
    for (int i = 0; i < Phases(4); ++i) See(4, 0, i);
    See(5, 2, 0);
    See(5, 2, 1);
    See(6, 2, Phases(6));  // past the kind's phases: does not count
    Prac_sel p(&strip_x, &strip_y);
    EXPECT_TRUE(p.seen[4]);
    EXPECT_TRUE(p.seen[5]);
    EXPECT_FALSE(p.seen[6]);
    EXPECT_TRUE(p.all_seen[4][0]);
    EXPECT_FALSE(p.all_seen[4][2]);
    EXPECT_FALSE(p.all_seen[5][2]);

    p.Enter();
    p.diff_cursor = 2;
    p.step = 2;
    p.boss_cursor = 6;
    Clear_se();
    Press(p, {4});  // never met: refused
    EXPECT_EQ(p.step, 2);
    EXPECT_TRUE(Took_se(2));
    p.boss_cursor = 4;  // met at another difficulty: the window opens, its rows stay closed
    Press(p, {4});
    ASSERT_EQ(p.step, 3);
    EXPECT_EQ(p.phase_count, Phases(4));
    EXPECT_GT(p.name_width, 0);
    Clear_se();
    Press(p, {4});
    EXPECT_EQ(p.step, 3);
    EXPECT_TRUE(Took_se(2));
    Press(p, {3});  // up from phase 0: the all-phases row
    EXPECT_EQ(p.phase_cursor, Phases(4));
    Press(p, {4});
    EXPECT_EQ(p.step, 3);
    Press(p, {0});  // down from the all-phases row: phase 0
    EXPECT_EQ(p.phase_cursor, 0);
    Press(p, {5});
    EXPECT_EQ(p.step, 2);
    EXPECT_EQ(p.name_width, 0);

    p.boss_cursor = 5;
    Press(p, {4});
    ASSERT_EQ(p.step, 3);
    Press(p, {0});
    Press(p, {4});  // phase 1, seen on HARD
    EXPECT_EQ(p.step, 6);
    EXPECT_EQ(p.pick_counter[0], 1);

    // The bosses of stages 7 and 8 show their names of the first difficulty.
    Boss_rec& b = Singleton<Boss_info>::Get().bosses[35];
    Copy_to_utf16(b.spell_names[0][3], L"First name");
    Copy_to_utf16(b.spell_names[4][3], L"Extra name");
    p.boss_cursor = 35;
    p.diff_cursor = 3;
    EXPECT_EQ(From_utf16(p.Phase_name(3), 128), L"First name");
}

TEST_F(Prac_sel_screen, BossCommitOnceAtSixty) {
    STG_set& set = Singleton<STG_set>::Get();
    set.practice_faction = 1;
    Prac_sel p(&strip_x, &strip_y);
    p.Enter();
    p.target_kind = 1;
    p.boss_cursor = 9;  // stage 3, part 2
    p.phase_count = Phases(9);
    p.phase_cursor = p.phase_count;  // all phases
    p.diff_cursor = 2;
    Ready_to_start(p);
    for (int i = 1; i < 59; ++i) {
        p.Update();
        ASSERT_FALSE(p.start) << i;
    }
    p.Update();
    ASSERT_TRUE(p.start);
    EXPECT_EQ(set.start_stage, 3);
    EXPECT_EQ(set.stage_part, 2);
    EXPECT_EQ(set.practice_boss, 9);
    EXPECT_EQ(set.practice_phase, 0);
    EXPECT_EQ(set.all_phases, 1);
    EXPECT_EQ(set.practice_faction, -1);
    EXPECT_EQ(set.difficulty, 2);
    EXPECT_EQ(set.ship1, 0);
    EXPECT_EQ(set.ship2, 1);
    EXPECT_EQ(set.ship3, 2);
    // The start counter runs on through the menu's start wait; nothing is written again.
    set.start_stage = 99;
    for (int i = 0; i < 30; ++i) p.Update();
    EXPECT_EQ(set.start_stage, 99);
    EXPECT_EQ(p.start_counter, 90);

    // One phase of it.
    p.Enter();
    p.target_kind = 1;
    p.boss_cursor = 9;
    p.phase_count = Phases(9);
    p.phase_cursor = 4;
    Ready_to_start(p);
    for (int i = 0; i < 60; ++i) p.Update();
    EXPECT_EQ(set.practice_phase, 4);
    EXPECT_EQ(set.all_phases, 0);
}

TEST_F(Prac_sel_screen, EnemyCommitSetsEveryPracticeField) {
    STG_set& set = Singleton<STG_set>::Get();
    set.all_phases = 1;  // left by a whole-fight practice before
    set.practice_boss = 12;
    Rec().second_unlock = 1;  // entry 12 open
    Prac_sel p(&strip_x, &strip_y);
    p.Enter();
    p.step = 4;
    Press(p, {2});  // column 1
    Press(p, {3});  // row 14
    Press(p, {4});
    ASSERT_EQ(p.step, 5);
    Press(p, {3});  // level 9
    Press(p, {4});
    ASSERT_EQ(p.step, 6);
    Press(p, {3});  // entry 12
    Press(p, {4});
    ASSERT_EQ(p.step, 7);
    Clear_se();
    Press(p, {4});  // pick 2 is entry 12's own member: refused without a sound
    EXPECT_EQ(p.step, 7);
    EXPECT_FALSE(Took_se(1));
    EXPECT_FALSE(Took_se(2));
    Press(p, {0});
    Press(p, {4});
    ASSERT_EQ(p.step, 8);
    Press(p, {4});  // pick 3 = pick 1's member
    EXPECT_FALSE(p.flash);
    Press(p, {0});  // pick 3 = pick 2
    Press(p, {4});
    EXPECT_FALSE(p.flash);
    Press(p, {0});
    Press(p, {4});
    ASSERT_TRUE(p.flash);
    for (int i = 0; i < 60; ++i) p.Update();
    ASSERT_TRUE(p.start);
    EXPECT_EQ(set.start_stage, 1);
    EXPECT_EQ(set.stage_part, 0);
    EXPECT_EQ(set.practice_faction, 1);
    EXPECT_EQ(set.practice_table, 15);
    EXPECT_EQ(set.practice_level, 9);
    EXPECT_EQ(set.practice_boss, -1);
    EXPECT_EQ(set.all_phases, 0);
    EXPECT_EQ(set.difficulty, 1);
    EXPECT_EQ(set.ship1, 12);
    EXPECT_EQ(set.ship2, 12);
    EXPECT_EQ(set.ship3, 12);
}

TEST_F(Prac_sel_screen, ReopensOnTheListItCameFrom) {
    STG_set& set = Singleton<STG_set>::Get();
    struct Case {
        const char* what;
        int play_replay, faction, boss, cursor;
        int step, kind, boss_cursor, diff_cursor;
    };
    const Case cases[] = {
        {"after a boss practice", 0, -1, 9, 3, 2, 1, 9, 3},
        {"after an enemy practice", 0, 1, -1, 0, 4, 0, 0, 0},
        {"after a practice replay", 1, -1, 9, 3, 0, 0, 0, 1},
        {"a kind out of range", 0, -1, 39, 2, 2, 1, 0, 2},
    };
    for (const Case& c : cases) {
        set.practice = 1;
        set.play_replay = static_cast<std::uint8_t>(c.play_replay);
        set.practice_faction = c.faction;
        set.practice_boss = c.boss;
        set.menu_difficulty = c.cursor;
        Prac_sel p(&strip_x, &strip_y);
        EXPECT_EQ(p.step, c.step) << c.what;
        EXPECT_EQ(p.target_kind, c.kind) << c.what;
        EXPECT_EQ(p.boss_cursor, c.boss_cursor) << c.what;
        EXPECT_EQ(p.diff_cursor, c.diff_cursor) << c.what;
        EXPECT_EQ(p.enemy_column, 0) << c.what;
        if (c.step == 2) {
            EXPECT_EQ(p.carousel.x, 0.0f) << c.what;
            for (int i = 0; i < 31; ++i) p.carousel.Update();  // the first update stays put
            EXPECT_NEAR(p.carousel.x, 640.0f * c.boss_cursor, 1e-2) << c.what;
        }
    }
    set.practice = 0;
    set.play_replay = 0;
}

TEST_F(Prac_sel_screen, BossTextScrollsWithinItsLines) {
    std::u16string five = u"\uFEFFTitle\nline1\nline2\nline3\nline4\n";
    std::u16string ten = five + u"b0\nb1\nb2\nb3\nb4\n";
    std::u16string many = u"0123456789012345678901234567890123456789012345678901234567890123456789\n";
    for (int i = 1; i < 300; ++i) many += u"x\n";
    const Boss_info& cast = Singleton<Boss_info>::Get();
    const auto path = [&](int kind) {
        return L"text_dat/practice/boss/boss_" + From_utf16(cast.bosses[static_cast<std::size_t>(kind)].key) +
               L".txt";
    };
    files.Add(path(0), five);
    files.Add(path(1), ten);
    files.Add(path(2), many);
    Prac_sel p(&strip_x, &strip_y);
    p.Enter();
    p.step = 2;
    const auto scroll_after = [&](int kind, int key, int frames) {
        p.Load_boss_text(kind);
        for (int f = 0; f < frames; ++f) {
            Hold({key});
            p.Update();
        }
        Hold();
        return p.text_scroll;
    };
    EXPECT_EQ(scroll_after(0, 0, 40), 0);
    EXPECT_STREQ(p.boss_head[0].data(), L"Title");
    EXPECT_EQ(scroll_after(1, 0, 10), 50);
    EXPECT_EQ(scroll_after(1, 0, 40), 80);  // the last body line at the top of the panel
    EXPECT_EQ(scroll_after(1, 3, 3), 65);
    EXPECT_EQ(scroll_after(1, 3, 40), 0);
    p.Load_boss_text(2);
    EXPECT_EQ(p.boss_lines, 261);
    EXPECT_EQ(std::wstring(p.boss_head[0].data()).size(), 63u);
    EXPECT_EQ(p.Max_scroll(), 255 * 20);

    // Right moves on and reads the next boss's text; left from 0 is 37.
    p.boss_cursor = 0;
    p.carousel_target = 0;
    Press(p, {2});
    EXPECT_EQ(p.boss_cursor, 1);
    EXPECT_EQ(p.boss_lines, 10);
    EXPECT_EQ(p.text_scroll, 0);
    p.boss_cursor = 0;
    Press(p, {1});
    EXPECT_EQ(p.boss_cursor, 37);
    EXPECT_EQ(p.carousel_target, 0);
    p.boss_cursor = 37;
    Press(p, {2});
    EXPECT_EQ(p.boss_cursor, 0);
    EXPECT_EQ(p.carousel_target, 640);  // the ring goes on, never back
}

TEST_F(Prac_sel_screen, PracticeTextsStopAtTheFirstMissingFile) {
    files.Add(L"text_dat/practice/enemy_00.txt", u"\uFEFFfirst\nKage\nthird\n");
    files.Add(L"text_dat/practice/enemy_01.txt", u"\uFEFFTen\n");
    Prac_sel p(&strip_x, &strip_y);
    EXPECT_STREQ(p.prac_text[0].data(), L"Kage");
    EXPECT_STREQ(p.prac_text[1].data(), L"Ten");
    EXPECT_STREQ(p.prac_text[2].data(), L"");
    const auto lines = test_control::Debug_lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::wstring(L"read_error:enemy_text")), 1);
    EXPECT_EQ(files.opened.size(), 3u);  // nothing after the missing third file was opened
}

TEST_F(Prac_sel_screen, LeavingAndEnteringFreesThePortraits) {
    Prac_sel p(&strip_x, &strip_y);
    const std::size_t handles = plat::handle_live_count();
    p.Enter();
    const std::size_t entered = plat::handle_live_count();
    p.Enter();  // a second visit replaces the pictures of the first
    EXPECT_EQ(plat::handle_live_count(), entered);
    Singleton<STG_set>::Get().practice = 1;
    Press(p, {5});  // cancel on the difficulty page
    EXPECT_TRUE(p.back);
    EXPECT_EQ(Singleton<STG_set>::Get().practice, 0);
    EXPECT_EQ(plat::handle_live_count(), handles);
}

// A practice run started from the screen builds its first section without a complaint about its
// enemy table, for the enemy practice and a boss of every stage.
using Prac_sel_run = Run_test;

TEST_F(Prac_sel_run, APracticeOfEachStageStarts) {
    struct Case {
        int target_kind, boss, stage;
    };
    const Case cases[] = {{0, -1, 1}, {1, 0, 1},  {1, 4, 2},  {1, 9, 3}, {1, 14, 4},
                          {1, 19, 5}, {1, 24, 6}, {1, 33, 7}, {1, 36, 8}};
    for (const Case& c : cases) {
        test_control::Clear_debug_log();
        test_control::Record_files(true);
        STG_set& set = Singleton<STG_set>::Get();
        set.practice = 0;
        {
            Prac_sel p(&strip_x, &strip_y);
            p.Enter();
            p.target_kind = c.target_kind;
            if (c.boss >= 0) p.boss_cursor = c.boss;
            p.phase_count =
                Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(p.boss_cursor)].phase_count;
            p.phase_cursor = 1;
            p.step = 8;
            p.pick2 = 1;
            p.pick3 = 2;
            p.flash = true;
            p.start_counter = 59;
            p.Update();
            ASSERT_TRUE(p.start) << c.boss;
        }
        set.practice = 1;  // the menu sets it as it asks for the game scene
        STG_main s;
        EXPECT_EQ(s.stage, c.stage) << c.boss;
        if (c.boss >= 0) {
            EXPECT_EQ(s.boss_knd, c.boss);
        }
        for (const std::wstring& l : test_control::Debug_lines())
            EXPECT_EQ(l.find(L"派閥"), std::wstring::npos) << plat::to_utf8(l);
        if (c.boss < 0) {
            const auto asked = test_control::Missing_files();
            EXPECT_NE(std::find(asked.begin(), asked.end(), std::wstring(L"dat/move_dat/e_move_kage_01.csv")),
                      asked.end());
        }
    }
    test_control::Record_files(false);
}

}  // namespace
