#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../Draw_table.h"
#include "../Reset_singletons.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Mdl.h"
#include "platform/Test_control.h"
#include "platform/detail/Core.h"
#include "platform/detail/Model.h"

namespace fs = std::filesystem;
using draw_table::Expect_field;
using test_control::Draw_call;
using test_control::Draws;

namespace {

class Draw_record : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        test_support::Reset_singletons();
        dir = fs::temp_directory_path() / ("draw_record_" + std::to_string(getpid()));
        fs::create_directories(dir);
        test_control::Set_game_root(dir.string());
        plat::reset_3d_state();
    }
    void TearDown() override {
        plat::reset_3d_state();
        test_support::Reset_singletons();
        fs::remove_all(dir);
    }
    void Write_picture(const std::string& name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, 0xFF808080u);
        ASSERT_EQ(IMG_SavePNG(s, (dir / name).string().c_str()), 0);
        SDL_FreeSurface(s);
    }
};

TEST_F(Draw_record, IsOffAtStartAndEmptiedByTurningItOffOrResetting) {
    Write_picture("a.png", 4, 4);
    const int a = Gfx_Load_image(L"a.png", 0);
    ASSERT_GT(a, 0);
    EXPECT_FALSE(test_control::Recording_draws());
    Gfx_Draw_image(1, 2, a, 1);
    EXPECT_TRUE(Draws().empty());

    test_control::Record_draws(true);
    Gfx_Draw_image(1, 2, a, 1);
    EXPECT_EQ(Draws().size(), 1u);
    test_control::Record_draws(true);  // turning it on again starts a new record
    EXPECT_TRUE(Draws().empty());
    Gfx_Draw_image(1, 2, a, 1);
    test_support::Reset_singletons();
    EXPECT_FALSE(test_control::Recording_draws());
    EXPECT_TRUE(Draws().empty());
    Gfx_Draw_image(1, 2, a, 1);
    EXPECT_TRUE(Draws().empty());
}

TEST_F(Draw_record, KeepsEveryCallInOrderWithItsPictureAndTheStateInForce) {
    Write_picture("sheet.png", 64, 32);
    Write_picture("one.png", 10, 6);
    int tiles[4];
    ASSERT_EQ(Gfx_Load_tiles(L"sheet.png", 4, 2, 2, 32, 16, tiles), 0);
    const int one = Gfx_Load_image(L"one.png", 0);
    const int part = Gfx_Derive_image(2, 1, 4, 4, one);
    ASSERT_GT(part, 0);

    test_control::Record_draws(true);
    Gfx_Set_blend(GFX_BLEND_ADD, 300);  // the value is held to 255
    Gfx_Set_bright(10, 20, 30);
    Gfx_Set_clip(5, 6, 70, 80);
    Gfx_Set_sampling(1);
    Gfx_Draw_rotated_f(100.5f, 50.25f, 1.5, 0.75, tiles[3], 1, 1);
    Gfx_Set_blend(GFX_BLEND_ALPHA, 128);
    Gfx_Set_bright(255, 255, 255);
    Gfx_Draw_stretched(1, 2, 3, 4, one, 0);
    Gfx_Draw_image(7, 8, part, 1);
    Gfx_Draw_quad(0, 1, 2, 3, 4, 5, 6, 7, tiles[0], 1);
    Gfx_Draw_box(10, 11, 12, 13, 0x123456, 1);
    Fnt_Draw_text(20, 30, 0xFFFFFF, -1, L"Go");

    const auto& d = Draws();
    ASSERT_EQ(d.size(), 6u);
    EXPECT_EQ(d[0].op, "rotated");
    EXPECT_EQ(d[0].file, L"sheet.png");
    EXPECT_EQ(d[1].file, L"one.png");
    EXPECT_EQ(d[2].file, L"one.png");  // a part of a picture is named by its picture
    EXPECT_EQ(d[3].op, "quad");
    EXPECT_EQ(d[4].op, "box");
    EXPECT_EQ(d[5].op, "text");
    EXPECT_EQ(d[5].text, L"Go");
    const struct {
        int draw;
        const char* field;
        double want;
    } rows[] = {
        {0, "tile", 3},       {0, "x", 100.5},      {0, "y", 50.25},    {0, "scale", 1.5},  {0, "angle", 0.75},
        {0, "flip", 1},       {0, "trans", 1},      {0, "w", 32},       {0, "h", 16},       {0, "blend", 2},
        {0, "alpha", 255},    {0, "bright_r", 10},  {0, "bright_g", 20}, {0, "bright_b", 30}, {0, "clip_x1", 5},
        {0, "clip_y2", 80},   {0, "sampling", 1},   {1, "tile", -1},    {1, "x2", 3},       {1, "y2", 4},
        {1, "blend", 1},      {1, "alpha", 128},    {1, "bright_g", 255}, {2, "w", 4},      {3, "p3x", 6},
        {3, "p3y", 7},        {4, "colour", 0x123456}, {4, "fill", 1},  {4, "x2", 12},      {5, "y", 30},
    };
    for (const auto& r : rows) Expect_field(d[std::size_t(r.draw)], r.field, r.want, 1e-6, "draw " + std::to_string(r.draw));
}

TEST_F(Draw_record, AWrongFieldInARecordedDrawFails) {
    Write_picture("a.png", 4, 4);
    const int a = Gfx_Load_image(L"a.png", 0);
    test_control::Record_draws(true);
    Gfx_Draw_rotated_f(10, 20, 2.0, 0.5, a, 1, 0);
    ASSERT_EQ(Draws().size(), 1u);
    const Draw_call d = Draws()[0];
    EXPECT_NONFATAL_FAILURE(Expect_field(d, "angle", 0.6, 1e-3, "wrong angle"), "wrong angle angle");
    EXPECT_NONFATAL_FAILURE(Expect_field(d, "x", 11, 1e-3, "wrong x"), "got 10");
    EXPECT_NONFATAL_FAILURE(Expect_field(d, "fog_colour", 0, 1e-3, "no such"), "no field fog_colour");
    EXPECT_NONFATAL_FAILURE(draw_table::Expect_rows(Draws(), 0, {{0, 1, "x", 10}}), "only 1 draws");
    draw_table::Expect_rows(Draws(), 0, {{0, 0, "scale", 2}, {0, 0, "y", 20}, {1, 0, "y", 99}});  // frame 1's row is not this frame's
}

TEST_F(Draw_record, ModelsCarryTheirPlacingAndTheFogAndCameraInForce) {
    std::ofstream(dir / "m.mqo") << "Metasequoia Document\nFormat Text Ver 1.0\nMaterial 1 {\n\t\"w\" col(1 1 1 1)\n}\n"
                                    "Object \"t\" {\n\tvertex 3 {\n\t\t0 0 0\n\t\t10 0 0\n\t\t0 10 0\n\t}\n"
                                    "\tface 1 {\n\t\t3 V(0 1 2) M(0)\n\t}\n}\nEof\n";
    const int m = Mdl_Load(L"m.mqo");
    ASSERT_GT(m, 0);
    Mdl_Set_pos(m, {1, 2, 3});
    Mdl_Set_rotation(m, {0.1f, 0.2f, 0.3f});
    Mdl_Set_scale(m, {4, 5, 6});
    Mdl_Set_opacity(m, 0.25f);
    Mdl_Set_fog_enable(1);
    Mdl_Set_fog_color(7, 8, 9);
    Mdl_Set_fog_range(100, 900);
    Mdl_Set_camera({10, 20, 30}, 0.4f, 0.5f, 0.6f);
    test_control::Record_draws(true);
    Mdl_Draw(m);
    ASSERT_EQ(Draws().size(), 1u);
    const Draw_call& d = Draws()[0];
    EXPECT_EQ(d.op, "model");
    EXPECT_EQ(d.file, L"m.mqo");
    const std::pair<const char*, double> rows[] = {
        {"pos_x", 1},      {"pos_y", 2},     {"pos_z", 3},     {"rot_x", 0.1},        {"rot_z", 0.3},
        {"scale_y", 5},    {"opacity", 0.25}, {"fog_on", 1},   {"fog_r", 7},          {"fog_b", 9},
        {"fog_start", 100}, {"fog_end", 900}, {"cam_x", 10},   {"cam_z", 30},         {"cam_vertical", 0.4},
        {"cam_horizontal", 0.5}, {"cam_twist", 0.6},
    };
    for (const auto& [f, v] : rows) Expect_field(d, f, v, 1e-6, "model");
}

}  // namespace
