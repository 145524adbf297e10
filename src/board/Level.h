// One board: the grid of tiles with their chips, the border of frame pieces
// around its shape, the kinds that may appear on it, the chip-creating cells
// and its timing and score values, with the .lvl file reader and writer.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/Catalogs.h"
#include "board/Tile.h"
#include "core/Geometry.h"

class DataFile;
class Level;

class LevelGoal {
 public:
  int id = 0;
  std::string typ;
  int res = 0;
  float alpha = 1;
  int value = 0;
  float rot = 0;
  int checked = 0;
  int partTime = 0;

  std::string getGoalString() const;
  int check(Level& level);
  void drawCollect() {}
  void drawMatch() {}
  void draw() {}
  void update() {}
};

class Level {
 public:
  std::vector<ChipDataPtr> availableChips;
  std::vector<ChipDataPtr> availableBonus;
  std::vector<std::shared_ptr<Rect>> chipCreators;
  std::string matchType = "SWAP";
  BoardSettingsPtr settings;
  BoardCatalogs* boardController = nullptr;
  BackdropPtr backGround;
  plat::ImagePtr backImg;
  int rows = 0, cols = 0;
  std::vector<TilePtr> tile;               // rows x cols, row-major
  std::vector<std::shared_ptr<BorderCell>> border;  // (rows+2) x (cols+2), row-major; may be empty
  int tilesCount = 0;
  int highestMatch = 0;
  std::array<int, 4> zasob{};
  std::array<int, 4> collected{};
  std::vector<std::shared_ptr<LevelGoal>> goals;
  int timeLimit = 0;
  int maxTime = 0;
  int score = 0;
  int puzzles = 0;
  float lx = 0, ly = 0;
  float sx = 0, sy = 0;
  float w = 0, h = 0;
  int collect = 0;
  int hasPieces = 0;
  int pieceCountScratch = 0;
  int noPuzzleChip = 0;
  int log_matchCount = 0;
  int log_matchedChips = 0;
  int log_pieceCount = 0;
  std::string log_availableChips;
  int log_tilesToBrake = 0;
  int log_lastTileBrakeTime = 0;
  // Filled by the reader for the play screen: the kinds that charge the six
  // power-ups, and the level time a saved level was left at.
  std::array<ChipDataPtr, 6> powerUpChips{};
  int profileLevelTime = 0;

  // Largest grid a file may ask for; bigger dimensions are cut with a message.
  static constexpr int kMaxSide = 64;

  // Tile at (r, c), null outside the grid.
  Tile* at(int r, int c) const;
  BorderCell* frameAt(int r, int c) const;
  bool hasFrames() const { return !border.empty(); }

  int getLevelWidth() const { return static_cast<int>(w); }
  int getLevelHeight() const { return static_cast<int>(h); }
  int isChip(int id) const;
  int thereIsNoPuzzleChip() const { return noPuzzleChip; }
  int allTilesAre(int kind);
  void fillLevel(int id);
  int tileBelowIsEmpty(int r, int c) const;
  void createEmptyTilesTab();
  void shutDown();
  void countDims();
  void setPosition(float x, float y);
  void createFrameDims();
  int matchAt(Tile* t);
  void saveLevelStandards(DataFile& f) const;
  void saveLevelResources(DataFile& f) const;
  void saveLevelAvailables(DataFile& f) const;
  void saveLevelTiles(DataFile& f) const;
  void saveLevelChains(DataFile& f) const;
  void saveLevelChips(DataFile& f) const;
  void saveLevelChipCreators(DataFile& f) const;
  void saveLevelGoals(DataFile& f) const;
  void saveLevelFrame(DataFile& f) const;
  void CreateCreatorsList();
  void CreateFramesTab();
  void CreateLevelFrames();
  std::vector<BorderPiecePtr> CreateTileFramesList(int r, int c) const;
  void setDirectedFrameInnerCorDouble2(std::vector<BorderPiecePtr>& list) const;
  void setDirectedFrameInnerCorDouble1(std::vector<BorderPiecePtr>& list, int r, int c) const;
  int isTileFree(int r, int c) const;
  int isTileOcc(int r, int c) const;
  void setDirectedFrameCor(std::vector<BorderPiecePtr>& list, int r, int c) const;
  void setDirectedFrameInnerCor(std::vector<BorderPiecePtr>& list, int r, int c) const;
  void setDirectedFrame(std::vector<BorderPiecePtr>& list, int r, int c) const;
  bool save(const std::string& path);
  std::string saveText();
  void checkIfPuzzles();
  void setBackGround(int id);
  void setGlobalAlpha(float a);
  void setFrameAlpha(float a);
  void loadBackGround();
  ChipDataPtr getRandomChip() const;
  void randomChips();
  void moveChipsUp(Tile* t);
  int checkMatch(int r, int c);

 private:
  void fillFile(DataFile& f);
};

std::shared_ptr<Level> loadLevel(const std::string& path, BoardCatalogs& controller);
// The same reader over a data file already in memory (fuzzing, tests).
std::shared_ptr<Level> loadLevelFrom(const DataFile& file, BoardCatalogs& controller);
std::shared_ptr<Level> newEmptyLevel(int rows, int cols, BoardCatalogs& controller);
