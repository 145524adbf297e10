// The clouds that drift left behind the main menu's street. They outlive a
// visit of the menu: coming back finds the sky where it was.
#pragma once

#include <array>
#include <vector>

#include "platform/Image.h"

class Cloud {
 public:
  int n = 0;  // which of the two cloud pictures
  float x = 0, y = 0;
  float ax = 0;  // horizontal speed per frame unit, always leftward
};

class Clouds {
 public:
  // Below this many, a new cloud enters from beyond the right edge.
  static constexpr size_t kMinClouds = 7;
  // How many a first visit of the menu starts with, spread over the sky.
  static constexpr size_t kOpeningClouds = 5;

  std::vector<Cloud> list;
  std::array<plat::ImagePtr, 2> images;

  void load();
  // A cloud at x with a random picture, height and speed.
  Cloud& createNew(float x);
  // Until kOpeningClouds are in the sky, one more somewhere across it.
  void fillSky();
  // Moves every cloud, drops those gone past the left edge and sends new
  // ones in from the right.
  void update(float delta);
  void draw() const;
  // Width of a cloud's picture; a missing picture counts as the recommended size.
  float widthOf(const Cloud& c) const;
};
