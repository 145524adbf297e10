#include "app/Startup.h"

#include <algorithm>
#include <exception>
#include <iostream>

#include "app/Branding.h"
#include "core/Canvas.h"
#include "core/PlayerNotices.h"
#include "core/ImageLoad.h"
#include "core/SoundReport.h"
#include "app/Globals.h"
#include "screens/SoundManager.h"
#include "app/LoadingScreen.h"
#include "screens/Options.h"
#include "screens/Screen.h"
#include "screens/ScreenRunner.h"
#include "app/ScreenTable.h"
#include "data/Txt.h"
#include "data/StringSplit.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "campaign/LevelManager.h"
#include "screens/PlayScreen.h"
#include "screens/LoseScreen.h"
#include "campaign/Profile.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

namespace {

// The board and the effects name their sounds; the manager plays them.
class ManagerSounds : public SoundReport {
 public:
  explicit ManagerSounds(SoundManager& m) : m_(m) {}
  void play(Sound s, int k) override {
    switch (s) {
      case Sound::TileBreak: m_.playTileBreak(); break;
      case Sound::ChainBreak: m_.playChainBreak(); break;
      case Sound::DestroyChip: m_.playDestroyChip(); break;
      case Sound::PuzzleMatched: m_.playPuzzleMatched(); break;
      case Sound::ChipMove: m_.playChipMove(); break;
      case Sound::Bomb: m_.playBomb(k); break;
      case Sound::Crossfire: m_.playCrossFire(k); break;
      case Sound::CreateBonus: m_.playCreateBonus(); break;
      case Sound::BadMatch: m_.playBadMatch(); break;
      case Sound::AddToChain: m_.playAddToChain(); break;
      case Sound::HammerBreak: m_.playHammerBreak(); break;
      case Sound::CreatePowerUp: m_.playCreatePowerUp(k); break;
      case Sound::Whoosh: m_.playWhoosh(); break;
      case Sound::FireWork: m_.playFireWork(); break;
    }
  }
  void playNamed(const std::string& name) override { m_.playMySound(name, 1); }

 private:
  SoundManager& m_;
};

}  // namespace

StartupWiring& startupWiring() {
  static StartupWiring w;
  return w;
}

std::string prepareUserDir(const std::string& base) {
  std::string dir = base + "/." + "Woofmere";
  if (!plat::folderExists(dir)) plat::createFolder(dir);
  if (!plat::folderExists(dir + "/Data")) plat::createFolder(dir + "/Data");
  if (!plat::folderExists(dir + "/Profiles")) plat::createFolder(dir + "/Profiles");
  // A kill in the middle of a save leaves its temporary file behind; the
  // file it was replacing is whole, so the leftover is only clutter.
  plat::removeLeftoverTemporaries(dir + "/Data");
  plat::removeLeftoverTemporaries(dir + "/Profiles");
  std::replace(dir.begin(), dir.end(), '\\', '/');
  return dir;
}

void onExitSave() {
  // Runs while the program is going down, possibly because of an error:
  // each step is kept from stopping the next one.
  auto guarded = [](const char* what, const std::function<void()>& f) {
    if (!f) return;
    try {
      f();
    } catch (const std::exception& e) {
      std::cout << "Could not " << what << " at exit: " << e.what() << std::endl;
    }
  };
  const StartupWiring& w = startupWiring();
  guarded("save the profiles", w.saveProfiles);
  guarded("save the options", [] {
    if (options().loaded) options().saveOptions();
  });
  guarded("send the play log", w.sendPlayLogs);
}

void startUp() {
  StartupWiring& w = startupWiring();
  // The platform modules are up (main): module state, switches, the frame timer.
  setVirtualCanvas(1024, 768, 0);
  noTutorial = plat::fileExists("noTutorial.txt") ? 1 : 0;
  FrameTimer::global().setFps(60);
  guiReloadEnabled = 1;
  // The screens, each once, and the services.
  options();
  static ManagerSounds sounds(soundManager());
  setSoundReport(&sounds);
  mouse();
  levelManager();
  for (const ScreenRow& row : screenRows()) row.instance();
  setupSummaries();
  LoadingScreen loading;
  // Play log, splash, desktop size and window title.
  playLogOn = int(plat::fileKind("playLog.txt"));
  if (w.setupPlayLog) w.setupPlayLog();
  Branding branding;
  plat::gfx().desktopSize(desktopWidth, desktopHeight);
  if (desktopWidth <= 0 || desktopHeight <= 0) {
    desktopWidth = 640;
    desktopHeight = 480;
  }
  plat::gfx().setTitle(trimBlanks(txtLine(loadTxt("txt/names.txt"), 1)));
  // The per-user folders; a save that fails from here on is also told to
  // the player at the next menu.
  plat::setSaveReport(&tellPlayer);
  userDir = prepareUserDir(plat::userDataDir());
  // Language, cheat switch, pointers hidden, the exit handler.
  loadLang("data/lang.txt");
  cheatsOn = plat::fileExists("cheats.txt") ? 1 : 0;
  mouse().hide();
  plat::gfx().showSystemPointer(false);
  plat::setExitHook(onExitSave);
  // Options, then the display they describe.
  options().loadOptions();
  options().openScreen();
  // Cursor and pause picture; the paw's tip is at its top-left corner.
  mouse().loadCursor("paw", nullptr, "gfx/gui/cursor.png", 2, 2, 1, 0);
  // The captions' bold face on a panel of the game's pop-ups: the thin face
  // at full-board size read as a different program's.
  pauseFont = plat::ImageFont::load("gfx/fonts/font.ttf", 32);
  pausePanel = loadImageSafe("gfx/gui/pause.png", plat::kFilteredImage);
  if (pausePanel) pausePanel->midHandle();
  pauseText = txtLine(loadTxt("txt/pause.txt"), 1);
  options().setupMouse();
  // The partner splash, unless switched off.
  if (!plat::fileExists("noLogo.txt")) {
    branding.setup();
    runScreen(branding);
  }
  // Everything else loads behind the loading screen.
  loading.phase1();
  loading.phase2();
  loading.phase3();
  loading.phase4();
  loading.phase5();
  // From here on a missing text file costs a placeholder, not the game.
  setTxtStartupPhase(false);
}
