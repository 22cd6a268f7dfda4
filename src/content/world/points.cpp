/*
 * Builds the beacons where a rider stops: one for each of six mission modes, and the garage.
 * AddPoint does the shared work in a fixed order, from name and beacon to draw distance, trigger
 * and finally the component whose type the caller picks. It returns that component, so that
 * BuildGaragePoint can go on to set its fields.
 */
#include "content/world/points.h"

#include "content/world/markers.h"
#include "content/world/trigger.h"
#include "engine/render/renderer.h"
#include "world/missions/mission_request_point.h"
#include "world/objects/collect_action_zone.h"

namespace ks::content {

using foundation::GameMode;

namespace {

constexpr float kRadius = 7.f;
constexpr float kReach = 1.3f;  // Metres up: over the bike, under the camera that follows it.

template <class Point>
Point& AddPoint(Node& root, std::string name, Marker marker, std::string_view title) {
  root.SetName(std::move(name));
  // Comes before the loop below, which reaches only the renderers that exist by then.
  AddBeacon(root, marker, title, kRadius);
  // From further off, the minimap shows the way.
  for (const auto& part : root.GetAllInChildren<Renderer>(Search::IncludeInactive))
    part->drawDistance = 380.f;
  // Comes after the beacon, whose Glow and Sign nodes would otherwise take the trigger's layer.
  // The drum has the ring's own radius, so what the player sees is what sets it off.
  AddDrumTrigger(root, kRadius, kReach);
  return root.Add<Point>();
}

}  // namespace

void BuildRequestPoint(Node& root, GameMode mode) {
  using namespace world;
  // MarkerOf would answer Dot for a mode outside these six, but no point is built for one: it ends
  // in the assertion.
  switch (mode) {
    case GameMode::Racing:
      AddPoint<RacingRequestPoint>(root, "RacingRequestPoint", MarkerOf(mode), "RACE");
      break;
    case GameMode::Megaramp:
      AddPoint<MegarampRequestPoint>(root, "MegarampRequestPoint", MarkerOf(mode), "MEGA RAMP");
      break;
    case GameMode::Stunt:
      AddPoint<StuntRequestPoint>(root, "StuntRequestPoint", MarkerOf(mode), "STUNT");
      break;
    case GameMode::JumpCrash:
      AddPoint<JumpRequestPoint>(root, "JumpRequestPoint", MarkerOf(mode), "JUMP CRASH");
      break;
    case GameMode::Grab:
      AddPoint<GrabRequestPoint>(root, "GrabRequestPoint", MarkerOf(mode), "DELIVERY");
      break;
    case GameMode::TimeChallenge:
      AddPoint<TimeChallengeRequestPoint>(root, "TimeChallengeRequestPoint", MarkerOf(mode),
                                          "TIME CHALLENGE");
      break;
    default: KS_ASSERT(false);
  }
}

void BuildGaragePoint(Node& root) {
  auto& garage = AddPoint<world::GaragePoint>(root, "GaragePoint", Marker::Garage, "GARAGE");
  garage.timeAccept = 2.f;
  garage.showLoading = true;
  garage.prefixLoadingText = "GARAGE IN";
}

}  // namespace ks::content
