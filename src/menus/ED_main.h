#pragma once

#include "core/Task.h"

// The ending. Until its texts are played it goes straight on to the staff roll.
class ED_main : public BaseScene {
public:
    ED_main(ISceneChanger* changer, int character, int last_boss)
        : BaseScene(changer), character(character), last_boss(last_boss) {}
    void Update() override { scene_changer->Request_scene(SCENE_STAFF); }
    void Draw() override {}

private:
    // Read by the ending's texts once they are played.
    [[maybe_unused]] int character;
    [[maybe_unused]] int last_boss;
};
