/*
 * Drives scripted test and benchmark runs of the game: it parses the command line into
 * HarnessOptions and an input script into frame-stamped events. Once installed as the platform's
 * frame hook, it counts frames, feeds due script events into the platform input, advances the fake
 * clock by one 1/60 s step per frame and records each frame's CPU and wall time. Harness is one
 * static instance; configure resets its state and must come before install, which reads the
 * options and applies frame 0's events before the first frame. Script key presses and clicks are
 * released at the next event pass, and report prints the timing figures at exit when benchmarking.
 */
#include "app/Harness.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <numeric>
#include <sstream>

#include "core/Canvas.h"
#include "core/FrameClock.h"
#include "app/ScreenTable.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace {

bool parseInt(const std::string& s, long long& out) {
  // Accepts only a whole base-10 string: trailing text such as "12x" leaves end short of the
  // terminator and fails, and an empty string is refused before strtoll runs.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtoll(s.c_str(), &end, 10);
  return end && *end == 0;
}

bool parseFloat(const std::string& s, float& out) {
  // Like parseInt, but it also refuses infinities and NaN, so "inf" or a value such as "1e99" that
  // overflows a float to infinity fails.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end && *end == 0 && std::isfinite(out);
}

double cpuMs(clockid_t clock) {
  // Reads a POSIX CPU clock as milliseconds; onFrame passes the thread clock for the game thread's
  // use and the process clock for all threads.
  timespec ts{};
  clock_gettime(clock, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Median and 99th percentile of a series.
void figures(std::vector<double> v, double& median, double& p99) {
  median = p99 = 0;
  if (v.empty()) return;
  std::sort(v.begin(), v.end());
  // Worked figures: for 10 sorted values the median is index 5 and p99 is index ceil(9.9)-1 = 9,
  // the largest; for 200 values p99 is index 197. The vector is taken by value, so sorting leaves
  // the caller's series in frame order.
  median = v[v.size() / 2];
  size_t idx = size_t(std::ceil(0.99 * double(v.size()))) - 1;
  p99 = v[std::min(idx, v.size() - 1)];
}

int buttonFromName(const std::string& n) {
  // Both names and numbers are accepted; -1 marks an unknown button, which parseScript rejects, so
  // apply never receives it.
  if (n == "left" || n == "1") return plat::MOUSE_LEFT;
  if (n == "right" || n == "2") return plat::MOUSE_RIGHT;
  if (n == "middle" || n == "3") return plat::MOUSE_MIDDLE;
  return -1;
}

}  // namespace

std::string harnessUsage() {
  return "Usage: woofmere [options]\n"
         "  --data DIR         game folder (default: the one beside the binary)\n"
         "  --user-dir DIR     per-user directory for this run (default: $HOME)\n"
         "  --windowed         start in a window whatever the settings say\n"
         "  --headless         no window, no GPU, no sound (drawing goes to memory)\n"
         "  --seed N           seed of the random source (same seed, same game)\n"
         "  --fixed-delta      every frame counts as exactly 1/60 s\n"
         "  --skip-drawing     with --headless: draw only the frames saved as screenshots\n"
         "  --frames N         end through the normal exit path after N frames\n"
         "  --script FILE      input events by frame number\n"
         "  --screenshot PATH  save the last frame as PNG\n"
         "  --bench            print frame-time figures and peak memory at exit\n"
         "  --bench-from N     leave the first N frames (loading) out of those figures\n"
         "  --level N|FILE     play campaign level N (or a .lvl file) on the test profile\n"
         "  --bot              with --level: a demo player plays through the game's mouse path\n"
         "  --screen NAME[:ARG] start straight into a screen on the test profile (play:N, options, story:N, credits, end)\n"
         "  --check-campaign   check every level and list, play each level with the bot, then end\n"
         "  --seeds N          bot games per level for --check-campaign (default 10)\n"
         "  --check-level FILE check one level file against the campaign's rules for a level, then end\n"
         "  --editor [FILE]    the level editor, on a new board or on FILE\n"
         "  -h, --help         this text\n"
         "  --version          the game's version\n";
}

std::optional<HarnessOptions> parseHarnessOptions(const std::vector<std::string>& args, std::string& error) {
  // Options are read left to right, so a repeated option keeps its last value; any error fills
  // error and returns nullopt at once.
  HarnessOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves i past it; at the end of the list it fails
    // with a message that names the option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--windowed") {
      o.windowed = true;
    } else if (a == "--fixed-delta") {
      o.fixedDelta = true;
    } else if (a == "--bench") {
      o.bench = true;
    } else if (a == "--skip-drawing") {
      o.skipDrawing = true;
    } else if (a == "--bot") {
      o.bot = true;
    } else if (a == "--check-campaign") {
      o.checkCampaign = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--seed") {
      long long n;
      if (!value(v)) return std::nullopt;
      if (!parseInt(v, n) || n < 0) {
        error = "--seed needs a non-negative whole number, not '" + v + "'";
        return std::nullopt;
      }
      // Zero is a valid seed: configure seeds the random source whenever a seed was given, zero
      // included.
      o.seed = uint64_t(n);
    } else if (a == "--seeds") {
      long long n;
      if (!value(v)) return std::nullopt;
      if (!parseInt(v, n) || n < 1 || n > 1000) {
        error = "--seeds needs a whole number from 1 to 1000, not '" + v + "'";
        return std::nullopt;
      }
      o.seeds = int(n);
    } else if (a == "--bench-from") {
      long long n;
      if (!value(v)) return std::nullopt;
      if (!parseInt(v, n) || n < 0 || n > 100000000) {
        error = "--bench-from needs a whole number of frames, not '" + v + "'";
        return std::nullopt;
      }
      o.benchFrom = int(n);
      // Giving a starting frame turns benchmarking on as well.
      o.bench = true;
    } else if (a == "--frames") {
      long long n;
      if (!value(v)) return std::nullopt;
      if (!parseInt(v, n) || n < 0 || n > 100000000) {
        error = "--frames needs a whole number of frames, not '" + v + "'";
        return std::nullopt;
      }
      o.frames = int(n);
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--user-dir") {
      if (!value(o.userDir)) return std::nullopt;
    } else if (a == "--data") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--level") {
      if (!value(o.level)) return std::nullopt;
    } else if (a == "--check-level") {
      if (!value(o.checkLevel)) return std::nullopt;
    } else if (a == "--editor") {
      o.screen = "editor";
      // The editor's file is optional: the next argument is taken as the file unless it starts
      // with --, so "--editor --headless" opens a new board.
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.screen += ":" + args[++i];
    } else if (a == "--screen") {
      if (!value(o.screen)) return std::nullopt;
      // Only the part before a colon names the screen; the argument after it is left for
      // startScreen.
      const std::string name = o.screen.substr(0, o.screen.find(':'));
      if (!findScreen(name)) {
        error = "unknown screen '" + name + "'; the screens are: " + screenNames();
        return std::nullopt;
      }
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop so the two options may come in either order.
  if (o.skipDrawing && !o.headless) {
    error = "--skip-drawing needs --headless";
    return std::nullopt;
  }
  return o;
}

std::optional<std::vector<ScriptEvent>> parseScript(const std::string& text, std::string& error) {
  // Each command with the number of arguments it takes; "*" means the rest of the line is one
  // argument.
  static const char* kArgs[][2] = {{"move", "2"},  {"press", "1"},   {"release", "1"}, {"click", "2"},
                                   {"key", "1"},   {"keydown", "1"}, {"keyup", "1"},   {"text", "*"},
                                   {"wheel", "1"}, {"close", "0"},   {"focus", "1"},   {"screenshot", "1"}};
  std::vector<ScriptEvent> events;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // Strips the carriage return of CRLF files; blank lines and lines whose first non-blank is #
    // are skipped but still counted, so the line numbers in errors match the file.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream ls(line);
    ScriptEvent e;
    e.line = lineNo;
    std::string frameWord;
    // A line is a frame number, a command and then its arguments, for example "120 click 512 384".
    ls >> frameWord >> e.command;
    long long f;
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    };
    if (!parseInt(frameWord, f) || f < 0) return fail("expected a frame number, got '" + frameWord + "'");
    e.frame = int(f);
    // Commands are case-insensitive; arguments keep their case.
    std::transform(e.command.begin(), e.command.end(), e.command.begin(), ::tolower);
    const char* want = nullptr;
    for (auto& k : kArgs)
      if (e.command == k[0]) want = k[1];
    if (!want) return fail("unknown command '" + e.command + "'");
    // For text the rest of the line, trimmed of leading blanks and of one pair of surrounding
    // quotes, is the single argument: "5 text "hi there"" types hi there.
    if (std::string(want) == "*") {
      std::string rest;
      std::getline(ls, rest);
      size_t s = rest.find_first_not_of(" \t");
      rest = s == std::string::npos ? "" : rest.substr(s);
      if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
      e.args.push_back(rest);
    } else {
      std::string w;
      while (ls >> w) e.args.push_back(w);
      // The count must match exactly; the checks below then validate each argument, so apply can
      // convert them without failing.
      if (int(e.args.size()) != std::stoi(want))
        return fail("'" + e.command + "' takes " + want + " argument(s)");
      float fv;
      if ((e.command == "move" || e.command == "click") && (!parseFloat(e.args[0], fv) || !parseFloat(e.args[1], fv)))
        return fail("coordinates must be numbers");
      if ((e.command == "press" || e.command == "release") && buttonFromName(e.args[0]) < 0)
        return fail("unknown mouse button '" + e.args[0] + "'");
      if ((e.command == "key" || e.command == "keydown" || e.command == "keyup") && plat::keyFromName(e.args[0]) < 0)
        return fail("unknown key '" + e.args[0] + "'");
      long long n;
      if (e.command == "wheel" && !parseInt(e.args[0], n)) return fail("wheel needs a whole number");
      if (e.command == "focus" && e.args[0] != "lost" && e.args[0] != "gained")
        return fail("focus takes 'lost' or 'gained'");
    }
    events.push_back(std::move(e));
  }
  // A stable sort by frame keeps events on the same frame in file order, so a keydown followed by
  // a keyup on one frame arrive in that order.
  std::stable_sort(events.begin(), events.end(), [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return events;
}

Harness& Harness::get() {
  static Harness h;
  return h;
}

void Harness::configure(const HarnessOptions& opts) {
  // Resets all run state, so configure can be called again for another run; it also sets the
  // global fixedFrameDelta from the option.
  opts_ = opts;
  frame_ = 0;
  next_ = 0;
  script_.clear();
  frameCpuMs_.clear();
  frameProcMs_.clear();
  frameWallMs_.clear();
  pendingKeyUps_.clear();
  pendingMouseUps_.clear();
  lastCpuMs_ = -1;
  fixedFrameDelta = opts.fixedDelta;
  if (opts.seed) plat::seedRandom(*opts.seed);
}

bool Harness::loadScript(const std::string& path) {
  auto text = plat::readTextFile(path);
  // On a read or parse failure the reason goes to stderr and the previous script stays in place.
  if (!text) {
    std::cerr << "woofmere: could not read the input script " << path << std::endl;
    return false;
  }
  std::string err;
  auto events = parseScript(*text, err);
  if (!events) {
    std::cerr << "woofmere: bad input script " << path << ": " << err << std::endl;
    return false;
  }
  setScript(std::move(*events));
  return true;
}

void Harness::setScript(std::vector<ScriptEvent> events) {
  script_ = std::move(events);
  // Playback restarts at the script's first event.
  next_ = 0;
}

void Harness::install() {
  // Headless and fixed-delta runs keep game time on the fake clock, one
  // 1/60 s step per frame: nothing may depend on how fast the machine is.
  // The presentation still paces real frames on its own clock.
  if ((opts_.headless || opts_.fixedDelta) && !plat::fakeClockInUse()) plat::useFakeClock(0);
  // From here on, onFrame runs once per frame for as long as the game runs.
  plat::setFrameHook([this] { onFrame(); });
  installed_ = true;
  applyEvents();  // events of frame 0 come before the first frame
  // With --skip-drawing, the first frame is rasterized only if a screenshot is taken at it.
  if (opts_.skipDrawing) plat::setHeadlessRaster(frameLookedAt(1));
}

bool Harness::frameLookedAt(int f) const {
  // A frame is looked at if the final --screenshot falls on it or a pending script screenshot
  // does; the scan stops at the first event past f, which the sorted script allows.
  if (!opts_.screenshot.empty() && opts_.frames == f) return true;
  for (size_t k = next_; k < script_.size() && script_[k].frame <= f; ++k)
    if (script_[k].command == "screenshot" && script_[k].frame == f) return true;
  return false;
}

void Harness::applyEvents() {
  // Releases come first: a key or click that the script pressed during the last event pass has
  // been held for exactly one frame, so the game sees a full press and release.
  for (int k : pendingKeyUps_) plat::input().releaseKey(k);
  for (int b : pendingMouseUps_) plat::input().releaseMouse(b);
  pendingKeyUps_.clear();
  pendingMouseUps_.clear();
  while (next_ < script_.size() && script_[next_].frame <= frame_) apply(script_[next_++]);
}

void Harness::apply(const ScriptEvent& e) {
  auto& in = plat::input();
  auto moveTo = [&](const std::string& xs, const std::string& ys) {
    // Script coordinates are in canvas space and are mapped to virtual coordinates; parseScript
    // has already checked that they are numbers.
    float x = std::strtof(xs.c_str(), nullptr), y = std::strtof(ys.c_str(), nullptr);
    float vx, vy;
    canvasToVirtual(x, y, vx, vy);
    in.moveMouse(vx, vy);
  };
  if (e.command == "move") {
    moveTo(e.args[0], e.args[1]);
  } else if (e.command == "press") {
    in.pressMouse(buttonFromName(e.args[0]));
  } else if (e.command == "release") {
    in.releaseMouse(buttonFromName(e.args[0]));
  } else if (e.command == "click") {
    moveTo(e.args[0], e.args[1]);
    in.pressMouse(plat::MOUSE_LEFT);
    // The release is queued for the next event pass, so the button stays down for one frame.
    pendingMouseUps_.push_back(plat::MOUSE_LEFT);
  } else if (e.command == "key") {
    int k = plat::keyFromName(e.args[0]);
    in.pressKey(k);
    pendingKeyUps_.push_back(k);
  } else if (e.command == "keydown") {
    in.pressKey(plat::keyFromName(e.args[0]));
  } else if (e.command == "keyup") {
    in.releaseKey(plat::keyFromName(e.args[0]));
  } else if (e.command == "text") {
    in.typeText(e.args[0]);
  } else if (e.command == "wheel") {
    in.wheel(std::stoi(e.args[0]));
  } else if (e.command == "close") {
    in.requestClose();
  } else if (e.command == "focus") {
    // "lost" suspends the input and "gained" resumes it.
    in.setSuspended(e.args[0] == "lost");
  } else if (e.command == "screenshot") {
    // When applied from onFrame, this reads the frame just drawn, since the hook runs before the
    // buffers are swapped.
    saveScreenshot(e.args[0]);
  }
}

bool Harness::saveScreenshot(const std::string& path) {
  plat::Pixmap pm = plat::gfx().readBackBuffer();
  // An empty read-back means there is no back buffer to save.
  if (pm.empty()) {
    std::cout << "Could not take a screenshot: no display" << std::endl;
    return false;
  }
  bool ok = plat::savePng(path, pm);
  if (ok) std::cout << "Screenshot saved: " << path << std::endl;
  return ok;
}

void Harness::onFrame() {
  // Our own work runs on this thread; the GL driver may add threads of its
  // own, which the process figure includes.
  double now = cpuMs(CLOCK_THREAD_CPUTIME_ID), proc = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
  double wall = double(plat::realMicros()) / 1000.0;
  // The first frame only sets the baselines, so each series holds one entry fewer than the frame
  // count; the three series always grow together and stay the same length.
  if (lastCpuMs_ >= 0) {
    frameCpuMs_.push_back(now - lastCpuMs_);
    frameProcMs_.push_back(proc - lastProcMs_);
    frameWallMs_.push_back(wall - lastWallMs_);
  }
  lastCpuMs_ = now;
  lastProcMs_ = proc;
  lastWallMs_ = wall;
  ++frame_;
  // The last frame is still in the back buffer: the hook runs before the
  // buffers are swapped.
  if (!opts_.screenshot.empty() && opts_.frames >= 0 && frame_ == opts_.frames) saveScreenshot(opts_.screenshot);
  // On the fake clock, game time advances by exactly 1000/60 ms per frame, however long the real
  // frame took.
  if (plat::fakeClockInUse()) plat::advanceFakeClock(1000.0 / 60.0);
  // The new frame's events are applied after the clock step and before the next frame runs.
  applyEvents();
  // Drawing is nearly all of a headless run's time and changes nothing the
  // game decides, so frames nobody looks at are left undrawn.
  if (opts_.skipDrawing) plat::setHeadlessRaster(frameLookedAt(frame_ + 1));
  // The run ends through a close request, so the game quits by its normal exit path.
  if (framesDone()) plat::input().requestClose();
}

// Uses the game-thread CPU series only, and without the --bench-from skip.
void Harness::frameFigures(double& median, double& p99) const { figures(frameCpuMs_, median, p99); }

void Harness::report() {
  if (!opts_.bench) return;
  // Figures over the frames from --bench-from on: a level's loading frames
  // decode music and upload textures, which says nothing about play.
  auto from = [this](const std::vector<double>& v) {
    // The skip is clamped to the series length, so a --bench-from beyond the run gives empty
    // series and figures of zero.
    size_t skip = std::min(v.size(), size_t(std::max(0, opts_.benchFrom)));
    return std::vector<double>(v.begin() + long(skip), v.end());
  };
  const std::vector<double> cpu = from(frameCpuMs_), proc = from(frameProcMs_), wall = from(frameWallMs_);
  double median, p99, procMedian, procP99, wallMedian, wallP99;
  figures(cpu, median, p99);
  figures(proc, procMedian, procP99);
  figures(wall, wallMedian, wallP99);
  // A frame that took more than a tick and a half showed a frame twice.
  const auto late = std::count_if(wall.begin(), wall.end(), [](double ms) { return ms > 25.0; });
  const double wallSum = std::accumulate(wall.begin(), wall.end(), 0.0);
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  auto stats = plat::gfx().lastFrameStats();
  std::printf("bench: frames %d (figures over %zu, from frame %d)\n", frame_, wall.size(), opts_.benchFrom);
  std::printf("bench: cpu ms/frame median %.3f p99 %.3f (game thread)\n", median, p99);
  std::printf("bench: process cpu ms/frame median %.3f p99 %.3f (all threads, graphics driver included)\n",
              procMedian, procP99);
  std::printf("bench: wall ms/frame median %.3f p99 %.3f (%.1f frames per second on average)\n", wallMedian,
              wallP99, wallSum > 0 ? 1000.0 * double(wall.size()) / wallSum : 0.0);
  std::printf("bench: frames over 25 ms %ld (%.1f %%)\n", long(late),
              wall.empty() ? 0.0 : 100.0 * double(late) / double(wall.size()));
  std::printf("bench: sprites/frame %d batches/frame %d fill %.2f screens (last frame)\n", stats.sprites,
              stats.batches,
              stats.pixels / std::max(1.0, double(plat::gfx().displayWidth()) * plat::gfx().displayHeight()));
  // On Linux ru_maxrss is in kilobytes, hence the division by 1024 to get MiB.
  std::printf("bench: peak memory %.1f MiB\n", ru.ru_maxrss / 1024.0);
  // The log holds every recorded interval, ignoring --bench-from, with rows numbered from 0.
  if (const char* path = std::getenv("WOOFMERE_FRAME_LOG")) {
    // Every frame: game-thread CPU, process CPU and wall ms, for plotting.
    if (FILE* f = std::fopen(path, "w")) {
      for (size_t i = 0; i < frameWallMs_.size(); ++i)
        std::fprintf(f, "%zu %.3f %.3f %.3f\n", i, frameCpuMs_[i], frameProcMs_[i], frameWallMs_[i]);
      std::fclose(f);
    }
  }
  // Flushes so that the figures are written out before shutdown, even when stdout is a fully
  // buffered pipe.
  std::fflush(stdout);
}
