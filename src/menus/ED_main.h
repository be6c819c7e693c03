#pragma once
// The ending of a story run on difficulty 0-3: the group's ending pictures under the ending text,
// which the dialogue plays in its ending mode, with the ending music. When the text is over the
// ending is marked seen and the staff roll follows.
#include <array>
#include <memory>

#include "boss/Talk_main.h"
#include "core/Area_rect.h"
#include "core/Task.h"

class ED_main : public BaseScene {
public:
    static constexpr int Ending_track = 52;
    static constexpr int Text_start = 200;  // the text runs and shows from this frame on

    ED_main(ISceneChanger* changer, int character, int last_boss);
    ~ED_main() override;

    void Initialize() override;
    void Finalize() override;
    void Update() override;
    void Draw() override;

    // The ending type (0-4) and the seen index (-1 none, 0-2) of a last boss kind.
    static int Ending_type(int last_boss, bool continued);
    static int Seen_index(int last_boss, bool continued);
    // Which of the pictures 0-2 an ending of type 1-3 shows after n text lines.
    static int Picture_for(int group, int type, int lines);
    // The picture the scene shows now (an image handle).
    int Shown_picture() const;

    std::unique_ptr<Talk_main> talk;
    std::unique_ptr<Area_rect> text_area;
    int character;
    int last_boss;
    int type = 0;
    int frame = 0;
    int group = 0;
    int seen = -1;
    std::array<int, 5> pictures{};
};
