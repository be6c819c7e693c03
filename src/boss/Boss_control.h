#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Gfx.h"
#include "core/Area_rect.h"
#include "core/Move_obj.h"
#include "boss/Pattern_state.h"

class B_Bullet;
class Laser_control;
struct Bullet_rec;
struct Laser_rec;
struct Quad_shape;

// A body's decelerating move: from its start, k frames in, start - (speed k - decel k^2 / 2).
struct Body_mover_rec {
    std::int32_t active = 0;
    std::int32_t step = 0;
    std::int32_t steps = 0;
    double decel_x = 0.0, speed_x = 0.0;
    double decel_y = 0.0, speed_y = 0.0;
    double start_x = 0.0, start_y = 0.0;
    float target_x = 0.0f, target_y = 0.0f;
};

// One boss body. Of the head: state 0 inactive, 1 on, 2 on in a survival phase; frame counts the
// frames since the current phase began.
struct Boss_body : Move_obj {
    std::int32_t phase = 0;
    std::int32_t appear_index = 0;
    std::int32_t phase_state = 1;  // 1 entering, 2 fighting, 5 ended
    std::int32_t hp = -1;
    std::int32_t max_hp = 0;
    std::int32_t entry_wait = 0;
    std::int32_t time_left = 0;
    std::int32_t anim_row = 0;  // 0 still, 1 moving right, 2 moving left or only vertically
    std::int32_t t = 0;         // the pattern's clock (phase_frame): 0 on a phase's first call
    std::int32_t phase_bonus_copy = 0;
    // The running phase's own values (also called work_a, work_b, work_c), zeroed at every
    // phase start so a restarted phase or a new boss never sees what the last one left.
    std::array<double, 3> work{};
    std::unique_ptr<Body_mover_rec> mover = std::make_unique<Body_mover_rec>();
    std::uint8_t whole_fight = 0;
    std::uint8_t single_phase = 0;
    std::int32_t phase_count = 0;
    std::int32_t spell_total = 0;
    std::int32_t hp_drain = 0;

    Boss_body();
    // Ready for a new boss; the fight flags and counts stay.
    void Reset();
};

// A spell-card name flying in, shrinking, then rising to the top of the play area.
struct Spell_banner_rec {
    float x = 0.0f, y = 0.0f;
    std::uint8_t on = 0;
    std::array<wchar_t, 128> name{};
    int font = -1;
    std::int32_t width = 0;
    std::int32_t frame = 0;
    float size = 0.0f;
    float rise = 0.0f;
    double angle = 0.0;
};

// The ring that circles the boss during a spell card and bursts onto the player at its end.
struct Hp_ring_rec {
    std::array<Vertex2d, 100> vertices{};
    float centre_x = 0.0f, centre_y = 0.0f;
    std::int32_t wobble = 30;
    std::uint8_t on = 0;
    std::int32_t mode = 0;  // 0 off, 1 spell card running, 2 closing burst
    std::int32_t frame = 0;
    double angle = 0.0;
    float inner = 50.0f, outer = 50.0f;
    float full_radius = 250.0f;
    float thickness = 105.0f;

    void Reset_vertices();
};

// Body moves, shared by the boss's routines.
void Start_body_move(float x, float y, int frames, Boss_body& body);
void Step_body_move(Boss_body& body);
// A move of `distance` in a random direction that ends inside the box; -1 after 1000 misses.
int Start_random_move(float x0, float y0, float x1, float y1, float distance, int frames, Boss_body& body);

// The boss of a boss stage: its bodies, pools, phase table, banners, ring, zones and contact circle.
class Boss_control {
public:
    // The dot sheets of a boss kind: the first fills dot_cells, a second dot_cells_2.
    struct Dot_file {
        std::wstring path;
        int count, across, down, w, h;
    };
    static std::vector<Dot_file> Dot_files(int kind);
    using Pattern = void (Boss_control::*)();
    static constexpr int Phase_slots = 30;

    Boss_control(Area_rect* play_rect, int stage, int stage_part, int ship_type, int pick2, int pick3,
                 int difficulty, int practice, int practice2);
    ~Boss_control();
    Boss_control(const Boss_control&) = delete;
    Boss_control& operator=(const Boss_control&) = delete;

    // --- object and bodies
    void Start_boss(int kind, int whole, int start_phase, int single);
    void Set_appear_frames();
    void Load_boss_dot(int kind);
    bool Load_spell_names(int kind);
    void End_fight();
    // The base appear frame: the stage clock at which the boss comes in.
    int Base_appear_frame() const { return appear_frames[0]; }

    int Out_boss_flag(int n) const;
    Float_pair Body_position() const { return *body1->pos; }
    int Phase_state() const { return body1->phase_state; }
    int Is_spell_phase() const;
    int Body_hp() const { return body1->hp; }
    int Body_max_hp() const { return body1->max_hp; }
    int Body_phase() const { return body1->phase; }
    int Phase_count() const { return body1->phase_count; }
    int Survival_flag(int phase) const;
    B_Bullet& Bullet_pool() { return *bullets; }
    Bullet_rec& Bullet_at(int i);
    int Laser_high_index() const;
    Laser_rec& Laser_at(int i);
    int Laser_collides(int i);
    // A zone other than 0 and 1 is none: a debug line, off, and an empty circle at (0, 0).
    int Zone_active(int z) const;
    // A copy of the zone's circle, the caller's to keep.
    Point_obj Zone_circle(int z) const;
    // Both zones off and shrunk to nothing (a stage transition).
    void Clear_zones();

    // --- phase state machine
    void Update();
    void Try_enter();
    void Start_phase(int entry_wait);
    void Next_phase(int entry_wait, int keep_phase);
    void Update_phase();
    void Start_spell_card(int keep_count);
    // 0 when the hit is refused (the first seconds of a spell card), else 1.
    int Damage_body(int damage, int drain, int show);
    void Award_bonus();
    void Drop_items(int bomb_drop, int life_drop);
    void Record_phase_result();
    void Restart_phase(int advance);
    void Stop_spell_effects();
    void Convert_bullets();
    // The spell id of a phase of the current kind (positive for a spell card).
    int Spell_id(int phase) const;
    // The phase's time limit as the fight runs it (halved by stage event 9 outside survival phases).
    int Phase_time_limit(int phase) const;
    bool Has_event(int event) const;

    // --- phase table
    void Init_phase_table(int ship_type, int kind, int difficulty);

    // --- pattern toolkit
    void Run_phase();
    int Fire_from_body(int graphic);
    double Angle_bullet_to_player(int i);
    double Angle_bullet_to_point(float x, float y, int i);
    double Angle_laser_to_player(int i);
    void Move_to_start();
    void Place_at_top();
    int Bullet_value() const;
    int Random_bullet_value() const;
    Point_obj* Bullet_hit_circle(int i);
    const Quad_shape& Laser_hit_shape(int i);
    Point_obj* Out_boss_Hit(int n);
    void Contact_burst();
    void Update_zones();
    void Resize_zones(int kind);
    void Start_spell_name_at(float x, float y, int slot);

    // --- drawing
    void Draw_bodies();
    // The dark pass draws the same sprite without its own tint.
    void Draw_body1(bool dark_pass = false);
    void Draw_body2();
    void Draw_zones();
    void Draw_hp_ring();
    void Draw_spell_names();
    void Draw_hud();
    void Draw_bonus();
    void Draw_marker();
    void Start_spell_name(int slot);
    void End_spell_name(int slot);
    void Start_hp_ring();
    void Burst_hp_ring();
    void Update_spell_names();
    void Update_hp_ring();

    // --- the pattern routines, one per kind and phase; the empty routine fills unused slots
    void Pattern_none() {}
    void Pattern_0_0(); void Pattern_0_1(); void Pattern_0_2(); void Pattern_0_3();
    void Pattern_1_0(); void Pattern_1_1(); void Pattern_1_2(); void Pattern_1_3();
    void Pattern_2_0(); void Pattern_2_1(); void Pattern_2_2(); void Pattern_2_3();
    void Pattern_3_0(); void Pattern_3_1(); void Pattern_3_2(); void Pattern_3_3();
    void Pattern_4_0(); void Pattern_4_1(); void Pattern_4_2(); void Pattern_4_3(); void Pattern_4_4();
    void Pattern_5_0(); void Pattern_5_1(); void Pattern_5_2(); void Pattern_5_3(); void Pattern_5_4();
    void Pattern_6_0(); void Pattern_6_1(); void Pattern_6_2(); void Pattern_6_3(); void Pattern_6_4();
    void Pattern_7_0(); void Pattern_7_1(); void Pattern_7_2(); void Pattern_7_3(); void Pattern_7_4();
    void Pattern_8_0(); void Pattern_8_1(); void Pattern_8_2(); void Pattern_8_3(); void Pattern_8_4();
    void Pattern_9_0(); void Pattern_9_1(); void Pattern_9_2(); void Pattern_9_3(); void Pattern_9_4(); void Pattern_9_5();
    void Pattern_10_0(); void Pattern_10_1(); void Pattern_10_2(); void Pattern_10_3(); void Pattern_10_4(); void Pattern_10_5();
    void Pattern_11_0(); void Pattern_11_1(); void Pattern_11_2(); void Pattern_11_3(); void Pattern_11_4(); void Pattern_11_5();
    void Pattern_12_0(); void Pattern_12_1(); void Pattern_12_2(); void Pattern_12_3(); void Pattern_12_4(); void Pattern_12_5();
    void Pattern_13_0(); void Pattern_13_1(); void Pattern_13_2(); void Pattern_13_3(); void Pattern_13_4(); void Pattern_13_5();
    void Pattern_14_0(); void Pattern_14_1(); void Pattern_14_2(); void Pattern_14_3(); void Pattern_14_4(); void Pattern_14_5(); void Pattern_14_6();
    void Pattern_15_0(); void Pattern_15_1(); void Pattern_15_2(); void Pattern_15_3(); void Pattern_15_4(); void Pattern_15_5(); void Pattern_15_6();
    void Pattern_16_0(); void Pattern_16_1(); void Pattern_16_2(); void Pattern_16_3(); void Pattern_16_4(); void Pattern_16_5(); void Pattern_16_6();
    void Pattern_17_0(); void Pattern_17_1(); void Pattern_17_2(); void Pattern_17_3(); void Pattern_17_4(); void Pattern_17_5(); void Pattern_17_6();
    void Pattern_18_0(); void Pattern_18_1(); void Pattern_18_2(); void Pattern_18_3(); void Pattern_18_4(); void Pattern_18_5(); void Pattern_18_6();
    void Pattern_19_0(); void Pattern_19_1(); void Pattern_19_2(); void Pattern_19_3(); void Pattern_19_4(); void Pattern_19_5(); void Pattern_19_6(); void Pattern_19_7();
    void Pattern_20_0(); void Pattern_20_1(); void Pattern_20_2(); void Pattern_20_3(); void Pattern_20_4(); void Pattern_20_5(); void Pattern_20_6(); void Pattern_20_7();
    void Pattern_21_0(); void Pattern_21_1(); void Pattern_21_2(); void Pattern_21_3(); void Pattern_21_4(); void Pattern_21_5(); void Pattern_21_6(); void Pattern_21_7();
    void Pattern_22_0(); void Pattern_22_1(); void Pattern_22_2(); void Pattern_22_3(); void Pattern_22_4(); void Pattern_22_5(); void Pattern_22_6(); void Pattern_22_7();
    void Pattern_23_0(); void Pattern_23_1(); void Pattern_23_2(); void Pattern_23_3(); void Pattern_23_4(); void Pattern_23_5(); void Pattern_23_6(); void Pattern_23_7();
    void Pattern_24_0(); void Pattern_24_1(); void Pattern_24_2(); void Pattern_24_3(); void Pattern_24_4(); void Pattern_24_5(); void Pattern_24_6(); void Pattern_24_7(); void Pattern_24_8(); void Pattern_24_9();
    void Pattern_25_0(); void Pattern_25_1(); void Pattern_25_2(); void Pattern_25_3(); void Pattern_25_4(); void Pattern_25_5(); void Pattern_25_6(); void Pattern_25_7(); void Pattern_25_8(); void Pattern_25_9();
    void Pattern_26_0(); void Pattern_26_1(); void Pattern_26_2(); void Pattern_26_3(); void Pattern_26_4(); void Pattern_26_5(); void Pattern_26_6(); void Pattern_26_7(); void Pattern_26_8(); void Pattern_26_9();
    void Pattern_27_0(); void Pattern_27_1(); void Pattern_27_2(); void Pattern_27_3(); void Pattern_27_4(); void Pattern_27_5(); void Pattern_27_6(); void Pattern_27_7(); void Pattern_27_8(); void Pattern_27_9();
    void Pattern_28_0(); void Pattern_28_1(); void Pattern_28_2(); void Pattern_28_3(); void Pattern_28_4(); void Pattern_28_5(); void Pattern_28_6(); void Pattern_28_7(); void Pattern_28_8(); void Pattern_28_9();
    void Pattern_29_0(); void Pattern_29_1(); void Pattern_29_2(); void Pattern_29_3(); void Pattern_29_4(); void Pattern_29_5(); void Pattern_29_6(); void Pattern_29_7(); void Pattern_29_8(); void Pattern_29_9();
    void Pattern_30_0(); void Pattern_30_1(); void Pattern_30_2(); void Pattern_30_3(); void Pattern_30_4(); void Pattern_30_5(); void Pattern_30_6(); void Pattern_30_7(); void Pattern_30_8(); void Pattern_30_9();
    void Pattern_31_0(); void Pattern_31_1(); void Pattern_31_2(); void Pattern_31_3(); void Pattern_31_4(); void Pattern_31_5(); void Pattern_31_6(); void Pattern_31_7(); void Pattern_31_8(); void Pattern_31_9();
    void Pattern_32_0(); void Pattern_32_1(); void Pattern_32_2(); void Pattern_32_3(); void Pattern_32_4(); void Pattern_32_5(); void Pattern_32_6(); void Pattern_32_7(); void Pattern_32_8(); void Pattern_32_9();
    void Pattern_33_0(); void Pattern_33_1(); void Pattern_33_2(); void Pattern_33_3(); void Pattern_33_4(); void Pattern_33_5(); void Pattern_33_6(); void Pattern_33_7(); void Pattern_33_8(); void Pattern_33_9(); void Pattern_33_10(); void Pattern_33_11(); void Pattern_33_12(); void Pattern_33_13(); void Pattern_33_14(); void Pattern_33_15(); void Pattern_33_16(); void Pattern_33_17();
    void Pattern_34_0(); void Pattern_34_1(); void Pattern_34_2(); void Pattern_34_3(); void Pattern_34_4(); void Pattern_34_5(); void Pattern_34_6(); void Pattern_34_7(); void Pattern_34_8(); void Pattern_34_9(); void Pattern_34_10(); void Pattern_34_11(); void Pattern_34_12(); void Pattern_34_13(); void Pattern_34_14(); void Pattern_34_15(); void Pattern_34_16(); void Pattern_34_17();
    void Pattern_35_0(); void Pattern_35_1(); void Pattern_35_2(); void Pattern_35_3(); void Pattern_35_4(); void Pattern_35_5(); void Pattern_35_6(); void Pattern_35_7(); void Pattern_35_8(); void Pattern_35_9(); void Pattern_35_10(); void Pattern_35_11(); void Pattern_35_12(); void Pattern_35_13(); void Pattern_35_14(); void Pattern_35_15(); void Pattern_35_16(); void Pattern_35_17();
    void Pattern_36_0(); void Pattern_36_1(); void Pattern_36_2(); void Pattern_36_3(); void Pattern_36_4(); void Pattern_36_5(); void Pattern_36_6(); void Pattern_36_7(); void Pattern_36_8(); void Pattern_36_9(); void Pattern_36_10();
    void Pattern_37_0(); void Pattern_37_1(); void Pattern_37_2(); void Pattern_37_3(); void Pattern_37_4(); void Pattern_37_5(); void Pattern_37_6(); void Pattern_37_7(); void Pattern_37_8(); void Pattern_37_9(); void Pattern_37_10(); void Pattern_37_11();
    void Pattern_39();

    std::unique_ptr<Boss_body> body1;
    std::unique_ptr<Boss_body> body2;
    Area_rect* play_rect;
    float play_w, play_h;
    std::unique_ptr<B_Bullet> bullets;
    std::unique_ptr<Laser_control> lasers;
    Float_pair* aim_target = nullptr;       // the player's position, written every boss frame
    std::unique_ptr<Point_obj> hit_slot;    // the circle last built by Out_boss_Hit
    Point_obj* player_circle = nullptr;     // the player's hit circle, written every boss frame
    // difficulty is the raw difficulty 0-5 (raw_difficulty); level is 0-3 (4 gives 2, 5 gives 3).
    std::int32_t stage, stage_part, ship_type, pick_2, pick_3, difficulty, level;
    std::int32_t boss_knd = 2;
    std::array<int, 12> dot_cells{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, 12> dot_cells_2{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int banner_image = -1;
    std::array<int, 10> digit_cells{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int ring_texture = -1;
    int bonus_images[2] = {-1, -1};
    int marker_image = -1;
    std::int32_t stage_clock = 0;
    std::int32_t game_state = 14, prev_game_state = 14;
    std::uint8_t practice = 0;
    std::uint8_t sheet_switch = 0;   // set from the dialogue when a talk ends
    std::uint8_t fight_counted = 1;
    std::int32_t bonus_award = 0;    // taken and cleared by the play step
    std::uint8_t bonus_won = 0;
    int bonus_font = -1;
    int counter_font = -1;
    // The current phase is lost: a time-out, or the ship's miss flag ORed in by the play step.
    std::uint8_t failed = 0;
    // The section's four stage events (-1 for an empty slot), handed over at its set-up; the phases,
    // the bullet value and the drawing read them. The playfield drawing knows them as the boss's
    // four modifier slots (33 there draws the boss's bullets black).
    std::array<std::int32_t, 4> stage_events{-1, -1, -1, -1};
    std::uint8_t contact_on = 0;
    float contact_alpha = 70.0f;
    std::int32_t contact_timer = 0;
    Point_obj contact_circle{0.0f, 0.0f, 0.0f};
    std::array<std::uint8_t, 2> zone_on{};
    std::array<std::int32_t, 2> zone_flicker{};
    std::array<std::int32_t, 2> zone_alpha{70, 70};
    std::array<Point_obj, 2> zone_circle{{Point_obj(0.0f, 0.0f, 0.0f), Point_obj(0.0f, 0.0f, 0.0f)}};
    // While set the play step halves the ship's movement (the pattern side calls it `player_slow`).
    std::uint8_t player_flag = 0;
    std::array<std::int32_t, 3> appear_frames{-999, -999, -999};

    std::array<Pattern, Phase_slots> phase_pattern{};
    std::array<std::int32_t, Phase_slots> phase_hp{};
    std::array<std::int32_t, Phase_slots> phase_time{};
    std::array<std::int32_t, Phase_slots> phase_bonus{};
    std::array<float, Phase_slots> phase_x{};
    std::array<float, Phase_slots> phase_y{};
    std::array<std::uint8_t, Phase_slots> phase_survival{};

    std::array<Spell_banner_rec, Phase_slots> banners{};
    std::int32_t spell_count = -1;
    std::unique_ptr<Hp_ring_rec> hp_ring;
    std::uint8_t bonus_show = 0;
    std::int32_t bonus_show_frame = 0;
    std::int32_t bonus_show_kind = 0;
    std::int32_t bonus_show_amount = 0;

    // Written by the stage controller and read by its own drawing and hit judgement.
    std::int32_t ship_value = 0;
    std::int32_t talk_counter = 0;

    // What the pattern routines keep beyond a phase (their own resets bring it back, and each fight's
    // start sets it to its defaults).
    Pattern_state kept;

private:
    void Release_banner_font(Spell_banner_rec& b);
    void Remake_banner_font(Spell_banner_rec& b, int size);
    void Phase_over_results(int p);
    // The end of the fight once its last (or only) phase is over.
    void Finish_fight();
};
