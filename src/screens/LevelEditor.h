// The level editor: the board at the left, palettes of tile kinds, tools,
// bonus kinds and chip kinds at the right, buttons along the bottom. Left
// click picks from a palette and puts on a cell, right click peels the cell.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardController.h"
#include "board/BoardView.h"
#include "screens/EditorBoard.h"
#include "screens/Screen.h"

class LevelEditor : public Screen {
 public:
  LevelEditor();
  ~LevelEditor() override;

  BoardController controller;
  BoardView view{controller};
  EditorBoard board{controller};
  plat::ImagePtr creatorImg, panelImg;
  plat::FontPtr font;
  std::vector<PaletteEntry> tools;
  PaletteEntry over, picked;
  Tile* cellOver = nullptr;
  int levelNumber = 0;  // the numbered game level the arrow keys stepped to
  std::string startFile;
  // Readies the play screen with a saved level, as --level FILE does; the
  // editor then answers PlayLevel. Set by the game; false when it cannot.
  std::function<bool(const std::string& path)> playLevel;

  // Palette layout: the first entry of each palette, the grid step and the
  // number of entries a row.
  struct Palette {
    float x, y, step;
    int perRow;
    float hit;  // side of the square an entry answers to
  };
  static constexpr Palette kTiles{900, 60, 42, 3, 42};
  static constexpr Palette kTools{900, 200, 42, 3, 42};
  static constexpr Palette kBonuses{900, 250, 42, 3, 42};
  static constexpr Palette kChips{905, 410, 31.5f, 4, 31};

  void setup() override;
  bool enter(int arg) override;
  bool finished() const override { return done_; }
  void update() override;
  void draw() override;
  void control() override;

  // Where entry n of a palette sits, and whether the point is on it.
  static void entryAt(const Palette& p, int n, float& x, float& y);
  static bool onEntry(const Palette& p, int n, float px, float py);

  void loadFile(const std::string& path);
  void saveThroughChooser();
  void openThroughChooser();

 private:
  void updatePicks();
  void updateBoardEdit();
  void updateModeColours();
  void drawHudGuide();
  void drawPalettes();
  void drawEntry(const PaletteEntry& e, float x, float y, float scale);
  void drawMarks(const PaletteEntry& e, float x, float y, float side, bool available);
  void drawPanelTexts();
  void drawMatches();
  bool done_ = false;
};

LevelEditor& levelEditor();
