// The loading screen: between the splash and the main menu it sets up every
// screen, catalog, sound and the profiles in five phases, drawing a dog that
// fills in from the bottom as the steps are done.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "screens/Screen.h"
#include "app/ScreenTable.h"
#include "platform/Font.h"

class LoadingScreen : public Screen {
 public:
  LoadingScreen();

  plat::ImagePtr back;
  plat::ImagePtr dog;
  plat::ImagePtr logo;
  plat::FontPtr font;
  int p = 0;
  int maxProgress = 34;
  std::string txt;

  void phase1();
  void phase2();
  void phase3();
  void phase4();
  void phase5();
  void progress();
  void draw() override;
  void drawBack();
  void drawProgress();
  // Names of the steps in the order the phases run them (for tests).
  std::vector<std::string> stepLog;

 private:
  // One step: its own work, then the set-up of every screen and service the
  // tables give it.
  void step(LoadingStep s, const std::function<void()>& work = {}, bool counts = true);
  void music(int k, bool counts = true);
};
