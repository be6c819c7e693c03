#pragma once

#include "frame/Task.h"

// The game scene. Until the stage controller exists it shows a placeholder and returns to the menu
// on Escape.
class Game : public BaseScene {
public:
    explicit Game(ISceneChanger* changer) : BaseScene(changer) {}
    void Update() override;
    void Draw() override;

private:
    int frame = 0;
};
