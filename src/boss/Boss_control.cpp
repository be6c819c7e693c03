/*
 * Sets up and ends boss fights and answers questions about the running one. Start_boss stores the
 * kind before calling what depends on it: the appear frames, the phase table and Spell_id read
 * boss_knd, while the image and name loaders are handed the kind. Data of a kind comes through
 * Cast, which gives a default record for a kind out of range. Queries by phase or zone check their
 * index and answer with a neutral value instead of reading past the arrays.
 */
#include "boss/Boss_control.h"

#include <cwctype>
#include <string>

#include "boss/Boss_control_detail.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Rnd.h"
#include "platform/Sys.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "core/Random.h"

namespace boss_detail {

// The fallback record is static, so the returned reference stays valid for a kind out of range
// too.
const Boss_rec& Cast(int kind) {
    static const Boss_rec none;
    if (kind < 0 || kind >= Boss_kind_count) return none;
    return Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(kind)];
}

}  // namespace boss_detail

using boss_detail::Cast;

Boss_body::Boss_body() { Reset(); }

// The position pair keeps its address: effects follow it through a pointer.
void Boss_body::Reset() {
    state = 0;
    *pos = Float_pair{20.0f, -20.0f};
    frame = 0;
    radius = 25.0f;
    hp = -1;
    phase = 0;
    anim_row = 0;
    angle = 0.0;
    work = {};
    time_left = 0;
    entry_wait = 0;
    // A new mover drops any move still under way; a pointer to the old one is dead from here on.
    mover = std::make_unique<Body_mover_rec>();
    hp_drain = 0;
}

// The rectangle is borrowed and must not be null: its size is read here once, so play_w and play_h
// do not follow a later change. Phase table and names are first built for the default kind 2, and
// the dot cells stay -1 until Start_boss loads them.
Boss_control::Boss_control(Area_rect* rect, int stage_no, int part, int ship, int p2, int p3, int diff, int prac, int)
    : body1(nullptr),
      play_rect(rect),
      play_w(rect->right - rect->left),
      play_h(rect->bottom - rect->top),
      stage(stage_no),
      stage_part(part),
      ship_type(ship),
      pick_2(p2),
      pick_3(p3),
      difficulty(diff),
      level(diff == 4 ? 2 : diff == 5 ? 3 : diff),
      practice(static_cast<std::uint8_t>(prac)) {
    body1 = std::make_unique<Boss_body>();
    body2 = std::make_unique<Boss_body>();
    bullets = std::make_unique<B_Bullet>(play_rect);
    lasers = std::make_unique<Laser_control>(play_rect);
    hit_slot = std::make_unique<Point_obj>(0.0f, 0.0f, 0.0f);
    Set_appear_frames();
    Load_spell_names(2);
    hp_ring = std::make_unique<Hp_ring_rec>();
    marker_image = Gfx_Load_image(L"dat/img/etc/enemy_board.png", 0);
    banner_image = Gfx_Load_image(L"dat/img/eff/spell_000.png", 0);
    ring_texture = Gfx_Load_image(L"dat/img/eff/spell_eff_00.png", 0);
    bonus_images[0] = Gfx_Load_image(L"dat/img/etc/bonus_1.png", 0);
    bonus_images[1] = Gfx_Load_image(L"dat/img/etc/bonus_2.png", 0);
    Gfx_Load_tiles(L"dat/img/etc/num_00.png", 10, 10, 1, 15, 16, digit_cells.data());
    bonus_font = Fnt_Create(L"ＭＳ 明朝", 20, 9, 3);
    counter_font = Fnt_Create(L"ＭＳ 明朝", 14, 4, 3);
}

// Images and fonts are plain integer handles that no member frees, so a newly added one has to be
// deleted here as well. The bodies, pools and ring are freed by their own pointers afterwards.
Boss_control::~Boss_control() {
    Sys_Delete_handle(bonus_font);
    Sys_Delete_handle(counter_font);
    for (Spell_banner_rec& b : banners) Release_banner_font(b);
    lasers->Clear();
    for (int h : dot_cells) Sys_Delete_handle(h);
    for (int h : dot_cells_2) Sys_Delete_handle(h);
    for (int h : digit_cells) Sys_Delete_handle(h);
    for (int h : {marker_image, banner_image, ring_texture, bonus_images[0], bonus_images[1]}) Sys_Delete_handle(h);
}

// With whole set, the fight begins at start_phase, or at phase 0 for -1, and single cuts it to one
// phase. Without whole it is one phase only, and -1 draws it at random.
void Boss_control::Start_boss(int kind, int whole, int start_phase, int single) {
    // A stage with two boss sections keeps one boss object: the second fight must not see what the
    // routines of the first kept.
    kept = Pattern_state{};
    // A forced section change sets the boss up again over a fight it did not end: the ship must not
    // wait out the new boss's entrance at the old card's half speed.
    player_flag = 0;
    hp_ring = std::make_unique<Hp_ring_rec>();
    spell_count = -1;
    boss_knd = kind;
    body1->Reset();
    body2->Reset();
    Set_appear_frames();
    fight_counted = 1;
    const Boss_rec& cast = Cast(kind);
    Boss_body& b = *body1;
    if (whole != 0) {
        b.phase = start_phase == -1 ? 0 : start_phase;
        if (single != 0) {
            b.phase_count = 1;
            b.spell_total = 1;
        } else {
            b.phase_count = cast.phase_count;
            b.spell_total = cast.spell_count;
        }
        b.whole_fight = 1;
        b.single_phase = static_cast<std::uint8_t>(single);
    } else {
        if (start_phase != -1) {
            b.phase = start_phase;
        } else {
            const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
            // Highest phase index for the draw: a boss of 5 phases gives 4.
            const int last = cast.phase_count - 1;
            if (up.upgrades_off == 0 && up.Get_flag(61) != 0 && pick_3 >= 12 && pick_3 <= 14 && Rnd_Get(100) < 50) {
                // Draws again until the phase is no spell card. The cap ends the search for a boss
                // that has only spell cards; the last draw then stands.
                for (int tries = 0; tries < 10000; ++tries) {
                    b.phase = Rand_upto(last);
                    if (Spell_id(b.phase) == 0) break;
                }
            } else {
                b.phase = Rand_upto(last);
            }
        }
        b.phase_count = 1;
        b.spell_total = 1;
        b.whole_fight = 0;
        b.single_phase = static_cast<std::uint8_t>(single);
    }
    // The loaders below replace only pictures and name texts, so fonts left by the previous fight
    // have to be released here.
    for (Spell_banner_rec& banner : banners) Release_banner_font(banner);
    Load_boss_dot(kind);
    Load_spell_names(kind);
}

// Depends on boss_knd, so it must run again whenever the kind changes. Outside practice, stage 6
// part 5 with kind 24 gives 500; a case that matches nothing gets 200. Slots left at -999 hold no
// frame.
void Boss_control::Set_appear_frames() {
    appear_frames = {-999, -999, -999};
    bool placed = false;
    if (practice == 0 && stage == 6) {
        if (stage_part == 5 && boss_knd == 24) {
            appear_frames[0] = 500;
            placed = true;
        } else if ((stage_part == -1 && boss_knd == 29) ||
                   (stage_part == 1 && boss_knd == 30 && (ship_type < 0 || ship_type > 2))) {
            appear_frames[0] = 400;
            placed = true;
        }
    }
    if (!placed) {
        appear_frames[0] = 200;
        // Stage 8 gets a second entry two frames after the first, giving 200, 202, -999.
        if (practice == 0 && stage == 8) appear_frames[1] = 202;
    }
    // The phase table is rebuilt along with the frames, so callers need no separate call for it.
    Init_phase_table(ship_type, boss_knd, difficulty);
}

namespace {

struct Dot_sheet {
    int w, h;
};

// Cell sizes of the dot sheets by boss kind (4 x 3 cells unless said).
constexpr Dot_sheet Dot_sizes[Boss_kind_count] = {
    {70, 90},  {83, 75},  {50, 91},  {60, 100}, {90, 90},   {85, 105}, {49, 90},   {70, 100}, {58, 80},  {100, 100},
    {90, 90},  {60, 90},  {75, 85},  {82, 94},  {64, 89},   {95, 84},  {61, 91},   {80, 90},  {80, 100}, {63, 88},
    {38, 74},  {55, 87},  {70, 100}, {100, 100}, {84, 106}, {68, 105}, {46, 87},   {56, 94},  {60, 90},  {100, 110},
    {100, 100}, {80, 100}, {60, 90}, {98, 116}, {78, 88},   {63, 87},  {65, 95},   {0, 0},    {0, 0},    {83, 75},
};

// The sprite stem of a kind: its asset key in lower case.
std::wstring Stem(int kind) {
    std::wstring s = From_utf16(Cast(kind).key);
    for (wchar_t& c : s) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return s;
}

std::wstring Dot_path(int kind, const wchar_t* suffix) { return L"dat/img/char/" + Stem(kind) + suffix; }

void Load_sheet(std::array<int, 12>& cells, const Boss_control::Dot_file& f) {
    // Every cell is emptied first because a sheet may fill fewer than 12: after the 8 cells of
    // kind 8, the last four would otherwise keep handles of the previous boss.
    for (int& c : cells) {
        Sys_Delete_handle(c);
        c = -1;
    }
    Gfx_Load_tiles(f.path.c_str(), f.count, f.across, f.down, f.w, f.h, cells.data());
}

// Kind 38 lies within the range but has a 0 x 0 entry in the size table. Kind 37 has one too, yet
// counts as good because Dot_files gives it sheets of its own.
bool Bad_dot_kind(int kind) { return kind < 0 || kind >= Boss_kind_count || kind == 38; }

}  // namespace

// Returns at least one sheet for any kind. Kind 37 borrows those of kinds 32 and 36 and must be
// tested before the size table is read; a bad kind gets the sheet of kind 5 twice, so both cell
// sets are filled.
std::vector<Boss_control::Dot_file> Boss_control::Dot_files(int kind) {
    if (kind == 37)
        return {{Dot_path(32, L"_02_dot.png"), 12, 4, 3, 108, 87},
                {Dot_path(36, L"_dot.png"), 12, 4, 3, 65, 95}};
    if (Bad_dot_kind(kind)) {
        const Dot_file fallback{Dot_path(5, L"_dot.png"), 12, 4, 3, 85, 105};
        return {fallback, fallback};
    }
    const Dot_sheet d = Dot_sizes[kind];
    if (kind == 8) return {{Dot_path(8, L"_dot.png"), 8, 8, 1, d.w, d.h}};
    std::vector<Dot_file> files{
        {Dot_path(kind, kind == 33 ? L"_a_dot.png" : L"_dot.png"), 12, 4, 3, d.w, d.h}};
    if (kind == 22) files.push_back({Dot_path(22, L"_02_dot.png"), 12, 4, 3, 70, 100});
    return files;
}

void Boss_control::Load_boss_dot(int kind) {
    const std::vector<Dot_file> files = Dot_files(kind);
    Load_sheet(dot_cells, files[0]);
    // A kind with a single sheet leaves dot_cells_2 as it was.
    if (files.size() > 1) Load_sheet(dot_cells_2, files[1]);
    if (Bad_dot_kind(kind)) Sys_Print_debug(L"Boss_control::Load_boss_dot(boss_kndの値が異常です)\n");
}

// Takes the kind as an argument and reads the names from it, not from boss_knd.
bool Boss_control::Load_spell_names(int kind) {
    int row = difficulty;
    if (difficulty == 4 || difficulty == 5) {
        const int st = Cast(kind).stage;
        // Difficulties 4 and 5 share the name rows 2 and 3, except for bosses of stages 7 and 8,
        // which use row 0. At difficulty 5 a stage 3 boss reads row 3, a stage 7 boss row 0.
        row = (st == 7 || st == 8) ? 0 : (difficulty == 4 ? 2 : 3);
    }
    if (row < 0 || row >= Difficulty_count) row = 0;
    const Boss_rec& cast = Cast(kind);
    for (int slot = 0; slot < Phase_slots; ++slot) {
        const std::wstring name =
            From_utf16(cast.spell_names[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot)]);
        // 128 is the length of the banner's name array; the two must change together.
        Text_line_file::Copy_line(banners[static_cast<std::size_t>(slot)].name.data(), 128, name.c_str());
    }
    return true;
}

// Switches both bodies off and lifts the ship's slowdown in every case; only the statistics below
// depend on how the fight was played.
void Boss_control::End_fight() {
    body1->state = 0;
    body1->phase_state = 1;
    body2->state = 0;
    player_flag = 0;
    // A replay shows a fight that was already played, so it must not count again.
    if (Singleton<Replay_main>::Get().playing != 0) return;
    if (Singleton<STG_set>::Get().all_phases == 0 || fight_counted == 0) return;
    // Fights with a total level of 0 are counted in table 1, all others in table 3.
    const int table = Singleton<Player_Upgrade>::Get().Get_total_lv() == 0 ? 1 : 3;
    // Kinds past the saved cast keep no statistics: the helper refuses them.
    Singleton<SAVE_dat>::Get().Count_boss_stat(table, boss_knd, difficulty);
}

// Takes 1 or 2, not an array index. The -1 for other numbers differs from the body states 0 to 2.
int Boss_control::Out_boss_flag(int n) const {
    if (n == 1) return body1->state;
    if (n == 2) return body2->state;
    Sys_Print_debug(L"Out_boss_flagの引値が以上です\n");
    return -1;
}

int Boss_control::Spell_id(int phase) const {
    if (phase < 0 || phase >= Phase_slots) return 0;
    return Cast(boss_knd).spell_value[static_cast<std::size_t>(phase)];
}

// Returns the spell id itself, not just 0 or 1. The state is tested first because the phase number
// remains set after the body is switched off.
int Boss_control::Is_spell_phase() const { return body1->state <= 0 ? 0 : Spell_id(body1->phase); }

int Boss_control::Survival_flag(int phase) const {
    if (phase < 0 || phase >= Phase_slots) return 0;
    return phase_survival[static_cast<std::size_t>(phase)];
}

Bullet_rec& Boss_control::Bullet_at(int i) { return bullets->Rec(i); }

int Boss_control::Laser_high_index() const { return lasers->Get_top_index(); }

Laser_rec& Boss_control::Laser_at(int i) { return lasers->Get_laser(i); }

int Boss_control::Laser_collides(int i) { return lasers->Get_laser(i).hits_on; }

namespace {

// Guards the two-element zone arrays and names the caller in the debug line; callers must not
// index them when it returns false.
bool zone_named(int z, const wchar_t* who) {
    if (z == 0 || z == 1) return true;
    Sys_Print_debug(L"%s: zone %d does not exist\n", who, z);
    return false;
}

}  // namespace

int Boss_control::Zone_active(int z) const {
    return zone_named(z, L"Boss_control::Zone_active") ? zone_on[static_cast<std::size_t>(z)] : 0;
}

Point_obj Boss_control::Zone_circle(int z) const {
    if (!zone_named(z, L"Boss_control::Zone_circle")) return Point_obj(0.0f, 0.0f, 0.0f);
    const Point_obj& c = zone_circle[static_cast<std::size_t>(z)];
    // The centre is reached through a pointer, so its coordinates are read out to give the result
    // a centre of its own.
    return Point_obj(c.centre->x, c.centre->y, c.r);
}

void Boss_control::Clear_zones() {
    zone_on = {0, 0};
    // Only the radii are zeroed; the centres, flicker and alpha values keep what they had.
    for (Point_obj& c : zone_circle) c.r = 0.0f;
}

bool Boss_control::Has_event(int event) const {
    // Empty slots hold -1, so asking for event -1 is true whenever a slot is free.
    for (int e : stage_events)
        if (e == event) return true;
    return false;
}
