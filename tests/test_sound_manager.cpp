/*
 * Checks the sound manager against a small catalogue that SetUp writes in the data-file format.
 * The catalogue has two effects, both using the click sound, and two looping music pieces, of
 * which only "one" is level music. SetUp loads the catalogue, chooses level music 1 and then the
 * piece "two", and starts the fake clock at 5000 ms. From then on, whether a sound still plays
 * depends only on the time each test advances.
 */
#include <gtest/gtest.h>

#include "TestUtil.h"
#include "screens/SoundManager.h"
#include "screens/Options.h"
#include "platform/Clock.h"

namespace {

// The sound manager over the silent audio backend with the game's own
// generated sound; the fake clock decides what is still playing.
struct SoundTest : ::testing::Test {
  SoundManager snd;
  TempDir dir;
  void SetUp() override {
    std::string ogg = std::string(WOOFMERE_TEST_CONTENT) + "/gfx/music/test-loop.ogg";
    std::string effect = std::string(WOOFMERE_GAME_DIR) + "/gfx/sounds/click.ogg";
    // Without the generated sound files there is nothing to load, so the test is skipped.
    if (readBytes(ogg).empty() || readBytes(effect).empty()) GTEST_SKIP() << "no generated sounds";
    writeBytes(dir.file("globalSnd.dat"),
               "globalSnd {\n\tsounds = 2\n\tsnd1 {\n\t\tid = \"pop\"\n\t\turl = \"" + effect +
                   "\"\n\t}\n\tsnd2 {\n\t\tid = \"level-completed\"\n\t\turl = \"" + effect +
                   "\"\n\t}\n\tmusics = 2\n\tmusic1 {\n\t\tid = \"one\"\n\t\turl = \"" + ogg +
                   "\"\n\t\tlevelMusic = 1\n\t\tloop = 1\n\t}\n\tmusic2 {\n\t\tid = \"two\"\n\t\turl = \"" + ogg +
                   "\"\n\t\tlevelMusic = 0\n\t\tloop = 1\n\t}\n}\n");
    plat::useFakeClock(5000);
    plat::audio().stopAll();
    // The sound volume is set above zero, so effects are allowed to play.
    options().soundVol = 0.5f;
    snd.dataFile = dir.file("globalSnd.dat");
    int steps = 0;
    // The loaded-sound callback is counted, and it must run once for each effect.
    snd.onSoundLoaded = [&] { ++steps; };
    snd.setup();
    EXPECT_EQ(steps, 2) << "one loading step per effect";
    snd.setupMusicByNumber(1);
    snd.setupExactMusic("two");
    snd.setMusicVol(0.5f);
    delta = 1;
  }
};

}  // namespace

TEST_F(SoundTest, ReadsTheCatalogue) {
  ASSERT_EQ(snd.musics.size(), 2u);
  EXPECT_EQ(snd.levelMusics.size(), 1u);
  EXPECT_EQ(snd.currentLevelMusic, 1);
  EXPECT_TRUE(snd.musics[0]->snd && snd.musics[1]->snd);
  // Sound names are looked up without regard to case.
  EXPECT_EQ(snd.getSoundData("POP"), snd.sounds[0]);
  EXPECT_EQ(snd.getMusicData("nothing"), nullptr);
}

TEST_F(SoundTest, TheSameEffectWithin25msPlaysOnce) {
  auto pop = snd.getSoundData("pop");
  snd.playMySound("pop", 1);
  plat::Channel first = pop->chn[0];
  EXPECT_NE(first, plat::kNoChannel);
  plat::advanceFakeClock(24);
  snd.playMySound("pop", 1);
  // A second request 24 ms after the first reuses the same channel. At 25 ms a new one is opened.
  EXPECT_EQ(pop->chn[0], first);
  plat::advanceFakeClock(1);
  snd.playMySound("pop", 1);
  EXPECT_NE(pop->chn[0], first);
}

TEST_F(SoundTest, NoEffectsAtSoundVolumeZero) {
  options().soundVol = 0;
  snd.playMySound("pop", 1);
  EXPECT_EQ(snd.getSoundData("pop")->chn[0], plat::kNoChannel);
  snd.playMySound("unknown", 1);  // silently nothing
}

TEST_F(SoundTest, MusicCrossFadesAndComesBackWithTheVolume) {
  snd.playMyMusic("one");
  plat::Channel a = snd.newMusicCHN;
  EXPECT_TRUE(plat::audio().playing(a));
  snd.update();
  snd.playMyMusic("two");  // the next frame
  EXPECT_EQ(snd.oldMusicCHN, a);
  EXPECT_EQ(snd.newMusicData->id, "two");
  // The piece fading out starts at full strength, and the new one rises over the updates that
  // follow.
  EXPECT_FLOAT_EQ(snd.oldPer, 1);
  for (int i = 0; i < 20; ++i) snd.update();
  EXPECT_FLOAT_EQ(snd.newPer, 1);
  EXPECT_FALSE(plat::audio().playing(a)) << "the old piece stops when faded out";
  EXPECT_EQ(snd.oldMusicCHN, plat::kNoChannel);
  // Volume 0 stops the music; raising it brings the same piece back.
  snd.setMusicVol(0.005f);
  EXPECT_EQ(snd.musicVol, 0.0f);
  EXPECT_EQ(snd.mustPlayNewMusic(), 1);
  snd.setMusicVol(0.4f);
  EXPECT_EQ(snd.mustPlayNewMusic(), 0);
  EXPECT_EQ(snd.newMusicData->id, "two");
}

TEST_F(SoundTest, ThreeQuickRequestsLeaveNoOrphanPlaying) {
  snd.playMyMusic("one");
  plat::Channel first = snd.newMusicCHN;
  snd.playMyMusic("two");
  // Fast requests must stop the channel that was replaced, not leave it playing.
  snd.playMyMusic("one");
  EXPECT_FALSE(plat::audio().playing(first));
}

TEST_F(SoundTest, WinJingleFadesOut) {
  snd.playWinMusic();
  EXPECT_NE(snd.winMusicCHN, plat::kNoChannel);
  // With the target volume at 0, the jingle must fade out and free its channel within 30 updates.
  snd.dWinMusicVol = 0;
  for (int i = 0; i < 30 && snd.winMusicCHN != plat::kNoChannel; ++i) snd.update();
  EXPECT_EQ(snd.winMusicCHN, plat::kNoChannel);
}
