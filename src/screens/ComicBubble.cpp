/*
 * Loads the shared bubble art once into a lasting instance and draws bubbles from it. drawComicBox
 * frames any rectangle with nine pieces. measure places the text and must run again after box or
 * text change. update eases alpha toward targetAlpha, and draw multiplies it by the picture's
 * alpha before drawing box, text and tail.
 */
#include "screens/ComicBubble.h"

#include "core/FrameClock.h"
#include "core/ImageLoad.h"
#include "gui/Font.h"
#include "gui/Text.h"
#include "platform/Graphics.h"

namespace {

constexpr float kFadeStep = 0.05f;

// Each piece's handle puts it outside the box: the corners and edges frame
// the rectangle instead of eating into the text area.
enum class Anchor { BottomRight, BottomLeft, TopRight, TopLeft };

struct Piece {
  const char* file;
  Anchor anchor;
};

// Indexed like ComicArt::frame: a top-left corner anchored at its bottom-right pixel ends exactly
// at the box's top-left corner, and so on round the frame.
constexpr Piece kPieces[9] = {
    {"lewo-gora.png", Anchor::BottomRight}, {"gora.png", Anchor::BottomLeft}, {"prawo-gora.png", Anchor::BottomLeft},
    {"lewo.png", Anchor::TopRight},         {"srodek.png", Anchor::TopLeft},  {"prawo.png", Anchor::TopLeft},
    {"lewo-Dol.png", Anchor::TopRight},     {"dol.png", Anchor::TopLeft},     {"prawo-dol.png", Anchor::TopLeft},
};

void placeHandle(plat::Image& img, Anchor a) {
  // Width minus one puts the handle on the last pixel, not just past it.
  const float right = float(img.width() - 1), bottom = float(img.height() - 1);
  switch (a) {
    case Anchor::BottomRight: img.setHandle(right, bottom); break;
    case Anchor::BottomLeft: img.setHandle(0, bottom); break;
    case Anchor::TopRight: img.setHandle(right, 0); break;
    case Anchor::TopLeft: img.setHandle(0, 0); break;
  }
}

void drawStretched(const plat::ImagePtr& img, float x, float y, float w, float h) {
  if (!img || img->width() <= 0 || img->height() <= 0) return;
  auto& g = plat::gfx();
  // The scale turns the picture's own size into w by h; a size of zero or less leaves that axis
  // unscaled. The scale stays set, so the caller resets it.
  g.setScale(w > 0 ? w / float(img->width()) : 1, h > 0 ? h / float(img->height()) : 1);
  g.drawImage(img, x, y);
}

}  // namespace

void ComicArt::load() {
  for (size_t i = 0; i < frame.size(); ++i) {
    frame[i] = loadImageSafe(std::string("gfx/story/comic/") + kPieces[i].file);
    if (frame[i]) placeHandle(*frame[i], kPieces[i].anchor);
  }
  tails[0] = loadImageSafe("gfx/story/comic/dziubek-1.png");
  tails[1] = loadImageSafe("gfx/story/comic/dziubek-2.png");
  font = FontCache::get("gfx/fonts/Bookman.ttf", 16);
  smallFont = FontCache::get("gfx/fonts/Bookman.ttf", 12);
}

ComicArt& comicArt() {
  // Allocated and never freed, so it is never destroyed during static teardown while a bubble
  // might still draw.
  static ComicArt* art = new ComicArt();  // lives for the whole run
  return *art;
}

void drawComicBox(float x, float y, float w, float h, float alpha) {
  auto& g = plat::gfx();
  const auto& f = comicArt().frame;
  g.setAlpha(alpha);
  g.setScale(1, 1);
  // Corners are drawn at scale 1 on the four box corners, edges are stretched only along the box,
  // and the middle is stretched over all of it.
  g.drawImage(f[0], x, y);
  g.drawImage(f[2], x + w, y);
  g.drawImage(f[6], x, y + h);
  g.drawImage(f[8], x + w, y + h);
  if (f[1]) drawStretched(f[1], x, y, w, float(f[1]->height()));
  if (f[7]) drawStretched(f[7], x, y + h, w, float(f[7]->height()));
  if (f[3]) drawStretched(f[3], x, y, float(f[3]->width()), h);
  if (f[5]) drawStretched(f[5], x + w, y, float(f[5]->width()), h);
  drawStretched(f[4], x, y, w, h);
  g.setScale(1, 1);
}

void ComicBubble::measure() {
  const int height = layoutTextBox(text, 0, 0, box.w, "left", comicArt().font, 0).height;
  textX = box.x;
  // A box at y 100 and 80 high holding 40 pixels of text gives textY = 100 + 40 - 20 = 120.
  textY = box.y + box.h / 2 - float(height) / 2;
  textWidth = box.w;
}

void ComicBubble::update() { alpha = easeToward(alpha, targetAlpha, kFadeStep * delta); }

void ComicBubble::draw(float pictureAlpha) const {
  // The bubbles of a picture fading in or out go with it.
  const float a = alpha * pictureAlpha;
  // Nothing is drawn when either the bubble or its picture has faded out.
  if (a <= 0) return;
  auto& g = plat::gfx();
  g.setColour(255, 255, 255);
  drawComicBox(box.x, box.y, box.w, box.h, a);
  const ComicArt& art = comicArt();
  g.setColour(0, 0, 0);
  g.setAlpha(a);
  drawTextBox(text, int(textX), int(textY), textWidth, "center", 0, smallFont ? art.smallFont : art.font, 0);
  // A kind out of range or without a loaded tail draws none; the scale goes back to 1 after the
  // tail.
  if (kind >= 0 && size_t(kind) < art.tails.size() && art.tails[size_t(kind)]) {
    g.setColour(255, 255, 255);
    g.setScale(tailScaleX, tailScaleY);
    g.drawImage(art.tails[size_t(kind)], tailX, tailY);
    g.setScale(1, 1);
  }
}
