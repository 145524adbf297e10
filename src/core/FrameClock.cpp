/*
 * Holds the global frame factor, a registry of FrameTimers and the easing used by EasedCounter. A
 * FrameTimer measures the milliseconds between update() calls and counts frames per second.
 * currentDelta turns that elapsed time into frames at the target rate. EasedCounter::update scales
 * its step by the global delta, so it uses whatever delta holds when it runs.
 */
#include "core/FrameClock.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"

float delta = 1.0f;
bool fixedFrameDelta = false;

// ---------------------------------------------------------------------------
// FrameTimer

std::vector<FrameTimer*>& FrameTimer::timers() {
  static std::vector<FrameTimer*> list;
  return list;
}

FrameTimer* FrameTimer::create(float fps) {
  // The list keeps plain pointers, and destroy() only takes the timer out of it.
  auto* t = new FrameTimer();
  t->setFps(fps);
  timers().push_back(t);
  return t;
}

FrameTimer& FrameTimer::global() {
  // Created on the first call and registered like any other timer.
  static FrameTimer* t = create(60);
  return *t;
}

void FrameTimer::setFps(float fps) {
  targetFps = fps;
  msPerFrame = fps > 0 ? 1000.0f / fps : 0;
}

void FrameTimer::update() {
  currentTime = plat::millisecs();
  elapsedTime = currentTime - oldTime;
  oldTime = currentTime;
  // Once per second, the frames counted since the last check are published as currentFps.
  if (checkTime < currentTime) {
    checkTime = currentTime + 1000;
    currentFps = frameCounter;
    frameCounter = 0;
  } else {
    frameCounter += 1;
  }
}

// At 60 fps, a 33 ms frame gives 33 / 16.67, about 1.98.
float FrameTimer::currentDelta() const { return msPerFrame > 0 ? float(elapsedTime) / msPerFrame : 0.0f; }

void FrameTimer::destroy() {
  auto& list = timers();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// ---------------------------------------------------------------------------
// EasedCounter

float easeToward(float value, float target, float step) {
  if (value < target) return std::min(value + step, target);
  if (value > target) return std::max(value - step, target);
  return value;
}

void EasedCounter::setSpeed(float x) { vSpeed = std::fabs(x); }

void EasedCounter::update() {
  v = easeToward(v, dv, vSpeed * delta);
  // With switch set, reaching the target flips it between 0 and 1, so v runs back and forth.
  if (switch_ != 0 && v == dv) dv = (dv == 0) ? 1.0f : 0.0f;
  constexpr float kDeg = 3.14159265358979f / 180.0f;
  perSin = std::sin(sinValue * v * kDeg);
  perCos = std::cos(cosValue * v * kDeg);
}

std::shared_ptr<EasedCounter> EasedCounter::createCounter(float v, float dv, int sw) {
  auto c = std::make_shared<EasedCounter>();
  c->v = v;
  c->dv = dv;
  c->switch_ = sw;
  return c;
}
