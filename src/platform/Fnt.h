#pragma once
// Fonts and printf-style wide text (the wide meaning of %s and %c).

int Fnt_Create(const wchar_t* face, int size, int thickness, int type, int a5 = -1, int a6 = -1,
               int a7 = 0, int a8 = -1);
int Fnt_Draw_format(int x, int y, int colour, const wchar_t* fmt, ...);
int Fnt_Draw_format_font(int x, int y, int colour, int font, const wchar_t* fmt, ...);
int Fnt_Format_width_font(int font, const wchar_t* text, int n);
int Fnt_Format_width(const wchar_t* text, int n);
