/*
 * Tests for single cells and chips: breakable cells stepping down one kind per hit, pieces
 * collected at the bottom of the board, the reports at the end of a swap move, hover, the flash
 * and the shut-down fade. Each result is read from the recording events, whose log and effect list
 * the cells write to. The BoardDrawing subclass also opens a headless display and counts the
 * sprites that each draw call sends.
 */
#include <gtest/gtest.h>

#include "screens/Screen.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "test_board_util.h"

namespace {

using boardtest::board;

// The clock starts at 50000 on the fake timer. The cells report to `ev`, whose answers each test
// can also set.
class BoardTiles : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::useFakeClock(50000);
    delta = 1;
    boardtest::fillCatalogs(game);
    game.setEvents(&ev);
  }
  BoardCatalogs game;
  boardtest::RecordingEvents ev;
};

TEST_F(BoardTiles, BreakableCellsStepDownOneKindPerHit) {
  auto L = board(game, {"3"});
  Tile* t = L->at(0, 0);
  // Kind 3 goes to 2, then to 1. The third hit leaves it at 1 and adds nothing to tilesCount, no
  // effect and no sound.
  const int kinds[] = {2, 1, 1};
  const int counts[] = {1, 2, 2};
  for (int hit = 0; hit < 3; ++hit) {
    t->matchHere();
    EXPECT_EQ(t->kindId(), kinds[hit]) << "hit " << hit + 1;
    EXPECT_EQ(L->tilesCount, counts[hit]) << "hit " << hit + 1;
  }
  ASSERT_EQ(ev.countFx(BoardFx::TileBreak), 2);
  // Each break effect carries the kind the cell drops to: 2, then 1.
  EXPECT_EQ(ev.fx[0].value, 2) << "the first hit on a kind-3 cell throws strength-2 shards";
  EXPECT_EQ(ev.fx[1].value, 1);
  EXPECT_EQ(ev.count("sound TileBreak"), 2);
  EXPECT_EQ(ev.count("tileMatched"), 2);

  t->destroyChain();
  EXPECT_EQ(t->chain, 0) << "no chain to lose";
  EXPECT_EQ(ev.countFx(BoardFx::ChainBreak), 1) << "the effect still plays";
}

TEST_F(BoardTiles, PiecesAreCollectedOnlyOverTheBottomOrAHole) {
  struct Case {
    std::vector<std::string> rows;
    int r;
    bool collected;
  };
  // A piece is collected only on the bottom row or over a hole. Over a cell that holds a chip it
  // stays, and nothing is logged.
  for (const Case& c : {Case{{"P"}, 0, true}, Case{{"P", "A"}, 0, false}, Case{{"P", "#"}, 0, true}}) {
    ev.log.clear();
    auto L = board(game, c.rows);
    Tile* t = L->at(c.r, 0);
    t->chip->setState("LIE");
    t->updateChip();
    EXPECT_EQ(t->chip == nullptr, c.collected) << c.rows.size();
    EXPECT_EQ(ev.count("puzzleCollected"), c.collected ? 1 : 0);
    EXPECT_EQ(ev.count("puzzleTime 1234"), c.collected ? 1 : 0);
    EXPECT_EQ(ev.count("debris down 0,0"), c.collected ? 1 : 0);
    EXPECT_EQ(ev.count("sound PuzzleMatched"), c.collected ? 1 : 0);
  }
}

TEST_F(BoardTiles, EndOfASwapMoveGoesToTheController) {
  struct Case {
    const char* name;
    char kind;
    bool inSwap;
    int match;
    std::vector<std::string> expected;
    std::string state;
  };
  // Tracing the cases: in a swap with match answer 3, the cell asks isMatch and then removes the
  // pair. With answer 0 it only asks. A bonus chip goes to DESTROY and logs nothing. Outside a
  // swap, the state is cleared to "" after the check.
  const std::vector<Case> cases = {
      {"a swap that matched drops its pair", 'A', true, 3, {"isMatch 0,0", "removePair"}, "MOVE-LEFT"},
      {"a swap that did not waits for the controller", 'A', true, 0, {"isMatch 0,0"}, "MOVE-LEFT"},
      {"a bonus in a swap goes off", 'b', true, 0, {}, "DESTROY"},
      {"a lone move is checked and rests", 'A', false, 0, {"isMatch 0,0"}, ""},
  };
  for (const Case& c : cases) {
    ev.log.clear();
    ev.inSwap = c.inSwap;
    ev.matchAnswer = c.match;
    auto L = board(game, {std::string(1, c.kind) + "."});
    auto chip = L->at(0, 0)->chip;
    chip->state = "MOVE-LEFT";  // arrived: offset already 0
    L->at(0, 0)->updateChip();
    EXPECT_EQ(ev.log, c.expected) << c.name;
    EXPECT_EQ(chip->state, c.state) << c.name;
  }
}

TEST_F(BoardTiles, ChainModeHoverLeavesAGapBetweenCells) {
  auto L = board(game, {"A"});
  Tile* t = L->at(0, 0);
  // dim->x is the cell centre, and 21 is half of a 42 cell, so the cursor sits 3 pixels inside the
  // left edge. Only mode 1 leaves that point out.
  const int left = static_cast<int>(t->dim->x) - 21;
  mouse().x = left + 3;
  mouse().y = static_cast<int>(t->dim->y);
  struct Case {
    int mode;
    int over;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 1}}) {
    ev.mode = c.mode;
    EXPECT_EQ(t->updateOver(), c.over) << "mode " << c.mode;
  }
  ev.mode = 0;
  t->chain = 1;
  EXPECT_EQ(t->canBeOver(), 0) << "chained cells cannot be picked for a swap";
  ev.mode = 2;
  EXPECT_EQ(t->canBeOver(), 1);
}

TEST_F(BoardTiles, FlashRunsFortyFrames) {
  auto L = board(game, {"A"});
  Tile* t = L->at(0, 0);
  // At about 16.67 ms a frame, the 100 ms wait takes about 6 frames, and the flash adds 40 more.
  t->flashTime = plat::millisecs() + 100;
  t->flashStarted = 1;
  int frames = 0;
  while (t->flashStarted) {
    plat::advanceFakeClock(1000.0 / 60.0);
    t->updateFlash();
    ASSERT_LT(++frames, 200);
  }
  EXPECT_FLOAT_EQ(t->flashAlpha, 0);
  EXPECT_NEAR(frames, 6 + 40, 1) << "waits for its start time, then 40 frames";
}

TEST_F(BoardTiles, ShutDownFadesRealCellsOnly) {
  auto L = board(game, {"A#"});
  // Only the real cell gets a target alpha of 0; the hole keeps 1.
  L->shutDown();
  EXPECT_FLOAT_EQ(L->at(0, 0)->tda, 0);
  EXPECT_FLOAT_EQ(L->at(0, 1)->tda, 1);
  int frames = 0;
  while (L->at(0, 0)->ta > 0) {
    L->at(0, 0)->updateParams();
    ++frames;
  }
  EXPECT_NEAR(frames, 50, 1);
}

// Drawing, counted on the headless renderer.
class BoardDrawing : public BoardTiles {
 protected:
  // A 40 x 40 image with its handle at the middle is given to every chip kind and tile kind, so
  // each draw that uses one produces a sprite.
  void SetUp() override {
    BoardTiles::SetUp();
    plat::PlatformConfig cfg;
    cfg.headless = true;
    cfg.audio = false;
    ASSERT_TRUE(plat::init(cfg));
    ASSERT_TRUE(plat::gfx().openDisplay(1024, 768, false));
    plat::Pixmap pm(40, 40);
    pm.fill(200, 50, 50, 255);
    img = plat::Image::fromPixmap(std::move(pm));
    img->midHandle();
    for (auto& k : game.chipsList) k->gfx = img;
    for (auto& k : game.tilesList) k->gfx = img;
  }
  void TearDown() override { plat::shutdown(); }

  // Clears the screen, runs the draw and flips the frame, then returns the sprite count of that
  // one frame.
  int sprites(const std::function<void()>& draw) {
    plat::gfx().cls();
    draw();
    plat::gfx().flip(0);
    return plat::gfx().lastFrameStats().sprites;
  }
  plat::ImagePtr img;
};

TEST_F(BoardDrawing, ChipVariants) {
  auto L = board(game, {"A"});
  auto chip = L->at(0, 0)->chip;
  EXPECT_EQ(sprites([&] { chip->draw(100, 100, 0); }), 2) << "shadow and image";
  chip->destrA = 0.5f;
  EXPECT_EQ(sprites([&] { chip->draw(100, 100, 0); }), 3) << "plus the flash of destruction";
  chip->destrA = 0;
  chip->tileP = 0.4f;
  chip->adx = 7;
  // While tileP is not 0 the chip draws nothing, but screenX still moves by adx: 100 + 7 = 107.
  EXPECT_EQ(sprites([&] { chip->draw(100, 100, 0); }), 0) << "a flying chip is drawn by its pair";
  EXPECT_FLOAT_EQ(chip->screenX, 107);
  chip->tileP = 0;
  chip->adx = 0;
  chip->changeTo(game.getChipData(2));
  chip->changeP = 0.25f;
  EXPECT_EQ(sprites([&] { chip->draw(100, 100, 0); }), 4) << "cross-fade of two kinds";
  // targetChip is cleared to end the cross-fade before the highlight is checked.
  chip->targetChip = nullptr;
  ev.picked = L->at(0, 0);
  chip->overP = 0.5f;   // the glow pulses; at 0 it is invisible and not drawn
  EXPECT_EQ(sprites([&] { chip->draw(100, 100, 0); }), 3) << "the picked highlight";
  chip->draw_EDITOR(100, 100, 1);
  float sx, sy;
  plat::gfx().getScale(sx, sy);
  // The editor draw leaves the renderer's scale at 1.1.
  EXPECT_FLOAT_EQ(sx, 1.1f);
}

TEST_F(BoardDrawing, PickedChipRocksAndSettles) {
  auto L = board(game, {"A"});
  auto chip = L->at(0, 0)->chip;
  ev.picked = L->at(0, 0);
  float most = 0;
  for (int i = 0; i < 20; ++i) {
    chip->updatePicked();
    most = std::max(most, chip->overRot);
  }
  // Twenty updates while picked reach a peak rotation of 30. Twenty more after unpicking bring it
  // back to 0.
  EXPECT_NEAR(most, 30, 0.01);
  ev.picked = nullptr;
  for (int i = 0; i < 20; ++i) chip->updatePicked();
  EXPECT_NEAR(chip->overRot, 0, 0.01);
}

TEST_F(BoardDrawing, TilesAndBorder) {
  auto L = board(game, {"A#"});
  EXPECT_EQ(sprites([&] { L->at(0, 1)->draw(0); }), 0) << "a hole draws nothing";
  EXPECT_GT(sprites([&] { L->at(0, 1)->draw(1); }), 0) << "unless forced (the editor)";
  EXPECT_EQ(sprites([&] { L->at(0, 0)->drawChain(); }), 0);
  // chainImg is static and shared, so it is set back to nullptr after use.
  Tile::chainImg = img;
  L->at(0, 0)->chain = 1;
  EXPECT_EQ(sprites([&] { L->at(0, 0)->drawChain(); }), 1);
  Tile::chainImg = nullptr;
  for (auto& f : game.frameList) f->gfx = img;
  L->CreateLevelFrames();
  // Frame (1, 2) lies over the hole, with the occupied cell to its left, and gets pieces 0 and 1,
  // which draw 2 sprites.
  BorderCell* right = L->frameAt(1, 2);
  EXPECT_EQ(right->getString(), "\"0 1\"");
  right->a = 1;   // frames fade in from nothing
  EXPECT_EQ(sprites([&] { right->draw(); }), 2);
}

}  // namespace
