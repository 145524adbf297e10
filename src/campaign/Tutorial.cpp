/*
 * Runs the tutorial frame by frame. Tutorial::update withdraws the active tip when the screen is
 * no longer its own; with no active tip it starts the first pending tip of this screen whose start
 * conditions hold, and otherwise it steps the active tip. ActiveTip works through its copied
 * script one action at a time, places its box beside a board target once the box is to be shown,
 * and closes once every erase condition holds. Conditions, placement and arrows all use the same
 * first-matching-cell search, so they point at the same cell. Starting a tip removes it from the
 * catalog's pending list and adds it to the profile's seen tips; withdraw undoes both unless the
 * player had closed the tip.
 */
#include "campaign/Tutorial.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "board/BoardController.h"
#include "board/Chip.h"
#include "board/Level.h"
#include "board/MoveSearch.h"
#include "board/Tile.h"
#include "campaign/Profile.h"
#include "core/FrameClock.h"
#include "core/StartState.h"

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Walks level.tile in its stored order and gives the first non-null tile that pred accepts, as its
// centre and its chip. The chip may be null when the predicate does not look at chips, as with
// findChainTarget.
template <class Pred>
std::optional<TipTarget> firstCell(const Level& level, Pred pred) {
  for (const auto& t : level.tile) {
    if (!t || !pred(*t)) continue;
    return TipTarget{{t->cx(), t->cy()}, t->chip};
  }
  return std::nullopt;
}

// Null when the tile has no chip or the chip has no data, so each predicate below only needs to
// test cd.
const ChipData* kindOn(const Tile& t) { return t.chip && t.chip->cd ? t.chip->cd.get() : nullptr; }

// Null when the host has no board; the level itself may also be null.
Level* levelOf(const TutorialHost& host) {
  BoardController* b = host.board();
  return b ? b->level.get() : nullptr;
}

// A bonus chip of this type other than its smallest kind: the first
// crossfire and the free bomb have tips of their own.
bool biggerBonusOnBoard(const Level& level, const std::string& type) {
  const std::string u = upper(type);
  // Only CROSSFIRE and BOMB have an excluded smallest id (101 and 104); any other type gives
  // false. For "bomb", a BOMB chip with id 104 is skipped and any other BOMB id counts.
  const int smallest = u == "CROSSFIRE" ? 101 : u == "BOMB" ? 104 : -1;
  if (smallest < 0) return false;
  return firstCell(level, [&](const Tile& t) {
           const ChipData* cd = kindOn(t);
           return cd && upper(cd->typ) == u && cd->id != smallest;
         }).has_value();
}

bool matchedOnLevel(const TutorialHost& host) {
  const Level* l = levelOf(host);
  // Shared by the MATCHED start condition and the MATCHED erase condition.
  return host.screenId() == "MAIN-GAME" && l && l->highestMatch != 0;
}

// A box beside a bonus goes to the other half of the canvas.
TipPoint besideHalf(const TipPoint& target) { return target.x < 512 ? TipPoint{760, 300} : TipPoint{300, 300}; }

}  // namespace

// ------------------------------------------------------------- board targets

std::optional<TipTarget> findBonusTarget(const Level& level, int id) {
  // Ids below 100 are shifted up, so "BONUS 4" and "BONUS 104" find the same chip; ids of 100 or
  // more are used as given.
  if (id < 100) id += 100;
  return firstCell(level, [id](const Tile& t) {
    const ChipData* cd = kindOn(t);
    return cd && cd->id == id;
  });
}

std::optional<TipTarget> findBonusTypeTarget(const Level& level, const std::string& type) {
  const std::string u = upper(type);
  return firstCell(level, [&u](const Tile& t) {
    const ChipData* cd = kindOn(t);
    // The empty check keeps chips without a type from matching an empty type string, which
    // upper-cases to "" as well.
    return cd && !cd->typ.empty() && upper(cd->typ) == u;
  });
}

std::optional<TipTarget> findPuzzleTarget(const Level& level) {
  return firstCell(level, [](const Tile& t) {
    const ChipData* cd = kindOn(t);
    return cd && cd->puzzleChip;
  });
}

std::optional<TipTarget> findChainTarget(const Level& level, int chain) {
  // Matches on the tile's chain value alone, so the target may carry no chip.
  return firstCell(level, [chain](const Tile& t) { return t.chain == chain; });
}

// ------------------------------------------------------------- conditions

bool tipConditionHolds(const TipWords& w, TutorialHost& host) {
  if (w.empty()) return true;
  const std::string& k = w[0];
  // The second word as a number; 0 when it is missing or not numeric.
  const int n = tipNumber(w, 1);
  const std::string param = w.size() > 1 ? w[1] : "";
  BoardController* board = host.board();
  const Level* level = levelOf(host);
  const Profile* p = host.profile();
  // An exact float comparison: "FADE 1" holds only while fade() is exactly 1.0.
  if (k == "FADE") return host.fade() == float(n);
  // Holds once the named tip is no longer pending; an id that is not in the pending list at all
  // holds too.
  if (k == "TIP-EXECUTED") return !tipCatalog().getTipById(param);
  if (k == "MATCHED") return matchedOnLevel(host);
  if (k == "ANY-BONUS")
    return level && (findBonusTypeTarget(*level, "CROSSFIRE") || findBonusTypeTarget(*level, "BOMB"));
  if (k == "BONUS") return level && findBonusTarget(*level, n);
  if (k == "BONUS-TYPE") return level && biggerBonusOnBoard(*level, param);
  if (k == "CHAIN") return level && findChainTarget(*level, n);
  if (k == "MATCH") return host.isMatch();
  if (k == "CHAIN-BROKE") return host.chainBroken();
  if (k == "LEVEL") return p && p->levelNumber == n;
  if (k == "GAME-TYPE") return board && board->matchType == n;
  if (k == "IS-CHIP") return level && level->isChip(n);
  if (k == "PUZZLE-COLLECTED") return host.puzzleCollected();
  if (k == "ALL-PUZZLES") return p && p->allPuzzles();
  if (k == "ALL-PUZZLE-COLLECTED") return board && board->puzzles == 0;
  if (k == "TIMED") return p && upper(p->gameMode) == "TIMED";
  // Slots are numbered 1 to 6 and read from powerUp[n - 1]; any other number never holds.
  if (k == "ACTIVEPOWER-UP") return p && n >= 1 && n <= 6 && p->powerUp[size_t(n - 1)].active;
  return false;
}

bool tipConditionsHold(const TutorialTip& tip, TutorialHost& host) {
  // An empty list holds, since all_of on no elements is true.
  return std::all_of(tip.conditions.begin(), tip.conditions.end(),
                     [&host](const TipWords& w) { return tipConditionHolds(w, host); });
}

// ------------------------------------------------------------- arrows

void TipArrow::update(float frameDelta) {
  a = easeToward(a, dA, 0.05f * frameDelta);
  p = easeToward(p, dP, 0.05f * frameDelta);
  // Once p reaches its target, the target flips between 0 and 1, so p keeps swinging back and
  // forth and gives the arrow its bob.
  if (p == dP) dP = dP == 0 ? 1.f : 0.f;
  // Follow the chip while it sits on a cell; where it was last seen after.
  if (auto c = rider.lock(); c && c->tile) {
    x = std::trunc(c->tile->cx() + c->adx);
    // Placed 40 above the cell centre plus the chip's own offset, truncated to whole pixels, the
    // same 40 that createArrow uses.
    y = std::trunc(c->tile->cy() + c->adY - 40);
  }
}

TipPoint TipArrow::anchor() const { return {x, y}; }

// ------------------------------------------------------------- the tip that runs

ActiveTip::ActiveTip(TutorialTipPtr t) : tip(std::move(t)) {
  // The script is copied so it can be used up here without changing the catalog's tip.
  actions = tip->actions;
  eraseConds = tip->eraseConds;
  // A fixed box uses the file's x and y at once; every other place leaves dim empty until
  // placeAutomatically runs.
  if (tip->place == TipPlace::Fixed) dim = TipPoint{tip->x, tip->y};
  else placePending_ = true;
}

bool ActiveTip::hasEraseCond(const std::string& keyword) const {
  return std::any_of(eraseConds.begin(), eraseConds.end(),
                     [&keyword](const TipWords& w) { return !w.empty() && w[0] == keyword; });
}

void ActiveTip::update(TutorialHost& host, float frameDelta, const std::array<TipPoint, 4>& boxSizes) {
  // Alpha is eased first so that a tip set to erase keeps fading; once finished, nothing else
  // runs.
  updateAlpha(frameDelta);
  if (finished) return;
  updateActions(host);
  // Worked out here, once the box is to be seen, so drawing never decides it.
  if (placePending_ && dA > 0) placeAutomatically(host, boxSizes);
  updateErase(host);
  for (auto& ar : arrows) ar.update(frameDelta);
  // Counts consecutive frames at full alpha; any frame below full alpha, or while erasing, starts
  // the count again from 0.
  shownFrames = a >= 1 && !erase ? shownFrames + 1 : 0;
}

void ActiveTip::updateAlpha(float frameDelta) {
  if (erase) dA = 0;
  a = easeToward(a, dA, 0.05f * frameDelta);
  // Finished only when fully faded out after erase was set, so the box never vanishes mid-fade.
  if (a == 0 && dA == 0 && erase) finished = true;
}

void ActiveTip::updateActions(TutorialHost& host) {
  // Each action is only taken on one frame and runs from the next. WAIT 500 taken at now = 2000
  // sets time to 2500 and ends on the first frame with now > 2500.
  if (actAction.empty()) {
    if (actions.empty()) return;
    actAction = actions.front();
    actions.erase(actions.begin());
    if (!actAction.empty() && actAction[0] == "WAIT") time = host.now() + tipNumber(actAction, 1);
    return;
  }
  runAction(host);
}

void ActiveTip::runAction(TutorialHost& host) {
  const std::string k = actAction.empty() ? "" : actAction[0];
  // Most actions end on their first run, so the script moves on one action per two frames.
  bool ended = true;
  if (k == "WAIT") {
    ended = host.now() > time;
  } else if (k == "SHOW-ME") {
    dA = 1;
  } else if (k == "HIDE-ME") {
    dA = 0;
  } else if (k == "LOCK-GUI") {
    host.lockGui();
  } else if (k == "UNLOCK-GUI") {
    host.unlockGui();
  } else if (k == "ARROW" || k == "DOUBLE-ARROW") {
    createArrow(host);
  } else if (k == "START-HINT") {
    host.startHint();
  } else if (k == "LIGHT-UP") {
    // Kept lit for as long as the tip runs: this action never ends.
    if (BoardController* b = host.board()) {
      b->flashAlphaTarget = 1;
      // Pushed 5000 ms ahead on every frame the action runs, so the flash never runs out while the
      // tip is up.
      b->flashTime = host.now() + 5000;
    }
    ended = false;
  } else {
    ended = false;  // an unknown action holds the script where it is
  }
  if (ended) actAction.clear();
}

void ActiveTip::updateErase(TutorialHost& host) {
  const bool ok = host.okClicked();
  // all starts true, so an empty erase list closes the tip at once unless a WAIT is running.
  // Keywords other than MOUSE and MATCHED never hold, so a tip with one never closes this way.
  bool all = true, sawOk = false;
  for (const TipWords& w : eraseConds) {
    const std::string k = w.empty() ? "" : w[0];
    bool holds = false;
    if (k == "MOUSE") {
      holds = ok;
      sawOk = sawOk || ok;
    } else if (k == "MATCHED") {
      holds = ok || matchedOnLevel(host);
      sawOk = sawOk || ok;
    }
    all = all && holds;
  }
  // The click is swallowed only when an erase condition that reads "ok" saw it this frame.
  if (sawOk) host.swallowClick();
  // A running WAIT holds the tip open even when every erase condition holds.
  const bool waiting = !actAction.empty() && actAction[0] == "WAIT";
  if (all && !waiting && !erase) {
    erase = true;
    // Arrows fade out together with the box.
    for (auto& ar : arrows) ar.dA = 0;
  }
}

void ActiveTip::placeAutomatically(TutorialHost& host, const std::array<TipPoint, 4>& boxSizes) {
  // Cleared first, so the place is worked out only once even when no target is found.
  placePending_ = false;
  const Level* level = levelOf(host);
  const TipPoint box = boxSizes[size_t(std::clamp(tip->back, 0, 3))];
  // Half the box plus a 60 margin, rounded down. For NORMAL, 480 x 280 gives hw = 270 and hh =
  // 170.
  const float hw = float(int(box.x + 60) / 2), hh = float(int(box.y + 60) / 2);
  std::optional<TipPoint> target;
  const std::string& param = tip->placeParam;
  switch (tip->place) {
    case TipPlace::Fixed: return;
    case TipPlace::Bonus:
      if (level)
        if (auto t = findBonusTarget(*level, std::atoi(param.c_str()))) dim = besideHalf(t->at);
      break;
    case TipPlace::BonusType:
      if (level)
        if (auto t = findBonusTypeTarget(*level, param)) dim = besideHalf(t->at);
      break;
    case TipPlace::Match:
      if (level) {
        const SwapMove mv = noMatchLeftSwap(*const_cast<Level*>(level));
        // Placed beside the first cell of the swap that noMatchLeftSwap gives; nothing is placed
        // when it gives no pair.
        if (mv.tile1 && mv.tile2) dim = besideHalf({mv.tile1->cx(), mv.tile1->cy()});
      }
      break;
    case TipPlace::Puzzle:
      if (level)
        if (auto t = findPuzzleTarget(*level)) {
          // The box goes to the far side of the target and near the top. With NORMAL, a target at
          // x 300 gives x = 300 + 270 + 20 = 590 and y = 170 + 20 = 190.
          const float x = t->at.x <= 512 ? t->at.x + hw + 20 : t->at.x - hw - 20;
          dim = TipPoint{std::trunc(x), hh + 20};
        }
      break;
    case TipPlace::Chain:
      if (level)
        if (auto t = findChainTarget(*level, std::atoi(param.c_str()))) {
          // Kept for a later "ARROW CHAIN", which only has a spot to point at after this
          // placement.
          pomChain = TipPoint{std::trunc(t->at.x), std::trunc(t->at.y)};
          float x = t->at.x - hw, y = t->at.y - hh;
          // The box sits up and to the left of the target; if that puts it too near the left or
          // top edge, it jumps a full box width or height to the other side. With hw = 270 and
          // target x 200: x = -70, and -70 - 135 < 0, so x becomes 470.
          if (x - float(int(hw) / 2) < 0) x += 2 * hw;
          if (y - float(int(hh) / 2) < 0) y += 2 * hh;
          dim = TipPoint{x, y};
        }
      break;
  }
  // Only an automatic place with no target leaves dim empty, because Fixed returned earlier.
  if (!dim) {
    // Nothing to stand beside: the tip closes unseen.
    eraseConds.clear();
    dA = 0;
  }
}

void ActiveTip::createArrow(TutorialHost& host) {
  const std::string kind = actAction.size() > 1 ? upper(actAction[1]) : "";
  const Level* level = levelOf(host);
  // Starts 40 above the cell, pointing at rotation 180, and rides the chip from then on.
  auto onChip = [this](const std::optional<TipTarget>& t) {
    if (!t) return;  // no target: no arrow
    TipArrow ar;
    ar.x = t->at.x;
    ar.y = t->at.y - 40;
    ar.rot = 180;
    ar.rider = t->chip;
    arrows.push_back(ar);
  };
  auto at = [this](float x, float y, float rot) {
    TipArrow ar;
    ar.x = x;
    ar.y = y;
    ar.rot = rot;
    arrows.push_back(ar);
  };
  if (kind == "BONUS") {
    if (level) onChip(findBonusTarget(*level, tipNumber(actAction, 2)));
  } else if (kind == "BONUS-TYPE") {
    if (level) onChip(findBonusTypeTarget(*level, actAction.size() > 2 ? actAction[2] : ""));
  } else if (kind == "PUZZLE") {
    if (level) onChip(findPuzzleTarget(*level));
  } else if (kind == "CHAIN") {
    // Without an earlier AUTOCHAIN placement there is no pomChain and no arrow.
    if (pomChain) at(pomChain->x, pomChain->y - 40, 180);
  } else if (kind == "POWER-UP-SIDE") {
    // Screens other than the play screen give no button, so no arrow is made.
    if (auto b = host.powerUpButton(tipNumber(actAction, 2))) at(b->x + 50, b->y, 270);
  } else if (kind == "MATCH") {
    if (!level) return;
    const SwapMove mv = noMatchLeftSwap(*const_cast<Level*>(level));
    if (!mv.tile1 || !mv.tile2) return;
    // Up and to the left of each cell, pointing down at it.
    for (Tile* t : {mv.tile1, mv.tile2}) at(std::trunc(t->cx()) - 40, std::trunc(t->cy()) - 40, 135);
  } else if (actAction.size() >= 4) {
    at(float(tipNumber(actAction, 1)), float(tipNumber(actAction, 2)), float(tipNumber(actAction, 3)));
  }
}

// ------------------------------------------------------------- the manager

bool Tutorial::enabled(const Profile* p) { return !noTutorial && p && p->tutorialOn; }

void Tutorial::update(TutorialHost& host, float frameDelta) {
  const std::string screen = host.screenId();
  // Withdrawn first, so the new screen can start its own tip in this same frame.
  if (active && active->tip->screen != screen) withdraw(host);
  if (!active) {
    // A copy: starting a tip changes the pending list.
    const auto pending = tipCatalog().pendingTips;
    for (const auto& tip : pending) {
      // At most one tip starts per frame, the first in pending order; it gets its first update on
      // the next frame.
      if (tip->screen != screen || !tipConditionsHold(*tip, host)) continue;
      start(tip, host);
      break;
    }
    return;
  }
  active->update(host, frameDelta, boxSizes);
  // Dropping the finished tip lets the next frame start another.
  if (active->finished) active.reset();
}

void Tutorial::start(const TutorialTipPtr& tip, TutorialHost& host) {
  if (!tip) return;
  // Clicks made before the tip appeared must not close it or reach the board.
  host.discardClicks();
  tipCatalog().markStarted(tip);
  if (Profile* p = host.profile()) {
    auto& seen = p->tutorialTips;
    // Compared by pointer, so the same tip is never added to the seen list twice.
    if (std::find(seen.begin(), seen.end(), tip) == seen.end()) seen.push_back(tip);
  }
  // Replaces any active tip without withdrawing it.
  active = std::make_shared<ActiveTip>(tip);
}

bool Tutorial::startById(const std::string& id, TutorialHost& host) {
  if (id.empty()) return false;
  // Only pending tips can be started by id; the lookup ignores case.
  auto tip = tipCatalog().getTipById(id);
  if (!tip) return false;
  start(tip, host);
  return true;
}

void Tutorial::withdraw(TutorialHost& host) {
  if (!active) return;
  const TutorialTipPtr tip = active->tip;
  // Read before the reset, since reset destroys the active tip.
  const bool closedByPlayer = active->erase;
  active.reset();
  // A tip the player closed stays seen and out of the pending list.
  if (closedByPlayer) return;
  if (Profile* p = host.profile()) {
    auto& seen = p->tutorialTips;
    seen.erase(std::remove(seen.begin(), seen.end(), tip), seen.end());
  }
  tipCatalog().restorePending(tip);
}

Tutorial& tutorial() {
  // One tutorial for the whole program, made on first use.
  static Tutorial t;
  return t;
}
