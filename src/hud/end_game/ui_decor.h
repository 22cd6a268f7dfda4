#pragma once

#include "engine/engine.h"
#include "engine/ui/ui_animator.h"

namespace ks::hud {

/// Plays ornaments from their beginning each time that it is shown.
class UIDecor : public Component {
 public:
  std::vector<Ref<UiAnimator>> anims;  ///< Each plays its `playOnEnable`.

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ks::hud
