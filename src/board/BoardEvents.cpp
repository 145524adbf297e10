/*
 * Turns each BoardSound into the global sound report's sound of the same name, and keeps one
 * process-wide default events object.
 */
#include "board/BoardEvents.h"

#include "core/SoundReport.h"

void BoardEvents::sound(BoardSound s, int k) {
  SoundReport& snd = sounds();
  switch (s) {
    case BoardSound::TileBreak: snd.play(Sound::TileBreak, k); break;
    case BoardSound::ChainBreak: snd.play(Sound::ChainBreak, k); break;
    case BoardSound::DestroyChip: snd.play(Sound::DestroyChip, k); break;
    case BoardSound::PuzzleMatched: snd.play(Sound::PuzzleMatched, k); break;
    case BoardSound::ChipMove: snd.play(Sound::ChipMove, k); break;
    case BoardSound::Bomb: snd.play(Sound::Bomb, k); break;
    case BoardSound::Crossfire: snd.play(Sound::Crossfire, k); break;
  }
}

// A function-local static built on the first call, so every caller shares the same object.
BoardEvents& defaultBoardEvents() {
  static BoardEvents events;
  return events;
}
