// The screen dispatcher: the program's main loop. It holds one command, runs
// the screen or quest step the command names, and takes the command that
// comes back as the next one, until End.
#pragma once

#include <stdexcept>
#include <string>

#include "screens/Command.h"

// What the quest steps need from the current profile and the play screen.
class QuestHost {
 public:
  virtual ~QuestHost() = default;
  virtual int levelNumber() = 0;
  virtual void setLevelNumber(int n) = 0;
  // The quest screen the player was last in, as the profile stored it.
  virtual std::string lastQuestScreen() = 0;
  virtual bool saveProfile() = 0;
  virtual void startNewQuest() = 0;
  // Loads the level of the profile's level number into the profile.
  virtual int loadCurrentQuestLevel() = 0;
  // GALERIA for a new stage, STORY when every stage is done.
  virtual Command nextStage() = 0;
  // The play screen takes the profile's level / starts it from its opening.
  virtual void bindQuestLevel() = 0;
  virtual void startLevel() = 0;
  virtual void clearContinueLevel() = 0;
  virtual bool levelHasPieces() = 0;
  // For builds without the jigsaw screen: every piece of the stage's jigsaw
  // is unlocked, and the jigsaw then counts as assembled.
  virtual bool completeStageJigsaw() { return false; }
  virtual bool stageJigsawAssembled() { return false; }
};

// The quest as the game plays it: the current profile and the play screen.
class GameQuest : public QuestHost {
 public:
  int levelNumber() override;
  void setLevelNumber(int n) override;
  std::string lastQuestScreen() override;
  bool saveProfile() override;
  void startNewQuest() override;
  int loadCurrentQuestLevel() override;
  Command nextStage() override;
  void bindQuestLevel() override;
  void startLevel() override;
  void clearContinueLevel() override;
  bool levelHasPieces() override;
  bool completeStageJigsaw() override;
  bool stageJigsawAssembled() override;
};

// Thrown when a command needs a screen this build lacks.
class MissingScreen : public std::runtime_error {
 public:
  explicit MissingScreen(const std::string& what) : std::runtime_error(what) {}
};

class Control {
 public:
  // The game's own host by default; tests put a stand-in here.
  static QuestHost*& host();

  static void start();
  // Runs commands until End, starting with `first`.
  static void run(Command first);
  // One row of the dispatch table; gives the next command.
  static Command dispatch(Command command);
  static Command restartLevel();
  static Command resumeQuest();
  static Command newQuest();
  static int prepareQuestLevel();
  static Command prepareNextQuestLevel();
  static Command nextQuestLevel();
  static Command nextQuestStage();
  // Runs the screen of a command, or of a --screen name for screens no
  // command names; MissingScreen when the table has none.
  static Command runScreenOf(Command command, int arg = 0);
  static Command runNamedScreen(const char* name, int arg = 0);
  // A quest screen this build lacks is stepped over to the next step that is
  // built, with one line saying so; MissingScreen for any other screen.
  static Command stepOver(Command missing, int arg);
};

// The command a stored word (profile, story file) names; an unknown word is
// reported once and leads to the main menu, so a content mistake cannot
// freeze the game.
Command commandFromStored(const std::string& word);
