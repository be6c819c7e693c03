// What the ending and the staff roll draw, from tables worked out by hand: the ending's bands and
// its fade from white, the staff roll's moving frame, its credit lines, sparks and fireflies.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../Draw_table.h"
#include "Menu_fixture.h"
#include "menus/ED_main.h"
#include "menus/STAFF_main.h"

namespace {

using draw_table::Row;
using Closing_draws = Menu_test;

using draw_table::Recorded;

// The draws that are boxes of that colour.
std::vector<test_control::Draw_call> Boxes(const std::vector<test_control::Draw_call>& all, int colour) {
    std::vector<test_control::Draw_call> out;
    for (const auto& d : all)
        if (d.op == "box" && d.colour == colour) out.push_back(d);
    return out;
}

// The ending: its picture, the two dark bands behind the text, and the white that fades out over
// 200 frames.
TEST_F(Closing_draws, EndingBandsAndFadeFromWhite) {
    Recording_changer ch;
    ED_main ed(&ch, 0, 10);
    ed.Initialize();
    for (int f = 1; f <= 200; ++f) {
        ed.Update();
        if (f != 1 && f != 100 && f != 199 && f != 200) continue;
        const auto d = Recorded([&] { ed.Draw(); });
        const auto black = Boxes(d, 0), white = Boxes(d, 0xFFFFFF);
        ASSERT_EQ(black.size(), 2u) << f;
        draw_table::Expect_rows(black, f,
                                {{f, 0, "x", 0}, {f, 0, "y", 390}, {f, 0, "x2", 640}, {f, 0, "y2", 480},
                                 {f, 0, "alpha", 180}, {f, 0, "blend", 1}, {f, 0, "fill", 1}, {f, 1, "y", 390},
                                 {f, 1, "y2", 410}, {f, 1, "alpha", 100}},
                                "ending bands");
        ASSERT_EQ(white.size(), 1u) << f;
        const double fade = f == 1 ? 253 : f == 100 ? 127 : f == 199 ? 1 : 0;
        draw_table::Expect_rows(white, f, {{f, 0, "alpha", fade}, {f, 0, "x2", 640}, {f, 0, "y2", 480}}, "fade");
        EXPECT_EQ(d.front().op, "image") << "the picture comes first";
        EXPECT_EQ(d.front().xy, (std::vector<float>{0, 0}));
    }
    ed.Finalize();
}

// The staff roll's frame moves by its table's steps each drawn frame (30 times as far while decide
// is held) and starts over at the bottom-right corner on the first frames.
TEST_F(Closing_draws, StaffRollFrameTable) {
    Recording_changer ch;
    STAFF_main s(&ch);
    s.Initialize();
    const struct {
        int t;
        bool held;
        float dx, dy, dw, dh;
    } rows[] = {
        {500, false, -0.45f, -0.4f, 0.3f, 0.2f},   {1199, false, -0.45f, -0.4f, 0.3f, 0.2f},
        {1200, false, -0.15f, 0.2f, 0.02f, -0.1f}, {2199, false, -0.15f, 0.2f, 0.02f, -0.1f},
        {2200, false, 0.2f, 0, -0.01f, 0.4f},      {2500, false, 0.1f, 0.15f, -0.3f, -0.4f},
        {3100, false, 0.25f, 0.1f, -0.1f, 0.05f},  {4300, false, -0.12f, 0, -0.02f, 0},
        {5000, false, 0, -0.2f, 0, 0},             {5999, false, 0, -0.2f, 0, 0},
        {6000, false, 0, 0, 0, 0},                 {500, true, -13.5f, -12, 9, 6},
        {2500, true, 3, 4.5f, -9, -12},
    };
    for (const auto& r : rows) {
        s.t = r.t;
        s.play = 0;  // no burst: only the frame is looked at
        s.frame_x = 300;
        s.frame_y = 200;
        s.frame_w = 100;
        s.frame_h = 50;
        Hold(r.held ? std::initializer_list<int>{4} : std::initializer_list<int>{});
        const auto d = Recorded([&] { s.Draw(); });
        const std::string at = "t " + std::to_string(r.t) + (r.held ? " held" : "");
        EXPECT_NEAR(s.frame_x, 300 + r.dx, 1e-4) << at;
        EXPECT_NEAR(s.frame_y, 200 + r.dy, 1e-4) << at;
        EXPECT_NEAR(s.frame_w, 100 + r.dw, 1e-4) << at;
        EXPECT_NEAR(s.frame_h, 50 + r.dh, 1e-4) << at;
        const auto outer = Boxes(d, 0xFFFFFF), inner = Boxes(d, 0x3737FF);
        ASSERT_EQ(inner.size(), 1u) << at;
        ASSERT_FALSE(outer.empty()) << at;
        const auto& o = outer.front();
        draw_table::Expect_rows({o, inner[0]}, 0,
                                {{0, 0, "x", std::floor(300 + r.dx)}, {0, 0, "y", std::floor(200 + r.dy)},
                                 {0, 0, "x2", std::floor(400 + r.dx + r.dw), 1}, {0, 0, "blend", 9},
                                 {0, 0, "alpha", 150}, {0, 1, "x", std::floor(302 + r.dx)},
                                 {0, 1, "y", std::floor(202 + r.dy)}, {0, 1, "y2", std::floor(248 + r.dy + r.dh), 1}},
                                at);
    }
    s.t = 1;
    Hold();
    s.Draw();
    EXPECT_EQ(s.frame_x, 640.0f);
    EXPECT_EQ(s.frame_y, 480.0f);
    EXPECT_EQ(s.frame_w, 0.0f);
    EXPECT_EQ(s.frame_h, 0.0f);
    s.Finalize();
}

// Credit lines by their timetable, each centred at its place, fading in over its first 200 frames
// and out over its last 200; sparks left at the point; fireflies from the corners, drawn twice.
// The white over the opening fades at 255 - 2.55 t, the black over the close rises at 1.275 x
// (t - 6200): the screen is clear of white at t = 100 and fully black at t = 6400, not a frame later.
TEST_F(Closing_draws, StaffRollOpeningWhiteAndClosingBlack) {
    Recording_changer ch;
    STAFF_main s(&ch);
    s.Initialize();
    const int white = Gfx_Make_color(255, 255, 255), black = Gfx_Make_color(0, 0, 0);
    const struct {
        int t;
        int colour;
        int alpha;  // of the last box of that colour over the whole screen; -1 none
    } rows[] = {
        {0, white, 255},     // 255 - 0
        {20, white, 204},    // 255 - 51
        {99, white, 2},      // 255 - 252.45 = 2.55
        {100, white, -1},
        {6199, black, 100},  // only the tunnel's dimming, alpha 100
        {6201, black, 1},    // 1.275
        {6240, black, 51},   // 1.275 x 40 = 51
        {6399, black, 253},  // 1.275 x 199 = 253.725
        {6400, black, 255},  // 1.275 x 200 = 255
        {6420, black, 255},  // 280.5, held at 255
    };
    for (const auto& r : rows) {
        s.t = r.t;
        int alpha = -1;
        for (const auto& d : Boxes(Recorded([&] { s.Draw(); }), r.colour))
            if (d.xy == std::vector<float>{0, 0, 640, 480}) alpha = d.blend_value;
        EXPECT_EQ(alpha, r.alpha) << "t = " << r.t;
    }
}

// A credit line starts at age 0 and ages in the frame it starts, so it lives exactly its duration:
// line 0 (start 300, duration 600) is live from the frame t reaches 300 to its 600th frame.
TEST_F(Closing_draws, StaffRollCreditLivesItsDurationFromAgeZero) {
    Recording_changer ch;
    STAFF_main s(&ch);
    s.Initialize();
    Hold();
    s.t = 299;
    s.Update();
    s.Update();  // t reaches 300: started at 0, one frame old
    ASSERT_EQ(s.shown_lines, 1);
    EXPECT_EQ(s.credits[0].active, 1);
    EXPECT_EQ(s.credits[0].age, 1);
    for (int k = 0; k < 598; ++k) s.Update();
    EXPECT_EQ(s.credits[0].active, 1);  // age 599, its last frame
    EXPECT_EQ(s.credits[0].age, 599);
    s.Update();
    EXPECT_EQ(s.credits[0].active, 0);  // age 600 = its duration
}

TEST_F(Closing_draws, StaffRollCreditsSparksAndFireflies) {
    Recording_changer ch;
    STAFF_main s(&ch);
    s.Initialize();
    Hold();
    s.Update();  // t = 0: a spark at the point
    auto d = Recorded([&] { s.Draw(); });
    std::vector<test_control::Draw_call> sparks;
    for (const auto& c : d)
        if (c.op == "rotated" && c.blend_mode == GFX_BLEND_ADD) sparks.push_back(c);
    ASSERT_EQ(sparks.size(), 1u);
    draw_table::Expect_rows(sparks, 0,
                            {{0, 0, "x", 640}, {0, 0, "y", 480}, {0, 0, "alpha", 196}, {0, 0, "scale", 0.984, 1e-5}},
                            "spark");

    // Line 0 starts when the roll reaches frame 300, line 1 at 1000.
    s.t = 299;
    s.Update();
    EXPECT_EQ(s.shown_lines, 0);
    s.Update();
    EXPECT_EQ(s.shown_lines, 1);
    for (int k = 0; k < 20; ++k) s.Update();
    for (auto& f : s.fireflies) f.active = 0;
    for (auto& p : s.sparks) p.active = 0;
    const auto credit = [&](int age) {
        s.credits[0].age = age;
        std::vector<test_control::Draw_call> out;
        for (const auto& c : Recorded([&] { s.Draw(); }))
            if (c.op == "rotated" && c.blend_mode == GFX_BLEND_ALPHA) out.push_back(c);
        return out;
    };
    const struct {
        int age;
        double alpha;
    } fades[] = {{100, 127}, {199, 253}, {300, 255}, {500, 127}, {599, 1}};
    for (const auto& f : fades) {
        const auto c = credit(f.age);
        ASSERT_EQ(c.size(), 1u) << f.age;
        draw_table::Expect_rows(c, 0,
                                {{0, 0, "x", 220}, {0, 0, "y", 140}, {0, 0, "alpha", f.alpha}},
                                "credit 0 age " + std::to_string(f.age));
    }

    // Fireflies: five from the corners every third roll frame from 200, each drawn twice.
    for (auto& f : s.fireflies) f.active = 0;
    s.t = 202;
    s.Update();
    EXPECT_EQ(std::count_if(s.fireflies.begin(), s.fireflies.end(), [](const auto& f) { return f.active != 0; }), 0);
    s.t = 300;
    s.Update();
    std::vector<const STAFF_main::Firefly*> live;
    for (const auto& f : s.fireflies)
        if (f.active != 0) live.push_back(&f);
    ASSERT_EQ(live.size(), 5u);
    const float corners[5][2] = {{0, 0}, {0, 480}, {640, 0}, {640, 480}, {0, 0}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(live[std::size_t(k)]->x, corners[k][0], 1.31) << k;  // one step of at most 1.3 px
        EXPECT_NEAR(live[std::size_t(k)]->y, corners[k][1], 1.31) << k;
        EXPECT_EQ(live[std::size_t(k)]->age, 1);
    }
    for (auto& p : s.sparks) p.active = 0;
    d = Recorded([&] { s.Draw(); });
    std::vector<test_control::Draw_call> flies;
    for (const auto& c : d)
        if (c.op == "rotated" && c.blend_mode == GFX_BLEND_ADD) flies.push_back(c);
    ASSERT_EQ(flies.size(), 10u);
    for (int k = 0; k < 5; ++k) {
        const auto& f = *live[std::size_t(k)];
        const std::string at = "firefly " + std::to_string(k);
        draw_table::Expect_rows(flies, 0,
                                {{0, 2 * k, "x", f.x}, {0, 2 * k, "y", f.y}, {0, 2 * k, "blend", 2},
                                 {0, 2 * k + 1, "x", f.x}, {0, 2 * k + 1, "scale", f.scale, 1e-6},
                                 {0, 2 * k + 1, "angle", f.angle, 1e-9},
                                 {0, 2 * k + 1, "alpha", double(int(f.glow) / 2), 1}},
                                at);
    }
    s.Finalize();
}

// The staff roll's tunnel at roll frame 1000: three groups under cameras a third of a turn apart,
// each of fifteen rings, fifteen tiles and two far pieces.
TEST_F(Closing_draws, StaffRollTunnel) {
    std::filesystem::create_directories(dir / "dat/img/staff");
    for (const char* name : {"00_00", "01_00", "02_00"})
        std::ofstream(dir / "dat/img/staff" / (std::string(name) + ".mqo"))
            << "Metasequoia Document\nFormat Text Ver 1.0\nMaterial 1 {\n\t\"w\" col(1 1 1 1)\n}\n"
               "Object \"t\" {\n\tvertex 3 {\n\t\t0 0 0\n\t\t10 0 0\n\t\t0 10 0\n\t}\n"
               "\tface 1 {\n\t\t3 V(0 1 2) M(0)\n\t}\n}\nEof\n";
    Recording_changer ch;
    STAFF_main s(&ch);
    s.Initialize();
    s.t = 1000;
    s.play = 0;
    Hold();
    std::vector<test_control::Draw_call> models;
    for (const auto& c : Recorded([&] { s.Draw(); }))
        if (c.op == "model") models.push_back(c);
    ASSERT_EQ(models.size(), 96u);
    const double twist = 0.0013962634 * 1000, third = 2 * 3.141592653589 / 3;
    for (int g = 0; g < 3; ++g) {
        const int o = 32 * g;
        const std::string at = "group " + std::to_string(g);
        draw_table::Expect_rows(models, 0,
                                {{0, o, "cam_twist", twist + g * third, 1e-5}, {0, o, "cam_x", 0}, {0, o, "cam_z", 100},
                                 {0, o, "cam_vertical", 0}, {0, o, "fog_on", 1}, {0, o, "fog_start", 150},
                                 {0, o, "fog_end", 300}, {0, o, "fov", 2.0944, 1e-4}, {0, o, "centre_x", 320},
                                 {0, o, "pos_x", 0}, {0, o, "pos_y", -300}, {0, o, "pos_z", 3250},
                                 {0, o + 14, "pos_z", 3250 - 256 * 14}, {0, o + 15, "pos_z", 642},
                                 {0, o + 29, "pos_z", 642 - 64 * 14}, {0, o + 30, "pos_z", 1250},
                                 {0, o + 30, "scale_x", 0.05, 1e-6}, {0, o + 31, "pos_z", 226},
                                 {0, o + 31, "scale_z", 0.05, 1e-6}},
                                at);
        EXPECT_EQ(models[std::size_t(o)].img, s.models[0]) << at;
        EXPECT_EQ(models[std::size_t(o + 15)].img, s.models[1]) << at;
        EXPECT_EQ(models[std::size_t(o + 30)].img, s.models[2]) << at;
    }
    s.Finalize();
}

}  // namespace
