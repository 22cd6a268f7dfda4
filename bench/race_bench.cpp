#include <sys/resource.h>

#include <chrono>
#include <numeric>

#include "bench/allocations.h"
#include "bench/counted_files.h"
#include "bench/failures.h"
#include "content/scenes/scenes.h"
#include "driver/player.h"
#include "driver/script.h"
#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/storage/storage.h"

namespace ks::bench {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kRaceFrames = 30 * 60;
constexpr int kLow = 0;
constexpr int kHigh = 2;

double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// The real game, from its launch, saving through a disk that counts its saves.
struct Session {
  Session(int tier) : player({.launch = Launch(folder), .qualityLevel = tier}) {}

  static app::LaunchSettings Launch(const TemporaryFolder& folder) {
    app::LaunchSettings launch;
    launch.engine.dataFolder = folder.Path();
    launch.engine.screenSize = {1280, 720};
    return launch;
  }

  TemporaryFolder folder;
  CountedFiles files;
  Storage::Redirect redirect{files};
  driver::Player player;
};

template <class T>
T Percentile(std::vector<T> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

/// Times each frame that the player runs, scripted or not, from the end of the player's own work before it
/// (such as the autopilot's) to the end of the game's turn.
class FrameLog {
 public:
  explicit FrameLog(driver::Player& player) : player_(player) {
    after_ = player_.afterFrame.Add([this] {
      times.push_back(MillisecondsSince(start_));
      allocations.push_back(AllocationCount() - allocationsBefore_);
      most.draws = std::max(most.draws, player_.Stats().draws);
      most.triangles = std::max(most.triangles, player_.Stats().triangles);
    });
    StartAfterTheRest();
  }
  ~FrameLog() {
    player_.beforeFrame.Remove(before_);
    player_.afterFrame.Remove(after_);
  }
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  /// Moves the start of the clock behind whatever has joined the frames since.
  void StartAfterTheRest() {
    player_.beforeFrame.Remove(before_);
    before_ = player_.beforeFrame.Add([this] {
      allocationsBefore_ = AllocationCount();
      start_ = Stopwatch::now();
    });
  }

  std::vector<double> times;
  std::vector<int64_t> allocations;
  FrameStats most;

 private:
  driver::Player& player_;
  Connection before_{};
  Connection after_{};
  Stopwatch::time_point start_;
  int64_t allocationsBefore_ = 0;
};

/// The first race, with the tier's riders and traffic and the whole interface. Frames a second, draws,
/// triangles and allocations are of its first half minute of riding; the slowest frames are of the whole
/// window: the race's set-up, that half minute, and the ride on to the finish, where the result is saved.
void RideFixedRace(benchmark::State& state, int tier, bool draws) {
  Session session(tier);
  driver::Player& player = session.player;
  driver::RunScript(player, BENCH_SCRIPTS "free_ride.drive");
  player.DrawEveryFrame(draws);
  player.RunFrame();

  const int savesBefore = session.files.renames;
  FrameLog all(player);
  driver::RunScript(player, BENCH_SCRIPTS "race_start.drive");
  // The autopilot has joined by now, so its own work is not counted.
  all.StartAfterTheRest();
  FrameLog riding(player);
  for ([[maybe_unused]] auto _ : state) {
    player.RunFrame();
    state.SetIterationTime(riding.times.back() / 1000.);
  }
  const std::vector<double> times = riding.times;
  const FrameStats most = riding.most;
  const int64_t medianAllocations = Percentile(riding.allocations, 0.5);
  driver::RunScript(player, BENCH_SCRIPTS "race_end.drive");

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["fps"] = 1000. * static_cast<double>(times.size()) / std::reduce(times.begin(), times.end());
  state.counters["slowest_1%_over_median"] = Percentile(all.times, 0.99) / Percentile(all.times, 0.5);
  state.counters["riding_slowest_1%_over_median"] = Percentile(times, 0.99) / Percentile(times, 0.5);
  state.counters["window_frames"] = static_cast<double>(all.times.size());
  state.counters["saves"] = session.files.renames - savesBefore;
  state.counters["median_allocations"] = static_cast<double>(medianAllocations);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.;
  state.counters["draws"] = most.draws;
  state.counters["triangles"] = most.triangles;
}
void FixedRace(benchmark::State& state, int tier, bool draws) {
  // A failed check or an exception in the game ends this benchmark with its cause, and the others still run,
  // each with a log of its own.
  try {
    RideFixedRace(state, tier, draws);
  } catch (const std::exception& failure) {
    Fail(state, failure.what());
    Log::Clear();
  }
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
  driver::RunScript(session.player, BENCH_SCRIPTS "fixed_race.drive");
  for ([[maybe_unused]] auto _ : state) {
    Scenes::LoadNow(content::kIdleScene, LoadSceneMode::Additive);
    for (int frame = 0; frame < 3; ++frame) session.player.RunFrame();
  }
}
BENCHMARK(LoadTheGarage)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ks::bench
