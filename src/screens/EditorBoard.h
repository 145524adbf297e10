// What the level editor does to a level, apart from the screen around it:
// palette picks, placing and peeling, resizing, random fill, time,
// background and mode, the preview of lines already standing, load and save.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Catalogs.h"

class BoardController;
class Chip;
class Level;
class Tile;

// The editor's own tools beside the catalogs' kinds.
enum class EditorTool { None = 0, Creator = 1, Chain = 2, DoubleChain = 3 };

// One entry of a palette: a tile kind, a tool, or a chip or bonus kind.
struct PaletteEntry {
  TileDataPtr tile;
  EditorTool tool = EditorTool::None;
  ChipDataPtr chip;

  bool empty() const { return !tile && tool == EditorTool::None && !chip; }
  bool operator==(const PaletteEntry& o) const { return tile == o.tile && tool == o.tool && chip == o.chip; }
};

enum class Side { Left, Right, Up, Down };

class EditorBoard {
 public:
  explicit EditorBoard(BoardController& controller) : g_(controller) {}

  std::shared_ptr<Level> level;
  // Chips already standing in a line of three or more (SWAP levels only).
  std::vector<Chip*> matches;
  bool replaceArmed = false;
  ChipDataPtr toReplace;
  float centreX = 512, centreY = 420;
  // The file last loaded or saved.
  std::string fileName;

  static constexpr int kMinTime = 10;
  static constexpr int kTimeStep = 10;

  void newLevel(int rows = 10, int cols = 10);
  // False when the file could not be read (an empty board is shown then).
  bool load(const std::string& path);
  // Writes the level (atomically); false with the old file untouched when
  // writing fails.
  bool save(const std::string& path);

  // A chip kind picked in the chip palette: switched in or out of the
  // level's kinds, and the two picks of an armed replacement.
  void pickChipKind(const ChipDataPtr& kind);
  // A bonus kind picked in its palette: switched in or out.
  void pickBonusKind(const ChipDataPtr& kind);
  void armReplace();

  void put(Tile& cell, const PaletteEntry& entry);
  // Takes the topmost thing off the cell: double chain, chain, creator,
  // chip, then the cell itself.
  void peel(Tile& cell);

  void addLine(Side side);
  // False, changing nothing, when the board would go below one cell.
  bool removeLine(Side side);

  // Every cell that is not a hole and holds no jigsaw piece gets a chip of
  // a random available kind (the game's random source). False when the
  // level has no chip kinds.
  bool randomFill();

  void timePlus();
  void timeMinus();
  void backgroundPrev();
  void backgroundNext();
  void setMode(const std::string& mode);

  bool noCreators() const;
  bool hasPieces() const;
  void refreshMatches();
  // The level's frame rebuilt around its cells, shown at once.
  void rebuildFrame();
  // Bound to the controller, framed and centred at (x, y).
  void bind(float x, float y);

 private:
  void toggleKind(std::vector<ChipDataPtr>& list, const ChipDataPtr& kind, bool removeWhenThere);
  void replaceKinds(const ChipDataPtr& with);
  void reshape(int rows, int cols, int dr, int dc, bool keepOld);

  BoardController& g_;
};

// "mm:ss": 360 -> "06:00".
std::string editorTimeText(int seconds);
