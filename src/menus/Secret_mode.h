#pragma once
// The secret scene: grants the unlocks the finished run has earned, shows one announcement page for
// each unlock granted now, writes the save file when it ends and returns to the menu, which opens on
// the result screen.
#include <array>
#include <cstdint>

#include "core/Task.h"

class Secret_mode : public BaseScene {
public:
    static constexpr int No_page = 5;
    enum Fade { Fade_out = 1, Fade_in = 2, Cross_fade = 3 };

    explicit Secret_mode(ISceneChanger* changer);
    ~Secret_mode() override;

    void Initialize() override;
    void Finalize() override;
    void Update() override;
    void Draw() override;

    int page = No_page;
    int frame = 0;
    std::array<int, 4> pictures{};
    std::array<int, 4> text_pictures{};
    std::uint8_t fading = 0;
    int fade_counter = 0;
    int fade_length = 0;
    int fade_mode = 0;
    std::array<std::uint8_t, 4> pending{};

private:
    bool Later_pending(int from) const;
    void Release_pictures();
};
