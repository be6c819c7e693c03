/*
 * Counts how many frames each of 256 keys has been down or up, in two sets that share the same
 * stepping but never touch each other.
 */
#include "services/Keyboard.h"

#include "platform/Inp.h"

namespace {

// A key moves exactly one counter per call and the opposite one is zeroed: down for three calls
// and then let go, press reads 1, 2, 3, 0 and release ends at 1.
void step(Keyboard::Counters& press, Keyboard::Counters& release, const char keys[256]) {
    for (int i = 0; i < 256; ++i) {
        if (keys[i] != 0) {
            if (release[i] > 0) release[i] = 0;
            ++press[i];
        } else {
            if (press[i] > 0) press[i] = 0;
            ++release[i];
        }
    }
}

}  // namespace

void Keyboard::Update() {
    char keys[256];
    Inp_Get_keys(keys);
    Update_from(keys);
}

void Keyboard::Update_live() {
    char keys[256];
    Inp_Get_keys(keys);
    Update_live_from(keys);
}

void Keyboard::Update_from(const char keys[256]) { step(press, release, keys); }
void Keyboard::Update_live_from(const char keys[256]) { step(live_press, live_release, keys); }

void Keyboard::Clear() {
    press.fill(0);
    release.fill(0);
    live_press.fill(0);
    live_release.fill(0);
}

std::int32_t Keyboard::Get_press(int key) const { return key >= 0 && key < 256 ? press[key] : 0; }
std::int32_t Keyboard::Get_live_press(int key) const {
    return key >= 0 && key < 256 ? live_press[key] : 0;
}
