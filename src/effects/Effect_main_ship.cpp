// The effects of the ship, its shots, the hit judgement and the items: hit sparks, shield shards
// and auras, captions, the item line, smoke, the white wipe, the seals, the bomb-type icon and
// pictures, fire rings, the scope shot, the critical-hit spark and the revival pair.
#include "core/Random.h"
#include "effects/Effect_kind_tools.h"
#include "effects/Effect_main.h"
#include "platform/Gfx.h"
#include "services/Sound_control.h"

namespace {

using effect_kinds::entry;
using effect_kinds::pi;
using effect_kinds::sound;
using effect_kinds::two_pi;

}  // namespace

// Sets up the records for one effect of this group and returns true; false means the kind is not
// handled here, and nothing has been started. What d1 and d2 carry depends on the kind: a life, a
// picture number or an angle.
bool Effect_main::Enter_ship(int kind, float x, float y, double d1, double d2) {
    switch (kind) {
        case 53: {
            // One draw picks among four quarter-turn angles in equal bands: -70 gives 0, -20 gives
            // pi / 2, 10 gives -pi / 2 and 80 gives pi. It is taken before the two position draws,
            // and that order is part of the random sequence.
            const int r = Rand_sym_int(100);
            Effect_obj& e = Start_at(53, x, y);
            e.x = x + static_cast<float>(Rand_sym_int(50));
            e.y = y + static_cast<float>(Rand_sym_int(50));
            e.angle = r < -50 ? 0.0 : r < 0 ? pi / 2.0 : r < 50 ? -pi / 2.0 : pi;
            e.blend = 2;
            e.alpha = 155.0f;
            e.image = hp_hit_image;
            e.life = static_cast<int>(d1);
            return true;
        }
        case 54:
        case 56:
            for (int j = 0; j < 20; ++j) {
                Effect_obj& e = Start_at(kind, x, y);
                e.speed = 3.0f;
                e.use_move_angle = 1;
                // Twenty pieces leave in a ring, 18 degrees apart and each shifted by up to one
                // step. Heading and picture angle are drawn separately, so a piece does not face
                // the way it flies.
                e.move_angle = j * pi / 10.0 + Rand_sym_double(pi / 10.0);
                e.angle = j * pi / 10.0 + Rand_sym_double(pi / 10.0);
                e.blend = 1;
                e.alpha = 255.0f;
                if (kind == 54) {
                    e.tinted = 1;
                    e.tint_r = 255;
                    e.tint_g = 55;
                    e.tint_b = 55;
                }
                e.scale = 1.0f + Rand_sym_float(0.2f);
                e.image = barrier_images[j % 2 == 0 ? 2 : 3];
                // Not a duration: Calc_ship reads only whether it is odd or even, to choose the
                // turning sense, and ends the piece at age 50.
                e.life = Rand_sym_int(10);
            }
            return true;
        case 55: {
            Effect_obj& e = Start_at(55, x, y);
            // The passed point serves only while there is no ship position; Calc_ship makes the
            // same test at each step to keep the aura on the ship.
            if (player_pos != nullptr) {
                e.x = player_pos->x;
                e.y = player_pos->y;
            }
            e.blend = 2;
            e.alpha = 200.0f;
            e.scale = 2.0f;
            e.image = entry(barrier_images, static_cast<int>(d2));
            e.life = static_cast<int>(d1);
            return true;
        }
        case 57: {
            Effect_obj& e = Start_at(57, x, y);
            e.blend = 1;
            e.alpha = 100.0f;
            // Starts at nothing and is opened by Calc_ship: 20 steps of 0.1 bring the scale to
            // 2.0, while 7.5 a step lifts alpha from 100 to 250.
            e.scale = 0.0f;
            e.image = entry(barrier_images, static_cast<int>(d1));
            e.life = Rand_sym_int(10);  // drawn for the sequence's sake; never read
            return true;
        }
        case 58:
        case 59: {
            Effect_obj& e = Start_at(kind, x, y);
            // The passed point is replaced: the caption enters from beyond the left edge, and
            // Calc_ship stops it at age 14 and sends it on at age 64.
            e.x = kind == 58 ? -100.0f : -90.0f;
            e.y = 100.0f;
            e.speed = 20.0f;
            e.blend = 0;
            e.image = kind == 58 ? full_power_image : extend_image;
            return true;
        }
        case 60: {
            Effect_obj& e = Start_at(60, x, y);
            e.blend = 1;
            e.alpha = 0.0f;
            e.image = item_line_image;
            return true;
        }
        case 61:
        case 64:
            for (int j = 0; j < 2; ++j) {
                Effect_obj& e = Start_at(kind, x, y);
                e.angle = Rand_sym_double(two_pi);
                e.blend = 1;
                // The tag, 0 or 1, makes the two puffs turn in opposite directions in Calc_ship.
                e.tag = j;
                e.image = smoke_image;
                if (kind == 61) {
                    e.use_move_angle = 1;
                    e.move_angle = d1;
                    e.alpha = 150.0f;
                    e.scale = 0.2f;
                } else {
                    e.alpha = 50.0f;
                    e.scale = 0.1f;
                }
            }
            return true;
        case 78: {
            Effect_obj& e = Start_at(78, x, y);
            e.alpha = 255.0f;
            e.scale = 0.0f;
            e.blend = 0;
            // There is no picture because Draw_wipe paints a plain box from this record's x and
            // alpha.
            e.image = -1;
            return true;
        }
        case 81:
        case 82: {
            Effect_obj& e = Start_at(kind, x, y);
            // Kind 81 ignores the passed point and starts 250 pixels below the middle of the
            // bottom edge; kind 82 starts where it is told.
            if (kind == 81) {
                e.x = play_w / 2.0f;
                e.y = play_h + 250.0f;
            }
            e.use_move_angle = 1;
            e.move_angle = -pi / 2.0;
            e.blend = 0;
            e.speed = 5.0f;
            e.image = kind == 81 ? zanki_seal_image : bom_seal_image;
            return true;
        }
        case 83: {
            // Given in screen coordinates: the score board starts it.
            Effect_obj& e = Start_at(83, x, y);
            e.x = x - play_area->left;
            e.y = y - play_area->top;
            e.angle = d2;
            e.blend = 3;
            e.alpha = 255.0f;
            // d1 counts from 1 and the table from 0, so 1 selects the first picture.
            e.image = entry(board_bomb_images, static_cast<int>(d1) - 1);
            return true;
        }
        case 96:
        case 97:
        case 98: {
            Effect_obj& e = Start_at(kind, x, y);
            // Begins ten times enlarged and unseen; Calc_ship takes off 60 * 0.15 = 9 and lands it
            // at scale 1.
            e.scale = 10.0f;
            e.blend = 1;
            e.alpha = 0.0f;
            e.image = kind == 96 ? bomb_power_image : kind == 97 ? bomb_barrier_image : bomb_special_image;
            return true;
        }
        case 99: {
            Effect_obj& e = Start_at(99, x, y);
            e.use_move_angle = 1;
            e.move_angle = Rand_sym_double(pi / 2.0);
            e.angle = Rand_sym_double(pi / 2.0);
            e.scale = 2.0f;
            e.blend = 2;
            e.alpha = 155.0f;
            e.speed = Rand_sym_float(1.0f);
            // A coin toss for the turning sense, kept in value1 because Calc_ship multiplies the
            // turn by it at every step. A draw of exactly 0 gives -1.
            e.value1 = Rand_sym_int(100) < 0 ? 1.0 : -1.0;
            e.image = haniwa_fire_image;
            return true;
        }
        case 102: {
            Effect_obj& e = Start_at(102, x, y);
            e.scale = 0.75f;
            e.blend = 1;
            e.alpha = 255.0f;
            e.image = scope_image;
            return true;
        }
        case 105: {
            Effect_obj& e = Start_at(105, x, y);
            e.angle = Rand_sym_double(two_pi);
            e.scale = 0.01f;
            e.blend = 1;
            e.alpha = 0.0f;
            e.image = delete_image;
            e.tinted = 1;
            e.tint_r = 255;
            e.tint_g = 0;
            e.tint_b = 0;
            return true;
        }
        case 106:
            Enter_counter_pair(106, x, y, 0.01f, 0.0f, revival_image);
            return true;
        default:
            return false;
    }
}

// Advances one record by a step, with a as its age. True means the kind belongs to this group,
// also on the step that ends the record, so it does not tell whether the effect is still alive.
bool Effect_main::Calc_ship(Effect_obj& e, int index, int a) {
    switch (e.kind) {
        case 53:
            // A life of 0 or less ends unseen at the first step, before anything divides by it.
            if (a >= e.life) {
                End_effect(index);
                return true;
            }
            // Spreads the starting alpha evenly over the life: with a life of 31 each step takes
            // 5, and the spark reaches 0 just as it ends.
            e.alpha -= 155.0f / static_cast<float>(e.life);
            return true;
        case 54:
        case 56:
            // The sense of turning follows the parity of the random life, negative lives included.
            if (e.life % 2 == 0) {
                // The picture turns three times as fast as the path bends, and in the opposite
                // sense, so the shards curl as they fly out.
                e.angle += pi / 50.0;
                e.move_angle -= pi / 150.0;
            } else {
                e.angle -= pi / 50.0;
                e.move_angle += pi / 150.0;
            }
            e.scale -= 0.012f;
            e.alpha -= 3.0f;
            if (a >= 50) End_effect(index);
            return true;
        case 55:
            if (player_pos != nullptr) {
                e.x = player_pos->x;
                e.y = player_pos->y;
            }
            // Changes only on even ages, which gives a flicker at half the frame rate. The random
            // part of the turn is at most half the fixed part, so the aura never turns back.
            if (a % 2 == 0) {
                e.angle += 0.1 * pi + Rand_sym_double(0.05 * pi);
                e.scale = 1.5f + Rand_sym_float(0.5f);
            }
            if (a >= e.life) End_effect(index);
            return true;
        case 57:
            if (player_pos != nullptr) {
                e.x = player_pos->x;
                e.y = player_pos->y;
            }
            e.scale += 0.1f;
            e.alpha += 7.5f;
            e.angle += 0.2 * pi;
            // The record ends at 20, so only age 16 sounds.
            if (a >= 16 && a < 20 && a % 4 == 0) sound(30);
            if (a >= 20) End_effect(index);
            return true;
        case 58:
        case 59:
            if (a == 14) e.speed = 0.0f;
            if (a == 64) e.speed = 20.0f;
            if (a >= 150) End_effect(index);
            return true;
        case 60:
            // Each block of 50 ages rises or falls by 200: up, down, up, down, up, down. That
            // makes three pulses from 0 to 200, ending at 0 as the record ends.
            if (a >= 0 && a < 300) e.alpha += (a / 50) % 2 == 0 ? 4.0f : -4.0f;
            if (a >= 300) End_effect(index);
            return true;
        case 61:
        case 64:
            e.angle += e.tag == 0 ? pi / 100.0 : -pi / 100.0;
            // Start alpha and lifetime fit together: 150 / 2 = 75 steps for kind 61 and 50 / 2 =
            // 25 for kind 64. Changing one alone makes the smoke vanish abruptly or linger unseen.
            e.alpha -= 2.0f;
            if (e.kind == 61) {
                e.scale += 0.01f;
                if (a >= 75) End_effect(index);
            } else {
                e.scale += 0.004f;
                if (a >= 25) End_effect(index);
            }
            return true;
        case 78: {
            const float r = play_area->right;
            e.alpha -= 2.55f;
            // The edge is worked out from the age, not added up: with a right edge of 400 it is at
            // 400, 320, 240, 160, 80 and 0 for ages 0 to 5. Later it lies left of the screen while
            // the white fades until age 100.
            e.x = r - r / 5.0f * static_cast<float>(a);
            if (a >= 100) End_effect(index);
            return true;
        }
        case 81:
        case 82:
            if (a == 0) {
                sound(68);
                if (e.kind == 81) sound(67);
            }
            // The seals climb and slow down. After 100 steps the speed has passed zero, to -0.5
            // for kind 81 and -1 for kind 82, so they sink back a little before they halt. This
            // branch does not end them.
            if (a < 100)
                e.speed -= e.kind == 81 ? 0.055f : 0.06f;
            else
                e.speed = 0.0f;
            return true;
        case 83:
            e.scale -= 0.05f;
            if (a >= 20) End_effect(index);
            return true;
        case 96:
        case 97:
        case 98: {
            // Over the 60 turning steps this adds up to one whole turn for kind 96 and two for the
            // others, so each picture comes to rest upright.
            const double b = e.kind == 96 ? pi / 30.0 : pi / 15.0;
            if (a < 60) {
                e.alpha = static_cast<float>(2.5833333 * a);
                e.scale -= 0.15f;
                e.angle += b;
            }
            // Between ages 60 and 139 alpha holds at about 152. The fade then takes 4.25 a step
            // from 155 and is used up by age 177, before the record ends at 200.
            if (a >= 140) e.alpha = static_cast<float>(155.0 - (a - 140) * 4.25);
            if (a >= 200) End_effect(index);
            return true;
        }
        case 99:
            // Ending first keeps the formulas inside their range: at age 59 alpha is still about
            // 2.6 and the scale has come down from 2 to 1.
            if (a >= 60) {
                End_effect(index);
                return true;
            }
            e.alpha = static_cast<float>(155.0 - 2.5833333 * a);
            e.scale -= 1.0f / 60.0f;
            e.angle += e.value1 * pi / 120.0;
            return true;
        case 102:
            if (a == 0) sound(77, 200);
            if (a < 5) {
                e.y -= 8.0f;
                e.x += static_cast<float>(Rand_sym_int(1));
            }
            if (a >= 5) e.x += Rand_sym_float(0.1f);
            // Ten steps of 25, ages 20 to 29, bring alpha from 255 to 5, so the picture is almost
            // gone when the closing sound plays at age 30.
            if (a >= 20) e.alpha -= 25.0f;
            if (a >= 30) {
                End_effect(index);
                sound(78, 200);
            }
            return true;
        case 105:
            // Fifteen steps of 15.5 raise alpha to 232.5 while the scale grows to about 1.5; the
            // mark ends at that peak, without a fade.
            if (a < 15) e.alpha += 15.5f;
            e.scale += 0.1f;
            if (a >= 15) End_effect(index);
            return true;
        case 106:
            if (a < 10) e.alpha += 15.5f;
            // life is no duration here but tells the records of the pair apart: the one with 1
            // grows half as fast again as the other. It also multiplies the turn below, so its
            // sign sets the direction.
            if (e.life == 1)
                e.scale += a < 10 ? 0.02f : 0.002f;
            else
                e.scale += a < 10 ? 0.013333333f : 0.0013333334f;
            e.angle += e.life * pi / 8.0;
            if (a >= 60) End_effect(index);
            return true;
        default:
            return false;
    }
}

// The white wipe: a box from its edge to the play area's right edge, in screen coordinates.
void Effect_main::Draw_wipe(const Effect_obj& e) {
    // The record's x is already a screen coordinate, so the play area's left edge is not added as
    // it is for other effects. Blending is switched off afterwards because the setting would carry
    // over to later drawing.
    Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(e.alpha));
    Gfx_Draw_box(static_cast<int>(e.x), 0, static_cast<int>(play_area->right),
                 static_cast<int>(play_area->bottom), Gfx_Make_color(255, 255, 255), 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
}
