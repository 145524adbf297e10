/*
 * A one-line text input field. createTextEntry sizes it to one line of its font and sizes the
 * cursor box from the letter "A". Each frame updateMe takes one character from the platform:
 * backspace drops the last code point, Enter sets _clicked, and a printable character is added
 * while the text is shorter than maxLength code points; it also flips the cursor blink. draw shows
 * the whole text or, when that is too wide, its fitted tail, followed by the cursor box while the
 * blink is on and the field is active.
 */
#include "gui/TextEntry.h"

#include "gui/Font.h"
#include "gui/Text.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

std::shared_ptr<TextEntry> createTextEntry(const std::string& id, const plat::FontPtr& font, int x, int y, int width,
                                            int maxChars, const Colour& colour, int active, int visible) {
  auto e = std::make_shared<TextEntry>();
  auto& g = plat::gfx();
  e->_font = font;
  if (font) g.setFont(font);
  e->dim = newRect(x, y, width, int(g.textHeight("A")));
  e->dim->update();
  e->_curWidth = g.textWidth("A");
  e->_curHeight = g.textHeight("A");
  e->_trigger = 1;
  // The first blink flip comes one interval after creation.
  e->blinkTime = plat::millisecs() + e->blinkInterval;
  e->maxLength = maxChars;
  e->_a = active;
  e->_v = visible;
  e->_id = id;
  e->_class = GUI_TEXTENTRY;
  e->rgb = colour;
  e->_loadDimX = float(x);
  e->_loadDimY = float(y);
  return e;
}

std::shared_ptr<TextEntry> TextEntry::createFromList(const std::string& name,
                                                       const std::vector<SimpleEntry>& entries, Gui* gui) {
  // The third POSITION number is the field's pixel width (default 300), while WIDTH is the most
  // characters it takes (default 25).
  std::vector<int> pos{0, 0, 300};
  int width = 25, v = 1, a = 1;
  Colour colour;
  plat::FontPtr font;
  for (const auto& e : entries) {
    std::string k = upperCase(e.typeName);
    if (k == "POSITION") {
      auto n = guiNumbers(e._value);
      pos = {guiNumber(n, 0), guiNumber(n, 1), n.size() > 2 ? n[2] : 300};
    } else if (k == "WIDTH") width = guiInt(guiText(e._value));
    else if (k == "RGB") {
      auto n = guiNumbers(e._value);
      // No colour (-1) draws in white.
      colour = guiNumber(n, 0) == -1 ? Colour{} : Colour{guiNumber(n, 0), guiNumber(n, 1), guiNumber(n, 2)};
    } else if (k == "FONT") font = guiFontById(e._value, gui);
    else if (k == "VISIBLE") v = guiFlag(e._value);
    else if (k == "ACTIVE") a = guiFlag(e._value);
  }
  return createTextEntry(name, font, pos[0], pos[1], pos[2], width, colour, a, v);
}

void TextEntry::updateMe(int, int) {
  if (_v != 1) return;  // a hidden field must not eat what another one is typed
  char32_t c = plat::input().getChar();
  // Backspace removes the last code point, not the last byte, so a multi-byte letter goes whole;
  // on empty text it does nothing.
  if (c == 8) {
    std::u32string u = plat::utf8ToUtf32(_txt);
    if (!u.empty()) {
      u.pop_back();
      _txt = plat::utf32ToUtf8(u);
    }
  } else if (c == 13) {
    _clicked = 1;
  } else if (c >= 32 && c != 127 && !(c >= 0x80 && c < 0xA0)) {
    // Control characters (tab, escape, ...) never become part of a name.
    if (int(plat::utf8Length(_txt)) < maxLength) _txt += plat::utf32ToUtf8(std::u32string(1, c));
  }
  int now = plat::millisecs();
  // The blink flips at most once per call, however many intervals have passed.
  if (now > blinkTime) {
    blinkTime = now + blinkInterval;
    _trigger = _trigger ? 0 : 1;
  }
}

void TextEntry::draw(float ox, float oy) {
  if (!dim) return;
  auto& g = plat::gfx();
  g.setScale(_scale, _scale);
  g.setAlpha(_alpha);
  g.setColour(rgb.r, rgb.g, rgb.b);
  if (_font) g.setFont(_font);
  float X = dim->x + ox, Y = dim->y + oy;
  std::string shown;
  // At exactly the field width the text already switches to its fitted tail.
  if (g.textWidth(_txt) >= dim->w) {
    shown = drawTailFitted(_txt, int(X), int(Y), dim->w);
  } else {
    g.drawText(_txt, X, Y);
    shown = _txt;
  }
  // The cursor sits 2 pixels after the text actually drawn, so with a tail it follows the tail's
  // end.
  if (_trigger == 1 && _a == 1) g.drawRect(X + g.textWidth(shown) + 2, Y, _curWidth, _curHeight);
  // Scale, alpha and a white colour are restored, so later drawers do not inherit the field's
  // settings.
  g.setScale(1, 1);
  g.setAlpha(1);
  g.setColour(255, 255, 255);
}
