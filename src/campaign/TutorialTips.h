// The tutorial's tips as data/tutorial.dat describes them, and the tips
// still pending for the current profile. Each profile keeps the tips it has
// seen; the pending list is rebuilt from the current profile whenever it
// changes, so one player's tips never hide another's. A tip here is only its
// description: a tip that runs gets a state of its own (campaign/Tutorial.h),
// so the catalogue never carries one player's half-run script to the next.
#pragma once

#include <memory>
#include <string>
#include <vector>

// One entry of a script: the keyword upper-cased, then its parameters as
// written. An empty entry has no keyword.
using TipWords = std::vector<std::string>;
// Splits at single blanks and upper-cases the first word, so every keyword
// ("WAIT" too) is compared the same way whatever case the file used.
TipWords tipWords(const std::string& text);
// A numeric parameter: leading blanks skipped, 0 when not a number.
int tipNumber(const TipWords& w, size_t i);

// Where a tip's box goes: a fixed centre, or next to something on the board
// found when the tip is first shown.
enum class TipPlace { Fixed, Bonus, BonusType, Chain, Puzzle, Match };

class TutorialTip {
 public:
  std::string id;  // upper-cased
  std::string title, txt;
  std::string screen;  // upper-cased screen id
  float heightAdd = 0;
  int back = 0;       // 0 SMALL, 1 NORMAL, 2 CHAIN, 3 GROUP
  int fontSize = 20;  // 16, 20 or 24
  TipPlace place = TipPlace::Fixed;
  float x = 400, y = 300;  // the fixed centre
  std::string placeParam;  // the automatic place's id, type or chain value
  std::vector<TipWords> conditions, actions, eraseConds;
};
using TutorialTipPtr = std::shared_ptr<TutorialTip>;

class TipCatalog {
 public:
  std::vector<TutorialTipPtr> allTips;      // file order
  std::vector<TutorialTipPtr> pendingTips;  // not yet seen by the current profile
  bool loaded = false;

  // Reads every tip of the tutorial file (texts from the file it names);
  // pending = every tip.
  void setup(const std::string& path = "data/tutorial.dat");
  void setupOnce() {
    if (!loaded) setup();
  }
  // The first tip of the catalogue whose id is id (ignoring case), or nullptr.
  TutorialTipPtr findTip(const std::string& id) const;
  // Tutorial.getTipById: the same among the pending tips.
  TutorialTipPtr getTipById(const std::string& id) const;
  // pending = every tip not in seen, in file order.
  void rebuildPending(const std::vector<TutorialTipPtr>& seen);
  // Takes tip out of the pending list (it has started).
  void markStarted(const TutorialTipPtr& tip);
  // Puts a started tip back among the pending ones, in file order.
  void restorePending(const TutorialTipPtr& tip);
};
TipCatalog& tipCatalog();
