// The play screen's side of the six power-ups: the panel buttons, the
// targeting modes with their cursors and highlights, and the hand-over to
// the controller, which does the work on the board.
#include <algorithm>
#include <cmath>

#include "board/Level.h"
#include "fx/ParticleGenerators.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "screens/PlayScreen.h"
#include "campaign/Profile.h"

namespace {

float sinDeg(float d) { return std::sin(d * static_cast<float>(M_PI) / 180.f); }

// A tile whose kindId is 0 takes no mark and no tool.
bool realTile(const Tile* t) { return t && t->kindId() != 0; }

}  // namespace

void PlayScreen::preparePowerUps() {
  Profile* p = profile();
  // Without a profile the controller gets no power-ups and the panel counts none open.
  if (!p) {
    boardController->setPowerUps(nullptr);
    openPowerUpShare = 0;
    return;
  }
  p->checkPowerUps();
  // The controller is handed the profile's own power-up array, so the state it changes is the
  // profile's.
  boardController->setPowerUps(&p->powerUp);
  boardController->profileLevelNumber = p->levelNumber;
  int open = 0;
  // A locked slot is forced inactive and its button greyed. An unlocked button mirrors whether its
  // power-up is active.
  for (int n = 1; n <= 6; ++n) {
    PowerUp& pu = p->powerUp[static_cast<size_t>(n - 1)];
    auto b = bonusButton(n);
    if (pu.unlocked) {
      ++open;
      if (b) b->setState(1, pu.active ? 1 : 0);
    } else {
      pu.active = 0;
      if (b) b->setState(1, 0);
    }
  }
  // Example: 4 unlocked slots give an openPowerUpShare of 4/6, about 0.667.
  openPowerUpShare = static_cast<float>(open) / 6.f;
}

void PlayScreen::resetPowerUps() {
  // Every power-up loses its active flag and its data; without a profile nothing happens.
  if (Profile* p = profile())
    for (auto& pu : p->powerUp) {
      pu.active = 0;
      pu.data = 0;
    }
}

Rect PlayScreen::getPowerUpDim(int n) const {
  Rect d;
  // With no placed button for slot n, the Rect stays as its default construction leaves it.
  if (auto b = bonusButton(n); b && b->dim) {
    d.x = b->dim->x;
    d.y = b->dim->y;
  }
  return d;
}

// ----------------------------------------------------------------- buttons

void PlayScreen::useBonus(int k) {
  // One random removal at a time: its sparkle is still hopping.
  if (!boardController->randomRemoval.empty()) return;
  // Slots 1, 2, 5 and 6 only choose a targeting mode, and 3 and 4 act at once. Any other k is
  // ignored.
  switch (k) {
    case 1: usePowerUpHammer(); break;
    case 2: usePowerUpBomb(); break;
    case 3: usePowerUpRandomRemoval(); break;
    case 4: usePowerUpShuffle(); break;
    case 5: usePowerUpSwapSome(); break;
    case 6: usePowerUpVanishColour(); break;
    default: break;
  }
}

// Pressing the chosen tool's button again drops the tool, and pressing another one switches to it.
void PlayScreen::usePowerUpHammer() { aimTool = aimTool == AimTool::Hammer ? AimTool::None : AimTool::Hammer; }
void PlayScreen::usePowerUpBomb() { aimTool = aimTool == AimTool::CrossFire ? AimTool::None : AimTool::CrossFire; }
void PlayScreen::usePowerUpVanishColour() { aimTool = aimTool == AimTool::VanishColour ? AimTool::None : AimTool::VanishColour; }
void PlayScreen::usePowerUpSwapSome() { aimTool = aimTool == AimTool::SwapSome ? AimTool::None : AimTool::SwapSome; }

namespace {

// After a power-up acted: its button greys out and the use is counted.
void usedPowerUp(PlayScreen& g, int slot) {
  // The tool is dropped, the use counted in bonusUse[slot-1] and the button greyed. Both presses
  // are cleared so that the click that used the power-up reaches nothing else this frame.
  g.aimTool = AimTool::None;
  g.bonusUse[slot - 1] += 1;
  if (auto b = g.bonusButton(slot)) b->setState(1, 0);
  Mouse& m = mouse();
  m.leftPressed = m.rightPressed = 0;
}

}  // namespace

void PlayScreen::usePowerUpRandomRemoval() {
  // Random removal and shuffle need no target. They count as used only when the controller accepts
  // them.
  if (boardController->usePowerUp(3, nullptr)) usedPowerUp(*this, 3);
}

void PlayScreen::usePowerUpShuffle() {
  if (boardController->usePowerUp(4, nullptr)) usedPowerUp(*this, 4);
}

// ----------------------------------------------------------------- aiming

void PlayScreen::updateTileOverClear() {
  if (!level) return;
  // Every mark is cleared each frame before the aim marks the tiles again.
  for (auto& t : level->tile)
    if (t) t->marked = 0;
}

void PlayScreen::updateTileOver(Tile* tile) {
  if (!realTile(tile)) return;
  // In match type 0 a chained tile takes no mark.
  if (tile->chain && boardController->matchType == 0) return;
  tile->marked = 1;
}

void PlayScreen::updateTileOverCrossfire(Tile* tile) {
  if (!realTile(tile)) return;
  // Each tile the controller lists for the cross at this row and column goes through
  // updateTileOver, so it gets the same filter.
  for (Tile* t : boardController->createTilesListForCrossFireX(tile->r, tile->c)) updateTileOver(t);
}

void PlayScreen::updateTileVanish(Tile* tile) {
  // Only a chip whose data is proper() starts the colour aim.
  if (!realTile(tile) || !tile->chip || !tile->chip->cd || !tile->chip->cd->proper()) return;
  // vanishList is rebuilt every frame from the controller's chips that share this chip's data id.
  vanishList = boardController->getAllChipsLikeThisById(tile->chip->cd->id);
  const int now = plat::millisecs();
  // Sparkles come at most once per 20 ms. Each burst puts one spark, white or red at random,
  // within 5 pixels of each matching chip's centre.
  if (now < vanishPartTime) return;
  vanishPartTime = now + 20;
  for (auto& ch : vanishList) {
    if (!ch->tile) continue;
    const Colour rgb = plat::randInt(0, 1) ? newColour(255, 255, 255) : newColour(255, 60, 60);
    generateSparkParticle(static_cast<int>(ch->tile->cx()) + plat::randInt(-5, 5),
                          static_cast<int>(ch->tile->cy()) + plat::randInt(-5, 5), rgb);
  }
}

void PlayScreen::updateAimTool() {
  // Any marks or vanish highlight left from last frame are cleared before anything else.
  vanishList.clear();
  updateTileOverClear();
  Profile* p = profile();
  const bool playing = state == PlayState::Playing;
  Mouse& m = mouse();
  // A right press uses an active hammer (slot 1, index 0) on the tile under the pointer at once,
  // whether or not a tool is chosen.
  if (playing && p && m.rightPressed && p->powerUp[0].active) {
    Tile* t = boardController->tileUnderPointer();
    updateTileOver(t);
    useHammerUnderPointer(t);
    return;
  }
  // The tools aim only while the state is Playing.
  if (aimTool == AimTool::None || !playing) return;
  Tile* over = boardController->overTile;
  // Each tool first marks what it would hit under overTile. It then tries to act if that tile
  // holds a chip, which happens only on a left press.
  switch (aimTool) {
    case AimTool::Hammer:
      updateTileOver(over);
      if (over && over->chip) useHammerOnTile(over);
      break;
    case AimTool::CrossFire:
      updateTileOverCrossfire(over);
      if (over && over->chip) useCrossFireOnTile(over);
      break;
    case AimTool::VanishColour:
      updateTileVanish(over);
      if (over && over->chip) useVanishOnTile(over);
      break;
    case AimTool::SwapSome:
      updateTileOver(over);
      if (over && over->chip) useSwapOnTile(over);
      break;
    default: break;
  }
}

namespace {

// The aimed power-ups act on the press of the left button.
bool aimedUse(PlayScreen& g, int slot, Tile* tile) {
  // An aimed power-up acts only on a left press over a tile.
  if (!mouse().leftPressed || !tile) return false;
  if (!g.boardController->usePowerUp(slot, tile)) {
    // A refused click (a piece, a bonus for the swap-in, a busy board) is
    // used up: it must not also reach the board. The sound alone was easy
    // to miss, so the tool shakes as well.
    mouse().leftPressed = 0;
    g.refusedAim.start(plat::millisecs());
    return false;
  }
  usedPowerUp(g, slot);
  return true;
}

}  // namespace

void PlayScreen::useHammerOnTile(Tile* tile) { aimedUse(*this, 1, tile); }

void PlayScreen::useHammerUnderPointer(Tile* tile) {
  if (!tile) return;
  // The right press is consumed whether or not the hammer was accepted.
  if (boardController->usePowerUp(1, tile)) usedPowerUp(*this, 1);
  mouse().rightPressed = 0;
}

void PlayScreen::useCrossFireOnTile(Tile* tile) { aimedUse(*this, 2, tile); }
void PlayScreen::useVanishOnTile(Tile* tile) { aimedUse(*this, 6, tile); }
void PlayScreen::useSwapOnTile(Tile* tile) { aimedUse(*this, 5, tile); }

// ----------------------------------------------------------------- feedback

void PlayScreen::updatePowerUpOutline() {
  powerUpOutlineAlpha = easeToward(powerUpOutlineAlpha, powerUpOutlineAlphaTarget, 0.05f * delta);
  // Once the alpha reaches its target, the target flips between 0 and 1, so the outline keeps
  // pulsing.
  if (powerUpOutlineAlpha == powerUpOutlineAlphaTarget) powerUpOutlineAlphaTarget = powerUpOutlineAlphaTarget == 0 ? 1.f : 0.f;
}

void PlayScreen::drawPowerUpOutline() {
  // Only the four aimed tools have an outline, drawn on their own slot's button.
  int slot = 0;
  switch (aimTool) {
    case AimTool::Hammer: slot = 1; break;
    case AimTool::CrossFire: slot = 2; break;
    case AimTool::SwapSome: slot = 5; break;
    case AimTool::VanishColour: slot = 6; break;
    default: return;
  }
  auto b = bonusButton(slot);
  if (!b || !b->dim || !powerUpOutline) return;
  auto& g = plat::gfx();
  // sin(90 * alpha) drives both the outline's alpha and its scale, which swings from 0.95 to 1.05.
  const float s = sinDeg(90 * powerUpOutlineAlpha);
  g.setBlend(plat::Blend::Additive);
  g.setColour(255, 255, 255);
  g.setRotation(0);
  g.setAlpha(s);
  g.setScale(0.95f + 0.1f * s, 0.95f + 0.1f * s);
  g.drawImage(powerUpOutline, b->dim->x, b->dim->y);
  g.setScale(1, 1);
  g.setBlend(plat::Blend::Alpha);
  g.setAlpha(1);
}

void PlayScreen::restorePointer() {
  // A value below zero means no pointer state is saved.
  if (savedPointer_ < 0) return;
  mouse()._v = savedPointer_;
  savedPointer_ = -1;
}

void PlayScreen::drawPowerUpImages() {
  plat::ImagePtr cur;
  switch (aimTool) {
    case AimTool::Hammer: cur = hammerIcon; break;
    case AimTool::CrossFire: cur = scissorsIcon; break;
    case AimTool::VanishColour: cur = needleIcon; break;
    case AimTool::SwapSome: cur = wandIcon; break;
    default: break;
  }
  Mouse& m = mouse();
  if (!cur) return;
  // The tool replaces the paw for this frame's presentation.
  if (savedPointer_ < 0) savedPointer_ = m._v;
  m._v = 0;
  auto& g = plat::gfx();
  g.setBlend(plat::Blend::Alpha);
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  g.setScale(1, 1);
  g.setRotation(0);
  // The cursor is offset sideways by the refused-aim shake.
  g.drawImage(cur, static_cast<float>(m.x) + refusedAim.offset(plat::millisecs()), static_cast<float>(m.y));
}
