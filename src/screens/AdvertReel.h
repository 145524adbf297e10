// The television in the main menu's street: the first advertisement comes
// back between each of the others (1, 2, 1, 3, 1, 4, 1, 5, 1, 2 ...), one
// change every three seconds, each picture fading in over the one before.
#pragma once

#include <deque>
#include <vector>

#include "platform/Image.h"

class AdvertReel {
 public:
  static constexpr int kChangeMs = 3000;

  std::vector<plat::ImagePtr> pictures;  // the first is the one that keeps coming back
  std::deque<int> others;                // the rest, next one at the front
  int showing = 0;    // fading in (or shown)
  int previous = -1;  // below it; -1: nothing yet
  float newA = 1, dNewA = 1;
  int nextChange = 0;

  void load();
  // Starts over on the first picture, fully shown; the next change is due
  // kChangeMs after now.
  void restart(int now, size_t count);
  void update(int now, float delta);
  void draw(float x, float y) const;
};
