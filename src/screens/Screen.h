// The screen base class every screen derives from and the per-frame
// operations all screens share (standard update, presentation, pause
// picture).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "screens/Command.h"
#include "core/FrameClock.h"
#include "core/ImageLoad.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"

class Gui;

// Thrown by the frame operations when the player quits (window close,
// Alt+F4, Escape with cheats). It unwinds every nested screen loop up to the
// top, where the exit handler runs once.
class QuitGame : public std::exception {
 public:
  const char* what() const noexcept override { return "quit"; }
};

class Screen {
 public:
  Screen();
  virtual ~Screen();

  std::string id = "Screen Object";
  // What comes next, read by whoever ran the screen once the visit is over.
  Command answer = Command::None;
  int leaving = 0;
  float alpha = 1;
  float dAlpha = 1;
  float aSpeed = 0.05f;
  float fade = 0;
  float dFade = 0;
  float fSpeed = 0.05f;
  std::shared_ptr<Gui> gui;
  int guiLocked = 0;
  Screen* screenBelow = nullptr;

  virtual void setup() {}
  virtual void drawGui();
  virtual void drawFade();
  virtual void drawMouse();
  virtual void draw() {}
  virtual void updateFade();
  virtual void updateAlpha();
  virtual void updateGui();
  virtual void update() {}
  virtual plat::ImagePtr grabScreen();
  virtual void settleFrameTimer();
  virtual void resetFades();
  virtual void lockGui();
  virtual void unlockGui();

  // --- one visit, run by runScreen() ------------------------------------------
  // Readies the screen for a visit with the caller's argument (a story
  // number, a stage); false skips the visit and the answer stands as set.
  virtual bool enter(int arg) { return true; }
  // The visit is over once this holds; asked before every frame.
  virtual bool finished() const { return true; }
  // After each frame is shown: clicks and keys.
  virtual void control() {}
  // After the last frame.
  virtual void leave() {}
  // Each frame while an overlay is shown over this screen: what keeps
  // moving below it (nothing by default).
  virtual void updateBelow() {}
  // A splash shows no cursor and no pause picture.
  virtual bool plainPresentation() const { return false; }
  // While this screen is on top, the window's close button is left for it
  // to handle (to ask first) instead of ending the game at once.
  virtual bool handlesWindowClose() const { return false; }
};

// --- frame operations --------------------------------------------------------
// Frame timer update, delta, then the system's events.
void updateDelta();
// First call of every screen's update(): timer, mouse, sound manager, quit keys.
void standardUpdate(int special);
// Presents a frame: cursor, pause picture while the game has no focus
// (unless noPause), presentation, end of the canvas frame.
void flipScreen(int noPause);
void flipWithCursor();
void flipOnly();
// The pause picture's font and caption, loaded at start.
extern plat::FontPtr pauseFont;
extern std::string pauseText;
extern plat::ImagePtr pausePanel;  // mid handle; the text alone when missing
// Runs the pause picture until the game has the focus again.
void pauseLoop();

// Quits the game from anywhere: throws QuitGame (see above).
[[noreturn]] void quitGame();
