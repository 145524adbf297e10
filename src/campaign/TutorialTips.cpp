/*
 * Reads the tutorial's tips from a data file and keeps a catalog of every tip and of the tips
 * still pending. setup reads "tutorial::i" tips, each from its own "tutorial::tutK::" keys, looks
 * up titles and texts by number in a separate text file, and resets the pending list to all tips.
 * tipWords and tipNumber turn script lines into words and numbers for the running tutorial.
 * markStarted, restorePending and rebuildPending change pendingTips only by removing tips or
 * adding them back in file order.
 */
#include "campaign/TutorialTips.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>

#include "data/DataFile.h"
#include "data/StringSplit.h"
#include "data/Txt.h"

namespace {
std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TutorialTipPtr findIn(const std::vector<TutorialTipPtr>& list, const std::string& id) {
  // Ids are stored upper-cased, so every lookup ignores case.
  const std::string u = upper(id);
  for (const auto& t : list)
    if (t->id == u) return t;
  return nullptr;
}

int countAt(const DataFile& f, const std::string& key) {
  const double n = f.getFloat(key);
  // Values outside (0, 1000) give no items, and fractions are truncated, so 2.7 gives 2.
  return n > 0 && n < 1000 ? int(n) : 0;
}

std::vector<TipWords> readList(const DataFile& f, const std::string& group, const std::string& countKey,
                               const std::string& itemKey) {
  std::vector<TipWords> out;
  const int n = countAt(f, group + countKey);
  // Items are numbered from 1, as "condition1", "condition2" and so on; an empty item gives no
  // words, which as a start condition holds.
  for (int j = 1; j <= n; ++j) out.push_back(tipWords(f.getString(group + itemKey + std::to_string(j))));
  return out;
}

// The box's place from "::pos"; an unknown first word keeps the default
// centre so the tip is still readable.
void readPlace(TutorialTip& tip, const std::string& text, const std::string& path) {
  // The whole text is upper-cased, so the parameter is too, e.g. "autobonus-type bomb" stores
  // "BOMB".
  const TipWords w = tipWords(upper(text));
  if (w.empty()) return;
  const std::string& k = w[0];
  const std::string param = w.size() > 1 ? w[1] : "";
  if (k == "POSITION") {
    // Numbers that are missing give 0.
    tip.x = float(tipNumber(w, 1));
    tip.y = float(tipNumber(w, 2));
  } else if (k == "AUTOBONUS") {
    tip.place = TipPlace::Bonus;
  } else if (k == "AUTOBONUS-TYPE") {
    tip.place = TipPlace::BonusType;
  } else if (k == "AUTOCHAIN") {
    tip.place = TipPlace::Chain;
  } else if (k == "AUTOPUZZLE") {
    tip.place = TipPlace::Puzzle;
  } else if (k == "AUTOMATCH") {
    tip.place = TipPlace::Match;
  } else {
    std::cout << path << ": tip " << tip.id << " has an unknown position \"" << text
              << "\"; it is shown at the default place" << std::endl;
    return;
  }
  // "AUTOBONUS 4" stores "4". A POSITION line stores its first number here too, which only
  // automatic places read.
  tip.placeParam = param;
}
}  // namespace

TipWords tipWords(const std::string& text) {
  TipWords w;
  if (text.empty()) return w;
  w = splitString(text, " ", "", "");
  // Only the keyword is upper-cased; later words keep their case for callers that compare them as
  // given.
  if (!w.empty()) w[0] = upper(w[0]);
  return w;
}

int tipNumber(const TipWords& w, size_t i) {
  // Out of range gives 0, and atoi gives 0 for text that is not a number.
  if (i >= w.size()) return 0;
  return std::atoi(w[i].c_str());
}

void TipCatalog::setup(const std::string& path) {
  allTips.clear();
  loaded = true;
  auto f = loadDataFile(path);
  const double n = f->getFloat("tutorial::i");
  // Counts outside (0, 10000) give no tips.
  const int count = n > 0 && n < 10000 ? int(n) : 0;
  TextFile texts;
  const std::string txtPath = f->getString("tutorial::txtFile");
  if (!txtPath.empty()) {
    // A text file that cannot be read is only logged; the tips are still read, with their texts
    // looked up in an empty TextFile.
    try {
      texts = loadTxt(txtPath);
    } catch (const std::exception& e) {
      std::cout << path << ": the tips' texts could not be read (" << e.what() << ")" << std::endl;
    }
  }
  for (int k = 1; k <= count; ++k) {
    const std::string g = "tutorial::tut" + std::to_string(k) + "::";
    auto tip = std::make_shared<TutorialTip>();
    tip->id = upper(f->getString(g + "id"));
    tip->title = txtLine(texts, int(f->getFloat(g + "title")));
    tip->txt = txtLine(texts, int(f->getFloat(g + "txt")));
    tip->screen = upper(f->getString(g + "screen"));
    tip->heightAdd = float(f->getFloat(g + "heightAdd"));
    const std::string back = upper(f->getString(g + "back"));
    // The index follows the order of boxSizes: SMALL or anything unknown gives 0.
    tip->back = back == "NORMAL" ? 1 : back == "CHAIN" ? 2 : back == "GROUP" ? 3 : 0;
    const std::string font = upper(f->getString(g + "font"));
    tip->fontSize = font == "SMALL" ? 16 : font == "BIG" ? 24 : 20;
    readPlace(*tip, f->getString(g + "pos"), path);
    tip->conditions = readList(*f, g, "conds", "condition");
    tip->actions = readList(*f, g, "actions", "action");
    tip->eraseConds = readList(*f, g, "eraseConds", "eraseCondition");
    allTips.push_back(tip);
  }
  // Every tip becomes pending again; rebuildPending then drops those a profile has already seen.
  pendingTips = allTips;
}

TutorialTipPtr TipCatalog::findTip(const std::string& id) const { return findIn(allTips, id); }
TutorialTipPtr TipCatalog::getTipById(const std::string& id) const { return findIn(pendingTips, id); }

void TipCatalog::rebuildPending(const std::vector<TutorialTipPtr>& seen) {
  pendingTips.clear();
  for (const auto& t : allTips) {
    // Compared by id, not pointer, so seen tips from an earlier load still count.
    const bool wasSeen = std::any_of(seen.begin(), seen.end(), [&t](const TutorialTipPtr& s) { return s->id == t->id; });
    if (!wasSeen) pendingTips.push_back(t);
  }
}

void TipCatalog::markStarted(const TutorialTipPtr& tip) {
  pendingTips.erase(std::remove(pendingTips.begin(), pendingTips.end(), tip), pendingTips.end());
}

void TipCatalog::restorePending(const TutorialTipPtr& tip) {
  // A null tip, or one that is already pending, changes nothing.
  if (!tip || std::find(pendingTips.begin(), pendingTips.end(), tip) != pendingTips.end()) return;
  const auto at = std::find(allTips.begin(), allTips.end(), tip);
  auto before = pendingTips.begin();
  // After every pending tip that comes earlier in the file.
  while (before != pendingTips.end() && std::find(allTips.begin(), at, *before) != at) ++before;
  pendingTips.insert(before, tip);
}

TipCatalog& tipCatalog() {
  // One catalog for the whole program, made on first use.
  static TipCatalog c;
  return c;
}
