// What the route sceneries draw in one frame, from tables worked out by hand: the background fill,
// the camera and fog in force, every row's models (place, turn, opacity), the layer pair and the
// darkening. Stage 1 has five route rows (n = 4); the play area is (120, 20), 400 x 440, so the
// centre is (320, 240).
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../Draw_table.h"
#include "scenery/Back_3d.h"
#include "scenery/Scenery_fixture.h"

using namespace scenery_test;
using draw_table::Row;

namespace {

constexpr double Pi = 3.141592653589;

// One hand-worked case: how to build the scenery, where to put it and what its single frame must
// record. A Row gives the frame, the draw's index in it, a field's name, its value and, if wanted,
// a tolerance. A case may list just the fields it is about, even the camera alone.
struct Routine {
    const char* name;
    int stage, part, practice;
    int frame;
    // In steps of 100 units of route_move: column 1, row 2 is (100, 200). Part 0's camera stands
    // at x 100, y 440 there and at x -200, y 680 for column -2, row 4.
    float s, r;                 // route column and row
    // Filled from entry 0 upwards, so a later entry needs the ones before it spelled out: {0, 0,
    // 0, 0, 99} is there to set work[4]. The list must not be longer than work.
    std::vector<float> work;    // work entries set before the frame (from 0)
    std::vector<Row> rows;      // frame 0: the one frame drawn
    // This and character have defaults so that a case can stop early. A case that sets character
    // has to give files too, even if empty, as the boss 30 cases do.
    std::vector<std::pair<int, std::wstring>> files = {};  // (draw, model or layer file)
    int character = 0;
};

class Scenery_draws : public Scenery {
protected:
    // The first Back_3d exists just to be asked for its file names. It is gone before the one
    // under test is built, and by then the files are on disk.
    std::unique_ptr<Back_3d> Make(int stage, int part, int practice, int character = 0) {
        {
            Back_3d names(stage, part, character, 120.0f, 20.0f, 400.0f, 440.0f, practice);
            for (const std::wstring& n : names.Model_names(part)) Write_model(n);
            Write_layer(names.Layer_path(part, 0));
        }
        Write_model(L"dat/img/stage/super_haniwa.mqo");
        return std::make_unique<Back_3d>(stage, part, character, 120.0f, 20.0f, 400.0f, 440.0f, practice);
    }
    // A layer that is not symmetric: its top half red, its bottom half blue.
    void Write_layer(const std::wstring& rel) {
        const fs::path p = dir / narrow(rel);
        // IMG_SavePNG does not create folders, so they have to exist first.
        fs::create_directories(p.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        // An ASSERT returns from the function it stands in, which works only where that function
        // returns void; Make returns a pointer, so the picture is written here.
        ASSERT_NE(s, nullptr);
        // pitch is the length of a row in bytes and may be more than 8 * 4, so the row's start is
        // found in bytes before the cast to 32-bit pixels. From the top byte down a pixel is
        // alpha, red, green, blue: 0xFFFF0000 is opaque red.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x] =
                    y < 4 ? 0xFFFF0000u : 0xFF0000FFu;
        ASSERT_EQ(IMG_SavePNG(s, p.string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    // Puts the scenery at the case's frame and place, draws once and returns what was recorded.
    // Work entries beyond the case's list keep what the constructor gave them.
    std::vector<test_control::Draw_call> Frame(Back_3d& b, const Routine& c) {
        b.frame = c.frame;
        b.route_move.x = c.s * 100.0f;
        b.route_move.y = c.r * 100.0f;
        for (std::size_t i = 0; i < c.work.size(); ++i) b.work[i] = c.work[i];
        // Turned on just before Draw, so draw 0 in the tables is the first thing this frame draws.
        test_control::Record_draws(true);
        b.Draw();
        // Copied while recording is still on, so the result does not hang on what turning it off
        // does to the list.
        std::vector<test_control::Draw_call> d = test_control::Draws();
        test_control::Record_draws(false);
        return d;
    }
};

// The camera, fog and first model of a frame, for the rows below.
std::vector<Row> Camera(int draw, double x, double y, double z, double vertical, double horizontal = 0,
                        double twist = 0) {
    // A recorded draw carries the camera in force when it was made, so the camera is checked
    // through a draw. That is usually draw 1, the first model after the background fill; boss 29's
    // scene in practice starts with a model and uses draw 0.
    return {{0, draw, "cam_x", x, 1e-2},          {0, draw, "cam_y", y, 1e-2},
            {0, draw, "cam_z", z, 1e-2},          {0, draw, "cam_vertical", vertical, 1e-5},
            {0, draw, "cam_horizontal", horizontal, 1e-5}, {0, draw, "cam_twist", twist, 1e-5},
            {0, draw, "centre_x", 320},           {0, draw, "centre_y", 240}};
}
// Where a case lists both, the fog has the colour of the fill, so distant models melt into the
// background. Part -5 is checked at two draws because its range changes within the frame: 1000 to
// 2000 at draw 1, 2000 to 14000 at draw 17.
std::vector<Row> Fog(int draw, int r, int g, int b, double start, double end) {
    return {{0, draw, "fog_on", 1},           {0, draw, "fog_r", double(r)}, {0, draw, "fog_g", double(g)},
            {0, draw, "fog_b", double(b)},    {0, draw, "fog_start", start}, {0, draw, "fog_end", end}};
}
std::vector<Row> Model(int draw, double x, double y, double z) {
    return {{0, draw, "pos_x", x, 1e-3}, {0, draw, "pos_y", y, 1e-3}, {0, draw, "pos_z", z, 1e-3}};
}
// The far corner is the play area's origin plus its size: 120 + 400 and 20 + 440. Colours are
// packed as 0xRRGGBB, so (140, 190, 220) is 0x8CBEDC. Parts 200 and 8 fill the whole screen and
// write their rows out by hand.
std::vector<Row> Fill(int r, int g, int b) {
    return {{0, 0, "x", 120}, {0, 0, "y", 20}, {0, 0, "x2", 520}, {0, 0, "y2", 460}, {0, 0, "fill", 1},
            {0, 0, "colour", double((r << 16) | (g << 8) | b)}, {0, 0, "blend", 0}};
}
// The layer pair at draws d and d + 1 and the darkening after it (dark < 0: none, the frame ends).
std::vector<Row> Pair(int d, double a, double b, int tint, int dark) {
    // The scale of -2 flips both axes, which amounts to a half turn while the angle stays 0. With
    // a = 150 and b = 200 the copies are centred at y 90 and 440. Red and blue brightness are read
    // from the upper copy and green from the lower.
    std::vector<Row> rows = {{0, d, "x", 320},           {0, d, "y", 240 - a},          {0, d, "scale", -2},
                             {0, d, "angle", 0},         {0, d, "blend", 1},            {0, d, "alpha", 255},
                             {0, d, "bright_r", double(tint)}, {0, d, "bright_b", double(tint)}, {0, d + 1, "x", 320},
                             {0, d + 1, "y", 240 + b},   {0, d + 1, "scale", 2},        {0, d + 1, "alpha", 255},
                             {0, d + 1, "bright_g", double(tint)}};
    // Part 5's route is the case that passes a negative value. With d = 16 its count is 18: one
    // fill, fifteen models and the two copies. Draw -1 stands for the frame as a whole.
    if (dark < 0) {
        rows.push_back({0, -1, "count", double(d + 2)});
        return rows;
    }
    // The brightness must be back at 255 here, since the pair's tint, 0 in several cases, would
    // otherwise still be in force. The count pins the box as the last draw: 19 draws for d = 16.
    const std::vector<Row> darkening = {
        {0, d + 2, "fill", 1},  {0, d + 2, "colour", 0},   {0, d + 2, "alpha", double(dark)}, {0, d + 2, "blend", 1},
        {0, d + 2, "bright_r", 255}, {0, d + 2, "x", 120}, {0, d + 2, "y2", 460}, {0, -1, "count", double(d + 3)}};
    rows.insert(rows.end(), darkening.begin(), darkening.end());
    return rows;
}
// Opacity is a fraction that stops at 1. Part 200's first row gains 0.2 a piece: 0.078125 at draw
// 1, 0.878125 at draw 5, and draw 6 would pass 1, so it is 1.
std::vector<Row> Opacity(int draw, double v) { return {{0, draw, "opacity", v, 1e-5}}; }

// A row of models is pinned by its first and last: in part 0, draws 1 and 15 lie at 3266 and 3266
// - 256 * 14, and the layer pair follows at draw 16. Indices run through the whole frame, so one
// more model in a row shifts those of everything after it.
TEST_F(Scenery_draws, RouteSceneriesOfEveryStagePart) {
    // This is sin(0.1 pi) = 0.309, so 256 * w is 79.1. Part 2's lower sheets shift left by it and
    // the upper ones right: draw 21 is at x -719.1 and draw 231 at x -560.9.
    const float w = float(std::sin(100 * 0.6 * Pi / 600));  // the sheets' sway at frame 100
    // The far-out cases give a second point on the route, so that a fixed offset cannot pass for a
    // slope: part 1's camera x is 262.5 at column 1 and -525 at column -2. Bosses 29 and 30 each
    // appear twice, on the approach and in practice, because the practice flag leads to different
    // draws at the same frame and place.
    const Routine cases[] = {
        {"part 0", 1, 0, 0, 100, 1, 2, {1000},
         Fill(140, 190, 220) + Camera(1, 100, 440, 100, Pi / 5) + Fog(1, 140, 190, 220, 200, 3000) +
             Model(1, 0, 0, 3266) + Model(15, 0, 0, 3266 - 256 * 14) + Pair(16, 150, 200, 255, 35),
         {{1, L"dat/img/stage/01_00.mqo"}, {16, L"dat/img/stage/01_00_2d.png"}}},
        {"part 0 elsewhere on the route", 1, 0, 0, 100, -2, 4, {}, Camera(1, -200, 680, 100, Pi / 5)},
        {"part 0 of stage 8", 8, 0, 0, 100, 1, 2, {}, Fill(100, 100, 100) + Camera(1, 0, 600, 100, Pi / 5) +
                                                           Model(1, 0, 0, 3500 - 9) + Pair(16, 150, 200, 0, 35),
         {{1, L"dat/img/stage/14_00.mqo"}}},
        {"part 1", 1, 1, 0, 100, 1, 2, {},
         Fill(140, 190, 220) + Camera(1, 262.5, 475, 580, 0.3 * Pi * 0.75) + Fog(1, 140, 190, 220, 500, 1500) +
             Model(1, 0, 0, 4650) + Model(5, 0, 0, 4650 - 4096) + Model(6, 0, -10, 4500) + Model(11, 0, 0, 4550) +
             Model(16, 0, 0, 3350) + Model(30, 0, 0, 3350 - 256 * 14) + Pair(31, 150, 200, 255, 35),
         {{1, L"dat/img/stage/02_01.mqo"}, {6, L"dat/img/stage/02_02.mqo"}, {16, L"dat/img/stage/02_00.mqo"}}},
        {"part 1 far out", 1, 1, 0, 100, -2, 4, {}, Camera(1, -525, 150, 560, 0.15 * Pi)},
        {"part 2", 1, 2, 0, 100, 1, 2, {},
         Fill(140, 190, 220) + Camera(1, 875, 1250, 1050, 0.2625 * Pi) + Fog(1, 140, 190, 220, 500, 2000) +
             Model(1, -128, 128, 5250) + Model(20, -128, 128, 5250 - 256 * 19) +
             Model(21, -128 - 256 * w - 512, -500, 3906) + Model(34, 256 * 13 - 128 - 256 * w - 512, -500, 3906) +
             Model(35, -128 - 256 * w - 512, -500, 3650) + Model(231, -128 + 256 * w - 512, 70, 3906) +
             Model(441, 2400, 300, 5250) + Pair(461, 150, 200, 255, 35),
         {{21, L"dat/img/stage/04_01.mqo"}, {441, L"dat/img/stage/04_02.mqo"}}},
        {"part 3", 1, 3, 0, 100, 1, 2, {},
         Fill(150, 150, 150) + Camera(1, 175, 675, 100, Pi / 10, 0.1 * Pi) + Fog(1, 150, 150, 150, 500, 3000) +
             Model(1, 0, 0, 13450) + Model(15, 0, 0, 13450 - 1024 * 14) + Pair(16, 100, 100, 0, 35)},
        {"part 4", 1, 4, 0, 100, 1, 2, {},
         Fill(174, 0, 0) + Camera(1, 750, 2750, 530, Pi / 12) + Fog(1, 174, 0, 0, 4000, 15000) +
             Model(1, -10000, 0, 22500) + Model(2, 0, 0, 22500) + Model(3, 10000, 0, 22500) +
             Model(4, -10000, 0, 2020) + Pair(7, 100, 150, 0, 35)},
        {"part -1", 1, -1, 0, 100, 1, 2, {},
         Fill(0, 0, 0) + Camera(1, 262.5, 562.5, 580, 0.3 * Pi) + Fog(1, 0, 0, 0, 200, 1500) +
             Model(1, 0, 0, 3406) + Model(15, 0, 0, 3406 - 256 * 14) +
             std::vector<Row>{{0, 1, "opacity", 1}, {0, 12, "opacity", 1}, {0, 13, "opacity", 1 - 94.0 / 256, 1e-6},
                              {0, 15, "opacity", 1 - 94.0 / 256, 1e-6}} +
             Pair(16, 100, 150, 0, 35)},
        {"part -2", 1, -2, 0, 100, 1, 2, {},
         Fill(211, 126, 75) + Camera(1, -125, 1050, 1050, 0.2625 * Pi) + Fog(1, 211, 126, 75, 1500, 2500) +
             Model(1, 0, 0, 5306) + Model(20, 0, 0, 5306 - 256 * 19) + Model(21, -2304, 64, 6050) +
             Model(40, -2304, 64, 6050 - 512 * 19) + Model(41, -2304, 64, 6306) +
             std::vector<Row>{{0, 21, "rot_y", -Pi / 7, 1e-5}, {0, 41, "rot_y", -Pi / 7, 1e-5}} +
             Pair(61, 100, 150, 0, 35)},
        {"part -2, first frame", 1, -2, 0, 1, 1, 2, {},
         {{0, 1, "scale_y", 1}, {0, 21, "scale_x", 0.5}, {0, 41, "scale_z", 0.5}}},
        {"part -3, first frame", 1, -3, 0, 1, 1, 2, {}, {{0, 1, "scale_x", 1}, {0, 2, "scale_y", 0.5}}},
        {"part -3", 1, -3, 0, 100, 1, 2, {},
         Fill(101, 45, 67) + Camera(1, 225, 375, 100, Pi / 10, Pi / 12) + Fog(1, 101, 45, 67, 2000, 3000) +
             Model(1, 0, 0, 13500) + Model(2, -2000, 0, 13756) + Model(3, -2000, 0, 13244) +
             Model(4, -1600, 0, 13756) + Model(21, 1600, 0, 13244) + Model(22, 0, 0, 12988) +
             Model(23, 0, 0, 12476),
         {{1, L"dat/img/stage/07_02.mqo"}, {2, L"dat/img/stage/07_03.mqo"}, {22, L"dat/img/stage/07_00.mqo"},
          {23, L"dat/img/stage/07_01.mqo"}}},
        {"part -4", 1, -4, 0, 100, 0.5f, 2, {},
         Fill(0, 0, 0) + Camera(1, 1152, 0, 0, 0, 0, -Pi / 2) + Fog(1, 0, 0, 0, 2000, 4000) +
             Model(1, -2304, 0, 5920) + Model(2, -2304 - 1052, 0, 5920) + Model(3, -2304 + 1052, 0, 5920) +
             Model(4, 0, 0, 5920) + Model(10, -2304, 0, 4896) + Model(11, 0, 0, 4896) +
             std::vector<Row>{{0, 2, "rot_z", 0}, {0, 3, "rot_z", Pi, 1e-5}},
         {{1, L"dat/img/stage/09_01.mqo"}, {2, L"dat/img/stage/09_02.mqo"}, {10, L"dat/img/stage/09_00.mqo"}}},
        {"part -5", 1, -5, 0, 100, 1, 2, {},
         Fill(255, 255, 255) + Camera(1, 100, 350, 100, Pi / 10) + Fog(1, 255, 255, 255, 1000, 2000) +
             Model(1, 0, 0, 1536) + Model(15, 0, 0, 1536 - 512 * 14) + Model(16, 0, 0, 1000) +
             Fog(17, 255, 255, 255, 2000, 14000) + Model(17, 0, 0, 15360 + 464) +
             Model(66, 0, 0, 15360 - 512 * 49 + 464) +
             std::vector<Row>{{0, 1, "fov", 17 * Pi / 30, 1e-5}} + Pair(187, 150, 200, 255, 35),
         {{16, L"dat/img/stage/11_02.mqo"}, {17, L"dat/img/stage/11_03.mqo"}, {67, L"dat/img/stage/11_01.mqo"}}},
        {"part -5 fading in practice", 1, -5, 1, 100, 1, 2, {0, 0, 0, 0, 99},
         Fill(127, 127, 127) + Fog(1, 127, 127, 127, 1000, 2000),
         {{17, L"dat/img/stage/11_05.mqo"}, {67, L"dat/img/stage/11_04.mqo"}}},
        {"part 5, route", 1, 5, 0, 100, 1, 1, {},
         Fill(0, 0, 0) + Camera(1, 300, 200, 0, Pi / 20) + Fog(1, 0, 0, 0, 300, 800) + Model(1, 0, 1268, 400) +
             Model(15, 0, 1268 - 384 * 14, 400) +
             std::vector<Row>{{0, 1, "rot_y", 0.1 * Pi, 1e-5}, {0, 1, "fov", 1.8849556, 1e-5}} +
             Pair(16, 100, 100, 0, -1)},
        {"part 200", 10, 200, 0, 100, 1, 2, {},
         std::vector<Row>{{0, 0, "x", 0}, {0, 0, "y", 0}, {0, 0, "x2", 640}, {0, 0, "y2", 480},
                          {0, 0, "colour", 0x8CBEDC}, {0, 1, "fog_on", 0}, {0, 1, "fov", 1.0472, 1e-4}} +
             Camera(1, 100, 150, 100, Pi / 5) + Model(1, 0, 0, 2400) + Opacity(1, 0.078125) +
             Model(5, 0, 0, 2400 - 1024) + Opacity(5, 0.878125) + Opacity(6, 1) + Model(11, 763, -1, 2400) +
             Opacity(11, 0.03125) + Opacity(15, 0.35125) + Opacity(16, 0.4) + Model(21, -763, -1, 2400) +
             std::vector<Row>{{0, 21, "rot_y", Pi, 1e-5}} + Model(31, 507, -1, 2400) + Opacity(31, 0.0625) +
             Opacity(36, 0.8) + Model(51, 251, -1, 2400) + Opacity(55, 0.878125)},
        {"part 8", 1, 8, 0, 100, 1, 2, {998, 89.5f},
         std::vector<Row>{{0, 0, "x", 0}, {0, 0, "x2", 640}, {0, 0, "colour", 0}, {0, 1, "fog_on", 0}} +
             Camera(1, 0, 200 + 100 * std::cos(100 * Pi / 1100), 0, Pi / 8 + std::sin(100 * Pi / 2200) * Pi / 20, 0,
                    std::cos(100 * Pi / 3000) * Pi / 10) +
             Model(1, 0, 0, 9000) + Opacity(1, 1000.0 / 5120) + Opacity(5, 1000.0 / 5120 + 0.8) + Opacity(6, 1) +
             Model(11, 1024, -50, 6000) + Model(21, -1024, -50, 6000) +
             std::vector<Row>{{0, 11, "rot_y", 0}, {0, 21, "rot_y", Pi, 1e-5}} + Model(61, 250, 150, 4400) +
             Opacity(61, 100.0 / 2400) + Model(62, -250, 150, 4100) + Opacity(62, 100.0 / 2400 + 0.25) +
             Opacity(71, 1 - 1.0 / 7 - 100.0 / 2100) +
             std::vector<Row>{{0, 76, "x", 320}, {0, 76, "y", 150}, {0, 76, "scale", -1.5}, {0, 76, "alpha", 200},
                              {0, 76, "bright_r", 145}, {0, 76, "bright_g", 182}, {0, 76, "bright_b", 231},
                              {0, 77, "x", 270}, {0, 77, "y", 240}, {0, 77, "scale", 2}, {0, 77, "angle", Pi / 2, 1e-6},
                              {0, 77, "alpha", 150}, {0, 77, "bright_r", 0}, {0, 78, "x", 370},
                              {0, 78, "angle", -Pi / 2, 1e-6}, {0, -1, "count", 79}},
         {{1, L"dat/img/stage/08_00.mqo"}, {61, L"dat/img/stage/08_02.mqo"}}},
        {"boss 29, approach", 6, -1, 0, 100, 1, 2, {},
         Fill(0, 0, 0) + Camera(1, 0, 300, 0, Pi / 5, Pi / 10) + Fog(1, 0, 0, 0, 400, 600) + Model(1, 256, 256, 1850) +
             Opacity(1, 150.0 / 2560) + Opacity(5, 150.0 / 2560 + 0.8) + Opacity(6, 1) +
             std::vector<Row>{{0, 1, "rot_z", Pi / 2, 1e-5}} + Model(11, 266, 120, 1850) + Opacity(11, 150.0 / 2560) +
             Model(21, 0, 0, 1850) + Opacity(21, 150.0 / 1024) + Opacity(22, 150.0 / 1024 + 0.5) + Opacity(23, 1) +
             Model(30, 0, 0, 1850 - 512 * 9) +
             std::vector<Row>{{0, 31, "x", 320}, {0, 31, "y", 340}, {0, 31, "scale", 1.5}, {0, 31, "bright_r", 0},
                              {0, 32, "y", 150}, {0, 32, "scale", -1.5}, {0, 32, "bright_g", 0}, {0, -1, "count", 33}}},
        {"boss 29, boss scene in practice", 6, -1, 1, 100, 1, 2, {},
         Camera(0, 0, 430, 0, -Pi / 40, std::sin(100 * Pi / 2500) * Pi / 10, std::sin(100 * Pi / 1500) * Pi / 20) +
             Fog(0, 0, 0, 0, 500, 5000) + Model(0, 5000, 2500, 76600) + Opacity(0, 200.0 / 24576) +
             Model(1, 5000, 2500, 76600 - 8192) + Opacity(1, 200.0 / 24576 + 1.0 / 3)},
        {"boss 30, boss scene in practice", 6, 1, 1, 100, 1, 2, {},
         Fill(150, 150, 150) +
             std::vector<Row>{{0, 1, "x", 0}, {0, 1, "x2", 640}, {0, 1, "colour", 0xFFFFFF}, {0, 2, "fog_on", 0},
                              {0, 2, "rot_y", 0.2 * Pi, 1e-5}, {0, 3, "x", 320}, {0, 3, "y", 240},
                              {0, 3, "bright_r", 230}, {0, 4, "rot_y", Pi / 2, 1e-5}, {0, 16, "rot_y", 0},
                              {0, 28, "opacity", 0.9, 1e-6}, {0, 29, "alpha", 50}, {0, 29, "x2", 640},
                              {0, -1, "count", 30}} +
             Camera(2, 0, 300, 0, -Pi / 20) + Model(2, 0, 1800, 2500) + Model(4, -1024, -250, 3150) +
             Opacity(4, 1.0 / 6 - 150.0 / 6144) + Model(6, 1024, -250, 3150) + Model(7, -1024, -250, 2126) +
             Opacity(7, 2.0 / 6 - 150.0 / 6144) + Opacity(13, 0.5) + Model(16, -1024, -150, 3300) +
             Opacity(16, 1.0 / 6 - 300.0 / 6144) + Model(28, 0, -400, 3500),
         {}, 3},
        {"boss 30, approach", 6, 1, 0, 100, 1, 2, {},
         Fill(150, 150, 150) +
             std::vector<Row>{{0, 1, "x", 120}, {0, 1, "y", 240}, {0, 1, "scale", 1}, {0, 2, "x", 520},
                              {0, 3, "fog_on", 0}, {0, 3, "opacity", 0.9, 1e-6}, {0, 3, "rot_y", 0.3 * Pi, 1e-5},
                              {0, 3, "scale_x", 9}, {0, 4, "x", 920}, {0, 4, "scale", 3}, {0, 5, "x", -280},
                              {0, 6, "x", 0}, {0, 6, "x2", 640}, {0, 6, "y2", 480}, {0, 6, "alpha", 150},
                              {0, 6, "colour", 0}, {0, -1, "count", 7}} +
             Camera(3, 0, 300, 0, -Pi / 20) + Model(3, 0, -2500, 3500),
         {}, 3},
        // The second point of each route: column -2 (1.25 for part -4), row 4.
        {"part 2 far out", 1, 2, 0, 100, -2, 4, {}, Camera(1, -250, 1000, 900, 0.225 * Pi)},
        {"part 3 far out", 1, 3, 0, 100, -2, 4, {}, Camera(1, -350, 1100, 100, Pi / 10, -Pi / 5)},
        {"part 4 far out", 1, 4, 0, 100, -2, 4, {}, Camera(1, -1500, 5500, 460, Pi / 6)},
        {"part -1 far out", 1, -1, 0, 100, -2, 4, {}, Camera(1, -525, 150, 560, 0.2 * Pi)},
        {"part -2 far out", 1, -2, 0, 100, -2, 4, {}, Camera(1, -1250, 800, 900, 0.225 * Pi)},
        {"part -3 far out", 1, -3, 0, 100, -2, 4, {}, Camera(1, -450, 500, 100, Pi / 10, -Pi / 6)},
        {"part -4 a lane and a quarter on", 1, -4, 0, 100, 1.25f, 4, {}, Camera(1, 576, 0, 0, 0, 0, -1.25 * Pi)},
        {"part -5 far out", 1, -5, 0, 100, -2, 4, {},
         Camera(1, -200, 400, 100, Pi / 10) + std::vector<Row>{{0, 1, "fov", 0.8 * Pi, 1e-5}}},
        {"part 5 far out", 1, 5, 0, 100, -2, 4, {}, Camera(1, 300, 200, 0, -Pi / 10)},
        {"part 200 far out", 10, 200, 0, 100, -2, 4, {}, Camera(1, -200, 150, 100, Pi / 5)},
    };
    for (const Routine& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new scenery, since drawing moves counters on and one case must not
        // start from another's.
        auto b = Make(c.stage, c.part, c.practice, c.character);
        const auto draws = Frame(*b, c);
        draw_table::Expect_rows(draws, 0, c.rows, c.name);
        // File names are text, so they are checked apart from the numeric rows. An index past the
        // end of the recording is passed over to keep the lookup in range.
        for (const auto& [i, file] : c.files)
            if (std::size_t(i) < draws.size()) {
                EXPECT_EQ(draws[std::size_t(i)].file, file) << c.name << " draw " << i;
            }
    }
}

// The lower copy of the layer stands upright (red above blue), the upper one is turned upside down;
// both are twice the picture's size (16 pixels) and dimmed by the darkening.
TEST_F(Scenery_draws, LayerPairTurnsItsUpperCopyUpsideDown) {
    // Part 1 tints its layer pair with 255, so the file's colours come through; a tint of 0 would
    // turn both copies black.
    auto b = Make(1, 1, 0);
    b->frame = 100;
    Gfx_Clear_screen();
    b->Draw();
    const auto red = [](int x, int y) { return int((Rgb(x, y) >> 16) & 0xFF); };
    const auto blue = [](int x, int y) { return int(Rgb(x, y) & 0xFF); };
    // Each copy is 8 * 2 = 16 pixels high, so the upper one covers y 82 to 98 and the lower 432 to
    // 448, with the colours meeting at 90 and 440. The spots lie 2 pixels in from the ends, well
    // away from that seam.
    struct Spot {
        int x, y;
        bool is_red;
    } spots[] = {{322, 84, false}, {322, 96, true}, {322, 434, true}, {322, 446, false}};
    for (const Spot& p : spots) {
        const int strong = p.is_red ? red(p.x, p.y) : blue(p.x, p.y), weak = p.is_red ? blue(p.x, p.y) : red(p.x, p.y);
        // Full colour under black at alpha 35 leaves 255 - 35 = 220, the same 35 that the table
        // expects for part 1.
        EXPECT_NEAR(strong, 220, 3) << p.x << "," << p.y;
        EXPECT_LE(weak, 3) << p.x << "," << p.y;
    }
    // y 73 is 17 above the copy's centre, so just outside it. The fill's blue is 220 too, but the
    // darkening takes it to about 190, so it cannot be mistaken for the copy.
    EXPECT_NE(Rgb(322, 73) & 0xFF, 220u) << "the upper copy is 16 pixels high";
}

}  // namespace
