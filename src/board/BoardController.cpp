/*
 * Runs one match-three board: each frame `update` advances the cells, swaps in flight, falling
 * chips, the hover cell and the effects, in a fixed order. Player input goes through
 * `controlGame`, which picks the swap, chain or group handler by `matchType`. A match destroys
 * chips, gives resources and, at or above the mode's threshold, sends ghosts through the effects
 * object, which calls back into `landGhost` to turn the chip they reach into a bonus. `setLevel`
 * must come before any frame; it resets the swap lists, selection and removal queue that the
 * handlers share. The host, effects and power-up pointers fall back to the controller's own
 * instances, so they are never null.
 */
#include "board/BoardController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_set>

#include "core/StartState.h"
#include "core/FrameClock.h"
#include "board/MoveSearch.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace {

// Case-folds through `unsigned char`, since passing a negative `char` to `toupper` is undefined;
// level and chip type names are compared in upper case so their spelling case in data does not
// matter.
std::string upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

// A cell of kind 0 counts as no cell: it is never refilled, never a power-up target and never
// yields a chip to queries.
bool real(const Tile* t) { return t && t->kindId() != 0; }

// Still in its cell and still the board's: not on its way out, not carried
// off by debris.
bool onBoard(const Chip* ch) {
  // The back-reference test matters: after a swap or fall the chip's `tile` is repointed, so a
  // chip whose old cell no longer holds it fails here.
  return ch && ch->tile && ch->tile->chip.get() == ch && ch->state != "DESTROY" && ch->state != kDebrisState;
}

// A hit was consumed: the same press must not act twice.
void flushHits() {
  // Clearing the shared mouse flags means any handler later in the same frame sees no press.
  mouse().leftPressed = 0;
  mouse().rightPressed = 0;
}

bool contains(const ChipList& l, const Chip* ch) {
  return std::any_of(l.begin(), l.end(), [&](const ChipPtr& p) { return p.get() == ch; });
}

}  // namespace

// ----------------------------------------------------------------- MatchInfo

void MatchInfo::update(int hintTime) {
  // The hint fades out early: with `hintTime` 10000, from millisecond 9501 the target `da` is 0
  // and `a` eases toward it at a rate scaled by the frame's `delta`.
  if (plat::millisecs() >= hintTime - 499) da = 0;
  a = easeToward(a, da, 0.05f * delta);
}

// ----------------------------------------------------------------- set-up

BoardController::BoardController() : host(&ownHost_), fx(nullptr), powerUps(&ownPowerUps_) {
  // With no effects object supplied, effects resolve at once through the owned `InstantEffects`;
  // `fx` is set here because the initialiser list leaves it null.
  ownFx_ = std::make_unique<InstantEffects>();
  fx = ownFx_.get();
  setEvents(this);
  // Power-ups are numbered 1 to 6 so that slot k in `usePowerUp` and `resourceArrived` reads entry
  // k-1.
  for (int i = 0; i < 6; ++i) ownPowerUps_[i].n = i + 1;
}

BoardController::~BoardController() = default;

// Null restores the owned default, so `host`, `fx` and `powerUps` can be dereferenced anywhere
// without checks.
void BoardController::setHost(BoardEvents* h) { host = h ? h : &ownHost_; }
void BoardController::setEffects(BoardEffects* e) { fx = e ? e : ownFx_.get(); }
void BoardController::setPowerUps(PowerUps* p) { powerUps = p ? p : &ownPowerUps_; }

void BoardController::setLevel(const std::shared_ptr<Level>& lvl) {
  // Effects in flight are dropped first, while the old level and its chips are still attached.
  fx->dropAll(*this);
  level = lvl;
  swapsList.clear();
  swapPairs.clear();
  selected.clear();
  randomRemoval.clear();
  _lastAdded = _lastChip = nullptr;
  pickedTile_ = overTile = overTileScratch = _lastOver = swapTile = nullptr;
  swapDim = nullptr;
  overGroup.clear();
  _overTile = nullptr;
  if (lvl) {
    const std::string m = upper(lvl->matchType);
    // A name that is none of the three leaves `matchType` as it was for the previous level.
    if (m == "SWAP") matchType = 0;
    else if (m == "CHAIN") matchType = 1;
    else if (m == "GROUP") matchType = 2;
    // The level's match log restarts here, so statistics never carry over when a level object is
    // reused.
    lvl->highestMatch = lvl->log_matchCount = lvl->log_matchedChips = lvl->log_lastTileBrakeTime = 0;
    // Each cell gets its level pointer back; `update` sets it again every frame as well.
    lvl->boardController = this;
    for (auto& t : lvl->tile)
      if (t) t->level = lvl.get();
  }
  swapsCount = 0;
  log_matches4 = log_matches5 = log_matches6 = log_matchesMore = 0;
  // Reset so the all-cells-cleared time is logged again for the new level.
  lastCellsReported = 0;
  for (auto& b : bonusList)
    if (b) b->repeatCount = 0;
  for (int& u : bonusUse) u = 0;
}

void BoardController::setLevelPosition(float x, float y) {
  if (level) level->setPosition(x, y);
}

// ----------------------------------------------------------------- the frame

void BoardController::update() {
  if (!level) return;
  Level& L = *level;
  // The bonus flags are rebuilt from the chips seen this frame.
  isBomb_ = isCrossFire_ = hasBiggerBomb_ = hasBiggerCrossFire_ = _isAnyBonus = 0;
  // Cells: their own frame, and what is left to collect on them.
  puzzles = 0;
  // Kind 2 cells add 1 and kind 3 cells add 2 to the count still to be collected; the count is
  // rebuilt from zero each frame.
  tilesToCollect = 0;
  for (auto& tp : L.tile) {
    Tile* t = tp.get();
    if (!t) continue;
    t->level = &L;
    t->update();
    if (t->chip && t->chip->cd && t->chip->cd->puzzleChip) ++puzzles;
    if (t->kindId() == 2) tilesToCollect += 1;
    if (t->kindId() == 3) tilesToCollect += 2;
  }
  // With cheats on, `_overTile` becomes the last cell whose centre is within 22 px of the pointer
  // on both axes.
  if (cheatsOn) {
    _overTile = nullptr;
    const float px = static_cast<float>(mouse().x), py = static_cast<float>(mouse().y);
    for (auto& tp : L.tile)
      if (tp && std::fabs(px - tp->cx()) <= 22 && std::fabs(py - tp->cy()) <= 22) _overTile = tp.get();
  }
  // A one-time latch: the first frame with nothing left to collect stores the level time, and
  // `setLevel` reopens it.
  if (tilesToCollect == 0 && lastCellsReported == 0) {
    lastCellsReported = 1;
    L.log_lastTileBrakeTime = host->levelTime();  // already in seconds
  }
  // Swaps in flight.
  updateTileSwaps();
  // Chips from the bottom row up, so a chip that lands frees the one above
  // in the same frame.
  for (int r = L.rows - 1; r >= 0; --r)
    for (int c = 0; c < L.cols; ++c) {
      // Rows are walked bottom to top so a chip that lands frees the cell above in the same pass.
      Tile* t = L.at(r, c);
      if (!t) continue;
      const std::string st = t->updateChip();
      if (t->chip && t->chip->cd) {
        const ChipData& cd = *t->chip->cd;
        const std::string typ = upper(cd.typ);
        if (typ == "CROSSFIRE") {
          isCrossFire_ = 1;
          if (cd.id != 101) hasBiggerCrossFire_ = 1;
        }
        if (typ == "BOMB") {
          isBomb_ = 1;
          if (cd.id != 104) hasBiggerBomb_ = 1;
        }
        if (!typ.empty()) _isAnyBonus = 1;
      }
      // A chip asking to fall drops straight when it can; otherwise `chipCanSideFallDown` tries a
      // side fall, and only when that also fails does the chip land.
      if (st == "CHECK-IF-CAN-FALL" && t->chip) {
        if (chipMayFallDownMore(L, r, c) && !t->chip->flying()) fallChip(r, c);
        else if (!chipCanSideFallDown(r, c)) t->chip->setState("LAND");
      }
      // A swap link outlives its swap only until the cell's chip is at rest.
      if (t->swap && (!t->chip || t->chip->state.empty())) t->swap = nullptr;
    }
  // The cell under the pointer, only while its chip is at rest.
  overTile = nullptr;
  for (auto& tp : L.tile) {
    Tile* t = tp.get();
    // Several cells may report the pointer; the last in board order wins.
    if (t && t->updateOver() && t->canBeOver()) overTile = t;
  }
  // A hover over an empty cell or a moving chip is discarded, so clicks only reach chips at rest.
  if (overTile && (!overTile->chip || overTile->chip->isMoving())) overTile = nullptr;
  // The border fades with the board.
  rAlpha = easeToward(rAlpha, dRAlpha, 0.05f * delta);
  // The border alpha is eased the same way as the hint, at 0.05 per unit of `delta`.
  L.setFrameAlpha(rAlpha);
  // Straight falls into cells emptied this frame.
  for (int r = 0; r < L.rows; ++r)
    for (int c = 0; c < L.cols; ++c)
      if (chipCanFallDown(r, c)) fallChip(r, c);
  // The hover picture's animation.
  overImgF += overImgAnimSpeed * delta;
  // The hover picture's frame counter wraps to 0 once past its last frame.
  if (overImgF > maxOverImgF) overImgF = 0;
  // Shuffle pairs are committed before the group highlight, so the highlight sees chips in their
  // new cells.
  updatePairs();
  updateChipsGroup();
  // Side falls come after the straight ones had their chance.
  for (int r = 0; r < L.rows; ++r)
    for (int c = 0; c < L.cols; ++c) chipCanSideFallDown(r, c);
  // Effects in flight, then the random removal they may start.
  fx->update(*this);
  // Effects update first because a power-up's queued removal runs only after effects of this frame
  // advance.
  updateRandomRemoval();
  updateFlashes();
  // Cheat: the sheen over the board at once.
  if (cheatsOn && plat::input().keyHit(plat::KEY_B)) sheenTime = plat::millisecs() - 10;
}

// Board flash cycle: the alpha rises to 1, `flashCount` counts each peak, the target drops to 0,
// and after a fall it rises again until two peaks; then the next cycle waits 40 s. Trace: count 0,
// peak (1), fall, rise, peak (2), fall, `flashTime` = now + 40000.
void BoardController::updateFlashes() {
  const int now = plat::millisecs();
  if (flashAlphaTarget > flashAlpha) {
    flashAlpha = easeToward(flashAlpha, flashAlphaTarget, 0.05f * delta);
    if (flashAlpha >= flashAlphaTarget) {
      flashAlphaTarget = 0;
      ++flashCount;
    }
  } else if (flashAlphaTarget < flashAlpha) {
    flashAlpha = easeToward(flashAlpha, flashAlphaTarget, 0.05f * delta);
    if (flashAlpha <= flashAlphaTarget) {
      if (flashCount < 2) flashAlphaTarget = 1;
      else flashTime = now + 40000;
    }
  }
  // When the wait ends, the flash toggles only if the bottom-right cell's sheen has not started;
  // otherwise it retries in 5 s. A started flash pushes `flashTime` 500 s ahead.
  if (flashTime != 0 && now > flashTime && level) {
    Tile* last = level->at(level->rows - 1, level->cols - 1);
    if (last && last->flashStarted == 0) {
      flashAlphaTarget = flashAlphaTarget == 0 ? 1.f : 0.f;
      flashCount = 0;
      flashTime = now + 500000;
    } else {
      flashTime = now + 5000;
    }
  }
  if (sheenTime != 0 && now > sheenTime && level) {
    sheenTime = now + 30000;
    // The sheen is rescheduled every 30 s but starts only while the board flash is fully idle.
    if (flashAlpha == 0 && flashAlphaTarget == 0) startSheen();
  }
}

void BoardController::startSheen() {
  if (!level) return;
  const int now = plat::millisecs();
  for (auto& t : level->tile) {
    if (!t) continue;
    // Delays grow with (r+1)·(c+1)·20 ms, so the sheen spreads from the top-left corner: cell
    // (2,3) starts after 3·4·20 = 240 ms.
    t->flashTime = now + (t->r + 1) * (t->c + 1) * 20;
    t->flashStarted = 1;
  }
}

void BoardController::cleanUpFlashes() {
  // Pushes the next board flash 20 s away while clearing every cell's flash.
  flashTime = plat::millisecs() + 20000;
  flashAlpha = flashAlphaTarget = 0;
  if (!level) return;
  for (auto& t : level->tile) {
    if (!t) continue;
    t->flashStarted = 0;
    t->flashAlpha = t->flashAlphaTarget = 0;
  }
}

int BoardController::controlGame(int locked) {
  // Only `controlSwap` can return nonzero, and only when a drag starts a swap.
  if (locked || !level) return 0;
  switch (matchType) {
    case 1: return controlChain();
    case 2: return controlClick();
    default: return controlSwap();
  }
}

int BoardController::nothingIsHappening() const {
  // Debris still falling counts as activity even when every chip on the board is idle.
  if (fx->debrisBusy()) return 0;
  if (!level) return 1;
  for (auto& t : level->tile)
    if (t && t->chip && !t->chip->doingNothing()) return 0;
  return 1;
}

bool BoardController::quiet() const {
  // Stricter than `nothingIsHappening`: swaps, shuffle flights, queued removals and flying ghosts
  // must all be finished too.
  if (!(nothingIsHappening() && swapsList.empty() && swapPairs.empty() && randomRemoval.empty() &&
        !fx->ghostsBusy()))
    return false;
  // In GROUP mode a landing chip does not count as moving, yet it may still
  // fall on: at rest means every chip in no state at all.
  // Nor is a board whose emptied cells are about to refill: an empty
  // creator makes a chip on the next frame, an idle chip over an empty cell
  // falls into it.
  if (level)
    for (auto& t : level->tile) {
      if (!t) continue;
      if (t->chip && !t->chip->state.empty()) return false;
      if (!t->chip && t->creator && real(t.get())) return false;
      // A chip that could still fall straight means the board will move next frame.
      if (chipCanFallDown(t->r, t->c)) return false;
    }
  return true;
}

// ----------------------------------------------------------------- falling

int BoardController::chipCanFallDown(int r, int c) const {
  // A chip on its shuffle flight still sits in its old cell: it must not fall.
  Tile* t = tileAt(r, c);
  // The `flying()` test is what keeps a shuffling chip from being pulled down while it still
  // occupies its old cell.
  return (t && t->chip && !t->chip->flying() && chipMayFallDown(*level, r, c)) ? 1 : 0;
}

void BoardController::fallChip(int r, int c) {
  Tile* t = tileAt(r, c);
  Tile* below = tileAt(r + 1, c);
  if (!t || !below || !t->chip) return;
  // The local shared pointer keeps the chip alive while the cell below takes it and the old cell
  // lets go.
  auto ch = t->chip;
  below->chip = ch;
  t->chipFallDown();
  ch->tile = below;
}

void BoardController::sideFallChip(int r, int c, int dir) {
  Tile* t = tileAt(r, c);
  Tile* land = tileAt(r + 1, c + dir);
  if (!t || !land || !t->chip) return;
  auto ch = t->chip;
  land->chip = ch;
  t->chipSideFallDown(dir);
  ch->tile = land;
}

// Despite the name this performs the side fall when one is possible, returning 1 if it did; debris
// and flying chips never side-fall.
int BoardController::chipCanSideFallDown(int r, int c) {
  Tile* t = tileAt(r, c);
  if (!t || !t->chip || t->chip->flying() || t->chip->state == kDebrisState) return 0;
  const int dir = sideFallDirection(*level, r, c);
  if (dir == 0) return 0;
  sideFallChip(r, c, dir);
  return 1;
}

// ----------------------------------------------------------------- swaps

int BoardController::directionOf(int x, int y) {
  // Maps a step (dx, dy) to 0 to 7 clockwise from up-left; (1,0) gives 3, MOVE-RIGHT. A zero step
  // falls through to 7.
  if (x < 0 && y < 0) return 0;
  if (x == 0 && y < 0) return 1;
  if (x > 0 && y < 0) return 2;
  if (x > 0 && y == 0) return 3;
  if (x > 0 && y > 0) return 4;
  if (x == 0 && y > 0) return 5;
  if (x < 0 && y > 0) return 6;
  return 7;
}

const char* BoardController::directionName(int k) {
  static const char* names[] = {"MOVE-LEFT-UP",    "MOVE-UP",   "MOVE-RIGHT-UP",  "MOVE-RIGHT",
                                "MOVE-RIGHT-DOWN", "MOVE-DOWN", "MOVE-LEFT-DOWN", "MOVE-LEFT"};
  // An out-of-range index reads as MOVE-LEFT rather than past the table.
  return names[(k >= 0 && k < 8) ? k : 7];
}

int BoardController::chipsCanBeSwapped(Tile* t1, Tile* t2) const {
  if (!t1 || !t2 || !t1->chip || !t2->chip) return 0;
  const int dr = std::abs(t1->r - t2->r), dc = std::abs(t1->c - t2->c);
  // Only orthogonal neighbours qualify: (2,3) and (3,4) differ by 1 in both, so they are refused.
  if (!((dc == 1 && dr == 0) || (dr == 1 && dc == 0))) return 0;
  // Both chips must be in no state at all, so a chip still settling cannot be swapped.
  return (t1->chip->state.empty() && t2->chip->state.empty() && !t1->chip->flying() && !t2->chip->flying()) ? 1 : 0;
}

void BoardController::swapChips(Tile* t1, Tile* t2) {
  if (!t1 || !t2 || !t1->chip || !t2->chip) return;
  // Moving chips and cells holding a chain are refused silently.
  if (t1->chip->isMoving() || t2->chip->isMoving() || t1->chain || t2->chain) return;
  auto c1 = t1->chip, c2 = t2->chip;
  t1->chip = c2;
  t2->chip = c1;
  c1->tile = t2;
  c2->tile = t1;
  // The cells are linked so `update` can drop the link once their chips come to rest.
  t1->swap = t2;
  t2->swap = t1;
  // Recording the pair is what lets `updateTileSwaps` check for a match when the chips arrive.
  swapsList.push_back({c1, c2});
  // Each chip moves toward its new cell: t1 at (2,3) and t2 at (2,4) give the first chip
  // MOVE-RIGHT and the second MOVE-LEFT.
  c1->setState(directionName(directionOf(t2->c - t1->c, t2->r - t1->r)));
  c2->setState(directionName(directionOf(t1->c - t2->c, t1->r - t2->r)));
  pickedTile_ = nullptr;
}

// Like `swapChips` but without recording the pair in `swapsList`, so the return trip is never
// tested for a match.
void BoardController::reverse(Tile* t1, Tile* t2) {
  if (!t1 || !t2 || !t1->chip || !t2->chip) return;
  auto c1 = t1->chip, c2 = t2->chip;
  t1->chip = c2;
  t2->chip = c1;
  c1->tile = t2;
  c2->tile = t1;
  t1->swap = t2;
  t2->swap = t1;
  c1->reversing = c2->reversing = 1;
  // The playback starts from rest in the chips' own cells.
  c1->state.clear();
  c2->state.clear();
  c1->setState(directionName(directionOf(t2->c - t1->c, t2->r - t1->r)));
  c2->setState(directionName(directionOf(t1->c - t2->c, t1->r - t2->r)));
}

int BoardController::isSwap(const Chip* ch) {
  for (auto& p : swapsList)
    if (p.c1.get() == ch || p.c2.get() == ch) return 1;
  return 0;
}

int BoardController::isInPair(const Chip* ch) {
  for (auto& p : swapPairs)
    if (p.c1.get() == ch || p.c2.get() == ch) return 1;
  return 0;
}

// Only the first pair holding the chip is removed; each chip is in at most one swap because moving
// chips cannot be swapped.
void BoardController::removePair(const Chip* ch) {
  for (auto it = swapsList.begin(); it != swapsList.end(); ++it)
    if (it->c1.get() == ch || it->c2.get() == ch) {
      swapsList.erase(it);
      return;
    }
}

void BoardController::updateTileSwaps() {
  // matchAt and destroy may call back into the list; work on a copy and
  // take pairs out by identity.
  const auto pairs = swapsList;
  for (const auto& p : pairs) {
    if (!isSwap(p.c1.get())) continue;
    Chip& a = *p.c1;
    Chip& b = *p.c2;
    if (a.state == "DESTROY" || b.state == "DESTROY") {
      // A dying chip ends the swap with its offsets zeroed, so neither chip is reversed.
      a.adx = a.adY = b.adx = b.adY = 0;
      removePair(&a);
      continue;
    }
    // Arrival means both chips still carry a move state while their offsets have reached zero.
    const bool arrived = a.isMoving() && b.isMoving() && a.adx == 0 && a.adY == 0 && b.adx == 0 && b.adY == 0;
    if (!arrived) continue;
    const int m1 = a.tile ? matchAt(a.tile) : 0;
    const int m2 = b.tile ? matchAt(b.tile) : 0;
    // The pair leaves the list before any destroy or reverse, which may change the chips' states.
    removePair(&a);
    // A bonus chip swapped in detonates even without a line; with no line and no bonus the swap is
    // played back.
    if (m1 || m2 || a.isBonus() || b.isBonus()) {
      if (a.isBonus()) a.destroy(0);
      if (b.isBonus()) b.destroy(0);
    } else if (a.state != "DESTROY" && b.state != "DESTROY" && a.tile && b.tile) {
      playSound(GameSound::BadMatch);
      reverse(a.tile, b.tile);
    }
  }
}

Tile* BoardController::getTileByMousePosition() const {
  if (!swapDim || !swapTile) return nullptr;
  // The drag is measured from where it began, the point stored in `swapDim`.
  const int dx = mouse().x - static_cast<int>(swapDim->x);
  const int dy = mouse().y - static_cast<int>(swapDim->y);
  // An 8 px dead zone ignores small jitter while the button is held.
  if (std::abs(dx) <= 8 && std::abs(dy) <= 8) return nullptr;
  int tr = swapTile->r, tc = swapTile->c;
  // The dominant axis picks the neighbour: dx 12, dy -5 gives the cell to the right. Equal
  // magnitudes go vertical.
  if (std::abs(dy) < std::abs(dx)) tc += dx > 0 ? 1 : -1;
  else tr += dy > 0 ? 1 : -1;
  Tile* t = tileAt(tr, tc);
  return (t && t->chip) ? t : nullptr;
}

void BoardController::clickTile(Tile* tile) {
  // `noClick` drops any earlier pick once and then clears itself.
  if (noClick == 1) {
    pickedTile_ = nullptr;
    noClick = 0;
  }
  if (pickedTile_) {
    if (tile == pickedTile_) {
      // Clicking the picked cell again detonates it if it holds a bonus, and either way unpicks
      // it.
      if (tile->haveBonus()) tile->destroyChip();
      pickedTile_ = nullptr;
      return;
    }
    if (chipsCanBeSwapped(tile, pickedTile_)) {
      swapChips(tile, pickedTile_);
      return;
    }
  }
  // A click that neither repeats nor swaps makes the new cell the picked one.
  pickedTile_ = tile;
}

int BoardController::controlSwap() {
  Mouse& m = mouse();
  if (!overTile) _lastOver = nullptr;
  // Click-click swapping goes through `clickTile`; the press point and cell are kept for a drag
  // that may follow.
  if (m.leftPressed && overTile) {
    clickTile(overTile);
    mx = m.x;
    my = m.y;
    _lastOver = overTile;
  }
  // The drag starts from the pressed cell if known, else the hovered one.
  if (!swapDim && m.leftHolded && (overTile || _lastOver)) {
    swapDim = newRectAt(m.x, m.y);
    swapTile = _lastOver ? _lastOver : overTile;
  }
  if (swapDim && m.leftHolded) {
    Tile* target = getTileByMousePosition();
    if (target && target != swapTile && chipsCanBeSwapped(swapTile, target)) {
      // Only a drag swap resets the cascade counter, counts in `swapsCount` and returns 1.
      cascadeMatches = 0;
      swapChips(swapTile, target);
      ++swapsCount;
      overTileScratch = target;
      // Hover and hits are cleared so the swap's press is not also read as a click.
      overTile = nullptr;
      flushHits();
      mx = m.x;
      my = m.y;
      return 1;
    }
  } else if (swapDim && !m.leftHolded) {
    // Releasing the button ends the drag without a swap.
    swapDim = nullptr;
    swapTile = nullptr;
  }
  return 0;
}

// ----------------------------------------------------------------- matches

void BoardController::countMatchSize(int n) {
  // Lines of 3 are not logged; everything above 6 shares one counter.
  if (n == 4) ++log_matches4;
  else if (n == 5) ++log_matches5;
  else if (n == 6) ++log_matches6;
  else if (n > 6) ++log_matchesMore;
}

int BoardController::matchAt(Tile* tile) {
  if (!level || !tile) return 0;
  // The finder returns no value when there is no line through the cell.
  auto m = getMatchedChipsSwap(tile);
  if (!m) return 0;
  // The line search sees chips that are already being destroyed; a line
  // resolved once must not score again when one of its chips stops moving.
  std::erase_if(*m, [](const ChipPtr& ch) { return ch->state == "DESTROY"; });
  // The line must include this cell's own chip, so a line found from another cell is scored only
  // from its own cells.
  if (m->size() < 3 || !tile->chip || !contains(*m, tile->chip.get())) return 0;
  const int n = static_cast<int>(m->size());
  countMatchSize(n);
  level->highestMatch = std::max(level->highestMatch, n);
  level->log_matchCount += 1;
  level->log_matchedChips += n;
  for (auto& ch : *m) ch->giveResource(0);
  // Below `swap_bonusMatch` every chip goes; at or above it, the chip in this cell stays, scores,
  // and the others' ghosts fly to it.
  if (n < settings->swap_bonusMatch) {
    for (auto& ch : *m) ch->destroy(0);
  } else {
    auto staying = tile->chip;
    staying->giveScore();
    for (auto& ch : *m)
      if (ch != staying) ch->destroy(0);
    moveGhostsToOne(*m, tile, n);
  }
  // Every eighth match since the last drag swap adds a random bonus: the counter reaching 8 resets
  // to 0 and spawns one.
  if (++cascadeMatches > 7) {
    cascadeMatches = 0;
    createRandomBonus();
  }
  return n;
}

std::optional<ChipList> BoardController::getMatchedChipsSwap(Tile* t) const {
  return matchFinderS::findMatch(*level, t);
}

void BoardController::isLandedMatch(Tile* t) {
  // Only swap mode looks for lines where a chip lands.
  if (matchType == 0) matchAt(t);
}

void BoardController::moveGhostsToOne(const ChipList& chips, Tile* tile, int size) {
  playSound(GameSound::CreateBonus);
  fx->praise(*this, static_cast<int>(tile->cx()), static_cast<int>(tile->cy()), plat::randInt(0, 3));
  // The target chip is passed so `landGhost` can later turn it into the bonus.
  fx->ghosts(*this, chips, tile->chip, size);
}

void BoardController::landGhost(const ChipPtr& target, int size) {
  // The target may have been blasted or carried off while the ghosts flew.
  if (!target || !onBoard(target.get()) || target->targetChip || size <= 0) return;
  const int b = matchType == 1 ? settings->chain_bonusMatch
                               : matchType == 2 ? settings->group_bonusMatch : settings->swap_bonusMatch;
  // `d` is how far the match exceeded the mode's threshold. Non-swap levels: d ≤ 1 gives 102, 2
  // gives 103, 3–4 give 105, more give 106; with threshold 6 and size 9, d = 3 gives 105.
  const int d = size - b;
  const std::string T = getRandomBonusType();
  int kind;
  // A swap level picks between two pairs by bonus type: a BOMB draw gives 105 or 106, anything
  // else 102 or 103, the higher one when d ≥ 1.
  if (level && upper(level->matchType) == "SWAP") {
    if (upper(T) == "BOMB") kind = d < 1 ? 105 : 106;
    else kind = d < 1 ? 102 : 103;
  } else {
    if (d <= 1) kind = 102;
    else if (d == 2) kind = 103;
    else if (d <= 4) kind = 105;
    else kind = 106;
  }
  createBonusOnChip(target.get(), getBonusChipData(kind));
}

void BoardController::createBonusOnChip(Chip* chip, const ChipDataPtr& cd) {
  if (chip) chip->changeTo(cd);
}

void BoardController::createRandomBonus() {
  ChipList cand;
  // Candidates exclude targeted, dying and puzzle chips.
  for (auto& ch : getAllChips())
    if (!ch->targetChip && ch->state != "DESTROY" && ch->cd && !ch->cd->puzzleChip) cand.push_back(ch);
  if (cand.empty()) return;
  auto ch = cand[plat::randInt(0, static_cast<int>(cand.size()) - 1)];
  // Level 1 always gets 104; later levels toss between 101 and 104.
  const int kind = profileLevelNumber == 1 ? 104 : (plat::randInt(0, 1) == 0 ? 101 : 104);
  createBonusOnChip(ch.get(), getBonusChipData(kind));
  playSound(GameSound::CreateBonus);
}

void BoardController::addScore(int points) {
  // Score is kept on the level and also reported to the host.
  if (level) level->score += points;
  host->addScore(points);
}

// ----------------------------------------------------------------- blasts

void BoardController::crossBlast(int r, int c, int delay, int kind) {
  Tile* t = tileAt(r, c);
  if (!t) return;
  // Particles come only from cells of a positive kind; the chip is destroyed after `delay` ms.
  if (t->kindId() > 0) t->generateDestroyParticles(delay, kind);
  if (t->chip) {
    t->chip->setDestroyType(5);
    t->chip->destroy(delay);
  }
}

void BoardController::crossHorizontal(int r, int c, int n) {
  for (int i = 1; i <= n; ++i) {
    // The blast spreads outward 100 ms per cell: with n = 2, the cells at c±1 go at 100 ms and c±2
    // at 200 ms.
    crossBlast(r, c - i, i * 100, 1);
    crossBlast(r, c + i, i * 100, 1);
  }
}

void BoardController::crossVertical(int r, int c, int n) {
  for (int i = 1; i <= n; ++i) {
    crossBlast(r - i, c, i * 100, 2);
    crossBlast(r + i, c, i * 100, 2);
  }
}

void BoardController::bomb(int row, int col, int rad) {
  for (int i = row - rad; i <= row + rad; ++i)
    for (int j = col - rad; j <= col + rad; ++j) {
      if (!tileAt(i, j)) continue;
      const bool corner = std::abs(i - row) == rad && std::abs(j - col) == rad;
      // For radius 2 and up, the four corners are skipped, rounding the square; radius 1 keeps the
      // full 3×3.
      if (corner && rad > 1) continue;
      // The delay is 100 times the distance in cells: offset (1,2) gives sqrt(5)·100 = 223 ms; the
      // centre goes at 0.
      const int d = static_cast<int>(100 * std::sqrt(static_cast<double>((j - col) * (j - col) + (i - row) * (i - row))));
      crossBlast(i, j, d, 3);
    }
}

void BoardController::shuffle(int n) {
  ChipList cand;
  // Candidates exclude chips already flying, swapping, targeted, dying, or in chain cells.
  for (auto& ch : getAllChips())
    if (!ch->targetChip && ch->state != "DESTROY" && !ch->flying() && !isInPair(ch.get()) && !isSwap(ch.get()) &&
        ch->tile && !ch->tile->chain)
      cand.push_back(ch);
  ChipPtr first;
  for (int k = 0; k < 2 * n && !cand.empty(); ++k) {
    const int i = plat::randInt(0, static_cast<int>(cand.size()) - 1);
    // Draws alternate: an even draw picks the first chip without removing it, so the odd draw may
    // pick the same chip, and that pair is then skipped.
    if (k % 2 == 0) {
      first = cand[i];
      continue;
    }
    ChipPtr second = cand[i];
    cand.erase(cand.begin() + i);
    auto it = std::find(cand.begin(), cand.end(), first);
    if (it != cand.end()) cand.erase(it);
    SwapPair p;
    p.c1 = first;
    p.c2 = second;
    // The cells are recorded before the flight, because `flyToTile` does not move the chips out of
    // their old cells.
    p.t1 = first->tile;
    p.t2 = second->tile;
    if (first != second) {
      first->flyToTile(p.t2);
      second->flyToTile(p.t1);
      swapPairs.push_back(p);
    }
  }
}

void BoardController::updatePairs() {
  // A pair is committed only once both chips have landed; until then both stay in their starting
  // cells.
  for (auto it = swapPairs.begin(); it != swapPairs.end();) {
    SwapPair& p = *it;
    if (p.c1->flying() || p.c2->flying()) {
      ++it;
      continue;
    }
    // Each start cell takes the chip that flew into it, dying or not: a
    // dying chip finishes in its new cell and the cell clears itself.
    p.t1->setChip(p.c2);
    p.t2->setChip(p.c1);
    p.t1->swap = p.t2->swap = nullptr;
    // `tileP` is cleared on both chips once their cells are committed.
    p.c1->tileP = p.c2->tileP = 0;
    it = swapPairs.erase(it);
  }
}

// ----------------------------------------------------------------- effects

void BoardController::debris(DebrisKind kind, Tile* tile, ChipData* newKind) {
  if (!tile) return;
  switch (kind) {
    case DebrisKind::Down:
      // Down and Vanish both count toward `chipsToDebris`.
      ++chipsToDebris;
      fx->debrisPiece(*this, tile);
      break;
    case DebrisKind::Vanish:
      ++chipsToDebris;
      fx->debrisVanish(*this, tile);
      break;
    case DebrisKind::Replace: {
      ChipDataPtr k;
      // The raw kind is matched back to its owning shared pointer, bonus kinds searched last; with
      // no match the replacement gets a null kind.
      for (auto& cd : chipsList)
        if (cd.get() == newKind) k = cd;
      for (auto& cd : bonusList)
        if (cd.get() == newKind) k = cd;
      fx->debrisReplace(*this, tile, k);
      break;
    }
  }
}

void BoardController::flyingResource(Chip* chip, int slot, int delay) { fx->resource(*this, chip, slot, delay); }

bool BoardController::powerUpSlotOpen(int slot) {
  // A slot can take resources only while unlocked and not yet charged.
  if (slot < 1 || slot > 6) return false;
  const PowerUp& p = (*powerUps)[slot - 1];
  return p.unlocked && !p.active;
}

void BoardController::pieceArrived() {
  ++piecesCredited;
  // Both `pieceArrived` and `pieceCollected` credit a piece to the controller and the level.
  if (level) level->puzzles += 1;
}

void BoardController::pieceCollected() { pieceArrived(); }

// Needs the chip to be owned by a `shared_ptr`, or `shared_from_this` throws.
void BoardController::ghostArrived(Chip& chip, int matchSize) { landGhost(chip.shared_from_this(), matchSize); }

bool BoardController::powerUpSlotPoint(int slot, float& x, float& y) {
  return panel ? panel->powerUpSlotPoint(slot, x, y) : false;
}

void BoardController::resourceArrived(int slot) {
  if (slot < 1 || slot > 6) return;
  // The sound plays only when `addData` reports true.
  if ((*powerUps)[slot - 1].addData(1)) playSound(GameSound::CreatePowerUp, slot);
}

void BoardController::refillCell(Tile* tile) {
  if (!real(tile)) return;
  tile->randomMyChip();
  if (tile->chip) {
    tile->chip->state.clear();
    tile->chip->setState("MOVE-SHOW-2");
    // The new chip starts above its cell by 500 + 2·r·c px: cell (3,4) starts at -524, so farther
    // cells take longer to drop in.
    tile->chip->adY = -500.f - 2.f * tile->r * tile->c;
  }
}

void BoardController::sendAllToDebris() {
  if (!level) return;
  // Whatever is still falling lands first, so no collected piece or
  // replacement is lost when the list starts over.
  fx->settleDebris(*this);
  // Bottom row first, 3 ms apart: the board crumbles from below.
  int delay = 0;
  for (int r = level->rows - 1; r >= 0; --r)
    for (int c = 0; c < level->cols; ++c) {
      Tile* t = level->at(r, c);
      if (!real(t) || !t->chip || (t->chip->cd && t->chip->cd->puzzleChip)) continue;
      ++chipsToDebris;
      fx->debrisDeadBoard(*this, t, delay);
      // The delay grows 3 ms per chip in bottom-up, left-to-right order.
      delay += 3;
    }
}

void BoardController::playSound(GameSound s, int k, const std::string& name) { fx->sound(s, k, name); }

// ----------------------------------------------------------------- queries

Chip* BoardController::getChipByPos(int r, int c) const {
  Tile* t = tileAt(r, c);
  // Kind-0 cells report no chip even when one is set.
  return (real(t) && t->chip) ? t->chip.get() : nullptr;
}

// A square of side 2·rad+1 around (r,c), centre included; cells outside the board are skipped.
ChipList BoardController::getChipsSQR(int r, int c, int rad) const {
  ChipList l;
  for (int i = r - rad; i <= r + rad; ++i)
    for (int j = c - rad; j <= c + rad; ++j)
      if (Tile* t = tileAt(i, j); t && t->chip) l.push_back(t->chip);
  return l;
}

ChipList BoardController::getAllChips() const {
  ChipList l;
  if (level)
    for (auto& t : level->tile)
      if (t && t->chip) l.push_back(t->chip);
  return l;
}

ChipList BoardController::getAllChipsLikeThisById(int id) const {
  ChipList l;
  for (auto& ch : getAllChips())
    if (ch->cd && ch->cd->id == id) l.push_back(ch);
  return l;
}

int BoardController::isBonus(int id) const {
  // Ids under 100 are shifted into the bonus range, so asking for 1 looks for 101.
  if (id < 100) id += 100;
  return getAllChipsLikeThisById(id).empty() ? 0 : 1;
}

Tile* BoardController::tileUnderPointer() {
  if (!level) return nullptr;
  // Unlike `update`, the first reporting cell wins and `canBeOver` is not checked.
  for (auto& t : level->tile)
    if (t && t->updateOver()) return t.get();
  return nullptr;
}

// Distinct draws: a chip is hit once, never twice by one power-up.
static ChipList drawDistinct(ChipList cand, int n) {
  ChipList out;
  // Returns up to n chips; with fewer candidates, all of them in random order; n ≤ 0 returns none.
  while (n-- > 0 && !cand.empty()) {
    const int i = plat::randInt(0, static_cast<int>(cand.size()) - 1);
    out.push_back(cand[i]);
    cand.erase(cand.begin() + i);
  }
  return out;
}

ChipList BoardController::getRandomChips(int n) const {
  ChipList cand;
  for (auto& ch : getAllChips())
    if (ch->cd && ch->cd->proper() && !ch->tile->chain && ch->state != "DESTROY") cand.push_back(ch);
  return drawDistinct(cand, n);
}

ChipList BoardController::getRandomChipsWithout(int n, const ChipDataPtr& cd) const {
  ChipList cand;
  for (auto& ch : getAllChips())
    if (ch->cd && ch->cd != cd && !ch->cd->puzzleChip && ch->state != "DESTROY") cand.push_back(ch);
  return drawDistinct(cand, n);
}

std::vector<Tile*> BoardController::createTilesListForCrossFireX(int r, int c) const {
  std::vector<Tile*> out;
  if (!level) return out;
  // Rings reach the farther board edge, so every diagonal cell is covered from any start.
  const int far = std::max(level->rows, level->cols);
  for (int i = 0; i <= far; ++i) {
    // Ring i takes the four diagonal corners: from (2,2), i = 1 gives (1,1), (1,3), (3,3), (3,1).
    // At i = 0 all four are the centre, which the duplicate check keeps once.
    const int cells[4][2] = {{r - i, c - i}, {r - i, c + i}, {r + i, c + i}, {r + i, c - i}};
    for (auto& rc : cells) {
      Tile* t = tileAt(rc[0], rc[1]);
      if (real(t) && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    }
  }
  return out;
}

// ----------------------------------------------------------------- power-ups

bool BoardController::usePowerUp(int slot, Tile* tile) {
  if (slot < 1 || slot > 6 || !level) return false;
  PowerUp& pu = (*powerUps)[slot - 1];
  // Needs an active charge, no removal still queued and a quiet board; every early false return
  // keeps the charge.
  if (!pu.active || !randomRemoval.empty() || !quiet()) return false;
  // Slots 3 and 4 act on the whole board and ignore `tile`.
  const bool needsTile = slot == 1 || slot == 2 || slot == 5 || slot == 6;
  // Only a real cell of this board is a target; anything else keeps the charge.
  if (needsTile) {
    // The cell must be this board's own cell at its own coordinates; slot 1 alone accepts an empty
    // cell.
    if (!real(tile) || tileAt(tile->r, tile->c) != tile) return false;
    if (slot != 1 && !tile->chip) return false;
    if (tile->chip && tile->chip->cd && tile->chip->cd->puzzleChip) {
      playSound(GameSound::BadMatch);
      flushHits();
      return false;
    }
  }
  switch (slot) {
    case 1:
      playSound(GameSound::HammerBreak);
      if (!tile->chip) {
        // A hammer on an empty cell works the cell itself; on a chip it destroys the chip and
        // moves the chips above up.
        tile->matchHere();
      } else {
        tile->chip->destroy(0);
        level->moveChipsUp(tile);
      }
      break;
    case 2: {
      for (Tile* t : createTilesListForCrossFireX(tile->r, tile->c)) {
        if (!t->chip) {
          t->matchHere();
          continue;
        }
        const float dx = t->cx() - tile->cx(), dy = t->cy() - tile->cy();
        const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
        // Each chip turns to the angle pointing away from the target cell, and its delay is its
        // pixel distance, so the blast spreads outward.
        t->chip->rot = static_cast<float>(std::atan2(dy, dx) * 180.0 / M_PI);
        t->chip->setDestroyType(4);
        t->generateDestroyParticles(d, 3);
        t->chip->destroy(d);
      }
      playSound(GameSound::Crossfire, 3);
      break;
    }
    case 3: {
      auto l = getRandomChips(15);
      // Slot 3 queues up to 15 chips; `updateRandomRemoval` takes the first after 300 ms and one
      // more every 300 ms.
      if (l.empty()) return false;
      randomRemoval = l;
      randomRemovalTime = plat::millisecs() + 300;
      break;
    }
    case 4:
      sendAllToDebris();
      playSound(GameSound::Named, 0, plat::randInt(1, 2) == 1 ? "shuffle1" : "shuffle2");
      break;
    case 5: {
      // Slot 5 refuses bonus chips, then turns 15 to 20 other chips into the target's kind.
      if (tile->chip->isBonus()) return false;
      auto kind = tile->chip->cd;
      auto l = getRandomChipsWithout(plat::randInt(15, 20), kind);
      for (auto& ch : l) ch->replaceChipData(kind);
      playSound(GameSound::Named, 0, "magic2");
      break;
    }
    case 6: {
      // Slot 6 makes every chip with the target's id vanish; kinds failing `proper()` are refused.
      if (!tile->chip->cd || !tile->chip->cd->proper()) return false;
      for (auto& ch : getAllChipsLikeThisById(tile->chip->cd->id)) ch->vanish();
      playSound(GameSound::Named, 0, "magic1");
      break;
    }
  }
  // Only a used power-up spends its charge and counts in `bonusUse`.
  flushHits();
  pickedTile_ = nullptr;
  pu.use();
  bonusUse[slot - 1] += 1;
  return true;
}

void BoardController::updateRandomRemoval() {
  // Pops one chip per 300 ms until the queue empties.
  if (randomRemoval.empty() || plat::millisecs() < randomRemovalTime) return;
  auto ch = randomRemoval.front();
  randomRemoval.erase(randomRemoval.begin());
  // A chip that left its cell (matched, blasted, carried off) is passed over.
  if (onBoard(ch.get())) ch->destroy(0);
  randomRemovalTime = plat::millisecs() + 300;
}

// ----------------------------------------------------------------- CHAIN

ChipPtr BoardController::chipInTile(Tile* t) const {
  // Only chips at rest in real cells can join a chain.
  if (!real(t) || !t->chip || t->chip->isMoving()) return nullptr;
  return t->chip;
}

int BoardController::canAddToChain(Tile* t1, Tile* t2) const {
  if (!t1 || !t2 || !t1->chip || !t2->chip || !t1->chip->cd || !t2->chip->cd) return 0;
  if (t1->chip->cd->puzzleChip || t2->chip->cd->puzzleChip) return 0;
  const int dr = std::abs(t1->r - t2->r), dc = std::abs(t1->c - t2->c);
  // All eight neighbours count, diagonals included, but never the cell itself.
  if (dr > 1 || dc > 1 || (dr == 0 && dc == 0)) return 0;
  return t1->chip->cd->id == t2->chip->cd->id ? 1 : 0;
}

ChipList BoardController::chipsAlongLine(Tile* t1, Tile* t2) const {
  ChipList out;
  if (!t1 || !t2 || !t1->chip || !t2->chip || !t1->chip->cd || !t2->chip->cd) return out;
  if (t1->chip->cd->puzzleChip || t2->chip->cd->puzzleChip || t1 == t2) return out;
  if (t1->r != t2->r && t1->c != t2->c) return out;
  // dr and dc are each -1, 0 or 1: from (4,1) to (4,4) they are 0 and 1, so cells (4,1) to (4,4)
  // are walked.
  const int dr = (t2->r > t1->r) - (t2->r < t1->r), dc = (t2->c > t1->c) - (t2->c < t1->c);
  const int id = t1->chip->cd->id;
  for (int r = t1->r, c = t1->c;; r += dr, c += dc) {
    Tile* t = tileAt(r, c);
    // A gap, another id or a moving chip anywhere voids the whole line.
    if (!t || !t->chip || !t->chip->cd || t->chip->cd->id != id || t->chip->isMoving()) return {};
    // The start is exempt because it is the chain's last chip; any other chip already chained
    // voids the line.
    if (t != t1 && contains(selected, t->chip.get())) return {};
    out.push_back(t->chip);
    if (t == t2) return out;
  }
}

ChipPtr BoardController::getLastAddedChip() const { return selected.empty() ? nullptr : selected.back(); }

ChipPtr BoardController::getLastBeforeAddedChip() const {
  if (selected.size() < 2) return getLastAddedChip();
  return selected[selected.size() - 2];
}

int BoardController::controlChain() {
  Mouse& m = mouse();
  // With no chain started, pressing a bonus detonates it.
  if (selected.empty() && overTile && m.leftPressed && overTile->chip && overTile->chip->isBonus()) {
    overTile->chip->destroy(0);
    flushHits();
    return 0;
  }
  if (!m.leftHolded) {
    // Chips blasted or carried off while the chain was drawn drop out of it.
    ChipList chain;
    for (auto& ch : selected)
      if (onBoard(ch.get())) chain.push_back(ch);
    // On release, chips still on the board form the chain; 3 or more are scored, fewer are
    // dropped.
    if (chain.size() > 2) {
      auto c = chain.back();
      Tile* ct = c->tile;
      const int n = static_cast<int>(chain.size());
      countMatchSize(n);
      for (auto& ch : chain) ch->giveResource(0);
      level->log_matchCount += 1;
      level->log_matchedChips += n;
      // At or above `chain_bonusMatch`, the last chip stays as the ghosts' target; its cell is
      // worked and any chain on it destroyed.
      if (n >= settings->chain_bonusMatch) {
        c->generateDestroyParticlesNormal(-1);
        for (auto& ch : chain)
          if (ch != c) ch->destroy(0);
        moveGhostsToOne(chain, ct, n);
        ct->matchHere();
        if (ct->chain) c->destroyChain(0);
      } else {
        for (auto& ch : chain) ch->destroy(0);
      }
      level->highestMatch = std::max(level->highestMatch, n);
      // The chain length is shown 31 px below the last cell's centre.
      fx->number(*this, static_cast<int>(ct->cx()), static_cast<int>(ct->cy()) + 31, n, 9);
    }
    selected.clear();
    _lastOver = nullptr;
    _lastChip = _lastAdded = nullptr;
    return 0;
  }
  ChipPtr p = chipInTile(overTile);
  // `_lastChip` stops the hovered chip from being handled again on each frame it stays hovered.
  if (!p || p == _lastChip) return 0;
  _lastAdded = getLastAddedChip();
  if (contains(selected, p.get())) {
    // Moving back onto the chip before the last undoes the last step; puzzle chips never undo it.
    if (p == getLastBeforeAddedChip() && _lastChip && !(p->cd && p->cd->puzzleChip)) {
      selected.pop_back();
      playSound(GameSound::AddToChain);
    }
  } else if (selected.empty()) {
    selected.push_back(p);
    playSound(GameSound::AddToChain);
  } else if (_lastAdded->tile && canAddToChain(_lastAdded->tile, p->tile)) {
    selected.push_back(p);
    playSound(GameSound::AddToChain);
  } else if (_lastAdded->tile) {
    for (auto& ch : chipsAlongLine(_lastAdded->tile, p->tile))
      if (!contains(selected, ch.get())) selected.push_back(ch);
  }
  _lastChip = p;
  return 0;
}

// ----------------------------------------------------------------- GROUP

int BoardController::controlClick() {
  Mouse& m = mouse();
  if (!m.leftPressed || !overTile || !overTile->chip) return 0;
  ChipPtr s = overTile->chip;
  if (s->isBonus()) {
    s->destroy(0);
    flushHits();
    return 0;
  }
  auto g = matchFinder::findMatch(*level, overTile);
  // A group needs at least 3 chips.
  if (!g || g->size() <= 2) return 0;
  // The group search takes moving chips too; only chips at rest are removed.
  for (auto& ch : *g)
    if (!ch->doingNothing() || ch->flying()) return 0;
  flushHits();
  const int n = static_cast<int>(g->size());
  for (auto& ch : *g) ch->giveResource(0);
  level->log_matchCount += 1;
  level->log_matchedChips += n;
  // The bonus path also needs the level to offer a bonus; otherwise every chip is destroyed.
  if (n >= settings->group_bonusMatch && !level->availableBonus.empty()) {
    s->generateDestroyParticlesNormal(-1);
    for (auto& ch : *g)
      if (ch != s) ch->destroy(0);
    moveGhostsToOne(*g, overTile, n);
  } else {
    for (auto& ch : *g) ch->destroy(0);
  }
  level->highestMatch = std::max(level->highestMatch, n);
  return 0;
}

void BoardController::updateChipsGroup() {
  overGroup.clear();
  // The hover highlight runs only in group mode, and is cleared each frame first.
  if (matchType != 2 || !overTile) return;
  auto g = matchFinder::findMatch(*level, overTile);
  if (!g || g->size() <= 2) return;
  (*g)[0]->updateOverGroup();  // the pulse is shared by all chips
  const float n = static_cast<float>(g->size());
  // The shake grows with group size: 5 chips shake at 0.5.
  for (auto& ch : *g) ch->updateShaking(n * 0.1f, 1.0f);
  overGroup = *g;
}

// ----------------------------------------------------------------- moves

int BoardController::bestMoveShort() {
  // Dispatches to the move search for the current mode.
  if (!level) return 0;
  if (matchType == 1) return matchLeftChainShort(*level);
  if (matchType == 2) return matchLeftGroupShort(*level);
  return matchLeftSwapShort(*level);
}

namespace {

// The cell whose group (as the finder sees it) is the largest, for hints.
// When the groups partition the board (GROUP mode: every chip of a group
// finds that same group), each group is searched once, from its first cell
// in board order, which is also the cell the full walk would keep.
template <typename Finder, bool Partition>
MatchInfo largestGroup(Level& level) {
  MatchInfo best;
  std::unordered_set<const Chip*> seen;
  for (auto& t : level.tile) {
    if (!t || t->kindId() <= 0) continue;
    // A chip already seen belongs to a group searched before, so its cell is skipped.
    if (Partition && t->chip && seen.count(t->chip.get())) continue;
    auto g = Finder::findMatch(level, t.get());
    if (Partition && g)
      for (auto& ch : *g) seen.insert(ch.get());
    // Only a strictly larger group replaces the best, so ties keep the earliest cell in board
    // order.
    if (g && static_cast<int>(g->size()) > best.maxMatch) {
      best.tile1 = best.tile2 = t.get();
      best.maxMatch = static_cast<int>(g->size());
      best.selected = *g;
    }
  }
  return best;
}

}  // namespace

// Chain groups are searched from every cell, since Partition is false.
MatchInfo BoardController::noMatchLeftChain() { return largestGroup<matchFinderC, false>(*level); }

MatchInfo BoardController::noMatchLeftClick() { return largestGroup<matchFinder, true>(*level); }

MatchInfo BoardController::noMatchLeft() {
  MatchInfo info;
  if (!level) return info;
  if (matchType == 1) return noMatchLeftChain();
  if (matchType == 2) return noMatchLeftClick();
  // Swap mode reports the move's two cells and size; `selected` stays empty.
  const SwapMove mv = noMatchLeftSwap(*level);
  info.tile1 = mv.tile1;
  info.tile2 = mv.tile2;
  info.maxMatch = mv.maxMatch;
  return info;
}
