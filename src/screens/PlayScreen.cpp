/*
 * Runs one level of the match game: it loads the play screen's art, fonts and texts, binds a level
 * to the board controller and view, and drives a state machine from the board's fly-in through
 * play to a win, a loss, a restart or the main menu. Each frame, update() advances that state
 * machine and all the fades, particles, arrows and captions, and control() routes clicks and keys
 * to the GUI, the board and the cheat keys. Hints are driven by one timer, hintTime, which
 * showHint() and hideHint() keep pushing forward. The one PlayScreen instance is built by
 * playScreen(), which also gives the profile code its hooks into it. State changes and answers are
 * reported through playfeed.
 */
#include "screens/PlayScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>

#include "core/StartState.h"
#include "screens/SoundManager.h"
#include "screens/Options.h"
#include "screens/ScreenRunner.h"
#include "data/Txt.h"
#include "fx/BoardFlights.h"
#include "board/Level.h"
#include "board/StartingBoard.h"
#include "fx/BoardFx.h"
#include "fx/Emitter.h"
#include "fx/ParticleGenerators.h"
#include "gui/Button.h"
#include "gui/Font.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "screens/PlayFeed.h"
#include "campaign/Profile.h"

namespace {

// Returns an upper-case copy, byte by byte; the cast to unsigned char keeps std::toupper defined
// for bytes above 127. It is used for case-blind comparisons of the game mode and button ids.
std::string upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

// Degree-based helpers for the arrow and fly-in maths, for example sinDeg(90) gives 1.
float sinDeg(float d) { return std::sin(d * static_cast<float>(M_PI) / 180.f); }
float cosDeg(float d) { return std::cos(d * static_cast<float>(M_PI) / 180.f); }

// A null tile or a tile of kind 0 is treated as no cell at all, both for the empty-board check and
// for the fly-in and fly-out shows.
bool realTile(const Tile* t) { return t && t->kindId() != 0; }
// False for a null chip or a chip without data, so callers can pass any chip pointer.
bool isPiece(const Chip* ch) { return ch && ch->cd && ch->cd->puzzleChip; }

// A failed load returns the null image unchanged; when mid is set the centre handle replaces hx
// and hy.
plat::ImagePtr loadWithHandle(const std::string& path, float hx, float hy, bool mid = false) {
  auto img = loadImageSafe(path);
  if (!img) return img;
  if (mid) img->midHandle();
  else img->setHandle(hx, hy);
  return img;
}

}  // namespace

// ----------------------------------------------------------------- Arrow

std::array<plat::ImagePtr, 2> Arrow::arrowImages{};

// The alpha a eases toward dA, while p swings back and forth between 0 and 1 by flipping its
// target each time it arrives; p drives the nod in draw(). An arrow tied to an object on a tile
// follows that tile's centre.
void Arrow::update() {
  a = easeToward(a, dA, 0.05f * delta);
  p = easeToward(p, dP, 0.04f * delta);
  if (p == dP) dP = dP == 0 ? 1.f : 0.f;
  if (myObject && myObject->tile) {
    x = myObject->tile->cx();
    y = myObject->tile->cy();
  }
}

void Arrow::draw() {
  // Clamping n means any index picks one of the two arrow images.
  const auto& img = arrowImages[static_cast<size_t>(std::clamp(n, 0, 1))];
  if (!img || a <= 0) return;
  auto& g = plat::gfx();
  // The arrow nods along its own axis, toward what it points at.
  const float nod = 6.f * sinDeg(90.f * p);
  g.setBlend(plat::Blend::Alpha);
  g.setColour(255, 255, 255);
  g.setScale(1, 1);
  g.setRotation(rot);
  g.setAlpha(a);
  // The nod is applied along rot - 90, so for rot 90 the offset is nod pixels in x and none in y.
  g.drawImage(img, x + nod * cosDeg(rot - 90), y + ay + nod * sinDeg(rot - 90));
  // Rotation is reset so that later drawing is not rotated.
  g.setRotation(0);
}

// ----------------------------------------------------------------- set-up

PlayScreen::PlayScreen() { id = "MAIN-GAME"; }

PlayScreen::~PlayScreen() = default;

// The GUI comes first, then the board controller, then the texts.
void PlayScreen::setup() {
  setupGui();
  setupGame();
  setupTexts();
}

void PlayScreen::setupGui() {
  const std::string d = "gfx/gui/mainGame/";
  hudBackground = loadImageSafe(d + "podklad.png");
  // Handle at the image's top-right corner, so the image is placed by its right edge.
  if (hudBackground) hudBackground->setHandle(static_cast<float>(hudBackground->width()), 0);
  ribbon = loadWithHandle(d + "wstega.png", 0, 0);
  ribbonRight = loadImageSafe(d + "wstega2.png");
  if (ribbonRight) ribbonRight->setHandle(static_cast<float>(ribbonRight->width()), 0);
  powerUpPanel = loadWithHandle(d + "pasek-bonusow.png", 0, 0);
  powerUpOutline = loadWithHandle(d + "obwodka.png", 0, 0, true);
  smallRibbon = loadWithHandle(d + "kokarda.png", 0, 0, true);
  timeDiv = loadWithHandle(d + "div.png", 0, 0, true);
  timePanel = loadWithHandle(d + "time.png", 0, 0);
  timeBackground = loadWithHandle(d + "time-podklad.png", 0, 0);
  timeLine = loadWithHandle(d + "pasek.png", 0, 1);
  clockPanel = loadWithHandle(d + "panel-zegara.png", 0, 0, true);
  // Index 0, 1 and 2 follow the controller's matchType, the same order used by txtMatch and by the
  // feed's SWAP, CHAIN and GROUP.
  static const char* modes[3] = {"swap", "chain", "group"};
  for (int i = 0; i < 3; ++i) {
    matchModeImages[i] = loadWithHandle(d + "tryb_" + modes[i] + ".png", 0, 0, true);
    matchModeImagesSmall[i] = loadWithHandle(d + "tryb_" + modes[i] + "_small.png", 0, 0, true);
  }
  powerUpBackground = loadWithHandle(d + "podklad-bonus.png", 0, 0, true);
  hammerIcon = loadWithHandle("gfx/gui/cursor_mlotek.png", 6, 3);
  scissorsIcon = loadWithHandle("gfx/gui/cursor_nozyce.png", 7, 6);
  needleIcon = loadWithHandle("gfx/gui/cursor_igla.png", 15, 3);
  wandIcon = loadWithHandle("gfx/gui/cursor_rozczka.png", 19, 13);
  // The piece chips' glow and the charged buttons' glow share these.
  Chip::glowImage1 = loadWithHandle("gfx/poswiata-1.png", 0, 0, true);
  Chip::glowImage2 = loadWithHandle("gfx/poswiata-2.png", 0, 0, true);
  // The tutorial loads the same arrows again when it is set up.
  if (!Arrow::arrowImages[0]) Arrow::arrowImages[0] = loadWithHandle("gfx/gui/tutorial/arrow.png", 0, 0, true);
  if (!Arrow::arrowImages[1]) Arrow::arrowImages[1] = loadWithHandle("gfx/gui/tutorial/arrow2.png", 0, 0, true);
  const std::string font = "gfx/fonts/Bookman.ttf";
  scoreFont1 = FontCache::get(font, 18);
  multiFont = FontCache::get(font, 12);
  scoreFont2 = FontCache::get(font, 26);
  timeFont = FontCache::get(font, 20);
  toolTipFont = FontCache::get(font, 12);
  matchFont = FontCache::get(font, 20);
  toolTipTitleFont = FontCache::get(font, 14);
  gui = loadGui(d + "game.gui");
}

void PlayScreen::setupGame() {
  // The view takes the controller by reference, so the controller must exist first.
  boardController = std::make_unique<BoardController>();
  boardView = std::make_unique<BoardView>(*boardController);
  boardController->loadSettings("data/settings.dat");
  boardController->loadTiles("data/tiles.dat");
  boardController->loadChips("data/chips.dat");
  boardController->loadBonusChips("data/bonusy.dat");
  boardController->loadFrame("data/frames.dat");
  boardView->loadOverImg("gfx/select.png", 5, 5);
  Tile::chainImg = loadWithHandle("gfx/tiles/chain.png", 0, 0, true);
  Tile::doubleChainImg = loadWithHandle("gfx/tiles/chain2.png", 0, 0, true);
  boardView->loadLineImages();
  boardView->loadIceRims();
  // The screen registers itself with the controller as host and panel, so board events come back
  // to this class, for example through effect().
  boardController->setHost(this);
  boardController->setPanel(this);
  // Effects are created only when animation is on and none exist yet; repeated calls reuse the
  // same object.
  if (animatedEffects && !effects) effects = std::make_unique<FlyingEffects>();
  if (effects) boardController->setEffects(effects.get());
}

void PlayScreen::setupTexts() {
  TextFile t = loadTxt("txt/mainGame.txt");
  txtScore = txtLine(t, 1);
  txtTime = txtLine(t, 2);
  for (int i = 0; i < 3; ++i) txtMatch[i] = txtLine(t, 5 + i);
  txtLevel = txtLine(t, 8);
  txtTilesLeft = txtLine(t, 9);
  txtPuzzlesLeft = txtLine(t, 10);
  for (int i = 0; i < 6; ++i) {
    txtPowerUp[i] = txtLine(t, 11 + 2 * i);
    txtPowerUpDescription[i] = txtLine(t, 12 + 2 * i);
  }
  txtNotAvailable = txtLine(t, 23);
  txtCharged = txtLine(t, 24);
  txtReadyToUse = txtLine(t, 25);
}

// ----------------------------------------------------------------- a level

void PlayScreen::setLevel(const std::shared_ptr<Level>& lvl) {
  // The profile code can bind a level before setup() has run, so the board is built here when it
  // is missing.
  if (!boardController) setupGame();
  // Whatever flew over the old board let go of its cells before they go.
  dropFlyingTiles();
  dropDebris();
  // Ghosts, hint arrows, vanishing chips and power-up aiming belong to the old board and are
  // cleared before the new level is stored.
  ghostList.clear();
  level = lvl;
  levelName.clear();
  // The controller forgets the old level's swaps, pairs, chain and picks.
  boardController->setLevel(lvl);
  boardController->clearPickedTile();
  hintShown = false;
  hintInfo = MatchInfo();
  arrows.clear();
  vanishList.clear();
  aimTool = AimTool::None;
  if (lvl) {
    // Each cell the starting board had to change is reported on standard output.
    for (const BoardCell& c : settleStartingBoard(*lvl))
      std::cout << "Level: the chip at row " << c.r << ", column " << c.c
                << " stood in a line before the first move; it takes another kind" << std::endl;
    boardController->setLevelPosition(534, 406);
    levelTime_ = lvl->profileLevelTime;
    // One pass over the cells so the counters are right before the first frame.
    boardController->puzzles = boardController->tilesToCollect = 0;
    for (auto& t : lvl->tile) {
      if (!t) continue;
      if (t->chip && isPiece(t->chip.get())) ++boardController->puzzles;
      if (t->kindId() == 2) boardController->tilesToCollect += 1;
      if (t->kindId() == 3) boardController->tilesToCollect += 2;
    }
  }
  // The level editor binds levels without a player: nothing to save then.
  if (profile()) saveCurrentProfile();
  // Power-up use counts start again at zero for each bound level.
  for (int& u : bonusUse) u = 0;
}

void PlayScreen::setStartData() {
  state = PlayState::Begin;
  toExit = 0;
}

// The board counts as playable only when at least one cell holds a real tile. Returning false with
// the MainMenu answer leaves the screen before prepare() runs.
bool PlayScreen::enter(int) {
  // A missing or empty board would only ever show "no moves": leave at once.
  const bool board = level && boardController &&
                     std::any_of(level->tile.begin(), level->tile.end(), [](auto& t) { return realTile(t.get()); });
  if (!board) {
    std::cout << "The play screen has no board to play; back to the main menu." << std::endl;
    answer = Command::MainMenu;
    return false;
  }
  prepare();
  return true;
}

// GUI clicks are read before the board's input, then the cheat keys. The screen asks to exit only
// when the fade has reached 1 and is also aimed at 1.
void PlayScreen::control() {
  controlGui();
  controlBoard();
  controlKeyboard();
  if (fade == 1 && dFade == 1) toExit = 1;
}

// The feed reports the answer the screen leaves with, after finish() has saved the profiles.
void PlayScreen::leave() {
  finish();
  playfeed::line(std::string("play-screen answer ") + commandWord(answer));
}

// Power-ups are prepared before prepareSelf() resets the screen's own state; captions read the
// match type, and the music starts last.
void PlayScreen::prepare() {
  preparePowerUps();
  prepareSelf();
  prepareCaptions();
  prepareLog();
  prepareMusic();
}

// Resets all per-entry state. The hint second clock starts one second ahead, and the first piece
// glow comes twelve seconds after entry.
void PlayScreen::prepareSelf() {
  pieceTimes.clear();
  answer = Command::None;
  if (auto* p = profile()) p->gameType = "MAIN-GAME";
  fade = 1;
  dFade = 0;
  aSpeed = 0.015f;
  alpha = 0;
  dAlpha = 1;
  matchModeSignShown = 0;
  matchModeSignPhase = matchModeSignTarget = 0;
  guiAlpha = 0;
  toExit = 0;
  boardController->rAlpha = boardController->dRAlpha = 0;
  hudReveal = 0;
  hudRevealTarget = 1;
  aimTool = AimTool::None;
  puzzleCollected_ = 0;
  // The level is known to be set here, because enter() returns early without one.
  level->setGlobalAlpha(0);
  level->setFrameAlpha(0);
  effectPhaseTarget = 1;
  chainBroken_ = 0;
  boardController->overTile = boardController->overTileScratch = nullptr;
  boardController->clearPickedTile();
  const int now = plat::millisecs();
  hintSecondTime = now + 1000;
  secondTime = 0;
  state = PlayState::Begin;
  pieceGlowTime = now + 12000;
  powerUpOutlineAlpha = powerUpOutlineAlphaTarget = 0;
  hintShown = false;
  hintInfo = MatchInfo();
  arrows.clear();
  if (auto* p = profile()) p->resetPowerUpsEffects();
  flyingResList.clear();
  clearParticles();
  clearParticles(blastList);
  clearParticles(numbersList);
  clearEmitters();
  ghostList.clear();
  boardController->selected.clear();
  for (auto& a : toolTipA) a = 0;
  for (auto& a : dToolTipA) a = 0;
  if (gui) gui->setGuiAlpha(0);
  // Any bot left over from an earlier entry is dropped.
  if (bot_) bot_.reset();
}

void PlayScreen::prepareCaptions() {
  captionList.clear();
  // The clamp keeps an unexpected match type from reading past the three match captions.
  const int mt = std::clamp(boardController->matchType, 0, 2);
  createFlyingCaption(txtMatch[mt], 1, -300, 280, 312, newColour(255, 255, 255), 1, 1000);
  createFlyingCaption(levelText(), 0, 1300, 460, 612, newColour(255, 255, 255), -1, 1000);
  matchModeSignTarget = 0;
  // The match-mode sign is raised by updateMatchModeSign() once this time has passed.
  matchModeSignTime = plat::millisecs() + 1000;
}

// continueLevel is 1 only when no play time has been logged for the level yet.
void PlayScreen::prepareLog() { continueLevel = levelTime_ == 0 ? 1 : 0; }

void PlayScreen::prepareMusic() { soundManager().playLevelMusic(); }

// Saves the profiles and clears every flash and glow, so that the next entry does not start part
// way through one, then gives back the normal pointer.
void PlayScreen::finish() {
  profileList().save();
  if (boardController) {
    boardController->flashAlpha = boardController->flashAlphaTarget = 0;
    boardController->flashTime = boardController->sheenTime = 0;
  }
  if (level)
    for (auto& t : level->tile) {
      if (!t) continue;
      t->flashAlpha = t->flashAlphaTarget = 0;
      t->flashStarted = 0;
      if (t->chip) t->chip->glowAlpha = t->chip->glowAlphaTarget = 0;
    }
  aimTool = AimTool::None;
  restorePointer();
  mouse().setCursor("paw");
}

// ----------------------------------------------------------------- the frame

void PlayScreen::update() {
  // The order matters: the state is advanced before the fades and effects, and the feed runs last
  // so that it sees this frame's state.
  standardUpdate(0);
  if (botPlays) botStep();
  // The tutorial is updated only while playing or just after a win.
  if ((state == PlayState::Playing || state == PlayState::Won) && hooks.updateTutorial) hooks.updateTutorial();
  updateState();
  updateAlpha();
  updateFade();
  updateHighlightPulse();
  updateMatchModeSign();
  // In play the controller moves the ghosts, debris and resources; outside
  // play whatever is still on its way finishes its flight.
  if (state != PlayState::Playing) boardController->fx->update(*boardController);
  updateEmitters();
  updateParticles();
  updatePowerUpOutline();
  // Score labels gathered this frame are moved into numbersList before that list is updated, so
  // they move on the same frame.
  scoreLabels.flush(&numbersList);
  updateParticles(numbersList);
  updateParticles(blastList);
  updateAimTool();
  updatePieceGlow();
  updateHud();
  // While a hint is shown it keeps animating toward hintTime.
  if (hintShown && state == PlayState::Playing) hintInfo.update(hintTime);
  updateHudReveal();
  updateEffectPhase();
  updateArrows();
  updateCaptions();
  updateToolTips();
  playfeed::playScreenFrame(*this);
}

// The pulse eases to its target and then flips the target, so it swings between 0 and 1 for as
// long as the screen updates.
void PlayScreen::updateHighlightPulse() {
  highlightPulse = easeToward(highlightPulse, highlightPulseTarget, 0.02f * delta);
  if (highlightPulse == highlightPulseTarget) highlightPulseTarget = highlightPulseTarget == 0 ? 1.f : 0.f;
}

void PlayScreen::updateEffectPhase() {
  effectPhase = easeToward(effectPhase, effectPhaseTarget, 0.05f * delta);
  if (effectPhase == effectPhaseTarget) effectPhaseTarget = effectPhaseTarget == 0 ? 1.f : 0.f;
}

void PlayScreen::updateMatchModeSign() {
  // The sign is raised only once per entry. updatePlaying() lowers the target again every frame,
  // and the sign falls twice as fast as it rises.
  if (!matchModeSignShown && plat::millisecs() > matchModeSignTime) {
    matchModeSignTarget = 1;
    matchModeSignShown = 1;
  }
  matchModeSignPhase = easeToward(matchModeSignPhase, matchModeSignTarget, (matchModeSignPhase < matchModeSignTarget ? 0.04f : 0.08f) * delta);
}

void PlayScreen::updateHudReveal() {
  // The HUD reveal advances only once the screen is fully shown or is fading out. The GUI stays
  // invisible until the reveal is exactly 1, then gains 0.05 per unit of delta.
  if (alpha == 1 || dAlpha == 0) hudReveal = easeToward(hudReveal, hudRevealTarget, 0.02f * delta);
  if (hudReveal != 1) guiAlpha = 0;
  else guiAlpha = std::min(1.f, guiAlpha + 0.05f * delta);
}

void PlayScreen::updatePieceGlow() {
  const int now = plat::millisecs();
  // After the first glow, each piece chip's glow restarts every twenty seconds; a glowTime of 0
  // restarts it.
  if (now <= pieceGlowTime || !level) return;
  for (auto& t : level->tile)
    if (t && t->chip && isPiece(t->chip.get())) t->chip->glowTime = 0;
  pieceGlowTime = now + 20000;
}

void PlayScreen::updateArrows() {
  const bool normal = state == PlayState::Playing;
  for (auto& a : arrows) {
    // Outside play every arrow is told to fade out. An arrow is removed only once both its alpha
    // and its target are at or below zero.
    if (!normal) a->dA = 0;
    a->update();
  }
  std::erase_if(arrows, [](const std::shared_ptr<Arrow>& a) { return a->a <= 0 && a->dA <= 0; });
}

void PlayScreen::updateState() {
  // Outside play the hint is hidden on every frame, which also keeps pushing hintTime forward, and
  // the power-up effects are cleared.
  if (state != PlayState::Playing) {
    hideHint();
    if (auto* p = profile()) p->resetPowerUpsEffects();
  }
  const int now = plat::millisecs();
  if (state == PlayState::Begin) {
    // The board starts flying in once the HUD is more than 60 percent revealed.
    if (hudReveal > 0.6f) {
      state = PlayState::FlyIn;
      level->setGlobalAlpha(1);
      level->setFrameAlpha(0);
      initBegin();
      soundManager().playMySound("level-begin", 1);
    }
  } else if (state == PlayState::FlyIn) {
    updateFlyingTiles();
    boardController->rAlpha = easeToward(boardController->rAlpha, boardController->dRAlpha, 0.05f * delta);
    level->setFrameAlpha(boardController->rAlpha);
    // The frame is not raised until every flying tile has landed. Then rAlpha eases to 1, and play
    // starts with the clock ticking in one second, the flash in five, the sheen in seven and the
    // first hint in thirty.
    if (!flyingTileList.empty()) return;
    boardController->dRAlpha = 1;
    if (boardController->rAlpha >= 1) {
      state = PlayState::Playing;
      secondTime = now + 1000;
      boardController->flashTime = now + 5000;
      boardController->sheenTime = now + 7000;
      hintTime = now + 30000;
    }
  } else if (state == PlayState::Playing) {
    updatePlaying();
  } else if (state == PlayState::Won) {
    // The win waits while a tutorial tip is on screen, so the board does not fade under it.
    if (hooks.tutorialTipShown && hooks.tutorialTipShown()) return;
    boardController->dRAlpha = 0;
    boardController->rAlpha = easeToward(boardController->rAlpha, 0, 0.05f * delta);
    level->setFrameAlpha(boardController->rAlpha);
    ghostList.clear();
    // Once the frame has faded out, the cells fly off and the win summary follows 1.5 seconds
    // later.
    if (boardController->rAlpha <= 0) {
      initEnd();
      endTime = now + 1500;
      state = PlayState::WinEnd;
    }
  } else if (state == PlayState::WinEnd) {
    updateFlyingTiles();
    level->setGlobalAlpha(0);
    if (now > endTime) {
      runWinScreen();
      Profile* p = profile();
      if (p && level->hasPieces && p->levelNumber == 190) p->addPuzzles(42);
      state = PlayState::NextLevel;
    }
  } else if (state == PlayState::NextLevel) {
    // The answer is set again on each frame and the fade is aimed out; control() then sets toExit
    // when the fade reaches 1.
    answer = nextLevelAnswer();
    dFade = 1;
  } else if (state == PlayState::Lost) {
    // The lose summary has already run inside loseLevel().
  } else if (state == PlayState::MainMenu) {
    toExit = 1;
    answer = Command::MainMenu;
  } else if (state == PlayState::Restart) {
    toExit = 1;
    answer = Command::RestartLevel;
  } else {
    // Any other state, such as None, falls back to play.
    state = PlayState::Playing;
  }
}

// These are the words written in the feed's state lines, for example NORMAL for play; the fly-in
// reports BEGIN1.
const char* playStateName(PlayState s) {
  switch (s) {
    case PlayState::None: return "";
    case PlayState::Begin: return "BEGIN";
    case PlayState::FlyIn: return "BEGIN1";
    case PlayState::Playing: return "NORMAL";
    case PlayState::Won: return "WIN";
    case PlayState::WinEnd: return "WIN-END";
    case PlayState::NextLevel: return "NEXT-LEVEL";
    case PlayState::Lost: return "LOSE";
    case PlayState::MainMenu: return "MAIN-MENU";
    case PlayState::Restart: return "RESTART";
  }
  return "";
}

void PlayScreen::updatePlaying() {
  // The controller moves the board first, so the quiet test below sees this frame's board.
  boardController->update();
  matchModeSignTarget = 0;
  const bool quiet = boardController->quiet();
  // checked makes the checks run once per quiet spell. With no move left, all cells go to debris
  // and checked is cleared, so the board is checked again once it is quiet after the refill. The
  // level is won when every cell is of kind 1 and no piece chip remains.
  if (quiet && !checked) {
    checked = 1;
    if (!boardController->bestMoveShort()) {
      sendAllToDebris();
      generateTextParticle(6, 512, 384);
      checked = 0;
      return;
    }
    if (level->allTilesAre(1) && level->thereIsNoPuzzleChip()) {
      winLevel();
      return;
    }
  }
  // Any movement on the board hides the hint and re-arms the check for the next quiet spell.
  if (!quiet) {
    checked = 0;
    hideHint();
  }
  auto& in = plat::input();
  if (cheatsOn && in.keyHit(plat::KEY_F1)) {
    Tile* t = boardController->overTile;
    if (t && t->chip) boardController->createBonusOnChip(t->chip.get(), boardController->getBonusChipData(105));
  }
  updateTime();
  // updateTime() may have lost the level, which changes the state and has already run the lose
  // summary.
  if (state != PlayState::Playing) return;  // the time ran out
  const Mouse& m = mouse();
  // A press or hold of the left button hides the hint and postpones it by 45 seconds.
  if (m.leftPressed || m.leftHolded) hideHint();
  if (plat::millisecs() > hintTime) showHint();
  if (auto* p = profile()) p->updatePowerUps([this](int slot) { powerUpSparkles(slot); });
}

// Ten sparks fall within 24 pixels of the power-up button: eight in the slot chip's colour and two
// white. The slot is clamped to 1..6, giving indices 0..5.
void PlayScreen::powerUpSparkles(int slot) {
  float x, y;
  if (!powerUpSlotPoint(slot, x, y) || !level) return;
  const ChipDataPtr& cd = level->powerUpChips[static_cast<size_t>(std::clamp(slot, 1, 6) - 1)];
  if (!cd) return;
  const Colour rgb = cd->getRGB();
  for (int i = 0; i < 10; ++i)
    generateSparkParticle(static_cast<int>(x) + plat::randInt(-24, 24), static_cast<int>(y) + plat::randInt(-24, 24),
                          i < 8 ? rgb : newColour(255, 255, 255), plat::randInt(0, 15));
}

// There are two one-second clocks. hintSecondTime counts levelTime_ up in every mode, while
// secondTime counts the limit down only in timed mode; a limit of 1 becomes 0 on the next tick,
// which loses the level.
void PlayScreen::updateTime() {
  const int now = plat::millisecs();
  if (now > hintSecondTime) {
    hintSecondTime = now + 1000;
    ++levelTime_;
  }
  if (!timed() || now <= secondTime) return;
  secondTime = now + 1000;
  level->timeLimit -= 1;
  if (level->timeLimit <= 0) {
    level->timeLimit = 0;
    loseLevel();
  }
}

void PlayScreen::sendAllToDebris() {
  // The controller starts one piece of debris per cell, bottom row first;
  // the pieces stay where they are.
  boardController->sendAllToDebris();
}

// ----------------------------------------------------------------- shows

void PlayScreen::initBegin() {
  // Any earlier flight is dropped and every cell's look is reset before the new flight starts.
  // With no real tile there is nothing to fly, and the state machine moves on once the list is
  // empty.
  dropFlyingTiles();
  std::vector<Tile*> tiles;
  for (auto& t : level->tile)
    if (t) t->resetMyLook();
  for (auto& t : level->tile)
    if (realTile(t.get())) tiles.push_back(t.get());
  if (tiles.empty()) return;
  // Without settings, an offset of 42 pixels is used for the diagonal shows.
  const float sizeX = level->settings ? static_cast<float>(level->settings->sizeX) : 42.f;
  const int now = plat::millisecs();
  // Cells in growing top-left rectangles, each once.
  auto rectangles = [&] {
    std::vector<Tile*> out;
    std::vector<char> taken(level->tile.size(), 0);
    const int R = level->rows - 1, C = level->cols - 1;
    for (int i = 0, j = 0;; i = std::min(i + 1, R), j = std::min(j + 1, C)) {
      for (int r = 0; r <= i; ++r)
        for (int c = 0; c <= j; ++c) {
          const size_t k = static_cast<size_t>(r * level->cols + c);
          Tile* t = level->at(r, c);
          if (taken[k] || !realTile(t)) continue;
          taken[k] = 1;
          out.push_back(t);
        }
      if (i == R && j == C) break;
    }
    return out;
  };
  auto columnsFirst = [&] {
    std::vector<Tile*> out;
    for (int c = 0; c < level->cols; ++c)
      for (int r = 0; r < level->rows; ++r)
        if (realTile(level->at(r, c))) out.push_back(level->at(r, c));
    return out;
  };
  // Shows 1, 5 and 6 use the growing rectangles, show 4 goes column by column, and the others keep
  // the level's tile order.
  const int show = plat::randInt(0, 6);
  const std::vector<Tile*> order = (show == 1 || show == 5 || show == 6) ? rectangles()
                                    : show == 4                          ? columnsFirst()
                                                                         : tiles;
  const int N = static_cast<int>(order.size());
  for (int k = 0; k < N; ++k) {
    Tile* t = order[static_cast<size_t>(k)];
    auto f = createFlyingTile(t);
    if (!f) continue;
    f->speed = 0.05f;
    switch (show) {
      case 0: {
        // The tiles start on a circle of radius 800 around (512, 384), evenly spaced: with four
        // tiles, at 0, 90, 180 and 270 degrees.
        const float a = static_cast<float>(k) * 360.f / static_cast<float>(N);
        f->setFlyingIn(512 + 800 * cosDeg(a), 384 + 800 * sinDeg(a));
        break;
      }
      case 1:
        f->setFlyInSimple(-sizeX, -sizeX);
        // Each show staggers its tiles, 5 ms apart or 10 ms apart after a 100 ms wait.
        f->startTime = now + 5 * k;
        break;
      case 2:
        f->setFlyInSimple1(t->cx(), 768);
        f->startTime = now + 100 + 10 * k;
        break;
      case 3:
      case 4:
        f->setFlyInSimple1(1024, t->cy());
        f->startTime = now + 100 + 10 * k;
        break;
      case 5:
        f->setFlyInSimple2(1024, 768);
        f->startTime = now + 5 * k;
        break;
      default:
        f->setFlyInSimple(2 * sizeX, 2 * sizeX);
        f->startTime = now + 5 * k;
        break;
    }
  }
}

// Cells leave from the bottom-right corner toward the top-left, each 8 ms after the one before,
// falling to y 800 under their own column. They are drawn before their start time, so none vanish
// while they wait.
void PlayScreen::initEnd() {
  dropFlyingTiles();
  const int now = plat::millisecs();
  int k = 0;
  for (int r = level->rows - 1; r >= 0; --r)
    for (int c = level->cols - 1; c >= 0; --c) {
      Tile* t = level->at(r, c);
      if (!realTile(t)) continue;
      auto f = createFlyingTile(t);
      if (!f) continue;
      f->setFlyingOut(t->cx(), 800);
      f->countPosition();
      f->speed = 0.03f;
      f->drawWhenBeforeTime = 1;
      f->rotate = 0;
      f->startTime = now + 10 + 8 * k++;
    }
}

// ----------------------------------------------------------------- results

Command PlayScreen::nextLevelAnswer() const {
  const Profile* p = profile();
  return (p && p->allPuzzles()) ? Command::Jigsaw : Command::NextQuestLevel;
}

void PlayScreen::winLevel() {
  // Win first sets the state, so updateState() starts fading the frame on the next frame.
  state = PlayState::Won;
  soundManager().playWinMusic();
  if (auto* p = profile()) p->giveActStageData();
  generateTextParticle(5, 512, 384);
  boardController->flashAlpha = boardController->flashAlphaTarget = 0;
  boardController->flashTime = boardController->sheenTime = 0;
  // Play results are logged as 1 for a win, 0 for a loss, -1 for the main menu and -2 for a
  // restart.
  playLog(1);
  mouse().setCursor("paw");
  aimTool = AimTool::None;
  soundManager().shutDownMusic();
}

void PlayScreen::loseLevel() {
  playLog(0);
  aimTool = AimTool::None;
  // The lose summary runs during this call, and its answer picks Restart or MainMenu;
  // updateState() then sets toExit.
  state = runLoseScreen() == Command::RestartLevel ? PlayState::Restart : PlayState::MainMenu;
  generateTextParticle(8, 512, 384);
}

// Counts every piece still on the board as collected, then skips the fade-out and summary by going
// straight to NextLevel with the fade set to leave.
void PlayScreen::cheatWin() {
  for (auto& t : level->tile)
    if (t && t->chip && isPiece(t->chip.get())) level->puzzles += 1;
  winLevel();
  state = PlayState::NextLevel;
  answer = nextLevelAnswer();
  mouse().setCursor("paw");
  fade = dFade = 1;
  saveCurrentProfile();
}

void PlayScreen::runWinScreen() {
  if (hooks.winScreen) {
    hooks.winScreen();
    return;
  }
  // Without the summary screen the profile still takes the level's result.
  if (Profile* p = profile()) {
    p->puzzles += level->puzzles;
    p->score += level->score + level->timeLimit * 5;
  }
}

Command PlayScreen::runLoseScreen() {
  // Any summary answer other than a restart becomes the main menu.
  if (hooks.loseScreen) return hooks.loseScreen() == Command::RestartLevel ? Command::RestartLevel : Command::MainMenu;
  // Without the summary screen a lost level is simply played again.
  return Command::RestartLevel;
}

void PlayScreen::playLog(int result) {
  if (hooks.playLog) hooks.playLog(result);
}

void PlayScreen::addScore(int n) {
  // The controller has already added the points to the level.
}

// ----------------------------------------------------------------- input

void PlayScreen::controlGui() {
  // The pointer is restored on every frame; buttons are read only during play. A MENU click
  // returns at once, so no power-up button is read on the same frame.
  restorePointer();
  if (!gui || state != PlayState::Playing) return;
  if (gui->clickedItem("MENU")) {
    openOptions();
    return;
  }
  // The six power-up buttons are named bonus_1 to bonus_6.
  for (int k = 1; k <= 6; ++k)
    if (gui->clickedItem("bonus_" + std::to_string(k))) useBonus(k);
}

void PlayScreen::controlBoard() {
  // Outside play, and while a power-up is aiming, the board takes no input:
  // a click then belongs to the power-up, not to a swap.
  const int locked = (state != PlayState::Playing || aimTool != AimTool::None) ? 1 : 0;
  boardController->controlGame(locked);
}

void PlayScreen::openOptions() {
  // The options screen runs until it closes. A restart or main-menu answer changes the state, and
  // any other answer goes back to play.
  const Command a = runScreen(options(), 0, this);
  if (a == Command::RestartLevel) {
    playLog(-2);
    state = PlayState::Restart;
  } else if (a == Command::MainMenu) {
    playLog(-1);
    state = PlayState::MainMenu;
    saveCurrentProfile();
  }
}

void PlayScreen::controlKeyboard() {
  // All these keys are cheats and are ignored unless cheats are on.
  if (!cheatsOn) return;
  auto& in = plat::input();
  if (in.keyHit(plat::KEY_W)) cheatWin();
  if (in.keyHit(plat::KEY_P)) loseLevel();
  if (in.keyHit(plat::KEY_C)) cheatRestart();
  if (in.keyHit(plat::KEY_R)) level->CreateLevelFrames();
  if (in.keyHit(plat::KEY_S)) sendAllToDebris();
  if (in.keyHit(plat::KEY_1)) boardController->loadTileSet(0);
  if (in.keyHit(plat::KEY_2)) boardController->loadTileSet(1);
  if (in.keyHit(plat::KEY_H)) showHint();
  Profile* p = profile();
  // F2 fills each power-up to its threshold and makes it active; F3 empties them all.
  if (p && in.keyHit(plat::KEY_F2))
    for (auto& pu : p->powerUp) {
      pu.data = powerUpThreshold(pu.n);
      pu.active = 1;
    }
  if (p && in.keyHit(plat::KEY_F3))
    for (auto& pu : p->powerUp) {
      pu.data = 0;
      pu.active = 0;
    }
}

// ----------------------------------------------------------------- hints

void PlayScreen::showHint() {
  const int now = plat::millisecs();
  // In chain mode a second call while the hint is shown turns it off.
  if (boardController->matchType == 1 && hintShown) {
    hideHint();
    return;
  }
  // A hint on a moving board, or with no move to show, would point at cells
  // that are about to change or at nothing: try again later.
  if (!level || !boardController->quiet()) {
    hideHint();
    return;
  }
  MatchInfo info = boardController->noMatchLeft();
  // A swap hint needs two tiles; chain and group hints need at least three selected chips.
  if (!info.tile1 || (boardController->matchType == 0 && !info.tile2) ||
      (boardController->matchType != 0 && info.selected.size() < 3)) {
    hideHint();
    return;
  }
  // In swap mode the hint alternates: after four seconds showHint() runs again, sees the arrows
  // showing, fades them and waits 45 seconds. In group mode each call renews the hint for another
  // four seconds until input or movement hides it.
  if (boardController->matchType == 0) {
    const bool shown = std::any_of(arrows.begin(), arrows.end(), [](auto& a) { return a->dA > 0; });
    if (shown) {
      for (auto& a : arrows) a->dA = 0;
      hintTime = now + 45000;
      hintShown = false;
      hintInfo = MatchInfo();
      return;
    }
    createHintArrows(info.tile1->cx(), info.tile1->cy(), info.tile2->cx(), info.tile2->cy());
  }
  hintInfo = info;
  hintInfo.a = 0;
  hintInfo.da = 1;
  hintShown = true;
  hintTime = now + 4000;
}

void PlayScreen::hideHint() {
  // Hiding always postpones the next hint by 45 seconds.
  hintTime = plat::millisecs() + 45000;
  hintShown = false;
  hintInfo = MatchInfo();
  for (auto& a : arrows) a->dA = 0;
}

void PlayScreen::showHintNow() { showHint(); }

// Only swap mode is answered: 1 when the best move makes a line longer than two.
int PlayScreen::isMatch() {
  if (!level || boardController->matchType != 0) return 0;
  return boardController->noMatchLeft().maxMatch > 2 ? 1 : 0;
}

// e points from the first cell to the second and f points back. Each arrow sits 25 pixels along
// that direction and 10 to one side, truncated to whole pixels: for cells at (100,100) and
// (142,100), the arrows land at about (125,110) and (117,90).
void PlayScreen::createHintArrows(float x1, float y1, float x2, float y2) {
  const float e = std::atan2(y2 - y1, x2 - x1) * 180.f / static_cast<float>(M_PI);
  const float f = std::atan2(y1 - y2, x1 - x2) * 180.f / static_cast<float>(M_PI);
  auto at = [](float x, float y, float ang, bool isX) {
    return static_cast<float>(static_cast<int>(isX ? x + 10 * cosDeg(ang + 90) + 25 * cosDeg(ang)
                                                   : y + 10 * sinDeg(ang + 90) + 25 * sinDeg(ang)));
  };
  createArrow(1, at(x1, y1, e, true), at(x1, y1, e, false), e + 90);
  createArrow(0, at(x2, y2, f, true), at(x2, y2, f, false), f + 90);
}

std::shared_ptr<Arrow> PlayScreen::createArrow(int n, float x, float y, float rot) {
  auto a = std::make_shared<Arrow>();
  a->n = n;
  a->x = x;
  a->y = y;
  a->rot = rot;
  arrows.push_back(a);
  return a;
}

// Only chain and group hints hold chips. The match is by pointer, so only the exact chip in the
// hint counts.
bool PlayScreen::hintHolds(const Chip* c) {
  if (!hintShown || boardController->matchType == 0) return false;
  return std::any_of(hintInfo.selected.begin(), hintInfo.selected.end(),
                     [&](const ChipPtr& p) { return p.get() == c; });
}

void PlayScreen::drawHintInfo() {
  if (!hintShown || boardController->matchType == 0) return;
  const ChipList& l = hintInfo.selected;
  const float n = static_cast<float>(l.size());
  // The shaking grows with the group's size, 0.4 for four chips. Chain hints fade with hintInfo.a,
  // group hints draw at full alpha, and only chains get lines between chips that follow one
  // another.
  if (!l.empty() && l[0]->tile) l[0]->updateOverGroup();
  const float a = boardController->matchType == 1 ? hintInfo.a : 1.f;
  for (auto& ch : l) {
    if (!ch->tile) continue;
    ch->updateShaking(n * 0.1f, 1.0f);
    ch->drawLitGroupWithAlpha(ch->tile->cx(), ch->tile->cy(), a);
  }
  if (boardController->matchType != 1) return;
  for (size_t i = 1; i < l.size(); ++i) {
    if (!l[i - 1]->tile || !l[i]->tile) continue;
    plat::gfx().setAlpha(hintInfo.a);
    boardView->drawMyLine(l[i - 1]->tile->cx(), l[i - 1]->tile->cy(), l[i]->tile->cx(), l[i]->tile->cy(), hintInfo.a);
  }
}

// ----------------------------------------------------------------- effects

void PlayScreen::effect(const BoardFx& f) {
  // Score effects are gathered into labels and reach numbersList in update(); every other kind is
  // spawned at once.
  if (f.kind == BoardFx::Score) scoreLabels.add(f.value, f.x, f.y, f.delay);
  else spawnBoardFx(f, nullptr);
}

// False when the slot has no button or the button has no dimensions; x and y are then left as they
// were.
bool PlayScreen::powerUpSlotPoint(int slot, float& x, float& y) {
  auto b = bonusButton(slot);
  if (!b || !b->dim) return false;
  x = b->dim->x;
  y = b->dim->y;
  return true;
}

// ----------------------------------------------------------------- strings

std::string PlayScreen::getCutString(int n, int width) {
  std::string s = std::to_string(n);
  const bool neg = n < 0;
  std::string digits = neg ? s.substr(1) : s;
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return neg ? "-" + digits : digits;
}

// 125 seconds gives "02:05"; negative times show as "00:00".
std::string PlayScreen::getTimeString(int s) {
  if (s < 0) s = 0;
  const int m = s / 60, sec = s % 60;
  return (m < 10 ? "0" : "") + std::to_string(m) + ":" + (sec < 10 ? "0" : "") + std::to_string(sec);
}

// Truncates toward zero rather than rounding, so 3.76 gives "3.7".
std::string PlayScreen::cutFloat(float f) {
  const int whole = static_cast<int>(f);
  const int tenth = std::abs(static_cast<int>(f * 10)) % 10;
  return std::to_string(whole) + "." + std::to_string(tenth);
}

std::string PlayScreen::getScoreString() const { return getCutString(level ? level->score : 0, 6); }

std::string PlayScreen::getTimeLeft() const { return getTimeString(level ? level->timeLimit : 0); }

// Elapsed time is the limit the level started with minus what is left.
std::string PlayScreen::getGameTime() const { return getTimeString(level ? level->maxTime - level->timeLimit : 0); }

std::string PlayScreen::levelText() const {
  if (!levelName.empty()) return levelName;
  return txtLevel + std::to_string(profile() ? profile()->levelNumber : 0);
}

// Drops the directory and the extension; a leading dot is kept. A long name is cut to 15 bytes
// plus "...", stepping back over UTF-8 continuation bytes, so "a_very_long_level_name" becomes
// "a_very_long_lev...".
std::string PlayScreen::levelFileName(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  // The ribbon's level field holds about eighteen characters of the caption font.
  constexpr size_t kFits = 18;
  if (name.size() > kFits) {
    size_t cut = kFits - 3;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 letter
    name = name.substr(0, cut) + "...";
  }
  return name;
}

// ----------------------------------------------------------------- helpers

Profile* PlayScreen::profile() const { return currentProfile(); }

bool PlayScreen::timed() const {
  const Profile* p = profile();
  // The mode is compared without regard to case.
  return p && upper(p->gameMode) == "TIMED";
}

// With a limit of 90 and 45 seconds left the share is 0.5; the clamp keeps a limit above its
// maximum at 1.
float PlayScreen::timeShare() const {
  // A level without a time limit has a full tube, never a division by zero.
  if (!level || level->maxTime <= 0) return level && level->timeLimit > 0 ? 1.f : 0.f;
  return std::clamp(static_cast<float>(level->timeLimit) / static_cast<float>(level->maxTime), 0.f, 1.f);
}

std::shared_ptr<Button> PlayScreen::bonusButton(int slot) const {
  if (!gui) return nullptr;
  return gui->getItemAs<Button>("bonus_" + std::to_string(slot));
}

std::vector<std::shared_ptr<Button>> PlayScreen::bonusButtons() const {
  std::vector<std::shared_ptr<Button>> out;
  if (!gui) return out;
  for (auto& o : gui->objects) {
    auto b = std::dynamic_pointer_cast<Button>(o);
    // Any button whose id starts with BONUS in any case is taken.
    if (b && upper(b->_id).rfind("BONUS", 0) == 0) out.push_back(b);
  }
  return out;
}

int PlayScreen::bonusSlotOf(const Button& b) const {
  const std::string& id = b._id;
  // The slot comes from the id's last character and must be 1 to 6, otherwise 0.
  if (id.empty() || !std::isdigit(static_cast<unsigned char>(id.back()))) return 0;
  const int n = id.back() - '0';
  return (n >= 1 && n <= 6) ? n : 0;
}

// ----------------------------------------------------------------- the one screen

PlayScreen& playScreen() {
  // The instance is built on the first call only. That same call gives the profile code and the
  // options screen their handles to it, so profile hooks work only after playScreen() has run
  // once.
  static PlayScreen* screen = [] {
    auto* g = new PlayScreen();  // lives for the whole run
    ProfilePlayScreen& pp = profilePlayScreen();
    pp.catalogs = [g]() -> BoardCatalogs* { return g->boardController.get(); };
    pp.setLevel = [g](const std::shared_ptr<Level>& l) { g->setLevel(l); };
    pp.resetPowerUps = [g] { g->resetPowerUps(); };
    pp.levelTime = [g] { return g->levelTime_; };
    pp.setLevelTime = [g](int t) { g->levelTime_ = t; };
    pp.level = [g] { return g->level; };
    options().playScreenPtr = g;
    return g;
  }();
  return *screen;
}
