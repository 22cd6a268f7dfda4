#include "content/city/layout.h"
#include "content/city/point_graph.h"
#include "content/levels/level_parts.h"
#include "content/levels/levels.h"
#include "content/world/markers.h"
#include "content/world/trigger.h"
#include "world/missions/mission_collect_point.h"

namespace ks::content {
namespace {

constexpr float kRadius = city::kFrontage;
constexpr float kReach = 1.3f;  // Metres up: over the bike, under the finish shot that films it.

/// Two arches that cross over the junction, so that it is a gate from every street.
Shape Gate() {
  constexpr int kLights = 16;
  Shape arch;
  const auto at = [](int i) {
    return Vec3(OnCircle(180.f * Fraction(i, kLights)) * Vec2(kRadius, 13.f), 0.f);
  };
  for (int i = 0; i < kLights; ++i) {
    arch += shapes::Beam(at(i), at(i + 1), {0.7f, 0.7f})
                .Paint(i % 2 ? palette::kWhite : MarkerColor(Marker::TimeChallenge), finishes::kLamp);
  }
  return arch.Rotate(Vec3(0.f, 45.f, 0.f)).Mirror();
}

}  // namespace

void BuildTimeChallenge(Node& root) {
  MakeLevel(root, foundation::GameMode::TimeChallenge, city::TheLayout().playerSpot);
  city::AddPointGraph(root).isLogDebug = false;

  Node& gate = root.AddChild("MissionCollectPoint");
  Show(gate, Gate());
  AddBeacon(gate, Marker::TimeChallenge, "+15 SEC", kRadius);
  AddDrumTrigger(gate, kRadius, kReach);
  auto& point = gate.Add<world::MissionCollectPoint>();
  point.isStart = true;
  point.type = foundation::MissionType::TimeChallenge;
  point.value = 1;
  AddPostcard(root, {3.f, 3.f, -34.f}, {0.f, 8.f, 0.f});
}

}  // namespace ks::content
