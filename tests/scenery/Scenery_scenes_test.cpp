// The scenes beyond the routes, one frame each, from tables worked out by hand: stage part 5's sky
// and boss scenes, stage part -5's random field, boss 29's boss-scene layers, and the corridors of
// stage parts 7 and 100 (camera at two points, every row's models). Stage 1 has five route rows; the
// play area is (120, 20), 400 x 440, so the centre is (320, 240).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../Draw_table.h"
#include "../boss/Game_draws.h"
#include "platform/Rnd.h"
#include "scenery/Back_3d.h"
#include "scenery/Scenery_fixture.h"

using namespace scenery_test;
using draw_table::Row;

namespace {

constexpr double Pi = 3.141592653589;

std::vector<Row> Camera(int draw, double x, double y, double z, double vertical, double horizontal = 0,
                        double twist = 0) {
    return {{0, draw, "cam_x", x, 1e-2},          {0, draw, "cam_y", y, 1e-2},
            {0, draw, "cam_z", z, 1e-2},          {0, draw, "cam_vertical", vertical, 1e-5},
            {0, draw, "cam_horizontal", horizontal, 1e-5}, {0, draw, "cam_twist", twist, 1e-5},
            {0, draw, "centre_x", 320},           {0, draw, "centre_y", 240}};
}
std::vector<Row> Fog(int draw, int c, double start, double end) {
    return {{0, draw, "fog_on", 1},        {0, draw, "fog_r", double(c)},  {0, draw, "fog_g", double(c)},
            {0, draw, "fog_b", double(c)}, {0, draw, "fog_start", start}, {0, draw, "fog_end", end}};
}
std::vector<Row> Model(int draw, double x, double y, double z, double opacity = -1) {
    std::vector<Row> r = {{0, draw, "pos_x", x, 1e-3}, {0, draw, "pos_y", y, 1e-3}, {0, draw, "pos_z", z, 1e-3}};
    if (opacity >= 0) r.push_back({0, draw, "opacity", opacity, 1e-5});
    return r;
}
std::vector<Row> Rot(int draw, double x, double y, double z) {
    return {{0, draw, "rot_x", x, 1e-5}, {0, draw, "rot_y", y, 1e-5}, {0, draw, "rot_z", z, 1e-5}};
}
// A picture turned about its centre (screen coordinates), with the blend and the brightness in force
// (bright < 0: not checked).
std::vector<Row> Picture(int draw, double x, double y, double scale, double angle, int blend, int alpha, int bright) {
    std::vector<Row> r = {{0, draw, "x", x, 1e-3},         {0, draw, "y", y, 1e-3},
                          {0, draw, "scale", scale, 1e-6}, {0, draw, "angle", angle, 1e-5},
                          {0, draw, "blend", double(blend)}};
    if (bright >= 0) {
        r.push_back({0, draw, "bright_r", double(bright)});
        r.push_back({0, draw, "bright_b", double(bright)});
    }
    if (blend != 0) r.push_back({0, draw, "alpha", double(alpha)});
    return r;
}
// A filled box over the play area (whole = false) or the whole screen.
std::vector<Row> Box(int draw, unsigned colour, int blend, int alpha, bool whole = false) {
    return {{0, draw, "x", whole ? 0.0 : 120.0}, {0, draw, "y", whole ? 0.0 : 20.0},
            {0, draw, "x2", whole ? 640.0 : 520.0}, {0, draw, "y2", whole ? 480.0 : 460.0},
            {0, draw, "fill", 1}, {0, draw, "colour", double(colour)}, {0, draw, "blend", double(blend)},
            {0, draw, "alpha", double(alpha)}};
}
std::vector<Row> Count(int n) { return {{0, -1, "count", double(n)}}; }

class Scenery_scenes : public Scenery {
protected:
    void TearDown() override {
        Scenery::TearDown();
        Rnd_Seed(4357);  // the generator's own seed before anyone seeds it
    }
    std::unique_ptr<Back_3d> Make(int stage, int part, int practice, int layers) {
        {
            Back_3d names(stage, part, 0, 120.0f, 20.0f, 400.0f, 440.0f, practice);
            for (const std::wstring& n : names.Model_names(part)) Write_model(n);
            for (int i = 0; i < layers; ++i) Write_picture(names.Layer_path(part, i), 8, 8, 0xFFFFFFFFu);
        }
        Write_model(L"dat/img/stage/super_haniwa.mqo");
        return std::make_unique<Back_3d>(stage, part, 0, 120.0f, 20.0f, 400.0f, 440.0f, practice);
    }
    static std::vector<test_control::Draw_call> Frame(Back_3d& b, int frame) {
        b.frame = frame;
        test_control::Record_draws(true);
        b.Draw();
        std::vector<test_control::Draw_call> d = test_control::Draws();
        test_control::Record_draws(false);
        return d;
    }
    static void Expect_files(const std::vector<test_control::Draw_call>& d,
                             const std::vector<std::pair<int, std::wstring>>& files, const std::string& what) {
        for (const auto& [i, file] : files) {
            ASSERT_LT(std::size_t(i), d.size()) << what;
            EXPECT_EQ(d[std::size_t(i)].file, file) << what << " draw " << i;
        }
    }
};

// The sky scene: the boss section has been black for 200 frames, the boss is not yet present for
// 100. Its column, far models, three cloud bands (drifting right, then left once the dialogue breaks),
// the statue or its four pieces, the frame of layer 0, the boss's fade-in and the section's fade.
TEST_F(Scenery_scenes, PartFiveSkyScene) {
    for (int broken : {0, 1}) {
        SCOPED_TRACE(broken);
        auto b = Make(1, 5, 0, 3);
        b->route_row = 5;
        b->boss_present = 1;
        b->talk_break = std::uint8_t(broken);
        b->work[3] = 20;
        b->work[4] = 50;
        b->work[5] = 250;
        const auto d = Frame(*b, 100);
        // frame x w = 500: the bands' phases are 250, 500 and 360.
        const double y1 = 300 + 30 * std::sin(500 * Pi / 600), y2 = 300 + 30 * std::sin(500 * Pi / 500);
        const double y3 = 400 + 20 * std::sin(500 * Pi / 800);
        const double statue = std::sin(100 * Pi / 1100) * Pi / 6;
        std::vector<Row> rows = Picture(0, 320, 240, 1, 0, 0, 0, 255) + Camera(1, 300, 200, 0, 0) +
                                Fog(1, 255, 1700, 2200) + std::vector<Row>{{0, 1, "fov", 1.0471976, 1e-6}} +
                                Model(1, -500, 1480, 2000) + Model(15, -500, 1480 - 384 * 14, 2000) +
                                Fog(16, 255, 3000, 4000) + Model(16, 800, -300, 3500) + Model(17, 1000, -800, 4000) +
                                Picture(18, broken ? 1670 : -1030, y1, 1, 0, 1, 150, 255) +
                                Picture(19, broken ? 390 : 250, y1, 1, 0, 1, 150, 255) +
                                Picture(20, broken ? 1420 : -780, y2, 1, 0, 1, 200, 240) +
                                Picture(21, broken ? 140 : 500, y2, 1, 0, 1, 200, 240) +
                                Picture(22, broken ? 600 : 40, y3, -0.5, Pi, 0, 0, 230) +
                                Picture(23, broken ? -40 : 680, y3, -0.5, Pi, 0, 0, 230) + Fog(24, 255, 4900, 5100);
        int next = 25;
        if (broken == 0) {
            rows = rows + Model(24, 1000, 500, 5000) + Rot(24, 0, statue, 0);
        } else {
            const double w = 20;
            rows = rows + Model(24, 1000, 400, 5000) + Model(27, 1000, 400, 5000) +
                   Rot(24, Pi * std::sin(w * Pi / 300), statue, Pi * std::sin(w * Pi / 400)) +
                   Rot(25, -Pi * std::sin(w * Pi / 350), statue, -Pi * std::sin(w * Pi / 450)) +
                   Rot(26, Pi * std::sin(w * Pi / 400), statue, -Pi * std::sin(w * Pi / 300)) +
                   Rot(27, -Pi * std::sin(w * Pi / 450), statue, Pi * std::sin(w * Pi / 250));
            next = 28;
        }
        rows = rows + Picture(next, 320, 140, -2, 0, 1, 255, 255) + Picture(next + 1, 320, 340, 2, 0, 1, 255, 255) +
               Picture(next + 2, 220, 240, 2, Pi / 2, 1, 255, 255) +
               Picture(next + 3, 420, 240, 2, -Pi / 2, 1, 255, 255) + Box(next + 4, 0, 1, 127);
        next += 5;
        if (broken == 1) rows = rows + Box(next++, 0xFFFFFF, 1, 76);  // the break flash, 255 - 8.5 x 21
        rows = rows + Box(next, 0, 1, 205) + Count(next + 1);
        draw_table::Expect_rows(d, 0, rows, "sky");
        std::vector<std::pair<int, std::wstring>> files = {{0, L"dat/img/stage/10_01_2d.png"},
                                                           {1, L"dat/img/stage/10_01.mqo"},
                                                           {16, L"dat/img/stage/10_02.mqo"},
                                                           {17, L"dat/img/stage/10_04.mqo"},
                                                           {18, L"dat/img/stage/10_02_2d.png"},
                                                           {next - 5 - (broken ? 1 : 0), L"dat/img/stage/10_00_2d.png"}};
        if (broken == 0) {
            files.push_back({24, L"dat/img/stage/10_03.mqo"});
        } else {
            for (int i = 0; i < 4; ++i) files.push_back({24 + i, L"dat/img/stage/10_0" + std::to_wstring(5 + i) + L".mqo"});
        }
        Expect_files(d, files, "sky");
        EXPECT_FLOAT_EQ(b->work[3], 20.0f + broken);
        EXPECT_FLOAT_EQ(b->work[4], 51.0f);
    }
}

// The boss scene (a practice run shows it at once): the column seen from below under a rolling camera,
// the layer pair and the fade-in of the boss's arrival.
TEST_F(Scenery_scenes, PartFiveBossScene) {
    auto b = Make(1, 5, 1, 1);
    b->boss_present = 1;
    b->work[4] = 150;
    const auto d = Frame(*b, 100);
    const std::vector<Row> rows =
        Box(0, 0, 0, 0) + Camera(1, 0, 0, -200, -Pi / 3, 0, Pi / 3 + 150 * Pi / 1000) + Fog(1, 0, 300, 800) +
        std::vector<Row>{{0, 1, "fov", 0.7853982, 1e-6}} + Model(1, 0, 1268, 400) + Rot(1, 0, 0.1 * Pi, 0) +
        Model(15, 0, 1268 - 384 * 14, 400) + Rot(15, 0, 0.1 * Pi, 0) + Picture(16, 320, 140, -2, 0, 1, 255, 0) +
        Picture(17, 320, 340, 2, 0, 1, 255, 0) + Box(18, 0, 1, 127) + Count(19);
    draw_table::Expect_rows(d, 0, rows, "boss scene");
    Expect_files(d, {{1, L"dat/img/stage/10_00.mqo"}}, "boss scene");

    // Outside practice, in the boss section: the boss scene once the boss has been present for 100
    // frames, with the boss's fade-in and then the section's fade.
    auto c = Make(1, 5, 0, 3);
    c->route_row = 5;
    c->boss_present = 1;
    c->work[4] = 120;
    c->work[5] = 300;
    draw_table::Expect_rows(Frame(*c, 100), 0,
                            Camera(1, 0, 0, -200, -Pi / 3, 0, Pi / 3 + 120 * Pi / 1000) + Box(18, 0, 1, 204) +
                                Box(19, 0, 1, 155) + Count(20),
                            "boss scene in the boss section");
    EXPECT_FLOAT_EQ(c->work[4], 121.0f);
    EXPECT_FLOAT_EQ(c->work[5], 301.0f);
    // The section's 200th frame starts the boss's count again: the sky scene, not yet darkened.
    c->work[4] = 150;
    c->work[5] = 200;
    draw_table::Expect_rows(Frame(*c, 101), 0,
                            Camera(1, 300, 200, 0, 0) + Box(29, 0, 1, 0) + Box(30, 0, 1, 255) + Count(31),
                            "sky on the section's 200th frame");
    EXPECT_FLOAT_EQ(c->work[4], 1.0f);
}

// The field of stage part -5: thirty points drawn on the early frames (x, y, z of each point in
// turn), each giving four models mirrored left and right, scrolling towards the camera.
TEST_F(Scenery_scenes, PartMinusFiveRandomField) {
    constexpr int seed = 41;
    Singleton<m_ASync>::Get().loads_pending = 0;
    auto b = Make(1, -5, 0, 1);
    b->route_move.x = 100.0f;
    b->route_move.y = 200.0f;
    Rnd_Seed(seed);
    Frame(*b, 2);  // the last frame that fills the table
    const auto d = Frame(*b, 100);
    boss_test::Game_draws g(seed);
    std::vector<Row> rows = Count(190);
    for (int e = 0; e < 30; ++e) {
        const float x = g.Sym_float(32.0f) - 960.0f + 64.0f * float(e);
        const float y = g.Sym_float(128.0f) + 128.0f * float(e);
        const float z = g.Sym_float(15360.0f);
        const double at = 14336 - ((4000 + int(z)) % 15360);
        const double a = 3008 - 64 * e, bb = 3008 + 64 * e;
        for (int side : {1, -1}) {
            const int draw = 67 + 4 * e + (side == 1 ? 0 : 2);
            rows = rows + Model(draw, (a - x) * side, y + 128, at) + Model(draw + 1, (bb + x) * side, y + 128, at);
        }
    }
    draw_table::Expect_rows(d, 0, rows, "field");
    Expect_files(d, {{67, L"dat/img/stage/11_01.mqo"}, {186, L"dat/img/stage/11_01.mqo"}}, "field");
}

// Boss 29's boss scene in practice (t = frame): the layers 3, 2 (two turning pairs under alpha 150)
// and 1 that sway with the camera, the towers, the turning columns, the gate, the bridge and layer 0.
TEST_F(Scenery_scenes, BossTwentyNineBossScene) {
    auto b = Make(6, -1, 1, 4);
    const auto d = Frame(*b, 100);
    const double t = 100, sway = std::sin(t * Pi / 2500), twist = std::sin(t * Pi / 1500) * Pi / 20;
    std::vector<Row> rows = Camera(6, 0, 430, 0, -Pi / 40, sway * Pi / 10, twist) + Fog(6, 0, 500, 5000) +
                            Picture(0, 320 - 90 * sway, 270, 1.2, twist, 0, 0, 255) +
                            Picture(1, 170 - 100 * sway, 120, 3, t * Pi / 5000, 1, 150, 255) +
                            Picture(2, 170 - 100 * sway, 120, 3, -t * Pi / 7000, 1, 150, 255) +
                            Picture(3, 470 - 100 * sway, 120, 3, -t * Pi / 5000, 1, 150, 255) +
                            Picture(4, 470 - 100 * sway, 120, 3, t * Pi / 7000, 1, 150, 255) +
                            Picture(5, 320 - 90 * sway, 210, 0.6, twist, 0, 0, 255);
    // Towers: four at each height, ten deep.
    const double tower_x[4] = {5000, -5000, 12192, -12192};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i) {
            const int first = 6 + 40 * row + 10 * i;
            const double ph = row == 0 ? 200 : 400;
            rows = rows + Model(first, tower_x[i], row == 0 ? 2500 : 2000, 76800 - ph, ph / 24576) +
                   Model(first + 2, tower_x[i], row == 0 ? 2500 : 2000, 76800 - 8192 * 2 - ph, ph / 24576 + 2.0 / 3) +
                   Model(first + 9, tower_x[i], row == 0 ? 2500 : 2000, 76800 - 8192 * 9 - ph, 1);
        }
    // Columns, the right one of each pair first.
    const double turn = t * Pi / 4000;
    rows = rows + Model(86, 230, 1100, 2500, 0) + Rot(86, Pi / 2, 0, -turn) + Model(88, 230, 1100, 2500 - 512, 2.0 / 3) +
           Model(95, 230, 1100, 2500 - 256 * 9, 1) + Model(96, -230, 1100, 2500, 0) + Rot(96, Pi / 2, 0, turn) +
           Model(106, 260, 1000, 2500, 0) + Rot(106, Pi / 2, 0, -turn) + Model(116, -260, 1000, 2500) +
           Rot(116, Pi / 2, 0, turn) + Model(126, 300, 900, 2500) + Rot(126, Pi / 2, 0, -turn) +
           Model(129, 300, 900, 2500 - 256 * 3, 1) + Rot(129, Pi / 2, 0, (t - 1200) * (-Pi / 4000)) +
           Model(139, -300, 900, 2500 - 256 * 3) + Rot(139, Pi / 2, 0, (t - 1200) * (Pi / 4000)) +
           Model(146, 500, 1100, 2700, 0) + Rot(146, Pi / 2, 0, -turn) + Model(165, -500, 1100, 2700 - 256 * 9, 1) +
           Rot(165, Pi / 2, 0, turn) + Model(166, 0, 250, 912) + Model(167, -2048, 300, 400) + Rot(167, 0, 0, 0) +
           Model(176, 512 * 9 - 2048, 300, 400) + Picture(177, 320, 340, 1.5, 0, 0, 0, 0) + Count(178);
    draw_table::Expect_rows(d, 0, rows, "boss 29");
    const std::wstring key = key_of(29);
    const auto layer = [&](int i) { return L"dat/img/stage/" + key + L"_0" + std::to_wstring(i) + L"_2d.png"; };
    const auto model = [&](int i) { return L"dat/img/stage/" + key + L"_0" + std::to_wstring(i) + L".mqo"; };
    Expect_files(d,
                 {{0, layer(3)}, {1, layer(2)}, {4, layer(2)}, {5, layer(1)}, {6, model(4)}, {86, model(6)},
                  {106, model(3)}, {166, model(5)}, {167, model(1)}, {177, layer(0)}},
                 "boss 29");
}

// Stage part 7's corridor: the camera sways with the section's frame along the route and eases to
// rest in the boss scene, where the landmark turns and fades in.
TEST_F(Scenery_scenes, PartSevenCorridor) {
    const double ph0 = 1000;  // the floor's phase, work[0] = 1000 after this frame's step
    const auto corridor = [&](int first) {
        const int f = first;
        const double z = 5000 - ph0, z1 = z - 256, z9 = z - 256 * 9;
        return Model(f, 0, 0, 10000 - ph0, ph0 / 5120) + Model(f + 4, 0, 0, 10000 - 4096 - ph0, ph0 / 5120 + 0.8) +
               Model(f + 5, 0, 0, 10000 - 5120 - ph0, 1) + Model(f + 10, 1024, -50, 7000 - ph0, ph0 / 5120) +
               Rot(f + 10, 0, 0, 0) + Model(f + 20, -1024, -50, 7000 - ph0) + Rot(f + 20, 0, Pi, 0) +
               Model(f + 30, 824, 9, z, 488.0 / 5120) + Rot(f + 30, -Pi / 2, std::atan2(-z, 406.0) + Pi / 2, 0) +
               Model(f + 31, -824, 9, z, 488.0 / 5120) + Rot(f + 31, -Pi / 2, std::atan2(-z, -106.0) + Pi / 2, 0) +
               Model(f + 32, 824, 9, z1, 488.0 / 5120 + 0.1) +
               Rot(f + 32, -Pi / 2, std::atan2(-z1, 406.0) + Pi / 2, 0) + Model(f + 59, -824, 9, 5000 - 256 * 14 - ph0, 1) +
               Model(f + 60, 250, 150, 4400, 100.0 / 2400) + Model(f + 61, -250, 150, 4100, 100.0 / 2400 + 0.25) +
               // The posts' opacity at its ends (p = 100): b = 3 is 100/2400 + 0.75; b = 4 reaches
               // 100/2400 + 1, held at 1; b = 8 has 1 + 1/7 - 100/2100, held at 1; b = 9 is
               // 1 - 100/2100; the last, b = 14, 1 - 5/7 - 100/2100.
               Model(f + 63, -250, 150, 3500, 100.0 / 2400 + 0.75) + Model(f + 64, 250, 150, 3200, 1) +
               Model(f + 65, -250, 150, 2900, 1) + Model(f + 68, 250, 150, 2000, 1) +
               Model(f + 69, -250, 150, 1700, 1 - 100.0 / 2100) +
               Model(f + 74, 250, 150, 200, 1 - 5.0 / 7 - 100.0 / 2100) +
               // The pillars' last step below 1 (j = 9: 488/5120 + 0.9) and the first at 1 (j = 10).
               Model(f + 48, 824, 9, z9, 488.0 / 5120 + 0.9) +
               Rot(f + 48, -Pi / 2, std::atan2(-z9, 406.0) + Pi / 2, 0) + Model(f + 49, -824, 9, z9, 488.0 / 5120 + 0.9) +
               Model(f + 50, 824, 9, z9 - 256, 1) +
               Picture(f + 75, 320, 150, -1.5, 0, 1, 200, -1) +
               std::vector<Row>{{0, f + 75, "bright_r", 145}, {0, f + 75, "bright_g", 182}, {0, f + 75, "bright_b", 231}} +
               Picture(f + 76, 270, 240, 2, Pi / 2, 1, 150, 255) + Picture(f + 77, 370, 240, 2, -Pi / 2, 1, 150, 255) +
               Box(f + 78, 0, 1, 30, true) + Count(f + 79);
    };
    struct Case {
        const char* name;
        int section_frame;
        float w0, w1;  // the offsets before the frame's step
        std::vector<Row> rows;
        float speed0, speed1;
    };
    const auto route = [&](double u) {
        return Camera(1, 0, 200 + 100 * std::cos(u * Pi / 1100), 0, Pi / 8 + std::sin(u * Pi / 2200) * Pi / 20, 0,
                      std::cos(u * Pi / 3000) * Pi / 10);
    };
    const double f = 0.5;  // d = 250 of the easing's 500
    const Case cases[] = {
        {"route", 3000, 998, 89.5f, Box(0, 0xFFFFFF, 0, 0, true) + route(3000) + corridor(1), 2, 10.5f},
        {"route later", 7000, 998, 89.5f, route(7000), 2, 10.5f},
        {"boss scene easing", 11750, 998.75f, 92.5f,
         Box(0, 0xFFFFFF, 0, 0, true) +
             Camera(1, 0, 200 + 100 * std::cos(11500 * Pi / 1100) * f, 0,
                    Pi / 8 + std::sin(11500 * Pi / 2200) * Pi / 20 * f, 0, std::cos(11500 * Pi / 3000) * Pi / 10 * f) +
             Model(1, 0, 200, 10000, 0.25) + Rot(1, 0, 1000 * Pi / 1100, 0) + corridor(2),
         1.25f, 7.5f},
        {"boss scene at rest", 12100, 999.5f, 95.5f,
         Camera(1, 0, 200, 0, Pi / 8, 0, 0) + Model(1, 0, 200, 10000, 0.6) + Rot(1, 0, 1000 * Pi / 1100, 0), 0.5f,
         4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Make(1, 7, 0, 1);
        b->section_frame = c.section_frame;
        b->work[0] = c.w0;
        b->work[1] = c.w1;
        const auto d = Frame(*b, 100);
        draw_table::Expect_rows(d, 0, c.rows, c.name);
        EXPECT_NEAR(b->work[5], c.speed0, 1e-5);
        EXPECT_NEAR(b->work[6], c.speed1, 1e-5);
        EXPECT_NEAR(b->work[0], 1000, 1e-3);
        EXPECT_NEAR(b->work[1], 100, 1e-3);
        if (c.section_frame >= 11500) {
            Expect_files(d, {{1, L"dat/img/stage/07_01.mqo"}, {2, L"dat/img/stage/07_00.mqo"}}, c.name);
        }
    }
}

// Stage part 100: a fixed camera wherever the route stands, the landmark turned on frame 1, the floor,
// the walls row by row, four colonnades one after another and layer 0 in four places.
TEST_F(Scenery_scenes, PartHundredCorridor) {
    auto b = Make(1, 100, 0, 1);
    Frame(*b, 1);
    for (float s : {1.0f, -2.0f}) {
        SCOPED_TRACE(s);
        b->route_move.x = 100.0f * s;
        b->route_move.y = 400.0f;
        const auto d = Frame(*b, 100);
        std::vector<Row> rows = Camera(0, 0, 50, 0, -Pi / 10000) + Model(0, -4000, 6000, 18000) +
                                Rot(0, Pi / 4, -Pi / 4, Pi / 4) + std::vector<Row>{{0, 0, "scale_x", 10}} +
                                Model(1, 0, 0, 6800, 200.0 / 5120) + Model(5, 0, 0, 6800 - 4096, 200.0 / 5120 + 0.8) +
                                Model(6, 0, 0, 6800 - 5120, 1) + Model(11, 1024, 0, 6800, 200.0 / 5120) +
                                Model(12, -1024, 0, 6800, 200.0 / 5120) + Model(29, 1024, 0, 6800 - 9216, 1) +
                                Model(30, -1024, 0, 6800 - 9216, 1);
        const double x[4] = {506, -506, 256, -256}, ref[4] = {406, -106, 406, -106};
        for (int c = 0; c < 4; ++c) {
            const int first = 31 + 15 * c;
            for (int j : {0, 1, 4, 5, 14}) {
                const double z = 3800 - 256 * j;
                rows = rows + Model(first + j, x[c], 118, z, j < 5 ? 200.0 / 2560 + 0.2 * j : 1) +
                       Rot(first + j, -Pi / 2, std::atan2(-z, ref[c]) + Pi / 2, 0);
            }
        }
        rows = rows + Picture(91, 320, 340, 1.5, 0, 0, 0, 255) + Picture(92, 320, 150, -1.5, 0, 0, 0, 255) +
               Picture(93, 270, 240, 2, Pi / 2, 0, 0, 255) + Picture(94, 370, 240, 2, -Pi / 2, 0, 0, 255) + Count(95);
        draw_table::Expect_rows(d, 0, rows, "part 100");
        Expect_files(d,
                     {{0, L"dat/img/stage/7_2.mqo"},
                      {1, L"dat/img/stage/7_0.mqo"},
                      {11, L"dat/img/stage/7_1.mqo"},
                      {31, L"dat/img/stage/2_2.mqo"},
                      {32, L"dat/img/stage/2_3.mqo"},
                      {91, L"dat/img/stage/00_00_2d.png"}},
                     "part 100");
    }
}

}  // namespace
