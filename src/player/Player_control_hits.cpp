/*
 * Answers the collision and damage questions about the ship and its attacks, and carries out the
 * dodge, the aimed shot and the drains. The circle builders join a position with a radius from the
 * value rows or a fixed number, and the Make_ group shares one scratch circle. The damage queries
 * multiply a base by the upgrade factor and Hit_multiplier, then cut to a whole number. The shield
 * drains write the same gauge, stock, timers and state that taking damage and refilling work on.
 */
#include <algorithm>
#include <cmath>

#include "data/Player_Upgrade.h"
#include "effects/Effect_main.h"
#include "core/m_ASync.h"
#include "field/Delete_en.h"
#include "platform/Rnd.h"
#include "platform/Sys.h"
#include "player/Player_control.h"
#include "core/Random.h"
#include "services/Sound_control.h"

namespace {

const Player_Upgrade& up() { return Singleton<Player_Upgrade>::Get(); }
bool flag(int n) { return up().Get_flag(n) != 0; }
void se(int slot) { Singleton<Sound_control>::Get().Play_se(slot, 255); }
bool loads_pending() { return Singleton<m_ASync>::Get().loads_pending != 0; }

constexpr double pi = 3.141592653589;

}  // namespace

// --- circles

namespace {
// Destroys the circle held before, so a pointer from an earlier Make_ call dangles after the next
// one. Copy the values out if two of these circles are needed at once.
Point_obj* replace(std::unique_ptr<Point_obj>& slot, float x, float y, float r) {
    slot = std::make_unique<Point_obj>(x, y, r);
    return slot.get();
}
// Writes into the caller's circle, so unlike the scratch circle several results can be held
// together. The caller keeps ownership and must pass a circle with its centre allocated.
Point_obj* fill(Point_obj* out, float x, float y, float r) {
    *out->centre = Float_pair{x, y};
    out->r = r;
    return out;
}
}  // namespace

Point_obj* Player_control::Make_hit_circle() {
    return replace(work_circle, ship->pos->x, ship->pos->y, hit_r[Type_index()]);
}

// Reflects the ship across the vertical middle of the play area: with play_w 400, x 100 becomes
// 300.
Point_obj* Player_control::Make_mirror_circle() {
    return replace(work_circle, play_w - ship->pos->x, ship->pos->y, hit_r[Type_index()]);
}

Point_obj* Player_control::Make_graze_circle() {
    return replace(work_circle, ship->pos->x, ship->pos->y, graze_r[Type_index()]);
}

Point_obj* Player_control::Make_item_circle() {
    return replace(work_circle, ship->pos->x, ship->pos->y, item_r[Type_index()]);
}

// The coordinates and radius are passed by value, so they are read before the scratch circle is
// replaced. The upgrade scales only this returned radius.
Point_obj* Player_control::Make_shot_circle(int i) {
    const Player_Upgrade& u = up();
    const Point_obj* c = shots->Make_hit_circle(i);
    return replace(work_circle, c->centre->x, c->centre->y, c->r * u.Value(u.shot_radius));
}

Point_obj* Player_control::Zone_circle_a(Point_obj* out_circle) {
    return fill(out_circle, zones[0]->x, zones[0]->y, 20.0f);
}

Point_obj* Player_control::Zone_circle_b(Point_obj* out_circle) {
    return fill(out_circle, zones[1]->x, zones[1]->y, 80.0f);
}

Point_obj* Player_control::Zone_circle_c(Point_obj* out_circle) {
    // The radius swings with the zone's ticks: 80 at 0, 40 near 166, about 0 at 333 and 80 again
    // at 666.
    const float r = static_cast<float>(40.0 + 40.0 * std::cos(zones[2]->ticks * pi / 333.0));
    return fill(out_circle, zones[2]->x, zones[2]->y, r);
}

Point_obj* Player_control::Satellite_circle(Point_obj* out_circle) {
    return fill(out_circle, sat_pos->x, sat_pos->y, 25.0f);
}

// --- actions

void Player_control::Remove_shot(int i) { shots->Remove_unless_protected(i); }

// Comparing squares avoids a square root, and circles that just touch count: radii 30 and 40 with
// centres 70 apart give 4900 <= 4900.
bool Player_control::Bomb_circle_hits(const Point_obj& circle) const {
    const float dx = bomb_circle->centre->x - circle.centre->x;
    const float dy = bomb_circle->centre->y - circle.centre->y;
    const float r = bomb_circle->r + circle.r;
    return dx * dx + dy * dy <= r * r;
}

// --- damage queries

namespace {
// A critical hit: e in [-1, 1] below the critical factor in size triples the damage.
float critical_roll(float x, float y) {
    const Player_Upgrade& u = up();
    const double e = Rand_sym_double(1.0);
    // The comparison is strict, so a factor of 0 gives no critical. Asking for the damage also
    // plays the sound and effect, so each call should stand for one real hit.
    if (std::fabs(e) < u.Value(u.critical)) {
        Singleton<Sound_control>::Get().Play_se(81, 255);
        Singleton<Effect_main>::Get().Enter(105, x, y);
        return 3.0f;
    }
    return 1.0f;
}
}  // namespace

// The fraction is dropped once, after all factors: a value of 100 with upgrade 1.0, no streak and
// a critical gives 300.
int Player_control::Shot_damage(int i, float x, float y) {
    const Player_Upgrade& u = up();
    const float m = Hit_multiplier() * critical_roll(x, y);
    return static_cast<int>(static_cast<float>(shots->Rec(i).value) * u.Value(u.shot_damage) * m);
}

int Player_control::Laser_damage(int i, float x, float y) {
    const Player_Upgrade& u = up();
    const float m = Hit_multiplier() * critical_roll(x, y);
    return static_cast<int>(static_cast<float>(lasers->Get_laser(i).value) * u.Value(u.shot_damage) * m);
}

// The second pick chooses the formula. At power 10000, before the common factors, case 0 gives
// 29000 and case 2 about 18333. Case 1 divides in whole numbers, 1428 + 3000 = 4428, then
// multiplies by 40. No critical is rolled here.
int Player_control::Bomb_damage() {
    const Player_Upgrade& u = up();
    const float e = u.Value(u.shot_damage);
    const int p = ship->power;
    const float pf = static_cast<float>(p);
    const float D = Difficulty_factor();
    const float s = ship->bomb_power;
    const float m = Hit_multiplier();
    switch (pick2) {
    case 0:
        return static_cast<int>(e * (pf / 2.5f + 25000.0f) * D * s * m);
    case 1:
        if (!flag(5)) return 0;
        return static_cast<int>(e * static_cast<float>(p / 7 + 3000) * D * s * 40.0f * m);
    case 2:
        return static_cast<int>(e * (pf / 3.0f + 15000.0f) * D * s * m);
    case 12:
    case 13:
    case 14:
        return static_cast<int>(e * (pf / 0.75f + 15000.0f) * D * s * m);
    default:
        Sys_Print_debug(L"自機の種類が異常です\n");
        return 0;
    }
}

// Only second pick 1 has a beam. At power 10000 the base is 65000, and bomb_power takes no part in
// it, unlike in Bomb_damage.
int Player_control::Beam_damage() {
    if (pick2 != 1) {
        Sys_Print_debug(L"自機の種類が異常です\n");
        return 0;
    }
    const Player_Upgrade& u = up();
    const float pf = static_cast<float>(ship->power);
    return static_cast<int>(u.Value(u.shot_damage) * (pf * 1.5f + 50000.0f) * Difficulty_factor() * Hit_multiplier());
}

// --- dodge

void Player_control::clamp_to_play(float& x, float& y) const {
    // Positions are relative to the play area, so they are shifted to the rectangle's coordinates,
    // clamped and shifted back: left 30, right 430 and x 410 go 440, 430, 400.
    x = std::clamp(play_rect->left + x, play_rect->left, play_rect->right) - play_rect->left;
    y = std::clamp(play_rect->top + y, play_rect->top, play_rect->bottom) - play_rect->top;
}

// Moves the ship and returns 1 if a free spot is found, otherwise leaves it in place and returns
// 0. The predicate tells whether a trial circle still touches the threat.
template <class Hit>
std::uint8_t Player_control::try_dodge(Hit&& touches) {
    if (!(flag(4) && (ship_type == 1 || pick3 == 1)) || loads_pending()) return 0;
    // The roll runs from 0 to 100, so 40 of its 101 values end the attempt. Ships other than type
    // 1 must pass a second roll with the same odds.
    if (Rnd_Get(100) <= 39) return 0;
    if (ship_type != 1 && Rnd_Get(100) < 40) return 0;
    const double b = Rand_sym_double(6.283185307178);
    const Player_Upgrade& u = up();
    // The jump reaches just past the ship's graze ring, which a threat touching the hit circle lies
    // within; the ship type has no separate distance row.
    const float dist = graze_r[Type_index()] * u.Value(u.movement);
    const float r = hit_r[Type_index()];
    // Tries eight directions 45 degrees apart from a random start and takes the first free one.
    // The clamp comes before the test, so the spot tested is the spot where the ship lands, even
    // if a wall shortens the jump.
    for (int k = 0; k < 8; ++k) {
        const double a = k * pi / 4.0 + b;
        float cx = static_cast<float>(ship->pos->x + dist * std::cos(a));
        float cy = static_cast<float>(ship->pos->y + dist * std::sin(a));
        clamp_to_play(cx, cy);
        const Point_obj test(cx, cy, r);
        if (!touches(test)) {
            *ship->pos = Float_pair{cx, cy};
            se(66);
            return 1;
        }
    }
    return 0;
}

std::uint8_t Player_control::Try_dodge_circle(const Point_obj& threat) {
    return try_dodge([&threat](const Point_obj& c) { return Hit_circle_circle(c, threat); });
}

std::uint8_t Player_control::Try_dodge_quad(const Quad_shape& threat) {
    return try_dodge([&threat](const Point_obj& c) { return Hit_circle_quad(threat, c); });
}

// --- answering shot

void Player_control::Fire_shot_at(int graphic, int colour, const Float_pair& target) {
    const int i = static_cast<int>(Spawn_shot());
    Bullet_obj& h = shots->Get_bullet(i);
    const Ship_rec& s = *ship;
    // atan2 takes the vertical difference first. A target exactly on the ship gives angle 0
    // instead of an error.
    const double a = std::atan2(static_cast<double>(target.y - s.pos->y), static_cast<double>(target.x - s.pos->x));
    h.Fire(s.pos->x, s.pos->y, a, 20.0f, graphic);
    Bullet_rec& b = *h.rec;
    b.owner = 0;
    b.colour = colour;
    b.draw_mode = 0.0f;
    const float D = Difficulty_factor();
    // The cast comes before the 30, so the value is a multiple of 30: power 9000 with both factors
    // at 1 gives 10000, then 300000.
    b.value = static_cast<int>(s.bomb_power * ((static_cast<float>(s.power) / 3.0f + 7000.0f) * D)) * 30;
    // A negative radius stands for "use the graphic's own". Whichever is used, the result is at
    // least 20.
    const float r = b.radius < 0.0f ? shots->Radius_of_graphic(graphic) : b.radius;
    b.radius = std::max(r, 20.0f);
}

// --- drains of the stage events

void Player_control::Drain_hp(int n, std::uint8_t mark) {
    Ship_rec& s = *ship;
    // A drain cannot kill: 300 HP less 500 leaves 1. The subtraction is done in 64 bits so that it
    // cannot overflow.
    s.hp = static_cast<int>(std::max<std::int64_t>(static_cast<std::int64_t>(s.hp) - n, 1));
    if (mark) s.exposed = 1;
}

// The refill timers are the frames since damage and the refilling flag: a drain restarts the wait.
void Player_control::Drain_shield_gauge(int n) {
    Ship_rec& s = *ship;
    if (s.shield_gauge > 0 && s.shield_stock <= Shield_stock_limit()) {
        // The floor of 1 keeps this drain from emptying the gauge, so it never costs a stock.
        s.shield_gauge = std::max(s.shield_gauge - n, 1);
        s.since_damage = 0;
        s.refilling = 0;
    }
}

void Player_control::Drain_shield_stock(int n) {
    Ship_rec& s = *ship;
    if (s.state != 0) return;
    s.since_damage = 0;
    s.refilling = 0;
    // Up to the limit, n - 1 stocks go here and one more in the break below, so n = 3 turns 5 into
    // 2. Above the limit the first part is halved, and 5 becomes 3. With pick 3 and flag 10 the
    // gauge stays at 1, which skips the break and saves the stock.
    if (s.shield_stock > Shield_stock_limit()) {
        if (Any_pick(3) && flag(10)) {
            s.shield_gauge = 1;
        } else {
            s.shield_stock = std::max(s.shield_stock - (n - 1) / 2, 0);
            s.shield_gauge = 0;
        }
        se(28);
    } else {
        s.shield_stock = std::max(s.shield_stock - (n - 1), 0);
        s.shield_gauge = 0;
    }
    // An empty gauge is a broken shield: one stock, if there is one, buys a full gauge. With no
    // stock left the gauge stays at 0.
    if (s.shield_gauge <= 0) {
        s.shield_gauge = 0;
        if (s.shield_stock > 0) {
            s.shield_stock -= 1;
            s.shield_gauge = s.shield_gauge_max;
        }
        Shield_effect();
        se(29);
        Singleton<Effect_main>::Get().Enter(56, s.pos->x, s.pos->y);
        Singleton<Delete_en>::Get().Start(s.pos->x, s.pos->y, 0, 115);
    } else {
        Shield_effect();
    }
    // State 4 shuts out further stock drains and Take_damage, as both need state 0.
    state_timer = static_cast<int>(up().Get_invincibility_factor() * 50.0f);
    s.state = 4;
}
