/*
 * Edits a level in place through the board controller. A new or loaded level is bound to the
 * controller, framed, centred and scanned for standing lines. Palette picks toggle chip kinds in
 * the level's lists and can drive a two-pick replacement of one kind by another. put and peel add
 * or take off one layer at a cell, reshape rebuilds the tile table for an added or removed edge,
 * and changes to tiles or chips end in refreshMatches.
 */
#include "screens/EditorBoard.h"

#include <algorithm>

#include "board/BoardController.h"
#include "board/Chip.h"
#include "board/Level.h"
#include "board/Tile.h"
#include "platform/Files.h"

namespace {

// Jigsaw pieces never enter the kind lists, are never replaced and survive a random fill.
bool isPiece(const ChipDataPtr& k) { return k && k->puzzleChip; }

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

// 125 seconds gives "02:05".
std::string editorTimeText(int seconds) { return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60); }

void EditorBoard::bind(float x, float y) {
  // The controller is bound first, since refreshMatches asks it for lines.
  g_.setLevel(level);
  level->setPosition(x, y);
  rebuildFrame();
  refreshMatches();
}

void EditorBoard::newLevel(int rows, int cols) {
  level = newEmptyLevel(rows, cols, g_);
  fileName.clear();
  replaceArmed = false;
  toReplace = nullptr;
  bind(centreX, centreY);
}

bool EditorBoard::load(const std::string& path) {
  // Checked before loading; the level is loaded and bound either way.
  const bool readable = plat::fileExists(path);
  level = loadLevel(path, g_);
  fileName = path;
  replaceArmed = false;
  toReplace = nullptr;
  bind(centreX, centreY);
  return readable;
}

bool EditorBoard::save(const std::string& path) {
  if (!level) return false;
  // Set from the board as it stands: a level whose pieces were all taken
  // off must not open the jigsaw any more.
  level->hasPieces = hasPieces() ? 1 : 0;
  if (!level->save(path)) return false;
  // The file name changes only after a successful write.
  fileName = path;
  return true;
}

void EditorBoard::toggleKind(std::vector<ChipDataPtr>& list, const ChipDataPtr& kind, bool removeWhenThere) {
  // Empty picks and pieces are ignored. A missing kind is added, and a present one is removed only
  // when removeWhenThere is set.
  if (!kind || isPiece(kind)) return;
  auto it = std::find(list.begin(), list.end(), kind);
  if (it == list.end())
    list.push_back(kind);
  else if (removeWhenThere)
    list.erase(it);
}

void EditorBoard::pickChipKind(const ChipDataPtr& kind) {
  if (!level || !kind) return;
  // Ids of 100 and up go to the bonus list. When armed, the first pick names the kind to replace
  // and the second replaces it; both picks also toggle their kinds.
  toggleKind(kind->id >= 100 ? level->availableBonus : level->availableChips, kind, true);
  if (!replaceArmed) return;
  if (!toReplace) {
    toReplace = kind;
    return;
  }
  replaceKinds(kind);
}

void EditorBoard::pickBonusKind(const ChipDataPtr& kind) {
  if (!level || !kind) return;
  toggleKind(kind->id >= 100 ? level->availableBonus : level->availableChips, kind, true);
}

void EditorBoard::armReplace() {
  replaceArmed = !replaceArmed;
  toReplace = nullptr;
}

void EditorBoard::replaceKinds(const ChipDataPtr& with) {
  // Each chip on a non-hole cell with the old data takes the new data. A piece as the new kind
  // changes nothing but still disarms.
  if (!isPiece(with))
    for (auto& t : level->tile)
      if (t && t->kindId() != 0 && t->chip && t->chip->cd == toReplace) t->chip->setChipData(with);
  refreshMatches();
  replaceArmed = false;
  toReplace = nullptr;
}

void EditorBoard::put(Tile& cell, const PaletteEntry& entry) {
  // The creator flag toggles. A chip is placed only on a non-hole cell, and its kind is added to
  // the lists but never removed here.
  if (entry.tile) {
    cell.setTileData(entry.tile);
    rebuildFrame();
    refreshMatches();
  } else if (entry.tool == EditorTool::Creator) {
    cell.creator = cell.creator ? 0 : 1;
  } else if (entry.tool == EditorTool::Chain) {
    cell.chain = 1;
  } else if (entry.tool == EditorTool::DoubleChain) {
    cell.chain = 2;
  } else if (entry.chip && cell.kindId() != 0) {
    cell.setChip(createChip(entry.chip));
    toggleKind(entry.chip->id >= 100 ? level->availableBonus : level->availableChips, entry.chip, false);
    refreshMatches();
  }
}

void EditorBoard::peel(Tile& cell) {
  // One layer comes off per call; a cell with nothing else on it becomes tile data 0.
  if (cell.chain == 2)
    cell.chain = 1;
  else if (cell.chain == 1)
    cell.chain = 0;
  else if (cell.creator)
    cell.creator = 0;
  else if (cell.chip)
    cell.chip = nullptr;
  else if (cell.kindId() != 0)
    cell.setTileData(g_.getTileData(0));
  rebuildFrame();
  refreshMatches();
}

void EditorBoard::reshape(int rows, int cols, int dr, int dc, bool keepOld) {
  Level& L = *level;
  std::vector<TilePtr> table;
  table.reserve(size_t(rows) * size_t(cols));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // New cell (r, c) takes old cell (r - dr, c - dc). Adding Up has dr 1, so row 0 is new and
      // old row 0 moves to row 1. Removing Up has dr -1, so old row 0 is dropped.
      const int orow = r - dr, ocol = c - dc;
      TilePtr t;
      if (keepOld && orow >= 0 && orow < L.rows && ocol >= 0 && ocol < L.cols) t = L.tile[size_t(orow * L.cols + ocol)];
      // Cells with no old counterpart get tile data 1 and this level.
      if (!t) {
        t = std::make_shared<Tile>();
        t->setTileData(g_.getTileData(1));
        t->level = &L;
      }
      t->r = r;
      t->c = c;
      table.push_back(t);
    }
  L.tile = std::move(table);
  L.rows = rows;
  L.cols = cols;
  L.countDims();
  rebuildFrame();
  L.setPosition(centreX, centreY);
  refreshMatches();
}

void EditorBoard::addLine(Side side) {
  if (!level) return;
  // Growth stops at Level::kMaxSide in each direction.
  if (level->rows >= Level::kMaxSide && (side == Side::Up || side == Side::Down)) return;
  if (level->cols >= Level::kMaxSide && (side == Side::Left || side == Side::Right)) return;
  const int rows = level->rows + (side == Side::Up || side == Side::Down ? 1 : 0);
  const int cols = level->cols + (side == Side::Left || side == Side::Right ? 1 : 0);
  reshape(rows, cols, side == Side::Up ? 1 : 0, side == Side::Left ? 1 : 0, true);
}

bool EditorBoard::removeLine(Side side) {
  if (!level) return false;
  const bool rowsShrink = side == Side::Up || side == Side::Down;
  // A side that is one cell long is never removed.
  if ((rowsShrink ? level->rows : level->cols) <= 1) return false;
  const int rows = level->rows - (rowsShrink ? 1 : 0);
  const int cols = level->cols - (rowsShrink ? 0 : 1);
  reshape(rows, cols, side == Side::Up ? -1 : 0, side == Side::Left ? -1 : 0, true);
  return true;
}

bool EditorBoard::randomFill() {
  if (!level || level->availableChips.empty()) return false;
  for (auto& t : level->tile)
    if (t && t->kindId() != 0 && !(t->chip && isPiece(t->chip->cd))) t->setChip(g_.getRandomChip());
  refreshMatches();
  return true;
}

void EditorBoard::timePlus() {
  if (!level) return;
  // Clamped at kMinTime, so from 10 a minus stays at 10; maxTime follows the limit.
  level->timeLimit = std::max(kMinTime, level->timeLimit + kTimeStep);
  level->maxTime = level->timeLimit;
}

void EditorBoard::timeMinus() {
  if (!level) return;
  level->timeLimit = std::max(kMinTime, level->timeLimit - kTimeStep);
  level->maxTime = level->timeLimit;
}

void EditorBoard::backgroundPrev() {
  if (!level) return;
  // With no background, prev tries id 0. When the id below is missing, it wraps to the id equal to
  // the list size.
  const int id = level->backGround ? level->backGround->id : 1;
  level->setBackGround(getBackground(id - 1) ? id - 1 : int(backgroundList().size()));
}

void EditorBoard::backgroundNext() {
  if (!level) return;
  // With no background, next goes to 1; past the last id it wraps to 1.
  const int id = level->backGround ? level->backGround->id : 0;
  level->setBackGround(getBackground(id + 1) ? id + 1 : 1);
}

void EditorBoard::setMode(const std::string& mode) {
  if (!level) return;
  level->matchType = mode;
  // Rebound so the controller sees the new match type before matches are recomputed.
  g_.setLevel(level);
  refreshMatches();
}

bool EditorBoard::noCreators() const {
  if (!level) return true;
  return std::none_of(level->tile.begin(), level->tile.end(), [](const TilePtr& t) { return t && t->creator; });
}

bool EditorBoard::hasPieces() const {
  if (!level) return false;
  return std::any_of(level->tile.begin(), level->tile.end(),
                     [](const TilePtr& t) { return t && t->chip && isPiece(t->chip->cd); });
}

void EditorBoard::refreshMatches() {
  matches.clear();
  // Only SWAP levels get a preview; each chip in a line longer than two is listed once.
  if (!level || level->matchType != "SWAP") return;
  for (auto& t : level->tile) {
    if (!t || t->kindId() == 0 || !t->chip) continue;
    auto line = g_.getMatchedChipsSwap(t.get());
    if (!line || line->size() <= 2) continue;
    for (const auto& ch : *line)
      if (ch && std::find(matches.begin(), matches.end(), ch.get()) == matches.end()) matches.push_back(ch.get());
  }
}

void EditorBoard::rebuildFrame() {
  if (!level) return;
  level->CreateLevelFrames();
  level->setFrameAlpha(1);
}
