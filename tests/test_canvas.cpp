/*
 * Drives the canvas layer on a headless 1920 x 1080 desktop, with the platform started in SetUp
 * and shut down in TearDown so each test starts fresh. Each test opens a display, then calls
 * setVirtualCanvas. It then checks scale and offsets in canvas::state(), pixels read from the back
 * buffer, and the mouse, origin and viewport conversions into canvas units.
 */
#include <gtest/gtest.h>

#include "core/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"

namespace {

struct CanvasTest : ::testing::Test {
  void SetUp() override {
    plat::PlatformConfig cfg;
    cfg.headless = true;
    cfg.headlessDesktopW = 1920;
    cfg.headlessDesktopH = 1080;
    ASSERT_TRUE(plat::init(cfg));
  }
  void TearDown() override { plat::shutdown(); }
};

}  // namespace

TEST_F(CanvasTest, WideScreenIsLetterboxedWithBarsInTheBorderColour) {
  auto& g = plat::gfx();
  ASSERT_TRUE(g.openDisplay(1920, 1080, true));
  setBorderColour(30, 60, 90);
  g.setClsColour(200, 10, 10);
  setVirtualCanvas(1024, 768, 3);
  const auto& s = canvas::state();
  // 1080 / 768 = 1.40625, so the canvas is 1024 * 1.40625 = 1440 real pixels wide. That leaves
  // (1920 - 1440) / 2 = 240 on each side. canvasOffsetX is in canvas units, so it is multiplied by
  // scale.
  EXPECT_FLOAT_EQ(s.scale, 1.40625f);
  EXPECT_NEAR(s.canvasOffsetX * s.scale, 240.0f, 1e-3);  // bars of 240 real pixels
  EXPECT_FLOAT_EQ(s.canvasOffsetY, 0.0f);
  // The virtual width spans the whole display in canvas units: 1920 / 1.40625 ≈ 1365.33.
  EXPECT_NEAR(g.virtualWidth(), 1920 / 1.40625f, 1e-3);

  g.flip(0);
  endCanvasFrame();
  plat::Pixmap fb = g.readBackBuffer();
  ASSERT_EQ(fb.width, 1920);
  // Bars run 0..239 and 1680..1919 and show the border colour 30, 60, 90 as RGBA bytes. The canvas
  // shows the clear colour 200, 10, 10. Pixels at 239..241 and 1678..1681 sit at the edges and are
  // not sampled.
  for (int x : {0, 120, 238, 1682, 1919}) EXPECT_EQ(fb.rgbaAt(x, 540), 0x1E3C5AFFu) << "bar at x=" << x;
  for (int x : {242, 960, 1677}) EXPECT_EQ(fb.rgbaAt(x, 540), 0xC80A0AFFu) << "canvas at x=" << x;

  // Drawing at canvas (0, 0) lands on the first real pixel after the bar.
  g.setBlend(plat::Blend::Solid);
  g.setColour(0, 255, 0);
  g.setAlpha(1);
  g.drawRect(0, 0, 10, 10);
  fb = g.readBackBuffer();
  // Canvas x 0 lands at real pixel 240, and 10 canvas units span about 14 real pixels, so 245 is
  // inside the rectangle while 236 lies in the bar.
  EXPECT_EQ(fb.rgbaAt(245, 5), 0x00FF00FFu);
  EXPECT_NE(fb.rgbaAt(236, 5), 0x00FF00FFu) << "the viewport clips the bar";
}

TEST_F(CanvasTest, MouseIsReportedInCanvasUnits) {
  auto& g = plat::gfx();
  ASSERT_TRUE(g.openDisplay(1920, 1080, true));
  setVirtualCanvas(1024, 768, 3);
  const float s = canvas::state().scale;
  struct Case {
    float realX, realY, canvasX, canvasY;
  };
  for (const Case& c : {Case{960, 540, 512, 384}, Case{240, 0, 0, 0}, Case{0, 0, -170.6667f, 0},
                        Case{1680, 1080, 1024, 768}}) {
    // moveMouse takes virtual units, so real pixels are divided by scale. Real x 0 sits 240 pixels
    // into the bar: -240 / 1.40625 ≈ -170.67 canvas units.
    plat::input().moveMouse(c.realX / s, c.realY / s);
    EXPECT_NEAR(canvasMouseX(), c.canvasX, 1e-2);
    EXPECT_NEAR(canvasMouseY(), c.canvasY, 1e-2);
  }
  moveCanvasMouse(100, 200);
  EXPECT_NEAR(canvasMouseX(), 100, 1e-3);
  EXPECT_NEAR(canvasMouseY(), 200, 1e-3);
}

TEST_F(CanvasTest, OriginAndViewportAreTranslatedAndClipped) {
  auto& g = plat::gfx();
  ASSERT_TRUE(g.openDisplay(1920, 1080, true));
  setVirtualCanvas(1024, 768, 3);
  setCanvasOrigin(10, 20);
  float ox, oy;
  getCanvasOrigin(ox, oy);
  EXPECT_NEAR(ox, 10, 1e-3);
  EXPECT_NEAR(oy, 20, 1e-3);
  // x -50 clips to 0 and the width to the canvas's 1024. y 700 with height 500 clips to 768 - 700
  // = 68.
  setCanvasViewport(-50, 700, 2000, 500);  // clipped to the canvas
  float x, y, w, h;
  getCanvasViewport(x, y, w, h);
  EXPECT_NEAR(x, 0, 1.0);
  EXPECT_NEAR(y, 700, 1.0);
  EXPECT_NEAR(w, 1024, 1.0);
  EXPECT_NEAR(h, 68, 1.0);
}

TEST_F(CanvasTest, ModesWholeScaleAndPlain) {
  auto& g = plat::gfx();
  ASSERT_TRUE(g.openDisplay(1920, 1080, true));
  // With kWholeScale the scale drops to the largest whole number that fits, here 1. That centres
  // the canvas at (1920 - 1024) / 2 = 448 and (1080 - 768) / 2 = 156.
  setVirtualCanvas(1024, 768, 3 | canvas::kWholeScale);
  EXPECT_FLOAT_EQ(canvas::state().scale, 1.0f);
  EXPECT_FLOAT_EQ(canvas::state().canvasOffsetX, 448.0f);
  EXPECT_FLOAT_EQ(canvas::state().canvasOffsetY, 156.0f);
  setVirtualCanvas(1024, 768, 1);  // 1 keeps the previous mode
  EXPECT_EQ(canvas::state().canvasMode, 3 | canvas::kWholeScale);
  // Mode 0 puts no offset in front of the canvas, and the virtual width is the canvas width
  // itself.
  setVirtualCanvas(800, 600, 0);
  EXPECT_FLOAT_EQ(canvas::state().canvasOffsetX, 0.0f);
  EXPECT_FLOAT_EQ(g.virtualWidth(), 800.0f);
  // A window the exact size of the canvas: no bars at all.
  ASSERT_TRUE(g.openDisplay(1024, 768, false));
  setVirtualCanvas(1024, 768, 3);
  EXPECT_FLOAT_EQ(canvas::state().scale, 1.0f);
  EXPECT_FLOAT_EQ(canvas::state().canvasOffsetX, 0.0f);
}
