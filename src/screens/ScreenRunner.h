// The one loop every screen runs in: clear, update, draw, show, read the
// controls, until the screen has finished with its answer.
#pragma once

#include "screens/Command.h"

class Screen;

// Runs a visit of the screen and gives its answer. An overlay is given the
// screen it is shown over (or finds it in enter()): that one is drawn first
// each frame, then the overlay on top.
Command runScreen(Screen& screen, int arg = 0, Screen* below = nullptr);

// The screen whose loop is running now: the top of the stack, the one that
// takes input. Null outside any loop.
Screen* topScreen();
