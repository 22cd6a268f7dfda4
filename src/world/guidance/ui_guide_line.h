#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/line_renderer.h"
#include "world/rider.h"

namespace ks::world {

/// Shows the stretch of a race's line that lies ahead of the player, and the whole of it on the minimap. The
/// points should be evenly spaced, since the player's progress picks them by index.
class UIGuideLine : public Component {
 public:
  enum class UpdateMode {
    None = -1,
    UpdatePoint,     ///< Draws only the points in the window.
    UpdateGradient,  ///< Draws them all, and squeezes the gradient into the window.
  };

  Ref<LineRenderer> lineRenderer;  ///< Holds the course. Its own node's, unless set.
  bool autoOnOffHUDGuideLine = true;
  int showingPointCount = 20;
  UpdateMode mode = UpdateMode::UpdatePoint;

  /// Does nothing unless the rider is Ready or Running.
  void UpdateLineByPosition(Rider& player);
  void UpdatePoints(Rider& player);
  void UpdateGradient(Rider& player);

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Gives the number of points in it: none beyond the end of the course.
  int MoveWindow(float pathPercent);

  int startPointIndex_ = 0;
  std::vector<Vec3> totalPoints_;
  Gradient authoredGradient_;
};

}  // namespace ks::world
