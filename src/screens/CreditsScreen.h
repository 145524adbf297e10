// The credits from the options: the roll fades in over the options overlay,
// which stays drawn, frozen, beneath it.
#pragma once

#include "screens/CreditsRoll.h"

class CreditsScreen : public CreditsRoll {
 public:
  CreditsScreen();
  // Also puts the roll behind the options' credits button.
  void setup() override;

 protected:
  void drawBelow() override;
};

CreditsScreen& creditsScreen();
