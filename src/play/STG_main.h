#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/GAME_state.h"
#include "core/Area_rect.h"
#include "core/Move_obj.h"

class Player_control;
class Enemy_control;
class Boss_control;
class Back_main;
class Talk_main;
class Board_main;
class Rival_control;

// A rectangle of the screen grabbed into an image.
struct Screen_capture_rec {
    std::uint8_t taken = 0;
    int image = -1;
    std::int32_t work = 0;
    std::int32_t x = 0, y = 0, w = 0, h = 0;

    Screen_capture_rec(int x0, int y0, int w0, int h0) : x(x0), y(y0), w(w0), h(h0) {}
    ~Screen_capture_rec();
    // Grabs the rectangle into a new image; whole: the image becomes the replay thumbnail.
    void Take(int whole);
    Screen_capture_rec(const Screen_capture_rec&) = delete;
    Screen_capture_rec& operator=(const Screen_capture_rec&) = delete;
};

// The stage controller: one run, from its first frame to its result.
class STG_main {
public:
    static constexpr int Map_sections = 62;
    static constexpr int Map_stride = 123;  // sections start this far apart and share two cells
    static constexpr int Map_grid = 125;    // 25 rows x 5 columns
    static constexpr int Map_centre = 62;   // row 12, column 2
    static constexpr int Earned_max = 999'999'999;

    STG_main();
    ~STG_main();
    STG_main(const STG_main&) = delete;
    STG_main& operator=(const STG_main&) = delete;

    int Update();
    void Play_step();
    void Draw();

    void Add_money(std::int64_t points);
    void Scale_earned();
    std::int64_t Clear_bonus() const;
    std::int64_t Practice_bonus() const;
    void Set_result(int finished);
    void Unlock_clear_achievements();
    void Find_homing_target();
    void Drift_items();

    // Stage map and flow.
    void Build_stage_map();
    void Build_boss_list();
    void Build_final_bosses();
    void Set_part_range();
    void Prepare_section(int transition, int first);
    void Step_transition(int forced, int advance_special);
    void Special_transition();
    void Next_stage();
    void Update_route();
    void Set_talk_frames();
    void Check_stage_part();
    void Load_stage_music();
    void Run_loading_loop();
    // A cell of the stage map: section s, value v of its grid (0-124); 0 outside the map.
    int Map_cell(int section, int value) const;
    void Set_map_cell(int section, int value, int kind);
    // The column step of a transition from the route lean and the events.
    int Choose_step();
    int Card_rows() const;
    void Enter_event_cards(int frame_colour);
    bool Last_section() const { return part_no >= part_count[static_cast<std::size_t>(stage_index())]; }

    // Later work: hit judgement, stage events, menus, drawing, texts.
    void Judge_hits();
    void Step_events();
    void Draw_events();
    void Event_weights();
    void Step_event_box();
    void Update_pause();
    void Update_game_over();
    void Load_texts();
    // extra_drop: one more item before the drop list (the drain's kills).
    void Enemy_hit_result(int i, int extra_drop = 0);
    // A bomb item is being picked up: the board shows the bomb it gives once the pick-up is done.
    void Note_bomb_item() { bomb_item_noted = 1; }
    std::uint8_t bomb_item_noted = 0;
    void Draw_playfield();
    void Draw_pause();
    void Draw_game_over();
    void Draw_tally();

    // Tests watch the order of a play frame through this.
    using Trace_fn = void (*)(const char* step);
    static void Set_trace(Trace_fn fn);
    // ... and of a drawn frame through this.
    static void Set_draw_trace(Trace_fn fn);

    // Owned objects.
    std::unique_ptr<Player_control> player;
    std::unique_ptr<Enemy_control> enemy;
    std::unique_ptr<Boss_control> boss;
    std::unique_ptr<Back_main> back;
    std::unique_ptr<Talk_main> talk;
    std::unique_ptr<Board_main> board;
    std::unique_ptr<Rival_control> rival;
    std::unique_ptr<Area_rect> play_rect;
    float play_x = 120.0f, play_y = 20.0f, play_w = 400.0f, play_h = 440.0f;

    std::int32_t stage = 1;
    std::int32_t difficulty = 0;
    std::int32_t ship_type = 0, pick2 = 1, pick3 = 2;
    std::int32_t boss_knd = -1;
    std::int32_t seed = 0;
    std::int32_t stage_kind = 0;
    std::int32_t stage_part = 0, start_part = 0;
    std::array<std::int32_t, 20> part_count{};
    std::int32_t part_no = 1;
    std::int32_t column = 0;
    std::array<std::int32_t, 2> part_range{};
    std::int32_t route_bias = 0, route_low = -50000, route_high = 50000, route_step = 0;
    std::array<std::int32_t, 38> boss_list{};
    std::int32_t final_boss = 40, second_boss = 40;
    std::array<std::int32_t, 3> final_list{40, 40, 40};
    std::array<std::int32_t, 10> candidates{};
    std::vector<std::int32_t> stage_map;
    std::array<std::array<std::int32_t, 16>, 3> part_pick{};
    std::array<std::uint8_t, 40> boss_alive{};
    std::int32_t stage_frame = 0, part_frame = 0, run_frame = 0;
    std::int32_t play_frames = 0, all_frames = 0, update_count = 0;
    std::int32_t fade_count = 0;
    std::uint8_t stage_end = 0;
    std::uint8_t in_transition = 0;
    std::int32_t transition_count = 0;
    std::uint8_t special_transition = 0;
    std::int32_t special_count = 0;
    std::int32_t random_route_count = 0;
    std::int32_t tutorial_count = 0;
    std::array<std::int32_t, 3> talk_frames{-999, -999, -999};
    std::uint8_t practice = 0, extra = 0, final_ok = 0, all_clear = 0;
    std::array<int, 3> load_pics{-1, -1, -1};
    std::array<int, 4> fonts{-1, -1, -1, -1};
    std::array<std::unique_ptr<Screen_capture_rec>, 6> captures;
    std::int32_t game_state = GAME_state::Play;  // the run's GAME_state
    std::int32_t last_state = GAME_state::Play;
    std::int32_t saved_state = GAME_state::Play;
    std::array<std::int32_t, 5> tally{};
    std::int32_t tally_count = 0;
    std::int64_t tally_total = 0;  // the bonus the stage clear added, for its panel
    std::int32_t earned = 0;
    std::array<std::int32_t, 4> stage_event{-1, -1, -1, -1};
    std::uint8_t continued = 0;
    std::uint8_t tutorial = 0;
    std::uint8_t result_ready = 0;
    std::array<float, 6> event_rect{};
    // Stage-event and hit-judgement work.
    std::array<std::uint8_t, 4> event_removed{}, event_replaced{};
    std::array<std::int32_t, 42> event_weights{};
    std::uint8_t phase_practice = 0;     // practice of a single boss phase
    std::int32_t hit_sound_count = 0;    // frames since the last hit sound
    std::uint8_t ship_hit = 0;
    std::int32_t event_flash_step = 0;   // events 0-3: step 1-4 of their flash
    std::int32_t kill_sound_calls = 0;
    // Run-end and menu work.
    std::int32_t end_step = 0, end_count = 0, end_cursor = 0, end_menu_cursor = 0, end_menu_count = 0;
    std::int32_t menu_cursor = 0, menu_count = 0, pause_fade = 0;
    std::uint8_t next_stage_started = 0;
    std::uint8_t ship_value_set = 0;
    // What the ship and the boss are pointed at for the frame: copies, so that no pointer outlives
    // an enemy deleted later in the frame or the ship's next circle.
    Float_pair homing_target, boss_target;
    std::unique_ptr<Point_obj> ship_circle;
    // In-game menus and drawing.
    std::int32_t pause_cursor = 0, pause_page = 0, confirm_cursor = 1;
    std::int32_t menu_page = 0;
    std::uint8_t game_over_open = 0;
    std::int32_t thumb_best = 0;  // the most bullets seen at a replay-thumbnail capture
    std::int32_t clear_fade = 0, clear_fade_mode = 0;
    std::uint8_t shrink_on = 0, shrink_stop = 0;  // the stage-end picture sequence
    std::int32_t shrink_count = 0;
    // The 14 in-game text files, 12 lines of 64 each.
    static constexpr int Text_files = 14, Text_lines = 12, Text_width = 64;
    std::array<std::array<std::array<wchar_t, Text_width>, Text_lines>, Text_files> texts{};

private:
    int stage_index() const { return stage >= 0 && stage < 20 ? stage : 0; }
    void After_step_checks();
    void Run_end();
    void Practice_end();
    void Section_checks();
    void Start_talks();
    bool Starts_talk() const;
    // A talk begins on a quiet field: enemy bullets become items, lasers stop, enemies go.
    void Clear_for_talk();
    void Capture_loading_screen();
    void Hand_values_to_board();
    void Clear_flags_by_difficulty();
    int Stage_code() const;
    void Write_result();
};
