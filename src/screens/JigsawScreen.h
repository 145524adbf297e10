// The jigsaw screen of the quest: the stage's collected pieces fly in, the
// player carries pieces and groups about with the mouse and drops them, and
// pieces that fit snap together. Once the picture is whole, the screen fades
// away over the dress-up scene and every piece flies onto the dog there.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/FlightTargets.h"
#include "campaign/PuzzleLevel.h"
#include "screens/Screen.h"

class Profile;

// What the jigsaw needs from the dress-up screen, which lies behind it while
// the finished pieces fly onto the dog. Filled by the dress-up screen; with
// an entry empty the jigsaw goes on without it (a dark backdrop).
struct JigsawDressUpHooks {
  // On entry: the dog shown plain, no remark standing.
  std::function<void()> enterJigsaw;
  // The dog of the stage.
  std::function<void(int stage)> setDog;
  // Each frame of the win: the scene made ready to be seen behind.
  std::function<void()> showBehind;
  std::function<void()> drawBehind;
  // A piece landed on the dog: the dressed picture gains this share.
  std::function<void(float share)> pieceLanded;
};

class JigsawScreen : public Screen, public FlightTargets {
 public:
  enum class State { Normal, Win, FlyingPieces };

  JigsawScreen();

  plat::ImagePtr img;   // the table
  plat::ImagePtr sash;  // the panel that carries the buttons
  PuzzlePtr over;       // the entry under the mouse this frame
  PuzzlePtr click;      // the entry being carried
  PuzzleLevelPtr level;
  int clicked = 0;  // carried until the next click
  int holded = 0;   // carried while the button is held
  int holdTime = 0;
  std::string txtCantPlay;
  int infoMustBe = 0;  // every piece collected: finish before playing on
  State state = State::Normal;
  Command result = Command::PlayLevel;
  // The demo player carries the pieces (the --bot runs).
  bool botPlays = false;
  JigsawDressUpHooks dressUp;
  // Shows the "finish first" notice; empty: the screen shows it itself.
  std::function<void(const std::string&)> showNotice;

  // Carrying waits this long to tell a click from a hold.
  static constexpr int kHoldMs = 200;
  // Where the finished pieces fly to: the middle of the dog picture.
  static constexpr float kDogX = 240, kDogY = 415;

  void setup() override;
  bool enter(int arg) override;
  bool finished() const override;
  void control() override;
  void leave() override;
  void update() override;
  void draw() override;

  void prepare();
  void setLevel(const PuzzleLevelPtr& l) { level = l; }
  void clickPuzzle(const PuzzlePtr& p);
  void updatePuzzles();
  void updateGuiMove();
  void updateWin();
  void updateFlyingPieces();
  void createFlyingPuzzles();
  void win();
  void goPlay();
  void goMenu();
  // The cheat key: the picture counts as finished at once.
  void cheatFinish();

  // FlightTargets: a finished piece reached the dog.
  void puzzlePieceLanded() override;

  // --screen jigsaw:S: the profile has just won the last level of stage S
  // with every piece collected. False, with a message, for a stage the
  // dog catalogue lacks.
  static bool startAtStageEnd(Profile& p, int stage);

 private:
  void prepareMissingPuzzles(Profile* p);
  void prepareProfilePuzzles(Profile* p);
  void drop();
  void drawPieces();
  void drawPiece(Puzzle& p);
  void drawPieceShadow(Puzzle& p);
  void drawPieceFlyingIn(Puzzle& p);
  void drawNotice();
  bool anyFlyingIn() const;
  void botStep();

  bool leaving_ = false;
  // A drop by a press leaves the button down: nothing is lifted again
  // until it has been let go.
  bool waitRelease_ = false;
  int noticeUntil_ = 0;
  std::string notice_;
  std::unique_ptr<FlightTargetsScope> targets_;
  struct Bot;
  std::shared_ptr<Bot> bot_;
};

JigsawScreen& jigsawScreen();
