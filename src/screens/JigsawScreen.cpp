/*
 * Runs the quest's jigsaw. enter calls prepare, which resets the visit, tops up the profile's
 * pieces, takes its puzzle level and activates only the pieces the profile holds. update then
 * steps a three-state machine. In Normal, pieces fly in and the player lifts and drops entries. In
 * Win, the table fades out over the dress-up scene, reached through the dressUp hooks. In
 * FlyingPieces, copies fly to kDogX, kDogY until none is left and leaving_ ends the screen. The
 * demo player in botStep writes the same mouse fields that updatePuzzles reads, and leave lands
 * pending pieces, saves and sets the answer.
 */
#include "screens/JigsawScreen.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "campaign/Dogs.h"
#include "campaign/Profile.h"
#include "core/StartState.h"
#include "data/Txt.h"
#include "fx/Flying.h"
#include "fx/Particle.h"
#include "fx/ParticleGenerators.h"
#include "gui/Button.h"
#include "gui/Font.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "gui/Text.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "screens/Options.h"
#include "screens/PlayScreen.h"
#include "screens/ScreenRunner.h"
#include "screens/SoundManager.h"
#include "screens/TutorialOverlay.h"

namespace {

float sinDeg(float d) { return std::sin(d * float(M_PI) / 180.f); }

// How long the "finish first" notice stands when the screen shows it itself.
constexpr int kNoticeMs = 2500;

}  // namespace

JigsawScreen::JigsawScreen() { id = "PUZZLE"; }

void JigsawScreen::setup() {
  img = loadImageSafe("gfx/gui/puzzleGame/back.jpg");
  sash = loadImageSafe("gfx/gui/puzzleGame/szarfa.png");
  gui = loadGui("gfx/gui/puzzleGame/puzzleGame.gui");
  id = "PUZZLE";
  // The text goPlay shows when play on is refused.
  txtCantPlay = txtLine(loadTxt("txt/info.txt"), 1);
  // Lets the options overlay reach this screen.
  options().jigsawScreen = this;
}

// --- a visit --------------------------------------------------------------------

void JigsawScreen::prepare() {
  // Called first, so the dress-up scene is reset before the level is set up.
  if (dressUp.enterJigsaw) dressUp.enterJigsaw();
  alpha = 0;
  dAlpha = 1;
  fade = 1;
  dFade = 0;
  leaving_ = false;
  waitRelease_ = false;
  noticeUntil_ = 0;
  state = State::Normal;
  over = click = nullptr;
  clicked = holded = 0;
  bot_.reset();
  Profile* p = currentProfile();
  if (p) p->gameType = "PUZZLE";
  clearParticles();
  flyingPuzzleList.clear();
  // Missing pieces are added before the level is taken from the profile and before the active
  // flags are set from its list.
  prepareMissingPuzzles(p);
  setLevel(p ? p->puzzleLevel : nullptr);
  // The join sound is only a default; a handler already set is kept.
  if (level && !level->onJoin) level->onJoin = [] { soundManager().playPuzzleMatched(); };
  if (p && dressUp.setDog) dressUp.setDog(p->stageNumber);
  prepareProfilePuzzles(p);
  // Only the pieces the profile has unlocked are in play.
  if (level && p) {
    // Every piece is switched off, then only the profile's active pieces are switched on; null
    // entries are skipped.
    for (auto& piece : level->allPuzzles) piece->active = 0;
    for (auto& piece : p->activePuzzles)
      if (piece) piece->active = 1;
  }
}

void JigsawScreen::prepareMissingPuzzles(Profile* p) {
  if (!p) return;
  // No entry in the piece list for the level before (the first level, or
  // a list that is missing) means nothing is due yet.
  const int due = puzzlesDueAfterLevel(p->levelNumber - 1);
  if (due > p->countActivePuzzles()) p->addPuzzles(due);
}

void JigsawScreen::prepareProfilePuzzles(Profile* p) {
  result = Command::PlayLevel;
  // With every piece collected, goPlay refuses to leave until the picture is finished.
  infoMustBe = p && p->allPuzzles() ? 1 : 0;
  if (gui)
    if (auto back = gui->getItem("back")) back->_v = back->_a = 1;
  if (!level) return;
  level->shufflePuzzlePositions2();
  // Pieces flying in are drawn over the rest.
  std::stable_partition(level->puzzles.begin(), level->puzzles.end(),
                        [](const PuzzlePtr& e) { return !e->flyingIn(); });
}

bool JigsawScreen::enter(int) {
  prepare();
  clearTutorialTip();
  // Made on each entry and released in leave.
  targets_ = std::make_unique<FlightTargetsScope>(this);
  answer = Command::None;
  // The demo player goes on from the level it played.
  botPlays = botPlays || playScreen().botPlays;
  return true;
}

// Ends either when the last flying copy has landed or when a fade-out completes.
bool JigsawScreen::finished() const { return leaving_ || (fade >= 1 && dFade >= 1); }

void JigsawScreen::control() {
  // Buttons work only in Normal state and once the fade-in is done.
  if (gui && state == State::Normal && fade <= 0) {
    if (gui->clickedItem("back")) goPlay();
    if (gui->clickedItem("menu")) goMenu();
  }
  if (cheatsOn && plat::input().keyHit(plat::KEY_G)) cheatFinish();
}

void JigsawScreen::leave() {
  Profile* p = currentProfile();
  // Pieces still on their way land first, so the arrangement saved is the
  // one the player would see.
  if (level) level->finishPuzzles();
  saveCurrentProfile();
  clearParticles();
  flyingPuzzleList.clear();
  soundManager().dWinMusicVol = 0;
  plat::input().flushMouse();
  // Cleared so the screen that follows does not see this visit's press.
  mouse().leftPressed = mouse().leftHolded = 0;
  targets_.reset();
  clearTutorialTip();
  over = click = nullptr;
  // Level 13 answers Story whatever result holds.
  answer = p && p->levelNumber == 13 ? Command::Story : result;
}

// --- frames -------------------------------------------------------------------

void JigsawScreen::update() {
  standardUpdate(0);
  // The bot runs before updatePuzzles, so its mouse values are read in the same frame.
  if (botPlays) botStep();
  updateAlpha();
  updateTutorial(*this);
  switch (state) {
    case State::Normal: updatePuzzles(); break;
    case State::Win: updateWin(); break;
    case State::FlyingPieces: updateFlyingPieces(); break;
  }
  updateGuiMove();
  updateParticles();
  updateFade();
  updateGui();
}

bool JigsawScreen::anyFlyingIn() const {
  return level && std::any_of(level->allPuzzles.begin(), level->allPuzzles.end(),
                              [](const PuzzlePtr& p) { return p->flyingIn(); });
}

void JigsawScreen::updatePuzzles() {
  if (fade > 0 || !level) return;
  const Mouse& m = mouse();
  const int now = plat::millisecs();
  for (auto& piece : level->allPuzzles)
    if (piece->active && piece->flyingIn())
      piece->updateFlyIn(delta, now, [](int x, int y) {
        generateSparkParticle(x, y, Colour{plat::randInt(0, 255), plat::randInt(0, 255), plat::randInt(0, 255)});
      });
  const bool allActive = std::all_of(level->allPuzzles.begin(), level->allPuzzles.end(),
                                     [](const PuzzlePtr& p) { return p->active; });
  // The back button is shown while some piece is still inactive, or when the level has a single
  // piece.
  if ((!allActive || level->allPuzzles.size() == 1) && gui)
    if (auto back = gui->getItem("back")) back->_v = back->_a = 1;

  // The last entry under the mouse is the one drawn on top.
  over = nullptr;
  // Loops over a copy of the list; the last entry that reports a hit is the top one.
  for (const auto& e : std::vector<PuzzlePtr>(level->puzzles))
    if (e->update(delta, e == click, m.x, m.y)) over = e;
  if (!m.leftHolded) waitRelease_ = false;

  if (click) {
    // vx is the previous x minus the current x, so the carried entry moves by the mouse's own
    // step.
    click->setPosition(float(-m.vx), float(-m.vy));
    over = nullptr;
    if (!clicked && !holded) {
      // Pressed at 1000 ms and still held at 1201 ms: a hold, dropped on release. Released by
      // then: a click, dropped by the next press.
      if (now - holdTime > kHoldMs) (m.leftHolded ? holded : clicked) = 1;
    } else if (clicked) {
      if (m.leftPressed) drop();
    } else if (!m.leftHolded) {
      drop();
    }
  } else if (over) {
    clicked = holded = 0;
    // A click quicker than a frame is seen only as a press: it lifts too.
    if ((m.leftHolded && !waitRelease_) || m.leftPressed) {
      clickPuzzle(over);
      holdTime = now;
    }
  }
  // Checked each frame after the mouse is handled.
  if (level->complete()) win();
}

void JigsawScreen::drop() {
  // click is set, so clickPuzzle puts the entry down and clears it.
  clickPuzzle(click);
  clicked = holded = 0;
  click = nullptr;
  // Flushing the mouse and setting waitRelease_ keep the dropping press from lifting an entry
  // again.
  plat::input().flushMouse();
  waitRelease_ = true;
  // Every drop is kept: closing the game loses no placed piece.
  saveCurrentProfile();
}

void JigsawScreen::clickPuzzle(const PuzzlePtr& p) {
  if (!level || !p) return;
  // A call while carrying puts the entry down; otherwise the entry is raised to the top and
  // carried.
  if (click) {
    level->putPuzzle(p);
    soundManager().playPuzzleClick();
    click = nullptr;
    return;
  }
  level->bringToTop(p);
  click = p;
  soundManager().playPuzzleClick();
}

void JigsawScreen::updateGuiMove() {
  if (!gui) return;
  const float w = sash ? float(sash->width()) : 0.f;
  for (const char* name : {"back", "menu"}) {
    auto b = std::dynamic_pointer_cast<Button>(gui->getItem(name));
    if (!b || !b->dim) continue;
    // The buttons slide with the sash: at alpha 0 they sit a sash width right of their loaded x,
    // at alpha 1 on it.
    b->dim->x = b->_loadDimX + w - w * sinDeg(90 * alpha);
    b->CountDims();
  }
}

void JigsawScreen::win() {
  state = State::Win;
  result = Command::DressUp;
  if (Profile* p = currentProfile()) p->assembled = 1;
  over = click = nullptr;
  clicked = holded = 0;
}

void JigsawScreen::cheatFinish() {
  result = Command::DressUp;
  if (Profile* p = currentProfile()) p->assembled = 1;
  // fade and dFade both at 1 make finished() true at once, and leave answers DressUp.
  fade = dFade = 1;
}

void JigsawScreen::updateWin() {
  if (dressUp.showBehind) dressUp.showBehind();
  // The table fades out; when alpha reaches 0 the pieces begin to fly.
  dAlpha = 0;
  if (alpha <= 0) {
    state = State::FlyingPieces;
    createFlyingPuzzles();
  }
}

void JigsawScreen::createFlyingPuzzles() {
  // The arrangement itself stays as it is (it is saved whole); only the
  // flying copies are drawn from now on.
  if (!level) return;
  // Flights are staggered by delay: 500 for the first piece, 600 for the second, 700 for the
  // third.
  int delay = 500;
  for (const auto& p : level->allPuzzles) {
    createFlyingPuzzle(p->img, p->dim.x, p->dim.y, kDogX, kDogY, 1, delay);
    delay += 100;
  }
}

void JigsawScreen::updateFlyingPieces() {
  updateFlyingPuzzles();
  // The screen ends when the last flying copy is gone.
  if (flyingPuzzleList.empty()) leaving_ = true;
}

void JigsawScreen::puzzlePieceLanded() {
  const size_t n = level ? level->allPuzzles.size() : 0;
  // Each landing adds 1/n of the picture; with 20 pieces, 0.05 each.
  if (n && dressUp.pieceLanded) dressUp.pieceLanded(1.f / float(n));
}

void JigsawScreen::goPlay() {
  // The hook shows the notice if set; otherwise the screen draws it for 2500 ms.
  if (infoMustBe) {
    if (showNotice) {
      showNotice(txtCantPlay);
    } else {
      notice_ = txtCantPlay;
      noticeUntil_ = plat::millisecs() + kNoticeMs;
    }
    return;
  }
  // result stays as prepareProfilePuzzles set it, PlayLevel, unless a win changed it.
  dAlpha = 0;
  dFade = 1;
}

void JigsawScreen::goMenu() {
  // Runs the options overlay nested; only a MainMenu answer ends this screen.
  if (runScreen(options(), 0, this) == Command::MainMenu) {
    result = Command::MainMenu;
    dFade = 1;
  }
}

// --- drawing -----------------------------------------------------------------

void JigsawScreen::draw() {
  auto& g = plat::gfx();
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setColour(255, 255, 255);
  // After the win, the dress-up scene or a dark backdrop is drawn under the fading table.
  if (state != State::Normal) {
    if (dressUp.drawBehind) {
      dressUp.drawBehind();
    } else {
      g.setColour(24, 18, 14);
      g.setAlpha(1);
      g.drawRect(0, 0, 1024, 768);
      g.setColour(255, 255, 255);
    }
  }
  g.setAlpha(alpha);
  g.drawImage(img, 0, 0);
  // In FlyingPieces only the flying copies are drawn.
  if (state != State::FlyingPieces) drawPieces();
  if (sash) {
    g.setAlpha(1);
    g.drawImage(sash, 1024 - float(sash->width()) * sinDeg(90 * alpha), 0);
  }
  drawGui();
  drawParticles();
  drawFlyingPuzzles();
  drawNotice();
  drawTutorial(*this);
  drawFade();
  g.setAlpha(1);
}

void JigsawScreen::drawPieces() {
  if (!level) return;
  // Each entry's shadow goes right under it, so a lifted piece casts its
  // shadow over the pieces below it.
  for (const auto& e : level->puzzles) {
    // Each entry's shadows are drawn just before its own pieces.
    for (Puzzle* p : e->pieces()) drawPieceShadow(*p);
    for (Puzzle* p : e->pieces()) drawPiece(*p);
  }
}

void JigsawScreen::drawPiece(Puzzle& p) {
  if (p.flyingIn()) return drawPieceFlyingIn(p);
  if (!p.active || !p.img) return;
  auto& g = plat::gfx();
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setAlpha(1);
  g.setColour(255, 255, 255);
  g.drawImage(p.img, p.dim.x, p.dim.y);
}

void JigsawScreen::drawPieceShadow(Puzzle& p) {
  if (p.flyingIn() || !p.active || !p.img || p.clickA == 0) return;
  auto& g = plat::gfx();
  // clickA 1 and alpha 1 give s 0.5: half-opaque black, offset 3.5 px down and right.
  const float s = sinDeg(90 * p.clickA) * alpha * 0.5f;
  g.setBlend(plat::Blend::Alpha);
  g.setAlpha(s);
  g.setColour(0, 0, 0);
  g.drawImage(p.img, p.dim.x + 7 * s, p.dim.y + 7 * s);
  g.setColour(255, 255, 255);
}

void JigsawScreen::drawPieceFlyingIn(Puzzle& p) {
  if (!p.img) return;
  auto& g = plat::gfx();
  const float hx = p.img->handleX(), hy = p.img->handleY();
  // The handle moves to the middle so the piece spins about its centre, 720 times per degrees,
  // then goes back.
  p.img->midHandle();
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(720 * p.per);
  g.setAlpha(alpha);
  g.setColour(255, 255, 255);
  g.drawImage(p.img, p.dim.x + p.dx, p.dim.y + p.dy);
  g.setRotation(0);
  p.img->setHandle(hx, hy);
}

void JigsawScreen::drawNotice() {
  // notice_ stays set but is drawn only until noticeUntil_.
  if (notice_.empty() || plat::millisecs() >= noticeUntil_) return;
  auto& g = plat::gfx();
  auto font = FontCache::get("gfx/fonts/Bookman.ttf", 24);
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setColour(0, 0, 0);
  g.setAlpha(0.7f);
  g.drawRect(212, 340, 600, 88);
  g.setFont(font);
  g.setColour(255, 240, 200);
  g.setAlpha(1);
  drawTextBox(notice_, 232, 352, 560, "center", 0, font, 0);
  g.setColour(255, 255, 255);
}

// --- --screen jigsaw:S ------------------------------------------------------

bool JigsawScreen::startAtStageEnd(Profile& p, int stage) {
  DogCatalog& dogs = dogCatalog();
  dogs.setupOnce();
  DogPtr dog = dogs.getDog(stage);
  if (!dog) {
    std::cout << "--screen jigsaw: the dog catalogue has no stage " << stage << " (it has "
              << dogs.dogsList.size() << ")." << std::endl;
    return false;
  }
  DogPtr next = dogs.getDog(stage + 1);
  // The quest has moved on to the level after the stage's last one.
  p.stageNumber = stage;
  p.dog = dog;
  // Play goes on at the next stage's first level, or at kEndLevel after the last stage.
  p.levelNumber = next ? next->startLevel : kEndLevel;
  p.assembled = 0;
  p.setStagePieces();
  if (!p.puzzleLevel || p.puzzleLevel->allPuzzles.empty()) {
    std::cout << "--screen jigsaw: stage " << stage << " has no jigsaw pieces." << std::endl;
    return false;
  }
  // Adding as many pieces as the stage has makes every piece collected.
  p.addPuzzles(int(p.puzzleLevel->allPuzzles.size()));
  // No quest level is loaded past the end.
  if (p.levelNumber < kEndLevel) p.loadCurrentQuestLevel();
  p.gameType = "PUZZLE";
  p.save();
  return true;
}

JigsawScreen& jigsawScreen() {
  static JigsawScreen* s = new JigsawScreen();  // lives for the whole run
  return *s;
}
