#include "screens/ScreenRunner.h"

#include "screens/Screen.h"
#include "platform/Graphics.h"

Command runScreen(Screen& screen, int arg, Screen* below) {
  screen.screenBelow = below;
  if (!screen.enter(arg)) return screen.answer;
  auto& g = plat::gfx();
  while (!screen.finished()) {
    g.cls();
    screen.update();
    if (screen.screenBelow && screen.screenBelow != &screen) screen.screenBelow->draw();
    screen.draw();
    if (screen.plainPresentation())
      flipOnly();
    else
      flipScreen(0);
    screen.control();
  }
  screen.leave();
  return screen.answer;
}
