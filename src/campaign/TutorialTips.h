// The tutorial's tips as the profile knows them: ids in data/tutorial.dat
// order, and the tips still pending for the current profile. Each profile
// keeps the tips it has seen; the pending list is rebuilt from the current
// profile whenever it changes, so one player's tips never hide another's.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TutorialTip {
 public:
  std::string id;  // upper-cased
};
using TutorialTipPtr = std::shared_ptr<TutorialTip>;

class TipCatalog {
 public:
  std::vector<TutorialTipPtr> allTips;      // file order
  std::vector<TutorialTipPtr> pendingTips;  // not yet seen by the current profile
  bool loaded = false;

  // Reads the tip ids of the tutorial file; pending = every tip.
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
};
TipCatalog& tipCatalog();
