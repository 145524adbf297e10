/*
 * Holds the tables that tie screens and services to their --screen names, Commands and loading
 * steps. LoadingScreen::step walks screenRows and serviceRows to set each up in its phase, and
 * findScreen and screenFor look rows up by name or Command. The starters in the anonymous
 * namespace put the game into the state a screen needs when --screen starts straight into it, many
 * through the test profile. Both tables are function-local statics, built on the first call and
 * shared by every caller.
 */
#include "app/ScreenTable.h"

#include <cstdlib>
#include <iostream>

#include "app/Globals.h"
#include "app/Harness.h"
#include "app/HarnessDogs.h"
#include "app/HarnessLevel.h"
#include "app/Startup.h"
#include "screens/Options.h"
#include "board/Catalogs.h"
#include "campaign/LevelManager.h"
#include "screens/JigsawScreen.h"
#include "screens/LoseScreen.h"
#include "screens/PlayScreen.h"
#include "campaign/Profile.h"
#include "screens/WinScreen.h"
#include "data/Txt.h"
#include "screens/MainMenu.h"
#include "screens/ModeSelection.h"
#include "screens/NameEntry.h"
#include "screens/PopUp.h"
#include "screens/ProfileManagerScreen.h"
#include "screens/QuestContinue.h"
#include "screens/StoryScreen.h"
#include "screens/CreditsScreen.h"
#include "screens/EndOfGameScreen.h"
#include "screens/DogShow.h"
#include "screens/DressUpScreen.h"
#include "screens/GalleryScreen.h"
#include "screens/TutorialOverlay.h"
#include "screens/LevelEditor.h"

namespace {

bool startPlay(const std::string& arg) {
  if (arg.empty()) {
    std::cout << "--screen play needs a level: play:N or play:FILE.lvl" << std::endl;
    return false;
  }
  // The --bot option also decides who plays a level started through --screen play.
  return startHarnessLevel(arg, Harness::get().options().bot);
}

bool onlyOverPlay(const std::string&) {
  std::cout << "The summaries are shown by the play screen at the end of a level: try --screen play:N." << std::endl;
  return false;
}

// The menu's overlays started on their own are shown over the menu, as
// still as it stands once it has opened.
bool overMenu(Screen& overlay) {
  // Takes the test profile only when no profile is current, so a profile already chosen stays.
  if (!currentProfile()) useTestProfile();
  mainMenu().showOpened();
  overlay.screenBelow = &mainMenu();
  return true;
}

// The jigsaw of stage S as the quest reaches it: the stage's last level just
// won with every piece collected.
bool startJigsaw(const std::string& arg) {
  // atoi reads the leading digits: jigsaw:4 and jigsaw:4x give stage 4, while an empty or
  // non-numeric argument gives 0 and the message.
  const int stage = arg.empty() ? 0 : std::atoi(arg.c_str());
  if (stage <= 0) {
    std::cout << "--screen jigsaw needs a stage: jigsaw:S" << std::endl;
    return false;
  }
  campaignKind = "QUEST";
  const bool bot = Harness::get().options().bot;
  jigsawScreen().botPlays = bot;
  // The demo player plays on from the stage's jigsaw into the next stage.
  playScreen().botPlays = bot;
  // The test profile is made current before the jigsaw is built at the stage's end; that call's
  // result decides whether the screen starts.
  return JigsawScreen::startAtStageEnd(*useTestProfile(), stage);
}

// The level editor is set up only when it is opened: no player needs its
// catalogs. A saved level can be played at once, as --level FILE plays it.
bool startEditor(const std::string& file) {
  LevelEditor& e = levelEditor();
  e.setup();
  e.startFile = file;
  // Levels played from the editor always run with bot off, whatever --bot says.
  e.playLevel = [](const std::string& path) { return startHarnessLevel(path, false); };
  return true;
}

}  // namespace

std::vector<ScreenRow>& screenRows() {
  // Each row holds the --screen name, the Command screenFor maps to it, the LoadingStep whose step
  // sets it up, a function returning the screen, and an optional starter given the ARG part of
  // NAME[:ARG]. Lookups take the first match, so a name or Command listed twice would hide the
  // later row.
  static std::vector<ScreenRow> rows = {
      {"play", Command::PlayLevel, LoadingStep::PlayScreen, []() -> Screen& { return playScreen(); }, startPlay},
      {"options", Command::None, LoadingStep::None, []() -> Screen& { return options(); }},
      {"win-summary", Command::None, LoadingStep::WinScreen, []() -> Screen& { return winScreen(); }, onlyOverPlay},
      {"lose-summary", Command::None, LoadingStep::LoseScreen, []() -> Screen& { return loseScreen(); }, onlyOverPlay},
      {"menu", Command::MainMenu, LoadingStep::MainMenu, []() -> Screen& { return mainMenu(); }},
      {"profiles", Command::None, LoadingStep::ProfileManager, []() -> Screen& { return profileManagerScreen(); },
       [](const std::string&) { return overMenu(profileManagerScreen()); }},
      {"popup", Command::None, LoadingStep::PopUp, []() -> Screen& { return popUp(); },
       [](const std::string&) {
         // The pop-up started on its own asks the main menu's quit question.
         popUp().question = mainMenu().quitQuestion;
         return overMenu(popUp());
       }},
      {"quest-continue", Command::None, LoadingStep::QuestContinue, []() -> Screen& { return questContinue(); },
       [](const std::string&) { return overMenu(questContinue()); }},
      {"name-entry", Command::None, LoadingStep::TextEntry, []() -> Screen& { return nameEntry(); },
       [](const std::string&) {
         // Name entry started on its own shows the first prompt text.
         nameEntry().prompt = PromptTexts::prompt1;
         return overMenu(nameEntry());
       }},
      {"mode-selection", Command::None, LoadingStep::ModeSelection, []() -> Screen& { return modeSelection(); },
       [](const std::string&) { return overMenu(modeSelection()); }},
      {"jigsaw", Command::Jigsaw, LoadingStep::Jigsaw, []() -> Screen& { return jigsawScreen(); }, startJigsaw},
      {"story", Command::Story, LoadingStep::Story, []() -> Screen& { return storyScreen(); }},
      {"credits", Command::None, LoadingStep::Credits, []() -> Screen& { return creditsScreen(); }},
      {"end", Command::None, LoadingStep::EndOfGame, []() -> Screen& { return endOfGameScreen(); }},
      {"dressup", Command::DressUp, LoadingStep::DressUp, []() -> Screen& { return dressUpScreen(); }, startDressUp},
      {"gallery", Command::Gallery, LoadingStep::Gallery, []() -> Screen& { return galleryScreen(); }, startGallery},
      {"dogshow", Command::None, LoadingStep::DogShow, []() -> Screen& { return dogShow(); }, startDogShow},
      {"editor", Command::None, LoadingStep::None, []() -> Screen& { return levelEditor(); }, startEditor},
  };
  return rows;
}

std::vector<ServiceRow>& serviceRows() {
  // Services without a screen of their own, run by LoadingScreen::step when their LoadingStep
  // comes up, after that step's own work and before its screen rows.
  static std::vector<ServiceRow> rows = {
      {LoadingStep::Backgrounds, [] { loadBackgrounds(); }},
      {LoadingStep::LevelLists, [] { levelManager().setup(); }},
      {LoadingStep::Profiles,
       [] {
         loadProfilesAtStart();
         // Only now is there a list worth writing at exit.
         startupWiring().saveProfiles = [] { profileList().save(); };
       }},
      {LoadingStep::Tutorial,
       [] {
         setupTutorialOverlay();
         PlayScreenHooks& h = playScreen().hooks;
         // The hooks call playScreen() each time they run rather than holding a reference to the
         // screen.
         h.updateTutorial = [] { updateTutorial(playScreen()); };
         h.drawTutorial = [] { drawTutorial(playScreen()); };
         h.tutorialTipShown = tutorialTipShown;
         profileQuestScreens().tutorialSetup = clearTutorialTip;
       }},
      // A finished jigsaw's pieces fly onto the dog of the dress-up salon,
      // which the jigsaw draws behind itself while they land.
      {LoadingStep::Jigsaw,
       [] {
         // Each lambda looks dressUpScreen() up when it is called; together they enter the jigsaw
         // view, set a stage's dog, show the salon behind, draw it and pass on a landed piece's
         // value.
         jigsawScreen().dressUp = {[] { dressUpScreen().enterJigsaw(); }, [](int s) { dressUpScreen().setDog(s); },
                                   [] { dressUpScreen().showBehind(); }, [] { dressUpScreen().draw(); },
                                   [](float k) { dressUpScreen().pieceLanded(k); }};
       }},
  };
  return rows;
}

const ScreenRow* findScreen(std::string_view name) {
  // Linear search in table order; an unknown name gives nullptr.
  for (const ScreenRow& r : screenRows())
    if (name == r.name) return &r;
  return nullptr;
}

const ScreenRow* screenFor(Command c) {
  // Several rows carry Command::None, so without this check screenFor(None) would return the
  // options row, the first of them.
  if (c == Command::None) return nullptr;
  for (const ScreenRow& r : screenRows())
    if (r.command == c) return &r;
  return nullptr;
}

std::string screenNames() {
  // Names are joined in table order: play, options, win-summary and so on.
  std::string out;
  for (const ScreenRow& r : screenRows()) {
    if (!out.empty()) out += ", ";
    out += r.name;
  }
  return out;
}

const char* loadingStepName(LoadingStep s) {
  switch (s) {
    case LoadingStep::None: return "none";
    case LoadingStep::PlayScreen: return "play screen";
    case LoadingStep::Story: return "story";
    case LoadingStep::MainMenu: return "main menu";
    case LoadingStep::LoseScreen: return "lose summary";
    case LoadingStep::WinScreen: return "win summary";
    case LoadingStep::PopUp: return "pop-up";
    case LoadingStep::QuestContinue: return "quest continue";
    case LoadingStep::TextEntry: return "text entry";
    case LoadingStep::Backgrounds: return "backgrounds";
    case LoadingStep::ParticleImages: return "particle images";
    case LoadingStep::DogShow: return "dog show";
    case LoadingStep::LevelLists: return "level lists";
    case LoadingStep::ProfileManager: return "profile manager";
    case LoadingStep::ModeSelection: return "mode selection";
    case LoadingStep::PowerUps: return "power-ups";
    case LoadingStep::EndOfGame: return "end of game";
    case LoadingStep::DressUp: return "dress-up";
    case LoadingStep::Particles: return "particles";
    case LoadingStep::Credits: return "credits";
    case LoadingStep::Tutorial: return "tutorial";
    case LoadingStep::Profiles: return "profiles";
    case LoadingStep::Jigsaw: return "jigsaw";
    case LoadingStep::FlyingCaptions: return "flying captions";
    case LoadingStep::Fireworks: return "fireworks";
    case LoadingStep::Gallery: return "gallery";
  }
  // Reached only for a value outside the listed enumerators, such as a cast integer.
  return "";
}
