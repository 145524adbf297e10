// Every screen the game can run, one row each, and the loading steps that
// set screens and services up. A new screen is one file plus one row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/Command.h"

class Screen;

// The steps of the loading screen, in the order it runs them. Steps that
// name screens not in the table yet still count on the progress dog, so the
// loading takes the same frames whichever screens are built.
enum class LoadingStep {
  None,
  PlayScreen,
  Story,
  MainMenu,
  LoseScreen,
  WinScreen,
  PopUp,
  QuestContinue,
  TextEntry,
  Backgrounds,
  ParticleImages,
  DogShow,
  LevelLists,
  ProfileManager,
  ModeSelection,
  PowerUps,
  EndOfGame,
  DressUp,
  Particles,
  Credits,
  Tutorial,
  Profiles,
  Jigsaw,
  FlyingCaptions,
  Fireworks,
  Gallery,
};
// For the loading screen's step log.
const char* loadingStepName(LoadingStep s);

struct ScreenRow {
  // --screen NAME[:ARG]
  const char* name;
  // The dispatcher command that runs it; None for screens other screens
  // open themselves (overlays, the end of the game).
  Command command;
  // The loading step that runs its setup().
  LoadingStep loading;
  // The one instance, made on first use.
  Screen& (*instance)();
  // For --screen: readies the screen for a start straight into it (the play
  // screen binds level ARG); false, with a message, when ARG names nothing.
  bool (*startWith)(const std::string& arg) = nullptr;
};

// The table. Tests may swap rows for stand-ins and put the table back.
std::vector<ScreenRow>& screenRows();
// The row of a --screen name or of a command; null when there is none.
const ScreenRow* findScreen(std::string_view name);
const ScreenRow* screenFor(Command c);
// The names --screen knows, for its usage message.
std::string screenNames();

// Work of the loading steps that set up services rather than screens; a
// step with no row does nothing but count. Tests may swap rows too.
struct ServiceRow {
  LoadingStep loading;
  void (*setup)();
};
std::vector<ServiceRow>& serviceRows();
