// The kept frame: drawing only the tiles that changed must give the same
// picture, frame after frame, as drawing everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/Backends.h"
#include "platform/Font.h"
#include "platform/Graphics.h"
#include "platform/GraphicsCore.h"

using namespace plat;

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A sheet with a soft round sprite in the middle and clear corners.
ImagePtr blob(int size, uint8_t r, uint8_t g, uint8_t b, int flags = kFilteredImage) {
  Pixmap pm(size, size);
  const float c = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
      uint8_t* p = pm.at(x, y);
      p[0] = r;
      p[1] = uint8_t(g ^ (x * 7));
      p[2] = b;
      p[3] = uint8_t(std::clamp(1.0f - d, 0.0f, 1.0f) * 255);
    }
  auto img = Image::fromPixmap(std::move(pm), flags);
  img->midHandle();
  return img;
}

ImagePtr gradient(int w, int h) {
  Pixmap pm(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = pm.at(x, y);
      p[0] = uint8_t(x);
      p[1] = uint8_t(y * 2);
      p[2] = uint8_t((x + y) / 3);
      p[3] = 255;
    }
  return Image::fromPixmap(std::move(pm), kFilteredImage);
}

class PartialRedraw : public ::testing::Test {
 protected:
  void SetUp() override {
    g = detail::createHeadlessGraphics(1024, 768);
    core = static_cast<detail::GraphicsCore*>(g.get());
    // Not a whole number of tiles, so the edge tiles are partial.
    ASSERT_TRUE(g->openDisplay(300, 200, false));
  }

  // Runs the scene for `frames` frames and returns each shown picture.
  std::vector<Pixmap> run(bool partial, int frames) {
    core->setPartialRedraw(partial);
    std::vector<Pixmap> shots;
    for (int f = 0; f < frames; ++f) {
      drawFrame(f);
      g->flip(0);
      shots.push_back(g->readBackBuffer());
      redrawn.push_back(g->lastFrameStats().redrawn);
    }
    return shots;
  }

  // A play screen in miniature: a cleared screen, an opaque background, a
  // still panel, sprites that move now and then, a spinning and scaled
  // one, additive glows, clipped text, and the awkward cases: pixels of an
  // image changing, a read in mid-frame, an image dropped right after it
  // was drawn, and a corner nothing paints over (which keeps what it had).
  void drawFrame(int f) {
    g->setViewport(0, 0, 300, 200);
    g->setClsColour(20, 30, 40);
    if (f % 9 != 4) {
      g->setViewport(0, 0, 300, 192);
      g->cls();
      g->setViewport(0, 0, 300, 200);
    } else {
      g->cls();
    }
    g->setBlend(Blend::Alpha);
    g->setAlpha(1);
    g->drawImage(background, 0, 0);
    g->drawImage(panel, 10, 10);
    // Moves every third frame: most frames change nothing here.
    const float step = float((f / 3) * 7);
    g->drawImage(ball, 40 + step, 60);
    g->drawImage(ball, 250, 30 + step * 0.5f);
    g->setScale(1.5f, 1.5f);
    g->setRotation(float(f * 11));
    g->drawImage(ball, 150, 100);
    g->setRotation(0);
    g->setScale(1, 1);
    g->setBlend(Blend::Additive);
    g->setAlpha(0.5f + 0.05f * float(f % 5));
    g->drawImage(glow, 200, 120);
    g->setAlpha(1);
    g->setBlend(Blend::Alpha);
    if (f == 6 || f == 10) {
      // Changed pixels of an image already on screen (the first change
      // moves it off its shared page, the second rewrites its own texture).
      changing->mutablePixmap().fill(uint8_t(40 * f), 200, 90, 255);
    }
    g->drawImage(changing, 120, 20);
    if (font) {
      g->setViewport(0, 0, 120, 200);
      g->setColour(255, 240, 100);
      g->drawText("Score " + std::to_string(1000 + (f / 4) * 50), 60, 160);
      g->setColour(255, 255, 255);
      g->setViewport(0, 0, 300, 200);
    }
    if (f == 7) {
      // A read in mid-frame, as the pause picture takes it.
      (void)g->grabImage(0, 0, 50, 50);
      g->drawImage(ball, 30, 170);
    }
    if (f == 8) {
      // Drawn, then let go before the frame is shown.
      ImagePtr brief = blob(40, 250, 40, 200);
      g->drawImage(brief, 90, 120);
    }
    // The bottom band is cleared on one frame in nine only: additive marks
    // there pile up frame after frame, and must pile up the same way.
    g->setBlend(Blend::Additive);
    g->setAlpha(0.1f);
    g->drawImage(glow, 280, 185);
    g->setAlpha(1);
    g->setBlend(Blend::Solid);
  }

  void makeScene() {
    background = gradient(300, 192);
    panel = blob(70, 90, 60, 30);
    ball = blob(24, 230, 120, 20);
    glow = blob(40, 60, 90, 200);
    changing = blob(30, 30, 200, 90, 0);
    font = ImageFont::load(kDejaVu, 14);
  }

  std::unique_ptr<Graphics> g;
  detail::GraphicsCore* core = nullptr;
  ImagePtr background, panel, ball, glow, changing;
  FontPtr font;
  std::vector<double> redrawn;
};

TEST_F(PartialRedraw, ShowsWhatAWholeRedrawShowsFrameByFrame) {
  constexpr int kFrames = 20;
  makeScene();
  const std::vector<Pixmap> whole = run(false, kFrames);
  // The same images again, as a new scene would have them.
  makeScene();
  redrawn.clear();
  // A fresh, black surface, as the first run had.
  ASSERT_TRUE(g->openDisplay(301, 200, false));
  ASSERT_TRUE(g->openDisplay(300, 200, false));
  const std::vector<Pixmap> partial = run(true, kFrames);
  for (int f = 0; f < kFrames; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    ASSERT_EQ(whole[f].width, partial[f].width);
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < whole[f].height; ++y)
      for (int x = 0; x < whole[f].width; ++x)
        if (std::memcmp(whole[f].at(x, y), partial[f].at(x, y), 4) != 0 && differing++ == 0) {
          firstX = x;
          firstY = y;
        }
    EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY;
  }
  // And it did save work: frames where nothing moved redraw little.
  int small = 0;
  for (double r : redrawn) small += r < 0.5;
  EXPECT_GE(small, kFrames / 3);
}

TEST_F(PartialRedraw, RedrawsOnlyTheTilesThatChanged) {
  ImagePtr back = gradient(300, 200);
  ImagePtr dot = blob(10, 255, 255, 255);
  auto frame = [&](float dotX) {
    g->setBlend(Blend::Alpha);
    g->drawImage(back, 0, 0);
    g->drawImage(dot, dotX, 30);
    g->flip(0);
    return g->lastFrameStats();
  };
  EXPECT_DOUBLE_EQ(frame(30).redrawn, 1.0);   // a new surface is drawn whole
  const FrameStats still = frame(30);
  EXPECT_EQ(still.redrawn, 0.0);
  EXPECT_EQ(still.draws, 0);
  EXPECT_EQ(still.batches, 2);   // what the frame holds is still counted
  // Moving inside the first tile redraws that tile alone.
  const FrameStats moved = frame(40);
  EXPECT_NEAR(moved.redrawn, 64.0 * 64.0 / (300 * 200), 1e-9);
  // Across a tile edge: the tile it left and the one it entered.
  EXPECT_NEAR(frame(70).redrawn, 2 * 64.0 * 64.0 / (300 * 200), 1e-9);
}

TEST_F(PartialRedraw, AnOpaqueLayerHidesWhatLiesUnderIt) {
  // A clear and a blended layer under an opaque full-screen image never
  // reach the backend.
  ImagePtr back = gradient(300, 200);
  ImagePtr ball = blob(30, 200, 0, 0);
  g->setClsColour(9, 9, 9);
  g->cls();
  g->setBlend(Blend::Alpha);
  g->drawImage(ball, 100, 100);
  g->setBlend(Blend::Solid);
  g->drawImage(back, 0, 0);
  g->flip(0);
  EXPECT_EQ(g->lastFrameStats().draws, 1);
  Pixmap shown = g->readBackBuffer();
  EXPECT_EQ(shown.at(100, 100)[0], back->pixmap().at(100, 100)[0]);
}

TEST_F(PartialRedraw, CanvasSizeKeepsThePictureAtThatSize) {
  g->setCanvasSize(200, 100);
  EXPECT_EQ(g->displayWidth(), 200);
  EXPECT_EQ(g->displayHeight(), 100);
  int x, y, w, h;
  g->canvasPlacement(x, y, w, h);
  // A 300 x 200 window holds it scaled by 1.5, bars above and below.
  EXPECT_EQ(x, 0);
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 150);
  EXPECT_EQ(y, 25);
  g->setClsColour(1, 2, 3);
  g->cls();
  g->flip(0);
  Pixmap shot = g->readBackBuffer();
  EXPECT_EQ(shot.width, 200);
  EXPECT_EQ(shot.height, 100);
  EXPECT_EQ(shot.at(199, 99)[2], 3);
  g->setCanvasSize(0, 0);
  EXPECT_EQ(g->displayWidth(), 300);
}

}  // namespace
