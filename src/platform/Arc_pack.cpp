// Writing data archives (the packer tool; tests build archives with it too).
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/detail/Archive.h"

namespace plat::arc {

namespace {

// Appends the low `bytes` bytes of v, lowest first: put_le(out, 0x1234, 2) adds 0x34 and then
// 0x12. Higher bytes are dropped without a word, so a caller keeps v within the field.
void put_le(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

bool read_whole(const std::string& path, std::vector<std::uint8_t>& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    std::uint8_t buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    // fread gives 0 both at the end of the file and on an error; only ferror tells the two apart.
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// Goes down depth first and appends to items, naming each file by its path below the starting
// folder, with "/" between the parts. On failure, items keeps what was gathered so far.
bool walk(const std::string& dir, const std::string& prefix, std::vector<Pack_item>& items, std::string& error) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
        error = "cannot list " + dir;
        return false;
    }
    // The names are all read and the folder closed before any recursion, so deep trees don't hold
    // one open folder per level.
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());  // the same folder gives the same archive
    for (const std::string& n : names) {
        std::string full = dir + "/" + n;
        std::string rel = prefix.empty() ? n : prefix + "/" + n;
        struct stat st{};
        // lstat doesn't follow links: a link is neither folder nor regular file here, so it is
        // skipped and can't lead the walk round in a circle.
        if (::lstat(full.c_str(), &st) != 0) {
            error = "cannot read " + full;
            return false;
        }
        if (S_ISDIR(st.st_mode)) {
            if (!walk(full, rel, items, error)) return false;
        } else if (S_ISREG(st.st_mode)) {
            Pack_item item;
            item.name = rel;
            if (!read_whole(full, item.data)) {
                error = "cannot read " + full;
                return false;
            }
            items.push_back(std::move(item));
        }
    }
    return true;
}

}  // namespace

// Works in two passes, since the file offsets in the directory depend on the directory's full
// size. A refusal in the first pass leaves out untouched.
bool pack(const std::vector<Pack_item>& items, const std::vector<std::uint8_t>& key,
          std::vector<std::uint8_t>& out, std::string& error) {
    std::set<std::string> seen;
    std::uint64_t dir_size = 0;
    for (const Pack_item& it : items) {
        if (!valid_entry_name(it.name)) {
            error = "name not allowed in an archive: " + it.name;
            return false;
        }
        if (!seen.insert(it.name).second) {
            error = "name given twice: " + it.name;
            return false;
        }
        dir_size += kRecordFixedSize + it.name.size();
    }
    // The count and the directory size each go into a 4-byte header field.
    if (items.size() > 0xFFFFFFFFu || dir_size > 0xFFFFFFFFu) {
        error = "too many entries";
        return false;
    }

    std::vector<std::uint8_t> dir;
    dir.reserve(static_cast<std::size_t>(dir_size));
    // Offsets count from the start of the archive, and data follows in item order without gaps:
    // after a 3-byte first item, the second one's offset is 3 higher. The fields before each name
    // take 2 + 8 + 8 + 4 bytes, which kRecordFixedSize has to match.
    std::uint64_t offset = kHeaderSize + dir_size;
    for (const Pack_item& it : items) {
        put_le(dir, it.name.size(), 2);
        put_le(dir, offset, 8);
        put_le(dir, it.data.size(), 8);
        put_le(dir, fnv1a(it.data.data(), it.data.size()), 4);
        dir.insert(dir.end(), it.name.begin(), it.name.end());
        offset += it.data.size();
    }

    out.clear();
    out.reserve(static_cast<std::size_t>(offset));
    out.insert(out.end(), kMagic, kMagic + 4);
    put_le(out, kVersion, 4);
    put_le(out, items.size(), 4);
    put_le(out, dir_size, 4);
    put_le(out, fnv1a(dir.data(), dir.size()), 4);
    out.insert(out.end(), dir.begin(), dir.end());
    for (const Pack_item& it : items) out.insert(out.end(), it.data.begin(), it.data.end());
    // Comes last because both checksums are taken over the plain bytes. The header itself stays
    // unchanged.
    apply_keystream(key, kHeaderSize, out.data() + kHeaderSize, out.size() - kHeaderSize);
    return true;
}

// Unlike the entries inside it, the folder itself may be a link, since stat follows it.
bool collect_folder(const std::string& folder, std::vector<Pack_item>& items, std::string& error) {
    items.clear();
    struct stat st{};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = "not a folder: " + folder;
        return false;
    }
    return walk(folder, "", items, error);
}

bool pack_folder(const std::string& folder, const std::wstring& key, const std::string& out_path,
                 std::string& error) {
    std::vector<Pack_item> items;
    if (!collect_folder(folder, items, error)) return false;
    std::vector<std::uint8_t> bytes;
    if (!pack(items, key_bytes(key), bytes, error)) return false;
    // Written beside and renamed, so a failed run never leaves half an archive under the real name.
    std::string tmp = out_path + ".part";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        error = "cannot write " + tmp;
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write; it
    // can also fail itself when it flushes the last bytes.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), out_path.c_str()) != 0) {
        std::remove(tmp.c_str());
        error = "cannot write " + out_path;
        return false;
    }
    return true;
}

}  // namespace plat::arc
