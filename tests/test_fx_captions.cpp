// The board's words stay readable: praise captions take turns and score
// labels of one match are summed into one.
#include <gtest/gtest.h>

#include <cmath>

#include "core/FrameClock.h"
#include "fx/CaptionQueue.h"
#include "fx/ParticleKinds.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

struct Captions : ::testing::Test {
  ParticleList list;
  void SetUp() override {
    plat::useFakeClock(100000);
    plat::seedRandom(3);
    delta = 1;
  }
  // Runs the queue and the particles for ms milliseconds, one 1/60 s frame at a time.
  void run(CaptionQueue& q, int ms) {
    for (int t = 0; t < ms; t += 16) {
      plat::advanceFakeClock(1000.0 / 60.0);
      q.update(plat::millisecs(), &list);
      updateParticles(list);
    }
  }
};

TEST_F(Captions, ABurstOfPraiseTakesTurnsAndNeverStacksOnOnePoint) {
  CaptionQueue q;
  // A cascade: three praises and a chain count on one frame, near one cell.
  q.push(0, 500, 400);
  q.push(1, 510, 400);
  q.push(2, 500, 420);
  q.push(9, 505, 410, 6);
  EXPECT_EQ(q.waiting(), CaptionQueue::kMaxWaiting);  // the oldest requests gave way
  q.update(plat::millisecs(), &list);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(q.waiting(), 1u);
  auto first = list.members().front();
  run(q, CaptionQueue::kGapMs - 100);
  EXPECT_EQ(list.size(), 1u) << "the second waits for the gap";
  run(q, 200);
  ASSERT_EQ(list.size(), 2u);
  auto second = list.members().back();
  EXPECT_NE(dynamic_cast<NumberAndTextParticle*>(second.get()), nullptr) << "the chain count came last";
  // Started below the first, where the first no longer is.
  EXPECT_GE(std::fabs(second->y - first->y), CaptionQueue::kNearY - 1);
  EXPECT_EQ(q.waiting(), 0u);

  q.push(3, 100, 100);
  q.clear();
  run(q, 3000);
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(Captions, ScoreLabelsOfOneMatchBecomeOneLabelWithTheSum) {
  ScoreLabels labels;
  // A line of three a cell apart, and a lone chip far away on the same frame.
  for (int x : {400, 442, 484}) labels.add(50, x, 300, -1);
  labels.add(20, 700, 500, 500);
  labels.flush(&list);
  ASSERT_EQ(list.size(), 2u);
  auto all = list.members();
  auto* line = dynamic_cast<ScoreParticle*>(all[0].get());
  auto* lone = dynamic_cast<ScoreParticle*>(all[1].get());
  ASSERT_TRUE(line && lone);
  EXPECT_EQ(line->tab, ScoreParticle::tabFor("+150"));
  EXPECT_FLOAT_EQ(line->x, 442);
  EXPECT_EQ(lone->tab, ScoreParticle::tabFor("+20"));
  labels.flush(&list);
  EXPECT_EQ(list.size(), 2u) << "a flush empties what it showed";
}

}  // namespace
