/*
 * Lays out and draws text for the GUI. layoutTextBox wraps words greedily on spaces, measuring
 * with the current font, and finishLine places each line by its alignment, spreading words over
 * the width when justified; drawTextBox draws those pieces and returns the height used.
 * drawOutlinedText and tailFitted cover outlined captions and long strings cut to their end behind
 * "..". The TEXT widget is built from a GUI file entry list, draws an optional one-pixel shadow
 * under its text, and stores the drawn height in its dim. Captions of the form "[file|n]" are
 * replaced by line n of a localized text file through readText.
 */
#include "gui/Text.h"

#include "data/Txt.h"
#include "data/StringSplit.h"
#include "gui/Font.h"
#include "gui/Gui.h"
#include "platform/Files.h"
#include "platform/Graphics.h"

int alignFromName(const std::string& name) {
  // Blanks are trimmed and case ignored, so " center " gives ALIGN_CENTER.
  std::string n = upperCase(trimBlanks(name));
  if (n == "RIGHT") return ALIGN_RIGHT;
  if (n == "CENTER") return ALIGN_CENTER;
  if (n == "JUSTIFY") return ALIGN_JUSTIFY;
  return ALIGN_LEFT;
}

namespace {

// No separators: the result measures the words alone, which leaves the rest of the width for the
// gaps.
std::string joinedWords(const std::vector<std::string>& words) {
  std::string s;
  for (const auto& w : words) s += w;
  return s;
}

void finishLine(TextLayout& out, const std::string& line, const std::vector<std::string>& words, int align, int x,
                int y, float width, int L, int n, bool last) {
  auto& g = plat::gfx();
  std::string shown = last ? line : trimBlanks(line);
  // Line n starts at y + n*L: with y = 100 and L = 18 the third line (n = 2) sits at 136.
  float ly = float(y + n * L);
  // Justified lines place each word at x + j*gap plus the widths before it. Width 200 and words
  // 40, 50, 30 wide give gap 40 and starts 0, 80, 170, so the last one ends at 200. With one word
  // only j = 0 is used, so the fallback gap never moves it.
  if (align == ALIGN_JUSTIFY && !last) {
    std::vector<std::string> ws;
    // Empty words, as doubled spaces give, are dropped so they neither draw nor take a gap.
    for (const auto& w : words)
      if (!w.empty()) ws.push_back(w);
    float gap = ws.size() > 1 ? (width - g.textWidth(joinedWords(ws))) / float(ws.size() - 1) : 8.0f;
    float before = 0;
    for (size_t j = 0; j < ws.size(); ++j) {
      out.pieces.push_back(TextPiece{ws[j], x + j * gap + before, ly});
      before += g.textWidth(ws[j]);
    }
    return;
  }
  float lw = g.textWidth(shown);
  float lx = float(x);
  if (align == ALIGN_RIGHT) lx = x + (width - lw);
  // Both the half width and the result are truncated: x = 10, width 101, lw 31 gives 10 + 50.5 -
  // 15 = 45.5, drawn at 45.
  if (align == ALIGN_CENTER) lx = float(int(x + width / 2 - float(int(lw) / 2)));
  out.pieces.push_back(TextPiece{shown, lx, ly});
}

}  // namespace

TextLayout layoutTextBox(const std::string& text, int x, int y, float width, const std::string& alignName,
                          const plat::FontPtr& font, int lineGap) {
  auto& g = plat::gfx();
  // A given font stays current after the call; without one the current font measures everything.
  if (font) g.setFont(font);
  TextLayout out;
  int align = alignFromName(alignName);
  // The line step is the height of "A" plus lineGap.
  int L = int(g.textHeight("A")) + lineGap;
  std::string line;
  std::vector<std::string> lineWords;
  int n = 0;
  for (const auto& word : splitString(text + " ", " ")) {
    if (!line.empty()) {
      // A word moves to a new line only when the line already has text and adding a space and the
      // word would pass the width.
      if (g.textWidth(line + " " + word) > width) {
        finishLine(out, line, lineWords, align, x, y, width, L, n, false);
        ++n;
        line.clear();
        lineWords.clear();
      }
    }
    // A word wider than the box stands alone on its line and overflows;
    // trying it again on a fresh line would never end.
    line += line.empty() ? word : " " + word;
    lineWords.push_back(word);
  }
  // The last line is always finished, even when empty, so empty text still gives one line of
  // height L. A justified last line is set left instead of spread.
  finishLine(out, line, lineWords, align == ALIGN_JUSTIFY ? ALIGN_LEFT : align, x, y, width, L, n, true);
  out.lines = n + 1;
  out.height = L * (n + 1);
  return out;
}

// The unnamed float is accepted and never read.
int drawTextBox(const std::string& text, int x, int y, float width, const std::string& alignName, float,
                const plat::FontPtr& font, int lineGap) {
  TextLayout l = layoutTextBox(text, x, y, width, alignName, font, lineGap);
  auto& g = plat::gfx();
  for (const auto& p : l.pieces) g.drawText(p.text, p.x, p.y);
  return l.height;
}

void drawOutlinedText(const std::string& text, int x, int y, const std::optional<Colour>& outlineRGB,
                      const std::optional<Colour>& mainRGB, const std::string& alignName) {
  auto& g = plat::gfx();
  // Unlike alignFromName this does not trim, so only exact RIGHT or CENTER, in any case, move the
  // text; right-aligned text ends at x.
  std::string n = upperCase(alignName);
  int left = x;
  if (n == "RIGHT") left = int(x - g.textWidth(text));
  if (n == "CENTER") left = x - int(g.textWidth(text)) / 2;
  Colour o = outlineRGB.value_or(Colour{0, 0, 0});
  g.setColour(o.r, o.g, o.b);
  // The four diagonal copies one pixel out form the outline, and the main colour is drawn last on
  // top of them.
  g.drawText(text, float(left - 1), float(y - 1));
  g.drawText(text, float(left + 1), float(y - 1));
  g.drawText(text, float(left - 1), float(y + 1));
  g.drawText(text, float(left + 1), float(y + 1));
  Colour m = mainRGB.value_or(Colour{});
  g.setColour(m.r, m.g, m.b);
  g.drawText(text, float(left), float(y));
}

std::string tailFitted(const std::string& text, float maxWidth) {
  auto& g = plat::gfx();
  std::u32string u = plat::utf8ToUtf32(text);
  // Tails are cut a code point at a time in UTF-32, so a multi-byte character is never split. The
  // full text is tried first, with ".." in front even if it fits. The result is empty when the
  // text is empty or when ".." and its last character alone are too wide.
  for (size_t i = 0; i < u.size(); ++i) {
    std::string tail = ".." + plat::utf32ToUtf8(u.substr(i));
    if (g.textWidth(tail) <= maxWidth) return tail;
  }
  return std::string();
}

std::string drawTailFitted(const std::string& text, int x, int y, float maxWidth) {
  std::string t = tailFitted(text, maxWidth);
  plat::gfx().drawText(t, float(x), float(y));
  return t;
}

void TextLabel::setAlign(const std::string& name) {
  std::string n = upperCase(name);
  // Unknown names keep the current alignment, where alignFromName would fall back to LEFT.
  if (n == "LEFT" || n == "RIGHT" || n == "CENTER" || n == "JUSTIFY") _align = alignFromName(n);
}

std::string TextLabel::alignName() const {
  switch (_align) {
    case ALIGN_RIGHT: return "RIGHT";
    case ALIGN_CENTER: return "CENTER";
    case ALIGN_JUSTIFY: return "JUSTIFY";
    default: return "LEFT";
  }
}

int TextLabel::countH() {
  // The scale is set and left in place, and the label's font becomes current through the layout.
  plat::gfx().setScale(_scale, _scale);
  if (!dim) return 0;
  // Only the layout: a panel is sized before its frame, and a stray copy of
  // the text drawn here would show behind it.
  return layoutTextBox(_txt, int(dim->x), int(dim->y), dim->w, alignName(), _font, int(_adW)).height;
}

void TextLabel::draw(float ox, float oy) {
  if (!dim) return;
  auto& g = plat::gfx();
  Colour c = _hasRgb ? rgb : Colour{};
  // The colour is set before the alpha check, so even a fully transparent label leaves its colour
  // current.
  g.setColour(c.r, c.g, c.b);
  if (_alpha == 0) return;
  g.setAlpha(_alpha);
  g.setScale(_scale, _scale);
  // The shadow is drawn one pixel right and down before the main text, so the text covers it.
  if (_shadow == 1 && shRGB) {
    g.setColour(shRGB->r, shRGB->g, shRGB->b);
    drawTextBox(_txt, int(dim->x + ox + 1), int(dim->y + oy + 1), dim->w, alignName(), _adh, _font, int(_adW));
    g.setColour(c.r, c.g, c.b);
  }
  float yy = dim->y + oy + (_align == ALIGN_CENTER ? 1 : 0);
  // The height of what was drawn is kept in dim->h for the panel that holds the label.
  dim->h = float(drawTextBox(_txt, int(dim->x + ox), int(yy), dim->w, alignName(), _adh, _font, int(_adW)));
  g.setScale(1, 1);
}

std::shared_ptr<TextLabel> TextLabel::create(const std::string& id, const std::string& text, float x, float y, float width,
                                     const plat::FontPtr& font, const std::string& alignName, int visible,
                                     int active) {
  auto t = std::make_shared<TextLabel>();
  t->_class = GUI_TEXT;
  t->_id = id;
  t->_txt = text;
  // The height starts at 0 until the first draw. x and y are truncated to whole pixels, but the
  // width keeps its fraction.
  t->dim = newRect(int(x), int(y), 0, 0);
  t->dim->w = width;
  t->dim->update();
  t->_font = font;
  t->_align = alignFromName(alignName);
  t->rgb = Colour{};
  t->_v = visible;
  t->_a = active;
  t->_loadDimX = float(int(x));
  t->_loadDimY = float(int(y));
  return t;
}

std::shared_ptr<TextLabel> TextLabel::createFromList(const std::string& name, const std::vector<SimpleEntry>& entries,
                                             Gui* gui) {
  // Without a third POSITION number the width is 10000000, so in practice the text never wraps.
  std::vector<int> pos{0, 0, 10000000};
  std::string txt, align = "LEFT";
  plat::FontPtr font;
  std::vector<int> col{255, 255, 255};
  std::optional<Colour> shadow;
  int v = 1, a = 1;
  for (const auto& e : entries) {
    std::string k = upperCase(e.typeName);
    if (k == "POSITION") {
      auto n = guiNumbers(e._value);
      pos = {guiNumber(n, 0), guiNumber(n, 1), n.size() > 2 ? n[2] : 10000000};
    } else if (k == "TXT") {
      txt = guiCaption(e._value);
    } else if (k == "FONT") {
      font = guiFontById(e._value, gui);
    } else if (k == "RGB") {
      col = guiNumbers(e._value);
    } else if (k == "SHADOW") {
      auto n = guiNumbers(e._value);
      shadow = Colour{guiNumber(n, 0), guiNumber(n, 1), guiNumber(n, 2)};
    } else if (k == "ALIGN") {
      align = e._value;
    } else if (k == "VISIBLE") {
      v = guiFlag(e._value);
    } else if (k == "ACTIVE") {
      a = guiFlag(e._value);
    }
  }
  auto t = create(name, txt, float(pos[0]), float(pos[1]), float(pos[2]), font, align, v, a);
  // A first RGB value of -1 clears _hasRgb, and draw then uses a default Colour instead of rgb.
  if (guiNumber(col, 0) == -1)
    t->_hasRgb = 0;
  else
    t->rgb = Colour{guiNumber(col, 0), guiNumber(col, 1), guiNumber(col, 2)};
  if (shadow) {
    t->_shadow = 1;
    t->shRGB = shadow;
  }
  return t;
}

std::string TextLabel::readText(const std::string& reference) {
  // Only the first and last characters are stripped here, unchecked; guiCaption checks the
  // brackets. "[txt/menu.txt|3]" gives file "txt/menu.txt" and n = 3, and the number part must be
  // digits only once trimmed.
  if (reference.size() < 2) {
    reportError("Nieprawidlowy odnosnik do tekstu : " + reference);
    return TXT_BEYOND;
  }
  auto parts = splitString(reference.substr(1, reference.size() - 2), "|");
  if (parts.size() < 2 || trimBlanks(parts[1]).empty() ||
      trimBlanks(parts[1]).find_first_not_of("0123456789") != std::string::npos) {
    reportError("Nieprawidlowy odnosnik do tekstu : " + reference);
    return TXT_BEYOND;
  }
  std::string file = trimBlanks(parts[0]);
  int n = guiInt(trimBlanks(parts[1]));
  // Text files live under the game folder's txt/; a layout may also keep
  // its own next to it.
  std::string local = localizedTxtPath(file);
  // The localized path resolved against the current GUI folder is tried first and read with
  // loadTxtPlain; otherwise the localized path must exist and loadTxt reads the file by its plain
  // name.
  std::string inFolder = guiCurrentFolder().empty() ? std::string() : guiResolvePath(local);
  std::string chosen;
  if (!inFolder.empty() && plat::fileExists(inFolder)) {
    return txtLine(loadTxtPlain(inFolder), n);
  }
  if (!plat::fileExists(local)) {
    reportError("Nie znaleziono pliku : " + local);
    return TXT_BEYOND;
  }
  return txtLine(loadTxt(file), n);
}

std::string guiCaption(const std::string& value) {
  std::string t = guiText(value);
  // Only a value that starts with '[' and ends with ']' is read as a reference, so "[x]" reaches
  // readText and fails there with an error.
  if (t.size() >= 2 && t.front() == '[' && t.back() == ']') return TextLabel::readText(t);
  return t;
}
