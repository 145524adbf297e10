// The credits roll: its line markers, the column's layout and scroll, how a
// visit ends, and the credits opened from the options.
#include <gtest/gtest.h>

#include <filesystem>

#include "ScreenFixture.h"
#include "TestUtil.h"
#include "core/StartState.h"
#include "gui/Gui.h"
#include "screens/CreditsScreen.h"
#include "screens/Options.h"
#include "screens/EndOfGameScreen.h"
#include "screens/ScreenRunner.h"

TEST(CreditLines, MarkersPickTheSizeAndLoseTheirFirstAndLastCharacter) {
  struct Case {
    std::string line;
    std::string text;
    int size;
  } cases[] = {
      {"Plain line", "Plain line", 0},
      {" ", " ", 0},  // a gap in the column
      {"#Team#", "Team", 1},
      {"$Title$", "Title", 2},
      {"#$Both$#", "Both", 2},
      {"#X", "", 1},
      {"#", "", 1},
      {"$", "", 2},
      {"#$", "", 1},
      {"#Team\r", "Team", 1},
  };
  for (const auto& c : cases) {
    const auto out = readCreditLines({c.line});
    ASSERT_EQ(out.size(), 1u) << c.line;
    EXPECT_EQ(out[0].text, c.text) << c.line;
    EXPECT_EQ(out[0].size, c.size) << c.line;
  }
  EXPECT_TRUE(readCreditLines({"", ""}).empty()) << "empty lines are dropped";
  EXPECT_EQ(readCreditLines({"a", "", "b"}).size(), 2u);
}

namespace {

class CreditsTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    options() = Options();
    oldUserDir = userDir;
    userDir = dir.path();  // the options are saved when they close
    std::filesystem::create_directories(dir.file("Data"));
    credits = std::make_unique<CreditsScreen>();
    credits->setup();
    ASSERT_TRUE(credits->background);
    ASSERT_TRUE(credits->fonts[0] && credits->fonts[1] && credits->fonts[2]);
    // Drawing the full-screen picture every frame is the software
    // renderer's slowest work and changes nothing these tests look at.
    credits->background = nullptr;
  }
  void TearDown() override {
    credits.reset();
    options() = Options();
    userDir = oldUserDir;
    ScreenFixture::TearDown();
  }
  TempDir dir;
  std::string oldUserDir;
  std::unique_ptr<CreditsScreen> credits;
};

}  // namespace

TEST_F(CreditsTest, ColumnStacksLinesByTheirFontAndComesRoundAgain) {
  CreditsScreen& c = *credits;
  c.lines = readCreditLines({"$Woofmere$", "#Made by#", "The team", "#X"});
  const float h[3] = {c.fonts[0]->height(), c.fonts[1]->height(), c.fonts[2]->height()};
  EXPECT_LT(h[0], h[1]);
  EXPECT_LT(h[1], h[2]);
  const std::vector<float> tops = c.linePositions(768);
  const std::vector<float> want = {768, 768 + h[2] + 2, 768 + h[2] + h[1] + 4, 768 + h[2] + h[1] + h[0] + 6};
  ASSERT_EQ(tops.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_FLOAT_EQ(tops[i], want[i]) << i;
  EXPECT_FLOAT_EQ(c.columnHeight(), h[2] + 2 * h[1] + h[0] + 8) << "an empty heading keeps its line";

  // 60 units a second; once the whole column has left the top it enters
  // again from below.
  c.prepare();
  c.update();
  EXPECT_FLOAT_EQ(c.y, 767);
  int frames = 1;
  while (c.y < 790 && frames < 5000) {
    c.update();
    ++frames;
  }
  EXPECT_FLOAT_EQ(c.y, 800);
  EXPECT_NEAR(frames, 768 + c.columnHeight(), 2);

  // With no lines at all only the picture shows, and the empty column
  // still comes round.
  c.lines.clear();
  c.prepare();
  for (int i = 0; i < 769; ++i) c.update();
  EXPECT_FLOAT_EQ(c.y, 800);
}

TEST_F(CreditsTest, AClickOrKeyFadesTheRollOutAndTheNextVisitStartsAgain) {
  struct Case {
    const char* name;
    std::function<void(int)> dismiss;
  } cases[] = {
      {"click", [this](int f) { clickAt(f, 512, 384); }},
      {"Enter", [this](int f) { keyAt(f, plat::KEY_ENTER); }},
      {"Space", [this](int f) { keyAt(f, plat::KEY_SPACE); }},
      {"Escape", [this](int f) { keyAt(f, plat::KEY_ESCAPE); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frameNo = 0;
    script.clear();
    c.dismiss(25);
    runScreen(*credits);
    EXPECT_EQ(credits->alpha, 0);
    EXPECT_NEAR(frameNo, 47, 2) << "about 20 frames of fade-out after the dismissal";
    EXPECT_LT(credits->y, 768 - 40) << "the column scrolled meanwhile";
  }
  // A click during the fade-in turns it round at once.
  frameNo = 0;
  script.clear();
  at(5, [&] {
    EXPECT_EQ(credits->y, 763) << "each visit starts from the bottom";
    EXPECT_GT(credits->alpha, 0);
  });
  clickAt(5, 512, 384);
  runScreen(*credits);
  EXPECT_LT(frameNo, 15);
}

TEST_F(CreditsTest, OptionsCreditsButtonRollsTheCreditsOverTheOverlay) {
  Options& o = options();
  o.setup();
  credits->setup();  // puts the roll behind the button
  Screen below;
  int creditFrames = 0;
  auto button = [&](const char* id) {
    auto b = o.gui->getItem(id);
    EXPECT_TRUE(b && b->dim) << id;
    return std::pair{(b->dim->x1 + b->dim->x2) / 2, (b->dim->y1 + b->dim->y2) / 2};
  };
  const auto [cx, cy] = button("credits");
  const auto [ox, oy] = button("ok");
  clickAt(30, cx, cy);
  // The roll is up: count its frames, then dismiss it.
  for (int f = 40; f < 70; ++f) at(f, [&] { creditFrames += credits->alpha > 0; });
  clickAt(70, 512, 700);
  clickAt(110, ox, oy);
  EXPECT_EQ(runScreen(o, 0, &below), Command::None);
  EXPECT_EQ(creditFrames, 30);
  EXPECT_EQ(credits->alpha, 0);
  EXPECT_LT(frameNo, 150) << "back in the options, closed with OK";
}

TEST_F(CreditsTest, EndOfGameRollsInTheDisplayFontAndTheDemoPlayerMovesOn) {
  EndOfGameScreen end;
  end.setup();
  ASSERT_TRUE(end.fonts[0]);
  EXPECT_NE(end.fonts[0], credits->fonts[0]);
  EXPECT_EQ(end.lines.size(), credits->lines.size());
  end.background = nullptr;
  end.demo = true;
  at(100, [&] { EXPECT_EQ(end.dAlpha, 1) << "the credits are shown a while"; });
  at(101, [] { plat::advanceFakeClock(8000); });
  runScreen(end);
  EXPECT_LT(frameNo, 130);
}
