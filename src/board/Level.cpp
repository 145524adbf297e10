/*
 * Builds, edits, positions and serializes a match-board level. A level is a row-major grid of
 * tiles, each with an optional chip and a chain value, framed by a border grid two cells wider and
 * taller whose pieces follow the tile shape. loadLevelFrom reads a DataFile into a new Level,
 * clamping sizes and ids and logging what it cannot resolve; it builds the tile table before the
 * cells and the border table before its pieces. fillFile writes the same sections back. Kinds,
 * backgrounds and frame pieces are looked up through boardController, and methods that need it
 * return early or fall back to null kinds when it is null.
 */
#include "board/Level.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "board/BoardEvents.h"
#include "board/Chip.h"
#include "board/Finders.h"
#include "data/DataFile.h"
#include "data/StringSplit.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Random.h"

namespace {

// Clamps to ±2e9 before converting, so huge values cannot overflow int; NaN and infinities read as
// 0.
int toInt(double v) {
  if (!std::isfinite(v)) return 0;
  if (v > 2.0e9) return 2000000000;
  if (v < -2.0e9) return -2000000000;
  return static_cast<int>(v);
}

int readInt(const DataFile& f, const std::string& key, int index = 0) { return toInt(f.getFloat(key, index)); }

// Tokens of a row list; blanks never make empty cells, so a doubled blank
// cannot shift a row.
std::vector<std::string> tokens(const std::string& text) {
  std::vector<std::string> out;
  for (auto& t : splitString(text, " ")) {
    std::string s = trimBlanks(t);
    if (!s.empty()) out.push_back(s);
  }
  return out;
}

// A frame token may carry the quotes of its cell value (the data-file writer
// turns them into apostrophes); the number is what is between them.
// A token that is nothing but quotes (an empty cell) names no piece.
bool frameToken(std::string t, int& id) {
  auto quote = [](char ch) { return ch == '"' || ch == '\''; };
  while (!t.empty() && quote(t.front())) t.erase(t.begin());
  while (!t.empty() && quote(t.back())) t.pop_back();
  if (t.empty()) return false;
  // Ids are clamped to ±1,000,000 like every other id read here; e.g. the token '12' yields 12.
  id = static_cast<int>(std::clamp<long long>(dataToInt(t), -1000000, 1000000));
  return true;
}

// Space-separated ids in list order with null kinds skipped, which tokens() splits back the same
// way.
std::string joinIds(const std::vector<ChipDataPtr>& kinds) {
  std::string s;
  for (const auto& k : kinds) {
    if (!k) continue;
    if (!s.empty()) s += " ";
    s += std::to_string(k->id);
  }
  return s;
}

// Forces a side into 0..Level::kMaxSide with a log line, so a bad dims entry can give an empty
// board but never an oversized one.
int clampSide(int v, const char* what) {
  if (v < 0) {
    std::cout << "Level file: negative " << what << " " << v << ", using 0" << std::endl;
    return 0;
  }
  if (v > Level::kMaxSide) {
    std::cout << "Level file: " << what << " " << v << " is too large, using " << Level::kMaxSide << std::endl;
    return Level::kMaxSide;
  }
  return v;
}

}  // namespace

// ----------------------------------------------------------------- LevelGoal

std::string LevelGoal::getGoalString() const {
  static const char* words[] = {"CAPS", "JUNK", "FOOD", "WOOD"};
  // A resource index outside 0..3 leaves the word empty, so COLLECT with res 7 and value 5 reads
  // "COLLECT  5" with two blanks.
  const std::string word = (res >= 0 && res <= 3) ? words[res] : "";
  return typ + " " + word + " " + std::to_string(value);
}

// checked is only ever raised to 1 here, so a goal once met stays met even if its resource later
// drops.
int LevelGoal::check(Level& level) {
  if (typ == "COLLECT") {
    if (res >= 0 && res <= 3 && level.zasob[res] >= value) checked = 1;
  } else if (typ == "MATCH") {
    // MATCH is met once allTilesAre reports that no tile of kind above 1 is left.
    if (level.allTilesAre(1) == 1) checked = 1;
  }
  return checked;
}

// ----------------------------------------------------------------- grid

Tile* Level::at(int r, int c) const {
  // Checks the bounds against rows and cols and the index against the table, so this returns null
  // until createEmptyTilesTab has filled the table.
  if (r < 0 || c < 0 || r >= rows || c >= cols) return nullptr;
  const size_t i = static_cast<size_t>(r) * cols + c;
  return i < tile.size() ? tile[i].get() : nullptr;
}

BorderCell* Level::frameAt(int r, int c) const {
  // The border grid is rows + 2 by cols + 2; frame cell (r, c) lies over tile (r - 1, c - 1), so
  // row 0 and column 0 belong to the outside ring.
  if (r < 0 || c < 0 || r >= rows + 2 || c >= cols + 2) return nullptr;
  const size_t i = static_cast<size_t>(r) * (cols + 2) + c;
  return i < border.size() ? border[i].get() : nullptr;
}

int Level::isChip(int id) const {
  for (const auto& t : tile)
    if (t && t->chip && t->chip->cd && t->chip->cd->id == id) return 1;
  return 0;
}

// The argument is not used. Each call also recomputes noPuzzleChip, which stays 1 unless some chip
// is a puzzle piece, and returns 1 when no tile's kind id exceeds 1.
int Level::allTilesAre(int) {
  noPuzzleChip = 1;
  int allBroken = 1;
  for (const auto& t : tile) {
    if (!t) continue;
    if (t->chip && t->chip->cd && t->chip->cd->puzzleChip) noPuzzleChip = 0;
    if (t->kindId() > 1) allBroken = 0;
  }
  return allBroken;
}

void Level::fillLevel(int id) {
  TileDataPtr kind = boardController ? boardController->getTileData(id) : nullptr;
  for (auto& t : tile)
    if (t) t->setTileData(kind);
}

// The bottom row reports 1, as if it stood over a hole.
int Level::tileBelowIsEmpty(int r, int c) const {
  if (r == rows - 1) return 1;
  Tile* below = at(r + 1, c);
  return (below && below->kindId() == 0) ? 1 : 0;
}

// Tiles are pushed row by row, so index r * cols + c matches at(); each tile records its row,
// column and owning level.
void Level::createEmptyTilesTab() {
  tile.clear();
  tile.reserve(static_cast<size_t>(rows) * cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      auto t = std::make_shared<Tile>();
      t->r = r;
      t->c = c;
      t->level = this;
      tile.push_back(t);
    }
}

void Level::shutDown() {
  for (auto& t : tile)
    if (t) t->shutDown();
}

void Level::countDims() {
  const float w0 = settings ? settings->sizeX : 0, h0 = settings ? settings->sizeY : 0;
  // Centres the board on (lx, ly): with lx 400, cell width 50 and 8 columns, sx is 200 and column
  // c starts at 200 + 50c, truncated to whole pixels.
  sx = lx - w0 * cols / 2;
  sy = ly - h0 * rows / 2;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (Tile* t = at(r, c))
        t->dim = newRectAt(static_cast<int>(sx + w0 * c), static_cast<int>(sy + h0 * r));
}

void Level::setPosition(float x, float y) {
  lx = x;
  ly = y;
  countDims();
  // createFrameDims runs second and overwrites sx and sy with the origin of the wider border grid,
  // one cell up and to the left of the tiles.
  if (hasFrames()) createFrameDims();
}

void Level::createFrameDims() {
  const float w0 = settings ? settings->sizeX : 0, h0 = settings ? settings->sizeY : 0;
  sx = lx - w0 * (cols + 2) / 2;
  sy = ly - h0 * (rows + 2) / 2;
  for (int r = 0; r < rows + 2; ++r)
    for (int c = 0; c < cols + 2; ++c)
      if (BorderCell* f = frameAt(r, c)) {
        f->x = static_cast<float>(static_cast<int>(sx + w0 * c));
        f->y = static_cast<float>(static_cast<int>(sy + h0 * r));
      }
}

int Level::matchAt(Tile* t) { return boardController ? boardController->events->isMatch(t) : 0; }

// Rebuilt from each tile's creator flag as (row, column) pairs, the order saveLevelChipCreators
// writes and loadLevelFrom reads back with newRectAt(cr, cc).
void Level::CreateCreatorsList() {
  chipCreators.clear();
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (Tile* t = at(r, c); t && t->creator) chipCreators.push_back(newRectAt(r, c));
}

// Only ever raises hasPieces to 1; it is not cleared when no pieces remain.
void Level::checkIfPuzzles() {
  for (const auto& t : tile)
    if (t && t->chip && t->chip->cd && t->chip->cd->puzzleChip) hasPieces = 1;
}

void Level::setBackGround(int id) {
  backGround = getBackground(id);
  loadBackGround();
}

// The image is cleared first, so a failed load leaves no stale picture; the failure is logged with
// the normalized path and file kind.
void Level::loadBackGround() {
  backImg = nullptr;
  if (!backGround) return;
  backImg = plat::loadImage(backGround->url, plat::kDefaultImageFlags);
  if (!backImg)
    std::cout << "no background image: " << plat::normalizePath(backGround->url)
              << " FILETYPE : " << static_cast<int>(plat::fileKind(backGround->url)) << std::endl;
}

void Level::setGlobalAlpha(float a) {
  for (auto& t : tile)
    if (t) t->setMyAlpha(a);
}

void Level::setFrameAlpha(float a) {
  for (auto& f : border)
    if (f) f->a = a;
}

ChipDataPtr Level::getRandomChip() const {
  if (availableChips.empty()) return nullptr;
  // randInt draws a 1-based slot, which is shifted down to a vector index.
  const int k = plat::randInt(1, static_cast<int>(availableChips.size()));
  return availableChips[k - 1];
}

int Level::checkMatch(int r, int c) {
  // Uses the 4-connected group search, so three like chips in an L shape also count; the search
  // leaves chips marked, and randomChips clears those marks.
  auto group = matchFinder::findMatch(*this, at(r, c));
  return (group && group->size() > 2) ? 1 : 0;
}

void Level::randomChips() {
  if (availableChips.empty()) {
    std::cout << "Level has no available chip kinds: the board stays empty" << std::endl;
    return;
  }
  bool warned = false;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      Tile* t = at(r, c);
      // Cells whose kind id is 0 or less get no chip.
      if (!t || t->kindId() <= 0) continue;
      // Only kinds that start no group of three here; drawing blindly until
      // one fits never ends with a single kind.
      std::vector<ChipDataPtr> fits;
      // Each candidate is placed for real and tested against the chips already on the board; on a
      // board filled from empty, only cells above and to the left hold chips yet.
      for (const auto& kind : availableChips) {
        t->setChip(createChip(kind));
        if (checkMatch(r, c) == 0) fits.push_back(kind);
      }
      // When every kind would start a group, a random kind is placed anyway, and this is logged
      // once per fill.
      if (fits.empty()) {
        if (!warned)
          std::cout << "Level fill: too few chip kinds to avoid a ready match at row " << r << ", column " << c
                    << std::endl;
        warned = true;
        t->setChip(createChip(getRandomChip()));
      } else {
        t->setChip(createChip(fits[plat::randInt(1, static_cast<int>(fits.size())) - 1]));
      }
      t->chip->marked = 0;
    }
  // The group search marks every chip it reaches, neighbours included, so all marks are cleared
  // once filling ends.
  for (auto& t : tile)
    if (t && t->chip) t->chip->marked = 0;
}

void Level::moveChipsUp(Tile* t) {
  if (!t) return;
  // Walks up from the cell above t and stops at the first missing, hole, chained or empty cell, so
  // only the unbroken stack of unchained chips directly above gets moveUpToFall.
  for (int r = t->r - 1; r >= 0; --r) {
    Tile* above = at(r, t->c);
    if (!above || above->kindId() == 0 || above->chain || !above->chip) break;
    above->chip->moveUpToFall();
  }
}

// ----------------------------------------------------------------- border

int Level::isTileOcc(int r, int c) const {
  // Takes border coordinates; a border cell is occupied when its kind id is nonzero, from the tile
  // data CreateFramesTab copies from the tile beneath.
  BorderCell* f = frameAt(r, c);
  return (f && f->kindId() != 0) ? 1 : 0;
}

// Takes tile coordinates and reports holes (kind 0); cells off the board report 0, not free.
int Level::isTileFree(int r, int c) const {
  Tile* t = at(r, c);
  return (t && t->kindId() == 0) ? 1 : 0;
}

void Level::CreateFramesTab() {
  border.clear();
  // Border cells over the board take the tile data of the tile beneath; the outer ring takes tile
  // kind 0.
  TileDataPtr outside = boardController ? boardController->getTileData(0) : nullptr;
  for (int r = 0; r < rows + 2; ++r)
    for (int c = 0; c < cols + 2; ++c) {
      auto f = std::make_shared<BorderCell>();
      f->lvl = this;
      Tile* under = at(r - 1, c - 1);
      f->td = under ? under->td : outside;
      border.push_back(f);
    }
}

namespace {
void appendPiece(std::vector<BorderPiecePtr>& list, const BorderPiecePtr& piece) {
  if (piece) list.push_back(piece);
}
bool holds(const std::vector<BorderPiecePtr>& list, const BorderPiecePtr& piece) {
  return piece && std::find(list.begin(), list.end(), piece) != list.end();
}
}  // namespace

void Level::setDirectedFrame(std::vector<BorderPiecePtr>& list, int r, int c) const {
  if (!boardController) return;
  // Offsets are (dx, dy), with dx added to the column and dy to the row; one edge piece is added
  // for each occupied side neighbour.
  static const int dirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& d : dirs)
    if (isTileOcc(r + d[1], c + d[0])) appendPiece(list, boardController->getFrameDataByDir(d[0], d[1], ""));
}

// An outer corner piece goes toward a diagonal whose cell is occupied while both cells between it
// and this one are not.
void Level::setDirectedFrameCor(std::vector<BorderPiecePtr>& list, int r, int c) const {
  if (!boardController) return;
  static const int dirs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (const auto& d : dirs)
    if (isTileOcc(r + d[1], c + d[0]) && !isTileOcc(r + d[1], c) && !isTileOcc(r, c + d[0]))
      appendPiece(list, boardController->getFrameDataByDir(d[0], d[1], ""));
}

// An IN corner piece goes where the diagonal and both side cells next to it are all occupied.
void Level::setDirectedFrameInnerCor(std::vector<BorderPiecePtr>& list, int r, int c) const {
  if (!boardController) return;
  static const int dirs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (const auto& d : dirs)
    if (isTileOcc(r + d[1], c + d[0]) && isTileOcc(r + d[1], c) && isTileOcc(r, c + d[0]))
      appendPiece(list, boardController->getFrameDataByDir(d[0], d[1], "IN"));
}

void Level::setDirectedFrameInnerCorDouble1(std::vector<BorderPiecePtr>& list, int r, int c) const {
  if (!boardController) return;
  // Converts border coordinates to tile coordinates R, C; only a hole tile gets these pieces, one
  // IN piece for each diagonal that is also a hole while the two cells between them are not.
  if (!(r >= 1 && r < rows - 1 && c >= 1 && c < cols - 1)) return;
  const int R = r - 1, C = c - 1;
  Tile* under = at(R, C);
  if (!under || under->kindId() != 0) return;
  auto in = [&](int dx, int dy) { return boardController->getFrameDataByDir(dx, dy, "IN"); };
  if (isTileFree(R - 1, C - 1) && !isTileFree(R - 1, C) && !isTileFree(R, C - 1)) appendPiece(list, in(-1, -1));
  if (isTileFree(R + 1, C + 1) && !isTileFree(R + 1, C) && !isTileFree(R, C + 1)) appendPiece(list, in(1, 1));
  if (isTileFree(R - 1, C + 1) && !isTileFree(R - 1, C) && !isTileFree(R, C + 1)) appendPiece(list, in(1, -1));
  if (isTileFree(R + 1, C - 1) && !isTileFree(R + 1, C) && !isTileFree(R, C - 1)) appendPiece(list, in(-1, 1));
}

// For each corner whose two edge pieces are listed but whose IN piece is not, the IN piece is
// added; holds compares pointers, so this depends on getFrameDataByDir returning the same pointer
// for the same direction.
void Level::setDirectedFrameInnerCorDouble2(std::vector<BorderPiecePtr>& list) const {
  if (!boardController) return;
  auto E = [&](int dx, int dy) { return boardController->getFrameDataByDir(dx, dy, ""); };
  auto I = [&](int dx, int dy) { return boardController->getFrameDataByDir(dx, dy, "IN"); };
  static const int pairs[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  for (const auto& p : pairs) {
    if (holds(list, E(p[0], 0)) && holds(list, E(0, p[1])) && !holds(list, I(p[0], p[1])))
      appendPiece(list, I(p[0], p[1]));
  }
}

std::vector<BorderPiecePtr> Level::CreateTileFramesList(int r, int c) const {
  std::vector<BorderPiecePtr> list;
  if (!boardController) return list;
  // Every cell starts with base piece 0, and an occupied cell gets nothing else; the corner passes
  // must run after the edge pass, because the last one inspects what the others added.
  appendPiece(list, boardController->getFrameData(0));
  if (isTileOcc(r, c)) return list;
  setDirectedFrame(list, r, c);
  setDirectedFrameCor(list, r, c);
  setDirectedFrameInnerCor(list, r, c);
  setDirectedFrameInnerCorDouble1(list, r, c);
  setDirectedFrameInnerCorDouble2(list);
  return list;
}

// Builds a fresh border table, derives each cell's pieces from the tile shape, then places the
// cells on screen.
void Level::CreateLevelFrames() {
  CreateFramesTab();
  for (int r = 0; r < rows + 2; ++r)
    for (int c = 0; c < cols + 2; ++c)
      if (BorderCell* f = frameAt(r, c)) {
        f->pieces = CreateTileFramesList(r, c);
        f->lvl = this;
      }
  createFrameDims();
}

// ----------------------------------------------------------------- writing

void Level::saveLevelStandards(DataFile& f) const {
  // Index 0 of a key holds the first value and index 1 the second (rows then columns, limit then
  // max time), the order loadLevelFrom reads them.
  f.setFloat("level::data::dims", rows, 0);
  f.setFloat("level::data::dims", cols, 1);
  f.setFloat("level::data::backGround", backGround ? backGround->id : 0);
  f.setFloat("level::data::time", timeLimit, 0);
  f.setFloat("level::data::time", maxTime, 1);
  f.setFloat("level::data::score", score);
  f.setFloat("level::data::collect", collect);
  f.setFloat("level::data::tilesCount", tilesCount);
  f.setString("level::data::matchType", matchType);
  f.setString("level::data::saPuzzle", std::to_string(hasPieces));
  f.setString("level::data::puzzles", std::to_string(puzzles));
}

void Level::saveLevelResources(DataFile& f) const {
  for (int k = 0; k < 4; ++k) f.setFloat("level::zasoby::res" + std::to_string(k), zasob[k]);
}

void Level::saveLevelGoals(DataFile& f) const {
  // Goals are written from goal1 upward as type, resource word and value, e.g. "COLLECT FOOD 20".
  f.setFloat("level::goals::i", static_cast<double>(goals.size()));
  int k = 1;
  for (const auto& g : goals) {
    if (!g) continue;
    static const char* words[] = {" CAPS", " JUNK", " FOOD", " WOOD"};
    std::string text = g->typ;
    if (g->res >= 0 && g->res <= 3) text += words[g->res];
    text += " " + std::to_string(g->value);
    f.setString("level::goals::goal" + std::to_string(k++), text);
  }
}

void Level::saveLevelAvailables(DataFile& f) const {
  f.setString("level::data::availableChips", joinIds(availableChips));
  f.setString("level::data::availableBonus", joinIds(availableBonus));
}

namespace {
// One row as space-separated values, 0 for a missing tile, which tokens() splits back into the
// same columns.
template <class F>
std::string rowList(const Level& l, int r, F value) {
  std::string s;
  for (int c = 0; c < l.cols; ++c) {
    if (c) s += " ";
    Tile* t = l.at(r, c);
    s += std::to_string(t ? value(*t) : 0);
  }
  return s;
}
}  // namespace

void Level::saveLevelTiles(DataFile& f) const {
  for (int r = 0; r < rows; ++r)
    f.setString("level::tiles::row" + std::to_string(r), rowList(*this, r, [](const Tile& t) { return t.kindId(); }));
}

void Level::saveLevelChips(DataFile& f) const {
  for (int r = 0; r < rows; ++r)
    f.setString("level::chips::row" + std::to_string(r), rowList(*this, r, [](const Tile& t) {
                  return (t.chip && t.chip->cd) ? t.chip->cd->id : 0;
                }));
}

void Level::saveLevelChains(DataFile& f) const {
  for (int r = 0; r < rows; ++r)
    f.setString("level::chain::row" + std::to_string(r), rowList(*this, r, [](const Tile& t) { return t.chain; }));
}

void Level::saveLevelChipCreators(DataFile& f) const {
  f.setFloat("level::chipCreators::i", static_cast<double>(chipCreators.size()));
  int k = 1;
  for (const auto& d : chipCreators) {
    const std::string key = "level::chipCreators::cc" + std::to_string(k++);
    f.setFloat(key, d ? d->x : 0, 0);
    f.setFloat(key, d ? d->y : 0, 1);
  }
}

void Level::saveLevelFrame(DataFile& f) const {
  // Otherwise each border cell's pieces are written under its row key at index c.
  if (!hasFrames()) return;  // a level without a border writes none
  for (int r = 0; r < rows + 2; ++r)
    for (int c = 0; c < cols + 2; ++c)
      if (BorderCell* fr = frameAt(r, c)) f.setString("level::frame::row" + std::to_string(r), fr->getString(), c);
}

void Level::fillFile(DataFile& f) {
  // The creator list and hasPieces are recomputed from the tiles first, so the file reflects the
  // current board.
  CreateCreatorsList();
  checkIfPuzzles();
  saveLevelStandards(f);
  saveLevelResources(f);
  saveLevelGoals(f);
  saveLevelAvailables(f);
  saveLevelTiles(f);
  saveLevelChips(f);
  saveLevelChains(f);
  saveLevelChipCreators(f);
  saveLevelFrame(f);
}

bool Level::save(const std::string& path) {
  auto f = createDataFile();
  fillFile(*f);
  return f->save(path);
}

std::string Level::saveText() {
  auto f = createDataFile();
  fillFile(*f);
  return f->saveText();
}

// ----------------------------------------------------------------- reading

std::shared_ptr<Level> loadLevelFrom(const DataFile& f, BoardCatalogs& game) {
  auto lvl = std::make_shared<Level>();
  Level& L = *lvl;
  L.boardController = &game;
  L.settings = game.settings;

  // standards
  L.rows = clampSide(readInt(f, "level::data::dims", 0), "row count");
  L.cols = clampSide(readInt(f, "level::data::dims", 1), "column count");
  L.timeLimit = readInt(f, "level::data::time", 0);
  L.maxTime = readInt(f, "level::data::time", 1);
  L.score = readInt(f, "Level::data::score");
  L.profileLevelTime = readInt(f, "Profile::levelTime");
  L.matchType = f.getString("level::data::matchType");
  // The mode is upper-cased, so "swap" and "Chain" are accepted; anything else falls back to SWAP
  // with a log line.
  for (char& ch : L.matchType) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (L.matchType != "SWAP" && L.matchType != "CHAIN" && L.matchType != "GROUP") {
    std::cout << "Level file: unknown mode \"" << L.matchType << "\", playing SWAP" << std::endl;
    L.matchType = "SWAP";
  }
  L.collect = readInt(f, "Level::data::collect");
  L.tilesCount = readInt(f, "Level::data::tilesCount");
  L.highestMatch = readInt(f, "level::data::highestMatch");
  L.hasPieces = readInt(f, "level::data::saPuzzle");
  L.puzzles = readInt(f, "level::data::Puzzles");
  const int bg = readInt(f, "level::data::backGround");
  // Only a background id that resolves is applied; an unknown nonzero id is logged and the level
  // keeps none.
  if (getBackground(bg)) L.setBackGround(bg);
  else if (bg != 0) std::cout << "Level file: no background with id " << bg << std::endl;
  // rows and cols are set above, and the tile table must exist before the cell loop, which writes
  // through at() without null checks.
  L.createEmptyTilesTab();

  // availables
  const std::string avail = f.getString("level::data::availableChips");
  int slot = 0;
  for (const auto& t : tokens(avail)) {
    const int id = static_cast<int>(std::clamp<long long>(dataToInt(t), -1000000, 1000000));
    if (auto kind = game.getChipData(id)) {
      L.availableChips.push_back(kind);
      // The first six resolved kinds also fill the power-up slots in order; unknown ids are logged
      // and take no slot.
      if (slot < 6) L.powerUpChips[slot++] = kind;
    } else {
      std::cout << "Level file: no chip kind " << id << " for availableChips" << std::endl;
    }
  }
  for (const auto& t : tokens(f.getString("level::data::availableBonus"))) {
    const int v = static_cast<int>(std::clamp<long long>(dataToInt(t), -1000000, 1000000));
    // Bonus ids below 100 are treated as offsets: 3 is looked up as 103, while 105 stays 105.
    if (auto kind = game.getBonusChipData(v >= 100 ? v : v + 100)) L.availableBonus.push_back(kind);
    else std::cout << "Level file: no bonus kind " << v << " for availableBonus" << std::endl;
  }

  // cells
  for (int r = 0; r < L.rows; ++r) {
    const std::string rs = std::to_string(r);
    const auto tileRow = tokens(f.getString("level::tiles::row" + rs));
    const auto chipRow = tokens(f.getString("level::chips::row" + rs));
    const auto chainRow = tokens(f.getString("level::chain::row" + rs));
    // A short row is logged once, and the value lambda then reads each missing column as 0.
    if (static_cast<int>(tileRow.size()) < L.cols || static_cast<int>(chipRow.size()) < L.cols ||
        static_cast<int>(chainRow.size()) < L.cols)
      std::cout << "Level file: row " << r << " is shorter than " << L.cols
                << " columns; the missing cells are holes or empty" << std::endl;
    auto value = [](const std::vector<std::string>& row, int c) {
      return c < static_cast<int>(row.size())
                 ? static_cast<int>(std::clamp<long long>(dataToInt(row[c]), -1000000, 1000000))
                 : 0;
    };
    for (int c = 0; c < L.cols; ++c) {
      Tile* t = L.at(r, c);
      const int tid = value(tileRow, c);
      // An unknown tile kind falls back to kind 0, making the cell a hole.
      t->td = game.getTileData(tid);
      if (!t->td) {
        std::cout << "Level file: no tile kind " << tid << " at row " << r << ", column " << c
                  << "; the cell is a hole" << std::endl;
        t->td = game.getTileData(0);
      }
      const int cid = value(chipRow, c);
      ChipDataPtr kind;
      // Chip ids above 100 are bonus kinds and the others plain kinds, so 102 is a bonus and 100
      // is looked up as a plain kind; 0 means no chip.
      if (cid > 100) kind = game.getBonusChipData(cid);
      else if (cid != 0) kind = game.getChipData(cid);
      if (cid != 0 && !kind)
        std::cout << "Level file: no chip kind " << cid << " at row " << r << ", column " << c << std::endl;
      if (kind) t->setChip(createChip(kind));
      // Chain values are forced into 0..2.
      t->chain = std::clamp(value(chainRow, c), 0, 2);
    }
  }

  // chip creators
  const int nc = std::clamp(readInt(f, "level::chipCreators::i"), 0, 100000);
  for (int k = 1; k <= nc; ++k) {
    const std::string key = "level::chipCreators::cc" + std::to_string(k);
    const int cr = readInt(f, key, 0), cc = readInt(f, key, 1);
    Tile* t = L.at(cr, cc);
    if (!t) {
      std::cout << "Level file: chip creator " << k << " at (" << cr << ", " << cc
                << ") lies outside the board; ignored" << std::endl;
      continue;
    }
    t->creator = 1;
    L.chipCreators.push_back(newRectAt(cr, cc));
  }

  // frames
  L.CreateFramesTab();
  bool anyFrame = false;
  for (int r = 0; r < L.rows + 2; ++r) {
    const std::string key = "level::frame::row" + std::to_string(r);
    for (int c = 0; c < L.cols + 2; ++c) {
      const std::string cell = f.getString(key, c);
      // Any non-empty cell string counts as a border section being present, even one whose tokens
      // all fail.
      if (!cell.empty()) anyFrame = true;
      BorderCell* fr = L.frameAt(r, c);
      for (const auto& t : tokens(cell)) {
        int id = 0;
        if (!frameToken(t, id)) continue;
        if (auto piece = game.getFrameData(id)) fr->pieces.push_back(piece);
      }
    }
  }
  // A hand-written level with no border section gets the border its shape asks for.
  if (!anyFrame) {
    for (int r = 0; r < L.rows + 2; ++r)
      for (int c = 0; c < L.cols + 2; ++c) L.frameAt(r, c)->pieces = L.CreateTileFramesList(r, c);
  }

  // counts for the play log
  L.log_tilesToBrake = 0;
  L.log_pieceCount = 0;
  // Sums each tile's match count and counts puzzle-piece chips for the play log;
  // log_availableChips keeps the raw text as read.
  for (const auto& t : L.tile) {
    if (t->td) L.log_tilesToBrake += t->td->match;
    if (t->chip && t->chip->cd && t->chip->cd->puzzleChip) L.log_pieceCount += 1;
  }
  L.log_availableChips = avail;
  return lvl;
}

std::shared_ptr<Level> loadLevel(const std::string& path, BoardCatalogs& game) {
  auto f = loadDataFile(path);
  return loadLevelFrom(*f, game);
}

std::shared_ptr<Level> newEmptyLevel(int rows, int cols, BoardCatalogs& game) {
  auto lvl = std::make_shared<Level>();
  lvl->boardController = &game;
  lvl->settings = game.settings;
  lvl->rows = clampSide(rows, "row count");
  lvl->cols = clampSide(cols, "column count");
  // A blank level gets 360 for both time values, background 1 and every tile of kind 1 with no
  // chips, and is positioned without building a border.
  lvl->timeLimit = lvl->maxTime = 360;
  lvl->setBackGround(1);
  lvl->createEmptyTilesTab();
  lvl->fillLevel(1);
  lvl->countDims();
  return lvl;
}
