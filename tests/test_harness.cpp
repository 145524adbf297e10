/*
 * Tests the test harness: its command-line options, its frame-numbered input scripts, the key-name
 * lookup, and a headless run that checks scripted events reach the input system on their frames.
 * The last test wires the `Harness` singleton into the platform with `configure`, `setScript` and
 * `install`, then steps frames by presenting them with `flip`.
 */
#include <gtest/gtest.h>

#include "app/Harness.h"
#include "platform/Input.h"

TEST(HarnessOptions, ParsesEveryOptionAndRejectsBadOnes) {
  std::string err;
  // Flags such as `--fixed-delta`, `--bench` and `--windowed` take no value, while the others
  // consume the next argument, so all of them can be mixed in one call.
  auto o = parseHarnessOptions({"--headless", "--seed", "42", "--fixed-delta", "--frames", "120", "--script", "s.txt",
                                "--screenshot", "out.png", "--user-dir", "u", "--bench", "--windowed", "--data", "g"},
                               err);
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->headless && o->fixedDelta && o->bench && o->windowed);
  EXPECT_EQ(o->seed.value_or(0), 42u);
  EXPECT_EQ(o->frames, 120);
  EXPECT_EQ(o->script, "s.txt");
  EXPECT_EQ(o->screenshot, "out.png");
  EXPECT_EQ(o->userDir, "u");
  EXPECT_EQ(o->dataDir, "g");
  // `--bench-from` alone is enough to turn on `bench`.
  o = parseHarnessOptions({"--bench-from", "300"}, err);
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->bench) << "asking where the figures start asks for them";
  EXPECT_EQ(o->benchFrom, 300);
  o = parseHarnessOptions({"--screen", "play:12"}, err);
  ASSERT_TRUE(o) << err;
  EXPECT_EQ(o->screen, "play:12");
  // The editor's file is optional: a following option is not taken for it.
  const std::vector<std::pair<std::vector<std::string>, std::string>> editor = {
      {{"--editor"}, "editor"}, {{"--editor", "my.lvl"}, "editor:my.lvl"}, {{"--editor", "--windowed"}, "editor"}};
  for (const auto& [args, screen] : editor) {
    o = parseHarnessOptions(args, err);
    ASSERT_TRUE(o) << err;
    EXPECT_EQ(o->screen, screen);
  }
  o = parseHarnessOptions({"--check-level", "x.lvl"}, err);
  ASSERT_TRUE(o) << err;
  EXPECT_EQ(o->checkLevel, "x.lvl");
  // `--check-level` needs a file name; with none, parsing fails.
  EXPECT_FALSE(parseHarnessOptions({"--check-level"}, err));
  o = parseHarnessOptions({"--screen", "dance"}, err);
  EXPECT_FALSE(o);
  // The check looks only for the substring "play, options", so the rest of the list of known
  // screens may change.
  EXPECT_NE(err.find("play, options"), std::string::npos) << "an unknown screen lists the known ones: " << err;

  // Each list must fail with a message: a missing value, a non-number, a negative count, an
  // unknown option, or an unknown screen name before the colon.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--seed", "x"}, {"--whatever"}, {"--script"},
      {"--bench-from", "-5"}, {"--screen"}, {"--screen", "nowhere:3"}, {"--skip-drawing"}};
  for (const auto& args : bad) {
    // The error text is cleared so that each case proves it wrote its own message.
    err.clear();
    EXPECT_FALSE(parseHarnessOptions(args, err)) << args[0];
    EXPECT_FALSE(err.empty());
  }
}

TEST(HarnessScript, ParsesEventsInFrameOrderAndNamesBadLines) {
  std::string err;
  // The text lists events out of frame order; parsing sorts them as 10 move, 20 key, 25 text, 30
  // click, 40 focus, 50 close, which is six events, with the comment and blank lines skipped.
  auto ev = parseScript("# comment\n"
                        "30 click 512 384\n"
                        "10 move 100.5 200\n"
                        "\n"
                        "20 key escape\n"
                        "25 text \"Hello there\"\n"
                        "40 focus lost\n"
                        "50 close\n",
                        err);
  ASSERT_TRUE(ev) << err;
  ASSERT_EQ(ev->size(), 6u);
  EXPECT_EQ((*ev)[0].command, "move");
  EXPECT_EQ((*ev)[0].frame, 10);
  EXPECT_EQ((*ev)[2].args[0], "Hello there");
  EXPECT_EQ((*ev)[3].command, "click");

  const std::pair<const char*, const char*> bad[] = {
      {"x move 1 2\n", "line 1"},       {"5 jump\n", "unknown command"}, {"5 move 1\n", "argument"},
      {"\n5 key NOPE\n", "line 2"},     {"5 press thumb\n", "button"},   {"5 focus maybe\n", "focus"},
      {"5 move a b\n", "numbers"},
  };
  for (const auto& [text, why] : bad) {
    err.clear();
    EXPECT_FALSE(parseScript(text, err)) << text;
    EXPECT_NE(err.find(why), std::string::npos) << text << " -> " << err;
  }
}

TEST(HarnessScript, KeyNames) {
  EXPECT_EQ(plat::keyFromName("escape"), plat::KEY_ESCAPE);
  EXPECT_EQ(plat::keyFromName("F4"), plat::KEY_F4);
  EXPECT_EQ(plat::keyFromName("a"), plat::KEY_A);
  EXPECT_EQ(plat::keyFromName("7"), plat::KEY_7);
  EXPECT_EQ(plat::keyFromName("LALT"), plat::KEY_LALT);
  // An unsupported function key and an empty name both give -1.
  EXPECT_EQ(plat::keyFromName("F13"), -1);
  EXPECT_EQ(plat::keyFromName(""), -1);
}

#include "core/Canvas.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

TEST(HarnessFrames, ScriptEventsArriveOnTheirFrameAndFramesEndTheRun) {
  plat::PlatformConfig cfg;
  cfg.headless = true;
  ASSERT_TRUE(plat::init(cfg));
  ASSERT_TRUE(plat::gfx().openDisplay(1024, 768, false));
  setVirtualCanvas(1024, 768, 3);
  HarnessOptions o;
  o.headless = true;
  o.frames = 6;
  Harness& h = Harness::get();
  h.configure(o);
  std::string err;
  auto ev = parseScript("0 move 10 20\n2 key A\n3 click 300 400\n5 text \"hi\"\n", err);
  ASSERT_TRUE(ev) << err;
  // The script is set before `install`, and `install` already delivers the frame-0 move, as the
  // next check shows.
  h.setScript(*ev);
  h.install();
  auto& in = plat::input();
  EXPECT_FLOAT_EQ(canvasMouseX(), 10);  // frame 0 events precede the first frame
  int t0 = plat::millisecs();
  // Each `flip` presents one frame, and the harness hook runs then, advancing its frame count and
  // delivering that frame's events.
  auto frame = [&] { plat::gfx().flip(0); };
  frame();  // frame 1 presented
  EXPECT_EQ(in.keyHit(plat::KEY_A), 0);
  frame();  // after frame 2 is presented, the events of frame 2 are in
  EXPECT_EQ(in.keyHit(plat::KEY_A), 1);
  EXPECT_TRUE(in.keyDown(plat::KEY_A));
  frame();
  EXPECT_FALSE(in.keyDown(plat::KEY_A)) << "a key is released on the next frame";
  EXPECT_TRUE(in.mouseDown(plat::MOUSE_LEFT));
  EXPECT_FLOAT_EQ(canvasMouseX(), 300);
  frame();
  EXPECT_FALSE(in.mouseDown(plat::MOUSE_LEFT));
  EXPECT_EQ(in.mouseHit(plat::MOUSE_LEFT), 1);
  EXPECT_FALSE(in.closeRequested());
  frame();
  EXPECT_EQ(in.getChar(), U'h');
  frame();
  // With `frames` set to 6, the sixth flip raises a close request.
  EXPECT_TRUE(in.closeRequested()) << "--frames ends the run through the close path";
  EXPECT_EQ(h.frame(), 6);
  // Six frames of 1000/60 ms each give 100 ms; the tolerance of 1 allows for rounding.
  EXPECT_NEAR(plat::millisecs() - t0, 100, 1) << "the fake clock moves 1/60 s per frame";
  // Global state is reset (close request, frame hook, platform) so later tests start clean.
  in.clearCloseRequest();
  plat::setFrameHook(nullptr);
  plat::shutdown();
}
