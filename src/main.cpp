/*
 * Parses harness options, answers --help and --version, and makes relative file paths absolute
 * against the starting folder. It then changes into the game folder, configures the harness, loads
 * an optional script and runs the game. Paths must be fixed before changeFolder, since afterwards
 * the working folder is no longer the one the player started in.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/GameFolder.h"
#include "app/Harness.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto opts = parseHarnessOptions(args, error);
  if (!opts) {
    // Bad options exit with 2, a missing game folder with 1, and help and version with 0.
    std::cerr << "woofmere: " << error << "\nTry 'woofmere --help' for the options.\n";
    return 2;
  }
  if (opts->help) {
    std::cout << harnessUsage();
    return 0;
  }
  if (opts->version) {
    std::cout << "woofmere " WOOFMERE_VERSION "\n";
    return 0;
  }
  // Relative paths on the command line mean the folder the player started in.
  std::string startDir = plat::currentFolder();
  auto absolute = [&](std::string& p) {
    // Only non-empty paths not starting with '/' are prefixed, so unset options stay empty.
    if (!p.empty() && p[0] != '/') p = startDir + "/" + p;
  };
  absolute(opts->screenshot);
  absolute(opts->script);
  absolute(opts->userDir);
  absolute(opts->dataDir);
  absolute(opts->level);
  absolute(opts->checkLevel);
  // play:FILE names a level file the way --level does.
  if (const size_t colon = opts->screen.find(':'); colon != std::string::npos && colon + 1 < opts->screen.size()) {
    std::string arg = opts->screen.substr(colon + 1);
    if (arg.find_first_not_of("0123456789") != std::string::npos) absolute(arg);
    opts->screen = opts->screen.substr(0, colon + 1) + arg;
  }

  std::string folder = findGameFolder(opts->dataDir, executablePath());
  if (folder.empty() || !plat::changeFolder(folder)) {
    std::cerr << "woofmere: cannot find the game folder (data/ and gfx/). Build the game first, or pass --data DIR."
              << std::endl;
    return 1;
  }
  Harness::get().configure(*opts);
  // A script that fails to load ends the program with 2 before the game starts.
  if (!opts->script.empty() && !Harness::get().loadScript(opts->script)) return 2;
  return runGame(*opts);
}
