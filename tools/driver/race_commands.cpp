#include <iostream>
#include <map>
#include <optional>

#include "bike/character/character_controller.h"
#include "bike/path/path_stats_component.h"
#include "data/hub/data_manager.h"
#include "driver/command.h"
#include "driver/player.h"
#include "flow/gameplay/gameplay_controller.h"
#include "world/racing/race_path.h"
#include "world/racing/racing_manager.h"

namespace ks::driver {
namespace {

using world::RiderRef;

std::vector<RiderRef> Riders() {
  const auto& gameplay = flow::GameplayController::instance;
  return gameplay ? gameplay->racingManager->controllers : std::vector<RiderRef>();
}

/// Per computer rider, whether it is down now and whether it has fallen in this race; kept by `marshal`.
struct Falls {
  bool isDown = false;
  int count = 0;
};
std::map<const world::Rider*, Falls>& FallsByRider() {
  static std::map<const world::Rider*, Falls> falls;
  return falls;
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

/// The computer riders who have fallen at least once since the start, away from the player, while a `marshal`
/// watches.
const Key kFallen("riders.fallen", [] {
  return std::to_string(std::ranges::count_if(Riders(), [](const RiderRef& rider) {
    const auto falls = FallsByRider().find(&*rider);
    return falls != FallsByRider().end() && falls->second.count > 0;
  }));
});

/// The metres of the race path that the player has still to ride to the finish line, short of the run-off
/// beyond.
const Key kToGo("mission.toGo", [] {
  const Ref<bike::VehicleStatsComponent> stats = *bike::PlayerVehicleStats::vehicleStats;
  if (!stats) return std::string("none");
  float runOff = 0.f;
  for (const RiderRef& rider : Riders()) {
    const auto path = rider->VehicleStats().isPlayer && rider->pathStats
                          ? dynamic_cast<const world::RacePath*>(rider->pathStats->followPath.Get())
                          : nullptr;
    if (path) runOff = path->runOff;
  }
  return ToText(stats->missionStats.pathLength - runOff - stats->missionStats.PathDistance());
});

/// `own ID`: gives the player that bike and selects it. It is the one they ride from the next play scene on.
const Command kOwn("own", [](Player&, const Arguments& arguments) {
  data::VehicleDatas& bikes = *data::DataManager::VehicleDatas();
  const Ref<data::VehicleBase> bike = bikes.TryGetById(arguments.Word(0));
  if (!bike) throw ScriptFailure(fmt::format("there is no bike \"{}\"", Shown(arguments.Word(0))));
  bikes.SetOwner(*bike);
});

/// Where the player's bike is, when it is in the race.
std::optional<Vec3> PlayerPlace() {
  for (const RiderRef& rider : Riders()) {
    if (rider->VehicleStats().isPlayer) return rider->MObject().Position();
  }
  return std::nullopt;
}

/// The computer riders who stand or ride within 6 m of the player: close enough to get into the shot of its
/// finish.
const Key kClose("riders.close", [] {
  constexpr float kReach = 6.f;
  const std::optional<Vec3> player = PlayerPlace();
  if (!player) return std::string("none");
  return std::to_string(std::ranges::count_if(Riders(), [&](const RiderRef& rider) {
    return !rider->VehicleStats().isPlayer && Distance(rider->MObject().Position(), *player) < kReach;
  }));
});

void CountFall(const world::Rider& rider) {
  // Nearer than this, the player had a hand in it: a boosted bike knocks a rival down, and so can a shove.
  constexpr float kPlayersReach = 4.f;
  const bike::VehicleStatsComponent& stats = rider.VehicleStats();
  Falls& falls = FallsByRider()[&rider];
  if (stats.missionStats.MissionTime() == 0.f) falls = {};  // a new race on a reused rider
  if (stats.isPlayer || stats.isCrash == falls.isDown) return;
  falls.isDown = stats.isCrash;
  if (!falls.isDown) return;
  const Vec3 place = rider.MObject().Position();
  const std::optional<Vec3> player = PlayerPlace();
  const bool isPlayersDoing = player && Distance(*player, place) < kPlayersReach;
  if (!isPlayersDoing) ++falls.count;
  Log::Info("{} fell {:.0f} m along the path, at {:.0f} {:.0f}, {:.1f} s into the race{}", stats.id,
            stats.missionStats.PathDistance(), place.x, place.z, stats.missionStats.MissionTime(),
            isPlayersDoing ? ", beside the player" : "");
}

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
/// those who have finished are not the order of their times. It also counts the falls of computer riders that
/// the player has no part in, and logs where each fall happens.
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
      CountFall(*rider);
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
