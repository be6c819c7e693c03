// Movement routines driven through the manager's own update, so the polar move, the velocity add and
// the order of rules within one frame are all part of what is checked.
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "Enemy_fixture.h"

namespace {

using enemy_test::Draws_during;
using enemy_test::Enemy_test;

// Cut after twelve decimals. The difference from the full value is below 1e-12, far under the 1e-9
// allowed when angles are compared.
constexpr double pi = 3.141592653589;
// Zero and negative numbers are real expectations here, so no ordinary number could mark a value
// as unchecked. The mark has to be tested with std::isnan, because NaN compares unequal even to
// itself.
constexpr float none = std::numeric_limits<float>::quiet_NaN();

// Mover() adds an enemy, Frames() steps the whole manager, and At() joins the two and stops
// halfway through a frame. Tests that compare positions over time use Mover() and Frames() or
// Update(); tests that check what a routine sets on one exact frame use At(). All enemies added
// since the last Make(0) advance together, which lets a pair be compared frame by frame.
class Moves : public Enemy_test {
protected:
    // An enemy on the given entry that the cull never takes.
    Enemy_rec& Mover(int entry, int t, float x = 200.0f, float y = 200.0f, float speed = 0.0f) {
        Enemy_rec& e = Add(x, y);
        e.move_entry = entry;
        // This is the T of the case names and comments below: the frame, or the length of a wait,
        // from which a routine derives its later phases.
        e.move_param = t;
        e.speed = speed;
        // About a billion, against the 500 updates of the longest run here. Many paths end with an
        // exit far outside the play area, and a culled enemy could no longer be compared.
        e.grace = 1 << 30;
        return e;
    }
    // Every enemy in the manager moves on by n frames, not just the one added last.
    void Frames(int n) {
        for (int k = 0; k < n; ++k) ec->Update();
    }
    // The enemy as its routine leaves it on frame f: full updates of frames 0 to f - 1, then the
    // routine alone, before that frame's polar move and velocity add.
    Enemy_rec& At(int entry, int t, int f, float x = 200.0f, float y = 200.0f) {
        // No speed is passed on, so the enemy starts with Mover()'s default of 0 and any speed
        // seen later was set by the routine. For f = 79 the updates run frames 0 to 78 and the
        // call below runs frame 79, which makes 80 runs of the routine in all. With f = 0 no
        // update runs and only the first call of the routine is seen.
        Enemy_rec& e = Mover(entry, t, x, y);
        Frames(f);
        // Call_entry() finds the enemy by its index, so the enemy's own self_index is passed. A
        // full update here would also carry out the moves of frame f, and positions would then be
        // one move further on than the tests expect.
        ec->Call_entry(entry, static_cast<unsigned>(e.self_index));
        return e;
    }
};

// What a routine has set on one frame; NaN (or row -1) leaves a value unchecked.
struct Expect {
    // Angles are in radians with y growing downward: 0 points right, pi / 2 down, pi left and -pi
    // / 2 up. A negative vy therefore means rising.
    const char* what;
    int entry, t, frame;
    float vx, vy, speed;
    double angle;
    int row;
};

TEST_F(Moves, Values_on_given_frames) {
    // The angle field is a double, so the mark is widened once here to keep the angle column
    // short; it stays a NaN.
    const double n = none;
    // The step made on the given frame is included, so a rule running from frame 0 has been
    // applied frame + 1 times. Entry 3 with T 200 has vy 5 - 71 x 0.07 = 0.03 on frame 70; another
    // step would give -0.04, but frame 71 expects rest at 0. Entry 63 with T 10 starts its
    // crossing on T + 30 = 40, so frame 50 is the eleventh step: 10 - 11 x 0.18181819, about 8.
    // After moving a phase limit, work out the cases on both sides of it again.
    const Expect cases[] = {
        {"1 both frame-0 rules", 1, 0, 0, -2.9f, 4.93f, none, n, 0},
        {"1 held at -0.7", 1, 0, 23, -0.7f, none, none, n, 0},
        {"1 still held", 1, 0, 60, -0.7f, none, none, n, 0},
        {"1 front row after 60", 1, 0, 61, none, none, none, n, 1},
        {"1 turns away after 150", 1, 0, 151, none, none, none, n, 0},
        {"2 mirror of frame 0", 2, 0, 0, 2.9f, 4.93f, none, n, 2},
        {"2 held at 0.7", 2, 0, 23, 0.7f, none, none, n, 2},
        {"3 still falling", 3, 200, 70, 0.0f, 0.03f, none, n, 1},
        {"3 at rest", 3, 200, 71, 0.0f, 0.0f, none, n, 1},
        {"3 stays at rest", 3, 200, 150, 0.0f, 0.0f, none, n, 1},
        {"3 leaves while falling", 3, 50, 51, -1.5f, 1.36f, none, n, 0},
        {"4 leaves right", 4, 50, 51, 1.5f, none, none, n, 2},
        {"7 frame 0", 7, 0, 0, 11.7f, -0.05f, none, n, 2},
        {"7 second half", 7, 0, 40, none, none, none, n, 0},
        {"8 lowers vx by 12", 8, 0, 0, -11.7f, -0.05f, none, n, 1},
        {"8 row 1 on 39", 8, 0, 39, none, none, none, n, 1},
        {"8 row 2 from 40", 8, 0, 40, none, none, none, n, 2},
        {"10 dash reversed after 80 frames", 10, 0, 79, 12.0f, 0.0f, none, n, 2},
        {"14 wave", 14, 0, 25, 3.0f, 4.0f, none, n, 2},
        {"15 wave", 15, 0, 75, -3.0f, -4.0f, none, n, 0},
        {"18 frame 0 only vy", 18, 0, 0, 0.0f, 6.0f, none, n, 1},
        {"18 slide starts", 18, 0, 70, 0.5f, 5.7f, none, n, 1},
        {"18 stops sliding at 110", 18, 0, 110, 0.0f, -6.0f, none, n, 1},
        {"22 both frame-45 rules", 22, 0, 45, -1.0f, -1.0f, none, n, 0},
        {"23 mirror", 23, 0, 45, 1.0f, -1.0f, none, n, 2},
        {"24 back at rest", 24, 10, 20, 0.0f, none, none, n, 1},
        {"24 accelerating left", 24, 10, 215, -6.0f, none, none, n, 0},
        {"28 loop top", 28, 0, 36, 0.0f, -12.0f, none, n, 0},
        {"28 loop halfway", 28, 0, 56, 12.0f, 0.0f, none, n, 0},
        {"28 loop done", 28, 0, 96, -12.0f, 0.0f, none, n, 0},
        {"30 loop turned down", 30, 0, 36, -0.0f, 12.0f, none, n, 0},
        {"37 end of swerve", 37, 0, 100, -4.9f, 0.0f, none, n, 1},
        {"38 rises after T + 100", 38, 20, 120, 0.0f, -1.5f, none, n, 1},
        {"40 braked to rest", 40, 30, 59, 0.0f, 0.0f, 0.0f, pi / 4, 2},
        {"40 waits facing front", 40, 30, 60, none, none, 0.0f, n, 1},
        {"40 climbs", 40, 30, 90, none, none, 1.5f, -pi / 4, 2},
        {"41 dives left", 41, 30, 0, none, none, 9.8333333f, 3 * pi / 4, 0},
        {"41 climbs left", 41, 30, 90, none, none, 1.5f, -3 * pi / 4, 0},
        {"42 T 0 down", 42, 0, 49, 0.0f, 0.0f, 9.0f, pi / 2, 1},
        {"42 T 0 left", 42, 0, 50, none, none, 15.0f, pi, 1},
        {"42 T 0 left ends", 42, 0, 72, none, none, 15.0f, pi, 1},
        {"42 T 0 up", 42, 0, 73, none, none, 15.0f, -pi / 2, 1},
        {"42 T 0 up ends", 42, 0, 100, none, none, 15.0f, -pi / 2, 1},
        {"42 T 0 right", 42, 0, 101, none, none, 15.0f, 0.0, 1},
        {"42 waits", 42, 10, 55, none, none, 0.0f, pi / 2, 1},
        {"47 rests 15-19", 47, 40, 17, none, none, 0.0f, pi / 2, 1},
        {"48 slides right", 48, 40, 25, none, none, 4.0f, 0.0, 2},
        {"49 runs on negative speed", 49, 10, 32, none, none, -2.0f, 0.0, 1},
        {"51 third rest begins", 51, 30, 160, none, none, 0.0f, pi * 0.95, 1},
        {"51 third rest ends", 51, 30, 229, none, none, 0.0f, pi * 0.95, 1},
        {"51 fourth leg", 51, 30, 230, none, none, 9.0f, pi * 0.05, 2},
        {"51 fourth leg ends", 51, 30, 269, none, none, 9.0f, pi * 0.05, 2},
        {"51 fourth rest", 51, 30, 270, none, none, 0.0f, pi * 0.05, 1},
        {"51 away", 51, 30, 370, none, none, 9.0f, -pi / 4, 2},
        {"55 T 0 exits backwards", 55, 0, 30, none, none, -0.13333334f, 3 * pi / 4, 0},
        {"55 T 5 rests on 30", 55, 5, 30, none, none, 0.0f, pi / 2, 1},
        {"55 T 5 rests on 34", 55, 5, 34, none, none, 0.0f, pi / 2, 1},
        {"57 exits left", 57, 5, 36, none, none, 0.4f, pi, 0},
        {"61 first rest turns", 61, 10, 25, none, none, 0.0f, 0.0, 1},
        {"61 first dash ends", 61, 10, 54, none, none, -12.5f, pi, 1},
        {"61 second dash ends", 61, 10, 100, none, none, -18.0f, 0.0, 1},
        {"61 climbs", 61, 10, 204, none, none, 1.0f, -pi / 2, 1},
        {"62 first rest keeps heading", 62, 10, 25, none, none, 0.0f, pi / 2, 1},
        {"62 first dash ends", 62, 10, 54, none, none, -12.5f, 0.0, 1},
        {"62 second dash ends", 62, 10, 100, none, none, -18.0f, pi, 1},
        {"63 crossing", 63, 10, 50, none, none, 10.0f - 11 * 0.18181819f, pi, 1},
        {"63 out", 63, 10, 105, none, none, 10.0f, -pi / 8, 1},
        {"65 burst", 65, 10, 40, none, none, 9.5f, -pi / 4, 1},
        {"68 burst down", 68, 10, 40, none, none, 9.5f, pi / 2, 1},
        {"68 back up", 68, 10, 70, none, none, 0.5f, 3 * pi / 2, 1},
        {"70 burst left", 70, 10, 45, none, none, 7.0f, pi, 1},
        {"70 back right", 70, 10, 71, none, none, 1.0f, 2 * pi, 1},
        {"73 rests facing front", 73, 10, 50, none, none, 0.0f, pi / 8, 1},
        {"74 rises", 74, 10, 63, none, none, 1.3333334f, -pi / 2, 1},
        {"75 turns left", 75, 0, 30, -0.77f, 3.17f, none, n, 0},
        {"77 turn over", 77, 0, 144, none, none, 5.0f, -3 * pi / 2, 1},
        {"77 keeps heading", 77, 0, 200, none, none, 5.0f, -3 * pi / 2, 1},
        {"78 turn over", 78, 0, 144, none, none, 5.0f, pi + 3 * pi / 2, 1},
        {"81 after the turns", 81, 0, 200, none, none, 6.3f, 2 * pi, 1},
        {"82 after the turns", 82, 0, 200, none, none, 6.3f, -pi, 1},
        {"84 braked", 84, 20, 9, none, none, 0.0f, pi / 8, 2},
        {"84 rests", 84, 20, 10, none, none, 0.0f, pi / 8, 1},
        {"86 rises right", 86, 20, 0, none, none, 10.8f, -pi / 8, 2},
        {"87 rises left", 87, 20, 0, none, none, 10.8f, -7 * pi / 8, 0},
        {"88 T 0 no rest", 88, 0, 85, -7.8f, 1.8f, none, n, 1},
        {"88 rests", 88, 10, 85, 0.0f, 0.0f, none, n, 1},
        {"89 T 0 no rest", 89, 0, 85, 7.8f, 1.8f, none, n, 1},
        {"90 swing peak", 90, 10, 39, -10.0f, none, none, n, 0},
        {"90 back at rest", 90, 10, 59, 0.0f, 0.0f, none, n, 0},
        {"90 leaves right", 90, 10, 71, 0.6f, 0.0f, none, n, 2},
        {"91 swing peak", 91, 10, 39, 10.0f, none, none, n, 2},
        {"92 second leg", 92, 10, 45, -5.0f, 3.0f, none, n, 0},
        {"92 second rest", 92, 10, 75, 0.0f, 0.0f, none, n, 1},
        {"92 last leg", 92, 10, 80, -5.0f, -3.0f, none, n, 0},
        {"94 loop start", 94, 0, 0, -3.0f, 0.0f, none, n, 0},
        {"94 loop half", 94, 0, 100, 1.0f, 0.0f, none, n, 0},
        {"95 loop quarter", 95, 0, 50, 1.0f, 2.0f, none, n, 2},
        {"96 arc out", 96, 0, 29, -12.0f, -5.0f, none, n, 0},
        {"96 rests", 96, 0, 80, 0.0f, 0.0f, none, n, 1},
        {"96 wave", 96, 0, 150, 1.0f, 1.0f, none, n, 2},
        {"97 wave", 97, 0, 150, -1.0f, 1.0f, none, n, 0},
        {"98 wave", 98, 0, 150, 1.0f, -1.0f, none, n, 1},
        {"99 braked", 99, 0, 59, 0.0f, 0.0f, none, n, 1},
        {"99 wave", 99, 0, 150, 1.0f, 1.0f, none, n, 1},
        {"100 before T", 100, 50, 49, 0.0f, 0.0f, none, n, 1},
        {"100 from T", 100, 50, 59, 0.0f, -1.0f, none, n, 1},
        {"101 from T", 101, 10, 14, none, none, -0.5f, 5 * 2 * pi / 100, 1},
        {"102 back at rest", 102, 10, 59, 0.0f, 0.0f, none, n, 1},
        {"102 leaves right", 102, 10, 74, 1.0f, 0.0f, none, n, 1},
        {"103 leaves left", 103, 10, 74, -1.0f, 0.0f, none, n, 1},
        {"104 wave", 104, 0, 100, -4.0f, -0.5f, none, n, 1},
        {"105 drifts", 105, 0, 0, none, none, 1.5f, pi / 4, 2},
        {"106 drifts", 106, 0, 0, none, none, 1.5f, 3 * pi / 4, 0},
        {"107 rises after T + 100", 107, 10, 110, 0.0f, -1.0f, none, n, 1},
        {"109 T 0 right", 109, 0, 50, none, none, 15.0f, 0.0, 1},
        {"109 T 0 up", 109, 0, 73, none, none, 15.0f, -pi / 2, 1},
        {"109 T 0 left", 109, 0, 101, none, none, 15.0f, pi, 1},
        {"110", 110, 0, 5, 1.0f, 1.0f, none, n, 2},
        {"111", 111, 0, 5, -1.0f, 1.0f, none, n, 0},
        {"112", 112, 0, 5, 1.0f, -1.0f, none, n, 2},
        {"113", 113, 0, 5, -1.0f, -1.0f, none, n, 0},
        {"114 from T", 114, 10, 14, none, none, -0.5f, -5 * 2 * pi / 100, 1},
        {"115 brakes harder after T", 115, 50, 51, 0.0f, 1.26f, none, n, 0},
        {"115 held rising", 115, 50, 80, 0.0f, -0.1f, none, n, 0},
        {"115 held to 100", 115, 50, 100, 0.0f, -0.1f, none, n, 0},
        {"115 then accelerates up", 115, 50, 102, 0.0f, -0.3f, none, n, 0},
        // Each phase switch at its frame and at the frame before, and each last frame of a range rule.
        {"1 last frame of the range", 1, 0, 150, -0.7f, -0.53f, none, n, 1},
        {"1 turns at 151", 1, 0, 151, -0.72f, -0.48f, none, n, 0},
        {"3 still on T", 3, 50, 50, 0.0f, 1.43f, none, n, 1},  // 5 - 51 x 0.07
        {"7 last rising frame", 7, 0, 39, 0.0f, -2.0f, none, n, 2},  // 12 - 40 x 0.3; 40 x -0.05
        {"7 last frame of the swing", 7, 0, 79, -12.0f, 0.0f, none, n, 0},
        {"7 nothing from 80", 7, 0, 80, -12.0f, 0.0f, none, n, 0},
        {"9 last sinking frame", 9, 0, 39, 0.0f, 2.0f, none, n, 2},
        {"9 first rising frame", 9, 0, 40, -0.3f, 1.95f, none, n, 0},
        {"10 row 1 to 39", 10, 0, 39, 0.0f, 2.0f, none, n, 1},
        {"10 row 2 from 40", 10, 0, 40, 0.3f, 1.95f, none, n, 2},
        {"12 before the brake", 12, 100, 9, 10.0f, 6.0f, none, n, 2},
        {"12 brake starts", 12, 100, 10, 9.75f, 5.85f, none, n, 2},
        {"12 row 2 to 29", 12, 100, 29, none, none, none, n, 2},
        {"12 row 1 on 30", 12, 100, 30, none, none, none, n, 1},
        {"12 braked on 49", 12, 100, 49, 0.0f, 0.0f, none, n, 1},  // 10 - 40 x 0.25; 6 - 40 x 0.15
        {"12 still on T", 12, 100, 100, 0.0f, 0.0f, none, n, 1},
        {"12 leaves after T", 12, 100, 101, 2.0f, 0.0f, none, n, 2},
        {"16 before the turn", 16, 0, 9, 0.0f, 8.0f, none, n, 1},
        {"16 turn starts", 16, 0, 10, -0.15f, 7.85f, none, n, 1},
        {"16 row 1 to 29", 16, 0, 29, none, none, none, n, 1},
        {"16 row 0 on 30", 16, 0, 30, -3.15f, 4.85f, none, n, 0},  // 21 steps of 0.15
        {"18 before the slide", 18, 0, 69, 0.0f, 6.0f, none, n, 1},
        {"18 first brake ends", 18, 0, 89, 0.5f, 0.0f, none, n, 1},  // 6 - 20 x 0.3
        {"18 second brake starts", 18, 0, 90, 0.5f, -0.3f, none, n, 1},
        {"18 second brake ends", 18, 0, 109, 0.5f, -6.0f, none, n, 1},
        {"18 turn ends", 18, 0, 169, -6.0f, 0.0f, none, n, 1},  // 10 steps of 0.6
        {"18 nothing after 169", 18, 0, 170, -6.0f, 0.0f, none, n, 1},
        {"20 row 1 to 59", 20, 0, 59, 0.0f, -6.0f, none, n, 1},
        {"20 turn starts on 60", 20, 0, 60, -0.3f, -5.7f, none, n, 0},
        {"20 turn ends", 20, 0, 79, -6.0f, 0.0f, none, n, 0},
        {"20 nothing after 79", 20, 0, 80, -6.0f, 0.0f, none, n, 0},
        {"22 falls to 44", 22, 10, 44, 0.0f, 2.0f, none, n, 1},
        {"22 stops on 45", 22, 10, 45, 0.0f, 0.0f, none, n, 1},
        {"22 waits to T + 44", 22, 10, 54, 0.0f, 0.0f, none, n, 1},
        {"22 leaves on T + 45", 22, 10, 55, -1.0f, -1.0f, none, n, 0},
        {"24 before T", 24, 10, 9, -12.0f, none, none, n, 0},
        {"24 brakes from T", 24, 10, 10, -10.8f, none, none, n, 0},
        {"24 row 0 to T + 9", 24, 10, 19, 0.0f, none, none, n, 0},
        {"24 still on T + 200", 24, 10, 210, 0.0f, none, none, n, 1},
        {"24 leaves after T + 200", 24, 10, 211, -1.2f, none, none, n, 0},
        {"26 before T", 26, 10, 9, none, 12.0f, none, n, 0},
        {"26 brakes from T", 26, 10, 10, none, 11.4f, none, n, 0},
        {"26 row 0 to T + 9", 26, 10, 19, none, 6.0f, none, n, 0},
        {"26 row 1 on T + 10", 26, 10, 20, none, 5.4f, none, n, 1},
        {"26 braked", 26, 10, 29, none, 0.0f, none, n, 1},  // 12 - 20 x 0.6
        {"26 still on T + 300", 26, 10, 310, none, 0.0f, none, n, 1},
        {"26 leaves after T + 300", 26, 10, 311, none, -0.5f, none, n, 0},
        {"28 before the loop", 28, 0, 16, -12.0f, 0.0f, none, n, 0},
        {"28 loop starts", 28, 0, 17, -11.4f, -0.6f, none, n, 0},
        {"28 nothing after 96", 28, 0, 97, -12.0f, 0.0f, none, n, 0},
        {"32 before the turn", 32, 0, 29, 0.0f, -12.0f, none, n, 1},
        {"32 turn starts", 32, 0, 30, -1.2f, -10.8f, none, n, 1},
        {"32 turn ends", 32, 0, 39, -12.0f, 0.0f, none, n, 1},
        {"32 nothing after 39", 32, 0, 40, -12.0f, 0.0f, none, n, 1},
        {"35 last braking frame", 35, 60, 49, 0.0f, 0.0f, none, n, 1},  // 5 - 50 x 0.1
        {"35 waits to T - 1", 35, 60, 59, 0.0f, 0.0f, none, n, 1},
        {"35 leaves on T", 35, 60, 60, -1.5f, 0.3f, none, n, 0},
        {"37 before the swerve", 37, 0, 70, 5.0f, 0.0f, none, n, 1},
        {"37 swerve starts", 37, 0, 71, 4.67f, -0.2f, none, n, 1},
        {"37 last rising frame", 37, 0, 85, 0.05f, -3.0f, none, n, 1},  // 5 - 15 x 0.33
        {"37 first sinking frame", 37, 0, 86, -0.28f, -2.8f, none, n, 1},
        {"37 nothing after 100", 37, 0, 101, -4.9f, 0.0f, none, n, 1},
        {"38 falls to 99", 38, 20, 99, 0.0f, 2.5f, none, n, 1},
        {"38 stops on 100", 38, 20, 100, 0.0f, 0.0f, none, n, 1},
        {"38 waits to T + 99", 38, 20, 119, 0.0f, 0.0f, none, n, 1},
        {"39 first drop ends", 39, 10, 9, none, none, 15.0f, pi / 2, 1},
        {"39 first wait", 39, 10, 10, none, none, 0.0f, pi / 2, 1},
        {"39 first wait ends", 39, 10, 19, none, none, 0.0f, pi / 2, 1},
        {"39 second drop", 39, 10, 20, none, none, 15.0f, pi / 2, 1},
        {"39 second drop ends", 39, 10, 29, none, none, 15.0f, pi / 2, 1},
        {"39 second wait", 39, 10, 30, none, none, 0.0f, pi / 2, 1},
        {"39 second wait ends", 39, 10, 39, none, none, 0.0f, pi / 2, 1},
        {"39 third drop", 39, 10, 40, none, none, 15.0f, pi / 2, 1},
        {"39 third wait", 39, 10, 50, none, none, 0.0f, pi / 2, 1},
        {"39 third wait ends", 39, 10, 59, none, none, 0.0f, pi / 2, 1},
        {"39 on down", 39, 10, 60, none, none, 15.0f, pi / 2, 1},
        {"40 waits to T + 59", 40, 30, 89, none, none, 0.0f, pi / 4, 1},
        {"43 before the stop", 43, 10, 6, none, none, 10.0f, 0.0, 1},
        {"43 stops on 7", 43, 10, 7, none, none, 0.0f, 0.0, 1},
        {"43 waits to T + 6", 43, 10, 16, none, none, 0.0f, 0.0, 1},
        {"43 leaves on T + 7", 43, 10, 17, none, none, 10.0f, pi, 1},
        {"47 last braking frame", 47, 40, 14, none, none, 0.0f, pi / 2, 1},  // 10 - 15 x 2/3
        {"47 rest ends on 19", 47, 40, 19, none, none, 0.0f, pi / 2, 1},
        {"47 slide starts", 47, 40, 20, none, none, 0.6666667f, pi, 0},
        {"47 slide peaks", 47, 40, 34, none, none, 10.0f, pi, 0},
        {"47 slide brakes", 47, 40, 35, none, none, 9.3333333f, pi, 1},
        {"47 braked on 49", 47, 40, 49, none, none, 0.0f, pi, 1},
        {"47 waits to T + 49", 47, 40, 89, none, none, 0.0f, pi, 1},
        {"47 climbs from T + 50", 47, 40, 90, none, none, 0.6666667f, -pi / 2, 1},
        {"49 last braking frame", 49, 10, 19, none, none, 0.0f, pi / 4, 1},  // 10 - 20 x 0.5
        {"49 waits to T + 19", 49, 10, 29, none, none, 0.0f, pi / 4, 1},
        {"49 leaves on T + 20", 49, 10, 30, none, none, -0.6666667f, 0.0, 1},
        {"55 last braking frame", 55, 5, 29, none, none, 0.0f, pi / 2, 1},  // 10 - 30 x 1/3
        {"55 exit starts on T + 30", 55, 5, 35, none, none, 0.2f, 3 * pi / 4, 0},
        {"63 last braking frame", 63, 10, 29, none, none, 0.0f, pi / 8, 1},
        {"63 waits to T + 29", 63, 10, 39, none, none, 0.0f, pi / 8, 1},
        {"63 crosses from T + 30", 63, 10, 40, none, none, 9.8181818f, pi, 1},
        {"63 crossing braked", 63, 10, 94, none, none, 0.0f, pi, 1},  // 10 - 55 x 0.18181819
        {"63 rests to 2T + 84", 63, 10, 104, none, none, 0.0f, pi, 1},
        {"65 sunk to rest", 65, 10, 39, none, none, 0.0f, pi / 2, 1},  // 9 - 40 x 0.225
        {"65 burst braked", 65, 10, 59, none, none, 0.0f, -pi / 4, 1},  // 10 - 20 x 0.5
        {"65 waits to T + 59", 65, 10, 69, none, none, 0.0f, -pi / 4, 1},
        {"65 turns back on T + 60", 65, 10, 70, none, none, 0.5f, 3 * pi / 4, 1},
        {"73 last braking frame", 73, 10, 49, none, none, 0.0f, pi / 8, 2},  // 12 - 50 x 0.24
        {"73 waits to T + 49", 73, 10, 59, none, none, 0.0f, pi / 8, 1},
        {"73 climbs from T + 50", 73, 10, 60, none, none, 0.33333334f, -pi / 2, 1},
        {"75 before the turn", 75, 0, 19, 0.0f, 3.5f, none, n, 1},
        {"75 turn starts", 75, 0, 20, -0.07f, 3.47f, none, n, 1},
        {"75 row 1 to 29", 75, 0, 29, none, none, none, n, 1},
        {"77 before the turn", 77, 0, 54, none, none, 5.0f, 0.0, 1},
        {"77 turn starts", 77, 0, 55, none, none, 5.0f, -pi / 60, 1},
        {"81 before the first turn", 81, 0, 59, none, none, 6.3f, pi / 2, 1},
        {"81 first turn starts", 81, 0, 60, none, none, 6.3f, pi / 2 + pi / 40, 1},
        {"81 first turn ends", 81, 0, 79, none, none, 6.3f, pi, 1},
        {"81 holds to 109", 81, 0, 109, none, none, 6.3f, pi, 1},
        {"81 second turn starts", 81, 0, 110, none, none, 6.3f, pi + pi / 40, 1},
        {"81 holds to 169", 81, 0, 169, none, none, 6.3f, 3 * pi / 2, 1},
        {"81 last turn ends", 81, 0, 189, none, none, 6.3f, 2 * pi, 1},
        {"84 waits to T + 9", 84, 20, 29, none, none, 0.0f, pi / 8, 1},
        {"84 climbs from T + 10", 84, 20, 30, none, none, 0.33333334f, -pi / 2, 1},
        {"88 rises to 59", 88, 10, 59, 0.0f, -6.0f, none, n, 1},
        {"88 turn starts", 88, 10, 60, -0.3f, -5.7f, none, n, 1},
        {"88 turn ends", 88, 10, 79, -6.0f, 0.0f, none, n, 1},
        {"88 rests from 80", 88, 10, 80, 0.0f, 0.0f, none, n, 1},
        {"88 rests to T + 79", 88, 10, 89, 0.0f, 0.0f, none, n, 1},
        {"88 leaves on T + 80", 88, 10, 90, -0.3f, 0.3f, none, n, 1},
        {"90 before the swing", 90, 10, 19, 0.0f, -8.666667f, none, n, 0},  // -13 + 20 x 0.21666667
        {"90 swing starts", 90, 10, 20, -0.5f, -8.45f, none, n, 0},
        {"90 rests to T + 59", 90, 10, 69, 0.0f, 0.0f, none, n, 1},
        {"90 leaves on T + 60", 90, 10, 70, 0.3f, 0.0f, none, n, 2},
        {"92 first leg ends", 92, 10, 29, -5.0f, -3.0f, none, n, 0},
        {"92 first rest", 92, 10, 30, 0.0f, 0.0f, none, n, 1},
        {"92 first rest ends", 92, 10, 39, 0.0f, 0.0f, none, n, 1},
        {"92 second leg starts", 92, 10, 40, -5.0f, 3.0f, none, n, 0},
        {"92 second leg ends", 92, 10, 69, -5.0f, 3.0f, none, n, 0},
        {"92 second rest starts", 92, 10, 70, 0.0f, 0.0f, none, n, 1},
        {"96 back on 30", 96, 0, 30, -11.6f, -4.8333333f, none, n, 0},
        {"96 back at rest on 59", 96, 0, 59, 0.0f, 0.0f, none, n, 0},
        {"96 faces front on 60", 96, 0, 60, 0.0f, 0.0f, none, n, 1},
        {"96 rests to 99", 96, 0, 99, 0.0f, 0.0f, none, n, 1},
        {"96 wave starts", 96, 0, 100, 1.0f, 0.0f, none, n, 2},
        {"98 braked on 79", 98, 0, 79, 0.0f, 0.0f, none, n, 1},  // 15 - 80 x 0.1875
        {"98 rests to 99", 98, 0, 99, 0.0f, 0.0f, none, n, 1},
        {"98 wave starts", 98, 0, 100, 0.0f, -1.0f, none, n, 1},
        {"99 rests to 99", 99, 0, 99, 0.0f, 0.0f, none, n, 1},
        {"99 wave starts", 99, 0, 100, 1.0f, 0.0f, none, n, 1},
        {"100 rises from T", 100, 50, 50, 0.0f, -0.1f, none, n, 1},
        {"102 out to 29", 102, 10, 29, -5.1f, -5.4f, none, n, 1},  // 30 steps of 0.17 and 0.18
        {"102 back from 30", 102, 10, 30, -4.93f, -5.22f, none, n, 1},
        {"102 rests to T + 59", 102, 10, 69, 0.0f, 0.0f, none, n, 1},
        {"102 leaves on T + 60", 102, 10, 70, 0.2f, 0.0f, none, n, 1},
        {"104 before T", 104, 10, 9, 0.0f, 0.0f, none, n, 1},
        {"104 from T", 104, 10, 10, 3.8042261f, -0.5f, none, n, 1},  // 4 cos(pi/10)
        {"107 falls to 44", 107, 10, 44, 0.0f, 2.0f, none, n, 1},
        {"107 stops on 45", 107, 10, 45, 0.0f, 0.0f, none, n, 1},
        {"107 sways to T + 99", 107, 10, 109, 0.0f, 0.0f, none, n, 1},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(c.what);
        // At() adds an enemy and steps the whole manager, so each case starts over with Make(0)
        // and takes its own reference; none is used across a Make(0).
        Make(0);
        const Enemy_rec& e = At(c.entry, c.t, c.frame);
        if (!std::isnan(c.vx)) {
            // Velocities are built up by adding a float step per frame, so rounding gathers over a
            // long run. The margin covers that and stays far below one step: entry 1 goes from
            // -0.7 on frame 150 to -0.72 on frame 151, a hundred times the margin.
            EXPECT_NEAR(e.vel->x, c.vx, 2e-4f);
        }
        if (!std::isnan(c.vy)) {
            EXPECT_NEAR(e.vel->y, c.vy, 2e-4f);
        }
        if (!std::isnan(c.speed)) {
            // Speed keeps its sign and is checked apart from the heading. Entry 49 with T 10 has
            // speed -2 at angle 0 on frame 32, three steps of 2/3 after leaving on frame 30, so it
            // runs left while its angle points right.
            EXPECT_NEAR(e.speed, c.speed, 2e-4f);
        }
        if (!std::isnan(c.angle)) {
            // Angles are doubles, hence the tighter margin, and they are compared without being
            // reduced to one turn. Entry 81 starts at pi / 2 and makes three turns of 20 steps of
            // pi / 40, each adding pi / 2, so it must end at 2 pi; a routine that wrapped this to
            // 0 would fail although the heading is the same.
            EXPECT_NEAR(e.angle, c.angle, 1e-9);
        }
        if (c.row >= 0) {
            // The cases use rows 0, 1 and 2. Entry 3 leaves to the left on row 0, its mirror 4
            // leaves to the right on row 2, and row 1 is the front one.
            EXPECT_EQ(e.anim_row, c.row);
        }
    }
}

// Routines that place the enemy themselves, seen before the frame's polar move.
TEST_F(Moves, Placed_positions) {
    // Positions here are those the routine has just written, plus the moves of the frames before.
    // Entries 53 and 54 lie 180 to either side of x = 200 on the same frame, at 380 and 20. Entry
    // 107 mixes both ways of moving: it falls at 2 per frame on frames 0 to 44, which is 45 moves
    // and gives y = 200 + 90 = 290, and stops on frame 45; by frame 100 its sway has put x at 198.
    struct Case {
        const char* what;
        int entry, t, frame;
        float x, y;
    } const cases[] = {
        {"53 swings right", 53, 0, 100, 380.0f, 250.0f},
        {"54 half a period later", 54, 0, 100, 20.0f, 250.0f},
        {"59 spiral start", 59, 0, 0, 0.0f, 180.0f},
        {"59 at the centre", 59, 0, 250, 200.0f, 180.0f},
        {"60 spiral start", 60, 0, 0, 400.0f, 180.0f},
        {"80 spiral start", 80, 0, 0, -80.0f, 180.0f},
        {"80 at the centre", 80, 5, 250, 200.0f, 180.0f},
        {"83 at the centre", 83, 5, 250, 200.0f, 180.0f},
        {"107 sways", 107, 10, 100, 198.0f, 200.0f + 2.0f * 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(0);
        const Enemy_rec& e = At(c.entry, c.t, c.frame);
        EXPECT_NEAR(e.pos->x, c.x, 1e-3f);
        EXPECT_NEAR(e.pos->y, c.y, 1e-3f);
    }
}

TEST_F(Moves, Spiral_centre_rest_and_wobble) {
    // Entry 80 rests at the centre until T + 250 and then climbs to the left.
    Enemy_rec& e = Mover(80, 5);
    // With T 5 the wait ends at T + 250 = 255, and 255 updates run frames 0 to 254, so this is the
    // last moment at which the enemy must still be at the centre.
    Frames(255);
    EXPECT_FLOAT_EQ(e.pos->x, 200.0f);
    EXPECT_FLOAT_EQ(e.pos->y, 180.0f);
    Frames(2);
    // Both parts are negative and equal, so the path goes up and to the left in equal measure
    // after the two further updates.
    EXPECT_FLOAT_EQ(e.vel->x, -0.2f);
    EXPECT_FLOAT_EQ(e.vel->y, -0.2f);

    // Entry 59 wobbles about the centre during its wait; 60 wobbles the other way across.
    Make(0);
    // Both enemies are in the same manager with the same T, so one call to Frames() keeps them on
    // the same frame and their positions can be compared directly.
    Enemy_rec& a = Mover(59, 20);
    Enemy_rec& b = Mover(60, 20);
    // The last frame run is 255, shortly after the spiral reaches the centre on frame 250, as
    // Placed_positions checks for entry 59.
    Frames(256);
    // A sum of 400 means equal distances to the two sides of x = 200, whatever the size of the
    // wobble.
    EXPECT_NEAR(a.pos->x + b.pos->x, 400.0f, 1e-3f);
    EXPECT_FLOAT_EQ(a.pos->y, b.pos->y);
    // Two enemies resting at the centre would also pass the checks above, since 200 + 200 is 400
    // and their heights agree. This check makes sure that there is a wobble to mirror.
    EXPECT_GT(std::fabs(a.pos->x - 200.0f), 0.5f);
}

// Mirror pairs started at x and W - x stay mirror images, frame after frame, rows included. (101 and
// 114 start from the loaded heading 0 and turn in opposite senses, which mirrors them top to bottom;
// they have their own test.)
TEST_F(Moves, Mirror_pairs_stay_mirrored) {
    // Partners are not always neighbours in the table: 42 goes with 109, 80 with 83, and 65, 66
    // and 67 go with 71, 70 and 69 in falling order. A changed path needs the same change,
    // mirrored, in its partner.
    const std::pair<int, int> pairs[] = {
        {1, 2},   {3, 4},   {5, 6},   {12, 13}, {14, 15}, {16, 17},   {18, 19},   {20, 21},   {22, 23},
        {24, 25}, {28, 29}, {30, 31}, {32, 33}, {35, 36}, {40, 41},   {42, 109},  {43, 44},   {45, 46},
        {47, 48}, {49, 50}, {51, 52}, {53, 54}, {55, 56}, {57, 58},   {59, 60},   {63, 64},   {65, 71},
        {66, 70}, {67, 69}, {73, 74}, {75, 76}, {77, 78}, {80, 83},   {81, 82},   {84, 85},   {86, 87},
        {88, 89}, {90, 91}, {92, 93}, {94, 95}, {96, 97}, {102, 103}, {105, 106}, {110, 111}, {112, 113},
    };
    for (const auto& [first, mirror] : pairs) {
        SCOPED_TRACE(std::to_string(first) + " and " + std::to_string(mirror));
        Make(0);
        // The start positions add up to 400, the width W, as every later pair of positions must.
        // Both enemies share T 20 and one manager, so each update moves the two by the same frame.
        const Enemy_rec& a = Mover(first, 20, 150.0f, 220.0f);
        const Enemy_rec& b = Mover(mirror, 20, 250.0f, 220.0f);
        for (int f = 0; f < 400; ++f) {
            ec->Update();
            // A float gets coarser as it grows, and paths run far outside the area, so the margin
            // grows with the distance from x = 200 and with the height. At the start, x = 150 and
            // y = 220 allow 0.001 x (1 + 50 + 220) = 0.271; at x = -800 and y = 99 the margin is
            // 1.1.
            const float tol = 1e-3f * (1.0f + std::fabs(a.pos->x - 200.0f) + std::fabs(a.pos->y));
            // A fatal check ends the whole test at the first bad frame, so later pairs are not run
            // and one early error does not print hundreds of lines. The trace above names the
            // pair.
            ASSERT_NEAR(a.pos->x + b.pos->x, 400.0f, tol) << "frame " << f;
            ASSERT_NEAR(a.pos->y, b.pos->y, tol) << "frame " << f;
            // Taking the row from 2 swaps 0 and 2 and leaves the front row 1 as it is. Rows are
            // whole numbers, so no margin applies and a switch of row must fall on the same frame
            // for both.
            ASSERT_EQ(a.anim_row, 2 - b.anim_row) << "frame " << f;
        }
    }
}

TEST_F(Moves, Entry_108_is_entry_42) {
    // T 0 is a path of its own: entry 42 then goes left at speed 15 from frame 50, whereas with T
    // 10 it is still waiting on frame 55. The other two values cover a short and a longer wait.
    for (int t : {0, 7, 40}) {
        SCOPED_TRACE(t);
        Make(0);
        const Enemy_rec& a = Mover(42, t);
        const Enemy_rec& b = Mover(108, t);
        for (int f = 0; f < 400; ++f) {
            ec->Update();
            // Both entries hold the same routine and both enemies start from the same values, so
            // each rounding is the same and the results must be equal to the last bit. A margin
            // would only hide a difference.
            ASSERT_EQ(a.pos->x, b.pos->x);
            ASSERT_EQ(a.pos->y, b.pos->y);
            ASSERT_EQ(a.angle, b.angle);
            ASSERT_EQ(a.speed, b.speed);
        }
    }
}

TEST_F(Moves, Curls_turn_in_opposite_senses) {
    const Enemy_rec& a = Mover(101, 15);
    const Enemy_rec& b = Mover(114, 15);
    for (int f = 0; f < 300; ++f) {
        ec->Update();
        // Changing the sign of a floating-point number is exact, so steps of opposite sign add up
        // to exactly opposite angles. Before T both are 0, and 0.0 equals -0.0 here.
        ASSERT_EQ(a.angle, -b.angle);
        ASSERT_EQ(a.speed, b.speed);
    }
    // The turn starts on frame T = 15, and 300 updates end with frame 299, which makes 285 steps
    // of a hundredth of a turn. The sum is 2.85 turns and is not wrapped. Without this check two
    // enemies that never turned would pass the loop above.
    EXPECT_NEAR(a.angle, 285 * 2 * pi / 100, 1e-9);
}

// Entries that leave the enemy to the manager: the loaded speed carries it along angle 0, on top of
// whatever velocity the path gives.
TEST_F(Moves, Loaded_speed_moves_right) {
    // The dy column is the fall over the ten frames run below: 60 for entry 11 is 6 per frame and
    // 80 for entry 34 is 8 per frame. Entries 116 and 120 hold No_behaviour in the table, so there
    // the manager alone moves the enemy.
    struct Case {
        int entry;
        float dy;
    } const cases[] = {{0, 0.0f}, {116, 0.0f}, {118, 0.0f}, {120, 0.0f}, {11, 60.0f}, {34, 80.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Make(0);
        const Enemy_rec& e = Mover(c.entry, 0, 100.0f, 100.0f, 2.0f);
        Frames(10);
        // Ten frames at the loaded speed of 2 along angle 0 add 20 to the starting 100. An entry
        // that reset speed or angle would show up here.
        EXPECT_FLOAT_EQ(e.pos->x, 120.0f);
        EXPECT_FLOAT_EQ(e.pos->y, 100.0f + c.dy);
        // Exact equality is right because the angle must be left untouched, not merely brought
        // back close to 0.
        EXPECT_EQ(e.angle, 0.0);
        EXPECT_EQ(e.anim_row, 1);
    }
    // Entry 100 with T beyond the enemy's time never applies its rule.
    Make(0);
    // T is 1000 but only 200 updates run, so the enemy's time never reaches it. Speed 1 then gives
    // x = 100 + 200, and the height must not change at all.
    const Enemy_rec& late = Mover(100, 1000, 100.0f, 100.0f, 1.0f);
    Frames(200);
    EXPECT_FLOAT_EQ(late.pos->x, 300.0f);
    EXPECT_FLOAT_EQ(late.pos->y, 100.0f);
}

// No path draws a random number, ends its enemy or touches the pools.
TEST_F(Moves, Paths_draw_nothing_and_end_nothing) {
    // All 116 enemies go into one manager and run side by side. Mover()'s large grace matters
    // here: without it the cull could end those that leave the area, and the check on state below
    // could no longer tell that from a path ending its own enemy.
    for (int entry = 0; entry <= 115; ++entry) Mover(entry, 30);
    // With T 30 the late phases fall well inside the run: entry 26 leaves after T + 300 = 330 and
    // entry 51 is on its way out by frame 370. The enemies are added before the count starts, so
    // it covers the updates alone.
    const int draws = Draws_during([&] { Frames(500); });
    EXPECT_EQ(draws, 0);
    for (const auto& e : ec->enemies) {
        EXPECT_EQ(e->state, 1) << "entry " << e->move_entry;
        // A path can spoil its position and still leave state at 1, so the numbers are looked at
        // separately.
        EXPECT_FALSE(std::isnan(e->pos->x) || std::isnan(e->pos->y)) << "entry " << e->move_entry;
    }
    // The bound also lets a result of 0 through, which leaves bullet 0 open, so the next check
    // looks at that one by itself. For the lasers the expected top index is -1, below the first
    // slot.
    EXPECT_LE(ec->bullets->Highest_used(), 0);
    EXPECT_EQ(Bullet(0).active, 0);
    EXPECT_EQ(ec->lasers->Get_top_index(), -1);
}

// With the usual grace an enemy leaving by its exit is culled once well outside the play area.
TEST_F(Moves, Exit_ends_in_the_cull) {
    // Add() is used here instead of Mover(), because Mover() would put in the huge grace that
    // keeps the cull away.
    Enemy_rec& e = Add(200.0f, 100.0f);
    e.move_entry = 24;
    e.move_param = 10;
    // Entry 24 with T 10 waits through T + 200 = 210 and starts its exit on frame 211. The run
    // ends with frame 259, so 49 frames are left to speed up to the left and get clear of the
    // area. A later exit would need a longer run.
    Frames(260);
    // The record is still read through e after the enemy has ended; live enemies have state 1, as
    // the test above checks.
    EXPECT_EQ(e.state, -1);
}

}  // namespace
