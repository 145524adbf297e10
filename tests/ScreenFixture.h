// A headless display over the built game folder, on the fake clock, with
// the player's mouse and keys scripted by frame number: for running real
// screens through the runner.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "core/FrameClock.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "test_gui_util.h"

class ScreenFixture : public GuiFixture {
 protected:
  int frameNo = 0;
  int frameLimit = 2000;
  // Frame number -> what happens after that frame was presented.
  std::map<int, std::function<void()>> script;

  void SetUp() override {
    here_ = plat::currentFolder();
    ASSERT_TRUE(plat::changeFolder(WOOFMERE_GAME_DIR));
    GuiFixture::SetUp();
    if (HasFatalFailure()) return;
    // These runs check what screens do, not their pixels.
    plat::setHeadlessRaster(false);
    FrameTimer::global().oldTime = plat::millisecs();
    fixedFrameDelta = true;
    plat::setFrameHook([this] {
      plat::advanceFakeClock(1000.0 / 60.0);
      ++frameNo;
      if (auto it = script.find(frameNo); it != script.end()) it->second();
      if (frameNo > frameLimit) throw std::runtime_error("the screen never finished");
    });
  }

  void TearDown() override {
    plat::setFrameHook(nullptr);
    fixedFrameDelta = false;
    plat::setHeadlessRaster(true);
    GuiFixture::TearDown();
    plat::changeFolder(here_);
  }

  // Runs fn after frame `frame`, after whatever was set for that frame before.
  void at(int frame, std::function<void()> fn) {
    auto before = script[frame];
    script[frame] = [before, fn] {
      if (before) before();
      fn();
    };
  }
  // A left click at a canvas point, pressed after frame `frame`, released
  // after the next one.
  void clickAt(int frame, float x, float y) {
    at(frame, [x, y] {
      plat::input().moveMouse(x, y);
      plat::input().pressMouse(plat::MOUSE_LEFT);
    });
    at(frame + 1, [] { plat::input().releaseMouse(plat::MOUSE_LEFT); });
  }
  void keyAt(int frame, int key) {
    at(frame, [key] { plat::input().pressKey(key); });
    at(frame + 1, [key] { plat::input().releaseKey(key); });
  }

 private:
  std::string here_;
};
