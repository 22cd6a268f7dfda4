#pragma once

#include "engine/core/signal.h"
#include "engine/ui/fwd.h"
#include "world/missions/mission_base.h"

namespace ks::world {

/// A counter that is always on and pays for a trick. It never finishes, but reports every trick that ends.
class MiniMission : public MissionBase {
 public:
  struct MiniMissionResult {
    foundation::MissionType type = foundation::MissionType::DriftTime;
    foundation::MissionStatus status = foundation::MissionStatus::Undefined;
    int reward = 0;
    float missionValue = 0.f;
    std::string missionUnit;

    std::string ToString() const;
  };
  using OnGetResultDelegate = Signal<MiniMissionResult>;

  std::string title;
  std::string valueUnit;
  SpriteRef icon;
  float totalReward = 0.f;  ///< Of the running trick.
  float rewardPerSecond = 0.f;
  float delayToComplete = 0.3f;
  float delayLeft = 0.3f;
  OnGetResultDelegate OnGetResult;
  float lastValue = 0.f;  ///< The last positive measurement.
  float value1 = 0.f;     ///< This frame's measurement.
  float value2 = 0.f;     ///< The goal.
  int secsionId;          ///< Tells one trick's card from the next.

  void MissionUpdate() override {}
  void SetResult(foundation::MissionStatus outcome) override;
  /// Loses the running trick.
  void Reset() override;
  virtual bool CheckCondition() { return false; }
  virtual float CalculateTotalReward() const { return 0.f; }

 protected:
  MiniMission(foundation::MissionType type, RiderRef rider, std::string cardTitle);

  void ShowCard();
  void CompleteCard();

 private:
  std::shared_ptr<MiniMission> Shared() { return std::static_pointer_cast<MiniMission>(shared_from_this()); }
};

}  // namespace ks::world
