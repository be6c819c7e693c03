// The save and configuration files: plain binary images in save_dat/, bytes 0-3 scrambled.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "data/SAVE_dat.h"
#include "platform/Sys.h"

static_assert(std::is_trivially_copyable_v<Save_rec>, "the record is written and read as one image");
static_assert(std::is_trivially_copyable_v<Window_cfg>);

namespace {

constexpr wchar_t Save_failed[] = L"データのセーブに失敗しました\n";

void Make_folder() { ::mkdir(SAVE_dat::Folder, 0777); }

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::wstring Widen(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// stem + ext, or, when that is taken, stem + "_2" + ext, "_3", ...: never an existing file.
std::string Free_name(const std::string& stem, const std::string& ext) {
    std::string name = stem + ext;
    for (int i = 2; Exists(name) && i < 100000; ++i) name = stem + "_" + std::to_string(i) + ext;
    return name;
}

void Scramble(std::uint8_t* bytes, std::size_t n, std::uint8_t key) {
    for (std::size_t i = 0; i < n && i < 4; ++i) bytes[i] ^= key;
}

bool Write_all(std::FILE* f, const void* data, std::size_t n) { return std::fwrite(data, 1, n, f) == n; }

// Flushes the file to the disk and closes it; false when any step fails (the file is closed anyway).
bool Sync_and_close(std::FILE* f) {
    bool ok = std::fflush(f) == 0;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

void Sync_folder() {
    int fd = ::open(SAVE_dat::Folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool Copy_file(const std::string& from, const std::string& to) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (in == nullptr) return false;
    std::FILE* out = std::fopen(to.c_str(), "wb");
    if (out == nullptr) {
        std::fclose(in);
        return false;
    }
    bool ok = true;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) ok = ok && Write_all(out, buf, n);
    ok = !std::ferror(in) && ok;
    std::fclose(in);
    ok = Sync_and_close(out) && ok;
    if (!ok) std::remove(to.c_str());
    return ok;
}

// A regular file opened for reading with its size, or null.
std::FILE* Open_for_reading(const char* path, std::size_t& size) {
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return nullptr;
    struct stat st;
    if (::fstat(::fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    size = static_cast<std::size_t>(st.st_size);
    return f;
}

// Moves an older file aside by inserting "_old" before its extension, at a free name.
void Move_aside_old(const std::string& path) {
    std::string stem = path.substr(0, path.rfind('.'));
    std::string target = Free_name(stem + "_old", ".vxd");
    if (std::rename(path.c_str(), target.c_str()) != 0)
        Sys_Print_debug(L"SAVE_dat : %s を移せませんでした\n", Widen(path).c_str());
}

// Regions that the older formats keep, as (offset in the current record, size, how many bytes
// earlier the region sits in the older file).
struct Region {
    std::size_t offset, size, shift;
};

constexpr Region Regions_10a[] = {
    {offsetof(Save_rec, bgm_volume), offsetof(Save_rec, phase_stats) - offsetof(Save_rec, bgm_volume), 810'000},
};

constexpr Region Regions_00a[] = {
    {offsetof(Save_rec, bgm_volume), offsetof(Save_rec, boss_flag_a) - offsetof(Save_rec, bgm_volume), 810'000},
    {offsetof(Save_rec, boss_flag_a), offsetof(Save_rec, phase_seen) - offsetof(Save_rec, boss_flag_a), 809'744},
    {offsetof(Save_rec, phase_seen), offsetof(Save_rec, pad_map) - offsetof(Save_rec, phase_seen), 809'699},
    {offsetof(Save_rec, pad_map), offsetof(Save_rec, phase_stats) - offsetof(Save_rec, pad_map), 809'696},
};

// Copies the regions that lie wholly within what was read; the others keep their defaults.
template <std::size_t N>
void Copy_regions(Save_rec& rec, const Region (&regions)[N], const std::vector<std::uint8_t>& old,
                  std::size_t bytes_read) {
    auto* dst = reinterpret_cast<std::uint8_t*>(&rec);
    std::size_t have = std::min(bytes_read, old.size());
    for (const Region& r : regions) {
        std::size_t from = r.offset - r.shift;
        if (from + r.size <= have) std::memcpy(dst + r.offset, old.data() + from, r.size);
    }
}

}  // namespace

void SAVE_dat::Hold_saves() { saves_held = true; }

bool SAVE_dat::Release_saves() {
    saves_held = false;
    if (!save_due) return true;
    save_due = false;
    return Save();
}

bool SAVE_dat::Save() {
    if (saves_held) {
        save_due = true;
        return true;
    }
    Make_folder();
    const std::string tmp = std::string(Save_path) + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (f == nullptr) {
        Sys_Print_debug(Save_failed);
        return false;
    }
    // The record in memory stays as it is; only the written copy is scrambled.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&save_rec);
    std::uint8_t head[4];
    std::memcpy(head, bytes, 4);
    Scramble(head, 4, Key_byte());
    bool ok = Write_all(f, head, 4) && Write_all(f, bytes + 4, sizeof(Save_rec) - 4);
    ok = Sync_and_close(f) && ok;
    if (ok) ok = std::rename(tmp.c_str(), Save_path) == 0;
    if (!ok) {
        std::remove(tmp.c_str());
        Sys_Print_debug(Save_failed);
        return false;
    }
    Sync_folder();
    Load();
    return true;
}

bool SAVE_dat::Load() {
    Make_folder();
    std::size_t size = 0;
    std::FILE* f = Open_for_reading(Save_path, size);
    if (f == nullptr) {
        if (Load_10a()) return true;
        return Load_00a();
    }
    if (size != sizeof(Save_rec)) {
        // Part of the record comes from this file and the next save replaces it: keep a copy.
        std::string copy = Free_name(Save_path, ".bad");
        if (Copy_file(Save_path, copy))
            Sys_Print_debug(L"SAVE_dat : セーブファイルの大きさが異常です (%d)。写しを %s に残しました\n",
                            static_cast<int>(size), Widen(copy).c_str());
        else
            Sys_Print_debug(L"SAVE_dat : セーブファイルの大きさが異常です (%d)。写しを残せませんでした\n",
                            static_cast<int>(size));
    }
    auto* bytes = reinterpret_cast<std::uint8_t*>(&save_rec);
    std::size_t n = std::fread(bytes, 1, sizeof(Save_rec), f);
    std::fclose(f);
    Scramble(bytes, n, Key_byte());
    Check_loaded_values();
    return true;
}

bool SAVE_dat::Load_older(const char* path, std::size_t size, bool is_10a) {
    Make_folder();
    std::size_t file_size = 0;
    std::FILE* f = Open_for_reading(path, file_size);
    if (f == nullptr) return false;
    std::vector<std::uint8_t> old(size, 0);
    std::size_t n = std::fread(old.data(), 1, size, f);
    Scramble(old.data(), n, Key_byte());
    if (is_10a)
        Convert_10a(old, n);
    else
        Convert_00a(old, n);
    std::fclose(f);
    Check_loaded_values();
    Move_aside_old(path);
    Save();
    return true;
}

bool SAVE_dat::Load_10a() { return Load_older(Save_10a_path, Size_10a, true); }
bool SAVE_dat::Load_00a() { return Load_older(Save_00a_path, Size_00a, false); }

void SAVE_dat::Convert_10a(const std::vector<std::uint8_t>& old, std::size_t bytes_read) {
    Copy_regions(save_rec, Regions_10a, old, bytes_read);
}

void SAVE_dat::Convert_00a(const std::vector<std::uint8_t>& old, std::size_t bytes_read) {
    Copy_regions(save_rec, Regions_00a, old, bytes_read);
}

bool SAVE_dat::Load_config() {
    Make_folder();
    std::size_t size = 0;
    std::uint8_t buf[sizeof(Window_cfg)] = {};
    if (std::FILE* f = Open_for_reading(Config_path, size)) {
        std::size_t n = std::fread(buf, 1, sizeof buf, f);
        std::fclose(f);
        Scramble(buf, n, Key_byte());
        std::memcpy(&window_cfg, buf, n);
        Check_config_values();
        return true;
    }
    std::FILE* f = Open_for_reading(Config_old_path, size);
    if (f == nullptr) return false;
    std::size_t n = std::fread(buf, 1, 8, f);
    std::fclose(f);
    Scramble(buf, n, Key_byte());
    std::memcpy(&window_cfg, buf, n);  // window and colour mode; the display mode keeps its default
    Check_config_values();
    // Taken over under the new name as it is (8 bytes), never over an existing file.
    if (!Exists(Config_path)) std::rename(Config_old_path, Config_path);
    return true;
}
