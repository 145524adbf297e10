/*
 * Drives the splash screen (Branding) and LoadingScreen on a headless platform with a fake clock.
 * LoadingTest opens a 1024 x 768 display and canvas, starts the fake clock at zero, and copies the
 * global screen and service tables so that a test can replace them. TearDown restores both tables
 * and shuts the platform down. Each test installs a frame hook that counts frames and may advance
 * the clock, then clears it. InFolder switches the working folder, because the screens load their
 * pictures from relative paths.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "TestUtil.h"
#include "app/Branding.h"
#include "core/Canvas.h"
#include "screens/ScreenRunner.h"
#include "screens/SoundManager.h"
#include "app/LoadingScreen.h"
#include "app/ScreenTable.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

namespace {

// Runs a test body from inside a folder, as the game runs from its own.
struct InFolder {
  // The folder in use before the switch. The destructor changes back to it even when an assertion
  // leaves the test body early.
  std::string old;
  explicit InFolder(const std::string& dir) : old(plat::currentFolder()) { EXPECT_TRUE(plat::changeFolder(dir)); }
  ~InFolder() { plat::changeFolder(old); }
};

struct LoadingTest : ::testing::Test {
  void SetUp() override {
    plat::PlatformConfig cfg;
    cfg.headless = true;
    ASSERT_TRUE(plat::init(cfg));
    ASSERT_TRUE(plat::gfx().openDisplay(1024, 768, false));
    setVirtualCanvas(1024, 768, 3);
    plat::useFakeClock(0);
  }
  // Copied when the fixture is built, before any test body replaces the tables.
  std::vector<ScreenRow> oldScreens = screenRows();
  std::vector<ServiceRow> oldServices = serviceRows();
  void TearDown() override {
    screenRows() = oldScreens;
    serviceRows() = oldServices;
    plat::shutdown();
  }
};

// Shared record of which set-ups ran, in call order; the test that reads it clears it first.
std::vector<std::string> gSetUp;

// A screen whose set-up only says it ran.
template <int Id>
struct SetUpProbe : Screen {
  static const char* label;
  void setup() override { gSetUp.push_back(label); }
  // A function-local static, so each Id has one screen that lives until the program ends.
  static Screen& instance() {
    static SetUpProbe s;
    return s;
  }
};
// Empty until a test assigns it; a probe set up before that would record "".
template <int Id> const char* SetUpProbe<Id>::label = "";

}  // namespace

TEST_F(LoadingTest, SplashShowsThePicturesThatExistInOrder) {
  TempDir dir;
  plat::Pixmap pm(8, 8);
  pm.fill(200, 100, 50, 255);
  // Pictures 1, 2 and 4 exist and 3 is missing. The test expects three images, the third from file
  // 4, so the gap does not stop the scan.
  for (int k : {1, 2, 4}) writeBytes(dir.file("gfx/branding/partnerscreen-" + std::to_string(k) + ".jpg"),
                                     plat::encodeJpeg(pm, 90));
  InFolder in(dir.path());
  // A small window keeps the 400 software-drawn frames quick.
  ASSERT_TRUE(plat::gfx().openDisplay(128, 96, false));
  setVirtualCanvas(1024, 768, 3);
  Branding b;
  b.setup();
  ASSERT_EQ(b.imgList.size(), 3u);
  EXPECT_EQ(b.imgList[2]->sourcePath, "gfx/branding/partnerscreen-4.jpg");
  // Each picture fades in, stays 1.5 s and fades out: about 130 frames each.
  int frames = 0;
  // Each frame moves the fake clock on by 1/60 s (about 16.7 ms), so the 1.5 s hold alone is 90
  // frames. With the fades, three pictures must take between 300 and 480 frames.
  plat::setFrameHook([&] {
    ++frames;
    plat::advanceFakeClock(1000.0 / 60.0);
  });
  runScreen(b);
  plat::setFrameHook(nullptr);
  EXPECT_GT(frames, 3 * 100);
  EXPECT_LT(frames, 3 * 160);
  EXPECT_EQ(b.currentImage, nullptr);
}

TEST_F(LoadingTest, PhasesRunEverySetUpInOrderAndFillTheDog) {
  InFolder in(WOOFMERE_GAME_DIR);
  gSetUp.clear();
  SetUpProbe<0>::label = "play", SetUpProbe<1>::label = "menu", SetUpProbe<2>::label = "profiles screen";
  SetUpProbe<3>::label = "gallery";
  // The table lists the screens in a different order from the expected set-up order. This shows
  // that the order comes from each row's LoadingStep, not from its place in the table.
  screenRows() = {{"gallery", Command::Gallery, LoadingStep::Gallery, SetUpProbe<3>::instance},
                  {"play", Command::PlayLevel, LoadingStep::PlayScreen, SetUpProbe<0>::instance},
                  {"menu", Command::MainMenu, LoadingStep::MainMenu, SetUpProbe<1>::instance},
                  {"profiles", Command::None, LoadingStep::ProfileManager, SetUpProbe<2>::instance}};
  // A single service, tied to the Profiles step. Its set-up must fall between the profile manager
  // screen and the gallery.
  serviceRows() = {{LoadingStep::Profiles, [] { gSetUp.push_back("profiles"); }}};
  LoadingScreen loading;
  int frames = 0;
  plat::setFrameHook([&] { ++frames; });
  loading.phase1();
  loading.phase2();
  loading.phase3();
  loading.phase4();
  loading.phase5();
  plat::setFrameHook(nullptr);
  EXPECT_EQ(gSetUp, (std::vector<std::string>{"play", "menu", "profiles screen", "profiles", "gallery"}))
      << "set up in the loading order, whatever the order of the table";
  int effects = int(soundManager().sounds.size());
  // p counts steps, and every step draws exactly one frame, so the frame count must equal p.
  EXPECT_EQ(loading.p, effects + 39) << "one step per effect plus the 39 fixed steps of the five phases";
  EXPECT_EQ(frames, loading.p) << "every step draws a frame";
  EXPECT_EQ(loading.stepLog.back(), "gallery");
  // Music pieces 7 and 8 are loaded without a step of their own.
  auto pos = [&](const std::string& s) { return std::find(loading.stepLog.begin(), loading.stepLog.end(), s); };
  EXPECT_LT(pos("music1"), pos("music6"));
  EXPECT_LT(pos("music6"), pos("music7"));
  EXPECT_NE(pos("music8"), loading.stepLog.end());
}

TEST_F(LoadingTest, DogFillsInFromTheBottom) {
  InFolder in(WOOFMERE_GAME_DIR);
  LoadingScreen loading;
  if (!loading.dog) GTEST_SKIP() << "no loading picture in the game folder";
  auto& g = plat::gfx();
  int H = loading.dog->height(), W = loading.dog->width();
  auto covered = [&](int y) {
    // Rows of the dog picture differ from the background where the dog is drawn.
    g.cls();
    loading.drawBack();
    plat::Pixmap before = g.readBackBuffer();
    loading.drawProgress();
    plat::Pixmap after = g.readBackBuffer();
    int changed = 0;
    // Scans W columns centred on x = 515 in row y; the dog is taken to be drawn centred near (515,
    // 404).
    for (int x = 515 - W / 2; x < 515 + W / 2; ++x)
      if (before.rgbaAt(x, y) != after.rgbaAt(x, y)) ++changed;
    return changed;
  };
  loading.maxProgress = 100;
  loading.p = 50;
  // At p = 50 of 100, this row is a quarter of the way down the picture. For example, H = 200
  // gives row 354, which must still match the background.
  EXPECT_EQ(covered(404 - H / 2 + H / 4), 0) << "top quarter still empty at half way";
  EXPECT_GT(covered(404 + H / 4), 0) << "bottom quarter drawn";
  // p is three times maxProgress, yet the row just above the picture's top stays unchanged, so the
  // fill is capped at the picture.
  loading.p = 300;  // more steps than expected never draws past the picture
  EXPECT_EQ(covered(404 - H / 2 - 2), 0);
}
