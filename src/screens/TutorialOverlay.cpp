/*
 * Drives and draws the tutorial tips on whatever screen calls updateTutorial and drawTutorial each
 * frame. setupTutorialOverlay loads the four box images, the arrow images, three fonts and the tip
 * GUI, and must run before any tip is shown. updateTutorial reads the "ok" click into okThisFrame,
 * wraps the screen in a ScreenHost and hands it to tutorial().update, which reads the click back
 * through okClicked. It also reports tips shown and closed to playfeed. Board and match answers
 * always come from playScreen, and isMatch and the like answer false when another screen hosts the
 * tip.
 */
#include "screens/TutorialOverlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/BoardController.h"
#include "campaign/Profile.h"
#include "campaign/Tutorial.h"
#include "core/FrameClock.h"
#include "core/Geometry.h"
#include "core/ImageLoad.h"
#include "fx/Path.h"
#include "gui/Button.h"
#include "gui/Font.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "gui/Text.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/DressUpScreen.h"
#include "screens/JigsawScreen.h"
#include "screens/PlayFeed.h"
#include "screens/PlayScreen.h"

namespace {

using fx::cosDeg;
using fx::sinDeg;

struct Overlay {
  std::array<plat::ImagePtr, 4> boxes{};
  std::array<plat::FontPtr, 3> fonts{};  // 16, 20, 24 points
  std::shared_ptr<Gui> tipGui;
  bool okThisFrame = false;
};
Overlay& overlay() {
  static Overlay o;
  return o;
}

plat::ImagePtr loadMid(const std::string& path) {
  auto img = loadImageSafe(path);
  if (img) img->midHandle();
  return img;
}

plat::FontPtr fontFor(int size) {
  const auto& f = overlay().fonts;
  // Sizes up to 16 get the 16-point font and 24 or more the 24-point one; anything between, such
  // as 18, gets the 20-point font.
  return size <= 16 ? f[0] : size >= 24 ? f[2] : f[1];
}

// Only these three screens have a bot; every other screen counts as driven by a person.
bool botDriven(const Screen& s) {
  if (&s == &playScreen()) return playScreen().botPlays;
  if (&s == &jigsawScreen()) return jigsawScreen().botPlays;
  if (&s == &dressUpScreen()) return dressUpScreen().botPlays;
  return false;
}

// The hosting screen as the tutorial sees it; the board and the play
// screen's answers come from the play screen whatever screen runs.
class ScreenHost : public TutorialHost {
 public:
  explicit ScreenHost(Screen& s) : s_(s) {}
  std::string screenId() const override { return s_.id; }
  float fade() const override { return s_.fade; }
  BoardController* board() const override { return playScreen().boardController.get(); }
  Profile* profile() const override { return currentProfile(); }
  int now() const override { return plat::millisecs(); }
  void lockGui() override { s_.lockGui(); }
  void unlockGui() override { s_.unlockGui(); }
  bool onPlay() const { return &s_ == &playScreen(); }
  bool isMatch() const override { return onPlay() && playScreen().isMatch(); }
  bool chainBroken() const override { return onPlay() && playScreen().isChainBroken(); }
  bool puzzleCollected() const override { return onPlay() && playScreen().puzzleCollected_; }
  std::optional<TipPoint> powerUpButton(int n) const override {
    if (!onPlay() || !playScreen().bonusButton(n)) return std::nullopt;
    const Rect d = playScreen().getPowerUpDim(n);
    return TipPoint{d.x, d.y};
  }
  void startHint() override {
    if (!onPlay()) return;
    PlayScreen& g = playScreen();
    // With no board or level there is nothing to hint at.
    if (!g.boardController || !g.level) return;
    MatchInfo info = g.boardController->noMatchLeft();
    // For matchType 0 the hint is arrows between the two tiles and hintInfo is cleared. Otherwise
    // hintInfo carries the match, starting from alpha 0 with a fade-in step of 1.
    if (g.boardController->matchType == 0) {
      for (auto& a : g.arrows) a->dA = 0;
      if (info.tile1 && info.tile2)
        g.createHintArrows(info.tile1->cx(), info.tile1->cy(), info.tile2->cx(), info.tile2->cy());
      g.hintInfo = MatchInfo();
      g.hintShown = false;
    } else {
      g.hintInfo = info;
      g.hintInfo.a = 0;
      g.hintInfo.da = 1;
      g.hintShown = true;
    }
    // The next automatic hint waits 45 seconds.
    g.hintTime = plat::millisecs() + 45000;
  }
  bool okClicked() const override { return overlay().okThisFrame; }
  // Flushes and clears the mouse and sets the board's noClick, so the click that closed a tip does
  // not also act on the board.
  void swallowClick() override {
    discardClicks();
    Mouse& m = mouse();
    m.clear();
    m.leftPressed = m.leftHolded = 0;
    if (BoardController* b = board()) b->noClick = 1;
  }
  void discardClicks() override { plat::input().flushMouse(); }

 private:
  Screen& s_;
};

float boxHeight(const ActiveTip& t) {
  // back is clamped to 0..3. Without a loaded image the size kept in boxSizes is used instead.
  const auto& img = overlay().boxes[size_t(std::clamp(t.tip->back, 0, 3))];
  return img ? float(img->height()) : tutorial().boxSizes[size_t(std::clamp(t.tip->back, 0, 3))].y;
}

// The "ok" button under the box, visible and clickable with it.
void placeOk(const ActiveTip& t) {
  auto& o = overlay();
  if (!o.tipGui || !t.dim) return;
  auto ok = o.tipGui->getItemAs<Button>("ok");
  if (!ok || !ok->dim) return;
  ok->dim->x = t.dim->x;
  // The box is drawn from its middle, so dim->y is its centre. For a height of 200 the button sits
  // at centre + 100 − 35 = centre + 65, and a height of 201 gives the same, since the half is
  // taken in integers.
  ok->dim->y = t.dim->y + float(int(boxHeight(t)) / 2) - 35;
  ok->CountDims();
  // The button fades in and out with the tip's own alpha.
  ok->_alpha = ok->_dAlpha = t.a;
}

void drawArrow(const TipArrow& ar) {
  const auto& img = Arrow::arrowImages[0];
  if (!img || ar.a <= 0) return;
  auto& g = plat::gfx();
  // As p goes from 0 to 1, b rises from 0 to 1 along a sine, driving both the squash and the bob.
  const float b = sinDeg(90 * ar.p);
  const TipPoint at = ar.anchor();
  g.setBlend(plat::Blend::Alpha);
  g.setColour(255, 255, 255);
  // Eased: alpha a = 0.5 gives sin 45° ≈ 0.71.
  g.setAlpha(sinDeg(90 * ar.a));
  g.setScale(0.9f + 0.1f * b, 0.7f + 0.3f * b);
  g.setRotation(ar.rot);
  // Bobs along the way it points, away from what it points at and back.
  g.drawImage(img, at.x + b * 25 * cosDeg(ar.rot + 90), at.y + b * 25 * sinDeg(ar.rot + 90));
  g.setScale(1, 1);
  g.setRotation(0);
}

void drawTip(const ActiveTip& t) {
  if (t.a <= 0 || !t.dim) return;
  auto& o = overlay();
  auto& g = plat::gfx();
  const float s = sinDeg(90 * t.a);
  const auto& back = o.boxes[size_t(std::clamp(t.tip->back, 0, 3))];
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setColour(255, 255, 255);
  g.setAlpha(s);
  if (back) g.drawImage(back, t.dim->x, t.dim->y);
  // Falls back on the recorded box width when the image is missing.
  const float W = back ? float(back->width()) : tutorial().boxSizes[size_t(std::clamp(t.tip->back, 0, 3))].x;
  const plat::FontPtr font = fontFor(t.tip->fontSize);
  if (font) {
    g.setFont(font);
    const float A = g.textHeight("A");
    // The text column is 90 pixels narrower than the box and centred on it, so tx is its left
    // edge.
    const float tw = W - 90;
    const float h = float(layoutTextBox(t.tip->txt, 0, 0, tw, "LEFT", font, 1).height);
    const float T = h + 2 * A;
    const float tx = t.dim->x - float(int(W - 90) / 2);
    const float titleY = t.dim->y - (T / 2 + 20);
    // A title that lays out taller than one line plus 5 pixels is lifted by one line height.
    const float ady = float(layoutTextBox(t.tip->title, 0, 0, tw, "CENTER", font, 1).height) > A + 5 ? A : 0;
    const float ty = titleY + 2 * A;
    const float hAdd = t.tip->heightAdd;
    auto texts = [&](float dx, float dy) {
      drawTextBox(t.tip->txt, int(tx + dx), int(ty + dy + hAdd), tw, "CENTER", -1, font, 1);
      drawTextBox(t.tip->title, int(tx + dx), int(titleY - ady + dy + hAdd), tw, "CENTER", -1, font, 1);
    };
    // First a black shadow at 40% of the tip's alpha, 2 pixels down and right, then the text
    // itself in yellow.
    g.setColour(0, 0, 0);
    g.setAlpha(0.4f * s);
    texts(2, 2);
    g.setColour(247, 222, 113);
    g.setAlpha(s);
    texts(0, 0);
  }
  for (const auto& ar : t.arrows) drawArrow(ar);
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  g.setScale(1, 1);
  g.setRotation(0);
  if (o.tipGui) o.tipGui->draw();
}

}  // namespace

void setupTutorialOverlay() {
  auto& o = overlay();
  const char* names[4] = {"back.png", "back-normal.png", "back-chain.png", "back-group.png"};
  for (size_t k = 0; k < 4; ++k) {
    o.boxes[k] = loadMid(std::string("gfx/gui/tutorial/") + names[k]);
    // Sizes come from the images when they load; a failed load keeps whatever size was there
    // before.
    if (o.boxes[k]) tutorial().boxSizes[k] = {float(o.boxes[k]->width()), float(o.boxes[k]->height())};
  }
  // Arrow images are loaded only if no one has set them yet.
  if (!Arrow::arrowImages[0]) Arrow::arrowImages[0] = loadMid("gfx/gui/tutorial/arrow.png");
  if (!Arrow::arrowImages[1]) Arrow::arrowImages[1] = loadMid("gfx/gui/tutorial/arrow2.png");
  const int sizes[3] = {16, 20, 24};
  for (size_t k = 0; k < 3; ++k) o.fonts[k] = FontCache::get("gfx/fonts/Bookman.ttf", sizes[k]);
  o.tipGui = loadGui("gfx/gui/tutorial/tutorial.gui");
  tipCatalog().setupOnce();
  tutorial().clear();
}

void updateTutorial(Screen& screen) {
  Tutorial& tut = tutorial();
  if (!Tutorial::enabled(currentProfile())) return;
  auto& o = overlay();
  // Cleared every frame, so an "ok" counts for one update only.
  o.okThisFrame = false;
  if (tut.active) {
    placeOk(*tut.active);
    if (o.tipGui) o.tipGui->update();
    const bool visible = tut.active->a > 0 && !tut.active->erase;
    o.okThisFrame = visible && o.tipGui && o.tipGui->clickedItem("ok");
    // The demo player reads a shown tip for half a second, then clicks "ok".
    if (botDriven(screen) && tut.active->shownFrames >= 30) o.okThisFrame = true;
  }
  ScreenHost host(screen);
  // Taken before the update, to tell afterwards whether this tip was closed or replaced.
  const TutorialTipPtr before = tut.active ? tut.active->tip : nullptr;
  tut.update(host, delta);
  if (before && (!tut.active || tut.active->tip != before)) playfeed::line("tip " + before->id + " closed");
  // Placed again, since the update may have brought up another tip or moved this one.
  if (tut.active) placeOk(*tut.active);
  // A driver from outside learns of the tip and where its "ok" is.
  const ActiveTip* t = tut.active.get();
  // shownFrames is 1 only on a tip's first shown frame, so each tip is reported once.
  if (t && t->shownFrames == 1) playfeed::line("tip " + t->tip->id + " shown");
  playfeed::summaryFrame("tip", o.tipGui.get(), t && t->shownFrames > 0, {"ok"});
}

void drawTutorial(Screen& screen) {
  Tutorial& tut = tutorial();
  // A tip is drawn only on the screen whose id it names, though it is updated on any screen.
  if (!Tutorial::enabled(currentProfile()) || !tut.active || tut.active->tip->screen != screen.id) return;
  drawTip(*tut.active);
}

bool tutorialTipShown() { return tutorial().active != nullptr; }

void clearTutorialTip() { tutorial().clear(); }
