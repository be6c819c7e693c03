// Firing routines of ship types 3 and 4, which fire from the ship and from its two options.
#include <cmath>

#include "player/Player_control.h"
#include "player/Player_weapons.h"
#include "core/Random.h"

using weapons::pi;
using weapons::Value_kind;

namespace {

// Takes a fresh shot from the pool and fills in its place and heading alone; the caller must set
// speed, graphic, alpha and value through the returned reference.
Bullet_rec& new_shot(Player_control& pc, float x, float y, double angle) {
    Bullet_rec& b = pc.shots->Rec(static_cast<int>(pc.Spawn_shot()));
    b.pos->x = x;
    b.pos->y = y;
    b.angle = angle;
    return b;
}

// Every shot of ship type 3 looks and flies the same; only place, angle and value differ.
void type3_shot(Player_control& pc, float x, float y, double angle, std::int32_t value) {
    Bullet_rec& b = new_shot(pc, x, y, angle);
    b.graphic = 63;
    b.speed = 30.0f;
    b.draw_mode = 1.0f;
    b.alpha = 50.0f;
    b.value = value;
}

// Firing is tied to the ship's frame counter, one volley at frames 0, 5, 10 and so on. Focus
// changes the spacing of the side pair and the angle of the diagonals, not the timing or the
// values.
void type3(Player_control& pc, bool focused) {
    Ship_rec& s = *pc.ship;
    const std::int32_t f = s.frame, p = s.power;
    if (f % 5 != 0) return;
    const std::int32_t ship_v = weapons::shot_value(Value_kind::type3_ship, p);
    const std::int32_t option_v = weapons::shot_value(Value_kind::type3_option, p);
    const float side = focused ? 10.0f : 20.0f;
    // Straight up is -pi/2. Focused, k = 0 and 1 give -120 and -60 degrees, 30 off vertical;
    // otherwise -45 and -135, 45 off.
    auto diagonal = [focused](int k) { return focused ? -2 * pi / 3 + k * pi / 3 : -pi / 4 - k * pi / 2; };

    // Five shots from the ship, then three rows from each option in turn.
    auto volley = [&](float x, float y, std::int32_t value, std::int32_t from) {
        // The rows open at from, from + 10000 and from + 20000: power 0, 10000 and 20000 for the
        // ship, 30000, 40000 and 50000 for an option.
        if (p < from) return;
        type3_shot(pc, x, y, -pi / 2, value);
        if (p >= from + 10000)
            for (int k = 0; k < 2; ++k) type3_shot(pc, x - side + 2 * side * k, y, -pi / 2, value);
        if (p >= from + 20000)
            for (int k = 0; k < 2; ++k) type3_shot(pc, x, y, diagonal(k), value * 2);
    };
    volley(s.pos->x, s.pos->y, ship_v, 0);
    // The size test keeps the index in range while fewer than two options exist.
    for (std::size_t u = 0; u < 2 && u < pc.options.size(); ++u)
        volley(pc.options[u]->x, pc.options[u]->y, option_v, 30000);
}

}  // namespace

void Player_control::Shot_type3() { type3(*this, false); }
void Player_control::Shot_type3_focus() { type3(*this, true); }

// The ship's shots keep a 5-frame rhythm, while the option shots have no frame test and come with
// each call.
void Player_control::Shot_type4() {
    Ship_rec& s = *ship;
    const std::int32_t f = s.frame, p = s.power;
    const int step = weapons::power_step(p);
    const std::int32_t ship_v = weapons::shot_value(Value_kind::type4_ship, p);
    const std::int32_t option_v = weapons::shot_value(Value_kind::type4_option, p);

    // The ship's shots start at rest; their tags speed them up and spread them.
    auto resting = [&](float vx, float alpha, int tag) {
        Bullet_rec& b = new_shot(*this, s.pos->x, s.pos->y - 50.0f, -pi / 2);
        b.speed = 0.0f;
        b.vel->x = vx;
        b.vel->y = 0.0f;
        b.graphic = 64;
        b.draw_mode = 1.0f;
        b.alpha = alpha;
        b.state = tag;
        b.value = ship_v;
    };
    if (f % 5 == 0) {
        resting(0.0f, 20.0f, 1);
        // Step 2 stays at the single centre shot. Steps 1, 3 and 4 fire three, and step 5 fires
        // five with sideways speeds 0, 1, -1, 2 and -2, each with its own tag.
        if (step == 1 || step >= 3)
            for (int k = 0; k < 2; ++k) resting(static_cast<float>(1 - 2 * k), 10.0f, 2 + k);
        if (step == 5)
            for (int k = 0; k < 2; ++k) resting(static_cast<float>(2 - 4 * k), 10.0f, 4 + k);
    }

    // Indexes options without a check, so u must stay below n. The random height is up to 15
    // either way.
    auto option_shot = [&](std::size_t u, float dx) {
        const int r = Rand_sym_int(15);
        Bullet_rec& b = new_shot(*this, options[u]->x + dx, options[u]->y + static_cast<float>(r), -pi / 2);
        b.speed = 30.0f;
        b.graphic = 46;
        b.colour = 2;
        b.draw_mode = 1.0f;
        b.alpha = 40.0f;
        b.value = option_v;
    };
    const std::size_t n = options.size() < 2 ? options.size() : 2;
    if (p >= 20000)
        for (std::size_t u = 0; u < n; ++u) option_shot(u, 0.0f);
    // Adds to the centre shots above: with two options, power 45000 gives 2 + 4 = 6 shots a call.
    if (p >= 40000)
        for (float dx : {-20.0f, 20.0f})
            for (std::size_t u = 0; u < n; ++u) option_shot(u, dx);
}
