#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Area_rect.h"
#include "core/Move_obj.h"
#include "core/Singleton.h"

// The game's angle arithmetic works with this pi, not the full double value; every angular constant
// of the effects is derived from it.
inline constexpr double Effect_pi = 3.141592653589;

// One effect record. Positions are relative to the top-left corner of the bound play area unless a
// kind says otherwise.
struct Effect_obj {
    std::uint8_t active = 0;
    std::int32_t age = 0;     // some kinds start it negative as a delay
    std::int32_t kind = 109;  // 109: a record never used
    std::int32_t variant = 0;
    std::int32_t tag = 0;
    float x = 0.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;               // drift added every frame
    std::array<float, 4> quad_x{}, quad_y{};  // corners of a four-corner draw, screen coordinates
    float scale = 0.0f;
    double angle = 0.0;
    double move_angle = 0.0;
    std::uint8_t use_move_angle = 0;
    std::int32_t blend = 0;  // 0 none, 1 alpha, 2 additive, 3 flickering additive
    float alpha = 0.0f;
    std::int32_t image = 0;
    std::int32_t image_w = 0, image_h = 0;
    float speed = 0.0f;
    std::int32_t life = 0;
    std::int32_t index = 0;
    double value1 = 0.0, value2 = 0.0;
    std::uint8_t tinted = 0;
    std::int32_t tint_r = 0, tint_g = 0, tint_b = 0;
};

// The record of the enemy-kill bursts and the boss-break sequence.
struct Emitter_rec {
    std::uint8_t active = 0;
    float x = 0.0f, y = 0.0f;
    std::int32_t frame = 0;
    std::int32_t mode = 0;
};
static_assert(sizeof(Emitter_rec) == 20);

// The pool's one screen event: the layout of Emitter_rec with the event's kind in place of the mode.
struct Screen_event_rec {
    std::uint8_t active = 0;
    float x = 0.0f, y = 0.0f;
    std::int32_t frame = 0;
    std::int32_t kind = 0;
};
static_assert(sizeof(Screen_event_rec) == 20);

// Banner names of the stage events 0-41 (text_img/cell_eff/event_<name>.png); null outside that range.
const wchar_t* Stage_event_kind(int kind);

// The effect pool: every short-lived effect of the game screen. Any part of the game starts one with
// Enter, the main loop steps them with Update, and the stage draws them kind by kind with Draw_kind;
// the order of those calls is the layering.
class Effect_main : public Singleton<Effect_main> {
public:
    static constexpr int Start_records = 10;
    static constexpr int Portrait_kinds = 40;  // boss kinds 0-39, the unused 38 and the test boss 39 included

    std::vector<std::unique_ptr<Effect_obj>> records;
    std::unique_ptr<Area_rect> screen_rect;
    // Effect coordinates are relative to this rectangle. It is the stage's play rectangle while a
    // stage runs and the pool's own screen rectangle otherwise, so it never outlives its owner.
    Area_rect* play_area = nullptr;
    float play_w = 0.0f, play_h = 0.0f;
    std::unique_ptr<Area_rect> area_copy;  // the clip rectangle of clipped draws
    // Handed down by the stage every play frame; null outside a stage. Kinds that follow them test for it.
    Float_pair* player_pos = nullptr;
    Float_pair* boss_pos = nullptr;
    // The portrait offsets of the spell-card declaration by boss kind.
    std::array<float, Portrait_kinds> portrait_dx{};
    std::array<float, Portrait_kinds> portrait_dy{};
    std::int32_t high_water = -1;
    // The boss-break sequence (effect kind 13); the boss clears its active byte as it stops its spell
    // effects.
    std::unique_ptr<Emitter_rec> break_seq;
    std::vector<std::unique_ptr<Emitter_rec>> bursts;
    std::int32_t burst_high_water = -1;
    std::unique_ptr<Screen_event_rec> screen_event;
    std::uint8_t paused = 0;
    // The pieces of one capture of screen event 33. The tiles cut from it carry its number in their
    // `tag`; the pieces are released once none of those tiles is live any more.
    struct Tile_set {
        std::int32_t number = 0;
        std::vector<int> handles;
    };
    std::vector<Tile_set> tile_sets;
    std::int32_t tile_set_count = 0;

    // The pictures. Every entry is an image handle, -1 where the load failed.
    int boss_name_image = -1;
    std::array<int, 2> boss_name_frames;
    std::array<int, 30> talk_images;
    std::array<int, 30> next_talk_images;
    int next_boss_name_image = -1;
    std::int32_t next_boss_kind = -1;
    int boss_burst_image = -1;
    std::array<int, 5> leaf_tiles;
    std::array<int, 6> delete_tiles;
    int delete_image = -1;
    std::array<int, 54> music_name_images;
    std::array<int, 16> spell_images;
    int spell_card_image = -1;
    std::array<int, 4> shot_delete_tiles;
    int bomb_name_image = -1;
    int bomb_frame_image = -1;
    int bomb_special_image = -1;
    int bomb_power_image = -1;
    int bomb_barrier_image = -1;
    int flash_name_image = -1;
    int flash_frame_image = -1;
    int flash_bomb_image = -1;
    std::array<std::array<int, 28>, 20> tile_images;
    int bomb9_image = -1;
    std::array<int, 4> barrier_images;
    int hp_hit_image = -1;
    std::array<int, 40> stage_title_images;
    std::array<int, 20> shot_images;
    std::array<int, 12> shadow_tiles;
    std::array<int, 4> board_bomb_images;  // by bomb type 1-4
    std::array<int, 2> name_card_images;
    std::array<int, 4> event_images;
    std::array<int, 4> replaced_event_images;
    int removed_event_image = -1;
    std::array<int, 3> enemy_name_frames;
    std::array<int, 3> enemy_sect_frames;
    std::array<std::array<int, 4>, 3> event_frame_tiles;
    // Single pictures of dat/img/eff/, named after their files.
    int full_power_image = -1, extend_image = -1, item_line_image = -1, warning_image = -1;
    int smoke_image = -1, sun_shine_image = -1, neppa_line_image = -1, grav_image_0 = -1, grav_image_1 = -1;
    std::array<int, 2> ex_images;  // the same file twice; the first entry is the one drawn
    int yuki_image_0 = -1, yuki_image_1 = -1;
    int bomb_effect_image_1 = -1, bomb_effect_image_2 = -1;
    int jiga_image = -1, hotaru_image = -1, enemy_enter_image = -1, drain_image = -1;
    int zanki_seal_image = -1, bom_seal_image = -1, low_visibility_image = -1, barrier_diff_image = -1;
    int poison_image = -1, haniwa_fire_image = -1, noise_image = -1, scope_image = -1;
    int event_cancel_image = -1, revival_image = -1, boss_barrier_image = -1;

    Effect_main();

    // The start-up builder, called once before the main loop (the frame's Set_up: one function, this name).
    void Build_pools();
    // Binds the pool to a run's play rectangle, or back to the screen rectangle when null.
    void Set_play_area(Area_rect* rect);

    int Find_free();
    void Init_effect(int index, int kind);
    void End_effect(int index);
    int Find_free_burst();
    void Init_burst(int index);
    void End_burst(int index);

    void Update();
    void Calc(int index, int kind);
    void Enter(int kind, float x, float y, double d1 = 0.0, double d2 = 0.0, double d3 = 0.0, double d4 = 0.0,
               double d5 = 0.0);
    // Releases the tile pieces of every capture whose tiles have all ended (all of them when `all`).
    void Release_tiles(bool all);
    // The small burst left where a bullet turned into an item.
    void Enter_vanish(float x, float y, double move_angle, float speed, float scale);
    void Enter_spell_card(int kind, int boss_kind, int portrait);
    void Calc_spell_card(int index, int age);
    void Update_break_seq();
    void Update_bursts();

    void Draw_kind(int kind, std::uint8_t clip, std::uint8_t unshake);
    void Draw_screen_event(int kind);
    void Stop_kind(int kind);
    bool Is_kind_active(int kind) const;
    // The age of the first live effect of kind 100, 0 when there is none.
    int Get_kind100_frame() const;
    void Reset();

    void Load_images();
    // Only the ship type is read; the other two arguments carry nothing.
    void Load_bomb_names(int unused1, int ship_type, int unused2);
    void Load_boss_images(int boss_kind);
    // A later boss's pictures, loaded beside the current ones while a section is prepared; its
    // Load_boss_images takes them over instead of loading them on the game thread.
    void Load_next_boss_images(int boss_kind);
    // A set loaded ahead for a boss that never came in (the run or the stage ended before it) is
    // no one's but ours: Reset lets it go with the run's other pictures.
    void Release_next_boss_images();
    void Load_cell_eff(std::uint8_t is_boss, int a, int b, const int* events);
    void Load_replaced_event(int event_kind, int slot);
    void Load_removed_event(int event_kind);

    // The record at index, or null outside the list.
    Effect_obj* Record(int index);

private:
    void Make_records();
    void Draw_common(const Effect_obj& e, std::uint8_t unshake);
    void Draw_boss_name(const Effect_obj& e, std::uint8_t clip, std::uint8_t unshake);
    void Draw_portrait(const Effect_obj& e);
    int Start(int kind);  // Find_free and Init_effect in one
    // Start with the record placed at (x, y); the rest is as Init_effect leaves it (speed 0, angle 0,
    // scale 1).
    Effect_obj& Start_at(int kind, float x, float y);
    // Two records at (x, y) turning opposite ways (life +1, then -1), each from a random angle of its
    // own, drawn in that order; flickering additive.
    void Enter_counter_pair(int kind, float x, float y, float scale, float alpha, int image);
    void Enter_boss_name(double r, double g, double b);
    void Enter_stars(double count, double current);
    void Enter_stage_title(double title, double part);
    void Enter_music_name(float x, float y, double track);
    void Enter_warning(float x, float y, double size);
    void Enter_spawn_flash(float x, float y, double mode, double d2, double d3);
    void Enter_hit_spark(float x, float y);
    void Calc_general(Effect_obj& e, int index, int age);

    // The kinds of the bombs, the ship, the boss break, the pattern marks and cards, and the screen
    // events, each group in a file of its own. The Enter and Calc parts return false for a kind that
    // is not theirs; the Draw part only for a kind with its own drawing rule.
    bool Enter_bomb(int kind, float x, float y, double d1);
    bool Calc_bomb(Effect_obj& e, int index, int age);
    bool Enter_ship(int kind, float x, float y, double d1, double d2);
    bool Calc_ship(Effect_obj& e, int index, int age);
    void Draw_wipe(const Effect_obj& e);
    bool Enter_break(int kind, float x, float y, double d1);
    bool Calc_break(Effect_obj& e, int index, int age);
    bool Enter_marks(int kind, float x, float y, double d1, double d2, double d3, double d4);
    bool Calc_marks(Effect_obj& e, int index, int age);
    bool Draw_marks(const Effect_obj& e, std::uint8_t unshake);
    void Cut_tiles(int left, int top, int right, int bottom);
};
