// Particles: their life on the program clock, the generators' recipes, the
// drawing of the particle kinds and the loading of their images.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "TestUtil.h"
#include "screens/Screen.h"
#include "fx/BoardFx.h"
#include "fx/ParticleGenerators.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace {

// Builds an opaque image of one colour with its handle in the middle, so drawing it at (x, y)
// centres it on that point.
plat::ImagePtr solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  plat::Pixmap pm(w, h);
  pm.fill(r, g, b, 255);
  auto img = plat::Image::fromPixmap(std::move(pm), 0);
  img->midHandle();
  return img;
}

// The fake clock starts at 100000 ms and the random source is seeded with 7. TearDown also empties
// the static image tables, so images set by one test never reach another.
class Particles : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::useFakeClock(100000);
    plat::seedRandom(7);
    delta = 1;
    particleList.clear();
  }
  void TearDown() override {
    particleList.clear();
    Particle::images.clear();
    ScoreParticle::digits.clear();
    TextParticle::captions.clear();
    PlateParticle::shards.clear();
  }
  // Moves the clock by an exact number of ms before updating, so tests can stop right on a delay
  // or lifetime boundary.
  static void step(int ms) {
    plat::advanceFakeClock(ms);
    updateParticles();
  }
  static std::vector<ParticlePtr> all() { return particleList.members(); }
};

TEST_F(Particles, ADelayedParticleWaitsThenLivesItsLifeOnTheClock) {
  // The leading arguments are a first number, then start (0, 0), end (100, 0) and control point
  // (50, 0); the last two are a 500 ms delay and a 1000 ms life. With the control point at the
  // midpoint, x moves linearly, so x is 50 at half life.
  auto p = createParticle(0, 0, 0, 100, 0, 50, 0, Colour{}, 1, 0, 1, 1, 0, 0, 4, 500, 1000);
  step(499);
  EXPECT_FALSE(p->started());
  EXPECT_FALSE(p->born());
  EXPECT_FLOAT_EQ(p->lifePer, 0);
  step(1);  // 500 ms: born on this update
  ASSERT_TRUE(p->born());
  EXPECT_EQ(p->bornTime, 100500);
  EXPECT_FLOAT_EQ(p->x, 0);
  step(500);
  EXPECT_FLOAT_EQ(p->lifePer, 0.5f);
  EXPECT_FLOAT_EQ(p->x, 50);
  EXPECT_FLOAT_EQ(p->a, 0.5f);
  // At exactly its lifetime the particle stays; only the next update, 1 ms later, removes it.
  step(500);  // exactly its life: still there, at the end of its path
  EXPECT_TRUE(particleList.contains(p.get()));
  EXPECT_FLOAT_EQ(p->x, 100);
  step(1);
  EXPECT_FALSE(particleList.contains(p.get())) << "gone once its life is over";
}

TEST_F(Particles, BornOnTheFirstUpdateEvenWhenTheClockReadsZero) {
  // With the clock at 0, step(0) gives birth at time 0. The two 60 ms steps then carry it past its
  // 100 ms life.
  plat::useFakeClock(0);
  auto p = createParticle(0, 0, 0, 0, 0, 0, 0, Colour{}, 1, 0, 1, 1, 0, 0, 4, 0, 100);
  step(0);
  step(60);
  step(60);
  EXPECT_FALSE(particleList.contains(p.get())) << "lives 100 ms from its birth at 0";
}

TEST_F(Particles, MotionDependsOnTimeNotOnFrames) {
  // One particle sees a frame every 5 ms, the other one frame in 200 ms.
  ParticleList fast, slow;
  // Identical particles go into separate lists. fast gets 40 updates 5 ms apart, and slow gets a
  // single update after 200 ms. Both must match the same curve at t = 200/600 = 1/3.
  auto a = createParticle(0, 10, 20, 300, 120, 40, -80, Colour{}, 1, 0.2f, 0.5f, 2, 0, 270, 4, 0, 600,
                          &fast);
  auto b = createParticle(0, 10, 20, 300, 120, 40, -80, Colour{}, 1, 0.2f, 0.5f, 2, 0, 270, 4, 0, 600,
                          &slow);
  updateParticles(fast);
  updateParticles(slow);
  for (int i = 0; i < 40; ++i) {
    plat::advanceFakeClock(5);
    updateParticles(fast);
  }
  updateParticles(slow);
  for (auto* p : {a.get(), b.get()}) {
    const float t = 200.f / 600.f;
    // Quadratic curve from 10 through 40 to 300: 10 + 2 × (1/3) × 30 + (1/9) × 230 ≈ 55.56.
    EXPECT_NEAR(p->x, 10 + 2 * t * (40 - 10) + t * t * (10 - 80 + 300), 1e-3);
    EXPECT_NEAR(p->y, 20 + 2 * t * (-80 - 20) + t * t * (20 + 160 + 120), 1e-3);
    // Alpha, scale and rotation move linearly with t: alpha from 1 to 0.2, scale from 0.5 to 2,
    // rotation from 0 to 270.
    EXPECT_NEAR(p->a, 1 + (0.2f - 1) * t, 1e-5);
    EXPECT_NEAR(p->s, 0.5f + 1.5f * t, 1e-5);
    EXPECT_NEAR(p->r, 270 * t, 1e-3);
  }
}

TEST_F(Particles, ANewParticleStandsAtItsStartBeforeItsFirstUpdate) {
  auto p = createParticle(0, 300, 200, 0, 0, 0, 0, Colour{}, 1, 0, 1, 1, 0, 0, 4, 0, 100);
  EXPECT_FLOAT_EQ(p->x, 300);
  EXPECT_FLOAT_EQ(p->y, 200);
  EXPECT_FLOAT_EQ(p->a, 1);
}

TEST_F(Particles, ListsAreIndependentAndClearedAtOnce) {
  ParticleList mine;
  // The last argument picks the target list; without it a particle goes to the global
  // particleList, and clearing one list leaves the other alone.
  createParticle(0, 0, 0, 0, 0, 0, 0, Colour{}, 1, 0, 1, 1, 0, 0, 4, 0, 100, &mine);
  createParticle(0, 0, 0, 0, 0, 0, 0, Colour{}, 1, 0, 1, 1, 0, 0, 4, 0, 100);
  EXPECT_EQ(mine.size(), 1u);
  EXPECT_EQ(particleList.size(), 1u);
  clearParticles(mine);
  EXPECT_TRUE(mine.empty());
  EXPECT_EQ(particleList.size(), 1u);
}

// --- generators ------------------------------------------------------------------

float dist(float ax, float ay, float bx, float by) { return std::hypot(ax - bx, ay - by); }

// Each recipe is run 200 times so that its random choices are covered. startTime 100020 is the
// creation time plus the last argument, 20. The control point is always the midpoint of start and
// end.
TEST_F(Particles, RadialFamilyRecipes) {
  const Colour red{200, 10, 10};
  struct Case {
    const char* name;
    std::function<void()> make;
    float radius;
    bool kindMayBeZero;
    float startS;
    int blend;
    int life;
  };
  const std::vector<Case> cases = {
      {"burst", [&] { generateBurstParticle(100, 100, red, 20); }, 24, true, 0.5f, 4, 500},
      {"burst alpha", [&] { generateBurstParticleAlpha(100, 100, red, 20); }, 24, true, 0.5f, 3, 500},
      {"wide", [&] { generateWideBurstParticle(100, 100, red, 20); }, 25, true, 0.5f, 4, 500},
      {"short", [&] { generateShortBurstParticle(100, 100, red, 20); }, 24, true, 0.5f, 4, 300},
      {"long", [&] { generateLongBurstParticle(100, 100, red, 20); }, 24, true, 0.5f, 4, 600},
      {"spark", [&] { generateSparkParticle(100, 100, red, 20); }, 24, false, 1, 4, 200},
      {"spark long", [&] { generateSparkParticleLong(100, 100, red, 20); }, 24, false, 1, 4, 300},
      {"big", [&] { generateBigBurstParticle(100, 100, red, 20); }, 36, true, 0.5f, 4, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> kinds;
    for (int i = 0; i < 200; ++i) {
      particleList.clear();
      c.make();
      ASSERT_EQ(particleList.size(), 1u);
      const auto& p = *all()[0];
      kinds.insert(p.n);
      EXPECT_NEAR(dist(p.x1, p.y1, p.x2, p.y2), c.radius, 1e-3);
      EXPECT_FLOAT_EQ(p.x1, 100);
      EXPECT_FLOAT_EQ(p.mx, (p.x1 + p.x2) / 2);
      EXPECT_FLOAT_EQ(p.my, (p.y1 + p.y2) / 2);
      EXPECT_EQ(p.rgb.r, 200);
      EXPECT_EQ(p.blend, c.blend);
      EXPECT_EQ(p.lifeTime, c.life);
      EXPECT_EQ(p.startTime, 100020);
      EXPECT_FLOAT_EQ(p.startS, c.startS);
      EXPECT_FLOAT_EQ(p.ds, 1);
      EXPECT_FLOAT_EQ(p.startA, 1);
      EXPECT_FLOAT_EQ(p.da, 0);
    }
    // The burst recipes pick kind 0 or 1, and both must turn up in 200 draws; sparks always use
    // kind 1.
    EXPECT_EQ(kinds, c.kindMayBeZero ? (std::set<int>{0, 1}) : (std::set<int>{1}));
  }
}

TEST_F(Particles, BlueBurstIsBlueOrCyan) {
  std::set<std::string> looks;
  for (int i = 0; i < 100; ++i) {
    particleList.clear();
    // Across 100 draws both looks must appear: g is 0 (blue) or g equals b (cyan), with r always
    // 0.
    generateBlueBurstParticle(0, 0);
    const Colour c = all()[0]->rgb;
    EXPECT_EQ(c.r, 0);
    EXPECT_GE(c.b, 150);
    EXPECT_LE(c.b, 255);
    EXPECT_TRUE(c.g == 0 || c.g == c.b);
    looks.insert(c.g == 0 ? "blue" : "cyan");
  }
  EXPECT_EQ(looks.size(), 2u);
}

TEST_F(Particles, SparkLineIsFieryAndFliesStraight) {
  int red = 0;
  for (int i = 0; i < 200; ++i) {
    particleList.clear();
    // The line runs from (10, 20) to (30, 60) with its control point at the midpoint (20, 40). Red
    // is either plain (g 0, r at least 200) or fiery, with r = min(2g, 255) and b = g/10.
    generateSparkLine(10, 20, 30, 60, -1000);
    const auto& p = *all()[0];
    EXPECT_EQ(p.n, 2);
    EXPECT_EQ(p.blend, 4);
    EXPECT_EQ(p.lifeTime, 500);
    EXPECT_FLOAT_EQ(p.mx, 20);
    EXPECT_FLOAT_EQ(p.my, 40);
    EXPECT_FLOAT_EQ(p.x2, 30);
    if (p.rgb.g == 0) {
      ++red;
      EXPECT_GE(p.rgb.r, 200);
    } else {
      EXPECT_GE(p.rgb.g, 100);
      EXPECT_LE(p.rgb.g, 150);
      EXPECT_EQ(p.rgb.r, std::min(2 * p.rgb.g, 255));
      EXPECT_EQ(p.rgb.b, p.rgb.g / 10);
    }
  }
  // Out of 200 draws, one in four would be 50; the bounds 20 to 90 leave a wide margin for chance.
  EXPECT_GT(red, 20) << "about one in four is plain red";
  EXPECT_LT(red, 90);
}

TEST_F(Particles, TileBreakShardsCoverTheCellAndUseTheStrengthsImage) {
  // The 36 shards form a 6 × 6 grid with a 7 px step, from 21 px left of and above the centre.
  // Shard k has row k/6, column k%6 and frame 6i + j; for example k = 15 starts at (300, 193).
  generateTileBreakParticles(2, 300, 200);
  auto shards = all();
  ASSERT_EQ(shards.size(), 36u);
  for (int k = 0; k < 36; ++k) {
    auto* p = dynamic_cast<PlateParticle*>(shards[k].get());
    ASSERT_NE(p, nullptr);
    const int i = k / 6, j = k % 6;
    EXPECT_EQ(p->n, 1) << "strength 2 breaks gfx/tiles/tile3.png";
    EXPECT_EQ(p->frame, 6 * i + j);
    EXPECT_FLOAT_EQ(p->x1, 300 - 21 + 7 * j);
    EXPECT_FLOAT_EQ(p->y1, 200 - 21 + 7 * i);
    EXPECT_GE(p->y2 - p->y1, 100);
    EXPECT_LE(p->y2 - p->y1, 200);
    EXPECT_LE(std::abs(p->x2 - p->x1), 100);
    EXPECT_FLOAT_EQ(p->mx, p->x2);
    EXPECT_GE(p->y1 - p->my, 50);
    EXPECT_LE(p->y1 - p->my, 70);
    EXPECT_EQ(p->blend, 3);
    EXPECT_EQ(p->lifeTime, 1200);
    EXPECT_GE(p->dr, 100);
    EXPECT_LE(p->dr, 200);
  }
}

TEST_F(Particles, ChainBreakAndExplosion) {
  // Chain break makes ten links that all start at x 50. Explosion makes two layers: one with blend
  // 3 at full alpha and one with blend 4 at alpha 0.7.
  generateChainBreakParticles(50, 60);
  auto links = all();
  ASSERT_EQ(links.size(), 10u);
  for (auto& p : links) {
    EXPECT_EQ(p->n, 6);
    EXPECT_EQ(p->lifeTime, 2000);
    EXPECT_EQ(p->blend, 3);
    EXPECT_FLOAT_EQ(p->x1, 50);
  }
  particleList.clear();
  generateExplosionParticles(70, 80, 30);
  auto flash = all();
  ASSERT_EQ(flash.size(), 2u);
  EXPECT_EQ(flash[0]->blend, 3);
  EXPECT_FLOAT_EQ(flash[0]->startA, 1);
  EXPECT_EQ(flash[1]->blend, 4);
  EXPECT_FLOAT_EQ(flash[1]->startA, 0.7f);
  for (auto& p : flash) {
    EXPECT_EQ(p->n, 7);
    EXPECT_EQ(p->rgb.g, 255) << "white when no colour is given";
    EXPECT_FLOAT_EQ(p->startS, 0.2f);
    EXPECT_FLOAT_EQ(p->ds, 2);
    EXPECT_FLOAT_EQ(p->dr, 360);
    EXPECT_EQ(p->startTime, 100030);
    EXPECT_FLOAT_EQ(p->x2, 70);
  }
  particleList.clear();
  // When a colour is given, it replaces the white.
  generateExplosionParticles(0, 0, 0, Colour{1, 2, 3});
  EXPECT_EQ(all()[1]->rgb.b, 3);
}

TEST_F(Particles, PraiseCaptionsDoNotPileUp) {
  // This caption sits in the global list; the cases below use their own lists, so it does not
  // affect them.
  ASSERT_NE(generateTextParticle(0, 500, 300), nullptr);
  struct Case {
    int caption;
    int x, y;
    bool made;
  };
  // A new caption is refused within 90 px of a caption already in the same list. For example,
  // (530, 340) is √(900 + 1600) = 50 px from (500, 300). Captions 5 and 9 are made even at the
  // same spot.
  const std::vector<Case> cases = {
      {2, 530, 340, false},  // 50 px away
      {3, 500, 390, false},  // exactly 90 px away
      {2, 500, 391, true},   // just beyond
      {5, 530, 340, true},   // level complete always shows
      {9, 500, 300, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "caption " << c.caption << " at " << c.x << "," << c.y);
    ParticleList l;
    generateTextParticle(0, 500, 300, &l);
    auto p = generateTextParticle(c.caption, c.x, c.y, &l);
    EXPECT_EQ(p != nullptr, c.made);
    EXPECT_EQ(l.size(), c.made ? 2u : 1u);
  }
  // Other particle kinds and other lists do not count.
  ParticleList l;
  // A score particle at the very same spot does not block a caption.
  generateScoreParticle(10, 500, 300, &l);
  EXPECT_NE(generateTextParticle(1, 500, 300, &l), nullptr);
}

TEST_F(Particles, TextParticleWobblesAndSettles) {
  auto p = generateTextParticle(1, 400, 400);
  // The caption starts 250 ms after creation and moves to 80 px above its start.
  EXPECT_EQ(p->startTime, 100250);
  EXPECT_FLOAT_EQ(p->y2, 320);
  step(250);
  // At its start the wobble gives px 1 and py 1.2, which is what sin 0 = 0 and cos 0 = 1 produce.
  EXPECT_FLOAT_EQ(p->px, 1);
  EXPECT_FLOAT_EQ(p->py, 1.2f);
  step(500);  // p = 0.25: sin(225) and cos(180)
  // The wobble is scaled by 1 − p = 0.75, so py is 1 − 0.2 × 0.75 = 0.85. After 1500 ms more, both
  // values settle at 1.
  EXPECT_NEAR(p->px, 1 + 0.8f * std::sin(225 * M_PI / 180) * 0.75f, 1e-5);
  EXPECT_NEAR(p->py, 1 - 0.2f * 0.75f, 1e-5);
  step(1500);
  EXPECT_NEAR(p->px, 1, 1e-6);
  EXPECT_NEAR(p->py, 1, 1e-6);
}

TEST_F(Particles, NumbersBecomeImageNumbers) {
  // '+' maps to 10 and each digit maps to itself; any other character, such as a space or x, maps
  // to -1.
  EXPECT_EQ(ScoreParticle::tabFor("+150"), (std::vector<int>{10, 1, 5, 0}));
  EXPECT_EQ(ScoreParticle::tabFor("+ 7x"), (std::vector<int>{10, -1, 7, -1}));
  // The last argument, 500, delays the start to 100500.
  auto s = generateScoreParticle(150, 10, 20, nullptr, 500);
  EXPECT_EQ(s->tab, (std::vector<int>{10, 1, 5, 0}));
  EXPECT_EQ(s->startTime, 100500);
  EXPECT_FLOAT_EQ(s->y2, -20);
  EXPECT_EQ(s->lifeTime, 3000);
  auto n = generateNumberAndTextParticle(7, 9, 10, 20);
  EXPECT_EQ(n->tab, (std::vector<int>{7}));
  EXPECT_EQ(n->n, 9);
  EXPECT_FLOAT_EQ(n->startS, 2);
  EXPECT_FLOAT_EQ(n->y2, -30);
}

// Each BoardFx kind is routed to its generator. The count and the first particle's blend match the
// generator tests above, for example 36 shards for TileBreak and two layers for Explosion.
TEST_F(Particles, BoardRequestsBecomeTheirRecipes) {
  struct Case {
    BoardFx::Kind kind;
    size_t count;
    int blend;
  };
  const std::vector<Case> cases = {
      {BoardFx::TileBreak, 36, 3}, {BoardFx::ChainBreak, 10, 3}, {BoardFx::BurstAlpha, 1, 3},
      {BoardFx::Burst, 1, 4},      {BoardFx::Explosion, 2, 3},   {BoardFx::Score, 1, 3},
      {BoardFx::Spark, 1, 4},      {BoardFx::SparkLong, 1, 4},   {BoardFx::SparkLine, 1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    ParticleList l;
    BoardFx fx;
    fx.kind = c.kind;
    fx.value = 1;
    fx.x = 100;
    fx.y = 100;
    spawnBoardFx(fx, &l);
    EXPECT_EQ(l.size(), c.count);
    EXPECT_EQ(l.members()[0]->blend, c.blend);
  }
}

// --- drawing ------------------------------------------------------------------

class ParticleDrawing : public Particles {
 protected:
  void SetUp() override {
    Particles::SetUp();
    plat::PlatformConfig cfg;
    // The display is headless, with no audio and a black clear colour, so any lit pixel comes from
    // a particle.
    cfg.headless = true;
    cfg.audio = false;
    ASSERT_TRUE(plat::init(cfg));
    ASSERT_TRUE(plat::gfx().openDisplay(1024, 768, false));
    plat::gfx().setClsColour(0, 0, 0);
  }
  void TearDown() override {
    Particles::TearDown();
    plat::shutdown();
  }
  static plat::Pixmap frame(const std::function<void()>& draw) {
    plat::gfx().cls();
    draw();
    return plat::gfx().readBackBuffer();
  }
  static int sprites(const std::function<void()>& draw) {
    plat::gfx().cls();
    draw();
    // Flipping ends the frame, so the stats read next count the sprites drawn in it.
    plat::gfx().flip(0);
    return plat::gfx().lastFrameStats().sprites;
  }
};

TEST_F(ParticleDrawing, NothingShowsBeforeTheStartTime) {
  Particle::images = {solid(8, 8, 255, 255, 255)};
  // The 500 ms delay keeps the sprite count at 0 until the clock reaches the start time.
  createParticle(0, 100, 100, 100, 100, 100, 100, Colour{}, 1, 0, 1, 1, 0, 0, 3, 500, 1000);
  updateParticles();
  EXPECT_EQ(sprites([] { drawParticles(); }), 0);
  step(500);
  EXPECT_EQ(sprites([] { drawParticles(); }), 1);
}

TEST_F(ParticleDrawing, KindsWithoutAnImageDrawNothing) {
  Particle::images = {solid(8, 8, 255, 255, 255)};
  // The image table has one entry, so kind 5 and kind -1 have no image. The caption, shard and
  // digit tables are empty, so the text, tile and score particles have nothing to draw either.
  createParticle(5, 100, 100, 100, 100, 100, 100, Colour{}, 1, 0, 1, 1, 0, 0, 3, 0, 1000);
  createParticle(-1, 100, 100, 100, 100, 100, 100, Colour{}, 1, 0, 1, 1, 0, 0, 3, 0, 1000);
  generateTextParticle(4, 100, 100);
  generateTileBreakParticles(7, 100, 100);
  generateScoreParticle(5, 100, 100);
  step(300);
  EXPECT_EQ(sprites([] { drawParticles(); }), 0);
}

TEST_F(ParticleDrawing, ParticleIsTintedWithItsColour) {
  Particle::images = {solid(8, 8, 255, 255, 255)};
  // A white image tinted (255, 128, 0) draws in that colour. At scale 2 the 16 px square spans 192
  // to 207, so x 207 is lit and 209 is dark.
  createParticle(0, 200, 150, 200, 150, 200, 150, Colour{255, 128, 0}, 1, 1, 2, 2, 0, 0, 3, 0, 1000);
  updateParticles();
  auto pm = frame([] { drawParticles(); });
  const uint8_t* px = pm.at(200, 150);
  EXPECT_EQ(px[0], 255);
  EXPECT_NEAR(px[1], 128, 2);
  EXPECT_EQ(px[2], 0);
  EXPECT_NE(pm.rgbaAt(207, 150) >> 8, 0u) << "scale 2 spreads 8 pixels to 16";
  EXPECT_EQ(pm.rgbaAt(209, 150) >> 8, 0u);
}

TEST_F(ParticleDrawing, ScoreIsCentredOnItsX) {
  // The plus and each digit in a colour of its own, 40 pixels wide.
  ScoreParticle::digits.assign(11, nullptr);
  ScoreParticle::digits[10] = solid(40, 40, 250, 0, 0);
  ScoreParticle::digits[1] = solid(40, 40, 0, 250, 0);
  ScoreParticle::digits[5] = solid(40, 40, 0, 0, 250);
  ScoreParticle::digits[0] = solid(40, 40, 250, 250, 0);
  generateScoreParticle(150, 500, 300);
  updateParticles();
  auto pm = frame([] { drawParticles(); });
  // Scans row 300 for the first and last lit pixels; their midpoint must lie within 1.5 px of the
  // particle's x, 500.
  int left = 1024, right = -1;
  for (int x = 0; x < 1024; ++x)
    if (pm.rgbaAt(x, 300) >> 8) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  ASSERT_GE(right, 0);
  EXPECT_NEAR((left + right) / 2.0, 500, 1.5);
  EXPECT_EQ(pm.rgbaAt(left, 300) >> 8, 0xFA0000u) << "the plus comes first";
  EXPECT_EQ(pm.rgbaAt(right, 300) >> 8, 0xFAFA00u) << "the zero comes last";
  // Characters step 40 x 0.65 x 0.65 = 16.9 px apart: the 1 and the 5 show
  // between them.
  EXPECT_EQ(pm.rgbaAt(500 - 8, 300) >> 8, 0x00FA00u);
  EXPECT_EQ(pm.rgbaAt(500 + 8, 300) >> 8, 0x0000FAu);
}

TEST_F(ParticleDrawing, NumberWithCaptionPutsTheCaptionAfterTheDigits) {
  ScoreParticle::digits.assign(11, nullptr);
  ScoreParticle::digits[7] = solid(40, 40, 0, 250, 0);
  TextParticle::captions.assign(10, nullptr);
  TextParticle::captions[9] = solid(20, 20, 0, 0, 250);
  generateNumberAndTextParticle(7, 9, 300, 300);
  updateParticles();
  auto pm = frame([] { drawParticles(); });
  // One digit: advance 16.9 x 2, from 300 - 8.45; the caption 100 further.
  const float end = 300 - 8.45f + 33.8f;
  EXPECT_EQ(pm.rgbaAt(static_cast<int>(end + 100), 300) >> 8, 0x0000FAu);
  // One step of 16.9 px past the first position lands inside the green 7.
  EXPECT_EQ(pm.rgbaAt(static_cast<int>(300 - 8.45f + 16.9f), 300) >> 8, 0x00FA00u);
}

TEST_F(ParticleDrawing, ShardShowsItsOwnCellOfTheTile) {
  // A 42 x 42 tile whose 7 x 7 cells each have their own red value.
  plat::Pixmap pm(42, 42);
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      uint8_t* p = pm.at(x, y);
      // Cell (row, column) has index row × 6 + column and red 10 + 6 × index, so cell 15 is red
      // 100.
      p[0] = static_cast<uint8_t>(10 + 6 * ((y / 7) * 6 + x / 7));
      p[1] = 0;
      p[2] = 0;
      p[3] = 255;
    }
  // Cuts the pixmap into 36 frames of 7 × 7, one per cell, in row order.
  auto tile = plat::Image::fromPixmap(std::move(pm), 0, 7, 7, 0, 36);
  tile->midHandle();
  PlateParticle::shards = {tile, nullptr};
  generateTileBreakParticles(1, 500, 400);
  updateParticles();
  auto shot = frame([] { drawParticles(); });
  // Shard (i 2, j 3), cell 15, starts at (500 - 21 + 21, 400 - 21 + 14).
  EXPECT_EQ(shot.at(500, 393)[0], 10 + 6 * 15);
}

// --- loading ------------------------------------------------------------------

class ParticleLoading : public Particles {
 protected:
  void SetUp() override {
    Particles::SetUp();
    // Each loading test works inside its own temp directory; the old working directory is restored
    // in TearDown so later tests find their files again.
    old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
  }
  void TearDown() override {
    std::filesystem::current_path(old);
    Particles::TearDown();
  }
  std::string loadCapturingOutput() {
    std::ostringstream out;
    // setupParticles reports to std::cout; the stream buffer is swapped so the report lands in
    // out, then swapped back.
    auto* saved = std::cout.rdbuf(out.rdbuf());
    setupParticles();
    std::cout.rdbuf(saved);
    return out.str();
  }
  TempDir dir;
  std::filesystem::path old;
};

TEST_F(ParticleLoading, MissingImagesAreReportedAndLeftEmpty) {
  writeBytes(dir.file("gfx/particles/0.png"), plat::encodePng(plat::Pixmap(4, 6)));
  writeBytes(dir.file("gfx/particles/2.png"), "not an image");
  // i = 2 lists three paths: a valid 4 × 6 PNG, a file that does not exist and a file that is not
  // an image. Only the last two must be reported, and a mid handle on a height of 6 is 3.
  writeBytes(dir.file("data/particles.dat"),
             "particles {\n\ti = 2\n\tp0 = \"gfx/particles/0.png\"\n\tp1 = \"gfx/particles/1.png\"\n"
             "\tp2 = \"gfx/particles/2.png\"\n}\n");
  const std::string out = loadCapturingOutput();
  EXPECT_NE(out.find("NO PARTICLE IMG: gfx/particles/1.png"), std::string::npos) << out;
  EXPECT_NE(out.find("NO PARTICLE IMG: gfx/particles/2.png"), std::string::npos) << out;
  EXPECT_EQ(out.find("NO PARTICLE IMG: gfx/particles/0.png"), std::string::npos) << out;
  ASSERT_NE(Particle::image(0), nullptr);
  EXPECT_FLOAT_EQ(Particle::image(0)->handleY(), 3) << "mid handle";
  EXPECT_EQ(Particle::image(1), nullptr);
  EXPECT_GE(Particle::images.size(), 8u) << "the generators' kinds always have a slot";
  EXPECT_EQ(ScoreParticle::digits.size(), 11u);
  EXPECT_EQ(TextParticle::captions.size(), 10u);
  EXPECT_EQ(PlateParticle::shards.size(), 2u);
}

TEST_F(ParticleLoading, BrokenDataFilesGiveEmptyTables) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file at all
  };
  // A missing file, unbalanced braces, a huge count and a negative count each leave a table of 8
  // to 256 slots, all of them empty.
  const std::vector<Case> cases = {
      {"no file", nullptr},
      {"unbalanced braces", "particles {\n\ti = 7\n"},
      {"absurd count", "particles {\n\ti = 99999999\n}\n"},
      {"negative count", "particles {\n\ti = -5\n}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.file("data"));
    if (c.text) writeBytes(dir.file("data/particles.dat"), c.text);
    Particle::images.clear();
    loadCapturingOutput();
    EXPECT_GE(Particle::images.size(), 8u);
    EXPECT_LE(Particle::images.size(), 256u);
    for (auto& img : Particle::images) EXPECT_EQ(img, nullptr);
  }
}

TEST_F(ParticleLoading, TheGameFolderHasEveryImage) {
  // Loading from the real game folder must print nothing and fill every table with images of the
  // expected sizes.
  std::filesystem::current_path(WOOFMERE_GAME_DIR);
  const std::string out = loadCapturingOutput();
  EXPECT_EQ(out, "") << "nothing missing, nothing broken";
  ASSERT_EQ(Particle::images.size(), 8u);
  for (int k = 0; k < 8; ++k) EXPECT_NE(Particle::image(k), nullptr) << "kind " << k;
  for (auto& d : ScoreParticle::digits) {
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->width(), ScoreParticle::digits[0]->width()) << "digits share one spacing";
  }
  for (size_t k = 0; k < TextParticle::captions.size(); ++k)
    EXPECT_NE(TextParticle::captions[k], nullptr) << TextParticle::captionFiles()[k];
  for (auto& sh : PlateParticle::shards) {
    ASSERT_NE(sh, nullptr);
    EXPECT_EQ(sh->frames(), 36);
    EXPECT_EQ(sh->width(), 7);
  }
}

}  // namespace
