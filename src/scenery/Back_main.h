#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "scenery/Back_3d.h"

// The background of one stage: its 3D scenery and, while a spell card runs, the boss's animated
// spell-card background, both clipped to the play area. The stage controller creates it, refreshes
// the fields below every play frame and deletes it with the stage.
// The stage controller calls the holder's two frame counters its "frame counters" (this `frame`
// and the scenery's `frame`); the scenery's `section_frame` is its section's play-frame count, which
// runs on through fights (the stage frame does not).
class Back_main {
public:
    Back_main(int stage, int stage_part, int character, float play_x, float play_y, float play_w,
              float play_h, int practice);
    ~Back_main();
    Back_main(const Back_main&) = delete;
    Back_main& operator=(const Back_main&) = delete;

    // Loads the 20 spell-card pictures of boss kind k (-1: none).
    void Load_spell_back(int k);
    void Draw();
    void Draw_spell_back();

    // Pictures placed from the play area's top-left corner, with transparency.
    void Draw_at(float x, float y, int image) const;
    void Draw_rotated_at(float x, float y, int image, double scale, double angle) const;
    void Draw_stretched_at(float x1, float y1, float x2, float y2, int image) const;

    std::unique_ptr<Back_3d> scenery;
    std::array<std::int32_t, 20> spell_frames;  // -1: not loaded
    float play_x, play_y, play_w, play_h;
    std::int32_t frame = 0;       // play frames since the stage began: every animation runs on it
    std::int32_t fade_frame = 0;  // frames the boss-27/30 tint has been shown
    std::int32_t game_state = 0;
    std::uint8_t boss_present = 0;  // boss body 1 active and no dialogue running
    std::int32_t spell_value = 0;   // positive during a spell card
    std::int32_t spell_kind = -1;
    std::int32_t boss_phase = 0;

private:
    int Frame_image(int k) const;
    void Release_spell_frames();
    void Rising_sprites();
    void Rising_columns();
    void Drifting_sprites();
    void Border_sprites();
    void Flying_sprites(int kind);
};
