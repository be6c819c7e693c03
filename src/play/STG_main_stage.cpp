// The stage map, the set-up of a section, transitions, the next stage, the loading loop and music.
#include <algorithm>
#include <cmath>

#include "boss/Boss_control.h"
#include "boss/Talk_main.h"
#include "core/Game_spd.h"
#include "core/Random.h"
#include "core/m_ASync.h"
#include "core/m_LOAD_SCENE.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "effects/Effect_main.h"
#include "effects/SCREEN_IMPACT.h"
#include "enemy/Enemy_control.h"
#include "enemy/Rival_control.h"
#include "field/Delete_en.h"
#include "field/Item_main.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "field/Rensa_en.h"
#include "platform/Gfx.h"
#include "platform/Rnd.h"
#include "platform/Snd.h"
#include "platform/Sys.h"
#include "play/Board_main.h"
#include "play/STG_main.h"
#include "player/Player_control.h"
#include "scenery/Back_main.h"
#include "services/Controller.h"
#include "services/Sound_control.h"

namespace {

void set_async(int on) {
    Singleton<m_ASync>::Get().async_loading_on = static_cast<std::uint8_t>(on);
    Sys_Set_async_load(on);
}

bool upgrade(int n) { return Singleton<Player_Upgrade>::Get().Get_flag(n) != 0; }

// Boss flag A of a kind: from the replay during playback, else from the save record.
bool met_before(int kind) {
    if (kind < 0 || kind >= Saved_boss_kinds) return false;
    if (Singleton<Replay_main>::Get().playing != 0)
        return Singleton<Replay_main>::Get().run_header.boss_flag_a[kind] != 0;
    return Singleton<SAVE_dat>::Get().save_rec.boss_flag_a[static_cast<std::size_t>(kind)] != 0;
}

constexpr int common_track_code = 11;
constexpr int extra_track_code = 12;
constexpr int stage8_track_code = 1;  // row 2

// The three bosses that can close stage 7, by the route's end.
constexpr int stage7_middle_boss = 33;
constexpr int stage7_left_boss = 34;
constexpr int stage7_right_boss = 35;

}  // namespace

int STG_main::Map_cell(int section, int value) const {
    if (section < 0 || section >= Map_sections || value < 0 || value >= Map_grid) return 0;
    return stage_map.at(static_cast<std::size_t>(section * Map_stride + value));
}

void STG_main::Set_map_cell(int section, int value, int kind) {
    if (section < 0 || section >= Map_sections || value < 0 || value >= Map_grid) return;
    stage_map.at(static_cast<std::size_t>(section * Map_stride + value)) = kind;
}

void STG_main::Build_stage_map() {
    // The last section's grid runs two values past the last stride.
    stage_map.assign(static_cast<std::size_t>((Map_sections - 1) * Map_stride + Map_grid), 0);
    const STG_set& set = Singleton<STG_set>::Get();
    if (practice != 0) {
        Set_map_cell(0, Map_centre, set.practice_boss != -1 ? 1 : 0);
    } else if (tutorial != 0) {
        // all enemy sections
    } else if (stage == 6) {
        for (int s = 1; s < Map_sections; s += 2)
            for (int v = 0; v < Map_grid; ++v) Set_map_cell(s, v, 1);
    } else if (stage == 8) {
        std::fill(stage_map.begin(), stage_map.end(), 1);
    } else if ((stage >= 2 && stage <= 5) || stage == 7) {
        const int count = part_count[static_cast<std::size_t>(stage_index())];
        const int row_start = Map_centre - 2;
        for (int s = 2; s < count && s < Map_sections; ++s) {
            Set_map_cell(s, row_start + Rnd_Get(4), 1);
            if (s >= 4 && s % 2 == 0) {
                const bool keep = !upgrade(59) || Rnd_Get(100) >= 50;
                const int cell = row_start + Rnd_Get(4);
                if (keep) Set_map_cell(s, cell, 1);
            }
        }
    }
    board->Set_stage_map(stage_map);
}

void STG_main::Build_boss_list() {
    boss_list.fill(40);
    const STG_set& set = Singleton<STG_set>::Get();
    if (practice != 0) {
        if (set.practice_boss != -1) boss_list[0] = set.practice_boss;
        return;
    }
    int last = -1;
    switch (stage) {
        case 2:
            last = 3;
            break;
        case 3:
            last = 8;
            break;
        case 4:
            last = 13;
            break;
        case 5:
            last = 18;
            break;
        case 6:
            last = 23;
            break;
        case 7:
            last = 31;
            break;
        default:
            break;
    }
    for (int k = 0; k <= last; ++k) boss_list[static_cast<std::size_t>(k)] = k;
    static constexpr int rivals[4][3] = {{26, 27, 30}, {23, 13, 8}, {31, 22, 12}, {21, 16, 6}};
    if (ship_type >= 0 && ship_type < 12)
        for (int r : rivals[ship_type / 3]) std::replace(boss_list.begin(), boss_list.end(), r, 40);
}

void STG_main::Build_final_bosses() {
    // The stage's bosses come from the cast table: those of the run's column first, then the others
    // of the stage, leaving out the ship's own rivals. Kinds 24-31 are candidates only once all
    // eight have been met.
    const Boss_info& cast = Singleton<Boss_info>::Get();
    bool all_met = true;
    for (int k = 24; k <= 31; ++k) all_met = all_met && met_before(k);
    static constexpr int rivals[4][3] = {{26, 27, 30}, {23, 13, 8}, {31, 22, 12}, {21, 16, 6}};
    const auto own_rival = [this](int k) {
        if (ship_type < 0 || ship_type >= 12) return false;
        for (int r : rivals[ship_type / 3])
            if (r == k) return true;
        return false;
    };
    final_list.fill(40);
    second_boss = 40;
    candidates.fill(40);
    std::vector<int> of_stage, of_column;
    for (int k = 0; k < Saved_boss_kinds; ++k) {
        const Boss_rec& b = cast.bosses[static_cast<std::size_t>(k)];
        if (b.stage != stage || own_rival(k)) continue;
        of_stage.push_back(k);
        if (b.stage_part == stage_part) of_column.push_back(k);
    }
    const std::vector<int>& finals = of_column.empty() ? of_stage : of_column;
    for (std::size_t i = 0; i < finals.size() && i < final_list.size(); ++i) final_list[i] = finals[i];
    final_boss = final_list[0];
    for (int k : of_stage)
        if (k != final_boss) {
            second_boss = k;
            break;
        }
    std::size_t n = 0;
    for (int k : of_stage) {
        if (k == final_boss || n >= candidates.size()) continue;
        if (k >= 24 && k <= 31 && !all_met) continue;
        candidates[n++] = k;
    }
}

void STG_main::Set_part_range() {
    const int p = part_count[static_cast<std::size_t>(stage_index())];
    if (stage_part == 0) {
        if (stage == 1 || stage == 8)
            part_range = {-((p - 2) / 3) - 1, (p - 2) / 3 + 1};
        else
            part_range = {-2, 2};
    } else if (stage_part > 0) {
        part_range = {3 - p, (p - 2) / 3 + 1};
    } else {
        part_range = {-((p - 2) / 3) - 1, p - 3};
    }
}

void STG_main::Prepare_section(int transition, int) {
    const STG_set& set = Singleton<STG_set>::Get();
    Effect_main& fx = Singleton<Effect_main>::Get();
    const int count = part_count[static_cast<std::size_t>(stage_index())];
    const int section = (transition == 0 && in_transition != 0 && stage != 8) ? part_no + 1 : part_no;
    const bool last = section >= count || stage == 8;

    if (stage_kind == 1) {
        if (last) {
            if (practice != 0) {
                boss_knd = set.practice_boss;
            } else if (stage == 8) {
                boss_knd = final_boss;
            } else if (stage == 6) {
                boss_knd = final_boss;
                if (stage_part == 0) {
                    const int pick = Rnd_Get(1);
                    if (final_list[static_cast<std::size_t>(pick)] != 40)
                        boss_knd = final_list[static_cast<std::size_t>(pick)];
                }
            } else if (stage == 7) {
                // Stage 7 closes with the boss the player steers to: the column after the last step at
                // or past the range's left edge brings kind 34, at or past its right edge kind 35, and
                // any column between them kind 33, the one whose defeat can lead on to stage 8. The
                // general rule of the other stages (their final boss at either edge, a random
                // candidate between) would make the two edges alike and leave 34 and 35 to chance, so
                // steering could never choose between them; stage 7 takes its own rule instead.
                const int next_column = column + route_step;
                if (next_column <= part_range[0])
                    boss_knd = stage7_left_boss;
                else if (next_column >= part_range[1])
                    boss_knd = stage7_right_boss;
                else
                    boss_knd = stage7_middle_boss;
            } else {
                const int next_column = column + route_step;
                if (next_column <= part_range[0] || next_column >= part_range[1]) {
                    boss_knd = final_boss;
                } else {
                    boss_knd = 40;
                    for (int tries = 0; tries < 10000; ++tries) {
                        // A draw of 10 lies past the ten candidates and counts as a miss.
                        const int r = Rnd_Get(10);
                        const int c = r < 10 ? candidates[static_cast<std::size_t>(r)] : 40;
                        if (c != 40 && boss_alive[static_cast<std::size_t>(c)] != 0) {
                            boss_knd = c;
                            break;
                        }
                    }
                    if (boss_knd == 40 && final_boss != 40 &&
                        boss_alive[static_cast<std::size_t>(final_boss)] != 0)
                        boss_knd = final_boss;
                }
            }
            if (boss_knd < 0 || boss_knd >= 40) {
                boss_knd = -1;
                stage_kind = 0;
            }
        } else {
            int chosen = -1;
            const auto ok = [&](int k) { return k != 40 && (practice != 0 || met_before(k)); };
            for (int tries = 0; tries < 10000; ++tries) {
                const int k = boss_list[static_cast<std::size_t>(Rnd_Get(37))];
                if (ok(k)) {
                    chosen = k;
                    break;
                }
            }
            if (chosen == -1)
                for (int k : boss_list)
                    if (ok(k)) {
                        chosen = k;
                        break;
                    }
            if (chosen == -1)
                stage_kind = 0;
            else
                boss_knd = chosen;
        }
    }

    // The extra-life event pays once, here, when the run moves on from its section, bomb or no bomb; the
    // per-frame event step keeps no flag for it. A section set up again (a forced transition that stays
    // put) pays nothing, or it could pay without end.
    if (std::find(stage_event.begin(), stage_event.end(), 27) != stage_event.end() && transition == 0)
        player->Add_life();
    const bool final_section = stage_kind == 1 && last;
    if (practice == 0 && tutorial == 0 && stage_kind <= 1 && !final_section) {
        Draw_events();
    } else {
        stage_event.fill(-1);
        event_removed.fill(0);
        event_replaced.fill(0);
        if (tutorial != 0 && stage_kind >= 2) stage_event[0] = 21;
    }
    player->events = stage_event;
    board->Load_event_pictures(stage_event.data());

    if (stage_kind == 0) {
        enemy->stage_events = stage_event;
        if (tutorial != 0) {
            enemy->Load_Enemy_dat(0, tutorial_count, 1, -1, 0);
            ++tutorial_count;
        } else if (practice != 0) {
            enemy->Load_Enemy_dat(set.practice_faction, set.practice_table, set.practice_level, stage,
                                  practice);
        } else {
            const int faction = Rand_sym_int_forced(10000, true) < 0 ? 1 : 0;
            int table = Rnd_Get(15);
            if (table == 0) table = 1;
            int level = part_pick[static_cast<std::size_t>(faction)][static_cast<std::size_t>(table)];
            if (std::find(stage_event.begin(), stage_event.end(), 38) != stage_event.end())
                level += Rnd_Get(2) + 1;
            level = std::min(level, 9);
            enemy->Load_Enemy_dat(faction, table, level, stage, practice);
            fx.Load_cell_eff(0, table, faction * 100 + level, stage_event.data());
            const int events = Card_rows();
            Enter_event_cards(0);
            fx.Enter(91, -60.0f, 410.0f, faction, events);
            const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
            if (std::fabs(Rand_sym_float_forced(true, 1.0f)) >= up.Value(up.level_up)) {
                int& pick = part_pick[static_cast<std::size_t>(faction)][static_cast<std::size_t>(table)];
                pick = std::min(pick + 1, 9);
            }
        }
        // The manager is built with its clock at -1; a stage's first frame reads the clock before the
        // play step writes it, and an enemy of appear frame -1 must not come in there.
        enemy->stage_clock = -201;
    } else if (stage_kind == 1) {
        boss->stage_events = stage_event;
        const int whole = practice != 0 ? 1 : (last ? 1 : 0);
        const int one_phase = (practice != 0 && set.all_phases == 0) ? 1 : 0;
        const int start_phase = one_phase != 0 ? set.practice_phase : -1;
        boss->Start_boss(boss_knd, whole, start_phase, one_phase);
        back->Load_spell_back(boss_knd);
        fx.Load_boss_images(boss_knd);
        // The talks of the last section show this boss: its portraits load with the section, in the
        // background like the rest of it, and the talk start only finishes any still loading.
        if (last && practice == 0 && tutorial == 0) {
            talk->Load_boss_portraits(boss_knd);
            // The last stage's second boss comes in at the section's second talk, in the middle of
            // play: its pictures load here too, beside the first boss's, so that talk decodes none.
            if (stage == 8) {
                talk->Load_next_portraits(second_boss);
                fx.Load_next_boss_images(second_boss);
            }
        }
        Sound_control& sound = Singleton<Sound_control>::Get();
        sound.Load_bgm(stage == 8 ? sound.Bgm_number(2, stage8_track_code) : sound.Bgm_number(1, boss_knd));
        if (!last) {
            fx.Load_cell_eff(1, boss_knd, boss_knd, stage_event.data());
            // The boss's cards are framed in its cast colour, with a row for each of the section's events.
            const auto& cast = Singleton<Boss_info>::Get().bosses;
            const int code = boss_knd >= 0 && static_cast<std::size_t>(boss_knd) < cast.size()
                                 ? cast[static_cast<std::size_t>(boss_knd)].kind_code
                                 : 0;
            Enter_event_cards(code);
        }
    }
}

// A row for every slot that holds an event or whose event an upgrade cancelled: the cancelled row
// keeps its place under its cancel mark, and the events after it keep theirs.
int STG_main::Card_rows() const {
    int rows = 0;
    for (std::size_t i = 0; i < stage_event.size(); ++i)
        if (stage_event[i] != -1 || event_removed[i] != 0) ++rows;
    return rows;
}

// The cards' four flags are the slots' replaced flags: a flagged row's banner stays hidden while the
// replaced mark over it turns away, and shows once the mark is gone. The event numbers themselves are
// no flags (any event but kind 0 would take that path).
void STG_main::Enter_event_cards(int frame_colour) {
    Singleton<Effect_main>::Get().Enter(84, static_cast<float>(frame_colour), static_cast<float>(Card_rows()),
                                        event_replaced[0], event_replaced[1], event_replaced[2],
                                        event_replaced[3]);
}

int STG_main::Choose_step() {
    if (std::find(stage_event.begin(), stage_event.end(), 31) != stage_event.end()) {
        const int r = Rnd_Get(100);
        return r < 33 ? 0 : r < 66 ? -1 : 1;
    }
    if (route_bias >= 50000) return 1;
    if (route_bias < -49999) return -1;
    return 0;
}

void STG_main::Step_transition(int forced, int advance_special) {
    Effect_main& fx = Singleton<Effect_main>::Get();
    Sound_control& sound = Singleton<Sound_control>::Get();
    const bool advancing = forced == 0 || advance_special != 0;
    const bool setup_frame = forced != 0 ? transition_count == 0 : transition_count == 1;
    if (setup_frame) {
        if (forced != 0) {
            sound.Play_se(76, 255);
            fx.Enter(101, 0.0f, 0.0f);
            fx.Stop_kind(92);
        }
        if (advancing && pick2 >= 12 && pick2 <= 14) {
            const bool boss_section = stage_kind == 1;
            const int chance = boss_section ? (upgrade(62) ? 25 : 50) : (upgrade(62) ? 5 : 10);
            if (Rnd_Get(99) < chance) {
                player->Add_random_bomb();
                board->Show_random_bomb(player->ship->bomb[0]);
            }
        }
        captures[3]->taken = 1;
        if (stage_kind == 0) {
            if (forced != 0)
                enemy->bullets->Remove_all();
            else
                enemy->bullets->Convert_all_to_items();
            enemy->Stop_lasers();
            enemy->Kill_all(forced != 0);
            enemy->Delete_enemies();
        } else if (stage_kind == 1 && forced == 0) {
            boss->bullets->Remove_all();
            boss->lasers->Deactivate_all();
            boss->Stop_spell_effects();
            boss->End_fight();
        }
        boss->Clear_zones();
        if (advancing) {
            route_step = Choose_step();
            back->scenery->Start_route_move(column + route_step,
                                            part_no + 1);  // the scenery's "move to cell"
            Smooth_move& marker = board->marker;
            marker.Start(marker.x - static_cast<float>(route_step * 25), marker.y + 25.0f, 100);
            if (route_step != 0) sound.Play_se(3, 255);
            if (part_no + 1 >= part_count[static_cast<std::size_t>(stage_index())]) {
                if (tutorial != 0) {
                    stage_kind = 0;
                } else {
                    stage_kind = 1;
                    boss_knd = final_boss;
                }
            } else {
                stage_kind = Map_cell(part_no, Map_centre + route_step + column);
            }
        }
        set_async(1);
        Prepare_section(advancing ? 0 : 1, 0);
        set_async(0);
        fx.Stop_kind(81);
        fx.Stop_kind(82);
    }

    stage_frame = -1;
    part_frame = -1;
    if (stage_kind == 0) enemy->stage_clock = -201;
    if (stage_kind == 1) boss->stage_clock = stage_frame;
    if (stage_kind == 2 || stage_kind == 3) rival->stage_clock = stage_frame;
    Capture_loading_screen();
    Run_loading_loop();

    const bool pending = Sys_Async_count() > 0 || Singleton<m_ASync>::Get().loads_pending != 0;
    if ((transition_count > 149 || forced != 0) && !pending) {
        if (advancing) {
            column += route_step;
            ++part_no;
        }
        in_transition = 0;
        transition_count = 0;
        route_bias = 0;
        route_low = -50000;
        route_high = 50000;
        route_step = 0;
        if (forced != 0) {
            special_transition = 0;
            special_count = 0;
        }
        --random_route_count;
        Set_talk_frames();
    } else {
        ++transition_count;
    }
}

void STG_main::Special_transition() {
    if (special_count++ < 100) return;
    const bool restart = stage_kind == 1 && Last_section() && boss->Body_phase() < boss->Phase_count() - 1 &&
                         upgrade(62) && practice == 0 && boss->body1->state != 0 &&
                         game_state != GAME_state::Talk;
    if (restart) {
        Sound_control& sound = Singleton<Sound_control>::Get();
        sound.Play_se(76, 255);
        sound.Play_se(77, 255);
        Singleton<Effect_main>::Get().Enter(101, 0.0f, 0.0f);
        boss->Restart_phase(upgrade(62) ? 1 : 0);
        special_transition = 0;
        special_count = 0;
        return;
    }
    in_transition = 1;
    Step_transition(1, upgrade(62) ? 1 : 0);
}

void STG_main::Next_stage() {
    if (next_stage_started == 0) {
        next_stage_started = 1;
        captures[3]->taken = 1;
        set_async(1);
        Ship_rec& ship = *player->ship;
        tally = {stage, ship.power, ship.graze, ship.point_stage, ship.lives};
        const std::int64_t bonus = Practice_bonus();
        tally_total = bonus;
        ship.score = static_cast<std::int32_t>(std::clamp<std::int64_t>(ship.score + bonus, 0, 999'999'999));
        Add_money(static_cast<std::int64_t>(static_cast<float>(bonus / 100) *
                                            (static_cast<float>(difficulty) * 0.5f + 0.5f)));
        // The rival is a stage's object like the enemy manager and the boss, not the run's: it is
        // rebuilt with them rather than kept, so that no encounter carries stage 1 (its number, clock
        // and body) into a later stage.
        enemy.reset();
        boss.reset();
        rival.reset();
        back.reset();
        talk.reset();
        for (int i : {0, 1, 2, 5}) captures[static_cast<std::size_t>(i)].reset();
        start_part = stage_part;
        Smooth_move& marker = board->marker;
        if (column <= part_range[0]) {
            --stage_part;
            marker.Start(marker.x + 25.0f, marker.y + 25.0f, 100);
        } else if (column >= part_range[1]) {
            ++stage_part;
            marker.Start(marker.x - 25.0f, marker.y + 25.0f, 100);
        } else {
            marker.Start(marker.x, marker.y + 25.0f, 100);
        }
        ++stage;
        part_no = 1;
        column = 0;
        Set_part_range();
        player->Reset_for_stage();
        enemy = std::make_unique<Enemy_control>(play_rect.get(), stage, difficulty);
        boss = std::make_unique<Boss_control>(play_rect.get(), stage, stage_part, ship_type, pick2, pick3,
                                              difficulty, practice, practice);
        rival = std::make_unique<Rival_control>(play_rect.get(), stage, ship_type, difficulty);
        back = std::make_unique<Back_main>(stage, stage_part, ship_type, play_x, play_y, play_w, play_h,
                                           practice);
        talk = std::make_unique<Talk_main>(stage, ship_type, play_rect.get());
        Singleton<Delete_en>::Get().Reset(play_rect.get());
        Singleton<Rensa_en>::Get().Reset(play_rect.get());
        static constexpr int rects[6][4] = {{0, 0, 640, 480}, {120, 20, 400, 440}, {0, 0, 640, 480},
                                            {0, 0, 640, 480}, {0, 0, 400, 400},    {0, 0, 640, 480}};
        for (int i : {0, 1, 2, 5})
            captures[static_cast<std::size_t>(i)] =
                std::make_unique<Screen_capture_rec>(rects[i][0], rects[i][1], rects[i][2], rects[i][3]);
        Effect_main& fx = Singleton<Effect_main>::Get();
        fx.Stop_kind(81);
        fx.Stop_kind(82);
        Item_main& items = Singleton<Item_main>::Get();
        items.Reset();
        items.Bind(play_rect.get());
        items.ship_pos = player->ship->pos.get();
        fx.Reset();
        fx.Set_play_area(play_rect.get());
        fx.Load_boss_images(1);
        Sound_control& sound = Singleton<Sound_control>::Get();
        sound.Stop_bgm();
        SCREEN_IMPACT& shake = Singleton<SCREEN_IMPACT>::Get();
        shake.active = 0;
        shake.offset_x = shake.offset_y = 0.0f;
        shake.frames_left = 0;
        Game_spd& spd = Singleton<Game_spd>::Get();
        spd.on = 0;
        spd.counter = 0;
        spd.divisor = 3;
        Build_stage_map();
        stage_kind = Map_cell(0, Map_centre);
        Build_boss_list();
        Build_final_bosses();
        Prepare_section(0, 0);
        stage_frame = part_frame = 0;
        route_bias = 0;
        route_low = -50000;
        route_high = 50000;
        route_step = 0;
        ship_value_set = 0;
        Set_talk_frames();
        sound.effect_master = 255;
        sound.Unload_bgm();
        Load_stage_music();
        set_async(0);
    }
    Capture_loading_screen();
    Run_loading_loop();
    const bool pending = Sys_Async_count() > 0 || Singleton<m_ASync>::Get().loads_pending != 0;
    if (!pending && Singleton<Controller>::Get().Get_press(4) == 1) {
        board->Close_tally();
        tally.fill(0);
        tally_total = 0;
        tally_count = 0;
        next_stage_started = 0;
        game_state = GAME_state::Play;
    } else {
        ++tally_count;
    }
}

void STG_main::Update_route() {
    if (stage == 6 || Last_section()) return;
    if (std::find(stage_event.begin(), stage_event.end(), 31) != stage_event.end()) return;
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    const int lean = static_cast<int>((player->ship->pos->x - play_w / 2.0f) * up.Value(up.route));
    route_bias += static_cast<int>(static_cast<float>(lean) * 0.75f);
    route_bias = std::clamp(route_bias, -1'000'000'000, 1'000'000'000);
}

void STG_main::Set_talk_frames() {
    talk_frames = {-999, -999, -999};
    if (tutorial != 0) {
        talk_frames[0] = part_no == 3 ? 20 : 150;
        return;
    }
    if (practice != 0) return;
    const int base = boss->Base_appear_frame();
    if (stage_kind == 1 && Last_section()) {
        if (stage == 6)
            talk_frames[0] = base - 1;
        else if (stage == 8)
            talk_frames = {base - 1, boss->appear_frames[1] - 1, boss->appear_frames[1] + 1};
        else
            talk_frames = {base - 1, base + 1, -999};
    } else if (stage_kind == 2 || stage_kind == 3) {
        talk_frames = {rival->appear_frame - 1, rival->appear_frame + 1, -999};
    }
}

void STG_main::Check_stage_part() {
    if (stage_part < -5 || stage_part > 5) Sys_Print_debug(L"STG_main:ステージ数が異常です\n");
    if (part_no != 1 || part_frame != 100) return;
    if (stage == 8 && practice == 0) return;
    Sound_control& sound = Singleton<Sound_control>::Get();
    const STG_set& set = Singleton<STG_set>::Get();
    int track;
    if (practice != 0 && set.practice_boss != -1)
        track = 13 + boss_knd;
    else if (stage == 7)
        track = sound.Bgm_number(0, extra_track_code);
    else if (stage >= 4 && stage <= 6 && stage_part == 0)
        track = sound.Bgm_number(0, common_track_code);
    else
        track = sound.Bgm_number(0, stage_part);
    if (track < 0 || track >= Sound_control::bgm_count) return;
    sound.Play_bgm(track);
    // A menu opened earlier in this step (the pause on this very frame, or the game over) has already
    // held the music: the track starts held with it, as the current one, and its resume starts it.
    if (game_state == GAME_state::Pause_menu || game_state == GAME_state::Game_over_menu) sound.Pause_bgm();
    Singleton<Effect_main>::Get().Enter(8, play_w / 2.0f, play_h - 10.0f, track);
}

void STG_main::Load_stage_music() {
    Sound_control& sound = Singleton<Sound_control>::Get();
    if (stage == 8) return;
    int track;
    if (stage >= 4 && stage <= 6 && stage_part == 0)
        track = sound.Bgm_number(0, common_track_code);
    else if (stage == 7)
        track = sound.Bgm_number(0, extra_track_code);
    else
        track = sound.Bgm_number(0, stage_part);
    if (track < 0 || track >= Sound_control::bgm_count) return;
    Sound_control::Bgm_slot& slot = sound.bgm[static_cast<std::size_t>(track)];
    if (slot.handle == 0) slot.handle = Snd_Load(slot.path.data(), 3, -1);
}

void STG_main::Capture_loading_screen() {
    // The picture is only shown while something loads.
    if (Sys_Async_count() <= 0) return;
    m_LOAD_SCENE& load = Singleton<m_LOAD_SCENE>::Get();
    if (load.capture == -1) load.capture = Gfx_Make_image(640, 480);
    Gfx_Grab_screen(0, 0, 640, 480, load.capture, 1);
}

void STG_main::Run_loading_loop() {
    m_LOAD_SCENE& load = Singleton<m_LOAD_SCENE>::Get();
    int count = 0;
    while (Sys_Async_count() > 0) {
        Gfx_Clear_screen();
        Gfx_Draw_rotated_f(320.0f, 240.0f, 1.0, 0.0, load.capture, 0, 0);
        const double wave = std::sin(count * 3.141592653589 / 40.0);
        Gfx_Set_blend(1, static_cast<int>(150.0 + 150.0 * wave));
        Gfx_Draw_rotated_f(400.0f, static_cast<float>(400.0 + 10.0 * wave), 0.8, 0.0, load.load_back_01, 1,
                           0);
        Gfx_Set_blend(0, 0);
        Gfx_Present();
        Sys_Wait_vsync(1);
        if (Sys_Process_messages() != 0) break;
        ++count;
    }
}
