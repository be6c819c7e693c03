#pragma once
// The devices every boss pattern routine is built from: firing with the value rules, rings, streams,
// the pool walks, the spawn flash and the sound request, aiming, the random-point move and the orbs'
// flicker. Each helper makes exactly the random draws, in the order, that the routine would make written
// out in its own body, so a routine may use a helper or not without changing a replay.
//
// Rules every routine keeps (a replay repeats the run's random sequence, so these are behaviour):
// - A routine that wants a bare generator number (0..n) takes it from Rand_upto: 0 and no draw while
//   loads are pending, exactly as the other random helpers behave. The colour fallbacks follow from it
//   (kind 0 phase 3 colour 3, kind 2 phase 3 colour 0, kind 3 phase 1 colour 1).
// - The random helpers keep their ordered clamp: a negative bound gives -a, and later kinds rely on it.
// - A loop that redraws a point until it fits stops after 1000 tries and keeps the last point, as the
//   random-point move does; with live draws it never gets that far, and while loads are pending every
//   draw is 0, which would otherwise never end.
// - Values a routine keeps from frame to frame for one phase live in body 1's work values (the phase
//   start clears them) or in its objects. A value that has to outlive the phase is a member of its
//   kind's part of the boss's `kept` values (Pattern_state), reset at the frame its routine names and
//   at every fight's start (`Boss_control::Start_boss`), so neither a restarted phase nor a second
//   fight sees what an earlier one left; no routine keeps a function-local static. A slot index kept
//   there that names no slot of the pool gives a debug line and a record of no slot, never a fault.
// - Two random draws never share one expression: each is drawn into a named local first, in the order
//   the routine lists them.
// - Formulas are evaluated left to right as written: "b + 2 pi i / n" is b + ((2 pi x i) / n), with
//   the integers converted where they meet a double; angles are doubles, speeds and sizes floats.
//   Where a fraction is also given as its decimal (2 pi / 100 as 0.06283185307178, 2 pi / 500 as
//   0.012566370614356), that decimal is the one constant the routine multiplies by, in the fraction's
//   place ("a x 2 pi / 100" is 0.06283185307178 x a); a fraction given only as a formula is worked out
//   left to right. The two orders can differ in the last bit, and a replay keeps every bit.
#include <cmath>

#include "boss/Boss_control.h"
#include "boss/Boss_control_detail.h"
#include "core/Random.h"
#include "core/m_MATH.h"
#include "effects/Effect_main.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "services/Sound_control.h"

namespace pattern_kit {

// The game's pi and what is derived from it; never the full double value.
inline constexpr double Pi = boss_detail::Pi;
inline constexpr double Two_pi = 6.283185307178;
inline constexpr double Half_pi = 1.5707963267945;

// The effect kind of the small flash where a bullet or laser appears.
inline constexpr int Spawn_flash_kind = 11;

// A bullet just fired: its slot (the name it keeps until removed) and its record.
struct Shot {
    int i;
    Bullet_rec& r;
};

// A laser just spawned.
struct Beam {
    int i;
    Laser_rec& r;
};

inline Boss_body& Boss(Boss_control& b) { return *b.body1; }
inline Float_pair Boss_at(const Boss_control& b) { return *b.body1->pos; }

// Where the player stands; (0, 0) before the stage has bound the aim.
inline Float_pair Player_at(const Boss_control& b) {
    return b.aim_target != nullptr ? *b.aim_target : Float_pair{};
}

// A bullet of the boss pool at body 1's position, with the fire values (angle 0, speed 1, value
// 10000, state 0, colour 0, no grace); the volley writes the rest.
inline Shot Fire(Boss_control& b, int graphic) {
    const int i = b.bullets->Fire_bullet(b.body1->pos->x, b.body1->pos->y, graphic);
    return {i, b.bullets->Rec(i)};
}

// A bullet shed by another: fired at the boss, then moved onto its parent, dy pixels lower.
inline Shot Shed(Boss_control& b, int graphic, const Bullet_rec& parent, float dy = 0.0f) {
    const float x = parent.pos->x, y = parent.pos->y + dy;
    Shot s = Fire(b, graphic);
    s.r.pos->x = x;
    s.r.pos->y = y;
    return s;
}

// A laser with the spawn values; its speed is what the slot's last laser had, so write it.
inline Beam Spawn_laser(Boss_control& b) {
    const int i = b.lasers->Spawn();
    return {i, b.lasers->Get_laser(i)};
}

// A bullet fired at the boss and moved onto a point (the fire values as Fire gives them).
inline Bullet_rec& Fire_onto(Boss_control& b, int graphic, float x, float y) {
    Bullet_rec& r = Fire(b, graphic).r;
    r.pos->x = x;
    r.pos->y = y;
    return r;
}

// A still laser of picture `graphic` at a point, pointing right, not hitting yet; its hit ratio, state,
// blend, protection, value and colour are the caller's.
inline Laser_rec& Still_laser(Boss_control& b, int graphic, float x, float y, float length, float width) {
    Laser_rec& l = Spawn_laser(b).r;
    l.graphic = graphic;
    l.pos->x = x;
    l.pos->y = y;
    l.length = length;
    l.width = width;
    l.angle = 0.0;
    l.speed = 0.0f;
    l.hits_on = 0;
    return l;
}

// The finish of a plainly drawn beam, one the player may cancel unless protected: its state, a random
// value (one draw), no colour of its own.
inline Laser_rec& Plain_beam(Boss_control& b, Laser_rec& l, int state, int is_protected = 0) {
    l.state = state;
    l.draw_mode = 0.0f;
    l.is_protected = is_protected;
    l.value = b.Random_bullet_value();
    l.colour_override = 0;
    return l;
}

// The alternating value: the boss's bullet value, 10000 more when the counter is even.
inline int Alt_value(const Boss_control& b, int counter) {
    return b.Bullet_value() + (counter % 2 == 0 ? 10000 : 0);
}

// A ring's random base angle, one draw before its first object.
inline double Ring_base() { return Rand_sym_double(Two_pi); }

// Direction i of a ring of n about the base angle.
inline double Ring_angle(double base, int i, int n) { return base + Two_pi * i / n; }

// Bullet k of a stream that draws out into a line: speed s + k d.
inline float Stream_speed(float s, int k, float d) { return s + static_cast<float>(k) * d; }

// The spawn flash at a point, in the colour the volley gave its object (the boss update recolours the
// object itself before it is drawn, so only the flash shows that colour).
inline void Flash(float x, float y, int colour) {
    Singleton<Effect_main>::Get().Enter(Spawn_flash_kind, x, y, 1.0, static_cast<double>(colour), 0.0, 0.0);
}
inline void Flash(const Bullet_rec& r) { Flash(r.pos->x, r.pos->y, r.colour); }
inline void Flash(const Laser_rec& r) { Flash(r.pos->x, r.pos->y, r.colour); }

// A sound effect for the end of the frame; several requests of one slot in a frame play it once.
inline void Sound(int slot) { Singleton<Sound_control>::Get().Play_se(slot, 255); }

// Visits every live bullet that is not frozen, from slot 0 up to the highest used index. The bound is
// read again before every slot, so a bullet the step fires into a higher slot is visited in the same
// walk (at age 0) and one fired into a lower slot waits for the next frame.
template <class Step>
void Walk_bullets(Boss_control& b, Step&& step) {
    for (int i = 0; i <= b.bullets->Highest_used(); ++i) {
        Bullet_rec& r = b.bullets->Rec(i);
        if (r.active <= 0 || r.frozen == 1) continue;
        step(i, r);
    }
}

// The same over the lasers whose active flag is 1.
template <class Step>
void Walk_lasers(Boss_control& b, Step&& step) {
    for (int i = 0; i <= b.lasers->Get_top_index(); ++i) {
        Laser_rec& r = b.lasers->Get_laser(i);
        if (r.active != 1) continue;
        step(i, r);
    }
}

// The angle from a point to the player, rounded through float as every aim of the game is; 0 (to the
// right) when the player stands on the point.
inline double Aim_from(const Boss_control& b, float x, float y) {
    const Float_pair p = Player_at(b);
    return static_cast<double>(Atan2_float(p.y - y, p.x - x));
}
inline double Aim_from_boss(const Boss_control& b) { return Aim_from(b, b.body1->pos->x, b.body1->pos->y); }

// The random-point move of the boss: up to 1000 tries of one Rand_sym_double(pi) each; -1 and no move
// when no point at that distance lies in the box.
inline int Random_move(Boss_control& b, float x0, float y0, float x1, float y1, float distance, int frames) {
    return Start_random_move(x0, y0, x1, y1, distance, frames, *b.body1);
}

// The orbs' changing colours from a base age A: four colours cycling every 7 frames, a flash through
// colours 4 to 7 at A, A + 3, A + 6 and A + 9, then the upper four cycling; between those ages the
// last value stays.
inline void Flicker(Bullet_rec& r, int base_age) {
    const int age = r.frame;
    if (age < base_age) {
        r.colour_override = (age / 7) % 4;
    } else if (age >= base_age + 12) {
        r.colour_override = (age / 7) % 4 + 8;
    } else {
        const int k = age - base_age;
        if (k % 3 == 0) r.colour_override = 4 + k / 3;
    }
}

}  // namespace pattern_kit

// ---------------------------------------------------------------- stage 2 (kinds 4 to 8)
namespace pattern_kit {

// The direction from the target of body 1's latest move back to where it started (0 when the two
// coincide). The move record outlives its move, so this stays the last hop's line until a new move
// starts, a failed hop included.
inline double Hop_direction(const Boss_control& b) {
    const Body_mover_rec& m = *b.body1->mover;
    return std::atan2(m.start_y - static_cast<double>(m.target_y),
                      m.start_x - static_cast<double>(m.target_x));
}

// The hop with a random reach: the distance is drawn first (base + up to 50 either way), then the
// random-point move's tries.
inline int Hop(Boss_control& b, float base, float x0, float y0, float x1, float y1, int frames) {
    const float reach = Rand_sym_float(50.0f);
    return Random_move(b, x0, y0, x1, y1, base + reach, frames);
}

}  // namespace pattern_kit
