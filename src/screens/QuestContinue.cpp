/*
 * A modal three-way choice over the menu. ask() runs it through runScreen and returns the Choice
 * set by close(), which also starts the fade-out that finished() waits for. enter() resets the
 * choice, the fades and the demo timer, and flushes input. control() maps the resume, new and exit
 * buttons, Escape and the demo timer to a choice.
 */
#include "screens/QuestContinue.h"

#include "core/FrameClock.h"
#include "data/Txt.h"
#include "gui/Gui.h"
#include "platform/Input.h"
#include "screens/PlayFeed.h"
#include "screens/PopUp.h"
#include "screens/ScreenRunner.h"
#include "screens/WinScreen.h"

QuestContinue& questContinue() {
  static QuestContinue q;
  return q;
}

QuestContinue::QuestContinue() { id = "QUEST-CONTINUE"; }

void QuestContinue::setup() {
  gui = loadGui("gfx/gui/resume/resume_quest.gui");
  newQuestQuestion = txtLine(loadTxt("txt/resume.txt"), 4);
}

QuestContinue::Choice QuestContinue::ask(Screen* below) {
  runScreen(*this, 0, below);
  return choice;
}

bool QuestContinue::enter(int) {
  // Back is the default, so a visit ended without a choice returns to the menu.
  choice = Choice::Back;
  fade = 0;
  dFade = 0.5f;
  alpha = 0;
  dAlpha = 1;
  fade2 = 0;
  dFade2 = 1;
  readySince_ = -1;
  plat::input().flushMouse();
  plat::input().flushKeys();
  return true;
}

void QuestContinue::update() {
  standardUpdate(0);
  // fade2 eases toward dFade2 at 0.05 per frame, weighted by delta.
  fade2 = easeToward(fade2, dFade2, 0.05f * delta);
  updateGui();
  updateFade();
  updateAlpha();
}

void QuestContinue::draw() {
  drawFade();
  drawGui();
}

void QuestContinue::close(Choice c) {
  choice = c;
  dAlpha = 0;
  dFade = 0;
}

void QuestContinue::control() {
  if (dAlpha == 0) return;
  const bool ready = alpha >= 1;
  playfeed::summaryFrame("quest-continue", gui.get(), ready, {"resume", "new", "exit"});
  auto& in = plat::input();
  if (gui && gui->clickedItem("resume")) {
    close(Choice::Resume);
  } else if (gui && gui->clickedItem("new")) {
    // A no keeps the choice open: the quest under way is not thrown away
    // by one stray click.
    if (askYesNo(newQuestQuestion, this)) close(Choice::New);
  } else if ((gui && gui->clickedItem("exit")) || in.keyHit(plat::KEY_ESCAPE)) {
    close(Choice::Back);
  } else if (demo && ready && demoWaited(readySince_)) {
    // The demo waits until the screen is fully shown and its delay, counted from readySince_, has
    // passed.
    close(Choice::Resume);
  }
}
