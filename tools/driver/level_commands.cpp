/*
 * Chooses levels and rides the player's bike along a level's riding line. `course` calls `Steer`
 * again and again while the game runs; `Steer` compares the bike's place, heading and speed with
 * the line and turns the result into the A, D, W and S keys through `Hold`. The keys stay down
 * between calls, so `course` lets go of them at the end.
 */
#include "content/levels/riding_line.h"
#include "data/hub/data_manager.h"
#include "driver/command.h"
#include "driver/player.h"
#include "driver/player_bike.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "world/missions/mission_data_component.h"

namespace ks::driver {
namespace {

using Line = std::vector<content::RidingLine::Point>;

/// `level ID` makes it the level that its mode offers next.
const Command kLevel("level", [](Player&, const Arguments& arguments) {
  // Level ids carry a "levels/" prefix that the script leaves out. The first stage that has the
  // level gets it as its current one.
  for (data::Stage& stage : data::DataManager::StageDatas()->list) {
    const auto level = std::ranges::find(stage.levels, "levels/" + arguments.Word(0), &data::StageLevel::id);
    if (level != stage.levels.end()) return stage.SetCurrentLevel(*level);
  }
  throw ScriptFailure(fmt::format("there is no level \"{}\"", Shown(arguments.Word(0))));
});

/// The name of the mission's level that stands in the world.
const Key kStanding("mission.level", [] {
  // Levels in free mode are passed over; if several others are active, the one visited last gives
  // the name.
  std::string name = "none";
  Scenes::Visit(Search::ActiveOnly, [&name](Node& node) {
    const auto level = node.Get<world::MissionDataComponent>();
    if (level && level->gameMode != foundation::GameMode::Free) name = node.Name();
    return true;
  });
  return name;
});

// Posts only changes, so it can be called on every look without repeating events. Unlike `Post` in
// the interface commands, it runs no frame.
void Hold(const std::string& key, bool down) {
  if (Input::IsKeyHeld(key) != down) Input::Post(KeyEvent{key, down});
}

/// The fastest speed from which every slower point ahead can still be met.
float AllowedKmh(Line::const_iterator from, Line::const_iterator end, Vec3 position) {
  // From v² = u² + 2ad, with a braking of 9 m/s² and 3.6² to work in km/h. A point to be met at 40
  // km/h, 20 metres ahead, allows sqrt(1600 + 233.28 * 20), about 79 km/h.
  constexpr float kBraking = 2.f * 9.f * Square(3.6f);
  float allowed = kInfinity;
  for (; from != end; ++from)
    allowed = std::min(allowed, std::sqrt(Square(from->kmh) + kBraking * Distance(from->position, position)));
  return allowed;
}

// `yawRate` is in degrees a second, positive to the right. The line must hold at least one point.
void Steer(const bike::BikeController& bike, const Line& line, float yawRate) {
  const Vec3 position = bike.GetNode().Position();
  const auto away = [position](const auto& point) { return Distance(point.position, position); };
  const auto nearest = std::ranges::min_element(line, {}, away);
  // Looks further ahead with speed: 4 metres at a standstill, 15 at 100 km/h. If no point lies
  // beyond that, the search stops at the last one and aims there.
  const float reach = 4.f + bike.speedKmh * 0.11f;
  const auto aim = std::find_if(nearest + (nearest + 1 != line.end()), line.end() - 1,
                                [&](const auto& point) { return away(point) > reach; });
  // In the bike's own frame, x is to the right and z ahead, so the angle below is positive when
  // the aim lies to the right.
  const Vec3 way = bike.bikeReferences.Rotator->InverseTransformDirection(Flat(aim->position - position));
  // Taking off part of the yaw rate eases the turn before the bike swings past its aim: at 50
  // degrees a second, 6 degrees come off. In the air it steers neither way.
  const float turn = bike.bikeIsGrounded ? Atan2Deg(way.x, way.z) - 0.12f * yawRate : 0.f;
  // When the next stretch is close, slow and higher up, an allowed speed of 0 keeps the bike off
  // the throttle until the aim is no longer above it.
  const bool waitsForLift = aim->position.y - position.y > 0.2f && nearest->kmh < 30.f && Length(way) < 13.f;
  const float allowed =
      waitsForLift ? 0.f : std::min(nearest->kmh, AllowedKmh(nearest, line.end(), position));
  Hold("A", turn < -0.7f);
  Hold("D", turn > 0.7f);
  // The gap of 4 km/h keeps throttle and brake from alternating: with 60 allowed, W is held below
  // 60, S above 64 and neither in between. Above 150 allowed, W stays down and S up.
  Hold("W", bike.speedKmh < allowed || allowed > 150.f);
  Hold("S", bike.speedKmh > allowed + 4.f && allowed <= 150.f && bike.direction > 0);
}

/// `course T` rides the level's riding line by the keys, for T seconds or until the run ends.
const Command kCourse("course", [](Player& player, const Arguments& arguments) {
  const Ref<content::RidingLine> line = Scenes::Find<content::RidingLine>();
  if (!line) throw ScriptFailure("the level has no riding line");
  const auto heading = [] { return PlayerBike().bikeReferences.Rotator->WorldEuler().y; };
  player.RunUntil(
      [&, yaw = heading()]() mutable {
        // `DeltaAngle` bridges the wrap at 360, so 359 to 1 counts as 2 degrees; at 60 frames a
        // second that is 120 degrees a second. This relies on the condition being checked once a
        // frame.
        const float turned = DeltaAngle(std::exchange(yaw, heading()), heading());
        Steer(PlayerBike(), line->points, turned * static_cast<float>(player.Settings().framesPerSecond));
        return Key::Read(player, "state") != "Play";
      },
      arguments.Number(0));
  // Otherwise the keys would stay held into the script's next commands.
  for (const char* key : {"A", "D", "W", "S"}) Hold(key, false);
});

}  // namespace
}  // namespace ks::driver
