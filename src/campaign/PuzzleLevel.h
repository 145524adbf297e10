// One jigsaw: its pieces, the loose pieces and joined groups as they lie,
// and its file (data/PuzzleLevels/*.dat for a new stage, puzzleLevel.dat in
// the player's folder for the saved state).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "platform/Image.h"

class Puzzle {
 public:
  virtual ~Puzzle() = default;
  int id = 0;
  int active = 0;  // collected
  Rect dDim;  // position in the solved picture
  Rect dim;   // top-left corner as it lies
  plat::ImagePtr img;
  std::string imgUrl;       // as read from the file
  std::string neighbourIds;  // neighbour ids separated by blanks
  std::vector<std::weak_ptr<Puzzle>> neighbours;
  int newPieces = 0;  // collected since the jigsaw was last shown

  virtual bool isGroup() const { return false; }
};
using PuzzlePtr = std::shared_ptr<Puzzle>;

class PuzzleGroup : public Puzzle {
 public:
  std::vector<PuzzlePtr> members;
  bool isGroup() const override { return true; }
};

class PuzzleLevel {
 public:
  float stx = 0, sty = 0;
  std::vector<PuzzlePtr> puzzles;     // loose pieces and groups, drawing order
  std::vector<PuzzlePtr> allPuzzles;  // every piece, file order

  PuzzlePtr getPuzzleById(int id) const;
  bool save(const std::string& path) const;
  std::string saveText() const;
  void shufflePuzzlePositions();
};
using PuzzleLevelPtr = std::shared_ptr<PuzzleLevel>;

// Reads a jigsaw file; fresh = 1 shuffles the pieces for a new stage. A
// missing or damaged file gives a jigsaw without pieces. Images are loaded
// unless loadImages is false.
PuzzleLevelPtr loadPuzzleLevel(const std::string& path, int fresh, bool loadImages = true);
