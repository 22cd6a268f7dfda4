#pragma once

#include <vector>

#include "engine/input/input_event.h"
#include "engine/ui/key_finger.h"
#include "engine/ui/widget_tree.h"

namespace ks::inline engine {

/// Turns fingers, real ones and those of held keys, into the events of pointer_handlers.h.
class PointerRouter {
 public:
  explicit PointerRouter(WidgetTree& tree) : tree_(tree) {}

  std::vector<Ref<KeyFinger>> keyFingers;
  Signal<Ref<Node>> onTouched;  ///< What a real finger has just come down on, if anything.

  void Route(const PointerEvent& event);
  /// Follows the held keys, and widgets that moved under resting fingers.
  void Refresh();
  /// Without any click.
  void LiftAll();

 private:
  struct Finger {
    PointerData data;
    Ref<KeyFinger> key;
    bool isKey = false;
    bool dragging = false;
    Ref<Node> pressed;
    Ref<Node> dragged;
    Ref<Node> hit;
    std::vector<Ref<Node>> over;  ///< The node that is hit, and those above it.
  };

  void Press(Finger pressing);
  void Move(Finger& finger, Vec2 position);
  void Lift(size_t index, bool mayClick);
  void Hover(Finger& finger, Ref<Node> hit);
  Ref<Node> HitBy(const Finger& finger);
  bool IsUnderAnother(const Finger& finger, const Ref<Node>& node) const;
  void PressHeldKeys();

  WidgetTree& tree_;
  std::vector<Finger> fingers_;
};

}  // namespace ks::inline engine
