/*
 * Tests how Options are loaded, saved and clamped, and how openGraphics falls back between display
 * modes. The fixture points the global userDir at a temporary folder containing Data, and resets
 * the options singleton. TearDown restores userDir, clears the refused headless modes and shuts
 * the platform down. Display tests set the headless desktop size both in PlatformConfig and in the
 * game's desktopWidth and desktopHeight globals. They list the modes the headless backend must
 * refuse.
 */
#include <gtest/gtest.h>

#include "TestUtil.h"
#include "core/Canvas.h"
#include "app/Globals.h"
#include "screens/SoundManager.h"
#include "screens/Options.h"
#include "platform/Graphics.h"
#include "platform/GraphicsCore.h"
#include "platform/Platform.h"

namespace {
struct OptionsTest : ::testing::Test {
  TempDir dir;
  std::string oldUserDir;
  void SetUp() override {
    oldUserDir = userDir;
    userDir = dir.path();
    std::filesystem::create_directories(dir.file("Data"));
    // Fresh defaults, so values set by an earlier test do not carry over through the singleton.
    options() = Options();
  }
  void TearDown() override {
    userDir = oldUserDir;
    plat::detail::setHeadlessRefusedModes({});
    // Also runs for tests that never initialised the platform.
    plat::shutdown();
  }
};
}  // namespace

TEST_F(OptionsTest, MissingFileIsWrittenWithDefaultsThenRead) {
  Options& o = options();
  o.loadOptions();
  EXPECT_EQ(o.fullScreen, 1);
  EXPECT_EQ(o.wideScreen, 0);
  EXPECT_EQ(o.customCursor, 0);
  EXPECT_NEAR(o.musicVol, 0.3f, 1e-6);
  EXPECT_NEAR(o.soundVol, 0.5f, 1e-6);
  std::string text = readBytes(dir.file("Data/settings.dat"));
  // Keys in their fixed order.
  size_t a = text.find("fullScreen"), b = text.find("wideScreen"), c = text.find("customCursor"),
         d = text.find("musicVolume"), e = text.find("soundVolume");
  ASSERT_NE(e, std::string::npos) << text;
  EXPECT_TRUE(a < b && b < c && c < d && d < e) << text;
}

TEST_F(OptionsTest, ValuesAreTruncatedAndQuietVolumesReadAsZero) {
  // Fractions are truncated: 0.9 becomes 0 and 1.7 becomes 1. A music volume of 0.04 reads as 0
  // while a sound volume of 0.05 is kept.
  writeBytes(dir.file("Data/settings.dat"),
             "settings {\n\tfullScreen = 0.9\n\twideScreen = 1.7\n\tcustomCursor = 1\n"
             "\tmusicVolume = 0.04\n\tsoundVolume = 0.05\n}\n");
  Options& o = options();
  o.loadOptions();
  EXPECT_EQ(o.fullScreen, 0);
  EXPECT_EQ(o.wideScreen, 1);
  EXPECT_EQ(o.customCursor, 1);
  EXPECT_EQ(o.musicVol, 0.0f);
  EXPECT_NEAR(o.soundVol, 0.05f, 1e-6);
  EXPECT_EQ(soundManager().musicVol, 0.0f) << "the sound manager gets the volumes";
  // Round trip through the writer.
  o.musicVol = 0.75f;
  ASSERT_TRUE(o.saveOptions());
  // A separate object, so these values can only come from the file that saveOptions wrote.
  Options back;
  back.loadOptions();
  EXPECT_NEAR(back.musicVol, 0.75f, 1e-6);
  EXPECT_EQ(back.wideScreen, 1);
}

TEST_F(OptionsTest, VolumesAreClampedByTheSoundCheck) {
  Options& o = options();
  o.musicVol = 1.05f;
  o.soundVol = -0.05f;
  // Both volumes are clamped into the range 0 to 1.
  o.checkSoundStuff();
  EXPECT_EQ(o.musicVol, 1.0f);
  EXPECT_EQ(o.soundVol, 0.0f);
}

TEST_F(OptionsTest, DisplayFallbackChain) {
  struct Case {
    const char* name;
    int desktopW, desktopH, full, wide;
    std::vector<plat::detail::RefusedMode> refused;
    int expectW, expectH;  // 0 = no display at all
  };
  // Traced outcomes: a window on a 1366 x 768 desktop shrinks to 819 x 614, and on 800 x 600 to
  // 640 x 480. Wide full screen takes the desktop size. A refused 1024 x 768 full screen falls
  // back to 800 x 600. A refused window, or every mode refused, leaves no display.
  const Case cases[] = {
      {"window on a big desktop", 1920, 1080, 0, 0, {}, 1024, 768},
      {"window on a 768-high desktop", 1366, 768, 0, 0, {}, 819, 614},
      {"window on a 600-high desktop", 800, 600, 0, 0, {}, 640, 480},
      {"full screen", 1920, 1080, 1, 0, {}, 1024, 768},
      {"wide full screen", 1920, 1080, 1, 1, {}, 1920, 1080},
      {"full screen falls back to 800x600", 1920, 1080, 1, 0, {{1024, 768, 1}}, 800, 600},
      {"big desktop, window refused", 1920, 1080, 0, 0, {{1024, 768, 0}}, 0, 0},
      {"nothing works", 1920, 1080, 1, 0, {{1024, 768, -1}, {800, 600, -1}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::PlatformConfig cfg;
    cfg.headless = true;
    cfg.headlessDesktopW = c.desktopW;
    cfg.headlessDesktopH = c.desktopH;
    // Initialised again for each case, because each case ends with a shutdown.
    ASSERT_TRUE(plat::init(cfg));
    desktopWidth = c.desktopW;
    desktopHeight = c.desktopH;
    plat::detail::setHeadlessRefusedModes(c.refused);
    auto& g = plat::gfx();
    if (c.expectW == 0) {
      testing::internal::CaptureStdout();
      // With no usable mode, openGraphics both throws DisplayUnavailable and prints
      // kNoDisplayMessage.
      EXPECT_THROW(openGraphics(1024, 768, c.full, c.wide), DisplayUnavailable);
      EXPECT_NE(testing::internal::GetCapturedStdout().find(kNoDisplayMessage), std::string::npos);
    } else {
      openGraphics(1024, 768, c.full, c.wide);
      EXPECT_EQ(g.displayWidth(), c.expectW);
      EXPECT_EQ(g.displayHeight(), c.expectH);
      EXPECT_EQ(canvasWidth(), 1024.0f) << "the canvas is always 1024 x 768";
    }
    // Cleared inside the loop so that one case's refused modes do not affect the next.
    plat::detail::setHeadlessRefusedModes({});
    plat::shutdown();
  }
}

TEST_F(OptionsTest, SwitchingScreenTogglesAndReopens) {
  plat::PlatformConfig cfg;
  cfg.headless = true;
  cfg.headlessDesktopW = 1920;
  cfg.headlessDesktopH = 1080;
  ASSERT_TRUE(plat::init(cfg));
  desktopWidth = 1920;
  desktopHeight = 1080;
  Options& o = options();
  o.fullScreen = 0;
  // fullScreen is 0, so a window opens. switchScreen then flips the flag and reopens the display
  // in full screen.
  o.openScreen();
  EXPECT_FALSE(plat::gfx().fullScreen());
  o.switchScreen();
  EXPECT_EQ(o.fullScreen, 1);
  EXPECT_TRUE(plat::gfx().fullScreen());
}
