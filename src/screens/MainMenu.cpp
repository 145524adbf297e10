/*
 * Runs the main menu: a street scene of sky, drifting clouds, adverts in a TV frame, highlight
 * pictures over three hot areas, and a button panel that rises from below. Opening and closing
 * follow a fixed order driven by updatePanel(): the panel rises, then the buttons fade in; on
 * leaving, the buttons fade, the panel sinks and the veil closes. control() shows notices and
 * profile creation first, then sends button clicks to quest play, options, the profile manager or
 * quitting, storing the result in answer through closeWith().
 */
#include "screens/MainMenu.h"

#include <cmath>
#include <strings.h>

#include "campaign/Profile.h"
#include "core/FrameClock.h"
#include "core/PlayerNotices.h"
#include "data/Txt.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/ModeSelection.h"
#include "screens/Options.h"
#include "screens/PlayFeed.h"
#include "screens/PlayScreen.h"
#include "screens/PopUp.h"
#include "screens/ProfileManagerScreen.h"
#include "screens/QuestContinue.h"
#include "screens/ScreenRunner.h"
#include "screens/SoundManager.h"
#include "screens/WinScreen.h"

namespace {

constexpr float kAdvertX = 523, kAdvertY = 241;
constexpr float kTvX = 354, kTvY = 110;
// The button panel rises from below the screen to its place.
constexpr float kPanelX = 512, kPanelLowY = 860, kPanelRise = 190;

}  // namespace

MainMenu& mainMenu() {
  static MainMenu m;
  return m;
}

MainMenu::MainMenu() {
  id = "MAIN-MENU";
  // Each highlight gives a button name, its hot area as x, y, width, height, and where its picture
  // is drawn; the pictures are loaded in setup().
  highlights = {{
      {"PLAY", 440, 445, 170, 150, 392, 444, nullptr},
      {"OPTIONS", 770, 545, 254, 223, 793, 519, nullptr},
      {"EXIT", 0, 575, 250, 194, 0, 563, nullptr},
  }};
}

void MainMenu::setup() {
  sky = loadImageSafe("gfx/gui/mainMenu/back.jpg");
  street = loadImageSafe("gfx/gui/mainMenu/" + lang + "/back-base.png");
  tvFrame = loadImageSafe("gfx/gui/mainMenu/ekran.png");
  buttonPanel = loadImageSafe("gfx/gui/mainMenu/pod-przyciski.png");
  if (buttonPanel) buttonPanel->midHandle();
  highlight("PLAY")->image = loadImageSafe("gfx/gui/mainMenu/play-doors.png");
  highlight("OPTIONS")->image = loadImageSafe("gfx/gui/mainMenu/taxi-options.png");
  highlight("EXIT")->image = loadImageSafe("gfx/gui/mainMenu/exit-canal.png");
  clouds.load();
  adverts.load();
  gui = loadGui("gfx/gui/mainMenu/mainMenu.gui");
  TextFile txt = loadTxt("txt/mainMenu.txt");
  helloBefore = txtLine(txt, 1);
  helloAfter = txtLine(txt, 2);
  helloNobody = txtLine(txt, 3);
  quitQuestion = txtLine(txt, 4);
}

// Names match case-insensitively; an unknown name gives nullptr, so setup() relies on the three
// names listed in the constructor.
MainMenu::Highlight* MainMenu::highlight(const char* button) {
  for (auto& h : highlights)
    if (strcasecmp(h.button, button) == 0) return &h;
  return nullptr;
}

void MainMenu::refreshProfileButton() {
  if (!gui) return;
  auto button = gui->getItemAs<Button>("manager");
  if (!button) return;
  Profile* p = currentProfile();
  // With a profile the button reads the greeting text around the player's name; without one it
  // shows the no-profile text.
  button->_txt = p ? helloBefore + p->name + helloAfter : helloNobody;
  button->CountDims();
}

bool MainMenu::enter(int) {
  refreshProfileButton();
  plat::input().flushMouse();
  plat::input().flushKeys();
  mouse().clear();
  answer = Command::None;
  leaving = 0;
  closeAsked = false;
  fade = 1;
  dFade = 0;
  alpha = 0;
  dAlpha = 1;
  // The panel starts hidden below and aims to rise fully; the veil starts closed (fade 1) and
  // opens since dFade is 0.
  panelRise = 0;
  dPanelRise = 1;
  adverts.restart(plat::millisecs(), adverts.pictures.size());
  updateGui();
  soundManager().playMyMusic("title-screen");
  clouds.fillSky();
  // Highlights start unlit, so none stays lit from an earlier visit.
  for (auto& h : highlights) h.a = h.dA = 0;
  settleFrameTimer();
  soundManager().playMyMusic("main menu");
  demo = playScreen().botPlays;
  popUp().demo = questContinue().demo = modeSelection().demo = demo;
  readySince_ = -1;
  firstFrame_ = true;
  return true;
}

// Sets every animated value to its end state at once, so the menu appears already open with no
// rise or fade.
void MainMenu::showOpened() {
  refreshProfileButton();
  fade = dFade = 0;
  alpha = dAlpha = 1;
  panelRise = dPanelRise = 1;
  adverts.restart(plat::millisecs(), adverts.pictures.size());
  clouds.fillSky();
  updateGui();
}

void MainMenu::updatePanel() {
  // The panel rises at 0.02 and sinks at 0.05 per delta unit: at delta 1 rising takes 50 updates
  // and sinking 20.
  if (panelRise < dPanelRise)
    panelRise = std::min(panelRise + 0.02f * delta, dPanelRise);
  else
    panelRise = std::max(panelRise - 0.05f * delta, dPanelRise);
  // The buttons fade in only once the panel is up, and the panel sinks only
  // once they are gone; the veil closes last.
  if (panelRise == 1) updateAlpha();
  // Once the buttons have fully faded out after closeWith(), the panel starts to sink.
  if (alpha == 0 && dAlpha == 0) dPanelRise = 0;
  // dFade is set anew every update, so the veil closes only while the panel is fully down and
  // staying down; otherwise it opens.
  dFade = (panelRise == 0 && dPanelRise == 0) ? 1 : 0;
}

void MainMenu::updateHighlights() {
  Mouse& m = mouse();
  for (auto& h : highlights) {
    // A highlight lights either when the gui reports its button under the mouse or when the mouse
    // is inside its hot area.
    bool over = gui && strcasecmp(gui->_over.c_str(), h.button) == 0;
    if (m.inRect(int(h.areaX), int(h.areaY), int(h.areaW), int(h.areaH))) {
      over = true;
      if (gui) {
        if (auto item = gui->getItem(h.button)) item->_over = 1;
        gui->_over = h.button;
        // A press inside the hot area is recorded as a click on the gui button, so clickedItem()
        // in control() sees it as a press of that button.
        if (m.leftPressed) gui->_clicked = h.button;
      }
    }
    h.dA = over ? 1 : 0;
    // Brightness moves toward its target by 0.02 per delta unit, fading the picture in or out
    // smoothly.
    h.a = easeToward(h.a, h.dA, 0.02f * delta);
  }
}

void MainMenu::update() {
  standardUpdate(0);
  // In the menu the window's close button asks first; elsewhere it quits.
  // Looked at after the frame's events are read, or a close arriving with
  // them would slip past.
  auto& in = plat::input();
  if (in.closeRequested() && leaving == 0) {
    in.clearCloseRequest();
    closeAsked = true;
  }
  updatePanel();
  updateGui();
  adverts.update(plat::millisecs(), delta);
  clouds.update(delta);
  updateHighlights();
  updateFade();
}

void MainMenu::updateBelow() {
  adverts.update(plat::millisecs(), delta);
  clouds.update(delta);
  // While another screen runs over the menu, the scene keeps moving and every highlight fades out.
  for (auto& h : highlights) h.a = easeToward(h.a, 0, 0.02f * delta);
  updateFade();
}

void MainMenu::draw() {
  auto& g = plat::gfx();
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  g.drawImage(sky, 0, 0);
  clouds.draw();
  g.drawImage(street, 0, 0);
  adverts.draw(kAdvertX, kAdvertY);
  g.drawImage(tvFrame, kTvX, kTvY);
  for (const auto& h : highlights) {
    if (h.a <= 0) continue;
    g.setAlpha(h.a);
    g.drawImage(h.image, h.imageX, h.imageY);
  }
  // The rise is eased by a sine: panelRise 0.5 gives s ≈ 0.707, putting the panel at y ≈ 860 − 134
  // = 726, and 1 puts it at 670; its alpha follows the same curve.
  const float s = std::sin(float(M_PI) / 2 * panelRise);
  g.setAlpha(s);
  g.drawImage(buttonPanel, kPanelX, kPanelLowY - kPanelRise * s);
  g.setAlpha(1);
  drawGui();
  drawFade();
  if (firstFrame_) {
    firstFrame_ = false;
    if (playfeed::on())
      playfeed::line("menu shown " + std::to_string(plat::realMicros() / 1000) + " ms after start");
  }
}

void MainMenu::closeWith(Command c) {
  answer = c;
  // leaving makes control() ignore further input while the closing order plays out.
  leaving = 1;
  dAlpha = 0;
}

void MainMenu::askQuit() {
  if (!askYesNo(quitQuestion, this)) return;
  closeWith(Command::End);
  // The profiles are saved only when the player confirms quitting.
  profileList().save();
}

void MainMenu::goPlay() {
  Profile* p = currentProfile();
  // Without a profile nothing happens; control() offers profile creation first.
  if (!p) return;
  Command next = Command::NewQuest;
  // A resumable quest asks Resume, New or Back; Back leaves the menu open with no answer.
  if (p->canResumeQuest()) {
    switch (questContinue().ask(this)) {
      case QuestContinue::Choice::Resume: next = Command::ResumeQuest; break;
      case QuestContinue::Choice::New: next = Command::NewQuest; break;
      case QuestContinue::Choice::Back: return;
    }
  }
  closeWith(next);
  // A new quest's game mode is asked after closeWith() has started the closing, and is stored on
  // the profile.
  if (next == Command::NewQuest) p->gameMode = modeSelection().choose(this);
}

void MainMenu::control() {
  if (leaving) return;
  // Damage found at start and saves that failed are told before anything
  // else is asked.
  for (const std::string& notice : takePlayerNotices()) askYesNoAlt(notice, this);
  // With no profile the first one is created before anything else, and this frame ends there.
  if (!currentProfile()) {
    profileManagerScreen().createFirstProfile(this);
    refreshProfileButton();
    return;
  }
  if (closeAsked) {
    closeAsked = false;
    askQuit();
    return;
  }
  // Input waits until the veil is fully open.
  if (fade != 0) return;
  auto& in = plat::input();
  if (in.keyHit(plat::KEY_ESCAPE)) return askQuit();
  if (in.keyHit(plat::KEY_SPACE)) {
    // Space opens the mode selection on its own; its result is not stored.
    modeSelection().choose(this);
    return;
  }
  // Buttons answer only with the panel fully risen, the buttons fully shown and no fade-out under
  // way.
  const bool ready = panelRise == 1 && alpha == 1 && dAlpha == 1;
  playfeed::summaryFrame("menu", gui.get(), ready, {"PLAY", "OPTIONS", "EXIT", "manager"});
  if (!ready || !gui) return;
  if (gui->clickedItem("PLAY")) {
    goPlay();
  } else if (gui->clickedItem("OPTIONS")) {
    runScreen(options(), 0, this);
  } else if (gui->clickedItem("manager")) {
    runScreen(profileManagerScreen(), 0, this);
    refreshProfileButton();
  } else if (gui->clickedItem("EXIT")) {
    askQuit();
  } else if (demo && demoWaited(readySince_)) {
    goPlay();
  }
}
