#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/Area_rect.h"
#include "core/Move_obj.h"

// Declarations are enough for the unique_ptr members as long as the constructor and destructor
// stay in the source file, where both pool types are complete.
class E_Bullet;
class Laser_control;
struct Bullet_rec;

// One enemy of an enemy stage. Positions are play-area coordinates; the head's state is 0 waiting,
// 1 live, -1 killed or culled, -2 swept at the end of a section.
struct Enemy_rec : Move_obj {
    std::int32_t sprite = 0;      // sprite kind 0-11
    // The list index that the behaviour routines are called with.
    std::int32_t self_index = 0;  // the record's index in the manager's list
    std::uint8_t guarded = 0;     // hurt only through the guard factor
    double work_d0 = 0.0, work_d1 = 0.0;

    // Compared with stage_clock for equality, so an enemy whose frame the clock jumps over does
    // not appear.
    std::int32_t appear_frame = 0;
    // Counted on the enemy's own frame counter, not on the stage clock.
    std::int32_t shot_start = 0;
    // A live enemy dies once this is zero or less, at the next Check_kill.
    std::int32_t hp = 0;
    // Upper limit applied to hp in frames where a drain is running.
    std::int32_t max_hp = 0;
    // A complete table index, passed on as it stands, whereas shot_type has 500 added first.
    std::int32_t move_entry = 0;
    std::int32_t shot_type = 0;  // gate 500 + shot_type; negative never shoots
    std::int32_t bullet_graphic = 0;
    std::int32_t bullet_colour = 0;
    std::int32_t shot_frame = 0;  // frames in which the gate ran
    float spare_param = 0.0f;
    std::array<std::int32_t, 6> drops{-1, -1, -1, -1, -1, -1};
    std::int32_t move_param = 0;
    // Rows 0-2 exist on a sheet of twelve tiles. Row 3 would give cell 12 or more, and Draw then
    // leaves the enemy out.
    std::int32_t anim_row = 0;
    std::int32_t level = 0;
    double work_d2 = 0.0, work_d3 = 0.0, work_d4 = 0.0;
    // Grows with hits while upgrade flag 46 is set; a negative value restores points instead.
    std::int32_t drain = 0;  // hit points lost every frame
    // Set by chance when the enemy goes live. It keeps the shot gate from running and makes Draw
    // tint the enemy purple.
    std::uint8_t no_shot = 0;
};

// The ordinary enemies of an enemy stage with their bullet and laser pools and the behaviour table
// through which each enemy moves and shoots and each of their bullets and lasers behaves.
class Enemy_control {
public:
    // The sprite sheet of kind k is dat/img/enemy/e_<k>.png, cut into count tiles of w x h.
    struct Sprite_sheet {
        // Count may not exceed 12, because the loader is given a row of twelve handles to fill.
        int count, across, down, w, h;
    };
    // The handle and radius arrays and the bounds test in Draw write this 12 out as a literal, so
    // a new sprite kind means changing those too.
    static constexpr int sprite_kinds = 12;
    static std::span<const Sprite_sheet> Sprite_sheets();
    using Routine = void (Enemy_control::*)(unsigned);
    // Bullet routines are looked up from 300, laser routines from 400 and shot gates from 500. The
    // size leaves room for shot types up to 29; type 30 would make the checked access in
    // Call_entry throw.
    static constexpr int table_size = 530;

    // The rectangle is borrowed and must outlive the manager. Only it and the difficulty are used
    // by the constructor.
    Enemy_control(Area_rect* play_rect, int stage, int difficulty, int unused = 0);
    ~Enemy_control();
    // The destructor deletes the sprite handles, so two managers must never hold the same ones.
    Enemy_control(const Enemy_control&) = delete;
    Enemy_control& operator=(const Enemy_control&) = delete;

    // Appends one enemy table; false when the table could not be read to its end mark.
    bool Load_Enemy_dat(int faction, int table_no, int level_offset, int stage, std::uint8_t unscaled);
    void Update();
    void Update_bullets();
    void Spawn_by_frame();
    void Draw();
    // Returns whether the hit counts: false for an index outside the list and for a guarded enemy
    // when the guard factor is zero or less.
    bool Damage_enemy(int i, int damage);
    // Ends enemy i if its hit points are used up. Call it after lowering hp from outside Update or
    // Damage_enemy, since nothing else in Update looks at hp unless a drain is running.
    void Check_kill(int i);
    // Owned by the manager and replaced by the next call.
    Point_obj* Enemy_hit_circle(int i);
    int Enemy_state(int i);
    // Relative to the play area; add the area's left and top to get a screen position, as Draw
    // does.
    Float_pair Enemy_position(int i);
    // Points at the six entries inside the enemy's record, so the pointer lasts no longer than the
    // record.
    const std::int32_t* Enemy_drops(int i);
    Bullet_rec& Bullet_at(int i);
    // Sweeps only live enemies, setting state -2 rather than the -1 of a kill. Silent leaves out
    // the sound and effect, but bullets are still turned into items and lasers still stopped.
    void Kill_all(bool silent);
    void Stop_lasers();
    void Delete_enemies();
    void Spawn_event_laser();

    // Counts records in any state, so it is the bound for indexes and not the number still alive.
    int Enemy_count() const { return static_cast<int>(enemies.size()); }
    // True when no enemy is waiting or live: the section is over.
    bool All_gone() const;

    // Firing.
    int Fire_from_enemy(unsigned i);
    int Bullet_value() const;
    double Angle_bullet_to_player(unsigned b);
    double Angle_enemy_to_player(unsigned i);

    // Runs behaviour-table entry n with index i.
    void Call_entry(int n, unsigned i) { (this->*table.at(static_cast<std::size_t>(n)))(i); }

    // Each record has its own allocation, so a reference to one survives growth of the list, which
    // matters when a routine appends enemies during Update.
    std::vector<std::unique_ptr<Enemy_rec>> enemies;
    std::unique_ptr<E_Bullet> bullets;
    // Delete_enemies swaps in a new pool, so do not keep a pointer to this one across sections.
    std::unique_ptr<Laser_control> lasers;
    float play_w = 0.0f, play_h = 0.0f;
    // Picture handles by sprite kind and cell, with -1 for a cell that has no picture.
    std::array<std::array<int, 12>, 12> sprites{};
    std::array<std::int32_t, 11> random_shot_types{1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 13};
    // Starts below zero, so an enemy due at frame 0 is not matched before the clock first moves.
    std::int32_t stage_clock = -1;
    // The constructor sets every kind to 5.0.
    std::array<float, 12> radius_by_sprite{};
    Float_pair* aim_target = nullptr;
    std::int32_t difficulty = 0;
    std::int32_t level_offset = 0;
    // Unused slots hold -1, so Has_event must not be asked about -1. Event 9 makes Draw lay black
    // silhouettes over the enemies.
    std::array<std::int32_t, 4> stage_events{-1, -1, -1, -1};
    std::array<Routine, table_size> table{};

    // The behaviour table's routines.
    void No_behaviour(unsigned i);
    // The five fillers run once, from the constructor, over a table already full of No_behaviour.
    // Whatever entries they leave out therefore do nothing when called.
    void Init_move_table();
    void Init_shot_table();
    void Init_gate_table();
    void Init_bullet_table();
    void Init_laser_table();

    // The index passed is an enemy's. Update calls the movement entry before it applies angle,
    // speed and velocity, so a routine can steer by setting those. The numbering has a gap: there
    // is no Move_108.
    void Move_0(unsigned);
    void Move_1(unsigned);
    void Move_2(unsigned);
    void Move_3(unsigned);
    void Move_4(unsigned);
    void Move_5(unsigned);
    void Move_6(unsigned);
    void Move_7(unsigned);
    void Move_8(unsigned);
    void Move_9(unsigned);
    void Move_10(unsigned);
    void Move_11(unsigned);
    void Move_12(unsigned);
    void Move_13(unsigned);
    void Move_14(unsigned);
    void Move_15(unsigned);
    void Move_16(unsigned);
    void Move_17(unsigned);
    void Move_18(unsigned);
    void Move_19(unsigned);
    void Move_20(unsigned);
    void Move_21(unsigned);
    void Move_22(unsigned);
    void Move_23(unsigned);
    void Move_24(unsigned);
    void Move_25(unsigned);
    void Move_26(unsigned);
    void Move_27(unsigned);
    void Move_28(unsigned);
    void Move_29(unsigned);
    void Move_30(unsigned);
    void Move_31(unsigned);
    void Move_32(unsigned);
    void Move_33(unsigned);
    void Move_34(unsigned);
    void Move_35(unsigned);
    void Move_36(unsigned);
    void Move_37(unsigned);
    void Move_38(unsigned);
    void Move_39(unsigned);
    void Move_40(unsigned);
    void Move_41(unsigned);
    void Move_42(unsigned);
    void Move_43(unsigned);
    void Move_44(unsigned);
    void Move_45(unsigned);
    void Move_46(unsigned);
    void Move_47(unsigned);
    void Move_48(unsigned);
    void Move_49(unsigned);
    void Move_50(unsigned);
    void Move_51(unsigned);
    void Move_52(unsigned);
    void Move_53(unsigned);
    void Move_54(unsigned);
    void Move_55(unsigned);
    void Move_56(unsigned);
    void Move_57(unsigned);
    void Move_58(unsigned);
    void Move_59(unsigned);
    void Move_60(unsigned);
    void Move_61(unsigned);
    void Move_62(unsigned);
    void Move_63(unsigned);
    void Move_64(unsigned);
    void Move_65(unsigned);
    void Move_66(unsigned);
    void Move_67(unsigned);
    void Move_68(unsigned);
    void Move_69(unsigned);
    void Move_70(unsigned);
    void Move_71(unsigned);
    void Move_72(unsigned);
    void Move_73(unsigned);
    void Move_74(unsigned);
    void Move_75(unsigned);
    void Move_76(unsigned);
    void Move_77(unsigned);
    void Move_78(unsigned);
    void Move_79(unsigned);
    void Move_80(unsigned);
    void Move_81(unsigned);
    void Move_82(unsigned);
    void Move_83(unsigned);
    void Move_84(unsigned);
    void Move_85(unsigned);
    void Move_86(unsigned);
    void Move_87(unsigned);
    void Move_88(unsigned);
    void Move_89(unsigned);
    void Move_90(unsigned);
    void Move_91(unsigned);
    void Move_92(unsigned);
    void Move_93(unsigned);
    void Move_94(unsigned);
    void Move_95(unsigned);
    void Move_96(unsigned);
    void Move_97(unsigned);
    void Move_98(unsigned);
    void Move_99(unsigned);
    void Move_100(unsigned);
    void Move_101(unsigned);
    void Move_102(unsigned);
    void Move_103(unsigned);
    void Move_104(unsigned);
    void Move_105(unsigned);
    void Move_106(unsigned);
    void Move_107(unsigned);
    void Move_109(unsigned);
    void Move_110(unsigned);
    void Move_111(unsigned);
    void Move_112(unsigned);
    void Move_113(unsigned);
    void Move_114(unsigned);
    void Move_115(unsigned);

    // Update does not call into this range by itself: its shooting step goes only to entries from
    // 500 upwards.
    void Shot_151(unsigned);
    void Shot_152(unsigned);
    void Shot_153(unsigned);
    void Shot_154(unsigned);
    void Shot_155(unsigned);
    void Shot_156(unsigned);
    void Shot_157(unsigned);
    void Shot_158(unsigned);
    void Shot_159(unsigned);
    void Shot_160(unsigned);
    void Shot_161(unsigned);
    void Shot_162(unsigned);
    void Shot_163(unsigned);
    void Shot_164(unsigned);
    void Shot_165(unsigned);
    void Shot_166(unsigned);
    void Shot_167(unsigned);
    void Shot_168(unsigned);
    void Shot_169(unsigned);
    void Shot_170(unsigned);
    void Shot_171(unsigned);
    void Shot_172(unsigned);
    void Shot_173(unsigned);
    void Shot_174(unsigned);
    void Shot_175(unsigned);
    void Shot_176(unsigned);
    void Shot_177(unsigned);
    void Shot_178(unsigned);
    void Shot_179(unsigned);
    void Shot_180(unsigned);
    void Shot_181(unsigned);
    void Shot_182(unsigned);
    void Shot_183(unsigned);
    void Shot_184(unsigned);
    void Shot_185(unsigned);
    void Shot_186(unsigned);
    void Shot_187(unsigned);
    void Shot_188(unsigned);
    void Shot_189(unsigned);
    void Shot_190(unsigned);
    void Shot_191(unsigned);
    void Shot_192(unsigned);
    void Shot_193(unsigned);
    void Shot_194(unsigned);
    void Shot_195(unsigned);
    void Shot_196(unsigned);
    void Shot_197(unsigned);
    void Shot_198(unsigned);
    void Shot_199(unsigned);
    void Shot_200(unsigned);
    void Shot_201(unsigned);
    void Shot_202(unsigned);
    void Shot_203(unsigned);
    void Shot_204(unsigned);
    void Shot_205(unsigned);
    void Shot_206(unsigned);
    void Shot_207(unsigned);
    void Shot_208(unsigned);
    void Shot_209(unsigned);
    void Shot_210(unsigned);
    void Shot_211(unsigned);
    void Shot_212(unsigned);
    void Shot_213(unsigned);
    void Shot_214(unsigned);
    void Shot_215(unsigned);
    void Shot_216(unsigned);
    void Shot_217(unsigned);
    void Shot_218(unsigned);
    void Shot_219(unsigned);
    void Shot_220(unsigned);
    void Shot_221(unsigned);
    void Shot_222(unsigned);
    void Shot_223(unsigned);
    void Shot_224(unsigned);
    void Shot_225(unsigned);
    void Shot_226(unsigned);
    void Shot_227(unsigned);
    void Shot_228(unsigned);
    void Shot_229(unsigned);
    void Shot_230(unsigned);
    void Shot_231(unsigned);
    void Shot_232(unsigned);
    void Shot_233(unsigned);
    void Shot_234(unsigned);
    void Shot_235(unsigned);
    void Shot_236(unsigned);
    void Shot_237(unsigned);
    void Shot_238(unsigned);
    void Shot_239(unsigned);
    void Shot_240(unsigned);
    void Shot_241(unsigned);
    void Shot_242(unsigned);
    void Shot_243(unsigned);
    void Shot_244(unsigned);

    // Update runs an enemy's gate in every frame from shot_start on and raises shot_frame
    // afterwards, so the first run sees the counter before any increase.
    void Gate_501(unsigned);
    void Gate_502(unsigned);
    void Gate_503(unsigned);
    void Gate_504(unsigned);
    void Gate_505(unsigned);
    void Gate_506(unsigned);
    void Gate_507(unsigned);
    void Gate_508(unsigned);
    void Gate_509(unsigned);
    void Gate_510(unsigned);
    void Gate_511(unsigned);
    void Gate_512(unsigned);
    void Gate_513(unsigned);
    void Gate_514(unsigned);

    // The index here is a bullet's slot in the pool, not an enemy. Update_bullets calls the entry
    // for active bullets and sets their damage colour straight afterwards. The numbers have gaps,
    // such as 304 and 309-311.
    void Bullet_301(unsigned);
    void Bullet_302(unsigned);
    void Bullet_303(unsigned);
    void Bullet_305(unsigned);
    void Bullet_306(unsigned);
    void Bullet_307(unsigned);
    void Bullet_308(unsigned);
    void Bullet_312(unsigned);
    void Bullet_313(unsigned);
    void Bullet_314(unsigned);
    void Bullet_315(unsigned);
    void Bullet_316(unsigned);
    void Bullet_317(unsigned);
    void Bullet_318(unsigned);
    void Bullet_319(unsigned);
    void Bullet_320(unsigned);
    void Bullet_321(unsigned);
    void Bullet_322(unsigned);
    void Bullet_323(unsigned);
    void Bullet_324(unsigned);

    // The index is a laser's place in its pool, and only lasers whose active value is exactly 1
    // get the call. There is no Laser_403.
    void Laser_400(unsigned);
    void Laser_401(unsigned);
    void Laser_402(unsigned);
    void Laser_404(unsigned);
    void Laser_405(unsigned);

private:
    // A negative int cast to unsigned becomes a huge index and so ends up in Outside as well.
    Enemy_rec& Rec(unsigned i) { return At(i); }
    Enemy_rec& At(std::size_t i) { return i < enemies.size() ? *enemies[i] : Outside(i); }
    // An index from outside the list (a stale or a damaged one) finds a record that is no enemy:
    // gone, in no slot, made new at every such call at the one address the manager keeps for it, with
    // one debug line; never an exception.
    Enemy_rec& Outside(std::size_t i);
    // Anything written to this record is lost at the next bad index, and all bad indexes share it.
    std::unique_ptr<Enemy_rec> stand_in = std::make_unique<Enemy_rec>();
    const Float_pair& Target() const;
    // A fresh enemy bullet; its work values are cleared, which the pool's reset leaves alone.
    int Fire_bullet(float x, float y, int graphic, int colour, int owner);
    void Gate(unsigned i, int pattern, bool level_free);
    bool Has_event(int id) const;
    void Renew_bullets(int counters);

    // Not owned. Draw and Update read it afresh, so they follow changes made to the rectangle.
    Area_rect* play_rect;
    // Fixed at construction in screen coordinates, so it does not follow such changes.
    Area_rect cull_rect;
    // One slot serves all enemies: to compare two hit circles, copy the first before asking for
    // the second.
    std::unique_ptr<Point_obj> hit_slot;
};
