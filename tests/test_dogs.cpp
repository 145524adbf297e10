// The dog catalogue and owner remarks, the dress-up visits, the gallery and
// the dog show, run headless on the fake clock with the game's own content.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "TestUtil.h"
#include "test_screen_util.h"
#include "app/Globals.h"
#include "campaign/Dogs.h"
#include "campaign/Profile.h"
#include "campaign/PuzzleLevel.h"
#include "core/FrameClock.h"
#include "data/Txt.h"
#include "fx/Particle.h"
#include "gui/Font.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "gui/Theme.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "screens/DogShow.h"
#include "screens/DressUpScreen.h"
#include "screens/GalleryScreen.h"
#include "screens/Options.h"
#include "screens/ScreenRunner.h"

namespace {

// Builds a TextFile from literals, which TEXT:n indexes from 1 ("TEXT:2" gives "Woof.").
TextFile lines(std::initializer_list<const char*> l) {
  TextFile t;
  for (const char* s : l) t.txt.push_back(s);
  return t;
}

}  // namespace

// interpret reads "|"-separated KEY:value pieces in order, ignoring case and blanks; the box
// starts at 312, 284, 400, 200. WHO:1 moves y up 20 from its current value: 284 becomes 264, and
// after Y:300 it becomes 280. A Y coming after WHO:1 simply sets the value. WHO:2 marks the second
// speaker without moving the box.
TEST(OwnerRemark, PiecesApplyLeftToRight) {
  const TextFile texts = lines({"Hello!", "Woof."});
  struct Case {
    const char* entry;
    float x, y, w, h;
    bool second;
    int level;
    const char* text;
  };
  const Case cases[] = {
      {"", 312, 284, 400, 200, false, 0, ""},
      {"LEVEL:12|TEXT:2", 312, 284, 400, 200, false, 12, "Woof."},
      {"Y:300|WHO:1", 312, 280, 400, 200, false, 0, ""},
      {"WHO:1|Y:300", 312, 300, 400, 200, false, 0, ""},
      {"WHO:1", 312, 264, 400, 200, false, 0, ""},
      {"WHO:2", 312, 284, 400, 200, true, 0, ""},
      {" x : 10 | width:90|HEIGHT:50|text:1", 10, 284, 90, 50, false, 0, "Hello!"},
      // Pieces that say nothing readable are skipped, not read as zeros.
      {"LEVEL|Y:|X:abc|COLOUR:3|LEVEL:4", 312, 284, 400, 200, false, 4, ""},
      {"TEXT:9", 312, 284, 400, 200, false, 0, TXT_BEYOND},
  };
  for (const Case& c : cases) {
    OwnerRemark r;
    r.interpret(c.entry, texts);
    EXPECT_EQ(r.entry, c.entry);
    EXPECT_EQ((std::vector<float>{r.x, r.y, r.w, r.h}), (std::vector<float>{c.x, c.y, c.w, c.h})) << c.entry;
    EXPECT_EQ(r.secondSpeaker, c.second) << c.entry;
    EXPECT_EQ(r.levelNumber, c.level) << c.entry;
    EXPECT_EQ(r.text, c.text) << c.entry;
  }
  OwnerRemark r;
  r.interpret("LEVEL:12", texts);
  // LEVEL:12 is shown from level 11 to level 13, one level on either side.
  for (int level = 9; level <= 15; ++level) EXPECT_EQ(r.shownAt(level), level >= 11 && level <= 13) << level;
}

// setup reads data/dogs.dat and txt/eng files relative to the current folder, which is why the
// test moves into the temporary folder. "name = 2" picks the second line of dogNames.txt; txt1's
// TEXT:3 picks the third line of dogs.txt. imgXY fills galleryX, galleryY and rotation.
TEST(DogCatalog, ReadsEveryFieldAndSurvivesDamage) {
  TempDir dir;
  const std::string here = plat::currentFolder();
  ASSERT_TRUE(plat::changeFolder(dir.path()));
  writeBytes(dir.file("txt/eng/dogNames.txt"), "Biscuit\nPepper\n");
  writeBytes(dir.file("txt/eng/dogs.txt"), "One\nTwo\nThree\n");
  writeBytes(dir.file("data/dogs.dat"),
             "dogs {\n i = 2\n dog1 {\n  id = 1\n  name = 2\n  url0 = \"a.png\"\n  score = 1, 2, 3\n"
             "  startowyLevel = 13.9\n  puzzleLevel = \"p.dat\"\n  owner = 1\n  imgXY = 605, 235, -7\n"
             "  txts = 2\n  txt1 = \"LEVEL:13|TEXT:3|WHO:2\"\n  txt2 = \"TEXT:1\"\n }\n"
             " dog2 {\n  id = 7\n  owner = 5\n  txts = 99999999\n }\n}\n");
  DogCatalog c;
  c.setup();
  ASSERT_EQ(c.dogsList.size(), 2u);
  const Dog& d = *c.dogsList[0];
  EXPECT_EQ(d.id, 1);
  EXPECT_EQ(d.name, "Pepper");
  EXPECT_EQ(d.plainPath, "a.png");
  EXPECT_EQ(d.score, (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(d.startLevel, 13) << "numbers are truncated";
  EXPECT_EQ(d.owner, 1);
  EXPECT_EQ((std::vector<int>{d.galleryX, d.galleryY, d.rotation}), (std::vector<int>{605, 235, -7}));
  ASSERT_EQ(d.remarks.size(), 2u);
  EXPECT_EQ(d.remarks[0].text, "Three");
  EXPECT_TRUE(d.remarks[0].secondSpeaker);
  EXPECT_EQ(d.remarks[1].text, "One");
  EXPECT_EQ(c.dogsList[1]->owner, 0) << "only 0 and 1 name an owner picture";
  EXPECT_LE(c.dogsList[1]->remarks.size(), 1000u) << "a damaged count makes no million remarks";
  EXPECT_EQ(c.getDog(7), c.dogsList[1]);
  EXPECT_EQ(c.getDog(2), nullptr);
  // Missing pictures are reported and left empty.
  c.loadPictures();
  EXPECT_FALSE(d.img[0]);
  // Setting up from a missing file leaves the list empty rather than keeping the earlier dogs.
  c.setup("data/none.dat");
  EXPECT_TRUE(c.dogsList.empty());
  plat::changeFolder(here);
}

// The game's own catalogue: what the screens rely on from the content.
TEST(DogCatalog, GameContentIsWhole) {
  const std::string here = plat::currentFolder();
  ASSERT_TRUE(plat::changeFolder(WOOFMERE_GAME_DIR));
  DogCatalog c;
  c.setup();
  ASSERT_EQ(c.dogsList.size(), 19u);
  int lastStart = 0;
  for (size_t i = 0; i < c.dogsList.size(); ++i) {
    const Dog& d = *c.dogsList[i];
    SCOPED_TRACE("dog " + std::to_string(d.id));
    EXPECT_EQ(d.id, int(i) + 1);
    EXPECT_GT(d.startLevel, lastStart);
    lastStart = d.startLevel;
    EXPECT_NE(d.name, TXT_BEYOND);
    for (const std::string& path : {d.plainPath, d.dressedPath, d.ownerPath, d.cardPath, d.portraitPath, d.puzzleLevel})
      EXPECT_TRUE(plat::fileExists(path)) << path;
    EXPECT_LT(d.galleryX + 64, 874) << "cards stay left of the sash";
    EXPECT_FALSE(d.remarks.empty());
    for (const OwnerRemark& r : d.remarks) {
      EXPECT_NE(r.text, TXT_BEYOND) << r.entry;
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 1024 && r.y + r.h <= 768) << r.entry;
    }
    // The introduction and the visit after the jigsaw both have something to say.
    auto said = [&d](int level) {
      return std::any_of(d.remarks.begin(), d.remarks.end(), [level](const OwnerRemark& r) { return r.shownAt(level); });
    };
    EXPECT_TRUE(said(d.startLevel));
    const DogPtr next = c.getDog(d.id + 1);
    // The last dog has no next dog, so its post-jigsaw visit is checked at kLastDressUpLevel.
    EXPECT_TRUE(said(next ? next->startLevel : kLastDressUpLevel));
  }
  plat::changeFolder(here);
}

// --- the screens -------------------------------------------------------------------

namespace {

// Runs the screens headless. script maps a frame number to an action, and the two hooks run every
// frame, so each test can steer input and observe state. SetUp loads the themes and sets up the
// shared dress-up, gallery and dog-show screens on a fresh catalogue.
struct DogScreensTest : ::testing::Test {
  HeadlessScreens env;
  std::shared_ptr<Profile> profile = std::make_shared<Profile>();
  int& frameNo = env.frameNo;
  std::map<int, std::function<void()>>& script = env.script;
  std::function<void()> everyFrame, watch;

  void SetUp() override {
    ASSERT_TRUE(env.start());
    // The environment's hooks forward to these members, so a test can replace everyFrame or watch
    // at any time; an empty member is skipped.
    env.everyFrame = {[this] {
                        if (everyFrame) everyFrame();
                      },
                      [this] {
                        if (watch) watch();
                      }};
    createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
    createTheme("temat2", "gfx/gui/window/temat.txt", nullptr);
    // The catalogue is reset before the screens' setup so dogs from an earlier test, such as the
    // added dog 20, do not carry over.
    dogCatalog() = DogCatalog();
    DressUpScreen& d = dressUpScreen();
    d.setup();
    galleryScreen().setup();
    dogShow().setup();
    ASSERT_EQ(dogCatalog().dogsList.size(), 19u);
    ASSERT_TRUE(d.gui && d.back && dog(1)->img[1] && dog(1)->portrait);
    // The gallery screen outlives each test, so a reveal set by an earlier test is cleared here.
    galleryScreen().newDog = nullptr;
    profile->name = "Ann";
    setCurrentProfile(profile);
  }
  void TearDown() override {
    setCurrentProfile(nullptr);
    profileList() = ProfileList();
    profileQuestScreens() = ProfileQuestScreens();
    options() = Options();
    dogCatalog() = DogCatalog();
    clearParticles(galleryScreen().sparks);
    env.stop();
  }

  static DogPtr dog(int n) { return dogCatalog().getDog(n); }
  // The profile on stage s at level n, the stage's jigsaw assembled or not.
  void at(int s, int n, bool assembled = false) {
    profile->stageNumber = s;
    profile->levelNumber = n;
    profile->dog = dog(s);
    profile->assembled = assembled ? 1 : 0;
  }
  void clickAt(int frame, float x, float y) { env.clickAt(frame, x, y); }
  // Presses at the item's centre on the given frame and releases on the next. The item is looked
  // up only when the press runs, so it uses the position at that moment; gui is held by reference
  // and must outlive the run.
  void clickItem(int frame, Gui& gui, const std::string& id) {
    script[frame] = [&gui, id] {
      auto item = gui.getItem(id);
      ASSERT_TRUE(item && item->dim) << id;
      plat::input().moveMouse((item->dim->x1 + item->dim->x2) / 2, (item->dim->y1 + item->dim->y2) / 2);
      plat::input().pressMouse(plat::MOUSE_LEFT);
    };
    script[frame + 1] = [] { plat::input().releaseMouse(plat::MOUSE_LEFT); };
  }
  // Clicks away each remark as soon as its box stands, noting the remark's
  // line and the frame it appeared.
  std::vector<int> said, appeared;
  // A new remark is noticed when d.shown grows. Once its box reaches v == 1, a click at (5, 5) is
  // scheduled for the next frame to dismiss it.
  void clickThroughRemarks() {
    said.clear();
    appeared.clear();
    everyFrame = [this] {
      DressUpScreen& d = dressUpScreen();
      if (!d.remark) return;
      if (d.shown.size() > said.size()) {
        said.push_back(d.remark->textLine);
        appeared.push_back(frameNo);
      }
      if (d.remarkBox.v == 1) clickAt(frameNo + 1, 5, 5);
    };
  }
};

}  // namespace

TEST_F(DogScreensTest, IntroductionOfANewDogThenItsRemarksOneByOne) {
  at(1, 1);
  DressUpScreen& d = dressUpScreen();
  d.prepareCharacterBegin();
  clickThroughRemarks();
  std::vector<DressUpScreen::State> states;
  // A state is recorded only when it differs from the last one, so the list shows the order of
  // states rather than how long each lasted.
  watch = [&] {
    if (states.empty() || states.back() != d.state) states.push_back(d.state);
  };
  EXPECT_EQ(runScreen(d), Command::PlayLevel);
  using S = DressUpScreen::State;
  EXPECT_EQ(states, (std::vector<S>{S::Begin, S::BeginNewCharacter, S::Normal}));
  EXPECT_EQ(said, (std::vector<int>{1, 2, 3})) << "the level-1 remarks, in catalogue order";
  // The scene fades in behind the lifting veil (50 frames), then the
  // silhouette (50), half a second's pause, the owner steps out (50).
  ASSERT_FALSE(appeared.empty());
  EXPECT_NEAR(appeared[0], 184, 6);
  EXPECT_EQ(profile->gameType, "UBIERANIE");
  EXPECT_FALSE(galleryScreen().newDog) << "the gallery reveals only finished dogs";
  EXPECT_FLOAT_EQ(d.dogAlpha, 1);
}

TEST_F(DogScreensTest, VisitsInTheMiddleOfAStage) {
  // Level 5: nothing to say, so the visit ends once the veil is up.
  at(1, 5);
  DressUpScreen& d = dressUpScreen();
  EXPECT_EQ(runScreen(d), Command::PlayLevel);
  EXPECT_TRUE(d.shown.empty());
  EXPECT_LT(frameNo, 250);
  EXPECT_FALSE(galleryScreen().newDog) << "an unfinished dog is not the gallery's new dog";

  // Level 12 of stage 1: the remarks of level 13 belong here too; play skips
  // what is left of them.
  at(1, 12);
  frameNo = 0;
  script.clear();
  everyFrame = nullptr;
  // The press lands on frame 121 and the release on frame 122.
  script[120] = [&] { clickItem(121, *d.gui, "play"); };
  EXPECT_EQ(runScreen(d), Command::PlayLevel);
  EXPECT_LT(frameNo, 150);
  ASSERT_EQ(d.shown.size(), 1u) << "nothing more is said while the veil closes";
  EXPECT_EQ(d.shown[0].levelNumber, 13);
  // One remark was shown and one still waits; play leaves that remark unsaid.
  EXPECT_EQ(d.waiting.size(), 1u);

  frameNo = 0;
  script.clear();
  script[120] = [&] { clickItem(121, *d.gui, "mainMenu"); };
  EXPECT_EQ(runScreen(d), Command::MainMenu);
}

TEST_F(DogScreensTest, AfterTheJigsawTheDressedDogLeadsToTheNextStage) {
  at(1, 13, true);
  DressUpScreen& d = dressUpScreen();
  d.enterJigsaw();
  d.setDog(1);
  d.showBehind();
  // Every piece of the jigsaw lands on the dog.
  for (int k = 0; k < 9; ++k) d.pieceLanded(1.f / 9);
  EXPECT_FLOAT_EQ(d.ca[1], 1);
  EXPECT_FLOAT_EQ(d.ca[0], 0);
  bool firstFrameOpen = false;
  script[1] = [&] { firstFrameOpen = d.fade == 0 && d.alpha == 1; };
  clickThroughRemarks();
  EXPECT_EQ(runScreen(d), Command::NextStage);
  EXPECT_TRUE(firstFrameOpen) << "no veil after the jigsaw";
  EXPECT_EQ(said, (std::vector<int>{4, 5}));
  EXPECT_EQ(d.state, DressUpScreen::State::Hide);
  EXPECT_FLOAT_EQ(d.ownerAlpha, 0);
  EXPECT_FLOAT_EQ(d.emptyAlpha, 0);
  EXPECT_FLOAT_EQ(d.ca[1], 1) << "the dog stays dressed until the next stage begins";
  d.prepareCharacterBegin();
  EXPECT_FLOAT_EQ(d.ca[1], 0);
}

TEST_F(DogScreensTest, AStageWithoutADogIsSaidAndPassedOver) {
  at(1, 40);
  profile->stageNumber = 40;
  profile->dog = nullptr;
  testing::internal::CaptureStdout();
  EXPECT_EQ(runScreen(dressUpScreen()), Command::PlayLevel);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("no dog for stage 40"), std::string::npos);
  EXPECT_FALSE(dressUpScreen().dog);
}

TEST_F(DogScreensTest, GalleryHoversOnlyUnlockedDogsAndShowsThemLarge) {
  profile->shownDogs = {dog(1)};
  GalleryScreen& g = galleryScreen();
  // Card centres: the first dog is unlocked, the second is not.
  const float x1 = float(dog(1)->galleryX), y1 = float(dog(1)->galleryY) + 57;
  const float x2 = float(dog(2)->galleryX), y2 = float(dog(2)->galleryY) + 57;
  std::vector<DogPtr> over;
  float highlight = 0;
  // One entry is pushed per frame, so over[65] comes after the move onto the locked dog at frame
  // 60, and over[100] after the move onto dog 1 at frame 70.
  everyFrame = [&] { over.push_back(g.overDog); };
  script[120] = [&] { highlight = dog(1)->a; };
  script[60] = [&] { plat::input().moveMouse(x2, y2); };
  script[70] = [&] { plat::input().moveMouse(x1, y1); };
  // A click on the portrait opens the dog show; Escape closes it.
  clickAt(130, x1, y1);
  bool shown = false;
  script[200] = [&] {
    shown = dogShow().dog == dog(1) && dogShow().alpha > 0;
    plat::input().pressKey(plat::KEY_ESCAPE);
  };
  script[201] = [] { plat::input().releaseKey(plat::KEY_ESCAPE); };
  script[400] = [&] { clickItem(401, *g.gui, "menu"); };
  EXPECT_EQ(runScreen(g, 0), Command::MainMenu);
  EXPECT_FALSE(over[65]) << "a locked dog cannot be hovered";
  EXPECT_EQ(over[100], dog(1));
  EXPECT_FLOAT_EQ(highlight, 1) << "the highlight came up while hovered";
  EXPECT_FLOAT_EQ(dog(2)->a, 0);
  EXPECT_TRUE(shown);
  EXPECT_FLOAT_EQ(dogShow().alpha, 0);
  EXPECT_GT(frameNo, 300) << "the show closed and the gallery went on";
}

TEST_F(DogScreensTest, RevealAppendsTheNewDogOnce) {
  at(2, 13);
  profile->shownDogs = {dog(1)};
  GalleryScreen& g = galleryScreen();
  g.newDog = dog(1);
  int revealedAt = 0;
  everyFrame = [&] {
    if (!revealedAt && !g.newDog) revealedAt = frameNo;
  };
  script[400] = [&] { clickItem(401, *g.gui, "play"); };
  EXPECT_EQ(runScreen(g, 0), Command::DressUp);
  // The veil lifts in 20 frames, then the portrait fades in over 200.
  EXPECT_NEAR(revealedAt, 222, 4);
  // Dog 1 was already shown, so the reveal does not add it a second time.
  EXPECT_EQ(std::count(profile->shownDogs.begin(), profile->shownDogs.end(), dog(1)), 1);

  // A dog not met yet joins the profile once its reveal is over.
  g.newDog = dog(2);
  frameNo = 0;
  EXPECT_EQ(runScreen(g, 0), Command::DressUp);
  EXPECT_EQ(profile->shownDogs, (std::vector<DogPtr>{dog(1), dog(2)}));

  // Left early, the reveal is dropped.
  g.newDog = dog(3);
  frameNo = 0;
  script.clear();
  script[60] = [&] { clickItem(61, *g.gui, "menu"); };
  EXPECT_EQ(runScreen(g, 0), Command::MainMenu);
  EXPECT_FALSE(g.newDog);
  EXPECT_EQ(profile->shownDogs.size(), 2u);
}

TEST_F(DogScreensTest, LookingOnlyChangesNothing) {
  profile->shownDogs = {dog(1)};
  GalleryScreen& g = galleryScreen();
  g.newDog = dog(2);
  // More dogs than the board was set up for still get their pins.
  dogCatalog().dogsList.push_back(std::make_shared<Dog>(*dog(19)));
  dogCatalog().dogsList.back()->id = 20;
  script[300] = [&] { clickItem(301, *g.gui, "play"); };
  script[330] = [&] { clickItem(331, *g.gui, "menu"); };
  // This run is started with 1 instead of 0. The play click at 301 does not leave the screen, so
  // only the menu click at 331 ends it.
  EXPECT_EQ(runScreen(g, 1), Command::MainMenu);
  EXPECT_GT(frameNo, 330) << "the grey play button does not leave";
  EXPECT_EQ(profile->shownDogs, std::vector<DogPtr>{dog(1)});
  EXPECT_EQ(g.newDog, dog(2)) << "the quest's reveal is kept for the quest";
  EXPECT_GE(g.rotations.size(), dogCatalog().dogsList.size());
}

TEST_F(DogScreensTest, NewStageAnnouncesTheFinishedDogToTheGallery) {
  at(1, 13, true);
  // With the jigsaw assembled, setStagePieces moves on to stage 2: the next stage is "GALERIA",
  // the gallery gets dog 1 as its new dog, and the profile gets dog 2.
  profile->setStagePieces();
  EXPECT_EQ(profile->getNextStage(), "GALERIA");
  EXPECT_EQ(galleryScreen().newDog, dog(1));
  EXPECT_EQ(profile->dog, dog(2));
  EXPECT_EQ(dressUpScreen().state, DressUpScreen::State::Begin) << "the next visit introduces the new dog";
}

TEST_F(DogScreensTest, AssembledJigsawSurvivesAReload) {
  at(1, 13, true);
  profile->gameType = "UBIERANIE";
  profile->setStagePieces();
  ASSERT_TRUE(profile->puzzleLevel && !profile->puzzleLevel->allPuzzles.empty());
  // Every piece is marked active and listed, which is what lets the reloaded profile report the
  // jigsaw as assembled.
  for (auto& p : profile->puzzleLevel->allPuzzles) p->active = 1;
  profile->activePuzzles = profile->puzzleLevel->allPuzzles;
  ASSERT_TRUE(profile->save());
  EXPECT_EQ(loadProfile(profile->folder() + "profile.dat")->assembled, 1) << "the next visit goes on to stage 2";
  // A damaged file claiming a finished jigsaw with pieces missing.
  profile->activePuzzles.pop_back();
  ASSERT_TRUE(profile->save());
  EXPECT_EQ(loadProfile(profile->folder() + "profile.dat")->assembled, 0);
}
