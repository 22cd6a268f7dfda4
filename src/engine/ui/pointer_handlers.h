#pragma once

#include "engine/core/vector.h"

namespace ks::inline engine {

/// Pixels from the lower left of the screen.
struct PointerData {
  int id = 0;
  Vec2 position;
  Vec2 delta;  ///< Since this finger's last event.
  Vec2 pressPosition;
};

/// A component with one of these interfaces makes its node's rectangle answer fingers. An event goes to
/// the nearest node, from the one that was hit upwards, that has an enabled handler of its kind.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
};

class IPressHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerData&) {}
  /// Wherever the finger is by then; also when a drag of something else takes it over.
  virtual void OnPointerUp(const PointerData&) {}
  /// After OnPointerUp, if the finger was lifted where it pressed and did not drag.
  virtual void OnPointerClick(const PointerData&) {}
};

/// Every node from the one under the finger upwards hears these.
class IHoverHandler : public virtual IPointerHandler {
 public:
  /// The first finger has pressed it or slid onto it.
  virtual void OnPointerEnter(const PointerData&) {}
  /// The last finger has slid off, been lifted or been covered.
  virtual void OnPointerExit(const PointerData&) {}
};

class IDragHandler : public virtual IPointerHandler {
 public:
  virtual void OnBeginDrag(const PointerData&) {}
  virtual void OnDrag(const PointerData&) {}
  virtual void OnEndDrag(const PointerData&) {}
};

}  // namespace ks::inline engine
