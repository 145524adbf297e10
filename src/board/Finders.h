// The searches that answer "which chips match here": the straight lines of
// SWAP mode, the 4-connected group of GROUP mode and the 8-connected area of
// CHAIN mode with its longest route. Each is a pure function over the board;
// results keep the order of discovery, which callers use to break ties.
#pragma once

#include <memory>
#include <optional>
#include <vector>

class Chip;
class Tile;
class Level;

using ChipList = std::vector<std::shared_ptr<Chip>>;

// One board cell in a search grid.
struct FinderNode {
  int a = 1;
  int n = 0;
  Tile* tile = nullptr;
  int chip = 0;
  int r = 0, c = 0;
};

// 1 when the tile is not a real cell or holds no chip.
int noTile(const Tile* tile);

// Each findMatch answers nothing for noTile(tile), else a (possibly empty) list.
struct matchFinderS {
  static std::optional<ChipList> findMatch(const Level& level, Tile* tile);
  static ChipList findMatchV(const Level& level, Tile* tile);
  static ChipList findMatchH(const Level& level, Tile* tile);
};

struct matchFinder {
  static std::optional<ChipList> findMatch(const Level& level, Tile* tile);
};

struct matchFinderC {
  static std::optional<ChipList> findMatch(const Level& level, Tile* tile);
  static std::optional<ChipList> findMatchSmall(const Level& level, Tile* tile);
};

struct astarFinder {
  // Walks from start down the distances to the node marked -1. Never takes
  // more steps than the grid has cells, whatever the marks hold.
  static ChipList findRoute(std::vector<FinderNode>& grid, FinderNode* start, FinderNode* end, int rows, int cols);
  static int lastSteps;  // steps the last trace took (for tests)
};

std::vector<FinderNode> copyTilesArray(const Level& level);
