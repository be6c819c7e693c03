/*
 * Turns the values of a finished stage or game into ready-made text lines. Both tallies take their
 * shared factors from amounts and differ in column spacing and in the extra HP and Level lines;
 * the total is printed as given, not added up here.
 */
#include "play/Tally_lines.h"

#include <cwchar>

namespace {

// The two overloads keep the argument type matched to the format, %lld here and %f below, which is
// why the callers cast to long long.
std::wstring line(const wchar_t* fmt, long long v) {
    wchar_t buf[128];
    std::swprintf(buf, 128, fmt, v);
    return buf;
}

std::wstring line(const wchar_t* fmt, double v) {
    wchar_t buf[128];
    std::swprintf(buf, 128, fmt, v);
    return buf;
}

struct Amounts {
    long long stage, power, graze;
    double point, difficulty;
};

// An extra stage counts as one stage whatever values[0] holds. Power is scaled so that 50000 gives
// 1000000, and 25000 gives 500000. Difficulty 0 multiplies by 0.8, 1 by 1.0 and 3 by 1.4; a point
// value of 250 becomes 2.50.
Amounts amounts(const Tally_input& in) {
    return {in.extra ? 1'000'000LL : static_cast<long long>(in.values[0]) * 1'000'000LL,
            static_cast<long long>(static_cast<double>(in.values[1]) / 50000.0 * 100.0 * 10000.0),
            static_cast<long long>(in.values[2]) * 1000LL, static_cast<double>(in.values[3]) / 100.0,
            in.difficulty * 0.2 + 0.8};
}

}  // namespace

std::vector<std::wstring> Stage_clear_lines(const Tally_input& in) {
    const Amounts a = amounts(in);
    return {L"Stage Clear!",
            line(L"Stage  * 1000000 = +%lld", a.stage),
            line(L"Power  *   10000 = +%lld", a.power),
            line(L"Thrill *    1000 = +%lld", a.graze),
            line(L"Point  /     100 = *%0.2f", a.point),
            line(L"------difficulty = *%0.1f", a.difficulty),
            line(L"Total            = %lld", static_cast<long long>(in.total))};
}

std::vector<std::wstring> All_clear_lines(const Tally_input& in) {
    const Amounts a = amounts(in);
    return {L"GAME ALL Clear!",
            line(L"Stage  *  1000000 = +%lld", a.stage),
            line(L"Power  *    10000 = +%lld", a.power),
            line(L"Thrill *     1000 = +%lld", a.graze),
            line(L"Point  /      100 = *%0.2f", a.point),
            line(L"------difficulty  = *%0.1f", a.difficulty),
            line(L"HP     * 10000000 = +%lld", static_cast<long long>(in.values[4]) * 10'000'000LL),
            line(L"Level  *   500000 = -%lld", static_cast<long long>(in.level_total) * 50'000LL),
            line(L"Total             = %lld", static_cast<long long>(in.total))};
}
