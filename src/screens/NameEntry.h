// The name prompt over another screen: Latin letters and digits only, up to
// 15 of them, with a blinking caret.
#pragma once

#include <functional>
#include <string>

#include "screens/Screen.h"
#include "core/Geometry.h"
#include "platform/Font.h"

// What the prompt answers when it is cancelled (a name can never be this:
// slashes cannot be typed).
inline constexpr const char* kNameCancelled = "//";
inline constexpr size_t kNameMaxLength = 15;

class NameEntry : public Screen {
 public:
  NameEntry();

  std::string entry;
  std::string prompt;
  int caretTime = 0;
  bool caretOn = false;
  bool cancelOffered = true;
  plat::FontPtr font;
  // Asked on OK: a message keeps the prompt open and is shown in place of
  // the prompt until the player edits the name; empty lets the name go.
  std::function<std::string(const std::string&)> refuse;

  void setup() override;
  // Runs the prompt over `below`; the name typed, or kNameCancelled after
  // CANCEL or Escape (Escape works even without the cancel button).
  std::string ask(Screen* below, const std::string& initial, const std::string& promptText, bool noCancel,
                  std::function<std::string(const std::string&)> refuseName = {});

  bool enter(int arg) override;
  bool finished() const override { return alpha == 0 && dAlpha == 0; }
  void update() override;
  void draw() override;
  void control() override;
  void leave() override;
  // One typed character; false when the filter or the length refuses it.
  bool type(char32_t c);
  void confirm();
  void cancel();

 private:
  void showPrompt(const std::string& text, bool warning);
  bool warningShown_ = false;
  Colour promptColour_{58, 38, 21};
};

NameEntry& nameEntry();
