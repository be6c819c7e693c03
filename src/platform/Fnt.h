#pragma once
// Fonts and printf-style wide text (the wide meaning of %s and %c).
#include <initializer_list>

// size: pixel height of the character cell (default 16 when <= 0). thickness: 7-9 embolden the face,
// lower values draw it as designed. type: bit 0 adds a one-pixel black edge, bit 1 anti-aliases
// (-1: anti-aliased, no edge).
int Fnt_Create(const wchar_t* face, int size, int thickness, int type, int a5 = -1, int a6 = -1, int a7 = 0,
               int a8 = -1);
int Fnt_Draw_format(int x, int y, int colour, const wchar_t* fmt, ...);
int Fnt_Draw_format_font(int x, int y, int colour, int font, const wchar_t* fmt, ...);
// The width of the text (at most n characters; n <= 0: up to its end) formatted with no arguments,
// equal to what Fnt_Draw_format_font covers when given the same text and none.
int Fnt_Format_width_font(int font, const wchar_t* text, int n);
int Fnt_Format_width(const wchar_t* text, int n);

// Texts read from data files: drawn and measured as they stand, never as formats. font -1 = default.
int Fnt_Draw_text(int x, int y, int colour, int font, const wchar_t* text);
int Fnt_Text_width(int font, const wchar_t* text);

// A data text that carries a conversion for a value the game gives: the arguments are counted, so a
// conversion with no argument left (or one of the wrong kind) draws nothing. font -1 = default.
struct Fnt_arg {
    enum class Type : unsigned char { Int, Uint, Double, Text, Char };
    Type type;
    long long i = 0;
    double d = 0;
    const wchar_t* s = nullptr;
    Fnt_arg(int v) : type(Type::Int), i(v) {}
    Fnt_arg(long v) : type(Type::Int), i(v) {}
    Fnt_arg(long long v) : type(Type::Int), i(v) {}
    Fnt_arg(unsigned v) : type(Type::Uint), i(static_cast<long long>(v)) {}
    Fnt_arg(double v) : type(Type::Double), d(v) {}
    Fnt_arg(const wchar_t* v) : type(Type::Text), s(v) {}
    Fnt_arg(wchar_t c) : type(Type::Char), i(static_cast<long long>(c)) {}
};
int Fnt_Draw_format_args(int x, int y, int colour, int font, const wchar_t* fmt,
                         std::initializer_list<Fnt_arg> args);
int Fnt_Format_args_width(int font, const wchar_t* fmt, std::initializer_list<Fnt_arg> args);
