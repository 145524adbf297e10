/*
 * Draws a framed window from nine theme pieces: corners at natural size, edges and middle
 * stretched to fill the window's rectangle, then its child objects. computeScale caches the
 * stretch factors and the edge offsets that draw reads. It must therefore run after dim and theme
 * are set, and again after the rectangle's size changes. createWindow and createFromList build
 * windows, falling back to the current theme.
 */
#include "gui/Window.h"

#include "core/Canvas.h"
#include "gui/Gui.h"
#include "gui/Theme.h"
#include "platform/Graphics.h"

void GuiControl::drawItems(float ox, float oy) {
  // Children are drawn relative to this control: its rectangle's x and y plus the given offset.
  // Without a rectangle nothing is drawn.
  if (!dim) return;
  for (const auto& o : objects) o->draw(dim->x + ox, dim->y + oy);
}

void GuiControl::updateItems(float ox, float oy) {
  if (!dim) return;
  for (const auto& o : objects) o->update(dim->x + ox, dim->y + oy);
}

void GuiControl::addObject(const std::shared_ptr<GuiObject>& o) {
  if (o) objects.push_back(o);
}

void Window::computeScale() {
  if (!theme || !dim) return;
  const auto& p = theme->oknoImg;
  // a is the width of both top corners and b the height of the top-left and bottom-right corners;
  // stretched pieces fill the rest. With w = 200, 16-wide corners and an 8-wide top edge, skala[0]
  // = (200 - 32) / 8 = 21.
  float a = (p[0] ? p[0]->width() : 0) + (p[2] ? p[2]->width() : 0);
  float b = (p[0] ? p[0]->height() : 0) + (p[4] ? p[4]->height() : 0);
  // A scale keeps its previous value when its piece is missing or zero-sized, so there is never a
  // division by zero.
  if (p[1] && p[1]->width() > 0) skala[0] = (dim->w - a) / float(p[1]->width());
  if (p[3] && p[3]->height() > 0) skala[1] = (dim->h - b) / float(p[3]->height());
  if (p[8] && p[8]->width() > 0) skala[2] = (dim->w - a) / float(p[8]->width());
  if (p[8] && p[8]->height() > 0) skala[3] = (dim->h - b) / float(p[8]->height());
  // The top and left edges and the middle start incX and incY in from the window's corner.
  incX = p[0] ? float(p[0]->width()) : 0;
  incY = p[0] ? float(p[0]->height()) : 0;
  decX = p[2] ? float(p[2]->width()) : 0;
  decY = p[2] ? float(p[2]->height()) : 0;
}

void Window::draw(float ox, float oy) {
  if (!theme || !dim) return;
  auto& g = plat::gfx();
  g.setColour(rgb.r, rgb.g, rgb.b);
  g.setAlpha(_alpha);
  g.setScale(1, 1);
  const auto& p = theme->oknoImg;
  float X = dim->x + ox, Y = dim->y + oy, w = dim->w, h = dim->h;
  // Missing pieces are skipped, and each piece sets its own scale before drawing.
  auto piece = [&](int i, float x, float y, float sx, float sy) {
    if (!p[size_t(i)]) return;
    g.setScale(sx, sy);
    g.drawImage(p[size_t(i)], x, y);
  };
  piece(0, X, Y, 1, 1);
  // Corners are placed at the window's own corners; the handles set by Theme::loadWindowGFX pull
  // each inward, so the top-right piece ends at X + w.
  piece(2, X + w, Y, 1, 1);
  piece(4, X + w, Y + h, 1, 1);
  piece(6, X, Y + h, 1, 1);
  piece(1, X + incX, Y, skala[0], 1);
  piece(3, X + w, Y + incY, 1, skala[1]);
  piece(5, X + incX, Y + h, skala[0], 1);
  piece(7, X, Y + incY, 1, skala[1]);
  piece(8, X + incX, Y + incY, skala[2], skala[3]);
  // The scale is reset so later drawing is not stretched.
  g.setScale(1, 1);
  drawItems(0, 0);
}

std::shared_ptr<Window> createWindow(const std::string& id, int x, int y, int w, int h,
                                      const std::shared_ptr<Theme>& theme, int centreX, int centreY, int visible,
                                      int active) {
  // Centring uses the canvas size: a 200-wide window on a 640-wide canvas gets x = 220.
  if (centreX) x = (int(canvasWidth()) - w) / 2;
  if (centreY) y = (int(canvasHeight()) - h) / 2;
  auto win = std::make_shared<Window>();
  win->dim = newRect(x, y, w, h);
  win->dim->update();
  // If both are null the window has no theme, and computeScale and draw do nothing.
  win->theme = theme ? theme : currentTheme();
  win->_id = id;
  win->_v = visible;
  win->_a = active;
  win->_class = GUI_WINDOW;
  win->_loadDimX = float(x);
  win->_loadDimY = float(y);
  win->computeScale();
  return win;
}

std::shared_ptr<Window> Window::createFromList(const std::string& name, const std::vector<SimpleEntry>& entries,
                                                 Gui* gui) {
  std::vector<int> pos;
  std::shared_ptr<Theme> theme;
  int v = 1, a = 1;
  for (const auto& e : entries) {
    std::string k = upperCase(e.typeName);
    // Keys compare in upper case; unknown keys are ignored and a repeated key overwrites the
    // earlier one.
    if (k == "POSITION") pos = guiNumbers(e._value);
    else if (k == "THEME") theme = findTheme(guiText(e._value), gui);
    else if (k == "VISIBLE") v = guiFlag(e._value);
    else if (k == "ACTIVE") a = guiFlag(e._value);
  }
  if (!theme) theme = currentTheme();
  if (!theme) reportError("No theme for window object!");
  // The window is built even after the missing-theme error.
  return createWindow(name, guiNumber(pos, 0), guiNumber(pos, 1), guiNumber(pos, 2), guiNumber(pos, 3), theme, 0, 0,
                      v, a);
}
