/*
 * Runs the cork-board gallery. setup loads the images and GUI, gives each catalogue dog a random
 * pin angle, and installs two hooks: one lets the quest hand in a dog to reveal, the other lets
 * the options overlay open the screen in looking-only mode. Each frame, update finds the unlocked
 * portrait under the mouse with a one-pixel collision probe. It also fades the revealed dog in
 * until that dog joins the profile's shownDogs, and slides the sash in. control turns a portrait
 * click into a DogShow visit and a button click into a fade-out with an answer; newDog is shared
 * by the hook, update, draw and leave.
 */
#include "screens/GalleryScreen.h"

#include <algorithm>
#include <cmath>

#include "campaign/Profile.h"
#include "fx/ParticleGenerators.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "screens/DogShow.h"
#include "screens/Options.h"
#include "screens/PlayFeed.h"
#include "screens/PlayScreen.h"
#include "screens/ScreenRunner.h"

namespace {

// How long the demo player looks at the board before going on.
constexpr int kDemoLookMs = 1000;

// Eases a 0..1 value along a quarter sine when given 90 times it, e.g. 0.5 gives sin 45° ≈ 0.707.
float sinDeg(float d) { return std::sin(d * float(M_PI) / 180.f); }

// Leaves rotation and alpha set on the graphics state, so callers reset the rotation afterwards,
// as drawDogs does.
void drawTurned(const plat::ImagePtr& img, float x, float y, float rotation, float a) {
  if (!img || a <= 0) return;
  auto& g = plat::gfx();
  g.setRotation(rotation);
  g.setAlpha(a);
  g.drawImage(img, x, y);
}

}  // namespace

GalleryScreen::GalleryScreen() { id = "GALERIA"; }

void GalleryScreen::setup() {
  back = loadImageSafe("gfx/gui/galeria/back.jpg");
  sash = loadImageSafe("gfx/gui/galeria/szarfa.png");
  pins[0] = loadImageSafe("gfx/gui/galeria/szpilka0.png");
  if (pins[0]) pins[0]->setHandle(34, 28);
  pins[1] = loadImageSafe("gfx/gui/galeria/szpilka1.png");
  if (pins[1]) pins[1]->setHandle(0, 32);
  frame = loadImageSafe("gfx/gui/galeria/ramka.png");
  if (frame) frame->setHandle(68, 20);
  gui = loadGui("gfx/gui/galeria/galeria.gui");
  DogCatalog& dogs = dogCatalog();
  dogs.setupOnce();
  rotations.clear();
  // One angle from -20 to 20 per dog in catalogue order; drawDogs pairs them with dogs by
  // position.
  for (size_t j = 0; j < dogs.dogsList.size(); ++j) rotations.push_back(plat::randInt(-20, 20));
  plat::Pixmap dot(1, 1);
  dot.fill(255, 255, 255, 255);
  // A one-pixel opaque image used as the mouse probe in updateDogs.
  pointer_ = plat::Image::fromPixmap(dot);
  // The dog is only stored here; revealing() hands it out only on a visit that is not looking
  // only.
  profileQuestScreens().newDog = [this](const DogPtr& d) { newDog = d; };
  // The overlay passes its argument straight to enter, where 1 means looking only.
  options().galleryHook = [this](int looking) { runScreen(*this, looking); };
}

bool GalleryScreen::unlocked(const Dog& d) const {
  const Profile* p = currentProfile();
  if (!p) return false;
  // Dogs are matched by id, not by pointer, and null entries are skipped.
  return std::any_of(p->shownDogs.begin(), p->shownDogs.end(), [&d](const DogPtr& s) { return s && s->id == d.id; });
}

// --- a visit ---------------------------------------------------------------------

bool GalleryScreen::enter(int arg) {
  // Any argument other than 1 is a normal visit.
  special = arg == 1 ? 1 : 0;
  fade = 1;
  dFade = 0;
  alpha = 0;
  dAlpha = 1;
  newDogA = 0;
  newDogTime = 0;
  answer = Command::MainMenu;
  botPlays = !special && playScreen().botPlays;
  readySince_ = -1;
  // A catalogue read again after set-up keeps a pin angle for every dog.
  while (rotations.size() < dogCatalog().dogsList.size()) rotations.push_back(plat::randInt(-20, 20));
  // When looking only, PLAY stays visible but inactive and grey, and control ignores clicks on it
  // too.
  if (auto play = gui ? gui->getItem("PLAY") : nullptr) {
    play->_v = 1;
    play->_a = special ? 0 : 1;
    if (special) {
      play->setRGB(200, 200, 200);
    } else {
      play->setRGB(247, 222, 113);
    }
  }
  return true;
}

void GalleryScreen::control() {
  const bool ready = fade == 0 && alpha == 1;
  playfeed::summaryFrame("gallery", gui.get(), ready, {"play", "menu"});
  // The press is cleared after DogShow returns, so it is not handled again.
  if (overDog && mouse().leftPressed) {
    dogShow().dog = overDog;
    runScreen(dogShow(), 0, this);
    mouse().leftPressed = 0;
  }
  if (!gui) return;
  if (!special && gui->clickedItem("play")) {
    dFade = 1;
    answer = Command::DressUp;
  }
  if (gui->clickedItem("menu")) {
    dFade = 1;
    answer = Command::MainMenu;
  }
  // The demo counts from the first ready frame: ready at 5000 ms, it answers DressUp at 6000 ms,
  // unless a reveal runs or a fade-out has begun.
  if (botPlays && ready && !newDog && dFade == 0) {
    const int now = plat::millisecs();
    if (readySince_ < 0) readySince_ = now;
    if (now - readySince_ >= kDemoLookMs) {
      dFade = 1;
      answer = Command::DressUp;
    }
  }
}

void GalleryScreen::leave() {
  // An unfinished reveal is dropped; looking only leaves it for the quest.
  if (!special) newDog = nullptr;
  overDog = nullptr;
  clearParticles(sparks);
}

void GalleryScreen::update() {
  standardUpdate(0);
  updateGui();
  updateFade();
  updateDogs();
  updateNewDog();
  updateParticles(sparks);
  updateAlpha();
}

void GalleryScreen::updateDogs() {
  overDog = nullptr;
  const Mouse& m = mouse();
  for (const DogPtr& d : dogCatalog().dogsList) {
    if (!unlocked(*d) || !d->portrait) continue;
    // One portrait at a time is tested; a later hit overrides an earlier one, so the dog drawn
    // last, on top, wins.
    layers_.clear();
    layers_.write(d->portrait, float(d->galleryX), float(d->galleryY), 0, 1u << 1, 0, float(d->rotation));
    if (layers_.hits(pointer_, float(m.x), float(m.y), 0, 1u << 1)) overDog = d;
  }
  layers_.clear();
  for (const DogPtr& d : dogCatalog().dogsList) d->update(d == overDog);
}

void GalleryScreen::updateNewDog() {
  const DogPtr d = revealing();
  if (!d || fade != 0) return;
  const int now = plat::millisecs();
  // Every 25 ms, five sparks fall within 68 px either side of the dog's point and from 25 above to
  // 120 below it.
  if (now > newDogTime) {
    newDogTime = now + 25;
    for (int k = 0; k < 5; ++k)
      generateBlueBurstParticle(plat::randInt(d->galleryX - 68, d->galleryX + 68),
                                plat::randInt(d->galleryY - 25, d->galleryY + 120), plat::randInt(0, 25), &sparks);
  }
  // It takes 200 units of delta for the portrait to reach full alpha.
  newDogA += 0.005f * delta;
  if (newDogA > 1) {
    // The dog is added only if it is not already shown; clearing newDog ends the reveal.
    if (Profile* p = currentProfile(); p && !unlocked(*d)) p->shownDogs.push_back(d);
    newDogA = 1;
    newDog = nullptr;
  }
}

// --- drawing -----------------------------------------------------------------------

void GalleryScreen::draw() {
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  g.setScale(1, 1);
  g.setAlpha(1);
  g.setBlend(plat::Blend::Alpha);
  g.setRotation(0);
  g.drawImage(back, 0, 0);
  drawDogs();
  drawPanel();
  drawGui();
  drawParticles(sparks);
  drawFade();
  g.setAlpha(1);
  g.setColour(255, 255, 255);
}

void GalleryScreen::drawDogs() {
  auto& g = plat::gfx();
  g.setAlpha(1);
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setColour(255, 255, 255);
  const DogPtr fresh = revealing();
  const auto& dogs = dogCatalog().dogsList;
  for (const DogPtr& d : dogs) {
    const float x = float(d->galleryX), y = float(d->galleryY), r = float(d->rotation);
    // Three cases: the dog being revealed shows its card under the portrait fading in; an unlocked
    // dog shows its portrait and frame; a locked one shows only its card.
    if (d == fresh) {
      drawTurned(d->card, x, y, r, 1);
      drawTurned(d->portrait, x, y, r, newDogA);
      drawTurned(frame, x, y, r, d->a);
    } else if (unlocked(*d)) {
      drawTurned(d->portrait, x, y, r, 1);
      drawTurned(frame, x, y, r, d->a);
    } else {
      drawTurned(d->card, x, y, r, 1);
    }
  }
  for (size_t j = 0; j < dogs.size(); ++j) {
    const Dog& d = *dogs[j];
    const float turn = j < rotations.size() ? float(rotations[j]) : 0.f;
    // Dogs at x 512 or more get the right-hand pin; a dog with no stored angle gets 0.
    drawTurned(pins[d.galleryX >= 512 ? 1 : 0], float(d.galleryX), float(d.galleryY), turn, 1);
  }
  g.setRotation(0);
}

void GalleryScreen::drawPanel() {
  if (!sash) return;
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  g.setScale(1, 1);
  g.setBlend(plat::Blend::Alpha);
  g.setRotation(0);
  // At alpha 0.5, s ≈ 0.707, so the sash shows 70.7% of its width from the right edge.
  const float s = sinDeg(90 * alpha);
  g.setAlpha(s);
  g.drawImage(sash, 1024 - float(sash->width()) * s, 0);
}

GalleryScreen& galleryScreen() {
  static GalleryScreen* s = new GalleryScreen();  // lives for the whole run
  return *s;
}
