/*
 * Times the start of a single mission and the search for a time challenge route through the city.
 * Both set up the engine and content once, outside the clock, so the iterations share whatever is
 * loaded by then.
 */
#include "bench/allocations.h"
#include "content/city/city.h"
#include "content/city/point_graph.h"
#include "content/content.h"
#include "engine/scene/engine.h"

namespace ks::bench {
namespace {

/// What a mission's start costs, up to its first physics step.
void LoadALevel(benchmark::State& state, const char* id) {
  Engine engine;
  content::RegisterAll();
  Measure(state, [&] {
    Node& level = Instantiate(Resources::Load<Template>(id));
    engine.RunFrame(Time::kDefaultFixedDelta);
    // The level goes before the next iteration builds its own, so levels don't pile up; this
    // removal is part of the measured time.
    level.DestroyNow();
  });
}
BENCHMARK_CAPTURE(LoadALevel, EdgeOfTheSky, "levels/megaramp_3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadALevel, ContainerHop, "levels/stunt_1")->Unit(benchmark::kMillisecond);

/// At that challenge level, from each junction in turn.
void FindATimeChallengeRoute(benchmark::State& state) {
  Engine engine;
  content::RegisterAll();
  Instantiate(Resources::Load<Template>(content::city::kCityResource));
  world::MapPointContainer& graph = content::city::AddPointGraph(Node::Create("Level"));
  graph.isLogDebug = false;
  const int level = static_cast<int>(state.range(0));
  size_t start = 0;
  Measure(state, [&] {
    // The start wraps round at the end of the points, of which there must be at least one for the
    // remainder.
    graph.CreatePartFromPosition(graph.points[start++ % graph.points.size()].Position(), level, level);
  });
}
BENCHMARK(FindATimeChallengeRoute)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ks::bench
