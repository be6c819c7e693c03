#pragma once
// Fixed values that the data archives and the save files were made with. Kept here, and only here,
// so that a build for other archives or other save files changes one place.
#include <cstdint>

namespace game_constants {

// The low byte of this value scrambles bytes 0-3 of the save and configuration files.
inline constexpr std::int32_t Save_scramble_key = 0x3C6EF35F;

// Archive settings applied before anything opens a file.
inline constexpr wchar_t Archive_extension[] = L"vxd";
inline constexpr wchar_t Archive_key[] = L"vx07_shooter_pack";

// Shown in the window title and stamped into every replay header.
inline constexpr wchar_t Version_text[] = L"1.20f";

}  // namespace game_constants
