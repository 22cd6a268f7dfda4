/*
 * Measures a simulated frame with nine ridden bikes and no drawing. Each bike gets a rider, then
 * constant full forward and sideways input, so it goes on circling near its own spot. The scene
 * runs for a while before Measure starts the clock, and the player's last speed is reported beside
 * the time.
 */
#include "bench/allocations.h"
#include "bike/character/character_controller.h"
#include "content/bikes/riding_bike.h"
#include "content/content.h"
#include "content/modelling/shapes.h"
#include "engine/scene/engine.h"

namespace ks::bench {
namespace {

constexpr float kFrameTime = 1.f / 60.f;

/// Flat out round a circle of its own.
bike::ICharacterController& AddCirclingBike(int index) {
  const std::string_view id = content::BikeIds()[index % content::BikeIds().size()];
  // Remainder and integer division lay the bikes on a 3 by 3 grid, 400 apart, so that their
  // circles stay clear of each other: index 4 lands on the origin and index 5 at (400, 0, 0).
  const Vec3 place = Vec3(index % 3 - 1, 0.f, index / 3 - 1) * 400.f;
  Node& root = Instantiate(Resources::Load<Template>(fmt::format("Vehicles/{}", id)), {.position = place});
  Instantiate(Resources::Load<Template>("Characters/ace"), {.parent = root.FindDescendant("RiderSpot")});
  bike::ICharacterController& rider = *root.Get<bike::ICharacterController>();
  rider.VehicleStats().maxHP = 100.f;
  rider.VehicleStats().SetHp(100.f);
  rider.Init(index == 0);
  rider.SetState(bike::CharacterState::Running);
  rider.GetInputListenner().SetForwardInput(1.f);
  rider.GetInputListenner().SetHorizontalInput(1.f);
  return rider;
}

/// Whole frames without drawing: physics, controllers, poses, effects and skid marks.
void NineRiddenBikes(benchmark::State& state) {
  Engine engine;
  content::RegisterAll();
  const content::Shape ground = content::shapes::Floor(content::outlines::Rectangle(Vec2(4000.f)));
  Node::Create("Ground").Add<MeshCollider>(std::make_shared<MeshData>(ground.Build()));
  bike::ICharacterController& player = AddCirclingBike(0);
  player.ActiveCamera(true);
  for (int index = 1; index < 9; ++index) AddCirclingBike(index);
  // 1200 frames are 20 simulated seconds, which keeps the start from standstill out of the timing.
  for (int frame = 0; frame < 1200; ++frame) engine.RunFrame(kFrameTime);
  Measure(state, [&engine] { engine.RunFrame(kFrameTime); });
  state.counters["kmh"] = static_cast<double>(player.VehicleStats().speed);
}
BENCHMARK(NineRiddenBikes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ks::bench
