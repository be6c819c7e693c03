// The whole program, headless, on the stand-in game folder with scripted input: from start-up
// through the title into a run, through stage 1's sections, its boss fight and talks, into stage 2;
// then every later stage from its start. No read error may reach the debug log and no file the
// program asks for may be missing; a frame of stage 1 shows the board, the ship and the enemies.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../Menu_script.h"
#include "core/Text_line_file.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "data/STG_set.h"
#include "platform/Inp.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Core.h"

int WinMain();

namespace {

namespace fs = std::filesystem;

const fs::path Data_dir = GAME_STANDIN_DIR;

bool Contains(const std::wstring& s, const wchar_t* part) { return s.find(part) != std::wstring::npos; }

// The reads so far that name this part, counted.
int Reads_of(const wchar_t* part) {
    int n = 0;
    for (const std::wstring& f : test_control::Found_files()) n += Contains(f, part) ? 1 : 0;
    return n;
}

// The keys from the title into a run, the way a player starts one (tests/Menu_script.h). The
// script's clock starts at the menu's first frame (the title picture's first read) and stands
// still while pictures load: the menus take no input then, and how many frames a load takes
// depends on the machine's load, so a press timed in frames alone could fall in a load and be lost
// (the ship selection loads its portraits as it opens).
class Title_input {
public:
    void operator()() {
        if (f < 0 && Reads_of(L"dat/img/op/op_00.png") > 0) f = 0;
        const bool taken = f >= 0 && Sys_Async_count() == 0;
        if (taken) ++f;
        test_control::Set_key(KEY_INPUT_Z, taken && menu_script::Decide_held(f));
        test_control::Set_key(KEY_INPUT_DOWN, taken && menu_script::Down_held(f));
    }

private:
    int f = -1;  // -1 before the menu's first frame
};

// In the run: shoot (Z held) and let go every eighth frame, so that the talks move on; the ship
// sways so that aimed shots miss it more often.
void Run_input(int frame) {
    test_control::Set_key(KEY_INPUT_Z, frame % 8 != 0);
    test_control::Set_key(KEY_INPUT_LEFT, frame % 240 < 40);
    test_control::Set_key(KEY_INPUT_RIGHT, frame % 240 >= 120 && frame % 240 < 160);
}

void Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}


class Standin_tour : public ::testing::Test {
protected:
    fs::path dir, old;

    // A game folder of its own: the stand-in folders linked in, so the program's saves land here.
    void SetUp() override {
        ASSERT_TRUE(fs::exists(Data_dir / "standin-manifest.txt")) << "no stand-in data in " << Data_dir;
        dir = fs::temp_directory_path() / ("standin_tour_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* top : {"dat", "text_dat", "text_img", "images"})
            fs::create_directory_symlink(Data_dir / top, dir / top);
        old = fs::current_path();
        fs::current_path(dir);
        test_control::Set_headless(true);
        test_control::Set_game_root(dir.string());
        test_control::Use_manual_clock(true);
        test_control::Clear_keys();
        test_control::Clear_debug_log();
        test_control::Record_files(true);
        // A run's seed comes from the date: a fixed one gives every tour the same run.
        static constexpr int date[6] = {2026, 12, 31, 12, 0, 0};
        test_control::Fix_date_time(date);
        const Player_Upgrade& up = Player_Upgrade::Get();
        saved_damage = up.shot_damage;
        saved_taken = up.damage_taken;
        saved = STG_set::Get().start_stage;
    }
    void TearDown() override {
        test_control::Set_frame_script({});
        test_control::Record_files(false);
        test_control::Fix_date_time(nullptr);
        test_control::Clear_keys();
        test_control::Use_manual_clock(false);
        test_control::Set_game_root(".");
        STG_set::Get().start_stage = saved;
        Player_Upgrade& up = Player_Upgrade::Get();
        up.shot_damage = saved_damage;
        up.damage_taken = saved_taken;
        // The run read our name files into the cast table: back to what start-up left there.
        const auto none = [](const wchar_t*) { return std::unique_ptr<Line_source>(); };
        const auto fresh = std::make_unique<Boss_info>(none);
        Singleton<Boss_info>::Get().bosses = fresh->bosses;
        Singleton<Boss_info>::Get().ships = fresh->ships;
        fs::current_path(old);
        fs::remove_all(dir);
    }

    void Expect_clean_log() {
        for (const std::wstring& l : test_control::Debug_lines())
            if (Contains(l, L"read_error") || Contains(l, L"Read_Error") || Contains(l, L"Error:"))
                ADD_FAILURE() << plat::to_utf8(l);
        for (const std::wstring& f : test_control::Missing_files()) {
            // The game's own writing: absent until it saves.
            if (f.rfind(L"save_dat/", 0) == 0 || f.rfind(L"replay_dat/", 0) == 0) continue;
            ADD_FAILURE() << "missing: " << plat::to_utf8(f);
        }
    }

    // The tour checks that every part of the game is reached, not how well the script plays: a
    // ship that takes no damage and hits hard gets through every boss in the frames given, whatever
    // the boss of the run and however the background loads fall on this machine. A run's start sets
    // up the upgrade values again, so this is done every frame of the run.
    static void Sturdy_ship() {
        Player_Upgrade& up = Player_Upgrade::Get();
        up.damage_taken.base = up.damage_taken.up = 0.0f;
        up.shot_damage.base = up.shot_damage.up = 4.0f;
    }

    int saved = 1;
    Player_Upgrade::Stat<float> saved_damage, saved_taken;
};

// The stand-in craft carry a wing stroke in a pale tint of their hue, which nothing else on screen
// has: these are the twelve tints (the generator's palette mixed 55 % toward white).
bool Is_enemy_wing(std::uint32_t p) {
    static const std::vector<std::uint32_t> tints = [] {
        static constexpr std::uint32_t hues[12] = {0xEB3232, 0xF58C1E, 0xF0E128, 0x3CC846,
                                                   0x32D7E1, 0x325AF0, 0xA046EB, 0xF56EBE,
                                                   0xF5F5F5, 0x8C8C96, 0x965F32, 0x3C3C50};
        std::vector<std::uint32_t> out;
        for (std::uint32_t h : hues) {
            std::uint32_t tint = 0;
            for (int shift : {16, 8, 0}) {
                const float c = static_cast<float>((h >> shift) & 0xFF);
                tint |= static_cast<std::uint32_t>(std::lround(c + (255.0f - c) * 0.55f)) << shift;
            }
            out.push_back(tint);
        }
        return out;
    }();
    return std::find(tints.begin(), tints.end(), p) != tints.end();
}

// The ship's pale body low in the play area, the wing strokes of enemies, and the white cores of
// small bullets (the ship's own shots are big cells, drawn without a white core).
bool Shows_the_play(const std::vector<std::uint32_t>& px) {
    if (px.size() != 640u * 480u) return false;
    int ship = 0, wings = 0, cores = 0;
    for (int y = 20; y < 460; ++y)
        for (int x = 120; x < 520; ++x) {
            const std::uint32_t p =
                px[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)] & 0xFFFFFF;
            if (y > 240 && p == 0xE1EBFAu) ++ship;
            if (Is_enemy_wing(p)) ++wings;
            if (p == 0xFFFFFFu) ++cores;
        }
    return ship > 50 && wings > 20 && cores > 10;
}

TEST_F(Standin_tour, StartUpTitleStageOneBossTalkAndStageTwo) {
    constexpr int Budget = 60 * 60 * 8;  // frames; stage 1 takes about three minutes
    int run_start = -1, section_seen = -1, shot_frame = -1;
    Title_input title_input;
    int talk1_reads = 0, tables_at_talk1 = -1, stage2_frame = -1;
    std::vector<std::uint32_t> shot;
    test_control::Set_frame_script([&](int frame) {
        if (run_start < 0) {
            if (Reads_of(L"dat/img/board/game_board.png") > 0) run_start = frame;
            title_input();
            return;
        }
        Run_input(frame);
        Sturdy_ship();
        const int tables = Reads_of(L"dat/move_dat/");
        if (section_seen < 0 && tables > 0) section_seen = frame;
        // The first picture of the first sections with the ship, enemies and their bullets in it.
        if (shot_frame < 0 && section_seen >= 0 && frame < section_seen + 3000 && frame % 10 == 0 &&
            Shows_the_play(test_control::Frame_pixels())) {
            shot_frame = frame;
            shot = test_control::Frame_pixels();
        }
        if (tables_at_talk1 < 0 && frame % 30 == 0) {
            talk1_reads = Reads_of(L"_1.txt");
            if (talk1_reads > 0) tables_at_talk1 = tables;
        }
        // Stage 2: a section after the talk reads its table.
        if (tables_at_talk1 >= 0 && stage2_frame < 0 && tables > tables_at_talk1) stage2_frame = frame;
        if ((stage2_frame >= 0 && frame > stage2_frame + 600) || frame > Budget) Quit();
    });
    EXPECT_EQ(WinMain(), 0);

    EXPECT_GE(run_start, 0) << "the title never started a run";
    EXPECT_GE(section_seen, 0) << "no enemy section";
    EXPECT_GT(Reads_of(L"text_dat/talk/talk_Group_"), 0) << "no boss talk";
    EXPECT_GT(talk1_reads, 0) << "the boss was not shot down (no talk after the fight)";
    EXPECT_GE(stage2_frame, 0) << "no stage change";
    Expect_clean_log();

    // The picture: the board where it frames the play area, and in the play area the ship, enemies
    // and bullets.
    ASSERT_GE(shot_frame, 0) << "no picture of the first sections showed the ship, enemies and bullets";
    ASSERT_EQ(shot.size(), 640u * 480u);
    EXPECT_EQ(shot[301 * 640 + 40] & 0xFFFFFF, 0x181C30u);   // the board's ground
    EXPECT_EQ(shot[300 * 640 + 118] & 0xFFFFFF, 0x7882AAu);  // its frame round the play area
}

// One test a stage, so that the test command can run the stages side by side.
class Standin_tour_stage : public Standin_tour, public ::testing::WithParamInterface<int> {};

TEST_P(Standin_tour_stage, PlaysItsFirstTwoMinutes) {
    const int stage = GetParam();
    STG_set::Get().start_stage = stage;
    test_control::Record_files(true);
    int run_start = -1;
    Title_input title_input;
    test_control::Set_frame_script([&](int frame) {
        if (run_start < 0) {
            if (Reads_of(L"dat/img/board/game_board.png") > 0) run_start = frame;
            title_input();
            // Before every frame of the menus, so that whatever they choose, the run starts here.
            STG_set::Get().start_stage = stage;
            if (frame > 60 * 60) Quit();  // a minute in the menus: the run never starts
            return;
        }
        Run_input(frame);
        Sturdy_ship();
        if (frame > run_start + 2 * 60 * 60) Quit();  // two minutes: three or four sections
    });
    EXPECT_EQ(WinMain(), 0);
    EXPECT_GE(run_start, 0);
    // Stage 8 is one boss section; the others open with enemy sections.
    if (stage != 8) {
        EXPECT_GT(Reads_of(L"dat/move_dat/"), 0);
    }
    Expect_clean_log();
}

INSTANTIATE_TEST_SUITE_P(Later, Standin_tour_stage, ::testing::Range(2, 9));

}  // namespace
