/*
 * Tests the level editor screen and the level chooser's file-name helpers. The fixture builds a
 * level from rows of letters, binds it to an EditorBoard, and reads the board back as letters.
 * Each test calls editor actions and compares the board text, the chip lists or level fields. The
 * actions covered are peeling, placing, palette picks, replace, resizing, time and background
 * steps, preview marks, random fill, and save and reload. The last two tests check how typed names
 * become file names and how level files are listed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "board/BoardController.h"
#include "board/Chip.h"
#include "board/Level.h"
#include "platform/Random.h"
#include "screens/EditorBoard.h"
#include "screens/LevelChooser.h"
#include "test_board_util.h"

namespace {

class EditorBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Rebuilds the backdrop list with ids 1 to 3 on every test, so background cycling always wraps
    // at 3; TearDown empties it again so no later test inherits it.
    boardtest::fillCatalogs(g);
    backgroundList().clear();
    for (int id = 1; id <= 3; ++id) {
      auto b = std::make_shared<Backdrop>();
      b->id = id;
      backgroundList().push_back(b);
    }
  }
  void TearDown() override { backgroundList().clear(); }

  // A text board (see boardtest::board) bound to the editor.
  void use(const std::vector<std::string>& rows, const std::string& mode = "SWAP") {
    e.level = boardtest::board(g, rows);
    e.level->matchType = mode;
    e.bind(512, 420);
  }
  // The board as text again: chip kind letters, '.' empty cell, '#' hole.
  std::vector<std::string> text() const {
    std::vector<std::string> out;
    for (int r = 0; r < e.level->rows; ++r) {
      std::string row;
      for (int c = 0; c < e.level->cols; ++c) {
        const Tile* t = e.level->at(r, c);
        // Kind 0 is checked before the chip, so a hole shows as '#' whatever it holds. A chip
        // shows as a letter from its data id: id 1 is 'A', 5 is 'E', and the piece, id 8, is 'H'.
        if (t->kindId() == 0) row += '#';
        else if (!t->chip) row += '.';
        else row += char('A' + t->chip->cd->id - 1);
      }
      out.push_back(row);
    }
    return out;
  }
  std::vector<int> available() const {
    std::vector<int> ids;
    // Keeps the order of availableChips, so comparisons also check where a toggled kind was added.
    for (const auto& k : e.level->availableChips) ids.push_back(k->id);
    return ids;
  }

  BoardController g;
  // Declared after g, so g is fully built before the editor that takes it by reference.
  EditorBoard e{g};
};

TEST_F(EditorBoardTest, RightClicksPeelACellDownToAHole) {
  use({"A.", ".."});
  Tile& cell = *e.level->at(0, 0);
  cell.setTileData(g.getTileData(2));
  cell.chain = 2;
  cell.creator = 1;
  struct Step {
    int chain, creator;
    bool chip;
    int kind;
  };
  // Each peel takes off one layer: chain 2 to 1 to 0, then the creator, then the chip, then the
  // tile kind down to 0. The last step shows that peeling a hole changes nothing.
  const Step after[] = {{1, 1, true, 2}, {0, 1, true, 2}, {0, 0, true, 2}, {0, 0, false, 2}, {0, 0, false, 0}, {0, 0, false, 0}};
  for (const Step& s : after) {
    e.peel(cell);
    EXPECT_EQ(cell.chain, s.chain);
    EXPECT_EQ(cell.creator, s.creator);
    EXPECT_EQ(bool(cell.chip), s.chip);
    EXPECT_EQ(cell.kindId(), s.kind);
  }
}

TEST_F(EditorBoardTest, PalettePicksToggleKindsAndPlacingAddsThem) {
  use({"..", ".."});
  // Starts from an empty list, so each toggle's effect is seen alone.
  e.level->availableChips.clear();
  e.pickChipKind(g.getChipData(3));
  EXPECT_EQ(available(), std::vector<int>{3});
  e.pickChipKind(g.getChipData(3));
  EXPECT_TRUE(available().empty());
  // A piece kind never joins the list; a bonus kind goes to the bonus list.
  e.pickChipKind(g.getChipData(8));
  e.pickBonusKind(g.getBonusChipData(104));
  EXPECT_TRUE(available().empty());
  ASSERT_EQ(e.level->availableBonus.size(), 1u);
  e.pickBonusKind(g.getBonusChipData(104));
  EXPECT_TRUE(e.level->availableBonus.empty());
  // Placing adds a missing kind, and placing again does not take it out.
  PaletteEntry chip;
  chip.chip = g.getChipData(5);
  // The first put adds kind 5 to the list. The second put on another cell leaves the list at one
  // entry.
  e.put(*e.level->at(0, 1), chip);
  e.put(*e.level->at(1, 1), chip);
  EXPECT_EQ(available(), std::vector<int>{5});
  EXPECT_EQ(text(), (std::vector<std::string>{".E", ".E"}));
  // Chips go only on cells; tools and tile kinds as the palette says.
  e.level->at(1, 0)->setTileData(g.getTileData(0));
  e.put(*e.level->at(1, 0), chip);
  EXPECT_FALSE(e.level->at(1, 0)->chip);
  PaletteEntry creator, chain, chain2, breakable;
  creator.tool = EditorTool::Creator;
  chain.tool = EditorTool::Chain;
  chain2.tool = EditorTool::DoubleChain;
  breakable.tile = g.getTileData(3);
  Tile& t = *e.level->at(0, 0);
  // The creator tool toggles 0 and 1. Both chain tools set the chain to a fixed 2 or 1 rather than
  // toggling it. A tile entry sets the cell's kind.
  e.put(t, creator);
  EXPECT_EQ(t.creator, 1);
  e.put(t, creator);
  EXPECT_EQ(t.creator, 0);
  e.put(t, chain2);
  EXPECT_EQ(t.chain, 2);
  e.put(t, chain);
  EXPECT_EQ(t.chain, 1);
  e.put(t, breakable);
  EXPECT_EQ(t.kindId(), 3);
}

TEST_F(EditorBoardTest, ArmedReplaceTurnsOneKindIntoAnother) {
  use({"AB#", "AAC"});
  e.level->availableChips = {g.getChipData(1), g.getChipData(2), g.getChipData(3)};
  // After arming, the first pick names the kind to replace and stays armed. The second pick turns
  // every chip of that kind into the new one and disarms. Traced here: A becomes D while B, C and
  // the hole stay, and the list goes {1,2,3} to {2,3} to {2,3,4}.
  e.armReplace();
  e.pickChipKind(g.getChipData(1));
  EXPECT_TRUE(e.replaceArmed);
  e.pickChipKind(g.getChipData(4));
  EXPECT_FALSE(e.replaceArmed);
  EXPECT_EQ(text(), (std::vector<std::string>{"DB#", "DDC"}));
  // Both picks toggled their kinds as every pick does.
  EXPECT_EQ(available(), (std::vector<int>{2, 3, 4}));
  // A piece as the second pick changes no chip but still disarms.
  e.armReplace();
  e.pickChipKind(g.getChipData(2));
  e.pickChipKind(g.getChipData(8));
  EXPECT_FALSE(e.replaceArmed);
  EXPECT_EQ(text(), (std::vector<std::string>{"DB#", "DDC"}));
}

TEST_F(EditorBoardTest, AddingAndRemovingLinesKeepsCellsAndRenumbers) {
  use({"AB", "CD"});
  struct Case {
    Side side;
    bool add;
    std::vector<std::string> board;
  };
  // Each add puts an empty row or column of normal cells on that side; each remove takes the outer
  // line off that side. Sizes go 2x2, 2x3, 3x3, 3x4, 4x4 and back down to 2x2.
  const std::vector<Case> cases = {
      {Side::Left, true, {".AB", ".CD"}},  {Side::Up, true, {"...", ".AB", ".CD"}},
      {Side::Right, true, {"....", ".AB.", ".CD."}}, {Side::Down, true, {"....", ".AB.", ".CD.", "...."}},
      {Side::Left, false, {"...", "AB.", "CD.", "..."}}, {Side::Up, false, {"AB.", "CD.", "..."}},
      {Side::Down, false, {"AB.", "CD."}}, {Side::Right, false, {"AB", "CD"}},
  };
  // Kept to show that resizing moves the existing Tile objects rather than rebuilding them.
  Tile* a = e.level->at(0, 0);
  for (const Case& c : cases) {
    // The void cast gives both branches of the conditional the same type, because removeLine
    // returns a bool.
    c.add ? e.addLine(c.side) : void(e.removeLine(c.side));
    EXPECT_EQ(text(), c.board);
    for (int r = 0; r < e.level->rows; ++r)
      for (int col = 0; col < e.level->cols; ++col) {
        const Tile* t = e.level->at(r, col);
        EXPECT_EQ(t->r, r);
        EXPECT_EQ(t->c, col);
        EXPECT_EQ(t->kindId(), 1);
        EXPECT_EQ(t->level, e.level.get());
      }
    // The border ring is one cell wide on every side: a 2x2 board needs (2+2)*(2+2) = 16 entries.
    ASSERT_EQ(e.level->border.size(), size_t((e.level->rows + 2) * (e.level->cols + 2)));
  }
  EXPECT_EQ(e.level->at(0, 0), a) << "the old cells are the same objects";
  // Never below one cell.
  for (int i = 0; i < 3; ++i) e.removeLine(Side::Right);
  for (int i = 0; i < 3; ++i) e.removeLine(Side::Down);
  EXPECT_EQ(text(), (std::vector<std::string>{"A"}));
  EXPECT_FALSE(e.removeLine(Side::Up));
  EXPECT_FALSE(e.removeLine(Side::Right));
}

TEST_F(EditorBoardTest, NewLevelTimeAndBackgroundBounds) {
  // A new level is 10x10 normal cells with a 360 s limit. Each time step is 10 s and maxTime
  // follows the limit. Forty steps down clamp at 10 ("00:10"), and one step up gives 20.
  e.newLevel();
  EXPECT_EQ(e.level->rows, 10);
  EXPECT_EQ(e.level->cols, 10);
  ASSERT_EQ(e.level->at(0, 10 - 1)->kindId(), 1);
  e.addLine(Side::Left);
  EXPECT_EQ(e.level->cols, 11);
  EXPECT_EQ(e.level->timeLimit, 360);
  EXPECT_EQ(editorTimeText(e.level->timeLimit), "06:00");
  for (int i = 0; i < 40; ++i) e.timeMinus();
  EXPECT_EQ(e.level->timeLimit, 10);
  EXPECT_EQ(e.level->maxTime, 10);
  EXPECT_EQ(editorTimeText(e.level->timeLimit), "00:10");
  e.timePlus();
  EXPECT_EQ(e.level->maxTime, 20);
  EXPECT_EQ(e.level->backGround->id, 1);
  // Backgrounds wrap both ways: back from 1 gives 3, forward from 3 gives 1, and three more steps
  // go round the full list.
  e.backgroundPrev();
  EXPECT_EQ(e.level->backGround->id, 3);
  e.backgroundNext();
  EXPECT_EQ(e.level->backGround->id, 1);
  e.backgroundNext();
  e.backgroundNext();
  e.backgroundNext();
  EXPECT_EQ(e.level->backGround->id, 1);
}

TEST_F(EditorBoardTest, PreviewShowsStandingLinesInSwapOnly) {
  // Row 0 holds AAA, and column 3 holds BBB down all three rows, sharing (0,3). Read row by row,
  // that gives marks "xxxx...x...x". Only SWAP mode marks lines; CHAIN and GROUP empty the list,
  // and going back to SWAP marks them again.
  use({"AAAB", "CBDB", "CDDB"});
  auto marked = [&] {
    std::string s;
    for (int r = 0; r < e.level->rows; ++r)
      for (int c = 0; c < e.level->cols; ++c) {
        const Chip* ch = e.level->at(r, c)->chip.get();
        s += std::find(e.matches.begin(), e.matches.end(), ch) != e.matches.end() ? 'x' : '.';
      }
    return s;
  };
  EXPECT_EQ(marked(), "xxxx...x...x");
  e.setMode("CHAIN");
  EXPECT_TRUE(e.matches.empty());
  e.setMode("GROUP");
  EXPECT_TRUE(e.matches.empty());
  e.setMode("SWAP");
  EXPECT_EQ(marked(), "xxxx...x...x");
  // Peeling a chip out of a line takes the line's marks away.
  e.peel(*e.level->at(0, 1));
  EXPECT_EQ(marked(), "...x...x...x");
}

TEST_F(EditorBoardTest, RandomFillIsSeededAndLeavesHolesAndPieces) {
  // The 'P' cell holds the piece, read back as 'H'. With no available kinds, randomFill returns
  // false and fills nothing.
  use({"..#", "P.."});
  e.level->availableChips.clear();
  EXPECT_FALSE(e.randomFill());
  EXPECT_EQ(text(), (std::vector<std::string>{"..#", "H.."}));
  e.level->availableChips = {g.getChipData(1), g.getChipData(2), g.getChipData(3)};
  // Reseeding the shared generator with the same value must give the same fill.
  plat::seedRandom(42);
  ASSERT_TRUE(e.randomFill());
  const auto first = text();
  plat::seedRandom(42);
  e.randomFill();
  EXPECT_EQ(text(), first);
  EXPECT_EQ(first[0][2], '#');
  EXPECT_EQ(first[1][0], 'H') << "the piece stays";
  for (const auto& row : first)
    for (char ch : row) EXPECT_TRUE(ch == '#' || ch == 'H' || (ch >= 'A' && ch <= 'C')) << row;
}

TEST_F(EditorBoardTest, SaveAndReloadRoundTrip) {
  // The edits before saving are a GROUP mode, one time step down (360 to 350) and one background
  // step (1 to 2). The reloaded level must show all of them.
  const std::string dir = std::filesystem::temp_directory_path() / "woofmere-editor-test";
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/round.lvl";
  use({"AB#", "CP."});
  e.level->at(0, 0)->creator = 1;
  e.level->at(0, 1)->chain = 2;
  e.level->at(1, 2)->setTileData(g.getTileData(3));
  e.level->availableChips = {g.getChipData(1), g.getChipData(2), g.getChipData(3)};
  e.setMode("GROUP");
  e.level->timeLimit = e.level->maxTime = 360;
  e.level->setBackGround(1);
  e.timeMinus();
  e.backgroundNext();
  ASSERT_TRUE(e.save(path));
  EXPECT_EQ(e.fileName, path);
  // The save must leave no ".tmp" file beside the level.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

  EditorBoard back(g);
  ASSERT_TRUE(back.load(path));
  const Level& L = *back.level;
  EXPECT_EQ(L.rows, 2);
  EXPECT_EQ(L.cols, 3);
  EXPECT_EQ(L.matchType, "GROUP");
  EXPECT_EQ(L.timeLimit, 350);
  EXPECT_EQ(L.backGround->id, 2);
  EXPECT_EQ(L.hasPieces, 1);
  EXPECT_EQ(L.at(0, 0)->creator, 1);
  EXPECT_EQ(L.at(0, 1)->chain, 2);
  EXPECT_EQ(L.at(1, 2)->kindId(), 3);
  EXPECT_EQ(L.at(0, 2)->kindId(), 0);
  ASSERT_TRUE(L.at(1, 1)->chip);
  EXPECT_EQ(L.at(1, 1)->chip->cd->id, 8);
  EXPECT_EQ(L.availableChips.size(), 3u);

  // The last piece taken off: the saved level no longer opens the jigsaw.
  back.peel(*back.level->at(1, 1));
  ASSERT_TRUE(back.save(path));
  EditorBoard again(g);
  again.load(path);
  EXPECT_EQ(again.level->hasPieces, 0);
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST(LevelChooserNames, TypedNamesBecomeSafeFileNames) {
  // Spaces become '-'. Slashes, backslashes, dots, apostrophes and non-ASCII bytes are dropped.
  // Blank input gives "", and long names are cut to kMaxName characters.
  const std::pair<std::string, std::string> cases[] = {
      {"meadow-trial", "meadow-trial"}, {"My level 2", "My-level-2"}, {"../../etc/passwd", "etcpasswd"},
      {"a/b\\c.lvl", "abclvl"},          {"  ", ""},                  {"Zoë's", "Zos"},
      {std::string(50, 'x'), std::string(LevelChooser::kMaxName, 'x')},
  };
  for (const auto& [typed, file] : cases) EXPECT_EQ(levelFileName(typed), file) << typed;
}

TEST(LevelChooserNames, FilesListedInNumberOrder) {
  const std::string dir = std::filesystem::temp_directory_path() / "woofmere-chooser-test";
  std::filesystem::remove_all(dir);
  // Creates a folder named like a level file, which the listing must skip.
  std::filesystem::create_directories(dir + "/folder.lvl");
  for (const char* n : {"level-10.lvl", "level-2.lvl", "Bone.LVL", "level-1.lvl", "notes.txt", "alpha.lvl"})
    if (std::FILE* f = std::fopen((dir + "/" + n).c_str(), "w")) std::fclose(f);
  std::vector<std::string> labels;
  for (const auto& e : levelFilesIn(dir)) labels.push_back(e.label);
  // Only entries ending in ".lvl" in any case are listed, with the extension removed. "alpha"
  // sorts before "Bone", so the order ignores case. level-2 comes before level-10, so digit runs
  // compare as numbers.
  EXPECT_EQ(labels, (std::vector<std::string>{"alpha", "Bone", "level-1", "level-2", "level-10"}));
  EXPECT_TRUE(levelFilesIn(dir + "/missing").empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
