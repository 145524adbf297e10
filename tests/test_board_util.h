// Small boards for the board tests: catalogs built in memory, boards drawn
// as text, and an event sink that records what the board reports.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BoardEvents.h"
#include "board/Catalogs.h"
#include "board/Chip.h"
#include "board/Level.h"
#include "board/Tile.h"

namespace boardtest {

// Kinds 1..7 colours, 8 a jigsaw piece, bonus 101..106, tiles 0..3, the 13
// frame pieces, 42 x 42 cells, speeds 12.
inline void fillCatalogs(BoardCatalogs& g) {
  // Each level built by board() copies this shared pointer, so every board made from g shares one
  // settings object. A change to a field here reaches all of those boards.
  g.settings = std::make_shared<BoardSettings>();
  g.settings->sizeX = g.settings->sizeY = 42;
  g.settings->xSpeed = g.settings->ySpeed = 12;
  // Kinds are pushed in id order, so chipsList[k] holds id k + 1. Only id 8 is a puzzle chip. The
  // colour grows with the id: id 3 gets (60, 30, 15).
  for (int id = 1; id <= 8; ++id) {
    auto cd = std::make_shared<ChipData>();
    cd->id = id;
    cd->puzzleChip = id == 8;
    cd->rgb = newColour(20 * id, 10 * id, 5 * id);
    // Each entry keeps a raw pointer back to g, so g must stay alive for as long as these entries
    // are used.
    cd->boardController = &g;
    g.chipsList.push_back(cd);
  }
  for (int id = 101; id <= 106; ++id) {
    auto cd = std::make_shared<ChipData>();
    cd->id = id;
    cd->typ = id <= 103 ? "CROSSFIRE" : "BOMB";
    // Ids 101..103 become crossfires of strength 1..3, and 104..106 become bombs of strength 1..3.
    // For example, 105 gives 105 - 103 = 2, which is the bomb that board() places for 'b'.
    cd->strength = id <= 103 ? id - 100 : id - 103;
    cd->boardController = &g;
    g.bonusList.push_back(cd);
  }
  g.bonusyByType = {"CROSSFIRE", "BOMB"};
  for (int id = 0; id <= 3; ++id) {
    auto td = std::make_shared<TileData>();
    td->id = id;
    // Tiles 0 and 1 get match 0, while 2 and 3 get match 1 and 2. board() uses tile 0 for '#',
    // tile 1 for every plain cell, and tiles 2 and 3 for the breakable digits.
    td->match = id >= 2 ? id - 1 : 0;
    td->boardController = &g;
    g.tilesList.push_back(td);
  }
  // Entries 1..4 are the four axis steps and entry 0 has no direction. Entries 9..12 repeat the
  // diagonal pairs of 5..8 and differ from them only in typ, which is set to "IN" below.
  const int dirs[13][2] = {{0, 0},  {-1, 0}, {1, 0},  {0, -1}, {0, 1},   {1, 1}, {-1, 1},
                           {-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (int n = 0; n <= 12; ++n) {
    auto fd = std::make_shared<BorderPiece>();
    fd->id = n;
    fd->dx = dirs[n][0];
    fd->dy = dirs[n][1];
    fd->typ = n >= 9 ? "IN" : "";
    fd->boardController = &g;
    g.frameList.push_back(fd);
  }
}

// Rows of text, one character a cell:
//   'A'..'G' chip kinds 1..7 on a plain cell, 'P' a jigsaw piece,
//   'X', 'Y', 'Z' crossfires 101..103, 'b' bomb 105,
//   '.' an empty plain cell, '#' a hole,
//   '2', '3' an empty breakable cell of that kind.
inline std::shared_ptr<Level> board(BoardCatalogs& g, const std::vector<std::string>& rows) {
  auto L = std::make_shared<Level>();
  L->boardController = &g;
  L->settings = g.settings;
  // The column count comes from the first row alone. Every other row must be at least that long,
  // because rows[r][c] is read without a bounds check. An empty list gives a 0 x 0 board.
  L->rows = static_cast<int>(rows.size());
  L->cols = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  L->createEmptyTilesTab();
  for (int r = 0; r < L->rows; ++r)
    for (int c = 0; c < L->cols; ++c) {
      Tile* t = L->at(r, c);
      const char ch = rows[r][c];
      // Any character that is not '#', '2' or '3' sits on tile 1. So chips, '.' and unknown
      // characters all get a plain cell: 'X' gives tile 1 carrying crossfire 101.
      int tileKind = 1;
      if (ch == '#') tileKind = 0;
      if (ch == '2' || ch == '3') tileKind = ch - '0';
      t->td = g.getTileData(tileKind);
      // Characters outside the ranges below leave kind empty, so that cell stays without a chip.
      // For example, 'Y' maps to 101 + 1 = 102, and 'b' maps straight to 105.
      ChipDataPtr kind;
      if (ch >= 'A' && ch <= 'G') kind = g.getChipData(ch - 'A' + 1);
      if (ch == 'P') kind = g.getChipData(8);
      if (ch >= 'X' && ch <= 'Z') kind = g.getBonusChipData(101 + (ch - 'X'));
      if (ch == 'b') kind = g.getBonusChipData(105);
      // Each cell gets a chip of its own from createChip, even when neighbouring cells share a
      // kind.
      if (kind) t->setChip(createChip(kind));
    }
  L->setPosition(512, 384);
  // g.level is overwritten, so after a second call it refers only to the newest board.
  g.level = L;
  return L;
}

// Every call the board makes, as text, in order.
class RecordingEvents : public BoardEvents {
 public:
  // Entries are appended in call order. count() matches whole entries such as "BOMB 2,3 2", so any
  // change to a format string here changes what tests must expect.
  std::vector<std::string> log;
  std::vector<BoardFx> fx;
  // mode, picked, matchAnswer and inSwap are answers a test sets before it drives the board. score
  // only adds up addScore points and never appears in the log.
  int mode = 0;
  Tile* picked = nullptr;
  int matchAnswer = 0;
  bool inSwap = false;
  int score = 0;

  int controlMode() override { return mode; }
  Tile* pickedTile() override { return picked; }
  // Resets the pick and records the call, so a test can see both that it happened and its effect
  // on pickedTile().
  void clearPickedTile() override {
    picked = nullptr;
    log.push_back("clearPicked");
  }
  int isSwap(const Chip*) override { return inSwap ? 1 : 0; }
  // Logs the queried cell, or "none" for a null tile, then gives the same matchAnswer for every
  // tile.
  int isMatch(Tile* t) override {
    log.push_back("isMatch " + cell(t));
    return matchAnswer;
  }
  void removePair(const Chip*) override { log.push_back("removePair"); }
  void isLandedMatch(Tile* t) override { log.push_back("landedMatch " + cell(t)); }
  void bomb(int r, int c, int strength) override { log.push_back("BOMB " + rc(r, c) + " " + std::to_string(strength)); }
  void crossHorizontal(int r, int c, int strength) override {
    log.push_back("CROSS_HORIZONTAL " + rc(r, c) + " " + std::to_string(strength));
  }
  void crossVertical(int r, int c, int strength) override {
    log.push_back("CROSS_VERTICAL " + rc(r, c) + " " + std::to_string(strength));
  }
  void addScore(int points) override { score += points; }
  void tileMatched() override { log.push_back("tileMatched"); }
  void puzzleCollected() override { log.push_back("puzzleCollected"); }
  void chainBroken() override { log.push_back("chainBroken"); }
  int levelTime() override { return 1234; }
  void addPuzzleTime(const std::string& t) override { log.push_back("puzzleTime " + t); }
  // Every slot except slot 2 reports as open.
  bool powerUpSlotOpen(int slot) override { return slot != 2; }
  // Effects go to fx rather than log, so count() never sees them; countFx() counts them by kind.
  void effect(const BoardFx& f) override { fx.push_back(f); }
  void debris(DebrisKind k, Tile* t, ChipData*) override {
    // Any kind other than Down or Vanish is written as "replace".
    log.push_back(std::string("debris ") + (k == DebrisKind::Down ? "down" : k == DebrisKind::Vanish ? "vanish" : "replace") +
                  " " + cell(t));
  }
  void flyingResource(Chip*, int slot, int) override { log.push_back("resource " + std::to_string(slot)); }
  void sound(BoardSound s, int k) override {
    // names is indexed by the sound's numeric value, so BoardSound must run 0..6 in this order. A
    // k of 0 adds nothing: Bomb with k 2 logs "sound Bomb 2", and with k 0 logs "sound Bomb".
    static const char* names[] = {"TileBreak", "ChainBreak", "DestroyChip", "PuzzleMatched", "ChipMove", "Bomb", "Crossfire"};
    log.push_back(std::string("sound ") + names[static_cast<int>(s)] + (k ? " " + std::to_string(k) : ""));
  }

  // Counts exact, whole-string matches only; a prefix such as "BOMB" matches nothing.
  int count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : log) n += e == entry;
    return n;
  }
  int countFx(BoardFx::Kind k) const {
    int n = 0;
    for (const auto& f : fx) n += f.kind == k;
    return n;
  }

 private:
  static std::string rc(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }
  // A null tile is logged as "none" instead of a row and column.
  static std::string cell(const Tile* t) { return t ? rc(t->r, t->c) : "none"; }
};

}  // namespace boardtest
