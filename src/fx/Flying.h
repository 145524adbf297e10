// Whole objects that fly for a moment: ghosts of matched chips gathering on
// the cell where a bonus is born, tiles flying into and out of the board,
// debris carrying chips off it, firework sparks, big sliding captions, jigsaw
// pieces flying onto the dog picture and resources flying to their power-up
// slot. Each kind lives in a global list of its own; the screen that owns the
// effect runs the list's update and draw functions once per frame.
//
// Several of them act on something when they arrive (a chip, a cell, a
// power-up, a panel). They reach it through FlightTargets, which the board
// controller and the play and jigsaw screens implement; until one is
// installed the arrivals change nothing outside the board.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/FlightTargets.h"
#include "board/Catalogs.h"
#include "fx/FxList.h"
#include "core/Geometry.h"
#include "platform/Font.h"
#include "platform/Image.h"

class Chip;
class Tile;

namespace fx {
// Moves a path parameter on by step, stopping at 1. Float steps such as 0.01
// never add up to exactly 1, which would cost a flight one extra frame; a
// parameter within a hair of the end counts as arrived.
inline float advancePer(float per, float step) {
  per += step;
  return per >= 1.f - 1e-4f ? 1.f : per;
}
}  // namespace fx

// ----------------------------------------------------------------- ghosts

class ChipGhost {
 public:
  plat::ImagePtr img;
  float a = 0, da = 0;
  float s = 0, ds = 0;
  float r = 0;
  float aSpeed = 0.05f, sSpeed = 0.05f, rSpeed = 0;
  float x = 0, y = 0;
  int blend = 3;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
  float per = 0;
  int matchCount = 0;
  int typ = 0;
  bool moving = false;
  // Weak: the chip may be destroyed while the ghost is on its way.
  std::weak_ptr<Chip> dChip;
  FxList<ChipGhost>* list = nullptr;

  void moveTo(const Rect& dim, const std::shared_ptr<Chip>& chip);
  void update();
  void updateMove();
  void giveBonus(int n);
  void draw();
  void destroy();
};
using ChipGhostPtr = std::shared_ptr<ChipGhost>;
extern FxList<ChipGhost> ghostList;

ChipGhostPtr createChipGhost(const Chip& chip);
void updateGhosts();
void drawGhosts();

// ----------------------------------------------------------------- flying tiles

class FlyingTile {
 public:
  // The cell is owned by its level; whoever drops the level empties this
  // list first (dropFlyingTiles).
  Tile* tile = nullptr;
  int drawWhenBeforeTime = 0;
  int startTime = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
  float x = 0, y = 0;
  float per = 0;
  float rot = 0;
  float reverse = 0;
  float speed = 0.01f;
  int rotate = 1;
  int begun = 0;
  FxList<FlyingTile>* list = nullptr;

  void setFlyInSimple(float dx, float dy);
  void setFlyInSimple1(float px, float py);
  void setFlyInSimple2(float px, float py);
  void setFlyingRoute(float ax1, float ay1, float ax2, float ay2);
  void setFlyingIn(float px, float py);
  void setFlyingOut(float px, float py);
  void update();
  void countPosition();
  void endFly();
  void draw();
  void drawWhen();
};
using FlyingTilePtr = std::shared_ptr<FlyingTile>;
extern FxList<FlyingTile> flyingTileList;

FlyingTilePtr createFlyingTile(Tile* tile);
void updateFlyingTiles();
void drawFlyingTiles();
// Empties the list and lets go of every cell it marked.
void dropFlyingTiles();

// ----------------------------------------------------------------- debris

class Debris {
 public:
  int finish = 0;
  std::shared_ptr<Chip> chip;
  ChipDataPtr chipData;
  float x = 0, y = 0;
  float ax = 0, ay = 0;
  float speedUp = 0;
  float dy = 0;
  int time = 0;
  Tile* tile = nullptr;
  int specChip = 0;
  float per = 0;
  int faza = 0;
  int drawTilesShadow = 1;
  int doNotReplace = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
  int partTime = 0;
  float speed = 1;
  FxList<Debris>* list = nullptr;

  void update();
  void updateReplace();
  void updateSpecChip();
  void updatePhase0();
  void updatePhase1();
  void generate1();
  void generate();
  void draw();
  void destroy();
  // Refills the cells of the dead-board debris and empties the list.
  static void randomizeAll();

  // Lets go of the cell, and of the chip's link back to this debris.
  void releaseLinks();
};
using DebrisPtr = std::shared_ptr<Debris>;
extern FxList<Debris> debrisList;

DebrisPtr generateDebris(Tile* tile, int delay);
DebrisPtr generateDebrisVanish(Tile* tile, int delay);
DebrisPtr generateDebrisChip(Tile* tile, int delay);
DebrisPtr generateDebrisReplace(Tile* tile, const ChipDataPtr& kind);
DebrisPtr generateDebrisDown(Tile* tile, int delay);
void updateDebris();
void drawDebris();
// Empties the list at once without losing anything: pieces on their way are
// credited, replacements take their new kind, every cell and chip link is
// let go. For the shuffle and any other path that drops debris mid-flight.
void settleAllDebris();
// Empties the list and lets go of every link, with no effect on the game
// (a level being thrown away).
void dropDebris();

// ----------------------------------------------------------------- fireworks

class FireWork {
 public:
  int time = 0;
  float x = 0, y = 0;
  float ax = 0, ay = 0;
  float ady = 0;
  float adx = 0;
  float dcAx = 0;
  Colour rgb;
  float a = 1;
  int n = 0;
  float rot = 0;
  FxList<FireWork>* list = nullptr;

  // 0 the spark, 1 loaded and never drawn.
  static std::vector<plat::ImagePtr> fireWorkImages;

  void update();
  void draw();
  void destroy();
  static void updateAll();
  static void drawAll();
};
using FireWorkPtr = std::shared_ptr<FireWork>;
extern FxList<FireWork> fireWorkList;

void setupFireWorks();
FireWorkPtr createFireWork(float x, float y, float ax, float ay, Colour colour);
void fireworkBurst(float x, float y);

// ----------------------------------------------------------------- captions

class FlyingCaption {
 public:
  std::string txt;
  float x = 0, y = 0;
  float dx = 0;
  float sx = 0;
  float per = 0;
  float moveSide = 1;
  Colour rgb;
  // Slides in, drifts slowly, then flies off.
  enum class Phase { None, SlideIn, Drift, FlyOut };
  Phase state = Phase::None;
  plat::FontPtr myFont;
  int startTime = 0;
  FxList<FlyingCaption>* list = nullptr;

  // 0 the 72-point font, 1 the 120-point one.
  static std::vector<plat::FontPtr> captionFonts;

  void update();
  void updateBegin();
  void updateSlow();
  void updateFlyOut();
  void draw();
  void destroy();
};
using FlyingCaptionPtr = std::shared_ptr<FlyingCaption>;
extern FxList<FlyingCaption> captionList;

void setupFlyingCaptions();
FlyingCaptionPtr createFlyingCaption(const std::string& text, int big, float x, float y, float targetX,
                                  Colour colour, float direction, int delay);
void updateCaptions();
void drawCaptions();

// ----------------------------------------------------------------- pieces

class FlyingPuzzle {
 public:
  plat::ImagePtr img;
  float x = 0, y = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0, per = 0;
  int startTime = 0;
  FxList<FlyingPuzzle>* list = nullptr;

  void update();
  void draw();
  void destroy();
};
using FlyingPuzzlePtr = std::shared_ptr<FlyingPuzzle>;
extern FxList<FlyingPuzzle> flyingPuzzleList;

FlyingPuzzlePtr createFlyingPuzzle(const plat::ImagePtr& img, float x, float y, float x2, float y2,
                                    int mode, int delay);
void updateFlyingPuzzles();
void drawFlyingPuzzles();

// ----------------------------------------------------------------- resources

class FlyingRes {
 public:
  ChipDataPtr cd;
  int n = 0;
  float x = 0, y = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0, per = 0;
  float pSpeed = 0;
  int time = 0;
  int startTime = 0;
  FxList<FlyingRes>* list = nullptr;

  void update();
  void generate();
  void draw();
  void destroy();
};
using FlyingResPtr = std::shared_ptr<FlyingRes>;
extern FxList<FlyingRes> flyingResList;

// Gives nullptr for a slot outside 1..6.
FlyingResPtr generateFlyingRes(float x, float y, const ChipDataPtr& kind, int slot, int delay);
void updateFlyingResources();
void drawFlyingResources();
