/*
 * Draws one board cell in layers (shadowed tile, sheen, marks, chain, chip) and runs its per-frame
 * work: refilling creator cells, the flash ramp and the timed destroy sparks. Chip update events
 * are turned into board reactions through BoardEvents, taken from the level's catalogs or a
 * default. Breakable kinds step down a kind on each match, and falling hands the chip out of the
 * cell.
 */
#include "board/Tile.h"

#include <cmath>

#include "core/FrameClock.h"
#include "board/BoardEvents.h"
#include "board/Chip.h"
#include "board/Level.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {
float sinDeg(float deg) { return std::sin(deg * static_cast<float>(M_PI) / 180.f); }
float cosDeg(float deg) { return std::cos(deg * static_cast<float>(M_PI) / 180.f); }
}  // namespace

plat::ImagePtr Tile::chainImg;
plat::ImagePtr Tile::doubleChainImg;

// Without a level or controller, the shared default events are used, so a lone tile can still draw
// and update.
BoardEvents& Tile::events() const {
  if (level && level->boardController) return *level->boardController->events;
  return defaultBoardEvents();
}

// ----------------------------------------------------------------- look

void Tile::resetMyLook() {
  // Shows the cell at rest: full opacity, unit scale, no rotation, and any chip motion ended.
  ta = 1;
  ts = 1;
  tr = 0;
  if (chip) {
    chip->s = 1;
    chip->a = 1;
    chip->finishMove();
  }
}

// The black shadow is drawn 3 px right and down first so the cell covers it. Scale and rotation
// stay whatever the caller set.
void Tile::drawShadowed(float alpha, float shadowAlpha, int force) {
  if (!td) return;
  auto& g = plat::gfx();
  g.setColour(0, 0, 0);
  g.setAlpha(shadowAlpha);
  td->draw(cx() + 3, cy() + 3, 0, force);
  g.setColour(255, 255, 255);
  g.setAlpha(alpha);
  td->draw(cx(), cy(), 0, force);
}

void Tile::drawOnlyTile(int force, int shadow) {
  if (!td) return;
  auto& g = plat::gfx();
  g.setScale(ts, ts);
  g.setRotation(tr);
  if (shadow != 0) {
    drawShadowed(ta, ta * 0.4f, force);
  } else {
    g.setColour(255, 255, 255);
    g.setAlpha(ta);
    td->draw(cx(), cy(), 0, force);
  }
}

void Tile::drawSheen() {
  // Nothing to add at alpha 0, and skipping it spares a blend switch per cell.
  if (!td || flashAlpha <= 0) return;
  auto& g = plat::gfx();
  g.setBlend(plat::Blend::Additive);
  // sin(90·a) eases 0..1 to 0..1 with a 0.3 peak: flashAlpha 0.5 gives about 0.707·0.3 ≈ 0.21.
  g.setAlpha(sinDeg(90 * flashAlpha) * 0.3f);
  g.setColour(255, 255, 255);
  g.setScale(1, 1);
  td->draw(cx(), cy(), 0, 0);
  g.setBlend(plat::Blend::Alpha);
}

void Tile::drawFlash(float phase) {
  // Only kinds with id 2 or more get the yellow flash, and not while the cell's own sheen is
  // running.
  if (!td || td->id < 2 || flashAlpha != 0 || phase <= 0) return;
  auto& g = plat::gfx();
  g.setBlend(plat::Blend::Additive);
  g.setAlpha(sinDeg(90 * phase) * 0.3f);
  g.setColour(255, 255, 0);
  g.setScale(1, 1);
  td->draw(cx(), cy(), 0, 0);
  g.setBlend(plat::Blend::Alpha);
  g.setColour(255, 255, 255);
}

// Ignores the animated scale, alpha and rotation, and the flying flag, drawing cell and chip at
// full look.
void Tile::drawAlways(int force) {
  auto& g = plat::gfx();
  g.setScale(1, 1);
  g.setRotation(0);
  drawShadowed(1, 0.4f, force);
  if (chip) chip->draw(cx(), cy(), over);
}

// Layers in order: shadowed cell, sheen, pulsing mark, grey highlight, red 40 px request square.
// Colour and alpha are reset at the end so later draws are unaffected.
void Tile::draw(int force) {
  if (_flyingTile || !td) return;
  auto& g = plat::gfx();
  g.setScale(ts, ts);
  g.setRotation(tr);
  g.setBlend(plat::Blend::Alpha);
  drawShadowed(ta, ta * 0.4f, force);
  drawSheen();
  // drawSheen leaves scale at 1, so the tile scale is set again for the overlays.
  g.setScale(ts, ts);
  if (marked) {
    g.setBlend(plat::Blend::Additive);
    g.setAlpha(ta * (0.2f + 0.3f * sinDeg(90 * events().highlightPhase())));
    g.setColour(255, 255, 255);
    td->draw(cx(), cy(), 0, force);
    g.setBlend(plat::Blend::Alpha);
  }
  if (highlight) {
    g.setColour(100, 100, 100);
    td->draw(cx(), cy(), 0, force);
  }
  if (markRequested) {
    g.setAlpha(0.4f);
    g.setColour(255, 0, 0);
    g.drawRect(cx() - 20, cy() - 20, 40, 40);
  }
  g.setColour(255, 255, 255);
  g.setAlpha(1);
}

void Tile::drawChip() {
  if (_flyingTile || !chip) return;
  // A chip the hint is currently holding is drawn by the hint, not here.
  if (events().hintHolds(chip.get())) return;
  chip->draw(cx(), cy(), over);
}

void Tile::drawChipForEditor() {
  if (_flyingTile || !chip) return;
  chip->draw_EDITOR(cx(), cy(), over);
}

void Tile::drawHintInfo() {
  if (chip) chip->drawLitGroup(cx(), cy());
}

void Tile::drawChain() {
  if (_flyingTile || chain == 0) return;
  auto& g = plat::gfx();
  g.setAlpha(ta);
  g.setRotation(tr);
  g.setScale(ts, ts);
  g.setColour(255, 255, 255);
  g.setBlend(plat::Blend::Alpha);
  // chain 2 uses the double image; any other non-zero count uses the single one.
  g.drawImage(chain == 2 ? doubleChainImg : chainImg, cx(), cy());
}

// ----------------------------------------------------------------- state

void Tile::setChip(const std::shared_ptr<Chip>& ch) {
  chip = ch;
  if (chip) chip->tile = this;
}

void Tile::setMyAlpha(float a) {
  ta = tda = a;
  if (chip) chip->a = a;
}

// In control mode 0, a chained cell cannot be hovered; an empty cell or a moving chip never can.
int Tile::canBeOver() const {
  if (!chip || chip->isMoving()) return 0;
  if (level && level->boardController && events().controlMode() == 0 && chain != 0) return 0;
  return 1;
}

int Tile::updateOver() {
  over = 0;
  if (_flyingTile || !dim) return over;
  float w = 0, h = 0;
  if (level && level->settings) {
    w = level->settings->sizeX;
    h = level->settings->sizeY;
  }
  // Diagonal drags in CHAIN mode pass between cells.
  const float shrink = events().controlMode() == 1 ? 5.f : 0.f;
  // Hit box centred on the cell: with 40 px cells and shrink 5, x = dim->x − 15 and the box is
  // 30×30. Without settings, w and h stay 0 and nothing is hit.
  const int x = static_cast<int>(dim->x - w / 2 + shrink);
  const int y = static_cast<int>(dim->y - h / 2 + shrink);
  over = mouse().inRect(x, y, static_cast<int>(w - 2 * shrink), static_cast<int>(h - 2 * shrink));
  return over;
}

void Tile::updateAlpha() { ta = easeToward(ta, tda, 0.02f * delta); }
void Tile::updateScale() { ts = easeToward(ts, tds, 0.02f * delta); }

void Tile::checkIfPuzzle() {
  if (!chip || !chip->cd || !chip->cd->puzzleChip || !level) return;
  // A puzzle chip only drops when the cell below is empty; the drop's level time is logged as
  // text.
  if (!level->tileBelowIsEmpty(r, c)) return;
  BoardEvents& ev = events();
  chip->sendMeDown();
  ev.addPuzzleTime(std::to_string(ev.levelTime()));
}

std::string Tile::updateChip() {
  if (_flyingTile || !chip) return "";
  auto ch = chip;  // the chip may leave the cell during its own update
  const std::string ev = ch->update();
  BoardEvents& e = events();
  // The chip may have moved on and another arrived, so the cell is cleared only if it still holds
  // the same chip.
  if (ev == "DESTROYED") {
    if (chip == ch) setChip(nullptr);
    return "";
  }
  if (ev == "FALL") {
    ch->setState("");
    return "CHECK-IF-CAN-FALL";
  }
  if (ev == "LANDED") {
    ch->setState("");
    checkIfPuzzle();
    e.isLandedMatch(this);
    return "";
  }
  if (ev == "CHECK_MATCH") {
    ch->setState("");
    e.isLandedMatch(this);
    return "";
  }
  // A swapped bonus chip is destroyed as soon as the swap ends, while an ordinary one removes its
  // pair only on a match. Other moves check a match first, then destroy a bonus or test the puzzle
  // drop.
  if (ev == "END_MOVE") {
    const bool bonus = ch->cd && !ch->cd->typ.empty();
    if (e.isSwap(ch.get())) {
      if (bonus) {
        ch->setState("");
        ch->destroy(0);
      } else if (e.isMatch(this)) {
        e.removePair(ch.get());
      }
    } else {
      e.isMatch(this);
      if (bonus) {
        ch->setState("");
        ch->destroy(0);
      } else {
        ch->setState("");
        checkIfPuzzle();
      }
    }
    return "";
  }
  // Any other event needs nothing from the cell and yields "".
  if (ev == "END_CHAIN") ch->setState("");
  return "";
}

void Tile::randomMyChip() {
  if (!level || !level->boardController) return;
  auto ch = level->boardController->getRandomChip();
  if (!ch) return;
  setChip(ch);
  // A new chip enters with the show-in state rather than appearing at rest.
  ch->setState("MOVE-SHOW");
}

void Tile::updateCreator() {
  // A creator cell refills every frame it is found empty.
  if (creator && !chip) randomMyChip();
}

void Tile::updateFlash() {
  if (!flashStarted) return;
  const int now = plat::millisecs();
  if (now > flashTime) {
    flashAlphaTarget = 1;
    // Pushing the next trigger 500 s ahead makes the flash fire once per start: it ramps to 1,
    // then fades to 0 and stops.
    flashTime = now + 500000;
  }
  if (flashAlphaTarget == 1) {
    flashAlpha = easeToward(flashAlpha, 1, 0.05f * delta);
    if (flashAlpha >= 1) flashAlphaTarget = 0;
  } else if (flashAlpha > 0) {
    // (before its start time the flash is still waiting at 0)
    flashAlpha = easeToward(flashAlpha, 0, 0.05f * delta);
    if (flashAlpha <= 0) flashStarted = 0;
  }
}

void Tile::updateDestroy() {
  const int now = plat::millisecs();
  // Sparks start at destroyTime and repeat every 15 ms. After destroyUseTime, specState is cleared
  // and this stops being called.
  if (now < destroyTime) return;
  if (now > partTime) {
    partTime = now + 15;
    generateDestroyParticlesBomb();
  }
  if (now > destroyUseTime) specState = "";
}

void Tile::updateSpecState() {
  if (specState == "DESTROY") updateDestroy();
}

void Tile::update() {
  updateCreator();
  updateFlash();
  updateSpecState();
}

void Tile::generateDestroyParticlesBomb() {
  // Ten sparks within 3 px of the centre: five short yellow ones and five long red ones.
  for (int i = 0; i < 10; ++i) {
    BoardFx fx;
    fx.kind = i < 5 ? BoardFx::Spark : BoardFx::SparkLong;
    if (i < 5) {
      const int v = plat::randInt(200, 255);
      fx.rgb = newColour(v, v, 0);
    } else {
      fx.rgb = newColour(plat::randInt(200, 255), 0, 0);
    }
    fx.x = static_cast<int>(cx()) + plat::randInt(-3, 3);
    fx.y = static_cast<int>(cy()) + plat::randInt(-3, 3);
    fx.delay = -500;
    events().effect(fx);
  }
}

void Tile::generateDestroyParticlesCross(float angle) {
  for (int i = 0; i < 15; ++i) {
    const int b = plat::randInt(-25, 25);
    // Each line starts up to 25 px along angle and runs 25 px perpendicular to a random side. At
    // angle 0 it goes from (cx+b, cy) to (cx+b, cy±25).
    const float x0 = cx() + cosDeg(angle) * b, y0 = cy() + sinDeg(angle) * b;
    const int m = plat::randInt(0, 1) == 0 ? -1 : 1;
    BoardFx fx;
    fx.kind = BoardFx::SparkLine;
    fx.x = static_cast<int>(x0);
    fx.y = static_cast<int>(y0);
    fx.x2 = static_cast<int>(x0 + cosDeg(angle + 90.f * m) * 25);
    fx.y2 = static_cast<int>(y0 + sinDeg(angle + 90.f * m) * 25);
    fx.delay = -1000;
    events().effect(fx);
  }
}

// Only schedules the sparks: with delay 200, updateDestroy emits them from now+200 until now+500.
void Tile::generateDestroyParticles(int delay, int type) {
  const int now = plat::millisecs();
  destrType = type;
  specState = "DESTROY";
  destroyTime = now + delay;
  destroyUseTime = now + delay + 300;
}

int Tile::haveBonus() const { return (chip && chip->isBonus()) ? 1 : 0; }

void Tile::shutDown() {
  // Only real cells fade and shrink toward 0; kind-0 cells are left as they are.
  if (kindId() > 0) {
    tda = 0;
    tds = 0;
  }
}

void Tile::destroyChip() {
  if (chip) chip->destroy(0);
}

void Tile::destroyChain() {
  // One chain layer comes off per call, and the break effect plays even when none was left.
  if (chain > 0) chain -= 1;
  BoardFx fx;
  fx.kind = BoardFx::ChainBreak;
  fx.x = static_cast<int>(cx());
  fx.y = static_cast<int>(cy());
  events().effect(fx);
}

void Tile::matchHere() {
  const int id = kindId();
  // Only kinds 2 and 3 break, each match stepping down one, so kind 3 takes two matches to reach
  // kind 1. The effect value is 1 for kind 2 and 2 for kind 3.
  if (id != 2 && id != 3) return;
  BoardFx fx;
  fx.kind = BoardFx::TileBreak;
  fx.x = static_cast<int>(cx());
  fx.y = static_cast<int>(cy());
  fx.value = id == 2 ? 1 : 2;
  BoardEvents& ev = events();
  ev.effect(fx);
  TileDataPtr next = (level && level->boardController) ? level->boardController->getTileData(id - 1) : nullptr;
  if (next) {
    td = next;
  } else {
    // The catalog lacks the next kind down: keep the cell playable rather
    // than leaving a breakable cell that can never be broken.
    auto plain = std::make_shared<TileData>(*td);
    plain->id = id - 1;
    td = plain;
  }
  // tilesCount counts every break step.
  if (level) level->tilesCount += 1;
  ev.sound(BoardSound::TileBreak, 0);
  ev.tileMatched();
}

void Tile::chipFallDown() {
  if (!chip) return;
  // The local copy keeps the chip alive while its fall state is set and the cell lets go of it.
  auto ch = chip;
  ch->setState("FALL-DOWN");
  chip = nullptr;
}

void Tile::chipSideFallDown(int d) {
  if (!chip) return;
  auto ch = chip;
  ch->setState(d < 0 ? "FALL-LEFT-DOWN" : "FALL-RIGHT-DOWN");
  chip = nullptr;
}

// ----------------------------------------------------------------- frame cells

std::string BorderCell::getString() const {
  // Produces the quoted, space-separated piece ids, with a null piece written as 0, for example "3
  // 0 7" in quotes, or a bare pair of quotes when there are no pieces.
  std::string s = "\"";
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i) s += " ";
    s += std::to_string(pieces[i] ? pieces[i]->id : 0);
  }
  return s + "\"";
}

void BorderCell::draw() const {
  auto& g = plat::gfx();
  g.setAlpha(a);
  g.setScale(s, s);
  g.setColour(255, 255, 255);
  g.setBlend(plat::Blend::Alpha);
  // All pieces share the cell's position, alpha and scale, stacked in list order.
  for (const auto& piece : pieces)
    if (piece) g.drawImage(piece->gfx, x, y, 0);
}
