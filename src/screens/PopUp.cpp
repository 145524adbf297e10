/*
 * A single shared yes/no question, run modally over another screen. ask() stores the text and
 * whether a no is offered, then runs the screen through runScreen until it has faded out, and
 * returns the stored answer. enter() picks the panel, resets the fades and the answer, and fills
 * the gui. control() turns a click, Enter, Escape or the demo timer into answerWith(), which
 * starts the fade-out that finished() waits for.
 */
#include "screens/PopUp.h"

#include "gui/Gui.h"
#include "gui/Text.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/PlayFeed.h"
#include "screens/ScreenRunner.h"
#include "screens/WinScreen.h"

namespace {

// The question is centred on this line of the panel.
constexpr float kQuestionMidY = 354;

}  // namespace

PopUp& popUp() {
  // Built on first call. askYesNo and askYesNoAlt share this one instance, so its answer holds
  // only until the next ask.
  static PopUp p;
  return p;
}

PopUp::PopUp() { id = "POPUP"; }

void PopUp::setup() {
  yesNoPanel = loadImageSafe("gfx/gui/popup/panel.png");
  // With a mid handle, draw() places the panel by its centre at 512, 384.
  if (yesNoPanel) yesNoPanel->midHandle();
  noticePanel = loadImageSafe("gfx/gui/popup/panel2.png");
  if (noticePanel) noticePanel->midHandle();
  gui = loadGui("gfx/gui/popUp/popUp.gui");
}

int PopUp::ask(const std::string& text, Screen* below, bool offerNo) {
  question = text;
  withNo = offerNo;
  runScreen(*this, 0, below);
  return result;
}

bool PopUp::enter(int) {
  panel = withNo ? yesNoPanel : noticePanel;
  fade = 0;
  dFade = 0.5f;
  alpha = 0;
  dAlpha = 1;
  // The answer starts at no; only answerWith() changes it.
  result = 0;
  readySince_ = -1;
  if (gui) {
    // The no button's state follows withNo. In the notice form its click is also ignored by
    // control().
    if (auto no = gui->getItem("no")) no->setState(withNo ? 1 : 0, withNo ? 1 : 0);
    if (auto t1 = gui->getItemAs<TextLabel>("t1")) {
      t1->_txt = question;
      // Centres the text block on kQuestionMidY: a countH() of 60 puts its top at 354 - 30 = 324.
      if (t1->dim) t1->dim->y = kQuestionMidY - float(t1->countH()) / 2;
    }
  }
  // The click or key that opened the question must not answer it.
  plat::input().flushMouse();
  plat::input().flushKeys();
  return true;
}

void PopUp::update() {
  standardUpdate(0);
  updateGui();
  updateFade();
  updateAlpha();
}

void PopUp::draw() {
  drawFade();
  auto& g = plat::gfx();
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setColour(255, 255, 255);
  g.setAlpha(alpha);
  g.drawImage(panel, 512, 384);
  drawGui();
}

void PopUp::answerWith(int yes) {
  result = yes;
  // Both targets drop to 0, so the panel and the darkening fade out; finished() holds once alpha
  // reaches 0.
  dAlpha = 0;
  dFade = 0;
}

void PopUp::control() {
  // Answers count only once, so a second click during the fade-out cannot
  // turn a no into a yes.
  if (dAlpha == 0) return;
  auto& in = plat::input();
  const bool yes = (gui && gui->clickedItem("yes")) || in.keyHit(plat::KEY_ENTER);
  const bool no = (gui && withNo && gui->clickedItem("no")) || in.keyHit(plat::KEY_ESCAPE);
  if (yes) {
    answerWith(1);
  } else if (no) {
    answerWith(0);
  } else if (demo && alpha >= 1 && demoWaited(readySince_)) {
    answerWith(1);
  }
  // Reported every frame; it counts as ready only while fully shown and not yet answered.
  playfeed::summaryFrame("popup", gui.get(), dAlpha == 1 && alpha >= 1, {"yes", "no"});
}

int askYesNo(const std::string& question, Screen* screen) { return popUp().ask(question, screen, true); }

int askYesNoAlt(const std::string& question, Screen* screen) { return popUp().ask(question, screen, false); }
