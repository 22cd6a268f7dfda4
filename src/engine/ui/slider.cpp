/*
 * Turns a press or a drag along the track into a value, and shows the value by moving the
 * horizontal anchors of fill and handle. Fingers and code both end in SetValueWithoutNotify.
 */
#include "engine/ui/slider.h"

namespace ks::inline engine {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping, so dragging on beyond an end raises nothing more.
  if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // Rounding comes first, so a fractional limit still holds: with a maximum of 2.5, 2.9 becomes 3
  // and then 2.5.
  value_ = Clamp(wholeNumbers ? Round(value) : value, minValue, maxValue);
  ShowValue();
}

void Slider::OnPointerDown(const PointerData& pointer) {
  Selectable::OnPointerDown(pointer);
  OnDrag(pointer);
}

void Slider::OnDrag(const PointerData& pointer) {
  if (!IsInteractable()) return;
  const Ref<UiRect> track = handle ? handle->ParentRect() : fill ? fill->ParentRect() : Ref(GetRect());
  const Rect span = track->LocalRect();
  SetValue(
      Lerp(minValue, maxValue, InverseLerp(span.x, span.Max().x, track->ScreenToLocal(pointer.position).x)));
}

void Slider::ShowValue() {
  const float share = NormalizedValue();
  if (fill) fill->SetAnchors({0.f, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace ks::inline engine
