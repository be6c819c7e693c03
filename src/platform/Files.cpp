#include <dirent.h>
#include <sys/stat.h>
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/detail/Archive.h"
#include "platform/detail/Core.h"

namespace plat {

namespace {

std::string& root() {
    static std::string r = ".";
    return r;
}

// Splits a relative '/'-separated path; refuses absolute paths and any ".." part.
bool split_path(const std::wstring& path, std::vector<std::string>& parts) {
    std::string p = to_utf8(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.empty() || p[0] == '/') return false;
    std::size_t i = 0;
    while (i <= p.size()) {
        std::size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        std::string part = p.substr(i, j - i);
        if (part == "..") return false;
        if (!part.empty() && part != ".") parts.push_back(part);
        i = j + 1;
    }
    return !parts.empty();
}

bool is_dir(const std::string& p) {
    struct stat st{};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
bool is_file(const std::string& p) {
    struct stat st{};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Data made on Windows differ in case from the names the game asks for.
bool find_entry(const std::string& dir, const std::string& name, bool want_dir, std::string& out) {
    std::string exact = dir + "/" + name;
    if (want_dir ? is_dir(exact) : is_file(exact)) {
        out = exact;
        return true;
    }
    DIR* d = ::opendir(dir.c_str());
    if (!d) return false;
    bool found = false;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            std::string cand = dir + "/" + e->d_name;
            if (want_dir ? is_dir(cand) : is_file(cand)) {
                out = cand;
                found = true;
                break;
            }
        }
    }
    ::closedir(d);
    return found;
}

}  // namespace

bool resolve_plain_path(const std::wstring& path, std::string& out) {
    std::vector<std::string> parts;
    if (!split_path(path, parts)) return false;
    std::string cur = root();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string next;
        if (!find_entry(cur, parts[i], i + 1 < parts.size(), next)) return false;
        cur = next;
    }
    out = cur;
    return true;
}

namespace {

// Where the path would sit in an archive: its top folder and the rest. False for a path without
// a folder, or one that escapes.
bool archive_place(const std::wstring& path, std::string& top, std::string& rel) {
    std::vector<std::string> parts;
    if (!split_path(path, parts) || parts.size() < 2) return false;
    top = parts[0];
    rel = parts[1];
    for (std::size_t i = 2; i < parts.size(); ++i) rel += "/" + parts[i];
    return true;
}

// Tests watch which data files the program asks for (the loading worker asks too, hence the lock).
struct File_record {
    std::mutex lock;
    bool on = false;
    std::vector<std::wstring> missing, found;
};
File_record& files_asked() {
    static File_record r;
    return r;
}
void note_request(const std::wstring& path, bool found) {
    File_record& r = files_asked();
    std::lock_guard<std::mutex> hold(r.lock);
    if (!r.on) return;
    if (found)
        r.found.push_back(path);  // every read, so that a test can tell when a file is read again
    else if (std::find(r.missing.begin(), r.missing.end(), path) == r.missing.end())
        r.missing.push_back(path);
}

bool read_plain(const std::string& real, std::vector<std::uint8_t>& out) {
    std::FILE* f = std::fopen(real.c_str(), "rb");
    if (!f) return false;
    std::uint8_t buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

}  // namespace

// Plain files first (the game writes some it reads back), then the archive of the top folder.
bool read_data_file(const std::wstring& path, std::vector<std::uint8_t>& out) {
    out.clear();
    std::string real;
    bool found = resolve_plain_path(path, real) && read_plain(real, out);
    if (!found) {
        std::string top, rel;
        found = archive_place(path, top, rel) && arc::lookup_read(top, rel, out);
    }
    note_request(path, found);
    return found;
}

bool data_file_exists(const std::wstring& path) { return data_file_size(path) >= 0; }

std::int64_t data_file_size(const std::wstring& path) {
    std::string real;
    std::int64_t size = -1;
    if (resolve_plain_path(path, real)) {
        struct stat st{};
        if (::stat(real.c_str(), &st) == 0) size = static_cast<std::int64_t>(st.st_size);
    }
    if (size < 0) {
        std::string top, rel;
        size = archive_place(path, top, rel) ? arc::lookup_size(top, rel) : -1;
    }
    note_request(path, size >= 0);
    return size;
}

void record_files(bool on) {
    File_record& r = files_asked();
    std::lock_guard<std::mutex> hold(r.lock);
    r.on = on;
    r.missing.clear();
    r.found.clear();
}
std::vector<std::wstring> missing_files() {
    File_record& r = files_asked();
    std::lock_guard<std::mutex> hold(r.lock);
    return r.missing;
}
std::vector<std::wstring> found_files() {
    File_record& r = files_asked();
    std::lock_guard<std::mutex> hold(r.lock);
    return r.found;
}

void set_game_root(const std::string& dir) {
    root() = dir.empty() ? std::string(".") : dir;
    arc::reset_cache();
}
const std::string& game_root() { return root(); }

}  // namespace plat
