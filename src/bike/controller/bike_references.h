#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/physics/collision.h"

namespace ks::inline engine {
class AudioSource;
}

/// What a template connects a bike's controller to.
namespace ks::bike {

class CameraController;
class PressButton;
class RagdollActivator;

/// The body never turns. Below it, `Rotator` holds the heading and follows the ground, `LeanTransform`
/// rolls, and `WheelieTransform` pitches about one of the two pivots, which are its siblings.
struct BikeReferences {
  Ref<Node> Rotator;
  Ref<Node> LeanTransform;
  Ref<Node> WheeliePivot, StoppiePivot;
  Ref<Node> WheelieTransform;
  Ref<Node> FrontWheelParent, RearWheelParent;  ///< Each wheel's ray runs down its anchor's y axis.
  Ref<Node> FrontWheel, RearWheel;
  Ref<Node> BikeSteering;
  Ref<Rigidbody> BikeRb;
  Ref<Collider> collider;
  TemplateRef skidmarksTemplate;  ///< Holds a SkidmarkController.
  TemplateRef tireSmokeTemplate;  ///< Holds a ParticleSystem.
  Ref<CameraController> cameraController;
  Ref<RagdollActivator> ragdollActivator;
};

struct BikeAudio {
  Ref<AudioSource> engineSound, gearShiftSound, SkidSound, nitroSound, crashSound;
  float minPitch = 0.5f;  ///< Of the engine, at the bottom of a gear.
  float maxPitch = 2.f;
  bool skipUpdate = false;  ///< Leaves the engine and skid sounds alone, and keeps the nitro silent.

  float masterVolume = 1.f;  ///< Follows the player's setting.
  // Each source's volume as the template set it.
  float engineSoundInited = 0.f;
  float gearShiftSoundInited = 0.f;
  float nitroSoundSoundInited = 0.f;
  float crashSoundSoundInited = 0.f;
};

struct BikeEvents {
  Signal<> OnTakeOff;
  Signal<> OnGrounded;
  Signal<> OnGearChange;
  Signal<const Collision&> BikeCollisionEnter;
  Signal<const Collision&> BikeCollisionStay;
};

/// The keys and buttons of a bike that nobody feeds. Each button is optional.
struct BikeInput {
  std::string Accelerate, Reverse, HandBrake, SteeringLeft, SteeringRight, Wheelie, stoppie;
  Ref<PressButton> AccelerateButton, ReverseButton, HandBrakeButton, SteeringLeftButton, SteeringRightButton,
      WheelieButton, StoppieButton;
};

}  // namespace ks::bike
