/*
 * Keeps one process-wide notice queue; taking the notices swaps it out, leaving it empty.
 */
#include "core/PlayerNotices.h"

#include <iostream>

namespace {
std::vector<std::string>& queue() {
  static std::vector<std::string> q;
  return q;
}
}  // namespace

void tellPlayer(const std::string& text) {
  std::cout << text << std::endl;
  queue().push_back(text);
}

std::vector<std::string> takePlayerNotices() {
  std::vector<std::string> out;
  out.swap(queue());
  return out;
}
