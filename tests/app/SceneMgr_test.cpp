/*
 * Runs a scene manager on stub scenes that write their construction, destruction and calls into
 * one shared log, so that the order of a scene change can be compared as text. Ids put into a
 * scene's requests reach the manager in that scene's next Update, and the change itself comes at
 * the start of the frame after, through the Create override. The log lasts across tests, so a test
 * that reads it clears it first. The draw state test records a real draw call instead of reading
 * the log.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/SceneMgr.h"
#include "core/Singleton.h"
#include "data/SAVE_dat.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"

namespace {

std::vector<std::string> g_log;

class Logging_scene : public BaseScene {
public:
    Logging_scene(ISceneChanger* c, int id) : BaseScene(c), id(id) { g_log.push_back("new " + std::to_string(id)); }
    ~Logging_scene() override { g_log.push_back("delete " + std::to_string(id)); }
    void Initialize() override {
        g_log.push_back("init " + std::to_string(id));
        // Reaches the manager while it is still in the middle of a change; a negative value asks
        // for nothing.
        if (request_in_init >= 0) scene_changer->Request_scene(request_in_init);
    }
    void Finalize() override { g_log.push_back("final " + std::to_string(id)); }
    void Update() override {
        g_log.push_back("update " + std::to_string(id));
        for (int r : requests) scene_changer->Request_scene(r);
        // Emptied so that a scene that stays current does not ask again every frame.
        requests.clear();
    }
    void Draw() override { g_log.push_back("draw " + std::to_string(id)); }

    int id;
    int request_in_init = -1;
    std::vector<int> requests;
};

class Test_mgr : public SceneMgr {
public:
    // Scene 0 is put in place without a request. Its constructor already logs "new 0", which is
    // why the log is cleared after the manager is built, not before.
    Test_mgr() { Set_current(std::make_unique<Logging_scene>(this, 0)); }
    int init_request_for = -1;

protected:
    std::unique_ptr<Task> Create(int id) override {
        // The null for an id outside 0 to 6, such as 42, is what brings a test to the state with
        // no current scene.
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
    // Both requests fall in one Update and 3 replaces 2. The second frame changes to scene 3,
    // whose Initialize asks for 1, and the third frame changes to that.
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

// A screen may end with its own draw state still set; the next scene draws as from start-up: no
// blend, full brightness, the whole screen as clip, the back buffer as target, and the configured
// sampling (bilinear, 1, in 32-bit colour mode 0; nearest, 0, in 16-bit mode 1).
TEST(SceneMgr, EachSceneStartsFromTheStartUpDrawState) {
    const int image = Gfx_Make_target(32, 32, 0);
    const int colour_mode = Singleton<SAVE_dat>::Get().window_cfg.color_mode;
    // Each setter leaves a value that differs from the expected one, so a state carried over would
    // show: the 16-bit row sets sampling 1 and must get 0 back.
    struct Case {
        const char* what;
        int colour_mode;
        void (*set)(int image);
        int sampling;
    } cases[] = {
        {"blend", 0, [](int) { Gfx_Set_blend(GFX_BLEND_ADD, 128); }, 1},
        {"brightness", 0, [](int) { Gfx_Set_bright(10, 20, 30); }, 1},
        {"sampling, 32-bit", 0, [](int) { Gfx_Set_sampling(2); }, 1},
        {"sampling, 16-bit", 1, [](int) { Gfx_Set_sampling(1); }, 0},
        {"clip", 0, [](int) { Gfx_Set_clip(5, 6, 50, 60); }, 1},
        {"target", 0, [](int img) { Gfx_Set_target(img); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Singleton<SAVE_dat>::Get().window_cfg.color_mode = c.colour_mode;
        Test_mgr m;
        c.set(image);
        current(m)->requests = {1};
        frame(m);  // the old scene still draws with what it set
        test_control::Record_draws(true);
        frame(m);
        // The stub scenes draw nothing, so this box is the one recorded call and carries the state
        // the new scene was given.
        Gfx_Draw_box(0, 0, 4, 4, 0, 1);
        ASSERT_EQ(test_control::Draws().size(), 1u);
        const test_control::Draw_call d = test_control::Draws()[0];
        test_control::Record_draws(false);
        EXPECT_EQ(current(m)->id, 1);
        EXPECT_EQ(d.blend_mode, GFX_BLEND_NONE);
        EXPECT_EQ(d.blend_value, 0);
        EXPECT_EQ((std::array<int, 3>{d.bright_r, d.bright_g, d.bright_b}), (std::array<int, 3>{255, 255, 255}));
        EXPECT_EQ(d.sampling, c.sampling);
        EXPECT_EQ((std::array<int, 4>{d.clip_x1, d.clip_y1, d.clip_x2, d.clip_y2}),
                  (std::array<int, 4>{0, 0, 640, 480}));
        EXPECT_EQ(d.target, GFX_BACK_BUFFER);
    }
    // The configuration is shared by the whole process, so the mode found at the start is put
    // back.
    Singleton<SAVE_dat>::Get().window_cfg.color_mode = colour_mode;
    Sys_Delete_handle(image);
}

}  // namespace
