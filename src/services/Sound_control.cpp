/*
 * Collects sound requests during a frame and turns them into library calls when the update
 * functions run. Effects are flagged by slot and played by Update_se; music is requested with a
 * delay, counted down by Update_bgm and started through start_track, which first stops and frees
 * what was playing. Final volumes are products of a slot's or track's own volume with the player's
 * setting and the master levels. Sound calls go through a replaceable table of functions.
 */
#include "services/Sound_control.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

#include "data/Boss_info.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "platform/Snd.h"
#include "platform/Sys.h"

namespace {

// Filled by position, so the order must follow the members of Backend. Several entries share a
// signature, and the compiler would accept them swapped.
const Sound_control::Backend library_backend = {
    Snd_Load, Snd_Play, Snd_Set_loop_start, Snd_Set_volume, Snd_Stop, Snd_Is_playing,
};
const Sound_control::Backend* backend = &library_backend;

// Effect files under dat/se/, by slot; slot 27 has none.
constexpr const wchar_t* se_files[Sound_control::se_count] = {
    L"cursor_00", L"cursor_01", L"cursor_03", L"j_shot_00", L"j_shot_01", L"j_shot_02",
    L"laser_0", L"laser_1", L"laser_2", L"laser_3", L"burst_00", L"burst_01",
    L"burst_02", L"burst_03", L"bom_00", L"bom_01", L"bom_02", L"bom_03",
    L"bom_04", L"bom_05", L"bom_06", L"bom_07", L"bom_08", L"bom_09",
    L"bom_10", L"bom_flash_00", L"bom_flash_01", nullptr, L"j_hit", L"j_barrier",
    L"j_barrier_on", L"j_end", L"power_up", L"full_power", L"haniwa_00", L"sub_event_00",
    L"sub_event_01", L"sub_event_02", L"sub_event_03", L"e_shot_00", L"e_shot_01", L"enemy_death",
    L"boss_d", L"e_shot_00", L"spell_0", L"boss_end", L"item_00", L"1up",
    L"thrill", L"damage_00", L"damage_01", L"damage_02", L"bullet_del", L"talk_00",
    L"charge_0", L"charge_1", L"charge_2", L"charge_3", L"charge_up", L"stop_02",
    L"stop_03", L"endtime", L"warning", L"freeze_00", L"bom_get", L"rei_en_00",
    L"rei_en_01", L"rei_drain_00", L"seal_00", L"jigen_break", L"barrier_diff", L"cell_move_00",
    L"cell_move_01", L"soukou_on", L"soukou_no", L"buy_upgrade", L"noise_00", L"scope_gun",
    L"scope_reload", L"hit_kagami", L"kagami_break", L"critical", L"hone_shot", L"heart",
    L"dice", L"slot_00", L"slot_01", L"coin",
};

// Slot volumes matched to the effect files; the rest play at 155.
struct Own_volume {
    int slot;
    int volume;
};
constexpr Own_volume se_volumes[] = {{0, 240}, {1, 220}, {2, 220}};

// Loop points and own volumes matched to the music files; the rest loop from the start at 230.
struct Track_data {
    int track;
    int loop_ms;
    int volume;
};
constexpr Track_data track_data[] = {
    {0, 14428, 230}, {3, 40147, 230}, {5, 0, 250}, {11, 59822, 230},
    {21, 0, 200},    {37, 0, 255},    {51, 34000, 230}, {53, 14609, 230},
};

// The asset word of a boss kind, from the cast table.
std::wstring boss_key(int kind) {
    // Copies up to the first zero or the end of the array, so a key that fills its whole field
    // needs no terminator. The kind is not range-checked here; the constructor passes 0 to 37.
    const auto& key = Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(kind)].key;
    std::wstring out;
    for (char16_t c : key) {
        if (c == 0) break;
        out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}
Save_rec& saved() { return Singleton<SAVE_dat>::Get().save_rec; }

// Products of 0-255 factors, in floating point so that a factor below 255 lowers the volume
// instead of truncating it to nothing.
int scaled(double v) {
    const long r = std::lround(v);
    return r < 0 ? 0 : (r > 255 ? 255 : static_cast<int>(r));
}

}  // namespace

const Sound_control::Backend& Sound_control::Library_backend() { return library_backend; }
// Only the pointer is kept, so the table handed in must outlive its use.
void Sound_control::Set_backend(const Backend* b) { backend = b != nullptr ? b : &library_backend; }

// Tracks 0-12 are stage music, 13-50 boss music and 51-53 the rest. Boss tracks take their file
// name from the cast table, so track 20 uses the key of boss kind 7, and track 52 becomes ETC_01.
Sound_control::Sound_control() {
    for (const Own_volume& o : se_volumes) se[o.slot].volume = o.volume;
    for (int t = 0; t < bgm_count; ++t) {
        Bgm_slot& b = bgm[t];
        b.track = t;
        if (t <= 12) {
            std::swprintf(b.path.data(), b.path.size(), L"dat/bgm/STAGE_%02d.ogg", t);
            std::swprintf(b.name.data(), b.name.size(), L"%02d", t);
        } else if (t <= 50) {
            const std::wstring key = boss_key(t - 13);
            std::swprintf(b.path.data(), b.path.size(), L"dat/bgm/BOSS_%ls.ogg", key.c_str());
            std::swprintf(b.name.data(), b.name.size(), L"%ls", key.c_str());
        } else {
            std::swprintf(b.path.data(), b.path.size(), L"dat/bgm/ETC_%02d.ogg", t - 51);
            std::swprintf(b.name.data(), b.name.size(), L"%02d", t - 51);
        }
    }
    for (const Track_data& d : track_data) {
        bgm[d.track].loop_start_ms = d.loop_ms;
        bgm[d.track].volume = d.volume;
    }
    // These rows must follow the same track ranges as the paths above. Row 1 fills all 38 columns;
    // the unused columns of rows 0 and 2 stay 0, which is itself a valid track, so Bgm_number has
    // to bound the code before reading.
    for (int i = 0; i <= 12; ++i) bgm_number[0][i] = i;
    for (int i = 0; i < 38; ++i) bgm_number[1][i] = 13 + i;
    for (int i = 0; i < 3; ++i) bgm_number[2][i] = 51 + i;
    // The player's volumes are copied once; this class does not read them from the save record
    // again.
    music_volume = saved().bgm_volume;
    effect_volume = saved().se_volume;
}

// Only marks the slot. Several requests for one slot before the next Update_se become a single
// play, at the volume of the last request.
void Sound_control::Play_se(int slot, int volume) {
    if (slot < 0 || slot >= se_count) return;
    se[slot].request = 1;
    // The volume is a factor on the library's 0-255 scale: anything outside it is held at its ends.
    se[slot].request_volume = std::clamp(volume, 0, 255);
}

int Sound_control::Effect_volume(int slot) const {
    const Se_slot& s = se[slot];
    // With every other factor at 255, a default slot volume of 155 and the trim of 230 give 139.8,
    // rounded to 140.
    return scaled(effect_volume / 255.0 * s.volume * (effect_master / 255.0) * (effect_trim / 255.0) *
                  (s.request_volume / 255.0));
}

void Sound_control::Update_se() {
    for (int i = 0; i < se_count; ++i) {
        Se_slot& s = se[i];
        if (s.request != 1) continue;
        if (effect_volume > 0 && effect_master > 0) {
            // Damage and charge sounds restart; everything else may overlap itself.
            if ((i == 49 || i == 50 || i == 54) && backend->is_playing(s.handle) == 1) backend->stop(s.handle);
            backend->play(s.handle, SND_PLAY_BACK, 1);
            backend->set_volume(Effect_volume(i), s.handle);
        }
        // Cleared even when the effects are muted, so a request made in silence does not sound
        // later when the volume is raised.
        s.request = 0;
    }
}

const wchar_t* Sound_control::Se_name(int slot) {
    return slot >= 0 && slot < se_count ? se_files[slot] : nullptr;
}

void Sound_control::Load_se() {
    for (int i = 0; i < se_count; ++i) {
        // A slot without a file keeps its handle at -1.
        if (se_files[i] == nullptr) continue;
        wchar_t path[64];
        std::swprintf(path, 64, L"dat/se/%ls.wav", se_files[i]);
        se[i].handle = backend->load(path, 3, -1);
    }
}

void Sound_control::Load_bgm(int track) {
    if (track < 0 || track >= bgm_count) return;
    // A handle of 0 means not loaded, so a repeated call does not load the file twice, and a track
    // loaded ahead is reused when it starts.
    if (bgm[track].handle == 0) bgm[track].handle = backend->load(bgm[track].path.data(), 3, -1);
}

int Sound_control::Track_volume(int track) const {
    return scaled(bgm[track].volume * (music_volume / 255.0) * (music_master / 255.0));
}

void Sound_control::start_track(int track) {
    // Has to come before the load: if this same track is playing, stopping it deletes its handle
    // and sets it to 0, and Load_bgm then fetches a new one. The other way round, the play below
    // would get a deleted handle.
    Stop_bgm();
    Load_bgm(track);
    Bgm_slot& b = bgm[track];
    backend->set_loop_start(b.loop_start_ms, b.handle);
    backend->play(b.handle, SND_PLAY_LOOP, 1);
    backend->set_volume(Track_volume(track), b.handle);
    b.playing = 1;
    current_track = track;
    // Music heard during a replay does not count as heard in the save record.
    if (Singleton<Replay_main>::Get().playing == 0) saved().music_heard[static_cast<std::size_t>(track)] = 1;
}

void Sound_control::Play_bgm(int track) {
    if (track < 0 || track >= bgm_count) {
        Sys_Print_debug(L"Sound_control:曲データの範囲オーバー\n");
        return;
    }
    start_track(track);
}

void Sound_control::Request_bgm(int track, int delay) {
    if (track < 0 || track >= bgm_count) {
        Sys_Print_debug(L"Sound_control:曲データの範囲オーバー\n");
        return;
    }
    // A second request for the same track replaces its delay. Requests for different tracks wait
    // side by side.
    bgm[track].start_requested = 1;
    bgm[track].start_delay = delay;
}

void Sound_control::Update_bgm() {
    for (int t = 0; t < bgm_count; ++t) {
        Bgm_slot& b = bgm[t];
        if (b.start_requested != 1) continue;
        // A delay of 2 is counted down by two updates and the track starts on the third; 0 starts
        // it on the first. If two tracks come due in the same update, the one with the higher
        // number is left playing, because each start stops the one before.
        if (b.start_delay > 0) {
            --b.start_delay;
        } else {
            start_track(t);
            // start_track clears requests only on tracks that were playing, so this one has to be
            // cleared here or the track would restart on every update.
            b.start_requested = 0;
        }
    }
}

void Sound_control::Unload_bgm() {
    for (Bgm_slot& b : bgm) {
        // Tracks that are not playing keep their handle and any pending request, so stopping the
        // music does not cancel a queued track.
        if (b.playing == 0) continue;
        backend->stop(b.handle);
        b.playing = 0;
        b.start_requested = 0;
        b.start_delay = 0;
        // Deleted directly through the system call and not through the backend table, so a
        // replaced backend does not see it.
        Sys_Delete_handle(b.handle);
        b.handle = 0;
    }
}

void Sound_control::Stop_bgm() {
    Unload_bgm();
    // Without a current track, a later Resume_bgm does nothing.
    current_track = -1;
}

// Unlike Stop_bgm, this keeps the handle and current_track, which Resume_bgm needs to carry on
// with the same track.
void Sound_control::Pause_bgm() {
    for (Bgm_slot& b : bgm) {
        if (b.playing == 0) continue;
        backend->stop(b.handle);
        b.playing = 0;
    }
}

void Sound_control::Resume_bgm() {
    if (current_track < 0 || current_track >= bgm_count) return;
    Bgm_slot& b = bgm[current_track];
    backend->set_loop_start(b.loop_start_ms, b.handle);
    // The last argument is 0 here and 1 in start_track: the track goes on from where it was
    // stopped and not from its beginning.
    backend->play(b.handle, SND_PLAY_LOOP, 0);
    backend->set_volume(Track_volume(current_track), b.handle);
    b.playing = 1;
}

bool Sound_control::Is_bgm_playing() const {
    for (const Bgm_slot& b : bgm)
        if (b.playing != 0) return true;
    return false;
}

// Sets an absolute level, so a fade is made by calling this with changing values. With a track
// volume of 230, level 128 and the other factors at 255, the result is 115.
void Sound_control::Fade_bgm(int level) {
    fade = level < 0 ? 0 : (level > 255 ? 255 : level);
    for (const Bgm_slot& b : bgm) {
        if (b.playing == 0) continue;
        backend->set_volume(scaled(music_volume * (b.volume / 255.0) * (fade / 255.0) * (music_master / 255.0)),
                            b.handle);
    }
}

void Sound_control::Set_track_volume(int track) {
    if (track < 0 || track >= bgm_count) return;
    // Track_volume leaves the fade out, so this brings a faded track back to its full level.
    backend->set_volume(Track_volume(track), bgm[track].handle);
}

// Row 0 takes signed codes: n from 1 to 5 gives entry 2n - 1 and -n gives 2n, so 3 is entry 5 and
// -3 is entry 6. Codes 11 and 12 stand for themselves, and any other code falls back to entry 0,
// so this row does not answer -1 for an unknown code as the other two do.
int Sound_control::Bgm_number(int row, int code) const {
    if (row == 1) return code >= 0 && code < 38 ? bgm_number[1][code] : -1;
    if (row == 2) return code >= 0 && code < 3 ? bgm_number[2][code] : -1;
    if (row != 0) return -1;
    int entry = 0;
    switch (code) {
        case 1: entry = 1; break;
        case -1: entry = 2; break;
        case 2: entry = 3; break;
        case -2: entry = 4; break;
        case 3: entry = 5; break;
        case -3: entry = 6; break;
        case 4: entry = 7; break;
        case -4: entry = 8; break;
        case 5: entry = 9; break;
        case -5: entry = 10; break;
        case 11: entry = 11; break;
        case 12: entry = 12; break;
        default: entry = 0; break;
    }
    return bgm_number[0][entry];
}
