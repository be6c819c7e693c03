// The shot framework: spawning a shot, choosing the firing routine of the frame with its sound, and
// the per-frame behaviours of the shots and lasers of ship types 0-4 and second picks 1-4.
#include "player/Player_weapons.h"

#include <array>
#include <cmath>

#include "data/Player_Upgrade.h"
#include "platform/Sys.h"
#include "player/Player_control.h"
#include "services/Sound_control.h"

using weapons::pi;
using weapons::two_pi;

namespace {

using Routine = void (Player_control::*)();

// Which shot sound follows a routine; f the ship's frame counter, p its power.
enum class Shot_sound {
    none,
    by_10000,    // f % 3 == 0: slot 3 below 10000, else slot 4
    type1,       // f % 3 == 0: slot 3 below 30000, none for 30000-39999, slot 4 from 40000
    by_30000,    // f % 3 == 0: slot 3 below 30000, else slot 4
    type9,       // slot 3 on even f with f % 20 < 6; slot 4 on every call from 40000
    type11,      // slot 3 when f % 5 == 0; slot 4 from 20000 on even f
    type12_14,   // from 10000: slot 3 when f % 4 == 0, slot 4 when f % 10 == 0
};

// Fire_by_type uses the ship type as the index, so the order of the rows matters. Types without a
// separate focused routine name the same one twice, which spares a null test at the call.
struct Fire_row {
    Routine normal;
    Routine focused;
    Shot_sound sound;
};

// clang-format off
constexpr std::array<Fire_row, 15> fire_rows{{
    {&Player_control::Shot_type0,     &Player_control::Shot_type0_focus,  Shot_sound::by_10000},
    {&Player_control::Shot_type1,     &Player_control::Shot_type1_focus,  Shot_sound::type1},
    {&Player_control::Shot_type2,     &Player_control::Shot_type2_focus,  Shot_sound::none},
    {&Player_control::Shot_type3,     &Player_control::Shot_type3_focus,  Shot_sound::by_10000},
    {&Player_control::Shot_type4,     &Player_control::Shot_type4,        Shot_sound::by_10000},
    {&Player_control::Shot_type5,     &Player_control::Shot_type5_focus,  Shot_sound::by_10000},
    {&Player_control::Shot_type6,     &Player_control::Shot_type6_focus,  Shot_sound::by_10000},
    {&Player_control::Shot_type7,     &Player_control::Shot_type7_focus,  Shot_sound::by_30000},
    {&Player_control::Shot_type8,     &Player_control::Shot_type8_focus,  Shot_sound::none},
    {&Player_control::Shot_type9,     &Player_control::Shot_type9_focus,  Shot_sound::type9},
    {&Player_control::Shot_type10,    &Player_control::Shot_type10_focus, Shot_sound::none},
    {&Player_control::Shot_type11,    &Player_control::Shot_type11,       Shot_sound::type11},
    {&Player_control::Shot_type12_14, &Player_control::Shot_type12_14,    Shot_sound::type12_14},
    {&Player_control::Shot_type12_14, &Player_control::Shot_type12_14,    Shot_sound::type12_14},
    {&Player_control::Shot_type12_14, &Player_control::Shot_type12_14,    Shot_sound::type12_14},
}};

// Bomb volleys by second pick; null where the bomb fires nothing through this path.
constexpr std::array<Routine, 15> bomb_volleys{{
    nullptr,
    &Player_control::Bomb_volley1,   // Bomb_volley1_up with upgrade 5
    nullptr,
    &Player_control::Bomb_volley3,
    &Player_control::Bomb_volley4,
    &Player_control::Bomb_volley5,
    &Player_control::Bomb_volley6,
    &Player_control::Bomb_volley7,
    &Player_control::Bomb_volley8,
    &Player_control::Bomb_volley9,
    &Player_control::Bomb_volley10,
    &Player_control::Bomb_volley11,
    nullptr,
    nullptr,
    nullptr,
}};
// clang-format on

void se(int slot) { Singleton<Sound_control>::Get().Play_se(slot, 255); }

// The rhythm comes from the ship's frame counter and not from the shots fired, so a sound can fall
// on a frame where the routine spawned nothing.
void play_shot_sound(Shot_sound rule, std::int32_t f, std::int32_t p) {
    switch (rule) {
    case Shot_sound::none:
        break;
    case Shot_sound::by_10000:
        if (f % 3 == 0) se(p < 10000 ? 3 : 4);
        break;
    case Shot_sound::type1:
        if (f % 3 == 0) {
            if (p < 30000)
                se(3);
            else if (p >= 40000)
                se(4);
        }
        break;
    case Shot_sound::by_30000:
        if (f % 3 == 0) se(p < 30000 ? 3 : 4);
        break;
    case Shot_sound::type9:
        // Both tests together leave frames 0, 2 and 4 of each 20: a short burst, then a pause.
        if (f % 2 == 0 && f % 20 < 6) se(3);
        if (p >= 40000) se(4);
        break;
    case Shot_sound::type11:
        if (f % 5 == 0) se(3);
        if (p >= 20000 && f % 2 == 0) se(4);
        break;
    case Shot_sound::type12_14:
        if (p >= 10000) {
            if (f % 4 == 0) se(3);
            if (f % 10 == 0) se(4);
        }
        break;
    }
}

bool flag(int n) { return Singleton<Player_Upgrade>::Get().Get_flag(n) != 0; }

}  // namespace

// Takes a free slot, fires it from the ship's position straight up at speed 15, then sets
// defaults. Callers overwrite what they need through shots->Rec with the returned index; the value
// stays 10 if they set none.
unsigned Player_control::Spawn_shot() {
    const int i = shots->Find_free_slot();
    shots->Get_bullet(i).Fire(ship->pos->x, ship->pos->y, -pi / 2, 15.0f, 0);
    Bullet_rec& b = shots->Rec(i);
    b.owner = 0;
    b.colour = 0;
    b.draw_mode = 0.0f;
    b.value = 10;
    return static_cast<unsigned>(i);
}

// With bomb equal to 1 the second pick chooses the routine; with other values the ship type and
// focus do. The bomb path returns before play_shot_sound, so volleys play their own sounds.
void Player_control::Fire_by_type(std::uint8_t bomb) {
    if (bomb == 1) {
        // Picks past the end of the table fire nothing, the same result as its null entries.
        if (pick2 >= bomb_volleys.size()) return;
        Routine r = bomb_volleys[pick2];
        if (pick2 == 1 && flag(5)) r = &Player_control::Bomb_volley1_up;
        if (r != nullptr) (this->*r)();
        return;
    }
    // Checked before indexing, since operator[] on the array has no bounds check. An unknown type
    // leaves a debug message and fires nothing.
    if (ship_type >= fire_rows.size()) {
        Sys_Print_debug(L"自機の種類が異常です");
        return;
    }
    const Fire_row& row = fire_rows[ship_type];
    (this->*(focus != 0 ? row.focused : row.normal))();
    play_shot_sound(row.sound, ship->frame, ship->power);
}

// Applies the behaviours first and moves the pools last. A behaviour is chosen by ship type,
// second pick or upgrade flag plus the object's state, so one tag may serve several of them: -1 is
// a laser under pick 3 and a shot under pick 4. Laser loops include the top index, shot loops stop
// before the used end.
void Player_control::Update_shots() {
    // f is an object's age before this frame's pool step: 0 for one fired earlier this frame.
    if (ship_type == 1) {
        for (int i = 0; i <= lasers->Get_top_index(); ++i) {
            Laser_rec& l = lasers->Get_laser(i);
            if (l.active != 1 || l.state != 1) continue;
            // Only x is tied to the ship, so the beam follows sideways moves while its y is left
            // alone.
            l.pos->x = ship->pos->x;
            if (l.frame == 10) lasers->Remove(i);
        }
    }
    if (pick2 == 1) {
        for (int i = 0; i <= lasers->Get_top_index(); ++i) {
            Laser_rec& l = lasers->Get_laser(i);
            if (l.active != 1 || l.state != -2) continue;
            // Over frames 0 to 19 the width loses 10, which takes a beam of 15 down to 5. The
            // length of 600 is used up over frames 10 to 19, just before the removal at 20.
            if (l.frame < 20) l.width -= 0.5f;
            if (l.frame > 9) l.length -= 60.0f;
            if (l.frame == 20) lasers->Remove(i);
        }
    }
    if (ship_type == 2) {
        for (int i = 0; i <= lasers->Get_top_index(); ++i) {
            Laser_rec& l = lasers->Get_laser(i);
            if (l.active != 1 || l.state != 1) continue;
            // Lets the laser shed a pair of shots on frames 2, 5, 8 and so on.
            if (l.frame % 3 != 2) continue;
            for (int j = 0; j < 2; ++j) {
                Bullet_rec& b = shots->Rec(static_cast<int>(Spawn_shot()));
                b.pos->x = l.pos->x;
                b.pos->y = l.pos->y;
                // The pair leaves at right angles to the beam, on opposite sides: for a laser
                // pointing up at -pi/2 the headings are 0 and pi. The position is set above
                // because Spawn_shot starts at the ship.
                b.angle = l.angle + pi / 2 + j * pi;
                b.graphic = 46;
                b.speed = 25.0f;
                b.colour = 1;
                b.draw_mode = 1.0f;
                b.alpha = 50.0f;
                b.value = l.value * 2;
            }
        }
    }
    if (pick2 == 2) {
        for (int i = 0; i <= lasers->Get_top_index(); ++i) {
            Laser_rec& l = lasers->Get_laser(i);
            if (l.active != 1 || l.state != -100) continue;
            const float s = l.aux1;
            // Ages and start frames are small whole numbers, which a float holds exactly, so the
            // equality test for the removal below is reliable.
            const float f = static_cast<float>(l.frame);
            // Until its start frame a rung keeps its length of 5. The fifteen steps then add 2000
            // in all.
            if (s <= f && f < s + 15.0f) {
                l.hits_on = 0;
                l.length += 133.33333f;
            }
            // Five steps of 6 bring the width of 30 to 0, one frame before the removal.
            if (s + 15.0f <= f && f < s + 20.0f) {
                l.hits_on = 0;
                l.width -= 6.0f;
            }
            if (f == s + 20.0f) lasers->Remove(i);
        }
    }
    if (pick2 == 3) {
        for (int i = 0; i <= lasers->Get_top_index(); ++i) {
            Laser_rec& l = lasers->Get_laser(i);
            if (l.active != 1 || l.state != -1) continue;
            if (l.frame < 10) {
                l.length += 200.0f;
                l.width += 1.0f;
            } else if (l.frame < 60) {
                l.width -= 0.4f;
            }
            if (l.frame == 60) lasers->Remove(i);
        }
    }
    if (ship_type == 4) {
        for (int i = 0; i < shots->Get_used_end(); ++i) {
            Bullet_rec& b = shots->Rec(i);
            if (b.active <= 0 || b.state < 1 || b.state > 5) continue;
            const int f = b.frame;
            // Twenty steps of 3 raise alpha by 60 in total.
            if (f >= 10 && f <= 29) b.alpha += 3.0f;
            if (f < 50) {
                // States 2 and 3 drift apart gently, 4 and 5 more strongly, and state 1 gets no
                // sideways push. Over 50 frames the change in sideways speed is 7.5 or 12.5.
                if (b.state == 2) b.vel->x += 0.15f;
                if (b.state == 3) b.vel->x -= 0.15f;
                if (b.state == 4) b.vel->x += 0.25f;
                if (b.state == 5) b.vel->x -= 0.25f;
            }
            // The upward push has no age limit, so shots keep accelerating after the sideways push
            // has ended.
            b.vel->y -= 0.4f;
        }
    }
    if (pick2 == 4) {
        for (int i = 0; i < shots->Get_used_end(); ++i) {
            Bullet_rec& b = shots->Rec(i);
            if (b.active <= 0) continue;
            const int f = b.frame;
            // The sine has a period of ten frames and sums to zero over it, so the heading returns
            // to its start. From -0.7 pi it swings to about -0.39 pi and back; state -11 mirrors
            // this.
            if (b.state == -10) b.angle += std::sin(f * pi / 5) * pi / 10;
            if (b.state == -11) b.angle -= std::sin(f * pi / 5) * pi / 10;
            if (b.state == -1) {
                // Grows by one percent a frame, truncated each time: 5000 becomes 5050, then 5100.
                // Values below 100 do not grow, as the gain is cut off.
                b.value = static_cast<std::int32_t>(static_cast<float>(b.value) * 1.01f);
                // The shot circles a moving centre at radius 50, one turn in 50 frames. work3 sets
                // its place on the circle in tenths of a turn.
                const double phase = b.work3 * two_pi / 10 + f * two_pi / 50;
                b.pos->x = static_cast<float>(b.work1 + 50 * std::cos(phase));
                // work1 and work2 hold the centre and work4 its climb per frame. The centre moves
                // before y is taken from it, and the climb then gains 0.25 for the next frame.
                b.work2 -= b.work4;
                b.pos->y = static_cast<float>(b.work2 + 50 * std::sin(phase));
                b.work4 += 0.25f;
                b.colour = (f / 5) % 4;
            }
        }
    }

    Update_shots_5_14();

    if (flag(39)) {
        for (int i = 0; i < shots->Get_used_end(); ++i) {
            Bullet_rec& b = shots->Rec(i);
            if (b.active <= 0 || b.state != -111) continue;
            const int f = b.frame;
            // Applies to shots tagged -111 under any ship type or pick. A shot that starts at
            // speed 15 reaches 0 after 75 steps, and the value goes on falling from there.
            b.speed -= 0.2f;
            // The colour cycles through a group of four, five frames each, and the group moves up
            // with age: 0 to 3, then 4 to 7, then 8 to 11. Age 27 gives 5 % 4 + 4 = 5.
            if (f < 20)
                b.colour = (f / 5) % 4;
            else if (f < 40)
                b.colour = (f / 5) % 4 + 4;
            else
                b.colour = (f / 5) % 4 + 8;
        }
    }
    if (flag(45)) {
        for (int i = 0; i <= lasers->Get_top_index(); ++i) {
            Laser_rec& l = lasers->Get_laser(i);
            if (l.active != 1 || l.state != -111) continue;
            const int f = l.frame;
            // aux1 scales the turn, and its sign gives the direction. With 1, the step grows from
            // pi/50 at age 0 to pi/21 at age 29, then holds at pi/10; the switch at 30 also keeps
            // the divisor away from zero.
            const double r = l.aux1;
            if (f < 30)
                l.angle += r * pi / (50 - f);
            else
                l.angle += r * pi / 10;
            if (f > 149) lasers->Remove(i);
        }
    }

    // The pool steps come last, so the angles, speeds and sizes set above count for this frame,
    // and the ages tested above are those from before the step.
    shots->Update_pool();
    lasers->Update();
}
