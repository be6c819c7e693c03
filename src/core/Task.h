#pragma once

void Empty_routine();

// Base of every scene and of the scene manager.
class Task {
public:
    virtual ~Task() = default;
    virtual void Initialize() { Empty_routine(); }
    virtual void Finalize() { Empty_routine(); }
    virtual void Update() = 0;
    virtual void Draw() = 0;
};

// Scene ids.
enum Scene_id {
    SCENE_FIRST_LOAD = 0,
    SCENE_MENU = 1,
    SCENE_GAME = 2,
    SCENE_ED = 3,
    SCENE_STAFF = 4,
    SCENE_SECRET = 5,
    SCENE_EXIT = 6,
    SCENE_NONE = 8,
};

// The scene manager as the scenes see it.
class ISceneChanger {
public:
    virtual ~ISceneChanger() = default;
    virtual void Request_scene(int id) = 0;
    virtual void Set_value_0(int v) = 0;
    virtual void Set_value_1(int v) = 0;
    virtual void Set_value_2(int v) = 0;
};

class BaseScene : public Task {
public:
    explicit BaseScene(ISceneChanger* changer) : scene_changer(changer) {}

protected:
    int image = 0;  // the scene's own picture
    ISceneChanger* scene_changer;
};
