#include "screens/ScreenRunner.h"

#include <algorithm>

#include "screens/Screen.h"
#include "platform/Graphics.h"

namespace {

// Overlays stack (a question over the players' list over the menu): every
// screen below is kept going and drawn, lowest first. The depth bound only
// guards against a screen left pointing back up the stack.
constexpr int kMaxStack = 8;

Screen* top = nullptr;

int stackBelow(Screen& screen, Screen* (&out)[kMaxStack]) {
  int n = 0;
  for (Screen* s = screen.screenBelow; s && s != &screen && n < kMaxStack; s = s->screenBelow) {
    if (std::find(out, out + n, s) != out + n) break;
    out[n++] = s;
  }
  return n;
}

}  // namespace

Screen* topScreen() { return top; }

Command runScreen(Screen& screen, int arg, Screen* below) {
  screen.screenBelow = below;
  Screen* const outer = top;
  top = &screen;
  struct Restore {
    Screen* outer;
    ~Restore() { top = outer; }
  } restore{outer};
  if (!screen.enter(arg)) return screen.answer;
  auto& g = plat::gfx();
  while (!screen.finished()) {
    g.cls();
    Screen* stack[kMaxStack];
    const int n = stackBelow(screen, stack);
    screen.update();
    for (int i = 0; i < n; ++i) stack[i]->updateBelow();
    for (int i = n - 1; i >= 0; --i) stack[i]->draw();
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
