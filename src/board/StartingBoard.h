// The board a level opens with. A swap that makes the first line should be
// the player's: chips that already stand in a line would score before the
// first move, so the opening board is settled before play.
#pragma once

#include <vector>

class Level;

struct BoardCell {
  int r = 0, c = 0;
  bool operator==(const BoardCell& o) const { return r == o.r && c == o.c; }
};

// Cells whose chip stands in a straight line of three or more of its kind,
// row-major.
std::vector<BoardCell> readyLineCells(Level& level);

// Fills every real cell without a chip with an available kind that makes no
// line, and, on a SWAP board, gives a chip of the file that stands in a line
// another available kind (pieces and bonus chips keep theirs). Answers the
// cells of the file's chips that were changed.
std::vector<BoardCell> settleStartingBoard(Level& level);
