// The headless stand-in for the flying objects: every flight lands after a
// fixed number of frames, with the same call-backs the animated ones make.
#include "board/BoardController.h"

void InstantEffects::ghosts(BoardController&, const ChipList&, const ChipPtr& target, int size) {
  ghosts_.push_back({target, size, ghostFrames});
}

void InstantEffects::debrisDeadBoard(BoardController&, Tile* tile, int) {
  if (!tile) return;
  // The chip stays in its cell, hidden, until the refill replaces it; the
  // cell is held so nothing falls into or out of it meanwhile.
  dead_.push_back({tile, tile->chip, debrisFrames});
  if (tile->chip) tile->chip->state = kDebrisState;
}

void InstantEffects::debrisVanish(BoardController&, Tile* tile) {
  if (tile && tile->chip) tile->chip = nullptr;
}

void InstantEffects::debrisReplace(BoardController&, Tile* tile, const ChipDataPtr& kind) {
  if (tile && tile->chip && kind) tile->chip->cd = kind;
}

void InstantEffects::debrisPiece(BoardController&, Tile*) { pieces_.push_back({0, pieceFrames}); }

void InstantEffects::resource(BoardController&, Chip*, int slot, int) { resources_.push_back({slot, resourceFrames}); }

void InstantEffects::sound(GameSound s, int k, const std::string& name) {
  static const char* names[] = {"CreateBonus", "BadMatch", "AddToChain", "HammerBreak", "CreatePowerUp", "Crossfire", "Named"};
  std::string e = names[static_cast<int>(s)];
  if (k) e += " " + std::to_string(k);
  if (!name.empty()) e += " " + name;
  sounds.push_back(e);
}

int InstantEffects::count(const std::string& s) const {
  int n = 0;
  for (auto& e : sounds) n += e == s;
  return n;
}

void InstantEffects::update(BoardController& g) {
  // Arrivals call back into the board, which may start new flights: each
  // list is taken out before its walk.
  auto fs = std::move(ghosts_);
  ghosts_.clear();
  for (auto& f : fs) {
    if (f.frames-- > 0) {
      ghosts_.push_back(f);
      continue;
    }
    g.landGhost(f.target.lock(), f.size);
  }
  auto ps = std::move(pieces_);
  pieces_.clear();
  for (auto& p : ps) {
    if (p.frames-- > 0) pieces_.push_back(p);
    else g.pieceArrived();
  }
  auto rs = std::move(resources_);
  resources_.clear();
  for (auto& r : rs) {
    if (r.frames-- > 0) resources_.push_back(r);
    else g.resourceArrived(r.slot);
  }
  bool down = true;
  for (auto& d : dead_)
    if (d.frames-- > 0) down = false;
  if (down && !dead_.empty()) {
    auto ds = std::move(dead_);
    dead_.clear();
    for (auto& d : ds) g.refillCell(d.tile);
  }
}

void InstantEffects::settleDebris(BoardController& g) {
  for (size_t i = 0; i < pieces_.size(); ++i) g.pieceArrived();
  pieces_.clear();
  // The cells keep their chips, which are the board's again.
  for (auto& d : dead_)
    if (d.chip && d.chip->state == kDebrisState) d.chip->state.clear();
  dead_.clear();
}

void InstantEffects::dropAll(BoardController& g) {
  // Collected pieces and resources already under way are still credited.
  for (size_t i = 0; i < pieces_.size(); ++i) g.pieceArrived();
  for (auto& r : resources_) g.resourceArrived(r.slot);
  pieces_.clear();
  resources_.clear();
  ghosts_.clear();
  dead_.clear();
}
