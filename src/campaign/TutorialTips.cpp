#include "campaign/TutorialTips.h"

#include <algorithm>
#include <cctype>

#include "data/DataFile.h"

namespace {
std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TutorialTipPtr findIn(const std::vector<TutorialTipPtr>& list, const std::string& id) {
  const std::string u = upper(id);
  for (const auto& t : list)
    if (t->id == u) return t;
  return nullptr;
}
}  // namespace

void TipCatalog::setup(const std::string& path) {
  allTips.clear();
  loaded = true;
  auto f = loadDataFile(path);
  const double n = f->getFloat("tutorial::i");
  const int count = n > 0 && n < 10000 ? int(n) : 0;
  for (int k = 1; k <= count; ++k) {
    auto tip = std::make_shared<TutorialTip>();
    tip->id = upper(f->getString("tutorial::tut" + std::to_string(k) + "::id"));
    allTips.push_back(tip);
  }
  pendingTips = allTips;
}

TutorialTipPtr TipCatalog::findTip(const std::string& id) const { return findIn(allTips, id); }
TutorialTipPtr TipCatalog::getTipById(const std::string& id) const { return findIn(pendingTips, id); }

void TipCatalog::rebuildPending(const std::vector<TutorialTipPtr>& seen) {
  pendingTips.clear();
  for (const auto& t : allTips) {
    const bool wasSeen = std::any_of(seen.begin(), seen.end(), [&t](const TutorialTipPtr& s) { return s->id == t->id; });
    if (!wasSeen) pendingTips.push_back(t);
  }
}

TipCatalog& tipCatalog() {
  static TipCatalog c;
  return c;
}
