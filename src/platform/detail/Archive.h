#pragma once
// Data archives: a folder of the game packed into one file beside it.
//
// A data path "dat/x/y.png" is looked up as a plain file first, then as the entry "x/y.png" of
// the archive "dat.<extension>" in the game folder. Plain files win so that files the game writes
// itself (replay thumbnails) are found even when an archive holds an older copy.
//
// File layout, all numbers little-endian:
//
//   offset  size  field
//   0       4     magic "VXAR"
//   4       4     format version, 1
//   8       4     entry count
//   12      4     directory size in bytes
//   16      4     FNV-1a (32-bit) of the plain directory bytes: tells a wrong key from a good one
//   20      ...   directory, then the entry contents
//
//   directory record, repeated entry-count times, packed:
//     u16 name length (1 .. kMaxName), u64 offset, u64 size, u32 FNV-1a of the plain content,
//     then the name: UTF-8, '/'-separated, relative to the packed folder, no "." or ".." parts.
//
// Everything after the header is XORed with a keystream drawn from the key and the absolute file
// offset, so any part can be read on its own. This only hides the data from casual viewing, as the
// original archives did; it is not protection.
//
// A reader checks every count, length, offset and size against the file before it trusts it; an
// archive that fails any check is refused as a whole with one debug line, and the plain folder
// is used instead.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat::arc {

constexpr char kMagic[4] = {'V', 'X', 'A', 'R'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderSize = 20;
constexpr std::size_t kRecordFixedSize = 2 + 8 + 8 + 4;
constexpr std::size_t kMaxName = 255;

// The key as bytes: its UTF-8 form, so the tool and the game agree whatever wchar_t is.
std::vector<std::uint8_t> key_bytes(const std::wstring& key);
// XORs data in place as if it sat at file offset `offset` of an archive made with this key.
void apply_keystream(const std::vector<std::uint8_t>& key, std::uint64_t offset, std::uint8_t* data,
                     std::size_t n);
std::uint32_t fnv1a(const std::uint8_t* data, std::size_t n);
// A name an archive may hold: relative, '/'-separated, no empty, "." or ".." part, no NUL.
bool valid_entry_name(const std::string& name);

struct Entry {
    std::string name;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint32_t check = 0;
};

// Reads n bytes at an offset; false on a short or failed read. Must be callable from any thread.
using Read_fn = std::function<bool(std::uint64_t offset, void* dst, std::size_t n)>;

// An opened archive: the directory is read once; entries are read on demand, from any thread.
class Archive {
public:
    // Null with a reason when the archive is malformed or the key does not fit.
    static std::unique_ptr<Archive> open(Read_fn read, std::uint64_t file_size,
                                         const std::vector<std::uint8_t>& key, std::string& error);
    static std::unique_ptr<Archive> open_memory(std::vector<std::uint8_t> bytes,
                                                const std::vector<std::uint8_t>& key, std::string& error);

    // An exact name match first, then one that differs only in ASCII case. Null when absent.
    const Entry* find(const std::string& name) const;
    // False when the entry cannot be read back intact (error says why).
    bool read(const Entry& e, std::vector<std::uint8_t>& out, std::string& error) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    Archive() = default;
    Read_fn read_;
    std::uint64_t size_ = 0;
    std::vector<std::uint8_t> key_;
    std::vector<Entry> entries_;
    std::vector<std::size_t> by_name_;    // indices sorted by name
    std::vector<std::string> folded_;     // ASCII-lowercased names, by entry
    std::vector<std::size_t> by_folded_;  // indices sorted by folded name
};

// ---- Packing (the packer tool and tests).
struct Pack_item {
    std::string name;  // as valid_entry_name allows
    std::vector<std::uint8_t> data;
};
// False (and error) when a name is not valid or appears twice.
bool pack(const std::vector<Pack_item>& items, const std::vector<std::uint8_t>& key,
          std::vector<std::uint8_t>& out, std::string& error);
// Every regular file below folder, names relative to it; symbolic links are not followed.
bool collect_folder(const std::string& folder, std::vector<Pack_item>& items, std::string& error);
// collect_folder + pack + write out_path.
bool pack_folder(const std::string& folder, const std::wstring& key, const std::string& out_path,
                 std::string& error);

// ---- The game's archives, by the Arc_ settings.
// The content of `rel` inside the archive of top folder `top`; false when there is no such
// archive (or it is refused) or it holds no such entry.
bool lookup_read(const std::string& top, const std::string& rel, std::vector<std::uint8_t>& out);
// The size of that entry, or -1.
std::int64_t lookup_size(const std::string& top, const std::string& rel);
// Forgets opened archives (a setting or the game folder changed).
void reset_cache();

}  // namespace plat::arc

namespace plat {
// The real path of a plain data file (case-insensitive fallback per folder); false when missing
// or when the path escapes the game folder.
bool resolve_plain_path(const std::wstring& path, std::string& out);
// Size in bytes of a data file (plain or archived), -1 when missing or refused.
std::int64_t data_file_size(const std::wstring& path);
}  // namespace plat
