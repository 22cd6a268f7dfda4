#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer_handlers.h"

namespace ks::widgets {

/// The invisible area through which a finger turns a camera about the bike. A subclass reads `isPress` and
/// `delta` each frame, makes an orbit speed of them, and zeroes `delta`.
class UIDragInput : public Component, public IPressHandler, public IDragHandler, public IHoverHandler {
 public:
  using OnOrbitUpdateDelegate = Signal<Vec2>;

  static inline Global<OnOrbitUpdateDelegate> OnOrbitUpdate;  ///< The orbit speed.
  static inline Global<OnOrbitUpdateDelegate> OnOrbitStart;   ///< Where the finger pressed.
  static inline Global<OnOrbitUpdateDelegate> OnOrbitEnd;     ///< Where it was last.

  // Screen pixels.
  Vec2 startPosition;
  Vec2 currentPos;
  Vec2 delta;
  bool isPress = false;

  static void OrbitUpdate(Vec2 speed) { (*OnOrbitUpdate)(speed); }

 protected:
  void OnEnable() override { delta = {}; }

  void OnPointerDown(const PointerData& pointer) override {
    startPosition = currentPos = pointer.position;
    isPress = true;
    (*OnOrbitStart)(startPosition);
  }
  void OnPointerUp(const PointerData&) override {
    isPress = false;
    (*OnOrbitEnd)(currentPos);
  }
  void OnDrag(const PointerData& pointer) override {
    delta = pointer.delta;
    currentPos = pointer.position;
  }
  void OnPointerExit(const PointerData& pointer) override { OnPointerUp(pointer); }
};

}  // namespace ks::widgets
