/*
 * Supplies the image tables and drawing of the particle kinds that do not use the plain particle
 * image table. It covers wobbling captions, numbers built from digit images, a number followed by
 * a caption, and tile shards. Each table is filled by position, and a missing file still takes its
 * slot as null. That way caption, digit and shard numbers always line up with their files, and
 * drawing skips the empty slots. ScoreParticle works out character advances from the digit widths,
 * and NumberAndTextParticle reuses its digit drawing before adding a caption after the number.
 */
#include "fx/ParticleKinds.h"

#include <cmath>

#include "data/Txt.h"
#include "fx/Path.h"
#include "platform/Files.h"
#include "platform/Graphics.h"

std::vector<plat::ImagePtr> TextParticle::captions;
std::vector<plat::ImagePtr> ScoreParticle::digits;
std::vector<plat::ImagePtr> PlateParticle::shards;

namespace {

// A missing caption or digit is simply not drawn, so it is loaded without the
// loader's complaint when the file is not there at all.
plat::ImagePtr loadQuietly(const std::string& path) {
  // A missing file gives null without a load attempt, and the caller still stores that null to
  // keep the indices aligned.
  if (!plat::fileExists(path)) return nullptr;
  plat::ImagePtr img = plat::loadImage(path, plat::kFilteredImage);
  if (img) img->midHandle();
  return img;
}

// Returns null for any index outside the table, so a bad caption or digit number draws nothing.
plat::ImagePtr at(const std::vector<plat::ImagePtr>& table, int k) {
  if (k < 0 || k >= static_cast<int>(table.size())) return nullptr;
  return table[k];
}

// Spacing of one character: its image width x digitSpacing x 0.65. A blank takes the
// width of a zero.
float advanceOf(int ch, float digitSpacing) {
  const plat::ImagePtr img = at(ScoreParticle::digits, ch < 0 ? 0 : ch);
  // For example, a 40-pixel digit at spacing 0.65 advances 40 × 0.65 × 0.65 = 16.9. If digit 0 is
  // missing, a blank advances 0.
  return img ? static_cast<float>(img->width()) * digitSpacing * 0.65f : 0.f;
}

}  // namespace

// --- text particle ------------------------------------------------------------

const std::vector<std::string>& TextParticle::captionFiles() {
  static const std::vector<std::string> files = {
      "/excellent.png", "/great.png", "/spectacular.png", "/terrific.png", "/go.png",
      "/level_complited.png", "/noMatch.png", "/ready.png", "/times_up.png", "/matched.png"};
  return files;
}

void TextParticle::setupCaptions() {
  captions.clear();
  // Caption index k comes from captionFiles()[k], in the folder "gfx/captions/" + lang.
  for (const auto& f : captionFiles()) captions.push_back(loadQuietly("gfx/captions/" + lang + f));
}

void TextParticle::update() {
  Particle::update();
  // The stretch stays at 1 until the first real update, so a delayed caption does not wobble
  // before it appears.
  if (!born()) return;
  p = lifePer;
  // The wobble dies out as p reaches 1. For example, at p = 0.1, px = 1 + 0.8 × sin(90°) × 0.9 =
  // 1.72 and py = 1 + 0.2 × cos(72°) × 0.9 ≈ 1.056.
  px = 1.f + 0.8f * fx::sinDeg(900.f * p) * (1.f - p);
  py = 1.f + 0.2f * fx::cosDeg(720.f * p) * (1.f - p);
}

void TextParticle::draw() {
  if (!started()) return;
  const plat::ImagePtr img = at(captions, n);
  if (!img) return;
  applyLook();
  plat::gfx().setScale(s * px, s * py);
  plat::gfx().drawImage(img, x, y, 0);
}

// --- score particle -----------------------------------------------------------

void ScoreParticle::setupDigits() {
  digits.clear();
  for (int d = 0; d <= 9; ++d)
    digits.push_back(loadQuietly("gfx/particles/cyfry/" + std::to_string(d) + ".png"));
  // The plus sign goes to index 10, which matches the 10 that tabFor gives for '+'.
  digits.push_back(loadQuietly("gfx/particles/cyfry/plus.png"));
}

std::vector<int> ScoreParticle::tabFor(const std::string& text) {
  std::vector<int> out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '+')
      out.push_back(10);
    else if (c >= '0' && c <= '9')
      out.push_back(c - '0');
    else
      out.push_back(-1);
  }
  return out;
}

float ScoreParticle::width() const {
  float w = 0;
  for (int ch : tab) w += advanceOf(ch, digitSpacing);
  return w;
}

float ScoreParticle::drawDigits(float advanceScale) const {
  auto& g = plat::gfx();
  // Starts half the unscaled width left of x. The advances below are multiplied by advanceScale,
  // which is 1 for ScoreParticle and s for NumberAndTextParticle.
  float cx = x - width() / 2.f;
  for (int ch : tab) {
    const float adv = advanceOf(ch, digitSpacing) * advanceScale;
    // The digit images are mid-handled, so each one is put in the middle of
    // its own slot; that keeps the whole number centred on x.
    if (ch >= 0) g.drawImage(at(digits, ch), cx + adv / 2.f, y, 0);
    cx += adv;
  }
  return cx;
}

void ScoreParticle::draw() {
  if (!started()) return;
  applyLook();
  plat::gfx().setScale(s * 0.65f, s * 0.65f);
  drawDigits(1.f);
}

void NumberAndTextParticle::draw() {
  if (!started()) return;
  applyLook();
  plat::gfx().setScale(s * 0.65f, s * 0.65f);
  // The caption goes 50×s pixels past the x where the last digit ended.
  const float end = drawDigits(s);
  plat::gfx().drawImage(at(TextParticle::captions, n), end + 50.f * s, y, 0);
}

// --- plate particle -----------------------------------------------------------

void PlateParticle::setupShards() {
  shards.clear();
  // Each tile image is cut into 36 cells of 7 × 7. Index 0 is tile2 and index 1 is tile3, matching
  // strength-1 in the generator.
  for (const char* path : {"gfx/tiles/tile2.png", "gfx/tiles/tile3.png"}) {
    plat::ImagePtr img;
    if (plat::fileExists(path)) img = plat::loadAnimImage(path, 7, 7, 0, 36, plat::kFilteredImage);
    if (img) img->midHandle();
    shards.push_back(img);
  }
}

void PlateParticle::draw() {
  if (!started()) return;
  const plat::ImagePtr img = at(shards, n);
  if (!img) return;
  applyLook();
  plat::gfx().setScale(s, s);
  plat::gfx().drawImage(img, x, y, frame);
}
