// Player profiles: their files, the current profile and the quest rules.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <random>

#include "TestUtil.h"
#include "app/Globals.h"
#include "core/PlayerNotices.h"
#include "board/Level.h"
#include "platform/Files.h"
#include "campaign/Dogs.h"
#include "campaign/LevelManager.h"
#include "campaign/Profile.h"
#include "campaign/PuzzleLevel.h"
#include "campaign/TutorialTips.h"
#include "test_board_util.h"

namespace {

// A jigsaw of four pieces: one loose and active, a group of two, one not
// collected yet.
const char* kJigsaw =
    "puzzles {\n\tst = 100, 120\n\ti = 4\n"
    "\tp1 {\n\t\tid = 1\n\t\timg = \"gfx/none-1.png\"\n\t\tddim = 0, 0\n\t\tsasiedzi = \"2 3\"\n\t\tdim = 10, 20\n\t\tactive = 1\n\t}\n"
    "\tp2 {\n\t\tid = 2\n\t\timg = \"gfx/none-2.png\"\n\t\tddim = 100, 0\n\t\tsasiedzi = \"1\"\n\t\tdim = 30, 40\n\t\tactive = 1\n\t}\n"
    "\tp3 {\n\t\tid = 3\n\t\timg = \"gfx/none-3.png\"\n\t\tddim = 0, 100\n\t\tsasiedzi = \"1\"\n\t\tdim = 50, 60\n\t\tactive = 1\n\t}\n"
    "\tp4 {\n\t\tid = 4\n\t\timg = \"gfx/none-4.png\"\n\t\tddim = 100, 100\n\t\tsasiedzi = \"\"\n\t\tdim = 70, 80\n\t\tactive = 0\n\t}\n"
    "\tpuzzlesAndGroups {\n\t\ti = 3\n"
    "\t\tpog1 {\n\t\t\ttyp = \"PUZZLE\"\n\t\t\tid = 4\n\t\t\ta = 0\n\t\t}\n"
    "\t\tpog2 {\n\t\t\ttyp = \"GROUP\"\n\t\t\tgrupa = \"2 3\"\n\t\t}\n"
    "\t\tpog3 {\n\t\t\ttyp = \"PUZZLE\"\n\t\t\tid = 1\n\t\t\ta = 1\n\t\t}\n\t}\n}\n";

// Fixture for the profile code. It runs in a fresh temp folder with the user folder beneath it and
// the play-screen hooks pointed at its own fields. It provides two small level files, sixty quest
// levels, ten piece entries, three dogs and three tips, and each test builds on these lists.
struct ProfileTest : ::testing::Test {
  TempDir dir;
  std::string oldUserDir, here;
  BoardCatalogs cat;
  // Written by the setLevel hook and read back by the level hook, so a profile that hands a level
  // over and later asks for its score sees that same level.
  std::shared_ptr<Level> onBoard;  // what the play screen was handed last
  // Answered by the levelTime hook; the round-trip test looks for "levelTime = 77" in the saved
  // text.
  int boardLevelTime = 77;

  void SetUp() override {
    // The working folder is process-wide, so it is remembered here and restored in TearDown before
    // the temp folder goes away.
    here = plat::currentFolder();
    // Relative content paths (level and jigsaw files) resolve in the temp folder.
    ASSERT_TRUE(plat::changeFolder(dir.path()));
    // userDir is a global; swapping it keeps every profile and list file inside the temp folder.
    oldUserDir = userDir;
    userDir = dir.path() + "/user";
    std::filesystem::create_directories(userDir + "/Profiles");
    // The chip catalogues that writeLevel and every loadLevel call in these tests build boards
    // from.
    boardtest::fillCatalogs(cat);
    // All four hooks are replaced, so profile code never needs a real play screen.
    ProfilePlayScreen& play = profilePlayScreen();
    play.catalogs = [this] { return &cat; };
    play.setLevel = [this](const std::shared_ptr<Level>& l) { onBoard = l; };
    play.levelTime = [this] { return boardLevelTime; };
    play.level = [this] { return onBoard; };
    // One jigsaw written under two names, so dog 1 and dog 2 each point at a readable file with
    // the same four pieces.
    writeBytes(dir.file("data/PuzzleLevels/puzzleLevel-1.dat"), kJigsaw);
    writeBytes(dir.file("data/PuzzleLevels/dog2.dat"), kJigsaw);
    // level-a has two rows and level-b three; QuestProgressTable tells them apart by their row
    // count.
    writeLevel("data/levels/level-a.lvl", {"AB2", "CDE"});
    writeLevel("data/levels/level-b.lvl", {"AAB", "3CD", "EFG"});
    LevelManager& lm = levelManager();
    lm.questLevels.clear();
    // Odd levels use level-a and even ones level-b. For example, level 7 gets level-a, so two
    // rows.
    for (int n = 1; n <= 60; ++n)
      lm.questLevels.push_back(LevelData{n, n % 2 ? "data/levels/level-a.lvl" : "data/levels/level-b.lvl"});
    lm.pieceLevelList.clear();
    // Level n is due (n + 1) / 2 pieces: 1 gives 1, 6 gives 3, 7 gives 4. Levels past 10 have no
    // entry, and the table then expects -1.
    for (int n = 1; n <= 10; ++n) lm.pieceLevelList.push_back(PuzzleData{n, (n + 1) / 2});
    DogCatalog& dogs = dogCatalog();
    dogs.dogsList.clear();
    dogs.loaded = true;
    // The third dog names no jigsaw; QuestProgressTable relies on this to reach the fallback to
    // the first file.
    const char* jigsaws[] = {"data/PuzzleLevels/puzzleLevel-1.dat", "data/PuzzleLevels/dog2.dat", ""};
    // Dogs start at levels 1, 4 and 8; stage changes move from one to the next.
    const int starts[] = {1, 4, 8};
    for (int i = 0; i < 3; ++i) {
      auto d = std::make_shared<Dog>();
      d->id = i + 1;
      d->startLevel = starts[i];
      d->puzzleLevel = jigsaws[i];
      dogs.dogsList.push_back(d);
    }
    TipCatalog& tips = tipCatalog();
    tips.allTips.clear();
    tips.loaded = true;
    for (const char* id : {"FIRST-SWAP", "HAMMER", "PUZZLE"}) {
      auto t = std::make_shared<TutorialTip>();
      t->id = id;
      tips.allTips.push_back(t);
    }
    // Every tip begins pending; making a profile current removes the ones that profile has already
    // seen.
    tips.pendingTips = tips.allTips;
  }
  // Each singleton the tests touch goes back to a default-constructed object, so no profile, list,
  // dog or tip carries over into the next test.
  void TearDown() override {
    setCurrentProfile(nullptr);
    profileList() = ProfileList();
    profilePlayScreen() = ProfilePlayScreen();
    dogCatalog() = DogCatalog();
    tipCatalog() = TipCatalog();
    levelManager() = LevelManager();
    // The rename hook is only set in forked children, but it is cleared here as well so no test
    // can leave it behind.
    plat::testing::setBeforeRenameHook(nullptr);
    userDir = oldUserDir;
    plat::changeFolder(here);
  }

  // Builds a board from row strings and gives it 90 seconds in both time fields. It creates the
  // parent folder first, then saves through Level::save.
  void writeLevel(const std::string& path, const std::vector<std::string>& rows) {
    auto l = boardtest::board(cat, rows);
    l->timeLimit = l->maxTime = 90;
    std::filesystem::create_directories(std::filesystem::path(dir.file(path)).parent_path());
    ASSERT_TRUE(l->save(dir.file(path)));
  }

  // A profile in mid-campaign with something in every list it saves.
  std::shared_ptr<Profile> busyProfile(const std::string& name) {
    // Every list and field that save writes is filled, so a round trip that drops any of them
    // shows up.
    auto p = std::make_shared<Profile>();
    p->name = name;
    p->levelNumber = 5;
    p->stageNumber = 2;
    p->puzzles = 3;
    p->score = 12345;
    p->gameType = "PUZZLE";
    p->gameMode = "RELAXED";
    // The dog and the shown dog are the catalogue's own objects; the load test compares pointers,
    // not contents.
    p->dog = dogCatalog().getDog(2);
    p->shownDogs = {dogCatalog().getDog(1)};
    p->puzzleLevel = loadPuzzleLevel("data/PuzzleLevels/puzzleLevel-1.dat", 0, false);
    // Piece 2 comes before piece 1 on purpose; after loading, index 0 must still be piece 2, so
    // the order is kept.
    p->activePuzzles = {p->puzzleLevel->getPuzzleById(2), p->puzzleLevel->getPuzzleById(1)};
    // A level in progress from the three-row file, which also makes save write questlevel.lvl and
    // the levelTime line.
    p->questLevel = loadLevel("data/levels/level-b.lvl", cat);
    p->powerUp[0].data = 7;
    p->powerUp[2].active = 1;
    p->tutorialTips = {tipCatalog().findTip("HAMMER")};
    return p;
  }
  // profile.dat lives in the profile's own folder, whose name comes from getMyID.
  std::string profileFile(const Profile& p) const { return p.folder() + "profile.dat"; }
};

}  // namespace

// The id is each upper-cased character's code in decimal followed by a dash. For example, "ann"
// becomes "ANN" and then "65-78-78-". An empty name gives an empty id.
TEST_F(ProfileTest, IdsAndFoldersComeFromTheUpperCasedName) {
  const std::pair<std::string, std::string> cases[] = {
      {"Ann", "65-78-78-"}, {"ann", "65-78-78-"}, {"", ""}, {"R2 d", "82-50-32-68-"}, {"Zoë", "90-79-203-"}};
  for (const auto& [name, id] : cases) {
    Profile p;
    p.name = name;
    EXPECT_EQ(p.getMyID(), id) << name;
  }
  Profile ann;
  ann.name = "Ann";
  EXPECT_EQ(ann.folder(), userDir + "/Profiles/65-78-78-/");
}

// Save, load and save again. The second save must reproduce all three files byte for byte, so
// nothing is lost or reordered on the way through.
TEST_F(ProfileTest, SavedProfileLoadsBackAndSavesTheSameBytes) {
  auto p = busyProfile("Ann");
  ASSERT_TRUE(p->save());
  const std::string folder = p->folder();
  const std::string files[] = {"profile.dat", "questlevel.lvl", "puzzleLevel.dat"};
  std::vector<std::string> before;
  for (const auto& f : files) before.push_back(readBytes(folder + f));
  // The elapsed time comes from the levelTime hook and is written only because a level is in
  // progress.
  EXPECT_NE(before[0].find("levelTime = 77"), std::string::npos) << before[0];

  auto q = loadProfile(profileFile(*p));
  EXPECT_EQ(q->name, "Ann");
  EXPECT_EQ(q->levelNumber, 5);
  EXPECT_EQ(q->stageNumber, 2);
  EXPECT_EQ(q->puzzles, 3);
  EXPECT_EQ(q->score, 12345);
  EXPECT_EQ(q->gameType, "PUZZLE");
  EXPECT_EQ(q->gameMode, "RELAXED");
  EXPECT_EQ(q->dog, dogCatalog().getDog(2));
  ASSERT_EQ(q->shownDogs.size(), 1u);
  EXPECT_EQ(q->shownDogs[0], dogCatalog().getDog(1)) << "a dog met is the catalogue's dog, not a copy";
  ASSERT_EQ(q->activePuzzles.size(), 2u);
  EXPECT_EQ(q->activePuzzles[0], q->puzzleLevel->getPuzzleById(2));
  ASSERT_TRUE(q->questLevel);
  EXPECT_EQ(q->questLevel->rows, 3);
  // The saved elapsed time comes back on the level as profileLevelTime, so a resumed level
  // continues from it.
  EXPECT_EQ(q->questLevel->profileLevelTime, 77) << "the level's elapsed time comes back for a resumed level";
  EXPECT_EQ(q->powerUp[0].data, 7);
  EXPECT_EQ(q->powerUp[2].active, 1);
  ASSERT_EQ(q->tutorialTips.size(), 1u);
  EXPECT_EQ(q->tutorialTips[0]->id, "HAMMER");

  ASSERT_TRUE(q->save());
  // Byte equality here covers fields the checks above do not name.
  for (size_t i = 0; i < std::size(files); ++i) EXPECT_EQ(readBytes(folder + files[i]), before[i]) << files[i];
}

// A fresh profile with no level in progress writes questLevel = 0, leaves out the levelTime line
// and writes no level file.
TEST_F(ProfileTest, ProfileWithoutLevelInProgressSavesNoLevel) {
  Profile p;
  p.name = "Bo";
  ASSERT_TRUE(p.save());
  const std::string text = readBytes(profileFile(p));
  EXPECT_NE(text.find("questLevel = 0"), std::string::npos) << text;
  EXPECT_EQ(text.find("levelTime"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(p.folder() + "questlevel.lvl"));
  // And nobody to save is not an error.
  EXPECT_TRUE(saveCurrentProfile());
  EXPECT_FALSE(std::filesystem::exists(userDir + "/Profiles/profile.dat"));
}

namespace {
// The number of renames the child lets through; the hook runs before each rename.
int renamesLeft = 0;
void dieAtRename() {
  // Exits on the killAt-th rename before it happens. For example, killAt 2 lets questlevel.lvl be
  // replaced and exits before puzzleLevel.dat. _exit skips destructors and the test framework's
  // handlers in the child.
  if (--renamesLeft == 0) ::_exit(42);
}
}  // namespace

// Loops over stopping the save before each of its three renames.
TEST_F(ProfileTest, SaveKilledBeforeAnyRenameLeavesTheOldProfileWhole) {
  auto p = busyProfile("Ann");
  ASSERT_TRUE(p->save());
  const std::string oldBytes = readBytes(profileFile(*p));
  // The save replaces questlevel.lvl, puzzleLevel.dat, then profile.dat.
  for (int killAt = 1; killAt <= 3; ++killAt) {
    SCOPED_TRACE(killAt);
    // The child's changes to p stay in its own memory, so the parent's p still names the old level
    // and score.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      renamesLeft = killAt;
      plat::testing::setBeforeRenameHook(dieAtRename);
      p->levelNumber = 6;
      p->score = 99999;
      p->save();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Exit code 42 proves the hook fired; a save that finished would reach _exit(0).
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 42) << "the simulated crash did not happen";
    // profile.dat is renamed last, so up to the third kill the old bytes must still be on disk.
    EXPECT_EQ(readBytes(profileFile(*p)), oldBytes);
    auto q = loadProfile(profileFile(*p));
    EXPECT_EQ(q->levelNumber, 5);
    EXPECT_EQ(q->score, 12345);
    EXPECT_TRUE(q->questLevel);
    EXPECT_EQ(q->activePuzzles.size(), 2u);
  }
}

// Every damaged variant starts from a valid saved file. Loading must print a message, clamp fields
// into range, resolve dogs, pieces and tips only to catalogue objects, and leave a profile that
// saves again.
TEST_F(ProfileTest, HostileProfileFilesLoadWithDefaultsAndAMessage) {
  auto good = busyProfile("Ann");
  ASSERT_TRUE(good->save());
  const std::string valid = readBytes(profileFile(*good));
  struct Case {
    const char* what;
    std::string text;
  };
  auto replace = [&valid](const std::string& from, const std::string& to) {
    std::string t = valid;
    // Each search string must occur in the saved text, or replace throws std::out_of_range.
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  const Case cases[] = {
      {"truncated", valid.substr(0, valid.size() / 2)},
      {"not a data file", std::string("\x89PNG\r\n\x1a\n\0\0garbage{{{", 19)},
      {"wrong types", replace("nrLevelu = 5", "nrLevelu = \"five\"")},
      {"huge level", replace("nrLevelu = 5", "nrLevelu = 1e300")},
      {"negative score", replace("score = 12345", "score = -7")},
      {"huge dog count", replace("dogies {\n\t\ti = 1", "dogies {\n\t\ti = 1e12")},
      {"huge piece count", replace("activePuzzles {\n\t\ti = 2", "activePuzzles {\n\t\ti = 4000000000")},
      {"unknown dog", replace("dog1 = 1", "dog1 = 99")},
      {"unknown piece", replace("puzzle1 = 2", "puzzle1 = 999")},
      {"unknown tip", replace("\"HAMMER\"", "\"NO-SUCH-TIP\"")},
      {"unknown mode and screen", replace("\"RELAXED\"", "\"TURBO\"")},
      {"hostile screen", replace("\"PUZZLE\"", "\"END\"")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case overwrites the same profile.dat, so the other saved files stay the valid ones.
    writeBytes(profileFile(*good), c.text);
    // The load's messages go to stdout; capturing them both checks that one was printed and keeps
    // the output quiet.
    testing::internal::CaptureStdout();
    auto p = loadProfile(profileFile(*good));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(out.empty()) << "no message";
    // The accepted level range is 1 to 192, whatever number the file held.
    EXPECT_GE(p->levelNumber, 1);
    EXPECT_LE(p->levelNumber, 192);
    EXPECT_GE(p->score, 0);
    EXPECT_TRUE(p->gameMode == "TIMED" || p->gameMode == "RELAXED") << p->gameMode;
    EXPECT_TRUE(p->gameType.empty() || p->gameType == "PUZZLE") << p->gameType;
    for (auto& d : p->shownDogs) EXPECT_TRUE(d && dogCatalog().getDog(d->id) == d);
    for (auto& piece : p->activePuzzles) EXPECT_TRUE(piece && p->puzzleLevel->getPuzzleById(piece->id) == piece);
    for (auto& tip : p->tutorialTips) EXPECT_TRUE(tip && tipCatalog().findTip(tip->id) == tip);
    // Huge or unknown counts never give more entries than the valid file had (one dog and two
    // pieces).
    EXPECT_LE(p->shownDogs.size(), 1u);
    EXPECT_LE(p->activePuzzles.size(), 2u);
    EXPECT_TRUE(p->save()) << "a repaired profile saves again";
  }
}

// With no profile.dat at all, loading gives level 1, no level in progress and the four-piece
// fallback jigsaw.
TEST_F(ProfileTest, MissingFilesGiveAFreshStart) {
  testing::internal::CaptureStdout();
  auto p = loadProfile(userDir + "/Profiles/nobody/profile.dat");
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(p->levelNumber, 1);
  EXPECT_FALSE(p->questLevel);
  ASSERT_TRUE(p->puzzleLevel);
  EXPECT_EQ(p->puzzleLevel->allPuzzles.size(), 4u) << "the fallback jigsaw";

  // A profile that says it has a level in progress whose file is gone.
  auto q = busyProfile("Cy");
  ASSERT_TRUE(q->save());
  // The profile still says a level is in progress, but its file is gone.
  std::filesystem::remove(q->folder() + "questlevel.lvl");
  testing::internal::CaptureStdout();
  auto r = loadProfile(profileFile(*q));
  // The message names the missing file; the level stays empty and cannot be resumed.
  EXPECT_NE(testing::internal::GetCapturedStdout().find("questlevel.lvl"), std::string::npos);
  EXPECT_FALSE(r->questLevel);
  EXPECT_EQ(r->canResumeQuest(), 0);
}

// Walks a campaign through a new quest, stage statistics, unlock levels, stage changes and an
// unknown level number.
TEST_F(ProfileTest, QuestProgressTable) {
  auto p = std::make_shared<Profile>();
  p->name = "Dee";
  setCurrentProfile(p);
  p->score = 500;
  // Resets the level to 1 and the score to 0, picks the first dog, loads a quest level and hands
  // it to the play screen through the setLevel hook.
  p->startNewQuest();
  EXPECT_EQ(p->levelNumber, 1);
  EXPECT_EQ(p->score, 0);
  EXPECT_EQ(p->dog, dogCatalog().getDog(1));
  ASSERT_TRUE(p->questLevel);
  EXPECT_EQ(onBoard, p->questLevel) << "the level was handed to the play screen";
  ASSERT_EQ(p->puzzleLevel->allPuzzles.size(), 4u);

  // A won level's score joins the stage's statistics of this run.
  onBoard->score = 300;
  // Called twice with the level's score of 300, the stage total becomes 600, all of it on stage 1,
  // level 1, with a single stage entry.
  p->giveActStageData();
  p->giveActStageData();
  EXPECT_EQ(p->getActStageScore(), 600);
  EXPECT_EQ(p->getStageData(1).getLevelData(1).score, 600);
  EXPECT_EQ(p->stagesData.size(), 1u);

  // level: power-up slots discovered, pieces due after it.
  struct Row {
    int level, slots, due;
  };
  // The slot counts change at levels 7, 15, 24, 35 and 46, matching the play screen's unlock
  // levels. The due column follows the piece list written in SetUp.
  const Row rows[] = {{1, 1, 1}, {2, 1, 1}, {6, 1, 3}, {7, 2, 4},   {14, 2, -1}, {15, 3, -1},
                      {23, 3, -1}, {24, 4, -1}, {34, 4, -1}, {35, 5, -1}, {45, 5, -1}, {46, 6, -1}};
  for (const Row& r : rows) {
    p->levelNumber = r.level;
    p->loadCurrentQuestLevel();
    int slots = 0;
    for (auto& u : p->powerUp) slots += u.unlocked;
    EXPECT_EQ(slots, r.slots) << "level " << r.level;
    // Unlocked slots are always the first ones, in order.
    for (int k = 0; k < r.slots; ++k) EXPECT_EQ(p->powerUp[k].unlocked, 1) << "level " << r.level << " slot " << k + 1;
    EXPECT_EQ(puzzlesDueAfterLevel(r.level), r.due) << "level " << r.level;
    // The parity rule from SetUp: odd levels load the two-row file, even ones the three-row file.
    EXPECT_EQ(p->questLevel->rows, r.level % 2 ? 2 : 3) << "level " << r.level;
  }

  // The stages follow the dogs: 1 -> 2 -> 3 -> the end.
  p->levelNumber = 4;
  p->puzzles = 2;
  // Level 4 is where the second dog starts.
  p->addPuzzles(2);
  // Answers 0 before the move. After getNextStage takes stage 2 with dog 2, the same call answers
  // 1.
  EXPECT_EQ(p->newStage(), 0);
  EXPECT_EQ(p->getNextStage(), "GALERIA");
  EXPECT_EQ(p->stageNumber, 2);
  EXPECT_EQ(p->dog, dogCatalog().getDog(2));
  EXPECT_EQ(p->newStage(), 1);
  ASSERT_EQ(p->shownDogs.size(), 1u);
  // After the stage change, dog 1 is recorded as shown, the piece count and active pieces are
  // cleared, and the level in progress is kept.
  EXPECT_EQ(p->shownDogs[0], dogCatalog().getDog(1));
  EXPECT_EQ(p->puzzles, 0);
  EXPECT_TRUE(p->activePuzzles.empty());
  EXPECT_TRUE(p->questLevel);

  // The third dog names no jigsaw file: the stage falls back to the first.
  EXPECT_EQ(p->getNextStage(), "GALERIA");
  EXPECT_EQ(p->puzzleLevel->allPuzzles.size(), 4u);
  ASSERT_EQ(p->shownDogs.size(), 2u);

  // Past the last dog the answer is STORY, and the quest level is dropped, so nothing can be
  // resumed.
  EXPECT_EQ(p->getNextStage(), "STORY");
  EXPECT_FALSE(p->questLevel) << "nothing left to resume";
  EXPECT_EQ(p->canResumeQuest(), 0);

  // A level number the lists do not know leaves no level, with a message.
  p->levelNumber = 150;
  testing::internal::CaptureStdout();
  EXPECT_EQ(p->loadCurrentQuestLevel(), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("no level 150"), std::string::npos);
  EXPECT_FALSE(p->questLevel);
}

// allPuzzles is 1 only when every piece is active.
TEST_F(ProfileTest, UnlockingPieces) {
  Profile p;
  p.puzzleLevel = loadPuzzleLevel("data/PuzzleLevels/puzzleLevel-1.dat", 0, false);
  EXPECT_EQ(p.allPuzzles(), 0);
  // Three pieces are active in the file; asking for two only sets flags.
  p.addPuzzles(2);
  EXPECT_EQ(p.activePuzzles.size(), 3u);
  EXPECT_EQ(p.getNewPuzzlesCount(), 0);
  EXPECT_EQ(p.countActivePuzzles(), 3);
  // Only one inactive piece remains, so asking for 40 activates just that one. The new count is 1
  // and the jigsaw is complete.
  p.addPuzzles(40);
  EXPECT_EQ(p.activePuzzles.size(), 4u);
  EXPECT_EQ(p.getNewPuzzlesCount(), 1) << "only the piece unlocked now flies in";
  EXPECT_EQ(p.allPuzzles(), 1);

  // One piece only, or none at all (a missing file), is never "complete".
  writeBytes(dir.file("one.dat"),
             "puzzles {\n\ti = 1\n\tp1 {\n\t\tid = 7\n\t\tactive = 1\n\t}\n"
             "\tpuzzlesAndGroups {\n\t\ti = 1\n\t\tpog1 {\n\t\t\ttyp = \"PUZZLE\"\n\t\t\tid = 7\n\t\t\ta = 1\n\t\t}\n\t}\n}\n");
  // With a single piece, or none from a missing file, allPuzzles stays 0.
  p.puzzleLevel = loadPuzzleLevel("one.dat", 0, false);
  p.addPuzzles(1);
  EXPECT_EQ(p.allPuzzles(), 0);
  testing::internal::CaptureStdout();
  // The second argument is 1 here, as for a fresh jigsaw; the file does not exist, and the load's
  // message is captured.
  p.puzzleLevel = loadPuzzleLevel("missing.dat", 1, false);
  testing::internal::GetCapturedStdout();
  p.addPuzzles(5);
  EXPECT_EQ(p.allPuzzles(), 0);
}

TEST_F(ProfileTest, JigsawStateSurvivesSaveAndLoad) {
  auto a = loadPuzzleLevel("data/PuzzleLevels/puzzleLevel-1.dat", 0, false);
  // The top level follows puzzlesAndGroups: a loose piece, a group of pieces 2 and 3, then piece
  // 1.
  ASSERT_EQ(a->puzzles.size(), 3u);
  auto grp = std::dynamic_pointer_cast<PuzzleGroup>(a->puzzles[1]);
  ASSERT_TRUE(grp);
  ASSERT_EQ(grp->members.size(), 2u);
  EXPECT_EQ(grp->members[0]->id, 2);
  // Piece 1 lists "2 3" as neighbours, giving two entries.
  EXPECT_EQ(a->allPuzzles[0]->neighbours.size(), 2u);
  ASSERT_TRUE(a->save(dir.file("copy.dat")));
  // A saved copy reloads to the same saveText, so the group layout and piece flags survive.
  EXPECT_EQ(loadPuzzleLevel(dir.file("copy.dat"), 0, false)->saveText(), a->saveText());

  // A fresh jigsaw keeps its pieces but lays them out anew.
  auto fresh = loadPuzzleLevel("data/PuzzleLevels/puzzleLevel-1.dat", 1, false);
  EXPECT_EQ(fresh->puzzles.size(), 3u);
  EXPECT_EQ(fresh->allPuzzles[0]->dim.x, 10);
}

TEST_F(ProfileTest, SeenTipsBelongToEachProfile) {
  // This profile has seen HAMMER, so making it current leaves two of the three tips pending.
  auto ann = busyProfile("Ann");  // has seen HAMMER
  auto bo = std::make_shared<Profile>();
  bo->name = "Bo";
  TipCatalog& tips = tipCatalog();
  setCurrentProfile(ann);
  EXPECT_EQ(tips.pendingTips.size(), 2u);
  // The lower-case lookup finds HAMMER for Bo but not for Ann, so getTipById matches regardless of
  // letter case and only among pending tips.
  EXPECT_FALSE(tips.getTipById("hammer"));
  setCurrentProfile(bo);
  EXPECT_EQ(tips.pendingTips.size(), 3u) << "Bo still gets the tip Ann has seen";
  EXPECT_TRUE(tips.getTipById("hammer"));
  setCurrentProfile(ann);
  // A new quest puts every tip back as pending for this profile.
  ann->startNewQuest();
  EXPECT_EQ(tips.pendingTips.size(), 3u) << "a new quest shows every tip again";
}

TEST_F(ProfileTest, ProfileListKeepsNamesAndTheCurrentOne) {
  ProfileList& list = profileList();
  // No list yet: an empty one is written and nobody is current.
  list.loadProfiles();
  EXPECT_TRUE(list.profiles.empty());
  EXPECT_FALSE(list.profile);
  EXPECT_NE(readBytes(ProfileList::listPath()).find("\"NULL\""), std::string::npos);

  auto ann = busyProfile("Ann");
  auto bo = std::make_shared<Profile>();
  bo->name = "Bo";
  bo->levelNumber = 9;
  ASSERT_TRUE(ann->save());
  // Setting a profile current also adds it to the list; two calls give two entries, with Bo
  // current.
  setCurrentProfile(ann);
  setCurrentProfile(bo);
  ASSERT_EQ(list.profiles.size(), 2u);
  ASSERT_TRUE(list.save());

  ProfileList again;
  // The reloaded list gets both names with their levels; Ann's level 5 comes from her saved
  // profile.dat.
  again.loadProfiles();
  ASSERT_EQ(again.profiles.size(), 2u);
  EXPECT_EQ(again.profiles[0]->name, "Ann");
  EXPECT_EQ(again.profiles[0]->levelNumber, 5);
  ASSERT_TRUE(again.profile);
  EXPECT_EQ(again.profile->name, "Bo");
  EXPECT_EQ(again.profile->levelNumber, 9);

  // A damaged list names nobody without crashing.
  writeBytes(ProfileList::listPath(), "Profiles {\n\ti = 1e15\n\tActProfile = 5\n\tProfile1 = \"\"\n}\n");
  testing::internal::CaptureStdout();
  again.loadProfiles();
  EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
  EXPECT_TRUE(again.profiles.empty());
}

// A profile, the list or a jigsaw arrangement that cannot be read is renamed
// with ".damaged" (never deleted), the player is told, and nobody else loses
// anything.
TEST_F(ProfileTest, DamagedFilesAreSetAsideAndThePlayerTold) {
  struct Target {
    const char* file;
    int annLevel;  // Ann's level after loading
  };
  // A damaged profile.dat puts Ann back at level 1; a damaged jigsaw or list leaves her saved
  // level 5. Even with a damaged list, both profiles come back.
  const Target targets[] = {{"profile.dat", 1}, {"puzzleLevel.dat", 5}, {"profiles.dat", 5}};
  for (const Target& t : targets) {
    for (const char* how : {"truncated", "random", "empty"}) {
      SCOPED_TRACE(std::string(t.file) + " " + how);
      // Each round starts from an empty Profiles folder and a fresh list, so .damaged files from
      // earlier rounds cannot match.
      std::filesystem::remove_all(userDir + "/Profiles");
      std::filesystem::create_directories(userDir + "/Profiles");
      profileList() = ProfileList();
      auto ann = busyProfile("Ann");
      auto bo = std::make_shared<Profile>();
      bo->name = "Bo";
      bo->levelNumber = 9;
      ASSERT_TRUE(ann->save());
      setCurrentProfile(ann);
      setCurrentProfile(bo);
      ASSERT_TRUE(profileList().save());
      // The list file lives at listPath; the other targets are inside Ann's folder.
      const std::string path = std::string(t.file) == "profiles.dat" ? ProfileList::listPath() : ann->folder() + t.file;
      std::string bytes = readBytes(path);
      if (std::string(how) == "truncated") bytes.resize(bytes.size() / 2);
      if (std::string(how) == "empty") bytes.clear();
      if (std::string(how) == "random") {
        // A linear congruential step whose top byte replaces each byte. This gives the same
        // "random" contents on every run.
        uint32_t x = 12345;
        for (char& c : bytes) c = char((x = x * 1103515245u + 12345u) >> 24);
      }
      writeBytes(path, bytes);

      // Notices from the setup saves are drained first, so only this load's notices are counted.
      setCurrentProfile(nullptr);
      profileList() = ProfileList();
      takePlayerNotices();
      testing::internal::CaptureStdout();
      profileList().loadProfiles();
      testing::internal::GetCapturedStdout();
      const auto notices = takePlayerNotices();

      // The damaged file is renamed, not rewritten: its .damaged copy holds exactly the bytes
      // written above.
      EXPECT_EQ(readBytes(path + ".damaged"), bytes) << "the damaged file is kept as it was";
      ASSERT_EQ(notices.size(), 1u);
      // The single notice names the damaged file and its new suffix, and names the owner unless
      // the list itself was damaged.
      EXPECT_NE(notices[0].find(t.file), std::string::npos) << notices[0];
      EXPECT_NE(notices[0].find(".damaged"), std::string::npos) << notices[0];
      if (std::string(t.file) != "profiles.dat") {
        EXPECT_NE(notices[0].find("Ann"), std::string::npos) << notices[0];
      }
      ProfileList& list = profileList();
      ASSERT_EQ(list.profiles.size(), 2u) << "nobody is lost with a damaged file";
      std::map<std::string, int> levels;
      for (auto& p : list.profiles) levels[p->name] = p->levelNumber;
      EXPECT_EQ(levels["Ann"], t.annLevel);
      EXPECT_EQ(levels["Bo"], 9);
      ASSERT_TRUE(list.profile);
      ASSERT_TRUE(list.profile->puzzleLevel);
      // The repaired state must save again.
      EXPECT_TRUE(list.save()) << "what was read saves again";
    }
  }
}

// Twenty kills with SIGKILL at random moments of a loop that saves the list
// and a busy profile over and over: afterwards every file loads whole, as one
// of the versions written, and the leftovers of the kill are swept at start.
TEST_F(ProfileTest, KilledAtRandomMomentsOfSavingEveryFileStillLoads) {
  // Only the list is saved here, yet the loads below find Ann's level in progress and pieces, so
  // saving the list writes the current profile's files too.
  auto ann = busyProfile("Ann");
  setCurrentProfile(ann);
  ASSERT_TRUE(profileList().save());
  // A fixed seed gives the same sleep lengths, and so the same kill moments, on every run.
  std::mt19937 rng(20261213);
  int newer = 0;
  for (int kill = 1; kill <= 20; ++kill) {
    SCOPED_TRACE(kill);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child saves until it is killed. The score encodes the kill and round, and the level
      // comes from the round. For example, kill 3, round 7 saves score 300007 and level 8.
      for (int round = 1;; ++round) {
        ann->score = kill * 100000 + round;
        ann->levelNumber = 1 + round % 50;  // tied to the score: a mixed file shows
        profileList().save();
      }
    }
    ::usleep(useconds_t(std::uniform_int_distribution<int>(5000, 400000)(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // WIFSIGNALED confirms the child died from the signal and did not stop some other way.
    ASSERT_TRUE(WIFSIGNALED(status));

    // The sweep must leave no .tmp file anywhere under Profiles.
    plat::removeLeftoverTemporaries(userDir + "/Profiles");
    for (const auto& e : std::filesystem::recursive_directory_iterator(userDir + "/Profiles"))
      EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    ProfileList list;
    testing::internal::CaptureStdout();
    list.loadProfiles();
    const std::string out = testing::internal::GetCapturedStdout();
    // Neither a notice nor damage text means every file read whole.
    EXPECT_TRUE(takePlayerNotices().empty()) << out;
    ASSERT_EQ(list.profiles.size(), 1u);
    const Profile& p = *list.profiles[0];
    EXPECT_TRUE(p.damage.empty()) << p.damage;
    // A score above the starting 12345 comes from a save in the loop. Its level must match that
    // same save (score 300007 needs level 1 + 7 % 50 = 8), so a file mixed from two saves would
    // fail here.
    if (p.score > 12345) {
      ++newer;
      EXPECT_EQ(p.levelNumber, 1 + (p.score % 100000) % 50);
    }
    // Whichever version survived, the level in progress and both pieces read back.
    EXPECT_TRUE(p.questLevel) << "the level in progress reads back";
    EXPECT_EQ(p.activePuzzles.size(), 2u);
  }
  std::cout << "kills that came after at least one finished save: " << newer << " of 20" << std::endl;
  // At least one kill must land after a completed save, or the loop never wrote anything.
  EXPECT_GT(newer, 0) << "no kill came after a finished save: the loop never ran";
}
