/*
 * Runs the bonus emitters. Each waits until its start time, then moves along a curve to its cell
 * while spraying spark lines at its interval. On arrival it destroys the cell's chip and starts a
 * new emitter, in the same list, toward the next chip still on the board.
 */
#include "fx/Emitter.h"

#include <algorithm>

#include "core/SoundReport.h"
#include "core/FrameClock.h"
#include "board/Chip.h"
#include "board/Tile.h"
#include "fx/ParticleGenerators.h"
#include "fx/Path.h"
#include "platform/Clock.h"
#include "platform/Random.h"

EmitterList emitterList;

namespace {

// A hop goes only to a chip that still sits in its cell and is not already
// on its way out; anything else left the board since the list was drawn.
bool stillOnBoard(const Chip& ch) {
  return ch.tile != nullptr && ch.tile->chip.get() == &ch && ch.state != "DESTROY";
}

}  // namespace

void Emitter::destroy() {
  if (list) list->remove(this);
}

void BonusEmitter::update() {
  const int now = plat::millisecs();
  if (now < startTime) return;
  // per rises by 0.05 times delta; with delta 1 the flight takes 20 updates, and the clamp lands
  // the last step exactly on the cell.
  per = std::min(1.f, per + 0.05f * delta);
  const float e = fx::easeOut(per);
  x = fx::bezier(x1, mx, x2, e);
  y = fx::bezier(y1, my, y2, e);
  // partTime starts at 0, so the first moving update sprays at once.
  if (now > partTime) {
    generate();
    partTime = now + sprayInterval;
  }
  if (per >= 1.f) destroy();
}

void BonusEmitter::generate() {
  const int ix = static_cast<int>(x), iy = static_cast<int>(y);
  for (int pass = 0; pass < 12; ++pass)
    for (int k = 0; k < 3; ++k) {
      const int ax = ix + plat::randInt(-10, 10);
      const int ay = iy + plat::randInt(-10, 10);
      const int bx = ix + plat::randInt(-10, 10);
      const int by = iy + plat::randInt(-20, 20);
      generateSparkLine(ax, ay, bx, by, 0);
    }
}

void BonusEmitter::destroy() {
  // The flag stops a second arrival from destroying the chip again or starting a second hop.
  if (arrived_) return;
  arrived_ = true;
  EmitterList* home = list ? list : &emitterList;
  if (tile && tile->chip) tile->chip->destroy(0);
  while (!nextTiles.empty()) {
    std::shared_ptr<Chip> next = nextTiles.front().lock();
    nextTiles.pop_front();
    // Chips that are gone or off the board are skipped; the first one still there gets the hop,
    // and the remaining live chips ride on with it.
    if (!next || !stillOnBoard(*next)) continue;
    std::vector<std::shared_ptr<Chip>> rest;
    for (const auto& w : nextTiles)
      if (auto ch = w.lock()) rest.push_back(ch);
    createBonusEmitter(next->tile, x, y, 0, 300, rest, 15, home);
    break;
  }
  Emitter::destroy();
}

std::shared_ptr<BonusEmitter> createBonusEmitter(Tile* tile, float x, float y, int delay,
                                                  int lifeTime,
                                                  const std::vector<std::shared_ptr<Chip>>& nextTiles,
                                                  int interval, EmitterList* list) {
  auto e = std::make_shared<BonusEmitter>();
  const int now = plat::millisecs();
  e->tile = tile;
  e->x = e->x1 = x;
  e->y = e->y1 = y;
  e->x2 = tile ? tile->cx() : x;
  e->y2 = tile ? tile->cy() : y;
  e->mx = x;
  e->my = e->y2;
  for (const auto& ch : nextTiles) e->nextTiles.push_back(ch);
  e->sprayInterval = interval;
  e->startTime = now + delay;
  e->lifeTime = lifeTime;
  e->endTime = now + delay + lifeTime;
  sounds().play(Sound::Whoosh, 0);
  (list ? *list : emitterList).add(e);
  return e;
}

void updateEmitters(EmitterList& list) {
  list.forEach([](Emitter& e) { e.update(); });
}

void clearEmitters(EmitterList& list) { list.clear(); }
