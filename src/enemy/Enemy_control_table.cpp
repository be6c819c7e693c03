// The behaviour table: which routine each entry number runs.
#include <algorithm>
#include <iterator>

#include "enemy/Enemy_control.h"

namespace {

using R = Enemy_control::Routine;

// Entries 0-107.
constexpr R move_routines[] = {
    &Enemy_control::Move_0,   &Enemy_control::Move_1,   &Enemy_control::Move_2,   &Enemy_control::Move_3,
    &Enemy_control::Move_4,   &Enemy_control::Move_5,   &Enemy_control::Move_6,   &Enemy_control::Move_7,
    &Enemy_control::Move_8,   &Enemy_control::Move_9,   &Enemy_control::Move_10,  &Enemy_control::Move_11,
    &Enemy_control::Move_12,  &Enemy_control::Move_13,  &Enemy_control::Move_14,  &Enemy_control::Move_15,
    &Enemy_control::Move_16,  &Enemy_control::Move_17,  &Enemy_control::Move_18,  &Enemy_control::Move_19,
    &Enemy_control::Move_20,  &Enemy_control::Move_21,  &Enemy_control::Move_22,  &Enemy_control::Move_23,
    &Enemy_control::Move_24,  &Enemy_control::Move_25,  &Enemy_control::Move_26,  &Enemy_control::Move_27,
    &Enemy_control::Move_28,  &Enemy_control::Move_29,  &Enemy_control::Move_30,  &Enemy_control::Move_31,
    &Enemy_control::Move_32,  &Enemy_control::Move_33,  &Enemy_control::Move_34,  &Enemy_control::Move_35,
    &Enemy_control::Move_36,  &Enemy_control::Move_37,  &Enemy_control::Move_38,  &Enemy_control::Move_39,
    &Enemy_control::Move_40,  &Enemy_control::Move_41,  &Enemy_control::Move_42,  &Enemy_control::Move_43,
    &Enemy_control::Move_44,  &Enemy_control::Move_45,  &Enemy_control::Move_46,  &Enemy_control::Move_47,
    &Enemy_control::Move_48,  &Enemy_control::Move_49,  &Enemy_control::Move_50,  &Enemy_control::Move_51,
    &Enemy_control::Move_52,  &Enemy_control::Move_53,  &Enemy_control::Move_54,  &Enemy_control::Move_55,
    &Enemy_control::Move_56,  &Enemy_control::Move_57,  &Enemy_control::Move_58,  &Enemy_control::Move_59,
    &Enemy_control::Move_60,  &Enemy_control::Move_61,  &Enemy_control::Move_62,  &Enemy_control::Move_63,
    &Enemy_control::Move_64,  &Enemy_control::Move_65,  &Enemy_control::Move_66,  &Enemy_control::Move_67,
    &Enemy_control::Move_68,  &Enemy_control::Move_69,  &Enemy_control::Move_70,  &Enemy_control::Move_71,
    &Enemy_control::Move_72,  &Enemy_control::Move_73,  &Enemy_control::Move_74,  &Enemy_control::Move_75,
    &Enemy_control::Move_76,  &Enemy_control::Move_77,  &Enemy_control::Move_78,  &Enemy_control::Move_79,
    &Enemy_control::Move_80,  &Enemy_control::Move_81,  &Enemy_control::Move_82,  &Enemy_control::Move_83,
    &Enemy_control::Move_84,  &Enemy_control::Move_85,  &Enemy_control::Move_86,  &Enemy_control::Move_87,
    &Enemy_control::Move_88,  &Enemy_control::Move_89,  &Enemy_control::Move_90,  &Enemy_control::Move_91,
    &Enemy_control::Move_92,  &Enemy_control::Move_93,  &Enemy_control::Move_94,  &Enemy_control::Move_95,
    &Enemy_control::Move_96,  &Enemy_control::Move_97,  &Enemy_control::Move_98,  &Enemy_control::Move_99,
    &Enemy_control::Move_100, &Enemy_control::Move_101, &Enemy_control::Move_102, &Enemy_control::Move_103,
    &Enemy_control::Move_104, &Enemy_control::Move_105, &Enemy_control::Move_106, &Enemy_control::Move_107,
};
// The position in the array is the entry number, so a dropped or doubled row would shift every
// later routine by one. The count catches that, but not two rows in the wrong order.
static_assert(std::size(move_routines) == 108);

// Entries 109-115.
constexpr R late_move_routines[] = {
    &Enemy_control::Move_109, &Enemy_control::Move_110, &Enemy_control::Move_111, &Enemy_control::Move_112,
    &Enemy_control::Move_113, &Enemy_control::Move_114, &Enemy_control::Move_115,
};
// Seven rows from 109 end at 115, just before the empty stretch that Init_move_table starts at
// 116. A further row here needs that start moved too, because the empty fill runs last and would
// overwrite it.
static_assert(std::size(late_move_routines) == 7);

// Entries 151-244.
constexpr R shot_routines[] = {
    &Enemy_control::Shot_151, &Enemy_control::Shot_152, &Enemy_control::Shot_153, &Enemy_control::Shot_154,
    &Enemy_control::Shot_155, &Enemy_control::Shot_156, &Enemy_control::Shot_157, &Enemy_control::Shot_158,
    &Enemy_control::Shot_159, &Enemy_control::Shot_160, &Enemy_control::Shot_161, &Enemy_control::Shot_162,
    &Enemy_control::Shot_163, &Enemy_control::Shot_164, &Enemy_control::Shot_165, &Enemy_control::Shot_166,
    &Enemy_control::Shot_167, &Enemy_control::Shot_168, &Enemy_control::Shot_169, &Enemy_control::Shot_170,
    &Enemy_control::Shot_171, &Enemy_control::Shot_172, &Enemy_control::Shot_173, &Enemy_control::Shot_174,
    &Enemy_control::Shot_175, &Enemy_control::Shot_176, &Enemy_control::Shot_177, &Enemy_control::Shot_178,
    &Enemy_control::Shot_179, &Enemy_control::Shot_180, &Enemy_control::Shot_181, &Enemy_control::Shot_182,
    &Enemy_control::Shot_183, &Enemy_control::Shot_184, &Enemy_control::Shot_185, &Enemy_control::Shot_186,
    &Enemy_control::Shot_187, &Enemy_control::Shot_188, &Enemy_control::Shot_189, &Enemy_control::Shot_190,
    &Enemy_control::Shot_191, &Enemy_control::Shot_192, &Enemy_control::Shot_193, &Enemy_control::Shot_194,
    &Enemy_control::Shot_195, &Enemy_control::Shot_196, &Enemy_control::Shot_197, &Enemy_control::Shot_198,
    &Enemy_control::Shot_199, &Enemy_control::Shot_200, &Enemy_control::Shot_201, &Enemy_control::Shot_202,
    &Enemy_control::Shot_203, &Enemy_control::Shot_204, &Enemy_control::Shot_205, &Enemy_control::Shot_206,
    &Enemy_control::Shot_207, &Enemy_control::Shot_208, &Enemy_control::Shot_209, &Enemy_control::Shot_210,
    &Enemy_control::Shot_211, &Enemy_control::Shot_212, &Enemy_control::Shot_213, &Enemy_control::Shot_214,
    &Enemy_control::Shot_215, &Enemy_control::Shot_216, &Enemy_control::Shot_217, &Enemy_control::Shot_218,
    &Enemy_control::Shot_219, &Enemy_control::Shot_220, &Enemy_control::Shot_221, &Enemy_control::Shot_222,
    &Enemy_control::Shot_223, &Enemy_control::Shot_224, &Enemy_control::Shot_225, &Enemy_control::Shot_226,
    &Enemy_control::Shot_227, &Enemy_control::Shot_228, &Enemy_control::Shot_229, &Enemy_control::Shot_230,
    &Enemy_control::Shot_231, &Enemy_control::Shot_232, &Enemy_control::Shot_233, &Enemy_control::Shot_234,
    &Enemy_control::Shot_235, &Enemy_control::Shot_236, &Enemy_control::Shot_237, &Enemy_control::Shot_238,
    &Enemy_control::Shot_239, &Enemy_control::Shot_240, &Enemy_control::Shot_241, &Enemy_control::Shot_242,
    &Enemy_control::Shot_243, &Enemy_control::Shot_244,
};
// 151 + 94 - 1 = 244, and the empty stretch follows at 245. The gates name these patterns by
// number, so a row inserted in the middle would change what they fire.
static_assert(std::size(shot_routines) == 94);

// Entries 301-324; four routines serve two kinds each.
constexpr R bullet_routines[] = {
    &Enemy_control::Bullet_301, &Enemy_control::Bullet_302, &Enemy_control::Bullet_303,  // 301-303
    &Enemy_control::Bullet_303, &Enemy_control::Bullet_305, &Enemy_control::Bullet_306,  // 304-306
    &Enemy_control::Bullet_307, &Enemy_control::Bullet_308, &Enemy_control::Bullet_302,  // 307-309
    &Enemy_control::Bullet_305, &Enemy_control::Bullet_307, &Enemy_control::Bullet_312,  // 310-312
    &Enemy_control::Bullet_313, &Enemy_control::Bullet_314, &Enemy_control::Bullet_315,  // 313-315
    &Enemy_control::Bullet_316, &Enemy_control::Bullet_317, &Enemy_control::Bullet_318,  // 316-318
    &Enemy_control::Bullet_319, &Enemy_control::Bullet_320, &Enemy_control::Bullet_321,  // 319-321
    &Enemy_control::Bullet_322, &Enemy_control::Bullet_323, &Enemy_control::Bullet_324,  // 322-324
};
// The repeated rows keep positions and numbers in step: entry 309 is index 8 and runs Bullet_302,
// entry 310 is index 9 and runs Bullet_305. Removing a repeat would move every number after it.
static_assert(std::size(bullet_routines) == 24);

// Entries 400-410.
constexpr R laser_routines[] = {
    &Enemy_control::Laser_400,    &Enemy_control::Laser_401,    &Enemy_control::Laser_402,
    &Enemy_control::No_behaviour, &Enemy_control::Laser_404,    &Enemy_control::Laser_405,
    &Enemy_control::No_behaviour, &Enemy_control::No_behaviour, &Enemy_control::No_behaviour,
    &Enemy_control::No_behaviour, &Enemy_control::No_behaviour,
};
// The empty entries are written out because Init_laser_table has no separate fill for them: index
// 3 holds 403 between two used numbers, and the last five rows cover 406 to 410.
static_assert(std::size(laser_routines) == 11);

// Entries 501-514.
constexpr R gate_routines[] = {
    &Enemy_control::Gate_501, &Enemy_control::Gate_502, &Enemy_control::Gate_503, &Enemy_control::Gate_504,
    &Enemy_control::Gate_505, &Enemy_control::Gate_506, &Enemy_control::Gate_507, &Enemy_control::Gate_508,
    &Enemy_control::Gate_509, &Enemy_control::Gate_510, &Enemy_control::Gate_511, &Enemy_control::Gate_512,
    &Enemy_control::Gate_513, &Enemy_control::Gate_514,
};
// Row k is gate 501 + k, so 14 rows end at 514; the numbers on either side get the empty routine
// in Init_gate_table.
static_assert(std::size(gate_routines) == 14);

// N is deduced from the array reference, so the loop length follows the array and no separate
// count has to be kept in step.
template <std::size_t N>
void fill(std::array<R, Enemy_control::table_size>& table, int first, const R (&routines)[N]) {
    // at() checks the index, so a block running past table_size throws std::out_of_range instead
    // of writing beyond the array. The highest number written is 520, which means table_size must
    // be at least 521.
    for (std::size_t k = 0; k < N; ++k) table.at(static_cast<std::size_t>(first) + k) = routines[k];
}

// Both ends are included: 116 to 120 writes five entries, 500 to 500 writes one, and a first above
// last writes none.
void fill_empty(std::array<R, Enemy_control::table_size>& table, int first, int last) {
    for (int n = first; n <= last; ++n) table.at(static_cast<std::size_t>(n)) = &Enemy_control::No_behaviour;
}

}  // namespace

// Gives numbers without a routine a real member function, so a call through such an entry does
// nothing rather than following a null pointer.
void Enemy_control::No_behaviour(unsigned) {}

// Covers 0 to 120 without a gap. The five Init methods write ranges that do not overlap, so their
// order among themselves is free, but each must run before an entry of its range is called.
void Enemy_control::Init_move_table() {
    fill(table, 0, move_routines);
    // 108 falls between the two arrays, which stop at 107 and resume at 109. It shares the routine
    // of entry 42, so a change to Move_42 alters both entries.
    table.at(108) = &Enemy_control::Move_42;
    fill(table, 109, late_move_routines);
    fill_empty(table, 116, 120);
}

// Covers 150 to 280. The gates pass numbers from this range to Call_entry, so it has to be filled
// before a gate runs.
void Enemy_control::Init_shot_table() {
    fill_empty(table, 150, 150);
    fill(table, 151, shot_routines);
    fill_empty(table, 245, 280);
}

void Enemy_control::Init_gate_table() {
    fill_empty(table, 500, 500);
    fill(table, 501, gate_routines);
    fill_empty(table, 515, 520);
}

void Enemy_control::Init_bullet_table() {
    fill_empty(table, 300, 300);
    fill(table, 301, bullet_routines);
    fill_empty(table, 325, 330);
}

// Numbers 121 to 149, 281 to 299, 331 to 399 and 411 to 499 are written by none of the Init
// methods here and keep the table's starting contents.
void Enemy_control::Init_laser_table() { fill(table, 400, laser_routines); }

// Shot-type gates. L is the enemy's level raised by the table's level offset; gate 501 climbs a ladder
// of patterns with L, the others switch their one pattern off at L <= 0, and gate 514 always fires.
void Enemy_control::Gate(unsigned i, int pattern, bool level_free) {
    const Enemy_rec& e = Rec(i);
    // With level 2 and an offset of -2, L is 0 and the enemy holds its fire; an offset of -1 gives
    // 1 and lets it shoot. L only decides whether the pattern runs and is not handed on to it.
    const int L = e.level + level_offset;
    // Both conditions must hold to stop here, so level_free reaches the call even at L = -5.
    if (L <= 0 && !level_free) return;
    Call_entry(pattern, i);
}

void Enemy_control::Gate_501(unsigned i) {
    const int L = Rec(i).level + level_offset;
    // This return also protects the array index below: L = 0 would give index -1.
    if (L <= 0) return;
    // L = 1 .. 8 and 9 or more.
    constexpr int ladder[] = {151, 226, 227, 228, 229, 230, 231, 232, 233};
    // L = 1 gives index 0 and pattern 151, L = 2 gives 226 and L = 8 gives 232. From 9 up the
    // index stays at 8, so L = 20 still runs 233. The 9 must match the ladder's length.
    Call_entry(ladder[std::min(L, 9) - 1], i);
}

// A table entry takes nothing but the enemy's index, so each gate needs its own small method to
// bind its pattern number.
void Enemy_control::Gate_502(unsigned i) { Gate(i, 234, false); }
void Enemy_control::Gate_503(unsigned i) { Gate(i, 235, false); }
void Enemy_control::Gate_504(unsigned i) { Gate(i, 236, false); }
void Enemy_control::Gate_505(unsigned i) { Gate(i, 237, false); }
void Enemy_control::Gate_506(unsigned i) { Gate(i, 238, false); }
// 157 breaks the run: gate 506 has 238 and gate 508 goes on with 239, so the pattern cannot be
// computed from the gate number.
void Enemy_control::Gate_507(unsigned i) { Gate(i, 157, false); }
void Enemy_control::Gate_508(unsigned i) { Gate(i, 239, false); }
void Enemy_control::Gate_509(unsigned i) { Gate(i, 240, false); }
void Enemy_control::Gate_510(unsigned i) { Gate(i, 241, false); }
void Enemy_control::Gate_511(unsigned i) { Gate(i, 242, false); }
// A second break in the run: 242 belongs to gate 511 and 243 to gate 513.
void Enemy_control::Gate_512(unsigned i) { Gate(i, 212, false); }
void Enemy_control::Gate_513(unsigned i) { Gate(i, 243, false); }
void Enemy_control::Gate_514(unsigned i) { Gate(i, 244, true); }
