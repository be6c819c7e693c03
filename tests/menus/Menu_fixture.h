#pragma once
// A menu test: a game folder of its own, default save data and run settings, scripted logical
// buttons, counted saves, and the text files from memory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "../core/Text_line_file_test_support.h"
#include "core/Task.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "menus/Menu_common.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "services/Controller.h"
#include "services/Sound_control.h"

// Writes a UTF-16LE text file with a BOM, lines joined by CR LF.
inline void Write_utf16(const std::string& rel, const std::vector<std::u16string>& lines) {
    std::u16string all = u"\uFEFF";
    for (const auto& l : lines) all += l + u"\r\n";
    const std::filesystem::path p = std::filesystem::current_path() / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    for (char16_t ch : all) {
        f.put(static_cast<char>(ch & 0xFF));
        f.put(static_cast<char>(ch >> 8));
    }
}

struct Recording_changer : ISceneChanger {
    int requested = SCENE_NONE;
    int requests = 0;
    void Request_scene(int id) override {
        requested = id;
        ++requests;
    }
    void Set_value_0(int) override {}
    void Set_value_1(int) override {}
    void Set_value_2(int) override {}
};

class Menu_test : public ::testing::Test {
protected:
    static inline int saves = 0;
    static bool Count_save() {
        ++saves;
        return true;
    }

    void SetUp() override {
        old_dir = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() /
              ("menu_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        Singleton<SAVE_dat>::Get().Set_defaults();
        Singleton<Controller>::Get().Reset();
        Singleton<Replay_main>::Get().playing = 0;
        STG_set& set = Singleton<STG_set>::Get();
        set.practice = set.play_replay = set.extra = set.show_result = 0;
        set.record = 1;
        set.after_run = 0;
        Sound_control& sound = Singleton<Sound_control>::Get();
        sound.Stop_bgm();  // the screens test what plays from silence
        music_volume = sound.music_volume;
        effect_volume = sound.effect_volume;
        saves = 0;
        menu::Set_save(&Count_save);
        opener = files.Opener();
        menu::Set_opener(&opener);
        test_control::Clear_debug_log();
    }
    void TearDown() override {
        Sound_control& sound = Singleton<Sound_control>::Get();
        sound.Stop_bgm();
        for (auto& s : sound.se) s.request = 0;
        sound.music_volume = music_volume;
        sound.effect_volume = effect_volume;
        menu::Set_save(nullptr);
        menu::Set_opener(nullptr);
        Sys_Set_always_run(0);
        test_control::Set_pad(0);
        test_control::Release_input();
        Singleton<SAVE_dat>::Get().Set_defaults();
        Singleton<Controller>::Get().Reset();
        Singleton<Replay_main>::Get().playing = 0;
        STG_set& set = Singleton<STG_set>::Get();
        set.practice = set.play_replay = set.extra = set.show_result = 0;
        set.record = 1;
        set.after_run = 0;
        std::filesystem::current_path(old_dir);
        std::filesystem::remove_all(dir);
    }

    // One frame of input: these logical buttons held (through the default pad map), nothing else.
    static void Hold(std::initializer_list<int> logical = {}) {
        Controller& pad = Singleton<Controller>::Get();
        int bits = 0;
        for (int l : logical) {
            const int b = pad.Physical(l);
            if (b >= 0) bits |= 1 << b;
        }
        Hold_bits(bits);
    }
    static void Hold_bits(int bits) {
        const char keys[256] = {};
        test_control::Set_pad(bits);
        Singleton<Controller>::Get().Update_from(bits, keys, true, false);
    }
    // Whether an effect slot was asked for since the last call; clears the request.
    static bool Took_se(int slot) {
        auto& s = Singleton<Sound_control>::Get().se[static_cast<std::size_t>(slot)];
        const bool r = s.request != 0;
        s.request = 0;
        return r;
    }
    static void Clear_se() {
        for (auto& s : Singleton<Sound_control>::Get().se) s.request = 0;
    }
    // A screen updated with the given buttons held for one frame, then one frame with nothing held.
    template <class Screen>
    static void Press(Screen& m, std::initializer_list<int> logical) {
        Hold(logical);
        m.Update();
        Hold();
        m.Update();
    }
    // Frames with nothing held, each updated and drawn as the main loop does.
    template <class Screen>
    static void Idle(Screen& m, int frames) {
        Hold();
        for (int i = 0; i < frames; ++i) {
            m.Update();
            m.Draw();
        }
    }
    // The run the result screen opens after: ships 0, 1, 2 on EASY, this score, stage 5.
    static void Set_run_result(int score) {
        STG_set& set = Singleton<STG_set>::Get();
        set.show_result = 1;
        set.result_ship = 0;
        set.result_pick2 = 1;
        set.result_pick3 = 2;
        set.result_difficulty = 0;
        set.result_score = score;
        set.result_stage = 5;
    }

    std::filesystem::path old_dir, dir;
    text_test::Memory_files files;
    Line_opener opener;
    int music_volume = 255, effect_volume = 255;
};
