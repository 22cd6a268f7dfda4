#pragma once

#include "engine/engine.h"

namespace ks::inline engine {

/// A scene's settings for the routing of fingers. The oldest one counts; without any the defaults hold.
class EventSystem : public Component {
 public:
  static constexpr float kDefaultDragThreshold = 0.015f;

  /// How far a finger moves before it drags, as a share of the screen's shorter side.
  float dragThreshold = kDefaultDragThreshold;

  static int Count() { return static_cast<int>(enabled_->size()); }
  static float DragThreshold() {
    return enabled_->empty() ? kDefaultDragThreshold : enabled_->front()->dragThreshold;
  }

 private:
  void OnEnable() override { enabled_->emplace_back(this); }
  void OnDisable() override { std::erase(*enabled_, this); }

  static inline Global<std::vector<Ref<EventSystem>>> enabled_;
};

}  // namespace ks::inline engine
