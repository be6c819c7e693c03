#pragma once
// The cast table: one record per boss kind and per playable character.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/Singleton.h"
#include "core/Text_line_file.h"

inline constexpr int Boss_kind_count = 40;   // 0-37 the cast, 38 an unused slot, 39 the test boss
inline constexpr int Saved_boss_kinds = 38;  // kinds the save record keeps statistics for
inline constexpr int Ship_type_count = 15;
inline constexpr int Max_phases = 30;
inline constexpr int Difficulty_count = 6;

// One boss kind. Thirty-eight copies of it are part of the save file, so its layout is fixed:
// UTF-16 text, little-endian integers, 46,508 bytes.
struct Boss_rec {
    std::array<char16_t, 32> display_name;
    std::array<char16_t, 32> key;
    std::array<char16_t, 64> full_name;
    std::int32_t member_count;
    std::array<std::int32_t, 3> members;
    std::array<std::uint8_t, 3> flags;
    std::uint8_t padding;
    std::int32_t phase_count;
    std::int32_t spell_count;
    std::array<std::int32_t, Max_phases> spell_value;
    std::array<std::array<std::array<char16_t, 128>, Max_phases>, Difficulty_count> spell_names;
    std::int32_t stage;
    std::int32_t stage_part;
    std::array<std::int32_t, 3> colour;  // R, G, B
    std::int32_t kind_code;

    Boss_rec();
};

static_assert(sizeof(Boss_rec) == 46508);
static_assert(offsetof(Boss_rec, member_count) == 256);
static_assert(offsetof(Boss_rec, flags) == 272);
static_assert(offsetof(Boss_rec, phase_count) == 276);
static_assert(offsetof(Boss_rec, spell_value) == 284);
static_assert(offsetof(Boss_rec, spell_names) == 404);
static_assert(offsetof(Boss_rec, stage) == 46484);
static_assert(offsetof(Boss_rec, kind_code) == 46504);

// One playable character (kept in memory only).
struct Jiki_rec {
    std::array<wchar_t, 32> display_name;
    std::array<wchar_t, 32> key;
    std::array<wchar_t, 64> full_name;
    std::array<std::int32_t, 3> colour;  // R, G, B
    std::array<std::int32_t, 6> stats;   // ratings 1-7

    Jiki_rec();
};

class Boss_info : public Singleton<Boss_info> {
public:
    std::array<Boss_rec, Boss_kind_count> bosses;
    std::array<Jiki_rec, Ship_type_count> ships;

    // Builds the table, reading the name and spell-name files through the file layer.
    Boss_info();
    // The same with another source of text files (tests).
    explicit Boss_info(const Line_opener& open);

    // Copies the record of boss kind `kind` into dst and returns dst. A kind outside 0-39 gets the
    // record's defaults (as kind 38 has them).
    Boss_rec* Copy_boss(Boss_rec* dst, int kind) const;

    void Fill_cast(const Line_opener& open = Open_text_file);
    void Load_spell_names(const Line_opener& open = Open_text_file);
};
