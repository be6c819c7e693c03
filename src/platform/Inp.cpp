#include "platform/Inp.h"

#include <SDL.h>

#include <array>
#include <cstring>

#include "platform/Sys.h"
#include "platform/detail/Core.h"

namespace {

// Stick travel below this counts as centred; worn sticks rest well off zero.
constexpr int kStickDeadZone = 12000;
// A trigger counts as a button once pulled half way.
constexpr int kTriggerDown = 16384;

struct Input {
    bool controller_up = false;  // we initialised SDL's game-controller subsystem
    SDL_GameController* pad = nullptr;
    SDL_JoystickID pad_id = -1;
    // What the devices read at the last poll: every read until the next poll agrees.
    int pad_bits = 0;
    std::array<char, 256> keys{};
    // Tests and tools script the devices instead.
    bool scripted_pad = false;
    bool scripted_keys = false;
    int script_pad_bits = 0;
    std::array<char, 256> script_keys{};
};

Input& input() {
    static Input in;
    return in;
}

void close_pad(Input& in) {
    if (in.pad) SDL_GameControllerClose(in.pad);
    in.pad = nullptr;
    in.pad_id = -1;
    in.pad_bits = 0;
}

// Opens the first joystick that SDL knows how to map, if none is open.
void open_first_pad(Input& in) {
    if (in.pad || !in.controller_up) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        in.pad = SDL_GameControllerOpen(i);
        if (in.pad) {
            in.pad_id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(in.pad));
            return;
        }
    }
}

plat::Pad_state read_pad(SDL_GameController* p) {
    plat::Pad_state s;
    auto btn = [p](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(p, b) != 0; };
    s.dpad_down = btn(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    s.dpad_left = btn(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    s.dpad_right = btn(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    s.dpad_up = btn(SDL_CONTROLLER_BUTTON_DPAD_UP);
    s.stick_x = SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTX);
    s.stick_y = SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTY);
    s.trigger_left = SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    s.trigger_right = SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    s.a = btn(SDL_CONTROLLER_BUTTON_A);
    s.b = btn(SDL_CONTROLLER_BUTTON_B);
    s.x = btn(SDL_CONTROLLER_BUTTON_X);
    s.y = btn(SDL_CONTROLLER_BUTTON_Y);
    s.left_shoulder = btn(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    s.right_shoulder = btn(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    s.back = btn(SDL_CONTROLLER_BUTTON_BACK);
    s.start = btn(SDL_CONTROLLER_BUTTON_START);
    s.left_stick = btn(SDL_CONTROLLER_BUTTON_LEFTSTICK);
    s.right_stick = btn(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
    return s;
}

}  // namespace

namespace plat {

int pad_bits_of(const Pad_state& s) {
    int bits = 0;
    if (s.dpad_down || s.stick_y > kStickDeadZone) bits |= 1 << 0;
    if (s.dpad_left || s.stick_x < -kStickDeadZone) bits |= 1 << 1;
    if (s.dpad_right || s.stick_x > kStickDeadZone) bits |= 1 << 2;
    if (s.dpad_up || s.stick_y < -kStickDeadZone) bits |= 1 << 3;
    // Buttons 1-12 in the order a pad of the classic kind numbers them: the four face buttons
    // (1-4, so that the defaults shoot, bomb, slow and pause there), the shoulders, back and start,
    // the stick clicks, and the triggers last.
    const bool buttons[12] = {s.a,
                              s.b,
                              s.x,
                              s.y,
                              s.left_shoulder,
                              s.right_shoulder,
                              s.back,
                              s.start,
                              s.left_stick,
                              s.right_stick,
                              s.trigger_left > kTriggerDown,
                              s.trigger_right > kTriggerDown};
    for (int i = 0; i < 12; ++i) {
        if (buttons[i]) bits |= 1 << (4 + i);
    }
    return bits;
}

void input_open_devices() {
    Input& in = input();
    if (!in.controller_up) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            Sys_Print_debug(L"input: no game controllers (%S)\n", SDL_GetError());
            return;
        }
        in.controller_up = true;
    }
    open_first_pad(in);
}

void input_close_devices() {
    Input& in = input();
    close_pad(in);
    in.keys.fill(0);
    if (in.controller_up) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        in.controller_up = false;
    }
}

void input_handle_event(const void* sdl_event) {
    const auto& e = *static_cast<const SDL_Event*>(sdl_event);
    Input& in = input();
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            open_first_pad(in);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (in.pad && e.cdevice.which == in.pad_id) {
                close_pad(in);
                open_first_pad(in);  // another one may still be plugged in
            }
            break;
        default:
            break;
    }
}

void input_poll() {
    Input& in = input();
    in.pad_bits = in.pad ? pad_bits_of(read_pad(in.pad)) : 0;
    in.keys.fill(0);
    int n = 0;
    const Uint8* state = SDL_GetKeyboardState(&n);
    if (!state) return;
    for (int sc = 0; sc < n; ++sc) {
        if (!state[sc]) continue;
        int code = key_code_of_scancode(sc);
        if (code) in.keys[static_cast<std::size_t>(code)] = 1;
    }
}

void input_script_pad(int bits) {
    Input& in = input();
    in.scripted_pad = true;
    in.script_pad_bits = bits & 0xFFFF;
}

void input_script_key(int code, bool down) {
    Input& in = input();
    in.scripted_keys = true;
    if (code >= 0 && code < 256) in.script_keys[static_cast<std::size_t>(code)] = down ? 1 : 0;
}

void input_script_clear_keys() {
    Input& in = input();
    in.scripted_keys = true;
    in.script_keys.fill(0);
}

void input_script_release() {
    Input& in = input();
    in.scripted_pad = in.scripted_keys = false;
    in.script_pad_bits = 0;
    in.script_keys.fill(0);
}

}  // namespace plat

int Inp_Get_pad(int pad) {
    // Only the first pad is read; the keyboard is never folded in (the game merges it itself).
    if (pad != 1) return 0;
    const Input& in = input();
    return in.scripted_pad ? in.script_pad_bits : in.pad_bits;
}

int Inp_Get_keys(char keys[256]) {
    if (!keys) return -1;
    const Input& in = input();
    std::memcpy(keys, in.scripted_keys ? in.script_keys.data() : in.keys.data(), 256);
    return 0;
}
