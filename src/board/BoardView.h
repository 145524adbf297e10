// The board as the player sees it: cells, border, chips, swaps in flight,
// chains, the chain being drawn, the selection ring, ghosts and the cheat
// read-outs. It reads the controller and never changes what is played; the
// play screen draws with one, and so can a level editor.
#pragma once

#include <string>
#include <vector>

#include "platform/Image.h"

class BoardController;
class ChipData;

class BoardView {
 public:
  explicit BoardView(BoardController& board) : board_(board) {}

  plat::ImagePtr chainLine;   // chain line segment, mid handle
  plat::ImagePtr imagePoint;  // loaded, never drawn
  plat::ImagePtr overImg;     // selection ring, rows x cols frames
  // The selection ring cut into rows x cols frames; a missing file leaves
  // the ring undrawn.
  void loadOverImg(const std::string& path, int rows, int cols);
  // "gfx/gui/maingame/linia.png" and "gfx/gui/mainGame/punkt.png".
  void loadLineImages();
  // The frost drawn over the chips of cells still to break: [0] one hit
  // left, [1] two. Without them the cells show only under their chips.
  plat::ImagePtr iceRims[2];
  void loadIceRims();

  // The level's background picture.
  void drawBack();
  // Debris, resources and particles are the play screen's to draw
  // (drawDebris, drawFlyingResources, drawParticles), above its panels.
  void draw();
  // Cells, border and chips as a level editor shows them.
  void drawForEditor();
  // The chain sprite between two cell centres, shadow first; e = alpha.
  void drawMyLine(float x1, float y1, float x2, float y2, float e);

 private:
  void drawTiles();
  void drawBorder();
  void drawChips();
  void drawIceRims();
  void drawPairs();
  void drawLevelChains();
  void drawChain();
  void drawOverImg();
  void drawDebug();

  BoardController& board_;
  // The level whose missing background was reported: once per level.
  const void* backTriedFor_ = nullptr;
  std::vector<const ChipData*> restKinds_;      // scratch of drawChips
  std::vector<const plat::Image*> restImages_;  // scratch of drawBorder
};
