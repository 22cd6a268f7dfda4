#pragma once

#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace ks::inline engine {

class Button final : public Selectable {
 public:
  Signal<> boundClick;  ///< What content binds. It runs first, and outlasts `onClick.Clear()`.
  Signal<> onClick;

  /// As a finger would; nothing happens while it is inactive or locked.
  void Click();

 private:
  void OnPointerClick(const PointerData&) override { Click(); }
};

}  // namespace ks::inline engine
