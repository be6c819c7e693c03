#pragma once
// Scripted input from the program's start-up into a run through the real title, main menu and
// start selection, for tests that need a run started the way a player starts one.
namespace menu_script {

// Frame f counts from the menu's first frame. The title takes a press from its 50th frame, so
// the first press opens the main menu and the second its entry 0 (the normal start). Then the start
// selection: the story mode, NORMAL, character 0; down and decide take character 1 as the second
// pick (0 is the first pick's own); down twice and decide take character 2 as the third. The 60-frame
// fade hands the run over, and the menu asks for the game scene 29 frames later.
inline bool Decide_held(int f) {
    return f == 55 || f == 60 || f == 65 || f == 70 || f == 75 || f == 85 || f == 100;
}
inline bool Down_held(int f) { return f == 80 || f == 90 || f == 95; }
// From this frame on the game scene is current (one frame of margin).
inline constexpr int Run_frame = 192;

// Leaving the program from the title (from its 50th frame on): a cancel opens the main menu, the
// next puts the cursor on the exit entry, the third chooses it; the menu asks for the exit scene
// 29 frames later and the program ends in the frame after.
inline bool Cancel_held(int f, int from) { return f == from || f == from + 5 || f == from + 10; }
inline constexpr int Exit_frames = 41;  // frames from `from` to the end of the exit scene's frame

}  // namespace menu_script
