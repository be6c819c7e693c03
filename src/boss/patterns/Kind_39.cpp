// The test boss (kind 39): one routine in all four phase slots, which piles still bullets on the
// centre of the play area and draws nothing from the generator.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

void Boss_control::Pattern_39() {
    if (body1->t % 60 != 0) return;
    Bullet_rec& r = Fire(*this, 84).r;
    r.speed = 0.0f;
    r.state = 0;
    r.colour = 0;
    r.pos->x = play_w * 0.5f;
    r.pos->y = play_h * 0.5f;
    r.value = Bullet_value();
}
