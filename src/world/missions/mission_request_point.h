/*
 * Separates noticing the player from choosing the mission: the base class handles the contact, and
 * one template supplies the answer for each game mode.
 */
#pragma once

#include "engine/scene/component.h"
#include "foundation/enums.h"
#include "world/rider.h"

namespace ks::world {

/// Offers a mission to the player who rides into it. It is there only in free ride.
class MissionRequestPoint : public Component {
 public:
  // Does nothing by default, so a point that does not override it offers no mission.
  virtual void DoRequest(Rider& /*character*/) {}

 protected:
  static void Request(foundation::GameMode mode, Rider& character);

 private:
  void OnWake() override;
  void OnTriggerEnter(Collider& other) override;
};

// The mode is fixed at compile time, so another mode needs just another alias. The class is final;
// a point with other behaviour must derive from MissionRequestPoint.
template <foundation::GameMode kMode>
class ModeRequestPoint final : public MissionRequestPoint {
 public:
  void DoRequest(Rider& character) override { Request(kMode, character); }
};

using RacingRequestPoint = ModeRequestPoint<foundation::GameMode::Racing>;
using MegarampRequestPoint = ModeRequestPoint<foundation::GameMode::Megaramp>;
using StuntRequestPoint = ModeRequestPoint<foundation::GameMode::Stunt>;
using JumpRequestPoint = ModeRequestPoint<foundation::GameMode::JumpCrash>;
using GrabRequestPoint = ModeRequestPoint<foundation::GameMode::Grab>;
using TimeChallengeRequestPoint = ModeRequestPoint<foundation::GameMode::TimeChallenge>;

}  // namespace ks::world
