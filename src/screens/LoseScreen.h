// The lose summary: the time ran out; restart the level or go to the main
// menu. Drawn over the play screen, which darkens to half behind it.
#pragma once

#include <string>

#include "screens/Screen.h"
#include "platform/Font.h"
#include "platform/Image.h"

class LoseScreen : public Screen {
 public:
  LoseScreen();

  plat::ImagePtr img;
  int toExit = 0;
  std::string txtInfo;
  plat::FontPtr font;
  // The demo player is at the mouse: once the panel has stood for a while,
  // it restarts the level itself, so a demo goes on unattended.
  bool demo = false;

  void setup() override;
  void prepare();
  // Answers RestartLevel or MainMenu, once the panel has faded away.
  bool enter(int arg) override;
  bool finished() const override { return alpha == 0 && dAlpha == 0; }
  void control() override;
  void leave() override;
  void update() override;
  void draw() override;
  void goRestart();
  void goMainMenu();

 private:
  // When the demo player first found the panel ready.
  int readySince_ = -1;
};

LoseScreen& loseScreen();

// Creates both summaries so their loading steps are registered, and hands
// them to the play screen. Called once at start-up.
void setupSummaries();
