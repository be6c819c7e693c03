#pragma once
// A freshly built effect pool bound to the usual play area, with nothing loaded, no loads pending,
// a seeded generator and a clean draw state; put back as start-up leaves it afterwards.
#include <gtest/gtest.h>

#include "core/m_ASync.h"
#include "data/SAVE_dat.h"
#include "effects/Effect_main.h"
#include "effects/SCREEN_IMPACT.h"
#include "platform/Gfx.h"
#include "platform/Rnd.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "services/Sound_control.h"

// The picture tables the tests fill, kept aside and put back.
struct Saved_pictures {
    int boss_name_image, delete_image, spell_card_image, warning_image;
    std::array<int, 2> boss_name_frames;
    std::array<int, 30> talk_images;
    std::array<int, 54> music_name_images;
    std::array<int, 16> spell_images;
    std::array<int, 4> shot_delete_tiles;
    std::array<int, 40> stage_title_images;

    void Save(const Effect_main& f) {
        boss_name_image = f.boss_name_image;
        delete_image = f.delete_image;
        spell_card_image = f.spell_card_image;
        warning_image = f.warning_image;
        boss_name_frames = f.boss_name_frames;
        talk_images = f.talk_images;
        music_name_images = f.music_name_images;
        spell_images = f.spell_images;
        shot_delete_tiles = f.shot_delete_tiles;
        stage_title_images = f.stage_title_images;
    }
    void Restore(Effect_main& f) const {
        f.boss_name_image = boss_name_image;
        f.delete_image = delete_image;
        f.spell_card_image = spell_card_image;
        f.warning_image = warning_image;
        f.boss_name_frames = boss_name_frames;
        f.talk_images = talk_images;
        f.music_name_images = music_name_images;
        f.spell_images = spell_images;
        f.shot_delete_tiles = shot_delete_tiles;
        f.stage_title_images = stage_title_images;
    }
};

class Effect_test : public ::testing::Test {
protected:
    Saved_pictures saved;
    Area_rect rect{120.0f, 20.0f, 520.0f, 460.0f};
    Float_pair player{200.0f, 400.0f};
    Float_pair boss{200.0f, 100.0f};

    static Effect_main& fx() { return Singleton<Effect_main>::Get(); }

    void SetUp() override {
        saved.Save(fx());
        Singleton<m_ASync>::Get().loads_pending = 0;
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
        fx().Build_pools();
        saved.Restore(fx());
        Clean_draw_state();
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
