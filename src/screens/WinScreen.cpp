/*
 * Runs the win summary over the play screen, which stays below it as screenBelow. enter calls
 * prepare, which credits the level's puzzle pieces and score to the current profile, builds the
 * caption/value lines for the profile's game mode and clears the sparkles. updateState moves
 * through Showing (panel fade, then text alpha, then button alpha, each waiting for the one before
 * to reach 1), Waiting (one line revealed every 400 ms with sparkles) and Hiding (the same fades
 * in reverse). A click while Showing jumps straight to every line shown, and finished() turns true
 * once the panel has faded out after at least one control pass.
 */
#include "screens/WinScreen.h"

#include <algorithm>
#include <cmath>

#include "screens/Options.h"
#include "data/Txt.h"
#include "board/Level.h"
#include "fx/Emitter.h"
#include "fx/Flying.h"
#include "fx/ParticleGenerators.h"
#include "gui/Font.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "screens/PlayScreen.h"
#include "screens/PlayFeed.h"
#include "campaign/Profile.h"
#include "campaign/PuzzleLevel.h"

namespace {

// The caption colour, also used for the "to go" note under the pieces line.
constexpr int kCaptionR = 247, kCaptionG = 222, kCaptionB = 113;
// The caption colour x 1.2, each channel clamped.
constexpr int kValueR = 255, kValueG = 255, kValueB = 135;
constexpr float kRightEdge = 540;  // captions end here (500 + moveX)
// Left edge of every value, so values of different widths line up in one column.
constexpr float kValueX = 564;

// Degree versions of sin and cos, used for the panel's spin and zoom in drawBack.
float sinDeg(float d) { return std::sin(d * float(M_PI) / 180.f); }
float cosDeg(float d) { return std::cos(d * float(M_PI) / 180.f); }

// Sets colour and alpha together; every shadow and text below is drawn right after one such call.
void ink(int r, int g, int b, float a) {
  auto& gfx = plat::gfx();
  gfx.setColour(r, g, b);
  gfx.setAlpha(a);
}

}  // namespace

std::shared_ptr<SummaryData> SummaryData::createSumData(const std::string& txt, const std::string& data) {
  auto d = std::make_shared<SummaryData>();
  d->txt = txt;
  d->data = data;
  return d;
}

WinScreen::WinScreen() { id = "WIN-SCREEN"; }

// The fourteen captions are read from the text file's lines k + 2 in the order of this array, so
// reordering the array or the file swaps captions between fields. Images may load as null and each
// later use checks them; midHandle makes the panel and icons draw centred on their point.
void WinScreen::setup() {
  TextFile t = loadTxt("txt/winScreen.txt");
  std::string* fields[] = {&txtComp,      &txtScore,          &txtGameTime,   &txtTimeLeft, &txtTimeBonus,
                           &txtTiles,     &txtBiggestMatch,   &txtMultiplier, &txtMultiplierBonus,
                           &txtTotalScore, &txtPuzzles,       &txtToGo1,      &txtToGo2,    &txtLevelScore};
  for (int k = 0; k < 14; ++k) *fields[k] = txtLine(t, k + 2);
  img = loadImageSafe("gfx/gui/winScreen/panel.png");
  if (img) img->midHandle();
  summaryBackground = loadImageSafe("gfx/gui/winscreen/podkladka.png");
  titlefont = FontCache::get("gfx/fonts/Bookman.ttf", 30);
  dataFont = FontCache::get("gfx/fonts/Bookman.ttf", 20);
  totalFont = FontCache::get("gfx/fonts/Bookman.ttf", 26);
  smallFont = FontCache::get("gfx/fonts/Bookman.ttf", 14);
  puzel = loadImageSafe("gfx/gui/winScreen/puzel.png");
  if (puzel) puzel->midHandle();
  tiles = loadImageSafe("gfx/gui/winScreen/tiles.png");
  if (tiles) tiles->midHandle();
  gui = loadGui("gfx/gui/winScreen/winScreen.gui");
}

// When the play screen's level accessor is unset, this gives nullptr and every caller falls back
// to zeros or an empty summary.
std::shared_ptr<Level> WinScreen::level() const {
  const auto& f = profilePlayScreen().level;
  return f ? f() : nullptr;
}

// Five points per unit of time left; for example, a timeLimit of 30 gives 150.
int WinScreen::getTimeBonus() const {
  auto l = level();
  return l ? l->timeLimit * 5 : 0;
}

// The level's own score plus the time bonus; this is both the "level score" line and what
// prepareSummary adds to the profile.
int WinScreen::getTotalScore() const {
  auto l = level();
  return (l ? l->score : 0) + getTimeBonus();
}

float WinScreen::getDataY(int i) const {
  const int n = int(lines.size());
  if (n < 2) return 190;
  return 190.f + 200.f / float(n - 1) * float(i);
}

// --- start -----------------------------------------------------------------

void WinScreen::prepare() {
  // The play screen stays as the screen below, so it keeps being drawn under the summary.
  screenBelow = options().playScreenPtr;
  prepareSelf();
  prepareSummary();
  prepareEffects();
}

void WinScreen::prepareSelf() {
  toExit = 0;
  fSpeed = 0.025f;
  aSpeed = 0.1f;
  resetFades();
  // The texts wait for the panel: they fade in once it has landed.
  alpha = dAlpha = 0;
  guiAlpha = dGuiAlpha = 0;
  state = SummaryState::Showing;
  auto l = level();
  // The pieces won in this level are added to the profile before the count still to go is taken.
  // For example, 20 pieces in the puzzle, 12 active and 3 just gained leave 5 to go.
  const int gained = l ? l->puzzles : 0;
  puzzlesToGo = 0;
  if (Profile* p = currentProfile()) {
    p->puzzles += gained;
    const int pieces = p->puzzleLevel ? int(p->puzzleLevel->allPuzzles.size()) : 0;
    // More pieces collected than were missing is nothing left to go, not a
    // negative count.
    puzzlesToGo = std::max(0, pieces - p->countActivePuzzles() - gained);
  }
  showCount = 0;
  // Mouse and key input still queued from the level is dropped before the summary reads any.
  plat::input().flushMouse();
  plat::input().flushKeys();
  // The first firework bursts on the first update, then one every two seconds.
  fireTime = plat::millisecs();
}

void WinScreen::prepareSummary() {
  lines.clear();
  Profile* p = currentProfile();
  auto l = level();
  // Without a profile or a level the summary has no lines, and nothing is added to the profile's
  // score.
  if (!p || !l) return;
  // The profile's score is raised before the lines are built, so the total-score line already
  // includes this level.
  p->score += getTotalScore();
  auto add = [this](const std::string& txt, const std::string& data) {
    lines.push_back(SummaryData::createSumData(txt, data));
  };
  const std::string mode = p->gameMode;
  if (mode == "RELAXED") {
    add(txtScore, std::to_string(l->score));
    add(txtTiles, std::to_string(l->tilesCount));
    add(txtBiggestMatch, std::to_string(l->highestMatch));
    add(txtLevelScore, std::to_string(getTotalScore()));
    add(txtTotalScore, std::to_string(p->score));
    add(txtPuzzles, std::to_string(l->puzzles));
  } else if (mode == "TIMED") {
    add(txtScore, std::to_string(l->score));
    add(txtTiles, std::to_string(l->tilesCount));
    add(txtTimeLeft, PlayScreen::getTimeString(l->timeLimit));
    add(txtTimeBonus, std::to_string(getTimeBonus()));
    add(txtBiggestMatch, std::to_string(l->highestMatch));
    add(txtLevelScore, std::to_string(getTotalScore()));
    add(txtTotalScore, std::to_string(p->score));
    add(txtPuzzles, std::to_string(l->puzzles));
  }
}

void WinScreen::prepareEffects() { clearParticles(sparkles); }

// The skip shows every line at once, sets all fades to their end values and fires every line's
// sparkles together. Since showCount already equals the line count, Waiting reveals nothing more.
void WinScreen::prepareReady() {
  showCount = int(lines.size());
  alpha = dAlpha = 1;
  state = SummaryState::Waiting;
  fade = dFade = 1;
  guiAlpha = dGuiAlpha = 1;
  for (int i = 1; i <= showCount; ++i) generateShowParticles(i);
}

// --- frame -------------------------------------------------------------------

bool demoWaited(int& readySince) {
  constexpr int kDemoReadMs = 4000;
  const int now = plat::millisecs();
  if (readySince < 0) readySince = now;
  return now - readySince >= kDemoReadMs;
}

bool WinScreen::enter(int) {
  prepare();
  // Each summary starts its own demo wait, and finished() stays false until control has run once.
  readySince_ = -1;
  shownOnce_ = false;
  answer = Command::None;
  return true;
}

void WinScreen::control() {
  shownOnce_ = true;
  // OK leads to Hiding from any state, even in the middle of the reveal.
  if (gui && gui->clickedItem("OK")) state = SummaryState::Hiding;
  if (demo && state == SummaryState::Waiting && demoWaited(readySince_)) state = SummaryState::Hiding;
  // A left press while the panel is still fading in jumps to the full summary; once the screen is
  // Waiting, only OK moves it on.
  if (mouse().leftPressed && state == SummaryState::Showing) prepareReady();
  playfeed::summaryFrame("win-summary", gui.get(), state == SummaryState::Waiting, {"OK"});
}

void WinScreen::leave() {
  playfeed::line("win-summary closed");
  clearParticles(sparkles);
}

void WinScreen::update() {
  // updateState runs before the alpha and fade updates, so they act on this frame's targets.
  standardUpdate(0);
  updateState();
  updateEffect();
  updateAlpha();
  updateFade();
  FireWork::updateAll();
  updateFlyingTiles();
  updateParticles(sparkles);
  updateParticles();
  updateEmitters();
  updateHud();
}

void WinScreen::updateState() {
  const int now = plat::millisecs();
  // Each stage waits for the one before to reach exactly 1, so the panel lands before the texts
  // fade in and the texts land before the buttons.
  if (state == SummaryState::Showing) {
    dFade = 1;
    if (fade == 1) dAlpha = 1;
    if (alpha == 1) dGuiAlpha = 1;
    if (guiAlpha == 1) {
      time = now + 500;
      state = SummaryState::Waiting;
      showCount = 0;
    }
  } else if (state == SummaryState::Waiting) {
    // Each pass pushes time 400 ms ahead, so at most one line is revealed per frame, even after a
    // long frame.
    while (showCount + 1 <= int(lines.size()) && now > time) {
      time = now + 400;
      ++showCount;
      generateShowParticles(showCount);
    }
  } else if (state == SummaryState::Hiding) {
    // The reverse cascade takes out the buttons, then the texts, then the panel; once fade and
    // dFade are both 0, finished() ends the screen.
    dGuiAlpha = 0;
    if (guiAlpha == 0) dAlpha = 0;
    if (alpha == 0) dFade = 0;
  }
  // guiAlpha moves toward dGuiAlpha at a rate of 0.05 · delta.
  guiAlpha = easeToward(guiAlpha, dGuiAlpha, 0.05f * delta);
}

void WinScreen::updateEffect() {
  const int now = plat::millisecs();
  // One burst every 2000 ms, at a random point with x in 100–924 and y in 30–500.
  if (now < fireTime) return;
  fireTime = now + 2000;
  fireworkBurst(float(plat::randInt(100, 924)), float(plat::randInt(30, 500)));
}

void WinScreen::updateHud() {
  if (!gui) return;
  // Every gui object's alpha and its target are pinned to guiAlpha each frame, so the buttons
  // follow the summary's fade instead of fading on their own.
  for (auto& o : gui->objects) {
    o->_alpha = guiAlpha;
    o->_dAlpha = guiAlpha;
  }
  gui->update();
}

void WinScreen::generateShowParticles(int i) {
  const int n = int(lines.size());
  // i counts lines from 1, and indices out of range are ignored. The last line sparkles at the
  // pieces position; the other lines sparkle over their value text.
  if (i < 1 || i > n) return;
  if (i == n) {
    generatePuzzleParticles();
    return;
  }
  auto& g = plat::gfx();
  // The font is set before measuring, so the box matches the value's size in the font it is drawn
  // with.
  g.setFont(dataFont);
  const std::string& value = lines[size_t(i - 1)]->data;
  sparkleBox(int(kValueX), int(getDataY(i)), int(g.textWidth(value)), int(g.textHeight(value)));
}

void WinScreen::generatePuzzleParticles() {
  if (lines.empty()) return;
  auto& g = plat::gfx();
  g.setFont(totalFont);
  const std::string& value = lines.back()->data;
  sparkleBox(554, 470, int(g.textWidth(value)), int(g.textHeight(value)));
}

void WinScreen::sparkleBox(int x, int y, int w, int h) {
  for (int k = 0; k < 120; ++k) {
    const int v = plat::randInt(200, 255);
    const Colour c = plat::randInt(1, 5) == 1 ? Colour{v, v, 0} : Colour{255, 255, 255};
    generateSparkParticle(plat::randInt(x, x + w), plat::randInt(y, y + h), c, 0, &sparkles);
  }
}

// --- drawing -------------------------------------------------------------------

void WinScreen::draw() {
  auto& g = plat::gfx();
  // The fireworks burst behind the summary: over it they hid its lines.
  FireWork::drawAll();
  drawBack();
  drawGui();
  drawData();
  drawParticles(sparkles);
  // Graphics state goes back to its defaults, so whatever draws after this screen starts
  // unrotated, unscaled, white and opaque.
  g.setBlend(plat::Blend::Alpha);
  g.setAlpha(1);
  g.setRotation(0);
  g.setScale(1, 1);
  g.setColour(255, 255, 255);
}

void WinScreen::drawBack() {
  auto& g = plat::gfx();
  // fade rising from 0 to 1 drives the entry. s = sin(90·fade) rises fast, then settles; the scale
  // cos(90·s)+1 shrinks from 2 to 1, and the panel makes one full turn. At fade 0.5, s ≈ 0.707,
  // the scale is ≈ 1.44 and the rotation is ≈ 254.6°.
  const float s = sinDeg(90.f * fade);
  g.setBlend(plat::Blend::Alpha);
  g.setColour(255, 255, 255);
  g.setAlpha(s);
  const float k = cosDeg(90.f * s) + 1.f;
  g.setScale(k, k);
  g.setRotation(360.f * s);
  g.drawImage(img, 512, 400);
  g.setScale(1, 1);
  g.setRotation(0);
}

void WinScreen::drawData() {
  auto& g = plat::gfx();
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setFont(titlefont);
  const float tw = g.textWidth(txtComp);
  // The title's shadow sits 4 px right and down (3 px for the lines) at a fraction of the text
  // alpha.
  ink(0, 0, 0, 0.5f * alpha);
  g.drawText(txtComp, 512 - tw / 2 + 4, 184);
  ink(kCaptionR, kCaptionG, kCaptionB, alpha);
  g.drawText(txtComp, 512 - tw / 2, 180);

  const int n = int(lines.size());
  g.setFont(dataFont);
  // Captions are right-aligned to 500 + moveX and values left-aligned at kValueX; only the first
  // showCount lines are drawn.
  const float right = 500 + moveX;
  for (int i = 1; i <= std::min(showCount, n); ++i) {
    const SummaryData& line = *lines[size_t(i - 1)];
    if (i == n) {
      drawPiecesLine(line);
      // drawPiecesLine leaves another font set, so the data font is set back.
      g.setFont(dataFont);
      continue;
    }
    const float y = getDataY(i);
    const float cw = g.textWidth(line.txt);
    ink(0, 0, 0, 0.4f * alpha);
    g.drawText(line.txt, right - cw + 3, y + 3);
    g.drawText(line.data, kValueX + 3, y + 3);
    ink(kCaptionR, kCaptionG, kCaptionB, alpha);
    g.drawText(line.txt, right - cw, y);
    ink(kValueR, kValueG, kValueB, alpha);
    g.drawText(line.data, kValueX, y);
    if (i == 2 && tiles) {
      ink(255, 255, 255, alpha);
      g.drawImage(tiles, kRightEdge - cw - float(tiles->width()) / 2 - 5, y + g.textHeight(line.txt) / 2);
    }
  }
  g.setColour(255, 255, 255);
  g.setAlpha(1);
}

void WinScreen::drawPiecesLine(const SummaryData& line) {
  auto& g = plat::gfx();
  g.setFont(totalFont);
  const float cw = g.textWidth(line.txt);
  ink(0, 0, 0, 0.4f * alpha);
  // The pieces line uses the larger font at a fixed y of 470 with its value at x 554, the same box
  // that generatePuzzleParticles sparkles over.
  g.drawText(line.txt, kRightEdge - cw + 3, 473);
  g.drawText(line.data, 554 + 3, 473);
  ink(kCaptionR, kCaptionG, kCaptionB, alpha);
  g.drawText(line.txt, kRightEdge - cw, 470);
  ink(kValueR, kValueG, kValueB, alpha);
  g.drawText(line.data, 554, 470);
  if (puzel) {
    ink(255, 255, 255, alpha);
    g.drawImage(puzel, 535 - cw - float(puzel->width()) / 2 - 5, 470 + g.textHeight(line.txt) / 2);
  }
  g.setFont(smallFont);
  // The note is rebuilt each frame from puzzlesToGo and centred near x 518.
  const std::string note = "(" + std::to_string(puzzlesToGo) + " " + txtToGo2 + ")";
  const float nw = g.textWidth(note);
  ink(0, 0, 0, 0.4f * alpha);
  g.drawText(note, 520 - nw / 2, 507);
  ink(kCaptionR, kCaptionG, kCaptionB, alpha);
  g.drawText(note, 518 - nw / 2, 505);
}

WinScreen& winScreen() {
  static WinScreen* s = new WinScreen();  // lives for the whole run
  return *s;
}
