#pragma once
// The music room: the 54 tracks and "EXIT" in a list; heard tracks play on decide, an unheard one
// after a second, confirming decide. Its page lies at strip x 640; leaving writes the save file.
#include <array>
#include <cstdint>

#include "core/Smooth_move.h"
#include "menus/Menu_common.h"

class Music_room : public Sub_screen {
public:
    static constexpr int track_count = 54;
    static constexpr int exit_entry = 54;
    static constexpr int block_lines = 21;
    using Block = std::array<std::array<wchar_t, 128>, block_lines>;

    int cursor = 0;  // 0-53 the tracks, 54 "EXIT"
    int line_picture = -1;
    int info_fade = 0;
    int shown = 51;  // the track whose info the panel shows
    std::array<std::uint8_t, track_count + 1> heard{};
    bool armed = false;  // an unheard track chosen once, waiting for the confirming decide
    Smooth_move scroll;  // y: the list's scroll offset
    Smooth_move panel;   // y: the info panel's offset
    int font_list = -1;
    int font_text = -1;
    int font_title = -1;
    std::array<Block, track_count> texts{};
    Block lock{};
    std::array<std::array<wchar_t, 64>, 3> status{};

    Music_room(const float* strip_x, const float* strip_y);
    ~Music_room() override;

    void Enter(int) override { Enter(); }
    void Enter();
    void Update() override;
    void Draw() override;

    void Load_text();
    void Refresh_heard();

    // The entries the list draws for a cursor: never outside the tracks.
    static int First_drawn(int cursor);
    static int Last_drawn(int cursor);

private:
    void Leave();
    void Show_panel();
};
