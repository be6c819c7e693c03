/*
 * Runs the game's visual effects as numbered records in a pool that grows on demand. Enter picks a
 * starter by kind number, the starters claim records through Start, Update steps the live ones
 * through Calc once per call, and Draw_kind draws one kind at a time. A high-water mark bounds the
 * loops over the records, and a second one does the same for the bursts. Positions are relative to
 * a bound play area, which falls back to the whole screen, so the owner of a stage's rectangle
 * must bind it after Build_pools or Reset.
 */
#include "effects/Effect_main.h"

#include <cmath>

#include "core/Random.h"
#include "data/SAVE_dat.h"
#include "effects/Effect_kind_tools.h"
#include "effects/SCREEN_IMPACT.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"

namespace {

const wchar_t* const Enter_message = L"Effect_main->Enter : エフェクトの種類が異常です";
const wchar_t* const Calc_message = L"Effect_main->Calc : エフェクトの種類が異常です";

void show_message(const wchar_t* text) { Fnt_Draw_format(0, 0, Gfx_Make_color(255, 255, 255), L"%s", text); }

// Kinds that exist only as records another kind builds; Enter refuses them like an unknown number.
bool record_only(int kind) {
    switch (kind) {
        case 4:
        case 5:
        case 6:
        case 9:
        case 31:
        case 32:
        case 51:
        case 52:
        case 71:
        case 92:
            return true;
        default:
            return kind >= 85 && kind <= 90;
    }
}

// Kinds no caller starts. They start nothing and are not refused either.
bool not_used(int kind) {
    switch (kind) {
        case 7:
        case 62:
        case 63:
        case 65:
        case 66:
        case 70:
        case 72:
        case 76:
        case 79:
        case 80:
            return true;
        default:
            return false;
    }
}

// Gives null for an index outside the list. The entries are allocated one by one, so a pointer
// from here stays good while the list grows, until Make_records clears the pool.
template <class T>
T* at(std::vector<std::unique_ptr<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

// Lowers a high-water mark from `index` to the next live entry below it, or -1.
template <class T>
void lower_high_water(std::vector<std::unique_ptr<T>>& list, int& high_water, int index) {
    // Only the end of the topmost record can lower the mark. With 0, 2 and 5 live, ending 5 brings
    // it to 2, while ending 0 leaves it at 5. The caller must clear active first, or the loop
    // stops at the record just ended.
    if (index != high_water) return;
    while (high_water >= 0) {
        const T* r = at(list, high_water);
        if (r != nullptr && r->active != 0) break;
        --high_water;
    }
}

// Takes the lowest free slot, or adds one at the end, so the request does not fail for lack of
// room. The slot is still inactive on return: the caller must initialise it before asking again,
// or it gets the same index twice.
template <class T>
int find_free(std::vector<std::unique_ptr<T>>& list, int& high_water) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->active == 0) {
            if (static_cast<int>(i) >= high_water) high_water = static_cast<int>(i);
            return static_cast<int>(i);
        }
    }
    list.push_back(std::make_unique<T>());
    high_water = static_cast<int>(list.size()) - 1;
    return high_water;
}

}  // namespace

// In these tables -1 stands for no picture; Release_tiles skips such handles.
Effect_main::Effect_main() {
    boss_name_frames.fill(-1);
    talk_images.fill(-1);
    next_talk_images.fill(-1);
    leaf_tiles.fill(-1);
    delete_tiles.fill(-1);
    music_name_images.fill(-1);
    spell_images.fill(-1);
    shot_delete_tiles.fill(-1);
    for (auto& column : tile_images) column.fill(-1);
    barrier_images.fill(-1);
    stage_title_images.fill(-1);
    shot_images.fill(-1);
    shadow_tiles.fill(-1);
    board_bomb_images.fill(-1);
    name_card_images.fill(-1);
    event_images.fill(-1);
    replaced_event_images.fill(-1);
    enemy_name_frames.fill(-1);
    enemy_sect_frames.fill(-1);
    for (auto& sheet : event_frame_tiles) sheet.fill(-1);
    ex_images.fill(-1);
    // Bound to the screen from the start, so an effect entered before the pools are built has an area.
    Set_play_area(nullptr);
}

// Destroys the old records and bursts, so pointers to them must not be kept across this call. A
// mark of -1 makes the loops over the empty pool run zero times.
void Effect_main::Make_records() {
    records.clear();
    bursts.clear();
    for (int i = 0; i < Start_records; ++i) records.push_back(std::make_unique<Effect_obj>());
    for (int i = 0; i < Start_records; ++i) bursts.push_back(std::make_unique<Emitter_rec>());
    high_water = -1;
    burst_high_water = -1;
}

void Effect_main::Build_pools() {
    Release_tiles(true);
    paused = 0;
    // play_area may still point at the rectangle this line replaces. Set_play_area(nullptr) below
    // binds the new one, so nothing in between may read play_area.
    screen_rect = std::make_unique<Area_rect>(0.0f, 0.0f, 640.0f, 480.0f);
    Make_records();
    break_seq = std::make_unique<Emitter_rec>();
    screen_event = std::make_unique<Screen_event_rec>();
    // Until a stage binds its play rectangle the pool works in screen coordinates, so no pointer of
    // an earlier stage can be read.
    Set_play_area(nullptr);
    player_pos = nullptr;
    boss_pos = nullptr;
    portrait_dx.fill(0.0f);
    portrait_dy.fill(0.0f);
    portrait_dy[5] = -20.0f;
    portrait_dy[32] = 20.0f;
}

// The caller keeps ownership of rect, which must outlive the binding. Drawing reads its corner
// live, while play_w, play_h and area_copy are taken once here: if the rectangle moves later, the
// pictures follow it but the clip area does not, until it is bound again.
void Effect_main::Set_play_area(Area_rect* rect) {
    if (!screen_rect) screen_rect = std::make_unique<Area_rect>(0.0f, 0.0f, 640.0f, 480.0f);
    play_area = rect != nullptr ? rect : screen_rect.get();
    play_w = play_area->right - play_area->left;
    play_h = play_area->bottom - play_area->top;
    area_copy =
        std::make_unique<Area_rect>(play_area->left, play_area->top, play_area->right, play_area->bottom);
}

void Effect_main::Reset() {
    Release_tiles(true);
    Release_next_boss_images();
    Make_records();
    // Both objects are kept and only switched off. They are null until Build_pools has run, hence
    // the tests.
    if (break_seq) break_seq->active = 0;
    if (screen_event) screen_event->active = 0;
    paused = 0;
    // The stage that bound these is going away; its owner binds them again for the next one.
    Set_play_area(nullptr);
    player_pos = nullptr;
    boss_pos = nullptr;
}

Effect_obj* Effect_main::Record(int index) { return at(records, index); }

int Effect_main::Find_free() { return find_free(records, high_water); }

// Brings a slot from Find_free to life. Since the picture is not reset, a starter that sets none
// would draw the one the slot's last user left.
void Effect_main::Init_effect(int index, int kind) {
    Effect_obj* e = Record(index);
    if (e == nullptr) return;
    // The corners, the picture, its size and the group index stay as the record last had them.
    e->active = 1;
    e->kind = kind;
    e->age = 0;
    e->variant = 0;
    e->tag = 0;
    e->x = e->y = 0.0f;
    e->vx = e->vy = 0.0f;
    e->angle = 0.0;
    e->move_angle = 0.0;
    e->use_move_angle = 0;
    e->blend = 0;
    e->alpha = 0.0f;
    e->speed = 0.0f;
    e->life = 0;
    e->value1 = e->value2 = 0.0;
    e->tinted = 0;
    e->tint_r = e->tint_g = e->tint_b = 0;
    e->scale = 1.0f;
}

// Clears only the active mark; the fields stay readable, which Calc needs when a step ends its own
// record and the move still follows.
void Effect_main::End_effect(int index) {
    Effect_obj* e = Record(index);
    if (e == nullptr) return;
    e->active = 0;
    lower_high_water(records, high_water, index);
}

int Effect_main::Find_free_burst() { return find_free(bursts, burst_high_water); }

void Effect_main::Init_burst(int index) {
    Emitter_rec* b = at(bursts, index);
    if (b == nullptr) return;
    *b = Emitter_rec{};
    b->active = 1;
}

void Effect_main::End_burst(int index) {
    Emitter_rec* b = at(bursts, index);
    if (b == nullptr) return;
    b->active = 0;
    lower_high_water(bursts, burst_high_water, index);
}

int Effect_main::Start(int kind) {
    const int i = Find_free();
    Init_effect(i, kind);
    return i;
}

// The reference needs no null test, because Find_free returns an index inside the pool. It also
// stays valid if further effects make the pool grow.
Effect_obj& Effect_main::Start_at(int kind, float x, float y) {
    Effect_obj& e = *Record(Start(kind));
    e.x = x;
    e.y = y;
    return e;
}

void Effect_main::Enter_counter_pair(int kind, float x, float y, float scale, float alpha, int image) {
    for (int sense : {1, -1}) {
        Effect_obj& e = Start_at(kind, x, y);
        // life holds no duration here but tells the pair apart: 1 on the first record, -1 on the
        // second. Each also draws its own random start angle.
        e.life = sense;
        e.angle = Rand_sym_double(effect_kinds::two_pi);
        e.scale = scale;
        e.blend = 3;
        e.alpha = alpha;
        e.image = image;
    }
}

void Effect_main::Update() {
    if (paused != 0) return;
    // The bound is read again every step: a step may end records and lower it.
    for (int i = 0; i <= high_water; ++i) {
        // A step may start other effects. One placed at a higher index is reached in this same
        // pass and steps at once; one placed in a lower free slot waits for the next Update.
        const Effect_obj* e = Record(i);
        if (e != nullptr && e->active != 0) Calc(i, e->kind);
    }
    Update_break_seq();
    Update_bursts();
    // This runs after the steps, so a tile set whose last record ended in this update is released
    // now.
    if (!tile_sets.empty()) Release_tiles(false);
}

void Effect_main::Release_tiles(bool all) {
    for (std::size_t s = 0; s < tile_sets.size();) {
        Tile_set& set = tile_sets[s];
        bool used = false;
        for (int i = 0; !all && !used && i <= high_water; ++i) {
            const Effect_obj* e = Record(i);
            // A set is in use while a live record of kind 33 carries its number in tag. With all
            // set, this search is skipped and every set goes.
            used = e != nullptr && e->active != 0 && e->kind == 33 && e->tag == set.number;
        }
        if (used) {
            ++s;
            continue;
        }
        for (int h : set.handles)
            if (h != -1) Sys_Delete_handle(h);
        // The table holds the newest capture's pieces; once released they read as no picture.
        if (set.number == tile_set_count)
            for (auto& column : tile_images) column.fill(-1);
        // Erasing moves the next set into position s, so s is not advanced on this path.
        tile_sets.erase(tile_sets.begin() + static_cast<std::ptrdiff_t>(s));
    }
}

void Effect_main::Calc(int index, int kind) {
    Effect_obj* e = Record(index);
    if (e == nullptr) return;
    // The age is read before the step, so a record's first step sees 0.
    const int a = e->age;
    switch (kind) {
        case 0:
        case 2:
        case 3:
        case 5:
        case 6:
        case 8:
        case 9:
        case 10:
        case 11:
        case 15:
            Calc_general(*e, index, a);
            break;
        case 1:
            Calc_spell_card(index, a);
            break;
        default:
            // The four families are tried in turn until one answers true; the message appears only
            // when none does.
            if (!Calc_bomb(*e, index, a) && !Calc_ship(*e, index, a) && !Calc_break(*e, index, a) &&
                !Calc_marks(*e, index, a))
                show_message(Calc_message);
            break;
    }
    // Every record moves and ages, also one its step has just ended.
    const double d = e->use_move_angle == 1 ? e->move_angle : e->angle;
    e->x += static_cast<float>(std::cos(d)) * e->speed;
    e->y += static_cast<float>(std::sin(d)) * e->speed;
    e->x += e->vx;
    e->y += e->vy;
    e->age += 1;
}

void Effect_main::Enter(int kind, float x, float y, double d1, double d2, double d3, double d4, double) {
    if (kind < 0 || kind > 107 || record_only(kind)) {
        show_message(Enter_message);
        return;
    }
    // These kinds return without a message, unlike the refused ones above.
    if (not_used(kind)) return;
    switch (kind) {
        case 0:
            Enter_boss_name(d1, d2, d3);
            break;
        case 1:
            Enter_spell_card(1, static_cast<int>(d1), static_cast<int>(d2));
            break;
        case 2:
            Enter_stars(d1, d2);
            break;
        case 3:
            Enter_stage_title(d1, d2);
            break;
        case 8:
            Enter_music_name(x, y, d1);
            break;
        case 10:
            Enter_warning(x, y, d1);
            break;
        case 11:
            Enter_spawn_flash(x, y, d1, d2, d3);
            break;
        case 15:
            Enter_hit_spark(x, y);
            break;
        default:
            // Kind 12 does nothing.
            if (!Enter_bomb(kind, x, y, d1) && !Enter_ship(kind, x, y, d1, d2) &&
                !Enter_break(kind, x, y, d1))
                Enter_marks(kind, x, y, d1, d2, d3, d4);
            break;
    }
}

// The high-water mark is not lowered here, so it is an upper bound and the record at it may be
// inactive. Loops up to it must test active.
void Effect_main::Stop_kind(int kind) {
    for (int i = 0; i <= high_water; ++i) {
        Effect_obj* e = Record(i);
        if (e != nullptr && e->active != 0 && e->kind == kind) e->active = 0;
    }
}

bool Effect_main::Is_kind_active(int kind) const {
    for (int i = 0; i <= high_water && i < static_cast<int>(records.size()); ++i) {
        const Effect_obj& e = *records[static_cast<std::size_t>(i)];
        if (e.active != 0 && e.kind == kind) return true;
    }
    return false;
}

// With several of kind 100 live, the one at the lowest index answers. A result of 0 means either
// that none is live or that it has not been stepped yet.
int Effect_main::Get_kind100_frame() const {
    for (int i = 0; i <= high_water && i < static_cast<int>(records.size()); ++i) {
        const Effect_obj& e = *records[static_cast<std::size_t>(i)];
        if (e.active != 0 && e.kind == 100) return e.age;
    }
    return 0;
}

void Effect_main::Draw_kind(int kind, std::uint8_t clip, std::uint8_t unshake) {
    const Area_rect& c = area_copy ? *area_copy : Area_rect(0.0f, 0.0f, 640.0f, 480.0f);
    if (clip != 0)
        Gfx_Set_clip(static_cast<int>(c.left), static_cast<int>(c.top), static_cast<int>(c.right),
                     static_cast<int>(c.bottom));
    // Records are drawn in slot order, not in the order they started: a new effect in a reused low
    // slot is drawn before older ones above it.
    for (int i = 0; i <= high_water; ++i) {
        const Effect_obj* e = Record(i);
        if (e == nullptr || e->active == 0 || e->kind != kind) continue;
        if (kind == 0)
            Draw_boss_name(*e, clip, unshake);
        else if (kind == 1 && e->variant == 8)
            Draw_portrait(*e);
        else if (kind == 78)
            Draw_wipe(*e);
        else if (!Draw_marks(*e, unshake))
            Draw_common(*e, unshake);
    }
    if (clip != 0) Gfx_Set_clip(0, 0, 640, 480);
    // Some kinds switch the sampling; the configured one comes back after every layer.
    Gfx_Set_sampling(Singleton<SAVE_dat>::Get().window_cfg.color_mode == 0 ? 1 : 0);
}

void Effect_main::Draw_common(const Effect_obj& e, std::uint8_t unshake) {
    // Record positions count from the play area's corner: x = 100 with left = 32 is drawn at 132.
    float px = e.x + play_area->left;
    float py = e.y + play_area->top;
    if (e.tinted != 0) Gfx_Set_bright(e.tint_r, e.tint_g, e.tint_b);
    if (e.blend == 1) {
        Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(e.alpha));
    } else if (e.blend == 2) {
        Gfx_Set_blend(GFX_BLEND_ADD, static_cast<int>(e.alpha));
    } else if (e.blend == 3) {
        // The flicker pass draws at the unshaken point.
        const int flicker = Rand_sym_105();
        Gfx_Set_blend(GFX_BLEND_ADD, 150 + flicker);
        Gfx_Draw_rotated_f(px, py, e.scale, e.angle, e.image, 1, 0);
        // Blend 3 draws the picture twice, both times additively: first at the flicker strength,
        // then below at the record's own alpha.
        Gfx_Set_blend(GFX_BLEND_ADD, static_cast<int>(e.alpha));
    }
    if (unshake != 0) {
        const SCREEN_IMPACT& shake = Singleton<SCREEN_IMPACT>::Get();
        // The offset comes off after the flicker pass. With offset_x = 4 the main picture is drawn
        // at px - 4, while the flicker was drawn at px.
        px -= shake.offset_x;
        py -= shake.offset_y;
    }
    Gfx_Draw_rotated_f(px, py, e.scale, e.angle, e.image, 1, 0);
    // Blend and brightness are drawing state that outlasts the call. A record with blend 0 sets no
    // mode of its own, so it would inherit whatever was left here.
    if (e.blend != 0) Gfx_Set_blend(GFX_BLEND_NONE, 0);
    if (e.tinted != 0) Gfx_Set_bright(255, 255, 255);
}
