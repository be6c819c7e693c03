// The effect pictures: the shared tables loaded once at first load, the bomb captions of a run, the
// portraits and name of a boss, and the name cards and event banners of a stage section.
#include <cstdarg>
#include <cwchar>
#include <string>

#include "core/Finish_loading.h"
#include "core/m_ASync.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "effects/Effect_main.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"

namespace {

constexpr const wchar_t* Event_names[42] = {
    L"jigen_lv1",    L"jigen_lv2",     L"jigen_lv3",   L"jigen_lv4",       L"kekkai",     L"engo_e",
    L"meitei",       L"ehpup",         L"ehpdown",     L"hushi",           L"hipow_lv1",  L"hipow_lv2",
    L"hipow_lv3",    L"hipow_lv4",     L"pene",        L"poison",          L"reverse_lr", L"reverse_ud",
    L"reverse_lrud", L"low_lv1",       L"low_lv2",     L"low_lv3",         L"item_up",    L"drunk",
    L"gravity",      L"gravity_anti",  L"heiwa",       L"extend",          L"bom_seal",   L"time_area",
    L"grope",        L"randum_course", L"zanki_seal",  L"kuro_bullet",     L"speed_up",   L"speed_down",
    L"seal_slow",    L"seal_fast",     L"enemy_lv_up", L"boss_barrier_up", L"move_slip",  L"bankuruwase",
};

const wchar_t* const Event_message = L"Effect_main::Load_cell_eff()>サブイベントの種類が異常です\n";

// Formats a path into a buffer of `width` characters. The keys spliced into a path are arguments of
// the format, never part of it; a path that does not fit counts as a missing file.
bool format_path(std::wstring& out, std::size_t width, const wchar_t* fmt, ...) {
    out.assign(width, L'\0');
    va_list args;
    va_start(args, fmt);
    const int n = std::vswprintf(out.data(), width, fmt, args);
    va_end(args);
    if (n < 0 || static_cast<std::size_t>(n) >= width) return false;
    out.resize(static_cast<std::size_t>(n));
    return true;
}

template <class... A>
int load(std::size_t width, const wchar_t* fmt, A... args) {
    std::wstring path;
    if (!format_path(path, width, fmt, args...)) return -1;
    return Gfx_Load_image(path.c_str(), 0);
}

template <std::size_t N>
void load_tiles(std::array<int, N>& out, const wchar_t* path, int across, int down, int w, int h) {
    if (Gfx_Load_tiles(path, static_cast<int>(N), across, down, w, h, out.data()) == -1) out.fill(-1);
}

void release(int& h) {
    if (h != -1) Sys_Delete_handle(h);
    h = -1;
}

std::wstring boss_key(int kind) {
    if (kind < 0 || kind >= Boss_kind_count) return {};
    return From_utf16(Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(kind)].key);
}

std::wstring ship_key(int type) {
    if (type < 0 || type >= Ship_type_count) return {};
    return std::wstring(Singleton<Boss_info>::Get().ships[static_cast<std::size_t>(type)].key.data());
}

// A banner of a stage event, -1 for a kind outside 0-41 (no event included), with the message when
// `report` is set.
int load_event_banner(int kind, bool report = true) {
    const wchar_t* name = Stage_event_kind(kind);
    if (name == nullptr) {
        if (report) Sys_Print_debug(Event_message);
        return -1;
    }
    return load(128, L"text_img/cell_eff/event_%ls.png", name);
}

// The single pictures of dat/img/eff/ that carry no cast key.
struct Single_picture {
    int Effect_main::*entry;
    const wchar_t* file;
};
constexpr Single_picture Singles[] = {
    {&Effect_main::boss_burst_image, L"boss_del_eff_00.png"},
    {&Effect_main::delete_image, L"del_eff_01.png"},
    {&Effect_main::spell_card_image, L"spell_card_00.png"},
    {&Effect_main::bomb_special_image, L"bom_special_00.png"},
    {&Effect_main::bomb_power_image, L"bom_power_00.png"},
    {&Effect_main::bomb_barrier_image, L"bom_barrier_00.png"},
    {&Effect_main::hp_hit_image, L"hit_hp.png"},
    {&Effect_main::full_power_image, L"full_power.png"},
    {&Effect_main::extend_image, L"Extend_eff.png"},
    {&Effect_main::item_line_image, L"item_line.png"},
    {&Effect_main::warning_image, L"warning_00.png"},
    {&Effect_main::smoke_image, L"smoke_00.png"},
    {&Effect_main::sun_shine_image, L"sun_shine_00.png"},
    {&Effect_main::neppa_line_image, L"neppa_line.png"},
    {&Effect_main::grav_image_0, L"grav_00.png"},
    {&Effect_main::grav_image_1, L"grav_01.png"},
    {&Effect_main::yuki_image_0, L"yuki_00.png"},
    {&Effect_main::yuki_image_1, L"yuki_01.png"},
    {&Effect_main::jiga_image, L"jiga_eff_00.png"},
    {&Effect_main::hotaru_image, L"hotaru_eff.png"},
    {&Effect_main::enemy_enter_image, L"e_enter_eff_00.png"},
    {&Effect_main::zanki_seal_image, L"zanki_seal.png"},
    {&Effect_main::bom_seal_image, L"bom_seal.png"},
    {&Effect_main::low_visibility_image, L"low_visibility.png"},
    {&Effect_main::barrier_diff_image, L"barrier_diff.png"},
    {&Effect_main::poison_image, L"poison_eff.png"},
    {&Effect_main::haniwa_fire_image, L"haniwa_fire_eff.png"},
    {&Effect_main::noise_image, L"noise_00.png"},
    {&Effect_main::scope_image, L"scope_00.png"},
    {&Effect_main::event_cancel_image, L"event_cancel.png"},
    {&Effect_main::boss_barrier_image, L"boss_barrier.png"},
};

// The pictures named by a cast key and a suffix. Whose key each one carries is ours to fix: the
// character whose bomb or effect draws it (screen event 46 is ship type 9's bomb, the petals belong to
// ship type 1's second bomb, the drain to ship type 2's); the revival belongs to no one ship and
// takes the first character's key.
struct Keyed_picture {
    int Effect_main::*entry;
    int ship_type;
    const wchar_t* suffix;
};
constexpr Keyed_picture Keyed[] = {
    {&Effect_main::bomb9_image, 9, L"_bom_00.png"},
    {&Effect_main::bomb_effect_image_1, 1, L"_bom_eff_01.png"},
    {&Effect_main::bomb_effect_image_2, 1, L"_bom_eff_02.png"},
    {&Effect_main::drain_image, 2, L"_drain_eff.png"},
    {&Effect_main::revival_image, 0, L"_revive.png"},
};

}  // namespace

const wchar_t* Stage_event_kind(int kind) { return kind >= 0 && kind < 42 ? Event_names[kind] : nullptr; }

void Effect_main::Load_images() {
    boss_name_frames[0] = load(64, L"text_img/boss_name/boss_name_00.png");
    boss_name_frames[1] = load(64, L"text_img/boss_name/boss_name_01.png");
    load_tiles(leaf_tiles, L"dat/img/eff/boss_eff_momiji_001.png", 5, 1, 44, 60);
    load_tiles(delete_tiles, L"dat/img/eff/del_eff_00.png", 6, 1, 30, 30);
    load_tiles(shot_delete_tiles, L"dat/img/eff/shot_del_eff.png", 4, 1, 20, 20);
    load_tiles(shadow_tiles, L"dat/img/eff/kage_eff.png", 4, 3, 100, 100);
    for (const Single_picture& s : Singles) this->*s.entry = load(64, L"dat/img/eff/%ls", s.file);
    for (const Keyed_picture& k : Keyed)
        this->*k.entry = load(64, L"dat/img/eff/%ls%ls", ship_key(k.ship_type).c_str(), k.suffix);
    // The same picture twice; the first entry is the one drawn.
    ex_images[0] = load(64, L"dat/img/eff/ex_eff_00.png");
    ex_images[1] = load(64, L"dat/img/eff/ex_eff_00.png");

    // Tracks 0-12 are the stages', 13-50 the bosses' (boss kind n - 13), 51-53 the others.
    for (int n = 0; n < 54; ++n) {
        int& h = music_name_images[static_cast<std::size_t>(n)];
        if (n <= 12)
            h = load(64, L"text_img/music_name/music_name_STAGE_%02d.png", n);
        else if (n <= 50)
            h = load(64, L"text_img/music_name/music_name_%ls.png", boss_key(n - 13).c_str());
        else
            h = load(64, L"text_img/music_name/music_name_ETC_%02d.png", n - 51);
    }
    for (int i = 0; i < 16; ++i)
        spell_images[static_cast<std::size_t>(i)] = load(64, L"dat/img/eff/spell_%03d.png", i);
    for (int i = 0; i < 4; ++i)
        barrier_images[static_cast<std::size_t>(i)] = load(64, L"dat/img/eff/barrier_%02d.png", i);

    // The title loop runs to 20, so entry 20 is loaded twice and ends as the first route-part title.
    stage_title_images[0] = load(64, L"dat/img/eff/stage_title_0_1.png");
    for (int n = 1; n <= 20; ++n)
        stage_title_images[static_cast<std::size_t>(n)] =
            load(64, L"text_img/stage_name/stage_title_0_%02d.png", n);
    for (int m = 0; m < 20; ++m)
        stage_title_images[static_cast<std::size_t>(20 + m)] =
            load(64, L"text_img/stage_name/stage_title_1_%02d.png", m);
    for (int i = 0; i < 20; ++i)
        shot_images[static_cast<std::size_t>(i)] = load(64, L"dat/img/eff/shot_eff_%2d.png", i);

    constexpr const wchar_t* Board_bombs[4] = {L"bom_normal", L"bom_special", L"bom_power", L"bom_barrier"};
    for (int t = 0; t < 4; ++t)
        board_bomb_images[static_cast<std::size_t>(t)] = load(64, L"dat/img/board/%ls.png", Board_bombs[t]);

    for (int l = 0; l < 3; ++l) {
        const std::size_t s = static_cast<std::size_t>(l);
        enemy_name_frames[s] = load(64, L"text_img/cell_eff/enemy_name_waku_%02d.png", l);
        enemy_sect_frames[s] = load(64, L"text_img/cell_eff/enemy_sect_waku_%02d.png", l);
        std::wstring path;
        if (format_path(path, 64, L"text_img/cell_eff/sub_event_waku_%02d.png", l))
            load_tiles(event_frame_tiles[s], path.c_str(), 1, 4, 300, 50);
        else
            event_frame_tiles[s].fill(-1);
    }
}

void Effect_main::Load_bomb_names(int, int ship_type, int) {
    m_ASync& async = Singleton<m_ASync>::Get();
    const bool was_on = async.async_loading_on != 0;
    // These pictures are needed the moment a bomb goes off, so they finish before the call returns.
    if (was_on) Sys_Set_async_load(0);

    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    const int c = ship_type;
    const std::wstring key = ship_key(c);
    // A new run loads them again: the previous run's pictures go first.
    for (int* h : {&bomb_name_image, &bomb_frame_image, &flash_name_image, &flash_frame_image})
        release(*h);
    if (c == 1 && up.Get_flag(5) != 0)
        bomb_name_image = load(64, L"text_img/jiki_bom_name/bom_name_%ls_2.png", ship_key(1).c_str());
    else
        bomb_name_image = load(64, L"text_img/jiki_bom_name/bom_name_%ls.png", key.c_str());
    bomb_frame_image = load(64, L"dat/img/eff/bom_name/bom_waku_%ls.png", key.c_str());
    const bool second = (c == 1 && up.Get_flag(3) != 0) || (c == 4 && up.Get_flag(12) != 0) ||
                        (c == 7 && up.Get_flag(23) != 0) || (c == 8 && up.Get_flag(25) != 0) ||
                        (c == 10 && up.Get_flag(31) != 0);
    flash_name_image = load(64,
                            second ? L"text_img/jiki_bom_name/flash_bom_name_%ls_2.png"
                                   : L"text_img/jiki_bom_name/flash_bom_name_%ls.png",
                            key.c_str());
    flash_frame_image = load(64, L"dat/img/eff/flash_bom_name/flash_waku_%ls.png", key.c_str());
    if (c == 0) {
        release(flash_bomb_image);
        flash_bomb_image = load(64, L"dat/img/eff/flash_bom_00.png");
    }

    if (was_on) Sys_Set_async_load(1);
}

namespace {

// The test boss has no portraits of its own and borrows boss kind 1's.
std::wstring portrait_key_of(int boss_kind) { return boss_key(boss_kind == 39 ? 1 : boss_kind); }

// A boss's portraits and name banner into the given handles, each released first.
void load_boss_set(int boss_kind, std::array<int, 30>& portraits, int& name) {
    const std::wstring portrait_key = portrait_key_of(boss_kind);
    for (int i = 0; i < 30; ++i) {
        int& h = portraits[static_cast<std::size_t>(i)];
        release(h);
        h = load(64, L"dat/img/talk/%ls_%02d.png", portrait_key.c_str(), i);
    }
    release(name);
    name = load(64, L"text_img/boss_name/%ls_name.png", boss_key(boss_kind).c_str());
}

}  // namespace

void Effect_main::Load_boss_images(int boss_kind) {
    if (next_boss_kind == -1 || next_boss_kind != boss_kind) {
        load_boss_set(boss_kind, talk_images, boss_name_image);
        return;
    }
    // Loaded with the section: taken over, and whatever is still loading finished now.
    for (int& h : talk_images) release(h);
    release(boss_name_image);
    talk_images = next_talk_images;
    boss_name_image = next_boss_name_image;
    next_talk_images.fill(-1);
    next_boss_name_image = -1;
    next_boss_kind = -1;
    const std::wstring portrait_key = portrait_key_of(boss_kind), name_key = boss_key(boss_kind);
    for (int i = 0; i < 30; ++i)
        Finish_loading(talk_images[static_cast<std::size_t>(i)],
                       [&] { return load(64, L"dat/img/talk/%ls_%02d.png", portrait_key.c_str(), i); });
    Finish_loading(boss_name_image, [&] { return load(64, L"text_img/boss_name/%ls_name.png", name_key.c_str()); });
}

void Effect_main::Load_next_boss_images(int boss_kind) {
    load_boss_set(boss_kind, next_talk_images, next_boss_name_image);
    next_boss_kind = boss_kind;
}

void Effect_main::Release_next_boss_images() {
    for (int& h : next_talk_images) release(h);
    release(next_boss_name_image);
    next_boss_kind = -1;
}

void Effect_main::Load_cell_eff(std::uint8_t is_boss, int a, int b, const int* events) {
    // Every section loads its cards again: the previous section's go first.
    for (int& h : name_card_images) release(h);
    if (is_boss != 0) {
        name_card_images[0] = load(128, L"text_img/cell_eff/boss_name_%ls.png", boss_key(a).c_str());
        name_card_images[1] = load(128, L"text_img/cell_eff/boss_sub_%ls.png", boss_key(b).c_str());
    } else {
        name_card_images[0] = load(128, L"text_img/cell_eff/enemy_name_%03d.png", a);
        name_card_images[1] = load(128, L"text_img/cell_eff/enemy_sub_%03d.png", b);
    }
    if (events == nullptr) return;
    for (int& h : event_images) release(h);
    for (int i = 0; i < 4; ++i) {
        // No event keeps no picture; 0 is never a picture's handle.
        if (events[i] == -1)
            event_images[static_cast<std::size_t>(i)] = 0;
        else
            // The board is handed the same four kinds at every section set-up and reports a bad one;
            // one report per bad kind is enough, so the cards load theirs quietly.
            event_images[static_cast<std::size_t>(i)] = load_event_banner(events[i], false);
    }
}

void Effect_main::Load_replaced_event(int event_kind, int slot) {
    const int h = load_event_banner(event_kind);
    if (slot >= 0 && slot < static_cast<int>(replaced_event_images.size())) {
        int& old = replaced_event_images[static_cast<std::size_t>(slot)];
        release(old);
        old = h;
    } else {
        Sys_Delete_handle(h);
    }
}

void Effect_main::Load_removed_event(int event_kind) {
    release(removed_event_image);
    removed_event_image = load_event_banner(event_kind);
}
