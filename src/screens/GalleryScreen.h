// The gallery: every dog of the catalogue pinned on a cork board, the dogs
// of finished stages as portraits, the others as empty cards. The dog whose
// stage was just finished is revealed on its card with a slow fade and blue
// sparks; clicking a portrait shows the dog large. Opened from the options
// overlay it is for looking only: nothing in the profile changes.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "campaign/Dogs.h"
#include "fx/Particle.h"
#include "platform/Collision.h"
#include "screens/Screen.h"

class GalleryScreen : public Screen {
 public:
  GalleryScreen();

  plat::ImagePtr back, sash, frame;
  std::array<plat::ImagePtr, 2> pins;  // for cards left and right of the middle
  // The dog being revealed; set when a stage is complete.
  DogPtr newDog;
  float newDogA = 0;
  int newDogTime = 0;
  int special = 0;  // 1: looking only
  DogPtr overDog;   // the unlocked dog under the mouse
  // The pins' angles, one per dog of the catalogue.
  std::vector<int> rotations;
  ParticleList sparks;
  bool botPlays = false;

  void setup() override;
  // arg 1: looking only. Answers DressUp (play) or MainMenu.
  bool enter(int arg) override;
  bool finished() const override { return fade == 1 && dFade == 1; }
  void control() override;
  void leave() override;
  void update() override;
  void draw() override;

  // Whether the current profile has finished this dog's stage.
  bool unlocked(const Dog& d) const;
  // The dog revealed in this visit: none when looking only.
  DogPtr revealing() const { return special ? nullptr : newDog; }
  void updateDogs();
  void updateNewDog();
  void drawDogs();
  void drawPanel();

 private:
  plat::CollisionLayers layers_;
  plat::ImagePtr pointer_;  // the one-pixel probe under the mouse
  int readySince_ = -1;     // the demo player's wait before going on
};

GalleryScreen& galleryScreen();
