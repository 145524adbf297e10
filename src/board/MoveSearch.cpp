/*
 * Answers, without changing the board, whether the level still has a move and which swap scores
 * most, using the SWAP, GROUP or CHAIN searches by the level's mode. It also holds the falling
 * rules that the fall loop asks of each cell. Swaps are tried by exchanging two chip pointers,
 * scoring both cells, and exchanging them back.
 */
#include "board/MoveSearch.h"

#include "board/Chip.h"
#include "board/Finders.h"
#include "board/Level.h"
#include "board/Tile.h"
#include "platform/Random.h"

namespace {

// Only a line of three or more counts. A two-chip match scores 0, so a swap that forms a line of 4
// at one cell and nothing at the other scores 4.
int lineScore(Level& L, Tile* t) {
  auto m = matchFinderS::findMatch(L, t);
  const int n = m ? static_cast<int>(m->size()) : 0;
  return n > 2 ? n : 0;
}

// Empty (kind 0) cells, cells without a chip and chained cells take no part in a swap. Null from
// off-grid lookups is rejected here too.
bool swappable(const Tile* t) { return t && t->kindId() != 0 && t->chip && t->chain == 0; }

// Visits every candidate pair (right and down neighbour) in row-major order;
// stops when fn returns true.
template <class F>
void forEachPair(Level& L, F fn) {
  for (int r = 0; r < L.rows; ++r)
    for (int c = 0; c < L.cols; ++c) {
      Tile* t = L.at(r, c);
      if (!swappable(t)) continue;
      // at() answers null past the last row or column, so edge cells simply have fewer pairs.
      for (Tile* n : {L.at(r, c + 1), L.at(r + 1, c)})
        if (swappable(n) && fn(t, n)) return;
    }
}

}  // namespace

int trySwap(Level& L, Tile* a, Tile* b) {
  // The pointers are exchanged directly, not through setChip, and swapped back in the same order,
  // so the board is as it was on return.
  std::swap(a->chip, b->chip);
  const int score = lineScore(L, a) + lineScore(L, b);
  std::swap(a->chip, b->chip);
  return score;
}

int matchLeftSwapShort(Level& L) {
  int found = 0;
  forEachPair(L, [&](Tile* a, Tile* b) {
    // found is overwritten per pair, but the walk stops on the first scoring pair, so it is 1
    // exactly when some pair scored.
    found = trySwap(L, a, b) > 0 ? 1 : 0;
    return found == 1;
  });
  return found;
}

SwapMove noMatchLeftSwap(Level& L) {
  SwapMove best;
  forEachPair(L, [&](Tile* a, Tile* b) {
    const int s = trySwap(L, a, b);
    // Strict > keeps the earliest pair in row-major order among equal scores. With no scoring
    // pair, the result keeps null tiles and 0.
    if (s > best.maxMatch) best = {a, b, s};
    return false;
  });
  return best;
}

int matchLeftGroupShort(Level& L) {
  for (auto& t : L.tile) {
    auto g = matchFinder::findMatch(L, t.get());
    if (g && g->size() >= 3) return 1;
  }
  return 0;
}

int matchLeftChainShort(Level& L) {
  for (auto& t : L.tile) {
    // Puzzle chips never start a chain route.
    if (noTile(t.get()) || (t->chip->cd && t->chip->cd->puzzleChip)) continue;
    auto g = matchFinderC::findMatchSmall(L, t.get());
    if (g && g->size() >= 3) return 1;
  }
  return 0;
}

int matchLeftShort(Level& L) {
  // Any matchType other than CHAIN or GROUP is searched as SWAP.
  if (L.matchType == "CHAIN") return matchLeftChainShort(L);
  if (L.matchType == "GROUP") return matchLeftGroupShort(L);
  return matchLeftSwapShort(L);
}

// ----------------------------------------------------------------- falling

namespace {
bool real(const Tile* t) { return t && t->kindId() != 0; }
}  // namespace

int chipMayFallDown(const Level& L, int row, int col) {
  if (row >= L.rows - 1) return 0;
  Tile* t = L.at(row, col);
  Tile* below = L.at(row + 1, col);
  // Only a resting chip (empty state) on an unchained cell may start a fall. The bottom row never
  // falls.
  if (!t || !t->chip || !t->chip->state.empty() || t->chain) return 0;
  return (real(below) && !below->chip) ? 1 : 0;
}

int chipMayFallDownMore(const Level& L, int row, int col) {
  if (row >= L.rows - 1) return 0;
  Tile* t = L.at(row, col);
  Tile* below = L.at(row + 1, col);
  // Unlike chipMayFallDown, the chip's state is not checked, so a chip already busy may keep
  // falling.
  if (!t || !t->chip || t->chain) return 0;
  return (real(below) && !below->chip) ? 1 : 0;
}

int sideFallDirection(const Level& L, int row, int col) {
  Tile* t = L.at(row, col);
  if (!t || !t->chip || t->chip->isMoving() || !real(t) || t->chain || row + 1 >= L.rows) return 0;
  auto emptyOrChained = [](const Tile* x) { return !x || !x->chip || x->chain; };
  auto open = [&](int s) {
    Tile* land = L.at(row + 1, s);
    Tile* side = L.at(row, s);
    // On row 0, above and sideAbove are null and count as empty. An off-grid side makes land null,
    // so that side is closed.
    Tile* above = L.at(row - 1, col);
    Tile* sideAbove = L.at(row - 1, s);
    // A chip above may be ignored when the landing cell is empty or chained and the side cell is
    // void or chained.
    const bool able = land && real(land) && (!land->chip || land->chain) && side && (!real(side) || side->chain);
    const bool aboveOk = emptyOrChained(above) || able;                                        // nothing drops onto it
    const bool sideAboveOk = emptyOrChained(sideAbove) || (side && side->chain) || !real(side);  // nothing drops beside it
    const bool landOk = land && real(land) && !land->chip;                                     // somewhere to land
    bool sideFree;                                                                              // the side is no source
    if (!real(side)) sideFree = true;
    else if (!side->chip) sideFree = side->creator == 0;
    else sideFree = side->chain != 0;
    return aboveOk && sideAboveOk && landOk && sideFree;
  };
  const bool right = open(col + 1), left = open(col - 1);
  if (right && left) return plat::randInt(0, 1) == 0 ? -1 : 1;
  if (right) return 1;
  if (left) return -1;
  return 0;
}
