// The board's drawing. The play screen calls drawBack() and draw() every
// frame, so both stay cheap: each pass walks the cells once and draws with
// as few blend changes as the look allows, which keeps consecutive sprites
// of one image in one batch.
#include "board/BoardView.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "core/StartState.h"
#include "core/FrameClock.h"
#include "core/ImageLoad.h"
#include "board/BoardController.h"
#include "gui/Font.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

namespace {

void resetLook(plat::Graphics& g) {
  g.setBlend(plat::Blend::Alpha);
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  g.setScale(1, 1);
  g.setRotation(0);
}

plat::ImagePtr loadMid(const std::string& path) {
  auto img = loadImageSafe(path, plat::kFilteredImage);
  if (img) img->midHandle();
  return img;
}

}  // namespace

// ----------------------------------------------------------------- images

void BoardView::loadOverImg(const std::string& path, int rows, int cols) {
  overImg = nullptr;
  board_.overImgF = 0;
  board_.overImgAnimSpeed = 0.3f;
  rows = std::max(rows, 1);
  cols = std::max(cols, 1);
  board_.maxOverImgF = static_cast<float>(rows * cols - 1);
  auto sheet = loadImageSafe(path, plat::kFilteredImage);
  if (!sheet) return;
  const int w = sheet->width() / cols, h = sheet->height() / rows;
  if (w <= 0 || h <= 0) {
    std::cout << "selection ring " << path << " is smaller than " << cols << " x " << rows << " frames"
              << std::endl;
    return;
  }
  overImg = plat::Image::fromPixmap(sheet->pixmap(), plat::kFilteredImage, w, h, 0, rows * cols);
  overImg->sourcePath = path;
  overImg->midHandle();
}

void BoardView::loadLineImages() {
  chainLine = loadMid("gfx/gui/maingame/linia.png");
  imagePoint = loadMid("gfx/gui/mainGame/punkt.png");
}

void BoardView::loadIceRims() {
  iceRims[0] = loadMid("gfx/tiles/ice-rim-1.png");
  iceRims[1] = loadMid("gfx/tiles/ice-rim-2.png");
}

// ----------------------------------------------------------------- the board

void BoardView::drawBack() {
  if (!board_.level) return;
  // The background is loaded on first use, and tried once per level: a
  // missing file is reported once, not every frame.
  if (!board_.level->backImg && backTriedFor_ != board_.level.get()) {
    backTriedFor_ = board_.level.get();
    board_.level->loadBackGround();
  }
  if (!board_.level->backImg) return;
  auto& g = plat::gfx();
  resetLook(g);
  g.drawImage(board_.level->backImg, 0, 0);
}

void BoardView::draw() {
  if (!board_.level) return;
  auto& g = plat::gfx();
  drawTiles();
  drawBorder();
  drawChips();
  drawIceRims();
  drawPairs();
  drawLevelChains();
  drawChain();
  drawOverImg();
  resetLook(g);
  board_.fx->drawGhosts();
  drawDebug();
  resetLook(g);
}

void BoardView::drawForEditor() {
  if (!board_.level) return;
  auto& g = plat::gfx();
  resetLook(g);
  for (auto& t : board_.level->tile)
    if (t) t->draw(1);
  drawBorder();
  resetLook(g);
  for (auto& t : board_.level->tile)
    if (t) t->drawChipForEditor();
  resetLook(g);
  drawLevelChains();
  resetLook(g);
}

void BoardView::drawTiles() {
  auto& g = plat::gfx();
  resetLook(g);
  for (auto& t : board_.level->tile)
    if (t) t->draw(0);
  // The flash is additive: one pass after all cells, not a blend switch per cell.
  if (board_.flashAlpha > 0) {
    for (auto& t : board_.level->tile)
      if (t && !t->_flyingTile) t->drawFlash(board_.flashAlpha);
  }
  resetLook(g);
}

void BoardView::drawBorder() {
  if (!board_.level->hasFrames()) return;
  // The border's pieces lie side by side, so they are drawn image by image
  // (a dozen batches) rather than cell by cell (one per piece).
  restImages_.clear();
  for (auto& f : board_.level->border)
    if (f)
      for (auto& piece : f->pieces)
        if (piece && piece->gfx &&
            std::find(restImages_.begin(), restImages_.end(), piece->gfx.get()) == restImages_.end())
          restImages_.push_back(piece->gfx.get());
  auto& g = plat::gfx();
  resetLook(g);
  for (const plat::Image* img : restImages_)
    for (auto& f : board_.level->border) {
      if (!f || f->a <= 0) continue;
      for (auto& piece : f->pieces)
        if (piece && piece->gfx.get() == img) {
          g.setAlpha(f->a);
          g.setScale(f->s, f->s);
          g.drawImage(piece->gfx, f->x, f->y, 0);
        }
    }
  resetLook(g);
}

void BoardView::drawChips() {
  auto& g = plat::gfx();
  resetLook(g);
  // Chips at rest in their cells do not overlap, so they are drawn kind by
  // kind: one batch per kind instead of one per chip. Everything that moves,
  // glows or is highlighted follows in board order, on top, as before.
  auto atRest = [this](const Tile& t) {
    const Chip& ch = *t.chip;
    if (!ch.cd || ch.cd->puzzleChip || !ch.state.empty() || ch.targetChip || ch.flying() || ch.ownDebris) return false;
    if (ch.adx != 0 || ch.adY != 0 || ch.destrA != 0 || ch.overRot != 0 || &t == board_.pickedTile_) return false;
    for (auto& p : board_.overGroup)
      if (p.get() == &ch) return false;
    return true;
  };
  restKinds_.clear();
  for (auto& t : board_.level->tile)
    if (t && t->chip && !t->_flyingTile && atRest(*t) &&
        std::find(restKinds_.begin(), restKinds_.end(), t->chip->cd.get()) == restKinds_.end())
      restKinds_.push_back(t->chip->cd.get());
  for (const ChipData* kind : restKinds_)
    for (auto& t : board_.level->tile)
      if (t && t->chip && !t->_flyingTile && t->chip->cd.get() == kind && atRest(*t)) t->drawChip();
  for (auto& t : board_.level->tile) {
    if (!t || !t->chip || t->_flyingTile || atRest(*t)) continue;
    Chip& ch = *t->chip;
    if (ch.cd && ch.cd->puzzleChip && ch.glowAlpha > 0) ch.drawPieceChipEffect();
    bool lit = false;
    for (auto& p : board_.overGroup)
      if (p.get() == &ch) lit = true;
    if (lit) ch.drawLitGroup(t->cx(), t->cy());
    else t->drawChip();
  }
  resetLook(g);
}

// A chip covers all but a thin edge of its cell: the cells still to break
// get their frost on top, so the last few stay easy to find.
void BoardView::drawIceRims() {
  auto& g = plat::gfx();
  resetLook(g);
  for (int hits = 1; hits <= 2; ++hits) {
    const plat::ImagePtr& img = iceRims[hits - 1];
    if (!img) continue;
    for (auto& t : board_.level->tile) {
      if (!t || t->_flyingTile || t->kindId() != hits + 1 || t->ta <= 0) continue;
      g.setAlpha(t->ta);
      g.setScale(t->ts, t->ts);
      g.drawImage(img, t->cx(), t->cy());
    }
  }
  resetLook(g);
}

void BoardView::drawPairs() {
  if (board_.swapPairs.empty()) return;
  for (auto& p : board_.swapPairs) {
    if (p.c1 && p.c1->flying()) p.c1->drawNormalSpec();
    if (p.c2 && p.c2->flying()) p.c2->drawNormalSpec();
  }
  resetLook(plat::gfx());
}

void BoardView::drawLevelChains() {
  for (auto& t : board_.level->tile)
    if (t && t->chain) t->drawChain();
  resetLook(plat::gfx());
}

void BoardView::drawChain() {
  if (board_.matchType != 1 || board_.selected.empty()) return;
  auto& g = plat::gfx();
  float x = 0, y = 0;
  bool first = true;
  for (auto& ch : board_.selected) {
    if (!ch || !ch->tile) continue;
    g.setAlpha(0.4f);
    g.setBlend(plat::Blend::Additive);
    g.setScale(1, 1);
    g.setRotation(0);
    ch->drawChain();
    g.setColour(255, 255, 255);
    g.setAlpha(1);
    g.setBlend(plat::Blend::Alpha);
    const float cx = ch->tile->cx(), cy = ch->tile->cy();
    if (!first) drawMyLine(x, y, cx, cy, 1);
    x = cx;
    y = cy;
    first = false;
  }
  resetLook(g);
}

void BoardView::drawMyLine(float x1, float y1, float x2, float y2, float e) {
  if (!chainLine) return;
  float rot = 0;
  if (x2 > x1 && y2 > y1) rot = -45;
  else if (x2 == x1 && y2 > y1) rot = 0;
  else if (x2 < x1 && y2 > y1) rot = 45;
  else if (x2 > x1 && y2 == y1) rot = -90;
  else if (x2 < x1 && y2 == y1) rot = 90;
  else if (x2 > x1 && y2 < y1) rot = -135;
  else if (x2 == x1 && y2 < y1) rot = -180;
  else if (x2 < x1 && y2 < y1) rot = 135;
  if (x1 != x2 || y1 != y2) rot += 180;
  auto& g = plat::gfx();
  const float mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  g.setScale(1, 1);
  g.setBlend(plat::Blend::Alpha);
  g.setRotation(rot);
  g.setColour(0, 0, 0);
  g.setAlpha(0.5f * e);
  g.drawImage(chainLine, mx + 2, my + 2);
  g.setColour(255, 255, 255);
  g.setAlpha(e);
  g.drawImage(chainLine, mx, my);
  g.setRotation(0);
  g.setScale(1, 1);
}

void BoardView::drawOverImg() {
  if (!board_.pickedTile_ || !overImg) return;
  auto& g = plat::gfx();
  resetLook(g);
  g.drawImage(overImg, board_.pickedTile_->cx(), board_.pickedTile_->cy(), static_cast<int>(board_.overImgF));
}

// ----------------------------------------------------------------- cheats

void BoardView::drawDebug() {
  if (!cheatsOn) return;
  auto& g = plat::gfx();
  auto& in = plat::input();
  if (in.keyDown(plat::KEY_D)) {
    // Chips that lost their cell link.
    g.setColour(255, 0, 0);
    g.setAlpha(0.4f);
    for (auto& t : board_.level->tile)
      if (t && t->chip && t->chip->tile != t.get()) g.drawRect(t->cx() - 20, t->cy() - 20, 40, 40);
  }
  if (in.keyDown(plat::KEY_T) && board_._overTile) {
    const float x = static_cast<float>(mouse().x) + 10, y = static_cast<float>(mouse().y) + 10;
    g.setColour(0, 0, 0);
    g.setAlpha(0.6f);
    g.drawRect(x, y, 150, 120);
    g.setColour(255, 255, 255);
    g.setAlpha(1);
    if (auto f = FontCache::get("gfx/fonts/DejaVuSans.ttf", 10)) g.setFont(f);
    if (!board_._overTile->chip) {
      g.drawText("OVER TILE - NO CHIP", x + 4, y + 4);
    } else {
      const Chip& ch = *board_._overTile->chip;
      const std::string lines[] = {
          "ALPHA : " + std::to_string(ch.a),
          "SCALE : " + std::to_string(ch.s),
          "STATE : " + ch.state,
          "WAS REMOVED : " + std::to_string(ch.wasRemoved),
          "CHIP ID : " + std::to_string(ch.cd ? ch.cd->id : 0),
          "DESTROY TYPE : " + std::to_string(ch.destroyType),
          "LAST AV STATE : " + ch.lastAvState,
      };
      float ly = y + 4;
      for (const auto& l : lines) {
        g.drawText(l, x + 4, ly);
        ly += 12;
      }
    }
  }
  resetLook(g);
}
