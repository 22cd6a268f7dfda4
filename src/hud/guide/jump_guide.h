#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::hud {

/// The one button that throws the rider off before a jump crash, and ends the slow motion.
class UIJumpGuide : public Component {
 public:
  Ref<Button> jumpButton;  ///< The node's own when not set.
  Callback doRagdoll;

  void DoJump();

 private:
  void OnWake() override;
};

/// Puts the jump guide in the place of the riding controls.
class UIGuideController : public Component {
 public:
  static inline Global<Ref<UIGuideController>> instance;

  Callback ragdollAction;  ///< Runs the control panel's.
  Ref<Node> controllers;
  TemplateRef guideJump;  ///< Its root has a UIJumpGuide.

  /// There is never more than one guide. Nothing happens without a controller.
  static void ShowJumpGuide(bool enable);

 private:
  void OnWake() override { instance = this; }
  void OnDisable() override { SetGuide(false); }
  void SetGuide(bool enable);

  Ref<Node> instanceGuideJump_;
};

/// For binding to a level's events.
class GuideJumpActive : public Component {
 public:
  void Show() { UIGuideController::ShowJumpGuide(true); }
  void Hide() { UIGuideController::ShowJumpGuide(false); }
};

}  // namespace ks::hud
