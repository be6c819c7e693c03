/*
 * Runs a menu page with two uses: a list of recorded runs, one of which can be played back, and a
 * dialog that saves the run just finished. Enter picks the use, clears the state of the last visit
 * and reads the slot files into a cached header, level and thumbnail per slot; the later list
 * drawing works from that cache. Update then runs one frame of either the list or the save steps,
 * and Draw paints the same cursor, step and scroll position. Leaving is signalled through flags
 * and a slide request, and a playback is prepared only after a 60-frame fade. Enter has to come
 * before the first Update.
 */
#include "menus/Replay_room.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/m_Font_name.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "services/Sound_control.h"

namespace {

constexpr int Se_move = 0, Se_decide = 1, Se_cancel = 2;
constexpr const wchar_t* Header_line = L"00/--------DataName/Diff/Stage/----Score/--Day/--LV";
constexpr const wchar_t* Answer_error = L"リプレイ保存フラグが異常です";
constexpr const wchar_t* Step_error = L"リプレイ保存ステップが異常です";
constexpr const wchar_t* Save_failed = L"データのセーブに失敗しました";
constexpr const wchar_t* Damaged_file = L"Replay_room : リプレイデータが異常です (%ls)\n";
constexpr const wchar_t* Missing_file = L"Replay_room : リプレイデータがありません (%ls)\n";

// Each byte becomes one wide character with no decoding, which suits plain ASCII paths; a
// multi-byte UTF-8 letter would come out as several characters.
std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// A negative value would turn into a huge index, so the range has to be settled before the call.
std::size_t Idx(int i) { return static_cast<std::size_t>(i); }
void Se(int slot) { Singleton<Sound_control>::Get().Play_se(slot, 255); }
int Colour(int r, int g, int b) { return Gfx_Make_color(r, g, b); }
void Alpha(int a) { Gfx_Set_blend(GFX_BLEND_ALPHA, a); }
void Opaque() { Gfx_Set_blend(GFX_BLEND_NONE, 0); }

// The band picture stretched over a rectangle, tinted; an alpha below 0 draws it opaque.
void Band(float x1, float y1, float x2, float y2, int picture, int alpha, int r, int g, int b) {
    if (alpha < 0)
        Opaque();
    else
        Alpha(alpha);
    Gfx_Set_bright(r, g, b);
    Gfx_Draw_stretched(x1, y1, x2, y2, picture, 1);
    // The tint and the blend are put back here, so whatever is drawn next starts from full
    // brightness and no blending.
    Gfx_Set_bright(255, 255, 255);
    Opaque();
}

// An alpha of 0 still counts as blended; only a negative one, such as the default, draws opaque. A
// computed alpha must therefore be kept from dropping below 0.
void Box(int x1, int y1, int x2, int y2, int colour, bool fill, int alpha = -1) {
    if (alpha < 0)
        Opaque();
    else
        Alpha(alpha);
    Gfx_Draw_box(x1, y1, x2, y2, colour, fill ? 1 : 0);
    Opaque();
}

// The 16 letters of a name: each code's low byte + 32.
std::wstring Name_text(const std::int32_t (&name)[16]) {
    std::wstring s;
    // Code 33 gives 65, the letter A, and code 0 gives a space, so the unused end of a short name
    // shows as blanks.
    for (std::int32_t c : name) s += static_cast<wchar_t>((c & 0xFF) + 32);
    return s;
}

const wchar_t* Short_difficulty(int d) {
    static constexpr const wchar_t* names[6] = {L" E", L" N", L" H", L" U", L"EX", L"AB"};
    // The placeholder is two characters wide like the names, so a bad value does not shift the
    // columns of a list line.
    return d >= 0 && d < 6 ? names[d] : L"??";
}

const wchar_t* Long_difficulty(int d) {
    static constexpr const wchar_t* names[6] = {L"  EASY", L"NORMAL", L"  HARD",
                                                L"UNREAL", L" EXTRA", L" AB_EX"};
    return d >= 0 && d < 6 ? names[d] : L"------";
}

std::wstring Ship_name(int s) {
    // The ship number comes from a replay header, so it is checked before it indexes the ship
    // table.
    if (s < 0 || s >= Ship_type_count) return L"------";
    return Singleton<Boss_info>::Get().ships[Idx(s)].display_name.data();
}

}  // namespace

Replay_room::Replay_room(const float* strip_x, const float* strip_y) : Sub_screen(strip_x, strip_y) {
    // A handle of -1 stands for no picture; Draw_details tests for it. The slots start Empty, so
    // nothing can be chosen before Enter has read the files.
    thumbnail.fill(-1);
    slot.fill(Slot::Empty);
    line_picture = Gfx_Load_image(L"dat/img/op/b_line_00.png", 0);
    const m_Font_name& faces = Singleton<m_Font_name>::Get();
    font_small = Fnt_Create(faces.common.data(), 16, 6, 3);
    font_large = Fnt_Create(faces.common.data(), 26, 6, 3);
}

Replay_room::~Replay_room() {
    mover = Smooth_move{};
    slide = Slide_request{};
    Release_thumbnails();
    menu::Release(line_picture);
    menu::Release(back_picture);
    menu::Release(font_small);
    menu::Release(font_large);
}

void Replay_room::Release_thumbnails() {
    for (int& h : thumbnail) menu::Release(h);
}

void Replay_room::Load_text() {
    // Cleared first, so a line the file does not supply is left as an empty string and not as text
    // from an earlier visit.
    for (auto& l : text) l.fill(0);
    std::array<Text_line_file::Line, 11> targets{};
    for (std::size_t i = 0; i < text.size(); ++i) targets[i] = menu::Line_of(text[i]);
    menu::Read_lines(L"text_dat/replay/replay_etc.txt", targets, 64, L"read_error:replay_text\n");
}

// The sum of the upgrade levels plus 25 for each flag that is set: levels 10 and 20 with two flags
// give 30 + 50 = 80.
int Replay_room::Header_lv(const Replay_header& h) {
    int total = 0;
    for (std::uint16_t l : h.upgrade_level) total += l;
    for (std::uint8_t f : h.upgrade_flag) total += f != 0 ? 25 : 0;
    return total;
}

// Slots count from 1 here, one more than the list index. The contents of out mean something only
// when the result is Present: an Empty slot leaves it untouched, and a Damaged one may have filled
// it with values that failed the checks.
Replay_room::Slot Replay_room::Read_slot(int n, Replay_header& out, bool report) {
    const std::string path = Replay_main::Data_path(n);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    // A file that cannot be opened counts as an empty slot, whatever the reason.
    if (f == nullptr) return Slot::Empty;
    // The file must be whole (header, count and exactly that many records) and its values must be
    // ones the lists and a playback can use; anything else is shown as damaged and never trusted.
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    // Each step runs only if the ones before it worked, so a failure falls through to the single
    // fclose below and ends as Damaged.
    const long size = ok ? std::ftell(f) : -1;
    // The size must have room for the header and the 4-byte count before either is read.
    ok = ok && size >= Replay_main::header_bytes + 4 && std::fseek(f, 0, SEEK_SET) == 0;
    std::int32_t count = -1;
    ok = ok && std::fread(&out, sizeof out, 1, f) == 1 && std::fread(&count, sizeof count, 1, f) == 1;
    std::fclose(f);
    // A count of 0 needs exactly header_bytes + 4 bytes, and each record adds record_bytes. One
    // byte too many or too few makes the slot Damaged, and a negative count is turned down before
    // the multiplication.
    ok = ok && count >= 0 &&
         size == Replay_main::header_bytes + 4 + Replay_main::record_bytes * static_cast<long>(count);
    if (ok && Replay_main::Header_in_range(out)) return Slot::Present;
    if (report) Sys_Print_debug(Damaged_file, Wide(path).c_str());
    return Slot::Damaged;
}

// The object is used for many visits, so everything the update steps change is reset here. Any
// nonzero argument selects the save dialog.
void Replay_room::Enter(int save) {
    save_mode = save != 0 ? 1 : 0;
    cursor = 0;
    mover.Start(0.0f, 0.0f, 10);
    start = back = done = false;
    chosen = false;
    counter = 0;
    save_step = 0;
    save_answer = overwrite_answer = 0;
    name.fill(0);
    grid_column = grid_row = length = 0;
    save_failed = false;
    // A tutorial's replay would play back as a story run (its header has no place for the tutorial),
    // so it is never offered, whatever state the run left.
    const STG_set& set = Singleton<STG_set>::Get();
    // The dialog opens only while after_run is 1. Leave_dialog sets it to 0, so coming back
    // without a new run shows the notice instead of offering the same replay again.
    notice = save_mode != 0 && (set.after_run != 1 || set.tutorial != 0);

    // Every visit replaces the pictures and fonts of the last one.
    menu::Release(back_picture);
    back_picture = Gfx_Load_image(L"dat/img/op/replay_room_00.png", 0);
    menu::Release(font_small);
    menu::Release(font_large);
    const m_Font_name& faces = Singleton<m_Font_name>::Get();
    font_small = Fnt_Create(faces.common.data(), 16, 6, 3);
    font_large = Fnt_Create(faces.common.data(), 26, 6, 3);
    Load_text();

    // The old thumbnails go before the loop, which overwrites their handles for the slots it finds
    // present.
    Release_thumbnails();
    ::mkdir("replay_dat", 0755);
    Replay_main& replay = Singleton<Replay_main>::Get();
    for (int i = 0; i < slot_count; ++i) {
        Replay_header& h = header[Idx(i)];
        // Cleared before the read, so a slot that turns out empty or damaged does not keep the
        // header and level of the last visit.
        h = Replay_header{};
        lv[Idx(i)] = 0;
        // All slots are read into the one shared room_header. The next turn of the loop overwrites
        // it, so whatever the list needs must be copied out within this turn.
        slot[Idx(i)] = Read_slot(i + 1, replay.room_header);
        if (slot[Idx(i)] != Slot::Present) continue;
        const Replay_header& r = replay.room_header;
        std::copy(std::begin(r.date), std::end(r.date), std::begin(h.date));
        h.difficulty = r.difficulty;
        std::copy(std::begin(r.name), std::end(r.name), std::begin(h.name));
        h.ship1 = r.ship1;
        h.ship2 = r.ship2;
        h.ship3 = r.ship3;
        h.score = r.score;
        h.stage = r.stage;
        h.seed = r.seed;
        h.practice = r.practice;
        h.practice_boss = r.practice_boss;
        h.all_phases = r.all_phases;
        h.fps_average = r.fps_average;
        std::copy(std::begin(r.version), std::end(r.version), std::begin(h.version));
        // The level has to be worked out now and from r: the upgrade fields it adds up are not
        // among those copied into h.
        lv[Idx(i)] = Header_lv(r);
        const std::string path = Replay_main::Image_path(i + 1);
        thumbnail[Idx(i)] = Gfx_Load_image(std::wstring(path.begin(), path.end()).c_str(), 0);
    }
}

std::wstring Replay_room::Stage_text(const Replay_header& h) {
    wchar_t text[16];
    // Practice is tested first, so a practice run on stage 7 shows as 07 and not as EX.
    if (h.practice != 0) {
        std::swprintf(text, 16, L"   %02d", h.stage);
        return text;
    }
    switch (h.stage) {
        case -1:
            return L"C-Story";
        case -2:
            return L"C-EX";
        case -3:
            return L"C-EX_a";
        case 7:
            return L"   EX";
        case 8:
            return L" EX+a";
        default:
            // A run that is not practice is shown as a range from the first stage: stage 5 gives
            // 01~05.
            std::swprintf(text, 16, L"01~%02d", h.stage);
            return text;
    }
}

std::wstring Replay_room::Slot_line(int i, bool save_dialog) const {
    // A full line with a seven-letter stage text takes 51 characters: 45 in the columns and 6
    // slashes. swprintf returns an error instead of cutting the text short, so the buffer is kept
    // well above that.
    wchar_t line[128];
    const int n = i + 1;
    // This must come before the switch, which indexes the slot table with i.
    if (i < 0 || i >= slot_count) return L"";
    switch (slot[Idx(i)]) {
        case Slot::Present: {
            const Replay_header& h = header[Idx(i)];
            std::swprintf(line, 128, L"%02d/%ls/%ls/%ls/%09d/%02d-%02d/%04d", n, Name_text(h.name).c_str(),
                          Short_difficulty(h.difficulty), Stage_text(h).c_str(), h.score, h.date[1],
                          h.date[2], lv[Idx(i)]);
            return line;
        }
        case Slot::Damaged:
            std::swprintf(line, 128, L"%02d/**** DAMAGED ****", n);
            return line;
        case Slot::Empty:
        default:
            std::swprintf(line, 128,
                          save_dialog ? L"%02d/------------/------/-----/---------/-----/----"
                                      : L"%02d/------------/---/-----/---------/-----/----",
                          n);
            return line;
    }
}

void Replay_room::Update() {
    // Once a replay is chosen, input is ignored and only the fade counter runs. It starts at 0, so
    // Prepare_playback is called on the sixtieth update after the choice, and the equality test
    // keeps it to one call per choice.
    if (chosen)
        ++counter;
    else if (save_mode == 0)
        Update_list();
    else
        Update_save();
    // The scroll advances in every state, so a movement started just before a choice or a step
    // change still runs to its end.
    mover.Update();
    // The screen is black from here on; the menu starts the game scene once the start flag is up.
    if (chosen && counter == 60) Prepare_playback();
}

void Replay_room::Prepare_playback() {
    Replay_main& replay = Singleton<Replay_main>::Get();
    // Start_replay is tried only after a successful load, because it works on the run_header that
    // Load is expected to fill.
    const bool loaded = replay.Load(cursor + 1);  // which names a damaged file itself
    if (!loaded || !Singleton<STG_set>::Get().Start_replay(replay.run_header)) {
        // The file changed, broke or went away since the list was read: the choice is refused, and
        // one debug line names the file.
        Replay_header scratch;
        // This second look tells a vanished file from a broken one. It reads into a scratch
        // header, leaving the cached list alone, and with reporting off, so the file is not named
        // twice.
        const Slot now = Read_slot(cursor + 1, scratch, false);
        const std::wstring path = Wide(Replay_main::Data_path(cursor + 1));
        if (now == Slot::Empty)
            Sys_Print_debug(Missing_file, path.c_str());
        else if (loaded)
            Sys_Print_debug(Damaged_file, path.c_str());
        // A file that passes Read_slot but was refused by Load or Start_replay is marked Damaged
        // as well; otherwise the player could choose it again and meet the same refusal.
        slot[Idx(cursor)] = now == Slot::Empty ? Slot::Empty : Slot::Damaged;
        menu::Release(thumbnail[Idx(cursor)]);
        // Dropping the choice also ends the black fade in Draw and gives the input back to
        // Update_list.
        chosen = false;
        counter = 0;
        Se(Se_cancel);
        return;
    }
    // The music stops only after both steps have worked, so a refused choice returns to the list
    // with the music still playing. The start flag comes last, when the run is ready.
    Singleton<Sound_control>::Get().Stop_bgm();
    start = true;
}

// Unlike Leave_dialog this leaves after_run alone, since looking through the list settles nothing
// about a finished run.
void Replay_room::Leave_list() {
    slide.Ask(0.0f, 0.0f);
    back = true;
    Se(Se_cancel);
}

// Press(3) moves up and Press(0) down, Press(4) decides, and Press(5) and Press(6) cancel. There
// are 21 entries, the 20 slots and the exit row.
void Replay_room::Update_list() {
    if (menu::Repeats(menu::Press(3), 4)) {
        // Adding 20 modulo 21 is one step up without a negative remainder: 5 becomes 4, and 0
        // wraps round to the exit row at 20.
        cursor = (cursor + 20) % 21;
        mover.Start(0.0f, 25.0f * cursor, 10);
        Se(Se_move);
    }
    if (menu::Repeats(menu::Press(0), 4)) {
        cursor = (cursor + 1) % 21;
        mover.Start(0.0f, 25.0f * cursor, 10);
        Se(Se_move);
    }
    if (menu::Pressed(menu::Press(4))) {
        // The exit row has no slot behind it, so it must be handled before the slot table is
        // indexed with the cursor.
        if (cursor == exit_entry) {
            Leave_list();
            return;
        }
        if (slot[Idx(cursor)] == Slot::Present) {
            chosen = true;
            counter = 0;
            Se(Se_decide);
            return;
        }
        // A damaged slot answers with the cancel sound; an empty one does nothing at all.
        if (slot[Idx(cursor)] == Slot::Damaged) Se(Se_cancel);
    }
    // Cancelling takes two presses: the first jumps to the exit row, and a press made there leaves
    // the page.
    if (menu::Pressed(menu::Press(6)) || menu::Pressed(menu::Press(5))) {
        if (cursor == exit_entry) {
            Leave_list();
            return;
        }
        cursor = exit_entry;
        // 500 is 25 * 20, the scroll position of the exit row.
        mover.Start(0.0f, 500.0f, 20);
        Se(Se_cancel);
    }
}

void Replay_room::Leave_dialog(int se) {
    STG_set& set = Singleton<STG_set>::Get();
    // After a practice run the strip slides to x 1920, otherwise to its start at 0.
    slide.Ask(set.practice != 0 ? 1920.0f : 0.0f, 0.0f);
    back = true;
    Se(se);
    // The finished run is settled now, whether it was saved or turned down.
    set.after_run = 0;
}

void Replay_room::Finish_name() {
    Replay_main& replay = Singleton<Replay_main>::Get();
    // The name and the slot number have to be in run_header before Save is called, as the call
    // itself passes nothing but the slot.
    std::copy(name.begin(), name.end(), std::begin(replay.run_header.name));
    replay.run_header.slot = cursor + 1;
    if (replay.Save(cursor + 1)) {
        Leave_dialog(Se_decide);
        return;
    }
    // Nothing was lost: the replay is still held and the old slot is whole. The player may choose
    // again, with the name kept.
    save_failed = true;
    // Step 1 is the slot list. The typed letters and their length are untouched, so the next visit
    // to step 3 carries on with the same name.
    save_step = 1;
    Se(Se_cancel);
}

void Replay_room::Update_save() {
    STG_set& set = Singleton<STG_set>::Get();
    // The three buttons are read once per frame, so the notice and each step judge the same press.
    const bool decide = menu::Pressed(menu::Press(4));
    const bool cancel = menu::Pressed(menu::Press(5));
    const bool pause = menu::Pressed(menu::Press(6));
    if (notice) {
        // Only the notice that this run's replay cannot be kept.
        if (decide || pause || cancel) {
            set.after_run = 0;
            slide.Ask(0.0f, 0.0f);
            back = true;
            Se(Se_cancel);
        }
        return;
    }
    const bool sideways = menu::Repeats(menu::Press(1), 6) || menu::Repeats(menu::Press(2), 6);
    // Step 0 asks whether to save, 1 picks a slot, 2 asks about replacing a file and 3 takes the
    // name. An empty slot goes from 1 straight to 3.
    switch (save_step) {
        case 0:
            if (sideways) {
                // With two answers, left and right both come down to switching to the other one.
                save_answer = (save_answer + 1) % 2;
                Se(Se_move);
            }
            if (decide) {
                if (save_answer == 0) {
                    save_step = 1;
                    Se(Se_decide);
                    return;
                }
                if (save_answer == 1) {
                    Leave_dialog(Se_decide);
                    return;
                }
                Sys_Print_debug(Answer_error);
            }
            // Backing out of the question counts as answering no: it takes the same exit, and
            // after_run is cleared.
            if (pause || cancel) Leave_dialog(Se_decide);
            return;
        case 1:
            if (menu::Repeats(menu::Press(3), 4)) {
                // This list has no exit row, so it wraps over 20 entries: up from 0 goes to 19.
                cursor = (cursor + 19) % 20;
                mover.Start(0.0f, 25.0f * cursor, 20);
                Se(Se_move);
            }
            if (menu::Repeats(menu::Press(0), 4)) {
                cursor = (cursor + 1) % 20;
                mover.Start(0.0f, 25.0f * cursor, 20);
                Se(Se_move);
            }
            if (decide) {
                // The failure message stays up while the player moves through the slots and goes
                // away once one is decided.
                save_failed = false;
                // A damaged file is still a file: replacing it is asked like any other.
                save_step = slot[Idx(cursor)] != Slot::Empty ? 2 : 3;
                Se(Se_decide);
                return;
            }
            if (pause || cancel) save_step = 0;
            return;
        case 2:
            if (sideways) {
                overwrite_answer = (overwrite_answer + 1) % 2;
                Se(Se_move);
            }
            if (decide) {
                if (overwrite_answer == 0) {
                    save_step = 3;
                    Se(Se_decide);
                    return;
                }
                if (overwrite_answer == 1) {
                    save_step = 1;
                    Se(Se_cancel);
                    return;
                }
                Sys_Print_debug(Answer_error);
            }
            if (pause || cancel) {
                save_step = 1;
                Se(Se_cancel);
            }
            return;
        case 3: {
            if (menu::Repeats(menu::Press(3), 3)) {
                // The letter grid has 3 rows of 32 cells. Adding 2 modulo 3 moves one row up, and
                // adding 31 modulo 32 moves one column left, both wrapping at the edges.
                grid_row = (grid_row + 2) % 3;
                Se(Se_move);
            }
            if (menu::Repeats(menu::Press(0), 3)) {
                grid_row = (grid_row + 1) % 3;
                Se(Se_move);
            }
            if (menu::Repeats(menu::Press(1), 3)) {
                grid_column = (grid_column + 31) % 32;
                Se(Se_move);
            }
            if (menu::Repeats(menu::Press(2), 3)) {
                grid_column = (grid_column + 1) % 32;
                Se(Se_move);
            }
            // A full name leaves only the finish cell, also when a move came in this same frame.
            if (length >= name_length) {
                grid_column = 31;
                grid_row = 2;
            }
            if (decide) {
                if (grid_column == 30 && grid_row == 2) {
                    // The length drops first and then indexes the last letter, which goes back to
                    // 0 and so to a blank. With no letters left the name stays as it is.
                    if (length > 0) name[Idx(--length)] = 0;
                    Se(Se_decide);
                } else if (grid_column == 31 && grid_row == 2) {
                    Se(Se_decide);
                    Finish_name();
                    // Finish_name has either left the dialog or gone back to step 1, so a cancel
                    // or pause pressed in this same frame must not act on top of that.
                    return;
                } else if (length < name_length) {
                    // The code is the cell number, 32 less than the character: column 1 of row 1
                    // stores 33, which Name_text shows as A.
                    name[Idx(length++)] = grid_column + 32 * grid_row;
                    Se(Se_decide);
                } else {
                    Se(Se_cancel);
                }
            }
            // Cancel first works as a backspace; it returns to the slot list only when the name is
            // already empty.
            if (cancel) {
                if (length > 0)
                    name[Idx(--length)] = 0;
                else
                    save_step = 1;
                Se(Se_cancel);
            }
            // Pause throws away the whole name and goes back to the slot list, whereas a failed
            // save keeps the letters.
            if (pause) {
                save_step = 1;
                name.fill(0);
                length = 0;
                grid_column = grid_row = 0;
                Se(Se_cancel);
            }
            // Checked again because the decide above may just have added the last letter; without
            // this, Draw would show the old cell for a frame.
            if (length >= name_length) {
                grid_column = 31;
                grid_row = 2;
            }
            return;
        }
        default:
            return;  // drawn with its log line
    }
}

void Replay_room::Draw() {
    // The page lies at strip x 640, so at that scroll it fills the screen from x 0. One full
    // screen away on either side, nothing of it is drawn.
    const float x0 = 640.0f - Strip_x();
    if (x0 > -640.0f && x0 < 640.0f) {
        if (save_mode == 0)
            Draw_list();
        else
            Draw_save();
    }
    if (!chosen) return;
    // The white flash climbs by 51 a frame to 204 at count 4, is full at 5 and is gone at 15. The
    // lower bound of 0 matters, because Box takes a negative alpha as opaque and would leave the
    // screen white.
    const double white = counter <= 4 ? 51.0 * counter : std::max(0.0, 255.0 - (counter - 5) * 25.5);
    Box(0, 0, 640, 480, Colour(255, 255, 255), true, static_cast<int>(white));
    if (counter >= 41) {
        // Black rises by 12.75 a frame from count 41 and reaches 255 at 60, the frame in which
        // Prepare_playback runs, so the loading happens behind a dark screen.
        const double black = std::min(255.0, (counter - 40) * 12.75);
        Box(0, 0, 640, 480, Colour(0, 0, 0), true, static_cast<int>(black));
    }
}

void Replay_room::Draw_list() {
    const int x0 = static_cast<int>(640.0f - Strip_x());
    const int y0 = static_cast<int>(Strip_y());
    const float fx = static_cast<float>(x0), fy = static_cast<float>(y0);
    const int black = Colour(0, 0, 0), white = Colour(255, 255, 255);
    Box(x0, y0, x0 + 640, y0 + 480, black, true, 100);
    Box(x0, y0 + 45, x0 + 640, y0 + 70, black, true, 200);
    Box(x0, y0 + 45, x0 + 640, y0 + 70, white, false);
    for (int i = 0; i <= exit_entry; ++i) {
        // The rows move and the arrow at y 50 stays put. With the cursor on 4 the settled scroll
        // is 100, so row 4 lands at 50 + 100 - 100 = 50, beside the arrow.
        const int y = y0 + static_cast<int>(50.0f + 25.0f * i - mover.y);
        if (y < y0 - 30 || y > y0 + 480) continue;
        Fnt_Draw_text(x0 + 20, y, white, font_small, i == exit_entry ? L"EXIT" : Slot_line(i, false).c_str());
    }
    Fnt_Draw_text(x0, y0 + 50, white, font_small, L"→");
    Band(fx, fy, fx + 640, fy + 70, line_picture, 200, 255, 100, 255);
    Band(fx + 640, fy + 480, fx, fy + 45, line_picture, 200, 255, 100, 255);

    // Drawn opaque and after the rows, so rows scrolled to the top disappear behind the heading.
    Box(x0, y0, x0 + 640, y0 + 35, Colour(10, 20, 10), true);
    Box(x0, y0, x0 + 640, y0 + 35, white, false);
    Band(fx, fy, fx + 640, fy + 35, line_picture, -1, 100, 100, 100);
    Fnt_Draw_text(x0 + 20, y0 + 10, white, font_small, Header_line);

    Box(x0 + 50, y0 + 100, x0 + 620, y0 + 450, black, true, 150);
    Box(x0 + 50, y0 + 100, x0 + 620, y0 + 450, white, false, 150);
    Band(fx + 50, fy + 100, fx + 620, fy + 450, line_picture, 200, 250, 0, 0);
    Draw_details(x0, y0);
}

void Replay_room::Draw_details(int x0, int y0) {
    const int white = Colour(255, 255, 255);
    // False on the exit row too; the bounds are tested before the slot table is indexed, and all
    // the details below depend on this flag.
    const bool present = cursor >= 0 && cursor < slot_count && slot[Idx(cursor)] == Slot::Present;
    const int x = x0 + 60;
    const auto line = [&](int y, const std::wstring& s) {
        Fnt_Draw_text(x, y0 + y, white, font_small, s.c_str());
    };
    wchar_t buf[128];
    if (!present) {
        line(120, L"NAME: ----------------");
        line(150, L"DAY: --/--/--:--");
        line(180, L"1st: ------");
        line(210, L"2nd: ------");
        line(240, L"3rd: ------");
        line(270, L"Score: 000,000,000");
        line(300, L"Difficulty: ------");
        line(330, L"STAGE: ----");
        line(360, L"LV: ----");
        line(390, L"FPS: ----");
        line(420, L"ver: -----");
    } else {
        const Replay_header& h = header[Idx(cursor)];
        line(120, L"NAME: " + Name_text(h.name));
        std::swprintf(buf, 128, L"DAY: %02d/%02d/%02d:%02d", h.date[1], h.date[2], h.date[3], h.date[4]);
        line(150, buf);
        line(180, L"1st: " + Ship_name(h.ship1));
        line(210, L"2nd: " + Ship_name(h.ship2));
        line(240, L"3rd: " + Ship_name(h.ship3));
        // The score is split into groups of three digits: 12345678 is shown as 012,345,678.
        std::swprintf(buf, 128, L"Score: %03d,%03d,%03d", h.score / 1000000, (h.score / 1000) % 1000,
                      h.score % 1000);
        line(270, buf);
        line(300, std::wstring(L"Difficulty: ") + Long_difficulty(h.difficulty));
        std::wstring stage = Stage_text(h);
        // A practice run shows its boss in place of the stage number, or ENEMY when the boss
        // number lies outside the table. Other runs keep the text from Stage_text.
        if (h.practice != 0 && h.practice_boss >= 0 && h.practice_boss < Boss_kind_count)
            stage = From_utf16(Singleton<Boss_info>::Get().bosses[Idx(h.practice_boss)].display_name);
        else if (h.practice != 0)
            stage = L"ENEMY";
        line(330, L"STAGE: " + stage);
        std::swprintf(buf, 128, L"LV: %04d", lv[Idx(cursor)]);
        line(360, buf);
        std::swprintf(buf, 128, L"FPS: %4.2ffps", static_cast<double>(h.fps_average));
        line(390, buf);
        line(420, L"ver: " + From_utf16(h.version, std::size(h.version)));
    }
    const int picture = present ? thumbnail[Idx(cursor)] : -1;
    if (picture != -1) {
        Gfx_Set_sampling(1);
        Gfx_Draw_stretched(static_cast<float>(x0 + 350), static_cast<float>(y0 + 120),
                           static_cast<float>(x0 + 605), static_cast<float>(y0 + 375), picture, 0);
        // The sampling is set again from color_mode, 1 when that is 0 and otherwise 0, so the
        // thumbnail's setting does not carry over to later drawing.
        Gfx_Set_sampling(Singleton<SAVE_dat>::Get().window_cfg.color_mode == 0 ? 1 : 0);
    } else {
        Box(x0 + 350, y0 + 120, x0 + 605, y0 + 375, Colour(10, 10, 10), true);
    }
    Box(x0 + 350, y0 + 120, x0 + 605, y0 + 375, white, false);
}

void Replay_room::Draw_save() {
    const int x0 = static_cast<int>(640.0f - Strip_x());
    const int y0 = static_cast<int>(Strip_y());
    const float fx = static_cast<float>(x0), fy = static_cast<float>(y0);
    const int black = Colour(0, 0, 0), white = Colour(255, 255, 255), dim = Colour(105, 105, 105);
    // Positions are relative to the page, and n picks one of the lines read by Load_text.
    const auto text_at = [&](int x, int y, int colour, int font, int n) {
        menu::Draw_line(x0 + x, y0 + y, colour, font, text[Idx(n)].data());
    };
    if (notice) {
        Box(x0 + 20, y0 + 120, x0 + 620, y0 + 300, black, true, 200);
        Band(fx + 20, fy + 120, fx + 620, fy + 300, line_picture, 200, 255, 100, 255);
        Box(x0 + 20, y0 + 120, x0 + 620, y0 + 300, white, false);
        text_at(50, 150, Colour(205, 255, 255), font_large, 8);
        text_at(180, 190, Colour(205, 255, 255), font_large, 9);
        text_at(200, 240, white, font_small, 10);
        return;
    }
    switch (save_step) {
        case 0:
        case 2: {
            const bool first = save_step == 0;
            Box(x0 + 90, y0 + 90, x0 + 550, y0 + 200, black, true, 200);
            if (first)
                Band(fx + 90, fy + 90, fx + 550, fy + 200, line_picture, 200, 255, 100, 255);
            else
                Band(fx + 90, fy + 90, fx + 550, fy + 200, line_picture, 200, 100, 100, 255);
            Box(x0 + 90, y0 + 90, x0 + 550, y0 + 200, white, false);
            if (first)
                text_at(100, 100, Colour(185, 235, 255), font_large, 0);
            else
                text_at(120, 100, Colour(205, 105, 105), font_large, 4);
            const int answer = first ? save_answer : overwrite_answer;
            text_at(200, 150, answer == 0 ? white : dim, font_large, 1);
            text_at(300, 150, answer == 1 ? white : dim, font_large, 2);
            return;
        }
        case 1: {
            for (int i = 0; i < slot_count; ++i) {
                // The chosen row settles at y 100 beside the star: for slot 3, 100 + 75 - 75.
                const int y = y0 + static_cast<int>(100.0f + 25.0f * i - mover.y);
                if (y < y0 - 30 || y > y0 + 480) continue;
                Fnt_Draw_text(x0 + 20, y, white, font_small, Slot_line(i, true).c_str());
            }
            Fnt_Draw_text(x0, y0 + 100, white, font_small, L"☆");
            const int shade = Colour(10, 20, 10);
            // These shades must follow the rows: the opaque one hides everything above 95 and the
            // half-clear one dims what is below 125, which leaves the chosen row bright between
            // them.
            Box(x0, y0, x0 + 640, y0 + 95, shade, true);
            Box(x0, y0 + 125, x0 + 640, y0 + 480, shade, true, 150);
            Box(x0, y0 + 95, x0 + 640, y0 + 125, Colour(130, 140, 130), false);
            text_at(20, 20, white, font_large, 3);
            Fnt_Draw_text(x0 + 20, y0 + 70, white, font_small, Header_line);
            if (save_failed) Fnt_Draw_text(x0 + 360, y0 + 30, Colour(255, 80, 80), font_small, Save_failed);
            return;
        }
        case 3: {
            const int capture = Singleton<Replay_main>::Get().capture;
            if (capture != -1)
                Gfx_Draw_stretched(fx + 350, fy + 120, fx + 605, fy + 375, capture, 0);
            else
                Box(x0 + 350, y0 + 120, x0 + 605, y0 + 375, Colour(10, 10, 10), true);
            for (const int top : {50, 150}) {
                const int bottom = top == 50 ? 80 : 250;
                Box(x0 + 20, y0 + top, x0 + 600, y0 + bottom, black, true, 150);
                Box(x0 + 20, y0 + top, x0 + 600, y0 + bottom, white, false, 150);
                Band(fx + 20, fy + static_cast<float>(top), fx + 600, fy + static_cast<float>(bottom),
                     line_picture, 150, 255, 100, 100);
            }
            text_at(20, 50, white, font_large, 5);
            Box(x0 + 20, y0 + 100, x0 + 308, y0 + 130, black, true, 200);
            wchar_t letter[2] = {0, 0};
            // All places are drawn, not just the typed ones, since code 0 shows as a space.
            // Sixteen letters of 18 pixels fill the box from 20 to 308.
            for (int i = 0; i < name_length; ++i) {
                letter[0] = static_cast<wchar_t>((name[Idx(i)] & 0xFF) + 32);
                Fnt_Draw_text(x0 + 20 + 18 * i, y0 + 100, white, font_large, letter);
            }
            const int yellow = Colour(255, 255, 0);
            const int next_x = x0 + 20 + 18 * length;
            // The cell under the cursor is previewed in yellow where the next letter would go:
            // after 3 letters, at 20 + 54 = 74. On the last two cells the delete or finish label
            // stands there instead.
            if (grid_row == 2 && grid_column == 30) {
                text_at(20 + 18 * length, 100, yellow, font_large, 6);
            } else if (grid_row == 2 && grid_column == 31) {
                text_at(20 + 18 * length, 100, yellow, font_large, 7);
            } else {
                letter[0] = static_cast<wchar_t>(32 + grid_column + 32 * grid_row);
                Fnt_Draw_text(next_x, y0 + 100, yellow, font_large, letter);
            }
            const int grey = Colour(100, 100, 100);
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 32; ++c) {
                    const int colour = c == grid_column && r == grid_row ? white : grey;
                    // The last two cells are the delete and finish labels.
                    if (r == 2 && c == 30) {
                        text_at(560, 210, colour, font_small, 6);
                    } else if (r == 2 && c == 31) {
                        text_at(578, 210, colour, font_small, 7);
                    } else {
                        // The same numbering as in Update_save with 32 added: row 1, column 1
                        // draws character 65, an A, at x 38 and y 180 of the page.
                        letter[0] = static_cast<wchar_t>(32 + c + 32 * r);
                        Fnt_Draw_text(x0 + 20 + 18 * c, y0 + 150 + 30 * r, colour, font_large, letter);
                    }
                }
            }
            // The frame is one grid cell, 18 by 30 pixels, and uses the same spacing as the
            // letters, so the two must be changed together.
            Box(x0 + 20 + 18 * grid_column, y0 + 150 + 30 * grid_row, x0 + 38 + 18 * grid_column,
                y0 + 180 + 30 * grid_row, Colour(255, 105, 105), false);
            return;
        }
        default:
            Sys_Print_debug(Step_error);
            return;
    }
}
