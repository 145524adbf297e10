// The shipped stories, tutorial tips and credits, read from the built game
// folder with the game's own readers: every reference must land on a real
// picture or text line, since a wrong one only shows up on screen, deep in a
// campaign, as a missing picture or "(BEYOND TEXT ARRAY LENGTH!)".
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "TestUtil.h"
#include "data/Txt.h"
#include "data/DataFile.h"
#include "platform/Pixmap.h"

namespace {

namespace fs = std::filesystem;

class ShippedContent : public ::testing::Test {
 public:
  void SetUp() override {
    old_ = fs::current_path();
    fs::current_path(WOOFMERE_GAME_DIR);
  }
  void TearDown() override { fs::current_path(old_); }

  static int num(const DataFile& f, const std::string& key, int index = 0) {
    return static_cast<int>(f.getFloat(key, index));
  }

 private:
  fs::path old_;
};

// Full-screen pictures are loaded masked with pure green: one such pixel
// would be a hole in the picture.
void expectFullScreenWithoutMaskColour(const std::string& path) {
  SCOPED_TRACE(path);
  const auto pm = plat::loadPixmap(path);
  ASSERT_TRUE(pm.has_value());
  EXPECT_EQ(pm->width, 1024);
  EXPECT_EQ(pm->height, 768);
  int green = 0;
  for (int y = 0; y < pm->height; ++y)
    for (int x = 0; x < pm->width; ++x) green += pm->rgbaAt(x, y) == 0x00FF00FFu;
  EXPECT_EQ(green, 0);
}

TEST_F(ShippedContent, StoriesShowExistingPicturesAndUseEveryBubbleLineOnce) {
  const TextFile lines = loadTxt("txt/story-comic.txt");
  ASSERT_GT(lines.lines(), 0);
  const struct {
    int story;
    const char* atEnd;
  } stories[] = {{1, "UBIERANIE"}, {2, "MAIN-MENU"}, {3, "UBIERANIE"}};
  std::multiset<int> used;
  for (const auto& s : stories) {
    SCOPED_TRACE("story " + std::to_string(s.story));
    const auto f = loadDataFile("data/story-" + std::to_string(s.story) + ".dat");
    EXPECT_EQ(f->getString("story::atEnd"), s.atEnd);
    const int pictures = num(*f, "story::i");
    ASSERT_GE(pictures, 1);
    for (int p = 1; p <= pictures; ++p) {
      const std::string pic = "story::story" + std::to_string(p) + "::";
      expectFullScreenWithoutMaskColour(f->getString(pic + "gfx"));
      const int texts = num(*f, pic + "texts");
      for (int t = 1; t <= texts; ++t) {
        const std::string b = pic + "txt" + std::to_string(t) + "::";
        SCOPED_TRACE(b);
        const int line = num(*f, b + "text");
        EXPECT_GE(line, 1);
        EXPECT_LE(line, lines.lines());
        used.insert(line);
        const int type = num(*f, b + "typKomiksu");
        EXPECT_TRUE(type == 0 || type == 1) << type;
        // The frame pieces reach 12 px beyond the box: the whole bubble
        // must stay on the canvas.
        const int x = num(*f, b + "dim", 0), y = num(*f, b + "dim", 1);
        const int w = num(*f, b + "dim", 2), h = num(*f, b + "dim", 3);
        EXPECT_GE(x, 12);
        EXPECT_GE(y, 12);
        EXPECT_LE(x + w, 1024 - 12);
        EXPECT_LE(y + h, 768 - 12);
        EXPECT_GE(h, 19) << "room for one line of the 16 pt font";
        // The tail starts on the bubble's edge.
        const int tailX = num(*f, b + "dziubek", 0), tailY = num(*f, b + "dziubek", 1);
        EXPECT_TRUE(tailX >= x && tailX <= x + w) << tailX;
        EXPECT_TRUE(tailY == y || tailY == y + h) << tailY;
      }
    }
  }
  for (int line = 1; line <= lines.lines(); ++line) EXPECT_EQ(used.count(line), 1u) << "line " << line;
  expectFullScreenWithoutMaskColour("gfx/gui/credits/back.jpg");
}

TEST_F(ShippedContent, TutorialTipsUseOnlyKnownKeywordsAndExistingTexts) {
  // An unknown keyword never fails loudly: a start condition never holds,
  // an action never ends, an erase condition never closes the tip.
  const std::set<std::string> conditions = {
      "FADE",  "TIP-EXECUTED", "MATCHED",   "ANY-BONUS", "BONUS",           "BONUS-TYPE",
      "CHAIN", "MATCH",        "CHAIN-BROKE", "LEVEL",   "GAME-TYPE",       "IS-CHIP",
      "PUZZLE-COLLECTED", "ALL-PUZZLES", "ALL-PUZZLE-COLLECTED", "TIMED", "ACTIVEPOWER-UP"};
  const std::set<std::string> actions = {"WAIT",  "SHOW-ME",      "HIDE-ME",    "UNLOCK-GUI",
                                         "ARROW", "DOUBLE-ARROW", "START-HINT", "LIGHT-UP"};
  const std::set<std::string> erases = {"MOUSE", "MATCHED"};
  const std::set<std::string> positions = {"POSITION", "AUTOBONUS", "AUTOBONUS-TYPE", "AUTOCHAIN", "AUTOPUZZLE"};
  const auto firstWord = [](const std::string& s) { return s.substr(0, s.find(' ')); };

  const auto f = loadDataFile("data/tutorial.dat");
  const TextFile texts = loadTxt(f->getString("tutorial::txtFile"));
  const int tips = num(*f, "tutorial::i");
  EXPECT_EQ(tips, 21);
  std::set<std::string> ids;
  for (int k = 1; k <= tips; ++k) {
    const std::string t = "tutorial::tut" + std::to_string(k) + "::";
    const std::string id = f->getString(t + "id");
    SCOPED_TRACE(id);
    EXPECT_TRUE(ids.insert(id).second) << "duplicate id";
    for (const char* key : {"title", "txt"}) {
      EXPECT_GE(num(*f, t + key), 1);
      EXPECT_LE(num(*f, t + key), texts.lines());
    }
    EXPECT_TRUE(std::set<std::string>({"MAIN-GAME", "PUZZLE", "UBIERANIE"}).count(f->getString(t + "screen")));
    EXPECT_TRUE(std::set<std::string>({"SMALL", "NORMAL", "CHAIN", "GROUP"}).count(f->getString(t + "back")));
    EXPECT_TRUE(positions.count(firstWord(f->getString(t + "pos"))));

    const struct {
      const char* count;
      const char* item;
      const std::set<std::string>& known;
    } lists[] = {{"conds", "condition", conditions}, {"actions", "action", actions},
                 {"eraseConds", "eraseCondition", erases}};
    for (const auto& l : lists) {
      const int n = num(*f, t + l.count);
      for (int j = 1; j <= n; ++j) {
        const std::string v = f->getString(t + l.item + std::to_string(j));
        EXPECT_TRUE(l.known.count(firstWord(v))) << l.item << j << " = \"" << v << "\"";
        // The board flash never ends: anything after it would never run.
        if (firstWord(v) == "LIGHT-UP") {
          EXPECT_EQ(j, n);
        }
      }
    }
    EXPECT_GE(num(*f, t + "eraseConds"), 1) << "a tip without one closes before it is seen";
  }
}

TEST_F(ShippedContent, CreditMarkersFrameTheirText) {
  // The reader drops a marked line's first and last character, so a marker
  // must close its own line, and a stray carriage return would eat it.
  const std::string raw = readBytes("txt/eng/credits.txt");
  EXPECT_EQ(raw.find('\r'), std::string::npos);
  const TextFile lines = loadTxt("txt/credits.txt");
  ASSERT_GT(lines.lines(), 0);
  EXPECT_EQ(lines.txt.front(), "$Woofmere$");
  for (const std::string& l : lines.txt) {
    if (l.empty() || (l[0] != '#' && l[0] != '$')) continue;
    EXPECT_GE(l.size(), 3u) << l;
    EXPECT_EQ(l.back(), l.front()) << l;
  }
}

}  // namespace
