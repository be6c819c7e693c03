/*
 * Builds a font and a white colour; calling Create_font again first deletes the old handle.
 */
#include "core/Check_spd.h"

#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"

Check_spd::Check_spd() { Create_font(); }

void Check_spd::Create_font() {
    Sys_Delete_handle(font);
    font = Fnt_Create(nullptr, 15, 2, 3);
    colour = Gfx_Make_color(255, 255, 255);
}
