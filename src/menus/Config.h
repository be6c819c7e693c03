#pragma once
// The settings screen: volumes, three option bytes and the pad buttons of four functions. Page 0
// (options) lies at strip x 640, page 1 (pad buttons) at 1280; leaving writes the save file.
#include <array>

#include "menus/Menu_common.h"

class Config : public Sub_screen {
public:
    static constexpr int line_count = 20;

    int option_cursor = 0;  // 0-6
    int button_cursor = 0;  // 0-5
    int page = 0;           // 0 options, 1 pad buttons
    int line_picture = -1;
    int font_row = -1;
    int font_help = -1;
    std::array<std::array<wchar_t, 128>, line_count> text{};

    Config(const float* strip_x, const float* strip_y);
    ~Config() override;

    void Enter(int) override { Load_text(); }
    void Update() override;  // the update of the present page
    void Draw() override;

    void Load_text();
    void Update_main();
    void Update_key();
    void Draw_main();
    void Draw_key();

private:
    void Leave();
    void Change_volume(int row, int step);
};
