/*
 * Builds small game folders and .vxd archives on disk and checks that the file readers see the
 * same data from either. The top folder of a path picks the archive: dat/a.txt is looked for as a
 * plain file first, then as a.txt inside dat.vxd. The tests read back through plat and Fio calls
 * and count debug lines to tell whether an archive was refused. An opened or refused archive is
 * remembered, so a test that replaces one under the same name must set the game root again before
 * reading.
 */
#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Files_fixture.h"
#include "platform/Fio.h"
#include "platform/Sys.h"
#include "platform/detail/Core.h"

namespace {

using files_test::bytes;
using files_test::utf16;
using plat::arc::Pack_item;

class Archives : public files_test::Game_folder {
protected:
    // The marker keeps a failed read apart from an empty file, which gives an empty vector.
    std::vector<std::uint8_t> read(const std::wstring& path) {
        std::vector<std::uint8_t> out;
        if (!plat::read_data_file(path, out)) return bytes("<missing>");
        return out;
    }
    // Counts by the word "archive" in the message text, so rewording those messages changes what
    // the tests see. The count covers the log since it was last cleared.
    int archive_lines() {
        int n = 0;
        for (const std::wstring& l : test_control::Debug_lines())
            if (l.find(L"archive") != std::wstring::npos) ++n;
        return n;
    }
};

// What a game reader sees of a text file: the lines, then the raw units.
std::vector<std::wstring> text_view(const wchar_t* path) {
    // The size goes in first, so a missing file still gives a view of one element that can be
    // compared.
    std::vector<std::wstring> seen;
    seen.push_back(std::to_wstring(Fio_Size(path)));
    int h = Fio_Open(path, 0);
    if (h == 0) return seen;
    // Shorter than the first line of long.txt, so the handling of an overlong line is compared
    // too.
    wchar_t buf[8];
    while (!Fio_Eof(h))
        if (Fio_Read_line(buf, 8, h) != -1) seen.emplace_back(buf);
    Sys_Close_handle(h);
    // Line reading has used up the first handle. The second pass lists each unit as a number,
    // which shows line ends and other units that the line view hides.
    h = Fio_Open(path, 0);
    std::wstring units;
    for (int c; (c = Fio_Read_char(h)) != 0xFFFF;) units += std::to_wstring(c) + L",";
    seen.push_back(units);
    Sys_Close_handle(h);
    return seen;
}

TEST_F(Archives, PackedFolderReadsLikeThePlainOne) {
    write("plain/dat/move_dat/e_move_kage_01.csv", utf16(u"\uFEFFhead\r\nhead2\r\n1,2,\"RAND\"\r\n@"));
    write("plain/dat/talk/long.txt", utf16(u"a line longer than eight\nshort\n\nend"));
    write("plain/dat/img/b000.png", bytes(std::string("\x89PNG\r\n\x1a\n\0\0", 10)));
    write("plain/dat/empty.txt", {});
    // This root gets nothing but dat.vxd, so whatever is read under it can only come from the
    // archive.
    std::filesystem::create_directories(root + "/packed");
    std::string error;
    ASSERT_TRUE(plat::arc::pack_folder(root + "/plain/dat", L"test key", root + "/packed/dat.vxd", error)) << error;

    const wchar_t* files[] = {L"dat/move_dat/e_move_kage_01.csv", L"dat/talk/long.txt", L"dat/img/b000.png",
                              L"dat/empty.txt", L"dat/none.txt"};
    // The same relative paths are read under both roots. dat/none.txt exists in neither, so a
    // missing file must look the same in both as well.
    for (const wchar_t* f : files) {
        test_control::Set_game_root(root + "/plain");
        auto plain_view = text_view(f);
        auto plain_bytes = read(f);
        test_control::Set_game_root(root + "/packed");
        EXPECT_EQ(text_view(f), plain_view) << plat::to_utf8(f);
        EXPECT_EQ(read(f), plain_bytes) << plat::to_utf8(f);
    }
    EXPECT_EQ(archive_lines(), 0);
    // The 24-character first line counts as one entry. If its tail came back in further pieces,
    // the view would be longer than 6.
    EXPECT_EQ(text_view(L"dat/talk/long.txt").size(), 6u);  // size, four lines, units
}

TEST_F(Archives, PlainFileWinsThenArchiveBySettings) {
    write("replay_dat.vxd", pack({{"rep_img_00.jpg", bytes("old")}, {"rep_img_01.jpg", bytes("packed")}}));
    write("replay_dat/rep_img_00.jpg", bytes("written by the game"));
    EXPECT_EQ(read(L"replay_dat/rep_img_00.jpg"), bytes("written by the game"));
    EXPECT_EQ(read(L"replay_dat/rep_img_01.jpg"), bytes("packed"));
    EXPECT_EQ(Fio_Size(L"replay_dat/rep_img_00.jpg"), 19);

    // The switch and the extension act on the next read, without setting the game root again. The
    // extension also works when given without its dot.
    Arc_Set_use(0);
    EXPECT_EQ(read(L"replay_dat/rep_img_01.jpg"), bytes("<missing>"));
    Arc_Set_use(1);
    Arc_Set_extension(L".pak");
    EXPECT_EQ(read(L"replay_dat/rep_img_01.jpg"), bytes("<missing>"));
    Arc_Set_extension(L"vxd");
    EXPECT_EQ(read(L"replay_dat/rep_img_01.jpg"), bytes("packed"));
    // A file at the top of the game folder is never looked for in an archive.
    write("x.vxd", pack({{"y", bytes("no")}}));
    EXPECT_EQ(read(L"x"), bytes("<missing>"));
}

// Archives as they are on disk with the part after the header decoded, so a test can damage
// a field and, where it wants the structure checks to be reached, refresh the directory check.
struct Plain_form {
    // Bytes 0 to 19 are the header, which is never encoded: version at 4, entry count at 8,
    // directory size at 12, directory check at 16. The directory starts at 20 and the entries'
    // data follows it.
    std::vector<std::uint8_t> b;
    // Has to match the key the archive was packed with, or the decoded part is noise.
    const std::vector<std::uint8_t> key = plat::arc::key_bytes(L"test key");

    explicit Plain_form(std::vector<std::uint8_t> archive) : b(std::move(archive)) {
        // Applying the same keystream from the same position a second time restores the bytes, so
        // encoded() makes the same call. The archive must have at least 20 bytes.
        plat::arc::apply_keystream(key, 20, b.data() + 20, b.size() - 20);
    }
    // Lowest byte first: put(4, 2, 4) writes 2, 0, 0, 0 to bytes 4 to 7.
    void put(std::size_t at, std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    std::uint64_t get(std::size_t at, int n) const {
        std::uint64_t v = 0;
        for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + i];
        return v;
    }
    // The check covers the directory only, not the header or the data. The size at 12 must still
    // be true, because that many bytes are hashed from b.
    void refresh() {
        std::size_t dir = get(12, 4);
        put(16, plat::arc::fnv1a(b.data() + 20, dir), 4);
    }
    std::vector<std::uint8_t> encoded() const {
        std::vector<std::uint8_t> e = b;
        // Some cases cut the archive below 20 bytes, where size() - 20 would wrap around to a huge
        // length.
        if (e.size() > 20) plat::arc::apply_keystream(key, 20, e.data() + 20, e.size() - 20);
        return e;
    }
};

// First directory record: name length at 20, offset at 22, size at 30, check at 38, name at 42.
TEST_F(Archives, CorruptArchiveGivesOneDebugLineAndPlainFolderIsUsed) {
    const std::vector<Pack_item> items = {{"a.txt", utf16(u"packed\n")}, {"img/t.png", bytes("PNGDATA")}};
    const std::vector<std::uint8_t> good = pack(items);
    struct Case {
        const char* what;
        std::function<void(Plain_form&)> damage;
        bool refused;
    };
    // Cases that change the directory refresh its check so that the bounds and name checks are
    // reached; "directory damaged" leaves it stale on purpose. Header fields lie outside the check
    // and need no refresh. With a directory of dir bytes the data starts at 20 + dir, so offset 19
    // + dir is one byte too early. A size of ~0 added to an offset wraps to offset - 1, which a
    // plain sum would accept. The replacement names keep the five bytes of "a.txt", so the record
    // layout holds.
    const std::vector<Case> cases = {
        {"intact (control)", [](Plain_form& p) { p.refresh(); }, false},
        {"empty file", [](Plain_form& p) { p.b.clear(); }, true},
        {"shorter than the header", [](Plain_form& p) { p.b.resize(10); }, true},
        {"cut inside the directory", [](Plain_form& p) { p.b.resize(30); }, true},
        {"cut inside the data", [](Plain_form& p) { p.b.pop_back(); }, true},
        {"not an archive", [](Plain_form& p) { p.b[0] = 'P'; }, true},
        {"unknown version", [](Plain_form& p) { p.put(4, 2, 4); }, true},
        {"huge entry count", [](Plain_form& p) { p.put(8, 0xFFFFFFFF, 4); }, true},
        {"entry count one short", [](Plain_form& p) { p.put(8, 1, 4); }, true},
        {"entry count one more", [](Plain_form& p) { p.put(8, 3, 4); }, true},
        {"huge directory size", [](Plain_form& p) { p.put(12, 0xFFFFFFF0, 4); }, true},
        {"offset past the end", [](Plain_form& p) { p.put(22, p.b.size() + 1, 8); p.refresh(); }, true},
        {"offset into the directory", [](Plain_form& p) { p.put(22, 4, 8); p.refresh(); }, true},
        {"offset at the directory's start", [](Plain_form& p) { p.put(22, 20, 8); p.refresh(); }, true},
        {"offset at the directory's end", [](Plain_form& p) { p.put(22, 19 + p.get(12, 4), 8); p.refresh(); }, true},
        {"size past the end", [](Plain_form& p) { p.put(30, p.b.size(), 8); p.refresh(); }, true},
        {"size wrapping around", [](Plain_form& p) { p.put(30, ~0ull, 8); p.refresh(); }, true},
        {"name length zero", [](Plain_form& p) { p.put(20, 0, 2); p.refresh(); }, true},
        {"name length past the directory", [](Plain_form& p) { p.put(20, 0xFFFF, 2); p.refresh(); }, true},
        {"name climbing out", [](Plain_form& p) { std::memcpy(&p.b[42], "../aa", 5); p.refresh(); }, true},
        {"absolute name", [](Plain_form& p) { std::memcpy(&p.b[42], "/a.tx", 5); p.refresh(); }, true},
        {"directory damaged", [](Plain_form& p) { p.b[43] ^= 1; }, true},
    };
    for (const Case& c : cases) {
        Plain_form p(good);
        c.damage(p);
        write("dat.vxd", p.encoded());
        write("dat/a.txt", utf16(u"plain\n"));
        test_control::Set_game_root(root);  // forget the archive opened by the previous case
        test_control::Clear_debug_log();
        // Repeated reads show that a refusal is remembered: they still leave one debug line, not
        // one per read. The plain a.txt wins even over the intact archive.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(read(L"dat/img/t.png"), bytes(c.refused ? "<missing>" : "PNGDATA")) << c.what;
            EXPECT_EQ(read(L"dat/a.txt"), utf16(u"plain\n")) << c.what;
            EXPECT_EQ(Fio_Size(L"dat/img/t.png"), c.refused ? -1 : 7) << c.what;
        }
        EXPECT_EQ(archive_lines(), c.refused ? 1 : 0) << c.what;
    }
}

TEST_F(Archives, WrongKeyIsRefused) {
    write("dat.vxd", pack({{"a.txt", bytes("x")}}, L"another key"));
    write("dat/b.txt", bytes("plain"));
    EXPECT_EQ(read(L"dat/a.txt"), bytes("<missing>"));
    EXPECT_EQ(read(L"dat/b.txt"), bytes("plain"));
    ASSERT_EQ(archive_lines(), 1);
    // A new key must also drop the remembered refusal, since the game root is not set again here.
    Arc_Set_key(L"another key");
    EXPECT_EQ(read(L"dat/a.txt"), bytes("x"));
}

TEST_F(Archives, DamagedEntryIsMissingAndTheRestStaysReadable) {
    Plain_form p(pack({{"a.txt", bytes("first")}, {"b.txt", bytes("second")}}));
    // Only data changes, so the directory check still holds and the archive opens. The entry's own
    // check fails, and b.txt alone is lost.
    p.b[p.b.size() - 1] ^= 0x20;  // last byte of b.txt
    write("dat.vxd", p.encoded());
    EXPECT_EQ(read(L"dat/a.txt"), bytes("first"));
    EXPECT_EQ(read(L"dat/b.txt"), bytes("<missing>"));
    EXPECT_EQ(Fio_Open(L"dat/b.txt", 0), 0);
    EXPECT_GE(archive_lines(), 1);
}

TEST_F(Archives, PackerRefusesNamesItCouldNotReadBack) {
    std::vector<std::uint8_t> out;
    std::string error;
    const auto key = plat::arc::key_bytes(L"k");
    // Besides climbing and absolute names, empty parts, "." parts, backslashes and a trailing
    // slash are refused.
    for (const char* bad : {"", "../x", "/x", "a//b", "a/./b", "a\\b", "a/"})
        EXPECT_FALSE(plat::arc::pack({{bad, bytes("x")}}, key, out, error)) << bad;
    EXPECT_FALSE(plat::arc::pack({{"a", bytes("1")}, {"a", bytes("2")}}, key, out, error));
    EXPECT_FALSE(plat::arc::pack({{std::string(256, 'n'), bytes("x")}}, key, out, error));
    // 255 bytes is the longest name accepted. Names differing only in case are not duplicates, and
    // empty data is allowed.
    EXPECT_TRUE(plat::arc::pack({{std::string(255, 'n'), bytes("x")}, {"A", {}}, {"a", {}}}, key, out, error));
    EXPECT_FALSE(plat::arc::pack_folder(root + "/no such folder", L"k", root + "/o.vxd", error));
    EXPECT_FALSE(std::filesystem::exists(root + "/o.vxd"));
}

TEST_F(Archives, ExactCaseWinsOverLooseMatch) {
    write("dat.vxd", pack({{"Img/A.png", bytes("upper")}, {"img/a.png", bytes("lower")}}));
    EXPECT_EQ(read(L"dat/Img/A.png"), bytes("upper"));
    EXPECT_EQ(read(L"dat/img/a.png"), bytes("lower"));
    // Neither entry matches exactly, so either may be returned. Both bodies have 5 bytes, while
    // the missing marker has 9.
    EXPECT_EQ(read(L"dat/IMG/A.PNG").size(), 5u);
}

TEST_F(Archives, TwoThreadsReadAtOnce) {
    // Both threads start before any archive is open, so the first open is raced too.
    std::vector<Pack_item> items;
    // Each body has its own length, from 1000 to 2443 bytes, so data from the wrong entry cannot
    // compare equal.
    for (int i = 0; i < 40; ++i) {
        std::string body(1000 + i * 37, static_cast<char>('a' + i % 26));
        items.push_back({"img/f" + std::to_string(i) + ".png", bytes(body)});
        // Every fifth file also lies in the plain folder, so plain and packed reads mix while the
        // threads run.
        if (i % 5 == 0) write("text_img/img/f" + std::to_string(i) + ".png", bytes(body));
    }
    write("dat.vxd", pack(items));
    write("text_img.vxd", pack(items));
    std::atomic<int> wrong{0};
    auto reader = [&](int seed) {
        for (int round = 0; round < 30; ++round)
            for (int i = 0; i < 40; ++i) {
                // 7 and 40 share no factor, so each round visits all 40 files once, and the two
                // seeds start at different ones. Adding the round to k makes a file alternate
                // between the two archives.
                int k = (i * 7 + seed + round) % 40;
                std::wstring top = (k + round) % 2 ? L"dat/" : L"text_img/";
                std::vector<std::uint8_t> out;
                if (!plat::read_data_file(top + L"img/f" + std::to_wstring(k) + L".png", out) ||
                    out != items[static_cast<std::size_t>(k)].data)
                    ++wrong;
            }
    };
    std::thread other(reader, 3);
    reader(11);
    // The join must come before the counter and the log are read, or the other thread could still
    // be adding to them.
    other.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(archive_lines(), 0);
}

}  // namespace
