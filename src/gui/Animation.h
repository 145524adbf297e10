// The ANIM object of a layout file: a frame strip played by named,
// optionally looping animations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/GuiFile.h"
#include "gui/GuiObject.h"
#include "platform/Image.h"

class AnimationFrames {
 public:
  std::string id;          // upper case
  std::vector<int> frame;  // cell numbers in playing order
  int maxFrames = 0;
  int stepMs = 0;  // ms per step
  int loop = 0;
};

class AnimationWidget : public GuiObject {
 public:
  plat::ImagePtr gfx;
  int allFrames = 0;
  std::vector<std::shared_ptr<AnimationFrames>> animsList;
  std::shared_ptr<AnimationFrames> currentAnim;
  int _frame = 0;
  int _maxFrames = 0;
  int _animTime = 0;
  int finished = 0;

  static std::shared_ptr<AnimationWidget> createFromList(const std::string& name,
                                                       const std::vector<SimpleEntry>& entries);
  virtual void parseSchema(const std::string& schema);
  virtual void loadGFX(const std::string& path);
  virtual void updateMe(int x, int y);
  void updateClass(int x, int y) override { updateMe(x, y); }
  void draw(float ox, float oy) override;
  virtual void playAnim(const std::shared_ptr<AnimationFrames>& anim);
  virtual void playAnim(const std::string& name);
  bool assignFrom(const GuiObject& o) override { return assignSame(*this, o); }
};
