// One frame of a run: the replay input, the work of the state, the play step and the run's end.
#include <algorithm>
#include <cmath>

#include "boss/Boss_control.h"
#include "boss/Talk_main.h"
#include "services/Achievement.h"
#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "scenery/Back_main.h"
#include "effects/Effect_main.h"
#include "enemy/Enemy_control.h"
#include "enemy/Rival_control.h"
#include "core/Game_spd.h"
#include "core/m_ASync.h"
#include "core/m_SCREEN_SPD.h"
#include "platform/Sys.h"
#include "play/Board_main.h"
#include "field/Delete_en.h"
#include "effects/FLASH_SCREEN.h"
#include "field/Item_main.h"
#include "field/P_Bullet.h"
#include "field/Rensa_en.h"
#include "effects/SCREEN_IMPACT.h"
#include "play/STG_main.h"
#include "player/Player_control.h"
#include "services/Controller.h"
#include "services/Sound_control.h"

namespace {

STG_main::Trace_fn trace_fn = nullptr;

void trace(const char* step) {
    if (trace_fn != nullptr) trace_fn(step);
}

bool loads_pending() { return Singleton<m_ASync>::Get().loads_pending != 0; }

bool upgrade(int n) { return Singleton<Player_Upgrade>::Get().Get_flag(n) != 0; }

std::int32_t clamp_score(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, 999'999'999)); }

// A float bonus brought into int range before it is converted.
std::int64_t to_int64(double v) {
    if (!(v > 0.0)) return 0;
    if (v > 9.0e18) return static_cast<std::int64_t>(9.0e18);
    return static_cast<std::int64_t>(v);
}

// The money-tripling option of the save record.
// The money-tripling option is the special toggle (the board shows it as "x3"); money is added only
// outside playback, so the save record's copy is the one that counts.
int triple_money() { return Singleton<SAVE_dat>::Get().save_rec.option_toggle_5 != 0 ? 1 : 0; }

// The run's menus all sound alike: slot 0 when the cursor moves, slot 1 when a choice is made (the
// run-end menus once played slot 1 for the cursor and the cancel sound, slot 2, for a choice).
constexpr int Se_cursor = 0, Se_confirm = 1;

bool pressed(int logical) { return Singleton<Controller>::Get().Get_press(logical) == 1; }
bool live_pressed(int logical) { return Singleton<Controller>::Get().Get_live_press(logical) == 1; }

}  // namespace

void STG_main::Set_trace(Trace_fn fn) { trace_fn = fn; }

void STG_main::Add_money(std::int64_t points) {
    const float factor = Singleton<Player_Upgrade>::Get().Value(Singleton<Player_Upgrade>::Get().earning);
    const std::int64_t gain = to_int64(static_cast<double>(static_cast<float>(points) * factor));
    const std::int64_t loss = points < 0 ? to_int64(-static_cast<double>(static_cast<float>(points) * factor)) : 0;
    earned = clamp_score(static_cast<std::int64_t>(earned) + gain - loss);
}

void STG_main::Scale_earned() {
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    earned = clamp_score(to_int64(static_cast<double>(static_cast<float>(earned) * up.Value(up.kept_earnings))));
}

std::int64_t STG_main::Practice_bonus() const {
    const Ship_rec& ship = *player->ship;
    const float p = std::floor(static_cast<float>(ship.power) / 50000.0f * 100.0f * 10000.0f * 100.0f) / 100.0f;
    const float s = extra != 0 ? 1000000.0f : static_cast<float>(stage) * 1000000.0f;
    const float g = std::floor(static_cast<float>(ship.point_stage) / 100.0f * 100.0f) / 100.0f;
    const float d = std::floor((static_cast<float>(difficulty) * 0.2f + 0.8f) * 100.0f) / 100.0f;
    const float bonus = (p + s + static_cast<float>(ship.graze) * 1000.0f) * g * d;
    return to_int64(static_cast<double>(bonus));
}

std::int64_t STG_main::Clear_bonus() const {
    const std::int64_t total = Singleton<Player_Upgrade>::Get().Get_total_lv();
    return Practice_bonus() + static_cast<std::int64_t>(player->ship->lives) * 10'000'000 - total * 50'000;
}

void STG_main::Set_result(int) {
    STG_set& set = Singleton<STG_set>::Get();
    set.ending_ship = ship_type;
    set.ending_boss = boss_knd;
    set.result_ship = ship_type;
    set.result_pick2 = pick2;
    set.result_pick3 = pick3;
    set.result_difficulty = difficulty;
    set.result_score = player->ship->score;
    set.show_result = 1;
}

void STG_main::Unlock_clear_achievements() {
    if (Singleton<Replay_main>::Get().playing != 0 || continued != 0) return;
    Achievement& a = Singleton<Achievement>::Get();
    const int total = Singleton<Player_Upgrade>::Get().Get_total_lv();
    const bool toggle = Singleton<SAVE_dat>::Get().save_rec.option_toggle_5 != 0;
    const int d = difficulty;
    if (total == 0) {
        if (d <= 3) a.Unlock(18);
        if (d >= 1 && d <= 3) a.Unlock(19);
    }
    if (total <= 50 && (d == 2 || d == 3)) a.Unlock(20);
    if (total <= 300 && d == 3) a.Unlock(21);
    if (stage == 8) {
        if (total <= 200 && (d == 4 || d == 5)) a.Unlock(22);
        if (total <= 700 && d == 5) a.Unlock(23);
    }
    // By difficulty, each clear achievement at its own difficulty and every one above it, as the
    // achievement table has it: 0 from EASY, 1 from NORMAL, 2 from HARD, 3 at UNREAL. The run-end
    // list gives each of 0-2 one difficulty later (0 from NORMAL, 1 from HARD, 2 only at UNREAL), so
    // an EASY clear would earn nothing; the table is the one that lets each be earned where it is
    // first offered, and it wins.
    if (d >= 0 && d <= 3) a.Unlock(0);
    if (d >= 1 && d <= 3) a.Unlock(1);
    if (d >= 2 && d <= 3) a.Unlock(2);
    if (d == 3) {
        a.Unlock(3);
        if (toggle) a.Unlock(24);
    }
    if (d == 4 || d == 5) {
        a.Unlock(4);
        if (d == 5) a.Unlock(5);
        if (stage == 8) {
            a.Unlock(6);
            if (d == 5) {
                a.Unlock(7);
                if (toggle) a.Unlock(25);
            }
        }
    }
}

void STG_main::Find_homing_target() {
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    const Float_pair ship = *player->ship->pos;
    double best = 99'999'999.0;
    player->target1 = nullptr;
    for (int i = 0; i < enemy->Enemy_count(); ++i) {
        const Enemy_rec& e = *enemy->enemies[static_cast<std::size_t>(i)];
        if (e.hp <= 0) continue;
        if (e.pos->x < 0.0f || e.pos->x > play_w || e.pos->y < 0.0f || e.pos->y > play_h) continue;
        if (e.guarded != 0 && !(up.Value(up.homing) > 0.0f)) continue;
        const double dx = e.pos->x - ship.x, dy = e.pos->y - ship.y;
        const double dist = std::sqrt(dx * dx + dy * dy);
        if (dist < best) {
            best = dist;
            homing_target = *e.pos;
            player->target1 = &homing_target;
        }
    }
    player->target2 = nullptr;
    if (boss->body1->state != 0 && boss->Phase_state() == 2) {
        boss_target = boss->Body_position();
        player->target2 = &boss_target;
    }
}

void STG_main::Drift_items() {
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    if (!(ship_type == 7 || pick2 == 7 || pick3 == 7) || up.upgrades_off != 0 || up.Get_flag(22) == 0) return;
    Item_main& items = Singleton<Item_main>::Get();
    const float ship_x = player->ship->pos->x;
    for (int i = 0; i < items.Get_used_end(); ++i) {
        Item_rec& it = items.Get_item(i);
        if (it.active == 0) continue;
        it.x += it.x >= ship_x ? -0.3f : 0.3f;
    }
}

int STG_main::Update() {
    Controller& pad = Singleton<Controller>::Get();
    Replay_main& replay = Singleton<Replay_main>::Get();
    Effect_main& fx = Singleton<Effect_main>::Get();

    // A frame whose work is the pause menu is not a frame of the run: a replay has no such frame and
    // goes from the frame that opened the pause straight to the first one after it. Such a frame
    // moves none of the run's state: the board is neither handed values nor stepped (its animations
    // would run on and draw numbers out of step), the clocks that the play reads (play_frames, which
    // also paces the replay thumbnail, and the hit sounds' spacing) do not count it, the input
    // counters are held (Controller::Hold_game_input) and the drawing takes no number
    // (STG_main::Draw). all_frames and update_count go on counting every frame, for the screen.
    const bool pause_frame = game_state == GAME_state::Pause_menu;
    if (Singleton<Game_spd>::Get().Runs_this_frame()) {
        const int s = game_state;
        if (continued == 0 && (s == 2 || s == 3 || s == 5) && !loads_pending()) {
            // Playback keeps its own count of frames since the last record; the controller steps it.
            if (replay.recording != 0) replay.Record_frame();
        }
        if (replay.playing != 0) {
            if (live_pressed(6)) game_state = GAME_state::To_menu;
            if (live_pressed(4)) {
                m_SCREEN_SPD& spd = Singleton<m_SCREEN_SPD>::Get();
                spd.speed_mode = (spd.speed_mode + 1) % 3;
            }
        }

        switch (game_state) {
            case GAME_state::Pause_menu:
                Update_pause();
                fx.paused = 1;
                board->paused = 1;
                break;
            case GAME_state::Play:
                Play_step();
                fx.paused = 0;
                board->paused = 0;
                After_step_checks();
                break;
            case GAME_state::Talk: {
                trace("talk.Update");
                talk->Update();
                Play_step();
                if (talk->boss_entrance != 0 && std::find(talk_frames.begin(), talk_frames.end(), stage_frame) != talk_frames.end()) {
                    if (!loads_pending()) ++stage_frame;
                    if (stage_kind == 1) boss->stage_clock = stage_frame;
                    if (stage_kind == 2 || stage_kind == 3) rival->stage_clock = stage_frame;
                }
                if (talk->running == 0) game_state = GAME_state::Play;
                fx.paused = 0;
                board->paused = 0;
                boss->sheet_switch = talk->sheet_switch;
                break;
            }
            case GAME_state::Stage_clear:
                Play_step();
                Next_stage();
                fx.paused = 1;
                board->paused = 1;
                break;
            case GAME_state::Game_over_menu:
                Update_game_over();
                fx.paused = 1;
                board->paused = 1;
                break;
            case GAME_state::Retry:
            case GAME_state::To_ending:
            case GAME_state::To_menu:
            case GAME_state::To_result:
            case GAME_state::To_menu_11:
            case GAME_state::To_exit:
            case GAME_state::To_secret: break;
            default: Sys_Print_debug(L"STG_main : GAME_stateの値が以上です\n"); break;
        }
        if (!pause_frame) Hand_values_to_board();
    }
    (void)pad;

    ++update_count;
    ++all_frames;
    // The hit sounds' spacing counts the run's frames, as play_frames does, not the pause menu's: a
    // frame that ends in the menu (the one that opens it too) does not count, the one that closes it
    // does, so the first frame after a pause reads what the replay's frame reads.
    if (game_state != GAME_state::Pause_menu) ++hit_sound_count;
    if (game_state != GAME_state::Pause_menu && game_state != GAME_state::Game_over_menu) ++play_frames;
    return game_state;
}

void STG_main::Hand_values_to_board() {
    Board_main::Values& v = board->values;
    const Ship_rec& p = *player->ship;
    v.score = p.score;
    v.lives = p.lives;
    v.hp = std::max(0, p.hp);
    v.max_hp = p.hp_max;
    v.shield_stock = p.shield_stock;
    v.shield_gauge = std::max(0, p.shield_gauge);
    v.shield_max = p.shield_gauge_max;
    v.bomb_count = player->Get_bomb_count();
    board->Set_slots(p.bomb.data());
    v.special_gauge = p.special_gauge;
    v.power = p.power;
    v.point_value = p.point_stage;
    v.point_total = p.point_total;
    // The stock as the record holds it, every slot counted, where bomb_count stops at the capacity.
    v.bomb_stock =
        static_cast<std::int32_t>(std::count_if(p.bomb.begin(), p.bomb.end(), [](std::int32_t k) { return k > 0; }));
    v.stage = stage;
    v.stage_part = stage_part;
    v.part_no = part_no;
    v.column = column;
    v.difficulty = difficulty;
    v.route_bias = route_bias;
    v.route_low = route_low;
    v.route_high = route_high;
    v.graze = p.graze;
    v.earned = std::min(earned, Earned_max);
    v.part_low = part_range[0];
    v.part_high = part_range[1];
    v.hits_taken = std::clamp(p.hits_taken, 0, 99);
    v.timer = part_frame;
    v.ship_x = p.pos->x;
    v.ship_y = p.pos->y;
    v.item_gained = player->item_gained;
    player->item_gained = 0;
    v.route_arrow = (practice != 0 || stage == 6 || stage == 8 || Last_section()) ? 0 : 1;
    v.fade = fade_count <= 100 ? static_cast<int>(static_cast<float>(fade_count) * 2.55f)
                               : static_cast<int>(255.0f - static_cast<float>(fade_count - 100) * 2.55f);
    if (player->chain_bonus != 0) {
        player->chain_bonus = 0;
        board->Start_chain_popup();
    }
    board->Update();
}

void STG_main::Play_step() {
    const bool pending = loads_pending();
    // The effects that follow the ship or the boss read these; the pool forgets them when the stage ends.
    Effect_main& fx = Singleton<Effect_main>::Get();
    fx.player_pos = player->ship->pos.get();
    fx.boss_pos = boss ? boss->body1->pos.get() : nullptr;
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();

    if (game_state != GAME_state::Talk && game_state != GAME_state::Stage_clear && in_transition == 0 && !pending) {
        trace("events");
        Step_events();
    }
    const auto has_event = [this](int k) { return std::find(stage_event.begin(), stage_event.end(), k) != stage_event.end(); };
    Ship_rec& ship = *player->ship;
    ship.fast = has_event(34) ? 1 : 0;
    ship.heavy = has_event(35) ? 1 : 0;
    player->button_lock = (game_state != GAME_state::Play || stage_end != 0 || all_clear != 0) ? 1 : 0;
    Find_homing_target();
    player->game_state = game_state;
    // The boss's slow-down as its last update left it, so that the ship's first slowed move is the
    // one after the pattern set it. Only a boss that is stepped slows the ship: a transition, or a
    // section without the boss, must not leave it at half speed.
    player->boss_slow = (stage_kind == 1 && in_transition == 0) ? boss->player_flag : 0;
    // Once the run is cleared no bomb may start.
    player->bomb_lock = all_clear;
    trace("player.Update");
    player->Update();

    // The decoy draws the opponents' aim while it is out.
    Float_pair* aim = player->decoy_on != 0 ? player->decoy_pos.get() : ship.pos.get();
    if (stage_kind == 0 && in_transition == 0) {
        enemy->aim_target = aim;
        trace("enemy.Update");
        enemy->Update();
        enemy->Update_bullets();
        enemy->Spawn_by_frame();
    } else if (stage_kind == 1 && in_transition == 0) {
        // What the boss reads of this frame, written before its update in the order it reads them.
        boss->aim_target = aim;
        const Point_obj& hit = *player->Make_hit_circle();
        ship_circle = std::make_unique<Point_obj>(hit.centre->x, hit.centre->y, hit.r);
        boss->player_circle = ship_circle.get();
        boss->prev_game_state = boss->game_state;
        boss->game_state = game_state;
        // A miss loses the card: the ship's hurt flag (hit, dying, shield hit, bomb) sticks in the
        // boss's failed flag until its next phase starts.
        if (boss->failed == 0) boss->failed = ship.hurt != 0 ? 1 : 0;
        // The boss's stage_clock is not written here: the clock step at the end of the frame leaves
        // it for the next update, and a talk hands the boss the stage frame itself at its trigger
        // frame (the entrance), which a write here would take back.
        if (ship_value_set == 0) {
            boss->ship_value = ship_type;
            ship_value_set = 1;
        }
        boss->talk_counter = talk->text_line;
        trace("boss.Update");
        boss->Update();
    } else if (stage_kind == 2 || stage_kind == 3) {
        rival->prev_game_state = rival->game_state;
        rival->game_state = game_state;
        rival->talk_counter = talk->text_line;
        trace("rival.Update");
        if (rival->body->state == 0) {
            rival->Start_on_frame();
        } else {
            if (rival->body->mover->active != 0)
                Step_rival_move(*rival->body);
            else
                rival->body->anim_row = 0;
            rival->Update();
            ++rival->body->frame;
        }
    }

    // Boss points.
    const std::int32_t pending_points = boss->bonus_award;
    boss->bonus_award = 0;
    if (pending_points != 0) {
        ship.score = clamp_score(static_cast<std::int64_t>(ship.score) + pending_points);
        if (boss->bonus_won != 0 && pending_points > 0 && upgrade(58)) player->Add_shield_stock();
        std::int64_t money = to_int64(static_cast<double>((static_cast<float>(difficulty) * 0.5f + 0.5f) *
                                             static_cast<float>(pending_points / 100)));
        if (upgrade(48)) money *= 5;
        Add_money(money);
    }

    trace("items");
    Item_main& items = Singleton<Item_main>::Get();
    items.ship_pos = ship.pos.get();
    if (ship.pos->y < up.Value(up.item_line) * 100.0f)
        for (int i = 0; i < items.Get_used_end(); ++i)
            if (items.Get_item(i).active != 0) items.Get_item(i).attraction = 2;
    items.Update();

    trace("rings");
    Delete_en& del = Singleton<Delete_en>::Get();
    if (del.Is_active() != 0) del.Grow();
    Singleton<Rensa_en>::Get().Grow();

    if (last_state != GAME_state::Stage_clear) {
        trace("background");
        // The background's flags and its two frame counters (the holder's and the scenery's).
        const int spell = boss->Is_spell_phase();
        const std::uint8_t present =
            static_cast<std::uint8_t>(game_state != GAME_state::Talk && boss->body1->state != 0);
        back->game_state = game_state;
        back->boss_present = present;
        back->spell_value = spell;
        back->boss_phase = boss->Body_phase();
        ++back->frame;
        Back_3d& scenery = *back->scenery;
        scenery.talk_break = talk->scenery_switch;
        scenery.boss_present = present;
        scenery.practice = static_cast<std::uint8_t>(practice);
        scenery.spell_value = spell;
        if (spell == 0) scenery.figure_frame = 0;
        scenery.boss_phase = boss->Body_phase();
        ++scenery.frame;
    }

    trace("hits");
    Judge_hits();

    if (player->life_gained != 0 || player->full_power != 0) {
        enemy->bullets->Convert_unprotected();
        boss->bullets->Convert_unprotected();
        for (int i = 0; i < enemy->Enemy_count(); ++i) {
            if (enemy->enemies[static_cast<std::size_t>(i)]->hp <= 0) continue;
            enemy->Damage_enemy(i, ship.power * 50);
            if (enemy->Enemy_state(i) < 0) Enemy_hit_result(i);
        }
        // Only an active body (state 1) takes it: a survival card (state 2) is outlasted, never shot down.
        if (boss->body1->state == 1 && boss->Phase_state() == 2) boss->Damage_body(ship.power * 50, 1, 0);
        player->life_gained = 0;
        player->full_power = 0;
    }
    player->mirror = static_cast<std::uint8_t>(boss_knd == 33 && boss->body1->anim_row == 17 &&
                                               (boss->Phase_state() == 2 || boss->Phase_state() == 5));
    Drift_items();

    if (in_transition == 0 && stage_end == 0) Update_route();

    trace("timers");
    if (!pending) {
        const bool boss_fight = stage_kind == 1 && boss->body1->state != 0 && boss->Phase_state() != 4;
        const bool rival_fight = (stage_kind == 2 || stage_kind == 3) && rival->body->state != 0 &&
                                 rival->body->phase_state != 4;
        const bool counting = game_state == GAME_state::Play && all_clear == 0 && stage_end == 0;
        if (!boss_fight && !rival_fight && counting) ++stage_frame;
        if (counting) ++part_frame;
        ++run_frame;
    }
    player->stage_value = stage_frame;
    if (stage_kind == 0) enemy->stage_clock = stage_frame - (part_no == 1 ? 400 : 200);
    if (stage_kind == 1) boss->stage_clock = (part_no == 1 && practice == 0) ? stage_frame - 300 : stage_frame;
    if (stage_kind == 2 || stage_kind == 3) rival->stage_clock = stage_frame;
    // The scenery's section clock counts every play frame of the section, fights included: the stage
    // frame stands still while a boss fights, so a boss scene keyed to the section would then never
    // come in a boss section, or come early or late by however long the section ran before the fight.
    back->scenery->section_frame = part_frame;

    Step_event_box();

    final_ok = 0;
    if (stage == 7) {
        if (Singleton<Replay_main>::Get().playing != 0) {
            final_ok = Singleton<Replay_main>::Get().run_header.ended_stage8;
        } else {
            const Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
            final_ok = static_cast<std::uint8_t>(rec.extra_clear != 0 && rec.secret_unlock != 0 && boss_knd == 33);
        }
    }

    trace("checks");
    if (player->out != 0) {
        captures[0]->taken = 1;
        captures[1]->taken = 1;
        saved_state = game_state;
        menu_cursor = 0;
        end_menu_cursor = 0;
        game_state = GAME_state::Game_over_menu;
        // The menu's blurred capture replaces the stage-end tunnel, which would otherwise draw over it.
        shrink_stop = 1;
        Singleton<Sound_control>::Get().Pause_bgm();
        Singleton<Sound_control>::Get().effect_master = 255;
    } else {
        Section_checks();
    }

    if (part_no == 1 && part_frame == 100) {
        int first = stage, second = 0;
        if (stage_part == 0) {
            if (stage == 7) second = 12;
            else if (stage == 8) second = 13;
            else second = stage <= 3 ? 0 : 11;
        } else {
            second = stage_part;
            if (stage == 6) {
                if (stage_part == -1) second = 14;
                else if (stage_part == 1) second = (ship_type != 1 && ship_type != 2) || practice != 0 ? 15 : 1;
            }
        }
        Singleton<Effect_main>::Get().Enter(3, 0.0f, 0.0f, first, second);
    }
    if (part_no == 1 && part_frame == 300 && stage == Singleton<STG_set>::Get().start_stage)
        Singleton<Effect_main>::Get().Enter(60, play_w / 2.0f, up.Value(up.item_line) * 100.0f);

    Check_stage_part();

    FLASH_SCREEN& flash = Singleton<FLASH_SCREEN>::Get();
    flash.Update();
    SCREEN_IMPACT& shake = Singleton<SCREEN_IMPACT>::Get();
    shake.Update();
    play_rect->left = play_x + shake.offset_x;
    play_rect->top = play_y + shake.offset_y;
    play_rect->right = play_x + play_w + shake.offset_x;
    play_rect->bottom = play_y + play_h + shake.offset_y;

    // The ship's bullet-clear bytes are its life-gained and full-power flags. The screen-clear
    // request above answers and clears what the ship and the hits set; a life that the section
    // checks give later in the same step (the extra-life event, at the next section's set-up)
    // is answered here, before the next update of the ship clears the flags unread.
    if (player->life_gained != 0 || player->full_power != 0) {
        enemy->bullets->Convert_unprotected();
        boss->bullets->Convert_unprotected();
    }
}

void STG_main::Section_checks() {
    Controller& pad = Singleton<Controller>::Get();
    bool ends = false;
    if (stage_kind == 0) ends = enemy->All_gone();
    else if (stage_kind == 1) ends = stage_frame == boss->Base_appear_frame() + 200;
    else ends = stage_frame == 200;

    if (!ends) {
        // The forced section change of second picks 12-14 starts on a frame of their bomb (state 7)
        // with the ship's charge at 99. Nothing in the ship writes 99 there: only second pick 3's
        // charged special moves the charge, and it runs in state 9; these picks' bomb and special
        // leave it at 0. So as the ship stands this flag is never set, and with it neither the
        // forced change nor its phase skip runs; the test is kept as it is rather than guessing
        // what should bring the charge to 99.
        if (pick2 >= 12 && pick2 <= 14 && (stage_kind == 0 || stage_kind == 1) && player->ship->state == 7 &&
            player->ship->charge == 99) {
            special_transition = 1;
        } else if (game_state == GAME_state::Play && stage_end == 0 && all_clear == 0 && in_transition == 0 &&
                   player->out == 0 && special_transition == 0 && !Starts_talk()) {
            if (pad.Get_press(6) != 0 && stage_frame >= 0 && Singleton<Game_spd>::Get().on == 0 &&
                Singleton<Replay_main>::Get().playing == 0) {
                captures[0]->taken = 1;
                captures[1]->taken = 1;
                pad.Hold_game_input();
                pause_fade = 0;
                Sound_control& sound = Singleton<Sound_control>::Get();
                sound.effect_master = 255;
                sound.Play_se(59, 255);
                sound.Pause_bgm();
                saved_state = game_state;
                game_state = GAME_state::Pause_menu;
            }
        }
        if (game_state == GAME_state::Play) Start_talks();
    } else if (special_transition == 0 || Last_section() || practice != 0) {
        if (in_transition == 0 && stage_end == 0 && all_clear == 0) {
            Singleton<Effect_main>::Get().Stop_kind(92);
            if (Last_section()) {
                if (practice != 0 || stage == 6 || stage == 8 || (stage == 7 && final_ok == 0) || tutorial != 0)
                    all_clear = 1;
                else
                    stage_end = 1;
            }
            if (practice == 0 && stage_kind == 1 && boss_knd >= 0 && boss_knd < 40) {
                const std::size_t k = static_cast<std::size_t>(boss_knd);
                if (k < static_cast<std::size_t>(Saved_boss_kinds)) {
                    if (Singleton<Replay_main>::Get().playing != 0) {
                        Singleton<Replay_main>::Get().run_header.boss_flag_a[k] = 1;
                    } else {
                        Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
                        rec.boss_flag_a[k] = 1;
                        rec.boss_defeated[k] = 1;
                        rec.boss_flag_c[k] = 1;
                    }
                }
                boss_alive[k] = 0;
            }
            if (!Last_section()) in_transition = 1;
            if (stage_kind == 1) {
                ++player->spare_57;  // bosses beaten
                if (upgrade(57)) player->boost_timer = 1800;
            }
        }
    }
    if (in_transition != 0) Step_transition(0, 0);
    else if (special_transition != 0) Special_transition();
}

// Whether this frame's stage frame starts a talk. The pause button is not taken on such a frame:
// opening the menu there would leave the talk check a state other than play, so the talk (and with
// it, at stage 8, the second boss) would never start, and a replay, which has no pause, would start
// it. The talk starts; a pause button still held pauses on the first play frame after the talk.
bool STG_main::Starts_talk() const {
    if (tutorial != 0) return stage_frame == talk_frames[0];
    return stage_kind == 1 &&
           std::find(talk_frames.begin(), talk_frames.end(), stage_frame) != talk_frames.end();
}

void STG_main::Clear_for_talk() {
    enemy->bullets->Convert_all_to_items();
    enemy->Stop_lasers();
    enemy->Kill_all(true);
    player->Complete_refill();
}

void STG_main::Start_talks() {
    if (tutorial != 0) {
        if (stage_frame == talk_frames[0]) {
            talk->Read_Talk_dat(-1, -1, part_no - 1, 0);
            game_state = GAME_state::Talk;
            Clear_for_talk();
        }
        return;
    }
    if (stage_kind != 1) return;
    for (int i = 0; i < 3; ++i) {
        if (stage_frame != talk_frames[static_cast<std::size_t>(i)]) continue;
        if (stage == 8 && i == 1) {
            if (practice == 0 && second_boss >= 0 && second_boss < Saved_boss_kinds) {
                Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
                const std::size_t k = static_cast<std::size_t>(second_boss);
                rec.boss_flag_a[k] = rec.boss_defeated[k] = rec.boss_flag_c[k] = 1;
            }
            boss_knd = second_boss;
            Singleton<Effect_main>::Get().Load_boss_images(boss_knd);
            boss->Start_boss(boss_knd, 1, -1, practice);
            back->Load_spell_back(boss_knd);
        }
        const int number = i + (boss_knd == 37 && practice != 0 ? 1 : 0);
        talk->Read_Talk_dat(boss_knd, ship_type, number, 0);
        game_state = GAME_state::Talk;
        Clear_for_talk();
        break;
    }
}

void STG_main::Clear_flags_by_difficulty() {
    if (difficulty < 0 || difficulty > 5) return;
    Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
    const bool no_upgrades = Singleton<Player_Upgrade>::Get().Get_total_lv() == 0;
    const bool toggle = rec.option_toggle_5 != 0;
    const std::size_t d = static_cast<std::size_t>(difficulty);
    if (no_upgrades) rec.clear_flags[0][d] = 1;
    if (toggle) rec.clear_flags[1][d] = 1;
    if (no_upgrades && toggle) rec.clear_flags[2][d] = 1;
}

void STG_main::After_step_checks() {
    Sound_control& sound = Singleton<Sound_control>::Get();
    if (stage_end != 0 && game_state != GAME_state::Stage_clear) {
        // The tunnel of shrinking pictures runs over the first 100 frames of the fade, up to the tally.
        if (fade_count == 0) {
            shrink_on = 1;
            shrink_count = 0;
            shrink_stop = 0;
        } else if (shrink_on != 0 && shrink_count < 100) {
            ++shrink_count;
        }
        if (fade_count < 100) sound.Fade_bgm(static_cast<int>(255.0f - static_cast<float>(fade_count) * 2.55f));
        if (fade_count == 100) {
            sound.Fade_bgm(0);
            game_state = GAME_state::Stage_clear;
            next_stage_started = 0;
        }
        if (fade_count == 200) {
            stage_end = 0;
            fade_count = 0;
            shrink_on = 0;
        } else {
            ++fade_count;
        }
    }
    if (all_clear == 0) return;
    const bool playing = Singleton<STG_set>::Get().play_replay != 0;
    if ((practice == 0 && tutorial == 0) || playing)
        Run_end();
    else
        Practice_end();
}

void STG_main::Run_end() {
    STG_set& set = Singleton<STG_set>::Get();
    Sound_control& sound = Singleton<Sound_control>::Get();
    const bool playing = set.play_replay != 0;
    if (end_step == 0) {
        if (end_count++ < 120) return;
        const Ship_rec& ship = *player->ship;
        tally = {stage, practice != 0 ? 0 : ship.power, ship.graze, ship.point_stage, practice != 0 ? 0 : ship.lives};
        // Playback ends every run here, but a replay must end as its run ended: a practice or
        // tutorial end pays the practice bonus and no money (the clear bonus would count a
        // practice ship's 999 lives and take off the upgrade levels, which the live end never did).
        if (practice != 0 || tutorial != 0) {
            player->ship->score = clamp_score(static_cast<std::int64_t>(ship.score) + Practice_bonus());
        } else {
            const std::int64_t bonus = Clear_bonus();
            player->ship->score = clamp_score(static_cast<std::int64_t>(ship.score) + bonus);
            if (bonus >= 0)
                Add_money(to_int64(static_cast<double>(static_cast<float>(bonus / 100) *
                                                       (static_cast<float>(difficulty) * 0.5f + 0.5f))));
        }
        end_step = 1;
        end_count = 0;
        end_menu_count = 0;
        return;
    }
    if (end_step == 1) {
        if (!playing) {
            if (pressed(4)) {
                end_step = 2;
                tally.fill(0);
                end_count = 0;
            }
            return;
        }
        // The replay-end menu fades in by its own counter, frames since it opened, as the other
        // end panels fade in by theirs; left uncounted it drew at alpha 0. It stops once the fade
        // is whole (panel 150 from frame 71, words 255 from frame 71).
        if (end_menu_count < 255) ++end_menu_count;
        Singleton<m_SCREEN_SPD>::Get().speed_mode = 0;
        if (live_pressed(3) || live_pressed(0)) {
            end_menu_cursor = 1 - end_menu_cursor;
            sound.Play_se(Se_cursor, 255);
        }
        if (live_pressed(4)) {
            sound.Play_se(Se_confirm, 255);
            if (end_menu_cursor == 0) {
                game_state = GAME_state::Retry;
            } else if (end_menu_cursor == 1) {
                set.show_result = 0;
                game_state = GAME_state::To_menu;
            } else {
                Sys_Print_debug(L"不明なメニューが選択されました\n");
            }
        }
        return;
    }
    // The screen fades to black with the music: fully dark at frame 240, 60 frames before the run ends.
    clear_fade_mode = 2;
    clear_fade = std::min(end_count, 240);
    sound.Fade_bgm(static_cast<int>(255.0f - static_cast<float>(end_count) * 1.02f));
    if (end_count++ < 300) return;
    if (playing) {
        game_state = GAME_state::To_menu;
        return;
    }
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    Save_rec& rec = save.save_rec;
    // The run ends: its achievements, the game scene and this controller all save; the record is
    // written once, as the controller goes.
    save.Hold_saves();
    Set_result(1);
    save.Add_money(earned, triple_money());
    result_ready = 1;
    Unlock_clear_achievements();
    if (difficulty >= 4) {
        game_state = GAME_state::To_secret;
        rec.extra_clear = 1;
        if (stage == 8) {
            rec.stage8_clear = 1;
            if (ship_type >= 0 && ship_type < 15) rec.ship_stage8[static_cast<std::size_t>(ship_type)] = 1;
            if (difficulty == 5) rec.ab_clear = 1;
        }
        Clear_flags_by_difficulty();
    } else {
        game_state = GAME_state::To_ending;
        set.used_continue = continued;
        if (continued == 0) {
            Clear_flags_by_difficulty();
            if (boss_knd == 32) {
                set.secret_1 = 1;
                if (difficulty == 3) set.secret_2 = 1;
            }
        }
    }
}

void STG_main::Practice_end() {
    Sound_control& sound = Singleton<Sound_control>::Get();
    if (end_step == 0) {
        if (end_count++ < 120) return;
        Ship_rec& ship = *player->ship;
        tally = {stage, 0, ship.graze, ship.point_stage, 0};
        ship.score = clamp_score(static_cast<std::int64_t>(ship.score) + Practice_bonus());
        end_step = 1;
        end_count = 0;
        return;
    }
    if (end_step == 1) {
        if (pressed(1) || pressed(2)) {
            end_cursor = 1 - end_cursor;
            sound.Play_se(Se_cursor, 255);
        }
        if (pressed(4)) {
            if (end_cursor == 0) {
                game_state = GAME_state::Retry;
            } else {
                end_step = 2;
                end_count = 0;
            }
            if (Singleton<STG_set>::Get().play_replay == 0) Singleton<SAVE_dat>::Get().Add_money(earned / 100, triple_money());
            sound.Play_se(Se_confirm, 255);
        }
        return;
    }
    sound.Fade_bgm(static_cast<int>(255.0f - static_cast<float>(end_count) * 1.275f));
    ++end_count;
    game_state = GAME_state::To_menu;
    if (Singleton<STG_set>::Get().play_replay == 0 && tutorial == 0) result_ready = 1;
}
