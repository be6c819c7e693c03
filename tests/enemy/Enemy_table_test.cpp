/*
 * Checks which routine a table entry holds and when an update calls one. The first test reads the
 * table directly. The others call Record_patterns(), add an enemy, set its fields, run Update()
 * and compare the recorded calls and shot_frame with what they expect. A pattern can be reached
 * through the shot gate or through move_entry, and shot_frame tells the two apart, since it is
 * expected to stay at 0 when the movement makes the call.
 */
#include <string>

#include "Enemy_fixture.h"

namespace {

using enemy_test::Enemy_test;
using R = Enemy_control::Routine;

TEST_F(Enemy_test, Every_entry_holds_a_routine_and_shared_entries_hold_the_same_one) {
    for (int n = 0; n < Enemy_control::table_size; ++n) EXPECT_NE(ec->table[n], nullptr) << n;
    const std::pair<int, R> shared[] = {
        {108, &Enemy_control::Move_42},    {304, &Enemy_control::Bullet_303},
        {309, &Enemy_control::Bullet_302}, {310, &Enemy_control::Bullet_305},
        {311, &Enemy_control::Bullet_307},
    };
    for (const auto& [entry, routine] : shared) EXPECT_TRUE(ec->table[entry] == routine) << entry;
    const int empty[] = {116, 120, 150, 245, 280, 300, 325, 330, 403,
                         406, 410, 500, 515, 520, 121, 299, 411, 529};
    for (int n : empty) EXPECT_TRUE(ec->table[n] == &Enemy_control::No_behaviour) << n;
    // Each entry from here on sits right beside an empty one checked above (151 after 150, 244
    // before 245, 115 before 116), so a range shifted by one place fails.
    EXPECT_TRUE(ec->table[151] == &Enemy_control::Shot_151);
    EXPECT_TRUE(ec->table[244] == &Enemy_control::Shot_244);
    EXPECT_TRUE(ec->table[115] == &Enemy_control::Move_115);
    EXPECT_TRUE(ec->table[324] == &Enemy_control::Bullet_324);
    EXPECT_TRUE(ec->table[405] == &Enemy_control::Laser_405);
    EXPECT_TRUE(ec->table[514] == &Enemy_control::Gate_514);
}

// The gate picks the pattern by level plus the table's level offset; the gate's frame counts even
// when it fires nothing.
TEST_F(Enemy_test, Shot_gates_pick_their_pattern_by_level) {
    // Level and offset add up: level 0 with offset 1 gives entry 151, just as level 1 with offset
    // 0 does, while sums of 0 and -1 give nothing for type 1. Type 14 gives 244 even at level -3.
    struct Case {
        int shot_type, level, offset;
        std::vector<int> entries;
    } cases[] = {
        {1, 0, 1, {151}},  {1, 5, 1, {230}}, {1, 12, 0, {233}}, {1, 1, 0, {151}},  {1, 2, 0, {226}},
        {1, 8, 0, {232}},  {1, 0, 0, {}},    {1, -4, 3, {}},    {2, 0, 0, {}},     {2, 3, 0, {234}},
        {3, 1, 0, {235}},  {7, 1, 0, {157}}, {12, 9, 0, {212}}, {13, 1, 0, {243}}, {14, -3, 0, {244}},
        {14, 0, 0, {244}}, {0, 5, 5, {}},    {16, 5, 5, {}},    {20, 9, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.shot_type) + " level " + std::to_string(c.level) +
                     " offset " + std::to_string(c.offset));
        // GoogleTest runs SetUp() once per test, not per case, so it is called by hand; recording
        // and the level offset are then set again.
        SetUp();
        ec->Record_patterns();
        ec->level_offset = c.offset;
        Enemy_rec& e = Add(200.0f, 200.0f);
        e.shot_type = c.shot_type;
        e.level = c.level;
        ec->Update();
        EXPECT_EQ(ec->Entries_called(), c.entries);
        EXPECT_EQ(e.shot_frame, 1);
    }
}

// A pattern named as the movement runs every frame, before the move, whatever the shot settings say.
TEST_F(Enemy_test, A_pattern_named_as_movement_runs_every_frame) {
    ec->Record_patterns();
    Enemy_rec& e = Add(200.0f, 200.0f);
    e.move_entry = 160;
    // This and the late shot start keep the gate shut for all three updates, so the recorded calls
    // can come from the movement alone.
    e.no_shot = 1;
    e.shot_start = 1000;
    e.frame = 0;
    for (int f = 0; f < 3; ++f) ec->Update();
    EXPECT_EQ(ec->Entries_called(), (std::vector<int>{160, 160, 160}));
    EXPECT_EQ(e.shot_frame, 0);
}

// The gate runs only from the shot start, never for a negative type or an enemy that holds its fire.
TEST_F(Enemy_test, Gate_runs_from_shot_start_and_not_when_held) {
    struct Case {
        const char* what;
        int shot_type, shot_start;
        std::uint8_t no_shot;
        // Five updates run frames 0 to 4; a start of 2 leaves frames 2, 3 and 4, hence 3.
        int shot_frames;  // after 5 updates from frame 0
    } cases[] = {
        {"from frame 2", 14, 2, 0, 3},
        {"from the start", 14, 0, 0, 5},
        {"negative type", -1, 0, 0, 0},
        {"held", 14, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ec->Record_patterns();
        Enemy_rec& e = Add(200.0f, 200.0f);
        e.frame = 0;
        e.shot_type = c.shot_type;
        e.shot_start = c.shot_start;
        e.no_shot = c.no_shot;
        for (int f = 0; f < 5; ++f) ec->Update();
        EXPECT_EQ(e.shot_frame, c.shot_frames);
        // Type 14 calls a pattern on each gate frame, so calls and gate frames must agree.
        EXPECT_EQ(static_cast<int>(ec->calls.size()), c.shot_frames);
    }
}

}  // namespace
