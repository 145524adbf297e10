// The jigsaw screen run headless on the fake clock: carrying pieces by click
// and by hold, the hover of the top piece, the notice when every piece is
// in, the win, the answers, and the demo player assembling a real jigsaw.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "TestUtil.h"
#include "app/Globals.h"
#include "campaign/Dogs.h"
#include "campaign/LevelManager.h"
#include "campaign/Profile.h"
#include "campaign/PuzzleLevel.h"
#include "core/FrameClock.h"
#include "fx/Flying.h"
#include "fx/Particle.h"
#include "gui/Font.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "gui/Theme.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "screens/JigsawScreen.h"
#include "screens/Options.h"
#include "screens/ScreenRunner.h"

namespace {

// 60 x 60 pieces; with leftHalfClear the left half is transparent.
plat::ImagePtr pieceImage(bool leftHalfClear = false) {
  plat::Pixmap pm(60, 60);
  pm.fill(180, 90, 40, 255);
  if (leftHalfClear)
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 30; ++x) pm.at(x, y)[3] = 0;
  return plat::Image::fromPixmap(pm);
}

struct JigsawScreenTest : ::testing::Test {
  TempDir dir;
  std::string oldUserDir, here;
  std::shared_ptr<Profile> profile = std::make_shared<Profile>();
  int frameNo = 0;
  int frameLimit = 1500;
  std::map<int, std::function<void()>> script;
  JigsawScreen& screen = jigsawScreen();

  void SetUp() override {
    here = plat::currentFolder();
    ASSERT_TRUE(plat::changeFolder(WOOFMERE_GAME_DIR));
    oldUserDir = userDir;
    userDir = dir.path();
    plat::PlatformConfig cfg;
    cfg.headless = true;
    cfg.audio = false;
    ASSERT_TRUE(plat::init(cfg));
    plat::useFakeClock(10000);
    plat::seedRandom(7);
    FrameTimer::global().oldTime = plat::millisecs();
    plat::input().reset();
    delta = 1;
    Mouse& m = mouse();
    m.cur = nullptr;
    m.x = m.y = m.px = m.py = 0;
    m.leftPressed = m.leftHolded = m._leftHolded = 0;
    screen.botPlays = false;
    screen.dressUp = JigsawDressUpHooks();
    screen.showNotice = nullptr;
    screen.setup();
    ASSERT_TRUE(screen.img && screen.sash && screen.gui);
    profile->name = "Ann";
    profile->levelNumber = 1;  // the piece list has no level 0: nothing is unlocked on entry
    setCurrentProfile(profile);
    plat::setFrameHook([this] {
      plat::advanceFakeClock(1000.0 / 60.0);
      ++frameNo;
      if (auto it = script.find(frameNo); it != script.end()) it->second();
      if (frameNo > frameLimit) throw std::runtime_error("the jigsaw screen never closed");
    });
  }
  void TearDown() override {
    plat::setFrameHook(nullptr);
    setCurrentProfile(nullptr);
    profileList() = ProfileList();
    levelManager() = LevelManager();
    dogCatalog() = DogCatalog();
    flyingPuzzleList.clear();
    clearParticles();
    userDir = oldUserDir;
    plat::gfx().setFont(nullptr);
    FontCache::clearCache();
    globalFonts().clear();
    globalThemes().clear();
    currentTheme() = nullptr;
    plat::shutdown();
    plat::changeFolder(here);
  }

  // Pieces 1..n of a strip (100 apart when solved), lying where given,
  // collected unless listed in notCollected.
  void makeJigsaw(const std::vector<std::pair<float, float>>& at, std::vector<int> notCollected = {},
                  int clearLeftOf = 0) {
    auto l = std::make_shared<PuzzleLevel>();
    l->stx = 262;
    l->sty = 134;
    const int n = int(at.size());
    for (int id = 1; id <= n; ++id) {
      auto p = std::make_shared<Puzzle>();
      p->id = id;
      p->dDim.x = float(100 * (id - 1));
      p->dim.x = at[size_t(id - 1)].first;
      p->dim.y = at[size_t(id - 1)].second;
      p->img = pieceImage(id == clearLeftOf);
      l->allPuzzles.push_back(p);
      l->puzzles.push_back(p);
      if (std::find(notCollected.begin(), notCollected.end(), id) == notCollected.end()) {
        p->active = 1;
        profile->activePuzzles.push_back(p);
      }
    }
    for (int id = 1; id <= n; ++id) {
      auto p = l->allPuzzles[size_t(id - 1)];
      if (id > 1) p->neighbours.push_back(l->allPuzzles[size_t(id - 2)]);
      if (id < n) p->neighbours.push_back(l->allPuzzles[size_t(id)]);
    }
    profile->puzzleLevel = l;
  }
  PuzzlePtr piece(int id) { return profile->puzzleLevel->getPuzzleById(id); }

  void press(int frame, float x, float y) {
    script[frame] = [x, y, old = script[frame]] {
      if (old) old();
      plat::input().moveMouse(x, y);
      plat::input().pressMouse(plat::MOUSE_LEFT);
    };
  }
  void release(int frame) {
    script[frame] = [old = script[frame]] {
      if (old) old();
      plat::input().releaseMouse(plat::MOUSE_LEFT);
    };
  }
  void moveTo(int frame, float x, float y) {
    script[frame] = [x, y, old = script[frame]] {
      if (old) old();
      plat::input().moveMouse(x, y);
    };
  }
  void at(int frame, std::function<void()> f) {
    script[frame] = [f, old = script[frame]] {
      if (old) old();
      f();
    };
  }
  // Another visit in the same test.
  void nextVisit() {
    frameNo = 0;
    script.clear();
    profile->activePuzzles.clear();
    profile->assembled = 0;
    plat::input().reset();
    mouse().leftHolded = mouse().leftPressed = 0;
  }
  // Leaves by the back button's action once the checks are done.
  void leaveAt(int frame) { at(frame, [this] { screen.goPlay(); }); }
};

}  // namespace

TEST_F(JigsawScreenTest, AClickCarriesUntilTheNextClickAndAHoldDragsUntilRelease) {
  // Piece 3 is not collected yet, so going back to play is allowed.
  makeJigsaw({{300, 200}, {600, 400}, {50, 600}}, {3});
  // Frame 30: the screen has faded in. A short click lifts piece 1.
  press(30, 320, 220);
  release(31);
  for (int f = 32; f <= 50; ++f) moveTo(f, 320 + float(f - 31) * 5, 220 + float(f - 31) * 2);
  at(52, [this] {
    EXPECT_EQ(screen.click, piece(1)) << "a released click leaves the piece on the cursor";
    EXPECT_EQ(screen.clicked, 1);
    EXPECT_FLOAT_EQ(piece(1)->dim.x, 395);
    EXPECT_FLOAT_EQ(piece(1)->dim.y, 238);
  });
  press(53, 415, 258);
  release(54);
  at(56, [this] {
    EXPECT_FALSE(screen.click) << "the next click drops it";
    EXPECT_FLOAT_EQ(piece(1)->dim.x, 395);
    // Each drop is saved with the profile.
    auto saved = loadPuzzleLevel(profile->folder() + "puzzleLevel.dat", 0, false);
    ASSERT_TRUE(saved->getPuzzleById(1));
    EXPECT_FLOAT_EQ(saved->getPuzzleById(1)->dim.x, 395);
  });
  // A press held past 200 ms drags piece 2 while held.
  press(60, 620, 420);
  for (int f = 61; f <= 80; ++f) moveTo(f, 620 + float(f - 60) * 4, 420);
  at(76, [this] {
    EXPECT_EQ(screen.click, piece(2));
    EXPECT_EQ(screen.holded, 1);
  });
  release(81);
  at(83, [this] {
    EXPECT_FALSE(screen.click) << "letting go drops it";
    EXPECT_FLOAT_EQ(piece(2)->dim.x, 680);
  });
  leaveAt(90);
  EXPECT_EQ(runScreen(screen), Command::PlayLevel);
  EXPECT_EQ(profile->gameType, "PUZZLE");
}

TEST_F(JigsawScreenTest, ThePieceDrawnOnTopTakesThePressUnlessItIsClearThere) {
  struct Case {
    float x;
    int lifted;
  };
  // Piece 2 lies over piece 1, its left half transparent: at x 335 the
  // mouse is over 1 only, at 365 over both.
  for (const Case& c : {Case{365, 2}, Case{335, 1}, Case{310, 1}}) {
    nextVisit();
    makeJigsaw({{300, 200}, {330, 200}, {50, 600}}, {3}, 2);
    press(30, c.x, 220);
    at(31, [this, c] {
      EXPECT_EQ(screen.click, piece(c.lifted)) << "press at " << c.x;
      EXPECT_EQ(screen.level->puzzles.back(), piece(c.lifted)) << "lifted to the top";
    });
    release(32);
    leaveAt(40);
    runScreen(screen);
  }
}

TEST_F(JigsawScreenTest, WithEveryPieceInBackShowsTheNoticeAndTheScreenStays) {
  makeJigsaw({{300, 200}, {600, 400}});
  int notices = 0;
  screen.showNotice = [&notices](const std::string& text) {
    EXPECT_NE(text.find("Finish"), std::string::npos) << text;
    ++notices;
  };
  at(40, [this] {
    auto back = screen.gui->getItem("back");
    ASSERT_TRUE(back && back->dim);
    const float x = back->dim->x1 + (back->dim->x2 - back->dim->x1) / 2;
    const float y = back->dim->y1 + (back->dim->y2 - back->dim->y1) / 2;
    plat::input().moveMouse(x, y);
    plat::input().pressMouse(plat::MOUSE_LEFT);
  });
  release(41);
  // Still here long after: the only way on is the finished picture.
  at(120, [this, &notices] {
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(screen.finished());
    screen.cheatFinish();
  });
  EXPECT_EQ(runScreen(screen), Command::DressUp);
  EXPECT_EQ(profile->assembled, 1);
}

TEST_F(JigsawScreenTest, AJigsawAlreadyWholeWinsAtOnceAndLevel13AnswersStory) {
  for (int levelNumber : {12, 13}) {
    nextVisit();
    makeJigsaw({{300, 200}, {400, 200}, {500, 200}});
    auto l = profile->puzzleLevel;
    l->putPuzzle(piece(2));
    ASSERT_TRUE(l->complete());
    profile->levelNumber = levelNumber;
    float dressed = 0;
    screen.dressUp.pieceLanded = [&dressed](float share) { dressed += share; };
    const Command answer = runScreen(screen);
    EXPECT_EQ(answer, levelNumber == 13 ? Command::Story : Command::DressUp);
    EXPECT_NEAR(dressed, 1, 1e-5) << "every piece reached the dog";
    EXPECT_EQ(profile->assembled, 1);
    // The finished picture is saved whole, should the game end right here.
    auto saved = loadPuzzleLevel(profile->folder() + "puzzleLevel.dat", 0, false);
    EXPECT_TRUE(saved->complete());
  }
}

TEST_F(JigsawScreenTest, TheDemoPlayerAssemblesTheFirstStagesJigsaw) {
  levelManager().setup();
  dogCatalog().setup();
  ASSERT_TRUE(JigsawScreen::startAtStageEnd(*profile, 1));
  EXPECT_EQ(profile->levelNumber, 13);
  EXPECT_EQ(profile->countActivePuzzles(), 9);
  ASSERT_EQ(profile->puzzleLevel->allPuzzles.size(), 9u);
  screen.botPlays = true;
  frameLimit = 4000;
  EXPECT_EQ(runScreen(screen), Command::Story) << "level 13 goes on to the story";
  EXPECT_TRUE(profile->puzzleLevel->complete());
  EXPECT_EQ(profile->assembled, 1);
  // No piece was left anywhere but with its neighbours.
  for (const auto& p : profile->puzzleLevel->allPuzzles)
    for (const auto& w : p->neighbours) {
      auto q = w.lock();
      EXPECT_FLOAT_EQ(p->dim.x - q->dim.x, p->dDim.x - q->dDim.x);
      EXPECT_FLOAT_EQ(p->dim.y - q->dim.y, p->dDim.y - q->dDim.y);
    }
  testing::internal::CaptureStdout();
  EXPECT_FALSE(JigsawScreen::startAtStageEnd(*profile, 99));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("no stage 99"), std::string::npos);
}

TEST_F(JigsawScreenTest, TheDemoPlayerUncoversAPieceHiddenUnderTheAssembledPart) {
  // 1 and 2 lie joined at their place; 3 lies right under 2, out of sight.
  makeJigsaw({{262, 134}, {362, 134}, {362, 134}});
  auto l = profile->puzzleLevel;
  l->putPuzzle(piece(2));
  ASSERT_EQ(l->puzzles.size(), 2u);
  l->bringToTop(l->puzzles.front()->isGroup() ? l->puzzles.front() : l->puzzles.back());
  screen.botPlays = true;
  EXPECT_EQ(runScreen(screen), Command::DressUp);
  EXPECT_TRUE(l->complete());
}
