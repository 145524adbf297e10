// The players' list over the menu: its working copy, scrolling, the buttons
// it offers, renaming with the player's progress, and names that only
// differ in letter case.
#include "menu_test_util.h"

#include "screens/ScreenRunner.h"

namespace {

struct ProfileManagerTest : MenuTest {
  ProfileManagerScreen& pm = profileManagerScreen();

  // The list as profiles.dat has it now.
  static std::vector<std::string> savedNames() {
    ProfileList saved;
    saved.loadProfiles();
    std::vector<std::string> names;
    for (auto& p : saved.profiles) names.push_back(p->name);
    return names;
  }
  static std::string savedCurrent() {
    ProfileList saved;
    saved.loadProfiles();
    return saved.profile ? saved.profile->name : "";
  }
  // A press on row r of the list.
  void pickRow(int r) {
    then(shown(pm), [r] {
      pressAt(ProfileManagerScreen::kRowX + 20, ProfileManagerScreen::kFirstRowY + ProfileManagerScreen::kRowH * r + 5);
    });
    then([] { return true; }, [] { plat::input().releaseMouse(plat::MOUSE_LEFT); });
  }
  void typeName(const std::string& name) {
    then(shown(nameEntry()), [name] {
      // Whatever the prompt started with goes first.
      for (int i = 0; i < 20; ++i) {
        plat::input().pressKey(plat::KEY_BACKSPACE);
        plat::input().releaseKey(plat::KEY_BACKSPACE);
      }
      plat::input().typeText(name);
    });
    keyWhen(plat::KEY_ENTER, [] { return true; });
  }
  void run() { runScreen(pm, 0, &mainMenu()); }
};

}  // namespace

TEST_F(ProfileManagerTest, ChangesTakeEffectOnOkAndCancelDropsThem) {
  auto ann = addProfile("Ann"), bo = addProfile("Bo");
  setCurrentProfile(ann);
  profileList().save();

  // NEW then CANCEL: Cy's folder is made, the list does not name Cy.
  clickOn(pm, "NEW", shown(pm));
  typeName("Cy");
  clickOn(pm, "CANCEL", shown(pm));
  run();
  EXPECT_EQ(savedNames(), (std::vector<std::string>{"Ann", "Bo"}));
  EXPECT_TRUE(plat::fileExists(userDir + "/Profiles/" + profileIdOf("Cy") + "/profile.dat"));

  // DELETE (yes) then CANCEL: still there. Bo chosen then CANCEL: Ann stays.
  pickRow(1);
  clickOn(pm, "DELETE", shown(pm));
  clickOn(popUp(), "yes", shown(popUp()));
  clickOn(pm, "CANCEL", shown(pm));
  run();
  EXPECT_EQ(savedNames(), (std::vector<std::string>{"Ann", "Bo"}));
  EXPECT_EQ(currentProfile(), ann.get());

  // Bo chosen, Ann deleted, OK: Bo alone and current; Ann's files stay.
  pickRow(1);
  // Off the rows, so that the colours are the chosen and current ones, not the hover's.
  then(shown(pm), [] { plat::input().moveMouse(5, 5); });
  then(shown(pm), [&] {
    int r, g, b;
    pm.rowColour(bo, r, g, b);
    EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(0, 255, 0)) << "the chosen row is green";
    pm.rowColour(ann, r, g, b);
    EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(255, 255, 0)) << "the current one stays yellow";
  });
  pickRow(0);
  clickOn(pm, "DELETE", shown(pm));
  clickOn(popUp(), "yes", shown(popUp()));
  pickRow(0);
  clickOn(pm, "OK", shown(pm));
  run();
  EXPECT_EQ(savedNames(), std::vector<std::string>{"Bo"});
  EXPECT_EQ(savedCurrent(), "Bo");
  EXPECT_EQ(currentProfile(), bo.get());
  EXPECT_TRUE(plat::fileExists(ann->folder() + "profile.dat"));
}

TEST_F(ProfileManagerTest, RenameAndDeleteAreOfferedOnlyWhenTheyCanWork) {
  auto ann = addProfile("Ann");
  setCurrentProfile(ann);
  bool deleteAlone = true, renameAlone = false, deleteWithTwo = false, renameNone = true;
  then(shown(pm), [&] {
    deleteAlone = buttonShown(pm, "DELETE");
    renameAlone = buttonShown(pm, "RENAME");
  });
  clickOn(pm, "NEW", [] { return true; });
  typeName("Bo");
  then(shown(pm), [&] { deleteWithTwo = buttonShown(pm, "DELETE"); });
  clickOn(pm, "DELETE", [] { return true; });
  clickOn(popUp(), "yes", shown(popUp()));
  then(shown(pm), [&] { renameNone = buttonShown(pm, "RENAME"); });
  keyWhen(plat::KEY_ESCAPE, [] { return true; });
  run();
  EXPECT_FALSE(deleteAlone) << "the only player cannot be deleted";
  EXPECT_TRUE(renameAlone);
  EXPECT_TRUE(deleteWithTwo);
  EXPECT_FALSE(renameNone) << "nothing chosen after a delete";
}

TEST_F(ProfileManagerTest, TwelvePlayersScrollOnceDown) {
  for (int k = 1; k <= 12; ++k) addProfile("P" + std::to_string(k));
  setCurrentProfile(profileList().profiles[0]);
  std::vector<int> firstRows;
  auto note = [&] { firstRows.push_back(pm.firstRow); };
  clickOn(pm, "DOWN", shown(pm));
  then([] { return true; }, note);
  clickOn(pm, "DOWN", [] { return true; });
  then([] { return true; }, note);
  then([] { return true; }, [&] { EXPECT_EQ(pm.rowProfile(10)->name, "P12"); });
  clickOn(pm, "UP", [] { return true; });
  then([] { return true; }, note);
  clickOn(pm, "UP", [] { return true; });
  then([] { return true; }, note);
  keyWhen(plat::KEY_ESCAPE, [] { return true; });
  run();
  EXPECT_EQ(firstRows, (std::vector<int>{1, 1, 0, 0}));
}

TEST_F(ProfileManagerTest, RenamingAnotherPlayerKeepsTheirProgress) {
  auto ann = addProfile("Ann"), bo = addProfile("Bo", 37);
  setCurrentProfile(ann);
  pickRow(1);
  clickOn(pm, "RENAME", shown(pm));
  typeName("Bob");
  clickOn(pm, "OK", shown(pm));
  run();
  EXPECT_EQ(savedNames(), (std::vector<std::string>{"Ann", "Bob"}));
  ProfileList saved;
  saved.loadProfiles();
  EXPECT_EQ(saved.profiles[1]->levelNumber, 37) << "Bob's folder holds Bo's progress";
  EXPECT_FALSE(plat::folderExists(userDir + "/Profiles/" + profileIdOf("Bo"))) << "moved, not copied";
}

TEST_F(ProfileManagerTest, NamesDifferingOnlyInCaseAreRefused) {
  auto ann = addProfile("Ann", 20), bo = addProfile("Bo", 30);
  setCurrentProfile(ann);
  std::string refusal;
  // NEW "ANN": refused with the message in place of the prompt; "Cy" then.
  clickOn(pm, "NEW", shown(pm));
  typeName("ANN");
  then([] { return true; }, [&] { refusal = nameEntry().gui->getItemAs<TextLabel>("text")->_txt; });
  typeName("Cy");
  // RENAME Bo to "ann": refused; to "BO" (itself): taken.
  pickRow(1);
  clickOn(pm, "RENAME", shown(pm));
  typeName("ann");
  typeName("BO");
  clickOn(pm, "OK", shown(pm));
  run();
  EXPECT_EQ(refusal, pm.nameTakenText);
  EXPECT_FALSE(refusal.empty());
  EXPECT_EQ(savedNames(), (std::vector<std::string>{"Ann", "BO", "Cy"}));
  ProfileList saved;
  saved.loadProfiles();
  EXPECT_EQ(saved.profiles[0]->levelNumber, 20) << "Ann was not overwritten";
  EXPECT_EQ(saved.profiles[1]->levelNumber, 30);
  // A player deleted but not yet OK'd still holds the name.
  pm.workingList = {bo};
  EXPECT_FALSE(pm.refuseName("ann", nullptr).empty());
  EXPECT_TRUE(pm.refuseName("Dee", nullptr).empty());
}
