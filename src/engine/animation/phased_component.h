#pragma once

#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace ks::inline engine {

/// A component that works in one of the engine's phases while it is enabled, in order of enabling.
class PhasedComponent : public Component {
 protected:
  explicit PhasedComponent(Phase phase) : phase_(phase) {}

 private:
  friend class PhaseRunner;

  /// An exception boundary, like every hook.
  virtual void OnPhase() = 0;
  void OnEnable() final;
  void OnDisable() final;

  Phase phase_;
};

}  // namespace ks::inline engine
