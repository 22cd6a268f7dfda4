#include <iostream>
#include <map>

#include "bike/character/character_controller.h"
#include "data/hub/data_manager.h"
#include "driver/command.h"
#include "driver/player.h"
#include "flow/gameplay/gameplay_controller.h"
#include "world/racing/racing_manager.h"

namespace ks::driver {
namespace {

using world::RiderRef;

std::vector<RiderRef> Riders() {
  const auto& gameplay = flow::GameplayController::instance;
  return gameplay ? gameplay->racingManager->controllers : std::vector<RiderRef>();
}

bool HasFinished(const RiderRef& rider) {
  const bike::VehicleStatsComponent& stats = rider->VehicleStats();
  return !stats.isPlayer && stats.missionStats.Lap() > 0;
}

/// Everybody in the race, the player included.
const Key kRiders("riders", [] { return std::to_string(Riders().size()); });
/// The computer riders who are over the line.
const Key kFinished("riders.finished",
                    [] { return std::to_string(std::ranges::count_if(Riders(), HasFinished)); });

/// The metres of the race path that the player has still to ride.
const Key kToGo("mission.toGo", [] {
  const Ref<bike::VehicleStatsComponent> stats = *bike::PlayerVehicleStats::vehicleStats;
  return stats ? ToText(stats->missionStats.pathLength - stats->missionStats.PathDistance()) : "none";
});

/// `own ID`: gives the player that bike and selects it. It is the one they ride from the next play scene on.
const Command kOwn("own", [](Player&, const Arguments& arguments) {
  data::VehicleDatas& bikes = *data::DataManager::VehicleDatas();
  const Ref<data::VehicleBase> bike = bikes.TryGetById(arguments.Word(0));
  if (!bike) throw ScriptFailure(fmt::format("there is no bike \"{}\"", arguments.Word(0)));
  bikes.SetOwner(*bike);
});

/// `standings`: prints the race as it stands.
const Command kStandings("standings", [](Player&, const Arguments&) {
  for (const RiderRef& rider : Riders()) {
    const bike::VehicleStatsComponent& stats = rider->VehicleStats();
    const bike::MissionStats& race = stats.missionStats;
    std::cout << fmt::format("{} {:<11} {:<6} {:5.0f} m {:5.1f} s {:3.0f} km/h {:3.0f} hp {}\n",
                             race.Order() + 1, stats.id, stats.isPlayer ? "player" : "", race.PathDistance(),
                             race.MissionTime(), stats.speed, stats.Hp(),
                             stats.isCrash ? "fallen" : ToText(rider->State()));
  }
});

/// `marshal`: from now on logs an error when a computer rider gains no ground for 10 s, or when the places of
/// those who have finished are not the order of their times.
const Command kMarshal("marshal", [](Player& player, const Arguments&) {
  constexpr float kLongestStall = 10.f;
  struct Best {
    float distance = 0.f;
    float time = 0.f;
  };
  player.beforeFrame.Add([bests = std::make_shared<std::map<const world::Rider*, Best>>()] {
    float lastFinish = 0.f;
    for (const RiderRef& rider : Riders()) {
      const bike::MissionStats& race = rider->VehicleStats().missionStats;
      Best& best = (*bests)[&*rider];
      if (race.MissionTime() == 0.f || race.PathDistance() > best.distance + 1.f)
        best = {race.PathDistance(), race.MissionTime()};
      if (race.MissionTime() - best.time > kLongestStall && !rider->VehicleStats().isPlayer) {
        Log::Error("A rider is stuck {:.0f} m along the path", race.PathDistance());
        best.time = race.MissionTime();
      }
      if (HasFinished(rider) && race.MissionTime() < std::exchange(lastFinish, race.MissionTime()))
        Log::Error("Place {} finished before the one above it", race.Order() + 1);
    }
  });
});

}  // namespace
}  // namespace ks::driver
