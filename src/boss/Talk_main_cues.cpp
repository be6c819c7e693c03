// What a stage talk does beside its text: portraits in and out, their pictures, the boss's entrance,
// the music change and the effects, keyed on boss kind, character group, talk number and line.
#include <algorithm>
#include <initializer_list>

#include "boss/Talk_main.h"
#include "platform/Sys.h"
#include "core/Singleton.h"
#include "services/Sound_control.h"

namespace {

// Talk 0 of kinds 0-36 by group 0, 3, 6, 9, 12: the line the boss enters on (E), the first frame
// of which starts the boss's colour effect (F), and the line its music starts on (M). E -1: none.
struct Efm {
    int e, f, m;
};
// Marks a pair without cues. Run_cues returns on it before any portrait is touched, and
// Last_cue_line answers 0. The matching Talk0_order entry is empty in each case, so a pair that
// gains cues needs both tables filled.
constexpr Efm X{-1, -1, -1};
constexpr Efm Talk0_efm[37][5] = {
    {{9, 19, 34}, {9, 12, 27}, {9, 15, 28}, {11, 15, 28}, {10, 12, 19}},
    {{12, 24, 29}, {8, 14, 19}, {10, 16, 24}, {17, 21, 31}, {7, 10, 14}},
    {{5, 9, 17}, {12, 16, 23}, {9, 16, 30}, {9, 9, 18}, {5, 7, 19}},
    {{9, 11, 13}, {9, 14, 20}, {11, 18, 24}, {13, 16, 28}, {6, 8, 20}},
    {{10, 13, 28}, {11, 14, 25}, {13, 22, 45}, {7, 12, 24}, {10, 13, 25}},
    {{6, 9, 21}, {8, 11, 31}, {10, 16, 30}, {7, 9, 27}, {10, 12, 35}},
    {{10, 14, 28}, {7, 18, 38}, {14, 19, 35}, X, {10, 12, 24}},
    {{4, 7, 19}, {11, 13, 23}, {7, 15, 23}, {11, 14, 19}, {10, 12, 15}},
    {{12, 16, 32}, {7, 9, 26}, X, {8, 12, 23}, {12, 14, 30}},  // group 6: two sets, below
    {{6, 9, 36}, {8, 15, 38}, {20, 34, 41}, {9, 12, 34}, {10, 12, 20}},
    {{5, 19, 36}, {6, 8, 38}, {8, 17, 42}, {10, 14, 34}, {7, 9, 19}},
    {{10, 14, 26}, {6, 8, 30}, {12, 16, 35}, {8, 10, 32}, {8, 11, 14}},
    {{10, 12, 27}, {7, 8, 29}, X, {9, 14, 18}, {9, 12, 27}},
    {{16, 21, 43}, X, {10, 13, 40}, {7, 14, 36}, {9, 11, 25}},
    {{8, 10, 33}, {13, 19, 54}, {10, 28, 37}, {17, 33, 56}, {9, 11, 20}},
    {{9, 30, 48}, {11, 17, 61}, {8, 19, 46}, {10, 14, 61}, {11, 16, 33}},
    {{12, 20, 34}, {8, 8, 30}, {14, 14, 39}, X, {8, 10, 33}},
    {{7, 10, 24}, {12, 15, 48}, {9, 11, 34}, {12, 16, 28}, {8, 8, 18}},
    {{10, 10, 30}, {12, 17, 48}, {9, 23, 37}, {14, 18, 42}, {7, 9, 26}},
    {{7, 26, 67}, {8, 19, 56}, {9, 14, 51}, {10, 17, 41}, {11, 13, 20}},
    {{8, 16, 53}, {10, 16, 62}, {15, 42, 65}, {15, 27, 42}, {9, 11, 22}},
    {{12, 14, 40}, {12, 15, 45}, {15, 17, 46}, X, {8, 10, 24}},
    {{15, 18, 50}, {8, 11, 42}, X, {9, 12, 37}, {8, 11, 23}},
    {{11, 13, 39}, X, {12, 17, 52}, {12, 14, 36}, {9, 11, 21}},
    {{13, 27, 110}, {17, 17, 127}, {12, 14, 119}, {11, 17, 106}, {33, 35, 52}},
    {{5, 48, 76}, {8, 13, 94}, {5, 38, 84}, {6, 11, 50}, {10, 12, 32}},
    {X, {9, 11, 36}, {15, 17, 65}, {11, 11, 44}, {23, 25, 45}},
    {X, {12, 16, 69}, {14, 16, 53}, {10, 10, 30}, {22, 24, 44}},
    {{9, 13, 62}, {6, 14, 59}, {16, 21, 80}, {15, 19, 69}, {8, 10, 26}},
    {{9, 13, 61}, {9, 11, 61}, {11, 15, 56}, {13, 15, 43}, {7, 10, 38}},
    {X, {9, 12, 59}, {15, 20, 68}, {15, 15, 71}, {14, 14, 39}},
    {{10, 13, 76}, {12, 24, 48}, X, {7, 10, 48}, {15, 17, 38}},
    {{14, 16, 44}, {19, 27, 52}, {23, 30, 74}, {22, 25, 43}, {5, 7, 16}},
    {{11, 13, 62}, {8, 10, 59}, {9, 12, 50}, {6, 8, 38}, {7, 9, 25}},
    {{9, 15, 41}, {13, 17, 59}, {10, 17, 91}, {9, 15, 50}, {24, 26, 56}},
    {{10, 25, 53}, {9, 11, 59}, {10, 18, 46}, {8, 22, 48}, {8, 10, 41}},
    {{17, 19, 78}, {13, 17, 65}, {8, 14, 62}, {9, 13, 43}, {4, 7, 12}},
};

// Talk 0: the order the player portraits slide in, as (set, line) pairs, groups 0, 3, 6, 9 (group 12
// brings all three in at line 0). Empty: the pair has no cues.
constexpr const char* Talk0_order[37][4] = {
    {"B0C1A2", "A0C1B2", "C0A1B4", "C0B1A2"}, {"B0A1C2", "A0B1C2", "A0B1C2", "A0B1C2"},
    {"B0C1A2", "A0B1C2", "B0C1A4", "A0B1C3"}, {"A0C1B3", "B0A1C2", "B0A1C4", "A0C1B3"},
    {"B0A1C2", "A0B1C3", "A0B1C2", "C0A1B2"}, {"B0C1A2", "C0B1A2", "A0B1C3", "B0C1A2"},
    {"A0C1B3", "B0C1A2", "A0C1B3", ""},       {"C0A3B6", "C0B1A3", "A0B1C2", "A0C1B3"},
    {"C0B1A4", "B0A1C2", "", "C0B1A2"},       {"B0C1A2", "A0B1C2", "A0C1B2", "A0B1C2"},
    {"B0A1C2", "B0A1C2", "A0B1C2", "B0C1A2"}, {"B0A1C2", "C0A1B2", "A0C1B3", "A0B1C2"},
    {"C0B1A3", "B0A1C3", "", "A0C1B2"},       {"C0A1B4", "", "B0A1C3", "C0A1B2"},
    {"A0B1C2", "A0B1C2", "B0A1C2", "A0B1C2"}, {"B0A1C3", "A0B1C2", "A0C1B2", "A0B1C3"},
    {"A0B1C3", "A0B1C2", "C0A1B3", ""},       {"B0A1C2", "A0C1B3", "A0C1B3", "A0C1B2"},
    {"A0B1C5", "C0A1B3", "B0C1A2", "C0B1A3"}, {"A0B1C2", "A0C1B2", "C0B1A2", "B0A1C2"},
    {"A0C1B2", "B0C1A2", "A0B1C2", "C0B1A2"}, {"A0B1C3", "B0C1A3", "A0B1C6", ""},
    {"B0A1C2", "A0B1C2", "", "B0C1A2"},       {"B0C1A3", "", "C0B1A4", "B0A1C3"},
    {"B0A1C2", "A0B1C2", "A0B1C2", "A0B1C2"}, {"B0C1A6", "A0B1C3", "A0C1B2", "C0A1B2"},
    {"", "B0C1A3", "B0A1C3", "B0A1C2"},       {"", "A0B1C3", "C0A1B3", "A0B1C3"},
    {"B0A1C3", "A0B1C2", "C0A1B6", "C0B1A2"}, {"A0B1C2", "B0A1C2", "A0B1C2", "B0A1C4"},
    {"", "A0B1C3", "C0A1B3", "A0B1C2"},       {"C0A1B6", "B0A1C4", "", "A0B1C2"},
    {"B0C1A3", "A0B1C2", "A0B1C3", "A0B1C3"}, {"B0A1C4", "A0C1B2", "A0B1C3", "A0B1C2"},
    {"B0C1A3", "A0B1C2", "C0B1A3", "A0C1B3"}, {"B0A1C2", "C0B1A3", "A0B1C3", "B0A1C2"},
    {"B0A1C2", "B0C1A3", "A0B1C3", "A0C1B3"},
};

// Talk 1, line 0: every portrait slides in with these pictures (A, B, C, boss; '-' keeps the
// picture). Empty: the pair has no cues.
constexpr const char* Talk1_presets[37][5] = {
    {"1,6,1", "5,1,-", "5,1,3", "2,1,2", "1,7,1"},
    {"1,6,1", "5,1,-", "5,1,3", "2,1,2", "1,7,1"},
    {"1,6,1", "5,7,1", "5,1,3", "2,1,2", "1,7,1"},
    {"1,1,-", "8,6,1,5", "5,1,3", "2,1,2", "-,7,1,5"},
    {"1,6,1", "5,6,1", "5,1,3", "2,1,2", "1,7,1"},
    {"1,6,1", "5,6,1", "5,1,3", "2,1,2", "1,7,1"},
    {"1,6,1", "5,6,1", "5,1,3", "", "1,7,1"},
    {"1,6,1,5", "5,1,-", "5,1,3", "4,1,2,5", "-,7,1"},
    {"1,1,-", "1,1,-", "5,1,3", "5,1,3", "-,7,1,7"},
    {"1,6,1", "5,1,-", "5,1,3", "5,1,3", "1,7,1"},
    {"1,6,1", "5,6,1", "5,1,3", "5,1,3", "1,7,1"},
    {"1,6,1", "5,1,-", "5,1,3", "5,1,3,7", "1,7,1"},
    {"1,1,-", "5,6,1", "", "5,6,1", "1,7,1"},
    {"1,1,-", "", "5,1,3", "5,1,3,7", "1,-,1,8"},
    {"1,6,1", "5,6,1", "5,1,3", "-,1,3,11", "1,-,1,11"},
    {"1,6,1", "5,6,1", "5,1,3", "1,6,1", "1,7,1"},
    {"1,6,1", "5,6,1", "5,1,3", "", "-,7,1,15"},
    {"1,6,1", "5,6,1", "5,1,3", "1,6,1", "-,7,1,6"},
    {"1,6,1", "1,6,1", "5,1,3", "1,6,1", "-,7,1,6"},
    {"1,6,1", "1,6,1", "5,1,3", "1,6,1", "1,7,1"},
    {"1,6,1", "1,6,1", "5,1,3", "1,6,1", "1,7,1"},
    {"1,6,1", "1,6,1", "5,1,3,6", "", "1,7,1"},
    {"1,6,1", "1,6,1", "", "1,6,1", "1,7,1"},
    {"1,6,1", "", "5,1,3", "1,6,1", "-,7,1,8"},
    {"1,6,1", "1,6,1", "5,1,3", "1,6,1", ""},
    {"1,6,1", "1,6,1", "5,1,3", "1,6,1", ""},
    {"", "1,6,1", "5,1,3", "1,6,1", ""},
    {"", "1,6,1", "5,1,3", "1,6,1", ""},
    {"1,6,1", "1,6,1", "5,1,3", "1,6,1", ""},
    {"1,6,1", "1,6,1", "5,1,3", "1,6,1", ""},
    {"", "1,6,1", "5,1,3", "1,6,1", ""},
    {"1,6,1", "1,6,1", "", "1,6,1", ""},
    {"1,6,1", "1,6,1", "5,1,3", "1,6,1", ""},
    {"1,6,1", "1,6,1", "5,1,3", "1,6,1", "1,7,1"},
    {"1,6,1", "1,6,1", "5,1,3,10", "1,6,1", "1,7,1"},
    {"1,6,1", "1,6,1", "5,1,3", "1,6,1", "1,7,1"},
    {"1,6,1", "1,6,1", "5,1,3", "1,6,1", ""},
};

// Kind 37, talk 1, by group 0, 3, 6, 9, 12: the portrait that comes in at line 0 (-1: all three,
// with the pictures B 7 and C 1), the two later ones with their lines, then the lines the boss
// leaves, the boss's colour change, it returns, its colour effect, and its music.
struct Last_boss_talk {
    // first, second and third are Portrait values and the rest are line numbers. A -1 portrait
    // must be skipped, because it would otherwise become an array index.
    int first, second, second_line, third, third_line, out, sheet, back, colour, music;
};
constexpr Last_boss_talk Kind37_talk1[5] = {
    {Talk_main::B, Talk_main::A, 1, Talk_main::C, 7, 5, 5, 8, 8, 52},
    {Talk_main::B, Talk_main::A, 1, Talk_main::C, 2, 7, 7, 10, 10, 36},
    {Talk_main::A, Talk_main::B, 6, Talk_main::C, 7, 4, 2, 8, 10, 28},
    {Talk_main::B, Talk_main::C, 1, Talk_main::A, 3, 5, 5, 7, 10, 29},
    {-1, -1, -1, -1, -1, 5, 5, 8, 8, 18},
};

// Turns the first member's ship type into the column shared by the cue tables. Only the first type
// of a group matches: 3 gives 1, but 4 gives -1. Last_cue_line takes the column itself, not this
// ship type.
int Group_index(int group) {
    switch (group) {
        case 0:
            return 0;
        case 3:
            return 1;
        case 6:
            return 2;
        case 9:
            return 3;
        case 12:
            return 4;
        default:
            return -1;
    }
}

}  // namespace

// Cues compare against the current line, so they hold on every call while that line lasts. Setting
// a flag again is harmless; sounds and effects are also tied to the first frame, when reveal[0] is
// still 0. A call must therefore happen on a new line before its text starts to appear, or those
// one-time cues are lost.
void Talk_main::Run_cues() {
    // Accepted kinds are -1 (a talk without a boss), 0-37 and 39. Any other value prints the
    // message on each call and leaves all state as it was.
    if (boss_kind == 38 || boss_kind < -1 || boss_kind > 39) {
        Sys_Print_debug(L"Talk_main : ボスの種類が異常です\n");
        return;
    }
    // Kind 39 is valid but has no cues, so it leaves without the message.
    if (boss_kind == 39) return;

    // The match is exact, not "at or after": if a line passes without a call, its portrait does
    // not come in later. The portrait stays shown until something clears the flag.
    auto in = [&](int p, int at) {
        if (line == at) shown[static_cast<std::size_t>(p)] = 1;
    };
    auto out = [&](int p, int at) {
        if (line == at) shown[static_cast<std::size_t>(p)] = 0;
    };
    // Writes the picture on every call during the line, so a different picture set earlier in the
    // same line does not last.
    auto picture = [&](int p, int at, int v) {
        if (line == at) expression[static_cast<std::size_t>(p)] = v;
    };
    // For things that must happen once per line, such as a sound, which would otherwise restart on
    // every call while the line is up.
    auto first_frame_of = [&](int at) { return line == at && First_frame(); };

    // Without a boss only A and B take part, whatever the character group: A leads in talks 0 and
    // 1, B in talks 2 and 3. Other talk numbers have no cues.
    if (boss_kind == -1) {
        const bool a_first = talk_number == 0 || talk_number == 1;
        if (a_first || talk_number == 2 || talk_number == 3) {
            in(a_first ? A : B, 0);
            in(a_first ? B : A, 1);
        }
        return;
    }

    // g indexes the columns of all the tables below, so an unknown first member has to leave here.
    const int g = Group_index(members[0]);
    if (g < 0) return;
    const int k = boss_kind;

    // The player portraits from an order string ("B0C1A2"), then the boss's entrance, colour
    // effect and music.
    auto talk0 = [&](const char* order, Efm c) {
        for (const char* s = order; s[0] != 0 && s[1] != 0; s += 2) in(s[0] - 'A', s[1] - '0');
        // boss_entrance is raised together with the portrait, and again on each call while this
        // line is up. Cues that only use in(Boss, ...) show the boss without it.
        if (line == c.e) {
            shown[Boss] = 1;
            boss_entrance = 1;
        }
        if (first_frame_of(c.f)) Boss_colour_effect(0);
        // Called on every pass with the cue's line number; the current line is not tested here.
        Music_cue(c.m);
    };

    // Must come before the range check on k: kind 37 has its own table and no row in the 0-36
    // ones. Its talk 0 has no cues.
    if (k == 37) {
        if (talk_number == 1) {
            const Last_boss_talk& t = Kind37_talk1[g];
            if (line == 0) {
                if (t.first < 0) {
                    shown[A] = shown[B] = shown[C] = 1;
                    expression[B] = 7;
                    expression[C] = 1;
                } else {
                    shown[static_cast<std::size_t>(t.first)] = 1;
                }
                shown[Boss] = 1;
                expression[Boss] = 1;
                boss_entrance = 1;
                // The stage music falls silent while the first words appear.
                if (reveal[0] < 10) Singleton<Sound_control>::Get().Stop_bgm();
            }
            if (t.second >= 0) in(t.second, t.second_line);
            if (t.third >= 0) in(t.third, t.third_line);
            out(Boss, t.out);
            if (first_frame_of(t.sheet)) {
                Boss_colour_effect(100);
                sheet_switch = 1;
            }
            // Limited to the first frame so that the speed is set to 20 once and later calls on
            // the line do not put it back while the portrait moves.
            if (first_frame_of(t.back)) {
                shown[Boss] = 1;
                slide_speed[Boss] = 20.0f;
            }
            if (first_frame_of(t.colour)) Boss_colour_effect(0);
            Music_cue(t.music);
        } else if (talk_number == 2) {
            if (line == 0) {
                // Fills all four flags, the boss included, while the presets cover only A, B and
                // C. A -1 keeps the picture: the last row leaves A alone and sets B to 7 and C to
                // 0.
                shown.fill(1);
                static constexpr int presets[5][3] = {
                    {1, 1, -1}, {1, 1, -1}, {5, 6, 1}, {5, 6, 1}, {-1, 7, 0}};
                for (std::size_t p = 0; p < 3; ++p)
                    if (presets[g][p] >= 0) expression[p] = presets[g][p];
            }
            static constexpr int noise_line[5] = {26, 17, 23, 14, 14};
            // Without the first-frame test the effect would be entered and the sound played again
            // on each call during the line.
            if (first_frame_of(noise_line[g])) {
                Enter_effect(101, 0.0f, 0.0f);
                Singleton<Sound_control>::Get().Play_se(76, 255);
            }
            // For group 12 this is also the noise line, so the portraits vanish as the noise
            // starts. The boss's picture number is kept; only the three player pictures go back to
            // 0.
            if (g == 4 && line == 14) {
                shown.fill(0);
                expression[A] = expression[B] = expression[C] = 0;
            }
        }
        return;
    }
    // The talk 0 and talk 1 tables have rows 0-36, so k is a valid row from here on.
    if (k > 36) return;

    if (talk_number == 0) {
        if (k == 8 && g == 2) {
            // This pair's file was written for one of two cue sets; both run.
            talk0("C0A1B3", {12, 17, 33});
            talk0("A0C1B3", {14, 19, 35});
            return;
        }
        const Efm c = Talk0_efm[k][g];
        if (c.e < 0) return;
        // Group 12 has no column in Talk0_order, so its portraits are set here and talk0 gets an
        // empty order. Pictures not named for a kind keep their value: B for kinds 16, 18 and 25,
        // A for all others but 0.
        if (g == 4) {
            if (line == 0) {
                shown[A] = shown[B] = shown[C] = 1;
                if (k == 0) {
                    expression[A] = 1, expression[B] = 7, expression[C] = 1;
                } else if (k == 16 || k == 18 || k == 25) {
                    expression[A] = 1, expression[C] = 1;
                } else {
                    expression[B] = 7, expression[C] = 1;
                }
            }
            talk0("", c);
        } else {
            talk0(Talk0_order[k][g], c);
        }
        // The boss's picture on its entrance line.
        if (k == 2 && g == 1) picture(Boss, 12, 3);
        // The line repeats E of the same pair in Talk0_efm (9 here), so the two have to be changed
        // together or the boss enters with another picture.
        if (k == 2 && g == 2) picture(Boss, 9, 3);
        if (k == 8 && g == 1) picture(Boss, 7, 1);
        if (k == 11 && g == 0) picture(Boss, 10, 1);
        if (k == 11 && g == 1) picture(Boss, 6, 1);
        if (k == 12 && g == 1) picture(Boss, 7, 1);
        if (k == 12 && g == 3) picture(Boss, 9, 1);
        if (k == 17 && g == 3) {
            in(Boss, 10);
            out(Boss, 11);
        }
        if (k == 26 && g == 3) {
            out(Boss, 39);
            in(Boss, 41);
        }
        // In each group this line lies before the boss's entrance, for example 29 against 33 for
        // group 12. Last_cue_line holds the same five numbers, so both lists must change together.
        if (k == 24) {
            static constexpr int mirror_line[5] = {4, 8, 3, 3, 29};
            if (first_frame_of(mirror_line[g])) {
                Singleton<Sound_control>::Get().Play_se(80, 255);
                scenery_switch = 1;
            }
        }
    } else if (talk_number == 1) {
        const char* preset = Talk1_presets[k][g];
        if (preset[0] == 0) return;
        if (line == 0) {
            shown.fill(1);
            std::size_t p = 0;
            // Fields go to A, B, C and the boss in that order. "-,1,3,11" keeps A and sets B to 1,
            // C to 3 and the boss to 11, built as 1 and then 1 * 10 + 1. A string with three
            // fields leaves the boss's picture alone. The limit on p also ends the loop if a
            // character is neither a digit, a dash nor a comma.
            for (const char* s = preset; *s != 0 && p < 4; ++p) {
                if (*s == '-') {
                    ++s;
                } else {
                    int v = 0;
                    for (; *s >= '0' && *s <= '9'; ++s) v = v * 10 + (*s - '0');
                    expression[p] = v;
                }
                if (*s == ',') ++s;
            }
        }
        if (k == 2 && g == 3) out(Boss, 4);
        if (k == 18 && g == 2) out(Boss, 18);
    }
}

// Works out from the same tables how far Run_cues looks into a talk, so a new cue there needs its
// counterpart here. group is the column 0-4. The answer is 0 when the arguments are out of range
// or the pair has no cues.
int Talk_main::Last_cue_line(int boss_kind, int group, int number) {
    const int g = group >= 0 && group <= 4 ? group : -1;
    const int k = boss_kind;
    if (g < 0 || k < 0 || k > 37) return 0;
    auto top = [](std::initializer_list<int> lines) { return std::max(lines); };
    if (k == 37) {
        if (number == 1) {
            const Last_boss_talk& t = Kind37_talk1[g];
            // The -1 entries of the group 12 row cannot win the maximum; its music line, 18, does.
            return top({t.second_line, t.third_line, t.out, t.sheet, t.back, t.colour, t.music});
        }
        static constexpr int noise_line[5] = {26, 17, 23, 14, 14};
        // 14 is the line on which group 12's portraits leave. The result is 26 for column 0 and 14
        // for column 4.
        return number == 2 ? top({noise_line[g], 14}) : 0;
    }
    if (number == 1) {
        if (Talk1_presets[k][g][0] == 0) return 0;
        if (k == 2 && g == 3) return 4;
        if (k == 18 && g == 2) return 18;
        return 0;
    }
    if (number != 0) return 0;
    // Music line of the second cue set. The pair's table row is X, so the test below would give 0.
    if (k == 8 && g == 2) return 35;
    const Efm c = Talk0_efm[k][g];
    if (c.e < 0) return 0;
    // The player portraits' lines are left out: they are single digits, while M is at least 12 in
    // every row with cues.
    int last = top({c.e, c.f, c.m});
    if (k == 17 && g == 3) last = std::max(last, 11);
    // Kind 26 with group 9 has 11, 11 and 44 in the table, so the return on 41 leaves the result
    // at 44.
    if (k == 26 && g == 3) last = std::max(last, 41);
    if (k == 24) {
        static constexpr int mirror_line[5] = {4, 8, 3, 3, 29};
        last = std::max(last, mirror_line[g]);
    }
    return last;
}
