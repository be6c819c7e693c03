// The result screen: ranking a run, naming it on the letter grid, the score tables' order and the
// save file, the ship lists and drawing a damaged save safely.
#include "menus/Result_room.h"

#include <array>

#include "Menu_fixture.h"
#include "data/Player_Upgrade.h"

namespace {

float strip_x = 1920.0f, strip_y = 0.0f;

class Result_screen : public Menu_test {
protected:
    // The run's table (ships 0, 1, 2 on difficulty 0) holds 1000, 900, ... 100 from the top.
    void SetUp() override {
        Menu_test::SetUp();
        for (int i = 0; i < 10; ++i) Table().entries[static_cast<std::size_t>(i)].score = 1000 - 100 * i;
    }
    static Score_table& Table(int s1 = 0, int s2 = 1, int s3 = 2, int d = 0) {
        return Singleton<SAVE_dat>::Get()
            .save_rec.score_tables[static_cast<std::size_t>(SAVE_dat::Score_table_index(s1, s2, s3, d))];
    }
    static void After_run(int score) { Set_run_result(score); }
    // Frames until the fade-in from the run has ended; each frame updates and draws, as the menu does.
    static void Frame(Result_room& r, std::initializer_list<int> held = {}) {
        Hold(held);
        r.Update();
        r.Draw();
    }
    static void Press(Result_room& r, std::initializer_list<int> held) {
        Frame(r, held);
        Frame(r);
    }
    static void Through_fade(Result_room& r) {
        for (int i = 0; i < 121; ++i) Frame(r);
        ASSERT_EQ(r.fade_state, 2);
        Clear_se();
    }
};

TEST_F(Result_screen, RankBoundaries) {
    struct Case {
        int score;
        bool in;
        int rank;
    };
    const Case cases[] = {
        {100, false, 0},                  // equal to the last entry: out
        {101, true, 9},  {900, true, 2},  // equal to an entry: directly below it
        {901, true, 1},  {1001, true, 0}, {0, false, 0},
    };
    for (const Case& c : cases) {
        After_run(c.score);
        Result_room r(&strip_x, &strip_y);
        EXPECT_TRUE(r.from_run) << c.score;
        EXPECT_EQ(r.step, Result_room::Name) << c.score;
        EXPECT_EQ(r.rank_in, c.in) << c.score;
        EXPECT_EQ(Singleton<STG_set>::Get().show_result, 0) << c.score;
        if (c.in) {
            EXPECT_EQ(r.rank, c.rank) << c.score;
            const Score_entry& e = r.Table_of(0, 1, 2, 0)->entries[static_cast<std::size_t>(c.rank)];
            EXPECT_EQ(e.score, c.score);
            EXPECT_EQ(e.stage, 5);
            EXPECT_EQ(e.name, (std::array<std::int32_t, 8>{}));
            // The old last entry fell out of the copy; the save record is untouched.
            EXPECT_EQ(r.Table_of(0, 1, 2, 0)->entries[9].score, c.rank == 9 ? c.score : 200);
            EXPECT_EQ(Table().entries[9].score, 100);
        }
    }
}

// Practice runs and replays are never ranked, whatever their score.
TEST_F(Result_screen, PracticeAndPlaybackNeverRank) {
    for (int which = 0; which < 2; ++which) {
        After_run(5000);
        STG_set& set = Singleton<STG_set>::Get();
        set.practice = which == 0 ? 1 : 0;
        set.play_replay = which == 1 ? 1 : 0;
        Result_room r(&strip_x, &strip_y);
        EXPECT_TRUE(r.from_run);
        EXPECT_FALSE(r.rank_in) << which;
    }
}

TEST_F(Result_screen, InsertScoreIndexAndStableOrder) {
    EXPECT_EQ(SAVE_dat::Score_table_index(3, 4, 5, 2), 4442);
    Score_table& t = Table(3, 4, 5, 2);
    const int scores[10] = {10, 8, 8, 6, 5, 4, 3, 2, 1, 0};
    for (int i = 0; i < 10; ++i) {
        t.entries[static_cast<std::size_t>(i)].score = scores[i];
        t.entries[static_cast<std::size_t>(i)].name[0] = i;  // which entry is which
    }
    Score_entry e{};
    e.name = {41, 42, 43, 44, 45, 46, 47, 48};
    e.score = 9;
    e.stage = 17;
    e.lv = 1234;
    Singleton<SAVE_dat>::Get().Insert_score(3, 4, 5, 2, e);
    EXPECT_EQ(t.entries[0].score, 10);
    EXPECT_EQ(t.entries[1].score, 9);
    EXPECT_EQ(t.entries[1].name, e.name);
    EXPECT_EQ(t.entries[1].stage, 17);
    EXPECT_EQ(t.entries[1].lv, 1234);
    // The two older 8s keep their order below the new entry.
    EXPECT_EQ(t.entries[2].name[0], 1);
    EXPECT_EQ(t.entries[3].name[0], 2);
    EXPECT_EQ(t.entries[9].score, 1);

    // The screen's own sort keeps equal entries in order too.
    Score_table s = t;
    s.entries[9] = s.entries[2];
    s.entries[9].name[0] = 99;
    Result_room::Sort_table(s);
    EXPECT_EQ(s.entries[2].name[0], 1);
    EXPECT_EQ(s.entries[3].name[0], 2);
    EXPECT_EQ(s.entries[4].name[0], 99);
}

TEST_F(Result_screen, NameGrid) {
    After_run(950);
    Result_room r(&strip_x, &strip_y);
    ASSERT_TRUE(r.rank_in);
    ASSERT_EQ(r.rank, 1);
    Frame(r, {4});  // nothing acts during the fade
    EXPECT_EQ(r.name_length, 0);
    Frame(r);
    Through_fade(r);

    // Wrapping: row 0 up is row 2, column 0 left is 31.
    Press(r, {3});
    EXPECT_EQ(r.grid_r, 2);
    Press(r, {1});
    EXPECT_EQ(r.grid_c, 31);
    EXPECT_TRUE(Took_se(0));
    // Cancel at length 0 does nothing and is silent; delete at length 0 only sounds.
    Press(r, {5});
    EXPECT_FALSE(Took_se(2));
    Press(r, {1});  // column 30: delete
    Press(r, {4});
    EXPECT_TRUE(Took_se(1));
    EXPECT_EQ(r.name_length, 0);
    EXPECT_EQ(r.step, Result_room::Name);

    // Cell (c, r) writes c + 32 r: (1, 1) is code 33 + 32, "A".
    Press(r, {2});  // column 31
    Press(r, {2});  // column 0
    Press(r, {2});  // column 1
    Press(r, {0});  // row 0
    Press(r, {0});  // row 1
    ASSERT_EQ(r.grid_c, 1);
    ASSERT_EQ(r.grid_r, 1);
    for (int i = 0; i < 8; ++i) Press(r, {4});
    EXPECT_EQ(r.name_length, 8);
    // The eighth letter put the cursor on the finish cell; another letter cannot be typed.
    EXPECT_EQ(r.grid_c, Result_room::Finish_column);
    EXPECT_EQ(r.grid_r, 2);
    Press(r, {5});  // cancel takes the last letter back
    EXPECT_EQ(r.name_length, 7);
    EXPECT_TRUE(Took_se(2));
    EXPECT_EQ(r.Named_entry()->name[7], 0);
    Press(r, {2});  // column 0 of row 2: code 96 + 0
    Press(r, {4});
    EXPECT_EQ(r.Named_entry()->name[7], 64);
    EXPECT_EQ(r.grid_c, Result_room::Finish_column);
    EXPECT_EQ(saves, 0);
    Press(r, {4});  // finish
    EXPECT_EQ(r.step, Result_room::Table);
    EXPECT_TRUE(r.slide.pending);
    EXPECT_EQ(r.slide.x, 1280.0f);
    const Score_entry& stored = Table().entries[1];
    EXPECT_EQ(stored.score, 950);
    EXPECT_EQ(stored.name, (std::array<std::int32_t, 8>{33, 33, 33, 33, 33, 33, 33, 64}));
    EXPECT_EQ(Table().entries[2].score, 900);
    EXPECT_EQ(saves, 0);  // the file is written when the screen is left

    // Leaving the table view writes the file once and plays the menu music; the teardown writes again.
    Press(r, {4});
    EXPECT_TRUE(r.done);
    EXPECT_FALSE(r.from_run);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Singleton<Sound_control>::Get().current_track, 51);
}

TEST_F(Result_screen, EmptyNameIsEightBlanksAndRankOutNeverInserts) {
    {
        After_run(2000);
        Result_room r(&strip_x, &strip_y);
        Through_fade(r);
        r.grid_c = Result_room::Finish_column;
        r.grid_r = 2;
        Press(r, {4});
        EXPECT_EQ(r.step, Result_room::Table);
        EXPECT_EQ(Table().entries[0].score, 2000);
        EXPECT_EQ(Table().entries[0].name, (std::array<std::int32_t, 8>{}));
    }
    EXPECT_EQ(saves, 1);  // the teardown
    saves = 0;
    const Score_table before = Table();
    {
        After_run(50);
        Result_room r(&strip_x, &strip_y);
        ASSERT_FALSE(r.rank_in);
        Through_fade(r);
        Press(r, {4});
        EXPECT_TRUE(Took_se(2));
        EXPECT_EQ(r.step, Result_room::Table);
        Press(r, {5});
        EXPECT_TRUE(r.done);
        EXPECT_EQ(saves, 1);
    }
    EXPECT_EQ(saves, 2);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Table().entries[static_cast<std::size_t>(i)].score,
                  before.entries[static_cast<std::size_t>(i)].score);
}

TEST_F(Result_screen, ShipListsFromTheMainMenu) {
    Result_room r(&strip_x, &strip_y);
    EXPECT_FALSE(r.from_run);
    EXPECT_EQ(r.lists[0][12], -1);  // locked without the extra characters
    // Row 12 up from 0, locked: decide refuses silently.
    Frame(r, {3});
    EXPECT_EQ(r.choice1, 12);
    Clear_se();
    Frame(r, {4});
    EXPECT_EQ(r.step, Result_room::Ship1);
    EXPECT_FALSE(Took_se(1));
    EXPECT_FALSE(Took_se(2));
    Frame(r);
    Press(r, {0});  // wraps to 0
    EXPECT_EQ(r.choice1, 0);

    // With the last row open and no free pairing, ships 2 and 3 can only be 12, the same ship.
    Singleton<SAVE_dat>::Get().save_rec.second_unlock = 1;
    Result_room open(&strip_x, &strip_y);
    EXPECT_EQ(open.lists[1][12], 32);
    Press(open, {3});
    Press(open, {4});
    ASSERT_EQ(open.step, Result_room::Ship2);
    Press(open, {0});
    EXPECT_EQ(open.choice2, 0);  // one row
    EXPECT_EQ(open.shown2, 12);
    Press(open, {4});
    EXPECT_EQ(open.step, Result_room::Ship3);
    Press(open, {4});
    EXPECT_EQ(open.step, Result_room::Table);
    EXPECT_EQ(open.shown3, 12);
    EXPECT_EQ(open.slide.x, 1280.0f);

    // In group 0-2 an equal pick is refused: ship 1 is 0, ship 2's first row is 0 too.
    Result_room g(&strip_x, &strip_y);
    Frame(g, {4});
    ASSERT_EQ(g.step, Result_room::Ship2);
    Frame(g);
    Frame(g, {4});
    EXPECT_EQ(g.step, Result_room::Ship2);
    Press(g, {0});
    EXPECT_EQ(g.shown2, 1);
    Press(g, {4});
    EXPECT_EQ(g.step, Result_room::Ship3);
    Press(g, {6});
    EXPECT_EQ(g.step, Result_room::Ship2);
}

TEST_F(Result_screen, DamagedCodesNeverLeaveTheTiles) {
    struct Case {
        int code, letter, stage;
    };
    const Case cases[] = {
        {0, 0, 16},
        {33, 33, 49},
        {95, 95, Result_room::Unknown_stage_tile},
        {96, -1, Result_room::Unknown_stage_tile},
        {-1, -1, 33},
        {-2, -1, 35},
        {-3, -1, 33},
        {7, 7, 16},
        {8, 8, 17},
        {16, 16, 32},
        {-16, -1, 0},
        {-17, -1, Result_room::Unknown_stage_tile},
        {1 << 30, -1, Result_room::Unknown_stage_tile},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Result_room::Letter_tile(c.code), c.letter) << c.code;
        EXPECT_EQ(Result_room::Stage_tile(c.code), c.stage) << c.code;
    }
    // A whole page of damaged entries, on every difficulty, draws (the sanitizer watches the reads).
    After_run(1000000);
    for (int d = 0; d < 6; ++d)
        for (Score_entry& e : Table(0, 1, 2, d).entries) {
            e.name = {-5, 96, 1000, -1 << 30, 95, 0, 33, 127};
            e.stage = -999;
            e.score = -123456789;
            e.lv = 1 << 30;
        }
    Result_room r(&strip_x, &strip_y);
    for (int i = 0; i < 130; ++i) Frame(r, {0});
    EXPECT_EQ(r.step, Result_room::Name);
}

}  // namespace
