#include "screens/EndOfGameScreen.h"

EndOfGameScreen::EndOfGameScreen() : CreditsRoll("gfx/fonts/bluehigh.ttf") { id = "END-OF-GAME"; }

EndOfGameScreen& endOfGameScreen() {
  static EndOfGameScreen* s = new EndOfGameScreen();  // lives for the whole run
  return *s;
}
