#pragma once

#include "engine/engine.h"
#include "foundation/enums.h"
#include "world/rider.h"

namespace ks::world {

/// A finish. It ends the run by raising WaitComplete or WaitGameOver with MissionStatus::Finished, and leaves
/// the mission itself to the gameplay controller.
class MissionSummeryPoint : public Component {
 public:
  foundation::MissionType type = foundation::MissionType::DriftTime;
  bool isComplete = false;          ///< Whether arriving wins or loses.
  float delayTime = -1.f;           ///< A fixed wait in seconds, in place of the two below.
  float delayByBikeSpeed = 3.f;     ///< Waits, up to 8 s, while the bike is faster than this many km/h.
  float delayByRagdollSpeed = 1.f;  ///< The same for a fallen rider. 0 is no wait, for both.
  Signal<> OnSummery;
  bool skipExit = false;  ///< Leaving the trigger does not cancel the wait.

  void DoSummery(Rider& character);
  static bool SkipDoActionCondition();

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Routine DelaySummery(float duration, RiderRef character);
  /// The limit that applies to the rider as they are now, on the bike or off it.
  float RestingSpeed(Rider& character) const;

  Ref<Collider> enterCollider_;
};

}  // namespace ks::world
