// Firing: the bullets of the enemies, their value and the aim towards the player.
#include <algorithm>
#include <cmath>

#include "enemy/Enemy_control.h"
#include "field/P_Bullet.h"
#include "core/m_MATH.h"

namespace {

// What the difficulty adds to every enemy bullet's value; 4 is not on the line of 0-3.
constexpr int difficulty_value[6] = {30000, 46666, 63332, 79998, 63332, 129996};

double aim(float from_x, float from_y, const Float_pair& to) {
    const float dx = to.x - from_x, dy = to.y - from_y;
    return Atan2_float(dy, dx);
}

const Float_pair no_target{};

}  // namespace

const Float_pair& Enemy_control::Target() const { return aim_target ? *aim_target : no_target; }

int Enemy_control::Fire_bullet(float x, float y, int graphic, int colour, int owner) {
    const int n = bullets->Fire_bullet(x, y, graphic, colour, owner);
    Bullet_rec& b = bullets->Rec(n);
    b.work1 = 0.0f;
    b.work2 = 0.0f;
    return n;
}

int Enemy_control::Fire_from_enemy(unsigned i) {
    const Enemy_rec& e = Rec(i);
    return Fire_bullet(e.pos->x, e.pos->y, e.bullet_graphic, e.bullet_colour, static_cast<int>(i));
}

int Enemy_control::Bullet_value() const {
    int v = 0;
    for (int id : stage_events) {
        if (id >= 10 && id <= 13) v += (id - 9) * 10000;
    }
    return v + difficulty_value[std::clamp(difficulty, 0, 5)];
}

double Enemy_control::Angle_bullet_to_player(unsigned b) {
    const Bullet_rec& r = bullets->Rec(static_cast<int>(b));
    return aim(r.pos->x, r.pos->y, Target());
}

double Enemy_control::Angle_enemy_to_player(unsigned i) {
    const Enemy_rec& e = Rec(i);
    return aim(e.pos->x, e.pos->y, Target());
}
