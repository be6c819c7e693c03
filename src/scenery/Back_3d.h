#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Smooth_move.h"

// The 3D scenery behind the play of one stage: models under one camera with fog and lights, and up
// to five 2D layers laid over them. The stage part picks what is loaded and which routine draws.
// The 3D state of the library is global: the constructor and the destructor put it back to the
// default, and every routine sets what it needs each frame.
class Back_3d {
public:
    Back_3d(int stage, int stage_part, int character, float play_x, float play_y, float play_w, float play_h,
            int practice);
    ~Back_3d();
    Back_3d(const Back_3d&) = delete;
    Back_3d& operator=(const Back_3d&) = delete;

    // Frees the current layers and models and loads those of `part`; the first argument is not read.
    void Load_scenery(int unused, int part);
    // One frame of the scenery; the owner has already set the clip to the play area.
    void Draw();
    // The route map's new section: the camera glides there in 100 frames. The stage controller calls
    // this "move to cell" (Move_to_cell).
    void Start_route_move(int column, int row);

    void Draw_figure();
    void Draw_part_0();
    void Draw_part_1();
    void Draw_part_2();
    void Draw_part_3();
    void Draw_part_4();
    void Draw_part_minus_1();
    void Draw_part_minus_2();
    void Draw_part_minus_3();
    void Draw_part_minus_4();
    void Draw_part_minus_5();
    void Draw_boss_29();
    void Draw_boss_30();
    void Draw_part_7();
    void Draw_part_8();
    void Draw_part_100();
    void Draw_part_5();
    void Draw_part_200();

    // The scroll phase of a routine: the float's integer part (towards zero), remainder P with the
    // sign of the dividend. A value beyond the int range (a scenery left running for days) gives 0.
    static int ph(float v, int period);

    // Layer file i and the model names the scenery of (stage, part) loads.
    std::wstring Layer_path(int part, int i) const;
    std::vector<std::wstring> Model_names(int part) const;

    std::int32_t stage;
    std::int32_t stage_part;
    std::int32_t character;
    Smooth_move route_move;  // current point: route column x 100, route row x 100
    float play_x, play_y, play_w, play_h;
    std::vector<std::int32_t> models;
    std::vector<std::int32_t> layers;
    std::int32_t figure_model = -1;
    // The section clock: play frames since the current route section began (-1 right after a
    // section change, 0 at a stage start), copied from the stage controller's section counter every
    // play step. It is not the stage frame the play hands its other parts, though the play's own
    // account calls the background's frame by that name: the stage frame stands still while a boss
    // fights, and a boss section's scene that keys on this clock (stage part 7 turns to its boss
    // scene at 11500) must go on moving through the fight. So the section counter it is; the
    // holder's `frame` and this object's `frame` are the plain play-frame counts.
    std::int32_t section_frame = 0;
    std::int32_t frame = -1;
    std::int32_t boss_phase = 0;
    std::int32_t boss_kind = -1;
    std::int32_t figure_frame = 0;
    std::int32_t spell_value = 0;
    std::uint8_t practice;
    std::array<float, 8> work{};
    std::int32_t route_col = 0, route_row = 0;
    std::uint8_t route_moving = 0;
    std::int32_t point_light = -1;  // -1: none made yet
    std::uint8_t boss_present = 0;
    std::array<std::int32_t, 11> route_len{};
    std::uint8_t talk_break = 0;  // the dialogue's scenery switch, mirrored each play frame

    // Model draws made by the last Draw (read by the benchmark and the tests).
    int models_drawn = 0;
    // When set, called with the handle of every model draw, in draw order (the tests read the order).
    void (*draw_watch)(int model) = nullptr;

private:
    bool Is_boss_29_scenery() const;
    bool Is_boss_30_scenery() const;
    bool In_boss_section() const;
    int Model(int m) const;
    int Layer(int l) const;
    float Route_n() const;
    void Draw_model(int m);
    void Tile_row(int m, float x, float y, float z0, float spacing, int phase, int count);
    void Set_scale(int m, float s);
    void Screen_center() const;
    void Fill(int r, int g, int b) const;
    void Fog(int r, int g, int b, float start, float end) const;
    void Layer_pair(float a, float b, int r, int g, int bl) const;
    void Darken(int v) const;
    void Darken_screen(int v) const;
    void Draw_layer(int l, float x, float y, double scale, double angle) const;
    void Boss_section_fade();
    void Corridor_scales();
    void Corridor_camera(double u) const;
    void Corridor_set(int tint);
    void Part_5_column();
};
