// The frame clock: the timer, the frame factor `delta` every speed is
// multiplied by, and the eased values that move by it.
#pragma once

#include <memory>
#include <vector>

// Frame factor of the current frame: elapsed time / (1000 / 60 ms); 1.0 at
// 60 frames per second. Every speed in the game is multiplied by it.
extern float delta;
// Replays and tests make every frame weigh exactly 1/60 s.
extern bool fixedFrameDelta;

class FrameTimer {
 public:
  int oldTime = 0;
  int elapsedTime = 0;
  float targetFps = 0;
  float msPerFrame = 0;
  int currentFps = 0;
  int frameCounter = 0;
  int currentTime = 0;
  int checkTime = 0;

  static FrameTimer* create(float fps);
  void setFps(float fps);
  void update();
  float currentDelta() const;
  int framesPerSecond() const { return currentFps; }
  void destroy();

  // Every timer created, in creation order.
  static std::vector<FrameTimer*>& timers();
  // The one timer of the game, set to 60 frames per second at start.
  static FrameTimer& global();
};

// A value eased toward a target, optionally running back and forth between
// 0 and 1.
class EasedCounter {
 public:
  float v = 0;
  float dv = 0;
  float vSpeed = 0.05f;
  int switch_ = 0;  // `switch` is a keyword
  float perSin = 0;
  float sinValue = 90;
  float perCos = 0;
  float cosValue = 90;

  void setValue(float x) { dv = x; }
  void setStartValue(float x) { v = x; }
  void setSpeed(float x);
  void update();
  static std::shared_ptr<EasedCounter> createCounter(float v, float dv, int sw);
};

// Moves value toward target by step without passing it.
float easeToward(float value, float target, float step);
