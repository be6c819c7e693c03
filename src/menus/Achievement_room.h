#pragma once
// The achievement room: the thirty achievements on a 6 x 5 grid with their texts, the progress of
// a locked one, and an unlocked one's picture on a turning coin. Its page lies at strip x 640;
// leaving writes the save file.
#include <array>

#include "menus/Menu_common.h"

class Achievement_room : public Sub_screen {
public:
    static constexpr int count = 30;
    using Lines = std::array<std::array<wchar_t, 128>, 3>;

    int frame = 0;
    int column = 0;  // 0-5
    int row = 0;     // 0-4
    int line_picture = -1;
    int coin = -1;          // the coin model
    int coin_texture = -1;  // 128 x 128 drawable image the coin wears
    std::array<Lines, count> texts{};
    std::array<std::array<wchar_t, 128>, 2> text_etc{};
    int font = -1;

    Achievement_room(const float* strip_x, const float* strip_y);
    ~Achievement_room() override;

    void Enter(int) override { Enter(); }
    void Enter();
    void Update() override;
    void Draw() override;

    int Selected() const { return column + 6 * row; }
    // The goal (current false) or the present count (current true) of achievement n.
    static int Get_progress(int n, bool current);

private:
    void Set_coin_texture(int n);
};
