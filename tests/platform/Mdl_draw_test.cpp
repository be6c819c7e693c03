/*
 * Loads small models through the Mdl_ calls, draws them and checks the result by reading pixels
 * back, by looking at the state structs or by return codes. The meshes are written as Metasequoia
 * text into a temporary directory that serves as game root, then loaded by name. Camera, lights,
 * fog, clip, target and brightness are global state, so the fixture puts them to known values
 * before a test and most of them back after it. Colours and depths stay until the screen is
 * cleared, which is why the cases inside a test clear before they draw. Expected positions come
 * from one projection rule: an offset in units times f / depth gives pixels, with f about 415.7 at
 * the usual field of view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Gfx.h"
#include "platform/Mdl.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Model.h"
#include "platform/detail/Raster.h"

namespace {

// Emission alone, with no diffuse or ambient part: the quad shows full white whatever the lights
// do, so tests that are not about lighting can compare exact colours.
constexpr const char* kFlat_white = R"("flat" col(1 1 1 1) dif(0) amb(0) emi(1))";
// Diffuse alone: whatever brightness appears comes from a light, and with no light the quad is
// black.
constexpr const char* kMatte_white = R"("matte" col(1 1 1 1) dif(1) amb(0) emi(0))";

// A square of side 2 x half in the z = 0 plane, facing the camera, with the picture upright.
std::string quad_mqo(float half, const std::string& material) {
    // The corners go clockwise from the top left as the camera sees them, and the UV pairs follow
    // the same order, so texel (0, 0) appears at the top left. Only the material line varies; face
    // and UV stay the same.
    std::ostringstream o;
    o << "Metasequoia Document\nFormat Text Ver 1.0\n\nMaterial 1 {\n\t" << material << "\n}\n"
      << "Object \"quad\" {\n\tvertex 4 {\n"
      << "\t\t" << -half << ' ' << half << " 0\n"
      << "\t\t" << half << ' ' << half << " 0\n"
      << "\t\t" << half << ' ' << -half << " 0\n"
      << "\t\t" << -half << ' ' << -half << " 0\n\t}\n"
      << "\tface 1 {\n\t\t4 V(0 1 2 3) M(0) UV(0 0 1 0 1 1 0 1)\n\t}\n}\nEof\n";
    return o.str();
}

// A cube of side 100 around the origin, wound so that its faces look outwards. Having both a
// diffuse and an ambient part, faces turned away from the light stay visible but get another shade
// than lit ones.
std::string cube_mqo() {
    return "Metasequoia Document\nFormat Text Ver 1.1\nMaterial 1 {\n\t\"m\" col(1 1 1 1) dif(0.8) amb(0.6) "
           "emi(0)\n}\nObject \"cube\" {\n\tvertex 8 {\n"
           "\t\t-50 -50 -50\n\t\t50 -50 -50\n\t\t50 50 -50\n\t\t-50 50 -50\n"
           "\t\t-50 -50 50\n\t\t50 -50 50\n\t\t50 50 50\n\t\t-50 50 50\n\t}\n"
           "\tface 6 {\n\t\t4 V(0 1 2 3) M(0)\n\t\t4 V(5 4 7 6) M(0)\n\t\t4 V(4 0 3 7) M(0)\n"
           "\t\t4 V(1 5 6 2) M(0)\n\t\t4 V(3 2 6 7) M(0)\n\t\t4 V(4 5 1 0) M(0)\n\t}\n}\nEof\n";
}

// Drops the top byte, so comparisons and the "is it lit" test depend on colour alone and a black
// pixel gives 0.
std::uint32_t rgb(int x, int y) { return test_control::Pixel(x, y) & 0xFFFFFFu; }

// The tolerance holds for each channel by itself and is inclusive: with tol 2 a wanted 132 accepts
// 130 to 134. It absorbs rounding in blending, fog and lighting.
void expect_rgb_near(std::uint32_t got, int r, int g, int b, int tol, const std::string& what) {
    const int gr = static_cast<int>((got >> 16) & 0xFF), gg = static_cast<int>((got >> 8) & 0xFF),
              gb = static_cast<int>(got & 0xFF);
    EXPECT_TRUE(std::abs(gr - r) <= tol && std::abs(gg - g) <= tol && std::abs(gb - b) <= tol)
        << what << ": got (" << gr << ", " << gg << ", " << gb << ") want (" << r << ", " << g << ", " << b << ")";
}

// Gives a test its own directory and a known 3D and 2D state. Both are process-wide, so without
// this the outcome would depend on which tests ran before.
class Mdl_scene : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/mdl_draw_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        test_control::Set_game_root(dir);
        plat::reset_3d_state();
        Gfx_Set_target(-2);
        Gfx_Set_blend(0, 0);
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_clip(0, 0, 640, 480);
        Gfx_Set_sampling(0);
        // Comes last, when the target is the screen and the clip is full, so the body starts with
        // black pixels and no depths from an earlier test.
        Gfx_Clear_screen();
    }
    // Runs also when an ASSERT has ended the body early, so a failed test does not hand its clip,
    // brightness or target to the next one. The game root moves away from the directory before the
    // directory is removed.
    void TearDown() override {
        plat::reset_3d_state();
        Gfx_Set_target(-2);
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_clip(0, 0, 640, 480);
        test_control::Set_game_root(".");
        std::string cmd = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    int load(const std::string& name, const std::string& body) {
        // The stream is a temporary that dies at the end of this statement. That flushes and
        // closes the file before Mdl_Load opens it; a named stream could still hold the text in
        // its buffer.
        std::ofstream(dir + "/" + name, std::ios::binary) << body;
        int m = Mdl_Load(plat::from_utf8(name).c_str());
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return the handle.
        EXPECT_GT(m, 0) << name;
        return m;
    }
    int quad(float half, const std::string& material = kFlat_white) {
        // The counter lives across tests and gives each quad a file name of its own, so two quads
        // in one test cannot overwrite or stand in for each other.
        static int n = 0;
        return load("quad" + std::to_string(n++) + ".mqo", quad_mqo(half, material));
    }
    static void fill_screen(std::uint32_t c) {
        // Writes colours only, straight into the buffer and past clip and blending. Depths are
        // left alone, so a caller that needs fresh ones clears first.
        for (std::uint32_t& p : plat::back_buffer().px) p = c;
    }
    // Centre of the pixels that are not black, and how many there are.
    static int lit_centroid(float& cx, float& cy) {
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (rgb(x, y) != 0) {
                    // Counts from pixel centres. A shape covering columns 319 and 320 gives (319.5
                    // + 320.5) / 2 = 320, the screen centre, where whole indices would give 319.5.
                    sx += x + 0.5;
                    sy += y + 0.5;
                    ++n;
                }
        // With nothing lit there is no centre: both coordinates become -1 and the count 0, which
        // avoids a division by zero and lets callers test for an empty picture.
        cx = n ? static_cast<float>(sx / n) : -1.0f;
        cy = n ? static_cast<float>(sy / n) : -1.0f;
        return n;
    }
};

TEST_F(Mdl_scene, CameraAndPerspectivePlaceAPointAsDocumented) {
    // 240 / tan(0.5236) is about 415.7. A point 50 units to the right at depth 100 then lands
    // 415.7 * 0.5, about 208 pixels, right of the centre, and one 20 units up lands about 83 rows
    // above it.
    const float f = 240.0f / std::tan(1.0472f / 2);  // vertical field of view over the 480 rows
    struct Case {
        const char* what;
        Vec3 cam;
        float vertical, horizontal, twist, fov;
        float centre_x, centre_y;
        Vec3 point;
        float want_x, want_y;
    };
    const Case cases[] = {
        {"ahead lands on the centre", {0, 0, 0}, 0, 0, 0, 1.0472f, 320, 240, {0, 0, 100}, 320, 240},
        {"the centre can move", {0, 0, 0}, 0, 0, 0, 1.0472f, 100, 50, {0, 0, 100}, 100, 50},
        {"+x is right", {0, 0, 0}, 0, 0, 0, 1.0472f, 320, 240, {50, 0, 100}, 320 + f * 0.5f, 240},
        {"+y is up", {0, 0, 0}, 0, 0, 0, 1.0472f, 320, 240, {0, 20, 100}, 320, 240 - f * 0.2f},
        {"looking down moves it up", {0, 0, 0}, 0.2f, 0, 0, 1.0472f, 320, 240, {0, 0, 100}, 320,
         240 - f * std::tan(0.2f)},
        {"turning right moves it left", {0, 0, 0}, 0, 0.2f, 0, 1.0472f, 320, 240, {0, 0, 100},
         320 - f * std::tan(0.2f), 240},
        {"twist turns the picture clockwise", {0, 0, 0}, 0, 0, 0.3f, 1.0472f, 320, 240, {50, 0, 100},
         320 + f * 0.5f * std::cos(0.3f), 240 + f * 0.5f * std::sin(0.3f)},
        {"camera position", {0, 20, 0}, 0, 0, 0, 1.0472f, 320, 240, {0, 0, 100}, 320, 240 + f * 0.2f},
        {"very wide view", {0, 0, 0}, 0, 0, 0, 0.8f * 3.14159265f, 320, 240, {50, 0, 100},
         320 + 240.0f / std::tan(0.4f * 3.14159265f) * 0.5f, 240},
    };
    // Four units wide, so about 17 pixels at depth 100 with the usual field of view and about 3
    // with the very wide one: enough to light some pixels, yet small enough that their centroid
    // stands for the projected point.
    int m = quad(2);
    for (const Case& c : cases) {
        // Without this the quad of the previous case would still be lit and would pull the
        // centroid towards its place.
        Gfx_Clear_screen();
        Mdl_Set_camera(c.cam, c.vertical, c.horizontal, c.twist);
        Mdl_Set_perspective(c.fov);
        Mdl_Set_screen_center(c.centre_x, c.centre_y);
        Mdl_Set_pos(m, c.point);
        ASSERT_EQ(Mdl_Draw(m), 0);
        float x = 0, y = 0;
        ASSERT_GT(lit_centroid(x, y), 0) << c.what;
        EXPECT_NEAR(x, c.want_x, 1.0f) << c.what;
        EXPECT_NEAR(y, c.want_y, 1.0f) << c.what;
    }
    Mdl_Set_camera({0, 0, 0}, 0, 0, 1.25f);
    EXPECT_FLOAT_EQ(Mdl_Get_camera_twist(), 1.25f);
}

TEST_F(Mdl_scene, DepthKeepsTheNearerQuadInEitherOrderUntilTheScreenIsCleared) {
    // At depth 200 the red quad reaches about 208 pixels from the centre, at depth 100 the green
    // one about 42. Row 240 is therefore covered by both, while row 300, 60 below the centre,
    // shows red alone.
    int far_red = quad(100, R"("r" col(1 0 0 1) dif(0) amb(0) emi(1))");
    int near_green = quad(10, R"("g" col(0 1 0 1) dif(0) amb(0) emi(1))");
    Mdl_Set_pos(far_red, {0, 0, 200});
    Mdl_Set_pos(near_green, {0, 0, 100});
    for (bool red_first : {true, false}) {
        Gfx_Clear_screen();
        Mdl_Draw(red_first ? far_red : near_green);
        Mdl_Draw(red_first ? near_green : far_red);
        EXPECT_EQ(rgb(320, 240), 0x00FF00u) << red_first;
        EXPECT_EQ(rgb(320, 300), 0xFF0000u) << red_first;  // outside the small green one
    }
    // Here the far quad is drawn alone where the nearer green one was. Had the clear wiped colours
    // but kept depths, the old depth of 100 would still reject it.
    Gfx_Clear_screen();
    Mdl_Draw(far_red);
    EXPECT_EQ(rgb(320, 240), 0xFF0000u);
}

TEST_F(Mdl_scene, FogMixesItsColourLinearlyWithDepth) {
    // Large enough to cover the centre pixel even at depth 5000, where it still reaches about 25
    // pixels from the middle.
    int m = quad(300);
    Mdl_Set_fog_color(10, 200, 30);
    Mdl_Set_fog_range(100, 200);
    struct Case {
        bool on;
        float z;
        // Fog is absent up to 100 and complete from 200 on. At 150 white and the fog colour mix
        // half and half: (255 + 10) / 2 is about 132, (255 + 200) / 2 about 227, (255 + 30) / 2
        // about 142. At 5000 the share stays at one instead of growing further.
        int r, g, b;
    } const cases[] = {
        {true, 50, 255, 255, 255},  {true, 150, 132, 227, 142}, {true, 200, 10, 200, 30},
        {true, 5000, 10, 200, 30}, {false, 5000, 255, 255, 255},
    };
    for (const Case& c : cases) {
        Gfx_Clear_screen();
        Mdl_Set_fog_enable(c.on);
        EXPECT_EQ(Mdl_Get_fog_enable(), c.on ? 1 : 0);
        Mdl_Set_pos(m, {0, 0, c.z});
        Mdl_Draw(m);
        expect_rgb_near(rgb(320, 240), c.r, c.g, c.b, 2, "z " + std::to_string(c.z));
    }
}

TEST_F(Mdl_scene, OpacityAndBrightnessOnAFlatLitQuad) {
    int m = quad(50);
    Mdl_Set_pos(m, {0, 0, 100});
    // Opacity is held to 0 .. 1: 2.5 acts as 1 and -1 as 0. At 0.5 white over blue gives (128,
    // 128, 255), since both layers are full in blue, and brightness 0 at 0.5 leaves half of the
    // blue, 128.
    struct Case {
        float opacity;
        int br, bg, bb;
        int r, g, b;
    } const cases[] = {
        {1.0f, 255, 255, 255, 255, 255, 255}, {0.5f, 255, 255, 255, 128, 128, 255},
        {2.5f, 255, 255, 255, 255, 255, 255}, {-1.0f, 255, 255, 255, 0, 0, 255},
        {1.0f, 255, 128, 0, 255, 128, 0},     {0.5f, 0, 0, 0, 0, 0, 128},
        {1.0f, 300, -20, 100, 255, 0, 100},  // brightness clamps as for pictures
    };
    for (const Case& c : cases) {
        // The clear is for the depths: the fill below only replaces colours, and the quad sits at
        // the same depth in every case.
        Gfx_Clear_screen();
        // A blue ground keeps the two layers apart: red and green can come from the quad alone, so
        // they show directly how much of it was mixed in.
        fill_screen(0xFF0000FFu);
        Gfx_Set_bright(c.br, c.bg, c.bb);
        Mdl_Set_opacity(m, c.opacity);
        Mdl_Draw(m);
        expect_rgb_near(rgb(320, 240), c.r, c.g, c.b, 2, "opacity " + std::to_string(c.opacity));
    }
}

TEST_F(Mdl_scene, DirectionalAndPointLights) {
    // Small, so that the light reaches its corners at almost the angle it reaches its middle.
    int m = quad(5, kMatte_white);
    Mdl_Set_pos(m, {0, 0, 100});
    // The cosine of 45 degrees. It makes the slanted direction a unit vector, and the diffuse
    // result is 255 * 0.7071, about 180.
    const float d = 0.70710678f;
    struct Case {
        const char* what;
        bool light_on;
        Vec3 dir;
        bool point;
        float range, att0;
        ColorF colour;
        // The light direction is the way the light travels, so {0, 0, 1} goes from the camera to
        // the quad and lights it fully. The point light sits at the camera, 100 units away: range
        // 50 does not reach, an attenuation constant of 2 halves 255 to 128, and a colour of 0.2
        // gives 51.
        int want;
    } const cases[] = {
        {"no light", false, {0, 0, 1}, false, 0, 0, {1, 1, 1, 1}, 0},
        {"light along the view", true, {0, 0, 1}, false, 0, 0, {1, 1, 1, 1}, 255},
        {"light from behind the quad", true, {0, 0, -1}, false, 0, 0, {1, 1, 1, 1}, 0},
        {"light at 45 degrees", true, {d, 0, d}, false, 0, 0, {1, 1, 1, 1}, 180},
        {"point light at the camera", false, {0, 0, 1}, true, 1000, 1, {1, 1, 1, 1}, 255},
        {"point light out of range", false, {0, 0, 1}, true, 50, 1, {1, 1, 1, 1}, 0},
        {"attenuated point light", false, {0, 0, 1}, true, 1000, 2, {1, 1, 1, 1}, 128},
        {"dim point light", false, {0, 0, 1}, true, 1000, 1, {0.2f, 0.2f, 0.2f, 0}, 51},
    };
    for (const Case& c : cases) {
        Gfx_Clear_screen();
        // Point lights add up and outlive a frame, so the one from the previous case has to go
        // before this one is measured.
        Mdl_Delete_lights();
        Mdl_Enable_light(c.light_on);
        Mdl_Set_light_dir(c.dir);
        if (c.point) {
            int l = Mdl_Make_point_light({0, 0, 0}, c.range, c.att0, 0, 0);
            EXPECT_GT(l, 0);
            Mdl_Set_light_color(l, c.colour);
        }
        Mdl_Draw(m);
        expect_rgb_near(rgb(320, 240), c.want, c.want, c.want, 3, c.what);
    }
    // A point light that moves lights the side nearer to it more.
    Gfx_Clear_screen();
    Mdl_Delete_lights();
    Mdl_Enable_light(0);
    int big = quad(50, kMatte_white);
    Mdl_Set_pos(big, {0, 0, 100});
    int l = Mdl_Make_point_light({0, 0, 0}, 3000, 1, 0.02f, 0);
    // The light now hangs 40 units before the quad, at x 40. Column 500 is at x of about 43 and
    // column 140 at about -43, so the left sample is both farther from the light and struck at a
    // flatter angle. Left at its first position, the light would treat both sides alike.
    Mdl_Set_light_pos(l, {40, 0, 60});
    Mdl_Draw(big);
    EXPECT_GT(rgb(500, 240) & 0xFF, rgb(140, 240) & 0xFF);
}

TEST_F(Mdl_scene, TheTwoDimensionalClipCutsModels) {
    int m = quad(500);
    Mdl_Set_pos(m, {0, 0, 100});
    Gfx_Set_clip(100, 100, 200, 150);
    Mdl_Draw(m);
    // The clip takes in its left and top edge and leaves out its right and bottom one: (199, 149)
    // is the last pixel drawn, while column 200 and row 150 stay black. The quad itself is larger
    // than the view, so the clip alone decides.
    EXPECT_EQ(rgb(100, 100), 0xFFFFFFu);
    EXPECT_EQ(rgb(199, 149), 0xFFFFFFu);
    for (auto [x, y] : {std::pair{99, 120}, {200, 120}, {150, 99}, {150, 150}}) EXPECT_EQ(rgb(x, y), 0u) << x << "," << y;
    Gfx_Set_clip(300, 300, 200, 200);  // inverted: nothing
    // Clearing must not be limited by the clip. Under this inverted one the white of the first
    // draw would otherwise remain and be counted below.
    Gfx_Clear_screen();
    Mdl_Draw(m);
    float x, y;
    EXPECT_EQ(lit_centroid(x, y), 0);
}

// The quad of quad_mqo(1, flat white) with eight more vertices that no face uses, far out on every
// side: its box then always reaches into the view, so only the triangles themselves decide.
std::string quad_in_a_wide_box_mqo() {
    std::string s = quad_mqo(1, kFlat_white);
    // The end of the vertex list. Added here, the new vertices become numbers 4 to 11 and the face
    // keeps referring to 0 to 3.
    const std::size_t at = s.find("\t}\n\tface");
    std::string extra;
    // The three low bits of i pick the signs of x, y and z, giving the eight corners of a cube: i
    // = 5, binary 101, is 10000 -10000 10000.
    for (int i = 0; i < 8; ++i)
        extra += std::string("\t\t") + ((i & 1) ? "10000 " : "-10000 ") + ((i & 2) ? "10000 " : "-10000 ") +
                 ((i & 4) ? "10000\n" : "-10000\n");
    s.insert(at, extra);
    // The count in the header has to match the list: 4 + 8 = 12.
    s.replace(s.find("vertex 4"), 8, "vertex 12");
    return s;
}

TEST_F(Mdl_scene, ModelsOutsideTheViewDrawTheSamePixelsAsOnesThatCannotBeCulledWhole) {
    // Both models have the same visible triangles. The small box of plain can put the whole model
    // outside the view, the box of wide cannot, so any difference in pixels means that a model was
    // dropped which should have shown something.
    const int plain = quad(1);
    const int wide = load("wide.mqo", quad_in_a_wide_box_mqo());
    const float f = 240.0f / std::tan(1.0472f / 2);
    constexpr int x1 = 100, y1 = 80, x2 = 300, y2 = 260;
    // The quad at depth 100 over a screen rectangle.
    auto place = [&](int m, float left, float top, float right, float bottom) {
        // The projection run backwards: at depth 100 one pixel is 100 / f, about 0.24 units. The
        // quad has half side 1, so its scale is half the wanted size in units. Columns 50 to
        // 100.75 have their middle at 75.375 and give x of about -58.8 and an x scale of about
        // 6.1.
        Mdl_Set_pos(m, {((left + right) * 0.5f - 320.0f) * 100.0f / f, (240.0f - (top + bottom) * 0.5f) * 100.0f / f,
                        100.0f});
        Mdl_Set_scale(m, {(right - left) * 0.5f * 100.0f / f, (bottom - top) * 0.5f * 100.0f / f, 1.0f});
    };
    auto frame_of = [&](int m) {
        // Cleared before the clip is set, and the clip is opened again after the draw, so each
        // frame begins black and leaves nothing behind for the next.
        Gfx_Clear_screen();
        Gfx_Set_clip(x1, y1, x2, y2);
        Mdl_Draw(m);
        Gfx_Set_clip(0, 0, 640, 480);
        std::vector<std::uint32_t> px = plat::back_buffer().px;
        int lit = 0;
        for (std::uint32_t& p : px) {
            p &= 0xFFFFFFu;
            lit += p != 0;
        }
        // The lit count travels as the last element, so comparing two frames covers it as well and
        // a.back() reads it without another pass.
        px.push_back(static_cast<std::uint32_t>(lit));
        return px;
    };
    // A quad reaching d pixels into the clip across each of its edges, 100 lines long along it. A
    // pixel is drawn when its centre lies inside, so d = 0.75 and 1.25 give one line, 2.25 two.
    struct Case {
        float d;
        int lines;
    };
    const Case cases[] = {{-40, 0}, {-6, 0}, {-4.25f, 0}, {-2.25f, 0}, {-0.75f, 0}, {-0.25f, 0},
                          {0.25f, 0}, {0.75f, 1},  {1.25f, 1},  {2.25f, 2}};
    for (int edge = 0; edge < 4; ++edge)
        for (const Case& c : cases) {
            for (int m : {plain, wide}) {
                // The near side lies d pixels inside the clip and the far side 50 pixels outside,
                // where the clip cuts it. The other axis runs from 150.2 to 249.8 and so holds the
                // centres 150.5 to 249.5, exactly 100, which makes the expected count 100 * lines.
                if (edge == 0) place(m, x1 - 50.0f, 150.2f, x1 + c.d, 249.8f);
                if (edge == 1) place(m, x2 - c.d, 150.2f, x2 + 50.0f, 249.8f);
                if (edge == 2) place(m, 150.2f, y1 - 50.0f, 249.8f, y1 + c.d);
                if (edge == 3) place(m, 150.2f, y2 - c.d, 249.8f, y2 + 50.0f);
            }
            const std::vector<std::uint32_t> a = frame_of(plain), b = frame_of(wide);
            // Checked against a number as well as against the other frame: two frames that both
            // miss a line would still be equal.
            EXPECT_EQ(a.back(), static_cast<std::uint32_t>(100 * c.lines)) << "edge " << edge << " d " << c.d;
            EXPECT_TRUE(a == b) << "edge " << edge << " d " << c.d;
        }
    // Behind the camera, beyond the far plane, and a floor running under the camera that lies off
    // to one side or reaches into the view.
    struct Spot {
        const char* what;
        Vec3 pos, rot, scale;
        bool lit;
    };
    // The unlit quads are scaled so that the depth limits or the side of the view have to remove
    // them: the one beyond the far plane would still reach over 200 pixels from the centre. Both
    // floors are tipped a quarter turn about x, so their y scale becomes length along the view and
    // they pass under the camera plane.
    const Spot spots[] = {
        {"behind the camera", {0, 0, -100}, {0, 0, 0}, {50, 50, 1}, false},
        {"in front, but before the near plane", {0, 0, 0.5f}, {0, 0, 0}, {50, 50, 1}, false},
        {"beyond the far plane", {0, 0, 200100}, {0, 0, 0}, {100000, 100000, 1}, false},
        {"a floor off to the left", {-250, -10, 0}, {1.5707964f, 0, 0}, {50, 100, 1}, false},
        {"a floor under the camera", {0, -10, 0}, {1.5707964f, 0, 0}, {500, 1000, 1}, true},
    };
    for (const Spot& sp : spots) {
        // Position, rotation and scale are all set for both models, since the values from the
        // previous spot would otherwise stay in force.
        for (int m : {plain, wide}) {
            Mdl_Set_pos(m, sp.pos);
            Mdl_Set_rotation(m, sp.rot);
            Mdl_Set_scale(m, sp.scale);
        }
        const std::vector<std::uint32_t> a = frame_of(plain), b = frame_of(wide);
        EXPECT_EQ(a.back() != 0, sp.lit) << sp.what;
        EXPECT_TRUE(a == b) << sp.what;
    }
}

TEST_F(Mdl_scene, TexturedQuadAndTextureSwaps) {
    int m = load("tq.mqo", quad_mqo(100, R"("t" col(1 1 1 1) dif(0) amb(0) emi(1) tex("missing.png"))"));
    Mdl_Set_pos(m, {0, 0, 200});
    Mdl_Draw(m);
    EXPECT_EQ(rgb(320, 240), 0xFFFFFFu);  // a texture that does not load leaves the faces white

    auto img = std::make_shared<plat::Image>();
    img->pixels = std::make_shared<plat::Pixels>();
    img->pixels->w = 4;
    img->pixels->h = 2;
    // A 2 x 2 picture inside a wider sheet, to check the window offset and stride.
    img->pixels->px = {0xFF123456u, 0xFFFF0000u, 0xFF00FF00u, 0xFF123456u,
                       0xFF123456u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFF123456u};
    // The window starts at column 1 of a sheet 4 wide, so its texels are px[1] and px[2] and, one
    // row on, px[5] and px[6]. The 0x123456 texels lie outside it; seeing one would mean a wrong
    // offset or a stride of 2 instead of 4.
    img->x = 1;
    img->w = 2;
    img->h = 2;
    const int tex = plat::handle_create(plat::Kind::Image, img);
    const int t = Mdl_Get_material_tex(m, 0);
    // The material keeps its texture number although the file could not be loaded, and that number
    // is what lets another picture be put in its place.
    ASSERT_EQ(t, 0);
    EXPECT_EQ(Mdl_Set_texture(m, t, tex, 0), 0);
    Gfx_Clear_screen();
    Mdl_Draw(m);
    const int q = 50;  // the quad spans about 208 pixels; sample each quarter's middle
    // The quad reaches about 208 pixels from the centre each way and shows 2 x 2 texels, so a
    // point 50 pixels off the middle in both directions lies well inside a single texel.
    EXPECT_EQ(rgb(320 - q, 240 - q), 0xFF0000u);
    EXPECT_EQ(rgb(320 + q, 240 - q), 0x00FF00u);
    EXPECT_EQ(rgb(320 - q, 240 + q), 0x0000FFu);
    EXPECT_EQ(rgb(320 + q, 240 + q), 0xFFFFFFu);
    Gfx_Set_sampling(1);  // bilinear: the middle mixes all four
    Gfx_Clear_screen();
    Mdl_Draw(m);
    // Red, green, blue and white average to (255 + 255) / 4 * 1, about 128, in each channel. The
    // sampled centre lies half a pixel off the exact middle, hence the wider tolerance.
    expect_rgb_near(rgb(320, 240), 128, 128, 128, 12, "bilinear middle");
    Gfx_Set_sampling(0);

    EXPECT_EQ(Mdl_Set_texture(m, 1, tex, 0), -1);   // no such texture
    EXPECT_EQ(Mdl_Set_texture(m, t, m, 0), -1);     // not an image
    EXPECT_EQ(Mdl_Set_texture(m, t, -1, 0), 0);     // own texture back
    Gfx_Clear_screen();
    Mdl_Draw(m);
    EXPECT_EQ(rgb(320 - q, 240 - q), 0xFFFFFFu);
    Mdl_Set_texture(m, t, tex, 0);
    // The local img still owns the picture at this point, so it is the released handle, and not
    // vanished pixels, that sends the model back to its own texture.
    Sys_Delete_handle(tex);  // a released image falls back to the model's own texture
    Gfx_Clear_screen();
    Mdl_Draw(m);
    EXPECT_EQ(rgb(320 - q, 240 - q), 0xFFFFFFu);
}

TEST_F(Mdl_scene, CubeTurnsAndScales) {
    int m = load("cube.mqo", cube_mqo());
    Mdl_Set_pos(m, {0, 0, 400});
    Mdl_Set_rotation(m, {0.5f, 0.6f, 0});
    ASSERT_EQ(Mdl_Draw(m), 0);
    // Black is left out, so the set holds shades of the cube and not the background.
    std::set<std::uint32_t> shades;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (std::uint32_t c = rgb(x, y)) shades.insert(c);
    EXPECT_GE(shades.size(), 2u);  // faces turned to the light and away from it differ
    // Stretched twice along x, unturned: a face 100 x 100 becomes 200 x 100.
    Gfx_Clear_screen();
    // Turned back first, because the area worked out below holds only for a face that looks
    // straight at the camera.
    Mdl_Set_rotation(m, {0, 0, 0});
    Mdl_Set_scale(m, {2, 1, 1});
    Mdl_Draw(m);
    float cx, cy;
    const int n = lit_centroid(cx, cy);
    const float f = 240.0f / std::tan(1.0472f / 2);
    // The front face at z 350: 200 x 100 units.
    EXPECT_NEAR(n, (200 * f / 350) * (100 * f / 350), 400);
}

TEST_F(Mdl_scene, NearPlaneClipsAFloorThatRunsUnderTheCamera) {
    // The floor lies 50 below the camera and runs from 1000 behind it to 2000 ahead. Its rear
    // corners have negative depth and cannot be projected, so the faces have to be cut at the near
    // plane and not dropped or divided through.
    std::string floor =
        "Metasequoia Document\nFormat Text Ver 1.0\nObject \"floor\" {\n\tvertex 4 {\n"
        "\t\t-1000 -50 -1000\n\t\t1000 -50 -1000\n\t\t1000 -50 2000\n\t\t-1000 -50 2000\n\t}\n"
        "\tface 1 {\n\t\t4 V(0 1 2 3)\n\t}\n}\nEof\n";
    int m = load("floor.mqo", floor);
    ASSERT_EQ(Mdl_Draw(m), 0);
    // Row 470 looks at the floor at a depth of about 90. The far edge at 2000 appears near row
    // 250, so row 230 has to stay black.
    EXPECT_NE(rgb(320, 470), 0u);  // the floor reaches the bottom of the view
    EXPECT_NE(rgb(5, 479), 0u);
    EXPECT_EQ(rgb(320, 230), 0u);  // and stays below the horizon
    // All behind the camera: nothing.
    Gfx_Clear_screen();
    // Moves the floor to depths -4000 to -1000.
    Mdl_Set_pos(m, {0, 0, -3000});
    Mdl_Draw(m);
    float x, y;
    EXPECT_EQ(lit_centroid(x, y), 0);
}

TEST_F(Mdl_scene, ImageTargetsHaveTheirOwnDepthAndTakeCoverage) {
    // Returns the image along with its handle: the handle is for the drawing calls, the shared
    // pointer for reading the pixels directly.
    auto make_target = [] {
        auto img = std::make_shared<plat::Image>();
        img->pixels = std::make_shared<plat::Pixels>();
        img->pixels->w = img->w = 195;
        img->pixels->h = img->h = 195;
        img->pixels->px.assign(195 * 195, 0u);
        img->drawable = true;
        img->has_alpha = true;
        return std::pair{img, plat::handle_create(plat::Kind::Image, img)};
    };
    int near_q = quad(10), far_q = quad(40, R"("r" col(1 0 0 1) dif(0) amb(0) emi(1))");
    Mdl_Set_pos(near_q, {0, 0, 100});
    Mdl_Set_pos(far_q, {0, 0, 300});
    auto [a, ha] = make_target();
    ASSERT_EQ(Gfx_Set_target(ha), 0);
    Mdl_Set_screen_center(97, 97);
    Mdl_Draw(near_q);
    plat::raster_flush();  // the pixels are read as they are: what was recorded is drawn first
    EXPECT_EQ(a->pixels->px[97 * 195 + 97], 0xFFFFFFFFu);
    EXPECT_EQ(a->pixels->px[0], 0u);  // untouched pixels stay transparent
    Mdl_Set_opacity(near_q, 0.5f);
    // Brought nearer, from 100 to 90, so that it passes the depth left by the first draw and
    // really blends over it.
    Mdl_Set_pos(near_q, {0, 0, 90});
    Mdl_Draw(near_q);
    plat::raster_flush();
    // Half coverage over full coverage has to stay full; a plain mix of the alpha values or an
    // overwrite would lower it.
    EXPECT_EQ(a->pixels->px[97 * 195 + 97] >> 24, 0xFFu);
    Mdl_Set_opacity(near_q, 1);

    // The image's depth does not reach the screen, nor a second image.
    Gfx_Set_target(-2);
    Mdl_Set_screen_center(97, 97);
    // This quad is at depth 300, behind the 100 and 90 drawn into the image at the same pixel. It
    // shows only if the screen has depths of its own.
    Mdl_Draw(far_q);
    EXPECT_EQ(rgb(97, 97), 0xFF0000u);
    auto [b, hb] = make_target();
    Gfx_Set_target(hb);
    // The same depth of 300 as just drawn on the screen, now into a fresh image, which again has
    // to start with empty depths.
    Mdl_Draw(far_q);
    plat::raster_flush();
    EXPECT_EQ(b->pixels->px[97 * 195 + 97], 0xFFFF0000u);
    EXPECT_EQ(b->pixels->px[0], 0u);
    Gfx_Set_target(-2);
    Sys_Delete_handle(ha);
    Sys_Delete_handle(hb);
}

TEST_F(Mdl_scene, InvalidHandlesDoNothing) {
    int m = quad(100);
    Mdl_Set_pos(m, {0, 0, 200});
    int stale = quad(100);
    Mdl_Delete(stale);
    int light = Mdl_Make_point_light({0, 0, 0}, 100, 1, 0, 0);
    const int image = plat::handle_create(plat::Kind::Image, std::make_shared<plat::Image>());
    // Five ways to be wrong: negative, zero, a deleted model, and live handles of two other kinds.
    // The light is left out of the two light calls below because there it is valid.
    for (int h : {-1, 0, stale, light, image}) {
        EXPECT_EQ(Mdl_Draw(h), -1) << h;
        EXPECT_EQ(Mdl_Set_pos(h, {0, 0, 1}), -1) << h;
        EXPECT_EQ(Mdl_Set_rotation(h, {0, 0, 1}), -1) << h;
        EXPECT_EQ(Mdl_Set_scale(h, {1, 1, 1}), -1) << h;
        EXPECT_EQ(Mdl_Set_opacity(h, 1), -1) << h;
        EXPECT_EQ(Mdl_Get_material_tex(h, 0), -1) << h;
        EXPECT_EQ(Mdl_Set_texture(h, 0, -1, 0), -1) << h;
        if (h != light) {
            EXPECT_EQ(Mdl_Set_light_pos(h, {0, 0, 0}), -1) << h;
            EXPECT_EQ(Mdl_Set_light_color(h, {1, 1, 1, 1}), -1) << h;
        }
    }
    EXPECT_EQ(Mdl_Delete(image), -1);  // an image is not released through the model call
    EXPECT_NE(plat::handle_get(image, plat::Kind::Image), nullptr);
    float x, y;
    // The refused draws must have left no pixel behind; m is not drawn until further down.
    EXPECT_EQ(lit_centroid(x, y), 0);
    EXPECT_EQ(Mdl_Set_light_pos(light, {1, 2, 3}), 0);
    // Deleting the lights makes their handles stale: the call that has just returned 0 now returns
    // -1.
    Mdl_Delete_lights();
    EXPECT_EQ(Mdl_Set_light_pos(light, {1, 2, 3}), -1);
    EXPECT_EQ(Mdl_Draw(m), 0);
    Sys_Delete_handle(image);
}

TEST_F(Mdl_scene, StartUpStateIsTheRestoredSceneryState) {
    // What a scenery sets back when it ends must equal what the layer starts with.
    Mdl_Set_camera({1, 2, 3}, 0.1f, 0.2f, 0.3f);
    Mdl_Set_perspective(2.0f);
    Mdl_Set_fog_enable(1);
    Mdl_Enable_light(0);
    Mdl_Set_light_dir({0, 1, 0});
    Mdl_Make_point_light({0, 0, 0}, 3000, 0.02f, 0.0005f, 0);
    Mdl_Delete_lights();
    Mdl_Enable_light(1);
    Mdl_Set_fog_enable(0);
    Mdl_Set_perspective(1.0472f);
    Mdl_Set_camera({0, 0, 0}, 0, 0, 0);
    // These digits have to be the same as those of the default, since the fields are compared
    // exactly and not within a tolerance.
    Mdl_Set_light_dir({0.57735026f, -0.57735026f, 0.57735026f});
    // A reference to the live state, set against a newly constructed struct that has only its
    // default values.
    const plat::State_3d& s = plat::state_3d();
    const plat::State_3d fresh;
    EXPECT_EQ(s.light_on, fresh.light_on);
    EXPECT_EQ(s.fog_on, fresh.fog_on);
    EXPECT_EQ(s.fov, fresh.fov);
    EXPECT_EQ(s.point_lights.size(), 0u);
    EXPECT_EQ(s.light_dir.y, fresh.light_dir.y);
    EXPECT_EQ(s.cam_vertical, fresh.cam_vertical);
    // No call in this test touches the screen centre, so this checks what the reset in SetUp left
    // there.
    EXPECT_EQ(s.centre_x, 320.0f);
    EXPECT_EQ(s.centre_y, 240.0f);
    // And the start-up state is that one in every part, not only in the parts compared above.
    EXPECT_TRUE(fresh.light_on);
    EXPECT_FALSE(fresh.fog_on);
    EXPECT_TRUE(fresh.point_lights.empty());
    EXPECT_EQ(fresh.fov, 1.0472f);
    EXPECT_EQ(fresh.light_dir.x, 0.57735026f);
    EXPECT_EQ(fresh.light_dir.y, -0.57735026f);
    EXPECT_EQ(fresh.light_dir.z, 0.57735026f);
    for (float f : {fresh.cam_pos.x, fresh.cam_pos.y, fresh.cam_pos.z, fresh.cam_vertical, fresh.cam_horizontal,
                    fresh.cam_twist, s.cam_pos.x, s.cam_pos.y, s.cam_pos.z, s.cam_horizontal, s.cam_twist})
        EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(s.light_dir.x, fresh.light_dir.x);
    EXPECT_EQ(s.light_dir.z, fresh.light_dir.z);
    EXPECT_EQ(Mdl_Get_fog_enable(), 0);
    EXPECT_EQ(Mdl_Get_camera_twist(), 0.0f);
    // The 2D state a routine finds before anything set it.
    const plat::Draw_state d;
    EXPECT_EQ(d.blend_mode, 0);
    EXPECT_EQ(d.blend_value, 0);
    EXPECT_EQ(d.bright_r + d.bright_g + d.bright_b, 3 * 255);
    EXPECT_EQ(d.clip_x1 + d.clip_y1, 0);
    EXPECT_EQ(d.clip_x2, 640);
    EXPECT_EQ(d.clip_y2, 480);
    EXPECT_EQ(d.target, -2);
}

TEST_F(Mdl_scene, NonFiniteArgumentsAreRefusedAtEachPlaceAndChangeNothing) {
    const int m = quad(100);
    const int light = Mdl_Make_point_light({0, 0, 0}, 100, 1, 0, 0);
    // The objects behind the handles, so stored fields are read directly and do not depend on any
    // getter.
    auto md = plat::handle_get_as<plat::Model>(m, plat::Kind::Model);
    auto lt = plat::handle_get_as<plat::Point_light>(light, plat::Kind::Light);
    ASSERT_TRUE(md && lt);
    const plat::State_3d& st = plat::state_3d();
    using Args = std::vector<float>;
    auto v3 = [](const Args& a, std::size_t i) { return Vec3{a[i], a[i + 1], a[i + 2]}; };
    // One entry per setter. The lists given to call and returned by state have the same order and
    // length, which lets one loop test them all. The good values have to be ones the setter stores
    // unchanged, since they are compared exactly.
    struct Family {
        const char* name;
        std::function<int(const Args&)> call;
        std::function<Args()> state;  // the fields the call sets, in the order of its arguments
        Args good;
    };
    const Family families[] = {
        {"camera", [&](const Args& a) { return Mdl_Set_camera(v3(a, 0), a[3], a[4], a[5]); },
         [&] { return Args{st.cam_pos.x, st.cam_pos.y, st.cam_pos.z, st.cam_vertical, st.cam_horizontal, st.cam_twist}; },
         {1, 2, 3, 0.25f, 0.5f, 0.75f}},
        {"perspective", [](const Args& a) { return Mdl_Set_perspective(a[0]); }, [&] { return Args{st.fov}; },
         {1.5f}},  // inside the clamp 0.01 .. 3.1
        {"screen centre", [](const Args& a) { return Mdl_Set_screen_center(a[0], a[1]); },
         [&] { return Args{st.centre_x, st.centre_y}; }, {300, 200}},
        {"fog range", [](const Args& a) { return Mdl_Set_fog_range(a[0], a[1]); },
         [&] { return Args{st.fog_start, st.fog_end}; }, {150, 450}},
        {"light direction", [&](const Args& a) { return Mdl_Set_light_dir(v3(a, 0)); },
         [&] { return Args{st.light_dir.x, st.light_dir.y, st.light_dir.z}; }, {0, 1, 0}},
        {"model position", [&](const Args& a) { return Mdl_Set_pos(m, v3(a, 0)); },
         [&] { return Args{md->pos.x, md->pos.y, md->pos.z}; }, {4, 5, 6}},
        {"model rotation", [&](const Args& a) { return Mdl_Set_rotation(m, v3(a, 0)); },
         [&] { return Args{md->rot.x, md->rot.y, md->rot.z}; }, {0.1f, 0.2f, 0.3f}},
        {"model scale", [&](const Args& a) { return Mdl_Set_scale(m, v3(a, 0)); },
         [&] { return Args{md->scale.x, md->scale.y, md->scale.z}; }, {2, 3, 4}},
        {"light position", [&](const Args& a) { return Mdl_Set_light_pos(light, v3(a, 0)); },
         [&] { return Args{lt->pos.x, lt->pos.y, lt->pos.z}; }, {7, 8, 9}},
        {"light colour", [&](const Args& a) { return Mdl_Set_light_color(light, {a[0], a[1], a[2], 1}); },
         [&] { return Args{lt->colour.r, lt->colour.g, lt->colour.b}; }, {0.5f, 0.25f, 0.125f}},
    };
    // A NaN that did get stored would show up as well, because it compares unequal to everything.
    const float bad[] = {std::nanf(""), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        // Accepted first, so the state read below is the state the call sets.
        ASSERT_EQ(f.call(f.good), 0);
        ASSERT_EQ(f.state(), f.good);
        for (std::size_t i = 0; i < f.good.size(); ++i)
            for (float b : bad) {
                Args a = f.good;
                // Every argument is moved off the good value first, then one is spoiled. For the
                // screen centre with argument 1 bad the call gets {301, bad}; a setter that stored
                // x before checking y would leave 301 and fail the state check.
                for (float& x : a) x += 1;  // the finite arguments of a refused call are not taken either
                a[i] = b;
                EXPECT_EQ(f.call(a), -1) << "argument " << i << " = " << b;
                EXPECT_EQ(f.state(), f.good) << "argument " << i << " = " << b;
            }
    }
}

}  // namespace

// The eight-pixel loops against the plain ones, pixel for pixel: a texture with holes and
// translucent texels (nearest and bilinear, wrapping at its edges), one whose sides are not powers
// of two, an untextured model, fog, a point light, opacity over a patterned background, models cut
// by the target's edges, and an image target that keeps coverage; and with any number of drawing
// threads.
TEST_F(Mdl_scene, EveryLevelGivesThePlainPixels) {
    // The level is requested and then read back: if it did not take effect the processor lacks
    // AVX2, and there would be nothing to compare.
    plat::set_simd_level(plat::Simd_level::Avx2);
    if (plat::simd_level() != plat::Simd_level::Avx2) GTEST_SKIP() << "no AVX2 here";
    // A fixed seed gives the same pictures in every run, so a differing pixel can be found again.
    std::uint32_t seed = 7;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    auto picture = [&](int w, int h) {
        auto img = std::make_shared<plat::Image>();
        img->pixels = std::make_shared<plat::Pixels>();
        img->pixels->w = img->w = w;
        img->pixels->h = img->h = h;
        for (int i = 0; i < w * h; ++i) {
            const std::uint32_t c = next() >> 8, kind = next() >> 29;
            // The three top bits choose the kind: on average one texel in eight is a hole, one in
            // eight has a random alpha and the rest are opaque.
            const std::uint32_t alpha = kind == 0 ? 0u : kind == 1 ? (next() >> 24) : 0xFFu;
            img->pixels->px.push_back(alpha << 24 | c);
        }
        return plat::handle_create(plat::Kind::Image, img);
    };
    // 16 x 8 has sides that are powers of two, 5 x 3 has not.
    const int square = picture(16, 8), odd = picture(5, 3);
    const std::string textured = R"("t" col(1 0.9 0.8 1) dif(0.7) amb(0.5) emi(0.1) tex("none.png"))";
    const int a = quad(150, textured), b = quad(90, textured), c = quad(70, kMatte_white);
    ASSERT_EQ(Mdl_Set_texture(a, 0, square, 0), 0);
    ASSERT_EQ(Mdl_Set_texture(b, 0, odd, 0), 0);
    auto target = std::make_shared<plat::Image>();
    target->pixels = std::make_shared<plat::Pixels>();
    target->pixels->w = target->w = 256;
    target->pixels->h = target->h = 200;
    target->pixels->px.assign(256 * 200, 0u);
    target->drawable = true;
    target->has_alpha = true;
    const int ht = plat::handle_create(plat::Kind::Image, target);

    auto render = [&](int variant, bool models = true) {
        // Each bit of variant turns on one feature, so 0 to 15 covers all combinations: 13, binary
        // 1101, is fog, an image target and bilinear sampling without the point light.
        const bool fog = variant & 1, point = variant & 2, image = variant & 4, bilinear = variant & 8;
        plat::reset_3d_state();
        Gfx_Set_target(-2);
        Gfx_Clear_screen();
        std::uint32_t i = 0;
        // Multiplying a running index scatters the colours, so blending with the wrong background
        // pixel shows up. The screen is filled opaque; the image gets alpha values up to 127, so
        // its coverage varies too.
        for (std::uint32_t& p : plat::back_buffer().px) p = 0xFF000000u | (i++ * 2654435761u >> 8);
        for (std::uint32_t& p : target->pixels->px) p = (i++ * 2654435761u) & 0x7FFFFFFFu;
        Gfx_Set_target(image ? ht : -2);
        if (image) Mdl_Set_screen_center(128, 100);
        Gfx_Set_sampling(bilinear ? 1 : 0);
        Mdl_Set_fog_enable(fog ? 1 : 0);
        Mdl_Set_fog_color(30, 60, 90);
        Mdl_Set_fog_range(150, 450);
        if (point) Mdl_Make_point_light({50, 50, 120}, 1000, 0.4f, 0.002f, 0);
        Mdl_Set_pos(a, {0, 0, 300});
        Mdl_Set_rotation(a, {1.1f, 0.3f, 0});
        Mdl_Set_pos(b, {40, 20, 230});
        Mdl_Set_rotation(b, {0.2f, -0.9f, 0.1f});
        Mdl_Set_opacity(b, 0.6f);
        Mdl_Set_pos(c, {-60, -30, 200});
        Mdl_Set_rotation(c, {0.5f, 0.5f, 0});
        Mdl_Set_opacity(c, 0.8f);
        for (int m : {a, b, c})
            if (models) Mdl_Draw(m);
        Mdl_Set_opacity(a, 0.5f);
        Mdl_Set_pos(a, {0, 0, 260});  // translucent texels over the first pass
        if (models) Mdl_Draw(a);
        // Render never sets this opacity before the first draw of a, so it has to be 1 again for
        // the next call to start from the same state.
        Mdl_Set_opacity(a, 1);
        Gfx_Set_target(-2);
        // Returns a copy, which is needed because the next render overwrites the same buffer.
        return image ? target->pixels->px : plat::back_buffer().px;
    };
    for (int variant = 0; variant < 16; ++variant) {
        plat::set_simd_level(plat::Simd_level::Scalar);
        const std::vector<std::uint32_t> want = render(variant);
        plat::set_simd_level(plat::Simd_level::Avx2);
        const std::vector<std::uint32_t> got = render(variant);
        // The same steps without the draws: the bare background, against which the drawn pixels
        // are counted.
        const std::vector<std::uint32_t> blank = render(variant, false);
        int differ = 0, drawn = 0;
        for (std::size_t i = 0; i < want.size(); ++i) {
            differ += want[i] != got[i];
            drawn += want[i] != blank[i];
        }
        EXPECT_EQ(differ, 0) << "variant " << variant;
        // Guards against an empty success: two renders that draw nothing would also agree.
        EXPECT_GT(drawn, 1000) << "variant " << variant;
        // Drawn by the workers band by band, in order with the draws around them: the same pixels.
        for (int workers : {1, 3, 8}) {
            // The level is still Avx2 here, so the banded picture is compared with got and the
            // number of workers is the one thing that differs.
            test_control::Set_draw_workers(workers);
            const std::vector<std::uint32_t> banded = render(variant);
            int apart = 0;
            for (std::size_t i = 0; i < want.size(); ++i) apart += got[i] != banded[i];
            EXPECT_EQ(apart, 0) << "variant " << variant << ", " << workers << " workers";
        }
        // Back to the setting under which want and got of the next variant are rendered.
        test_control::Set_draw_workers(0);
    }
    Gfx_Set_sampling(0);
    Sys_Delete_handle(ht);
    plat::set_simd_level(plat::Simd_level::Avx512);  // the start-up level: the best there is
}
