/*
 * Runs the game's command loop: dispatch turns each command either into a screen from the screen
 * table, through runScreenOf, or into a quest step that works on the profile and play screen
 * through the replaceable QuestHost. Every call returns the next command, and run repeats until
 * End, pumping platform events after each one. A quest screen missing from the table is stepped
 * over to the next step that is built. Words stored in profiles become commands through
 * commandFromStored, which falls back to the main menu.
 */
#include "app/Control.h"

#include <cctype>
#include <iostream>
#include <set>

#include "app/Globals.h"
#include "screens/Options.h"
#include "screens/ScreenRunner.h"
#include "app/ScreenTable.h"
#include "platform/Platform.h"
#include "board/Level.h"
#include "screens/PlayScreen.h"
#include "campaign/Profile.h"

namespace {

// Goes byte by byte through unsigned char, since std::toupper on a negative char is undefined;
// restartLevel uses it so campaignKind matches without regard to case.
std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// What the player would call a screen, for the message when it is missing.
const char* screenDescription(Command c) {
  switch (c) {
    case Command::MainMenu: return "the main menu";
    case Command::PlayLevel: return "the play screen";
    case Command::Story: return "the story screen";
    case Command::DressUp: return "the dress-up screen";
    case Command::Jigsaw: return "the jigsaw screen";
    case Command::Gallery: return "the gallery";
    default: return "a screen";
  }
}

void reportUnknown(const std::string& word) {
  // The set lives for the whole process, so each distinct word is printed at most once however
  // often it recurs; the empty word that dispatch passes counts as one word like any other.
  static std::set<std::string> reported;
  if (reported.insert(word).second)
    std::cout << "Unknown command \"" << word << "\": going to the main menu." << std::endl;
}

}  // namespace

Command commandFromStored(const std::string& word) {
  // Any word parseCommand cannot map goes through reportUnknown and ends in the main menu.
  if (auto c = parseCommand(word)) return *c;
  reportUnknown(word);
  return Command::MainMenu;
}

// These forward to the current profile through requireProfile; bindQuestLevel and the jigsaw
// methods use currentProfile instead and handle a null profile themselves.
int GameQuest::levelNumber() { return requireProfile().levelNumber; }
void GameQuest::setLevelNumber(int n) { requireProfile().levelNumber = n; }
std::string GameQuest::lastQuestScreen() { return requireProfile().gameType; }
bool GameQuest::saveProfile() { return saveCurrentProfile(); }
void GameQuest::startNewQuest() { requireProfile().startNewQuest(); }
int GameQuest::loadCurrentQuestLevel() { return requireProfile().loadCurrentQuestLevel(); }
Command GameQuest::nextStage() { return commandFromStored(requireProfile().getNextStage()); }
void GameQuest::bindQuestLevel() {
  Profile* p = currentProfile();
  // With no current profile, the play screen is given a null level.
  playScreen().setLevel(p ? p->questLevel : nullptr);
}
void GameQuest::startLevel() { playScreen().setStartData(); }
void GameQuest::clearContinueLevel() { playScreen().continueLevel = 0; }
bool GameQuest::completeStageJigsaw() {
  Profile* p = currentProfile();
  // Only a profile with a puzzle level whose puzzles are all unlocked counts; assembled is then
  // set to 1, which stageJigsawAssembled reads back.
  if (!p || !p->puzzleLevel || !p->allPuzzles()) return false;
  p->assembled = 1;
  return true;
}
bool GameQuest::stageJigsawAssembled() {
  Profile* p = currentProfile();
  return p && p->assembled == 1;
}
bool GameQuest::levelHasPieces() {
  const PlayScreen& g = playScreen();
  // hasPieces is an int flag and any non-zero value counts; a play screen without a level gives
  // false.
  return g.level && g.level->hasPieces != 0;
}

QuestHost*& Control::host() {
  // The pointer is a function-local static set once to the static GameQuest; because a reference
  // to it is returned, a caller can swap in another QuestHost, and every quest step then uses that
  // one.
  static GameQuest game;
  static QuestHost* h = &game;
  return h;
}

void Control::start() { options().setupMouse(); }

Command Control::runScreenOf(Command command, int arg) {
  const ScreenRow* row = screenFor(command);
  // A command with no row in the table is not yet an error: stepOver decides whether the quest can
  // go on without that screen.
  if (!row) return stepOver(command, arg);
  return runScreen(row->instance(), arg);
}

// Until the story, jigsaw, dress-up and gallery screens are built, the quest
// goes on without them; a screen's row in the table retires its case here.
Command Control::stepOver(Command missing, int arg) {
  QuestHost& h = *host();
  Command next = Command::None;
  switch (missing) {
    // Story arg 2 (the last story) leads to the main menu, arg 3 to dress-up, and any other arg,
    // such as 1 for early levels, to play.
    case Command::Story: next = arg == 2 ? Command::MainMenu : arg == 3 ? Command::DressUp : Command::PlayLevel; break;
    case Command::Gallery: next = Command::DressUp; break;
    case Command::Jigsaw: next = h.completeStageJigsaw() ? Command::DressUp : Command::PlayLevel; break;
    case Command::DressUp: next = h.stageJigsawAssembled() ? Command::NextStage : Command::PlayLevel; break;
    // The main menu and the play screen have nothing to fall back on, so their absence throws
    // MissingScreen, which runGame catches before ending the game.
    default: throw MissingScreen(screenDescription(missing));
  }
  std::cout << "Woofmere: " << screenDescription(missing) << " is not part of this build yet; going on with "
            << commandWord(next) << "." << std::endl;
  return next;
}

Command Control::runNamedScreen(const char* name, int arg) {
  // Finds a screen by its table name rather than by command, for screens such as end that no
  // command names.
  const ScreenRow* row = findScreen(name);
  if (!row) throw MissingScreen(std::string("the ") + name + " screen");
  return runScreen(row->instance(), arg);
}

Command Control::dispatch(Command command) {
  switch (command) {
    case Command::MainMenu:
    case Command::PlayLevel:
    case Command::Jigsaw:
      return runScreenOf(command);
    case Command::DressUp: {
      const Command next = runScreenOf(command);
      // The visit after the last stage's last level closes the campaign.
      if (host()->levelNumber() != kLastDressUpLevel) return next;
      // The end screen runs only if the build has it; either way the campaign goes back to the
      // main menu and the dress-up screen's answer is dropped.
      if (findScreen("end")) runNamedScreen("end");
      return Command::MainMenu;
    }
    case Command::Story: {
      const int level = host()->levelNumber();
      // The level picks the story: below 10 the story screen gets arg 1, at 13 arg 3; for every
      // other level the gallery, if built, runs first with its answer ignored, and then the story
      // screen gets arg 2.
      if (level < 10) return runScreenOf(Command::Story, 1);
      if (level == 13) return runScreenOf(Command::Story, 3);
      if (screenFor(Command::Gallery))
        runScreenOf(Command::Gallery, 0);
      else
        std::cout << "No gallery in this build: straight on to the last story." << std::endl;
      return runScreenOf(Command::Story, 2);
    }
    case Command::Gallery: return runScreenOf(Command::Gallery, 0);
    case Command::NewQuest: return newQuest();
    case Command::ResumeQuest: return resumeQuest();
    case Command::NextQuestLevel: return nextQuestLevel();
    case Command::NextStage: return nextQuestStage();
    case Command::RestartLevel: return restartLevel();
    case Command::End: return Command::End;
    case Command::None: break;
  }
  // No screen may answer nothing to the dispatcher; should one do so, the
  // player lands in the main menu rather than in a frozen game.
  reportUnknown("");
  return Command::MainMenu;
}

void Control::run(Command first) {
  nextCommand = first;
  while (nextCommand != Command::End) {
    // Events are pumped after every command, including quest steps that run no screen.
    nextCommand = dispatch(nextCommand);
    plat::pumpEvents();
  }
}

Command Control::restartLevel() {
  // Only the quest campaign can restart; any other kind returns None, which dispatch reports and
  // turns into the main menu.
  if (upper(campaignKind) == "QUEST") {
    prepareQuestLevel();
    return Command::PlayLevel;
  }
  return Command::None;
}

Command Control::resumeQuest() {
  // The play screen is bound to the profile's level before the stored screen resumes; an empty
  // stored screen means the player was last playing a level.
  host()->bindQuestLevel();
  const std::string last = host()->lastQuestScreen();
  return last.empty() ? Command::PlayLevel : commandFromStored(last);
}

Command Control::newQuest() {
  campaignKind = "QUEST";
  // The continue level is cleared before the profile starts its new quest, and the quest opens
  // with the story.
  host()->clearContinueLevel();
  host()->startNewQuest();
  return Command::Story;
}

int Control::prepareQuestLevel() {
  QuestHost& h = *host();
  // Order matters: the profile loads its level, the play screen then takes that level, and only
  // then is it started; the loader's result is passed back.
  const int r = h.loadCurrentQuestLevel();
  h.bindQuestLevel();
  h.startLevel();
  return r;
}

Command Control::prepareNextQuestLevel() {
  QuestHost& h = *host();
  // The level number moves on before the profile is saved, so a crash right
  // after a win does not make the player replay the won level.
  const int level = h.levelNumber() + 1;
  h.setLevelNumber(level);
  h.saveProfile();
  // At kEndLevel there is no level to load, so the end screen runs instead; runNamedScreen throws
  // MissingScreen if the build lacks it.
  if (level == kEndLevel) {
    runNamedScreen("end");
    return Command::MainMenu;
  }
  prepareQuestLevel();
  return Command::PlayLevel;
}

Command Control::nextQuestLevel() {
  // Read before the next level is loaded and bound, so it describes the level just won; such a
  // level sends the player to the jigsaw although the next level is already prepared.
  const bool hadPieces = host()->levelHasPieces();
  const Command next = prepareNextQuestLevel();
  return hadPieces ? Command::Jigsaw : next;
}

Command Control::nextQuestStage() { return host()->nextStage(); }
