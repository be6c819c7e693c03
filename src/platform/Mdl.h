/*
 * Declares a set of free functions in which models, lights and images travel as plain int values,
 * with Vec3 and ColorF carrying positions and colours by value. Calls about one model or light
 * take its int first; camera, perspective and fog calls take none.
 */
#pragma once
// Metasequoia models and the global 3D state: camera, perspective, fog and lights.

struct Vec3 {
    float x, y, z;
};
struct ColorF {
    float r, g, b, a;
};

int Mdl_Load(const wchar_t* path);
int Mdl_Delete(int m);
int Mdl_Draw(int m);
int Mdl_Set_pos(int m, Vec3 p);
int Mdl_Set_rotation(int m, Vec3 r);
int Mdl_Set_scale(int m, Vec3 s);
int Mdl_Set_opacity(int m, float a);
int Mdl_Get_material_tex(int m, int material);
int Mdl_Set_texture(int m, int tex_index, int img, int a4);

int Mdl_Set_camera(Vec3 pos, float vertical, float horizontal, float twist);
float Mdl_Get_camera_twist();
int Mdl_Set_perspective(float fov);
int Mdl_Set_screen_center(float x, float y);
int Mdl_Set_fog_enable(int on);
int Mdl_Get_fog_enable();
// Fog takes its channels as three ints, without alpha, whereas Mdl_Set_light_color takes a ColorF
// of floats.
int Mdl_Set_fog_color(int r, int g, int b);
int Mdl_Set_fog_range(float start, float end);
int Mdl_Enable_light(int on);
int Mdl_Set_light_dir(Vec3 d);
int Mdl_Delete_lights();
int Mdl_Make_point_light(Vec3 pos, float range, float att0, float att1, float att2);
int Mdl_Set_light_pos(int light, Vec3 p);
ColorF Mdl_Make_color_f(float r, float g, float b, float a);
int Mdl_Set_light_color(int light, ColorF c);
