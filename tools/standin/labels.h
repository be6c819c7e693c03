#pragma once
// The words of the stand-in pictures whose meaning comes from what the game's code does with them
// (which screen a main-menu entry opens, what a mode row starts): the tests hold each against the code.
namespace standin::labels {

// Main-menu entry n opens sub-screen n + 2; the last one quits.
inline constexpr const char* Main_menu[10] = {"START", "EXTRA", "PRACTICE",    "UPGRADE",  "REPLAY",
                                              "MUSIC", "RESULT", "ACHIEVEMENT", "SETTINGS", "QUIT"};
// Picture 0 heads the mode page, 1-4 are its rows (mode m is picture m + 1); 5 and 6 are loaded and
// never drawn.
inline constexpr const char* Modes[7] = {"PLAY MODE", "NORMAL GAME", "NOT AVAILABLE", "NOT AVAILABLE",
                                         "TUTORIAL",  "(UNUSED)",    "(UNUSED)"};
// The level page: its heading, then under each level's name picture what the level is like (the
// four levels, then the extra levels).
inline constexpr const char* Levels[7] = {"SELECT LEVEL",   "A GENTLE START",  "THE USUAL RUN",  "DENSER BULLETS",
                                          "FOR EXPERTS",    "THE EXTRA STAGE", "EXTRA, HARDER"};
// Under the dimmed extra start of the main menu: what opens it.
inline constexpr const char* Extra_opens = "CLEAR WITH NO CONTINUE";
// The practice page: its heading, then its two rows (enemy practice above boss practice).
inline constexpr const char* Practice_kinds[3] = {"PRACTICE", "ENEMY PRACTICE", "BOSS PRACTICE"};

}  // namespace standin::labels
