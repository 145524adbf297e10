// Keeps the board's words readable. Praise captions and chain counts come
// in bursts during a cascade; shown at once they lay over one another, so
// they wait their turn here. Score labels of one match arrive chip by chip,
// a cell apart, narrower than a label: they are summed into one label per
// match instead.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "fx/Particle.h"

class CaptionQueue {
 public:
  // A caption stands alone this long before the next one may start.
  static constexpr int kGapMs = 900;
  // Older requests are dropped beyond this many waiting: praise is
  // decoration, and a long queue would praise moves long gone.
  static constexpr size_t kMaxWaiting = 2;
  // A caption starting this close to the one before starts below it.
  static constexpr float kNearX = 140, kNearY = 70;

  // A praise caption (number < 0) or a chain count with its caption.
  void push(int caption, int x, int y, int number = -1);
  // Starts the next caption when its turn has come; `list` as for the
  // particle generators (null: particleList).
  void update(int now, ParticleList* list);
  size_t waiting() const { return waiting_.size(); }
  void clear();

 private:
  struct Request {
    int caption, x, y, number;
  };
  std::deque<Request> waiting_;
  int nextAt_ = 0;
  std::weak_ptr<Particle> last_;
};

class ScoreLabels {
 public:
  // Labels this close (centre to centre) belong to one match.
  static constexpr float kJoin = 60;

  void add(int score, int x, int y, int delay);
  // One label per group of this frame's labels: their sum, at their middle,
  // with the earliest delay.
  void flush(ParticleList* list);

 private:
  struct Label {
    int score, x, y, delay;
  };
  std::vector<Label> pending_;
};
