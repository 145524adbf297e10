/*
 * Builds an animated GUI widget from a strip image and a text schema, and steps it through frame
 * lists over time. createFromList reads the entries, parses the schema and then loads the strip.
 * The order matters: the strip is cut into as many cells as the schema names distinct frame
 * numbers. playAnim picks the animation that updateMe advances every stepMs. draw() shows the cell
 * the current list names at the current position.
 */
#include "gui/Animation.h"

#include <set>

#include "data/StringSplit.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"

std::shared_ptr<AnimationWidget> AnimationWidget::createFromList(const std::string& name,
                                                             const std::vector<SimpleEntry>& entries) {
  auto a = std::make_shared<AnimationWidget>();
  a->_class = GUI_ANIM;
  a->_id = name;
  std::vector<int> pos{0, 0};
  std::string schema, path;
  for (const auto& e : entries) {
    std::string k = upperCase(e.typeName);
    // Keys are matched without regard to case. The position defaults to (0, 0), and when keys
    // repeat the last entry wins.
    if (k == "POSITION") pos = guiNumbers(e._value);
    else if (k == "SCHEMAT") schema = guiText(e._value);
    else if (k == "GFX") path = guiText(e._value);
    else if (k == "VISIBLE") a->_v = guiFlag(e._value);
    else if (k == "ACTIVE") a->_a = guiFlag(e._value);
  }
  a->dim = newRect(guiNumber(pos, 0), guiNumber(pos, 1), 0, 0);
  // Keeps the position as loaded, separate from dim, which may change later.
  a->_loadDimX = a->dim->x;
  a->_loadDimY = a->dim->y;
  a->parseSchema(schema);
  a->loadGFX(path);
  if (a->gfx) {
    // The size follows the loaded image. Without one, dim stays at 0 × 0.
    a->dim->w = float(a->gfx->width());
    a->dim->h = float(a->gfx->height());
  }
  a->dim->update();
  return a;
}

// Reads a schema such as "[NORMAL LOOP 100] 0 1 2 [HIT 50] 3 4". Each bracket opens an animation
// with its header words, followed by the frame numbers up to the next bracket.
void AnimationWidget::parseSchema(const std::string& schema) {
  animsList.clear();
  std::string s = trimBlanks(schema);
  if (s.empty() || s[0] != '[') {
    reportError("Nieprawidlowa definicja schematu : " + schema);
    return;
  }
  std::set<std::string> distinct;
  size_t i = 0;
  while (i < s.size()) {
    size_t open = s.find('[', i);
    if (open == std::string::npos) break;
    size_t close = s.find(']', open);
    // An unclosed bracket stops parsing, and the animations read so far are kept.
    if (close == std::string::npos) {
      reportError("Nieprawidlowa definicja schematu : " + schema);
      break;
    }
    size_t next = s.find('[', close);
    std::string header = s.substr(open + 1, close - open - 1);
    std::string body = s.substr(close + 1, (next == std::string::npos ? s.size() : next) - close - 1);
    auto anim = std::make_shared<AnimationFrames>();
    for (const auto& w : splitString(header, " ")) {
      std::string word = trimBlanks(w);
      if (word.empty()) continue;
      // In the header, LOOP sets looping, an all-digit word sets the step in milliseconds, and any
      // other word becomes the upper-cased id. If there are several such words, the last one wins.
      if (upperCase(word) == "LOOP") anim->loop = 1;
      else if (word.find_first_not_of("0123456789") == std::string::npos) anim->stepMs = guiInt(word);
      else anim->id = upperCase(word);
    }
    for (const auto& w : splitString(body, " ")) {
      std::string word = trimBlanks(w);
      if (word.empty()) continue;
      anim->frame.push_back(guiInt(word));
      // Counts distinct words as strings. For example, "0 1 2 1 3" gives 4 cells, but "1" and "01"
      // would count as two.
      distinct.insert(word);
    }
    anim->maxFrames = int(anim->frame.size());
    animsList.push_back(anim);
    i = next == std::string::npos ? s.size() : next;
  }
  allFrames = int(distinct.size());
  bool normal = false;
  for (const auto& a : animsList)
    if (a->id == "NORMAL") normal = true;
  if (!normal) {
    reportError("Schemat :" + schema + " - nie uwzglednil animacji NORMAL!");
    return;
  }
  // Without an animation named NORMAL, no animation is started, so draw() shows nothing until
  // playAnim is called by name.
  playAnim("NORMAL");
}

void AnimationWidget::loadGFX(const std::string& path) {
  std::string p = guiResolvePath(path);
  plat::ImagePtr whole = plat::loadImage(p);
  if (!whole || allFrames <= 0) return;
  // For example, a 400-pixel-wide strip with 4 distinct frames gives 100-pixel cells. A strip
  // narrower than the frame count gives 0, which is rejected.
  int cw = whole->width() / allFrames;
  if (cw <= 0) {
    reportError("Obrazek " + path + " jest za maly na " + std::to_string(allFrames) + " klatek");
    return;
  }
  gfx = plat::Image::fromPixmap(whole->pixmap(), plat::kDefaultImageFlags, cw, whole->height(), 0, allFrames);
  gfx->sourcePath = p;
  gfx->setHandle(0, 0);
  // Cells the schema names beyond the strip are skipped when drawn.
  for (const auto& a : animsList)
    for (int f : a->frame)
      if (f < 0 || f >= allFrames) {
        reportError("Klatka " + std::to_string(f) + " poza paskiem " + path);
        return;
      }
}

void AnimationWidget::playAnim(const std::shared_ptr<AnimationFrames>& anim) {
  if (!anim) return;
  currentAnim = anim;
  _frame = 0;
  _maxFrames = anim->maxFrames;
  finished = 0;
  // The first step comes stepMs after the call.
  _animTime = plat::millisecs() + anim->stepMs;
}

void AnimationWidget::playAnim(const std::string& name) {
  for (const auto& a : animsList)
    if (a->id == upperCase(name)) {
      playAnim(a);
      return;
    }
  reportError("Animacja ktora chcesz wyswietlic, nie istnieje!");
}

void AnimationWidget::updateMe(int, int) {
  if (!currentAnim) return;
  int now = plat::millisecs();
  if (now <= _animTime) return;
  // The next deadline counts from now rather than from the last deadline, so a slow frame delays
  // the rest of the animation instead of skipping cells.
  _animTime = now + currentAnim->stepMs;
  _frame += 1;
  if (_frame > _maxFrames) {
    finished = 1;
    // A looping animation starts again at position 0. A one-shot animation holds at position
    // _maxFrames, and finished stays set.
    _frame = currentAnim->loop ? 0 : _frame - 1;
  }
}

void AnimationWidget::draw(float, float) {
  if (!currentAnim || !gfx || !dim || _frame == 0) return;
  // The position runs one past the list at the end of a cycle: no cell there.
  if (_frame < 0 || size_t(_frame) >= currentAnim->frame.size()) return;
  int c = currentAnim->frame[size_t(_frame)];
  // A cell number beyond the cut strip is skipped rather than drawn.
  if (c < 0 || c >= gfx->frames()) return;
  auto& g = plat::gfx();
  g.setScale(_scale, _scale);
  g.setAlpha(_alpha);
  g.setColour(rgb.r, rgb.g, rgb.b);
  g.drawImage(gfx, dim->x, dim->y, c);
  // Scale and alpha are set back to 1 so that later drawing is not affected.
  g.setScale(1, 1);
  g.setAlpha(1);
}
