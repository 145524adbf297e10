/*
 * Tests the flying effects: chip ghosts, flying tiles, falling debris, fireworks, captions, puzzle
 * pieces and resources. Each test puts effects into their global lists, then calls that list's
 * update function once per 1/60 s step of the fake clock, counting frames until a state is
 * reached. Arrivals report through the FlightTargets object installed with setFlightTargets, and
 * the Targets recorder below counts each callback, so a test can check that an arrival is reported
 * once or not at all. TearDown detaches the targets before clearing each global list, so no effect
 * or callback carries over into the next test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "screens/Screen.h"
#include "fx/Flying.h"
#include "fx/Particle.h"
#include "fx/Path.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "test_board_util.h"

namespace {

using boardtest::board;

// Records every arrival; a ghost arrival starts the chip's change into a
// bomb, as the controller's bonus rule does.
class Targets : public FlightTargets {
 public:
  // One entry per ghostArrived call, in arrival order, holding the chip and the count it was
  // given.
  std::vector<std::pair<Chip*, int>> ghosts;
  int pieces = 0;
  std::vector<int> inFlight;
  std::vector<int> charged;
  int landed = 0;
  // ghostArrived turns each chip it is given into this fresh data, so a second ghost arriving at
  // the same chip finds it already changing.
  ChipDataPtr bonus = std::make_shared<ChipData>();

  void ghostArrived(Chip& chip, int n) override {
    ghosts.emplace_back(&chip, n);
    chip.changeTo(bonus);
  }
  void pieceCollected() override { ++pieces; }
  void piecesInFlight(int n) override { inFlight.push_back(n); }
  void chargePowerUp(int n) override { charged.push_back(n); }
  // Slot points lie at x 900 and y 100 × slot, so slot 3 gives (900, 300). Returning true reports
  // that the slot exists.
  bool powerUpSlotPoint(int slot, float& x, float& y) override {
    x = 900;
    y = 100.f * slot;
    return true;
  }
  void puzzlePieceLanded() override { ++landed; }
};

class FlyingFx : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::useFakeClock(100000);
    plat::seedRandom(5);
    delta = 1;
    boardtest::fillCatalogs(game);
    game.setEvents(&ev);
    setFlightTargets(&targets);
  }
  void TearDown() override {
    setFlightTargets(nullptr);
    ghostList.clear();
    dropFlyingTiles();
    dropDebris();
    fireWorkList.clear();
    captionList.clear();
    flyingPuzzleList.clear();
    flyingResList.clear();
    particleList.clear();
    game.setEvents(nullptr);
  }
  // Frames of 1/60 s until pred holds; the frames it took (-1 past limit).
  template <class Step, class Pred>
  int framesUntil(Step step, Pred done, int limit = 5000) {
    // Counting starts at 1, and the clock moves before each step, so the first step already sees
    // about 16.7 ms pass. The result is the frame on which done first holds, or -1 after limit
    // frames.
    for (int n = 1; n <= limit; ++n) {
      plat::advanceFakeClock(1000.0 / 60.0);
      step();
      if (done()) return n;
    }
    return -1;
  }

  BoardCatalogs game;
  boardtest::RecordingEvents ev;
  Targets targets;
};

// ----------------------------------------------------------------- ghosts

TEST_F(FlyingFx, GhostFliesTwentyFramesAndTurnsItsChipOnce) {
  auto L = board(game, {"AAB"});
  auto target = L->at(0, 2)->chip;
  std::vector<ChipGhostPtr> ghosts;
  for (int c = 0; c < 2; ++c) {
    auto src = L->at(0, c)->chip;
    // The sources get distinct positions, and the values 0.8 and 1.2, so the checks below can show
    // the ghost copied them when it was made.
    src->screenX = 100.f + 40 * c;
    src->screenY = 300;
    src->a = 0.8f;
    src->sx = 1.2f;
    auto g = createChipGhost(*src);
    EXPECT_FLOAT_EQ(g->a, 0.8f);
    EXPECT_FLOAT_EQ(g->s, 1.2f);
    // This count is what ghostArrived must report for the target.
    g->matchCount = 5;
    g->moveTo(*L->at(0, 2)->dim, target);
    ghosts.push_back(g);
  }
  // A third ghost never sent stays where it was made.
  auto idle = createChipGhost(*L->at(0, 0)->chip);
  // Waits until only the idle ghost is left; both sent ghosts leave on frame 20.
  const int frames = framesUntil(updateGhosts, [&] { return ghostList.size() == 1; });
  EXPECT_EQ(frames, 20);
  EXPECT_FLOAT_EQ(ghosts[0]->x, L->at(0, 2)->dim->x);
  EXPECT_FLOAT_EQ(ghosts[1]->y, L->at(0, 2)->dim->y);
  // Both arrive on the same frame; the second finds the chip already changing.
  ASSERT_EQ(targets.ghosts.size(), 1u);
  EXPECT_EQ(targets.ghosts[0].first, target.get());
  EXPECT_EQ(targets.ghosts[0].second, 5);
  EXPECT_TRUE(ghostList.contains(idle.get()));
  EXPECT_FLOAT_EQ(idle->x, 100);
}

TEST_F(FlyingFx, GhostWhoseTargetLeftTheBoardDoesNothing) {
  struct Case {
    const char* name;
    void (*leave)(Level&);
  };
  // Each case builds a fresh board and makes the target leave in a different way after the ghost
  // is sent. The test holds the target only through a weak_ptr.
  const Case cases[] = {
      {"cell emptied", [](Level& L) { L.at(0, 1)->setChip(nullptr); }},
      {"chip being destroyed", [](Level& L) { L.at(0, 1)->chip->setState("DESTROY"); }},
      {"another chip took the cell",
       [](Level& L) { L.at(0, 1)->setChip(createChip(L.boardController->getChipData(3))); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    targets.ghosts.clear();
    auto L = board(game, {"AB"});
    std::weak_ptr<Chip> target = L->at(0, 1)->chip;
    auto g = createChipGhost(*L->at(0, 0)->chip);
    g->matchCount = 4;
    g->moveTo(*L->at(0, 1)->dim, target.lock());
    k.leave(*L);
    // In each case the ghost still finishes its flight and leaves the list, but ghostArrived must
    // never be called.
    framesUntil(updateGhosts, [] { return ghostList.empty(); });
    EXPECT_TRUE(targets.ghosts.empty());
  }
}

TEST_F(FlyingFx, GhostWithoutMatchSizeJustVanishes) {
  auto L = board(game, {"AB"});
  auto g = createChipGhost(*L->at(0, 0)->chip);
  g->moveTo(*L->at(0, 1)->dim, L->at(0, 1)->chip);
  // Without a matchCount the ghost still flies the full 20 frames but reports nothing on arrival.
  EXPECT_EQ(framesUntil(updateGhosts, [] { return ghostList.empty(); }), 20);
  EXPECT_TRUE(targets.ghosts.empty());
}

// ----------------------------------------------------------------- flying tiles

TEST_F(FlyingFx, FlyInSimpleAddsTheHalves) {
  auto t = std::make_shared<Tile>();
  t->dim = newRectAt(300, 200);
  struct Case {
    float dx, dy, sx, sy, mx, my;
  };
  // For an offset (dx, dy) the start is the cell plus the offset and the control point is the cell
  // plus half the offset. For example, -40 gives a start of (260, 160) and a control point of
  // (280, 180).
  for (const Case& k : {Case{-40, -40, 260, 160, 280, 180}, Case{40, 40, 340, 240, 360, 260}}) {
    auto f = createFlyingTile(t.get());
    f->setFlyInSimple(k.dx, k.dy);
    EXPECT_FLOAT_EQ(f->x1, k.sx);
    EXPECT_FLOAT_EQ(f->y1, k.sy);
    EXPECT_FLOAT_EQ(f->mx, k.mx);
    EXPECT_FLOAT_EQ(f->my, k.my);
    EXPECT_FLOAT_EQ(f->x2, 300);
    EXPECT_FLOAT_EQ(f->y2, 200);
  }
  // Dropping the flying tiles also clears each tile's _flyingTile back-link.
  dropFlyingTiles();
  EXPECT_EQ(t->_flyingTile, nullptr);
}

TEST_F(FlyingFx, FlyingTileWaitsArrivesAndShowsItsEndForOneFrame) {
  auto t = std::make_shared<Tile>();
  t->dim = newRectAt(300, 200);
  auto f = createFlyingTile(t.get());
  EXPECT_EQ(t->_flyingTile, f);
  f->setFlyingIn(-100, 50);
  f->speed = 0.05f;
  // 500 ms is 30 frames of 16.67 ms. At speed 0.05 the flight needs 20 steps, and the frame that
  // sets begun is not in the second count, so 19 further frames reach per 1.
  f->startTime = plat::millisecs() + 500;
  // Waits half a second (30 frames), then 20 frames to the cell, one frame there.
  int frames = framesUntil(updateFlyingTiles, [&] { return f->begun == 1; });
  EXPECT_EQ(frames, 30);
  frames = framesUntil(updateFlyingTiles, [&] { return f->per >= 1; });
  EXPECT_EQ(frames, 19);
  EXPECT_FLOAT_EQ(f->x, 300);
  EXPECT_FLOAT_EQ(f->y, 200);
  EXPECT_TRUE(flyingTileList.contains(f.get()));
  EXPECT_EQ(t->_flyingTile, f);
  // One more update removes the finished tile and clears the back-link, so the tile shows its end
  // position for exactly one frame.
  framesUntil(updateFlyingTiles, [] { return true; });
  EXPECT_FALSE(flyingTileList.contains(f.get()));
  EXPECT_EQ(t->_flyingTile, nullptr);
}

TEST_F(FlyingFx, FlyingOutFadesOutAlongAnElbow) {
  auto t = std::make_shared<Tile>();
  t->dim = newRectAt(300, 200);
  auto f = createFlyingTile(t.get());
  // Flying out sets reverse to 1 and bends the path at the target's x and the cell's y (200). The
  // exit takes 101 frames.
  f->setFlyingOut(900, 700);
  EXPECT_FLOAT_EQ(f->reverse, 1);
  EXPECT_FLOAT_EQ(f->mx, 900);
  EXPECT_FLOAT_EQ(f->my, 200);
  EXPECT_EQ(framesUntil(updateFlyingTiles, [] { return flyingTileList.empty(); }), 101);
}

// ----------------------------------------------------------------- debris

class FlyingDebris : public FlyingFx {
 protected:
  void SetUp() override {
    FlyingFx::SetUp();
    // The new chips for the refill are limited to kinds 1 and 2, and the board is linked to game
    // as its controller.
    L = board(game, {"AB#", "CDE"});
    L->availableChips = {game.getChipData(1), game.getChipData(2)};
    L->boardController = &game;
  }
  std::shared_ptr<Level> L;
};

TEST_F(FlyingDebris, DeadBoardRefillsEveryRealCellOnceTheLastChipHasFallen) {
  std::vector<ChipPtr> old;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      old.push_back(L->at(r, c)->chip);
      // Only the tile at (1, 2) is delayed: 300 ms is 18 frames, which makes it the last debris to
      // leave.
      generateDebris(L->at(r, c), r == 1 && c == 2 ? 300 : 0);
      EXPECT_NE(L->at(r, c)->_flyingTile, nullptr);
    }
  EXPECT_EQ(debrisList.size(), 6u);
  int refilled = -1;
  for (int n = 1; n < 400 && refilled < 0; ++n) {
    plat::advanceFakeClock(1000.0 / 60.0);
    updateDebris();
    // On every frame before the list empties, the chip at (0, 0) must still be the old one, so no
    // cell refills early.
    if (debrisList.empty()) refilled = n;
    else
      EXPECT_EQ(L->at(0, 0)->chip, old[0]) << "nothing refills before the last chip is gone";
  }
  // The delayed one starts 18 frames late and needs 40 frames to pass y 800
  // from y ~ 400: it falls ay = 0, 1, 2, ...
  EXPECT_GT(refilled, 18);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      Tile* t = L->at(r, c);
      EXPECT_EQ(t->_flyingTile, nullptr);
      // Cells of kind id 0 take no part in the refill and are skipped.
      if (t->kindId() == 0) continue;
      ASSERT_NE(t->chip, nullptr);
      EXPECT_NE(t->chip, old[r * 3 + c]);
      EXPECT_EQ(t->chip->state, "MOVE-SHOW-2");
      // The new chip's adY falls by 2 × row × column: -500 on row 0 and -504 at (1, 2).
      EXPECT_FLOAT_EQ(t->chip->adY, -500.f - 2.f * r * c);
    }
}

TEST_F(FlyingDebris, VanishedChipLeavesAtOnceAndNeverRefills) {
  auto ch = L->at(0, 0)->chip;
  auto o = generateDebrisVanish(L->at(0, 0), 0);
  EXPECT_EQ(L->at(0, 0)->chip, nullptr);
  EXPECT_EQ(o->chip, ch);
  framesUntil(updateDebris, [] { return debrisList.empty(); });
  EXPECT_EQ(L->at(0, 0)->chip, nullptr);
}

TEST_F(FlyingDebris, ReplacementEntersFromTheNearerSideAndTakesFiftyFrames) {
  struct Case {
    float cellX, startX;
  };
  // A cell at x 600 enters from 1070 on the right. Cells at 512 and at 100 enter from -50 on the
  // left.
  for (const Case& k : {Case{600, 1070}, Case{512, -50}, Case{100, -50}}) {
    SCOPED_TRACE(k.cellX);
    Tile* t = L->at(0, 1);
    t->dim->x = k.cellX;
    auto ch = t->chip;
    auto kind = game.getChipData(5);
    auto o = generateDebrisReplace(t, kind);
    EXPECT_FLOAT_EQ(o->x1, k.startX);
    EXPECT_FLOAT_EQ(o->y1, -70);
    ASSERT_NE(ch->ownDebris, nullptr) << "the old look is debris of its own";
    EXPECT_FLOAT_EQ(ch->a, 0);
    EXPECT_EQ(debrisList.size(), 2u);
    // After 50 frames the same chip object stays in the cell with its kind swapped, its alpha back
    // at 1 and ownDebris cleared.
    const int frames = framesUntil(updateDebris, [&] { return !debrisList.contains(o.get()); });
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(t->chip, ch);
    EXPECT_EQ(ch->cd, kind);
    EXPECT_FLOAT_EQ(ch->a, 1);
    EXPECT_EQ(ch->ownDebris, nullptr);
    // The old look falls off; its cell is not refilled by it.
    framesUntil(updateDebris, [] { return debrisList.empty(); });
    EXPECT_EQ(t->chip, ch);
  }
}

TEST_F(FlyingDebris, PieceCountsAsOnTheBoardUntilItArrivesOnce) {
  L->at(0, 1)->setChip(createChip(game.getChipData(8)));
  auto o = generateDebrisDown(L->at(0, 1), 0);
  // The cell is emptied straight after the debris is made, so only the debris can report the
  // piece.
  L->at(0, 1)->setChip(nullptr);  // the chip empties its cell right after
  int frames = framesUntil(updateDebris, [] { return debrisList.empty(); });
  EXPECT_GT(frames, 80);
  EXPECT_EQ(targets.pieces, 1);
  // piecesInFlight is called on each frame before the arrival. With frames counted from 1, that
  // gives frames - 1 entries.
  EXPECT_EQ(static_cast<int>(targets.inFlight.size()), frames - 1)
      << "every frame but the arrival frame counts the piece";
  EXPECT_FLOAT_EQ(o->x, 962);
  EXPECT_FLOAT_EQ(o->y, 72);
  EXPECT_GT(particleList.size(), 100u) << "trail and arrival burst";
}

TEST_F(FlyingDebris, DroppingDebrisMidFlightLosesNothing) {
  Tile* piece = L->at(0, 1);
  piece->setChip(createChip(game.getChipData(8)));
  generateDebrisDown(piece, 0);
  Tile* repl = L->at(1, 0);
  auto replaced = repl->chip;
  auto kind = game.getChipData(6);
  generateDebrisReplace(repl, kind);
  generateDebris(L->at(1, 1), 0);
  for (int i = 0; i < 3; ++i) {
    plat::advanceFakeClock(1000.0 / 60.0);
    updateDebris();
  }
  // After three frames of flight, settling finishes each kind of debris at once. The piece is
  // credited, the replacement kind is applied and the dead cell is refilled.
  settleAllDebris();
  EXPECT_TRUE(debrisList.empty());
  EXPECT_EQ(targets.pieces, 1) << "the piece is credited";
  EXPECT_EQ(piece->chip, nullptr);
  EXPECT_EQ(piece->_flyingTile, nullptr);
  EXPECT_EQ(replaced->cd, kind);
  EXPECT_EQ(replaced->ownDebris, nullptr);
  EXPECT_FLOAT_EQ(replaced->a, 1);
  EXPECT_EQ(L->at(1, 1)->_flyingTile, nullptr);
  EXPECT_NE(L->at(1, 1)->chip, nullptr);
}

// ----------------------------------------------------------------- fireworks

TEST_F(FlyingFx, FireworkBurstsIntoSparksThatFadeAndClearThemselves) {
  fireworkBurst(512, 300);
  // One burst makes 120 sparks. Each spark's speed is about 2.5, and each deadline lies between 1
  // and 2 s ahead.
  ASSERT_EQ(fireWorkList.size(), 120u);
  const auto sparks = fireWorkList.members();
  for (const auto& s : sparks) {
    EXPECT_NEAR(std::hypot(s->ax, s->ay), 2.5f, 0.51f);
    EXPECT_GE(s->time, plat::millisecs() + 1000);
    EXPECT_LE(s->time, plat::millisecs() + 2000);
  }
  // None fades before a second; all are gone 2 s + 500 frames later.
  framesUntil(FireWork::updateAll, [] { return false; }, 59);
  for (const auto& s : sparks) EXPECT_FLOAT_EQ(s->a, 1);
  const int frames = framesUntil(FireWork::updateAll, [] { return fireWorkList.empty(); });
  // The total frame count must fall between 500 + 60 (the earliest deadline) and 500 + 121 + 1
  // (past the latest deadline of two seconds).
  EXPECT_GT(frames + 59, 500 + 60);
  EXPECT_LE(frames + 59, 500 + 121 + 1);
}

// ----------------------------------------------------------------- captions

TEST_F(FlyingFx, CaptionWaitsEasesInDriftsAndFliesOut) {
  struct Case {
    float x, target, side;
  };
  for (const Case& k : {Case{-300, 312, 1}, Case{1300, 612, -1}}) {
    SCOPED_TRACE(k.side);
    // One caption enters from the left (side 1) and one from the right (side -1). Each first waits
    // 1000 ms.
    auto n = createFlyingCaption("Level 3", 0, k.x, 280, k.target, Colour{}, k.side, 1000);
    EXPECT_EQ(framesUntil(updateCaptions, [&] { return n->per > 0; }), 60) << "a second of waiting";
    // On the first moving frame per is 1/20 = 0.05, so x has moved easeOut(0.05) of the distance
    // in the side's direction. Counting that frame, the slide-in lasts 20 frames.
    EXPECT_FLOAT_EQ(n->x, k.x + fx::easeOut(0.05f) * std::fabs(k.target - k.x) * k.side);
    EXPECT_EQ(framesUntil(updateCaptions, [&] { return n->state != FlyingCaption::Phase::SlideIn; }), 19);
    EXPECT_NEAR(n->x, k.target, 0.01f);
    // The drift lasts 100 frames and covers 200 px, 2 px a frame. The fly-out then takes 20 frames
    // and 600 px more.
    EXPECT_EQ(framesUntil(updateCaptions, [&] { return n->state != FlyingCaption::Phase::Drift; }), 100);
    EXPECT_NEAR(n->x, k.target + 200 * k.side, 0.1f);
    EXPECT_EQ(framesUntil(updateCaptions, [&] { return captionList.empty(); }), 20);
    EXPECT_NEAR(n->x, k.target + 800 * k.side, 0.1f);
  }
}

// ----------------------------------------------------------------- pieces and resources

TEST_F(FlyingFx, PieceFliesTwentyFramesAndLandsOnce) {
  for (int mode : {-1, 1}) {
    targets.landed = 0;
    // Mode -1 bends the path at (end x, start y) = (240, 600), and mode 1 bends it at (start x,
    // end y) = (100, 415).
    auto p = createFlyingPuzzle(nullptr, 100, 600, 240, 415, mode, 0);
    EXPECT_FLOAT_EQ(p->mx, mode == -1 ? 240.f : 100.f);
    EXPECT_FLOAT_EQ(p->my, mode == -1 ? 600.f : 415.f);
    EXPECT_EQ(framesUntil(updateFlyingPuzzles, [] { return flyingPuzzleList.empty(); }), 20);
    EXPECT_FLOAT_EQ(p->x, 240);
    EXPECT_FLOAT_EQ(p->y, 415);
    EXPECT_EQ(targets.landed, 1);
  }
}

TEST_F(FlyingFx, ResourceReachesItsSlotAndChargesItOnce) {
  auto kind = game.getChipData(2);
  // Slot 3 resolves through Targets to (900, 300). The control point lands either to the upper
  // right or to the lower left.
  auto r = generateFlyingRes(200, 400, kind, 3, 100);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->n, 2);
  EXPECT_FLOAT_EQ(r->x2, 900);
  EXPECT_FLOAT_EQ(r->y2, 300);
  EXPECT_TRUE((r->mx >= 924 && r->my <= 100) || (r->mx <= 100 && r->my >= 668));
  const int frames = framesUntil(updateFlyingResources, [] { return flyingResList.empty(); });
  EXPECT_GE(frames, 6 + 66);
  EXPECT_LE(frames, 6 + 101);
  EXPECT_EQ(targets.charged, std::vector<int>{2});
  EXPECT_FLOAT_EQ(r->x, 900);
  // Slots 0 and 7 produce no resource.
  EXPECT_EQ(generateFlyingRes(0, 0, kind, 0, 0), nullptr);
  EXPECT_EQ(generateFlyingRes(0, 0, kind, 7, 0), nullptr);
}

TEST_F(FlyingFx, WithoutTargetsArrivalsAreHarmless) {
  // With no targets installed, a ghost with a match count, a resource and a piece all still finish
  // and leave their lists within 120 frames (2 s). The resource ends at its control point, and the
  // target chip's targetChip stays null.
  setFlightTargets(nullptr);
  auto L = board(game, {"AB"});
  auto g = createChipGhost(*L->at(0, 0)->chip);
  g->matchCount = 5;
  g->moveTo(*L->at(0, 1)->dim, L->at(0, 1)->chip);
  auto r = generateFlyingRes(10, 10, game.getChipData(1), 1, 0);
  EXPECT_FLOAT_EQ(r->x2, r->mx) << "no slot button: ends at its control point";
  createFlyingPuzzle(nullptr, 0, 0, 10, 10, 1, 0);
  for (int i = 0; i < 120; ++i) {
    plat::advanceFakeClock(1000.0 / 60.0);
    updateGhosts();
    updateFlyingResources();
    updateFlyingPuzzles();
  }
  EXPECT_TRUE(ghostList.empty());
  EXPECT_TRUE(flyingResList.empty());
  EXPECT_TRUE(flyingPuzzleList.empty());
  EXPECT_EQ(L->at(0, 1)->chip->targetChip, nullptr);
}

}  // namespace
