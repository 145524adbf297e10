// A speech or thought bubble over a story picture: a framed box that grows
// to any size from nine small pieces, a line of text centred in it and a
// tail pointing at whoever speaks. Bubbles fade in and out on their own.
#pragma once

#include <array>
#include <string>

#include "core/Geometry.h"
#include "platform/Font.h"
#include "platform/Image.h"

// What every bubble shares: the frame pieces, the tails and the two fonts.
struct ComicArt {
  // Top-left, top, top-right, left, middle, right, bottom-left, bottom,
  // bottom-right.
  std::array<plat::ImagePtr, 9> frame;
  // By bubble kind: 0 speech, 1 thought; a kind without one draws no tail.
  std::array<plat::ImagePtr, 3> tails;
  plat::FontPtr font;       // 16 pt
  plat::FontPtr smallFont;  // 12 pt

  void load();
};
ComicArt& comicArt();

// The box stretched over x, y, w, h; its pieces sit just outside it, so the
// text area is the whole rectangle.
void drawComicBox(float x, float y, float w, float h, float alpha);

class ComicBubble {
 public:
  Rect box;
  int kind = 0;
  std::string text;
  float alpha = 0;
  float targetAlpha = 0;
  int smallFont = 0;  // non-zero: the 12 pt font
  float tailX = 0, tailY = 0;
  float tailScaleX = 1, tailScaleY = 1;
  // Where the text goes, from measure().
  float textX = 0, textY = 0, textWidth = 0;

  // Centres the text vertically in the box. The 16 pt font is the measure
  // whichever font the bubble uses, so a box sized for it fits both.
  void measure();
  void update();
  void draw(float pictureAlpha) const;
};
