// A board in the middle of play, drawn in a real window as the play screen
// draws it: a five-line's ghosts gathering on their cell, vanished chips
// falling away as debris, a collected piece leaving with its trail, the
// destruction sparks, and the selection ring on a picked chip. The picture
// is kept for a look; the board's batching figures are printed.
#include <gtest/gtest.h>

#include "GameWindow.h"

#include <iostream>

#include "../test_board_util.h"
#include "screens/Screen.h"
#include "fx/BoardFlights.h"
#include "board/BoardView.h"
#include "board/BoardController.h"
#include "fx/BoardFx.h"
#include "fx/Flying.h"
#include "fx/Particle.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

class Host : public BoardEvents {
 public:
  void effect(const BoardFx& f) override { spawnBoardFx(f); }
  void sound(BoardSound, int) override {}
};

class Flights : public FlyingEffects {
 public:
  void sound(GameSound, int, const std::string&) override {}
};

TEST_F(GameWindow, BoardPlayWindowGhostsDebrisPieceAndRingMidPlay) {
  auto& gfx = plat::gfx();
  gfx.setVirtualResolution(1024, 768);
  plat::useFakeClock(20000);
  plat::seedRandom(9);
  delta = 1;
  setupParticles();

  BoardController g;
  g.loadSettings("data/settings.dat");
  g.loadTiles("data/tiles.dat");
  g.loadChips("data/chips.dat");
  g.loadBonusChips("data/bonusy.dat");
  g.loadFrame("data/frames.dat");
  BoardView view(g);
  view.loadOverImg("gfx/select.png", 5, 5);
  view.loadLineImages();
  ASSERT_NE(view.overImg, nullptr);
  ASSERT_EQ(view.overImg->frames(), 25);
  ASSERT_NE(view.chainLine, nullptr);
  backgroundList().clear();
  loadBackgrounds();
  Host host;
  Flights flights;
  g.setHost(&host);
  g.setEffects(&flights);

  auto L = boardtest::board(g, {"BCDEFBCDE", "CDEFBCDEF", "DEFBCDEFB", "AACAAFBCD", "EFADEBCDE", "FBCDEFBCD",
                                "BCDEFBCDP", "CDEFBCDE."});
  for (int id = 1; id <= 6; ++id) L->availableChips.push_back(g.getChipData(id));
  for (auto& b : g.bonusList) L->availableBonus.push_back(b);
  for (int c = 0; c < L->cols; ++c) L->at(0, c)->creator = 1;
  for (int c = 2; c <= 6; ++c) L->at(5, c)->td = g.getTileData(c % 2 ? 3 : 2);
  L->at(1, 1)->chain = 1;
  L->setBackGround(6);
  L->CreateLevelFrames();
  g.setLevel(L);
  g.setLevelPosition(534, 406);
  L->setFrameAlpha(1);
  g.rAlpha = g.dRAlpha = 1;
  for (int i = 0; i < 6; ++i) L->powerUpChips[i] = L->availableChips[i];
  for (auto& p : *g.powerUps) p.unlocked = 1;

  Mouse& m = mouse();
  auto mouseAt = [&](Tile* t) {
    m.x = static_cast<int>(t->cx());
    m.y = static_cast<int>(t->cy());
  };
  auto frame = [&] {
    g.update();
    g.controlGame(0);
    m.leftPressed = 0;
    updateParticles();
    plat::advanceFakeClock(1000.0 / 60.0);
  };
  // The board alone, for its figures.
  auto boardFigures = [&] {
    gfx.cls();
    view.drawBack();
    view.draw();
    gfx.flip(0);
    return gfx.lastFrameStats();
  };
  const plat::FrameStats rest = boardFigures();
  std::cout << "board at rest: " << rest.sprites << " sprites in " << rest.batches << " batches\n";
  EXPECT_LT(rest.batches, rest.sprites / 4) << "the board's sprites share their batches";

  // The drag that makes row 3 a line of five.
  mouseAt(L->at(3, 2));
  m.leftPressed = m.leftHolded = 1;
  frame();
  mouseAt(L->at(4, 2));
  frame();
  m.leftHolded = 0;
  m.x = m.y = -1000;
  for (int i = 0; i < 30 && ghostList.empty(); ++i) frame();
  ASSERT_FALSE(ghostList.empty());
  // Vanished chips of the lower rows drop off as debris.
  for (int r = 5; r < L->rows; ++r)
    for (int c = 0; c < L->cols; ++c)
      if (L->at(r, c)->chip && L->at(r, c)->chip->cd->id == 6) L->at(r, c)->chip->vanish();
  for (int i = 0; i < 6; ++i) frame();
  // A chip picked on the untouched right side.
  mouseAt(L->at(2, 7));
  m.leftPressed = m.leftHolded = 1;
  frame();
  m.leftHolded = 0;
  m.x = m.y = -1000;
  frame();
  ASSERT_EQ(g.pickedTile(), L->at(2, 7));
  EXPECT_FALSE(ghostList.empty()) << "ghosts still on their way";
  EXPECT_FALSE(debrisList.empty()) << "debris still falling";
  EXPECT_FALSE(particleList.empty());

  const plat::FrameStats board = boardFigures();
  std::cout << "board mid-play: " << board.sprites << " sprites in " << board.batches << " batches\n";

  // As the play screen draws it.
  gfx.cls();
  view.drawBack();
  view.draw();
  drawDebris();
  drawParticles();
  drawFlyingResources();
  plat::Pixmap pm = gfx.readBackBuffer();
  gfx.flip(0);
  keep(pm, "board-play.png");

  // The ring's gold at the picked cell's edge (the ring is larger than a cell).
  Tile* picked = L->at(2, 7);
  const uint8_t* ring = pm.at(static_cast<int>(picked->cx()), static_cast<int>(picked->cy()) - 22);
  EXPECT_GT(ring[0], ring[2] + 60) << "gold, not the cell's cream";

  g.setLevel(nullptr);
  ghostList.clear();
  dropDebris();
  flyingResList.clear();
  particleList.clear();
  backgroundList().clear();
}

}  // namespace
