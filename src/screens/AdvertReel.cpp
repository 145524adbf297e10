/*
 * Cycles the menu's advertisement pictures. load keeps one slot per picture, and restart queues
 * the others and sets the first change time, so it must run before update. update swaps the
 * picture on a timer and restarts the fade. draw lays the new picture at newA over the previous
 * one at full alpha.
 */
#include "screens/AdvertReel.h"

#include <string>

#include "core/FrameClock.h"
#include "core/ImageLoad.h"
#include "platform/Graphics.h"

namespace {

constexpr int kAdverts = 5;

}  // namespace

void AdvertReel::load() {
  pictures.clear();
  for (int k = 1; k <= kAdverts; ++k) {
    auto img = loadImageSafe("gfx/gui/mainMenu/ad-" + std::to_string(k) + ".png");
    if (img) img->midHandle();
    // A picture that fails to load still takes its slot, so index k stays the file numbered k + 1.
    pictures.push_back(img);
  }
}

void AdvertReel::restart(int now, size_t count) {
  others.clear();
  for (int k = 1; k < int(count); ++k) others.push_back(k);
  showing = 0;
  previous = -1;
  newA = dNewA = 1;
  nextChange = now + kChangeMs;
}

void AdvertReel::update(int now, float delta) {
  newA = easeToward(newA, dNewA, 0.02f * delta);
  if (now < nextChange) return;
  previous = showing;
  // From picture 0 the front of others is shown next and rotated to the back; from any other it is
  // back to 0; with a count below 2 others is empty and 0 stays.
  if (showing == 0 && !others.empty()) {
    showing = others.front();
    others.pop_front();
    others.push_back(showing);
  } else {
    showing = 0;
  }
  newA = 0;
  dNewA = 1;
  nextChange = now + kChangeMs;
}

void AdvertReel::draw(float x, float y) const {
  auto& g = plat::gfx();
  auto at = [this](int k) { return k >= 0 && k < int(pictures.size()) ? pictures[size_t(k)] : nullptr; };
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  if (previous >= 0) g.drawImage(at(previous), x, y);
  g.setAlpha(newA);
  g.drawImage(at(showing), x, y);
  g.setAlpha(1);
}
