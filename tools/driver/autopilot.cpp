// A rider who has only the keyboard, as a player would.
#include <map>

#include "bike/path/path_stats_component.h"
#include "content/city/layout.h"
#include "driver/autopilot_route.h"
#include "driver/command.h"
#include "driver/player.h"
#include "driver/player_bike.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "engine/ui/minimap.h"
#include "foundation/layers.h"
#include "world/missions/delivery/grab_points.h"

namespace ks::driver {
namespace {

using content::Path;
using content::city::PoseAlong;
namespace layers = foundation::layers;

constexpr float kGrip = 32.f;     ///< Metres a second squared that it allows itself in a bend,
constexpr float kBraking = 15.f;  ///< and on the brakes.
constexpr float kCrawl = 7.f;     ///< Metres a second: a touch at this speed throws nobody.
/// In a drift the bikes turn 1.3 times as fast, so a bend of the same radius takes this much.
constexpr float kDriftGrip = kGrip * 1.3f;
constexpr float kDriftSight = 30.f;  ///< Metres: it drifts from this far before a bend it cannot ride.
constexpr float kStuckAfter = 2.f;
constexpr float kBackOutUntil = 3.5f;
constexpr LayerBits kObstacles = MaskOf(layers::kTraffic, layers::kBike, layers::kBuilding);

/// The greatest speed from which every bend ahead can still be taken.
float SpeedForBends(const Path& route, float grip = kGrip, float sight = 150.f) {
  constexpr float kChord = 12.f;
  float speed = kInfinity;
  const float length = std::min(content::city::LengthOf(route), sight);
  for (float at = 0.f; at + 2.f * kChord < length; at += kChord / 2.f) {
    const Vec3 middle = PoseAlong(route, at + kChord).position;
    const float turn = Angle(Flat(middle - PoseAlong(route, at).position),
                             Flat(PoseAlong(route, at + 2.f * kChord).position - middle));
    const float radius = kChord / std::max(turn * kDegToRad, 0.001f);
    speed = std::min(speed, std::sqrt(grip * radius + 2.f * kBraking * at));
  }
  return speed;
}

/// How far the way is clear, `right` metres beside the route, up to `reach`. What moves away counts as
/// standing where it could stop.
float ClearRun(const Path& route, float right, float reach) {
  constexpr float kStretch = 8.f;
  constexpr float kHalfWidth = 0.6f;
  for (float at = 1.5f; at < reach; at += kStretch) {
    for (const float edge : {right - kHalfWidth, right, right + kHalfWidth}) {
      const auto point = [&](float distance) {
        return PoseAlong(route, distance, edge).position + kUp * 0.7f;
      };
      const auto hit = Physics::Linecast(point(at), point(at + kStretch), kObstacles);
      if (!hit) continue;
      const Vec3 ahead = Normalized(point(at + kStretch) - point(at));
      const float fleeing = hit->body ? std::max(Dot(hit->body->Velocity(), ahead), 0.f) : 0.f;
      reach = std::min(reach, at + hit->distance + Square(fleeing) / (2.f * kBraking));
    }
  }
  return reach;
}

/// On the way to a mission's next point: slow enough for any turn after it, and to stand still at a stop.
float SpeedInTown(const Path& route) {
  constexpr float kCruise = 19.f;
  constexpr float kLastStretch = 45.f;
  const float left = content::city::LengthOf(route);
  if (left > kLastStretch) return kCruise;
  const bool isStop = Scenes::Find<world::GrabPickupPoint>() || Scenes::Find<world::GrabDropOffPoint>();
  return isStop && left < 3.f ? 0.f : kCrawl;
}

/// Whether a car is about to cross its way, and there is still room to stop.
bool MustGiveWay(const bike::BikeController& bike) {
  constexpr float kBerth = 7.f;
  const Vec3 position = bike.GetNode().Position();
  const Vec3 ahead = bike.bikeReferences.Rotator->Forward();
  const float stoppingRoom = LengthSquared(bike.bikeVelocity) / (4.f * kBraking) + 2.f;
  for (const Ref<Collider>& car : Physics::OverlapSphere(position, 60.f, MaskOf(layers::kTraffic))) {
    if (!car->AttachedBody()) continue;
    const Vec3 offset = Flat(car->GetNode().Position() - position);
    const Vec3 velocity = Flat(car->AttachedBody()->Velocity());
    const float across = Dot(velocity, content::RightOf(ahead));
    const float distance = Dot(offset, ahead);
    if (std::abs(across) < 1.f || distance < stoppingRoom || distance > 35.f) continue;
    const float aside = -Sign(across) * Dot(offset, content::RightOf(ahead));
    if (aside > -kBerth / 2.f && aside < kBerth + 3.f * std::abs(across)) return true;
  }
  return false;
}

class Autopilot {
 public:
  /// The player's own, which lives as long as the player does.
  static Autopilot& Of(Player& player) {
    static std::weak_ptr<Autopilot> current;
    if (current.expired()) {
      const auto autopilot = std::make_shared<Autopilot>();
      player.beforeFrame.Add([autopilot] { autopilot->Ride(); });
      current = autopilot;
    }
    return *current.lock();
  }

  void Switch(bool on, bool drifts) {
    isOn_ = on;
    drifts_ = drifts;
    LetGo();
  }

 private:
  void Ride() {
    if (!isOn_) return;
    const auto bike = FindPlayerBike();
    const auto rider = bike ? bike->GetNode().Get<bike::ICharacterController>() : nullptr;
    if (!rider || rider->State() != bike::CharacterState::Running || bike->InCrash()) return LetGo();

    const Path route = route_.Ahead(*rider);
    const float speed = rider->VehicleStats().velocityMagnitude;
    const float reach = 15.f + 1.2f * speed;
    const float clear = ChooseLane(route, reach);
    const Vec3 aim = bike->bikeReferences.Rotator->InverseTransformPoint(
        PoseAlong(route, 6.f + 0.42f * speed, lane_).position);
    const float offCourse = Atan2Deg(aim.x, aim.z);

    // In a race it may drift through a bend, as the computer riders do, when it is too fast to ride it.
    const bool mayDrift = drifts_ && rider->pathStats->followPath;
    float limit = std::abs(offCourse) > 50.f ? kCrawl : SpeedForBends(route, mayDrift ? kDriftGrip : kGrip);
    Hold("Space", mayDrift && speed > SpeedForBends(route, kGrip, kDriftSight));
    if (MinimapRoute::IsShown() && !rider->pathStats->followPath)
      limit = MustGiveWay(*bike) ? 0.f : std::min(limit, SpeedInTown(route));
    if (clear < reach) limit = std::min(limit, std::sqrt(Square(kCrawl) + 2.f * kBraking * clear));
    stuckTime_ = (speed < 1.f && limit > 1.f) || stuckTime_ > kStuckAfter ? stuckTime_ + Time::Delta() : 0.f;
    if (stuckTime_ > kBackOutUntil) stuckTime_ = 0.f;
    const bool isBackingOut = stuckTime_ > kStuckAfter;

    Hold("W", !isBackingOut && speed < limit);
    Hold("S", isBackingOut || speed > limit + 2.f);
    Steer(isBackingOut ? -Sign(offCourse) : Clamp(offCourse / 13.f, -1.f, 1.f),
          rider->GetInputListenner().HorizontalInput());
  }

  /// Keeps to its lane unless another is plainly clearer. Gives how far that one is clear.
  float ChooseLane(const Path& route, float reach) {
    constexpr float kWorthAMove = 5.f;
    const auto merit = [&](float lane) {
      return ClearRun(route, lane, reach) - std::abs(lane) - std::abs(lane - lane_) * 0.5f;
    };
    float best = merit(lane_);
    float chosen = lane_;
    for (const float lane : {0.f, 1.2f, -1.2f, 2.2f, -2.2f, 4.f, -4.f}) {
      const float value = merit(lane) - (lane == 0.f ? 0.f : kWorthAMove);
      if (value > best) best = value, chosen = lane;
    }
    lane_ = chosen;
    return ClearRun(route, lane_, reach);
  }

  /// Keys are all or nothing, so it dabs at them to hold a part lock.
  void Steer(float wanted, float present) {
    constexpr float kDeadZone = 0.04f;
    Hold("D", wanted > kDeadZone && present < wanted);
    Hold("A", wanted < -kDeadZone && present > wanted);
  }

  void Hold(const std::string& key, bool down) {
    if (std::exchange(held_[key], down) != down) Input::Post(KeyEvent{key, down});
  }

  void LetGo() {
    for (const auto& [key, down] : held_) Hold(key, false);
    stuckTime_ = lane_ = 0.f;
  }

  AutopilotRoute route_;
  std::map<std::string, bool> held_;
  bool isOn_ = false;
  bool drifts_ = false;
  float lane_ = 0.f;  ///< Metres to the right of the route.
  float stuckTime_ = 0.f;
};

/// `autopilot on|off|drift`: drift is on, and in a race also drifts through the bends it is too fast for.
const Command kAutopilot("autopilot", [](Player& player, const Arguments& arguments) {
  const int mode = arguments.Choice(0, {"off", "on", "drift"});
  Autopilot::Of(player).Switch(mode != 0, mode == 2);
});

}  // namespace
}  // namespace ks::driver
