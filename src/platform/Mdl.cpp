#include "platform/Mdl.h"

#include "platform/detail/Raster.h"

// Provisional: models and the 3D pipeline come with the 3D work.
int Mdl_Load(const wchar_t*) { return -1; }
int Mdl_Delete(int) { return -1; }
int Mdl_Draw(int) { return -1; }
int Mdl_Set_pos(int, Vec3) { return -1; }
int Mdl_Set_rotation(int, Vec3) { return -1; }
int Mdl_Set_scale(int, Vec3) { return -1; }
int Mdl_Set_opacity(int, float) { return -1; }
int Mdl_Get_material_tex(int, int) { return -1; }
int Mdl_Set_texture(int, int, int, int) { return -1; }
int Mdl_Set_camera(Vec3, float, float, float) { return 0; }
float Mdl_Get_camera_twist() { return 0.0f; }
int Mdl_Set_perspective(float) { return 0; }
int Mdl_Set_screen_center(float, float) { return 0; }
int Mdl_Set_fog_enable(int) { return 0; }
int Mdl_Get_fog_enable() { return 0; }
int Mdl_Set_fog_color(int, int, int) { return 0; }
int Mdl_Set_fog_range(float, float) { return 0; }
int Mdl_Enable_light(int) { return 0; }
int Mdl_Set_light_dir(Vec3) { return 0; }
int Mdl_Delete_lights() { return 0; }
int Mdl_Make_point_light(Vec3, float, float, float, float) { return -1; }
int Mdl_Set_light_pos(int, Vec3) { return -1; }
ColorF Mdl_Make_color_f(float r, float g, float b, float a) { return ColorF{r, g, b, a}; }
int Mdl_Set_light_color(int, ColorF) { return -1; }

namespace plat {
void clear_depth() {}
}  // namespace plat
