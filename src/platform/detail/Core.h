#pragma once
// Shared inner workings of the platform families. The game never includes this.
#include <cstdarg>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// ---- Handles: one number space for every kind, 0 and -1 never valid, numbers never reused.
enum class Kind : std::uint8_t { Image, Font, Sound, Model, File, Light };

struct Resource {
    virtual ~Resource() = default;
};

int handle_create(Kind kind, std::shared_ptr<Resource> res);
// The ready resource of that kind, or null (unknown, released, pending, failed, other kind).
std::shared_ptr<Resource> handle_get(int h, Kind kind);
template <class T>
std::shared_ptr<T> handle_get_as(int h, Kind kind) {
    return std::dynamic_pointer_cast<T>(handle_get(h, kind));
}
// The same without taking a reference: valid until the handle is released (game thread only).
Resource* handle_peek(int h, Kind kind);
bool handle_is_pending(int h);
bool handle_release(int h);  // false for -1, 0, stale or released handles
std::size_t handle_live_count();
// Handed every resource of that kind as its handle is released; it may keep the resource alive a
// while (the rasterizer does, while recorded drawing still reads it).
using Release_fn = void (*)(std::shared_ptr<Resource>&& res);
void set_release_hook(Kind kind, Release_fn fn);

// ---- Background loading.
// The decode step runs on the worker thread while background loading is on, inline otherwise.
// It must not touch the handle table. It returns null on failure.
using Decode_fn = std::function<std::shared_ptr<Resource>()>;
// Inline: the handle, or -1 when decoding failed. Background: a pending handle at once.
int load_resource(Kind kind, Decode_fn decode);
// Called on the main thread once for every background load of that kind when it is collected:
// ready true when the handle became usable, false when the load failed or the handle was
// released while it loaded.
using Ready_fn = void (*)(int h, bool ready);
void set_ready_hook(Kind kind, Ready_fn fn);
bool async_enabled();
void set_async_enabled(bool on);
int async_pending_count();
// Main thread, once a frame (from Sys_Process_messages): ready results become usable.
void async_collect();
// Blocks until the worker is idle and collects (tests, shutdown).
void async_finish_all();
// Tests: while held, finished loads stay pending.
void async_hold(bool hold);
void async_shutdown();

// ---- Data files (pictures, sounds, models, text) through the archive-aware layer.
// Paths are relative to the game folder, '/'-separated; escaping paths are refused.
bool read_data_file(const std::wstring& path, std::vector<std::uint8_t>& out);
bool data_file_exists(const std::wstring& path);
// Tests: the data files asked for, found or not, each once in the order first asked, while
// recording is on.
void record_files(bool on);
std::vector<std::wstring> missing_files();
std::vector<std::wstring> found_files();
void set_game_root(const std::string& dir);  // default: the working folder
const std::string& game_root();

// ---- Text.
std::string to_utf8(const std::wstring& s);
std::wstring from_utf8(const std::string& s);
std::u16string to_utf16(const std::wstring& s);
std::wstring from_utf16(const std::u16string& s);
std::wstring from_utf16(const char16_t* s, std::size_t max_units);
// printf-style wide formatting with the Windows meaning: %s is a wide string, %c a wide character,
// %S a narrow string. Bounded output; a malformed directive is copied as text.
std::wstring format_wide(const wchar_t* fmt, va_list ap);

// ---- Debug log.
void debug_log_add(const std::wstring& line);
std::vector<std::wstring> debug_log_lines();
void debug_log_clear();

// ---- Hooks between families.
// Uploads a 640 x 480 XRGB frame to the window (no-op without one).
void present_frame(const std::uint32_t* pixels, int w, int h);

// ---- Random generator: outputs since the last reset (Rnd.cpp), for tests.
std::uint64_t rnd_output_count();
void rnd_reset_output_count();

// ---- Clock: microseconds on a steady clock, or on a simulated one that moves only when told.
std::int64_t clock_us();
void clock_use_manual(bool on);
bool clock_is_manual();
void clock_advance_us(std::int64_t us);
// Forgets the frame schedule: the next Sys_Wait_vsync starts a new one (after a pause).
void pacing_reset();
// The stretch before a deadline that is spun instead of slept, learnt from how far sleeps overshoot
// (tests feed it overshoots; the pacer feeds it every sleep it makes).
std::int64_t pacing_spin_us();
void pacing_note_sleep_overshoot(std::int64_t us);
void pacing_reset_spin();

// ---- Window (Sys) and input (Inp).
// Windowed or full screen; before Sys_Init a setting, afterwards applied to the open window.
void set_windowed(bool windowed);
bool window_open();
// SDL's id of the game window, 0 without one (tests address window events to it).
std::uint32_t window_id();
// Message boxes cannot be shown: the dummy video driver, or no display at all.
bool headless_video();

// Input devices are polled once a frame, after the events are pumped, so that every read in
// one frame agrees. The SDL event handler passes controller events on.
void input_open_devices();
void input_close_devices();
void input_handle_event(const void* sdl_event);
void input_poll();
// Scripted input for tests: overrides the devices from the first call on.
void input_script_pad(int bits);
void input_script_key(int code, bool down);
void input_script_clear_keys();
void input_script_release();

// The classic scan code (set 1, extended keys + 0x80) of an SDL scancode, 0 when it has none.
int key_code_of_scancode(int sdl_scancode);

// Pad bits from the state of a game controller: the d-pad and the left stick (with a dead
// zone) give the directions, the buttons bits 4-15.
struct Pad_state {
    bool dpad_down = false, dpad_left = false, dpad_right = false, dpad_up = false;
    int stick_x = 0, stick_y = 0;              // -32768..32767, y grows downwards
    int trigger_left = 0, trigger_right = 0;   // 0..32767
    bool a = false, b = false, x = false, y = false;
    bool left_shoulder = false, right_shoulder = false;
    bool back = false, start = false, left_stick = false, right_stick = false;
};
int pad_bits_of(const Pad_state& s);

}  // namespace plat
