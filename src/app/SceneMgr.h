#pragma once
#include <cstdint>
#include <memory>

#include "core/Task.h"

// Owns the current scene and performs a requested change at the start of the next frame.
class SceneMgr : public ISceneChanger, public Task {
public:
    SceneMgr();
    ~SceneMgr() override;

    void Request_scene(int id) override { next_id = id; }
    void Set_value_0(int v) override { value_0 = v; }
    void Set_value_1(int v) override { value_1 = v; }
    void Set_value_2(int v) override { value_2 = v; }

    void Initialize() override;
    void Finalize() override;
    void Update() override;
    void Draw() override;

    Task* Current() const { return current.get(); }
    bool Exit_requested() const { return exit_requested != 0; }
    int Next_id() const { return next_id; }

protected:
    // Builds the scene of an id; null for an unknown id. Tests put their own scenes in its place.
    virtual std::unique_ptr<Task> Create(int id);
    void Set_current(std::unique_ptr<Task> scene) { current = std::move(scene); }

private:
    std::unique_ptr<Task> current;
    std::int32_t next_id = SCENE_NONE;
    std::int32_t value_0 = 0, value_1 = 0, value_2 = 0;
    std::uint8_t exit_requested = 0;
};
