#pragma once

#include "core/Singleton.h"

// Holds a font and a colour that the loop and the first load keep alive.
class Check_spd : public Singleton<Check_spd> {
public:
    int font = -1;
    int colour = 0;

    Check_spd();
    void Create_font();
};
