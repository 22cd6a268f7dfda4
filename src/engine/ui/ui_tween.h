#pragma once

#include "engine/core/color.h"
#include "engine/scene/tween.h"
#include "engine/ui/fwd.h"

namespace ks::inline engine {

/// Tweens of widgets. Each takes the component that it changes as its target.
class UiTween {
 public:
  static Tween Fade(Ref<CanvasGroup> group, float to, float duration);
  static Tween Fade(Ref<Graphic> graphic, float to, float duration);
  static Tween Color(Ref<Graphic> graphic, Rgba to, float duration);
  static Tween AnchoredPosition(Ref<UiRect> rect, Vec2 to, float duration);
  static Tween SizeDelta(Ref<UiRect> rect, Vec2 to, float duration);
  static Tween Fill(Ref<Image> image, float to, float duration);
  static Tween Value(Ref<Slider> slider, float to, float duration);
};

}  // namespace ks::inline engine
