#pragma once

#include "core/Task.h"

// The secret scene. Until it is built it returns to the menu.
class Secret_mode : public BaseScene {
public:
    explicit Secret_mode(ISceneChanger* changer) : BaseScene(changer) {}
    void Update() override { scene_changer->Request_scene(SCENE_MENU); }
    void Draw() override {}
};
