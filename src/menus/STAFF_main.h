#pragma once

#include "core/Task.h"

// The staff roll. Until it is built it goes straight on to the secret scene.
class STAFF_main : public BaseScene {
public:
    explicit STAFF_main(ISceneChanger* changer) : BaseScene(changer) {}
    void Update() override { scene_changer->Request_scene(SCENE_SECRET); }
    void Draw() override {}
};
