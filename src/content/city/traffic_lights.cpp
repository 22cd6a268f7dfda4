/*
 * Puts working lamps and stop boxes on each junction that has lights, and hands them to the
 * component that runs them. A junction with four arms gets a TrafficLights2 with one head for each
 * arm; any other number gets a TrafficLights with five whole pictures of the junction. Both are
 * built from the same AddLamp and AddStopBox, placed in the frame of an arm.
 */
#include "world/traffic/traffic_lights.h"

#include "content/city/fixtures.h"
#include "content/city/streets.h"
#include "content/modelling/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/layers.h"

namespace ks::content::city {
namespace {

/// From the top of a head down.
enum class Aspect { Red, Yellow, Green };
// In the order of Aspect, whose values index it.
constexpr Rgba kAspectColors[] = {Rgba::Hex(0xff3020), Rgba::Hex(0xffb818), Rgba::Hex(0x30f078)};

void AddLamp(Node& parent, const Pose& arm, Aspect aspect) {
  const MeshPtr lens = Resources::Cached<Mesh>("City/Lens", [] {
    return shapes::Floor(outlines::Circle(0.29f, 10)).Rotate(Vec3(-90.f, 0.f, 0.f)).BuildMesh();
  });
  const MaterialPtr light =
      Resources::Cached<Material>("City/Lens", [] { return Material::Create({.shading = Shading::Unlit}); });
  // Counts down from the top: red lies one spacing above kSignalHead, yellow on it and green one
  // spacing below.
  const Vec3 place = kSignalHead + kUp * (kSignalLampSpacing * (1.f - static_cast<float>(aspect)));
  auto& lamp = parent.AddChild("Lamp", arm * Pose{place}).Add<MeshRenderer>(lens, light);
  // All lamps share one cached material, so the colour has to be set on the renderer.
  lamp.SetColorOverride(kAspectColors[static_cast<int>(aspect)]);
  lamp.castShadows = false;
  lamp.drawDistance = 160.f;
}

void AddStopBox(Node& parent, const Pose& arm) {
  // With its centre at 1 and a height of 2, the box stands on the arm's ground level.
  Node& stop = parent.AddChild("Stop", arm * Pose{{kLaneOffset, 1.f, -kStopLine}});
  stop.SetLayer(foundation::layers::kStopBox);
  stop.SetTag(foundation::tags::kObstacle);
  stop.Add<BoxCollider>(Vec3(6.f, 2.f, 0.4f));
}

// For a level arm this holds within 60 degrees of the z axis, so a slightly skewed road still
// falls on one side.
bool RunsNorthSouth(const Pose& arm) { return std::abs((arm.rotation * kForward).z) > 0.5f; }

world::TrafficLight& AddHead(Node& junction, const Pose& arm) {
  Node& head = junction.AddChild("Head");
  const auto lamp = [&](Aspect aspect) -> Node& {
    AddLamp(head, arm, aspect);
    // AddLamp returns nothing, so the lamp is fetched as the newest child. Anything added to the
    // head in between would be taken for it; the stop box below relies on the same.
    return *head.Children().back();
  };
  auto& light = head.Add<world::TrafficLight>();
  light.Red = lamp(Aspect::Red);
  light.Yellow = lamp(Aspect::Yellow);
  light.Green = lamp(Aspect::Green);
  light.Pedestrians = lamp(Aspect::Green);  // Cars already go in this phase.
  AddStopBox(head, arm);
  light.StopCollider = *head.Children().back();
  return light;
}

void LightCrossroads(Node& junction, const std::vector<Pose>& arms) {
  auto& lights = junction.Add<world::TrafficLights2>();
  for (const Pose& arm : arms) {
    const Vec3 heading = arm.rotation * kForward;
    // A light is named for the side its traffic comes from, so an arm heading towards +z is the
    // southern one.
    auto& side = RunsNorthSouth(arm) ? (heading.z > 0.f ? lights.trafficLight_S : lights.trafficLight_N)
                                     : (heading.x > 0.f ? lights.trafficLight_W : lights.trafficLight_E);
    side = AddHead(junction, arm);
  }
}

void LightSideRoad(Node& junction, const std::vector<Pose>& arms) {
  // A picture holds a lamp for every arm, showing one aspect north-south and one east-west.
  const auto picture = [&](Aspect northSouth, Aspect eastWest) -> Node& {
    Node& node = junction.AddChild("Picture");
    for (const Pose& arm : arms) AddLamp(node, arm, RunsNorthSouth(arm) ? northSouth : eastWest);
    return node;
  };
  auto& state = junction.Add<world::TrafficLights>().tState;
  state.t31 = picture(Aspect::Green, Aspect::Red);
  state.t21 = picture(Aspect::Yellow, Aspect::Red);
  state.t13 = picture(Aspect::Red, Aspect::Green);
  state.t12 = picture(Aspect::Red, Aspect::Yellow);
  state.t11 = picture(Aspect::Red, Aspect::Red);
  state.stop13 = junction.AddChild("NorthSouth");
  state.stop31 = junction.AddChild("EastWest");
  // The boxes are grouped by axis: stop13 holds those of the north-south arms, which are red in
  // t13, and stop31 those of the east-west arms, red in t31.
  for (const Pose& arm : arms) AddStopBox(RunsNorthSouth(arm) ? *state.stop13 : *state.stop31, arm);
}

}  // namespace

void AddTrafficLights(Node& parent) {
  for (const Junction& junction : TheLayout().junctions) {
    if (!junction.hasLights) continue;
    const std::vector<Pose> arms = ArmsOf(junction);
    (arms.size() == 4 ? LightCrossroads : LightSideRoad)(parent.AddChild("Junction"), arms);
  }
}

}  // namespace ks::content::city
