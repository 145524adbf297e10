#include "app/Game.h"

#include <iostream>
#include <optional>

#include "app/Control.h"
#include "app/HarnessLevel.h"
#include "app/Globals.h"
#include "screens/Options.h"
#include "screens/Screen.h"
#include "screens/ScreenRunner.h"
#include "app/ScreenTable.h"
#include "app/Startup.h"
#include "data/Txt.h"
#include "gui/Mouse.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "screens/PlayScreen.h"
#include "app/CampaignCheck.h"
#include "app/PlayLogUpload.h"

namespace {

// --screen NAME[:ARG]: straight into a screen of the table on the test
// profile. Its answer goes on to the dispatcher; an overlay that answers
// nothing ends the run.
std::optional<Command> startScreen(const std::string& which) {
  const size_t colon = which.find(':');
  const std::string name = which.substr(0, colon);
  const std::string arg = colon == std::string::npos ? "" : which.substr(colon + 1);
  const ScreenRow* row = findScreen(name);
  if (!row) return std::nullopt;  // the option parser has already said which names exist
  if (row->startWith) {
    if (!row->startWith(arg)) return std::nullopt;
    if (row->command != Command::None) return row->command;
  } else {
    useTestProfile();
  }
  int n = 0;
  for (char c : arg) n = (c >= '0' && c <= '9' && n < 100000) ? n * 10 + (c - '0') : n;
  const Command answer = runScreen(row->instance(), n);
  return answer == Command::None ? Command::End : answer;
}

}  // namespace

int runGame(const HarnessOptions& opts) {
  if (!opts.userDir.empty()) {
    if (!plat::createFolder(opts.userDir)) {
      std::cout << "Could not create the user folder " << opts.userDir << std::endl;
      return 1;
    }
    plat::setUserDataDir(opts.userDir);
  }
  // The campaign check needs no display: it reads the content and plays the
  // levels headless, then ends.
  if (opts.checkCampaign) {
    CampaignCheckOptions check;
    check.seeds = opts.seeds;
    // Never the game folder: an installed one is read-only.
    check.reportDir = opts.userDir.empty() ? plat::userDataDir() + "/.Woofmere/campaign-check"
                                           : opts.userDir + "/campaign-check";
    const int verdict = runCampaignCheck(check);
    return verdict == 0 && !plat::damagedFiles().empty() ? 1 : verdict;
  }
  if (!opts.checkLevel.empty()) return runLevelCheck(opts.checkLevel);
  plat::PlatformConfig cfg;
  cfg.headless = opts.headless;
  // A common desktop, so headless runs open the same 1024 x 768 window a
  // player gets.
  cfg.headlessDesktopW = 1920;
  cfg.headlessDesktopH = 1080;
  if (!plat::init(cfg)) {
    std::cout << "Could not start the display system." << std::endl;
    return 1;
  }
  Harness& h = Harness::get();
  h.install();
  options().forceWindow = opts.windowed;

  int status = 0;
  try {
    wirePlayLog();
    startUp();
    mouse().show();
    Control::start();
    std::optional<Command> first = Command::MainMenu;
    if (!opts.level.empty())
      first = startHarnessLevel(opts.level, opts.bot) ? std::optional(Command::PlayLevel) : std::nullopt;
    // The demo player also reads the stories and watches the end of the game.
    if (opts.bot) playScreen().botPlays = true;
    if (!opts.screen.empty()) first = startScreen(opts.screen);
    if (!first) status = 2;
    Control::run(first.value_or(Command::End));
  } catch (const QuitGame&) {
    // The player closed the game from some screen: the normal way out.
  } catch (const MissingScreen& e) {
    std::cout << "Woofmere: " << e.what() << " is not part of this build yet; the game ends here." << std::endl;
  } catch (const FatalContentError& e) {
    std::cout << "Woofmere cannot start: " << e.what() << std::endl;
    status = 1;
  } catch (const DisplayUnavailable&) {
    status = 1;
  }
  plat::runExitHook();
  // The game played on past damaged content as well as it could, but a run
  // that met any did not do all it was asked.
  if (const auto damaged = plat::damagedFiles(); !damaged.empty() && status == 0) {
    std::cout << "Woofmere met " << damaged.size() << " damaged content file(s); see the lines above." << std::endl;
    status = 1;
  }
  if (!opts.screenshot.empty() && opts.frames >= 0 && h.frame() < opts.frames)
    std::cout << "No screenshot: the run ended at frame " << h.frame() << ", before frame " << opts.frames << "."
              << std::endl;
  h.report();
  plat::shutdown();
  return status;
}
