// The demo player of the jigsaw: it carries every piece to its place in the
// picture through the game's own mouse, pressing, holding past the click
// time, dragging and letting go, as a player would.
#include <algorithm>
#include <cmath>

#include "campaign/Profile.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "screens/JigsawScreen.h"

struct JigsawScreen::Bot {
  enum class Phase { Choose, Press, Drag, Release, Settle };
  Phase phase = Phase::Choose;
  float x = 700, y = 740;           // where the pointer is
  float fromX = 0, fromY = 0;       // grab point
  float toX = 0, toY = 0;           // drop point
  int pressedAt = 0;
  int frames = 0;
  bool backClicked = false;
};

namespace {

constexpr int kDragFrames = 12;
// How far the assembled part may be moved aside to uncover pieces below it
// and still lie within the drop area.
constexpr float kShift = 120;
// Held well past the click time, so the press counts as a hold.
constexpr int kHoldFor = JigsawScreen::kHoldMs + 60;

// Where each piece lies in the finished picture, the picture's top-left
// corner at the board's.
struct PictureOrigin {
  float x = 0, y = 0;
};

PictureOrigin pictureOrigin(const PuzzleLevel& l) {
  PictureOrigin o{l.stx, l.sty};
  float minX = 0, minY = 0;
  bool any = false;
  for (const auto& p : l.allPuzzles) {
    minX = any ? std::min(minX, p->dDim.x) : p->dDim.x;
    minY = any ? std::min(minY, p->dDim.y) : p->dDim.y;
    any = true;
  }
  o.x -= minX;
  o.y -= minY;
  return o;
}

// A point of the entry that the mouse would pick: opaque, and no entry
// drawn above it covers it.
bool grabPoint(const PuzzleLevel& l, const PuzzlePtr& e, int rightEdge, float& gx, float& gy) {
  for (Puzzle* p : e->pieces()) {
    if (!p->img || !p->active) continue;
    const int w = p->img->width(), h = p->img->height();
    for (int step = 2; step <= 32; step *= 2)
      for (int j = 1; j < step; ++j)
        for (int i = 1; i < step; ++i) {
          const int x = int(p->dim.x) + w * i / step, y = int(p->dim.y) + h * j / step;
          if (x < 2 || y < 2 || x >= rightEdge || y > 765 || !p->covers(x, y)) continue;
          PuzzlePtr top;
          for (const auto& q : l.puzzles)
            if (q->covers(x, y)) top = q;
          if (top != e) continue;
          gx = float(x);
          gy = float(y);
          return true;
        }
  }
  return false;
}

int joinedTo(const PuzzlePtr& e, const PuzzlePtr& anchor) {
  int links = 0;
  for (Puzzle* p : e->pieces())
    for (Puzzle* q : anchor->pieces())
      if (p->hasNeighbour(q)) ++links;
  return links;
}

}  // namespace

void JigsawScreen::botStep() {
  if (!bot_) bot_ = std::make_shared<Bot>();
  Bot& b = *bot_;
  Mouse& m = mouse();
  // The pointer is the bot's alone: it moves from where the bot left it,
  // wherever the real mouse is.
  auto put = [&](float x, float y, bool press, bool hold) {
    m.px = int(b.x);
    m.py = int(b.y);
    b.x = x;
    b.y = y;
    m.x = int(x);
    m.y = int(y);
    m.vx = m.px - m.x;
    m.vy = m.py - m.y;
    m.leftPressed = press ? 1 : 0;
    m.leftHolded = hold ? 1 : 0;
    m.rightPressed = m.rightHolded = 0;
  };
  if (state != State::Normal || fade > 0 || !level || anyFlyingIn()) {
    b.phase = Bot::Phase::Choose;
    return put(b.x, b.y, false, false);
  }
  const int now = plat::millisecs();
  switch (b.phase) {
    case Bot::Phase::Choose: break;
    case Bot::Phase::Press:
      b.pressedAt = now;
      b.frames = 0;
      b.phase = Bot::Phase::Drag;
      return put(b.fromX, b.fromY, true, true);
    case Bot::Phase::Drag: {
      const float t = std::min(1.f, float(++b.frames) / kDragFrames);
      put(b.fromX + (b.toX - b.fromX) * t, b.fromY + (b.toY - b.fromY) * t, false, true);
      if (t >= 1 && now - b.pressedAt > kHoldFor) b.phase = Bot::Phase::Release;
      return;
    }
    case Bot::Phase::Release:
      b.phase = Bot::Phase::Settle;
      b.frames = 0;
      return put(b.toX, b.toY, false, false);
    case Bot::Phase::Settle:
      if (++b.frames >= 2) b.phase = Bot::Phase::Choose;
      return put(b.x, b.y, false, false);
  }
  put(b.x, b.y, false, false);
  if (click) return;

  // Not every piece collected yet: back to play (once the button shows).
  const bool allActive = std::all_of(level->allPuzzles.begin(), level->allPuzzles.end(),
                                     [](const PuzzlePtr& p) { return p->active; });
  if (!allActive) {
    if (!b.backClicked && alpha >= 1) {
      b.backClicked = true;
      goPlay();
    }
    return;
  }
  // The biggest entry stays; the others come to it, those touching it first.
  PuzzlePtr anchor;
  for (const auto& e : level->puzzles)
    if (!anchor || e->pieces().size() > anchor->pieces().size()) anchor = e;
  if (!anchor || !anchor->first()) return;
  const PictureOrigin board = pictureOrigin(*level);
  Puzzle* a = anchor->first();
  // The picture where the anchor has it: it must lie within the drop area
  // for anything to join it.
  PictureOrigin o{a->dim.x - a->dDim.x, a->dim.y - a->dDim.y};
  const float slackX = o.x - board.x, slackY = o.y - board.y;
  const bool anchorPlaced = slackX > -1 && slackY > -1 && slackX < kShift + 1 && slackY < kShift + 1;
  const int rightEdge = 1024 - (sash ? sash->width() : 0) - 2;
  auto carry = [&](const PuzzlePtr& e, float tx, float ty) {
    float gx = 0, gy = 0;
    // Never under the sash: a press there would work its buttons.
    if (!grabPoint(*level, e, rightEdge, gx, gy)) return false;
    Puzzle* f = e->first();
    b.fromX = gx;
    b.fromY = gy;
    b.toX = gx + tx - f->dim.x;
    b.toY = gy + ty - f->dim.y;
    b.phase = Bot::Phase::Press;
    put(gx, gy, false, false);
    return true;
  };
  if (!anchorPlaced) {
    if (carry(anchor, board.x + a->dDim.x, board.y + a->dDim.y)) return;
    o = board;
  }
  std::vector<PuzzlePtr> rest;
  for (const auto& e : level->puzzles)
    if (e != anchor && e->first()) rest.push_back(e);
  std::stable_sort(rest.begin(), rest.end(),
                   [&](const PuzzlePtr& x, const PuzzlePtr& y) { return joinedTo(x, anchor) > joinedTo(y, anchor); });
  for (const auto& e : rest)
    if (carry(e, o.x + e->first()->dDim.x, o.y + e->first()->dDim.y)) return;
  // Whatever is left lies hidden under the anchor: move it aside.
  const float shift = slackX > kShift / 2 ? 0 : kShift;
  carry(anchor, board.x + shift + a->dDim.x, board.y + shift + a->dDim.y);
}
