// The win and lose summaries, run headless on the fake clock over a stand-in
// play screen, with the mouse scripted frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include "screens/ScreenRunner.h"
#include "TestUtil.h"
#include "core/Canvas.h"
#include "app/Globals.h"
#include "screens/Options.h"
#include "screens/Screen.h"
#include "board/Level.h"
#include "board/PowerUp.h"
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
#include "screens/LoseScreen.h"
#include "screens/PlayScreen.h"
#include "campaign/Profile.h"
#include "campaign/PuzzleLevel.h"
#include "screens/WinScreen.h"

namespace {

// Stands for the play screen: a plain meadow-green field.
struct PlainPlayScreen : Screen {
  // Counted so a test can check that the play screen went on being drawn under the summary. The
  // won timed level expects more than 400 draws by the time its OK click lands at frame 400.
  int draws = 0;
  // The blend, alpha, scale and rotation are all set before the fill, because the graphics state
  // is shared with whatever drew last. The colour is left white afterwards.
  void draw() override {
    ++draws;
    auto& g = plat::gfx();
    g.setBlend(plat::Blend::Alpha);
    g.setAlpha(1);
    g.setScale(1, 1);
    g.setRotation(0);
    g.setColour(104, 150, 84);
    g.drawRect(0, 0, 1024, 768);
    g.setColour(255, 255, 255);
  }
};

// Sets up a headless platform in the game folder, with the user folder in a temporary directory, a
// fake clock and a fixed random seed. The frame hook then drives each run: it steps the clock,
// counts frames and plays the scripted input keyed by frame number.
struct SummaryTest : ::testing::Test {
  TempDir dir;
  // The user folder and working folder that were current before SetUp, put back by TearDown.
  std::string oldUserDir, here;
  PlainPlayScreen below;
  std::shared_ptr<Level> level = std::make_shared<Level>();
  std::shared_ptr<Profile> profile = std::make_shared<Profile>();
  // Counted by the frame hook from 1. Tests that run a screen twice reset it to 0 so that their
  // script keys line up again.
  int frameNo = 0;
  int oldDesktopW = 0, oldDesktopH = 0;
  // One action per frame number. clickAt and clickItem each take two consecutive frames and
  // overwrite whatever was there; screenshot keeps the earlier action and runs it first.
  std::map<int, std::function<void()>> script;
  // Runs before that frame's scripted action.
  std::function<void()> everyFrame;

  void SetUp() override {
    here = plat::currentFolder();
    // Relative asset paths such as data/powerUps.dat are resolved from the game folder.
    ASSERT_TRUE(plat::changeFolder(WOOFMERE_GAME_DIR));
    oldUserDir = userDir;
    userDir = dir.path();
    plat::PlatformConfig cfg;
    cfg.headless = true;
    cfg.audio = false;
    ASSERT_TRUE(plat::init(cfg));
    // The fake clock starts at 10000 ms, and the frame timer is set to that same time so the first
    // frame does not measure its step from an unrelated time.
    plat::useFakeClock(10000);
    plat::seedRandom(7);
    FrameTimer::global().oldTime = plat::millisecs();
    plat::input().reset();
    oldDesktopW = desktopWidth;
    oldDesktopH = desktopHeight;
    options().playScreenPtr = &below;
    delta = 1;
    Mouse& m = mouse();
    // Clears the pointer, position and button flags that an earlier test's clicks may have left
    // set.
    m.cur = nullptr;
    m.x = m.y = m.px = m.py = 0;
    m.leftPressed = m.leftHolded = m._leftHolded = 0;
    setupFireWorks();
    // The screens live for the whole run: nothing of an earlier test's
    // visit may be mistaken for this one's.
    winScreen().state = SummaryState::None;
    winScreen().lines.clear();
    winScreen().showCount = 0;
    loseScreen().alpha = loseScreen().dAlpha = 0;
    // The screens are set up again only after their visit state has been cleared above.
    winScreen().setup();
    loseScreen().setup();
    ASSERT_TRUE(winScreen().img && winScreen().gui && winScreen().titlefont);
    ASSERT_TRUE(loseScreen().img && loseScreen().gui && loseScreen().font);

    // Starting totals used in the expected sums, for example a score of 100 + 1200 + 75 * 5 =
    // 1675.
    profile->name = "Ann";
    profile->score = 100;
    profile->puzzles = 1;
    // A jigsaw of six pieces, two of them unlocked.
    profile->puzzleLevel = std::make_shared<PuzzleLevel>();
    // Ids 1 to 6, of which 1 and 2 are active. With the level's 2 puzzles this leaves 6 - 2 - 2 =
    // 2 to go.
    for (int id = 1; id <= 6; ++id) {
      auto p = std::make_shared<Puzzle>();
      p->id = id;
      p->active = id <= 2;
      profile->puzzleLevel->allPuzzles.push_back(p);
      if (id <= 2) profile->activePuzzles.push_back(p);
    }
    setCurrentProfile(profile);
    // A timeLimit of 75 is shown as 01:15 left and earns a bonus of 375, which gives a level score
    // of 1575.
    level->score = 1200;
    level->tilesCount = 14;
    level->highestMatch = 5;
    level->timeLimit = 75;
    level->maxTime = 120;
    level->puzzles = 2;
    // The summary reads its level through this lambda, so every test sees the fixture's level.
    profilePlayScreen().level = [this] { return level; };

    // Each frame is 1000/60 ms, so a 400 ms gap is 24 frames and 4 s is 240 frames.
    plat::setFrameHook([this] {
      plat::advanceFakeClock(1000.0 / 60.0);
      ++frameNo;
      if (everyFrame) everyFrame();
      if (auto it = script.find(frameNo); it != script.end()) it->second();
      // A screen that never closes fails the test here instead of hanging it.
      if (frameNo > 2000) throw std::runtime_error("the summary never closed");
    });
  }
  // Puts back every global that SetUp or a test changed. The frame hook goes first because it
  // captures this fixture.
  void TearDown() override {
    plat::setFrameHook(nullptr);
    setCurrentProfile(nullptr);
    profileList() = ProfileList();
    profilePlayScreen() = ProfilePlayScreen();
    options() = Options();
    desktopWidth = oldDesktopW;
    desktopHeight = oldDesktopH;
    fireWorkList.clear();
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

  // Frames are only drawn into pixels with a display; the software
  // renderer is slow in debug builds, so only the pictures open one.
  void openDisplay() {
    // A 1024 by 768 window, not full screen. playScreenPtr is set again once the screen is open.
    desktopWidth = 1024;
    desktopHeight = 768;
    options().fullScreen = 0;
    options().openScreen();
    options().playScreenPtr = &below;
  }
  // Midpoint of the item's box. A missing item records a failure. A missing item or a missing box
  // gives (0, 0), the top-left corner.
  static std::pair<float, float> centreOf(Gui& gui, const std::string& id) {
    auto item = gui.getItem(id);
    EXPECT_TRUE(item) << id;
    if (!item || !item->dim) return {0, 0};
    const Rect& d = *item->dim;
    return {d.x1 + (d.x2 - d.x1) / 2, d.y1 + (d.y2 - d.y1) / 2};
  }
  // Presses at the given frame and releases one frame later.
  void clickAt(int frame, float x, float y) {
    script[frame] = [x, y] {
      auto& in = plat::input();
      in.moveMouse(x, y);
      in.pressMouse(plat::MOUSE_LEFT);
    };
    script[frame + 1] = [] { plat::input().releaseMouse(plat::MOUSE_LEFT); };
  }
  // gui is captured by reference; the summary screens live for the whole run.
  void clickItem(int frame, Gui& gui, const std::string& id) {
    // Looked up when the frame comes: the layout may be loaded later.
    script[frame] = [&gui, id] {
      auto [x, y] = centreOf(gui, id);
      plat::input().moveMouse(x, y);
      plat::input().pressMouse(plat::MOUSE_LEFT);
    };
    script[frame + 1] = [] { plat::input().releaseMouse(plat::MOUSE_LEFT); };
  }
  // script[frame] is read before it is replaced, so a click scheduled for the same frame still
  // happens before the picture is saved.
  void screenshot(int frame, const std::string& name) {
    script[frame] = [name, old = script[frame]] {
      if (old) old();
      const auto out = std::filesystem::path(WOOFMERE_GAME_DIR).parent_path() / "test-output";
      std::filesystem::create_directories(out);
      EXPECT_TRUE(plat::savePng((out / name).string(), plat::gfx().readBackBuffer()));
    };
  }
};

}  // namespace

// TIMED mode: the time bonus is 5 points per second left.
TEST_F(SummaryTest, WonTimedLevelIsCreditedOnceAndRevealedLineByLine) {
  WinScreen& w = winScreen();
  profile->gameMode = "TIMED";
  // When each line appeared, by frame.
  std::vector<int> revealedAt;
  // A while loop rather than an if, so that several lines appearing in one frame each get that
  // frame number.
  everyFrame = [&] {
    while (int(revealedAt.size()) < w.showCount) revealedAt.push_back(frameNo);
  };
  // Press OK well after every line is in.
  clickItem(400, *w.gui, "OK");
  EXPECT_EQ(runScreen(w), Command::None);

  // 100 + 1200 + 375 = 1675.
  EXPECT_EQ(profile->score, 100 + 1200 + 75 * 5);
  EXPECT_EQ(profile->puzzles, 3);
  // Six puzzles in all, minus the 2 already active, minus the 2 this level won.
  EXPECT_EQ(w.puzzlesToGo, 6 - 2 - 2);
  std::vector<std::pair<std::string, std::string>> got;
  for (auto& l : w.lines) got.emplace_back(l->txt, l->data);
  // Level score 1200 + 375 = 1575; total 100 + 1575 = 1675.
  const std::vector<std::pair<std::string, std::string>> want = {
      {w.txtScore, "1200"},       {w.txtTiles, "14"},         {w.txtTimeLeft, "01:15"}, {w.txtTimeBonus, "375"},
      {w.txtBiggestMatch, "5"},   {w.txtLevelScore, "1575"},  {w.txtTotalScore, "1675"}, {w.txtPuzzles, "2"}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(w.txtComp, "Level complete!");
  // The lines come one every 400 ms (24 frames), the first 500 ms after the
  // panel has landed.
  ASSERT_EQ(revealedAt.size(), 8u);
  // 400 ms is 24 frames at 60 fps; rounding can stretch a gap to 25.
  for (size_t i = 1; i < revealedAt.size(); ++i) {
    EXPECT_GE(revealedAt[i] - revealedAt[i - 1], 24) << i;
    EXPECT_LE(revealedAt[i] - revealedAt[i - 1], 25) << i;
  }
  EXPECT_LT(revealedAt.back(), 400);
  EXPECT_GT(below.draws, 400) << "the play screen is drawn below every frame";
  EXPECT_EQ(w.fade, 0);
  EXPECT_FALSE(fireWorkList.empty()) << "fireworks went up";

  // A second win credits only its own level.
  script.clear();
  // Reset so that the new script's frame numbers count from this run.
  frameNo = 0;
  clickAt(5, 512, 300);  // skip the entrance
  clickItem(60, *w.gui, "OK");
  runScreen(w);
  // Only the second level's 1575 is added: 1675 + 1575 = 3250, and puzzles go 3 + 2 = 5.
  EXPECT_EQ(profile->score, 1675 + 1575);
  EXPECT_EQ(profile->puzzles, 5);
}

TEST_F(SummaryTest, RelaxedLevelGetsTheFullTimeBonusAndAClickSkipsTheEntrance) {
  WinScreen& w = winScreen();
  profile->gameMode = "RELAXED";
  // With all 120 s counted, the bonus is 120 * 5 = 600 and the level score 1200 + 600 = 1800.
  level->timeLimit = level->maxTime = 120;
  int shownAfterClick = -1;
  SummaryState stateAfterClick = SummaryState::None;
  // The click at frame 10 shows all six lines at once; frame 12 records what it left.
  clickAt(10, 512, 300);
  script[12] = [&] {
    shownAfterClick = w.showCount;
    stateAfterClick = w.state;
  };
  clickItem(40, *w.gui, "OK");
  runScreen(w);
  EXPECT_EQ(shownAfterClick, 6);
  EXPECT_EQ(stateAfterClick, SummaryState::Waiting);
  ASSERT_EQ(w.lines.size(), 6u);
  EXPECT_EQ(w.getTimeBonus(), 600);
  EXPECT_EQ(w.lines[3]->txt, w.txtLevelScore);
  EXPECT_EQ(w.lines[3]->data, "1800");
  for (auto& l : w.lines) EXPECT_NE(l->txt, w.txtTimeLeft) << "no time line in relaxed play";
  // Rows 1 to 5 step down 40 pixels from 230.
  const float ys[] = {230, 270, 310, 350, 390};
  for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(w.getDataY(i), ys[i - 1]);
}

// The fixture still holds its profile, so the test can check that its score of 100 stayed as it
// was.
TEST_F(SummaryTest, WinWithoutAProfileCreditsNothingAndStillEnds) {
  setCurrentProfile(nullptr);
  WinScreen& w = winScreen();
  clickAt(5, 512, 300);
  clickItem(50, *w.gui, "OK");
  EXPECT_EQ(runScreen(w), Command::None);
  EXPECT_TRUE(w.lines.empty());
  EXPECT_EQ(profile->score, 100);
}

// Each case releases its button at frame 41. framesAfter counts the frames the screen still ran
// after that, while the panel faded out.
TEST_F(SummaryTest, LoseSummaryAnswersByItsButtonsOnceFadedAway) {
  LoseScreen& l = loseScreen();
  EXPECT_EQ(l.txtInfo, "Time is up!");
  struct Case {
    const char* button;
    Command answer;
  };
  for (const Case c : {Case{"RESTART", Command::RestartLevel}, Case{"MAINMENU", Command::MainMenu}}) {
    SCOPED_TRACE(c.button);
    script.clear();
    frameNo = 0;
    clickItem(40, *l.gui, c.button);
    int framesAfter = 0;
    everyFrame = [&] {
      if (frameNo > 41) ++framesAfter;
    };
    EXPECT_EQ(runScreen(l), c.answer);
    EXPECT_EQ(l.alpha, 0) << "answered before the panel faded away";
    // At least 15 frames of fade-out pass before the answer comes back.
    EXPECT_GE(framesAfter, 15);
    everyFrame = nullptr;
  }
}

// No input is scripted: the demo presses the buttons itself.
TEST_F(SummaryTest, TheDemoPlayerGoesOnByItselfOnceTheResultsHaveStood) {
  WinScreen& w = winScreen();
  LoseScreen& l = loseScreen();
  w.demo = l.demo = true;
  int readyAt = -1;
  everyFrame = [&] {
    if (readyAt < 0 && w.state == SummaryState::Waiting) readyAt = frameNo;
  };
  EXPECT_EQ(runScreen(w), Command::None);
  ASSERT_GE(readyAt, 0) << "the results were never all shown";
  // 4 s at 60 frames per second.
  EXPECT_GE(frameNo - readyAt, 4 * 60) << "pressed before the results had stood";
  everyFrame = nullptr;
  frameNo = 0;
  EXPECT_EQ(runScreen(l), Command::RestartLevel);
  w.demo = l.demo = false;
}

// Each run is ended by throwing a local type from the script once the picture is saved;
// EXPECT_THROW checks that it came out of runScreen.
TEST_F(SummaryTest, PicturesOfBothSummaries) {
  // Only the pictures are wanted here: each run stops once it is taken.
  struct Taken {};
  openDisplay();
  profile->gameMode = "TIMED";
  clickAt(5, 512, 300);  // the whole summary at once
  screenshot(40, "summary-win.png");
  script[41] = [] { throw Taken{}; };
  EXPECT_THROW(runScreen(winScreen()), Taken);

  script.clear();
  frameNo = 0;
  // Moves the pointer off the spot clicked in the first run.
  plat::input().moveMouse(0, 0);
  screenshot(30, "summary-lose.png");
  script[31] = [] { throw Taken{}; };
  EXPECT_THROW(runScreen(loseScreen()), Taken);
}

// Compares the frame before and after a grid of sparks is added, over the panel's area.
TEST_F(SummaryTest, FireworksBurstBehindTheSummarysLines) {
  struct Taken {};
  openDisplay();
  profile->gameMode = "TIMED";
  clickAt(5, 512, 300);  // the whole summary at once
  plat::Pixmap calm, lit;
  // Frame 38 removes existing fireworks and puts the next launch 100 s away, so frames 40 and 41
  // differ only by the sparks added in between.
  script[38] = [] {
    fireWorkList.clear();
    winScreen().fireTime = plat::millisecs() + 100000;
  };
  script[40] = [&] {
    calm = plat::gfx().readBackBuffer();
    // A bright still spark on every line of the summary.
    for (float y = 160; y < 600; y += 12)
      for (float x = 280; x < 760; x += 12) {
        auto f = createFireWork(x, y, 0, 0, Colour{255, 255, 255});
        // A vertical acceleration of 0 keeps each spark where it was made, between the two reads.
        f->ady = 0;
      }
  };
  script[41] = [&] {
    lit = plat::gfx().readBackBuffer();
    throw Taken{};
  };
  EXPECT_THROW(runScreen(winScreen()), Taken);
  ASSERT_EQ(calm.width, lit.width);
  ASSERT_GT(calm.width, 0);
  // The panel covers the sparks: its lines look as they did without them.
  // (The window may be smaller than the canvas: the box is in its shares.)
  int changed = 0, total = 0;
  // For a 1024 by 768 read-back this samples rows 199 to 521 and columns 337 to 685, every second
  // pixel.
  for (int y = calm.height * 26 / 100; y < calm.height * 68 / 100; y += 2)
    for (int x = calm.width * 33 / 100; x < calm.width * 67 / 100; x += 2) {
      ++total;
      if (calm.rgbaAt(x, y) != lit.rgbaAt(x, y)) ++changed;
    }
  // Under 1% of the sampled pixels may differ.
  EXPECT_LT(changed, total / 100) << changed << " of " << total << " pixels changed";
  fireWorkList.clear();
}

// --- over the real play screen ------------------------------------------------

namespace {

// Runs the real play screen on a small test level with random chips. Its win and lose hooks run
// the summary screens, as the game would.
struct SummaryOnPlayTest : SummaryTest {
  std::unique_ptr<PlayScreen> g;

  void SetUp() override {
    SummaryTest::SetUp();
    loadPowerUpsTimes("data/powerUps.dat");
    g = std::make_unique<PlayScreen>();
    g->animatedEffects = false;
    g->setup();
    options().playScreenPtr = g.get();
    profilePlayScreen().level = [this] { return g->level; };
    // The win summary's command is dropped; the lose summary's command goes back to the play
    // screen.
    g->hooks.winScreen = [] { runScreen(winScreen()); };
    g->hooks.loseScreen = [] { return runScreen(loseScreen()); };
    auto lvl = loadLevel(std::string(WOOFMERE_TEST_DATA) + "/maingame-small.lvl", *g->boardController);
    lvl->randomChips();
    g->setLevel(lvl);
    g->setStartData();
  }
  void TearDown() override {
    g.reset();
    SummaryTest::TearDown();
  }
  // Presses and releases the left button on a GUI item over two frames.
  static void press(Gui& gui, const std::string& id, bool down) {
    // down chooses between a press and a release; callers use it twice, one frame apart.
    auto [x, y] = centreOf(gui, id);
    plat::input().moveMouse(x, y);
    if (down) plat::input().pressMouse(plat::MOUSE_LEFT);
    else plat::input().releaseMouse(plat::MOUSE_LEFT);
  }
};

}  // namespace

// While the level is being played, each frame sets score 900 and 1 puzzle and wins it. OK is
// pressed once every line is shown and released on the next frame.
TEST_F(SummaryOnPlayTest, WonLevelShowsTheSummaryAndCreditsTheProfile) {
  profile->gameMode = "TIMED";
  g->level->score = 0;
  g->level->puzzles = 0;
  int okAt = -1;
  everyFrame = [&] {
    if (g->state == PlayState::Playing) {
      g->level->score = 900;
      g->level->puzzles = 1;
      g->winLevel();
    }
    WinScreen& w = winScreen();
    // okAt is a frame number of at least 1, so okAt > 0 means OK has been pressed.
    if (okAt < 0 && w.state == SummaryState::Waiting && !w.lines.empty() && w.showCount == int(w.lines.size())) {
      okAt = frameNo;
      press(*w.gui, "OK", true);
    } else if (okAt > 0 && frameNo == okAt + 1) {
      press(*w.gui, "OK", false);
    }
  };
  // The remaining time when the level was won can only fall from this value; the score check below
  // uses the final value.
  const int czasAtWin = g->level->timeLimit;
  EXPECT_EQ(runScreen(*g), Command::NextQuestLevel);
  EXPECT_GT(okAt, 0) << "the summary was never shown";
  // 100 + 900 + 5 points per second left.
  EXPECT_EQ(profile->score, 100 + 900 + g->level->timeLimit * 5);
  EXPECT_LE(g->level->timeLimit, czasAtWin);
  // The profile's 1 puzzle plus the level's 1.
  EXPECT_EQ(profile->puzzles, 2);
}

TEST_F(SummaryOnPlayTest, LostLevelAnswersByTheSummarysButtons) {
  struct Case {
    const char* button;
    const char* answer;
  };
  for (const Case c : {Case{"RESTART", "RESTART-LEVEL"}, Case{"MAINMENU", "MAIN-MENU"}}) {
    SCOPED_TRACE(c.button);
    profile->gameMode = "TIMED";
    // A 2 s limit, so the clock runs out soon after play starts.
    g->level->timeLimit = 2;
    g->setStartData();
    frameNo = 0;
    // Shown (fully faded in) only once the clock has run out.
    loseScreen().alpha = loseScreen().dAlpha = 0;
    // This local variable hides the fixture's clickAt inside the lambda.
    int clickAt = -1;
    everyFrame = [&] {
      LoseScreen& l = loseScreen();
      // Fully shown means alpha and dAlpha are both 1; only then is the button pressed.
      if (clickAt < 0 && l.alpha == 1 && l.dAlpha == 1) {
        clickAt = frameNo;
        press(*l.gui, c.button, true);
      } else if (clickAt > 0 && frameNo == clickAt + 1) {
        press(*l.gui, c.button, false);
      }
    };
    // commandWord turns the command into its word, here RESTART-LEVEL or MAIN-GAME's MAIN-MENU.
    EXPECT_STREQ(commandWord(runScreen(*g)), c.answer);
    EXPECT_GT(clickAt, 0) << "the lose summary was never shown";
  }
}
