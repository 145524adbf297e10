/*
 * Finds the chips that match around a tile in three ways: straight vertical and horizontal runs, a
 * 4-connected group of one kind, and an 8-connected area of idle chips of one kind, from which a
 * route back to the start is traced. The line search reads the board through Level::at. The grid
 * searches first copy the board into a row-major vector of FinderNode with copyTilesArray, then
 * use n as a visited flag or as a breadth-first distance. Results keep discovery order without
 * duplicates. The start chip, and in the grid searches every chip added, is left with marked = 1
 * for the caller to clear.
 */
#include "board/Finders.h"

#include <algorithm>
#include <deque>

#include "board/Chip.h"
#include "board/Level.h"
#include "board/Tile.h"

// Reset at the start of every findRoute call, so it only ever holds the count of the latest trace.
int astarFinder::lastSteps = 0;

// A null tile, a tile of kind 0 and a tile with no chip all count as no tile: searches answer
// nullopt for such a start and treat such neighbours as walls.
int noTile(const Tile* tile) { return (!tile || tile->kindId() == 0 || !tile->chip) ? 1 : 0; }

namespace {

// 0 stands for no kind, so a chip without chip data never matches anything, not even another such
// chip.
int kindOf(const Tile* t) { return (t && t->chip && t->chip->cd) ? t->chip->cd->id : 0; }

// Dereferences chip without a check, so callers test noTile first, as each findMatch does.
bool isPiece(const Tile* t) { return t->chip->cd && t->chip->cd->puzzleChip; }

void addOnce(ChipList& list, const std::shared_ptr<Chip>& ch) {
  if (std::find(list.begin(), list.end(), ch) == list.end()) list.push_back(ch);
}

// One straight run through the tile, walking outward in breadth-first order
// (start, then the nearer neighbours first), as the grid search would.
ChipList lineRun(const Level& L, Tile* tile, int dr, int dc) {
  ChipList out;
  const int kind = kindOf(tile);
  // Only the start chip is marked here; chips added by the walk keep whatever mark they had.
  tile->chip->marked = 1;
  out.push_back(tile->chip);
  bool goBack = true, goFwd = true;
  // Each pass widens both arms by one cell, backward before forward, until both have stopped; for
  // a vertical run of five centred on the start the order is start, above 1, below 1, above 2,
  // below 2.
  for (int step = 1; goBack || goFwd; ++step) {
    for (int sgn : {-1, 1}) {
      bool& open = sgn < 0 ? goBack : goFwd;
      if (!open) continue;
      Tile* t = L.at(tile->r + sgn * step * dr, tile->c + sgn * step * dc);
      // A hole, an empty cell, another kind or a chip for which isMovingCheckSwap holds closes
      // that arm for good, and cells beyond it are never looked at.
      if (noTile(t) || kindOf(t) == 0 || kindOf(t) != kind || t->chip->isMovingCheckSwap()) {
        open = false;
        continue;
      }
      addOnce(out, t->chip);
    }
  }
  return out;
}

}  // namespace

std::vector<FinderNode> copyTilesArray(const Level& L) {
  // Row-major with index r * cols + c, the same layout as Level::at; a = 0 marks cells the
  // searches may not enter, and chip holds the kind id, 0 when there is none.
  std::vector<FinderNode> grid(static_cast<size_t>(L.rows) * L.cols);
  for (int r = 0; r < L.rows; ++r)
    for (int c = 0; c < L.cols; ++c) {
      FinderNode& n = grid[static_cast<size_t>(r) * L.cols + c];
      n.r = r;
      n.c = c;
      n.tile = L.at(r, c);
      n.chip = kindOf(n.tile);
      n.a = noTile(n.tile) ? 0 : 1;
    }
  return grid;
}

// ----------------------------------------------------------------- lines

ChipList matchFinderS::findMatchV(const Level& L, Tile* tile) { return lineRun(L, tile, 1, 0); }
ChipList matchFinderS::findMatchH(const Level& L, Tile* tile) { return lineRun(L, tile, 0, 1); }

std::optional<ChipList> matchFinderS::findMatch(const Level& L, Tile* tile) {
  if (noTile(tile)) return std::nullopt;
  if (isPiece(tile)) return ChipList{};
  ChipList v = findMatchV(L, tile);
  ChipList h = findMatchH(L, tile);
  // A run shorter than three, start included, is no match; e.g. vertical 2 and horizontal 4 yield
  // only the four horizontal chips.
  if (v.size() < 3) v.clear();
  if (h.size() < 3) h.clear();
  // Vertical chips come first; the start chip sits in both runs and is kept once.
  for (auto& ch : h) addOnce(v, ch);
  return v;
}

// ----------------------------------------------------------------- groups

std::optional<ChipList> matchFinder::findMatch(const Level& L, Tile* tile) {
  if (noTile(tile)) return std::nullopt;
  if (isPiece(tile)) return ChipList{};
  const int kind = kindOf(tile);
  auto grid = copyTilesArray(L);
  auto node = [&](int r, int c) -> FinderNode* {
    if (r < 0 || c < 0 || r >= L.rows || c >= L.cols) return nullptr;
    return &grid[static_cast<size_t>(r) * L.cols + c];
  };
  ChipList result{tile->chip};
  tile->chip->marked = 1;
  std::deque<FinderNode*> open{node(tile->r, tile->c)};
  while (!open.empty()) {
    FinderNode* q = open.front();
    open.pop_front();
    // n is only set when a node is expanded, so a node can be queued from two neighbours before
    // that; the second pop is dropped, and addOnce already kept the result free of the repeat.
    if (q->n != 0) continue;  // queued twice, already expanded
    q->n = 1;
    static const int dirs[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};  // above, left, right, below
    for (const auto& d : dirs) {
      FinderNode* m = node(q->r + d[0], q->c + d[1]);
      if (!m || m->a == 0 || m->n != 0 || m->chip == 0 || m->chip != kind) continue;
      open.push_back(m);
      addOnce(result, m->tile->chip);
      m->tile->chip->marked = 1;
    }
  }
  return result;
}

// ----------------------------------------------------------------- chains

namespace {

const int kEight[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// Breadth-first distances over the 8-connected area of idle like chips.
// With `small`, stops as soon as three chips are found.
ChipList chainArea(const Level& L, Tile* tile, std::vector<FinderNode>& grid, FinderNode*& start, FinderNode*& farthest,
                    bool small) {
  const int kind = kindOf(tile);
  auto node = [&](int r, int c) -> FinderNode* {
    if (r < 0 || c < 0 || r >= L.rows || c >= L.cols) return nullptr;
    return &grid[static_cast<size_t>(r) * L.cols + c];
  };
  ChipList result{tile->chip};
  tile->chip->marked = 1;
  // start gets distance 1 and is never re-entered because its n is nonzero; farthest moves only on
  // a strictly greater distance, so the first node found at the greatest distance wins.
  start = farthest = node(tile->r, tile->c);
  start->n = 1;
  std::deque<FinderNode*> open{start};
  while (!open.empty()) {
    // With small the search stops once three chips are listed, checked before each expansion and
    // after each addition, so the result never exceeds three.
    if (small && result.size() >= 3) break;
    FinderNode* q = open.front();
    open.pop_front();
    for (const auto& d : kEight) {
      FinderNode* m = node(q->r + d[0], q->c + d[1]);
      if (!m || m->a == 0 || m->n != 0 || m->chip == 0 || m->chip != kind) continue;
      // Only neighbours with an empty state join the area; the start chip's own state is not
      // checked.
      if (!m->tile->chip->state.empty()) continue;
      if (m != start) {
        m->n = q->n + 1;
        if (m->n > farthest->n) farthest = m;
      }
      open.push_back(m);
      addOnce(result, m->tile->chip);
      m->tile->chip->marked = 1;
      if (small && result.size() >= 3) break;
    }
  }
  return result;
}

}  // namespace

std::optional<ChipList> matchFinderC::findMatch(const Level& L, Tile* tile) {
  if (noTile(tile)) return std::nullopt;
  if (isPiece(tile)) return ChipList{};
  auto grid = copyTilesArray(L);
  FinderNode *start = nullptr, *farthest = nullptr;
  // The area list is dropped; only the distances left in grid and the two endpoints are used.
  chainArea(L, tile, grid, start, farthest, false);
  // The walk runs from farthest down to start, which findRoute marks -1; e.g. a start with one
  // like neighbour gives farthest at distance 2, one step, and a route holding just the start
  // chip.
  return astarFinder::findRoute(grid, farthest, start, L.rows, L.cols);
}

std::optional<ChipList> matchFinderC::findMatchSmall(const Level& L, Tile* tile) {
  if (noTile(tile)) return std::nullopt;
  auto grid = copyTilesArray(L);
  FinderNode *start = nullptr, *farthest = nullptr;
  // Returns the area itself, at most three chips, with no route trace.
  return chainArea(L, tile, grid, start, farthest, true);
}

ChipList astarFinder::findRoute(std::vector<FinderNode>& grid, FinderNode* start, FinderNode* end, int rows, int cols) {
  ChipList route;
  lastSteps = 0;
  if (!start || !end) return route;
  // -1 is nonzero and below every distance, so the end is taken as soon as it borders the walk,
  // and the loop then stops; when start equals end the loop never runs.
  end->n = -1;
  FinderNode* cur = start;
  // Every step goes to a strictly lower mark, so a sound grid ends within
  // rows x cols steps; the bound also ends a trace over inconsistent marks.
  const int maxSteps = rows * cols;
  while (cur->n != -1 && lastSteps < maxSteps) {
    FinderNode* next = nullptr;
    for (const auto& d : kEight) {
      const int r = cur->r + d[0], c = cur->c + d[1];
      if (r < 0 || c < 0 || r >= rows || c >= cols) continue;
      FinderNode* m = &grid[static_cast<size_t>(r) * cols + c];
      // Takes the first neighbour in kEight order with a lower nonzero mark; cells outside the
      // area keep n = 0 and are never entered.
      if (m->n != 0 && m->n < cur->n) {
        next = m;
        break;
      }
    }
    if (!next) break;
    cur = next;
    ++lastSteps;
    // A chip is added only after a step, so the node the walk starts on contributes none and the
    // end node's chip comes last.
    if (cur->tile && cur->tile->chip) route.push_back(cur->tile->chip);
  }
  return route;
}
