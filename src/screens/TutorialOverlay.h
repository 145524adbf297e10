// The tutorial over the screens that host it (play, jigsaw, dress-up): the
// active tip's box, texts, arrows and "ok" button, and the bridge that
// answers the tip's questions about the screen, the board and the profile.
#pragma once

class Screen;

// Loads the boxes, arrows, fonts, the "ok" layout and the tips.
void setupTutorialOverlay();
// One frame of the tutorial on screen (nothing when it is off).
void updateTutorial(Screen& screen);
// The active tip over screen, after the screen's own drawing.
void drawTutorial(Screen& screen);
// A tip is running (a won level waits for it).
bool tutorialTipShown();
// Drops the running tip (a new quest, the jigsaw opening or closing).
void clearTutorialTip();
