#include "board/StartingBoard.h"

#include <string>

#include "board/Catalogs.h"
#include "board/Chip.h"
#include "board/Finders.h"
#include "board/Level.h"
#include "board/Tile.h"
#include "platform/Random.h"

namespace {

bool inLine(Level& L, Tile* t) {
  auto line = matchFinderS::findMatch(L, t);
  // The search marks what it walks; the board's own searches expect clean marks.
  if (line)
    for (auto& ch : *line) ch->marked = 0;
  if (t && t->chip) t->chip->marked = 0;
  return line && !line->empty();
}

// Gives t a random available kind that makes no line through it; false
// when every kind would (the last one tried stays).
bool putKindWithoutLine(Level& L, Tile* t) {
  std::vector<ChipDataPtr> fits;
  for (const auto& kind : L.availableChips) {
    t->setChip(createChip(kind));
    if (!inLine(L, t)) fits.push_back(kind);
  }
  if (fits.empty()) return false;
  t->setChip(createChip(fits[static_cast<size_t>(plat::randInt(1, static_cast<int>(fits.size())) - 1)]));
  return true;
}

bool ordinary(const Tile* t) { return t->chip && t->chip->cd && t->chip->cd->proper(); }

}  // namespace

std::vector<BoardCell> readyLineCells(Level& L) {
  std::vector<BoardCell> cells;
  for (int r = 0; r < L.rows; ++r)
    for (int c = 0; c < L.cols; ++c)
      if (inLine(L, L.at(r, c))) cells.push_back({r, c});
  return cells;
}

std::vector<BoardCell> settleStartingBoard(Level& L) {
  std::vector<BoardCell> changed;
  if (L.availableChips.empty()) return changed;
  if (L.matchType == "SWAP")
    for (const BoardCell& cell : readyLineCells(L)) {
      Tile* t = L.at(cell.r, cell.c);
      // An earlier change may already have broken this line.
      if (!inLine(L, t) || !ordinary(t)) continue;
      auto before = t->chip;
      if (putKindWithoutLine(L, t)) changed.push_back(cell);
      else t->setChip(before);
    }
  for (int r = 0; r < L.rows; ++r)
    for (int c = 0; c < L.cols; ++c) {
      Tile* t = L.at(r, c);
      if (!t || t->kindId() <= 0 || t->chip) continue;
      putKindWithoutLine(L, t);
    }
  return changed;
}
