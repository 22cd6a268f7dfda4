#pragma once

#include "engine/animation/phased_component.h"
#include "engine/engine.h"

namespace ks::device {

/// Shows one of its weather effects, chosen at random when it starts, and keeps it about the main camera.
class WeatherFX : public PhasedComponent {
 public:
  /// After the cameras have moved: any earlier, it would trail them by a frame.
  WeatherFX() : PhasedComponent(Phase::Effects) {}

  std::vector<Ref<Node>> effects;

  /// Shows this effect alone. The index wraps.
  void Set(int index);

 private:
  void OnStart() override;
  void OnPhase() override;

  Ref<Node> camera_;
};

}  // namespace ks::device
