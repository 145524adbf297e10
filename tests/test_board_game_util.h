// A controller on a text-drawn board, driven frame by frame with the fake
// clock and the mouse, as the play screen drives it.
#pragma once

#include <gtest/gtest.h>

#include <set>

#include "screens/Screen.h"
#include "board/BoardController.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "test_board_util.h"

namespace gametest {

// Owns one controller `g`, with a recording host and instant effects attached. Tests call load
// (and creators, where needed) first, then drive the board through press, hold, drag and click,
// each of which ends in at least one frame.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fake clock and the fixed seed make frame timing and random refills repeat from run to
    // run.
    plat::useFakeClock(100000);
    plat::seedRandom(7);
    delta = 1;
    boardtest::fillCatalogs(g);
    g.settings->swap_bonusMatch = 4;
    g.settings->chain_bonusMatch = 6;
    g.settings->group_bonusMatch = 6;
    g.setHost(&ev);
    g.setEffects(&fx);
    // TearDown sets these thresholds back to 0, so later tests do not run with them.
    for (int n = 1; n <= 6; ++n) setPowerUpThreshold(n, 3);
    // The mouse state is shared through mouse(), so presses left over from an earlier test are
    // cleared here.
    release();
  }
  void TearDown() override {
    release();
    for (int n = 1; n <= 6; ++n) setPowerUpThreshold(n, 0);
  }

  // Every other helper reads L, so this must run before any of them.
  std::shared_ptr<Level> load(const std::vector<std::string>& rows, const std::string& mode = "SWAP") {
    L = boardtest::board(g, rows);
    L->matchType = mode;
    g.setLevel(L);
    return L;
  }
  // Top row creates chips of kinds 1..n.
  void creators(int kinds) {
    L->availableChips.clear();
    for (int id = 1; id <= kinds; ++id) L->availableChips.push_back(g.getChipData(id));
    // Every top-row cell that is not a hole becomes a creator.
    for (int c = 0; c < L->cols; ++c)
      if (L->at(0, c)->kindId() != 0) L->at(0, c)->creator = 1;
  }

  void frame() {
    g.update();
    g.controlGame(0);
    // leftPressed lasts a single frame, while leftHolded stays until release().
    mouse().leftPressed = 0;
    // One frame at 60 Hz, about 16.67 ms.
    plat::advanceFakeClock(1000.0 / 60.0);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Runs until the board is quiet (at most 2000 frames).
  int settle() {
    int n = 0;
    do {
      frame();
      ++n;
    } while (!g.quiet() && n < 2000);
    frame();
    return n;
  }

  void mouseAt(Tile* t) {
    mouse().x = static_cast<int>(t->cx());
    mouse().y = static_cast<int>(t->cy());
  }
  static void release() {
    mouse().leftPressed = mouse().leftHolded = mouse().rightPressed = mouse().rightHolded = 0;
    // -1000 puts the cursor off the board, so no tile is under it.
    mouse().x = mouse().y = -1000;
  }
  void press(Tile* t) {
    mouseAt(t);
    mouse().leftPressed = 1;
    mouse().leftHolded = 1;
    frame();
  }
  void hold(Tile* t) {
    mouseAt(t);
    mouse().leftHolded = 1;
    frame();
  }
  // Three frames: press on a, hold over b, then one frame after release.
  void drag(Tile* a, Tile* b) {
    press(a);
    hold(b);
    release();
    frame();
  }
  void click(Tile* t) {
    press(t);
    release();
    frame();
  }

  Tile* at(int r, int c) { return L->at(r, c); }
  // Returns 0 when the cell has no chip or the chip has no data.
  int kindAt(int r, int c) { return (at(r, c)->chip && at(r, c)->chip->cd) ? at(r, c)->chip->cd->id : 0; }
  // The board as text, with the letters of the board drawings.
  std::vector<std::string> picture() {
    std::vector<std::string> out;
    for (int r = 0; r < L->rows; ++r) {
      std::string row;
      for (int c = 0; c < L->cols; ++c) {
        Tile* t = at(r, c);
        const int k = kindAt(r, c);
        char ch = '.';
        if (t->kindId() == 0) ch = '#';
        else if (k >= 1 && k <= 7) ch = static_cast<char>('A' + k - 1);
        else if (k == 8) ch = 'P';
        else if (k > 100) ch = static_cast<char>('0' + k - 100);
        row += ch;
      }
      out.push_back(row);
    }
    return out;
  }
  // Returns (row, column) pairs for cells whose chip is in the "DESTROY" state.
  std::set<std::pair<int, int>> destroying() {
    std::set<std::pair<int, int>> s;
    for (auto& t : L->tile)
      if (t->chip && t->chip->state == "DESTROY") s.insert({t->r, t->c});
    return s;
  }

  BoardController g;
  boardtest::RecordingEvents ev;
  InstantEffects fx;
  std::shared_ptr<Level> L;
};

}  // namespace gametest
