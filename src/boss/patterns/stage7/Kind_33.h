#pragma once
// The devices of boss kind 33, the gambler: face bolts (cards that flip as they fly), dice (tiles that
// tumble, come to rest on a face and then play that face's attack) and the orbs a face-0 die leaves,
// which throw off rings of sparks. The phases of the kind share them.
#include "boss/patterns/Pattern_kit.h"

namespace kind33 {

using namespace pattern_kit;

inline constexpr int Bolt_graphic = 81;
inline constexpr int Die_graphic = 80;
inline constexpr int Orb_graphic = 54;
inline constexpr int Spark_kind = 99;

// The sound slots the kind plays.
inline constexpr int Sound_shot = 39;
inline constexpr int Sound_shot_2 = 40;
inline constexpr int Sound_laser_0 = 6;
inline constexpr int Sound_laser_1 = 7;
inline constexpr int Sound_laser_2 = 8;
inline constexpr int Sound_burst = 11;
inline constexpr int Sound_charge = 55;
inline constexpr int Sound_dice = 84;

// Laser states of the dice.
inline constexpr int Rolling = 10;
inline constexpr int Beam_state = 11;

// Bullet states the orb scan steers.
inline constexpr int Orb_state = 1;
inline constexpr int Ellipse_state = 3;

// The one difficulty this kind treats apart; the hardest level plays the easy-level values.
inline bool Raw4(const Boss_control& b) { return b.difficulty == 4; }

// A card face 0..9, drawn after the object's value.
inline int Face() { return Rand_upto(9); }

// Per-bullet scratch value (the curl flag, the place in a ring, the orb's spin sense).
inline float& Work(Bullet_rec& r) { return r.work3; }

// The card opens, closes and opens again mirrored every 80 frames.
inline void Flip(Laser_rec& l) { l.width = static_cast<float>(50.0 * std::sin(l.frame * Pi / 40.0)); }

// A face bolt at (x, y): value first, then its face.
Laser_rec& Face_bolt(Boss_control& b, float x, float y, double angle, float speed);

// The rows in which the dice of phase 1 and of phase 5 differ.
struct Die_rules {
    float speed_loss;
    bool angle_first;      // the course draw turns the tile before it bends the course
    double course_spread;  // bound of the course bend
    bool rest_from_aux3;   // the face at rest is the volley's face, else a fresh draw
    bool phase5_turn;      // face 1's turn pi/(133 - 2a) then pi/13, else pi/(2(65 - a)) then pi/10
    int pair_every;        // face 1's pairs every this many frames
    float pair_speed0, pair_speed_rate;
    float side_speed0, side_speed_rate, side_speed_late;
    int first_attack = 1;  // the state of face 0's attack; face f plays first_attack + f
    int beam_state = Beam_state;
    int orb_state = Orb_state;
};

Die_rules Phase1_dice();
Die_rules Phase5_dice();

// A rolling die at body 1's position along course, its tile turned by tile_angle (the caller draws
// both in its own order, then the value is drawn here).
Laser_rec& Die(Boss_control& b, double course, double tile_angle, float speed, float hit_ratio);

// One frame of every die, its beams included.
void Die_scan(Boss_control& b, const Die_rules& k);

// One frame of a die's attack or beam; false when the laser is neither.
bool Die_attack(Boss_control& b, int i, Laser_rec& l, const Die_rules& k);

// One frame of an orb; the survival phase writes its spark directions with the ring's turn last.
void Orb_step(Boss_control& b, int i, Bullet_rec& r, bool turn_last);

// One frame of every orb and ellipse bullet.
void Orb_scan(Boss_control& b);

// The volley a face bolt of face 0..8 fires from where it stands; face 9 fires rings instead.
void Face_volley(Boss_control& b, int i, const Laser_rec& bolt, int state);

// One frame of a die that bounces about the field under gravity (phases 10 and 14).
void Falling_die(Laser_rec& l, float w, float h);

// Such a die thrown from body 1: its drift x and y drawn first, then its tile angle and its value.
Laser_rec& Thrown_die(Boss_control& b, int state);

// The edge rebound of a rolling die: each side tested on its own, in this order.
void Rebound(Laser_rec& l, float w, float h);

// A laser that is not a device: a guide line, a line of the grid, the centre line; harmless, never
// culled, its value drawn last.
Laser_rec& Line(Boss_control& b, float x, float y, double angle, float width, int state = 1);

// A reel of the slot machine at (x, y): a face bolt standing upright that starts with no length.
Laser_rec& Reel_at(Boss_control& b, float x, float y, int state);

// A reel coming to rest at 4/10 of its cycle: on the jackpot face, or on a fresh draw when the
// chance misses.
void Reel_stop(Laser_rec& l, bool r4, int jackpot);

// A coin popped from a reel (drift x, drift y, value, then a start age of -10 .. 10), and its frame:
// gravity and a flip through its three pictures every 4 frames.
void Coin(Boss_control& b, const Laser_rec& reel, int grace);
void Coin_step(Bullet_rec& r);

// The face-9 bolt's ring of ten at age a; the first draw only keeps the sequence.
void Face_ring(Boss_control& b, const Laser_rec& bolt, int a, int state);

}  // namespace kind33
