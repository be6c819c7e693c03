#pragma once
// printf-style wide formatting with the Windows meaning of the directives, done by our own code
// (never the C library's wide printf, whose %s reads a narrow string on Linux).
//
// Directives: flags - + space # 0, width and precision (digits or *), lengths h hh l ll w z j t L I64,
// conversions d i u o x X c C s S f F e E g G p and %%. %s, %ls, %ws and %c are wide; %S, %hs, %C and
// %hc narrow. An unknown or incomplete directive (and %n) is copied as it stands and takes no
// argument. Output is bounded (kMaxOutput characters); widths and precisions are capped.
#include <cstdarg>
#include <cstddef>
#include <string>

#include "platform/Fnt.h"

namespace plat {

inline constexpr std::size_t kMaxOutput = 4096;

// Arguments from a C variadic list: the caller's format and arguments must agree, as with printf.
std::wstring format_va(const wchar_t* fmt, va_list ap);

// Counted arguments: a directive with no argument left, or with one of another kind (a text for %d),
// writes nothing in its place. Numbers convert between integer and floating directives.
std::wstring format_args(const wchar_t* fmt, const Fnt_arg* args, std::size_t count);

}  // namespace plat
