/*
 * Loads the scenery of one stage part and, once a frame, hands the drawing to the routine for that
 * part. Layer_path and Model_names turn stage, part, character and practice into file names, and
 * the loaded handles go into two lists that the routines address by index. Draw tries the boss
 * sceneries before the part number, adds the boss figure when its conditions hold, then steps the
 * route glide. The 3D and blend settings are global in the library, so the helpers at the end set
 * them for a routine or put them back.
 */
#include "scenery/Back_3d.h"

#include <cmath>
#include <cstdio>

#include "core/Singleton.h"
#include "core/Text_line_file.h"
#include "data/Boss_info.h"
#include "data/SAVE_dat.h"
#include "effects/SCREEN_IMPACT.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Mdl.h"
#include "platform/Sys.h"
#include "scenery/Back_3d_detail.h"

using namespace back3d;

namespace {

std::wstring boss_key(int kind) { return From_utf16(Singleton<Boss_info>::Get().bosses[kind].key); }

bool matches_boss(int stage, int part, int kind) {
    const Boss_rec& b = Singleton<Boss_info>::Get().bosses[kind];
    return stage == b.stage && part == b.stage_part;
}

std::wstring numbered(const wchar_t* fmt, int a, int b) {
    wchar_t buf[64];
    std::swprintf(buf, 64, fmt, a, b);
    return buf;
}

// The default 3D state: one directional light, no point lights, fog off, 60 degree view, the
// camera at the origin looking along +z.
void reset_3d_state() {
    Mdl_Delete_lights();
    Mdl_Enable_light(1);
    Mdl_Set_fog_enable(0);
    Mdl_Set_perspective(1.0472f);
    Mdl_Set_camera(Vec3{0, 0, 0}, 0, 0, 0);
    Mdl_Set_light_dir(Vec3{0.57735026f, -0.57735026f, 0.57735026f});
}

}  // namespace

Back_3d::Back_3d(int stage_no, int part, int chara, float x, float y, float w, float h, int prac)
    : stage(stage_no),
      stage_part(part),
      character(chara),
      play_x(x),
      play_y(y),
      play_w(w),
      play_h(h),
      practice(static_cast<std::uint8_t>(prac)) {
    // The file names depend on stage, character and practice, so the initialiser list must have
    // set them before this call.
    Load_scenery(part, part);
    talk_break = 0;
    point_light = -1;
    figure_model = Mdl_Load(L"dat/img/stage/super_haniwa.mqo");
    reset_3d_state();
    const SCREEN_IMPACT& shake = Singleton<SCREEN_IMPACT>::Get();
    Mdl_Set_screen_center(320.0f + shake.offset_x, 240.0f + shake.offset_y);
    route_move = Smooth_move{};
    // Indexed by stage. The boss section is the row equal to the length: stage 6 reaches it at row
    // 5, while a length of 0 puts row 0 in the boss section from the start.
    route_len = {35, 5, 8, 11, 14, 17, 5, 20, 0, 0, 35};
}

Back_3d::~Back_3d() {
    for (int h : layers) Sys_Delete_handle(h);
    layers.clear();
    for (int m : models) Mdl_Delete(m);
    models.clear();
    Mdl_Delete(figure_model);
    figure_model = -1;
    reset_3d_state();  // also removes the point light
    point_light = -1;
}

bool Back_3d::Is_boss_29_scenery() const { return matches_boss(stage, stage_part, 29); }

// Layer_path and Model_names repeat this test, and all three must agree, since the routine's model
// numbers fit the boss's own model list. Character 1 with practice 0, for instance, gets the plain
// scenery of the stage part.
bool Back_3d::Is_boss_30_scenery() const {
    return matches_boss(stage, stage_part, 30) && ((character < 0 || character > 2) || practice == 1);
}

// Start_route_move sets route_row when the glide begins, so this turns true before the camera has
// arrived. A stage outside the table gives false.
bool Back_3d::In_boss_section() const {
    return stage >= 0 && stage < static_cast<int>(route_len.size()) && route_row == route_len[stage];
}

std::wstring Back_3d::Layer_path(int part, int i) const {
    // The key goes in as text, never as part of the format.
    if (matches_boss(stage, part, 29))
        return L"dat/img/stage/" + boss_key(29) + numbered(L"_%02d_2d.png", i, 0);
    if (matches_boss(stage, part, 30) && ((character < 0 || character > 2) || practice == 1))
        return L"dat/img/stage/" + boss_key(30) + numbered(L"_%02d_2d.png", i, 0);
    // Positive parts take the even numbers and negative ones the odd: part 3 gives 06, part -3
    // gives 07, so layer 1 of part -3 is 07_01_2d.png. A part outside -5 to 5 keeps 00.
    int number = 0;
    if (part == 0)
        number = 1;
    else if (part >= 1 && part <= 5)
        number = 2 * part;
    else if (part <= -1 && part >= -5)
        number = 2 * -part + 1;
    return numbered(L"dat/img/stage/%02d_%02d_2d.png", number, i);
}

// The position of a name in the list is the model number a drawing routine passes to Model, so
// reordering or dropping an entry changes what is drawn where.
std::vector<std::wstring> Back_3d::Model_names(int part) const {
    std::vector<std::wstring> names;
    const auto keyed = [&](int kind, int count) {
        for (int i = 0; i < count; ++i)
            names.push_back(L"dat/img/stage/" + boss_key(kind) + numbered(L"_%02d.mqo", i, 0));
    };
    if (matches_boss(stage, part, 29)) {
        keyed(29, 8);
        return names;
    }
    if (matches_boss(stage, part, 30) && ((character < 0 || character > 2) || practice == 1)) {
        keyed(30, 5);
        return names;
    }
    const auto list = [&](std::initializer_list<const wchar_t*> files) {
        for (const wchar_t* f : files) names.push_back(std::wstring(L"dat/img/stage/") + f);
    };
    const auto run = [&](int group, int count) {
        for (int i = 0; i < count; ++i) names.push_back(numbered(L"dat/img/stage/%02d_%02d.mqo", group, i));
    };
    switch (part) {
        case 0:
            list({stage <= 3   ? L"01_00.mqo"
                  : stage == 7 ? L"13_00.mqo"
                  : stage == 8 ? L"14_00.mqo"
                               : L"12_00.mqo"});
            break;
        case 1:
            list({L"02_00.mqo", L"02_01.mqo", L"02_02.mqo"});
            break;
        case -1:
            list({L"03_00.mqo", L"03_01.mqo", L"02_01.mqo"});
            break;
        case 2:
            list({L"04_00.mqo", L"04_01.mqo", L"04_02.mqo"});
            break;
        case -2:
            list({L"05_00.mqo", L"05_01.mqo", L"05_02.mqo"});
            break;
        case 3:
            list({L"06_00.mqo"});
            break;
        case -3:
            list({L"07_00.mqo", L"07_01.mqo", L"07_02.mqo", L"07_03.mqo"});
            break;
        case 4:
            list({L"08_00.mqo"});
            break;
        case -4:
            list({L"09_00.mqo", L"09_01.mqo", L"09_02.mqo"});
            break;
        case 5:
            run(10, 9);
            break;
        case -5:
            run(11, 6);
            break;
        case 6:
            run(6, 5);
            break;
        case 7:
            list({L"07_00.mqo", L"01_01.mqo", L"01_02.mqo", L"01_03.mqo", L"07_01.mqo", L"07_02.mqo"});
            break;
        case 8:
            list({L"08_00.mqo", L"08_01.mqo", L"05_02.mqo", L"05_03.mqo", L"07_01.mqo", L"08_02.mqo"});
            break;
        case 100:
            list({L"7_0.mqo", L"7_1.mqo", L"2_2.mqo", L"2_3.mqo", L"7_2.mqo"});
            break;
        case 200:
            list({L"01_00.mqo", L"01_01.mqo", L"01_02.mqo", L"01_03.mqo"});
            break;
        default:
            break;
    }
    return names;
}

// Old handles are freed before new ones are loaded. stage_part is not changed here, so Draw goes
// on choosing its routine by the value it already has.
void Back_3d::Load_scenery(int, int part) {
    for (int h : layers) Sys_Delete_handle(h);
    layers.clear();
    // A missing file gives -1 at once even while the stage set-up loads in the background, so the
    // count of layers is known here.
    for (int i = 0; i < 5; ++i) {
        const int h = Gfx_Load_image(Layer_path(part, i).c_str(), 0);
        // The first gap ends the list: with file 2 missing, files 3 and 4 are not tried and two
        // layers remain.
        if (h == -1) break;
        layers.push_back(h);
    }
    for (int m : models) Mdl_Delete(m);
    models.clear();
    // Failed loads keep their place so that the routines' model numbers stay right.
    for (const std::wstring& name : Model_names(part)) models.push_back(Mdl_Load(name.c_str()));
}

// The cell changes at once and the point glides after it, 100 units to a cell: column 2, row 3
// heads for (200, 300). In_boss_section tests the cell, not the point.
void Back_3d::Start_route_move(int column, int row) {
    route_col = column;
    route_row = row;
    route_moving = 1;
    route_move.Start(static_cast<float>(column * 100), static_cast<float>(row * 100), 100);
}

void Back_3d::Draw() {
    models_drawn = 0;
    Gfx_Set_sampling(1);
    if (Is_boss_29_scenery()) {
        Draw_boss_29();
    } else if (Is_boss_30_scenery()) {
        Draw_boss_30();
    } else {
        switch (stage_part) {
            case 0:
                Draw_part_0();
                break;
            case 1:
                Draw_part_1();
                break;
            case 2:
                Draw_part_2();
                break;
            case 3:
                Draw_part_3();
                break;
            case 4:
                Draw_part_4();
                break;
            case 5:
                Draw_part_5();
                break;
            case 7:
                Draw_part_7();
                break;
            case 8:
                Draw_part_8();
                break;
            case 100:
                Draw_part_100();
                break;
            case 200:
                Draw_part_200();
                break;
            case -1:
                Draw_part_minus_1();
                break;
            case -2:
                Draw_part_minus_2();
                break;
            case -3:
                Draw_part_minus_3();
                break;
            case -4:
                Draw_part_minus_4();
                break;
            case -5:
                Draw_part_minus_5();
                break;
            default:
                Fnt_Draw_format(0, 0, Gfx_Make_color(255, 255, 255), L"Back_3d : ステージ数が異常です");
                break;
        }
    }
    // The figure's clock runs only on frames where these conditions hold, and nothing here sets it
    // back to 0.
    if (spell_value != 0 && boss_kind == 22 && boss_phase == 7) {
        Draw_figure();
        ++figure_frame;
    }
    Gfx_Set_sampling(Singleton<SAVE_dat>::Get().window_cfg.color_mode == 0 ? 1 : 0);
    // Stepped after the drawing, so a new point shows from the next frame.
    route_move.Update();
}

// Only the fog switch is put back afterwards. The fog colour and range, the camera and the view
// angle stay as set here, so a routine that needs other values must set them each frame.
void Back_3d::Draw_figure() {
    const int fog_was = Mdl_Get_fog_enable();
    Fog(0, 0, 0, 300, 400);
    Screen_center();
    Mdl_Set_camera(Vec3{0, 300, 100}, kPi_f / 3.0f, 0, 0);
    Mdl_Set_perspective(1.0472f);
    Mdl_Set_scale(figure_model, Vec3{1, 1, 1});
    // Nothing is drawn for the first 240 frames. Then for 60 frames the figure turns 12 degrees a
    // frame, two full turns, while it rises from y -1000: at frame 270 it is at -500. From frame
    // 300 it stands still at y 0.
    if (figure_frame >= 240) {
        if (figure_frame < 300) {
            const float f = static_cast<float>(figure_frame - 240);
            Mdl_Set_rotation(figure_model, Vec3{0, static_cast<float>(f * kPi / 15.0), 0});
            Mdl_Set_pos(figure_model, Vec3{0, f * 16.666666f - 1000.0f, 340});
        } else {
            Mdl_Set_rotation(figure_model, Vec3{0, 0, 0});
            Mdl_Set_pos(figure_model, Vec3{0, 0, 350});
        }
        Draw_model(figure_model);
    }
    Mdl_Set_fog_enable(fog_was);
}

// ---- Shared helpers of the routines.

int Back_3d::ph(float v, int period) {
    // Written as a negated range so that NaN fails it too; converting such a value to int would be
    // undefined. The limit is the largest float below 2^31. For a value in range, ph(770.5, 512)
    // is 770 % 512 = 258.
    if (!(v > -2147483520.0f && v < 2147483520.0f) || period == 0) return 0;
    return static_cast<int>(v) % period;
}

// An index outside the list gives -1 instead of reading past its end. Layer does the same, and
// Layer_pair and Draw_layer skip their draws on -1.
int Back_3d::Model(int m) const {
    return m >= 0 && m < static_cast<int>(models.size()) ? models[static_cast<std::size_t>(m)] : -1;
}

int Back_3d::Layer(int l) const {
    return l >= 0 && l < static_cast<int>(layers.size()) ? layers[static_cast<std::size_t>(l)] : -1;
}

float Back_3d::Route_n() const {
    const int len = stage >= 0 && stage < static_cast<int>(route_len.size()) ? route_len[stage] : 0;
    return static_cast<float>(len - 1);
}

void Back_3d::Draw_model(int m) {
    if (draw_watch != nullptr) draw_watch(m);
    Mdl_Draw(m);
    ++models_drawn;
}

// The same model is drawn count times, stepping towards smaller z: z0 2000, spacing 512 and phase
// 100 give 1900, 1388 and 876. If the phase wraps at the spacing, each copy lands where the next
// one stood and the scroll looks endless.
void Back_3d::Tile_row(int m, float x, float y, float z0, float spacing, int phase, int count) {
    const int h = Model(m);
    for (int k = 0; k < count; ++k) {
        Mdl_Set_pos(h, Vec3{x, y, z0 - spacing * static_cast<float>(k) - static_cast<float>(phase)});
        Draw_model(h);
    }
}

void Back_3d::Set_scale(int m, float s) { Mdl_Set_scale(Model(m), Vec3{s, s, s}); }

void Back_3d::Screen_center() const {
    const SCREEN_IMPACT& shake = Singleton<SCREEN_IMPACT>::Get();
    Mdl_Set_screen_center(play_x + play_w * 0.5f + shake.offset_x, play_y + play_h * 0.5f + shake.offset_y);
}

void Back_3d::Fill(int r, int g, int b) const {
    Gfx_Draw_box(static_cast<int>(play_x), static_cast<int>(play_y), static_cast<int>(play_x + play_w),
                 static_cast<int>(play_y + play_h), Gfx_Make_color(r, g, b), 1);
}

void Back_3d::Fog(int r, int g, int b, float start, float end) const {
    Mdl_Set_fog_enable(1);
    Mdl_Set_fog_color(r, g, b);
    Mdl_Set_fog_range(start, end);
}

void Back_3d::Layer_pair(float a, float b, int r, int g, int bl) const {
    const int img = Layer(0);
    const float cx = play_x + play_w * 0.5f, cy = play_y + play_h * 0.5f;
    // A missing layer skips only the two draws: the pair still leaves blending off and the brightness
    // full, as the routines that follow expect.
    Gfx_Set_blend(1, 255);
    Gfx_Set_bright(r, g, bl);
    if (img != -1) {
        Gfx_Draw_rotated_f(cx, cy - a, -2.0, 0.0, img, 1, 0);
        Gfx_Draw_rotated_f(cx, cy + b, 2.0, 0.0, img, 1, 0);
    }
    Gfx_Set_bright(255, 255, 255);
    Gfx_Set_blend(0, 0);
}

void Back_3d::Darken(int v) const {
    Gfx_Set_blend(1, v);
    Fill(0, 0, 0);
    Gfx_Set_blend(0, 0);
}

void Back_3d::Darken_screen(int v) const {
    Gfx_Set_blend(1, v);
    Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(0, 0, 0), 1);
    Gfx_Set_blend(0, 0);
}

// Blend and brightness are left to the caller, so a routine can draw a layer as a black shape by
// setting brightness 0 first.
void Back_3d::Draw_layer(int l, float x, float y, double scale, double angle) const {
    const int img = Layer(l);
    if (img != -1) Gfx_Draw_rotated_f(x, y, scale, angle, img, 1, 0);
}
