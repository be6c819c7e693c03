// The stand-in game folder the build writes (tools/standin): every file the readers name is there,
// each loads with the game's own reader, and the whole program runs on it from start-up through a
// stage change with no read error and no file missing.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "boss/Boss_control.h"
#include "boss/Talk_main.h"
#include "core/Load_Main.h"
#include "core/Text_line_file.h"
#include "core/m_ASync.h"
#include "data/Boss_info.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "enemy/Enemy_control.h"
#include "menus/Char_sel.h"
#include "menus/Prac_sel.h"
#include "platform/Inp.h"
#include "platform/Test_control.h"
#include "platform/detail/Core.h"
#include "platform/detail/Mixer.h"
#include "platform/detail/Model.h"
#include "platform/detail/Raster.h"
#include "play/Board_main.h"
#include "player/Player_control.h"
#include "services/Achievement.h"
#include "services/Sound_control.h"

// Holds a generated game folder against the game's own path tables and loaders. The folder's
// manifest, read once, is both the list of what exists and the worklist for decoding, while a
// second list built from the readers' tables says what must exist and how large each sheet has to
// be. The fixture points the game root at the folder before a test, then resets the root and the
// shared cast table, because singletons live on from test to test. The last test stands outside
// the fixture: it runs the generator as a process of its own in a temporary folder and compares
// the two manifests as text.
int WinMain();

namespace {

namespace fs = std::filesystem;

const fs::path Data_dir = GAME_STANDIN_DIR;

// Manifest keys are narrow and the readers' tables are wide, so paths pass through here before
// they are looked up or printed.
std::string Narrow(const std::wstring& w) { return plat::to_utf8(w); }

// The manifest: path -> size.
std::map<std::string, std::uint64_t> Read_manifest(const fs::path& dir) {
    // A manifest that cannot be opened gives an empty map, which SetUp reports.
    std::map<std::string, std::uint64_t> m;
    std::ifstream in(dir / "standin-manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        // The path may hold a space ("shot_eff_ 0.png"): size and hash are the last two words.
        const std::size_t hash_at = line.rfind(' ');
        // The search starts one before the hash's space, or it would find that same space again.
        // Lines with fewer than two spaces are skipped.
        const std::size_t size_at = line.rfind(' ', hash_at - 1);
        if (hash_at == std::string::npos || size_at == std::string::npos) continue;
        // For "a b.png 512 9f" the two spaces found are at 7 and 11, so the path is the first 7
        // characters and the size the 11 - 7 - 1 = 3 characters "512". The hash is not kept. A
        // size that does not start with a number makes stoull throw.
        m[line.substr(0, size_at)] = std::stoull(line.substr(size_at + 1, hash_at - size_at - 1));
    }
    return m;
}

// A file that cannot be opened gives an empty vector and no error, so callers notice it only by
// what they then do with the bytes.
std::vector<std::uint8_t> Bytes(const std::string& rel) {
    std::ifstream in(Data_dir / rel, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Ends_with(const std::string& s, const char* tail) {
    const std::size_t n = std::char_traits<char>::length(tail);
    // The length is tested first because s.size() - n would wrap round for a string shorter than
    // the tail. Case counts: ".PNG" does not match ".png".
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The cast table as start-up leaves it in the tests (no name files), once something read ours.
void Restore_cast() {
    const auto none = [](const wchar_t*) { return std::unique_ptr<Line_source>(); };
    const auto fresh = std::make_unique<Boss_info>(none);
    Boss_info& cast = Singleton<Boss_info>::Get();
    // Just these two tables are copied back, not the whole object. Another member that the name
    // files come to fill would have to be added here.
    cast.bosses = fresh->bosses;
    cast.ships = fresh->ships;
}

class Standin : public ::testing::Test {
protected:
    static std::map<std::string, std::uint64_t>& Manifest() {
        // Read on the first call and kept for the life of the process, so later changes on disk
        // are not seen.
        static std::map<std::string, std::uint64_t> m = Read_manifest(Data_dir);
        return m;
    }
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, but TearDown still runs.
        ASSERT_FALSE(Manifest().empty()) << "no stand-in data in " << Data_dir << " (the build writes it)";
        test_control::Set_game_root(Data_dir.string());
        // Some tests fail on lines found in the log, so those of earlier tests must go first.
        test_control::Clear_debug_log();
    }
    void TearDown() override {
        test_control::Set_game_root(".");
        Restore_cast();
    }
    bool Has(const std::wstring& path) const { return Manifest().count(Narrow(path)) != 0; }
};

// The files in the readers' own tables, with the grid each one is cut into (0 x 0 for singles).
struct Sheet_use {
    std::wstring path;
    int across, down, w, h;
};

// A path may be listed more than once with different grids, so whoever uses the list has to
// combine the entries for a path.
std::vector<Sheet_use> Sheets_the_readers_cut() {
    std::vector<Sheet_use> out;
    for (const Bullet_sheet& s : Load_Main::Sheets()) out.push_back({s.path, s.across, s.down, s.w, s.h});
    const auto enemies = Enemy_control::Sprite_sheets();
    for (std::size_t k = 0; k < enemies.size(); ++k) {
        wchar_t path[64];
        // The index in the table is the number in the file name: entry 7 is e_07.png. The order of
        // the table therefore matters.
        std::swprintf(path, 64, L"dat/img/enemy/e_%02d.png", static_cast<int>(k));
        out.push_back({path, enemies[k].across, enemies[k].down, enemies[k].w, enemies[k].h});
    }
    for (const auto& p : Player_control::Ship_picture_table()) {
        // The grid of 8 by 3 is written out here, not taken from the table entry, so a change in
        // how ship pictures are cut has to be made here too.
        out.push_back({p.ship, 8, 3, p.w, p.h});
        if (p.option) out.push_back({p.option, p.option_across, p.option_down, p.option_w, p.option_h});
    }
    for (int k = 0; k < Boss_kind_count; ++k)
        for (const auto& f : Boss_control::Dot_files(k)) out.push_back({f.path, f.across, f.down, f.w, f.h});
    return out;
}

// Repeated paths do no harm to the lookup, but each repeat of an absent one adds to the reported
// count.
std::vector<std::wstring> Files_the_readers_name() {
    std::vector<std::wstring> out;
    for (const Sheet_use& s : Sheets_the_readers_cut()) out.push_back(s.path);
    for (int k = 0; k < Board_main::Event_kinds; ++k)
        if (const wchar_t* stem = Board_main::Event_stem(k))
            out.push_back(std::wstring(L"text_img/cell_eff/event_") + stem + L".png");
    for (int slot = 0; slot < Sound_control::se_count; ++slot)
        if (const wchar_t* name = Sound_control::Se_name(slot))
            out.push_back(std::wstring(L"dat/se/") + name + L".wav");
    const Sound_control& sound = Singleton<Sound_control>::Get();
    for (const auto& b : sound.bgm) out.push_back(b.path.data());
    const Boss_info& cast = Singleton<Boss_info>::Get();
    for (int k = 0; k < Saved_boss_kinds; ++k) {
        const std::wstring key = From_utf16(cast.bosses[static_cast<std::size_t>(k)].key);
        out.push_back(L"text_dat/jiki_name/" + key + L".txt");
        // Kind 30 has four text files beyond its phases: with a phase_count of 10, say, its
        // numbers would run from 00 to 13.
        const int files = cast.bosses[static_cast<std::size_t>(k)].phase_count + (k == 30 ? 4 : 0);
        for (int p = 0; p < files; ++p) {
            wchar_t path[128];
            std::swprintf(path, 128, L"text_dat/spell_name/%ls_%02d.txt", key.c_str(), p);
            out.push_back(path);
        }
        for (int i = 0; i < Talk_main::Boss_pictures; ++i) {
            wchar_t path[128];
            std::swprintf(path, 128, L"dat/img/talk/%ls_%02d.png", key.c_str(), i);
            out.push_back(path);
        }
        // Talks belong to groups of three ships, so ships 0, 3, 6 and so on each stand for their
        // group, with three talks for each boss.
        for (int ship = 0; ship < Ship_type_count; ship += 3)
            for (int n = 0; n < 3; ++n)
                out.push_back(Talk_main::Talk_path(k, n, false, Talk_main::Group_key(ship), key.c_str()));
    }
    for (int s = 0; s < Ship_type_count; ++s) {
        out.push_back(std::wstring(L"text_dat/jiki_name/") +
                      cast.ships[static_cast<std::size_t>(s)].key.data() + L".txt");
        // Ships from index 12 on are asked for a name text but for no talk portraits.
        if (s < 12)
            for (int i = 0; i < Talk_main::Player_pictures; ++i) {
                wchar_t path[128];
                std::swprintf(path, 128, L"dat/img/talk/jiki_%ls_%02d.png",
                              cast.ships[static_cast<std::size_t>(s)].key.data(), i);
                out.push_back(path);
            }
    }
    for (int i = 0; i < Achievement::count; ++i) {
        wchar_t path[64];
        std::swprintf(path, 64, L"text_dat/achi/achievement_%02d.txt", i);
        out.push_back(path);
    }
    for (const wchar_t* faction : {L"kage", L"ten", L"solo"})
        for (int n = 0; n <= 15; ++n) {
            wchar_t path[64];
            std::swprintf(path, 64, L"dat/move_dat/e_move_%ls_%02d.csv", faction, n);
            out.push_back(path);
        }
    for (int n = 0; n < 4; ++n) out.push_back(Talk_main::Talk_path(-1, n, false, L"", L""));
    return out;
}

TEST_F(Standin, EveryFileTheReadersNameIsInTheManifest) {
    std::vector<std::wstring> absent;
    for (const std::wstring& p : Files_the_readers_name())
        if (!Has(p)) absent.push_back(p);
    EXPECT_TRUE(absent.empty()) << absent.size()
                                << " missing, the first: " << Narrow(absent.empty() ? L"" : absent[0]);
    // Nothing of the game's own writing is generated.
    for (const auto& [path, size] : Manifest()) {
        // rfind with position 0 can match only at the very start, so this is a prefix test and
        // does not object to "save_dat/" deeper in a path.
        EXPECT_NE(path.rfind("save_dat/", 0), 0u) << path;
        EXPECT_NE(path.rfind("replay_dat/", 0), 0u) << path;
    }
}

TEST_F(Standin, EveryPictureDecodesAndEverySheetHoldsItsGrid) {
    std::map<std::string, std::pair<int, int>> need;  // the size each sheet must reach
    for (const Sheet_use& s : Sheets_the_readers_cut()) {
        // A new entry starts at 0 x 0 and grows on each side separately. A sheet cut as 8 x 3
        // cells of 32 x 48 (256 x 144) and also as 4 x 5 cells of 48 x 32 (192 x 160) must reach
        // 256 x 160. Singles stay at 0 x 0 and need only decode.
        auto& n = need[Narrow(s.path)];
        n.first = std::max(n.first, s.across * s.w);
        n.second = std::max(n.second, s.down * s.h);
    }
    int pictures = 0;
    for (const auto& [path, size] : Manifest()) {
        if (!Ends_with(path, ".png") && !Ends_with(path, ".jpg")) continue;
        ++pictures;
        const auto img = plat::decode_image(Bytes(path));
        ASSERT_NE(img, nullptr) << path;
        const auto it = need.find(path);
        if (it == need.end()) continue;
        EXPECT_GE(img->w, it->second.first) << path;
        EXPECT_GE(img->h, it->second.second) << path;
    }
    // Without a lower bound, a manifest listing few or no pictures would pass the loop above
    // unnoticed.
    EXPECT_GT(pictures, 3000);
}

// The data lines of a table: the lines between the two header lines and the end mark.
int Table_rows(const std::string& rel) {
    // The table is UTF-16 with the low byte first, hence the steps of two bytes and the zero after
    // each character. Two headers and six rows give eight line ends before the '@', and 8 - 2 = 6.
    // An empty file gives -2, which no loaded count can equal.
    const std::vector<std::uint8_t> b = Bytes(rel);
    int line_ends = 0;
    for (std::size_t i = 0; i + 1 < b.size() && !(b[i] == '@' && b[i + 1] == 0); i += 2)
        line_ends += b[i] == '\n' && b[i + 1] == 0;
    return line_ends - 2;
}

TEST_F(Standin, EveryEnemyTableLoadsWithItsRows) {
    // Background loading is switched off before the first table, since the enemy count is read
    // straight after each load.
    Singleton<m_ASync>::Get().async_loading_on = 0;
    Area_rect rect{120.0f, 20.0f, 520.0f, 460.0f, 0.0};
    static const char* factions[3] = {"kage", "ten", "solo"};
    for (int faction = 0; faction <= 2; ++faction)
        for (int table = 0; table <= 15; ++table) {
            char path[64];
            std::snprintf(path, sizeof path, "dat/move_dat/e_move_%s_%02d.csv", factions[faction], table);
            // A new object for each table, so no count carries over from the one before. It is
            // given the address of rect, which outlives it.
            Enemy_control ec(&rect, 1, 1);
            ASSERT_TRUE(ec.Load_Enemy_dat(faction, table, 1, 1, 0)) << path;
            EXPECT_GE(ec.Enemy_count(), 6) << path;
            // The expected number comes from the raw bytes, not from the loader, so rows the
            // loader drops or stops short of show up as a difference.
            EXPECT_EQ(ec.Enemy_count(), Table_rows(path)) << path;
        }
    for (int table = 0; table < 4; ++table) {
        char path[64];
        std::snprintf(path, sizeof path, "dat/move_dat/e_move_tutorial_%02d.csv", table);
        Enemy_control ec(&rect, 1, 1);
        // The -1, where the loop above passes 1, is what leads to the tutorial tables; the faction
        // plays no part in their names.
        ASSERT_TRUE(ec.Load_Enemy_dat(0, table, 1, -1, 0)) << path;
        EXPECT_GE(ec.Enemy_count(), 1) << path;
        EXPECT_EQ(ec.Enemy_count(), Table_rows(path)) << path;
    }
    // Here any line in the debug log is a failure, whatever it says.
    for (const std::wstring& l : test_control::Debug_lines()) ADD_FAILURE() << Narrow(l);
}

TEST_F(Standin, EveryTalkHoldsTheLinesItsCuesKeyOn) {
    const Boss_info& cast = Singleton<Boss_info>::Get();
    for (int k = 0; k < Saved_boss_kinds; ++k) {
        const std::wstring key = From_utf16(cast.bosses[static_cast<std::size_t>(k)].key);
        // Group_key takes a ship's index (0, 3, 6, 9, 12), while Last_cue_line takes the group's
        // number (0 to 4).
        for (int g = 0; g < 5; ++g)
            for (int n = 0; n < 3; ++n) {
                const std::wstring path =
                    Talk_main::Talk_path(k, n, false, Talk_main::Group_key(g * 3), key.c_str());
                auto src = Open_text_file(path.c_str());
                ASSERT_NE(src, nullptr) << Narrow(path);
                int lines = 0;
                wchar_t buf[256];
                while (!src->At_end() && src->Read_line(buf, 256) != -1) ++lines;
                // The cue line itself and one after it, so the talk does not end on its cue.
                EXPECT_GE(lines, Talk_main::Last_cue_line(k, g, n) + 2) << Narrow(path);
            }
    }
}

TEST_F(Standin, EveryModelParsesAndEverySoundDecodes) {
    int models = 0, sounds = 0;
    for (const auto& [path, size] : Manifest()) {
        if (Ends_with(path, ".mqo")) {
            ++models;
            const auto bytes = Bytes(path);
            const auto m = plat::parse_mqo(bytes.data(), bytes.size());
            ASSERT_NE(m, nullptr) << path;
            // A model can parse and still hold no triangles, which fails here too.
            EXPECT_FALSE(m->tris.empty()) << path;
        } else if (Ends_with(path, ".wav") || Ends_with(path, ".ogg")) {
            ++sounds;
            const auto pcm = plat::snd::decode_sound(Bytes(path));
            ASSERT_NE(pcm, nullptr) << path;
            EXPECT_GT(pcm->frames(), 400u) << path;  // 10 ms at least
        }
    }
    // Exact totals: adding or removing a generated model or sound means changing these numbers.
    EXPECT_EQ(models, 72);
    EXPECT_EQ(sounds, 86 + 54);
}

// The start selections open their pictures and texts by name: every one is in the folder, the
// locked look and the characters of the extra unlock alike, and every boss's portrait and text.
TEST_F(Standin, TheStartSelectionsFindEveryFile) {
    test_control::Record_files(true);
    float x = 0.0f, y = 0.0f;
    Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    for (int unlocked = 0; unlocked <= 1; ++unlocked) {
        // Set in the live save record before Char_sel is built, so that each pass constructs,
        // loads and counts its characters under its own lock state.
        r.second_unlock = static_cast<std::uint8_t>(unlocked);
        Char_sel c(&x, &y);
        c.Load_jiki();
        for (int s = 0; s < c.char_count; ++s) {
            c.pick1 = s;
            c.Load_jiki_text(s);
        }
    }
    {
        Prac_sel p(&x, &y);
        p.Enter();
        for (int k = 0; k < Prac_sel::kinds; ++k) p.Load_boss_text(k);
    }
    r.second_unlock = 0;
    // Loads still under way could yet report a missing file, so they are finished before the list
    // is taken.
    test_control::Finish_loads();
    const auto missing = test_control::Missing_files();
    test_control::Record_files(false);
    for (const std::wstring& f : missing) ADD_FAILURE() << "missing: " << Narrow(f);
    for (const std::wstring& l : test_control::Debug_lines()) {
        // Unlike the enemy table test, this one lets other log lines pass and fails only on those
        // containing "read_".
        EXPECT_EQ(l.find(L"read_"), std::wstring::npos) << Narrow(l);
    }
}

TEST(Standin_generator, TwoGenerationsGiveOneManifestAndLeaveTheSavesAlone) {
    // The process id keeps test processes running side by side out of each other's folders;
    // remove_all clears what an earlier process with the same id left.
    const fs::path dir = fs::temp_directory_path() / ("standin_again_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save_dat");
    fs::create_directories(dir / "replay_dat");
    // The unnamed stream closes at the end of the statement, so the text is written out before the
    // generator starts.
    std::ofstream(dir / "save_dat" / "mine.vxd") << "a user's save";
    std::ofstream(dir / "replay_dat" / "rep_dat_00.vxd") << "a user's replay";
    // Kept beside the generated folder, not in it, so the captured output never mixes with what
    // the generator works on.
    const fs::path said = fs::temp_directory_path() / ("standin_said_" + std::to_string(::getpid()));
    const std::string command =
        std::string("'") + GAME_STANDIN_TOOL + "' '" + dir.string() + "' >'" + said.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto text = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    // A generation says one thing, its summary: no read error of the game code it links.
    const std::string output = text(said);
    fs::remove(said);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_EQ(output.rfind("standin_data: ", 0), 0u) << output;
    // Each manifest line carries path, size and hash, so equal texts mean the same files with the
    // same sizes and hashes, listed in the same order.
    EXPECT_EQ(text(dir / "standin-manifest.txt"), text(Data_dir / "standin-manifest.txt"));
    EXPECT_EQ(text(dir / "save_dat" / "mine.vxd"), "a user's save");
    EXPECT_EQ(text(dir / "replay_dat" / "rep_dat_00.vxd"), "a user's replay");
    EXPECT_FALSE(fs::exists(dir.string() + ".new"));  // the staging folder is gone
    fs::remove_all(dir);
}

}  // namespace
