/*
 * Turns the held buttons of a run into a list of changes and stores that list with its header in
 * numbered slot files, each with an optional JPEG thumbnail. Recording and loading share one
 * record list: frames append to it, saving writes it out and empties it, and loading replaces it.
 * An open recording is closed before it is written, either when recording ends or by the save
 * itself. A loaded file reaches the shared header and list only after its size and header values
 * have passed every check.
 */
#include "data/Replay_main.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "data/Game_constants.h"
#include "data/Player_Upgrade.h"
#include "data/STG_set.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "core/Text_line_file.h"

namespace {

// The result is ignored because the folder usually exists already; if it really can't be made, the
// fopen that follows fails and reports it.
void make_folder() { ::mkdir("replay_dat", 0755); }

// Widens char by char without decoding, which is enough for the plain ASCII paths built here.
std::wstring wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// Zero bytes count as success without a call, so a replay with no records can pass its empty
// vector's pointer.
bool write_all(std::FILE* f, const void* data, std::size_t bytes) {
    return bytes == 0 || std::fwrite(data, 1, bytes, f) == bytes;
}

// Both ends are inclusive.
template <class T>
bool in(T v, T lo, T hi) {
    return v >= lo && v <= hi;
}

}  // namespace

Replay_header::Replay_header() {
    // Clears the padding bytes too, since the whole struct is written to disk as it lies in
    // memory.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    ship2 = 1;
    ship3 = 2;
    Sys_Get_date_time(date);
    practice_boss = -1;
    practice_faction = -1;
    practice_table = -1;
    // Zero would fail Header_in_range, which takes levels 1-9 even when the run is no practice.
    practice_level = 1;
    Copy_to_utf16(version, 32, game_constants::Version_text);
}

void Replay_main::Reset() {
    recording = 0;
    playing = 0;
    frames_since_change = 0;
    last_state.fill(0);
    records.clear();
    closed_ = true;
    // The capture image belongs to this object, so its handle is released before it is forgotten.
    if (capture != -1) Sys_Delete_handle(capture);
    capture = -1;
}

// Doesn't test the recording flag itself; the caller decides which frames count.
void Replay_main::Record_frame() {
    bool changed = false;
    for (int i = 0; i < 16; ++i) {
        const std::uint8_t held = held_source_ != nullptr && held_source_(i) ? 1 : 0;
        if (held != last_state[i]) {
            last_state[i] = held;
            changed = true;
        }
    }
    if (changed) {
        Replay_input rec{};
        std::memcpy(rec.state, last_state.data(), 16);
        // The record pairs the new state with the length of the old one. A button pressed on the
        // first frame and released on the fourth gives a record with 0 frames, then one with 3.
        rec.frames = frames_since_change;
        records.push_back(rec);
        frames_since_change = 0;
    }
    // Counted after the reset above, so the frame of a change is already the first frame of the
    // new state.
    ++frames_since_change;
    closed_ = false;
}

void Replay_main::close_segment() {
    // Makes a second call harmless: Save after End_recording adds no second closing record.
    if (closed_) return;
    closed_ = true;
    bool any_held = false;
    for (std::uint8_t s : last_state) any_held = any_held || s != 0;
    // Without this record playback would release a button held to the end one frame after its
    // last change; with it the held state lasts exactly as long as it was recorded.
    if (any_held) {
        // The zeroed state releases every button.
        Replay_input rec{};
        rec.frames = frames_since_change;
        records.push_back(rec);
    }
    // The next segment starts from all released, so a button still held then is recorded as a new
    // press.
    last_state.fill(0);
    frames_since_change = 0;
}

void Replay_main::End_recording() {
    close_segment();
    recording = 0;
}

Replay_input Replay_main::Get_input(int i) const {
    // Reading past the end yields all buttons released and 0 frames.
    if (i < 0 || i >= static_cast<int>(records.size())) return Replay_input{};
    return records[static_cast<std::size_t>(i)];
}

// Slot 3 gives "replay_dat/rep_dat_03.vxd"; the range of the slot is checked by Save and Load, not
// here.
std::string Replay_main::Data_path(int slot) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "replay_dat/rep_dat_%02d.vxd", slot);
    return buf;
}

std::string Replay_main::Image_path(int slot) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "replay_dat/rep_img_%02d.jpg", slot);
    return buf;
}

bool Replay_main::Save(int slot) {
    if (slot < 1 || slot > slot_count) return false;
    close_segment();
    make_folder();

    // Both files are written beside the old slot and moved over it only when both are complete, so a
    // failed write leaves the old replay and its thumbnail as they were.
    const std::string path = Data_path(slot);
    const std::string temp = path + ".tmp";
    const std::string image_path = Image_path(slot);
    const std::string image_temp = image_path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) {
        Sys_Print_debug(L"Replay_main : リプレイの保存に失敗しました\n");
        return false;
    }
    const std::int32_t count = static_cast<std::int32_t>(records.size());
    // Header, count, records: Load reads them back in this order.
    bool ok = write_all(f, &run_header, sizeof run_header) && write_all(f, &count, sizeof count) &&
              write_all(f, records.data(), records.size() * sizeof(Replay_input));
    // The call stands before "&& ok" so that it runs even after an earlier failure; for fclose
    // below, this keeps the file from staying open.
    ok = (std::fflush(f) == 0) && ok;
    ok = (::fsync(::fileno(f)) == 0) && ok;  // on the disk before it replaces the old slot
    ok = (std::fclose(f) == 0) && ok;

    // A capture that is no picture (any more) leaves the slot without a thumbnail; a thumbnail that
    // cannot be written fails the save like the data file.
    bool thumbnail = false;
    int w = 0, h = 0;
    if (ok && capture != -1 && Gfx_Get_size(capture, &w, &h) == 0 && w > 0 && h > 0) {
        const int image = Gfx_Make_target(w, h, 0);
        // If no target can be made or set, ok stays true and the replay is saved without a
        // thumbnail.
        if (image != -1 && Gfx_Set_target(image) == 0) {
            Gfx_Draw_image(0, 0, capture, 0);
            ok = Gfx_Save_jpeg(0, 0, w, h, wide(image_temp).c_str(), 80) == 0;
            thumbnail = ok;
        }
        // Drawing returns to the back buffer on every path, before the temporary target is
        // deleted.
        Gfx_Set_target(GFX_BACK_BUFFER);
        if (image != -1) Sys_Delete_handle(image);
    }
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    // The records are kept on failure, so the same run can be saved again.
    if (!ok) {
        std::remove(temp.c_str());
        std::remove(image_temp.c_str());
        Sys_Print_debug(L"Replay_main : リプレイの保存に失敗しました\n");
        return false;
    }
    // A replay without a thumbnail must not show the one of the replay it replaced.
    if (!thumbnail)
        std::remove(image_path.c_str());
    else if (std::rename(image_temp.c_str(), image_path.c_str()) != 0)
        Sys_Print_debug(L"Replay_main : サムネイルの保存に失敗しました\n");
    records.clear();
    return true;
}

// Stage 0, the constructor's value, passes for a normal run but not for practice.
bool Replay_main::Header_in_range(const Replay_header& h) {
    if (!in(h.difficulty, 0, 5)) return false;
    if (!in(h.ship1, 0, 14) || !in(h.ship2, 0, 14) || !in(h.ship3, 0, 14)) return false;
    if (h.practice != 0) {
        if (!in(h.stage, 1, 8)) return false;
    } else if (!in(h.stage, -3, 8)) {
        return false;
    }
    if (!in(h.practice_boss, -1, 39) || !in(h.practice_phase, -1, 29)) return false;
    if (!in(h.practice_faction, -1, 2) || !in(h.practice_table, -1, 15)) return false;
    if (!in(h.practice_level, 1, 9)) return false;
    // The levels drive the ship's numbers (the shop sells 0-100); name codes pick one of 96 tiles.
    for (std::uint16_t l : h.upgrade_level)
        if (l > 100) return false;
    for (std::int32_t c : h.name)
        if (!in(c, 0, 95)) return false;
    // The version text needs a zero within its 32 units, so reading it as a string ends inside the
    // array.
    bool terminated = false;
    for (char16_t c : h.version) terminated = terminated || c == 0;
    return terminated;
}

void Replay_main::Take_run_settings(Replay_header& h, const STG_set& set, const Player_Upgrade& up) {
    h.practice = set.practice;
    h.no_enemy_practice = set.practice_faction == -1 ? 1 : 0;
    h.practice_boss = set.practice_boss;
    h.practice_phase = set.practice_phase;
    h.all_phases = set.all_phases;
    h.practice_faction = set.practice_faction;
    h.practice_table = set.practice_table;
    h.practice_level = set.practice_level;
    for (int i = 0; i < Player_Upgrade::flag_count; ++i)
        h.upgrade_flag[i] = up.upgrades_off != 0 ? 0 : up.flag[static_cast<std::size_t>(i)];
    for (int i = 0; i < Player_Upgrade::kind_count; ++i)
        h.upgrade_level[i] = up.upgrades_off != 0 ? 0 : up.level[static_cast<std::size_t>(i)];
    h.upgrades_off = up.upgrades_off;
}

bool Replay_main::Load(int slot) {
    if (slot < 1 || slot > slot_count) return false;
    make_folder();
    std::FILE* f = std::fopen(Data_path(slot).c_str(), "rb");
    if (f == nullptr) return false;

    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    // The smallest valid file is 412 bytes, a header and a count of 0; three records make 472.
    ok = ok && size >= header_bytes + 4 && std::fseek(f, 0, SEEK_SET) == 0;

    Replay_header header;
    std::int32_t count = -1;
    std::vector<Replay_input> loaded;
    ok = ok && std::fread(&header, sizeof header, 1, f) == 1 && std::fread(&count, sizeof count, 1, f) == 1;
    // The count must describe the file exactly; anything else is a damaged or foreign file.
    ok = ok && count >= 0 && size == header_bytes + 4 + record_bytes * static_cast<long>(count);
    if (ok) {
        // The count has been matched to the real file size, so a damaged count can't ask for a
        // huge allocation.
        loaded.resize(static_cast<std::size_t>(count));
        ok = loaded.empty() || std::fread(loaded.data(), sizeof(Replay_input), loaded.size(), f) == loaded.size();
    }
    std::fclose(f);
    ok = ok && Header_in_range(header);
    if (!ok) {
        const std::string path = Data_path(slot);
        Sys_Print_debug(L"Replay_main : リプレイデータが異常です (%ls)\n", std::wstring(path.begin(), path.end()).c_str());
        return false;
    }
    // Nothing was changed before this point, so a failed load leaves the previous header and
    // records in place.
    run_header = header;
    records = std::move(loaded);
    return true;
}
