/*
 * Measures the engine's cost of updating many nodes: 5000 of them, each with a component that only
 * moves it forward a little. One frame runs first, to keep first-frame work out of the timing.
 */
#include "bench/allocations.h"
#include "engine/engine.h"
#include "engine/scene/engine.h"

namespace ks::bench {
namespace {

class Drifter : public Component {
  void OnUpdate() override {
    GetNode().SetLocalPosition(GetNode().LocalPosition() + kForward * Time::Delta());
  }
};

void FrameOf5000UpdatingNodes(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 5000; ++i) Node::Create("Drifter").Add<Drifter>();
  engine.RunFrame(1.f / 60.f);
  Measure(state, [&engine] { engine.RunFrame(1.f / 60.f); });
}
BENCHMARK(FrameOf5000UpdatingNodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ks::bench
