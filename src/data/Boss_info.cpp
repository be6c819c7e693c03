/*
 * Builds the cast table in memory from the constant rows below, then lays text from files over it.
 * Fill_cast writes keys, numbers and display names; Load_spell_names then forms its paths from
 * those keys and phase counts, so it has to run second. What no file supplies keeps the
 * placeholder set by the record constructors. Files are reached only through the Line_opener
 * passed in, so another text source can stand in for the disk.
 */
#include "data/Boss_info.h"

#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/Sys.h"

namespace {

constexpr wchar_t Nameless[] = L"__Nameless__";

// One constant row of the cast. In Boss_table, spells equals the number of non-zero entries among
// the first phases entries of spell_value: {0, 2, 0, 5, 7} has 5 phases and 3 spells. Unlisted
// members are 0, which is also a real member number (kind 26 uses 0, 1, 2), so member_count
// decides how many entries count.
struct Boss_row {
    int stage;
    int stage_part;
    int phases;
    int spells;
    std::array<int, Max_phases> spell_value;
    int member_count;
    std::array<int, 3> members;
    std::array<int, 3> colour;
    int kind_code;
};

// Kinds 0-37, one row per kind.
constexpr Boss_row Boss_table[Saved_boss_kinds] = {
    {1, 0, 4, 2, {0, 4, 0, 9}, 1, {36}, {190, 179, 199}, 2},
    {1, 0, 4, 2, {0, 1, 0, 3}, 1, {37}, {202, 146, 152}, 2},
    {1, 0, 4, 2, {0, 1, 0, 4}, 1, {38}, {120, 80, 23}, 1},
    {1, 0, 4, 2, {0, 1, 0, 3}, 1, {39}, {99, 157, 184}, 2},
    {2, 1, 5, 3, {0, 2, 0, 5, 7}, 1, {40}, {63, 65, 105}, 1},
    {2, -1, 5, 3, {0, 1, 0, 2, 3}, 1, {41}, {188, 213, 218}, 0},
    {2, 0, 5, 3, {0, 7, 0, 3, 1}, 3, {33, 34, 35}, {100, 100, 200}, 2},
    {2, 0, 5, 3, {0, 7, 0, 3, 6}, 1, {42}, {165, 148, 142}, 0},
    {2, 0, 5, 3, {0, 1, 0, 4, 6}, 3, {15, 16, 17}, {233, 223, 140}, 0},
    {3, 2, 6, 3, {0, 1, 0, 6, 0, 7}, 1, {43}, {251, 160, 68}, 1},
    {3, -2, 6, 3, {0, 1, 0, 6, 0, 10}, 1, {44}, {140, 163, 172}, 0},
    {3, 0, 6, 3, {0, 1, 0, 1, 0, 3}, 1, {45}, {138, 152, 129}, 2},
    {3, 0, 6, 3, {0, 1, 0, 3, 0, 2}, 3, {24, 25, 26}, {135, 165, 142}, 2},
    {3, 0, 6, 3, {0, 1, 0, 10, 0, 6}, 3, {12, 13, 14}, {212, 230, 231}, 0},
    {4, 3, 7, 4, {0, 15, 0, 2, 0, 4, 1}, 1, {46}, {78, 81, 115}, 1},
    {4, -3, 7, 4, {0, 1, 0, 7, 0, 8, 10}, 1, {47}, {113, 153, 69}, 0},
    {4, 0, 7, 4, {0, 4, 0, 5, 0, 3, 1}, 3, {30, 31, 32}, {205, 0, 0}, 2},
    {4, 0, 7, 4, {0, 4, 0, 3, 0, 2, 1}, 1, {48}, {205, 0, 0}, 2},
    {4, 0, 7, 4, {0, 11, 0, 12, 0, 1, 2}, 1, {49}, {80, 120, 220}, 2},
    {5, 4, 8, 4, {0, 1, 0, 7, 0, 4, 0, 8}, 1, {50}, {200, 200, 200}, 1},
    {5, -4, 8, 4, {0, 7, 0, 4, 0, 16, 0, 17}, 1, {51}, {176, 219, 166}, 0},
    {5, 0, 8, 4, {0, 2, 0, 10, 0, 11, 0, 5}, 3, {27, 28, 29}, {0, 0, 205}, 2},
    {5, 0, 8, 4, {0, 8, 0, 5, 0, 2, 0, 6}, 3, {21, 22, 23}, {205, 150, 105}, 2},
    {5, 0, 8, 4, {0, 11, 0, 9, 0, 6, 0, 13}, 3, {9, 10, 11}, {176, 219, 166}, 0},
    {6, 5, 10, 6, {0, 1, 0, 2, 0, 13, 0, 1, 6, 10}, 1, {52}, {212, 33, 25}, 1},
    {6, -5, 10, 6, {0, 13, 0, 1, 0, 8, 0, 10, 9, 11}, 1, {53}, {230, 212, 188}, 0},
    {6, 0, 10, 6, {0, 9, 0, 1, 0, 8, 0, 5, 2, 6}, 3, {0, 1, 2}, {187, 175, 146}, 2},
    {6, 0, 10, 6, {0, 1, 0, 7, 0, 8, 0, 5, 4, 3}, 3, {3, 4, 5}, {100, 100, 100}, 2},
    {6, -4, 10, 6, {0, 5, 0, 10, 0, 1, 0, 2, 4, 6}, 1, {54}, {205, 0, 205}, 0},
    {6, -1, 10, 6, {0, 12, 0, 13, 0, 3, 0, 10, 4, 11}, 1, {55}, {86, 201, 132}, 2},
    {6, 1, 10, 6, {0, 8, 0, 10, 0, 6, 0, 2, 1, 3}, 3, {6, 7, 8}, {249, 217, 248}, 2},
    {6, 4, 10, 6, {0, 3, 0, 4, 0, 14, 0, 13, 7, 14}, 3, {18, 19, 20}, {255, 120, 52}, 2},
    {6, 0, 10, 6, {0, 7, 0, 12, 0, 2, 0, 3, 1, 17}, 1, {60}, {200, 0, 0}, 2},
    {7, 0, 18, 10, {0, 2, 0, 5, 0, 4, 0, 7, 0, 5, 0, 4, 0, 5, 0, 11, 2, 6}, 1, {56}, {150, 150, 150}, 1},
    {7, 0, 18, 10, {0, 1, 0, 7, 0, 8, 0, 12, 0, 7, 0, 1, 0, 8, 0, 1, 2, 4}, 1, {57}, {162, 71, 85}, 2},
    {7, 0, 18, 10, {0, 6, 0, 2, 0, 6, 0, 2, 0, 9, 0, 2, 0, 3, 0, 6, 8, 1}, 1, {58}, {162, 167, 195}, 2},
    {8, 0, 11, 6, {0, 5, 0, 10, 0, 8, 0, 5, 0, 2, 6}, 1, {59}, {255, 255, 255}, 2},
    {8, 0, 12, 7, {0, 9, 0, 6, 0, 7, 0, 10, 0, 6, 3, 12}, 2, {61, 62}, {200, 0, 0}, 2},
};

struct Ship_row {
    std::array<int, 3> colour;
    std::array<int, 6> stats;
};

constexpr Ship_row Ship_table[Ship_type_count] = {
    {{187, 175, 146}, {3, 6, 3, 5, 4, 3}}, {{100, 100, 100}, {6, 2, 7, 3, 5, 2}},
    {{249, 217, 248}, {4, 5, 4, 4, 4, 3}}, {{176, 219, 166}, {4, 4, 2, 4, 6, 3}},
    {{212, 230, 231}, {4, 5, 4, 3, 4, 3}}, {{233, 223, 140}, {3, 7, 5, 5, 4, 4}},
    {{255, 120, 52}, {5, 5, 3, 3, 7, 2}},  {{205, 150, 105}, {5, 3, 4, 4, 3, 3}},
    {{135, 165, 142}, {7, 1, 6, 7, 4, 2}}, {{205, 105, 205}, {4, 5, 4, 3, 5, 3}},
    {{205, 105, 105}, {6, 3, 3, 2, 6, 2}}, {{105, 105, 205}, {3, 5, 5, 6, 5, 4}},
    {{200, 0, 0}, {4, 4, 4, 4, 4, 5}},     {{200, 0, 0}, {4, 4, 4, 4, 4, 5}},
    {{200, 0, 0}, {4, 4, 4, 4, 4, 5}},
};

// The boss forms of playable characters share the character's asset key: kinds paired with ship
// types 0-11 in order, then kind 32 with ship type 12 and kind 37 with ship type 13.
constexpr int Paired_kinds[14] = {26, 27, 30, 23, 13, 8, 31, 22, 12, 21, 16, 6, 32, 37};

// Gives the ship type paired with a boss kind, or -1 when the kind has none: 8 gives 5, 37 gives
// 13, 0 gives -1. For ship types 0-11 the paired row's members are 3s to 3s + 2, so kind 8 has 15,
// 16 and 17.
int Ship_of_kind(int kind) {
    for (int s = 0; s < 14; ++s)
        if (Paired_kinds[s] == kind) return s;
    return -1;
}

// Asset keys: the file names of pictures, texts and music are formed from them, so the stand-in
// data uses exactly these words.
std::wstring Ship_key(int s) {
    wchar_t buf[32];
    std::swprintf(buf, 32, L"Chara_%02d", s);
    return buf;
}
std::wstring Ship_full_name(int s) {
    wchar_t buf[64];
    // Only the full name is merged for 12-14; Ship_key still gives each of them a key, and so a
    // name file, of its own.
    std::swprintf(buf, 64, L"Character %02d", s >= 12 ? 12 : s);  // 12-14 are one character
    return buf;
}
std::wstring Boss_key(int k) {
    // A paired kind borrows the ship's key, so kind 8 becomes Chara_05 and reads the same name
    // file as ship type 5. An unpaired kind keeps its own number: kind 0 is Boss_00.
    int s = Ship_of_kind(k);
    if (s >= 0) return Ship_key(s);
    wchar_t buf[32];
    std::swprintf(buf, 32, L"Boss_%02d", k);
    return buf;
}
std::wstring Boss_full_name(int k) {
    int s = Ship_of_kind(k);
    if (s >= 0) return Ship_full_name(s);
    wchar_t buf[64];
    std::swprintf(buf, 64, L"Boss %02d", k);
    return buf;
}

template <std::size_t N>
void Set_wide(std::array<wchar_t, N>& dst, const wchar_t* src) {
    Text_line_file::Copy_line(dst.data(), static_cast<int>(N), src);
}

// Reads the first line of a name file into a 32-character buffer. False on any failure.
bool Read_name(const Line_opener& open, const wchar_t* path, std::array<wchar_t, 32>& out) {
    // The line goes into a local buffer first, and out is assigned only after a successful read.
    // Callers may therefore pass a record's own field and still have its old text after a failure.
    std::unique_ptr<Line_source> src = open(path);
    if (!src) return false;
    std::array<wchar_t, 32> buf{};
    if (src->Read_line(buf.data(), 32) == -1) return false;
    // Ends the text even if the line filled all 32 cells; a longer name is cut to 31 characters.
    buf[31] = 0;
    out = buf;
    return true;
}

}  // namespace

// Defaults double as the content of kind 38 and of any out-of-range request. All text starts as
// the placeholder, for each phase and difficulty, and padding is set to 0 so that this byte of the
// fixed save layout has a defined value.
Boss_rec::Boss_rec()
    : display_name{},
      key{},
      full_name{},
      member_count(0),
      members{},
      flags{1, 1, 1},
      padding(0),
      phase_count(0),
      spell_count(0),
      spell_value{},
      spell_names{},
      stage(0),
      stage_part(0),
      colour{150, 150, 150},
      kind_code(2) {
    Copy_to_utf16(display_name, Nameless);
    Copy_to_utf16(key, Nameless);
    Copy_to_utf16(full_name, Nameless);
    for (auto& by_phase : spell_names)
        for (auto& name : by_phase) Copy_to_utf16(name, Nameless);
}

Jiki_rec::Jiki_rec() : display_name{}, key{}, full_name{}, colour{150, 150, 150}, stats{4, 4, 4, 4, 4, 4} {
    Set_wide(display_name, Nameless);
    Set_wide(key, Nameless);
    Set_wide(full_name, Nameless);
}

Boss_info::Boss_info() : Boss_info(Line_opener(Open_text_file)) {}

Boss_info::Boss_info(const Line_opener& open) {
    // Read the files at once, whatever the caller had switched on; left off afterwards.
    Sys_Set_async_load(0);
    // Reversing these two calls would leave phase_count at 0 for all kinds, and kind 30 would look
    // for its four extra files under the placeholder key.
    Fill_cast(open);
    Load_spell_names(open);
}

Boss_rec* Boss_info::Copy_boss(Boss_rec* dst, int kind) const {
    if (dst == nullptr) return dst;
    // The bound is Boss_kind_count, not Saved_boss_kinds, so that the test boss at 39 can be
    // fetched too. A null dst comes back untouched.
    if (kind < 0 || kind >= Boss_kind_count)
        *dst = Boss_rec();
    else
        *dst = bosses[static_cast<std::size_t>(kind)];
    return dst;
}

// Works in three steps: ships and bosses from the constant rows, the test boss by hand, then
// display names from files. The name paths need the keys from the first step. On a repeated call a
// name whose file fails keeps the text it had before.
void Boss_info::Fill_cast(const Line_opener& open) {
    for (int s = 0; s < Ship_type_count; ++s) {
        Jiki_rec& j = ships[static_cast<std::size_t>(s)];
        const Ship_row& row = Ship_table[s];
        Set_wide(j.key, Ship_key(s).c_str());
        Set_wide(j.full_name, Ship_full_name(s).c_str());
        for (int c = 0; c < 3; ++c) j.colour[static_cast<std::size_t>(c)] = row.colour[static_cast<std::size_t>(c)];
        for (int i = 0; i < 6; ++i) j.stats[static_cast<std::size_t>(i)] = row.stats[static_cast<std::size_t>(i)];
    }
    for (int k = 0; k < Saved_boss_kinds; ++k) {
        Boss_rec& b = bosses[static_cast<std::size_t>(k)];
        const Boss_row& row = Boss_table[k];
        Copy_to_utf16(b.key, Boss_key(k).c_str());
        Copy_to_utf16(b.full_name, Boss_full_name(k).c_str());
        b.member_count = row.member_count;
        for (int m = 0; m < 3; ++m) b.members[static_cast<std::size_t>(m)] = row.members[static_cast<std::size_t>(m)];
        b.phase_count = row.phases;
        b.spell_count = row.spells;
        // Entries from row.phases up to Max_phases are not written here and keep the 0 from the
        // constructor.
        for (int p = 0; p < row.phases; ++p)
            b.spell_value[static_cast<std::size_t>(p)] = row.spell_value[static_cast<std::size_t>(p)];
        b.stage = row.stage;
        b.stage_part = row.stage_part;
        b.colour = {row.colour[0], row.colour[1], row.colour[2]};
        b.kind_code = row.kind_code;
    }
    {
        // The test boss lies beyond Saved_boss_kinds, so the file loops never reach it and its
        // texts must be set here. Spell names are given for difficulty 0 only; the other
        // difficulties keep the placeholder, and colour stays at the default grey.
        Boss_rec& t = bosses[39];
        Copy_to_utf16(t.display_name, L"テストボス");
        Copy_to_utf16(t.key, L"Test");
        Copy_to_utf16(t.full_name, L"Test Boss");
        t.member_count = 1;
        t.phase_count = 4;
        t.spell_count = 3;
        t.spell_value[0] = 0;
        t.spell_value[1] = 0;
        t.spell_value[2] = 0;
        t.spell_value[3] = 2;
        Copy_to_utf16(t.spell_names[0][0], L"第一通常弾幕");
        Copy_to_utf16(t.spell_names[0][1], L"第一スペル");
        Copy_to_utf16(t.spell_names[0][2], L"第二通常弾幕");
        Copy_to_utf16(t.spell_names[0][3], L"第二スペル");
        t.stage = 1;
        t.stage_part = 0;
        t.kind_code = 2;
    }

    // Display names from text_dat/jiki_name/<key>.txt: bosses 0-37, then the ship types.
    auto name_path = [](const std::wstring& key) {
        wchar_t path[128];
        std::swprintf(path, 128, L"text_dat/jiki_name/%ls.txt", key.c_str());
        return std::wstring(path);
    };
    for (int k = 0; k < Saved_boss_kinds; ++k) {
        Boss_rec& b = bosses[static_cast<std::size_t>(k)];
        std::array<wchar_t, 32> name{};
        Set_wide(name, From_utf16(b.display_name).c_str());
        // A missing name file is not fatal: the failure is logged, this record keeps its name and
        // the loop goes on with the next kind.
        if (!Read_name(open, name_path(From_utf16(b.key)).c_str(), name)) {
            Sys_Print_debug(L"Read_Error:jiki_name(Boss_info.h)\n");
            continue;
        }
        // A byte-order mark at the start of the file would otherwise count as the first character
        // of the name.
        Text_line_file::Drop_bom(name.data(), 32);
        Copy_to_utf16(b.display_name, name.data());
    }
    for (int s = 0; s < Ship_type_count; ++s) {
        Jiki_rec& j = ships[static_cast<std::size_t>(s)];
        if (!Read_name(open, name_path(j.key.data()).c_str(), j.display_name)) {
            Sys_Print_debug(L"Read_Error:jiki_name(Boss_info.h)\n");
            continue;
        }
        Text_line_file::Drop_bom(j.display_name.data(), 32);
    }
}

void Boss_info::Load_spell_names(const Line_opener& open) {
    for (int k = 0; k < Saved_boss_kinds; ++k) {
        Boss_rec& b = bosses[static_cast<std::size_t>(k)];
        // Kind 30 has four more spell-name files than phases.
        int files = b.phase_count + (k == 30 ? 4 : 0);
        // Keeps p inside the phase dimension of spell_names. The largest row has 18 phases and
        // kind 30 asks for 10 + 4 = 14, so the present table stays below the limit of 30.
        if (files > Max_phases) files = Max_phases;
        const std::wstring key = From_utf16(b.key);
        for (int p = 0; p < files; ++p) {
            wchar_t path[128];
            std::swprintf(path, 128, L"text_dat/spell_name/%ls_%02d.txt", key.c_str(), p);
            std::unique_ptr<Line_source> src = open(path);
            if (!src) {
                Sys_Print_debug(L"Boss_info::read_error:spell_name_text\n");
                // Unlike a missing display name, one missing file ends the whole load: the
                // remaining phases of this kind and all later kinds keep the names they had.
                return;
            }
            std::array<wchar_t, 128> line{};
            // A file with fewer than six lines ends the loop early, and the difficulties without a
            // line keep their earlier text.
            for (int d = 0; d < Difficulty_count && !src->At_end(); ++d) {
                // The buffer is shared by all lines of the file. Clearing it keeps the previous
                // difficulty's name from being stored again if a read succeeds without writing
                // text.
                line[0] = 0;
                if (src->Read_line(line.data(), 128) != -1) {
                    line[127] = 0;
                    Copy_to_utf16(b.spell_names[static_cast<std::size_t>(d)][static_cast<std::size_t>(p)],
                                  line.data());
                }
            }
            src.reset();
            auto& first = b.spell_names[0][static_cast<std::size_t>(p)];
            // A byte-order mark can only stand at the start of the file, so just difficulty 0 is
            // checked. Cells 1-127 move down by one and the last becomes 0, which keeps the text
            // terminated.
            if (first[0] == 0xFEFF) {
                for (std::size_t i = 0; i + 1 < first.size(); ++i) first[i] = first[i + 1];
                first[first.size() - 1] = 0;
            }
        }
    }
}
