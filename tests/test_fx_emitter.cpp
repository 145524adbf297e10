// The bonus emitter: the travelling sparkle that hops from chip to chip.
#include <gtest/gtest.h>

#include <cmath>

#include "screens/Screen.h"
#include "fx/Emitter.h"
#include "fx/Particle.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "test_board_util.h"

namespace {

using boardtest::board;

// The fake clock starts at 100000 ms and the random source is seeded, so every run sees the same
// frames and the same random choices. emitterList and particleList are globals, so both are
// cleared before and after each test. The events sink is detached in TearDown so later tests never
// write into this fixture's recorder.
class BonusEmitterFlight : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::useFakeClock(100000);
    plat::seedRandom(3);
    delta = 1;
    boardtest::fillCatalogs(game);
    game.setEvents(&ev);
    emitterList.clear();
    particleList.clear();
  }
  void TearDown() override {
    emitterList.clear();
    particleList.clear();
    game.setEvents(nullptr);
  }
  // One frame at delta 1.
  static void frame() {
    // The clock moves by 1000/60 ms before each update, one 60 Hz frame, so a hop of 20 frames
    // takes about 333 ms.
    plat::advanceFakeClock(1000.0 / 60.0);
    updateEmitters();
  }
  // Holds only while the tile has a chip and that chip is in the "DESTROY" state; an empty tile
  // never counts as hit.
  static bool destroying(const Tile* t) { return t->chip && t->chip->state == "DESTROY"; }

  BoardCatalogs game;
  boardtest::RecordingEvents ev;
};

TEST_F(BonusEmitterFlight, ChainHitsEachChipInTurnTwentyFramesAHop) {
  auto L = board(game, {"ABC", "DEF"});
  Tile* a = L->at(1, 0);
  Tile* b = L->at(0, 1);
  Tile* c = L->at(1, 2);
  // The emitter starts on a with b's and c's chips queued in that order. Each hop lands 20 frames
  // after the one before, so the hits fall on frames 20, 40 and 60, and the 70-frame loop leaves
  // room after the last hit.
  createBonusEmitter(a, 900, 100, 0, 300, {b->chip, c->chip}, 15);
  std::vector<int> hitAt(3, -1);
  for (int f = 1; f <= 70; ++f) {
    frame();
    const Tile* cells[] = {a, b, c};
    // Only the first frame on which each tile turns destroying is kept; -1 marks a tile that is
    // never hit.
    for (int k = 0; k < 3; ++k)
      if (hitAt[k] < 0 && destroying(cells[k])) hitAt[k] = f;
  }
  EXPECT_EQ(hitAt, (std::vector<int>{20, 40, 60}));
  EXPECT_TRUE(emitterList.empty()) << "the last emitter leaves after its hit";
  EXPECT_FALSE(destroying(L->at(0, 0))) << "nothing else is hit";
}

TEST_F(BonusEmitterFlight, FliesAnElbowFromItsStartToTheCellCentre) {
  auto L = board(game, {"A"});
  Tile* t = L->at(0, 0);
  auto e = createBonusEmitter(t, 100, 50, 0, 300, {}, 15);
  EXPECT_FLOAT_EQ(e->mx, 100) << "control point under the start";
  EXPECT_FLOAT_EQ(e->my, t->cy()) << "at the height of the cell";
  for (int f = 0; f < 10; ++f) frame();
  // At frame 10 of 20, per is 0.5 and eased is sin(π/4) ≈ 0.7071. Its square is 0.5, so x should
  // stand halfway from 100 to the cell centre.
  const float eased = std::sin(0.5f * static_cast<float>(M_PI) / 2);
  EXPECT_NEAR(e->per, 0.5f, 1e-5);
  EXPECT_NEAR(e->x, 100 + eased * eased * (t->cx() - 100), 1e-2);
  for (int f = 0; f < 10; ++f) frame();
  EXPECT_FLOAT_EQ(e->x, t->cx());
  EXPECT_FLOAT_EQ(e->y, t->cy());
}

TEST_F(BonusEmitterFlight, WaitsForItsDelayAndSpraysAtItsInterval) {
  auto L = board(game, {"A"});
  auto e = createBonusEmitter(L->at(0, 0), 100, 50, 99, 300, {}, 40);
  for (int f = 0; f < 5; ++f) frame();  // 83 ms: still waiting
  EXPECT_FLOAT_EQ(e->per, 0);
  EXPECT_TRUE(particleList.empty());
  // The sixth frame reaches 100 ms, past the 99 ms delay, so the first spray happens on this
  // update.
  frame();
  EXPECT_EQ(particleList.size(), 36u) << "one spray of 36 spark lines";
  for (auto& p : particleList.members()) {
    EXPECT_EQ(p->n, 2);
    // Positions are compared against the emitter's x and y truncated to int: within 10 px in x and
    // within 20 px in y.
    EXPECT_LE(std::abs(p->x1 - static_cast<int>(e->x)), 10);
    EXPECT_LE(std::abs(p->y2 - static_cast<int>(e->y)), 20);
  }
  // The frames at about 117 and 133 ms come less than 40 ms after the spray at 100 ms. The frame
  // at 150 ms is past 140 ms, so it sprays a second time.
  frame();
  frame();
  EXPECT_EQ(particleList.size(), 36u) << "33 ms later: not yet";
  frame();
  EXPECT_EQ(particleList.size(), 72u);
}

TEST_F(BonusEmitterFlight, SkipsChipsThatLeftTheBoardBeforeTheirHop) {
  auto L = board(game, {"ABCD"});
  Tile* t0 = L->at(0, 0);
  auto gone = L->at(0, 1)->chip;
  auto dying = L->at(0, 2)->chip;
  Tile* last = L->at(0, 3);
  createBonusEmitter(t0, 0, 0, 0, 300, {gone, dying, last->chip}, 15);
  // The chip is unlinked from its tile in both directions and the local pointer is dropped, so the
  // chip is no longer on the board when its hop comes.
  L->at(0, 1)->chip = nullptr;  // carried off the board meanwhile
  gone->tile = nullptr;
  gone.reset();
  // A chip already being destroyed before its turn must be skipped as well.
  dying->destroy(0);  // already on its way out
  for (int f = 0; f < 20; ++f) frame();
  EXPECT_TRUE(destroying(t0));
  // These 20 frames jump over both skipped chips, so skipping adds no time: the last chip is hit
  // at frame 40, as a second hop would be.
  for (int f = 0; f < 20; ++f) frame();
  EXPECT_TRUE(destroying(last)) << "the next hop goes straight to the last chip";
  EXPECT_TRUE(emitterList.empty());
}

TEST_F(BonusEmitterFlight, AClearedListStopsTheChain) {
  auto L = board(game, {"AB"});
  auto e = createBonusEmitter(L->at(0, 0), 0, 0, 0, 300, {L->at(0, 1)->chip}, 15);
  for (int f = 0; f < 10; ++f) frame();
  // Clearing at frame 10 removes the emitter halfway through its first 20-frame flight, before any
  // hit lands.
  clearEmitters();
  for (int f = 0; f < 30; ++f) frame();
  EXPECT_FALSE(destroying(L->at(0, 0)));
  EXPECT_FALSE(destroying(L->at(0, 1)));
  EXPECT_TRUE(emitterList.empty());
}

TEST_F(BonusEmitterFlight, AnEmptyCellOrNoCellHitsNothing) {
  auto L = board(game, {".A"});
  // The first emitter aims at an empty cell and the second has no tile. Both end their 20-frame
  // flights within the 25 frames and leave the list without hitting the chip next door.
  createBonusEmitter(L->at(0, 0), 0, 0, 0, 300, {}, 15);
  createBonusEmitter(nullptr, 10, 10, 0, 300, {}, 15);
  for (int f = 0; f < 25; ++f) frame();
  EXPECT_TRUE(emitterList.empty());
  EXPECT_FALSE(destroying(L->at(0, 1)));
}

}  // namespace
