#pragma once
// Control of the platform layer for tests and tools only; the game never includes this.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Gfx.h"
#include "platform/Mdl.h"

namespace test_control {

// Headless: SDL's dummy video and audio drivers, no window shown.
void Set_headless(bool on);
// Data files are looked up under this folder (default: the working folder).
void Set_game_root(const std::string& dir);

// The data files the program asks for, from the call that turns recording on (which also clears
// both lists); paths as the game asked for them. Missing files are listed once each, in the order
// first asked; found ones once per read, in order.
void Record_files(bool on);
std::vector<std::wstring> Missing_files();
std::vector<std::wstring> Found_files();

// Scripted input: what the pad and keys read until changed.
void Set_pad(int bits);
void Set_key(int code, bool down);
void Clear_keys();
// Back to the real pad and keyboard.
void Release_input();

// Called at the start of every Sys_Process_messages with the count of calls so far, so that a test
// driving the whole program can script input frame by frame. An empty function removes it.
void Set_frame_script(std::function<void(int frame)> script);

// The date and time (year, month, day, hour, minute, second) the game reads from now on, in place
// of the wall clock's; nullptr goes back to the wall clock.
void Fix_date_time(const int* date_time);

// A clock that advances only when told; frame pacing then sleeps on it.
void Use_manual_clock(bool on);
void Advance_clock_us(std::int64_t us);
std::int64_t Clock_us();

// The random generator's outputs since the last reset (every Rnd_Get takes one, seeding takes none).
std::uint64_t Rnd_draws();
void Reset_rnd_draws();

// Background loading: hold finished loads pending, or finish every load now.
void Hold_loads(bool hold);
void Finish_loads();

// The settings made before the window opened, as the library took them.
struct Start_settings {
    int bits;
    std::wstring title;
    int fullscreen_mode;
    bool windowed;
    // Where the window was last made or put: x, y, width, height (x and y may be SDL's "centred").
    int window_rect[4];
};
Start_settings Settings_seen();
// The next question boxes answer this (IDYES, IDNO, IDCANCEL) without showing; 0 shows them again.
void Set_question_answer(int answer);
// The text and caption of the last question asked.
std::wstring Last_question();
std::wstring Last_question_caption();

// How many threads draw (0: chosen from the cores, the start-up setting; 1: every draw at once on the
// calling thread), and how many that is.
void Set_draw_workers(int n);
int Draw_workers();

// A record of drawing: while on, every picture, shape, text and model drawn, in order, with what
// decides its pixels. Turning it on or off empties it.
struct Draw_call {
    // "image", "image_f", "rotated", "stretched", "quad", "primitive", "box", "circle", "line",
    // "circle_aa", "text" or "model".
    std::string op;
    // The picture or model: its handle, the file it was loaded from ("" for made images), the tile
    // within a picture loaded as tiles (-1 for a whole picture) and the picture's size.
    int img = -1;
    std::wstring file;
    int tile = -1;
    int w = 0, h = 0;
    // The points as the call gave them: x, y of the corner (image, image_f), of the centre (rotated,
    // circle, circle_aa, text), both corners (stretched, box), both ends (line), four corners (quad) or
    // each vertex (primitive).
    std::vector<float> xy;
    double scale = 1, angle = 0;
    int trans = 0, flip = 0;
    std::vector<Vertex2d> vertices;  // primitive
    // Shapes and text.
    int colour = 0, fill = 0;
    double radius = 0, thickness = 0;
    std::wstring text;
    // Text: the pixels its ink covers, clip aside (x1, y1, x2, y2; x2, y2 exclusive; all 0 for none).
    std::array<int, 4> ink{0, 0, 0, 0};
    // The draw state in force.
    int blend_mode = 0, blend_value = 0;
    int bright_r = 255, bright_g = 255, bright_b = 255;
    int clip_x1 = 0, clip_y1 = 0, clip_x2 = 0, clip_y2 = 0;
    int sampling = 0;
    int target = GFX_BACK_BUFFER;
    // Models: the model's own placing and the 3D state in force.
    Vec3 pos{0, 0, 0}, rot{0, 0, 0}, scale3{1, 1, 1};
    float opacity = 1;
    bool fog_on = false;
    int fog_r = 0, fog_g = 0, fog_b = 0;
    float fog_start = 0, fog_end = 0;
    Vec3 cam_pos{0, 0, 0};
    float cam_vertical = 0, cam_horizontal = 0, cam_twist = 0;
    float fov = 0, centre_x = 0, centre_y = 0;
};
void Record_draws(bool on);
bool Recording_draws();
const std::vector<Draw_call>& Draws();
void Clear_draws();
// One line per call, for failure messages.
std::string Describe(const Draw_call& d);

// The back buffer's pixels (0xAARRGGBB) and the debug log.
const std::vector<std::uint32_t>& Frame_pixels();
std::uint32_t Pixel(int x, int y);
std::vector<std::wstring> Debug_lines();
// Whether the program keeps running while its window is inactive (Sys_Set_always_run).
bool Always_run();
void Clear_debug_log();
// How many handles (pictures, sounds, fonts, files, models) are alive now.
std::size_t Handle_count();

}  // namespace test_control
