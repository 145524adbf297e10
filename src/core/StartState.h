// What start-up found and every layer may read: the switch files in the
// game folder, the per-user folder and the desktop's video mode.
#pragma once

#include <string>

extern int noTutorial;
extern int cheatsOn;
extern int playLogOn;  // 0 none, 1 a file, 2 a folder named playLog.txt
// Per-user directory: settings in Data/, profiles in Profiles/.
extern std::string userDir;
// Desktop video mode read at start (640 x 480 when none is reported).
extern int desktopWidth;
extern int desktopHeight;
