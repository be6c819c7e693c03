// The sprite layers of the spell-card backgrounds, every sprite of them, at two values of the clock:
// the flying sprites of kinds 26, 27, 35 and 36, the rising sprites of kind 20, the drifting sprites of
// kind 33 and the border sprites of kind 34. Expected places come from the sprite tables written out
// again here (play area (120, 20), 400 x 440; picture k of the boss is the stand-in handle 9000 + k).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../Draw_table.h"
#include "scenery/Back_main.h"
#include "scenery/Scenery_fixture.h"

using namespace scenery_test;

namespace {

constexpr double pi = 3.14159265358979323846;
// Kept as doubles so that quotients such as W / 2 and (W + 200) / 10 are not integer divisions.
// The sprite tables below give places inside the play area; X0 and Y0 are added when a Want is
// built, which gives the screen coordinates the recorder holds.
constexpr double W = 400, H = 440, X0 = 120, Y0 = 20;

// Clamps to 0..255 and drops the fraction. The clamp matters where a wave overshoots: 125 + 130 s
// runs from -5 to 255, so its lowest values become 0.
int Blend_value(double v) { return v < 0 ? 0 : v > 255 ? 255 : int(v); }

// One expected draw call. img holds the picture handle for a turned picture but the fill colour
// for a box, and the brightness defaults to full, so only tinted draws spell it out.
struct Want {
    const char* op;
    double img;
    std::vector<double> at;  // x, y, scale, angle (turned pictures) or the corners (boxes)
    int blend, alpha;        // alpha -1: not checked
    int r = 255, g = 255, b = 255;
};

// Compares one recorded call with its Want. The operation decides which field names the numbers in
// img and at are checked against, so at may hold no more than the four values that both name lists
// provide.
void Expect_draw(const test_control::Draw_call& d, const Want& w, const std::string& at) {
    EXPECT_EQ(d.op, w.op) << at;
    const bool box = d.op == "box";
    draw_table::Expect_field(d, box ? "colour" : "img", w.img, 1e-9, at);
    static const char* const rotated[] = {"x", "y", "scale", "angle"};
    static const char* const corners[] = {"x", "y", "x2", "y2"};
    for (std::size_t i = 0; i < w.at.size(); ++i)
        draw_table::Expect_field(d, box ? corners[i] : rotated[i], w.at[i], 2e-3, at);
    draw_table::Expect_field(d, "blend", w.blend, 0, at);
    if (w.alpha >= 0) draw_table::Expect_field(d, "alpha", w.alpha, 0, at);
    draw_table::Expect_field(d, "bright_r", w.r, 0, at);
    draw_table::Expect_field(d, "bright_g", w.g, 0, at);
    draw_table::Expect_field(d, "bright_b", w.b, 0, at);
}

class Spell_back_sprites : public Scenery {
protected:
    std::unique_ptr<Back_main> holder;
    void SetUp() override {
        Scenery::SetUp();
        holder = std::make_unique<Back_main>(1, 6, 0, 120.0f, 20.0f, 400.0f, 440.0f, 0);
        for (int k = 0; k < 20; ++k) holder->spell_frames[std::size_t(k)] = 9000 + k;
    }
    void TearDown() override {
        // Must come before the reset: the handles are overwritten while the object still exists,
        // and the object goes before the base fixture is torn down.
        holder->spell_frames.fill(-1);  // the stand-ins are no pictures of ours to release
        holder.reset();
        Scenery::TearDown();
    }
    // Draws one background at clock t and compares the calls by position, so the order in want is
    // part of what is tested. The count is asserted first because want is indexed with the
    // recorded calls' index; a wrong count ends this check only, and the caller's loop goes on to
    // its next case.
    void Check(int kind, int t, int phase, const std::vector<Want>& want) {
        holder->spell_kind = kind;
        holder->frame = t;
        holder->boss_phase = phase;
        test_control::Record_draws(true);
        holder->Draw_spell_back();
        const std::vector<test_control::Draw_call> d = test_control::Draws();
        test_control::Record_draws(false);
        const std::string where = "kind " + std::to_string(kind) + " t " + std::to_string(t);
        ASSERT_EQ(d.size(), want.size()) << where;
        for (std::size_t i = 0; i < d.size(); ++i) Expect_draw(d[i], want[i], where + " draw " + std::to_string(i));
    }
};

// One flying sprite: its modulus m = mul t + add, its row, and per kind family its frame, scale and
// angle (k, s for kinds 26 and 27; s, a with frame 1 for kind 35; s with frame 1 and angle 0 for 36).
struct Flyer {
    int mul, add, y;
    int k26;
    double s26, s35, a35, s36;
};

// Sprites flying left: x = 600 - (mul t + add) % 700, so x runs from 600 down to -99 and starts
// again. First row at t = 137: 548 + 480 = 1028, modulo 700 is 328, x = 272, on screen 392.
const Flyer kLeft[15] = {
    {4, 480, 0, 1, -0.6, -0.6, 0, -0.6},      {5, 1550, 50, 2, -0.7, -0.7, pi, -0.7},
    {3, 480, 130, 3, -0.5, -0.5, 0, -0.5},    {4, 840, 190, 4, -0.7, -0.7, pi, -0.7},
    {5, 1300, 240, 5, -0.6, -0.6, 0, -0.6},   {3, 300, 300, 1, -0.5, -0.5, pi, -0.5},
    {4, 1600, 370, 2, -0.7, -0.7, 0, -0.7},   {5, 1050, 430, 3, -0.6, -0.6, pi, -0.6},
    {3, 1260, 470, 4, -0.5, 0.5, 0, -0.5},    {5, 100, 140, 5, -0.7, 0.7, pi, -0.7},
    {3, 900, 120, 1, -0.6, 0.6, 0, -0.6},     {4, 800, 450, 2, -0.7, 0.7, pi, -0.7},
    {5, 2050, 410, 3, -0.5, 0.5, 0, -0.5},    {3, 660, 350, 4, -0.6, 0.6, pi, -0.6},
    {5, 1100, 320, 5, -0.5, 0.5, 0, -0.5},
};
// Sprites flying right: x = (mul t + add) % 700 - 150, from -150 up to 549. First row at t = 137:
// 411 + 360 = 771, modulo 700 is 71, x = -79, on screen 41.
const Flyer kRight[15] = {
    {3, 360, 0, 1, 0.9, -0.9, pi, 0.9},      {5, 1550, 50, 2, 1, -1, 0, 1},
    {4, 640, 130, 3, 1.1, -1.1, pi, 1.1},    {3, 630, 190, 4, 0.9, -0.9, 0, 0.9},
    {5, 1300, 240, 5, 1, -1, pi, 1},         {4, 400, 300, 1, 1.1, -1.1, 0, 1.1},
    {3, 1200, 370, 2, 0.9, -0.9, pi, 0.9},   {5, 1050, 430, 3, 1, 1, 0, 1},
    {4, 1680, 470, 4, 1.1, 1.1, pi, 1.1},    {3, 60, 140, 5, 0.9, 0.9, 0, 0.9},
    {4, 800, 200, 1, 1.1, 1.1, pi, 1.1},     {3, 900, 470, 2, 0.8, 0.8, 0, 0.8},
    {5, 550, 330, 3, 1.1, 1.1, pi, 1.1},     {4, 1280, 370, 4, 1, 1, 0, 1},
    {3, 360, 440, 5, 0.8, 0.8, 0, 0.8},
};

// Builds the expected calls in drawing order: fifteen left flyers, two orbiters, the centre
// picture, fifteen right flyers and a box over the whole screen, 34 in all. Kind 36 in phase 5
// adds two more.
std::vector<Want> Flying_scene(int kind, int t, int phase) {
    const bool own = kind == 26 || kind == 27;
    // Kinds 26 and 27 use pictures 1 to 5 for their flyers, so their orbiters are 6 and 7; the
    // other kinds take 2 and 3.
    const int mid1 = own ? 6 : 2, mid2 = own ? 7 : 3;
    std::vector<Want> w;
    const auto sprite = [&](const Flyer& f, double x, int index, bool right) {
        // The starting values are those of kind 36; the branches below replace them for the other
        // kinds.
        double k = 1, s = f.s36, a = 0;
        if (own) {
            k = f.k26;
            s = f.s26;
        } else if (kind == 35) {
            s = f.s35;
            a = f.a35;
            // The last right-hand sprite of kind 35 is the exception to its row of picture 1.
            if (right && index == 14) k = 5;
        }
        w.push_back({"rotated", 9000 + k, {X0 + x, Y0 + f.y, s, a}, 0, -1});
    };
    for (int i = 0; i < 15; ++i) sprite(kLeft[i], 600 - (kLeft[i].mul * t + kLeft[i].add) % 700, i, false);
    // The wave is cut to an integer before the base is added, which differs from cutting the sum
    // when the wave is negative. At t = 2333 the wave is -75.3, cut to -75, giving 80; cutting
    // 79.7 would give 79. At t = 137 the sum is 155 + 132 = 287, held at 255.
    const int a1 = Blend_value(155 + int(150 * std::sin(t * pi / 400)));
    const int a2 = Blend_value(90 + int(80 * std::cos(t * pi / 400)));
    w.push_back({"rotated", 9000.0 + mid1,
                 {X0 + W / 2 + 300 * std::sin(t * pi / 630), Y0 + H / 2 + 300 * std::cos(t * pi / 2050), 2, 0}, 1, a1,
                 250, 250, 250});
    w.push_back({"rotated", 9000.0 + mid2,
                 {X0 + W / 2 + 150 * std::cos(t * pi / 630), Y0 + H / 2 + 150 * std::sin(t * pi / 2050), 1, pi}, 1,
                 a2, 250, 250, 250});
    w.push_back({"rotated", 9000, {X0 + W / 2, Y0 + H / 2, own ? 0.8 : 0.9, 0}, 0, -1});
    for (int i = 0; i < 15; ++i) sprite(kRight[i], (kRight[i].mul * t + kRight[i].add) % 700 - 150, i, true);
    w.push_back({"box", 0x646464, {0, 0, 640, 480}, 1, 100});
    // Two boxes over the play area fade against each other, black first. At t = 137, s is about
    // 0.836, so black has alpha 233 and white 16.
    if (kind == 36 && phase == 5) {
        const double s = std::sin(t * pi / 200);
        w.push_back({"box", 0x000000, {X0, Y0, X0 + W, Y0 + H}, 1, Blend_value(125 + 130 * s)});
        w.push_back({"box", 0xFFFFFF, {X0, Y0, X0 + W, Y0 + H}, 1, Blend_value(125 - 130 * s)});
    }
    return w;
}

TEST_F(Spell_back_sprites, FlyingSpritesScenes) {
    // The two cases of kind 36 at t = 2333 differ only in the phase, so they show that the extra
    // boxes depend on phase 5 and not on the clock.
    const struct {
        int kind, t, phase;
    } cases[] = {{26, 137, 1}, {27, 137, 1}, {27, 2333, 1}, {35, 137, 1}, {35, 2333, 1},
                 {36, 137, 1}, {36, 2333, 4}, {36, 137, 5}, {36, 2333, 5}};
    for (const auto& c : cases) Check(c.kind, c.t, c.phase, Flying_scene(c.kind, c.t, c.phase));
}

// Kind 20: four scrolling pairs, then two passes of eight rising sprites half a loop apart.
TEST_F(Spell_back_sprites, RisingSpritesOfKindTwenty) {
    // X is the middle of the sideways sway, A its reach and N the frames of half a sway; v is the
    // rise per frame, o the head start, s the scale, and M the frames of half a turn in the
    // direction of sense.
    struct Riser {
        double X, A, N, v, o, s, M;
        int sense;
    };
    const Riser risers[8] = {{100, 20, 150, 1, 0, 1, 100, 1},       {200, 25, 170, 1.3, 70, 0.75, 130, -1},
                             {250, 30, 190, 1.6, 140, 1.25, 160, 1}, {150, 45, 210, 1.9, 210, 0.3, 190, -1},
                             {50, 20, 140, 1, 280, 0.5, 220, 1},     {150, 25, 160, 1.25, 350, 1.5, 250, -1},
                             {350, 30, 180, 1.5, 420, 1.3, 280, 1},  {300, 45, 200, 1.75, 490, 0.6, 310, -1}};
    for (int t : {137, 2333}) {
        std::vector<Want> w;
        const int tints[4][3] = {{200, 0, 200}, {200, 200, 0}, {0, 200, 200}, {0, 200, 0}};
        for (int p = 0; p < 4; ++p) {
            const bool down = p % 2 == 0;
            const int period = down ? 512 : 1024;
            const double m = t % period;
            // The two copies lie one period apart, so one follows the other as the pair wraps. At
            // t = 137 a downward pair stands at 357 and -155, an upward pair at 1107 and 83.
            const double y1 = down ? H / 2 + m : H / 2 + period - m, y2 = down ? H / 2 + m - period : H / 2 - m;
            for (double y : {y1, y2})
                w.push_back({"rotated", 9002, {X0 + W / 2, Y0 + y, down ? 1.0 : -2.0, 0}, 1, 100, tints[p][0],
                             tints[p][1], tints[p][2]});
        }
        for (int p = 0; p < 2; ++p)
            for (const Riser& r : risers) {
                // The p * pi term mirrors the sway in the second pass.
                const double x = r.X - r.A * std::sin(t * pi / r.N + p * pi);
                // The whole sum is cut to an integer before the modulo, since speeds such as 1.3
                // are fractional. The sprite rises from 640 to -359 and starts again. First riser
                // at t = 137: y = 640 - 137 = 503 in the first pass and 640 - 637 = 3 in the
                // second.
                const double y = H + 200 - (int(r.v * t + r.o + 500 * p) % 1000);
                w.push_back({"rotated", 9001, {X0 + x, Y0 + y, r.s, r.sense * t * pi / r.M}, 2, 200});
            }
        w.push_back({"rotated", 9000, {X0 + W / 2, Y0 + H / 2, 0.9, 0}, 1, 205});
        w.push_back({"box", 0, {X0, Y0, X0 + W, Y0 + H}, 1, 100});
        Check(20, t, 1, w);
    }
}

// Kind 33: two turning corners, a hundred drifting sprites (the first fifty to the right, the rest
// to the left), two inverted orbiters, the emblem and the veil.
TEST_F(Spell_back_sprites, DriftingSpritesOfKindThirtyThree) {
    const int X[10] = {50, 100, 150, 200, 250, 300, 350, 400, 450, 500};
    for (int t : {137, 2333}) {
        std::vector<Want> w;
        w.push_back({"rotated", 9001, {X0, Y0, 1.5, -t * pi / 600}, 2, 255});
        w.push_back({"rotated", 9001, {X0 + W, Y0 + H, 1.5, -t * pi / 600}, 2, 255});
        for (int i = 0; i < 100; ++i) {
            // Speeds and turning rates repeat after fifty sprites, but the 50 * i offset and the
            // choice of picture use the full index. Example, i = 57 at t = 137: j = 7, u =
            // int(232.9 + 2850) = 3082, y = 522 - 100 = 422; v = int(116.45 + 400) = 516, x = 500
            // - 516 = -16.
            const int j = i % 50;
            const int u = int((0.1 * j + 1) * t + 50 * i);
            const int v = int((0.05 * j + 0.5) * t + X[i % 10]);
            const double y = u % 640 - 100;
            const double x = i < 50 ? v % 600 - 100 : W + 100 - v % 600;
            // Half a turn takes 2 j + 10 frames, from 10 for j = 0 to 108 for j = 49; the second
            // fifty turn the other way.
            const double a = (i < 50 ? 1 : -1) * t * pi / (2 * j + 10);
            w.push_back({"rotated", 9002.0 + i % 4, {X0 + x, Y0 + y, 1, a}, 1, 255});
        }
        // This orbiter's scale swings between -0.5 and 0.5, passing through zero, while the next
        // one stays between 1 and 2.
        w.push_back({"rotated", 9006,
                     {X0 + W / 2 - 150 * std::sin(t * pi / 310), Y0 + H / 2 - 200 * std::cos(t * pi / 610),
                      0.5 * std::cos(t * pi / 270), t * pi / 310},
                     10, 150});
        w.push_back({"rotated", 9006,
                     {X0 + W / 2 + 150 * std::sin(t * pi / 740), Y0 + H / 2 + 200 * std::cos(t * pi / 310),
                      1.5 + 0.5 * std::cos(t * pi / 270), -t * pi / 410},
                     10, 150});
        // The alpha stays between 200 and 250, so only the cut to an integer matters here, not the
        // clamp.
        w.push_back({"rotated", 9000, {X0 + W / 2, Y0 + H / 2, 0.9, 0}, 1, Blend_value(225 - 25 * std::cos(t * pi / 520))});
        w.push_back({"box", 0, {X0, Y0, X0 + W, Y0 + H}, 1, 180});
        Check(33, t, 1, w);
    }
}

// Kind 34: an orbiter, then ten sprites along each edge, all four edges of one sprite in turn.
TEST_F(Spell_back_sprites, BorderSpritesOfKindThirtyFour) {
    for (int t : {137, 2333}) {
        std::vector<Want> w;
        w.push_back({"rotated", 9005,
                     {X0 + W / 2 + 150 * std::sin(t * pi / 710), Y0 + H / 2 + 200 * std::cos(t * pi / 310),
                      0.5 * std::cos(t * pi / 270), t * pi / 610},
                     1, 255});
        // The steps are 60 and 64, a tenth of the loops of 600 and 640 below, so ten sprites are
        // evenly spaced along each edge and stay so across the wrap.
        const double d = (W + 200) / 10, e = (H + 200) / 10;
        for (int i = 0; i < 10; ++i) {
            // For i = 3 at t = 137, across = 180 + 137 = 317 and down = 192 + 137 = 329. The
            // bottom sprite is then at screen x 303 and the top one at 337.
            const int across = int(d * i + t) % 600, down = int(e * i + t) % 640;
            // Bottom runs left, left side up, top right and right side down, so the border
            // circulates clockwise, each edge's picture turned a further quarter.
            w.push_back({"rotated", 9001, {X0 + W + 100 - across, Y0 + H - 50, 1, 0}, 2, 255});
            w.push_back({"rotated", 9002, {X0 + 50, Y0 + H + 100 - down, 1, pi / 2}, 2, 255});
            w.push_back({"rotated", 9003, {X0 + across - 100, Y0 + 50, 1, pi}, 2, 255});
            w.push_back({"rotated", 9004, {X0 + W - 50, Y0 + down - 100, 1, 3 * pi / 2}, 2, 255});
        }
        w.push_back({"rotated", 9000, {X0 + W / 2, Y0 + H / 2, 0.9, 0}, 1, Blend_value(225 - 25 * std::cos(t * pi / 520))});
        w.push_back({"box", 0, {X0, Y0, X0 + W, Y0 + H}, 1, 180});
        Check(34, t, 1, w);
    }
}

}  // namespace
