/*
 * Checks how SDL input becomes the game's key codes and 16-bit pad mask. The two mapping functions
 * in plat are tested alone with tables. The Inp_ reads are tested through a running Sys, fed first
 * by scripted keys and pad bits, then by virtual joysticks. In those tests input is set,
 * Sys_Process_messages takes it in as a new frame, and only then is it read.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "platform/Inp.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Core.h"

namespace {

// Right-hand and keypad twins differ from the main key by 0x80: Return is 0x1C and keypad Enter
// 0x9C, left Ctrl 0x1D and right Ctrl 0x9D. The last rows probe just outside both ends of the
// scancode range, where the lookup must give 0.
TEST(Keys, ScancodesGiveTheClassicCodes) {
    const struct {
        int sc;
        int code;
    } cases[] = {
        {SDL_SCANCODE_UP, KEY_INPUT_UP},       {SDL_SCANCODE_DOWN, KEY_INPUT_DOWN},
        {SDL_SCANCODE_LEFT, KEY_INPUT_LEFT},   {SDL_SCANCODE_RIGHT, KEY_INPUT_RIGHT},
        {SDL_SCANCODE_Z, KEY_INPUT_Z},         {SDL_SCANCODE_X, KEY_INPUT_X},
        {SDL_SCANCODE_ESCAPE, KEY_INPUT_ESCAPE}, {SDL_SCANCODE_LSHIFT, KEY_INPUT_LSHIFT},
        {SDL_SCANCODE_RSHIFT, 0x36},           {SDL_SCANCODE_RETURN, 0x1C},
        {SDL_SCANCODE_KP_ENTER, 0x9C},         {SDL_SCANCODE_LCTRL, 0x1D},
        {SDL_SCANCODE_RCTRL, 0x9D},            {SDL_SCANCODE_SPACE, 0x39},
        {SDL_SCANCODE_A, 0x1E},                {SDL_SCANCODE_M, 0x32},
        {SDL_SCANCODE_1, 0x02},                {SDL_SCANCODE_0, 0x0B},
        {SDL_SCANCODE_F1, 0x3B},               {SDL_SCANCODE_F12, 0x58},
        {SDL_SCANCODE_KP_8, 0x48},             {SDL_SCANCODE_KP_DIVIDE, 0xB5},
        {SDL_SCANCODE_HOME, 0xC7},             {SDL_SCANCODE_DELETE, 0xD3},
        {SDL_SCANCODE_INTERNATIONAL3, 0x7D},   {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
        // No classic code, or outside the table.
        {SDL_SCANCODE_UNKNOWN, 0},             {SDL_SCANCODE_F24, 0},
        {-1, 0},                               {SDL_NUM_SCANCODES, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sc);
        EXPECT_EQ(plat::key_code_of_scancode(c.sc), c.code);
    }
}

// Remembers for each code the last scancode that gave it, so a later scancode with the same code
// is caught as a repeat.
TEST(Keys, NoTwoDifferentKeysShareACode) {
    // Pairs that stand for the same key on different boards (mute, the ISO key beside Enter)
    // are the only allowed repeats.
    int owner[256] = {};
    // Starts at 1 because 0 is SDL_SCANCODE_UNKNOWN; that also lets a 0 in owner mean that the
    // code is still free.
    for (int sc = 1; sc < SDL_NUM_SCANCODES; ++sc) {
        int code = plat::key_code_of_scancode(sc);
        // 0 means the key has no classic code, which several keys may share, so it is no clash.
        if (!code) continue;
        if (owner[code]) {
            bool same_key = (code == 0xA0) || (code == 0x2B);
            EXPECT_TRUE(same_key) << SDL_GetScancodeName(static_cast<SDL_Scancode>(sc)) << " and "
                                  << SDL_GetScancodeName(static_cast<SDL_Scancode>(owner[code]));
        }
        owner[code] = sc;
    }
}

// Bits 0 to 3 are down, left, right and up, from d-pad or stick; 4 to 7 are A, B, X, Y; then
// shoulders, back and start, stick clicks and triggers up to bit 15. A positive stick_y means
// down.
TEST(Pad, ControllerStateToBits) {
    using S = plat::Pad_state;
    // Begins with a default state, so a row sets only the inputs it is about.
    auto with = [](auto f) {
        S s;
        f(s);
        return s;
    };
    // The analogue rows pin the thresholds only loosely: a stick at 9000 is at rest and at 20000
    // held, a trigger at 10000 is up and at 30000 pressed. The stick row with -32768 covers the
    // lowest 16-bit value, which has no positive twin.
    const struct {
        const char* what;
        S s;
        int bits;
    } cases[] = {
        {"rest", S{}, 0},
        {"d-pad down", with([](S& s) { s.dpad_down = true; }), 1 << 0},
        {"d-pad left + up", with([](S& s) { s.dpad_left = s.dpad_up = true; }), (1 << 1) | (1 << 3)},
        {"d-pad right", with([](S& s) { s.dpad_right = true; }), 1 << 2},
        {"stick inside the dead zone", with([](S& s) { s.stick_x = 9000; s.stick_y = -9000; }), 0},
        {"stick right and down", with([](S& s) { s.stick_x = 30000; s.stick_y = 20000; }), (1 << 2) | (1 << 0)},
        {"stick full left and up", with([](S& s) { s.stick_x = -32768; s.stick_y = -32768; }), (1 << 1) | (1 << 3)},
        {"stick and d-pad agree", with([](S& s) { s.dpad_up = true; s.stick_y = -32000; }), 1 << 3},
        {"button 1 (A)", with([](S& s) { s.a = true; }), 1 << 4},
        {"buttons 2-4", with([](S& s) { s.b = s.x = s.y = true; }), (1 << 5) | (1 << 6) | (1 << 7)},
        {"shoulders", with([](S& s) { s.left_shoulder = s.right_shoulder = true; }), (1 << 8) | (1 << 9)},
        {"back, start", with([](S& s) { s.back = s.start = true; }), (1 << 10) | (1 << 11)},
        {"stick clicks", with([](S& s) { s.left_stick = s.right_stick = true; }), (1 << 12) | (1 << 13)},
        {"triggers half way", with([](S& s) { s.trigger_left = 10000; s.trigger_right = 30000; }), 1 << 15},
        {"everything", with([](S& s) {
             // Opposite directions are held together and must not cancel out: all 16 bits are
             // expected.
             s.dpad_down = s.dpad_left = s.dpad_right = s.dpad_up = true;
             s.a = s.b = s.x = s.y = s.left_shoulder = s.right_shoulder = true;
             s.back = s.start = s.left_stick = s.right_stick = true;
             s.trigger_left = s.trigger_right = 32767;
         }), 0xFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plat::pad_bits_of(c.s), c.bits);
    }
}

// Scripted input as the game reads it frame by frame: the keyboard never shows in the pad bits,
// and reads within one frame agree.
TEST(Scripted_input, ReadsAgreeAndKeysStayOutOfThePad) {
    test_control::Set_headless(true);
    ASSERT_EQ(Sys_Init(), 0);
    test_control::Set_pad(0);
    test_control::Clear_keys();
    const struct {
        int pad;
        int key;  // 0: none
        int expect_pad;
    } frames[] = {
        {0, KEY_INPUT_DOWN, 0},
        {0, KEY_INPUT_Z, 0},
        {1 << 4, 0, 1 << 4},
        {(1 << 3) | (1 << 7), KEY_INPUT_ESCAPE, (1 << 3) | (1 << 7)},
        {0x1FFFF, 0, 0xFFFF},  // only 16 bits exist
    };
    for (const auto& f : frames) {
        // Input is scripted before the message call, so that the frame which starts there sees it.
        test_control::Set_pad(f.pad);
        test_control::Clear_keys();
        if (f.key) test_control::Set_key(f.key, true);
        ASSERT_EQ(Sys_Process_messages(), 0);
        char k1[256], k2[256];
        // Pad and key reads alternate, so a read that disturbed the other's state would show in
        // the second pair.
        int p1 = Inp_Get_pad(1);
        Inp_Get_keys(k1);
        int p2 = Inp_Get_pad(1);
        Inp_Get_keys(k2);
        EXPECT_EQ(p1, f.expect_pad);
        EXPECT_EQ(p1, p2);
        EXPECT_EQ(std::memcmp(k1, k2, 256), 0);
        // Exactly one entry may be set. The test for f.key != 0 keeps entry 0 from being expected
        // as held in rows without a key.
        for (int i = 0; i < 256; ++i) EXPECT_EQ(k1[i] != 0, f.key != 0 && i == f.key) << i;
        EXPECT_EQ(Inp_Get_pad(2), 0);  // only the first pad is read
    }
    test_control::Set_key(KEY_INPUT_X, true);
    test_control::Set_key(KEY_INPUT_X, false);
    test_control::Set_key(300, true);  // outside the table: ignored
    char k[256];
    Inp_Get_keys(k);
    EXPECT_EQ(k[KEY_INPUT_X], 0);
    test_control::Release_input();
    Sys_End();
}

}  // namespace
namespace {

// SDL's virtual joysticks stand in for real pads: plugged in, read and pulled out between frames.
class Virtual_pads : public ::testing::Test {
protected:
    // Scripted input is released so that the reads come from SDL's joysticks.
    void SetUp() override {
        test_control::Set_headless(true);
        test_control::Release_input();
        // The dummy video driver never gives the window the focus, and SDL drops pad input
        // without it unless told otherwise.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(Sys_Init(), 0);
    }
    // Detaching shifts the remaining device indices down, so the loop keeps taking index 0.
    // Sys_End comes last, after the joystick calls.
    void TearDown() override {
        for (auto& [index, joy] : attached) SDL_JoystickClose(joy);
        while (SDL_NumJoysticks() > 0 && SDL_JoystickIsVirtual(0)) SDL_JoystickDetachVirtual(0);
        Sys_End();
    }
    // Plugs a pad in; returns the joystick the test drives it through.
    SDL_Joystick* plug() {
        // The axis and button counts match SDL's controller enums, so the tests can use those
        // constants as indices. With 0 hats, a d-pad would be plain buttons.
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* joy = SDL_JoystickOpen(index);
        // A device index changes as pads come and go; the instance id stays with the pad, so that
        // is what is kept.
        attached.emplace_back(SDL_JoystickInstanceID(joy), joy);
        return joy;
    }
    void unplug(SDL_Joystick* joy) {
        // Read before closing, as joy must not be used afterwards.
        SDL_JoystickID id = SDL_JoystickInstanceID(joy);
        for (auto it = attached.begin(); it != attached.end(); ++it) {
            if (it->first == id) {
                SDL_JoystickClose(joy);
                // Dropping the entry keeps TearDown from closing the joystick again; erase
                // invalidates the iterator, hence the break.
                attached.erase(it);
                break;
            }
        }
        // Detaching needs the current device index, which is looked up by instance id.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
    }
    // Joysticks opened by plug and not yet closed, each with its instance id.
    std::vector<std::pair<SDL_JoystickID, SDL_Joystick*>> attached;
};

TEST_F(Virtual_pads, FirstPadIsReadAndHotPlugFollowsIt) {
    ASSERT_EQ(Sys_Process_messages(), 0);
    EXPECT_EQ(Inp_Get_pad(1), 0);  // no pad: nothing held

    SDL_Joystick* first = plug();
    ASSERT_EQ(Sys_Process_messages(), 0);
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    ASSERT_EQ(Sys_Process_messages(), 0);
    EXPECT_EQ(Inp_Get_pad(1), (1 << 2) | (1 << 4));

    // A second pad is ignored while the first is there.
    SDL_Joystick* second = plug();
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_B, 1);
    ASSERT_EQ(Sys_Process_messages(), 0);
    ASSERT_EQ(Sys_Process_messages(), 0);
    EXPECT_EQ(Inp_Get_pad(1), (1 << 2) | (1 << 4));

    // Changes between polls do not show until the next frame: both reads of a frame agree.
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, 0);
    // Brings the release into SDL's own state, so the unchanged read below shows that Inp_Get_pad
    // answers from the frame's snapshot.
    SDL_JoystickUpdate();
    EXPECT_EQ(Inp_Get_pad(1), (1 << 2) | (1 << 4));
    ASSERT_EQ(Sys_Process_messages(), 0);
    EXPECT_EQ(Inp_Get_pad(1), 1 << 2);

    // Pulling the first out hands over to the one still plugged in.
    unplug(first);
    ASSERT_EQ(Sys_Process_messages(), 0);
    ASSERT_EQ(Sys_Process_messages(), 0);
    // Bit 5 is the B button pressed on the second pad while it was still ignored; it counts as
    // soon as that pad takes over.
    EXPECT_EQ(Inp_Get_pad(1), 1 << 5);

    unplug(second);
    ASSERT_EQ(Sys_Process_messages(), 0);
    EXPECT_EQ(Inp_Get_pad(1), 0);

    // Plugged in again later: picked up again.
    SDL_Joystick* again = plug();
    SDL_JoystickSetVirtualButton(again, SDL_CONTROLLER_BUTTON_START, 1);
    ASSERT_EQ(Sys_Process_messages(), 0);
    ASSERT_EQ(Sys_Process_messages(), 0);
    // Only start, bit 11, is set: nothing held on the earlier pads carries over.
    EXPECT_EQ(Inp_Get_pad(1), 1 << 11);
}

}  // namespace
