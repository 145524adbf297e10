// A single-line text field: typed characters up to a maximum count, a
// blinking block cursor, the tail of a long text behind "..", Enter clicks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/GuiFile.h"
#include "gui/GuiObject.h"
#include "platform/Font.h"

class Gui;

class TextEntry : public GuiObject {
 public:
  std::string _txt;
  plat::FontPtr _font;
  int maxLength = 10;
  float _curWidth = 0, _curHeight = 0;
  int blinkTime = 0;
  int _trigger = 0;
  int blinkInterval = 300;

  void draw(float ox, float oy) override;
  virtual void updateMe(int ox, int oy);
  void updateClass(int x, int y) override { updateMe(x, y); }
  virtual void setBlinkInterval(int ms) { blinkInterval = ms; }
  virtual std::string getTxt() const { return _txt; }
  virtual void setTxt(const std::string& t) { _txt = t; }
  bool assignFrom(const GuiObject& o) override { return assignSame(*this, o); }
  static std::shared_ptr<TextEntry> createFromList(const std::string& name, const std::vector<SimpleEntry>& entries,
                                                    Gui* gui);
};

std::shared_ptr<TextEntry> createTextEntry(const std::string& id, const plat::FontPtr& font, int x, int y, int width,
                                            int maxChars, const Colour& colour, int active, int visible);
