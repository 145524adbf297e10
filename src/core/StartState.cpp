/*
 * Defines the start-up globals; these defaults hold until something assigns them.
 */
#include "core/StartState.h"

int noTutorial = 0;
int cheatsOn = 0;
int playLogOn = 0;
std::string userDir;
int desktopWidth = 640;
int desktopHeight = 480;
