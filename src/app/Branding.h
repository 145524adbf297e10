// The partner splash: up to ten full-screen pictures shown before the
// loading screen, each fading in, staying 1.5 s and fading out; a click cuts
// a picture short.
#pragma once

#include <deque>

#include "screens/Screen.h"

class Branding : public Screen {
 public:
  std::deque<plat::ImagePtr> imgList;
  plat::ImagePtr currentImage;
  int time = 0;

  void setup() override;
  void prepare();
  // Skipped when there is no picture.
  bool enter(int arg) override;
  bool finished() const override { return fade == 1 && dFade == 1 && !currentImage; }
  void control() override;
  void leave() override;
  bool plainPresentation() const override { return true; }
  void update() override;
  void draw() override;

 private:
  void takePicture();
};
