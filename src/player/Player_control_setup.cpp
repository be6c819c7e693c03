/*
 * Builds a ship with its value rows and pictures, resets it between stages, frees its handles, and
 * answers the small rule questions the damage and resource code asks. The constructor first fills
 * the ship from the upgrades, then loads the rows and corrects HP, gauge and refill by ship type.
 * The rows are stored already multiplied by their upgrade factors where they have one, and the
 * circle builders read them by index. Reset_for_stage clears the passing state but leaves lives,
 * HP, power, bombs and score alone.
 */
#include <algorithm>
#include <string>

#include "core/Random.h"
#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "player/Player_control.h"

namespace {

// One value per ship type (or second pick where said); types 12, 13 and 14 share every value.
struct Type_rows {
    float speed[15];
    float hit_radius[15];
    float graze_margin[15];
    float graze_rate[15];  // by second pick
    float item_radius[15];
    float death_delay[15];  // by second pick, frames before the 6 taken off
    // The two cuts are points subtracted from the upgrade's maximum, while the refill rows are
    // factors multiplied into it.
    float hp_cut[15];
    float gauge_cut[15];
    float refill_delay[15];
    float refill_rate[15];
};

// The lists are matched to the fields by position, so a new field needs its list at the same
// place. A short list would compile and leave zeros at its end.
constexpr Type_rows rows = {
    {3.5f, 5.5f, 4, 3, 4, 4.5f, 3.5f, 4, 5, 4, 3.5f, 4.5f, 4, 4, 4},
    {3.5f, 4, 3, 4, 4, 3.5f, 4.5f, 4, 2, 4, 3.5f, 4, 4, 4, 4},
    {15, 14, 14, 14, 14, 14, 16, 14, 13, 18, 15, 16, 14, 14, 14},
    {1, 1.2f, 0.8f, 1.4f, 0.8f, 1, 1.2f, 1, 0.6f, 1.6f, 1.2f, 1, 1, 1, 1},
    {90, 80, 100, 90, 70, 80, 80, 110, 60, 100, 90, 80, 80, 80, 80},
    {21, 19, 15, 19, 17, 15, 17, 17, 23, 13, 19, 17, 17, 17, 17},
    {20000, 40000, 30000, 30000, 40000, 20000, 40000, 30000, 0, 40000, 50000, 10000, 30000, 30000, 30000},
    {30000, 20000, 30000, 10000, 30000, 30000, 0, 40000, 30000, 20000, 10000, 20000, 30000, 30000, 30000},
    {1.2f, 1.4f, 1, 1, 0.8f, 1.2f, 0.8f, 1.2f, 1, 0.6f, 1.2f, 1, 1, 1, 1},
    {1, 1.2f, 0.8f, 0.8f, 1.2f, 1, 1.4f, 1.4f, 1.6f, 1.4f, 1, 0.8f, 1, 1, 1},
};

// Options by ship type.
constexpr int option_count[15] = {0, 0, 0, 2, 2, 0, 4, 4, 0, 8, 0, 4, 8, 8, 8};

// Thirteen rows serve fifteen types: load_pictures sends 12, 13 and 14 to the last one. A null
// option path means that no option sheet is loaded from the table.
constexpr Player_control::Ship_pictures pictures[Player_control::picture_types] = {
    {L"dat/img/char/jiki_00.png", 32, 54, L"dat/img/etc/jiki_option_00.png", 8, 8, 1, 20, 20},
    {L"dat/img/char/jiki_01.png", 35, 52, L"dat/img/etc/jiki_option_01.png", 8, 8, 1, 20, 35},
    {L"dat/img/char/jiki_02.png", 63, 55, nullptr, 0, 0, 0, 0, 0},
    {L"dat/img/char/jiki_03.png", 40, 50, L"dat/img/etc/jiki_option_06.png", 8, 8, 1, 40, 50},
    {L"dat/img/char/jiki_04.png", 40, 50, L"dat/img/etc/jiki_option_07.png", 8, 8, 1, 27, 56},
    {L"dat/img/char/jiki_05.png", 40, 60, nullptr, 0, 0, 0, 0, 0},
    {L"dat/img/char/jiki_06.png", 38, 54, L"dat/img/etc/jiki_option_08.png", 1, 1, 1, 34, 26},
    {L"dat/img/char/jiki_07.png", 30, 50, nullptr, 0, 0, 0, 0, 0},  // two single pictures, below
    {L"dat/img/char/jiki_08.png", 43, 50, nullptr, 0, 0, 0, 0, 0},
    {L"dat/img/char/jiki_09.png", 31, 54, L"dat/img/etc/jiki_option_04.png", 8, 8, 1, 24, 24},
    {L"dat/img/char/jiki_10.png", 28, 46, nullptr, 0, 0, 0, 0, 0},
    {L"dat/img/char/jiki_11.png", 28, 46, L"dat/img/etc/jiki_option_09.png", 1, 1, 1, 30, 30},
    {L"dat/img/char/jiki_12.png", 30, 50, L"dat/img/etc/jiki_option_10.png", 24, 8, 3, 30, 50},
};

constexpr const wchar_t* bad_type_line = L"Player_control : 自機の種類が異常です\n";

const Player_Upgrade& up() { return Singleton<Player_Upgrade>::Get(); }

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Player_control::Ship_pictures> Player_control::Ship_picture_table() { return pictures; }

Ship_rec::Ship_rec() {
    // The points must exist before the Player_control constructor writes the starting position
    // through them.
    for (auto& p : trail) p = std::make_unique<Float_pair>();
    const Player_Upgrade& u = up();
    lives = u.Get_life_stock();
    hp_max = u.Value(u.max_hp);
    hp = hp_max;
    shield_stock = u.Get_start_stock();
    shield_gauge_max = u.Value(u.shield_gauge_max);
    shield_gauge = shield_gauge_max;
}

// The rectangle is read at once for the play area's size, so it must not be null. The sizes come
// first because the starting positions below use them.
Player_control::Player_control(Area_rect* rect, std::uint32_t type, std::uint32_t second, std::uint32_t third,
                               std::int32_t diff, std::int32_t kind)
    : play_rect(rect), ship_type(type), pick2(second), pick3(third), difficulty(diff) {
    const Player_Upgrade& u = up();
    // 1.
    play_w = play_rect->right - play_rect->left;
    play_h = play_rect->bottom - play_rect->top;
    half_w = play_w / 2.0f;
    work_circle = std::make_unique<Point_obj>(0.0f, 0.0f, 0.0f);
    work_rect = std::make_unique<Area_rect>();
    work_quad = std::make_unique<Quad_shape>();
    sat_pos = std::make_unique<Float_pair>();
    // Bottom centre of the play area, the same spot where the ship starts.
    sat_centre = std::make_unique<Float_pair>(Float_pair{half_w, play_h});
    decoy_pos = std::make_unique<Float_pair>();
    mark_pos = std::make_unique<Float_pair>();

    // 2.
    ship = std::make_unique<Ship_rec>();
    Ship_rec& s = *ship;
    s.active = 1;
    s.kind = kind;
    *s.pos = Float_pair{half_w, play_h};
    *s.vel = Float_pair{0.0f, 0.0f};
    s.frame = 0;
    // Any state other than 0 makes Take_damage ignore hits, so the ship starts out of reach.
    s.state = 5;
    s.power = 0;
    s.graze = 0;
    s.point_total = 0;
    s.point_stage = 0;

    // 3.-5. (the HP and gauge are corrected with the value rows below)
    s.lives = u.Get_life_stock();
    s.hp_max = u.Value(u.max_hp);
    s.hp = s.hp_max;
    // Replaces the stock set by Ship_rec, since this one may hold 3 more than the refill limit.
    s.shield_stock = Start_shield_stock();
    s.shield_gauge_max = u.Value(u.shield_gauge_max);
    s.shield_gauge = s.shield_gauge_max;
    // A first value from the upgrades alone; the rate and the delay are both computed again once
    // the rows are filled.
    s.refill_rate = static_cast<int>(u.Value(u.refill_rate) * 100.0f);
    s.refill_delay = static_cast<int>(u.Value(u.refill_delay) * 3600.0f);
    s.since_damage = 0;
    s.refilling = 0;

    // 6.
    Refill_bombs(false);

    // 7.
    s.special_on = 0;
    s.special_gauge = 0;
    s.special_timer = 0;
    s.continues = 3;
    s.score = 0;
    s.hurt = 0;
    s.spare_i = {0, 0, 0};
    s.bomb_power = 1.0f;
    s.bomb_move = 0;
    s.shot_held = 0;
    s.slow = s.fast = s.heavy = s.exposed = 0;
    s.exposure = 0;
    s.hits_taken = 0;
    // Starts every trail point at the ship, so the trail does not begin at the corner of the play
    // area.
    for (auto& p : s.trail) *p = Float_pair{half_w, play_h};

    // 8.
    state_timer = 50;

    // 9.
    const int n = ship_type < type_count ? option_count[ship_type] : 0;
    // Options start on top of the ship. A type outside the table gets none.
    for (int i = 0; i < n; ++i) {
        auto o = std::make_unique<Smooth_move>();
        o->x = s.pos->x;
        o->y = s.pos->y;
        options.push_back(std::move(o));
    }
    // The Zone_circle methods read these without a null check, so all of them are created for
    // every ship type.
    for (auto& z : zones) {
        z = std::make_unique<Smooth_move>();
        z->x = s.pos->x;
        z->y = s.pos->y;
    }
    bomb_circle = std::make_unique<Point_obj>(0.0f, 0.0f, 0.0f);

    // 10.
    shots = std::make_unique<P_Bullet>(10, play_rect);
    lasers = std::make_unique<Laser_control>(play_rect);
    load_pictures();
    // Must run before the lines below, which read hp_cut, gauge_cut and the refill rows.
    fill_rows();
    const std::size_t t = Type_index();
    // With an upgrade maximum of 100000, type 0 ends at 80000 and type 8, whose cut is 0, keeps it
    // all. HP is then set again so that the ship starts full.
    s.hp_max = u.Value(u.max_hp) - static_cast<int>(hp_cut[t]);
    s.hp = s.hp_max;
    s.shield_gauge_max = u.Value(u.shield_gauge_max) - static_cast<int>(gauge_cut[t]);
    s.shield_gauge = s.shield_gauge_max;
    // Type 0 has factor 1.2, so at upgrade 1.0 it waits 4320 where a type with factor 1 waits
    // 3600.
    s.refill_delay = static_cast<int>(refill_delay_row[t] * 3600.0f * u.Value(u.refill_delay));
    s.refill_rate = static_cast<int>(u.Value(u.refill_rate) * 100.0f * refill_rate_row[t]);

    // 11.
    font = Fnt_Create(nullptr, 10, 9, 2);
    // -1 marks an empty event slot, so it cannot serve as an event code: Has_event would find it
    // in the free slots.
    events = {-1, -1, -1, -1};
}

void Player_control::fill_rows() {
    const Player_Upgrade& u = up();
    const float hit_factor = u.Value(u.hit_radius);
    const float graze_factor = u.Value(u.graze_radius);
    const float item_factor = u.Value(u.item_radius);
    const float delay_factor = u.Value(u.death_delay);
    // Fills every type and not just the current one, because some rows are indexed by the second
    // pick.
    for (int i = 0; i < type_count; ++i) {
        speed_row[i] = rows.speed[i];
        hit_r[i] = rows.hit_radius[i] * hit_factor;
        // Uses the hit radius already scaled above, so that upgrade widens the graze ring too:
        // type 0 gives 3.5 + 15 = 18.5 with both factors at 1.
        graze_r[i] = (hit_r[i] + rows.graze_margin[i]) * graze_factor;
        graze_rate[i] = rows.graze_rate[i];
        item_r[i] = rows.item_radius[i] * item_factor;
        // The 6 comes off before the factor is applied: 21 gives 15 at factor 1 and 30 at factor
        // 2.
        death_delay[i] = static_cast<int>((rows.death_delay[i] - 6.0f) * delay_factor);
        hp_cut[i] = rows.hp_cut[i];
        gauge_cut[i] = rows.gauge_cut[i];
        refill_delay_row[i] = rows.refill_delay[i];
        refill_rate_row[i] = rows.refill_rate[i];
    }
}

void Player_control::load_pictures() {
    // -1 means "not loaded", and the destructor skips it. The fill must come before the loads, or
    // unused entries would hold stray values that get released as handles.
    ship_tiles.fill(-1);
    pick_tiles.fill(-1);
    option_tiles.fill(-1);
    digit_tiles.fill(-1);
    if (ship_type < type_count) {
        const Player_control::Ship_pictures& p = pictures[std::min<std::uint32_t>(ship_type, 12)];
        Gfx_Load_tiles(p.ship, 24, 8, 3, p.w, p.h, ship_tiles.data());
        // Type 7 has no option sheet in the table, so its two single pictures take the first two
        // entries.
        if (ship_type == 7) {
            option_tiles[0] = Gfx_Load_image(L"dat/img/etc/jiki_option_03_00.png", 0);
            option_tiles[1] = Gfx_Load_image(L"dat/img/etc/jiki_option_03_01.png", 0);
        } else if (p.option != nullptr) {
            Gfx_Load_tiles(p.option, p.option_count, p.option_across, p.option_down, p.option_w, p.option_h,
                           option_tiles.data());
        }
    } else {
        Sys_Print_debug(bad_type_line);
    }
    if (pick2 < type_count) {
        const Player_control::Ship_pictures& p = pictures[std::min<std::uint32_t>(pick2, 12)];
        // Second picks from 12 up use a sheet of their own, cut with the tile size of row 12.
        const wchar_t* path = pick2 >= 12 ? L"dat/img/char/jiki_12_bom.png" : p.ship;
        Gfx_Load_tiles(path, 24, 8, 3, p.w, p.h, pick_tiles.data());
    } else {
        Sys_Print_debug(bad_type_line);
    }
    test_bullet_img = Gfx_Load_image(L"dat/img/bullet/test_b_00.png", 0);
    hit_mark_img = Gfx_Load_image(L"dat/img/char/atari.png", 0);
    shield_img = Gfx_Load_image(L"dat/img/etc/soukou_00.png", 0);
    wing_img = Gfx_Load_image(L"dat/img/eff/wing_00.png", 0);
    grav_img = Gfx_Load_image(L"dat/img/eff/grav_00.png", 0);
    if (ship_type == 4 && up().Get_flag(13)) skill_img = Gfx_Load_image(L"dat/img/eff/satellite_00.png", 0);
    Gfx_Load_tiles(L"dat/img/etc/num_00.png", 10, 10, 1, 15, 16, digit_tiles.data());
}

void Player_control::Reset_for_stage() {
    Ship_rec& s = *ship;
    // Must come first: it acts only while refilling is set, and that flag is cleared further down.
    // A refill in progress is thereby completed instead of lost.
    Complete_refill();
    s.frame = 0;
    // The ship enters the stage in state 4, which Take_damage ignores, with 150 on the timer.
    s.state = 4;
    state_timer = 150;
    s.graze = 0;
    // Only the stage's own count restarts; point_total carries on through the run.
    s.point_stage = 0;
    s.special_on = 0;
    s.special_timer = 0;
    s.hurt = 0;
    s.bomb_move = 0;
    s.shot_held = 0;
    s.slow = s.fast = s.heavy = s.exposed = 0;
    s.exposure = 0;
    death_timer = 0;
    move_dir = 0;
    dir_frames = 0;
    focus = 0;
    spare_b = 0;
    spare_int = 0;
    script_on = 0;
    decoy_on = 0;
    decoy_timer = 0;
    mark_on = 0;
    s.since_damage = 0;
    s.refilling = 0;
    life_gained = 0;
    full_power = 0;
    bomb_started = 0;
    chain = 0;
    chain_timer = 0;
    bomb_hurting = 0;
    out = 0;
    gauge_shield = 0;
    type9 = 0;
    gauge_full = 0;
    mirror = 0;
    boss_slow = 0;
    popups.clear();
    events = {-1, -1, -1, -1};
}

// Every run (a retry, a continue from the menu, a practice run) builds a new ship, and its pictures
// are loaded for it alone; kept past the teardown they would pile up run after run.
Player_control::~Player_control() {
    Sys_Close_handle(font);
    // Skips entries that were never loaded and sets the rest back to -1, so no handle is deleted
    // twice.
    auto release = [](int& h) {
        if (h != -1) Sys_Delete_handle(h);
        h = -1;
    };
    for (auto* row : {&ship_tiles, &pick_tiles, &option_tiles})
        for (int& h : *row) release(h);
    for (int& h : digit_tiles) release(h);
    for (int* h : {&test_bullet_img, &hit_mark_img, &shield_img, &wing_img, &grav_img, &skill_img})
        release(*h);
}

bool Player_control::Has_event(std::int32_t code) const {
    return std::find(events.begin(), events.end(), code) != events.end();
}

// The saved option or the header of a replay being played is enough to turn it on, so a replay
// adds to the option and does not replace it.
bool Player_control::Toggle5_applies() const {
    const Replay_main& r = Singleton<Replay_main>::Get();
    return Singleton<SAVE_dat>::Get().save_rec.option_toggle_5 != 0 ||
           (r.playing != 0 && r.run_header.toggle5 != 0);
}

bool Player_control::Toggle7_applies() const {
    const Replay_main& r = Singleton<Replay_main>::Get();
    // During playback the header alone decides, and the saved option counts only in live play.
    if (r.playing != 0) return r.run_header.toggle7 != 0;
    return Singleton<SAVE_dat>::Get().save_rec.option_toggle_7 != 0;
}

// This is where refilling stops, not a hard maximum: the starting bonus and the score bonus can go
// above it.
int Player_control::Shield_stock_limit() const { return up().Get_start_stock(); }

int Player_control::Start_shield_stock() const {
    // With a start stock of 2, pick 3 and flag 10 begin at 5 while the limit stays 2.
    // Drain_shield_stock treats that surplus separately.
    return up().Get_start_stock() + (Any_pick(3) && up().Get_flag(10) ? 3 : 0);
}

float Player_control::Difficulty_factor() const {
    // Difficulties 0 to 3 give 1, 0.83, 0.67 and 0.5, and from 4 up the factor is 0.67 again.
    // Negative values count as 0.
    if (difficulty >= 4) return 0.6666666f;
    const int d = std::max(difficulty, 0);
    return 1.0f - static_cast<float>(d) * 0.16666667f;
}

float Player_control::Hit_multiplier() const {
    float m = triple_damage ? 3.0f : 1.0f;
    // Each streak step adds 0.2 up to ten steps: a count of 5 doubles the damage and 10 or more
    // triples it. Together with triple_damage the peak is 9.
    if (streak) m *= 1.0f + 0.2f * static_cast<float>(std::min(streak_count, 10));
    return m;
}

void Player_control::Refill_bombs(bool roll_kinds) {
    const Player_Upgrade& u = up();
    Ship_rec& s = *ship;
    // Old bombs are discarded first, so this replaces the stock and does not top it up.
    s.bomb.fill(0);
    const int count = u.Get_start_bombs(static_cast<std::int32_t>(pick2)) + u.Value(u.start_bomb_addend);
    const int capacity = std::min(u.Value(u.bomb_capacity), Ship_rec::bomb_slot_count);
    // Both bounds matter: a count of 5 with capacity 3 fills three slots. Filling starts at slot
    // 0, as Get_bomb_count expects.
    for (int i = 0; i < count && i < capacity; ++i) {
        int kind = 1;
        if (roll_kinds) {
            const int r = Rand_upto(100);
            // Of the 101 rolls, 50 give kind 1, 20 give kind 4, 20 give kind 3 and 11 give kind 2.
            // Without roll_kinds no random number is drawn.
            kind = r < 50 ? 1 : r < 70 ? 4 : r < 90 ? 3 : 2;
        }
        s.bomb[static_cast<std::size_t>(i)] = kind;
    }
}

void Player_control::Clamp_resources() {
    Ship_rec& s = *ship;
    s.power = std::clamp(s.power, 0, power_full);
    // Pick_up_item adds to this count without a cap, so the ceiling is applied here. point_total
    // is left uncapped.
    s.point_stage = std::min(s.point_stage, 9999);
    s.score = std::clamp(s.score, 0, score_max);
}
