// The harness's way into a level: --level N plays level N of the campaign
// (or a .lvl file) on a test profile of the run's user folder, with --bot
// letting the demo player take the mouse.
#include "app/HarnessLevel.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "app/Control.h"
#include "app/Globals.h"
#include "board/Level.h"
#include "platform/Files.h"
#include "screens/PlayScreen.h"
#include "campaign/LevelManager.h"
#include "campaign/Profile.h"

namespace {

constexpr const char* kTestProfileName = "Tester";

bool allDigits(const std::string& s) {
  return !s.empty() && s.size() < 9 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Reads a level file onto the play screen for profile p; false (with a
// message) when it holds no board.
bool bindLevelFile(PlayScreen& g, Profile& p, const std::string& path) {
  auto lvl = loadLevel(path, *g.boardController);
  if (!lvl || lvl->rows <= 0 || lvl->cols <= 0) {
    std::cout << "--level: " << path << " holds no board." << std::endl;
    return false;
  }
  p.questLevel = lvl;
  g.setLevel(lvl);
  g.levelName = PlayScreen::levelFileName(path);
  g.resetPowerUps();
  g.levelTime_ = 0;
  return true;
}

// Level n of the level list, read through the game's loader, holds a board.
bool campaignHasLevel(BoardCatalogs& catalogs, int n) {
  const LevelData* data = levelManager().getQuestLevelData(n);
  if (!data) return false;
  auto lvl = loadLevel(data->url, catalogs);
  return lvl && lvl->rows > 0 && lvl->cols > 0;
}

// The quest of a --level file: every level the quest loads is that file.
class FileQuest : public GameQuest {
 public:
  std::string file;
  int loadCurrentQuestLevel() override {
    Profile* cur = currentProfile();
    if (cur && bindLevelFile(playScreen(), *cur, file)) return 0;
    return cur ? cur->loadCurrentQuestLevel() : 0;
  }
};

}  // namespace

std::shared_ptr<Profile> useTestProfile() {
  auto p = std::make_shared<Profile>();
  p->name = kTestProfileName;
  for (auto& q : profileList().profiles)
    if (q && q->getMyID() == p->getMyID()) p = q;
  setCurrentProfile(p);
  if (!p->puzzleLevel) p->setStagePieces();
  return p;
}

bool startHarnessLevel(const std::string& arg, bool bot) {
  PlayScreen& g = playScreen();
  // The command line makes every path absolute, level numbers included: a
  // name that is no file but a number is a level of the campaign.
  std::string which = arg;
  const size_t slash = arg.find_last_of('/');
  if (!plat::fileExists(arg) && slash != std::string::npos && allDigits(arg.substr(slash + 1)))
    which = arg.substr(slash + 1);
  if (!g.boardController) {
    std::cout << "--level: the play screen was not set up." << std::endl;
    return false;
  }
  // Checked before the test profile is touched: its saved level number must
  // stay one the campaign has, or the next start complains about it.
  const int number = allDigits(which) ? std::max(1, std::stoi(which)) : 0;
  if (number > 0 && !campaignHasLevel(*g.boardController, number)) {
    std::cout << "--level: the campaign has no level " << which << "." << std::endl;
    return false;
  }
  if (number == 0 && !plat::fileExists(which)) {
    std::cout << "--level: no level file " << which << "." << std::endl;
    return false;
  }
  std::shared_ptr<Profile> p = useTestProfile();
  campaignKind = "QUEST";
  if (number > 0) {
    p->levelNumber = number;
    p->loadCurrentQuestLevel();
    if (!p->questLevel) return false;
  } else {
    if (!bindLevelFile(g, *p, which)) return false;
    // Restarting (or going on after a win) reloads the level the profile is
    // on: for a file that is the file again, not the campaign level that
    // happens to have the profile's number.
    static FileQuest fileQuest;
    fileQuest.file = which;
    Control::host() = &fileQuest;
  }
  g.setStartData();
  g.botPlays = bot;
  return true;
}
