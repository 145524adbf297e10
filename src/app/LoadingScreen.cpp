/*
 * Builds and drives the loading screen: the constructor loads its pictures, the caption and the
 * expected step count, and the phases phase1 to phase5 each run named steps, logging every name in
 * stepLog. step runs a step's own work and then every service and screen row from the screen
 * tables tied to that LoadingStep. Counted steps call progress, which pumps window events, honours
 * a close request and redraws the dog filled to the share p of maxProgress.
 */
#include "app/LoadingScreen.h"

#include <algorithm>

#include "app/Globals.h"
#include "screens/SoundManager.h"
#include "screens/Options.h"
#include "data/Txt.h"
#include "data/DataFile.h"
#include "fx/Flying.h"
#include "fx/Particle.h"
#include "fx/ParticleKinds.h"
#include "gui/Theme.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"

LoadingScreen::LoadingScreen() {
  back = loadImageSafe("gfx/gui/loading/back.jpg");
  dog = loadImageSafe("gfx/gui/loading/dog.png");
  // The logo and caption come from the English folders: the language is
  // not known yet when the loading screen is made.
  if (plat::fileExists("gfx/gui/loading/eng/logo.png")) logo = plat::loadImage("gfx/gui/loading/eng/logo.png");
  font = plat::ImageFont::load("gfx/fonts/Bookman.ttf", 20);
  txt = txtLine(loadTxt("txt/loading.txt"), 1);
  auto f = loadDataFile(soundManager().dataFile);
  // The bar's full length is the sound and music counts from the sound manager's data file plus 34
  // more steps; if the real count runs over, drawProgress clamps.
  maxProgress = int(f->getFloat("globalSnd::sounds")) + int(f->getFloat("globalSnd::musics")) + 34;
}

void LoadingScreen::progress() {
  p += 1;
  // Loading takes a few seconds: closing the window must still work.
  plat::pumpEvents();
  auto& in = plat::input();
  // A close request or Alt+F4 ends the game at once, even in the middle of a phase.
  if (in.closeRequested() || (in.keyDown(plat::KEY_LALT) && in.keyHit(plat::KEY_F4))) quitGame();
  draw();
}

void LoadingScreen::draw() {
  drawBack();
  drawProgress();
  flipOnly();
}

void LoadingScreen::drawBack() {
  auto& g = plat::gfx();
  g.cls();
  g.setBlend(plat::Blend::Alpha);
  g.setColour(255, 255, 255);
  g.setRotation(0);
  g.setScale(1, 1);
  g.setAlpha(1);
  g.drawImage(back, 0, 0);
  g.drawImage(logo, 50, 20);
  if (font) {
    g.setFont(font);
    int w = int(g.textWidth(txt));
    g.setColour(0, 0, 0);
    g.setAlpha(0.5f);
    // The caption is centred on x 512 by half its width; the black copy at half alpha, 2 pixels
    // right and down, is a shadow under the gold one.
    g.drawText(txt, float(514 - w / 2), 712);
    g.setColour(247, 222, 113);
    g.setAlpha(1);
    g.drawText(txt, float(512 - w / 2), 710);
  }
  g.setColour(255, 255, 255);
}

void LoadingScreen::drawProgress() {
  if (!dog || maxProgress <= 0) return;
  // More steps than expected must not draw past the picture.
  float m = std::clamp(float(p) / float(maxProgress), 0.0f, 1.0f);
  float W = float(dog->width()), H = float(dog->height());
  // Example: p = 17 of maxProgress 34 gives m = 0.5, so top = H/2 and only the lower half of the
  // dog picture is drawn, with source and screen rows both starting at top.
  float top = H * (1 - m);
  plat::gfx().drawSubImageRect(dog, 515, 404 + top, W, H * m, 0, top, W, H * m, W / 2, H / 2);
}

void LoadingScreen::step(LoadingStep s, const std::function<void()>& work, bool counts) {
  // Within a step the name is logged, its own work runs, then the service rows and then the screen
  // rows with this LoadingStep; rows tagged LoadingStep::None, options and editor, are never
  // reached here, as no phase passes None.
  stepLog.push_back(loadingStepName(s));
  if (work) work();
  for (const ServiceRow& row : serviceRows())
    if (row.loading == s && row.setup) row.setup();
  for (const ScreenRow& row : screenRows())
    if (row.loading == s) row.instance().setup();
  if (counts) progress();
}

void LoadingScreen::music(int k, bool counts) {
  stepLog.push_back("music" + std::to_string(k));
  soundManager().setupMusicByNumber(k);
  if (counts) progress();
}

void LoadingScreen::phase1() {
  // The two global window themes exist before any layout file is read.
  stepLog.push_back("theme temat1");
  createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
  progress();
  stepLog.push_back("theme temat2");
  createTheme("temat2", "gfx/gui/window/temat.txt", nullptr);
  progress();
  // Each sound the manager loads advances the bar; the callback is cleared right after, so later
  // sound loads do not call into this screen.
  soundManager().onSoundLoaded = [this] { progress(); };
  stepLog.push_back("sound manager");
  soundManager().setup();
  soundManager().onSoundLoaded = nullptr;
  progress();
  step(LoadingStep::PlayScreen);
  step(LoadingStep::Story);
  stepLog.push_back("setupMouse");
  options().setupMouse();
  progress();
  music(1);
  music(6);
  stepLog.push_back("prompts");
  PromptTexts::setup();
  progress();
}

void LoadingScreen::phase2() {
  step(LoadingStep::MainMenu);
  step(LoadingStep::LoseScreen);
  music(7, false);
  step(LoadingStep::WinScreen);
  step(LoadingStep::PopUp);
  music(2);
  step(LoadingStep::QuestContinue);
  step(LoadingStep::TextEntry);
  step(LoadingStep::Backgrounds);
  // Particle::setup runs as this step's own work, before any row tied to ParticleImages.
  step(LoadingStep::ParticleImages, [] { Particle::setup(); });
  music(8, false);
}

void LoadingScreen::phase3() {
  step(LoadingStep::DogShow);
  step(LoadingStep::LevelLists);
  step(LoadingStep::ProfileManager);
  music(3);
  step(LoadingStep::ModeSelection);
  step(LoadingStep::PowerUps);
}

void LoadingScreen::phase4() {
  step(LoadingStep::EndOfGame);
  stepLog.push_back("options");
  options().setup();
  progress();
  stepLog.push_back("loading screen");
  setup();
  progress();
  music(4);
  step(LoadingStep::DressUp);
  stepLog.push_back("point image");
  pointImage = loadImageSafe("gfx/point.png");
  progress();
}

void LoadingScreen::phase5() {
  // The particle images themselves came in an earlier step.
  step(LoadingStep::Particles, [] {
    TextParticle::setupCaptions();
    ScoreParticle::setupDigits();
    PlateParticle::setupShards();
  });
  step(LoadingStep::Credits);
  step(LoadingStep::Tutorial);
  step(LoadingStep::Profiles);
  music(5);
  step(LoadingStep::Jigsaw);
  step(LoadingStep::FlyingCaptions, setupFlyingCaptions);
  step(LoadingStep::Fireworks, setupFireWorks);
  step(LoadingStep::Gallery);
}
