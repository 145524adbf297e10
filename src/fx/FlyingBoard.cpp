// The flying objects of the board: chip ghosts, flying tiles and debris.
#include <cmath>

#include "core/FrameClock.h"
#include "board/Chip.h"
#include "board/Level.h"
#include "board/Tile.h"
#include "fx/Flying.h"
#include "fx/ParticleGenerators.h"
#include "fx/Path.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

FxList<ChipGhost> ghostList;
FxList<FlyingTile> flyingTileList;
FxList<Debris> debrisList;

namespace {

// Casting to int cuts toward zero, so -1.7 becomes -1 rather than -2. Every object here is drawn
// at whole-pixel positions.
inline float trunc(float v) { return static_cast<float>(static_cast<int>(v)); }

// A null image draws nothing. This lets callers pass a chip's graphic without checking it first.
void drawAt(const plat::ImagePtr& img, float x, float y) {
  if (img) plat::gfx().drawImage(img, trunc(x), trunc(y), 0);
}

// A chip with no data gives a null image, which ChipGhost::draw and drawAt both skip.
plat::ImagePtr imageOf(const ChipDataPtr& cd) { return cd ? cd->gfx : nullptr; }

// Graphics state is shared, so the previous object may have left a scale, rotation, tint or alpha
// behind. This restores white, opaque, unscaled and unrotated drawing with the given blend.
void resetLook(plat::Graphics& g, plat::Blend blend) {
  g.setBlend(blend);
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  g.setScale(1, 1);
  g.setRotation(0);
}

// A chip that is still sitting on its cell and not on its way out.
bool onBoard(const Chip& ch) {
  // The cell must still point back at this very chip, so a chip that has been moved, swapped or
  // replaced fails the test, as does one in either destroy state.
  return ch.tile && ch.tile->chip.get() == &ch && ch.state != "DESTROY" &&
         ch.state != "DESTROY-CHAIN";
}

}  // namespace


// ================================================================= ghosts

ChipGhostPtr createChipGhost(const Chip& chip) {
  // The ghost copies the chip's image, position, alpha and horizontal scale, with the current and
  // d- values equal. It stays still until moveTo is called, and with matchCount left at 0 its
  // arrival gives no bonus.
  auto f = std::make_shared<ChipGhost>();
  f->img = imageOf(chip.cd);
  f->x = chip.screenX;
  f->y = chip.screenY;
  f->a = f->da = chip.a;
  f->s = f->ds = chip.sx;
  ghostList.add(f);
  return f;
}

// The flight starts from wherever the ghost is now and ends on the corner of the given rectangle.
void ChipGhost::moveTo(const Rect& dim, const std::shared_ptr<Chip>& chip) {
  x1 = x;
  y1 = y;
  x2 = dim.x;
  y2 = dim.y;
  // Control at the end: a straight line that slows down as it arrives.
  mx = x2;
  my = y2;
  dChip = chip;
  per = 0;
  moving = true;
}

void ChipGhost::update() {
  if (moving) updateMove();
}

void ChipGhost::updateMove() {
  // At delta 1 the step is 0.05, so the flight takes 20 updates. The twentieth sum lands within
  // 1e-4 of 1 and advancePer snaps it to exactly 1.
  per = fx::advancePer(per, 0.05f * delta);
  x = fx::bezier(x1, mx, x2, per);
  y = fx::bezier(y1, my, y2, per);
  // A ghost is removed on the update it arrives, and it credits its target only if it carries a
  // positive match count.
  if (per >= 1) {
    if (matchCount > 0) giveBonus(matchCount);
    destroy();
  }
}

void ChipGhost::giveBonus(int n) {
  auto ch = dChip.lock();
  // The target may have been blasted or carried off while the ghost flew.
  if (!ch || !onBoard(*ch)) return;
  // A chip that already has a target chip gets no bonus from the ghost.
  if (ch->targetChip) return;
  // The effect goes through the installed FlightTargets, so this file never changes the chip
  // itself.
  flightTargets().ghostArrived(*ch, n);
}

// Alpha, blend, scale and rotation are left set after the draw. drawGhosts puts back only scale
// and rotation once all ghosts are drawn.
void ChipGhost::draw() {
  if (!img) return;
  auto& g = plat::gfx();
  g.setAlpha(a);
  g.setBlend(static_cast<plat::Blend>(blend));
  g.setScale(s, s);
  g.setRotation(r);
  drawAt(img, x, y);
}

void ChipGhost::destroy() {
  if (list) list->remove(this);
}

void updateGhosts() {
  ghostList.forEach([](ChipGhost& f) { f.update(); });
}

void drawGhosts() {
  ghostList.forEach([](ChipGhost& f) { f.draw(); });
  plat::gfx().setScale(1, 1);
  plat::gfx().setRotation(0);
}

// ================================================================= flying tiles

FlyingTilePtr createFlyingTile(Tile* tile) {
  // The shared pointer is stored on the cell, and endFly later compares against it before letting
  // go. The start rotation is a random whole degree from 0 to 360. startTime stays 0 and the path
  // is all zeros until one of the set functions is called.
  auto f = std::make_shared<FlyingTile>();
  f->tile = tile;
  if (tile) tile->_flyingTile = f;
  f->rot = static_cast<float>(plat::randInt(0, 360));
  flyingTileList.add(f);
  return f;
}

namespace {
// A null cell, or a cell without dim, counts as position 0.
float cellX(const Tile* t) { return t && t->dim ? t->dim->x : 0.f; }
float cellY(const Tile* t) { return t && t->dim ? t->dim->y : 0.f; }
}  // namespace

// The offset is taken from the cell's own corner, so (0, -300) starts the tile 300 px straight
// above its cell.
void FlyingTile::setFlyInSimple(float dx, float dy) { setFlyInSimple1(cellX(tile) + dx, cellY(tile) + dy); }

void FlyingTile::setFlyInSimple1(float px, float py) {
  x1 = px;
  y1 = py;
  x2 = cellX(tile);
  y2 = cellY(tile);
  // The halves are always added, whichever side the start lies on.
  mx = x1 + std::fabs(x2 - x1) / 2;
  my = y1 + std::fabs(y2 - y1) / 2;
  x = x1;
  y = y1;
  per = 0;
  reverse = 0;
}

// With the control point at (start x, cell y), the curve leaves its start heading straight up or
// down and bends toward the cell at the end.
void FlyingTile::setFlyInSimple2(float px, float py) {
  x1 = px;
  y1 = py;
  x2 = cellX(tile);
  y2 = cellY(tile);
  mx = px;
  my = y2;
  x = x1;
  y = y1;
  per = 0;
  reverse = 0;
}

// The control point sits at (end x, start y), so the path sets off level and curves toward the
// end. This function does not reset per: callers set it first, because countPosition reads it
// straight away.
void FlyingTile::setFlyingRoute(float ax1, float ay1, float ax2, float ay2) {
  x1 = ax1;
  y1 = ay1;
  x2 = ax2;
  y2 = ay2;
  mx = ax2;
  my = ay1;
  countPosition();
}

// per and reverse are set before the route is built, so countPosition places the tile on its start
// point.
void FlyingTile::setFlyingIn(float px, float py) {
  per = 0;
  reverse = 0;
  setFlyingRoute(px, py, cellX(tile), cellY(tile));
}

void FlyingTile::setFlyingOut(float px, float py) {
  per = 0;
  // reverse = 1 makes draw fade the tile out as it flies, instead of fading it in.
  reverse = 1;
  setFlyingRoute(cellX(tile), cellY(tile), px, py);
}

void FlyingTile::update() {
  // Before startTime the tile neither moves nor sets begun. draw shows it through drawWhen in the
  // meantime.
  if (plat::millisecs() < startTime) return;
  begun = 1;
  // At speed 0.01 and delta 1, per reaches 1 on the 100th update and endFly runs on the 101st.
  const bool wasDone = per >= 1;
  per = fx::advancePer(per, speed * delta);
  if (per >= 1) {
    per = 1;
    // The end point is shown for one frame before the cell takes over.
    if (wasDone) {
      endFly();
      return;
    }
  }
  countPosition();
}

void FlyingTile::countPosition() {
  // per advances evenly, but the position follows its eased value, so the tile slows as it nears
  // its end point.
  const float t = fx::easeOut(per);
  x = fx::bezier(x1, mx, x2, t);
  y = fx::bezier(y1, my, y2, t);
}

void FlyingTile::endFly() {
  // The link is dropped only if it still points at this object. A newer flying tile or debris
  // marker on the same cell survives.
  if (tile && tile->_flyingTile.get() == this) tile->_flyingTile.reset();
  if (list) list->remove(this);
}

// Only tiles with drawWhenBeforeTime set to 1 show anything before their start. They are drawn
// opaque and unrotated at their start point.
void FlyingTile::drawWhen() {
  if (drawWhenBeforeTime != 1 || !tile) return;
  auto& g = plat::gfx();
  resetLook(g, plat::Blend::Alpha);
  if (tile->td) tile->td->draw(trunc(x), trunc(y), 0, 0);
  auto ch = tile->chip;
  if (ch && ch->cd) {
    // The shadow is the chip tinted black at 40% alpha, 2 px down and right, drawn before the chip
    // itself.
    g.setColour(0, 0, 0);
    g.setAlpha(0.4f);
    drawAt(ch->cd->gfx, x + 2, y + 2);
    g.setColour(255, 255, 255);
    g.setAlpha(1);
    drawAt(ch->cd->gfx, x, y);
  }
}

void FlyingTile::draw() {
  if (!tile) return;
  if (plat::millisecs() < startTime) {
    drawWhen();
    return;
  }
  auto& g = plat::gfx();
  const float e = fx::easeOut(per);
  // d is the eased progress when flying in and its complement when flying out, so alpha runs 0 to
  // 1 on the way in and 1 to 0 on the way out.
  const float d = reverse == 0 ? e : 1 - e;
  resetLook(g, plat::Blend::Alpha);
  g.setAlpha(d);
  // The tile turns from its random rot at d = 0 to 360 at d = 1, which looks upright. With rot =
  // 90 and d = 0.5 it stands at 225.
  g.setRotation(rotate == 1 ? (1 - d) * rot + d * 360 : 0);
  if (tile->td) tile->td->draw(trunc(x), trunc(y), 0, 0);
  // The chip turns the other way and arrives upright.
  g.setRotation(rotate == 1 ? (1 - d) * rot + (1 - d) * 360 : 0);
  auto ch = tile->chip;
  if (ch && ch->cd) {
    g.setColour(0, 0, 0);
    g.setAlpha(0.4f * d);
    drawAt(ch->cd->gfx, x + 2, y + 2);
    g.setColour(255, 255, 255);
    g.setAlpha(d);
    drawAt(ch->cd->gfx, x, y);
  }
  g.setRotation(0);
}

void updateFlyingTiles() {
  flyingTileList.forEach([](FlyingTile& f) { f.update(); });
}

void drawFlyingTiles() {
  flyingTileList.forEach([](FlyingTile& f) { f.draw(); });
}

// Links are cleared by comparing shared pointers, so a cell held by a debris marker or a newer
// flight is left as it is.
void dropFlyingTiles() {
  for (auto& f : flyingTileList.members())
    if (f->tile && f->tile->_flyingTile == f) f->tile->_flyingTile.reset();
  flyingTileList.clear();
}

// ================================================================= debris

namespace {
// Position comes from the cell's corner. Debris::update waits until time, which is now plus delay
// in milliseconds.
DebrisPtr newDebris(Tile* tile, int delay) {
  auto o = std::make_shared<Debris>();
  o->x = cellX(tile);
  o->y = cellY(tile);
  o->time = plat::millisecs() + delay;
  return o;
}

}  // namespace

DebrisPtr generateDebris(Tile* tile, int delay) {
  auto o = newDebris(tile, delay);
  o->chip = tile ? tile->chip : nullptr;
  o->tile = tile;
  // A marker only: the cell stops drawing itself and its chip, the debris
  // draws them instead.
  if (tile) {
    // The marker is never added to a list, so its list stays null. releaseLinks, randomizeAll and
    // dropDebris use that null to tell markers from real flying tiles.
    auto mark = std::make_shared<FlyingTile>();
    mark->tile = tile;
    tile->_flyingTile = mark;
  }
  // The piece drifts sideways at -1 to 1 px per delta unit, starts with no vertical speed and
  // falls under a gravity of 1.
  o->ax = plat::randFloat(-1, 1);
  o->ay = 0;
  o->speedUp = 1;
  debrisList.add(o);
  return o;
}

DebrisPtr generateDebrisVanish(Tile* tile, int delay) {
  auto o = newDebris(tile, delay);
  o->chip = tile ? tile->chip : nullptr;
  o->tile = tile;
  // The chip leaves the cell at once. doNotReplace keeps randomizeAll from refilling the cell
  // afterward.
  if (tile) tile->setChip(nullptr);
  o->ax = plat::randFloat(-1, 1);
  o->ay = 0;
  o->speedUp = 1;
  o->doNotReplace = 1;
  debrisList.add(o);
  return o;
}

// No cell is stored, so this debris draws no cell and randomizeAll skips it. The chip is hidden
// with alpha 0 and linked back to the debris while a copy falls under a gentler gravity of 0.7.
DebrisPtr generateDebrisChip(Tile* tile, int delay) {
  auto o = newDebris(tile, delay);
  o->chip = tile ? tile->chip : nullptr;
  if (o->chip) {
    o->chip->ownDebris = o;
    o->chip->a = 0;
  }
  o->ax = plat::randFloat(-1, 1);
  o->ay = 0;
  o->speedUp = 0.7f;
  debrisList.add(o);
  return o;
}

DebrisPtr generateDebrisReplace(Tile* tile, const ChipDataPtr& kind) {
  auto o = newDebris(tile, 0);
  const float cx = cellX(tile), cy = cellY(tile);
  // The new look enters from above the screen on the nearer side: a cell at x 600 starts it at
  // (1070, -70). The control point at (cell x, -70) keeps it along the top before it drops in.
  o->x1 = cx > 512 ? 1070.f : -50.f;
  o->y1 = -70;
  o->x2 = cx;
  o->y2 = cy;
  o->mx = cx;
  o->my = -70;
  o->x = o->x1;
  o->y = o->y1;
  o->chipData = kind;
  o->tile = tile;
  o->ax = plat::randFloat(-1, 1);
  o->speedUp = 0.3f;
  o->dy = cy;
  debrisList.add(o);
  // A second debris carries the old look away and hides the chip. The chip reappears only when the
  // replacement arrives.
  generateDebrisChip(tile, 0);
  return o;
}

// The piece falls from its cell until it is 42 px below the cell's corner. It then swoops to (962,
// 72) through a random control point left of the screen and below it. speed 0.5 halves the swoop
// step, so the swoop takes 80 updates at delta 1.
DebrisPtr generateDebrisDown(Tile* tile, int delay) {
  auto o = newDebris(tile, delay);
  o->chip = tile ? tile->chip : nullptr;
  o->tile = tile;
  o->ax = 0;
  o->ay = 1;
  o->speedUp = 5;
  o->specChip = 1;
  o->speed = 0.5f;
  o->x1 = cellX(tile);
  o->y1 = cellY(tile) + 42;
  o->x2 = 962;
  o->y2 = 72;
  o->mx = static_cast<float>(plat::randInt(-250, 0));
  o->my = static_cast<float>(plat::randInt(840, 900));
  debrisList.add(o);
  return o;
}

void Debris::update() {
  // A finished piece stays in the list, and is still drawn, until every debris has finished.
  if (plat::millisecs() < time || finish) return;
  // A replacement is recognised by its chip data before the specChip test is made. Anything else
  // is a plain falling piece.
  if (chipData) {
    updateReplace();
  } else if (specChip == 1) {
    updateSpecChip();
  } else {
    x += ax * delta;
    y += ay * delta;
    ay += speedUp * delta;
    // Only plain pieces ever set finish. While a replacement or swooping piece lives, updateDebris
    // never refills the board.
    if (y > 800) finish = 1;
  }
}

void Debris::updateReplace() {
  // At delta 1 the step is 0.02, so the new look lands after 50 updates, easing in.
  per = fx::advancePer(per, 0.02f * delta);
  const float t = fx::easeOut(per);
  x = fx::bezier(x1, mx, x2, t);
  y = fx::bezier(y1, my, y2, t);
  if (per >= 1) {
    // The chip read here is the one on the cell at arrival, which may not be the one present when
    // the replacement was made.
    auto ch = tile ? tile->chip : nullptr;
    if (ch) {
      ch->cd = chipData;
      ch->a = 1;
      // The old look falling away is another debris; the chip draws itself
      // again from now on.
      ch->ownDebris.reset();
    }
    destroy();
  }
}

void Debris::updateSpecChip() {
  generate1();
  if (faza == 0)
    updatePhase0();
  else
    updatePhase1();
}

void Debris::updatePhase0() {
  x += ax * delta;
  y += ay * delta;
  ay += speedUp * delta;
  // Starting with ay = 1 and a gravity of 5, y runs 1, 7, 18, 34, 55 at delta 1, so the fall
  // passes 42 on the fifth update. Snapping y to y1 starts the swoop on its own first point, with
  // no jump.
  if (y > y1) {
    y = y1;
    faza = 1;
    releaseLinks();
  }
}

void Debris::updatePhase1() {
  // per is untouched during the fall, so the swoop starts from 0.
  per = fx::advancePer(per, 0.025f * delta * speed);
  x = fx::bezier(x1, mx, x2, per);
  y = fx::bezier(y1, my, y2, per);
  if (per >= 1) destroy();
}

// partTime limits the trail to one batch per 20 ms. Each batch makes six yellow and six white
// particles within 25 px.
void Debris::generate1() {
  const int now = plat::millisecs();
  if (now <= partTime) return;
  partTime = now + 20;
  for (int i = 1; i <= 6; ++i) {
    const int v = plat::randInt(200, 255);
    generateLongBurstParticle(static_cast<int>(x + plat::randInt(-25, 25)),
                              static_cast<int>(y + plat::randInt(-25, 25)), Colour{v, v, 0}, i * 10);
    generateLongBurstParticle(static_cast<int>(x + plat::randInt(-25, 25)),
                              static_cast<int>(y + plat::randInt(-25, 25)), Colour{255, 255, 255},
                              i * 10);
  }
}

// The arrival burst is 180 short particles at once: yellow, green and orange, 60 of each.
void Debris::generate() {
  auto around = [this](float c) { return static_cast<int>(c + plat::randInt(-25, 25)); };
  for (int i = 1; i <= 60; ++i) {
    int v = plat::randInt(200, 255);
    generateShortBurstParticle(around(x), around(y), Colour{v, v, 0}, i * 10);
    v = plat::randInt(200, 255);
    generateShortBurstParticle(around(x), around(y), Colour{static_cast<int>(0.1f * v), v, 0}, i * 10);
    v = plat::randInt(200, 255);
    generateShortBurstParticle(around(x), around(y),
                               Colour{v, static_cast<int>(0.5f * v), static_cast<int>(0.1f * v)},
                               i * 10);
  }
}

void Debris::releaseLinks() {
  if (tile && tile->_flyingTile && !tile->_flyingTile->list) tile->_flyingTile.reset();
  if (specChip == 1) {
    // The piece has left its cell; the cell may take a new chip.
    if (tile && chip && tile->chip == chip) tile->setChip(nullptr);
    tile = nullptr;
  }
  if (chip && chip->ownDebris.get() == this) chip->ownDebris.reset();
}

void Debris::destroy() {
  // An object whose list is null does nothing here. The credit and burst below can only follow a
  // removal from the list.
  if (!list) return;
  list->remove(this);
  if (chip && chip->ownDebris.get() == this) chip->ownDebris.reset();
  // Only swooping pieces credit a collected piece and burst on arrival.
  if (specChip == 1) {
    releaseLinks();
    generate();
    flightTargets().pieceCollected();
  }
}

void Debris::draw() {
  auto& g = plat::gfx();
  // The cell is drawn under the piece only while the cell's flying-tile link is set. A vanishing
  // piece creates no marker, so it does not draw the cell.
  if (tile && tile->_flyingTile) tile->drawOnlyTile(0, drawTilesShadow);
  resetLook(g, plat::Blend::Alpha);
  if (chip && chip->cd) {
    const auto& img = chip->cd->gfx;
    // A puzzle chip grows during its swoop, from scale 1 to scale 2 on arrival.
    if (chip->cd->puzzleChip && faza == 1) g.setScale(1 + per, 1 + per);
    // A piece still waiting for its start is drawn without its shadow. The shadow is black at 50%
    // alpha, 4 px down and right.
    if (plat::millisecs() >= time) {
      g.setColour(0, 0, 0);
      g.setAlpha(0.5f);
      drawAt(img, x + 4, y + 4);
    }
    g.setColour(255, 255, 255);
    g.setAlpha(1);
    drawAt(img, x, y);
    g.setScale(1, 1);
  }
  if (chipData) {
    g.setColour(255, 255, 255);
    g.setAlpha(1);
    drawAt(chipData->gfx, x, y);
  }
}

void Debris::randomizeAll() {
  for (auto& o : debrisList.members()) {
    // Swooping, vanishing and chip-only debris are skipped, as are cells whose kindId is 0.
    if (o->specChip || o->doNotReplace || !o->tile) continue;
    Tile* t = o->tile;
    if (t->kindId() == 0) continue;
    // With the marker gone, the cell draws itself again.
    if (t->_flyingTile && !t->_flyingTile->list) t->_flyingTile.reset();
    // A chip that came into the cell meanwhile keeps it.
    if (t->chip && t->chip != o->chip) continue;
    // The old chip fell off the screen; the cell is free for a new one.
    t->setChip(nullptr);
    t->randomMyChip();
    if (t->chip && t->chip != o->chip) {
      t->chip->setState("MOVE-SHOW-2");
      // With r = 3 and c = 4 the offset is -524.
      t->chip->adY = -500.f - 2.f * t->r * t->c;
    }
  }
  // All debris is dropped here, not only the entries refilled above.
  dropDebris();
}

void updateDebris() {
  int inFlight = 0;
  debrisList.forEach([&inFlight](Debris& o) {
    o.update();
    // The count is taken after the update, so a piece removed on this frame no longer counts.
    if (o.specChip == 1 && o.list) ++inFlight;
  });
  if (inFlight > 0) flightTargets().piecesInFlight(inFlight);
  // An empty list counts as all finished, so randomizeAll runs on it and only clears an already
  // empty list.
  bool allFinished = true;
  for (auto& o : debrisList.members())
    if (!o->finish) allFinished = false;
  if (allFinished) Debris::randomizeAll();
}

void drawDebris() {
  debrisList.forEach([](Debris& o) { o.draw(); });
}

void dropDebris() {
  for (auto& o : debrisList.members()) {
    // Only unlisted markers are cleared. A real flying tile on the same cell keeps its link.
    if (o->tile && o->tile->_flyingTile && !o->tile->_flyingTile->list) o->tile->_flyingTile.reset();
    if (o->chip && o->chip->ownDebris == o) o->chip->ownDebris.reset();
  }
  debrisList.clear();
}

void settleAllDebris() {
  for (auto& o : debrisList.members()) {
    // A replacement applies its kind to whatever chip is on the cell now, as if it had landed.
    if (o->chipData) {
      auto ch = o->tile ? o->tile->chip : nullptr;
      if (ch) {
        ch->cd = o->chipData;
        ch->a = 1;
        ch->ownDebris.reset();
      }
    }
    if (o->specChip == 1) {
      // A swooping piece is credited here with no particle burst.
      o->releaseLinks();
      flightTargets().pieceCollected();
    }
    // A chip hidden by chip-only debris is made visible again, since nothing will bring its alpha
    // back later.
    if (o->chip && o->chip->ownDebris == o) {
      o->chip->ownDebris.reset();
      o->chip->a = 1;
    }
  }
  dropDebris();
}
