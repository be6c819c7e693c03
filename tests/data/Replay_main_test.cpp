/*
 * Checks that a recorded run plays back with the same button counters, and that replay slots are
 * written and read without ever leaving a half-changed slot or state. Input goes through the
 * Controller singleton with frame(); Record_frame turns its state into records, Save writes them
 * behind the run header, and Load puts both back for playback. The two singletons are shared by
 * all tests here, so the fixture resets them and moves to a temporary folder. The later tests
 * damage files or block temporary names to reach the failure paths.
 */
#include "data/Replay_main.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Reset_singletons.h"
#include "platform/Gfx.h"
#include "platform/Test_control.h"
#include "services/Controller.h"
#include "services/Keyboard.h"

namespace fs = std::filesystem;

namespace {

// Index is the logical button, value the physical one, -1 for none. Logical 6 and 7 are crossed,
// so pause, logical 6, is raised in these tests with raw bit 7.
constexpr std::int32_t default_map[16] = {0, 1, 2, 3, 4, 5, 7, 6, -1, -1, -1, -1, -1, -1, -1, -1};

// Each test runs in a fresh working folder, where the replay folder is made.
class ReplayTest : public ::testing::Test {
protected:
    Controller& pad = Singleton<Controller>::Get();
    Replay_main& replay = Singleton<Replay_main>::Get();
    fs::path old_dir;
    fs::path dir;

    void SetUp() override {
        test_support::Reset_singletons();
        // Taken before anything can fail, so TearDown can go back. The replay paths are relative,
        // which is why the working folder itself has to change; mkdtemp fills in the X characters
        // in place and needs a writable array.
        old_dir = fs::current_path();
        char tmpl[] = "/tmp/replay_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        fs::current_path(dir);
        Singleton<Keyboard>::Get().Clear();
        replay.Reset();
        pad.Start_playback();
        pad.Reset_from(default_map);
        test_control::Clear_debug_log();
    }
    void TearDown() override {
        replay.Reset();
        // The test leaves its folder before deleting it.
        fs::current_path(old_dir);
        fs::remove_all(dir);
    }

    // Feeds one frame of raw pad bits with no keys down. runs is false on a frame skipped by slow
    // motion, pending is true while loads are outstanding.
    void frame(int bits, bool runs = true, bool pending = false) {
        char keys[256] = {};
        pad.Update_from(bits, keys, runs, pending);
    }

    // A missing file reads as an empty vector, so callers check the size or content before relying
    // on it.
    static std::vector<char> read_file(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void write_file(const std::string& path, const std::vector<char>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

struct Snapshot {
    std::int32_t press[16];
    std::int32_t release[16];
};

// A scripted run: directions change often, shot and focus are held for long stretches, pause
// is pressed once, and from frame 220 only the shot button is held, through the last frame. A few frames have
// pending loads and a few are skipped by slow motion, in both the recording and the playback.
int scripted_bits(int f) {
    // Frame 42, for example, has 42 / 7 = 6, 42 / 11 = 3 and 42 % 13 = 3, so bits 1, 2 and 3 are
    // set, along with 5 and 7 from the fixed ranges.
    int bits = 0;
    if (f < 5) return bits;  // the first change comes after a few idle frames
    if (f >= 150) bits |= 1 << 4;
    if (f >= 220) return bits;
    if ((f / 7) % 3 == 0) bits |= 1 << 1;
    if ((f / 11) % 2 == 1) bits |= 1 << 2;
    if (f % 13 < 4) bits |= 1 << 3;
    if (f >= 20 && f < 90) bits |= 1 << 5;
    if (f >= 40 && f < 45) bits |= 1 << 7;  // pause
    return bits;
}
bool scripted_pending(int f) { return f >= 60 && f < 64; }
// From 100 to 129 only multiples of 3 run, which leaves 10 of the 30 frames.
bool scripted_runs(int f) { return !(f >= 100 && f < 130 && f % 3 != 0); }

TEST_F(ReplayTest, RecordedRunPlaysBackFrameForFrame) {
    constexpr int frames = 300;
    std::vector<Snapshot> live;
    replay.recording = 1;
    for (int f = 0; f < frames; ++f) {
        frame(scripted_bits(f), scripted_runs(f), scripted_pending(f));
        Snapshot s;
        std::memcpy(s.press, pad.Game_input.press.data(), sizeof s.press);
        std::memcpy(s.release, pad.Game_input.release.data(), sizeof s.release);
        live.push_back(s);
        // Skipped and pending frames are not recorded, so 300 frames give 300 - 20 - 4 = 276
        // calls. Playback below is fed the same two flags, or the recorded lengths would run out
        // at the wrong frames.
        if (scripted_runs(f) && !scripted_pending(f)) replay.Record_frame();
    }
    replay.End_recording();
    ASSERT_TRUE(replay.Save(7));

    const std::uintmax_t size = fs::file_size("replay_dat/rep_dat_07.vxd");
    const std::size_t n = replay.records.size();
    EXPECT_EQ(n, 0u);  // saving hands the records over once
    ASSERT_TRUE(replay.Load(7));
    // 412 bytes come before the records, and a record takes 20.
    EXPECT_EQ(size, 412u + 20u * replay.records.size());
    ASSERT_GT(replay.records.size(), 10u);

    // Playback: a fresh controller fed junk on the pad, which must not matter.
    pad.Reset_from(default_map);
    pad.Start_playback();
    replay.playing = 1;
    for (int f = 0; f < frames; ++f) {
        frame(0x5A5A, scripted_runs(f), scripted_pending(f));
        for (int k = 0; k < 16; ++k) {
            const int b = pad.Physical(k);
            // Logical buttons without a physical one have no counter to compare. Pause is left out
            // because playback ignores it: the recording has it pressed, while playback must read
            // 0.
            if (b < 0 || k == 6) continue;
            ASSERT_EQ(pad.Game_input.press[b], live[f].press[b]) << "frame " << f << " button " << k;
            ASSERT_EQ(pad.Game_input.release[b], live[f].release[b]) << "frame " << f << " button " << k;
        }
        EXPECT_EQ(pad.Get_press(6), 0) << "frame " << f;
    }
    // After the run's last frame everything reads released.
    frame(0x5A5A);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(pad.Get_press(k), 0) << k;
}

TEST_F(ReplayTest, RunWithoutChangesStoresNoRecords) {
    replay.recording = 1;
    for (int f = 0; f < 50; ++f) {
        frame(0);
        replay.Record_frame();
    }
    replay.End_recording();
    ASSERT_TRUE(replay.Save(1));
    EXPECT_EQ(fs::file_size("replay_dat/rep_dat_01.vxd"), 412u);
    ASSERT_TRUE(replay.Load(1));
    EXPECT_TRUE(replay.records.empty());
}

TEST_F(ReplayTest, RecordsCarryTheFramesThePreviousStateLasted) {
    // Three idle frames, two with button 4, one idle. The press is stored as a record with frames
    // 3, the release as one with frames 2; the final idle stretch has no record yet, since a
    // record is added only when the state changes.
    const int bits[] = {0, 0, 0, 1 << 4, 1 << 4, 0};
    for (int b : bits) {
        frame(b);
        replay.Record_frame();
    }
    ASSERT_EQ(replay.records.size(), 2u);
    EXPECT_EQ(replay.records[0].frames, 3);
    EXPECT_EQ(replay.records[0].state[4], 1);
    EXPECT_EQ(replay.records[1].frames, 2);
    EXPECT_EQ(replay.records[1].state[4], 0);
    // Logical 6 is stored even though playback ignores it.
    frame(1 << 7);
    replay.Record_frame();
    EXPECT_EQ(replay.records.back().state[6], 1);
}

TEST_F(ReplayTest, HeaderRoundTripsAndSlotNamesUseTwoDigits) {
    EXPECT_EQ(Replay_main::Data_path(7), "replay_dat/rep_dat_07.vxd");
    EXPECT_EQ(Replay_main::Image_path(7), "replay_dat/rep_img_07.jpg");
    EXPECT_EQ(Replay_main::Data_path(20), "replay_dat/rep_dat_20.vxd");

    Replay_header h;
    EXPECT_EQ(h.ship2, 1);
    EXPECT_EQ(h.ship3, 2);
    EXPECT_EQ(h.practice_boss, -1);
    EXPECT_EQ(h.practice_level, 1);
    EXPECT_EQ(std::u16string(h.version), u"1.20f");
    EXPECT_GE(h.date[0], 2000);

    // Ship 14, difficulty 5, stage -3 and upgrade level 100 are the last values Load accepts on
    // their side; the damage test below refuses the next one beyond.
    h.score = 123456789;
    h.difficulty = 5;
    h.ship1 = 14;
    h.stage = -3;
    h.seed = -42;
    h.upgrade_level[37] = 100;  // the highest level the shop sells
    h.fps_average = 59.5f;
    h.upgrades_off = 1;
    replay.run_header = h;
    ASSERT_TRUE(replay.Save(20));
    // Without records the file is 412 bytes: score at 4, version at 0x154 as 64 bytes of UTF-16,
    // upgrades_off at 0x194 and the record count at 408.
    const std::vector<char> bytes = read_file("replay_dat/rep_dat_20.vxd");
    ASSERT_EQ(bytes.size(), 412u);
    std::int32_t score;
    std::memcpy(&score, bytes.data() + 4, 4);
    EXPECT_EQ(score, 123456789);
    EXPECT_EQ(bytes[0x194], 1);
    EXPECT_EQ(bytes[0x154], '1');
    EXPECT_EQ(bytes[0x155], 0);  // UTF-16 little-endian

    replay.run_header = Replay_header{};
    ASSERT_TRUE(replay.Load(20));
    EXPECT_EQ(std::memcmp(&replay.run_header, &h, sizeof h), 0);
    // Slots run from 1 to 20.
    EXPECT_FALSE(replay.Save(0));
    EXPECT_FALSE(replay.Save(21));
    EXPECT_FALSE(replay.Load(3));  // no such file
}

TEST_F(ReplayTest, LoadRejectsDamagedFilesAndChangesNothing) {
    Replay_input rec{};
    rec.state[0] = 1;
    rec.frames = 5;
    replay.records = {rec, rec};
    ASSERT_TRUE(replay.Save(2));
    const std::vector<char> good = read_file("replay_dat/rep_dat_02.vxd");
    ASSERT_EQ(good.size(), 452u);

    struct Case {
        const char* what;
        std::function<void(std::vector<char>&)> damage;
    };
    // Overwrites four bytes at a file offset; memcpy works at any alignment.
    auto put = [](std::vector<char>& b, std::size_t at, std::int32_t v) { std::memcpy(b.data() + at, &v, 4); };
    // The length must match the count exactly: a count of 3 calls for 472 bytes where the file has
    // 452, and one byte more or less is refused too. The other rows put a single header field just
    // outside its range, or far outside for 65535.
    const Case cases[] = {
        {"truncated record", [](std::vector<char>& b) { b.pop_back(); }},
        {"extra bytes", [](std::vector<char>& b) { b.push_back(0); }},
        {"short header", [](std::vector<char>& b) { b.erase(b.begin() + 200, b.end()); }},
        {"count too high", [&](std::vector<char>& b) { put(b, 408, 3); }},
        {"negative count", [&](std::vector<char>& b) { put(b, 408, -1); }},
        {"ship 15", [&](std::vector<char>& b) { put(b, 0x4C, 15); }},
        {"ship -1", [&](std::vector<char>& b) { put(b, 0x54, -1); }},
        {"difficulty 6", [&](std::vector<char>& b) { put(b, 0x48, 6); }},
        {"stage 9", [&](std::vector<char>& b) { put(b, 0x58, 9); }},
        {"stage -4", [&](std::vector<char>& b) { put(b, 0x58, -4); }},
        {"practice at stage 0",
         [&](std::vector<char>& b) {
             b[0x78] = 1;
             put(b, 0x58, 0);
         }},
        {"practice at a cleared stage code",
         [&](std::vector<char>& b) {
             // Stage -3 loads in the round-trip test, so a negative stage is not wrong in itself;
             // this practice byte makes it so.
             b[0x78] = 1;
             put(b, 0x58, -1);
         }},
        {"boss kind 40", [&](std::vector<char>& b) { put(b, 0x80, 40); }},
        {"phase 30", [&](std::vector<char>& b) { put(b, 0x84, 30); }},
        {"faction 3", [&](std::vector<char>& b) { put(b, 0x8C, 3); }},
        {"table 16", [&](std::vector<char>& b) { put(b, 0x90, 16); }},
        {"level 0", [&](std::vector<char>& b) { put(b, 0x94, 0); }},
        {"upgrade level 101", [](std::vector<char>& b) { b[0xD8 + 2 * 37] = 101; }},
        {"upgrade level 65535", [](std::vector<char>& b) { b[0xD8] = b[0xD9] = static_cast<char>(0xFF); }},
        {"name code 96", [&](std::vector<char>& b) { put(b, 0x08, 96); }},
        {"unterminated version", [](std::vector<char>& b) { std::memset(b.data() + 0x154, 'x', 64); }},
    };
    const std::vector<char>& base = good;
    // The undamaged file has to load first, or the refusals below would prove nothing.
    ASSERT_TRUE(replay.Load(2));

    for (const Case& c : cases) {
        std::vector<char> bad = base;
        c.damage(bad);
        write_file("replay_dat/rep_dat_02.vxd", bad);
        // A score that no file here holds shows whether a refused Load touched the header. The
        // records are emptied for the same reason, and the log so that exactly one line per
        // refusal can be counted.
        Replay_header marker;
        marker.score = 777;
        replay.run_header = marker;
        replay.records = {};
        test_control::Clear_debug_log();
        EXPECT_FALSE(replay.Load(2)) << c.what;
        EXPECT_EQ(replay.run_header.score, 777) << c.what;
        EXPECT_TRUE(replay.records.empty()) << c.what;
        EXPECT_EQ(test_control::Debug_lines().size(), 1u) << c.what;
    }
}

TEST_F(ReplayTest, FailedWriteKeepsTheOldSlotAndTheRecords) {
    Replay_input rec{};
    rec.frames = 9;
    replay.records = {rec};
    ASSERT_TRUE(replay.Save(5));
    const std::vector<char> before = read_file("replay_dat/rep_dat_05.vxd");

    // The file the new replay is written to cannot be made.
    fs::create_directory("replay_dat/rep_dat_05.vxd.tmp");
    // Three records against one in the slot, so a partial write would show. A successful Save
    // would have emptied the list.
    replay.records = {rec, rec, rec};
    EXPECT_FALSE(replay.Save(5));
    EXPECT_EQ(read_file("replay_dat/rep_dat_05.vxd"), before);
    EXPECT_EQ(replay.records.size(), 3u);
}

TEST_F(ReplayTest, CaptureIsSavedAsTheSlotsJpegThumbnail) {
    const int capture = Gfx_Make_target(40, 30, 0);
    ASSERT_GT(capture, 0);
    Gfx_Set_target(capture);
    Gfx_Draw_box(0, 0, 40, 30, Gfx_Make_color(200, 40, 40), 1);
    // Drawing goes back to the back buffer before Save reads the target.
    Gfx_Set_target(GFX_BACK_BUFFER);
    replay.capture = capture;
    ASSERT_TRUE(replay.Save(7));
    const std::vector<char> jpeg = read_file("replay_dat/rep_img_07.jpg");
    ASSERT_GT(jpeg.size(), 3u);
    // char may be signed, and 0xFF would then compare as -1.
    EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF);  // a JPEG start-of-image marker
    EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);
    EXPECT_TRUE(fs::exists("replay_dat/rep_dat_07.vxd"));
    EXPECT_EQ(replay.capture, capture);  // the capture stays for the next save

    // Without a capture only the data file is written.
    replay.Reset();
    ASSERT_TRUE(replay.Save(8));
    EXPECT_TRUE(fs::exists("replay_dat/rep_dat_08.vxd"));
    EXPECT_FALSE(fs::exists("replay_dat/rep_img_08.jpg"));
}

TEST_F(ReplayTest, ThumbnailAndDataReplaceTheOldSlotTogether) {
    const int capture = Gfx_Make_target(40, 30, 0);
    ASSERT_GT(capture, 0);
    Replay_input rec{};
    replay.records = {rec};
    replay.capture = capture;
    ASSERT_TRUE(replay.Save(7));
    const std::vector<char> data = read_file("replay_dat/rep_dat_07.vxd");
    const std::vector<char> jpeg = read_file("replay_dat/rep_img_07.jpg");
    ASSERT_FALSE(jpeg.empty());

    // The thumbnail cannot be written: neither file changes and the records stay for another try.
    fs::create_directory("replay_dat/rep_img_07.jpg.tmp");
    // One record more than the slot holds, so the new data would differ in size from the old.
    replay.records = {rec, rec};
    EXPECT_FALSE(replay.Save(7));
    EXPECT_EQ(read_file("replay_dat/rep_dat_07.vxd"), data);
    EXPECT_EQ(read_file("replay_dat/rep_img_07.jpg"), jpeg);
    EXPECT_FALSE(fs::exists("replay_dat/rep_dat_07.vxd.tmp"));
    EXPECT_EQ(replay.records.size(), 2u);
    fs::remove("replay_dat/rep_img_07.jpg.tmp");

    // A new replay without a capture takes the old thumbnail away with the old data.
    replay.Reset();
    replay.records = {rec, rec};
    ASSERT_TRUE(replay.Save(7));
    EXPECT_NE(read_file("replay_dat/rep_dat_07.vxd"), data);
    EXPECT_FALSE(fs::exists("replay_dat/rep_img_07.jpg"));
}

}  // namespace
