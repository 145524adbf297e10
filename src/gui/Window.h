// Framed windows drawn from a theme's nine pieces, stretched to any size,
// and the container they build on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/GuiFile.h"
#include "gui/GuiObject.h"

class Gui;
class Theme;

// A container that draws and updates its child objects relative to its own rectangle; addObject
// ignores null objects.
class GuiControl : public GuiObject {
 public:
  // Children are drawn and updated in insertion order.
  std::vector<std::shared_ptr<GuiObject>> objects;
  std::shared_ptr<Theme> theme;

  void draw(float ox, float oy) override { drawItems(ox, oy); }
  virtual void updateMe(int ox, int oy) { updateItems(float(ox), float(oy)); }
  void updateClass(int x, int y) override { updateMe(x, y); }
  virtual void drawItems(float ox, float oy);
  virtual void updateItems(float ox, float oy);
  virtual void addObject(const std::shared_ptr<GuiObject>& o);
  bool assignFrom(const GuiObject& o) override { return assignSame(*this, o); }
};

class Window : public GuiControl {
 public:
  std::string title;
  // Index 0 stretches the top and bottom edges horizontally, 1 the left and right edges
  // vertically, 2 and 3 the middle piece; each starts at 1 until computeScale sets it.
  float skala[4] = {1, 1, 1, 1};
  float incX = 0, incY = 0;
  float decX = 0, decY = 0;

  void draw(float ox, float oy) override;
  // Updating a window only updates its children.
  void updateMe(int ox, int oy) override { updateItems(float(ox), float(oy)); }
  virtual void computeScale();
  bool assignFrom(const GuiObject& o) override { return assignSame(*this, o); }
  static std::shared_ptr<Window> createFromList(const std::string& name, const std::vector<SimpleEntry>& entries,
                                                 Gui* gui);
};

std::shared_ptr<Window> createWindow(const std::string& id, int x, int y, int w, int h,
                                      const std::shared_ptr<Theme>& theme, int centreX, int centreY, int visible,
                                      int active);
