#include "bench/allocations.h"
#include "data/authoring/authored_data.h"
#include "data/save/save_layout.h"
#include "engine/scene/engine.h"
#include "engine/storage/nrbf/writer.h"

namespace ks::bench {
namespace {

/// All that a save does before it touches the disk, for a player who owns everything.
void SerialiseFullSave(benchmark::State& state) {
  Engine engine;
  data::DataManager hub;
  data::ReadAuthoredData(hub);
  hub.assets.UnlockAll();
  size_t bytes = 0;
  Measure(state, [&] {
    hub.assets.GatherInto(hub.gameData);
    bytes = nrbf::Write(foundation::ToStored(hub.gameData)).size();
  });
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SerialiseFullSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ks::bench
