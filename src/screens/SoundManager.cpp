/*
 * Reads the effect and music lists from the data file, plays effects by case-insensitive name at
 * the options' sound volume, and cross-fades music over two channel slots, new and old.
 * setupSounds loads every effect at once. A piece of music gets its sound only through
 * setupMusicByNumber or setupExactMusic, so playMyMusic on a piece not loaded that way starts no
 * channel. playMyMusic moves the playing piece to the old slot and starts the new one at volume
 * zero. update, called each frame, raises newPer and lowers oldPer and scales both channels by
 * musicVol. The level-completed jingle has its own channel, faded through winMusicVol.
 */
#include "screens/SoundManager.h"

#include <strings.h>

#include <algorithm>
#include <iostream>

#include "screens/Options.h"
#include "data/DataFile.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

// Read on every call, so a change in the options applies to the next effect and to the jingle's
// volume on the next update.
float soundVolume() { return options().soundVol; }

bool sameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

}  // namespace


SoundManager& soundManager() {
  static SoundManager* g = new SoundManager();  // lives for the whole run
  return *g;
}

// ---------------------------------------------------------------------------
// Effects

plat::Channel SoundData::playMeSpec(float volume) {
  // Starts at 1000, 1020 and 1030 ms: the one at 1020 is refused (20 < 25) and leaves lastTime at
  // 1000, so the one at 1030 plays (30 ≥ 25).
  int now = plat::millisecs();
  // The same effect started by several chips in one frame is heard once.
  if (now - lastTime < 25) return plat::kNoChannel;
  // Set before the null check, so a start of a sound that failed to load still blocks repeats for
  // the next 25 ms.
  lastTime = now;
  if (!snd) return plat::kNoChannel;
  plat::Channel c = plat::audio().play(snd, soundVolume() * volume);
  // Only the first slot is written, so it holds the latest start; update frees any slot whose
  // sound has stopped.
  chn[0] = c;
  return c;
}

void SoundData::playMe(float volume) { playMeSpec(volume); }

void SoundData::update() {
  for (auto& c : chn)
    if (c != plat::kNoChannel && !plat::audio().playing(c)) c = plat::kNoChannel;
}

void SoundManager::setup() {
  setupMusic();
  setupSounds();
}

void SoundManager::setupMusic() {
  musics.clear();
  levelMusics.clear();
  auto f = loadDataFile(dataFile);
  int n = int(f->getFloat("globalSnd::musics"));
  for (int k = 1; k <= n; ++k) {
    std::string base = "globalSnd::music" + std::to_string(k) + "::";
    auto m = std::make_shared<MusicData>();
    m->id = f->getString(base + "id");
    m->url = f->getString(base + "url");
    m->levelMusic = int(f->getFloat(base + "levelMusic"));
    m->loop = int(f->getFloat(base + "loop"));
    musics.push_back(m);
    // Pieces with levelMusic 1 are shared between both lists; playLevelMusic draws only from
    // levelMusics.
    if (m->levelMusic == 1) levelMusics.push_back(m);
  }
  // An empty pool draws nothing (and plays no level music).
  currentLevelMusic = levelMusics.empty() ? 0 : plat::randInt(1, int(levelMusics.size()));
}

void SoundManager::setupSounds() {
  sounds.clear();
  auto f = loadDataFile(dataFile);
  int n = int(f->getFloat("globalSnd::sounds"));
  for (int k = 1; k <= n; ++k) {
    std::string base = "globalSnd::snd" + std::to_string(k) + "::";
    auto s = std::make_shared<SoundData>();
    s->id = f->getString(base + "id");
    s->url = f->getString(base + "url");
    // Effects never loop; a failed load leaves snd empty, and playMeSpec then returns kNoChannel.
    s->snd = plat::audio().loadSound(s->url, false);
    sounds.push_back(s);
    // Called once per listed effect, whether or not its load succeeded.
    if (onSoundLoaded) onSoundLoaded();
  }
}

void SoundManager::setupMusicByNumber(int k) {
  // k counts from 1, as the musicN keys in the data file do.
  if (k < 1 || k > int(musics.size())) {
    std::cout << "Music piece " << k << " is not listed in " << dataFile << "; it stays silent." << std::endl;
    return;
  }
  auto& m = musics[size_t(k - 1)];
  // Loaded once and kept; a loop value of 1 in the data asks for a looping sound.
  if (!m->snd) m->snd = plat::audio().loadSound(m->url, m->loop == 1);
}

void SoundManager::setupExactMusic(const std::string& musicId) {
  // Matches ids case-sensitively, unlike getMusicData; an unknown id loads nothing and prints
  // nothing.
  for (size_t i = 0; i < musics.size(); ++i)
    if (musics[i]->id == musicId) return setupMusicByNumber(int(i) + 1);
}

void SoundManager::playMySound(const std::string& what, float volume) {
  // Zero volume or an empty name returns before the lookup; an unknown name gives null, which the
  // overload below ignores.
  if (soundVolume() == 0 || what.empty()) return;
  playMySound(getSoundData(what), volume);
}

void SoundManager::playMySound(const std::shared_ptr<SoundData>& what, float volume) {
  if (soundVolume() == 0 || !what) return;
  what->playMe(volume);
}

// Linear search by case-insensitive id; the first match wins, and null means no such effect.
std::shared_ptr<SoundData> SoundManager::getSoundData(const std::string& name) const {
  for (const auto& s : sounds)
    if (sameName(s->id, name)) return s;
  return nullptr;
}

std::shared_ptr<MusicData> SoundManager::getMusicData(const std::string& name) const {
  for (const auto& m : musics)
    if (sameName(m->id, name)) return m;
  return nullptr;
}

void SoundManager::playCreateBonus() { playMySound("createBonus1", 1); }
void SoundManager::playCreatePowerUp(int) {
  static const char* names[] = {"createPowerUp", "createPowerUp2", "createPowerUp3"};
  // Picks one of the three names at random.
  playMySound(names[plat::randInt(0, 2)], 1);
}
void SoundManager::playTileBreak() { playMySound("tile-Break", 1); }
void SoundManager::playHammerBreak() { playMySound("hammer-break-" + std::to_string(plat::randInt(1, 3)), 1); }
void SoundManager::playChainBreak() { playMySound("chain-break", 1); }
void SoundManager::playDestroyChip() { playMySound("chipDestroy1", 1); }
void SoundManager::playPuzzleMatched() { playMySound("puzzle-matched", 1); }
void SoundManager::playPuzzleClick() { playMySound("puzzle-clicked", 1); }
void SoundManager::playBomb(int k) {
  // Any k outside 1 to 3 plays nothing.
  if (k >= 1 && k <= 3) playMySound("bomb" + std::to_string(k), 1);
}
void SoundManager::playWhoosh() { playMySound("szu", 1); }
void SoundManager::playAddToChain() { playMySound("chipMove2", 1); }
void SoundManager::playCrossFire(int k) {
  if (k >= 1 && k <= 3) playMySound("crossfire" + std::to_string(k), 1);
}
void SoundManager::playFireWork() { playMySound("fireWork", 1); }
void SoundManager::playBadMatch() { playMySound("bad-match", 1); }
void SoundManager::playChipMove() { playMySound("chipMove", 1); }
void SoundManager::playChipFly() { playMySound("chipMove", 1); }

// ---------------------------------------------------------------------------
// Music

int SoundManager::mustPlayNewMusic() const {
  // 1 when the new slot has no channel or its piece has stopped: then nothing is playing that
  // would need fading out.
  return (newMusicCHN == plat::kNoChannel || !plat::audio().playing(newMusicCHN)) ? 1 : 0;
}

void SoundManager::playMyMusic(const std::string& what) {
  if (what.empty()) return;
  playMyMusic(getMusicData(what));
}

void SoundManager::playMyMusic(const std::shared_ptr<MusicData>& what) {
  if (!what) return;
  auto& a = plat::audio();
  if (mustPlayNewMusic()) {
    // Nothing is playing, so the new piece just fades in from zero and the old slot is left as it
    // is.
    newPer = 0;
  } else {
    // The old piece may still be fading out from an earlier request: it is
    // cut now rather than left playing on a forgotten channel.
    if (oldMusicCHN != plat::kNoChannel && oldMusicCHN != newMusicCHN) a.stop(oldMusicCHN);
    // The playing piece becomes the old one. Its volume is set from the old oldPer first, and
    // oldPer then goes back to 1, so update fades it down from full.
    oldMusicCHN = newMusicCHN;
    oldMusicData = newMusicData;
    a.setVolume(oldMusicCHN, musicVol * oldPer);
    oldPer = 1;
    newPer = 0;
  }
  newMusicData = what;
  // Starts silent; update raises newPer toward 1. Without a loaded sound the slot stays empty, so
  // the next request is taken as a fresh start.
  newMusicCHN = what->snd ? a.play(what->snd, 0) : plat::kNoChannel;
}

void SoundManager::playLevelMusic() {
  if (levelMusics.empty()) return;
  // A random index from 0 to size − 1; an empty pool returned above.
  playMyMusic(levelMusics[size_t(plat::randInt(0, int(levelMusics.size()) - 1))]);
}

void SoundManager::shutDownMusic() {
  auto& a = plat::audio();
  // Same hand-over as in playMyMusic, but the new slot is then emptied, so the current piece fades
  // out and nothing fades in.
  if (oldMusicCHN != plat::kNoChannel && oldMusicCHN != newMusicCHN) a.stop(oldMusicCHN);
  oldMusicCHN = newMusicCHN;
  oldMusicData = newMusicData;
  oldPer = 1;
  newPer = 0;
  newMusicCHN = plat::kNoChannel;
  newMusicData = nullptr;
}

void SoundManager::playWinMusic() {
  // Both the volume and its target are 1; update stops the jingle once winMusicVol reaches exactly
  // 0.
  winMusicVol = dWinMusicVol = 1;
  auto s = getSoundData("level-completed");
  // Goes through playMeSpec, so the 25 ms repeat rule applies and a second call that soon gets no
  // channel.
  winMusicCHN = s ? s->playMeSpec(0.5f) : plat::kNoChannel;
}

void SoundManager::setMusicVol(float v) {
  // Values under 0.01 count as off.
  if (v < 0.01f) v = 0;
  auto& a = plat::audio();
  // Coming back from off restarts newMusicData, because turning music off stopped both channels.
  // musicVol is set first, so playMyMusic sees an empty slot and fades the piece in from zero.
  if (musicVol == 0 && v > 0) {
    musicVol = v;
    playMyMusic(newMusicData);
  } else {
    a.setVolume(oldMusicCHN, v * oldPer);
    a.setVolume(newMusicCHN, v * newPer);
  }
  // Turning off stops and forgets both channels but keeps newMusicData for a later restart.
  if (v == 0) {
    a.stop(oldMusicCHN);
    a.stop(newMusicCHN);
    oldMusicCHN = plat::kNoChannel;
    newMusicCHN = plat::kNoChannel;
  }
  musicVol = v;
}

void SoundManager::stopAllSounds() {
  // Only the two music channels are paused; effects and the jingle are left playing.
  plat::audio().pause(oldMusicCHN);
  plat::audio().pause(newMusicCHN);
}

void SoundManager::resumeAllSounds() {
  plat::audio().resume(oldMusicCHN);
  plat::audio().resume(newMusicCHN);
}

void SoundManager::update() {
  auto& a = plat::audio();
  // Both shares move 0.05 per delta unit and stay within [0, 1]; with delta 1 a full cross-fade
  // takes 20 updates.
  newPer = std::min(newPer + 0.05f * delta, 1.0f);
  oldPer = std::max(oldPer - 0.05f * delta, 0.0f);
  winMusicVol = easeToward(winMusicVol, dWinMusicVol, 0.04f * delta);
  if (oldMusicCHN != plat::kNoChannel && a.playing(oldMusicCHN)) {
    if (oldPer > 0) {
      a.setVolume(oldMusicCHN, musicVol * oldPer);
    } else {
      // Once faded to zero the old channel is stopped and its slot freed for the next hand-over.
      a.stop(oldMusicCHN);
      oldMusicCHN = plat::kNoChannel;
    }
  }
  // A new channel that has stopped is left in its slot; mustPlayNewMusic then reports it as not
  // playing.
  if (newMusicCHN != plat::kNoChannel && a.playing(newMusicCHN)) a.setVolume(newMusicCHN, musicVol * newPer);
  for (auto& s : sounds) s->update();
  if (winMusicCHN != plat::kNoChannel && a.playing(winMusicCHN)) {
    a.setVolume(winMusicCHN, soundVolume() * winMusicVol * 0.5f);
    if (winMusicVol == 0) {
      a.stop(winMusicCHN);
      winMusicCHN = plat::kNoChannel;
    }
  }
}
