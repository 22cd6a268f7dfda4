#pragma once

#include "engine/engine.h"

namespace ks::device {

/// Tells whether any camera sees its node's renderer, for work that can be skipped while none does.
class InvisibleChecker : public Component {
 public:
  bool isUpdateWheelTransfroms = true;

 private:
  void OnWake() override;
};

}  // namespace ks::device
