/*
 * Serves files out of packed archives, one archive per top folder. A lookup asks a process-wide
 * cache for the folder's archive, which is opened on first use with the current settings, then
 * finds the entry by name and decodes its bytes. Opening checks the header, decodes the directory
 * and builds two sorted indexes, so a failed check yields a null archive and an error text instead
 * of a partly filled one. Changing a setting empties the cache, so the next lookup opens its
 * archive again under the new settings.
 */
#include "platform/Arc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/Sys.h"
#include "platform/detail/Archive.h"
#include "platform/detail/Core.h"

namespace plat::arc {

namespace {

// Little-endian: the loop starts at the highest byte, so the bytes 34 12 give 0x12 and then
// 0x1234. At most 8 bytes fit the result.
std::uint64_t load_le(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The SplitMix64 finaliser. Each step can be inverted, so different inputs give different blocks.
std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t key_seed(const std::vector<std::uint8_t>& key) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (std::uint8_t b : key) {
        h ^= b;
        h *= 0x100000001B3ull;
    }
    return h;
}

// Folds ASCII letters only. The bytes of multi-byte UTF-8 characters pass unchanged, and the
// length stays the same.
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string folded(const std::string& s) {
    std::string r = s;
    for (char& c : r) c = fold(c);
    return r;
}

}  // namespace

std::vector<std::uint8_t> key_bytes(const std::wstring& key) {
    std::string u = to_utf8(key);
    return {u.begin(), u.end()};
}

// XORs each byte with a stream that depends on the key and the byte's absolute file position, so
// the same call encodes and decodes, and a range can be decoded without what precedes it. Position
// 21 uses block 2 (21 >> 3) and its byte 5 (21 & 7), a shift of 40 bits. Passing an offset other
// than the file position gives garbage.
void apply_keystream(const std::vector<std::uint8_t>& key, std::uint64_t offset, std::uint8_t* data,
                     std::size_t n) {
    const std::uint64_t seed = key_seed(key);
    std::uint64_t block_no = offset >> 3;
    std::uint64_t block = mix64(seed ^ (block_no * 0x9E3779B97F4A7C15ull));
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t pos = offset + i;
        if ((pos >> 3) != block_no) {
            block_no = pos >> 3;
            block = mix64(seed ^ (block_no * 0x9E3779B97F4A7C15ull));
        }
        data[i] ^= static_cast<std::uint8_t>(block >> ((pos & 7) * 8));
    }
}

// 32-bit FNV-1a. With no input it returns the starting constant, so a zero-length entry must carry
// that value as its checksum.
std::uint32_t fnv1a(const std::uint8_t* data, std::size_t n) {
    std::uint32_t h = 0x811C9DC5u;
    for (std::size_t i = 0; i < n; ++i) {
        h ^= data[i];
        h *= 0x01000193u;
    }
    return h;
}

// Checks the name part by part between slashes. A leading, trailing or doubled slash leaves an
// empty part and is refused: "a/" ends with an empty part starting at index 2.
bool valid_entry_name(const std::string& name) {
    if (name.empty() || name.size() > kMaxName) return false;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string_view part(name.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (part.find('\0') != std::string_view::npos || part.find('\\') != std::string_view::npos)
            return false;
        if (end == name.size()) return true;
        start = end + 1;
    }
}

std::unique_ptr<Archive> Archive::open(Read_fn read, std::uint64_t file_size,
                                       const std::vector<std::uint8_t>& key, std::string& error) {
    if (file_size < kHeaderSize) {
        error = "shorter than its header";
        return nullptr;
    }
    std::uint8_t head[kHeaderSize];
    if (!read(0, head, kHeaderSize)) {
        error = "header unreadable";
        return nullptr;
    }
    if (std::memcmp(head, kMagic, 4) != 0) {
        error = "not an archive";
        return nullptr;
    }
    if (load_le(head + 4, 4) != kVersion) {
        error = "unknown format version";
        return nullptr;
    }
    const std::uint64_t count = load_le(head + 8, 4);
    const std::uint64_t dir_size = load_le(head + 12, 4);
    const auto dir_check = static_cast<std::uint32_t>(load_le(head + 16, 4));
    // The size test above guarantees file_size >= kHeaderSize, so this subtraction cannot wrap.
    if (dir_size > file_size - kHeaderSize) {
        error = "directory runs past the end";
        return nullptr;
    }
    // A record needs its fixed part and at least one name byte. This bounds count by the directory
    // size before it is used to reserve memory.
    if (count > dir_size / (kRecordFixedSize + 1)) {
        error = "entry count does not fit the directory";
        return nullptr;
    }
    std::vector<std::uint8_t> dir(static_cast<std::size_t>(dir_size));
    if (!dir.empty() && !read(kHeaderSize, dir.data(), dir.size())) {
        error = "directory unreadable";
        return nullptr;
    }
    // The header is stored plain and the stream begins at the directory's own file offset. The
    // checksum covers the decoded bytes, which is why a wrong key shows up in the next test.
    apply_keystream(key, kHeaderSize, dir.data(), dir.size());
    if (fnv1a(dir.data(), dir.size()) != dir_check) {
        error = "wrong key or damaged directory";
        return nullptr;
    }

    std::unique_ptr<Archive> a(new Archive());
    const std::uint64_t data_start = kHeaderSize + dir_size;
    std::size_t pos = 0;
    a->entries_.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        // pos never passes dir.size(), because each advance is checked first, so the difference is
        // the number of bytes left.
        if (dir.size() - pos < kRecordFixedSize) {
            error = "directory record cut short";
            return nullptr;
        }
        const std::uint8_t* r = dir.data() + pos;
        const auto name_len = static_cast<std::size_t>(load_le(r, 2));
        Entry e;
        e.offset = load_le(r + 2, 8);
        e.size = load_le(r + 10, 8);
        e.check = static_cast<std::uint32_t>(load_le(r + 18, 4));
        pos += kRecordFixedSize;
        if (name_len == 0 || name_len > kMaxName || dir.size() - pos < name_len) {
            error = "bad name length";
            return nullptr;
        }
        e.name.assign(reinterpret_cast<const char*>(dir.data() + pos), name_len);
        pos += name_len;
        if (!valid_entry_name(e.name)) {
            error = "bad entry name";
            return nullptr;
        }
        // The order matters: once offset <= file_size holds, the subtraction cannot wrap. In a
        // file of 1000 bytes, offset 990 with size 20 is refused because only 10 bytes remain.
        if (e.offset < data_start || e.offset > file_size || e.size > file_size - e.offset) {
            error = "entry outside the file";
            return nullptr;
        }
        a->entries_.push_back(std::move(e));
    }
    if (pos != dir.size()) {
        error = "directory size does not match its records";
        return nullptr;
    }

    a->read_ = std::move(read);
    a->size_ = file_size;
    a->key_ = key;
    const auto& ents = a->entries_;
    a->by_name_.resize(ents.size());
    for (std::size_t i = 0; i < ents.size(); ++i) a->by_name_[i] = i;
    // Copied while still in directory order. With the stable sort, names that differ only in case,
    // such as "A.png" and "a.png", then keep that order, and the earlier entry wins a folded
    // lookup.
    a->by_folded_ = a->by_name_;
    for (const Entry& e : ents) a->folded_.push_back(folded(e.name));
    const auto& low = a->folded_;
    std::stable_sort(a->by_name_.begin(), a->by_name_.end(),
                     [&](std::size_t x, std::size_t y) { return ents[x].name < ents[y].name; });
    std::stable_sort(a->by_folded_.begin(), a->by_folded_.end(),
                     [&](std::size_t x, std::size_t y) { return low[x] < low[y]; });
    return a;
}

std::unique_ptr<Archive> Archive::open_memory(std::vector<std::uint8_t> bytes,
                                              const std::vector<std::uint8_t>& key, std::string& error) {
    auto mem = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    const std::uint64_t size = mem->size();
    // The lambda shares ownership of the bytes, so they live as long as the archive's reader does.
    Read_fn read = [mem](std::uint64_t offset, void* dst, std::size_t n) {
        if (offset > mem->size() || n > mem->size() - offset) return false;
        if (n) std::memcpy(dst, mem->data() + offset, n);
        return true;
    };
    return open(std::move(read), size, key, error);
}

// An exact match wins; only without one is the case-folded index tried. The result points into
// entries_ and is valid only while this archive lives.
const Entry* Archive::find(const std::string& name) const {
    auto exact = std::lower_bound(by_name_.begin(), by_name_.end(), name,
                                  [&](std::size_t i, const std::string& n) { return entries_[i].name < n; });
    if (exact != by_name_.end() && entries_[*exact].name == name) return &entries_[*exact];
    const std::string f = folded(name);
    auto loose = std::lower_bound(by_folded_.begin(), by_folded_.end(), f,
                                  [&](std::size_t i, const std::string& n) { return folded_[i] < n; });
    if (loose != by_folded_.end() && folded_[*loose] == f) return &entries_[*loose];
    return nullptr;
}

// The entry must come from this archive, since its offset also selects the keystream. On failure
// out is left empty, so undecoded or damaged bytes never reach the caller.
bool Archive::read(const Entry& e, std::vector<std::uint8_t>& out, std::string& error) const {
    out.assign(static_cast<std::size_t>(e.size), 0);
    if (!out.empty() && !read_(e.offset, out.data(), out.size())) {
        out.clear();
        error = "entry unreadable";
        return false;
    }
    apply_keystream(key_, e.offset, out.data(), out.size());
    if (fnv1a(out.data(), out.size()) != e.check) {
        out.clear();
        error = "entry damaged";
        return false;
    }
    return true;
}

// ---- The game's archives.

namespace {

struct Settings {
    bool use = false;
    std::wstring extension = L"vxd";
    std::vector<std::uint8_t> key;
};

struct Fd {
    int fd;
    explicit Fd(int f) : fd(f) {}
    ~Fd() { ::close(fd); }
};

// Shared by the main thread and the loading worker: every access holds the mutex. Archives are
// immutable once opened, so reads of entries run outside it.
struct Cache {
    std::mutex mutex;
    Settings settings;
    // Keyed by the folded folder name, so "Data" and "data" share one slot.
    std::map<std::string, std::shared_ptr<const Archive>> by_top;  // null: none, or refused
};

Cache& cache() {
    static Cache c;
    return c;
}

std::shared_ptr<const Archive> open_file(const std::string& path, const std::vector<std::uint8_t>& key,
                                         std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    // Takes ownership before the checks below, so the early returns close the descriptor too. The
    // reader then shares it, and it closes with the last copy.
    auto owner = std::make_shared<Fd>(fd);
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        return nullptr;
    }
    Read_fn read = [owner](std::uint64_t offset, void* dst, std::size_t n) {
        auto* p = static_cast<std::uint8_t*>(dst);
        while (n > 0) {
            // pread takes its own offset and leaves the shared file position alone, so threads can
            // read one archive at the same time. Short reads continue where they stopped; end of
            // file before n bytes is a failure.
            ssize_t got = ::pread(owner->fd, p, n, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            p += got;
            n -= static_cast<std::size_t>(got);
            offset += static_cast<std::uint64_t>(got);
        }
        return true;
    };
    return Archive::open(std::move(read), static_cast<std::uint64_t>(st.st_size), key, error);
}

// The archive for a top folder, opened on first use.
std::shared_ptr<const Archive> archive_for(const std::string& top) {
    Cache& c = cache();
    // Held through the open as well, so two threads cannot open the same archive twice and the
    // settings cannot change midway.
    std::lock_guard lock(c.mutex);
    if (!c.settings.use || top.empty()) return nullptr;
    const std::string slot = folded(top);
    auto it = c.by_top.find(slot);
    if (it != c.by_top.end()) return it->second;

    std::shared_ptr<const Archive> a;
    std::wstring name = from_utf8(top) + L"." + c.settings.extension;
    std::string real;
    if (resolve_plain_path(name, real)) {
        std::string error;
        a = open_file(real, c.settings.key, error);
        if (!a)
            Sys_Print_debug(L"archive %s refused (%s): the plain folder is used\n", name.c_str(),
                            from_utf8(error).c_str());
    }
    // A null result is stored too, so a missing or refused archive is not tried again until the
    // cache is cleared.
    c.by_top.emplace(slot, a);
    return a;
}

}  // namespace

// The local shared_ptr keeps the archive, and the entry pointer into it, alive even if another
// thread clears the cache during the read.
bool lookup_read(const std::string& top, const std::string& rel, std::vector<std::uint8_t>& out) {
    std::shared_ptr<const Archive> a = archive_for(top);
    if (!a) return false;
    const Entry* e = a->find(rel);
    if (!e) return false;
    std::string error;
    if (a->read(*e, out, error)) return true;
    Sys_Print_debug(L"archive entry %s/%s unreadable (%s)\n", from_utf8(top).c_str(), from_utf8(rel).c_str(),
                    from_utf8(error).c_str());
    return false;
}

// Taken from the directory without reading the data: 0 is an empty entry, -1 means no archive or
// no such entry.
std::int64_t lookup_size(const std::string& top, const std::string& rel) {
    std::shared_ptr<const Archive> a = archive_for(top);
    if (!a) return -1;
    const Entry* e = a->find(rel);
    return e ? static_cast<std::int64_t>(e->size) : -1;
}

void reset_cache() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    c.by_top.clear();
}

}  // namespace plat::arc

namespace {
// The change and the clearing share one lock, so no archive opened under the old settings stays
// cached. f runs with the mutex held and must not call anything that locks it again.
template <class F>
void change_settings(F f) {
    auto& c = plat::arc::cache();
    std::lock_guard lock(c.mutex);
    f(c.settings);
    c.by_top.clear();
}
}  // namespace

void Arc_Set_use(int on) {
    change_settings([&](plat::arc::Settings& s) { s.use = on != 0; });
}

// One leading dot is dropped because archive_for adds its own: ".vxd" and "vxd" both give
// "name.vxd". Null counts as empty text.
void Arc_Set_extension(const wchar_t* ext) {
    std::wstring e = ext ? ext : L"";
    if (!e.empty() && e[0] == L'.') e.erase(0, 1);
    change_settings([&](plat::arc::Settings& s) { s.extension = e; });
}

void Arc_Set_key(const wchar_t* key) {
    std::vector<std::uint8_t> k = plat::arc::key_bytes(key ? key : L"");
    change_settings([&](plat::arc::Settings& s) { s.key = std::move(k); });
}
