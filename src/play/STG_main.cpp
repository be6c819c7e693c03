// The stage controller's construction and teardown: a run starts from the run settings and ends
// by writing its result.
#include "play/STG_main.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "boss/Boss_control.h"
#include "boss/Talk_main.h"
#include "data/Game_constants.h"
#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "scenery/Back_main.h"
#include "effects/Effect_main.h"
#include "enemy/Enemy_control.h"
#include "enemy/Rival_control.h"
#include "core/Fps_main.h"
#include "core/Game_spd.h"
#include "core/m_ASync.h"
#include "core/m_LOAD_SCENE.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Rnd.h"
#include "platform/Sys.h"
#include "player/Player_control.h"
#include "play/Board_main.h"
#include "field/Delete_en.h"
#include "effects/FLASH_SCREEN.h"
#include "field/Item_main.h"
#include "field/Rensa_en.h"
#include "effects/SCREEN_IMPACT.h"
#include "services/Controller.h"
#include "services/Sound_control.h"
#include "core/Text_line_file.h"
#include "core/m_Font_name.h"

// Owns the picture handle; -1 means there is none to delete.
Screen_capture_rec::~Screen_capture_rec() {
    if (image != -1) Sys_Delete_handle(image);
}

namespace {

// Sets the shared flag and the platform's own setting together, so the two agree after each call.
void set_async(int on) {
    Singleton<m_ASync>::Get().async_loading_on = static_cast<std::uint8_t>(on);
    Sys_Set_async_load(on);
}

// i picks a row of the table and must be 0 to 5.
std::unique_ptr<Screen_capture_rec> make_capture(int i) {
    static constexpr int rects[6][4] = {{0, 0, 640, 480}, {120, 20, 400, 440}, {0, 0, 640, 480},
                                        {0, 0, 640, 480}, {0, 0, 400, 400},    {0, 0, 640, 480}};
    return std::make_unique<Screen_capture_rec>(rects[i][0], rects[i][1], rects[i][2], rects[i][3]);
}

// Storing -1 afterwards makes a second release of the same variable do nothing.
void release(int& h) {
    if (h != -1) Sys_Delete_handle(h);
    h = -1;
}

}  // namespace

// Copies the run settings, builds the play objects, resets the run's counters and ends in the
// loading loop. The play area is made first because most of the objects built later are handed a
// raw pointer to it. Asynchronous loading stays on from the first set_async call until just before
// the loading screen is captured, so the loads requested in between need not finish at once.
STG_main::STG_main() {
    STG_set& set = Singleton<STG_set>::Get();
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    Replay_main& replay = Singleton<Replay_main>::Get();
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();

    play_rect = std::make_unique<Area_rect>(play_x, play_y, play_x + play_w, play_y + play_h, 0.0);

    difficulty = set.difficulty;
    ship_type = set.ship1;
    pick2 = set.ship2;
    pick3 = set.ship3;
    set_async(1);
    seed = set.seed;
    // Seeded before any play object is built, so random numbers drawn during construction also
    // follow from the seed that the replay header stores.
    Rnd_Seed(seed);
    practice = set.practice;
    extra = set.extra;
    tutorial = set.tutorial;
    // A single phase of a boss: the hit judgement keeps some damage out of such a practice.
    phase_practice = static_cast<std::uint8_t>(practice != 0 && set.all_phases == 0 && set.practice_boss >= 0);
    stage = set.start_stage;
    stage_part = start_part = set.stage_part;
    part_no = 1;
    column = 0;

    part_count.fill(0);
    if (practice != 0) {
        part_count.fill(1);
    } else if (tutorial != 0) {
        part_count.fill(4);
    } else {
        // The position in the table is the index in part_count: entry 4 gets 14 and entry 6 gets
        // 5. Entry 9 keeps the 0 from the fill above.
        static constexpr int counts[11] = {35, 5, 8, 11, 14, 17, 5, 20, 1, 0, 35};
        for (int s = 0; s < 11; ++s)
            if (s != 9) part_count[static_cast<std::size_t>(s)] = counts[s];
    }

    stage_event.fill(-1);
    Set_part_range();
    boss_alive.fill(1);
    boss_knd = -1;
    // Practice uses its chosen level whatever the difficulty. Otherwise difficulty 4 starts at 3,
    // difficulty 5 at 9 and the others at 1, and every cell of part_pick receives that level.
    const int start_level = practice != 0 ? set.practice_level : difficulty == 4 ? 3 : difficulty == 5 ? 9 : 1;
    for (auto& row : part_pick) row.fill(start_level);

    if (set.play_replay != 0)
        replay.playing = 1;
    else
        replay.recording = set.record;

    player = std::make_unique<Player_control>(play_rect.get(), static_cast<std::uint32_t>(ship_type),
                                              static_cast<std::uint32_t>(pick2), static_cast<std::uint32_t>(pick3),
                                              difficulty, ship_type);
    enemy = std::make_unique<Enemy_control>(play_rect.get(), stage, difficulty);
    boss = std::make_unique<Boss_control>(play_rect.get(), stage, stage_part, ship_type, pick2, pick3, difficulty,
                                          practice, practice);
    rival = std::make_unique<Rival_control>(play_rect.get(), stage, ship_type, difficulty);
    back = std::make_unique<Back_main>(stage, stage_part, ship_type, play_x, play_y, play_w, play_h, practice);
    talk = std::make_unique<Talk_main>(stage, ship_type, play_rect.get());
    Singleton<Delete_en>::Get().Reset(play_rect.get());
    Singleton<Rensa_en>::Get().Reset(play_rect.get());
    board = std::make_unique<Board_main>(play_rect.get(), ship_type, pick2, pick3, difficulty, stage, practice);

    Smooth_move& marker = board->marker;
    // Moves the marker away from where the board's constructor left it, then gives Start that
    // original spot as the target. For stage 3, part 2, x drops by 50 and y grows by 50, and Start
    // is passed both with the 50 undone. At stage 1, part 0 the two points are the same.
    marker.x -= static_cast<float>(stage_part * 25);
    marker.y += static_cast<float>((stage - 1) * 25);
    marker.Start(marker.x + static_cast<float>(stage_part * 25), marker.y - static_cast<float>((stage - 1) * 25), 100);
    board->Set_up();

    Effect_main& fx = Singleton<Effect_main>::Get();
    fx.Set_play_area(play_rect.get());
    fx.Load_bomb_names(0, pick2, 0);
    Item_main& items = Singleton<Item_main>::Get();
    items.Bind(play_rect.get());
    // A raw pointer into the player's ship, so the player has to exist by now, and the destructor
    // clears the pointer again.
    items.ship_pos = player->ship->pos.get();

    special_transition = 0;
    special_count = 0;
    event_rect.fill(0.0f);
    Build_stage_map();
    // Reads a cell of the stage map, so it has to follow Build_stage_map.
    stage_kind = Map_cell(0, Map_centre);
    Build_boss_list();
    Build_final_bosses();
    Prepare_section(0, 1);
    Load_texts();

    for (int i = 0; i < 6; ++i) captures[static_cast<std::size_t>(i)] = make_capture(i);

    stage_frame = part_frame = run_frame = 0;
    play_frames = all_frames = update_count = 0;
    menu_cursor = menu_count = 0;
    continued = 0;
    earned = 0;
    route_bias = 0;
    route_low = -50000;
    route_high = 50000;
    route_step = 0;
    // Play matches none of the states that make the game scene leave or rebuild the run.
    game_state = last_state = saved_state = GAME_state::Play;

    Check_stage_part();
    Controller& pad = Singleton<Controller>::Get();
    pad.Reset();

    if (set.play_replay != 0) {
        pad.playback_state.fill(0);
        // Reset cleared this frame's buttons, so the first replayed frame is the next one.
        pad.playback_frames = 1;
        pad.playback_index = 0;
        release(replay.capture);
    } else {
        Fps_main& fps = Singleton<Fps_main>::Get();
        // Averaging starts from 60 for a played run. The result is stored in the replay header at
        // the end, and the destructor then puts 60 back.
        fps.averaging = 1;
        fps.average = 60.0f;
        fps.previous = 60.0f;
        replay.records.clear();
        replay.frames_since_change = 0;
        replay.last_state.fill(0);
        release(replay.capture);
        // The boss flags go into the header now, as they stand before the run; copied at the end,
        // they would include whatever the run itself had changed.
        for (int k = 0; k < Saved_boss_kinds; ++k)
            replay.run_header.boss_flag_a[k] = save.save_rec.boss_flag_a[static_cast<std::size_t>(k)];
    }

    const m_Font_name& names = Singleton<m_Font_name>::Get();
    // Each entry must already be -1 or a live handle, since release deletes anything else.
    for (int& f : fonts) release(f);
    fonts[0] = Fnt_Create(names.common.data(), 12, 4, 3);
    fonts[1] = Fnt_Create(names.common.data(), 18, 4, 3);
    fonts[2] = Fnt_Create(names.common.data(), 24, 4, 3);
    fonts[3] = Fnt_Create(L"", 10, 9, 1);
    load_pics[0] = Gfx_Load_image(L"dat/img/etc/load_back_00.png", 0);
    load_pics[1] = Gfx_Load_image(L"text_img/etc/load_back_01.png", 0);
    load_pics[2] = Gfx_Load_image(L"text_img/etc/load_back_02.png", 0);
    end_step = end_count = end_cursor = end_menu_cursor = end_menu_count = 0;
    fade_count = 0;
    stage_end = 0;
    all_clear = 0;
    final_ok = 0;
    result_ready = 0;
    set.secret_1 = 0;
    set.secret_2 = 0;
    set.used_continue = 0;

    Ship_rec& ship = *player->ship;
    if (practice != 0 || tutorial != 0) ship.power = 50000;
    // Practice of all phases starts with 0 lives and is counted in the boss statistics; any other
    // practice gets 999 lives and is not counted here. The statistics array is 0 when the upgrade
    // total is 0, and 2 otherwise.
    if (practice != 0 && set.all_phases != 0) {
        ship.lives = 0;
        const int array = up.Get_total_lv() == 0 ? 0 : 2;
        // The test boss and the unused slot have no place in the saved statistics.
        save.Count_boss_stat(array, set.practice_boss, difficulty);
    } else if (practice != 0) {
        ship.lives = 999;
    }
    if (extra != 0 && stage == 7) ship.power = 50000;

    tally.fill(0);
    tally_count = 0;
    Set_talk_frames();
    Load_stage_music();

    Sound_control& sound = Singleton<Sound_control>::Get();
    sound.effect_master = 255;
    // Loads started from here on are synchronous again.
    set_async(0);
    Capture_loading_screen();
    Run_loading_loop();
}

// A cleared run outside practice is coded as a negative number for stages 6 to 8: clearing 6 gives
// -1, 7 gives -2 and 8 gives -3. Without all_clear stage 6 stays 6, and a cleared stage 5 stays 5.
int STG_main::Stage_code() const {
    if (all_clear != 0 && practice == 0) {
        if (stage == 6) return -1;
        if (stage == 7) return -2;
        if (stage == 8) return -3;
    }
    return stage;
}

// Must run while the player still exists, because the score is read from its ship, and before the
// frame rate average is put back to 60. The stage code is stored in the settings even when the
// replay header is not filled.
void STG_main::Write_result() {
    STG_set& set = Singleton<STG_set>::Get();
    Replay_main& replay = Singleton<Replay_main>::Get();
    const SAVE_dat& save = Singleton<SAVE_dat>::Get();
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();

    const int code = Stage_code();
    set.result_stage = code;
    // after_run becomes 1 just for a recorded run that used no continue and whose result is ready.
    // A run that fails one of these tests gets 2 and leaves the header unfilled.
    if (replay.recording != 0 && continued == 0 && result_ready != 0) {
        set.after_run = 1;
        replay.End_recording();
        Replay_header& h = replay.run_header;
        h.ship1 = ship_type;
        h.ship2 = pick2;
        h.ship3 = pick3;
        Sys_Get_date_time(h.date);
        h.difficulty = difficulty;
        h.seed = seed;
        h.score = player->ship->score;
        h.stage = code;
        Replay_main::Take_run_settings(h, set, up);
        h.last_boss_32 = boss_knd == 32 ? 1 : 0;
        h.ended_stage8 = stage == 8 ? 1 : 0;
        h.toggle7 = save.save_rec.option_toggle_7;
        h.toggle5 = save.save_rec.option_toggle_5;
        h.fps_average = Singleton<Fps_main>::Get().average;
        // Clearing the whole field first keeps the tail of a longer earlier text from surviving
        // behind a shorter one.
        std::fill(std::begin(h.version), std::end(h.version), u'\0');
        Copy_to_utf16(h.version, std::size(h.version), game_constants::Version_text);
    } else {
        set.after_run = 2;
    }
}

// Works in a fixed order: the result is written while the play objects are alive, then those
// objects go, then the shared objects let go of the play area, and the area itself is freed after
// them. The save comes last.
STG_main::~STG_main() {
    STG_set& set = Singleton<STG_set>::Get();
    Replay_main& replay = Singleton<Replay_main>::Get();

    // Going back to the menu counts as quitting only outside practice, so a practice run that ends
    // there still writes its result. A retry never does.
    const bool quit = game_state == GAME_state::Retry || (game_state == GAME_state::To_menu && practice == 0);
    if (set.play_replay == 0 && set.record != 0 && !quit) Write_result();
    // Also closes the recording of a run that was quit, for which Write_result was skipped.
    if (replay.recording != 0) replay.End_recording();

    Fps_main& fps = Singleton<Fps_main>::Get();
    fps.averaging = 0;
    fps.average = 60.0f;
    fps.previous = 60.0f;

    player.reset();
    enemy.reset();
    boss.reset();
    // Kept to tell below whether the shared objects still point at this run's area.
    Area_rect* old_rect = play_rect.get();
    back.reset();
    talk.reset();
    board.reset();
    rival.reset();
    for (auto& c : captures) c.reset();
    for (int& h : load_pics) release(h);
    for (int& f : fonts) release(f);

    Item_main& items = Singleton<Item_main>::Get();
    // These shared objects outlive the run, so they are emptied and their pointers to the area and
    // the ship cleared; otherwise they would point at freed memory.
    items.Reset();
    items.Bind(nullptr);
    items.ship_pos = nullptr;
    Effect_main& fx = Singleton<Effect_main>::Get();
    fx.Reset();
    fx.Set_play_area(nullptr);
    // Cleared only while it still holds this run's area, so a binding to another area is left
    // alone.
    if (Singleton<Delete_en>::Get().play_rect == old_rect) Singleton<Delete_en>::Get().Reset(nullptr);
    if (Singleton<Rensa_en>::Get().play_rect == old_rect) Singleton<Rensa_en>::Get().Reset(nullptr);
    play_rect.reset();
    SCREEN_IMPACT& shake = Singleton<SCREEN_IMPACT>::Get();
    // Stops a shake still running, so its offset does not carry over into whatever is shown next.
    shake.active = 0;
    shake.offset_x = shake.offset_y = 0.0f;
    shake.frames_left = 0;

    Singleton<Sound_control>::Get().Unload_bgm();

    FLASH_SCREEN& flash = Singleton<FLASH_SCREEN>::Get();
    flash.active = 0;
    flash.frame = flash.duration = 0;
    flash.x1 = flash.y1 = flash.x2 = flash.y2 = 0;
    flash.colour = Gfx_Make_color(255, 255, 255);
    Game_spd& spd = Singleton<Game_spd>::Get();
    spd.on = 0;
    spd.counter = 0;
    spd.divisor = 3;

    // Skipped after a replay, so watching one updates no clear flags here. The flags are updated
    // before Save so that they are part of what is written, and Release_saves ends the hold the
    // game scene placed when it left the run.
    if (replay.playing == 0) {
        SAVE_dat& save = Singleton<SAVE_dat>::Get();
        save.Update_clear_flags();
        save.Save();
        save.Release_saves();  // the one write of a run's end
        Singleton<Controller>::Get().playback_frames = 0;
        Singleton<Player_Upgrade>::Get().Set_up(set.ship1, set.ship2, set.ship3);
    }
}
