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

// The ships' names (ship types 0-14; 12-14 are one character's three forms, so one name) and the
// sub-names under them on the ship page (types 0-12): plain words, not the asset keys the files
// are named by.
inline constexpr const char* Ship_names[15] = {"Ship 1", "Ship 2",  "Ship 3",  "Ship 4",  "Ship 5",
                                               "Ship 6", "Ship 7",  "Ship 8",  "Ship 9",  "Ship 10",
                                               "Ship 11", "Ship 12", "Ship 13", "Ship 13", "Ship 13"};
inline constexpr const char* Ship_sub_names[13] = {
    "Swift wing", "Heavy guard", "Long lance", "Quick spark", "Iron shell", "Wide spray", "Twin arrow",
    "Calm orbit", "Deep strike", "Light dancer", "Storm edge", "Star runner", "Last hope"};

}  // namespace standin::labels
