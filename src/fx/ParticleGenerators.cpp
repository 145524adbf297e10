/*
 * Holds the recipes that turn a board event into particles. Each recipe picks a start, an end and
 * a control point, plus a kind, colour, fade, scale, spin, blend and life. Each then either calls
 * createParticle, or builds a particle kind with initParticle, sets that kind's extra fields and
 * hands it to addParticle. The radial family shares one helper, and the falling debris shares one
 * path helper. Random values come from plat::randInt on every call, so two effects of the same
 * event never look exactly alike.
 */
#include "fx/ParticleGenerators.h"

#include <algorithm>
#include <cmath>

#include "fx/Path.h"
#include "platform/Random.h"

namespace {

constexpr Colour kWhite{255, 255, 255};
constexpr int kAlphaBlend = 3;
constexpr int kAdditive = 4;

// How close a praise caption may come to another caption before it is
// dropped, so a cascade does not pile captions on one spot.
constexpr float kCaptionGap = 90.f;

// Describes one radial recipe. radius is the distance from the centre to the end point, startS and
// endS are the scale at birth and at death, and life is in milliseconds.
struct Radial {
  float radius;
  int kind;  // -1: 0 or 1 at random
  float startS, endS;
  int blend;
  int life;
};

void radial(const Radial& k, int x, int y, Colour colour, int delay, ParticleList* list) {
  // The angle is in degrees, and the end point lies on the circle of k.radius around (x, y).
  const float angle = static_cast<float>(plat::randInt(1, 360));
  const float ex = static_cast<float>(x) + k.radius * fx::cosDeg(angle);
  const float ey = static_cast<float>(y) + k.radius * fx::sinDeg(angle);
  const int kind = k.kind < 0 ? plat::randInt(0, 1) : k.kind;
  const float fx0 = static_cast<float>(x), fy0 = static_cast<float>(y);
  // Alpha fades from 1 to 0 and rotation stays 0. The control point sits halfway between the start
  // and the end.
  createParticle(kind, fx0, fy0, ex, ey, (fx0 + ex) / 2.f, (fy0 + ey) / 2.f, colour, 1, 0,
                 k.startS, k.endS, 0, 0, k.blend, delay, k.life, list);
}

// A piece that drops away from (sx, sy): down by 100..200, sideways by up to
// 100, after a small hop of 50..70.
struct Fall {
  float ex, ey, mx, my;
};
// The control point sits straight over the end and above the start, which gives the hop before the
// drop.
Fall fallFrom(float sx, float sy) {
  Fall f;
  f.ex = sx + static_cast<float>(plat::randInt(-100, 100));
  f.ey = sy + static_cast<float>(plat::randInt(100, 200));
  f.mx = f.ex;
  f.my = sy - static_cast<float>(plat::randInt(50, 70));
  return f;
}

}  // namespace

void generateTileBreakParticles(int strength, int x, int y, ParticleList* list) {
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      // The 6 x 6 grid of 7-pixel cells covers x-21 to x+14 for j 0..5, centred on the tile.
      const float sx = static_cast<float>(x - 21 + 7 * j);
      const float sy = static_cast<float>(y - 21 + 7 * i);
      const Fall f = fallFrom(sx, sy);
      const float spin = static_cast<float>(plat::randInt(100, 200));
      auto p = std::make_shared<PlateParticle>();
      // The image number is strength-1, which selects shard source 0 or 1. The alpha fades from 1
      // to 0 while the shard turns through 100..200 degrees over 1200 ms.
      initParticle(*p, strength - 1, sx, sy, f.ex, f.ey, f.mx, f.my, kWhite, 1, 0, 1, 1, 0, spin,
                   kAlphaBlend, 0, 1200);
      // The frame is 6*i+j and covers 0..35, the same order as the 36 cells cut from the tile
      // image in setupShards.
      p->frame = 6 * i + j;
      addParticle(p, list);
    }
}

void generateChainBreakParticles(int x, int y, ParticleList* list) {
  const float sx = static_cast<float>(x), sy = static_cast<float>(y);
  for (int k = 0; k < 10; ++k) {
    const Fall f = fallFrom(sx, sy);
    const float spin = static_cast<float>(plat::randInt(100, 200));
    createParticle(6, sx, sy, f.ex, f.ey, f.mx, f.my, kWhite, 1, 0, 1, 1, 0, spin, kAlphaBlend, 0,
                   2000, list);
  }
}

std::shared_ptr<ScoreParticle> generateScoreParticle(int score, int x, int y,
                                                      ParticleList* list, int delay) {
  auto p = std::make_shared<ScoreParticle>();
  const float fx0 = static_cast<float>(x), fy0 = static_cast<float>(y);
  // Rises 40 pixels over 3000 ms at a constant scale of 1, with the control point halfway up.
  initParticle(*p, 0, fx0, fy0, fx0, fy0 - 40, fx0, fy0 - 20, kWhite, 1, 0, 1, 1, 0, 0,
               kAlphaBlend, delay, 3000);
  // For example, a score of 25 gives "+25", which becomes {10, 2, 5}.
  p->tab = ScoreParticle::tabFor("+" + std::to_string(score));
  addParticle(p, list);
  return p;
}

std::shared_ptr<NumberAndTextParticle> generateNumberAndTextParticle(int number, int caption, int x,
                                                                      int y, ParticleList* list) {
  auto p = std::make_shared<NumberAndTextParticle>();
  const float fx0 = static_cast<float>(x), fy0 = static_cast<float>(y);
  // The scale stays at 2 for the whole life, and the particle rises 50 pixels.
  initParticle(*p, caption, fx0, fy0, fx0, fy0 - 50, fx0, fy0 - 25, kWhite, 1, 0, 2, 2, 0, 0,
               kAlphaBlend, 0, 3000);
  p->tab = ScoreParticle::tabFor(std::to_string(number));
  addParticle(p, list);
  return p;
}

std::shared_ptr<TextParticle> generateTextParticle(int caption, int x, int y,
                                                    ParticleList* list) {
  // The gap check and the new particle must use the same list, so the null default is resolved
  // here once.
  ParticleList& target = list ? *list : particleList;
  const float fx0 = static_cast<float>(x), fy0 = static_cast<float>(y);
  if (caption < 4) {
    // Measures from each caption's current x and y. A caption that has not been updated yet is
    // measured at its start point, because initParticle sets x and y there. For example, a caption
    // at (100, 100) against a new one at (150, 170) gives hypot(50, 70) ≈ 86, which is within 90,
    // so nothing is made.
    auto near = target.find([&](Particle& q) {
      // Only TextParticle and its subclasses block a new caption; score and number particles do
      // not.
      if (!dynamic_cast<TextParticle*>(&q)) return false;
      return std::hypot(q.x - fx0, q.y - fy0) <= kCaptionGap;
    });
    if (near) return nullptr;
  }
  auto p = std::make_shared<TextParticle>();
  initParticle(*p, caption, fx0, fy0, fx0, fy0 - 80, fx0, fy0 - 40, kWhite, 1, 0, 1, 1, 0, 0,
               kAlphaBlend, 250, 2000);
  addParticle(p, &target);
  return p;
}

void generateExplosionParticles(int x, int y, int delay, std::optional<Colour> colour,
                                ParticleList* list) {
  const Colour c = colour.value_or(kWhite);
  const float fx0 = static_cast<float>(x), fy0 = static_cast<float>(y);
  // Start, end and control point are the same spot, so the flash stays in place. It grows from 0.2
  // to 2 while turning a full 360 degrees in 700 ms.
  createParticle(7, fx0, fy0, fx0, fy0, fx0, fy0, c, 1, 0, 0.2f, 2, 0, 360, kAlphaBlend, delay, 700,
                 list);
  // This second copy starts at alpha 0.7 and uses additive blending on top of the first one.
  createParticle(7, fx0, fy0, fx0, fy0, fx0, fy0, c, 0.7f, 0, 0.2f, 2, 0, 360, kAdditive, delay,
                 700, list);
}

void generateSparkLine(int x1, int y1, int x2, int y2, int delay, ParticleList* list) {
  const int f = plat::randInt(100, 150);
  Colour c;
  // The usual colour is orange: f 120 gives (240, 120, 12), and f 140 gives (255, 140, 14) once
  // red is capped. Otherwise the streak is pure red.
  if (plat::randInt(0, 3) != 0)
    c = newColour(std::min(2 * f, 255), f, static_cast<int>(0.1 * f));
  else
    c = newColour(std::min(2 * f, 255), 0, 0);
  const float ax = static_cast<float>(x1), ay = static_cast<float>(y1);
  const float bx = static_cast<float>(x2), by = static_cast<float>(y2);
  createParticle(2, ax, ay, bx, by, (ax + bx) / 2.f, (ay + by) / 2.f, c, 1, 0, 0.5f, 1, 0, 0,
                 kAdditive, delay, 500, list);
}

void generateBurstParticle(int x, int y, Colour colour, int delay, ParticleList* list) {
  radial({24, -1, 0.5f, 1, kAdditive, 500}, x, y, colour, delay, list);
}

void generateBlueBurstParticle(int x, int y, int delay, ParticleList* list) {
  const int v = plat::randInt(150, 255);
  // v is from 150 to 255, and the colour is either blue (0, 0, v) or cyan (0, v, v).
  const Colour c = plat::randInt(0, 1) == 1 ? newColour(0, 0, v) : newColour(0, v, v);
  radial({24, -1, 0.5f, 1, kAdditive, 500}, x, y, c, delay, list);
}

void generateBurstParticleAlpha(int x, int y, Colour colour, int delay, ParticleList* list) {
  radial({24, -1, 0.5f, 1, kAlphaBlend, 500}, x, y, colour, delay, list);
}

void generateWideBurstParticle(int x, int y, Colour colour, int delay, ParticleList* list) {
  radial({25, -1, 0.5f, 1, kAdditive, 500}, x, y, colour, delay, list);
}

void generateShortBurstParticle(int x, int y, Colour colour, int delay, ParticleList* list) {
  radial({24, -1, 0.5f, 1, kAdditive, 300}, x, y, colour, delay, list);
}

void generateLongBurstParticle(int x, int y, Colour colour, int delay, ParticleList* list) {
  radial({24, -1, 0.5f, 1, kAdditive, 600}, x, y, colour, delay, list);
}

void generateSparkParticle(int x, int y, Colour colour, int delay, ParticleList* list) {
  // The spark variants always use kind 1 and keep a scale of 1, unlike the bursts, which pick kind
  // 0 or 1 and grow from 0.5 to 1.
  radial({24, 1, 1, 1, kAdditive, 200}, x, y, colour, delay, list);
}

void generateSparkParticleLong(int x, int y, Colour colour, int delay, ParticleList* list) {
  radial({24, 1, 1, 1, kAdditive, 300}, x, y, colour, delay, list);
}

void generateBigBurstParticle(int x, int y, Colour colour, int delay, ParticleList* list) {
  radial({36, -1, 0.5f, 1, kAdditive, 500}, x, y, colour, delay, list);
}
