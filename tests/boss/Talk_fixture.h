#pragma once
// A dialogue on the usual play rectangle, reading talk files that the test writes into a scratch
// game folder, with its effect entries recorded and the advance buttons scripted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Reset_singletons.h"
#include "boss/Talk_main.h"
#include "core/Singleton.h"
#include "core/m_ASync.h"
#include "platform/Test_control.h"
#include "services/Controller.h"
#include "services/Sound_control.h"

namespace talk_test {

struct Effect_entry {
    int kind;
    float x, y;
    double d1, d2, d3, d4;
};

inline int Fake_load(const wchar_t*, int, int) { return 7; }
inline int Fake_ok2(int, int) { return 0; }
inline int Fake_play(int, int, int) { return 0; }
inline int Fake_ok1(int) { return 0; }
inline const Sound_control::Backend Quiet = {Fake_load, Fake_play, Fake_ok2, Fake_ok2, Fake_ok1, Fake_ok1};

class Talk_test : public ::testing::Test {
protected:
    std::filesystem::path root;
    Area_rect play_rect{120.0f, 20.0f, 520.0f, 460.0f};
    std::unique_ptr<Talk_main> talk;
    std::vector<Effect_entry> effects;

    void SetUp() override {
        test_support::Reset_singletons();
        char tmpl[] = "/tmp/talk_test_XXXXXX";
        const char* made = mkdtemp(tmpl);
        ASSERT_NE(made, nullptr);
        root = made;
        test_control::Set_game_root(root.string());
        test_control::Clear_debug_log();
        Singleton<m_ASync>::Get().async_loading_on = 0;
        Sound_control::Set_backend(&Quiet);
        for (auto& s : Singleton<Sound_control>::Get().se) s.request = 0;
        Controller& pad = Singleton<Controller>::Get();
        pad.Game_input = Controller::Counter_set{};
        pad.button_map.fill(-1);
        pad.button_map[4] = 4;
        pad.button_map[5] = 5;
    }
    void TearDown() override {
        talk.reset();
        Sound_control::Set_backend(nullptr);
        Singleton<Sound_control>::Get().current_track = -1;
        Singleton<Controller>::Get().Game_input = Controller::Counter_set{};
        test_control::Set_game_root(".");
        std::filesystem::remove_all(root);
    }

    // Writes a UTF-16LE file, lines joined with CR LF, with a BOM unless asked not to.
    void Write(const std::string& rel, const std::vector<std::u16string>& text_lines, bool bom = true) const {
        std::u16string all = bom ? u"\uFEFF" : u"";
        for (const auto& l : text_lines) all += l + u"\r\n";
        std::filesystem::path p = root / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        for (char16_t c : all) {
            f.put(static_cast<char>(c & 0xFF));
            f.put(static_cast<char>(c >> 8));
        }
    }

    void Make(int ship_type = 0, int stage = 1) {
        talk = std::make_unique<Talk_main>(stage, ship_type, &play_rect);
        talk->enter_effect = [this](int kind, float x, float y, double d1, double d2, double d3, double d4) {
            effects.push_back({kind, x, y, d1, d2, d3, d4});
        };
    }

    // A talk of n numbered lines, each with a text 1, then the end marker.
    static std::vector<std::u16string> Numbered(int n, const std::u16string& speaker = u"-1") {
        std::vector<std::u16string> out;
        for (int i = 0; i < n; ++i) {
            std::u16string num;
            for (char c : std::to_string(i)) num += static_cast<char16_t>(c);
            out.push_back(speaker + u",Name,0,Line " + num + u",");
        }
        out.push_back(u"99,,0,,");
        return out;
    }

    // One frame with the advance button tapped or not.
    void Step(bool tap) {
        Singleton<Controller>::Get().Game_input.press[4] = tap ? 1 : 0;
        talk->Update();
        Singleton<Controller>::Get().Game_input.press[4] = 0;
    }
    // Taps through until line `target` is current (its first frame has been run).
    void Advance_to(int target) {
        for (int guard = 0; talk->line < target && guard < 10000; ++guard) Step(true);
    }

    static bool Logged(const std::wstring& part) {
        for (const auto& l : test_control::Debug_lines())
            if (l.find(part) != std::wstring::npos) return true;
        return false;
    }
};

}  // namespace talk_test
