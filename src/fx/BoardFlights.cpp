/*
 * Implements the board's effect callbacks with the global fx lists of ghosts, debris, flying
 * resources and captions. Dead-board debris, resources, update and settleDebris open a
 * FlightTargetsScope on the controller first, so what lands reaches this controller. update
 * advances ghosts, debris and resources and releases the next waiting caption. dropAll finishes
 * everything at once: it settles debris, credits resources still in flight and discards ghosts and
 * captions.
 */
#include "fx/BoardFlights.h"

#include "core/SoundReport.h"
#include "fx/Flying.h"
#include "fx/Particle.h"
#include "fx/ParticleGenerators.h"
#include "platform/Clock.h"

FlyingEffects::~FlyingEffects() {
  dropDebris();
  ghostList.clear();
  flyingResList.clear();
}

void FlyingEffects::ghosts(BoardController& g, const ChipList& chips, const ChipPtr& target, int size) {
  // A ghost needs the target cell's rectangle to fly to; with no target, no cell or no rectangle,
  // no ghost is made for any chip.
  if (!target || !target->tile || !target->tile->dim) return;
  const Rect& to = *target->tile->dim;
  for (auto& ch : chips) {
    if (!ch) continue;
    auto f = createChipGhost(*ch);
    // From where the chip is seen now (its cell and its offset), which a
    // board never drawn (headless) knows too.
    if (ch->tile) {
      f->x = ch->cellX() + ch->adx;
      f->y = ch->cellY() + ch->adY;
    }
    f->matchCount = size;
    f->moveTo(to, target);
  }
}

void FlyingEffects::debrisDeadBoard(BoardController& g, Tile* tile, int delay) {
  if (!tile) return;
  FlightTargetsScope scope(&g);
  generateDebris(tile, delay);
  // The chip is the debris' now: it neither falls, swaps nor matches until
  // the refill replaces it.
  if (tile->chip) tile->chip->state = kDebrisState;
}

void FlyingEffects::debrisVanish(BoardController& g, Tile* tile) {
  if (!tile || !tile->chip) return;
  generateDebrisVanish(tile, 0);
}

void FlyingEffects::debrisReplace(BoardController& g, Tile* tile, const ChipDataPtr& kind) {
  if (!tile || !tile->chip || !kind) return;
  generateDebrisReplace(tile, kind);
}

void FlyingEffects::debrisPiece(BoardController& g, Tile* tile) {
  if (!tile || !tile->chip) return;
  generateDebrisDown(tile, 0);
}

void FlyingEffects::resource(BoardController& g, Chip* chip, int slot, int delay) {
  if (!chip) return;
  FlightTargetsScope scope(&g);
  // A chip that no longer sits in a cell starts its resource from its screen position instead of
  // its cell.
  const float x = chip->tile ? chip->cellX() : chip->screenX;
  const float y = chip->tile ? chip->cellY() : chip->screenY;
  generateFlyingRes(x, y, chip->cd, slot, delay);
}

void FlyingEffects::praise(BoardController&, int x, int y, int kind) {
  captions.push(kind, x, y);
  // Updating right after the push lets the caption start this very frame when the gap since the
  // last one has passed.
  captions.update(plat::millisecs(), textList);
}

void FlyingEffects::number(BoardController&, int x, int y, int value, int kind) {
  captions.push(kind, x, y, value);
  captions.update(plat::millisecs(), textList);
}

void FlyingEffects::sound(GameSound s, int k, const std::string& name) {
  SoundReport& snd = sounds();
  switch (s) {
    case GameSound::CreateBonus: snd.play(Sound::CreateBonus, k); break;
    case GameSound::BadMatch: snd.play(Sound::BadMatch, k); break;
    case GameSound::AddToChain: snd.play(Sound::AddToChain, k); break;
    case GameSound::HammerBreak: snd.play(Sound::HammerBreak, k); break;
    case GameSound::CreatePowerUp: snd.play(Sound::CreatePowerUp, k); break;
    case GameSound::Crossfire: snd.play(Sound::Crossfire, k); break;
    case GameSound::Named: snd.playNamed(name); break;
  }
}

void FlyingEffects::drawGhosts() { ::drawGhosts(); }

void FlyingEffects::update(BoardController& g) {
  FlightTargetsScope scope(&g);
  updateGhosts();
  updateDebris();
  updateFlyingResources();
  captions.update(plat::millisecs(), textList);
}

void FlyingEffects::settleDebris(BoardController& g) {
  FlightTargetsScope scope(&g);
  std::vector<ChipPtr> held;
  // The chips are gathered first so that those whose debris had not fallen when settled can be
  // handed back to the board afterwards.
  for (auto& o : debrisList.members())
    if (o->chip && o->chip->state == kDebrisState) held.push_back(o->chip);
  settleAllDebris();
  // Dead-board debris that had not fallen yet leaves its chip in the cell,
  // the board's again.
  for (auto& ch : held)
    if (ch->state == kDebrisState) ch->state.clear();
}

bool FlyingEffects::debrisBusy() const { return !debrisList.empty(); }

bool FlyingEffects::ghostsBusy() const { return !ghostList.empty(); }

void FlyingEffects::dropAll(BoardController& g) {
  settleDebris(g);
  // Resources under way were earned: the charge is the profile's and
  // outlives the level.
  for (auto& r : flyingResList.members()) g.resourceArrived(r->n + 1);
  // Cleared after the loop so each resource in flight is credited here once and is not flown on by
  // a later update.
  flyingResList.clear();
  ghostList.clear();
  captions.clear();
}
