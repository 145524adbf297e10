// Shared set-up of the headless screen tests: the game folder as the working
// folder, a temporary user folder, a headless platform on the fake clock, a
// still mouse, and a frame hook that steps the clock 1/60 s a frame and runs
// the test's script by frame number.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "TestUtil.h"
#include "app/Globals.h"
#include "core/FrameClock.h"
#include "gui/Font.h"
#include "gui/Mouse.h"
#include "gui/Theme.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Random.h"

// Drops the fonts and themes the screens loaded and ends the headless
// platform, leaving drawing on for the next test.
inline void shutDownHeadlessScreens() {
  plat::gfx().setFont(nullptr);
  FontCache::clearCache();
  globalFonts().clear();
  globalThemes().clear();
  currentTheme() = nullptr;
  plat::shutdown();
  plat::setHeadlessRaster(true);
}

class HeadlessScreens {
 public:
  TempDir dir;
  int frameNo = 0;
  int frameLimit = 5000;
  std::map<int, std::function<void()>> script;
  // Run every frame before the script.
  std::vector<std::function<void()>> everyFrame;

  // False when the platform could not start headless.
  bool start() {
    here_ = plat::currentFolder();
    if (!plat::changeFolder(WOOFMERE_GAME_DIR)) return false;
    oldUserDir_ = userDir;
    userDir = dir.path();
    plat::PlatformConfig cfg;
    cfg.headless = true;
    cfg.audio = false;
    if (!plat::init(cfg)) return false;
    // These runs check what screens do, not their pixels.
    plat::setHeadlessRaster(false);
    plat::useFakeClock(10000);
    plat::seedRandom(7);
    FrameTimer::global().oldTime = plat::millisecs();
    plat::input().reset();
    delta = 1;
    Mouse& m = mouse();
    m.cur = nullptr;
    m.x = m.y = m.px = m.py = 0;
    m.leftPressed = m.leftHolded = m._leftHolded = 0;
    plat::setFrameHook([this] {
      plat::advanceFakeClock(1000.0 / 60.0);
      ++frameNo;
      for (auto& f : everyFrame)
        if (f) f();
      if (auto it = script.find(frameNo); it != script.end()) it->second();
      if (frameNo > frameLimit) throw std::runtime_error("the screen never closed");
    });
    return true;
  }
  void stop() {
    plat::setFrameHook(nullptr);
    userDir = oldUserDir_;
    shutDownHeadlessScreens();
    plat::changeFolder(here_);
  }
  // A left click at (x, y) on the frame given, released on the next.
  void clickAt(int frame, float x, float y) {
    script[frame] = [x, y] {
      plat::input().moveMouse(x, y);
      plat::input().pressMouse(plat::MOUSE_LEFT);
    };
    script[frame + 1] = [] { plat::input().releaseMouse(plat::MOUSE_LEFT); };
  }

 private:
  std::string here_, oldUserDir_;
};
