/*
 * Runs the upgrade screen as three cards: the list of kinds, the level of the chosen kind and its
 * skills. Update lets right and left change the panel, hands the frame to that card's handler and
 * then checks for leaving. The handlers write what is owned and in use to the save record and call
 * Recount to bring Player_Upgrade in line. A level not paid for lives in selected_level while
 * previewing is set, outside the record, and is dropped on a change of card or kind and on
 * leaving. Draw paints the cards into targets of their own and lays them over each other.
 */
#include "menus/Upgrade_room.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/m_Font_name.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "data/SAVE_dat.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "services/Sound_control.h"

namespace {

constexpr double Pi = 3.141592653589;
constexpr int Card_w = 250, Card_h = 420;
constexpr int Se_move = 0, Se_toggle = 1, Se_refused = 2, Se_buy = 75;

Save_rec& Record() { return Singleton<SAVE_dat>::Get().save_rec; }
void Se(int slot) { Singleton<Sound_control>::Get().Play_se(slot, 255); }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

std::size_t Idx(int i) { return static_cast<std::size_t>(i); }

// The clamp keeps an out-of-range record value from carrying Level_cost's loop or the gauge past
// level_max. The kind itself is not checked here, so callers pass a valid one.
int Bought_level(int kind) { return Clamp(Record().bought_level[Idx(kind)], 0, Upgrade_room::level_max); }

const Boss_rec& Cast(int kind) { return Singleton<Boss_info>::Get().bosses[Idx(kind)]; }
std::wstring Key(int kind) { return From_utf16(Cast(kind).key); }

// Money only goes down here, kept at or above 0 and within what the record holds.
void Pay(int price) {
    // A price above the money leaves 0 instead of being refused, so callers ask Affordable first.
    // The 64-bit difference cannot overflow before it is clamped.
    std::int32_t& money = Record().money;
    const std::int64_t left = static_cast<std::int64_t>(money) - price;
    money = static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, Money_max));
}
bool Affordable(int price) {
    return static_cast<std::uint32_t>(Record().money) >= static_cast<std::uint32_t>(price);
}

template <std::size_t N, std::size_t W>
void Empty(std::array<std::array<wchar_t, W>, N>& lines) {
    for (auto& l : lines) l.fill(0);
}

// Hands Read_lines one target per line from index `from` on, with W as the line width, so an array
// of another size needs no change here. Lines before `from` are not among the targets.
template <std::size_t N, std::size_t W>
bool Read(const wchar_t* path, std::array<std::array<wchar_t, W>, N>& lines, std::size_t from,
          const wchar_t* error_line) {
    std::array<Text_line_file::Line, N> targets{};
    std::size_t n = 0;
    for (std::size_t i = from; i < N; ++i) targets[n++] = menu::Line_of(lines[i]);
    return menu::Read_lines(path, std::span<const Text_line_file::Line>(targets.data(), n),
                            static_cast<int>(W), error_line);
}

void Box(int x1, int y1, int x2, int y2, int colour, bool fill) {
    Gfx_Draw_box(x1, y1, x2, y2, colour, fill ? 1 : 0);
}
void Alpha(int a) { Gfx_Set_blend(GFX_BLEND_ALPHA, a); }
void Opaque() { Gfx_Set_blend(GFX_BLEND_NONE, 0); }

// A filled box at an alpha with an opaque outline around it.
void Framed_box(int x1, int y1, int x2, int y2, int alpha) {
    Alpha(alpha);
    Box(x1, y1, x2, y2, Gfx_Make_color(0, 0, 0), true);
    Opaque();
    Box(x1, y1, x2, y2, Gfx_Make_color(255, 255, 255), false);
}

// Three groups of three digits; the wider groups' places are left as spaces in the narrower texts,
// so that the three drawn over each other read as one number.
void Draw_grouped(int x, int y, int colour, int font, long long value, const wchar_t* unit) {
    // For 12,345,678 the three texts carry 678 with the unit, then 345, then 012. Small values
    // keep their zeros: 5,000 shows as 000,005,000. Digits above 999,999,999 would be cut off, a
    // limit the largest level cost stays below.
    wchar_t text[48];
    std::swprintf(text, 48, L"   ,   ,%03lld%ls", value % 1000, unit);
    Fnt_Draw_text(x, y, colour, font, text);
    std::swprintf(text, 48, L"   ,%03lld", (value / 1000) % 1000);
    Fnt_Draw_text(x, y, colour, font, text);
    std::swprintf(text, 48, L"%03lld", (value / 1000000) % 1000);
    Fnt_Draw_text(x, y, colour, font, text);
}

}  // namespace

// The bought level at which skill slots 0, 1 and 2 open. Update_skill, Draw_skill and Draw_info
// compare Bought_level with it, so a change here moves the lock, its display and the hint
// together. The kinds listed open their slots at 5, 10 and 20; the others open slot 0 at 10.
const std::array<std::array<int, 3>, Upgrade_room::kind_count> Upgrade_room::threshold = [] {
    std::array<std::array<int, 3>, kind_count> t{};
    for (auto& row : t) row = {10, 999, 999};
    for (int k : {6, 8, 12, 13, 16, 21, 22, 23, 26, 27, 30, 31, 32, 37}) t[Idx(k)] = {5, 10, 20};
    return t;
}();

const std::array<std::array<int, 3>, Upgrade_room::kind_count> Upgrade_room::skill_price = [] {
    // A slot a kind does not have keeps 2,500,000 and is never shown.
    constexpr int none = 2500000;
    // Rows go by kind, three to a source line, so the fourth line begins with kind 9. Inserting or
    // dropping a row would shift the prices of the kinds after it.
    return std::array<std::array<int, 3>, kind_count>{{
        {5500000, none, none},        {7750000, none, none},       {3000000, none, none},
        {6750000, none, none},        {4500000, none, none},       {3750000, none, none},
        {6250000, 4250000, 7750000},  {4750000, none, none},       {2000000, 3750000, 4500000},
        {3125000, none, none},        {6500000, none, none},       {3500000, none, none},
        {5250000, 5750000, 4750000},  {3750000, 6250000, 2250000}, {8000000, none, none},
        {4750000, none, none},        {8500000, 4000000, 6750000}, {6250000, none, none},
        {8500000, none, none},        {7750000, none, none},       {10500000, none, none},
        {7250000, 8250000, 3000000},  {3250000, 3500000, 4250000}, {3750000, 4375000, 3125000},
        {11750000, none, none},       {10000000, none, none},      {3750000, 5000000, 2500000},
        {3750000, 6875000, 10000000}, {5250000, none, none},       {4750000, none, none},
        {4375000, 3125000, 3750000},  {5500000, 6500000, 5750000}, {10000000, none, none},
        {11250000, none, none},       {5250000, none, none},       {11750000, none, none},
        {10750000, none, none},       {10000000, 15000000, none},
    }};
}();

Upgrade_room::Upgrade_room(const float* strip_x, const float* strip_y) : Sub_screen(strip_x, strip_y) {
    portrait.fill(-1);
    // Kind 26 matches the state Enter sets up with cursor 0.
    selected_level = Clamp(Record().upgrade_level[26], 0, level_max);
    Show_upgrade_text(26);
    Show_skill_text(26, 0);
    const m_Font_name& faces = Singleton<m_Font_name>::Get();
    font_text = Fnt_Create(faces.music_text.data(), 16, 5, 2);
    font_name = Fnt_Create(faces.upgrade_name.data(), 20, 2, 2);
    line_picture = Gfx_Load_image(L"dat/img/op/b_line_00.png", 0);
    struct Offset {
        int kind;
        float x, y;
    };
    constexpr Offset offsets[] = {{0, 0, 10},   {1, -50, 20},  {3, 20, 10},  {5, 0, -20},  {6, 0, 20},
                                  {8, 0, 10},   {10, 20, 20},  {12, 20, 0},  {13, -10, 0}, {15, 30, 0},
                                  {18, 20, 20}, {19, 40, 20},  {21, 30, 0},  {23, 40, 0},  {26, 0, 10},
                                  {30, 0, -60}, {33, 40, -20}, {34, -10, 0}, {37, 60, 0}};
    // Kinds without an entry keep their default offset. Draw_list adds the pair to the portrait's
    // centre at (125, 230).
    for (const Offset& o : offsets) portrait_offset[Idx(o.kind)] = {o.x, o.y};
    gauge_picture = Gfx_Load_image(L"dat/img/op/upgrade_gauge.png", 0);
}

Upgrade_room::~Upgrade_room() {
    slide = Slide_request{};
    menu::Release(font_text);
    menu::Release(font_name);
    menu::Release(line_picture);
    menu::Release(gauge_picture);
    menu::Release(secret_picture);
    Release_portraits();
    upgrade_text = Upgrade_text{};
    skill_text = Upgrade_text{};
    card = {};
}

void Upgrade_room::Release_portraits() {
    for (int& h : portrait) menu::Release(h);
}

// The range check comes first because kind indexes the record. Kind 37 needs second_unlock besides
// its own defeat flag; Secret_mode grants that once each of ship groups 0 to 3 has a stage 8 flag.
// On a kind that is not available, Update refuses to change card and Draw_list hides the name and
// portrait.
bool Upgrade_room::Available(int kind) {
    if (kind < 0 || kind >= kind_count) return false;
    const Save_rec& r = Record();
    if (r.boss_defeated[Idx(kind)] == 0) return false;
    return kind != 37 || r.second_unlock != 0;
}

// Capped at 3 to match the slots of threshold and skill_price, which are indexed with the same
// skill number.
int Upgrade_room::Skill_count(int kind) {
    if (kind < 0 || kind >= kind_count) return 0;
    return Clamp(Cast(kind).member_count, 0, 3);
}

// Translates a kind's skill slot into its index in upgrade_flag and bought_flag. The result is -1
// for a slot past the count or an index outside the flags, so callers test it before indexing.
int Upgrade_room::Skill_flag(int kind, int skill) {
    if (skill < 0 || skill >= Skill_count(kind)) return -1;
    const int s = Cast(kind).members[Idx(skill)];
    return s >= 0 && s < Player_Upgrade::flag_count ? s : -1;
}

// During a preview the kind under the cursor reports selected_level, which may lie above the
// bought level; other kinds report the record. Update_level and Draw_level recognise an open
// purchase by this value exceeding Bought_level.
int Upgrade_room::In_use(int kind) const {
    if (kind < 0 || kind >= kind_count) return 0;
    if (previewing && kind == Kind()) return selected_level;
    return Clamp(Record().upgrade_level[Idx(kind)], 0, level_max);
}

// Sums the levels still to be paid, from one above the bought level up to target, so a target at
// or below it costs 0. A level weighs its own number up to 10, then 8 up to 99, then 300. With
// level 9 bought and target 12 that is 10 + 8 + 8 = 26 times the base price.
int Upgrade_room::Level_cost(int kind, int target) const {
    if (kind < 0 || kind >= kind_count) return 0;
    const std::int64_t base = base_price[Idx(kind)];
    std::int64_t sum = 0;
    for (int level = Bought_level(kind) + 1; level <= std::min(target, level_max); ++level)
        sum += base * (level <= 10 ? level : (level <= 99 ? 8 : 300));
    return static_cast<int>(sum);  // at most 405,460,000 (all of kind 37)
}

// Ends a preview and trims the level in use to what was bought, in the record itself. With 5
// bought and 8 previewed, selected_level returns to 5. Callers follow with Recount, since
// Player_Upgrade may still hold the previewed level.
void Upgrade_room::Clamp_level() {
    const int k = Kind();
    previewing = false;
    std::uint16_t& use = Record().upgrade_level[Idx(k)];
    use = static_cast<std::uint16_t>(std::min(Clamp(use, 0, level_max), Bought_level(k)));
    selected_level = use;
}

// previewing must fall first: while it is set, In_use would hand back the old selected_level. The
// cursor has to stand on the new kind before the call.
void Upgrade_room::Reset_level() {
    previewing = false;
    selected_level = In_use(Kind());
    skill_cursor = 0;
}

void Upgrade_room::Recount() {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    up.Calc_total_lv(false);
    if (!previewing) return;
    // Laid over the result of Calc_total_lv, so it has to come after that call. Draw_info reads
    // this level and total and thus shows the effect of a level before it is paid for.
    up.level[Idx(Kind())] = static_cast<std::uint16_t>(selected_level);
    up.total_lv.up = Player_Upgrade::Total_of(up.flag, up.level);
}

void Upgrade_room::Show_upgrade_text(int kind) {
    if (kind >= 0 && kind < kind_count) Load_upgrade_text(kind);
}

void Upgrade_room::Show_skill_text(int kind, int skill) {
    if (kind >= 0 && kind < kind_count && skill >= 0) Load_skill_text(kind, skill);
}

void Upgrade_room::Load_upgrade_text(int kind) {
    // Line 0 keeps the previous title when the file is missing.
    for (std::size_t j = 1; j < upgrade_text.line.size(); ++j) {
        upgrade_text.line[j].fill(0);
        upgrade_text.line[j][0] = L' ';
    }
    const std::wstring path = L"text_dat/upgrade/upgrade_" + Key(kind) + L".txt";
    upgrade_text.loaded = Read(path.c_str(), upgrade_text.line, 0, L"read_error:upgrade_text\n");
}

void Upgrade_room::Load_skill_text(int kind, int skill) {
    for (std::size_t j = 1; j < skill_text.line.size(); ++j) skill_text.line[j].fill(0);
    const std::wstring key = Key(kind);
    wchar_t number[16];
    std::swprintf(number, 16, L"_%02d.txt", skill);
    const std::wstring path = L"text_dat/upgrade/skill_" + key + number;
    skill_text.loaded = Read(path.c_str(), skill_text.line, 0, nullptr);
    // Read gets no error line in this case; the failure is reported here so that the message can
    // name the key.
    if (!skill_text.loaded) Sys_Print_debug(L"read_error  skill_text[%s]\n", key.c_str());
}

// Each block is emptied before its read, so lines that a file does not supply come out blank on a
// later visit instead of keeping the earlier text.
void Upgrade_room::Load_texts() {
    Empty(lock_skill);
    Read(L"text_dat/upgrade/lock_skill.txt", lock_skill, 0, L"read_error:lock_skill_text\n");
    Empty(explan_char);
    Read(L"text_dat/upgrade/explan_char.txt", explan_char, 0, L"read_error:explan_char\n");
    Empty(etc_text);
    Read(L"text_dat/upgrade/etc_text.txt", etc_text, 0, L"read_error:etc_text\n");
    Empty(explan_upgrade);
    Read(L"text_dat/upgrade/explan_upgrade.txt", explan_upgrade, 0, L"read_error:explan_upgrade\n");
    Empty(explan_skill);
    Read(L"text_dat/upgrade/explan_skill.txt", explan_skill, 0, L"read_error:explan_skill\n");
    Empty(explan_etc);
    Read(L"text_dat/upgrade/explan_etc.txt", explan_etc, 0, L"read_error:explan_etc\n");
}

void Upgrade_room::Move_cards() {
    // Targets of the list, level and skill cards, by the current panel.
    static constexpr float target[3][3][2] = {
        {{0, 0}, {25, 25}, {50, 50}},
        {{25, -25}, {0, 0}, {25, 25}},
        {{50, -50}, {25, -25}, {0, 0}},
    };
    const int p = Clamp(panel, 0, 2);
    // The pair is an inset and a slant for the quad in Draw; at (0, 0) the current card stands
    // square and at full width.
    for (std::size_t i = 0; i < card.size(); ++i) card[i].Start(target[p][i][0], target[p][i][1], 10);
}

void Upgrade_room::Enter() {
    cursor = 0;
    previewing = false;
    selected_level = In_use(26);
    skill_cursor = 0;
    panel = 0;
    back = false;
    Move_cards();
    // A second visit replaces the pictures of the first.
    menu::Release(secret_picture);
    secret_picture = Gfx_Load_image(L"dat/img/char_stand/Secret.png", 0);
    Release_portraits();
    // Portraits load in the background, and Draw_list shows a turning mark until one is ready. The
    // secret picture is loaded before the switch, because Draw_list draws it without asking
    // whether it is still loading.
    Sys_Set_async_load(1);
    for (int k = 0; k < kind_count; ++k) {
        const std::wstring path = L"dat/img/char_stand/" + Key(k) + L".png";
        portrait[Idx(k)] = Gfx_Load_image(path.c_str(), 0);
    }
    Sys_Set_async_load(0);
    Load_texts();
    // A replay watched since the last visit left its own levels in the upgrade state.
    Recount();
}

// A card change is handled before the switch, so the new card's handler already runs in the same
// frame. The cards advance at the end, after a possible Move_cards of this frame.
void Upgrade_room::Update() {
    // Right, then left: another card, on a kind that is open.
    for (const int key : {2, 1}) {
        if (!menu::Repeats(menu::Press(key), 5)) continue;
        if (Available(Kind())) {
            // Adding 2 modulo 3 is one step back without going negative: panel 0 goes to 2.
            panel = key == 2 ? (panel + 1) % 3 : (panel + 2) % 3;
            Se(Se_move);
            Clamp_level();
            if (panel == 1) Show_upgrade_text(Kind());
            if (panel == 2) Show_skill_text(Kind(), skill_cursor);
            Move_cards();
        }
        Recount();
    }
    switch (panel) {
        case 0:
            Update_list();
            break;
        case 1:
            Update_level();
            break;
        case 2:
            Update_skill();
            break;
        default:
            break;
    }
    if (menu::Pressed(menu::Press(5)) || menu::Pressed(menu::Press(6))) Leave();
    ++frame;
    for (Smooth_move& m : card) m.Update();
}

void Upgrade_room::Update_list() {
    for (const int key : {0, 3}) {
        if (!menu::Repeats(menu::Press(key), 5)) continue;
        cursor = key == 0 ? (cursor + 1) % kind_count : (cursor + kind_count - 1) % kind_count;
        Se(Se_move);
        // Follows the cursor move because Reset_level, like the two text loads below it, works on
        // Kind().
        Reset_level();
        Show_upgrade_text(Kind());
        Show_skill_text(Kind(), 0);
    }
    if (!menu::Pressed(menu::Press(4))) return;
    // Decide switches the whole kind: all on (the bought level, every bought skill) or all off.
    const int k = Kind();
    Save_rec& r = Record();
    const int n = Skill_count(k);
    int on = 0, bought = 0;
    for (int i = 0; i < n; ++i) {
        const int s = Skill_flag(k, i);
        if (s < 0) continue;
        on += r.upgrade_flag[Idx(s)] != 0 ? 1 : 0;
        bought += r.bought_flag[Idx(s)] != 0 ? 1 : 0;
    }
    // With 12 bought and 5 in use the kind does not count as all on, so decide raises it to 12 and
    // switches the bought skills on; a second decide sets 0 and switches them off. Where nothing
    // is bought or in use the test holds as well, and the zeros are written again.
    const bool all_on = r.upgrade_level[Idx(k)] == r.bought_level[Idx(k)] && on == bought;
    r.upgrade_level[Idx(k)] = static_cast<std::uint16_t>(all_on ? 0 : Bought_level(k));
    for (int i = 0; i < n; ++i) {
        const int s = Skill_flag(k, i);
        if (s < 0) continue;
        r.upgrade_flag[Idx(s)] = !all_on && r.bought_flag[Idx(s)] != 0 ? 1 : 0;
    }
    Recount();
    Se(Se_toggle);
}

void Upgrade_room::Update_level() {
    const int k = Kind();
    for (const int key : {0, 3}) {
        if (!menu::Repeats(menu::Press(key), 2)) continue;
        // Wraps at both ends: a step up from level_max gives 0, a step down from 0 gives
        // level_max.
        selected_level = key == 0 ? (selected_level + 1) % (level_max + 1)
                                  : (selected_level + level_max) % (level_max + 1);
        // The price preview: the record never holds more than what was paid for.
        previewing = true;
        // A level already bought needs no decide: with 5 bought, selecting 3 puts 3 in use at once
        // and free of charge.
        Record().upgrade_level[Idx(k)] =
            static_cast<std::uint16_t>(std::min(selected_level, Bought_level(k)));
        Se(Se_move);
        Recount();
    }
    if (!menu::Pressed(menu::Press(4))) return;
    const int use = In_use(k);
    const int cost = Level_cost(k, selected_level);
    // Decide buys when the previewed level lies above the bought one. With 5 bought and 8 selected
    // the cost covers levels 6, 7 and 8, or 21 times the base price. On a level already bought
    // there is nothing to pay for, and decide gives the refusal sound.
    if (selected_level != 0 && Bought_level(k) < use && Affordable(cost)) {
        Pay(cost);
        Save_rec& r = Record();
        r.bought_level[Idx(k)] = static_cast<std::uint16_t>(Clamp(use, 0, level_max));
        // Both fields now hold the level just paid for, so a second decide finds it no longer
        // above the bought one and charges nothing.
        r.upgrade_level[Idx(k)] = r.bought_level[Idx(k)];
        Se(Se_buy);
    } else {
        Se(Se_refused);
    }
    Recount();
}

void Upgrade_room::Update_skill() {
    const int k = Kind();
    const int n = Skill_count(k);
    // Keeps the remainders below from dividing by 0 on a kind without skills.
    if (n > 0) {
        for (const int key : {0, 3}) {
            if (!menu::Repeats(menu::Press(key), 5)) continue;
            skill_cursor = key == 0 ? (skill_cursor + 1) % n : (skill_cursor + n - 1) % n;
            Show_skill_text(k, skill_cursor);
            Se(Se_move);
            Recount();
        }
    }
    if (!menu::Pressed(menu::Press(4))) return;
    const int s = Skill_flag(k, skill_cursor);
    // The test of s comes first: it also catches a skill_cursor past the kind's skills before the
    // threshold is looked up. The lock goes by the bought level, so lowering the level in use does
    // not close a skill.
    if (s < 0 || Bought_level(k) < threshold[Idx(k)][Idx(skill_cursor)]) {
        Se(Se_refused);
        return;
    }
    Save_rec& r = Record();
    const int price = skill_price[Idx(k)][Idx(skill_cursor)];
    // A skill is paid for once. From then on decide flips upgrade_flag at no cost, while the
    // purchase itself sets both flags and so switches the skill on at once.
    if (r.bought_flag[Idx(s)] != 0) {
        r.upgrade_flag[Idx(s)] = r.upgrade_flag[Idx(s)] != 0 ? 0 : 1;
        Se(Se_toggle);
    } else if (!Affordable(price)) {
        Se(Se_refused);
    } else {
        Pay(price);
        r.bought_flag[Idx(s)] = 1;
        r.upgrade_flag[Idx(s)] = 1;
        Se(Se_buy);
    }
    Recount();
}

void Upgrade_room::Leave() {
    Clamp_level();
    Recount();  // the upgrade state keeps no previewed level either
    skill_cursor = 0;
    slide.Ask(0.0f, 0.0f);
    back = true;
    Se(Se_refused);
    Release_portraits();
    // What was bought is on the disk before anything else can happen to the program.
    menu::Save();
}

void Upgrade_room::Draw() {
    // The page lies at strip x 640, so x0 is 0 when the screen is fully in view.
    const float x0 = 640.0f - Strip_x();
    const float y0 = Strip_y();
    if (x0 <= -640.0f || x0 >= 640.0f) return;  // out of view
    std::array<int, 3> image{};
    // These targets last for this one Draw: they are made after the out-of-view return and
    // released at the end. An early return added in between would leak three of them per frame.
    for (int& h : image) h = Gfx_Make_target(Card_w, Card_h, 1);
    for (std::size_t i = 0; i < image.size(); ++i) {
        // A card whose target could not be made or selected is not painted, so its drawing does
        // not land on the screen.
        if (image[i] == -1 || Gfx_Set_target(image[i]) != 0) continue;
        if (i == 0) Draw_list();
        if (i == 1) Draw_level();
        if (i == 2) Draw_skill();
        Gfx_Set_target(GFX_BACK_BUFFER);
    }
    Gfx_Set_target(GFX_BACK_BUFFER);
    Gfx_Set_bright(255, 255, 255);
    Opaque();
    // The current card lies on top.
    static constexpr int order[3][3] = {{2, 1, 0}, {2, 0, 1}, {0, 1, 2}};
    // The cards are 250 wide and start 150 apart, so neighbours overlap by 100 and the drawing
    // order decides which one is seen there.
    static constexpr float left[3] = {25, 175, 325}, right[3] = {275, 425, 575};
    for (const int c : order[Clamp(panel, 0, 2)]) {
        const std::size_t i = Idx(c);
        const float cx = card[i].x, cy = card[i].y;
        const float xl = x0 + left[i] + cx, xr = x0 + right[i] - cx;
        // cx pulls both sides in, while cy moves the left side up and the right side down. With
        // the list current, the skill card comes to rest at (50, 50): it spans x 375 to 525
        // instead of 325 to 575, its left side runs from y -40 to 400 and its right side from 60
        // to 500, counted from x0 and y0.
        Gfx_Draw_quad(xl, y0 + 10 - cy, xr, y0 + 10 + cy, xr, y0 + 450 + cy, xl, y0 + 450 - cy, image[i], 1);
    }
    Draw_info();
    for (int& h : image) menu::Release(h);
}

namespace {

// The frame every card shares; title_current picks the title colour.
void Draw_card_frame(int line_picture, const wchar_t* title, bool current) {
    Alpha(230);
    Box(0, 0, Card_w, Card_h, Gfx_Make_color(0, 0, 0), true);
    // The tint is meant for the line picture alone; brightness goes back to full before the
    // outlines and the title are drawn.
    Gfx_Set_bright(100, 100, 250);
    Gfx_Draw_stretched(0, 0, Card_w, Card_h, line_picture, 1);
    Gfx_Set_bright(255, 255, 255);
    Opaque();
    const int white = Gfx_Make_color(255, 255, 255);
    Box(1, 1, 248, 418, white, false);
    Box(1, 1, 248, 25, white, false);
    const int colour = current ? white : Gfx_Make_color(155, 155, 155);
    menu::Draw_line(20, 5, colour, -1, title);
}

int Title_colour(bool current) {
    return current ? Gfx_Make_color(255, 255, 255) : Gfx_Make_color(155, 155, 155);
}

// The name of a kind as the list shows it.
std::wstring Kind_name(int kind, bool full) {
    const Boss_rec& b = Cast(kind);
    return full ? From_utf16(b.full_name) : From_utf16(b.display_name);
}

}  // namespace

void Upgrade_room::Draw_list() {
    const bool current = panel == 0;
    Draw_card_frame(line_picture, etc_text[0].data(), current);
    const int k = Kind();
    const int black = Gfx_Make_color(0, 0, 0), white = Gfx_Make_color(255, 255, 255);
    if (Available(k)) {
        const int h = portrait[Idx(k)];
        // A finished portrait is drawn, one still loading gives a white disc circling inside a
        // black one at 6 degrees a frame, and a handle of -1 draws nothing.
        if (h != -1 && Sys_Is_loading(h) == 0) {
            Gfx_Set_blend(GFX_BLEND_ADD, 120);
            const auto& o = portrait_offset[Idx(k)];
            Gfx_Draw_rotated_f(125.0f + o[0], 230.0f + o[1], 0.9, 0.0, h, 1, 0);
        } else if (h != -1) {
            Opaque();
            const double a = frame * 6.0 * Pi / 180.0;
            Gfx_Draw_circle(125, 230, 100, black, 1, 1);
            Gfx_Draw_circle(static_cast<int>(125 + 50 * std::cos(a)),
                            static_cast<int>(230 + 50 * std::sin(a)), 50, white, 1, 1);
        }
    } else {
        Gfx_Set_blend(GFX_BLEND_ADD, 120);
        Gfx_Draw_rotated_f(125.0f, 220.0f, 0.9, 0.0, secret_picture, 1, 0);
    }
    Opaque();

    // Keeps scrolled rows from running over the title bar. The clip is opened to the whole card
    // again after the arrow.
    Gfx_Set_clip(0, 30, 248, 418);
    // The cursor's row is brought into view one row a frame.
    if (list_scroll + 20 * cursor + 30 > 399) list_scroll -= 20;
    // Rows are 20 high, and the test above scrolls when the cursor's row starts below y 399: at
    // scroll 0, row 18 at y 390 stays and row 19 at 410 scrolls. Here a negative sum means a row
    // above the clip. After a wrap from the first row to the last, the list therefore glides for
    // several frames.
    if (20 * cursor + list_scroll < 0) list_scroll += 20;
    const bool full = Record().option_toggle_6 != 0;
    for (int i = 0; i < kind_count; ++i) {
        // The cursor counts rows, while the record and the names go by kind; display_order
        // translates between them.
        const int kind = display_order[Idx(i)];
        const int y = list_scroll + 30 + 20 * i;
        if (Available(kind)) {
            const int colour = i == cursor ? white : Gfx_Make_color(200, 200, 200);
            Fnt_Draw_text(30, y, colour, -1, Kind_name(kind, full).c_str());
        } else {
            const int colour = i == cursor ? Gfx_Make_color(255, 0, 0) : Gfx_Make_color(125, 125, 125);
            Fnt_Draw_text(30, y, colour, -1, L"?????");
        }
    }
    Fnt_Draw_text(5, list_scroll + 30 + 20 * cursor, Title_colour(current), -1, L"→");
    Gfx_Set_clip(0, 0, Card_w, Card_h);
}

void Upgrade_room::Draw_level() {
    const bool current = panel == 1;
    Draw_card_frame(line_picture, etc_text[1].data(), current);
    const int k = Kind();
    // u above b means that a level not yet bought is being previewed; this comparison selects the
    // price texts further down.
    const int u = In_use(k), b = Bought_level(k), sel = selected_level;
    const int black = Gfx_Make_color(0, 0, 0), white = Gfx_Make_color(255, 255, 255);
    const int yellow = Gfx_Make_color(255, 255, 0), grey = Gfx_Make_color(150, 150, 150);
    const int red = Gfx_Make_color(255, 0, 0);
    Alpha(200);
    Gfx_Draw_rotated_f(35.0f, 225.0f, 1.0, 0.0, gauge_picture, 1, 0);
    Opaque();

    // Levels 1-10 have a block each; the levels above share one bar from y 200 to 400.
    const auto block = [](int level, int colour, bool fill) {
        Box(20, 35 + 15 * level, 50, 47 + 15 * level, colour, fill);
    };
    // The factor is rounded up a little so that truncation still reaches the end of the bar: level
    // 100 gives exactly 400, level 55 gives 300.
    const auto mark = [](int level) { return 200 + static_cast<int>((level - 10) * 2.2222223); };
    for (int level = 1; level <= 10; ++level) block(level, black, true);
    Box(20, 200, 50, 400, black, true);
    const int outline = current ? white : grey;
    if (current) {
        for (int level = 1; level <= std::min(sel, 10); ++level)
            block(level, level <= b ? white : yellow, true);
        if (b > 10) Box(20, 200, 50, mark(std::min(b, sel)), white, true);
        // Yellow marks the part still to be paid. With 15 bought and 40 selected, white runs from
        // y 200 to 211 and yellow from 211 to 266.
        if (sel > std::max(b, 10)) Box(20, mark(std::max(b, 10)), 50, mark(sel), yellow, true);
    } else {
        for (int level = 1; level <= std::min(u, 10); ++level) block(level, grey, true);
        if (u > 10) Box(20, 200, 50, mark(u), grey, true);
    }
    for (int level = 1; level <= 10; ++level) block(level, outline, false);
    Box(20, 200, 50, 400, outline, false);
    // Drawn over the neutral outlines, so the bought levels stay marked in red whatever level is
    // selected.
    for (int level = 1; level <= std::min(b, 10); ++level) block(level, red, false);
    if (b > 10) Box(20, 200, 50, mark(b), red, false);

    const int colour = Title_colour(current);
    menu::Draw_line(80, 30, colour, -1, explan_upgrade[0].data(), {u});
    if (!current) return;
    menu::Draw_line(80, 50, colour, -1, explan_upgrade[1].data(), {b});
    menu::Draw_line(80, 70, colour, -1, explan_upgrade[2].data());
    if (b < u)
        menu::Draw_line(80, 90, colour, -1, explan_upgrade[3].data(), {sel});
    else
        menu::Draw_line(80, 90, colour, -1, explan_upgrade[4].data());
    menu::Draw_line(80, 115, colour, -1, explan_upgrade[5].data());
    // A price appears for a level above the bought one; otherwise dashes take its place.
    if (b < u && sel != 0)
        Draw_grouped(105, 135, colour, -1, Level_cost(k, sel), L" Gal");
    else
        Fnt_Draw_text(105, 135, colour, -1, L"----------- Gal");
}

void Upgrade_room::Draw_skill() {
    const bool current = panel == 2;
    Draw_card_frame(line_picture, etc_text[2].data(), current);
    const int k = Kind();
    const int b = Bought_level(k);
    const Save_rec& r = Record();
    const int grey = Gfx_Make_color(150, 150, 150), red = Gfx_Make_color(255, 0, 0);
    const int colour = Title_colour(current);
    for (int i = 0; i < Skill_count(k); ++i) {
        const int s = Skill_flag(k, i);
        const int y = 30 + 45 * i;
        const int price = skill_price[Idx(k)][Idx(i)];
        const wchar_t* header = explan_skill[0].data();
        // The states are tested in order of precedence: locked, for sale, switched on, switched
        // off. With the lock first, the flags are not indexed with a slot of -1.
        if (s < 0 || b < threshold[Idx(k)][Idx(i)]) {
            menu::Draw_line(40, y, grey, -1, header, {i});
            menu::Draw_line(40, y + 20, colour, -1, explan_skill[4].data());
        } else if (r.bought_flag[Idx(s)] == 0) {
            menu::Draw_line(40, y, grey, -1, header, {i});
            // The text line takes the price in three groups: 6,250,000 goes in as 6, 250 and 0.
            menu::Draw_line(30, y + 20, colour, -1, explan_skill[3].data(),
                            {(price / 1000000) % 1000, (price / 1000) % 1000, price % 1000});
        } else if (r.upgrade_flag[Idx(s)] != 0) {
            menu::Draw_line(40, y, red, -1, header, {i});
            menu::Draw_line(40, y + 20, colour, -1, explan_skill[1].data());
        } else {
            menu::Draw_line(40, y, colour, -1, header, {i});
            menu::Draw_line(40, y + 20, colour, -1, explan_skill[2].data());
        }
    }
    Fnt_Draw_text(15, 30 + 45 * skill_cursor, colour, -1, L"→");
}

void Upgrade_room::Draw_info() {
    const int x0 = static_cast<int>(640.0f - Strip_x());
    const int y0 = static_cast<int>(Strip_y());
    const int white = Gfx_Make_color(255, 255, 255);
    const int k = Kind();
    const Save_rec& r = Record();
    Framed_box(x0 + 280, y0 + 180, x0 + 630, y0 + 450, 200);
    Box(x0 + 280, y0 + 180, x0 + 630, y0 + 210, white, false);
    Framed_box(x0 + 280, y0 + 430, x0 + 630, y0 + 450, 150);

    const int x = x0 + 285;
    if (panel == 0) {
        if (Available(k))
            Fnt_Draw_text(x, y0 + 185, white, font_name, From_utf16(Cast(k).display_name).c_str());
        else
            Fnt_Draw_text(x, y0 + 185, white, font_name, L"?????");
        int on = 0, bought = 0;
        for (int i = 0; i < Skill_count(k); ++i) {
            const int s = Skill_flag(k, i);
            if (s < 0) continue;
            on += r.upgrade_flag[Idx(s)] != 0 ? 1 : 0;
            bought += r.bought_flag[Idx(s)] != 0 ? 1 : 0;
        }
        menu::Draw_line(x, y0 + 215, white, font_text, explan_char[0].data(), {In_use(k)});
        menu::Draw_line(x, y0 + 235, white, font_text, explan_char[1].data(), {on});
        menu::Draw_line(x, y0 + 255, white, font_text, explan_char[2].data(), {Bought_level(k)});
        menu::Draw_line(x, y0 + 275, white, font_text, explan_char[3].data(), {bought});
    } else if (panel == 1) {
        const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        Fnt_Draw_text(x, y0 + 185, white, font_name, upgrade_text.line[0].data());
        // Reads the level from Player_Upgrade and not from the record, so a previewed level shows
        // its own value. fabs drops the sign for display.
        const double value = std::fabs(Player_Upgrade::Level_value(up.level[Idx(k)], k)) * 100.0;
        const double bonus = std::fabs(up.Bonus_value(k));
        Fnt_Draw_format_args(x, y0 + 215, white, font_text, upgrade_text.line[1].data(), {value, bonus});
        for (std::size_t j = 2; j < upgrade_text.line.size(); ++j)
            Fnt_Draw_text(x, y0 + 235 + 20 * static_cast<int>(j - 2), white, font_text,
                          upgrade_text.line[j].data());
    } else if (panel == 2) {
        Fnt_Draw_text(x, y0 + 185, white, font_text, skill_text.line[0].data());
        const int need = threshold[Idx(k)][Idx(Clamp(skill_cursor, 0, 2))];
        // A locked skill still shows its title above; its description gives way to the lock text,
        // which is given the level needed.
        if (Bought_level(k) < need) {
            for (std::size_t j = 0; j < lock_skill.size(); ++j)
                menu::Draw_line(x, y0 + 220 + 20 * static_cast<int>(j), white, font_text,
                                lock_skill[j].data(), {need});
        } else {
            for (std::size_t j = 1; j < skill_text.line.size(); ++j)
                Fnt_Draw_text(x, y0 + 195 + 20 * static_cast<int>(j), white, font_text,
                              skill_text.line[j].data());
        }
    }

    // Through Recount this total already counts a previewed level.
    const int total = Singleton<Player_Upgrade>::Get().Get_total_lv();
    menu::Draw_line(x0 + 290, y0 + 432, white, font_text, etc_text[3].data(), {total});
    menu::Draw_line(x0 + 455, y0 + 432, white, font_text, etc_text[4].data());
    const int money = r.money;
    wchar_t text[16];
    // The amount is drawn as three texts 28 pixels apart, with leading zeros so that the columns
    // stay put: 12,345,678 becomes 012, 345 and 678.
    std::swprintf(text, 16, L"%03d,", (money / 1000000) % 1000);
    Fnt_Draw_text(x0 + 514, y0 + 432, white, font_text, text);
    std::swprintf(text, 16, L"%03d,", (money / 1000) % 1000);
    Fnt_Draw_text(x0 + 542, y0 + 432, white, font_text, text);
    std::swprintf(text, 16, L"%03d Gal", money % 1000);
    Fnt_Draw_text(x0 + 570, y0 + 432, white, font_text, text);

    Opaque();
    Box(x0 + 10, y0 + 450, x0 + 630, y0 + 470, Gfx_Make_color(0, 0, 0), true);
    Box(x0 + 10, y0 + 450, x0 + 630, y0 + 470, white, false);
    menu::Draw_line(x0 + 20, y0 + 452, white, font_text, explan_etc[Idx(Clamp(panel, 0, 2))].data());
}
