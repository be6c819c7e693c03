/*
 * Checks the boss and ship tables that Boss_info builds in its constructor, together with the
 * names it reads through the given opener. File names contain the record keys, so tests first
 * build a probe without files to learn the keys, then add in-memory files under those names and
 * build the table under test. The debug log is cleared just before that construction, because the
 * constructor writes the messages being counted. The last test covers a side effect of
 * construction on background loading.
 */
#include "data/Boss_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <memory>

namespace {

TEST(Cast_table, RecordDefaults) {
    auto b = std::make_unique<Boss_rec>();
    EXPECT_EQ(From_utf16(b->display_name), L"__Nameless__");
    EXPECT_EQ(From_utf16(b->key), L"__Nameless__");
    EXPECT_EQ(From_utf16(b->full_name), L"__Nameless__");
    // The first index is the difficulty, 0 to 5, and the second the phase, 0 to 29, so this is the
    // last name in the record.
    EXPECT_EQ(From_utf16(b->spell_names[5][29]), L"__Nameless__");
    EXPECT_EQ(b->flags, (std::array<std::uint8_t, 3>{1, 1, 1}));
    // Records are compared with memcmp further down, so even the padding needs a fixed value.
    EXPECT_EQ(b->padding, 0);
    EXPECT_EQ(b->phase_count, 0);
    EXPECT_EQ(b->stage, 0);
    EXPECT_EQ(b->colour, (std::array<std::int32_t, 3>{150, 150, 150}));
    EXPECT_EQ(b->kind_code, 2);
    Jiki_rec j;
    // Text in a Jiki_rec is wchar_t and can be read directly, whereas Boss_rec stores UTF-16 units
    // that need From_utf16.
    EXPECT_EQ(std::wstring(j.display_name.data()), L"__Nameless__");
    EXPECT_EQ(j.stats, (std::array<std::int32_t, 6>{4, 4, 4, 4, 4, 4}));
}

}  // namespace

#include <algorithm>

#include "platform/Test_control.h"
#include "core/Text_line_file_test_support.h"

namespace {

using text_test::Memory_files;

// Copies unit by unit without forming surrogate pairs, which is enough for the ASCII labels built
// below.
std::u16string U16(const std::wstring& w) { return std::u16string(w.begin(), w.end()); }

// Spell-name files for every phase of every kind, each line naming its file and difficulty.
void Add_all_spell_files(Memory_files& fs) {
    // The opener points at a temporary Memory_files that dies at the end of this statement, so it
    // may be used only while the constructor runs.
    auto probe = std::make_unique<Boss_info>(Memory_files().Opener());
    for (int k = 0; k < 38; ++k) {
        const Boss_rec& b = probe->bosses[static_cast<std::size_t>(k)];
        // Kind 30 is read for four phases beyond its phase_count: 10 + 4 gives files _00 to _13.
        // Leaving these out would stop the loading there.
        for (int p = 0; p < b.phase_count + (k == 30 ? 4 : 0); ++p) {
            wchar_t path[128];
            std::swprintf(path, 128, L"text_dat/spell_name/%ls_%02d.txt", From_utf16(b.key).c_str(), p);
            std::u16string text;
            // Each line names its own origin, so a misplaced name is easy to trace: kind 0, phase
            // 2, difficulty 5 gives "k0p2d5".
            for (int d = 0; d < 6; ++d) text += U16(L"k" + std::to_wstring(k) + L"p" + std::to_wstring(p) + L"d" + std::to_wstring(d) + L"\n");
            fs.Add(path, text);
        }
    }
}

TEST(Cast_table, TableContents) {
    test_control::Clear_debug_log();
    auto cast = std::make_unique<Boss_info>(Memory_files().Opener());
    // Every missing name file gives a line; the first missing spell file stops the loading.
    auto log = test_control::Debug_lines();
    // One line for each of the 38 bosses and 15 ships whose name file is looked for, 53 in total.
    EXPECT_EQ(std::count(log.begin(), log.end(), L"Read_Error:jiki_name(Boss_info.h)"), 38 + 15);
    EXPECT_EQ(std::count(log.begin(), log.end(), L"Boss_info::read_error:spell_name_text"), 1);

    for (int k = 0; k < 38; ++k) {
        const Boss_rec& b = cast->bosses[static_cast<std::size_t>(k)];
        int positive = 0;
        // Goes through all 30 slots, not just the used ones, because slots from phase_count on
        // must stay 0.
        for (int p = 0; p < 30; ++p) {
            if (b.spell_value[static_cast<std::size_t>(p)] > 0) ++positive;
            if (p >= b.phase_count) {
                EXPECT_EQ(b.spell_value[static_cast<std::size_t>(p)], 0);
            }
        }
        // spell_count is stored separately from the values, so it has to be kept in step when a
        // phase is added or changed.
        EXPECT_EQ(b.spell_count, positive) << k;
        EXPECT_EQ(b.spell_value[0], 0) << k;  // every fight opens with a normal attack
        EXPECT_GE(b.phase_count, 4);
        EXPECT_LE(b.phase_count, 18);
        EXPECT_GE(b.stage, 1);
        EXPECT_LE(b.stage, 8);
        EXPECT_EQ(From_utf16(b.display_name), L"__Nameless__");
    }
    EXPECT_EQ(cast->bosses[33].phase_count, 18);
    EXPECT_EQ(cast->bosses[37].member_count, 2);
    EXPECT_EQ(cast->bosses[37].members[1], 62);
    EXPECT_EQ(cast->bosses[28].colour, (std::array<std::int32_t, 3>{205, 0, 205}));
    EXPECT_EQ(cast->bosses[25].stage_part, -5);
    EXPECT_EQ(cast->bosses[9].kind_code, 1);

    // The boss forms of playable characters share the character's key; trio members are 3s..3s+2.
    const int paired[14] = {26, 27, 30, 23, 13, 8, 31, 22, 12, 21, 16, 6, 32, 37};
    // paired[s] is the boss kind that belongs to ship s. For s = 3 that is boss 23, whose members
    // must be 9, 10 and 11. The member check ends at ship 11, since boss 37, paired with ship 13,
    // has only two members.
    for (int s = 0; s < 14; ++s) {
        const Boss_rec& b = cast->bosses[static_cast<std::size_t>(paired[s])];
        EXPECT_EQ(From_utf16(b.key), std::wstring(cast->ships[static_cast<std::size_t>(s)].key.data())) << s;
        if (s < 12) {
            EXPECT_EQ(b.member_count, 3);
            EXPECT_EQ(b.members, (std::array<std::int32_t, 3>{3 * s, 3 * s + 1, 3 * s + 2}));
        }
    }
    // Two ships can show the same full name and still have different keys, so the full name does
    // not identify a ship.
    EXPECT_NE(std::wstring(cast->ships[12].key.data()), std::wstring(cast->ships[14].key.data()));
    EXPECT_EQ(std::wstring(cast->ships[12].full_name.data()), std::wstring(cast->ships[14].full_name.data()));
    EXPECT_EQ(cast->ships[8].stats, (std::array<std::int32_t, 6>{7, 1, 6, 7, 4, 2}));

    // Kind 38 keeps every default; kind 39 is the test boss.
    auto def = std::make_unique<Boss_rec>();
    // The comparison covers every byte, including the units behind each text's terminator, so
    // those must match the defaults as well.
    EXPECT_EQ(std::memcmp(&cast->bosses[38], def.get(), sizeof(Boss_rec)), 0);
    const Boss_rec& t = cast->bosses[39];
    EXPECT_EQ(From_utf16(t.display_name), L"テストボス");
    EXPECT_EQ(From_utf16(t.key), L"Test");
    EXPECT_EQ(t.phase_count, 4);
    EXPECT_EQ(t.spell_count, 3);
    EXPECT_EQ(t.spell_value[3], 2);
    EXPECT_EQ(From_utf16(t.spell_names[0][3]), L"第二スペル");
    // The test boss has this name for difficulty 0 only; difficulty 1 keeps the default.
    EXPECT_EQ(From_utf16(t.spell_names[1][3]), L"__Nameless__");
    EXPECT_EQ(t.colour, (std::array<std::int32_t, 3>{150, 150, 150}));

    // A kind outside the table copies the defaults.
    auto out = std::make_unique<Boss_rec>();
    // Fills out with a real boss first, so that the loop below proves the defaults overwrite old
    // contents.
    cast->Copy_boss(out.get(), 5);
    EXPECT_EQ(std::memcmp(out.get(), &cast->bosses[5], sizeof(Boss_rec)), 0);
    // 40 is the first kind past the table, whose last entry is 39.
    for (int bad : {40, -1, 1000}) {
        EXPECT_EQ(cast->Copy_boss(out.get(), bad), out.get());
        EXPECT_EQ(std::memcmp(out.get(), def.get(), sizeof(Boss_rec)), 0) << bad;
    }
}

TEST(Cast_table, NameAndSpellFiles) {
    Memory_files fs;
    // The full set comes first because one missing spell file would end the loading before kinds
    // 30 and 37. Adding a path again replaces its text, so the special files below override two of
    // these.
    Add_all_spell_files(fs);
    auto probe = std::make_unique<Boss_info>(Memory_files().Opener());
    const std::wstring key0 = From_utf16(probe->bosses[0].key);
    const std::wstring ship3 = probe->ships[3].key.data();
    fs.Add(L"text_dat/jiki_name/" + key0 + L".txt", u"\uFEFFFirst Boss\nsecond line");
    // Forty digits against a name that holds 31 characters, so the tail is cut.
    fs.Add(L"text_dat/jiki_name/" + ship3 + L".txt", u"0123456789012345678901234567890123456789");
    // Seven lines: six difficulties, the seventh is ignored; the first line starts with a BOM.
    fs.Add(L"text_dat/spell_name/" + key0 + L"_01.txt", u"\uFEFFe\nn\nh\nu\nx\na\nseventh\n");
    // Four lines only.
    fs.Add(L"text_dat/spell_name/" + key0 + L"_03.txt", u"e3\nn3\nh3\nu3");
    test_control::Clear_debug_log();
    auto cast = std::make_unique<Boss_info>(fs.Opener());

    EXPECT_EQ(From_utf16(cast->bosses[0].display_name), L"First Boss");
    EXPECT_EQ(std::wstring(cast->ships[3].display_name.data()), L"0123456789012345678901234567890");
    const auto& n = cast->bosses[0].spell_names;
    EXPECT_EQ(From_utf16(n[0][1]), L"e");
    EXPECT_EQ(From_utf16(n[5][1]), L"a");
    EXPECT_EQ(From_utf16(n[3][3]), L"u3");
    // The file for phase 3 has four lines, so difficulties 4 and 5 keep the default name.
    EXPECT_EQ(From_utf16(n[4][3]), L"__Nameless__");
    // A name from the last kind that has files shows that the loading ran to its end.
    EXPECT_EQ(From_utf16(cast->bosses[37].spell_names[5][11]), L"k37p11d5");

    // Kind 30 reads files for phases 0-13 although it has 10 phases.
    const std::wstring key30 = From_utf16(cast->bosses[30].key);
    int kind30_files = 0;
    for (const auto& p : fs.opened)
        if (p.rfind(L"text_dat/spell_name/" + key30 + L"_", 0) == 0) ++kind30_files;
    // Counts opened paths rather than stored names, so a file read twice would show up too.
    EXPECT_EQ(kind30_files, 14);
    EXPECT_EQ(From_utf16(cast->bosses[30].spell_names[2][13]), L"k30p13d2");
    // No name or spell-name file is read for kinds 38 and 39.
    for (const auto& p : fs.opened) {
        // "Test" is the key of kind 39, and kind 38 still has the default key, so neither may
        // appear in an opened path.
        EXPECT_EQ(p.find(L"/Test"), std::wstring::npos);
        EXPECT_EQ(p.find(L"__Nameless__"), std::wstring::npos);
    }
    auto log = test_control::Debug_lines();
    EXPECT_EQ(std::count(log.begin(), log.end(), L"Boss_info::read_error:spell_name_text"), 0);
}

TEST(Cast_table, MissingSpellFileStopsAllLaterSpellNames) {
    Memory_files fs;
    Add_all_spell_files(fs);
    auto probe = std::make_unique<Boss_info>(Memory_files().Opener());
    // Only phase 2 of kind 0 is removed; the files after it stay available, so default names there
    // mean that they were not read.
    fs.files.erase(L"text_dat/spell_name/" + From_utf16(probe->bosses[0].key) + L"_02.txt");
    test_control::Clear_debug_log();
    auto cast = std::make_unique<Boss_info>(fs.Opener());
    EXPECT_EQ(From_utf16(cast->bosses[0].spell_names[0][0]), L"k0p0d0");
    EXPECT_EQ(From_utf16(cast->bosses[0].spell_names[5][1]), L"k0p1d5");
    EXPECT_EQ(From_utf16(cast->bosses[0].spell_names[0][2]), L"__Nameless__");
    EXPECT_EQ(From_utf16(cast->bosses[0].spell_names[0][3]), L"__Nameless__");
    // The stop carries over to the following kinds, not just to the remaining phases of kind 0.
    EXPECT_EQ(From_utf16(cast->bosses[1].spell_names[0][0]), L"__Nameless__");
    EXPECT_EQ(From_utf16(cast->bosses[37].spell_names[0][0]), L"__Nameless__");
    auto log = test_control::Debug_lines();
    // A single message stands for all the names that were skipped.
    EXPECT_EQ(std::count(log.begin(), log.end(), L"Boss_info::read_error:spell_name_text"), 1);
}

}  // namespace

#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "play/Screens_fixture.h"

namespace {

class Cast_table_loading : public screens_test::Game_folder {};

// The table is read at once, and loading stays off afterwards: a picture loaded next is ready
// without waiting for the background loader.
TEST_F(Cast_table_loading, BuildingSwitchesBackgroundLoadingOff) {
    picture("dat/p.png", 4, 4, 0x102030);
    // Background loading is switched on and held before the table is built. If construction left
    // it on, the picture below would remain pending and the count would not be 0.
    Sys_Set_async_load(1);
    test_control::Hold_loads(true);
    auto cast = std::make_unique<Boss_info>(Memory_files().Opener());
    const int h = Gfx_Load_image(L"dat/p.png", 0);
    EXPECT_GT(h, 0);
    EXPECT_EQ(Sys_Async_count(), 0);
    // The hold and the loading mode are not tied to this test's objects, so both are put back by
    // hand.
    test_control::Hold_loads(false);
    Sys_Set_async_load(0);
    Sys_Delete_handle(h);
}

}  // namespace
