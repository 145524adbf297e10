// The main menu: a street at golden hour with clouds drifting behind the
// houses, a television running the town's advertisements, and a door, a
// taxi and a canal that light up as the pointer nears PLAY, OPTIONS and
// EXIT. It answers NewQuest, ResumeQuest or End.
#pragma once

#include <array>
#include <string>

#include "core/Geometry.h"
#include "platform/Image.h"
#include "screens/AdvertReel.h"
#include "screens/Clouds.h"
#include "screens/Screen.h"

class MainMenu : public Screen {
 public:
  // A scene object that lights up while its button is hovered; the pointer
  // over its area counts as over the button.
  struct Highlight {
    const char* button;
    float areaX, areaY, areaW, areaH;
    float imageX, imageY;
    plat::ImagePtr image;
    float a = 0, dA = 0;
  };

  MainMenu();

  plat::ImagePtr sky, street, tvFrame, buttonPanel;
  Clouds clouds;
  AdvertReel adverts;
  std::array<Highlight, 3> highlights;
  // How far the button panel has risen in (0..1) and where it is going.
  float panelRise = 0, dPanelRise = 0;
  std::string helloBefore, helloAfter, helloNobody, quitQuestion;
  // The window's close button was pressed: asked like EXIT.
  bool closeAsked = false;
  // The demo player presses PLAY once the menu has stood a while.
  bool demo = false;

  void setup() override;
  // The profile button's caption, from the current player's name.
  void refreshProfileButton();

  // The menu as it stands once opened, for an overlay started on its own.
  void showOpened();

  bool enter(int arg) override;
  bool finished() const override { return fade == 1 && dFade == 1; }
  bool handlesWindowClose() const override { return leaving == 0; }
  void update() override;
  // Under an overlay the street stays alive: the veil, clouds and adverts.
  void updateBelow() override;
  void draw() override;
  void control() override;

  void goPlay();
  void askQuit();
  // Starts the closing: buttons fade, the panel sinks, the veil closes.
  void closeWith(Command c);
  void updateHighlights();
  void updatePanel();
  Highlight* highlight(const char* button);

 private:
  int readySince_ = -1;
  // The first frame of a visit is still to be drawn (the start-up figure).
  bool firstFrame_ = false;
};

MainMenu& mainMenu();
