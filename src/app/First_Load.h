#pragma once
#include <cstdint>

#include "core/Task.h"

// The first scene: loads the shared resources in the background behind the loading screen.
class First_Load : public BaseScene {
public:
    explicit First_Load(ISceneChanger* changer) : BaseScene(changer) {}
    void Initialize() override;
    void Finalize() override;
    void Update() override;
    void Draw() override;

private:
    std::int32_t step = 0;
};
