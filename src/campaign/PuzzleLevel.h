// One jigsaw: its pieces, the loose pieces and joined groups as they lie,
// and its file (data/PuzzleLevels/*.dat for a new stage, puzzleLevel.dat in
// the player's folder for the saved state).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "platform/Image.h"

class Puzzle;
using PuzzlePtr = std::shared_ptr<Puzzle>;

// A whole-pixel offset between two pieces.
struct PieceOffset {
  int x = 0, y = 0;
};

class Puzzle {
 public:
  virtual ~Puzzle() = default;
  int id = 0;
  int active = 0;  // collected
  Rect dDim;  // position in the solved picture
  Rect dim;   // top-left corner as it lies
  plat::ImagePtr img;
  std::string imgUrl;       // as read from the file
  std::string neighbourIds;  // neighbour ids separated by blanks
  std::vector<std::weak_ptr<Puzzle>> neighbours;
  int newPieces = 0;  // collected since the jigsaw was last shown: it flies in

  // Hover highlight and lift (for the shadow), eased toward their targets.
  float overA = 0, dOverA = 0;
  float clickA = 0, dClickA = 0;
  // The fly-in: a curve from (x1, y1) through (mx, my) to (x2, y2).
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
  float per = 0;
  float pSpeed = 0.01f;
  int partTime = 0;  // ms of the next sparkle burst
  float dx = 0, dy = 0;  // half the image, for spinning about the middle

  virtual bool isGroup() const { return false; }
  // The pieces this entry is made of: itself, or a group's members.
  virtual std::vector<Puzzle*> pieces();
  // The piece that stands for the entry (a group's first member); null for
  // an empty group.
  virtual Puzzle* first() { return this; }
  // Moves by (dx, dy); a group moves every member.
  virtual void setPosition(float dx, float dy);
  // Whether the corner (a group's first member's) lies in [x, x + w] x
  // [y, y + h], edges included.
  bool inRect(int x, int y, int w, int h);
  // Whether an opaque pixel of the entry lies under canvas point (x, y).
  virtual bool covers(int x, int y) const;
  // Eases the hover and lift, then takes the new targets; gives the hover.
  // An inactive piece and one flying in never hover.
  virtual bool update(float delta, bool lifted, int mouseX, int mouseY);

  bool hasNeighbour(const Puzzle* p) const;
  bool flyingIn() const { return newPieces != 0; }
  void countPosition(float t);
  // Lands at once.
  void finish();
  // One frame of the fly-in; sparkle(x, y) is asked for each sparkle.
  void updateFlyIn(float delta, int nowMs, const std::function<void(int x, int y)>& sparkle);
};

class PuzzleGroup : public Puzzle {
 public:
  std::vector<PuzzlePtr> members;
  bool isGroup() const override { return true; }
  std::vector<Puzzle*> pieces() override;
  Puzzle* first() override { return members.empty() ? nullptr : members.front().get(); }
  void setPosition(float dx, float dy) override;
  bool covers(int x, int y) const override;
  bool update(float delta, bool lifted, int mouseX, int mouseY) override;
  bool contains(const Puzzle* p) const;
};
using PuzzleGroupPtr = std::shared_ptr<PuzzleGroup>;

class PuzzleLevel {
 public:
  float stx = 0, sty = 0;
  std::vector<PuzzlePtr> puzzles;     // loose pieces and groups, drawing order
  std::vector<PuzzlePtr> allPuzzles;  // every piece, file order
  // Played when pieces join; silent unless the game hands in its sound.
  std::function<void()> onJoin;

  // Pieces dropped this far around the 500 x 500 board may still join.
  static constexpr int kDropMargin = 25;
  static constexpr int kDropSize = 550;
  static constexpr float kFitTolerance = 15;

  PuzzlePtr getPuzzleById(int id) const;
  bool save(const std::string& path) const;
  std::string saveText() const;
  // Lays every piece out on the path around the board.
  void shufflePuzzlePositions();
  // Lays out the loose collected pieces that are off the board and readies
  // the newly collected ones to fly in from the far corner of the screen.
  void shufflePuzzlePositions2();
  void finishPuzzles();
  bool complete() const { return puzzles.size() == 1; }
  bool inDropArea(Puzzle& p) const;

  // Whether a fits b where they lie: both collected, both in the drop area,
  // b among a's neighbours and their distance within the tolerance of the
  // solved one. Gives a's solved offset from b.
  std::optional<PieceOffset> fits(const Puzzle& a, const Puzzle& b) const;
  void fitTo(Puzzle& a, const Puzzle& b, PieceOffset o) const;
  // A dropped piece or group joins what it fits: up to three joins a drop.
  // Takes its own reference: p may be an element of the list it changes.
  void putPuzzle(PuzzlePtr p);
  PuzzleGroupPtr putSingle(const PuzzlePtr& a);
  PuzzleGroupPtr putSingleToSingle(const PuzzlePtr& a, const PuzzlePtr& b);
  PuzzleGroupPtr putSingleToGroup(const PuzzlePtr& a, const PuzzleGroupPtr& g);
  PuzzleGroupPtr putGroup(const PuzzleGroupPtr& g);
  PuzzleGroupPtr putGroupToGroup(const PuzzleGroupPtr& g, const PuzzleGroupPtr& e);
  PuzzleGroupPtr joinGroups(const PuzzleGroupPtr& g, const PuzzleGroupPtr& e, int dx, int dy);
  // Puts every member back as a loose piece and drops the group.
  void breakGroup(const PuzzleGroupPtr& g);
  // Moves the entry to the end of the list (drawn on top).
  void bringToTop(const PuzzlePtr& p);

 private:
  void removeEntry(const Puzzle* p);
  void joined() const {
    if (onJoin) onJoin();
  }
};
using PuzzleLevelPtr = std::shared_ptr<PuzzleLevel>;

// Reads a jigsaw file; fresh = 1 shuffles the pieces for a new stage. A
// missing or damaged file gives a jigsaw without pieces; a damaged
// arrangement is repaired so that every piece lies in exactly one entry.
// Images are loaded unless loadImages is false.
PuzzleLevelPtr loadPuzzleLevel(const std::string& path, int fresh, bool loadImages = true);
