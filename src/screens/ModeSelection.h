// The choice between the timed and the relaxed play mode: a panel that spins
// and grows in over the menu. It cannot be left without a choice.
#pragma once

#include <string>

#include "screens/Screen.h"
#include "platform/Image.h"

class ModeSelection : public Screen {
 public:
  ModeSelection();

  plat::ImagePtr panel;
  plat::ImagePtr icons;  // kept loaded for layouts that name it
  bool hiding = false;
  std::string choice;
  // How far the panel has grown in (0..1) and where it is going.
  float panelShow = 0, dPanelShow = 0;
  // The demo player takes the timed mode once the panel has stood a while.
  bool demo = false;

  void setup() override;
  // Over `below`; "TIMED" or "RELAXED".
  std::string choose(Screen* below);

  bool enter(int arg) override;
  bool finished() const override { return hiding && panelShow == 0 && dPanelShow == 0; }
  void update() override;
  void draw() override;
  void control() override;
  void pick(const char* mode);

 private:
  int readySince_ = -1;
};

ModeSelection& modeSelection();
