// The bomb banners and the records the bombs' screen events start: the flash bomb's flash and
// banner, a bomb's caption and frame (and the arming of its screen event), the falling tiles of the
// first ship's bomb and the petals of the second ship's upgraded bomb.
#include <cmath>

#include "core/Random.h"
#include "effects/Effect_kind_tools.h"
#include "effects/Effect_main.h"

namespace {

using effect_kinds::pi;
using effect_kinds::two_pi;

bool is_flash_banner(int kind) { return kind >= 16 && kind <= 30; }
bool is_bomb(int kind) { return (kind >= 33 && kind <= 35) || (kind >= 38 && kind <= 50); }

}  // namespace

bool Effect_main::Enter_bomb(int kind, float x, float y, double d1) {
    if (is_flash_banner(kind)) {
        if (kind == 16) {
            Effect_obj& f = Start_at(16, x, y);
            f.blend = 0;
            f.image = flash_bomb_image;
        }
        for (const auto& [record_kind, image] :
             {std::pair{31, flash_name_image}, std::pair{32, flash_frame_image}}) {
            Effect_obj& e = Start_at(record_kind, play_w / 2.0f, play_h - 30.0f);
            e.blend = 1;
            e.alpha = 0.0f;
            e.life = 100;
            e.image = image;
        }
        return true;
    }
    if (is_bomb(kind)) {
        if (screen_event) {
            screen_event->active = 1;
            screen_event->frame = 0;
            screen_event->kind = kind;
            screen_event->x = x;
            screen_event->y = y;
        }
        // The play area's screen edges are used as they stand, as play-area coordinates.
        for (const auto& [record_kind, image] :
             {std::pair{51, bomb_name_image}, std::pair{52, bomb_frame_image}}) {
            Effect_obj& e = Start_at(record_kind, play_area->right - 250.0f, play_area->bottom - 55.0f);
            e.blend = 1;
            e.alpha = 0.0f;
            e.scale = 20.0f;
            e.life = static_cast<int>(d1);
            e.image = image;
        }
        return true;
    }
    if (kind == 36) {
        const int i = Start(36);
        Effect_obj& e = *Record(i);
        const float dx = Rand_sym_float(25.0f);
        e.x = play_w / 2.0f + dx;
        const float dy = Rand_sym_float(50.0f);
        e.y = play_h - 50.0f + dy;
        e.move_angle = Rand_sym_double(pi / 2.0) - pi / 2.0;
        e.use_move_angle = 1;
        e.angle = Rand_sym_double(two_pi);
        e.speed = 10.0f + Rand_sym_float(5.0f);
        // Petals in odd records are mirrored.
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        e.scale = side * (0.5f + Rand_sym_float(0.25f));
        e.tag = 1;
        e.blend = 1;
        e.alpha = 255.0f;
        e.value1 = Rand_sym_int(10) < 0 ? 1.0 : -1.0;
        e.image = bomb_effect_image_1;
        return true;
    }
    if (kind == 37) {
        Effect_obj& e = Start_at(37, x, y);
        e.scale = 0.1f;
        e.blend = 1;
        e.alpha = 255.0f;
        e.image = bomb_effect_image_2;
        return true;
    }
    return false;
}

bool Effect_main::Calc_bomb(Effect_obj& e, int index, int a) {
    switch (e.kind) {
        case 16:
            e.angle = Rand_sym_double(two_pi);
            if (a >= 50) e.scale -= 0.1f;
            if (a >= 60) End_effect(index);
            return true;
        case 31:
        case 32:
            if (a < 10)
                e.alpha = static_cast<float>(25.5 * a);
            else if (a < e.life - 30)
                e.alpha = 255.0f;
            if (a >= e.life - 30) e.alpha = static_cast<float>(255.0 - (a - e.life + 30) * 8.5);
            // The banner gives way to a ship flying low over it.
            if (player_pos != nullptr && player_pos->y >= 360.0f) {
                const float limit = 255.0f - (player_pos->y - 360.0f) * 5.0f;
                if (limit < e.alpha) e.alpha = limit;
                if (player_pos->y >= 410.0f) e.alpha = 0.0f;
            }
            if (a >= e.life) End_effect(index);
            return true;
        case 51:
        case 52:
            if (a < 30) e.scale -= 0.6333333f;
            if (a < 50) e.alpha += 5.1f;
            if (a >= e.life - 50) e.alpha -= 5.1f;
            if (a >= e.life) End_effect(index);
            return true;
        case 33:
            // A tile of the first ship's bomb: thrown right, pulled left and down, fading by its speed.
            if (a == 0) e.speed = static_cast<float>(e.value2);
            if (a >= 0) {
                e.vx -= 0.13f;
                e.vy += 0.1f;
                e.alpha -= static_cast<float>(static_cast<int>(e.value2 * 3.0 * 0.25));
            }
            if (a >= 190) End_effect(index);
            return true;
        case 36:
            if (e.tag == 1) {
                e.speed -= 0.1f;
                e.angle += pi / (a / 2 + 10) * e.value1;
                if (e.speed < 0.0f) {
                    e.speed = 0.0f;
                    e.tag = 2;
                }
            }
            if (e.tag == 2) {
                e.vy += 0.1f;
                e.angle += std::sin(a * 0.005 * pi) * e.value1 * 0.02 * pi;
                // The fall speed is capped by the petal's size.
                const float cap = std::fabs(e.scale);
                if (e.vy >= cap) e.vy = cap;
            }
            if (a >= 180) e.alpha -= 12.75f;
            if (a >= 200) End_effect(index);
            return true;
        case 37:
            e.scale += 0.5f;
            if (a >= 5) e.alpha -= 25.5f;
            if (a >= 10) End_effect(index);
            return true;
        default:
            return false;
    }
}
