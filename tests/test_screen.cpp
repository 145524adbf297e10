/*
 * Checks the screen layer's building blocks: the alpha and veil fades, the frame timer, the
 * ping-pong counter, the quit keys, the pause picture, image loading, the mouse and the screen
 * runner. The arithmetic tests set the global delta to 1, so that each update counts as one
 * nominal frame. The rest run under HeadlessFixture, which opens a headless 1024x768 display and
 * starts the fake clock, so that time moves only when a test advances it. The runner test uses
 * LoggingScreen, whose shared log records the order of the runner's calls.
 */
#include <gtest/gtest.h>

#include "core/Canvas.h"
#include "screens/Screen.h"
#include "screens/ScreenRunner.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"

TEST(ScreenFades, AlphaAndVeilStopExactlyAtTheirTargets) {
  struct Case {
    float from, to, expected;
  };
  delta = 1;
  // With delta 1 one update moves 0.05 toward the target, so 0.5 becomes 0.55 or 0.45. A step from
  // 0.98 or 0.02 would pass 1 or 0 and must stop on it, and 1 toward 1 must not move.
  for (const Case& c : {Case{0.98f, 1, 1}, Case{0.02f, 0, 0}, Case{0.5f, 1, 0.55f}, Case{0.5f, 0, 0.45f}, Case{1, 1, 1}}) {
    Screen s;
    s.alpha = c.from;
    s.dAlpha = c.to;
    s.updateAlpha();
    EXPECT_FLOAT_EQ(s.alpha, c.expected) << c.from << " -> " << c.to;
    // The veil uses its own fields, so the same cases are run again on fade and dFade.
    s.fade = c.from;
    s.dFade = c.to;
    s.updateFade();
    EXPECT_FLOAT_EQ(s.fade, c.expected);
  }
}

TEST(FrameTimer, DeltaFollowsTheElapsedTimeAndFpsCountsWholeSeconds) {
  // The fake clock starts at 10000 ms and moves only through advanceFakeClock.
  plat::useFakeClock(10000);
  FrameTimer* t = FrameTimer::create(60);
  t->update();  // sets the reference time
  EXPECT_EQ(t->framesPerSecond(), 0);
  plat::advanceFakeClock(50);
  t->update();
  // One frame at 60 fps lasts 1000 / 60 = 16.67 ms, so a 50 ms frame gives a delta of 50 / 16.67 =
  // 3.
  EXPECT_FLOAT_EQ(t->currentDelta(), 3.0f) << "a 50 ms frame at 60 fps";
  for (int i = 0; i < 55; ++i) {  // 50 + 55 x 16.7 ms: still under a second
    plat::advanceFakeClock(1000.0 / 60.0);
    t->update();
  }
  EXPECT_EQ(t->framesPerSecond(), 0) << "no whole second has passed yet";
  // Five more frames bring the total to 50 + 60 x 16.67 = 1050 ms, which is past the first whole
  // second, so a count now exists.
  plat::advanceFakeClock(1000.0 / 60.0 * 5);
  t->update();
  EXPECT_GE(t->framesPerSecond(), 55);
  EXPECT_LE(t->framesPerSecond(), 60);
  // Each timer from create is registered in timers(). destroy takes it out of that list, but the
  // test still deletes the object itself.
  auto& list = FrameTimer::timers();
  EXPECT_NE(std::find(list.begin(), list.end(), t), list.end());
  t->destroy();
  EXPECT_EQ(std::find(list.begin(), list.end(), t), list.end());
  delete t;
}

TEST(Counter, PingPongRunsTwentyFramesEachWay) {
  delta = 1;
  // With delta 1 the counter needs twenty updates to get from 0 to 1.
  auto c = EasedCounter::createCounter(0, 1, 1);
  for (int i = 0; i < 19; ++i) c->update();
  EXPECT_LT(c->v, 1.0f);
  c->update();
  EXPECT_FLOAT_EQ(c->v, 1.0f);
  EXPECT_FLOAT_EQ(c->dv, 0.0f) << "the target flips at the end";
  EXPECT_NEAR(c->perSin, 1.0f, 1e-5);  // sin(90 degrees)
  // After the flip, twenty more updates bring v back to 0.
  for (int i = 0; i < 20; ++i) c->update();
  EXPECT_NEAR(c->v, 0.0f, 1e-5);
  // Only the size of the speed is kept, so a negative speed is stored as 0.2.
  c->setSpeed(-0.2f);
  EXPECT_FLOAT_EQ(c->vSpeed, 0.2f);
}

namespace {
// Each test gets a fresh headless display and canvas, and the fake clock at 1000 ms. Input is
// reset and any close request is cleared, so no keys or close requests carry over from the test
// before.
struct HeadlessFixture : ::testing::Test {
  void SetUp() override {
    plat::PlatformConfig cfg;
    cfg.headless = true;
    ASSERT_TRUE(plat::init(cfg));
    ASSERT_TRUE(plat::gfx().openDisplay(1024, 768, false));
    setVirtualCanvas(1024, 768, 3);
    plat::useFakeClock(1000);
    plat::input().reset();
    plat::input().clearCloseRequest();
  }
  void TearDown() override { plat::shutdown(); }
};
}  // namespace

TEST_F(HeadlessFixture, QuitKeysEndTheGameOnlyWhereTheyShould) {
  auto& in = plat::input();
  // Escape without cheats: the screen may use it, the game goes on.
  in.pressKey(plat::KEY_ESCAPE);
  EXPECT_NO_THROW(standardUpdate(0));
  // standardUpdate leaves the Escape hit in place, so the screen still sees it.
  EXPECT_EQ(in.keyHit(plat::KEY_ESCAPE), 1) << "the hit is left for the screen";
  // Alt+F4 always ends it, and so does the close button.
  in.pressKey(plat::KEY_LALT);
  in.pressKey(plat::KEY_F4);
  EXPECT_THROW(standardUpdate(0), QuitGame);
  // The keys are cleared first, so the close-button check does not pass just because Alt+F4 is
  // still held.
  in.reset();
  in.requestClose();
  EXPECT_THROW(standardUpdate(0), QuitGame);
  in.clearCloseRequest();
  in.pressKey(plat::KEY_F4);  // F4 alone is nothing
  EXPECT_NO_THROW(standardUpdate(0));
}

// While the input is suspended, flipScreen keeps drawing pause frames. The hook ends the pause on
// the third frame and keeps a copy of that picture.
TEST_F(HeadlessFixture, PauseDarkensTheLastFrameUntilTheFocusReturns) {
  auto& g = plat::gfx();
  auto& in = plat::input();
  in.setSuspended(true);
  g.setClsColour(0, 0, 0);
  g.setBlend(plat::Blend::Solid);
  g.setColour(200, 200, 200);
  g.setAlpha(1);
  // The whole display is filled with grey 200, so the blend can be checked at any point.
  g.drawRect(0, 0, 1024, 768);
  int frames = 0;
  plat::Pixmap paused;
  plat::setFrameHook([&] {
    if (++frames == 3) {
      paused = g.readBackBuffer();
      in.setSuspended(false);
    }
  });
  flipScreen(0);
  plat::setFrameHook(nullptr);
  EXPECT_GE(frames, 3) << "the pause picture runs frames of its own";
  ASSERT_FALSE(paused.empty());
  // The frame is still there, half under the cocoa veil (58, 38, 21).
  const uint8_t* p = paused.at(20, 700);
  // At half strength each channel is the mean of the frame and the veil: (200 + 58) / 2 = 129, and
  // (200 + 21) / 2 = 110.
  EXPECT_NEAR(p[0], (200 + 58) / 2, 3);
  EXPECT_NEAR(p[2], (200 + 21) / 2, 3);
  EXPECT_FALSE(in.suspended());
}

TEST_F(HeadlessFixture, MissingImageIsReportedAndDrawsNothing) {
  testing::internal::CaptureStdout();
  auto img = loadImageSafe("gfx/does/not/exist.png");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(img, nullptr);
  // loadImageSafe reports a missing file on stdout and returns null instead of failing.
  EXPECT_NE(out.find("Couldn't load image file: gfx/does/not/exist.png - program will probably crash!"),
            std::string::npos);
  plat::gfx().drawImage(img, 10, 10);  // a no-op, not a crash
}

TEST_F(HeadlessFixture, MouseClickVersusHold) {
  Mouse m;
  auto& in = plat::input();
  // A short press: no click while held, one click on release.
  in.pressMouse(plat::MOUSE_LEFT);
  m.updateSpec();
  EXPECT_EQ(m.leftPressed, 0);
  EXPECT_EQ(m.leftHolded, 0);
  plat::advanceFakeClock(50);
  in.releaseMouse(plat::MOUSE_LEFT);
  m.updateSpec();
  EXPECT_EQ(m.leftPressed, 1);
  // A long press: a hold from 100 ms on and no click.
  in.pressMouse(plat::MOUSE_LEFT);
  m.updateSpec();
  plat::advanceFakeClock(60);
  m.updateSpec();
  EXPECT_EQ(m.leftHolded, 0);
  // 120 ms after the press the hold appears; at 60 ms it had not.
  plat::advanceFakeClock(60);
  m.updateSpec();
  EXPECT_EQ(m.leftHolded, 1);
  plat::advanceFakeClock(180);
  in.releaseMouse(plat::MOUSE_LEFT);
  m.updateSpec();
  EXPECT_EQ(m.leftPressed, 0);
  EXPECT_EQ(m.leftHolded, 0);
}

TEST_F(HeadlessFixture, MouseGeometryAndCursors) {
  Mouse m;
  moveCanvasMouse(30, 30);
  m.update();
  // The point (30, 30) counts as inside a rectangle from 10 to 30, but 31 is outside, so the right
  // edge belongs to the rectangle.
  EXPECT_EQ(m.inRect(10, 10, 20, 20), 1);
  moveCanvasMouse(31, 30);
  m.update();
  EXPECT_EQ(m.inRect(10, 10, 20, 20), 0);
  EXPECT_EQ(m.vx, -1);
  plat::Pixmap pm(4, 4);
  auto a = plat::Image::fromPixmap(pm), b = plat::Image::fromPixmap(pm);
  // Cursor names match whatever their case, so "PAW" takes the place of "paw".
  m.loadCursor("paw", a, "", 1, 2, 1, 0);
  m.loadCursor("other", a, "", 0, 0, 1, 0);
  m.loadCursor("PAW", b, "", 0, 0, 1, 0);
  m.setCursor("paw");
  EXPECT_EQ(m.cur->_img, b) << "the later registration wins";
  // An unknown name leaves the current cursor as it was.
  m.setCursor("nothing");
  EXPECT_EQ(m.cur->_img, b);
}

TEST_F(HeadlessFixture, MousePositionSurvivesTheLetterboxRoundTrip) {
  // Most displays put the canvas at a fractional scale and offset.
  Mouse m;
  int wrong = 0;
  // Each display size is opened once, on the first x, and every canvas point goes to the display
  // and back.
  for (auto [w, h] : {std::pair{1920, 1080}, {1366, 768}, {1280, 1024}, {819, 614}, {1440, 900}, {1600, 900}})
  for (int x = 0; x < 1024; ++x) {
    if (x == 0) {
      ASSERT_TRUE(plat::gfx().openDisplay(w, h, true));
      setVirtualCanvas(1024, 768, 3);
    }
    // Using x % 768 keeps y inside the canvas height.
    moveCanvasMouse(float(x), float(x % 768));
    m.update();
    if (m.x != x || m.y != x % 768) ++wrong;
    m.updateSpec();
    // updateSpec must give back the same x as update.
    if (m.x != x) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << "canvas points that came back a pixel off";
}

namespace {

// Writes each step of its visits into a shared log.
struct LoggingScreen : Screen {
  std::string name;
  std::vector<std::string>* log = nullptr;
  // frames counts the control calls since the last enter, and the visit is finished once it
  // reaches framesWanted.
  int frames = 0, framesWanted = 2;
  // enterAnswer is what enter returns. With false the runner skips the visit.
  bool enterAnswer = true;
  LoggingScreen(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
  bool enter(int arg) override {
    log->push_back(name + " enter " + std::to_string(arg));
    frames = 0;
    return enterAnswer;
  }
  bool finished() const override { return frames >= framesWanted; }
  void update() override { log->push_back(name + " update"); }
  void draw() override { log->push_back(name + " draw"); }
  void control() override {
    ++frames;
    log->push_back(name + " control");
    // The answer is set on the frame the screen finishes, and runScreen returns it.
    if (finished()) answer = Command::MainMenu;
  }
  void leave() override { log->push_back(name + " leave"); }
};

}  // namespace

TEST_F(HeadlessFixture, RunnerDrawsTheScreenBelowFirstAndAnswersWhenFinished) {
  std::vector<std::string> log;
  LoggingScreen below("below", &log), overlay("overlay", &log);
  int shown = 0;
  plat::setFrameHook([&] { ++shown; });
  // The 7 reaches enter, and every frame draws the screen below before the overlay.
  EXPECT_EQ(runScreen(overlay, 7, &below), Command::MainMenu);
  plat::setFrameHook(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"overlay enter 7", "overlay update", "below draw", "overlay draw",
                                           "overlay control", "overlay update", "below draw", "overlay draw",
                                           "overlay control", "overlay leave"}))
      << "the screen below is drawn, never updated, under every frame of the overlay";
  // Two frames reach the display, one for each control call before the visit finishes.
  EXPECT_EQ(shown, 2);

  log.clear();
  overlay.enterAnswer = false;
  overlay.answer = Command::End;
  // When enter returns false, the runner calls nothing else and returns the answer as it stands.
  EXPECT_EQ(runScreen(overlay), Command::End) << "a skipped visit keeps the answer enter() left";
  EXPECT_EQ(log, std::vector<std::string>{"overlay enter 0"});
}
