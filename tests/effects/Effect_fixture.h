#pragma once
// A freshly built effect pool bound to the usual play area, with nothing loaded, no loads pending,
// a seeded generator and a clean draw state; put back as start-up leaves it afterwards: the pool
// built anew (so no stand-in or loaded picture number a case set stays in it), the generator on its
// start-up seed and the draw state as a fresh process has it.
#include <gtest/gtest.h>

#include "Reset_singletons.h"
#include "core/m_ASync.h"
#include "data/SAVE_dat.h"
#include "effects/Effect_main.h"
#include "effects/SCREEN_IMPACT.h"
#include "platform/Gfx.h"
#include "platform/Rnd.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "services/Sound_control.h"

class Effect_test : public ::testing::Test {
protected:
    Area_rect rect{120.0f, 20.0f, 520.0f, 460.0f};
    Float_pair player{200.0f, 400.0f};
    Float_pair boss{200.0f, 100.0f};
    int colour_mode = 0;

    static Effect_main& fx() { return Singleton<Effect_main>::Get(); }

    void SetUp() override {
        Singleton<m_ASync>::Get().loads_pending = 0;
        colour_mode = Singleton<SAVE_dat>::Get().window_cfg.color_mode;
        Singleton<SAVE_dat>::Get().window_cfg.color_mode = 0;
        fx().Build_pools();
        fx().Set_play_area(&rect);
        fx().player_pos = &player;
        fx().boss_pos = &boss;
        Rnd_Seed(11);
        Clean_draw_state();
        test_control::Clear_debug_log();
    }

    void TearDown() override {
        test_support::Renew<Effect_main>();
        Singleton<SAVE_dat>::Get().window_cfg.color_mode = colour_mode;
        Rnd_Seed(4357);  // the generator's own seed before anyone seeds it
        Gfx_Set_target(GFX_BACK_BUFFER);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_clip(0, 0, 640, 480);
        Gfx_Set_sampling(0);
        SCREEN_IMPACT& s = Singleton<SCREEN_IMPACT>::Get();
        s.active = 0;
        s.offset_x = s.offset_y = 0.0f;
        for (auto& r : Singleton<Sound_control>::Get().se) r.request = 0;
    }

    static void Clean_draw_state() {
        Gfx_Set_target(GFX_BACK_BUFFER);
        Gfx_Set_blend(0, 0);
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_clip(0, 0, 640, 480);
        Gfx_Set_sampling(1);
        Gfx_Clear_screen();
    }

    // The live records of a kind, in index order.
    static std::vector<Effect_obj*> Live(int kind) {
        std::vector<Effect_obj*> out;
        for (auto& r : fx().records)
            if (r->active != 0 && r->kind == kind) out.push_back(r.get());
        return out;
    }
    static int Live_count() {
        int n = 0;
        for (auto& r : fx().records) n += r->active != 0 ? 1 : 0;
        return n;
    }
    static bool Logged(const std::wstring& line) {
        for (const auto& l : test_control::Debug_lines())
            if (l.find(line) != std::wstring::npos) return true;
        return false;
    }
};
