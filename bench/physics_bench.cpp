/*
 * Times a physics step with driving cars, and a single raycast, in the same generated town.
 * BuildTown lays out the street grid, adds the posts and returns the traffic system, which stays
 * idle in the raycast benchmark because only the step benchmark starts its routine.
 */
#include "bench/allocations.h"
#include "content/physics_setup.h"
#include "content/traffic/traffic_cars.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "tests/support/street_grid.h"
#include "world/traffic/traffic_system.h"

namespace ks::bench {
namespace {

constexpr int kJunctions = 7;

/// A town with 5,000 posts along its pavements besides its blocks.
world::TrafficSystem& BuildTown() {
  content::SetUpPhysicsLayers();
  Ref<world::TrafficSystem> system;
  Instantiate("Town", [&](Node& town) {
    test::StreetGrid::Build(town, kJunctions);
    for (int i = 0; i < 5000; ++i) {
      const Vec3 place(10.f + test::StreetGrid::kPitch * static_cast<float>(i % kJunctions), 1.f,
                       Random().Range(0.f, 720.f));
      // The expression is the distance along z to the nearest multiple of 120, and posts within 14
      // of one are left out. At z = 130 it gives 10 and no post; at z = 150 it gives 30 and the
      // post stands.
      if (std::abs(Repeat(place.z + 60.f, 120.f) - 60.f) > 14.f)
        town.AddChild("Post", {place}).Add<BoxCollider>(Vec3(0.2f, 2.f, 0.2f));
    }
    system = content::AddTrafficSystem(town);
  });
  return *system;
}

/// Whole frames of one physics step each, so the cars' driving is counted too.
void PhysicsStepWithCars(benchmark::State& state) {
  Engine engine;
  world::TrafficSystem& system = BuildTown();
  // The limits are set before the routine that creates the cars starts.
  system.maxVehiclesWithPlayer = static_cast<int>(state.range(0));
  system.around = 10000;
  system.StartRoutine(system.CreateSystems(Node::Create("Player")));
  // Gives the routine time to put its cars on the road before the clock starts.
  for (int step = 0; step < 3000; ++step) engine.RunFrame(Time::kDefaultFixedDelta);
  Measure(state, [&engine] { engine.RunFrame(Time::kDefaultFixedDelta); });
  state.counters["cars"] = system.nVehicles;
}
BENCHMARK(PhysicsStepWithCars)->Arg(1)->Arg(48)->Unit(benchmark::kMillisecond);

void RaycastAlongAStreet(benchmark::State& state) {
  Engine engine;
  BuildTown();
  Measure(state, [] {
    benchmark::DoNotOptimize(Physics::Raycast({364.f, 1.f, 300.f}, {0.1f, -0.02f, 1.f}, 100.f));
  });
}
BENCHMARK(RaycastAlongAStreet)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ks::bench
