/*
 * Runs one frame of collision judgement and applies its results at once through the stage's
 * objects: damage, score, money, removals and grazes. Run reads the stage events and copies the
 * circles of ship and shots, then works through enemies, their bullets and lasers, the boss's
 * bullets, lasers and bodies, the items and the zone circles. Later steps see what earlier ones
 * changed, so the order of the calls decides who gets a shot or bullet first. The copied circles
 * are shared by the steps, and two scratch circles are overwritten whenever a test needs a
 * Point_obj.
 */
#pragma once
// The frame's hit judgement between the player's side and the opponents' side.
//
// It is written once against the stage controller's shape (its ship, enemy manager and boss, the run
// values and the few counters it changes), so that the controller and the tests' small stand-in
// stages run the very same code. The ship is always a Player_control; the enemy manager and the boss
// are whatever the stage holds and are reached only through their query members.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "data/Player_Upgrade.h"
#include "effects/Effect_main.h"
#include "core/m_ASync.h"
#include "field/Delete_en.h"
#include "field/Item_main.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "field/Rensa_en.h"
#include "platform/Rnd.h"
#include "player/Player_control.h"
#include "core/Area_rect.h"
#include "core/Random.h"
#include "services/Sound_control.h"
#include "core/m_MATH.h"

// A point walked back along angle over length, against a circle grown by extra; strict inequality.
bool Hit_swept_point(float x, float y, const Point_obj& circle, float length, double extra, double angle);
// The mover's circle walked back along angle over length, against the target circle.
bool Hit_swept_circle_c(float length, const Point_obj& target, const Point_obj& mover, double angle);
// Strict overlap: the squared distance is below the squared sum of the radii.
bool Hit_circle_circle_strict(const Point_obj& a, const Point_obj& b);

namespace hits_detail {

// A circle by value: the inner loops copy circles out of the owners' single work circles, which the
// next builder call would replace.
struct Circle {
    float x = 0.0f, y = 0.0f, r = 0.0f;
};

// Reads through p.centre, which must not be null. The result holds plain numbers, so a later
// change to p leaves it as it was.
inline Circle Of(const Point_obj& p) { return Circle{p.centre->x, p.centre->y, p.r}; }

// Contact, bullet hits, graze and items all take the one plain circle test (touching counts).
inline bool Overlap(const Circle& a, const Circle& b) {
    return Hit_circle_circle(a.x, a.y, a.r, b.x, b.y, b.r);
}

// The radius rule of P_Bullet::Make_hit_circle, without building the pool's heap circle.
inline Circle Bullet_circle(const P_Bullet& pool, const Bullet_rec& b) {
    // The graphic is asked first: -100 and -200 take the scale itself as radius, whatever b.radius
    // holds. Otherwise a radius of -1 stands for the radius of the graphic, and another value is
    // multiplied by the scale, so scale 2 with radius 3 gives 6.
    float r;
    if (b.graphic == -100 || b.graphic == -200)
        r = static_cast<float>(b.scale);
    else if (b.radius == -1.0f)
        r = static_cast<float>(b.scale * pool.Radius_of_graphic(b.graphic));
    else
        r = static_cast<float>(b.scale * b.radius);
    return Circle{b.pos->x, b.pos->y, r};
}

inline bool Swept(const Circle& target, const Circle& mover, float length, double angle) {
    // Every point of the walk lies within length of the mover's centre: a target farther than length
    // plus the radii (and a pixel for rounding) cannot be hit, and is passed without the walk's trigonometry.
    const double reach = static_cast<double>(std::fabs(length)) + mover.r + target.r + 1.0;
    const double dx = static_cast<double>(mover.x) - target.x, dy = static_cast<double>(mover.y) - target.y;
    // Squares are compared to spare a root. With length 10 and radii 3 and 4 the reach is 18, so a
    // target 20 away is passed over because 400 exceeds 324. The fabs above keeps the reach from
    // shrinking when the length is negative.
    if (dx * dx + dy * dy > reach * reach) return false;
    // The mover comes first in this call, whereas Swept itself takes the target first; exchanging
    // them would walk the target back instead of the mover.
    return Hit_swept_circle_d(mover.x, mover.y, target.x, target.y, mover.r, target.r, length, angle);
}

constexpr double pi = 3.141592653589;

}  // namespace hits_detail

// Holds one judgement of one frame. The event marks start as false and are only ever raised, so an
// object used for a second frame would keep marks of events that have ended.
template <class Stage>
class Hit_frame {
    using Circle = hits_detail::Circle;

public:
    // The player is dereferenced here, so the stage must hold one. The enemy manager and the boss
    // may be null and are tested before they are used.
    explicit Hit_frame(Stage& stage)
        : s(stage), P(*stage.player), up(Singleton<Player_Upgrade>::Get()), work(0.0f, 0.0f, 0.0f),
          work2(0.0f, 0.0f, 0.0f) {}

    // Scan_events has to run first, since its marks steer the later steps, and Cache_ship before
    // any test, since those read its circles. Pass_through runs once in either branch; with an
    // enemy manager it comes after Enemies, which may have removed shots already.
    void Run() {
        Scan_events();
        Cache_ship();
        if (s.enemy) {
            Enemies();
            Pass_through();
            Enemy_bullets();
            Enemy_lasers();
        } else {
            Pass_through();
        }
        if (s.boss) {
            Boss_bullets();
            Boss_lasers();
            Boss_body_1();
            Boss_body_2();
            Boss_drains();
        }
        Items();
        Zones();
        // Comes last, so the ship's circle is the one left by any dodge of this frame. Without the
        // slow box event the shape test is skipped and false is passed, which also takes back an
        // earlier true.
        P.Set_in_event_box(slow_box && Event_box().Hits_circle(hit.x, hit.y, hit.r) != 0);
    }

private:
    Stage& s;
    Player_control& P;
    const Player_Upgrade& up;
    Point_obj work, work2;  // scratch circles for the shape tests that take a Point_obj
    // Raised by the stage events 9, 22 and 29 in this order. Under money, hits on enemies pay, and
    // most of the damage to the boss's bodies is left out.
    bool money = false, double_drops = false, slow_box = false;
    std::uint8_t event_hit = 0;
    int aura_damage = 0;
    // Copies of the ship's circles, valid until the ship moves; Ship_circles takes them anew.
    Circle hit, graze, mirror;
    // Indexed by shot slot, with dead slots included, so that index j here and in Get_shot(j) mean
    // the same shot.
    std::vector<Circle> shot_circles;

    bool flag(int n) const { return up.Get_flag(n) != 0; }
    // Pending loads work in opposite ways for the two callers' chances: they rule out the instant
    // kill on enemies and make the bullet conversion of flag 47 certain. In both cases no random
    // number is drawn.
    static bool pending() { return Singleton<m_ASync>::Get().loads_pending != 0; }
    static void se(int slot, int volume = 255) { Singleton<Sound_control>::Get().Play_se(slot, volume); }
    // Difficulty 0 pays 10, difficulty 1 pays 20 and difficulty 3 pays 40.
    int pay_hit() const { return static_cast<int>((s.difficulty * 0.5 + 0.5) * 20.0); }
    // Difficulty 0 pays 50, difficulty 1 pays 100 and difficulty 3 pays 200.
    int pay_kill() const { return static_cast<int>((s.difficulty * 0.5 + 0.5) * 100.0); }
    int ship_state() const { return P.ship->state; }
    int power() const { return P.Get_power(); }
    bool pick2_is_12_to_14() const { return s.pick2 >= 12 && s.pick2 <= 14; }

    // Overwrites p and returns it, so the result holds only until the same scratch circle is
    // filled again. A call that needs two circles at once must use both work and work2, as the
    // body 1 contact test does.
    Point_obj& As_point(Point_obj& p, const Circle& c) {
        *p.centre = Float_pair{c.x, c.y};
        p.r = c.r;
        return p;
    }

    Area_rect Event_box() const {
        return Area_rect(s.event_rect[0], s.event_rect[1], s.event_rect[2], s.event_rect[3]);
    }

    void Scan_events() {
        for (int e : s.stage_event) {
            if (e == 9) money = true;
            if (e == 22) double_drops = true;
            if (e == 29) slow_box = true;
            if (e == 32) event_hit = 1;
        }
        // Depends on power alone, so it is worked out once for the whole frame: power 100 gives
        // 43, with the fraction cut off.
        aura_damage = static_cast<int>(static_cast<float>(power()) / 3.0f + 10.0f);
    }

    // The shots do not move during the judgement; the ship moves only by a dodge, which refreshes its
    // circles.
    void Cache_ship() {
        Ship_circles();
        const int end = P.Get_shot_end();
        // An end of zero or below leaves the list empty, and Shot_live then refuses every slot.
        shot_circles.resize(static_cast<std::size_t>(end > 0 ? end : 0));
        const float factor = up.Value(up.shot_radius);
        for (int j = 0; j < end; ++j) {
            Circle c = hits_detail::Bullet_circle(*P.shots, P.Get_shot(j));
            // The upgrade factor is applied to the stored copy, so all tests that go through
            // Shot_circle use the same changed radius. Whether a slot is live is not asked here
            // but at each use, as shots are removed during the judgement.
            c.r *= factor;
            shot_circles[static_cast<std::size_t>(j)] = c;
        }
    }

    void Ship_circles() {
        hit = hits_detail::Of(*P.Make_hit_circle());
        graze = hits_detail::Of(*P.Make_graze_circle());
        mirror = hits_detail::Of(*P.Make_mirror_circle());
    }
    // True means the ship got out of the way. Its circles are then taken again, because the tests
    // that follow would otherwise judge it at the place it has left.
    bool Dodged_circle(const Point_obj& threat) {
        if (P.Try_dodge_circle(threat) == 0) return false;
        Ship_circles();
        return true;
    }
    bool Dodged_quad(const Quad_shape& threat) {
        if (P.Try_dodge_quad(threat) == 0) return false;
        Ship_circles();
        return true;
    }

    // The bound is checked before the pool is asked. A shot in a slot past the copied range, such
    // as one fired in answer to a bullet during this judgement, has no circle yet and counts as
    // not live.
    bool Shot_live(int j) { return j < static_cast<int>(shot_circles.size()) && P.Get_shot_active(j) > 0; }
    const Circle& Shot_circle(int j) const { return shot_circles[static_cast<std::size_t>(j)]; }
    bool Laser_live(int j) { return P.Get_laser_active(j) == 1; }
    // Stricter than Laser_live, as the laser must also be able to hit now. Damage uses this test,
    // while the clearing tests start from Laser_live and add their own condition.
    bool Laser_on(int j) { return P.Get_laser_active(j) == 1 && P.Get_laser_can_hit(j) == 1; }

    void Remove_shot(int j) {
        // The mark is written before the removal, so Remove_shot finds it already set.
        P.Get_shot(j).hit_mark = 1;
        P.Remove_shot(j);
    }

    void Hit_sound(int slot) {
        // Limits the sound, not the hit: below 5 nothing is played, and playing starts the counter
        // from 0 again. Many hits in one frame therefore give at most one sound. The counter is
        // not raised in this class.
        if (s.hit_sound_count >= 5) {
            se(slot);
            s.hit_sound_count = 0;
        }
    }
    void Boss_hit_sound() {
        // The sound changes when the boss is below a fifth of its maximum: with a maximum of 1000,
        // 199 plays slot 50 and 200 still plays slot 49.
        Hit_sound(s.boss->Body_hp() < s.boss->Body_max_hp() / 5 ? 50 : 49);
    }

    void Ship_hit(int damage) {
        // The stage's mark is set only when Take_damage reports a nonzero result, and nothing in
        // this class clears it.
        if (P.Take_damage(damage, event_hit, 0) != 0) s.ship_hit = 1;
    }

    // --- enemies

    bool Alive(int i) const { return s.enemy->Enemy_state(i) > 0; }
    Circle Enemy_circle(int i) { return hits_detail::Of(*s.enemy->Enemy_hit_circle(i)); }

    // What a shot, laser, ring or aura hit on an enemy pays.
    void Enemy_struck(int i, int damage) {
        // Under the money event both outcomes pay the same. Score and Enemy_hit_result depend on a
        // nonzero result from Damage_enemy.
        if (s.enemy->Damage_enemy(i, damage) != 0) {
            P.Add_score(10, 0);
            if (money) s.Add_money(pay_hit());
            s.Enemy_hit_result(i, 0);
        } else if (money) {
            s.Add_money(pay_hit());
        }
    }

    void Enemies() {
        auto& E = *s.enemy;
        const int n = E.Enemy_count();
        for (int i = 0; i < n; ++i) {
            // Alive is asked again before each later damaging step, so an enemy that one step
            // kills is not struck by the next, and shots not yet tested remain for the enemies
            // after it.
            if (!Alive(i)) continue;
            Circle ec = Enemy_circle(i);
            // 1. Contact.
            if (hits_detail::Overlap(hit, ec)) Ship_hit(50000);
            // 2. Shots, swept from their previous position.
            for (int j = 0; j < P.Get_shot_end() && Alive(i); ++j) {
                if (!Shot_live(j)) continue;
                const Bullet_rec& b = P.Get_shot(j);
                if (!hits_detail::Swept(ec, Shot_circle(j), b.speed, b.angle)) continue;
                // The shot is spent on the first enemy it meets in list order, then removed so
                // that it does not strike the next one too.
                Enemy_struck(i, P.Shot_damage(j, ec.x, ec.y));
                Remove_shot(j);
            }
            // 3. Lasers.
            for (int j = 0; j <= P.Get_laser_top() && Alive(i); ++j) {
                // Get_laser_top is the last slot itself, so the loop includes it, whereas
                // Get_shot_end lies one past the last. A laser is not removed by a hit and can
                // strike each enemy it crosses.
                if (!Laser_on(j)) continue;
                if (!Hit_circle_quad(P.Get_laser_shape(j), As_point(work, ec))) continue;
                Enemy_struck(i, P.Laser_damage(j, ec.x, ec.y));
            }
            // 4. Bomb.
            if (Alive(i) && P.Get_bomb_hurting() != 0 && !pick2_is_12_to_14() &&
                (s.pick2 != 2 || P.Bomb_circle_hits(As_point(work, ec)))) {
                // For most picks the enemy's place does not matter; pick2 2 needs its bomb circle
                // to touch, and 12 to 14 do not come here. Damage_enemy is called directly, so a
                // bomb hit adds neither the 10 points nor the pay of Enemy_struck.
                if (E.Damage_enemy(i, P.Bomb_damage()) != 0) s.Enemy_hit_result(i, 0);
            }
            // 5. Beams.
            if (P.Get_special_on() != 0 && s.pick2 == 1 && flag(3)) {
                // The two beams are judged one by one, so an enemy inside both is damaged twice in
                // the frame unless the first kills it.
                for (int k = 0; k < 2 && Alive(i); ++k) {
                    if (P.Make_beam_rect(k)->Hits_circle(ec.x, ec.y, ec.r) == 0) continue;
                    if (E.Damage_enemy(i, P.Beam_damage()) != 0) s.Enemy_hit_result(i, 0);
                }
            }
            // 6. Instant kill.
            if (Alive(i) && E.enemies[static_cast<std::size_t>(i)]->guarded == 0 && flag(50) && !pending() &&
                Rnd_Get(300) == 1) {
                // The random draw stands last in the condition above, so a number is used up only
                // when all the rest holds. The damage given is the whole hp the enemy has left.
                const Float_pair at = E.Enemy_position(i);
                Singleton<Effect_main>::Get().Enter(102, at.x, at.y);
                if (E.Damage_enemy(i, E.enemies[static_cast<std::size_t>(i)]->hp) != 0) s.Enemy_hit_result(i, 0);
            }
            // 7. Chain rings.
            if (flag(53)) {
                auto& R = Singleton<Rensa_en>::Get();
                for (std::size_t k = 0; k < R.rings.size() && Alive(i); ++k) {
                    const Rensa_ring_rec& ring = *R.rings[k];
                    if (ring.active == 0 || !hits_detail::Overlap(hits_detail::Of(*ring.circle), ec)) continue;
                    // The division drops the remainder: power 250 deals 2, and power below 100
                    // deals 0. Several rings that touch the enemy each strike it.
                    Enemy_struck(i, power() / 100);
                }
            }
            // 8. Drain.
            const float factor = up.Get_drain_factor();
            if (Alive(i) && factor > 0.0f) {
                // Needs no contact: each living enemy loses this much per frame. Power 99 with
                // factor 0.25 gives 25. The result is reported with 1 here, where the other steps
                // of this method pass 0.
                const int d = static_cast<int>(static_cast<float>(power() + 1) * factor);
                if (E.Damage_enemy(i, d) != 0) s.Enemy_hit_result(i, 1);
            }
            // 9. Aura.
            if (Alive(i) && flag(32) && s.ship_type == 10) {
                const Float_pair at = E.Enemy_position(i);
                // Length 0 means no sweep, so this asks whether the enemy's position lies within
                // the ship's hit radius plus 75; the enemy's own radius does not count.
                if (Hit_swept_point(at.x, at.y, As_point(work, hit), 0.0f, 75.0, 0.0)) Enemy_struck(i, aura_damage);
            }
        }
    }

    // --- pass-through shots of second pick 7

    bool Body1_fighting() const { return s.boss && s.boss->Out_boss_flag(1) == 1 && s.boss->Phase_state() == 2; }
    // Like Body1_fighting this is false when there is no boss, so Pass_through may ask without
    // testing for one. Body_circle has no such guard and must be called only while a boss is
    // there.
    bool Body2_fighting() const { return s.boss && s.boss->Out_boss_flag(2) == 1 && s.boss->Phase_state() == 2; }
    Circle Body_circle(int n) { return hits_detail::Of(*s.boss->Out_boss_Hit(n)); }

    void Pass_through() {
        // Shots tagged -100 or -101 are not removed here. Each frame their state is written anew,
        // -101 while they touch something and -100 when they do not.
        if (s.pick2 != 7 || !flag(23)) return;
        for (int j = 0; j < P.Get_shot_end(); ++j) {
            if (!Shot_live(j)) continue;
            const int tag = P.Get_shot_tag(j);
            if (tag != -100 && tag != -101) continue;
            const Circle& c = Shot_circle(j);
            bool touched = false;
            if (s.enemy) {
                const int n = s.enemy->Enemy_count();
                for (int k = 0; k < n && !touched; ++k)
                    if (Alive(k) && hits_detail::Overlap(c, Enemy_circle(k))) touched = true;
            }
            // The enemy search above stops at the first touch, as it only sets the mark. This loop
            // goes on, because each body the shot touches takes damage of its own. Under the money
            // event the bodies are left out.
            for (int body = 1; body <= 2 && !money; ++body) {
                if (!(body == 1 ? Body1_fighting() : Body2_fighting())) continue;
                const Circle bc = Body_circle(body);
                if (!hits_detail::Overlap(c, bc)) continue;
                touched = true;
                s.boss->Damage_body(P.Shot_damage(j, bc.x, bc.y), 1, 0);
            }
            Bullet_rec& b = P.Get_shot(j);
            if (touched) {
                b.state = -101;
                // Counts the frames in which the shot touched something, one per frame however
                // many targets it met.
                b.work4 += 1.0f;
                P.Add_score(10, 0);
                se(10, 170);
                Singleton<Effect_main>::Get().Enter(15, b.pos->x, b.pos->y);
            } else {
                b.state = -100;
            }
        }
    }

    // --- opponents' bullets

    static bool Live(const Bullet_rec& b) { return b.active > 0; }

    // Turns the bullet into an item unless protected; true when it is gone.
    static bool Convert(P_Bullet& pool, int i) { return pool.Convert_one_unprotected(i); }

    bool Any_shot_tagged(const Circle& c, int tag) {
        for (int j = 0; j < P.Get_shot_end(); ++j)
            if (Shot_live(j) && P.Get_shot_tag(j) == tag && hits_detail::Overlap(Shot_circle(j), c)) return true;
        return false;
    }
    bool Any_shot_graphic(const Circle& c, int graphic) {
        for (int j = 0; j < P.Get_shot_end(); ++j)
            if (Shot_live(j) && P.Get_shot_graphic(j) == graphic && hits_detail::Overlap(Shot_circle(j), c))
                return true;
        return false;
    }
    // The predicate carries the caller's condition on the laser. Whether the laser can hit is not
    // asked here, so a live laser that cannot hit still counts unless the predicate refuses it.
    template <class Pred>
    bool Any_laser(const Circle& c, Pred pred) {
        for (int j = 0; j <= P.Get_laser_top(); ++j)
            if (Laser_live(j) && pred(j) && Hit_circle_quad(P.Get_laser_shape(j), As_point(work2, c))) return true;
        return false;
    }
    bool Any_laser_tagged(const Circle& c, int tag) {
        return Any_laser(c, [&](int j) { return P.Get_laser_tag(j) == tag; });
    }

    void Freeze_effect(const Bullet_rec& b) {
        // Shows the effect for one owner index in three, such as 0, 3 and 6, and not for each
        // bullet.
        if (b.owner % 3 == 0) Singleton<Effect_main>::Get().Enter(61, b.pos->x, b.pos->y);
    }

    // The special's shapes against one bullet; true when the bullet is gone.
    bool Special_shapes(P_Bullet& pool, int i, const Circle& c, bool boss_pool) {
        if (P.Get_special_on() == 0) return false;
        Bullet_rec& b = pool.Rec(i);
        const Float_pair sp = *P.Get_special_point();
        const int timer = P.Get_special_timer();
        auto circle_at_special = [&](float r) { return hits_detail::Overlap(Circle{sp.x, sp.y, r}, c); };
        // A case either sets this and leaves the conversion to the last line, or returns by
        // itself.
        bool inside = false;
        switch (s.pick2) {
        case 0:
            inside = circle_at_special(50.0f);
            break;
        case 1:
            for (int k = 0; k < 2 && !inside; ++k) inside = P.Make_beam_rect(k)->Hits_circle(c.x, c.y, c.r) != 0;
            break;
        case 2:
        case 6:
            inside = Any_laser_tagged(c, -100);
            break;
        case 4:
            inside = circle_at_special(flag(12) ? 50.0f : 30.0f);
            break;
        case 5:
        case 11:
            inside = Any_shot_tagged(c, -100);
            break;
        case 7:
            // Clears a ring-shaped band and spares the disc inside it. A bullet of radius 5 at
            // distance 150 is in the band, since 150 is within 205 and beyond 138; at distance 138
            // it touches the inner disc and is left to the shot test below.
            if (circle_at_special(200.0f) && !circle_at_special(133.0f) && Convert(pool, i)) return true;
            inside = Any_shot_tagged(c, -100);
            break;
        case 8:
            inside = Any_laser(c, [&](int j) {
                const int tag = P.Get_laser_tag(j);
                return (tag == -100 || tag == -101) && P.Get_laser_can_hit(j) != 0;
            });
            break;
        case 9:
            // Turns bullets back when the timer is 1. Protected enemy bullets turn too, protected
            // boss bullets do not. Both angles and both velocity parts change together, so that
            // they go on describing the same flight. The bullet is still there, hence the false.
            if (timer == 1 && (!boss_pool || b.is_protected == 0) &&
                P.Make_front_rect()->Hits_circle(c.x, c.y, c.r) != 0) {
                b.angle += hits_detail::pi;
                b.angle2 += hits_detail::pi;
                b.vel->x = -b.vel->x;
                b.vel->y = -b.vel->y;
            }
            return false;
        case 10: {
            // Boss bullets freeze in any case, enemy bullets only with flag 31. Freezing happens
            // at timer 1 and release at 240, so a bullet that appears in between is not frozen by
            // this. On release it is converted, or just flies on if Convert refuses.
            const bool freezing = boss_pool || flag(31);
            if (freezing) {
                if (timer == 1 && b.is_protected == 0) {
                    b.frozen = 1;
                    Freeze_effect(b);
                } else if (timer == 240 && b.frozen != 0) {
                    b.frozen = 0;
                    Freeze_effect(b);
                    if (Convert(pool, i)) return true;
                }
            }
            if (!flag(31)) inside = Any_laser_tagged(c, -100);
            break;
        }
        case 12:
        case 13:
        case 14:
            // A bullet that touches the ship strikes back: one from the enemies costs each living
            // enemy five times the power, 500 at power 100, and one from the boss costs body 1 the
            // same. The false lets the caller still judge the bullet against the ship.
            if (!hits_detail::Overlap(hit, c)) return false;
            if (!boss_pool) {
                // Needs no null test, since boss_pool is false only in the call from
                // Enemy_bullets, which runs with an enemy manager.
                auto& E = *s.enemy;
                const int n = E.Enemy_count();
                for (int k = 0; k < n; ++k)
                    if (Alive(k) && E.Damage_enemy(k, power() * 5) != 0) s.Enemy_hit_result(k, 0);
            } else if (Body1_fighting() && !money && s.phase_practice != 1 && s.stage != 6) {
                if (s.boss->Damage_body(power() * 5, 1, 1) != 0) P.Add_score(10, 0);
            }
            return false;
        default:
            return false;
        }
        // Being inside is not enough: a protected bullet is not converted, and the false sends it
        // on to the caller's remaining tests.
        return inside && Convert(pool, i);
    }

    // The ship's answer to a bullet that reached it (plain or swept test done by the caller); true when
    // the bullet's judgement ends here.
    bool Bullet_reaches_ship(P_Bullet& pool, int i, bool boss_pool) {
        Bullet_rec& b = pool.Rec(i);
        As_point(work, hits_detail::Bullet_circle(pool, b));
        // In state 9 the bullet deals no damage. It is dodged or else removed, and the true ends
        // its turn in each case, so it is not grazed either.
        if (ship_state() == 9) {
            if (!Dodged_circle(work)) {
                if (flag(9)) {
                    const Float_pair target = Answer_target(b, boss_pool);
                    // Target, graphic and colour are read before the removal, because the slot
                    // need not keep them afterwards. A protected bullet stays and draws no
                    // answering shot.
                    const int graphic = b.graphic, colour = b.colour;
                    if (pool.Remove_unless_protected(i)) P.Fire_shot_at(graphic, colour, target);
                } else {
                    pool.Remove_unless_protected(i);
                }
            }
            return true;
        }
        // After a dodge the bullet lives on, and the false lets the caller continue with graze and
        // the other tests against the ship's new place.
        if (Dodged_circle(work)) return false;
        // A frozen bullet skips Take_damage altogether, yet it is still removed below like one
        // that hurt the ship.
        if (b.frozen == 0 && P.Take_damage(b.value, event_hit, 0) != 0) {
            s.ship_hit = 1;
            if (flag(47) && (pending() || Rnd_Get(100) < 40)) {
                if (boss_pool)
                    s.boss->Convert_bullets();
                else
                    pool.Convert_unprotected();
            }
        }
        // The chance above may already have taken it; a second removal would miscount its owner's bullets.
        if (Live(b)) pool.Remove_unless_protected(i);
        return true;
    }

    // An owner index outside the enemy list yields the ship's own position, so that there is a
    // target to fire at in any case.
    Float_pair Answer_target(const Bullet_rec& b, bool boss_pool) {
        if (boss_pool) return s.boss->Body_position();
        if (s.enemy && b.owner >= 0 && b.owner < s.enemy->Enemy_count()) return s.enemy->Enemy_position(b.owner);
        return *P.ship->pos;
    }

    void Slow_box(Bullet_rec& b, const Circle& c) {
        // Written as 0 or 1 at each call, so a bullet that leaves the box gets its full speed
        // back. A bullet whose turn ended before this step keeps the mark it had.
        b.half_speed = static_cast<std::uint8_t>(
            slow_box && b.is_protected == 0 && Event_box().Hits_circle(c.x, c.y, c.r) != 0 ? 1 : 0);
    }

    bool Aura_takes(const Circle& c) {
        // Only the bullet's centre is measured, against the ship's hit radius plus 112.5. The draw
        // comes last, so bullets out of reach use up no random number.
        return flag(32) && s.ship_type == 10 && Hit_swept_point(c.x, c.y, As_point(work, hit), 0.0f, 112.5, 0.0) &&
               Rand_sym_int(100) == 0;
    }

    bool Satellite_takes(const Circle& c) {
        if (!(s.ship_type == 4 && flag(13) && P.Get_satellite_on() != 0)) return false;
        return hits_detail::Overlap(hits_detail::Of(*P.Satellite_circle(&work)), c);
    }

    bool Delete_ring_takes(const Circle& c) {
        const auto& D = Singleton<Delete_en>::Get();
        // The circle is tested before it is read, so an active ring without one takes nothing.
        return D.Is_active() != 0 && D.Get_circle() && hits_detail::Overlap(hits_detail::Of(*D.Get_circle()), c);
    }

    // Removes every live shot that touches the bullet and leaves the bullet itself unharmed.
    void Shot_eater(const Circle& c) {
        for (int j = 0; j < P.Get_shot_end(); ++j)
            if (Shot_live(j) && hits_detail::Overlap(Shot_circle(j), c)) Remove_shot(j);
    }

    void Enemy_bullets() {
        P_Bullet& pool = *s.enemy->bullets;
        for (int i = 0; i < pool.Get_used_end(); ++i) {
            Bullet_rec& b = pool.Rec(i);
            if (!Live(b)) continue;
            // Such a bullet skips the whole turn, clearing steps and slow box included.
            if (b.can_hit == 0) continue;
            const Circle c = hits_detail::Bullet_circle(pool, b);
            // Each clearing step ends the bullet's turn whether or not it took it: a protected bullet
            // during a bomb goes to no ship test, graze or slow box.
            if (P.Is_bombing()) {
                Convert(pool, i);
                continue;
            }
            if (Aura_takes(c)) {
                Convert(pool, i);
                continue;
            }
            // Unlike the clearing steps around it, this ends the turn only when the bullet is
            // really gone.
            if (Special_shapes(pool, i, c, false)) continue;
            if (Delete_ring_takes(c)) {
                Convert(pool, i);
                continue;
            }
            {
                auto& R = Singleton<Rensa_en>::Get();
                for (std::size_t k = 0; k < R.rings.size() && Live(b); ++k)
                    if (R.rings[k]->active != 0 && hits_detail::Overlap(hits_detail::Of(*R.rings[k]->circle), c))
                        Convert(pool, i);
                // A protected bullet that a ring touches is still live and goes on to the ship, in
                // contrast to the satellite step below, which ends its turn.
                if (!Live(b)) continue;
            }
            if (Satellite_takes(c)) {
                Convert(pool, i);
                continue;
            }
            // Enemy bullets are tested where they stand, without the sweep that boss bullets get.
            // When the ship dodges, the graze test below already uses the new circles.
            if (hits_detail::Overlap(hit, c) && Bullet_reaches_ship(pool, i, false)) continue;
            if (ship_state() == 0 && b.grazed == 0 && hits_detail::Overlap(graze, c)) {
                b.grazed = 1;
                P.Graze();
            }
            if (b.graphic == 29) Shot_eater(c);
            if (flag(39) && Any_shot_graphic(c, 28) && Convert(pool, i)) continue;
            if (flag(45) && Any_laser_tagged_on(c, -111)) Convert(pool, i);
            // Last, and only for a bullet that got this far.
            Slow_box(b, c);
        }
    }

    // Differs from Any_laser_tagged in that the laser must also be able to hit at the moment.
    bool Any_laser_tagged_on(const Circle& c, int tag) {
        return Any_laser(c, [&](int j) { return P.Get_laser_tag(j) == tag && P.Get_laser_can_hit(j) != 0; });
    }

    void Enemy_lasers() {
        Laser_control& L = *s.enemy->lasers;
        for (int j = 0; j <= L.Get_top_index(); ++j) {
            Laser_rec& l = L.Get_laser(j);
            if (l.active != 1 || l.hits_on != 1) continue;
            const Quad_shape& q = *l.hit_quad;
            // The dodge is tried only on a real touch. If it succeeds there is no damage, and the
            // graze test below judges the ship at its new place.
            if (Hit_circle_quad(q, As_point(work, hit)) && !Dodged_quad(q)) {
                if (P.Take_damage(l.value, event_hit, 0) != 0) {
                    s.ship_hit = 1;
                    if (flag(47) && (pending() || Rnd_Get(100) < 40)) s.enemy->bullets->Convert_unprotected();
                }
            }
            // An enemy laser grazes every frame it is inside the graze circle.
            if (ship_state() == 0 && Hit_circle_quad(q, As_point(work, graze))) P.Graze();
        }
    }

    // The swept test of a boss bullet against the ship, and against its mirror image while present.
    bool Boss_bullet_touches(const Bullet_rec& b, const Circle& c) {
        if (hits_detail::Swept(hit, c, b.speed, b.angle)) return true;
        // While the mirror is on, a touch on the image is answered just like one on the ship
        // itself.
        return P.Get_mirror_on() != 0 && hits_detail::Swept(mirror, c, b.speed, b.angle);
    }

    void Boss_bullets() {
        B_Bullet& pool = s.boss->Bullet_pool();
        for (int i = 0; i < pool.Get_used_end(); ++i) {
            Bullet_rec& b = pool.Rec(i);
            if (!Live(b)) continue;
            if (b.can_hit == 0) continue;
            const Circle c = hits_detail::Bullet_circle(pool, b);
            if (b.graphic == 11) {
                // Exposure bullets only mark the frame for the exposure count.
                if (Boss_bullet_touches(b, c) && ship_state() != 9) P.Drain_hp(0, 1);
                continue;
            }
            if (b.graphic == 60) {
                // Bullets of graphic 60 are not cleared by bomb, aura or special. They meet the
                // ship first and only then the player's shots, so one that ends on the ship spends
                // no shots.
                if (Boss_bullet_touches(b, c) && Bullet_reaches_ship(pool, i, true)) continue;
                if (Shootable_bullet(pool, i, c)) continue;
            } else {
                // As for enemy bullets, a clearing step ends the bullet's turn, taken or protected.
                if (P.Is_bombing()) {
                    Convert(pool, i);
                    continue;
                }
                if (Aura_takes(c)) {
                    Convert(pool, i);
                    continue;
                }
                // The boss pass keeps the enemy pass's order and differs only in its steps: the
                // special shapes come right after the aura, before the rings, the satellite and the
                // ship, so a special that acts on a bullet touching the ship sees it first.
                if (Special_shapes(pool, i, c, true)) continue;
                if (Delete_ring_takes(c) || Satellite_takes(c)) {
                    Convert(pool, i);
                    continue;
                }
                if (flag(39) && Any_shot_graphic(c, 28) && Convert(pool, i)) continue;
                if (Boss_bullet_touches(b, c) && Bullet_reaches_ship(pool, i, true)) continue;
            }
            if (ship_state() == 0 && b.grazed == 0 && hits_detail::Overlap(graze, c)) {
                P.Graze();
                // A bullet with multi_graze set never gets the mark here, so it grazes again in
                // each frame it stays inside the circle.
                if (b.multi_graze == 0) b.grazed = 1;
            }
            if (flag(45) && Any_laser_tagged_on(c, -111)) Convert(pool, i);
            Slow_box(b, c);
        }
    }

    // A bullet the player can shoot down; true when it became an item.
    bool Shootable_bullet(P_Bullet& pool, int i, const Circle& c) {
        Bullet_rec& b = pool.Rec(i);
        // The loop does not stop when work3 falls below zero, so each shot touching the bullet in
        // this frame is spent on it.
        for (int j = 0; j < P.Get_shot_end(); ++j) {
            if (!Shot_live(j) || !hits_detail::Overlap(Shot_circle(j), c)) continue;
            Remove_shot(j);
            b.work3 -= static_cast<float>(P.Shot_damage(j, c.x, c.y));
            Hit_sound(49);
        }
        for (int j = 0; j <= P.Get_laser_top(); ++j) {
            if (!Laser_on(j) || !Hit_circle_quad(P.Get_laser_shape(j), As_point(work, c))) continue;
            b.work3 -= static_cast<float>(P.Laser_damage(j, c.x, c.y));
            Hit_sound(49);
        }
        // Zero is not enough: from 10, hits of 4 and 6 leave the bullet at 0 and alive, and the
        // next hit of 1 turns it into an item.
        if (b.work3 < 0.0f) {
            pool.Convert_to_item(i);
            return true;
        }
        return false;
    }

    void Boss_lasers() {
        auto& B = *s.boss;
        for (int j = 0; j <= B.Laser_high_index(); ++j) {
            Laser_rec& l = B.Laser_at(j);
            if (l.active != 1 || B.Laser_collides(j) == 0) continue;
            const Quad_shape& q = B.Laser_hit_shape(j);
            // The mirror image counts here too, but only while it is on. One dodge against the
            // quad answers for either touch.
            const bool touched = Hit_circle_quad(q, As_point(work, hit)) ||
                                 (P.Get_mirror_on() != 0 && Hit_circle_quad(q, As_point(work, mirror)));
            if (touched && !Dodged_quad(q)) {
                if (P.Take_damage(l.value, event_hit, 0) != 0) {
                    s.ship_hit = 1;
                    if (flag(47) && (pending() || Rnd_Get(100) < 40)) B.Convert_bullets();
                }
            }
            // A boss laser grazes once.
            if (ship_state() == 0 && l.grazed == 0 && Hit_circle_quad(q, As_point(work, graze))) {
                l.grazed = 1;
                P.Graze();
            }
        }
    }

    // --- boss bodies

    bool Practice_spares(int tag) const {
        // Applies to negative tags alone; shots and lasers tagged 0 or higher still hurt body 1 in
        // practice.
        return tag < 0 && (s.phase_practice == 1 || s.stage == 6 || s.practice != 0);
    }

    // Nothing is removed, so a shot or laser pays again in each frame it touches. At difficulty 1,
    // two shots and one laser bring 60.
    void Pay_touches(const Circle& bc) {
        for (int j = 0; j < P.Get_shot_end(); ++j)
            if (Shot_live(j) && P.Get_shot_can_hit(j) != 0 && hits_detail::Overlap(Shot_circle(j), bc))
                s.Add_money(pay_hit());
        for (int j = 0; j <= P.Get_laser_top(); ++j)
            if (Laser_on(j) && Hit_circle_quad(P.Get_laser_shape(j), As_point(work, bc))) s.Add_money(pay_hit());
    }

    void Body_damaged(int damage, int b) {
        // A zero result from Damage_body means no score and no sound. The argument b is passed
        // straight on: 1 from body 1, 0 from body 2.
        if (s.boss->Damage_body(damage, 1, b) == 0) return;
        P.Add_score(10, 0);
        Boss_hit_sound();
    }

    bool Bomb_reaches_boss(const Circle& bc) {
        auto& B = *s.boss;
        // This pairing is the one exception that lets a bomb hurt the boss in practice, in phase
        // practice and in stage 6.
        const bool pick1_up5 = s.pick2 == 1 && flag(5);
        if (s.practice != 0 && !pick1_up5) return false;
        // Decided here without the tests below. Outside phase practice and stage 6 the bomb counts
        // in the last section, and with flag 62 only from the last phase on: with 5 phases, that
        // is phase 4.
        if (pick2_is_12_to_14())
            return s.phase_practice != 1 && s.stage != 6 && s.Last_section() &&
                   (B.Body_phase() >= B.Phase_count() - 1 || !flag(62));
        if (s.pick2 == 2 && !P.Bomb_circle_hits(As_point(work, bc))) return false;
        if (s.phase_practice == 1 || s.stage == 6) return pick1_up5;
        return true;
    }

    void Beams_on_body(const Circle& bc, int b) {
        if (!(P.Get_special_on() != 0 && s.pick2 == 1 && flag(3))) return;
        // Each beam is judged alone, so a body inside both is damaged twice. Damage_body is called
        // directly, without the score and sound of Body_damaged.
        for (int k = 0; k < 2; ++k)
            if (P.Make_beam_rect(k)->Hits_circle(bc.x, bc.y, bc.r) != 0) s.boss->Damage_body(P.Beam_damage(), 1, b);
    }

    // The boss's circle zones stop player shots and lasers whenever they are on, not only while
    // body 1 fights: they stay up (and are drawn) through a card's 150 closing frames, when the
    // pattern still runs, and a shot must not pass through what the player sees. Money-per-hit
    // still skips them with the rest of body 1's judgement.
    void Circle_zones() {
        auto& B = *s.boss;
        for (int z = 0; z < 2; ++z) {
            if (B.Zone_active(z) == 0) continue;
            const Point_obj zone = B.Zone_circle(z);
            // The numbers are taken before the loop, so a resize caused by one shot does not
            // change the circle the next shots are tested against.
            const Circle zc = hits_detail::Of(zone);
            for (int j = 0; j < P.Get_shot_end(); ++j) {
                if (!Shot_live(j) || P.Get_shot_can_hit(j) == 0 || !hits_detail::Overlap(Shot_circle(j), zc)) continue;
                Remove_shot(j);
                B.Resize_zones(z);
                se(63);
            }
            for (int j = 0; j <= P.Get_laser_top(); ++j) {
                if (!Laser_on(j) || !Hit_circle_quad(P.Get_laser_shape(j), zone)) continue;
                // The laser stays where it is, so it resizes the zone and sounds again in each
                // frame of contact, whereas a shot does so once and is gone.
                B.Resize_zones(z);
                se(63);
            }
        }
    }

    void Boss_body_1() {
        auto& B = *s.boss;
        const bool fighting = Body1_fighting();
        if (money) {
            // Touches pay instead of hurting, except in a survival phase.
            if (fighting && B.Survival_flag(B.Body_phase()) == 0) Pay_touches(Body_circle(1));
            return;
        }
        // 1. Contact, while body 1 fights.
        if (fighting && Hit_circle_circle_strict(As_point(work, hit), As_point(work2, Body_circle(1))))
            Ship_hit(50000);
        // 2. Circle zones, whenever they are on.
        Circle_zones();
        // The zones above have had their turn by now, so a shot they stopped can no longer hurt
        // the body behind them.
        if (!fighting) return;
        const Circle bc = Body_circle(1);
        // Read once before the loops, so the resizing done by this frame's hits does not change
        // the answer for later shots and lasers.
        const bool both_zones = B.Zone_active(0) != 0 && B.Zone_active(1) != 0;
        // 3. Shots, swept.
        for (int j = 0; j < P.Get_shot_end(); ++j) {
            if (!Shot_live(j) || P.Get_shot_can_hit(j) == 0) continue;
            const Bullet_rec& sh = P.Get_shot(j);
            if (!hits_detail::Swept(bc, Shot_circle(j), sh.speed, sh.angle)) continue;
            // A hit while both zones are on widens them before anything else comes of it.
            if (both_zones) B.Resize_zones(2);
            // A spared shot is used up without damage, but only after the zones were widened. A
            // spared laser below widens them too and stays.
            if (Practice_spares(sh.state)) {
                Remove_shot(j);
                continue;
            }
            const int damage = P.Shot_damage(j, bc.x, bc.y);
            Remove_shot(j);
            Body_damaged(damage, 1);
        }
        // 4. Lasers.
        for (int j = 0; j <= P.Get_laser_top(); ++j) {
            if (!Laser_on(j) || !Hit_circle_quad(P.Get_laser_shape(j), As_point(work, bc))) continue;
            if (both_zones) B.Resize_zones(2);
            if (Practice_spares(P.Get_laser_tag(j))) continue;
            Body_damaged(P.Laser_damage(j, bc.x, bc.y), 1);
        }
        // 5. Bomb.
        if (P.Get_bomb_hurting() != 0 && Bomb_reaches_boss(bc)) B.Damage_body(P.Bomb_damage(), 1, 1);
        // 6. Beams.
        Beams_on_body(bc, 1);
    }

    void Boss_body_2() {
        auto& B = *s.boss;
        if (!Body2_fighting()) {
            if (money && B.Out_boss_flag(2) > 0 && B.Survival_flag(B.Body_phase()) == 0) Pay_touches(Body_circle(2));
            return;
        }
        const Circle bc = Body_circle(2);
        if (hits_detail::Overlap(hit, bc)) Ship_hit(50000);
        // Asks for phase practice or stage 6 only; s.practice, which Practice_spares also looks
        // at, plays no part for body 2.
        auto spared = [&](int tag) { return tag < 0 && (s.phase_practice == 1 || s.stage == 6); };
        for (int j = 0; j < P.Get_shot_end(); ++j) {
            // Shots are tested against body 2 where they stand, without the sweep used for body 1.
            if (!Shot_live(j) || P.Get_shot_can_hit(j) == 0 || !hits_detail::Overlap(Shot_circle(j), bc)) continue;
            if (spared(P.Get_shot_tag(j))) {
                Remove_shot(j);
                continue;
            }
            const int damage = P.Shot_damage(j, bc.x, bc.y);
            Remove_shot(j);
            Body_damaged(damage, 0);
        }
        for (int j = 0; j <= P.Get_laser_top(); ++j) {
            if (!Laser_on(j) || !Hit_circle_quad(P.Get_laser_shape(j), As_point(work, bc))) continue;
            if (spared(P.Get_laser_tag(j))) continue;
            Body_damaged(P.Laser_damage(j, bc.x, bc.y), 0);
        }
        Beams_on_body(bc, 0);
    }

    void Boss_drains() {
        auto& B = *s.boss;
        if (!Body1_fighting() || money) return;
        if (flag(50) && Rand_upto(500) == 1) {
            const Float_pair at = B.Body_position();
            Singleton<Effect_main>::Get().Enter(102, at.x, at.y);
            // Takes a fifth of the maximum, not of what is left: a boss with a maximum of 5000
            // loses 1000.
            B.Damage_body(B.Body_max_hp() / 5, 1, 0);
        }
        const float factor = up.Get_drain_factor();
        // Works without contact while body 1 fights. Power 200 with factor 0.25 costs 50 per
        // frame. This is the one Damage_body call in the class that passes 0 as its second
        // argument.
        if (factor > 0.0f) B.Damage_body(static_cast<int>(factor * static_cast<float>(power())), 0, 0);
        if (flag(32) && s.ship_type == 10) {
            const Float_pair at = B.Body_position();
            if (Hit_swept_point(at.x, at.y, As_point(work, hit), 0.0f, 75.0, 0.0)) B.Damage_body(aura_damage, 1, 0);
        }
    }

    // --- items

    void Items() {
        auto& I = Singleton<Item_main>::Get();
        for (int i = 0; i < I.Get_used_end(); ++i) {
            Item_rec& it = I.Get_item(i);
            if (it.active != 1) continue;
            const Circle c = hits_detail::Of(*I.Make_hit_circle(i));
            // Written only while the ship is focused, so an item keeps its last attract setting
            // when the focus ends.
            if (P.Is_focused() != 0) I.Set_attract(i, hits_detail::Overlap(hits_detail::Of(*P.Make_item_circle()), c));
            // An item of kind 6 is collected on its own from age 150, wherever it is; other kinds
            // must touch the hit circle.
            if (!(hits_detail::Overlap(hit, c) || (it.kind == 6 && it.age >= 150))) continue;
            const int kind = it.kind;
            if (kind == 3) s.Note_bomb_item();
            P.Pick_up_item(kind);
            I.Remove(i);
        }
    }

    // --- zone circles of ship type 2

    void Zones() {
        if (!P.Any_pick(2)) return;
        const int p = power();
        struct Zone {
            bool on;
            int damage;
            bool heals;
            int which;
        };
        // At power 100 the three deal 905, 4605 and 2805. Only the third heals, and the first
        // needs the type or second pick as well as its flag.
        const std::array<Zone, 3> zones{{
            {flag(6) && P.Type_or_pick2(2), p / 20 + 900, false, 0},
            {flag(7), p / 20 + 4600, false, 1},
            {flag(8), p / 20 + 2800, true, 2},
        }};
        // One circle is refilled for each zone in turn, which is why its numbers are copied to zc
        // before use.
        Point_obj zone_circle(0.0f, 0.0f, 0.0f);
        for (const Zone& z : zones) {
            if (!z.on) continue;
            if (z.which == 0) P.Zone_circle_a(&zone_circle);
            if (z.which == 1) P.Zone_circle_b(&zone_circle);
            if (z.which == 2) P.Zone_circle_c(&zone_circle);
            const Circle zc = hits_detail::Of(zone_circle);
            if (s.enemy) Zone_on_enemies(zc, z.damage, z.heals);
            // Under the money event the zones still work on enemies but leave the boss's bodies
            // alone.
            if (s.boss && !money) Zone_on_bodies(zc, z.damage, z.heals);
        }
    }

    void Zone_on_enemies(const Circle& zc, int damage, bool heals) {
        auto& E = *s.enemy;
        const int n = E.Enemy_count();
        for (int k = 0; k < n; ++k) {
            if (!Alive(k) || !hits_detail::Overlap(zc, Enemy_circle(k))) continue;
            if (E.Damage_enemy(k, damage) == 0) {
                if (money) s.Add_money(pay_hit());
                continue;
            }
            P.Add_score(10, 0);
            // Healing is a hundredth of the damage, with the fraction dropped, for each enemy
            // struck: 2805 gives 28.
            if (heals) P.Add_hp(damage / 100);
            // A negative state right after the damage is taken as the kill. Drops, score and pay
            // are given here, since this path does not call Enemy_hit_result.
            if (E.Enemy_state(k) < 0) {
                const Float_pair at = E.Enemy_position(k);
                auto& I = Singleton<Item_main>::Get();
                I.Spawn(at.x, at.y, E.Enemy_drops(k), 6);
                if (double_drops) I.Spawn(at.x, at.y, E.Enemy_drops(k), 6);
                P.Add_score(100, 0);
                // The kill pays whether or not the money event is on, in contrast to the pay for
                // single hits.
                s.Add_money(pay_kill());
                if (P.Any_pick(8) && flag(24)) P.Add_refill_time(60);
            } else {
                Hit_sound(49);
            }
        }
    }

    void Zone_on_bodies(const Circle& zc, int damage, bool heals) {
        auto& B = *s.boss;
        for (int body = 1; body <= 2; ++body) {
            // The same condition as in Body1_fighting and Body2_fighting. The bodies are judged
            // separately, so one zone can damage both and heal twice.
            if (B.Out_boss_flag(body) != 1 || B.Phase_state() != 2) continue;
            if (!hits_detail::Overlap(zc, Body_circle(body))) continue;
            if (B.Damage_body(damage, 1, 0) == 0) continue;
            P.Add_score(10, 0);
            if (heals) P.Add_hp(damage / 100);
            Boss_hit_sound();
        }
    }
};

// Meant to be called once per frame: a second call would repeat the drains and contacts and draw
// random numbers again.
template <class Stage>
void Judge_frame(Stage& stage) {
    Hit_frame<Stage>(stage).Run();
}
