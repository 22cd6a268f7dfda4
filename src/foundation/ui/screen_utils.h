#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::foundation {

/// Stands on a canvas. Whenever its shape changes, it picks from a table how far the canvas follows the
/// screen's height rather than its width.
class ScreenUtils : public Component {
 public:
  KS_MEMBER_ENUM(ScreenOrientation, Portrait, Landscape);

  struct UIScreenRect {
    Vec2 size{-1.f};
    Vec2 position{-1.f};
    Vec2 ratio{-1.f};  ///< The screen's pixels, in lowest terms.
  };
  struct DeviceScreenRatioScale {
    Vec2i ratio{1, 1};
    float scale = 0.f;  ///< 0 follows the width, 1 the height.

    std::string Name() const { return fmt::format("{}:{}", ratio.x, ratio.y); }
    float RatioScale() const;
  };

  static inline Global<ScreenOrientation> currentOrientation;
  static UIScreenRect& UiScreenRect();

  Ref<UiRect> uiRectTransform;  ///< What is measured; the canvas itself when not set.
  /// By rising ratio, in ninths. Must not be empty.
  std::vector<DeviceScreenRatioScale> deviceScreenRatioScales{
      {{12, 9}, 0.f}, {{15, 9}, 0.4f}, {{18, 9}, 0.6f}, {{21, 9}, 0.8f}};

  Signal<Vec2> onSizeChanged;
  /// After each measurement, the one for that class of screen is told a scale that suits it.
  Signal<float> is129, is159, is189, is219;

  /// The long side over the short one, to two decimals.
  float ScreenRatio() const { return screenRatio_; }
  Vec2i Ratio() const { return ratio_; }

  void UpdateUIScreenRect();
  void CheckScaleRatio();
  /// The greatest common divisor.
  static int Factor(int a, int b) { return b == 0 ? a : Factor(b, a % b); }

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  float screenRatio_ = 1.78f;
  Vec2i ratio_;
  Rect uiRect_;
};

}  // namespace ks::foundation
