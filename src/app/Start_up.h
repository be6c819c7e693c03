#pragma once

// What the program does first, before any window: the archive settings of the file layer, then the
// save data read (or made), sorted and its clear flags brought up to date. The main program and the
// frame-profile tool start the same way.
void Start_up_files();
