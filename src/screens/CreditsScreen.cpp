#include "screens/CreditsScreen.h"

#include "screens/Options.h"
#include "screens/ScreenRunner.h"

CreditsScreen::CreditsScreen() : CreditsRoll("gfx/fonts/Bookman.ttf") { id = "CREDITS"; }

CreditsScreen& creditsScreen() {
  static CreditsScreen* s = new CreditsScreen();  // lives for the whole run
  return *s;
}

void CreditsScreen::setup() {
  CreditsRoll::setup();
  options().creditsHook = [this] { runScreen(*this); };
}

void CreditsScreen::drawBelow() {
  // The overlay as it stood, with whatever screen it was opened over.
  Screen& overlay = options();
  if (overlay.screenBelow && overlay.screenBelow != &overlay) overlay.screenBelow->draw();
  overlay.draw();
}
