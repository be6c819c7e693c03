// Shot patterns 151-201: when each fires, how many bullets, which sounds, and the shapes and random
// draws that replays depend on.
#include <cmath>
#include <string>
#include <vector>

#include "Enemy_fixture.h"
#include "boss/Game_draws.h"
#include "core/m_ASync.h"

namespace {

using enemy_test::Clear_sounds;
using enemy_test::Draws_during;
using enemy_test::Enemy_test;
using enemy_test::Sound_requested;

// Cut to twelve decimals, and the expected angles depend on that: a fuller pi would move them by
// about 8e-13, far more than the four units in the last place that EXPECT_DOUBLE_EQ allows.
constexpr double pi = 3.141592653589;
constexpr double two_pi = 6.283185307178;

class Shots : public Enemy_test {
protected:
    // The enemy stands straight above the target, so every aim is pi/2 (in single precision).
    static constexpr float ex = 200.0f, ey = 100.0f;
    // The target is 300 below the enemy and y grows downward, so pi/2 points down, 0 right and
    // -pi/2 up. Rounding to float before widening moves the value by about 4e-8, which the exact
    // angle checks would notice.
    const double aim = static_cast<float>(std::atan2(300.0, 0.0));

    // Builds a new manager for difficulty d with one enemy at shot frame c. Enemy references and
    // bullet pointers from an earlier call must not be used afterwards.
    Enemy_rec& Enemy(int d, int c) {
        Make(d);
        Enemy_rec& e = Add(ex, ey);
        e.shot_frame = c;
        e.bullet_graphic = 2;
        e.bullet_colour = 2;
        return e;
    }

    std::vector<Bullet_rec*> Fired() {
        std::vector<Bullet_rec*> out;
        // Highest_used is itself a valid index, hence the <=. Results come in slot order, and the
        // tests rely on that order matching the order of firing.
        for (int b = 0; b <= ec->bullets->Highest_used(); ++b) {
            if (Bullet(b).active > 0) out.push_back(&Bullet(b));
        }
        return out;
    }

    struct Shape {
        float x, y;
        double angle;
    };

    // Places and angles of a volley, kept after the manager is rebuilt.
    std::vector<Shape> Shapes(int entry, int d, int c) {
        // Copies plain numbers out of the records, so two volleys can be compared although the
        // second one rebuilds the manager that held the first.
        std::vector<Shape> out;
        for (Bullet_rec* r : Fire(entry, d, c)) out.push_back({r->pos->x, r->pos->y, r->angle});
        return out;
    }

    // The volley's bullets; valid until the next volley rebuilds the manager.
    std::vector<Bullet_rec*> Fire(int entry, int d, int c) {
        Enemy(d, c);
        // Cleared after the setup and just before the call, so a sound found later was requested
        // by this volley.
        Clear_sounds();
        ec->Call_entry(entry, 0);
        return Fired();
    }
};

struct Trigger {
    int entry, d, c;
    int bullets;
    bool se39, se40;
    // Kept last with a default so that most rows can leave it out. In entry 157 it adds layers: 18
    // bullets at 0, 36 at 1, 54 at 2.
    int level_offset = 0;
};

// Counts and sounds at chosen shot frames, including the edges of each firing window.
TEST_F(Shots, Volley_sizes_and_sounds_by_entry_difficulty_and_shot_frame) {
    // Where two firing periods meet, the counts add up: entry 162 at d 0 fires 21 at c 60 and 62
    // at c 100, so c 0 and c 600 give 83 with both sounds. Entry 157 with level offset -1 has no
    // layers left, yet still requests its sounds.
    const Trigger cases[] = {
        {151, 0, 0, 1, false, true},    {151, 0, 25, 0, false, false},   {152, 2, 0, 45, true, false},
        {152, 2, 60, 0, false, false},  {153, 1, 0, 90, true, false},    {153, 1, 1, 0, false, false},
        {154, 0, 30, 3, true, false},   {154, 0, 35, 0, false, false},   {155, 0, 100, 11, true, true},
        {155, 0, 105, 0, false, false}, {155, 5, 110, 11, true, true},   {156, 5, 24, 3, false, true},
        {156, 5, 30, 0, false, false},  {157, 0, 0, 18, true, true},     {157, 0, 5, 12, true, true},
        {157, 0, 45, 0, false, false},  {157, 4, 80, 12, true, true},    {157, 0, 0, 36, true, true, 1},
        {157, 0, 5, 0, true, true, -1}, {157, 0, 15, 0, true, true, -1}, {158, 0, 0, 12, true, true},
        {158, 0, 120, 6, false, false}, {158, 0, 5, 6, true, true},      {158, 0, 105, 0, false, false},
        {159, 0, 20, 4, false, true},   {159, 0, 30, 0, false, false},   {160, 4, 0, 36, true, false},
        {160, 5, 0, 400, true, false},  {160, 0, 50, 11, true, false},   {161, 3, 0, 25, true, false},
        {162, 0, 0, 83, true, true},    {162, 0, 60, 21, true, false},   {162, 0, 100, 62, false, true},
        {163, 4, 125, 1, true, false},  {163, 4, 130, 0, false, false},  {163, 5, 185, 1, true, false},
        {164, 2, 125, 2, true, false},  {165, 0, 1000, 2, true, false},  {166, 0, 0, 11, true, false},
        {166, 0, 30, 8, true, false},   {166, 0, 20, 3, true, false},    {166, 0, 50, 0, false, false},
        {167, 0, 5, 4, true, false},    {168, 0, 0, 7, true, false},     {168, 0, 50, 3, true, false},
        {168, 0, 752, 0, false, false}, {168, 0, 1050, 4, true, false},  {169, 4, 145, 4, true, false},
        {169, 4, 150, 0, false, false}, {170, 0, 0, 1, true, false},     {170, 4, 10, 3, true, false},
        {170, 5, 20, 5, true, false},   {171, 0, 100, 10, true, false},  {171, 0, 50, 0, false, false},
        {172, 0, 0, 22, true, false},   {172, 0, 60, 6, true, false},    {173, 0, 0, 30, true, false},
        {173, 5, 0, 200, true, false},  {174, 0, 0, 54, true, false},    {174, 5, 0, 90, true, false},
        {174, 0, 1, 0, false, false},   {175, 0, 0, 20, true, false},    {175, 4, 0, 40, true, false},
        {176, 5, 80, 7, true, false},   {177, 0, 0, 42, true, false},    {177, 4, 0, 14, true, false},
        {177, 5, 30, 84, true, false},  {177, 5, 5, 12, true, false},    {178, 4, 0, 8, true, false},
        {178, 5, 100, 11, true, false}, {179, 0, 0, 1, false, true},     {179, 2, 10, 3, false, true},
        {179, 3, 30, 5, false, true},   {179, 5, 35, 0, false, false},   {180, 0, 0, 60, true, false},
        {181, 0, 0, 81, true, false},   {182, 0, 30, 5, true, false},    {183, 0, 0, 58, true, false},
        {183, 4, 0, 86, true, false},   {183, 5, 0, 170, true, false},   {184, 0, 120, 15, true, false},
        {184, 5, 0, 30, true, false},   {185, 4, 0, 14, true, false},    {185, 5, 0, 26, true, false},
        {186, 5, 0, 110, true, false},  {186, 5, 100, 110, false, true}, {186, 1, 50, 0, false, false},
        {187, 4, 0, 80, true, false},   {187, 4, 100, 40, false, true},  {187, 0, 0, 40, true, false},
        {188, 0, 0, 7, true, false},    {188, 1, 0, 9, true, false},     {188, 2, 0, 11, true, false},
        {188, 3, 0, 12, true, false},   {188, 4, 0, 25, true, false},    {188, 5, 0, 21, true, false},
        {189, 4, 0, 34, true, false},   {189, 5, 100, 70, true, false},  {190, 0, 0, 8, true, false},
        {190, 4, 10, 40, true, false},  {190, 5, 20, 40, true, false},   {190, 0, 5, 0, false, false},
        {191, 0, 100, 20, true, false}, {192, 0, 68, 1, true, false},    {192, 0, 69, 0, false, false},
        {192, 0, 70, 0, false, false},  {193, 4, 0, 8, true, false},     {193, 5, 50, 20, true, false},
        {194, 4, 0, 16, true, false},   {194, 5, 0, 34, true, false},    {195, 0, 3, 1, true, false},
        {195, 5, 56, 1, true, false},   {195, 0, 4, 0, false, false},    {196, 0, 0, 12, true, false},
        {196, 4, 0, 24, true, false},   {197, 0, 0, 10, true, false},    {198, 0, 80, 24, true, false},
        {198, 0, 70, 0, false, false},  {198, 4, 60, 24, true, false},   {198, 5, 7, 24, true, false},
        {199, 0, 100, 12, true, false}, {200, 0, 0, 1, true, false},     {200, 5, 298, 6, true, false},
        {200, 5, 299, 0, false, false}, {200, 5, 150, 0, false, false},  {200, 0, 400, 0, false, false},
        {201, 0, 10, 20, true, false},  {201, 0, 0, 0, false, false},
        // Each window's last firing call and the call after it, and the counts of the higher branches.
        {151, 0, 50, 1, false, true},   {151, 0, 49, 0, false, false},   {152, 5, 120, 90, true, false},  // 15 x 6
        {152, 5, 119, 0, false, false}, {153, 5, 0, 210, true, false},   // 15 x 7 steps x 2
        {154, 0, 25, 3, true, false},   {155, 5, 100, 11, true, true},   {155, 5, 105, 0, false, false},  // P 110
        {155, 0, 210, 11, true, true},  {156, 0, 16, 3, false, true},    {156, 0, 32, 0, false, false},
        {156, 0, 208, 3, false, true},  {156, 4, 24, 3, false, true},    {156, 4, 20, 0, false, false},  // 208 = 13 x 16; every 8 at d 4
        {157, 5, 140, 12, true, true},  {157, 5, 145, 0, false, false},  {157, 4, 85, 0, false, false},  // T 140, 80
        {157, 3, 90, 18, true, true},   {157, 3, 105, 0, false, false},  {157, 0, 0, 54, true, true, 2},  // 3 layers
        {158, 5, 10, 102, true, true},  {158, 5, 100, 102, true, true},  {158, 5, 105, 0, false, false},  // 16 x 6 + 6
        {159, 0, 120, 4, false, true},  {160, 5, 50, 40, true, false},   {160, 3, 0, 80, true, false},  // 20 x 4
        {160, 0, 170, 11, true, false}, {161, 5, 100, 31, true, false},  {161, 0, 50, 0, false, false},
        {162, 5, 0, 358, true, true},   {162, 5, 100, 322, false, true}, {162, 5, 60, 36, true, false},  // 46 x 7; 36
        {162, 0, 600, 83, true, true},  {163, 5, 190, 0, false, false},  {163, 0, 85, 1, true, false},
        {163, 0, 90, 0, false, false},  {164, 5, 185, 2, true, false},   {164, 5, 190, 0, false, false},
        {166, 5, 0, 31, true, false},   {166, 5, 60, 28, true, false},   {166, 0, 40, 3, true, false},  // 4 x 5 + 8
        {166, 0, 60, 8, true, false},   {168, 0, 48, 3, true, false},    {168, 0, 748, 3, true, false},
        {168, 0, 749, 0, false, false}, {168, 0, 750, 4, true, false},   {170, 3, 20, 4, true, false},
        {170, 3, 30, 0, false, false},  {171, 5, 200, 10, true, false},  {172, 5, 0, 207, true, false},  // 28 x 7 + 11
        {172, 5, 60, 11, true, false},  {172, 5, 100, 196, true, false}, {173, 4, 60, 30, true, false},
        {174, 4, 0, 102, true, false},  {176, 0, 160, 7, true, false},   {176, 0, 150, 0, false, false},  // 17 x 6
        {178, 3, 100, 9, true, false},  {179, 5, 30, 5, false, true},    {179, 1, 30, 3, false, true},
        {181, 5, 0, 171, true, false},  {182, 0, 30, 5, true, false},    {182, 0, 35, 0, false, false},  // 19 x 9
        {184, 4, 0, 27, true, false},   {184, 0, 119, 0, false, false},  {185, 3, 120, 16, true, false},
        {186, 3, 200, 60, true, false}, {186, 3, 100, 60, false, true},  {187, 0, 200, 0, false, false},
        {189, 3, 0, 40, true, false},   {189, 0, 50, 0, false, false},   {190, 3, 0, 20, true, false},
        {192, 0, 168, 1, true, false},  {192, 0, 170, 0, false, false},  {193, 3, 0, 10, true, false},
        {193, 0, 25, 0, false, false},  {194, 3, 50, 19, true, false},   {195, 0, 6, 1, true, false},
        {195, 0, 7, 0, false, false},   {195, 0, 9, 0, false, false},    {195, 0, 53, 1, true, false},
        {198, 3, 50, 24, true, false},  {198, 3, 60, 0, false, false},   {201, 0, 110, 20, true, false},
        {201, 0, 11, 0, false, false},
    };
    for (const Trigger& t : cases) {
        Enemy(t.d, t.c);
        // Must follow Enemy, which rebuilds the manager, and come before the call that reads it.
        ec->level_offset = t.level_offset;
        Clear_sounds();
        ec->Call_entry(t.entry, 0);
        const std::string where =
            "entry " + std::to_string(t.entry) + " d " + std::to_string(t.d) + " c " + std::to_string(t.c);
        EXPECT_EQ(static_cast<int>(Fired().size()), t.bullets) << where;
        // Both sounds are compared in every row, so an unwanted request fails as surely as a
        // missing one.
        EXPECT_EQ(Sound_requested(39), t.se39) << where;
        EXPECT_EQ(Sound_requested(40), t.se40) << where;
    }
}

// Without a gate the shot frame stays 0, so a pattern named as the movement fires its opening volley
// on every frame.
TEST_F(Shots, A_pattern_named_as_the_movement_repeats_its_first_volley) {
    Enemy_rec& e = Enemy(0, 0);
    // The pattern is put in the movement's place, so Update calls it without going through the
    // logic that advances the shot frame.
    e.move_entry = 183;
    ec->Update();
    ec->Update();
    // Entry 183 fires 58 bullets at c 0 on d 0. Nothing is cleared between the updates, so two
    // opening volleys make 116.
    EXPECT_EQ(Fired().size(), 2u * 58u);
    EXPECT_EQ(e.shot_frame, 0);
}

struct Draw_count {
    int entry, d, c, draws;
};

// Every random draw counts for replays, including colour draws whose flash never shows.
TEST_F(Shots, Random_draws_per_volley) {
    // The counts follow the way each volley draws: 152 takes one draw for each of 15 directions,
    // 171 takes an angle and a speed for each of 10 bullets, 192 takes an x and a y, and 153 and
    // 183 are purely aimed and take none.
    const Draw_count cases[] = {
        {151, 0, 0, 1},  {152, 0, 0, 15}, {155, 0, 0, 10}, {158, 1, 0, 16}, {171, 0, 0, 20},
        {177, 4, 0, 12}, {178, 4, 0, 8},  {180, 0, 0, 20}, {188, 4, 0, 50}, {189, 0, 0, 11},
        {192, 0, 0, 2},  {193, 5, 0, 40}, {194, 3, 0, 1},  {153, 0, 0, 0},  {183, 0, 0, 0},
    };
    for (const Draw_count& t : cases) {
        Enemy(t.d, t.c);
        // The lambda holds the entry call alone, so draws made while building the enemy are not
        // counted.
        EXPECT_EQ(Draws_during([&] { ec->Call_entry(t.entry, 0); }), t.draws) << "entry " << t.entry;
    }
}

// While loads are pending nothing is drawn and every random part is 0: exact rings and fans.
TEST_F(Shots, Pending_loads_give_exact_shapes_without_draws) {
    // A pending load switches the random helpers to 0, which exposes the fixed part of each
    // formula and lets the angles be compared exactly.
    Singleton<m_ASync>::Get().loads_pending = 1;
    auto b = Fire(151, 2, 0);
    EXPECT_EQ(b[0]->value, ec->Bullet_value());

    b = Fire(152, 0, 0);
    // At d 0 each of the 15 directions has one bullet, 24 degrees after the one before, starting
    // on the aim.
    for (int k = 0; k < 15; ++k) EXPECT_DOUBLE_EQ(b[k]->angle, aim + k * (two_pi / 15));

    b = Fire(155, 0, 0);
    for (int j = 0; j < 5; ++j) {
        // Five bullets, 36 degrees apart, centred on the direction away from the target: at j = 2
        // the offsets cancel and leave aim - pi.
        EXPECT_DOUBLE_EQ(b[j]->angle, aim - pi - two_pi / 5 + j * (pi / 5));
        EXPECT_EQ(b[j]->colour, 3);
    }
    for (Bullet_rec* r : Fire(158, 0, 120)) EXPECT_EQ(r->colour, 3);
    // With no random part, all 25 bullets go straight up at the base speed.
    for (Bullet_rec* r : Fire(188, 4, 0)) {
        EXPECT_DOUBLE_EQ(r->angle, -pi / 2);
        EXPECT_FLOAT_EQ(r->speed, 1.5f);
    }
    b = Fire(192, 5, 0);
    EXPECT_EQ(b[0]->pos->x, ex);
    EXPECT_EQ(b[0]->pos->y, ey);
    EXPECT_DOUBLE_EQ(Fire(194, 0, 0)[0]->angle, 0.0);
    // The flag sits in a singleton, so it is put back rather than left set for code that runs
    // later.
    Singleton<m_ASync>::Get().loads_pending = 0;
}

TEST_F(Shots, Random_parts_stay_within_their_bounds) {
    // The checks below are ranges, not exact values, so they do not depend on this particular
    // seed.
    Rnd_Seed(5);
    auto b = Fire(151, 0, 0);
    EXPECT_NEAR(b[0]->value, ec->Bullet_value(), 10000);
    EXPECT_EQ(b[0]->kind, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(b[0]->angle), static_cast<float>(aim));
    for (int j = 0; j < 5; ++j) {
        b = Fire(155, 0, 0);
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(b[k]->colour == 3 || b[k]->colour == 4);
            // The random turn is at most half the pi/5 spacing, so neighbours can meet but not
            // change places. The 1e-12 covers rounding at the limit.
            EXPECT_NEAR(b[k]->angle, aim - pi - two_pi / 5 + k * (pi / 5), pi / 10 + 1e-12);
        }
    }
    // Entry 192 fires on even shot frames early in its cycle, so each step of two gives one bullet
    // to check.
    for (int c = 0; c < 20; c += 2) {
        b = Fire(192, 2, c);
        EXPECT_LE(std::fabs(b[0]->pos->x - ex), 30.0f);
        EXPECT_LE(std::fabs(b[0]->pos->y - ey), 30.0f);
    }
    for (Bullet_rec* r : Fire(193, 5, 0)) {
        // The range from -pi to 0 is the upper half circle, and the speed is 1.5 plus or minus 1.
        EXPECT_GE(r->angle, -pi);
        EXPECT_LE(r->angle, 0.0);
        EXPECT_GE(r->speed, 0.5f);
        EXPECT_LE(r->speed, 2.5f);
    }
}

struct Speed_case {
    int entry, d, c;
    float speed;  // of the first bullet
};

// Speeds that grow with the shot frame, difficulty 4 playing as 2, and the single-precision constants.
TEST_F(Shots, Speeds_by_difficulty_and_shot_frame) {
    // Rows spell out base plus growth where possible: 159 on d 1 is 3 + 20/13 at c 20. Entry 163
    // gives 8 at c 50 on both d 2 and d 4, and 166 uses one formula at c 20 and another at c 30.
    const Speed_case cases[] = {
        {159, 0, 20, 5.0f},
        {159, 3, 0, 3.0f},
        {159, 1, 20, 20.0f / 13.0f + 3.0f},
        {163, 4, 50, 3.0f + 5.0f},
        {163, 2, 50, 3.0f + 5.0f},
        {167, 1, 10, 0.7f + 1.9000001f + 1.0f},
        {168, 0, 60, 1.9000001f + 5.0f},
        {169, 4, 20, 3.3000002f + 2.0f},
        {170, 4, 0, 5.0f},
        {170, 5, 0, 8.0f},
        {166, 2, 20, 0.7f * 2 + 1.9000001f},
        {166, 2, 30, 0.4f * 2 + 2.3f},
        {173, 5, 0, 1.0f},
        {176, 5, 0, 6.5f},
        {186, 4, 0, 5.0f},
        {191, 5, 0, 20.0f},
        {192, 3, 0, 12.0f + 0.6666667f * 3},
        {192, 4, 0, 13.5f},
        {196, 4, 0, 13.333333f},
        {196, 5, 0, 17.333334f},
        {197, 4, 0, 13.333333f},
        {199, 5, 0, 15.333334f},
        {201, 4, 10, 15.0f},
        {201, 5, 10, 21.0f},
    };
    for (const Speed_case& t : cases) {
        auto b = Fire(t.entry, t.d, t.c);
        // Stops here if nothing fired, because reading b[0] from an empty vector is undefined.
        ASSERT_FALSE(b.empty()) << t.entry;
        EXPECT_FLOAT_EQ(b[0]->speed, t.speed) << "entry " << t.entry << " d " << t.d << " c " << t.c;
    }
    // Entry 196 at difficulty 4: a second set on the same places at the formula speed.
    auto b = Fire(196, 4, 0);
    // The first twelve bullets fly at 13.333333 and the second twelve at 14.666667, which is 12 +
    // 4 x 0.6666667, so the two sets separate in flight.
    EXPECT_FLOAT_EQ(b[12]->speed, 14.666667f);
    EXPECT_EQ(b[12]->pos->x, b[0]->pos->x);
    EXPECT_EQ(b[12]->pos->y, b[0]->pos->y);
}

TEST_F(Shots, Stream_from_before_the_shot_start_flies_backwards) {
    Enemy_rec& e = Enemy(0, 0);
    // A start of 100 lies ahead of the enemy's current frame, so the growth term, and with it the
    // speed, goes below zero.
    e.shot_start = 100;
    ec->Call_entry(165, 0);
    const auto b = Fired();
    EXPECT_FLOAT_EQ(b[0]->speed, -6.0f);
    // The angles stay 0 and pi; the negative speed alone reverses the pair, so the bullet at angle
    // 0 moves left.
    EXPECT_DOUBLE_EQ(b[0]->angle, 0.0);
    EXPECT_DOUBLE_EQ(b[1]->angle, pi);
}

// Patterns that keep the aim of the start of their period fire later volleys at it.
TEST_F(Shots, Stored_aims_hold_until_the_next_store) {
    // The first call, at c 0, stores the aim in work_d2. The second, at c 10, falls inside the
    // period and must leave it alone although the target has moved.
    for (int entry : {154, 155, 157, 158, 177, 179, 182, 200}) {
        Enemy_rec& e = Enemy(0, 0);
        ec->Call_entry(entry, 0);
        EXPECT_DOUBLE_EQ(e.work_d2, aim) << entry;
        target = Float_pair{400.0f, 100.0f};  // now straight to the right
        e.shot_frame = 10;
        ec->Call_entry(entry, 0);
        EXPECT_DOUBLE_EQ(e.work_d2, aim) << entry;
        // The target outlives the enemy built in each pass, so it goes back below the enemy before
        // the next entry stores its aim.
        target = Float_pair{200.0f, 400.0f};
    }
    // Entries 174, 176 and 181 take a fresh aim on every call.
    for (int entry : {174, 176, 181}) {
        // Shot frame 7 is no period start, so finding 0.0, the direction to the moved target,
        // shows that the store does not wait for one.
        Enemy_rec& e = Enemy(0, 7);
        target = Float_pair{400.0f, 100.0f};
        ec->Call_entry(entry, 0);
        EXPECT_DOUBLE_EQ(e.work_d2, 0.0) << entry;
        target = Float_pair{200.0f, 400.0f};
    }
}

TEST_F(Shots, Layers_of_157_alternate_their_values) {
    Enemy(0, 0);
    // One extra level gives two layers, so the volley is 3 sets x 2 layers x 6 bullets = 36.
    ec->level_offset = 1;
    ec->Call_entry(157, 0);
    const auto b = Fired();
    const int v = ec->Bullet_value();
    // Set 1 layer 0, set 1 layer 1, set 2 layer 0, set 2 layer 1, set 3 layer 0, set 3 layer 1.
    const int values[6] = {v + 10000, v, v + 10000, v, v + 10000, v};
    const int states[6] = {0, 0, 1, 1, 2, 2};
    // Six bullets share a set and a layer, so 6 * g is the first of group g. The value follows the
    // layer (g % 2) and the state follows the set (g / 2).
    for (int g = 0; g < 6; ++g) {
        EXPECT_EQ(b[6 * g]->value, values[g]) << g;
        EXPECT_EQ(b[6 * g]->state, states[g]) << g;
        EXPECT_EQ(b[6 * g]->kind, 4);
        EXPECT_EQ(b[6 * g]->colour, 4);
    }
    EXPECT_EQ(b[30]->graphic, 10);
    EXPECT_FLOAT_EQ(b[6]->speed, 4.75f);
    EXPECT_FLOAT_EQ(b[30]->speed, 1.5f);
}

TEST_F(Shots, Rings_mark_their_layers_by_graphic_colour_and_state) {
    auto b = Fire(162, 1, 0);
    // 34 directions with three bullets each come first, so the second ring of 24 starts at index
    // 102. Within the first ring the index is 3 x direction + j.
    ASSERT_EQ(b.size(), 34u * 3u + 24u);
    EXPECT_EQ(b[2]->graphic, 10);  // j = 2 of the first direction
    EXPECT_EQ(b[1]->graphic, 15);
    EXPECT_EQ(b[0]->colour, 6);
    EXPECT_EQ(b[102]->state, 1);
    EXPECT_EQ(b[102]->colour, 0);
    // This call rebuilds the manager, so b is stale from here until it is assigned again below.
    EXPECT_EQ(Fire(162, 0, 60)[0]->state, 2);

    Enemy_rec& e = Enemy(1, 100);
    // 7 is the case where adding one leaves the range: the later ring must give colour 0, not 8.
    e.bullet_colour = 7;
    ec->Call_entry(186, 0);
    EXPECT_EQ(Fired()[0]->colour, 0);
    // The ring at c 100 starts 2pi/90, or 4 degrees, off the aim.
    EXPECT_DOUBLE_EQ(Fired()[0]->angle, aim + two_pi / 90);

    // Two bullets per direction: even indexes have state 1 and odd ones state 2 with the long
    // grace, so b[2] is the second of 29 directions.
    b = Fire(183, 0, 0);
    EXPECT_EQ(b[0]->state, 1);
    EXPECT_EQ(b[1]->state, 2);
    EXPECT_EQ(b[1]->grace, 300);
    EXPECT_EQ(b[1]->kind, 12);
    EXPECT_DOUBLE_EQ(b[2]->angle, aim + two_pi / 29);
}

TEST_F(Shots, Star_turns_on_from_where_the_first_star_pointed) {
    const double first = Shapes(168, 2, 48)[0].angle;
    // -pi/2 is straight up. The turning star at c 50 must begin at this angle, or the pattern
    // would jump as one branch hands over to the next.
    EXPECT_DOUBLE_EQ(first, -pi / 2);
    EXPECT_DOUBLE_EQ(Shapes(168, 2, 50)[0].angle, first);
    // The turn is 2pi/700 per frame counted from 50, so c 60 is ten steps on and a full turn ends
    // at 750, where the next branch takes over.
    EXPECT_DOUBLE_EQ(Shapes(168, 2, 60)[0].angle, 10 * (two_pi / 700) - pi / 2);
}

// The spread of entry 180 narrows with the divisor 5 - d; at the top difficulty it keeps the widest.
TEST_F(Shots, Spread_of_180_is_finite_at_every_difficulty) {
    for (int d = 0; d <= 5; ++d) {
        const auto b = Fire(180, d, 0);
        // For d 0 the gap is 2pi/500, for d 3 it is 2pi/200 and for d 4 it is 2pi/100. At d 5 the
        // divisor 5 - d would be 0, so 1 stands in and the gap equals that of d 4.
        const double w = two_pi / (100 * (d == 5 ? 1 : 5 - d));
        for (int k = 0; k < 20; ++k) {
            ASSERT_TRUE(std::isfinite(b[3 * k]->angle));
            // The three bullets of a direction share one random turn, which cancels in the
            // difference and leaves the bare gap.
            EXPECT_NEAR(b[3 * k + 1]->angle - b[3 * k]->angle, w, 1e-12) << d;
            EXPECT_NEAR(b[3 * k + 2]->angle - b[3 * k + 1]->angle, w, 1e-12) << d;
        }
    }
}

TEST_F(Shots, One_flash_volleys_of_179_narrow_with_difficulty) {
    auto b = Fire(179, 3, 0);
    // Five bullets run from pi/40 above the aim down to pi/40 below it, in steps of pi/80.
    EXPECT_DOUBLE_EQ(b[0]->angle, aim + pi / 40);
    EXPECT_DOUBLE_EQ(b[4]->angle, aim + pi / 40 - 4 * (pi / 80));
    b = Fire(179, 1, 0);
    // Three bullets at twice the step cover the same pi/20 in total, so a higher difficulty closes
    // the gaps without widening the fan.
    EXPECT_DOUBLE_EQ(b[2]->angle, aim + pi / 40 - 2 * (pi / 40));
}

float dist(const Bullet_rec* b, float x, float y) { return std::hypot(b->pos->x - x, b->pos->y - y); }

// Rings thrown from a circle of 50 round the enemy, sine to x.
TEST_F(Shots, Circle_placements) {
    auto b = Fire(187, 0, 0);
    for (Bullet_rec* r : b) EXPECT_NEAR(dist(r, ex, ey), 50.0f, 1e-3f);
    // Sine goes to x and cosine to y, so place 0 is directly below the enemy and not to its right.
    EXPECT_FLOAT_EQ(b[0]->pos->x, ex);
    EXPECT_FLOAT_EQ(b[0]->pos->y, ey + 50.0f);
    EXPECT_DOUBLE_EQ(b[0]->angle, aim + pi / 2);
    // Forty bullets at pi/20 make one full turn, starting a quarter turn from the aim.
    EXPECT_DOUBLE_EQ(b[1]->angle, aim + pi / 2 + pi / 20);
    // At c 100 the start moves to the other side of the aim. The call also rebuilds the manager,
    // so b is not read again before it is reassigned.
    EXPECT_DOUBLE_EQ(Fire(187, 0, 100)[0]->angle, aim - pi / 2);

    // The ring of places of 190 turns by pi/10 with every volley.
    b = Fire(190, 0, 10);
    // c 10 is the second volley, so its places have turned once by 18 degrees: about 15.5 to the
    // right and 47.6 down.
    EXPECT_NEAR(b[0]->pos->x, ex + 50.0f * std::sin(pi / 10), 1e-3);
    EXPECT_NEAR(b[0]->pos->y, ey + 50.0f * std::cos(pi / 10), 1e-3);
    // The flight angles step backwards by an eighth of a turn per bullet.
    EXPECT_DOUBLE_EQ(b[1]->angle, -two_pi / 8);
    for (Bullet_rec* r : Fire(191, 0, 0)) {
        EXPECT_NEAR(dist(r, ex, ey), 50.0f, 1e-3f);
        // The starting places form a circle but the angles do not fan out, so the ring travels to
        // the target without growing.
        EXPECT_DOUBLE_EQ(r->angle, aim);
    }
}

// Bars and their mirrors: point reflections through the enemy, slots 20 apart, 22 behind the enemy;
// every bullet flies at the aim, so the formation keeps its shape.
TEST_F(Shots, Bar_formation_geometry) {
    for (Bullet_rec* r : Fire(198, 0, 0)) EXPECT_DOUBLE_EQ(r->angle, aim);
    // Copies are needed here because the volleys of 196 and 199 are compared with this one after
    // the manager has been rebuilt.
    const auto both = Shapes(198, 0, 0);
    ASSERT_EQ(both.size(), 24u);
    // Even indexes are bar bullets and odd ones their mirrors. Offsets from the enemy must be
    // opposite in both x and y, so a bullet 22 above pairs with one 22 below.
    for (std::size_t n = 0; n < both.size(); n += 2) {
        EXPECT_NEAR(both[n].x - ex, -(both[n + 1].x - ex), 1e-3f);
        EXPECT_NEAR(both[n].y - ey, -(both[n + 1].y - ey), 1e-3f);
    }

    const auto bars = Shapes(196, 0, 0);
    // Bar 0 points along the aim (straight down): its slots lie 22 above the enemy, 20 apart in x.
    for (int s = 0; s < 4; ++s) {
        // Three bars are filled slot by slot, so the index is 3 x slot + bar. Bar 0 has offsets
        // 40, 20, 0 and -20 in x, which is not symmetrical about the enemy.
        EXPECT_NEAR(bars[3 * s].y, ey - 22.0f, 1e-3f);
        EXPECT_NEAR(bars[3 * s].x, ex + 40.0f - 20.0f * s, 1e-3f);
    }
    const auto mirrors = Shapes(199, 0, 0);
    for (int n = 0; n < 12; ++n) {
        // 198 is 196 and 199 interleaved: its odd bullets are the twelve of 199 and its even ones
        // the twelve of 196.
        EXPECT_NEAR(mirrors[n].x, both[2 * n + 1].x, 1e-4f);
        EXPECT_NEAR(mirrors[n].y, both[2 * n + 1].y, 1e-4f);
        EXPECT_NEAR(bars[n].x, both[2 * n].x, 1e-4f);
        EXPECT_NEAR(bars[n].y, both[2 * n].y, 1e-4f);
    }

    // The X: two lines of five crossing at the enemy, each with a bullet on it.
    const auto x = Shapes(197, 0, 0);
    // Hides the function of the same name within this test, because these are copied shapes and
    // not bullet records.
    auto dist = [](const Shape& a, float bx, float by) { return std::hypot(a.x - bx, a.y - by); };
    // The two lines take turns, so the index is 2 x slot + line and the middle slot, 2, gives
    // bullets 4 and 5. The ends are 40 out, with 20 between neighbours.
    EXPECT_NEAR(dist(x[4], ex, ey), 0.0f, 1e-3f);
    EXPECT_NEAR(dist(x[5], ex, ey), 0.0f, 1e-3f);
    EXPECT_NEAR(dist(x[0], ex, ey), 40.0f, 1e-3f);
    EXPECT_NEAR(dist(x[0], x[2].x, x[2].y), 20.0f, 1e-3f);
}

TEST_F(Shots, Sweeps_of_200_turn_each_way_from_away_from_the_player) {
    // The turn per frame on d 4; 48 of them make half a circle.
    const double turn4 = pi / 48;
    Enemy_rec& e = Enemy(4, 0);
    auto first_angle = [&](int c) {
        e.shot_frame = c;
        // The manager is kept between these calls, so earlier volleys are still active. The count
        // before the call is the index of the first new bullet.
        const std::size_t before = Fired().size();
        ec->Call_entry(200, 0);
        return Fired().at(before)->angle;
    };
    EXPECT_DOUBLE_EQ(first_angle(0), aim - pi);
    target = Float_pair{400.0f, 100.0f};  // the sweep keeps the aim of its cycle's start
    // 48 steps add exactly pi, so the sweep that began facing away from the player now points
    // along the stored aim, even though the target has moved.
    EXPECT_DOUBLE_EQ(first_angle(48), aim - pi + 48 * turn4);
    // At c 50 the sweep starts again from the same direction and turns the other way, as the minus
    // sign at c 60 shows.
    EXPECT_DOUBLE_EQ(first_angle(50), aim - pi);
    EXPECT_DOUBLE_EQ(first_angle(60), aim - pi - 10 * turn4);
    // c 200 begins a new cycle and stores a fresh aim. The target is now to the right, at angle 0,
    // so the sweep starts from -pi.
    EXPECT_DOUBLE_EQ(first_angle(200), 0.0 - pi);
    target = Float_pair{200.0f, 400.0f};
    const auto b = Fire(200, 3, 2);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_FLOAT_EQ(b[3]->speed, 18.0f);
}

TEST_F(Shots, Half_ring_of_201_lies_on_the_player_side) {
    const auto b = Fire(201, 0, 10);
    for (Bullet_rec* r : b) {
        EXPECT_NEAR(dist(r, ex, ey), 30.0f, 1e-3f);
        // The small allowance covers rounding for the two ends of the half ring, which lie level
        // with the enemy.
        EXPECT_GE(r->pos->y - ey, -1e-3f);  // the player is below
        EXPECT_EQ(r->draw_mode, 1.0f);
    }
}

// Random spreads and offsets foreseen from the independent generator, in the order each volley draws
// them, so a one-sided or narrowed range shows.
TEST_F(Shots, Random_spreads_from_the_generator) {
    const int seed = 2468;
    auto fire_seeded = [&](int entry, int d) {
        Enemy(d, 0);
        // Seeded after the enemy is built, so a draw made during setup cannot shift the sequence
        // that the volley sees.
        Rnd_Seed(seed);
        ec->Call_entry(entry, 0);
        return Fired();
    };
    {
        SCOPED_TRACE("151 value");
        // A new generator with the same seed in each block restarts the sequence, which keeps the
        // blocks independent of one another.
        boss_test::Game_draws g(seed);
        const auto b = fire_seeded(151, 0);
        EXPECT_EQ(b.at(0)->value, g.Sym_int(10000) + ec->Bullet_value());
    }
    {
        SCOPED_TRACE("152 at d 5: one draw per direction, six speeds each");
        boss_test::Game_draws g(seed);
        const auto b = fire_seeded(152, 5);
        ASSERT_EQ(b.size(), 90u);
        for (int k = 0; k < 15; ++k) {
            // Drawn in the outer loop because six bullets share one turn. A draw per bullet would
            // use 90 values instead of 15 and move every later direction.
            const double r = g.Sym_double(pi / 15);
            for (int j = 0; j < 6; ++j) {
                EXPECT_NEAR(b[6 * k + j]->angle, aim + k * two_pi / 15 + r, 1e-12) << k;
                EXPECT_FLOAT_EQ(b[6 * k + j]->speed, 2.0f + 0.5f * j);
            }
        }
    }
    {
        SCOPED_TRACE("171 at d 5: angle, then speed");
        boss_test::Game_draws g(seed);
        const auto b = fire_seeded(171, 5);
        ASSERT_EQ(b.size(), 10u);
        for (int k = 0; k < 10; ++k) {
            // These angles are not relative to the aim. Angle and speed are separate statements
            // because the order of the two draws matters, and swapping them would give each the
            // other's value.
            const double a = k * pi / 5 + g.Sym_double(pi / 10);
            const float v = 16.0f + 0.6666667f * 5 + g.Sym_float(0.5f);
            EXPECT_NEAR(b[k]->angle, a, 1e-12) << k;
            EXPECT_NEAR(b[k]->speed, v, 1e-5f) << k;
            // Two bullet graphics take turns around the ring, starting with 3.
            EXPECT_EQ(b[k]->graphic, k % 2 == 0 ? 3 : 8);
        }
    }
    {
        SCOPED_TRACE("178 at d 5: eleven, each within half a slot");
        boss_test::Game_draws g(seed);
        const auto b = fire_seeded(178, 5);
        ASSERT_EQ(b.size(), 11u);
        for (int k = 0; k < 11; ++k) {
            // The turn is at most pi/11, half of the 2pi/11 between directions, so the bullets
            // stay in order round the circle.
            EXPECT_NEAR(b[k]->angle, k * two_pi / 11 + g.Sym_double(pi / 11), 1e-12) << k;
            EXPECT_FLOAT_EQ(b[k]->speed, 20.0f);  // d + 15
        }
    }
    {
        SCOPED_TRACE("180 at d 3: one draw per direction, three bullets 2pi/200 apart");
        boss_test::Game_draws g(seed);
        const auto b = fire_seeded(180, 3);
        ASSERT_EQ(b.size(), 60u);
        for (int k = 0; k < 20; ++k) {
            // The range is a whole step of pi/10 to either side, so neighbouring directions may
            // overlap or change places.
            const double r = g.Sym_double(pi / 10);
            // The term j - 1 puts the middle bullet on the drawn direction and one on each side of
            // it.
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(b[3 * k + j]->angle, k * pi / 10 + r + (j - 1) * (two_pi / 200), 1e-12) << k;
        }
    }
    {
        SCOPED_TRACE("189 at d 5: 35 pairs, one draw each");
        boss_test::Game_draws g(seed);
        const auto b = fire_seeded(189, 5);
        ASSERT_EQ(b.size(), 70u);
        for (int i = 0; i < 35; ++i) {
            const double r = g.Sym_double(two_pi / 35);
            // The first bullet of a pair trails the second by pi/75, or 2.4 degrees. Both use the
            // same draw, so that gap does not vary.
            EXPECT_NEAR(b[2 * i]->angle, i * two_pi / 35 + r - pi / 75, 1e-12) << i;
            EXPECT_NEAR(b[2 * i + 1]->angle, i * two_pi / 35 + r, 1e-12) << i;
        }
    }
    {
        SCOPED_TRACE("192 at d 5: x then y, each within 70");
        boss_test::Game_draws g(seed);
        const auto b = fire_seeded(192, 5);
        ASSERT_EQ(b.size(), 1u);
        // Kept in two named variables because x must be drawn first; inside one call's arguments
        // C++ would not promise that order.
        const int dx = g.Sym_int(70);
        const int dy = g.Sym_int(70);
        EXPECT_FLOAT_EQ(b[0]->pos->x, ex + static_cast<float>(dx));
        EXPECT_FLOAT_EQ(b[0]->pos->y, ey + static_cast<float>(dy));
    }
    {
        SCOPED_TRACE("193 at d 5: twenty upward, angle then speed");
        boss_test::Game_draws g(seed);
        const auto b = fire_seeded(193, 5);
        ASSERT_EQ(b.size(), 20u);
        for (int k = 0; k < 20; ++k) {
            // A symmetrical draw of a quarter turn, shifted by another quarter, runs from -pi to
            // 0. The constant is half of the cut pi above.
            const double a = g.Sym_double(1.5707963267945) - 1.5707963267945;
            const float v = g.Sym_float(1.0f) + 1.5f;
            EXPECT_NEAR(b[k]->angle, a, 1e-12) << k;
            EXPECT_FLOAT_EQ(b[k]->speed, v) << k;
        }
    }
    {
        SCOPED_TRACE("194 at d 5: a ring of 34 from one drawn start");
        boss_test::Game_draws g(seed);
        const auto b = fire_seeded(194, 5);
        ASSERT_EQ(b.size(), 34u);
        // One draw outside the loop turns the whole ring, so the 34 bullets keep equal gaps. Its
        // range is a full turn either way, so any start can occur.
        const double r = g.Sym_double(two_pi);
        for (int k = 0; k < 34; ++k) EXPECT_NEAR(b[k]->angle, r + k * two_pi / 34, 1e-12) << k;
    }
}

}  // namespace
