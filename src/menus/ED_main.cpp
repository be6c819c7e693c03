#include "menus/ED_main.h"

#include <algorithm>
#include <cstdio>

#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "menus/Menu_common.h"
#include "platform/Gfx.h"
#include "services/Sound_control.h"

namespace {

// The line counts at which an ending of type 1-3 turns to its second and to its third picture,
// by character group.
constexpr int Thresholds[5][3][2] = {
    {{3, 15}, {3, 18}, {3, 18}}, {{4, 27}, {4, 24}, {3, 16}}, {{4, 15}, {4, 18}, {3, 13}},
    {{4, 17}, {4, 19}, {6, 16}}, {{8, 15}, {4, 12}, {4, 9}},
};

}  // namespace

ED_main::ED_main(ISceneChanger* changer, int character_no, int last_boss_kind)
    : BaseScene(changer), character(character_no), last_boss(last_boss_kind) {
    const bool continued = Singleton<STG_set>::Get().used_continue != 0;
    type = Ending_type(last_boss, continued);
    seen = Seen_index(last_boss, continued);
    pictures.fill(-1);
}

ED_main::~ED_main() { Finalize(); }

int ED_main::Ending_type(int boss, bool continued) {
    switch (boss) {
        case 25:
            return 1;
        case 24:
            return 2;
        case 32:
            return continued ? 4 : 3;
        default:
            return 0;
    }
}

int ED_main::Seen_index(int boss, bool continued) {
    switch (boss) {
        case 25:
            return 0;
        case 24:
            return 1;
        case 32:
            return continued ? -1 : 2;
        default:
            return -1;
    }
}

int ED_main::Picture_for(int g, int t, int lines) {
    if (t < 1 || t > 3) return 0;
    const int* th = Thresholds[std::clamp(g, 0, 4)][t - 1];
    if (lines < th[0]) return 0;
    if (lines < th[1]) return 1;
    return 2;
}

void ED_main::Initialize() {
    text_area = std::make_unique<Area_rect>(0.0f, 0.0f, 640.0f, 480.0f);
    talk = std::make_unique<Talk_main>(Talk_main::Ending_stage, character, text_area.get());
    talk->Set_talk_keys(last_boss, character);
    talk->Read_Talk_dat(last_boss, character, type, true);

    frame = 0;
    group = std::clamp(character, 0, 14) / 3;
    for (int& h : pictures) menu::Release(h);
    if (type == 0 || type == 4) {
        pictures[0] = Gfx_Load_image(type == 0 ? L"dat/img/ed/ed_00_00.jpg" : L"dat/img/ed/ed_00_01.jpg", 0);
    } else {
        const wchar_t* key = Talk_main::Group_key(group * 3);
        wchar_t path[96];
        for (int i = 0; i < 5; ++i) {
            std::swprintf(path, 96, L"dat/img/ed/ed_%ls_%02d_%02d.jpg", key, type, i);
            pictures[static_cast<std::size_t>(i)] = Gfx_Load_image(path, 0);
        }
    }

    Sound_control& sound = Singleton<Sound_control>::Get();
    sound.Stop_bgm();
    sound.Unload_bgm();
    sound.Load_bgm(Ending_track);  // loads only when not loaded yet
}

void ED_main::Finalize() {
    talk.reset();
    text_area.reset();
    for (int& h : pictures) menu::Release(h);
}

void ED_main::Update() {
    if (frame >= Text_start && talk) talk->Update();
    ++frame;
    if (frame == 50) Singleton<Sound_control>::Get().Play_bgm(Ending_track);
    // A missing text leaves the dialogue with no lines; it still ends 21 frames after it starts.
    if (talk && talk->running == 0) {
        scene_changer->Request_scene(SCENE_STAFF);
        if (seen != -1)
            Singleton<SAVE_dat>::Get().save_rec.ending_seen[static_cast<std::size_t>(group * 3 + seen)] = 1;
    }
}

int ED_main::Shown_picture() const {
    if (type == 0 || type == 4) return pictures[0];
    // The picture goes with the text on show, `text_line`, not with the count of advances, `line`: the
    // two part when an empty line has been shown for more than 20 frames and the dialogue starts
    // showing its texts from line 0 again while `line` runs on.
    const int n = talk ? talk->text_line : 0;
    return pictures[static_cast<std::size_t>(Picture_for(group, type, n))];
}

void ED_main::Draw() {
    const int black = Gfx_Make_color(0, 0, 0);
    Gfx_Draw_image(0, 0, Shown_picture(), 0);
    Gfx_Set_blend(GFX_BLEND_ALPHA, 180);
    Gfx_Draw_box(0, 390, 640, 480, black, 1);
    Gfx_Set_blend(GFX_BLEND_ALPHA, 100);
    Gfx_Draw_box(0, 390, 640, 410, black, 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    if (frame >= Text_start && talk) talk->Draw();
    const double fade = 255.0 - 1.275 * frame;
    if (fade > 0.0) {
        Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(fade));
        Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(255, 255, 255), 1);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
    }
}
