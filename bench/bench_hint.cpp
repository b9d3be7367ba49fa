// Times the practice board's hint (model::HintSolver) over random boards at every distance it can
// reach on the picture with the most arrangements, and reports the 99th percentile of an answer
// (the goal: 100 ms on one core), in wall time and in the thread's own time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>

#include <time.h>

#include "engine/Context.h"
#include "engine/Log.h"
#include "model/HintSolver.h"
#include "model/LevelLoader.h"

namespace {

using mavrel::model::Hint;

// The time the calling thread has run, in milliseconds: an answer's cost on one core, whatever else
// the machine runs meanwhile.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

using mavrel::model::HintSolver;
using mavrel::model::LevelLoader;
using mavrel::model::SolverTiles;

double Arrangements(const std::vector<int>& tiles) {
  std::map<int, int> kinds;
  for (int v : tiles) ++kinds[v > 0 ? v : 0];
  double result = 1;
  int placed = 0;
  for (const auto& [value, count] : kinds)
    for (int k = 1; k <= count; ++k) result = result * (++placed) / k;
  return result;
}

// The shipped picture whose tiles have the most arrangements: the hardest for the hint.
struct Picture {
  int size = 0;
  SolverTiles target;
  int number = 0;
};

const Picture& Widest() {
  static const Picture picture = [] {
    mavrel::engine::Log::SetConsole(false);
    LevelLoader::LoadFromFolder(std::string(MAVREL_SOURCE_DIR) + "/assets");
    Picture p;
    double best = 0;
    for (const auto& [number, list] : LevelLoader::shuffles()) {
      auto level = LevelLoader::FindPicture(number.level);
      if (!level) continue;
      const double space = Arrangements(level->ListTiles());
      if (space <= best) continue;
      best = space;
      p = {level->size(), level->ListTiles(), number.level};
    }
    return p;
  }();
  return picture;
}

// Random boards of the picture by their distance: random walks of every length up to a full
// scramble, each board placed by the distance the hint finds (a shortest solution's length), and the
// boards it finds beyond its reach kept apart, under distance 0.
std::map<int, std::vector<SolverTiles>> BoardsByDistance(const Picture& p, int perDistance) {
  std::map<int, std::vector<SolverTiles>> boards;
  std::mt19937 random(7);
  HintSolver hints(p.size, p.target);
  for (int walk = 1; walk <= 30; ++walk) {
    for (int round = 0; round < perDistance; ++round) {
      SolverTiles board = p.target;
      for (int i = 0; i < walk; ++i) {
        const mavrel::model::BoardMove m{random() % 2 == 1, static_cast<int>(random() % p.size),
                                         1 + static_cast<int>(random() % (p.size - 1))};
        mavrel::model::ApplySolverMove(p.size, board, m);
      }
      const Hint h = hints.Next(board);
      if (h.kind == Hint::Kind::SOLVED) continue;
      auto& list = boards[h.kind == Hint::Kind::BEYOND_REACH ? 0 : h.distance];
      if (static_cast<int>(list.size()) < perDistance) list.push_back(board);
    }
  }
  return boards;
}

// One answer for each board at the distance given by the argument, from a hint solver whose table is
// built before the clock starts (the game builds it while the board is shown); the 99th percentile and
// the longest answer are counters, and boards the hint cannot reach are counted too.
void BM_HintAnswer(benchmark::State& state) {
  mavrel::engine::Context context;
  mavrel::engine::ContextScope scope(context);
  const Picture& p = Widest();
  if (p.target.empty()) {
    state.SkipWithError("no pictures found under assets/Levels");
    return;
  }
  static std::map<int, std::vector<SolverTiles>> boards = BoardsByDistance(p, 30);
  const int distance = static_cast<int>(state.range(0));
  if (!boards.count(distance)) {
    state.SkipWithError("no random board lies at this distance");
    return;
  }
  HintSolver hints(p.size, p.target);
  hints.Table();
  std::vector<double> ms, cpu;
  int beyond = 0;
  for (auto _ : state) {
    for (const SolverTiles& board : boards[distance]) {
      const auto t0 = std::chrono::steady_clock::now();
      const double c0 = ThreadMs();
      const Hint h = hints.Next(board);
      cpu.push_back(ThreadMs() - c0);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      beyond += h.kind == Hint::Kind::BEYOND_REACH;
      benchmark::DoNotOptimize(h);
    }
  }
  std::sort(ms.begin(), ms.end());
  std::sort(cpu.begin(), cpu.end());
  const size_t p99 = std::min(ms.size() - 1, static_cast<size_t>(static_cast<double>(ms.size()) * 0.99));
  state.counters["p99_ms"] = ms[p99];
  state.counters["p99_cpu_ms"] = cpu[p99];
  state.counters["max_ms"] = ms.back();
  state.counters["beyond_reach"] = static_cast<double>(beyond) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(static_cast<int64_t>(ms.size()));
  state.SetLabel("picture " + std::to_string(p.number) + ", " + std::to_string(boards[distance].size()) +
                 " boards at distance " + std::to_string(distance));
}
// Distance 0 stands for the random boards beyond the hint's reach (answered "undo back").
BENCHMARK(BM_HintAnswer)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

// The table the hint solver builds once per picture, on its worker thread.
void BM_HintTable(benchmark::State& state) {
  mavrel::engine::Context context;
  mavrel::engine::ContextScope scope(context);
  const Picture& p = Widest();
  for (auto _ : state) {
    HintSolver hints(p.size, p.target);
    benchmark::DoNotOptimize(hints.Table().TableSize());
  }
  state.SetLabel("picture " + std::to_string(p.number));
}
BENCHMARK(BM_HintTable)->Unit(benchmark::kMillisecond);

}  // namespace
