// The boss-break sequence (three phases of explosions, slow motion, a shake and a storm of leaves at
// the boss) and the enemy-kill bursts (a spark and seven shards where an enemy died).
#include "core/Game_spd.h"
#include "core/Random.h"
#include "core/m_ASync.h"
#include "effects/Effect_kind_tools.h"
#include "effects/Effect_main.h"
#include "effects/SCREEN_IMPACT.h"
#include "platform/Rnd.h"
#include "services/Sound_control.h"

namespace {

using effect_kinds::pi;
using effect_kinds::sound;
using effect_kinds::two_pi;

}  // namespace

bool Effect_main::Enter_break(int kind, float x, float y, double d1) {
    if (kind == 13) {
        // Arms the sequence, restarting it at the given phase whatever it was doing.
        if (break_seq) {
            break_seq->active = 1;
            break_seq->mode = static_cast<int>(d1);
            break_seq->frame = 0;
        }
        return true;
    }
    if (kind == 14) {
        const int i = Find_free_burst();
        Init_burst(i);
        Emitter_rec& b = *bursts[static_cast<std::size_t>(i)];
        b.active = 1;
        b.frame = 0;
        b.x = x;
        b.y = y;
        return true;
    }
    return false;
}

bool Effect_main::Calc_break(Effect_obj& e, int index, int a) {
    if (e.kind == 14) {
        // The shards share the spark's double ageing and fade but grow by a third as fast.
        e.age += 1;
        e.scale += 0.1f;
        if (a > 5) e.alpha -= 30.0f;
        if (a > 20) End_effect(index);
        return true;
    }
    if (e.kind != 13) return false;
    switch (e.variant) {
        case 0:
            if (a > 5) e.alpha -= 15.0f;
            e.scale += 0.2f;
            if (a >= 30) End_effect(index);
            break;
        case 1:
            e.alpha -= 2.0f;
            e.scale += 1.0f;
            if (a >= 100) End_effect(index);
            break;
        case 2:
            e.angle += e.value1 == 0.0 ? 0.04 * pi : -0.04 * pi;
            e.speed += 0.1f;
            e.scale += 0.03f;
            e.alpha -= 3.4444444f;
            if (a >= 45) End_effect(index);
            break;
        default:
            break;
    }
    return true;
}

void Effect_main::Update_break_seq() {
    if (!break_seq || break_seq->active == 0) return;
    Emitter_rec& s = *break_seq;
    const int f = s.frame;
    const Float_pair boss = boss_pos != nullptr ? *boss_pos : Float_pair{0.0f, 0.0f};

    // An explosion at the boss; its angle is always the first draw.
    const auto explosion = [&](int variant) -> Effect_obj& {
        Effect_obj& e = *Record(Start(13));
        e.x = boss.x;
        e.y = boss.y;
        e.variant = variant;
        e.angle = Rand_sym_double(two_pi);
        return e;
    };
    const auto burst = [&](float base_speed) {
        Effect_obj& e = explosion(0);
        e.use_move_angle = 1;
        e.move_angle = Rand_sym_double(pi / 2.0) + f * pi / 10.0;
        e.speed = base_speed + Rand_sym_float(2.0f);
        e.scale = 0.5f;
        e.blend = 2;
        e.alpha = 255.0f;
        e.image = boss_burst_image;
    };
    const auto leaves = [&](int count, float spread) {
        for (int i = 0; i < count; ++i) {
            Effect_obj& e = *Record(Start(13));
            e.x = boss.x + static_cast<float>(Rand_sym_int(10));
            e.y = boss.y + static_cast<float>(Rand_sym_int(10));
            e.variant = 2;
            e.angle = Rand_sym_double(two_pi);
            e.use_move_angle = 1;
            e.move_angle = Rand_sym_double(two_pi);
            e.speed = 6.0f + Rand_sym_float(spread);
            e.scale = Rand_sym_float(3.0f);  // a negative scale turns the leaf over
            e.blend = 2;
            e.alpha = 155.0f;
            const int tile = Rand_upto(4);
            e.image = leaf_tiles[static_cast<std::size_t>(tile)];
            e.value1 = i % 2;
        }
    };

    switch (s.mode) {
        case 0:
            if (f % 5 == 0) burst(6.0f);
            if (f % 10 == 0) {
                sound(39);
                sound(40);
            }
            if (f >= 100) {
                s.mode = 1;
                s.frame = 0;
                return;
            }
            break;
        case 1:
            if (f == 0) Singleton<Game_spd>::Get().Start();  // left alone when already on
            if (f == 0 || f == 20) {
                sound(44);
                sound(45);
            }
            if (f % 20 == 0) {
                Effect_obj& e = explosion(0);
                e.speed = 0.0f;
                e.scale = 4.0f;
                e.blend = 2;
                e.alpha = 255.0f;
                e.image = delete_image;
            }
            if (f % 2 == 0) burst(5.0f);
            if (f % 3 == 0) leaves(10, 3.0f);
            if (f >= 50) {
                s.mode = 2;
                s.frame = 0;
                return;
            }
            if (f % 10 == 0) sound(40);
            break;
        case 2:
            if (f == 0) {
                sound(45);
                Singleton<SCREEN_IMPACT>::Get().Start(15.0f, 50);
            }
            if (f == 5) {
                leaves(100, 4.0f);
                Effect_obj& e = explosion(1);
                e.use_move_angle = 1;
                e.move_angle = Rand_sym_double(two_pi);
                e.speed = 0.0f;
                e.scale = 2.0f;
                e.blend = 2;
                e.alpha = 255.0f;
                e.image = delete_image;
            }
            if (f >= 200) s.active = 0;
            break;
        default:
            break;
    }
    s.frame += 1;
}

// Every live burst steps, the one at the high-water index included: stepping only those below it
// would leave the last burst frozen until another enemy died, so a lone kill would never burst.
void Effect_main::Update_bursts() {
    for (int i = 0; i <= burst_high_water && i < static_cast<int>(bursts.size()); ++i) {
        Emitter_rec& b = *bursts[static_cast<std::size_t>(i)];
        if (b.active == 0) continue;
        const int f = b.frame;
        if (f == 0) {
            Effect_obj& e = *Record(Start(14));
            e.x = b.x;
            e.y = b.y;
            e.alpha = 255.0f;
            e.scale = 0.5f;
            e.angle = Rand_sym_double(pi);
            e.blend = 1;
            e.image = delete_image;
            e.kind = 15;  // it steps and draws as a hit spark
            e.speed = 0.0f;
        }
        if (f % 2 == 0) {
            Effect_obj& e = *Record(Start(14));
            e.x = b.x;
            e.y = b.y;
            e.alpha = 250.0f;
            e.angle = Rand_sym_double(pi);
            e.blend = 2;
            const int k = Singleton<m_ASync>::Get().loads_pending != 0 ? 0 : Rnd_Get(5);
            e.image = delete_tiles[static_cast<std::size_t>(k)];
            e.speed = 6.0f + Rand_sym_float(3.0f);
            // Only drawn: the shard flies along its angle.
            e.move_angle = Rand_sym_double(pi / 6.0) + f * pi / 6.0;
        }
        if (f > 12) End_burst(i);
        b.frame += 1;
    }
}
