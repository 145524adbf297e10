// The floor: the least a game drawing a 1024 x 768 picture can cost here.
// It presents one full-screen 1024 x 768 texture per frame at 60 frames a
// second through SDL2's OpenGL renderer, and nothing else. The game's CPU
// is reported as a multiple of this figure, measured on the same display.
//
//   woofmere_floor_bench [--frames N] [--fullscreen]
//
// --fullscreen covers the desktop and scales the picture to it with bars,
// as the game's full screen does.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

double clockMs(clockid_t id) {
  timespec ts;
  clock_gettime(id, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = size_t(std::ceil(v.size() * q));
  return v[std::min(v.size() - 1, i > 0 ? i - 1 : 0)];
}

double peakMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 1200;
  bool fullScreen = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--fullscreen")) fullScreen = true;
    else if (i + 1 < argc && !std::strcmp(argv[i], "--frames")) frames = std::max(10, std::atoi(argv[++i]));
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::printf("floor bench: no video (%s)\n", SDL_GetError());
    return 1;
  }
  int w = 1024, h = 768;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  Uint32 flags = 0;
  SDL_DisplayMode desk;
  if (fullScreen && SDL_GetDesktopDisplayMode(0, &desk) == 0) {
    // Placed over the desktop first: a bare X server has no window manager
    // to act on the full-screen request.
    w = desk.w;
    h = desk.h;
    x = y = 0;
    flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  SDL_Window* win = SDL_CreateWindow("Woofmere floor bench", x, y, w, h, flags);
  SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
  if (!ren) {
    std::printf("floor bench: no window or renderer (%s)\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetLogicalSize(ren, 1024, 768);
  // A picture with detail everywhere, so nothing is cheaper than a real one.
  std::vector<Uint32> pixels(1024 * 768);
  for (int py = 0; py < 768; ++py)
    for (int px = 0; px < 1024; ++px)
      pixels[size_t(py) * 1024 + px] =
          0xff000000u | (Uint32(px / 4) << 16) | (Uint32(py / 3) << 8) | Uint32((px ^ py) & 0xff);
  SDL_Texture* tex = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1024, 768);
  SDL_UpdateTexture(tex, nullptr, pixels.data(), 1024 * 4);
  pixels = {};

  constexpr double kPeriod = 1000.0 / 60.0;
  std::vector<double> proc, wall;
  double next = clockMs(CLOCK_MONOTONIC);
  double lastProc = clockMs(CLOCK_PROCESS_CPUTIME_ID), lastWall = next;
  const double start = next;
  for (int f = 0; f < frames; ++f) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_RenderClear(ren);
    SDL_RenderCopy(ren, tex, nullptr, nullptr);
    SDL_RenderPresent(ren);
    // Paced by sleeping to the next 1/60 s tick, as the game is.
    next += kPeriod;
    const double now = clockMs(CLOCK_MONOTONIC);
    if (now < next)
      std::this_thread::sleep_for(std::chrono::microseconds(long((next - now) * 1000)));
    else if (now > next + kPeriod)
      next = now;
    const double p = clockMs(CLOCK_PROCESS_CPUTIME_ID), t = clockMs(CLOCK_MONOTONIC);
    proc.push_back(p - lastProc);
    wall.push_back(t - lastWall);
    lastProc = p;
    lastWall = t;
  }
  const double seconds = (clockMs(CLOCK_MONOTONIC) - start) / 1000.0;
  double sum = 0;
  for (double v : proc) sum += v;
  const double mean = sum / proc.size();
  std::printf("floor bench: %d frames of one 1024 x 768 texture, %s\n", frames,
              fullScreen ? "full screen (scaled)" : "1024 x 768 window");
  std::printf("  frames per second   %.1f\n", frames / seconds);
  std::printf("  process CPU ms      median %.2f, 99th percentile %.2f, mean %.2f per frame\n",
              percentile(proc, 0.5), percentile(proc, 0.99), mean);
  std::printf("  share of one core   %.1f %% at 60 frames a second\n", mean * 60.0 / 10.0);
  std::printf("  wall ms per frame   median %.2f, 99th percentile %.2f\n", percentile(wall, 0.5),
              percentile(wall, 0.99));
  std::printf("  peak memory         %.1f MiB\n", peakMiB());
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
