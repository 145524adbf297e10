/*
 * Runs a visit to the salon as a state machine over eased opacities. enter resets the screen,
 * takes the dog of the profile's stage and queues its remarks for the current level, then opens
 * with the owner's introduction (Begin) or with everyone already standing (Continue). Each update
 * steps the state and eases the empty scene, silhouette, owner and dog toward their targets. The
 * jigsaw calls enterJigsaw, showBehind and pieceLanded to cross-fade the dog from plain to
 * dressed, and the visit ends once the veil reaches 1.
 */
#include "screens/DressUpScreen.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "campaign/Profile.h"
#include "core/StartState.h"
#include "data/Txt.h"
#include "gui/Font.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "gui/Text.h"
#include "gui/Theme.h"
#include "gui/Window.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/PlayFeed.h"
#include "screens/PlayScreen.h"
#include "screens/SoundManager.h"
#include "screens/TutorialOverlay.h"

namespace {

// How long the demo player lets a remark stand before clicking it away.
constexpr int kDemoReadMs = 1500;

// With 90 * alpha this turns an opacity of 0..1 into a quarter sine: at alpha 0.5 the slide is
// about 71% done.
float sinDeg(float d) { return std::sin(d * float(M_PI) / 180.f); }

// Every draw step starts from white, full opacity, alpha blending, unit scale and no rotation, so
// no earlier setting leaks in.
void resetPen() {
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
}

void drawAt(const plat::ImagePtr& img, float x, float y, float a) {
  if (!img || a <= 0) return;
  plat::gfx().setAlpha(a);
  plat::gfx().drawImage(img, x, y);
}

// A framed window of a theme; two plain rectangles when the theme is
// missing, so a remark never goes unseen.
void drawBox(const std::string& themeId, float x, float y, float w, float h, Colour c, float a) {
  auto& g = plat::gfx();
  auto theme = findTheme(themeId, nullptr);
  if (!theme) {
    g.setColour(c.r, c.g, c.b);
    g.setAlpha(a);
    g.drawRect(x, y, w, h);
    return;
  }
  auto win = createWindow("", int(x), int(y), int(w), int(h), theme, 0, 0, 1, 1);
  win->_alpha = a;
  win->rgb = c;
  win->draw(0, 0);
}

}  // namespace

DressUpScreen::DressUpScreen() { id = "UBIERANIE"; }

void DressUpScreen::setup() {
  font = FontCache::get("gfx/fonts/Bookman.ttf", 20);
  captionFont = FontCache::get("gfx/fonts/Bookman.ttf", 16);
  gui = loadGui("gfx/gui/ubieranie/ubieranie.gui");
  back = loadImageSafe("gfx/gui/ubieranie/back.jpg");
  silhouettes[0] = loadImageSafe("gfx/gui/ubieranie/boy.jpg");
  silhouettes[1] = loadImageSafe("gfx/gui/ubieranie/girl.jpg");
  empty = loadImageSafe("gfx/gui/ubieranie/empty.jpg");
  panelRight = loadImageSafe("gfx/gui/ubieranie/panel-right.png");
  // The handle sits at the top-right corner, so the x drawn is the panel's right edge. At alpha 0,
  // 1024 + w puts the panel just off screen; at alpha 1, 1024 puts it flush with the edge.
  if (panelRight) panelRight->setHandle(float(panelRight->width()), 0);
  DogCatalog& dogs = dogCatalog();
  dogs.setupOnce();
  if (!dogs.picturesLoaded) dogs.loadPictures();
  const TextFile t = loadTxt("txt/ubieranie.txt");
  txtLevel = txtLine(t, 6);
  txtClick = txtLine(t, 7);
  // Lets the profile screens start the next visit with the owner's introduction.
  profileQuestScreens().prepareCharacterBegin = [this] { prepareCharacterBegin(); };
}

DogPtr DressUpScreen::getDog(int n) const {
  DogPtr d = dogCatalog().getDog(n);
  if (!d) std::cout << "Dress-up: the dog catalogue has no dog for stage " << n << std::endl;
  return d;
}

// --- a visit ----------------------------------------------------------------------

bool DressUpScreen::enter(int) {
  answer = Command::PlayLevel;
  botPlays = playScreen().botPlays;
  prepareSelf();
  prepareDog();
  prepareCharacters();
  prepareCards();
  return true;
}

void DressUpScreen::prepareSelf() {
  plat::input().flushMouse();
  plat::input().flushKeys();
  emptyAlpha = dEmptyAlpha = silhouetteAlpha = dSilhouetteAlpha = ownerAlpha = dOwnerAlpha = 0;
  state = State::Normal;
  fade = 1;
  dFade = 0;
  alpha = 0;
  dAlpha = 1;
  aSpeed = 0.01f;
  remark.reset();
  remarkBox = EasedCounter();
  remarkBox.vSpeed = 0.05f;
  shown.clear();
  remarkSince_ = -1;
}

void DressUpScreen::prepareDog() {
  Profile& p = requireProfile();
  // Remarks keep the dog's order, and only those shownAt the current level are queued.
  dog = getDog(p.stageNumber);
  waiting.clear();
  if (dog)
    for (const OwnerRemark& r : dog->remarks)
      if (r.shownAt(p.levelNumber)) waiting.push_back(r);
  p.gameType = "UBIERANIE";
}

void DressUpScreen::prepareCharacters() {
  if (requireProfile().newStage()) {
    prepareCharacterBegin();
  } else {
    // A visit in the middle of a stage: everyone is already there. The
    // gallery hears of this dog only once its stage is complete.
    emptyAlpha = dEmptyAlpha = 0;
    ownerAlpha = dOwnerAlpha = silhouetteAlpha = dSilhouetteAlpha = dogAlpha = dDogAlpha = 1;
    state = State::Continue;
  }
  // The box aims at full opacity, but drawSpeechBox draws nothing until a remark is set.
  remarkBox.dv = 1;
}

void DressUpScreen::prepareCharacterBegin() {
  state = State::Begin;
  emptyAlpha = 0;
  dEmptyAlpha = 1;
  ownerAlpha = dOwnerAlpha = silhouetteAlpha = dSilhouetteAlpha = dogAlpha = dDogAlpha = 0;
  // With both cross-fade entries at zero, the plain picture draws at full opacity and the dressed
  // one at none.
  ca[0] = dCA[0] = ca[1] = dCA[1] = 0;
}

void DressUpScreen::prepareCards() {
  // Only the plain entry is reset. With ca[1] left at 1 by the jigsaw, both pictures draw at full
  // opacity with the dressed one on top, so the dog stays dressed.
  ca[0] = dCA[0] = 0;
  if (requireProfile().assembled == 1) {
    // Straight on from the jigsaw's last picture: no veil to lift.
    fade = dFade = 0;
    alpha = dAlpha = 1;
    silhouetteAlpha = dSilhouetteAlpha = 0;
    emptyAlpha = dEmptyAlpha = 1;
  }
  soundManager().playMyMusic("main-menu");
}

void DressUpScreen::getNextOwnerTxt() {
  // Restarts the demo timer for each remark. A queued remark is copied into remark, and its box
  // restarts from 0 toward 1.
  remarkSince_ = -1;
  if (!waiting.empty()) {
    remark = waiting.front();
    waiting.pop_front();
    shown.push_back(*remark);
    remarkBox.v = 0;
    remarkBox.dv = 1;
    return;
  }
  // With the queue empty, an assembled jigsaw in Normal starts the Hide sequence to the next
  // stage; otherwise the veil falls toward a level.
  if (requireProfile().assembled == 1 && state == State::Normal) {
    state = State::Hide;
  } else {
    answer = Command::PlayLevel;
    dFade = 1;
  }
  remark.reset();
}

// --- frame ------------------------------------------------------------------------

void DressUpScreen::update() {
  standardUpdate(0);
  // The state runs before the easing, so targets it sets already move the opacities in the same
  // frame.
  updateState();
  updateAlpha();
  updateFade();
  remarkBox.update();
  updateAlphas();
  updateCrossFade();
  updateTutorial(*this);
  updateGuiMove();
  updateGui();
  remarkBox.update();
}

void DressUpScreen::updateState() {
  switch (state) {
    case State::Begin:
      // Begin waits for the veil to lift, then fades in the empty scene, then the silhouette, then
      // pauses 500 ms.
      if (fade != 0) return;
      dEmptyAlpha = 1;
      if (emptyAlpha == 1) dSilhouetteAlpha = 1;
      if (silhouetteAlpha == 1) {
        state = State::BeginNewCharacter;
        waitTime = plat::millisecs() + 500;
      }
      return;
    case State::BeginNewCharacter:
      // The owner and dog fade in while the silhouette fades out; the first remark comes once the
      // owner is fully shown.
      if (plat::millisecs() <= waitTime) return;
      dOwnerAlpha = dDogAlpha = 1;
      dSilhouetteAlpha = 0;
      if (ownerAlpha == 1) {
        state = State::Normal;
        getNextOwnerTxt();
      }
      return;
    case State::Normal:
      // Once the visit is leaving, nothing more is said behind the veil.
      if (dFade == 1) return;
      // A box fully faded with target zero brings the next remark, and a left press sets the box
      // fading. getNextOwnerTxt sets the target back to 1, so this does not repeat on the next
      // frame.
      if (remarkBox.v == 0 && remarkBox.dv == 0) {
        getNextOwnerTxt();
      } else if (mouse().leftPressed) {
        remarkBox.dv = 0;
      }
      return;
    case State::Hide:
      // Every condition is checked each frame, so the fade-outs chain: owner and dog first, then
      // silhouette, then empty scene, then the veil with NextStage.
      dDogAlpha = dOwnerAlpha = 0;
      dSilhouetteAlpha = 1;
      if (ownerAlpha == 0) dSilhouetteAlpha = 0;
      if (silhouetteAlpha == 0) dEmptyAlpha = 0;
      if (emptyAlpha == 0) {
        dFade = 1;
        answer = Command::NextStage;
      }
      return;
    case State::Continue:
      if (fade == 0 && alpha == 1) {
        state = State::Normal;
        getNextOwnerTxt();
      }
      return;
  }
}

void DressUpScreen::updateAlphas() {
  const float step = 0.02f * delta;
  emptyAlpha = easeToward(emptyAlpha, dEmptyAlpha, step);
  silhouetteAlpha = easeToward(silhouetteAlpha, dSilhouetteAlpha, step);
  ownerAlpha = easeToward(ownerAlpha, dOwnerAlpha, step);
  dogAlpha = easeToward(dogAlpha, dDogAlpha, step);
}

void DressUpScreen::updateCrossFade() {
  // The cross-fade holds still until the veil has fully lifted.
  if (fade != 0) return;
  for (size_t i = 0; i < ca.size(); ++i) ca[i] = easeToward(ca[i], dCA[i], 0.01f * delta);
}

void DressUpScreen::updateGuiMove() {
  if (!gui || !panelRight) return;
  auto play = gui->getItem("play");
  if (!play || !play->dim) return;
  const float w = float(panelRight->width());
  // The play button follows the panel: it is offset by w from its loaded x at alpha 0, and by 0 at
  // alpha 1.
  play->dim->x = play->_loadDimX + w - w * sinDeg(90 * alpha);
  play->countDims();
}

void DressUpScreen::control() {
  Mouse& m = mouse();
  // With cheats on, a right drag moves the standing box and the arrow keys resize it. The edits
  // change only the copy held in remark, not the dog's remarks.
  if (cheatsOn == 1 && remark && remarkBox.v != 0) {
    auto& in = plat::input();
    if (m.rightHolded) {
      remark->x -= float(m.vx);
      remark->y -= float(m.vy);
    }
    if (in.keyDown(plat::KEY_LEFT)) remark->w -= 1;
    if (in.keyDown(plat::KEY_RIGHT)) remark->w += 1;
    if (in.keyDown(plat::KEY_UP)) remark->h -= 1;
    if (in.keyDown(plat::KEY_DOWN)) remark->h += 1;
  }
  playfeed::summaryFrame("dress-up", gui.get(), fade == 0 && alpha == 1, {"play", "mainMenu"});
  if (fade != 0 || !gui) return;
  // The demo player starts timing once the box is fully shown, and sets it fading after
  // kDemoReadMs.
  if (botPlays && state == State::Normal && remark && remarkBox.v == 1) {
    const int now = plat::millisecs();
    if (remarkSince_ < 0) remarkSince_ = now;
    if (now - remarkSince_ >= kDemoReadMs) remarkBox.dv = 0;
  }
  // While gui->_over is empty, a left press dismisses the remark and no button is checked.
  if (gui->_over.empty()) {
    if (m.leftPressed) remarkBox.dv = 0;
    return;
  }
  if (gui->clickedItem("play")) {
    // With the jigsaw assembled, play first runs the Hide sequence, which answers NextStage.
    if (requireProfile().assembled == 1) {
      state = State::Hide;
    } else {
      answer = Command::PlayLevel;
      dFade = 1;
    }
  }
  if (gui->clickedItem("mainMenu")) {
    answer = Command::MainMenu;
    dFade = 1;
  }
}

// --- the jigsaw's win ---------------------------------------------------------------

void DressUpScreen::enterJigsaw() {
  dogAlpha = 1;
  remark.reset();
}

void DressUpScreen::showBehind() {
  fade = dFade = 0;
  alpha = dAlpha = 1;
  dogAlpha = 1;
  silhouetteAlpha = dSilhouetteAlpha = 0;
  ownerAlpha = dOwnerAlpha = 1;
}

void DressUpScreen::pieceLanded(float share) {
  // Current values and targets move together, so the change shows at once, clamped to 0..1. A
  // share of 0.25 takes ca[1] from 0.5 to 0.75 and ca[0] from 0.1 to 0.
  ca[1] = std::min(1.f, ca[1] + share);
  dCA[1] = std::min(1.f, dCA[1] + share);
  ca[0] = std::max(0.f, ca[0] - share);
  dCA[0] = std::max(0.f, dCA[0] - share);
}

// --- drawing --------------------------------------------------------------------------

void DressUpScreen::dogPlace(int id, float& x, float& y) {
  const bool big = id == 2 || id == 8;
  x = big ? 180.f : 234.f;
  y = big ? 580.f : 545.f;
}

void DressUpScreen::draw() {
  // Drawn back to front: background, dog, owner with speech box, panel, caption, tutorial, then
  // the veil over everything.
  drawBack();
  drawDog();
  drawOwner();
  drawPanel();
  drawContinue();
  drawTutorial(*this);
  drawFade();
  resetPen();
}

void DressUpScreen::drawBack() {
  resetPen();
  plat::gfx().drawImage(back, 0, 0);
}

void DressUpScreen::drawDog() {
  if (!dog) return;
  float x, y;
  dogPlace(dog->id, x, y);
  resetPen();
  // The plain picture draws at |1 - ca[0]| and the dressed one at |ca[1] - ca[0]|. With ca[0] at 0
  // and ca[1] at 0.4, the plain one is full and the dressed one is at 40%.
  drawAt(dog->img[0], x, y, dogAlpha * std::fabs(1 - ca[0]));
  drawAt(dog->img[1], x, y, dogAlpha * std::fabs(ca[1] - ca[0]));
}

void DressUpScreen::drawOwner() {
  resetPen();
  drawAt(empty, 433, 0, emptyAlpha);
  if (dog) {
    drawAt(silhouettes[size_t(dog->owner)], 433, 0, silhouetteAlpha);
    drawAt(dog->ownerImg, 1024, 400, ownerAlpha);
  }
  if (remarkBox.v != 0) drawSpeechBox();
}

void DressUpScreen::drawSpeechBox() {
  if (!remark) return;
  const float v = remarkBox.v;
  const OwnerRemark& r = *remark;
  // A black copy 5 px down and right, at 40% of the box opacity, makes the shadow; the second
  // speaker gets the other theme.
  drawBox("temat1", std::trunc(r.x + 5), std::trunc(r.y + 5), std::trunc(r.w), std::trunc(r.h), Colour{0, 0, 0},
          0.4f * v);
  drawBox(r.secondSpeaker ? "temat2" : "temat1", std::trunc(r.x), std::trunc(r.y), std::trunc(r.w),
          std::trunc(r.h), Colour{255, 255, 255}, v);
  auto& g = plat::gfx();
  g.setAlpha(v);
  g.setColour(0, 0, 0);
  g.setFont(font);
  drawTextBox(r.text, int(r.x + 20), int(r.y + 20), r.w - 40, "CENTER", -1, font, 1);
  resetPen();
}

void DressUpScreen::drawPanel() {
  resetPen();
  if (panelRight) {
    const float w = float(panelRight->width());
    drawAt(panelRight, 1024 + w - w * sinDeg(90 * alpha), 700, alpha);
  }
  if (!gui) return;
  // Every gui item's opacity and its target are set to the screen's opacity each frame.
  for (auto& o : gui->objects) o->_alpha = o->_dAlpha = alpha;
  gui->draw();
}

void DressUpScreen::drawContinue() {
  if (!captionFont) return;
  auto& g = plat::gfx();
  resetPen();
  g.setFont(captionFont);
  const int tw = int(g.textWidth(txtClick));
  const int th = int(g.textHeight(txtClick));
  // Centred on x 512: for a 300 px caption, x is 362 and the dark box runs from 352 to 672.
  const float x = float(512 - tw / 2), y = 745;
  g.setColour(0, 0, 0);
  g.setAlpha(0.5f);
  g.drawRect(x - 10, y - 5, float(tw + 20), float(th + 10));
  g.setAlpha(0.4f);
  g.drawText(txtClick, x + 1, y + 1);
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  g.drawText(txtClick, x, y);
}

DressUpScreen& dressUpScreen() {
  static DressUpScreen* s = new DressUpScreen();  // lives for the whole run
  return *s;
}
