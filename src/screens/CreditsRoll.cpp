#include "screens/CreditsRoll.h"

#include "core/FrameClock.h"
#include "data/Txt.h"
#include "gui/Font.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/PlayScreen.h"

namespace {

constexpr int kSizes[3] = {26, 42, 60};
constexpr float kLineGap = 2;
// The column comes in again from just below the canvas.
constexpr float kStartY = 768, kReenterY = 800;
// The centre of the column, right of the canvas centre to leave the
// picture's left side free.
constexpr int kColumnX = 640;
constexpr int kDemoWatchMs = 8000;

// "#Team#" -> "Team". A marker alone, or with one character after it, leaves
// an empty line of that size rather than reading past the text.
std::string withoutEnds(const std::string& s) { return s.size() >= 2 ? s.substr(1, s.size() - 2) : std::string(); }

}  // namespace

std::vector<CreditLine> readCreditLines(const std::vector<std::string>& lines) {
  std::vector<CreditLine> out;
  for (const std::string& raw : lines) {
    if (raw.empty()) continue;
    CreditLine c{raw, 0};
    if (c.text[0] == '#') {
      c.size = 1;
      c.text = withoutEnds(c.text);
    }
    if (!c.text.empty() && c.text[0] == '$') {
      c.size = 2;
      c.text = withoutEnds(c.text);
    }
    out.push_back(std::move(c));
  }
  return out;
}

CreditsRoll::CreditsRoll(std::string fontFile) : fontFile_(std::move(fontFile)) {
  // The veil never closes over the roll: it fades its own picture.
  fade = dFade = 0;
}

void CreditsRoll::setup() {
  background = loadImageSafe("gfx/gui/credits/back.jpg");
  for (size_t i = 0; i < fonts.size(); ++i) fonts[i] = FontCache::get(fontFile_, kSizes[i]);
  lines = readCreditLines(loadTxt("txt/credits.txt").txt);
}

void CreditsRoll::prepare() {
  alpha = 0;
  dAlpha = 1;
  y = kStartY;
}

bool CreditsRoll::enter(int) {
  prepare();
  demo = demo || playScreen().botPlays;
  shownSince_ = plat::millisecs();
  // The click that opened the roll must not close it again.
  plat::input().flushMouse();
  plat::input().flushKeys();
  return true;
}

std::vector<float> CreditsRoll::linePositions(float top) const {
  std::vector<float> out;
  out.reserve(lines.size());
  float p = top;
  for (const CreditLine& l : lines) {
    out.push_back(p);
    const auto& f = fonts[size_t(l.size)];
    p += (f ? f->height() : 0) + kLineGap;
  }
  return out;
}

float CreditsRoll::columnHeight() const {
  float h = 0;
  for (const CreditLine& l : lines) {
    const auto& f = fonts[size_t(l.size)];
    h += (f ? f->height() : 0) + kLineGap;
  }
  return h;
}

void CreditsRoll::control() {
  auto& in = plat::input();
  const bool dismissed = mouse().leftPressed || in.keyHit(plat::KEY_ENTER) || in.keyHit(plat::KEY_SPACE) ||
                         in.keyHit(plat::KEY_ESCAPE);
  if (dismissed || (demo && plat::millisecs() - shownSince_ >= kDemoWatchMs)) dAlpha = 0;
}

void CreditsRoll::update() {
  standardUpdate(0);
  updateFade();
  updateAlpha();
  y -= delta;
  // Once the whole column has left the top it comes round again.
  if (y + columnHeight() < 0) y = kReenterY;
}

void CreditsRoll::draw() {
  drawBelow();
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  g.setAlpha(alpha);
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  g.drawImage(background, 0, 0);
  g.setColour(247, 222, 113);
  const std::vector<float> tops = linePositions(y);
  for (size_t i = 0; i < lines.size(); ++i) {
    const float top = tops[i];
    if (top > 768 || top < -100) continue;
    g.setFont(fonts[size_t(lines[i].size)]);
    const int w = int(g.textWidth(lines[i].text));
    g.drawText(lines[i].text, float(kColumnX - w / 2), float(int(top)));
  }
  drawFade();
}
