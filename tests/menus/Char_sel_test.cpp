#include "menus/Char_sel.h"

#include "Menu_fixture.h"
#include "data/Player_Upgrade.h"

namespace {

float strip_x = 640.0f, strip_y = 0.0f;

class Char_sel_screen : public Menu_test {
protected:
    // One frame with these logical buttons held, then one with nothing held.
    static void Press(Char_sel& c, std::initializer_list<int> logical) {
        Hold(logical);
        c.Update();
        Hold();
        c.Update();
    }
    static void Enter(Char_sel& c, bool extra) {
        Singleton<STG_set>::Get().extra = extra ? 1 : 0;
        c.Load_jiki();
        Clear_se();
    }
    static Save_rec& Rec() { return Singleton<SAVE_dat>::Get().save_rec; }
};

TEST_F(Char_sel_screen, StepsAndTheirCancels) {
    Char_sel c(&strip_x, &strip_y);
    Enter(c, false);
    EXPECT_EQ(c.step, 0);
    EXPECT_EQ(c.level, 1);
    EXPECT_EQ(c.level_count, 4);

    // Modes 1 and 2 are closed.
    Press(c, {0});
    Press(c, {4});
    EXPECT_EQ(c.step, 0);
    EXPECT_TRUE(Took_se(2));
    Press(c, {3});
    Press(c, {4});
    ASSERT_EQ(c.step, 1);
    EXPECT_TRUE(c.slide.pending);
    EXPECT_EQ(c.slide.x, 1280.0f);
    c.slide.pending = false;

    Press(c, {5});  // back to the play mode, not to the main menu
    EXPECT_EQ(c.step, 0);
    EXPECT_EQ(c.slide.x, 640.0f);
    EXPECT_FALSE(c.back);
    Press(c, {4});
    Press(c, {0});  // NORMAL to HARD
    Press(c, {4});
    EXPECT_EQ(c.step, 2);
    EXPECT_EQ(c.slide.x, 1920.0f);
    EXPECT_EQ(Singleton<STG_set>::Get().difficulty, 2);
    Press(c, {4});
    EXPECT_EQ(c.step, 3);
    Press(c, {6});
    EXPECT_EQ(c.step, 2);
    Press(c, {5});
    EXPECT_EQ(c.step, 1);
    EXPECT_EQ(c.slide.x, 1280.0f);
    Press(c, {5});
    Press(c, {5});
    EXPECT_TRUE(c.back);
    EXPECT_EQ(c.slide.x, 0.0f);

    // The extra start opens on the level page, and its cancel leaves at once.
    Enter(c, true);
    EXPECT_EQ(c.step, 1);
    EXPECT_FALSE(c.back);
    Press(c, {5});
    EXPECT_TRUE(c.back);
    EXPECT_EQ(c.slide.x, 0.0f);
}

TEST_F(Char_sel_screen, LevelCountsAndDifficulties) {
    struct Case {
        bool extra, second_level;
        int count, cursor, difficulty_after_down;
    };
    const Case cases[] = {
        {false, false, 4, 1, 2},
        {false, true, 4, 1, 2},
        {true, false, 1, 0, 4},  // one level: down stays on EXTRA
        {true, true, 2, 0, 5},
    };
    for (const Case& k : cases) {
        Rec().secret_unlock = k.second_level ? 1 : 0;
        Char_sel c(&strip_x, &strip_y);
        Enter(c, k.extra);
        EXPECT_EQ(c.level_count, k.count) << k.extra << k.second_level;
        EXPECT_EQ(c.level, k.cursor) << k.extra << k.second_level;
        c.step = 1;
        Press(c, {0});
        Press(c, {4});
        EXPECT_EQ(Singleton<STG_set>::Get().difficulty, k.difficulty_after_down) << k.extra << k.second_level;
    }
}

TEST_F(Char_sel_screen, TheTutorialStartsAtNormalWithUpgradesOff) {
    STG_set& set = Singleton<STG_set>::Get();
    set.start_stage = 5;
    set.stage_part = 3;
    Char_sel c(&strip_x, &strip_y);
    Enter(c, false);
    c.pick1 = 7;
    Press(c, {3});  // mode 3
    Press(c, {4});
    EXPECT_TRUE(c.fading);
    EXPECT_TRUE(Took_se(1));
    for (int i = 0; i < 58; ++i) c.Update();
    EXPECT_FALSE(c.start);
    c.Update();
    ASSERT_TRUE(c.start);
    EXPECT_EQ(set.tutorial, 1);
    EXPECT_EQ(set.difficulty, 1);
    EXPECT_EQ(set.practice_boss, 40);
    EXPECT_EQ(Singleton<Player_Upgrade>::Get().upgrades_off, 1);
    EXPECT_EQ(set.ship1, 0);
    EXPECT_EQ(set.ship2, 1);
    EXPECT_EQ(set.ship3, 2);
    EXPECT_EQ(set.start_stage, 1);
    EXPECT_EQ(set.stage_part, 0);
}

TEST_F(Char_sel_screen, WhoCanBeChosen) {
    {
        // Without the extra-characters unlock, the last three show the locked look.
        Char_sel c(&strip_x, &strip_y);
        EXPECT_EQ(c.char_count, 12);
        Enter(c, false);
        c.step = 2;
        c.pick1 = 11;
        Press(c, {2});
        EXPECT_EQ(c.pick1, 12);
        EXPECT_TRUE(Took_se(0));
        Press(c, {4});
        EXPECT_EQ(c.step, 2);
        EXPECT_TRUE(Took_se(2));
        c.pick1 = 0;
        Press(c, {1});  // wraps to 14
        EXPECT_EQ(c.pick1, 14);
    }
    {
        // In the extra start a group opens with one story clear of its three.
        Rec().second_unlock = 1;
        Rec().ship_secret[4] = 1;
        Char_sel c(&strip_x, &strip_y);
        EXPECT_EQ(c.char_count, 15);
        Enter(c, true);
        for (int s = 0; s < 15; ++s) EXPECT_EQ(c.Selectable(s), s >= 3 && s <= 5) << s;
        Enter(c, false);
        for (int s = 0; s < 15; ++s) EXPECT_TRUE(c.Selectable(s)) << s;
    }
}

TEST_F(Char_sel_screen, PartnersAndTheShipsTheRunGets) {
    struct Case {
        const char* what;
        bool free;
        int pick1, pick2, pick3;
        bool pick2_taken, pick3_taken;
        int ship1, ship2, ship3;  // when both are taken
    };
    const Case cases[] = {
        {"second is the first's own member", false, 4, 1, 0, false, false, 0, 0, 0},
        {"third repeats the first", false, 4, 0, 1, true, false, 0, 0, 0},
        {"third repeats the second", false, 4, 2, 2, true, false, 0, 0, 0},
        {"a group of three", false, 4, 0, 2, true, true, 4, 3, 5},
        {"the last group plays as 12", false, 13, 0, 2, true, true, 12, 12, 12},
        {"free pairing takes repeats", true, 14, 5, 5, true, true, 12, 5, 5},
        {"free pairing takes the first again", true, 3, 3, 12, true, true, 3, 3, 12},
    };
    for (const Case& k : cases) {
        Rec().free_pick_unlock = k.free ? 1 : 0;
        Rec().second_unlock = 1;
        Char_sel c(&strip_x, &strip_y);
        Enter(c, false);
        c.step = 3;
        c.pick1 = k.pick1;
        c.pick2 = k.pick2;
        Press(c, {4});
        EXPECT_EQ(c.step, k.pick2_taken ? 4 : 3) << k.what;
        EXPECT_TRUE(Took_se(k.pick2_taken ? 1 : 2)) << k.what;
        if (!k.pick2_taken) continue;
        c.pick3 = k.pick3;
        Press(c, {4});
        EXPECT_EQ(c.fading, k.pick3_taken) << k.what;
        if (!k.pick3_taken) continue;
        for (int i = 0; i < 60; ++i) c.Update();
        ASSERT_TRUE(c.start) << k.what;
        const STG_set& set = Singleton<STG_set>::Get();
        EXPECT_EQ(set.ship1, k.ship1) << k.what;
        EXPECT_EQ(set.ship2, k.ship2) << k.what;
        EXPECT_EQ(set.ship3, k.ship3) << k.what;
    }
}

TEST_F(Char_sel_screen, HandOverOnceAtFadeSixty) {
    STG_set& set = Singleton<STG_set>::Get();
    set.practice = 1;
    set.all_phases = 1;
    set.stage_part = 2;
    Rec().upgrade_flag[1] = 1;  // two more shields for a trio with character 0 in it
    Singleton<Sound_control>::Get().Play_bgm(51);
    Char_sel c(&strip_x, &strip_y);
    Enter(c, true);
    Rec().ship_secret[0] = 1;
    c.step = 4;
    c.pick1 = 0;
    c.pick2 = 1;
    c.pick3 = 2;
    int before[6];
    Sys_Get_date_time(before);
    Hold({4});
    c.Update();
    ASSERT_TRUE(c.fading);
    Hold();
    for (int f = 1; f < 60; ++f) {
        c.Update();
        ASSERT_FALSE(c.start) << f;
    }
    c.Update();  // fade counter 60
    int after[6];
    Sys_Get_date_time(after);
    ASSERT_TRUE(c.start);
    EXPECT_EQ(set.start_stage, 7);
    EXPECT_EQ(set.stage_part, 0);
    EXPECT_EQ(set.practice, 0);
    EXPECT_EQ(set.all_phases, 0);
    EXPECT_EQ(set.tutorial, 0);
    EXPECT_TRUE(set.seed == STG_set::Date_time_seed(before) || set.seed == STG_set::Date_time_seed(after));
    EXPECT_EQ(Singleton<Sound_control>::Get().current_track, -1);
    // The upgrades were reset, then loaded with the stats and flags of this trio, then totalled.
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    EXPECT_EQ(up.shield_stock.up, up.shield_stock.base + 2);
    EXPECT_EQ(up.total_lv.up, 25);

    // The menu's start wait goes on updating the screen: nothing is handed over again.
    set.seed = 777;
    set.start_stage = 3;
    for (int f = 0; f < 30; ++f) c.Update();
    EXPECT_EQ(set.seed, 777);
    EXPECT_EQ(set.start_stage, 3);
}

TEST_F(Char_sel_screen, TextsFromTheirFiles) {
    files.Add(L"text_dat/top_start/sel_mode_00.txt", u"\uFEFFStory\nThe whole road\nnot read\n");
    files.Add(L"text_dat/top_start/sel_mode_01.txt", u"One\n");
    files.Add(L"text_dat/top_start/sel_mode_02.txt", u"Two\n");
    files.Add(L"text_dat/top_start/sel_mode_03.txt", u"Three\n");
    files.Add(L"text_dat/jiki_select/text_etc.txt", u"Second\nThird\nHelp\n");
    // capa_text.txt missing: its lines stay empty and the log says so.
    Char_sel c(&strip_x, &strip_y);
    EXPECT_STREQ(c.mode_text[0][0].data(), L"Story");
    EXPECT_STREQ(c.mode_text[0][1].data(), L"The whole road");
    EXPECT_STREQ(c.help_text[2].data(), L"Help");
    EXPECT_STREQ(c.capa_text[1].data(), L"");
    const auto lines = test_control::Debug_lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::wstring(L"read_error:capa_text")), lines.end());
}

// An extra start after the tutorial: the tutorial's upgrades-off switch stays behind.
TEST_F(Char_sel_screen, AnExtraStartAfterTheTutorialHasTheUpgradesOn) {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    STG_set& set = Singleton<STG_set>::Get();
    Char_sel c(&strip_x, &strip_y);
    set.extra = 0;
    c.Load_jiki();
    Press(c, {3});  // mode 3, the tutorial
    Press(c, {4});
    ASSERT_EQ(up.upgrades_off, 1);

    set.extra = 1;  // back in the menu, the extra start
    c.Load_jiki();
    EXPECT_EQ(c.step, 1);
    EXPECT_EQ(up.upgrades_off, 0);
    Press(c, {4});  // level, then the character page, where the switch is the player's again
    ASSERT_EQ(c.step, 2);
    Press(c, {7});
    EXPECT_EQ(up.upgrades_off, 1);
}

}  // namespace
