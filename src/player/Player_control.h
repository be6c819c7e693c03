#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "player/Ship_rec.h"
#include "core/Area_rect.h"
#include "core/Move_obj.h"
#include "core/Smooth_move.h"
#include "core/m_MATH.h"

// One chain-bonus number floating over the ship.
struct Popup_rec {
    float x = 0.0f, y = 0.0f;
    std::int32_t value = 0;
    std::uint8_t live = 0;
    std::int32_t age = 0;
};

// The player's ship during a run: its record, shot and laser pools, options, the value rows that make
// the fifteen ship types differ, pictures, and the small state of upgrades, stage events and pop-ups.
// The stage controller writes game_state, events, button_lock, bomb_lock, the ship's speed bytes,
// mirror, boss_slow and the two targets before every Update.
class Player_control {
public:
    static constexpr int type_count = 15;
    static constexpr int gauge_full_value = 4000;
    static constexpr int power_full = 50000;
    static constexpr int score_max = 999'999'999;

    // Ship pictures by ship type (13 and 14 use 12's): 24 tiles, 8 across, 3 down, of w x h; then
    // the option picture.
    struct Ship_pictures {
        const wchar_t* ship;
        int w, h;
        const wchar_t* option;  // nullptr: none
        int option_count, option_across, option_down, option_w, option_h;
    };
    static constexpr int picture_types = 13;
    static std::span<const Ship_pictures> Ship_picture_table();

    // --- record and pools
    std::unique_ptr<Ship_rec> ship;
    std::unique_ptr<Laser_control> lasers;
    std::unique_ptr<P_Bullet> shots;
    std::vector<std::unique_ptr<Smooth_move>> options;
    Area_rect* play_rect = nullptr;
    float play_w = 0.0f, play_h = 0.0f;

    // --- scripted move (second pick 8's bomb), Smooth_move's law per axis
    std::int32_t script_on = 0;
    std::int32_t script_t = 0;
    std::int32_t script_n = 0;
    double script_x0 = 0.0, script_vx = 0.0, script_ax = 0.0;
    double script_y0 = 0.0, script_vy = 0.0, script_ay = 0.0;

    std::array<std::unique_ptr<Smooth_move>, 3> zones;  // ship type 2's zone markers
    std::unique_ptr<Point_obj> bomb_circle;              // second pick 2's bomb
    std::uint8_t mark_on = 0;
    std::unique_ptr<Float_pair> mark_pos;
    std::unique_ptr<Point_obj> work_circle;  // replaced by every circle builder
    std::unique_ptr<Area_rect> work_rect;
    std::unique_ptr<Quad_shape> work_quad;

    Float_pair* target1 = nullptr;  // set by the play step
    Float_pair* target2 = nullptr;
    Float_pair* aim = nullptr;  // target2, else target1, else null

    std::uint32_t ship_type = 0, pick2 = 0, pick3 = 0;
    std::int32_t difficulty = 0;

    // --- value rows, by ship type unless said otherwise (radii already scaled by their factors)
    std::array<float, type_count> speed_row{};
    std::array<float, type_count> hit_r{};
    std::array<float, type_count> graze_r{};
    std::array<float, type_count> graze_rate{};  // by second pick
    std::array<float, type_count> item_r{};
    std::array<std::int32_t, type_count> death_delay{};  // by second pick, frames
    std::array<float, type_count> hp_cut{};
    std::array<float, type_count> gauge_cut{};
    std::array<float, type_count> refill_delay_row{};
    std::array<float, type_count> refill_rate_row{};
    float half_w = 0.0f;
    std::unique_ptr<Float_pair> sat_pos;     // ship type 4's satellite
    std::unique_ptr<Float_pair> sat_centre;

    std::uint8_t bomb_hurting = 0;

    // --- pictures (-1 when a load failed)
    std::array<int, 24> ship_tiles{};
    std::array<int, 24> pick_tiles{};
    int test_bullet_img = -1;
    int hit_mark_img = -1;
    std::array<int, 10> digit_tiles{};
    std::array<int, 24> option_tiles{};
    int shield_img = -1;
    int wing_img = -1;
    int grav_img = -1;

    std::int32_t stage_value = 0;  // the section frame, copied by the play step
    std::int32_t game_state = 2;  // the play step's GAME_state; 2 is ordinary play
    std::int32_t state_timer = 0;
    std::int32_t death_timer = 0;
    std::int32_t spare_timer = 0;
    std::uint8_t focus = 0;
    std::uint8_t spare_b = 0;
    std::uint8_t out = 0;
    std::uint8_t button_lock = 0;
    std::int32_t spare_int = 0;
    std::uint8_t bomb_started = 0;
    std::uint8_t mirror = 0;
    std::uint8_t boss_slow = 0;
    std::int32_t since_full = 0;
    std::uint8_t bomb_lock = 0;
    std::int32_t move_dir = 0;  // 0 none, 1 left, 2 right
    std::int32_t dir_frames = 0;
    std::array<std::int32_t, 4> events{-1, -1, -1, -1};
    std::uint8_t life_gained = 0;
    std::uint8_t full_power = 0;
    std::int32_t chain = 0;
    std::int32_t chain_timer = 0;
    std::uint8_t bombs_refilled = 0;
    std::array<float, 4> spare_f{};
    std::uint8_t decoy_on = 0;
    std::int32_t decoy_timer = 0;
    std::unique_ptr<Float_pair> decoy_pos;
    std::int32_t volley = 0;
    int skill_img = -1;
    std::uint8_t gauge_shield = 0;  // shielded by a full gauge
    std::uint8_t type9 = 0;
    std::uint8_t gauge_full = 0;
    std::int32_t spare_57 = 0;
    std::int32_t boost_timer = 0;
    std::uint8_t boost = 0;
    std::uint8_t sat_on = 0;
    std::vector<std::unique_ptr<Popup_rec>> popups;
    int font = -1;

    // Set by a pick-up (any item, and a chain item), read and cleared by the stage controller every
    // frame for the board.
    std::uint8_t item_gained = 0;
    std::uint8_t chain_bonus = 0;

    // Multipliers of the damage queries. Nothing in the game sets them, so every hit counts once;
    // they stay so that the multiplier reads as a whole.
    std::uint8_t triple_damage = 0;
    std::uint8_t streak = 0;
    std::int32_t streak_count = 0;

    Player_control(Area_rect* play_rect, std::uint32_t ship_type, std::uint32_t pick2, std::uint32_t pick3,
                   std::int32_t difficulty, std::int32_t kind);
    ~Player_control();
    Player_control(const Player_control&) = delete;
    Player_control& operator=(const Player_control&) = delete;

    void Reset_for_stage();

    // --- per frame
    void Update();
    void Update_states();
    void Move();
    void Step_scripted_move();
    void Read_buttons();
    void Place_options();
    void Record_trail();
    void Move_zone_markers();
    void Warp_to_mark();
    void Death_effect();

    // --- resources
    std::uint8_t Take_damage(int damage, std::uint8_t event_hit, std::uint8_t kill);
    void Pick_up_item(int kind);
    void Add_hp(int n);
    void Add_score(int n, std::uint8_t shield_bonus);
    void Add_special(int n);
    void Add_refill_time(int n);
    void Add_shield_stock();
    void Complete_refill();
    void Lose_power(float weight);
    std::uint8_t Add_bomb(int kind);
    void Add_life();
    void Refill_shield();
    void Shield_effect();
    void Add_popup(float x, float y, int value);
    void Age_popups();
    void Draw_popups();

    // --- hit shapes and queries
    Point_obj* Make_hit_circle();
    Point_obj* Make_mirror_circle();
    Point_obj* Make_graze_circle();
    Point_obj* Make_item_circle();
    Point_obj* Make_shot_circle(int i);
    Point_obj* Zone_circle_a(Point_obj* out_circle);
    Point_obj* Zone_circle_b(Point_obj* out_circle);
    Point_obj* Zone_circle_c(Point_obj* out_circle);
    Point_obj* Satellite_circle(Point_obj* out_circle);

    Bullet_rec& Get_shot(int i) { return shots->Rec(i); }
    Bullet_obj& Get_shot_handle(int i) { return shots->Get_bullet(i); }
    std::int32_t Get_shot_active(int i) { return shots->Rec(i).active; }
    std::int32_t Get_shot_tag(int i) { return shots->Rec(i).state; }
    std::int32_t Get_shot_graphic(int i) { return shots->Rec(i).graphic; }
    std::uint8_t Get_shot_can_hit(int i) { return shots->Rec(i).can_hit; }
    int Get_shot_end() const { return shots->Get_used_end(); }
    int Get_laser_top() const { return lasers->Get_top_index(); }
    std::int32_t Get_laser_active(int i) { return lasers->Get_laser(i).active; }
    std::int32_t Get_laser_tag(int i) { return lasers->Get_laser(i).state; }
    Quad_shape& Get_laser_shape(int i) { return *lasers->Get_laser(i).hit_quad; }
    std::uint8_t Get_laser_can_hit(int i) { return lasers->Get_laser(i).hits_on; }
    std::uint8_t Is_focused() const { return focus; }
    std::uint8_t Get_special_on() const { return ship->special_on; }
    std::int32_t Get_special_timer() const { return ship->special_timer; }
    Float_pair* Get_special_point() const { return ship->special_pos.get(); }
    std::int32_t Get_power() const { return ship->power; }
    std::uint8_t Get_bomb_hurting() const { return bomb_hurting; }
    bool Is_bombing() const { return ship->state == 7; }
    std::uint8_t Get_mirror_on() const { return mirror; }
    std::uint8_t Get_satellite_on() const { return sat_on; }
    int Get_bomb_count() const;

    void Remove_shot(int i);
    bool Bomb_circle_hits(const Point_obj& circle) const;
    void Set_in_event_box(std::uint8_t b) { ship->event_box = b; }
    void Add_random_bomb();
    int Shot_damage(int i, float x, float y);
    int Laser_damage(int i, float x, float y);
    int Bomb_damage();
    int Beam_damage();
    std::uint8_t Try_dodge_circle(const Point_obj& threat);
    std::uint8_t Try_dodge_quad(const Quad_shape& threat);
    void Graze();
    void Fire_shot_at(int graphic, int colour, const Float_pair& target);
    void Drain_hp(int n, std::uint8_t mark);
    void Drain_shield_gauge(int n);
    void Drain_shield_stock(int n);

    // --- drawing
    void Draw();
    void Draw_parts(std::uint8_t behind);
    void Draw_special();
    void Draw_zones();

    // --- weapons: bomb, special and the shot framework
    unsigned Spawn_shot();
    void Fire_by_type(std::uint8_t bomb);
    void Update_shots();
    void Start_bomb(std::uint8_t automatic);
    void Step_bomb();
    void Start_special(std::uint8_t kept);
    void Step_special();
    Area_rect* Make_beam_rect(int i);
    Area_rect* Make_front_rect();

    // --- firing routines of ship types 0-4, the bomb volleys of second picks 1-4, pick 2's ladder
    void Shot_type0();
    void Shot_type0_focus();
    void Shot_type1();
    void Shot_type1_focus();
    void Shot_type2();
    void Shot_type2_focus();
    void Shot_type3();
    void Shot_type3_focus();
    void Shot_type4();
    void Bomb_volley1();
    void Bomb_volley1_up();
    void Special_beams2();
    void Bomb_volley3();
    void Bomb_volley4();
    std::array<std::int32_t, 4> bomb_columns{};  // second pick 4's column positions

    // --- firing routines of ship types 5-14, volleys of second picks 4-11, and their shot behaviours
    void Shot_type5();
    void Shot_type5_focus();
    void Shot_type6();
    void Shot_type6_focus();
    void Shot_type7();
    void Shot_type7_focus();
    void Shot_type8();
    void Shot_type8_focus();
    void Shot_type9();
    void Shot_type9_focus();
    void Shot_type10();
    void Shot_type10_focus();
    void Shot_type11();
    void Shot_type12_14();
    void Bomb_volley5();
    void Bomb_volley6();
    void Bomb_volley7();
    void Bomb_volley8();
    void Bomb_volley9();
    void Bomb_volley10();
    void Bomb_volley11();
    void Special_volley4();
    void Special_volley5();
    void Special_volley6();
    void Special_volley7();
    void Special_volley8();
    void Special_volley8_up();
    void Special_volley10();
    void Special_volley11();
    // The behaviours of ship types 5-14 and second picks 5-11, between the two halves of Update_shots.
    void Update_shots_5_14();

    // --- helpers shared by the topics
    // Ship type and picks read as row indices; a value outside 0-14 (from a replay or the save) reads
    // the row of index 0 instead of memory past the rows.
    std::size_t Type_index() const { return ship_type < type_count ? ship_type : 0; }
    std::size_t Pick2_index() const { return pick2 < type_count ? pick2 : 0; }
    bool Any_pick(std::uint32_t k) const { return ship_type == k || pick2 == k || pick3 == k; }
    bool Type_or_pick2(std::uint32_t k) const { return ship_type == k || pick2 == k; }
    bool Has_event(std::int32_t code) const;
    bool Toggle5_applies() const;
    bool Toggle7_applies() const;
    int Shield_stock_limit() const;
    int Start_shield_stock() const;
    float Difficulty_factor() const;
    float Hit_multiplier() const;
    void Refill_bombs(bool roll_kinds);
    void Clamp_resources();

    // Animation tiles: d the move direction, c the frames in it.
    static int Anim_tile(int d, int c);
    static int Mirror_tile(int d, int c);

private:
    void load_pictures();
    void fill_rows();
    void place_option(std::size_t i, float x, float y, int frames);
    void clamp_to_play(float& x, float& y) const;
    template <class Hit>
    std::uint8_t try_dodge(Hit&& touches);
    const std::array<int, 24>& sheet() const;
    void draw_ship_tile(const std::array<int, 24>& tiles, int tile, float x, float y) const;
};

// Button numbers the ship reads through Controller.
namespace ship_button {
constexpr int down = 0, left = 1, right = 2, up = 3, shot = 4, bomb = 5, slow = 7;
}
