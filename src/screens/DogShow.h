// A won dog shown large over the gallery, dressed, with its name.
#pragma once

#include "campaign/Dogs.h"
#include "screens/Screen.h"

class DogShow : public Screen {
 public:
  DogShow();

  plat::ImagePtr img;  // the frame, centred
  DogPtr dog;
  plat::FontPtr font;

  void setup() override;
  // Shows dog (set beforehand) until OK or Escape.
  bool enter(int arg) override;
  bool finished() const override { return alpha == 0 && dAlpha == 0; }
  void control() override;
  void update() override;
  void draw() override;
  void drawPanel();
  void drawDog();
};

DogShow& dogShow();
