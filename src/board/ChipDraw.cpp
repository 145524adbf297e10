// How a chip looks: its ordinary drawing with shadow, the highlights of the
// picked, hinted and hovered chips, the cross-fade of a kind change, the glow
// of jigsaw pieces, and the small idle animations behind them.
#include <algorithm>
#include <cmath>

#include "core/FrameClock.h"
#include "board/Chip.h"
#include "board/Tile.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {

float sinDeg(float deg) { return std::sin(deg * static_cast<float>(M_PI) / 180.f); }

// A chip without a kind draws a null image.
plat::ImagePtr imageOf(const ChipDataPtr& kind) { return kind ? kind->gfx : nullptr; }

// The kind's image in black, 2 px right and down, then in white.
void shadowAndImage(const plat::ImagePtr& img, float x, float y, int frame, float alpha) {
  // The shadow uses 40% of the given alpha; colour is left white afterwards.
  auto& g = plat::gfx();
  g.setColour(0, 0, 0);
  g.setAlpha(alpha * 0.4f);
  g.drawImage(img, x + 2, y + 2, frame);
  g.setColour(255, 255, 255);
  g.setAlpha(alpha);
  g.drawImage(img, x, y, frame);
}

}  // namespace

void Chip::drawNormal(float x, float y, int) {
  if (ownDebris) return;
  auto& g = plat::gfx();
  const plat::ImagePtr img = imageOf(cd);
  shadowAndImage(img, x + adx, y + adY, frame, a);
  // During destruction destrA adds a brightening additive copy, then blend returns to alpha.
  if (destrA != 0) {
    g.setBlend(plat::Blend::Additive);
    g.setColour(255, 255, 255);
    g.setAlpha(a * destrA);
    g.drawImage(img, x + adx, y + adY, frame);
    g.setBlend(plat::Blend::Alpha);
  }
}

// Sets rotation, scale and alpha for the helpers. During a kind change both images are drawn with
// complementary alpha: at changeP 0.25 the old kind shows at 75%, the new at 25%. A flying chip is
// not drawn, yet screenX and screenY are still recorded.
void Chip::draw(float x, float y, int over) {
  auto& g = plat::gfx();
  if (!ownDebris) {
    g.setRotation(overRot);
    g.setScale(s * sx, s * sy);
    g.setAlpha(a);
    g.setBlend(plat::Blend::Alpha);
    if (targetChip) {
      shadowAndImage(imageOf(cd), x + adx, y + adY, frame, a * (1 - changeP));
      shadowAndImage(imageOf(targetChip), x + adx, y + adY, frame, a * changeP);
    } else if (tileP == 0) {
      drawNormal(x, y, over);
      if (isPicked()) drawLIghtned(x, y, over);
    }
  }
  screenX = x + adx;
  screenY = y + adY;
}

// Like draw, but a hovered chip is scaled up by 0.1 and no pick highlight is drawn.
void Chip::draw_EDITOR(float x, float y, int over) {
  auto& g = plat::gfx();
  g.setRotation(overRot);
  g.setAlpha(a);
  g.setBlend(plat::Blend::Alpha);
  if (over != 0) g.setScale(s * sx + 0.1f, s * sy + 0.1f);
  else g.setScale(s * sx, s * sy);
  if (targetChip) {
    shadowAndImage(imageOf(cd), x + adx, y + adY, frame, a * (1 - changeP));
    shadowAndImage(imageOf(targetChip), x + adx, y + adY, frame, a * changeP);
  } else if (tileP == 0) {
    drawNormal(x, y, over);
  }
  screenX = x + adx;
  screenY = y + adY;
}

// Alpha is |sin(90*overP)| times 30% of a, peaking when overP is 1 or -1 and vanishing at 0.
void Chip::drawLIghtned(float x, float y, int) {
  if (ownDebris) return;
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  g.setAlpha(std::fabs(sinDeg(90 * overP)) * a * 0.3f);
  g.setBlend(plat::Blend::Additive);
  g.drawImage(imageOf(cd), x + adx, y + adY, frame);
  g.setBlend(plat::Blend::Alpha);
}

void Chip::drawLIghtned1(float x, float y) {
  if (ownDebris) return;
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  g.setAlpha(a * 0.3f);
  g.setBlend(plat::Blend::Additive);
  g.drawImage(imageOf(cd), x + adx, y + adY, frame);
  g.setBlend(plat::Blend::Alpha);
}

void Chip::drawHintChain(float x, float y) {
  if (ownDebris) return;
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  g.setAlpha(0.3f);
  g.setBlend(plat::Blend::Additive);
  g.drawImage(imageOf(cd), x + adx, y + adY, frame);
}

// Tilts up to 10 degrees with shakeP and shifts by asx and asy, then resets rotation.
void Chip::drawLitGroup(float x, float y) {
  if (ownDebris) return;
  auto& g = plat::gfx();
  g.setRotation(10 * sinDeg(90 * shakeP));
  g.setScale(s * sx, s * sy);
  g.setBlend(plat::Blend::Alpha);
  shadowAndImage(imageOf(cd), x + adx + asx, y + adY + asy, frame, a);
  g.setRotation(0);
}

// k scales the additive glow: at k 1 it is half the chip's alpha.
void Chip::drawLitGroupWithAlpha(float x, float y, float k) {
  if (ownDebris) return;
  auto& g = plat::gfx();
  g.setRotation(6 * sinDeg(90 * shakeP));
  g.setScale(s * sx, s * sy);
  g.setBlend(plat::Blend::Alpha);
  shadowAndImage(imageOf(cd), x + adx + asx, y + adY + asy, frame, a);
  g.setBlend(plat::Blend::Additive);
  g.setAlpha(a * 0.5f * k);
  g.drawImage(imageOf(cd), x + adx + asx, y + adY + asy, frame);
  g.setBlend(plat::Blend::Alpha);
  g.setRotation(0);
}

void Chip::drawNormalSpec() {
  if (ownDebris) return;
  auto& g = plat::gfx();
  g.setRotation(rot);
  g.setScale(s * sx, s * sy);
  g.setAlpha(a);
  g.setBlend(plat::Blend::Alpha);
  drawNormal(cellX(), cellY(), 0);
}

void Chip::drawChain() { plat::gfx().drawImage(imageOf(cd), cellX() + adx, cellY() + adY, frame); }

// The two glow images spin opposite ways; blend, alpha, scale and rotation are reset afterwards.
void Chip::drawPieceChipEffect() {
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  g.setBlend(plat::Blend::Additive);
  g.setScale(1, 1);
  g.setAlpha(glowAlpha);
  g.setRotation(glowRotation);
  g.drawImage(glowImage1, cellX() + adx, cellY() + adY, 0);
  g.setRotation(-glowRotation);
  g.drawImage(glowImage2, cellX() + adx, cellY() + adY, 0);
  g.setBlend(plat::Blend::Alpha);
  g.setAlpha(1);
  g.setScale(1, 1);
  g.setRotation(0);
}

// ----------------------------------------------------------------- animations

void Chip::updatePicked() {
  // The target flips each time overP equals it, so overP swings between 1 and -1 and overRot
  // between -30 and 30 degrees.
  if (!isPicked()) {
    updateNotPicked();
    return;
  }
  if (doverP == 0) doverP = 1;
  if (overP == doverP) doverP = -doverP;
  overP = easeToward(overP, doverP, 0.05f * delta);
  overRot = 30 * sinDeg(90 * overP);
}

void Chip::updateNotPicked() {
  doverP = 0;
  overP = easeToward(overP, 0, 0.05f * delta);
  overRot = 30 * sinDeg(90 * overP);
}

void Chip::updateOverGroup() {
  if (overGroupA == overGroupDA) overGroupDA = (overGroupDA == 0) ? 1.f : 0.f;
  overGroupA = easeToward(overGroupA, overGroupDA, 0.05f * delta);
}

void Chip::updateShaking(float speed, float amplitude) {
  // Reaching the target flips it and draws new random offset signs; the result is then scaled by
  // amplitude.
  if (shakeP == dShakeP) {
    dShakeP = -dShakeP;
    sasX = plat::randInt(0, 1) == 0 ? -1.f : 1.f;
    sasY = plat::randInt(0, 1) == 0 ? -1.f : 1.f;
  }
  shakeP = easeToward(shakeP, dShakeP, 0.2f * speed * delta);
  shakeP *= amplitude;
}

// Each check after glowTime starts a 2500 ms rise if the glow is out, or else sets it fading and
// checks again 1666 + 1500 = 3166 ms later.
void Chip::updatePieceChip() {
  if (!cd || !cd->puzzleChip) return;
  glowAlpha = easeToward(glowAlpha, glowAlphaTarget, 0.01f * delta);
  glowRotation += 3 * delta;
  if (glowRotation > 360) glowRotation -= 360;
  const int now = plat::millisecs();
  if (now > glowTime) {
    if (glowAlpha == 0) {
      glowAlphaTarget = 1;
      glowTime = now + 2500;
    } else {
      glowAlphaTarget = 0;
      // the fade takes 100 frames; rest a little after it
      glowTime = now + 100 * 1000 / 60 + kGlowRestMs;
    }
  }
}
