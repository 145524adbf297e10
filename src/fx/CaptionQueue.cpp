/*
 * CaptionQueue starts at most one waiting caption per update, then none for kGapMs. ScoreLabels
 * merges a frame's nearby score labels into one label each on flush.
 */
#include "fx/CaptionQueue.h"

#include <algorithm>
#include <cmath>

#include "fx/ParticleGenerators.h"

void CaptionQueue::push(int caption, int x, int y, int number) {
  waiting_.push_back({caption, x, y, number});
  while (waiting_.size() > kMaxWaiting) waiting_.pop_front();
}

void CaptionQueue::update(int now, ParticleList* list) {
  if (waiting_.empty() || now < nextAt_) return;
  Request r = waiting_.front();
  waiting_.pop_front();
  // The previous caption counts only while its particle lives and is in a list; a new one within
  // 140 by 70 of it starts 70 below it.
  if (auto prev = last_.lock(); prev && prev->list) {
    if (std::fabs(prev->x - static_cast<float>(r.x)) < kNearX && std::fabs(prev->y - static_cast<float>(r.y)) < kNearY)
      r.y = static_cast<int>(prev->y + kNearY);
  }
  std::shared_ptr<Particle> p;
  if (r.number >= 0) p = generateNumberAndTextParticle(r.number, r.caption, r.x, r.y, list);
  else p = generateTextParticle(r.caption, r.x, r.y, list);
  if (p) {
    last_ = p;
    nextAt_ = now + kGapMs;
  }
}

void CaptionQueue::clear() {
  waiting_.clear();
  nextAt_ = 0;
  last_.reset();
}

void ScoreLabels::add(int score, int x, int y, int delay) { pending_.push_back({score, x, y, delay}); }

void ScoreLabels::flush(ParticleList* list) {
  while (!pending_.empty()) {
    // Grow one group from the first label through its near neighbours.
    std::vector<Label> group{pending_.front()};
    pending_.erase(pending_.begin());
    // group grows inside this loop, so each joined label is checked against the rest too: three
    // labels 50 apart in a row join, though the ends are 100 apart.
    for (size_t i = 0; i < group.size(); ++i)
      for (auto it = pending_.begin(); it != pending_.end();) {
        if (std::hypot(static_cast<float>(it->x - group[i].x), static_cast<float>(it->y - group[i].y)) <= kJoin) {
          group.push_back(*it);
          it = pending_.erase(it);
        } else {
          ++it;
        }
      }
    int sum = 0, delay = group.front().delay;
    float x = 0, y = 0;
    for (const Label& l : group) {
      sum += l.score;
      delay = std::min(delay, l.delay);
      x += static_cast<float>(l.x);
      y += static_cast<float>(l.y);
    }
    const float n = static_cast<float>(group.size());
    generateScoreParticle(sum, static_cast<int>(std::lround(x / n)), static_cast<int>(std::lround(y / n)), list, delay);
  }
}
