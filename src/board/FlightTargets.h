// What flying objects act on when they arrive: the board (ghosts forming
// bonuses, pieces collected), the play screen's panel (power-up slots), the
// jigsaw. The effects call whichever targets are installed.
#pragma once

class Chip;

// What the flying objects act on when they arrive. Every method has a
// harmless default.
class FlightTargets {
 public:
  virtual ~FlightTargets() = default;

  // A ghost carrying a big match reached its chip. Only called while the chip
  // is still on its cell, alive, and not already changing kind; the
  // controller applies its big-match bonus rule (createBonusOnChip).
  virtual void ghostArrived(Chip& chip, int matchSize) {}
  // A collected jigsaw piece reached the piece counter: the level's
  // `puzzles` + 1.
  virtual void pieceCollected() {}
  // Pieces still flying off the board this frame; the controller adds them
  // to the frame's count of pieces on the board.
  virtual void piecesInFlight(int n) {}
  // One unit for power-up n (0..5).
  virtual void chargePowerUp(int n) {}
  // Centre of the play screen's GUI item "BONUS_<slot>" (slot 1..6); false
  // when the screen has no such item.
  virtual bool powerUpSlotPoint(int slot, float& x, float& y) { return false; }
  // A jigsaw piece landed on the dog picture (the jigsaw screen's
  // addDogAlpha).
  virtual void puzzlePieceLanded() {}
};

// The installed targets (a do-nothing one by default); null restores it.
FlightTargets& flightTargets();
void setFlightTargets(FlightTargets* targets);
// The installed targets as set, null when none.
FlightTargets* installedFlightTargets();

// Installs targets for the life of the scope and puts the previous ones
// back, so two owners of flights (the board and a screen) never answer for
// each other's arrivals.
class FlightTargetsScope {
 public:
  explicit FlightTargetsScope(FlightTargets* t) : prev_(installedFlightTargets()) { setFlightTargets(t); }
  ~FlightTargetsScope() { setFlightTargets(prev_); }
  FlightTargetsScope(const FlightTargetsScope&) = delete;
  FlightTargetsScope& operator=(const FlightTargetsScope&) = delete;

 private:
  FlightTargets* prev_;
};
