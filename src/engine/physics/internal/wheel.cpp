/*
 * Holds a body up on its wheels and gives them grip, in two halves of one step. SuspendWheels
 * casts a ray under each wheel, adds the spring's push to the body's kicks and leaves the load,
 * the arm and two directions of hold in the Wheel. GripWheels reads these and turns motor, brakes
 * and sideways grip into impulses on the rigid body. It has to run second in the same step,
 * because its limits scale with the load just found.
 */
#include "engine/physics/internal/wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/world.h"
#include "engine/physics/physics.h"

namespace ks::inline engine::sim {
namespace {

constexpr int kGripPasses = 3;
/// Rolling resistance, as a share of the load: lets a pushed car come to rest.
constexpr float kRollingResistance = 0.015f;
/// The ground must face the wheel at least this much (a cosine) to carry it.
constexpr float kSteepestGround = 0.3f;

// The mass is what the body opposes to a push at that point along the direction, so slip times
// mass is the impulse that ends the slip.
Wheel::Hold HoldAlong(const btVector3& direction, const Body& body, const btVector3& point) {
  return {direction, 1.f / body.rigid.computeImpulseDenominator(point, direction), 0.f};
}

void Suspend(Wheel& wheel, const btTransform& bodyPose, const World& world, float dt) {
  Body& body = *wheel.body;
  const WheelSettings& settings = wheel.settings;
  const btTransform hub = bodyPose * wheel.mount;
  const btVector3 up = hub.getBasis().getColumn(1);
  // Runs from the hub's highest place to the tyre's lowest reach. With travel 0.1 and radius 0.3
  // it is 0.5 long: a hit at 0.35 means a compression of 0.05, one beyond 0.4 a negative one.
  const Ray ray{hub.getOrigin() + up * settings.travel, -up, 2.f * settings.travel + settings.radius};
  const auto ground = world.Raycast(ray, world.LayersMeeting(wheel.layer), &body);

  wheel.grounded = ground && ground->hit.normal.dot(up) > kSteepestGround;
  wheel.lift = -settings.travel;
  if (!wheel.grounded) return;

  const btVector3& normal = ground->hit.normal;
  const btVector3 point = ray.origin + ray.direction * ground->hit.distance;
  const Body* const carrier = ground->proxy->body;
  wheel.groundVelocity = carrier ? carrier->VelocityAt(point) : btVector3(0, 0, 0);

  const float compression = settings.travel + settings.radius - ground->hit.distance;
  const float sinking = -normal.dot(body.VelocityAt(point) - wheel.groundVelocity);
  const float weight = body.mass * Physics::kGravity / static_cast<float>(body.wheels.size());
  // At zero compression the load is already the wheel's share of the weight. It stops at zero,
  // since the ground cannot pull.
  wheel.load = std::max(0.f, weight + settings.spring * compression + settings.damper * sinking) * dt;
  wheel.lift = std::min(compression, settings.travel);

  // Tyres push at hub height: the body still leans into a bend, but does not tip over its outer wheels.
  wheel.arm = hub.getOrigin() - body.rigid.getCenterOfMassPosition();
  body.linearPush.kick += normal * (wheel.load * body.rigid.getInvMass());
  body.angularPush.kick += body.rigid.getInvInertiaTensorWorld() * wheel.arm.cross(normal * wheel.load);

  const btVector3 axle = hub.getBasis() * btVector3(std::cos(wheel.steer), 0, -std::sin(wheel.steer));
  const btVector3 forward = axle.cross(normal).normalized();
  wheel.along = HoldAlong(forward, body, hub.getOrigin());
  wheel.across = HoldAlong(normal.cross(forward), body, hub.getOrigin());
}

float Slip(const Wheel& wheel, const Wheel::Hold& hold) {
  return hold.direction.dot(wheel.body->rigid.getVelocityInLocalPoint(wheel.arm) - wheel.groundVelocity);
}

/// Stops the slip in one direction, as far as a total impulse within the limits can.
void Resist(Wheel& wheel, Wheel::Hold& hold, float least, float most) {
  // The limits bind the step's total, not this push: with 80 held, a limit of 100 and 50 more
  // wanted, only 20 is applied. A later pass may also take some back.
  const float total = std::clamp(hold.impulse - Slip(wheel, hold) * hold.mass, least, most);
  wheel.body->rigid.applyImpulse(hold.direction * (total - hold.impulse), wheel.arm);
  hold.impulse = total;
}

}  // namespace

void SuspendWheels(Body& body, const World& world, float dt) {
  const btTransform pose = body.Pose();
  for (Wheel* wheel : body.wheels) Suspend(*wheel, pose, world, dt);
}

void GripWheels(Body& body, float dt) {
  for (int pass = 0; pass < kGripPasses; ++pass) {
    for (Wheel* wheel : body.wheels) {
      if (!wheel->grounded) continue;
      const float grip = wheel->settings.grip * wheel->load;
      const float drive = wheel->motorTorque / wheel->settings.radius * dt;
      const float brake =
          std::abs(wheel->brakeTorque) / wheel->settings.radius * dt + kRollingResistance * wheel->load;
      // A drive of 100 and a brake of 30 allow 70 to 130. Without drive the range is -30 to 30, so
      // brakes can stop the car but not send it backwards.
      Resist(*wheel, wheel->along, std::clamp(drive - brake, -grip, grip),
             std::clamp(drive + brake, -grip, grip));
      Resist(*wheel, wheel->across, -grip, grip);
    }
  }
  for (Wheel* wheel : body.wheels) {
    // A wheel in the air keeps its last rate.
    if (wheel->grounded) wheel->spinRate = Slip(*wheel, wheel->along) / wheel->settings.radius;
    wheel->spin = std::fmod(wheel->spin + wheel->spinRate * dt, SIMD_2_PI);
  }
}

}  // namespace ks::inline engine::sim
