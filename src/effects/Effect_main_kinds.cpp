// The general effect kinds: the boss-name banner, the spell-card stars, the stage title, the music
// caption, the bullet vanish, the warning mark, the spawn flash and the hit spark.
#include <cmath>

#include "core/Load_Main.h"
#include "core/Random.h"
#include "effects/Effect_kind_tools.h"
#include "effects/Effect_main.h"
#include "effects/SCREEN_IMPACT.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "services/Sound_control.h"

namespace {

using effect_kinds::entry;
using effect_kinds::pi;
using effect_kinds::two_pi;

// Colour channels that plate_tint hands to Enter_stage_title, which copies them into the plate's
// record.
struct Tint {
    int r, g, b;
};

// The stage-title plate's tint by route part (and, for part 0, by title number).
Tint plate_tint(int title, int part) {
    // The title counts for part 0 alone; the other parts ignore it. Title 5 gives {124, 77, 144}
    // at part 0 but {200, 138, 200} at part 2. A part without a case gets black.
    switch (part) {
        case 0:
            if (title >= 4 && title <= 6) return {124, 77, 144};
            if (title == 7) return {100, 100, 100};
            if (title == 8) return {200, 200, 200};
            return {150, 150, 150};
        case -5:
            return {200, 200, 200};
        case -4:
            return {131, 112, 189};
        case -3:
            return {151, 107, 153};
        case -2:
            return {130, 160, 240};
        case -1:
            return {165, 148, 142};
        case 1:
            return {99, 157, 184};
        case 2:
            return {200, 138, 200};
        case 3:
            return {148, 175, 184};
        case 4:
            return {153, 5, 0};
        case 5:
            return {216, 199, 0};
        case 14:
            return {136, 96, 75};
        case 15:
            return {231, 156, 229};
        default:
            return {0, 0, 0};
    }
}

// The route-part title picture number of a part selector.
int subtitle_number(int part) {
    // Negative parts take the even numbers and positive parts the odd ones, so parts -5 to 5 share
    // 0-10 without a clash: -3 gives 6, 3 gives 5. Parts 11-15 keep their own number.
    if (part == 0 || (part >= 11 && part <= 15)) return part;
    if (part < 0) return -2 * part;
    return 2 * part - 1;
}

}  // namespace

void Effect_main::Enter_boss_name(double r, double g, double b) {
    int w = 0, h = 0;
    Gfx_Get_size(boss_name_frames[0], &w, &h);
    Effect_obj& e = *Record(Start(0));
    // Half the frame's size is taken off, so a picture centred here ends 5 pixels from the right
    // edge of the play field and 90 above its bottom. The halving is in integers: a width of 201
    // counts as 100.
    e.x = play_w - 5.0f - static_cast<float>(w / 2);
    e.y = play_h - 90.0f - static_cast<float>(h / 2);
    e.scale = 1.0f;
    e.blend = 1;
    e.alpha = 0.0f;
    e.image = boss_name_image;
    e.tinted = 1;
    e.tint_r = static_cast<int>(r);
    e.tint_g = static_cast<int>(g);
    e.tint_b = static_cast<int>(b);
    // Calc_general fades out over the last 15 frames of this span, and Draw_boss_name closes the
    // band over its last 60.
    e.life = 480;
}

void Effect_main::Enter_stars(double count, double current) {
    // Here life holds the number of stars and not a duration: the step divides by it to space the
    // stars out.
    const int life = static_cast<int>(count);
    // The comparison uses the untruncated count, so 2.5 starts three stars with life 2. A count of
    // zero or less starts none.
    for (int i = 0; static_cast<double>(i) < count; ++i) {
        Effect_obj& e = *Record(Start(2));
        if (boss_pos != nullptr) {
            e.x = boss_pos->x;
            e.y = boss_pos->y;
        }
        e.speed = 0.0f;
        e.scale = 0.75f;
        e.blend = 1;
        e.alpha = 200.0f;
        e.life = life;
        e.index = i;
        e.image = spell_card_image;
        e.tinted = 1;
        // Stars below `current` are dimmed. With a count of 5 and `current` 3, stars 0 and 1 are
        // grey, star 2 turns red just below, and stars 3 and 4 stay white.
        const int grey = current > static_cast<double>(i) ? 100 : 255;
        e.tint_r = e.tint_g = e.tint_b = grey;
        // Overrides the grey set above. The equality needs a whole `current`; at 0 no star matches
        // and the whole row stays white.
        if (static_cast<double>(i) == current - 1.0) {
            e.tint_r = 255;
            e.tint_g = 100;
            e.tint_b = 100;
        }
    }
}

void Effect_main::Enter_stage_title(double title, double part) {
    const int t = static_cast<int>(title);
    const int p = static_cast<int>(part);
    // Start values shared by the three records of a title. They begin unseen in the same place,
    // and their kinds give them different fade times in Calc_general.
    const auto make = [this](int kind, float scale, int image) -> Effect_obj& {
        Effect_obj& e = *Record(Start(kind));
        e.x = play_w / 2.0f;
        e.y = 20.0f;
        e.speed = 0.0f;
        e.angle = 0.0;
        e.blend = 1;
        e.alpha = 0.0f;
        e.scale = scale;
        e.image = image;
        return e;
    };
    Effect_obj& plate = make(5, 1.0f, stage_title_images[0]);
    const Tint c = plate_tint(t, p);
    plate.tinted = 1;
    plate.tint_r = c.r;
    plate.tint_g = c.g;
    plate.tint_b = c.b;
    // Entry 0 is the plate's and entries from 20 on are the route parts', so a title outside 1-19
    // gets -1 instead of a neighbour's picture.
    make(6, 0.5f, t >= 1 && t <= 19 ? stage_title_images[static_cast<std::size_t>(t)] : -1);
    // Route-part pictures start at entry 20: part -3 gives number 6 and so entry 26. A number
    // above 19 would run past the loaded entries and becomes -1.
    const int m = subtitle_number(p);
    make(3, 0.5f, m >= 0 && m <= 19 ? stage_title_images[static_cast<std::size_t>(20 + m)] : -1);
}

void Effect_main::Enter_music_name(float x, float y, double track) {
    Effect_obj& e = *Record(Start(8));
    e.x = x;
    e.y = y;
    e.speed = 0.0f;
    e.blend = 1;
    e.alpha = 0.0f;
    e.scale = 0.85f;
    // Boss tracks follow the stage tracks, so boss kind 0 is track 13.
    e.image = entry(music_name_images, static_cast<int>(track));
}

void Effect_main::Enter_vanish(float x, float y, double move_angle, float speed, float scale) {
    Effect_obj& e = *Record(Start(9));
    e.x = x;
    e.y = y;
    e.age = 0;
    // The step leaves this alpha alone; the vanish shows through its change of tiles, while the
    // record carries the direction and speed passed in.
    e.alpha = 200.0f;
    e.scale = scale;
    e.blend = 2;
    e.use_move_angle = 1;
    e.move_angle = move_angle;
    e.speed = speed;
    e.image = shot_delete_tiles[0];
}

void Effect_main::Enter_warning(float x, float y, double size) {
    const int i = Start(10);
    const double angle = Rand_sym_double(two_pi);
    Effect_obj& e = *Record(i);
    e.x = x;
    e.y = y;
    e.speed = 0.0f;
    e.angle = angle;
    e.blend = 2;
    e.alpha = 250.0f;
    e.scale = 3.0f;
    // The size is kept apart from the scale because the step needs it twice: as the growth of the
    // first ten frames and as the base of the pulse after them.
    e.value1 = size;
    e.image = warning_image;
    Singleton<Sound_control>::Get().Play_se(62, 255);
}

void Effect_main::Enter_spawn_flash(float x, float y, double mode, double d2, double d3) {
    const int m = static_cast<int>(mode);
    // Other modes return before Start, so no record is taken for them.
    if (m != 0 && m != 1) return;
    const Load_Main& pictures = Singleton<Load_Main>::Get();
    // Mode 0 picks the picture with both d2 and d3. Mode 1 fixes the first selector at 33, uses d2
    // as the second and ignores d3.
    const int* picture = m == 0 ? pictures.Get_bullet_graph(static_cast<int>(d2), static_cast<int>(d3))
                                : pictures.Get_bullet_graph(33, static_cast<int>(d2));
    Effect_obj& e = *Record(Start(11));
    e.variant = m;
    e.x = x;
    e.y = y;
    e.speed = 0.0f;
    e.angle = 0.0;
    e.blend = 1;
    // Ten steps bring mode 0 from 150 to 250 and mode 1 from 50 to 200, while the scale shrinks
    // from 4 to 1.
    e.alpha = m == 0 ? 150.0f : 50.0f;
    e.scale = 4.0f;
    e.image = picture != nullptr ? *picture : -1;
}

void Effect_main::Enter_hit_spark(float x, float y) {
    const int i = Start(15);
    const double angle = Rand_sym_double(pi);
    Effect_obj& e = *Record(i);
    e.x = x;
    e.y = y;
    e.alpha = 255.0f;
    e.scale = 0.5f;
    e.angle = angle;
    e.blend = 1;
    e.speed = 0.0f;
    e.image = delete_image;
}

// Advances one record by its kind, where `a` is its age. Several fades add to alpha step by step,
// so their totals hold only if each age is stepped once. A kind without a case is left unchanged.
void Effect_main::Calc_general(Effect_obj& e, int index, int a) {
    switch (e.kind) {
        case 0:
            // Ages 0-14 add 15 times 17, which is exactly 255. The same 15 steps before the end of
            // life take it away again.
            if (a < 15) e.alpha += 17.0f;
            if (a >= e.life - 15) e.alpha -= 17.0f;
            if (a >= e.life) End_effect(index);
            break;
        case 2: {
            // Star i waits at the start point until age 150 + 100 / life * i: with five stars,
            // star 2 leaves at 190. The test for zero matters, since a count of 0.5 starts one
            // star with life 0.
            const float t = e.life > 0
                                ? 150.0f + 100.0f / static_cast<float>(e.life) * static_cast<float>(e.index)
                                : 150.0f;
            const float fa = static_cast<float>(a);
            if (fa <= t) {
                e.angle = pi;
                e.move_angle = pi;
            } else {
                // A full circle takes 100 frames. Five stars leave 20 frames apart and so settle
                // 72 degrees apart.
                e.angle += pi / 50.0;
                e.move_angle += pi / 50.0;
            }
            if (boss_pos != nullptr) {
                // move_angle serves as the place on a circle of radius 70. At pi the star sits
                // straight below the boss. The place is worked out anew from boss_pos, so the
                // stars follow the boss as it moves.
                e.x = static_cast<float>(boss_pos->x + 70.0 * std::cos(e.move_angle - pi / 2.0));
                e.y = static_cast<float>(boss_pos->y + 70.0 * std::sin(e.move_angle - pi / 2.0));
            }
            // An extra spin of 100 steps makes five whole turns, so the star comes out of it
            // facing as its orbit alone would have it.
            if (fa >= t && fa < t + 100.0f) e.angle += pi / 10.0;
            break;
        }
        case 5:
            // Thirty steps reach alpha 200. The fade out runs from age 270 and is done before the
            // end at 301, where the route-part title ends too.
            if (a < 30) e.alpha += 6.6666665f;
            if (a > 269) e.alpha -= 6.6666665f;
            if (a > 300) End_effect(index);
            break;
        case 6:
            if (a < 30) e.alpha += 7.6666665f;
            // Sets the sum of the thirty steps to exactly 230, so rounding does not carry into the
            // fade out.
            if (a >= 30 && a < 90) e.alpha = 230.0f;
            if (a >= 90 && a < 120) e.alpha -= 7.6666665f;
            if (a > 120) End_effect(index);
            break;
        case 3:
            // Waits until the stage title, kind 6, has faded out by age 120, so the two follow one
            // another on the same spot.
            if (a >= 120 && a < 150) e.alpha += 7.6666665f;
            if (a >= 150 && a < 270) e.alpha = 230.0f;
            if (a >= 270 && a < 300) e.alpha -= 7.6666665f;
            if (a > 300) End_effect(index);
            break;
        case 8:
            // Alpha comes straight from the age. Ages 50-249 keep the value of age 49, and the
            // fade out runs from 255 at age 250 to 0 at age 300.
            if (a < 50) e.alpha = static_cast<float>(5.1 * a);
            if (a >= 250) e.alpha = static_cast<float>(255.0 - (a - 250) * 5.1);
            if (a > 300) End_effect(index);
            break;
        case 9:
            if (a == 10) e.image = shot_delete_tiles[1];
            if (a == 20) e.image = shot_delete_tiles[2];
            if (a == 30) e.image = shot_delete_tiles[3];
            if (a >= 40) End_effect(index);
            break;
        case 10: {
            const float jitter = Rand_sym_float(50.0f);
            // Set from 250 afresh, so the flicker does not build up.
            e.alpha = 250.0f + jitter;
            if (a < 10) e.scale = static_cast<float>(e.scale + e.value1 / 10.0);
            if (a >= 10 && a < 50) {
                // Ages ending in 8 or 9 swing by a fifth of the size, the others by a hundredth.
                // With size 2, age 18 gives 2 - 0.588 * 2 / 5, about 1.76.
                const double k = (a % 10 == 8 || a % 10 == 9) ? 5.0 : 100.0;
                e.scale = static_cast<float>(e.value1 + std::sin(a * 0.4 * pi) * e.value1 / k);
            }
            if (a >= 50) End_effect(index);
            break;
        }
        case 11:
            if (e.variant == 0 || e.variant == 1) {
                e.alpha += e.variant == 0 ? 10.0f : 15.0f;
                e.scale -= 0.3f;
                if (a >= 10) End_effect(index);
            } else if (e.variant != 2) {
                Sys_Print_debug(L"ショットエフェの種類が異常です\n");
            }
            break;
        case 15:
            e.age += 1;  // ages two frames per step
            e.scale += 0.3f;
            // The age moves on by two, so the limits here are ranges; a test for one exact age
            // could be stepped over.
            if (a > 5) e.alpha -= 30.0f;
            if (a > 20) End_effect(index);
            break;
        default:
            break;
    }
}

void Effect_main::Draw_boss_name(const Effect_obj& e, std::uint8_t clip, std::uint8_t unshake) {
    Gfx_Set_sampling(0);
    const Area_rect& c = *area_copy;
    const float band_y = e.y + play_area->top;
    // -1 leaves the clip as it is. The band opens one pixel each way per frame up to age 59 and
    // closes the same way: with life 480, half is 60 at age 420 and 1 at age 479.
    int half = -1;
    if (e.age < 60) half = e.age;
    if (e.age >= e.life - 60) half = e.life - e.age;
    if (half >= 0)
        Gfx_Set_clip(static_cast<int>(c.left), static_cast<int>(band_y - static_cast<float>(half)),
                     static_cast<int>(c.right), static_cast<int>(band_y + static_cast<float>(half)));
    float px = e.x + play_area->left;
    float py = band_y;
    if (unshake != 0) {
        const SCREEN_IMPACT& shake = Singleton<SCREEN_IMPACT>::Get();
        // The shake is taken out of the pictures' position only; the clip band above keeps its
        // place.
        px -= shake.offset_x;
        py -= shake.offset_y;
    }
    const int alpha = static_cast<int>(e.alpha);
    Gfx_Set_blend(e.blend, alpha);
    Gfx_Draw_rotated_f(px, py, e.scale, e.angle, boss_name_frames[0], 1, 0);
    // The brightness tints the second frame alone and must go back to 255 before the next layers,
    // or they would be tinted too.
    Gfx_Set_bright(e.tint_r, e.tint_g, e.tint_b);
    Gfx_Draw_rotated_f(px, py, e.scale, e.angle, boss_name_frames[1], 1, 0);
    Gfx_Set_bright(255, 255, 255);
    // The plain frame again at a third of the alpha, which softens the tint below it. The name
    // goes on last, over the frames.
    Gfx_Set_blend(GFX_BLEND_ALPHA, alpha / 3);
    Gfx_Draw_rotated_f(px, py, e.scale, e.angle, boss_name_frames[0], 1, 0);
    Gfx_Set_blend(GFX_BLEND_ALPHA, alpha);
    Gfx_Draw_rotated_f(px, py, e.scale, e.angle, e.image, 1, 0);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    // The band is this record's own; the layer's clip comes back for the next record.
    if (clip != 0)
        Gfx_Set_clip(static_cast<int>(c.left), static_cast<int>(c.top), static_cast<int>(c.right),
                     static_cast<int>(c.bottom));
    else
        Gfx_Set_clip(0, 0, 640, 480);
}
