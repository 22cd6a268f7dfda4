#pragma once

#include "engine/ui/ui_rect.h"

namespace ks::inline engine {

/// Marks a widget that things drawn in the world should not hide behind, such as a corner of a riding screen.
/// A sign in the world asks how much of it lies clear of every marked widget, and fades by the rest. A widget
/// that its groups fade out covers as little as it shows, so a panel that comes and goes can be marked too.
class KeepClear final : public UiComponent {
 public:
  float margin = 20.f;  ///< Canvas units round the widget that count as covered too, so a sign fades early.

  /// The share of a rectangle (pixels, y up) that lies outside every marked widget: 1 when it is clear of
  /// all, 0 when one covers it whole. Overlaps between widgets count twice, which only fades a sign sooner.
  static float ClearShare(const Rect& pixels);

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Takes the rectangle and the opacity at the first question of a frame, since signs ask many times, and
  /// a frame that draws no sign asks none.
  void MeasureOnce();

  Rect onScreen_;        ///< Pixels, with the margin.
  float opacity_ = 1.f;  ///< Of all the groups above it, taken with the rectangle.
  int measuredFrame_ = -1;
};

}  // namespace ks::inline engine
