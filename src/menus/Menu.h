#pragma once

#include "core/Task.h"

// The title menu. Until its screens exist it offers only starting a run (confirm) and leaving (Escape).
class Menu : public BaseScene {
public:
    explicit Menu(ISceneChanger* changer) : BaseScene(changer) {}
    void Update() override;
    void Draw() override;

private:
    int frame = 0;
};
