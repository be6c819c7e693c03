/*
 * Plays the staff roll on one counter, t, which climbs by 1 per Update, or by 30 while decide is
 * held. Update starts and moves fireflies, sparks and credits in fixed pools whose entries are
 * reused through their active flag, then steers the point and tests it against the fireflies. Draw
 * also changes state: it ends play when decide is held and moves the frame that the next Update
 * clamps the point to, so the two must alternate. Once play is 0 the reward and the last credits
 * are closed off; at End_frame control passes to SCENE_SECRET.
 */
#include "menus/STAFF_main.h"

#include <cmath>
#include <cstdio>

#include "core/Random.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "menus/Menu_common.h"
#include "platform/Gfx.h"
#include "platform/Mdl.h"
#include "platform/Rnd.h"
#include "services/Achievement.h"
#include "services/Sound_control.h"

namespace {

constexpr double Pi = 3.141592653589;
constexpr int Reward_achievement = 8;

// The opening white and the closing black change by 2.55 and 1.275 a roll frame, steps of 51/20 and
// 51/40. Taken in whole numbers they land on 0 and 255 on the frames they should: 1.275 x 200 in
// doubles is a hair under 255, and the screen would be fully black only a frame late.
int Fade_from_white(int t) { return (5100 - 51 * t) / 20; }
int Fade_to_black(int t) { return 51 * (t - 6200) / 40; }

}  // namespace

// A row holds start, duration, x and y, and its index is also the picture number. Starts must
// ascend, because Advance_credits opens rows strictly in index order. A duration needs at least
// 400 to hold Draw's two fades of 200 frames, which the last two rows just meet.
const std::array<STAFF_main::Timetable_row, STAFF_main::Credit_count> STAFF_main::Timetable = {{
    {300, 600, 220, 140},
    {1000, 1300, 160, 290},
    {1300, 1000, 240, 340},
    {1500, 800, 320, 390},
    {1700, 600, 370, 440},
    {2400, 1800, 320, 90},
    {2700, 800, 320, 190},
    {2900, 600, 320, 240},
    {3600, 600, 320, 190},
    {4300, 600, 320, 240},
    {5000, 1000, 320, 240},
    {5300, 400, 320, 140},
    {5600, 400, 320, 340},
}};

STAFF_main::STAFF_main(ISceneChanger* changer) : BaseScene(changer) {
    // Finalize takes -1 to mean no model. The arrays start out as zeros, so without these fills a
    // scene destroyed before Initialize would ask for model 0 to be deleted.
    spark_pictures.fill(-1);
    credit_pictures.fill(-1);
    models.fill(-1);
}

STAFF_main::~STAFF_main() { Finalize(); }

bool STAFF_main::Held(int logical) { return menu::Press(logical) >= 1; }

void STAFF_main::Initialize() {
    back = std::make_unique<Back_3d>(10, 0, 0, 0.0f, 0.0f, 640.0f, 480.0f, 0);
    t = 0;
    frames = 0;
    shown_lines = 0;
    play = 1;
    // The point starts on the frame, which has zero size at this corner until t 2, so the clamp in
    // Update pins it there until the frame opens.
    point_x = 640.0f;
    point_y = 480.0f;
    point_r = 5.0f;
    wchar_t path[64];
    for (int i = 0; i < 3; ++i) {
        std::swprintf(path, 64, L"dat/img/staff/%02d_00.mqo", i);
        models[static_cast<std::size_t>(i)] = Mdl_Load(path);
    }
    for (int i = 0; i < Credit_count; ++i) {
        std::swprintf(path, 64, L"text_img/staff/moji_%02d.png", i);
        credit_pictures[static_cast<std::size_t>(i)] = Gfx_Load_image(path, 0);
    }
    Gfx_Load_tiles(L"dat/img/eff/hotaru_eff.png", 1, 1, 1, 42, 49, &firefly_picture);
    Gfx_Load_tiles(L"dat/img/eff/boss_eff_momiji_001.png", 5, 5, 1, 42, 49, spark_pictures.data());
    Sound_control& sound = Singleton<Sound_control>::Get();
    sound.Stop_bgm();
    sound.Unload_bgm();
    sound.Load_bgm(Staff_track);  // loads only when not loaded yet
}

// The destructor calls this too, so it can run twice; models go back to -1 so that the second pass
// deletes none of them again.
void STAFF_main::Finalize() {
    back.reset();
    for (int& m : models) {
        if (m != -1) Mdl_Delete(m);
        m = -1;
    }
    menu::Release(firefly_picture);
    for (int& h : spark_pictures) menu::Release(h);
    for (int& h : credit_pictures) menu::Release(h);
}

int STAFF_main::Active_fireflies() const {
    int n = 0;
    for (const Firefly& f : fireflies) n += f.active != 0 ? 1 : 0;
    return n;
}

// Takes the first free slot for each of the five and gives up at the first failed search, since a
// full pool gains no room within the call. With from_corners, k 0 to 3 give (0, 0), (0, 480),
// (640, 0) and (640, 480), and k 4 falls on (0, 0) again.
void STAFF_main::Start_fireflies(bool from_corners) {
    for (int k = 0; k < 5; ++k) {
        Firefly* f = nullptr;
        for (Firefly& c : fireflies)
            if (c.active == 0) {
                f = &c;
                break;
            }
        if (f == nullptr) return;
        const float speed = 1.0f + Rand_sym_float(0.3f);
        const float scale = 1.0f + Rand_sym_float(0.5f);
        const double angle = Rand_sym_double(2.0 * Pi);
        const float base = 100.0f + Rand_sym_float(50.0f);
        *f = Firefly{};
        f->x = from_corners ? static_cast<float>((k / 2) % 2 * 640) : 320.0f;
        f->y = from_corners ? static_cast<float>(k % 2 * 480) : 240.0f;
        f->speed = speed;
        f->scale = scale;
        f->angle = angle;
        f->glow_base = base;
        f->active = 1;
    }
}

STAFF_main::Spark* STAFF_main::Free_spark() {
    for (Spark& s : sparks)
        if (s.active == 0) return &s;
    return nullptr;
}

// The step of 0.314159 is a twentieth of a circle, so the sparks form a ring, slightly disturbed
// by the random turn. With no free slot a spark is dropped. The trail from Update keeps about 25
// of the 50 slots busy (one spark per two frames, 50 frames of life), which leaves room for these
// 20.
void STAFF_main::Burst() {
    for (int j = 0; j < 20; ++j) {
        Spark* s = Free_spark();
        if (s == nullptr) continue;
        const double turn = Rand_sym_double(0.314159);
        const int kind = Rnd_Get(4);
        *s = Spark{point_x, point_y, 5.0f, 0, 1, 1.0f, turn + 0.314159 * j, kind, 200.0f};
    }
}

void STAFF_main::Update() {
    ++back->frame;
    // A held decide adds 30 to t and so leaves t % 3 unchanged: until it is released, fireflies
    // start on every Update or on none.
    if (t >= 200 && t % 3 == 0) Start_fireflies(true);
    if (t >= Reward_frame && play != 0) {
        // The equality relies on t moving by 1 while play lasts; a held decide, which makes t
        // jump, ends play in the next Draw. The flag reaches the disk when the secret scene saves
        // in its Finalize.
        if (t == Reward_frame) {
            Singleton<SAVE_dat>::Get().save_rec.staff_seen = 1;
            Singleton<Achievement>::Get().Unlock(Reward_achievement);
        }
        Start_fireflies(false);
    }
    if (play != 0 && t % 2 == 0) {
        if (Spark* s = Free_spark()) {
            const double angle = Rand_sym_double(2.0 * Pi);
            const int kind = Rnd_Get(4);
            *s = Spark{point_x, point_y, 0.0f, 0, 1, 1.0f, angle, kind, 200.0f};
        }
    }
    Sound_control& sound = Singleton<Sound_control>::Get();
    if (t >= 50 && !sound.Is_bgm_playing()) sound.Play_bgm(Staff_track);

    const bool held = Held(4);
    Move_fireflies();
    Advance_credits(held);
    Move_sparks();

    if (play != 0) {
        if (Held(3)) point_y -= 2.0f;
        if (Held(0)) point_y += 2.0f;
        if (Held(1)) point_x -= 2.0f;
        if (Held(2)) point_x += 2.0f;
        point_x = std::fmin(std::fmax(point_x, frame_x), frame_x + frame_w);
        point_y = std::fmin(std::fmax(point_y, frame_y), frame_y + frame_h);
        for (const Firefly& f : fireflies) {
            if (f.active == 0) continue;
            const float dx = f.x - point_x, dy = f.y - point_y;
            // The touch distance grows with the picture: at scale 1.0 it is 5.8 pixels. Without
            // the break, a second firefly in reach would set off another burst, as play is not
            // tested inside the loop.
            if (std::sqrt(dx * dx + dy * dy) <= 5.0f + 0.8f * f.scale) {
                Burst();
                play = 0;
                break;
            }
        }
    }
    if (t >= 6200) sound.Fade_bgm(static_cast<int>(255.0 - 0.85 * (t - 6200)));
    if (t >= End_frame) {
        sound.Pause_bgm();
        sound.Fade_bgm(255);
        // Secret_mode sets show_result itself after showing a page; when it has no page to show,
        // this assignment is the one that counts.
        Singleton<STG_set>::Get().show_result = 1;
        scene_changer->Request_scene(SCENE_SECRET);
    }
    t += held ? 30 : 1;
    ++frames;
    ++back->frame;
}

// Heading 0 points down the screen, as sine feeds x and cosine y. Brightness is a sum of parts:
// with glow_base 100 it gains 100 by age 30, loses 80 by age 150 and gains 245 from the steps of
// 5, while the sine term cancels out over 200 frames. That leaves about 265 at age 400, which the
// steps of 6 bring close to 0 by age 450.
void STAFF_main::Move_fireflies() {
    for (Firefly& f : fireflies) {
        if (f.active == 0) continue;
        f.x += static_cast<float>(std::sin(f.angle) * f.speed);
        f.y += static_cast<float>(std::cos(f.angle) * f.speed);
        if (f.age < 30)
            f.glow += f.glow_base / 30.0f;
        else if (f.age < 150)
            f.glow -= f.glow_base / 150.0f;
        const double turn = Rand_sym_double(0.0628319);
        const float push = Rand_sym_float(0.005f);
        f.angle += turn;
        f.speed += push;
        f.glow += static_cast<float>(std::sin(f.age * 0.0314159));
        ++f.age;
        if (f.age < 50) f.glow += 5.0f;
        if (f.age >= 400) f.glow -= 6.0f;
        if (f.age >= 450) {
            f.active = 0;
            continue;
        }
        // Corner starts at x 640 or y 480 already count as outside, so without the ten frames of
        // grace one that first moves along the edge would vanish at once.
        if (f.age >= 10 && (f.x < 0.0f || f.x >= 640.0f || f.y < 0.0f || f.y >= 480.0f)) f.active = 0;
    }
}

void STAFF_main::Advance_credits(bool held) {
    for (int i = 0; i < Credit_count; ++i) {
        const Timetable_row& row = Timetable[static_cast<std::size_t>(i)];
        // shown_lines is the next row due, so a row starts once and in order. As it rises inside
        // the loop, two rows that are both due can open in one call.
        if (t < row.start || shown_lines != i) continue;
        // Skipping row 11 leaves shown_lines at 11, which holds row 12 back as well.
        if (i >= 11 && play == 0) continue;  // the last two credits belong to an unbroken play
        Credit* c = nullptr;
        for (Credit& r : credits)
            if (r.active == 0) {
                c = &r;
                break;
            }
        if (c == nullptr) continue;
        *c = Credit{row.x, row.y, 1, 0, row.duration, i};
        ++shown_lines;
    }
    for (Credit& c : credits) {
        if (c.active == 0) continue;
        c.age += held ? 30 : 1;
        if (c.age >= c.duration) c.active = 0;
    }
}

// In 50 frames alpha falls from 200 to 0, scale from 1 to 0.2 and the heading turns a quarter
// circle, so a spark has faded out when its slot is freed. Trail sparks have speed 0 and turn on
// the spot.
void STAFF_main::Move_sparks() {
    for (Spark& s : sparks) {
        if (s.active == 0) continue;
        s.x += static_cast<float>(std::sin(s.angle) * s.speed);
        s.y += static_cast<float>(std::cos(s.angle) * s.speed);
        s.alpha -= 4.0f;
        s.scale -= 0.016f;
        ++s.age;
        s.angle += 0.0314159;
        if (s.age >= 50) s.active = 0;
    }
}

// Applies the first step whose until lies above t, so the rows must stay sorted by it. The first
// row takes the frame from zero size at (640, 480) to about x 101, y 1, width 359 and height 240
// by t 1200. From t 6000 on the frame rests.
void STAFF_main::Move_frame(bool held) {
    const float s = held ? 30.0f : 1.0f;
    if (t <= 1) {
        frame_x = 640.0f;
        frame_y = 480.0f;
        frame_w = frame_h = 0.0f;
        return;
    }
    struct Step {
        int until;
        float dx, dy, dw, dh;
    };
    static constexpr Step steps[] = {
        {1200, -0.45f, -0.4f, 0.3f, 0.2f}, {2200, -0.15f, 0.2f, 0.02f, -0.1f},
        {2500, 0.2f, 0.0f, -0.01f, 0.4f},  {3100, 0.1f, 0.15f, -0.3f, -0.4f},
        {4300, 0.25f, 0.1f, -0.1f, 0.05f}, {5000, -0.12f, 0.0f, -0.02f, 0.0f},
        {6000, 0.0f, -0.2f, 0.0f, 0.0f},
    };
    for (const Step& st : steps) {
        if (t >= st.until) continue;
        frame_x += st.dx * s;
        frame_y += st.dy * s;
        frame_w += st.dw * s;
        frame_h += st.dh * s;
        return;
    }
}

void STAFF_main::Draw() {
    const int black = Gfx_Make_color(0, 0, 0);
    Gfx_Draw_box(0, 0, 640, 480, black, 1);
    Mdl_Set_fog_enable(1);
    Mdl_Set_fog_color(0, 0, 0);
    Mdl_Set_fog_range(150.0f, 300.0f);
    Mdl_Set_screen_center(320.0f, 240.0f);
    Mdl_Set_perspective(2.0944f);
    // The models advance one unit per four roll frames. Each scroll wraps at the spacing of its
    // own models, so at the wrap a model stands where its neighbour began and no jump shows.
    const int q = t / 4;
    for (int g = 0; g < 3; ++g) {
        // One set of models at y -300 is drawn three times with the camera rolled 120 degrees
        // further, which makes three walls of it. The whole turns 0.08 degrees per roll frame, a
        // full circle in 4500.
        const float twist = static_cast<float>(0.0013962634 * t + 2.0 * Pi / 3.0 * g);
        Mdl_Set_camera(Vec3{0.0f, 0.0f, 100.0f}, 0.0f, 0.0f, twist);
        for (int n = 0; n < 15; ++n) {
            Mdl_Set_pos(models[0], Vec3{0.0f, -300.0f, static_cast<float>(-256 * n - q % 256 + 3500)});
            Mdl_Draw(models[0]);
        }
        for (int n = 0; n < 15; ++n) {
            Mdl_Set_pos(models[1], Vec3{0.0f, -300.0f, static_cast<float>(-64 * n - q % 64 + 700)});
            Mdl_Draw(models[1]);
        }
        Mdl_Set_scale(models[2], Vec3{0.05f, 0.05f, 0.05f});
        for (int n = 0; n < 2; ++n) {
            Mdl_Set_pos(models[2], Vec3{0.0f, -300.0f, static_cast<float>(-1024 * n - q % 1024 + 1500)});
            Mdl_Draw(models[2]);
        }
    }
    Mdl_Set_fog_enable(0);
    Gfx_Set_blend(GFX_BLEND_ALPHA, 100);
    Gfx_Draw_box(0, 0, 640, 480, black, 1);

    const bool held = Held(4);
    if (held && play != 0) {
        Burst();
        play = 0;
    }

    Move_frame(held);
    const int fx = static_cast<int>(frame_x), fy = static_cast<int>(frame_y);
    const int fx2 = static_cast<int>(frame_x + frame_w), fy2 = static_cast<int>(frame_y + frame_h);
    Gfx_Set_blend(GFX_BLEND_INVSRC_DEST, 150);
    Gfx_Draw_box(fx, fy, fx2, fy2, Gfx_Make_color(255, 255, 255), 1);
    Gfx_Draw_box(fx + 2, fy + 2, fx2 - 2, fy2 - 2, Gfx_Make_color(55, 55, 255), 1);

    for (const Credit& c : credits) {
        if (c.active == 0) continue;
        // Fades in over the first 200 frames of age and out over the last 200; at duration 400 the
        // two meet at age 200 with full alpha.
        double a = 255.0;
        if (c.age < 200)
            a = c.age * 1.275;
        else if (c.age >= c.duration - 200)
            a = 255.0 - (c.age - (c.duration - 200)) * 1.275;
        Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(a));
        Gfx_Draw_rotated_f(c.x, c.y, 1.0, 0.0, credit_pictures[static_cast<std::size_t>(c.picture)], 1, 0);
    }

    for (const Firefly& f : fireflies) {
        if (f.active == 0) continue;
        const float flicker = Rand_sym_float(f.glow / 2.0f);
        Gfx_Set_blend(GFX_BLEND_ADD, static_cast<int>(f.glow / 2.0f + flicker));
        Gfx_Draw_rotated_f(f.x, f.y, f.scale, f.angle, firefly_picture, 1, 0);
        Gfx_Set_blend(GFX_BLEND_ADD, static_cast<int>(f.glow) / 2);
        Gfx_Draw_rotated_f(f.x, f.y, f.scale, f.angle, firefly_picture, 1, 0);
    }
    for (const Spark& s : sparks) {
        if (s.active == 0) continue;
        Gfx_Set_blend(GFX_BLEND_ADD, static_cast<int>(s.alpha));
        const int kind = s.kind >= 0 && s.kind < 5 ? s.kind : 0;
        Gfx_Draw_rotated_f(s.x, s.y, s.scale, s.angle, spark_pictures[static_cast<std::size_t>(kind)], 1, 0);
    }

    if (t < 100) {
        Gfx_Set_blend(GFX_BLEND_ALPHA, Fade_from_white(t));
        Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(255, 255, 255), 1);
    } else if (t >= 6200) {
        Gfx_Set_blend(GFX_BLEND_ALPHA, Fade_to_black(t));
        Gfx_Draw_box(0, 0, 640, 480, black, 1);
    }
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
}
