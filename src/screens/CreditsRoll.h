// The scrolling credits: the lines of txt/credits.txt as one centred column
// in three sizes, rising over a picture and coming round again until the
// player clicks or presses Enter, Space or Escape. The credits from the
// options and the end of the game show it with their own font.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Image.h"
#include "screens/Screen.h"

struct CreditLine {
  std::string text;
  // 0 ordinary, 1 a heading ("#"), 2 a title ("$").
  int size = 0;
};

// The entries of the credits file: empty lines are dropped, a line starting
// with "#" or "$" loses that marker and its last character.
std::vector<CreditLine> readCreditLines(const std::vector<std::string>& lines);

class CreditsRoll : public Screen {
 public:
  explicit CreditsRoll(std::string fontFile);

  plat::ImagePtr background;
  std::vector<CreditLine> lines;
  // Canvas y of the top of the first line.
  float y = 768;
  std::array<plat::FontPtr, 3> fonts;
  // The demo player dismisses the roll after a while.
  bool demo = false;

  void setup() override;
  void prepare();
  bool enter(int arg) override;
  bool finished() const override { return alpha == 0 && dAlpha == 0; }
  void control() override;
  void update() override;
  void draw() override;
  // The roll has no cursor and no pause picture.
  bool plainPresentation() const override { return true; }

  // The top of each line when the column starts at `top`.
  std::vector<float> linePositions(float top) const;
  // Height of the whole column, the gap after the last line included.
  float columnHeight() const;

 protected:
  // What lies under the picture; nothing by default.
  virtual void drawBelow() {}

 private:
  std::string fontFile_;
  int shownSince_ = 0;
};
