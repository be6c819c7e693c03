#pragma once
#include <array>
#include <cstdint>

#include "core/Singleton.h"

// Frame counters for all 256 keys. Set 1 moves with the play's input, set 2 with the live input
// (the one a replay never replaces).
class Keyboard : public Singleton<Keyboard> {
public:
    using Counters = std::array<std::int32_t, 256>;

    Counters press{};         // set 1: frames held, 1 on the first frame
    Counters release{};       // set 1: frames released
    Counters live_press{};    // set 2
    Counters live_release{};  // set 2

    void Update();       // reads the keys and steps set 1
    void Update_live();  // reads the keys and steps set 2
    void Update_from(const char keys[256]);
    void Update_live_from(const char keys[256]);
    void Clear();

    // Codes outside 0-255 read as released.
    std::int32_t Get_press(int key) const;
    std::int32_t Get_live_press(int key) const;
};
