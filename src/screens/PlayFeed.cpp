/*
 * Prints a text feed of what the game shows, for an outside driver, when an environment variable
 * is set to "1". Screens call summaryFrame() once per frame with their clickable buttons. The feed
 * prints one "ready" line with the buttons' screen coordinates each time the screen becomes
 * clickable. playScreenFrame() reports state changes. Once the board has rested for two frames, it
 * prints the best move as tile positions, repeating it every three seconds until the board moves.
 */
#include "screens/PlayFeed.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>

#include "core/Canvas.h"
#include "board/Bot.h"
#include "board/Level.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "platform/Clock.h"
#include "screens/PlayScreen.h"

namespace playfeed {
namespace {

// A driver that missed a move (its click fell between frames) gets it again.
constexpr int kRepeatMs = 3000;

std::string at(float cx, float cy) {
  const canvas::CanvasState& c = canvas::state();
  // Canvas coordinates become window pixels. The canvas offset is added, then the sum is scaled
  // and rounded.
  const long x = std::lround((cx + c.canvasOffsetX) * c.scale);
  const long y = std::lround((cy + c.canvasOffsetY) * c.scale);
  return " " + std::to_string(x) + " " + std::to_string(y);
}

std::string tileAt(const Tile* t) { return at(t->cx(), t->cy()); }

struct PlayScreenSeen {
  std::string state;
  int quietFrames = 0;
  int nextMoveAt = 0;
  int moves = 0;
};

std::string moveLine(BoardController& g) {
  if (!g.level || !g.bestMoveShort()) return "";
  const MatchInfo m = aimedMove(g);
  // Type 0 is a two-tile swap and type 2 a single tile of a group. Anything else is a chain,
  // reported only when at least three of its tiles exist.
  if (g.matchType == 0) {
    if (!m.tile1 || !m.tile2) return "";
    return "SWAP" + tileAt(m.tile1) + tileAt(m.tile2);
  }
  if (g.matchType == 2) return m.tile1 ? "GROUP" + tileAt(m.tile1) : "";
  std::string s = "CHAIN";
  int n = 0;
  for (auto& ch : m.selected)
    if (ch && ch->tile) {
      s += tileAt(ch->tile);
      ++n;
    }
  return n >= 3 ? s : "";
}

}  // namespace

bool on() {
  // The variable is read once, on the first call; changing it during the run has no effect.
  static const bool enabled = [] {
    const char* v = std::getenv("WOOFMERE_PLAY_FEED");
    return v && std::strcmp(v, "1") == 0;
  }();
  return enabled;
}

void line(const std::string& text) {
  if (on()) std::cout << "feed: " << text << std::endl;
}

void playScreenFrame(PlayScreen& g) {
  if (!on()) return;
  static PlayScreenSeen seen;
  const std::string state = playStateName(g.state);
  if (state != seen.state) {
    seen.state = state;
    seen.quietFrames = 0;
    line("state " + state);
  }
  // Any frame that is not a settled, aim-free playing board restarts the quiet count.
  if (g.state != PlayState::Playing || g.aimTool != AimTool::None || !g.boardController || !g.boardController->quiet()) {
    seen.quietFrames = 0;
    return;
  }
  // Two quiet frames in a row: the board has come to rest.
  if (++seen.quietFrames == 2) seen.nextMoveAt = 0;
  if (seen.quietFrames < 2 || plat::millisecs() < seen.nextMoveAt) return;
  // Later lines for the same resting board come every 3000 ms until the board moves again.
  seen.nextMoveAt = plat::millisecs() + kRepeatMs;
  const std::string move = moveLine(*g.boardController);
  if (!move.empty()) line("move " + std::to_string(++seen.moves) + " " + move);
}

void summaryFrame(const char* screen, const Gui* gui, bool clickable, std::initializer_list<const char*> buttons) {
  if (!on()) return;
  static std::map<std::string, bool> told;
  // One flag per screen name. Losing clickability clears it, so the next time the screen becomes
  // clickable it is reported again.
  bool& done = told[screen];
  if (!clickable || !gui) {
    done = false;
    return;
  }
  if (done) return;
  done = true;
  std::string s = std::string(screen) + " ready";
  for (const char* id : buttons) {
    auto item = gui->getItem(id);
    // Buttons missing from the layout, or without a size, are left out of the line, not reported.
    if (!item || !item->dim) continue;
    s += std::string(" ") + id + at((item->dim->x1 + item->dim->x2) / 2, (item->dim->y1 + item->dim->y2) / 2);
  }
  line(s);
}

}  // namespace playfeed
