/*
 * Registers the `goto` command and the `mission.*` keys, which let a script place the player's
 * bike and read the timed mission it is in. The mission keys other than the route start afresh
 * from the bike at each read, going to its rider, the rider's mission controller and the first
 * timed mission there, and answer "none" when a link is absent.
 */
#include "bike/character/character_controller.h"
#include "bike/controller/bike_controller.h"
#include "driver/command.h"
#include "driver/player_bike.h"
#include "engine/scene/scenes.h"
#include "engine/ui/minimap.h"
#include "world/missions/mission_controller.h"

namespace ks::driver {
namespace {

using world::TimeLimitedMission;

const Command kGoto("goto", [](Player&, const Arguments& arguments) {
  const Ref<Node> place = Scenes::FindNode(arguments.Word(0));
  if (!place) throw ScriptFailure(fmt::format("there is no active object \"{}\"", Shown(arguments.Word(0))));
  // Only the yaw of the object is taken, so a tilted one does not tip the bike, which arrives at
  // rest.
  PlacePlayerBike(place->Position(), place->WorldEuler().y);
});

world::RiderRef PlayerRider() {
  const auto bike = FindPlayerBike();
  return bike ? bike->GetNode().Get<world::Rider>() : nullptr;
}

/// From its set-up until the frame after its result.
Ref<TimeLimitedMission> TimedMission() {
  const world::RiderRef rider = PlayerRider();
  if (!rider || !rider->MissionController()) return {};
  for (const auto& mission : world::MissionController::Of(*rider).Missions()) {
    // The cast gives null for other kinds of mission, which are passed over.
    if (auto* timed = dynamic_cast<TimeLimitedMission*>(mission.get())) return timed;
  }
  return {};
}

const Key kType("mission.type", [] { return TimedMission() ? ToText(TimedMission()->missionType) : "none"; });
const Key kTimeLeft("mission.timeLeft",
                    [] { return TimedMission() ? ToText(TimedMission()->missionTimeout) : "none"; });
const Key kTarget("mission.target",
                  [] { return TimedMission() ? TimedMission()->GetCurrentTargetString(0) : "none"; });

/// Once the mission has gone, the place in which the rider finished.
const Key kRank("mission.rank", [] {
  if (const auto mission = TimedMission()) return ToText(mission->GetRank());
  // Order() counts from 0, as `standings` adds 1 to print it: the winner reads 0 here.
  return PlayerRider() ? ToText(PlayerRider()->VehicleStats().missionStats.Order()) : "none";
});

/// The corners of the line on the minimap.
const Key kRoute("mission.route",
                 [] { return std::to_string(MinimapRoute::IsShown() ? MinimapRoute::Points().size() : 0); });

}  // namespace
}  // namespace ks::driver
