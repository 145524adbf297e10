// The main menu and its small overlays: the advertisement order, the clouds,
// the name prompt's filter, the yes/no question, PLAY with and without a
// quest to resume, and leaving the game.
#include "menu_test_util.h"

#include "board/Level.h"
#include "screens/ScreenRunner.h"

namespace {

// The order the television shows its pictures, one per change.
std::vector<int> advertOrder(int changes) {
  AdvertReel reel;
  reel.restart(0, 5);
  std::vector<int> shown{reel.showing};
  for (int k = 1; k <= changes; ++k) {
    reel.update(k * AdvertReel::kChangeMs - 1, 1);
    EXPECT_EQ(reel.showing, shown.back()) << "no change before three seconds";
    reel.update(k * AdvertReel::kChangeMs, 1);
    EXPECT_EQ(reel.previous, shown.back()) << "the old picture stays below the new one";
    EXPECT_EQ(reel.newA, 0) << "the new one fades in";
    shown.push_back(reel.showing);
  }
  return shown;
}

}  // namespace

TEST(AdvertReel, FirstPictureComesBackBetweenEachOfTheOthers) {
  EXPECT_EQ(advertOrder(10), (std::vector<int>{0, 1, 0, 2, 0, 3, 0, 4, 0, 1, 0}));
  AdvertReel lone;
  lone.restart(0, 1);
  lone.update(AdvertReel::kChangeMs, 1);
  EXPECT_EQ(lone.showing, 0) << "one picture alone keeps showing";
}

TEST(Clouds, DriftLeftAndNewOnesComeInFromTheRight) {
  plat::seedRandom(7);
  Clouds sky;
  sky.fillSky();
  ASSERT_EQ(sky.list.size(), Clouds::kOpeningClouds);
  for (const Cloud& c : sky.list) {
    EXPECT_GE(c.x, 0);
    EXPECT_LE(c.x, 1024);
  }
  sky.fillSky();
  EXPECT_EQ(sky.list.size(), Clouds::kOpeningClouds) << "a second visit finds the same sky";

  // One cloud just past the left edge (the pictures are 220 wide without
  // files), one still partly in view.
  sky.list = {Cloud{0, -219, 0, -0.5f}, Cloud{1, -100, 0, -0.05f}};
  sky.update(4);
  ASSERT_EQ(sky.list.size(), Clouds::kMinClouds);
  EXPECT_FLOAT_EQ(sky.list[0].x, -100.2f) << "the first one gone, the second moved by ax x delta";
  for (size_t i = 1; i < sky.list.size(); ++i) {
    const Cloud& c = sky.list[i];
    EXPECT_GE(c.x, 1200);
    EXPECT_LE(c.x, 1300);
    EXPECT_GE(c.y, -40);
    EXPECT_LE(c.y, 200);
    EXPECT_GE(c.ax, -0.5f);
    EXPECT_LT(c.ax, -0.05f);
    EXPECT_TRUE(c.n == 0 || c.n == 1);
  }
}

TEST_F(MenuTest, NameEntryTakesLettersAndDigitsUpToFifteen) {
  struct Case {
    const char* what;
    std::string typed;
    int backspaces;
    std::string expected;
  } cases[] = {
      {"letters and digits", "Rex42", 0, "Rex42"},
      {"space and punctuation dropped", "R e-x!_.", 0, "Rex"},
      {"letters beyond Latin dropped", "Zo\xc3\xab\xc5\x81", 0, "Zo"},
      {"sixteenth letter dropped", "abcdefghijklmnopq", 0, "abcdefghijklmno"},
      {"backspace", "Rexx", 2, "Re"},
      {"backspace on nothing", "", 3, ""},
  };
  NameEntry& e = nameEntry();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    e.entry.clear();
    e.alpha = e.dAlpha = 1;
    plat::input().flushKeys();
    plat::input().typeText(c.typed);
    e.control();
    for (int i = 0; i < c.backspaces; ++i) {
      plat::input().pressKey(plat::KEY_BACKSPACE);
      plat::input().releaseKey(plat::KEY_BACKSPACE);
    }
    e.control();
    EXPECT_EQ(e.entry, c.expected);
  }
}

TEST_F(MenuTest, NameEntryOkOnlyWithANameAndEscapeCancelsWithoutTheButton) {
  NameEntry& e = nameEntry();
  bool okWhileEmpty = true, okWithName = false;
  // Enter on an empty name does nothing; the name typed is answered.
  keyWhen(plat::KEY_ENTER, shown(e));
  then([] { return true; }, [&] { okWhileEmpty = buttonShown(nameEntry(), "ok"); });
  typeWhen("Rex", [] { return true; });
  then([] { return true; }, [&] { okWithName = buttonShown(nameEntry(), "ok"); });
  clickOn(e, "ok", [] { return true; });
  EXPECT_EQ(e.ask(&mainMenu(), "", "Name?", false), "Rex");
  EXPECT_FALSE(okWhileEmpty);
  EXPECT_TRUE(okWithName);

  // Without a cancel button Escape still cancels, whatever was typed.
  typeWhen("Bo", shown(e));
  keyWhen(plat::KEY_ESCAPE, [] { return true; });
  EXPECT_EQ(e.ask(&mainMenu(), "Ann", "Name?", true), kNameCancelled);
  EXPECT_FALSE(buttonShown(e, "cancel"));
}

TEST_F(MenuTest, PopUpAnswersByButtonAndKey) {
  struct Case {
    const char* what;
    bool withNo;
    std::function<void(MenuTest&)> answer;
    int expected;
  } cases[] = {
      {"yes button", true, [](MenuTest& t) { t.clickOn(popUp(), "yes", shown(popUp())); }, 1},
      {"no button", true, [](MenuTest& t) { t.clickOn(popUp(), "no", shown(popUp())); }, 0},
      {"Enter", true, [](MenuTest& t) { t.keyWhen(plat::KEY_ENTER, shown(popUp())); }, 1},
      {"Escape", true, [](MenuTest& t) { t.keyWhen(plat::KEY_ESCAPE, shown(popUp())); }, 0},
      {"notice: yes", false, [](MenuTest& t) { t.clickOn(popUp(), "yes", shown(popUp())); }, 1},
      {"notice: Escape", false, [](MenuTest& t) { t.keyWhen(plat::KEY_ESCAPE, shown(popUp())); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.answer(*this);
    const int got = c.withNo ? askYesNo("Sure?", &mainMenu()) : askYesNoAlt("Sure?", &mainMenu());
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(buttonShown(popUp(), "no"), c.withNo);
    EXPECT_EQ(popUp().panel, c.withNo ? popUp().yesNoPanel : popUp().noticePanel);
    EXPECT_TRUE(steps.empty());
  }
  // The question sits centred on its line of the panel.
  auto t1 = popUp().gui->getItemAs<TextLabel>("t1");
  ASSERT_TRUE(t1);
  EXPECT_EQ(t1->_txt, "Sure?");
  EXPECT_NEAR(t1->dim->y + t1->countH() / 2.0, 354, 1);
}

TEST_F(MenuTest, FirstStartAsksANameAgainAfterEscapeAndMakesTheOnlyPlayer) {
  keyWhen(plat::KEY_ESCAPE, shown(nameEntry()));
  typeWhen("Rex", shown(nameEntry()));
  keyWhen(plat::KEY_ENTER, [] { return true; });
  // The menu then opens with the name on the profile button; EXIT, yes.
  clickOn(mainMenu(), "EXIT", menuReady());
  clickOn(popUp(), "yes", shown(popUp()));
  EXPECT_EQ(runScreen(mainMenu()), Command::End);
  ASSERT_EQ(profileList().profiles.size(), 1u);
  ASSERT_TRUE(currentProfile());
  EXPECT_EQ(currentProfile()->name, "Rex");
  EXPECT_EQ(mainMenu().gui->getItemAs<Button>("manager")->_txt,
            mainMenu().helloBefore + "Rex" + mainMenu().helloAfter);
  // Saved: the list names Rex as the current player.
  ProfileList again;
  again.loadProfiles();
  ASSERT_EQ(again.profiles.size(), 1u);
  ASSERT_TRUE(again.profile);
  EXPECT_EQ(again.profile->name, "Rex");
}

TEST_F(MenuTest, QuitAsksFirstAndNoKeepsTheMenu) {
  setCurrentProfile(addProfile("Ann"));
  bool stillOpen = false;
  // The window's close button asks like EXIT does; no keeps the game.
  then(menuReady(), [] { plat::input().requestClose(); });
  clickOn(popUp(), "no", shown(popUp()));
  then(menuReady(), [&] { stillOpen = mainMenu().answer == Command::None; });
  keyWhen(plat::KEY_ESCAPE, menuReady());
  keyWhen(plat::KEY_ENTER, shown(popUp()));
  EXPECT_EQ(runScreen(mainMenu()), Command::End);
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(plat::input().closeRequested());
  EXPECT_EQ(mainMenu().fade, 1) << "the menu closes behind its veil";
}

TEST_F(MenuTest, PlayWithoutAQuestChoosesTheModeAndStartsANewOne) {
  auto ann = addProfile("Ann");
  setCurrentProfile(ann);
  questContinue().alpha = questContinue().dAlpha = 0;
  bool continueAsked = false;
  clickOn(mainMenu(), "PLAY", menuReady());
  then(modesShown(), [&] { continueAsked = questContinue().alpha > 0; });
  clickOn(modeSelection(), "relaxed", [] { return true; });
  EXPECT_EQ(runScreen(mainMenu()), Command::NewQuest);
  EXPECT_FALSE(continueAsked);
  EXPECT_EQ(ann->gameMode, "RELAXED");
}

TEST_F(MenuTest, PlayWithAQuestUnderWayAsksWhetherToGoOn) {
  auto ann = addProfile("Ann");
  ann->questLevel = std::make_shared<Level>();
  setCurrentProfile(ann);
  QuestContinue& q = questContinue();
  // Back: the menu stays. New, then no: the question stays open.
  clickOn(mainMenu(), "PLAY", menuReady());
  clickOn(q, "exit", shown(q));
  clickOn(mainMenu(), "PLAY", [&q] { return menuReady()() && q.alpha == 0; });
  clickOn(q, "new", shown(q));
  clickOn(popUp(), "no", shown(popUp()));
  clickOn(q, "resume", shown(q));
  EXPECT_EQ(runScreen(mainMenu()), Command::ResumeQuest);
  EXPECT_EQ(ann->gameMode, "TIMED") << "resuming asks no mode";

  // New, then yes: a new quest in the mode chosen.
  clickOn(mainMenu(), "PLAY", menuReady());
  clickOn(q, "new", shown(q));
  clickOn(popUp(), "yes", shown(popUp()));
  clickOn(modeSelection(), "relaxed", modesShown());
  EXPECT_EQ(runScreen(mainMenu()), Command::NewQuest);
  EXPECT_EQ(ann->gameMode, "RELAXED");
}

TEST_F(MenuTest, SceneHighlightsFollowThePointerAndItsAreasPressTheButtons) {
  setCurrentProfile(addProfile("Ann"));
  float doorLit = 0, taxiLit = -1;
  // Over the taxi for a while: it lights up, the door stays dark.
  then(menuReady(), [] { plat::input().moveMouse(900, 650); });
  then([this] { return frameNo > 200; }, [&] {
    doorLit = mainMenu().highlight("PLAY")->a;
    taxiLit = mainMenu().highlight("OPTIONS")->a;
  });
  // A press on the canal is the EXIT button.
  then([] { return true; }, [] { pressAt(100, 650); });
  then([] { return true; }, [] { plat::input().releaseMouse(plat::MOUSE_LEFT); });
  keyWhen(plat::KEY_ENTER, shown(popUp()));
  EXPECT_EQ(runScreen(mainMenu()), Command::End);
  EXPECT_EQ(taxiLit, 1);
  EXPECT_EQ(doorLit, 0);
}

TEST_F(MenuTest, ModeSelectionCannotBeLeftWithoutAChoice) {
  ModeSelection& m = modeSelection();
  keyWhen(plat::KEY_ESCAPE, modesShown());
  keyWhen(plat::KEY_ENTER, [] { return true; });
  clickOn(m, "timed", [this] { return frameNo > 150; });
  EXPECT_EQ(m.choose(&mainMenu()), "TIMED");
  EXPECT_GT(frameNo, 150);
  EXPECT_EQ(m.panelShow, 0) << "the panel has spun away";
}
