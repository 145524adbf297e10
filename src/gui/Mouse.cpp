/*
 * Samples the platform input into the global Mouse once per frame: left and right button hits and
 * holds, the pointer's canvas position, the previous position and the step between them, and the
 * current cursor's animation. update is the plain path; updateSpec splits a left press into a
 * click or a hold at 100 ms and can keep the pointer inside fixed bounds. mouse() creates the
 * global on first use, and each constructed Mouse takes the global place until it is destroyed.
 * Cursors pile up in a list; loading one makes it current, and setCursor finds ids
 * case-insensitively, newest first.
 */
#include "gui/Mouse.h"

#include <strings.h>

#include <algorithm>
#include <cmath>

#include "core/Canvas.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

// Null until the options set it; while null or pointing at zero, updateSpec never clamps.
int* Mouse::fullScreenFlag = nullptr;

namespace {
Mouse* g_mouse = nullptr;

// Truncates a canvas coordinate. Mapping a point to the letterboxed display
// and back may land a hair below the whole number it started as (100 comes
// back as 99.99998), which must not move the pointer a pixel left.
int canvasPixel(float v) { return int(std::floor(v + 1e-3f)); }
}

Mouse& mouse() {
  // The constructor itself stores the new mouse in g_mouse, so this assignment only repeats it.
  if (!g_mouse) g_mouse = new Mouse();  // lives for the whole run
  return *g_mouse;
}

void Cursor::draw(int x, int y) {
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  g.setScale(1, 1);
  g.setAlpha(1);
  // A still cursor, or one with a non-positive frame, always draws frame 0.
  g.drawImage(_img, float(x), float(y), (_frame > 0 && _maxFrames > 0) ? _frame : 0);
}

int Cursor::update() {
  // The next change is due at now + _timeDelta, so a late call advances one frame and never
  // catches up. Frames cycle 0.._maxFrames inclusive: 4 frames give _maxFrames 3 and the order
  // 0,1,2,3,0.
  if (_timeDelta <= 0 || _maxFrames <= 0) return 0;
  int now = plat::millisecs();
  if (now < _time) return 0;
  _time = now + _timeDelta;
  _frame += 1;
  if (_frame > _maxFrames) _frame = 0;
  return 1;
}

Mouse::Mouse() : previous_(g_mouse) { g_mouse = this; }
Mouse::~Mouse() {
  if (g_mouse == this) g_mouse = previous_;
}

void Mouse::sampleButtons() {
  auto& in = plat::input();
  leftPressed = in.mouseHit(plat::MOUSE_LEFT);
  rightPressed = in.mouseHit(plat::MOUSE_RIGHT);
  leftHolded = in.mouseDown(plat::MOUSE_LEFT) ? 1 : 0;
  rightHolded = in.mouseDown(plat::MOUSE_RIGHT) ? 1 : 0;
}

void Mouse::update() {
  auto& in = plat::input();
  sampleButtons();
  middleHit = in.mouseHit(plat::MOUSE_MIDDLE);
  middleHold = in.mouseDown(plat::MOUSE_MIDDLE) ? 1 : 0;
  px = x;
  py = y;
  x = canvasPixel(canvasMouseX());
  y = canvasPixel(canvasMouseY());
  // The step is previous minus current, so moving 5 pixels right gives vx = -5.
  vx = px - x;
  vy = py - y;
  if (cur) {
    cur->update();
  } else {
    _lastLHolded = leftHolded;
  }
}

void Mouse::updateSpec() {
  auto& in = plat::input();
  sampleButtons();
  int now = plat::millisecs();
  // While left is down no press is reported, and it counts as held only after more than 100 ms. A
  // release under 100 ms is the click: down at 1000 and up at 1060 gives leftPressed = 1 on the
  // release sample.
  if (in.mouseDown(plat::MOUSE_LEFT)) {
    leftPressed = 0;
    if (!_leftHolded) {
      _leftHolded = 1;
      _leftHoldedTime = now;
    }
    leftHolded = (now - _leftHoldedTime > 100) ? 1 : 0;
  } else if (_leftHolded) {
    leftHolded = 0;
    _leftHolded = 0;
    if (now - _leftHoldedTime < 100) leftPressed = 1;
  }
  px = x;
  py = y;
  x = canvasPixel(canvasMouseX());
  y = canvasPixel(canvasMouseY());
  if (fullScreenFlag && *fullScreenFlag) {
    int cx = std::clamp(x, 0, 1023), cy = std::clamp(y, 0, 767);
    // The platform pointer is moved back as well, so the next sample reads the clamped spot
    // instead of clamping again.
    if (cx != x || cy != y) {
      x = cx;
      y = cy;
      moveCanvasMouse(float(x), float(y));
    }
  }
  vx = px - x;
  vy = py - y;
  if (cur) cur->update();
}

void Mouse::draw() {
  if (_v == 1 && cur) cur->draw(x, y);
}

int Mouse::inRect(int rx, int ry, int w, int h) const {
  // Both edges count: a box at 10 with width 5 contains 10 through 15.
  return (rx <= x && x <= rx + w && ry <= y && y <= ry + h) ? 1 : 0;
}

int Mouse::inDim(const Rect& d) const {
  return (d.x <= x && x <= d.x + d.w && d.y <= y && y <= d.y + d.h) ? 1 : 0;
}

void Mouse::loadCursor(const std::string& id, const plat::ImagePtr& image, const std::string& path, int hx, int hy,
                        int frames, int frameTime) {
  auto c = std::make_shared<Cursor>();
  c->_id = id;
  c->_hx = hx;
  c->_hy = hy;
  // A given image wins over the path. A strip is cut into equal, truncated widths: 200 px and 4
  // frames give 50 px frames and _maxFrames 3.
  if (image) {
    c->_img = image;
  } else {
    plat::ImagePtr whole = plat::loadImage(path);
    if (whole && frames >= 2) {
      int w = whole->width() / frames;
      c->_img = plat::loadAnimImage(path, w, whole->height(), 0, frames);
      c->_maxFrames = frames - 1;
      c->_timeDelta = frameTime;
    } else {
      c->_img = whole;
    }
  }
  cursors.push_back(c);
  cur = c;
  // The handle is the hotspot, so drawing at x,y puts that point under the pointer.
  if (c->_img) c->_img->setHandle(float(hx), float(hy));
}

void Mouse::setCursor(const std::string& id) {
  // Newest first, so loading an id again overrides the earlier cursor of that id.
  for (auto it = cursors.rbegin(); it != cursors.rend(); ++it) {
    if (strcasecmp((*it)->_id.c_str(), id.c_str()) == 0) {
      cur = *it;
      return;
    }
  }
}

void Mouse::clear() {
  // Callers that read the mouse after this see no button at all until the next sample.
  plat::input().flushMouse();
  leftPressed = leftHolded = rightPressed = rightHolded = 0;
}
