// The dress-up salon between the levels of a stage: the stage's dog, its
// owner and the owner's remarks in speech boxes, one after the other. A new
// stage opens with the owner stepping out from behind the frosted glass;
// once the stage's jigsaw is assembled the dog stands dressed, and the visit
// ends with owner, dog and scene fading out into the next stage.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "campaign/Dogs.h"
#include "core/FrameClock.h"
#include "screens/Screen.h"

class DressUpScreen : public Screen {
 public:
  enum class State { Begin, BeginNewCharacter, Normal, Hide, Continue };

  DressUpScreen();

  plat::ImagePtr back, panelRight, empty;
  std::array<plat::ImagePtr, 2> silhouettes;  // boy, girl behind the glass
  plat::FontPtr font, captionFont;
  DogPtr dog;
  State state = State::Normal;
  // Opacities and their targets: the empty scene, the silhouette behind the
  // glass, the owner's figure and the dog.
  float emptyAlpha = 0, dEmptyAlpha = 0;
  float silhouetteAlpha = 0, dSilhouetteAlpha = 0;
  float ownerAlpha = 0, dOwnerAlpha = 0;
  float dogAlpha = 0, dDogAlpha = 0;
  int waitTime = 0;  // end of the pause before a new owner steps out
  std::optional<OwnerRemark> remark;  // the one on screen
  std::deque<OwnerRemark> waiting;    // still to come in this visit
  std::vector<OwnerRemark> shown;     // said in this visit, in order
  EasedCounter remarkBox;             // the speech box's opacity
  // Cross-fade of the dog's plain (entry 0) and dressed (entry 1) pictures;
  // kept across visits so the dressed dog stays dressed until a new stage.
  std::array<float, 3> ca{}, dCA{};
  std::string txtLevel, txtClick;
  // The demo player clicks through the remarks (taken from the play screen).
  bool botPlays = false;

  void setup() override;
  // One visit; answers NextStage, PlayLevel or MainMenu.
  bool enter(int arg) override;
  bool finished() const override { return fade == 1 && dFade == 1; }
  void control() override;
  void update() override;
  void draw() override;

  // The dog of stage n, or nullptr with a message.
  DogPtr getDog(int n) const;
  // The next visit opens with the new owner's introduction.
  void prepareCharacterBegin();
  void prepareSelf();
  void prepareDog();
  void prepareCharacters();
  void prepareCards();
  void getNextOwnerTxt();
  void updateState();
  void updateAlphas();
  void updateCrossFade();
  void updateGuiMove();
  void drawBack();
  void drawDog();
  void drawOwner();
  void drawSpeechBox();
  void drawPanel();
  void drawContinue();
  // Where the dog stands: the two big breeds need more room.
  static void dogPlace(int id, float& x, float& y);

  // --- the jigsaw's win is shown over this scene --------------------------------
  // The dog shown plain, with no remark standing.
  void enterJigsaw();
  // The dog of stage n (none, with a message, past the catalogue).
  void setDog(int stage) { dog = getDog(stage); }
  // The scene made ready to be seen behind the jigsaw.
  void showBehind();
  // A piece landed on the dog: the dressed picture gains share of its opacity.
  void pieceLanded(float share);

 private:
  int remarkSince_ = -1;  // when the demo player first saw the box standing
};

DressUpScreen& dressUpScreen();
