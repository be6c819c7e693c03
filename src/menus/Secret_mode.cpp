/*
 * Turns what the finished run achieved into permanent flags in the save record and announces the
 * new ones page by page. Initialize sets the flags and queues a page in pending for each announced
 * flag that just changed; Update walks through the queue on decide, and Finalize saves. Fades are
 * shared between two methods: Update raises fade_counter and changes the page, while Draw clears
 * fading when a fade-in or cross-fade has run out. Until Draw does so, Update takes no input.
 */
#include "menus/Secret_mode.h"

#include <cstdio>

#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "menus/Menu_common.h"
#include "platform/Gfx.h"
#include "services/Controller.h"
#include "services/Sound_control.h"

Secret_mode::Secret_mode(ISceneChanger* changer) : BaseScene(changer) {
    pictures.fill(-1);
    text_pictures.fill(-1);
}

Secret_mode::~Secret_mode() { Release_pictures(); }

void Secret_mode::Release_pictures() {
    for (int& h : pictures) menu::Release(h);
    for (int& h : text_pictures) menu::Release(h);
}

void Secret_mode::Initialize() {
    page = No_page;
    frame = 0;
    pending.fill(0);
    Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    const STG_set& set = Singleton<STG_set>::Get();

    // Flag A marks a story clear without continues against the last boss. Only that clear counts as
    // the ship's story clear (which opens its group in the extra start): an extra clear comes here
    // straight from the run and a clear with continues has flag A clear, so neither sets it.
    if (set.secret_1 != 0) {
        if (r.secret_seen == 0) {
            r.secret_seen = 1;
            pending[0] = 1;
        }
        // Stands outside the secret_seen test, so a clear with another ship is still recorded
        // after the page has been shown once.
        if (set.ship1 >= 0 && set.ship1 < 15) r.ship_secret[static_cast<std::size_t>(set.ship1)] = 1;
    }
    if (set.secret_2 != 0 && r.secret_unlock == 0) {
        r.secret_unlock = 1;
        pending[1] = 1;
    }
    if (r.second_unlock == 0) {
        // Ships 0 to 11 form four groups of three, and each group needs a ship with its stage 8
        // flag: ships 0, 4, 8 and 11 suffice, ships 0, 1, 8 and 11 do not.
        bool every_group = true;
        for (int g = 0; g < 4; ++g) {
            bool any = false;
            for (int s = g * 3; s < g * 3 + 3; ++s)
                any = any || r.ship_stage8[static_cast<std::size_t>(s)] != 0;
            every_group = every_group && any;
        }
        if (every_group) {
            r.second_unlock = 1;
            pending[2] = 1;
        }
    }
    if (r.free_pick_unlock == 0 &&
        (r.ship_stage8[12] != 0 || r.ship_stage8[13] != 0 || r.ship_stage8[14] != 0)) {
        r.free_pick_unlock = 1;
        pending[3] = 1;
    }
    for (int p = 0; p < 4; ++p)
        if (pending[static_cast<std::size_t>(p)] != 0) {
            page = p;
            break;
        }
    // With no page queued, fading stays 0 and the first Update requests the menu.
    if (page != No_page) {
        fading = 1;
        fade_counter = 0;
        fade_length = 200;
        fade_mode = Fade_in;
    } else {
        fading = 0;
    }

    Release_pictures();
    wchar_t path[64];
    for (int i = 0; i < 4; ++i) {
        std::swprintf(path, 64, L"dat/img/etc/secret_%02d.png", i);
        pictures[static_cast<std::size_t>(i)] = Gfx_Load_image(path, 0);
        std::swprintf(path, 64, L"text_img/secret/secret_text_%02d.png", i);
        text_pictures[static_cast<std::size_t>(i)] = Gfx_Load_image(path, 0);
    }
}

void Secret_mode::Finalize() {
    // Saves even when no page was shown, as ship_secret or the staff roll's own flag may have
    // changed.
    menu::Save();
    Release_pictures();
}

bool Secret_mode::Later_pending(int from) const {
    for (int p = from + 1; p < 4; ++p)
        if (pending[static_cast<std::size_t>(p)] != 0) return true;
    return false;
}

void Secret_mode::Update() {
    if (fading != 0) {
        ++fade_counter;
    } else if (page >= 0 && page <= 3) {
        if (Singleton<Controller>::Get().Get_press(4) == 1) {
            fading = 1;
            fade_counter = 0;
            if (Later_pending(page)) {
                fade_mode = Cross_fade;
                fade_length = 200;
            } else {
                fade_mode = Fade_out;
                fade_length = 130;
            }
            Singleton<Sound_control>::Get().Play_se(2, 255);
        }
    } else {
        scene_changer->Request_scene(SCENE_MENU);
    }
    ++frame;
    // Draw's alpha reaches 255 at count 120, so full black holds for ten frames before the scene
    // change is requested.
    if (fading != 0 && fade_mode == Fade_out && fade_counter >= 130) {
        Singleton<STG_set>::Get().show_result = 1;
        scene_changer->Request_scene(SCENE_MENU);
        Singleton<Sound_control>::Get().Stop_bgm();
    }
    // At count 100 Draw's alpha is 255, which hides the swap. The chain may end in 3 untested
    // because Later_pending has already found a page: with 0 and 2 pending, page 0 gives way to 2,
    // and decide there starts the fade-out.
    if (fading != 0 && fade_mode == Cross_fade && fade_counter == 100) {
        if (page == 0)
            page = pending[1] != 0 ? 1 : (pending[2] != 0 ? 2 : 3);
        else if (page == 1)
            page = pending[2] != 0 ? 2 : 3;
        else
            page = 3;
    }
}

void Secret_mode::Draw() {
    if (page >= 0 && page <= 3) {
        const auto p = static_cast<std::size_t>(page);
        Gfx_Draw_rotated_f(330.0f, 250.0f, 1.0, 0.0, pictures[p], 1, 0);
        Gfx_Draw_rotated_f(330.0f, 250.0f, 1.0, 0.0, text_pictures[p], 1, 0);
    }
    if (fading == 0) return;
    // The ramps of 200 and 100 frames in whole numbers: 2.55 x 100 in doubles falls just short of
    // 255 and would leave the page change at the cross-fade's middle showing through.
    int alpha = 0;
    switch (fade_mode) {
        case Fade_out:
            alpha = static_cast<int>(2.125 * fade_counter);
            break;
        case Fade_in:
            alpha = 255 * (200 - fade_counter) / 200;
            break;
        case Cross_fade:
            alpha = fade_counter <= 100 ? 255 * fade_counter / 100 : 255 * (200 - fade_counter) / 100;
            break;
        default:
            break;
    }
    Gfx_Set_blend(GFX_BLEND_ALPHA, alpha);
    Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(0, 0, 0), 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    // Tested after the box is drawn, when its alpha has come down to 0. A fade-out is not ended
    // here, so the black box keeps being drawn until the next scene takes over.
    if ((fade_mode == Fade_in || fade_mode == Cross_fade) && fade_counter >= 200) {
        fading = 0;
        fade_counter = 0;
    }
}
