#pragma once

#include "foundation/ui/ui_anim.h"

namespace ks::foundation {

/// Stands on the root canvas. It knows the screens and popups, and where off-screen is.
class UIAnimManager : public Component {
 public:
  using Panels = std::vector<Ref<UIAnim>>;

  /// The newest manager. It destroys the node of the one before it.
  static inline Global<Ref<UIAnimManager>> instance;

  /// The manager's own node and rectangle; none without a manager.
  static Ref<Node> RootTransform();
  static Ref<UiRect> RootRectTransform();
  /// The root, or without one the node named "SafeArea".
  static Ref<Node> SafeAreaTransform();

  /// Every living screen or popup that has ever begun to show, whatever its status now. These are copies, so
  /// panels may be shown and hidden while looping over them.
  static Panels ScreenList() { return *screens_; }
  static Panels PopupList() { return *popups_; }

  /// The anchored position that puts a centred panel just outside that edge.
  static Vec2 GetPosBy(const UiRect& rectTransform, MovePosition position);
  /// For a routine that must outlast the deactivation of its panel. Does nothing without a manager.
  static RoutineHandle StartDoRoutine(Routine routine);

 private:
  friend class UIAnim;

  void OnWake() override;

  static Panels* RegistryOf(NavigationType navigation);
  static bool IsAnyShowing(NavigationType navigation);
  static void Remember(UIAnim& panel);
  static void Forget(const UIAnim& panel);

  static inline Global<Panels> screens_;
  static inline Global<Panels> popups_;
};

}  // namespace ks::foundation
