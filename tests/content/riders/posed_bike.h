/*
 * Builds a still bike for tests, with rotator, lean and steering nodes, two seats and a camera rig
 * wired to one controller. The helpers change only the controller's fields, which rider and camera
 * code picks up as frames run. The struct has no destructor, so a test that wants the bike gone
 * destroys the controller's node itself.
 */
#pragma once

#include "bike/controller/bike_controller.h"
#include "bike/rider/biker_animation_controller.h"
#include "content/bikes/camera_rig.h"
#include "content/riders/riders.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace ks::test {

/// A bike with seats and cameras whose controller is switched off, so that a test writes its state by hand.
struct PosedBike {
  explicit PosedBike(const content::SeatMounts& mounts = {}) {
    Instantiate("BikeStill", [&](Node& root) {
      Node& rotator = root.AddChild("Rotator");
      Node& lean = rotator.AddChild("Lean");
      controller = root.Add<bike::BikeController>();
      controller->SetEnabled(false);
      bike::BikeAudio& audio = controller->bikeAudio;
      // The four sounds share one source, so that none of these references is left empty.
      audio.engineSound = audio.gearShiftSound = audio.nitroSound = audio.crashSound =
          root.Add<AudioSource>();
      controller->bikeReferences.Rotator = rotator;
      controller->bikeReferences.LeanTransform = lean;
      controller->bikeReferences.BikeRb = root.Add<Rigidbody>();
      // Nothing holds the body up, so gravity would pull the bike out of its pose.
      controller->bikeReferences.BikeRb->SetUseGravity(false);
      steering = lean.AddChild("Steering", {{0.f, 0.245f, 0.733f}, Euler(-24.f, 0.f, 0.f)});
      const content::Seats seats = content::AddSeats(lean, *steering, mounts);
      seat = seats.rider;
      pillion = seats.passenger;
      cameras = content::AddCameraRig({root, rotator, lean, lean}, mounts);
      cameras->bikeController = controller;
    });
    SetGrounded(true);
  }

  void SetGrounded(bool grounded) const {
    controller->bikeIsGrounded = controller->frontWheelIsGrounded = controller->rearWheelIsGrounded =
        grounded;
  }
  // Takes m/s along the world's forward axis. A negative speed turns the velocities round while
  // speedKmh stays positive: -0.6 gives 2.16.
  void SetSpeed(float speed) const {
    controller->localBikeVelocity = controller->bikeVelocity = kForward * speed;
    controller->speedKmh = std::abs(speed) * 3.6f;
  }

  Ref<bike::BikeController> controller;
  Ref<bike::BikerAnimationTargets> seat, pillion;
  Ref<bike::CameraController> cameras;
  Ref<Node> steering;
};

}  // namespace ks::test
