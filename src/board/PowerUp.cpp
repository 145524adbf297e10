/*
 * Keeps one table of six charge thresholds shared by every slot, filled from the data file. A
 * slot's charge rises through addData up to its threshold, getPercent reports the share to show,
 * and use empties it.
 */
#include "board/PowerUp.h"

#include "data/DataFile.h"
#include "platform/Files.h"

namespace {
std::array<int, 6> thresholds{};
}

int powerUpThreshold(int slot) { return (slot >= 1 && slot <= 6) ? thresholds[slot - 1] : 0; }

void setPowerUpThreshold(int slot, int units) {
  if (slot >= 1 && slot <= 6) thresholds[slot - 1] = units;
}

bool loadPowerUpsTimes(const std::string& path) {
  auto f = loadDataFile(path);
  if (!f) return false;
  for (int n = 1; n <= 6; ++n)
    thresholds[n - 1] = static_cast<int>(f->getFloat("powerUpsTimes::data" + std::to_string(n)));
  return true;
}

float PowerUp::getPercent() const {
  if (active) return 1.f;
  if (unlocked) {
    const int t = powerUpThreshold(n);
    // Without a threshold (no data file) there is nothing to show a share of.
    if (t <= 0) return 0.f;
    return static_cast<float>(data) / static_cast<float>(t);
  }
  // A locked slot always shows a fixed 0.3.
  return 0.3f;
}

bool PowerUp::addData(int k) {
  if (active) return false;
  data += k;
  // With no thresholds loaded, t is 0 and any non-negative k completes the charge at once.
  const int t = powerUpThreshold(n);
  if (data < t) return false;
  // Overflow is dropped: with threshold 20 and data 18, addData(5) gives 23, clamped to 20.
  // Setting state 1 starts the glow show in update.
  data = t;
  state = 1;
  if (unlocked) active = 1;
  return true;
}

void PowerUp::use() {
  active = 0;
  data = 0;
  unitTime = plat::millisecs() + 100;
}
