// The kinds a board is built from: chip, bonus-chip, tile and frame-piece
// kinds, level backgrounds and the board tuning record, each read from its
// data file, plus the catalog half of the board controller that owns them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "platform/Image.h"

class DataFile;
class BoardCatalogs;
class Chip;
class Tile;
class Level;
class BoardEvents;

class ChipData {
 public:
  int puzzleChip = 0;
  int id = 0;
  int frames = 0;
  int frameW = 0, frameH = 0;
  std::string url;
  plat::ImagePtr gfx;
  int score = 50;
  int res = -1;
  Colour rgb;
  int bonusId = 0;
  int strength = 0;
  std::string typ;
  int amount = 0;
  int repeatCount = 0;
  BoardCatalogs* boardController = nullptr;

  int proper() const { return (id < 100 && puzzleChip == 0) ? 1 : 0; }
  // The kind's colour with each channel varied by up to 15, kept in 0..255.
  Colour getRGB() const;
};

class TileData {
 public:
  int id = 0;
  plat::ImagePtr gfx;
  int frameW = 0, frameH = 0;
  int frames = 0;
  int match = 0;
  std::string url;
  BoardCatalogs* boardController = nullptr;

  void draw(float x, float y, int frame, int force) const;
};

class BorderPiece {
 public:
  BoardCatalogs* boardController = nullptr;
  int id = 0;
  plat::ImagePtr gfx;
  int frames = 0;
  int frameW = 0, frameH = 0;
  std::string url;
  int dx = 0, dy = 0;
  std::string typ;
};

class Backdrop {
 public:
  int id = 0;
  std::string url;
};

class BoardSettings {
 public:
  float sizeX = 0, sizeY = 0;
  float xSpeed = 0, ySpeed = 0;
  int swap_bonusMatch = 3;
  int chain_bonusMatch = 6;
  int group_bonusMatch = 4;
};

using ChipDataPtr = std::shared_ptr<ChipData>;
using TileDataPtr = std::shared_ptr<TileData>;
using BorderPiecePtr = std::shared_ptr<BorderPiece>;
using BackdropPtr = std::shared_ptr<Backdrop>;
using BoardSettingsPtr = std::shared_ptr<BoardSettings>;

// Readers of one kind from an opened data file.
ChipDataPtr loadChipData(const DataFile& file, int n, int withBonusKeys);
TileDataPtr loadTileData(const DataFile& file, int n);
BorderPiecePtr loadFrameData(const DataFile& file, int n);
BoardSettingsPtr loadBoardSettings(const std::string& path);

// The one list of level backgrounds of the program.
std::vector<BackdropPtr>& backgroundList();
void loadBackgrounds(const std::string& path = "data/backgrounds.dat");
BackdropPtr getBackground(int id);

std::shared_ptr<Chip> createChip(const ChipDataPtr& kind);
std::shared_ptr<Tile> createTile(const TileDataPtr& kind);

// Counts in the catalog files are capped here: a broken file must not make
// the game read a million empty kinds.
inline constexpr int kMaxCatalogKinds = 1000;

// The catalog half of the board controller. The controller (BoardController) derives
// from it; the level, its tiles and chips reach the kinds, the settings and
// the controller's event sink through it.
class BoardCatalogs {
 public:
  BoardCatalogs();
  virtual ~BoardCatalogs();

  std::vector<ChipDataPtr> chipsList;
  std::vector<ChipDataPtr> bonusList;
  std::vector<std::string> bonusyByType;
  std::vector<TileDataPtr> tilesList;
  std::vector<BorderPiecePtr> frameList;
  BoardSettingsPtr settings;
  std::shared_ptr<Level> level;  // the bound level
  // Where tiles and chips report; never null.
  BoardEvents* events;

  void setEvents(BoardEvents* e);

  void loadChips(const std::string& path);
  void loadBonusChips(const std::string& path);
  void loadTiles(const std::string& path);
  void loadFrame(const std::string& path);
  void loadSettings(const std::string& path);
  void loadTileSet(int flag);
  void rebuildTiles();

  ChipDataPtr getChipData(int id) const;
  ChipDataPtr getBonusChipData(int id) const;
  TileDataPtr getTileData(int id) const;
  BorderPiecePtr getFrameData(int id) const;
  BorderPiecePtr getFrameDataByDir(int dx, int dy, const std::string& typ) const;

  std::shared_ptr<Chip> getRandomChip() const;
  ChipDataPtr getRandomBonus() const;
  std::string getRandomBonusType() const;
};
