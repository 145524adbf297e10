// The tutorial's tips: reading them, when they start, how their scripts
// run, when they close, where their boxes and arrows go, and that a tip
// starts once per profile. A small board in memory and a host that answers
// for the screen stand in for the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "TestUtil.h"
#include "board/BoardController.h"
#include "campaign/Profile.h"
#include "campaign/Tutorial.h"
#include "core/StartState.h"
#include "data/Txt.h"
#include "test_board_util.h"

namespace {

// Each answer the tutorial asks for is a plain field that the test sets. Each request it makes of
// the screen only increments a counter.
class FakeHost : public TutorialHost {
 public:
  // MAIN-GAME by default, the same screen makeTip gives its tips.
  std::string screen = "MAIN-GAME";
  float fadeValue = 0;
  BoardController* boardPtr = nullptr;
  Profile* prof = nullptr;
  int clock = 0;
  // ok stands for a click on the tip's OK. match, broken and collected answer the matching
  // conditions.
  bool match = false, broken = false, collected = false, ok = false;
  std::optional<TipPoint> powerUp;
  // Counts of each call, checked against the script steps that make them.
  int locks = 0, unlocks = 0, hints = 0, swallowed = 0, discarded = 0;

  std::string screenId() const override { return screen; }
  float fade() const override { return fadeValue; }
  BoardController* board() const override { return boardPtr; }
  Profile* profile() const override { return prof; }
  int now() const override { return clock; }
  void lockGui() override { ++locks; }
  void unlockGui() override { ++unlocks; }
  bool isMatch() const override { return match; }
  bool chainBroken() const override { return broken; }
  bool puzzleCollected() const override { return collected; }
  void startHint() override { ++hints; }
  // The power-up number is ignored: every number gets the same point, or none.
  std::optional<TipPoint> powerUpButton(int) const override { return powerUp; }
  bool okClicked() const override { return ok; }
  void swallowClick() override { ++swallowed; }
  void discardClicks() override { ++discarded; }
};

// Passes each line through the same tipWords parser the tips file uses.
std::vector<TipWords> words(const std::vector<std::string>& lines) {
  std::vector<TipWords> out;
  for (const auto& l : lines) out.push_back(tipWords(l));
  return out;
}

// Builds a tip with back 1 and a box at (512, 150), in the catalog's place default.
TutorialTipPtr makeTip(const std::string& id, const std::vector<std::string>& conds,
                       const std::vector<std::string>& actions, const std::vector<std::string>& erase,
                       const std::string& screen = "MAIN-GAME") {
  auto t = std::make_shared<TutorialTip>();
  t->id = id;
  t->screen = screen;
  t->back = 1;
  t->x = 512;
  t->y = 150;
  t->conditions = words(conds);
  t->actions = words(actions);
  t->eraseConds = words(erase);
  return t;
}

// Runs tips on a 3 by 4 board with a profile on level 1 in TIMED mode. step() advances the host's
// clock by 100 ms for each update.
class TutorialTest : public ::testing::Test {
 public:
  BoardController game;
  Profile profile;
  FakeHost host;
  Tutorial tut;

  void SetUp() override {
    boardtest::fillCatalogs(game);
    // A move at the top right (swap the last two of row 0), a crossfire
    // 101, a bomb 105 and a piece.
    boardtest::board(game, {"AABA", "CXDb", "DPCE"});
    // The E at row 2, column 3 is given chain 2, which CHAIN 2 and the Chain place find.
    game.level->at(2, 3)->chain = 2;
    profile.levelNumber = 1;
    profile.gameMode = "TIMED";
    // Slot 2 is the one ACTIVEPOWER-UP 3 names; ACTIVEPOWER-UP 1 stays false.
    profile.powerUp[2].active = 1;
    host.boardPtr = &game;
    host.prof = &profile;
    // The catalog is global: reset, and marked loaded, so a test sees only the tips it puts in.
    tipCatalog() = TipCatalog();
    tipCatalog().loaded = true;
  }
  // Emptied again so no tip outlives its test.
  void TearDown() override { tipCatalog() = TipCatalog(); }

  // All tips and pending tips start as the same list, in the given order.
  void usePending(const std::vector<TutorialTipPtr>& tips) {
    tipCatalog().allTips = tips;
    tipCatalog().pendingTips = tips;
  }
  // Runs a tip by itself: started, then frames of 100 ms each.
  ActiveTip& run(const TutorialTipPtr& tip, int frames) {
    usePending({tip});
    tut.start(tip, host);
    // last holds the shared pointer, so the returned reference stays valid after the tip closes
    // and tut.active becomes null.
    last = tut.active;
    for (int f = 0; f < frames && tut.active; ++f) step();
    return *last;
  }
  // last is updated before the update call, so it still names the tip in the frame it closes.
  void step() {
    host.clock += 100;
    if (tut.active) last = tut.active;
    tut.update(host, 1);
  }
  std::shared_ptr<ActiveTip> last;
};

// Keywords are upper-cased: swap1 becomes SWAP1 and Show-Me becomes SHOW-ME. Unknown back and font
// words fall back to 0 and 20. An empty or unknown pos gives a Fixed box at (400, 300). Only i = 3
// tips are read.
TEST(TutorialFile, TipsReadWithKeywordsAlikeAndDefaultsForOddValues) {
  TempDir dir;
  const std::string txt = dir.path() + "/txt/tips.txt";
  writeBytes(localizedTxtPath(txt), "Title one\nText one\n");
  writeBytes(dir.file("tutorial.dat"), "tutorial {\n txtFile = \"" + txt + "\"\n" + R"(
 i = 3
 tut1 {
  id = "swap1"
  title = 1
  txt = 2
  screen = "main-game"
  back = "chain"
  font = "big"
  pos = "autobonus 104"
  conds = 1
  condition1 = "level 1"
  actions = 2
  action1 = "wait 500"
  action2 = "Show-Me"
  eraseConds = 1
  eraseCondition1 = "mouse"
 }
 tut2 {
  id = "T2"
  title = 9
  back = "odd"
  font = "huge"
  pos = ""
  actions = 3
 }
 tut3 {
  id = "T3"
  pos = "NOWHERE 1 2"
 }
 tut4 {
  id = "beyond the count"
 }
}
)");
  TipCatalog c;
  c.setup(dir.file("tutorial.dat"));
  ASSERT_EQ(c.allTips.size(), 3u);
  EXPECT_EQ(c.pendingTips.size(), 3u);
  const TutorialTip& a = *c.allTips[0];
  EXPECT_EQ(a.id, "SWAP1");
  EXPECT_EQ(a.screen, "MAIN-GAME");
  EXPECT_EQ(a.title, "Title one");
  EXPECT_EQ(a.txt, "Text one");
  // back "chain" reads as 2.
  EXPECT_EQ(a.back, 2);
  EXPECT_EQ(a.fontSize, 24);
  // "autobonus 104" gives the Bonus place with its parameter "104".
  EXPECT_EQ(a.place, TipPlace::Bonus);
  EXPECT_EQ(a.placeParam, "104");
  ASSERT_EQ(a.actions.size(), 2u);
  EXPECT_EQ(a.actions[0], (TipWords{"WAIT", "500"}));
  EXPECT_EQ(a.actions[1], (TipWords{"SHOW-ME"}));
  EXPECT_EQ(a.conditions[0], (TipWords{"LEVEL", "1"}));
  EXPECT_EQ(a.eraseConds[0], (TipWords{"MOUSE"}));
  const TutorialTip& b = *c.allTips[1];
  EXPECT_EQ(b.back, 0);
  EXPECT_EQ(b.fontSize, 20);
  EXPECT_EQ(b.place, TipPlace::Fixed);
  EXPECT_EQ(b.x, 400);
  EXPECT_EQ(b.y, 300);
  // Title 9 lies past the two-line file.
  EXPECT_EQ(b.title, txtLine(TextFile(), 9)) << "a line past the file reads as the out-of-range text";
  EXPECT_EQ(b.actions.size(), 3u) << "missing entries are empty actions";
  EXPECT_TRUE(b.actions[0].empty());
  const TutorialTip& d = *c.allTips[2];
  EXPECT_EQ(d.place, TipPlace::Fixed);
  EXPECT_EQ(d.x, 400);

  // A missing file gives an empty catalog.
  TipCatalog missing;
  missing.setup(dir.file("no-such.dat"));
  EXPECT_TRUE(missing.allTips.empty());
}

// Checked on a board with crossfire 101, bomb 105, chain 2 and a piece, with power-up 3 active, 1
// puzzle and a match reported. Words the code does not know are false.
TEST_F(TutorialTest, StartConditions) {
  usePending({makeTip("SWAP1", {}, {}, {})});
  game.puzzles = 1;
  host.match = true;
  const struct {
    const char* cond;
    bool holds;
  } cases[] = {
      {"", true},
      {"FADE 0", true},
      {"FADE 1", false},
      {"LEVEL 1", true},
      {"level 1", true},
      {"LEVEL 2", false},
      {"GAME-TYPE 0", true},
      {"GAME-TYPE 1", false},
      {"BONUS 101", true},
      {"BONUS 1", true},
      {"BONUS 104", false},
      {"BONUS-TYPE CROSSFIRE", false},  // only the smallest crossfire
      {"BONUS-TYPE bomb", true},
      {"BONUS-TYPE HAMMER", false},
      {"ANY-BONUS", true},
      {"CHAIN 2", true},
      {"CHAIN 1", false},
      {"IS-CHIP 8", true},
      {"IS-CHIP 7", false},
      {"MATCH", true},
      {"CHAIN-BROKE", false},
      {"PUZZLE-COLLECTED", false},
      {"ALL-PUZZLE-COLLECTED", false},
      {"ALL-PUZZLES", false},
      {"TIMED", true},
      {"ACTIVEPOWER-UP 3", true},
      {"ACTIVEPOWER-UP 1", false},
      {"ACTIVEPOWER-UP 9", false},
      {"MATCHED", false},
      {"TIP-EXECUTED SWAP1", false},
      {"TIP-EXECUTED NO-SUCH-TIP", true},
      {"DANCE", false},
  };
  // TIP-EXECUTED holds for an id with no pending tip: SWAP1, still pending, is false.
  for (const auto& c : cases) EXPECT_EQ(tipConditionHolds(tipWords(c.cond), host), c.holds) << c.cond;

  // A highest match of 3 makes MATCHED hold, but only on MAIN-GAME.
  game.level->highestMatch = 3;
  EXPECT_TRUE(tipConditionHolds(tipWords("MATCHED"), host));
  host.screen = "PUZZLE";
  EXPECT_FALSE(tipConditionHolds(tipWords("MATCHED"), host)) << "a match counts on the play screen only";
  // Without a profile, LEVEL fails.
  host.prof = nullptr;
  EXPECT_FALSE(tipConditionHolds(tipWords("LEVEL 1"), host));
  host.boardPtr = nullptr;
  EXPECT_FALSE(tipConditionHolds(tipWords("BONUS 101"), host)) << "no board, no bonus";
}

// blocked fails on DANCE and jig belongs to another screen, so first is the earliest eligible tip
// in list order.
TEST_F(TutorialTest, FirstTipOfTheScreenStartsAndIsSeenOnce) {
  auto jig = makeTip("JIG1", {}, {"SHOW-ME"}, {"MOUSE"}, "PUZZLE");
  auto first = makeTip("FIRST", {"LEVEL 1"}, {"SHOW-ME"}, {"MOUSE"});
  auto second = makeTip("SECOND", {"LEVEL 1"}, {"SHOW-ME"}, {"MOUSE"});
  auto blocked = makeTip("BLOCKED", {"LEVEL 1", "DANCE"}, {"SHOW-ME"}, {"MOUSE"});
  usePending({blocked, jig, first, second});
  host.screen = "UBIERANIE";
  tut.update(host, 1);
  EXPECT_FALSE(tut.active) << "no tip of this screen";
  host.screen = "MAIN-GAME";
  tut.update(host, 1);
  ASSERT_TRUE(tut.active);
  EXPECT_EQ(tut.active->tip, first);
  // Clicks waiting when the tip started are discarded once.
  EXPECT_EQ(host.discarded, 1);
  ASSERT_EQ(profile.tutorialTips.size(), 1u);
  EXPECT_EQ(profile.tutorialTips[0], first);
  // Once started, the tip can no longer be found by id in the catalog, and is recorded in the
  // profile.
  EXPECT_FALSE(tipCatalog().getTipById("first"));
  // The second waits until the first has closed.
  for (int f = 0; f < 40; ++f) step();
  EXPECT_EQ(tut.active->tip, first);
  // The OK click is swallowed so that it does not reach the screen too.
  host.ok = true;
  step();
  host.ok = false;
  EXPECT_EQ(host.swallowed, 1);
  for (int f = 0; f < 40 && tut.active; ++f) step();
  EXPECT_FALSE(tut.active);
  step();
  ASSERT_TRUE(tut.active);
  EXPECT_EQ(tut.active->tip, second);
  tut.clear();
  for (int f = 0; f < 5; ++f) step();
  // clear() ends the tip, but it is already recorded, so no step brings it back.
  EXPECT_FALSE(tut.active) << "a tip that has started never starts again";
  EXPECT_EQ(profile.tutorialTips.size(), 2u);

  // Another player gets the tips again, each from the top of its script.
  Profile other;
  other.levelNumber = 1;
  host.prof = &other;
  // Pending tips are rebuilt from the other profile's list, which is empty, so every tip is
  // pending again.
  tipCatalog().rebuildPending(other.tutorialTips);
  step();
  ASSERT_TRUE(tut.active);
  EXPECT_EQ(tut.active->tip, first);
  // The whole single-action script is back.
  EXPECT_EQ(tut.active->actions.size(), 1u);
}

// The dress-up screen's tip is never shown over the board: left open when
// its screen closed, it is taken back unseen and comes again on its screen.
TEST_F(TutorialTest, TipLeftOpenOnAClosedScreenComesBackThere) {
  // early never starts because DANCE is false, so dress is the tip that starts.
  auto early = makeTip("EARLY", {"DANCE"}, {"SHOW-ME"}, {"MOUSE"}, "UBIERANIE");
  auto dress = makeTip("DRESS1", {}, {"SHOW-ME"}, {"MOUSE"}, "UBIERANIE");
  auto swap = makeTip("SWAP1", {}, {"SHOW-ME"}, {"MOUSE"});
  usePending({early, dress, swap});
  host.screen = "UBIERANIE";
  // 30 frames are enough for dress to start and stay open.
  for (int f = 0; f < 30; ++f) step();
  ASSERT_TRUE(tut.active);
  EXPECT_EQ(tut.active->tip, dress);
  host.screen = "MAIN-GAME";
  step();
  ASSERT_TRUE(tut.active);
  EXPECT_EQ(tut.active->tip, swap);
  // dress goes back into the pending list after early, in catalog order, and is not recorded in
  // the profile.
  EXPECT_EQ(tipCatalog().pendingTips, (std::vector<TutorialTipPtr>{early, dress}));
  ASSERT_EQ(profile.tutorialTips.size(), 1u);
  EXPECT_EQ(profile.tutorialTips[0], swap);

  // One the player has closed stays seen.
  host.ok = true;
  step();
  host.ok = false;
  host.screen = "UBIERANIE";
  step();
  // dress starts again on its own screen, so only early is left pending.
  EXPECT_EQ(tipCatalog().pendingTips, (std::vector<TutorialTipPtr>{early}));
  EXPECT_EQ(tut.active->tip, dress);
}

TEST_F(TutorialTest, AnotherPlayerDoesNotInheritTheRunningTip) {
  auto ann = std::make_shared<Profile>();
  ann->name = "Ann";
  auto bo = std::make_shared<Profile>();
  bo->name = "Bo";
  setCurrentProfile(ann);
  // setCurrentProfile with the same profile keeps the running tip; a different profile drops it.
  tutorial().active = std::make_shared<ActiveTip>(makeTip("T", {}, {}, {}));
  setCurrentProfile(ann);
  EXPECT_TRUE(tutorial().active);
  setCurrentProfile(bo);
  EXPECT_FALSE(tutorial().active);
  setCurrentProfile(nullptr);
  profileList() = ProfileList();
}

// A tip needs a profile with tutorialOn set, and the global noTutorial left at 0.
TEST_F(TutorialTest, TutorialOffWithoutProfileOrWhenTurnedOff) {
  EXPECT_TRUE(Tutorial::enabled(&profile));
  EXPECT_FALSE(Tutorial::enabled(nullptr));
  profile.tutorialOn = 0;
  EXPECT_FALSE(Tutorial::enabled(&profile));
  profile.tutorialOn = 1;
  noTutorial = 1;
  EXPECT_FALSE(Tutorial::enabled(&profile));
  noTutorial = 0;
}

// One action every two frames: fetched in one, run in the next; WAIT holds
// the script and the closing until its time has passed; LIGHT-UP never ends.
TEST_F(TutorialTest, ScriptRunsOneActionEveryTwoFrames) {
  // Each action is fetched in one step and run in the next. After WAIT ends at frame 12, SHOW-ME
  // runs at 14, ARROW at 16, LOCK-GUI at 18 and START-HINT at 20.
  auto tip = makeTip("T", {}, {"WAIT 1000", "SHOW-ME", "ARROW MATCH", "LOCK-GUI", "START-HINT", "LIGHT-UP", "UNLOCK-GUI"},
                     {"MOUSE"});
  usePending({tip});
  tut.start(tip, host);
  host.ok = true;  // clicked all along: the WAIT holds it off
  int shownAt = 0, arrowsAt = 0, lockedAt = 0, hintAt = 0;
  for (int f = 1; f <= 12; ++f) {
    step();
    EXPECT_FALSE(tut.active->erase) << "frame " << f;
    // The last click comes at frame 11, clock 1100. The WAIT is not over until frame 12, so no
    // click closes the tip.
    host.ok = f < 11;
  }
  for (int f = 13; f <= 30; ++f) {
    step();
    if (!shownAt && tut.active->dA == 1) shownAt = f;
    if (!arrowsAt && !tut.active->arrows.empty()) arrowsAt = f;
    if (!lockedAt && host.locks) lockedAt = f;
    if (!hintAt && host.hints) hintAt = f;
  }
  // Fetched at frame 1 (clock 100, until 1100), ended at frame 12 (1200).
  EXPECT_EQ(shownAt, 14);
  EXPECT_EQ(arrowsAt, 16);
  EXPECT_EQ(lockedAt, 18);
  EXPECT_EQ(hintAt, 20);
  EXPECT_EQ(host.hints, 1);
  // LIGHT-UP is never done, so UNLOCK-GUI never runs.
  EXPECT_EQ(host.unlocks, 0) << "nothing runs after LIGHT-UP";
  EXPECT_EQ(game.flashAlphaTarget, 1);
  // Renewed each frame to 5000 ms past the current clock.
  EXPECT_EQ(game.flashTime, host.clock + 5000) << "kept lit every frame";
  EXPECT_GT(tut.active->a, 0);
  ASSERT_EQ(tut.active->arrows.size(), 2u);
  // The move is the last two cells of row 0; each arrow up-left of its cell.
  const Tile* t1 = game.level->at(0, 2);
  // The arrows sit 40 pixels left and up of each cell's centre and are turned 135 degrees.
  const Tile* t2 = game.level->at(0, 3);
  std::vector<std::pair<float, float>> at, want = {{t1->cx() - 40, t1->cy() - 40}, {t2->cx() - 40, t2->cy() - 40}};
  for (const auto& ar : tut.active->arrows) {
    at.push_back({ar.x, ar.y});
    EXPECT_EQ(ar.rot, 135);
  }
  // Sorted, because the order of the arrows is not part of what is checked.
  std::sort(at.begin(), at.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(at, want);

  // A click now closes the tip, and its arrows are set to fade.
  host.ok = true;
  step();
  EXPECT_TRUE(tut.active->erase) << "LIGHT-UP is not a WAIT: ok closes the tip";
  for (const auto& ar : tut.active->arrows) EXPECT_EQ(ar.dA, 0);
}

// Each case runs a fresh tip for 6 frames, then gives one frame with the case's click or match.
TEST_F(TutorialTest, EraseConditions) {
  const struct {
    const char* name;
    std::vector<std::string> erase;
    bool ok, matched, closes;
  } cases[] = {
      {"ok closes MOUSE", {"MOUSE"}, true, false, true},
      {"a match alone leaves MOUSE open", {"MOUSE"}, false, true, false},
      {"a match closes MATCHED", {"MATCHED"}, false, true, true},
      {"ok closes MATCHED too", {"matched"}, true, false, true},
      {"every condition must hold", {"MOUSE", "MATCHED"}, false, true, false},
      {"unknown never closes", {"SNEEZE"}, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tipCatalog() = TipCatalog();
    tut.clear();
    game.level->highestMatch = 0;
    host.ok = false;
    auto tip = makeTip("T", {}, {"SHOW-ME"}, c.erase);
    ActiveTip& t = run(tip, 6);
    EXPECT_FALSE(t.erase);
    host.ok = c.ok;
    // A highest match of 3 is the match that MATCHED sees.
    if (c.matched) game.level->highestMatch = 3;
    step();
    host.ok = false;
    EXPECT_EQ(t.erase, c.closes);
  }
}

// A tip with no erase conditions closes before it is ever faded in, so its alpha stays 0.
TEST_F(TutorialTest, TipWithoutEraseConditionsIsNeverSeen) {
  ActiveTip& t = run(makeTip("T", {}, {"SHOW-ME"}, {}), 60);
  EXPECT_FALSE(tut.active);
  EXPECT_EQ(t.a, 0);
}

TEST_F(TutorialTest, AutomaticPlacesAreFoundBeforeTheBoxIsDrawn) {
  auto tip = makeTip("T", {}, {"SHOW-ME", "ARROW CHAIN"}, {"MOUSE"});
  tip->place = TipPlace::Chain;
  tip->placeParam = "2";
  // Two frames: SHOW-ME is fetched in the first and run in the second.
  ActiveTip& t = run(tip, 2);
  ASSERT_TRUE(t.dim) << "worked out in the frame SHOW-ME ran";
  const Tile* chain = game.level->at(2, 3);
  ASSERT_TRUE(t.pomChain);
  EXPECT_EQ(t.pomChain->x, chain->cx());
  EXPECT_EQ(t.pomChain->y, chain->cy());
  // Two more frames fetch and run ARROW CHAIN, which points down at the chain from 40 pixels
  // above.
  step();
  step();
  ASSERT_EQ(t.arrows.size(), 1u);
  EXPECT_EQ(t.arrows[0].x, chain->cx());
  EXPECT_EQ(t.arrows[0].y, chain->cy() - 40);
  EXPECT_EQ(t.arrows[0].rot, 180);

  tut.clear();
  auto bonus = makeTip("B", {}, {"SHOW-ME", "ARROW BONUS 101"}, {"MOUSE"});
  bonus->place = TipPlace::Bonus;
  bonus->placeParam = "101";
  ActiveTip& b = run(bonus, 4);
  const Tile* cross = game.level->at(1, 1);
  ASSERT_TRUE(b.dim);
  // The box goes on the half of the canvas away from the crossfire at (1, 1): x 760 when the bonus
  // is left of 512, otherwise 300.
  EXPECT_EQ(b.dim->x, cross->cx() < 512 ? 760 : 300) << "on the other half of the canvas";
  ASSERT_EQ(b.arrows.size(), 1u);
  EXPECT_EQ(b.arrows[0].rider.lock(), cross->chip) << "the arrow rides on the bonus";
  cross->chip->adY = 10;  // the chip sways; the arrow goes with it
  step();
  // The arrow follows the chip's offset on the next step, 10 down; the arrow's y is truncated.
  EXPECT_EQ(b.arrows[0].y, std::trunc(cross->cy() + 10 - 40));
}

// Nothing to point at: no arrow at all, and a box with nothing to stand
// beside closes unseen.
TEST_F(TutorialTest, NoTargetMeansNoArrowAndNoBox) {
  boardtest::board(game, {"ABAB", "CDCD", "ABAB"});  // no move, no bonus, no chain, no piece
  // A Fixed box is still shown with nothing to point at; a box placed by a missing target closes
  // unseen.
  const struct {
    const char* action;
    TipPlace place;
    const char* param;
    bool seen;
  } cases[] = {
      {"ARROW MATCH", TipPlace::Fixed, "", true},
      {"DOUBLE-ARROW BONUS 104", TipPlace::Fixed, "", true},
      {"ARROW BONUS-TYPE BOMB", TipPlace::Fixed, "", true},
      {"ARROW PUZZLE", TipPlace::Fixed, "", true},
      {"ARROW CHAIN", TipPlace::Fixed, "", true},
      {"ARROW POWER-UP-SIDE 1", TipPlace::Fixed, "", true},
      {"ARROW BONUS 104", TipPlace::Bonus, "104", false},
      {"ARROW BONUS-TYPE BOMB", TipPlace::BonusType, "BOMB", false},
      {"ARROW PUZZLE", TipPlace::Puzzle, "", false},
      {"ARROW CHAIN", TipPlace::Chain, "1", false},
      {"ARROW MATCH", TipPlace::Match, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action + std::string(" / ") + c.param);
    tipCatalog() = TipCatalog();
    tut.clear();
    auto tip = makeTip("T", {}, {"SHOW-ME", c.action}, {"MOUSE"});
    tip->place = c.place;
    tip->placeParam = c.param;
    ActiveTip& t = run(tip, 40);
    EXPECT_TRUE(t.arrows.empty());
    EXPECT_EQ(t.a > 0, c.seen);
    // 40 frames give the unplaceable box time to close.
    EXPECT_EQ(tut.active != nullptr, c.seen) << "an unplaceable box closes at once";
  }
  // With a power-up button at (900, 600), the side arrow lands 50 to the right at x 950, turned
  // 270 degrees.
  host.powerUp = TipPoint{900, 600};
  tipCatalog() = TipCatalog();
  tut.clear();
  ActiveTip& t = run(makeTip("T", {}, {"SHOW-ME", "ARROW POWER-UP-SIDE 1"}, {"MOUSE"}), 6);
  ASSERT_EQ(t.arrows.size(), 1u);
  EXPECT_EQ(t.arrows[0].x, 950);
  EXPECT_EQ(t.arrows[0].rot, 270);
}

}  // namespace
