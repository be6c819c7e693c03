/*
 * Runs the picture loaders of Effect_main against a temporary game folder and checks which file
 * each one chose. Each test writes small solid pictures of different widths, calls a loader, and
 * reads the width behind the resulting handle, so a width identifies a path. The fixture changes
 * shared singletons (the effect pool, the upgrades and the cast's keys), so it saves them before a
 * test and puts them back after it. Paths are built from the cast's keys as they stand at the
 * call, so a test that changes a key must do so before it loads.
 */
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "Effect_fixture.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "play/Screens_fixture.h"

namespace {

// Copies at most 31 characters, so the last of the 32 places stays 0 and readers that stop at a
// zero find an end; a longer text is cut. The fill first clears what a longer old key would leave
// behind the new one.
void Set_wide_key(std::array<wchar_t, 32>& key, const wchar_t* text) {
    key.fill(0);
    for (std::size_t i = 0; i < 31 && text[i] != 0; ++i) key[i] = text[i];
}

// A throw-away game folder whose pictures are told apart by their width.
class EffectPictures : public Effect_test {
protected:
    std::string root;
    // The members from here to saved_bomb hold singleton state as it was before the test; TearDown
    // writes it back.
    std::array<std::uint8_t, Player_Upgrade::flag_count> flags{};
    std::uint8_t upgrades_off = 0;
    std::array<char16_t, 32> boss1_key{}, boss39_key{};
    std::array<wchar_t, 32> ship1_key{}, ship3_key{};
    int saved_bomb[5] = {};

    // The base fixture is set up first and torn down last. The old state has to be read before the
    // flags are cleared, or TearDown would restore the cleared values.
    void SetUp() override {
        Effect_test::SetUp();
        // mkdtemp writes the folder's final name over the X's, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/effect_pictures_XXXXXX";
        const char* made = mkdtemp(tmpl);
        ASSERT_NE(made, nullptr);
        root = made;
        test_control::Set_game_root(root);
        // With loading synchronous, a handle's width can be read straight after the loader
        // returns. The takeover test turns it on for a moment itself.
        Sys_Set_async_load(0);
        Singleton<m_ASync>::Get().async_loading_on = 0;
        Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        flags = up.flag;
        upgrades_off = up.upgrades_off;
        // No upgrade is set at the start, so a test gets a "_2" caption only through a flag it
        // sets itself.
        up.flag.fill(0);
        up.upgrades_off = 0;
        Boss_info& cast = Singleton<Boss_info>::Get();
        boss1_key = cast.bosses[1].key;
        boss39_key = cast.bosses[39].key;
        ship1_key = cast.ships[1].key;
        ship3_key = cast.ships[3].key;
        Effect_main& f = fx();
        // The order here is the order of the indices in TearDown; a handle added to one list needs
        // the same place in the other.
        const int now[5] = {f.bomb_name_image, f.bomb_frame_image, f.flash_name_image, f.flash_frame_image,
                            f.flash_bomb_image};
        std::copy(std::begin(now), std::end(now), saved_bomb);
    }
    void TearDown() override {
        Effect_main& f = fx();
        // What the test loaded is released before the saved handles are written back; the other
        // way round, the saved pictures would be the ones released.
        for (int* h : {&f.bomb_name_image, &f.bomb_frame_image, &f.flash_name_image, &f.flash_frame_image,
                       &f.flash_bomb_image})
            Sys_Delete_handle(*h);
        f.bomb_name_image = saved_bomb[0];
        f.bomb_frame_image = saved_bomb[1];
        f.flash_name_image = saved_bomb[2];
        f.flash_frame_image = saved_bomb[3];
        f.flash_bomb_image = saved_bomb[4];
        for (int& h : f.talk_images) Sys_Delete_handle(h);
        Sys_Delete_handle(f.boss_name_image);
        f.name_card_images.fill(-1);
        f.event_images.fill(-1);
        f.replaced_event_images.fill(-1);
        f.removed_event_image = -1;
        Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        up.flag = flags;
        up.upgrades_off = upgrades_off;
        Boss_info& cast = Singleton<Boss_info>::Get();
        cast.bosses[1].key = boss1_key;
        cast.bosses[39].key = boss39_key;
        cast.ships[1].key = ship1_key;
        cast.ships[3].key = ship3_key;
        // The root is moved away before the folder is removed, so no later load looks in a deleted
        // folder.
        test_control::Set_game_root(".");
        std::filesystem::remove_all(root);
        Effect_test::TearDown();
    }

    // Writes a white picture w wide and 2 high, making the folders on the way. The bytes are a BMP
    // even where the path ends in .png, so the tests need a loader that goes by content.
    void picture(const std::string& rel, int w) const {
        const std::filesystem::path p = std::filesystem::path(root) / rel;
        std::filesystem::create_directories(p.parent_path());
        const auto data = screens_test::solid_bmp(w, 2, 0xFFFFFF);
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    // Gives -1 for a handle whose size cannot be read, so one comparison covers both a picture
    // that was not loaded and one that has been released.
    static int width(int h) {
        int w = -1, hh = 0;
        if (Gfx_Get_size(h, &w, &hh) != 0) return -1;
        return w;
    }
    // Narrows the key one character at a time, which keeps it intact only for ASCII keys; the
    // result is used to build file names.
    static std::string key_of_ship(int s) {
        std::string out;
        for (wchar_t c : Singleton<Boss_info>::Get().ships[static_cast<std::size_t>(s)].key) {
            if (c == 0) break;
            out.push_back(static_cast<char>(c));
        }
        return out;
    }
    static std::string key_of_boss(int k) {
        std::string out;
        for (char16_t c : Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(k)].key) {
            if (c == 0) break;
            out.push_back(static_cast<char>(c));
        }
        return out;
    }
    // Counts the matching debug lines; each find result adds 0 or 1. The count covers the lines
    // recorded so far, which is why the card test expects 0 several times before it expects 1.
    static int message_lines() {
        int n = 0;
        for (const auto& l : test_control::Debug_lines())
            n += l.find(L"Effect_main::Load_cell_eff()>サブイベントの種類が異常です") != std::wstring::npos;
        return n;
    }
};

// The second bomb caption by ship type, flag and the upgrades switch: width 2 is the "_2" picture,
// width 1 the plain one.
TEST_F(EffectPictures, BombCaptions) {
    struct Case {
        int ship, flag;
        bool upgrades_on;
        int bomb_name, flash_name;
    };
    // The flag has to belong to the ship: flag 3 gives ship 1 the second flash caption (width 2)
    // but leaves ship 2 with the plain ones, and flag 5 does the same for ship 1's bomb caption
    // and ship 4. With the upgrades off, ship 1 gets width 1 for both.
    const Case cases[] = {
        {1, 5, true, 2, 1},  {1, 5, false, 1, 1}, {1, 3, true, 1, 2},  {1, 3, false, 1, 1},
        {4, 12, true, 1, 2}, {7, 23, true, 1, 2}, {8, 25, true, 1, 2}, {10, 31, true, 1, 2},
        {2, 3, true, 1, 1},  {4, 5, true, 1, 1},
    };
    for (int s = 0; s < Ship_type_count; ++s) {
        const std::string k = key_of_ship(s);
        picture("text_img/jiki_bom_name/bom_name_" + k + ".png", 1);
        picture("text_img/jiki_bom_name/bom_name_" + k + "_2.png", 2);
        picture("text_img/jiki_bom_name/flash_bom_name_" + k + ".png", 1);
        picture("text_img/jiki_bom_name/flash_bom_name_" + k + "_2.png", 2);
        picture("dat/img/eff/bom_name/bom_waku_" + k + ".png", 3);
        picture("dat/img/eff/flash_bom_name/flash_waku_" + k + ".png", 4);
    }
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    for (const Case& c : cases) {
        // Clearing first leaves one flag set per case, so a flag from the case before cannot
        // choose the caption.
        up.flag.fill(0);
        up.flag[static_cast<std::size_t>(c.flag)] = 1;
        up.upgrades_off = c.upgrades_on ? 0 : 1;
        fx().Load_bomb_names(0, c.ship, 0);
        EXPECT_EQ(width(fx().bomb_name_image), c.bomb_name) << c.ship << " " << c.flag;
        EXPECT_EQ(width(fx().flash_name_image), c.flash_name) << c.ship << " " << c.flag;
        EXPECT_EQ(width(fx().bomb_frame_image), 3);
        EXPECT_EQ(width(fx().flash_frame_image), 4);
    }
}

TEST_F(EffectPictures, FlashBombPictureOnlyForShipTypeZero) {
    picture("dat/img/eff/flash_bom_00.png", 5);
    // A marker number, not a loaded picture: finding it unchanged shows that the call for ship
    // type 2 did not write this member at all.
    fx().flash_bomb_image = 4242;
    fx().Load_bomb_names(0, 2, 0);
    EXPECT_EQ(fx().flash_bomb_image, 4242);
    fx().Load_bomb_names(0, 0, 0);
    EXPECT_EQ(width(fx().flash_bomb_image), 5);
    // Every other picture of this bomb is missing.
    EXPECT_EQ(fx().bomb_name_image, -1);
}

TEST_F(EffectPictures, TestBossBorrowsThePortraitsOfKindOne) {
    picture("dat/img/talk/" + key_of_boss(1) + "_00.png", 6);
    picture("dat/img/talk/" + key_of_boss(1) + "_29.png", 7);
    // Kind 39 has a portrait of its own here, so width 6 and not 8 proves the borrowing. The name
    // picture is not borrowed: it must be 9, from kind 39's own key.
    picture("dat/img/talk/" + key_of_boss(39) + "_00.png", 8);
    picture("text_img/boss_name/" + key_of_boss(39) + "_name.png", 9);
    picture("text_img/boss_name/" + key_of_boss(1) + "_name.png", 10);
    fx().Load_boss_images(39);
    EXPECT_EQ(width(fx().talk_images[0]), 6);
    EXPECT_EQ(width(fx().talk_images[29]), 7);
    EXPECT_EQ(fx().talk_images[1], -1);
    EXPECT_EQ(width(fx().boss_name_image), 9);
    // The next boss releases what the last one left.
    const int old = fx().talk_images[0];
    fx().Load_boss_images(1);
    EXPECT_EQ(width(old), -1);
    EXPECT_EQ(width(fx().boss_name_image), 10);
}

// The last stage's second boss: its set, loaded beside the first boss's while the section is
// prepared, is taken over by its Load_boss_images, handles and all, with any picture still loading
// loaded at once; a set of another boss is not taken.
TEST_F(EffectPictures, ALaterBossSetLoadedAheadIsTakenOver) {
    picture("dat/img/talk/" + key_of_boss(2) + "_00.png", 6);
    picture("dat/img/talk/" + key_of_boss(2) + "_29.png", 7);
    picture("text_img/boss_name/" + key_of_boss(2) + "_name.png", 9);
    picture("text_img/boss_name/" + key_of_boss(3) + "_name.png", 10);
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "loaded ahead" : "still loading");
        // In the second round the loads are held, so the set is still pending when
        // Load_boss_images asks for it. Finish_loads comes only after the width checks in that
        // round, so they do not depend on it.
        test_control::Hold_loads(!finished);
        Sys_Set_async_load(1);
        fx().Load_next_boss_images(2);
        Sys_Set_async_load(0);
        // Copied before the takeover, which empties the waiting set. The handles are compared only
        // in the finished round; in the other, only the widths are checked.
        const std::array<int, 30> ahead = fx().next_talk_images;
        if (finished) test_control::Finish_loads();
        fx().Load_boss_images(2);
        test_control::Hold_loads(false);
        if (finished) {
            EXPECT_EQ(fx().talk_images, ahead);
        }
        EXPECT_EQ(width(fx().talk_images[0]), 6);
        EXPECT_EQ(width(fx().talk_images[29]), 7);
        EXPECT_EQ(width(fx().boss_name_image), 9);
        // -1 means that no set is waiting.
        EXPECT_EQ(fx().next_boss_kind, -1);
        test_control::Finish_loads();
    }
    // Kind 2 is waiting while boss 3 is loaded: the name comes from boss 3's own file (width 10),
    // and the waiting set keeps its kind for a later call.
    fx().Load_next_boss_images(2);
    test_control::Finish_loads();
    fx().Load_boss_images(3);
    EXPECT_EQ(width(fx().boss_name_image), 10);
    EXPECT_EQ(fx().next_boss_kind, 2);
}

TEST_F(EffectPictures, CardsAndEventBanners) {
    picture("text_img/cell_eff/enemy_name_012.png", 11);
    picture("text_img/cell_eff/enemy_sub_105.png", 12);
    picture("text_img/cell_eff/event_jigen_lv1.png", 13);
    picture("text_img/cell_eff/event_bankuruwase.png", 14);
    picture("text_img/cell_eff/boss_name_" + key_of_boss(1) + ".png", 15);

    const int none[4] = {-1, -1, -1, -1};
    // The numbers are padded to three digits in the file names: 12 reads enemy_name_012 and 105
    // reads enemy_sub_105.
    fx().Load_cell_eff(0, 12, 105, none);
    EXPECT_EQ(width(fx().name_card_images[0]), 11);
    EXPECT_EQ(width(fx().name_card_images[1]), 12);
    // The slots read 0 here, not the -1 that a kind without a picture leaves in the next call.
    for (int h : fx().event_images) EXPECT_EQ(h, 0);
    EXPECT_EQ(message_lines(), 0);

    // 0 and 41 have names; 42 is just past the last one and -7 is below the first, so both ends of
    // the range are tried.
    const int events[4] = {0, 41, 42, -7};
    const int first_card = fx().name_card_images[0];
    fx().Load_cell_eff(1, 1, 1, events);
    EXPECT_EQ(width(first_card), -1);  // each section's cards replace the last section's
    EXPECT_EQ(width(fx().name_card_images[0]), 15);
    EXPECT_EQ(fx().name_card_images[1], -1);
    EXPECT_EQ(width(fx().event_images[0]), 13);
    EXPECT_EQ(width(fx().event_images[1]), 14);
    EXPECT_EQ(fx().event_images[2], -1);
    EXPECT_EQ(fx().event_images[3], -1);
    EXPECT_EQ(message_lines(), 0);  // the board reports the section's bad kinds

    fx().Load_replaced_event(41, 2);
    EXPECT_EQ(width(fx().replaced_event_images[2]), 14);
    // Unlike Load_cell_eff, this loader reports a bad kind itself, so the message count rises to
    // 1.
    fx().Load_replaced_event(-1, 1);
    EXPECT_EQ(fx().replaced_event_images[1], -1);
    EXPECT_EQ(message_lines(), 1);
    fx().Load_removed_event(0);
    EXPECT_EQ(width(fx().removed_event_image), 13);
    EXPECT_EQ(std::wstring(Stage_event_kind(23)), L"drunk");
    EXPECT_EQ(Stage_event_kind(42), nullptr);

    // Every section, replacement and removal loads again: what it replaces is released.
    const std::size_t handles = test_control::Handle_count();
    // These calls repeat the ones above with the same arguments, so an unchanged handle count
    // means that each new picture replaced a released one.
    fx().Load_cell_eff(1, 1, 1, events);
    fx().Load_replaced_event(41, 2);
    fx().Load_removed_event(0);
    EXPECT_EQ(test_control::Handle_count(), handles);
}

// A key is an argument of the path's format, never part of it; a path longer than its buffer is a
// missing file.
TEST_F(EffectPictures, KeysCannotChangeTheFormatAndLongPathsAreMissing) {
    Boss_info& cast = Singleton<Boss_info>::Get();
    // The file below has these characters literally in its name, so it is found only if the key is
    // inserted as plain text.
    Set_wide_key(cast.ships[3].key, L"%ls%d%n");
    picture("dat/img/eff/bom_name/bom_waku_%ls%d%n.png", 16);
    fx().Load_bomb_names(0, 3, 0);
    EXPECT_EQ(width(fx().bomb_frame_image), 16);

    // 19 characters fit "text_img/jiki_bom_name/flash_bom_name_%s_2.png" in 64; 20 do not.
    Singleton<Player_Upgrade>::Get().flag[3] = 1;
    // The fixed text before the key is 38 characters and "_2.png" is 6: 38 + 19 + 6 = 63, which
    // with the closing zero fills 64 exactly. One more letter leaves no room for the zero.
    Set_wide_key(cast.ships[1].key, L"abcdefghijklmnopqrs");
    picture("text_img/jiki_bom_name/flash_bom_name_abcdefghijklmnopqrs_2.png", 17);
    fx().Load_bomb_names(0, 1, 0);
    EXPECT_EQ(width(fx().flash_name_image), 17);
    Set_wide_key(cast.ships[1].key, L"abcdefghijklmnopqrst");
    // The file does exist, so the -1 below comes from the path's length and not from a missing
    // picture.
    picture("text_img/jiki_bom_name/flash_bom_name_abcdefghijklmnopqrst_2.png", 18);
    fx().Load_bomb_names(0, 1, 0);
    EXPECT_EQ(fx().flash_name_image, -1);
}

// The shared tables: music captions by track (13 + k is boss kind k), the stage titles with entry 20
// ending as the first route-part title, space-padded shot pictures, tile sheets, and -1 for the rest.
TEST_F(EffectPictures, SharedTablesFillFromTheirFiles) {
    // Every picture handle of the pool lies between these two members; keep them all and put them back.
    Effect_main& f = fx();
    int* first = &f.boss_name_image;
    int* last = &f.boss_barrier_image;
    // Copied by value, with last + 1 because the end member is included. This relies on the
    // declaration order in Effect_main: a picture member moved outside the two is neither saved
    // nor restored.
    const std::vector<int> kept(first, last + 1);

    picture("text_img/music_name/music_name_STAGE_00.png", 20);
    picture("text_img/music_name/music_name_" + key_of_boss(5) + ".png", 21);
    picture("text_img/music_name/music_name_ETC_02.png", 22);
    picture("text_img/stage_name/stage_title_0_20.png", 23);
    picture("text_img/stage_name/stage_title_1_00.png", 24);
    picture("dat/img/eff/shot_eff_ 3.png", 25);
    picture("dat/img/eff/ex_eff_00.png", 26);
    picture("dat/img/eff/" + key_of_ship(9) + "_bom_00.png", 27);
    {
        const std::filesystem::path p = std::filesystem::path(root) / "dat/img/eff/shot_del_eff.png";
        std::filesystem::create_directories(p.parent_path());
        // An 80 x 20 sheet gives four tiles of 20 side by side, so a tile's width of 20 shows that
        // the sheet was cut and not loaded whole.
        const auto data = screens_test::solid_bmp(80, 20, 0xFFFFFF);
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    f.Load_images();
    EXPECT_EQ(width(f.music_name_images[0]), 20);
    EXPECT_EQ(width(f.music_name_images[13 + 5]), 21);
    EXPECT_EQ(width(f.music_name_images[53]), 22);
    EXPECT_EQ(f.music_name_images[12], -1);
    // Both candidate files exist: width 24 is stage_title_1_00, while 23 would mean that entry 20
    // had read stage_title_0_20.
    EXPECT_EQ(width(f.stage_title_images[20]), 24);
    EXPECT_EQ(width(f.shot_images[3]), 25);
    // Only ex_eff_00 was written, so both entries have to come from that one file.
    EXPECT_EQ(width(f.ex_images[0]), 26);
    EXPECT_EQ(width(f.ex_images[1]), 26);
    EXPECT_EQ(width(f.bomb9_image), 27);
    for (int t : f.shot_delete_tiles) EXPECT_EQ(width(t), 20);
    EXPECT_EQ(f.delete_tiles[0], -1);
    EXPECT_EQ(f.spell_card_image, -1);

    // Handles that were there before the load are skipped, because they go back into the members
    // below and must still be valid. The release has to come before the copy, which overwrites the
    // only record of the new handles.
    for (int* h = first; h <= last; ++h)
        if (std::find(kept.begin(), kept.end(), *h) == kept.end()) Sys_Delete_handle(*h);
    std::copy(kept.begin(), kept.end(), first);
}

}  // namespace
