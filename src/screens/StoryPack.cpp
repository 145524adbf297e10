/*
 * Builds a StoryPack from a story data file and steps through it. loadStory reads each picture's
 * image and its bubbles into the deque. firstPart takes the next picture from the front, and
 * nextPart shows the next bubble or moves on to the next picture. Each StoryPicture eases its
 * alpha toward targetAlpha on update and draws its bubbles with that alpha. previous keeps the
 * picture before drawn beneath the current one.
 */
#include "screens/StoryPack.h"

#include "core/FrameClock.h"
#include "core/ImageLoad.h"
#include "data/DataFile.h"
#include "data/Txt.h"
#include "platform/Files.h"
#include "platform/Graphics.h"

namespace {

constexpr float kFadeStep = 0.05f;

// Reads the value as a float and truncates it to an int.
int number(const DataFile& f, const std::string& key, int index = 0) { return int(f.getFloat(key, index)); }

ComicBubble readBubble(const DataFile& f, const std::string& key, const TextFile& lines) {
  ComicBubble b;
  // The key's value is a line number in the text file, not the text itself.
  b.text = txtLine(lines, number(f, key + "text"));
  b.kind = number(f, key + "typKomiksu");
  b.box.x = float(f.getFloat(key + "dim", 0));
  b.box.y = float(f.getFloat(key + "dim", 1));
  b.box.w = float(f.getFloat(key + "dim", 2));
  b.box.h = float(f.getFloat(key + "dim", 3));
  // Called once all four dim values are set.
  b.box.update();
  b.tailX = float(f.getFloat(key + "dziubek", 0));
  b.tailY = float(f.getFloat(key + "dziubek", 1));
  b.tailScaleX = float(f.getFloat(key + "dziubek", 2));
  b.tailScaleY = float(f.getFloat(key + "dziubek", 3));
  b.smallFont = number(f, key + "font");
  // Measured last, after the text and the font choice are known.
  b.measure();
  return b;
}

}  // namespace

// Every shown bubble is set to fade out, so at most one is fading in. With three bubbles, calls
// one to three show bubbles 0, 1 and 2, and the fourth returns true with all of them fading.
bool StoryPicture::nextText() {
  for (auto& b : bubbles)
    if (b.targetAlpha > 0) b.targetAlpha = 0;
  if (nextBubble >= bubbles.size()) return true;
  bubbles[nextBubble++].targetAlpha = 1;
  return false;
}

void StoryPicture::update() {
  alpha = easeToward(alpha, targetAlpha, kFadeStep * delta);
  for (auto& b : bubbles) b.update();
}

void StoryPicture::draw() const {
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  g.setScale(1, 1);
  g.setBlend(plat::Blend::Alpha);
  g.setRotation(0);
  g.setAlpha(alpha);
  // The image is centred on the point (512, 384).
  if (img) g.drawImage(img, float(512 - img->width() / 2), float(384 - img->height() / 2));
  for (const auto& b : bubbles) b.draw(alpha);
}

void StoryPack::firstPart() {
  // The outgoing picture keeps its alpha and stays drawn under the new one.
  previous = current;
  current = nullptr;
  if (pictures.empty()) {
    over = true;
    return;
  }
  current = pictures.front();
  pictures.pop_front();
  current->targetAlpha = 1;
  current->alpha = 0;
  // The bubble index is reset and the first bubble is shown at once, so the first click moves to
  // the second bubble.
  current->nextBubble = 0;
  current->nextText();
}

void StoryPack::nextPart() {
  if (!current) {
    over = true;
    return;
  }
  // Bubbles still to come: stay on this picture.
  if (!current->nextText()) return;
  if (pictures.empty()) {
    over = true;
    return;
  }
  // The old picture stays drawn at full strength under the new one.
  firstPart();
}

void StoryPack::update() {
  if (previous) previous->update();
  if (current) current->update();
}

void StoryPack::draw() const {
  if (previous) previous->draw();
  if (current) current->draw();
}

StoryPack loadStory(const std::string& path) {
  StoryPack pack;
  if (!plat::fileExists(path)) return pack;
  auto f = loadDataFile(path);
  pack.atEnd = f->getString("story::atEnd");
  const TextFile lines = loadTxt("txt/story-comic.txt");
  const int count = number(*f, "story::i");
  // The story files are ours, but a stray huge count must not allocate the
  // machine away: past the last picture the file names nothing anyway.
  for (int p = 1; p <= count && p <= 1000; ++p) {
    const std::string key = "story::story" + std::to_string(p) + "::";
    const std::string gfx = f->getString(key + "gfx");
    // The first picture with neither an image nor a text count ends the list, even when count is
    // larger.
    if (gfx.empty() && f->getString(key + "texts").empty()) break;
    auto picture = std::make_shared<StoryPicture>();
    if (!gfx.empty()) {
      // Pure green in a picture is see-through, as the comics were drawn.
      plat::setMaskColour(0, 255, 0);
      picture->img = loadImageSafe(gfx, plat::kFilteredImage | plat::kMaskedImage);
      // Back to black once the image is loaded, so later loads are not masked on green.
      plat::setMaskColour(0, 0, 0);
    }
    const int texts = number(*f, key + "texts");
    // Bubbles are numbered from 1 in the file and capped at 1000 like the pictures.
    for (int t = 1; t <= texts && t <= 1000; ++t)
      picture->bubbles.push_back(readBubble(*f, key + "txt" + std::to_string(t) + "::", lines));
    pack.pictures.push_back(std::move(picture));
  }
  return pack;
}
