/*
 * Reads four lists from the data folder: quest and free-play levels as ids with their level files,
 * jigsaw piece counts by level from a plain text file, and a second piece list from a keyed data
 * file. Lookups are linear scans that return the first match.
 */
#include "campaign/LevelManager.h"

#include "data/Txt.h"
#include "data/DataFile.h"

namespace {

std::vector<LevelData> readLevelList(const std::string& path, const char* pathKey) {
  std::vector<LevelData> list;
  auto f = loadDataFile(path);
  const int n = int(f->getFloat("levels::i"));
  for (int k = 1; k <= n; ++k) {
    const std::string g = "levels::lvl" + std::to_string(k) + "::";
    LevelData d;
    d.url = f->getString(g + pathKey);
    d.id = int(f->getFloat(g + "id"));
    list.push_back(d);
  }
  return list;
}

template <typename List>
const PuzzleData* findLevel(const List& list, int n) {
  for (const auto& d : list)
    if (d.levelNr == n) return &d;
  return nullptr;
}

}  // namespace

LevelManager& levelManager() {
  static LevelManager* m = new LevelManager();  // lives for the whole run
  return *m;
}

void LevelManager::setup(const std::string& folder) {
  questLevels = readLevelList(folder + "quest_levels.dat", "url");
  // The free-play list spells its path key "ulr".
  freePlayLevels = readLevelList(folder + "free_levels.dat", "ulr");
  puzzleList.clear();
  TextFile counts = loadTxtPlain(folder + "puzzleList.dat");
  // Line k of puzzleList.dat holds the count for level k, so this list is numbered by line rather
  // than by key.
  for (int k = 1; k <= counts.lines(); ++k)
    puzzleList.push_back(PuzzleData{k, int(dataToInt(txtLine(counts, k)))});
  pieceLevelList.clear();
  auto f = loadDataFile(folder + "puzzlelist2.dat");
  const int n = int(f->getFloat("puzzles::i"));
  for (int k = 1; k <= n; ++k)
    pieceLevelList.push_back(PuzzleData{k, int(f->getFloat("puzzles::level" + std::to_string(k)))});
}

const LevelData* LevelManager::getQuestLevelData(int n) const {
  for (const auto& d : questLevels)
    if (d.id == n) return &d;
  return nullptr;
}

const PuzzleData* LevelManager::getPuzzleData(int n) const { return findLevel(puzzleList, n); }
const PuzzleData* LevelManager::getPieceLevelData(int n) const { return findLevel(pieceLevelList, n); }
