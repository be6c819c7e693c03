#pragma once
// The replay room: the twenty replay slots listed with their details and thumbnails, and the
// playback of a chosen one; after a run, the dialog that saves the run's replay into a slot under
// a name. Its page lies at strip x 640.
//
// The menu opens the dialog with Enter(1) whenever the run left a replay state of 1 (saveable) or
// 2 (not saveable: only a notice): after the result screen reports done, or at once after a
// practice run. Leaving sets the back flag and the replay state to 0.
#include <array>
#include <cstdint>
#include <string>

#include "core/Smooth_move.h"
#include "data/Replay_main.h"
#include "menus/Menu_common.h"

class Replay_room : public Sub_screen {
public:
    static constexpr int slot_count = Replay_main::slot_count;
    static constexpr int exit_entry = slot_count;
    static constexpr int name_length = 16;

    enum class Slot : std::uint8_t { Empty, Present, Damaged };

    std::array<Replay_header, slot_count> header{};
    std::array<Slot, slot_count> slot{};  // the present flags, with a file that cannot be trusted apart
    std::array<int, slot_count> lv{};
    std::array<int, slot_count> thumbnail{};
    int line_picture = -1;
    int back_picture = -1;
    int cursor = 0;  // 0-19 a slot, 20 EXIT
    bool chosen = false;
    int counter = 0;
    int save_mode = 0;  // 0 list, 1 save
    int save_step = 0;
    int save_answer = 0;                           // 0 yes, 1 no
    int overwrite_answer = 0;                      // 0 yes, 1 no
    std::array<std::int32_t, name_length> name{};  // character code - 32, 0 a blank
    int grid_column = 0;                           // 0-31
    int grid_row = 0;                              // 0-2
    int length = 0;                                // 0-16
    bool save_failed = false;  // the last save did not reach the disk; the notice shows on the slot choice
    // Set by Enter(1) when the run's replay may not be kept (a state of 2, or a tutorial run): the
    // dialog is only that notice. Taken
    // at entry, so the page keeps its look while it slides away after the replay state is cleared.
    bool notice = false;
    std::array<std::array<wchar_t, 64>, 11> text{};
    Smooth_move mover;    // y scrolls the slot list
    int font_small = -1;  // 16 px
    int font_large = -1;  // 26 px

    Replay_room(const float* strip_x, const float* strip_y);
    ~Replay_room() override;

    void Enter(int save) override;
    void Update() override;
    void Update_list();
    void Update_save();
    void Draw() override;
    void Draw_list();
    void Draw_save();
    void Load_text();

    // The line of slot i (0-19) in the list (save_dialog false) or in the save dialog.
    std::wstring Slot_line(int i, bool save_dialog) const;
    // The stage text of a header: the stage reached or practised, or the cleared story or extra.
    static std::wstring Stage_text(const Replay_header& h);
    // The total upgrade LV a header's run had.
    static int Header_lv(const Replay_header& h);
    // Reads slot n (1-20): whether it holds a file, and whether that file can be trusted. The header
    // lands in Replay_main's room header. A damaged file is named on the debug log when `report` is set.
    static Slot Read_slot(int n, Replay_header& out, bool report = true);

private:
    void Leave_list();
    void Leave_dialog(int se);
    void Release_thumbnails();
    void Prepare_playback();
    void Finish_name();
    void Draw_details(int x0, int y0);
};
