#include "app/HarnessDogs.h"

#include <iostream>

#include "app/Globals.h"
#include "app/Harness.h"
#include "app/HarnessLevel.h"
#include "campaign/Dogs.h"
#include "campaign/Profile.h"
#include "campaign/PuzzleLevel.h"
#include "screens/DogShow.h"
#include "screens/DressUpScreen.h"
#include "screens/GalleryScreen.h"
#include "screens/PlayScreen.h"

namespace {

// The stage number at the start of arg ("3", "3:done"); 1 when there is none.
int stageOf(const std::string& arg) {
  int n = 0;
  for (char c : arg) {
    if (c < '0' || c > '9' || n > 10000) break;
    n = n * 10 + (c - '0');
  }
  return n > 0 ? n : 1;
}

// The test profile on stage s, every earlier dog met, at the first level of
// the stage; nullptr with a message when the catalogue has no such dog.
Profile* profileOnStage(int s, const char* screen) {
  DogPtr dog = dogCatalog().getDog(s);
  if (!dog) {
    std::cout << "--screen " << screen << ": the dog catalogue has no dog " << s << " (it has "
              << dogCatalog().dogsList.size() << ")." << std::endl;
    return nullptr;
  }
  Profile& p = *useTestProfile();
  campaignKind = "QUEST";
  p.stageNumber = s;
  p.dog = dog;
  p.shownDogs.clear();
  for (const DogPtr& d : dogCatalog().dogsList)
    if (d->id < s) p.shownDogs.push_back(d);
  p.levelNumber = std::max(1, dog->startLevel);
  p.assembled = 0;
  p.puzzles = 0;
  p.setStagePieces();
  playScreen().botPlays = Harness::get().options().bot;
  return &p;
}

// The first level after stage s: where the next dog starts, or the last
// visit of the campaign.
int levelAfterStage(int s) {
  DogPtr next = dogCatalog().getDog(s + 1);
  return next ? next->startLevel : 190;
}

}  // namespace

bool startDressUp(const std::string& arg) {
  const int s = stageOf(arg);
  Profile* p = profileOnStage(s, "dressup");
  if (!p) return false;
  DressUpScreen& screen = dressUpScreen();
  screen.prepareCharacterBegin();
  if (arg.find(":done") != std::string::npos) {
    // Every piece collected and assembled, the pieces landed on the dog.
    p->levelNumber = levelAfterStage(s);
    if (p->puzzleLevel) {
      for (auto& piece : p->puzzleLevel->allPuzzles) piece->active = 1;
      p->activePuzzles = p->puzzleLevel->allPuzzles;
    }
    p->assembled = 1;
    screen.enterJigsaw();
    screen.setDog(s);
    screen.pieceLanded(1);
  }
  p->loadCurrentQuestLevel();
  return true;
}

bool startGallery(const std::string& arg) {
  const int s = stageOf(arg);
  Profile* p = profileOnStage(s, "gallery");
  if (!p) return false;
  p->levelNumber = levelAfterStage(s);
  // The stage change the quest makes after the last dress-up visit.
  p->getNextStage();
  return true;
}

bool startDogShow(const std::string& arg) {
  const int s = stageOf(arg);
  Profile* p = profileOnStage(s, "dogshow");
  if (!p) return false;
  p->shownDogs.push_back(p->dog);
  GalleryScreen& gallery = galleryScreen();
  gallery.enter(1);
  gallery.fade = gallery.dFade = 0;
  gallery.alpha = gallery.dAlpha = 1;
  dogShow().dog = p->dog;
  dogShow().screenBelow = &gallery;
  return true;
}
