/*
 * Routes sound requests to one replaceable SoundReport. A silent default takes them until
 * setSoundReport installs another, and null restores silence.
 */
#include "core/SoundReport.h"

namespace {

class Silence : public SoundReport {
 public:
  void play(Sound, int) override {}
  void playNamed(const std::string&) override {}
};

SoundReport*& current() {
  static Silence silence;
  static SoundReport* r = &silence;
  return r;
}

}  // namespace

SoundReport& sounds() { return *current(); }

void setSoundReport(SoundReport* report) {
  static Silence silence;
  current() = report ? report : &silence;
}
