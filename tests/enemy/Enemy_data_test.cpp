/*
 * Writes enemy tables as UTF-16 files into a temporary game root, loads them with Load_Enemy_dat
 * and checks the records, the return value, the bullet pool's counters and the debug log. Text
 * from Row, row_a or row_b goes through Table to disk and comes back as entries in ec->enemies.
 * Loads append to the current manager, so cases that need an empty list call Make first. Stage
 * events live in the manager, so they are set after Make, which replaces it. The debug log gathers
 * lines across cases and is cleared before a check that counts them.
 */
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "Enemy_fixture.h"
#include "platform/Test_control.h"

namespace {

using enemy_test::Draws_during;

// The byte order mark and two header lines stand before the data. A text with one header line does
// not load, as the end of the Failures test checks.
const std::u16string header = u"\uFEFFappear,move,sprite,x,y,hp,...\nsecond header line\n";
const std::u16string row_a = u"100,0,0,200,50,10,0,0,FALSE,1,0,30,0,0,0,2,-1,-1,-1,-1,-1";
// Columns count from 0. Columns 3 and 4 hold the quoted random marker, so loading this row takes
// two draws, and a test that compares its positions has to seed the generator first. Column 20 is
// the last drop, drops[5].
const std::u16string row_b = u"101,1,10,\"RAND\",\"RAND\",4,1.5,60,TRUE,-1,2,0,3,2,7,-1,-1,-1,-1,-1,5";

// Twenty-one fields with the given values in the given columns; the rest are 0.
std::u16string Row(std::initializer_list<std::pair<int, std::u16string>> set) {
    // Keys index this plain array unchecked, so they must lie in 0 to 20. A key given twice keeps
    // the later value.
    std::u16string cols[21];
    for (auto& c : cols) c = u"0";
    // The guard column is the exception to the zeros. The loader compares its text strictly, and
    // even FALSE after a space switches the guard on, so the unguarded value is spelled out here.
    cols[8] = u"FALSE";
    for (const auto& [k, v] : set) cols[k] = v;
    std::u16string out;
    // The comma goes before each field except the first, so a row ends without one and the caller
    // adds the line feed or the end mark.
    for (int k = 0; k < 21; ++k) out += (k ? u"," : u"") + cols[k];
    return out;
}

class Enemy_data : public enemy_test::Enemy_test {
protected:
    std::string root;

    void SetUp() override {
        Enemy_test::SetUp();
        // mkdtemp replaces the six X characters in place, so the template must be a writable array
        // and not a string literal. The returned pointer refers to this local array, hence the
        // copy into root.
        char tmpl[] = "/tmp/enemy_data_XXXXXX";
        const char* made = mkdtemp(tmpl);
        ASSERT_NE(made, nullptr);
        root = made;
        test_control::Set_game_root(root);
        test_control::Clear_debug_log();
    }
    void TearDown() override {
        // The root is pointed elsewhere before the directory is deleted, so it never names a
        // directory that is gone.
        test_control::Set_game_root(".");
        std::filesystem::remove_all(root);
    }

    void Table(const std::string& name, const std::u16string& text) {
        const auto p = std::filesystem::path(root) / "dat/move_dat" / name;
        std::filesystem::create_directories(p.parent_path());
        // Binary mode keeps line feed bytes untranslated, and trunc replaces a table of the same
        // name written by an earlier case.
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        // Writing the low byte first gives UTF-16LE whatever the byte order of the host: 0xFEFF
        // goes out as FF FE and a comma as 2C 00.
        for (char16_t c : text) {
            f.put(static_cast<char>(c & 0xFF));
            f.put(static_cast<char>(c >> 8));
        }
    }
    // Writes the table as kage table 1 and loads it at stage 1.
    bool Load(const std::u16string& data, int stage = 1, std::uint8_t unscaled = 0) {
        // This name matches faction 0, table 1 and a normal stage. Stage -1 reads
        // e_move_tutorial_01.csv instead, so tutorial cases write their own table and call
        // Load_Enemy_dat directly.
        Table("e_move_kage_01.csv", header + data);
        return ec->Load_Enemy_dat(0, 1, 0, stage, unscaled);
    }
    bool Logged(const std::wstring& part) const {
        for (const auto& l : test_control::Debug_lines())
            if (l.find(part) != std::wstring::npos) return true;
        return false;
    }
    bool Logged_line(const std::wstring& line) const {
        // Holding a local copy makes begin and end come from the same container, whatever
        // Debug_lines hands back.
        const auto lines = test_control::Debug_lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // After rows have been read this equals the number of enemies in the list, earlier loads
    // included. A load refused before any row is read leaves it at 0 even though older enemies
    // remain.
    int Counters() const { return static_cast<int>(ec->bullets->live_counts.size()); }
    const Enemy_rec& E(int i) const { return *ec->enemies.at(static_cast<std::size_t>(i)); }
};

// Flattens a record to text so that whole records compare with one string check. to_string prints
// six decimals, so smaller differences do not show, and of the drops just the first and the last
// are included.
std::string Describe(const Enemy_rec& e) {
    std::string s;
    for (double v : {double(e.appear_frame),   double(e.move_entry),    double(e.sprite),
                     double(e.pos->x),         double(e.pos->y),        double(e.hp),
                     double(e.speed),          double(e.move_param),    double(e.guarded),
                     double(e.shot_type),      double(e.level),         double(e.shot_start),
                     double(e.bullet_graphic), double(e.bullet_colour), double(e.spare_param),
                     double(e.drops[0]),       double(e.drops[5]),      double(e.state),
                     double(e.grace),          double(e.radius),        double(e.anim_row),
                     double(e.max_hp),         double(e.self_index)})
        s += std::to_string(v) + " ";
    return s;
}

// Rows are runs of 21 fields, whatever the lines: splits, shared lines, comments and CR LF read alike.
TEST_F(Enemy_data, Layouts_that_read_alike) {
    const std::u16string split_a = u"100,0,0,200,50,10\n0,0,FALSE,1,0,30,0,0,0,2,-1,-1,-1,-1,-1";
    const struct {
        const char* what;
        std::u16string data;
    } cases[] = {
        {"a row a line", row_a + u"\n" + row_b + u"\n@"},
        {"CR LF", row_a + u"\r\n" + row_b + u"\r\n@\r\n"},
        {"split row", split_a + u"\n" + row_b + u"\n@"},
        {"two rows on a line", row_a + u"," + row_b + u"\n@"},
        {"comment lines", u"/ the first wave\n" + row_a + u"\n/, , ,\n" + row_b + u"\n@"},
    };
    std::string first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Make(0);
        // row_b draws its position, so each layout must start from the same seed or the
        // descriptions would differ for a reason unrelated to the layout.
        Rnd_Seed(5);
        EXPECT_TRUE(Load(c.data));
        ASSERT_EQ(ec->Enemy_count(), 2);
        EXPECT_EQ(Counters(), 2);
        const std::string got = Describe(E(0)) + "| " + Describe(E(1));
        // The first layout becomes the reference for the others. The field checks after the loop
        // then look at the manager left by the last case.
        if (first.empty()) first = got;
        EXPECT_EQ(got, first);
    }
    // What the rows say.
    EXPECT_EQ(E(0).appear_frame, 100);
    // The file says 10, and stage 1 at difficulty 0 gives 250 hit points for each unit: 10 * 250 =
    // 2500.
    EXPECT_EQ(E(0).hp, 2500);
    EXPECT_EQ(E(0).guarded, 0);
    EXPECT_EQ(E(0).shot_type, 1);
    EXPECT_EQ(E(0).drops[0], 2);
    EXPECT_EQ(E(0).shot_start, 30);
    EXPECT_EQ(E(1).sprite, 10);
    EXPECT_EQ(E(1).guarded, 1);
    EXPECT_FLOAT_EQ(E(1).speed, 1.5f);
    EXPECT_EQ(E(1).move_param, 60);
    EXPECT_EQ(E(1).level, 2);
    EXPECT_FLOAT_EQ(E(1).spare_param, 7.0f);
    EXPECT_EQ(E(1).drops[5], 5);
    EXPECT_EQ(E(1).self_index, 1);
    // Grace, animation row and radius have no column in the table; the load fills them in itself.
    EXPECT_EQ(E(1).grace, 60);
    EXPECT_EQ(E(1).anim_row, 1);
    EXPECT_FLOAT_EQ(E(1).radius, 5.0f);
    EXPECT_EQ(E(1).max_hp, E(1).hp);
}

TEST_F(Enemy_data, Empty_table_and_appending_loads) {
    // A lone end mark is a complete table, so the load succeeds with no enemies.
    EXPECT_TRUE(Load(u"@"));
    EXPECT_EQ(ec->Enemy_count(), 0);
    EXPECT_EQ(Counters(), 0);
    EXPECT_TRUE(Load(row_a + u"\n@"));
    EXPECT_TRUE(Load(row_a + u"\n" + row_a + u"\n@"));
    EXPECT_EQ(ec->Enemy_count(), 3);
    // Numbering continues from the enemies already in the list: 0 + 1 + 2 rows give three enemies,
    // and the last one has index 2.
    EXPECT_EQ(E(2).self_index, 2);
    EXPECT_EQ(Counters(), 3);
}

TEST_F(Enemy_data, Files_by_faction_and_the_tutorial) {
    // Stage -1 picks the tutorial name and skips the limits that apply elsewhere: faction 5 and
    // table 21 load here, while the Failures test has faction 3 and table 16 refused at stage 1.
    const struct {
        const char* name;
        int faction, table, stage;
    } cases[] = {
        {"e_move_kage_03.csv", 0, 3, 2},       {"e_move_ten_15.csv", 1, 15, 2},
        {"e_move_solo_07.csv", 2, 7, 2},       {"e_move_tutorial_00.csv", 5, 0, -1},
        {"e_move_tutorial_21.csv", 0, 21, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(0);
        Table(c.name, header + row_a + u"\n@");
        EXPECT_TRUE(ec->Load_Enemy_dat(c.faction, c.table, 1, c.stage, 0));
        EXPECT_EQ(ec->Enemy_count(), 1);
        EXPECT_EQ(ec->level_offset, 1);
    }
}

TEST_F(Enemy_data, Hit_points_by_stage_difficulty_and_events) {
    // Event 7 fits a factor of 1.25 on the file's number, cut to a whole number before the 250 of
    // stage 1: 3 becomes 3.75, then 3, then 750, while 4 becomes 5 and 1250. Event 8 takes 4 down
    // to 3, giving 750. An event counts from whichever of the four slots it is in, and 7 beats 8
    // even from a later slot.
    const struct {
        const char* what;
        int stage, difficulty;
        std::array<int, 4> events;
        std::uint8_t unscaled;
        const char16_t* hp;
        int expected;
    } cases[] = {
        {"stage 1", 1, 0, {-1, -1, -1, -1}, 0, u"10", 2500},
        {"stage 2", 2, 0, {-1, -1, -1, -1}, 0, u"10", 3000},
        {"stage 6", 6, 0, {-1, -1, -1, -1}, 0, u"10", 5000},
        {"stage 7", 7, 0, {-1, -1, -1, -1}, 0, u"10", 5000},
        {"stage 8", 8, 0, {-1, -1, -1, -1}, 0, u"10", 6000},
        {"difficulty 5", 1, 5, {-1, -1, -1, -1}, 0, u"10", 5000},
        {"event 7 truncates", 1, 0, {7, -1, -1, -1}, 0, u"3", 750},
        {"event 7 wins over 8", 1, 0, {8, -1, 7, -1}, 0, u"4", 1250},
        {"event 8", 1, 0, {-1, -1, -1, 8}, 0, u"4", 750},
        {"tutorial", -1, 0, {7, -1, -1, -1}, 0, u"10", 1500},
        {"unscaled", 3, 0, {-1, -1, -1, -1}, 1, u"10", 5000},
        {"held at the int range", 6, 5, {-1, -1, -1, -1}, 0, u"99999999", INT_MAX},
        {"negative held too", 6, 0, {-1, -1, -1, -1}, 0, u"-99999999", INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.difficulty);
        ec->stage_events = c.events;
        const std::u16string data = Row({{5, c.hp}}) + u"\n@";
        if (c.stage == -1) {
            Table("e_move_tutorial_01.csv", header + data);
            ASSERT_TRUE(ec->Load_Enemy_dat(0, 1, 1, -1, c.unscaled));
        } else {
            ASSERT_TRUE(Load(data, c.stage, c.unscaled));
        }
        EXPECT_EQ(E(0).hp, c.expected);
    }
}

// The random marker draws one number per coordinate, in file order; without its quotes it reads as 0.
TEST_F(Enemy_data, Random_positions) {
    int draws = -1;
    // row_b takes two draws and the second row one, because its x marker lacks the quotes, which
    // makes 3.
    draws = Draws_during([&] { Load(row_b + u"\n" + Row({{3, u"RAND"}, {4, u"\"RAND\""}}) + u"\n@"); });
    EXPECT_EQ(draws, 3);
    // The play rectangle is 400 by 440, so these bounds keep a random position 50 away from each
    // edge.
    EXPECT_GE(E(0).pos->x, 50.0f);
    EXPECT_LE(E(0).pos->x, 350.0f);
    EXPECT_GE(E(0).pos->y, 50.0f);
    EXPECT_LE(E(0).pos->y, 390.0f);
    EXPECT_EQ(E(1).pos->x, 0.0f);
    EXPECT_GE(E(1).pos->y, 50.0f);
}

TEST_F(Enemy_data, Random_shot_types_of_event_6) {
    ec->stage_events = {-1, 6, -1, -1};
    std::u16string data;
    for (int k = 0; k < 30; ++k) data += Row({{9, u"-1"}}) + u"\n";
    int draws = Draws_during([&] { Load(data + u"@"); });
    // One draw for each row means a type is never drawn again after an unwanted result, although 7
    // and 11 are missing from the allowed list.
    EXPECT_EQ(draws, 30);
    const std::vector<int> allowed = {1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 13};
    for (const auto& e : ec->enemies)
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), e->shot_type), allowed.end());

    Make(0);
    ec->stage_events = {-1, 6, -1, -1};
    // With a load pending the generator must stay untouched, and the random type falls back to 1.
    Singleton<m_ASync>::Get().loads_pending = 1;
    draws = Draws_during([&] { Load(Row({{9, u"-1"}}) + u"\n@"); });
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(E(0).shot_type, 1);
}

TEST_F(Enemy_data, Guard_column) {
    // Just the exact text FALSE leaves an enemy unguarded; a leading space or lower case counts as
    // guarded. Event 9 guards the enemy whatever the text, except in the tutorial.
    const struct {
        const char16_t* text;
        int event;
        int stage;
        std::uint8_t guarded;
    } cases[] = {
        {u"FALSE", -1, 1, 0}, {u"TRUE", -1, 1, 1}, {u" FALSE", -1, 1, 1},
        {u"false", -1, 1, 1}, {u"FALSE", 9, 1, 1}, {u"FALSE", 9, -1, 0},
    };
    for (const auto& c : cases) {
        Make(0);
        ec->stage_events = {c.event, -1, -1, -1};
        const std::u16string data = header + Row({{8, c.text}}) + u"\n@";
        Table("e_move_tutorial_01.csv", data);
        Table("e_move_kage_01.csv", data);
        ASSERT_TRUE(ec->Load_Enemy_dat(0, 1, 0, c.stage, 0));
        // Five units are within bounds for each text here: TRUE supplies its terminator as the
        // fifth, and the text with the leading space loses its last letter in the message.
        EXPECT_EQ(E(0).guarded, c.guarded) << std::string(c.text, c.text + 5) << " event " << c.event;
    }
}

// A failed load leaves earlier enemies, logs its line and gives the pool no counters.
TEST_F(Enemy_data, Failures) {
    const std::wstring faction_message = L"Error:Load_Enemy_dat:敵データの派閥が異常です";
    const std::wstring plain_message = L"Error:Load_Enemy_dat";
    ASSERT_TRUE(Load(row_a + u"\n@"));
    // The file exists, so the refusal of table 16 comes from the range check and not from a
    // missing file.
    Table("e_move_kage_16.csv", header + row_a + u"\n@");
    // Files that the number printed with %02d would name: a negative number opens neither.
    Table("e_move_kage_-1.csv", header + row_a + u"\n@");
    Table("e_move_tutorial_-3.csv", header + row_a + u"\n@");
    const struct {
        const char* what;
        int faction, table, stage;
        std::wstring message;
    } cases[] = {
        {"table 16", 0, 16, 1, faction_message},
        {"faction 3", 3, 1, 1, faction_message},
        {"faction -1", -1, 1, 1, faction_message},
        {"missing file", 1, 2, 1, plain_message},
        {"table -1", 0, -1, 1, plain_message},
        {"tutorial table -3", 0, -3, -1, plain_message},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test_control::Clear_debug_log();
        EXPECT_FALSE(ec->Load_Enemy_dat(c.faction, c.table, 0, c.stage, 0));
        EXPECT_EQ(test_control::Debug_lines().size(), 1u);
        EXPECT_TRUE(Logged_line(c.message));
        // The enemy from the first load survives each failure, while the counters drop to 0.
        EXPECT_EQ(ec->Enemy_count(), 1);
        EXPECT_EQ(Counters(), 0);
    }
    test_control::Clear_debug_log();
    Table("e_move_kage_01.csv", u"only one header line");
    EXPECT_FALSE(ec->Load_Enemy_dat(0, 1, 0, 1, 0));
    EXPECT_TRUE(Logged_line(plain_message));
}

// Tables that end badly: complete rows are kept, an unfinished row is dropped, and nothing hangs.
TEST_F(Enemy_data, Tables_that_end_badly) {
    // The result tells whether the end mark was reached, not whether rows were loaded. A table
    // without the mark returns false and still keeps its full rows, and a row cut by the mark is
    // dropped while the load returns true.
    const struct {
        const char* what;
        std::u16string data;
        bool result;
        int enemies;
    } cases[] = {
        {"no end mark", row_a + u"\n" + row_a + u"\n100,0,0", false, 2},
        {"no end mark after a full row", row_a + u"\n", false, 1},
        {"comment to the end", row_a + u"\n/ no line feed and no end mark", false, 1},
        {"row cut by the end mark", row_a + u"\n100,0,0,5@", true, 1},
        {"blank line before the end mark", row_a + u"\r\n\r\n@", true, 1},
        {"end mark inside a comment", row_a + u"\n/ @ here\n" + row_a + u"\n@", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Make(0);
        EXPECT_EQ(Load(c.data), c.result);
        EXPECT_EQ(ec->Enemy_count(), c.enemies);
        EXPECT_EQ(Counters(), c.enemies);
        for (const auto& e : ec->enemies) EXPECT_EQ(e->grace, 60);
    }
}

TEST_F(Enemy_data, Long_fields_are_cut_and_the_columns_stay_in_place) {
    // The field is 101 characters long. If its surplus spilled into the next column, TRUE would no
    // longer be read as column 8.
    const std::u16string long_field = u"5" + std::u16string(100, u' ');
    EXPECT_TRUE(Load(Row({{7, long_field}, {8, u"TRUE"}}) + u"\n@"));
    ASSERT_EQ(ec->Enemy_count(), 1);
    EXPECT_EQ(E(0).move_param, 5);
    EXPECT_EQ(E(0).guarded, 1);
    EXPECT_TRUE(Logged(L"cut short"));
}

// Numbers from the file that name table entries or sheets are kept within what exists.
TEST_F(Enemy_data, Out_of_range_numbers_are_mended) {
    // Levels and colours move to the nearest bound, so 1000000 becomes 99 and colour 12 becomes
    // 11. The other columns take a fixed replacement: 116 for the move entry, 0 for the sprite, -1
    // for the shot type and 3 for the bullet graphic.
    const struct {
        int column;
        const char16_t* text;
        int move_entry, sprite, shot_type, level, graphic, colour;
    } cases[] = {
        {1, u"600", 116, 0, 0, 0, 0, 0},
        {1, u"130", 116, 0, 0, 0, 0, 0},
        {1, u"305", 116, 0, 0, 0, 0, 0},
        {1, u"-3", 116, 0, 0, 0, 0, 0},
        {1, u"200", 200, 0, 0, 0, 0, 0},
        {1, u"115", 115, 0, 0, 0, 0, 0},
        {2, u"12", 0, 0, 0, 0, 0, 0},
        {2, u"-1", 0, 0, 0, 0, 0, 0},
        {2, u"11", 0, 11, 0, 0, 0, 0},
        {9, u"21", 0, 0, -1, 0, 0, 0},
        {9, u"20", 0, 0, 20, 0, 0, 0},
        {9, u"-7", 0, 0, -7, 0, 0, 0},
        {10, u"1000000", 0, 0, 0, 99, 0, 0},
        {10, u"-500", 0, 0, 0, -99, 0, 0},
        {10, u"12", 0, 0, 0, 12, 0, 0},
        // Bullet graphics 0-86 have a sheet; 87-99 and the laser rows 100-102 have none.
        {12, u"86", 0, 0, 0, 0, 86, 0},
        {12, u"87", 0, 0, 0, 0, 3, 0},
        {12, u"100", 0, 0, 0, 0, 3, 0},
        {12, u"-1", 0, 0, 0, 0, 3, 0},
        {13, u"11", 0, 0, 0, 0, 0, 11},
        {13, u"12", 0, 0, 0, 0, 0, 11},
        {13, u"-4", 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " " +
                     std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        Make(0);
        test_control::Clear_debug_log();
        ASSERT_TRUE(Load(Row({{c.column, c.text}}) + u"\n@"));
        EXPECT_EQ(E(0).move_entry, c.move_entry);
        EXPECT_EQ(E(0).sprite, c.sprite);
        EXPECT_EQ(E(0).shot_type, c.shot_type);
        EXPECT_EQ(E(0).level, c.level);
        EXPECT_EQ(E(0).bullet_graphic, c.graphic);
        EXPECT_EQ(E(0).bullet_colour, c.colour);
        EXPECT_FLOAT_EQ(E(0).radius, 5.0f);
        // One line for a mended value, none for a good one.
        const std::string text(c.text, c.text + std::char_traits<char16_t>::length(c.text));
        // Picks the stored value of the column under test. A column not named here falls through
        // to the colour, so a case for a new column needs its own branch.
        const int stored = c.column == 1    ? c.move_entry
                           : c.column == 2  ? c.sprite
                           : c.column == 9  ? c.shot_type
                           : c.column == 10 ? c.level
                           : c.column == 12 ? c.graphic
                                            : c.colour;
        // stoi needs whole numbers in the table above. A log line is expected exactly when the
        // stored value differs from the written one.
        EXPECT_EQ(Logged(L"out of range"), stored != std::stoi(text));
    }
}

TEST_F(Enemy_data, Level_offset_is_held_to_the_level_bounds) {
    // The bounds themselves pass without a log line; one step beyond either of them is held and
    // logged.
    const struct {
        int offset, kept;
        bool logged;
    } cases[] = {{3, 3, false}, {99, 99, false}, {100, 99, true}, {-100, -99, true}, {1 << 30, 99, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        Make(0);
        test_control::Clear_debug_log();
        Table("e_move_kage_01.csv", header + Row({}) + u"\n@");
        ASSERT_TRUE(ec->Load_Enemy_dat(0, 1, c.offset, 1, 0));
        EXPECT_EQ(ec->level_offset, c.kept);
        EXPECT_EQ(Logged(L"level offset"), c.logged);
    }
}

TEST_F(Enemy_data, Numbers_read_up_to_the_first_stray_character) {
    // Leading spaces, a plus sign, an exponent and a missing leading zero are all read, so -3e1
    // gives -30. Text with no number at all gives 0.
    EXPECT_TRUE(Load(Row({{0, u" 42x"}, {3, u"12.5px"}, {4, u"-3e1"}, {6, u".5"}, {5, u"abc"}, {7, u"+7"}}) +
                     u"\n@"));
    EXPECT_EQ(E(0).appear_frame, 42);
    EXPECT_FLOAT_EQ(E(0).pos->x, 12.5f);
    EXPECT_FLOAT_EQ(E(0).pos->y, -30.0f);
    EXPECT_FLOAT_EQ(E(0).speed, 0.5f);
    EXPECT_EQ(E(0).hp, 0);
    EXPECT_EQ(E(0).move_param, 7);
}

// A table far longer than any stage stops at 4,096 rows with one line naming the file and the row:
// its rows are objects stepped every frame for the whole section.
TEST_F(Enemy_data, Rows_past_the_cap_are_not_read) {
    // Exactly 4096 rows followed by the end mark is still a whole table. Row 4097 stops the
    // reading, so 5000 rows also log a single line, and the false result goes with 4096 enemies
    // kept.
    const struct {
        int rows;
        int kept;
        bool capped;
    } cases[] = {{4096, 4096, false}, {4097, 4096, true}, {5000, 4096, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        Make(0);
        test_control::Clear_debug_log();
        std::u16string data;
        for (int i = 0; i < c.rows; ++i) data += Row({{0, u"7"}}) + u"\n";
        const bool whole = Load(data + u"@");
        EXPECT_EQ(whole, !c.capped);
        EXPECT_EQ(ec->Enemy_count(), c.kept);
        EXPECT_EQ(Counters(), c.kept);
        const auto lines = test_control::Debug_lines();
        if (c.capped) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0],
                      L"Error:Load_Enemy_dat:dat/move_dat/e_move_kage_01.csv: more than 4096 rows, reading "
                      L"stopped at row 4097");
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

}  // namespace
