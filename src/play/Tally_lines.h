#pragma once
// The lines of the stage-clear and all-clear tallies, from the values taken when the tally began.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Tally_input {
    std::array<std::int32_t, 5> values{};  // stage, power, graze count, point value, lives
    bool extra = false;
    int difficulty = 0;
    std::int64_t total = 0;     // the bonus the tally adds up to
    std::int64_t level_total = 0;  // level points (all-clear only)
};

// Seven lines: title, stage, power, graze, point, difficulty, total.
std::vector<std::wstring> Stage_clear_lines(const Tally_input& in);
// Nine lines: title, stage, power, graze, point, difficulty, lives, level, total.
std::vector<std::wstring> All_clear_lines(const Tally_input& in);
