// The main menu and its overlays run headless in the game folder on the fake
// clock, driven by a list of steps: each waits for its moment (a screen
// fully shown, a prompt open) and then clicks, types or presses a key.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "TestUtil.h"
#include "test_screen_util.h"
#include "app/Globals.h"
#include "campaign/Profile.h"
#include "core/FrameClock.h"
#include "core/StartState.h"
#include "data/Txt.h"
#include "gui/Font.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "gui/Text.h"
#include "gui/Theme.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "screens/MainMenu.h"
#include "screens/ModeSelection.h"
#include "screens/NameEntry.h"
#include "screens/PopUp.h"
#include "screens/ProfileManagerScreen.h"
#include "screens/QuestContinue.h"
#include "screens/ScreenRunner.h"

struct MenuTest : ::testing::Test {
  struct Step {
    std::function<bool()> when;
    std::function<void()> act;
  };

  TempDir dir;
  std::string here, oldUserDir;
  int frameNo = 0;
  int frameLimit = 3000;
  bool releaseNext = false;
  std::deque<Step> steps;

  void SetUp() override {
    here = plat::currentFolder();
    ASSERT_TRUE(plat::changeFolder(WOOFMERE_GAME_DIR));
    oldUserDir = userDir;
    userDir = dir.path();
    std::filesystem::create_directories(dir.file("Profiles"));
    plat::PlatformConfig cfg;
    cfg.headless = true;
    cfg.audio = false;
    ASSERT_TRUE(plat::init(cfg));
    // These tests look at what the screens do, not at their pixels.
    plat::setHeadlessRaster(false);
    plat::useFakeClock(10000);
    FrameTimer::global().oldTime = plat::millisecs();
    plat::input().reset();
    plat::gfx().openDisplay(1024, 768, false);
    delta = 1;
    Mouse& m = mouse();
    m.cur = nullptr;
    m.x = m.y = m.px = m.py = 0;
    m.leftPressed = m.leftHolded = m._leftHolded = 0;
    PromptTexts::setup();
    for (Screen* s : std::initializer_list<Screen*>{&mainMenu(), &popUp(), &nameEntry(), &modeSelection(),
                                                    &questContinue(), &profileManagerScreen()})
      s->setup();
    profileList() = ProfileList();
    profileList().loadProfiles();
    setCurrentProfile(nullptr);
    plat::setFrameHook([this] { onFrame(); });
  }

  void TearDown() override {
    plat::setFrameHook(nullptr);
    setCurrentProfile(nullptr);
    profileList() = ProfileList();
    userDir = oldUserDir;
    shutDownHeadlessScreens();
    plat::changeFolder(here);
  }

  void onFrame() {
    plat::advanceFakeClock(1000.0 / 60.0);
    ++frameNo;
    auto& in = plat::input();
    if (releaseNext) {
      in.releaseMouse(plat::MOUSE_LEFT);
      releaseNext = false;
    } else if (!steps.empty() && steps.front().when()) {
      Step s = std::move(steps.front());
      steps.pop_front();
      s.act();
    }
    if (frameNo > frameLimit) throw std::runtime_error("the screens never closed; steps left: " +
                                                       std::to_string(steps.size()));
  }

  // --- what the player does --------------------------------------------------
  void then(std::function<bool()> when, std::function<void()> act) { steps.push_back({std::move(when), std::move(act)}); }
  static void pressAt(float x, float y) {
    plat::input().moveMouse(x, y);
    plat::input().pressMouse(plat::MOUSE_LEFT);
  }
  // A click on a widget of `screen` once `when` holds.
  void clickOn(Screen& screen, const std::string& id, std::function<bool()> when) {
    then(std::move(when), [this, &screen, id] {
      auto item = screen.gui ? screen.gui->getItem(id) : nullptr;
      ASSERT_TRUE(item && item->dim) << id;
      pressAt((item->dim->x1 + item->dim->x2) / 2, (item->dim->y1 + item->dim->y2) / 2);
      releaseNext = true;
    });
  }
  void keyWhen(int key, std::function<bool()> when) {
    then(std::move(when), [key] {
      plat::input().pressKey(key);
      plat::input().releaseKey(key);
    });
  }
  void typeWhen(const std::string& text, std::function<bool()> when) {
    then(std::move(when), [text] { plat::input().typeText(text); });
  }

  // --- moments -----------------------------------------------------------------
  // An overlay has faded in, and nothing above it is still fading out and
  // swallowing the input.
  static std::function<bool()> shown(Screen& s) {
    return [&s] { return topScreen() == &s && s.alpha >= 1 && s.dAlpha == 1; };
  }
  static std::function<bool()> menuReady() {
    return [] {
      MainMenu& m = mainMenu();
      // An overlay still fading out above the menu would swallow the input.
      return topScreen() == &m && m.fade == 0 && m.panelRise == 1 && m.alpha == 1 && m.dAlpha == 1;
    };
  }
  static std::function<bool()> modesShown() {
    return [] { return topScreen() == &modeSelection() && modeSelection().alpha >= 1 && !modeSelection().hiding; };
  }

  static bool buttonShown(Screen& s, const std::string& id) {
    auto item = s.gui ? s.gui->getItem(id) : nullptr;
    return item && item->_v == 1 && item->_a == 1;
  }

  std::shared_ptr<Profile> addProfile(const std::string& name, int level = 1) {
    auto p = std::make_shared<Profile>();
    p->name = name;
    p->levelNumber = level;
    EXPECT_TRUE(p->save());
    profileList().profiles.push_back(p);
    return p;
  }
};
