// Shot patterns 202-244: volley sizes and triggers, placements, headings, values, sounds and the
// random draws each volley makes.
#include <algorithm>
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

// Twelve decimals, about 8e-13 short of true pi. Keep this precision: some checks compare without
// tolerance, such as 212's orbit_angle against k * (pi / 2) and the fountain's -1.5707963267945,
// which is exactly minus half of this value. A fuller constant would break them.
constexpr double pi = 3.141592653589;
constexpr double two_pi = 6.283185307178;
// The aim from the enemy at (200, 100) to the target at (200, 400): straight down, in float.
const double A = static_cast<double>(static_cast<float>(std::atan2(300.0, 0.0)));

// Each test builds a small world with Set_up_enemy, fires one or more patterns into it with Run,
// then reads the records through the indices that Live_bullets and Live_lasers return. The exact
// counts expected below rely on Set_up_enemy starting with no live bullets or lasers.
class Late_shots : public Enemy_test {
protected:
    // One enemy at (200, 100) in a manager of difficulty d with level offset o.
    Enemy_rec& Set_up_enemy(int d, int o = 0, int level = 0) {
        Make(d);
        ec->level_offset = o;
        Enemy_rec& e = Add(200.0f, 100.0f);
        e.level = level;
        e.bullet_graphic = 7;
        e.bullet_colour = 2;
        return e;
    }
    // Sets the shot frame and calls the pattern directly, without ec->Update, so nothing moves
    // between two calls and bullets still lie where they were placed. Volleys of successive calls
    // add up until the next Set_up_enemy. An enemy index out of range throws from at().
    void Run(int entry, int c, unsigned enemy = 0) {
        ec->enemies.at(enemy)->shot_frame = c;
        ec->Call_entry(entry, enemy);
    }
    // Indices come back in slot order. Many tests read b[k] as the k-th bullet fired, which holds
    // because the volleys go into an empty pool. The used end is exclusive here, unlike the laser
    // index below.
    std::vector<int> Live_bullets() {
        std::vector<int> out;
        for (int n = 0; n < ec->bullets->Get_used_end(); ++n)
            if (Bullet(n).active > 0) out.push_back(n);
        return out;
    }
    // Get_top_index names the last slot itself, so the loop includes it; with < the last beam
    // would be missed.
    std::vector<int> Live_lasers() {
        std::vector<int> out;
        for (int n = 0; n <= ec->lasers->Get_top_index(); ++n)
            if (Laser(n).active == 1) out.push_back(n);
        return out;
    }
};

// One call of a pattern and the number of records it must leave. A row {203, 5, 0, 0, 196, 56, 0}
// reads: entry 203 at difficulty 5, offset 0, level 0, shot frame 196, makes 56 bullets and no
// laser.
struct Volley {
    // d is the difficulty, o the manager's level offset, level the enemy's own level and c the
    // shot frame. 234 and 235 take their ring size from o + level: o 3 with level 2 gives 5
    // bullets, and o -3 with level 1 gives none.
    int entry, d, o, level, c;
    int bullets, lasers;
};

// How many bullets and lasers one call makes, by trigger and difficulty.
TEST_F(Late_shots, Volley_sizes_and_triggers) {
    // Many rows follow a number b, which is d up to 3, but 2 at d 4 and 5 at d 5. Entries 226 to
    // 233 take q = c mod P with P = 120 - 20 b and fire at multiples of 5 while q <= 5 b. At d 3 P
    // is 60, so c 75 gives q 15 and fires, while c 80 gives q 20 and does not. For 241 the period
    // is 200 - 15 o with a second ring at its integer half: o 9 gives 65, so c 32 fires and c 33
    // does not.
    const Volley cases[] = {
        {202, 0, 0, 0, 10, 20, 0}, {202, 4, 0, 0, 10, 30, 0},  {202, 5, 0, 0, 110, 100, 0},
        {202, 0, 0, 0, 0, 0, 0},   {203, 0, 0, 0, 186, 16, 0}, {203, 5, 0, 0, 196, 56, 0},
        {203, 5, 0, 0, 198, 0, 0}, {203, 4, 0, 0, 198, 48, 0}, {203, 0, 0, 0, 200, 0, 0},
        {203, 0, 0, 0, 201, 0, 4}, {204, 4, 0, 0, 100, 52, 0}, {204, 5, 0, 0, 0, 82, 0},
        {205, 0, 0, 0, 20, 3, 0},  {205, 0, 0, 0, 30, 0, 0},   {206, 0, 0, 0, 78, 4, 0},
        {206, 5, 0, 0, 0, 8, 0},   {206, 0, 0, 0, 80, 0, 0},   {206, 0, 0, 0, 448, 4, 0},
        {206, 0, 0, 0, 450, 0, 0}, {206, 0, 0, 0, 1, 0, 0},    {207, 0, 0, 0, 40, 0, 0},
        {207, 0, 0, 0, 44, 0, 0},  {207, 0, 0, 0, 46, 3, 0},   {207, 5, 0, 0, 848, 6, 0},
        {207, 0, 0, 0, 900, 0, 0}, {208, 4, 0, 0, 60, 11, 0},  {208, 5, 0, 0, 0, 35, 0},
        {209, 4, 0, 0, 0, 12, 0},  {209, 5, 0, 0, 0, 36, 0},   {210, 1, 0, 0, 5, 6, 0},
        {210, 1, 0, 0, 6, 0, 0},   {211, 0, 0, 0, 0, 10, 0},   {211, 2, 0, 0, 0, 20, 0},
        {211, 3, 0, 0, 0, 30, 0},  {211, 4, 0, 0, 0, 20, 0},   {211, 5, 0, 0, 0, 30, 0},
        {211, 0, 0, 0, 1, 0, 0},   {212, 0, 0, 0, 0, 0, 4},    {212, 0, 0, 0, 1, 0, 0},
        {213, 0, 0, 0, 0, 8, 0},   {213, 4, 0, 0, 5, 16, 0},   {213, 5, 0, 0, 0, 48, 0},
        {213, 0, 0, 0, 3, 0, 0},   {214, 0, 0, 0, 100, 30, 0}, {214, 4, 0, 0, 0, 50, 0},
        {214, 5, 0, 0, 0, 130, 0}, {215, 0, 0, 0, 0, 1, 0},    {215, 0, 0, 0, 150, 0, 0},
        {215, 0, 0, 0, 250, 1, 0}, {215, 0, 0, 0, 399, 0, 0},  {216, 4, 0, 0, 0, 75, 0},
        {216, 4, 0, 0, 10, 75, 0}, {216, 0, 0, 0, 20, 0, 0},   {217, 4, 0, 0, 0, 36, 0},
        {217, 5, 0, 0, 60, 99, 0}, {218, 0, 0, 0, 0, 0, 8},    {218, 0, 0, 0, 60, 0, 0},
        {219, 0, 0, 0, 0, 5, 0},   {220, 4, 0, 0, 0, 13, 0},   {221, 0, 0, 0, 0, 10, 0},
        {222, 5, 0, 0, 9, 2, 0},   {222, 0, 0, 0, 9, 0, 0},    {222, 0, 0, 0, 24, 2, 0},
        {223, 3, 0, 0, 5, 5, 0},   {224, 0, 0, 0, 0, 0, 0},    {224, 3, 0, 0, 38, 8, 0},
        {224, 5, 0, 0, 24, 24, 0}, {224, 0, 0, 0, 201, 0, 4},  {224, 0, 0, 0, 200, 0, 0},
        {225, 4, 0, 0, 0, 150, 0}, {225, 0, 0, 0, 100, 90, 0}, {225, 5, 0, 0, 0, 390, 0},
        {226, 0, 0, 0, 0, 2, 0},   {226, 0, 0, 0, 5, 0, 0},    {226, 3, 0, 0, 15, 2, 0},
        {226, 3, 0, 0, 20, 0, 0},  {226, 4, 0, 0, 10, 2, 0},   {226, 4, 0, 0, 15, 0, 0},
        {227, 0, 0, 0, 0, 3, 0},   {228, 0, 0, 0, 0, 4, 0},    {229, 0, 0, 0, 0, 5, 0},
        {230, 0, 0, 0, 0, 6, 0},   {231, 0, 0, 0, 0, 7, 0},    {232, 0, 0, 0, 0, 8, 0},
        {233, 5, 0, 0, 45, 9, 0},  {233, 5, 0, 0, 46, 0, 0},   {234, 0, 1, 4, 0, 5, 0},
        {234, 0, 0, 0, 0, 0, 0},   {235, 0, 1, 6, 0, 7, 0},    {236, 0, 0, 0, 0, 3, 0},
        {236, 0, 2, 0, 40, 9, 0},  {236, 0, 2, 0, 45, 0, 0},   {236, 5, 0, 0, 140, 3, 0},
        {237, 0, 0, 0, 0, 0, 0},   {237, 0, 1, 0, 0, 36, 0},   {237, 0, 1, 0, 10, 0, 0},
        {237, 0, 2, 0, 10, 36, 0}, {238, 0, 1, 0, 0, 6, 0},    {238, 5, 1, 0, 0, 16, 0},
        {239, 0, 0, 0, 0, 0, 0},   {239, 0, 2, 0, 0, 4, 0},    {239, 1, 2, 0, 3, 4, 0},
        {239, 1, 2, 0, 6, 0, 0},   {240, 0, 1, 0, 0, 1, 0},    {240, 0, 3, 0, 0, 5, 0},
        {240, 0, 0, 0, 0, 0, 0},   {241, 0, 0, 0, 100, 30, 0}, {241, 0, 0, 0, 0, 30, 0},
        {241, 0, 1, 0, 92, 30, 0}, {241, 0, 1, 0, 100, 0, 0},  {241, 4, 0, 0, 200, 50, 0},
        {242, 0, 2, 0, 21, 2, 0},  {242, 0, 5, 0, 0, 4, 0},    {242, 0, 8, 0, 0, 6, 0},
        {242, 0, 10, 0, 0, 0, 0},  {242, 5, 8, 0, 11, 6, 0},   {242, 0, 2, 0, 20, 0, 0},
        {243, 0, 0, 0, 0, 0, 1},   {243, 5, 0, 0, 90, 0, 1},   {243, 0, 0, 0, 30, 0, 0},
        {244, 0, 0, 0, 0, 10, 0},  {244, 0, 0, 0, 999, 10, 0},
        // The last firing call of each window and the call after it, d 5 and the top o of each band.
        {202, 3, 0, 0, 110, 50, 0}, {202, 0, 0, 0, 9, 0, 0},    {202, 0, 0, 0, 11, 0, 0},  // 10 d + 20
        {204, 3, 0, 0, 200, 40, 0}, {204, 0, 0, 0, 99, 0, 0},   // two columns of 3 d + 11
        {205, 5, 0, 0, 210, 3, 0},  {205, 0, 0, 0, 220, 3, 0},  {205, 0, 0, 0, 230, 0, 0},
        {206, 5, 0, 0, 448, 8, 0},  {206, 4, 0, 0, 178, 4, 0},  {206, 0, 0, 0, 180, 0, 0},  // mod 100 < 80
        {207, 0, 0, 0, 38, 3, 0},   {207, 0, 0, 0, 84, 3, 0},   {207, 0, 0, 0, 86, 0, 0},   // windows of 40
        {207, 0, 0, 0, 90, 3, 0},   {207, 0, 0, 0, 174, 3, 0},  {207, 0, 0, 0, 176, 0, 0},
        {207, 0, 0, 0, 850, 0, 0},  {207, 0, 0, 0, 180, 3, 0},
        {208, 3, 0, 0, 120, 14, 0}, {208, 0, 0, 0, 59, 0, 0},   {209, 3, 0, 0, 60, 15, 0},
        {209, 0, 0, 0, 30, 0, 0},   {213, 3, 0, 0, 10, 20, 0},  // d + 2 on each of four arms
        {214, 3, 0, 0, 200, 60, 0}, {214, 0, 0, 0, 150, 0, 0},
        {215, 0, 0, 0, 99, 1, 0},   {215, 0, 0, 0, 100, 0, 0},  {215, 0, 0, 0, 199, 0, 0},
        {215, 0, 0, 0, 200, 1, 0},  {215, 0, 0, 0, 299, 1, 0},  {215, 0, 0, 0, 300, 0, 0},
        {215, 5, 0, 0, 499, 1, 0},  {216, 5, 0, 0, 90, 195, 0}, {216, 3, 0, 0, 80, 90, 0},  // 15(d + 3)
        {216, 0, 0, 0, 90, 45, 0},  {216, 0, 0, 0, 11, 0, 0},   {217, 3, 0, 0, 120, 50, 0},
        {217, 0, 0, 0, 59, 0, 0},   {220, 5, 0, 0, 60, 37, 0},  {220, 3, 0, 0, 0, 16, 0},
        {222, 4, 0, 0, 12, 2, 0},   {222, 4, 0, 0, 9, 0, 0},    {222, 3, 0, 0, 15, 2, 0},  // every 3(8 - d)
        {222, 3, 0, 0, 12, 0, 0},   {223, 5, 0, 0, 0, 7, 0},    {223, 4, 0, 0, 5, 6, 0},
        {226, 0, 0, 0, 115, 0, 0},  // P 120: q 0 only
        {226, 0, 0, 0, 120, 2, 0}, {228, 1, 0, 0, 5, 4, 0},    {228, 1, 0, 0, 10, 0, 0},  // P 100, q <= 5
        {228, 1, 0, 0, 100, 4, 0}, {230, 2, 0, 0, 10, 6, 0},   {230, 2, 0, 0, 15, 0, 0},  // P 80, q <= 10
        {230, 2, 0, 0, 90, 6, 0},  {229, 3, 0, 0, 75, 5, 0},   {229, 3, 0, 0, 80, 0, 0},  // P 60, q <= 15
        {232, 5, 0, 0, 15, 8, 0},  {232, 5, 0, 0, 35, 8, 0},   {232, 5, 0, 0, 3, 0, 0},   // P 20: every 5
        {234, 0, 3, 2, 0, 5, 0},   {234, 5, 0, 9, 15, 9, 0},   {234, 0, -3, 1, 0, 0, 0},
        {235, 5, 2, 10, 10, 12, 0},
        {236, 5, 0, 0, 145, 0, 0}, {236, 4, 0, 0, 80, 3, 0},   {236, 4, 0, 0, 85, 0, 0},  // q <= 140, 80
        {236, 0, 9, 0, 150, 30, 0},  // o 9: three groups of 10
        {237, 5, 3, 0, 20, 96, 0},  // 10 o = 30: c 0, 10, 20; N 6 x 8 = 48 pairs
        {237, 5, 3, 0, 30, 0, 0},  {237, 4, 1, 0, 180, 60, 0},  // b 2: N 30
        {238, 4, 2, 0, 10, 10, 0}, {238, 4, 2, 0, 20, 0, 0},  // 2 x 2 + 6
        {239, 5, 3, 0, 15, 6, 0},  {239, 5, 3, 0, 18, 0, 0},   {239, 4, 1, 0, 6, 2, 0},   // q <= 15, 6
        {239, 4, 1, 0, 9, 0, 0},   {240, 5, 4, 0, 15, 7, 0},   {240, 4, 2, 0, 9, 0, 0},
        {241, 5, 9, 0, 65, 80, 0},  // P 200 - 135 = 65; N 10 x 5 + 30
        {241, 5, 9, 0, 32, 80, 0}, {241, 5, 9, 0, 33, 0, 0},   {241, 0, 1, 0, 185, 30, 0},
        {241, 0, 1, 0, 184, 0, 0}, {242, 4, 1, 0, 17, 2, 0},   {242, 4, 1, 0, 16, 0, 0},  // every 21 - 4
        {242, 0, 0, 0, 0, 0, 0},   {242, 0, 3, 0, 0, 2, 0},    {242, 0, 4, 0, 0, 4, 0},
        {242, 0, 6, 0, 0, 4, 0},   {242, 0, 7, 0, 0, 6, 0},    {242, 0, 9, 0, 0, 6, 0},
        {243, 1, 0, 0, 30, 0, 1},  {243, 1, 0, 0, 60, 0, 0},   {243, 4, 0, 0, 60, 0, 1},  // q <= 30 b
        {243, 4, 0, 0, 90, 0, 0},
    };
    // A fresh enemy per row keeps bullets of one row out of the next row's count. The checks are
    // EXPECT, so one wrong row does not hide the rows after it.
    for (const Volley& v : cases) {
        Set_up_enemy(v.d, v.o, v.level);
        Run(v.entry, v.c);
        // Names the row in a failure message. The level is not part of it, so rows of 234 and 235
        // are told apart by o and c.
        const std::string at = "entry " + std::to_string(v.entry) + " d " + std::to_string(v.d) + " o " +
                               std::to_string(v.o) + " c " + std::to_string(v.c);
        EXPECT_EQ(static_cast<int>(Live_bullets().size()), v.bullets) << at;
        EXPECT_EQ(static_cast<int>(Live_lasers().size()), v.lasers) << at;
    }
}

// slot is the sound slot asked about and requested the expected answer. Rows with false matter as
// much as the others: they catch a pattern that asks for the wrong sound, or for one on the wrong
// frame.
struct Request {
    int entry, d, o, level, c, slot;
    bool requested;
};

// Sounds, including calls that fire nothing yet still make their sound.
TEST_F(Late_shots, Sound_requests) {
    // Sound and volley are decided apart. 224 at c 0 and 234 with a ring of 0 make no bullets but
    // still request their sound, while 241 at c 0 fires 30 bullets without requesting slot 40,
    // which it does at c 100.
    const Request cases[] = {
        {202, 0, 0, 0, 10, 39, true},  {212, 0, 0, 0, 0, 8, true},     {212, 0, 0, 0, 0, 39, false},
        {224, 0, 0, 0, 0, 39, true},   {226, 0, 0, 0, 0, 39, true},    {227, 0, 0, 0, 0, 40, true},
        {227, 0, 0, 0, 0, 39, false},  {234, 0, 0, 0, 0, 40, true},    {235, 0, 0, 0, 0, 40, true},
        {236, 0, 0, 0, 0, 39, true},   {236, 0, 0, 0, 0, 40, true},    {237, 0, 0, 0, 0, 39, false},
        {239, 0, 0, 0, 0, 39, true},   {240, 0, 0, 0, 0, 39, true},    {241, 0, 0, 0, 0, 40, false},
        {241, 0, 0, 0, 100, 40, true}, {241, 0, 0, 0, 100, 39, false}, {242, 0, 10, 0, 0, 39, true},
        {242, 0, 10, 0, 1, 39, false}, {243, 0, 0, 0, 0, 9, true},     {243, 0, 0, 0, 0, 39, false},
        {244, 0, 0, 0, 5, 39, true},
    };
    for (const Request& r : cases) {
        Set_up_enemy(r.d, r.o, r.level);
        // Clearing comes after the set-up and just before the call, so that a request left from an
        // earlier row cannot satisfy this one.
        Clear_sounds();
        Run(r.entry, r.c);
        EXPECT_EQ(Sound_requested(r.slot), r.requested)
            << "entry " << r.entry << " c " << r.c << " slot " << r.slot;
    }
}

// draws is how many numbers the single call takes from the generator, whatever their values. One
// draw too many or too few shifts the numbers that later code receives.
struct Draws {
    int entry, d, o, level, c, draws;
};

// The random numbers each call uses, in count: replays depend on every one of them.
TEST_F(Late_shots, Random_draws_per_call) {
    // The counts come from the parts of a volley. 238 makes 6 bullets with an angle, a speed and a
    // value draw each, so 18; 244 makes 10 with two draws each, so 20; 235 draws one start
    // direction and two numbers for each of its 5 bullets, so 11. 234 draws its direction at c 0
    // and nothing at c 5.
    const Draws cases[] = {
        {202, 0, 0, 0, 10, 0}, {216, 0, 0, 0, 0, 1},  {217, 0, 0, 0, 0, 1},  {219, 0, 0, 0, 0, 1},
        {223, 0, 0, 0, 0, 1},  {225, 0, 0, 0, 0, 0},  {226, 0, 0, 0, 0, 2},  {233, 0, 0, 0, 0, 9},
        {234, 0, 1, 4, 0, 1},  {234, 1, 1, 4, 5, 0},  {235, 0, 1, 4, 0, 11}, {236, 0, 1, 0, 0, 4},
        {237, 0, 1, 0, 0, 1},  {238, 0, 1, 0, 0, 18}, {239, 0, 2, 0, 0, 4},  {241, 0, 1, 0, 0, 0},
        {242, 0, 5, 0, 0, 4},  {243, 0, 0, 0, 0, 1},  {244, 0, 0, 0, 0, 20},
    };
    for (const Draws& r : cases) {
        Set_up_enemy(r.d, r.o, r.level);
        // The enemy is set up before the counted stretch, so the count covers the pattern call
        // alone.
        EXPECT_EQ(Draws_during([&] { Run(r.entry, r.c); }), r.draws) << "entry " << r.entry;
    }
}

// 203: two columns 42 px to either side of the enemy, running back away from the player; then pairs of
// beams swaying in mirror image about A + pi/4 and A - pi/4.
TEST_F(Late_shots, Columns_then_swaying_beams) {
    Set_up_enemy(0);
    Run(203, 0);
    const auto b = Live_bullets();
    ASSERT_EQ(b.size(), 16u);
    // The right column fills the first eight slots and the left one the next eight, so b[j] and
    // b[8 + j] are partners at the same height. The player is below, hence y falls by 5 from one
    // bullet to the next.
    for (int j = 0; j < 8; ++j) {
        const Bullet_rec& right = Bullet(b[j]);
        const Bullet_rec& left = Bullet(b[8 + j]);
        EXPECT_NEAR(right.pos->x, 242.0f, 1e-3) << j;
        EXPECT_NEAR(right.pos->y, 100.0f - 5.0f * j, 1e-3) << j;
        EXPECT_NEAR(left.pos->x, 158.0f, 1e-3) << j;
        EXPECT_NEAR(left.pos->y, 100.0f - 5.0f * j, 1e-3) << j;
        EXPECT_EQ(right.kind, 14);
        EXPECT_EQ(left.kind, 15);
        EXPECT_EQ(right.speed, 0.0f);
        EXPECT_EQ(right.angle, A);
        EXPECT_EQ(right.draw_mode, 1.0f);
    }

    Set_up_enemy(0);
    Run(203, 201);
    const auto l = Live_lasers();
    ASSERT_EQ(l.size(), 4u);
    // 201 * pi/60 is 3.35 pi, whose sine is about -0.891; times 5 pi/28 this gives a sway near
    // -0.5 radians. The frame is chosen well away from a zero of the sine, where the two beams of
    // a pair would coincide and a swapped sign would go unseen.
    const double sway = std::sin(201 * (pi / 60)) * (5 * pi / 28);
    EXPECT_NEAR(Laser(l[0]).angle, A + pi / 4 + sway, 1e-12);
    EXPECT_NEAR(Laser(l[1]).angle, A + pi / 4 - sway, 1e-9);
    EXPECT_NEAR(Laser(l[2]).angle, A - pi / 4 + sway, 1e-12);
    EXPECT_NEAR(Laser(l[3]).angle, A - pi / 4 - sway, 1e-9);
    for (int n : l) {
        EXPECT_EQ(Laser(n).owner, 0);
        EXPECT_EQ(Laser(n).kind, 0);
        EXPECT_EQ(Laser(n).length, 200.0f);
        EXPECT_EQ(Laser(n).speed, 10.0f);
    }
}

// 202: the places step by pi/50 whatever the count while the headings share half a turn.
TEST_F(Late_shots, Half_ring_places_and_headings) {
    Set_up_enemy(5);
    Run(202, 10);
    const auto b = Live_bullets();
    ASSERT_EQ(b.size(), 100u);
    // The last bullet is the strictest probe, since an error in either step is multiplied by 99.
    // Its place lies at 1.98 pi, almost once round the circle, while its heading has turned by
    // 0.99 pi.
    const Bullet_rec& last = Bullet(b[99]);
    const double p = A - pi / 2 + 99 * (pi / 50);
    EXPECT_NEAR(last.pos->x, 200.0 + 30.0 * std::cos(p), 1e-3);
    EXPECT_NEAR(last.pos->y, 100.0 + 30.0 * std::sin(p), 1e-3);
    EXPECT_NEAR(last.angle, A - pi / 2 + 99 * (pi / 100), 1e-12);
    EXPECT_EQ(last.speed, 19.0f);
    EXPECT_EQ(last.kind, 2);
}

// 211: rings on radii R, R/2, R/3 that behaviour 19 picks up in the same frame, tied to their enemy.
TEST_F(Late_shots, Orbiting_rings_hold_their_enemy_and_radius) {
    Set_up_enemy(3);
    // A second enemy fires, so that index 1 in work1 and the centre (100, 100) differ from what
    // enemy 0 would give. A pattern that always tied its bullets to the first enemy would fail
    // here.
    Add(100.0f, 100.0f);
    Run(211, 0, 1);
    const auto b = Live_bullets();
    ASSERT_EQ(b.size(), 30u);
    // 140, 140/2 and 140/3 rounded to float. The comparison below is exact, so the third value
    // must keep its float digits.
    const float Q[3] = {140.0f, 70.0f, 46.666668f};
    for (int n = 0; n < 30; ++n) {
        const Bullet_rec& r = Bullet(b[n]);
        EXPECT_EQ(r.work1, 1.0f);
        EXPECT_EQ(r.work2, Q[n / 10]) << n;
        EXPECT_EQ(r.state, n % 10);
        EXPECT_EQ(r.kind, 19);
        EXPECT_EQ(r.grace, 500);
    }
    // One update lets behaviour 19 take over. Bullet 25 belongs to the third ring, as 25 / 10 is
    // 2, and must still be 46.67 px from the enemy that fired it.
    ec->Update_bullets();
    const Bullet_rec& r = Bullet(b[25]);
    EXPECT_NEAR(std::hypot(r.pos->x - 100.0f, r.pos->y - 100.0f), 46.666668f, 1e-3);
}

// 212: four anchored beams of kind 1, protected, alternate values, turning by pi/(100 - 8 o).
TEST_F(Late_shots, Laser_cross_of_four_anchored_beams) {
    // Offset 2 makes the divisor 100 - 16 = 84, so a pattern that ignored the offset would show
    // 100 instead.
    Set_up_enemy(0, 2);
    Run(212, 0);
    const auto l = Live_lasers();
    ASSERT_EQ(l.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const Laser_rec& r = Laser(l[k]);
        EXPECT_EQ(r.orbit, 1);
        EXPECT_EQ(r.anchor_x, 200.0f);
        EXPECT_EQ(r.anchor_y, 100.0f);
        EXPECT_EQ(r.orbit_radius, 45.0f);
        EXPECT_EQ(r.length, 90.0f);
        EXPECT_EQ(r.orbit_angle, k * (pi / 2));
        EXPECT_EQ(r.step, k);
        EXPECT_EQ(r.kind, 1);
        EXPECT_EQ(r.is_protected, 1);
        EXPECT_EQ(r.graphic, 7);
        EXPECT_EQ(r.turn_divisor, 84.0f);
        // Beams 0 and 2 carry the extra 10000, beams 1 and 3 the plain bullet value.
        EXPECT_EQ(r.value, ec->Bullet_value() + (k % 2 == 0 ? 10000 : 0));
        EXPECT_EQ(r.owner, 0);
    }
}

// 218: the inner cross on the enemy (steps 0-3), the outer one anchored on the radius-100 circle
// (steps 4-7) and turned a quarter.
TEST_F(Late_shots, Double_cross_of_turning_beams) {
    Set_up_enemy(0);
    Run(218, 0);
    const auto l = Live_lasers();
    ASSERT_EQ(l.size(), 8u);
    // Steps 0-3 and 4-7 share the same four orbit angles, hence k % 4; the two crosses differ in
    // anchor and heading.
    for (int k = 0; k < 8; ++k) {
        const Laser_rec& r = Laser(l[k]);
        EXPECT_EQ(r.step, k);
        EXPECT_EQ(r.kind, 2);
        EXPECT_EQ(r.is_protected, 1);
        EXPECT_EQ(r.orbit_radius, 50.0f);
        EXPECT_EQ(r.orbit_angle, (k % 4) * (pi / 2));
    }
    EXPECT_EQ(Laser(l[0]).anchor_x, 200.0f);
    // Beam 4 is anchored at angle 0 on the radius-100 circle, so at x = 200 + 100. Beam 5 sits a
    // quarter turn on, at y = 100 + 100, and its heading of pi is that quarter turn plus another.
    EXPECT_NEAR(Laser(l[4]).anchor_x, 300.0f, 1e-3);
    EXPECT_NEAR(Laser(l[5]).anchor_y, 200.0f, 1e-3);
    EXPECT_NEAR(Laser(l[5]).angle, pi, 1e-12);
}

// 214 and 225: walls across the aim line; each bullet aims from its own place, and the outer rows of
// 225 at points W to either side of the player.
TEST_F(Late_shots, Walls_aim_from_each_bullets_own_place) {
    Set_up_enemy(0);
    // The target is moved off the vertical so that the aim is no longer A, and a pattern with a
    // fixed downward wall would fail.
    target = Float_pair{260.0f, 380.0f};
    Run(214, 0);
    auto b = Live_bullets();
    ASSERT_EQ(b.size(), 30u);
    const double a = ec->Angle_enemy_to_player(0);
    EXPECT_NEAR(Bullet(b[0]).pos->x, 200.0 + 150.0 * std::cos(a + pi / 2), 1e-3);
    for (int n : b) {
        // The manager's own aim function is asked again from the bullet's present place. Exact
        // equality is possible because no update has moved the bullet since it was fired. Copying
        // the enemy's aim to the whole wall would fail this.
        EXPECT_EQ(Bullet(n).angle, ec->Angle_bullet_to_player(static_cast<unsigned>(n)));
        EXPECT_EQ(Bullet(n).work1, 3.0f);
    }

    Set_up_enemy(1);
    target = Float_pair{260.0f, 380.0f};
    Run(225, 0);
    b = Live_bullets();
    ASSERT_EQ(b.size(), 120u);
    const float W = 200.0f;
    for (int j = 0; j < 3; ++j) {
        const Bullet_rec& r = Bullet(b[j]);
        // j 0, 1 and 2 aim at x = 60, 260 and 460: W to the left, the player itself, and W to the
        // right.
        const float tx = target.x + (j - 1) * W;
        // The differences are taken in float, widened for atan2 and the result rounded to float
        // again. Doing the whole sum in double could miss this exact comparison in the last
        // digits.
        EXPECT_EQ(r.angle, static_cast<float>(std::atan2(static_cast<double>(target.y - r.pos->y),
                                                         static_cast<double>(tx - r.pos->x))))
            << j;
        EXPECT_EQ(r.work1, 3.6666667f);
        EXPECT_EQ(r.kind, 20);
    }
}

// 215's launch speed is d - 2 (zero at d 2: those bullets never leave); 221's top speed by difficulty.
TEST_F(Late_shots, Launch_and_top_speeds_by_difficulty) {
    // Both tables are indexed by d. The top speed is not monotonic: it climbs from 3 to 6 over d
    // 0-3, falls back to 5 at d 4, the same as d 2, then jumps to 13. The launch speed does rise
    // steadily.
    const float launch[6] = {-2, -1, 0, 1, 2, 3};
    const float top[6] = {3, 4, 5, 6, 5, 13};
    for (int d = 0; d < 6; ++d) {
        Set_up_enemy(d);
        Run(215, 0);
        // Fired into the same pool as 215, so slot 0 holds 215's single bullet and slots 1-10 the
        // ten of 221, which makes the 11 expected below.
        Run(221, 0);
        const auto b = Live_bullets();
        ASSERT_EQ(b.size(), 11u);
        EXPECT_EQ(Bullet(b[0]).work1, launch[d]) << d;
        EXPECT_EQ(Bullet(b[1]).work1, top[d]) << d;
    }
}

// 227: a fan off centre round the held direction; the direction is kept for the rest of the cycle.
TEST_F(Late_shots, Held_fan_keeps_the_cycles_direction) {
    Set_up_enemy(1);
    Run(227, 0);
    // The direction is taken at c 0, while the target is still straight below, so it equals A.
    const double W = A;
    // The target jumps to the enemy's right between two volleys of one cycle. If the pattern aimed
    // afresh at c 5, the second fan would turn towards angle 0 and differ from the first.
    target = Float_pair{400.0f, 100.0f};
    Run(227, 5);
    const auto b = Live_bullets();
    ASSERT_EQ(b.size(), 6u);
    for (int k = 0; k < 3; ++k) {
        // The offset is a twelfth of a turn but the step a thirteenth, so the fan lies at about
        // +30, +2.3 and -25.4 degrees from W and is not symmetrical about it.
        EXPECT_NEAR(Bullet(b[k]).angle, two_pi / 12 + W - (two_pi / 13) * k, 1e-12);
        EXPECT_EQ(Bullet(b[3 + k]).angle, Bullet(b[k]).angle);
        EXPECT_EQ(Bullet(b[k]).kind, 1);
        EXPECT_EQ(Bullet(b[k]).speed, 10.2f);
    }
    // At d 1 the period is 100, so this frame starts a new cycle and the direction is taken again.
    // The target is now level with the enemy on its right, hence 0 in work_d2.
    Run(227, 100);
    EXPECT_NEAR(ec->enemies[0]->work_d2, 0.0, 1e-6);
}

// Aimed fans centred on the player: 230 (even, gap pi/12 at d 0), 240 with o = 1 exactly on A, 239
// filling [A - G, A + G].
TEST_F(Late_shots, Aimed_fans_centre_on_the_player) {
    Set_up_enemy(0);
    Run(230, 0);
    auto b = Live_bullets();
    ASSERT_EQ(b.size(), 6u);
    // With an even count no bullet lies on the aim itself; the first and last angles must average
    // to A for the fan to be centred.
    EXPECT_NEAR(Bullet(b[0]).angle + Bullet(b[5]).angle, 2 * A, 1e-12);
    EXPECT_NEAR(Bullet(b[1]).angle - Bullet(b[0]).angle, pi / 12, 1e-12);

    Set_up_enemy(0, 1);
    Run(240, 0);
    b = Live_bullets();
    ASSERT_EQ(b.size(), 1u);
    // Compared exactly: A is a quarter turn rounded to float, about 4e-8 away from the double
    // value, so this also checks that the aim goes through float.
    EXPECT_EQ(Bullet(b[0]).angle, A);

    Set_up_enemy(0, 2);
    Run(239, 0);
    b = Live_bullets();
    ASSERT_EQ(b.size(), 4u);
    // The span of 2 G is cut into four slots of G/2 and each bullet sits in the middle of its
    // slot. The outer ones are therefore G/4 inside the edges: 45 degrees from the aim where G is
    // 60.
    const double G = pi / 3.0f;
    EXPECT_NEAR(Bullet(b[0]).angle, A - G + G / 4, 1e-12);
    EXPECT_NEAR(Bullet(b[3]).angle, A + G - G / 4, 1e-12);
}

// Alternating values: the even bullets of 234's ring and 241's rings carry 10000 more, with no draw.
TEST_F(Late_shots, Alternating_values) {
    for (int entry : {234, 241}) {
        // Offset 1 plus level 3 gives 234 a ring of 4, enough to show both the richer and the
        // plain value twice.
        Set_up_enemy(2, 1, 3);
        Run(entry, 0);
        const auto b = Live_bullets();
        ASSERT_GE(b.size(), 4u);
        for (std::size_t k = 0; k < b.size(); ++k)
            EXPECT_EQ(Bullet(b[k]).value, ec->Bullet_value() + (k % 2 == 0 ? 10000 : 0)) << entry << " " << k;
    }
}

// While loads are pending no number is drawn and every random term is 0.
TEST_F(Late_shots, Loads_pending_gives_straight_patterns) {
    // The flag lives in a singleton and outlasts this test's manager, so it is put back to 0 at
    // the end; otherwise tests that run later in the same process would get no random numbers.
    Singleton<m_ASync>::Get().loads_pending = 1;
    Set_up_enemy(0, 1);
    Run(236, 0);
    Run(238, 0);
    Run(244, 30);
    const auto b = Live_bullets();
    // Three patterns share one pool: slots 0-5 are 236's, 6-11 are 238's and 12-21 are 244's. The
    // index ranges below depend on this order of calls.
    ASSERT_EQ(b.size(), 6u + 6u + 10u);
    // The first two bullets of 236 are its scattered group. With no draw they point straight away
    // from the player and keep the base colour 3.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(Bullet(b[k]).angle, A - pi);
        EXPECT_EQ(Bullet(b[k]).colour, 3);
    }
    // 238 and 244 both spread about straight up, so without draws they share one exact angle and
    // the plain bullet value. 244 is called at c 30, where its spread would otherwise be wide.
    for (int k = 6; k < 22; ++k) {
        const Bullet_rec& r = Bullet(b[k]);
        EXPECT_EQ(r.angle, -1.5707963267945) << k;
        EXPECT_EQ(r.value, ec->Bullet_value()) << k;
    }
    EXPECT_EQ(Bullet(b[6]).speed, 1.5f);
    EXPECT_EQ(Bullet(b[21]).graphic, 4);
    Singleton<m_ASync>::Get().loads_pending = 0;
}

// 244's fountain: a straight column at c = 0, widening to 0.975 pi either side of straight up.
TEST_F(Late_shots, Fountain_widens_with_the_shot_frame) {
    Set_up_enemy(0);
    Run(244, 0);
    for (int n : Live_bullets()) EXPECT_EQ(Bullet(n).angle, -1.5707963267945);
    Set_up_enemy(0);
    // A fixed seed keeps the 300 angles the same from run to run, so the lower bound below cannot
    // fail by chance.
    Rnd_Seed(3);
    for (int c = 60; c < 90; ++c) Run(244, c);
    double widest = 0.0;
    for (int n : Live_bullets()) widest = std::max(widest, std::abs(Bullet(n).angle + 1.5707963267945));
    // The bound is 0.975 pi, reached at c = 60. The loop runs on to c 89, so this also shows that
    // the spread stops growing there.
    EXPECT_LE(widest, 3.063052837249275);
    // Without a lower bound a fountain that never widened would pass the check above.
    EXPECT_GT(widest, 2.5);
}

// Through the manager: gate 512 lays the laser cross only on the first shot frame, and a pattern named
// as the movement entry of an enemy whose gate never runs fires on every frame.
TEST_F(Late_shots, Run_through_the_gate_and_as_the_movement_entry) {
    Enemy_rec& e = Set_up_enemy(0, 0, 1);
    e.shot_type = 12;
    // Three frames rather than one: if the gate laid the cross on each frame there would be 12
    // beams instead of 4.
    for (int f = 0; f < 3; ++f) ec->Update();
    EXPECT_EQ(Live_lasers().size(), 4u);

    Enemy_rec& m = Set_up_enemy(0);
    m.move_entry = 205;
    // shot_frame stays at 0 throughout because no gate advances it, and 205 fires on that frame.
    // Three bullets a frame over three frames give the 9 expected.
    for (int f = 0; f < 3; ++f) ec->Update();
    EXPECT_EQ(Live_bullets().size(), 9u);
    EXPECT_EQ(m.shot_frame, 0);
}

// Describes one bullet picked from a volley: what labels the row in a failure, k selects the
// bullet, and angle and speed are what that bullet must carry.
struct Fan_row {
    const char* what;
    int entry, d, o, level, c;
    int k;  // bullet index in the volley
    double angle;
    float speed;
};

// Counts, senses and steps of the fans and rings at the branches the first rows never take: d 5 (b 5),
// d 4 (b 2) and the top o of each band, where a neighbouring count or step gives another angle.
TEST_F(Late_shots, Fans_and_rings_at_their_top_branches) {
    // The divisors use b 5 for d 5, except g232, whose row runs at d 4 with b 2. So 230 has 3(5 +
    // 4) = 27, and 232 with the same formula has 3(2 + 4) = 18.
    const double g228 = pi / 14, x5 = two_pi / 24, g230 = pi / 27, g232 = pi / 18;  // b + 9; 3(b + 3); 3(b + 4)
    // The division widths are worked out in float before pi is divided by them. In double the
    // result would drift by more than the 1e-12 allowed for the angles.
    const float div5 = 5 * 0.33333334f + 3.0f;
    const double G5 = pi / div5, h3 = 2 * G5 / 6;
    // Bullet 20 of 80 lies a quarter of the way round the ring.
    const double t20 = (two_pi / 80) * 20;
    // The formulas are left unsimplified so the order of firing shows. 228 counts upwards and ends
    // at A + 1.5 steps, while 229 and 233 start on the positive side and count down, 229 ending at
    // A - 2 steps. 240 puts its outer bullets on the edges A - G5 and A + G5, whereas 239 keeps
    // them half a step inside. 242 fires two opposite groups, so "last" includes a half turn.
    const Fan_row rows[] = {
        {"226 d 5 second", 226, 5, 0, 0, 0, 1, A - pi / (2 * 12) + (pi / 12) * 1, 11.0f},  // 10 + 0.2 x 5
        {"228 d 5 last", 228, 5, 0, 0, 0, 3, A - g228 - 0.5 * g228 + g228 * 3, 11.0f},
        {"229 d 5 last", 229, 5, 0, 0, 0, 4, 2 * x5 + A - x5 * 4, 11.0f},
        {"230 d 5 first", 230, 5, 0, 0, 0, 0, A - 2 * g230 - 0.5 * g230, 11.0f},
        {"232 d 4 last", 232, 4, 0, 0, 0, 7, A - 3 * g232 - 0.5 * g232 + g232 * 7, 10.4f},
        {"233 d 5 last", 233, 5, 0, 0, 0, 8, 4 * x5 + A - x5 * 8, 11.0f},
        {"239 d 5 o 3 last", 239, 5, 3, 0, 0, 5, A - G5 + 0.5 * h3 + h3 * 5, 10.75f},  // 10 + 0.15 x 5
        {"240 d 5 o 4 first", 240, 5, 4, 0, 0, 0, (2 * G5 / 6) * 0 + (A - G5), 10.75f},
        {"240 d 5 o 4 last", 240, 5, 4, 0, 0, 6, (2 * G5 / 6) * 6 + (A - G5), 10.75f},
        {"241 d 5 ring 1", 241, 5, 0, 0, 0, 20, A + pi / 2 + t20, 5.0f},  // 2.5 + 0.5 x 5
        {"241 d 5 ring 2", 241, 5, 0, 0, 100, 20, A - pi / 2 + t20, 5.0f},
        {"242 o 5 second", 242, 5, 5, 0, 0, 1, 0 * pi + pi / 10 - 1 * (pi / 5), 4.25f},  // 3 + 0.25 x 5
        {"242 o 5 last", 242, 5, 5, 0, 0, 3, 1 * pi + pi / 10 - 1 * (pi / 5), 4.25f},
        {"242 o 8 third", 242, 0, 8, 0, 0, 2, 0 * pi + pi / 10 - 2 * (pi / 10), 3.0f},
        {"242 o 8 fifth", 242, 0, 8, 0, 0, 4, 1 * pi + pi / 10 - 1 * (pi / 10), 3.0f},
        {"242 o 9 last", 242, 4, 9, 0, 0, 5, 1 * pi + pi / 10 - 2 * (pi / 10), 3.5f},
    };
    for (const Fan_row& r : rows) {
        SCOPED_TRACE(r.what);
        Set_up_enemy(r.d, r.o, r.level);
        Run(r.entry, r.c);
        const auto b = Live_bullets();
        // Stops before b[r.k] is read if the volley came out too small.
        ASSERT_GT(static_cast<int>(b.size()), r.k);
        EXPECT_NEAR(Bullet(b[r.k]).angle, r.angle, 1e-12);
        EXPECT_FLOAT_EQ(Bullet(b[r.k]).speed, r.speed);
    }
    // Ring 1 of 241 places bullet 20 a quarter turn round: the sine to x, the cosine to y.
    Set_up_enemy(5);
    Run(241, 0);
    const Bullet_rec& q = Bullet(Live_bullets().at(20));
    // With t20 a quarter turn the bullet must be at about (250, 100). Sine and cosine swapped
    // would put it at (200, 150).
    EXPECT_FLOAT_EQ(q.pos->x, 200.0f + static_cast<float>(50 * std::sin(t20)));
    EXPECT_NEAR(q.pos->y, 100.0f + static_cast<float>(50 * std::cos(t20)), 1e-4f);
}

// Random spreads and values drawn in the row's order, foreseen from the independent generator, so both
// ends of each range show.
TEST_F(Late_shots, Random_spreads_from_the_generator) {
    // Each block seeds the game's generator and the independent one alike, fires once, then
    // repeats the draws by hand. The expected draws must follow the pattern's own order: one taken
    // early, late or left out makes the values after it wrong too.
    const int seed = 4321;
    const double half_pi = 1.5707963267945;
    {
        SCOPED_TRACE("234 ring of L = 4 round the aim plus a quarter-pi draw");
        Set_up_enemy(0, 2, 2);
        Rnd_Seed(seed);
        boss_test::Game_draws g(seed);
        Run(234, 0);
        // One draw turns the ring as a whole, so the four bullets stay exactly a quarter turn
        // apart.
        const double W = A + g.Sym_double(pi / 4);
        const auto b = Live_bullets();
        ASSERT_EQ(b.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(Bullet(b[i]).angle, (two_pi / 4) * i + W, 1e-12) << i;
    }
    {
        SCOPED_TRACE("235 ring of L = 6 at d 5, each bullet jittered within half a slot");
        Set_up_enemy(5, 2, 4);
        Rnd_Seed(seed);
        boss_test::Game_draws g(seed);
        Run(235, 0);
        const double W = g.Sym_double(two_pi);
        const auto b = Live_bullets();
        ASSERT_EQ(b.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            // The angle draw comes before the value draw for each bullet. Six bullets make slots
            // of 60 degrees, so a jitter scaled by half a slot is at most 30 degrees either way.
            const double r = g.Sym_double((two_pi / 6) * 0.5);
            const int v = g.Sym_int(10000);
            EXPECT_NEAR(Bullet(b[i]).angle, (two_pi / 6) * i + W + r, 1e-12) << i;
            EXPECT_EQ(Bullet(b[i]).value, v + ec->Bullet_value()) << i;
        }
    }
    {
        SCOPED_TRACE("236 scatter away from the player, then its colour draw");
        Set_up_enemy(0, 1);
        Rnd_Seed(seed);
        boss_test::Game_draws g(seed);
        Run(236, 0);
        const auto b = Live_bullets();
        ASSERT_EQ(b.size(), 6u);
        for (int j = 0; j < 2; ++j) {
            // The draw is subtracted, not added. The sign cannot be seen in the range of the
            // spread, but it mirrors every single angle.
            const double a = A - pi - g.Sym_double(half_pi);
            const int colour = 3 + g.Get(1);
            EXPECT_NEAR(Bullet(b[j]).angle, a, 1e-12) << j;
            EXPECT_EQ(Bullet(b[j]).colour, colour) << j;
        }
        // 0.241660973353 is pi/13 to twelve decimals. Groups 2 and 3 take no draws and mirror each
        // other about the aim, so their second bullets, slots 3 and 5, turn the same amount
        // inwards from the two sides.
        EXPECT_NEAR(Bullet(b[3]).angle, A - half_pi + 0.241660973353, 1e-12);  // group 2, j = 1
        EXPECT_FLOAT_EQ(Bullet(b[3]).speed, 5.0f);                             // j + 4
        EXPECT_NEAR(Bullet(b[5]).angle, A + half_pi - 0.241660973353, 1e-12);  // group 3
        EXPECT_EQ(Bullet(b[5]).state, 1);
    }
    {
        SCOPED_TRACE("237 double ring of 48 at d 5 from a drawn start");
        Set_up_enemy(5, 1);
        Rnd_Seed(seed);
        boss_test::Game_draws g(seed);
        Run(237, 0);
        const double W = g.Sym_double(two_pi);
        const auto b = Live_bullets();
        ASSERT_EQ(b.size(), 96u);
        // The two bullets of a pair share a heading and lie in neighbouring slots, told apart by
        // state 1 and 2. Pair 0 checks the drawn start, pair 1 the step, and pair 47 the step
        // multiplied up to the end of the ring.
        for (int k : {0, 1, 47}) {
            for (int j = 0; j < 2; ++j) {
                const Bullet_rec& r = Bullet(b[2 * k + j]);
                EXPECT_NEAR(r.angle, (two_pi / 48) * k + W, 1e-12) << k;
                EXPECT_EQ(r.state, j + 1);
                EXPECT_EQ(r.grace, 200);
                EXPECT_EQ(r.kind, 12);
            }
        }
    }
    {
        SCOPED_TRACE("238 upward scatter of 16 at d 5: angle, speed, value per bullet");
        Set_up_enemy(5, 1);
        Rnd_Seed(seed);
        boss_test::Game_draws g(seed);
        Run(238, 0);
        const auto b = Live_bullets();
        ASSERT_EQ(b.size(), 16u);
        for (int n = 0; n < 16; ++n) {
            // Three draws per bullet in this order. The angle spreads up to a quarter turn either
            // side of straight up, and the speed lies between 0.5 and 2.5.
            const double a = g.Sym_double(half_pi) - half_pi;
            const float s = g.Sym_float(1.0f) + 1.5f;
            const int v = g.Sym_int(10000);
            EXPECT_NEAR(Bullet(b[n]).angle, a, 1e-12) << n;
            EXPECT_FLOAT_EQ(Bullet(b[n]).speed, s) << n;
            EXPECT_EQ(Bullet(b[n]).value, v + ec->Bullet_value()) << n;
            EXPECT_EQ(Bullet(b[n]).kind, 13);
        }
    }
    {
        SCOPED_TRACE("244 fountain half-widened at c = 30");
        Set_up_enemy(0);
        Rnd_Seed(seed);
        boss_test::Game_draws g(seed);
        Run(244, 30);
        // The factor is 0.975 pi divided by 60, the widening per frame. At c 30 it gives about
        // 1.53 radians, half of the full spread.
        const double w = 0.051050880620821255 * 30;
        const auto b = Live_bullets();
        ASSERT_EQ(b.size(), 10u);
        for (int n = 0; n < 10; ++n) {
            const double a = g.Sym_double(w) - half_pi;
            const int v = g.Sym_int(10000);
            EXPECT_NEAR(Bullet(b[n]).angle, a, 1e-12) << n;
            EXPECT_EQ(Bullet(b[n]).value, v + ec->Bullet_value()) << n;
        }
    }
}

}  // namespace
