// A short side-to-side shake that answers a refused click: a few swings
// that die away within a third of a second.
#pragma once

#include <cmath>

class Shake {
 public:
  static constexpr int kLengthMs = 320;
  static constexpr float kAmplitude = 6;

  void start(int now) { startedAt_ = now; }
  bool active(int now) const { return startedAt_ >= 0 && now >= startedAt_ && now - startedAt_ < kLengthMs; }
  // Horizontal offset in canvas pixels at time `now`.
  float offset(int now) const {
    if (!active(now)) return 0;
    const float t = static_cast<float>(now - startedAt_) / kLengthMs;
    return kAmplitude * (1 - t) * std::sin(t * 6.f * 3.14159265f);
  }

 private:
  int startedAt_ = -1;
};
