/*
 * Shows the partner pictures found as gfx/branding/partnerscreen-1.jpg to -10.jpg, one after
 * another, and enter refuses to start when setup loaded none. Each picture stays 1.5 seconds, or
 * less if the player clicks; then dFade is set to 1 and the next picture is taken. Once the list
 * is used up, currentImage becomes null and draw shows only the fade.
 */
#include "app/Branding.h"

#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

void Branding::setup() {
  imgList.clear();
  for (int k = 1; k <= 10; ++k) {
    std::string path = "gfx/branding/partnerscreen-" + std::to_string(k) + ".jpg";
    if (!plat::fileExists(path)) continue;
    if (auto img = loadImageSafe(path)) imgList.push_back(img);
  }
}

// Pops from the front, so each picture is shown once and the list shrinks; the 1.5 s deadline
// starts from the moment the picture is taken.
void Branding::takePicture() {
  if (imgList.empty()) {
    currentImage = nullptr;
    return;
  }
  currentImage = imgList.front();
  imgList.pop_front();
  dFade = 0;
  time = plat::millisecs() + 1500;
}

void Branding::prepare() {
  fade = 1;
  dFade = 0;
  settleFrameTimer();
  takePicture();
  plat::input().flushMouse();
}

void Branding::update() {
  updateDelta();
  // The splash has no standard update of its own, but closing the window
  // must work here as everywhere else.
  auto& in = plat::input();
  if (in.closeRequested() || (in.keyDown(plat::KEY_LALT) && in.keyHit(plat::KEY_F4))) quitGame();
  if (plat::millisecs() >= time) dFade = 1;
  // The next picture is taken only when fade is 1 and dFade is 1; takePicture sets dFade back to
  // 0.
  if (fade == 1 && dFade == 1) takePicture();
  updateFade();
}

void Branding::draw() {
  auto& g = plat::gfx();
  g.setBlend(plat::Blend::Alpha);
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  g.setScale(1, 1);
  g.setRotation(0);
  if (currentImage) g.drawImage(currentImage, 0, 0);
  drawFade();
  g.setColour(255, 255, 255);
}

bool Branding::enter(int) {
  if (imgList.empty()) return false;
  prepare();
  return true;
}

void Branding::control() {
  if (plat::input().mouseHit(plat::MOUSE_LEFT)) dFade = 1;
}

void Branding::leave() { plat::input().flushMouse(); }
