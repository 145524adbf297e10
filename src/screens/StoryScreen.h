// The comic story screen: a story's pictures one after another, the bubbles
// over each coming up click by click, a Skip button after a few seconds.
// Story 1 opens the campaign, story 3 comes once in its middle and story 2
// ends it, followed by the end-of-game screen.
#pragma once

#include <string>

#include "screens/Screen.h"
#include "screens/StoryPack.h"

class StoryScreen : public Screen {
 public:
  StoryScreen();

  StoryPack story;
  int storyNumber = 0;
  int toExit = 0;
  // Game time at which the Skip button starts to show.
  int skipTime = 0;
  std::string clickHint;
  plat::FontPtr hintFont;
  // Where story n is read from: this + n + ".dat".
  std::string storyFiles = "data/story-";
  // Shown after the last story; tests put a stand-in here.
  Screen* endScreen = nullptr;
  // The demo player reads along and clicks on by itself.
  bool demo = false;

  void setup() override;
  // Starts story `number`; a story that cannot be read ends the visit at
  // once with a command that keeps the campaign going.
  bool enter(int number) override;
  bool finished() const override { return fade == 1 && dFade == 1 && toExit == 1; }
  void control() override;
  void leave() override;
  void update() override;
  void draw() override;

  // A click: the next bubble or picture, once the picture is fully shown.
  void nextStory();
  void skip();
  // Where the campaign goes when story n cannot say.
  static Command fallbackAfter(int number);

 private:
  void finishAtOnce();
  bool skipShown() const;
  void drawClickHint();
  int demoClickAt_ = 0;
};

StoryScreen& storyScreen();
