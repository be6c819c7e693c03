// The sceneries as a run reaches them: the boss sceneries of stage 6 after the route that leads to
// them (the scenery's frame counter far ahead of the section's clock), every stage part on its first
// drawn frame, the first-frame set-up at its last frame and the one after, each stage's route length
// where the camera and the boss section read it, and the timed switches at their frame and the frame
// before. Values are worked out by hand from the routines' rules; the play area is (120, 20),
// 400 x 440, so its centre is (320, 240).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../Draw_table.h"
#include "platform/Rnd.h"
#include "scenery/Back_3d.h"
#include "scenery/Scenery_fixture.h"

using namespace scenery_test;
using draw_table::Row;

namespace {

constexpr double Pi = 3.141592653589;

std::vector<Row> At(int draw, double x, double y, double z) {
    return {{0, draw, "pos_x", x, 1e-3}, {0, draw, "pos_y", y, 1e-3}, {0, draw, "pos_z", z, 1e-3}};
}
std::vector<Row> Field(int draw, const char* field, double want, double tol = 1e-5) {
    return {{0, draw, field, want, tol}};
}

class Scenery_reached : public Scenery {
protected:
    void TearDown() override {
        Scenery::TearDown();
        Rnd_Seed(4357);  // the generator's own seed before anyone seeds it
    }
    // Every model and layers 0 to 3 of the scenery on disk.
    std::unique_ptr<Back_3d> Make(int stage, int part, int character = 0, int practice = 0) {
        {
            Back_3d names(stage, part, character, 120.0f, 20.0f, 400.0f, 440.0f, practice);
            for (const std::wstring& n : names.Model_names(part)) Write_model(n);
            for (int i = 0; i < 4; ++i) Write_picture(names.Layer_path(part, i), 8, 8, 0xFFFFFFFFu);
        }
        Write_model(L"dat/img/stage/super_haniwa.mqo");
        return std::make_unique<Back_3d>(stage, part, character, 120.0f, 20.0f, 400.0f, 440.0f, practice);
    }
    static std::vector<test_control::Draw_call> Recorded(Back_3d& b) {
        test_control::Record_draws(true);
        b.Draw();
        std::vector<test_control::Draw_call> d = test_control::Draws();
        test_control::Record_draws(false);
        return d;
    }
    static Vec3 Scale_of(const Back_3d& b, int m) { return Model_of(b.models[std::size_t(m)])->scale; }
};

// The owner's part of a play frame as the stage controller does it: the scenery's frame counter goes
// up, a finished section starts the route move to the next row and restarts the section clock, the
// section clock is copied in, then the scenery draws.
struct Stage_run {
    Back_3d& b;
    int section_length;  // play frames of each route section
    int part_frame = 0;
    int row = 0;
    // One play frame; returns the draws when `record`.
    std::vector<test_control::Draw_call> Frame(bool record = false) {
        ++b.frame;
        if (row < b.route_len[std::size_t(b.stage)] && part_frame == section_length) {
            ++row;
            b.Start_route_move(0, row);
            part_frame = 0;
        }
        b.section_frame = part_frame;
        std::vector<test_control::Draw_call> d;
        test_control::Record_draws(record);
        b.Draw();
        if (record) d = test_control::Draws();
        test_control::Record_draws(false);
        ++part_frame;
        return d;
    }
    // Play frames until the scenery's frame counter stands at `frame` for the next draw.
    void Run_to(int frame) {
        while (b.frame + 1 < frame) Frame();
    }
};

// Stage 6 has five route rows. With sections of 150 frames the rows 0 to 4 take the scenery's frames
// 0 to 749, and the boss section (row 5) begins at frame 750 with its section clock at 0. Its fade
// runs 200 frames, so the approach scene last runs on frame 949 (the section's frame 199) and the boss
// scene takes over on frame 950. Boss 29's boss scene counts t from that last approach frame; every
// other clock of both sceneries is the scenery's frame counter.
TEST_F(Scenery_reached, BossTwentyNineAfterTheRoute) {
    auto b = Make(6, -1, 0, 0);
    Stage_run run{*b, 150};
    run.Run_to(850);
    // The approach in the boss section, frame 850 (section frame 100): ph(850 x 1.5 = 1275, 512) = 251;
    // the fade 1.275 x 100 = 127.5, so 127.
    const std::vector<test_control::Draw_call> approach = run.Frame(true);
    EXPECT_EQ(b->section_frame, 100);
    draw_table::Expect_rows(approach, 0,
                            At(1, 256, 256, 2000 - 251) + Field(1, "opacity", 251.0 / 2560) +
                                At(21, 0, 0, 2000 - 251) + Field(21, "opacity", 251.0 / 1024) +
                                Field(33, "alpha", 127, 0) + Field(33, "colour", 0, 0) +
                                std::vector<Row>{{0, -1, "count", 34}},
                            "approach in the boss section");
    run.Run_to(1050);
    const std::vector<test_control::Draw_call> d = run.Frame(true);
    ASSERT_EQ(b->frame, 1050);
    EXPECT_EQ(b->section_frame, 300);
    EXPECT_FLOAT_EQ(b->work[6], 949.0f);  // the last approach frame
    // Frame 1050: t = 1050 - 949 = 101. Towers at ph(2100, 8192) = 2100 and ph(4200, 8192) = 4200;
    // the columns turn by 1050 x pi/4000; the section's fade at work[5] = 300: 255 - 100 = 155.
    const double t = 101, sway = std::sin(t * Pi / 2500), twist = std::sin(t * Pi / 1500) * Pi / 20;
    const double turn = 1050 * Pi / 4000;
    const std::vector<Row> rows =
        Field(6, "cam_horizontal", sway * Pi / 10) + Field(6, "cam_twist", twist) +
        Field(0, "x", 320 - 90 * sway, 1e-3) + Field(0, "angle", twist) + Field(1, "x", 170 - 100 * sway, 1e-3) +
        Field(1, "angle", t * Pi / 5000) + Field(2, "angle", -t * Pi / 7000) + Field(3, "angle", -t * Pi / 5000) +
        Field(4, "angle", t * Pi / 7000) + At(6, 5000, 2500, 76800 - 2100) + Field(6, "opacity", 2100.0 / 24576) +
        At(46, 5000, 2000, 76800 - 4200) + Field(46, "opacity", 4200.0 / 24576) +
        Field(86, "rot_z", -turn) + Field(96, "rot_z", turn) +
        Field(129, "rot_z", (1050 - 1200) * (-Pi / 4000)) + Field(139, "rot_z", (1050 - 1200) * (Pi / 4000)) +
        Field(178, "alpha", 155, 0) + Field(178, "x2", 520, 0) + std::vector<Row>{{0, -1, "count", 179}};
    draw_table::Expect_rows(d, 0, rows, "boss 29 after the route");
}

TEST_F(Scenery_reached, BossThirtyAfterTheRoute) {
    auto b = Make(6, 1, 5, 0);  // character 5 sees the boss-30 scenery outside practice
    Stage_run run{*b, 150};
    // Row 3 (frames 450 to 599), its move over: frame 570. p = 5700 mod 400 = 100, q = 5700 mod 1200 =
    // 900; the model turns by pi/2 - pi/2 x 3/5 (the full row count of stage 6, 5).
    run.Run_to(570);
    const std::vector<test_control::Draw_call> approach = run.Frame(true);
    EXPECT_EQ(b->section_frame, 120);
    draw_table::Expect_rows(approach, 0,
                            Field(1, "x", 220, 1e-3) + Field(2, "x", 620, 1e-3) + Field(3, "rot_y", Pi / 5) +
                                Field(4, "x", 820, 1e-3) + Field(5, "x", -380, 1e-3) + Field(10, "alpha", 150, 0) +
                                std::vector<Row>{{0, -1, "count", 11}},
                            "approach on row 3");
    // The boss scene at frame 1075 (section frame 325): the light at (200 sin(1075 pi/300), -200,
    // 200 cos(1075 pi/300) + 3500); the wheel turned by 1075 x 2 pi/1000; the floors at
    // ph(1612.5, 1024) = 588 and ph(3225, 1024) = 153; the layers at 200 +- 50 cos(1075 pi/300); the
    // section's fade at work[5] = 325: 255 - 125 = 130.
    run.Run_to(1075);
    const std::vector<test_control::Draw_call> d = run.Frame(true);
    ASSERT_EQ(b->frame, 1075);
    const double w = std::cos(1075 * Pi / 300);
    draw_table::Expect_rows(d, 0,
                            Field(2, "rot_y", 1075 * 2 * Pi / 1000, 1e-4) + At(4, -1024, -250, 3000 + 588) +
                                Field(4, "opacity", 1.0 / 6 - 588.0 / 6144) + At(16, -1024, -150, 3000 + 153) +
                                Field(16, "opacity", 1.0 / 6 - 153.0 / 6144) +
                                Field(29, "alpha", int(200 + 50 * w), 0) + Field(30, "alpha", int(200 - 50 * w), 0) +
                                Field(36, "alpha", 130, 0) + std::vector<Row>{{0, -1, "count", 37}},
                            "boss 30 after the route");
    const auto light = plat::handle_get_as<plat::Point_light>(b->point_light, plat::Kind::Light);
    ASSERT_NE(light, nullptr);
    EXPECT_NEAR(light->pos.x, 200 * std::sin(1075 * Pi / 300), 1e-3);
    EXPECT_NEAR(light->pos.z, 200 * std::cos(1075 * Pi / 300) + 3500, 1e-3);
}

// Each stage part on the very first draw of a new scenery (frame -1, before any play frame): the
// phases of the frame counter are negative, so the rows stand a little farther away, and opacities
// below 0 or above 1 are held at the ends.
TEST_F(Scenery_reached, EveryPartOnItsFirstFrame) {
    struct Case {
        const char* name;
        int stage, part, character;
        std::vector<Row> rows;
    };
    const double w = std::sin(-0.6 * Pi / 600);  // part 2's sway at frame -1
    const Case cases[] = {
        // work[0] = 0 + 2.5 (stage 1 + 1.5) before the row: ph(2.5, 256) = 2.
        {"part 0", 1, 0, 0, At(1, 0, 0, 3500 - 2)},
        // ph(-1.5, 1024) = -1, ph(-3, 1024) = -3, ph(-2.5, 1024) = -2, ph(-1.5, 256) = -1.
        {"part 1", 1, 1, 0, At(1, 0, 0, 4801) + At(6, 0, -10, 4803) + At(11, 0, 0, 4802) + At(16, 0, 0, 3501)},
        // ph(-2.5, 256) = -2, ph(-3.5, 256) = -3.
        {"part 2", 1, 2, 0, At(1, -128, 128, 5502) + At(21, -128 - 256 * w - 512, -500, 4003)},
        {"part 3", 1, 3, 0, At(1, 0, 0, 14005)},     // ph(-5.5, 1024) = -5
        {"part 4", 1, 4, 0, At(1, -10000, 0, 30075)},  // ph(-75, 20480) = -75
        // ph(-3.5, 256) = -3; the near tiles' 1 - (-3)/256 is held at 1.
        {"part -1", 1, -1, 0, At(1, 0, 0, 3503) + Field(13, "opacity", 1) + Field(15, "opacity", 1)},
        // ph(-4.5, 256) = -4, ph(-4.5, 512) = -4.
        {"part -2", 1, -2, 0, At(1, 0, 0, 5504) + At(21, -2304, 64, 6504) + At(41, -2304, 64, 6760)},
        // ph(-5, 3072) = -5; the grid at ph(-261, 3072) = -261 and ph(251, 3072) = 251.
        {"part -3", 1, -3, 0, At(1, 0, 0, 14005) + At(2, -2000, 0, 14261) + At(3, -2000, 0, 13749)},
        // t = 499: 53 t = 26447, ph = 1871; q = ph(23347, 6144) = 4915, open by d = ph(20275, 6144) = 1843.
        {"part -4", 1, -4, 0, At(1, -2304, 0, 5129) + At(2, -2304 - 1843, 0, 5129) + At(3, -2304 + 1843, 0, 5129)},
        // ph(-20, 512) = -20 for the near row and the far one.
        {"part -5", 1, -5, 0, At(1, 0, 0, 2020) + At(17, 0, 0, 15360 - 20)},
        // ph(-10, 384) = -10; the column turned by -pi/1000.
        {"part 5", 1, 5, 0, At(1, 0, 1510, 400) + Field(1, "rot_y", -Pi / 1000)},
        // work[0] = 2: the floor at ph 2 (opacity 2/5120); the camera at the section's frame 0.
        {"part 7", 1, 7, 0,
         At(1, 0, 0, 9998) + Field(1, "opacity", 2.0 / 5120) + Field(1, "cam_y", 300, 1e-3) +
             Field(1, "cam_twist", Pi / 10)},
        // The camera at frame -1.
        {"part 8", 1, 8, 0, At(1, 0, 0, 9998) + Field(1, "cam_y", 200 + 100 * std::cos(-Pi / 1100), 1e-3)},
        // ph(-2, 1024) = -2: opacity -2/5120 held at 0.
        {"part 100", 1, 100, 0, At(1, 0, 0, 7002) + Field(1, "opacity", 0)},
        // ph(-1, 256) = -1: opacity -1/1280 held at 0.
        {"part 200", 10, 200, 0, At(1, 0, 0, 2501) + Field(1, "opacity", 0)},
        // ph(-1.5, 512) = -1: opacity -1/2560 held at 0.
        {"boss 29 approach", 6, -1, 0, At(1, 256, 256, 2001) + Field(1, "opacity", 0)},
        // p = (10 x -1) mod 400 = -10.
        {"boss 30 approach", 6, 1, 5, Field(1, "x", 330, 1e-3) + Field(2, "x", 730, 1e-3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Make(c.stage, c.part, c.character);
        ASSERT_EQ(b->frame, -1);
        draw_table::Expect_rows(Recorded(*b), 0, c.rows, c.name);
    }
}

// The first-frame set-up runs while the frame counter is at most its bound and not after: a scenery
// first drawn on the bound's frame is set up, one first drawn a frame later keeps the files' scale 1.
TEST_F(Scenery_reached, FirstFrameSetUpAtItsBoundAndNotAfter) {
    struct Case {
        const char* name;
        int stage, part, character, bound, model;
        Vec3 scale;
    };
    const Case cases[] = {
        {"part -2", 1, -2, 0, 1, 1, {0.5f, 0.5f, 0.5f}},
        {"part -3", 1, -3, 0, 1, 3, {0.5f, 0.5f, 0.5f}},
        {"part 7", 1, 7, 0, 1, 5, {3.5f, 1.5f, 1.5f}},
        {"part 8", 1, 8, 0, 1, 4, {6, 6, 6}},
        {"part 200", 10, 200, 0, 1, 2, {1.5f, 1, 1}},
        {"boss 29", 6, -1, 0, 1, 4, {32, 32, 32}},
        {"boss 30", 6, 1, 5, 1, 2, {20, 20, 20}},
    };
    for (const Case& c : cases) {
        for (int late : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (late ? " a frame late" : " on its bound"));
            auto b = Make(c.stage, c.part, c.character);
            b->frame = c.bound + late;
            b->Draw();
            const Vec3 s = Scale_of(*b, c.model);
            EXPECT_FLOAT_EQ(s.x, late ? 1.0f : c.scale.x);
            EXPECT_FLOAT_EQ(s.y, late ? 1.0f : c.scale.y);
            EXPECT_FLOAT_EQ(s.z, late ? 1.0f : c.scale.z);
        }
    }
    // Stage part -5 fills its point table up to frame 2: three draws for each of 30 points, then none.
    Singleton<m_ASync>::Get().loads_pending = 0;
    for (int f : {2, 3}) {
        auto b = Make(1, -5);
        b->frame = f;
        test_control::Reset_rnd_draws();
        b->Draw();
        EXPECT_EQ(test_control::Rnd_draws(), f == 2 ? 90u : 0u) << f;
    }
}

// The route length of each stage: the stage-part-0 camera reads n = rows - 1 (at route row 2 its height
// is 200 + 480 x 2 / n), and the boss section is the row equal to the row count (stage part -5 fades
// there with the boss present: 255 - 1.275 = 253.725, so shade 253; a row before it stays white).
// Stage part 0 also takes the stage's colours, model and scroll speed (stage + 1.5; stage 7 the
// route row + 1.5).
TEST_F(Scenery_reached, RouteLengthColoursAndSpeedOfEachStage) {
    struct Case {
        int stage, rows;
        unsigned fill, tint;
        const wchar_t* model;
        float speed;
    };
    const Case cases[] = {
        {1, 5, 0x8CBEDC, 255, L"dat/img/stage/01_00.mqo", 2.5f},
        {2, 8, 0x8CBEDC, 255, L"dat/img/stage/01_00.mqo", 3.5f},
        {3, 11, 0x8CBEDC, 255, L"dat/img/stage/01_00.mqo", 4.5f},
        {4, 14, 0x754972, 0, L"dat/img/stage/12_00.mqo", 5.5f},
        {5, 17, 0x754972, 0, L"dat/img/stage/12_00.mqo", 6.5f},
        {6, 5, 0x754972, 0, L"dat/img/stage/12_00.mqo", 7.5f},
        {7, 20, 0xFAFAFA, 250, L"dat/img/stage/13_00.mqo", 3.5f},  // |r| + 1.5 at row 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        auto b = Make(c.stage, 0);
        b->frame = 100;
        b->route_move.y = 200.0f;
        const double n = c.rows - 1;
        const auto d = Recorded(*b);
        draw_table::Expect_rows(d, 0,
                                Field(0, "colour", c.fill, 0) + Field(1, "cam_y", 200 + 480 * 2 / n, 1e-2) +
                                    Field(1, "fog_r", c.fill >> 16, 0) + Field(16, "bright_r", c.tint, 0) +
                                    Field(17, "bright_b", c.tint, 0),
                                "part 0");
        ASSERT_GT(d.size(), 1u);
        EXPECT_EQ(d[1].file, c.model);
        EXPECT_FLOAT_EQ(b->work[0], c.speed);
        if (c.stage == 7) {
            EXPECT_FLOAT_EQ(b->work[5], c.speed);
        }

        for (int before : {1, 0}) {
            auto m = Make(c.stage, -5);
            m->Start_route_move(0, c.rows - before);
            m->boss_present = 1;
            m->frame = 100;
            const unsigned shade = before ? 255 : 253;
            draw_table::Expect_rows(Recorded(*m), 0, Field(0, "colour", shade * 0x10101u, 0),
                                    before ? "part -5 a row before the boss" : "part -5 in the boss section");
            EXPECT_FLOAT_EQ(m->work[4], before ? 0.0f : 1.0f);
        }
    }
}

// Timed switches at their frame and the frame before, and objects exactly on a wrap.
TEST_F(Scenery_reached, SwitchesAtTheirFrameAndTheFrameBefore) {
    struct Case {
        const char* name;
        int stage, part;
        int section_frame, frame;
        float s;
        std::vector<float> work;
        std::vector<Row> rows;
        std::vector<std::pair<int, float>> work_after = {};
    };
    const Case cases[] = {
        // Part 7's route ends at section frame 11499: the corridor starts at draw 1 (no landmark).
        {"part 7 at 11499", 1, 7, 11499, 100, 0, {}, At(1, 0, 0, 10000 - 2), {{5, 2.0f}, {6, 10.5f}}},
        // At 11500 the landmark comes first, invisible (d = 0).
        {"part 7 at 11500", 1, 7, 11500, 100, 0, {}, At(1, 0, 200, 10000) + Field(1, "opacity", 0),
         {{5, 2.0f}, {6, 10.5f}}},
        // d = 499: still slowing, 2 - 1.497 and 10.5 - 5.988; the camera nearly at rest (f = 1/500).
        {"part 7 at 11999", 1, 7, 11999, 100, 0, {},
         Field(1, "cam_y", 200 + 100 * std::cos(11500 * Pi / 1100) / 500, 1e-3) + Field(1, "opacity", 0.499),
         {{5, 0.503f}, {6, 4.512f}}},
        {"part 7 at 12000", 1, 7, 12000, 100, 0, {}, Field(1, "cam_y", 200, 1e-4) + Field(1, "opacity", 0.5),
         {{5, 0.5f}, {6, 4.5f}}},
        // The landmark's opacity 0.001 d: 0.999 at d = 999, 1 at 1000, and 1.001 a frame later held at 1.
        {"part 7 at 12499", 1, 7, 12499, 100, 0, {}, Field(1, "opacity", 0.999), {{5, 0.5f}, {6, 4.5f}}},
        {"part 7 at 12500", 1, 7, 12500, 100, 0, {}, Field(1, "opacity", 1), {{5, 0.5f}, {6, 4.5f}}},
        {"part 7 at 12501", 1, 7, 12501, 100, 0, {}, Field(1, "opacity", 1), {{5, 0.5f}, {6, 4.5f}}},
        // Part -5 in practice: work[4] 199 gives shade int(255 - 253.725) = 1, 200 gives 0.
        {"part -5 shade at 199", 1, -5, 0, 100, 0, {0, 0, 0, 0, 198}, Field(0, "colour", 0x010101, 0)},
        {"part -5 shade at 200", 1, -5, 0, 100, 0, {0, 0, 0, 0, 199}, Field(0, "colour", 0, 0)},
        // Part -4 one whole lane on: ph(2304, 2304) = 0 puts the camera back on x 0, turned by -pi.
        {"part -4 one lane on", 1, -4, 0, 100, 1, {}, Field(1, "cam_x", 0, 1e-4) + Field(1, "cam_twist", -Pi)},
        // Part 200 at frame 256: ph(256, 256) = 0, the floor's first tile exactly at 2500, opacity 0;
        // one frame before, ph 255: 2245 and 255/1280.
        {"part 200 at frame 256", 10, 200, 0, 256, 0, {}, At(1, 0, 0, 2500) + Field(1, "opacity", 0)},
        {"part 200 at frame 255", 10, 200, 0, 255, 0, {}, At(1, 0, 0, 2245) + Field(1, "opacity", 255.0 / 1280)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Make(c.stage, c.part, 0, c.part == -5 ? 1 : 0);
        b->frame = c.frame;
        b->section_frame = c.section_frame;
        b->route_move.x = 100.0f * c.s;
        for (std::size_t i = 0; i < c.work.size(); ++i) b->work[i] = c.work[i];
        draw_table::Expect_rows(Recorded(*b), 0, c.rows, c.name);
        for (const auto& [i, v] : c.work_after) EXPECT_NEAR(b->work[std::size_t(i)], v, 1e-4) << "work " << i;
    }
}

// The figure scene over a stage part's scenery, at its switch frames and the frames before: nothing
// while figure_frame is below 240; from 240 it rises from (0, -1000, 340) by 16.666666 a frame
// turning by pi/15; from 300 it rests at (0, 0, 350) unturned. Its camera stands at (0, 300, 100)
// looking down by pi/3 (single precision) in fog from 300 to 400.
TEST_F(Scenery_reached, FigureSceneAtItsSwitchFrames) {
    struct Case {
        int figure_frame;
        std::vector<Row> rows;  // of the figure's draws
    };
    const std::vector<Row> view = Field(0, "cam_x", 0, 1e-4) + Field(0, "cam_y", 300, 1e-4) +
                                  Field(0, "cam_z", 100, 1e-4) +
                                  Field(0, "cam_vertical", static_cast<float>(Pi / 3), 1e-6) +
                                  Field(0, "fov", 1.0472) + Field(0, "fog_on", 1, 0) +
                                  Field(0, "fog_start", 300, 1e-4) + Field(0, "fog_end", 400, 1e-4);
    const Case cases[] = {
        {239, {{0, -1, "count", 0}}},
        {240, At(0, 0, -1000, 340) + Field(0, "rot_y", 0) + view + std::vector<Row>{{0, -1, "count", 1}}},
        {241, At(0, 0, 16.666666 - 1000, 340) + Field(0, "rot_y", Pi / 15)},
        // 59 frames on: 59 x 16.666666 - 1000 = -16.666706; 59 pi / 15.
        {299, At(0, 0, 59 * 16.666666 - 1000, 340) + Field(0, "rot_y", 59 * Pi / 15, 1e-4)},
        {300, At(0, 0, 0, 350) + Field(0, "rot_y", 0) + view},
    };
    auto b = Make(1, 0);
    b->frame = 100;
    b->spell_value = 1;
    b->boss_kind = 22;
    b->boss_phase = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure_frame);
        b->figure_frame = c.figure_frame;
        test_control::Record_draws(true);
        b->Draw();
        const std::vector<test_control::Draw_call> figure = draw_table::Of_file(L"super_haniwa.mqo");
        test_control::Record_draws(false);
        draw_table::Expect_rows(figure, 0, c.rows, "figure");
        EXPECT_EQ(b->figure_frame, c.figure_frame + 1);
    }
}

// The boss-section fade past its end, for boss 29 and boss 30 (character 5 sees it outside
// practice): at work[5] = c from 200 on the box's value is int(255 - (c - 200)): 1 at 454, 0 at 455,
// and below 0 from 456 on, which the library holds at 0. The boss section starts at frame 750 (five
// rows of 150 frames), so work[5] = frame - 750.
TEST_F(Scenery_reached, BossSectionFadeHeldAtZero) {
    for (const auto& [part, character] : {std::pair{-1, 0}, std::pair{1, 5}}) {
        auto b = Make(6, part, character, 0);
        Stage_run run{*b, 150};
        for (const auto& [frame, alpha] : {std::pair{1204, 1}, std::pair{1205, 0}, std::pair{1206, 0}}) {
            SCOPED_TRACE("part " + std::to_string(part) + ", frame " + std::to_string(frame));
            run.Run_to(frame);
            const std::vector<test_control::Draw_call> d = run.Frame(true);
            ASSERT_EQ(b->frame, frame);
            ASSERT_FALSE(d.empty());
            const test_control::Draw_call& fade = d.back();
            EXPECT_EQ(fade.op, "box");
            EXPECT_EQ(fade.xy, (std::vector<float>{120, 20, 520, 460}));
            EXPECT_EQ(fade.fill, 1);
            EXPECT_EQ(fade.blend_mode, 1);
            EXPECT_EQ(fade.blend_value, alpha);
            EXPECT_FLOAT_EQ(b->work[5], static_cast<float>(frame - 750 + 1));
        }
    }
}

}  // namespace
