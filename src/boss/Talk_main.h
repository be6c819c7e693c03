#pragma once
// The dialogue of a stage (talks before and after the bosses, tutorial talks) or of the ending.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Area_rect.h"
#include "core/Move_obj.h"

// One dialogue line as read from a talk file.
struct Talk_line {
    std::int32_t speaker = 0;
    std::array<wchar_t, 64> name{};
    std::int32_t portrait = 0;
    std::array<wchar_t, 128> text1{};
    std::array<wchar_t, 128> text2{};
};

class Talk_main {
public:
    static constexpr int Line_capacity = 256;
    static constexpr int Player_pictures = 40;
    static constexpr int Boss_pictures = 30;
    static constexpr int Ending_stage = -999;
    enum Portrait { A = 0, B = 1, C = 2, Boss = 3 };

    Talk_main(int stage, int ship_type, Area_rect* area);
    ~Talk_main();
    Talk_main(const Talk_main&) = delete;
    Talk_main& operator=(const Talk_main&) = delete;

    void Read_Talk_dat(int boss_kind, int ship_type, int number, bool ending);
    void Set_talk_keys(int boss_kind, int ship_type);
    void Load_boss_portraits(int boss_kind);
    // The next boss's set, loaded beside the current one (the last stage's second boss arrives at a
    // talk in the middle of its section); a talk of that kind takes it over instead of loading.
    void Load_next_portraits(int boss_kind);
    void Reset();
    void Update();
    void Draw();
    void Music_cue(int n);
    void Animate_portraits();
    void Reveal_text();

    // The file a talk is read from.
    static std::wstring Talk_path(int boss_kind, int number, bool ending, const wchar_t* group_key,
                                  const wchar_t* boss_key);
    // The last line any cue of a talk keys on (talk 0-2 of a boss kind, character group 0-4), so
    // that a talk file holds at least that many lines plus one.
    static int Last_cue_line(int boss_kind, int group, int number);
    // The file-name key of a ship type's character group; null outside 0-14.
    static const wchar_t* Group_key(int ship_type);

    // One portrait as the drawing places it: which set, how far back (0 front, 1 middle, 2 back),
    // bright or dimmed, mirrored. Listed back to front.
    struct Portrait_draw {
        int portrait;
        int depth;
        bool bright;
        bool mirror;
    };
    std::vector<Portrait_draw> Portrait_order() const;
    // The colour (R, G, B) of the name band and of the two text lines for the current speaker.
    std::array<int, 3> Band_colour() const;
    std::array<std::array<int, 3>, 2> Text_colours() const;

    // Effect entries go through this, so that the cues can be watched.
    std::function<void(int kind, float x, float y, double d1, double d2, double d3, double d4)> enter_effect;

    Area_rect* area;
    float area_w, area_h;
    std::int32_t stage;
    std::int32_t ship_type;
    std::int32_t boss_kind = -1;
    std::int32_t line = 0;
    std::int32_t last_line = 0;
    std::int32_t talk_number = 0;
    std::uint8_t running = 0;
    std::array<std::int32_t, 3> player_codes{-1, -2, -3};
    std::array<std::int32_t, 3> members{0, 1, 2};
    std::array<std::int32_t, 5> boss_codes{1, 2, 3, 10, 99};
    std::uint8_t finished = 0;
    std::int32_t finished_frames = 0;
    std::uint8_t sheet_switch = 0;
    std::array<Float_pair, 4> slide{};
    std::array<float, 4> slide_speed{};
    std::array<float, 2> side_shift{};
    float side_shift_speed = 0.0f;
    std::uint8_t side_shift_in = 0;
    std::array<Float_pair, 38> boss_offsets{};
    std::array<Float_pair, 15> player_offsets{};
    std::array<std::uint8_t, 4> shown{};
    std::uint8_t boss_entrance = 0;
    std::array<std::array<int, Player_pictures>, 3> portraits;
    std::array<int, Boss_pictures> boss_portraits;
    // The boss kind whose set boss_portraits holds (-1 none): a talk of that kind loads no picture.
    std::int32_t portraits_kind = -1;
    std::array<int, Boss_pictures> next_portraits;
    std::int32_t next_portraits_kind = -1;
    int talk_board = -1;
    std::array<std::int32_t, 4> expression{};
    int text_font = -1, name_font = -1;
    std::array<int, 10> talk_colours{};
    std::array<std::int32_t, 2> reveal{};
    std::array<std::array<wchar_t, 256>, 2> shown_text{};
    std::int32_t text_line = 0;
    std::int32_t empty_frames = 0;
    std::int32_t line_frames = 0;
    std::uint8_t scenery_switch = 0;
    std::array<wchar_t, 32> group_key{};
    std::array<wchar_t, 32> boss_key{};
    std::array<Talk_line, Line_capacity> lines{};

private:
    void Run_cues();
    bool First_frame() const { return reveal[0] == 0; }
    const Talk_line& Current() const;
    void Release_boss_portraits();
    void Release_next_portraits();
    void Finish_boss_portraits();
    static std::wstring Portrait_key(int boss_kind);
    static int Load_boss_portrait(const std::wstring& key, int i);
    static void Load_portrait_set(int boss_kind, std::array<int, Boss_pictures>& set);
    void Enter_effect(int kind, float x, float y, double d1 = 0.0, double d2 = 0.0, double d3 = 0.0,
                      double d4 = 0.0);
    void Boss_colour_effect(int kind);
};
