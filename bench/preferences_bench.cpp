#include <optional>

#include "bench/allocations.h"
#include "engine/core/json.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "tests/support/memory_file_system.h"

namespace ks::bench {
namespace {

/// Reading and writing take time in step with the count of members: the three sizes, each four times the
/// last, should take four and sixteen times as long, which `seconds_a_member` and the fitted curve show.
void GrowingFromTwentyThousand(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(20'000)->Arg(80'000)->Arg(320'000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

void CountMembers(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.counters["seconds_a_member"] = {
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

std::string PreferencesFile(int64_t count) {
  Json integers = Json::Object();
  for (int64_t i = 0; i < count; ++i) integers.Set("setting" + std::to_string(i), Json(i));
  Json file = Json::Object();
  file.Set("integers", std::move(integers)).Set("floats", Json::Object()).Set("strings", Json::Object());
  return file.Dump(2);
}

/// A launch's reading of the preferences, as the first value is asked for.
void LoadingPreferences(benchmark::State& state) {
  test::MemoryFileSystem disk;
  const Storage::Redirect redirect(disk);
  std::optional<Engine> engine(std::in_place);
  disk.files[Storage::PathOf(Preferences::kFileName)] = PreferencesFile(state.range(0));
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    engine.reset();
    engine.emplace();
    state.ResumeTiming();
    benchmark::DoNotOptimize(Preferences::GetInt("setting7"));
  }
  CountMembers(state);
}
BENCHMARK(LoadingPreferences)->Apply(GrowingFromTwentyThousand);

/// One changed value, and the whole file written again.
void SavingPreferences(benchmark::State& state) {
  test::MemoryFileSystem disk;
  const Storage::Redirect redirect(disk);
  const Engine engine;
  disk.files[Storage::PathOf(Preferences::kFileName)] = PreferencesFile(state.range(0));
  benchmark::DoNotOptimize(Preferences::HasKey("setting7"));  // Read the file before the clock starts.
  int value = 0;
  for ([[maybe_unused]] auto _ : state) {
    Preferences::SetInt("setting7", ++value);
    Preferences::Save();
  }
  CountMembers(state);
}
BENCHMARK(SavingPreferences)->Apply(GrowingFromTwentyThousand);

/// Any reader of an object that asks for each of its members by name, as the remote values are read.
void ReadingEveryMemberByName(benchmark::State& state) {
  Json values = Json::Object();
  for (int64_t i = 0; i < state.range(0); ++i)
    values.Set("value" + std::to_string(i), Json(std::to_string(i)));
  const std::string text = values.Dump();
  for ([[maybe_unused]] auto _ : state) {
    const Result<Json> read = Json::Parse(text, "values.json");
    size_t length = 0;
    for (const Json& member : read->Members()) length += (*read)[member.Key()].AsText().size();
    benchmark::DoNotOptimize(length);
  }
  CountMembers(state);
}
BENCHMARK(ReadingEveryMemberByName)->Apply(GrowingFromTwentyThousand);

void SavingUnchangedPreferences(benchmark::State& state) {
  test::MemoryFileSystem disk;
  const Storage::Redirect redirect(disk);
  const Engine engine;
  for (int i = 0; i < 50; ++i) Preferences::SetInt("setting" + std::to_string(i), i);
  Preferences::Save();
  disk.operations = 0;
  Measure(state, [] {
    Preferences::SetInt("setting7", 7);
    Preferences::Save();
  });
  state.counters["fileOperations"] = disk.operations;
}
BENCHMARK(SavingUnchangedPreferences);

}  // namespace
}  // namespace ks::bench
