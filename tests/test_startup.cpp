/*
 * Checks two start-up helpers. prepareUserDir makes the user folder under a base path, or reuses
 * it if it exists. onExitSave is run through the platform's exit hook, with its steps replaced by
 * counters and failures set up through startupWiring.
 */
#include <gtest/gtest.h>

#include "TestUtil.h"
#include "app/Globals.h"
#include "screens/Options.h"
#include "app/Startup.h"
#include "platform/Platform.h"

TEST(UserDir, CreatedOnFirstStartAndReusedAfterwards) {
  TempDir dir;
  std::string u = prepareUserDir(dir.path());
  EXPECT_EQ(u, dir.path() + "/.Woofmere");
  EXPECT_TRUE(std::filesystem::is_directory(u + "/Data"));
  EXPECT_TRUE(std::filesystem::is_directory(u + "/Profiles"));
  writeBytes(u + "/Profiles/profiles.dat", "kept");
  // A second call must reuse the folder and keep the files already in it.
  EXPECT_EQ(prepareUserDir(dir.path()), u);
  EXPECT_EQ(readBytes(u + "/Profiles/profiles.dat"), "kept");
  // A base spelled with backslashes comes back with forward slashes.
  std::string odd = prepareUserDir(dir.path() + "\\sub");
  EXPECT_EQ(odd.find('\\'), std::string::npos);
}

TEST(ExitHandler, RunsOnceAndSavesOnlyWhatWasLoaded) {
  TempDir dir;
  int profileSaves = 0;
  startupWiring().saveProfiles = [&] { ++profileSaves; };
  // The log-sending step throws, to check that the handler reports the failure and goes on.
  startupWiring().sendPlayLogs = [] { throw std::runtime_error("network down"); };
  // A fresh Options object stands for options that were never read from disk.
  options() = Options();
  userDir = dir.path();
  plat::setExitHook(onExitSave);
  testing::internal::CaptureStdout();
  plat::runExitHook();
  plat::runExitHook();  // a second quit on the way out changes nothing
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(profileSaves, 1);
  EXPECT_NE(out.find("network down"), std::string::npos) << "a failing step is reported, not fatal";
  EXPECT_FALSE(std::filesystem::exists(dir.file("Data/settings.dat")))
      << "options that were never read must not overwrite the player's file";
  // The wiring and the hook are restored, so later tests do not run these stubs.
  startupWiring() = StartupWiring{};
  plat::setExitHook(nullptr);
}
