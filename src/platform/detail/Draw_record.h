#pragma once
// The hooks by which the drawing calls tell the test record what they draw. Each draw call makes one
// short call guarded by draw_recording(): with the record off that is one predictable branch.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Gfx.h"
#include "platform/Mdl.h"

namespace plat {

extern bool g_draw_recording;
inline bool draw_recording() { return g_draw_recording; }

// The name a picture or model was loaded from, kept for the record (handles are never reused).
void name_picture(int h, const std::wstring& file, int tile);
void name_derived_picture(int h, int src);
void name_model(int h, const std::wstring& file);

// What each drawing call was asked; the draw state in force is read by the record itself.
void record_picture(const char* op, int img, std::initializer_list<float> xy, double scale, double angle,
                    int trans, int flip);
void record_primitive(const Vertex2d* v, int n, int img, int trans);
void record_shape(const char* op, std::initializer_list<float> xy, double radius, int colour, int fill,
                  double thickness);
// ink: the pixels the text covers, clip aside (x1, y1, x2, y2 with x2, y2 exclusive; all 0 for none).
void record_text(int x, int y, int colour, std::wstring_view text, const int (&ink)[4]);
void record_model(int m);

}  // namespace plat
