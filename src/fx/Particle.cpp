/*
 * Loads the particle images and moves each particle through its life. setup() reads the image
 * table once at loading. Each frame the owning screen walks a list, calling update() and then
 * draw() on each particle. update() turns elapsed program time into lifePer, from 0 to 1, and
 * every look value is blended between its start and end by that fraction. The particle takes
 * itself out of its list once its life is over. initParticle, addParticle and createParticle build
 * a particle and put it in a list; the particle kinds use the first two separately so they can set
 * their own fields in between.
 */
#include "fx/Particle.h"

#include <algorithm>
#include <iostream>

#include "data/DataFile.h"
#include "fx/ParticleKinds.h"
#include "fx/Path.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"

ParticleList particleList;

std::vector<plat::ImagePtr> Particle::images;

namespace {

// The generators use kinds 0..7, so the table always has those slots.
constexpr int kMinParticleKinds = 8;
// A broken "i" must not make the game try to load millions of images.
constexpr int kMaxParticleKinds = 256;

bool particleImagesLoaded = false;


}  // namespace

void Particle::setup() {
  // Starts with eight empty slots, so kinds 0..7 stay indexable even when the data file names
  // fewer images or none.
  images.assign(kMinParticleKinds, nullptr);
  auto file = loadDataFile("data/particles.dat");
  int highest = static_cast<int>(file->getFloat("particles::i"));
  if (highest >= kMaxParticleKinds) {
    std::cout << "NO PARTICLE IMG: particles::i = " << highest << " is too high, using "
              << kMaxParticleKinds - 1 << std::endl;
    highest = kMaxParticleKinds - 1;
  }
  // The table only grows. For example, highest 3 keeps eight slots with 4..7 empty, and highest 20
  // gives 21 slots.
  if (highest + 1 > static_cast<int>(images.size())) images.resize(highest + 1);
  for (int k = 0; k <= highest; ++k) {
    const std::string path = file->getString("particles::p" + std::to_string(k));
    plat::ImagePtr img;
    // A missing or unloadable image leaves its slot null, so draw() skips that kind instead of
    // failing.
    if (!path.empty() && plat::fileExists(path))
      img = plat::loadImage(path, plat::kFilteredImage | plat::kMipmappedImage);
    if (img) {
      img->midHandle();
      images[k] = img;
    } else {
      std::cout << "NO PARTICLE IMG: " << path << std::endl;
    }
  }
  particleImagesLoaded = true;
}

bool Particle::imagesLoaded() { return particleImagesLoaded; }

plat::ImagePtr Particle::image(int k) {
  if (k < 0 || k >= static_cast<int>(images.size())) return nullptr;
  return images[k];
}

bool Particle::started() const { return plat::millisecs() >= startTime; }

void Particle::updateTime() {
  const int now = plat::millisecs();
  // update() returns before this point, so this branch only matters when updateTime() is called on
  // its own.
  if (now < startTime) {
    lifePer = 0;
    return;
  }
  // A flag, not bornTime == 0: the clock may well read 0 at the first frame.
  if (!born_) {
    born_ = true;
    bornTime = now;
  }
  // Elapsed time is counted from the first update, not from startTime, so a late first frame does
  // not cut the life short.
  const int elapsed = now - bornTime;
  // A zero or negative life would divide by zero below, so the particle ends on its first update.
  if (lifeTime <= 0) {
    lifePer = 1;
    destroy();
    return;
  }
  // For example, lifeTime 500 and 250 ms elapsed give lifePer 0.5. With startA 1 and da 0,
  // updateAlpha then gives an alpha of 0.5.
  lifePer = std::min(1.f, static_cast<float>(elapsed) / static_cast<float>(lifeTime));
  // The particle leaves only after elapsed passes lifeTime, so a frame that lands exactly on
  // lifeTime still shows it at its end state.
  if (elapsed > lifeTime) destroy();
}

void Particle::updateAlpha() { a = startA + (da - startA) * lifePer; }
void Particle::updateScale() { s = startS + (ds - startS) * lifePer; }
void Particle::updatePosition() { r = startR + (dr - startR) * lifePer; }

void Particle::updateMove() {
  per = lifePer;
  x = fx::bezier(x1, mx, x2, per);
  y = fx::bezier(y1, my, y2, per);
}

void Particle::update() {
  if (plat::millisecs() < startTime) return;
  updateTime();
  updateAlpha();
  updateScale();
  updatePosition();
  updateMove();
}

void Particle::applyLook() const {
  auto& g = plat::gfx();
  g.setBlend(static_cast<plat::Blend>(blend));
  g.setRotation(r);
  g.setColour(rgb.r, rgb.g, rgb.b);
  g.setAlpha(a);
}

void Particle::draw() {
  if (!started()) return;
  const plat::ImagePtr img = image(n);
  if (!img) return;
  applyLook();
  plat::gfx().setScale(s, s);
  // The position is truncated toward zero before drawing, so 12.7 draws at 12 and -0.5 draws at 0.
  plat::gfx().drawImage(img, static_cast<float>(static_cast<int>(x)),
                        static_cast<float>(static_cast<int>(y)), 0);
}

void Particle::destroy() {
  // Inside a list walk this only unlinks the particle, so calling it from update() is allowed.
  if (list) list->remove(this);
}

void initParticle(Particle& p, int n, float x1, float y1, float x2, float y2, float mx, float my,
                  Colour colour, float startA, float da, float startS, float ds, float startR,
                  float dr, int blend, int delay, int lifeTime) {
  p.n = n;
  p.x1 = x1;
  p.y1 = y1;
  p.x2 = x2;
  p.y2 = y2;
  p.mx = mx;
  p.my = my;
  p.rgb = colour;
  p.startA = p.a = startA;
  p.da = da;
  p.startS = p.s = startS;
  p.ds = ds;
  p.startR = p.r = startR;
  p.dr = dr;
  p.blend = blend;
  // startTime uses the clock at creation, so a delay of 0 lets the very next update start the
  // life.
  p.startTime = plat::millisecs() + delay;
  p.lifeTime = lifeTime;
  // A particle made after this frame's update walk is drawn before its first
  // update; it must show at its start, not at the corner of the screen.
  p.x = x1;
  p.y = y1;
}

ParticlePtr addParticle(const ParticlePtr& p, ParticleList* list) {
  (list ? *list : particleList).add(p);
  return p;
}

ParticlePtr createParticle(int n, float x1, float y1, float x2, float y2, float mx, float my,
                            Colour colour, float startA, float da, float startS, float ds,
                            float startR, float dr, int blend, int delay, int lifeTime,
                            ParticleList* list) {
  auto p = std::make_shared<Particle>();
  initParticle(*p, n, x1, y1, x2, y2, mx, my, colour, startA, da, startS, ds, startR, dr, blend,
               delay, lifeTime);
  return addParticle(p, list);
}

void setupParticles() {
  Particle::setup();
  TextParticle::setupCaptions();
  ScoreParticle::setupDigits();
  PlateParticle::setupShards();
}

void updateParticles(ParticleList& list) {
  // update() may destroy the particle; FxList defers compaction until the walk is over.
  list.forEach([](Particle& p) { p.update(); });
}

void drawParticles(ParticleList& list) {
  list.forEach([](Particle& p) { p.draw(); });
}

void clearParticles(ParticleList& list) { list.clear(); }
