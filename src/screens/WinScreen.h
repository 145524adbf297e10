// The summaries that end a level over the play screen, which keeps being
// drawn below them: the win summary reveals the level's results line by line
// with sparkles and fireworks and credits them to the profile; the lose
// summary says the time ran out and offers a restart or the main menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/Screen.h"
#include "fx/Particle.h"
#include "platform/Font.h"
#include "platform/Image.h"

class Level;

// One line of the summary: caption and value.
class SummaryData {
 public:
  std::string txt;
  std::string data;
  static std::shared_ptr<SummaryData> createSumData(const std::string& txt, const std::string& data);
};

// The summary's lines are counted up, then it waits for OK, then fades.
enum class SummaryState { None, Showing, Waiting, Hiding };

class WinScreen : public Screen {
 public:
  SummaryState state = SummaryState::None;
  WinScreen();

  plat::ImagePtr img;
  plat::ImagePtr summaryBackground;
  int toExit = 0;
  // The demo player is at the mouse: once the results have stood for a
  // while, it presses OK itself, so a demo goes on to the next level.
  bool demo = false;
  plat::FontPtr titlefont, dataFont, totalFont, smallFont;
  int time = 0;
  int showCount = 0;
  std::string txtComp, txtScore, txtGameTime, txtTimeLeft, txtTimeBonus, txtTiles, txtBiggestMatch, txtMultiplier,
      txtMultiplierBonus, txtTotalScore, txtPuzzles, txtToGo1, txtToGo2, txtLevelScore;
  int fireTime = 0;
  std::vector<std::shared_ptr<SummaryData>> lines;
  float moveX = 40;
  plat::ImagePtr puzel, tiles;
  float guiAlpha = 0, dGuiAlpha = 0;
  int puzzlesToGo = 0;
  int collectedPuzzles = 0;
  // The sparkles of the revealed lines: drawn by this screen alone, so the
  // play screen below does not draw them a second time.
  ParticleList sparkles;

  void setup() override;
  // The summary of the level over the play screen, until it has faded away;
  // no answer.
  bool enter(int arg) override;
  bool finished() const override { return fade == 0 && dFade == 0 && shownOnce_; }
  void control() override;
  void leave() override;
  void prepare();
  void prepareSelf();
  void prepareSummary();
  void prepareEffects();
  void prepareReady();
  void update() override;
  void draw() override;
  void updateState();
  void updateEffect();
  void updateHud();
  void drawBack();
  void drawData();
  void drawPiecesLine(const SummaryData& line);
  void generateShowParticles(int i);
  void generatePuzzleParticles();
  // 120 sparkles over a value's box, mostly white, one in five yellow.
  void sparkleBox(int x, int y, int w, int h);

  int getTimeBonus() const;
  int getTotalScore() const;
  float getDataY(int i) const;
  // The level the summary is about: the play screen's.
  std::shared_ptr<Level> level() const;
 private:
  // When the demo player first found the summary waiting.
  int readySince_ = -1;
  // The exit test runs after a frame: the veil starts open.
  bool shownOnce_ = false;
};

WinScreen& winScreen();

// For the demo player on a summary: true once the panel has been ready for
// four seconds (readySince starts at -1 and keeps the moment it became ready).
bool demoWaited(int& readySince);
