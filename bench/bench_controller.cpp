// Bot moves per second on a headless board, and the best-move search on the
// largest board a level may have.
#include <benchmark/benchmark.h>

#include "../tests/test_board_util.h"
#include "screens/Screen.h"
#include "fx/BoardFlights.h"
#include "board/BoardView.h"
#include "board/Bot.h"
#include "board/MoveSearch.h"
#include "fx/Particle.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace {

// Every benchmark calls this before it sets a level. The fake clock and a delta of 1 make each
// update one fixed step, so runs repeat exactly. All three modes get the same bonus-match values
// and power-up thresholds.
void setUp(BoardController& g) {
  plat::useFakeClock(100000);
  delta = 1;
  boardtest::fillCatalogs(g);
  g.settings->swap_bonusMatch = 4;
  g.settings->chain_bonusMatch = 6;
  g.settings->group_bonusMatch = 6;
  for (int n = 1; n <= 6; ++n) setPowerUpThreshold(n, 15);
}

// Keeps every other effect of FlyingEffects and drops only the sound calls, so animated runs play
// no audio.
class SilentFlights : public FlyingEffects {
 public:
  void sound(GameSound, int, const std::string&) override {}
};

// Each iteration plays a new 9 x 9 board for at most 20 bot moves. The moves are summed over all
// iterations and reported as a rate.
void BM_BotMoves(benchmark::State& state, const char* mode, bool animated) {
  BoardController g;
  setUp(g);
  SilentFlights flights;
  if (animated) g.setEffects(&flights);
  int64_t moves = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    // The seed goes up by one each iteration, so every board differs, but the whole run repeats
    // from seed 1.
    plat::seedRandom(seed++);
    auto L = makeBotLevel(g, 9, 9, mode, 5);
    g.setLevel(L);
    Bot bot(g);
    BotOptions opt;
    opt.maxMoves = 20;
    // Keeps the invariant checks out of the timed moves.
    opt.checkInvariants = false;
    moves += bot.play(opt).moves;
    // Particles from the animated effects live in a global list and would otherwise pile up across
    // iterations.
    particleList.clear();
  }
  g.setLevel(nullptr);
  // kIsRate divides the summed moves by the elapsed time, giving moves per second.
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_BotMoves, swap, "SWAP", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BotMoves, chain, "CHAIN", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BotMoves, group, "GROUP", false)->Unit(benchmark::kMillisecond);
// With the real ghosts, debris and resources (their particles included).
BENCHMARK_CAPTURE(BM_BotMoves, swap_animated, "SWAP", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BotMoves, chain_animated, "CHAIN", true)->Unit(benchmark::kMillisecond);

// One frame of the board's own drawing (draw and drawBack) on a 9 x 9 board,
// on the headless renderer: the CPU the play screen spends on it.
void BM_BoardDraw(benchmark::State& state) {
  plat::PlatformConfig cfg;
  cfg.headless = true;
  cfg.audio = false;
  // Both the headless renderer and its display are needed; if either fails, the benchmark is
  // skipped.
  if (!plat::init(cfg) || !plat::gfx().openDisplay(1024, 768, false)) {
    state.SkipWithError("no headless renderer");
    return;
  }
  {
    BoardController g;
    setUp(g);
    // One 40 x 40 image, shared by every chip and tile, gives the view real textures to draw.
    plat::Pixmap pm(40, 40);
    pm.fill(200, 50, 50, 255);
    auto img = plat::Image::fromPixmap(std::move(pm));
    img->midHandle();
    for (auto& k : g.chipsList) k->gfx = img;
    for (auto& k : g.tilesList) k->gfx = img;
    plat::seedRandom(4);
    auto L = makeBotLevel(g, 9, 9, "SWAP", 6);
    g.setLevel(L);
    int sprites = 0;
    BoardView view(g);
    for (auto _ : state) {
      plat::gfx().cls();
      view.drawBack();
      view.draw();
      plat::gfx().flip(0);
      // Only the last frame's sprite count is kept; it is reported as a counter.
      sprites = plat::gfx().lastFrameStats().sprites;
    }
    state.counters["sprites"] = sprites;
    g.setLevel(nullptr);
  }
  plat::shutdown();
}
BENCHMARK(BM_BoardDraw)->Unit(benchmark::kMicrosecond);

void BM_BestMove(benchmark::State& state, const char* mode) {
  BoardController g;
  setUp(g);
  plat::seedRandom(3);
  // A fixed seed and the largest side a level may have make every run search the same board.
  auto L = makeBotLevel(g, Level::kMaxSide, Level::kMaxSide, mode, 6);
  g.setLevel(L);
  for (auto _ : state) benchmark::DoNotOptimize(g.noMatchLeft().maxMatch);
}
BENCHMARK_CAPTURE(BM_BestMove, swap_64x64, "SWAP")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BestMove, chain_64x64, "CHAIN")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BestMove, group_64x64, "GROUP")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
