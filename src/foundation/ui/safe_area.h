#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::foundation {

/// Anchors a full-screen panel clear of notches. A side with a cut-out gets a fixed margin, however deep it
/// is.
class SafeArea : public Component {
 public:
  /// The panel that woke last.
  static inline Global<Ref<SafeArea>> instance;

  bool ConformX = true;
  bool ConformY = true;
  bool Logging = false;

  /// Applies the safe area if the screen has changed its size, and so perhaps its orientation.
  void Refresh();
  static void ForceRefresh();
  /// In pixels.
  static Rect GetSafeArea();
  void ApplySafeArea(Rect area);
  Rect LastSafeArea() const { return lastSafeArea_; }

 private:
  void OnWake() override;
  void OnStart() override { Refresh(); }
  void OnLateUpdate() override { Refresh(); }
  void OnApplicationPause(bool) override { ForceRefresh(); }

  Ref<UiRect> panel_;
  Rect lastSafeArea_;
  Vec2i lastScreenSize_;
};

}  // namespace ks::foundation
