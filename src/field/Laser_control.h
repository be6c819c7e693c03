#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Area_rect.h"
#include "core/Move_obj.h"
#include "core/m_MATH.h"

// One laser: a picture stretched over a rectangle of width across and length along its angle.
// Of the head: frame is the age, angle2 a spare angle kept in [0, 2 pi), state the routine's tag.
// A free laser travels along move_angle while use_move_angle is set, else along angle.
struct Laser_rec : Move_obj {
    std::unique_ptr<Quad_shape> draw_quad = std::make_unique<Quad_shape>();
    std::unique_ptr<Quad_shape> hit_quad = std::make_unique<Quad_shape>();
    // A record the pool has just made holds 0.6, but no laser ever shows it: every spawn writes 0.5
    // (the laser's own default) and Spawn_at 0.6 before the record goes live, so the two values never
    // meet and neither is changed.
    float hit_ratio = 0.6f;
    std::uint8_t hits_on = 1;
    std::int32_t aux0 = 0;
    float width = 0.0f;
    float length = 0.0f;
    double move_angle = 0.0;
    std::uint8_t use_move_angle = 0;  // free: move along move_angle; anchored: keep its own angle
    // Per-laser values of the routines (also called memo_a, memo_b, memo_c): a spawn clears
    // aux1-aux3, which routines may read on a fresh laser; aux4 and aux5 keep what the slot's last laser
    // left, like speed, so a routine writes them before it reads them. The pool never reads any of them.
    float aux1 = 0.0f, aux2 = 0.0f, aux3 = 0.0f;
    float aux4 = 0.0f, aux5 = 0.0f;
    std::uint8_t grazed = 0;
    std::uint8_t orbit = 0;  // anchored
    float anchor_x = 0.0f, anchor_y = 0.0f;
    double orbit_angle = 0.0;
    float orbit_radius = 0.0f;
    std::int32_t value = 10000;
    std::uint8_t burst_mark = 0;
    std::int32_t colour_override = -1;
    // Read by the enemy manager's laser behaviours: entry 400 + kind, the quarter turn the beam
    // starts from, and the divisor of pi that it turns by each frame.
    std::int32_t kind = 0;
    std::int32_t step = 0;
    float turn_divisor = 0.0f;
};

class Laser_control {
public:
    explicit Laser_control(Area_rect* play_rect);
    ~Laser_control();
    Laser_control(const Laser_control&) = delete;
    Laser_control& operator=(const Laser_control&) = delete;

    int Find_free_slot();
    int Spawn();
    int Spawn_graphic(int graphic);
    int Spawn_at(float x, float y, double angle, float width, float length);
    // An index outside the pool names no laser: it writes a debug line and gives the stand-in (below).
    Laser_rec& Get_laser(int i) {
        return i >= 0 && static_cast<std::size_t>(i) < lasers.size() ? *lasers[static_cast<std::size_t>(i)]
                                                                     : Outside(i);
    }
    int Get_top_index() const { return highest_used; }
    void Set_damage_colour(int i);
    void Deactivate_all();
    void Remove(int i);
    void Update();
    void Draw();
    void Clear();

private:
    Area_rect* play_rect;
    float play_w, play_h;
    std::vector<std::unique_ptr<Laser_rec>> lasers;
    int highest_used = -1;
    // A record of no slot, made new at every bad index: what its caller writes goes nowhere and no
    // walk of the pool reaches it.
    std::unique_ptr<Laser_rec> stand_in = std::make_unique<Laser_rec>();
    Laser_rec& Outside(int i);
};

// Builds the four corners of a width x length rectangle about (cx, cy) along angle.
void Laser_shape(Quad_shape& q, float cx, float cy, double angle, float width, float length);
int Rand_sym_155();
