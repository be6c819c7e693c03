#pragma once

#include "services/Singleton.h"

// The item pool; its records and behaviours come with the play core.
class Item_main : public Singleton<Item_main> {
public:
    void Set_up() {}
    void Load_images() {}
};
