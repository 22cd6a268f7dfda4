/*
 * Lets a script place the player's bike, swap it in the yard and read its state by name. Commands
 * and keys look the bike up anew whenever they run, so none of them holds on to a bike that has
 * since been swapped or destroyed. They differ when there is none: commands go through PlayerBike,
 * which throws ScriptFailure, while keys go through FindPlayerBike and still give a text.
 */
#include "bike/camera/camera_controller.h"
#include "bike/character/character_controller.h"
#include "bike/controller/bike_controller.h"
#include "bike/crash/ragdoll_activator.h"
#include "bike/rider/biker_animation_controller.h"
#include "content/yard/test_rider.h"
#include "driver/command.h"
#include "driver/player_bike.h"
#include "engine/scene/scenes.h"
#include "foundation/layers.h"

namespace ks::driver {

using bike::BikeController;

constexpr float kKmhPerMetreASecond = 3.6f;

// The bike that the camera follows takes precedence; failing that, the first active node that has
// both the player's tag and a BikeController. The visitor returns false to end the walk, which
// happens at the first node if the camera already gave a bike. The result may be null.
Ref<BikeController> FindPlayerBike() {
  const Ref<bike::CameraController> camera = *bike::CameraController::instance;
  Ref<BikeController> found = camera ? camera->bikeController : nullptr;
  Scenes::Visit(Search::ActiveOnly, [&found](Node& node) {
    if (!found && node.HasTag(foundation::tags::kPlayer)) found = node.Get<BikeController>();
    return !found;
  });
  return found;
}

BikeController& PlayerBike() {
  const Ref<BikeController> found = FindPlayerBike();
  if (!found) throw ScriptFailure("the player has no bike");
  return *found;
}

// The reset and the end of the boost come before speed and pose are written, so that they cannot
// undo them. The velocity is in metres a second along the new heading: 36 km/h becomes 10. Yaw is
// in degrees about the vertical, and any earlier pitch or lean of the Rotator is replaced.
void PlacePlayerBike(Vec3 position, float yaw, float kmh) {
  BikeController& bike = PlayerBike();
  bike.ResetBike();
  bike.StopNOS();
  const Rotation heading = AngleAxis(yaw, kUp);
  bike.speedKmh = kmh;  // Or the next line of the script would read the old speed.
  bike.bikeReferences.BikeRb->SetVelocity(heading * kForward * (kmh / kKmhPerMetreASecond));
  bike.bikeReferences.BikeRb->SetPosition(position);
  bike.bikeReferences.Rotator->SetRotation(heading);
}

namespace {

// Takes x, y, z and yaw, then an optional speed in km/h; without it the bike is placed at rest.
const Command kPlace("place", [](Player&, const Arguments& arguments) {
  PlacePlayerBike({arguments.Number(0), arguments.Number(1), arguments.Number(2)}, arguments.Number(3),
                  arguments.Number(4, 0.f));
});

/// `ride ID`: swaps the bike in the yard.
const Command kRide("ride", [](Player&, const Arguments& arguments) {
  const Ref<content::TestRider> rider = PlayerBike().GetNode().GetInParents<content::TestRider>();
  if (!rider) throw ScriptFailure("only the yard's bike can be swapped");
  if (!rider->Ride(arguments.Word(0)))
    throw ScriptFailure(fmt::format("there is no bike \"{}\"", Shown(arguments.Word(0))));
});

/// Reads "none" while there is no bike, so that a script can wait for one.
template <class Read>
Key BikeKey(const std::string& name, Read read) {
  // The lambda keeps its own copy of `read` and finds the bike at each reading, because the keys
  // are constants made before there is a bike to find.
  return Key("bike." + name, [read]() -> std::string {
    const Ref<BikeController> bike = FindPlayerBike();
    if (!bike) return "none";
    // std::invoke lets `read` be a lambda, a member function or a plain data member such as
    // speedKmh. As `value` is declared const, its type for a flag is const bool, which is what the
    // test below compares with.
    const auto value = std::invoke(read, *bike);
    if constexpr (std::is_same_v<decltype(value), const bool>) {
      return Flag(value);
    } else {
      return fmt::format("{}", value);
    }
  });
}

const bike::VehicleStatsComponent& StatsOf(const BikeController& bike) {
  return bike.GetNode().Get<bike::ICharacterController>()->VehicleStats();
}

// Brings an angle into the half turn either side of zero, so that 350 reads as -10. The pitch key
// negates that again, giving 10 for a raised nose.
float Signed(float angle) { return DeltaAngle(0.f, angle); }

/// Metres from the thrown rider's hips to the furthest limb.
float RagdollReach(const BikeController& bike) {
  const Ref<Node> ragdoll = bike.bikeReferences.ragdollActivator->CharacterRagdollInstance();
  if (!ragdoll) return 0.f;
  // The first body found serves as the hips from which the others are measured. If there are no
  // bodies the loop does not run, bodies[0] is not touched and the reach is 0.
  const std::vector<Ref<Rigidbody>> bodies = ragdoll->GetAllInChildren<Rigidbody>();
  float reach = 0.f;
  for (const Ref<Rigidbody>& body : bodies)
    reach = std::max(reach, Distance(body->Position(), bodies[0]->Position()));
  return reach;
}

/// Whether the rider keeps their head out of the first-person view.
bool IsHeadAside(const BikeController& bike) {
  const auto rider = bike.bikeReferences.ragdollActivator->main->currentAnimController;
  return rider && rider->IsFPSMode();
}

using Bike = const BikeController&;
// Entries are either member pointers, for values the controller holds itself, or lambdas, for
// those that need another node, a sign change or a conversion to text.
const Key kKeys[] = {
    BikeKey("id", [](Bike bike) { return StatsOf(bike).id; }),
    BikeKey("hp", [](Bike bike) { return StatsOf(bike).Hp(); }),
    BikeKey("speed", &BikeController::speedKmh),
    BikeKey("x", [](Bike bike) { return bike.GetNode().Position().x; }),
    BikeKey("y", [](Bike bike) { return bike.GetNode().Position().y; }),
    BikeKey("z", [](Bike bike) { return bike.GetNode().Position().z; }),
    BikeKey("crashed", &BikeController::InCrash),
    BikeKey("grounded", &BikeController::bikeIsGrounded),
    // Degrees: to the right, nose up, to the right, and between heading and travel.
    BikeKey("yaw", [](Bike bike) { return Signed(bike.bikeReferences.Rotator->WorldEuler().y); }),
    BikeKey("pitch", [](Bike bike) { return -Signed(bike.bikeReferences.WheelieTransform->WorldEuler().x); }),
    BikeKey("lean", [](Bike bike) { return -Signed(bike.bikeReferences.LeanTransform->LocalEuler().z); }),
    BikeKey("slide", [](Bike bike) { return Angle(Flat(bike.localBikeVelocity), kForward); }),
    BikeKey("direction", &BikeController::direction),
    BikeKey("gear", &BikeController::currentGear),
    BikeKey("drifting", &BikeController::isDrifting),
    BikeKey("burnout", &BikeController::isDoingBurnout),
    BikeKey("wheelie", &BikeController::isDoingWheelie),
    BikeKey("stoppie", &BikeController::isDoingStoppie),
    BikeKey("boosting", &BikeController::InBoost),
    BikeKey("camera", [](Bike bike) { return ToText(bike.bikeReferences.cameraController->Mode()); }),
    BikeKey("headAside", IsHeadAside),
    BikeKey("ragdoll.speed", &BikeController::GetRagdollSpeed),
    BikeKey("ragdoll.reach", RagdollReach),
};

}  // namespace
}  // namespace ks::driver
