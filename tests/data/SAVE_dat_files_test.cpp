#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Reset_singletons.h"
#include "data/Game_constants.h"
#include "data/SAVE_dat.h"
#include "platform/Test_control.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each test runs in a fresh empty working folder.
class Save_files : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::Reset_singletons();
        char tmpl[] = "/tmp/save_files_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        char cwd[4096];
        ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
        old_cwd_ = cwd;
        ASSERT_EQ(::chdir(dir_.c_str()), 0);
        test_control::Clear_debug_log();
    }
    void TearDown() override {
        ASSERT_EQ(::chdir(old_cwd_.c_str()), 0);
        std::string cmd = "rm -rf '" + dir_ + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }

    static std::unique_ptr<SAVE_dat> Fresh() {
        auto s = std::make_unique<SAVE_dat>();
        s->scramble_key = game_constants::Save_scramble_key;
        s->Set_defaults();
        return s;
    }
    static Bytes Read(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(f), {});
    }
    static void Write(const std::string& path, const Bytes& b) {
        ::mkdir("save_dat", 0777);
        std::ofstream f(path, std::ios::binary);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    static bool Exists(const std::string& path) {
        struct stat st;
        return ::lstat(path.c_str(), &st) == 0;
    }
    static std::uint8_t Key() { return static_cast<std::uint8_t>(game_constants::Save_scramble_key & 0xFF); }
    static void Put32(Bytes& b, std::size_t at, std::int32_t v) { std::memcpy(b.data() + at, &v, 4); }
    static void Scramble(Bytes& b) {
        for (std::size_t i = 0; i < 4 && i < b.size(); ++i) b[i] ^= Key();
    }
    static Bytes Image(const SAVE_dat& s) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&s.save_rec);
        return Bytes(p, p + sizeof(Save_rec));
    }

    std::string dir_, old_cwd_;
};

TEST_F(Save_files, RoundTripScramblesOnlyTheFileHead) {
    auto s = Fresh();
    s->save_rec.score_tables[0].entries[0].name[0] = 20;
    s->save_rec.money = 123456;
    s->save_rec.achi_flag[29] = 1;
    s->save_rec.boss_flag_c[37] = 1;
    Bytes memory = Image(*s);
    ASSERT_TRUE(s->Save());
    EXPECT_EQ(Image(*s), memory);  // memory is as it was
    Bytes file = Read(SAVE_dat::Save_path);
    ASSERT_EQ(file.size(), 10'856'432u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(file[i], memory[i] ^ Key()) << i;
    EXPECT_TRUE(std::equal(file.begin() + 4, file.end(), memory.begin() + 4));
    EXPECT_FALSE(Exists(std::string(SAVE_dat::Save_path) + ".tmp"));

    auto t = Fresh();
    ASSERT_TRUE(t->Load());
    EXPECT_EQ(Image(*t), memory);
}

// The saves of a run's end: held ones write nothing; the release writes the record once, as the
// last of them left it; a release with nothing held writes nothing; a failed release reports it.
TEST_F(Save_files, HeldSavesAreWrittenOnceAtTheRelease) {
    auto s = Fresh();
    s->save_rec.money = 1;
    ASSERT_TRUE(s->Save());
    const Bytes first = Read(SAVE_dat::Save_path);
    s->Hold_saves();
    s->save_rec.money = 2;
    EXPECT_TRUE(s->Save());
    s->save_rec.money = 3;
    s->save_rec.achi_flag[5] = 1;
    EXPECT_TRUE(s->Save());
    EXPECT_EQ(Read(SAVE_dat::Save_path), first);
    ASSERT_TRUE(s->Release_saves());
    EXPECT_FALSE(s->Saves_held());
    auto t = Fresh();
    ASSERT_TRUE(t->Load());
    EXPECT_EQ(t->save_rec.money, 3);
    EXPECT_EQ(t->save_rec.achi_flag[5], 1);

    ASSERT_EQ(std::remove(SAVE_dat::Save_path), 0);
    EXPECT_TRUE(s->Release_saves());  // nothing held: nothing written
    s->Hold_saves();
    EXPECT_TRUE(s->Release_saves());  // held, but nothing saved meanwhile
    EXPECT_FALSE(Exists(SAVE_dat::Save_path));

    ASSERT_EQ(::symlink("/dev/full", (std::string(SAVE_dat::Save_path) + ".tmp").c_str()), 0);
    s->Hold_saves();
    s->Save();
    EXPECT_FALSE(s->Release_saves());
    EXPECT_FALSE(s->Saves_held());
}

TEST_F(Save_files, FailedSaveKeepsTheOldFileAndTheRecord) {
    auto s = Fresh();
    s->save_rec.money = 1;
    ASSERT_TRUE(s->Save());
    Bytes old_file = Read(SAVE_dat::Save_path);

    // The temporary file is written to a full disk.
    ASSERT_EQ(::symlink("/dev/full", (std::string(SAVE_dat::Save_path) + ".tmp").c_str()), 0);
    s->save_rec.money = 2;
    s->save_rec.score_tables[0].entries[0].name[0] = 7;
    Bytes memory = Image(*s);
    test_control::Clear_debug_log();
    EXPECT_FALSE(s->Save());
    EXPECT_EQ(Read(SAVE_dat::Save_path), old_file);
    EXPECT_EQ(Image(*s), memory);
    auto lines = test_control::Debug_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], L"データのセーブに失敗しました");
    EXPECT_FALSE(Exists(std::string(SAVE_dat::Save_path) + ".tmp"));

    // A folder that cannot be made: nothing is written.
    ASSERT_EQ(std::system("rm -rf save_dat && touch save_dat"), 0);
    EXPECT_FALSE(s->Save());
    EXPECT_EQ(Image(*s), memory);
}

TEST_F(Save_files, WrongSizedFileIsCopiedAsideThenReadIntoTheStart) {
    auto ref = Fresh();
    Bytes image = Image(*ref);
    Bytes shortfile(image.begin(), image.begin() + 100);
    Put32(shortfile, 0, 5);  // first name code of the first entry
    Scramble(shortfile);
    Write(SAVE_dat::Save_path, shortfile);

    auto s = Fresh();
    ASSERT_TRUE(s->Load());
    EXPECT_EQ(Read(std::string(SAVE_dat::Save_path) + ".bad"), shortfile);
    EXPECT_EQ(s->save_rec.score_tables[0].entries[0].name[0], 5);
    Bytes loaded = Image(*s);
    EXPECT_TRUE(std::equal(loaded.begin() + 4, loaded.end(), image.begin() + 4));
    EXPECT_EQ(test_control::Debug_lines().size(), 1u);

    // A second odd file never replaces the first copy.
    Bytes longer = image;
    longer.push_back(0);
    Write(SAVE_dat::Save_path, longer);
    ASSERT_TRUE(s->Load());
    EXPECT_EQ(Read(std::string(SAVE_dat::Save_path) + ".bad"), shortfile);
    EXPECT_EQ(Read(std::string(SAVE_dat::Save_path) + "_2.bad"), longer);
}

TEST_F(Save_files, OutOfRangeValuesFromTheFileTakeTheirDefaults) {
    auto s = Fresh();
    s->save_rec.pad_map[3] = 16;
    s->save_rec.pad_map[12] = 99;
    auto& e = s->save_rec.score_tables[6 * 5 + 4].entries;  // a difficulty-4 table
    e[2].name[1] = 96;
    e[3].stage = 0;
    e[4].stage = 17;
    e[5].name[0] = 95;
    e[5].stage = -3;
    ASSERT_TRUE(s->Save());  // the read-back already checks
    auto t = Fresh();
    ASSERT_TRUE(t->Load());
    const std::array<std::int32_t, 16> pad = {0, 1, 2, 3, 4, 5, 7, 6, -1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(t->save_rec.pad_map, pad);
    const auto& f = t->save_rec.score_tables[6 * 5 + 4].entries;
    EXPECT_EQ(f[2].name, (std::array<std::int32_t, 8>{46, 33, 46, 33, 51, 40, 41, 0}));
    EXPECT_EQ(f[3].stage, 7);
    EXPECT_EQ(f[4].stage, 17);
    EXPECT_EQ(f[5].name[0], 95);
    EXPECT_EQ(f[5].stage, -3);
}

// Money only grows by clamped additions, so a value past the cap is a save that reached it: it is
// cut to the cap, not reset to nothing; below zero it is cut to zero.
TEST_F(Save_files, MoneyPastItsEndsIsCutToThem) {
    const struct {
        std::int32_t stored, loaded;
    } cases[] = {{999'999'999, 999'999'999}, {1'000'000'000, 999'999'999}, {0x7FFFFFFF, 999'999'999},
                 {-1, 0}, {-0x7FFFFFFF - 1, 0}, {12345, 12345}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto s = Fresh();
        Bytes image = Image(*s);
        Put32(image, 0xA310BC, c.stored);
        Scramble(image);
        Write("save_dat/save_Vx07_1_20a.vxd", image);
        auto t = Fresh();
        ASSERT_TRUE(t->Load());
        EXPECT_EQ(t->save_rec.money, c.loaded);
    }
}

// Entries 0-7 index the input counters, so one bad entry anywhere among them, the last included,
// puts the whole map back to its default.
TEST_F(Save_files, OneBadUsedPadEntryResetsTheMap) {
    const std::array<std::int32_t, 16> pad = {0, 1, 2, 3, 4, 5, 7, 6, -1, -1, -1, -1, -1, -1, -1, -1};
    const struct {
        std::size_t entry;
        std::int32_t value;
    } cases[] = {{0, -1}, {7, 16}};
    for (const auto& c : cases) {
        auto s = Fresh();
        s->save_rec.pad_map = {8, 9, 10, 11, 12, 13, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1};
        s->save_rec.pad_map[c.entry] = c.value;
        ASSERT_TRUE(s->Save());
        auto t = Fresh();
        ASSERT_TRUE(t->Load());
        EXPECT_EQ(t->save_rec.pad_map, pad) << c.entry << " = " << c.value;
    }
    // A good map is kept as it is.
    auto s = Fresh();
    const std::array<std::int32_t, 16> own = {8, 9, 10, 11, 12, 13, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1};
    s->save_rec.pad_map = own;
    ASSERT_TRUE(s->Save());
    auto t = Fresh();
    ASSERT_TRUE(t->Load());
    EXPECT_EQ(t->save_rec.pad_map, own);
}

// Entries 8-15 of the pad map are never used and always -1: a button found there is cleared, the
// used entries are kept.
TEST_F(Save_files, UnusedPadEntriesAreAlwaysEmpty) {
    auto s = Fresh();
    s->save_rec.pad_map = {8, 9, 10, 11, 12, 13, 14, 15, 3, -1, 0, -1, -1, -1, -1, 15};
    ASSERT_TRUE(s->Save());
    auto t = Fresh();
    ASSERT_TRUE(t->Load());
    const std::array<std::int32_t, 16> pad = {8, 9, 10, 11, 12, 13, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(t->save_rec.pad_map, pad);
}

// A save of the right size full of random bytes, or of 0xFF, loads to values inside every range,
// with one debug line for each field that needed its default, and the ship's numbers stay sane.
TEST_F(Save_files, RandomBytesLoadToDefaults) {
    for (int fill = 0; fill < 2; ++fill) {
        Bytes b(sizeof(Save_rec));
        std::uint32_t x = 12345;
        for (auto& v : b) {
            x = x * 1103515245u + 12345u;
            v = fill == 0 ? static_cast<std::uint8_t>(x >> 16) : 0xFF;
        }
        Write("save_dat/save_Vx07_1_20a.vxd", b);
        test_control::Clear_debug_log();
        auto s = Fresh();
        ASSERT_TRUE(s->Load());
        const Save_rec& r = s->save_rec;
        EXPECT_EQ(r.bgm_volume, 255);
        EXPECT_EQ(r.se_volume, 255);
        EXPECT_GE(r.money, 0);
        EXPECT_LE(r.money, Money_max);
        EXPECT_GE(r.kill_count, 0);
        EXPECT_LE(r.kill_count, 9'999'999);
        for (auto v : r.upgrade_level) EXPECT_LE(v, 100);
        for (auto v : r.bought_level) EXPECT_LE(v, 100);
        for (auto v : r.music_heard) EXPECT_LE(v, 1);
        for (auto v : r.achi_flag) EXPECT_LE(v, 1);
        for (auto v : r.upgrade_flag) EXPECT_LE(v, 1);
        for (const auto& arr : r.phase_stats)
            for (const auto& k : arr)
                for (const auto& d : k)
                    for (auto v : d) ASSERT_TRUE(v >= 0 && v <= Stat_cap);
        for (std::size_t i = 0; i < 8; ++i) EXPECT_TRUE(r.pad_map[i] >= 0 && r.pad_map[i] < 16);
        for (const auto& t : r.score_tables)
            for (const auto& e : t.entries) {
                for (auto c : e.name) ASSERT_TRUE(c >= 0 && c < 96);
                ASSERT_GE(e.score, 0);
            }
        // One line a field, not one a value.
        const auto lines = test_control::Debug_lines();
        EXPECT_GT(lines.size(), 10u);
        EXPECT_LT(lines.size(), 60u);
    }
}

// Synthetic older files, written at the documented positions of each field.
TEST_F(Save_files, OlderFormat10aIsConvertedOnceAndMovedAside) {
    Bytes old(SAVE_dat::Size_10a, 0);
    const std::size_t shift = 810'000;
    Put32(old, 0x87F4B0 - shift, 100);  // bgm_volume
    Put32(old, 0x87F4B4 - shift, 50);   // se_volume
    old[0x87F4B8 - shift + 13] = 1;     // music_heard
    old[0x87F5CC - shift] = 1;          // staff_seen
    old[0x87F5CD - shift] = 1;          // option toggle 5
    old[0x87F5D0 - shift + 4] = 1;      // boss flag A
    old[0x87F61C - shift + 7] = 1;      // phase_seen
    for (int i = 0; i < 16; ++i) Put32(old, 0x8817DC - shift + 4 * static_cast<std::size_t>(i), i < 8 ? 7 - i : -1);
    old[0x88181C - shift + 62] = 1;       // upgrade_flag
    Put32(old, 0x88189A - shift, 0x00050003);  // upgrade_level 0 and 1
    Put32(old, 0xA310BC - shift, 777);         // money
    Put32(old, 0xA310C0 - shift, 55);          // phase_stats: not taken
    Put32(old, 0, 0x40);                       // score tables: not taken
    Scramble(old);
    Write(SAVE_dat::Save_10a_path, old);
    Bytes older(SAVE_dat::Size_00a, 0);
    Write(SAVE_dat::Save_00a_path, older);

    auto s = Fresh();
    ASSERT_TRUE(s->Load());
    const Save_rec& r = s->save_rec;
    EXPECT_EQ(r.bgm_volume, 100);
    EXPECT_EQ(r.se_volume, 50);
    EXPECT_EQ(r.music_heard[13], 1);
    EXPECT_EQ(r.staff_seen, 1);
    EXPECT_EQ(r.option_toggle_5, 1);
    EXPECT_EQ(r.boss_flag_a[4], 1);
    EXPECT_EQ(r.boss_defeated[6], 0);  // taken from the file too
    EXPECT_EQ(r.phase_seen[0][0][7], 1);
    EXPECT_EQ(r.pad_map[0], 7);
    EXPECT_EQ(r.pad_map[7], 0);
    EXPECT_EQ(r.upgrade_flag[62], 1);
    EXPECT_EQ(r.upgrade_level[0], 3);
    EXPECT_EQ(r.upgrade_level[1], 5);
    EXPECT_EQ(r.money, 777);
    EXPECT_EQ(r.phase_stats[0][0][0][0], 0);
    EXPECT_EQ(r.score_tables[0].entries[0].score, 1000);
    EXPECT_EQ(r.score_tables[0].entries[0].name[0], 46);

    EXPECT_FALSE(Exists(SAVE_dat::Save_10a_path));
    EXPECT_EQ(Read("save_dat/save_Vx07_1_10a_old.vxd"), old);
    EXPECT_EQ(Read(SAVE_dat::Save_00a_path), older);  // untouched
    EXPECT_EQ(Read(SAVE_dat::Save_path).size(), sizeof(Save_rec));

    // The next start reads the current file only.
    auto t = Fresh();
    ASSERT_TRUE(t->Load());
    EXPECT_EQ(t->save_rec.money, 777);
    EXPECT_EQ(Read(SAVE_dat::Save_00a_path), older);
}

TEST_F(Save_files, OlderFormat00aWithItsFourShifts) {
    Bytes old(SAVE_dat::Size_00a, 0);
    Put32(old, 0x87F4B0 - 810'000, 17);       // bgm_volume
    old[0x87F5CF - 810'000] = 1;              // option toggle 7
    old[0x87F5D0 - 809'744 + 37] = 1;         // boss flag A, kind 37
    old[0x87F5F6 - 809'744 + 0] = 1;          // boss flag B, kind 0
    old[0x87F61C - 809'699 + 6839] = 1;       // phase_seen, last byte
    old[0x8810D4 - 809'699 + 1] = 9;          // ship-difficulty block
    for (int i = 0; i < 16; ++i) Put32(old, 0x8817DC - 809'696 + 4 * static_cast<std::size_t>(i), i < 8 ? i : -1);
    old[0x88185B - 809'696] = 1;              // bought_flag
    Put32(old, 0x8818E6 - 809'696, 100);      // bought_level 0
    Put32(old, 0xA310BC - 809'696, 4242);     // money, the file's last four bytes
    Scramble(old);
    Write(SAVE_dat::Save_00a_path, old);
    // An earlier conversion left an "_old" file: it is kept.
    Write("save_dat/save_Vx07_1_00a_old.vxd", Bytes{1, 2, 3});

    auto s = Fresh();
    ASSERT_TRUE(s->Load());
    const Save_rec& r = s->save_rec;
    EXPECT_EQ(r.bgm_volume, 17);
    EXPECT_EQ(r.option_toggle_7, 1);
    EXPECT_EQ(r.boss_flag_a[37], 1);
    EXPECT_EQ(r.boss_defeated[0], 1);
    EXPECT_EQ(r.phase_seen[37][5][29], 1);
    EXPECT_EQ(r.ship_difficulty[0][0][1], 9);
    EXPECT_EQ(r.bought_flag[0], 1);
    EXPECT_EQ(r.bought_level[0], 100);
    EXPECT_EQ(r.money, 4242);
    EXPECT_EQ(Read("save_dat/save_Vx07_1_00a_old.vxd"), (Bytes{1, 2, 3}));
    EXPECT_EQ(Read("save_dat/save_Vx07_1_00a_old_2.vxd"), old);
}

TEST_F(Save_files, ShortOlderFileKeepsDefaultsPastItsEnd) {
    Bytes old(0x87F5D0 - 810'000, 0);  // ends with the option flags
    Put32(old, 0x87F4B0 - 810'000, 9);
    Write(SAVE_dat::Save_10a_path, old);
    auto s = Fresh();
    ASSERT_TRUE(s->Load());
    EXPECT_EQ(s->save_rec.bgm_volume, 255);  // the region is incomplete: nothing of it is taken
    EXPECT_EQ(s->save_rec.pad_map[6], 7);
    EXPECT_EQ(s->save_rec.boss_defeated[6], 1);
}

TEST_F(Save_files, NoFilesKeepDefaultsAndWriteNothing) {
    auto s = Fresh();
    EXPECT_FALSE(s->Load());
    EXPECT_FALSE(s->Load_config());
    EXPECT_EQ(s->window_cfg.window_mode, 2);
    EXPECT_EQ(s->window_cfg.color_mode, 0);
    EXPECT_EQ(s->window_cfg.display_mode, 0);
    EXPECT_FALSE(Exists(SAVE_dat::Save_path));
    EXPECT_FALSE(Exists(SAVE_dat::Config_path));
}

TEST_F(Save_files, ConfigurationFiles) {
    struct {
        std::int32_t w, c, d;
        std::int32_t ew, ec, ed;
    } cases[] = {
        {1, 1, 1, 1, 1, 1},
        {0, 0, 0, 0, 0, 0},
        {3, 0, 1, 2, 0, 1},
        {1, 5, 0, 1, 0, 0},
        {0, -1, 2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Bytes b(12);
        Put32(b, 0, c.w);
        Put32(b, 4, c.c);
        Put32(b, 8, c.d);
        Scramble(b);
        Write(SAVE_dat::Config_path, b);
        auto s = Fresh();
        EXPECT_TRUE(s->Load_config());
        EXPECT_EQ(s->window_cfg.window_mode, c.ew) << c.w;
        EXPECT_EQ(s->window_cfg.color_mode, c.ec) << c.c;
        EXPECT_EQ(s->window_cfg.display_mode, c.ed) << c.d;
    }
}

TEST_F(Save_files, OldConfigurationIsTakenOverUnderTheNewName) {
    Bytes b(8);
    Put32(b, 0, 1);
    Put32(b, 4, 1);
    Scramble(b);
    Write(SAVE_dat::Config_old_path, b);
    auto s = Fresh();
    s->window_cfg.display_mode = 0;
    EXPECT_TRUE(s->Load_config());
    EXPECT_EQ(s->window_cfg.window_mode, 1);
    EXPECT_EQ(s->window_cfg.color_mode, 1);
    EXPECT_EQ(s->window_cfg.display_mode, 0);
    EXPECT_FALSE(Exists(SAVE_dat::Config_old_path));
    EXPECT_EQ(Read(SAVE_dat::Config_path), b);
    // The next start reads the 8-byte file under the new name.
    auto t = Fresh();
    EXPECT_TRUE(t->Load_config());
    EXPECT_EQ(t->window_cfg.window_mode, 1);
    EXPECT_EQ(t->window_cfg.color_mode, 1);
    EXPECT_EQ(t->window_cfg.display_mode, 0);
}

}  // namespace
