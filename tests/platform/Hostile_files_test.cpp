// Small hostile files, as a player's damaged or doctored game folder may hold them: each is refused
// (or cut) with one debug line that names the file and says why, and none makes us allocate more
// than the bound of its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Gfx.h"
#include "platform/Mdl.h"
#include "platform/Snd.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOSTILE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HOSTILE_ASAN 1
#endif
#ifdef HOSTILE_ASAN
// The sanitizer runtime's hook for every allocation (declared here: g++ ships no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void*, std::size_t),
                                                         void (*on_free)(const volatile void*));
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

// The largest single allocation made while watching: under the sanitizer every malloc passes here.
std::atomic<bool> watching{false};
std::atomic<std::size_t> largest{0};
std::atomic<std::size_t> count_from{~std::size_t{0}};  // allocations of at least this size are counted
std::atomic<int> counted{0};

#ifdef HOSTILE_ASAN
void on_malloc(const volatile void*, std::size_t size) {
    if (!watching.load(std::memory_order_relaxed)) return;
    if (size >= count_from.load(std::memory_order_relaxed)) ++counted;
    std::size_t seen = largest.load(std::memory_order_relaxed);
    while (size > seen && !largest.compare_exchange_weak(seen, size)) {
    }
}
void on_free(const volatile void*) {}
const bool hooked = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free) != 0;
#else
const bool hooked = false;
#endif

void put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void put32be(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * (3 - i)));
}
Bytes text(const std::string& s) { return {s.begin(), s.end()}; }

// A BMP info header declaring w x h at 8 bits with run-length data: a few bytes of runs.
Bytes bmp_rle(std::uint32_t w, std::uint32_t h) {
    Bytes b(54 + 4 * 2 + 6, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    put32(b, 10, 54 + 8);
    put32(b, 14, 40);
    put32(b, 18, w);
    put32(b, 22, h);
    put16(b, 26, 1);
    put16(b, 28, 8);
    put32(b, 30, 1);  // RLE8
    put32(b, 46, 2);  // two palette entries
    const std::uint8_t runs[6] = {255, 1, 255, 1, 0, 1};  // two runs, then the end of the picture
    std::copy(runs, runs + 6, b.begin() + 62);
    return b;
}

// A PNG whose header declares w x h; its data chunk is junk, so only the header can be read.
Bytes png_declaring(std::uint32_t w, std::uint32_t h) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr(25, 0);
    put32be(ihdr, 0, 13);
    std::memcpy(&ihdr[4], "IHDR", 4);
    put32be(ihdr, 8, w);
    put32be(ihdr, 12, h);
    ihdr[16] = 8;  // bit depth
    ihdr[17] = 6;  // RGBA
    // CRC of type and data.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 4; i < 21; ++i) {
        crc ^= ihdr[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    put32be(ihdr, 21, ~crc);
    b.insert(b.end(), ihdr.begin(), ihdr.end());
    const Bytes tail = {0, 0, 0, 4, 'I', 'D', 'A', 'T', 1, 2, 3, 4, 0, 0, 0, 0,
                        0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
}

Bytes jpeg_declaring(std::uint16_t w, std::uint16_t h) {
    return {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h),
            static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w), 1, 1, 0x11, 0, 0xFF, 0xD9};
}

// A WAV whose format chunk claims more bytes than the whole file.
Bytes wav_huge_format() {
    Bytes b = text("RIFF....WAVEfmt ....");
    put32(b, 4, 0x7FFFFFF0u);
    put32(b, 16, 0x7FFFFF00u);
    b.resize(60, 0);
    return b;
}

Bytes mqo(const std::string& body) {
    return text("Metasequoia Document\nFormat Text Ver 1.0\n\n" + body);
}

class Hostile_files : public ::testing::Test {
protected:
    std::string root;
    void SetUp() override {
        char tmpl[] = "/tmp/hostile_files_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        test_control::Set_game_root(root);
        test_control::Clear_debug_log();
    }
    void TearDown() override {
        watching = false;
        test_control::Set_game_root(".");
        test_control::Clear_debug_log();
        std::filesystem::remove_all(root);
    }
    void write(const std::string& rel, const Bytes& data) const {
        const auto p = std::filesystem::path(root) / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
};

enum class Loader { Picture, Sound, Model };

TEST_F(Hostile_files, EachIsRefusedWithOneLineAndBoundedMemory) {
    constexpr std::size_t MB = 1u << 20;
    const struct {
        const char* file;
        Bytes bytes;
        Loader loader;
        const wchar_t* why;        // the part of the line after the file name
        std::size_t largest_alloc;  // the most one allocation may take while it is refused
    } cases[] = {
        // 8192 x 8192 is inside the side limit but four times the pixel limit.
        {"dat/a.bmp", bmp_rle(8192, 8192), Loader::Picture, L"BMP: size 8192 x 8192 refused", 1 * MB},
        {"dat/b.bmp", bmp_rle(4097, 4096), Loader::Picture, L"BMP: size 4097 x 4096 refused", 1 * MB},
        {"dat/c.png", png_declaring(8192, 8192), Loader::Picture, L"PNG: size 8192 x 8192 refused", 1 * MB},
        {"dat/d.png", png_declaring(16384, 1), Loader::Picture, L"PNG header", 1 * MB},
        {"dat/e.jpg", jpeg_declaring(8192, 8192), Loader::Picture, L"JPEG: size 8192 x 8192 refused", 1 * MB},
        {"dat/f.wav", wav_huge_format(), Loader::Sound, L"WAV: a chunk runs past the end of the file", 1 * MB},
        {"dat/g.ogg", {}, Loader::Sound, L"empty file", 1 * MB},
        {"dat/h.ogg", text("OggS not really"), Loader::Sound, L"not Ogg Vorbis audio, or damaged", 1 * MB},
        {"dat/i.mqo", mqo("Object \"o\" {\n\tvertex 10000000 {\n\t\t0 0 0\n\t}\n}\nEof\n"), Loader::Model,
         L"line 5: it claims more vertices than a model may have", 1 * MB},
        {"dat/j.mqo", mqo("Object \"o\" {\n\tvertex 3 {\n\t\t0 0 0\n\t\t1 0"), Loader::Model,
         L"line 7: a damaged vertex line", 1 * MB},
        {"dat/k.mqo", mqo("Object \"o\" {\n\tvertex 3 {\n\t\t0 0 0\n"), Loader::Model,
         L"line 6: the file ends inside a vertex list", 1 * MB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        write(c.file, c.bytes);
        const std::wstring name(c.file, c.file + std::strlen(c.file));
        test_control::Clear_debug_log();
        largest = 0;
        watching = true;
        int h = -1;
        switch (c.loader) {
            case Loader::Picture: h = Gfx_Load_image(name.c_str(), 0); break;
            case Loader::Sound: h = Snd_Load(name.c_str(), 1, -1); break;
            case Loader::Model: h = Mdl_Load(name.c_str()); break;
        }
        watching = false;
        EXPECT_EQ(h, -1);
        const auto lines = test_control::Debug_lines();
        ASSERT_EQ(lines.size(), 1u);
        const std::wstring kind = c.loader == Loader::Picture ? L"picture " : c.loader == Loader::Sound ? L"sound " : L"model ";
        EXPECT_EQ(lines[0].rfind(kind + name + L": ", 0), 0u) << std::string(lines[0].begin(), lines[0].end());
        EXPECT_NE(lines[0].find(c.why), std::wstring::npos) << std::string(lines[0].begin(), lines[0].end());
        if (hooked) {
            EXPECT_LE(largest.load(), c.largest_alloc);
        }
    }
}

// A picture at the pixel limit still loads, and what it allocates is its own pixels once: the
// converted pixels go straight into the picture, with no full-size copy between.
TEST_F(Hostile_files, PictureAtTheLimitAllocatesItsPixelsOnce) {
    constexpr std::size_t picture = std::size_t{4096} * 4096 * 4;
    write("dat/big.bmp", bmp_rle(4096, 4096));
    largest = 0;
    counted = 0;
    count_from = picture;
    watching = true;
    const int h = Gfx_Load_image(L"dat/big.bmp", 0);
    watching = false;
    count_from = ~std::size_t{0};
    ASSERT_NE(h, -1) << (test_control::Debug_lines().empty()
                             ? std::string()
                             : std::string(test_control::Debug_lines()[0].begin(), test_control::Debug_lines()[0].end()));
    int w = 0, hh = 0;
    Gfx_Get_size(h, &w, &hh);
    EXPECT_EQ(w, 4096);
    EXPECT_EQ(hh, 4096);
    if (hooked) {
        EXPECT_EQ(largest.load(), picture);
        EXPECT_EQ(counted.load(), 1);
    }
    Sys_Delete_handle(h);
}

}  // namespace
