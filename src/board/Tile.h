// One cell of the board and one cell of the border around it. A tile owns
// the cell's look (alpha, scale, flash, glow of cells still to be broken,
// chains) and turns the events its chip reports into board actions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Catalogs.h"
#include "core/Geometry.h"

class Chip;
class Level;
class Debris;
class FlyingTile;
class BoardEvents;

class Tile {
 public:
  std::shared_ptr<FlyingTile> _flyingTile;
  std::shared_ptr<Debris> ownDebris;
  Level* level = nullptr;
  TileDataPtr td;
  float ta = 1, tda = 1;
  float ts = 1, tds = 1;
  float tr = 0;
  std::shared_ptr<Chip> chip;
  Tile* swap = nullptr;
  int over = 0;
  int markRequested = 0;
  int marked = 0;
  int creator = 0;
  int chain = 0;
  int destroyTime = 0;
  int partTime = 0;
  int destroyUseTime = 0;
  std::string specState;
  int destrType = 0;
  std::shared_ptr<Rect> dim;
  int r = 0, c = 0;
  float flashAlpha = 0, flashAlphaTarget = 0;
  int flashTime = 0;
  int flashStarted = 0;
  int highlight = 0;

  // Chain overlays shared by all tiles, loaded by the play screen.
  static plat::ImagePtr chainImg, doubleChainImg;

  // Kind id, 0 (no cell) when the tile has no kind.
  int kindId() const { return td ? td->id : 0; }
  float cx() const { return dim ? static_cast<float>(static_cast<int>(dim->x)) : 0.f; }
  float cy() const { return dim ? static_cast<float>(static_cast<int>(dim->y)) : 0.f; }
  BoardEvents& events() const;

  void resetMyLook();
  void drawOnlyTile(int force, int shadow);
  void drawSheen();
  void drawFlash(float phase);
  void drawAlways(int force);
  void draw(int force);
  void drawChip();
  void drawChipForEditor();
  void drawHintInfo();
  void drawChain();
  void setChip(const std::shared_ptr<Chip>& ch);
  void setTileData(const TileDataPtr& kind) { td = kind; }
  void setMyAlpha(float a);
  int canBeOver() const;
  int updateOver();
  void updateAlpha();
  void updateScale();
  void updateParams() { updateAlpha(); updateScale(); }
  void checkIfPuzzle();
  std::string updateChip();
  void updateCreator();
  void updateFlash();
  void updateDestroy();
  void updateSpecState();
  void update();
  void generateDestroyParticlesBomb();
  void generateDestroyParticlesCross(float angle);
  void generateDestroyParticles(int delay, int type);
  void randomMyChip();
  int haveBonus() const;
  void shutDown();
  void destroyChip();
  void destroyChain();
  void matchHere();
  void chipFallDown();
  void chipSideFallDown(int d);

 private:
  void drawShadowed(float alpha, float shadowAlpha, int force);
};

class BorderCell {
 public:
  Level* lvl = nullptr;
  std::vector<BorderPiecePtr> pieces;
  float x = 0, y = 0;
  float a = 0;
  float s = 1;
  TileDataPtr td;

  int kindId() const { return td ? td->id : 0; }
  std::string getString() const;
  void draw() const;
};

using TilePtr = std::shared_ptr<Tile>;
