#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"
#include "world/missions/mission_base.h"

namespace ks::world {

class MissionDataComponent;

/// The main mission of a run: a clock, some targets, a level, and one result. Races, stunt runs and mega
/// ramps use it as it is. It serves one run; a restart builds another.
class TimeLimitedMission : public MissionBase {
 public:
  struct MissionTarget {
    float value = 0.f;
    float target = 0.f;

    /// "3/10"
    std::string ToString() const;
  };
  using MissionTargets = std::vector<MissionTarget>;

  /// The payload of the states Complete and GameOver. As it is made, it stands for "no mission".
  struct MissionResult {
    std::string id;
    std::string missionTitle;
    foundation::MissionStatus status = foundation::MissionStatus::Undefined;
    foundation::MissionType type = foundation::MissionType::Unknow;
    int reward = 0;
    int bonus = 0;
    std::shared_ptr<const MissionTargets> result;  ///< The mission's own list, so it shows later changes.
    float missionTime = 0.f;                       ///< Seconds ridden.
    int rank = 0;                                  ///< 0 is first.
    float playerHP = 0.f;

    std::string ToString() const;
  };

  using OnGetResultDelegate = Signal<MissionResult>;
  using OnTargetUpdateDelegate = Signal<MissionTarget>;

  /// The worst rank that still wins.
  static constexpr int kLastWinningRank = 2;

  std::string missionTitle;
  OnGetResultDelegate OnGetResult;
  OnTargetUpdateDelegate OnTargetUpdate;
  float missionTimeout;  ///< Seconds of game time left.
  float missionTime;     ///< The limit that it began with.
  const std::shared_ptr<MissionTargets> targets = std::make_shared<MissionTargets>();
  TemplateRef levelTemplate;
  MissionResult missionResult;            ///< The latest.
  Ref<MissionDataComponent> missionData;  ///< The placed level; none when the set-up failed.

  /// Resets the rider's mission statistics.
  TimeLimitedMission(foundation::MissionType type, RiderRef rider, float timeOut, std::string title);

  void AddTarget(MissionTarget target) { targets->push_back(target); }
  /// Both ignore an index beyond the list.
  void SetTargetValue(int index, int value, bool isCheckComplete);
  void AddTargetValue(int index, int value, bool isCheckComplete);
  std::optional<float> GetTargetValue(int index) const;
  /// The index is clamped to the list. Empty without targets.
  std::string GetCurrentTargetString(int targetIndex) const;
  std::string ToString() const;

  void MissionUpdate() override;
  /// Makes and announces a result on every call, also when there already is one.
  void SetResult(foundation::MissionStatus outcome) override;
  void Reset() override {}
  /// Completes the mission when every target is reached.
  virtual void CheckCompleted();
  virtual int GetRank() const;
  /// Places the level under `parent`, at the template's own pose in the world.
  virtual Routine CreateInstance(Ref<Node> parent);
  /// Where the player starts.
  virtual Pose GetPlayerPosition(const MissionDataComponent& level, const Pose& fallback) const;

 protected:
  /// For missions against the clock: the more time is left, the better.
  int RankByTimeLeft() const;
  static void ShowBonusTime(float seconds);
  /// Takes the level away again, so that the set-up reports an error.
  void DiscardLevel();

 private:
  void WriteTarget(int index, float value, bool isCheckComplete);
};

/// The payload of the state Init, also for the subclasses.
using TimeLimitedMissionPtr = std::shared_ptr<TimeLimitedMission>;

}  // namespace ks::world
