// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Arc_fuzz <corpus folder>
// Archive reader against any byte sequence. The first input byte picks the form:
// odd = the bytes are an archive as stored; even = the rest is an archive whose part after the
// header is given decoded, and its directory check is filled in, so the structure checks behind
// the check are reached as well.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/detail/Archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const std::vector<std::uint8_t> key = plat::arc::key_bytes(L"fuzz key");
    std::vector<std::uint8_t> b(data + 1, data + size);
    if ((data[0] & 1) == 0 && b.size() >= plat::arc::kHeaderSize) {
        std::uint32_t dir = b[12] | (b[13] << 8) | (b[14] << 16) | (static_cast<std::uint32_t>(b[15]) << 24);
        std::size_t avail = b.size() - plat::arc::kHeaderSize;
        std::uint32_t check = plat::arc::fnv1a(b.data() + plat::arc::kHeaderSize, dir < avail ? dir : avail);
        for (int i = 0; i < 4; ++i) b[16 + i] = static_cast<std::uint8_t>(check >> (8 * i));
        plat::arc::apply_keystream(key, plat::arc::kHeaderSize, b.data() + plat::arc::kHeaderSize, avail);
    }
    std::string error;
    auto a = plat::arc::Archive::open_memory(std::move(b), key, error);
    if (!a) return 0;
    std::vector<std::uint8_t> out;
    for (const plat::arc::Entry& e : a->entries()) {
        a->read(e, out, error);
        a->find(e.name);
    }
    a->find("img/a.png");
    a->find("IMG/A.PNG");
    return 0;
}
