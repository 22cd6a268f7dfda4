#include <sys/resource.h>

#include <chrono>
#include <numeric>

#include "bench/allocations.h"
#include "content/scenes/scenes.h"
#include "driver/player.h"
#include "driver/script.h"
#include "engine/core/temporary_folder.h"

namespace ks::bench {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kRaceFrames = 30 * 60;
constexpr int kLow = 0;
constexpr int kHigh = 2;

double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// The real game, from its launch.
struct Session {
  Session(int tier) : player({.launch = Launch(folder), .qualityLevel = tier}) {}

  static app::LaunchSettings Launch(const TemporaryFolder& folder) {
    app::LaunchSettings launch;
    launch.engine.dataFolder = folder.Path();
    launch.engine.screenSize = {1280, 720};
    return launch;
  }

  TemporaryFolder folder;
  driver::Player player;
};

template <class T>
T Percentile(std::vector<T> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

/// The first half minute of the first race, with the tier's riders and traffic and the whole interface.
void FixedRace(benchmark::State& state, int tier, bool draws) {
  Session session(tier);
  driver::Player& player = session.player;
  driver::RunScript(player, FIXED_RACE_SCRIPT);
  player.DrawEveryFrame(draws);
  player.RunFrame();

  // The autopilot has had its turn by now, so its own work is not counted.
  Stopwatch::time_point start;
  int64_t allocationsBefore = 0;
  player.beforeFrame.Add([&] {
    allocationsBefore = AllocationCount();
    start = Stopwatch::now();
  });

  std::vector<double> times;
  std::vector<int64_t> allocations;
  FrameStats most;
  for ([[maybe_unused]] auto _ : state) {
    player.RunFrame();
    const double time = MillisecondsSince(start);
    allocations.push_back(AllocationCount() - allocationsBefore);
    times.push_back(time);
    state.SetIterationTime(time / 1000.);
    most.draws = std::max(most.draws, player.Stats().draws);
    most.triangles = std::max(most.triangles, player.Stats().triangles);
  }

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["fps"] = 1000. * static_cast<double>(times.size()) / std::reduce(times.begin(), times.end());
  state.counters["slowest_1%_over_median"] = Percentile(times, 0.99) / Percentile(times, 0.5);
  state.counters["median_allocations"] = static_cast<double>(Percentile(allocations, 0.5));
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.;
  state.counters["draws"] = most.draws;
  state.counters["triangles"] = most.triangles;
}
void OneRace(benchmark::internal::Benchmark* race) {
  race->Iterations(kRaceFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(FixedRace, Low, kLow, true)->Apply(OneRace);
BENCHMARK_CAPTURE(FixedRace, High, kHigh, true)->Apply(OneRace);
BENCHMARK_CAPTURE(FixedRace, HighUndrawn, kHigh, false)->Apply(OneRace);

void FirstFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Session session(kLow);
    session.player.DrawEveryFrame(true);
    session.player.RunFrame();
  }
}
BENCHMARK(FirstFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void LoadTheGarage(benchmark::State& state) {
  Session session(kLow);
  driver::RunScript(session.player, FIXED_RACE_SCRIPT);
  for ([[maybe_unused]] auto _ : state) {
    Scenes::LoadNow(content::kIdleScene, LoadSceneMode::Additive);
    for (int frame = 0; frame < 3; ++frame) session.player.RunFrame();
  }
}
BENCHMARK(LoadTheGarage)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ks::bench
