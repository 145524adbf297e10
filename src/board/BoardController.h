// The match-3 engine of one board: input in the three control modes, swaps,
// falls, match resolution and scoring, bonus chips and their blasts, the
// power-ups acting on the board, and the move searches. It is the one
// authority over the board: tiles and chips report to it through
// BoardEvents, and everything that flies (ghosts of matched chips, debris,
// resources) goes through the BoardEffects seam, whose arrivals call back
// into it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardEvents.h"
#include "board/Catalogs.h"
#include "board/Chip.h"
#include "board/Finders.h"
#include "board/Level.h"
#include "board/PowerUp.h"
#include "board/Tile.h"
#include "board/FlightTargets.h"
#include "platform/Image.h"

class BoardController;

// The state of a chip that belongs to debris while it still sits in its cell:
// it neither falls, swaps nor matches until the refill replaces it.
inline constexpr const char* kDebrisState = "ODPAD";

struct ChipPair {
  ChipPtr c1, c2;
};

struct SwapPair {
  ChipPtr c1, c2;
  Tile* t1 = nullptr;  // where c1 started (c2 flies here)
  Tile* t2 = nullptr;  // where c2 started (c1 flies here)
  std::shared_ptr<Rect> d1, d2;
};

class MatchInfo {
 public:
  Tile* tile1 = nullptr;
  Tile* tile2 = nullptr;
  int maxMatch = 0;
  ChipList selected;
  float a = 0, da = 1;
  void update(int hintTime);
};

// Sounds the controller and the power-ups ask for (the chips' own sounds go
// through BoardEvents::sound).
enum class GameSound { CreateBonus, BadMatch, AddToChain, HammerBreak, CreatePowerUp, Crossfire, Named };

// Everything that flies on behalf of the board. The controller hands work
// over and the effects call back when it arrives: landGhost,
// pieceArrived, resourceArrived and refillCell. A real implementation animates;
// InstantEffects lands everything on its next update.
class BoardEffects {
 public:
  virtual ~BoardEffects() = default;
  // Ghosts of `chips` gather on `target`; on arrival: game.landGhost.
  virtual void ghosts(BoardController& g, const ChipList& chips, const ChipPtr& target, int size) = 0;
  // A cell of a dead board falls away; when every such debris is down the
  // cells refill (game.refillCell).
  virtual void debrisDeadBoard(BoardController& g, Tile* tile, int delay) = 0;
  // The cell lets go of its chip at once; the chip drops off.
  virtual void debrisVanish(BoardController& g, Tile* tile) = 0;
  // The chip takes `kind` once the new look has arrived.
  virtual void debrisReplace(BoardController& g, Tile* tile, const ChipDataPtr& kind) = 0;
  // A collected jigsaw piece flies to the counter (game.pieceArrived).
  virtual void debrisPiece(BoardController& g, Tile* tile) = 0;
  // One unit for power-up `slot` (game.resourceArrived).
  virtual void resource(BoardController& g, Chip* chip, int slot, int delay) = 0;
  virtual void praise(BoardController& g, int x, int y, int kind) {}
  virtual void number(BoardController& g, int x, int y, int value, int kind) {}
  virtual void sound(GameSound s, int k, const std::string& name) {}
  virtual void update(BoardController& g) = 0;
  // The ghosts on their way, drawn with the board's chips.
  virtual void drawGhosts() {}
  // Empties the debris list at once without losing anything: pieces on their
  // way are credited, replacements take their kind, cells held by dead-board
  // debris keep their chip. Called before a new dead-board refill.
  virtual void settleDebris(BoardController& g) {}
  // Debris still falling (the board is not quiet while it is).
  virtual bool debrisBusy() const = 0;
  virtual bool ghostsBusy() const = 0;
  // Drops everything in flight at a level change. Pieces and resources
  // already collected are still credited.
  virtual void dropAll(BoardController& g) = 0;
};

// Lands each kind of flight after a fixed number of update() calls (0 = on
// the next update). Used headless, by the bot and by the tests.
class InstantEffects : public BoardEffects {
 public:
  int ghostFrames = 0, debrisFrames = 0, pieceFrames = 0, resourceFrames = 0;
  std::vector<std::string> sounds;  // "CreateBonus", "Named shuffle1", ...

  void ghosts(BoardController& g, const ChipList& chips, const ChipPtr& target, int size) override;
  void debrisDeadBoard(BoardController& g, Tile* tile, int delay) override;
  void debrisVanish(BoardController& g, Tile* tile) override;
  void debrisReplace(BoardController& g, Tile* tile, const ChipDataPtr& kind) override;
  void debrisPiece(BoardController& g, Tile* tile) override;
  void resource(BoardController& g, Chip* chip, int slot, int delay) override;
  void sound(GameSound s, int k, const std::string& name) override;
  void update(BoardController& g) override;
  void settleDebris(BoardController& g) override;
  bool debrisBusy() const override { return !dead_.empty() || !pieces_.empty(); }
  bool ghostsBusy() const override { return !ghosts_.empty(); }
  void dropAll(BoardController& g) override;
  int count(const std::string& s) const;

 private:
  struct PendingGhost {
    std::weak_ptr<Chip> target;
    int size;
    int frames;
  };
  struct Dead {
    Tile* tile;
    ChipPtr chip;
    int frames;
  };
  struct Later {
    int slot;
    int frames;
  };
  std::vector<PendingGhost> ghosts_;
  std::vector<Dead> dead_;
  std::vector<Later> pieces_;
  std::vector<Later> resources_;
};

// The flying objects arrive back here (FlightTargets): ghosts form bonuses,
// pieces and resources are credited. What lies on the play screen's panels
// (the power-up buttons, the piece counter) is asked of `panel`.
class BoardController : public BoardCatalogs, public BoardEvents, public FlightTargets {
 public:
  BoardController();
  ~BoardController() override;

  // --- wiring ------------------------------------------------------------------
  // The play screen side (score, pieces, sounds of chips, particles). Never null.
  BoardEvents* host;
  // Flying objects. Never null (an owned InstantEffects until replaced).
  BoardEffects* fx;
  void setHost(BoardEvents* h);
  void setEffects(BoardEffects* e);
  // The profile's power-ups (an own set until the play screen binds one).
  PowerUps* powerUps;
  void setPowerUps(PowerUps* p);
  int profileLevelNumber = 0;
  // The play screen's side of the flights: the points of its power-up
  // buttons (and a jigsaw piece landing). The board counts pieces and
  // charges power-ups itself. Null: none.
  FlightTargets* panel = nullptr;
  void setPanel(FlightTargets* p) { panel = p; }

  // --- fields ------------------------------------------------------------------
  std::vector<ChipPair> swapsList;
  std::vector<SwapPair> swapPairs;
  int matchType = 0;
  int swapsCount = 0;
  Tile* overTile = nullptr;
  Tile* overTileScratch = nullptr;
  Tile* pickedTile_ = nullptr;
  int cascadeMatches = 0;
  // The selection ring's animation: frame, last frame, frames per update.
  float overImgF = 0, maxOverImgF = 24, overImgAnimSpeed = 0.3f;
  float rAlpha = 0, dRAlpha = 0;
  Tile* _lastOver = nullptr;
  int mx = 0, my = 0;
  ChipList selected;
  ChipPtr _lastAdded, _lastChip;
  int puzzles = 0;
  int tilesToCollect = 0;
  int flashTime = 0;
  float flashAlpha = 0, flashAlphaTarget = 0;
  int flashCount = 0;
  int _isAnyBonus = 0;
  int sheenTime = 0;
  std::shared_ptr<Rect> swapDim;
  Tile* swapTile = nullptr;
  int isBomb_ = 0, isCrossFire_ = 0, hasBiggerBomb_ = 0, hasBiggerCrossFire_ = 0;
  int log_matches4 = 0, log_matches5 = 0, log_matches6 = 0, log_matchesMore = 0;
  int lastCellsReported = 0;
  int noClick = 0;
  // Chips handed to debris so far (they leave the board without DESTROY).
  int chipsToDebris = 0;
  // Jigsaw pieces whose flight has landed.
  int piecesCredited = 0;
  // Random removal in progress: the chips still to hit, one every 300 ms.
  ChipList randomRemoval;
  int randomRemovalTime = 0;
  int bonusUse[6] = {0, 0, 0, 0, 0, 0};

  // --- per level ---------------------------------------------------------------
  void setLevel(const std::shared_ptr<Level>& lvl);
  void setLevelPosition(float x, float y);

  // --- per frame ---------------------------------------------------------------
  void update();
  int controlGame(int locked);
  int controlSwap();
  int controlChain();
  int controlClick();

  // True when nothing moves: no debris, no ghost, no swap or shuffle pair,
  // no random removal, and every chip idle. Input and power-ups wait for it.
  int nothingIsHappening() const;
  bool quiet() const;
  // Advances the flights alone (ghosts, debris, resources), for the play
  // screen's states in which the board itself does not run. update() does it
  // already: never call both in one frame.
  void updateFlights() { fx->update(*this); }

  // The board is drawn by a BoardView (board/BoardView.h).
  // Board flash and shimmer.
  void startSheen();
  void cleanUpFlashes();
  Tile* _overTile = nullptr;

  // --- SWAP --------------------------------------------------------------------
  int chipsCanBeSwapped(Tile* t1, Tile* t2) const;
  void swapChips(Tile* t1, Tile* t2);
  void reverse(Tile* t1, Tile* t2);
  void clickTile(Tile* tile);
  int matchAt(Tile* tile);
  std::optional<ChipList> getMatchedChipsSwap(Tile* t) const;
  void updateTileSwaps();
  Tile* getTileByMousePosition() const;
  static int directionOf(int x, int y);
  static const char* directionName(int k);

  // --- falling -----------------------------------------------------------------
  int chipCanFallDown(int r, int c) const;
  void fallChip(int r, int c);
  int chipCanSideFallDown(int r, int c);
  void sideFallChip(int r, int c, int dir);

  // --- CHAIN and GROUP ---------------------------------------------------------
  ChipPtr chipInTile(Tile* t) const;
  int canAddToChain(Tile* t1, Tile* t2) const;
  ChipList chipsAlongLine(Tile* t1, Tile* t2) const;
  ChipPtr getLastAddedChip() const;
  ChipPtr getLastBeforeAddedChip() const;
  void updateChipsGroup();
  ChipList overGroup;  // the hovered group of GROUP mode (3 or more)

  // --- moves -------------------------------------------------------------------
  int bestMoveShort();
  MatchInfo noMatchLeft();
  MatchInfo noMatchLeftChain();
  MatchInfo noMatchLeftClick();

  // --- bonuses -----------------------------------------------------------------
  void moveGhostsToOne(const ChipList& chips, Tile* tile, int size);
  // A ghost has arrived at its target chip.
  void landGhost(const ChipPtr& target, int size);
  void createRandomBonus();
  void createBonusOnChip(Chip* chip, const ChipDataPtr& cd);
  void crossBlast(int r, int c, int delay, int kind);
  void pieceArrived();
  void resourceArrived(int slot);
  // Dead-board refill of one cell, asked for by the debris.
  void refillCell(Tile* tile);
  // Sends every chip but the pieces away as debris; the board refills.
  void sendAllToDebris();

  // --- power-ups ---------------------------------------------------------------
  // Slot 1..6 on a tile (ignored by 3 and 4). False, with the charge kept,
  // when refused: not charged, board busy, a removal travelling, not a real
  // cell, a puzzle chip, nothing to act on.
  bool usePowerUp(int slot, Tile* tile);
  ChipList getRandomChips(int n) const;
  ChipList getRandomChipsWithout(int n, const ChipDataPtr& cd) const;
  ChipList getAllChipsLikeThisById(int id) const;
  std::vector<Tile*> createTilesListForCrossFireX(int r, int c) const;

  // --- queries -----------------------------------------------------------------
  Tile* tileUnderPointer();
  Chip* getChipByPos(int r, int c) const;
  ChipList getChipsSQR(int r, int c, int rad) const;
  ChipList getAllChips() const;
  int isBonus(int id) const;
  int isAnyBonus() const { return isCrossFire_ ? isCrossFire_ : isBomb_; }
  Tile* tileAt(int r, int c) const { return level ? level->at(r, c) : nullptr; }

  // --- BoardEvents: the board reporting to the controller ---------------------
  int controlMode() override { return matchType; }
  Tile* pickedTile() override { return pickedTile_; }
  void clearPickedTile() override { pickedTile_ = nullptr; }
  int isInPair(const Chip* ch) override;
  int isSwap(const Chip* ch) override;
  int isMatch(Tile* t) override { return matchAt(t); }
  void removePair(const Chip* ch) override;
  void isLandedMatch(Tile* t) override;
  void bomb(int r, int c, int strength) override;
  void crossHorizontal(int r, int c, int strength) override;
  void crossVertical(int r, int c, int strength) override;
  void shuffle(int strength) override;
  void addScore(int points) override;
  void tileMatched() override { host->tileMatched(); }
  void puzzleCollected() override { host->puzzleCollected(); }
  void chainBroken() override { host->chainBroken(); }
  int levelTime() override { return host->levelTime(); }
  void addPuzzleTime(const std::string& t) override { host->addPuzzleTime(t); }
  bool hintHolds(const Chip* c) override { return host->hintHolds(c); }
  float highlightPhase() override { return host->highlightPhase(); }
  bool powerUpSlotOpen(int slot) override;
  void effect(const BoardFx& f) override { host->effect(f); }
  void debris(DebrisKind kind, Tile* tile, ChipData* newKind) override;
  void flyingResource(Chip* chip, int slot, int delay) override;
  void sound(BoardSound s, int k) override { host->sound(s, k); }

  // --- FlightTargets: the flights arriving ------------------------------------
  void ghostArrived(Chip& chip, int matchSize) override;
  void pieceCollected() override;
  void piecesInFlight(int n) override { puzzles += n; }
  void chargePowerUp(int n) override { resourceArrived(n + 1); }
  bool powerUpSlotPoint(int slot, float& x, float& y) override;
  void puzzlePieceLanded() override {
    if (panel) panel->puzzlePieceLanded();
  }

 private:
  void resolve(const ChipList& m, Tile* tile, int threshold, bool scoreStaying);
  void countMatchSize(int n);
  void updatePairs();
  void updateRandomRemoval();
  void updateFlashes();
  void playSound(GameSound s, int k = 0, const std::string& name = "");
  std::unique_ptr<InstantEffects> ownFx_;
  PowerUps ownPowerUps_{};
  BoardEvents ownHost_;
};
