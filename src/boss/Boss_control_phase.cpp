/*
 * Runs the boss fight frame by frame, from entry through the phases to the end. Update is the
 * driver: while body 1 is down it waits for an entry time, and afterwards it moves the bodies and
 * lets Update_phase step phase_state from waiting (1) to running (2), and to the ending sequence
 * (5) when a whole fight closes. body1 holds the live phase, its hp and its time, while the phase
 * tables supply the starting values. Results and bonus are read from body1, so they must be taken
 * before Start_phase overwrites it.
 */
#include <algorithm>

#include "boss/Boss_control.h"
#include "boss/Boss_control_detail.h"
#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "effects/Effect_main.h"
#include "platform/Gfx.h"
#include "effects/FLASH_SCREEN.h"
#include "core/GAME_state.h"
#include "field/Item_main.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "core/Random.h"
#include "services/Sound_control.h"

using boss_detail::Cast;

namespace {

Sound_control& sound() { return Singleton<Sound_control>::Get(); }
Effect_main& effects() { return Singleton<Effect_main>::Get(); }
bool replay_playing() { return Singleton<Replay_main>::Get().playing != 0; }

// Keeps a phase number inside the tables. It matters after a fight, when the phase has been moved
// on past the one just finished.
std::size_t at(int phase) { return static_cast<std::size_t>(std::clamp(phase, 0, Boss_control::Phase_slots - 1)); }

}  // namespace

// The ring is stepped in both branches, so it keeps animating while body 1 is down. It comes last
// so that it follows the position the boss has reached in this frame.
void Boss_control::Update() {
    if (body1->state <= 0) {
        Try_enter();
        Update_hp_ring();
        return;
    }
    if (body1->mover->active != 0)
        Step_body_move(*body1);
    else
        body1->anim_row = 0;
    Update_phase();
    Update_spell_names();
    if (zone_on[0] != 0 || zone_on[1] != 0) Update_zones();
    body1->frame += 1;
    if (body2->state > 0) {
        if (body2->mover->active != 0)
            Step_body_move(*body2);
        else
            body2->anim_row = 0;
        body2->frame += 1;
    }
    Update_hp_ring();
}

void Boss_control::Try_enter() {
    // The clock must match an entry time exactly. The phase number is kept from the last
    // appearance, so a returning boss goes on with the next phase.
    if (stage_clock != appear_frames[0] && stage_clock != appear_frames[1] && stage_clock != appear_frames[2]) return;
    const int p = body1->phase;
    const bool talking = game_state == GAME_state::Talk;
    // A spell phase that meets a conversation enters plainly here; Update_phase starts its card
    // once the talk is over.
    if (Spell_id(p) <= 0 || talking) {
        Start_phase(talking ? 220 : 150);
        *body1->pos = Float_pair{Rand_sym_float(play_w / 2.0f) + play_w / 2.0f, -20.0f};
        Move_to_start();
    } else {
        sound().Play_se(44, 255);
        effects().Enter(1, 0.0f, 0.0f, boss_knd, Spell_id(p));
        effects().Enter(2, 0.0f, 0.0f, body1->spell_total, spell_count + 1);
        Singleton<FLASH_SCREEN>::Get().Start_colour(150, Gfx_Make_color(0, 0, 0), 2);
        // The wait of 220 frames equals the ring's growing time, so the ring is full when the
        // phase begins.
        Start_phase(220);
        Place_at_top();
        Move_to_start();
        Start_hp_ring();
        spell_count += 1;
        Start_spell_name(p);
    }
    if (stage_clock == appear_frames[0]) body1->appear_index = 0;
    if (stage_clock == appear_frames[1]) body1->appear_index = 1;
    if (stage_clock == appear_frames[2]) body1->appear_index = 2;
}

int Boss_control::Phase_time_limit(int phase) const {
    const std::size_t p = at(phase);
    int t = phase_time[p];
    // Event 9 halves the time, 4200 to 2100 frames, but a survival phase keeps its full length.
    if (Has_event(9) && phase_survival[p] == 0) t /= 2;
    return t;
}

void Boss_control::Start_phase(int entry_wait) {
    Boss_body& b = *body1;
    const std::size_t p = at(b.phase);
    b.state = 1;
    b.frame = 0;
    b.angle = 0.0;
    b.t = 0;
    b.entry_wait = entry_wait;
    b.time_left = Phase_time_limit(b.phase);
    b.max_hp = phase_hp[p];
    if (Spell_id(b.phase) > 0) {
        const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        // Only the current hp is scaled, not max_hp, so the bar and ring show the share already
        // missing. A value of 0.9 would start the phase at 9000 of 10000.
        b.hp = static_cast<int>(static_cast<float>(b.max_hp) * up.Value(up.boss_phase));
    } else {
        b.hp = b.max_hp;
    }
    b.phase_bonus_copy = phase_bonus[p];
    b.phase_state = 1;
    b.radius = 25.0f;
    b.work = {};
    // Drain gathered in the last phase must not carry over into the new one. Body 2, the contact
    // circle and the zones are switched off for the same reason.
    b.hp_drain = 0;
    b.alpha = 255.0f;
    body2->state = 0;
    body2->alpha = 255.0f;
    contact_on = 0;
    contact_alpha = 70.0f;
    zone_on = {0, 0};
    player_flag = 0;
}

void Boss_control::Next_phase(int entry_wait, int keep_phase) {
    // The phase moves on first, because Start_phase loads the tables by it. There is no upper
    // limit here, so callers check for the last phase beforehand.
    if (keep_phase == 0) body1->phase += 1;
    Move_to_start();
    Start_phase(entry_wait);
}

void Boss_control::Update_phase() {
    Boss_body& b = *body1;
    const int p = b.phase;
    switch (b.phase_state) {
    case 1:
        if (game_state != GAME_state::Talk) {
            b.entry_wait -= 1;
            // The talk ended in this very frame, so the card held back by Try_enter starts now.
            if (Spell_id(p) > 0 && prev_game_state == GAME_state::Talk) Start_spell_card(0);
        }
        // Between two spell phases the wait is 320, which leaves 100 frames for the burst of the
        // old ring before the new card starts at 220.
        if (p > 0 && Spell_id(p - 1) > 0 && Spell_id(p) > 0 && b.entry_wait == 220) Start_spell_card(0);
        if (b.entry_wait == 0) {
            failed = 0;
            if (phase_survival[at(p)] != 0) b.state = 2;
            b.phase_state = 2;
        }
        break;
    case 2: {
        Run_phase();
        if (b.hp_drain != 0) {
            b.hp -= b.hp_drain;
            // The cap matters when the drain is negative and gives hp back.
            if (b.hp > b.max_hp) b.hp = b.max_hp;
        }
        if (b.hp > 0 && b.time_left > 0) {
            b.time_left -= 1;
            break;
        }
        // Running out of time counts as a failure only in an ordinary phase; in a survival phase
        // or under event 9 it is a normal end.
        if (b.time_left <= 0 && phase_survival[at(p)] == 0 && !Has_event(9)) failed = 1;
        sound().Play_se(52, 255);
        if (!replay_playing()) {
            std::uint8_t* seen = Singleton<SAVE_dat>::Get().Phase_seen(boss_knd, difficulty, p);
            if (seen != nullptr) *seen = 1;
        }
        // A phase index at or past the last one ends the fight too, so a skip can never run on into
        // the unused slots of the table.
        if (p >= b.phase_count - 1 || b.whole_fight == 0 || b.single_phase == 1) {
            Finish_fight();
            break;
        }
        bullets->Convert_all_to_items();
        lasers->Deactivate_all();
        // This must come before Next_phase, since the bonus and the record read the phase and the
        // time left from body1.
        Phase_over_results(p);
        if (Spell_id(p + 1) > 0) {
            sound().Play_se(41, 255);
            Drop_items(0, 0);
            if (Spell_id(p) > 0) {
                Next_phase(320, 0);
            } else {
                Next_phase(220, 0);
                Start_spell_card(0);
            }
        } else {
            if (stage == 7 && b.whole_fight != 0 && p == 1)
                Drop_items(0, 1);
            else if (stage == 7 && b.whole_fight != 0 && p == 5)
                Drop_items(1, 0);
            else
                Drop_items(0, 0);
            Next_phase(150, 0);
        }
        break;
    }
    case 5:
        Run_phase();
        // The routine keeps running for 150 frames after Finish_fight reset the counter. Then the
        // drops depend on the stage: life for 3 and 5, nothing for 6 to 8, bomb otherwise.
        if (b.frame < 150) break;
        if (stage == 3 || stage == 5)
            Drop_items(0, 1);
        else if (stage < 6 || stage > 8)
            Drop_items(1, 0);
        bullets->Convert_all_to_items();
        lasers->Deactivate_all();
        Phase_over_results(p);
        End_fight();
        b.phase += 1;
        break;
    default:
        break;
    }
}

// The spell-card results of a phase just over, and its record in the save data.
void Boss_control::Phase_over_results(int p) {
    if (Spell_id(p) > 0) {
        End_spell_name(p);
        Award_bonus();
        Burst_hp_ring();
    }
    Record_phase_result();
}

void Boss_control::Finish_fight() {
    Boss_body& b = *body1;
    const int p = b.phase;
    // A whole fight only starts its ending here and leaves results and drops to state 5 in
    // Update_phase. Otherwise everything is settled at once.
    if (b.whole_fight != 0) {
        effects().Enter(13, 0.0f, 0.0f, 0.0);
        b.phase_state = 5;
        b.frame = 0;
        return;
    }
    bullets->Convert_all_to_items();
    lasers->Deactivate_all();
    Phase_over_results(p);
    effects().Enter(13, 0.0f, 0.0f, 2.0);
    Drop_items(1, 0);
    b.phase_state = 5;
    End_fight();
    b.frame = 0;
    b.phase += 1;
}

void Boss_control::Start_spell_card(int keep_count) {
    sound().Play_se(44, 255);
    Singleton<FLASH_SCREEN>::Get().Start_colour(150, Gfx_Make_color(0, 0, 0), 2);
    Start_hp_ring();
    // A restarted phase passes keep_count, so the same card is not counted twice.
    if (keep_count == 0) spell_count += 1;
    Start_spell_name(body1->phase);
    effects().Enter(1, 0.0f, 0.0f, boss_knd, Spell_id(body1->phase), 0.0, 0.0, 0.0);
    effects().Enter(2, 0.0f, 0.0f, body1->spell_total, spell_count + 1, 0.0, 0.0, 0.0);
}

int Boss_control::Damage_body(int damage, int drain, int show) {
    Boss_body& b = *body1;
    const int p = b.phase;
    int seconds = 0;
    if (Spell_id(p) > 0) {
        constexpr int by_difficulty[6] = {2, 4, 6, 8, 6, 10};
        if (difficulty >= 0 && difficulty < 6) seconds = by_difficulty[difficulty];
    }
    if (Has_event(39)) seconds *= 2;
    // Spell phases take no damage at first. On difficulty 2 that is 6 seconds, so with a limit of
    // 4200 hits count once time_left is down to 3840. Other phases have 0 seconds and are open
    // from the start.
    if (b.time_left > Phase_time_limit(p) - 60 * seconds) {
        if (show != 0 && !effects().Is_kind_active(107)) {
            effects().Enter(107, b.pos->x, b.pos->y);
            // The request volume stays within the sound service's 0-255 range.
            sound().Play_se(63, 255);
        }
        return 0;
    }
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    if (up.upgrades_off == 0 && up.Get_flag(43) != 0)
        b.hp += static_cast<int>(static_cast<float>(damage) * -1.2f);
    else
        b.hp -= damage;
    // Integer division: a hit of 2500 adds 2 to the hp lost per frame, and one below 1000 adds
    // nothing. Update_phase applies the sum until the phase ends.
    if (up.upgrades_off == 0 && up.Get_flag(46) != 0 && drain != 0) b.hp_drain += damage / 1000;
    return 1;
}

void Boss_control::Award_bonus() {
    const std::size_t p = at(body1->phase);
    bonus_show = 1;
    bonus_show_frame = 0;
    int amount;
    if (failed != 0) {
        bonus_show_kind = 2;
        amount = phase_bonus[p] / 10;
        bonus_won = 0;
    } else {
        bonus_show_kind = 1;
        bonus_won = 1;
        const float B = static_cast<float>(phase_bonus[p]);
        if (phase_survival[p] != 0 || Has_event(9))
            amount = static_cast<int>(B);
        else
            amount = static_cast<int>(static_cast<float>(body1->time_left) / static_cast<float>(phase_time[p]) *
                                          (B * 9.0f / 10.0f) +
                                      B / 10.0f);
    }
    bonus_show_amount = amount;
    bonus_award = amount;
}

void Boss_control::Drop_items(int bomb_drop, int life_drop) {
    static constexpr int mix[15] = {1, 1, 1, 1, 1, 0, 0, 0, 7, 7, 7, 2, 2, 2, 2};
    static constexpr int bomb_set[6] = {3, 1, 1, 1, 1, 1};
    static constexpr int life_set[6] = {4, 1, 1, 1, 1, 1};
    static constexpr int power_set[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    Item_main& items = Singleton<Item_main>::Get();
    const float x = body1->pos->x;
    const float y = body1->pos->y - 20.0f;
    const bool twice = Has_event(22);
    // The bomb drop wins if both flags are set. Event 22 doubles a drop, except that the second
    // batch of a life drop comes from bomb_set.
    if (bomb_drop != 0) {
        const bool power = pick_2 >= 12 && pick_2 <= 14;
        for (int n = 0; n < (twice ? 2 : 1); ++n) {
            if (power)
                items.Spawn(x, y, power_set, 10);
            else
                items.Spawn(x, y, bomb_set, 6);
        }
    } else if (life_drop != 0) {
        items.Spawn(x, y, life_set, 6);
        if (twice) items.Spawn(x, y, bomb_set, 6);
    } else {
        items.Spawn(x, y, mix, 15);
        if (twice) items.Spawn(x, y, mix, 15);
    }
    if (Has_event(41)) {
        items.Spawn(x, y, power_set, 10);
        items.Spawn(x, y, power_set, 10);
    }
}

void Boss_control::Record_phase_result() {
    if (replay_playing()) return;
    if (boss_knd == 38 || boss_knd == 39) return;
    const int st = Cast(boss_knd).stage;
    const int d = (st == 7 || st == 8) ? difficulty : level;
    const bool lv0 = Singleton<Player_Upgrade>::Get().Get_total_lv() == 0;
    // Tables go in pairs, tries first and successes right after. Practice at total level 0 uses 0
    // and 1, practice above it 2 and 3, and normal play 4 and 5.
    const int table = practice != 0 ? (lv0 ? 0 : 2) : 4;
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    save.Count_phase_stat(table, boss_knd, d, body1->phase);
    if (failed == 0) save.Count_phase_stat(table + 1, boss_knd, d, body1->phase);
}

void Boss_control::Restart_phase(int advance) {
    Boss_body& b = *body1;
    const int p = b.phase;
    const int q = advance != 0 ? p + 1 : p;
    const int keep = advance != 0 ? 0 : 1;
    b.frame = 0;
    bullets->Convert_all_to_items();
    lasers->Deactivate_all();
    if (Spell_id(p) > 0) {
        // The banner is ended under the old phase number, before Next_phase can change it. The
        // ring is cut off without its burst.
        End_spell_name(p);
        effects().Stop_kind(2);
        hp_ring->mode = 0;
        hp_ring->on = 0;
    }
    // Past the last phase there is nothing to run, so skipping it ends the fight. A skipped phase
    // earns nothing, the last one too: no bonus, no phase result, no drops, no break sequence; the
    // fight just ends, as it would have after that phase, without running into the table's unused slots.
    if (q >= b.phase_count) {
        End_fight();
        b.phase += 1;
        return;
    }
    if (Spell_id(q) > 0) {
        Next_phase(220, keep);
        Start_spell_card(keep);
    } else {
        Next_phase(150, keep);
    }
}

void Boss_control::Stop_spell_effects() {
    End_spell_name(body1->phase);
    effects().Stop_kind(2);
    effects().Stop_kind(1);
    if (effects().break_seq) effects().break_seq->active = 0;
    effects().Stop_kind(13);
}

void Boss_control::Convert_bullets() { bullets->Convert_unprotected(); }
