#pragma once

#include "bike/character/character_controller.h"
#include "bike/path/ai_path.h"

namespace ks::bike {

/// Tracks a running rider along a race path: how far they have come, and two points ahead to steer by.
class PathStatsComponent : public Component, public ICharacterStateDependency {
 public:
  struct PointInfo {
    AIPath::Waypoint point;
    Vec3 dirToPlayer;  ///< From the rider to the point.
    float distanceToPlayer = 0.f;
    int sideVSPlayer = 0;
    float dotToDirection = 0.f;  ///< Positive while the point lies ahead.
  };

  // Metres ahead at a standstill, and metres more for each km/h.
  float minimumTargetDistance = 0.f;
  float targetDistanceBySpeed = 0.f;
  float minimumTurnTrackDistance = 0.f;
  float turnTrackDistanceBySpeed = 0.f;
  bool updateTargetByNav = false;

  Ref<AIPath> followPath;
  bool isUpdate = false;
  int waypointIndex = 0;
  float pointOffsetX = 0.f;  ///< Metres to the left at which the two points ahead lie.
  PointInfo currentPoint, targetPoint, turnPoint;
  float currentDistance = 0.f;
  float targetDistance = 0.f;
  float turnDistance = 0.f;

  void Init(ICharacterController& controller) override;
  void OnStageChanged(CharacterState current, CharacterState last) override;
  /// Tracking begins when the rider is next set Running.
  void InitPath(Ref<AIPath> path);

  /// In fifths of the path's half width.
  void SetLandOffset(int i) { pointOffsetX = followPath->size * static_cast<float>(i) / 5.f; }
  void ChangeRandomOffset() { SetLandOffset(Random().Range(-2, 2)); }
  bool IsCompleteLap() const { return Progress().Lap() >= Progress().maxLap; }
  bool IsCompletePath(Vec3 position) const;

 private:
  void OnUpdate() override;
  MissionStats& Progress() const { return controller_->VehicleStats().missionStats; }
  void Fill(PointInfo& info, const AIPath::Waypoint& point) const;
  /// Fills `info` with the point that far ahead, and gives its distance along the path.
  float LookAhead(PointInfo& info, float least, float bySpeed) const;

  Ref<ICharacterController> controller_;
};

}  // namespace ks::bike
