// The board's flights as the player sees them: the ghosts, debris, pieces,
// resources, praise captions and numbers of the fx module, landing on the
// controller exactly as the headless InstantEffects does.
//
// While it works (its calls and its update) it installs the controller as
// the flight targets, so ghosts form bonuses, pieces are counted and
// resources charge power-ups on the controller whatever screen installed
// its own targets; the controller asks its `panel` for the power-up button
// points. The controller's update() advances the ghosts, the debris and the
// resources; the play screen draws debris and resources (drawDebris,
// drawFlyingResources) and the particles in its own order, and does not
// update them again.
#pragma once

#include "board/BoardController.h"
#include "fx/CaptionQueue.h"
#include "fx/Particle.h"

class FlyingEffects : public BoardEffects {
 public:
  // Drops whatever still flies: the lists are global and must not outlive
  // the board their members point into.
  ~FlyingEffects() override;

  // Where the praise captions and chain counts go (null: particleList).
  ParticleList* textList = nullptr;
  // Praise and chain counts take turns, so two never overlap.
  CaptionQueue captions;

  void ghosts(BoardController& g, const ChipList& chips, const ChipPtr& target, int size) override;
  void debrisDeadBoard(BoardController& g, Tile* tile, int delay) override;
  void debrisVanish(BoardController& g, Tile* tile) override;
  void debrisReplace(BoardController& g, Tile* tile, const ChipDataPtr& kind) override;
  void debrisPiece(BoardController& g, Tile* tile) override;
  void resource(BoardController& g, Chip* chip, int slot, int delay) override;
  void praise(BoardController& g, int x, int y, int kind) override;
  void number(BoardController& g, int x, int y, int value, int kind) override;
  void sound(GameSound s, int k, const std::string& name) override;
  void update(BoardController& g) override;
  void drawGhosts() override;
  void settleDebris(BoardController& g) override;
  bool debrisBusy() const override;
  bool ghostsBusy() const override;
  void dropAll(BoardController& g) override;
};
