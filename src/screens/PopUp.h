// The yes/no question over another screen, and its notice form with only a
// "yes" button. The screen below darkens to half while it is shown.
#pragma once

#include <string>

#include "screens/Screen.h"
#include "platform/Image.h"

class PopUp : public Screen {
 public:
  PopUp();

  std::string question;
  plat::ImagePtr panel;        // the panel in use
  plat::ImagePtr yesNoPanel;   // with room for both buttons
  plat::ImagePtr noticePanel;  // with room for "yes" alone
  bool withNo = true;
  // 1 for yes, 0 for no.
  int result = 0;
  // The demo player answers yes once the question has stood for a while.
  bool demo = false;

  void setup() override;
  // Runs the question over `below` until it has faded out; 1 for yes.
  int ask(const std::string& text, Screen* below, bool offerNo);

  bool enter(int arg) override;
  bool finished() const override { return alpha == 0 && dAlpha == 0; }
  void update() override;
  void draw() override;
  void control() override;
  void answerWith(int yes);

 private:
  int readySince_ = -1;
};

PopUp& popUp();

// 1 when the player answers yes to `question` over `screen`.
int askYesNo(const std::string& question, Screen* screen);
// The notice form: a "yes" button alone (Escape still closes it, answering 0).
int askYesNoAlt(const std::string& question, Screen* screen);
