#include "platform/Sys.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

#include "platform/Test_control.h"
#include "platform/detail/Core.h"
#include "platform/detail/Raster.h"

namespace {

constexpr int kLogicalW = 640;
constexpr int kLogicalH = 480;

struct Settings {
    int bits = 32;
    int hz = 60;
    std::wstring title = L" ";
    bool flip_wait = false;
    int fullscreen_mode = 0;
    bool windowed = true;
};

struct Window {
    bool video_up = false;  // we initialised SDL's video (and with it the events)
    bool quit = false;
    bool focused = true;
    bool minimized = false;
    bool always_run = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int tex_w = 0, tex_h = 0;
    SDL_Rect made{};  // where the window was last made or put (for tests)
};

Settings& settings() {
    static Settings s;
    return s;
}

Window& win() {
    static Window w;
    return w;
}

// Where a window is made or put: a 640 x 480 window in the middle of the display, or in full screen
// the display's whole rectangle. A window manager gives a desktop full-screen window that rectangle
// by itself; an X server without one leaves the window as it was made while SDL takes it to be the
// display's size, and the picture, scaled to that size, shows only its top-left part. Made at the
// display's bounds, the window is the size SDL scales to, with or without a manager.
SDL_Rect window_rect(SDL_Window* window, bool windowed) {
    SDL_Rect r{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), kLogicalW,
               kLogicalH};
    if (windowed) return r;
    const int display = window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) r = bounds;
    return r;
}

void apply_fullscreen(Window& w, bool windowed) {
    if (!w.window) return;
    const SDL_Rect r = window_rect(w.window, windowed);
    if (!windowed) {
        SDL_SetWindowPosition(w.window, r.x, r.y);
        SDL_SetWindowSize(w.window, r.w, r.h);
    }
    // Full screen is the desktop's own mode with the picture scaled into it: switching the
    // monitor to 640 x 480 is slow, and many displays no longer offer it.
    if (SDL_SetWindowFullscreen(w.window, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Sys_Print_debug(L"window: full screen refused (%S)\n", SDL_GetError());
    }
    if (windowed) {
        SDL_SetWindowSize(w.window, r.w, r.h);
        SDL_SetWindowPosition(w.window, r.x, r.y);
    }
    w.made = r;
}

void destroy_window(Window& w) {
    if (w.texture) SDL_DestroyTexture(w.texture);
    if (w.renderer) SDL_DestroyRenderer(w.renderer);
    if (w.window) SDL_DestroyWindow(w.window);
    w.texture = nullptr;
    w.renderer = nullptr;
    w.window = nullptr;
    w.tex_w = w.tex_h = 0;
}

bool make_texture(Window& w, int tw, int th) {
    if (w.texture) SDL_DestroyTexture(w.texture);
    w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, tw, th);
    w.tex_w = w.texture ? tw : 0;
    w.tex_h = w.texture ? th : 0;
    return w.texture != nullptr;
}

// Window events are ours; the rest (controllers) go to the input side.
void handle_event(Window& w, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            w.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (w.window && e.window.windowID != SDL_GetWindowID(w.window)) break;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    w.quit = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    w.focused = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    w.focused = false;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    w.minimized = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    w.minimized = false;
                    break;
                default:
                    break;
            }
            break;
        default:
            plat::input_handle_event(&e);
            break;
    }
}

bool inactive(const Window& w) { return w.window && (!w.focused || w.minimized); }

// Whether a renderer draws through OpenGL that the CPU carries out (Mesa's llvmpipe, softpipe,
// swrast): there, uploading the frame and scaling it through GL cost several times what SDL's own
// software renderer costs, and the GL driver runs threads of its own beside ours.
bool software_gl(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using Get_string = const unsigned char* (*)(unsigned);
    const auto get = reinterpret_cast<Get_string>(SDL_GL_GetProcAddress("glGetString"));
    if (!get) return false;
    const char* name = reinterpret_cast<const char*>(get(0x1F01));  // GL_RENDERER, of the renderer's context
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
        if (std::strstr(name, soft)) return true;
    return false;
}

// SDL's choice of renderer, unless that is software GL: then SDL's software renderer, onto the
// window's own framebuffer. Whoever names a renderer or the framebuffer's kind through SDL's
// variables gets what they named.
SDL_Renderer* make_renderer(SDL_Window* window, Uint32 flags) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    const bool chosen = std::getenv("SDL_RENDER_DRIVER") || std::getenv("SDL_FRAMEBUFFER_ACCELERATION");
    if (r && !chosen && software_gl(r)) {
        SDL_DestroyRenderer(r);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!r) r = SDL_CreateRenderer(window, -1, flags);
    }
    return r;
}

}  // namespace

namespace plat {

void set_windowed(bool windowed) {
    settings().windowed = windowed;
    apply_fullscreen(win(), windowed);
}

bool window_open() { return win().window != nullptr; }

std::uint32_t window_id() { return win().window ? SDL_GetWindowID(win().window) : 0; }

bool headless_video() {
    const char* drv = std::getenv("SDL_VIDEODRIVER");
    if (drv && (std::strcmp(drv, "dummy") == 0 || std::strcmp(drv, "offscreen") == 0)) return true;
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return !(x && *x) && !(wl && *wl);
}

void present_frame(const std::uint32_t* pixels, int w, int h) {
    Window& wd = win();
    if (!wd.renderer || !pixels || w <= 0 || h <= 0) return;
    if ((w != wd.tex_w || h != wd.tex_h) && !make_texture(wd, w, h)) return;
    SDL_UpdateTexture(wd.texture, nullptr, pixels, w * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetRenderDrawColor(wd.renderer, 0, 0, 0, 255);
    SDL_RenderClear(wd.renderer);  // the borders around the kept aspect stay black
    SDL_RenderCopy(wd.renderer, wd.texture, nullptr, nullptr);
    SDL_RenderPresent(wd.renderer);
}

}  // namespace plat

void Sys_Set_log_file(int) {}  // the log is on screen only
void Sys_Set_screen_mode(int, int, int bits, int hz) {
    // The logical screen is always 640 x 480 and drawn in 32-bit colour; the rate is our own timer.
    settings().bits = bits;
    settings().hz = hz;
}
void Sys_Set_icon(int) {}  // there is no resource section to take icon 101 from
void Sys_Set_title(const wchar_t* text) {
    settings().title = text ? text : L"";
    if (win().window) SDL_SetWindowTitle(win().window, plat::to_utf8(settings().title).c_str());
}
void Sys_Set_flip_wait(int on) { settings().flip_wait = on != 0; }
// The full screen is always the borderless desktop one, so the mode has nothing left to choose.
void Sys_Set_fullscreen_mode(int mode) { settings().fullscreen_mode = mode; }

int Sys_Init() {
    Window& w = win();
    if (w.window) return 0;
    w.quit = false;
    w.focused = true;
    w.minimized = false;
    if (!w.video_up) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Sys_Print_debug(L"Sys_Init: no video (%S); running without a window\n", SDL_GetError());
            return -1;
        }
        w.video_up = true;
    }
    const Settings& s = settings();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!s.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::string title = plat::to_utf8(s.title);
    w.made = window_rect(nullptr, s.windowed);
    w.window = SDL_CreateWindow(title.c_str(), w.made.x, w.made.y, w.made.w, w.made.h, flags);
    if (!w.window) {
        Sys_Print_debug(L"Sys_Init: no window (%S)\n", SDL_GetError());
        return -1;
    }
    SDL_SetWindowMinimumSize(w.window, kLogicalW / 4, kLogicalH / 4);
    Uint32 rflags = s.flip_wait ? SDL_RENDERER_PRESENTVSYNC : 0;
    w.renderer = make_renderer(w.window, rflags);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) {
        Sys_Print_debug(L"Sys_Init: no renderer (%S); frames are not shown\n", SDL_GetError());
    } else {
        // Scaled to the window with the aspect kept; the rest of the window is black.
        SDL_RenderSetLogicalSize(w.renderer, kLogicalW, kLogicalH);
        if (!make_texture(w, kLogicalW, kLogicalH)) {
            Sys_Print_debug(L"Sys_Init: no texture (%S); frames are not shown\n", SDL_GetError());
        }
        SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
        SDL_RenderClear(w.renderer);
        SDL_RenderPresent(w.renderer);
    }
    plat::input_open_devices();
    plat::pacing_reset();
    return 0;
}

namespace {
std::function<void(int)>& frame_script() {
    static std::function<void(int)> f;
    return f;
}
int g_script_frame = 0;
}  // namespace

namespace test_control {
void Set_frame_script(std::function<void(int)> script) {
    frame_script() = std::move(script);
    g_script_frame = 0;
}
}  // namespace test_control

int Sys_Process_messages() {
    if (frame_script()) frame_script()(g_script_frame++);
    Window& w = win();
    if (w.video_up) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle_event(w, e);
        // Paused while another window has the focus, unless told to run on; events are still
        // handled so that the focus can come back and the window can be closed.
        if (!w.quit && !w.always_run && inactive(w)) {
            while (!w.quit && inactive(w)) {
                if (SDL_WaitEventTimeout(&e, 100)) {
                    handle_event(w, e);
                    while (SDL_PollEvent(&e)) handle_event(w, e);
                }
            }
            plat::pacing_reset();
        }
        plat::input_poll();
    }
    plat::async_collect();
    return w.quit ? -1 : 0;
}

void Sys_End() {
    plat::raster_shutdown();
    plat::async_shutdown();
    Window& w = win();
    plat::input_close_devices();
    destroy_window(w);
    if (w.video_up) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        w.video_up = false;
    }
    // A close belongs to the window it closed: kept, it would end the message loop of whatever runs
    // next in this process, a loading loop at its first turn.
    w.quit = false;
}

void Sys_Set_always_run(int on) { win().always_run = on != 0; }

// What the game last asked for, for tests (declared in Test_control.h).
namespace test_control {
bool Always_run() { return win().always_run; }
}  // namespace test_control

namespace {
// A date that tests set in place of the wall clock's, so that a run's seed is known.
bool date_fixed = false;
int fixed_date[6] = {};
}  // namespace

namespace test_control {
void Fix_date_time(const int* date_time) {
    date_fixed = date_time != nullptr;
    for (int i = 0; i < 6; ++i) fixed_date[i] = date_fixed ? date_time[i] : 0;
}
}  // namespace test_control

void Sys_Get_date_time(int out[6]) {
    if (date_fixed) {
        for (int i = 0; i < 6; ++i) out[i] = fixed_date[i];
        return;
    }
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    out[0] = tm.tm_year + 1900;
    out[1] = tm.tm_mon + 1;
    out[2] = tm.tm_mday;
    out[3] = tm.tm_hour;
    out[4] = tm.tm_min;
    out[5] = tm.tm_sec;
}

void Sys_Set_async_load(int on) { plat::set_async_enabled(on != 0); }
int Sys_Async_count() { return plat::async_pending_count(); }
int Sys_Is_loading(int h) { return plat::handle_is_pending(h) ? 1 : 0; }
int Sys_Close_handle(int h) { return plat::handle_release(h) ? 0 : -1; }
int Sys_Delete_handle(int h) { return plat::handle_release(h) ? 0 : -1; }

void Sys_Print_debug(const wchar_t* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::wstring line = plat::format_wide(fmt, ap);
    va_end(ap);
    plat::debug_log_add(line);
    // The terminal gets every message too, as one UTF-8 line: the overlay keeps only the last
    // lines and is gone at exit. A message's own line breaks become spaces.
    while (!line.empty() && (line.back() == L'\n' || line.back() == L'\r')) line.pop_back();
    for (wchar_t& c : line)
        if (c == L'\n' || c == L'\r') c = L' ';
    const std::string out = "game: " + plat::to_utf8(line) + "\n";
    static std::mutex stderr_mutex;
    std::lock_guard lock(stderr_mutex);
    std::fwrite(out.data(), 1, out.size(), stderr);
    std::fflush(stderr);
}

namespace test_control {
Start_settings Settings_seen() {
    const Settings& s = settings();
    const SDL_Rect& r = win().made;
    return Start_settings{s.bits, s.title, s.fullscreen_mode, s.windowed, {r.x, r.y, r.w, r.h}};
}
}  // namespace test_control
