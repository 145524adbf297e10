// Asked by the menu's PLAY when a quest is under way: go on with it, start a
// new one (after a confirmation), or go back to the menu.
#pragma once

#include <string>

#include "screens/Screen.h"

class QuestContinue : public Screen {
 public:
  enum class Choice { Back, Resume, New };

  QuestContinue();

  Choice choice = Choice::Back;
  std::string newQuestQuestion;
  // An extra fade kept running for layouts that may read it.
  float fade2 = 0, dFade2 = 0;
  // The demo player resumes once the choice has stood for a while.
  bool demo = false;

  void setup() override;
  Choice ask(Screen* below);

  bool enter(int arg) override;
  bool finished() const override { return alpha == 0 && dAlpha == 0; }
  void update() override;
  void draw() override;
  void control() override;
  void close(Choice c);

 private:
  int readySince_ = -1;
};

QuestContinue& questContinue();
