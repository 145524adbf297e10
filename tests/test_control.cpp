/*
 * Tests how stored command words are parsed and how Control routes between screens through the
 * screen-row table. Each fake screen appends its label to a shared log and answers with a fixed
 * command, so a test checks both the command returned and the order of visits. The fixture swaps
 * in a recording quest host and a table of fake rows in SetUp, and restores the real host and
 * table in TearDown. Notices about missing screens go to stdout, which tests capture and check by
 * counting lines.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Control.h"
#include "app/Globals.h"
#include "screens/Screen.h"
#include "app/ScreenTable.h"

namespace {

// Shared by every fake screen and the fake host. It is cleared in SetUp, and again inside a test
// wherever a fresh sequence is compared.
std::vector<std::string> gLog;

// A screen that writes its visit into the log and answers at once.
template <int Id>
struct FakeScreen : Screen {
  // Label and reply are static per Id, so they outlive a single test; SetUp reassigns all of them
  // so that a reply changed by one test cannot leak into the next.
  static const char* label;
  static Command reply;
  bool enter(int arg) override {
    // An argument of zero adds nothing, so the story screen entered with 2 logs "story2" while the
    // menu logs plain "menu".
    gLog.push_back(std::string(label) + (arg ? std::to_string(arg) : ""));
    answer = reply;
    return false;
  }
  static Screen& instance() {
    // One instance per Id, returned by a plain function so a ScreenRow can point at it.
    static FakeScreen s;
    return s;
  }
};
template <int Id> const char* FakeScreen<Id>::label = "";
template <int Id> Command FakeScreen<Id>::reply = Command::End;

// A recording stand-in for the current profile and the play screen.
struct FakeQuest : QuestHost {
  int level = 1;
  std::string gameType;
  bool puzzleLevel = false;
  // Stays -1 until saveProfile runs. Comparing it with level after a move shows the save came
  // after the increment.
  int savedAtLevel = -1;
  int levelNumber() override { return level; }
  void setLevelNumber(int n) override { level = n; }
  std::string lastQuestScreen() override { return gameType; }
  bool saveProfile() override {
    savedAtLevel = level;
    return true;
  }
  void startNewQuest() override {
    level = 1;
    gLog.push_back("new-quest");
  }
  int loadCurrentQuestLevel() override {
    gLog.push_back("load" + std::to_string(level));
    return 0;
  }
  Command nextStage() override { return Command::Gallery; }
  void bindQuestLevel() override { gLog.push_back("set-level"); }
  void startLevel() override { gLog.push_back("start-data"); }
  void clearContinueLevel() override { gLog.push_back("no-continue"); }
  bool levelHasPieces() override { return puzzleLevel; }
  bool allPieces = false, assembled = false;
  // Completion succeeds only when allPieces is set, and it records the result, so a later
  // stageJigsawAssembled call sees it.
  bool completeStageJigsaw() override { return assembled = allPieces; }
  bool stageJigsawAssembled() override { return assembled; }
};

struct ControlTest : ::testing::Test {
  FakeQuest quest;
  QuestHost* oldHost = nullptr;
  std::vector<ScreenRow> oldRows;

  void SetUp() override {
    gLog.clear();
    // The real host and table are kept before replacement so TearDown can put them back.
    oldHost = Control::host();
    Control::host() = &quest;
    oldRows = screenRows();
    FakeScreen<0>::label = "menu", FakeScreen<0>::reply = Command::End;
    FakeScreen<1>::label = "game", FakeScreen<1>::reply = Command::MainMenu;
    FakeScreen<2>::label = "story", FakeScreen<2>::reply = Command::PlayLevel;
    FakeScreen<3>::label = "gallery", FakeScreen<3>::reply = Command::DressUp;
    FakeScreen<4>::label = "dressup", FakeScreen<4>::reply = Command::NextStage;
    FakeScreen<5>::label = "puzzle", FakeScreen<5>::reply = Command::DressUp;
    FakeScreen<6>::label = "end-of-game", FakeScreen<6>::reply = Command::None;
    screenRows() = {
        {"menu", Command::MainMenu, LoadingStep::MainMenu, FakeScreen<0>::instance},
        {"play", Command::PlayLevel, LoadingStep::PlayScreen, FakeScreen<1>::instance},
        {"story", Command::Story, LoadingStep::Story, FakeScreen<2>::instance},
        {"gallery", Command::Gallery, LoadingStep::Gallery, FakeScreen<3>::instance},
        {"dressup", Command::DressUp, LoadingStep::DressUp, FakeScreen<4>::instance},
        {"jigsaw", Command::Jigsaw, LoadingStep::Jigsaw, FakeScreen<5>::instance},
        {"end", Command::None, LoadingStep::EndOfGame, FakeScreen<6>::instance},
    };
    // Set on every SetUp because QuestSteps changes it to "OTHER".
    campaignKind = "QUEST";
  }
  void TearDown() override {
    screenRows() = oldRows;
    Control::host() = oldHost;
  }
};

}  // namespace

TEST(Commands, StoredWordsReadIgnoringCaseAndWriteBackTheSame) {
  // Parsing ignores case, and every listed command survives a round trip through its word.
  for (const char* w : {"main-menu", "Main-MENU", "MAIN-MENU"}) EXPECT_EQ(parseCommand(w), Command::MainMenu) << w;
  for (Command c : {Command::MainMenu, Command::PlayLevel, Command::Story, Command::DressUp, Command::Jigsaw,
                    Command::Gallery, Command::NewQuest, Command::ResumeQuest, Command::NextQuestLevel,
                    Command::NextStage, Command::RestartLevel, Command::End})
    EXPECT_EQ(parseCommand(commandWord(c)), c) << commandWord(c);
  // The DressUp word differs from the enum name, so it is pinned exactly as profiles store it.
  EXPECT_EQ(commandWord(Command::DressUp), std::string("UBIERANIE")) << "the word profiles store";
  // No trimming is done: an empty word and one with a trailing space are both rejected.
  for (const char* w : {"DANCE", "", "MAIN-MENU "}) EXPECT_FALSE(parseCommand(w)) << '"' << w << '"';
}

TEST_F(ControlTest, UnknownStoredWordIsReportedOnceAndLeadsToTheMainMenu) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(commandFromStored("DANCE-ROUND"), Command::MainMenu);
  EXPECT_EQ(commandFromStored("DANCE-ROUND"), Command::MainMenu);
  quest.gameType = "TANGO";
  EXPECT_EQ(Control::resumeQuest(), Command::MainMenu);
  std::string out = testing::internal::GetCapturedStdout();
  // Two lines are expected: one for "DANCE-ROUND" despite two lookups, and one for "TANGO" from
  // resumeQuest.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
  // End is passed through unchanged.
  EXPECT_EQ(Control::dispatch(Command::End), Command::End);
}

TEST_F(ControlTest, StoryDependsOnTheLevel) {
  struct Case {
    int level;
    std::vector<std::string> shown;
  };
  // Levels 1 and 9 show story 1 and level 13 shows story 3. Levels 10, 12 and 14 visit the gallery
  // first and then story 2. Every case returns PlayLevel, the story fake's reply, not the
  // gallery's DressUp.
  const Case cases[] = {{1, {"story1"}},   {9, {"story1"}},   {13, {"story3"}},
                        {10, {"gallery", "story2"}}, {12, {"gallery", "story2"}}, {14, {"gallery", "story2"}}};
  for (const auto& c : cases) {
    gLog.clear();
    quest.level = c.level;
    EXPECT_EQ(Control::dispatch(Command::Story), Command::PlayLevel);
    EXPECT_EQ(gLog, c.shown) << "level " << c.level;
  }
}

TEST_F(ControlTest, LastStoryWithoutAGalleryInTheBuildSaysSoAndGoesOn) {
  // With no gallery row, level 20 still shows story 2 and prints exactly one notice.
  std::erase_if(screenRows(), [](const ScreenRow& r) { return r.command == Command::Gallery; });
  quest.level = 20;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Control::dispatch(Command::Story), Command::PlayLevel);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(gLog, std::vector<std::string>{"story2"});
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

TEST_F(ControlTest, QuestSteps) {
  // A new quest starts the story.
  EXPECT_EQ(Control::dispatch(Command::NewQuest), Command::Story);
  // The continue level is cleared before the new quest starts.
  EXPECT_EQ(gLog, (std::vector<std::string>{"no-continue", "new-quest"}));
  // Resume goes back to the screen the player was last in.
  EXPECT_EQ(Control::resumeQuest(), Command::PlayLevel);
  quest.gameType = "PUZZLE";
  EXPECT_EQ(Control::resumeQuest(), Command::Jigsaw);
  // A won level moves the profile on and saves it after the move.
  quest.level = 5;
  gLog.clear();
  // Level 5 becomes 6, the profile is saved at 6, and the level is loaded, bound and started in
  // that order.
  EXPECT_EQ(Control::dispatch(Command::NextQuestLevel), Command::PlayLevel);
  EXPECT_EQ(quest.level, 6);
  EXPECT_EQ(quest.savedAtLevel, 6);
  EXPECT_EQ(gLog, (std::vector<std::string>{"load6", "set-level", "start-data"}));
  // A level with pieces goes to the jigsaw.
  quest.puzzleLevel = true;
  // When the level has pieces, the level still advances (6 to 7) but the answer is Jigsaw.
  EXPECT_EQ(Control::dispatch(Command::NextQuestLevel), Command::Jigsaw);
  EXPECT_EQ(quest.level, 7);
  // NextStage returns whatever the host's nextStage gives.
  EXPECT_EQ(Control::dispatch(Command::NextStage), Command::Gallery);
  EXPECT_EQ(Control::dispatch(Command::RestartLevel), Command::PlayLevel);
  campaignKind = "OTHER";
  // Outside a "QUEST" campaign, restartLevel returns None.
  EXPECT_EQ(Control::restartLevel(), Command::None);
}

TEST_F(ControlTest, LastLevelEndsTheGameWithoutLoadingALevel) {
  quest.level = 191;
  // From 191 the level becomes 192 and is saved. Only the end-of-game screen is shown, with no
  // "load" entry, and the answer is MainMenu.
  EXPECT_EQ(Control::prepareNextQuestLevel(), Command::MainMenu);
  EXPECT_EQ(quest.level, 192);
  EXPECT_EQ(quest.savedAtLevel, 192);
  EXPECT_EQ(gLog, std::vector<std::string>{"end-of-game"});
}

TEST_F(ControlTest, DressUpVisitAfterTheLastStageEndsTheGame) {
  quest.level = 190;
  // At level 190 the dress-up visit is followed by end of game. At 13, dress-up's own NextStage
  // reply is returned.
  EXPECT_EQ(Control::dispatch(Command::DressUp), Command::MainMenu);
  EXPECT_EQ(gLog, (std::vector<std::string>{"dressup", "end-of-game"}));
  gLog.clear();
  quest.level = 13;
  EXPECT_EQ(Control::dispatch(Command::DressUp), Command::NextStage);
  EXPECT_EQ(gLog, std::vector<std::string>{"dressup"});
}

TEST_F(ControlTest, RunGoesOnUntilEndAndMissingScreensSayWhich) {
  // run follows the replies: game answers MainMenu, the menu answers End, and the loop stops.
  Control::run(Command::PlayLevel);  // game -> menu -> END
  EXPECT_EQ(gLog, (std::vector<std::string>{"game", "menu"}));
  std::erase_if(screenRows(), [](const ScreenRow& r) { return r.command == Command::MainMenu; });
  try {
    Control::dispatch(Command::MainMenu);
    FAIL() << "expected MissingScreen";
  } catch (const MissingScreen& e) {
    // The exception carries a readable description of the missing screen.
    EXPECT_STREQ(e.what(), "the main menu");
  }
}

TEST_F(ControlTest, QuestScreensNotBuiltAreSteppedOverWithOneLine) {
  // Only menu and play remain, so each quest screen is missing and dispatch must choose the next
  // command itself while printing a notice.
  screenRows() = {{"menu", Command::MainMenu, LoadingStep::MainMenu, FakeScreen<0>::instance},
                  {"play", Command::PlayLevel, LoadingStep::PlayScreen, FakeScreen<1>::instance}};
  struct Case {
    const char* what;
    Command command;
    int level;
    bool allPieces;
    Command next;
  } cases[] = {
      {"first story", Command::Story, 1, false, Command::PlayLevel},
      {"middle story", Command::Story, 13, false, Command::DressUp},
      {"last story after the gallery", Command::Story, 40, false, Command::MainMenu},
      {"new stage's gallery", Command::Gallery, 20, false, Command::DressUp},
      {"jigsaw with pieces to come", Command::Jigsaw, 5, false, Command::PlayLevel},
      {"jigsaw complete", Command::Jigsaw, 5, true, Command::DressUp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    quest.level = c.level;
    quest.allPieces = c.allPieces;
    // Reset so each case starts unassembled. The "jigsaw complete" case sets it through
    // completeStageJigsaw because allPieces is true.
    quest.assembled = false;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Control::dispatch(c.command), c.next);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("not part of this build yet"), std::string::npos) << out;
  }
  // After a completed jigsaw the dress-up step moves on to the next stage.
  testing::internal::CaptureStdout();
  // The last case left the jigsaw assembled, so the missing dress-up moves on to NextStage. Once
  // reset, it goes back to play. Each call prints one line.
  EXPECT_EQ(Control::dispatch(Command::DressUp), Command::NextStage);
  quest.assembled = false;
  EXPECT_EQ(Control::dispatch(Command::DressUp), Command::PlayLevel);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
}

TEST_F(ControlTest, EveryRowOfTheGamesTableHasADistinctNameAndCommand) {
  // Runs against the game's real table, not the fakes.
  screenRows() = oldRows;
  std::vector<std::string> names;
  std::vector<Command> commands;
  for (const ScreenRow& r : screenRows()) {
    names.push_back(r.name);
    // Rows with None are skipped; only commands that route to a row must be distinct.
    if (r.command != Command::None) commands.push_back(r.command);
    EXPECT_EQ(findScreen(r.name), &r);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  std::sort(commands.begin(), commands.end());
  EXPECT_EQ(std::adjacent_find(commands.begin(), commands.end()), commands.end());
  ASSERT_NE(findScreen("play"), nullptr);
  EXPECT_EQ(screenFor(Command::PlayLevel), findScreen("play"));
  // The real table has an "options" row.
  EXPECT_NE(findScreen("options"), nullptr);
}

TEST_F(ControlTest, AFinishedJigsawLeadsOnToTheNextStageWithoutADressUpScreen) {
  std::erase_if(screenRows(), [](const ScreenRow& r) { return r.command == Command::DressUp; });
  // The reply is set explicitly so that a finished jigsaw answers DressUp.
  FakeScreen<5>::reply = Command::DressUp;
  quest.assembled = true;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Control::dispatch(Command::Jigsaw), Command::DressUp);
  EXPECT_EQ(Control::dispatch(Command::DressUp), Command::NextStage);
  EXPECT_EQ(Control::dispatch(Command::NextStage), Command::Gallery);
  // Output is captured only to keep the missing-screen notice out of the test log.
  testing::internal::GetCapturedStdout();
}
