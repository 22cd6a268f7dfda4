#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_rect.h"

namespace ks::inline engine {

/// Lets a finger drag and fling `content` about inside its parent, which usually has a RectMask. Content
/// that is moved past its ends springs back, along the axes that are switched on.
class ScrollView final : public UiComponent, public IPressHandler, public IDragHandler {
 public:
  Ref<UiRect> content;
  bool horizontal = true;
  bool vertical = true;
  float deceleration = 0.135f;  ///< The share of its speed that a fling keeps after a second.
  Signal<> onScrolled;

  void StopMovement() { velocity_ = {}; }

 private:
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerData&) override { StopMovement(); }
  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnEndDrag(const PointerData& pointer) override;

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  /// How far past its ends the content would be at this anchored position.
  float Overshoot(int axis, float position) const;
  float Coast(int axis, float position, float seconds);

  std::optional<int> finger_;
  Vec2 grabOffset_;
  Vec2 velocity_;
  Vec2 lastPosition_;
};

}  // namespace ks::inline engine
