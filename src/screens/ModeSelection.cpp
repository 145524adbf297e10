/*
 * Runs the timed-or-relaxed mode choice as an overlay over another screen and hands back the
 * picked mode as a string. choose() runs the screen, and control() records the click through
 * pick(). In update(), the panel grows in first and the buttons fade in only once it is full;
 * after a pick, the buttons fade out before the panel shrinks. finished() waits for that shrink to
 * end.
 */
#include "screens/ModeSelection.h"

#include <cmath>

#include "core/FrameClock.h"
#include "gui/Gui.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/PlayFeed.h"
#include "screens/ScreenRunner.h"
#include "screens/WinScreen.h"

ModeSelection& modeSelection() {
  static ModeSelection m;
  return m;
}

ModeSelection::ModeSelection() { id = "MODE-SELECTION"; }

void ModeSelection::setup() {
  panel = loadImageSafe("gfx/gui/modeSelection/panel.png");
  if (panel) panel->midHandle();
  icons = loadImageSafe("gfx/gui/modeSelection/ikony.png");
  if (icons) icons->midHandle();
  gui = loadGui("gfx/gui/modeSelection/modeSelection.gui");
}

std::string ModeSelection::choose(Screen* below) {
  runScreen(*this, 0, below);
  return choice;
}

// Each visit starts from nothing: an empty choice, a hidden panel and a fresh demo timer.
bool ModeSelection::enter(int) {
  alpha = 0;
  dAlpha = 0;
  fade = 0;
  dFade = 0.5f;
  panelShow = dPanelShow = 0;
  hiding = false;
  choice.clear();
  readySince_ = -1;
  plat::input().flushMouse();
  plat::input().flushKeys();
  return true;
}

void ModeSelection::update() {
  standardUpdate(0);
  if (!hiding) {
    dPanelShow = 1;
    // Buttons appear only after the panel has fully grown, so nothing is clickable mid-spin.
    if (panelShow == 1) dAlpha = 1;
  } else {
    dAlpha = 0;
    // Reversed order on the way out: the panel starts shrinking only once the buttons are gone.
    if (alpha == 0) dPanelShow = 0;
  }
  panelShow = easeToward(panelShow, dPanelShow, 0.05f * delta);
  updateFade();
  updateAlpha();
  updateGui();
}

void ModeSelection::draw() {
  drawFade();
  auto& g = plat::gfx();
  // Sine easing of the panel: panelShow 0.5 gives s ≈ 0.707, so the panel is drawn at 71% size,
  // 71% opacity and turned about 255 degrees.
  const float s = std::sin(float(M_PI) / 2 * panelShow);
  g.setBlend(plat::Blend::Alpha);
  g.setColour(255, 255, 255);
  g.setAlpha(s);
  g.setScale(s, s);
  g.setRotation(360 * s);
  g.drawImage(panel, 512, 384);
  g.setRotation(0);
  g.setScale(1, 1);
  drawGui();
}

void ModeSelection::pick(const char* mode) {
  choice = mode;
  hiding = true;
  // Only the backdrop fade is turned back here; the buttons and panel follow from update().
  dFade = 0;
}

void ModeSelection::control() {
  // Clicks count only while the buttons are fully faded in and no choice is pending.
  const bool shown = !hiding && alpha == 1;
  playfeed::summaryFrame("mode-selection", gui.get(), shown, {"timed", "relaxed"});
  if (!shown) return;
  if (gui && gui->clickedItem("timed")) {
    pick("TIMED");
  } else if (gui && gui->clickedItem("relaxed")) {
    pick("RELAXED");
  } else if (demo && demoWaited(readySince_)) {
    pick("TIMED");
  }
}
