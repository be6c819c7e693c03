// The spell-card declaration: eight emblems burst from the centre, four large ones cross the play
// area, two small ones cycle their pictures, and the boss's portrait slides in on a folding card.
// All fifteen records are of kind 1, told apart by their variant.
#include <cmath>

#include "data/Boss_info.h"
#include "effects/Effect_kind_tools.h"
#include "effects/Effect_main.h"
#include "platform/Gfx.h"

namespace {

using effect_kinds::pi;

// One large emblem's start in play-area coordinates, its direction in radians and its size.
struct Large_emblem {
    float x, y;
    double direction;
    float scale;
};
// The scale feeds the speed as well: Enter_spell_card gives 4.0, 4.8, 2.0 and 3.2 for these rows,
// so resizing an emblem also changes how far it travels before frame 200.
constexpr Large_emblem Large_emblems[4] = {
    {-100.0f, -200.0f, pi / 4.0, 1.0f},
    {400.0f, -100.0f, 0.6 * pi, 1.2f},
    {500.0f, 400.0f, 1.1 * pi, 0.5f},
    {200.0f, 500.0f, -2.0 / 3.0 * pi, 0.8f},
};

// Spreads records 0-3 over the four diagonals: 0 and 1 give -135 and -45 degrees, 2 and 3 give 135
// and 45. Records 4-7 get 0.
double burst_direction(int i) {
    if (i < 2) return i * pi / 2.0 - 3.0 * pi / 4.0;
    if (i < 4) return 3.0 * pi / 4.0 - (i - 2) * pi / 2.0;
    return 0.0;
}

// The fade-in and fade-out of the burst emblems (variants 1-5), with their shrink from 5.0 to 0.85.
void fade_and_shrink(Effect_obj& e, int a) {
    // Frame 0 also replaces the blend value 2 that Enter_spell_card stored.
    if (a == 0) {
        e.alpha = 0.0f;
        e.blend = 1;
    }
    // The last step, at frame 24, leaves 244.8. Nothing here writes alpha again until frame 175,
    // which starts the fade-out from 255 and reaches 10.2 at frame 199.
    if (a < 25) e.alpha = static_cast<float>(10.2 * a);
    if (a >= 175) e.alpha = static_cast<float>(255.0 - (a - 175) * 10.2);
    // Fifteen steps take off 4.15 in all. The change is relative, so the end size is right only if
    // each of the frames 0-14 is run exactly once.
    if (a < 15) e.scale -= 0.27666667f;
}

}  // namespace

// Fills eight burst records, four large emblems, two small ones and the portrait. Calc_spell_card
// later picks the behaviour from the variant stored here, so the two methods must agree on the
// numbers.
void Effect_main::Enter_spell_card(int kind, int boss_kind, int portrait) {
    // The centre comes from the size kept when the area was bound, so no area pointer is read here.
    const float cx = play_w / 2.0f;
    const float cy = play_h / 2.0f;
    const Boss_info& cast = Singleton<Boss_info>::Get();
    // A boss kind outside the table gets white instead of an index past the end of the list.
    const bool known = boss_kind >= 0 && boss_kind < Boss_kind_count;
    const std::array<std::int32_t, 3> colour = known ? cast.bosses[static_cast<std::size_t>(boss_kind)].colour
                                                     : std::array<std::int32_t, 3>{255, 255, 255};

    for (int i = 0; i < 8; ++i) {
        Effect_obj& e = *Record(Start(kind));
        e.x = cx;
        e.y = cy;
        e.angle = 0.0;
        e.use_move_angle = 1;
        e.move_angle = burst_direction(i);
        e.scale = 5.0f;
        e.alpha = 0.0f;
        e.blend = 2;
        // Records 0-3 share variant 1, while 4, 5, 6 and 7 become variants 2, 3, 4 and 5.
        e.variant = i < 4 ? 1 : i - 2;
        e.image = spell_images[static_cast<std::size_t>(i + 1)];
        // Variant 1 reads this back to choose which way the emblem turns.
        e.value2 = i;
        e.tinted = 1;
        e.tint_r = colour[0];
        e.tint_g = colour[1];
        e.tint_b = colour[2];
    }
    for (const Large_emblem& l : Large_emblems) {
        Effect_obj& e = *Record(Start(kind));
        e.x = l.x;
        e.y = l.y;
        e.use_move_angle = 1;
        e.move_angle = static_cast<float>(l.direction);
        // The picture stands a quarter turn from the direction of travel. Variant 6 also steers by
        // this angle, so it is more than a drawing detail.
        e.angle = l.direction + pi / 2.0;
        e.scale = l.scale;
        e.speed = 4.0f * l.scale;
        e.alpha = 0.0f;
        e.blend = 2;
        e.variant = 6;
        e.image = spell_images[9];
    }
    for (int j = 0; j < 2; ++j) {
        Effect_obj& e = *Record(Start(kind));
        e.x = cx;
        e.y = cy;
        e.use_move_angle = 1;
        // The pair leaves the centre in opposite directions, 0 and pi.
        e.move_angle = j * pi;
        e.angle = 0.0;
        e.scale = 0.5f;
        e.speed = 5.0f;
        e.alpha = 0.0f;
        e.blend = 2;
        e.variant = 7;
        e.image = spell_images[10];
        // Tells the two apart in variant 7, where one runs through the pictures forwards and the
        // other backwards.
        e.value2 = j;
    }
    Effect_obj& e = *Record(Start(kind));
    // Begins 160 beyond the right edge and heads left.
    e.x = play_w + 160.0f;
    e.y = play_h / 2.0f + 40.0f;
    e.use_move_angle = 1;
    e.move_angle = pi;
    e.angle = 0.0;
    e.scale = 1.0f;
    e.speed = 30.0f;
    e.alpha = 0.0f;
    e.blend = 1;
    e.variant = 8;
    // Life holds the boss kind here, not a duration; variant 8 uses it as the index of the
    // portrait offsets.
    e.life = boss_kind;
    e.image = portrait >= 0 && portrait < static_cast<int>(talk_images.size())
                  ? talk_images[static_cast<std::size_t>(portrait)]
                  : -1;
    // Cleared first, so the sizes have a defined value whatever the size query does with a picture
    // of -1.
    e.image_w = 0;
    e.image_h = 0;
    Gfx_Get_size(e.image, &e.image_w, &e.image_h);
}

void Effect_main::Calc_spell_card(int index, int a) {
    Effect_obj* rec = Record(index);
    if (rec == nullptr) return;
    Effect_obj& e = *rec;
    switch (e.variant) {
        case 1:
            fade_and_shrink(e, a);
            if (a >= 25) {
                // The speed is set to 5.0 once and loses 0.2 in the same frame, so it is used up
                // after about 25 frames, near frame 54. The clamp below keeps the emblem from
                // running backwards.
                if (a == 30) e.speed = 5.0f;
                e.speed -= 0.2f;
                if (e.speed < 0.0f) e.speed = 0.0f;
                e.scale -= 0.001f;
                // Records 0 and 3 turn one way, 1 and 2 the other, by 1.5 degrees a frame.
                if (a >= 75) e.angle += static_cast<int>(e.value2) % 3 == 0 ? -pi / 120.0 : pi / 120.0;
            }
            break;
        case 2:
            fade_and_shrink(e, a);
            if (a >= 25 && a < 40) e.scale += 0.008f;
            if (a >= 45) {
                // The divisor falls from 23.5 at frame 45 to 8.1 at frame 199, so the spin gathers
                // pace. It would reach zero at frame 280, which the end at frame 200 keeps out of
                // reach; a longer effect would need another formula.
                e.angle += pi / (20.0 - (a - 80) / 10.0);
                e.scale += 0.006f;
            }
            break;
        case 3:
            fade_and_shrink(e, a);
            if (a >= 25) {
                e.angle += pi / 10.0;
                e.scale -= 0.0014f;
            }
            break;
        case 4:
            fade_and_shrink(e, a);
            if (a >= 25) {
                e.angle -= pi / 15.0;
                e.scale += 0.006f;
            }
            break;
        case 5:
            fade_and_shrink(e, a);
            if (a >= 25) {
                // The same gathering spin, but slower: the divisor goes from 35.5 at frame 25 to
                // 18.1 at frame 199.
                e.angle += pi / (30.0 - (a - 80) / 10.0);
                e.scale -= 0.002f;
            }
            break;
        case 6:
            if (a < 25) e.alpha = static_cast<float>(10.2 * a);
            if (a >= 175) e.alpha = static_cast<float>(255.0 - (a - 175) * 10.2);
            // Adds a fifth of the speed along the picture's angle, with y counted upwards. The
            // first emblem, at speed 4 and angle 3/4 pi, gets about -0.57 on both axes each frame.
            e.x += static_cast<float>(e.speed * std::cos(e.angle) / 5.0);
            e.y -= static_cast<float>(e.speed * std::sin(e.angle) / 5.0);
            break;
        case 7: {
            if (a < 25) e.alpha = static_cast<float>(6.2 * a);
            if (a >= 175) e.alpha = static_cast<float>(155.0 - (a - 175) * 10.2);
            // Eighty steps take 5.6 from the starting 5.0, so the speed passes zero and settles
            // near -0.6.
            if (a < 80) e.speed -= 0.07f;
            const int k = (a / 3) % 6;
            // Each picture stays for three frames and the cycle lasts 18. At frame 10, k is 3,
            // which gives picture 13 forwards or 12 backwards.
            e.image = spell_images[static_cast<std::size_t>(e.value2 == 1.0 ? 10 + k : 15 - k)];
            if (a < 50) e.scale += 0.01f;
            if (a > 176) e.scale -= 0.05f;
            break;
        }
        case 8: {
            if (a < 25) e.alpha = static_cast<float>(8.2 * a);
            if (a >= 175) e.alpha = static_cast<float>(205.0 - (a - 175) * 8.2);
            // Half the width and height at nine tenths of full size: a picture 400 wide gives 180
            // on either side of the centre.
            const float g = static_cast<float>(e.image_w) * 9.0f / 20.0f;
            const float f = static_cast<float>(e.image_h) * 9.0f / 20.0f;
            const float x = e.x, y = e.y;
            if (a < 25) {
                const float p = g / 25.0f * static_cast<float>(a);
                const float q = f / 25.0f * static_cast<float>(a);
                // Corners run top left, top right, bottom right, bottom left. At frame 0 the left
                // edge is a single point and the right edge is twice the full height; by frame 25
                // the formula meets the flat rectangle of the next branch, so there is no jump.
                e.quad_x = {x - p, x + 2.0f * g - p, x + 2.0f * g - p, x - p};
                e.quad_y = {y - q, y - 2.0f * f + q, y + 2.0f * f - q, y + q};
            } else if (a < 150) {
                e.quad_x = {x - g, x + g, x + g, x - g};
                e.quad_y = {y - f, y - f, y + f, y + f};
            } else {
                // Folds the other way from the flat card: by frame 175 the right edge has closed
                // to a point and the left edge has doubled.
                const float p = g / 25.0f * static_cast<float>(a - 150);
                const float q = f / 25.0f * static_cast<float>(a - 150);
                e.quad_x = {x - g - p, x + g - p, x + g - p, x - g - p};
                e.quad_y = {y - f - q, y - f + q, y + f - q, y + f + q};
            }
            // Kinds outside the table (none today) keep the portrait unshifted.
            const bool known = e.life >= 0 && e.life < Portrait_kinds;
            const float dx = known ? portrait_dx[static_cast<std::size_t>(e.life)] : 0.0f;
            const float dy = known ? portrait_dy[static_cast<std::size_t>(e.life)] : 0.0f;
            for (int c = 0; c < 4; ++c) {
                // The corners are rebuilt from x and y every frame, so the shift does not add up.
                e.quad_x[static_cast<std::size_t>(c)] += dx;
                e.quad_y[static_cast<std::size_t>(c)] += dy;
            }
            // Fifteen steps take 29.5 from the starting 30, leaving a crawl of about 0.5 until the
            // portrait speeds away after frame 150.
            if (a < 15) e.speed -= 1.9666667f;
            if (a > 150) e.speed += 2.0f;
            e.y -= 0.25f;
            break;
        }
        default:
            break;
    }
    // Shared by every variant, so all the records of one declaration end at the same age.
    if (a >= 200) End_effect(index);
}

// The portrait's corners are screen coordinates already; it is not tinted.
void Effect_main::Draw_portrait(const Effect_obj& e) {
    Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(e.alpha));
    Gfx_Draw_quad(e.quad_x[0], e.quad_y[0], e.quad_x[1], e.quad_y[1], e.quad_x[2], e.quad_y[2], e.quad_x[3],
                  e.quad_y[3], e.image, 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
}
