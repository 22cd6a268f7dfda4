#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::foundation {

struct TextExtension {
  /// Counts the label from one number to another in a FormatNumber pattern, then gives it a small bounce.
  /// An earlier count is completed first. Without a label nothing happens, `actionOnDone` included.
  static void DONumber(Ref<Text> label, float startValue, float endValue, float duration, std::string format,
                       Callback actionOnDone = {});
  static void DONumber(Ref<Text> label, float startValue, float endValue, Callback actionOnDone = {}) {
    DONumber(label, startValue, endValue, 0.5f, "#0", std::move(actionOnDone));
  }
};

}  // namespace ks::foundation
