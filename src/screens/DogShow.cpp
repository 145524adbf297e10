/*
 * Shows one dog, set beforehand, dressed and centred on a framed panel with its name, over a
 * backdrop fade. enter raises the targets of both the fade and the panel opacity, control drops
 * both to zero on Escape or OK, and finished holds once the panel opacity and its target are both
 * zero.
 */
#include "screens/DogShow.h"

#include "gui/Font.h"
#include "gui/Gui.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/PlayFeed.h"

DogShow::DogShow() { id = "SHOW-DOG"; }

void DogShow::setup() {
  img = loadImageSafe("gfx/gui/showDog/panel.png");
  if (img) img->midHandle();
  font = FontCache::get("gfx/fonts/Bookman.ttf", 30);
  gui = loadGui("gfx/gui/showDog/showDog.gui");
}

bool DogShow::enter(int) {
  // The opacity goes on from where the last show left it.
  dFade = 0.5f;
  dAlpha = 1;
  answer = Command::None;
  // Flushed so that a key already pressed is not read as Escape on the first frame.
  plat::input().flushKeys();
  return true;
}

void DogShow::control() {
  playfeed::summaryFrame("dog-show", gui.get(), alpha == 1, {"ok"});
  if (plat::input().keyHit(plat::KEY_ESCAPE) || (gui && gui->clickedItem("ok"))) {
    dAlpha = 0;
    dFade = 0;
  }
}

void DogShow::update() {
  standardUpdate(0);
  updateFade();
  updateAlpha();
  updateGui();
}

void DogShow::draw() {
  drawFade();
  drawPanel();
  drawDog();
  drawGui();
  auto& g = plat::gfx();
  g.setAlpha(1);
  g.setColour(255, 255, 255);
}

void DogShow::drawPanel() {
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  g.setBlend(plat::Blend::Alpha);
  g.setAlpha(alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  if (img) g.drawImage(img, 512, 384);
  if (!dog || !font) return;
  g.setFont(font);
  const int w = int(g.textWidth(dog->name));
  g.setColour(0, 0, 0);
  g.setAlpha(0.4f * alpha);
  // The name is centred on x 512, with a black copy 2 px right and down at 40% opacity. For a
  // width of 200 the shadow starts at 414 and the gold text at 412.
  g.drawText(dog->name, float(514 - w / 2), 92);
  g.setColour(247, 222, 113);
  g.setAlpha(alpha);
  g.drawText(dog->name, float(512 - w / 2), 90);
  g.setColour(255, 255, 255);
}

void DogShow::drawDog() {
  const plat::ImagePtr& pic = dog ? dog->img[1] : nullptr;
  if (!pic) return;
  // Centred here; the dress-up screen stands it on its feet.
  const float hx = pic->handleX(), hy = pic->handleY();
  pic->midHandle();
  plat::gfx().setScale(1, 1);
  plat::gfx().drawImage(pic, 512, 324);
  pic->setHandle(hx, hy);
}

DogShow& dogShow() {
  static DogShow* s = new DogShow();  // lives for the whole run
  return *s;
}
