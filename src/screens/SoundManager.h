// The sound manager: every effect and piece of music is named in
// data/soundManager.dat and played by name. Effects are fire-and-forget at the
// sound volume; music plays on one channel with a cross-fade to the next
// piece; the level-completed jingle has a channel of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/Screen.h"
#include "platform/Audio.h"

class SoundData {
 public:
  std::string id;
  std::string url;
  plat::SoundPtr snd;
  plat::Channel chn[10] = {plat::kNoChannel, plat::kNoChannel, plat::kNoChannel, plat::kNoChannel,
                           plat::kNoChannel, plat::kNoChannel, plat::kNoChannel, plat::kNoChannel,
                           plat::kNoChannel, plat::kNoChannel};
  // Far in the past, so the very first start is never taken for a repeat.
  int lastTime = -1000000;

  void playMe(float volume);
  plat::Channel playMeSpec(float volume);
  void update();
};

class MusicData {
 public:
  std::string id;
  std::string url;
  plat::SoundPtr snd;
  int levelMusic = 0;
  int loop = 0;
};

class SoundManager : public Screen {
 public:
  std::vector<std::shared_ptr<MusicData>> musics;
  std::vector<std::shared_ptr<SoundData>> sounds;
  std::vector<std::shared_ptr<MusicData>> levelMusics;
  plat::Channel newMusicCHN = plat::kNoChannel;
  plat::Channel oldMusicCHN = plat::kNoChannel;
  plat::Channel winMusicCHN = plat::kNoChannel;
  float winMusicVol = 0, dWinMusicVol = 0;
  std::shared_ptr<MusicData> oldMusicData, newMusicData;
  float newPer = 0, oldPer = 0;
  float musicVol = 0;
  int currentLevelMusic = 0;

  // Called after each effect is loaded (the loading screen's progress step).
  std::function<void()> onSoundLoaded;
  std::string dataFile = "data/globalSnd.dat";

  void setup() override;
  void setupMusic();
  void setupSounds();
  void setupMusicByNumber(int k);
  void setupExactMusic(const std::string& musicId);

  void playMySound(const std::string& what, float volume);
  void playMySound(const std::shared_ptr<SoundData>& what, float volume);
  std::shared_ptr<SoundData> getSoundData(const std::string& name) const;
  std::shared_ptr<MusicData> getMusicData(const std::string& name) const;

  void playCreateBonus();
  void playCreatePowerUp(int k);
  void playTileBreak();
  void playHammerBreak();
  void playChainBreak();
  void playDestroyChip();
  void playPuzzleMatched();
  void playPuzzleClick();
  void playBomb(int k);
  void playWhoosh();
  void playAddToChain();
  void playCrossFire(int k);
  void playFireWork();
  void playBadMatch();
  void playChipMove();
  void playChipFly();
  void playSwap() {}
  void click() {}

  void playMyMusic(const std::string& what);
  void playMyMusic(const std::shared_ptr<MusicData>& what);
  int mustPlayNewMusic() const;
  void playLevelMusic();
  void shutDownMusic();
  void playWinMusic();
  void setMusicVol(float v);
  void setSoundVol(float v) {}
  void stopAllSounds();
  void resumeAllSounds();
  void update() override;
};

// The one sound manager.
SoundManager& soundManager();
