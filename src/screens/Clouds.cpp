/*
 * Keeps the list of drifting clouds. fillSky seeds it at random x, update moves each cloud by its
 * speed times delta and drops and replaces clouds, and draw shows each with one of two pictures.
 */
#include "screens/Clouds.h"

#include <algorithm>

#include "core/ImageLoad.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {

constexpr float kFallbackWidth = 220;

}  // namespace

void Clouds::load() {
  images[0] = loadImageSafe("gfx/gui/mainMenu/chmura-1.png");
  images[1] = loadImageSafe("gfx/gui/mainMenu/chmura-2.png");
  for (auto& img : images)
    if (img) img->midHandle();
}

Cloud& Clouds::createNew(float x) {
  Cloud c;
  c.n = plat::randInt(0, 1);
  c.x = x;
  c.y = float(plat::randInt(-40, 200));
  c.ax = plat::randFloat(-0.5f, -0.05f);
  list.push_back(c);
  return list.back();
}

void Clouds::fillSky() {
  while (list.size() < kOpeningClouds) createNew(float(plat::randInt(0, 1024)));
}

float Clouds::widthOf(const Cloud& c) const {
  const auto& img = images[size_t(c.n) % images.size()];
  return img ? float(img->width()) : kFallbackWidth;
}

void Clouds::update(float delta) {
  for (Cloud& c : list) c.x += c.ax * delta;
  // A cloud goes once x is below minus its picture's width; since kMinClouds is 7 and
  // kOpeningClouds 5, the first update after fillSky brings in two more at x 1200 to 1300.
  list.erase(std::remove_if(list.begin(), list.end(), [this](const Cloud& c) { return c.x < -widthOf(c); }),
             list.end());
  while (list.size() < kMinClouds) createNew(float(1100 + plat::randInt(100, 200)));
}

void Clouds::draw() const {
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  for (const Cloud& c : list) g.drawImage(images[size_t(c.n) % images.size()], c.x, c.y);
}
