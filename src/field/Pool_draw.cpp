/*
 * Looks up shared bullet pictures and brackets a pool's drawing: Pool_draw_begin narrows the clip
 * and changes the sampling, Pool_draw_end puts both back.
 */
#include "field/Pool_draw.h"

#include "data/SAVE_dat.h"
#include "platform/Gfx.h"
#include "core/Load_Main.h"

int Bullet_picture(int kind, int colour) {
    const int* h = Singleton<Load_Main>::Get().Get_bullet_graph(kind, colour);
    return h ? *h : -1;
}

void Clip_to(const Area_rect* rect) {
    // With no rectangle the clip stays as it was.
    if (!rect) return;
    Gfx_Set_clip(static_cast<int>(rect->left), static_cast<int>(rect->top), static_cast<int>(rect->right),
                 static_cast<int>(rect->bottom));
}

void Clip_reset() { Gfx_Set_clip(0, 0, 640, 480); }

void Pool_draw_begin(const Area_rect* rect) {
    Clip_to(rect);
    Gfx_Set_sampling(2);
}

void Pool_draw_end() {
    Gfx_Set_sampling(Singleton<SAVE_dat>::Get().window_cfg.color_mode == 0 ? 1 : 0);
    Clip_reset();
}
