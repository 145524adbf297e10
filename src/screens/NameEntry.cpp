/*
 * Runs the name prompt over another screen. ask() stores the starting text and settings, runs the
 * screen, and returns whatever is in entry when it finishes. control() handles OK and cancel
 * first, then backspaces and typed characters. confirm() may be held back by the refuse callback,
 * which puts a warning in place of the prompt. Any edit restores the prompt. The screen ends when
 * its alpha fades to zero after a confirm or cancel.
 */
#include "screens/NameEntry.h"

#include "gui/Font.h"
#include "gui/Gui.h"
#include "gui/Text.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/PlayFeed.h"
#include "screens/ScreenRunner.h"

namespace {

constexpr int kCaretBlinkMs = 500;
constexpr float kNameX = 512, kNameY = 325;
const Colour kNameColour{247, 222, 113};
const Colour kWarningColour{150, 30, 20};

// Only ASCII digits and Latin letters pass, so spaces, accents and slashes are refused.
bool allowedInName(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

NameEntry& nameEntry() {
  static NameEntry e;
  return e;
}

NameEntry::NameEntry() { id = "ENTER-TEXT"; }

void NameEntry::setup() {
  gui = loadGui("gfx/gui/enterText/enterText.gui");
  font = FontCache::get("gfx/fonts/Bookman.ttf", 16);
  // A refusal borrows the prompt's label; the layout's colour is kept for
  // the prompt itself.
  if (gui)
    if (auto t = gui->getItem("text")) promptColour_ = t->rgb;
}

std::string NameEntry::ask(Screen* below, const std::string& initial, const std::string& promptText, bool noCancel,
                           std::function<std::string(const std::string&)> refuseName) {
  entry = initial;
  prompt = promptText;
  cancelOffered = !noCancel;
  refuse = std::move(refuseName);
  runScreen(*this, 0, below);
  // The callback is dropped after the run so the next ask() without one lets any name through.
  refuse = nullptr;
  return entry;
}

void NameEntry::showPrompt(const std::string& text, bool warning) {
  warningShown_ = warning;
  if (!gui) return;
  if (auto t = gui->getItemAs<TextLabel>("text")) {
    t->_txt = text;
    t->rgb = warning ? kWarningColour : promptColour_;
  }
}

bool NameEntry::enter(int) {
  alpha = 0;
  dAlpha = 1;
  caretTime = plat::millisecs() + kCaretBlinkMs;
  caretOn = true;
  showPrompt(prompt, false);
  if (gui)
    if (auto c = gui->getItem("cancel")) c->setState(cancelOffered ? 1 : 0, cancelOffered ? 1 : 0);
  plat::input().flushMouse();
  plat::input().flushKeys();
  return true;
}

void NameEntry::update() {
  standardUpdate(0);
  updateAlpha();
  updateGui();
  // The caret flips every 500 ms, timed from the last flip rather than frame-counted.
  if (plat::millisecs() >= caretTime) {
    caretOn = !caretOn;
    caretTime = plat::millisecs() + kCaretBlinkMs;
  }
  if (gui)
    if (auto ok = gui->getItem("ok")) ok->setState(entry.empty() ? 0 : 1, entry.empty() ? 0 : 1);
}

bool NameEntry::type(char32_t c) {
  // At 15 characters every further character is refused, allowed or not.
  if (!allowedInName(c) || entry.size() >= kNameMaxLength) return false;
  entry += char(c);
  return true;
}

void NameEntry::confirm() {
  if (entry.empty()) return;
  if (refuse) {
    // A non-empty answer is shown as a warning and leaves the prompt open; an empty one lets the
    // fade-out begin.
    const std::string why = refuse(entry);
    if (!why.empty()) {
      showPrompt(why, true);
      return;
    }
  }
  dAlpha = 0;
}

void NameEntry::cancel() {
  entry = kNameCancelled;
  dAlpha = 0;
}

void NameEntry::control() {
  auto& in = plat::input();
  if (alpha != 1 || dAlpha != 1) {
    // Letters typed while the prompt fades in are not lost; they wait.
    return;
  }
  if ((gui && gui->clickedItem("ok")) || in.keyHit(plat::KEY_ENTER)) {
    confirm();
  } else if ((gui && cancelOffered && gui->clickedItem("cancel")) || in.keyHit(plat::KEY_ESCAPE)) {
    cancel();
    return;
  }
  bool edited = false;
  // keyHit gives a count, so several backspaces in one frame each remove a character, stopping at
  // empty.
  for (int n = in.keyHit(plat::KEY_BACKSPACE); n > 0 && !entry.empty(); --n) {
    entry.pop_back();
    edited = true;
  }
  while (char32_t c = in.getChar()) edited = type(c) || edited;
  if (edited && warningShown_) showPrompt(prompt, false);
  playfeed::summaryFrame("name-entry", gui.get(), !entry.empty(), {"ok"});
}

void NameEntry::leave() {
  // Keys pressed while typing (a space refused as a letter) are hits the
  // screen below would otherwise take for its own shortcuts.
  plat::input().flushKeys();
  plat::input().flushMouse();
}

void NameEntry::draw() {
  auto& g = plat::gfx();
  drawGui();
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setFont(font);
  const float w = g.textWidth(entry);
  g.setColour(0, 0, 0);
  g.setAlpha(0.4f * alpha);
  // A black copy one pixel down and right at 40% opacity gives a shadow. Both copies are centred
  // on x 512 by half the text width.
  g.drawText(entry, kNameX + 1 - w / 2, kNameY + 1);
  g.setColour(kNameColour.r, kNameColour.g, kNameColour.b);
  g.setAlpha(alpha);
  g.drawText(entry, kNameX - w / 2, kNameY);
  // The caret is a block the size of an "A", placed just after the right end of the centred name.
  if (caretOn) g.drawRect(kNameX + w / 2, kNameY, g.textWidth("A"), g.textHeight("A"));
  g.setColour(255, 255, 255);
}
