// The sounds the board and the effects ask for. They only say which sound;
// the game's sound manager, higher up, decides how it is played.
#pragma once

#include <string>

enum class Sound {
  TileBreak,
  ChainBreak,
  DestroyChip,
  PuzzleMatched,
  ChipMove,
  Bomb,           // k: strength 1..3
  Crossfire,      // k: strength
  CreateBonus,
  BadMatch,
  AddToChain,
  HammerBreak,
  CreatePowerUp,  // k: the power-up
  Whoosh,
  FireWork,
};

class SoundReport {
 public:
  virtual ~SoundReport() = default;
  virtual void play(Sound s, int k) = 0;
  // An effect by its name in the sound list.
  virtual void playNamed(const std::string& name) = 0;
};

// Where sounds go: nowhere until the game hands in its sound manager, so the
// board and the effects run silent in tests and tools.
SoundReport& sounds();
void setSoundReport(SoundReport* report);
