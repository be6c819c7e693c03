/*
 * Supplies the shared tools of the boss's pattern routines: eased moves, aiming angles, bullet
 * values, hit shapes, contact bursts and the two zone circles. Run_phase ties a frame together by
 * calling the routine the phase selects and then updating the bullet and laser pools. A move is
 * set up once by Start_body_move and carried on by repeated calls of Step_body_move, with the
 * mover record holding its state in between. Contact bursts are marked entries in the same laser
 * pool the patterns use.
 */
#include <algorithm>
#include <cmath>

#include "boss/Boss_control.h"
#include "boss/Boss_control_detail.h"
#include "data/Player_Upgrade.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "platform/Sys.h"
#include "core/Random.h"
#include "core/m_MATH.h"
#include "services/Sound_control.h"

using boss_detail::Pi;

// Sets up a move that starts fast and brakes evenly. Step_body_move subtracts the travel from the
// start, so speed and deceleration take the sign of start minus target. For 100 units in 10 frames
// the speed is 200 / 10 = 20 and the deceleration 200 / 100 = 2, so step 5 stands 5 * 20 - 0.5 * 2
// * 25 = 75 units along.
void Start_body_move(float x, float y, int frames, Boss_body& body) {
    Body_mover_rec& m = *body.mover;
    m.target_x = x;
    m.target_y = y;
    m.active = 1;
    m.step = 0;
    m.steps = frames == 0 ? 1 : frames;
    const float n = static_cast<float>(m.steps);
    const float dx = 2.0f * (body.pos->x - x);
    const float dy = 2.0f * (body.pos->y - y);
    m.speed_x = dx / n;
    m.decel_x = dx / (n * n);
    m.speed_y = dy / n;
    m.decel_y = dy / (n * n);
    m.start_x = body.pos->x;
    m.start_y = body.pos->y;
}

void Step_body_move(Boss_body& body) {
    Body_mover_rec& m = *body.mover;
    const double k = m.step;
    const float nx = static_cast<float>(m.start_x - (k * m.speed_x - m.decel_x * 0.5 * k * k));
    const float ny = static_cast<float>(m.start_y - (k * m.speed_y - m.decel_y * 0.5 * k * k));
    // The row is picked by comparing with the old position, so this must stay ahead of the writes
    // to pos. A purely vertical step shares row 2 with a step to the left.
    if (nx < body.pos->x)
        body.anim_row = 2;
    else if (nx > body.pos->x)
        body.anim_row = 1;
    else
        body.anim_row = ny == body.pos->y ? 0 : 2;
    body.pos->x = nx;
    body.pos->y = ny;
    m.step += 1;
    if (m.step >= m.steps) m.active = 0;
}

int Start_random_move(float x0, float y0, float x1, float y1, float distance, int frames, Boss_body& body) {
    // Draws angles until a point at the given distance lands inside the box, edges included. If
    // 1000 draws miss, it returns -1 and leaves the mover untouched.
    for (int tries = 0; tries < 1000; ++tries) {
        const double a = Rand_sym_double(Pi);
        const double cx = body.pos->x + std::cos(a) * distance;
        const double cy = body.pos->y + std::sin(a) * distance;
        if (x0 <= cx && cx <= x1 && y0 <= cy && cy <= y1) {
            Start_body_move(static_cast<float>(cx), static_cast<float>(cy), frames, body);
            return 0;
        }
    }
    return -1;
}

void Boss_control::Run_phase() {
    const int p = body1->phase;
    // A phase outside the table and an empty table entry both fall back to Pattern_none.
    const Pattern routine = (p >= 0 && p < Phase_slots) ? phase_pattern[static_cast<std::size_t>(p)] : nullptr;
    (this->*(routine != nullptr ? routine : &Boss_control::Pattern_none))();
    bullets->Update();
    lasers->Update();
    // Counted up only after the routine has run, so a phase entered with t = 0 shows its routine
    // frame 0 first.
    body1->t += 1;
    for (int i = 0; i <= bullets->Highest_used(); ++i)
        if (bullets->Rec(i).active > 0) bullets->Set_damage_colour(i);
    for (int i = 0; i <= lasers->Get_top_index(); ++i)
        if (lasers->Get_laser(i).active > 0) lasers->Set_damage_colour(i);
}

int Boss_control::Fire_from_body(int graphic) { return bullets->Fire_bullet(body1->pos->x, body1->pos->y, graphic); }

namespace {

double aim(float from_x, float from_y, float to_x, float to_y) {
    return static_cast<double>(Atan2_float(to_y - from_y, to_x - from_x));
}

}  // namespace

double Boss_control::Angle_bullet_to_player(int i) {
    const Bullet_rec& b = bullets->Rec(i);
    if (aim_target == nullptr) return 0.0;
    return aim(b.pos->x, b.pos->y, aim_target->x, aim_target->y);
}

double Boss_control::Angle_bullet_to_point(float x, float y, int i) {
    const Bullet_rec& b = bullets->Rec(i);
    return aim(b.pos->x, b.pos->y, x, y);
}

double Boss_control::Angle_laser_to_player(int i) {
    const Laser_rec& l = lasers->Get_laser(i);
    if (aim_target == nullptr) return 0.0;
    return aim(l.pos->x, l.pos->y, aim_target->x, aim_target->y);
}

void Boss_control::Move_to_start() {
    const int p = std::clamp(body1->phase, 0, Phase_slots - 1);
    Start_body_move(phase_x[static_cast<std::size_t>(p)], phase_y[static_cast<std::size_t>(p)], 100, *body1);
}

// Writes the position directly and leaves the mover alone, so a move still being stepped would
// pull the body back onto its old path.
void Boss_control::Place_at_top() {
    *body1->pos = Float_pair{Rand_sym_float(play_w * 0.5f) + play_w * 0.5f, -20.0f};
}

int Boss_control::Bullet_value() const {
    int v = 30000;
    // Difficulties 0 to 3 give 30000, 46666, 63332 and 79998, and 4 gives the same as 3. Events 10
    // to 13 then add 10000 to 40000, so difficulty 2 with event 11 gives 83332.
    if (difficulty >= 0 && difficulty <= 3)
        v = 30000 + 16666 * difficulty;
    else if (difficulty == 4)
        v = 79998;
    else if (difficulty == 5)
        v = 129996;
    for (int e : stage_events)
        if (e >= 10 && e <= 13) v += (e - 9) * 10000;
    return v;
}

int Boss_control::Random_bullet_value() const {
    const int r = Rand_sym_int(10000);
    return r + Bullet_value();
}

Point_obj* Boss_control::Bullet_hit_circle(int i) { return bullets->Make_hit_circle(i); }

const Quad_shape& Boss_control::Laser_hit_shape(int i) { return *lasers->Get_laser(i).hit_quad; }

Point_obj* Boss_control::Out_boss_Hit(int n) {
    if (n != 1 && n != 2) {
        Sys_Print_debug(L"Out_boss_Hitの引値が異常です\n");
        return nullptr;
    }
    const Boss_body& b = n == 1 ? *body1 : *body2;
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    // hit_slot owns the circle, and the next call replaces it for either body. Use the returned
    // pointer before asking for another circle, and do not delete it.
    hit_slot = std::make_unique<Point_obj>(b.pos->x, b.pos->y, b.radius * up.Value(up.target_radius));
    return hit_slot.get();
}

void Boss_control::Contact_burst() {
    bool touching = false;
    if (player_circle != nullptr && player_circle->centre) {
        const float dx = contact_circle.centre->x - player_circle->centre->x;
        const float dy = contact_circle.centre->y - player_circle->centre->y;
        const float reach = contact_circle.r + player_circle->r;
        touching = dx * dx + dy * dy <= reach * reach;
    }
    if (touching) {
        // A burst starts on the first touching frame and then every 25 frames while contact lasts.
        // Parting resets the timer, so the next touch fires at once.
        if (contact_timer == 0) {
            const Float_pair at = aim_target != nullptr ? *aim_target : Float_pair{};
            const int a = lasers->Spawn();
            Laser_rec& A = lasers->Get_laser(a);
            *A.pos = at;
            A.length = 300.0f;
            A.width = 2.0f;
            A.angle = Rand_sym_double(2.0 * Pi);
            A.speed = 0.0f;
            A.hits_on = 1;
            A.hit_ratio = 0.6f;
            A.state = -2;
            A.draw_mode = 1.0f;
            A.colour = 7;
            A.burst_mark = 1;
            A.value = Random_bullet_value();
            const double a_angle = A.angle;
            const int b = lasers->Spawn();
            Laser_rec& S = lasers->Get_laser(b);
            *S.pos = at;
            S.length = 1000.0f;
            S.width = 10.0f;
            S.angle = a_angle + Pi / 4.0 + Rand_sym_double(Pi / 8.0);
            S.speed = 0.0f;
            S.hits_on = 1;
            S.hit_ratio = 0.6f;
            S.state = -1;
            S.draw_mode = 1.0f;
            S.colour = 7;
            S.burst_mark = 1;
            S.value = Random_bullet_value();
            Singleton<Sound_control>::Get().Play_se(25, 255);
        }
        contact_timer += 1;
        if (contact_timer >= 25) contact_timer = 0;
    } else {
        contact_timer = 0;
    }
    for (int i = 0; i <= lasers->Get_top_index(); ++i) {
        Laser_rec& l = lasers->Get_laser(i);
        if (l.active != 1 || l.burst_mark == 0) continue;
        const int age = l.frame;
        if (l.state != -1 && l.state != -2) continue;
        if (age >= 20) {
            lasers->Remove(i);
            continue;
        }
        // With frame rising by one per call, ages 0 to 4 add 10 to the width and ages 15 to 19
        // take off 10 or 5. The state -1 laser goes 10, 20, 10 and the state -2 one 2, 12, 7, no
        // longer hitting while it narrows.
        if (age < 5) l.width += 2.0f;
        if (age >= 15) {
            l.hits_on = 0;
            l.width -= l.state == -1 ? 2.0f : 1.0f;
        }
    }
}

namespace {

void keep_radius(Point_obj& c) { c.r = std::clamp(c.r, 30.0f, 300.0f); }

}  // namespace

void Boss_control::Update_zones() {
    for (Point_obj& c : zone_circle) {
        c.r -= 0.6f;
        keep_radius(c);
    }
    for (std::size_t z = 0; z < 2; ++z) {
        if (zone_flicker[z] > 0) {
            zone_flicker[z] -= 1;
            zone_alpha[z] = 70 + Rand_sym_int(50);
        } else {
            zone_alpha[z] = 70;
        }
    }
}

void Boss_control::Resize_zones(int kind) {
    switch (kind) {
    case 0:
        // Works against the steady shrink of 0.6 in Update_zones: away from the limits, two calls
        // of kind 0 per update hold the first circle level, while each also takes 0.2 from the
        // second.
        zone_circle[0].r += 0.3f;
        zone_circle[1].r -= 0.2f;
        zone_flicker[0] = 10;
        break;
    case 1:
        zone_circle[0].r -= 0.2f;
        zone_circle[1].r += 0.3f;
        zone_flicker[1] = 10;
        break;
    case 2:
        zone_circle[0].r += 0.1f;
        zone_circle[1].r += 0.1f;
        break;
    case 3:
        zone_circle[0].r -= 0.6f;
        zone_circle[1].r -= 0.6f;
        break;
    default:
        break;
    }
    keep_radius(zone_circle[0]);
    keep_radius(zone_circle[1]);
}
