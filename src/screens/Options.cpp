/*
 * Keeps the player's display, cursor and volume settings in a per-user data file, opens the
 * display, and runs the overlay that edits those settings. loadOptions() reads the file, writing
 * the current values first if none exists, and pushes the volumes to the sound manager. leave()
 * writes the settings back each time the overlay closes. openGraphics() tries a chain of display
 * modes and throws if none opens. The overlay's prepare() picks which buttons to show from the
 * screen below. update() drags the sliders and fades the help tip. control() applies toggles,
 * volume steps and exits. draw() renders the bars and knobs from the stored volumes.
 */
#include "screens/Options.h"

#include "core/PlayerNotices.h"

#include <algorithm>
#include <iostream>
#include <strings.h>

#include "core/Canvas.h"
#include "core/PlayerNotices.h"
#include "core/StartState.h"
#include "screens/SoundManager.h"
#include "data/DataFile.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

Options& options() {
  static Options* o = [] {
    auto* opts = new Options();  // lives for the whole run
    // The mouse reads the full-screen setting through this pointer, which stays valid because the
    // object is never destroyed.
    Mouse::fullScreenFlag = &opts->fullScreen;
    return opts;
  }();
  return *o;
}

std::string Options::settingsPath() const { return userDir + "/Data/settings.dat"; }

void Options::loadOptions() {
  std::string damage;
  // A damaged file is reported to the player but loading carries on, so the values read below fall
  // back to what the file yields.
  loadPlayerFile(settingsPath(), "settings", damage);
  if (!damage.empty()) tellPlayer("The settings could not be read: " + damage + ". The usual settings are used.");
  // With no file yet, the current member defaults are written so the read below always has a file
  // to open.
  if (!plat::fileExists(settingsPath())) saveOptions();
  auto f = loadDataFile(settingsPath());
  fullScreen = int(f->getFloat("settings::fullScreen"));
  wideScreen = int(f->getFloat("settings::wideScreen"));
  customCursor = int(f->getFloat("settings::customCursor"));
  musicVol = float(f->getFloat("settings::musicVolume"));
  soundVol = float(f->getFloat("settings::soundVolume"));
  // Volumes under 0.05 snap to zero, so a nearly silent setting is really silent.
  if (musicVol < 0.05f) musicVol = 0;
  if (soundVol < 0.05f) soundVol = 0;
  loaded = true;
  soundManager().setMusicVol(musicVol);
  soundManager().setSoundVol(soundVol);
}

bool Options::saveOptions() {
  auto f = createDataFile();
  f->setFloat("settings::fullScreen", fullScreen);
  f->setFloat("settings::wideScreen", wideScreen);
  f->setFloat("settings::customCursor", customCursor);
  f->setFloat("settings::musicVolume", musicVol);
  f->setFloat("settings::soundVolume", soundVol);
  return f->save(settingsPath());
}

void Options::openScreen() { openGraphics(1024, 768, forceWindow ? 0 : fullScreen, wideScreen); }

void Options::setupMouse() {
  if (customCursor == 1) {
    mouse()._v = 1;
    plat::gfx().showSystemPointer(false);
  } else {
    mouse()._v = 0;
    plat::gfx().showSystemPointer(true);
  }
}

void Options::switchScreen() {
  // The flip starts from the window as it is now. Under --windowed with fullScreen 1, the value
  // stays 1, the forced window is dropped, and the display opens full screen.
  fullScreen = fullScreenNow() ? 0 : 1;
  forceWindow = false;
  openScreen();
}

void Options::checkSoundStuff() {
  musicVol = std::clamp(musicVol, 0.0f, 1.0f);
  soundVol = std::clamp(soundVol, 0.0f, 1.0f);
  soundManager().setMusicVol(musicVol);
  soundManager().setSoundVol(soundVol);
}

void openGraphics(int width, int height, int fullScreen, int wideScreen) {
  auto& g = plat::gfx();
  bool ok = false;
  if (fullScreen) {
    if (wideScreen) {
      // Wide full screen uses the desktop's size rather than the requested one.
      ok = g.openDisplay(desktopWidth, desktopHeight, true);
    } else {
      ok = g.openDisplay(width, height, true);
    }
    // One retry. Wide tries the desktop size again; otherwise it tries 800x600 full screen.
    if (!ok) ok = wideScreen ? g.openDisplay(desktopWidth, desktopHeight, true) : g.openDisplay(800, 600, true);
  } else {
    // A window of the requested size is tried only when the desktop is taller than it. Otherwise a
    // smaller window is chosen by desktop height: 640x480 up to 600, 819x614 up to 768. A desktop
    // between 769 and the requested height gets no smaller window.
    if (desktopHeight > height) ok = g.openDisplay(width, height, false);
    if (!ok) {
      if (desktopHeight <= 600) {
        ok = g.openDisplay(640, 480, false);
      } else if (desktopHeight <= 768) {
        ok = g.openDisplay(819, 614, false);
      }
    }
  }
  // When every attempt has failed, the message is printed before throwing, so a caller catching
  // DisplayUnavailable need not print it again.
  if (!ok) {
    std::cout << kNoDisplayMessage << std::endl;
    throw DisplayUnavailable();
  }
  // The canvas keeps the requested size whatever mode actually opened, so layout coordinates stay
  // the same.
  setVirtualCanvas(float(width), float(height), 3);
}

// --- the options overlay -------------------------------------------------------

namespace {

// Slider geometry on the canvas: the track starts at x 380 and is 291 wide.
constexpr int kSliderX = 380;
constexpr int kSliderW = 291;
constexpr int kMusicY = 211, kSoundY = 290, kSliderH = 30;
constexpr float kBarX = 378, kMusicBarY = 218, kSoundBarY = 298;
constexpr float kMusicKnobY = 224, kSoundKnobY = 305;
constexpr int kHelpX = 620, kHelpY = 360, kHelpW = 40, kHelpH = 55;

void showItem(Gui& gui, const char* id, bool shown) {
  // Passing the same value twice sets both states of the item, which shows or hides it.
  if (auto item = gui.getItem(id)) item->setState(shown ? 1 : 0, shown ? 1 : 0);
}

void showPair(Gui& gui, const char* onId, const char* offId, int value) {
  // Exactly one of a pair is shown: "on" only when the value is 1, "off" for anything else.
  showItem(gui, onId, value == 1);
  showItem(gui, offId, value != 1);
}

}  // namespace

void Options::setup() {
  gui = loadGui("gfx/gui/options/options.gui");
  sliderKnob = loadImageSafe("gfx/gui/options/suwak.png");
  if (sliderKnob) sliderKnob->midHandle();
  // The bar grows from its left end, so it keeps the top-left handle.
  sliderBar = loadImageSafe("gfx/gui/options/pasek.png");
}

void Options::prepare(Screen* screen) {
  screenBelow = screen;
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0.5f;
  answer = Command::None;
  // Slider drags from a previous visit must not carry over, or the outside-the-track zones would
  // be live at once.
  holdedMusic = holdedSound = 0;
  helpTipAlpha = helpTipAlphaTarget = 0;
  // A key hit meant for the screen below must not close the overlay the
  // moment it has faded in.
  plat::input().flushKeys();
  if (!gui) return;
  // Restart is offered only over the play screen. Main menu is offered over play or jigsaw,
  // compared by pointer identity.
  const bool play = screen != nullptr && screen == playScreenPtr;
  const bool jigsaw = screen != nullptr && screen == jigsawScreen;
  showItem(*gui, "restart", play);
  showItem(*gui, "mainMenu", play || jigsaw);
  // Until the credits and the gallery are built their buttons stay hidden
  // rather than do nothing.
  showItem(*gui, "credits", !play && creditsHook);
  // Gallery is hidden over both play and jigsaw; credits only over play.
  showItem(*gui, "gallery", !play && !jigsaw && galleryHook);
}

bool Options::enter(int) {
  prepare(screenBelow);
  return true;
}

void Options::control() {
  auto& in = plat::input();
  if (alpha == 1 && gui) {
    Gui& ui = *gui;
    if (in.keyHit(plat::KEY_ESCAPE) || ui.clickedItem("ok")) {
      dAlpha = 0;
      dFade = 0;
    }
    // Either button of a pair toggles, since only one of the two is shown at a time.
    if (ui.clickedItem("on") || ui.clickedItem("off")) switchScreen();
    if (ui.clickedItem("onW") || ui.clickedItem("offW")) {
      wideScreen = wideScreen ? 0 : 1;
      // The wide setting is always stored, but the display reopens only when full screen is in
      // effect now.
      if (fullScreenNow()) openScreen();
    }
    if (ui.clickedItem("onC") || ui.clickedItem("offC")) {
      customCursor = customCursor ? 0 : 1;
      setupMouse();
    }
    bool volume = false;
    // Each step moves 0.05; checkSoundStuff() then clamps to 0..1, so 1.0 plus a step stays 1.0.
    if (ui.clickedItem("plus1")) { musicVol += 0.05f; volume = true; }
    if (ui.clickedItem("minus1")) { musicVol -= 0.05f; volume = true; }
    if (ui.clickedItem("plus2")) { soundVol += 0.05f; volume = true; }
    if (ui.clickedItem("minus2")) { soundVol -= 0.05f; volume = true; }
    if (volume) checkSoundStuff();
    if (ui.clickedItem("credits")) goCredits();
    if (ui.clickedItem("gallery")) goGallery();
    if (ui.clickedItem("restart")) goRestart();
    if (ui.clickedItem("MAINMENU")) goMainMenu();
  }
}

// Every close of the overlay writes the settings file, whatever answer it gives.
void Options::leave() { saveOptions(); }

void Options::updateOptionsGui() {
  if (gui) {
    showPair(*gui, "on", "off", fullScreenNow());
    showPair(*gui, "onW", "offW", wideScreen);
    showPair(*gui, "onC", "offC", customCursor);
  }
  Mouse& m = mouse();
  if (m.leftHolded) {
    // A drag that began on the track keeps steering after the pointer leaves it sideways. The A
    // and B zones pin the value to the track's ends.
    if (m.inRect(kSliderX, kMusicY, kSliderW, kSliderH) || mouseInMusicA() || mouseInMusicB()) {
      float x = float(m.x);
      if (mouseInMusicA()) x = kSliderX;
      else if (mouseInMusicB()) x = kSliderX + kSliderW - 1;
      // Pointer x maps linearly along the track: x 525 gives (525 − 380)/291 ≈ 0.498.
      musicVol = (x - kSliderX) / kSliderW;
      soundManager().setMusicVol(musicVol);
      holdedMusic = 1;
    }
    if (m.inRect(kSliderX, kSoundY, kSliderW, kSliderH) || mouseInSoundA() || mouseInSoundB()) {
      float x = float(m.x);
      if (mouseInSoundA()) x = kSliderX;
      else if (mouseInSoundB()) x = kSliderX + kSliderW - 1;
      soundVol = (x - kSliderX) / kSliderW;
      soundManager().setSoundVol(soundVol);
      holdedSound = 1;
    }
  } else {
    holdedMusic = 0;
    holdedSound = 0;
  }
}

void Options::update() {
  standardUpdate(0);
  updateOptionsGui();
  updateAlpha();
  updateFade();
  updateGui();
  Mouse& m = mouse();
  if (gui) {
    // The help bulb is a fixed rectangle. Hovering it forces the GUI's hover to "HELP", and a
    // press there also counts as a click on it.
    if (m.inRect(kHelpX, kHelpY, kHelpW, kHelpH)) {
      gui->_over = "HELP";
      if (m.leftPressed) gui->_clicked = "HELP";
    }
    // Compared without regard to case, so a layout item named "help" also counts.
    helpTipAlphaTarget = strcasecmp(gui->_over.c_str(), "HELP") == 0 ? 1.0f : 0.0f;
  } else {
    helpTipAlphaTarget = 0;
  }
  helpTipAlpha = easeToward(helpTipAlpha, helpTipAlphaTarget, 0.05f * delta);
  // The help tip is the hotspot's target: it shows while the bulb is hovered.
  if (gui) {
    if (auto tip = gui->getItem("helpTip")) {
      tip->_alpha = alpha * helpTipAlpha;
      // Setting the target equal to the value keeps the tip at the computed opacity. That opacity
      // is the overlay's alpha times the help fade.
      tip->_dAlpha = tip->_alpha;
    }
  }
}

void Options::draw() {
  auto& g = plat::gfx();
  g.setBlend(plat::Blend::Alpha);
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  drawFade();
  drawGui();
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setAlpha(alpha);
  g.setColour(255, 255, 255);
  g.setRotation(0);
  if (sliderBar) {
    const float w = float(sliderBar->width()), h = float(sliderBar->height());
    // The bar is cropped from its left end in proportion to the volume: 0.3 on a 200-pixel bar
    // draws 60 pixels. Volumes outside 0..1 are clamped only for drawing.
    const float mw = w * std::clamp(musicVol, 0.0f, 1.0f), sw = w * std::clamp(soundVol, 0.0f, 1.0f);
    if (mw > 0) g.drawSubImageRect(sliderBar, kBarX, kMusicBarY, mw, h, 0, 0, mw, h);
    if (sw > 0) g.drawSubImageRect(sliderBar, kBarX, kSoundBarY, sw, h, 0, 0, sw, h);
  }
  if (sliderKnob) {
    // The knob's centre sits at the track start plus its width times the volume: 0.5 puts it at x
    // 525.5.
    g.drawImage(sliderKnob, kSliderX + kSliderW * musicVol, kMusicKnobY);
    g.drawImage(sliderKnob, kSliderX + kSliderW * soundVol, kSoundKnobY);
  }
  // The cursor is drawn by flipScreen, which presents every overlay frame.
}

void Options::goCredits() {
  if (creditsHook) creditsHook();
  else std::cout << "Options: no credits screen to open" << std::endl;
}

void Options::goGallery() {
  if (galleryHook) galleryHook(1);
  else std::cout << "Options: no gallery screen to open" << std::endl;
  // Input from the gallery's run is flushed so it does not reach the overlay's buttons on return.
  plat::input().flushMouse();
  plat::input().flushKeys();
}

void Options::goRestart() {
  answer = Command::RestartLevel;
  dAlpha = 0;
  dFade = 0;
}

void Options::goMainMenu() {
  answer = Command::MainMenu;
  dAlpha = 0;
  dFade = 0;
}

int Options::mouseInMusicA() const {
  const Mouse& m = mouse();
  // Live only while a music drag is in progress, left of the track, within the 29 rows below y
  // 211.
  return (holdedMusic == 1 && m.x < kSliderX && m.y > kMusicY && m.y <= kMusicY + 29) ? 1 : 0;
}

int Options::mouseInMusicB() const {
  const Mouse& m = mouse();
  return (holdedMusic == 1 && m.x > kSliderX + kSliderW - 1 && m.y > kMusicY && m.y <= kMusicY + 29) ? 1 : 0;
}

int Options::mouseInSoundA() const {
  const Mouse& m = mouse();
  // The sound zones cover the rows from 292 to 321, one row lower than the track's own rectangle.
  return (holdedSound == 1 && m.x < kSliderX && m.y > kSoundY + 1 && m.y <= kSoundY + 31) ? 1 : 0;
}

int Options::mouseInSoundB() const {
  const Mouse& m = mouse();
  return (holdedSound == 1 && m.x > kSliderX + kSliderW - 1 && m.y > kSoundY + 1 && m.y <= kSoundY + 31) ? 1 : 0;
}
