// The campaign's level order and the jigsaw piece counts by level: data
// files read once at loading.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct LevelData {
  int id = 0;       // the level number this entry stands for
  std::string url;  // its level file
};

struct PuzzleData {
  int levelNr = 0;
  int puzzles = 0;  // pieces that should be unlocked after that level
};

class LevelManager {
 public:
  std::vector<LevelData> questLevels;
  std::vector<LevelData> freePlayLevels;
  std::vector<PuzzleData> puzzleList;
  std::vector<PuzzleData> pieceLevelList;

  // Reads the four lists. A missing data/puzzleList.dat during start-up is
  // fatal (FatalContentError), as for every plain text file of the game.
  void setup(const std::string& folder = "data/");

  // First entry whose level number is n, or nullptr.
  const LevelData* getQuestLevelData(int n) const;
  const PuzzleData* getPuzzleData(int n) const;
  const PuzzleData* getPieceLevelData(int n) const;
};

LevelManager& levelManager();
