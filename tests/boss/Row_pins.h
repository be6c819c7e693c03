#pragma once
// Tables of expected values for whole-phase tests: one row names a phase, a raw difficulty and how many
// frames to fight it, an object (a bullet or laser picked by its tag and its place among the live ones
// of that tag in slot order), a field and the value the routine's rules give it, worked out by hand.
// Neighbouring rows that share phase, difficulty, frames and starting clock are read from one fight.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "Boss_fixture.h"

#include "Game_draws.h"

namespace row_pins {

enum class F {
    // Counts of the live objects of the row's tag (pool 'b' or 'l'); the object index is not used.
    Count,
    // Fields of the picked object.
    Graphic,
    State,
    Colour,
    Colour_override,
    X,
    Y,
    Speed,
    Angle,
    Move_angle,
    Value,
    Age,
    Draw_mode,
    Alpha,
    Scale,
    Grace,
    Protected,
    Can_hit,
    Use_move_angle,
    Work1,
    Work2,
    Work3,
    Work4,
    Work5,
    Work6,
    Work7,
    Vel_x,
    Vel_y,
    Length,
    Width,
    Orbit,
    Orbit_angle,
    Orbit_radius,
    Anchor_x,
    Anchor_y,
    Hits_on,
    Hit_ratio,
    Aux1,
    Aux2,
    Aux3,
    Aux4,
    Aux5,
    // Of the frame just fought (pool and object not used): body 1's place, random draws taken since the
    // fight began, a sound slot requested in the last frame (want 1) or not (want 0), the spawn flashes of
    // the last frame (count; the colour and place of the object-th one), body 1's work values. A sound row
    // wants the slot (requested) or minus the slot (not requested).
    Boss_x,
    Boss_y,
    Draws,
    Sound,
    Flashes,
    Flash_colour,
    Flash_x,
    Flash_y,
    Boss_work0,
    Boss_work1,
    Boss_work2
};

// An angle field is compared after bringing both into [0, 2 pi); a tolerance of 0 asks for equality.
struct Row {
    const char* note;
    int phase, raw, frames;
    char pool;  // 'b' bullets, 'l' lasers, 'B' the bullet in slot `index`, '-' the frame itself
    int state;  // the tag picked (-1: any)
    int index;  // among the live objects of that tag in slot order; -1 the last
    F field;
    double want;
    double tol = 1e-4;
    int from = 0;  // body 1's clock moved on to this before the first frame (a late stage of a long card)
};

// The run's generator as an independent std::mt19937.
using Known_draws = boss_test::Game_draws;

}  // namespace row_pins

// A fight whose tests read rows. With `pending` set, loads are pending from the first fighting frame on,
// so every random helper gives 0 without drawing and the values follow from the rules alone.
class Pin_fight : public Boss_fight {
protected:
    static void Set_pending(bool on) { Singleton<m_ASync>::Get().loads_pending = on ? 1 : 0; }

    double Read(const row_pins::Row& row) {
        using row_pins::F;
        switch (row.field) {
            case F::Boss_x:
                return boss->body1->pos->x;
            case F::Boss_y:
                return boss->body1->pos->y;
            case F::Draws:
                return static_cast<double>(Draws());
            // want s: slot s was requested; want -s: it was not.
            case F::Sound: {
                const int slot = static_cast<int>(std::fabs(row.want));
                return Sounded(slot) == (row.want > 0) ? row.want : -row.want;
            }
            case F::Flashes:
                return static_cast<double>(flashes.size());
            case F::Boss_work0:
                return boss->body1->work[0];
            case F::Boss_work1:
                return boss->body1->work[1];
            case F::Boss_work2:
                return boss->body1->work[2];
            default:
                break;
        }
        if (row.field == F::Flash_colour || row.field == F::Flash_x || row.field == F::Flash_y) {
            const std::size_t k = row.index < 0 ? flashes.size() - 1 : static_cast<std::size_t>(row.index);
            if (flashes.empty() || k >= flashes.size()) return std::nan("");
            const Flash_seen& f = flashes[k];
            return row.field == F::Flash_colour ? f.colour : row.field == F::Flash_x ? f.x : f.y;
        }
        if (row.pool == 'b' || row.pool == 'B') {
            std::vector<Bullet_rec*> of;
            if (row.pool == 'B') {
                Bullet_rec& r = boss->bullets->Rec(row.index);
                if (r.active <= 0) return std::nan("");
                of.push_back(&r);
            } else {
                for (Bullet_rec* r : Live_bullets())
                    if (row.state < 0 || r->state == row.state) of.push_back(r);
            }
            if (row.field == F::Count) return static_cast<double>(of.size());
            const std::size_t k = row.pool == 'B' ? 0
                                  : row.index < 0 ? of.size() - 1
                                                  : static_cast<std::size_t>(row.index);
            if (of.empty() || k >= of.size()) return std::nan("");
            const Bullet_rec& r = *of[k];
            switch (row.field) {
                case F::Graphic:
                    return r.graphic;
                case F::State:
                    return r.state;
                case F::Colour:
                    return r.colour;
                case F::Colour_override:
                    return r.colour_override;
                case F::X:
                    return r.pos->x;
                case F::Y:
                    return r.pos->y;
                case F::Speed:
                    return r.speed;
                case F::Angle:
                    return r.angle;
                case F::Move_angle:
                    return r.move_angle;
                case F::Value:
                    return r.value;
                case F::Age:
                    return r.frame;
                case F::Draw_mode:
                    return r.draw_mode;
                case F::Alpha:
                    return r.alpha;
                case F::Scale:
                    return r.scale;
                case F::Grace:
                    return r.grace;
                case F::Protected:
                    return r.is_protected;
                case F::Can_hit:
                    return r.can_hit;
                case F::Use_move_angle:
                    return r.use_move_angle;
                case F::Work1:
                    return r.work1;
                case F::Work2:
                    return r.work2;
                case F::Work3:
                    return r.work3;
                case F::Work4:
                    return r.work4;
                case F::Work5:
                    return r.work5;
                case F::Work6:
                    return r.work6;
                case F::Work7:
                    return r.work7;
                case F::Vel_x:
                    return r.vel->x;
                case F::Vel_y:
                    return r.vel->y;
                default:
                    return std::nan("");
            }
        }
        std::vector<Laser_rec*> of;
        for (Laser_rec* l : Live_lasers())
            if (row.state < 0 || l->state == row.state) of.push_back(l);
        if (row.field == F::Count) return static_cast<double>(of.size());
        const std::size_t k = row.index < 0 ? of.size() - 1 : static_cast<std::size_t>(row.index);
        if (of.empty() || k >= of.size()) return std::nan("");
        const Laser_rec& l = *of[k];
        switch (row.field) {
            case F::Graphic:
                return l.graphic;
            case F::State:
                return l.state;
            case F::Colour:
                return l.colour;
            case F::Colour_override:
                return l.colour_override;
            case F::X:
                return l.pos->x;
            case F::Y:
                return l.pos->y;
            case F::Speed:
                return l.speed;
            case F::Angle:
                return l.angle;
            case F::Move_angle:
                return l.move_angle;
            case F::Value:
                return l.value;
            case F::Age:
                return l.frame;
            case F::Draw_mode:
                return l.draw_mode;
            case F::Alpha:
                return l.alpha;
            case F::Grace:
                return l.grace;
            case F::Protected:
                return l.is_protected;
            case F::Use_move_angle:
                return l.use_move_angle;
            case F::Length:
                return l.length;
            case F::Width:
                return l.width;
            case F::Orbit:
                return l.orbit;
            case F::Orbit_angle:
                return l.orbit_angle;
            case F::Orbit_radius:
                return l.orbit_radius;
            case F::Anchor_x:
                return l.anchor_x;
            case F::Anchor_y:
                return l.anchor_y;
            case F::Hits_on:
                return l.hits_on;
            case F::Hit_ratio:
                return l.hit_ratio;
            case F::Aux1:
                return l.aux1;
            case F::Aux2:
                return l.aux2;
            case F::Aux3:
                return l.aux3;
            case F::Aux4:
                return l.aux4;
            case F::Aux5:
                return l.aux5;
            default:
                return std::nan("");
        }
    }

    static bool Is_angle(row_pins::F f) {
        return f == row_pins::F::Angle || f == row_pins::F::Move_angle || f == row_pins::F::Orbit_angle;
    }

    // Fights each row's phase (a fresh start whenever phase, difficulty, frames or starting clock change
    // from the row before) and compares. `setup` runs after the start, before the first frame. Angles are
    // compared the short way round the circle.
    void Expect_rows(int kind, std::span<const row_pins::Row> rows, bool pending = true,
                     const std::function<void()>& setup = nullptr) {
        const row_pins::Row* last = nullptr;
        for (const row_pins::Row& row : rows) {
            SCOPED_TRACE(std::string(row.note) + " (phase " + std::to_string(row.phase) + ", raw " +
                         std::to_string(row.raw) + ", frame " + std::to_string(row.frames) + ")");
            if (last == nullptr || last->phase != row.phase || last->raw != row.raw ||
                last->frames != row.frames || last->from != row.from) {
                Start_from(kind, row.phase, row.raw, 1, row.from);
                if (pending) Set_pending(true);
                if (setup) setup();
                Run(row.frames);
            }
            last = &row;
            Expect_value(row);
        }
        Set_pending(false);
    }

    // One row against the fight as it stands, angles the short way round the circle.
    void Expect_value(const row_pins::Row& row) {
        double got = Read(row);
        double want = row.want;
        if (Is_angle(row.field)) {
            got = boss_test::wrap(got);
            want = boss_test::wrap(want);
            const double apart = std::fabs(got - want);
            if (apart > boss_test::Pi) got = want + (got > want ? -1.0 : 1.0) * (boss_test::Two_pi - apart);
        }
        if (row.tol == 0.0)
            EXPECT_EQ(got, want);
        else
            EXPECT_NEAR(got, want, row.tol);
    }
    void Expect_row(const row_pins::Row& row) {
        SCOPED_TRACE(std::string(row.note) + " (phase " + std::to_string(row.phase) + ", raw " +
                     std::to_string(row.raw) + ", frame " + std::to_string(row.frames) + ")");
        Expect_value(row);
    }
    // Rows read from the fight as it stands, for a fight a test has moved on by hand (an object's age set
    // forward, the pools cleared): phase, raw and frames of such a row only name it.
    void Expect_now(std::span<const row_pins::Row> rows) {
        for (const row_pins::Row& row : rows) Expect_row(row);
    }
    // One fight stepped on to each row's frame count in turn (rows in frame order; the first row's phase,
    // raw and starting clock start it, loads pending so that every draw is 0).
    void Expect_along(int kind, std::span<const row_pins::Row> rows) {
        const row_pins::Row& first = rows.front();
        Start_from(kind, first.phase, first.raw, 1, first.from);
        Set_pending(true);
        for (const row_pins::Row& row : rows) {
            while (frames_run < row.frames) Step();
            Expect_row(row);
        }
        Set_pending(false);
    }
    // Every bullet gone, and every laser but those of the first `keep` slots.
    void Clear_pools(int keep) {
        for (int i = 0; i <= boss->bullets->Highest_used(); ++i)
            if (boss->bullets->Rec(i).active > 0) boss->bullets->Remove(i);
        for (int i = boss->lasers->Get_top_index(); i >= keep; --i)
            if (boss->lasers->Get_laser(i).active == 1) boss->lasers->Remove(i);
    }
};
