// The end of the game: the credits roll once the campaign is over, in the
// display font, over the picture of the champions.
#pragma once

#include "screens/CreditsRoll.h"

class EndOfGameScreen : public CreditsRoll {
 public:
  EndOfGameScreen();
};

EndOfGameScreen& endOfGameScreen();
