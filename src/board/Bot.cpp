/*
 * Plays a controller as a player would, by writing the shared mouse state and advancing the fake
 * clock. play loops over frame, which replays one step of plan_ and then runs the controller's
 * update and control. After two quiet frames, planMove either queues the mouse steps of the next
 * move or fires a power-up or a refill itself. check compares the chips from its previous call,
 * held in seen_, with those on the board now.
 */
#include "board/Bot.h"

#include <set>

#include "board/Finders.h"
#include "board/MoveSearch.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {
// A null tile parks the pointer at (-1000, -1000), so a release step lets go away from the cells.
void mouseTo(Tile* t) {
  Mouse& m = mouse();
  if (t) {
    m.x = static_cast<int>(t->cx());
    m.y = static_cast<int>(t->cy());
  } else {
    m.x = m.y = -1000;
  }
}
// Lists the column top to bottom as [kind 'state'], or [kind -] for an empty cell, to explain an
// empty-cell report.
std::string describeColumn(const Level& L, int c) {
  std::string s = " (column:";
  for (int r = 0; r < L.rows; ++r) {
    Tile* t = L.at(r, c);
    s += " [" + std::to_string(t->kindId()) + (t->chip ? " '" + t->chip->state + "'" : " -") + "]";
  }
  return s + ")";
}
// What matching the chip in cell t does toward the win.
int goalWeight(const Level& L, const Tile* t) {
  if (!t) return 0;
  // Breakable kinds weigh 2 plus their id, so kind 2 gives 4 and kind 3 gives 5; kind 1 gives
  // nothing, and the chain adds twice its value.
  int w = t->kindId() >= 2 ? 2 + t->kindId() : 0;
  w += 2 * t->chain;
  // Walks up through occupied cells until a missing cell, a hole or an empty cell, and the first
  // jigsaw piece found adds 6. A kind 3 cell with chain 1 and a piece above gives 5 + 2 + 6 = 13.
  for (int r = t->r - 1; r >= 0; --r) {
    Tile* a = L.at(r, t->c);
    if (!a || a->kindId() == 0 || !a->chip) break;
    if (a->chip->cd && a->chip->cd->puzzleChip) {
      w += 6;
      break;
    }
  }
  return w;
}
}  // namespace

MatchInfo aimedMove(BoardController& g) {
  Level& L = *g.level;
  MatchInfo best;
  int bestScore = 0;
  auto weigh = [&](const ChipList& chips, Tile* a, Tile* b) {
    int w = static_cast<int>(chips.size());
    for (auto& ch : chips) {
      // During a trial swap a chip's tile link still names its old cell, so the chips now in a and
      // b are weighed at those cells.
      Tile* at = ch.get() == (a ? a->chip.get() : nullptr) ? a : ch.get() == (b ? b->chip.get() : nullptr) ? b : ch->tile;
      w += goalWeight(L, at);
    }
    return w;
  };
  if (g.matchType == 0) {
    for (int r = 0; r < L.rows; ++r)
      for (int c = 0; c < L.cols; ++c)
        for (Tile* n : {L.at(r, c + 1), L.at(r + 1, c)}) {
          Tile* t = L.at(r, c);
          auto movable = [](const Tile* x) { return x && x->kindId() != 0 && x->chip && x->chain == 0; };
          if (!movable(t) || !movable(n) || trySwap(L, t, n) <= 0) continue;
          // The chips are exchanged only long enough to search both cells for matches, then put
          // back. Here maxMatch holds the score, not a size.
          std::swap(t->chip, n->chip);
          int score = 0;
          for (Tile* x : {t, n})
            if (auto m = matchFinderS::findMatch(L, x); m && m->size() > 2) score += weigh(*m, t, n);
          std::swap(t->chip, n->chip);
          if (score > bestScore) {
            bestScore = score;
            best.tile1 = t;
            best.tile2 = n;
            best.maxMatch = score;
          }
        }
    return best;
  }
  // Chain mode uses matchFinderC and group mode matchFinder, and tile1 and tile2 both name the
  // start cell.
  for (auto& t : L.tile) {
    if (!t || t->kindId() <= 0) continue;
    auto m = g.matchType == 1 ? matchFinderC::findMatch(L, t.get()) : matchFinder::findMatch(L, t.get());
    if (!m || m->size() < 3) continue;
    const int score = weigh(*m, nullptr, nullptr);
    if (score > bestScore) {
      bestScore = score;
      best.tile1 = best.tile2 = t.get();
      best.maxMatch = static_cast<int>(m->size());
      best.selected = *m;
    }
  }
  return best;
}

void Bot::frame(const BotOptions& opt, BotResult& res) {
  Mouse& m = mouse();
  if (next_ < plan_.size()) {
    const Step& s = plan_[next_++];
    mouseTo(s.tile);
    m.leftPressed = s.press ? 1 : 0;
    m.leftHolded = s.hold ? 1 : 0;
  } else {
    plan_.clear();
    next_ = 0;
    mouseTo(nullptr);
    m.leftPressed = m.leftHolded = 0;
  }
  g_.update();
  g_.controlGame(0);
  // Cleared after control, so a press lasts one frame while a hold carries on until the plan's up
  // step.
  m.leftPressed = 0;
  plat::advanceFakeClock(opt.frameMs);
  ++res.frames;
  if (opt.checkInvariants)
    for (auto& v : check()) res.violations.push_back("frame " + std::to_string(res.frames) + ": " + v);
}

// Power-ups come first: the first active slot that usePowerUp accepts, aimed at a random chip's
// cell or at null, ends planning with no mouse steps.
bool Bot::planMove(BotResult& res, const BotOptions& opt) {
  Level& L = *g_.level;
  if (opt.usePowerUps) {
    for (int slot = 1; slot <= 6; ++slot) {
      if (!(*g_.powerUps)[slot - 1].active) continue;
      auto chips = g_.getRandomChips(1);
      Tile* t = chips.empty() ? nullptr : chips[0]->tile;
      if (g_.usePowerUp(slot, t)) {
        ++res.powerUpsUsed;
        return true;
      }
    }
  }
  auto press = [&](Tile* t) { plan_.push_back({t, true, true}); };
  auto hold = [&](Tile* t) { plan_.push_back({t, false, true}); };
  auto up = [&]() { plan_.push_back({nullptr, false, false}); };
  // A swap is a drag from tile1 to tile2, a group is a click, and a chain is a drag through the
  // selected chips in order.
  if (g_.bestMoveShort()) {
    MatchInfo best = opt.aimAtGoals ? aimedMove(g_) : g_.noMatchLeft();
    if (g_.matchType == 0 && best.tile1) {
      press(best.tile1);
      hold(best.tile2);
      up();
      return true;
    }
    if (g_.matchType == 2 && best.tile1) {
      press(best.tile1);
      up();
      return true;
    }
    if (g_.matchType == 1 && best.selected.size() >= 3) {
      bool first = true;
      for (auto& ch : best.selected) {
        if (first) press(ch->tile);
        else hold(ch->tile);
        first = false;
      }
      up();
      return true;
    }
  }
  // No move: set a bonus off, else refill the dead board.
  for (auto& t : L.tile)
    if (t->chip && t->chip->isBonus()) {
      press(t.get());
      up();
      if (g_.matchType == 0) {
        press(t.get());
        up();
      }
      return true;
    }
  // Every path ends in true, so play counts power-ups, bonus clicks and refills as moves too.
  ++res.refills;
  g_.sendAllToDebris();
  return true;
}

// Seeds the score and debris baselines so the first check compares against the level as it starts.
BotResult Bot::play(const BotOptions& opt) {
  BotResult res;
  seen_.clear();
  lastScore_ = g_.level ? g_.level->score : 0;
  lastDebris_ = g_.chipsToDebris;
  int idle = 0;
  while (res.frames < opt.maxFrames) {
    frame(opt, res);
    if (next_ < plan_.size() || !g_.quiet()) {
      idle = 0;
      continue;
    }
    // Two quiet frames in a row: the board has come to rest.
    if (++idle < 2) continue;
    idle = 0;
    // Won once no cells are left to collect and no puzzles remain; otherwise maxMoves or maxFrames
    // ends the run.
    if (g_.tilesToCollect == 0 && g_.puzzles == 0) {
      res.won = true;
      break;
    }
    if (res.moves >= opt.maxMoves) break;
    if (planMove(res, opt)) ++res.moves;
  }
  return res;
}

std::vector<std::string> Bot::check() {
  std::vector<std::string> out;
  if (!g_.level) return out;
  Level& L = *g_.level;
  std::set<Chip*> now;
  for (auto& t : L.tile) {
    if (!t->chip) continue;
    Chip* ch = t->chip.get();
    if (t->kindId() == 0) out.push_back("chip on a hole at " + std::to_string(t->r) + "," + std::to_string(t->c));
    if (!now.insert(ch).second) out.push_back("chip in two cells");
    // A flying chip, or one in a swap pair, may point at another cell.
    if (ch->tile != t.get() && !ch->flying() && !g_.isInPair(ch))
      out.push_back("chip's cell link is wrong at " + std::to_string(t->r) + "," + std::to_string(t->c));
  }
  // A chip may leave the board only through its destruction or as debris.
  int unexplained = 0;
  // A chip seen on the last call and gone now counts, unless its recorded state was DESTROY or the
  // debris state, or it is a jigsaw piece. seen_ holds shared pointers, so those chips stay alive
  // for this test.
  for (auto& [p, rec] : seen_)
    if (!now.count(p)) {
      const std::string& st = rec.second;
      const bool piece = rec.first->cd && rec.first->cd->puzzleChip;
      if (st != "DESTROY" && st != kDebrisState && !piece) ++unexplained;
    }
  const int debris = g_.chipsToDebris - lastDebris_;
  // With three chips gone unexplained and chipsToDebris up by one, this reports 2 chip(s) lost.
  if (unexplained > debris) out.push_back(std::to_string(unexplained - debris) + " chip(s) lost");
  lastDebris_ = g_.chipsToDebris;
  seen_.clear();
  for (auto& t : L.tile)
    if (t->chip) seen_[t->chip.get()] = {t->chip, t->chip->state};
  if (L.score < lastScore_) out.push_back("score went down");
  lastScore_ = L.score;
  // A cell emptied on this frame refills on the next: empties count only
  // once the board has stayed quiet for a few frames.
  quietFrames_ = g_.quiet() ? quietFrames_ + 1 : 0;
  // quietFrames_ counts consecutive quiet calls of check, so it advances only while
  // checkInvariants is on.
  if (quietFrames_ >= 3)
    for (auto& t : L.tile)
      if (t->kindId() != 0 && !t->chip)
        out.push_back("empty cell on a quiet board at " + std::to_string(t->r) + "," + std::to_string(t->c) +
                      describeColumn(L, t->c));
  return out;
}

std::shared_ptr<Level> makeBotLevel(BoardController& g, int rows, int cols, const std::string& mode, int kinds) {
  auto L = std::make_shared<Level>();
  L->boardController = &g;
  L->settings = g.settings;
  L->rows = rows;
  L->cols = cols;
  L->matchType = mode;
  L->createEmptyTilesTab();
  for (auto& cd : g.chipsList)
    if (cd && cd->proper() && static_cast<int>(L->availableChips.size()) < kinds) L->availableChips.push_back(cd);
  for (auto& b : g.bonusList) L->availableBonus.push_back(b);
  for (size_t i = 0; i < 6 && i < L->availableChips.size(); ++i) L->powerUpChips[i] = L->availableChips[i];
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      Tile* t = L->at(r, c);
      int kind = 1;
      // In the bottom row a roll of 30 or less makes a hole, which covers the 20 and 25 cutoffs,
      // so breakable cells never appear there.
      const int roll = plat::randInt(1, 100);
      // Holes only in the bottom row: a cell under a hole that no slide can
      // reach would stay empty by the level's design, not by a fault.
      if (r == rows - 1 && roll <= 30) kind = 0;
      else if (roll <= 20) kind = 2;
      else if (roll <= 25) kind = 3;
      t->td = g.getTileData(kind);
      if (!t->td) t->td = g.getTileData(1);
      t->creator = (r == 0) ? 1 : 0;
    }
  L->setPosition(512, 384);
  L->randomChips();
  return L;
}
