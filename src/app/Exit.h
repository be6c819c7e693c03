#pragma once

#include "core/Task.h"

// The last scene: shows its picture once; the loop ends after this frame's drawing.
class Exit : public BaseScene {
public:
    explicit Exit(ISceneChanger* changer) : BaseScene(changer) {}
    void Initialize() override;
    void Finalize() override;
    void Update() override;
    void Draw() override;
};
