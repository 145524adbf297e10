// Rectangles and colours, shared by the toolkit, the board and the effects.
#pragma once

#include <memory>

// A rectangle: anchor and size, plus the hit box that update() computes.
struct Rect {
  float x = 0, y = 0, h = 0, w = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  void update() {
    x1 = x;
    y1 = y;
    x2 = x + w;
    y2 = y + h;
  }
};

// Integers stored as floats; the hit box is left for update().
inline std::shared_ptr<Rect> newRect(int x, int y, int w, int h) {
  auto d = std::make_shared<Rect>();
  d->x = float(x);
  d->y = float(y);
  d->w = float(w);
  d->h = float(h);
  return d;
}
inline std::shared_ptr<Rect> newRectAt(int x, int y) { return newRect(x, y, 0, 0); }

struct Colour {
  int r = 255, g = 255, b = 255;
};

inline Colour newColour(int r, int g, int b) { return Colour{r, g, b}; }
