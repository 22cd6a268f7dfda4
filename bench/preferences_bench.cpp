#include "bench/allocations.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "tests/support/memory_file_system.h"

namespace ks::bench {
namespace {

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
