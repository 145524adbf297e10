// The play screen: one level from its opening show to its end. It owns the
// board controller, keeps the clock, the hints, the power-up panel and its
// targeting modes, the dead-board refill and the heads-up display, and hands
// the result of the level to the win or lose summary, the profile and the
// dispatcher.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/Screen.h"
#include "screens/Shake.h"
#include "board/BoardEvents.h"
#include "board/BoardController.h"
#include "board/BoardView.h"
#include "fx/CaptionQueue.h"
#include "fx/Flying.h"
#include "fx/Particle.h"
#include "platform/Font.h"
#include "platform/Image.h"

class Level;
class Profile;
class Button;

// A pulsing pointer: the hint arrows of SWAP mode (and the tutorial's).
class Arrow {
 public:
  float x = 0, y = 0;
  float p = 0, dP = 1;
  float a = 0, dA = 1;
  float rot = 0;
  int ay = 0;
  int n = 0;
  std::shared_ptr<Chip> myObject;

  // The two arrow images, [0] and [1]; shared with the tutorial.
  static std::array<plat::ImagePtr, 2> arrowImages;

  virtual ~Arrow() = default;
  virtual void update();
  virtual void draw();
};

// What the play screen calls on the parts of the game built beside it. An
// empty entry falls back to a stand-in that keeps the level's flow whole.
struct PlayScreenHooks {
  // The win summary; runs until it has faded away.
  std::function<void()> winScreen;
  // The lose summary: "RESTART" or "MAIN-MENU".
  std::function<Command()> loseScreen;
  // One play-log record: 1 won, 0 lost, -1 left for the menu, -2 restarted.
  std::function<void(int result)> playLog;
  // The tutorial's per-frame step and drawing over this screen, and whether
  // one of its tips is open (a won level waits for it to close).
  std::function<void()> updateTutorial;
  std::function<void()> drawTutorial;
  std::function<bool()> tutorialTipShown;
};

// The power-up whose aim follows the pointer, if any.
enum class AimTool { None, Hammer, VanishColour, CrossFire, SwapSome };

// Where a visit of the play screen stands: the opening show, the board
// flying in, play, the win show, the summaries and the way out.
enum class PlayState { None, Begin, FlyIn, Playing, Won, WinEnd, NextLevel, Lost, MainMenu, Restart };
// The name the play feed prints ("NORMAL" for play).
const char* playStateName(PlayState s);

class PlayScreen : public Screen, public BoardEvents, public FlightTargets {
 public:
  PlayScreen();
  ~PlayScreen() override;

  // --- fields ------------------------------------------------------------------
  plat::ImagePtr img;
  plat::ImagePtr hudBackground, ribbon, ribbonRight, smallRibbon, timePanel, timeBackground, timeLine, clockPanel, powerUpPanel,
      powerUpBackground, powerUpOutline, needleIcon, hammerIcon, scissorsIcon, wandIcon, timeDiv;
  std::array<plat::ImagePtr, 3> matchModeImages{}, matchModeImagesSmall{};
  AimTool aimTool = AimTool::None;
  // The tool cursor's shake when its target is refused.
  Shake refusedAim;
  PlayState state = PlayState::None;
  int checked = 0;
  int continueLevel = 0;
  int bonusUse[6] = {0, 0, 0, 0, 0, 0};
  int matchModeSignShown = 0;
  std::shared_ptr<Level> level;
  std::unique_ptr<BoardController> boardController;
  // Draws boardController.
  std::unique_ptr<BoardView> boardView;
  int secondTime = 0;
  MatchInfo match3Info;
  MatchInfo hintInfo;
  bool hintShown = false;  // hintInfo holds a hint
  int hintTime = 0;
  std::vector<std::shared_ptr<Arrow>> arrows;
  int puzzleCollected_ = 0;  // `puzzleCollected` (the name is taken by the board event)
  ParticleList blastList, numbersList;
  // This frame's score labels, summed per match before they show.
  ScoreLabels scoreLabels;
  float highlightPulse = 0, highlightPulseTarget = 1, effectPhase = 0, effectPhaseTarget = 1;
  float hudReveal = 0, hudRevealTarget = 0;
  int pieceGlowTime = 0;
  float powerUpOutlineAlpha = 0, powerUpOutlineAlphaTarget = 0;
  ChipList vanishList;
  int vanishPartTime = 0;
  float openPowerUpShare = 0;
  float guiAlpha = 0;
  int endTime = 0;
  float matchModeSignPhase = 0, matchModeSignTarget = 0;
  int matchModeSignTime = 0;
  std::string txtScore, txtTime, txtMatch[3], txtLevel, txtPuzzlesLeft, txtTilesLeft, txtNotAvailable, txtCharged,
      txtReadyToUse, txtPowerUp[6], txtPowerUpDescription[6];
  plat::FontPtr scoreFont1, scoreFont2, multiFont, timeFont, matchFont, toolTipFont, toolTipTitleFont;
  int partTime = 0;
  float toolTipA[17] = {}, dToolTipA[17] = {};
  std::vector<std::string> pieceTimes;
  int toExit = 0;
  int chainBroken_ = 0;  // `chainBroken`
  int tileMatched_ = 0;  // `tileMatched`
  int hintSecondTime = 0;
  int levelTime_ = 0;  // `levelTime`: seconds played in this level
  // A level played from its own file has no campaign number: its name is
  // shown instead. setLevel() forgets it.
  std::string levelName;

  PlayScreenHooks hooks;
  // The flying objects the board uses while this screen runs. Set up with
  // the animated ones; a test may clear animatedEffects before setup() to
  // keep the controller's instant stand-in.
  std::unique_ptr<BoardEffects> effects;
  bool animatedEffects = true;
  // When set, plays the level through the screen's input path instead of
  // the mouse (the harness's --bot).
  bool botPlays = false;

  // --- called by the dispatcher and the loading screen -----------------------
  void setup() override;
  void setupGui();
  void setupGame();
  void setupTexts();
  void setLevel(const std::shared_ptr<Level>& lvl);
  void setStartData();
  // A visit: the opening show, play, the summaries; answers what comes next.
  bool enter(int arg) override;
  bool finished() const override { return toExit != 0; }
  void control() override;
  void leave() override;
  void prepare();
  void finish();

  // --- the frame -------------------------------------------------------------
  void update() override;
  void draw() override;
  void updateState();
  void updatePlaying();
  void updateMatchModeSign();
  void updateHudReveal();
  void updatePieceGlow();
  void updateArrows();
  void updateHighlightPulse();
  void updateEffectPhase();
  void updateTime();
  void controlGui();
  void controlBoard();
  void controlKeyboard();
  void openOptions();

  // --- visit -----------------------------------------------------------------
  void preparePowerUps();
  void prepareSelf();
  void prepareCaptions();
  void prepareLog();
  void prepareMusic();
  void initBegin();
  void initEnd();
  void sendAllToDebris();

  // --- results ---------------------------------------------------------------
  void winLevel();
  void loseLevel();
  void cheatWin();
  void cheatRestart() {}
  void addScore(int n) override;
  // The answer of a won level: "PUZZLE" when the stage's pieces are all
  // unlocked, else "GET-NEXT-QUEST-LEVEL".
  Command nextLevelAnswer() const;

  // --- hints -----------------------------------------------------------------
  void showHint();
  void hideHint();
  void showHintNow();
  int isMatch();
  int isChainBroken() const { return chainBroken_; }
  void createHintArrows(float x1, float y1, float x2, float y2);
  std::shared_ptr<Arrow> createArrow(int n, float x, float y, float rot);
  void drawHintInfo();

  // --- power-ups -------------------------------------------------------------
  void useBonus(int k);
  void usePowerUpHammer();
  void usePowerUpBomb();
  void usePowerUpRandomRemoval();
  void usePowerUpShuffle();
  void usePowerUpSwapSome();
  void usePowerUpVanishColour();
  void updateAimTool();
  void useHammerOnTile(Tile* tile);
  void useHammerUnderPointer(Tile* tile);
  void useCrossFireOnTile(Tile* tile);
  void useVanishOnTile(Tile* tile);
  void useSwapOnTile(Tile* tile);
  void updateTileOver(Tile* tile);
  void updateTileOverClear();
  void updateTileOverCrossfire(Tile* tile);
  void updateTileVanish(Tile* tile);
  void resetPowerUps();
  Rect getPowerUpDim(int n) const;
  // The sparkles of a power-up that has just become fully charged.
  void powerUpSparkles(int slot);
  void drawPowerUpOutline();
  void drawPowerUpImages();
  void updatePowerUpOutline();

  // --- the heads-up display (PlayScreenHud.cpp) --------------------------------
  void drawHud();
  void updateHud();
  void updateToolTips();
  void drawPanels();
  void drawRibbon();
  void drawTime();
  void drawMatchType();
  void drawMatchModeSign();
  void drawToolTips();
  void drawPowerUpsToolTips();
  // Share of the level's time still left, 0..1 (0 for a level without time).
  float timeShare() const;

  // --- strings ---------------------------------------------------------------
  static std::string getCutString(int n, int width);
  static std::string getTimeString(int s);
  static std::string cutFloat(float f);
  std::string getScoreString() const;
  std::string getTimeLeft() const;
  std::string getGameTime() const;
  // The level word and the profile's level number, or the level's own name.
  std::string levelText() const;
  // What the ribbon calls a level read from the file at path: the file's
  // name without folder and extension, cut short to fit the ribbon.
  static std::string levelFileName(const std::string& path);

  // --- BoardEvents: the board reporting to the screen -----------------------
  void tileMatched() override { tileMatched_ = 1; }
  void puzzleCollected() override { puzzleCollected_ = 1; }
  void chainBroken() override { chainBroken_ = 1; }
  int levelTime() override { return levelTime_; }
  void addPuzzleTime(const std::string& t) override { pieceTimes.push_back(t); }
  bool hintHolds(const Chip* c) override;
  float highlightPhase() override { return highlightPulse; }
  void effect(const BoardFx& f) override;

  // --- FlightTargets: the panel points flights head for --------------------
  // (The controller takes the arrivals themselves; it asks this screen, its
  // panel, where the power-up buttons are.)
  bool powerUpSlotPoint(int slot, float& x, float& y) override;

  // --- helpers ---------------------------------------------------------------
  Profile* profile() const;
  bool timed() const;
  // The power-up button of slot 1..6, or null.
  std::shared_ptr<Button> bonusButton(int slot) const;
  // Power-up buttons in GUI order (the k-th is drawn with slot k's glow).
  std::vector<std::shared_ptr<Button>> bonusButtons() const;
  // The GUI item of slot n, if any, for glows and tooltips.
  int bonusSlotOf(const Button& b) const;

 private:
  void runWinScreen();
  Command runLoseScreen();
  void playLog(int result);
  void botStep();
  // The pointer's visibility while a tool cursor stands in for it.
  int savedPointer_ = -1;
  void restorePointer();
  // The demo player's planned mouse steps.
  struct BotState {
    struct Step {
      float x, y;
      bool press, hold;
    };
    std::vector<Step> plan;
    size_t next = 0;
    int idle = 0;
  };
  std::unique_ptr<BotState> bot_;
};

// The one play screen, made on first use.
PlayScreen& playScreen();
