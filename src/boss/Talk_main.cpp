/*
 * Runs a conversation between the player's characters and a boss, from loading pictures and fonts
 * to the closing slide-out. Each Update moves the portraits, reveals more text, and only then
 * looks at the buttons, which advance line and text_line together. The reveal counters link these
 * steps: they decide whether a press counts and tell the music cues that a line has just begun.
 * Reset returns the conversation state to its start but keeps the loaded pictures and fonts.
 */
#include "boss/Talk_main.h"

#include <algorithm>
#include <cwchar>

#include "data/Boss_info.h"
#include "effects/Effect_main.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "services/Controller.h"
#include "core/Singleton.h"
#include "services/Sound_control.h"
#include "core/m_Font_name.h"

namespace {

// Portrait offsets of the boss by kind and of the player's characters by ship type: each picture has
// its figure somewhere else on the canvas.
constexpr float Boss_offsets[38][2] = {
    {10, -10}, {-130, -20}, {20, -5},   {30, -45},  {20, -60},  {-10, -90}, {0, -25},   {10, -60},
    {10, -30}, {10, -70},   {40, -25},  {0, -30},   {0, -50},   {-10, -10}, {-20, -40}, {40, -60},
    {0, -10},  {-10, -10},  {0, -10},   {60, -10},  {-10, -40}, {10, 0},    {0, 0},     {10, -10},
    {10, -20}, {-40, -30},  {0, -20},   {-30, -20}, {-10, -10}, {10, -30},  {-20, -40}, {-10, -20},
    {0, 0},    {40, -70},   {-50, -40}, {-20, -30}, {-30, -40}, {50, -10},
};
constexpr float Player_offsets[15][2] = {
    {40, -10}, {10, -50}, {30, -120}, {50, -60}, {-20, -25}, {10, 20},   {-15, -20}, {30, 0},
    {40, -30}, {60, -40}, {30, -10},  {30, 0},   {10, -15},  {-50, -10}, {80, -10},
};

constexpr int Talk_colours[10][3] = {
    {155, 189, 187}, {185, 185, 91},  {209, 125, 112}, {200, 200, 200}, {125, 189, 187},
    {95, 189, 187},  {255, 255, 255}, {0, 0, 0},       {209, 115, 102}, {209, 105, 92},
};

// The three portrait sets of the character group of ship types 12-14, in the order A, B, C.
constexpr const wchar_t* Group12_sets[3] = {L"Group_12_1", L"Group_12_2", L"Group_12_0"};

int Load_picture(const wchar_t* fmt, const wchar_t* key, int i) {
    wchar_t path[128];
    std::swprintf(path, 128, fmt, key, i);
    return Gfx_Load_image(path, 0);
}

// Setting the handle back to -1 marks the slot as empty, so releasing it a second time does
// nothing.
void Release(int& h) {
    if (h != -1) Sys_Delete_handle(h);
    h = -1;
}

}  // namespace

Talk_main::Talk_main(int stage_no, int ship, Area_rect* rect)
    : area(rect),
      area_w(rect->right - rect->left),
      area_h(rect->bottom - rect->top),
      stage(stage_no),
      ship_type(ship) {
    // Every slot starts as -1 because the loading below may skip some, and the destructor releases
    // them all.
    for (auto& set : portraits) set.fill(-1);
    boss_portraits.fill(-1);
    next_portraits.fill(-1);
    enter_effect = [](int kind, float x, float y, double d1, double d2, double d3, double d4) {
        Singleton<Effect_main>::Get().Enter(kind, x, y, d1, d2, d3, d4);
    };
    // Has to run before the portraits load, since it fills in members, which selects the picture
    // sets.
    Reset();
    talk_board = Gfx_Load_image(L"dat/img/board/talk_board.png", 0);
    sheet_switch = 0;
    scenery_switch = 0;
    if (stage != Ending_stage) {
        const Boss_info& cast = Singleton<Boss_info>::Get();
        for (int i = 0; i < Player_pictures; ++i) {
            for (int p = 0; p < 3; ++p) {
                int& h = portraits[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)];
                if (members[0] == 12) {
                    h = Load_picture(L"dat/img/talk/%ls_%02d.png", Group12_sets[p], i);
                } else {
                    const int t = members[static_cast<std::size_t>(p)];
                    if (t >= 0 && t < Ship_type_count)
                        h = Load_picture(L"dat/img/talk/jiki_%ls_%02d.png",
                                         cast.ships[static_cast<std::size_t>(t)].key.data(), i);
                }
            }
        }
    }
    const wchar_t* face = Singleton<m_Font_name>::Get().talk.data();
    text_font = Fnt_Create(face, stage == Ending_stage ? 15 : 14, 6, 3, -1, -1, 0, -1);
    name_font = Fnt_Create(face, 14, 9, 3, -1, -1, 0, -1);
    for (int i = 0; i < 10; ++i)
        talk_colours[static_cast<std::size_t>(i)] =
            Gfx_Make_color(Talk_colours[i][0], Talk_colours[i][1], Talk_colours[i][2]);
    if (stage != Ending_stage) {
        for (std::size_t k = 0; k < boss_offsets.size(); ++k)
            boss_offsets[k] = {Boss_offsets[k][0], Boss_offsets[k][1]};
        for (std::size_t t = 0; t < player_offsets.size(); ++t)
            player_offsets[t] = {Player_offsets[t][0], Player_offsets[t][1]};
    }
    talk_number = 0;
    expression.fill(0);
}

Talk_main::~Talk_main() {
    if (text_font != -1) Sys_Delete_handle(text_font);
    if (name_font != -1) Sys_Delete_handle(name_font);
    Release(talk_board);
    for (auto& set : portraits)
        for (int& h : set) Release(h);
    Release_boss_portraits();
    Release_next_portraits();
}

void Talk_main::Release_boss_portraits() {
    for (int& h : boss_portraits) Release(h);
    portraits_kind = -1;
}

void Talk_main::Release_next_portraits() {
    for (int& h : next_portraits) Release(h);
    next_portraits_kind = -1;
}

void Talk_main::Reset() {
    lines.fill(Talk_line{});
    line = 0;
    // With last_line at 0, an Update made now would finish the conversation at once. The lines and
    // their count have to be set between Reset and the first Update.
    last_line = 0;
    running = 1;
    for (auto& t : shown_text) t.fill(0);
    slide.fill(Float_pair{300.0f, 50.0f});
    slide_speed.fill(20.0f);
    side_shift = {20.0f, 20.0f};
    side_shift_speed = 5.0f;
    side_shift_in = 0;
    shown.fill(0);
    boss_entrance = 0;
    finished = 0;
    finished_frames = 0;
    sheet_switch = 0;
    expression.fill(0);
    reveal = {0, 0};
    text_line = 0;
    empty_frames = 0;
    line_frames = 0;
    if (ship_type >= 0 && ship_type <= 14) {
        // Integer division finds the first ship type of the group of three: type 7 gives 7 / 3 * 3
        // = 6, so the members are 6, 7 and 8.
        const int first = ship_type / 3 * 3;
        members = {first, first + 1, first + 2};
    }
    player_codes = {-1, -2, -3};
    boss_codes = {1, 2, 3, 10, 99};
}

const Talk_line& Talk_main::Current() const {
    return lines[static_cast<std::size_t>(std::clamp(line, 0, Line_capacity - 1))];
}

void Talk_main::Update() {
    Animate_portraits();
    Reveal_text();

    const Controller& pad = Singleton<Controller>::Get();
    const bool pressed = pad.Get_press(4) == 1 || pad.Get_press(5) % 2 == 1;
    // A press counts only once some of the first row is showing. line_frames is 0 in the first
    // Update after a Reset, so a press from before the talk cannot skip its opening line.
    if (line_frames != 0 && pressed && finished == 0 && reveal[0] >= 1) {
        reveal = {0, 0};
        ++text_line;
        ++line;
        line_frames = 0;
        Singleton<Sound_control>::Get().Play_se(53, 255);
    }
    if (line >= last_line) {
        shown.fill(0);
        finished = 1;
    }
    if (finished != 0) {
        ++finished_frames;
        // running drops on the 21st Update, counting the one that set finished, which leaves the
        // portraits time to slide out.
        if (finished_frames > 20) running = 0;
    }
    // Has to follow the button check. In the Update that advances the line, reveal[0] is still 0
    // here; by the next one Reveal_text has raised it if the line has text. A cue testing for 0
    // therefore fires once per line.
    if (stage != Ending_stage) Run_cues();
    side_shift_in = Current().speaker == 10 ? 0 : 1;
    ++line_frames;
}

void Talk_main::Animate_portraits() {
    for (std::size_t p = 0; p < 4; ++p) {
        float& s = slide_speed[p];
        Float_pair& d = slide[p];
        if (shown[p] == 1) {
            // From 300 the steps run 20, 19.3 and so on down to 1.1, covering 295.4 in 28 frames.
            // The floor of 0.5 on the speed then carries the portrait the rest of the way; without
            // it the speed would turn negative first.
            d.x = std::max(d.x - s, 0.0f);
            d.y = std::max(d.y - s / 5.0f, 0.0f);
            s = std::max(s - 0.7f, 0.5f);
        } else {
            // The same speed value runs backwards on the way out. A portrait at rest has s = 0.5
            // and leaves with a step of 19.5, while one that starts hidden has s = 20 and stays
            // put.
            d.x = std::min(d.x + (20.0f - s), 300.0f);
            d.y = std::min(d.y + (20.0f - s) / 5.0f, 50.0f);
            s = std::min(s + 0.7f, 20.0f);
        }
    }
    float& s = side_shift_speed;
    if (side_shift_in == 1) {
        side_shift[0] = std::max(side_shift[0] - s, 0.0f);
        s = std::max(s - 0.3f, 0.1f);
    } else {
        side_shift[0] = std::min(side_shift[0] + (5.0f - s), 20.0f);
        s = std::min(s + 0.3f, 5.0f);
    }
    side_shift[1] = side_shift[0];

    const Talk_line& l = Current();
    switch (l.speaker) {
        case -1:
            expression[A] = l.portrait;
            break;
        case -2:
            expression[B] = l.portrait;
            break;
        case -3:
            expression[C] = l.portrait;
            break;
        // The three boss speakers share one expression slot. Speakers not listed here change
        // nothing, so the faces keep their last expression.
        case 1:
        case 2:
        case 3:
            expression[Boss] = l.portrait;
            break;
        default:
            break;
    }
}

void Talk_main::Reveal_text() {
    const Talk_line& l = lines[static_cast<std::size_t>(std::clamp(text_line, 0, Line_capacity - 1))];
    const wchar_t* src[2] = {l.text1.data(), l.text2.data()};
    for (std::size_t k = 0; k < 2; ++k) {
        // The text is copied afresh each time because the end of this method cuts it off at the
        // revealed length.
        shown_text[k].fill(0);
        for (std::size_t i = 0; i + 1 < shown_text[k].size() && src[k][i] != 0 && i < l.text1.size(); ++i)
            shown_text[k][i] = src[k][i];
    }
    if (shown_text[0][0] == 0) {
        if (empty_frames > 20) {
            text_line = 0;
            reveal = {0, 0};
            line_frames = 0;
        }
        ++empty_frames;
    }
    for (std::size_t k = 0; k < 2; ++k) {
        const int len = static_cast<int>(std::wcslen(shown_text[k].data()));
        // Both rows grow by two characters per call, stopping at their own length: a row of five
        // shows 2, 4, then 5.
        reveal[k] = std::min(reveal[k] + 2, len);
        shown_text[k][static_cast<std::size_t>(reveal[k])] = 0;
    }
}

void Talk_main::Music_cue(int n) {
    Sound_control& sound = Singleton<Sound_control>::Get();
    if (line == n - 1 && reveal[0] == 0) sound.Stop_bgm();
    if (line == n && reveal[0] == 0) {
        const int t = sound.Bgm_number(1, boss_kind);
        if (t < 0) return;
        sound.Play_bgm(t);
        Enter_effect(8, area_w * 0.5f, area_h - 10.0f, static_cast<double>(t));
    }
}

void Talk_main::Enter_effect(int kind, float x, float y, double d1, double d2, double d3, double d4) {
    if (enter_effect) enter_effect(kind, x, y, d1, d2, d3, d4);
}

// Hands the three colour parts of the current boss to the effect in d1 to d3, the slots where
// Music_cue passes a track number.
void Talk_main::Boss_colour_effect(int kind) {
    Boss_rec rec;
    Singleton<Boss_info>::Get().Copy_boss(&rec, boss_kind);
    Enter_effect(kind, 0.0f, 0.0f, rec.colour[0], rec.colour[1], rec.colour[2], 0.0);
}
