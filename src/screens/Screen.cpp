/*
 * The shared screen base and the steps common to every frame. Each screen's update() begins with
 * standardUpdate(), which advances the timer and delta, pumps events, updates the mouse and sound,
 * and throws QuitGame on the quit keys or on a window close the top screen does not take. Screens
 * ease alpha and fade toward dAlpha and dFade, and drawFade() darkens the whole canvas by fade.
 * flipScreen() presents a frame and enters pauseLoop() while input is suspended, holding a still
 * of the canvas under a caption until focus returns or a close is asked.
 */
#include "screens/Screen.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "core/Canvas.h"
#include "core/StartState.h"
#include "screens/ScreenRunner.h"
#include "screens/SoundManager.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"

plat::FontPtr pauseFont;
std::string pauseText;
plat::ImagePtr pausePanel;

// ---------------------------------------------------------------------------
// Screen

Screen::Screen() = default;
Screen::~Screen() = default;

void Screen::drawGui() {
  if (gui) gui->draw();
}

void Screen::drawFade() {
  auto& g = plat::gfx();
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setAlpha(fade);
  g.setColour(0, 0, 0);
  g.drawRect(0, 0, canvasWidth(), canvasHeight());
}

void Screen::drawMouse() { mouse().draw(); }

// The step is weighted by delta, so fades keep their pace whether frames run slow or fast.
void Screen::updateAlpha() { alpha = easeToward(alpha, dAlpha, aSpeed * delta); }

void Screen::updateFade() { fade = easeToward(fade, dFade, fSpeed * delta); }

void Screen::updateGui() {
  if (!gui) return;
  for (auto& o : gui->objects) {
    o->_alpha = alpha;
    // Items take the screen's alpha as both value and target, so they fade in step with the screen
    // instead of easing on their own.
    o->_dAlpha = alpha;
  }
  gui->update();
}

plat::ImagePtr Screen::grabScreen() {
  auto& g = plat::gfx();
  g.cls();
  // Only this screen is drawn onto the cleared buffer, so the grab holds no screen below it and no
  // cursor.
  draw();
  return g.grabImage(0, 0, canvasWidth() - 1, canvasHeight() - 1);
}

void Screen::settleFrameTimer() {
  // Runs the timer 100 times with no frame between, so the deltas that follow start from a settled
  // timer.
  for (int i = 0; i < 100; ++i) updateDelta();
}

void Screen::resetFades() {
  alpha = 1;
  dAlpha = 1;
  fade = 0;
  dFade = 0;
}

void Screen::lockGui() {
  if (gui) gui->_locked = 1;
}

void Screen::unlockGui() {
  if (gui) gui->_locked = 0;
}

// ---------------------------------------------------------------------------
// Frame operations

void updateDelta() {
  FrameTimer& t = FrameTimer::global();
  t.update();
  delta = t.currentDelta();
  // Replays and tests need every frame to weigh the same.
  if (fixedFrameDelta) delta = 1.0f;
  plat::pumpEvents();
}

[[noreturn]] void quitGame() { throw QuitGame(); }

void standardUpdate(int special) {
  updateDelta();
  if (special != 0) {
    // A nonzero special selects the mouse's special update.
    mouse().updateSpec();
  } else {
    mouse().update();
  }
  soundManager().update();
  auto& in = plat::input();
  // Escape quits only with cheatsOn equal to 1.
  if (cheatsOn == 1 && in.keyHit(plat::KEY_ESCAPE)) quitGame();
  if (in.closeRequested()) {
    Screen* top = topScreen();
    // With no screen on top, a close request always quits.
    if (!top || !top->handlesWindowClose()) quitGame();
  }
  if (in.keyDown(plat::KEY_LALT) && in.keyHit(plat::KEY_F4)) quitGame();
}

void flipOnly() {
  plat::gfx().flip();
  endCanvasFrame();
}

void flipWithCursor() {
  mouse().draw();
  flipOnly();
}

void flipScreen(int noPause) {
  mouse().draw();
  // The pause picture runs before the frame is presented, and only when noPause is 0.
  if (noPause == 0 && plat::input().suspended()) pauseLoop();
  flipOnly();
}

void pauseLoop() {
  auto& g = plat::gfx();
  auto& in = plat::input();
  soundManager().stopAllSounds();
  // Only the canvas is kept: the bars beside it carry no picture.
  plat::Pixmap whole = g.readBackBuffer();
  const auto& cs = canvas::state();
  // The crop works in back-buffer pixels: an offset of 32 at scale 1.5 starts at x 48, and the
  // crop is canvasW * 1.5 wide. The still is then scaled to 1024 x 768.
  plat::Pixmap shot = whole.crop(int(std::lround(cs.canvasOffsetX * cs.scale)),
                                 int(std::lround(cs.canvasOffsetY * cs.scale)),
                                 int(std::lround(cs.canvasW * cs.scale)), int(std::lround(cs.canvasH * cs.scale)));
  plat::ImagePtr still = plat::Image::fromPixmap(shot.scaled(1024, 768));
  while (in.suspended()) {
    // A close request while paused must still reach the quit check.
    if (in.closeRequested()) break;
    g.cls();
    g.setColour(255, 255, 255);
    g.setScale(1, 1);
    g.setBlend(plat::Blend::Alpha);
    g.setAlpha(1);
    g.setRotation(0);
    g.setFont(pauseFont);
    g.drawImage(still, 0, 0);
    g.setColour(58, 38, 21);
    g.setAlpha(0.5f);
    g.drawRect(0, 0, 1024, 768);
    g.setColour(255, 255, 255);
    g.setAlpha(1);
    const int w = int(g.textWidth(pauseText));
    const float y = 384 - g.textHeight(pauseText) / 2 + 6;
    if (pausePanel) {
      // Cocoa on the panel's cream paper; a longer translation is narrowed
      // to the paper rather than run over the frame.
      g.drawImage(pausePanel, 512, 384);
      const float paper = float(pausePanel->width()) - 80;
      // A panel 600 wide gives paper 520; a 650-wide caption gets k 0.8, so it is drawn 520 wide
      // starting at x 252.
      const float k = w > paper ? paper / float(w) : 1.f;
      g.setColour(58, 38, 21);
      g.setScale(k, k);
      g.drawText(pauseText, 512 - float(w) * k / 2, 384 - (384 - y) * k);
      g.setScale(1, 1);
    } else {
      g.setColour(0, 0, 0);
      g.setAlpha(0.5f);
      // A half-alpha black copy 2 px right and down serves as a shadow.
      g.drawText(pauseText, float(514 - w / 2), y + 2);
      g.setColour(255, 255, 255);
      g.setAlpha(1);
      g.drawText(pauseText, float(512 - w / 2), y);
    }
    flipOnly();
    // Pumps events, without which the suspended state and close requests would never change.
    updateDelta();
  }
  soundManager().resumeAllSounds();
}
