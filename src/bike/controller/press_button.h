#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace ks::bike {

/// An on-screen button that tells whether it is held.
class PressButton : public Component, public IPressHandler {
 public:
  bool isPressed = false;
  Signal<> onButtonDown;
  Signal<> onButtonUp;

 private:
  void OnPointerDown(const PointerData&) override {
    isPressed = true;
    onButtonDown();
  }
  void OnPointerUp(const PointerData&) override {
    isPressed = false;
    onButtonUp();
  }
};

}  // namespace ks::bike
