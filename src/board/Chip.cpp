/*
 * Runs one chip through its life as a state string. Each frame update() syncs r and c from the
 * tile, advances any pending kind change or flight, reloads speeds and the hover swing, then
 * updateState() steps the current state and returns an event string such as END_MOVE, FALL,
 * LANDED, CHECK_MATCH, DESTROYED or END_CHAIN, or empty. setState uppercases the name and, through
 * entryAction, moves r and c to the new cell while giving the drawing offset one cell back, which
 * the step functions run down to 0. Scoring, sounds and bonus effects go out through the board's
 * event sink.
 */
#include "board/Chip.h"

#include <cctype>
#include <cmath>

#include "core/FrameClock.h"
#include "board/BoardEvents.h"
#include "board/Level.h"
#include "board/Tile.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

float sinDeg(float deg) { return std::sin(deg * static_cast<float>(M_PI) / 180.f); }

// Casts to unsigned char first, since std::toupper on a negative char value is undefined.
std::string upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

// A prefix test: rfind from position 0 can only match there, so "FALL-LEFT-DOWN" passes for "FALL"
// and "LANDFALL" does not.
bool startsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

float plusOrMinusOne() { return plat::randInt(0, 1) == 0 ? -1.f : 1.f; }

// A shrink that runs 20 steps of 0.05 from 1 lands a hair above 0 in floats.
constexpr float kGone = 1e-4f;

}  // namespace

float Chip::overGroupA = 1;
float Chip::overGroupDA = 0;
plat::ImagePtr Chip::glowImage1;
plat::ImagePtr Chip::glowImage2;

Chip::Chip() {
  dShakeP = plusOrMinusOne();
  sasX = plusOrMinusOne();
  sasY = plusOrMinusOne();
}

// ----------------------------------------------------------------- context

float Chip::cellW() const {
  // With no tile, level or settings the size is 0, so entryAction gives zero offsets and moves end
  // on their first step.
  if (tile && tile->level && tile->level->settings) return tile->level->settings->sizeX;
  return 0;
}
float Chip::cellH() const {
  if (tile && tile->level && tile->level->settings) return tile->level->settings->sizeY;
  return 0;
}
BoardEvents& Chip::events() const { return tile ? tile->events() : defaultBoardEvents(); }
float Chip::cellX() const { return tile ? tile->cx() : 0.f; }
float Chip::cellY() const { return tile ? tile->cy() : 0.f; }

// ----------------------------------------------------------------- queries

int Chip::isInPair() const { return events().isInPair(this); }

// Both tests are needed: the picked tile may be this chip's tile while already holding another
// chip.
int Chip::isPicked() const {
  Tile* picked = events().pickedTile();
  return (picked && picked == tile && picked->chip.get() == this) ? 1 : 0;
}

int Chip::isSwaping() const { return (tile && tile->swap) ? 1 : 0; }

// Straight moves count only outside a swap; falls, both landing phases and flights always count.
int Chip::isMovingCheckSwap() const {
  if (startsWith(state, "MOVE") && !isSwaping()) return 1;
  if (startsWith(state, "FALL")) return 1;
  if (state == "LAND" || state == "LAND_BACK") return 1;
  return flying() ? 1 : 0;
}

// Broader than isMovingCheckSwap: swaps and DESTROY count, while landing counts only outside
// control mode 2.
int Chip::isMoving() const {
  if (startsWith(state, "MOVE") || startsWith(state, "FALL")) return 1;
  if ((state == "LAND" || state == "LAND_BACK") && events().controlMode() != 2) return 1;
  if (flying()) return 1;
  return state == "DESTROY" ? 1 : 0;
}

int Chip::isBonus() const { return (cd && cd->id > 100) ? 1 : 0; }

int Chip::doingNothing() const { return (!isMoving() && state != "DESTROY") ? 1 : 0; }

// Only the four straight moves have a reverse; every other state gives the empty string.
std::string Chip::getMoveReverse() const {
  if (state == "MOVE-LEFT") return "MOVE-RIGHT";
  if (state == "MOVE-RIGHT") return "MOVE-LEFT";
  if (state == "MOVE-UP") return "MOVE-DOWN";
  if (state == "MOVE-DOWN") return "MOVE-UP";
  return "";
}

// ----------------------------------------------------------------- states

void Chip::setState(const std::string& name) {
  // DESTROY is final: once entered, later setState calls are ignored.
  if (state == "DESTROY") return;
  lastAvState = name;
  const std::string before = state;
  lastState = state;
  state = upper(name);
  // Destruction shrinks the chip in place, so slide offsets are dropped and the pick, sound and
  // entry steps below are skipped.
  if (state == "DESTROY") {
    adx = adY = 0;
    return;
  }
  if (tile && events().pickedTile() == tile) events().clearPickedTile();
  // The move sound plays only on entering a landing from outside one, so LAND to LAND_BACK stays
  // silent.
  if (startsWith(state, "LAND") && !startsWith(before, "LAND")) events().sound(BoardSound::ChipMove, 0);
  entryAction(name);
}

// Sets the new cell and an offset pointing back to the old one: with cell width 64, MOVE-LEFT
// takes c from 5 to 4 and adx to 64, so the chip is still drawn in column 5 until swapStep runs
// adx to 0. It matches the name as passed, not the uppercased state.
void Chip::entryAction(const std::string& name) {
  const float w = cellW(), h = cellH();
  if (name == "MOVE-LEFT") { adx = w; c -= 1; }
  else if (name == "MOVE-RIGHT") { adx = -w; c += 1; }
  else if (name == "MOVE-UP") { adY = h; r -= 1; }
  else if (name == "MOVE-DOWN") { adY = -h; r += 1; }
  else if (name == "MOVE-LEFT-UP") { adx = w; adY = h; c -= 1; r -= 1; }
  else if (name == "MOVE-RIGHT-UP") { adx = -w; adY = h; c += 1; r -= 1; }
  else if (name == "MOVE-LEFT-DOWN") { adx = w; adY = -h; c -= 1; r += 1; }
  else if (name == "MOVE-RIGHT-DOWN") { adx = -w; adY = -h; c += 1; r += 1; }
  else if (name == "FALL-DOWN") { adY = -h; r += 1; }
  else if (name == "FALL-LEFT-DOWN") { adY = -h; adx = w; r += 1; c -= 1; }
  else if (name == "FALL-RIGHT-DOWN") { adY = -h; adx = -w; r += 1; c += 1; }
  else if (name == "LAND" || name == "LAND_BACK") { p = 0; }
  else if (name == "MOVE-SHOW" || name == "MOVE-SHOW-2") { a = 0; s = 0; }
}

// This -7 makes the chip rise first; updateState then eases it to 0 and switches to the down
// phase, which falls like FALL-DOWN.
void Chip::moveUpToFall() {
  _ay = -7;
  setState("MOVE-UP-TO-FALL-DOWN");
}

void Chip::moveDownToFall() { setState("MOVE-DOWN-TO-FALL-DOWN"); }

// Ends the current state in one call: straight moves and falls zero their offsets and return
// END_MOVE or FALL, and states with a second phase switch to it by direct assignment, skipping
// setState's entry steps, and return empty.
std::string Chip::finishMove() {
  if (state == "MOVE-LEFT" || state == "MOVE-RIGHT") {
    adx = 0;
    updateTilePosition();
    return "END_MOVE";
  }
  if (state == "MOVE-UP" || state == "MOVE-DOWN") {
    adY = 0;
    updateTilePosition();
    return "END_MOVE";
  }
  if (state == "FALL-DOWN" || state == "MOVE-DOWN-TO-FALL-DOWN") {
    adY = 0;
    a = 1;
    return "FALL";
  }
  if (state == "FALL-LEFT-DOWN" || state == "FALL-RIGHT-DOWN") {
    adY = adx = 0;
    return "FALL";
  }
  if (state == "MOVE-UP-TO-FALL-DOWN") {
    _ay = 0;
    state = "MOVE-DOWN-TO-FALL-DOWN";
    return "";
  }
  if (state == "LAND") {
    p = 1;
    adY = -cellH() / 4;
    state = "LAND_BACK";
    return "";
  }
  if (state == "LAND_BACK") {
    p = 1;
    adY = 0;
    return "LANDED";
  }
  if (state == "MOVE-SHOW") {
    a = 1;
    s = 1;
    adY = 0;
    state = "";
    return "";
  }
  if (state == "DESTROY") {
    s = 1;
    a = 1;
    return "";
  }
  if (state == "LIE") {
    state = "";
    return "LANDED";
  }
  if (state == "REPLACE") {
    if (!ownDebris) state = "";
    return "CHECK_MATCH";
  }
  return "";
}

// Because update() calls this before updateState, the tile's r and c replace the ones entryAction
// set; with no tile they stay.
void Chip::updateTilePosition() {
  if (!tile) return;
  r = tile->r;
  c = tile->c;
}

// The controller's settings win over the level's; with neither, the speeds keep their last values.
void Chip::updateSettings() {
  if (tile && tile->level && tile->level->boardController && tile->level->boardController->settings) {
    xSpeed = tile->level->boardController->settings->xSpeed;
    ySpeed = tile->level->boardController->settings->ySpeed;
  } else if (tile && tile->level && tile->level->settings) {
    xSpeed = tile->level->settings->xSpeed;
    ySpeed = tile->level->settings->ySpeed;
  }
}

// Moves the offset toward 0 by speed/3*delta*1.3 and snaps to 0 on reaching or passing it. With
// speed 30 and delta 1 the step is 13, so 64 goes 51, 38, 25, 12 and ends on the fifth frame.
std::string Chip::swapStep(float& offset, float speed) {
  const float step = speed / 3.f * delta * 1.3f;
  if (offset > 0) {
    offset -= step;
    if (offset > 0) return "";
  } else if (offset < 0) {
    offset += step;
    if (offset < 0) return "";
  }
  offset = 0;
  updateTilePosition();
  return "END_MOVE";
}

// The speed _ay is at least 5, grows by ySpeed/10*delta and is capped at one cell per frame. With
// h 64, ySpeed 20 and delta 1, adY goes -57, -48, -37, -24, -9 and ends on the sixth frame. _ay is
// not reset here, so a chip falling again keeps its speed.
std::string Chip::fallStep() {
  const float h = cellH();
  // While faded, alpha follows the speed as a share of a cell, so a chip shown from above fades in
  // as it drops.
  if (a < 1 && h > 0) a = std::fabs(_ay / h);
  if (_ay < 5) _ay = 5;
  _ay += ySpeed / 10.f * delta;
  if (h > 0 && _ay > h) _ay = h;
  adY += _ay * delta;
  if (adY >= 0) {
    adY = 0;
    a = 1;
    updateTilePosition();
    return "FALL";
  }
  return "";
}

// adx moves by the same step as adY so the chip slides diagonally; any horizontal remainder is
// dropped when the fall ends.
std::string Chip::sideFallStep(float dir) {
  const float h = cellH();
  if (adY < 0 && a < 1 && h > 0) a = std::fabs(adY / h);
  if (_ay < 5) _ay = 5;
  _ay += ySpeed / 10.f * delta;
  if (h > 0 && _ay > h) _ay = h;
  const float step = _ay * delta;
  adY += step;
  // dir -1: a left fall, whose offset starts one cell to the right
  if (dir < 0) adx = std::max(0.f, adx - step);
  else adx = std::min(0.f, adx + step);
  if (adY >= 0) {
    adY = 0;
    adx = 0;
    updateTilePosition();
    return "FALL";
  }
  return "";
}

std::string Chip::updateState() {
  if (state.empty()) return "";
  if (state == "MOVE-LEFT" || state == "MOVE-RIGHT") return swapStep(adx, xSpeed);
  if (state == "MOVE-UP" || state == "MOVE-DOWN") return swapStep(adY, ySpeed);
  if (state == "FALL-DOWN" || state == "MOVE-DOWN-TO-FALL-DOWN") return fallStep();
  if (state == "FALL-LEFT-DOWN") return sideFallStep(-1);
  if (state == "FALL-RIGHT-DOWN") return sideFallStep(1);
  // With ySpeed 18 and delta 1, _ay goes -6 to -1, lifting the chip 21 px, then reaches 0 and
  // hands over. adY changes without delta here.
  if (state == "MOVE-UP-TO-FALL-DOWN") {
    _ay += ySpeed / 18.f * delta;
    if (std::fabs(_ay) < 1) {
      _ay = 0;
      setState("MOVE-DOWN-TO-FALL-DOWN");
    }
    adY += _ay;
    return "";
  }
  // p rises 0.1*delta to 1 over ten frames at delta 1, lifting the chip by sin(90p) of a quarter
  // cell, 16 px at h 64; setState resets p through entryAction so LAND_BACK lowers it the same
  // way.
  if (state == "LAND") {
    _ay = 0;
    p = std::min(1.f, p + 0.1f * delta);
    adY = -sinDeg(90 * p) * cellH() / 4;
    if (p >= 1) setState("LAND_BACK");
    return "";
  }
  if (state == "LAND_BACK") {
    _ay = 0;
    p = std::min(1.f, p + 0.1f * delta);
    adY = -(cellH() / 4) * (1 - sinDeg(90 * p));
    if (p >= 1) {
      adY = 0;
      return "LANDED";
    }
    return "";
  }
  // Placed one cell above and hidden, then set to FALL-DOWN without setState, so r is not advanced
  // again.
  if (state == "MOVE-SHOW") {
    a = 0;
    s = 1;
    adY = -cellH();
    state = "FALL-DOWN";
    return "";
  }
  if (state == "MOVE-SHOW-2") {
    a = 0;
    s = 1;
    state = "FALL-DOWN";
    return "";
  }
  if (state == "DESTROY") return updateDestroy();
  if (state == "DESTROY-CHAIN") return updateDestroyChain();
  if (state == "LIE") {
    state = "";
    return "LANDED";
  }
  if (state == "REPLACE") {
    if (ownDebris) return "";
    state = "";
    return "CHECK_MATCH";
  }
  return "";
}

// ----------------------------------------------------------------- frame

std::string Chip::update() {
  // Holds a strong reference for the frame, so callbacks that clear the tile's chip cannot free
  // this object mid-call.
  auto keep = weak_from_this().lock();
  if (!cd) destroy(0);
  updateTilePosition();
  updateChange();
  updateTileFly();
  updateSettings();
  if (isPicked()) updatePicked();
  else updateNotPicked();
  if (cd && cd->puzzleChip) updatePieceChip();
  updateBonusSpin();
  return updateState();
}

// changeP grows 0.05*delta per frame, about 20 frames at delta 1, while draw() blends both kinds
// by it.
void Chip::updateChange() {
  if (!targetChip) return;
  changeP += 0.05f * delta;
  if (changeP > 1) {
    cd = targetChip;
    a = 1;
    changeP = 0;
    targetChip = nullptr;
  }
}

// A quadratic Bezier from startDim through mDim to endDim. The tile stays the start cell until
// tileP reaches 1, so offsets from the start carry the chip onto the target; at delta 1 the flight
// takes 34 frames.
void Chip::updateTileFly() {
  if (!targetTile || !startDim || !endDim || !mDim) return;
  tileP = std::min(1.f, tileP + 0.03f * delta);
  const float t = tileP;
  const float bx = startDim->x + 2 * t * (mDim->x - startDim->x) + t * t * (startDim->x - 2 * mDim->x + endDim->x);
  const float by = startDim->y + 2 * t * (mDim->y - startDim->y) + t * t * (startDim->y - 2 * mDim->y + endDim->y);
  adx = bx - startDim->x;
  adY = by - startDim->y;
  if (tileP >= 1) {
    tile = targetTile;
    targetTile = nullptr;
    adx = adY = 0;
    // Back at rest: a finished flight must not keep the chip hidden from draw().
    tileP = 0;
  }
}

// The control point sits halfway across at a random height of 0 or 600, bowing the arc one way or
// the other. From x 100 to 301, dx is 201 and integer halving gives 200.
void Chip::flyToTile(Tile* target) {
  if (!target) return;
  targetTile = target;
  const int x0 = static_cast<int>(cellX()), y0 = static_cast<int>(cellY());
  const int x1 = static_cast<int>(target->cx()), y1 = static_cast<int>(target->cy());
  startDim = newRectAt(x0, y0);
  endDim = newRectAt(x1, y1);
  const int dx = x1 - x0;
  const int mx = x0 + (dx < 0 ? -1 : (dx > 0 ? 1 : 0)) * std::abs(dx) / 2;
  mDim = newRectAt(mx, plat::randInt(0, 1) != 0 ? 600 : 0);
  tileP = 0;
}

// ----------------------------------------------------------------- destruction

void Chip::breakCellUnder() {
  if (tile && tile->kindId() > 1) tile->matchHere();
}

// Piece chips are not destroyed: they hit their cell and break any chain on it. A pending kind
// change is finished first so score and bonus come from the new kind; a chained cell loses its
// chain instead of the chip.
void Chip::destroy(int delay) {
  if (cd && cd->puzzleChip) {
    if (tile) {
      tile->matchHere();
      if (tile->chain) destroyChain(delay);
    }
    return;
  }
  if (state == "DESTROY") return;
  if (targetChip) {
    cd = targetChip;
    changeP = 0;
    targetChip = nullptr;
  }
  if (tile && tile->chain) {
    destroyChain(delay);
    return;
  }
  setState("DESTROY");
  wasRemoved = 0;
  startTime = plat::millisecs() + delay;
  destroyTime = 0;
  if (tile && events().pickedTile() == tile) events().clearPickedTile();
}

void Chip::runDestroyParticles() {
  switch (destroyType) {
    case 1: generateDestroyParticlesFireHORIZONTAL(); break;
    case 2: generateDestroyParticlesFireVERTICAL(); break;
    case 3: generateDestroyParticlesBomb(); break;
    case 4: generateDestroyParticlesCross(); break;
    default: break;
  }
}

// After startTime, size and alpha drop 0.05*delta per frame until size reaches kGone. Type 0 does
// particles, sound, score, bonus and cell hit once on its first frame; other types hit the cell
// and fire the bonus on their first 40 ms tick without score.
std::string Chip::updateDestroy() {
  const int now = plat::millisecs();
  if (now < startTime) return "";
  s -= 0.05f * delta;
  a -= 0.05f * delta;
  if (!cd || cd->typ != "SHUFFLE") destrA = std::min(1.f, destrA + 0.05f * delta);
  if (destroyType == 0 && wasRemoved == 0) {
    generateDestroyParticlesNormal(0);
    wasRemoved = 1;
    events().sound(BoardSound::DestroyChip, 0);
    giveScore();
    if (cd && cd->id > 100) turnIntoPowerUp();
    breakCellUnder();
  }
  if (now > destroyTime) {
    if (wasRemoved == 0) {
      breakCellUnder();
      wasRemoved = 1;
      if (cd && cd->id > 100) turnIntoPowerUp();
    }
    destroyTime = now + 40;
    runDestroyParticles();
  }
  if (s <= kGone) {
    s = 0;
    return "DESTROYED";
  }
  return "";
}

// The chain break is reported at once; the tile's chain goes only after the delay.
void Chip::destroyChain(int delay) {
  startTime = plat::millisecs() + delay;
  destrChain = 1;
  wasChainRemoved = 0;
  setState("DESTROY-CHAIN");
  events().chainBroken();
}

// The chip survives: after the delay the tile's chain is destroyed once, destrChain fades from 1,
// and END_CHAIN is returned.
std::string Chip::updateDestroyChain() {
  const int now = plat::millisecs();
  if (now < startTime) return "";
  if (wasChainRemoved == 0) {
    if (tile) tile->destroyChain();
    wasChainRemoved = 1;
    events().sound(BoardSound::ChainBreak, 0);
  }
  destrChain = std::max(0.f, destrChain - 0.05f * delta);
  if (destrChain <= kGone) {
    destrChain = 0;
    return "END_CHAIN";
  }
  if (now > destroyTime) {
    destroyTime = now + 40;
    runDestroyParticles();
  }
  return "";
}

// At most once per 25 ms, emits 63 effects within 10 px of the cell position in the kind's varied
// colour.
void Chip::generateDestroyParticlesNormal(int) {
  const int now = plat::millisecs();
  if (now < partTime) return;
  partTime = now + 25;
  const int x = static_cast<int>(cellX()), y = static_cast<int>(cellY());
  auto emit = [&](BoardFx::Kind kind, int n) {
    for (int i = 0; i < n; ++i) {
      BoardFx fx;
      fx.kind = kind;
      fx.x = x + plat::randInt(-10, 10);
      fx.y = y + plat::randInt(-10, 10);
      fx.rgb = cd ? cd->getRGB() : Colour{};
      fx.delay = -1000;
      events().effect(fx);
    }
  };
  emit(BoardFx::BurstAlpha, 21);
  emit(BoardFx::Burst, 31);
  emit(BoardFx::Burst, 11);
}

void Chip::giveScore() {
  const int points = cd ? cd->score : 0;
  events().addScore(points);
  BoardFx fx;
  fx.kind = BoardFx::Score;
  fx.x = static_cast<int>(cellX());
  fx.y = static_cast<int>(cellY());
  fx.value = points;
  fx.delay = -1;
  events().effect(fx);
}

void Chip::giveScore2() {
  const int points = cd ? cd->score : 0;
  events().addScore(points);
  BoardFx fx;
  fx.kind = BoardFx::Score;
  fx.x = static_cast<int>(cellX());
  fx.y = static_cast<int>(cellY());
  fx.value = points;
  fx.delay = 500;
  events().effect(fx);
}

// keep is needed because clearing the tile's chip may drop the last owner.
void Chip::sendMeDown() {
  auto keep = weak_from_this().lock();
  BoardEvents& ev = events();
  ev.puzzleCollected();
  ev.debris(DebrisKind::Down, tile, nullptr);
  if (tile && tile->chip.get() == this) tile->setChip(nullptr);
  ev.sound(BoardSound::PuzzleMatched, 0);
}

void Chip::vanish() { events().debris(DebrisKind::Vanish, tile, nullptr); }

// REPLACE then waits in updateState while ownDebris is set.
void Chip::replaceChipData(const ChipDataPtr& kind) {
  events().debris(DebrisKind::Replace, tile, kind.get());
  setState("REPLACE");
}

void Chip::changeTo(const ChipDataPtr& kind) {
  targetChip = kind;
  changeP = 0;
}

// entryAction gives the reversed move a fresh full-cell offset and steps r and c back; a state
// with no reverse becomes empty.
void Chip::reverse() {
  const std::string back = getMoveReverse();
  if (back != state) setState(back);
}

// Runs once per chip: each of slots 1 to 6 whose power-up kind matches and is open receives a
// flying resource.
void Chip::giveResource(int x) {
  if (!cd || cd->puzzleChip || resourceReturned) return;
  if (tile && tile->level) {
    const auto& table = tile->level->powerUpChips;
    for (int i = 0; i < 6; ++i)
      if (table[i] && table[i]->id == cd->id && events().powerUpSlotOpen(i + 1))
        events().flyingResource(this, i + 1, x);
  }
  resourceReturned = 1;
}

// ----------------------------------------------------------------- bonuses

void Chip::turnIntoPowerUp() {
  if (!cd) return;
  cd->repeatCount += 1;
  const std::string& t = cd->typ;
  if (t == "BOMB") bonusBomb();
  else if (t == "SHUFFLE") bonusShuffle();
  else if (t == "CROSSFIRE") bonusCrossfire();
  else if (t == "HORIZONTAL") bonusHorizontal();
  else if (t == "VERTICAL") bonusVertical();
}

void Chip::bonusBomb() {
  // Bomb ids 104 to 106 pick sound variants 1 to 3; other ids explode silently.
  if (cd->id >= 104 && cd->id <= 106) events().sound(BoardSound::Bomb, cd->id - 103);
  events().bomb(r, c, cd->strength);
  BoardFx fx;
  fx.kind = BoardFx::Explosion;
  fx.x = static_cast<int>(cellX());
  fx.y = static_cast<int>(cellY());
  events().effect(fx);
}

void Chip::bonusCrossfire() {
  if (cd->id >= 101 && cd->id <= 103) events().sound(BoardSound::Crossfire, cd->id - 100);
  events().crossHorizontal(r, c, cd->strength);
  events().crossVertical(r, c, cd->strength);
  BoardFx fx;
  fx.kind = BoardFx::Explosion;
  fx.x = static_cast<int>(cellX());
  fx.y = static_cast<int>(cellY());
  events().effect(fx);
}

void Chip::bonusHorizontal() { events().crossHorizontal(r, c, cd->strength); }
void Chip::bonusVertical() { events().crossVertical(r, c, cd->strength); }
void Chip::bonusShuffle() { events().shuffle(cd->strength); }
