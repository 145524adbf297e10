/*
 * Builds buttons of eight kinds, either from a layout entry list or through direct factory calls,
 * then advances and draws them once per frame. Every factory first sets name, position, visibility
 * and activity, then loads an image or strip and calls CountDims or countDims2 to fit dim's box
 * around the point dim->x, dim->y. updateMe moves per-kind state toward its targets: hover scale,
 * blend alpha, the cross-fade between cells of a four-cell strip, the caption letter wave, or the
 * named animations kept in AnimData. draw then renders only from that state. An ANIM_BUTTON needs
 * parseSchema to run before loadStrip, because the schema's highest cell number decides how many
 * cells the strip is cut into.
 */
#include "gui/Button.h"

#include <algorithm>

#include "core/FrameClock.h"
#include "data/StringSplit.h"
#include "gui/Font.h"
#include "gui/Gui.h"
#include "gui/Text.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"

// --- AnimData -----------------------------------------------------------------

int AnimData::getAnimByName(const std::string& name) const {
  // Names are stored upper-cased, so lookup ignores case. An unknown name is reported and falls
  // back to slot 0, which is the first name added.
  std::string n = upperCase(name);
  for (int i = 0; i < kMaxAnims; ++i)
    if (!animName[i].empty() && animName[i] == n) return i;
  reportError("Podanej nazwy animacji nie ma na liscie animacji obiektu! Nazwa :" + name);
  return 0;
}

// A repeated name returns its existing slot, so a name declared twice in a schema appends frames
// to the same animation. When all ten slots are taken, the error is reported and 0 is returned, so
// later frames land in slot 0's list.
int AnimData::addName(const std::string& name) {
  std::string n = upperCase(name);
  for (int i = 0; i < kMaxAnims; ++i)
    if (!animName[i].empty() && animName[i] == n) return i;
  if (anims >= kMaxAnims) {
    reportError("Nie mozna dodac wiecej niz 10 animacji!");
    return 0;
  }
  animName[anims] = n;
  return anims++;
}

// Returns the highest cell number across all lists, not the number of entries. For example, lists
// {1,2,3} and {2,5} give 5, which createAnimButton passes to loadStrip as the cell count.
int AnimData::frameCount() {
  int m = 0;
  for (const auto& l : frameN)
    for (int f : l) m = std::max(m, f);
  animFrames = m;
  return m;
}

void AnimData::addFrame(int anim, int frame) {
  // anim must be a slot index from 0 to kMaxAnims-1. frames and maxFrames both follow the list
  // length, and animUpdate wraps at maxFrames.
  frameN[anim].push_back(frame);
  frames[anim] = maxFrames[anim] = int(frameN[anim].size());
}

// --- construction ----------------------------------------------------------------

void Button::initBase(const std::string& name, float x, float y, int visible, int active) {
  _class = GUI_BUTTON;
  _id = name;
  // The rect is made from truncated coordinates, then x and y are set to the exact floats.
  // _loadDimX and _loadDimY keep the load position.
  dim = newRect(int(x), int(y), 0, 0);
  dim->x = x;
  dim->y = y;
  _v = visible;
  _a = active;
  _loadDimX = x;
  _loadDimY = y;
  rgb = Colour{};
  _alpha = _dAlpha = _scale = _dScale = 1;
}

std::vector<std::string> Button::letters() const {
  std::vector<std::string> out;
  // Round-trips through UTF-32 so that a multibyte character yields one entry, matching what a
  // reader sees as one letter.
  for (char32_t c : plat::utf8ToUtf32(_txt)) out.push_back(plat::utf32ToUtf8(std::u32string(1, c)));
  return out;
}

// Cuts the image into equal cells, side by side when dir is 0 and stacked otherwise. For example,
// a 200x50 image with 4 cells and dir 0 gives 50x50 cells, and integer division drops any leftover
// pixels. A missing image or a non-positive count leaves _image untouched.
void Button::loadStrip(const std::string& path, int cells, int dir) {
  _dir = dir;
  std::string p = guiResolvePath(path);
  plat::ImagePtr whole = plat::loadImage(p);
  if (!whole || cells <= 0) return;
  int W = whole->width(), H = whole->height();
  int cw = dir == 0 ? W / cells : W;
  int ch = dir == 0 ? H : H / cells;
  // Catches an image too small for the count, for example 3 px wide for 4 side-by-side cells,
  // which gives a cell width of 0.
  if (cw <= 0 || ch <= 0) {
    reportError("Obrazek " + path + " jest za maly na " + std::to_string(cells) + " klatek");
    return;
  }
  _image = plat::Image::fromPixmap(whole->pixmap(), plat::kDefaultImageFlags, cw, ch, 0, cells);
  _image->sourcePath = p;
  // A centered handle makes dim->x, dim->y the middle of the cell, which CountDims relies on.
  _image->setHandle(float(cw / 2), float(ch / 2));
}

void Button::CountDims() {
  if (!dim) return;
  // Text is measured at scale 1 with the button's font, so the box ignores hover scaling and is
  // centered on x, y.
  if (typeName == TEXT_BUTTON) {
    auto& g = plat::gfx();
    if (_font) g.setFont(_font);
    g.setScale(1, 1);
    float w = g.textWidth(_txt), h = g.textHeight(_txt);
    dim->x1 = dim->x - w / 2;
    dim->x2 = dim->x + w / 2;
    dim->y1 = dim->y - h / 2;
    dim->y2 = dim->y + h / 2;
    dim->w = w;
    dim->h = h;
    return;
  }
  // Image kinds offset the box by the image handle. Without an image the box collapses to the
  // point. w and h are not set in this branch.
  float hx = _image ? _image->handleX() : 0, hy = _image ? _image->handleY() : 0;
  dim->x1 = dim->x - hx;
  dim->y1 = dim->y - hy;
  dim->x2 = dim->x1 + (_image ? _image->width() : 0);
  dim->y2 = dim->y1 + (_image ? _image->height() : 0);
}

// Width sums each letter plus a 3 px gap, the same step drawMyTextSpec advances by. For example,
// three letters 10 px wide give w = 39 and x1 = x - 19.5. The box sits above y, since y2 = y.
void Button::countDims2() {
  if (!dim) return;
  auto& g = plat::gfx();
  if (_font) g.setFont(_font);
  float w = 0;
  for (const auto& l : letters()) w += g.textWidth(l) + 3;
  float h = float(int(_textHeight));
  dim->x1 = dim->x - w / 2;
  dim->x2 = dim->x + w / 2;
  dim->y1 = dim->y - h;
  dim->y2 = dim->y;
  dim->w = w;
  dim->h = h;
}

std::shared_ptr<Button> Button::createSimpleButton(const std::string& name, const plat::ImagePtr& image,
                                                     const std::string& path, float x, float y, int visible,
                                                     int active) {
  auto b = std::make_shared<Button>();
  b->initBase(name, x, y, visible, active);
  b->typeName = SIMPLE_BUTTON;
  // A supplied image keeps its own handle; only an image loaded here gets a centered one.
  b->_image = image ? image : plat::loadImage(guiResolvePath(path), kButtonImageFlags);
  if (b->_image && !image) b->_image->setHandle(float(b->_image->width() / 2), float(b->_image->height() / 2));
  b->CountDims();
  // Set after CountDims, because the image branch of CountDims leaves w and h unchanged.
  if (b->_image) {
    b->dim->w = float(b->_image->width());
    b->dim->h = float(b->_image->height());
  }
  return b;
}

std::shared_ptr<Button> Button::createAnimButton(const std::string& name, const std::string& path, float x, float y,
                                                   const std::string& schema, int dir, int visible, int active) {
  auto b = std::make_shared<Button>();
  b->initBase(name, x, y, visible, active);
  b->typeName = ANIM_BUTTON;
  // An empty schema is reported but still parsed, so parseSchema then also reports the missing
  // NORMAL.
  if (schema.empty()) reportError("Nieprawidlowy schemat :" + schema);
  b->parseSchema(schema, dir);
  b->loadStrip(path, b->frames, dir);
  b->CountDims();
  return b;
}

namespace {
// Sets the same fields as initBase except rgb, alpha and scale, which stay at their member
// defaults. The caller loads the strip and measures afterwards.
std::shared_ptr<Button> stripButton(const std::string& name, const std::string& path, float x, float y, int dir,
                                     int visible, int active, int typ, int cells) {
  auto b = std::make_shared<Button>();
  b->typeName = typ;
  b->_class = GUI_BUTTON;
  b->_id = name;
  b->dim = newRect(0, 0, 0, 0);
  b->dim->x = x;
  b->dim->y = y;
  b->_v = visible;
  b->_a = active;
  b->_loadDimX = x;
  b->_loadDimY = y;
  return b;
}
}  // namespace

std::shared_ptr<Button> Button::createBlendButton(const std::string& name, const std::string& path, float x,
                                                    float y, int dir, int visible, int active) {
  // Two cells: cell 0 is always drawn, and cell 1 fades in on hover through _buttonAlpha, which
  // starts at 0.
  auto b = stripButton(name, path, x, y, dir, visible, active, BLEND_BUTTON, 2);
  b->loadStrip(path, 2, dir);
  b->CountDims();
  b->_buttonAlpha = 0;
  return b;
}

std::shared_ptr<Button> Button::createFStepButton(const std::string& name, const std::string& path, float x,
                                                    float y, int dir, int visible, int active) {
  // Four cells, one per state, chosen by fourStepCell when drawing.
  auto b = stripButton(name, path, x, y, dir, visible, active, FSTEP_BUTTON, 4);
  b->loadStrip(path, 4, dir);
  b->CountDims();
  b->_buttonAlpha = 0;
  return b;
}

std::shared_ptr<Button> Button::createFStepBlendButton(const std::string& name, const std::string& path, float x,
                                                         float y, int dir, int visible, int active) {
  auto b = stripButton(name, path, x, y, dir, visible, active, FSTEP_BLEND_BUTTON, 4);
  b->loadStrip(path, 4, dir);
  b->CountDims();
  b->_buttonAlpha = 0;
  // Both layers start on cell 0 at full alpha, so the first frame shows the normal cell. Only
  // _newAlpha is changed by updateMe after this.
  b->_oldAlpha = b->_newAlpha = 1;
  b->oldStepB = b->newStepB = 0;
  return b;
}

std::shared_ptr<Button> Button::createTextButton(const std::string& name, const std::string& caption,
                                                   const plat::FontPtr& font, float x, float y,
                                                   const std::optional<Colour>& colour,
                                                   const std::optional<Colour>& outline, int visible, int active,
                                                   float overAdX, float overAdY) {
  auto b = std::make_shared<Button>();
  b->initBase(name, x, y, visible, active);
  b->typeName = TEXT_BUTTON;
  // A missing colour falls back to a default Colour, while a missing outline stays empty and is
  // then skipped by drawCaption.
  b->rgb = colour.value_or(Colour{});
  b->outLine = outline;
  b->_txt = caption;
  b->_font = font;
  b->_overAdX = overAdX;
  b->_overAdY = overAdY;
  b->CountDims();
  return b;
}

std::shared_ptr<Button> Button::createTextSpecButton1(const std::string& name, const std::string& caption,
                                                        const plat::FontPtr& font, float x, float y,
                                                        const std::optional<Colour>& colour,
                                                        const std::optional<Colour>& outline, int visible,
                                                        int active) {
  auto b = std::make_shared<Button>();
  b->initBase(name, x, y, visible, active);
  b->typeName = TEXT_SPEC_BUTTON1;
  b->rgb = colour.value_or(Colour{});
  b->outLine = outline;
  b->_txt = caption;
  b->_font = font;
  b->_chrN = 0;
  auto& g = plat::gfx();
  g.setScale(1, 1);
  if (font) g.setFont(font);
  // The width and height of "O" serve as the reference letter size for the wave layout and its
  // vertical centering.
  b->_textWidth = g.textWidth("O");
  b->_textHeight = g.textHeight("O");
  // One zoom factor per letter, all at rest.
  b->_textScale.assign(b->letters().size(), 1.0f);
  b->countDims2();
  return b;
}

std::shared_ptr<Button> Button::createTextSpecButton2(const std::string& name, const plat::ImagePtr& image,
                                                        const std::string& path, const std::string& caption,
                                                        const plat::FontPtr& font, float x, float y,
                                                        const std::optional<Colour>& colour,
                                                        const std::optional<Colour>& outline, int visible, int active,
                                                        float addX, float addY) {
  // An image button with a caption drawn over it. The caption offset is truncated to whole pixels.
  auto b = createSimpleButton(name, image, path, x, y, visible, active);
  b->typeName = TEXT_SPEC_BUTTON2;
  b->_txt = caption;
  b->_font = font;
  b->rgb = colour.value_or(Colour{});
  b->outLine = outline;
  b->dimAdX = int(addX);
  b->dimAdY = int(addY);
  b->rememberedX = int(x);
  b->rememberedY = int(y);
  return b;
}

std::shared_ptr<Button> Button::createFromList(const std::string& name, const std::vector<SimpleEntry>& entries,
                                                 Gui* gui) {
  // Defaults: a simple button at 0,0 that is visible and active, with a default fill and outline
  // colour. Keys are upper-cased, but the TYP value is compared exactly. Later entries override
  // earlier ones, and unknown keys are ignored.
  std::string typ = "SIMPLE_BUTTON", gfxPath, schema, txt;
  int dir = 1;  // only the exact "H" lays frames side by side
  std::vector<int> pos{0, 0}, overAd{0, 0}, addDim{0, 0};
  plat::FontPtr font;
  std::optional<Colour> colour = Colour{}, outline = Colour{};
  int v = 1, a = 1;
  for (const auto& e : entries) {
    std::string k = upperCase(e.typeName);
    if (k == "TYP") typ = e._value;
    else if (k == "POSITION") pos = guiNumbers(e._value);
    else if (k == "GFX") gfxPath = guiText(e._value);
    else if (k == "SCHEMAT") schema = guiText(e._value);
    else if (k == "DIR") dir = e._value == "H" ? 0 : 1;
    else if (k == "TXT") txt = guiCaption(e._value);
    else if (k == "FONT") font = guiFontById(e._value, gui);
    else if (k == "RGB") {
      auto n = guiNumbers(e._value);
      // A first number of -1 removes the fill, which turns into _hasRgb = 0 below.
      colour = guiNumber(n, 0) == -1 ? std::nullopt : std::optional<Colour>(Colour{guiNumber(n, 0), guiNumber(n, 1), guiNumber(n, 2)});
    } else if (k == "OUTLINE") {
      auto n = guiNumbers(e._value);
      // The outline is dropped only when the value's text is NONE, in any case.
      outline = upperCase(guiText(e._value)) == "NONE"
                    ? std::nullopt
                    : std::optional<Colour>(Colour{guiNumber(n, 0), guiNumber(n, 1), guiNumber(n, 2)});
    } else if (k == "OVERAD") overAd = guiNumbers(e._value);
    else if (k == "ADDDIM") addDim = guiNumbers(e._value);
    else if (k == "VISIBLE") v = guiFlag(e._value);
    else if (k == "ACTIVE") a = guiFlag(e._value);
  }
  float x = float(guiNumber(pos, 0)), y = float(guiNumber(pos, 1));
  std::shared_ptr<Button> b;
  if (typ == "SIMPLE_BUTTON") b = createSimpleButton(name, nullptr, gfxPath, x, y, v, a);
  else if (typ == "ANIM_BUTTON") b = createAnimButton(name, gfxPath, x, y, schema, dir, v, a);
  else if (typ == "BLEND_BUTTON") b = createBlendButton(name, gfxPath, x, y, dir, v, a);
  else if (typ == "FSTEP_BUTTON") b = createFStepButton(name, gfxPath, x, y, 0, v, a);
  else if (typ == "FSTEP_BLEND_BUTTON") b = createFStepBlendButton(name, gfxPath, x, y, 0, v, a);
  else if (typ == "TEXT_BUTTON")
    b = createTextButton(name, txt, font, x, y, colour, outline, v, a, float(guiNumber(overAd, 0)),
                         float(guiNumber(overAd, 1)));
  else if (typ == "TEXT_SPEC_BUTTON1") b = createTextSpecButton1(name, txt, font, x, y, colour, outline, v, a);
  else if (typ == "TEXT_SPEC_BUTTON2")
    b = createTextSpecButton2(name, nullptr, gfxPath, txt, font, x, y, colour, outline, v, a,
                              float(guiNumber(addDim, 0)), float(guiNumber(addDim, 1)));
  else {
    // An unknown kind yields nullptr, so callers must check the result.
    reportError("Unknown button type : '" + typ + "' !");
    return nullptr;
  }
  // The factories leave _hasRgb at 1. Clearing it makes drawCaption skip the fill pass.
  if (!colour) b->_hasRgb = 0;
  return b;
}

// --- schema ------------------------------------------------------------------------

void Button::setDeltaTime(int ms, int index) {
  // An out-of-range index is ignored.
  if (index >= 0 && index < AnimData::kMaxAnims) _animData.frameDelta[index] = ms;
}

void Button::parseSchema(const std::string& schema, int dir) {
  _dir = dir;
  // Role flags are reset on each parse. Only names that appear in this schema enable a role.
  _activeFlag = _overFlag = _unactiveFlag = 0;
  bool haveNormal = false;
  // Digits that come before any name belong to slot 0.
  int current = 0;
  for (const auto& raw : splitString(schema, " ", "[", "]")) {
    std::string piece = trimBlanks(raw);
    if (piece.empty()) continue;
    // A piece made only of digits is a 1-based cell number appended to the current animation. For
    // example, the pieces NORMAL(200), 1, 2, 3, OVER, 4, 5 give NORMAL frames 1,2,3 at 200 ms,
    // OVER frames 4,5 at the default 500 ms, and frames = 5.
    if (piece.find_first_not_of("0123456789") == std::string::npos) {
      _animData.addFrame(current, guiInt(piece));
      continue;
    }
    // NAME or NAME(ms); a double quote makes parentheses plain characters.
    std::string nm, ms;
    // Quote marks are dropped and toggle quoting. A second "(" or an unmatched ")" marks the piece
    // bad. The error is reported, but the collected name and delay are still used.
    bool quoted = false, open = false, bad = false;
    for (char c : piece) {
      if (c == '"') {
        quoted = !quoted;
      } else if (c == '(' && !quoted) {
        if (open) bad = true;
        open = true;
      } else if (c == ')' && !quoted) {
        if (!open) bad = true;
        open = false;
      } else if (open) {
        ms += c;
      } else {
        nm += c;
      }
    }
    if (bad) reportError("BLAD! Nieprawidlowa definicja znacznika wewnatrz zmiennej _str$ :" + piece);
    nm = trimBlanks(nm);
    current = _animData.addName(nm);
    // With no delay given, 500 ms applies. Declaring a name again replaces its delay.
    _animData.frameDelta[current] = trimBlanks(ms).empty() ? 500 : guiInt(trimBlanks(ms));
    std::string up = upperCase(nm);
    // Only these four names get roles. Any other name is played only when it is started by name.
    if (up == "ACTIVE") {
      _activeFlag = 1;
      _animActive = current;
    } else if (up == "OVER") {
      _overFlag = 1;
      _animOver = current;
    } else if (up == "UNACTIVE") {
      _unactiveFlag = 1;
      _animUnActive = current;
    } else if (up == "NORMAL") {
      _animNormal = current;
      haveNormal = true;
    }
  }
  // Without NORMAL, _animNormal stays 0 and the playAnim call below reports again, then falls back
  // to slot 0.
  if (!haveNormal) reportError("Blad! Nie okreslono znacznika animacji [NORMAL] w schemacie:" + schema);
  frames = _animData.frameCount();
  playAnim("NORMAL");
}

// Always restarts from frame 0 and clears finished, even when the same animation is already
// playing. The first step is due one delay of that animation from now.
void Button::playAnim(const std::string& name) {
  currentAnim = _animData.getAnimByName(name);
  currentFrame = 0;
  finished = 0;
  _animData.animTime = plat::millisecs() + _animData.frameDelta[currentAnim];
}

// Role slots default to 0, so an undeclared role shares slot 0 with the first name. The branches
// are tested in this order and the first match decides. Within a branch, a later playAnim
// overrides an earlier one, so becoming inactive beats a click, which beats hover. ACTIVE plays to
// its end before returning to OVER or NORMAL.
void Button::checkAnimations() {
  if (currentAnim == _animActive) {
    if (finished) {
      if (!_over) playAnim("NORMAL");
      else if (_overFlag) playAnim("OVER");
    }
    if (!_a && _unactiveFlag) playAnim("UNACTIVE");
  } else if (currentAnim == _animOver) {
    if (!_over) playAnim("NORMAL");
    if (_clicked && _activeFlag) playAnim("ACTIVE");
    if (!_a && _unactiveFlag) playAnim("UNACTIVE");
  } else if (currentAnim == _animNormal) {
    if (_clicked && _activeFlag) playAnim("ACTIVE");
    if (_over && _overFlag) playAnim("OVER");
    if (!_a && _unactiveFlag) playAnim("UNACTIVE");
  } else if (currentAnim == _animUnActive) {
    // UNACTIVE loops while the button stays inactive and returns to NORMAL once it is active and
    // the loop ends.
    if (finished) playAnim(!_a ? "UNACTIVE" : "NORMAL");
  } else {
    // Any other named animation plays once, then hands over to NORMAL.
    if (finished) playAnim("NORMAL");
    if (!_a && _unactiveFlag) playAnim("UNACTIVE");
  }
}

// Runs on wall-clock milliseconds, not delta, and steps at most one frame per call. For example,
// with 3 frames at 200 ms started at t, frames change at t+200 and t+400. At t+600 it wraps to 0
// and sets finished, which stays set until the next playAnim.
void Button::animUpdate() {
  int now = plat::millisecs();
  if (now < _animData.animTime) return;
  _animData.animTime = now + _animData.frameDelta[currentAnim];
  currentFrame += 1;
  if (currentFrame >= _animData.maxFrames[currentAnim]) {
    currentFrame = 0;
    finished = 1;
  }
}

// --- per frame -----------------------------------------------------------------------

int Button::fourStepCell() const {
  // Pressed only counts while the pointer is over the button. Otherwise cell 0 is shown when
  // active and cell 3 when inactive.
  if (_over && (_clicked || _holded)) return 2;
  if (_over) return 1;
  if (_a) return 0;
  return 3;
}

void Button::updateScaleAndAlpha() {
  // For example, delta 1 gives a rate of 0.05 per update for both scale and alpha.
  float s = 0.05f * delta;
  _buttonScale = easeToward(_buttonScale, _dButtonScale, s);
  _buttonAlpha = easeToward(_buttonAlpha, _dButtonAlpha, s);
}

void Button::updateMe(int x, int y) {
  switch (typeName) {
    case SIMPLE_BUTTON:
    case TEXT_SPEC_BUTTON2:
      _dButtonScale = _over ? 1.1f : 1.0f;
      // A click snaps the scale back to 1, so the hover swell collapses on press and then eases
      // back up while still over.
      if (_clicked) _buttonScale = 1;
      break;
    case TEXT_BUTTON:
      _dButtonScale = _over ? 1.1f : 1.0f;
      if (_clicked || _holded) _buttonScale = 1;
      break;
    case ANIM_BUTTON:
      checkAnimations();
      animUpdate();
      break;
    case BLEND_BUTTON:
      _dButtonAlpha = _over ? 1.0f : 0.0f;
      // This kind eases alpha at its own rate here, and the shared easing after the switch moves
      // it a second time in the same update.
      _buttonAlpha = easeToward(_buttonAlpha, _dButtonAlpha, wzr * delta);
      break;
    case FSTEP_BLEND_BUTTON: {
      // Uses the same state-to-cell rule as fourStepCell. When the wanted cell changes, the
      // previous cell becomes the old layer and the new layer restarts at alpha 0. It then climbs
      // by 0.05*delta, so delta 1 needs 20 updates to reach 1.
      int want = _over ? ((_clicked || _holded) ? 2 : 1) : (_a ? 0 : 3);
      if (float(want) != newStepB) {
        oldStepB = newStepB;
        _newAlpha = 0;
      }
      newStepB = float(want);
      _newAlpha = std::min(1.0f, _newAlpha + 0.05f * delta);
      break;
    }
    case TEXT_SPEC_BUTTON1: {
      auto ls = letters();
      // Every letter is reset to zoom 1 each update, then only the letter at floor(_chrN) is
      // enlarged.
      _textScale.assign(ls.size(), 1.0f);
      if (!_over || ls.empty()) {
        _chrN = 0;
        break;
      }
      // The wave advances 0.08*delta letters per update and wraps past the last letter. A blank is
      // stepped over once.
      _chrN += 0.08f * delta;
      if (_chrN >= float(ls.size())) _chrN = 0;
      if (ls[size_t(_chrN)] == " ") _chrN += 1;
      // A caption ending in a blank would step the wave past its last letter.
      if (_chrN >= float(ls.size())) _chrN = 0;
      size_t i = size_t(_chrN);
      // Zoom rises with the fraction and then falls. With _bigText 2, a fraction of 0.25 gives
      // 1.5, exactly 0.5 gives 2.5, and 0.75 gives 1.0.
      float d = _chrN - float(i), b = _bigText;
      if (d < 0.5f) _textScale[i] = 1 + d * b;
      else if (d == 0.5f) _textScale[i] = 1.5f + 0.5f * b;
      else _textScale[i] = 1.5f - (d - 0.5f) * b;
      break;
    }
    default:
      break;
  }
  updateScaleAndAlpha();
}

// --- drawing -----------------------------------------------------------------------------

void Button::drawCaption(float tx, float ty, bool shadow) {
  auto& g = plat::gfx();
  // TEXT_SPEC_BUTTON1 draws its letter wave, and every other kind draws plain text at the current
  // scale.
  auto drawAt = [&](float px, float py) {
    if (typeName == TEXT_SPEC_BUTTON1) drawMyTextSpec(_txt, px, py);
    else g.drawText(_txt, px, py);
  };
  // Layers are drawn shadow first, then the outline as four diagonal copies, then the fill, so the
  // fill stays on top. The shadow uses 40% of the button alpha, and the alpha is restored
  // afterwards.
  if (shadow) {
    g.setColour(0, 0, 0);
    g.setAlpha(0.4f * _alpha);
    drawAt(tx + 1, ty + 1);
    g.setAlpha(_alpha);
  }
  if (outLine) {
    g.setColour(outLine->r, outLine->g, outLine->b);
    drawAt(tx - 1, ty - 1);
    drawAt(tx + 1, ty - 1);
    drawAt(tx - 1, ty + 1);
    drawAt(tx + 1, ty + 1);
  }
  if (_hasRgb) {
    g.setColour(rgb.r, rgb.g, rgb.b);
    drawAt(tx, ty);
  }
  // Drawing colour is left as white for whatever is drawn next.
  g.setColour(255, 255, 255);
}

void Button::drawMyTextSpec(const std::string& text, float x, float y) {
  // Draws the caption's letters from letters(). Each letter is scaled by its wave zoom times the
  // current scale and centered on its own pen position.
  auto& g = plat::gfx();
  float sx, sy;
  g.getScale(sx, sy);
  auto ls = letters();
  for (size_t i = 0; i < ls.size(); ++i) {
    float z = (i < _textScale.size() ? _textScale[i] : 1.0f) * sx;
    float lw = g.textWidth(ls[i]);
    g.setScale(z, z);
    g.drawText(ls[i], x - lw * z / 2, y - _textHeight * z / 2);
    // The pen advances by the unscaled width plus 3, matching countDims2, so a swollen letter
    // overlaps its neighbours instead of pushing them aside.
    x += lw + 3;
  }
  g.setScale(sx, sy);
}

// The base alpha, scale and colour are set first, and each kind overrides what it needs. The cell
// helper skips indices outside the strip, so a button without an image draws nothing. Graphics
// state is reset to defaults at the end.
void Button::draw(float ox, float oy) {
  if (!dim) return;
  auto& g = plat::gfx();
  float X = dim->x + ox, Y = dim->y + oy;
  g.setAlpha(_alpha * _buttonAlpha);
  g.setScale(_scale * _buttonScale, _scale * _buttonScale);
  g.setColour(rgb.r, rgb.g, rgb.b);
  int cells = _image ? _image->frames() : 0;
  auto cell = [&](int c, float alpha) {
    if (c < 0 || c >= cells) return;  // not in the strip: nothing to show
    g.setAlpha(alpha);
    g.drawImage(_image, X, Y, c);
  };
  switch (typeName) {
    case SIMPLE_BUTTON:
      g.setAlpha(_alpha);
      g.drawImage(_image, X, Y);
      break;
    case ANIM_BUTTON: {
      g.setScale(_scale, _scale);
      const auto& l = _animData.frameN[size_t(currentAnim)];
      // Schema cell numbers are 1-based, so 1 draws strip cell 0. A 0, or a number beyond the
      // strip, shows nothing.
      if (currentFrame >= 0 && size_t(currentFrame) < l.size()) cell(l[size_t(currentFrame)] - 1, _alpha);
      break;
    }
    case BLEND_BUTTON:
      g.setScale(_scale, _scale);
      cell(0, _alpha);
      // The over cell is drawn on top, faded by _buttonAlpha.
      cell(1, _alpha * _buttonAlpha);
      break;
    case FSTEP_BUTTON:
      g.setScale(_scale, _scale);
      cell(fourStepCell(), _alpha);
      break;
    case FSTEP_BLEND_BUTTON:
      g.setScale(_scale, _scale);
      // The old cell is drawn under the new one as it fades in.
      cell(int(oldStepB), _alpha * _oldAlpha);
      cell(int(newStepB), _alpha * _newAlpha);
      break;
    case TEXT_BUTTON:
    case TEXT_SPEC_BUTTON1: {
      g.setAlpha(_alpha);
      float z = _scale * _buttonScale;
      if (_font) g.setFont(_font);
      if (typeName == TEXT_BUTTON) {
        // Positions are truncated to whole pixels. For example, width 41, X = 100 and zoom 1 give
        // 100 - 20.5, which is stored as 79.
        float tx = float(int(X - float(int(g.textWidth(_txt)) / 2) * z));
        float ty = float(int(Y - float(int(g.textHeight(_txt)) / 2) * z));
        drawCaption(tx, ty, _textShadow != 0);
      } else {
        auto ls = letters();
        float first = ls.empty() ? 0 : g.textWidth(ls[0]);
        // Starts half a first-letter width inside the box's left edge, because drawMyTextSpec
        // centers each letter on its pen position.
        drawCaption(X - dim->w / 2 + first / 2, Y - _textHeight / 2, false);
      }
      break;
    }
    case TEXT_SPEC_BUTTON2: {
      g.setAlpha(_alpha);
      float z = _scale * _buttonScale;
      if (_font) g.setFont(_font);
      g.setColour(255, 255, 255);
      g.drawImage(_image, X, Y);
      // The caption is centered on the image, then shifted by dimAdX and dimAdY.
      float tx = float(int(X - g.textWidth(_txt) * z / 2 + dimAdX));
      float ty = float(int(Y - g.textHeight(_txt) * z / 2 + dimAdY));
      drawCaption(tx, ty, false);
      break;
    }
    default:
      break;
  }
  g.setAlpha(1);
  g.setScale(1, 1);
  g.setColour(255, 255, 255);
}

// Draws the lower part of the image as a meter rising from the bottom. fill is clamped to 1, and
// zero or less draws nothing. For example, with H = 40 and fill 0.25, sy = 30, sh = 10 and top =
// dim->y + 10.
void Button::drawAsPowerUp(int, const Colour&, float alpha, float fill) {
  if (!_image || !dim || fill <= 0) return;
  fill = std::min(fill, 1.0f);
  auto& g = plat::gfx();
  float W = float(_image->width()), H = float(_image->height());
  float left = float(int(dim->x - float(int(W) / 2)));
  float top = float(int(dim->y + H * (1 - fill) - float(int(H) / 2)));
  float sy = H * (1 - fill), sh = H * fill;
  g.setScale(1, 1);
  g.setBlend(plat::Blend::Additive);
  g.setColour(255, 255, 0);
  g.setAlpha(alpha);
  float glowSy = std::max(0.0f, sy - 1), glowSh = std::min(H - glowSy, sh + 1);
  // The additive yellow glow passes, one pixel taller than the fill, are drawn only when the strip
  // has more than three cells. The normal-blend pass then draws on top.
  if (_image->frames() > 3)
    for (int i = 0; i < 4; ++i) g.drawSubImageRect(_image, left, top - 1, W, sh + 1, 0, glowSy, W - 1, glowSh, 0, 0, 3);
  g.setBlend(plat::Blend::Alpha);
  g.setColour(255, 255, 255);
  g.setAlpha(alpha);
  g.drawSubImageRect(_image, left, top, W, sh, 0, sy, W, sh, 0, 0, 0);
  g.setAlpha(1);
}
