/*
 * Shows the lose summary over the play screen: a panel with a message, a RESTART and a MAIN MENU
 * button. enter() calls prepare(), which resets the fades and clears input; control() waits for a
 * click, and goRestart()/goMainMenu() store the answer and set the targets to zero, so the screen
 * finishes once alpha has faded to 0. In demo mode the restart is chosen automatically after a
 * wait. setupSummaries() hands both summary screens to the play screen's hooks.
 */
#include "screens/LoseScreen.h"

#include "screens/ScreenRunner.h"
#include "screens/Options.h"
#include "data/Txt.h"
#include "fx/Emitter.h"
#include "fx/Particle.h"
#include "gui/Font.h"
#include "gui/Gui.h"
#include "gui/Text.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/PlayScreen.h"
#include "screens/PlayFeed.h"
#include "screens/WinScreen.h"

LoseScreen::LoseScreen() { id = "LOSE-SCREEN"; }

void LoseScreen::setup() {
  txtInfo = txtLine(loadTxt("txt/loseScreen.txt"), 1);
  img = loadImageSafe("gfx/gui/loseScreen/panel.png");
  if (img) img->midHandle();
  font = FontCache::get("gfx/gui/loseScreen/font.ttf", 36);
  gui = loadGui("gfx/gui/loseScreen/loseScreen.gui");
}

void LoseScreen::prepare() {
  // The play screen is set as the screen below each time, so it stays drawn behind the panel.
  screenBelow = options().playScreenPtr;
  toExit = 0;
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  // The panel fades in from 0 to 1 while the play screen behind darkens toward 0.5.
  dFade = 0.5f;
  answer = Command::None;
  // A click that ended the level must not press a button the moment the
  // panel appears.
  plat::input().flushMouse();
  plat::input().flushKeys();
}

bool LoseScreen::enter(int) {
  prepare();
  readySince_ = -1;
  return true;
}

void LoseScreen::control() {
  // Buttons answer only while the panel is still aiming to be shown; after the first choice dAlpha
  // is 0 and later clicks are ignored.
  if (gui && dAlpha == 1) {
    if (gui->clickedItem("RESTART")) goRestart();
    if (gui->clickedItem("MAINMENU")) goMainMenu();
  }
  // ready also needs alpha to have reached 1, so the demo wait starts only once the panel is fully
  // shown.
  const bool ready = answer == Command::None && dAlpha == 1 && alpha >= 1;
  if (demo && ready && demoWaited(readySince_)) goRestart();
  playfeed::summaryFrame("lose-summary", gui.get(), ready, {"RESTART", "MAINMENU"});
}

// Any answer other than RestartLevel is logged as MAIN-MENU.
void LoseScreen::leave() {
  // The feed names the panel's buttons, not the dispatcher's commands.
  playfeed::line(std::string("lose-summary answer ") + (answer == Command::RestartLevel ? "RESTART" : "MAIN-MENU"));
}

void LoseScreen::update() {
  standardUpdate(0);
  updateAlpha();
  updateFade();
  updateEmitters();
  updateParticles();
  updateGui();
}

void LoseScreen::draw() {
  auto& g = plat::gfx();
  drawFade();
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setColour(255, 255, 255);
  g.setAlpha(alpha);
  g.drawImage(img, 512, 370);
  g.setFont(font);
  // A soft shadow keeps the message readable over the panel's picture.
  g.setColour(0, 0, 0);
  // The shadow is the same text 3 pixels up and left of the real one, black at half the panel's
  // alpha.
  g.setAlpha(0.5f * alpha);
  drawTextBox(txtInfo, 363, 83, 305, "center", 0, font, 0);
  g.setColour(247, 222, 113);
  g.setAlpha(alpha);
  drawTextBox(txtInfo, 360, 80, 305, "center", 0, font, 0);
  g.setColour(255, 255, 255);
  drawGui();
  drawParticles();
  g.setAlpha(1);
}

void LoseScreen::goRestart() {
  answer = Command::RestartLevel;
  // Setting both targets to zero fades out the panel and the darkening; finished() becomes true
  // when alpha reaches 0.
  dAlpha = 0;
  dFade = 0;
}

void LoseScreen::goMainMenu() {
  answer = Command::MainMenu;
  dAlpha = 0;
  dFade = 0;
}

LoseScreen& loseScreen() {
  static LoseScreen* s = new LoseScreen();  // lives for the whole run
  return *s;
}

void setupSummaries() {
  WinScreen& win = winScreen();
  LoseScreen& lose = loseScreen();
  PlayScreenHooks& hooks = playScreen().hooks;
  // The hooks capture the two screens by reference; each screen stays alive for the whole run, so
  // the references stay valid.
  hooks.winScreen = [&win] {
    // The demo flag is copied from the play screen each time a summary is shown, so it follows the
    // current bot state.
    win.demo = playScreen().botPlays;
    runScreen(win);
  };
  hooks.loseScreen = [&lose] {
    lose.demo = playScreen().botPlays;
    return runScreen(lose);
  };
}
