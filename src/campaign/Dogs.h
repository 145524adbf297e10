// The dog catalogue, data/dogs.dat: one dog per quest stage. The profile
// needs each dog's number, the level its stage starts at and its jigsaw;
// the dress-up screen and the gallery add the pictures and the owner's
// remarks.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

class TextFile;

// One remark of a dog's owner, shown in a speech box on the dress-up screen.
class OwnerRemark {
 public:
  std::string text;
  int levelNumber = 0;  // shown at visits from this level - 1 to this level + 1
  int textLine = 0;     // its line in txt/dogs.txt
  float x = 312, y = 284, w = 400, h = 200;  // the speech box
  // The owner speaks in white boxes; the second speaker in black ones.
  bool secondSpeaker = false;
  std::string entry;  // as written in the catalogue

  // Reads entry ("LEVEL:12|TEXT:5|WHO:2") against the lines of dogs.txt.
  // Pieces apply left to right, so a Y after a WHO replaces the WHO's lift;
  // a piece without ":" or a number is skipped.
  void interpret(const std::string& entry, const TextFile& texts);
  // Whether a visit at level n shows it.
  bool shownAt(int n) const { return n >= levelNumber - 1 && n <= levelNumber + 1; }
};

class Dog {
 public:
  int id = 0;               // stage n belongs to the dog with id n
  std::string name;         // a line of txt/dogNames.txt
  std::string puzzleLevel;  // the stage's jigsaw file
  int startLevel = 0;       // the level at which the stage begins
  std::array<int, 3> score{};
  int owner = 0;  // 0: the boy's silhouette, 1: the girl's
  int galleryX = 0, galleryY = 0, rotation = 0;
  std::vector<OwnerRemark> remarks;  // catalogue order

  // Picture paths; the pictures themselves come with loadPictures().
  std::string plainPath, dressedPath, ownerPath, cardPath, portraitPath;
  // Plain and dressed, bottom-centre handle; the owner, bottom-right handle;
  // the gallery's empty card and portrait card, handle (64, 18).
  std::array<plat::ImagePtr, 2> img;
  plat::ImagePtr ownerImg, card, portrait;

  // Gallery highlight and its target.
  float a = 0, da = 0;
  // The highlight eases toward 1 while hovered, toward 0 otherwise.
  void update(bool hovered);
};
using DogPtr = std::shared_ptr<Dog>;

class DogCatalog {
 public:
  std::vector<DogPtr> dogsList;  // file order
  bool loaded = false;
  bool picturesLoaded = false;

  // Reads the catalogue, names and remarks; a missing or damaged file
  // leaves it empty.
  void setup(const std::string& path = "data/dogs.dat");
  void setupOnce() {
    if (!loaded) setup();
  }
  // The pictures of every dog; a missing one is reported and left empty.
  void loadPictures();
  // The first dog whose id is n, or nullptr.
  DogPtr getDog(int n) const;
};
DogCatalog& dogCatalog();
