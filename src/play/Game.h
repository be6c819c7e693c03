#pragma once
#include <array>
#include <memory>

#include "core/Task.h"

class STG_main;

// The game scene: one run of play. The run is built with the scene and rebuilt by a retry.
class Game : public BaseScene {
public:
    explicit Game(ISceneChanger* changer);
    ~Game() override;

    void Initialize() override;
    void Finalize() override;
    void Update() override;
    void Draw() override;

    STG_main* Stage() const { return stg.get(); }

    int frame_count = 0;
    int frame_count2 = 0;
    int work = 0;
    std::array<int, 3> load_pics{-1, -1, -1};

private:
    std::unique_ptr<STG_main> stg;
};
