/*
 * Runs one comic story per visit. enter loads the file built from storyFiles and the number, picks
 * the command to give back, and starts the first picture and the story music. A left click outside
 * the GUI's widgets, or the demo timer, moves on through nextStory, but only once the current
 * picture has fully faded in. The last bubble, or Skip, sets dFade and toExit, so the screen
 * finishes once the fade has closed. Leaving story 2 runs the end-of-game screen and answers
 * MainMenu.
 */
#include "screens/StoryScreen.h"

#include <iostream>

#include "data/Txt.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/EndOfGameScreen.h"
#include "screens/PlayScreen.h"
#include "screens/ScreenRunner.h"
#include "screens/SoundManager.h"

namespace {

constexpr int kSkipDelayMs = 5000;
// The demo player's reading time per bubble.
constexpr int kDemoReadMs = 1500;

void setSkipActive(Gui* gui, bool active) {
  if (!gui) return;
  if (auto b = gui->getItem("skip")) b->setState(1, active ? 1 : 0);
}

}  // namespace

StoryScreen::StoryScreen() { id = "STORY"; }

StoryScreen& storyScreen() {
  static StoryScreen* s = new StoryScreen();  // lives for the whole run
  return *s;
}

void StoryScreen::setup() {
  gui = loadGui("gfx/gui/story/story.gui");
  comicArt().load();
  hintFont = comicArt().font;
  clickHint = txtLine(loadTxt("txt/story.txt"), 2);
}

Command StoryScreen::fallbackAfter(int number) {
  // Stories 1 and 3 go on to PlayLevel; any other number goes to the main menu.
  return number == 1 || number == 3 ? Command::PlayLevel : Command::MainMenu;
}

bool StoryScreen::enter(int number) {
  storyNumber = number;
  // Set first, so every way out of enter already has an answer.
  answer = fallbackAfter(number);
  toExit = 0;
  // The veil starts closed and opens on the first picture; the Skip button
  // waits hidden.
  fade = 1;
  dFade = 0;
  alpha = 0;
  dAlpha = 0;
  // Skip appears 5 seconds after entry.
  skipTime = plat::millisecs() + kSkipDelayMs;
  setSkipActive(gui.get(), false);
  // Once set, demo stays on for later visits.
  demo = demo || playScreen().botPlays;
  demoClickAt_ = plat::millisecs() + kDemoReadMs;
  // Flushed so that the click that opened the screen is not taken as the first advance.
  plat::input().flushMouse();
  plat::input().flushKeys();

  const std::string path = storyFiles + std::to_string(number) + ".dat";
  story = loadStory(path);
  if (story.empty()) {
    std::cout << "Story " << number << " has no pictures (" << path << " is missing or empty): going on to "
              << commandWord(answer) << "." << std::endl;
    // All three exit conditions are met at once, so runScreen's loop ends before drawing a frame.
    finishAtOnce();
    return true;
  }
  // A story that named no command, or itself, would leave the dispatcher
  // nowhere to go: the campaign goes on as after a normal story.
  const auto next = parseCommand(story.atEnd);
  if (next && *next != Command::Story) {
    answer = *next;
  } else {
    std::cout << "Story " << number << " ends with \"" << story.atEnd << "\", which names no screen: going on to "
              << commandWord(answer) << "." << std::endl;
  }
  story.firstPart();
  soundManager().playMyMusic("story");
  return true;
}

void StoryScreen::finishAtOnce() {
  fade = dFade = 1;
  toExit = 1;
}

void StoryScreen::leave() {
  // Only story 2 leads on to the end-of-game screen.
  if (storyNumber != 2) return;
  // The last story closes the campaign, whatever its file says.
  runScreen(endScreen ? *endScreen : endOfGameScreen());
  // Set after the end screen returns, overriding whatever the story file named.
  answer = Command::MainMenu;
}

bool StoryScreen::skipShown() const { return dAlpha == 1; }

void StoryScreen::nextStory() {
  if (toExit) return;
  // Clicks while the picture is still fading in are ignored, so one fast double click cannot skip
  // a bubble.
  if (!story.current || !story.current->fullyShown()) return;
  story.nextPart();
  if (story.over) {
    dFade = 1;
    toExit = 1;
  }
}

void StoryScreen::skip() {
  dFade = 1;
  toExit = 1;
}

void StoryScreen::control() {
  // A click on a widget, such as Skip, is not also taken as a click on the story.
  const bool overWidget = gui && !gui->_over.empty();
  if (mouse().leftPressed && !overWidget) nextStory();
  if (gui && skipShown() && gui->clickedItem("skip")) skip();
  // The demo advances at most every 1.5 seconds, and only once the picture is fully shown.
  if (demo && plat::millisecs() >= demoClickAt_ && story.current && story.current->fullyShown()) {
    nextStory();
    demoClickAt_ = plat::millisecs() + kDemoReadMs;
  }
}

void StoryScreen::update() {
  standardUpdate(0);
  updateAlpha();
  // Runs once: after this skipShown is true and the button is enabled.
  if (!skipShown() && plat::millisecs() >= skipTime) {
    dAlpha = 1;
    setSkipActive(gui.get(), true);
  }
  updateGui();
  story.update();
  updateFade();
}

void StoryScreen::drawClickHint() {
  auto& g = plat::gfx();
  g.setFont(hintFont);
  const int w = int(g.textWidth(clickHint));
  const int h = int(g.textHeight(clickHint));
  g.setColour(0, 0, 0);
  g.setAlpha(0.5f);
  // A half-transparent black box behind the hint; the text is drawn once 2 pixels down and right
  // as a shadow, then in white on top.
  g.drawRect(float(502 - w / 2), 737, float(w + 20), float(h + 10));
  g.drawText(clickHint, float(514 - w / 2), 742);
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  g.drawText(clickHint, float(512 - w / 2), 740);
}

void StoryScreen::draw() {
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  story.draw();
  drawClickHint();
  // A dark strip keeps the Skip button readable over any picture.
  g.setColour(0, 0, 0);
  g.setAlpha(0.5f * alpha);
  g.drawRect(900, 0, 140, 25);
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  drawGui();
  drawFade();
}
