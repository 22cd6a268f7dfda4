#pragma once

#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace ks::inline engine {

/// Runs from left to right. It moves the anchors of its fill and its handle within their parents.
class Slider final : public Selectable, public IDragHandler {
 public:
  float minValue = 0.f;
  float maxValue = 1.f;
  bool wholeNumbers = false;
  Ref<UiRect> fill;
  Ref<UiRect> handle;
  Signal<float> onValueChanged;

  float Value() const { return value_; }
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value_); }
  /// Clamps, and raises the event on a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

 private:
  void OnEnable() override { ShowValue(); }
  void OnPointerDown(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void ShowValue();

  float value_ = 0.f;
};

}  // namespace ks::inline engine
