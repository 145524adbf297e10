// The real backend in a real window (Xvfb in CI): the OpenGL picture must
// match the software rasteriser, survive a flip and a mode change, and the
// event pump must translate SDL events into game input.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/Backends.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"

using namespace plat;

namespace {

constexpr int kW = 640, kH = 480;

// Uses the first of three font names found in the game's font folder, or else a fixed system path.
// If that file is missing too, the load can give null and the text part of drawScene is skipped.
std::string fontPath() {
  std::string game = std::string(WOOFMERE_GAME_DIR) + "/gfx/fonts/";
  for (const char* name : {"main.ttf", "Main.ttf", "font.ttf"})
    if (std::filesystem::exists(game + name)) return game + name;
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// Builds a filled w x h image from a fresh pixmap. flags can carry kFilteredImage to turn on
// bilinear sampling.
ImagePtr solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255, int flags = 0) {
  Pixmap pm(w, h);
  pm.fill(r, g, b, a);
  return Image::fromPixmap(std::move(pm), flags);
}

// Left half opaque red, right half transparent green: shows orientation
// under rotation and what the mask test keeps.
ImagePtr halves() {
  Pixmap pm(40, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      uint8_t* p = pm.at(x, y);
      p[0] = x < 20 ? 255 : 0;
      p[1] = x < 20 ? 0 : 255;
      p[2] = 0;
      // The right half's alpha of 60 is what the clear-end probe relies on: over the (40, 40, 60)
      // background it blends to about (31, 91, 46).
      p[3] = x < 20 ? 255 : 60;
    }
  return Image::fromPixmap(std::move(pm), 0);
}

// One-pixel black and white checks, filtered: sampled one texel to one
// pixel it must stay sharp; half a pixel off, bilinear sampling turns it
// grey. Catches the backend sampling the wrong way for a placement.
ImagePtr checks() {
  Pixmap pm(20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      // Even x+y gives white, so (0, 0) is white and (1, 0) is black. The aligned and turned
      // probes depend on this.
      const uint8_t v = (x + y) % 2 ? 0 : 255;
      uint8_t* p = pm.at(x, y);
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  return Image::fromPixmap(std::move(pm), kFilteredImage);
}

// One expected pixel: a label for failure messages, a position in virtual pixels, and the RGB the
// scene must produce there.
struct Probe {
  const char* what;
  int x, y;
  int r, g, b;
};

// The same scene for both backends; returns the pixels it promises.
std::vector<Probe> drawScene(Graphics& g, const FontPtr& font) {
  // Both backends get the same 640 x 480 virtual space and the same background. That makes (40,
  // 40, 60) the value for "nothing drawn here" probes.
  g.setVirtualResolution(kW, kH);
  g.setClsColour(40, 40, 60);
  g.cls();
  ImagePtr img = halves();
  g.setBlend(Blend::Solid);
  g.drawImage(solid(40, 40, 220, 30, 30), 20, 20);
  // The mask blend keeps the opaque red half and drops the half with alpha 60. That is why x 110
  // still shows the background.
  g.setBlend(Blend::Mask);
  g.drawImage(img, 80, 20);
  g.setBlend(Blend::Alpha);
  // Half alpha over the background: blue is 0.5*255 + 0.5*60 = 157.5, which rounds to 158, and red
  // and green are 0.5*40 = 20.
  g.setAlpha(0.5f);
  g.drawImage(solid(40, 40, 0, 0, 255), 140, 20);
  g.setAlpha(1);
  g.setBlend(Blend::Solid);
  // A solid dark red square is drawn first, so the additive grey on top gives 100+100 = 200 in red
  // and 100 in green and blue.
  g.setColour(100, 0, 0);
  g.drawRect(200, 20, 40, 40);
  g.setColour(255, 255, 255);
  g.setBlend(Blend::Additive);
  g.drawImage(solid(40, 40, 100, 100, 100), 200, 20);
  g.setBlend(Blend::Solid);
  // The colour is white again, so the solid rectangle is white and the shade blend yields the
  // image colour (128, 255, 0) unchanged.
  g.drawRect(260, 20, 40, 40);
  g.setBlend(Blend::Shade);
  g.drawImage(solid(40, 40, 128, 255, 0), 260, 20);

  g.setBlend(Blend::Alpha);
  // Turned a quarter, the 40 x 20 image spans x 340..359 and y 20..59. Red is in y 20..39 and the
  // clear half below it, so x 362 stays background.
  g.setRotation(90);
  g.drawImage(img, 360, 20);        // red on top, covering x 340..359
  g.setRotation(0);
  // Doubled, the image covers x 380..459 and y 20..59. Its red half ends at x 419, so (418, 58) is
  // still red.
  g.setScale(2, 2);
  g.drawImage(img, 380, 20);        // 80 x 40
  g.setScale(1, 1);
  g.setColour(255, 220, 0);
  g.drawOval(480, 20, 60, 40);
  g.setColour(255, 255, 255);
  g.drawLine(20, 100, 620, 100);

  ImagePtr check = checks();
  g.drawImage(check, 560, 20);
  // Placed half a pixel off, each screen pixel mixes a white and a black texel, which gives about
  // 128 grey.
  g.drawImage(check, 590.5f, 20);
  g.setRotation(90);
  // Turned at x 640, the 20 x 20 checks span x 620..639. (621, 20) lands on a white texel and
  // (621, 21) on a black one.
  g.drawImage(check, 640, 20);   // a quarter turn keeps texels whole
  g.setRotation(0);

  // The tinted, filtered, rotated bar has no probe. It shows only in the whole-frame comparison,
  // where its edges may round differently.
  g.setRotation(30);
  g.setColour(120, 200, 255);
  g.drawImage(solid(60, 20, 255, 255, 255, 255, kFilteredImage), 60, 160);
  g.setRotation(0);
  g.setColour(255, 255, 255);

  // The rectangle is much bigger than the viewport. Only the 100 x 50 window from (300, 150) may
  // turn green, so x 299 must stay background.
  g.setViewport(300, 150, 100, 50);
  g.setColour(0, 200, 0);
  g.drawRect(250, 120, 300, 200);   // clipped to the viewport
  g.setViewport(0, 0, kW, kH);
  g.setColour(255, 255, 255);

  if (font) {
    g.setFont(font);
    g.drawText("Woofmere: 1234 AV \xC3\xA9\xC3\xA8 \xCE\xA9", 20, 240);
    g.setScale(2, 2);
    g.drawText("Big", 20, 300);
    g.setScale(1, 1);
  }
  return {
      {"solid", 40, 40, 220, 30, 30},
      {"mask keeps opaque", 90, 30, 255, 0, 0},
      {"mask drops clear", 110, 30, 40, 40, 60},
      {"alpha half", 160, 40, 20, 20, 158},
      {"additive", 220, 40, 200, 100, 100},
      {"shade", 280, 40, 128, 255, 0},
      {"rotated red end", 350, 30, 255, 0, 0},
      {"rotated clear end", 350, 50, 31, 91, 46},
      {"outside rotation", 362, 30, 40, 40, 60},
      {"scaled red", 418, 58, 255, 0, 0},
      {"oval centre", 510, 40, 255, 220, 0},
      {"oval corner", 481, 21, 40, 40, 60},
      {"line", 300, 100, 255, 255, 255},
      {"viewport inside", 301, 151, 0, 200, 0},
      {"viewport outside", 299, 151, 40, 40, 60},
      {"aligned checks white", 560, 20, 255, 255, 255},
      {"aligned checks black", 561, 20, 0, 0, 0},
      {"half-pixel checks grey", 600, 30, 128, 128, 128},
      {"turned checks white", 621, 20, 255, 255, 255},
      {"turned checks black", 621, 21, 0, 0, 0},
  };
}

// Opens a real SDL window for each test. Without an X display every test is skipped instead of
// failing.
class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    g = detail::createSdlGraphics();
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->openDisplay(kW, kH, false));
    g->setTitle("Woofmere window test");
    font = ImageFont::load(fontPath(), 22);
  }
  void TearDown() override {
    // g is null when SetUp skipped or failed, so it is checked before the display is closed.
    if (g) g->closeDisplay();
    g.reset();
  }
  std::unique_ptr<Graphics> g;
  FontPtr font;
};

// Each channel may differ by the tolerance, and a failure is labelled with the probe's name.
void expectProbes(const Pixmap& pm, const std::vector<Probe>& probes, int tolerance) {
  for (const Probe& p : probes) {
    const uint8_t* c = pm.at(p.x, p.y);
    EXPECT_NEAR(c[0], p.r, tolerance) << p.what;
    EXPECT_NEAR(c[1], p.g, tolerance) << p.what;
    EXPECT_NEAR(c[2], p.b, tolerance) << p.what;
  }
}

TEST_F(Window, OpenGlPictureMatchesTheSoftwareRenderer) {
  ASSERT_EQ(g->displayWidth(), kW);
  ASSERT_EQ(g->displayHeight(), kH);
  std::vector<Probe> probes = drawScene(*g, font);
  Pixmap back = g->readBackBuffer();
  ASSERT_EQ(back.width, kW);
  expectProbes(back, probes, 3);
  g->flip(0);
  FrameStats stats = g->lastFrameStats();
  // More than twenty sprites in fewer batches shows the backend merges draws into shared batches.
  EXPECT_GT(stats.sprites, 20);
  EXPECT_LT(stats.batches, stats.sprites);

  // What a screenshot hook reads right after the flip is the shown picture.
  Pixmap shown = g->readBackBuffer();
  expectProbes(shown, probes, 3);
  const std::string out = std::string(WOOFMERE_OUT_DIR) + "/window-test.png";
  createFolder(WOOFMERE_OUT_DIR);
  EXPECT_TRUE(savePng(out, shown));

  // The software backend draws the same scene off screen, as the reference for the comparison
  // below.
  auto soft = detail::createHeadlessGraphics(1024, 768);
  ASSERT_TRUE(soft->openDisplay(kW, kH, false));
  drawScene(*soft, font);
  Pixmap ref = soft->readBackBuffer();
  savePng(std::string(WOOFMERE_OUT_DIR) + "/window-test-soft.png", ref);
  int differing = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const uint8_t *a = shown.at(x, y), *b = ref.at(x, y);
      // A pixel counts as different only when some channel is off by more than 8.
      if (std::abs(a[0] - b[0]) > 8 || std::abs(a[1] - b[1]) > 8 || std::abs(a[2] - b[2]) > 8)
        ++differing;
    }
  // Only edge pixels of rotated or filtered quads may round differently.
  EXPECT_LT(differing, kW * kH / 200) << differing << " pixels differ";
}

TEST_F(Window, ReopeningKeepsTexturesAndFollowsTheNewSize) {
  ImagePtr img = solid(16, 16, 0, 200, 0);
  g->drawImage(img, 0, 0);
  g->flip(0);
  // The first draw uploads the texture once. After the mode change the count must be 0, which
  // shows the texture survived reopening.
  EXPECT_EQ(g->lastFrameStats().uploads, 1);
  ASSERT_TRUE(g->openDisplay(800, 600, false));
  EXPECT_EQ(g->displayWidth(), 800);
  EXPECT_EQ(g->displayHeight(), 600);
  // A 400 x 300 virtual space on an 800 x 600 display doubles every coordinate.
  g->setVirtualResolution(400, 300);
  g->cls();
  g->drawImage(img, 10, 10);   // 32 x 32 real pixels at (20, 20)
  g->flip(0);
  EXPECT_EQ(g->lastFrameStats().uploads, 0);
  Pixmap pm = g->readBackBuffer();
  EXPECT_EQ(pm.width, 800);
  // 0x00C800FF is red 0, green 200, blue 0 and alpha 255. The 32-pixel square covers 20..51, so 52
  // lies outside it.
  EXPECT_EQ(pm.rgbaAt(21, 21), 0x00C800FFu);
  EXPECT_EQ(pm.rgbaAt(51, 51), 0x00C800FFu);
  EXPECT_EQ(pm.rgbaAt(52, 52), 0x000000FFu);
  int dw, dh;
  g->desktopSize(dw, dh);
  EXPECT_GE(dw, 800);
  EXPECT_GE(dh, 600);
}

// Images read from files and glyph atlases keep no pixels once uploaded:
// after the context went with every texture they are drawn again from the
// file and the face, the same as before.
TEST_F(Window, ALostContextDrawsTheSameAgain) {
  const std::string dir = std::string(WOOFMERE_OUT_DIR) + "/lost-context";
  createFolder(dir);
  Pixmap pm(30, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) {
      uint8_t* p = pm.at(x, y);
      // The colours change along both axes and the two halves differ in alpha, so any shift or
      // blend change after reloading alters the bytes.
      p[0] = uint8_t(x * 8);
      p[1] = uint8_t(y * 12);
      p[2] = 90;
      p[3] = uint8_t(x < 15 ? 255 : 120);
    }
  ASSERT_TRUE(savePng(dir + "/picture.png", pm));
  ImagePtr picture = loadImage(dir + "/picture.png");
  FontPtr small = ImageFont::load(fontPath(), 13);
  ASSERT_TRUE(picture && small && font);
  auto scene = [&] {
    g->setClsColour(20, 30, 40);
    g->cls();
    g->setBlend(Blend::Alpha);
    g->drawImage(picture, 10, 10);
    g->setScale(1.5f, 1.5f);
    g->drawImage(picture, 60.5f, 10);
    g->setFont(font);
    g->setColour(255, 200, 80);
    g->drawText("Fetch! \xC3\xA9", 10, 60);
    g->setFont(small);
    g->drawText("Sit, stay", 10, 120);
    g->setScale(1, 1);
    g->setColour(255, 255, 255);
    // The crop keeps the drawn area and is read before the flip.
    Pixmap shot = g->readBackBuffer().crop(0, 0, 200, 160);
    g->flip(0);
    return shot;
  };
  const Pixmap before = scene();
  // The picture and the atlas report no kept pixels, so after the reopen they can only be rebuilt
  // from the file and the font face.
  EXPECT_FALSE(picture->holdsPixels());
  EXPECT_FALSE(font->atlas()->holdsPixels());
  g->closeDisplay();
  ASSERT_TRUE(g->openDisplay(kW, kH, false));
  const Pixmap after = scene();
  // The rebuilt frame must match the first frame byte for byte, and the upload count shows
  // textures really were sent again.
  EXPECT_EQ(after.rgba, before.rgba);
  EXPECT_GT(g->lastFrameStats().uploads, 0);
}

TEST_F(Window, PacedFlipWaitsForTheTickWithoutBursting) {
  // The first flip sets the pace clock, so the twelve timed flips each wait one tick.
  g->flip(-1);   // anchor
  const uint32_t start = SDL_GetTicks();
  for (int i = 0; i < 12; ++i) {
    g->cls();
    g->flip(-1);
  }
  const uint32_t elapsed = SDL_GetTicks() - start;
  // Twelve ticks at 60 Hz take 200 ms. The 5 ms allowance covers timer rounding, and the upper
  // bound rules out flips that return at once in a burst.
  EXPECT_GE(elapsed, 12 * 1000 / 60 - 5);
  EXPECT_LT(elapsed, 12 * 1000 / 60 + 400);   // generous: shared CI machine
}

// Each case builds one raw SDL event and then checks the game input state after it has been
// pumped.
struct EventCase {
  const char* what;
  std::function<void(SDL_Event&)> make;
  std::function<bool()> check;
};

TEST_F(Window, EventPumpTranslatesSdlEvents) {
  // With 320 x 240 virtual units on a 640 x 480 window, window position (100, 60) must arrive as
  // (50, 30).
  g->setVirtualResolution(320, 240);   // half the window
  input().reset();
  input().clearCloseRequest();
  Uint32 winId = 0;
  // Our own window is the one with the focus flags or the first one.
  for (Uint32 id = 1; id < 16 && !winId; ++id)
    if (SDL_GetWindowFromID(id)) winId = id;
  const EventCase cases[] = {
      {"motion in virtual units",
       [&](SDL_Event& e) {
         e.type = SDL_MOUSEMOTION;
         e.motion.windowID = winId;
         e.motion.x = 100;
         e.motion.y = 60;
       },
       [] { return input().mouseX() == 50 && input().mouseY() == 30; }},
      {"right button",
       [&](SDL_Event& e) {
         e.type = SDL_MOUSEBUTTONDOWN;
         e.button.windowID = winId;
         e.button.button = SDL_BUTTON_RIGHT;
         e.button.x = 20;
         e.button.y = 20;
       },
       [] { return input().mouseDown(MOUSE_RIGHT) && input().mouseHit(MOUSE_RIGHT) == 1; }},
      {"wheel",
       [](SDL_Event& e) {
         e.type = SDL_MOUSEWHEEL;
         e.wheel.y = 2;
         e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
       },
       [] { return input().mouseWheel() == 2; }},
      {"key",
       [](SDL_Event& e) {
         e.type = SDL_KEYDOWN;
         e.key.keysym.sym = SDLK_p;
         e.key.keysym.scancode = SDL_SCANCODE_P;
       },
       [] { return input().keyHit(KEY_P) == 1 && input().keyDown(KEY_P); }},
      {"escape",
       [](SDL_Event& e) {
         e.type = SDL_KEYDOWN;
         e.key.keysym.sym = SDLK_ESCAPE;
       },
       [] { return input().keyHit(KEY_ESCAPE) == 1; }},
      {"text",
       [](SDL_Event& e) {
         e.type = SDL_TEXTINPUT;
         std::strcpy(e.text.text, "\xC3\xA9");
       },
       [] {
         char32_t c;
         // getChar can still hold escape characters from the earlier key cases, so these are
         // skipped before the typed character is compared.
         while ((c = input().getChar()) == KEY_ESCAPE) {
         }
         return c == U'\u00e9';
       }},
      {"focus lost suspends",
       [&](SDL_Event& e) {
         e.type = SDL_WINDOWEVENT;
         e.window.windowID = winId;
         e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
       },
       [] { return input().suspended() && !input().keyDown(KEY_P); }},
      {"focus gained resumes",
       [&](SDL_Event& e) {
         e.type = SDL_WINDOWEVENT;
         e.window.windowID = winId;
         e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
       },
       [] { return !input().suspended(); }},
      {"quit", [](SDL_Event& e) { e.type = SDL_QUIT; },
       [] { return input().closeRequested(); }},
  };
  // The queue is drained before each push, so real window events cannot be mixed up with the
  // made-up one.
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.what);
    detail::pumpSdlEvents();   // drain whatever the window system sent
    // P is held down first, so the focus-lost check can see that losing focus also releases held
    // keys.
    if (std::string(c.what) == "focus lost suspends") input().pressKey(KEY_P);
    SDL_Event e;
    SDL_zero(e);
    c.make(e);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    detail::pumpSdlEvents();
    EXPECT_TRUE(c.check());
  }
  // Input, the close request and the suspension are cleared so later tests start from a neutral
  // state.
  input().reset();
  input().clearCloseRequest();
  input().setSuspended(false);
}

}  // namespace
