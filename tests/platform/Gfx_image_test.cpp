/*
 * Loads, cuts, saves, captures and filters pictures and checks the results texel by texel. The
 * file tests write their own pictures into a scratch folder, make it the game folder and load them
 * back through the Gfx calls, so each expected texel is known beforehand. The damaged-picture test
 * starts from files that load and changes single bytes, sizes or lengths, which ties a failure to
 * that one change. The screen tests need no game folder: they draw into the frame, copy it into
 * images and compare those, in the last test with a floating-point model that repeats each draw.
 * Loading mode, held loads and the game folder are global, so the file tests put them back when
 * they end.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Gfx_test_util.h"
#include "platform/Sys.h"

using namespace gfx_test;
namespace fs = std::filesystem;

namespace {

// Picture files written for the test in a scratch folder that serves as the game folder.
class Gfx_files : public ::testing::Test {
protected:
    // The scratch folder, with the pictures in its "img" subfolder.
    fs::path dir;
    // The game folder in force before the test, kept so that TearDown can restore it.
    std::string old_root;
    void SetUp() override {
        reset_state();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("gfx_test_" + std::to_string(getpid()));
        fs::create_directories(dir / "img");
        old_root = plat::game_root();
        test_control::Set_game_root(dir.string());
    }
    void TearDown() override {
        // The order matters: background loading goes off and held loads are let go before they are
        // finished, and only then do the game folder change and the files disappear, so no load is
        // left that still wants to read them.
        Sys_Set_async_load(0);
        test_control::Hold_loads(false);
        test_control::Finish_loads();
        test_control::Set_game_root(old_root);
        fs::remove_all(dir);
        reset_state();
    }
    // Writes w x h texels (0xAARRGGBB) as "img/<name>" in the given format.
    void write(const std::string& name, int w, int h, const std::vector<std::uint32_t>& px) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // A fatal failure only leaves this helper and the calling test carries on, so a failed
        // write also shows up there as a picture that does not load.
        ASSERT_NE(s, nullptr);
        // Copied row by row because a surface's rows may be longer in memory than w texels. The
        // pitch gives their real distance in bytes.
        for (int y = 0; y < h; ++y)
            std::copy(px.begin() + y * w, px.begin() + (y + 1) * w,
                      reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch));
        const std::string path = (dir / "img" / name).string();
        int rc = -1;
        if (name.ends_with(".png")) {
            rc = IMG_SavePNG(s, path.c_str());
        } else if (name.ends_with(".jpg")) {
            rc = IMG_SaveJPG(s, path.c_str(), 95);
        } else {
            // Converting to 24 bits drops the alpha, so the BMP holds only colours and has to load
            // as opaque.
            SDL_Surface* rgb24 = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
            rc = SDL_SaveBMP(rgb24, path.c_str());
            SDL_FreeSurface(rgb24);
        }
        SDL_FreeSurface(s);
        ASSERT_EQ(rc, 0) << SDL_GetError();
    }
    // A file that cannot be opened gives an empty vector, not an error.
    std::vector<std::uint8_t> read_bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(Gfx_files, DecodesPngWithAlphaBmpAndJpeg) {
    const std::vector<std::uint32_t> px = {0xFFFF0000, 0x8000FF00, 0x00000000, 0xFF123456, 0x40FFFFFF, 0xFF0000FF};
    write("a.png", 3, 2, px);
    write("a.bmp", 3, 2, px);
    // One flat colour, because JPEG is lossy and sharp changes between texels would drift much
    // further than the tolerance of 6.
    write("a.jpg", 3, 2, std::vector<std::uint32_t>(6, 0xFF3080C0));
    const int png = Gfx_Load_image(L"img/a.png", 0), bmp = Gfx_Load_image(L"img/a.bmp", 0),
              jpg = Gfx_Load_image(L"img/a.jpg", 0);
    ASSERT_GT(png, 0);
    ASSERT_GT(bmp, 0);
    ASSERT_GT(jpg, 0);
    int w = 0, h = 0;
    EXPECT_EQ(Gfx_Get_size(png, &w, &h), 0);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(texel(png, i % 3, i / 3), px[i]) << i;
        // Texel 0x8000FF00, for example, has to come back from the BMP as 0xFF00FF00, while the
        // PNG keeps its 0x80.
        EXPECT_EQ(texel(bmp, i % 3, i / 3), px[i] | 0xFF000000u) << i;  // no alpha: opaque
        EXPECT_LE(channel_diff(texel(jpg, i % 3, i / 3), 0xFF3080C0), 6) << i;
    }
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the load on the next line.
    std::ofstream(dir / "img" / "junk.png") << "not a picture";
    EXPECT_EQ(Gfx_Load_image(L"img/junk.png", 0), -1);
}

namespace damaged {

// The CRC that PNG uses, worked out bit by bit without a table.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0u - (c & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}
// Writes four bytes, highest first, as PNG stores its numbers: 8193 becomes 00 00 20 01. The
// vector must already reach to at + 4.
void put_be32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
// Recomputes the CRC of the chunk that starts (with its length) at `at`.
void fix_crc(std::vector<std::uint8_t>& b, std::size_t at) {
    // A chunk is a 4-byte length, a 4-byte type, the data and the CRC. The length counts the data
    // alone, but the CRC covers type and data, hence len + 4 bytes from at + 4. For IHDR at offset
    // 8 with length 13, the CRC lands at 29 and the next chunk starts at 33.
    const std::uint32_t len = (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
    put_be32(b, at + 8 + len, crc32(b.data() + at + 4, len + 4));
}
// A cHRM chunk right after IHDR (offset 33), as in the file that froze the old decoder.
std::vector<std::uint8_t> with_chrm(std::vector<std::uint8_t> png) {
    // 12 bytes for length, type and CRC, and 32 for eight 4-byte values.
    std::vector<std::uint8_t> c(12 + 32, 0);
    put_be32(c, 0, 32);
    c[4] = 'c', c[5] = 'H', c[6] = 'R', c[7] = 'M';
    for (int i = 0; i < 8; ++i) put_be32(c, 8 + 4 * i, 31270u + 1000u * i);
    // Has to come after the values are filled in, since the CRC covers them.
    fix_crc(c, 0);
    png.insert(png.begin() + 33, c.begin(), c.end());
    return png;
}
// Finds the JPEG frame header (SOF0-SOF2).
std::size_t jpeg_sof(const std::vector<std::uint8_t>& b) {
    // Starts behind the two bytes of the start marker. The bound keeps the size fields, up to
    // offset i + 8, inside the data. A result of 0 means not found and cannot be mistaken for a
    // hit, as the search begins at 2.
    for (std::size_t i = 2; i + 9 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] >= 0xC0 && b[i + 1] <= 0xC2) return i;
    return 0;
}

}  // namespace damaged

// Every damaged picture fails fast, with -1 and one debug line, whatever its kind of damage.
TEST_F(Gfx_files, DamagedPicturesFailFastWithOneMessage) {
    using namespace damaged;
    // Scattered colours keep the files from compressing to almost nothing, so there is enough
    // picture data to cut and damage.
    std::vector<std::uint32_t> px(40 * 30);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    write("g.png", 40, 30, px);
    write("g.jpg", 40, 30, px);
    write("g.bmp", 40, 30, px);
    const auto png = with_chrm(read_bytes(dir / "img" / "g.png"));
    const auto jpg = read_bytes(dir / "img" / "g.jpg");
    const auto bmp = read_bytes(dir / "img" / "g.bmp");
    // The inserted chunk ends at byte 33 + 44 = 77. With more than 120 bytes, the cut at half the
    // size plus 20 falls at 80 or later, behind that chunk.
    ASSERT_GT(png.size(), 120u);
    const std::size_t sof = jpeg_sof(jpg);
    ASSERT_GT(sof, 0u);
    using Bytes = std::vector<std::uint8_t>;
    // These helpers take or make a copy, so each case starts again from the undamaged bytes.
    auto cut = [](Bytes b, std::size_t n) {
        b.resize(n);
        return b;
    };
    auto png_size = [&](std::uint32_t w, std::uint32_t h) {
        Bytes b = png;
        // Width and height are the first fields of IHDR, behind the 8-byte signature and the
        // chunk's length and type. The CRC is redone afterwards so that the size is what is wrong
        // with the file and not the checksum.
        put_be32(b, 16, w);
        put_be32(b, 20, h);
        fix_crc(b, 8);
        return b;
    };
    auto jpg_size = [&](int w, int h) {
        Bytes b = jpg;
        // In a JPEG frame header the height comes before the width, each as two bytes with the
        // high one first: 16000 is 0x3E, 0x80.
        b[sof + 5] = static_cast<std::uint8_t>(h >> 8), b[sof + 6] = static_cast<std::uint8_t>(h);
        b[sof + 7] = static_cast<std::uint8_t>(w >> 8), b[sof + 8] = static_cast<std::uint8_t>(w);
        return b;
    };
    // BMP stores width and height as signed little-endian numbers at offsets 18 and 22, and memcpy
    // relies on the host using the same byte order. A negative height means that the rows run from
    // top to bottom.
    auto bmp_size = [&](std::int32_t w, std::int32_t h) {
        Bytes b = bmp;
        std::memcpy(b.data() + 18, &w, 4);
        std::memcpy(b.data() + 22, &h, 4);
        return b;
    };
    auto flip = [](Bytes b, std::size_t at) {
        // XOR with a value other than 0 changes the byte whatever it was.
        b[at] ^= 0x55;
        return b;
    };
    struct Case {
        const char* what;
        const char* ext;
        Bytes bytes;
    };
    // The offsets are chosen by structure. Byte 30 lies in the CRC of IHDR (29 to 32) and 33 + 40
    // = 73 is the first CRC byte of cHRM. IEND is the last 12 bytes of a PNG, and a JPEG ends in a
    // 2-byte marker. A picture of 16000 x 16000 would take about 1 GB at 4 bytes a texel, and
    // 60000 x 60000 is 3600000000 texels, more than a signed 32-bit number holds.
    const Case cases[] = {
        {"png cut in the signature", "png", cut(png, 5)},
        {"png cut in IHDR", "png", cut(png, 20)},
        {"png cut after IHDR", "png", cut(png, 33)},
        {"png cut at 60 bytes (in cHRM)", "png", cut(png, 60)},
        {"png cut in its data", "png", cut(png, png.size() / 2 + 20)},
        {"png cut before IEND", "png", cut(png, png.size() - 12)},
        {"png cut in IEND", "png", cut(png, png.size() - 1)},
        {"png bad IHDR CRC", "png", flip(png, 30)},
        {"png bad cHRM CRC", "png", flip(png, 33 + 40)},
        {"png bad data", "png", flip(png, png.size() - 30)},
        {"png 16000 x 16000", "png", png_size(16000, 16000)},
        {"png 60000 x 60000", "png", png_size(60000, 60000)},
        {"png 8193 x 1", "png", png_size(8193, 1)},
        {"png 0 x 30", "png", png_size(0, 30)},
        {"png wrong magic", "png", flip(png, 1)},
        {"jpeg cut in its header", "jpg", cut(jpg, sof + 4)},
        {"jpeg cut in its data", "jpg", cut(jpg, jpg.size() / 2 + 100)},
        {"jpeg cut before the end marker", "jpg", cut(jpg, jpg.size() - 2)},
        {"jpeg 16000 x 16000", "jpg", jpg_size(16000, 16000)},
        {"jpeg 60000 x 60000", "jpg", jpg_size(60000, 60000)},
        {"jpeg 0 x 30", "jpg", jpg_size(0, 30)},
        {"jpeg wrong magic", "jpg", flip(jpg, 1)},
        {"bmp cut in its header", "bmp", cut(bmp, 20)},
        {"bmp cut in its rows", "bmp", cut(bmp, bmp.size() - 10)},
        {"bmp 16000 x 16000", "bmp", bmp_size(16000, 16000)},
        {"bmp 60000 x -60000", "bmp", bmp_size(60000, -60000)},
        {"bmp 0 x 30", "bmp", bmp_size(0, 30)},
        {"empty", "png", Bytes{}},
    };
    for (const Case& c : cases) {
        const std::string name = std::string("bad.") + c.ext;
        // Cases with the same extension reuse one file name. Opening the stream empties the file,
        // so nothing of a longer case before it stays behind a shorter one.
        std::ofstream(dir / "img" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()),
                   static_cast<std::streamsize>(c.bytes.size()));
        // Cleared for each case, so the count of one line below belongs to this load alone.
        test_control::Clear_debug_log();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Gfx_Load_image(plat::from_utf8("img/" + name).c_str(), 0), -1) << c.what;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The limit is far above what refusing a small file takes, and is there to catch a decoder
        // that hangs or starts filling a huge picture.
        EXPECT_LT(ms, 500.0) << c.what;
        EXPECT_EQ(test_control::Debug_lines().size(), 1u) << c.what;
    }
    // The undamaged files still load.
    for (const char* ok : {"img/g.png", "img/g.jpg", "img/g.bmp"})
        EXPECT_GT(Gfx_Load_image(plat::from_utf8(ok).c_str(), 0), 0) << ok;
}

TEST_F(Gfx_files, TilesAreCutLeftToRightThenDown) {
    // A 4 x 2 grid of 2 x 2 tiles, tile i filled with colour 0xFF0000i0.
    std::vector<std::uint32_t> px(8 * 4);
    // Texel (5, 2) is in tile (2 / 2) * 4 + 5 / 2 = 6 and gets blue 0x60.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) px[y * 8 + x] = 0xFF000000u | static_cast<std::uint32_t>(((y / 2) * 4 + x / 2) << 4);
    write("t.png", 8, 4, px);
    int out[8];
    // Asks for 6 of the 8 tiles in the grid, so the second row is used only in part. Tile 5 starts
    // at (2, 2), which shows that the count wraps after 4.
    ASSERT_EQ(Gfx_Load_tiles(L"img/t.png", 6, 4, 2, 2, 2, out), 0);
    for (int i = 0; i < 6; ++i) {
        ASSERT_GT(out[i], 0);
        int w = 0, h = 0;
        Gfx_Get_size(out[i], &w, &h);
        EXPECT_EQ(w, 2);
        EXPECT_EQ(h, 2);
        EXPECT_EQ(texel(out[i], 1, 1), 0xFF000000u | static_cast<std::uint32_t>(i << 4)) << i;
    }
    // Released one by one, the others stay.
    EXPECT_EQ(Sys_Delete_handle(out[0]), 0);
    // The tiles come from one picture file, and releasing the first handle must not take the
    // texels away from the others.
    EXPECT_EQ(texel(out[5], 0, 0), 0xFF000050u);

    struct Bad {
        const wchar_t* path;
        int count, across, down, w, h;
    };
    // In order: a missing file, 9 tiles from a grid of 4 x 2 = 8, tiles of 3 x 3 that would need
    // 12 x 6 texels from a picture of 8 x 4, and a grid with no columns.
    const Bad bad[] = {{L"img/none.png", 4, 4, 2, 2, 2}, {L"img/t.png", 9, 4, 2, 2, 2}, {L"img/t.png", 4, 4, 2, 3, 3},
                       {L"img/t.png", 4, 0, 2, 2, 2}};
    for (const Bad& b : bad) {
        int o[9];
        // Filled with 7 first, so that each -1 below is known to be written by the failed call.
        std::fill(std::begin(o), std::end(o), 7);
        EXPECT_EQ(Gfx_Load_tiles(b.path, b.count, b.across, b.down, b.w, b.h, o), -1);
        for (int i = 0; i < b.count; ++i) EXPECT_EQ(o[i], -1);
    }
}

TEST_F(Gfx_files, BackgroundLoadsArePendingButMissingFilesFailAtOnce) {
    write("p.png", 2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFF));
    Sys_Set_async_load(1);
    // Holding the loads keeps them pending for as long as the checks need, whatever the speed of
    // the loading.
    test_control::Hold_loads(true);
    EXPECT_EQ(Gfx_Load_image(L"img/missing.png", 0), -1);
    int tiles[2] = {0, 0};
    EXPECT_EQ(Gfx_Load_tiles(L"img/missing.png", 2, 2, 1, 1, 1, tiles), -1);
    EXPECT_EQ(tiles[0], -1);
    const int h = Gfx_Load_image(L"img/p.png", 0);
    // The handle is valid at once although its picture is not there yet. Until it is, drawing and
    // asking for the size return -1 and the frame stays black.
    ASSERT_GT(h, 0);
    ASSERT_EQ(Gfx_Load_tiles(L"img/p.png", 2, 2, 1, 1, 1, tiles), 0);
    EXPECT_EQ(Sys_Is_loading(h), 1);
    EXPECT_EQ(Sys_Is_loading(tiles[1]), 1);
    EXPECT_EQ(Gfx_Draw_image(0, 0, h, 1), -1);
    EXPECT_EQ(Gfx_Draw_rotated_f(5, 5, 1, 0, tiles[1], 1, 0), -1);
    EXPECT_EQ(Gfx_Get_size(h, nullptr, nullptr), -1);
    EXPECT_EQ(rgb(0, 0), 0u);
    // Letting go comes before finishing: the loads were held back and have to be able to run.
    test_control::Hold_loads(false);
    test_control::Finish_loads();
    EXPECT_EQ(Sys_Is_loading(h), 0);
    EXPECT_EQ(Sys_Async_count(), 0);
    EXPECT_EQ(Gfx_Draw_image(0, 0, h, 1), 0);
    // The same handles that were refused above now draw. No second load call is needed.
    EXPECT_EQ(Gfx_Draw_image(4, 0, tiles[1], 1), 0);
    EXPECT_EQ(rgb(1, 1), 0xFFFFFFu);
    EXPECT_EQ(rgb(4, 0), 0xFFFFFFu);
}

TEST_F(Gfx_files, SavesJpegOfTheTargetAreaAtTheGivenQuality) {
    // Noise, so that the quality shows in the size.
    const int t = Gfx_Make_target(32, 16, 0);
    ASSERT_EQ(Gfx_Set_target(t), 0);
    std::uint32_t seed = 1;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            // A number generator with a fixed seed, so the noise is the same in each run. The
            // lowest 8 bits are dropped.
            seed = seed * 1103515245u + 12345u;
            Gfx_Draw_box(x, y, x + 1, y + 1, static_cast<int>((seed >> 8) & 0xFFFFFF), 1);
        }
    // A flat corner over the noise gives one place whose colour survives the compression well
    // enough to compare, here at (3, 3) within 12.
    Gfx_Draw_box(0, 0, 8, 8, 0x20C040, 1);
    const fs::path hi = dir / "hi.jpg", lo = dir / "lo.jpg";
    EXPECT_EQ(Gfx_Save_jpeg(0, 0, 32, 16, plat::from_utf8(hi.string()).c_str(), 95), 0);
    EXPECT_EQ(Gfx_Save_jpeg(0, 0, 32, 16, plat::from_utf8(lo.string()).c_str(), 10), 0);
    EXPECT_LT(fs::file_size(lo), fs::file_size(hi));
    auto img = plat::decode_image(read_bytes(hi));
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 32);
    EXPECT_EQ(img->h, 16);
    EXPECT_LE(channel_diff(img->at(3, 3), 0xFF20C040), 12);
    // Overwrites, and a sub-area of the target.
    EXPECT_EQ(Gfx_Save_jpeg(0, 0, 8, 8, plat::from_utf8(hi.string()).c_str(), 80), 0);
    img = plat::decode_image(read_bytes(hi));
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 8);
    Gfx_Set_target(GFX_BACK_BUFFER);
    // The folders in this path do not exist, and the call has to fail without making them a
    // condition for the caller to check first.
    EXPECT_EQ(Gfx_Save_jpeg(0, 0, 8, 8, plat::from_utf8((dir / "no" / "such" / "x.jpg").string()).c_str(), 80), -1);
}

// The tests below work on the frame and on images in memory, so this fixture only resets the
// drawing state.
class Gfx_screen : public ::testing::Test {
protected:
    void SetUp() override { reset_state(); }
    void TearDown() override { reset_state(); }
};

TEST_F(Gfx_screen, GrabSeesThisFrameAndPresentKeepsTheBackBuffer) {
    Gfx_Draw_box(10, 10, 12, 12, 0x112233, 1);
    const int cap = Gfx_Make_image(4, 4);
    ASSERT_GT(cap, 0);
    // The area starts one pixel up and left of the box, so frame pixel (10, 10) becomes texel (1,
    // 1), and the box fills the middle 2 x 2 of the 4 x 4 image with black around it.
    ASSERT_EQ(Gfx_Grab_screen(9, 9, 13, 13, cap, 1), 0);
    EXPECT_EQ(texel(cap, 0, 0), 0xFF000000u);
    EXPECT_EQ(texel(cap, 1, 1), 0xFF112233u);
    EXPECT_EQ(texel(cap, 2, 2), 0xFF112233u);
    EXPECT_EQ(texel(cap, 3, 3), 0xFF000000u);
    // After presenting, an Update that runs before the next clear still sees the presented frame.
    ASSERT_EQ(Gfx_Present(), 0);
    const int again = Gfx_Make_image(640, 480);
    ASSERT_EQ(Gfx_Grab_screen(0, 0, 640, 480, again, 1), 0);
    EXPECT_EQ(texel(again, 11, 11), 0xFF112233u);
    ASSERT_EQ(Gfx_Clear_screen(), 0);
    EXPECT_EQ(rgb(11, 11), 0u);
    // A capture drawn back with transparency is opaque, even when taken from a see-through image.
    const int glass = Gfx_Make_target(2, 2, 1);
    Gfx_Set_target(glass);
    const int from_glass = Gfx_Make_image(2, 2);
    Gfx_Grab_screen(0, 0, 2, 2, from_glass, 1);
    Gfx_Set_target(GFX_BACK_BUFFER);
    EXPECT_EQ(texel(from_glass, 1, 1) >> 24, 0xFFu);
    Gfx_Draw_box(0, 0, 2, 2, 0xFFFFFF, 1);
    Gfx_Draw_image(0, 0, from_glass, 1);
    // Black shows that the capture covers the white box. Had it kept the alpha 0 of its source,
    // the white would still be there.
    EXPECT_EQ(rgb(0, 0), 0u);
}

TEST_F(Gfx_screen, DerivedImagesShareAndOutliveTheirSource) {
    const int cap = Gfx_Make_image(40, 44);  // a 20 x 23 grid of 2 x 2 tiles reaches below it
    Gfx_Draw_box(2, 4, 4, 6, 0xABCDEF, 1);
    Gfx_Grab_screen(0, 0, 40, 44, cap, 1);
    const int tile = Gfx_Derive_image(2, 4, 2, 2, cap);
    ASSERT_GT(tile, 0);
    // 42 + 2 = 44 just fits the height. Of the refused ones below, 39 + 2 = 41 goes past the width
    // of 40.
    EXPECT_GT(Gfx_Derive_image(0, 42, 2, 2, cap), 0);  // the last row inside
    EXPECT_EQ(Gfx_Derive_image(0, 44, 2, 2, cap), -1);
    EXPECT_EQ(Gfx_Derive_image(-1, 0, 2, 2, cap), -1);
    EXPECT_EQ(Gfx_Derive_image(39, 0, 2, 2, cap), -1);
    EXPECT_EQ(Gfx_Derive_image(0, 0, 0, 2, cap), -1);
    // Its offset counts from the tile, so it is texel (3, 5) of the capture, still inside the
    // coloured box.
    const int inner = Gfx_Derive_image(1, 1, 1, 1, tile);  // derived from a derived image
    EXPECT_EQ(Sys_Delete_handle(cap), 0);
    // Clears the box from the frame, so the colour read next can only come from the tile, whose
    // source handle has been deleted.
    Gfx_Clear_screen();
    EXPECT_EQ(Gfx_Draw_image(100, 100, tile, 1), 0);
    EXPECT_EQ(rgb(101, 101), 0xABCDEFu);
    EXPECT_EQ(texel(inner, 0, 0), 0xFFABCDEFu);
    int w = 0, h = 0;
    Gfx_Get_size(tile, &w, &h);
    // Both sizes in one number: 22 means 2 wide and 2 high.
    EXPECT_EQ(w * 10 + h, 22);
}

TEST_F(Gfx_screen, BlurSpreadsInPlaceAndAccumulates) {
    // An odd size has a true middle, so the single white pixel at (10, 10) has 10 texels on each
    // side to spread into.
    const int img = Gfx_Make_image(21, 21);
    Gfx_Draw_box(10, 10, 11, 11, 0xFFFFFF, 1);
    Gfx_Grab_screen(0, 0, 21, 21, img, 1);
    EXPECT_EQ(Gfx_Filter_image(img, 1, 8, 0), 0);  // strength 0 leaves it
    EXPECT_EQ(texel(img, 10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(Gfx_Filter_image(img, 2, 8, 50), -1);  // only the Gaussian exists
    // A blur moves brightness around without adding any, so the total has to stay near the 255 of
    // the one white pixel. The margin of 30 allows for rounding in each of the many faint texels.
    const auto sum = [&] {
        int s = 0;
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x) s += static_cast<int>(texel(img, x, y) & 0xFF);
        return s;
    };
    // Counts the texels that are not black, as a measure of how far the blur has spread.
    const auto lit = [&] {
        int n = 0;
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x) n += (texel(img, x, y) & 0xFF) != 0;
        return n;
    };
    ASSERT_EQ(Gfx_Filter_image(img, 1, 8, 30), 0);
    const int lit1 = lit();
    const std::uint32_t centre1 = texel(img, 10, 10) & 0xFF, side1 = texel(img, 13, 10) & 0xFF;
    EXPECT_LT(centre1, 255u);
    EXPECT_GT(side1, 0u);
    // Columns 13 and 7 are both 3 from the middle, and the next check compares a row at the same
    // distance.
    EXPECT_EQ(texel(img, 13, 10) & 0xFF, texel(img, 7, 10) & 0xFF);  // symmetric
    EXPECT_EQ(texel(img, 10, 13) & 0xFF, side1);
    EXPECT_EQ(texel(img, 0, 0) >> 24, 0xFFu);
    EXPECT_NEAR(sum(), 255, 30);
    // The second pass works on the result of the first, so the middle gets darker still and more
    // texels light up.
    ASSERT_EQ(Gfx_Filter_image(img, 1, 8, 30), 0);
    EXPECT_LT(texel(img, 10, 10) & 0xFF, centre1);
    EXPECT_GT(lit(), lit1);
    // A stronger argument blurs more in one go.
    const int a = Gfx_Make_image(21, 21), b = Gfx_Make_image(21, 21);
    // Filtering changed only the image. The frame still holds the sharp point, so both captures
    // start from the same picture.
    Gfx_Grab_screen(0, 0, 21, 21, a, 1);
    Gfx_Grab_screen(0, 0, 21, 21, b, 1);
    Gfx_Filter_image(a, 1, 8, 20);
    Gfx_Filter_image(b, 1, 8, 100);
    EXPECT_GT(texel(a, 10, 10) & 0xFF, texel(b, 10, 10) & 0xFF);
}

// A composed frame against a float model of the blend table (up to rounding).
TEST_F(Gfx_screen, ComposedFrameMatchesTheBlendFormulas) {
    struct F {
        double r, g, b;
    };
    std::vector<F> want(16 * 16, F{0, 0, 0});
    // Applies one draw to the model: c is the source colour, a the texel's alpha and v the blend
    // value, all from 0 to 1. It does not clip, so the rectangle has to lie within 16 x 16.
    const auto model_box = [&](int x1, int y1, int x2, int y2, F c, double a, int mode, double v) {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) {
                F& d = want[y * 16 + x];
                double* dc[3] = {&d.r, &d.g, &d.b};
                const double sc[3] = {c.r, c.g, c.b};
                for (int i = 0; i < 3; ++i) {
                    double& D = *dc[i];
                    const double s = sc[i];
                    switch (mode) {
                        case 0: D = s * a + D * (1 - a); break;
                        case 1: D = s * a * v + D * (1 - a * v); break;
                        case 2: D = std::min(1.0, D + s * a * v); break;
                        // At full weight this leaves s * (1 - D), so white turns the destination
                        // into its inverse.
                        case 9: D = D + (s * (1 - D) - D) * a * v; break;
                        case 10: D = (1 - s) * a * v + D * (1 - a * v); break;
                    }
                }
            }
    };
    const int sprite = picture(8, 8, std::vector<std::uint32_t>(64, 0xB4C08040));  // alpha 180
    Gfx_Draw_box(0, 0, 16, 16, 0x204080, 1);
    // Each Gfx draw is followed by the same draw on the model, with the same rectangle. The pairs
    // have to stay in step, since each blend starts from what the one before it left.
    model_box(0, 0, 16, 16, {0x20 / 255.0, 0x40 / 255.0, 0x80 / 255.0}, 1, 0, 1);
    Gfx_Set_blend(1, 200);
    Gfx_Draw_image(2, 2, sprite, 1);
    // The weight is 180/255 * 200/255 = 0.554, so red goes from 32 to 192 * 0.554 + 32 * 0.446,
    // about 121.
    model_box(2, 2, 10, 10, {0xC0 / 255.0, 0x80 / 255.0, 0x40 / 255.0}, 180 / 255.0, 1, 200 / 255.0);
    Gfx_Set_blend(2, 150);
    Gfx_Set_bright(255, 200, 100);
    Gfx_Draw_box(6, 0, 14, 12, 0x808080, 1);
    // The model knows no brightness, so it is multiplied into the source colour here: green is 128
    // * 200/255, about 100.
    model_box(6, 0, 14, 12, {0x80 / 255.0, 0x80 / 255.0 * 200 / 255.0, 0x80 / 255.0 * 100 / 255.0}, 1, 2, 150 / 255.0);
    // Brightness stays in force until it is changed, and would tint the white box that follows.
    Gfx_Set_bright(255, 255, 255);
    Gfx_Set_blend(9, 150);
    Gfx_Draw_box(4, 5, 16, 9, 0xFFFFFF, 1);
    model_box(4, 5, 16, 9, {1, 1, 1}, 1, 9, 150 / 255.0);
    Gfx_Set_blend(10, 100);
    Gfx_Draw_image(7, 7, sprite, 1);
    model_box(7, 7, 15, 15, {0xC0 / 255.0, 0x80 / 255.0, 0x40 / 255.0}, 180 / 255.0, 10, 100 / 255.0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const F& f = want[y * 16 + x];
            const auto q = [](double c) { return static_cast<std::uint32_t>(std::lround(c * 255)); };
            const std::uint32_t w = (q(f.r) << 16) | (q(f.g) << 8) | q(f.b);
            // At pixel (8, 8) all five draws overlap. The model rounds once, at the end, while the
            // frame may round at each draw, so up to 3 steps are allowed.
            EXPECT_LE(channel_diff(rgb(x, y), w), 3) << x << "," << y << std::hex << " got " << rgb(x, y) << " want " << w;
        }
}

}  // namespace
