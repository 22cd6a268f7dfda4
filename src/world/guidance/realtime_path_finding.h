#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/nav/navigation.h"
#include "foundation/enums.h"
#include "world/rider.h"

namespace ks::world {

class UIGuideLine;

/// Shows the way during a mission: a route over the navigation mesh on the minimap, or a race's own guide
/// lines. It follows the game state by itself. Without one in the scene the switches do nothing.
class RealtimePathFinding : public Component {
 public:
  enum class UpdateType { None = -1, Path, StaticPath };

  /// The way between two points. Without one it is the straight distance, with no corners or directions.
  struct Way {
    float distance = 0.f;
    Vec3 directionStart = kZero;
    Vec3 directionEnd = kZero;
    std::vector<Vec3> corners;
  };
  struct SurfacePoint {
    Vec3 position;
    Vec3 up = kUp;
  };

  static inline Global<Ref<RealtimePathFinding>> instance;

  float linePointHeghtOffset = 0.05f;
  float spaceFromStart = 2.f;  ///< Metres between the rider and the line.
  float maxDistance = 1.f;     ///< How far off the mesh the ends of the route may lie.
  Ref<NavSurface> navMesh;     ///< Its own node's, unless set.

  /// Switches the navigation surface.
  static void SetEnable(bool enable);
  /// Switches guidance, and the minimap's line with it.
  static void SetUpdate(bool isUpdate);
  /// Adds a kind of guidance to those in use; None clears them all.
  static void SetTrackTranform(RiderRef player, UpdateType type);
  static void SetTrackTranform(RiderRef player, Vec3 endPosition);
  static void SetEndPosition(Vec3 endPosition);
  static void SetPaths(Vec3 startPosition, Vec3 endPosition);
  /// The position itself when no mesh is near.
  static SurfacePoint GetClosestPoint(Vec3 currentPosition);
  static void RegisterStreetLine(UIGuideLine& line);
  static void RemoveStreetLine(UIGuideLine& line);
  static Way CalculateDistanceByNav(Vec3 startPosition, Vec3 targetPosition);

 private:
  void OnWake() override;
  void OnLateUpdate() override;

  void FollowGameState(foundation::GameState state);
  void UpdateRouteLine();
  int AgentType() const { return navMesh ? navMesh->agentType : kAnyAgentType; }
  bool Uses(UpdateType type) const { return updateIds_ >> static_cast<int>(type) & 1; }
  /// Into `meshPath_`. False unless both ends exist, and the path has two corners or more.
  bool FindPath(std::optional<Vec3> from, std::optional<Vec3> to);
  std::optional<Vec3> Snap(Vec3 position, float reach) const;

  static Global<std::vector<Ref<UIGuideLine>>> streetGuideLine_;

  Vec3 starPosition_ = kZero;
  Vec3 endPosition_ = kZero;
  NavPath meshPath_;
  Ref<Node> startPoint_;
  RiderRef trackingPlayer_;
  foundation::GameMode currentMode_ = foundation::GameMode::Free;
  int updateIds_ = 0;
  bool isUpdate_ = false;
};

}  // namespace ks::world
