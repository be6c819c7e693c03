#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneMgr.h"
#include "platform/Test_control.h"

namespace {

std::vector<std::string> g_log;

class Logging_scene : public BaseScene {
public:
    Logging_scene(ISceneChanger* c, int id) : BaseScene(c), id(id) { g_log.push_back("new " + std::to_string(id)); }
    ~Logging_scene() override { g_log.push_back("delete " + std::to_string(id)); }
    void Initialize() override {
        g_log.push_back("init " + std::to_string(id));
        if (request_in_init >= 0) scene_changer->Request_scene(request_in_init);
    }
    void Finalize() override { g_log.push_back("final " + std::to_string(id)); }
    void Update() override {
        g_log.push_back("update " + std::to_string(id));
        for (int r : requests) scene_changer->Request_scene(r);
        requests.clear();
    }
    void Draw() override { g_log.push_back("draw " + std::to_string(id)); }

    int id;
    int request_in_init = -1;
    std::vector<int> requests;
};

class Test_mgr : public SceneMgr {
public:
    Test_mgr() { Set_current(std::make_unique<Logging_scene>(this, 0)); }
    int init_request_for = -1;

protected:
    std::unique_ptr<Task> Create(int id) override {
        if (id < 0 || id > 6) return nullptr;
        auto s = std::make_unique<Logging_scene>(this, id);
        if (id == init_request_for) s->request_in_init = 1;
        return s;
    }
};

Logging_scene* current(Test_mgr& m) { return static_cast<Logging_scene*>(m.Current()); }

void frame(Test_mgr& m) {
    m.Update();
    m.Draw();
}

TEST(SceneMgr, ChangeTakesEffectNextFrameInOrder) {
    Test_mgr m;
    g_log.clear();
    current(m)->requests = {2};
    frame(m);
    EXPECT_EQ(g_log, (std::vector<std::string>{"update 0", "draw 0"}));
    g_log.clear();
    frame(m);
    EXPECT_EQ(g_log, (std::vector<std::string>{"final 0", "delete 0", "new 2", "init 2", "update 2", "draw 2"}));
}

TEST(SceneMgr, SecondRequestWinsAndInitRequestWaits) {
    Test_mgr m;
    m.init_request_for = 3;
    current(m)->requests = {2, 3};
    frame(m);
    frame(m);
    EXPECT_EQ(current(m)->id, 3);
    EXPECT_EQ(m.Next_id(), 1);  // requested in Initialize: still pending
    frame(m);
    EXPECT_EQ(current(m)->id, 1);
}

TEST(SceneMgr, UnknownIdLeavesNoSceneAndNoCrash) {
    test_control::Clear_debug_log();
    Test_mgr m;
    current(m)->requests = {42};
    frame(m);
    frame(m);
    EXPECT_EQ(m.Current(), nullptr);
    frame(m);  // nothing to update or draw
    auto lines = test_control::Debug_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), L"ScenMgr : 予期せぬ画面変更です");
    m.Request_scene(1);
    frame(m);
    EXPECT_EQ(current(m)->id, 1);
}

}  // namespace
