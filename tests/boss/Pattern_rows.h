#pragma once
// The tables the boss pattern tests pin a phase with, and the one reader they are checked through.
//
// A row is one of a small family, all compared by Expect_close and all reading objects by Field:
//   Want        the fields one fired bullet or laser must have (only those the row names);
//   Frame_rows  one frame of a phase: how many objects it makes, its draws and sounds, and a Want for
//               any of the objects, with the generator's numbers for that frame at hand;
//   Row         one field of a fight after so many frames: an object picked by tag and place, or the
//               frame itself (the boss's place, the draws, a sound, a spawn flash);
//   Pin         a value the test has read itself, against the value worked out.
// The numbers a volley draws come from Game_draws, the run's generator rebuilt apart from the game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Boss_fixture.h"
#include "Game_draws.h"
#include "boss/Boss_control.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "platform/Rnd.h"
#include "platform/Test_control.h"

namespace boss_test {

// ---------------------------------------------------------------- the generator's twin

// The run's generator seeded afresh with its draw count at 0, and its twin to foresee it.
inline Game_draws Reseed(int seed) {
    Rnd_Seed(seed);
    test_control::Reset_rnd_draws();
    return Game_draws(seed);
}

// The random-point move foreseen from (x, y): tries of one Sym_double(pi) each until a point at
// distance D lies in the box (bounds inclusive); the point as the move's float target, and the tries.
struct Hop {
    float x, y;
    int tries;
};
inline Hop Foresee_hop(Game_draws& d, float x, float y, double x0, double y0, double x1, double y1, double D) {
    for (int k = 1; k <= 1000; ++k) {
        const double th = d.Sym_double(3.141592653589);
        const double px = x + D * std::cos(th), py = y + D * std::sin(th);
        if (px >= x0 && px <= x1 && py >= y0 && py <= y1) return {static_cast<float>(px), static_cast<float>(py), k};
    }
    return {x, y, 1000};
}

// Where a decelerating move of N frames from `from` to `to` has the body after its step n (0 first):
// from - (n v - a n^2 / 2) with v = 2d / N and a = 2d / N^2, d = from - to.
inline float Move_at(float from, float to, int N, int n) {
    const float d2 = 2.0f * (from - to);
    const float v = d2 / static_cast<float>(N), a = d2 / static_cast<float>(N * N);
    return static_cast<float>(from - (n * static_cast<double>(v) - a * 0.5 * n * n));
}

// Where an object made at (x, y) stands after the pools' move of its frame: one step along a at speed s.
inline Float_pair Moved(float x, float y, double a, float s, int steps = 1) {
    for (int k = 0; k < steps; ++k) {
        x += static_cast<float>(std::cos(a)) * s;
        y += static_cast<float>(std::sin(a)) * s;
    }
    return Float_pair{x, y};
}

// The bullets and lasers the last frame fired (age 1 now), in slot order, optionally of one tag.
inline std::vector<Bullet_rec*> Fired_last_frame(Boss_control& b, int state = -1) {
    std::vector<Bullet_rec*> out;
    for (int i = 0; i <= b.bullets->Highest_used(); ++i) {
        Bullet_rec& r = b.bullets->Rec(i);
        if (r.active > 0 && r.frame == 1 && (state < 0 || r.state == state)) out.push_back(&r);
    }
    return out;
}
inline std::vector<Laser_rec*> Spawned_last_frame(Boss_control& b, int state = -1) {
    std::vector<Laser_rec*> out;
    for (int i = 0; i <= b.lasers->Get_top_index(); ++i) {
        Laser_rec& l = b.lasers->Get_laser(i);
        if (l.active == 1 && l.frame == 1 && (state < 0 || l.state == state)) out.push_back(&l);
    }
    return out;
}

// ---------------------------------------------------------------- the one reader

enum class F {
    // Counts of the live objects of a row's tag (pool 'b' or 'l'); the object index is not used.
    Count,
    // Fields of an object.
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
    // Of the frame just fought (a Row's pool and object not used): body 1's place, random draws taken
    // since the fight began, a sound slot requested in the last frame or not (a row wants the slot for
    // requested, minus the slot for not), the spawn flashes of the last frame (count; the colour and
    // place of the object-th one), body 1's work values.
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

inline bool Is_angle(F f) { return f == F::Angle || f == F::Move_angle || f == F::Orbit_angle; }

// One field of a bullet or a laser (NaN where the record has none such).
template <class Rec>
double Field(const Rec& r, F f) {
    switch (f) {
        case F::Graphic: return r.graphic;
        case F::State: return r.state;
        case F::Colour: return r.colour;
        case F::Colour_override: return r.colour_override;
        case F::X: return r.pos->x;
        case F::Y: return r.pos->y;
        case F::Speed: return r.speed;
        case F::Angle: return r.angle;
        case F::Move_angle: return r.move_angle;
        case F::Value: return r.value;
        case F::Age: return r.frame;
        case F::Draw_mode: return r.draw_mode;
        case F::Alpha: return r.alpha;
        case F::Scale: return r.scale;
        case F::Grace: return r.grace;
        case F::Protected: return r.is_protected;
        case F::Use_move_angle: return r.use_move_angle;
        case F::Vel_x: return r.vel->x;
        case F::Vel_y: return r.vel->y;
        default: break;
    }
    if constexpr (std::is_same_v<Rec, Bullet_rec>) {
        switch (f) {
            case F::Can_hit: return r.can_hit;
            case F::Work1: return r.work1;
            case F::Work2: return r.work2;
            case F::Work3: return r.work3;
            case F::Work4: return r.work4;
            case F::Work5: return r.work5;
            case F::Work6: return r.work6;
            case F::Work7: return r.work7;
            default: break;
        }
    } else {
        switch (f) {
            case F::Length: return r.length;
            case F::Width: return r.width;
            case F::Orbit: return r.orbit;
            case F::Orbit_angle: return r.orbit_angle;
            case F::Orbit_radius: return r.orbit_radius;
            case F::Anchor_x: return r.anchor_x;
            case F::Anchor_y: return r.anchor_y;
            case F::Hits_on: return r.hits_on;
            case F::Hit_ratio: return r.hit_ratio;
            case F::Aux1: return r.aux1;
            case F::Aux2: return r.aux2;
            case F::Aux3: return r.aux3;
            case F::Aux4: return r.aux4;
            case F::Aux5: return r.aux5;
            default: break;
        }
    }
    return std::nan("");
}

// A value against the one worked out: equal when the tolerance is 0, else within it; an angle the
// short way round the circle.
inline void Expect_close(double got, double want, double tol, bool angle = false) {
    if (angle) {
        got = wrap(got);
        want = wrap(want);
        const double apart = std::fabs(got - want);
        if (apart > Pi) got = want + (got > want ? -1.0 : 1.0) * (Two_pi - apart);
    }
    if (tol == 0.0) {
        EXPECT_EQ(got, want);
    } else {
        EXPECT_NEAR(got, want, tol);
    }
}

// ---------------------------------------------------------------- the rows

inline constexpr float Pos_tol = 1e-3f;
inline constexpr double Angle_tol = 1e-6;

// The fields one object must have; a field left empty is not checked. Whole numbers and the draw mode
// are compared exactly, positions within pos_tol, angles within angle_tol the short way round.
struct Want {
    using I = std::optional<int>;
    using Fl = std::optional<float>;
    using D = std::optional<double>;
    const char* row = "";
    I graphic = {}, state = {};
    Fl x = {}, y = {}, speed = {}, length = {}, width = {}, hit_ratio = {};
    D angle = {};
    I value = {}, colour = {}, colour_override = {}, grace = {}, hits_on = {}, is_protected = {}, can_hit = {},
      age = {}, orbit = {};
    Fl draw_mode = {}, alpha = {};
    D scale = {};
    Fl w3 = {}, w4 = {}, w5 = {}, w6 = {}, w7 = {};
    Fl vx = {}, vy = {};
    Fl anchor_x = {}, anchor_y = {}, orbit_radius = {};
    D orbit_angle = {};
    I use_move_angle = {};
    D move_angle = {};
    Fl a1 = {};
    float pos_tol = Pos_tol;
    double angle_tol = Angle_tol;
};

template <class Rec>
void Expect_fields(const Rec& r, const Want& w) {
    SCOPED_TRACE(w.row);
    if constexpr (std::is_same_v<Rec, Bullet_rec>) {
        EXPECT_GT(r.active, 0);
    } else {
        EXPECT_EQ(r.active, 1);
    }
    auto one = [&r](F f, const auto& want, double tol, const char* name) {
        if (!want) return;
        SCOPED_TRACE(name);
        Expect_close(Field(r, f), static_cast<double>(*want), tol, Is_angle(f));
    };
    one(F::Graphic, w.graphic, 0.0, "graphic");
    one(F::State, w.state, 0.0, "state");
    one(F::X, w.x, w.pos_tol, "x");
    one(F::Y, w.y, w.pos_tol, "y");
    one(F::Speed, w.speed, 1e-5, "speed");
    one(F::Length, w.length, 1e-3, "length");
    one(F::Width, w.width, 1e-4, "width");
    one(F::Hit_ratio, w.hit_ratio, 0.0, "hit_ratio");
    one(F::Angle, w.angle, w.angle_tol, "angle");
    one(F::Value, w.value, 0.0, "value");
    one(F::Colour, w.colour, 0.0, "colour");
    one(F::Colour_override, w.colour_override, 0.0, "colour_override");
    one(F::Grace, w.grace, 0.0, "grace");
    one(F::Hits_on, w.hits_on, 0.0, "hits_on");
    one(F::Protected, w.is_protected, 0.0, "is_protected");
    one(F::Can_hit, w.can_hit, 0.0, "can_hit");
    one(F::Age, w.age, 0.0, "age");
    one(F::Orbit, w.orbit, 0.0, "orbit");
    one(F::Draw_mode, w.draw_mode, 0.0, "draw_mode");
    one(F::Alpha, w.alpha, 1e-3, "alpha");
    one(F::Scale, w.scale, 1e-6, "scale");
    one(F::Work3, w.w3, 1e-4, "work3");
    one(F::Work4, w.w4, 1e-3, "work4");
    one(F::Work5, w.w5, 1e-3, "work5");
    one(F::Work6, w.w6, 1e-4, "work6");
    one(F::Work7, w.w7, 1e-4, "work7");
    one(F::Vel_x, w.vx, 1e-5, "vx");
    one(F::Vel_y, w.vy, 1e-5, "vy");
    one(F::Anchor_x, w.anchor_x, 1e-3, "anchor_x");
    one(F::Anchor_y, w.anchor_y, 1e-3, "anchor_y");
    one(F::Orbit_radius, w.orbit_radius, 1e-3, "orbit_radius");
    one(F::Orbit_angle, w.orbit_angle, w.angle_tol, "orbit_angle");
    one(F::Use_move_angle, w.use_move_angle, 0.0, "use_move_angle");
    one(F::Move_angle, w.move_angle, w.angle_tol, "move_angle");
    one(F::Aux1, w.a1, 1e-4, "aux1");
}

// One field of a fight after `frames` frames. An angle is compared the short way round the circle; a
// tolerance of 0 asks for equality.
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

// A value the test read: what it is, the value found, the value worked out, how far they may differ
// (0: exactly).
struct Pin {
    const char* what;
    double got, want, tol;
    template <class G, class W>
    Pin(const char* w, G g, W v, double t) : what(w), got(static_cast<double>(g)), want(static_cast<double>(v)), tol(t) {}
};

inline void Expect_pins(std::initializer_list<Pin> rows) {
    for (const Pin& p : rows) {
        SCOPED_TRACE(p.what);
        Expect_close(p.got, p.want, p.tol);
    }
}

}  // namespace boss_test

// A fight read by rows: Frame_rows for one frame of a phase, Row for a field after so many frames.
class Pin_fight : public Boss_fight {
protected:
    using F = boss_test::F;

    // A fresh start as Boss_fight gives it, without what an earlier block of the same test left behind: loads
    // pending, or a player that a phase pushed (some phases move the aim target).
    Boss_control& Start(int kind, int phase, int raw, int seed = 1, bool whole = false,
                        Float_pair at = Float_pair{200.0f, 100.0f}) {
        Set_pending(false);
        player = Float_pair{200.0f, 400.0f};
        return Boss_fight::Start(kind, phase, raw, seed, whole, at);
    }
    static void Set_pending(bool on) { Singleton<m_ASync>::Get().loads_pending = on ? 1 : 0; }
    // Steps until body 1's clock reads t (the next Step runs the routine at t).
    void Run_to(int t) {
        while (boss->body1->t < t) Step();
    }
    static boss_test::Game_draws Reseed(int seed) { return boss_test::Reseed(seed); }
    int Value() const { return boss->Bullet_value(); }

public:
    // One frame of a phase: what it makes (new objects counted in slot order; a negative slot counts from
    // the last), how many numbers it draws and which sounds it requests. `want` gets the test generator,
    // seeded as the game is right before the frame, and the boss's bullet value.
    using Rows = std::vector<std::pair<int, boss_test::Want>>;
    struct Frame_rows {
        const char* what;
        int phase, raw, t;
        int made;
        int draws = -1;
        std::vector<int> sounds = {};
        std::function<Rows(boss_test::Game_draws&, int)> want = {};
        bool lasers = false;
        int seed = 21;
        int flashes = -1, flash_colour = -1;  // spawn flashes of the frame, and the first one's colour
        Float_pair at = {200.0f, 100.0f};     // where the boss stands at the phase's start
        bool pending = false;                 // loads pending: every draw gives 0
    };

protected:
    void Check_frames(int kind, std::initializer_list<Frame_rows> frames) {
        for (const Frame_rows& f : frames) {
            SCOPED_TRACE(::testing::Message() << kind << "_" << f.phase << " raw " << f.raw << " t " << f.t << ": "
                                              << f.what);
            Start(kind, f.phase, f.raw, 1, false, f.at);
            if (f.pending) Set_pending(true);
            Run_to(f.t);
            const std::set<const void*> before = Live_objects();
            boss_test::Game_draws g = Reseed(f.seed);
            Step();
            if (f.draws >= 0) {
                EXPECT_EQ(Draws(), static_cast<std::uint64_t>(f.draws)) << "draws";
            }
            for (int s : f.sounds) EXPECT_TRUE(Sounded(s)) << "sound " << s;
            if (f.flashes >= 0) {
                EXPECT_EQ(static_cast<int>(flashes.size()), f.flashes) << "flashes";
            }
            if (f.flash_colour >= 0 && !flashes.empty()) {
                EXPECT_EQ(flashes[0].colour, f.flash_colour) << "flash colour";
            }
            const std::vector<const Move_obj*> made = Made_since(before, f.lasers);
            ASSERT_EQ(static_cast<int>(made.size()), f.made);
            if (f.want) Expect_made(made, f.want(g, Value()), f.lasers);
        }
    }

    // Every live bullet and laser, to tell the objects a frame makes from those it found.
    std::set<const void*> Live_objects() const {
        std::set<const void*> out;
        for (const Bullet_rec* r : Live_bullets()) out.insert(r);
        for (const Laser_rec* l : Live_lasers()) out.insert(l);
        return out;
    }
    // The live bullets (or lasers) not in `before`, in slot order.
    std::vector<const Move_obj*> Made_since(const std::set<const void*>& before, bool lasers) const {
        std::vector<const Move_obj*> made;
        if (lasers) {
            for (const Laser_rec* l : Live_lasers())
                if (before.count(l) == 0) made.push_back(l);
        } else {
            for (const Bullet_rec* r : Live_bullets())
                if (before.count(r) == 0) made.push_back(r);
        }
        return made;
    }
    // Each row's object (a negative slot counts from the last) has the row's fields.
    static void Expect_made(const std::vector<const Move_obj*>& made, const Rows& rows, bool lasers) {
        const int n = static_cast<int>(made.size());
        for (const auto& [slot, w] : rows) {
            SCOPED_TRACE(::testing::Message() << "object " << slot);
            const int k = slot < 0 ? n + slot : slot;
            ASSERT_TRUE(k >= 0 && k < n);
            const Move_obj* o = made[static_cast<std::size_t>(k)];
            if (lasers) {
                boss_test::Expect_fields(*static_cast<const Laser_rec*>(o), w);
            } else {
                boss_test::Expect_fields(*static_cast<const Bullet_rec*>(o), w);
            }
        }
    }

    // A Row's value in the fight as it stands.
    double Read(const boss_test::Row& row) {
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
            case F::Flash_colour:
            case F::Flash_x:
            case F::Flash_y: {
                const std::size_t k = row.index < 0 ? flashes.size() - 1 : static_cast<std::size_t>(row.index);
                if (flashes.empty() || k >= flashes.size()) return std::nan("");
                const Flash_seen& f = flashes[k];
                return row.field == F::Flash_colour ? f.colour : row.field == F::Flash_x ? f.x : f.y;
            }
            default:
                break;
        }
        if (row.pool == 'B') {
            const Bullet_rec& r = boss->bullets->Rec(row.index);
            if (r.active <= 0) return std::nan("");
            return row.field == F::Count ? 1.0 : boss_test::Field(r, row.field);
        }
        if (row.pool == 'b') return Pick(Live_bullets(), row);
        return Pick(Live_lasers(), row);
    }

    // Fights each row's phase (a fresh start whenever phase, difficulty, frames or starting clock change
    // from the row before) and compares. `setup` runs after the start, before the first frame.
    void Expect_rows(int kind, std::span<const boss_test::Row> rows, bool pending = true,
                     const std::function<void()>& setup = nullptr) {
        const boss_test::Row* last = nullptr;
        for (const boss_test::Row& row : rows) {
            if (last == nullptr || last->phase != row.phase || last->raw != row.raw ||
                last->frames != row.frames || last->from != row.from) {
                Start_from(kind, row.phase, row.raw, 1, row.from);
                if (pending) Set_pending(true);
                if (setup) setup();
                Run(row.frames);
            }
            last = &row;
            Expect_row(row);
        }
        Set_pending(false);
    }
    void Expect_row(const boss_test::Row& row) {
        SCOPED_TRACE(std::string(row.note) + " (phase " + std::to_string(row.phase) + ", raw " +
                     std::to_string(row.raw) + ", frame " + std::to_string(row.frames) + ")");
        boss_test::Expect_close(Read(row), row.want, row.tol, boss_test::Is_angle(row.field));
    }
    // Rows read from the fight as it stands, for a fight a test has moved on by hand (an object's age set
    // forward, the pools cleared): phase, raw and frames of such a row only name it.
    void Expect_now(std::span<const boss_test::Row> rows) {
        for (const boss_test::Row& row : rows) Expect_row(row);
    }
    // One fight stepped on to each row's frame count in turn (rows in frame order; the first row's phase,
    // raw and starting clock start it, loads pending so that every draw is 0).
    void Expect_along(int kind, std::span<const boss_test::Row> rows) {
        const boss_test::Row& first = rows.front();
        Start_from(kind, first.phase, first.raw, 1, first.from);
        Set_pending(true);
        for (const boss_test::Row& row : rows) {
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

private:
    // The row's object among the live ones of its tag in slot order (the count for a Count row).
    template <class Rec>
    static double Pick(const std::vector<Rec*>& live, const boss_test::Row& row) {
        std::vector<const Rec*> of;
        for (const Rec* r : live)
            if (row.state < 0 || r->state == row.state) of.push_back(r);
        if (row.field == F::Count) return static_cast<double>(of.size());
        const std::size_t k = row.index < 0 ? of.size() - 1 : static_cast<std::size_t>(row.index);
        if (of.empty() || k >= of.size()) return std::nan("");
        return boss_test::Field(*of[k], row.field);
    }
};
