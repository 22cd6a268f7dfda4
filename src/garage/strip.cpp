/*
 * Slides a row to a chosen cell, with finger scrolling off from Hold until the glide completes,
 * and fades the cells that pass two markers.
 */
#include "garage/strip.h"

#include "engine/ui/ui.h"
#include "foundation/helpers/transform_extend.h"

namespace ks::garage {

void Strip::MeasurePitch() {
  if (gridLayout) gridItemWidth = gridLayout->cellSize.x + gridLayout->spacing.x;
}

void Strip::Hold() const {
  Tween::CancelTarget(contentView);
  scrollRect->horizontal = false;
  scrollRect->StopMovement();
}

void Strip::GlideTo(int index, Callback onDone, float leastTime) const {
  using foundation::TransformExtend;
  const float distance = gridItemWidth * static_cast<float>(index);
  const auto move = [content = contentView](float x) { TransformExtend::SetLocalX(*content, x); };
  // The time follows the index and not the way left to go: at a pitch of 200, index 4 takes 0.8
  // seconds and index 10 is capped at 1.
  Tween::Value(contentView->LocalPosition().x, -distance, Clamp(distance * 0.001f, leastTime, 1.f), move)
      .Target(contentView)
      .Ease(Ease::InOutCubic)
      .OnComplete([view = scrollRect, onDone = std::move(onDone)] {
        view->horizontal = true;
        if (onDone) onDone();
      });
}

void EdgeEffect::FadeAtEdges(Node& cell, CanvasGroup& group, Node& content) const {
  constexpr float kContentShift = 100.f;  // Canvas units for each world unit beyond a marker.
  const float x = cell.Position().x;
  // Zero between the markers, signed outside them. At 0.5 the alpha is 0.5, the scale stops at the
  // default minimum of 0.8, and the content shifts by 50.
  const float beyond = x - Clamp(x, startTransform->Position().x, endTransform->Position().x);
  group.alpha = 1.f - std::min(1.f, std::abs(beyond));
  if (minScale < 1.f || beyond == 0.f)
    cell.SetLocalScale({Vec2(Clamp(group.alpha, std::min(minScale, 1.f), 1.f)), 1.f});
  content.SetLocalPosition(kRight * (kContentShift * beyond));
  content.SetActive(cell.LocalScale().x != 0.f && group.alpha != 0.f);
}

}  // namespace ks::garage
