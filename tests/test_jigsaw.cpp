// The jigsaw model: when dropped pieces fit, how drops chain into joins, the
// layouts, and the jigsaw file with the repair of damaged saves.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "TestUtil.h"
#include "campaign/PuzzleLevel.h"
#include "platform/Pixmap.h"
#include "platform/Random.h"

namespace {

plat::ImagePtr opaqueImage(int w, int h) {
  plat::Pixmap pm(w, h);
  pm.fill(200, 120, 60, 255);
  return plat::Image::fromPixmap(pm);
}

// A strip of pieces 1..n, each 100 wide in the solved picture, neighbours
// left and right, all collected, lying where listed (default: loose, far
// from each other inside the board).
struct Strip {
  PuzzleLevel level;
  int joins = 0;

  explicit Strip(int n) {
    level.stx = 262;
    level.sty = 134;
    level.onJoin = [this] { ++joins; };
    for (int id = 1; id <= n; ++id) {
      auto p = std::make_shared<Puzzle>();
      p->id = id;
      p->active = 1;
      p->dDim.x = float(100 * (id - 1));
      p->img = opaqueImage(60, 60);
      p->neighbourIds = (id > 1 ? std::to_string(id - 1) + " " : "") + (id < n ? std::to_string(id + 1) : "");
      level.allPuzzles.push_back(p);
      level.puzzles.push_back(p);
    }
    for (const auto& p : level.allPuzzles)
      for (const auto& q : level.allPuzzles)
        if (p->neighbourIds.find(std::to_string(q->id)) != std::string::npos) p->neighbours.push_back(q);
  }
  PuzzlePtr piece(int id) { return level.getPuzzleById(id); }
  void place(int id, float x, float y) {
    piece(id)->dim.x = x;
    piece(id)->dim.y = y;
  }
  // Every piece at its solved place, the picture's corner at (x, y).
  void solve(float x, float y) {
    for (const auto& p : level.allPuzzles) place(p->id, x + p->dDim.x, y + p->dDim.y);
  }
  size_t entries() const { return level.puzzles.size(); }
};

// Each piece in exactly one entry, every piece somewhere.
void expectWholeArrangement(const PuzzleLevel& l) {
  std::multiset<int> seen;
  for (const auto& e : l.puzzles)
    for (Puzzle* p : e->pieces()) seen.insert(p->id);
  std::multiset<int> all;
  for (const auto& p : l.allPuzzles) all.insert(p->id);
  EXPECT_EQ(seen, all);
}

// The arrangement as text: "[1 2] 3" is a group of 1 and 2, then piece 3.
std::string describe(const PuzzleLevel& l) {
  std::string out;
  for (const auto& e : l.puzzles) {
    if (!out.empty()) out += " ";
    std::string ids;
    for (Puzzle* p : e->pieces()) ids += (ids.empty() ? "" : " ") + std::to_string(p->id);
    out += e->isGroup() ? "[" + ids + "]" : ids;
  }
  return out;
}

}  // namespace

TEST(JigsawFit, DropsThatFitAndDropsThatDoNot) {
  // b lies at (400, 300); a is dropped at an offset from it. Solved: a is
  // 100 right of b.
  struct Case {
    const char* name;
    float ax, ay;
    bool joins;
  };
  const Case cases[] = {
      {"101 below: the distance fits, a goes to its true side", 400, 401, true},
      {"114 right", 514, 300, true},
      {"86 left", 314, 300, true},
      {"116 right: 16 too far", 516, 300, false},
      {"85 right: 15 too near", 485, 300, false},
  };
  for (const auto& c : cases) {
    Strip s(2);
    s.place(1, 400, 300);  // b
    s.place(2, c.ax, c.ay);
    s.level.putPuzzle(s.piece(2));
    EXPECT_EQ(s.entries(), c.joins ? 1u : 2u) << c.name;
    EXPECT_EQ(s.joins, c.joins ? 1 : 0) << c.name;
    if (c.joins) {
      EXPECT_FLOAT_EQ(s.piece(2)->dim.x, 500) << c.name;
      EXPECT_FLOAT_EQ(s.piece(2)->dim.y, 300) << c.name;
    }
  }
}

TEST(JigsawFit, EdgesOfTheDropAreaAndOfCollection) {
  Strip s(2);
  // The drop area reaches 25 px beyond the board, edges included.
  s.place(1, 262 - 25, 134 - 25);
  s.place(2, 262 - 25 + 100, 134 - 25);
  EXPECT_TRUE(s.level.fits(*s.piece(2), *s.piece(1)));
  s.piece(1)->active = 0;
  EXPECT_FALSE(s.level.fits(*s.piece(2), *s.piece(1))) << "a piece not collected yet";
  s.piece(1)->active = 1;
  // The right edge of the drop area is x 787: a neighbour lying inside does
  // not pull in a piece dropped just beyond it.
  s.place(1, 687, 300);
  s.place(2, 788, 300);
  s.level.putPuzzle(s.piece(2));
  EXPECT_EQ(s.entries(), 2u);
  s.place(2, 787, 300);
  s.level.putPuzzle(s.piece(2));
  EXPECT_EQ(s.entries(), 1u);
}

TEST(JigsawFit, NeighboursAreOneWay) {
  Strip s(2);
  // 2 lists 1, but 1 no longer lists 2.
  s.piece(1)->neighbours.clear();
  s.place(1, 400, 300);
  s.place(2, 500, 300);
  s.level.putPuzzle(s.piece(1));
  EXPECT_EQ(s.entries(), 2u) << "1 does not know 2";
  s.level.putPuzzle(s.piece(2));
  EXPECT_EQ(s.entries(), 1u);
}

TEST(JigsawJoin, ALoosePieceMovesToADroppedGroup) {
  Strip s(3);
  s.place(1, 300, 200);
  s.place(2, 400, 200);
  s.place(3, 505, 210);
  s.level.bringToTop(s.piece(3));
  // 1 and 2 join first; the grown group then takes 3, which moves to it.
  s.level.putPuzzle(s.piece(2));
  EXPECT_EQ(s.joins, 2);
  ASSERT_TRUE(s.level.complete());
  EXPECT_FLOAT_EQ(s.piece(3)->dim.x, 500);
  EXPECT_FLOAT_EQ(s.piece(3)->dim.y, 200);
  EXPECT_FLOAT_EQ(s.piece(1)->dim.x, 300);
}

TEST(JigsawJoin, ADroppedGroupMovesOntoTheGroupLyingThere) {
  Strip s(4);
  s.solve(300, 200);
  s.place(3, 560, 450);
  s.place(4, 660, 450);
  s.level.putPuzzle(s.piece(2));
  s.level.putPuzzle(s.piece(4));
  ASSERT_EQ(describe(s.level), "[2 1] [4 3]");
  auto dropped = s.level.puzzles.back();
  dropped->setPosition(507 - 560, 195 - 450);
  s.level.putPuzzle(dropped);
  ASSERT_EQ(s.entries(), 1u);
  EXPECT_EQ(describe(s.level), "[2 1 4 3]") << "the lying group takes the dropped one";
  EXPECT_FLOAT_EQ(s.piece(3)->dim.x, 500);
  EXPECT_FLOAT_EQ(s.piece(4)->dim.x, 600);
  EXPECT_FLOAT_EQ(s.piece(4)->dim.y, 200);
  expectWholeArrangement(s.level);
}

TEST(JigsawJoin, ADropMakesAtMostThreeJoins) {
  Strip s(5);
  s.solve(262, 200);
  // Piece 3 lands among four fitting pieces: three of them join.
  s.level.bringToTop(s.piece(3));
  s.level.putPuzzle(s.piece(3));
  EXPECT_EQ(s.joins, 3);
  EXPECT_EQ(s.entries(), 2u);
  expectWholeArrangement(s.level);
  s.level.putPuzzle(s.level.puzzles.back());
  EXPECT_TRUE(s.level.complete());
}

TEST(JigsawLayout, NewPiecesFlyInFromTheFarCornerAndBoardPiecesStay) {
  Strip s(4);
  s.place(1, 300, 200);  // on the board: stays
  s.place(2, 0, 0);
  s.place(3, 0, 0);
  s.piece(2)->newPieces = 1;
  s.piece(3)->active = 0;  // not collected: not laid out
  s.place(4, 0, 0);
  plat::seedRandom(3);
  s.level.shufflePuzzlePositions2();
  EXPECT_FLOAT_EQ(s.piece(1)->dim.x, 300);
  EXPECT_FLOAT_EQ(s.piece(3)->dim.x, 0);
  // The path down the left edge: 10, then 0.75 of the height per piece.
  const Puzzle& two = *s.piece(2);
  EXPECT_FLOAT_EQ(two.x2, 10);
  EXPECT_FLOAT_EQ(two.y2, 10 + 45);
  EXPECT_FLOAT_EQ(s.piece(4)->dim.y, 10 + 90);
  EXPECT_FLOAT_EQ(two.x1, 1200) << "left and high: from the bottom right";
  EXPECT_FLOAT_EQ(two.y1, 800);
  EXPECT_FLOAT_EQ(two.dim.x, 1200) << "it starts at the start";
  EXPECT_GE(two.pSpeed, 0.01f);
  EXPECT_LE(two.pSpeed, 0.013f);
  Puzzle& flying = *s.piece(2);
  for (int i = 0; i < 200 && flying.flyingIn(); ++i) flying.updateFlyIn(1, i * 16, nullptr);
  EXPECT_FALSE(flying.flyingIn());
  EXPECT_FLOAT_EQ(flying.dim.x, 10);
  EXPECT_FLOAT_EQ(flying.dim.y, 55);
}

TEST(JigsawLayout, NothingLooseIsNothingToLayOut) {
  Strip s(2);
  s.solve(300, 200);
  s.level.putPuzzle(s.piece(2));
  ASSERT_EQ(s.entries(), 1u);
  s.level.shufflePuzzlePositions2();
  EXPECT_FLOAT_EQ(s.piece(1)->dim.x, 300);
}

namespace {

const char* kThree = R"(puzzles {
	st = 262, 134
	i = 3
	p1 {
		id = 1
		img = ""
		ddim = 0, 0
		sasiedzi = "2"
		dim = 300, 200
		active = 1
	}
	p2 {
		id = 2
		img = ""
		ddim = 100, 0
		sasiedzi = "1 3"
		dim = 400, 200
		active = 1
	}
	p3 {
		id = 3
		img = ""
		ddim = 200, 0
		sasiedzi = "2 9"
		dim = 10, 600
		active = 0
	}
	puzzlesAndGroups {
%s
	}
}
)";

std::string jigsawText(const std::string& arrangement) {
  std::string t = kThree;
  t.replace(t.find("%s"), 2, arrangement);
  return t;
}

std::string entry(int k, const std::string& body) {
  return "\t\tpog" + std::to_string(k) + " {\n" + body + "\t\t}\n";
}
std::string group(int k, const std::string& ids) {
  return entry(k, "\t\t\ttyp = \"GROUP\"\n\t\t\tgrupa = \"" + ids + "\"\n");
}
std::string single(int k, int id, int a) {
  return entry(k, "\t\t\ttyp = \"PUZZLE\"\n\t\t\tid = " + std::to_string(id) + "\n\t\t\ta = " + std::to_string(a) + "\n");
}

}  // namespace

TEST(JigsawFile, SaveAndLoadKeepGroupsOrderAndActivity) {
  TempDir dir;
  const std::string path = dir.file("puzzleLevel.dat");
  writeBytes(path, jigsawText("\t\ti = 2\n" + group(1, "2 1") + single(2, 3, 0)));
  auto l = loadPuzzleLevel(path, 0, false);
  ASSERT_EQ(describe(*l), "[2 1] 3");
  EXPECT_EQ(l->getPuzzleById(3)->active, 0);
  // Moved and saved, then read again: the same arrangement where it lay.
  l->puzzles.front()->setPosition(5, -7);
  l->getPuzzleById(3)->active = 1;
  ASSERT_TRUE(l->save(path));
  auto again = loadPuzzleLevel(path, 0, false);
  EXPECT_EQ(describe(*again), "[2 1] 3");
  EXPECT_EQ(again->getPuzzleById(3)->active, 1);
  EXPECT_FLOAT_EQ(again->getPuzzleById(1)->dim.x, 305);
  EXPECT_FLOAT_EQ(again->getPuzzleById(2)->dim.y, 193);
  EXPECT_EQ(again->saveText(), l->saveText());
  ASSERT_EQ(again->getPuzzleById(3)->neighbours.size(), 1u) << "the unknown neighbour 9 is skipped";
}

TEST(JigsawFile, DamagedArrangementsAreRepaired) {
  struct Case {
    const char* name;
    std::string arrangement;
    std::string expected;
  };
  const Case cases[] = {
      {"no entries at all: every piece loose", "\t\ti = 0\n", "1 2 3"},
      {"a missing piece is laid loose", "\t\ti = 1\n" + group(1, "1 2"), "[1 2] 3"},
      {"unknown ids are skipped", "\t\ti = 3\n" + single(1, 7, 1) + group(2, "1 8 2") + single(3, 3, 0), "[1 2] 3"},
      {"a piece listed twice lies once", "\t\ti = 3\n" + single(1, 1, 1) + group(2, "1 2") + single(3, 2, 1),
       "1 2 3"},
      {"a piece twice in one group", "\t\ti = 2\n" + group(1, "1 2 1") + single(2, 3, 0), "[1 2] 3"},
      {"an empty group is dropped", "\t\ti = 2\n" + group(1, "") + group(2, "3 1 2"), "[3 1 2]"},
      {"a huge count reads nothing", "\t\ti = 4000000000\n" + single(1, 1, 1), "1 2 3"},
  };
  TempDir dir;
  for (const auto& c : cases) {
    const std::string path = dir.file("puzzleLevel.dat");
    writeBytes(path, jigsawText(c.arrangement));
    testing::internal::CaptureStdout();
    auto l = loadPuzzleLevel(path, 0, false);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(describe(*l), c.expected) << c.name;
    expectWholeArrangement(*l);
  }
}

TEST(JigsawFile, RepeatedPieceIdsAndTheWholePictureInOneGroup) {
  TempDir dir;
  const std::string path = dir.file("puzzleLevel.dat");
  std::string t = jigsawText("\t\ti = 1\n" + group(1, "1 2 3"));
  writeBytes(path, t);
  auto whole = loadPuzzleLevel(path, 0, false);
  EXPECT_TRUE(whole->complete()) << "one group of every piece is done at once";
  // The third piece claims id 2 as well: it is left out.
  t.replace(t.find("id = 3"), 6, "id = 2");
  writeBytes(path, t);
  testing::internal::CaptureStdout();
  auto l = loadPuzzleLevel(path, 0, false);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("repeated"), std::string::npos);
  EXPECT_EQ(l->allPuzzles.size(), 2u);
  EXPECT_EQ(describe(*l), "[1 2]");
}

TEST(JigsawHover, OnlyOpaquePixelsOfAPieceCount) {
  plat::Pixmap pm(40, 40);
  pm.fill(0, 0, 0, 0);
  for (int y = 0; y < 40; ++y)
    for (int x = 20; x < 40; ++x) pm.at(x, y)[3] = 255;  // the right half only
  Puzzle p;
  p.active = 1;
  p.img = plat::Image::fromPixmap(pm);
  p.dim.x = 100;
  p.dim.y = 50;
  EXPECT_FALSE(p.covers(110, 60)) << "transparent half";
  EXPECT_TRUE(p.covers(125, 60));
  EXPECT_TRUE(p.covers(139, 89));
  EXPECT_FALSE(p.covers(140, 60)) << "past the image";
  p.active = 0;
  EXPECT_FALSE(p.covers(125, 60)) << "not collected";
}
