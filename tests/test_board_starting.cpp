// The board a level opens with holds no line a swap did not make.
#include <gtest/gtest.h>

#include "board/StartingBoard.h"
#include "platform/Random.h"
#include "test_board_util.h"

namespace {

using boardtest::board;

struct StartingBoard : ::testing::Test {
  BoardCatalogs game;
  void SetUp() override { boardtest::fillCatalogs(game); }

  std::shared_ptr<Level> level(const std::vector<std::string>& rows, const std::string& mode = "SWAP") {
    auto L = board(game, rows);
    L->matchType = mode;
    L->availableChips = {game.getChipData(1), game.getChipData(2), game.getChipData(3)};
    return L;
  }
  static std::string kinds(Level& L) {
    std::string s;
    for (int r = 0; r < L.rows; ++r) {
      for (int c = 0; c < L.cols; ++c) {
        const Tile* t = L.at(r, c);
        s += !t->chip ? '.' : t->chip->cd->id > 100 ? 'x' : t->chip->cd->puzzleChip ? 'P' : char('A' + t->chip->cd->id - 1);
      }
      s += '/';
    }
    return s;
  }
};

TEST_F(StartingBoard, FindsEveryCellOfAReadyLineButNotPiecesOrPairs) {
  struct Case {
    std::vector<std::string> rows;
    std::vector<BoardCell> cells;
  };
  const Case cases[] = {
      {{"AAAB", "BCBC"}, {{0, 0}, {0, 1}, {0, 2}}},
      {{"ABC", "ACB", "ABC"}, {{0, 0}, {1, 0}, {2, 0}}},
      {{"AAB", "BBA"}, {}},
      {{"PPP", "ABC"}, {}},        // pieces never match
      {{"AA#A", "BCBC"}, {}},      // a hole breaks the line
      {{"A.AA", "BCBC"}, {}},      // so does an empty cell
  };
  for (const Case& c : cases) {
    auto L = level(c.rows);
    EXPECT_EQ(readyLineCells(*L), c.cells) << c.rows[0];
  }
}

TEST_F(StartingBoard, EmptyCellsFillAndFixedLinesBreakOnSwapBoards) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    plat::seedRandom(seed);
    auto L = level({"AAA...", "......", "B.##.P", "B....A", "BXA..A"});
    const auto changed = settleStartingBoard(*L);
    const std::string after = kinds(*L);
    EXPECT_TRUE(readyLineCells(*L).empty()) << after;
    // One chip of each line changes; pieces, bonus chips and holes stay.
    EXPECT_EQ(changed.size(), 2u) << after;
    EXPECT_EQ(L->at(2, 5)->chip->cd->id, 8);
    EXPECT_EQ(L->at(4, 1)->chip->cd->id, 101);
    EXPECT_EQ(L->at(2, 2)->chip, nullptr);
    for (auto& t : L->tile)
      if (t->kindId() > 0) {
        EXPECT_NE(t->chip, nullptr) << after;
      }
    for (auto& t : L->tile)
      if (t->chip) {
        EXPECT_EQ(t->chip->marked, 0);
      }
  }
}

TEST_F(StartingBoard, OtherModesKeepTheFilesChips) {
  // Groups are what a GROUP or CHAIN player clicks or drags: they stay.
  for (const char* mode : {"GROUP", "CHAIN"}) {
    auto L = level({"AAA", "B.C"}, mode);
    EXPECT_TRUE(settleStartingBoard(*L).empty());
    EXPECT_EQ(kinds(*L).substr(0, 4), "AAA/") << mode;
    EXPECT_NE(L->at(1, 1)->chip, nullptr);
  }
}

}  // namespace
