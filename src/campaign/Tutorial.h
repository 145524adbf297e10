// The tutorial's running side: which pending tip starts on which screen, the
// script of the tip that runs, where its box and arrows go and when it
// closes. Nothing here draws; the overlay of the screens layer shows the
// active tip and reports its "ok" button through the host.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "campaign/TutorialTips.h"

class BoardController;
class Chip;
class Level;
class Profile;

struct TipPoint {
  float x = 0, y = 0;
};

// A spot on the board a tip points at: a cell's centre and the chip on it.
struct TipTarget {
  TipPoint at;
  std::shared_ptr<Chip> chip;
};

// The first cell, in row-major order, holding what a tip looks for; none
// when the board has no such chip or cell.
std::optional<TipTarget> findBonusTarget(const Level& level, int id);  // id below 100: id + 100
std::optional<TipTarget> findBonusTypeTarget(const Level& level, const std::string& type);
std::optional<TipTarget> findPuzzleTarget(const Level& level);
std::optional<TipTarget> findChainTarget(const Level& level, int chain);

// What the tutorial asks of the screen it runs on. The board is the play
// screen's, whatever screen runs.
class TutorialHost {
 public:
  virtual ~TutorialHost() = default;
  virtual std::string screenId() const = 0;
  virtual float fade() const = 0;
  virtual BoardController* board() const = 0;
  virtual Profile* profile() const = 0;
  virtual int now() const = 0;
  virtual void lockGui() {}
  virtual void unlockGui() {}
  // The play screen's answers; other screens keep the defaults.
  virtual bool isMatch() const { return false; }
  virtual bool chainBroken() const { return false; }
  virtual bool puzzleCollected() const { return false; }
  virtual void startHint() {}
  virtual std::optional<TipPoint> powerUpButton(int n) const { return std::nullopt; }
  // The tip's "ok" was clicked this frame.
  virtual bool okClicked() const { return false; }
  // The click on "ok" must not reach the board or the screen below.
  virtual void swallowClick() {}
  // Pending clicks made before the tip started are not meant for it.
  virtual void discardClicks() {}
};

// An arrow of a tip. It rides on its chip while the chip is on a cell and
// stays where it last saw it once the chip has gone.
class TipArrow {
 public:
  float x = 0, y = 0;
  float p = 0, dP = 1;
  float a = 0, dA = 1;
  float rot = 0;
  std::weak_ptr<Chip> rider;

  void update(float frameDelta);
  // Where the arrow is drawn from (before its bob).
  TipPoint anchor() const;
};

// The tip that runs: its own copy of the script and its state.
class ActiveTip {
 public:
  explicit ActiveTip(TutorialTipPtr tip);

  TutorialTipPtr tip;
  std::vector<TipWords> actions;  // not yet begun
  std::vector<TipWords> eraseConds;
  TipWords actAction;
  int time = 0;
  float a = 0, dA = 0;
  bool erase = false;
  bool finished = false;
  // The box's centre; none until an automatic place has been worked out.
  std::optional<TipPoint> dim;
  std::optional<TipPoint> pomChain;
  std::vector<TipArrow> arrows;
  // Frames in a row with the box fully shown (the demo player reads it).
  int shownFrames = 0;

  void update(TutorialHost& host, float frameDelta, const std::array<TipPoint, 4>& boxSizes);
  bool hasEraseCond(const std::string& keyword) const;

 private:
  void updateAlpha(float frameDelta);
  void updateActions(TutorialHost& host);
  void runAction(TutorialHost& host);
  void updateErase(TutorialHost& host);
  void placeAutomatically(TutorialHost& host, const std::array<TipPoint, 4>& boxSizes);
  void createArrow(TutorialHost& host);
  bool placePending_ = false;
};

// Does every start condition of tip hold on host's screen (an empty list
// holds; an unknown keyword never does)?
bool tipConditionsHold(const TutorialTip& tip, TutorialHost& host);
bool tipConditionHolds(const TipWords& w, TutorialHost& host);

class Tutorial {
 public:
  std::shared_ptr<ActiveTip> active;
  // The boxes' sizes (SMALL, NORMAL, CHAIN, GROUP); the overlay puts the
  // images' sizes here, the automatic places need them.
  std::array<TipPoint, 4> boxSizes{{{380, 220}, {480, 280}, {480, 320}, {480, 320}}};

  // Off with noTutorial, without a current profile, or with the profile's
  // tutorial turned off.
  static bool enabled(const Profile* p);
  // One frame on host's screen: the first pending tip of this screen whose
  // conditions hold starts, or the active tip runs.
  void update(TutorialHost& host, float frameDelta);
  // The tip leaves the pending list and joins the profile's seen tips.
  void start(const TutorialTipPtr& tip, TutorialHost& host);
  bool startById(const std::string& id, TutorialHost& host);
  // A tip belongs to its screen: met on another screen (its own closed
  // before the player closed the tip) it is taken back, unseen, and starts
  // again the next time its screen's conditions hold.
  void withdraw(TutorialHost& host);
  void clear() { active.reset(); }
};
Tutorial& tutorial();
