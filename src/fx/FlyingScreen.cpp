// The flying objects of the screens: firework sparks, sliding captions,
// jigsaw pieces and resources on their way to a power-up.
#include <cmath>

#include "core/SoundReport.h"
#include "core/FrameClock.h"
#include "core/ImageLoad.h"
#include "fx/Flying.h"
#include "fx/ParticleGenerators.h"
#include "fx/Path.h"
#include "gui/Font.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

// Each list is run by its own update and draw functions. destroy removes an object only when its
// list is set.
FxList<FireWork> fireWorkList;
FxList<FlyingCaption> captionList;
FxList<FlyingPuzzle> flyingPuzzleList;
FxList<FlyingRes> flyingResList;

// Both tables stay empty until their setup function runs. Until then sparks skip their draw and
// captions get no font.
std::vector<plat::ImagePtr> FireWork::fireWorkImages;
std::vector<plat::FontPtr> FlyingCaption::captionFonts;

namespace {

inline float trunc(float v) { return static_cast<float>(static_cast<int>(v)); }

void drawAt(const plat::ImagePtr& img, float x, float y) {
  if (img) plat::gfx().drawImage(img, trunc(x), trunc(y), 0);
}

}  // namespace

// ================================================================= fireworks

void setupFireWorks() {
  // Clearing first means a second setup does not append duplicates. A failed load still pushes its
  // null, so the spark image keeps index 0.
  FireWork::fireWorkImages.clear();
  for (const char* path : {"gfx/particles/3.png", "gfx/particles/1.png"}) {
    auto img = loadImageSafe(path, plat::kFilteredImage | plat::kMipmappedImage);
    if (img) img->midHandle();
    FireWork::fireWorkImages.push_back(img);
  }
}

// A spark keeps full alpha for 1 to 2 seconds, then fades. It falls under a random downward
// acceleration of 0.03 to 0.05, and n stays 0, so it uses the first image.
FireWorkPtr createFireWork(float x, float y, float ax, float ay, Colour colour) {
  auto f = std::make_shared<FireWork>();
  f->x = x;
  f->y = y;
  f->ax = ax;
  f->ay = ay;
  f->rgb = colour;
  f->time = plat::millisecs() + plat::randInt(1000, 2000);
  f->ady = plat::randFloat(0.03f, 0.05f);
  f->adx = 0;
  fireWorkList.add(f);
  return f;
}

void fireworkBurst(float x, float y) {
  sounds().play(Sound::FireWork, 0);
  // The angles run 1, 4, … 358, which makes 120 sparks. Each starts within 5 px of the centre at a
  // speed of 2 to 3, in a random colour.
  for (int angle = 1; angle <= 358; angle += 3) {
    const float v = plat::randFloat(2, 3);
    const Colour c{plat::randInt(0, 255), plat::randInt(0, 255), plat::randInt(0, 255)};
    const float px = x + plat::randInt(-5, 5);
    const float py = y + plat::randInt(-5, 5);
    createFireWork(px, py, v * fx::cosDeg(static_cast<float>(angle)),
                   v * fx::sinDeg(static_cast<float>(angle)), c);
  }
}

void FireWork::update() {
  x += ax * delta;
  y += ay * delta;
  ax += adx * delta;
  ay += ady * delta;
  rot += 3 * delta;
  // At 0.002 per delta unit the fade takes 500 updates at delta 1. A spark is removed on the
  // update its alpha drops below 0.
  if (plat::millisecs() > time) {
    a -= 0.002f * delta;
    if (a < 0) {
      a = 0;
      destroy();
    }
  }
}

void FireWork::draw() {
  // An n outside the loaded table draws nothing, which also covers an empty table.
  if (n < 0 || n >= static_cast<int>(fireWorkImages.size())) return;
  auto& g = plat::gfx();
  g.setAlpha(a);
  g.setRotation(rot);
  g.setColour(rgb.r, rgb.g, rgb.b);
  drawAt(fireWorkImages[n], x, y);
}

void FireWork::destroy() {
  if (list) list->remove(this);
}

void FireWork::updateAll() {
  fireWorkList.forEach([](FireWork& f) { f.update(); });
}

// Scale is set once because sparks never set it themselves. Afterward, alpha blend, white, full
// alpha and no rotation are put back for whatever draws next.
void FireWork::drawAll() {
  auto& g = plat::gfx();
  g.setBlend(plat::Blend::Additive);
  g.setScale(1, 1);
  fireWorkList.forEach([](FireWork& f) { f.draw(); });
  g.setBlend(plat::Blend::Alpha);
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  g.setRotation(0);
}

// ================================================================= captions

void setupFlyingCaptions() {
  FlyingCaption::captionFonts = {FontCache::get("gfx/fonts/font.ttf", 72),
                              FontCache::get("gfx/fonts/font.ttf", 120)};
}

// big == 1 picks the large font, and any other value the small one. Without setup the caption has
// no font: it still moves and is removed, but is never drawn.
FlyingCaptionPtr createFlyingCaption(const std::string& text, int big, float x, float y, float targetX,
                                  Colour colour, float direction, int delay) {
  auto f = std::make_shared<FlyingCaption>();
  f->txt = text;
  f->x = f->sx = x;
  f->y = y;
  f->dx = targetX;
  f->rgb = colour;
  f->moveSide = direction;
  f->state = FlyingCaption::Phase::SlideIn;
  const size_t k = big == 1 ? 1 : 0;
  if (k < FlyingCaption::captionFonts.size()) f->myFont = FlyingCaption::captionFonts[k];
  f->startTime = plat::millisecs() + delay;
  captionList.add(f);
  return f;
}

void FlyingCaption::update() {
  if (plat::millisecs() < startTime) return;
  if (state == Phase::SlideIn)
    updateBegin();
  else if (state == Phase::Drift)
    updateSlow();
  else if (state == Phase::FlyOut)
    updateFlyOut();
}

// The distance is |dx - sx| and the direction comes only from moveSide. With sx = -300, dx = 512
// and moveSide = 1, the caption slides 812 px to 512 in 20 updates at delta 1. It then drifts to
// 712 over 100 updates and flies to 1312 over 20.
void FlyingCaption::updateBegin() {
  per = fx::advancePer(per, 0.05f * delta);
  x = sx + fx::easeOut(per) * std::fabs(dx - sx) * moveSide;
  if (per >= 1) {
    state = FlyingCaption::Phase::Drift;
    sx = x;
    dx += 200 * moveSide;
    per = 0;
  }
}

void FlyingCaption::updateSlow() {
  per = fx::advancePer(per, 0.01f * delta);
  // The drift moves at an even pace, with no easing.
  x = sx + per * std::fabs(dx - sx) * moveSide;
  if (per >= 1) {
    state = FlyingCaption::Phase::FlyOut;
    sx = x;
    dx += 600 * moveSide;
    per = 0;
  }
}

void FlyingCaption::updateFlyOut() {
  per = fx::advancePer(per, 0.05f * delta);
  x = sx + per * std::fabs(dx - sx) * moveSide;
  if (per >= 1) destroy();
}

void FlyingCaption::draw() {
  if (plat::millisecs() < startTime || !myFont) return;
  float b = 1;
  // Text alpha follows per, fading in while the caption slides in and out while it flies off.
  if (state == Phase::SlideIn) b = per;
  if (state == Phase::FlyOut) b = 1 - per;
  auto& g = plat::gfx();
  g.setFont(myFont);
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  // Half the text size is subtracted so that x and y mark the centre of the caption. The shadow
  // sits 5 px down and right at half alpha.
  const int w = static_cast<int>(g.textWidth(txt)) / 2;
  const int h = static_cast<int>(g.textHeight(txt)) / 2;
  g.setColour(0, 0, 0);
  g.setAlpha(0.5f * b);
  g.drawText(txt, trunc(x + 5 - w), trunc(y + 5 - h));
  // A dark cocoa outline, as the picture captions have: eight offset copies
  // of the text (one batch with the fill, since they share the glyph sheet).
  g.setColour(74, 42, 24);
  g.setAlpha(b);
  // The larger font, last in the table, gets a 4 px ring and the smaller a 3 px one.
  const float ring = !captionFonts.empty() && myFont == captionFonts.back() ? 4.f : 3.f;
  for (int k = 0; k < 8; ++k) {
    static constexpr float kDir[8][2] = {{1, 0}, {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f},
                                         {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}};
    g.drawText(txt, trunc(x - w + ring * kDir[k][0]), trunc(y - h + ring * kDir[k][1]));
  }
  g.setColour(rgb.r, rgb.g, rgb.b);
  g.setAlpha(b);
  g.drawText(txt, trunc(x - w), trunc(y - h));
  g.setColour(255, 255, 255);
  g.setAlpha(1);
}

void FlyingCaption::destroy() {
  if (list) list->remove(this);
}

void updateCaptions() {
  captionList.forEach([](FlyingCaption& f) { f.update(); });
}

void drawCaptions() {
  captionList.forEach([](FlyingCaption& f) { f.draw(); });
}

// ================================================================= pieces

FlyingPuzzlePtr createFlyingPuzzle(const plat::ImagePtr& img, float x, float y, float x2, float y2,
                                    int mode, int delay) {
  auto f = std::make_shared<FlyingPuzzle>();
  f->img = img;
  f->x = f->x1 = x;
  f->y = f->y1 = y;
  f->x2 = x2;
  f->y2 = y2;
  // Mode -1 puts the control point at (end x, start y), so the piece sets off level. Any other
  // mode uses (start x, end y), so it sets off vertically. At delta 1 it lands after 20 updates.
  if (mode == -1) {
    f->mx = x2;
    f->my = y;
  } else {
    f->mx = x;
    f->my = y2;
  }
  f->startTime = plat::millisecs() + delay;
  flyingPuzzleList.add(f);
  return f;
}

void FlyingPuzzle::update() {
  if (plat::millisecs() < startTime) return;
  per = fx::advancePer(per, 0.05f * delta);
  x = fx::bezier(x1, mx, x2, per);
  y = fx::bezier(y1, my, y2, per);
  if (per >= 1) destroy();
}

void FlyingPuzzle::draw() {
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  // The piece shrinks, fades and turns once as it flies: at per = 0.5 it is half size, half alpha
  // and at 180 degrees. It reaches zero size on arrival.
  g.setScale(1 - per, 1 - per);
  g.setAlpha(1 - per);
  g.setBlend(plat::Blend::Alpha);
  g.setRotation(360 * per);
  drawAt(img, x, y);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setAlpha(1);
}

void FlyingPuzzle::destroy() {
  if (!list) return;
  list->remove(this);
  // Removal comes first and the notice runs once, guarded by list.
  flightTargets().puzzlePieceLanded();
}

void updateFlyingPuzzles() {
  flyingPuzzleList.forEach([](FlyingPuzzle& f) { f.update(); });
}

void drawFlyingPuzzles() {
  flyingPuzzleList.forEach([](FlyingPuzzle& f) { f.draw(); });
}

// ================================================================= resources

FlyingResPtr generateFlyingRes(float x, float y, const ChipDataPtr& kind, int slot, int delay) {
  // Only six power-ups exist; any other slot would charge past the table.
  if (slot < 1 || slot > 6) return nullptr;
  auto f = std::make_shared<FlyingRes>();
  f->x = f->x1 = x;
  f->y = f->y1 = y;
  // The control point is random within 100 px of the screen's top-right corner or of its
  // bottom-left corner, so the resource swoops out wide.
  if (plat::randInt(0, 1) == 0) {
    f->mx = static_cast<float>(1024 - plat::randInt(1, 100));
    f->my = static_cast<float>(plat::randInt(1, 100));
  } else {
    f->mx = static_cast<float>(plat::randInt(1, 100));
    f->my = static_cast<float>(768 - plat::randInt(1, 100));
  }
  // A screen without the slot's button: the resource ends its swoop at the
  // control point and still charges.
  if (!flightTargets().powerUpSlotPoint(slot, f->x2, f->y2)) {
    f->x2 = f->mx;
    f->y2 = f->my;
  }
  // At delta 1 a step of 0.01 to 0.015 gives a flight of 67 to 100 updates.
  f->pSpeed = plat::randFloat(0.01f, 0.015f);
  // n is zero-based, so slot 1 charges power-up 0.
  f->n = slot - 1;
  f->cd = kind;
  f->startTime = plat::millisecs() + delay;
  flyingResList.add(f);
  return f;
}

void FlyingRes::update() {
  const int now = plat::millisecs();
  if (now < startTime) return;
  per = fx::advancePer(per, pSpeed * delta);
  x = fx::bezier(x1, mx, x2, per);
  y = fx::bezier(y1, my, y2, per);
  // time starts at 0, so the first update after the start emits particles at once. After that it
  // emits every 50 ms.
  if (now > time) {
    time = now + 50;
    generate();
  }
  if (per >= 1) destroy();
}

void FlyingRes::generate() {
  // A resource without a kind trails particles in the default colour.
  const Colour c = cd ? cd->rgb : Colour{};
  for (int i = 0; i < 4; ++i)
    generateWideBurstParticle(static_cast<int>(x), static_cast<int>(y), c, 0);
}

void FlyingRes::draw() {
  if (!cd || !cd->gfx) return;
  auto& g = plat::gfx();
  g.setColour(0, 0, 0);
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setAlpha(0.4f);
  drawAt(cd->gfx, x + 3, y + 3);
  g.setAlpha(1);
  g.setColour(255, 255, 255);
  drawAt(cd->gfx, x, y);
}

void FlyingRes::destroy() {
  if (!list) return;
  // The charge is applied before removal. generate then leaves a last burst of particles at the
  // arrival point.
  flightTargets().chargePowerUp(n);
  list->remove(this);
  generate();
}

void updateFlyingResources() {
  flyingResList.forEach([](FlyingRes& f) { f.update(); });
}

void drawFlyingResources() {
  flyingResList.forEach([](FlyingRes& f) { f.draw(); });
}
