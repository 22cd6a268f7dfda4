#pragma once

#include "engine/engine.h"

namespace ks::services {

/// Asks the store to show its rating sheet, at most once an install.
class InAppReview : public Component {
 public:
  using ResultCallback = std::function<void(bool succeeded)>;

  static inline Global<Ref<InAppReview>> instance;

  /// Makes the component when there is none. Once rated, nothing happens and `result` is not called.
  static void Review(ResultCallback result = {});

  static bool IsRated();
  static void SetRated(bool isRated);

 private:
  void OnWake() override { instance = this; }
};

}  // namespace ks::services
